// The 14 logical buttons: keyboard or joypad, once a frame; the menu repeat tests.
#include "platform/kit.h"
#include "shell/shell.h"

// Frames each logical button has been held, 0 while released; rebuilt by UpdateButtons from the
// key or pad table.
int gButtonHold[Button::COUNT];
// Used two ways: entries 0 to 13 hold the key code of each button, and every entry's hold counts
// frames for the key whose code is its index.
ButtonMapEntry gKeyConfig[256];
ButtonMapEntry gPadConfig[256];
int gDefaultKeyCodes[16];
int gDefaultPadCodes[16];
// -1 until one of pads 1 to 3 reports a pressed bit.
int gPadInUse = -1;

// DirectInput key codes and pad bits (0 down, 1 left, 2 right, 3 up, 4 + n button n), by Button.
static const int kDefaultKeys[Button::COUNT] = {200, 208, 203, 205, 44, 45, 46,
                                                47,  30,  31,  57,  50, 32, 33};
// The first button reads pad bit 3, the second bit 0, and so on.
static const int kDefaultPadBits[Button::COUNT] = {3, 0, 1, 2, 5, 4, 6, 7, 8, 9, 11, 12, 10, 13};

// Only the codes of the first COUNT entries are rewritten; hold counters are not reset.
void SetDefaultKeyConfig()
{
    for (int k = 0; k < Button::COUNT; ++k) {
        gDefaultKeyCodes[k] = kDefaultKeys[k];
        gDefaultPadCodes[k] = kDefaultPadBits[k];
        gKeyConfig[k].code = gDefaultKeyCodes[k];
        gPadConfig[k].code = gDefaultPadCodes[k];
    }
}

static int AnyPadTouched()
{
    int touched = 0;
    for (int pad = 1; pad <= 3; ++pad)
        if (InpGetJoypadBits(pad) != 0) touched = 1;
    return touched;
}

static void CountPadBits(const JoypadXState& x, int hat)
{
    // The POV hat is in hundredths of a degree, so 0, 9000, 18000 and 27000 are up, right, down
    // and left.
    int bits = InpGetJoypadBits(gPadInUse);
    for (int j = 0; j < 14; ++j) {
        int held;
        switch (j) {
        case 0: held = x.down != 0 || hat == 18000 || (bits & 1) != 0; break;
        case 1: held = x.left != 0 || hat == 27000 || (bits & 2) != 0; break;
        case 2: held = x.right != 0 || hat == 9000 || (bits & 4) != 0; break;
        case 3: held = x.up != 0 || hat == 0 || (bits & 8) != 0; break;
        default: held = (bits >> j) & 1; break;
        }
        // Counts up while held and drops to 0 on release; bits 4 to 13 come straight from the pad
        // bits.
        gPadConfig[j].hold = held ? gPadConfig[j].hold + 1 : 0;
    }
}

void UpdateButtons()
{
    if (gPadInUse == -1) {
        // With no break, the highest-numbered pad that reports bits is chosen.
        for (int pad = 1; pad <= 3; ++pad)
            if (InpGetJoypadBits(pad) != 0) gPadInUse = pad;
    }

    JoypadXState x{};
    int xStateRead = InpGetJoypadXState(gPadInUse, &x) == 0;
    JoypadDirectState direct{-1};
    InpGetJoypadDirectState(gPadInUse, &direct);
    int hat = direct.pov;

    if (gPadInUse >= 1 && gPadInUse <= 3) CountPadBits(x, hat);

    for (int j = 0; j < 256; ++j) gKeyConfig[j].hold = gKeyHold[j];

    // Any pad activity switches the whole frame to the pad table, otherwise the keyboard is read.
    int fromPad = hat != -1 || xStateRead || AnyPadTouched();
    const ButtonMapEntry* table = fromPad ? gPadConfig : gKeyConfig;
    int codeLimit = fromPad ? 16 : 256;
    for (int k = 0; k < Button::COUNT; ++k) {
        int c = table[k].code;
        // A code outside the table leaves that button's previous hold count in place.
        if (c >= 0 && c < codeLimit) gButtonHold[k] = table[c].hold;
    }
}

// A press fires once whatever the cursor; holding repeats on the 18th, 21st, ... frame while the
// cursor is not at that end of the list.
static int Repeats(int button, bool notAtEnd)
{
    int n = gButtonHold[button];
    // Hold counts 16 and 17 do nothing; resetting gCursorTimer marks every accepted step.
    if (n == 1 || (n > 15 && n % 3 == 0 && notAtEnd)) {
        gCursorTimer = 0;
        return 1;
    }
    return 0;
}

// With count 0 or 1 the test is false, so only the first frame of a press moves the cursor.
int RepeatDown(int cursor, int count) { return Repeats(Button::DOWN, cursor < count - 1); }
int RepeatUp(int cursor) { return Repeats(Button::UP, cursor > 0); }
int RepeatRight(int cursor, int count) { return Repeats(Button::RIGHT, cursor < count - 1); }
int RepeatLeft(int cursor) { return Repeats(Button::LEFT, cursor > 0); }
