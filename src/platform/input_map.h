// Conversions from raw device state (SDL scancodes, game-controller and joystick readings) to what
// the kit reports: DirectInput key codes, pad bits, D-pad bytes and the hat angle. Pure functions:
// the SDL backend only gathers the raw state and hands it here.
#pragma once

#include <cstdint>
#include <vector>

#include "backend.h"

// DirectInput code of an SDL scancode, 0 when the key has none.
int DikFromScancode(int scancode);

// Byte k of dik is 1 while a key with DirectInput code k is down. sdlKeys is SDL's keyboard state
// (one byte per scancode, count entries). The left-bracket key also reports 0x91, the code of the
// key that sits in its place on a Japanese keyboard.
void MapKeyboardState(const uint8_t* sdlKeys, int count, uint8_t dik[256]);

// The same from an X server's keymap (32 bytes, bit k of the keymap for X keycode k). X keycodes
// are Linux input codes plus 8; for Esc, the main block, F1..F12 and the keypad (input codes
// 1..88) the input code is the DirectInput code. Other keys are left out.
void MapX11Keymap(const uint8_t keymap[32], uint8_t dik[256]);

// A stick axis past half of its travel counts as a direction.
constexpr int kStickThreshold = 16384;

// Pad direction bits.
constexpr int kPadDown = 1 << 0;
constexpr int kPadLeft = 1 << 1;
constexpr int kPadRight = 1 << 2;
constexpr int kPadUp = 1 << 3;
constexpr int kPadFirstButtonBit = 4;
constexpr int kPadMaxButtons = 27;   // bits 4..30

// Controller buttons in the order the pad reports them as "button n": A, B, X, Y, left shoulder,
// right shoulder, Back, Start, left stick, right stick.
constexpr int kControllerButtons = 10;

struct ControllerRaw {
    int16_t leftX = 0;
    int16_t leftY = 0;   // positive is down
    uint8_t buttons[kControllerButtons] = {};
    uint8_t dpadUp = 0, dpadDown = 0, dpadLeft = 0, dpadRight = 0;
};

struct JoystickRaw {
    std::vector<int16_t> axes;     // axis 0 left/right, axis 1 up/down (positive down)
    std::vector<uint8_t> buttons;
    int hasHat = 0;
    uint8_t hat = 0;               // SDL hat bits: 1 up, 2 right, 4 down, 8 left
};

// Direction bits of a stick position.
int StickBits(int x, int y);
// Hundredths of a degree clockwise from up for SDL hat bits; -1 when centred.
int PovFromHat(uint8_t hat);
// SDL hat bits for four direction flags (opposite flags cancel).
uint8_t HatFromDirections(int up, int down, int left, int right);

PadSnapshot PadFromController(const ControllerRaw& raw);
PadSnapshot PadFromJoystick(const JoystickRaw& raw);

// Stable pad numbering: a device keeps its number while it stays connected; a new device takes
// the lowest free number. Ids are the devices' instance ids.
struct PadSlots {
    int32_t ids[4] = {-1, -1, -1, -1};
    int Attach(int32_t id);   // slot 0..3 (the one it had if already attached), -1 when full
    int Detach(int32_t id);   // the slot it left, -1 when unknown
    int Find(int32_t id) const;
};

// A window position in surface pixels under the window magnification.
void WindowToSurface(int wx, int wy, double scaleX, double scaleY, int* sx, int* sy);

// Window geometry. (x, y) is the corner of the window's inside (what the game draws), w x h its
// size; the desktop's frame adds the borders around it (all 0 without one, or before they are
// known). A window whose frame shows too little of itself on every display (less than a 64x32
// corner's worth) is moved onto the first display, as far inside it as it fits; and the frame's
// top edge, where its title bar and close button are, is kept below the top of the display that
// shows most of it.
struct ScreenRect {
    int x, y, w, h;
};
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
void KeepWindowOnDisplays(const std::vector<ScreenRect>& displays, int w, int h, int* x, int* y,
                          const WindowBorders& borders = {});
