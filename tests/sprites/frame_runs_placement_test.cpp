// Placed tables: one table of relative frames and cells staged at a base frame and a cell origin.
#include <gtest/gtest.h>

#include <memory>

#include "sprites/frame_runs.h"

namespace {

// One staging slot read back as eight plain ints, so that a whole frame can be compared with a
// single == and written out by the printer below when a check fails.
struct Staged {
    int x, y, w, h, dur, offX, offY, next;
    bool operator==(const Staged&) const = default;
};

// Lets gtest print a mismatched Staged as its rectangle, duration, offset and next frame rather
// than as raw bytes.
std::ostream& operator<<(std::ostream& os, const Staged& s)
{
    return os << "(" << s.x << "," << s.y << " " << s.w << "x" << s.h << " dur " << s.dur
              << " off " << s.offX << "," << s.offY << " next " << s.next << ")";
}

// Copies frame i out of the staging arrays, converting the rectangle's four values to int so that
// they compare exactly against whole-pixel expectations.
Staged At(const FrameStaging& s, int i)
{
    return {static_cast<int>(s.x[i]), static_cast<int>(s.y[i]), static_cast<int>(s.w[i]),
            static_cast<int>(s.h[i]), s.duration[i], s.offsetX[i], s.offsetY[i], s.next[i]};
}

// Every kind of placement and link, relative to frame 0 and cell (0, 0).
const FrameRun kRelative[] = {
    {.from = 0, .to = 5, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 4, .rowX = 0,
     .dur = 4, .offX = 0, .offY = -7, .link = Link::Loop},
    {.from = 6, .to = 9, .place = Place::Grid, .w = 64, .h = 64, .x = 128, .y = 128, .perRow = 4, .rowX = 0,
     .dur = 5, .ex = {{9, 10}}, .offX = -4, .offY = 0, .link = Link::To, .target = 7},
    {.from = 10, .to = 10, .place = Place::At, .w = 32, .h = 32, .x = 224, .y = 0, .dur = 3,
     .link = Link::Hold},
    {.from = 11, .to = 12, .place = Place::Column, .w = 32, .h = 16, .x = 256, .y = 0, .dur = 3,
     .link = Link::EachTo, .target = 10},
    {.from = 13, .to = 13, .place = Place::Empty, .link = Link::Hold},
};

// Expands the same relative table twice: once at frame 0 and cell (0, 0), and once placed at base
// 60 with origin (512, 96).
TEST(FrameRunPlacementTest, APlacedTableIsTheSameTableMovedByItsBaseAndOrigin)
{
    auto plain = std::make_unique<FrameStaging>();
    auto placed = std::make_unique<FrameStaging>();
    ClearFrameStaging(*plain, 13);
    ASSERT_EQ(ExpandFrameRuns(*plain, 13, MakeRunTable(kRelative)), 0);
    // The last frame is 80, so all 14 placed frames (60..73) fit and nothing is left out.
    ClearFrameStaging(*placed, 80);
    ASSERT_EQ(ExpandFrameRuns(*placed, 80, PlaceRunTable(MakeRunTable(kRelative), 60, 512, 96)), 0);

    // Only a frame with a width is moved by the origin, so empty cells stay at (0, 0). Only a next
    // of 0 or more is moved by the base; -1 stays -1.
    for (int k = 0; k <= 13; ++k) {
        Staged want = At(*plain, k);
        if (want.w > 0) {
            want.x += 512;
            want.y += 96;
        }
        if (want.next >= 0) want.next += 60;
        EXPECT_EQ(At(*placed, 60 + k), want) << "frame " << k;
    }
    for (int f = 0; f < 60; ++f) EXPECT_EQ(At(*placed, f), (Staged{})) << "frame " << f;
    for (int f = 74; f <= 80; ++f) EXPECT_EQ(At(*placed, f), (Staged{})) << "frame " << f;

    // A few values in full: the second row's first cell keeps its column of the block's rows.
    EXPECT_EQ(At(*placed, 64), (Staged{512, 160, 64, 64, 4, 0, -7, -1}));
    // Relative frame 5 is column 1 of the grid's second row, at (64, 64) before placing. As the
    // last frame of a looping run, it goes back to frame 0, which is placed as 60.
    EXPECT_EQ(At(*placed, 65), (Staged{576, 160, 64, 64, 4, 0, -7, 60}));
    // Relative frame 6 starts at x = 128, which is column 2 of rows that begin at x = 0. Placed,
    // it sits at (128 + 512, 128 + 96).
    EXPECT_EQ(At(*placed, 66), (Staged{640, 224, 64, 64, 5, -4, 0, -1}));
    // Relative frame 8 wraps after column 3 to the row start x = 0 and one row down, at y = 192.
    EXPECT_EQ(At(*placed, 68), (Staged{512, 288, 64, 64, 5, -4, 0, -1}));
    // Relative frame 9 takes its duration of 10 from the exception. It is the run's last frame and
    // links to target 7, which is placed as 67.
    EXPECT_EQ(At(*placed, 69), (Staged{576, 288, 64, 64, 10, -4, 0, 67}));
    // Relative frame 12 is the second cell of the column, 16 pixels below the first. Every frame
    // of that run goes to frame 10, placed as 70.
    EXPECT_EQ(At(*placed, 72), (Staged{768, 112, 32, 16, 3, 0, 0, 70}));
    // The empty frame keeps a zero rectangle and duration, and Hold makes it point to itself.
    EXPECT_EQ(At(*placed, 73), (Staged{0, 0, 0, 0, 0, 0, 0, 73}));
}

// Placing a placed table adds the bases and origins: 20 + 40 = 60, 64 + 448 = 512 and 0 + 96 = 96.
TEST(FrameRunPlacementTest, PlacementsAddUpAndFramesPlacedPastTheLastAreLeftOut)
{
    const FrameRunTable twice = PlaceRunTable(PlaceRunTable(MakeRunTable(kRelative), 20, 64, 0), 40, 448, 96);
    EXPECT_EQ(twice.base, 60);
    EXPECT_EQ(twice.x, 512);
    EXPECT_EQ(twice.y, 96);

    auto staging = std::make_unique<FrameStaging>();
    // With 70 as the last frame, relative frame 10 lands exactly on it.
    ClearFrameStaging(*staging, 70);
    // Frames 71..73 of the placed table fall past the last frame.
    EXPECT_EQ(ExpandFrameRuns(*staging, 70, twice), 3);
    // Relative frame 10, a single At cell at (224, 0), moves to (736, 96). Hold makes it link to
    // itself.
    EXPECT_EQ(At(*staging, 70), (Staged{736, 96, 32, 32, 3, 0, 0, 70}));
}

}  // namespace
