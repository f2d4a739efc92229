// Checks shared by the tests of the text sheets and the interface pictures: each case runs one
// layout on a test picture and checks its frame count, cuts, bounds, overlaps and that nothing
// animates.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/frame_checks.h"

struct PictureCase {
    const char* name;
    void (*layout)();
    int id;              // image id (or slot) whose frames the layout fills
    int last;            // last frame index passed to the cut
    int cuts;            // frames with a rectangle
    int pictureW;        // the picture's size: stated for the jpg pictures; the tga pictures have
    int pictureH;        // no stated size and are held to the largest picture, 1024 x 1024
    std::vector<int> outside = {};                  // frames the data puts outside that size
    std::vector<std::pair<int, int>> overlaps = {}; // pairs that share pixels, as the data says
};

// Runs each case's layout and checks it (gtest failures name the case), and compares the dumps
// of all their frames with the family's golden file.
void CheckPictureFamily(const std::vector<PictureCase>& cases, const std::string& golden);

// The frame records of an image id's slot after a layout ran.
const FrameRecord* RecordsOf(int id);

// Frame `frame` of image `id` has `rect` after `layout` ran.
struct SpotCase {
    void (*layout)();
    int id;
    int frame;
    FrameRect rect;
};
void CheckSpots(const std::vector<SpotCase>& cases);

// After a layout of the slot's own picture, `layout` leaves the slot without frames: no cuts
// and no rectangle among frames 0..511.
void CheckDefinesNoFrame(int slot, void (*before)(), void (*layout)());
