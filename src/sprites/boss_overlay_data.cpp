// Frame tables of the boss sheets that hold more than a pose set: overlay frames drawn over the
// body or at its parts by computed numbers, frames of companion actors that draw from the boss
// sheet, and the last boss's two forms with the second form's second sheet. One row per run of
// frames; a run whose cells are placed piecewise has a chain row followed by its cell rows.
#include "sprites/boss_data.h"

namespace {

// A 2 x 2 rectangle at the picture's corner: chains that should show (almost) nothing end on it.
constexpr FrameRun BlankFrame(int frame)
{
    return {.from = frame, .to = frame, .place = Place::At, .w = 2, .h = 2, .x = 0, .y = 0};
}

// A single frame with its own rectangle and offset; its duration and link come from a chain row.
constexpr FrameRun Piece(int frame, int x, int y, int w, int h, int offX, int offY)
{
    return {.from = frame, .to = frame, .place = Place::At, .w = w, .h = h, .x = x, .y = y, .offX = offX, .offY = offY};
}

// A single body frame given in full.
constexpr FrameRun Body(int frame, int x, int y, int w, int h, int offX, int offY, int dur, Link link, int target = 0)
{
    return {.from = frame, .to = frame, .place = Place::At, .w = w, .h = h, .x = x, .y = y, .dur = dur, .offX = offX, .offY = offY, .link = link, .target = target};
}

// ---------------------------------------------------------------------------------------------
// Boss picture 3 (frames 0..86)
const FrameRun kBoss03[] = {
    // idle (overlays 30..45)
    {.from = 0, .to = 4, .dur = 5, .ex = {{2, 35}, {4, 30}}, .offX = 0, .offY = -32, .link = Link::Loop},
    {.from = 0, .to = 4, .step = 4, .place = Place::At, .w = 192, .h = 160, .x = 0, .y = 0},
    {.from = 1, .to = 3, .step = 2, .place = Place::At, .w = 192, .h = 160, .x = 192, .y = 0},
    {.from = 2, .to = 2, .place = Place::At, .w = 192, .h = 160, .x = 0, .y = 160},
    {.from = 5, .to = 6, .place = Place::Grid, .w = 192, .h = 160, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // hit, defeated
    {.from = 7, .to = 10, .place = Place::Grid, .w = 192, .h = 192, .x = 0, .y = 480, .perRow = 2, .dur = 5, .offX = 0, .offY = -48, .link = Link::Hold},   // entrance 3rd; special 2 and 3, 1st (overlays 46..57)
    {.from = 11, .to = 11, .place = Place::At, .w = 192, .h = 128, .x = 0, .y = 864, .dur = 5, .offX = 0, .offY = -32, .link = Link::Hold},   // ailing idle (overlays 58..65)
    {.from = 12, .to = 13, .place = Place::Grid, .w = 192, .h = 224, .x = 512, .y = 0, .dur = 5, .offX = 0, .offY = -64, .link = Link::Loop},   // entrance last; special 2 and 3, 2nd
    {.from = 14, .to = 14, .place = Place::At, .w = 224, .h = 224, .x = 512, .y = 224, .dur = 5, .offX = 0, .offY = -64, .link = Link::Hold},   // attack and special, 1st
    {.from = 15, .to = 19, .place = Place::Grid, .w = 224, .h = 224, .x = 736, .y = 224, .perRow = 2, .rowX = 512, .dur = 5, .offX = 0, .offY = -64, .link = Link::Hold},   // entrance 1st; attack and special, 2nd (overlays 66..82)
    {.from = 20, .to = 29, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
    {.from = 30, .to = 45, .place = Place::Grid, .w = 32, .h = 32, .x = 256, .y = 160, .perRow = 8, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // over the idle frames 0..4
    // over frames 7..10
    {.from = 46, .to = 57, .dur = 5, .offX = 0, .offY = 0, .link = Link::To, .target = 50},
    {.from = 46, .to = 49, .place = Place::Grid, .w = 32, .h = 32, .x = 384, .y = 512},
    {.from = 50, .to = 57, .place = Place::Grid, .w = 32, .h = 32, .x = 384, .y = 576, .perRow = 4},
    {.from = 58, .to = 65, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 992, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // over the ailing idle frame 11
    {.from = 66, .to = 70, .place = Place::Grid, .w = 64, .h = 112, .x = 192, .y = 880, .dur = 5, .ex = {{70, 99}}, .offX = 0, .offY = 0, .link = Link::Hold},   // over 16..19 during special
    // over frames 16..19
    {.from = 71, .to = 82, .dur = 5, .offX = 0, .offY = 0, .link = Link::To, .target = 75},
    {.from = 71, .to = 74, .place = Place::Grid, .w = 64, .h = 96, .x = 512, .y = 896},
    {.from = 75, .to = 82, .place = Place::Grid, .w = 64, .h = 32, .x = 512, .y = 992},
    {.from = 83, .to = 86, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 7 (frames 0..71)
const FrameRun kBoss07[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 176, .h = 176, .x = 0, .y = 0, .perRow = 4, .dur = 8, .offX = 0, .offY = 0, .link = Link::Loop},   // idle
    {.from = 6, .to = 6, .place = Place::At, .w = 176, .h = 176, .x = 352, .y = 176, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // hit, defeated
    {.from = 7, .to = 10, .place = Place::Grid, .w = 176, .h = 176, .x = 528, .y = 176, .perRow = 4, .rowX = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // special, special 3
    // entrance (from 11); special 4 (from 14); ends looping 36..37
    {.from = 11, .to = 37, .dur = 4, .offX = 0, .offY = 0, .link = Link::To, .target = 36},
    {.from = 11, .to = 12, .place = Place::Column, .w = 118, .h = 176, .x = 906, .y = 176},
    {.from = 13, .to = 29, .step = 4, .place = Place::At, .w = 176, .h = 176, .x = 528, .y = 352},   // four cells, five times over
    {.from = 14, .to = 30, .step = 4, .place = Place::At, .w = 176, .h = 176, .x = 0, .y = 528},
    {.from = 15, .to = 31, .step = 4, .place = Place::At, .w = 176, .h = 176, .x = 176, .y = 528},
    {.from = 16, .to = 32, .step = 4, .place = Place::At, .w = 176, .h = 176, .x = 352, .y = 528},
    {.from = 33, .to = 33, .place = Place::At, .w = 176, .h = 176, .x = 528, .y = 528},
    {.from = 34, .to = 37, .place = Place::Grid, .w = 176, .h = 176, .x = 0, .y = 704},
    {.from = 38, .to = 42, .place = Place::Column, .w = 192, .h = 176, .x = 704, .y = 0, .dur = 5, .offX = 16, .offY = 0, .link = Link::To, .target = 39},   // attack, special 2
    {.from = 43, .to = 46, .place = Place::Column, .w = 80, .h = 80, .x = 912, .y = 528, .dur = 15, .offX = 0, .offY = 0, .link = Link::Loop},   // over the ailing idle frame 47
    {.from = 47, .to = 47, .place = Place::At, .w = 112, .h = 112, .x = 0, .y = 880, .dur = 15, .offX = 16, .offY = 0, .link = Link::Hold},   // ailing idle (overlays 43..46, 48, 49)
    {.from = 48, .to = 48, .place = Place::At, .w = 112, .h = 112, .x = 112, .y = 880, .dur = 15, .offX = 0, .offY = 0, .link = Link::Hold},   // over frame 47
    {.from = 49, .to = 49, .place = Place::At, .w = 112, .h = 112, .x = 224, .y = 880, .dur = 15, .offX = 0, .offY = 0, .link = Link::Hold},   // over frame 47
    {.from = 50, .to = 59, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 0},
    {.from = 60, .to = 65, .place = Place::Grid, .w = 32, .h = 32, .x = 912, .y = 0, .perRow = 3, .dur = 5, .ex = {{60, 40}}, .offX = 0, .offY = 0, .link = Link::Loop},   // at the body parts 0..2 (all six on frame 47)
    {.from = 66, .to = 71, .place = Place::Grid, .w = 32, .h = 32, .x = 912, .y = 64, .perRow = 3, .dur = 5, .ex = {{66, 40}}, .offX = 0, .offY = 0, .link = Link::Loop},   // at the body parts 3..5
};

// ---------------------------------------------------------------------------------------------
// Boss picture 11 (frames 0..53)
const FrameRun kBoss11[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 0, .dur = 12, .offX = 0, .offY = 0, .link = Link::Loop},   // idle at half HP or more
    // attack: swings forth and back over the cells 2, 3, 4, 5, 6, 5, 4, 3
    {.from = 2, .to = 9, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},
    {.from = 2, .to = 2, .place = Place::At, .w = 128, .h = 128, .x = 384, .y = 0},
    {.from = 3, .to = 6, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 128},
    {.from = 7, .to = 7, .place = Place::At, .w = 128, .h = 128, .x = 256, .y = 128},
    {.from = 8, .to = 8, .place = Place::At, .w = 128, .h = 128, .x = 128, .y = 128},
    {.from = 9, .to = 9, .place = Place::At, .w = 128, .h = 128, .x = 0, .y = 128},
    {.from = 10, .to = 11, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // hit, defeated
    {.from = 12, .to = 13, .place = Place::Grid, .w = 128, .h = 128, .x = 256, .y = 256, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // special
    {.from = 14, .to = 17, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // special 2, special 3
    {.from = 18, .to = 19, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 512, .dur = 12, .offX = 0, .offY = 0, .link = Link::Loop},   // ailing idle
    {.from = 20, .to = 27, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 640, .perRow = 4, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // idle below half HP
    // entrance, first part
    {.from = 28, .to = 31, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 28, .to = 30, .step = 2, .place = Place::At, .w = 128, .h = 128, .x = 512, .y = 0},
    {.from = 29, .to = 31, .step = 2, .place = Place::At, .w = 128, .h = 128, .x = 640, .y = 0},
    {.from = 32, .to = 41, .place = Place::Grid, .w = 128, .h = 128, .x = 512, .y = 128, .perRow = 4, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // entrance, second part
    {.from = 42, .to = 49, .place = Place::Grid, .w = 128, .h = 128, .x = 512, .y = 512, .perRow = 4, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // entrance, last part
    {.from = 50, .to = 53, .place = Place::Grid, .w = 96, .h = 96, .x = 512, .y = 768, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // the falling object the entrance releases
};

// ---------------------------------------------------------------------------------------------
// Boss picture 15 (frames 0..128). The body frames have rectangles of their own.
const FrameRun kBoss15[] = {
    Body(0, 0, 0, 192, 160, 0, -8, 5, Link::Next),   // special, middle part (0..5)
    Body(1, 192, 0, 208, 160, 0, -9, 5, Link::Next),
    Body(2, 400, 0, 208, 160, 0, -6, 5, Link::Next),
    Body(3, 606, 0, 208, 160, 0, 0, 5, Link::Next),
    Body(4, 814, 0, 192, 176, 0, -6, 5, Link::Next),
    Body(5, 0, 160, 192, 160, 0, -7, 5, Link::To, 0),
    Body(6, 318, 159, 96, 144, 0, -5, 5, Link::Hold),   // idle; start of attack, special, special 2
    Body(7, 318, 159, 96, 144, 0, -5, 5, Link::Next),   // gesture of the idle cycle (7..8)
    Body(8, 802, 286, 96, 144, 0, -5, 5, Link::To, 7),
    Body(9, 402, 300, 160, 160, 16, -8, 5, Link::Next),   // 9..10 not used by any action
    Body(10, 562, 300, 160, 160, 16, -8, 5, Link::To, 0),
    Body(11, 524, 160, 112, 128, 16, 7, 5, Link::Next),
    Body(12, 802, 176, 158, 110, 34, 10, 5, Link::Next),   // special 2, first part (12..16)
    Body(13, 635, 160, 158, 110, 33, 8, 5, Link::Next),
    Body(14, 0, 320, 144, 174, 6, -18, 5, Link::Next),
    Body(15, 0, 492, 160, 190, 6, -30, 5, Link::Next),
    Body(16, 159, 492, 160, 190, 6, -30, 5, Link::To, 15),
    Body(17, 144, 320, 94, 158, 0, -12, 5, Link::Hold),   // hit, defeated
    Body(18, 414, 160, 110, 142, 0, -8, 5, Link::Hold),   // ailing idle
    Body(19, 414, 160, 110, 142, 0, -8, 5, Link::Next),   // gesture of the ailing idle; end of special (19..20)
    Body(20, 859, 607, 110, 142, 0, -8, 5, Link::To, 19),
    Body(21, 240, 305, 158, 174, 0, -8, 5, Link::Hold),   // entrance 1st; special 1st; special 2, 2nd
    Body(22, 192, 160, 126, 126, 0, -8, 5, Link::Hold),   // entrance 2nd; special 3rd; special 2, last
    Body(23, 802, 176, 158, 110, 34, 10, 8, Link::Next),   // entrance last; attack, first part (23..27)
    Body(24, 635, 160, 158, 110, 33, 8, 5, Link::Next),
    Body(25, 0, 320, 144, 174, 8, -19, 5, Link::Next),
    Body(26, 0, 492, 160, 190, 14, -32, 5, Link::Next),
    Body(27, 159, 492, 160, 190, 14, -32, 5, Link::To, 26),
    Body(28, 0, 320, 144, 174, 8, -19, 5, Link::Next),   // attack, second part (28, 29, then 6)
    Body(29, 524, 160, 112, 128, 16, 7, 5, Link::To, 6),
    Body(30, 897, 286, 96, 144, 0, -5, 5, Link::Hold),   // idle gesture that brings out parts 4 and 5
    Body(31, 960, 176, 48, 48, 0, 0, 5, Link::Hold),   // body part, variant 5
    Body(32, 960, 224, 48, 48, 0, 0, 5, Link::Hold),   // body part, variant 4
    Body(33, 562, 300, 160, 160, 16, -8, 5, Link::Next),   // special 2, other last part (33, 34, 29, then 6)
    Body(34, 402, 300, 160, 160, 16, -8, 5, Link::To, 29),

    {.from = 35, .to = 39, .place = Place::Empty, .dur = 5, .offX = 0, .offY = -8, .link = Link::Hold},

    // Parts of variants 0..3: each chain starts with a small piece below the part and ends with
    // pieces high above it, then holds on the blank frame. Only some pieces of each chain are
    // known; the others (42, 43, 46..49; 53..55, 57..63; 67, 69..75; 80..83, 85..89) keep their
    // place in the chain but have no rectangle, so they show nothing.
    {.from = 40, .to = 51, .place = Place::Empty, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // part variant 0
    Piece(40, 320, 482, 12, 12, 0, 60),
    Piece(41, 338, 480, 20, 14, 9, 55),
    Piece(44, 430, 480, 78, 78, 28, 0),
    Piece(45, 320, 544, 62, 128, 28, -20),
    Piece(50, 512, 546, 30, 14, -30, -73),
    BlankFrame(51),
    {.from = 52, .to = 65, .place = Place::Empty, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // part variant 1
    Piece(52, 614, 482, 30, 14, 0, 60),
    Piece(56, 692, 480, 46, 82, -40, -20),
    Piece(64, 962, 480, 16, 36, -30, -84),
    BlankFrame(65),
    {.from = 66, .to = 77, .place = Place::Empty, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // part variant 2
    Piece(66, 350, 686, 30, 14, 0, 60),
    Piece(68, 430, 684, 76, 80, 36, 22),
    Piece(76, 808, 684, 14, 14, 20, -140),
    BlankFrame(77),
    {.from = 78, .to = 78, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 79, .to = 91, .place = Place::Empty, .dur = 4, .offX = 0, .offY = 0, .link = Link::Hold},   // part variant 3
    Piece(79, 574, 598, 30, 16, 0, 60),
    Piece(84, 778, 566, 30, 60, 72, -14),
    Piece(90, 914, 566, 16, 32, 44, -86),
    BlankFrame(91),

    // part variant 9: shows frame 92 + the boss's body frame (body 0..5)
    {.from = 92, .to = 97, .place = Place::Grid, .w = 102, .h = 48, .x = 0, .y = 688, .perRow = 3, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},
    {.from = 93, .to = 93, .offY = -10},
    {.from = 94, .to = 94, .offY = -18},
    {.from = 98, .to = 102, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 864, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // part variant 6; shot variant 1
    {.from = 103, .to = 107, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 944, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // part variant 7; shot variant 0
    // part variant 10, freed on reaching the blank frame
    {.from = 108, .to = 116, .dur = 4, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 108, .to = 112, .place = Place::Grid, .w = 48, .h = 224, .x = 400, .y = 800},
    {.from = 113, .to = 115, .place = Place::Grid, .w = 32, .h = 224, .x = 640, .y = 800},
    BlankFrame(116),
    // part variant 8, freed on reaching the blank frame
    {.from = 117, .to = 125, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 117, .to = 120, .place = Place::Column, .w = 80, .h = 64, .x = 736, .y = 768},
    {.from = 121, .to = 124, .place = Place::Column, .w = 80, .h = 64, .x = 816, .y = 768},
    BlankFrame(125),
    {.from = 126, .to = 128, .place = Place::Empty, .dur = 5, .offX = 0, .offY = 0, .link = Link::Next},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 21, the last boss's first form (frames 0..63)
const FrameRun kBoss21[] = {
    {.from = 0, .to = 9, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 0, .perRow = 5, .dur = 5, .offX = 0, .offY = -16, .link = Link::Loop},   // idle
    {.from = 10, .to = 19, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .perRow = 5, .dur = 5, .offX = 0, .offY = -16, .link = Link::Hold},   // attack
    {.from = 20, .to = 23, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -16, .link = Link::Loop},   // special, special 3; flee
    {.from = 24, .to = 25, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -16, .link = Link::Loop},   // hit, defeated
    {.from = 26, .to = 27, .place = Place::Grid, .w = 96, .h = 64, .x = 288, .y = 320, .dur = 12, .offX = 0, .offY = -16, .link = Link::Loop},   // death (entered at 27)
    {.from = 28, .to = 31, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = -16, .link = Link::Loop},   // ailing idle
    {.from = 32, .to = 33, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 448, .dur = 5, .offX = 0, .offY = -16, .link = Link::Loop},   // entrance and special 2: the leap
    // entrance and special 2: after the leap
    {.from = 34, .to = 63, .dur = 4, .offX = 0, .offY = -16, .link = Link::Hold},
    {.from = 34, .to = 52, .place = Place::Grid, .w = 128, .h = 96, .x = 256, .y = 448, .perRow = 4, .rowX = 0},
    {.from = 53, .to = 62, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 0, .perRow = 5},   // the idle cells again
    {.from = 63, .to = 63, .place = Place::At, .w = 128, .h = 96, .x = 256, .y = 928},
};

// ---------------------------------------------------------------------------------------------
// Boss picture 22, the last boss's second form, first sheet (frames 0..33)
const FrameRun kBoss22[] = {
    {.from = 0, .to = 9, .place = Place::Grid, .w = 192, .h = 128, .x = 0, .y = 0, .perRow = 5, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // idle; end of the entrance
    {.from = 10, .to = 13, .place = Place::Grid, .w = 192, .h = 128, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // attack, special, special 4
    {.from = 14, .to = 21, .place = Place::Grid, .w = 192, .h = 128, .x = 0, .y = 384, .perRow = 4, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // special 2, special 3
    {.from = 22, .to = 23, .place = Place::Grid, .w = 192, .h = 128, .x = 0, .y = 640, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // hit
    {.from = 24, .to = 25, .place = Place::Grid, .w = 192, .h = 128, .x = 576, .y = 640, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // defeated
    {.from = 26, .to = 33, .place = Place::Grid, .w = 192, .h = 128, .x = 0, .y = 768, .perRow = 4, .dur = 5, .offX = 0, .offY = -32, .link = Link::Loop},   // ailing idle; death
};

// Boss picture 22, second sheet (frames 0..76; 0..33 are empty: they come from the first sheet).
// The rectangles of 57..63 and 70..75 share pixels as the table places them.
const FrameRun kBoss22Sheet2[] = {
    {.from = 34, .to = 56, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 0, .perRow = 8, .dur = 4, .offX = 0, .offY = -32, .link = Link::Next},   // entrance (starts at 34)
    {.from = 57, .to = 63, .place = Place::Grid, .w = 320, .h = 192, .x = 0, .y = 288, .perRow = 3, .dur = 4, .offX = 0, .offY = -64, .link = Link::Next},   // entrance
    {.from = 64, .to = 69, .place = Place::Grid, .w = 192, .h = 128, .x = 384, .y = 736, .perRow = 5, .rowX = 0, .dur = 4, .offX = 0, .offY = -32, .link = Link::To, .target = 0},   // entrance, into the first sheet's idle
    {.from = 70, .to = 75, .place = Place::Grid, .w = 80, .h = 208, .x = 0, .y = 512, .dur = 4, .offX = 0, .offY = -48, .link = Link::Next},   // pieces around the defeated last boss
    {.from = 76, .to = 76, .place = Place::At, .w = 2, .h = 2, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -48, .link = Link::Hold},   // blank: end of those pieces
};

constexpr FrameRunTable kNone{};

}  // namespace

const BossSheet kBossSheet03 = {86, {MakeRunTable(kBoss03), kNone}};
const BossSheet kBossSheet07 = {71, {MakeRunTable(kBoss07), kNone}};
const BossSheet kBossSheet11 = {53, {MakeRunTable(kBoss11), kNone}};
const BossSheet kBossSheet15 = {128, {MakeRunTable(kBoss15), kNone}};
const BossSheet kBossSheet21 = {63, {MakeRunTable(kBoss21), kNone}};
const BossSheet kBossSheet22 = {33, {MakeRunTable(kBoss22), kNone}};
const BossSheet kBossSheet2Of22 = {76, {MakeRunTable(kBoss22Sheet2), kNone}};
