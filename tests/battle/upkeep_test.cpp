// The battle's upkeep: HP changes rolling onto the members, falls and automatic revivals, the
// status marks, the closing counters held by the revenge cut-in, the last boss's death and change.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class Upkeep : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();
        ch = PartyMember(0);
    }

    void SetHp(int hp) { AddHp(ch, hp - ClampHp(ch), 0); }

    // pendingHp after each upkeep until it reaches 0 (at most 100 frames).
    std::vector<int> Roll()
    {
        std::vector<int> left;
        while (gCombatants[0].pendingHp != 0 && left.size() < 100) {
            TickBattle();
            left.push_back(gCombatants[0].pendingHp);
        }
        return left;
    }

    int ch = 0;
};

}  // namespace

TEST_F(Upkeep, PendingChangesRollInStepsByTheirSize)
{
    const int max = GetMaxHp(ch);
    ASSERT_GE(max, 60);
    SetHp(max);
    gCombatants[0].pendingHp = 25;
    EXPECT_EQ(Roll(), (std::vector<int>{15, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(ClampHp(ch), max - 25);

    SetHp(max - 50);
    gCombatants[0].pendingHp = -25;
    EXPECT_EQ(Roll(), (std::vector<int>{-15, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0}));
    EXPECT_EQ(ClampHp(ch), max - 25);

    // A heal past the top stops there and drops the rest.
    SetHp(max - 5);
    gCombatants[0].pendingHp = -25;
    EXPECT_EQ(Roll(), (std::vector<int>{0}));
    EXPECT_EQ(ClampHp(ch), max);

    // A big blow lands in big steps first (and here fells the member at once).
    gCombatants[0].pendingHp = 2500;
    TickBattle();
    EXPECT_EQ(ClampHp(ch), max - 500 > 0 ? max - 500 : 0);
}

TEST_F(Upkeep, AFallLandsInTheFrameTheHpReachesZero)
{
    for (const int charges : {0, 1}) {
        SCOPED_TRACE(charges);
        FillHp();
        gActors[0].action = PartyAction::IDLE;
        gMembersFallen = 0;
        SetHp(30);
        gCombatants[0].up[StatUp::UP_AUTO_REVIVE] = charges;
        gCombatants[0].up[StatUp::UP_ATTACK] = 50;
        gCombatants[0].down[StatDown::DOWN_SLEEP] = 50;
        gCombatants[0].pendingHp = 40;
        gTurnTimers[0] = 123;
        StartSounds();
        TickBattle();
        TickBattle();
        EXPECT_EQ(ClampHp(ch), 10);
        EXPECT_EQ(gActors[0].action, PartyAction::IDLE);
        TickBattle();
        EXPECT_EQ(gCombatants[0].pendingHp, 0);
        EXPECT_EQ(gCombatants[0].up[StatUp::UP_ATTACK], 0);
        EXPECT_EQ(gCombatants[0].down[StatDown::DOWN_SLEEP], 0);
        EXPECT_EQ(gCombatants[0].up[StatUp::UP_AUTO_REVIVE], 0);
        EXPECT_EQ(gActors[0].actionTime, -1);
        if (charges == 0) {
            EXPECT_EQ(ClampHp(ch), 0);
            EXPECT_EQ(gActors[0].action, PartyAction::DOWN);
            EXPECT_EQ(gMembersFallen, 1);
            EXPECT_TRUE(TakeSounds().empty());
        } else {
            EXPECT_EQ(ClampHp(ch), GetMaxHp(ch));
            EXPECT_EQ(gActors[0].action, PartyAction::REVIVED);
            EXPECT_EQ(gMembersFallen, 0);
            EXPECT_EQ(TakeSounds(), std::vector<int>{14});
            EXPECT_EQ(Effects(EffectKind::EFFECT_HEAL_SPARKLE).size(), 1u);
        }
        // The fallen leave the turns; the one lifted in its fall keeps its place in them.
        EXPECT_EQ(gTurnTimers[0], charges == 0 ? -1 : 123);
        bool actedAgain = false;
        for (int turn = 0; turn < 8 && !actedAgain; ++turn) {
            StartNextTurn();
            actedAgain = gActingCombatant == 0;
        }
        EXPECT_EQ(actedAgain, charges != 0);
        // Once down, the member counts as fallen only once.
        TickBattle();
        EXPECT_EQ(gMembersFallen, charges == 0 ? 1 : 0);
    }
}

TEST_F(Upkeep, TheCutInHoldsEverything)
{
    gCombatants[0].pendingHp = 25;
    gVictoryState = 2;
    gVictoryTimer = 7;
    gCursorTimer = 50;
    gRevengeCutInState = 1;
    TickBattle();
    EXPECT_EQ(gCombatants[0].pendingHp, 25);
    EXPECT_EQ(gVictoryTimer, 7);
    // Without the cut-in the victory counts on, and the pending change stays where it was.
    gRevengeCutInState = 0;
    gCursorTimer = 40;
    TickBattle();
    EXPECT_EQ(gVictoryTimer, 8);
    EXPECT_EQ(gCombatants[0].pendingHp, 25);
}

TEST_F(Upkeep, StatusMarksAtTheirBeats)
{
    WearAccessories(ch, {8});
    gCombatants[kFirstEnemy].down[StatDown::DOWN_POISON] = 10;
    gCombatants[1].down[StatDown::DOWN_SLEEP] = 10;
    const Actor& member = gActors[0];
    const Actor& enemy = gActors[kFirstEnemy];
    for (int t = 119; t <= 120; ++t) {
        gBattlePhaseTimer = t;
        // 120: the sparkle (multiple of 8), the poison mark (40) and the sleep mark (30), in that order.
        if (t == 120) rand.Script({{40, 40}, {30, 0}});
        TickBattle();
        EXPECT_EQ(rand.Pending(), 0u);
    }
    const auto sparkles = Effects(EffectKind::EFFECT_REGEN_SPARKLE);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->centerX, member.centerX + 20);
    const auto poison = Effects(EffectKind::EFFECT_TOXIC_SLEEP, 2);
    ASSERT_EQ(poison.size(), 1u);
    EXPECT_EQ(poison[0]->centerX, enemy.centerX + 10);
    const auto sleep = Effects(EffectKind::EFFECT_SLEEP_MARK);
    ASSERT_EQ(sleep.size(), 1u);
    const IconOffset o = GetStatusIconOffset(gActors[1].kind);
    EXPECT_EQ(sleep[0]->centerX, gActors[1].centerX + o.dx);
}

// The developers' keys of a battle, in the frame they are pressed (hold counter 1) in debug mode:
// the upkeep's restart (semicolon), first story scene (0x91), rewards (Delete) and full gauges
// (Home); the End key that ends a member's turn; the O key that restarts the encounter banner.
// In a player's game, or held on from an earlier frame, each does nothing: the frame then runs as
// it does with no key at all.
TEST_F(Upkeep, DebugKeysActOnlyInDebugModeWhenJustPressed)
{
    // What the keys change, after one battle frame.
    struct Look {
        int phase, phaseTimer, battleCount, eventId, kills, timer, elapsed;
        int revenge[3], points[3];
        bool operator==(const Look&) const = default;
    };
    const auto now = [] {
        Look l{gBattlePhase, gBattlePhaseTimer, CurrentSaveSlot().battleCount, gEventId,
               CurrentSaveSlot().enemyKills[gBattleEnemyTypes[0]], gTurnTimers[0], gTurnElapsed, {}, {}};
        for (int p = 0; p < 3; ++p) {
            l.revenge[p] = gCombatants[p].revenge;
            l.points[p] = gCombatants[p].skillPoints;
        }
        return l;
    };
    const auto memberTurn = [] {
        gBattlePhase = BattlePhase::TURN;
        gActingCombatant = 0;
        gBattlePhaseTimer = 10;
        for (int p = 0; p < 3; ++p) gCombatants[p].revenge = gCombatants[p].skillPoints = 10;
    };
    const auto intro = [] { gBattlePhaseTimer = 30; };
    struct Case {
        const char* what;
        int key;
        std::function<void()> situation;
        std::function<bool(const Look& before, const Look& after)> done;
    };
    const Case cases[] = {
        {"semicolon: the battle starts again", 0x27, memberTurn,
         [](const Look& b, const Look& a) { return a.phase == BattlePhase::INTRO && a.battleCount == b.battleCount + 1; }},
        {"0x91: the first story scene", 0x91, memberTurn, [](const Look&, const Look& a) { return a.eventId == 0; }},
        {"Delete: the rewards", 0xD3, memberTurn, [](const Look& b, const Look& a) { return a.kills == b.kills + 1; }},
        {"Home: full gauges", 0xC7, memberTurn,
         [](const Look&, const Look& a) {
             for (int p = 0; p < 3; ++p)
                 if (a.revenge[p] != 100 || a.points[p] != 100) return false;
             return true;
         }},
        {"End: the member's turn ends", 0xCF, memberTurn,
         [](const Look& b, const Look& a) { return a.phaseTimer == 0 && a.timer + a.elapsed > b.timer; }},
        {"O: the encounter banner starts again", 0x18, intro,
         [](const Look&, const Look& a) { return a.phase == BattlePhase::INTRO && a.phaseTimer == 1; }},
    };
    Look before{};
    // One frame of a fresh battle in the case's situation, the key at that hold counter.
    const auto frame = [&](const Case& c, int debug, int hold) {
        ResetBattleGlobals();
        MakeBattleSlot();
        ResetEvent();
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        c.situation();
        before = now();
        gDebugMode = debug;
        gKeyHold[c.key] = hold;
        RunBattleFrame();
        gKeyHold[c.key] = 0;
        gDebugMode = 0;
        return now();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Look quiet = frame(c, 0, 0);
        const Look quietInDebug = frame(c, 1, 0);
        EXPECT_FALSE(c.done(before, quietInDebug)) << "the frame does it without the key";
        const Look pressed = frame(c, 1, 1);
        EXPECT_TRUE(c.done(before, pressed)) << "pressed in debug mode";
        EXPECT_TRUE(frame(c, 0, 1) == quiet) << "pressed outside debug mode";
        EXPECT_TRUE(frame(c, 1, 2) == quietInDebug) << "held in debug mode";
    }
}

TEST_F(Upkeep, TheLastBossFallsAndChanges)
{
    // The last floor's battle against the first form.
    gBattleKind = BattleKind::SPECIAL;
    gDungeonNo = 5;
    gFloorNo = 1;
    gDungeonEvent = DungeonEvent::BOSS;
    gFrameCount = 1;
    gBattleEnemyTypes[0] = 121;
    gFinalBossForm = 1;
    gBattlePhase = BattlePhase::BOSS_DEATH;
    CurrentSaveSlot().enemyKills[121] = 1;
    gBattlePhaseTimer = 119;
    TickBattle();
    EXPECT_EQ(gEventId, -1);
    gBattlePhaseTimer = 120;
    TickBattle();
    EXPECT_EQ(gEventId, 14);
    gBattlePhaseTimer = 200;
    TickBattle();
    EXPECT_EQ(gBattlePhase, BattlePhase::BOSS_DEATH) << "waits for the scene";
    gEventId = -1;
    TickBattle();
    EXPECT_EQ(gBattlePhase, BattlePhase::TRANSFORM);
    EXPECT_EQ(gBattlePhaseTimer, 0);
    EXPECT_EQ(gFinalBossForm, 2);
    EXPECT_EQ(CurrentSaveSlot().enemyKills[121], 2);
    EXPECT_EQ(gActors[kFirstEnemy].action, EnemyAction::FLEE);

    rand.Policy([](int) { return 0; });
    StartSounds();
    for (int t = 1; t <= 120; ++t) {
        gBattlePhaseTimer = t;
        gFrameCount = 1;   // no drift motes
        TickBattle();
    }
    // Sparks on every third frame below 120, and the second look's at 110; a sound every 20.
    EXPECT_EQ(Effects(EffectKind::EFFECT_TRANSFORM_SPARK, 0).size(), 39u);
    EXPECT_EQ(Effects(EffectKind::EFFECT_TRANSFORM_SPARK, 1).size(), 1u);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{19, 19, 19, 19, 19}));
    gFrameCount = 24;
    const size_t motes = Effects(EffectKind::EFFECT_DRIFT_MOTE).size();
    gBattlePhaseTimer = 240;
    TickBattle();
    EXPECT_EQ(gBattleEnemyTypes[0], 122);
    EXPECT_EQ(Effects(EffectKind::EFFECT_DRIFT_MOTE).size(), motes + 1);
}
