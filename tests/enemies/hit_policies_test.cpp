// The ways an effect's hit lands and ends it: an enemy attack that lingers, hides or goes on
// contact, and a party shot's vanish and follow-up strike.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "enemies/script.h"
#include "support/battle_kit.h"

namespace {

using namespace EffectKind;

// Fixture for the hit helpers: a battle of members 0 to 2 against one enemy, with member 1 as the
// target and a first hit of 7, so each landed hit shows as pendingHp 7.
class HitPolicies : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();   // members 0..2 against one enemy of type 0
        // Every random draw answers 0, so the hit's spark and impact come out the same on each
        // run.
        rand.Policy([](int) { return 0; });
        gScriptTrace = &trace;
        gTargetCombatant = 1;
        gCombatants[1].hits[0] = 7;
        // Both actions start as running so each test can see which of the two a hit ends.
        gEnemyActionRunning = gEffectRunning = 1;
    }
    void TearDown() override
    {
        // The trace belongs to this fixture, so the global pointer is cleared before the fixture
        // goes away.
        gScriptTrace = nullptr;
        BattleFixture::TearDown();
    }

    // An effect of a kind without a script, on the target member or far from it.
    static int Bolt(bool onTarget)
    {
        const Actor& m = gActors[1];
        return SpawnEffectActor(onTarget ? m.centerX : m.centerX + 200, m.centerY, 30, 0, 0, 0);
    }
    // The op codes in the order the scripts recorded them; the trace is not cleared between
    // spawns, so SPAWN events appear here too.
    std::vector<int> Ops() const
    {
        std::vector<int> ops;
        for (const ScriptEvent& ev : trace) ops.push_back(ev.op);
        return ops;
    }

    std::vector<ScriptEvent> trace;
};

}  // namespace

TEST_F(HitPolicies, ALingeringHitLandsOnceAndEndsBothActionsWFramesLater)
{
    // A bolt 200 px from the member makes no contact, so it never starts lingering.
    Script far(Bolt(false));
    HitAndLinger(far);
    EXPECT_EQ(far.a.linger, 0);

    Script e(Bolt(true));
    HitAndLinger(e);
    // The second call finds linger already set and adds no damage, impact or trace ops.
    HitAndLinger(e);   // one hit only
    EXPECT_EQ(e.a.linger, 1);
    EXPECT_EQ(gCombatants[1].pendingHp, 7);
    EXPECT_EQ(Effects(EFFECT_IMPACT, 0).size(), 1u);
    // After W - 2 more frames the bolt is already invisible, but the enemy action only ends on the
    // frame the linger count reaches W.
    for (int i = 0; i < gActionExtraWait - 2; ++i) e.Linger();
    EXPECT_EQ(e.a.alpha, 0);
    EXPECT_EQ(gEnemyActionRunning, 1);
    e.Linger();   // the linger count reaches W
    EXPECT_EQ(e.a.active, 0);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(gEffectRunning, 0);
    // The two SPAWNs are the far and near bolts; the lingering hit then records hit, spark, both
    // ends and its own free.
    EXPECT_EQ(Ops(), (std::vector<int>{ScriptOp::SPAWN, ScriptOp::SPAWN, ScriptOp::HIT_MEMBER,
                                       ScriptOp::SPARK_MEMBER, ScriptOp::END_ENEMY,
                                       ScriptOp::END_EFFECT, ScriptOp::FREE}));
}

TEST_F(HitPolicies, AHidingHitCountsOnlyWhileTightAndEndsOnlyTheEnemyAction)
{
    Script loose(Bolt(true));
    // pendingHp stays 0 because a loose bolt's contact is ignored.
    HitAndHide(loose);   // without tight culling, contact does not count
    EXPECT_EQ(gCombatants[1].pendingHp, 0);

    Script e(Bolt(true));
    e.a.tightCull = 1;
    e.a.velX = -6;
    e.a.actionTime = 17;
    HitAndHide(e);
    EXPECT_EQ(gCombatants[1].pendingHp, 7);
    EXPECT_EQ(e.a.alpha, 0);
    EXPECT_EQ(e.a.tightCull, 0);
    EXPECT_EQ(e.a.actionTime, 0);
    EXPECT_EQ(e.a.velX, 0.0f);
    ASSERT_EQ(Effects(EFFECT_IMPACT).size(), 1u);
    EXPECT_EQ(Effects(EFFECT_IMPACT)[0]->centerX, e.a.centerX);   // at the bolt, not the member
    // While actionTime is at most W the hidden bolt only waits; past W it frees itself and ends
    // the enemy action, and gEffectRunning stays 1.
    e.a.actionTime = gActionExtraWait;
    HitAndHide(e);
    EXPECT_EQ(gEnemyActionRunning, 1);
    e.a.actionTime = gActionExtraWait + 1;
    HitAndHide(e);
    EXPECT_EQ(e.a.active, 0);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(gEffectRunning, 1);
    EXPECT_EQ(gCombatants[1].pendingHp, 7);
}

TEST_F(HitPolicies, AHitThatFreesLandsInItsOrderAndGoes)
{
    for (bool sparkFirst : {false, true}) {
        trace.clear();
        Script far(Bolt(false));
        EXPECT_FALSE(HitAndFree(far, sparkFirst));
        EXPECT_EQ(far.a.active, 1);
        Script e(Bolt(true));
        // The trace is cleared after the near bolt spawns, so only the hit's three ops are
        // compared.
        trace.clear();
        EXPECT_TRUE(HitAndFree(e, sparkFirst));
        EXPECT_EQ(e.a.active, 0);
        std::vector<int> hitThenSpark{ScriptOp::HIT_MEMBER, ScriptOp::SPARK_MEMBER, ScriptOp::FREE};
        std::vector<int> sparkThenHit{ScriptOp::SPARK_MEMBER, ScriptOp::HIT_MEMBER, ScriptOp::FREE};
        EXPECT_EQ(Ops(), sparkFirst ? sparkThenHit : hitThenSpark);
    }
}

TEST_F(HitPolicies, TheFirstSkillStrikesAgainUntilItsStrikesAreMadeOrTheTargetFalls)
{
    struct Case {
        const char* what;
        int param, perTurn, targetHp;
        bool again;
    };
    // A follow-up comes when param + 1 is below perTurn and the target still has hp. For example,
    // param 1 of 3 strikes again, while param 2 of 3 is the last strike.
    const Case cases[] = {
        {"the first of three strikes", 0, 3, 20, true},
        {"the second of three", 1, 3, 20, true},
        {"the last of three", 2, 3, 20, false},
        {"a single strike", 0, 1, 20, false},
        {"the target has fallen", 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        gActionsPerTurn = c.perTurn;
        gTargetCombatant = 4;
        gCombatants[4].hp = c.targetHp;
        gEffectRunning = 1;
        gActors[0].action = PartyAction::IDLE;
        gActors[0].actionTime = 30;
        // The effect's param is the number of strikes already made.
        Script e(SpawnEffectActor(200, 100, 30, 0, c.param, 0));
        VanishAfterHit(e);
        EXPECT_EQ(e.a.alpha, 0) << c.what;
        FollowUp(e);
        EXPECT_EQ(e.a.active, 0) << c.what;
        EXPECT_EQ(gEffectRunning, c.again ? 1 : 0) << c.what;
        EXPECT_EQ(gActors[0].action, c.again ? PartyAction::SKILL_0 : PartyAction::IDLE) << c.what;
        // On a follow-up, member 0 is put back into SKILL_0 with actionTime -1; otherwise its IDLE
        // state and age 30 are left as they were.
        EXPECT_EQ(gActors[0].actionTime, c.again ? -1 : 30) << c.what;
    }
}
