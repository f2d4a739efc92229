// The item shop: the price of each further copy and the limits, buying with just enough money and
// with too little, the list's moves and pages, and what a row shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

// Fixture that opens the item shop and runs one idle frame, so every test starts on the shown
// list; Buy drives the cursor and the buttons through whole frames as a player would.
class ItemShop : public TownHost {
protected:
    // The base set-up runs first, then the scene is switched to the shop, and one frame runs
    // before any test presses a button.
    void SetUp() override
    {
        TownHost::SetUp();
        Show(TownScene::ITEM_SHOP);
        Frame();
    }
    // CONFIRM on an item, then "yes" if the question opened. Answers the state CONFIRM opened.
    int Buy(int item)
    {
        // The cursor is set directly rather than walked to. The list's top is clamped at 16, the
        // last page's top for 21 items shown five at a time: item 3 gets top 3, item 20 gets top
        // 16.
        gMenuCursors[0] = item;
        gMenuTop = std::min(item, 16);
        Frame({Button::CONFIRM});
        // The state is read in the frame CONFIRM opened it. The tests below use 1 for the
        // question, 2 for the not-enough-money message and 3 for a refusal at the limit.
        const int state = gMenuStates[0];
        // An empty frame between presses, so the next button counts as a new press and not as a
        // hold.
        Frame();
        // The question opens on yes, so CONFIRM buys. Any other state is closed with CANCEL, which
        // buys nothing.
        if (state == 1) Frame({Button::CONFIRM});
        else Frame({Button::CANCEL});
        // A final empty frame so the next Buy starts with no button down.
        Frame();
        return state;
    }
};

}  // namespace

// Copy n costs n times the price. With price p, nine copies take p+2p+…+9p = 45p, and the tenth is
// refused.
TEST_F(ItemShop, EachCopyCostsOneMorePriceUpToTheLimit)
{
    const int price = gItems[3].price;
    ASSERT_GT(price, 0);
    Slot().money = 1000000;
    int paid = 0;
    for (int owned = 0; owned < 9; ++owned) {
        SCOPED_TRACE(owned);
        EXPECT_EQ(Buy(3), 1) << "the purchase question";
        paid += (owned + 1) * price;
        EXPECT_EQ(Slot().money, 1000000 - paid);
        EXPECT_EQ(Slot().itemCount[3], owned + 1);
    }
    // At nine copies the press opens a refusal (state 3), and neither the count nor the money
    // moves.
    EXPECT_EQ(Buy(3), 3) << "a tenth is refused";
    EXPECT_EQ(Slot().itemCount[3], 9);
    EXPECT_EQ(Slot().money, 1000000 - paid);

    // Items 0 to 2 allow a single copy: the second press is refused.
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Buy(item), 1);
        EXPECT_EQ(Buy(item), 3) << "one copy only";
        EXPECT_EQ(Slot().itemCount[item], 1);
    }
    // A count past the limit from a save file reads as at the limit.
    Slot().itemCount[5] = 500;
    EXPECT_EQ(Buy(5), 3);
}

// With two owned, the third copy costs 3×price, and the money is set one short of that.
TEST_F(ItemShop, JustEnoughMoneyBuysOneLessOpensTheMessage)
{
    const int price = gItems[4].price;
    Slot().itemCount[4] = 2;
    Slot().money = 3 * price - 1;
    gMenuCursors[0] = 4;
    // CONFIRM plays sound 7 and opens the message (state 2). A second CONFIRM closes it with the
    // same sound and buys nothing.
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 2);
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(Slot().itemCount[4], 2);

    // Exactly 3×price is enough: the question opens (state 1) instead of the message.
    Slot().money = 3 * price;
    Frame();
    Frame({Button::CONFIRM});
    EXPECT_EQ(gMenuStates[0], 1);
    EXPECT_EQ(gMenuCursors[1], 0) << "the question opens on yes";
    Frame();
    // RIGHT moves the question's cursor to no with sound 3. CONFIRM on no plays 7 and leaves the
    // count at 2.
    EXPECT_EQ(Frame({Button::RIGHT}).effects, std::vector<int>{3});
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7}) << "no";
    EXPECT_EQ(Slot().itemCount[4], 2);
    Frame();
    // The question reopens on yes. A yes plays sound 2, takes all 3×price and raises the count to
    // 3.
    Frame({Button::CONFIRM});
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{2});
    EXPECT_EQ(Slot().money, 0);
    EXPECT_EQ(Slot().itemCount[4], 3);
}

// The rows show five items out of 21, so the last top is 16. A page moves the cursor and the top
// by five, clamped at the ends: 18,14 becomes 20,16 and 12,10 becomes 17,15. Wrapping and the
// sound happen only on the first frame of a press.
TEST_F(ItemShop, TheListMovesAndPagesWithinItsEnds)
{
    struct Case {
        const char* what;
        int cursor, top;
        int button;
        int hold;   // the frames the button has been held
        int wantCursor, wantTop;
        bool sound;
    };
    const Case cases[] = {
        {"down wraps to the first page", 20, 16, Button::DOWN, 1, 0, 0, true},
        {"up wraps to the last page", 0, 0, Button::UP, 1, 20, 16, true},
        {"down scrolls below the fifth row", 4, 0, Button::DOWN, 1, 5, 1, true},
        {"up scrolls above the first row", 5, 5, Button::UP, 1, 4, 4, true},
        {"held down stops at the end", 20, 16, Button::DOWN, 18, 20, 16, false},
        {"a page down", 0, 0, Button::RIGHT, 1, 5, 5, true},
        {"a page down to the end", 18, 14, Button::RIGHT, 1, 20, 16, true},
        {"a page down keeps the rows' place", 12, 10, Button::RIGHT, 1, 17, 15, true},
        {"a page down on the last item", 20, 16, Button::RIGHT, 1, 20, 16, true},
        {"held on the last item, nothing", 20, 16, Button::RIGHT, 18, 20, 16, false},
        {"a page up to the start", 3, 0, Button::LEFT, 1, 0, 0, true},
        {"a page up", 12, 10, Button::LEFT, 1, 7, 5, true},
        {"held on the first item, nothing", 0, 0, Button::LEFT, 18, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame();
        // The button is pressed hold−1 frames first, so the tested frame is the hold-th frame in a
        // row.
        for (int h = 1; h < c.hold; ++h) Frame({c.button});   // held up to the frame tested
        // The cursor and top are set after the held frames, so their moves do not count. Only the
        // tested frame's move is checked.
        gMenuCursors[0] = c.cursor;
        gMenuTop = c.top;
        const TownFrame f = Frame({c.button});
        EXPECT_EQ(gMenuCursors[0], c.wantCursor);
        EXPECT_EQ(gMenuTop, c.wantTop);
        EXPECT_EQ(f.effects, c.sound ? std::vector<int>{3} : std::vector<int>{});
    }
    EXPECT_EQ(gMenuCount, 21);
}

// Rows are 48 pixels apart from y 20. Item 0 has its one copy and shows the limit mark. Item 3's
// next copy costs 2×price, and the first digit of that price is drawn from 416+digit when the
// money falls short and from 400+digit when it is enough.
TEST_F(ItemShop, ARowShowsThePriceOfTheNextCopyOrTheLimitMark)
{
    const int price = gItems[3].price;
    Slot().itemCount[0] = 1;
    Slot().itemCount[3] = 1;
    Slot().money = 2 * price - 1;
    gTownScreenFrame = 20;
    const std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "6:5 at 300,20")) << "item 0 at its limit";
    EXPECT_TRUE(HasLine(lines, "12:3 at 168,68")) << "item 3's icon";
    // The first decimal digit of 2×price: a price of 150 gives "300", digit 3, so the line
    // expected is 53:419.
    const std::string firstDigit = std::to_string(416 + std::to_string(2 * price)[0] - '0');
    EXPECT_TRUE(HasLine(lines, "53:" + firstDigit + " at 300,68")) << "twice its price, more than the money";
    Slot().money = 2 * price;
    const std::string enough = std::to_string(400 + std::to_string(2 * price)[0] - '0');
    EXPECT_TRUE(HasLine(Lines(Frame()), "53:" + enough + " at 300,68"));
}

// CANCEL plays sound 1, returns to the hub with the hub cursor on the shop's entry, and loads the
// hub's talk picture.
TEST_F(ItemShop, CancelGoesBackToTheHubOnTheShop)
{
    gMenuCursors[0] = 7;
    const TownFrame f = Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::ITEM_SHOP);
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(f.loads, std::vector<std::string>{"img/00/CityTextTalk03.tga"});
}
