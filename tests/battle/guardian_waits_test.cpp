// Guardian battles as a floor's symbol starts them, the guardian's picture loaded into the
// enemies' slot: the waits of the battle end through the guardians' own scripts, never through
// the battle's 600-frame guard. A guardian whose script waits on a frame of its picture needs that
// picture's frame chain, not whatever layout the slot held before.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

constexpr int kBossPicture = 72;   // a floor's guardian, in the enemies' slot

class GuardianWaits : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Strong members, so that the guardian's blows end no battle before its action does.
        MakeFirstThreeStrongest();
        enemyScript = nullptr;
    }

    // Only a dungeon's last guardian opens its battle with an entrance.
    void StartGuardian(int dungeon, int floor)
    {
        ResetBattleGlobals();
        gDungeonNo = dungeon;
        gFloorNo = floor;
        gDungeonEvent = DungeonEvent::BOSS;
        gBattleKind = IsLastFloor() != 0 ? BattleKind::SPECIAL : BattleKind::BOSS;
        gDungeonPhase = DungeonPhase::BATTLE;
        LoadImage(kBossPicture, 4 * dungeon + floor, 0);
        StartBattle();
    }

    bool MemberToChoose() const
    {
        return gBattlePhase == BattlePhase::TURN && gActingCombatant >= 0 && gActingCombatant < 4 &&
               gVictoryState == 0 && gDefeatState == 0;
    }
};

}  // namespace

TEST_F(GuardianWaits, EveryEntranceHandsTheBattleToThePartysIntroduction)
{
    struct Case {
        int dungeon, floor, type;
    };
    const Case cases[] = {{0, 3, 103}, {1, 3, 107}, {2, 3, 111}, {3, 3, 115}, {4, 5, 121}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        rand.Seed(2026);
        StartGuardian(c.dungeon, c.floor);
        ASSERT_EQ(gBattleEnemyTypes[0], c.type);
        ASSERT_EQ(gBattlePhase, BattlePhase::BOSS_ENTRANCE);
        const int frames = RunUntil([] { return gBattlePhase != BattlePhase::BOSS_ENTRANCE; }, 400);
        EXPECT_GE(frames, 100) << "the entrance is played, not skipped";
        EXPECT_EQ(gBattlePhase, BattlePhase::INTRO);
        EXPECT_EQ(gGuardReleases, 0);
    }
}

TEST_F(GuardianWaits, TheStompingGuardiansSpecialEndsWhenItHasRisenFromItsLanding)
{
    // The guardian of dungeon 2 floor 2 takes its stomp on its first turn (its one-in-four draw
    // answered 0) while the members wait; the stomp lands, shows its last frame, which holds,
    // and ends the action W frames later.
    rand.Policy([](int) { return 0; });
    StartGuardian(2, 2);
    ASSERT_EQ(gBattleEnemyTypes[0], 110);
    ASSERT_EQ(gBattlePhase, BattlePhase::INTRO);
    const Actor& a = gActors[kFirstEnemy];
    int longest = 0, stomps = 0, last = EnemyAction::IDLE;
    bool risen = false;
    const int frames = RunUntil(
        [&] {
            if (MemberToChoose() && gButtonHold[Button::C] == 0) HoldButton(Button::C);   // waits
            if (a.action == EnemyAction::SPECIAL) {
                longest = std::max(longest, a.actionTime);
                risen = risen || (a.frame == 23 && a.frameTime > 3);
            }
            if (last == EnemyAction::SPECIAL && a.action != EnemyAction::SPECIAL) ++stomps;
            last = a.action;
            return stomps == 1 && gEnemyActionRunning == 0;
        },
        1500);
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(risen);
    EXPECT_EQ(a.action, EnemyAction::IDLE);
    EXPECT_GT(longest, 40);
    EXPECT_LT(longest, 200) << "ended by its script, long before the guard";
    EXPECT_EQ(gDefeatState, 0);
    EXPECT_EQ(gGuardReleases, 0);
}
