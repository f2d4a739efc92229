// The manual, the options screen and the award list. Their pages are not built yet: these least
// forms show the menu background and go back to the main menu on CANCEL, on their own row, as
// the screens do when they are left.
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

namespace {

void RunSideScreen(int mainMenuRow)
{
    DrawMenuBackground();
    DrawTitleOverlays();
    if (gButtonHold[Button::CANCEL] != 1) return;
    PlaySe(1, -1.0f);
    gSceneFrame = 0;
    gCursorTimer = 0;
    gTitleMenuCursor[0] = mainMenuRow;
    gTitleState = TitleState::MAIN_MENU;
}

}  // namespace

void RunManual()
{
    RunSideScreen(1);
}

void RunOptionsScreen()
{
    RunSideScreen(2);
}

void RunAwardList()
{
    RunSideScreen(3);
}
