// The accessory equipment in the town and as the dungeon menu's page: slots by class changes,
// putting on, swapping and taking off with the stock's cap, the two-column list's moves and
// scrolling, the list's bound, and the two ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"
#include "town/town_host.h"

namespace {

class Equipment : public TownHost {
protected:
    // The equipment in the town, set up by its first frame.
    SaveSlot& Open(std::initializer_list<int> party = {0})
    {
        SaveSlot& slot = MakeSlot(party);
        gEquipReady = 0;
        Show(TownScene::EQUIPMENT);
        return slot;
    }
    static int Worn(int ch, int k) { return Slot().accessorySlots[4 * ch + k]; }
    static int Stock(int id) { return Slot().accessoryStock[id]; }
    // A frame pressing `button`, after one with nothing held.
    TownFrame Tap(int button)
    {
        Frame();
        return Frame({button});
    }
};

}  // namespace

TEST_F(Equipment, ClassChangesOpenTheThirdAndFourthSlots)
{
    const int cases[][2] = {{0, 2}, {2, 2}, {3, 3}, {6, 3}, {7, 4}, {40, 4}};
    for (const auto& c : cases) {
        Open().classChanges[0] = c[0];
        Frame();
        EXPECT_EQ(AccessorySlotCount(0), c[1]) << c[0];
        EXPECT_EQ(gMenuCount, c[1]) << "the slot count while choosing a slot";
        EXPECT_EQ(gMenuCount2, 1) << "the party size";
    }
}

TEST_F(Equipment, PutOnSwapAndTakeOffMoveAccessoriesBetweenTheSlotsAndTheStock)
{
    SaveSlot& slot = Open();
    slot.accessoryStock[5] = 1;
    slot.accessoryStock[9] = 2;
    const int power = GetStat(StatKind::POWER, 0);
    slot.accessoryStock[15] = 1;   // the first power accessory
    Frame();
    EXPECT_EQ(gEquipListCount, 3);

    TownFrame f = Tap(Button::CONFIRM);
    EXPECT_EQ(f.effects, std::vector<int>{7});
    EXPECT_EQ(f.loads, std::vector<std::string>{"img/00/AccExp.tga"});
    EXPECT_EQ(gEquipState, EquipState::ACCESSORY);
    Frame();
    EXPECT_EQ(gMenuCount, 3) << "the list length while choosing an accessory";
    Tap(Button::DOWN);   // row 1: accessory 15
    f = Tap(Button::CONFIRM);
    EXPECT_EQ(f.effects, std::vector<int>{2});
    EXPECT_EQ(Worn(0, 0), 15);
    EXPECT_EQ(Stock(15), 0);
    EXPECT_EQ(GetStat(StatKind::POWER, 0), power + 10) << "worn at once";
    EXPECT_EQ(gEquipCursor, 1) << "it stood on the last entry: one back";
    EXPECT_EQ(gEquipState, EquipState::SLOT);

    // Swap: accessory 9 over 15, which goes back to the stock.
    Tap(Button::CONFIRM);
    Tap(Button::CONFIRM);
    EXPECT_EQ(Worn(0, 0), 9);
    EXPECT_EQ(Stock(9), 1);
    EXPECT_EQ(Stock(15), 1);
    EXPECT_EQ(GetStat(StatKind::POWER, 0), power);

    // The second slot, then C on the first takes it off.
    Tap(Button::DOWN);
    EXPECT_EQ(gEquipSlot, 1);
    EXPECT_EQ(Tap(Button::C).effects, std::vector<int>{}) << "an empty slot";
    Tap(Button::UP);
    f = Tap(Button::C);
    EXPECT_EQ(f.effects, std::vector<int>{2});
    EXPECT_EQ(Worn(0, 0), -1);
    EXPECT_EQ(Stock(9), 2);

    // CANCEL in the list leaves it unchanged.
    Tap(Button::CONFIRM);
    f = Tap(Button::CANCEL);
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(gEquipState, EquipState::SLOT);
    EXPECT_EQ(f.loads, std::vector<std::string>{"img/00/CityUnderText.tga"});
}

TEST_F(Equipment, AStockAlreadyAtItsCapRefusesWhatWouldGoBackToIt)
{
    struct Case {
        const char* what;
        int button;        // C takes off; CONFIRM twice puts on the list's first entry
        int listed;        // the accessory at the head of the list
        int wornAfter;
        int stockWornAfter;
        int effect;
    };
    const Case cases[] = {
        {"taking off", Button::C, 3, 5, 99, 12},
        {"swapping", Button::CONFIRM, 3, 5, 99, 12},
        {"putting on another copy of the same", Button::CONFIRM, 5, 5, 99, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot& slot = Open();
        slot.accessorySlots[0] = 5;
        slot.accessoryStock[5] = 99;
        if (c.listed != 5) slot.accessoryStock[c.listed] = 1;
        Frame();
        if (c.button == Button::CONFIRM) Tap(Button::CONFIRM);
        EXPECT_EQ(Tap(c.button).effects, std::vector<int>{c.effect});
        EXPECT_EQ(Worn(0, 0), c.wornAfter);
        EXPECT_EQ(Stock(5), c.stockWornAfter);
        if (c.listed != 5) {
            EXPECT_EQ(Stock(c.listed), 1) << "nothing taken from the stock";
        }
    }
}

TEST_F(Equipment, TheColumnsTheListThePointersAndTheBottomLineByState)
{
    SaveSlot& slot = Open({0, 1});
    slot.accessorySlots[4 * 0 + 0] = 4;
    slot.accessoryStock[2] = 1;
    slot.accessoryStock[3] = 2;
    gFrameCount = 7;
    std::vector<std::string> lines = Lines(Frame());
    const std::vector<std::string> choosingASlot = {
        "0:0 over 0,0-400,240", "5:50 at 42,10",
        "0:1 over 48,16-149,141", "0:1 over 150,16-251,141", "0:3 over 252,16-352,141",
        "35:0 at 48,16", "35:1 at 150,16",
        "52:4 at 50,77", "57:55 at 50,93", "57:55 at 152,77", "57:55 at 152,93",
        "52:2 at 64,160", "57:9 at 164,160", "53:401 at 178,160",
        "52:3 at 214,160", "57:9 at 314,160", "53:402 at 328,160",
        "54:22 at 36,76, mirrored", "5:20 at -5,218", "8:2 at 6,225"};
    for (const std::string& d : choosingASlot) EXPECT_TRUE(HasLine(lines, d)) << d;
    EXPECT_FALSE(HasLine(lines, "54:26 "));

    Tap(Button::CONFIRM);
    gEquipCursor = 1;
    gFrameCount = 7;
    lines = Lines(Frame());
    for (const char* d : {"54:22 at 194,158, mirrored", "54:26 at 36,76", "8:3 at 6,225"})
        EXPECT_TRUE(HasLine(lines, d)) << d;
    EXPECT_FALSE(HasLine(lines, "54:22 at 36,76"));

    // An empty stock says so in the list's place.
    Tap(Button::CANCEL);
    slot.accessoryStock[2] = slot.accessoryStock[3] = 0;
    EXPECT_TRUE(HasLine(Lines(Frame()), "57:110 at 54,160"));
}

TEST_F(Equipment, TheListMovesInTwoColumnsAndScrollsThreeRowsAtATime)
{
    struct Case {
        int n;
        int cursor, top;
        int button;
        int wantCursor, wantTop;
    };
    const Case cases[] = {
        // Five: rows (0 1) (2 3) (4).
        {5, 4, 0, Button::DOWN, 0, 0},  {5, 3, 0, Button::DOWN, 4, 0}, {5, 2, 0, Button::DOWN, 4, 0},
        {5, 0, 0, Button::UP, 4, 0},    {5, 1, 0, Button::UP, 4, 0},
        // RIGHT on the last entry, alone in its row, goes to the entry before it.
        {5, 4, 0, Button::RIGHT, 3, 0}, {7, 6, 1, Button::RIGHT, 5, 1}, {1, 0, 0, Button::RIGHT, 0, 0},
        // Six: the last row goes to the first of its column and back.
        {6, 4, 0, Button::DOWN, 0, 0},  {6, 5, 0, Button::DOWN, 1, 0}, {6, 1, 0, Button::UP, 5, 0},
        {6, 0, 0, Button::RIGHT, 1, 0}, {6, 1, 0, Button::LEFT, 0, 0},
        // Seven: the fourth row scrolls.
        {7, 5, 0, Button::DOWN, 6, 1},  {7, 6, 1, Button::DOWN, 0, 0}, {7, 0, 0, Button::UP, 6, 1},
        {7, 2, 1, Button::UP, 0, 0},
        // Eight.
        {8, 4, 0, Button::DOWN, 6, 1},  {8, 7, 1, Button::DOWN, 1, 0}, {8, 1, 0, Button::UP, 7, 1},
        {8, 2, 1, Button::UP, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " entries from " << c.cursor << ", button " << c.button);
        SaveSlot& slot = Open();
        for (int id = 0; id < c.n; ++id) slot.accessoryStock[id] = 1;
        Frame();
        Tap(Button::CONFIRM);
        gEquipCursor = c.cursor;
        gMenuTop = c.top;
        EXPECT_EQ(Tap(c.button).effects, std::vector<int>{3});
        EXPECT_EQ(gEquipCursor, c.wantCursor);
        EXPECT_EQ(gMenuTop, c.wantTop);
    }
}

TEST_F(Equipment, AHeldDownRepeatsEveryThirdFrameAfterFifteenAndStopsAtTheLastRow)
{
    SaveSlot& slot = Open();
    for (int id = 0; id < 12; ++id) slot.accessoryStock[id] = 1;
    Frame();
    Tap(Button::CONFIRM);
    Frame();
    std::vector<int> moves;
    for (int hold = 1; hold <= 40; ++hold) {
        const int before = gEquipCursor;
        Frame({Button::DOWN});
        if (gEquipCursor != before) moves.push_back(hold);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 18, 21, 24, 27}));
    EXPECT_EQ(gEquipCursor, 10);
    EXPECT_EQ(gMenuTop, 3);
}

TEST_F(Equipment, TheScrollBarShowsOnlyForMoreThanSixAccessories)
{
    for (int n : {5, 7}) {
        SCOPED_TRACE(n);
        SaveSlot& slot = Open();
        for (int id = 0; id < n; ++id) slot.accessoryStock[id] = 1;
        Frame();
        const TownFrame f = Tap(Button::CONFIRM);
        const std::vector<std::string> lines = Lines(Frame());
        EXPECT_EQ(HasLine(lines, "56:16 over 348,"), n > 6);
    }
}

TEST_F(Equipment, OnlyTheRecipeTablesAccessoriesAreListed)
{
    SaveSlot& slot = Open();
    for (int id = 0; id < 128; ++id) slot.accessoryStock[id] = 3;   // as a damaged file might hold
    Frame();
    EXPECT_EQ(gEquipListCount, gAccessoryRecipeCount);
    EXPECT_EQ(gEquipList[gEquipListCount - 1], gAccessoryRecipeCount - 1);
}

TEST_F(Equipment, EmptyStockRefusesTheListAndTheMemberCursorKeepsTheSlotInRange)
{
    SaveSlot& slot = Open({0, 1});
    slot.classChanges[0] = 3;
    Frame();
    EXPECT_EQ(Tap(Button::CONFIRM).effects, std::vector<int>{12});
    EXPECT_EQ(gEquipState, EquipState::SLOT);
    Tap(Button::UP);
    EXPECT_EQ(gEquipSlot, 2) << "wraps to the third slot";
    EXPECT_EQ(Tap(Button::RIGHT).effects, std::vector<int>{3});
    EXPECT_EQ(gEquipMember, 1);
    EXPECT_EQ(gEquipSlot, 1) << "lowered to the new member's last slot";
    EXPECT_EQ(gMenuCount, 2);
}

TEST_F(Equipment, LeavingTheDungeonsPageLeavesTheMenuOnItsTopPageAndTheSamePressUnused)
{
    MakeSlot({0});
    Enter(0);
    gDungeonPhase = DungeonPhase::MENU;
    gDungeonMenuState = DungeonMenuState::EQUIPMENT;
    gDungeonMenuCursors[2] = 1;
    gEquipReady = 0;
    Frame();
    EXPECT_EQ(gEquipReady, 1);

    // The panel's page keys are the page's own here.
    gPanelPage = 0;
    EXPECT_EQ(Frame({Button::S}).effects, std::vector<int>{27});
    EXPECT_EQ(gPanelPage, 1);

    Frame();
    const TownFrame f = Frame({Button::CANCEL});
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gEquipReady, 0);
    Frames(3, {Button::CANCEL});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU) << "the menu did not take the press as its own";
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[2], 1) << "the menu's cursor stays on the equipment row";
    EXPECT_EQ(gTownScene, TownScene::HUB) << "the town's screen is not touched";
}

TEST_F(Equipment, PuttingOnTheLastCopyOfTheLastEntryKeepsTheListsTopInItsRangeWithNoBlankRow)
{
    // The last copy of the last kind, put on from the list's end (scrolled when the list is
    // longer than six); the list reopened, on the town's screen and on the dungeon's page. The
    // list is drawn from a top within its range from the first frame after it shrank: six rows
    // whenever six or more are left, none hidden above a blank one.
    struct Case {
        int kinds;         // in stock, one copy each
        int scrolledTop;   // first visible row pair at the list's end
        int top;           // after the last kind is put on
        bool scrollBar;
    };
    const Case cases[] = {
        {9, 2, 1, true},    // eight left: entries 2..7
        {7, 1, 0, false},   // six left: nothing to scroll, shown from entry 0
        {8, 1, 1, true},    // seven left: it still scrolls and stays where it was
        {10, 2, 2, true},   // nine left: likewise
        {5, 0, 0, false},   // a short list
    };
    for (const bool inDungeon : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.kinds << " kinds" << (inDungeon ? ", in the dungeon" : ", in the town"));
            SaveSlot& slot = Open();
            if (inDungeon) {
                Enter(0);
                gDungeonPhase = DungeonPhase::MENU;
                gDungeonMenuState = DungeonMenuState::EQUIPMENT;
                gMenuTop = 0;
            }
            for (int id = 0; id < c.kinds; ++id) slot.accessoryStock[id] = 1;
            Frame();
            Tap(Button::CONFIRM);
            for (int row = 0; row < (c.kinds - 1) / 2; ++row) Tap(Button::DOWN);
            if (c.kinds % 2 == 0) Tap(Button::RIGHT);
            ASSERT_EQ(gEquipCursor, c.kinds - 1);
            ASSERT_EQ(gMenuTop, c.scrolledTop);

            EXPECT_EQ(Tap(Button::CONFIRM).effects, std::vector<int>{2});
            ASSERT_EQ(Worn(0, 0), c.kinds - 1);
            EXPECT_EQ(gEquipCursor, c.kinds - 2);
            // The entries shown, by id (entry i is accessory i): from 2 x top, six or up to the last.
            const int left = c.kinds - 1;
            auto expectEntries = [&](const std::vector<std::string>& lines) {
                std::vector<std::string> shown, want;
                for (const std::string& l : lines)
                    if (l.rfind("52:", 0) == 0 &&
                        (l.find(" at 64,") != std::string::npos || l.find(" at 214,") != std::string::npos))
                        shown.push_back(l);
                for (int j = 0; j < 6 && 2 * c.top + j < left; ++j)
                    want.push_back("52:" + std::to_string(2 * c.top + j) + " at " + std::to_string(64 + 150 * (j % 2)) +
                                   "," + std::to_string(160 + 16 * (j / 2)));
                EXPECT_EQ(shown, want);
            };
            expectEntries(Lines(Frame()));
            EXPECT_EQ(gMenuTop, c.top) << "while choosing the slot";
            EXPECT_EQ(Tap(Button::CONFIRM).effects, std::vector<int>{7});
            ASSERT_EQ(gEquipState, EquipState::ACCESSORY);
            gFrameCount = 7;
            const std::vector<std::string> lines = Lines(Frame());
            EXPECT_EQ(gMenuTop, c.top);
            expectEntries(lines);
            // The pointer on the entry before the one put on, within the rows shown.
            const int row = (gEquipCursor - 2 * c.top) / 2;
            EXPECT_GE(row, 0);
            EXPECT_LE(row, 2);
            EXPECT_TRUE(HasLine(lines, "54:22 at " + std::to_string(44 + 150 * (gEquipCursor % 2)) + "," +
                                           std::to_string(158 + 16 * row) + ", mirrored"));
            EXPECT_EQ(HasLine(lines, "56:16 over 348,"), c.scrollBar);
        }
    }
}
