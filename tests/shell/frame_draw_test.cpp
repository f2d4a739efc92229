// Drawing frames into the two views: what reaches the kit, and the pixels it gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/recorder.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

// The float nearest pi written as a double, so expected angles match radians computed in float
// precision.
constexpr double kSinglePi = 3.1415927410125732;

class FrameDraw : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(Boot(), 0);
        // A 4 x 2 picture: top row red, green, blue, white; bottom row all grey.
        WritePicture("img/Frame.tga", 4, 2,
                     {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF808080, 0xFF808080,
                      0xFF808080, 0xFF808080});
        // Must give a positive handle; the draw and pixel tests hang it on slot 29.
        handle_ = GfxLoadImage("img/Frame.tga", 0);
        ASSERT_GT(handle_, 0);
        // Slot 29 frame 7 shows the whole 4 x 2 picture.
        Put(29, 7, 4, 2);
    }

    // Points a frame at the test picture and sets only its record's size; the record's other
    // fields keep what they held.
    void Put(int slot, int frame, float w, float h)
    {
        gFrameHandles[slot][frame] = handle_;
        gFrameRecords[slot][frame].w = w;
        gFrameRecords[slot][frame].h = h;
    }

    // The one image draw among the calls, checked to be clipped to the view and followed by the
    // reset of the draw area.
    static KitCall OnlyDraw(const std::vector<KitCall>& calls, const int clip[4])
    {
        const KitCall* draw = nullptr;
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].op.rfind("GfxDrawImage", 0) != 0) continue;
            // A second image draw fails the check but does not stop the scan.
            EXPECT_EQ(draw, nullptr) << "one draw only";
            draw = &calls[i];
            for (int k = 0; k < 4; ++k) EXPECT_EQ(calls[i].clip[k], clip[k]) << k;
        }
        EXPECT_NE(draw, nullptr);
        // With no draw found, an empty KitCall is returned so the caller's comparisons fail
        // instead of reading through null.
        return draw ? *draw : KitCall{};
    }

    void Present() { GfxFlipScreen(); }

    int handle_ = -1;
};

// Clips as two corners: the upper view is 400 x 240 at the origin, the lower view is 320 x 240 at
// (40, 250).
const int kUpper[4] = {0, 0, 400, 240};
const int kLower[4] = {40, 250, 360, 490};

}  // namespace

TEST_F(FrameDraw, MirroredRotationTurnsTheOtherWay)
{
    StartRecording();
    // Angle 64 of a 256-step turn, mirrored, is recorded as 192 (256 - 64). Unmirrored it stays
    // 64, and a mirrored 0 becomes a full turn.
    DrawFrameRotated(10, 20, 2.0f, 64, 72, 7, 1);   // id 72 is slot 29
    DrawFrameRotated(10, 20, 1.0f, 64, 29, 7, 0);
    DrawFrameRotated(10, 20, 1.0f, 0, 29, 7, 1);
    std::vector<KitCall> calls = StopRecording();
    std::vector<KitCall> draws;
    for (const KitCall& c : calls)
        if (c.op == "GfxDrawImageRotated") draws.push_back(c);
    ASSERT_EQ(draws.size(), 3u);
    for (const KitCall& d : draws) EXPECT_EQ(d.handle, handle_);
    // (cx, cy, scale, radians, trans, mirror)
    EXPECT_EQ(draws[0].args, (std::vector<double>{10, 20, 2.0, 192 * (1.0 / 256) * 2 * kSinglePi, 1, 1}));
    EXPECT_EQ(draws[1].args, (std::vector<double>{10, 20, 1.0, 64 * (1.0 / 256) * 2 * kSinglePi, 1, 0}));
    EXPECT_EQ(draws[2].args[3], 256 * (1.0 / 256) * 2 * kSinglePi);   // a full turn
}

TEST_F(FrameDraw, PositionsAndPartsFollowTheirRules)
{
    struct Case {
        const char* what;
        void (*draw)();
        const char* op;
        std::vector<double> args;   // the kit call's arguments after the position's view offset
        const int* clip;
    };
    // Worked values: -0.7 truncates to 0 and 10.9 to 10. The lower view adds (40, 250), so (5, 6)
    // becomes (45, 256). The pivot 2, 1 is half of 4 x 2. With frame 9 at 4 x 40, a quarter gauge
    // is 10 high, taken from source y 30 and placed at y 130. The part 0.25, 0.5 to 1, 1 takes
    // source (1, 20) at 3 x 20.
    const Case cases[] = {
        {"float centre truncates toward zero", [] { DrawFrameRotatedF(10.9f, -0.7f, 1.0f, 0, 29, 7, 0); },
         "GfxDrawImageRotated", {10, 0, 1.0, 0.0, 1, 0}, kUpper},
        {"scaled in the lower view", [] { DrawFrameScaledLower(5, 6, 0.5f, 29, 7); },
         "GfxDrawImageRotated", {45, 256, 0.5, 0.0, 1, 0}, kLower},
        {"pivot at the truncated half size", [] { DrawFrameRotatedXY(3.5f, 4.9f, 2.0f, 3.0f, 0, 29, 7, 1); },
         "GfxDrawImageRotatedXY", {3, 4, 2, 1, 2.0, 3.0, 256 * (1.0 / 256) * 2 * kSinglePi, 1, 1}, kUpper},
        {"vertical gauge stands on the frame's bottom", [] { DrawGaugeV(10, 100, 0.25f, 29, 9); },
         "GfxDrawImageRect", {10, 130, 0, 30, 4, 10, 1, 0}, kUpper},
        {"empty horizontal gauge", [] { DrawGaugeH(10.7f, 5.2f, 0.0f, 29, 9); },
         "GfxDrawImageRect", {10, 5, 0, 0, 0, 40, 1, 0}, kUpper},
        {"part in the lower view", [] { DrawFramePartLower(1, 2, 0.25f, 0.5f, 1.0f, 1.0f, 29, 9); },
         "GfxDrawImageRect", {41, 252, 1, 20, 3, 20, 1, 0}, kLower},
        {"stretched reversed", [] { DrawFrameStretched(30, 0, 10, 8, 29, 7); },
         "GfxDrawImageStretched", {30, 0, 10, 8, 1}, kUpper},
        {"plain mirrored", [] { DrawFrame(7, 8, 29, 7, 1); },
         "GfxDrawImageMirrored", {7, 8, 1}, kUpper},
    };
    // Frame 9 is sized 4 x 40 before any case draws; the gauge and part cases read it.
    Put(29, 9, 4, 40);
    for (const Case& c : cases) {
        StartRecording();
        c.draw();
        KitCall d = OnlyDraw(StopRecording(), c.clip);
        EXPECT_EQ(d.op, c.op) << c.what;
        EXPECT_EQ(d.args, c.args) << c.what;
    }
}

TEST_F(FrameDraw, OutOfRangeSlotsAndFramesDrawNothing)
{
    StartRecording();
    // Frames 1024, -1 and 5000, slot -1, id 200 and slot 123 are all rejected before any kit call,
    // so even no clip is recorded.
    DrawFrame(0, 0, 29, 1024, 0);
    DrawFrame(0, 0, 29, -1, 0);
    DrawFrame(0, 0, -1, 0, 0);
    DrawFrameRotated(0, 0, 1.0f, 0, 200, 0, 0);
    DrawGaugeV(0, 0, 0.5f, 64 + 59, 3);
    DrawFramePartLower(0, 0, 0, 0, 1, 1, 29, 5000);
    EXPECT_TRUE(StopRecording().empty());
}

TEST_F(FrameDraw, ViewsPlaceAndClipThePixels)
{
    DrawFrameStretchedLower(0, 0, 4, 2, 29, 7);
    // The 4-pixel row covers screen x 358..361, and the clip at 360 keeps only red and green.
    DrawFrameStretchedLower(318, 100, 322, 102, 29, 7);   // runs past the view's right edge
    // The reversed corners put the row over 96..99 mirrored: white at 96, red at 99.
    DrawFrameStretched(100, 50, 96, 52, 29, 7);           // reversed: mirrored
    DrawFrame(398, 239, 29, 7, 0);                         // only one pixel inside the view
    Present();
    // The lower view's origin shows the picture's top-left red, with white in its fourth column
    // and grey in row two.
    EXPECT_EQ(Pixel(40, 250), 0xFF0000u);
    EXPECT_EQ(Pixel(43, 250), 0xFFFFFFu);
    EXPECT_EQ(Pixel(40, 251), 0x808080u);
    EXPECT_EQ(Pixel(358, 350), 0xFF0000u);
    EXPECT_EQ(Pixel(359, 350), 0x00FF00u);
    EXPECT_EQ(Pixel(360, 350), 0u);
    EXPECT_EQ(Pixel(96, 50), 0xFFFFFFu);
    EXPECT_EQ(Pixel(99, 50), 0xFF0000u);
    // Columns 398 and 399 of the top row are inside; row 240 is below the upper view and stays
    // black.
    EXPECT_EQ(Pixel(398, 239), 0xFF0000u);
    EXPECT_EQ(Pixel(399, 239), 0x00FF00u);
    EXPECT_EQ(Pixel(398, 240), 0u);
}
