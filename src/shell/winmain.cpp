// The program's entry point and its one loop: start-up, one pass per frame, shut-down.
#include "shell/winmain.h"

#include <cmath>
#include <cstdio>

#include "archive/archive.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

// Both views' origins on the screen; the lower view's origin (40, 250) is added to its text
// positions, as in the mouse readout.
int gUpperViewX, gUpperViewY;
int gLowerViewX, gLowerViewY;
// Indexed by a 256-step angle: entry i holds the value at i/256 of a full turn, so entry 64 is a
// quarter turn (sin 1, cos 0).
float gSinTable[256];
float gCosTable[256];
// Frames each key has been held, 0 when up; a count of exactly 1 marks the first frame of a press,
// which the debug toggle and the scale key test for.
int gKeyHold[256];
int gDebugMode;
// Cycles 1, 2, 3; the window scale is 0.5 * s + 0.5, giving 1.0, 1.5 and 2.0, and the common data
// keeps s - 1.
int gWindowScale = 1;
int gBgmEnabled;
int gSeEnabled;
int gMouseX, gMouseY;
char gNameBuffer[kNameBufferSize];

void BuildTrigTables()
{
    // 2*pi/256 as the single-precision pi divided by 128, the step in double precision.
    for (int i = 0; i < 256; ++i) {
        double x = i * 0.02454369328916073;
        gSinTable[i] = static_cast<float>(std::sin(x));
        gCosTable[i] = static_cast<float>(std::cos(x));
    }
}

int GameStartup()
{
    // The asset archives' settings come before every kit call.
    ArcSetExtension("qar");
    ArcSetKey(ArcKeySetting());
    ChangeWindowMode(1);
    SysSetAlwaysRun(1);
    // 490 high: the 320 x 240 lower view at (40, 250) ends at 490, and the white boxes below fill
    // the strip and margins around it.
    GfxSetScreenMode(400, 490, 32, 60);
    SysSetWindowCaption("レイヴルキープ ver2016-07-14");
    int kitStarted = SysInitKit();
    GfxSetDrawTarget(-2);
    TxtSetFontSize(10);
    GfxSetDrawFilter(0);
    GfxSetTransColor(0, 128, 128);

    gUpperViewY = 0;
    gUpperViewX = 0;
    gLowerViewX = 40;
    gLowerViewY = 250;
    BuildTrigTables();
    CreateDirectoryA("SaveData", nullptr);
    gSeEnabled = 1;
    gBgmEnabled = 1;

    if (GfxFlipScreen() != 0) {
        // The kit logged why it did not start; only a flip that failed after a good start is
        // this line's own news.
        TxtPrintfScreenLog(kitStarted == 0 ? "The game could not start: the first screen flip failed; "
                                             "nothing was saved."
                                           : "The game could not start; nothing was saved.");
        return -1;
    }
    return 0;
}

static void DrawLowerViewBorder()
{
    int white = GfxGetColor(255, 255, 255);
    GfxDrawBox(0, 240, 400, 250, white, 1);
    GfxDrawBox(0, 240, 40, 490, white, 1);
    GfxDrawBox(360, 240, 400, 490, white, 1);
}

static void ReadKeyboard()
{
    // Zero-filled so any key the call does not report reads as up and its count resets.
    char keys[256] = {};
    InpGetKeyStateAll(keys);
    for (int k = 0; k < 256; ++k) gKeyHold[k] = keys[k] != 0 ? gKeyHold[k] + 1 : 0;
}

static void DrawMouseReadout()
{
    InpGetMousePoint(&gMouseX, &gMouseY);
    snprintf(gNameBuffer, sizeof gNameBuffer, "%d", gMouseX);
    TxtDrawString(gLowerViewX + 323, gLowerViewY + 208, gNameBuffer, gColourBlack, 0);
    snprintf(gNameBuffer, sizeof gNameBuffer, "%d", gMouseY);
    TxtDrawString(gLowerViewX + 323, gLowerViewY + 224, gNameBuffer, gColourBlack, 0);
}

static void HandleWindowScaleKey()
{
    if (gKeyHold[Key::NUMPAD_PLUS] != 1) return;
    // 3 wraps to 0, which is bumped back to 1.
    gWindowScale = (gWindowScale + 1) % 4;
    if (gWindowScale == 0) gWindowScale = 1;
    SysSetWindowScale(gWindowScale * 0.5 + 0.5, -1.0);
    gCommonData.windowSize = gWindowScale - 1;
}

int GameRunPass()
{
    if (SysProcessMessages() != 0) return 1;
    if (GfxClearDrawScreen() != 0) return 1;
    // The game frame draws first and the border over it; keys are read only afterwards, so a press
    // acts on the next pass.
    UpdateGameFrame();
    DrawLowerViewBorder();
    ReadKeyboard();
    UpdateButtons();
    PaceFrame();
    if (gDebugMode != 0) {
        DrawDebugOverlay();
        DrawMouseReadout();
    }
    // Toggled after the overlay step, so the change shows from the next pass.
    if (gKeyHold[Key::RIGHT_CTRL] == 1) gDebugMode = (gDebugMode + 1) % 2;
    InitEnemyTypes();
    HandleWindowScaleKey();
    if (GfxFlipScreen() != 0) return 1;
    return 0;
}

void GameShutdown()
{
    SysEndKit();
}

int WinMain()
{
    if (GameStartup() != 0) {
        GameShutdown();
        return 1;
    }
    // Any nonzero pass ends the loop: a message-pump stop, or a failed clear or flip.
    while (GameRunPass() == 0) {
    }
    GameShutdown();
    return 0;
}
