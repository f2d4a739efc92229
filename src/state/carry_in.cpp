// The carry-over start: the carry-in list, where the player chooses which bought shop items the
// new game brings, and the copy of the chosen parts of the source game into the new one.
#include <algorithm>
#include <cstring>

#include "common/arithmetic.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/tables_data.h"
#include "state/title_screens.h"

int gCarrySource;
int gCarrySourceTop;
int gCarryChoices[ShopItem::COUNT];
int gCarryInOpen;
int gCarryInHeadingFrame;

namespace {

constexpr int kCarryRecord = 7;
constexpr int kVisibleRows = 6;
constexpr int kPageRows = 6;

// The carry-over categories: shop items applied once, at the start.
constexpr int kCarryMoney = 1;
constexpr int kCarryAutomap = 2;
constexpr int kCarryWornAccessories = 3;
constexpr int kCarryMaterialsFound = 4;
constexpr int kCarryAccessoriesFound = 5;
constexpr int kCarryItems = 6;

// Pictures (TitleImage::TEXT_PLAIN unless named).
constexpr int kDoneText = 72;
constexpr int kChosenLabel = 17;
constexpr int kNotChosenLabel = 18;
constexpr int kDoneDescription = 151;
constexpr int kHeading = 39;          // of TitleImage::TITLE_TEXT
constexpr int kUnderText = 16;
constexpr int kDescriptionFrames = 50;   // of TitleImage::SHOP_TEXT: item i's line is 50 + i

bool Chosen(int item)
{
    return gCarryChoices[item] != 0;
}

// Back to the slot list on the source slot, in `mode`.
void CloseCarryIn(int mode)
{
    gTitleState = TitleState::SLOT_SELECT;
    gDataSelectMode = mode;
    gCursorTimer = 0;
    gMenuTop = gCarrySourceTop;
    gTitleMenuCursor[0] = gCarrySource;
    gCarryInOpen = 0;
    BlankImageSlot(TitleImage::SHOP_TEXT);
}

}  // namespace

void CarryOverFromSnapshot()
{
    SaveSlot& target = CurrentSaveSlot();
    const SaveSlot& source = gSaveSlots[kCarryRecord];
    for (int i = 0; i < ShopItem::COUNT; ++i) {
        target.carryItems[i] = gCarryChoices[i];
        target.carrySwitches[i] = gCarryChoices[i];
    }
    if (Chosen(kCarryMoney)) target.money = source.money / 100;
    if (Chosen(kCarryWornAccessories)) {
        // Every accessory worn in the source goes to the stock; the new game wears none.
        for (int e = 0; e < 4 * 6; ++e) {
            const int a = source.accessorySlots[e];
            if (a < 0 || a >= kAccessoryRecipes) continue;
            target.accessoryStock[a] = AddSaturated(target.accessoryStock[a], 1);
            target.accessoryFound[a] = AddSaturated(target.accessoryFound[a], 1);
        }
    }
    if (Chosen(kCarryMaterialsFound))
        std::copy_n(source.materialFound, gMaterialCount, target.materialFound);
    if (Chosen(kCarryAccessoriesFound))   // replaces the counts the worn accessories raised
        std::copy_n(source.accessoryFound, gAccessoryRecipeCount, target.accessoryFound);
    if (Chosen(kCarryItems)) std::copy_n(source.itemCount, gItemCount, target.itemCount);
    if (Chosen(kCarryAutomap)) std::memcpy(target.automap, source.automap, sizeof target.automap);
}

void RunCarryInScreen()
{
    DrawFrameStretched(0, 0, 400, 240, TitleImage::GRADATION, 0);
    DrawFrameStretched(0, 0, 400, 24, TitleImage::BAR, 16);
    // The heading slides in from the right on the first showing after start-up only.
    const int h = gCarryInHeadingFrame < 10 ? 40 * (10 - gCarryInHeadingFrame) : 0;
    DrawFrame(8 + h, 2, TitleImage::TITLE_TEXT, kHeading, 0);
    DrawCarryInList(gTitleMenuCursor[5]);
    DrawTitleBand(kUnderText, WipeIn(gSceneFrame));
    DrawTitleOverlays();
    ++gSceneFrame;
    CountUp(gCarryInHeadingFrame);
    UpdateCarryInList(gTitleMenuCursor[5]);
}

void DrawCarryInList(int& cursor)
{
    if (gCarryInOpen == 0) {
        gCarryInOpen = 1;
        cursor = 0;
        gPendingSyegaSpend = 0;
        gMenuTop = 0;
        LoadImage(TitleImage::SHOP_TEXT, 0, 0);
        std::memset(gCarryChoices, 0, sizeof gCarryChoices);
    }
    BuildShopList();
    ++gMenuCount;   // the done row closes the list
    const int doneRow = gMenuCount - 1;

    DrawWindow(200, 104, 300, 150, 5, 1);
    for (int r = 0; r < kVisibleRows; ++r) {
        const int i = gMenuTop + r;
        const int y = 48 + 20 * r;
        if (i == doneRow) {
            DrawFrame(100, y, TitleImage::TEXT_PLAIN, kDoneText, 0);
            continue;
        }
        const int item = gShopList[i];
        DrawFrame(100, y, TitleImage::SHOP_TEXT, item, 0);
        if (Chosen(item)) {
            DrawFrame(234, y, TitleImage::TEXT_PLAIN, kChosenLabel, 0);
        } else {
            DrawFrame(234, y, TitleImage::TEXT_PLAIN, kNotChosenLabel, 0);
            DrawFrameStretched(250, y, 320, y + 16, TitleImage::BOX, 17);
        }
        if (gCommonData.shopOwned[item] == 0)   // struck through: not bought
            DrawFrameStretched(98, y + 7, 300, y + 8, TitleImage::LINE, 2);
    }
    DrawHand(78 + Wiggle3(), 47 + 20 * (cursor - gMenuTop));

    DrawScrollArrows(336, 46, 162, Wiggle4());
    const int p = 104 * gMenuTop / gMenuCount;
    DrawFrameStretched(334, 52 + p, 337, 52 + p + 624 / gMenuCount, TitleImage::LINE, 16);

    DrawWindow(200, 200, 390, 30, 5, 1);
    if (cursor == doneRow)
        DrawFramePart(20, 194, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, TitleImage::TEXT_PLAIN, kDoneDescription);
    else
        DrawFramePart(20, 194, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, TitleImage::SHOP_TEXT,
                      kDescriptionFrames + gShopList[cursor]);
}

void UpdateCarryInList(int& cursor)
{
    const int n = gMenuCount;
    ListCursorKeys(&cursor, &gMenuTop, n, kVisibleRows, kPageRows);

    if (gButtonHold[Button::CONFIRM] == 1) {
        if (cursor == n - 1) {
            PlaySe(2, -1.0f);
            CloseCarryIn(DataSelectMode::CARRY_TARGET);   // the choices stay
            return;
        }
        const int item = gShopList[cursor];
        if (gCommonData.shopOwned[item] == 0) {
            PlaySe(12, -1.0f);
        } else {
            gCarryChoices[item] = Chosen(item) ? 0 : 1;
            PlaySe(Chosen(item) ? 14 : 1, -1.0f);
        }
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        CloseCarryIn(DataSelectMode::CARRY_SOURCE);
    }
}
