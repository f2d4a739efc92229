// The skill effects of characters 3 and 4 in a running battle: what they hit, heal and roll, when
// they end the member's action, and how they go.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/script.h"
#include "sprites/sprites.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

using namespace EffectKind;

class PartyEffects34 : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        SetEffectFrameLayout();   // the animations some effects wait on
        MakeBattleSlot({3, 4, 0});
        StartQuietBattle();   // members 0..2 against one enemy of type 0 (combatant 4)
        rand.Policy([](int) { return 0; });
        gScriptTrace = &trace;
        gActingCombatant = 1;
        gEffectRunning = 1;
    }
    void TearDown() override
    {
        gScriptTrace = nullptr;
        BattleFixture::TearDown();
    }

    // The actors' share of a battle frame: drawing (animations advance), then the update.
    static void Frame()
    {
        DrawActors(-1);
        UpdateActors();
    }
    static int FramesUntil(const std::function<bool()>& done, int limit = 600)
    {
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            Frame();
        }
        return -1;
    }

    // The trace of the actor in the slot, as "OP a b c" lines (no frames, spawns or sounds).
    std::vector<std::string> Battle(int slot) const
    {
        std::vector<std::string> out;
        for (const ScriptEvent& ev : trace) {
            if (ev.slot != slot) continue;
            char text[80];
            switch (ev.op) {
            case ScriptOp::HIT_ENEMY: snprintf(text, sizeof text, "STRIKE %d entry %d", ev.a, ev.b); break;
            case ScriptOp::SPARK_ENEMY: snprintf(text, sizeof text, "SPARK_ENEMY %d", ev.a); break;
            case ScriptOp::FOLLOW_UP: snprintf(text, sizeof text, "FOLLOW_UP %d", ev.a); break;
            case ScriptOp::END_EFFECT: snprintf(text, sizeof text, "END_EFFECT"); break;
            case ScriptOp::FREE: snprintf(text, sizeof text, "FREE"); break;
            case ScriptOp::STAT_DOWN: snprintf(text, sizeof text, "DOWN %d status %d by %d", ev.a, ev.b, ev.c); break;
            default: continue;
            }
            out.push_back(text);
        }
        return out;
    }

    std::vector<ScriptEvent> trace;
};

}  // namespace

TEST_F(PartyEffects34, SparkShotStrikesItsEntryAndStrikesAgainOrEndsTheAction)
{
    struct Case {
        int actionsPerTurn, param;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {2, 0, {"STRIKE 4 entry 0", "SPARK_ENEMY 5", "FOLLOW_UP 1", "FREE"}},
        {2, 1, {"STRIKE 4 entry 1", "SPARK_ENEMY 5", "END_EFFECT", "FREE"}},
    };
    for (const Case& c : cases) {
        trace.clear();
        gActionsPerTurn = c.actionsPerTurn;
        gEffectRunning = 1;
        gTargetCombatant = 4;
        gCombatants[4].hits[c.param] = 1;
        gActors[1].action = PartyAction::IDLE;
        const Actor& m = gActors[1];
        const int s = SpawnEffectActor(m.centerX + 30, m.centerY + 4, EFFECT_SPARK_SHOT, 0, c.param, 1);
        ASSERT_GE(s, 10);
        ASSERT_GE(FramesUntil([&] { return gActors[s].active == 0; }), 0);
        EXPECT_EQ(Battle(s), c.expected) << "param " << c.param;
        const bool again = c.expected[2] == "FOLLOW_UP 1";
        EXPECT_EQ(gActors[1].action == PartyAction::SKILL_0, again);
        EXPECT_EQ(gEffectRunning, again ? 1 : 0);
    }
}

TEST_F(PartyEffects34, SparkShotLeavesATrailAndEndsWithTheBattle)
{
    gTargetCombatant = 4;
    gActionsPerTurn = 4;
    const Actor& m = gActors[1];
    const int s = SpawnEffectActor(m.centerX + 30, m.centerY + 4, EFFECT_SPARK_SHOT, 0, 0, 1);
    Frame();
    Frame();
    Frame();
    Frame();
    Frame();   // age 4: the first trail piece
    EXPECT_EQ(Effects(EFFECT_SPARK_SHOT, 1).size(), 2u);   // ages 0 and 4
    gVictoryState = 1;
    Frame();
    EXPECT_EQ(gActors[s].active, 0);
    EXPECT_EQ(Battle(s), std::vector<std::string>{"FREE"});
    EXPECT_EQ(gActors[1].action, PartyAction::IDLE);
    // The trail pieces go once their animation has run out.
    EXPECT_GE(FramesUntil([] { return Effects(EFFECT_SPARK_SHOT, 1).empty(); }, 100), 0);
}
