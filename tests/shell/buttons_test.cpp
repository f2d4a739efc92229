// Keyboard and joypad into the 14 logical buttons, through real passes of the main loop.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

class Buttons : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(BootToTitle(), 0);
    }

    // Returns a connected pad; a pov of -1 means the hat is centred.
    static PadSnapshot Pad(int gameController, int bits = 0, int pov = -1)
    {
        PadSnapshot p;
        p.connected = 1;
        p.gameController = gameController;
        p.bits = bits;
        p.pov = pov;
        return p;
    }
};

// The stick's down bit, as the "stick" case below uses it.
constexpr int kPadDown = 1 << 0;
constexpr int kPadButton1 = 1 << 5;   // CONFIRM's pad bit

}  // namespace

TEST_F(Buttons, DefaultKeysDriveTheButtons)
{
    // The default key for each button, indexed by button number.
    const int keys[Button::COUNT] = {200, 208, 203, 205, 44, 45, 46, 47, 30, 31, 57, 50, 32, 33};
    for (int b = 0; b < Button::COUNT; ++b) {
        HoldKey(keys[b]);
        RunPasses(2);
        // A held key adds 1 to its button per pass, so 2 after two passes, and a single pass after
        // release sets it back to 0.
        EXPECT_EQ(gButtonHold[b], 2) << b;
        ReleaseKey(keys[b]);
        RunPasses(1);
        EXPECT_EQ(gButtonHold[b], 0) << b;
    }
}

TEST_F(Buttons, TheLastPadAnsweringIsAdoptedForGood)
{
    HeadlessSetPad(2, Pad(0, kPadButton1));
    HeadlessSetPad(3, Pad(0, kPadButton1));
    RunPasses(1);
    // Both pads press in the same pass, and the higher-numbered pad 3 is the one adopted.
    EXPECT_EQ(gPadInUse, 3);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 1);
    HeadlessSetPad(2, Pad(0));
    HeadlessSetPad(3, Pad(0));
    HeadlessSetPad(1, Pad(0, kPadButton1));
    RunPasses(1);
    EXPECT_EQ(gPadInUse, 3);
    // Pad 1 is touched, so the pad is this frame's source, but its bits are not counted.
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);
}

TEST_F(Buttons, AnIdleAdoptedPadSilencesTheKeyboardOnlyWhenItIsAGameController)
{
    for (int gameController : {1, 0}) {
        // Tears down and sets up again, so each controller flag starts from a freshly booted title
        // with no pad adopted.
        TearDown();
        SetUp();
        HeadlessSetPad(1, Pad(gameController, kPadButton1));
        RunPasses(1);
        ASSERT_EQ(gPadInUse, 1);
        HeadlessSetPad(1, Pad(gameController));   // adopted, now idle
        HoldKey(ButtonKey(Button::CONFIRM));
        RunPasses(3);
        EXPECT_EQ(gKeyHold[ButtonKey(Button::CONFIRM)], 3);
        // The key's own counter keeps running in both cases, but an idle adopted game controller
        // keeps it from reaching the button.
        EXPECT_EQ(gButtonHold[Button::CONFIRM], gameController ? 0 : 3);
    }
    // A hat that is not centred makes the pad the source, whatever the keys do.
    HeadlessSetPad(1, Pad(0, 0, 4500));
    RunPasses(1);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);
}

TEST_F(Buttons, DirectionSourcesOfThePadCountOncePerFrame)
{
    struct Case {
        const char* what;
        int dpadDown, pov, bits;
        int down;   // DOWN's counter after two frames
    };
    // The D-pad, a hat of 18000 and the stick bit each give DOWN 2 after two passes, and all three
    // together still give 2; a hat of 13500 gives no direction.
    const Case cases[] = {
        {"D-pad", 1, -1, 0, 2},
        {"hat", 0, 18000, 0, 2},
        {"stick", 0, -1, kPadDown, 2},
        {"all three", 1, 18000, kPadDown, 2},
        {"a diagonal hat gives no direction", 0, 13500, 0, 0},
    };
    for (const Case& c : cases) {
        PadSnapshot p = Pad(1, c.bits, c.pov);
        p.dpad.down = static_cast<uint8_t>(c.dpadDown);
        HeadlessSetPad(1, p);
        // Adopts pad 1 directly, so its first pass already counts without an earlier press.
        gPadInUse = 1;
        RunPasses(2);
        EXPECT_EQ(gButtonHold[Button::DOWN], c.down) << c.what;
        EXPECT_EQ(gButtonHold[Button::UP], 0) << c.what;
        // Releasing everything and running one pass returns DOWN to 0 before the next case.
        HeadlessSetPad(1, Pad(1));
        RunPasses(1);
        EXPECT_EQ(gButtonHold[Button::DOWN], 0) << c.what;
    }
}
