// Frame tables of the boss sheets that hold plain pose sets. One row per run of frames: its cells,
// display time, draw offset and how its chain ends (the action that starts the chain follows the
// row). Frames no row names stay empty.
#include "sprites/boss_data.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Boss picture 0 (frames 0..110)
const FrameRun kBoss00[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -10, .link = Link::Loop},   // idle
    {.from = 6, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 6, .dur = 5, .ex = {{15, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},   // attack
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 128, .dur = 5, .offX = 0, .offY = -10, .link = Link::Loop},   // hit, defeated
    {.from = 18, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .ex = {{23, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},   // special, first part
    {.from = 24, .to = 29, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .ex = {{29, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},   // special, second part
    {.from = 30, .to = 35, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -10, .link = Link::Loop},   // ailing idle
    // frames 36..79 are empty
    {.from = 80, .to = 91, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 896, .dur = 3, .offX = 0, .offY = 0, .link = Link::Loop},
    {.from = 92, .to = 102, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 928, .dur = 3, .offX = 0, .offY = 0, .link = Link::To, .target = 90},
    {.from = 103, .to = 103, .place = Place::At, .w = 32, .h = 32, .x = 352, .y = 928, .dur = 3, .offX = 0, .offY = 0, .link = Link::To, .target = 0},
    {.from = 104, .to = 105, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 960, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},
    {.from = 106, .to = 109, .place = Place::Grid, .w = 32, .h = 32, .x = 96, .y = 960, .dur = 3, .offX = 0, .offY = 0, .link = Link::Loop},
    {.from = 110, .to = 110, .place = Place::At, .w = 32, .h = 32, .x = 288, .y = 960, .dur = 3, .offX = 0, .offY = 0, .link = Link::Hold},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 1 (frames 0..31)
const FrameRun kBoss01[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 48, .h = 64, .x = 0, .y = 0, .perRow = 4, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // idle
    {.from = 8, .to = 13, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .perRow = 2, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // attack
    {.from = 14, .to = 15, .place = Place::Grid, .w = 48, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // hit, defeated
    {.from = 16, .to = 17, .place = Place::Grid, .w = 48, .h = 64, .x = 96, .y = 320, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
    {.from = 18, .to = 19, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // special, middle part
    {.from = 20, .to = 27, .place = Place::Grid, .w = 48, .h = 64, .x = 0, .y = 448, .perRow = 4, .dur = 3, .offX = 0, .offY = -7, .link = Link::Loop},   // special, first and last part
    {.from = 28, .to = 31, .place = Place::Empty, .dur = 5, .offX = 0, .offY = -7, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss pictures 2 and 20 (frames 0..40)
const FrameRun kBoss02[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // idle; start of attack
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 64, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // attack; special, first part
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // hit, defeated
    {.from = 18, .to = 20, .place = Place::Grid, .w = 96, .h = 64, .x = 192, .y = 128, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // special, second part
    {.from = 21, .to = 32, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .perRow = 8, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
    {.from = 33, .to = 40, .place = Place::Empty, .dur = 5, .offX = 0, .offY = -7, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 4 (frames 0..17)
const FrameRun kBoss04[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // idle; attack on its way
    {.from = 4, .to = 5, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 80, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // special
    {.from = 6, .to = 7, .place = Place::Grid, .w = 80, .h = 80, .x = 160, .y = 80, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // hit, defeated
    {.from = 8, .to = 11, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 160, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // ailing idle
    {.from = 12, .to = 15, .place = Place::Grid, .w = 80, .h = 96, .x = 0, .y = 240, .dur = 5, .offX = 0, .offY = 16, .link = Link::Loop},   // attack at the target
    {.from = 16, .to = 17, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss pictures 5 (frames 0..33) and 17 (frames 0..32)
const FrameRun kBoss05[] = {
    {.from = 0, .to = 9, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // idle
    {.from = 10, .to = 24, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 23},   // attack, ends alternating 23 and 24
    {.from = 10, .to = 17, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 96},
    {.from = 18, .to = 23, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 192},
    {.from = 24, .to = 24, .place = Place::At, .w = 96, .h = 96, .x = 672, .y = 192},
    {.from = 25, .to = 26, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 288, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // hit, defeated
    {.from = 27, .to = 30, .place = Place::Grid, .w = 96, .h = 96, .x = 288, .y = 288, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // special
    {.from = 31, .to = 32, .place = Place::Grid, .w = 96, .h = 96, .x = 768, .y = 288, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
};
// Frame 33 sits in its own array rather than at the end of kBoss05 because kBoss05 is shared:
// picture 5 takes this tail as its second table and so runs to frame 33, while picture 17 takes
// kBoss05 alone and stops at 32. The frame draws nothing, keeps the -7 offset of the other rows,
// and links back to frame 0.
const FrameRun kBoss05Tail[] = {
    {.from = 33, .to = 33, .place = Place::Empty, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 6 (frames 0..53)
const FrameRun kBoss06[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 4, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // idle
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // attack
    {.from = 12, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .perRow = 4, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // hit, defeated
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // special
    {.from = 22, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 320, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
    {.from = 24, .to = 35, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 384, .perRow = 6, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},
    {.from = 36, .to = 51, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},
    {.from = 36, .to = 44, .step = 2, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 512},   // two cells by turns
    {.from = 37, .to = 45, .step = 2, .place = Place::At, .w = 64, .h = 64, .x = 64, .y = 512},
    {.from = 46, .to = 51, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 576},
    {.from = 52, .to = 53, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 8 (frames 0..43)
const FrameRun kBoss08[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 6, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // idle
    {.from = 12, .to = 17, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .perRow = 4, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // attack; special, middle part
    {.from = 18, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 192, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // hit, defeated
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 192, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
    {.from = 22, .to = 27, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // special 2
    {.from = 28, .to = 39, .place = Place::Grid, .w = 64, .h = 80, .x = 0, .y = 320, .perRow = 6, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // special, first and last part
    {.from = 40, .to = 43, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss pictures 9 (frames 0..27) and 18 (frames 0..30)
const FrameRun kBoss09[] = {
    {.from = 0, .to = 9, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 0, .perRow = 6, .dur = 5, .offX = 0, .offY = -2, .link = Link::Loop},   // idle
    {.from = 10, .to = 11, .place = Place::Grid, .w = 80, .h = 64, .x = 320, .y = 64, .dur = 12, .offX = 0, .offY = -2, .link = Link::Loop},   // ailing idle
    {.from = 12, .to = 15, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -2, .link = Link::Hold},   // attack, first part
    {.from = 16, .to = 17, .place = Place::Grid, .w = 80, .h = 64, .x = 320, .y = 128, .dur = 5, .offX = 0, .offY = -2, .link = Link::Loop},   // attack, second part
    {.from = 18, .to = 19, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -2, .link = Link::Hold},   // 19: hit, defeated
    {.from = 20, .to = 27, .place = Place::Grid, .w = 80, .h = 64, .x = 240, .y = 192, .perRow = 6, .rowX = 0, .dur = 5, .offX = 0, .offY = -2, .link = Link::Loop},   // special
};
// Frames 28..30 are split out for the same reason as kBoss05Tail. Picture 18 appends them after
// kBoss09 and so runs to frame 30, while picture 9 uses kBoss09 alone and ends at 27. They end the
// same way as the last rows of kBoss01, kBoss02, kBoss04, kBoss06 and kBoss08: empty place, link
// EachTo, target 0.
const FrameRun kBoss18Tail[] = {
    {.from = 28, .to = 30, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 10 (frames 0..23)
const FrameRun kBoss10[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 0, .perRow = 4, .dur = 5, .offX = 0, .offY = 20, .link = Link::Loop},   // idle
    {.from = 8, .to = 15, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 192, .perRow = 4, .dur = 5, .offX = 0, .offY = 20, .link = Link::To, .target = 0},   // attack, flows into idle
    {.from = 16, .to = 17, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = 20, .link = Link::Loop},   // hit, defeated
    {.from = 18, .to = 19, .place = Place::Grid, .w = 128, .h = 96, .x = 256, .y = 384, .dur = 12, .offX = 0, .offY = 20, .link = Link::Loop},   // ailing idle
    {.from = 20, .to = 20, .place = Place::At, .w = 128, .h = 96, .x = 0, .y = 480, .dur = 5, .offX = 0, .offY = 20, .link = Link::Hold},   // special, first part
    {.from = 21, .to = 23, .place = Place::Grid, .w = 128, .h = 96, .x = 128, .y = 480, .dur = 5, .offX = 0, .offY = 20, .link = Link::Hold},   // special, second part
};

// ---------------------------------------------------------------------------------------------
// Boss picture 12 (frames 0..17)
const FrameRun kBoss12[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // idle
    {.from = 6, .to = 7, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // hit, defeated
    {.from = 8, .to = 9, .place = Place::Grid, .w = 80, .h = 64, .x = 240, .y = 64, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // ailing idle
    {.from = 10, .to = 13, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // attack
    {.from = 14, .to = 17, .place = Place::Grid, .w = 80, .h = 96, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -24, .link = Link::Loop},   // special
};

// ---------------------------------------------------------------------------------------------
// Boss picture 13 (frames 0..27)
const FrameRun kBoss13[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 128, .h = 80, .x = 0, .y = 0, .perRow = 6, .dur = 5, .offX = -16, .offY = -24, .link = Link::Loop},   // idle
    {.from = 8, .to = 9, .place = Place::Grid, .w = 128, .h = 80, .x = 256, .y = 80, .dur = 5, .offX = -16, .offY = -24, .link = Link::Loop},   // hit, defeated
    {.from = 10, .to = 11, .place = Place::Grid, .w = 128, .h = 80, .x = 512, .y = 80, .dur = 12, .offX = -16, .offY = -24, .link = Link::Loop},   // ailing idle
    {.from = 12, .to = 17, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 160, .dur = 5, .offX = 32, .offY = -48, .link = Link::Hold},   // attack
    {.from = 18, .to = 21, .place = Place::Grid, .w = 128, .h = 80, .x = 0, .y = 288, .dur = 5, .offX = -16, .offY = -24, .link = Link::Loop},   // special, first part
    {.from = 22, .to = 27, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 368, .dur = 5, .offX = 32, .offY = -48, .link = Link::Hold},   // special, second part
};

// ---------------------------------------------------------------------------------------------
// Boss picture 14 (frames 0..25)
const FrameRun kBoss14[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // idle
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // attack, first part
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // special, first part
    {.from = 16, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 20},   // attack and special, second part
    {.from = 24, .to = 25, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // hit, defeated
};

// ---------------------------------------------------------------------------------------------
// Boss picture 16 (frames 0..19)
const FrameRun kBoss16[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 0, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // idle
    {.from = 2, .to = 3, .place = Place::Grid, .w = 64, .h = 48, .x = 128, .y = 0, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // ailing idle
    {.from = 4, .to = 8, .place = Place::Grid, .w = 80, .h = 48, .x = 0, .y = 48, .perRow = 3, .dur = 5, .offX = 0, .offY = -8, .link = Link::Hold},   // attack
    {.from = 9, .to = 10, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 144, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // hit, defeated
    {.from = 11, .to = 12, .place = Place::Grid, .w = 64, .h = 48, .x = 128, .y = 144, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // special, second part
    // special, first part: the boss sinks and stays out of sight on the empty frame 16
    {.from = 13, .to = 16, .dur = 5, .offX = 0, .offY = -8, .link = Link::Hold},
    {.from = 13, .to = 15, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 192},
    {.from = 16, .to = 16, .place = Place::Empty},
    // the sinking cells backwards, into 11
    {.from = 17, .to = 19, .dur = 5, .offX = 0, .offY = -8, .link = Link::To, .target = 11},
    {.from = 17, .to = 17, .place = Place::At, .w = 64, .h = 48, .x = 128, .y = 192},
    {.from = 18, .to = 18, .place = Place::At, .w = 64, .h = 48, .x = 64, .y = 192},
    {.from = 19, .to = 19, .place = Place::At, .w = 64, .h = 48, .x = 0, .y = 192},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 19 (frames 0..23)
const FrameRun kBoss19[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // idle
    {.from = 6, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 6, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 0},   // attack, flows into idle
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // hit, defeated
    {.from = 18, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // special
    {.from = 22, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 192, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // ailing idle
};

// A default-constructed table that fills the second slot of every sheet whose rows all live in one
// array. Only sheets 05 and 18 put a real tail table in that slot.
constexpr FrameRunTable kNone{};

}  // namespace

// Across both tables of each sheet, the leading number equals the highest frame any row names.
// Here that is 110, from the single-frame row at (288, 960). The 32-pixel rows from y 896 on use
// durations of 3 and 4. Among them, 92..102 links to frame 90, which lies inside the 80..91 loop,
// and 103 links to frame 0.
const BossSheet kBossSheet00 = {110, {MakeRunTable(kBoss00), kNone}};
// The last frame is 31, from the empty row 28..31. The attack row lays six 96-wide cells two per
// row, so it fills rows at y 128, 192 and 256. That is why the next row starts at 128 + 3 × 64 =
// 320.
const BossSheet kBossSheet01 = {31, {MakeRunTable(kBoss01), kNone}};
// The last frame is 40, from the empty row 33..40. The idle row places eight cells across y 0 and
// its last four on y 64, at x 0..192. The attack row therefore starts on the same line at x 256 =
// 4 × 64.
const BossSheet kBossSheet02 = {40, {MakeRunTable(kBoss02), kNone}};
// The last frame is 17, from the empty row 16..17. Rows 0..11 use 80×80 cells stacked 80 apart, so
// the taller 80×96 attack row begins at y 240 and has its own draw offset of 16. The other rows
// all use 0.
const BossSheet kBossSheet04 = {17, {MakeRunTable(kBoss04), kNone}};
// The highest frame is 33, and only kBoss05Tail names it. In kBoss05 the attack row 10..24 carries
// only duration, offset and link, and the three rows after it give the cells. Frames 10..17 sit on
// y 96 and 18..23 on y 192, with frame 24 taken alone from x 672 = 7 × 96 on that line.
const BossSheet kBossSheet05 = {33, {MakeRunTable(kBoss05), MakeRunTable(kBoss05Tail)}};
// The last frame is 53. Rows 24..35 take six cells per row, filling y 384 and 448, so the next art
// starts at 512. In the run 36..51, step 2 makes the even frames 36, 38 … 44 draw the cell at x 0
// and the odd frames 37 … 45 the cell at x 64. Frames 46..51 then follow from y 576.
const BossSheet kBossSheet06 = {53, {MakeRunTable(kBoss06), kNone}};
const BossSheet kBossSheet08 = {43, {MakeRunTable(kBoss08), kNone}};
// Picture 9 takes kBoss09 with no tail, so it ends at frame 27, the last cell of the special row.
// That row starts partway along y 192 at x 240, after the two 80-wide cells of 18..19, and is the
// only row in this file that also sets rowX.
const BossSheet kBossSheet09 = {27, {MakeRunTable(kBoss09), kNone}};
// The last frame is 23. Frame 20 is placed alone with At at x 0, and frames 21..23 continue the
// same y-480 strip from x 128. Both rows use Hold, while the attack row returns to frame 0 after
// frame 15.
const BossSheet kBossSheet10 = {23, {MakeRunTable(kBoss10), kNone}};
// The last frame is 17. Cell sizes change per row, 80×64, 96×64 and 80×96, so each row gives its
// own w and h. The taller special cells are drawn with offY -24 where the 64-high rows use -8.
const BossSheet kBossSheet12 = {17, {MakeRunTable(kBoss12), kNone}};
// The last frame is 27. The two 128×128 rows, attack and the second part of special, are drawn
// with offset (32, -48). The 128×80 rows use (-16, -24), so a change of cell size here needs a
// matching change of offset.
const BossSheet kBossSheet13 = {27, {MakeRunTable(kBoss13), kNone}};
// The last frame is 25. The row 16..23 links to frame 20. Read as in the kBoss05 attack row, once
// it reaches 23 it goes back to 20 and repeats 20..23 instead of restarting at 16.
const BossSheet kBossSheet14 = {25, {MakeRunTable(kBoss14), kNone}};
// The last frame is 19. Frames 17, 18 and 19 take the cells at x 128, 64 and 0 of y 192, which are
// frames 15, 14 and 13 in reverse. After 19 the chain links to frame 11, the start of the special,
// second part.
const BossSheet kBossSheet16 = {19, {MakeRunTable(kBoss16), kNone}};
// Picture 17 reuses kBoss05 but with kNone in the tail slot. Its last frame is therefore 32, the
// end of the ailing-idle row, and the empty frame 33 that picture 5 gets from kBoss05Tail is not
// part of this sheet.
const BossSheet kBossSheet17 = {32, {MakeRunTable(kBoss05), kNone}};
// Picture 18 shares every row of picture 9 and appends kBoss18Tail. This raises its last frame
// from 27 to 30, the end of the empty tail frames 28..30.
const BossSheet kBossSheet18 = {30, {MakeRunTable(kBoss09), MakeRunTable(kBoss18Tail)}};
// The last frame is 23, from the ailing-idle row 22..23. The attack row lays ten cells six per
// row, filling y 64 and part of 128. That is why the hit row sits at (256, 128), right after the
// four cells that wrap onto y 128.
const BossSheet kBossSheet19 = {23, {MakeRunTable(kBoss19), kNone}};
