// A game controller through the SDL backend, on SDL's dummy drivers with a virtual controller:
// its arrival and departure, its buttons and stick reaching the game's button counters, and the
// keyboard's place beside it. Skipped where SDL cannot start or attach a virtual controller.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "support/headless_kit.h"

namespace {

constexpr int kPadTestKeyZ = 44;   // CONFIRM on the keyboard

class VirtualPad : public ::testing::Test {
protected:
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    HeadlessKit kit;   // a kit in a fresh folder, here on the SDL backend
    int device = -1;
    SDL_Joystick* stick = nullptr;   // the test's own hold on the virtual device, to move it

    void SetUp() override
    {
        KitInstallBackend(MakeSdlBackend());
        if (kit.Start() != 0) GTEST_SKIP() << "SDL cannot start here";
        SetDefaultKeyConfig();
        gPadInUse = -1;
        for (int& k : gKeyHold) k = 0;
    }
    void TearDown() override
    {
        Detach();
        gPadInUse = -1;
        for (int& k : gKeyHold) k = 0;
    }

    // A virtual game controller with every button and axis a common controller has.
    bool Attach()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "virtual controller";
        device = SDL_JoystickAttachVirtualEx(&desc);
        if (device < 0) return false;
        stick = SDL_JoystickOpen(device);
        return stick != nullptr && SDL_IsGameController(device);
    }
    void Detach()
    {
        if (stick) SDL_JoystickClose(stick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        stick = nullptr;
        device = -1;
    }

    // With every button and axis present, the virtual device's numbers are the controller's.
    void Press(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0); }
    void Tilt(SDL_GameControllerAxis a, int16_t value) { SDL_JoystickSetVirtualAxis(stick, a, value); }

    // One pass of the game's input: the kit's events and snapshot, the keyboard as the game
    // counts it (Z held for `zHeld` frames, since the dummy driver has no keyboard), the buttons.
    void Frame(int zHeld = 0)
    {
        ASSERT_EQ(SysProcessMessages(), 0);
        gKeyHold[kPadTestKeyZ] = zHeld;
        UpdateButtons();
    }
};

}  // namespace

TEST_F(VirtualPad, DrivesTheGameThroughTheBackendAndComesBackAfterADetach)
{
    SDL_version linked;
    SDL_GetVersion(&linked);
    if (SDL_VERSIONNUM(linked.major, linked.minor, linked.patch) < SDL_VERSIONNUM(2, 24, 0))
        GTEST_SKIP() << "SDL before 2.24 has no virtual game controllers";
    ASSERT_TRUE(Attach()) << SDL_GetError();

    // Connected but untouched: the keyboard still answers, and no pad is adopted.
    Frame(1);
    EXPECT_EQ(InpGetJoypadBits(1), 0);
    EXPECT_EQ(gPadInUse, -1);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 1);

    // B confirms: the counter runs while it is held and drops when it is let go.
    Press(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_EQ(gPadInUse, 1);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 1);
    Frame();
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 2);
    Press(SDL_CONTROLLER_BUTTON_B, false);
    Frame();
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);

    // The left stick past half its travel is an arrow.
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frame();
    Frame();
    EXPECT_EQ(gButtonHold[Button::RIGHT], 2);
    EXPECT_EQ(gButtonHold[Button::LEFT], 0);
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Frame();
    EXPECT_EQ(gButtonHold[Button::RIGHT], 0);
    EXPECT_EQ(gButtonHold[Button::UP], 1);
    Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frame();
    EXPECT_EQ(gButtonHold[Button::UP], 0);

    // Once the controller was used, the keyboard is not read while it stays connected.
    Frame(1);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);

    // Unplugged, the keyboard answers again.
    Detach();
    Frame(1);
    EXPECT_EQ(InpGetJoypadBits(1), 0);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 1);

    // Plugged in again, it comes back as pad 1, the one the game follows, and its A cancels.
    ASSERT_TRUE(Attach()) << SDL_GetError();
    Press(SDL_CONTROLLER_BUTTON_A, true);
    Frame(2);
    EXPECT_NE(InpGetJoypadBits(1), 0);
    EXPECT_EQ(gButtonHold[Button::CANCEL], 1);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0) << "the keyboard is not read again";
    Press(SDL_CONTROLLER_BUTTON_A, false);
    Frame(3);
    EXPECT_EQ(gButtonHold[Button::CANCEL], 0);
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);
}
