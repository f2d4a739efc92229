// Frame tables of the party members' sheets, one per character graphic 0..5.
// Cells: rows or grids of equal cells from a top-left corner. Chains: every frame of a run shows
// for the run's display time; the run's last frame loops, holds or goes on as its link says.
#include "sprites/layout_data.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Graphic 0 (frames 0..104)
const FrameRun kCells0[] = {
    {.from = 0, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8},
    {.from = 16, .to = 23, .place = Place::Grid, .w = 80, .h = 48, .x = 0, .y = 128, .perRow = 6},
    {.from = 24, .to = 28, .place = Place::Grid, .w = 64, .h = 48, .x = 160, .y = 176},
    {.from = 29, .to = 42, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 224, .perRow = 6},
    {.from = 43, .to = 46, .place = Place::Grid, .w = 64, .h = 64, .x = 224, .y = 352},
    {.from = 47, .to = 70, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 416, .perRow = 8},
    {.from = 71, .to = 77, .step = 2, .place = Place::At, .w = 80, .h = 64, .x = 80, .y = 608},
    {.from = 72, .to = 78, .step = 2, .place = Place::At, .w = 80, .h = 64, .x = 160, .y = 608},
    {.from = 79, .to = 80, .place = Place::Grid, .w = 80, .h = 64, .x = 320, .y = 608},
    {.from = 81, .to = 104, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 672, .perRow = 6},
};

// Sheet 0's chains are staged after kCells0 and write only times and links, so the rectangles stay
// as kCells0 set them; every frame 0..104 falls in some row. Stand sets frames 0..8 to -1 and
// frame 9 to 0. Swing plays 10 and 11, then frame 11 links to 16, and the run 16..23 ends on 23,
// which links to itself. Cast plays 29..36, and frame 36 links to 33, so 33..36 repeats. Entrance
// frames 71..78 alternate between the cells at x 80 and x 160 from the two interleaved step-2 cell
// rows.
const FrameRun kChains0[] = {
    {.from = 0, .to = 9, .dur = 5, .link = Link::Loop},            // stand
    {.from = 24, .to = 25, .dur = 12, .link = Link::Loop},         // weak stand
    {.from = 26, .to = 27, .dur = 4, .link = Link::Loop},          // hit
    {.from = 28, .to = 28, .dur = 4, .link = Link::Hold},          // down
    {.from = 45, .to = 46, .dur = 12, .link = Link::Hold},         // victory
    {.from = 47, .to = 54, .dur = 4, .link = Link::Loop},          // side walk
    {.from = 55, .to = 62, .dur = 4, .link = Link::Loop},          // walk down
    {.from = 63, .to = 70, .dur = 4, .link = Link::Loop},          // walk up
    {.from = 71, .to = 104, .dur = 4, .link = Link::Hold},         // entrance
    {.from = 10, .to = 11, .dur = 4, .link = Link::To, .target = 16},   // swing
    {.from = 16, .to = 23, .dur = 4, .link = Link::Hold},
    {.from = 12, .to = 13, .dur = 4, .link = Link::Loop},
    {.from = 14, .to = 15, .dur = 4, .link = Link::Loop},
    {.from = 29, .to = 36, .dur = 4, .link = Link::To, .target = 33},   // cast
    {.from = 37, .to = 40, .dur = 4, .link = Link::Loop},          // cast held
    {.from = 41, .to = 42, .dur = 4, .link = Link::Hold},          // cast released
    {.from = 43, .to = 44, .dur = 12, .link = Link::Loop},
};

// ---------------------------------------------------------------------------------------------
// Graphic 1 (frames 0..121)
const FrameRun kCells1[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 0, .perRow = 10},
    {.from = 12, .to = 15, .place = Place::Grid, .w = 48, .h = 48, .x = 144, .y = 48},
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 48, .x = 384, .y = 48},
    {.from = 18, .to = 25, .place = Place::Grid, .w = 80, .h = 48, .x = 0, .y = 96, .perRow = 6},
    {.from = 26, .to = 29, .place = Place::Grid, .w = 48, .h = 48, .x = 208, .y = 144},
    {.from = 30, .to = 31, .place = Place::Grid, .w = 48, .h = 48, .x = 416, .y = 144},
    {.from = 32, .to = 41, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .perRow = 8},
    {.from = 42, .to = 45, .place = Place::Grid, .w = 48, .h = 48, .x = 128, .y = 272},
    {.from = 46, .to = 47, .place = Place::Grid, .w = 80, .h = 64, .x = 320, .y = 256},
    {.from = 48, .to = 53, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 320},
    {.from = 54, .to = 57, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 384},
    {.from = 58, .to = 59, .place = Place::Grid, .w = 48, .h = 48, .x = 256, .y = 400},
    {.from = 60, .to = 60, .place = Place::At, .w = 64, .h = 64, .x = 416, .y = 384},
    {.from = 61, .to = 84, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 448, .perRow = 8},
    {.from = 85, .to = 120, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 640, .perRow = 6},
    {.from = 121, .to = 121, .place = Place::At, .w = 64, .h = 64, .x = 352, .y = 384},
};

// Sheet 1's chains cover every frame 0..121. The victory row shows frame 56 for a time of 20
// through its exception, shows 57 for 5, then holds on 57. The row 108..120 follows the entrance
// row and writes the same time and the same links (108..119 go on, 120 holds), so the staged
// values are the entrance's. Because rows apply in order, a different value in that row would
// override the entrance's last frames. Guard 121 holds alone on the cell at (352, 384).
const FrameRun kChains1[] = {
    {.from = 0, .to = 11, .dur = 5, .link = Link::Loop},           // stand
    {.from = 30, .to = 31, .dur = 12, .link = Link::Loop},         // weak stand
    {.from = 54, .to = 55, .dur = 4, .link = Link::Loop},          // hit
    {.from = 60, .to = 60, .dur = 4, .link = Link::Hold},          // down
    {.from = 56, .to = 57, .dur = 5, .ex = {{56, 20}}, .link = Link::Hold},   // victory
    {.from = 61, .to = 68, .dur = 4, .link = Link::Loop},          // side walk
    {.from = 69, .to = 76, .dur = 4, .link = Link::Loop},          // walk down
    {.from = 77, .to = 84, .dur = 4, .link = Link::Loop},          // walk up
    {.from = 85, .to = 120, .dur = 4, .link = Link::Hold},         // entrance
    {.from = 12, .to = 15, .dur = 4, .link = Link::Hold},          // strike
    {.from = 16, .to = 17, .dur = 4, .link = Link::Loop},          // dash
    {.from = 18, .to = 25, .dur = 4, .link = Link::Hold},          // slash
    {.from = 26, .to = 29, .dur = 4, .link = Link::Hold},
    {.from = 32, .to = 41, .dur = 4, .link = Link::Hold},
    {.from = 42, .to = 45, .dur = 4, .link = Link::Loop},          // cast
    {.from = 46, .to = 53, .dur = 4, .link = Link::Hold},          // cast released
    {.from = 58, .to = 59, .dur = 12, .link = Link::Loop},
    {.from = 108, .to = 120, .dur = 4, .link = Link::Hold},        // the entrance's last frames
    {.from = 121, .to = 121, .dur = 4, .link = Link::Hold},        // guard
};

// ---------------------------------------------------------------------------------------------
// Graphic 2 (frames 0..127). The 96-wide cells reach into the 64-wide cells that follow them on
// the same row; the rectangles are exactly these.
const FrameRun kCells2[] = {
    {.from = 0, .to = 31, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8},
    {.from = 32, .to = 35, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 256},
    {.from = 36, .to = 39, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 256},
    {.from = 40, .to = 43, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 320},
    {.from = 44, .to = 47, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 320},
    {.from = 48, .to = 52, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 384},
    {.from = 53, .to = 55, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 384},
    {.from = 56, .to = 58, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 448},
    {.from = 59, .to = 60, .place = Place::Grid, .w = 96, .h = 64, .x = 192, .y = 448},
    {.from = 61, .to = 63, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 448},
    {.from = 64, .to = 127, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 512, .perRow = 8},
};

// Sheet 2's chains cover every frame 0..127. Loop rows send their last frame back to the first:
// stand 0..5 at time 6 sends 5 to 0, and weak stand 6..7 at time 15 sends 7 to 6. Each rows make
// every frame link to itself, so 36, 37, 38 and 39 each hold. The Hold row 32..35 is different:
// only 35 holds there, and 32..34 go on. The final row names no dur, so kKeep leaves the entrance
// row's time of 4, and its links match those the entrance row already gave 119..123.
const FrameRun kChains2[] = {
    {.from = 0, .to = 5, .dur = 6, .link = Link::Loop},            // stand
    {.from = 6, .to = 7, .dur = 15, .link = Link::Loop},           // weak stand
    {.from = 13, .to = 14, .dur = 5, .link = Link::Loop},          // hit
    {.from = 15, .to = 15, .dur = 5, .link = Link::Hold},          // down
    {.from = 125, .to = 126, .dur = 10, .link = Link::Loop},       // victory
    {.from = 64, .to = 71, .dur = 5, .link = Link::Loop},          // side walk
    {.from = 72, .to = 79, .dur = 5, .link = Link::Loop},          // walk down
    {.from = 80, .to = 87, .dur = 5, .link = Link::Loop},          // walk up
    {.from = 88, .to = 123, .dur = 4, .link = Link::Hold},         // entrance
    {.from = 8, .to = 9, .dur = 5, .link = Link::Hold},
    {.from = 10, .to = 11, .dur = 5, .link = Link::Hold},
    {.from = 16, .to = 20, .dur = 5, .link = Link::Hold},
    {.from = 22, .to = 23, .dur = 5, .link = Link::Loop},
    {.from = 24, .to = 25, .dur = 5, .link = Link::Hold},
    {.from = 27, .to = 28, .dur = 8, .link = Link::Loop},
    {.from = 30, .to = 31, .dur = 5, .link = Link::Hold},
    {.from = 32, .to = 35, .dur = 5, .link = Link::Hold},
    {.from = 40, .to = 43, .dur = 5, .link = Link::Hold},
    {.from = 46, .to = 47, .dur = 5, .link = Link::Hold},
    {.from = 48, .to = 52, .dur = 5, .link = Link::Hold},
    {.from = 56, .to = 57, .dur = 5, .link = Link::Loop},
    {.from = 59, .to = 60, .dur = 5, .link = Link::Loop},
    {.from = 12, .to = 12, .dur = 5, .link = Link::Each},          // single frames, each held
    {.from = 21, .to = 21, .dur = 5, .link = Link::Each},
    {.from = 26, .to = 26, .dur = 5, .link = Link::Each},
    {.from = 29, .to = 29, .dur = 5, .link = Link::Each},
    {.from = 36, .to = 39, .dur = 5, .link = Link::Each},
    {.from = 44, .to = 45, .dur = 5, .link = Link::Each},
    {.from = 53, .to = 55, .dur = 5, .link = Link::Each},
    {.from = 58, .to = 58, .dur = 5, .link = Link::Each},
    {.from = 61, .to = 63, .dur = 5, .link = Link::Each},
    {.from = 124, .to = 124, .dur = 5, .link = Link::Each},
    {.from = 127, .to = 127, .dur = 5, .link = Link::Each},
    // The entrance's last frames, where two skills start; they keep the entrance's display time.
    {.from = 119, .to = 123, .link = Link::Hold},
};

// ---------------------------------------------------------------------------------------------
// Graphic 3 (frames 0..127)
const FrameRun kCells3[] = {
    {.from = 0, .to = 127, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8},
};

// Sheet 3's chains cover every frame 0..127. All of its cells come from the single grid eight
// cells wide: frame f sits at (64 * (f mod 8), 64 * (f div 8)), so frame 29 is at (320, 192). The
// row 24..29 runs into a loop: frame 29 links to 32, and then 32..35 repeats because 35 links back
// to 32. Victory 126..127 and the row 124..125 are both two-frame loops, at times 5 and 8. Frames
// 22, 30, 31, 58 and 63 each hold on their own.
const FrameRun kChains3[] = {
    {.from = 0, .to = 11, .dur = 5, .link = Link::Loop},           // stand
    {.from = 12, .to = 13, .dur = 12, .link = Link::Loop},         // weak stand
    {.from = 14, .to = 15, .dur = 4, .link = Link::Loop},          // hit
    {.from = 23, .to = 23, .dur = 4, .link = Link::Hold},          // down
    {.from = 126, .to = 127, .dur = 5, .link = Link::Loop},        // victory
    {.from = 64, .to = 71, .dur = 4, .link = Link::Loop},          // side walk
    {.from = 72, .to = 79, .dur = 4, .link = Link::Loop},          // walk down
    {.from = 80, .to = 87, .dur = 4, .link = Link::Loop},          // walk up
    {.from = 88, .to = 123, .dur = 4, .link = Link::Hold},         // entrance
    {.from = 16, .to = 21, .dur = 4, .link = Link::Loop},
    {.from = 24, .to = 29, .dur = 4, .link = Link::To, .target = 32},
    {.from = 32, .to = 35, .dur = 4, .link = Link::Loop},
    {.from = 36, .to = 39, .dur = 4, .link = Link::Loop},
    {.from = 40, .to = 48, .dur = 4, .link = Link::Hold},
    {.from = 49, .to = 52, .dur = 4, .link = Link::Loop},
    {.from = 53, .to = 53, .dur = 4, .link = Link::Hold},
    {.from = 54, .to = 55, .dur = 4, .link = Link::Loop},
    {.from = 56, .to = 57, .dur = 4, .link = Link::Hold},
    {.from = 59, .to = 62, .dur = 4, .link = Link::Loop},
    {.from = 124, .to = 125, .dur = 8, .link = Link::Loop},
    {.from = 22, .to = 22, .dur = 4, .link = Link::Each},          // single frames, each held
    {.from = 30, .to = 31, .dur = 4, .link = Link::Each},
    {.from = 58, .to = 58, .dur = 4, .link = Link::Each},
    {.from = 63, .to = 63, .dur = 4, .link = Link::Each},
};

// ---------------------------------------------------------------------------------------------
// Graphic 4 (frames 0..130). Frames 16..18 reuse the cells of frames 5..7.
const FrameRun kCells4[] = {
    {.from = 0, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8},
    {.from = 16, .to = 18, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 0},
    {.from = 19, .to = 130, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .perRow = 8},
};

// Sheet 4's chains cover every frame 0..130. Rows apply in order, so 16..38 rewrites the links
// that 27..38 got from the row before it, with the same values: 16..37 go on and 38 links to 35.
// Both ways in end in the loop 35..38. From 5, the sheet plays 5..15, jumps to 27, plays to 38,
// then repeats 35..38; from 16 it plays straight through to 38. Single frames feed loops or holds:
// 45 goes to 42 in the 39..42 loop, 55 goes to 52 in the weak stand, and 64 goes to 61, where
// 59..63 ends by holding 63.
const FrameRun kChains4[] = {
    {.from = 0, .to = 3, .dur = 6, .link = Link::Loop},            // stand
    {.from = 51, .to = 52, .dur = 12, .link = Link::Loop},         // weak stand
    {.from = 53, .to = 54, .dur = 5, .link = Link::Loop},          // hit
    {.from = 50, .to = 50, .dur = 5, .link = Link::Hold},          // down
    {.from = 127, .to = 128, .dur = 12, .link = Link::Loop},       // victory
    {.from = 67, .to = 74, .dur = 5, .link = Link::Loop},          // side walk
    {.from = 75, .to = 82, .dur = 5, .link = Link::Loop},          // walk down
    {.from = 83, .to = 90, .dur = 5, .link = Link::Loop},          // walk up
    {.from = 91, .to = 126, .dur = 4, .link = Link::Hold},         // entrance
    {.from = 4, .to = 4, .dur = 5, .link = Link::Hold},
    {.from = 5, .to = 15, .dur = 3, .link = Link::To, .target = 27},    // first cast
    {.from = 27, .to = 38, .dur = 3, .link = Link::To, .target = 35},
    {.from = 16, .to = 38, .dur = 3, .link = Link::To, .target = 35},
    {.from = 39, .to = 42, .dur = 4, .link = Link::Loop},
    {.from = 43, .to = 44, .dur = 5, .link = Link::Loop},
    {.from = 45, .to = 45, .dur = 5, .link = Link::To, .target = 42},
    {.from = 46, .to = 49, .dur = 5, .link = Link::Loop},
    {.from = 55, .to = 55, .dur = 5, .link = Link::To, .target = 52},
    {.from = 56, .to = 58, .dur = 5, .link = Link::Hold},
    {.from = 59, .to = 63, .dur = 5, .link = Link::Hold},
    {.from = 64, .to = 64, .dur = 5, .link = Link::To, .target = 61},
    {.from = 65, .to = 66, .dur = 5, .link = Link::Loop},
    {.from = 129, .to = 130, .dur = 8, .link = Link::Loop},
};

// ---------------------------------------------------------------------------------------------
// Graphic 5 (frame 0 only)
const FrameRun kCells5[] = {
    {.from = 0, .to = 0, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 0},
};

// Sheet 5's one frame shows for a time of 4 and, through Next, carries the link -1. Its 64 x 64
// cell is at the picture's top-left corner. kPlayerSheets gives this sheet last 0, so StageLayout
// zero-fills and stages frame 0 only.
const FrameRun kChains5[] = {
    {.from = 0, .to = 0, .dur = 4, .link = Link::Next},
};

}  // namespace

// Indexed by character graphic. Each entry gives last, offX, offY, offY48, then the cells and
// chains tables. Each last is the highest frame its rows name; a lower last would make
// ExpandFrameRuns count the frames above it as left out. RunPlayerSheet overwrites every frame's
// offsets after staging. On sheet 0, frame 20 (an 80 x 48 cell) draws at offY -6, while frame 0
// (64 x 64) draws at -14. Sheets 2 to 5 set offY48 equal to offY, so cell height changes nothing
// there.
const PlayerSheet kPlayerSheets[6] = {
    {104, 0, -14, -6, MakeRunTable(kCells0), MakeRunTable(kChains0)},
    {121, 0, -14, -6, MakeRunTable(kCells1), MakeRunTable(kChains1)},
    {127, 0, -11, -11, MakeRunTable(kCells2), MakeRunTable(kChains2)},
    {127, 0, -10, -10, MakeRunTable(kCells3), MakeRunTable(kChains3)},
    {130, 0, -11, -11, MakeRunTable(kCells4), MakeRunTable(kChains4)},
    {0, 0, -10, -10, MakeRunTable(kCells5), MakeRunTable(kChains5)},
};
