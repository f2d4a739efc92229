// The syega shop: items bought once with the syega that lasts across games, owned by every slot
// from then on. A carry-over start chooses which of them a new game brings; the price rule and
// the sale list serve that list and the dungeon menu too.
#include <cmath>

#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gShopList[ShopItem::COUNT];
int gShopOpen;
int gShopHeadingFrame;

namespace {

constexpr int kNotSoldItem = 11;
constexpr int kPrices[ShopItem::COUNT] = {
    80,   600,  300,  2000, 100, 100,  3000, 20,   10,   1000,   // 0..9
    4000, kShopNotSold, 100, 500, 50, 10, 1000, 2000, 300, 600,  // 10..19
    500,  2000, 2000, 300,  700, 1200, 600, 600, 600, 600,       // 20..29
};

constexpr int kVisibleRows = 6;
constexpr int kPageRows = 6;
constexpr int kMainMenuShopRow = 4;

// Sub-states of the shop.
constexpr int kList = 0;
constexpr int kQuestion = 1;
constexpr int kNotEnough = 2;
constexpr int kGuardFrames = 3;   // the messages ignore CONFIRM and CANCEL this long

// Pictures.
constexpr int kHeading = 9;          // of TitleImage::TITLE_TEXT
constexpr int kBoughtBadge = 32;     // of TitleImage::TEXT_PLAIN
constexpr int kDescriptionFrames = 50;   // of TitleImage::SHOP_TEXT
constexpr int kKeyLine = 15;         // of TitleImage::UNDER_TEXT
constexpr int kSyegaSign = 3;        // of UiImage::SYSTEM
constexpr int kSyegaGlow = 2;
constexpr int kQuestionText = 148;   // of UiImage::TEXT_COMMON
constexpr int kNotEnoughText = 149;

bool Owned(int item)
{
    return gCommonData.shopOwned[item] != 0;
}

void DrawList(int cursor)
{
    DrawWindowRect(5, 29, 274, 179, 5, 1);
    for (int k = 0; k < kVisibleRows; ++k) {
        const int item = gShopList[gMenuTop + k];
        const int y = 48 + 20 * k;
        DrawFrame(40, y, TitleImage::SHOP_TEXT, item, 0);
        if (Owned(item))
            DrawFrame(192, y, TitleImage::TEXT_PLAIN, kBoughtBadge, 0);
        else
            DrawNumber(NumberAlign::LEFT, 192.0f, static_cast<float>(y), GetShopPrice(item), kSmallDigits, 8);
    }
    DrawHand(18 + Wiggle3(), 47 + 20 * (cursor - gMenuTop));
    DrawScrollArrows(260, 46, 162, Wiggle4());
    // The thumb covers the six shown rows of a 104-pixel track.
    const int p = gMenuTop * 104 / gMenuCount;
    DrawFrameStretched(258, 52 + p, 261, 52 + p + 624 / gMenuCount, TitleImage::LINE, 16);

    DrawWindow(200, 200, 390, 30, 5, 1);
    DrawFramePart(20, 194, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, TitleImage::SHOP_TEXT,
                  kDescriptionFrames + gShopList[cursor]);
}

// The balance as shown: the spent syega rolls off it.
void DrawBalance()
{
    DrawWindowRect(278, 141, 395, 179, 5, 1);
    DrawNumber(NumberAlign::CENTRE, 344.0f, 155.0f, gCommonData.syega + gPendingSyegaSpend, kSmallDigits, 9);
    DrawFrameRotated(298, 162, 1.0f, 0, UiImage::SYSTEM, kSyegaSign, 0);
    // The glow pulses once every 64 frames, drawn 0 to 8 times over the sign.
    const double s = gSinTable[4 * gFrameCount & 255];
    const int glow = static_cast<int>(std::ceil(4.0 * (s + 1.0)));
    for (int i = 0; i < glow; ++i) DrawFrameRotated(298, 162, 1.0f, 0, UiImage::SYSTEM, kSyegaGlow, 0);
}

void DimUpperView()
{
    DrawFrameStretched(0, 0, 400, 240, TitleImage::LINE, 18);
}

void Buy(int item)
{
    const int price = GetShopPrice(item);
    PlaySe(2, -1.0f);
    gCommonData.shopOwned[item] += 1;
    gCommonData.syega -= price;
    gPendingSyegaSpend = price;   // a rest still rolling from an earlier purchase is dropped
    SaveGame();
}

void LeaveShop()
{
    PlaySe(1, -1.0f);
    ResetTitleMenuState();
    gTitleState = TitleState::MAIN_MENU;
    gTitleMenuCursor[0] = kMainMenuShopRow;
    gCursorTimer = 0;
    gShopOpen = 0;
    BlankImageSlot(TitleImage::SHOP_TEXT);
}

void UpdateList(int& cursor, int& subState, int& choice)
{
    ListCursorKeys(&cursor, &gMenuTop, gMenuCount, kVisibleRows, kPageRows);

    if (gButtonHold[Button::CONFIRM] == 1) {
        const int item = gShopList[cursor];
        if (Owned(item)) {
            PlaySe(12, -1.0f);
            return;
        }
        PlaySe(6, -1.0f);
        gStateTimer = 0;
        if (gCommonData.syega >= GetShopPrice(item)) {
            subState = kQuestion;
            choice = 1;   // the question opens on the answer that does not buy
        } else {
            subState = kNotEnough;
        }
    } else if (gButtonHold[Button::CANCEL] == 1) {
        LeaveShop();
    }
}

void UpdateQuestion(int cursor, int& subState, int& choice)
{
    UpdateYesNoChoice(&choice);
    if (gStateTimer <= kGuardFrames) return;
    if (gButtonHold[Button::CONFIRM] == 1) {
        subState = kList;
        if (choice == 0)
            Buy(gShopList[cursor]);
        else
            PlaySe(7, -1.0f);
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        subState = kList;
    }
}

}  // namespace

int GetShopPrice(int item)
{
    if (item < 0 || item >= ShopItem::COUNT) return kShopNotSold;
    return kPrices[item];
}

void BuildShopList()
{
    int e = 0;
    for (int item = 0; item < ShopItem::COUNT; ++item)
        if (item != kNotSoldItem) gShopList[e++] = item;
    gMenuCount = kShopItemsOnSale;
}

void RunShopScreen()
{
    DrawMenuBackground();
    DrawFrameStretched(0, 0, 400, 24, TitleImage::BAR, 16);
    // The heading slides in from the right on the first visit after start-up only.
    const int x = gShopHeadingFrame < 10 ? 40 * (10 - gShopHeadingFrame) : 0;
    DrawFrame(8 + x, 2, TitleImage::TITLE_TEXT, kHeading, 0);
    DrawShop(gTitleSubState[7], gTitleMenuCursor[5], gTitleMenuCursor[6]);
    DrawTitleOverlays();
    ++gSceneFrame;
    CountUp(gShopHeadingFrame);

    bool allOwned = true;
    for (int e = 0; e < kShopItemsOnSale; ++e)
        if (!Owned(gShopList[e])) allOwned = false;
    if (allOwned) GrantAward(Award::ALL_SHOP_ITEMS);   // given only once CLEAR is set

    UpdateShop(gTitleMenuCursor[5], gTitleSubState[7], gTitleMenuCursor[6]);
}

void DrawShop(int& subState, int& cursor, int& choice)
{
    if (gShopOpen == 0) {
        gPendingSyegaSpend = 0;
        ResetTitleMenuState();   // the list, its first row
        gShopOpen = 1;
        gMenuTop = 0;
        LoadImage(TitleImage::SHOP_TEXT, 0, 0);
    }
    BuildShopList();
    DrawList(cursor);
    DrawBalance();
    DrawTitleBand(kKeyLine, 1.0f);

    if (subState == kQuestion) {
        DimUpperView();
        DrawGrowingWindow(200, 120, 300, 100, 3, 1, gStateTimer);
        if (gStateTimer >= 8) {
            DrawFrameRotated(200, 106, 1.0f, 0, UiImage::TEXT_COMMON, kQuestionText, 0);
            DrawYesNoAnswers(200, 134, choice);
        }
    } else if (subState == kNotEnough) {
        DimUpperView();
        DrawGrowingWindow(200, 120, 280, 80, 1, 1, gStateTimer);
        if (gStateTimer >= 8) DrawFrameRotated(200, 120, 1.0f, 0, UiImage::TEXT_COMMON, kNotEnoughText, 0);
    }
}

void UpdateShop(int& cursor, int& subState, int& choice)
{
    switch (subState) {
    case kList: UpdateList(cursor, subState, choice); break;
    case kQuestion: UpdateQuestion(cursor, subState, choice); break;
    case kNotEnough:
        if (gStateTimer <= kGuardFrames) break;
        if (gButtonHold[Button::CONFIRM] == 1 || gButtonHold[Button::CANCEL] == 1) {
            PlaySe(1, -1.0f);
            subState = kList;
        }
        break;
    default: break;
    }
}
