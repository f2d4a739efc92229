// The item shop: the items the party uses in dungeons and battles, five rows of the list in view
// at a time with their prices. An item is owned, not used up: each further copy costs one more
// time its price than the last, up to one copy of the first three items and nine of the others.
#include <algorithm>
#include <cstdint>

#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

constexpr int kItemIcons = 12;         // "img/ItemIcon.jpg": frame = item
constexpr int kItemDescriptions = 15;  // "img/%02d/ItemText.tga": frame = item
constexpr int kItemNames = 50;         // "img/%02d/ItemName.tga": frame = item
constexpr int kAtLimitMark = 5;        // of the messages: shown in place of the price
constexpr int kLimitMessage = 171;
constexpr int kNoMoneyMessage = 89;
constexpr int kBuyQuestion = 85;       // of the common texts
constexpr int kShopName = 1;           // of the city texts
constexpr int kShortDigits = 416;      // digit frames of a price above the money
constexpr int kScrollBar = 16;         // colour of the scroll bar
constexpr int kLinesHub = 3;

constexpr int kRows = 5;
constexpr int kRareItems = 3;          // items 0..2: one copy each
constexpr int kRareLimit = 1;
constexpr int kLimit = 9;

namespace ShopState {
enum : int {
    LIST = 0,
    QUESTION = 1,
    NO_MONEY = 2,
    AT_LIMIT = 3,
};
}

// The purchase question: a window between x = 200 - F and 200 + F, style 3 as the town's other
// questions.
constexpr GrowingWidth kQuestionHalfWidth = {20, 6, 84, 140};
constexpr GrowingWidth kLimitWidth = {48, 17, 186, 340};
constexpr GrowingWidth kDescriptionWidth = {35, 12, 138, 250};

int ItemLimit(int item)
{
    return item < kRareItems ? kRareLimit : kLimit;
}

bool ItemAtLimit(int item)
{
    return CurrentSaveSlot().itemCount[item] >= ItemLimit(item);
}

int NextCopyPrice(int item)
{
    const long long price = (static_cast<long long>(CurrentSaveSlot().itemCount[item]) + 1) * gItems[item].price;
    return static_cast<int>(std::min<long long>(price, INT32_MAX));
}

void DrawRows()
{
    const SaveSlot& slot = CurrentSaveSlot();
    for (int k = 0; k < kRows; ++k) {
        const int item = gMenuTop + k;
        if (item < 0 || item >= gItemCount) continue;
        const int y = 20 + 16 * k;
        DrawFrame(168, y, kItemIcons, item, 0);
        DrawFrame(188, y, kItemNames, item, 0);
        if (ItemAtLimit(item)) {
            DrawFrame(300, y, TownImage::TEXT_PLAIN, kAtLimitMark, 0);
        } else {
            const int price = NextCopyPrice(item);
            DrawNumber(NumberAlign::LEFT, 300, static_cast<float>(y), price,
                       slot.money < price ? kShortDigits : kSmallDigits, 8);
        }
    }
    DrawHand(140 + Wiggle3(), 18 + 16 * (gMenuCursors[0] - gMenuTop));
}

void DrawScrollMarks()
{
    DrawScrollArrows(368, 20, 96, Wiggle4());
    const int count = std::max(gMenuCount, 1);
    const int y = 68 * gMenuTop / count;
    DrawColourBox(366, 24 + y, 369, 24 + y + 340 / count, kScrollBar);
}

void DrawStateWindow()
{
    const int s = gStateTimer;
    switch (gMenuStates[0]) {
    case ShopState::AT_LIMIT:
        DrawWindow(200, 120, GrownWidth(kLimitWidth, s), 60, 1, 1);
        if (s > 7) DrawFrameRotated(200, 120, 1.0f, 0, TownImage::TEXT_PLAIN, kLimitMessage, 0);
        break;
    case ShopState::QUESTION: {
        const int f = GrownWidth(kQuestionHalfWidth, s);
        DrawWindowRect(200 - f, 80, 200 + f, 160, 3, 1);
        if (s <= 5) break;
        DrawFrameRotated(200, 106, 1.0f, 0, UiImage::TEXT_COMMON, kBuyQuestion, 0);
        DrawYesNoAnswers(200, 134, gMenuCursors[1]);
        break;
    }
    case ShopState::NO_MONEY:
        DrawColourOverView(TownColour::QUESTION);
        DrawGrowingWindow(200, 120, 340, 60, 1, 1, s);
        if (s > 7) DrawFrameRotated(200, 120, 1.0f, 0, TownImage::TEXT_PLAIN, kNoMoneyMessage, 0);
        break;
    default: break;
    }
}

void DrawShop()
{
    const int t = gTownScreenFrame;
    const int item = gMenuCursors[0];
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    DrawFrame(-60, 0, TownImage::LEADER, 0, 1);
    DrawColourBox(180, 152, 400, 180, TownColour::NAME_BAND);
    DrawFrame(190, 156, TownImage::CITY_TEXT, kShopName, 0);
    DrawGrowingWindow(256, 58, 250, 108, 5, 1, t);
    if (t > 7) DrawRows();
    if (gStateTimer > 8) DrawScrollMarks();
    DrawWindow(256, 128, GrownWidth(kDescriptionWidth, t), 32, 5, 1);
    if (t > 7) DrawFrame(140, 122, kItemDescriptions, item, 0);
    DrawTalkFooter(0, 0);
    DrawStateWindow();
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::BEFORE_CAPTION});
}

// RIGHT and LEFT turn a page of five; held, they stop at the list's ends.
void ReadPageKeys(int& item, int count)
{
    if (RepeatRight(item, count) != 0) {
        PlaySe(3, -1.0f);
        gMenuTop = std::min(gMenuTop + kRows, count - kRows);
        item = std::min(item + kRows, count - 1);
    } else if (RepeatLeft(item) != 0) {
        PlaySe(3, -1.0f);
        gMenuTop = std::max(gMenuTop - kRows, 0);
        item = std::max(item - kRows, 0);
    }
}

void ReadListKeys()
{
    SaveSlot& slot = CurrentSaveSlot();
    int& item = gMenuCursors[0];
    const int count = gMenuCount;
    if (ListCursorDown(&item, &gMenuTop, count, kRows) == 0) ListCursorUp(&item, &gMenuTop, count, kRows);
    ReadPageKeys(item, count);
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        if (ItemAtLimit(item))
            gMenuStates[0] = ShopState::AT_LIMIT;
        else
            gMenuStates[0] = slot.money < NextCopyPrice(item) ? ShopState::NO_MONEY : ShopState::QUESTION;
        gStateTimer = 0;
        gMenuCursors[1] = 0;
    } else if (Pressed(Button::CANCEL)) {
        ReturnToHub(HubEntry::ITEM_SHOP);
        LoadImage(TownImage::TALK_LINES, kLinesHub, 0);
    }
}

void ReadQuestionKeys()
{
    SaveSlot& slot = CurrentSaveSlot();
    const int item = gMenuCursors[0];
    int& answer = gMenuCursors[1];
    UpdateYesNoChoice(&answer);
    if (Pressed(Button::CONFIRM)) {
        gMenuStates[0] = ShopState::LIST;
        if (answer == 0) {
            slot.money -= NextCopyPrice(item);
            slot.itemCount[item] += 1;
            PlaySe(2, -1.0f);
        } else {
            PlaySe(7, -1.0f);
        }
    } else if (Pressed(Button::CANCEL)) {
        gMenuStates[0] = ShopState::LIST;
        PlaySe(1, -1.0f);
    }
}

void ReadMessageKeys()
{
    if (MessageClosed()) gMenuStates[0] = ShopState::LIST;
}

}  // namespace

void RunItemShop()
{
    gMenuCount = gItemCount;
    DrawShop();
    CountFrame(gSceneFrame);
    switch (gMenuStates[0]) {
    case ShopState::LIST: ReadListKeys(); break;
    case ShopState::QUESTION: ReadQuestionKeys(); break;
    default: ReadMessageKeys(); break;
    }
}
