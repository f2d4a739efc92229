// The animation designs of the ordinary enemies: one table of chains per kind of monster, shared
// by the enemy types that share an action script. Frames count from the block's first frame and
// cells from the block's origin (its top-left corner in the enemy picture); the picture layouts
// place each design at its block. One row per chain: its cells (left to right from the first
// cell, wrapping at the design's row width back to the block's left edge), display time, draw
// offset and how it ends; the comment names the actions that start it ("stand" is IDLE's chain,
// "weak stand" the one shown instead while poison or sleep runs). Frames no row names are empty.
#include "sprites/enemy_data.h"

namespace {

// Types 0, 42: 18 frames; 64 x 64 cells in rows 256 wide; display time 4; offset (0, -7)
const FrameRun kDesign00[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK
    {.from = 10, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 128, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 1, 31, 54, 64: 23 frames; 64 x 64 cells in rows 256 wide; display time 4; offset (0, -7)
const FrameRun kDesign01[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 14, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .perRow = 256 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 15, .to = 16, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 17, .to = 18, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 256, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 19, .to = 22, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
};

// Types 2, 55: 24 frames; 32 x 32 cells in rows 128 wide; display time 4; offset (0, 0)
const FrameRun kDesign02[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 0, .perRow = 128 / 32, .rowX = 0, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE), SPECIAL
    {.from = 8, .to = 9, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 64, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // ATTACK
    {.from = 10, .to = 11, .place = Place::Grid, .w = 32, .h = 32, .x = 64, .y = 64, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 12, .to = 15, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 96, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
    {.from = 16, .to = 23, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 128, .perRow = 128 / 32, .rowX = 0, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
};

// Types 3, 10, 15, 73: 31 frames; 32 x 32 cells in rows 384 wide; display time 3; offset (0, 0)
const FrameRun kDesign03[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 0, .dur = 3, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 12, .to = 22, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 32, .dur = 3, .offX = 0, .offY = 0, .link = Link::To, .target = 10},   // ATTACK
    {.from = 23, .to = 23, .place = Place::At, .w = 32, .h = 32, .x = 352, .y = 32, .dur = 3, .offX = 0, .offY = 0, .link = Link::Hold},   // not played, reached by no chain: holds
    {.from = 24, .to = 25, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 64, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 26, .to = 29, .place = Place::Grid, .w = 32, .h = 32, .x = 96, .y = 64, .dur = 3, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
    {.from = 30, .to = 30, .place = Place::At, .w = 32, .h = 32, .x = 256, .y = 64, .dur = 3, .offX = 0, .offY = 0, .link = Link::Hold},   // weak stand
};

// Types 4, 26: 15 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign04[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 8, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 10, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 128, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 12, .to = 14, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // SPECIAL
};

// Types 5, 72: 22 frames; 32 x 32 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign05[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE), ATTACK (at 2)
    {.from = 8, .to = 13, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 32, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 14, .to = 15, .place = Place::Grid, .w = 32, .h = 32, .x = 192, .y = 32, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 16, .to = 19, .place = Place::Grid, .w = 32, .h = 32, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // not played
    {.from = 20, .to = 21, .place = Place::Grid, .w = 32, .h = 32, .x = 160, .y = 64, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 6, 24: 22 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign06[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 12, .offX = 0, .offY = -7, .link = Link::Hold},   // weak stand
};

// Types 7, 17, 78: 22 frames; 64 x 32 cells in rows 256 wide; display time 5; offset (0, -8)
const FrameRun kDesign07[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 32, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 7, .place = Place::Grid, .w = 64, .h = 32, .x = 128, .y = 32, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 8, .to = 8, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -24, .link = Link::Hold},   // ATTACK
    {.from = 9, .to = 11, .place = Place::Empty},   // empty, all fields 0
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -24, .link = Link::Hold},   // ATTACK
    {.from = 16, .to = 19, .place = Place::Grid, .w = 64, .h = 32, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // SPECIAL
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 32, .x = 0, .y = 224, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand
};

// Types 8, 33: 16 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, 0)
const FrameRun kDesign08[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 2, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 0, .dur = 5, .ex = {{3, 100}}, .offX = 0, .offY = 0, .link = Link::Loop},   // ATTACK
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = 0, .link = Link::To, .target = 6},   // ATTACK
    {.from = 8, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 10, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 128, .dur = 12, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
};

// Types 9, 19: 14 frames; 64 x 48 cells in rows 256 wide; display time 5; offset (0, -10)
const FrameRun kDesign09[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 0, .dur = 10, .offX = 0, .offY = -10, .link = Link::Loop},   // stand (IDLE)
    {.from = 2, .to = 3, .place = Place::Grid, .w = 64, .h = 48, .x = 128, .y = 0, .dur = 20, .offX = 0, .offY = -10, .link = Link::Loop},   // weak stand
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 48, .dur = 5, .ex = {{7, 99}}, .offX = 0, .offY = -10, .link = Link::Hold},   // ATTACK
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 96, .dur = 5, .ex = {{11, 99}}, .offX = 0, .offY = -10, .link = Link::Hold},   // HIT, DEFEATED
    {.from = 12, .to = 13, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 144, .dur = 6, .offX = 0, .offY = -10, .link = Link::Loop},   // SPECIAL
};

// Types 11, 16: 22 frames; 64 x 64 cells in rows 512 wide; display time 5; offset (0, -8)
const FrameRun kDesign11[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 13, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // ATTACK
    {.from = 14, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 384, .y = 64, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 192, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Hold},   // SPECIAL
};

// Types 12, 51: 19 frames; 64 x 64 cells in rows 256 wide; display time 4; offset (0, -7)
const FrameRun kDesign12[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 3, .to = 3, .offY = -10},   // the stand bobs: y offsets -7, -7, -7, -10, -13, -13, -10, -7
    {.from = 4, .to = 5, .offY = -13},
    {.from = 6, .to = 6, .offY = -10},
    {.from = 8, .to = 10, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK
    {.from = 11, .to = 12, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK, HIT, DEFEATED
    {.from = 13, .to = 14, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 192, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand, ATTACK
    {.from = 15, .to = 18, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
};

// Types 13, 80: 28 frames; 48 x 64 cells in rows 192 wide; display time 5; offset (0, -7)
const FrameRun kDesign13[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 48, .h = 64, .x = 0, .y = 0, .perRow = 192 / 48, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 13, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .perRow = 192 / 96, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 14, .to = 15, .place = Place::Grid, .w = 48, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 16, .to = 17, .place = Place::Grid, .w = 48, .h = 64, .x = 96, .y = 320, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 18, .to = 19, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 20, .to = 27, .place = Place::Grid, .w = 48, .h = 64, .x = 0, .y = 448, .perRow = 192 / 48, .rowX = 0, .dur = 3, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
};

// Types 14, 36: 26 frames; 64 x 48 cells in rows 512 wide; display time 4; offset (0, -4)
const FrameRun kDesign14[] = {
    {.from = 0, .to = 15, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 0, .perRow = 512 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -4, .link = Link::Loop},   // stand (IDLE)
    {.from = 16, .to = 17, .place = Place::Grid, .w = 80, .h = 48, .x = 0, .y = 96, .dur = 5, .offX = 0, .offY = -4, .link = Link::Loop},   // ATTACK
    {.from = 18, .to = 19, .place = Place::Grid, .w = 64, .h = 48, .x = 192, .y = 96, .dur = 5, .offX = 0, .offY = -4, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 20, .to = 20, .place = Place::At, .w = 64, .h = 48, .x = 384, .y = 96, .dur = 5, .offX = 0, .offY = -4, .link = Link::Hold},   // SPECIAL
    {.from = 21, .to = 21, .place = Place::At, .w = 64, .h = 48, .x = 448, .y = 96, .dur = 5, .offX = 0, .offY = -4, .link = Link::Hold},   // SPECIAL
    {.from = 22, .to = 25, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 144, .dur = 8, .offX = 0, .offY = -4, .link = Link::Loop},   // weak stand
};

// Types 18, 44, 65: 16 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, 8)
const FrameRun kDesign18[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = 8, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 8, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = 8, .link = Link::Hold},   // ATTACK
    {.from = 9, .to = 10, .place = Place::Grid, .w = 64, .h = 64, .x = 64, .y = 128, .dur = 5, .offX = 0, .offY = 8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 11, .to = 11, .place = Place::At, .w = 64, .h = 64, .x = 192, .y = 128, .dur = 5, .offX = 0, .offY = 8, .link = Link::Hold},   // weak stand
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = 8, .link = Link::Loop},   // SPECIAL
};

// Types 20, 59: 19 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, 0)
const FrameRun kDesign20[] = {
    {.from = 0, .to = 0, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // stand (IDLE), ATTACK, SPECIAL
    {.from = 1, .to = 2, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 3, .to = 8, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // ATTACK
    {.from = 9, .to = 10, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 128, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
    {.from = 11, .to = 18, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
};

// Types 21, 43: 22 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign21[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 8, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 10, .to = 13, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK, SPECIAL
    {.from = 14, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 18, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 22, 79: 16 frames; 96 x 32 cells in rows 384 wide; display time 5; offset (-16, -3)
const FrameRun kDesign22[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 96, .h = 32, .x = 0, .y = 0, .dur = 5, .offX = -16, .offY = -3, .link = Link::Loop},   // stand (IDLE)
    {.from = 4, .to = 7, .place = Place::Grid, .w = 96, .h = 32, .x = 0, .y = 32, .dur = 5, .offX = -16, .offY = -3, .link = Link::Loop},   // ATTACK
    {.from = 8, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = -16, .offY = -19, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 10, .to = 11, .place = Place::Grid, .w = 64, .h = 32, .x = 192, .y = 64, .dur = 15, .offX = -16, .offY = -3, .link = Link::Loop},   // weak stand
    {.from = 12, .to = 15, .place = Place::Grid, .w = 96, .h = 32, .x = 0, .y = 128, .dur = 5, .offX = -16, .offY = -3, .link = Link::Loop},   // SPECIAL
};

// Types 23, 61: 34 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign23[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 24, .to = 25, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 26, .to = 28, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 384, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // SPECIAL
    {.from = 29, .to = 31, .place = Place::Grid, .w = 64, .h = 64, .x = 64, .y = 448, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // SPECIAL
    {.from = 32, .to = 33, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 512, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 25, 50, 74: 32 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -4)
const FrameRun kDesign25[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -4, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 64, .dur = 5, .offX = 0, .offY = -4, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 8, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -4, .link = Link::To, .target = 14},   // ATTACK
    {.from = 20, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -4, .link = Link::Loop},   // weak stand
    {.from = 24, .to = 31, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 384, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -4, .link = Link::To, .target = 28},   // SPECIAL (at 28)
};

// Types 27, 68: 28 frames; 48 x 48 cells in rows 192 wide; display time 5; offset (0, 0)
const FrameRun kDesign27[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 4, .to = 6, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 48, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // ATTACK
    {.from = 7, .to = 17, .place = Place::Grid, .w = 48, .h = 48, .x = 144, .y = 48, .perRow = 192 / 48, .rowX = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::EachTo, .target = 6},   // not played
    {.from = 18, .to = 19, .place = Place::Grid, .w = 48, .h = 48, .x = 96, .y = 192, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},   // ATTACK
    {.from = 20, .to = 21, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 240, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 22, .to = 23, .place = Place::Grid, .w = 48, .h = 48, .x = 96, .y = 240, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
    {.from = 24, .to = 27, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 288, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
};

// Types 28, 75, 82: 36 frames; 64 x 64 cells in rows 384 wide; display time 5; offset (0, -10)
const FrameRun kDesign28[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -10, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 384 / 64, .rowX = 0, .dur = 5, .ex = {{15, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},   // ATTACK
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 128, .dur = 5, .offX = 0, .offY = -10, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .ex = {{23, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},   // SPECIAL
    {.from = 24, .to = 29, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .ex = {{29, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},   // SPECIAL
    {.from = 30, .to = 35, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -10, .link = Link::Loop},   // weak stand
};

// Types 29, 53: 14 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign29[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 2, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 0, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK
    {.from = 8, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 10, .to = 13, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
};

// Types 30: 33 frames; 96 x 96 cells in rows 960 wide; display time 5; offset (0, -7)
const FrameRun kDesign30[] = {
    {.from = 0, .to = 9, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 10, .to = 24, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 96, .perRow = 8, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 23},   // ATTACK
    {.from = 24, .to = 24, .place = Place::At, .w = 96, .h = 96, .x = 672, .y = 192},   // one cell further right than the row gives
    {.from = 25, .to = 26, .place = Place::Grid, .w = 96, .h = 96, .x = 0, .y = 288, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 27, .to = 30, .place = Place::Grid, .w = 96, .h = 96, .x = 288, .y = 288, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 31, .to = 32, .place = Place::Grid, .w = 96, .h = 96, .x = 768, .y = 288, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 32, 45: 24 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign32[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 4, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 4, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 256, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // SPECIAL
    {.from = 22, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // SPECIAL
};

// Types 34: 26 frames; 64 x 64 cells in rows 512 wide; display time 5; offset (0, -7)
const FrameRun kDesign34[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 4, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 64, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 16, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 20},   // ATTACK, SPECIAL
    {.from = 24, .to = 25, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
};

// Types 35, 66: 34 frames; 48 x 48 cells in rows 240 wide; display time 5; offset (0, 0)
const FrameRun kDesign35[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 0, .perRow = 240 / 48, .rowX = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 12, .to = 13, .place = Place::Grid, .w = 48, .h = 48, .x = 144, .y = 96, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 14, .to = 17, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 144, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // ATTACK
    {.from = 18, .to = 21, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
    {.from = 22, .to = 33, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 240, .perRow = 240 / 48, .rowX = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
};

// Types 37, 69: 27 frames; 64 x 64 cells in rows 512 wide; display time 4; offset (0, 0)
const FrameRun kDesign37[] = {
    {.from = 0, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 512 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 16, .to = 16, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 4, .offX = 0, .offY = 0, .link = Link::Hold},   // ATTACK
    {.from = 17, .to = 18, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 128, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 19, .to = 20, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 128, .dur = 10, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
    {.from = 21, .to = 24, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 4, .offX = 0, .offY = 0, .link = Link::Hold},   // SPECIAL (at 24 too)
    {.from = 25, .to = 26, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 192, .dur = 4, .offX = 0, .offY = 0, .link = Link::Loop},   // not played
};

// Types 38, 46: 38 frames; 64 x 48 cells in rows 256 wide; display time 5; offset (0, -8)
const FrameRun kDesign38[] = {
    {.from = 0, .to = 23, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 24, .to = 27, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 288, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // ATTACK
    {.from = 28, .to = 29, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 336, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 30, .to = 33, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand
    {.from = 34, .to = 35, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 432, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // SPECIAL
    {.from = 36, .to = 37, .place = Place::Grid, .w = 64, .h = 48, .x = 128, .y = 432, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // SPECIAL
};

// Types 39, 49: 20 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -7)
const FrameRun kDesign39[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 2, .to = 3, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 4, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK, SPECIAL
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 16, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 40: 20 frames; 64 x 48 cells in rows 256 wide; display time 5; offset (0, -8)
const FrameRun kDesign40[] = {
    {.from = 0, .to = 1, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 0, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 2, .to = 3, .place = Place::Grid, .w = 64, .h = 48, .x = 128, .y = 0, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand
    {.from = 4, .to = 8, .place = Place::Grid, .w = 80, .h = 48, .x = 0, .y = 48, .perRow = 256 / 80, .rowX = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Hold},   // ATTACK
    {.from = 9, .to = 10, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 144, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 11, .to = 12, .place = Place::Grid, .w = 64, .h = 48, .x = 128, .y = 144, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // SPECIAL
    {.from = 13, .to = 15, .place = Place::Grid, .w = 64, .h = 48, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -8, .link = Link::Next},   // SPECIAL: the enemy sinks ...
    {.from = 16, .to = 16, .place = Place::Empty, .link = Link::Hold},   // ... and stays out of sight on an empty frame until the action moves it on
    {.from = 17, .to = 19, .dur = 5, .offX = 0, .offY = -8, .link = Link::To, .target = 11},   // not played: the sinking cells backwards, into 11
    {.from = 17, .to = 17, .place = Place::At, .w = 64, .h = 48, .x = 128, .y = 192},
    {.from = 18, .to = 18, .place = Place::At, .w = 64, .h = 48, .x = 64, .y = 192},
    {.from = 19, .to = 19, .place = Place::At, .w = 64, .h = 48, .x = 0, .y = 192},
};

// Types 41, 76: 40 frames; 64 x 64 cells in rows 448 wide; display time 5; offset (0, -7)
const FrameRun kDesign41[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 6, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 12, .to = 17, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .perRow = 448 / 96, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK, SPECIAL
    {.from = 18, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 192, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 320, .y = 192, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 22, .to = 27, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL_2
    {.from = 28, .to = 39, .place = Place::Grid, .w = 64, .h = 80, .x = 0, .y = 320, .perRow = 6, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
};

// Types 47: 28 frames; 80 x 64 cells in rows 480 wide; display time 5; offset (0, -2)
const FrameRun kDesign47[] = {
    {.from = 0, .to = 9, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 0, .perRow = 480 / 80, .rowX = 0, .dur = 5, .offX = 0, .offY = -2, .link = Link::Loop},   // stand (IDLE)
    {.from = 10, .to = 11, .place = Place::Grid, .w = 80, .h = 64, .x = 320, .y = 64, .dur = 12, .offX = 0, .offY = -2, .link = Link::Loop},   // weak stand
    {.from = 12, .to = 15, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -2, .link = Link::Hold},   // ATTACK
    {.from = 16, .to = 17, .place = Place::Grid, .w = 80, .h = 64, .x = 320, .y = 128, .dur = 5, .offX = 0, .offY = -2, .link = Link::Loop},   // ATTACK
    {.from = 18, .to = 19, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -2, .link = Link::Hold},   // HIT, DEFEATED (at 19)
    {.from = 20, .to = 27, .place = Place::Grid, .w = 80, .h = 64, .x = 240, .y = 192, .perRow = 480 / 80, .rowX = 0, .dur = 5, .offX = 0, .offY = -2, .link = Link::Loop},   // SPECIAL
};

// Types 48, 63: 18 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (0, -8)
const FrameRun kDesign48[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 64, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // ATTACK
    {.from = 12, .to = 13, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 14, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // SPECIAL
};

// Types 52, 62: 26 frames; 64 x 64 cells in rows 512 wide; display time 5; offset (0, -8)
const FrameRun kDesign52[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 384, .y = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 8, .to = 13, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // ATTACK
    {.from = 14, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // SPECIAL
    {.from = 20, .to = 25, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand, on the cells of SPECIAL
};

// Types 56, 81: 30 frames; 64 x 64 cells in rows 256 wide; display time 5; offset (-4, 0)
const FrameRun kDesign56[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = -4, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 64, .dur = 5, .offX = -4, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 8, .to = 13, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = -4, .offY = 0, .link = Link::Loop},   // ATTACK
    {.from = 14, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 192, .dur = 5, .offX = -4, .offY = 0, .link = Link::Loop},   // end of the chain 22..25
    {.from = 16, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 256, .perRow = 256 / 64, .rowX = 0, .dur = 5, .offX = -4, .offY = 0, .link = Link::Loop},   // weak stand
    {.from = 22, .to = 25, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 384, .dur = 5, .offX = -4, .offY = 0, .link = Link::To, .target = 14},   // SPECIAL
    {.from = 26, .to = 29, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 448, .dur = 5, .offX = -4, .offY = 0, .link = Link::Hold},   // SPECIAL
};

// Types 57: 24 frames; 64 x 64 cells in rows 384 wide; display time 5; offset (0, -7)
const FrameRun kDesign57[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 384 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::To, .target = 0},   // ATTACK
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 22, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 192, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 58, 83: 18 frames; 80 x 64 cells in rows 480 wide; display time 5; offset (0, -8)
const FrameRun kDesign58[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // stand (IDLE)
    {.from = 6, .to = 7, .place = Place::Grid, .w = 80, .h = 64, .x = 0, .y = 64, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 8, .to = 9, .place = Place::Grid, .w = 80, .h = 64, .x = 240, .y = 64, .dur = 12, .offX = 0, .offY = -8, .link = Link::Loop},   // weak stand
    {.from = 10, .to = 13, .place = Place::Grid, .w = 96, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -8, .link = Link::Loop},   // ATTACK
    {.from = 14, .to = 17, .place = Place::Grid, .w = 80, .h = 96, .x = 0, .y = 192, .dur = 5, .offX = 0, .offY = -24, .link = Link::Loop},   // SPECIAL
};

// Types 60: 16 frames; 80 x 80 cells in rows 320 wide; display time 5; offset (0, 0)
const FrameRun kDesign60[] = {
    {.from = 0, .to = 3, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 0, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // stand (IDLE)
    {.from = 4, .to = 5, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 80, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // SPECIAL
    {.from = 6, .to = 7, .place = Place::Grid, .w = 80, .h = 80, .x = 160, .y = 80, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 8, .to = 11, .place = Place::Grid, .w = 80, .h = 80, .x = 0, .y = 160, .dur = 5, .offX = 0, .offY = 0, .link = Link::Loop},   // weak stand
    {.from = 12, .to = 15, .place = Place::Grid, .w = 80, .h = 96, .x = 0, .y = 240, .dur = 5, .offX = 0, .offY = 16, .link = Link::Loop},   // ATTACK
};

// Types 67: 28 frames; 128 x 80 cells in rows 768 wide; display time 5; offset (-16, -24)
const FrameRun kDesign67[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 128, .h = 80, .x = 0, .y = 0, .perRow = 768 / 128, .rowX = 0, .dur = 5, .offX = -16, .offY = -24, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 9, .place = Place::Grid, .w = 128, .h = 80, .x = 256, .y = 80, .dur = 5, .offX = -16, .offY = -24, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 10, .to = 11, .place = Place::Grid, .w = 128, .h = 80, .x = 512, .y = 80, .dur = 12, .offX = -16, .offY = -24, .link = Link::Loop},   // weak stand
    {.from = 12, .to = 17, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 160, .dur = 5, .offX = 32, .offY = -48, .link = Link::Hold},   // ATTACK
    {.from = 18, .to = 21, .place = Place::Grid, .w = 128, .h = 80, .x = 0, .y = 288, .dur = 5, .offX = -16, .offY = -24, .link = Link::Loop},   // SPECIAL
    {.from = 22, .to = 27, .place = Place::Grid, .w = 128, .h = 128, .x = 0, .y = 368, .dur = 5, .offX = 32, .offY = -48, .link = Link::Hold},   // SPECIAL
};

// Types 70: 33 frames; 64 x 64 cells in rows 512 wide; display time 4; offset (0, -7)
const FrameRun kDesign70[] = {
    {.from = 0, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 512 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 12, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 256, .y = 64, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // ATTACK, SPECIAL
    {.from = 16, .to = 17, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 20, .place = Place::Grid, .w = 96, .h = 64, .x = 192, .y = 128, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 21, .to = 32, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .perRow = 512 / 64, .rowX = 0, .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
};

// Types 71: 52 frames; 64 x 64 cells in rows 384 wide; display time 5; offset (0, -7)
const FrameRun kDesign71[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 4, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 11, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 128, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // ATTACK
    {.from = 12, .to = 19, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 192, .perRow = 4, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // HIT, DEFEATED
    {.from = 20, .to = 21, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 320, .dur = 5, .offX = 0, .offY = -7, .link = Link::Loop},   // SPECIAL
    {.from = 22, .to = 23, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 320, .dur = 12, .offX = 0, .offY = -7, .link = Link::Loop},   // weak stand
    {.from = 24, .to = 35, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 384, .perRow = 384 / 64, .rowX = 0, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // not played
    {.from = 36, .to = 51, .dur = 5, .offX = 0, .offY = -7, .link = Link::Hold},   // not played: two cells in turn, then a row
    {.from = 36, .to = 44, .step = 2, .place = Place::At, .w = 64, .h = 64, .x = 0, .y = 512},
    {.from = 37, .to = 45, .step = 2, .place = Place::At, .w = 64, .h = 64, .x = 64, .y = 512},
    {.from = 46, .to = 51, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 576},
};

// Types 77: 24 frames; 128 x 96 cells in rows 512 wide; display time 5; offset (0, 20)
const FrameRun kDesign77[] = {
    {.from = 0, .to = 7, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 0, .perRow = 512 / 128, .rowX = 0, .dur = 5, .offX = 0, .offY = 20, .link = Link::Loop},   // stand (IDLE)
    {.from = 8, .to = 15, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 192, .perRow = 512 / 128, .rowX = 0, .dur = 5, .offX = 0, .offY = 20, .link = Link::To, .target = 0},   // ATTACK
    {.from = 16, .to = 17, .place = Place::Grid, .w = 128, .h = 96, .x = 0, .y = 384, .dur = 5, .offX = 0, .offY = 20, .link = Link::Loop},   // HIT, DEFEATED
    {.from = 18, .to = 19, .place = Place::Grid, .w = 128, .h = 96, .x = 256, .y = 384, .dur = 12, .offX = 0, .offY = 20, .link = Link::Loop},   // weak stand
    {.from = 20, .to = 20, .place = Place::At, .w = 128, .h = 96, .x = 0, .y = 480, .dur = 5, .offX = 0, .offY = 20, .link = Link::Hold},   // SPECIAL
    {.from = 21, .to = 23, .place = Place::Grid, .w = 128, .h = 96, .x = 128, .y = 480, .dur = 5, .offX = 0, .offY = 20, .link = Link::Hold},   // SPECIAL
};

}  // namespace

const EnemyDesign kEnemyDesignTable[kEnemyDesigns] = {
    {{0, 42, -1, -1}, 18, MakeRunTable(kDesign00)},
    {{1, 31, 54, 64}, 23, MakeRunTable(kDesign01)},
    {{2, 55, -1, -1}, 24, MakeRunTable(kDesign02)},
    {{3, 10, 15, 73}, 31, MakeRunTable(kDesign03)},
    {{4, 26, -1, -1}, 15, MakeRunTable(kDesign04)},
    {{5, 72, -1, -1}, 22, MakeRunTable(kDesign05)},
    {{6, 24, -1, -1}, 22, MakeRunTable(kDesign06)},
    {{7, 17, 78, -1}, 22, MakeRunTable(kDesign07)},
    {{8, 33, -1, -1}, 16, MakeRunTable(kDesign08)},
    {{9, 19, -1, -1}, 14, MakeRunTable(kDesign09)},
    {{11, 16, -1, -1}, 22, MakeRunTable(kDesign11)},
    {{12, 51, -1, -1}, 19, MakeRunTable(kDesign12)},
    {{13, 80, -1, -1}, 28, MakeRunTable(kDesign13)},
    {{14, 36, -1, -1}, 26, MakeRunTable(kDesign14)},
    {{18, 44, 65, -1}, 16, MakeRunTable(kDesign18)},
    {{20, 59, -1, -1}, 19, MakeRunTable(kDesign20)},
    {{21, 43, -1, -1}, 22, MakeRunTable(kDesign21)},
    {{22, 79, -1, -1}, 16, MakeRunTable(kDesign22)},
    {{23, 61, -1, -1}, 34, MakeRunTable(kDesign23)},
    {{25, 50, 74, -1}, 32, MakeRunTable(kDesign25)},
    {{27, 68, -1, -1}, 28, MakeRunTable(kDesign27)},
    {{28, 75, 82, -1}, 36, MakeRunTable(kDesign28)},
    {{29, 53, -1, -1}, 14, MakeRunTable(kDesign29)},
    {{30, -1, -1, -1}, 33, MakeRunTable(kDesign30)},
    {{32, 45, -1, -1}, 24, MakeRunTable(kDesign32)},
    {{34, -1, -1, -1}, 26, MakeRunTable(kDesign34)},
    {{35, 66, -1, -1}, 34, MakeRunTable(kDesign35)},
    {{37, 69, -1, -1}, 27, MakeRunTable(kDesign37)},
    {{38, 46, -1, -1}, 38, MakeRunTable(kDesign38)},
    {{39, 49, -1, -1}, 20, MakeRunTable(kDesign39)},
    {{40, -1, -1, -1}, 20, MakeRunTable(kDesign40)},
    {{41, 76, -1, -1}, 40, MakeRunTable(kDesign41)},
    {{47, -1, -1, -1}, 28, MakeRunTable(kDesign47)},
    {{48, 63, -1, -1}, 18, MakeRunTable(kDesign48)},
    {{52, 62, -1, -1}, 26, MakeRunTable(kDesign52)},
    {{56, 81, -1, -1}, 30, MakeRunTable(kDesign56)},
    {{57, -1, -1, -1}, 24, MakeRunTable(kDesign57)},
    {{58, 83, -1, -1}, 18, MakeRunTable(kDesign58)},
    {{60, -1, -1, -1}, 16, MakeRunTable(kDesign60)},
    {{67, -1, -1, -1}, 28, MakeRunTable(kDesign67)},
    {{70, -1, -1, -1}, 33, MakeRunTable(kDesign70)},
    {{71, -1, -1, -1}, 52, MakeRunTable(kDesign71)},
    {{77, -1, -1, -1}, 24, MakeRunTable(kDesign77)},
};
