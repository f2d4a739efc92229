// Into a battle on the stand-in set: the program's main loop walks the player of a new game into
// a monster symbol of dungeon 0's entrance floor (tests/e2e/battle_escape.txt), and the battle
// screen opens, the party waits for its first command and runs away back to the floor; and a
// party of one weak member loses to the same monster and wakes in the town; a party uses an
// item on its first turn; the monster, made a leaper, plays its special to its own end; and a
// party beats the monster, its command window and then the results panel on the screen; and the
// leader's first skill wins on the first turn, the rewards saved when the party leaves; and
// character 4's special draws its vortex and strikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/save_bytes.h"
#include "state/state.h"
#include "support/battle_kit.h"
#include "support/dungeon_journey.h"
#include "support/stand_in_set.h"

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

TEST_F(BattleJourney, ASpecialMovePlaysTheRevengeCutInFirst)
{
    SaveSlot& slot = NewGame();
    const int ch = slot.party[0];
    EnterFromTown(0);
    Play("battle_special.txt", {700, 760, 790, 820, 845});
    RunTo(700);
    ASSERT_EQ(gBattlePhase, BattlePhase::TURN);
    ASSERT_EQ(gActingCombatant, 0);
    gCombatants[0].revenge = 100;
    RunTo(731);
    EXPECT_EQ(gRevengeCutInState, 1);
    EXPECT_EQ(gRevengeCutInChar, ch);
    // The character's picture over the top of the view, its second picture below it, the text
    // strip across; the battle shows again once they have slid out.
    char name[64];
    snprintf(name, sizeof name, "img/RevengeCutIn%02d_00.tga", ch);
    const uint32_t picture = StandInFrameFill(name, 0);
    snprintf(name, sizeof name, "img/RevengeCutIn%02d_01.tga", ch);
    const uint32_t second = StandInFrameFill(name, 0);
    snprintf(name, sizeof name, "img/00/RevengeCutInText%02d.tga", ch);
    const uint32_t text = StandInFrameFill(name, 0);
    RunTo(790);
    for (int frame : {760, 790}) {
        const std::vector<uint32_t> shot = Shot(frame);
        EXPECT_EQ(At(shot, 200, 20), picture) << frame;
        EXPECT_EQ(At(shot, 200, 100), second) << frame;
        EXPECT_EQ(At(shot, 200, 200), text) << frame;
    }
    // 103 frames of the cut-in from the frame after its start, then the special move's own.
    RunTo(833);
    EXPECT_NE(gActors[0].action, PartyAction::SPECIAL);
    RunTo(834);
    EXPECT_EQ(gActors[0].action, PartyAction::SPECIAL);
    EXPECT_EQ(gRevengeCutInState, 0);
    RunTo(845);
    EXPECT_FALSE(Any(Shot(845), 0, 0, 400, 240, text));
}

// The same special with character 4 leading: after its cut-in the dark vortex grows over the
// middle of the view, the monster is struck at the special's age 300, and the special ends at 360
// with the gauge emptied.
TEST_F(BattleJourney, TheDarkMatterSpecialDrawsItsVortexAndStrikesTheMonster)
{
    SaveSlot& slot = NewGame();
    slot.party[0] = 4;
    slot.hp[4] = GetMaxHp(4);
    EnterFromTown(0);
    Play("battle_special.txt", {990});
    RunTo(700);
    ASSERT_EQ(gBattlePhase, BattlePhase::TURN);
    ASSERT_EQ(gActingCombatant, 0);
    gCombatants[0].revenge = 100;
    gCombatants[4].hp = 1000000;   // it survives the blow, so the battle goes on to the end
    RunTo(834);
    ASSERT_EQ(gActors[0].action, PartyAction::SPECIAL);
    RunTo(990);
    // The vortex's picture runs through frames 717..720 (the picture at the middle of the view).
    const std::vector<uint32_t> shot = Shot(990);
    bool vortex = false;
    for (int f = 717; f <= 720; ++f) vortex |= Any(shot, 150, 90, 250, 190, StandInFrameFill("img/Effect.tga", f));
    EXPECT_TRUE(vortex);
    const int before = gCombatants[4].hp;
    RunTo(834 + 300);
    EXPECT_EQ(gCombatants[4].hp, before) << "no blow before the special's age 300";
    int frame = 834 + 300;
    while (gActors[0].action == PartyAction::SPECIAL && frame < 834 + 400) RunTo(++frame);
    EXPECT_EQ(frame, 834 + 362);
    EXPECT_LT(gCombatants[4].hp, before) << "struck";
    EXPECT_EQ(gCombatants[0].revenge, 0);
}

TEST_F(BattleJourney, ASpecialEncounterOpensWithTheBattleStartCutIn)
{
    NewGame();
    EnterFromTown(0);
    constexpr int kContact = 280;
    Play("special_encounter.txt", {kContact + 3, kContact + 150, kContact + 252, kContact + 262});
    RunTo(kContact);
    // The contact of a last floor's guardian, as the floor's symbol pass makes it.
    gBattleKind = BattleKind::SPECIAL;
    gDungeonEvent = DungeonEvent::BOSS;
    gDungeonPhase = DungeonPhase::EVENT;
    gTransitionTimer = 0;
    LoadImage(72, 0, 0);
    LoadBattleCutInImages();
    const uint32_t band = StandInFrameFill("img/BattleCutInCommon.tga", 0);
    const uint32_t party = StandInFrameFill("img/BattleCutInChara00.tga", 0);
    const uint32_t opponent = StandInFrameFill("img/BattleCutInChara10.tga", 0);
    const uint32_t caption = StandInFrameFill("img/00/BattleCutInText99.tga", 0);
    RunTo(kContact + 150);
    // First the band opening from the centre; later the two pictures cover it side by side, the
    // caption over them.
    const std::vector<uint32_t> opening = Shot(kContact + 3);
    EXPECT_EQ(At(opening, 200, 100), band);
    EXPECT_NE(At(opening, 20, 100), band);
    const std::vector<uint32_t> whole = Shot(kContact + 150);
    EXPECT_EQ(At(whole, 60, 100), party);
    EXPECT_EQ(At(whole, 300, 100), opponent);
    EXPECT_EQ(At(whole, 300, 170), caption);
    // The battle starts at 250 and shows the cut-in through its intro until it has left the view.
    RunTo(kContact + 262);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    EXPECT_TRUE(Any(Shot(kContact + 252), 0, 0, 400, 240, party));
    const std::vector<uint32_t> gone = Shot(kContact + 262);
    EXPECT_FALSE(Any(gone, 0, 0, 400, 240, party));
    EXPECT_FALSE(Any(gone, 0, 0, 400, 240, opponent));
}

TEST_F(BattleJourney, ALeapersSpecialRunsToItsOwnEnd)
{
    // The monster on the entrance floor is made a leaper (type 3, drawn on this floor's picture)
    // and its first turn taken as its special: it dashes through its target's line, comes round
    // from the right and ends the action itself at W + 180, with no wait left to the guard.
    NewGame();
    EnterFromTown(0);
    Play("battle_defeat.txt", {700});
    RunTo(700);
    ASSERT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    gBattleEnemyTypes[0] = 3;
    gActors[4].kind = 3;
    const int guards = gGuardReleases;
    int frame = 700, longest = -1;
    bool given = false, ended = false;
    while (!ended && frame < 1200) {
        RunTo(++frame);
        Actor& a = gActors[4];
        if (!given && gBattlePhase == BattlePhase::ENEMY_ACTION && a.action == EnemyAction::ATTACK) {
            a.action = EnemyAction::SPECIAL;
            a.actionTime = -1;
            given = true;
        }
        if (a.action == EnemyAction::SPECIAL) longest = std::max(longest, a.actionTime);
        ended = given && a.action == EnemyAction::IDLE && gEnemyActionRunning == 0;
    }
    ASSERT_TRUE(ended) << frame;
    EXPECT_EQ(longest, gActionExtraWait + 180);
    EXPECT_EQ(gActors[4].centerX, gActors[4].anchorX);
    EXPECT_EQ(gGuardReleases, guards);
}

TEST_F(BattleJourney, WinsAndSeesTheCommandWindowAndTheResultsPanel)
{
    NewGame();
    EnterFromTown(0);
    Play("battle_win.txt", {700, 800});
    RunTo(700);
    ASSERT_EQ(gBattlePhase, BattlePhase::TURN);
    ASSERT_EQ(gActingCombatant, 0);
    // The command window at the top left: its left and right borders in one colour, which the
    // battle's background around it does not have.
    const std::vector<uint32_t> turn = Shot(700);
    EXPECT_EQ(At(turn, 6, 30), At(turn, 145, 30));
    EXPECT_NE(At(turn, 6, 30), At(turn, 3, 30));
    int frame = 700;
    while (gVictoryState == 0 && frame < 800) RunTo(++frame);
    ASSERT_EQ(gVictoryState, 1) << frame;
    RunTo(800);
    EXPECT_GE(gVictoryTimer, 40) << "the panel's contents show";
    // The panel covers the right of the view from x 250 down to the bottom, in one colour.
    const std::vector<uint32_t> results = Shot(800);
    EXPECT_EQ(At(results, 250, 235), At(results, 399, 235));
    EXPECT_NE(At(results, 250, 235), At(turn, 250, 235));
    EXPECT_NE(At(results, 249, 235), At(results, 250, 235));
}

TEST_F(BattleJourney, TheFirstSkillWinsAndTheRewardsAreSavedOnLeaving)
{
    // A party of characters 0, 1 and 2. With every draw answered 0 the floor's monster is one
    // enemy of type 0, and the leader's first skill beats it on the first turn. Its rewards: 56
    // money, and 56 experience plus the remainder 2 shared by the three members, 19 each; the
    // save written when the party leaves by the stairs holds them.
    SaveSlot& slot = NewGame();
    for (int ch = 0; ch < 3; ++ch) {
        slot.party[ch] = ch;
        slot.hp[ch] = GetMaxHp(ch);
    }
    TestRand rand;
    rand.Policy([](int) { return 0; });
    EnterFromTown(0);
    const int money = slot.money;
    const int battles = slot.battleCount;
    int exp[3];
    for (int i = 0; i < 3; ++i) exp[i] = slot.exp[slot.party[i]];
    Play("battle_victory.txt", {700, 760});
    RunTo(700);
    ASSERT_EQ(gBattlePhase, BattlePhase::TURN);
    ASSERT_EQ(gEnemyCount, 1);
    ASSERT_EQ(gBattleEnemyTypes[0], 0);
    const int guards = gGuardReleases;
    int frame = 700;
    while (gVictoryState == 0 && frame < 800) RunTo(++frame);
    ASSERT_EQ(gVictoryState, 1) << "one skill on the first turn wins: " << frame;
    EXPECT_EQ(gGuardReleases, guards) << "the skill's effect ended the action itself";
    while (gMode != GameMode::TOWN && frame < 1600) RunTo(++frame);
    ASSERT_EQ(gMode, GameMode::TOWN) << frame;

    const std::string saved = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, offsetof(SaveSlot, money)), money + 56);
    EXPECT_EQ(GetInt(saved, offsetof(SaveSlot, moneyEarned)), 56);
    EXPECT_EQ(GetInt(saved, offsetof(SaveSlot, battleCount)), battles + 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetInt(saved, offsetof(SaveSlot, exp) + 4 * size_t(slot.party[i])), exp[i] + 19) << i;
}
