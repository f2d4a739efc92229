// The boot screen: the start-up logo over four frames, each of the first three doing one of the
// loads (static tables, common pictures, save data), the fourth restoring the window and handing
// over to the opening.
#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gBootStarted;

namespace {

// The longest the boot waits for its window to get the keyboard.
constexpr int kKeyboardWaitMs = 1000;

void RestoreWindow()
{
    // The common data was put in range as it was read: size 0..2, a position not below 0.
    const int v = gCommonData.windowSize;
    SysSetWindowScale(v * 0.5 + 1.0, -1.0);
    const int p = gCommonData.windowPos;
    SysSetWindowPos(p / 10000, p % 10000);   // the kit keeps the window on a display
}

}  // namespace

void RunBootScreen()
{
    if (gBootStarted == 0) {
        gBootStarted = 1;
        gEventId = -1;
        for (int slot = 0; slot < kImageSlots; ++slot) BlankImageSlot(slot);
        LoadImage(TitleImage::LOGO, 0, 0);
    }
    DrawFrameRotated(200, 120, 1.0f, 0, TitleImage::LOGO, 0, 0);
    DrawActors(-1);
    DrawTitleOverlays(0);

    ++gSceneFrame;
    UpdateActors();
    switch (gSceneFrame) {
    case 1: InitStaticTables(); break;
    case 2:
        LoadCommonImages();
        // The load on the next frame resets the shared data while Esc is held. A desktop gives a
        // new window the keyboard a moment after it appears, and a key held since before then
        // reaches the game only from that moment: wait for it, so that this frame's reading of
        // the keys, which the load uses, sees Esc held from the start.
        InpWaitForKeyboard(kKeyboardWaitMs);
        break;
    case 3: LoadAllSaveData(); break;
    case 4:
        gTitleState = TitleState::OPENING;
        RestoreWindow();
        ResetTitleMenuState();
        gBootStarted = 0;
        BlankImageSlot(TitleImage::LOGO);
        break;
    default: break;
    }
}
