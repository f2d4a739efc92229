// Windows: the pieces and rectangles from the kit recorder, and one window drawn for real from a
// small window picture made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class Windows : public FrameDrawFixture {};

}  // namespace

TEST_F(Windows, NinePiecesBetweenTwoCorners)
{
    const Lines border = {
        "5:20 at 10,20",          "5:21 at 94,20",          "5:22 at 10,64",
        "5:23 at 94,64",          "5:24 over 10,36-26,64",  "5:25 over 94,36-110,64",
        "5:26 over 26,20-94,36",  "5:27 over 26,64-94,80",
    };
    Lines filled = border;
    filled.push_back("5:102 over 16,26-104,74");
    EXPECT_EQ(Draws([] { DrawWindowRect(10, 20, 110, 80, 2, 0); }), filled);
    filled.back() = "5:108 over 16,26-104,74";
    EXPECT_EQ(Draws([] { DrawWindowRect(10, 20, 110, 80, 2, 1); }), filled);

    // The lower view fills only when asked.
    Lines lower;
    for (const std::string& line : border) lower.push_back("lower " + line);
    EXPECT_EQ(Draws([] { DrawWindowLower(10, 20, 110, 80, 2, 0, 0); }), lower);
    lower.push_back("lower 5:108 over 16,26-104,74");
    EXPECT_EQ(Draws([] { DrawWindowLower(10, 20, 110, 80, 2, 1, 1); }), lower);
}

TEST_F(Windows, CentredWindowModes)
{
    // 410 x 44 around (200, 240) spans (-5, 218)-(405, 262); the upper view clips it.
    std::vector<FrameDrawCall> calls = Calls([] { DrawWindow(200, 240, 410, 44, 2, 1); });
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(Describe(calls[0]), "5:20 at -5,218");
    EXPECT_EQ(Describe(calls[3]), "5:23 at 389,246");
    EXPECT_EQ(Describe(calls[8]), "5:108 over 1,224-399,256");
    for (const FrameDrawCall& c : calls) EXPECT_FALSE(c.lower);

    struct Case {
        int mode;
        Lines first;   // draws before the border
        bool filled;
    };
    const Case cases[] = {
        {-1, {"5:201 over 150,80-250,120"}, false},
        {0, {}, false},
        {1, {}, true},
        {2, {}, false},
        {16, {}, false},
        {17, {"5:201 over 150,80-250,120", "5:217 over 150,80-250,120"}, false},
        {40, {"5:201 over 150,80-250,120", "5:240 over 150,80-250,120"}, false},
    };
    for (const Case& c : cases) {
        Lines lines = Draws([&] { DrawWindow(200, 100, 101, 41, 0, c.mode); });   // odd sizes lose a pixel
        ASSERT_EQ(lines.size(), c.first.size() + 8 + (c.filled ? 1 : 0)) << c.mode;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + c.first.size()), c.first) << c.mode;
        EXPECT_EQ(lines[c.first.size()], "5:0 at 150,80") << c.mode;
        if (c.filled) {
            EXPECT_EQ(lines.back(), "5:108 over 156,86-244,114");
        }
    }
}

TEST_F(Windows, GrowingWindowOpensBySeventhsThenTwentieths)
{
    const int widths[] = {0, 48, 96, 144, 192, 240, 288, 305, 322, 339, 340, 340, 340};
    for (int t = 0; t < 13; ++t) {
        std::vector<FrameDrawCall> calls =
            Calls([&] { DrawGrowingWindow(200, 120, 340, 60, 1, 1, t); });
        ASSERT_EQ(calls.size(), 9u);
        // Left edge of the top-left corner to the right edge of the top-right corner.
        // (DrawWindow halves the width, so an odd width draws one pixel narrower.)
        int width = static_cast<int>(calls[1].args[0] + 16 - calls[0].args[0]);
        EXPECT_EQ(width, widths[t] / 2 * 2) << "t " << t;
        EXPECT_EQ(calls[2].args[1], 150 - 16) << "the height does not grow";
    }
}

TEST_F(Windows, PopupRectanglesFollowTheLinesAndTheStateTimer)
{
    struct Case {
        int lines, t;
        int fill[4], frame[4];
    };
    const Case cases[] = {
        {1, 10, {102, 176, 298, 204}, {100, 174, 300, 206}},
        {1, 500, {102, 176, 298, 204}, {100, 174, 300, 206}},
        {3, 10, {102, 160, 298, 220}, {100, 158, 300, 222}},
        {1, 0, {200, 174, 200, 206}, {200, 174, 200, 206}},    // zero width, the corners overlap
        {2, 5, {130, 166, 270, 214}, {130, 166, 270, 214}},    // 140 wide
        {2, 6, {118, 168, 282, 212}, {116, 166, 284, 214}},    // the frame jumps to 168
        {2, 9, {103, 168, 297, 212}, {101, 166, 299, 214}},
    };
    for (const Case& c : cases) {
        gStateTimer = c.t;
        std::vector<FrameDrawCall> calls = Calls([&] { DrawPopupWindow(c.lines); });
        ASSERT_EQ(calls.size(), 10u);
        char fill[80];
        snprintf(fill, sizeof fill, "over %d,%d-%d,%d", c.fill[0], c.fill[1], c.fill[2], c.fill[3]);
        EXPECT_EQ(Describe(calls[0]), std::string("33:42 ") + fill) << c.lines << " " << c.t;
        EXPECT_EQ(Describe(calls[1]), std::string("33:36 ") + fill) << c.lines << " " << c.t;
        // The thin frame of style 1: its first and last corners give its rectangle.
        EXPECT_EQ(calls[2].slot, 34);
        EXPECT_EQ(calls[2].frame, 10);
        EXPECT_EQ(calls[2].args[0], c.frame[0]);
        EXPECT_EQ(calls[2].args[1], c.frame[1]);
        EXPECT_EQ(calls[5].args[0] + 10, c.frame[2]);
        EXPECT_EQ(calls[5].args[1] + 10, c.frame[3]);
    }
}

TEST_F(Windows, SmallFrameFillsWithAColourCellOnlyWhenAsked)
{
    const Lines frame = {
        "34:20 at 10,20",         "34:21 at 50,20",         "34:22 at 10,50",
        "34:23 at 50,50",         "34:24 over 10,30-20,50", "34:25 over 50,30-60,50",
        "34:26 over 20,20-50,30", "34:27 over 20,50-50,60",
    };
    EXPECT_EQ(Draws([] { DrawSmallFrame(10, 20, 60, 60, 2, -1); }), frame);
    EXPECT_EQ(Draws([] { DrawSmallFrame(10, 20, 60, 60, 2, -7); }), frame);
    Lines filled = {"33:0 over 12,22-58,58"};
    filled.insert(filled.end(), frame.begin(), frame.end());
    EXPECT_EQ(Draws([] { DrawSmallFrame(10, 20, 60, 60, 2, 0); }), filled);
}

// A window picture laid out like the real one (style 0 in the 32 x 32 cell at the top left, the
// style fills from (0, 64)), each piece in colours of its own, the corners patterned so that a
// misplaced or flipped corner shows. The edges are cut from the middle of the cell, across the
// corners, as in the real picture: each is uniform along the direction it is stretched in.
TEST_F(Windows, NinePieceWindowPixels)
{
    const int W = 128, H = 256;
    const uint32_t centre = 0xFF556677;
    std::vector<uint32_t> picture(W * H, 0xFF000000);
    auto put = [&](int x, int y, uint32_t argb) { picture[y * W + x] = argb; };
    auto at = [&](int x, int y) { return picture[y * W + x]; };
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            put(i, j, 0xFF000000u | uint32_t(0x40 * (1 + i / 16 + 2 * (j / 16))) << 16 |
                          uint32_t(i % 16 * 15) << 8 | uint32_t(j % 16 * 15));
    for (int k = 0; k < 32; ++k)
        for (int m = 14; m < 18; ++m) {
            bool middle = k >= 14 && k < 18;
            put(k, m, middle ? centre : 0xFF102030u + uint32_t(k));         // left and right edges
            put(m, k, middle ? centre : 0xFF304050u + uint32_t(k << 8));    // top and bottom edges
        }
    for (int y = 64; y < 256; ++y)
        for (int x = 0; x < 16; ++x) put(x, y, 0xFF7788AA);   // style 0's fill
    WritePicture("img/Window.tga", W, H, picture);
    LoadImage(5, 0, 0);

    GfxClearDrawScreen();
    DrawWindowRect(20, 30, 80, 70, 0, 0);          // 60 x 40 in the upper view
    DrawWindowLower(-8, 200, 40, 250, 0, 0, 0);    // border only, partly outside the lower view
    GfxFlipScreen();

    // What the two windows should give, painted piece by piece in the same order.
    std::vector<uint32_t> expected(400 * 490, 0);
    auto paint = [&](int vx, int vy, int vw, int x1, int y1, int x2, int y2, auto colour) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (x >= 0 && x < vw && y >= 0 && y < 240)
                    expected[(vy + y) * 400 + vx + x] = colour(x - x1, y - y1) & 0xFFFFFF;
    };
    auto window = [&](int vx, int vy, int vw, int x1, int y1, int x2, int y2, bool fill) {
        for (int p = 0; p < 4; ++p) {
            int cx = p % 2 == 0 ? x1 : x2 - 16, cy = p < 2 ? y1 : y2 - 16;
            int ox = 16 * (p % 2), oy = 16 * (p / 2);
            paint(vx, vy, vw, cx, cy, cx + 16, cy + 16, [&](int i, int j) { return at(ox + i, oy + j); });
        }
        paint(vx, vy, vw, x1, y1 + 16, x1 + 16, y2 - 16, [&](int i, int) { return at(i, 14); });
        paint(vx, vy, vw, x2 - 16, y1 + 16, x2, y2 - 16, [&](int i, int) { return at(16 + i, 14); });
        paint(vx, vy, vw, x1 + 16, y1, x2 - 16, y1 + 16, [&](int, int j) { return at(14, j); });
        paint(vx, vy, vw, x1 + 16, y2 - 16, x2 - 16, y2, [&](int, int j) { return at(14, 16 + j); });
        if (fill) paint(vx, vy, vw, x1 + 6, y1 + 6, x2 - 6, y2 - 6, [](int, int) { return 0xFF7788AAu; });
    };
    window(0, 0, 400, 20, 30, 80, 70, true);
    window(40, 250, 320, -8, 200, 40, 250, false);
    int wrong = 0;
    for (int y = 0; y < 490; ++y)
        for (int x = 0; x < 400; ++x)
            if (Pixel(x, y) != expected[y * 400 + x] && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << Pixel(x, y)
                              << " expected " << expected[y * 400 + x];
    EXPECT_EQ(wrong, 0);
}
