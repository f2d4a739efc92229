// The manual: 15 picture pages, turned with LEFT and RIGHT (a press wraps from the last page to
// the first and back, holding stops at the ends), left with CANCEL. The lower view shows the page
// numbers, the current one raised.
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

constexpr int kPages = 15;
constexpr int kCurrentDigits = 510;   // digit rows of the number picture
constexpr int kOtherDigits = 520;

}  // namespace

void RunManualPages()
{
    int& page = gMenuCursors[0];
    if (gManualLoaded == 0) {
        LoadImage(TownImage::MANUAL, 0, 0);
        gManualLoaded = 1;
    }

    // The page, the overlays, and in the lower view the caption and page numbers (no status
    // panel). No story event is hosted here.
    DrawFrame(0, 0, TownImage::MANUAL, 0, 0);
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaptionLower(0, 2, -1, -1, -1);
    for (int i = 0; i < kPages; ++i) {
        const bool current = i == page;
        DrawNumberLower(10 + 20 * i, current ? 30 : 34, i + 1, current ? kCurrentDigits : kOtherDigits,
                        8, 1);
    }
    DrawSyegaGain();

    if (ListCursorUp(&page, nullptr, kPages, kPages, 3, ListAxis::HORIZONTAL) ||
        ListCursorDown(&page, nullptr, kPages, kPages, 3, ListAxis::HORIZONTAL)) {
        LoadImage(TownImage::MANUAL, page, 0);
    }
    if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        ResetMenuCursors();
        BlankImageSlot(TownImage::MANUAL);
        gTownScene = TownScene::HUB;
        gManualLoaded = 0;
    }
}
