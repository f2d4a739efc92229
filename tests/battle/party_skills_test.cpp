// The members' skills played through the real actor update with their
// effects: each skill's timeline (its effect spawns, the hits and its end) as a trace, and the
// rules the skills and their effects share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "enemies/script.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

// What one skill did, by the member's age (the frames since the action began, less one).
struct SkillTrace {
    std::vector<std::pair<int, int>> spawns;   // (age, kind) of the member's skill effects
    std::vector<int> hits;                     // ages of every HitEnemy, whoever made it
    std::vector<std::pair<int, int>> heals;    // (age, member) of every HealMember
    int end = -1;                              // age the member's action ended
    int effectEnd = -1;                        // age gEffectRunning became 0
};

class PartySkills : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        LoadCommonImages();   // the effect sheet, whose frame chains end some effects
        LoadPartyImages();    // the members' sheets, whose frame chains end some skills
        StartWith({0, 1, 2});
    }
    // A quiet battle of these characters (positions 0, 1, ...) against one enemy that survives.
    void StartWith(std::initializer_list<int> party)
    {
        MakeBattleSlot(party);
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        gScriptTrace = &trace;
        gCombatants[kFirstEnemy].hp = 1000000;
        gActionsPerTurn = 1;
    }
    void TearDown() override
    {
        gScriptTrace = nullptr;
        BattleFixture::TearDown();
    }

    // Hands the member of position `ch` the action, as the phase machine does.
    void Begin(int ch, int action, int target)
    {
        ++gActionSerial;
        gActingCombatant = ch;
        gTargetCombatant = target;
        gEffectRunning = 1;
        gActionEffectSerial = 0;
        for (int slot = 10; slot < kActorSlots; ++slot) ClearActor(slot);   // the last skill's
        RestartAction(ch, action);
        trace.clear();
    }
    // One frame of the actors: the update, then the drawing (the pictures advance as drawn).
    static void Frame()
    {
        UpdateActors();
        DrawActors(0);
    }

    // Begin, then the actor update until both the action and gEffectRunning are over.
    SkillTrace Play(int ch, int action, int target = kFirstEnemy, int maxFrames = 700)
    {
        SkillTrace t;
        Begin(ch, action, target);
        for (int f = 0; f < maxFrames && (t.end < 0 || t.effectEnd < 0); ++f) {
            const size_t seen = trace.size();
            Frame();
            const int age = f - 1;
            for (size_t i = seen; i < trace.size(); ++i) {
                const ScriptEvent& ev = trace[i];
                const bool sameAsLast = !t.spawns.empty() && t.spawns.back() == std::pair{age, ev.a};
                if (ev.slot == ch && ev.op == ScriptOp::SPAWN && ev.a >= 137 && ev.b == 0 && !sameAsLast)
                    t.spawns.push_back({age, ev.a});
                if (ev.op == ScriptOp::HIT_ENEMY) t.hits.push_back(age);
                if (ev.op == ScriptOp::HEAL_MEMBER) t.heals.push_back({age, ev.a});
            }
            if (t.end < 0 && gActors[ch].action != action) t.end = age;
            if (t.effectEnd < 0 && gEffectRunning == 0) t.effectEnd = age;
        }
        return t;
    }

    std::vector<ScriptEvent> trace;
};

std::string Show(const SkillTrace& t)
{
    std::string s = "spawns";
    for (auto [age, kind] : t.spawns) s += " " + std::to_string(age) + ":" + std::to_string(kind);
    s += " hits";
    for (int age : t.hits) s += " " + std::to_string(age);
    if (!t.heals.empty()) s += " heals";
    for (auto [age, member] : t.heals) s += " " + std::to_string(age) + ":" + std::to_string(member);
    s += " end " + std::to_string(t.end) + " effectEnd " + std::to_string(t.effectEnd);
    return s;
}

}  // namespace

// Every skill and special of characters 0, 1 and 2 against one enemy that survives, every random
// draw 0 (hits land, the random strikes all fall on place 0, the gamble keeps its hit): the
// member's skill effects by age, the ages of the hits, the age the action ended and the age
// gEffectRunning became 0. Ages of effect hits depend on where the effect's record falls in
// the update order (a child above the actor count runs from the next frame).
TEST_F(PartySkills, EachSkillPlaysItsTimeline)
{
    struct Case {
        int ch, skill;   // skill 8: the special
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "spawns 8:137 hits 26 end 40 effectEnd 67"},   // ends at frame 23; the shot ends it
        {0, 1, "spawns 36:138 hits 137 end 78 effectEnd 177"},
        {0, 2, "spawns 36:139 66:139 96:139 126:139 hits 48 77 107 137 end 188 effectEnd 188"},
        {0, 3, "spawns 36:140 hits end 78 effectEnd 78"},
        {0, 4, "spawns 36:141 hits 97 end 98 effectEnd 157"},
        {0, 5, "spawns 45:142 55:142 65:142 hits end 170 effectEnd 170"},
        {0, 6, "spawns 28:143 hits 46 end 61 effectEnd 87"},
        {0, 7, "spawns 45:144 55:144 65:144 hits end 240 effectEnd 240"},
        {0, 8, "spawns 1:145 hits 160 end 200 effectEnd 200"},
        {1, 0, "spawns 5:146 hits 8 end 32 effectEnd 54"},
        {1, 1, "spawns 40:147 hits end 100 effectEnd 100"},
        {1, 2, "spawns 85:148 hits 87 end 111 effectEnd 133"},
        {1, 3, "spawns hits heals 70:4 end 90 effectEnd 131"},   // the heal sparkle ends it
        {1, 4, "spawns 40:150 hits 70 end 79 effectEnd 109"},
        {1, 5, "spawns hits 55 end 173 effectEnd 173"},   // W frames after the landing
        {1, 6, "spawns 68:152 hits 205 end 160 effectEnd 243"},
        {1, 7,
         "spawns 0:153 6:153 12:153 18:153 24:153 30:153 36:153 42:153 48:153 54:153 60:153 66:153 "
         "72:153 78:153 84:153 90:153 96:153 102:153 108:153 114:153 hits 250 end 290 effectEnd 290"},
        {1, 8, "spawns 58:155 hits 98 end 158 effectEnd 158"},
        {2, 0, "spawns 16:156 hits 17 end 40 effectEnd 64"},
        {2, 1, "spawns 1:157 hits heals 42:2 end 70 effectEnd 102"},
        {2, 2, "spawns 60:158 hits 60 end 100 effectEnd 100"},
        {2, 3, "spawns 53:159 hits 53 heals 90:2 end 140 effectEnd 140"},
        {2, 4, "spawns 33:164 65:164 97:164 129:164 161:164 193:164 hits 34 66 97 130 161 194 end 275 effectEnd 275"},
        {2, 5, "spawns hits end 160 effectEnd 160"},
        {2, 6,
         "spawns 42:162 45:162 48:162 51:162 54:162 57:162 60:162 63:162 66:162 69:162 72:162 75:162 "
         "78:162 hits 170 end 240 effectEnd 240"},
        {2, 7, "spawns 40:163 hits end 190 effectEnd 190"},
        {2, 8, "spawns 1:164 33:164 65:164 97:164 129:164 161:164 hits 2 34 65 98 129 162 end 240 effectEnd 240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ch) + " " + std::to_string(c.skill));
        gCombatants[c.ch].revenge = 100;
        EXPECT_EQ(Show(Play(c.ch, PartyAction::SKILL_0 + c.skill)), c.expected);
        EXPECT_EQ(gActors[c.ch].action, PartyAction::IDLE);
        if (c.skill == 8) {
            EXPECT_EQ(gCombatants[c.ch].revenge, 0) << "a special empties the gauge";
        }
    }
}

// The same for characters 3 (position 0) and 4 (position 1), with character 0 at position 2 as the
// member the heals and boosts aim at (fallen for the rescue). The heals show by age and member.
// W is 40 here. The party heals' action ends with the heal sparkles (kind 27) they put on the
// members, before their own controller's end; the attack-down's mark ends it after the member.
TEST_F(PartySkills, SkillsOfCharacters3And4PlayTheirTimelines)
{
    StartWith({3, 4, 0});
    struct Case {
        int position, skill, target;   // skill 8: the special
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, kFirstEnemy, "spawns 24:165 hits 41 end 50 effectEnd 82"},
        {0, 1, 2, "spawns 6:166 hits heals 57:2 end 50 effectEnd 127"},
        {0, 2, kFirstEnemy, "spawns 16:167 hits end 180 effectEnd 180"},
        {0, 3, 0, "spawns 6:168 hits end 120 effectEnd 120"},
        {0, 4, 2, "spawns 6:169 hits heals 8:2 end 140 effectEnd 140"},
        {0, 5, 2, "spawns 6:170 hits heals 57:0 57:1 57:2 end 50 effectEnd 118"},
        {0, 6, 2, "spawns 6:171 hits heals 162:2 end 100 effectEnd 208"},   // character 0 fallen
        {0, 7, 2, "spawns 6:172 hits heals 57:0 57:1 57:2 end 50 effectEnd 118"},
        {0, 8, kFirstEnemy, "spawns 90:173 hits heals 271:0 271:1 271:2 end 370 effectEnd 370"},
        {1, 0, kFirstEnemy, "spawns 50:174 hits 72 end 120 effectEnd 111"},
        {1, 1, kFirstEnemy, "spawns 80:175 hits end 200 effectEnd 202"},
        {1, 2, kFirstEnemy, "spawns 70:176 hits end 170 effectEnd 170"},
        {1, 3, 2, "spawns 70:177 hits heals 111:2 end 170 effectEnd 170"},
        {1, 4, kFirstEnemy, "spawns 70:178 hits end 170 effectEnd 170"},
        {1, 5, kFirstEnemy, "spawns 70:179 hits end 180 effectEnd 180"},
        {1, 6, kFirstEnemy, "spawns 70:180 hits end 260 effectEnd 260"},
        {1, 7, kFirstEnemy, "spawns hits end 260 effectEnd 260"},
        {1, 8, kFirstEnemy, "spawns 60:182 hits 300 end 360 effectEnd 360"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.skill));
        FillHp();
        if (c.position == 0 && c.skill == 6) CurrentSaveSlot().hp[0] = 0;
        gCombatants[c.position].revenge = 100;
        EXPECT_EQ(Show(Play(c.position, PartyAction::SKILL_0 + c.skill, c.target)), c.expected);
        EXPECT_EQ(gActors[c.position].action, PartyAction::IDLE);
        if (c.skill == 8) {
            EXPECT_EQ(gCombatants[c.position].revenge, 0) << "a special empties the gauge";
        }
    }
}

// Character 3's stun: at age 140 every orb still there rolls the stun (one in two by rand(0..255)
// below 128) on the enemy it carries, bursts into eight rays and goes; an orb gone before then
// rolls nothing.
TEST_F(PartySkills, TheStunRollsForEveryOrbStillThere)
{
    StartWith({3, 4, 0});
    AddEnemy(0);
    AddEnemy(0);   // three enemies: combatants 4, 5, 6
    for (int n = kFirstEnemy; n < kFirstEnemy + 3; ++n) gCombatants[n].hp = 1000000;
    struct Case {
        int draw;              // rand(0..255) of every roll
        int removed;           // the enemy whose orb goes at age 100, or -1
        int asleep[3];         // DOWN_SLEEP added to combatants 4, 5, 6
    };
    const Case cases[] = {
        {127, -1, {100, 100, 100}},
        {127, 5, {100, 0, 100}},
        {128, 6, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.draw) + " " + std::to_string(c.removed));
        rand.Policy([&](int max) { return max == 255 ? c.draw : 0; });
        for (int n = kFirstEnemy; n < kFirstEnemy + 3; ++n) gCombatants[n].down[StatDown::DOWN_SLEEP] = 0;
        Begin(0, (PartyAction::SKILL_0 + 2), kFirstEnemy);
        for (int f = 0; f <= 100; ++f) Frame();
        std::vector<int> carried;
        for (const Actor* orb : Effects(EffectKind::EFFECT_STUN_ORB, 0)) carried.push_back(orb->scriptInts[0]);
        std::sort(carried.begin(), carried.end());
        EXPECT_EQ(carried, (std::vector<int>{4, 5, 6})) << "one orb per living enemy";
        for (int slot = 10; slot < kActorSlots; ++slot) {
            const Actor& a = gActors[slot];
            if (a.active > 0 && a.kind == EffectKind::EFFECT_STUN_ORB && a.variant == 0 && a.scriptInts[0] == c.removed)
                ClearActor(slot);
        }
        int rays = 0;
        for (int f = 0; f < 300 && gActors[0].action == (PartyAction::SKILL_0 + 2); ++f) {
            const size_t seen = trace.size();
            Frame();
            for (size_t i = seen; i < trace.size(); ++i) {
                const ScriptEvent& ev = trace[i];
                if (ev.op == ScriptOp::SPAWN && ev.a == EffectKind::EFFECT_STUN_ORB && ev.b == 1) ++rays;
            }
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(gCombatants[kFirstEnemy + k].down[StatDown::DOWN_SLEEP], c.asleep[k]) << "enemy " << k;
        EXPECT_EQ(rays, 8 * (c.removed < 0 ? 3 : 2));
        EXPECT_TRUE(Effects(EffectKind::EFFECT_STUN_ORB, 0).empty());
    }
}

// Character 4's listless potion rolls the speed-down on each enemy against its own type's
// resistance: chance = magic + 80 - int(resist x 0.4), no miss mark.
TEST_F(PartySkills, TheSpeedDownRollsEachEnemyAgainstItsOwnType)
{
    StartWith({3, 4, 0});
    AddEnemy(13);   // resistance 1
    AddEnemy(15);   // resistance 350
    for (int n = kFirstEnemy; n < kFirstEnemy + 3; ++n) gCombatants[n].hp = 1000000;
    const int magic = GetStat(StatKind::MAGIC, 4);
    std::vector<int> chances;
    for (int n = kFirstEnemy; n < kFirstEnemy + 3; ++n)
        chances.push_back(magic + 80 - int(PlaceType(n).ailmentResist * 0.4));
    for (int wanted : {0, chances[0] - 1, chances[0], chances[1] - 1, chances[1], 99}) {
        const int draw = std::clamp(wanted, 0, 99);
        SCOPED_TRACE(draw);
        rand.Policy([draw](int max) { return max == 99 ? draw : 0; });
        Begin(1, (PartyAction::SKILL_0 + 7), kFirstEnemy);
        while (gActors[1].action == (PartyAction::SKILL_0 + 7)) Frame();
        std::vector<int> slowed, expected;
        for (const ScriptEvent& ev : trace)
            if (ev.op == ScriptOp::STAT_DOWN && ev.b == StatDown::DOWN_SPEED && ev.c == 500) slowed.push_back(ev.a);
        for (int k = 0; k < 3; ++k)
            if (draw < chances[k]) expected.push_back(kFirstEnemy + k);
        EXPECT_EQ(slowed, expected);
        for (const ScriptEvent& ev : trace) EXPECT_NE(ev.op == ScriptOp::SPAWN ? ev.a : -1, EffectKind::EFFECT_MISS);
    }
}

// Character 4's defence-down potion: one burst on every living enemy, each rolling on the enemy it
// sits on with its own draw.
TEST_F(PartySkills, TheDefenceDownBurstsRollEachOnItsOwnEnemy)
{
    StartWith({3, 4, 0});
    AddEnemy(0);
    AddEnemy(0);
    for (int n = kFirstEnemy; n < kFirstEnemy + 3; ++n) gCombatants[n].hp = 1000000;
    int rolls = 0;
    rand.Policy([&](int max) { return max != 99 ? 0 : rolls++ == 1 ? 99 : 0; });   // the 2nd misses
    Begin(1, (PartyAction::SKILL_0 + 4), kFirstEnemy);
    while (gActors[1].action == (PartyAction::SKILL_0 + 4)) Frame();
    std::vector<int> lowered, missed;
    for (const ScriptEvent& ev : trace) {
        if (ev.op == ScriptOp::STAT_DOWN && ev.b == StatDown::DOWN_DEFENCE) lowered.push_back(ev.a);
        if (ev.op == ScriptOp::SPAWN && ev.a == EffectKind::EFFECT_MISS) missed.push_back(ev.slot);
    }
    EXPECT_EQ(rolls, 3);
    EXPECT_EQ(lowered, (std::vector<int>{4, 6}));
    EXPECT_EQ(missed.size(), 1u);
}

// Character 4's dark matter at age 300: from the last enemy to the first, hit 0 = int(D x f) with
// f = (gauge x 0.01) x (r x 0.01), r = rand(0..599) when rand(0..1) is 0, else rand(0..199); a hit
// of 0 becomes rand(0..10). The gauge's 0.01 is the single-precision constant and f is kept in
// single precision, so a factor that is 0.6 on paper is 0.59999996 here.
TEST_F(PartySkills, DarkMatterScalesItsRollByTheGaugeAndTheGamble)
{
    StartWith({3, 4, 0});
    AddEnemy(0);   // two enemies of type 0 (defence 80): combatants 4, 5
    for (int n = kFirstEnemy; n < kFirstEnemy + 2; ++n) gCombatants[n].hp = 1000000;
    // Character 4 at level 1 with one point of power training: power 34 + 1. One roll at spread 0:
    // 1.5 x 35 x 25 = 1312.5, x 3 / 256 = 15.38; (35 + 15.38) x 175 / 256 + 1 = 35.44: D = 35.
    CurrentSaveSlot().training[8 * 4 + 0] = 1;
    struct Case {
        int gauge, coin, r, zero;   // the draws of rand(0..1), of the r range, and of rand(0..10)
        int hit;
    };
    const Case cases[] = {
        {100, 0, 599, 7, 209},   // 35 x 5.99 = 209.65
        {100, 1, 199, 7, 69},    // 35 x 1.99 = 69.65
        {50, 0, 300, 7, 52},     // 35 x 1.5 = 52.5
        {37, 0, 411, 7, 53},     // 35 x 1.5207 = 53.22
        {60, 0, 100, 7, 20},     // 35 x 0.59999996 = 20.9999987, not 21
        {1, 1, 2, 9, 9},         // 35 x 0.0002 = 0.007: the hit of 0 becomes rand(0..10)
        {100, 0, 0, 7, 7},
        {0, 1, 199, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gauge) + " " + std::to_string(c.coin) + " " + std::to_string(c.r));
        const auto policy = [c](int max) {
            switch (max) {
            case 1: return c.coin;
            case 599: return c.coin == 0 ? c.r : 0;
            case 199: return c.coin == 1 ? c.r : 0;
            case 10: return c.zero;
            default: return 0;
            }
        };
        rand.Policy(policy);
        gCombatants[1].revenge = c.gauge;
        const SkillTrace t = Play(1, PartyAction::SPECIAL);
        std::vector<std::pair<int, int>> set;
        for (const ScriptEvent& ev : trace)
            if (ev.op == ScriptOp::SET_HIT) set.push_back({ev.a, ev.c});
        EXPECT_EQ(set, (std::vector<std::pair<int, int>>{{5, c.hit}, {4, c.hit}}));
        EXPECT_EQ(t.hits, (std::vector<int>{300, 300}));
        EXPECT_EQ(gCombatants[1].revenge, 0);
    }
}

// A member's first skill strikes again while its strikes this turn are not all made and the
// target lives: with three strikes a turn the shot flies three times (two follow-ups), with one
// it ends at once, and a fallen target gets no follow-up. Characters 0, 1 and 2, then 3 and 4.
TEST_F(PartySkills, TheFirstSkillFollowsUpWhileStrikesAreLeftAndTheTargetLives)
{
    struct Case {
        int actionsPerTurn, enemyHp;
        size_t hits, followUps;
    };
    const Case cases[] = {{1, 1000000, 1, 0}, {2, 1000000, 2, 1}, {3, 1000000, 3, 2}, {3, 0, 1, 0}};
    for (int run = 0; run < 5; ++run) {
        if (run == 3) StartWith({3, 4, 0});
        const int ch = run < 3 ? run : run - 3;   // the position
        for (const Case& c : cases) {
            SCOPED_TRACE("character " + std::to_string(PartyMember(ch)) + ": " +
                         std::to_string(c.actionsPerTurn) + " strikes, HP " + std::to_string(c.enemyHp));
            gActionsPerTurn = c.actionsPerTurn;
            gCombatants[kFirstEnemy].hp = c.enemyHp;
            const SkillTrace t = Play(ch, PartyAction::SKILL_0, kFirstEnemy, 1500);
            EXPECT_EQ(t.hits.size(), c.hits);
            size_t followUps = 0;
            for (const ScriptEvent& ev : trace) followUps += ev.op == ScriptOp::FOLLOW_UP;
            EXPECT_EQ(followUps, c.followUps);
            EXPECT_EQ(gEffectRunning, 0);
            EXPECT_EQ(gActors[ch].action, PartyAction::IDLE);
        }
    }
}

// Character 0's random shots pick a living enemy each time; with none left the skill skips
// straight to its closing part: no strike, no shot, and it ends on its own.
TEST_F(PartySkills, RandomShotsWithNoLivingEnemyStrikeNothingAndEnd)
{
    for (int place = 0; place < kEnemyPlaces; ++place) gCombatants[kFirstEnemy + place].hp = 0;
    const SkillTrace t = Play(0, PartyAction::SKILL_0 + 2);
    EXPECT_TRUE(t.hits.empty()) << Show(t);
    EXPECT_TRUE(t.spawns.empty()) << Show(t);
    EXPECT_GE(t.end, 0) << Show(t);
    EXPECT_LT(t.end, 188) << "sooner than with a living enemy";
    EXPECT_GE(t.effectEnd, 0) << Show(t);
}

// The status roll of a party effect: the acting member's magic + the effect's bonus - the
// truncated 0.4 of the target type's ailment resistance, against rand(0..99). A draw one below
// the chance takes (the status goes on for its ticks), the chance itself misses (a miss mark on
// the target); a chance of 0 or less never takes.
TEST_F(PartySkills, TheStatusRollTakesBelowTheChanceAndMarksAMissOtherwise)
{
    gActingCombatant = 0;
    const int magic = GetStat(StatKind::MAGIC, PartyMember(0));
    EnemyType& type = gEnemyTypes[gBattleEnemyTypes[0]];
    const int resist = type.ailmentResist;
    type.ailmentResist = 99;   // 39.6: 39 off the chance
    struct Case {
        int bonus, draw;
        bool takes;
    };
    const int chance = magic + 50 - 39;
    const Case cases[] = {
        {50, chance - 1, true},
        {50, chance, false},
        {39 - magic, 0, false},   // a chance of 0
        {38 - magic, 0, false},   // below 0
        {40 - magic, 0, true},    // a chance of 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bonus " + std::to_string(c.bonus) + " draw " + std::to_string(c.draw));
        ASSERT_GE(c.draw, 0);
        ASSERT_LE(c.draw, 99);
        gCombatants[kFirstEnemy].down[StatDown::DOWN_POISON] = 0;
        const int slot = SpawnEffectActor(200, 100, EffectKind::EFFECT_POISON_SHOT, 0, 0, 0);
        ASSERT_GE(slot, 0);
        Script e(slot);
        trace.clear();
        rand.Script({{99, c.draw}});
        EXPECT_EQ(StatusRoll(e, kFirstEnemy, c.bonus, StatDown::DOWN_POISON, 3), c.takes);
        EXPECT_EQ(rand.Pending(), 0u);
        EXPECT_EQ(gCombatants[kFirstEnemy].down[StatDown::DOWN_POISON] > 0, c.takes);
        bool missMark = false;
        for (const ScriptEvent& ev : trace) missMark |= ev.op == ScriptOp::SPAWN && ev.a == EffectKind::EFFECT_MISS;
        EXPECT_EQ(missMark, !c.takes);
        ClearActor(slot);
    }
    // No enemy, no roll.
    EXPECT_FALSE(StatusRoll(Script(SpawnEffectActor(200, 100, EffectKind::EFFECT_POISON_SHOT, 0, 0, 0)), 0, 1000,
                            StatDown::DOWN_POISON, 3));
    type.ailmentResist = resist;
}

// The hit values that skills of character 1 and 2 write, read from the trace by the draw that
// decides them (every draw other than rand(0..2) answered 0): the gamble keeps its five-fold
// damage one time in three; the counter at full HP deals only its 1..3; the drain heals the
// member by exactly the damage it deals.
TEST_F(PartySkills, GambleCounterAndDrainWriteTheirHits)
{
    // The values written into entry 0 of combatant `c`, in order.
    const auto written = [&](int c) {
        std::vector<int> v;
        for (const ScriptEvent& ev : trace)
            if (ev.op == ScriptOp::SET_HIT && ev.a == c && ev.b == 0) v.push_back(ev.c);
        return v;
    };
    struct Case {
        int ch, skill, draw;
        bool kept;       // the gamble: the last value is the first (else 0)
        int counter;     // the counter: the value dealt (0: not the counter)
    };
    const Case cases[] = {
        {1, 6, 0, true, 0}, {1, 6, 1, false, 0}, {1, 6, 2, false, 0},
        {1, 7, 0, false, 1}, {1, 7, 2, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " draw " + std::to_string(c.draw));
        FillHp();
        rand.Policy([&](int max) { return max == 2 ? c.draw : 0; });
        Play(c.ch, PartyAction::SKILL_0 + c.skill);
        const std::vector<int> v = written(kFirstEnemy);
        ASSERT_FALSE(v.empty());
        if (c.counter > 0) {
            EXPECT_EQ(v.back(), c.counter) << "at full HP only the 1..3";
        } else {
            ASSERT_EQ(v.size(), c.kept ? 1u : 2u);
            EXPECT_GT(v.front(), 0);
            EXPECT_EQ(v.back(), c.kept ? v.front() : 0);
        }
    }
    rand.Policy([](int) { return 0; });
    Play(2, PartyAction::SKILL_0 + 3);
    const std::vector<int> dealt = written(kFirstEnemy), healed = written(2);
    ASSERT_EQ(dealt.size(), 1u);
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_GT(dealt[0], 0);
    EXPECT_EQ(healed[0], dealt[0]);
}
