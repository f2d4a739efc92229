// The dungeon menu's own pages: the top page, the item list and what each item opens, the switches
// of the brought shop items and the quit to the title. Each runs in the dungeon scene on dungeon
// 0's entrance floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/dungeon_host.h"
#include "shell/shell.h"

namespace {

// One scripted key on a list page: a starting cursor and first visible row, a button, and the
// cursor and first row expected after it.
struct ListMove {
    int cursor, top;
    int button;
    int toCursor, toTop;
};

class DungeonMenu : public DungeonHost {
protected:
    void SetUp() override
    {
        DungeonHost::SetUp();
        Enter(0);
        // Every test starts in the menu's top page of dungeon 0 with the phase already MENU.
        OpenMenu(DungeonMenuState::TOP);
    }

    // The menu open on a page, its window grown.
    static void OpenMenu(int state)
    {
        gDungeonPhase = DungeonPhase::MENU;
        // Cursors are reset first so a previous case's cursors never carry into the next.
        ResetDungeonMenuCursors();
        gDungeonMenuState = state;
        gMenuTop = 0;
        gStateTimer = 20;
    }


    // Each move from its cursor and first row on a page whose list cursor is `cursor`: a move plays
    // sound 3, a key at the end of the list nothing.
    template <size_t N> void CheckMoves(int state, int& cursor, const ListMove (&moves)[N])
    {
        for (const ListMove& m : moves) {
            // Each move reopens the page, so each row of the table is checked from a clean page.
            OpenMenu(state);
            cursor = m.cursor;
            gMenuTop = m.top;
            const DungeonFrame f = Press(m.button);
            EXPECT_EQ(cursor, m.toCursor) << m.cursor << " " << m.button;
            EXPECT_EQ(gMenuTop, m.toTop) << m.cursor << " " << m.button;
            // A key that leaves the cursor where it was must play nothing, so end-of-list rows
            // expect no sound.
            const bool moved = m.toCursor != m.cursor;
            EXPECT_EQ(f.effects, moved ? std::vector<int>{3} : std::vector<int>{}) << m.cursor << " " << m.button;
        }
    }

};

}  // namespace

TEST_F(DungeonMenu, TheTopPageWrapsOverItsSixRows)
{
    // The six rows wrap both ways, so every key moves the cursor and each case expects sound 3.
    const ListMove moves[] = {
        {0, 0, Button::DOWN, 1, 0}, {5, 0, Button::DOWN, 0, 0}, {0, 0, Button::UP, 5, 0}, {3, 0, Button::UP, 2, 0}};
    for (const ListMove& m : moves) {
        gDungeonMenuCursors[2] = m.cursor;
        const DungeonFrame f = Press(m.button);
        EXPECT_EQ(gDungeonMenuCursors[2], m.toCursor) << m.cursor;
        EXPECT_EQ(f.effects, std::vector<int>{3});
    }
}

TEST_F(DungeonMenu, EachTopRowOpensItsPageWithThePicturesItNeeds)
{
    // Something brought, so row 4 opens its page instead of being refused.
    Slot().carryItems[15] = 1;
    struct Case {
        int row;
        int state;
        std::vector<std::string> loads;
    };
    const Case cases[] = {
        {0, DungeonMenuState::ITEMS, {}},
        {1, DungeonMenuState::EQUIPMENT, {"img/00/CityUnderText.tga"}},
        {2, DungeonMenuState::MATERIAL_HINTS, {"img/00/CityText.tga", "img/00/CityUnderText.tga"}},
        {3, DungeonMenuState::OPTIONS, {}},
        {4, DungeonMenuState::ITEM_SWITCHES, {"img/00/TextSyegaShop.tga"}},
        {5, DungeonMenuState::QUIT, {}},
    };
    for (const Case& c : cases) {
        OpenMenu(DungeonMenuState::TOP);
        gDungeonMenuCursors[2] = c.row;
        // Cursor 0 and the first row are set off zero to show that opening a page resets them;
        // QUIT alone sets the cursor to 1.
        gDungeonMenuCursors[0] = 9;
        gMenuTop = 4;
        const DungeonFrame f = Press(Button::CONFIRM);
        EXPECT_EQ(gDungeonMenuState, c.state) << c.row;
        EXPECT_EQ(f.effects, std::vector<int>{7}) << c.row;
        EXPECT_EQ(f.loads, c.loads) << c.row;
        EXPECT_EQ(gDungeonMenuCursors[0], c.state == DungeonMenuState::QUIT ? 1 : 0) << "QUIT opens on no";
        EXPECT_EQ(gMenuTop, 0);
        EXPECT_EQ(gStateTimer, 1) << "zeroed, then one frame counted";
        EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
    }
}

TEST_F(DungeonMenu, TheSwitchRowIsCoveredAndRefusedWhileNothingWasBrought)
{
    // With nothing carried, row 4 is refused with sound 12, stays on TOP, and is drawn with the
    // covering rectangle.
    gDungeonMenuCursors[2] = 4;
    const DungeonFrame f = Press(Button::CONFIRM);
    EXPECT_EQ(f.effects, std::vector<int>{12});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_TRUE(f.Drew("56:17 over 126,146-266,162"));
    Slot().carryItems[29] = 1;
    // Once item 29 is carried the next plain frame no longer draws the cover.
    EXPECT_FALSE(Frame().Drew("56:17 over 126,146-266,162"));
}

TEST_F(DungeonMenu, CancelOrVClosesTheTopPageForTheWalk)
{
    for (int button : {Button::CANCEL, Button::V}) {
        OpenMenu(DungeonMenuState::TOP);
        // Row 3 is set so the next test step can show that reopening resets the row to 0.
        gDungeonMenuCursors[2] = 3;
        const DungeonFrame f = Press(button);
        EXPECT_EQ(f.effects, std::vector<int>{1});
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    }
    // V opens it again on its first row.
    const DungeonFrame f = Press(Button::V);
    EXPECT_EQ(f.effects, std::vector<int>{6});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
    EXPECT_EQ(gDungeonMenuCursors[2], 0);
}

TEST_F(DungeonMenu, TheItemListScrollsSevenOfItsTwentyOneRows)
{
    // Seven rows show out of 21, so the first row ranges 0 to 14. UP at 0 wraps to 20 with top 14.
    // RIGHT and LEFT move cursor and top by six and clamp: 17,11 gives 23,17, clamped to 20,14;
    // 10,5 gives 4,-1, top clamped to 0. DOWN from 6 at top 0 scrolls the window one row.
    const ListMove moves[] = {
        {0, 0, Button::UP, 20, 14},     {20, 14, Button::DOWN, 0, 0}, {6, 0, Button::DOWN, 7, 1},
        {14, 14, Button::UP, 13, 13},   {17, 11, Button::RIGHT, 20, 14}, {2, 0, Button::RIGHT, 8, 6},
        {3, 0, Button::LEFT, 0, 0},     {10, 5, Button::LEFT, 4, 0},  {20, 14, Button::RIGHT, 20, 14},
        {0, 0, Button::LEFT, 0, 0},
    };
    CheckMoves(DungeonMenuState::ITEMS, gDungeonMenuCursors[0], moves);
}

TEST_F(DungeonMenu, EachItemOpensItsStep)
{
    struct Case {
        int item;
        int state;
        int sound;
        int choice;   // gDungeonMenuCursors[3] on the step
    };
    const int Q = DungeonMenuState::ESCAPE_QUESTION, M = DungeonMenuState::CHOOSE_MEMBER,
              P = DungeonMenuState::PARTY_PAGE, X = DungeonMenuState::NOT_USABLE;
    // The two questions (items 0 and 1) set the choice cursor to 1 and play 7; items 2 and 3 act
    // at once with sound 2; the rest reset the choice to 0.
    const Case cases[] = {
        {0, Q, 7, 1},  {1, DungeonMenuState::JUMP_QUESTION, 7, 1}, {2, DungeonMenuState::MOVE_USED, 2, 0},
        {3, DungeonMenuState::RESET_USED, 2, 0}, {4, M, 7, 0}, {5, M, 7, 0}, {6, M, 7, 0}, {12, M, 7, 0},
        {13, M, 7, 0}, {16, M, 7, 0}, {7, P, 7, 0}, {8, P, 7, 0}, {9, P, 7, 0}, {14, P, 7, 0}, {15, P, 7, 0},
        {17, P, 7, 0}, {10, X, 7, 0}, {11, X, 7, 0}, {18, X, 7, 0}, {19, X, 7, 0}, {20, X, 7, 0},
    };
    Slot().floorReached[1] = 1;   // floor 1 of dungeon 0: the jump can go there
    for (const Case& c : cases) {
        OpenMenu(DungeonMenuState::ITEMS);
        // Owned once, so no case is refused for lack of uses.
        Slot().itemCount[c.item] = 1;
        gDungeonMenuCursors[0] = c.item;
        // Set to 5 so the step's own choice value is visible.
        gDungeonMenuCursors[3] = 5;
        const DungeonFrame f = Press(Button::CONFIRM);
        EXPECT_EQ(gDungeonMenuState, c.state) << c.item;
        EXPECT_EQ(f.effects, std::vector<int>{c.sound}) << c.item;
        EXPECT_EQ(gDungeonMenuCursors[3], c.choice) << c.item;
        EXPECT_EQ(gDungeonMenuCursors[0], c.item) << c.item;
        EXPECT_EQ(gRunItemUse[c.item], 0) << "opening a step uses nothing";
    }
}

TEST_F(DungeonMenu, AnItemWithNoUseLeftIsRefused)
{
    OpenMenu(DungeonMenuState::ITEMS);
    gDungeonMenuCursors[0] = 4;   // never owned
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{12});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
    // Two owned but two used on this visit leaves none, refused the same as never owned.
    Slot().itemCount[4] = 2;
    gRunItemUse[4] = 2;   // both used on this visit
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{12});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
}

TEST_F(DungeonMenu, TheJumpIsRefusedUntilTheNextFloorWasReached)
{
    Slot().itemCount[1] = 1;
    for (int floor : {0, 3}) {   // floor 1 never reached; floor 3 is the last
        gFloorNo = floor;
        OpenMenu(DungeonMenuState::ITEMS);
        gDungeonMenuCursors[0] = 1;
        // The refusal is its own step opened with 7; a second CONFIRM returns to ITEMS without
        // using the item.
        EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{7});
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::JUMP_REFUSED) << floor;
        EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{7});
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
        EXPECT_EQ(gRunItemUse[1], 0);
    }
}

TEST_F(DungeonMenu, CancelOnTheItemListGoesBackToTheTopPageOnItsFirstRow)
{
    OpenMenu(DungeonMenuState::ITEMS);
    gDungeonMenuCursors[0] = 9;
    // Both cursors set off zero so cancel's reset of each is seen.
    gDungeonMenuCursors[2] = 4;
    EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[0], 0);
    EXPECT_EQ(gDungeonMenuCursors[2], 0);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
}

TEST_F(DungeonMenu, TheItemListShowsWhatIsLeftAndGreysAnItemUsedUp)
{
    // Three owned and one used gives 2 left; item 1 owned once and used once shows none left.
    Slot().itemCount[0] = 3;
    gRunItemUse[0] = 1;
    Slot().itemCount[1] = 1;
    gRunItemUse[1] = 1;
    OpenMenu(DungeonMenuState::ITEMS);
    const DungeonFrame f = Frame();
    EXPECT_TRUE(f.Drew("53:402 at 278,39")) << "item 0: 2 left";
    EXPECT_TRUE(f.Drew("53:416 at 278,57")) << "item 1: none left, the second digits";
    EXPECT_TRUE(f.Drew("12:21 at 126,74")) << "item 2: never owned";
    EXPECT_TRUE(f.Drew("57:89 at 160,72"));
    EXPECT_TRUE(f.Drew("15:0 at 70,194")) << "the description of the cursor's item";
}

TEST_F(DungeonMenu, TheSwitchListScrollsSixOfItsTwentyNineRows)
{
    Slot().carryItems[12] = 1;
    // Six rows show out of 29, so the first row ranges 0 to 23; RIGHT from 25,20 gives 31,26,
    // clamped to 28,23, and from 7,2 gives 13,8.
    const ListMove moves[] = {
        {0, 0, Button::UP, 28, 23}, {28, 23, Button::DOWN, 0, 0}, {5, 0, Button::DOWN, 6, 1},
        {25, 20, Button::RIGHT, 28, 23}, {7, 2, Button::RIGHT, 13, 8}, {3, 0, Button::LEFT, 0, 0},
    };
    CheckMoves(DungeonMenuState::ITEM_SWITCHES, gDungeonMenuCursors[3], moves);
}

TEST_F(DungeonMenu, OnlyBroughtItemsFromElevenOnSwitch)
{
    SaveSlot& slot = Slot();
    // Items 5, 12 and 20 are brought with their switches on.
    for (int id : {5, 12, 20}) slot.carryItems[id] = slot.carrySwitches[id] = 1;
    struct Case {
        int row;        // in the shop's order: items 0..10, then 12..29
        int sound;
        int id, switchAfter;
    };
    // Sound 12 refuses, 1 switches off, 14 switches on; row 11 is item 12 and row 19 item 20
    // because the shop order skips 11.
    const Case cases[] = {
        {5, 12, 5, 1},     // item 5 acts once, at the start
        {12, 12, 13, 0},   // item 13 was not brought
        {11, 1, 12, 0},    // switched off
        {11, 14, 12, 1},   // and on again
        {19, 1, 20, 0},
    };
    // Opened once, so the cases run in order and row 11's second CONFIRM sees the first one's
    // result.
    OpenMenu(DungeonMenuState::ITEM_SWITCHES);
    for (const Case& c : cases) {
        gDungeonMenuCursors[3] = c.row;
        EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{c.sound}) << c.row;
        EXPECT_EQ(slot.carrySwitches[c.id], c.switchAfter) << c.row;
    }
}

TEST_F(DungeonMenu, TheSwitchListMarksWhatCannotSwitchAndWhatWasNotBought)
{
    SaveSlot& slot = Slot();
    // Rows are 20 pixels apart, row 4 at 128 and row 5 at 148, with each row's line drawn 7 pixels
    // below the row.
    slot.carryItems[5] = slot.carrySwitches[5] = 1;   // row 5, y 148
    gCommonData.shopOwned[5] = 1;
    gCommonData.shopOwned[4] = 1;                     // row 4, y 128: bought, not brought
    OpenMenu(DungeonMenuState::ITEM_SWITCHES);
    const DungeonFrame f = Frame();
    EXPECT_TRUE(f.Drew("6:17 at 184,148"));
    EXPECT_TRUE(f.Drew("57:100 at 244,150")) << "acts once";
    // The brought row gets no line, the bought but not brought row a line ending at 260, and the
    // never bought row a line ending at 300.
    EXPECT_FALSE(f.Drew("56:2 over 58,155-300,156"));
    EXPECT_TRUE(f.Drew("6:18 at 184,128"));
    EXPECT_TRUE(f.Drew("59:17 over 190,128-320,144"));
    EXPECT_TRUE(f.Drew("56:2 over 58,135-260,136")) << "not brought";
    EXPECT_FALSE(f.Drew("56:2 over 58,135-300,136"));
    EXPECT_TRUE(f.Drew("56:2 over 58,115-300,116")) << "row 3: never bought";
}

TEST_F(DungeonMenu, LeavingTheSwitchesGivesTheLeadersPictureItsSlotBack)
{
    // Character 1 leads, and leaving the switch page loads that leader's picture.
    MakeSlot({1, 0});
    Slot().carryItems[12] = 1;
    OpenMenu(DungeonMenuState::ITEM_SWITCHES);
    // Set to 7 so cancel's reset to 0 is seen.
    gDungeonMenuCursors[3] = 7;
    const DungeonFrame f = Press(Button::CANCEL);
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[3], 0);
    EXPECT_EQ(f.loads, std::vector<std::string>{"img/BattleStartBG01.jpg"});
}

TEST_F(DungeonMenu, TheQuitQuestionGoesBackOnNoAndCancel)
{
    OpenMenu(DungeonMenuState::QUIT);
    gDungeonMenuCursors[0] = 1;
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{7});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    OpenMenu(DungeonMenuState::QUIT);
    gDungeonMenuCursors[0] = 0;
    EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    OpenMenu(DungeonMenuState::QUIT);
    gDungeonMenuCursors[0] = 1;
    // LEFT and RIGHT move between the two answers without wrapping, so LEFT at 0 plays nothing.
    EXPECT_EQ(Press(Button::LEFT).effects, std::vector<int>{3});
    EXPECT_EQ(gDungeonMenuCursors[0], 0);
    EXPECT_EQ(Press(Button::LEFT).effects, std::vector<int>{});
    EXPECT_EQ(Press(Button::RIGHT).effects, std::vector<int>{3});
    EXPECT_EQ(gDungeonMenuCursors[0], 1);
}

TEST_F(DungeonMenu, QuittingHealsEveryoneInMemoryAndShowsTheTitleWithoutSaving)
{
    SaveSlot& slot = MakeSlot({0, 2});
    // MakeSlot reinitialises slot 0, so the dungeon is entered again with the new party.
    Enter(0);
    // Character 2 at 0 HP and the others at 1, across all five characters, not only the party.
    for (int ch = 0; ch < 5; ++ch) slot.hp[ch] = ch == 2 ? 0 : 1;
    // Changes made by the visit, one that stays after quitting and two of the run's state that are
    // reset.
    slot.switchOn[0] = 1;
    gRunItemUse[4] = 2;
    gMonsterAlive[0][3] = 0;
    OpenMenu(DungeonMenuState::QUIT);
    gDungeonMenuCursors[0] = 0;
    const DungeonFrame f = Press(Button::CONFIRM);
    EXPECT_EQ(f.effects, std::vector<int>{2});
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    for (int ch = 0; ch < 5; ++ch) EXPECT_EQ(slot.hp[ch], GetMaxHp(ch)) << ch;
    EXPECT_EQ(slot.switchOn[0], 1) << "what the visit changed stays in memory";
    EXPECT_EQ(gRunItemUse[4], 0) << "the visit's run state starts afresh";
    EXPECT_EQ(gMonsterAlive[0][3], 1);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[0], 0);
    EXPECT_TRUE(f.Loaded("img/00/TitleText.tga"));
    // Quitting writes no save file.
    EXPECT_FALSE(Exists("SaveData/SaveData00.dat"));
    // A further frame stays on the title, so nothing sends the game back to the dungeon.
    Frame();
    EXPECT_EQ(gMode, GameMode::TITLE) << "the title screen runs next";
}
