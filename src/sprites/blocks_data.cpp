// Frame tables of the dungeon pictures: the block sheet (tiles and special pieces), the upper
// layer and the block icons.
#include "sprites/layout_data.h"

namespace {

// Block sheet, frames 0..533: 200 tiles of 48 x 48, ten to a row; 200..511 empty; special pieces
// from 512 on, one by one.
const FrameRun kBlock[] = {
    {.from = 0, .to = 199, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 0, .perRow = 10},
    {.from = 200, .to = 511, .place = Place::Empty},
    {.from = 512, .to = 512, .place = Place::At, .w = 16, .h = 48, .x = 0, .y = 960, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 513, .to = 513, .place = Place::At, .w = 16, .h = 48, .x = 16, .y = 960, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 514, .to = 514, .place = Place::At, .w = 16, .h = 16, .x = 0, .y = 1008, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 515, .to = 515, .place = Place::At, .w = 16, .h = 16, .x = 16, .y = 1008, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 516, .to = 516, .place = Place::At, .w = 16, .h = 16, .x = 32, .y = 960, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 517, .to = 517, .place = Place::At, .w = 16, .h = 16, .x = 48, .y = 960, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 518, .to = 518, .place = Place::At, .w = 16, .h = 16, .x = 32, .y = 976, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 519, .to = 519, .place = Place::At, .w = 16, .h = 16, .x = 48, .y = 976, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 520, .to = 520, .place = Place::At, .w = 16, .h = 16, .x = 96, .y = 960, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 521, .to = 521, .place = Place::At, .w = 16, .h = 16, .x = 144, .y = 960, .dur = 5, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 522, .to = 522, .place = Place::At, .w = 16, .h = 24, .x = 304, .y = 960, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 523, .to = 523, .place = Place::At, .w = 16, .h = 24, .x = 320, .y = 960, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 524, .to = 524, .place = Place::At, .w = 16, .h = 40, .x = 304, .y = 984, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 525, .to = 525, .place = Place::At, .w = 16, .h = 40, .x = 320, .y = 984, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 526, .to = 529, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::Each},
    {.from = 530, .to = 530, .place = Place::At, .w = 48, .h = 48, .x = 384, .y = 976, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 531, .to = 531, .place = Place::At, .w = 48, .h = 48, .x = 432, .y = 976, .dur = 0, .offX = 0, .offY = 0, .link = Link::Hold},
    {.from = 532, .to = 533, .place = Place::Empty, .dur = 0, .offX = 0, .offY = 0, .link = Link::Each},
};

// Upper layer, frames 0..15: 48 x 48 cells, four to a row; each frame holds.
const FrameRun kBlockUp[] = {
    {.from = 0, .to = 15, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 0, .perRow = 4, .offX = 0, .offY = 0, .link = Link::Each},
    {.from = 0, .to = 7, .dur = 5},
    {.from = 8, .to = 15, .dur = 0},
};

// Block icons, frames 0..179: a 10 x 10 grid of 48 x 48 cells, then 170..179, the upper 40 pixels
// of the cells of 70..79. Every frame with a rectangle shows 5 frames.
const FrameRun kBlockIcon[] = {
    {.from = 0, .to = 99, .place = Place::Grid, .w = 48, .h = 48, .x = 0, .y = 0, .perRow = 10, .dur = 5, .offX = 0, .offY = 0},
    {.from = 100, .to = 169, .place = Place::Empty},
    {.from = 170, .to = 179, .place = Place::Grid, .w = 48, .h = 40, .x = 0, .y = 336, .dur = 5, .offX = 0, .offY = 0},
    {.from = 0, .to = 24, .link = Link::Next},
    {.from = 27, .to = 34, .link = Link::Next},
    {.from = 37, .to = 44, .link = Link::Next},
    {.from = 47, .to = 54, .link = Link::Next},
    {.from = 57, .to = 64, .link = Link::Next},
    {.from = 66, .to = 99, .link = Link::Next},
    {.from = 25, .to = 25, .link = Link::To, .target = 20},
    {.from = 26, .to = 26, .link = Link::Hold},
    {.from = 35, .to = 35, .link = Link::To, .target = 30},
    {.from = 36, .to = 36, .link = Link::Hold},
    {.from = 45, .to = 45, .link = Link::To, .target = 40},
    {.from = 46, .to = 46, .link = Link::Hold},
    {.from = 55, .to = 55, .link = Link::To, .target = 50},
    {.from = 56, .to = 56, .link = Link::Hold},
    {.from = 65, .to = 65, .link = Link::To, .target = 60},
    {.from = 170, .to = 179, .link = Link::Each},
};

}  // namespace

// The block sheet table, staged by the block sheet's layout. With ten 48-pixel tiles to a row,
// tiles 0..199 fill 20 rows down to y = 960, which is where the special pieces 512..521 begin;
// those pieces show 5 frames each and hold, and 522..525, 530 and 531 have a duration of 0. Empty
// frames 526..529 and 532..533 only carry a link, each to itself.
const FrameRunTable kBlockRuns = MakeRunTable(kBlock);
// The upper-layer table. Its first row places all sixteen cells; the next two rows give durations
// only: frames 0..7 show 5 frames, frames 8..15 have 0.
const FrameRunTable kBlockUpRuns = MakeRunTable(kBlockUp);
// The block-icon table, staged through slot 22. Its chains make loops of six: frames 0..24 step
// forward, and 25 jumps back to 20, so frame 0 plays through 19 and then cycles 20..25 for good.
// Likewise 27..34 lead into 30..35, 37..44 into 40..45, 47..54 into 50..55 and 57..64 into 60..65.
// Frames 26, 36, 46 and 56 hold where they are. The cropped frames 170..179 link each to itself.
const FrameRunTable kBlockIconRuns = MakeRunTable(kBlockIcon);
