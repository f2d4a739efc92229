// Frame table of the effect sheet (1024 x 1024, frames 0..999). Every effect actor draws from it;
// its scripts start a chain by frame number and know a play-once chain is over by its held end,
// so the numbers, display times and links below are what the scripts count on.
//
// Four regions of the picture: 64 x 64 cells (frames 0..127), 32 x 32 cells (200..423),
// 16 x 16 cells (500..627) and assorted rectangles in the lower quarter (700..812). The numbers
// in between carry no frame and stay all zero.
#include "sprites/effect_data.h"

namespace {

// A run whose frames each hold themselves.
constexpr FrameRun Single(int from, int to, int dur)
{
    return {.from = from, .to = to, .dur = dur, .link = Link::Each};
}

// A run played once that stays on its last frame.
constexpr FrameRun Holds(int from, int to, int dur, DurationException ex = {})
{
    return {.from = from, .to = to, .dur = dur, .ex = {ex}, .link = Link::Hold};
}

// A run whose last frame goes on to frame k (back into the run: a loop).
constexpr FrameRun To(int from, int to, int dur, int k, DurationException ex = {})
{
    return {.from = from, .to = to, .dur = dur, .ex = {ex}, .link = Link::To, .target = k};
}

// ---------------------------------------------------------------------------------------------
// Rectangles
const FrameRun kCells[] = {
    // 64 x 64 cells: two blocks of 8 x 8 side by side over the upper half.
    {.from = 0, .to = 63, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8},
    {.from = 64, .to = 127, .place = Place::Grid, .w = 64, .h = 64, .x = 512, .y = 0, .perRow = 8},
    // 32 x 32 cells, 28 a row, eight rows.
    {.from = 200, .to = 423, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 512, .perRow = 28},
    // 16 x 16 cells, 8 a row, sixteen rows.
    {.from = 500, .to = 627, .place = Place::Grid, .w = 16, .h = 16, .x = 896, .y = 512, .perRow = 8},

    // The lower quarter, run by run, with the runs' display times and links.
    {.from = 700, .to = 705, .place = Place::Grid, .w = 16, .h = 64, .x = 0, .y = 768, .dur = 4, .link = Link::To, .target = 700},
    {.from = 706, .to = 711, .place = Place::Grid, .w = 16, .h = 64, .x = 0, .y = 832, .dur = 4, .link = Link::To, .target = 706},
    {.from = 712, .to = 715, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 896, .dur = 4, .link = Link::To, .target = 712},
    {.from = 716, .to = 716, .place = Place::At, .w = 32, .h = 64, .x = 96, .y = 768, .dur = 4, .link = Link::Hold},
    {.from = 717, .to = 720, .place = Place::Grid, .w = 96, .h = 96, .x = 192, .y = 768, .perRow = 2, .dur = 4, .link = Link::To, .target = 717},
    {.from = 721, .to = 721, .place = Place::At, .w = 8, .h = 8, .x = 128, .y = 768, .dur = 4, .link = Link::Hold},
    {.from = 722, .to = 724, .place = Place::Grid, .w = 8, .h = 8, .x = 136, .y = 768, .dur = 4, .link = Link::Hold},
    {.from = 725, .to = 730, .place = Place::Grid, .w = 16, .h = 32, .x = 384, .y = 768, .dur = 4, .link = Link::To, .target = 725},
    {.from = 731, .to = 736, .place = Place::Grid, .w = 16, .h = 32, .x = 384, .y = 800, .dur = 4, .link = Link::To, .target = 731},
    {.from = 737, .to = 740, .place = Place::Grid, .w = 80, .h = 48, .x = 480, .y = 768, .dur = 2, .ex = {{740, 99}}, .link = Link::Hold},
    // 741..749: a pillar rising out of the bottom of the cells of frames 88..91. Growing frame k
    // is the bottom 6 + 12k rows of its cell, lowered by (64 - h) / 2 so that its bottom edge
    // stays where the full cell's is; then the four full cells loop from frame 89's.
    {.from = 741, .to = 741, .place = Place::At, .w = 64, .h = 6, .x = 512, .y = 250, .offY = 29},
    {.from = 742, .to = 742, .place = Place::At, .w = 64, .h = 18, .x = 576, .y = 238, .offY = 23},
    {.from = 743, .to = 743, .place = Place::At, .w = 64, .h = 30, .x = 640, .y = 226, .offY = 17},
    {.from = 744, .to = 744, .place = Place::At, .w = 64, .h = 42, .x = 704, .y = 214, .offY = 11},
    {.from = 745, .to = 745, .place = Place::At, .w = 64, .h = 54, .x = 512, .y = 202, .offY = 5},
    {.from = 746, .to = 746, .place = Place::At, .w = 64, .h = 64, .x = 576, .y = 192},
    {.from = 747, .to = 747, .place = Place::At, .w = 64, .h = 64, .x = 640, .y = 192},
    {.from = 748, .to = 748, .place = Place::At, .w = 64, .h = 64, .x = 704, .y = 192},
    {.from = 749, .to = 749, .place = Place::At, .w = 64, .h = 64, .x = 512, .y = 192},
    {.from = 741, .to = 749, .dur = 3, .link = Link::To, .target = 746},
    {.from = 750, .to = 750, .place = Place::At, .w = 48, .h = 16, .x = 96, .y = 864, .dur = 3, .link = Link::Hold},
    {.from = 751, .to = 754, .place = Place::Grid, .w = 32, .h = 16, .x = 384, .y = 832, .dur = 4, .link = Link::To, .target = 751},
    {.from = 755, .to = 758, .place = Place::Grid, .w = 32, .h = 16, .x = 384, .y = 848, .dur = 4, .ex = {{758, 3}}, .link = Link::To, .target = 755},
    {.from = 759, .to = 760, .place = Place::Grid, .w = 16, .h = 32, .x = 512, .y = 816, .dur = 3, .ex = {{760, 4}}, .link = Link::To, .target = 759},
    {.from = 761, .to = 768, .place = Place::Grid, .w = 64, .h = 96, .x = 384, .y = 928, .dur = 4, .link = Link::To, .target = 999},
    {.from = 769, .to = 776, .place = Place::Grid, .w = 64, .h = 32, .x = 0, .y = 960, .perRow = 4, .dur = 4, .ex = {{776, 999}}, .link = Link::Hold},
    {.from = 777, .to = 779, .place = Place::Grid, .w = 16, .h = 48, .x = 256, .y = 976, .dur = 2, .ex = {{779, 20}}, .link = Link::Hold},
    {.from = 780, .to = 780, .place = Place::At, .w = 128, .h = 128, .x = 896, .y = 768, .dur = 0, .link = Link::Hold},
    {.from = 781, .to = 781, .place = Place::At, .w = 48, .h = 48, .x = 144, .y = 832, .dur = 6, .link = Link::Hold},
    {.from = 782, .to = 782, .place = Place::Empty, .dur = 6, .link = Link::Hold},
    {.from = 783, .to = 783, .place = Place::At, .w = 32, .h = 16, .x = 160, .y = 784, .dur = 4, .link = Link::Hold},
    {.from = 784, .to = 785, .place = Place::Column, .w = 48, .h = 16, .x = 96, .y = 832, .dur = 4, .link = Link::To, .target = 784},
    {.from = 786, .to = 787, .place = Place::Grid, .w = 64, .h = 112, .x = 896, .y = 912, .dur = 4, .link = Link::Each},
    {.from = 788, .to = 788, .place = Place::At, .w = 32, .h = 16, .x = 160, .y = 768, .dur = 4, .link = Link::Hold},
    {.from = 789, .to = 789, .place = Place::At, .w = 32, .h = 16, .x = 384, .y = 864},
    {.from = 790, .to = 790, .place = Place::At, .w = 48, .h = 16, .x = 416, .y = 864},
    {.from = 791, .to = 791, .place = Place::At, .w = 32, .h = 16, .x = 384, .y = 880},
    {.from = 792, .to = 792, .place = Place::At, .w = 48, .h = 16, .x = 416, .y = 880},
    {.from = 789, .to = 792, .dur = 0, .link = Link::Each},
    {.from = 793, .to = 796, .place = Place::Grid, .w = 80, .h = 48, .x = 512, .y = 848, .dur = 2, .ex = {{796, 99}}, .link = Link::Hold},
    {.from = 797, .to = 797, .place = Place::At, .w = 80, .h = 16, .x = 384, .y = 896, .dur = 4, .link = Link::Hold},
    {.from = 798, .to = 798, .place = Place::At, .w = 80, .h = 16, .x = 384, .y = 912, .dur = 4, .link = Link::Hold},
    {.from = 799, .to = 800, .place = Place::Empty, .dur = 0, .link = Link::Each},
    {.from = 801, .to = 806, .place = Place::Grid, .w = 32, .h = 16, .x = 480, .y = 896, .dur = 4, .link = Link::Hold},
    {.from = 807, .to = 812, .place = Place::Grid, .w = 32, .h = 16, .x = 0, .y = 944, .dur = 4, .ex = {{812, 6}}, .link = Link::Hold},
    {.from = 813, .to = 829, .place = Place::Empty, .dur = 0, .link = Link::Each},
    // The end of the play-once cloud 761..768: nothing to draw, and it stays.
    {.from = 999, .to = 999, .place = Place::Empty, .dur = 0, .link = Link::Hold},
};

// ---------------------------------------------------------------------------------------------
// Chains of the three cell regions: each row is a run of consecutive frames with one display
// time (a few frames excepted) and the way its last frame goes on.
const FrameRun kChains[] = {
    // 64 x 64 cells
    Single(0, 6, 8),
    Single(7, 7, 2),
    To(8, 9, 4, 8),
    Single(10, 11, 2),
    Single(12, 12, 88),
    Single(13, 13, 1),
    Single(14, 17, 6),
    Single(18, 19, 2),
    Single(20, 21, 6),
    Single(22, 23, 2),
    Single(24, 24, 6),
    Single(25, 25, 1),
    Holds(26, 28, 6),
    Single(29, 39, 6),
    Holds(40, 49, 3),
    Single(50, 55, 6),
    To(56, 59, 4, 56),
    Holds(60, 62, 2, {62, 8}),
    Single(63, 63, 6),
    To(64, 67, 4, 64),
    To(68, 71, 4, 68),
    To(72, 75, 2, 72),
    Holds(76, 79, 4),
    Holds(80, 83, 4),
    To(84, 91, 2, 88),          // 84..87 once, then 88..91 loop
    Holds(92, 95, 2),
    Holds(96, 103, 3, {103, 60}),
    Single(104, 106, 2),
    To(107, 110, 4, 107),
    Single(111, 111, 4),
    To(112, 115, 4, 112),
    To(116, 119, 4, 116),
    To(120, 123, 4, 120),
    Single(124, 127, 5),

    // 32 x 32 cells
    Single(200, 211, 6),
    To(212, 215, 4, 212),
    Single(216, 220, 4),
    Single(221, 221, 6),
    To(222, 223, 4, 222),
    To(224, 225, 4, 224),
    To(226, 227, 4, 226),
    Single(228, 239, 6),
    Holds(240, 243, 4),
    To(244, 247, 4, 244),
    To(248, 251, 4, 248),
    To(252, 255, 4, 252),
    Single(256, 256, 6),
    To(257, 258, 4, 257),
    Single(259, 259, 6),
    Holds(260, 263, 4),
    To(264, 267, 6, 264),
    To(268, 271, 2, 268),
    To(272, 277, 4, 272),
    Single(278, 300, 6),
    To(301, 304, 6, 301),
    Single(305, 317, 6),
    Holds(318, 321, 4),
    Single(322, 323, 6),
    Holds(324, 329, 6),
    Single(330, 335, 6),
    To(336, 339, 6, 336),
    Single(340, 347, 6),
    To(348, 351, 3, 348),
    Holds(352, 357, 4),
    Holds(358, 363, 4),
    To(364, 367, 4, 364),
    Single(368, 375, 6),
    To(376, 379, 4, 376),
    Single(380, 382, 6),
    To(383, 388, 4, 387),       // 383..386 once, then 387..388 loop
    Single(389, 391, 4),
    To(392, 395, 4, 392),
    Single(396, 407, 6),
    To(408, 413, 3, 408),
    To(414, 415, 4, 414),
    To(416, 417, 4, 416),
    Single(418, 423, 6),

    // 16 x 16 cells
    Single(500, 503, 8),
    Single(504, 507, 0),
    To(508, 509, 3, 508),
    Single(510, 514, 1),
    Single(515, 525, 6),
    To(526, 527, 6, 526),
    To(528, 533, 1, 528),       // 528 alone is also the status panel's money icon
    Single(534, 540, 6),
    Single(541, 542, 2),
    Single(543, 547, 6),
    Single(548, 549, 3),
    Single(550, 551, 6),
    To(552, 553, 4, 552),
    Single(554, 572, 6),
    Single(573, 576, 4),
    Single(577, 577, 6),
    To(578, 579, 5, 578),
    Single(580, 580, 6),
    Single(581, 583, 4),
    Single(584, 627, 6),
};

// ---------------------------------------------------------------------------------------------
// Draw offsets: x is 0 everywhere; these runs are drawn higher (741..745 are set above).
const FrameRun kOffsets[] = {
    {.from = 96, .to = 103, .offY = -16},
    {.from = 240, .to = 243, .offY = -16},
    {.from = 769, .to = 776, .offY = -16},
    {.from = 807, .to = 812, .offY = -8},
};

}  // namespace

const FrameRunTable kEffectCellRuns = MakeRunTable(kCells);
const FrameRunTable kEffectChainRuns = MakeRunTable(kChains);
const FrameRunTable kEffectOffsetRuns = MakeRunTable(kOffsets);
