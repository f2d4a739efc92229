// The program's start-up and main-loop passes on the headless kit.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

// Pixel and AnyPixel are compared against these 24-bit colours: white on the border, black in the
// views and for the debug readouts, and red for the debug-on marker.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLoopBlack = 0x000000;
constexpr uint32_t kLoopRed = 0xFF0000;

using MainLoop = GameFixture;

}  // namespace

// Boot alone is called here, not BootToTitle, so these globals are read just after start-up. The
// tables step 256 per turn: index 64 gives sin 1, 128 gives cos -1 and 192 gives sin -1.
TEST_F(MainLoop, StartUpSetsViewsTablesAndTheSaveFolder)
{
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(gUpperViewX, 0);
    EXPECT_EQ(gUpperViewY, 0);
    EXPECT_EQ(gLowerViewX, 40);
    EXPECT_EQ(gLowerViewY, 250);
    EXPECT_EQ(gSinTable[0], 0.0f);
    EXPECT_EQ(gSinTable[64], 1.0f);
    // The tolerance of 1e-12 is tight enough that a table value of exactly zero would fail, so
    // this pins the single-precision cosine.
    EXPECT_NEAR(gCosTable[64], -4.371139e-8f, 1e-12f);   // not exactly 0
    EXPECT_EQ(gCosTable[128], -1.0f);
    EXPECT_EQ(gSinTable[192], -1.0f);
    EXPECT_EQ(gSeEnabled, 1);
    EXPECT_EQ(gBgmEnabled, 1);
    EXPECT_TRUE(Exists("SaveData"));
}

TEST_F(MainLoop, BorderIsWhiteAndTheViewsBlackWhenNothingIsDrawn)
{
    ASSERT_EQ(BootToTitle(), 0);
    RunPasses(1);
    // The views are separated by a white band from y 240 to 249, just below the upper view's last
    // black row at 239.
    EXPECT_EQ(Pixel(0, 245), kWhite);    // between the views
    EXPECT_EQ(Pixel(20, 400), kWhite);   // left of the lower view
    EXPECT_EQ(Pixel(380, 400), kWhite);  // right of it
    EXPECT_EQ(Pixel(399, 489), kWhite);
    EXPECT_EQ(Pixel(100, 100), kLoopBlack);  // upper view
    // The lower view starts at (40, 250), set at start-up, and its last pixel is (359, 489). That
    // leaves white strips on both sides of a 400-wide surface.
    EXPECT_EQ(Pixel(40, 250), kLoopBlack);   // lower view's corners
    EXPECT_EQ(Pixel(359, 489), kLoopBlack);
    EXPECT_EQ(Pixel(399, 239), kLoopBlack);
    // Debug mode is off: the loop draws nothing on the border.
    EXPECT_FALSE(AnyPixel(0, 240, 40, 490, kLoopBlack));
    // The right strip starts at x 360, just past the lower view's last column of 359.
    EXPECT_FALSE(AnyPixel(360, 240, 400, 490, kLoopBlack));
}

TEST_F(MainLoop, RightCtrlTogglesDebugModeOncePerPress)
{
    ASSERT_EQ(BootToTitle(), 0);
    // The key stays down for ten passes but toggles the mode only once. The three further passes
    // and the single-pass press then show that a new press is needed to switch it back.
    PressKey(Key::RIGHT_CTRL, 10);
    EXPECT_EQ(gDebugMode, 1);
    RunPasses(3);
    EXPECT_EQ(gDebugMode, 1);
    PressKey(Key::RIGHT_CTRL, 1);
    EXPECT_EQ(gDebugMode, 0);
}

TEST_F(MainLoop, DebugModeDrawsItsReadoutsOnTheBorder)
{
    ASSERT_EQ(BootToTitle(), 0);
    HeadlessSetMouse(123, 45, 0);
    PressKey(Key::RIGHT_CTRL, 1);
    // The mouse is set before the toggle, so gMouseX and gMouseY already hold it when the readouts
    // draw. gMeanFrameMs stays 0 until one full second of pacing has passed.
    RunPasses(60);   // a full pacing second: the frame rate appears too
    EXPECT_EQ(gMouseX, 123);
    EXPECT_EQ(gMouseY, 45);
    EXPECT_NE(gMeanFrameMs, 0.0);
    EXPECT_TRUE(AnyPixel(3, 458, 40, 470, kLoopRed));     // "DebON"
    EXPECT_TRUE(AnyPixel(3, 426, 40, 438, kLoopBlack));   // "Obj 0"
    EXPECT_TRUE(AnyPixel(3, 474, 40, 486, kLoopBlack));   // the frame rate
    EXPECT_TRUE(AnyPixel(363, 458, 400, 470, kLoopBlack));   // mouse x
    EXPECT_TRUE(AnyPixel(363, 474, 400, 486, kLoopBlack));   // mouse y
    // Checking this gap confirms that the readouts are separate lines rather than one filled
    // block.
    EXPECT_FALSE(AnyPixel(3, 442, 40, 456, kLoopBlack));     // between the lines
}

TEST_F(MainLoop, KeypadPlusCyclesTheWindowScale)
{
    ASSERT_EQ(BootToTitle(), 0);
    const double scales[] = {1.5, 2.0, 1.0, 1.5};
    const int sizes[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // Each press is held for five passes yet advances the scale by one step. The scale cycles
        // 1.0, 1.5, 2.0 with windowSize 0, 1, 2, starting from 1.0.
        PressKey(Key::NUMPAD_PLUS, 5);
        EXPECT_EQ(HeadlessWindowScale(), scales[i]) << i;
        EXPECT_EQ(gCommonData.windowSize, sizes[i]) << i;
    }
}

TEST_F(MainLoop, KeyHoldCountersFollowTheKeys)
{
    ASSERT_EQ(BootToTitle(), 0);
    HoldKey(ButtonKey(Button::CONFIRM));
    for (int n = 1; n <= 3; ++n) {
        RunPasses(1);
        // gKeyHold[44] and the CONFIRM button's counter both rise by one per pass while held, and
        // they drop straight to 0 after one pass released.
        EXPECT_EQ(gKeyHold[44], n);
        EXPECT_EQ(gButtonHold[Button::CONFIRM], n);
    }
    ReleaseKey(ButtonKey(Button::CONFIRM));
    RunPasses(1);
    EXPECT_EQ(gKeyHold[44], 0);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);
}

TEST_F(MainLoop, AFailedPumpClearOrFlipEndsTheLoop)
{
    struct Case {
        int pump, clear, flip;
    };
    const Case cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Case& c : cases) {
        // A fresh fixture per case keeps the game state left behind by the previous case's ended
        // loop out of this one.
        TearDown();
        SetUp();
        ASSERT_EQ(BootToTitle(), 0);
        int framesBefore = gFrameCount;
        HeadlessSetFailures(c.pump, c.clear, c.flip);
        EXPECT_EQ(RunPasses(5), 0);
        EXPECT_TRUE(LoopEnded());
        // A failed pump or clear ends the pass before the game frame; a failed flip after it.
        EXPECT_EQ(gFrameCount, framesBefore + (c.flip ? 1 : 0));
        // The failures are cleared so that teardown and the next case run normally.
        HeadlessSetFailures(0, 0, 0);
    }
}

TEST_F(MainLoop, ClosingTheWindowEndsTheLoopAfterThePass)
{
    ASSERT_EQ(BootToTitle(), 0);
    HeadlessRequestQuit();
    // The quit request is honoured only at the end of a pass, and RunPasses still reports 0.
    EXPECT_EQ(RunPasses(3), 0);
    EXPECT_TRUE(LoopEnded());
}

TEST_F(MainLoop, AFailedFirstFlipSkipsTheLoop)
{
    // Boot flips once before the loop starts, so failing that first flip makes Boot itself return
    // non-zero.
    HeadlessSetFailures(0, 0, 1);
    EXPECT_NE(Boot(), 0);
    HeadlessSetFailures(0, 0, 0);
}
