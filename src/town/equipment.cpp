// The accessory equipment: the party's members in three columns with their accessory slots, and
// below them the accessories in stock, two to a row. An accessory put on leaves the stock, one
// taken off (C) or replaced goes back to it. The same screen is the dungeon menu's equipment page;
// only its way out differs. It keeps registers of its own, so the menu's stay as they were.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"

int gEquipReady;
int gEquipState;
int gEquipSlot;
int gEquipMember;
int gEquipCursor;
int gEquipList[kAccessoryRecipeRecords];
int gEquipListCount;

namespace {

constexpr int kShownEntries = 6;   // three rows of two
constexpr int kColumns = 3;

// Pictures by image id.

// Common texts.
constexpr int kEmptySlot = 55;
constexpr int kNoneInStock = 110;
constexpr int kStockSign = 9;

bool InTown()
{
    return gMode == GameMode::TOWN;
}

// A list key that repeats while held past 15 frames, every third frame.
bool Repeating(int button)
{
    const int n = gButtonHold[button];
    return n == 1 || (n > 15 && n % 3 == 0);
}

int& WornSlot(int ch, int k)
{
    return Slot().accessorySlots[4 * ch + k];
}

// Every accessory with some in stock, by id. Only the recipe table's accessories are listed: stock
// under other ids (from a damaged file) has no name to show.
void BuildList()
{
    const int ids = std::min(gAccessoryRecipeCount, kAccessoryRecipeRecords);
    gEquipListCount = 0;
    for (int id = 0; id < ids; ++id)
        if (Slot().accessoryStock[id] > 0) gEquipList[gEquipListCount++] = id;
}

// The largest gMenuTop for n entries (the last row at the bottom of the three shown).
int LastTop(int n)
{
    return std::max((n % 2 == 0 ? n - 6 : n - 5) / 2, 0);
}

// The list's first visible row within its range: six entries or fewer show from the first, a
// longer list never leaves a blank row at the bottom with entries hidden above.
void KeepTopInRange()
{
    gMenuTop = std::clamp(gMenuTop, 0, LastTop(gEquipListCount));
}

void DrawColumns()
{
    constexpr int kRight[kColumns] = {149, 251, 352};
    for (int p = 0; p < kColumns; ++p) {
        const int x0 = 48 + 102 * p;
        const int ch = p < gMenuCount2 ? MemberCharacter(p) : -1;
        int look = 3;
        if (ch >= 0) look = ClampHp(ch) > 0 ? 1 : 2;
        DrawFrameStretched(x0, 16, kRight[p], 141, TownImage::GRADATION, look);
    }
    for (int p = 0; p < kColumns && p < gMenuCount2; ++p) {
        const int x0 = 48 + 102 * p;
        const int ch = MemberCharacter(p);
        DrawFrame(x0, 16, TownImage::DOWN_UI, ch, 0);
        for (int k = 0; k < AccessorySlotCount(ch); ++k) {
            const int worn = WornSlot(ch, k);
            if (worn >= 0)
                DrawFrame(x0 + 2, 77 + 16 * k, TownImage::ACCESSORY_NAMES, worn, 0);
            else
                DrawFrame(x0 + 2, 77 + 16 * k, UiImage::TEXT_COMMON, kEmptySlot, 0);
        }
    }
}

void DrawStockList()
{
    if (gEquipListCount == 0) {
        DrawFrame(54, 160, UiImage::TEXT_COMMON, kNoneInStock, 0);
        return;
    }
    for (int j = 0; j < kShownEntries; ++j) {
        const int i = 2 * gMenuTop + j;
        if (i >= gEquipListCount) break;
        const int id = gEquipList[i];
        const int x = 64 + 150 * (j % 2);
        const int y = 160 + 16 * (j / 2);
        DrawFrame(x, y, TownImage::ACCESSORY_NAMES, id, 0);
        DrawFrame(x + 100, y, UiImage::TEXT_COMMON, kStockSign, 0);
        DrawNumber(NumberAlign::LEFT, static_cast<float>(x + 114), static_cast<float>(y), Slot().accessoryStock[id],
                   kSmallDigits, 8);
    }
}

void DrawPointers()
{
    const int b = Wiggle3();
    if (gEquipState == EquipState::ACCESSORY) {
        const int row = (gEquipCursor - 2 * gMenuTop) / 2;
        DrawHand(44 + 150 * (gEquipCursor % 2) + b, 158 + 16 * row);
        DrawFrame(36 + 100 * gEquipMember, 76 + 16 * gEquipSlot, UiImage::PARTS, 26, 0);
    } else {
        DrawHand(36 + 100 * gEquipMember + b, 76 + 16 * gEquipSlot);
    }
}

void DrawScrollBar()
{
    const int n = gEquipListCount;
    if (gEquipState != EquipState::ACCESSORY || n <= kShownEntries) return;
    const int rows = (n + 1) / 2;
    const int y = 30 * gMenuTop / rows;
    DrawColourBox(348, 166 + y, 351, 166 + y + 90 / rows, 16);
    DrawScrollArrows(350, 160, 202, Wiggle3());
}

void DrawEquipment(int ch)
{
    DrawFrameStretched(0, 0, 400, 240, TownImage::GRADATION, 0);
    DrawWindow(200, 78, 316, 137, 5, 0);
    DrawColumns();
    DrawStockList();
    DrawPointers();
    DrawSmallFrame(40, 150, 360, 216, 2, -1);
    DrawScrollBar();
    DrawWindow(200, 240, 410, 44, 2, 1);
    if (gEquipState == EquipState::ACCESSORY && gEquipListCount > 0)
        DrawFrame(6, 225, TownImage::ACCESSORY_TEXTS, gEquipList[gEquipCursor], 0);
    else
        DrawFrame(6, 225, TownImage::UNDER_TEXT, 2, 0);
    TownLowerView lower;
    const int caption[5] = {0, 1, 2, WornSlot(ch, gEquipSlot) >= 0 ? 4 : -1, -1};
    std::copy_n(caption, 5, lower.caption);
    DrawTownOverlays(lower);
}

void Leave()
{
    PlaySe(1, -1.0f);
    gEquipReady = 0;
    gMenuTop = 0;
    gEquipCursor = 0;
    if (InTown()) {
        gTownScene = TownScene::PARTY;
        gMenuStates[0] = 0;
    } else {
        gDungeonMenuState = DungeonMenuState::TOP;
        gButtonHold[Button::CANCEL] = 2;   // the menu's top page must not take this press again
        BlankImageSlot(TownImage::UNDER_TEXT);
        gStateTimer = 0;
    }
}

// C: the accessory in the slot goes back to the stock, unless the stock is full.
void TakeOff(int ch)
{
    int& worn = WornSlot(ch, gEquipSlot);
    if (worn < 0) return;
    int& stock = Slot().accessoryStock[worn];
    if (stock >= kStockLimit) {
        PlaySe(12, -1.0f);
        return;
    }
    PlaySe(2, -1.0f);
    ++stock;
    worn = -1;
}

void ReadSlotKeys()
{
    if (ListCursorDown(&gEquipSlot, nullptr, gMenuCount, gMenuCount) == 0 &&
        ListCursorUp(&gEquipSlot, nullptr, gMenuCount, gMenuCount) == 0) {
        const int party = gMenuCount2;
        if (ListCursorDown(&gEquipMember, nullptr, party, party, 3, ListAxis::HORIZONTAL) != 0 ||
            ListCursorUp(&gEquipMember, nullptr, party, party, 3, ListAxis::HORIZONTAL) != 0)
            gMenuCount = AccessorySlotCount(MemberCharacter(gEquipMember));
    }
    gEquipSlot = std::min(gEquipSlot, gMenuCount - 1);
    const int ch = MemberCharacter(gEquipMember);
    if (Pressed(Button::CONFIRM)) {
        if (gEquipListCount == 0) {
            PlaySe(12, -1.0f);
            return;
        }
        gEquipState = EquipState::ACCESSORY;
        PlaySe(7, -1.0f);
        LoadImage(TownImage::ACCESSORY_TEXTS, 0, 0);
    } else if (Pressed(Button::CANCEL)) {
        Leave();
    } else if (Pressed(Button::C)) {
        TakeOff(ch);
    }
}

void MoveDown()
{
    const int n = gEquipListCount;
    int& c = gEquipCursor;
    PlaySe(3, -1.0f);
    if (n % 2 == 0) {
        c = c / 2 == (n - 1) / 2 ? c % 2 : c + 2;
    } else if (c == n - 1) {
        c = 0;
        gMenuTop = 0;
    } else {
        c = c == n - 2 ? n - 1 : c + 2;
    }
    if (c - 2 * gMenuTop > kShownEntries - 1) ++gMenuTop;
    if (c < 2) gMenuTop = 0;
}

void MoveUp()
{
    const int n = gEquipListCount;
    int& c = gEquipCursor;
    PlaySe(3, -1.0f);
    if (n % 2 == 0) {
        c = (c - 2 + n) % n;
        if (c / 2 < gMenuTop) --gMenuTop;
        if (c / 2 == (n - 1) / 2) gMenuTop = (n - 6) / 2;
    } else if (c < 2) {
        c = n - 1;
        gMenuTop = (n - 5) / 2;
    } else {
        c -= 2;
        if (c / 2 < gMenuTop) --gMenuTop;
    }
    gMenuTop = std::max(gMenuTop, 0);
}

// CONFIRM on an accessory: it goes into the slot, the one worn there back to the stock (refused
// when that stock is full, so nothing is lost).
void PutOn(int ch)
{
    const int n = gEquipListCount;
    const int chosen = gEquipList[gEquipCursor];
    int& worn = WornSlot(ch, gEquipSlot);
    int32_t* stock = Slot().accessoryStock;
    if (worn >= 0 && worn != chosen && stock[worn] >= kStockLimit) {
        PlaySe(12, -1.0f);
        return;
    }
    PlaySe(2, -1.0f);
    if (worn >= 0) ++stock[worn];
    --stock[chosen];
    worn = chosen;
    gEquipState = EquipState::SLOT;
    LoadImage(TownImage::UNDER_TEXT, 0, 0);
    if (n < 2) {
        gMenuTop = 0;
        gEquipCursor = 0;
    } else if (gEquipCursor == n - 1) {
        --gEquipCursor;
    }
}

void ReadListKeys()
{
    const int n = gEquipListCount;
    const int lastRow = (n - 1) / 2;
    const int ch = MemberCharacter(gEquipMember);
    if (Repeating(Button::DOWN) && (Pressed(Button::DOWN) || gEquipCursor / 2 < lastRow)) {
        MoveDown();
    } else if (Repeating(Button::UP) && (Pressed(Button::UP) || gEquipCursor >= 2)) {
        MoveUp();
    }
    if (Pressed(Button::RIGHT) && gEquipCursor % 2 == 0) {
        PlaySe(3, -1.0f);
        // The last entry alone in its row goes to the one before it.
        if (++gEquipCursor >= n) gEquipCursor -= 2;
    } else if (Pressed(Button::LEFT) && gEquipCursor % 2 == 1) {
        PlaySe(3, -1.0f);
        --gEquipCursor;
    }
    gEquipCursor = std::clamp(gEquipCursor, 0, std::max(n - 1, 0));
    KeepTopInRange();
    if (Pressed(Button::CONFIRM)) {
        PutOn(ch);
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        LoadImage(TownImage::UNDER_TEXT, 0, 0);
        gEquipState = EquipState::SLOT;
    }
}

}  // namespace

int AccessorySlotCount(int ch)
{
    if (ch < 0 || ch >= kCharacterRecords) return 2;
    const int changes = CurrentSaveSlot().classChanges[ch];
    return changes < 3 ? 2 : changes < 7 ? 3 : 4;
}

void RunAccessoryScreen()
{
    if (gEquipReady == 0) {
        gEquipState = EquipState::SLOT;
        gEquipSlot = gEquipMember = gEquipCursor = 0;
        gEquipListCount = 0;
        gEquipReady = 1;
    }
    gMenuCount2 = GetPartySize();
    gEquipMember = std::clamp(gEquipMember, 0, std::max(gMenuCount2 - 1, 0));
    const int ch = MemberCharacter(gEquipMember);
    BuildList();
    gEquipCursor = std::clamp(gEquipCursor, 0, std::max(gEquipListCount - 1, 0));
    // A list that shrank while scrolled (the last copy of a kind put on) is drawn from a top
    // within its range from its first frame.
    KeepTopInRange();
    gMenuCount = gEquipState == EquipState::ACCESSORY ? gEquipListCount : AccessorySlotCount(ch);
    gEquipSlot = std::min(gEquipSlot, AccessorySlotCount(ch) - 1);
    DrawEquipment(ch);

    if (gEquipState == EquipState::ACCESSORY) {
        if (gEquipListCount == 0)
            gEquipState = EquipState::SLOT;   // nothing left to choose from
        else
            ReadListKeys();
    } else {
        gMenuCount = AccessorySlotCount(ch);
        ReadSlotKeys();
    }

    if (InTown()) {
        SaveSlot& slot = Slot();
        for (int c = 0; c < kCharacterRecords; ++c) slot.hp[c] = GetMaxHp(c);
    } else {
        TurnPanelPage();   // in the town, the town's frame turns it
    }
}
