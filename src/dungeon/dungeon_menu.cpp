// The dungeon menu: the pause menu of a visit, over the field while the scene's phase is MENU. Its
// top page leads to the item list, the equipment and material hints pages (which take the whole
// frame), the option list, the switches of the shop items brought into the game and the quit to
// the title. The steps of using an item from the list are in item_use.cpp.
#include <algorithm>
#include <cstring>

#include "dungeon/dungeon.h"
#include "dungeon/item_use.h"
#include "shell/shell.h"
#include "state/state.h"

int gDungeonMenuCursors[8];
int gDungeonMenuStates[8];
int& gDungeonMenuState = gDungeonMenuStates[6];

namespace {

using namespace menu_pages;

constexpr int kTopRows = 6;
constexpr int kItemRows = 7;      // item rows shown
constexpr int kItemPage = 6;
constexpr int kSwitchRows = 6;    // switch rows shown
constexpr int kSwitchPage = 6;
constexpr int kFirstSwitchable = 11;   // shop items 0..10 act once, at the start of the game

// Pictures by image id.
constexpr int kTextPlain = 6;     // "img/%02d/TextNotAlpha.tga"
constexpr int kItemIcons = 12;    // frame = item; kNeverOwnedIcon for an item never owned
constexpr int kNeverOwnedIcon = 21;
constexpr int kItemText = 15;     // the item descriptions
constexpr int kItemNames = 50;
constexpr int kColourCells = 56;
constexpr int kColourBox = 59;    // the colour picture under another id: the box over a row
constexpr int kCityText = 66;
constexpr int kCityUnderText = 71;
constexpr int kBattleStart = 69;  // the leader's battle-start picture, whose slot the shop's text
constexpr int kShopText = 103;    // borrows: names (frame i) and descriptions (50 + i)

// Frames of the common text sheet and the plain text sheet.
constexpr int kCountSign = 9;
constexpr int kNeverOwnedText = 89;
constexpr int kFirstUseOnly = 100;   // beside the items that cannot be switched
constexpr int kTopRowTexts = 144;
constexpr int kSwitchedOn = 17;
constexpr int kSwitchedOff = 18;

bool AnyItemBrought()
{
    const SaveSlot& slot = Slot();
    return std::any_of(slot.carryItems, slot.carryItems + ShopItem::COUNT, [](int v) { return v != 0; });
}

// Back to the top page (its cursor unchanged), the window growing again.
void BackToTop()
{
    gStateTimer = 0;
    gDungeonMenuState = DungeonMenuState::TOP;
}

void UpdateTop()
{
    int& row = gDungeonMenuCursors[2];
    if (ListCursorDown(&row, nullptr, kTopRows, kTopRows) == 0) ListCursorUp(&row, nullptr, kTopRows, kTopRows);
    if (Pressed(Button::CONFIRM)) {
        if (row == DungeonMenuRow::ITEM_SWITCHES && !AnyItemBrought()) {   // greyed out: refused
            Sound(12);
            return;
        }
        Sound(7);
        gDungeonMenuState = row + 1;   // DungeonMenuRow
        gDungeonMenuCursors[0] = 0;
        gMenuTop = 0;
        gStateTimer = 0;
        switch (gDungeonMenuState) {
        case DungeonMenuState::EQUIPMENT: LoadImage(kCityUnderText, 0, 0); break;
        case DungeonMenuState::MATERIAL_HINTS:
            LoadImage(kCityText, 0, 0);
            LoadImage(kCityUnderText, 0, 0);
            break;
        case DungeonMenuState::ITEM_SWITCHES: LoadImage(kShopText, 0, 0); break;
        case DungeonMenuState::QUIT: gDungeonMenuCursors[0] = 1; break;   // opens on "no"
        }
    } else if (Pressed(Button::CANCEL) || Pressed(Button::V)) {
        Sound(1);
        gDungeonPhase = DungeonPhase::EXPLORE;
        gStateTimer = 0;
    }
}

void UpdateItems()
{
    int& item = gDungeonMenuCursors[0];
    ListCursorKeys(&item, &gMenuTop, gItemCount, kItemRows, kItemPage);
    if (Pressed(Button::CONFIRM)) {
        if (GetAvailableItemCount(item) <= 0) {
            Sound(12);
            return;
        }
        gStateTimer = 0;
        OpenItemUseStep(item);
    } else if (Pressed(Button::CANCEL)) {
        Sound(1);
        ResetDungeonMenuCursors();
        gDungeonMenuCursors[2] = 0;
        gStateTimer = 0;
    }
}

void UpdateItemSwitches()
{
    int& row = gDungeonMenuCursors[3];
    ListCursorKeys(&row, &gMenuTop, kShopItemsOnSale, kSwitchRows, kSwitchPage);
    if (Pressed(Button::CONFIRM)) {
        const int id = gShopList[row];
        int& on = Slot().carrySwitches[id];
        if (Slot().carryItems[id] == 0 || id < kFirstSwitchable) {
            Sound(12);
        } else {
            Sound(on == 0 ? 14 : 1);
            on = (on + 1) % 2;
        }
    } else if (Pressed(Button::CANCEL)) {
        row = 0;
        BackToTop();
        Sound(1);
        LoadImage(kBattleStart, Slot().party[0], 0);   // the borrowed slot back to its picture
    }
}

// Quitting keeps the game as it is in memory: nothing is saved, the party is healed, and the
// title screen comes next.
void QuitToTitle()
{
    EnterDungeon(0);
    SaveSlot& slot = Slot();
    for (int ch = 0; ch < kCharacterRecords; ++ch) slot.hp[ch] = GetMaxHp(ch);
    LoadTitleImages();
    gMode = GameMode::TITLE;
    gTitleState = TitleState::TITLE;
    ResetDungeonMenuCursors();
    ResetTitleMenuState();
}

void UpdateQuit()
{
    int& choice = gDungeonMenuCursors[0];
    UpdateYesNoChoice(&choice);
    if (Pressed(Button::CONFIRM)) {
        if (choice == 0) {
            Sound(2);
            QuitToTitle();
        } else {
            Sound(7);
            BackToTop();
        }
    } else if (Pressed(Button::CANCEL)) {
        Sound(1);
        BackToTop();
    }
}

void DrawTop()
{
    DrawGrowingWindow(200, 120, 280, 180, 2, 1, gStateTimer);
    if (gStateTimer > 7) {
        for (int i = 0; i < kTopRows; ++i)
            DrawFramePart(126, 58 + 22 * i, 0.0f, 0.0f, 0.65f, 1.0f, kTextPlain, kTopRowTexts + i);
        if (!AnyItemBrought()) DrawFrameStretched(126, 146, 266, 162, kColourCells, 17);
        DrawHand(100 + Wiggle3(), 56 + 22 * gDungeonMenuCursors[2]);
    }
    gMenuCount = kTopRows;
}

void DrawItems()
{
    const SaveSlot& slot = Slot();
    const int cursor = gDungeonMenuCursors[0];
    const int top = gMenuTop;
    DrawGrowingWindow(200, 100, 300, 160, 2, 1, gStateTimer);
    DrawGrowingWindow(200, 200, 300, 40, 2, 1, gStateTimer);
    if (gStateTimer > 6) {
        for (int k = 0; k < kItemRows; ++k) {
            const int i = top + k;
            if (i < 0 || i >= gItemCount) continue;
            const int y = 38 + 18 * k;
            if (slot.itemCount[i] != 0) {
                DrawFrame(126, y, kItemIcons, i, 0);
                DrawFrame(160, y, kItemNames, i, 0);
                DrawFrame(266, y + 1, UiImage::TEXT_COMMON, kCountSign, 0);
                const int left = slot.itemCount[i] - gRunItemUse[i];
                DrawNumber(NumberAlign::LEFT, 278, y + 1, left, left == 0 ? kUsedUpDigits : kSmallDigits, 9);
            } else {
                DrawFrame(126, y, kItemIcons, kNeverOwnedIcon, 0);
                DrawFrame(160, y - 2, UiImage::TEXT_COMMON, kNeverOwnedText, 0);
            }
        }
        if (slot.itemCount[cursor] != 0)
            DrawFrame(70, 194, kItemText, cursor, 0);
        else
            DrawFrame(70, 194, UiImage::TEXT_COMMON, kNeverOwnedText, 0);
        DrawHand(100 + Wiggle3(), 36 + 18 * (cursor - top));
        const int t = static_cast<int>(top * 4.4);
        DrawFrameStretched(335, 42 + t, 338, 98 + t, kColourCells, 16);
        DrawScrollArrows(337, 36, 164, Wiggle3());
    }
    gMenuCount = gItemCount;
}

void DrawItemSwitches()
{
    const SaveSlot& slot = Slot();
    const int cursor = gDungeonMenuCursors[3];
    const int top = gMenuTop;
    BuildShopList();
    DrawGrowingWindow(200, 104, 360, 150, 5, 1, gStateTimer);
    if (gStateTimer > 6) {
        for (int k = 0; k < kSwitchRows; ++k) {
            if (top + k < 0 || top + k >= kShopItemsOnSale) continue;
            const int id = gShopList[top + k];
            const int y = 48 + 20 * k;
            DrawFrame(60, y, kShopText, id, 0);
            const bool brought = slot.carryItems[id] != 0;
            const bool on = brought && slot.carrySwitches[id] != 0;
            DrawFrame(184, y, kTextPlain, on ? kSwitchedOn : kSwitchedOff, 0);
            if (brought && id < kFirstSwitchable)
                DrawFrame(on ? 244 : 248, y + 2, UiImage::TEXT_COMMON, kFirstUseOnly, 0);
            if (!on) DrawFrameStretched(190, y, 320, y + 16, kColourBox, 17);
            if (!brought) DrawFrameStretched(58, y + 7, 260, y + 8, kColourCells, 2);
            if (gCommonData.shopOwned[id] == 0) DrawFrameStretched(58, y + 7, 300, y + 8, kColourCells, 2);
        }
        DrawHand(38 + Wiggle3(), 47 + 20 * (cursor - top));
    }
    DrawScrollArrows(366, 46, 162, Wiggle4());
    const int t = top * 104 / kShopItemsOnSale;
    DrawFrameStretched(364, 52 + t, 367, 52 + t + 624 / kShopItemsOnSale, kColourCells, 16);
    DrawWindow(200, 200, 390, 30, 5, 1);
    DrawFramePart(20, 194, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, kShopText, 50 + gShopList[cursor]);
}

void DrawQuit()
{
    DrawGrowingWindow(200, 120, 300, 110, 2, 1, gStateTimer);
    if (gStateTimer > 7) {
        DrawFrameRotated(200, 92, 1.0f, 0, UiImage::TEXT_COMMON, 158, 0);
        DrawFrameRotated(200, 112, 1.0f, 0, UiImage::TEXT_COMMON, 175, 0);
        DrawFrameRotated(200, 124, 1.0f, 0, UiImage::TEXT_COMMON, 176, 0);
        DrawYesNoAnswers(200, 148, gDungeonMenuCursors[0]);
    }
}

}  // namespace

void ResetDungeonMenuCursors()
{
    std::memset(gDungeonMenuCursors, 0, sizeof gDungeonMenuCursors);
    gDungeonMenuState = DungeonMenuState::TOP;
}

void DrawDungeonMenu()
{
    DrawFrameStretched(0, 0, 400, 240, kColourCells, 18);
    switch (gDungeonMenuState) {
    case DungeonMenuState::TOP: DrawTop(); break;
    case DungeonMenuState::ITEMS: DrawItems(); break;
    case DungeonMenuState::OPTIONS: DrawGameOptions(&gDungeonMenuCursors[0]); break;
    case DungeonMenuState::ITEM_SWITCHES: DrawItemSwitches(); break;
    case DungeonMenuState::QUIT: DrawQuit(); break;
    default:
        if (gDungeonMenuState >= 10) DrawItemUseResult();
        break;
    }
}

void UpdateDungeonMenu()
{
    switch (gDungeonMenuState) {
    case DungeonMenuState::TOP: UpdateTop(); break;
    case DungeonMenuState::ITEMS: UpdateItems(); break;
    case DungeonMenuState::OPTIONS: UpdateGameOptions(&gDungeonMenuCursors[0]); break;
    case DungeonMenuState::ITEM_SWITCHES: UpdateItemSwitches(); break;
    case DungeonMenuState::QUIT: UpdateQuit(); break;
    default: UpdateItemUseStep(); break;   // nothing for the equipment and hints pages: they run alone
    }
}
