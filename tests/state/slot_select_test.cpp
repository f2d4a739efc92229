// The slot list and the start of a game from it: a new game, a continued one, and the carry-over
// start through the carry-in list, with the copy of the chosen categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "state/save_bytes.h"
#include "state/title_kit.h"
#include "town/town.h"

namespace {

class SlotSelect : public TitleFixture {
protected:
    // A game in slot s: in use, a party, some money and time, cleared or not.
    static SaveSlot& SavedGame(int s, bool cleared)
    {
        SaveSlot& slot = gSaveSlots[s];
        slot.inUse = 1;
        slot.cleared = cleared ? 1 : 0;
        slot.money = 12345;
        slot.playFrames = 3600 * 61;
        for (int& p : slot.party) p = -1;
        slot.party[0] = 2;
        slot.party[1] = 0;
        return slot;
    }
    int& CarryCursor() { return gTitleMenuCursor[5]; }
};

std::vector<int> Only(const std::vector<std::string>& draws, const std::string& prefix)
{
    std::vector<int> at;
    for (size_t i = 0; i < draws.size(); ++i)
        if (draws[i].rfind(prefix, 0) == 0) at.push_back(static_cast<int>(i));
    return at;
}

bool Has(const std::vector<std::string>& draws, const std::string& draw)
{
    return std::find(draws.begin(), draws.end(), draw) != draws.end();
}

}  // namespace

TEST_F(SlotSelect, ANewGameReplacesTheSlotAndHandsTheGameToTheTownWithItsStoryEvent)
{
    SavedGame(3, true).materialStock[4] = 9;
    gCommonData.bgmVolume = 3;
    ToMainMenu();
    ToSlotList(DataSelectMode::NEW_GAME);
    gTitleMenuCursor[0] = 3;
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds().front(), 2);

    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gCurrentSlot, 3);
    EXPECT_EQ(gTownScene, TownScene::NEW_GAME_INTRO);
    EXPECT_EQ(gEventId, StoryEvent::NEW_GAME);
    EXPECT_EQ(gCurrentBgm, 3);
    EXPECT_EQ(gCommonData.lastSlot, 3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(gTitleMenuCursor[i], 0);
        EXPECT_EQ(gTitleSubState[i], 0);
    }

    const SaveSlot& slot = gSaveSlots[3];
    EXPECT_EQ(slot.inUse, 1);
    EXPECT_EQ(slot.cleared, 0);
    EXPECT_EQ(slot.materialStock[4], 0);
    EXPECT_EQ(slot.party[0], 0);
    EXPECT_EQ(slot.party[1], -1);
    EXPECT_EQ(slot.eventSeen[StoryEvent::NEW_GAME], 1);
    EXPECT_EQ(slot.options[GameOption::DIFFICULTY], 2);
    EXPECT_EQ(slot.options[GameOption::BGM_VOLUME], 3);
    EXPECT_EQ(slot.hp[0], GetMaxHp(0));
    // Money and time start from nothing (the town's first frame has counted one frame).
    EXPECT_EQ(slot.money, 0);
    EXPECT_EQ(slot.playFrames, 1);
    for (const Request& r : slot.requests) {
        EXPECT_GE(r.count, 1);
        EXPECT_GE(r.material, 0);
        EXPECT_EQ(r.done, 0);
    }
    // The town runs from the next frame; the record on disk changes only at the next save.
    Frame();
    EXPECT_EQ(gMode, GameMode::TOWN);
}

TEST_F(SlotSelect, ContinuingKeepsTheGameAndItsTownScene)
{
    SaveSlot before = SavedGame(4, false);
    before.playFrames = 3600 * 61;
    ToMainMenu();
    ToSlotList(DataSelectMode::CONTINUE);
    gTownScene = TownScene::GUILD;
    gTitleMenuCursor[0] = 4;
    Press(Button::CONFIRM);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gCurrentSlot, 4);   // the continued game is the one played (rows 0..2 were shown)
    EXPECT_EQ(gTownScene, TownScene::GUILD);
    EXPECT_EQ(gEventId, -1);
    EXPECT_EQ(gCommonData.lastSlot, 4);
    EXPECT_EQ(gSaveSlots[4].money, before.money);
    EXPECT_EQ(gSaveSlots[4].party[0], 2);
    EXPECT_EQ(gSaveSlots[4].playFrames, before.playFrames + 1);
}

TEST_F(SlotSelect, RefusedChoicesPlayTheRefusalAndChangeNothing)
{
    SavedGame(1, false);
    ToMainMenu();
    gCurrentSlot = 5;   // the game left for the title
    const struct {
        int mode, slot;
    } refusals[] = {
        {DataSelectMode::CONTINUE, 0},      // not in use
        {DataSelectMode::CARRY_SOURCE, 0},  // not in use
        {DataSelectMode::CARRY_SOURCE, 1},  // in use, not cleared
    };
    for (const auto& r : refusals) {
        gTitleState = TitleState::SLOT_SELECT;
        gDataSelectMode = r.mode;
        gTitleMenuCursor[0] = r.slot;
        const SaveSlot copy = gSaveSlots[r.slot];
        StartSounds();
        Press(Button::CONFIRM);
        EXPECT_EQ(TakeSounds(), std::vector<int>{12}) << r.mode << " " << r.slot;
        EXPECT_EQ(gTitleState, TitleState::SLOT_SELECT);
        EXPECT_EQ(gMode, GameMode::TITLE);
        EXPECT_EQ(std::memcmp(&copy, &gSaveSlots[r.slot], sizeof copy), 0);
        EXPECT_EQ(gCurrentSlot, 5) << r.mode << " " << r.slot << ": the game left for the title";
    }
}

TEST_F(SlotSelect, TheSlotCursorWrapsAndKeepsItsRowInView)
{
    ToMainMenu();
    ToSlotList(DataSelectMode::NEW_GAME);
    const struct {
        int cursor, top, button;
        int wantCursor, wantTop;
    } moves[] = {
        {5, 3, Button::DOWN, 0, 0}, {0, 0, Button::UP, 5, 3}, {2, 0, Button::DOWN, 3, 1},
        {3, 3, Button::UP, 2, 2},   {1, 0, Button::DOWN, 2, 0},
    };
    for (const auto& m : moves) {
        gTitleMenuCursor[0] = m.cursor;
        gMenuTop = m.top;
        StartSounds();
        Press(m.button);
        EXPECT_EQ(TakeSounds(), std::vector<int>{3});
        EXPECT_EQ(gTitleMenuCursor[0], m.wantCursor) << m.cursor;
        EXPECT_EQ(gMenuTop, m.wantTop) << m.cursor;
    }
    // CANCEL goes back to data select on the row the list was opened from.
    gDataSelectMode = DataSelectMode::CONTINUE;
    Press(Button::CANCEL);
    EXPECT_EQ(gTitleState, TitleState::DATA_SELECT);
    EXPECT_EQ(gTitleMenuCursor[0], 1);
    EXPECT_EQ(gMenuTop, 0);
}

TEST_F(SlotSelect, EachPanelShowsItsSlotStandingOutOnTheCursorsRow)
{
    SaveSlot& four = SavedGame(1, true);
    four.party[2] = 1;
    four.party[3] = 4;
    four.exp[2] = gLevelExp[120];   // above the cap without the level-cap item
    ToMainMenu();
    ToSlotList(DataSelectMode::NEW_GAME);
    gTitleMenuCursor[0] = 1;
    gMenuTop = 0;
    gCurrentSlot = 4;   // a game left for the title, not among the rows shown
    GiveEveryFrameAFakeHandle();
    const int w3 = gFrameCount / 8 % 3;
    const std::vector<std::string> draws = DrawsOfAFrame();
    EXPECT_EQ(gCurrentSlot, 4) << "drawing the rows leaves the game played as it was";

    // Slot 1 (the cursor's row at y 88) stands out to the left; slots 0 and 2 are shifted by 26.
    EXPECT_TRUE(Has(draws, "3:10 at 36,24"));
    EXPECT_TRUE(Has(draws, "3:10 at 10,88"));
    EXPECT_TRUE(Has(draws, "3:10 at 36,152"));
    EXPECT_TRUE(Has(draws, "54:22 at " + std::to_string(5 + w3) + ",91, mirrored"));
    EXPECT_TRUE(Has(draws, "57:88 centred 212,55 scale 1 mirror 0"));   // slot 0 is empty
    // Three faces of the party of four, the cleared badge and the number 2 in the chosen digits.
    EXPECT_EQ(Only(draws, "3:2 at 38,88").size(), 1u);
    EXPECT_EQ(Only(draws, "3:0 at 98,88").size(), 1u);
    EXPECT_EQ(Only(draws, "3:1 at 158,88").size(), 1u);
    EXPECT_TRUE(Only(draws, "3:4 at").empty());
    EXPECT_TRUE(Has(draws, "54:5 centred 34,122 scale 1 mirror 0"));
    EXPECT_TRUE(Has(draws, "53:522 at 25,91"));
    // Character 2's level reads 100, and its experience comes down to level 101's, as the level
    // rule has it.
    EXPECT_TRUE(Has(draws, "57:27 at 38,132"));
    EXPECT_TRUE(Has(draws, "53:401 at 55,132"));
    EXPECT_TRUE(Has(draws, "53:400 at 71,132"));
    EXPECT_EQ(four.exp[2], gLevelExp[101]);
    // Money and play time in their frames.
    EXPECT_TRUE(Has(draws, "53:401 at 274,99"));
    EXPECT_TRUE(Has(draws, "53:401 at 282,125"));   // 01:01:00
    EXPECT_TRUE(Has(draws, "44:35 at 2,0"));        // the new-game heading
    EXPECT_TRUE(Has(draws, "56:16 over 392,36-395,120"));
}

TEST_F(SlotSelect, ACarryOverStartChoosesTheSourceThenItsItemsThenTheTarget)
{
    SavedGame(2, true);
    gCommonData.shopOwned[1] = 1;
    gCommonData.shopOwned[3] = 1;
    gPlayingLevel[Award::CLEAR] = 1;
    ToMainMenu();
    gCurrentSlot = 5;   // the game left for the title
    ToSlotList(DataSelectMode::CARRY_SOURCE);
    gTitleMenuCursor[0] = 2;
    gMenuTop = 1;
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(gTitleState, TitleState::CARRY_IN);
    EXPECT_EQ(gCarrySource, 2);
    EXPECT_EQ(gCarrySourceTop, 1);
    EXPECT_EQ(gCurrentSlot, 5) << "a source chosen starts nothing yet";
    Frame();   // the list sets itself up
    EXPECT_EQ(gMenuCount, 30);
    EXPECT_EQ(CarryCursor(), 0);

    CarryCursor() = 1;
    Press(Button::CONFIRM);   // owned: chosen
    CarryCursor() = 2;
    Press(Button::CONFIRM);   // not owned: refused
    CarryCursor() = 3;
    Press(Button::CONFIRM);
    Press(Button::CONFIRM);   // chosen, then not
    EXPECT_EQ(TakeSounds(), (std::vector<int>{6, 14, 12, 14, 1}));
    EXPECT_EQ(gCarryChoices[1], 1);
    EXPECT_EQ(gCarryChoices[2], 0);
    EXPECT_EQ(gCarryChoices[3], 0);

    // RIGHT from row 27 lands on the done row with rows 24..29 shown.
    CarryCursor() = 27;
    gMenuTop = 22;
    Press(Button::RIGHT);
    EXPECT_EQ(CarryCursor(), 29);
    EXPECT_EQ(gMenuTop, 24);
    Press(Button::CONFIRM);
    EXPECT_EQ(gTitleState, TitleState::SLOT_SELECT);
    EXPECT_EQ(gDataSelectMode, DataSelectMode::CARRY_TARGET);
    EXPECT_EQ(gTitleMenuCursor[0], 2);
    EXPECT_EQ(gMenuTop, 1);
    EXPECT_EQ(gCarryInOpen, 0);

    // CANCEL on the target list opens the carry-in list afresh: the choices are gone.
    Press(Button::CANCEL);
    EXPECT_EQ(gTitleState, TitleState::CARRY_IN);
    Frame();
    EXPECT_EQ(gCarryChoices[1], 0);
    CarryCursor() = 1;
    Press(Button::CONFIRM);
    // CANCEL on the carry-in list goes back to choosing the source.
    Press(Button::CANCEL);
    EXPECT_EQ(gTitleState, TitleState::SLOT_SELECT);
    EXPECT_EQ(gDataSelectMode, DataSelectMode::CARRY_SOURCE);
    EXPECT_EQ(gTitleMenuCursor[0], 2);
    Frame();   // the source list shown again
    EXPECT_EQ(gCurrentSlot, 5) << "a carry-over left before its target keeps the game left for the title";

    // Through again, into the source slot itself: the copy comes from the old game.
    Press(Button::CONFIRM);
    Frame();
    CarryCursor() = 1;
    Press(Button::CONFIRM);
    CarryCursor() = 29;
    Press(Button::CONFIRM);
    Press(Button::CONFIRM);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gCurrentSlot, 2);
    EXPECT_EQ(gSaveSlots[2].money, 123);
    EXPECT_EQ(gSaveSlots[2].party[0], 0);
    EXPECT_EQ(gSaveSlots[2].cleared, 0);
    EXPECT_EQ(gSaveSlots[2].carryItems[1], 1);
    EXPECT_EQ(gSaveSlots[2].carrySwitches[1], 1);
    EXPECT_EQ(gTownScene, TownScene::NEW_GAME_INTRO);
}

// A new player's road: slot 0 played and left for the title unsaved, a look at a slot list, then
// the saves the title screens make. Each one writes the game left for the title to its own file,
// whichever rows the list showed.
TEST_F(SlotSelect, ASaveFromTheTitleAfterALookAtASlotListWritesTheGameLeftForTheTitle)
{
    SavedGame(0, false);
    gPlayingLevel[Award::CLEAR] = 1;   // the shop is open
    gCommonData.syega = 500;
    auto file = [&](int s) { return ReadFile("SaveData/SaveData0" + std::to_string(s) + ".dat"); };
    std::vector<std::string> before;
    for (int s = 0; s < 6; ++s) before.push_back(file(s));
    ToMainMenu();
    ToSlotList(DataSelectMode::CONTINUE);
    ASSERT_EQ(gTitleMenuCursor[0], 0);
    Press(Button::CONFIRM);
    ASSERT_EQ(gMode, GameMode::TOWN);
    Frame(3);
    gSaveSlots[0].money = 4321;   // earned, not saved
    Press(Button::CANCEL);        // the hub's question, on "yes"
    Press(Button::CONFIRM);
    ASSERT_EQ(gMode, GameMode::TITLE);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);

    // A look at the continue list (slots 0..2 shown), and back twice.
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleMenuCursor[0], DataSelectMode::CONTINUE);
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::SLOT_SELECT);
    Frame(2);
    Press(Button::CANCEL);
    Press(Button::CANCEL);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);

    // The options screen: the music one step down, saved.
    gTitleMenuCursor[0] = 2;
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::OPTIONS);
    Frame();
    Press(Button::LEFT);
    Press(Button::CONFIRM);
    Press(Button::LEFT);
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
    std::string saved = file(0);
    EXPECT_EQ(GetInt(saved, kSlotMoney), 4321) << "the game left for the title, with its unsaved play";
    EXPECT_EQ(GetInt(saved, SlotArray(kOptionsArray, GameOption::BGM_VOLUME)), 1) << "its options edited";
    EXPECT_EQ(GetInt(saved, SlotArray(kOptionsArray, GameOption::SE_VOLUME)), 2);
    for (int s = 1; s < 6; ++s) EXPECT_TRUE(file(s) == before[size_t(s)]) << "slot " << s << " was written";

    // A look at the new-game list with its cursor moved to slot 5 (slots 3..5 shown), then a
    // purchase in the syega shop.
    gSaveSlots[0].money = 5678;
    gTitleMenuCursor[0] = 0;
    Press(Button::CONFIRM);
    gTitleMenuCursor[0] = DataSelectMode::NEW_GAME;
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::SLOT_SELECT);
    Press(Button::UP);
    ASSERT_EQ(gMenuTop, 3);
    Frame();
    Press(Button::CANCEL);
    Press(Button::CANCEL);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
    gTitleMenuCursor[0] = 4;
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::SHOP);
    Frame();
    Press(Button::CONFIRM);   // item 0, 80 syega
    Press(Button::LEFT);
    Frame(4);
    Press(Button::CONFIRM);
    ASSERT_EQ(gCommonData.shopOwned[0], 1);
    saved = file(0);
    EXPECT_EQ(GetInt(saved, kSlotMoney), 5678) << "the purchase saved the game left for the title";
    EXPECT_EQ(GetInt(saved, kSlotInUse), 1);
    for (int s = 1; s < 6; ++s) EXPECT_TRUE(file(s) == before[size_t(s)]) << "slot " << s << " was written";
    EXPECT_EQ(gCurrentSlot, 0);
}

TEST(CarryOver, CopiesOnlyTheChosenCategoriesWithinTheirTables)
{
    ResetStateGlobals();
    InitStaticTables();
    SaveSlot& source = gSaveSlots[7];
    source.money = 12345;
    for (int& a : source.accessorySlots) a = -1;
    source.accessorySlots[0] = 6;
    source.accessorySlots[1] = 6;
    source.accessorySlots[4 * 5 + 3] = 44;   // character 5's last slot still counts
    source.accessorySlots[4 * 6] = 7;        // character 6's does not
    source.accessorySlots[2] = 500;          // no such accessory: nothing is written for it
    source.accessorySlots[3] = -7;
    for (int i = 0; i < 128; ++i) {
        source.materialFound[i] = 1000 + i;
        source.accessoryFound[i] = 2000 + i;
        source.itemCount[i] = 3000 + i;
    }
    source.automap[4][1][2][3] = 1;

    SaveSlot& target = gSaveSlots[1];
    gCurrentSlot = 1;
    std::memset(gCarryChoices, 0, sizeof gCarryChoices);
    for (int item : {1, 3, 5, 6, 20}) gCarryChoices[item] = 1;
    // What the copy must give, field by field; everything else stays as it was.
    SaveSlot want = target;
    for (int item : {1, 3, 5, 6, 20}) want.carryItems[item] = want.carrySwitches[item] = 1;
    want.money = 123;
    want.accessoryStock[6] = 2;
    want.accessoryStock[44] = 1;
    for (int a = 0; a < 45; ++a) want.accessoryFound[a] = 2000 + a;   // replaces the worn ones' counts
    for (int i = 0; i < 21; ++i) want.itemCount[i] = 3000 + i;
    CarryOverFromSnapshot();
    EXPECT_EQ(std::memcmp(&target, &want, sizeof want), 0);
    EXPECT_EQ(target.accessoryStock[7], 0);
    EXPECT_EQ(target.itemCount[21], 0);

    for (int item : {2, 4}) gCarryChoices[item] = 1;
    CarryOverFromSnapshot();
    EXPECT_EQ(target.materialFound[57], 1057);
    EXPECT_EQ(target.materialFound[58], 0);
    EXPECT_EQ(target.automap[4][1][2][3], 1);
    ResetStateGlobals();
}
