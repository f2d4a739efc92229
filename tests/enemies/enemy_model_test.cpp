// The model enemy script of types 0 and 42: its attack, its special over the party, its flight,
// and its attack and special standing in for the scripts whose own are not written yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "enemies/enemy_script.h"

namespace {

class EnemyModel : public EnemyFixture {
protected:
    // Runs the enemy's action to its end (at most `frames` frames) and answers its horizontal
    // velocity after each run, by the age the run saw.
    std::map<int, float> RunAction(int frames)
    {
        std::map<int, float> vx;
        for (int f = 0; f < frames; ++f) {
            const int age = gActors[kSlot].actionTime;
            Run(1);
            vx[age] = gActors[kSlot].velX;
        }
        return vx;
    }

    static std::vector<Happening> AttackTimeline(int frame)
    {
        return Join({At(0, "SOUND 4"), At(0, "SPARK 5"), At(1, "FRAME " + std::to_string(frame)),
                     At(10, "SOUND 4"), At(10, "SPARK 5"), At(20, "HIT 0/-1"), At(20, "SPARK 5"),
                     At(W + 30, "END_ENEMY")});
    }
};

}  // namespace

TEST_F(EnemyModel, AttackLungesHitsTheTargetAndComesBack)
{
    for (auto [type, b] : {std::pair{0, 0}, std::pair{42, 60}}) {
        SCOPED_TRACE(type);
        trace.clear();
        Actor& a = Foe(type);
        const float home = a.centerX;
        gCombatants[1].hits[0] = 7;
        gCombatants[1].pendingHp = 0;
        gEnemyActionRunning = 1;
        Give(EnemyAction::ATTACK);
        const std::map<int, float> vx = RunAction(W + 32);

        EXPECT_EQ(Timeline(), Sorted(AttackTimeline(b + 8)));
        for (auto [age, v] : vx) {
            const float expected = age >= 1 && age <= 3 ? -3.0f : age >= W + 27 && age < W + 30 ? 3.0f : 0.0f;
            EXPECT_EQ(v, expected) << "age " << age;
        }
        EXPECT_EQ(a.centerX, home) << "back in its place";
        EXPECT_EQ(gCombatants[1].pendingHp, 7) << "entry 0 of the target's hits";
        EXPECT_EQ(a.action, EnemyAction::IDLE);
        EXPECT_EQ(a.actionTime, 0) << "the idle restarts";
        EXPECT_EQ(gEnemyActionRunning, 0);
        Run(2);
        EXPECT_EQ(a.frame, b);
    }
}

TEST_F(EnemyModel, HitFlinchesWithoutEndingTheEnemyAction)
{
    Actor& a = Foe(42);
    gEnemyActionRunning = 1;
    Give(EnemyAction::HIT);
    Run(17);   // ages -1 .. 15
    EXPECT_EQ(Timeline(), (std::vector<Happening>{{1, "FRAME 70"}}));
    EXPECT_EQ(a.action, EnemyAction::IDLE);
    EXPECT_EQ(gEnemyActionRunning, 1);
}

TEST_F(EnemyModel, SpecialPoisonsTheLivingAndMarksTheRest)
{
    struct Case {
        const char* what;
        std::initializer_list<int> party;
        bool secondDown;   // position 1 at 0 HP
        bool thirdWarded;  // position 2 wears a charm against poison
    };
    for (const Case& c : {Case{"three members", {0, 1, 2}, false, false},
                          Case{"one down, one warded", {0, 1, 2}, true, true},
                          Case{"two members", {0, 1}, false, false}}) {
        SCOPED_TRACE(c.what);
        SaveSlot& slot = MakeBattleSlot(c.party);
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        trace.clear();
        if (c.secondDown) slot.hp[1] = 0;
        if (c.thirdWarded) WearAccessories(2, {0});
        Foe(0);
        gEnemyActionRunning = 1;
        Give(EnemyAction::SPECIAL);
        Run(W + 162);

        const int members = int(c.party.size());
        std::vector<Happening> expected = Join({At(60, "FRAME 12"), Each(60, W + 160, 20, 0, "SOUND 64"),
                                                At(W + 160, "END_ENEMY")});
        for (int p = 0; p < members; ++p) {
            const bool alive = !(p == 1 && c.secondDown);
            const bool poisoned = alive && !(p == 2 && c.thirdWarded);
            if (alive) expected = Join({expected, At(90 + 10 * p, "SPAWN 91/0 p0"), At(90 + 10 * p, "SOUND 98")});
            if (!poisoned) expected = Join({expected, At(140 + 10 * p, "SPAWN 3/0 p0")});
            EXPECT_EQ(gCombatants[p].down[StatDown::DOWN_POISON], poisoned ? 500 : 0) << "position " << p;
        }
        EXPECT_EQ(Timeline(), Sorted(expected));
        EXPECT_EQ(gActors[kSlot].action, EnemyAction::IDLE);
        EXPECT_EQ(gEnemyActionRunning, 0);
    }
}

// The status rolls of the enemies' actions: a member is struck when rand(0..99) is below the
// enemy's ailment power + the action's base - the member's magic / 2. At chance - 1 the roll
// succeeds; at chance it fails (and the actions that show a miss mark show it).
TEST_F(EnemyModel, StatusRollsSucceedBelowTheirChanceOnly)
{
    struct Case {
        const char* what;
        int type, action, frames;
        int base, status, ticks;
        std::vector<int> rolled;   // party positions, in the order of their rolls
        bool missMark;
    };
    const Case cases[] = {
        {"the model's poison", 0, EnemyAction::SPECIAL, W + 162, 60, StatDown::DOWN_POISON, 500, {0, 1, 2}, true},
        {"sleep of type 18", 18, EnemyAction::SPECIAL, W + 182, 20, StatDown::DOWN_SLEEP, 250, {0, 1, 2}, true},
        {"sleep of type 44", 44, EnemyAction::SPECIAL, W + 182, 50, StatDown::DOWN_SLEEP, 250, {0, 1, 2}, true},
        {"sleep of type 65", 65, EnemyAction::SPECIAL, W + 182, 80, StatDown::DOWN_SLEEP, 250, {0, 1, 2}, true},
        {"darkness of type 52", 52, EnemyAction::ATTACK, W + 142, 60, StatDown::DOWN_DARKNESS, 1000, {1}, false},
        {"poison of the last boss's leap", 121, EnemyAction::SPECIAL_2, W + 252, 60, StatDown::DOWN_POISON, 800,
         {0, 1, 2}, false},
    };
    for (const Case& c : cases) {
        for (const int below : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.what << (below ? ", chance - 1" : ", chance"));
            MakeBattleSlot({0, 1, 2});
            StartQuietBattle();
            int chance[3] = {};
            for (int p : c.rolled) {
                chance[p] = GetEnemyType(c.type).ailmentPower + c.base - GetStat(StatKind::MAGIC, PartyMember(p)) / 2;
                ASSERT_GT(chance[p], 0);
                ASSERT_LE(chance[p], 100);
            }
            size_t n = 0;
            rand.Policy([&](int max) { return max == 99 ? chance[c.rolled[n++ % c.rolled.size()]] - below : 0; });
            trace.clear();
            Foe(c.type);
            gTargetCombatant = 1;
            gEnemyActionRunning = 1;
            Give(c.action);
            Run(c.frames);
            EXPECT_EQ(n, c.rolled.size()) << "one roll a member";
            for (int p : c.rolled) {
                EXPECT_EQ(gCombatants[p].down[c.status], below ? c.ticks : 0) << "position " << p;
            }
            const auto marks = std::count_if(trace.begin(), trace.end(), [](const ScriptEvent& ev) {
                return ev.op == ScriptOp::SPAWN && ev.a == EffectKind::EFFECT_MISS;
            });
            EXPECT_EQ(size_t(marks), below || !c.missMark ? 0u : c.rolled.size());
            EXPECT_EQ(gEnemyActionRunning, 0);
        }
    }
}

TEST_F(EnemyModel, FleeingScriptsLeaveInACloud)
{
    struct Case {
        int type;
        int rise;   // 0: the script does not flee
    };
    for (const Case& c : {Case{0, 16}, Case{42, 16}, Case{3, 20}, Case{15, 20}, Case{28, 20},
                          Case{82, 20}, Case{1, 0}, Case{18, 0}}) {
        SCOPED_TRACE(c.type);
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        Actor& a = Foe(c.type);
        gEnemyActionRunning = 1;
        Give(EnemyAction::FLEE);
        Run(3);
        const auto clouds = Effects(EffectKind::EFFECT_VANISH_CLOUD);
        ASSERT_EQ(clouds.size(), c.rise ? 1u : 0u);
        if (c.rise) {
            EXPECT_EQ(clouds[0]->anchorY, a.centerY - c.rise);
        }
        Run(9);   // to age 10
        EXPECT_EQ(gCombatants[kSlot].gone, c.rise ? 1 : 0);
        Run(W + 10);   // to age W + 20
        EXPECT_EQ(gEnemyActionRunning, c.rise ? 0 : 1);
    }
}

namespace {

// Every type now fights by its own script; a script row without an attack or special of its own
// (the one a new script starts from) is played here the way the actor update plays a type's.
constexpr EnemyScript kBareRow = {};
constexpr EnemyScript kHoverRow = {.bases = {}, .hover = 0.1f};

void RunRow(const EnemyScript& row, int frames)
{
    for (int f = 0; f < frames; ++f) {
        MoveActors();
        Actor& a = gActors[4];
        RunEnemyScript(4, row);
        if (a.gravity != 0.0f) a.velY += a.gravity * 0.3f;
        ++a.actionTime;
        ++a.frameTime;
    }
}

}  // namespace

TEST_F(EnemyModel, StandsInForAttacksAndSpecialsNotWrittenYet)
{
    // A script whose own attack is not written (frames from 0) attacks and casts as the model
    // does, marked as a stand-in.
    Actor& a = Foe(103);
    CountActors();
    gEnemyActionRunning = 1;
    Give(EnemyAction::ATTACK);
    RunRow(kBareRow, W + 32);
    std::vector<Happening> timeline = Timeline();
    EXPECT_EQ(std::erase(timeline, Happening{-1, "OP " + std::to_string(ScriptOp::STAND_IN)}), 1u);
    std::erase_if(timeline, [](const Happening& h) { return h.what.rfind("OP ", 0) == 0; });
    EXPECT_EQ(timeline, Sorted(AttackTimeline(8)));
    EXPECT_EQ(gEnemyActionRunning, 0);
    gEnemyActionRunning = 1;
    Give(EnemyAction::SPECIAL);
    RunRow(kBareRow, W + 162);
    EXPECT_EQ(a.action, EnemyAction::IDLE);
    EXPECT_EQ(gEnemyActionRunning, 0);

    // A hoverer comes to rest at home before the model's lunge.
    Actor& e = Foe(107);
    RunRow(kHoverRow, 20);
    ASSERT_NE(e.velY, 0.0f);
    gEnemyActionRunning = 1;
    Give(EnemyAction::ATTACK);
    RunRow(kHoverRow, 3);
    EXPECT_EQ(e.centerY, e.anchorY);
    EXPECT_EQ(e.velY, 0.0f);
    EXPECT_EQ(e.gravity, 0.0f);
    RunRow(kHoverRow, W + 29);
    EXPECT_EQ(e.centerX, e.anchorX);
    EXPECT_EQ(e.centerY, e.anchorY);
    EXPECT_EQ(gEnemyActionRunning, 0);
}
