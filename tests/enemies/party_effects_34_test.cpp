// The skill effects of characters 3 and 4 in a running battle: what they hit, heal and roll, when
// they end the member's action, and how they go.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_rules.h"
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

    // Spawns variant 0 of `kind` at the combatant's centre, with the param, owned by the acting
    // member, and runs frames until it has gone.
    int RunToTheEnd(int kind, int on, int param)
    {
        const Actor& at = gActors[on];
        const int s = SpawnEffectActor(at.centerX, at.centerY, kind, 0, param, gActingCombatant);
        EXPECT_GE(s, 10);
        EXPECT_GE(FramesUntil([&] { return gActors[s].active == 0 || gActors[s].kind != kind; }, 700), 0);
        return s;
    }

    // The effect's stat-downs as "combatant:status:amount", and its miss marks as "miss:combatant".
    std::vector<std::string> Rolls(int slot) const
    {
        std::vector<std::string> out;
        for (const ScriptEvent& ev : trace) {
            if (ev.slot != slot) continue;
            if (ev.op == ScriptOp::STAT_DOWN)
                out.push_back(std::to_string(ev.a) + ":" + std::to_string(ev.b) + ":" + std::to_string(ev.c));
            if (ev.op == ScriptOp::SPAWN && ev.a == EFFECT_MISS) out.push_back("miss");
        }
        return out;
    }

    // The chance of a status roll of the acting member on enemy place 0 with bonus B.
    static int Chance(int bonus)
    {
        return GetStat(StatKind::MAGIC, PartyMember(gActingCombatant)) + bonus -
               int(PlaceType(kFirstEnemy).ailmentResist * 0.4);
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

// Character 4's status rolls (acting member: character 4): below the chance the stat-down lands on
// the enemy with its amount, from the chance up the enemy shows a miss mark instead. Switch 22 of
// the carried switches adds 20 to the chance of the single-enemy attack-down and the defence-down.
TEST_F(PartyEffects34, StatusRollsLandBelowTheChanceAndMissFromIt)
{
    const int m4 = GetStat(StatKind::MAGIC, 4);
    const int l4 = GetLevel(4);
    const auto down = [](int status, int amount) {
        return "4:" + std::to_string(status) + ":" + std::to_string(amount);
    };
    struct Case {
        int kind, switch22, bonus;
        std::string landed;
    };
    const Case cases[] = {
        {EFFECT_ATTACK_DOWN, 0, 100, down(StatDown::DOWN_ATTACK, (m4 + l4) * 4 + 200)},
        {EFFECT_ATTACK_DOWN, 1, 120, down(StatDown::DOWN_ATTACK, (m4 + l4) * 4 + 200)},
        {EFFECT_POISON_CLOUD, 1, 60, down(StatDown::DOWN_POISON, (m4 + l4 + 50) * 3)},
        {EFFECT_DEFENCE_DOWN_BURST, 0, 100, down(StatDown::DOWN_DEFENCE, (m4 + l4) * 4 + 200)},
        {EFFECT_DEFENCE_DOWN_BURST, 1, 120, down(StatDown::DOWN_DEFENCE, (m4 + l4) * 4 + 200)},
        {EFFECT_ATTACK_DOWN_ALL, 1, 90, down(StatDown::DOWN_ATTACK, 4 * m4 + 6 * l4 + 600)},
    };
    for (const Case& c : cases) {
        CurrentSaveSlot().carrySwitches[22] = c.switch22;
        const int chance = Chance(c.bonus);
        ASSERT_GT(chance, 0);
        std::vector<int> draws{std::min(chance - 1, 99)};
        if (chance <= 99) draws.push_back(chance);   // a chance of 100 or more never misses
        for (int draw : draws) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " switch " + std::to_string(c.switch22) +
                         " draw " + std::to_string(draw));
            rand.Policy([draw](int max) { return max == 99 ? draw : 0; });
            trace.clear();
            gTargetCombatant = kFirstEnemy;
            gEffectRunning = 1;
            const int s = RunToTheEnd(c.kind, kFirstEnemy, kFirstEnemy);
            const std::vector<std::string> expected{draw < chance ? c.landed : "miss"};
            EXPECT_EQ(Rolls(s), expected);
            // Only the single-enemy attack-down ends the action.
            EXPECT_EQ(gEffectRunning, c.kind == EFFECT_ATTACK_DOWN ? 0 : 1);
        }
    }
}

// The sleeping poison rolls poison (bonus 60) and sleep (bonus 80) on its own enemy, each on its
// own: either can land without the other, each miss shows its own mark, and each roll that lands
// wakes the enemy's actor to stand idle anew.
TEST_F(PartyEffects34, ToxicSleepRollsPoisonAndSleepApart)
{
    const int poison = Chance(60);
    const int sleep = Chance(80);
    ASSERT_LT(poison, sleep);
    const std::string poisoned = "4:" + std::to_string(StatDown::DOWN_POISON) + ":1000";
    const std::string asleep = "4:" + std::to_string(StatDown::DOWN_SLEEP) + ":1000";
    struct Case {
        int poisonDraw, sleepDraw;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, 0, {poisoned, asleep}},
        {poison, poison, {"miss", asleep}},
        {poison - 1, sleep, {poisoned, "miss"}},
        {99, 99, {"miss", "miss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.poisonDraw) + " " + std::to_string(c.sleepDraw));
        int rolls = 0;
        rand.Policy([&](int max) { return max != 99 ? 0 : rolls++ == 0 ? c.poisonDraw : c.sleepDraw; });
        trace.clear();
        gTargetCombatant = 5;   // the enemy in the param counts, not the target
        RestartAction(kFirstEnemy, EnemyAction::IDLE);
        const int s = RunToTheEnd(EFFECT_TOXIC_SLEEP, kFirstEnemy, kFirstEnemy);
        EXPECT_EQ(Rolls(s), c.expected);
        EXPECT_EQ(rolls, 2);
        // Its idle clock started anew at the rolls (some 150 frames after it was last started).
        const bool woke = c.expected[0] != "miss" || c.expected[1] != "miss";
        EXPECT_EQ(gActors[kFirstEnemy].actionTime < 30, woke) << gActors[kFirstEnemy].actionTime;
    }
}

// The clouds of poison and of sleeping poison let bubbles rise every third frame from their
// foot, 20 px below the centre, at 25 px right of it less a draw of 0..50, each in the first
// record free from 70 above the cloud's own.
TEST_F(PartyEffects34, PoisonBubblesStartAtTheCloudsFootSpreadByTheirDraw)
{
    struct Case {
        int kind, first;   // the cloud, and the age of its first bubble
    };
    for (const Case& c : {Case{EFFECT_POISON_CLOUD, 12}, Case{EFFECT_TOXIC_SLEEP, 21}}) {
        SCOPED_TRACE(c.kind);
        const Actor& enemy = gActors[kFirstEnemy];
        const float x = enemy.centerX, y = enemy.centerY;
        const int s = SpawnEffectActor(x, y, c.kind, 0, kFirstEnemy, gActingCombatant);
        for (int age = 0; age < c.first; ++age) Frame();
        ASSERT_TRUE(Effects(c.kind, 2).empty()) << "none before";
        struct Bubble {
            int draw;
            float x;
        };
        int slot = s + 70;
        for (const Bubble& b : {Bubble{0, x + 25}, Bubble{50, x - 25}, Bubble{17, x + 8}}) {
            rand.Exactly({{50, b.draw}}, [] { Frame(); });
            const Actor& bubble = gActors[slot];
            EXPECT_EQ(bubble.kind, c.kind);
            EXPECT_EQ(bubble.variant, 2);
            EXPECT_EQ(bubble.centerX, b.x) << b.draw;
            EXPECT_EQ(bubble.centerY, y + 20) << b.draw;
            EXPECT_EQ(bubble.actionTime, 0) << "spawned in this frame, not yet run";
            ++slot;
            Frame();
            Frame();   // the next bubble three frames on
        }
        ClearAllActors();
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
    }
}

// The heals of characters 3 and 4 (every random draw half its range): the amount written into the
// healed member's entry 0, who is healed and who is revived. Party: characters 3, 4 and 0.
TEST_F(PartyEffects34, HealsGiveTheirAmountsAndOnlyTheRescuesRevive)
{
    rand.Policy([](int max) { return max / 2; });
    const int l3 = GetLevel(3), m3 = GetStat(StatKind::MAGIC, 3);
    const int l4 = GetLevel(4), m4 = GetStat(StatKind::MAGIC, 4);
    const int max0 = GetMaxHp(0);
    struct Case {
        int kind, acting, target, fallen;   // fallen: the position whose member is down, or -1
        std::vector<std::pair<int, int>> healed;   // (position, amount) in the order healed
    };
    const Case cases[] = {
        {EFFECT_PETAL_HEAL, 0, 2, -1, {{2, (m3 + 2 * l3 + 12) * 5 - 10}}},
        {EFFECT_PETAL_HEAL, 0, 2, 2, {{2, (m3 + 2 * l3 + 12) * 5 - 10}}},   // no use on the fallen
        {EFFECT_ALLY_BOOST, 0, 1, -1, {{1, 20 * l3 - 12 + 150}}},
        {EFFECT_PARTY_HEAL, 0, 0, 1, {{0, 20 * l3 - 10 + 60}, {2, 20 * l3 - 10 + 60}}},
        {EFFECT_PARTY_CLEANSE, 0, 0, -1,
         {{0, 25 * l3 - 20 + 70}, {1, 25 * l3 - 20 + 70}, {2, 25 * l3 - 20 + 70}}},
        {EFFECT_REVIVE, 0, 2, 2, {{2, max0 / 3 + 4 * l3}}},
        {EFFECT_REVIVE, 0, 2, -1, {{2, max0 / 3 + 4 * l3}}},
        {EFFECT_MEND_RING, 1, 2, -1, {{2, 12 * l4 + 7 * m4 + 60 - 10}}},
        {EFFECT_SPECIAL_PILLARS, 0, 0, 2,
         {{0, int(GetMaxHp(3) * 0.5)}, {1, int(GetMaxHp(4) * 0.5)}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " fallen " + std::to_string(c.fallen));
        FillHp();
        for (int p = 0; p < 3; ++p) {
            gCombatants[p].pendingHp = 0;
            gCombatants[p].hits[0] = -1;
        }
        const int fallenCh = c.fallen >= 0 ? PartyMember(c.fallen) : -1;
        if (fallenCh >= 0) CurrentSaveSlot().hp[fallenCh] = 0;
        gActingCombatant = c.acting;
        gCombatants[c.acting].revenge = 100;
        gTargetCombatant = c.target;
        gEffectRunning = 1;
        trace.clear();
        RunToTheEnd(c.kind, c.target, 0);
        std::vector<std::pair<int, int>> healed;
        for (const ScriptEvent& ev : trace)
            if (ev.op == ScriptOp::HEAL_MEMBER) healed.push_back({ev.a, gCombatants[ev.a].hits[0]});
        EXPECT_EQ(healed, c.healed);
        for (auto [p, amount] : c.healed) {
            const bool revives = c.kind == EFFECT_REVIVE || c.kind == EFFECT_SPECIAL_PILLARS;
            if (p == c.fallen) {
                EXPECT_EQ(CurrentSaveSlot().hp[fallenCh], revives ? amount : 0) << "position " << p;
            } else {
                EXPECT_EQ(gCombatants[p].pendingHp, -amount) << "position " << p;
            }
        }
    }
}

// The rescue of a member who still stands sets its turn timer anew (70 + 0..60); the party
// cleanse clears every stat-down counter of the healed and leaves the stat-ups; the special lowers
// an HP above the maximum before it heals half the maximum.
TEST_F(PartyEffects34, RescueCleanseAndPillarsOnStandingMembers)
{
    rand.Policy([](int max) { return max / 2; });
    gActingCombatant = 0;
    gTargetCombatant = 2;
    gTurnTimers[2] = 5;
    RunToTheEnd(EFFECT_REVIVE, 2, 0);
    EXPECT_EQ(gTurnTimers[2], 30 + 70);

    for (int& d : gCombatants[2].down) d = 40;
    gCombatants[2].up[StatUp::UP_DEFENCE] = 50;
    RunToTheEnd(EFFECT_PARTY_CLEANSE, 2, 0);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(gCombatants[2].down[k], 0) << "counter " << k;
    EXPECT_EQ(gCombatants[2].up[StatUp::UP_DEFENCE], 50);

    CurrentSaveSlot().hp[0] = GetMaxHp(0) + 50;   // an accessory that raised it was taken off
    gCombatants[0].revenge = 100;
    gCombatants[2].pendingHp = 0;
    RunToTheEnd(EFFECT_SPECIAL_PILLARS, 0, 0);
    EXPECT_EQ(CurrentSaveSlot().hp[0], GetMaxHp(0));
    EXPECT_EQ(gCombatants[2].pendingHp, -int(GetMaxHp(0) * 0.5));
    gCombatants[0].revenge = 50;   // half the gauge: a quarter of the maximum
    gCombatants[2].pendingHp = 0;
    RunToTheEnd(EFFECT_SPECIAL_PILLARS, 0, 0);
    EXPECT_EQ(gCombatants[2].pendingHp, -int(GetMaxHp(0) * 0.25));
}
