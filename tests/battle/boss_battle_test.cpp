// Battles with an entrance, played through against the bosses' own scripts: the floor guardian of
// dungeon 3 from its entrance to the victory, and the last boss from its first form's entrance
// through its fall, its change and its second form's entrance to its death and the ending. The
// party's strikes are the kit's stand-ins (they set the damage the boss takes); every action of
// the bosses and every wait ends through their scripts and effects.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/save_bytes.h"
#include "support/battle_kit.h"

namespace {

class BossBattle : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Strong members, so that the party outlasts the bosses' blows.
        MakeFirstThreeStrongest();
        UseStandInScripts();
        enemyScript = nullptr;   // the bosses play their own scripts
    }

    void Start(int dungeon, int floor)
    {
        gDungeonNo = dungeon;
        gFloorNo = floor;
        gDungeonEvent = DungeonEvent::BOSS;
        gBattleKind = BattleKind::SPECIAL;
        gDungeonPhase = DungeonPhase::BATTLE;
        rand.Seed(2026);
        StartBattle();
    }

    bool MemberToChoose() const
    {
        return gBattlePhase == BattlePhase::TURN && gActingCombatant >= 0 && gActingCombatant < 4 &&
               gVictoryState == 0 && gDefeatState == 0;
    }

    void Press(int button)
    {
        if (gButtonHold[button] != 0) RunBattleFrame();
        HoldButton(button);
        RunBattleFrame();
    }

    // Runs the battle until done() holds: on every member's turn its skill strikes enemy place
    // 0, story scenes are clicked through, and the boss's actions are noted.
    int Fight(const std::function<bool()>& done, int maxFrames)
    {
        int last = gActors[kFirstEnemy].action;
        for (int f = 0; f < maxFrames; ++f) {
            if (done()) return f;
            if (MemberToChoose()) {
                Press(Button::CONFIRM);
                Press(Button::CONFIRM);
            } else if (gEventId != -1 && gButtonHold[Button::CONFIRM] == 0) {
                Press(Button::CONFIRM);
            } else {
                RunBattleFrame();
            }
            const Actor& boss = gActors[kFirstEnemy];
            if (boss.action != last) bossActions.insert(boss.action);
            last = boss.action;
            if (gShakeFrames > 0) shook = true;
        }
        ADD_FAILURE() << "the battle did not get there in " << maxFrames << " frames";
        return -1;
    }

    std::set<int> bossActions;
    bool shook = false;
};

}  // namespace

TEST_F(BossBattle, TheGuardianOfDungeonThreeFromItsEntranceToTheVictory)
{
    SaveSlot& slot = CurrentSaveSlot();
    Start(3, 3);
    ASSERT_EQ(gBattleEnemyTypes[0], 115);
    EXPECT_EQ(gBattlePhase, BattlePhase::BOSS_ENTRANCE);
    // The entrance runs until the guardian lands, and then the party's introduction begins.
    const int entrance = RunUntil([] { return gBattlePhase != BattlePhase::BOSS_ENTRANCE; }, 300);
    EXPECT_EQ(gBattlePhase, BattlePhase::INTRO);
    EXPECT_GE(entrance, 141);
    EXPECT_LE(entrance, 143);
    EXPECT_EQ(gActors[kFirstEnemy].centerX, gActors[kFirstEnemy].anchorX) << "it landed at home";

    // About a tenth of its HP a strike: it passes through its HP bands and their specials.
    memberScript = StandInMember(gCombatants[kFirstEnemy].hp / 10 + 1);
    ASSERT_GE(Fight([] { return gVictoryState != 0; }, 20000), 0);
    EXPECT_EQ(gDefeatState, 0);
    EXPECT_TRUE(bossActions.count(EnemyAction::SPECIAL_2) || bossActions.count(EnemyAction::SPECIAL_3));
    EXPECT_TRUE(bossActions.count(EnemyAction::ATTACK));
    EXPECT_TRUE(shook);
    EXPECT_EQ(slot.enemyKills[115], 1);
    ASSERT_GE(Fight([] { return gExpPool == 0 && gVictoryTimer > 120; }, 2000), 0);
    Press(Button::CONFIRM);
    ASSERT_GE(RunUntil([] { return gDungeonPhase == DungeonPhase::EXPLORE; }, 100), 0);
    EXPECT_EQ(slot.floorCleared[8 * 3 + 3], 1);
    EXPECT_EQ(gGuardReleases, 0) << "no wait ended by the guard";
}

TEST_F(BossBattle, TheLastBossChangesFallsAndTheEndingBegins)
{
    SaveSlot& slot = CurrentSaveSlot();
    Start(4, 5);
    ASSERT_EQ(gBattleEnemyTypes[0], 121);
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::INTRO; }, 300), 0);
    EXPECT_EQ(gActors[kFirstEnemy].centerX, gActors[kFirstEnemy].anchorX);

    memberScript = StandInMember(gCombatants[kFirstEnemy].hp / 6 + 1);
    ASSERT_GE(Fight([] { return gBattlePhase == BattlePhase::BOSS_DEATH; }, 20000), 0);
    EXPECT_EQ(gActors[kFirstEnemy].action, EnemyAction::DEATH);
    ASSERT_GE(Fight([] { return gBattlePhase == BattlePhase::TRANSFORM; }, 5000), 0);
    EXPECT_EQ(gActors[kFirstEnemy].action, EnemyAction::FLEE);
    EXPECT_EQ(slot.enemyKills[121], 1);

    // The change starts the battle again against the second form, with its own entrance.
    ASSERT_GE(Fight([] { return gBattlePhase == BattlePhase::BOSS_ENTRANCE; }, 400), 0);
    EXPECT_EQ(gBattleEnemyTypes[0], 122);
    ASSERT_GE(Fight([] { return gBattlePhase == BattlePhase::INTRO; }, 300), 0);
    EXPECT_EQ(gActors[kFirstEnemy].anchorY, gActors[kFirstEnemy].centerY);

    memberScript = StandInMember(gCombatants[kFirstEnemy].hp / 6 + 1);
    ASSERT_GE(Fight([] { return gVictoryState != 0; }, 20000), 0);
    EXPECT_EQ(gDefeatState, 0);
    EXPECT_EQ(slot.enemyKills[122], 1);
    ASSERT_GE(Fight([] { return gExpPool == 0 && gVictoryTimer > 120; }, 2000), 0);
    Press(Button::CONFIRM);
    ASSERT_GE(RunUntil([] { return gMode == GameMode::ENDING; }, 100), 0);
    EXPECT_EQ(gEndingStep, 1);
    EXPECT_EQ(gGuardReleases, 0);

    // Through the story, the staff roll, the results and the clear screen, a key pressed afresh
    // every other frame: the clear is saved and the title screen follows.
    slot.inUse = 1;
    int frames = 0;
    for (; frames < 30000 && gMode == GameMode::ENDING; ++frames) {
        const int down = frames % 2;
        gButtonHold[Button::CONFIRM] = down;
        gButtonHold[Button::SPACE] = down;
        RunEnding();
        ++gCursorTimer;
    }
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(slot.cleared, 1);
    const std::string saved = ReadFile("SaveData/SaveData00.dat");
    ASSERT_GE(saved.size(), 32u);
    EXPECT_EQ(GetInt(saved, 28), 1) << "the saved game is cleared";
}
