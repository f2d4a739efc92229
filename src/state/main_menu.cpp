// The main menu and data select: two short lists drawn the same way over the menu background.
// The main menu leads to data select, the manual and the options, and once the game was
// cleared also to the award list and the syega shop; data select opens the slot list.
#include <algorithm>

#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

namespace {

constexpr int kMainMenuRows = 3;
constexpr int kMainMenuRowsCleared = 7;
constexpr int kMainMenuText = 0;     // row i: frame 2i, 2i + 1 on the cursor's row
constexpr int kMainMenuUnderText[kMainMenuRowsCleared] = {0, 1, 2, 3, 14, 4, 5};

constexpr int kDataSelectRows = 2;
constexpr int kDataSelectRowsCleared = 3;
constexpr int kDataSelectText = 34;
constexpr int kDataSelectUnderText[kDataSelectRowsCleared] = {6, 7, 8};

// Main-menu rows.
constexpr int kToDataSelect = 0;
constexpr int kToManual = 1;
constexpr int kToOptions = 2;
constexpr int kToAwardList = 3;
constexpr int kToShop = 4;

int GameCleared()
{
    return gPlayingLevel[Award::CLEAR] != 0;
}

// The list both screens show (gMenuCount rows from 30 down, 20 apart), its band and overlays,
// and its cursor keys: DOWN and UP are both looked at in the same frame.
void RunTitleList(int firstText, const int* underText)
{
    int& cursor = gTitleMenuCursor[0];
    DrawMenuBackground();
    for (int i = 0; i < gMenuCount; ++i) {
        const int y = 30 + 20 * i;
        if (i == cursor) {
            DrawFrameStretched(0, y, 400, y + 20, TitleImage::BAR, 20);
            // The row's text slides 10 pixels left after the cursor arrives.
            const int x = 45 + std::max(0, 10 - 3 * gCursorTimer);
            DrawFrame(x, y, TitleImage::TITLE_TEXT, firstText + 2 * i + 1, 0);
        } else {
            DrawFrame(55, y, TitleImage::TITLE_TEXT, firstText + 2 * i, 0);
        }
    }
    DrawHand(24 + Wiggle3(), 31 + 20 * cursor);
    DrawTitleBand(underText[cursor], WipeIn(gCursorTimer));
    DrawTitleOverlays();
    ++gSceneFrame;

    ListCursorDown(&cursor, nullptr, gMenuCount, gMenuCount);
    ListCursorUp(&cursor, nullptr, gMenuCount, gMenuCount);
}

int AnySlotInUse()
{
    for (int i = 0; i < kSaveFileSlots; ++i)
        if (gSaveSlots[i].inUse != 0) return 1;
    return 0;
}

// Leaves the main menu for one of its side screens.
void EnterFromMainMenu(TitleState screen)
{
    PlaySe(7, -1.0f);
    gSceneFrame = 0;
    gTitleMenuCursor[0] = 0;
    gCursorTimer = 0;
    gTitleState = screen;
}

}  // namespace

void RunMainMenu()
{
    gMenuCount = GameCleared() ? kMainMenuRowsCleared : kMainMenuRows;
    RunTitleList(kMainMenuText, kMainMenuUnderText);

    int& cursor = gTitleMenuCursor[0];
    if (gButtonHold[Button::CONFIRM] == 1) {
        switch (cursor) {
        case kToDataSelect:
            PlaySe(7, -1.0f);
            gSceneFrame = 0;
            cursor = AnySlotInUse() ? DataSelectMode::CONTINUE : DataSelectMode::NEW_GAME;
            gTitleState = TitleState::DATA_SELECT;
            gCursorTimer = 0;
            break;
        case kToManual: EnterFromMainMenu(TitleState::MANUAL); break;
        case kToOptions: EnterFromMainMenu(TitleState::OPTIONS); break;
        case kToAwardList:
            EnterFromMainMenu(TitleState::AWARD_LIST);
            gStateTimer = 0;
            break;
        case kToShop:
            // The shop sets up its own registers on entry.
            PlaySe(7, -1.0f);
            gSceneFrame = 0;
            gCursorTimer = 0;
            gStateTimer = 0;
            gTitleState = TitleState::SHOP;
            break;
        default:
            PlaySe(12, -1.0f);   // rows 5 and 6 lead nowhere
            break;
        }
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        gSceneFrame = 0;
        cursor = 0;
        gCursorTimer = 0;
        gTitleState = TitleState::TITLE;
        LoadImage(TitleImage::TITLE_PICTURE, 0, 0);
    }
}

void RunDataSelect()
{
    gMenuCount = GameCleared() ? kDataSelectRowsCleared : kDataSelectRows;
    RunTitleList(kDataSelectText, kDataSelectUnderText);

    int& cursor = gTitleMenuCursor[0];
    if (gButtonHold[Button::CONFIRM] == 1) {
        PlaySe(7, -1.0f);
        gDataSelectMode = cursor;
        gSceneFrame = 0;
        gTitleState = TitleState::SLOT_SELECT;
        // The slot played last, in the middle of the three rows where it can be.
        const int slot = gCommonData.lastSlot;
        cursor = slot;
        gMenuTop = std::clamp(slot - 1, 0, kSaveFileSlots - 3);
        gCursorTimer = 0;
        LoadImage(TitleImage::SLOT_LIST, 0, 0);
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        gSceneFrame = 0;
        cursor = 0;
        gCursorTimer = 0;
        gTitleState = TitleState::MAIN_MENU;
    }
}
