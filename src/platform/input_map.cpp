/*
 * Translates SDL input into DirectInput-style state. Key scancodes become DIK codes through a
 * table built once from kKeyPairs, and controller and joystick readings become PadSnapshot bits
 * plus a POV angle. Pad instance ids are kept in four fixed slots. StickBits and HatBits use one
 * bit layout, so a stick push and a hat press in the same direction set the same bit. The last
 * functions map window coordinates to surface coordinates and move a window frame back onto a
 * display when too little of it shows.
 */
#include "input_map.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

struct KeyPair {
    SDL_Scancode scancode;
    uint8_t dik;
};

// The whole keyboard, by DirectInput code.
constexpr KeyPair kKeyPairs[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05}, {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08}, {SDL_SCANCODE_8, 0x09}, {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C}, {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13}, {SDL_SCANCODE_T, 0x14}, {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_I, 0x17}, {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_S, 0x1F}, {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21}, {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24}, {SDL_SCANCODE_K, 0x25}, {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_X, 0x2D}, {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F}, {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34}, {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_SPACE, 0x39}, {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F2, 0x3C}, {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E}, {SDL_SCANCODE_F5, 0x3F}, {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41}, {SDL_SCANCODE_F8, 0x42}, {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_8, 0x48}, {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B}, {SDL_SCANCODE_KP_5, 0x4C}, {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F}, {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52}, {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_F13, 0x64}, {SDL_SCANCODE_F14, 0x65}, {SDL_SCANCODE_F15, 0x66},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70},   // kana
    {SDL_SCANCODE_INTERNATIONAL1, 0x73},   // ro
    {SDL_SCANCODE_INTERNATIONAL4, 0x79},   // convert
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B},   // no convert
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D},   // yen
    {SDL_SCANCODE_KP_EQUALS, 0x8D},
    {SDL_SCANCODE_AUDIOPREV, 0x90},
    {SDL_SCANCODE_STOP, 0x95},
    {SDL_SCANCODE_AUDIONEXT, 0x99},
    {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_AUDIOMUTE, 0xA0}, {SDL_SCANCODE_CALCULATOR, 0xA1},
    {SDL_SCANCODE_AUDIOPLAY, 0xA2}, {SDL_SCANCODE_AUDIOSTOP, 0xA4},
    {SDL_SCANCODE_VOLUMEDOWN, 0xAE}, {SDL_SCANCODE_VOLUMEUP, 0xB0},
    {SDL_SCANCODE_AC_HOME, 0xB2}, {SDL_SCANCODE_KP_COMMA, 0xB3},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5}, {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8}, {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7}, {SDL_SCANCODE_UP, 0xC8}, {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB}, {SDL_SCANCODE_RIGHT, 0xCD}, {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0}, {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2}, {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB}, {SDL_SCANCODE_RGUI, 0xDC}, {SDL_SCANCODE_APPLICATION, 0xDD},
    {SDL_SCANCODE_POWER, 0xDE}, {SDL_SCANCODE_SLEEP, 0xDF},
    {SDL_SCANCODE_AC_SEARCH, 0xE5}, {SDL_SCANCODE_AC_BOOKMARKS, 0xE6},
    {SDL_SCANCODE_AC_REFRESH, 0xE7}, {SDL_SCANCODE_AC_STOP, 0xE8},
    {SDL_SCANCODE_AC_FORWARD, 0xE9}, {SDL_SCANCODE_AC_BACK, 0xEA},
    {SDL_SCANCODE_COMPUTER, 0xEB}, {SDL_SCANCODE_MAIL, 0xEC},
    {SDL_SCANCODE_MEDIASELECT, 0xED},
};

// This code is not in kKeyPairs. MapKeyboardState sets it only together with the left bracket key,
// so both codes read as pressed at once.
constexpr int kJapaneseAtKey = 0x91;

// Inverts kKeyPairs into an array indexed by scancode. Unlisted scancodes keep 0, which the
// callers treat as no key.
std::array<uint8_t, SDL_NUM_SCANCODES> BuildScancodeTable()
{
    std::array<uint8_t, SDL_NUM_SCANCODES> table{};
    for (const KeyPair& p : kKeyPairs) table[p.scancode] = p.dik;
    return table;
}

// Built on first use. C++ runs a function-local static's initialiser once, even when first calls
// overlap.
const std::array<uint8_t, SDL_NUM_SCANCODES>& ScancodeTable()
{
    static const std::array<uint8_t, SDL_NUM_SCANCODES> table = BuildScancodeTable();
    return table;
}

}  // namespace

int DikFromScancode(int scancode)
{
    // Negative and out-of-range scancodes yield 0, the same as unlisted ones.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return ScancodeTable()[scancode];
}

void MapKeyboardState(const uint8_t* sdlKeys, int count, uint8_t dik[256])
{
    // The output is cleared first, so null input leaves every key released. Capping count keeps
    // reads within SDL's scancode range.
    std::memset(dik, 0, 256);
    if (!sdlKeys) return;
    const auto& table = ScancodeTable();
    if (count > SDL_NUM_SCANCODES) count = SDL_NUM_SCANCODES;
    for (int sc = 0; sc < count; ++sc) {
        if (!sdlKeys[sc] || !table[sc]) continue;
        dik[table[sc]] = 1;
        if (sc == SDL_SCANCODE_LEFTBRACKET) dik[kJapaneseAtKey] = 1;
    }
}

// Reads an X11 32-byte keymap, one bit per keycode, for DIK codes 1 through 0x58 only, where the
// keycode is the DIK code plus 8. For example, DIK 0x01 is keycode 9, which is bit 1 of byte 1.
void MapX11Keymap(const uint8_t keymap[32], uint8_t dik[256])
{
    constexpr int kX11KeycodeOffset = 8;
    constexpr int kLastSharedCode = 0x58;   // F12
    std::memset(dik, 0, 256);
    for (int code = 1; code <= kLastSharedCode; ++code) {
        const int keycode = code + kX11KeycodeOffset;
        if (keymap[keycode / 8] & (1 << (keycode % 8))) dik[code] = 1;
    }
}

// An axis value at kStickThreshold or beyond in either direction sets that direction, and positive
// y means down. The axes are tested separately, so a diagonal sets two bits.
int StickBits(int x, int y)
{
    int bits = 0;
    if (y >= kStickThreshold) bits |= kPadDown;
    if (x <= -kStickThreshold) bits |= kPadLeft;
    if (x >= kStickThreshold) bits |= kPadRight;
    if (y <= -kStickThreshold) bits |= kPadUp;
    return bits;
}

// Hat bits 1, 2, 4 and 8 are up, right, down and left. The result is in hundredths of a degree
// clockwise from up, or -1 when centred. Diagonals are tested first, so conflicting bits take the
// first match; up and down alone read as 0.
int PovFromHat(uint8_t hat)
{
    const int up = hat & 1, right = hat & 2, down = hat & 4, left = hat & 8;
    if (up && right) return 4500;
    if (right && down) return 13500;
    if (down && left) return 22500;
    if (left && up) return 31500;
    if (up) return 0;
    if (right) return 9000;
    if (down) return 18000;
    if (left) return 27000;
    return -1;
}

// Opposite directions pressed together cancel, so up with down contributes no vertical bit.
uint8_t HatFromDirections(int up, int down, int left, int right)
{
    uint8_t hat = 0;
    if (up && !down) hat |= 1;
    if (down && !up) hat |= 4;
    if (right && !left) hat |= 2;
    if (left && !right) hat |= 8;
    return hat;
}

static int HatBits(uint8_t hat)
{
    int bits = 0;
    if (hat & 4) bits |= kPadDown;
    if (hat & 8) bits |= kPadLeft;
    if (hat & 2) bits |= kPadRight;
    if (hat & 1) bits |= kPadUp;
    return bits;
}

// Controller buttons take consecutive bits from kPadFirstButtonBit. The D-pad is reported as its
// four flags and also, after HatFromDirections drops opposite pairs, as POV and direction bits.
PadSnapshot PadFromController(const ControllerRaw& raw)
{
    PadSnapshot pad;
    pad.connected = 1;
    pad.gameController = 1;
    pad.dpad.up = raw.dpadUp ? 1 : 0;
    pad.dpad.down = raw.dpadDown ? 1 : 0;
    pad.dpad.left = raw.dpadLeft ? 1 : 0;
    pad.dpad.right = raw.dpadRight ? 1 : 0;
    // Seen as a plain pad, the D-pad is the pad's hat.
    const uint8_t hat = HatFromDirections(raw.dpadUp, raw.dpadDown, raw.dpadLeft, raw.dpadRight);
    pad.pov = PovFromHat(hat);
    pad.bits = StickBits(raw.leftX, raw.leftY) | HatBits(hat);
    for (int n = 0; n < kControllerButtons; ++n)
        if (raw.buttons[n]) pad.bits |= 1 << (kPadFirstButtonBit + n);
    return pad;
}

PadSnapshot PadFromJoystick(const JoystickRaw& raw)
{
    PadSnapshot pad;
    pad.connected = 1;
    pad.gameController = 0;
    // Axes 0 and 1 act as the stick, and a missing axis reads as centred.
    const int x = raw.axes.size() > 0 ? raw.axes[0] : 0;
    const int y = raw.axes.size() > 1 ? raw.axes[1] : 0;
    pad.bits = StickBits(x, y);
    if (raw.hasHat) {
        pad.pov = PovFromHat(raw.hat);
        pad.bits |= HatBits(raw.hat);
    }
    const int n = raw.buttons.size() < size_t(kPadMaxButtons) ? int(raw.buttons.size()) : kPadMaxButtons;
    for (int b = 0; b < n; ++b)
        if (raw.buttons[b]) pad.bits |= 1 << (kPadFirstButtonBit + b);
    return pad;
}

// Each slot holds an instance id, with -1 marking a free slot. Returns the slot holding id, or -1
// if there is none.
int PadSlots::Find(int32_t id) const
{
    for (int i = 0; i < 4; ++i)
        if (ids[i] == id) return i;
    return -1;
}

// An id that is already attached keeps its slot, so repeated attach events do not use up slots.
// Otherwise the lowest free slot is taken, and -1 means all four are in use.
int PadSlots::Attach(int32_t id)
{
    const int have = Find(id);
    if (have >= 0) return have;
    for (int i = 0; i < 4; ++i) {
        if (ids[i] == -1) {
            ids[i] = id;
            return i;
        }
    }
    return -1;
}

// Returns the freed slot, or -1 when the id had no slot.
int PadSlots::Detach(int32_t id)
{
    const int slot = Find(id);
    if (slot >= 0) ids[slot] = -1;
    return slot;
}

void WindowToSurface(int wx, int wy, double scaleX, double scaleY, int* sx, int* sy)
{
    // A zero or negative scale counts as 1. floor rounds toward minus infinity, so with scale 2,
    // window x 5 maps to 2 and x -1 maps to -1 rather than 0.
    if (scaleX <= 0) scaleX = 1;
    if (scaleY <= 0) scaleY = 1;
    *sx = int(std::floor(wx / scaleX));
    *sy = int(std::floor(wy / scaleY));
}

// Returns the length of the common part of [a0, a0 + aLen) and [b0, b0 + bLen), or 0 when they are
// disjoint. The 64-bit arithmetic keeps sums of int coordinates from overflowing.
static int64_t Overlap(int64_t a0, int64_t aLen, int64_t b0, int64_t bLen)
{
    const int64_t lo = std::max<int64_t>(a0, b0);
    const int64_t hi = std::min<int64_t>(a0 + aLen, b0 + bLen);
    return hi > lo ? hi - lo : 0;
}

// Works on the outer frame, which is the client rectangle widened by the borders, and writes back
// a client position. The frame counts as shown when at least 64 by 32 of it overlaps some display,
// or all of it when the frame is smaller. Otherwise it is clamped into the first display, against
// the left or top edge when it is larger than that display.
void KeepWindowOnDisplays(const std::vector<ScreenRect>& displays, int w, int h, int* x, int* y,
                          const WindowBorders& borders)
{
    if (displays.empty()) return;
    // The frame's rectangle.
    const int64_t fw = int64_t(w) + borders.left + borders.right;
    const int64_t fh = int64_t(h) + borders.top + borders.bottom;
    int64_t fx = int64_t(*x) - borders.left;
    int64_t fy = int64_t(*y) - borders.top;
    const int64_t needW = std::min<int64_t>(fw, 64), needH = std::min<int64_t>(fh, 32);
    bool shows = false;
    for (const ScreenRect& d : displays)
        shows = shows || (Overlap(fx, fw, d.x, d.w) >= needW && Overlap(fy, fh, d.y, d.h) >= needH);
    if (!shows) {
        const ScreenRect& d = displays[0];
        fx = std::clamp<int64_t>(fx, d.x, int64_t(d.x) + std::max<int64_t>(d.w - fw, 0));
        fy = std::clamp<int64_t>(fy, d.y, int64_t(d.y) + std::max<int64_t>(d.h - fh, 0));
    }
    // Takes the display with the largest overlap, keeping the first on ties or when nothing
    // overlaps, then pushes the frame's top down to that display's top. For example, a frame at y
    // -20 on a display starting at 0 moves to 0, which puts the client y at borders.top.
    const ScreenRect* most = &displays[0];
    int64_t mostArea = -1;
    for (const ScreenRect& d : displays) {
        const int64_t area = Overlap(fx, fw, d.x, d.w) * Overlap(fy, fh, d.y, d.h);
        if (area > mostArea) {
            most = &d;
            mostArea = area;
        }
    }
    fy = std::max<int64_t>(fy, most->y);
    *x = int(std::clamp<int64_t>(fx + borders.left, INT_MIN, INT_MAX));
    *y = int(std::clamp<int64_t>(fy + borders.top, INT_MIN, INT_MAX));
}
