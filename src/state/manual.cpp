// The manual: fifteen pictured pages over the upper view, one held in memory at a time, with the
// row of page numbers in the lower view. LEFT and RIGHT turn the pages (a press wraps around,
// holding stops at the ends); CANCEL leaves. The title's main menu, the town's hub and the dungeon
// open it; the dungeon draws its page in its own frame order and turns it with TurnManualPage.
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gManualOpen;

namespace {

constexpr int kMainMenuManualRow = 1;

// Digit rows of UiImage::NUMBER: the page shown, and the others.
constexpr int kCurrentDigits = 510;
constexpr int kOtherDigits = 520;

void DrawPageNumbers(int page)
{
    for (int i = 0; i < kManualPages; ++i) {
        // Centred in the 320-pixel view, 20 apart; the page shown stands 4 pixels higher.
        const int x = 160 - kManualPages * 20 / 2 + 20 * i;
        if (i == page)
            DrawNumberLower(x, 30, i + 1, kCurrentDigits, 8, 1);
        else
            DrawNumberLower(x, 34, i + 1, kOtherDigits, 8, 1);
    }
}

}  // namespace

int TurnManualPage(int* page)
{
    // LEFT, else RIGHT: only the page shown is held in memory.
    if (ListCursorUp(page, nullptr, kManualPages, kManualPages, 3, ListAxis::HORIZONTAL) == 0 &&
        ListCursorDown(page, nullptr, kManualPages, kManualPages, 3, ListAxis::HORIZONTAL) == 0)
        return 0;
    LoadImage(kManualImage, *page, 0);
    return 1;
}

int RunManualScreen(int* page, int* loaded)
{
    if (*loaded == 0) {
        LoadImage(kManualImage, 0, 0);
        *loaded = 1;
    }
    DrawFrame(0, 0, kManualImage, 0, 0);
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaptionLower(0, 2, -1, -1, -1);
    DrawPageNumbers(*page);
    DrawSyegaGain();

    TurnManualPage(page);
    if (gButtonHold[Button::CANCEL] != 1) return 0;
    PlaySe(1, -1.0f);
    BlankImageSlot(kManualImage);
    *loaded = 0;
    return 1;
}

void RunManual()
{
    gMenuCount = kManualPages;
    if (RunManualScreen(&gTitleMenuCursor[0], &gManualOpen) == 0) return;
    ResetTitleMenuState();
    gTitleMenuCursor[0] = kMainMenuManualRow;
    gTitleState = TitleState::MAIN_MENU;
}
