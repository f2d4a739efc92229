#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cstring>
#include <set>

#include "platform/input_map.h"

TEST(InputMap, KeysGameAndDebugScreensReadHaveTheirDirectInputCodes)
{
    const struct {
        SDL_Scancode sc;
        int dik;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},   {SDL_SCANCODE_E, 18},      {SDL_SCANCODE_O, 24},
        {SDL_SCANCODE_A, 30},       {SDL_SCANCODE_S, 31},      {SDL_SCANCODE_D, 32},
        {SDL_SCANCODE_F, 33},       {SDL_SCANCODE_SEMICOLON, 39},
        {SDL_SCANCODE_Z, 44},       {SDL_SCANCODE_X, 45},      {SDL_SCANCODE_C, 46},
        {SDL_SCANCODE_V, 47},       {SDL_SCANCODE_M, 50},      {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_KP_PLUS, 78}, {SDL_SCANCODE_KP_0, 82},   {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_LCTRL, 29},   {SDL_SCANCODE_HOME, 199},  {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_LEFT, 203},   {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_DOWN, 208},
        {SDL_SCANCODE_DELETE, 211}, {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_KP_ENTER, 156},
        {SDL_SCANCODE_F12, 88},     {SDL_SCANCODE_RALT, 184},  {SDL_SCANCODE_KP_DIVIDE, 181},
    };
    for (const auto& c : cases) EXPECT_EQ(DikFromScancode(c.sc), c.dik) << "scancode " << c.sc;
    EXPECT_EQ(DikFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(DikFromScancode(-5), 0);
    EXPECT_EQ(DikFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST(InputMap, EveryKeyOfAStandardKeyboardHasItsOwnCode)
{
    std::set<int> seen;
    for (int sc = SDL_SCANCODE_A; sc <= SDL_SCANCODE_KP_PERIOD; ++sc) {
        if (sc == SDL_SCANCODE_NONUSHASH) continue;   // the same key as backslash
        const int dik = DikFromScancode(sc);
        EXPECT_NE(dik, 0) << "scancode " << sc;
        EXPECT_TRUE(seen.insert(dik).second) << "code " << dik << " given twice";
    }
    for (int sc = SDL_SCANCODE_LCTRL; sc <= SDL_SCANCODE_RGUI; ++sc) {
        EXPECT_NE(DikFromScancode(sc), 0);
        EXPECT_TRUE(seen.insert(DikFromScancode(sc)).second);
    }
}

TEST(InputMap, KeyboardStateFillsTheCodeTable)
{
    uint8_t sdl[SDL_NUM_SCANCODES] = {};
    sdl[SDL_SCANCODE_Z] = 1;
    sdl[SDL_SCANCODE_RCTRL] = 1;
    sdl[SDL_SCANCODE_LEFTBRACKET] = 1;
    sdl[SDL_SCANCODE_UNKNOWN] = 1;
    uint8_t dik[256];
    std::memset(dik, 0xEE, sizeof dik);
    MapKeyboardState(sdl, SDL_NUM_SCANCODES, dik);
    int down = 0;
    for (int k = 0; k < 256; ++k) down += dik[k] != 0;
    EXPECT_EQ(down, 4);
    EXPECT_EQ(dik[44], 1);
    EXPECT_EQ(dik[157], 1);
    EXPECT_EQ(dik[0x1A], 1);
    EXPECT_EQ(dik[0x91], 1);

    // A short state array reads only what it has; a missing one clears everything.
    MapKeyboardState(sdl, SDL_SCANCODE_Z, dik);
    EXPECT_EQ(dik[44], 0);
    EXPECT_EQ(dik[0x1A], 0);
    MapKeyboardState(nullptr, 0, dik);
    for (int k = 0; k < 256; ++k) EXPECT_EQ(dik[k], 0);
}

TEST(InputMap, HatAnglesAndDirectionsToHat)
{
    const struct {
        uint8_t hat;
        int pov;
    } cases[] = {{0, -1},     {1, 0},      {3, 4500},  {2, 9000},  {6, 13500},
                 {4, 18000},  {12, 22500}, {8, 27000}, {9, 31500}};
    for (const auto& c : cases) EXPECT_EQ(PovFromHat(c.hat), c.pov) << int(c.hat);

    EXPECT_EQ(HatFromDirections(1, 0, 0, 0), 1);
    EXPECT_EQ(HatFromDirections(0, 1, 1, 0), 12);
    EXPECT_EQ(HatFromDirections(1, 1, 0, 1), 2);   // up and down cancel
    EXPECT_EQ(HatFromDirections(0, 0, 1, 1), 0);
}

TEST(InputMap, StickPastHalfItsTravelGivesDirections)
{
    const struct {
        int x, y, bits;
    } cases[] = {
        {0, 0, 0},
        {16383, -16383, 0},
        {16384, 0, kPadRight},
        {-16384, 0, kPadLeft},
        {-16383, 16383, 0},
        {0, 16384, kPadDown},
        {0, -16384, kPadUp},
        {0, 32767, kPadDown},
        {0, -32768, kPadUp},
        {-32768, 32767, kPadLeft | kPadDown},
    };
    for (const auto& c : cases) EXPECT_EQ(StickBits(c.x, c.y), c.bits) << c.x << "," << c.y;
}

TEST(InputMap, ControllerButtonsDpadAndStick)
{
    ControllerRaw idle;
    PadSnapshot p = PadFromController(idle);
    EXPECT_EQ(p.connected, 1);
    EXPECT_EQ(p.gameController, 1);
    EXPECT_EQ(p.bits, 0);
    EXPECT_EQ(p.pov, -1);

    // Button n is bit 4 + n: A 0, B 1, X 2, Y 3, LB 4, RB 5, Back 6, Start 7, LS 8, RS 9.
    for (int n = 0; n < kControllerButtons; ++n) {
        ControllerRaw raw;
        raw.buttons[n] = 1;
        EXPECT_EQ(PadFromController(raw).bits, 1 << (4 + n)) << n;
    }

    ControllerRaw dpad;
    dpad.dpadDown = 1;
    dpad.dpadLeft = 1;
    p = PadFromController(dpad);
    EXPECT_EQ(p.dpad.down, 1);
    EXPECT_EQ(p.dpad.left, 1);
    EXPECT_EQ(p.dpad.up, 0);
    EXPECT_EQ(p.dpad.right, 0);
    EXPECT_EQ(p.bits, kPadDown | kPadLeft);
    EXPECT_EQ(p.pov, 22500);

    ControllerRaw stick;
    stick.leftX = 30000;
    stick.dpadRight = 1;   // the same direction twice is still one bit
    stick.buttons[1] = 1;
    p = PadFromController(stick);
    EXPECT_EQ(p.bits, kPadRight | (1 << 5));
    EXPECT_EQ(p.dpad.right, 1);
    EXPECT_EQ(p.pov, 9000);
}

TEST(InputMap, JoystickAxesButtonsAndHat)
{
    JoystickRaw raw;
    PadSnapshot p = PadFromJoystick(raw);   // no axes, no buttons, no hat
    EXPECT_EQ(p.connected, 1);
    EXPECT_EQ(p.gameController, 0);
    EXPECT_EQ(p.bits, 0);
    EXPECT_EQ(p.pov, -1);
    EXPECT_EQ(p.dpad.up + p.dpad.down + p.dpad.left + p.dpad.right, 0);

    raw.axes = {-20000, 0, 32767};   // a third axis is not a direction
    raw.buttons = {0, 0, 1};
    raw.hasHat = 1;
    raw.hat = 1;
    p = PadFromJoystick(raw);
    EXPECT_EQ(p.bits, kPadLeft | kPadUp | (1 << 6));
    EXPECT_EQ(p.pov, 0);

    // Many buttons: the bits stop below the sign bit.
    raw = JoystickRaw{};
    raw.buttons.assign(40, 1);
    p = PadFromJoystick(raw);
    EXPECT_EQ(p.bits, int(0x7FFFFFF0u));
}

TEST(InputMap, PadNumbersStayStableAcrossHotPlug)
{
    PadSlots slots;
    EXPECT_EQ(slots.Attach(10), 0);
    EXPECT_EQ(slots.Attach(11), 1);
    EXPECT_EQ(slots.Attach(12), 2);
    EXPECT_EQ(slots.Attach(11), 1);    // already there
    EXPECT_EQ(slots.Detach(11), 1);    // pad 2 unplugged: the others keep their numbers
    EXPECT_EQ(slots.Find(12), 2);
    EXPECT_EQ(slots.Attach(13), 1);    // a new pad takes the free number
    EXPECT_EQ(slots.Attach(14), 3);
    EXPECT_EQ(slots.Attach(15), -1);   // a fifth has no number
    EXPECT_EQ(slots.Detach(99), -1);
}

TEST(InputMap, MousePositionInSurfacePixels)
{
    int x = 0, y = 0;
    WindowToSurface(300, 299, 1.5, 1.5, &x, &y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 199);
    WindowToSurface(799, 979, 2.0, 2.0, &x, &y);
    EXPECT_EQ(x, 399);
    EXPECT_EQ(y, 489);
    WindowToSurface(-3, 5, 2.0, 0.0, &x, &y);   // left of the window; a bad scale counts as 1
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 5);
}

// Keys held before the window had the keyboard are read from the X server's keymap, by keycode.
TEST(InputMap, X11KeymapGivesTheKeysWhoseCodesAgree)
{
    const struct {
        int keycode;
        int dik;   // 0: left out
    } cases[] = {
        {9, 0x01},    // Esc
        {52, 0x2C},   // Z
        {65, 0x39},   // space
        {86, 0x4E},   // keypad plus
        {96, 0x58},   // F12
        {111, 0},     // up arrow: its code differs
        {8, 0},       // below the first key
    };
    for (const auto& c : cases) {
        uint8_t keymap[32] = {};
        keymap[c.keycode / 8] |= uint8_t(1 << (c.keycode % 8));
        uint8_t dik[256];
        std::memset(dik, 0xAA, sizeof dik);
        MapX11Keymap(keymap, dik);
        for (int k = 0; k < 256; ++k) EXPECT_EQ(dik[k], k == c.dik && c.dik ? 1 : 0) << c.keycode << " -> " << k;
    }
}

TEST(InputMap, WindowStaysOnAVisibleDisplay)
{
    const std::vector<ScreenRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        int x, y, w, h;
        int wantX, wantY;
    } cases[] = {
        {100, 100, 400, 490, 100, 100},          // fully on the first display
        {2000, 50, 800, 980, 2000, 50},          // on the second
        {1900, 10, 400, 490, 1900, 10},          // across both
        {-300, 10, 400, 490, -300, 10},          // mostly off, but a corner still shows
        {-390, 10, 400, 490, 0, 10},             // only 10 pixels show: moved in
        {50000, 50000, 400, 490, 1520, 590},     // far away (a damaged save)
        {-2147483647, 5, 400, 490, 0, 5},
        {10, 1070, 400, 490, 10, 590},           // title bar below the bottom edge
        {0, 0, 4000, 3000, 0, 0},                // larger than any display
    };
    for (const auto& c : cases) {
        int x = c.x, y = c.y;
        KeepWindowOnDisplays(displays, c.w, c.h, &x, &y);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
    }
    int x = -5000, y = -5000;
    KeepWindowOnDisplays({}, 400, 490, &x, &y);   // nothing known: left alone
    EXPECT_EQ(x, -5000);
}

// The corner asked for is the inside's; a desktop frame with a 20-pixel title bar must still
// show its top edge. A first start asks for (0, 0).
TEST(InputMap, WindowFrameTopStaysOnTheDisplay)
{
    const std::vector<ScreenRect> displays = {{0, 0, 1024, 768}, {1024, -200, 1280, 1024}};
    const WindowBorders frame{20, 1, 1, 1};
    const struct {
        int x, y;
        WindowBorders borders;
        int wantX, wantY;
    } cases[] = {
        {0, 0, frame, 0, 20},              // a first start: the title bar comes down on the screen
        {1, 20, frame, 1, 20},             // a stored corner whose frame shows: kept
        {300, 5, frame, 300, 20},
        {300, 200, frame, 300, 200},
        {0, 0, {}, 0, 0},                  // no frame (no window manager): as asked
        {300, -50, {}, 300, 0},            // above the display: down to its top
        {1300, -150, frame, 1300, -150},   // the second display reaches higher: kept
        {1300, -210, frame, 1300, -180},
        {700, 10, frame, 700, 20},         // across both: the first shows most of it
        {900, 10, frame, 900, 10},         // the second shows most, its title bar too
        {-390, 0, frame, 1, 20},           // mostly off to the left: moved in, frame and all
        {50000, 50000, frame, 623, 277},   // far away: inside the first display, frame and all
    };
    for (const auto& c : cases) {
        int x = c.x, y = c.y;
        KeepWindowOnDisplays(displays, 400, 490, &x, &y, c.borders);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y << " top border " << c.borders.top;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y << " top border " << c.borders.top;
    }
}
