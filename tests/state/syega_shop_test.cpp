// The syega shop: prices and the sale list, buying (once, with the question, saved at once), the
// award for owning everything, the list's keys and its thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/draw_log.h"
#include "state/save_bytes.h"
#include "state/title_kit.h"

namespace {

// The shop tests run on the title fixture and move through the title screens with its Press and
// Frame helpers.
class SyegaShop : public TitleFixture {
protected:
    // From the main menu's shop row into the shop's first frame.
    void EnterShop()
    {
        ToMainMenu();
        // The clear award is set before entering, and the ASSERT checks that confirming main menu
        // row 4 reaches the shop state.
        gPlayingLevel[Award::CLEAR] = 1;
        gTitleMenuCursor[0] = 4;
        Press(Button::CONFIRM);
        ASSERT_EQ(gTitleState, TitleState::SHOP);
        Frame();   // the shop sets itself up
    }
    // From these tests, sub-state 0 is the list, 1 is the purchase question and 2 is the
    // not-enough message. Choice is the question's answer: 0 buys, 1 does not.
    int& SubState() { return gTitleSubState[7]; }
    int& Cursor() { return gTitleMenuCursor[5]; }
    int& Choice() { return gTitleMenuCursor[6]; }

    // Reads a 32-bit value at a byte offset of the common save file on disk. The tests read offset
    // 4 for syega and 640 + 4 * item for shopOwned.
    int32_t CommonOnDisk(size_t at) { return GetInt(ReadFile("SaveData/CommonData.dat"), at); }

    // The draws of the next frame, with `button` pressed in it (-1 none).
    std::vector<std::string> ShopDraws(int button = -1)
    {
        // Fake handles make every frame's draws appear in the log; the button is held only for
        // that one frame.
        GiveEveryFrameAFakeHandle();
        if (button >= 0) HoldButton(button);
        return DrawsOfAFrame();
    }
    static int IndexOf(const std::vector<std::string>& draws, const std::string& line)
    {
        const auto at = std::find(draws.begin(), draws.end(), line);
        // Returns -1 when the line was not drawn. Positions are compared to check what was drawn
        // over what.
        return at == draws.end() ? -1 : int(at - draws.begin());
    }
};

// What the messages draw over the shop: the dimming, the not-enough window whole (280 x 80 round
// (200, 120), style 1: its top-left and bottom-right corners), the two texts.
const std::string kDim = "56:18 over 0,0-400,240";
const std::string kWindowTopLeft = "5:10 at 60,80";
// The 280 x 80 window centred on (200, 120) spans 60..340 by 80..160. The bottom-right piece at
// 324,144 sits 16 in from both edges.
const std::string kWindowBottomRight = "5:13 at 324,144";
const std::string kNotEnough = "57:149 centred 200,120 scale 1 mirror 0";
const std::string kQuestion = "57:148 centred 200,106 scale 1 mirror 0";

}  // namespace

TEST(ShopPrices, TheItemsOnSaleCostTheirPricesAndEverythingElseIsNotSold)
{
    BuildShopList();
    // 29 entries because item 11 is skipped: entries 0..10 are items 0..10, and entries 11..28 are
    // items 12..29.
    EXPECT_EQ(gMenuCount, 29);
    int sum = 0;
    for (int e = 0; e < kShopItemsOnSale; ++e) {
        EXPECT_EQ(gShopList[e], e < 11 ? e : e + 1);
        sum += GetShopPrice(gShopList[e]);
    }
    EXPECT_EQ(sum, 24870);
    // Item 11 and the out-of-range ids -1 and 30 all price at 99999.
    const std::pair<int, int> spots[] = {{0, 80}, {10, 4000}, {11, 99999}, {14, 50}, {15, 10},
                                         {25, 1200}, {29, 600}, {-1, 99999}, {30, 99999}};
    for (const auto& [item, price] : spots) EXPECT_EQ(GetShopPrice(item), price) << item;
}

TEST_F(SyegaShop, ABalanceEqualToThePriceBuysAfterTheQuestionAndSavesAtOnce)
{
    gCommonData.syega = 5000;
    EnterShop();
    Cursor() = 10;   // item 10, 4,000
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(SubState(), 1);
    EXPECT_EQ(Choice(), 1);   // the question opens on "do not buy"
    Press(Button::LEFT);
    EXPECT_EQ(Choice(), 0);
    Press(Button::CONFIRM);   // within the first four frames: ignored
    EXPECT_EQ(SubState(), 1);
    // Two more frames take the question past its first four frames, so the next CONFIRM is
    // accepted.
    Frame(2);
    gPendingSyegaSpend = 77;  // a rest of an earlier purchase is dropped
    gCurrentSlot = 2;         // a game left for the title unsaved goes to its slot with the purchase
    gSaveSlots[2].money = 4321;
    Press(Button::CONFIRM);
    const std::vector<int> sounds = TakeSounds();   // then the roll-down's ticks
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(std::vector<int>(sounds.begin(), sounds.begin() + 3), (std::vector<int>{6, 3, 2}));
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(gCommonData.shopOwned[10], 1);
    EXPECT_EQ(gCommonData.syega, 1000);
    EXPECT_EQ(gPendingSyegaSpend, 4000 - 200);   // set to the price, then one step rolled off
    EXPECT_EQ(gSaveNoticeActive, 1);
    // 640 + 4 * 10 is shopOwned[10] as a 4-byte value, so the purchase is already on disk, not
    // just in memory.
    EXPECT_EQ(CommonOnDisk(640 + 4 * 10), 1);
    EXPECT_EQ(CommonOnDisk(4), 1000);
    // Slot 2's file carries the money set above, showing the unsaved game was written along with
    // the purchase.
    EXPECT_EQ(GetInt(ReadFile("SaveData/SaveData02.dat"), 0), 4321);

    // Bought once: a second CONFIRM is refused.
    StartSounds();
    Press(Button::CONFIRM);
    // A repeat CONFIRM on an owned item only plays sound 12 and opens nothing.
    EXPECT_EQ(TakeSounds(), std::vector<int>{12});
    EXPECT_EQ(SubState(), 0);
}

TEST_F(SyegaShop, OneSyegaLessOpensTheNotEnoughMessage)
{
    // 3999 is exactly one below the 4,000 price at cursor 10.
    gCommonData.syega = 3999;
    EnterShop();
    Cursor() = 10;
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(SubState(), 2);
    Frame(2);
    Press(Button::CANCEL);   // the message's fourth frame: still ignored
    EXPECT_EQ(SubState(), 2);
    Press(Button::CANCEL);
    EXPECT_EQ(SubState(), 0);
    // Only two sounds play, for opening and closing the message; nothing is bought.
    EXPECT_EQ(TakeSounds(), (std::vector<int>{6, 1}));
    EXPECT_EQ(gCommonData.shopOwned[10], 0);
    EXPECT_EQ(gCommonData.syega, 3999);
}

TEST_F(SyegaShop, AnsweringNoOrCancellingBuysNothing)
{
    gCommonData.syega = 100;
    EnterShop();
    // Each pass opens the question on "do not buy", then lets four frames pass so the key is no
    // longer ignored. CONFIRM and CANCEL must each close the question without a purchase, with
    // different sounds.
    for (int key : {Button::CONFIRM, Button::CANCEL}) {
        Press(Button::CONFIRM);
        ASSERT_EQ(SubState(), 1);
        Frame(4);
        StartSounds();
        Press(key);   // with "do not buy" chosen
        EXPECT_EQ(TakeSounds(), std::vector<int>{key == Button::CONFIRM ? 7 : 1});
        EXPECT_EQ(SubState(), 0);
    }
    EXPECT_EQ(gCommonData.shopOwned[0], 0);
    EXPECT_EQ(gCommonData.syega, 100);
    EXPECT_EQ(gSaveNoticeActive, 0);
}

TEST_F(SyegaShop, OwningEveryItemOnSaleGivesItsAwardOnTheNextFrameOnlyAfterAClear)
{
    EnterShop();
    // Every item except 11 is marked owned; 11 is not on sale, so this counts as owning
    // everything.
    for (int item = 0; item < ShopItem::COUNT; ++item) gCommonData.shopOwned[item] = item != 11;
    // With no clear the award stays at 0 even though every item is owned; it is granted on the
    // first frame after CLEAR is set.
    gPlayingLevel[Award::CLEAR] = 0;
    Frame();
    EXPECT_EQ(gPlayingLevel[Award::ALL_SHOP_ITEMS], 0);
    gPlayingLevel[Award::CLEAR] = 1;
    Frame();
    EXPECT_EQ(gPlayingLevel[Award::ALL_SHOP_ITEMS], 1);
    EXPECT_TRUE(gAwardNew[Award::ALL_SHOP_ITEMS] != 0 || gAwardShow[Award::ALL_SHOP_ITEMS] != 0);
}

TEST_F(SyegaShop, TheListWrapsPagesAndScrollsItsSixRows)
{
    EnterShop();
    // DOWN from the last row wraps to the first and back. RIGHT pages by six and clamps at row 28
    // with top 23. LEFT from 3 stops at 0. DOWN from 5 scrolls the top to 1, since only six rows
    // show.
    const struct {
        int cursor, top, button;
        int wantCursor, wantTop;
    } moves[] = {
        {28, 23, Button::DOWN, 0, 0},  {0, 0, Button::UP, 28, 23},    {25, 20, Button::RIGHT, 28, 23},
        {28, 23, Button::RIGHT, 28, 23}, {3, 0, Button::LEFT, 0, 0},  {5, 0, Button::DOWN, 6, 1},
        {9, 6, Button::RIGHT, 15, 12}, {15, 12, Button::LEFT, 9, 6},
    };
    for (const auto& m : moves) {
        Cursor() = m.cursor;
        gMenuTop = m.top;
        Press(m.button);
        EXPECT_EQ(Cursor(), m.wantCursor) << m.cursor << " " << m.button;
        EXPECT_EQ(gMenuTop, m.wantTop) << m.cursor << " " << m.button;
    }
}

TEST_F(SyegaShop, TheThumbCoversTheShownRowsOfItsTrack)
{
    EnterShop();
    GiveEveryFrameAFakeHandle();
    // The thumb is 21 pixels tall at both ends of its track: y 52..73 at top 0, and y 134..155 at
    // top 23.
    const std::pair<int, std::string> thumbs[] = {{0, "56:16 over 258,52-261,73"}, {23, "56:16 over 258,134-261,155"}};
    for (const auto& [top, thumb] : thumbs) {
        gMenuTop = top;
        Cursor() = top;
        bool drawn = false;
        for (const std::string& d : DrawsOfAFrame()) drawn |= d == thumb;
        EXPECT_TRUE(drawn) << thumb;
    }
}

TEST_F(SyegaShop, ItOpensOnTheListAndItsHeadingSlidesInOnlyOnTheFirstVisit)
{
    ToMainMenu();
    gPlayingLevel[Award::CLEAR] = 1;
    // Data select leaves its mode in the same sub-state slot; the shop must still open on the list
    // (sub-state 0).
    gTitleSubState[7] = DataSelectMode::CONTINUE;   // as data select leaves it
    gTitleMenuCursor[0] = 4;
    Press(Button::CONFIRM);
    GiveEveryFrameAFakeHandle();
    auto heading = [&]() {
        for (const std::string& d : DrawsOfAFrame())
            if (d.rfind("44:9 at ", 0) == 0) return d;
        return std::string();
    };
    // On the first visit the heading enters at x 408 and moves 40 to the left per frame. After
    // leaving and coming back it is drawn at x 8 from the first frame.
    EXPECT_EQ(heading(), "44:9 at 408,2");
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(heading(), "44:9 at 368,2");
    Frame(8);

    Press(Button::CANCEL);
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gTitleMenuCursor[0], 4);
    // Leaving returns to the main menu with the cursor still on the shop row and the open flag
    // cleared.
    EXPECT_EQ(gShopOpen, 0);
    Frame(20);
    Press(Button::CONFIRM);
    GiveEveryFrameAFakeHandle();
    EXPECT_EQ(heading(), "44:9 at 8,2");
}

TEST_F(SyegaShop, TheNotEnoughMessageShowsOverTheDimmedShopFromItsEighthFrameUntilItCloses)
{
    gCommonData.syega = 3999;
    EnterShop();
    Cursor() = 10;   // 4,000
    std::vector<std::string> draws = ShopDraws(Button::CONFIRM);
    EXPECT_EQ(IndexOf(draws, kDim), -1) << "the key's own frame still shows the list alone";
    EXPECT_EQ(IndexOf(draws, kNotEnough), -1);
    ASSERT_EQ(SubState(), 2);

    // Frame n of the message: the window grows (268 wide at 8, whole from 9) and the text comes
    // once it is nearly open.
    for (int n = 1; n <= 12; ++n) {
        ASSERT_EQ(gStateTimer, n);
        draws = ShopDraws();
        const int dim = IndexOf(draws, kDim), window = IndexOf(draws, kWindowTopLeft), text = IndexOf(draws, kNotEnough);
        EXPECT_GE(dim, 0) << n;
        EXPECT_EQ(window >= 0, n >= 9) << n;
        EXPECT_EQ(IndexOf(draws, kWindowBottomRight) >= 0, n >= 9) << n;
        EXPECT_EQ(IndexOf(draws, "5:10 at 66,80") >= 0, n == 8) << n;
        EXPECT_EQ(text >= 0, n >= 8) << n;
        if (n >= 9) {
            // The dimming comes first, the window over it, and the text on top.
            EXPECT_LT(dim, window) << n;
            EXPECT_LT(window, text) << n;
        }
        EXPECT_EQ(IndexOf(draws, kQuestion), -1) << n;
    }
    // The closing key's frame still draws the message; the following frame draws neither the
    // dimming nor the text.
    draws = ShopDraws(Button::CANCEL);
    EXPECT_GE(IndexOf(draws, kNotEnough), 0) << "drawn once more on the closing key's frame";
    ASSERT_EQ(SubState(), 0);
    draws = ShopDraws();
    EXPECT_EQ(IndexOf(draws, kDim), -1);
    EXPECT_EQ(IndexOf(draws, kNotEnough), -1);
}

TEST_F(SyegaShop, OnlyAnItemDearerThanTheBalanceShowsTheNotEnoughMessage)
{
    const struct {
        const char* what;
        int syega;
        bool owned;
        bool confirm;
        int subState;
        bool question, notEnough;
    } cases[] = {
        {"the list", 0, false, false, 0, false, false},
        {"one syega short", 3999, false, true, 2, false, true},
        {"the balance just enough", 4000, false, true, 1, true, false},
        {"bought before, with no syega", 0, true, true, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases share one test body, so each case rebuilds the fixture state by calling
        // TearDown and SetUp by hand.
        TearDown();
        SetUp();
        gCommonData.syega = c.syega;
        gCommonData.shopOwned[10] = c.owned ? 1 : 0;
        EnterShop();
        Cursor() = 10;   // 4,000
        if (c.confirm) Press(Button::CONFIRM);
        EXPECT_EQ(SubState(), c.subState);
        // Nine frames get past the growing phase, so any open window is whole and its text drawn
        // when the draws are taken.
        Frame(9);
        const std::vector<std::string> draws = ShopDraws();
        EXPECT_EQ(IndexOf(draws, kDim) >= 0, c.question || c.notEnough);
        EXPECT_EQ(IndexOf(draws, kQuestion) >= 0, c.question);
        EXPECT_EQ(IndexOf(draws, kNotEnough) >= 0, c.notEnough);
    }
}
