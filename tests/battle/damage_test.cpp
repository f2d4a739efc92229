// Damage, hits and heals: the damage formula and the order of its draws, hit chances, what a hit
// on a member or an enemy does (blocks, barriers, revenge, falls), heals, and the random picks;
// and a fourth party position that every party-wide action leaves alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "shell/shell.h"
#include "support/battle_kit.h"

namespace {

class Damage : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();   // members 0..2 against one enemy of type 0 (27 HP)
    }
};

// A party record of four (characters 3, 0, 1 and 2): only positions 0..2 fight, so whatever the
// whole party gets must pass position 3 by. Every random aim is answered with the highest
// position it may take.
class FourthPosition : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        Fresh(false);
    }

    // A new battle; the members of positions 1 and 3 down, or position 3's at half its HP.
    void Fresh(bool fallen)
    {
        SaveSlot& slot = MakeBattleSlot({3, 0, 1, 2});
        slot.hp[2] = fallen ? 0 : GetMaxHp(2) / 2;
        if (fallen) slot.hp[0] = 0;
        StartQuietBattle();
        rand.Policy([](int max) { return max; });
        gActingCombatant = 0;
        gTargetCombatant = 0;
    }

    // Every position, the fourth too, with hits that land, a part of its gauges and a poison
    // to cleanse.
    static void GiveEveryPositionSomething()
    {
        for (int p = 0; p < kPartyPositions; ++p) {
            Combatant& c = gCombatants[p];
            for (int& h : c.hits) h = 7;   // a stray hit lands
            c.revenge = 30;
            c.skillPoints = 40;
            c.down[StatDown::DOWN_POISON] = 300;
        }
    }

    // Everything the battle keeps of a position, as one line.
    static std::string Position(int p)
    {
        const Combatant& c = gCombatants[p];
        const SaveSlot& slot = CurrentSaveSlot();
        std::string s = "hp " + std::to_string(slot.hp[slot.party[p]]) + " exp " +
                        std::to_string(slot.exp[slot.party[p]]) + " timer " +
                        std::to_string(gTurnTimers[p]) + " pending " + std::to_string(c.pendingHp) +
                        " revenge " + std::to_string(c.revenge) + " points " +
                        std::to_string(c.skillPoints) + " hits";
        for (int h : c.hits) s += " " + std::to_string(h);
        s += " up";
        for (int u : c.up) s += " " + std::to_string(u);
        s += " down";
        for (int d : c.down) s += " " + std::to_string(d);
        return s;
    }

    // Every member an event of the trace acted on (hit, healed, raised, lowered, given a hit
    // entry), and every member a random bolt was sent at.
    std::vector<int> MembersActedOn() const
    {
        std::vector<int> out;
        for (const ScriptEvent& ev : trace) {
            switch (ev.op) {
            case ScriptOp::HIT_MEMBER: out.push_back(ev.c); break;
            case ScriptOp::HEAL_MEMBER:
            case ScriptOp::STAT_UP:
            case ScriptOp::STAT_DOWN:
            case ScriptOp::SET_HIT: out.push_back(ev.a); break;
            case ScriptOp::SPAWN:
                if (ev.a == EffectKind::EFFECT_RANDOM_BOLT) out.push_back(ev.c);
                break;
            default: break;
            }
        }
        return out;
    }

    // An enemy of the type in place 0 plays its special to the end.
    static void EnemySpecial(int type)
    {
        Foe(type);
        gEnemyActionRunning = 1;
        Give(EnemyAction::SPECIAL);
        Run(W + 300);   // the action and what it sent out
    }

    // A battle item's script over the ages of the item action, used by position 0 on itself,
    // with the effects it spawns running beside it.
    static void UseItem(int item)
    {
        gBattleItem = item;
        gTargetCombatant = 0;
        for (int t = -1; t <= 260; ++t) {
            RunItemEffect(t);
            Run(1);
        }
    }
};

}  // namespace

TEST_F(Damage, WorkedExampleAndItsDraws)
{
    // Level 1, power 10 against defence 80: 10.84 before the spread.
    rand.Script({{128, 0}, {99, 0}});
    EXPECT_EQ(ComputeDamage(1, 4, 10, 80, 0, -1), 10);
    rand.Script({{128, 128}, {99, 99}});
    EXPECT_EQ(ComputeDamage(1, 4, 10, 80, 0, -1), 9);
    // A member defender rolls each guard charm it wears between the spread and the hit roll:
    // 27 halves, 28 quarters, each on its own roll (1434.8 before them).
    WearAccessories(1, {27, 5, 28});
    rand.Script({{128, 0}, {99, 14}, {99, 14}, {99, 0}});
    EXPECT_EQ(ComputeDamage(1, 1, 1000, 0, 4, -1), 179);
    rand.Script({{128, 0}, {99, 15}, {99, 40}, {99, 0}});
    EXPECT_EQ(ComputeDamage(1, 1, 1000, 0, 4, -1), 1434);
    EXPECT_EQ(rand.Pending(), 0u);
    WearAccessories(1, {});
    // A miss gives 0; a defence above 255 a value below 0, which the hits take as a miss.
    rand.Script({{128, 0}, {99, 90}, {128, 0}, {99, 0}});
    EXPECT_EQ(ComputeDamage(30, 1, 100, 0, 4, -1), 0);
    EXPECT_LT(ComputeDamage(1, 4, 10, 300, 0, -1), 0);
}

TEST_F(Damage, FactorsApplyOneAfterAnother)
{
    struct Case {
        const char* what;
        void (*setUp)();
        int attacker, defender;
        int damage;
    };
    // Power 100 at level 4 against defence 0: (100 + 9600 x 3 / 256) x 255 / 256 + 1 = 212.67.
    const Case cases[] = {
        {"plain", [] {}, 0, 4, 212},
        {"carry switch 23", [] { CurrentSaveSlot().carrySwitches[23] = 1; }, 0, 4, 425},
        {"enemy on difficulty 1", [] { CurrentSaveSlot().options[GameOption::DIFFICULTY] = 1; }, 4, 0, 148},
        {"enemy on difficulty 3", [] { CurrentSaveSlot().options[GameOption::DIFFICULTY] = 3; }, 4, 0, 425},
        {"attack up", [] { gCombatants[0].up[StatUp::UP_ATTACK] = 1; }, 0, 4, 319},
        {"attack down", [] { gCombatants[0].down[StatDown::DOWN_ATTACK] = 1; }, 0, 4, 141},
        {"defence up, guard", [] {
             gCombatants[4].up[StatUp::UP_DEFENCE] = 1;
             gCombatants[4].up[StatUp::UP_GUARD] = 1;
         }, 0, 4, 70},
        {"defence down", [] { gCombatants[4].down[StatDown::DOWN_DEFENCE] = 1; }, 0, 4, 319},
        {"accessories 13 and 14", [] { WearAccessories(0, {14, 13}); }, 0, 4, 398},
        {"accessory 13 on an enemy's attack", [] { WearAccessories(0, {13}); }, 4, 1, 212},
        {"debug D", [] {
             gDebugMode = 1;
             gButtonHold[Button::D] = 3;
         }, 0, 4, 999999},
    };
    for (const Case& c : cases) {
        StartQuietBattle();
        c.setUp();
        rand.Script({{128, 0}, {99, 0}});
        EXPECT_EQ(ComputeDamage(4, c.defender, 100, 0, c.attacker, -1), c.damage)
            << c.what;
        gDebugMode = 0;
        gButtonHold[Button::D] = 0;
        CurrentSaveSlot().carrySwitches[23] = 0;
        CurrentSaveSlot().options[GameOption::DIFFICULTY] = 2;
        WearAccessories(0, {});
    }
}

// Step 1 is formed in double (only 1.5 x P x (L + 4)^2 rounded to float on the way) and rounded to
// float once; the later steps store d back as a float after each. Worked by hand, member attacking
// at level 10 (reach 14):
//   P 1222, D 62, spread 14: 4096.34814 x 986 x 0.001f = 4038.99951, so 4038; a float-only step 1
//   gives 4096.34863, then exactly 4039.
//   P 1303, D 74, spread 55: 4096.29639 x 945 x 0.001f = 3871.00024, so 3871; float-only gives
//   4096.29590, then 3870.99976, so 3870.
TEST_F(Damage, StepOneIsFormedInDoubleAndRoundedOnce)
{
    struct Case {
        int power, defence, spread;
        int damage;
    };
    for (const Case& c : {Case{1222, 62, 14, 4038}, Case{1303, 74, 55, 3871}}) {
        rand.Script({{128, c.spread}, {99, 0}});
        EXPECT_EQ(ComputeDamage(10, 4, c.power, c.defence, 0, -1), c.damage) << c.power;
    }
}

TEST_F(Damage, HitChances)
{
    struct Case {
        const char* what;
        int attacker, accuracy;
        bool sureHit, darkness;
        int chance;
    };
    const Case cases[] = {
        {"member", 0, -1, false, false, 100},      {"enemy", 4, -1, false, false, 90},
        {"member, accuracy 30", 0, 30, false, false, 70},
        {"enemy, accuracy 0", 4, 0, false, false, 100},
        {"sure hit", 4, 50, true, false, 999},      {"member in darkness", 0, -1, false, true, 75},
        {"enemy in darkness", 4, -1, false, true, 33},
        {"darkness wins over sure hit", 4, -1, true, true, 33},
    };
    for (const Case& c : cases) {
        gCombatants[c.attacker].up[StatUp::UP_SURE_HIT] = c.sureHit;
        gCombatants[c.attacker].down[StatDown::DOWN_DARKNESS] = c.darkness;
        const int defender = c.attacker == 0 ? 4 : 0;
        const int last = c.chance > 99 ? 99 : c.chance - 1;   // the highest roll that hits
        rand.Script({{128, 0}, {99, last}});
        EXPECT_GT(ComputeDamage(10, defender, 50, 0, c.attacker, c.accuracy), 0) << c.what;
        if (c.chance <= 99) {
            rand.Script({{128, 0}, {99, c.chance}});
            EXPECT_EQ(ComputeDamage(10, defender, 50, 0, c.attacker, c.accuracy), 0) << c.what;
        }
        gCombatants[c.attacker].up[StatUp::UP_SURE_HIT] = 0;
        gCombatants[c.attacker].down[StatDown::DOWN_DARKNESS] = 0;
    }
}

TEST_F(Damage, HitMemberLandsAndFillsTheRevengeGauge)
{
    gTargetCombatant = 1;
    Combatant& m = gCombatants[1];
    m.hits[2] = 25;
    m.hits[3] = 7;
    m.pendingHp = 5;
    m.revenge = 40;
    m.down[StatDown::DOWN_SLEEP] = 80;
    StartSounds();
    HitMember(2, 17);
    HitMember(3, -1);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{17, 4}));
    EXPECT_EQ(m.pendingHp, 37);
    EXPECT_EQ(m.revenge, 80);
    EXPECT_EQ(m.down[StatDown::DOWN_SLEEP], 0);
    EXPECT_EQ(gActors[1].action, PartyAction::HIT);
    EXPECT_EQ(gActors[1].actionTime, -1);
    auto ready = Effects(EffectKind::EFFECT_REVENGE_READY);
    ASSERT_EQ(ready.size(), 1u) << "once, when the gauge passes 50";
    EXPECT_EQ(ready[0]->centerX, 100);
    EXPECT_EQ(ready[0]->centerY, 120);
    auto numbers = Effects(EffectKind::EFFECT_DAMAGE_NUMBER);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->param, 25);

    // Carry switch 13 doubles the gain; the gauge stops at 100.
    CurrentSaveSlot().carrySwitches[13] = 1;
    HitMember(3, -1);
    EXPECT_EQ(m.revenge, 100);
}

TEST_F(Damage, HitMemberMissesBarriersAndTheFallen)
{
    gTargetCombatant = 2;
    Combatant& m = gCombatants[2];
    m.hits[0] = -1;
    m.hits[1] = 0;
    m.hits[2] = 30;
    m.hits[3] = -12;   // a defence above 255
    m.up[StatUp::UP_BARRIER] = 1300;
    StartSounds();
    HitMember(0, -1);
    HitMember(1, -1);
    HitMember(3, -1);
    HitMember(2, -1);   // the barrier takes it whole and is used up
    HitMember(32, -1);  // no such entry: a miss
    EXPECT_EQ(TakeSounds(), (std::vector<int>{5, 5, 5, 21, 5}));
    EXPECT_EQ(m.pendingHp, 0);
    EXPECT_EQ(m.revenge, 0);
    EXPECT_EQ(m.up[StatUp::UP_BARRIER], 0);
    EXPECT_EQ(Effects(EffectKind::EFFECT_MISS).size(), 5u);

    // A fallen member is left alone.
    CurrentSaveSlot().hp[2] = 0;
    StartSounds();
    HitMember(2, -1);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(m.pendingHp, 0);
}

TEST_F(Damage, BlockingCharms)
{
    struct Case {
        std::vector<int> worn;
        std::vector<RandDraw> rolls;
        int pending;
        bool blocked;
    };
    const Case cases[] = {
        {{29}, {{9, 8}}, 0, true},           // blocked to 0: the number shows 0
        {{28}, {{9, 9}}, 10, true},          // 41 x 0.25
        {{27}, {{9, 8}}, 20, true},          // 41 x 0.5
        {{27}, {{9, 7}}, 41, false},
        {{27, 28, 29}, {{9, 7}}, 41, false},   // only 29, the first worn in its order, is tried
        {{}, {}, 41, false},
    };
    for (const Case& c : cases) {
        ClearAllActors();
        std::vector<int> worn = c.worn;
        CurrentSaveSlot().accessorySlots[0] = worn.size() > 0 ? worn[0] : -1;
        CurrentSaveSlot().accessorySlots[1] = worn.size() > 1 ? worn[1] : -1;
        CurrentSaveSlot().accessorySlots[2] = worn.size() > 2 ? worn[2] : -1;
        gTargetCombatant = 0;
        gCombatants[0].pendingHp = 0;
        gCombatants[0].hits[0] = 41;
        for (const RandDraw& d : c.rolls) rand.Script({d});
        StartSounds();
        HitMember(0, -1);
        const std::vector<int> sounds = TakeSounds();
        EXPECT_EQ(rand.Pending(), 0u);
        EXPECT_EQ(gCombatants[0].pendingHp, c.pending);
        EXPECT_EQ(Effects(EffectKind::EFFECT_BLOCK_MARK).size(), c.blocked ? 1u : 0u);
        EXPECT_EQ(sounds, c.blocked ? (std::vector<int>{4, 21}) : std::vector<int>{4});
        EXPECT_EQ(Effects(EffectKind::EFFECT_DAMAGE_NUMBER).at(0)->param, c.pending);
    }
}

TEST_F(Damage, HitAllMembersHitsTheLiving)
{
    CurrentSaveSlot().hp[1] = 0;
    gCombatants[0].hits[0] = 9;
    gCombatants[1].hits[0] = 9;
    gCombatants[2].hits[0] = 0;   // a miss: no spark
    HitAllMembers();
    EXPECT_EQ(gCombatants[0].pendingHp, 9);
    EXPECT_EQ(gCombatants[1].pendingHp, 0);
    EXPECT_EQ(gTargetCombatant, 2);
    auto sparks = Effects(EffectKind::EFFECT_HIT_SPARK);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->centerX, 120);
}

TEST_F(Damage, HitEnemyHurtsAndFells)
{
    Combatant& e = gCombatants[4];
    e.hits[0] = 10;
    e.hits[1] = 30;
    e.down[StatDown::DOWN_SLEEP] = 50;
    gEnemyActionRunning = 1;
    StartSounds();
    HitEnemy(4, 0, 0);
    EXPECT_EQ(e.hp, 17);
    EXPECT_EQ(e.revenge, 20);
    EXPECT_EQ(e.down[StatDown::DOWN_SLEEP], 50) << "no wake";
    EXPECT_EQ(gActors[4].action, EnemyAction::HIT);
    EXPECT_EQ(gVictoryState, 0);

    e.up[StatUp::UP_SPEED] = 9;
    rand.Policy([](int) { return 0; });   // the victory's drop rolls
    HitEnemy(4, 1, 1);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{10, 18}));
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.up[StatUp::UP_SPEED], 0);
    EXPECT_EQ(e.down[StatDown::DOWN_SLEEP], 0);
    EXPECT_EQ(gTurnTimers[4], -1);
    EXPECT_EQ(gActors[4].alpha, 0);
    EXPECT_EQ(gActors[4].action, EnemyAction::IDLE);
    EXPECT_EQ(gActors[4].actionTime, -1);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(gLastFallenEnemy, 4);
    EXPECT_EQ(Effects(EffectKind::EFFECT_BURST).size(), 1u);
    EXPECT_EQ(Effects(EffectKind::EFFECT_DEBRIS).size(), 6u);
    auto numbers = Effects(EffectKind::EFFECT_DAMAGE_NUMBER);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1]->param, 30);
    EXPECT_EQ(gVictoryState, 1) << "the last enemy fell";

    // The fallen are left alone.
    StartSounds();
    HitEnemy(4, 1, 1);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Damage, HitEnemyBarrierAndMiss)
{
    Combatant& e = gCombatants[4];
    gTurnTimers[4] = -1;   // were the defeat check reached, this battle would be won
    e.up[StatUp::UP_BARRIER] = 5;
    e.hits[0] = 500;
    e.hits[1] = 0;
    StartSounds();
    HitEnemy(4, 0, 1);
    HitEnemy(4, 1, 1);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{21, 5}));
    EXPECT_EQ(e.hp, 27);
    EXPECT_EQ(e.up[StatUp::UP_BARRIER], 0);
    EXPECT_EQ(Effects(EffectKind::EFFECT_PARTICLE, 5).size(), 6u);
    EXPECT_EQ(Effects(EffectKind::EFFECT_MISS).size(), 1u);
    EXPECT_EQ(gVictoryState, 0);
}

TEST_F(Damage, BigHitAwardNeedsAClearedGame)
{
    gCombatants[4].hp = 500000;
    gCombatants[4].hits[0] = 100000;
    HitEnemy(4, 0, 0);
    EXPECT_EQ(gPlayingLevel[Award::BIG_HIT], 0);
    gPlayingLevel[Award::CLEAR] = 1;
    gCombatants[4].hits[0] = 99999;
    HitEnemy(4, 0, 0);
    EXPECT_EQ(gPlayingLevel[Award::BIG_HIT], 0);
    gCombatants[4].hits[0] = 100000;
    HitEnemy(4, 0, 0);
    EXPECT_EQ(gPlayingLevel[Award::BIG_HIT], 1);
    EXPECT_EQ(gAwardNew[Award::BIG_HIT], 1);
}

TEST_F(Damage, HealEnemy)
{
    struct Case {
        int difficulty, combatant, hp, amount, revive;
        int hpAfter, timerAfter, shown;
    };
    const Case cases[] = {
        {2, 4, 10, 5, 0, 15, 90, 5},
        {2, 0, 10, 50, 0, 27, 90, 50},    // place 0; capped at the type's HP
        {1, 4, 10, 10, 0, 16, 90, 6},     // 10 x 0.7f is 6.99...
        {3, 4, 70, 50, 0, 81, 90, 150},   // cap 27 x 3
        {2, 4, 0, 5, 0, 0, -1, -1},       // a fallen enemy needs a revival
        {2, 4, 0, 5, 1, 5, 140, 5},       // revived: a new first turn 130..190
    };
    for (const Case& c : cases) {
        ClearAllActors();
        gActors[4].active = 1;
        gActors[4].alpha = 0;
        CurrentSaveSlot().options[GameOption::DIFFICULTY] = c.difficulty;
        gCombatants[4].hp = c.hp;
        gTurnTimers[4] = c.hp > 0 ? 90 : -1;
        if (c.revive != 0 && c.hp <= 0) rand.Script({{60, 10}});
        HealEnemy(c.combatant, c.amount, c.revive);
        EXPECT_EQ(gCombatants[4].hp, c.hpAfter);
        EXPECT_EQ(gTurnTimers[4], c.timerAfter);
        auto shown = Effects(EffectKind::EFFECT_HEAL_NUMBER);
        if (c.shown < 0) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(gActors[4].alpha, 0);
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->param, c.shown);
            EXPECT_EQ(gActors[4].alpha, 255);
        }
    }
    // HealEnemy(1, ...) is place 1: combatant 5.
    gBattleEnemyTypes[1] = 1;
    gCombatants[5].hp = 3;
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = 2;
    HealEnemy(1, 4, 0);
    EXPECT_EQ(gCombatants[5].hp, 7);
}

TEST_F(Damage, HealEnemyOnDifficulty1TruncatesTheDoubleProducts)
{
    // Type 1 has 40 HP. The amount 20 x 0.7f = 13.9999998 gives 13 and the cap 40 x 0.7f =
    // 27.9999995 gives 27; float products would give 14 and 28.
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = 1;
    gBattleEnemyTypes[0] = 1;
    for (const auto& [hp, after] : {std::pair{10, 23}, std::pair{14, 27}, std::pair{20, 27}}) {
        ClearAllActors();
        gActors[4].active = 1;
        gCombatants[4].hp = hp;
        gTurnTimers[4] = 90;
        HealEnemy(4, 20, 0);
        EXPECT_EQ(gCombatants[4].hp, after) << "from " << hp;
        const auto shown = Effects(EffectKind::EFFECT_HEAL_NUMBER);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->param, 13);
    }
}

TEST_F(Damage, HealMember)
{
    const int max = GetMaxHp(1);
    gTargetCombatant = 1;
    Combatant& m = gCombatants[1];
    m.pendingHp = 40;   // damage still rolling in
    m.hits[0] = 25;
    HealMember(0);
    EXPECT_EQ(m.pendingHp, -25) << "replaces what was rolling";
    EXPECT_EQ(Effects(EffectKind::EFFECT_HEAL_NUMBER).size(), 1u);

    // A fallen member rises only with revive 1.
    CurrentSaveSlot().hp[1] = 0;
    gTurnTimers[1] = -1;
    m.pendingHp = 0;
    HealMember(0);
    HealMember(2);
    EXPECT_EQ(CurrentSaveSlot().hp[1], 0);
    EXPECT_EQ(Effects(EffectKind::EFFECT_HEAL_NUMBER).size(), 1u);
    WearAccessories(1, {30});
    m.hits[0] = max + 100;
    rand.Script({{60, 3}});
    HealMember(1);
    EXPECT_EQ(CurrentSaveSlot().hp[1], max);
    EXPECT_EQ(gTurnTimers[1], 53);
    EXPECT_EQ(gActors[1].action, PartyAction::IDLE);
    EXPECT_EQ(gActors[1].actionTime, -1);
    EXPECT_EQ(m.pendingHp, 0);
}

TEST_F(Damage, SparksNeedALivingTargetThatWasHit)
{
    gTargetCombatant = 0;
    gCombatants[0].hits[0] = 0;
    SparkOnMember(5);
    gCombatants[0].hits[0] = 3;
    SparkOnMember(5);
    gTargetCombatant = 4;
    gCombatants[4].hits[0] = 3;
    SparkOnEnemy(6);
    gCombatants[4].hp = 0;
    SparkOnEnemy(6);
    gTargetCombatant = -1;   // a pick that found nobody
    SparkOnEnemy(6);
    SparkOnMember(5);
    EXPECT_EQ(Effects(5).size(), 1u);
    EXPECT_EQ(Effects(6).size(), 1u);
}

TEST_F(Damage, StunAndAilmentRolls)
{
    rand.Script({{255, 127}, {255, 128}});
    RollStun(4);
    EXPECT_EQ(gCombatants[4].down[StatDown::DOWN_SLEEP], 100);
    EXPECT_EQ(gActors[4].action, EnemyAction::IDLE);
    RollStun(4);
    EXPECT_EQ(gCombatants[4].down[StatDown::DOWN_SLEEP], 100);
    EXPECT_EQ(Effects(EffectKind::EFFECT_MISS).size(), 1u);

    // An enemy of type 0 (ailment power 3) on member 1 of magic 10: 3 + 33 - 10 / 2 = 31.
    gCharacters[1].base[StatKind::MAGIC] = 10;
    rand.Script({{99, 30}, {99, 31}, {99, 0}, {99, 30}, {99, 30}});
    EXPECT_EQ(RollAilment(-1, 1, 1, 4, 3), 1);
    EXPECT_EQ(RollAilment(-1, 1, 1, 4, 3), 0);
    WearAccessories(1, {2});   // wards off poison, not darkness
    EXPECT_EQ(RollAilment(-1, 1, 1, 4, 3), 0);
    EXPECT_EQ(RollAilment(-1, 1, 1, 4, 5), 1);
    EXPECT_EQ(RollAilment(-34, 1, 1, 4, 5), 1) << "a base below 0 counts as 33";

    // Member 1 on the enemy: 10 + 100 + 20 x switch 22 - trunc(120 x 0.4) = 82; a base of 20
    // leaves 10 + 20 - 48, which never hits.
    CurrentSaveSlot().carrySwitches[22] = 1;
    rand.Script({{99, 81}, {99, 82}, {99, 0}});
    EXPECT_EQ(RollAilment(-1, 4, 0, 1, 4), 1);
    EXPECT_EQ(RollAilment(-1, 4, 0, 1, 4), 0);
    EXPECT_EQ(RollAilment(20, 4, 0, 1, 4), 0);
    EXPECT_EQ(rand.Pending(), 0u);
}

TEST_F(Damage, PickRandomEnemyWrapsAround)
{
    gEnemyCount = 3;
    gCombatants[4].hp = 5;
    gCombatants[5].hp = 0;
    gCombatants[6].hp = 0;
    rand.Script({{2, 1}, {2, 0}});
    EXPECT_EQ(PickRandomEnemy(), 4) << "from place 1: 1, 2, then around to 0";
    EXPECT_EQ(PickRandomEnemy(), 4);
    gCombatants[4].hp = 0;
    rand.Script({{2, 2}});
    EXPECT_EQ(PickRandomEnemy(), -1);
    gEnemyCount = 0;
    EXPECT_EQ(PickRandomEnemy(), -1) << "no draw without enemies";
    EXPECT_EQ(rand.Pending(), 0u);
}

TEST_F(FourthPosition, PartyWideActionsLeaveIt)
{
    struct Case {
        const char* what;
        bool fallen;   // positions 1 and 3 are down (otherwise position 3 is at half its HP)
        std::function<void()> act;
        std::function<void()> before = [] {};   // what leads up to the action
    };
    const auto randomItem = [this](int outcome) {
        rand.Policy([outcome](int) { return outcome; });
        UseItem(20);
    };
    const auto pillars = [] {
        // Character 3's special, by position 0 at a full gauge.
        gCombatants[0].revenge = 100;
        gEffectRunning = 1;
        const int kind = EffectKind::EFFECT_SPECIAL_PILLARS;
        const int s = SpawnEffectActor(gActors[0].centerX, gActors[0].centerY, kind, 0, 0, 0);
        for (int f = 0; f < 400 && gActors[s].active && gActors[s].kind == kind; ++f) Run(1);
    };
    const Case cases[] = {
        {"type 40 hits every member", false, [] { EnemySpecial(40); }},
        {"type 25 hits every living member", false, [] { EnemySpecial(25); }},
        {"type 9 lowers every member's defence", false, [] { EnemySpecial(9); }},
        {"type 21 sends bolts at random members", false, [] { EnemySpecial(21); }},
        {"type 43 sends bolts at random members", false, [] { EnemySpecial(43); }},
        {"a hit on all members", false, [] { HitAllMembers(); }},
        {"character 3's special heals", false, pillars},
        {"character 3's special revives", true, pillars},
        {"item 7 heals everybody", false, [] { UseItem(7); }},
        {"item 9 heals everybody", false, [] { UseItem(9); }},
        {"item 11 cleanses everybody", false, [] { UseItem(11); }},
        {"item 14 revives everybody", true, [] { UseItem(14); }},
        {"item 15 revives everybody", true, [] { UseItem(15); }},
        {"item 17 recovers everybody", true, [] { UseItem(17); }},
        {"item 17 recovers everybody standing", false, [] { UseItem(17); }},
        {"item 19 fills every gauge", false, [] { UseItem(19); }},
        {"the random item's regeneration", false, [&] { randomItem(0); }},
        {"the random item's skill points", false, [&] { randomItem(2); }},
        {"the random item's barriers", false, [&] { randomItem(5); }},
        // The turn's start clears every record's hits and ages every counter; the draw of the
        // target and the hits of those who fight follow 30 frames later.
        {"an enemy's turn draws its target", false,
         [this] {
             ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::ENEMY_ACTION; }, 60), 0);
             EXPECT_NE(gTargetCombatant, 3);
         },
         [] {
             for (int p = 0; p < 3; ++p) gTurnTimers[p] = 500;
             gTurnTimers[kSlot] = 10;
             StartNextTurn();
         }},
        {"a won battle's shares", false,
         [] {
             gCombatants[kSlot].hp = 0;
             gTurnTimers[kSlot] = -1;
             ComputeRewards();
             while (gExpPool > 0) DistributeExp();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.fallen);
        c.before();
        GiveEveryPositionSomething();
        std::string before[4];
        for (int p = 0; p < 4; ++p) before[p] = Position(p);
        trace.clear();
        c.act();
        EXPECT_EQ(Position(3), before[3]);
        int reached = 0;
        for (int p = 0; p < 3; ++p) reached += Position(p) != before[p];
        EXPECT_GT(reached, 0) << "the action did something to the positions that fight";
        for (int p : MembersActedOn()) EXPECT_NE(p, 3);
        EXPECT_EQ(CurrentSaveSlot().party[3], 2) << "the fourth position stays in the record";
    }
}
