// Frame tables of the text sheets: one frame per line of text or label, so a frame number is a
// message's identity and every number below, gaps included, is what the screens draw by.
// Rectangles only; frames a table does not name are empty.
#include "sprites/picture_data.h"

namespace {

// ---------------------------------------------------------------------------------------------
// One column of equal lines
const FrameRun kBattleTextExp[] = {Lines(0, 15, 0, 0, 190, 14)};
// Frame n sits at y = 32n in one 128-pixel column, so frame 63 starts at y 2016.
const FrameRun kFloorNumber[] = {Lines(0, 63, 0, 0, 128, 32)};
const FrameRun kTextPlayingLevelExp[] = {Lines(0, 63, 0, 0, 336, 14)};
const FrameRun kEndingText[] = {Lines(0, 65, 0, 0, 384, 15)};
const FrameRun kItemText[] = {Lines(0, 29, 0, 0, 224, 15)};
const FrameRun kCityTextTalk[] = {Lines(0, 16, 0, 0, 336, 14)};
const FrameRun kOpText[] = {Lines(0, 31, 0, 0, 384, 16)};
const FrameRun kEventText[] = {Lines(0, 33, 0, 0, 336, 15)};
// Lines stacks its frames downward at a pitch of their height: frame 16 of the under text starts
// at y 16 * 15 = 240.
const FrameRun kUnderText[] = {Lines(0, 16, 0, 0, 390, 15)};

// ---------------------------------------------------------------------------------------------
// Several columns of equal lines
const FrameRun kAccExp[] = {
    Lines(0, 31, 0, 0, 256, 16),
    Lines(32, 63, 256, 0, 256, 16),
};
// The second column starts at x 128, 16 pixels past the first column's 112-pixel lines, and frame
// 64 is its top line at y 0.
const FrameRun kEnemyName[] = {
    Lines(0, 63, 0, 0, 112, 15),
    Lines(64, 127, 128, 0, 112, 15),
};
// 73 lines a column.
const FrameRun kEnemySkillText[] = {
    Lines(0, 72, 0, 0, 112, 14),
    Lines(73, 145, 128, 0, 112, 14),
};
// 72 short, 72 medium and 72 long lines.
const FrameRun kTextCommon[] = {
    Lines(0, 71, 0, 0, 64, 14),
    Lines(72, 143, 64, 0, 128, 14),
    Lines(144, 215, 192, 0, 320, 14),
};

// ---------------------------------------------------------------------------------------------
// One column with a width per line: each line is as wide as its text, and code that sets one
// text after another reads the width to place the next.
const int kItemNameWidths[] = {
    64, 50, 40, 50, 38, 62, 62, 74, 98, 98, 38, 74, 62, 86, 98, 102, 62, 98, 50, 86, 50,
};
const FrameRun kItemName[] = {WidthLines(0, 20, 0, 0, 15, WidthList(kItemNameWidths))};

// Fifty-nine widths, one for each frame in the range 0..58 given to WidthLines below.
const int kSozaiNameWidths[] = {
    86, 98, 102, 86, 86, 98, 98, 86, 86, 86, 86, 86, 86, 86, 62, 62, 38, 52, 62, 74,
    50, 50, 50, 50, 50, 50, 76, 76, 88, 104, 88, 88, 88, 100, 88, 88, 64, 64, 64, 76,
    52, 52, 52, 52, 52, 52, 88, 100, 74, 88, 74, 88, 98, 98, 62, 98, 86, 74, 98,
};
const FrameRun kSozaiName[] = {WidthLines(0, 58, 0, 0, 15, WidthList(kSozaiNameWidths))};

const int kAccNameWidths[] = {
    64, 88, 100, 76, 62, 100, 90, 86, 90, 86, 100, 86, 100, 64, 100, 88, 100, 100, 88, 100,
    100, 88, 100, 100, 88, 100, 100, 100, 100, 100, 88, 100, 88, 100, 100, 100, 78, 78, 88, 64,
    64, 64, 64, 64, 64,
};
// After the 45 width-fitted lines the run goes on with fixed 100-pixel lines at y = 15 * 45 = 675,
// so frame 62 starts at y 930.
const FrameRun kAccName[] = {
    WidthLines(0, 44, 0, 0, 15, WidthList(kAccNameWidths)),
    Lines(45, 62, 0, 15 * 45, 100, 15),
};

const int kExpTextWidths[] = {
    40, 40, 52, 54, 118, 54, 64, 76, 80, 118, 102, 66, 40, 40, 94, 62,
    112, 76, 92, 116, 76, 112, 92, 110, 86, 40, 52, 118, 118, 104, 118, 118,
};
// These lines are 14 pixels tall, one less than the item and material names, and the 32 widths
// cover frames 0..31.
const FrameRun kExpText[] = {WidthLines(0, 31, 0, 0, 14, WidthList(kExpTextWidths))};

// Class names, one picture per character; frame n is the name of class n.
const int kClassName0Widths[] = {72, 100, 88, 114, 114, 114, 100, 128, 72};
const int kClassName1Widths[] = {58, 128, 86, 100, 100, 72, 72, 128, 116};
const int kClassName2Widths[] = {94, 80, 94, 94, 108, 108, 94, 94, 108};
const int kClassName3Widths[] = {114, 128, 128, 86, 114, 114, 100, 86};
const int kClassName4Widths[] = {58, 114, 128, 72, 94, 128, 128, 128, 100};
// Each class name gets its own width; the remaining frames up to 15 continue below as full
// 128-pixel lines, starting at y 16 * 9 = 144.
const FrameRun kClassName0[] = {
    WidthLines(0, 8, 0, 0, 16, WidthList(kClassName0Widths)),
    Lines(9, 15, 0, 16 * 9, 128, 16),
};
const FrameRun kClassName1[] = {
    WidthLines(0, 8, 0, 0, 16, WidthList(kClassName1Widths)),
    Lines(9, 15, 0, 16 * 9, 128, 16),
};
const FrameRun kClassName2[] = {
    WidthLines(0, 8, 0, 0, 16, WidthList(kClassName2Widths)),
    Lines(9, 15, 0, 16 * 9, 128, 16),
};
// Character 3 has eight width-fitted names, so its full-width lines begin one frame and one line
// earlier, at frame 8 and y 128.
const FrameRun kClassName3[] = {
    WidthLines(0, 7, 0, 0, 16, WidthList(kClassName3Widths)),
    Lines(8, 15, 0, 16 * 8, 128, 16),
};
const FrameRun kClassName4[] = {
    WidthLines(0, 8, 0, 0, 16, WidthList(kClassName4Widths)),
    Lines(9, 15, 0, 16 * 9, 128, 16),
};

// Two columns of 20-pixel lines; frame 24 is empty.
const int kTextPlayingLevelWidths[] = {
    160, 82, 114, 156, 128, 114, 128, 128, 128, 128, 128, 82, 112, 128, 158, 144, 144, 128, 128, 174,
    158, 158, 158, 128, 0,
};
// Frame 24's width of 0 leaves it empty but keeps the left column's 20-pixel pitch; frame 25 is a
// 20 x 20 square at the top of the right column (x 180), and frames 26..49 follow below it at y 20
// to 480.
const FrameRun kTextPlayingLevel[] = {
    WidthLines(0, 24, 0, 0, 20, WidthList(kTextPlayingLevelWidths)),
    Rect(25, 180, 0, 20, 20),
    Lines(26, 49, 180, 20, 76, 20),
};

// ---------------------------------------------------------------------------------------------
// Irregular sheets
const FrameRun kDungeonResultText[] = {
    Lines(0, 3, 0, 0, 256, 48),
    Rect(4, 0, 192, 256, 32),
};
// Six 80-pixel lines end at y 480, where frame 10 begins; frames 6..9 are not named and stay
// empty.
const FrameRun kDungeonList[] = {
    Lines(0, 5, 0, 0, 400, 80),
    Rect(10, 0, 480, 230, 32),
};
// Frame i is the name of shop item i, frame 50 + i its description.
const FrameRun kSyegaShopText[] = {
    Lines(0, 39, 0, 0, 128, 14),
    Lines(50, 89, 160, 0, 352, 14),
};
// Frame 1 is the 32-pixel piece just right of frame 0, at x 224.
const FrameRun kClearMessage[] = {
    Rect(0, 0, 0, 224, 48),
    Rect(1, 224, 0, 32, 48),
};
// Frames 10..13 stand beside frame 1 at x 128, at y 32, 64, 96 and 128; frames 2..9 stay empty.
const FrameRun kEndingResultText[] = {
    Rect(0, 0, 0, 208, 32),
    Rect(1, 0, 32, 112, 144),
    Lines(10, 13, 128, 32, 128, 32),
};
// Frame 0 is the whole staff roll; 100 and 101 the two lines below it.
const FrameRun kRoll[] = {
    Rect(0, 0, 0, 256, 960),
    Lines(100, 101, 0, 960, 256, 32),
};
// The eight 14-pixel lines end at y 112, where the taller frame 8 begins.
const FrameRun kBattleText[] = {
    Lines(0, 7, 0, 0, 128, 14),
    Rect(8, 0, 112, 128, 16),
};
const FrameRun kBattleCutInText[] = {Rect(0, 0, 0, 256, 64)};
// Frame 1, twice as tall, sits right below frame 0.
const FrameRun kDungeonName[] = {
    Rect(0, 0, 0, 256, 16),
    Rect(1, 0, 16, 256, 32),
};
const FrameRun kRevengeCutInText[] = {Rect(0, 0, 0, 512, 32)};
// Frames 56..111 cut the same lines as 0..55.
const FrameRun kTitleText[] = {
    Lines(0, 55, 0, 0, 226, 18),
    Lines(56, 111, 0, 0, 226, 18),
};
const FrameRun kSystem[] = {
    Rect(0, 0, 0, 108, 20),
    Rect(1, 0, 20, 80, 20),
    Cells(2, 3, 80, 20, 24, 20),
    Cells(4, 13, 0, 40, 8, 12),      // ten 8 x 12 glyphs
    Rect(14, 110, 0, 18, 10),
    Rect(15, 0, 54, 36, 10),
    Rect(16, 0, 64, 128, 28),
};
// The battle screen's small symbols, bars and text blocks.
const FrameRun kBattleUi[] = {
    Cells(0, 3, 0, 0, 8, 8),
    Cells(4, 6, 32, 0, 18, 16),
    Rect(7, 86, 0, 24, 22),
    Lines(8, 10, 0, 112, 90, 4),     // three 90 x 4 bars
    Cells(11, 17, 0, 16, 12, 12),
    Rect(20, 0, 128, 128, 48),
    Rect(21, 0, 176, 256, 66),
    Rect(22, 112, 0, 112, 32),
    Rect(23, 128, 128, 128, 48),
    Rect(24, 0, 32, 128, 80),
};
// Frames 0..24 fill the left column down to y 500; frames 25..29 take y 280..360 and 60..65 take y
// 380..480 of the column at x 160, and the unnamed frames 33..49 and 56..59 stay empty.
const FrameRun kCityText[] = {
    Lines(0, 24, 0, 0, 160, 20),
    Lines(25, 29, 160, 280, 160, 20),
    Rect(30, 160, 0, 160, 32),
    Rect(31, 320, 0, 110, 16),
    Rect(32, 272, 32, 176, 32),
    Lines(50, 55, 160, 32, 112, 24),
    Lines(60, 65, 160, 380, 160, 20),
    Lines(66, 76, 320, 280, 160, 20),
};

}  // namespace

// Names no runs; the class-name and event-picture layouts fall back to it for picture numbers they
// have no table for.
const PictureTable kNoFrames = {0, {}};

// The first argument is the last frame cut; here it is 15 though the runs end at frame 4, so
// frames 5..15 come out empty.
const PictureTable kDungeonResultTextTable = MakePictureTable(15, kDungeonResultText);
const PictureTable kDungeonListTable = MakePictureTable(10, kDungeonList);
// Cutting through 89 keeps the description frames 50..89; frames 40..49 between names and
// descriptions stay empty.
const PictureTable kSyegaShopTextTable = MakePictureTable(89, kSyegaShopText);
const PictureTable kBattleTextExpTable = MakePictureTable(15, kBattleTextExp);
const PictureTable kFloorNumberTable = MakePictureTable(63, kFloorNumber);
const PictureTable kTextPlayingLevelExpTable = MakePictureTable(63, kTextPlayingLevelExp);
const PictureTable kClearMessageTable = MakePictureTable(1, kClearMessage);
const PictureTable kEndingResultTextTable = MakePictureTable(15, kEndingResultText);
const PictureTable kEndingTextTable = MakePictureTable(65, kEndingText);
// Cutting through 101 reaches the two lines at 100 and 101; frames 1..99 stay empty.
const PictureTable kRollTable = MakePictureTable(101, kRoll);
// Indexed by character; SetClassNameFrameLayout checks that the picture number is 0..4 before
// indexing.
const PictureTable kClassNameTables[5] = {
    MakePictureTable(15, kClassName0), MakePictureTable(15, kClassName1),
    MakePictureTable(15, kClassName2), MakePictureTable(15, kClassName3),
    MakePictureTable(15, kClassName4),
};
const PictureTable kBattleTextTable = MakePictureTable(8, kBattleText);
const PictureTable kItemTextTable = MakePictureTable(29, kItemText);
const PictureTable kAccExpTable = MakePictureTable(63, kAccExp);
const PictureTable kCityTextTalkTable = MakePictureTable(16, kCityTextTalk);
const PictureTable kOpTextTable = MakePictureTable(31, kOpText);
const PictureTable kTextPlayingLevelTable = MakePictureTable(49, kTextPlayingLevel);
// A single-frame picture, so its last frame is 0.
const PictureTable kBattleCutInTextTable = MakePictureTable(0, kBattleCutInText);
// Frames 18, 19 and 25..33 are not named and come out empty.
const PictureTable kBattleUiTable = MakePictureTable(33, kBattleUi);
// Cuts through frame 31, so frames 21..31, which kItemName leaves out, come out empty.
const PictureTable kItemNameTable = MakePictureTable(31, kItemName);
const PictureTable kSozaiNameTable = MakePictureTable(58, kSozaiName);
const PictureTable kEnemyNameTable = MakePictureTable(127, kEnemyName);
const PictureTable kEnemySkillTextTable = MakePictureTable(145, kEnemySkillText);
// Shared by the common text sheet and the not-alpha text sheet, which are cut alike.
const PictureTable kTextCommonTable = MakePictureTable(215, kTextCommon);
// The runs end at frame 111, so frame 112 is cut empty.
const PictureTable kTitleTextTable = MakePictureTable(112, kTitleText);
const PictureTable kExpTextTable = MakePictureTable(31, kExpText);
const PictureTable kCityTextTable = MakePictureTable(76, kCityText);
const PictureTable kAccNameTable = MakePictureTable(62, kAccName);
const PictureTable kDungeonNameTable = MakePictureTable(1, kDungeonName);
const PictureTable kRevengeCutInTextTable = MakePictureTable(0, kRevengeCutInText);
const PictureTable kEventTextTable = MakePictureTable(33, kEventText);
const PictureTable kUnderTextTable = MakePictureTable(16, kUnderText);
// Frames 17..24 are left unnamed and come out empty.
const PictureTable kSystemTable = MakePictureTable(24, kSystem);
