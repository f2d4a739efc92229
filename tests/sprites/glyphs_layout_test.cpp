// The number glyphs and the window pieces, checked against the formulas that place them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

using NumberLayout = FrameTableTest;
using Window2Layout = FrameTableTest;
using WindowLayout = FrameTableTest;

TEST_F(NumberLayout, DigitRowsRunLeftToRightInOneCellSize)
{
    PutTestPicture(53, 620, 112);
    SetNumberFrameLayout();
    const FrameRecord* number = gFrameRecords[53];
    // Each start is the 0 of a row of ten digits. Digit d sits d cell widths to the right of the 0
    // and has the 0's size.
    for (int start : {0, 30, 400, 416, 500, 510, 520}) {
        const FrameRect zero = RectOf(number[start]);
        ASSERT_GT(zero.w, 0) << start;
        for (int d = 1; d <= 9; ++d) {
            EXPECT_EQ(RectOf(number[start + d]), (FrameRect{zero.x + d * zero.w, zero.y, zero.w, zero.h}))
                << "row " << start << " digit " << d;
        }
    }
    EXPECT_EQ(RectOf(number[400]), (FrameRect{0, 80, 10, 12}));
    EXPECT_EQ(RectOf(number[412]), (FrameRect{120, 80, 10, 12}));   // colon
    EXPECT_EQ(RectOf(number[414]), (FrameRect{140, 80, 10, 12}));   // scroll arrow
    EXPECT_EQ(RectOf(number[443]), (FrameRect{430, 80, 10, 12}));   // separator
    EXPECT_EQ(RectOf(number[530]), (FrameRect{480, 64, 16, 16}));   // explored-share sign
}

TEST_F(NumberLayout, FramesAboveFiveElevenAreWrittenWhateverTheSlotHeld)
{
    PutTestPicture(53, 620, 112);
    // Fills frames 512..530 with values that no layout would write, so any field the layout skips
    // shows up.
    for (int f = 512; f <= 530; ++f) {
        gFrameRecords[53][f] = FrameRecord{9, 9, 9, 9, 0, 999, 999, 9, 9};
    }
    SetNumberFrameLayout();
    for (int f = 512; f <= 530; ++f) {
        const FrameRecord& r = gFrameRecords[53][f];
        // Each of these frames is a 16 x 16 cell on the row at y = 64. Frame f lies at 16 * (f -
        // 500), so frame 530 is at 480.
        EXPECT_EQ(RectOf(r), (FrameRect{16 * (f - 500), 64, 16, 16})) << f;
        EXPECT_TRUE(r.duration == 0 && r.offsetX == 0 && r.offsetY == 0 && r.next == 0) << f;
    }
}

TEST_F(NumberLayout, OnlyTheFourthLargeRowOverlapsTheSixteenPixelRow)
{
    PutTestPicture(53, 620, 112);
    SetNumberFrameLayout();
    // Only pairs of frames that share some pixels without being the same rectangle count here.
    // Every such pair must join a frame of 300..324 with one of 500..530.
    const auto overlaps = FindPartialOverlaps(gFrameRecords[53], 530);
    EXPECT_FALSE(overlaps.empty());
    for (auto [a, b] : overlaps) {
        EXPECT_TRUE(a >= 300 && a <= 324 && b >= 500 && b <= 530) << a << "/" << b;
    }
}

// A window style's eight pieces inside its 32 x 32 cell at (X, Y), for corners of size c.
std::vector<FrameRect> StylePieces(int X, int Y, int c)
{
    // Pieces come in a fixed order: the four corners, then 4-pixel-tall left and right edge slices
    // at y + 14, then 4-pixel-wide top and bottom slices at x + 14. For c = 16, far is 16, so the
    // corners fill the cell's quarters.
    const int far = 32 - c;
    return {
        {X, Y, c, c},           {X + far, Y, c, c},           {X, Y + far, c, c},
        {X + far, Y + far, c, c}, {X, Y + 14, c, 4},          {X + far, Y + 14, c, 4},
        {X + 14, Y, 4, c},      {X + 14, Y + far, 4, c},
    };
}

TEST_F(WindowLayout, StylesFillsAndColourCellsSitWhereTheFormulasPutThem)
{
    PutTestPicture(5, 128, 256);
    SetWindowFrameLayout();
    const FrameRecord* window = gFrameRecords[5];
    // The eight styles form a 4 x 2 grid of 32 x 32 cells. Style s uses frames 10s..10s+7 for its
    // pieces, and frames 10s+8 and 10s+9 stay empty.
    for (int s = 0; s < 8; ++s) {
        const std::vector<FrameRect> pieces = StylePieces(32 * (s % 4), 32 * (s / 4), 16);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(RectOf(window[10 * s + k]), pieces[k]) << "style " << s << " piece " << k;
        EXPECT_EQ(window[10 * s + 8].w, 0.0f) << s;
        EXPECT_EQ(window[10 * s + 9].w, 0.0f) << s;
    }
    // Frames 100..107 are 16 x 192 strips side by side at y = 64. Frame 108 is one pixel, and
    // frames 200..263 are an 8 x 8 block of single pixels starting at (112, 32).
    for (int i = 100; i <= 107; ++i) EXPECT_EQ(RectOf(window[i]), (FrameRect{16 * (i - 100), 64, 16, 192})) << i;
    EXPECT_EQ(RectOf(window[108]), (FrameRect{64, 28, 1, 1}));
    for (int i = 200; i <= 263; ++i) {
        EXPECT_EQ(RectOf(window[i]), (FrameRect{112 + (i - 200) % 8, 32 + (i - 200) / 8, 1, 1})) << i;
    }
    for (int i : {78, 99, 109, 199}) EXPECT_EQ(window[i].w, 0.0f) << i;

    // Edge slices run through their style's corners; the plain fill and the colour cells are
    // single pixels inside the cells of styles 2 and 7. Nothing else shares pixels.
    for (auto [a, b] : FindPartialOverlaps(window, 263)) {
        // Style 2's cell starts at (64, 0), which holds the pixel at (64, 28). Style 7's cell
        // starts at (96, 32), which holds the block at 112..119, 32..39.
        const bool sameStyle = a < 80 && a / 10 == b / 10;
        const bool plainFill = b == 108 && a / 10 == 2;
        const bool colourCell = b >= 200 && a / 10 == 7;
        EXPECT_TRUE(sameStyle || plainFill || colourCell) << a << "/" << b;
    }
}

TEST_F(Window2Layout, FourSmallStylesWithTenPixelCorners)
{
    PutTestPicture(34, 128, 32);
    SetWindow2FrameLayout(34);
    const FrameRecord* window2 = gFrameRecords[34];
    // Four styles sit side by side in one row of 32 x 32 cells, with corners of size 10.
    for (int s = 0; s < 4; ++s) {
        const std::vector<FrameRect> pieces = StylePieces(32 * s, 0, 10);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(RectOf(window2[10 * s + k]), pieces[k]) << "style " << s << " piece " << k;
    }
    for (int i : {8, 9, 18, 19, 28, 29, 38, 39, 40, 41, 42, 43}) EXPECT_EQ(window2[i].w, 0.0f) << i;
    // With corners of size 10 and edge slices starting at 14, no piece shares pixels with another.
    EXPECT_TRUE(FindPartialOverlaps(window2, 43).empty());
}

}  // namespace
