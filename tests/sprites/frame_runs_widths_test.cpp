// Runs whose cells have widths of their own (the text lines of the name sheets).
#include <gtest/gtest.h>

#include <memory>

#include "sprites/frame_runs.h"
#include "support/frame_checks.h"

namespace {

TEST(FrameRunWidthsTest, EachCellTakesItsOwnWidthAndZeroLeavesTheFrameEmpty)
{
    static const int kWidths[] = {64, 0, 38, 102};
    // The first row fills frames 0..9 with a 7 x 7 cell. The second row overwrites frames 2..5
    // with one width per frame from the list, each cell 15 tall.
    const FrameRun rows[] = {
        {.from = 0, .to = 9, .place = Place::At, .w = 7, .h = 7, .x = 5, .y = 5},   // stale fill
        {.from = 2, .to = 5, .place = Place::Column, .h = 15, .x = 180, .y = 20,
         .widths = WidthList(kWidths)},
    };
    auto staging = std::make_unique<FrameStaging>();
    ClearFrameStaging(*staging, 9);
    ASSERT_EQ(ExpandFrameRuns(*staging, 9, MakeRunTable(rows)), 0);
    EXPECT_EQ(RectOf(*staging, 2), (FrameRect{180, 20, 64, 15}));
    // A width of 0 leaves the frame with a zero rectangle, replacing the earlier fill.
    EXPECT_EQ(RectOf(*staging, 3), (FrameRect{0, 0, 0, 0}));
    // The zero-width cell still takes its 15 pixels in the column, so frame 4 sits at 20 + 2 * 15
    // = 50.
    EXPECT_EQ(RectOf(*staging, 4), (FrameRect{180, 50, 38, 15}));
    EXPECT_EQ(RectOf(*staging, 5), (FrameRect{180, 65, 102, 15}));
    // Frame 6 lies outside the width row and keeps the first row's cell.
    EXPECT_EQ(RectOf(*staging, 6), (FrameRect{5, 5, 7, 7}));
}

TEST(FrameRunWidthsTest, AListThatDoesNotFitTheRunLeavesTheRowOut)
{
    static const int kThree[] = {10, 20, 30};
    static const int kNegative[] = {10, -1};
    // Three widths for four frames, and a negative width, each make the whole row count as one
    // left out.
    const FrameRun shortList[] = {
        {.from = 0, .to = 3, .place = Place::Column, .h = 15, .widths = WidthList(kThree)}};
    const FrameRun negative[] = {
        {.from = 0, .to = 1, .place = Place::Column, .h = 15, .widths = WidthList(kNegative)}};
    auto staging = std::make_unique<FrameStaging>();
    ClearFrameStaging(*staging, 9);
    EXPECT_EQ(ExpandFrameRuns(*staging, 9, MakeRunTable(shortList)), 1);
    EXPECT_EQ(ExpandFrameRuns(*staging, 9, MakeRunTable(negative)), 1);
    // Neither rejected row writes any frame, so frames 0..3 keep their cleared zeros.
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(RectOf(*staging, i), (FrameRect{0, 0, 0, 0})) << i;
}

}  // namespace
