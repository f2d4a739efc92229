// The expander of frame runs, on a staging table of its own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sprites/frame_runs.h"
#include "support/frame_checks.h"

namespace {

// Each test gets its own staging table, which starts value-initialised and is cleared again by
// every Expand call.
class FrameRunsTest : public ::testing::Test {
protected:
    std::unique_ptr<FrameStaging> staging = std::make_unique<FrameStaging>();

    FrameValues At(int i) const { return ValuesOf(*staging, i); }

    // Wraps a row vector as a table of its data pointer and count. The vector must outlive the
    // call.
    int Expand(int last, const std::vector<FrameRun>& rows)
    {
        return Expand(last, FrameRunTable{rows.data(), static_cast<int>(rows.size())});
    }

    // Zeroes frames 0..last before expanding, so each call sees only the rows it is given. It
    // answers the expander's count of rows and frames left out.
    int Expand(int last, FrameRunTable table)
    {
        ClearFrameStaging(*staging, last);
        return ExpandFrameRuns(*staging, last, table);
    }
};

TEST_F(FrameRunsTest, PlacementsPutEachCellWhereTheRunSays)
{
    // Grid frames fill perRow cells to a row. Each row starts at rowX, or back at x when rowX is
    // omitted. Without perRow a grid is a single row.
    const std::vector<FrameRun> rows = {
        // a grid of 8 to a row
        {.from = 0, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 0, .perRow = 8},
        // one row
        {.from = 24, .to = 28, .place = Place::Grid, .w = 64, .h = 48, .x = 160, .y = 176},
        // a grid whose first cell sits in the third column of rows that start at x = 0
        {.from = 30, .to = 37, .place = Place::Grid, .w = 80, .h = 64, .x = 160, .y = 192,
         .perRow = 6, .rowX = 0},
        // cells further apart than their size, every tenth frame
        {.from = 41, .to = 111, .step = 10, .place = Place::Grid, .w = 16, .h = 16, .x = 16, .y = 0,
         .perRow = 4, .pitchX = 32, .pitchY = 32},
        // a column
        {.from = 120, .to = 124, .place = Place::Column, .w = 192, .h = 176, .x = 704, .y = 0},
        // every other frame on one cell
        {.from = 131, .to = 137, .step = 2, .place = Place::At, .w = 80, .h = 64, .x = 80, .y = 608},
    };
    ASSERT_EQ(Expand(200, rows), 0);

    struct Case {
        int frame, x, y, w, h;
    };
    // Frame 34 is the seventh frame of its run: after columns 2..5 it wraps to x = 0, 64 lower.
    // Frame 81 is the fifth stepped frame and starts a second row at x = 16, 32 below. Frame 124
    // lies four cells of 176 down its column. Frames 132 and 16 belong to no run and stay empty.
    const Case cases[] = {
        {0, 0, 0, 64, 64},       {7, 448, 0, 64, 64},     {8, 0, 64, 64, 64},
        {15, 448, 64, 64, 64},   {24, 160, 176, 64, 48},  {28, 416, 176, 64, 48},
        {30, 160, 192, 80, 64},  {33, 400, 192, 80, 64},  {34, 0, 256, 80, 64},
        {37, 240, 256, 80, 64},  {41, 16, 0, 16, 16},     {51, 48, 0, 16, 16},
        {81, 16, 32, 16, 16},    {111, 112, 32, 16, 16},   {120, 704, 0, 192, 176},
        {124, 704, 704, 192, 176}, {131, 80, 608, 80, 64}, {137, 80, 608, 80, 64},
        {132, 0, 0, 0, 0},       {16, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectOf(*staging, c.frame), (FrameRect{c.x, c.y, c.w, c.h})) << "frame " << c.frame;
    }
}

TEST_F(FrameRunsTest, LinksEndEachRunAsItsRowSays)
{
    // Each row's link decides the next of its frames. Next leaves every frame at -1, To and Hold
    // point only the last frame at the target or at itself, and Loop points the last frame at the
    // first. Each points every frame at itself and EachTo points every frame at the target.
    const std::vector<FrameRun> rows = {
        {.from = 0, .to = 3, .link = Link::Next},
        {.from = 10, .to = 13, .link = Link::To, .target = 5},
        {.from = 20, .to = 23, .link = Link::Hold},
        {.from = 30, .to = 33, .link = Link::Loop},
        {.from = 40, .to = 43, .link = Link::Each},
        {.from = 50, .to = 53, .link = Link::EachTo, .target = 0},
        {.from = 60, .to = 66, .step = 3, .link = Link::Hold},
    };
    ASSERT_EQ(Expand(70, rows), 0);
    const int expected[][4] = {
        {-1, -1, -1, -1}, {-1, -1, -1, 5}, {-1, -1, -1, 23}, {-1, -1, -1, 30},
        {40, 41, 42, 43}, {0, 0, 0, 0},
    };
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(At(r * 10 + k).next, expected[r][k]) << r * 10 + k;
    }
    // A stepped Hold run has frames 60, 63 and 66. The frames in between are never written and
    // keep their cleared 0.
    EXPECT_EQ(At(60).next, -1);
    EXPECT_EQ(At(61).next, 0);   // not a frame of the stepped run
    EXPECT_EQ(At(63).next, -1);
    EXPECT_EQ(At(66).next, 66);
}

TEST_F(FrameRunsTest, LaterRowsWriteOnlyTheFieldsTheyName)
{
    // The first row sets every field. Each later row writes only what it names: an offset, a
    // duration, or an empty rectangle.
    const std::vector<FrameRun> rows = {
        {.from = 6, .to = 15, .place = Place::Grid, .w = 64, .h = 64, .x = 0, .y = 64, .perRow = 6,
         .dur = 5, .ex = {{15, 10}}, .offX = 0, .offY = -10, .link = Link::Hold},
        {.from = 9, .to = 9, .offY = -18},           // an offset patch
        {.from = 10, .to = 10, .dur = 7},            // a display-time patch
        {.from = 11, .to = 11, .place = Place::Empty},
    };
    ASSERT_EQ(Expand(20, rows), 0);
    EXPECT_EQ(At(6), (FrameValues{0, 64, 64, 64, 5, 0, -10, -1}));
    // Frame 10, the fifth cell, sits at 4 * 64 = 256. Only its duration changes, to 7.
    EXPECT_EQ(At(9), (FrameValues{192, 64, 64, 64, 5, 0, -18, -1}));
    EXPECT_EQ(At(10), (FrameValues{256, 64, 64, 64, 7, 0, -10, -1}));
    // Frame 11 loses its rectangle to the Empty patch but keeps the duration, offset and link of
    // the first row.
    EXPECT_EQ(At(11), (FrameValues{0, 0, 0, 0, 5, 0, -10, -1}));
    // Frame 12 is the seventh cell, so it wraps to x = 0 in the second row.
    EXPECT_EQ(At(12), (FrameValues{0, 128, 64, 64, 5, 0, -10, -1}));
    // Frame 15 is column 3 of the second row. It takes its duration of 10 from the exception and,
    // as the Hold run's last frame, points to itself.
    EXPECT_EQ(At(15), (FrameValues{192, 128, 64, 64, 10, 0, -10, 15}));
}

TEST_F(FrameRunsTest, ClearingZeroFillsExactlyTheLayoutsRange)
{
    // The single row fills frames 0..40 with non-zero values, so any frame left unzeroed by the
    // clear shows.
    const std::vector<FrameRun> everything = {
        {.from = 0, .to = 40, .place = Place::At, .w = 9, .h = 9, .x = 3, .y = 3, .dur = 9,
         .offX = 9, .offY = 9, .link = Link::Each},
    };
    ASSERT_EQ(Expand(40, everything), 0);
    // Clearing up to 30 zeroes frames 0..30 inclusive and leaves frame 31 untouched.
    ClearFrameStaging(*staging, 30);
    EXPECT_EQ(At(0), (FrameValues{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(At(30), (FrameValues{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(At(31), (FrameValues{3, 3, 9, 9, 9, 9, 9, 31}));
}

TEST_F(FrameRunsTest, MalformedRowsAndStrayFramesAreLeftOutAndCounted)
{
    struct Case {
        const char* what;
        FrameRun run;
        int leftOut;
    };
    // A malformed row counts once. A row that runs past the last frame counts once per stray
    // frame: frames 11 and 12 for a last of 10.
    const Case cases[] = {
        {"step 0", {.from = 0, .to = 3, .step = 0, .link = Link::Hold}, 1},
        {"reversed frames", {.from = 5, .to = 3, .link = Link::Hold}, 1},
        {"negative cell", {.from = 0, .to = 1, .place = Place::At, .w = -4, .h = 4}, 1},
        {"negative per-row count", {.from = 0, .to = 1, .place = Place::Grid, .w = 4, .h = 4, .perRow = -1}, 1},
        {"frames past the last", {.from = 8, .to = 12, .link = Link::Next}, 2},
        {"negative frame", {.from = -1, .to = 1, .link = Link::Next}, 1},
        {"exception outside the run", {.from = 0, .to = 3, .dur = 5, .ex = {{7, 10}}}, 1},
        {"exception between stepped frames", {.from = 0, .to = 4, .step = 2, .dur = 5, .ex = {{1, 10}}}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expand(10, {c.run}), c.leftOut) << c.what;
    }
    // What lies inside the range is still staged.
    EXPECT_EQ(Expand(10, {{.from = 8, .to = 12, .link = Link::Next}}), 2);
    EXPECT_EQ(At(10).next, -1);
    // Frame 11 is outside the cleared range and is never written, so it keeps the zero it started
    // with.
    EXPECT_EQ(At(11).next, 0);
}

// Placed tables: one table of relative frames and cells staged at a base frame and a cell origin.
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

// Runs the placed-table check on the fixture's staging. The plain values are copied out first,
// because the second Expand clears the table again.
TEST_F(FrameRunsTest, APlacedTableIsTheSameTableMovedByItsBaseAndOrigin)
{
    ASSERT_EQ(Expand(13, MakeRunTable(kRelative)), 0);
    std::vector<FrameValues> plain;
    for (int k = 0; k <= 13; ++k) plain.push_back(At(k));
    // The last frame is 80, so all placed frames 60..73 fit and the clear zeroes every frame
    // around them.
    ASSERT_EQ(Expand(80, PlaceRunTable(MakeRunTable(kRelative), 60, 512, 96)), 0);

    for (int k = 0; k <= 13; ++k) {
        FrameValues want = plain[k];
        if (want.w > 0) {
            want.x += 512;
            want.y += 96;
        }
        if (want.next >= 0) want.next += 60;
        EXPECT_EQ(At(60 + k), want) << "frame " << k;
    }
    for (int f = 0; f < 60; ++f) EXPECT_EQ(At(f), (FrameValues{})) << "frame " << f;
    for (int f = 74; f <= 80; ++f) EXPECT_EQ(At(f), (FrameValues{})) << "frame " << f;

    // A few values in full: the second row's first cell keeps its column of the block's rows.
    EXPECT_EQ(At(64), (FrameValues{512, 160, 64, 64, 4, 0, -7, -1}));
    EXPECT_EQ(At(65), (FrameValues{576, 160, 64, 64, 4, 0, -7, 60}));
    EXPECT_EQ(At(66), (FrameValues{640, 224, 64, 64, 5, -4, 0, -1}));
    EXPECT_EQ(At(68), (FrameValues{512, 288, 64, 64, 5, -4, 0, -1}));
    EXPECT_EQ(At(69), (FrameValues{576, 288, 64, 64, 10, -4, 0, 67}));
    EXPECT_EQ(At(72), (FrameValues{768, 112, 32, 16, 3, 0, 0, 70}));
    EXPECT_EQ(At(73), (FrameValues{0, 0, 0, 0, 0, 0, 0, 73}));
}

// The composed placement adds up to base 60 and origin (512, 96). With 70 as the last frame,
// relative frames 11..13 fall past it and are counted.
TEST_F(FrameRunsTest, PlacementsAddUpAndFramesPlacedPastTheLastAreLeftOut)
{
    const FrameRunTable twice = PlaceRunTable(PlaceRunTable(MakeRunTable(kRelative), 20, 64, 0), 40, 448, 96);
    EXPECT_EQ(twice.base, 60);
    EXPECT_EQ(twice.x, 512);
    EXPECT_EQ(twice.y, 96);

    // Frames 71..73 of the placed table fall past the last frame.
    EXPECT_EQ(Expand(70, twice), 3);
    // Relative frame 10, at (224, 0), moves to (736, 96) and links to itself as a lone Hold frame.
    EXPECT_EQ(At(70), (FrameValues{736, 96, 32, 32, 3, 0, 0, 70}));
}

}  // namespace
