// Into a battle on the stand-in set: the program's main loop walks the player of a new game into
// a monster symbol of dungeon 0's entrance floor (tests/e2e/battle_escape.txt), and the battle
// screen opens, the party waits for its first command and runs away back to the floor; and a
// party of one weak member loses to the same monster and wakes in the town; and a party uses an
// item on its first turn.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/dungeon_journey.h"

namespace {

class BattleJourney : public DungeonJourneyFixture {};

}  // namespace

TEST_F(BattleJourney, WalksIntoAMonsterAndRunsAway)
{
    NewGame();
    EnterFromTown(0);
    Play("battle_escape.txt", {450, 520, 700, 760});
    RunTo(700);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    EXPECT_GE(gEnemyCount, 1);
    // The party's first turn: its command is awaited, the marker around the acting member.
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
    EXPECT_EQ(gActingCombatant, 0);
    const std::vector<uint32_t> start = Shot(450);
    const std::vector<uint32_t> turn = Shot(700);
    EXPECT_NE(start, turn);
    // Away: the party runs off, the banner passes, and the dungeon takes over again.
    // A party may run only from a floor it has cleared and explored whole: so be it.
    CurrentSaveSlot().floorCleared[0] = 1;
    gExplorePercent = 100;
    RunTo(730);
    EXPECT_EQ(gEscapeState, 1);
    EXPECT_EQ(gActors[0].action, PartyAction::ESCAPE);
    int frame = 730;
    while (gDungeonPhase == DungeonPhase::BATTLE && frame < 1100) RunTo(++frame);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE) << frame;
}

TEST_F(BattleJourney, OneWeakMemberLosesAndWakesInTheTown)
{
    SaveSlot& slot = NewGame();
    slot.hp[slot.party[0]] = 1;
    EnterFromTown(0);
    Play("battle_defeat.txt", {700, 880, 1000});
    RunTo(700);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    int frame = 700;
    while (gDefeatState == 0 && frame < 900) RunTo(++frame);
    EXPECT_EQ(gDefeatState, 1) << frame;
    EXPECT_EQ(gActors[0].action, PartyAction::DOWN);
    while (gMode != GameMode::TOWN && frame < 1300) RunTo(++frame);
    EXPECT_EQ(gMode, GameMode::TOWN) << frame;
}

TEST_F(BattleJourney, UsesAnItemOnItsFirstTurn)
{
    SaveSlot& slot = NewGame();
    slot.itemCount[4] = 2;
    const int member = slot.party[0];
    EnterFromTown(0);
    Play("battle_item.txt", {745, 800});
    RunTo(745);
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_TARGET);
    RunTo(752);
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_RUNNING);
    EXPECT_EQ(gActors[0].action, PartyAction::USE_ITEM);
    EXPECT_EQ(gBattleItem, 4);
    int frame = 752;
    while (gBattlePhase == BattlePhase::ITEM_RUNNING && frame < 1000) RunTo(++frame);
    EXPECT_NE(gBattlePhase, BattlePhase::ITEM_RUNNING) << frame;
    EXPECT_EQ(GetAvailableItemCount(4), 1);
    EXPECT_GT(ClampHp(member), 0);
}
