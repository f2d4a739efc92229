// The manual: fifteen pictured pages over the upper view, one held in memory at a time, with the
// row of page numbers in the lower view. LEFT and RIGHT turn the pages (a press wraps around,
// holding stops at the ends); CANCEL goes back to the main menu.
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gManualOpen;

namespace {

constexpr int kPage = 100;   // image id of the page shown: "Manual%02d" by page number
constexpr int kPages = 15;
constexpr int kMainMenuManualRow = 1;

// Digit rows of UiImage::NUMBER: the page shown, and the others.
constexpr int kCurrentDigits = 510;
constexpr int kOtherDigits = 520;

void DrawPageNumbers(int page)
{
    for (int i = 0; i < kPages; ++i) {
        // Centred in the 320-pixel view, 20 apart; the page shown stands 4 pixels higher.
        const int x = 160 - kPages * 20 / 2 + 20 * i;
        if (i == page)
            DrawNumberLower(x, 30, i + 1, kCurrentDigits, 8, 1);
        else
            DrawNumberLower(x, 34, i + 1, kOtherDigits, 8, 1);
    }
}

}  // namespace

void RunManual()
{
    int& page = gTitleMenuCursor[0];
    if (gManualOpen == 0) {
        LoadImage(kPage, page, 0);
        gManualOpen = 1;
    }
    gMenuCount = kPages;
    DrawFrame(0, 0, kPage, 0, 0);
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaptionLower(0, 2, -1, -1, -1);
    DrawPageNumbers(page);
    DrawSyegaGain();

    // LEFT, else RIGHT: only the page shown is held in memory.
    if (ListCursorUp(&page, nullptr, kPages, kPages, 3, ListAxis::HORIZONTAL) != 0 ||
        ListCursorDown(&page, nullptr, kPages, kPages, 3, ListAxis::HORIZONTAL) != 0)
        LoadImage(kPage, page, 0);

    if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        ResetTitleMenuState();
        gTitleMenuCursor[0] = kMainMenuManualRow;
        BlankImageSlot(kPage);
        gTitleState = TitleState::MAIN_MENU;
        gManualOpen = 0;
    }
}
