// Frame tables of the interface pictures: event and ending art, the start-up logo, icons,
// cursors, panel parts, gauge strips, colour ramps, character and cut-in art. Rectangles only;
// frames a table does not name are empty.
#include "sprites/picture_data.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Pictures of one frame
const FrameRun kLogo[] = {Rect(0, 0, 0, 270, 32)};
const FrameRun kChara[] = {Rect(0, 0, 0, 256, 256)};
const FrameRun kRevengeCutIn[] = {Rect(0, 0, 0, 512, 512)};
const FrameRun kRevengeCutIn2[] = {Rect(0, 0, 0, 512, 256)};
const FrameRun kGradation2[] = {Rect(0, 0, 0, 98, 6)};   // the fill of the experience gauge
const FrameRun kBattleCutInChara[] = {Rect(0, 0, 0, 256, 240)};

// ---------------------------------------------------------------------------------------------
// Grids of equal cells
const FrameRun kEndingResultChara[] = {Cells(0, 5, 0, 0, 50, 240, 6)};
const FrameRun kItemIcon[] = {Cells(0, 29, 0, 0, 12, 12, 10)};   // frame n: the icon of item n
const FrameRun kSozaiIcon[] = {Cells(0, 19, 0, 0, 12, 12, 10)};
const FrameRun kGradation[] = {Cells(0, 7, 0, 0, 1, 240, 8)};    // one-pixel colour ramps
const FrameRun kBattleCutInCommon[] = {Cells(0, 5, 0, 0, 1, 240, 6)};
const FrameRun kOpGraph2[] = {Cells(0, 5, 0, 0, 64, 64, 3)};

// Eight icons a row; the rows below the gap go on at frame 100, not at 96.
const FrameRun kCharaIcon[] = {
    Cells(0, 95, 0, 0, 12, 12, 8),
    Cells(100, 123, 0, 144, 12, 12, 8),
};

// Event picture 0, the only one the game shows.
const FrameRun kEventCg0[] = {
    Rect(0, 0, 0, 188, 240),
    Rect(1, 188, 0, 212, 240),
    Rect(2, 0, 240, 188, 240),
    Rect(3, 188, 240, 212, 240),
    Rect(4, 400, 0, 112, 240),
    Rect(5, 400, 240, 112, 240),
};

// ---------------------------------------------------------------------------------------------
// Irregular pictures
const FrameRun kDungeonUi[] = {
    Cells(0, 5, 0, 0, 32, 32),
    Rect(6, 192, 0, 48, 48),
};
const FrameRun kTitleCommon[] = {
    Rect(0, 0, 0, 128, 128),
    Rect(1, 0, 128, 224, 16),
    Cells(2, 3, 128, 0, 28, 28),
};
const FrameRun kDataSelect[] = {
    Cells(0, 5, 0, 64, 64, 64),
    Rect(10, 0, 0, 352, 62),
    Cells(11, 12, 352, 0, 32, 32),
    Rect(13, 0, 128, 352, 62),
};
const FrameRun kCityCommon[] = {
    Lines(0, 9, 0, 0, 52, 48),
    Lines(10, 19, 64, 96, 32, 32),
    Rect(21, 0, 464, 208, 42),
    Rect(25, 240, 0, 16, 32),
    Rect(26, 192, 48, 48, 48),
    Rect(27, 256, 48, 2, 240),
};
const FrameRun kOpGraph[] = {
    Rect(0, 0, 0, 64, 120),
    Cells(1, 2, 64, 0, 96, 96),
    Cells(3, 4, 64, 96, 96, 112),
    Rect(5, 0, 128, 64, 64),
    Rect(6, 256, 0, 480, 240),
    Rect(7, 800, 0, 224, 240),
    Rect(8, 0, 256, 480, 240),
    Rect(9, 512, 256, 480, 240),
};

// The common interface pieces.
const FrameRun kUi00[] = {
    Cells(0, 7, 0, 0, 32, 32),        // 32 x 32 icons
    Cells(8, 15, 0, 32, 32, 32),
    Cells(16, 31, 0, 64, 16, 16),     // 16 x 16 symbols: 20 class change, 21 side arrow, 22 cursor
    Rect(32, 0, 80, 32, 48),          // footer strip: left end,
    Rect(33, 32, 80, 64, 48),         // middle piece,
    Rect(34, 96, 80, 32, 48),         // right end,
    Rect(35, 128, 80, 48, 48),        // and the icon that grows in
    Lines(36, 38, 176, 80, 24, 16),
    Lines(39, 41, 200, 80, 24, 16),
};

// The pieces of the lower view's party panel.
const FrameRun kDownUi[] = {
    Cells(0, 5, 0, 0, 96, 64, 2),     // frame c: the portrait of character c
    Lines(6, 9, 0, 192, 98, 6),       // gauge strips
    {.from = 10, .to = 11, .place = Place::Column, .w = 2, .h = 2, .x = 2, .y = 200, .pitchY = 12},
    Rect(20, 192, 0, 2, 128),
    Rect(21, 0, 232, 176, 24),
    Rect(22, 194, 0, 2, 128),
};

}  // namespace

const PictureTable kEndingResultCharaTable = MakePictureTable(5, kEndingResultChara);
const PictureTable kEventCg0Table = MakePictureTable(5, kEventCg0);
const PictureTable kLogoTable = MakePictureTable(0, kLogo);
const PictureTable kDungeonUiTable = MakePictureTable(33, kDungeonUi);
const PictureTable kTitleCommonTable = MakePictureTable(7, kTitleCommon);
const PictureTable kCharaIconTable = MakePictureTable(123, kCharaIcon);
const PictureTable kCharaTable = MakePictureTable(0, kChara);
const PictureTable kDataSelectTable = MakePictureTable(18, kDataSelect);
const PictureTable kRevengeCutInTable = MakePictureTable(0, kRevengeCutIn);
const PictureTable kRevengeCutIn2Table = MakePictureTable(0, kRevengeCutIn2);
const PictureTable kUi00Table = MakePictureTable(45, kUi00);
const PictureTable kCityCommonTable = MakePictureTable(33, kCityCommon);
const PictureTable kItemIconTable = MakePictureTable(29, kItemIcon);
const PictureTable kSozaiIconTable = MakePictureTable(19, kSozaiIcon);
const PictureTable kDownUiTable = MakePictureTable(33, kDownUi);
const PictureTable kGradationTable = MakePictureTable(7, kGradation);
const PictureTable kGradation2Table = MakePictureTable(0, kGradation2);
const PictureTable kBattleCutInCommonTable = MakePictureTable(5, kBattleCutInCommon);
const PictureTable kBattleCutInCharaTable = MakePictureTable(0, kBattleCutInChara);
const PictureTable kOpGraphTable = MakePictureTable(21, kOpGraph);
const PictureTable kOpGraph2Table = MakePictureTable(5, kOpGraph2);
