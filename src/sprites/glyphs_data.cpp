// Frame tables of the glyph and window-piece pictures. None of them animates.
#include "sprites/layout_data.h"

namespace {

// Number picture, frames 0..530: rows of equal cells; the frames between the rows are empty.
const FrameRun kNumber[] = {
    {.from = 0, .to = 24, .place = Place::Grid, .w = 20, .h = 20, .x = 0, .y = 0},
    {.from = 25, .to = 29, .place = Place::Empty},
    {.from = 30, .to = 42, .place = Place::Grid, .w = 16, .h = 16, .x = 0, .y = 96},
    {.from = 43, .to = 49, .place = Place::Empty},
    {.from = 50, .to = 62, .place = Place::Grid, .w = 16, .h = 16, .x = 256, .y = 96},
    {.from = 63, .to = 99, .place = Place::Empty},
    {.from = 100, .to = 124, .place = Place::Grid, .w = 20, .h = 20, .x = 0, .y = 20},
    {.from = 125, .to = 199, .place = Place::Empty},
    {.from = 200, .to = 224, .place = Place::Grid, .w = 20, .h = 20, .x = 0, .y = 40},
    {.from = 225, .to = 299, .place = Place::Empty},
    {.from = 300, .to = 324, .place = Place::Grid, .w = 20, .h = 20, .x = 0, .y = 60},
    {.from = 325, .to = 399, .place = Place::Empty},
    {.from = 400, .to = 461, .place = Place::Grid, .w = 10, .h = 12, .x = 0, .y = 80},
    {.from = 462, .to = 499, .place = Place::Empty},
    {.from = 500, .to = 530, .place = Place::Grid, .w = 16, .h = 16, .x = 0, .y = 64},
};

// Window picture, frames 0..263. Style s (0..7) lives in the 32 x 32 cell at
// (32 * (s mod 4), 32 * (s div 4)); its eight pieces are frames 10s .. 10s + 7, one row per piece
// here, running over the styles. Then the style fills, the plain fill and 64 colour cells.
const FrameRun kWindow[] = {
    {.from = 0, .to = 70, .step = 10, .place = Place::Grid, .w = 16, .h = 16, .x = 0, .y = 0, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 1, .to = 71, .step = 10, .place = Place::Grid, .w = 16, .h = 16, .x = 16, .y = 0, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 2, .to = 72, .step = 10, .place = Place::Grid, .w = 16, .h = 16, .x = 0, .y = 16, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 3, .to = 73, .step = 10, .place = Place::Grid, .w = 16, .h = 16, .x = 16, .y = 16, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 4, .to = 74, .step = 10, .place = Place::Grid, .w = 16, .h = 4, .x = 0, .y = 14, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 5, .to = 75, .step = 10, .place = Place::Grid, .w = 16, .h = 4, .x = 16, .y = 14, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 6, .to = 76, .step = 10, .place = Place::Grid, .w = 4, .h = 16, .x = 14, .y = 0, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 7, .to = 77, .step = 10, .place = Place::Grid, .w = 4, .h = 16, .x = 14, .y = 16, .perRow = 4, .pitchX = 32, .pitchY = 32},
    {.from = 100, .to = 107, .place = Place::Grid, .w = 16, .h = 192, .x = 0, .y = 64},
    {.from = 108, .to = 108, .place = Place::At, .w = 1, .h = 1, .x = 64, .y = 28},
    {.from = 200, .to = 263, .place = Place::Grid, .w = 1, .h = 1, .x = 112, .y = 32, .perRow = 8},
};

// Window2 picture, frames 0..43. Style s (0..3) lives in the 32 x 32 cell at (32s, 0); pieces
// with 10-pixel corners, one row per piece running over the styles.
const FrameRun kWindow2[] = {
    {.from = 0, .to = 30, .step = 10, .place = Place::Grid, .w = 10, .h = 10, .x = 0, .y = 0, .pitchX = 32},
    {.from = 1, .to = 31, .step = 10, .place = Place::Grid, .w = 10, .h = 10, .x = 22, .y = 0, .pitchX = 32},
    {.from = 2, .to = 32, .step = 10, .place = Place::Grid, .w = 10, .h = 10, .x = 0, .y = 22, .pitchX = 32},
    {.from = 3, .to = 33, .step = 10, .place = Place::Grid, .w = 10, .h = 10, .x = 22, .y = 22, .pitchX = 32},
    {.from = 4, .to = 34, .step = 10, .place = Place::Grid, .w = 10, .h = 4, .x = 0, .y = 14, .pitchX = 32},
    {.from = 5, .to = 35, .step = 10, .place = Place::Grid, .w = 10, .h = 4, .x = 22, .y = 14, .pitchX = 32},
    {.from = 6, .to = 36, .step = 10, .place = Place::Grid, .w = 4, .h = 10, .x = 14, .y = 0, .pitchX = 32},
    {.from = 7, .to = 37, .step = 10, .place = Place::Grid, .w = 4, .h = 10, .x = 14, .y = 22, .pitchX = 32},
};

}  // namespace

const FrameRunTable kNumberRuns = MakeRunTable(kNumber);
const FrameRunTable kWindowRuns = MakeRunTable(kWindow);
const FrameRunTable kWindow2Runs = MakeRunTable(kWindow2);
