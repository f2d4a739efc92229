// The members' skills of characters 0, 1 and 2 played through the real actor update with their
// effects: each skill's timeline (its effect spawns, the hits and its end) as a trace, and the
// rules the skills and their effects share.
#include <gtest/gtest.h>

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

    // Hands the member of position `ch` (character ch) the action, as the phase machine does, and
    // runs the actor update until both the action and gEffectRunning are over.
    SkillTrace Play(int ch, int action, int target = kFirstEnemy, int maxFrames = 700)
    {
        SkillTrace t;
        ++gActionSerial;
        gActingCombatant = ch;
        gTargetCombatant = target;
        gEffectRunning = 1;
        gActionEffectSerial = 0;
        for (int slot = 10; slot < kActorSlots; ++slot) ClearActor(slot);   // the last skill's
        RestartAction(ch, action);
        trace.clear();
        for (int f = 0; f < maxFrames && (t.end < 0 || t.effectEnd < 0); ++f) {
            const size_t seen = trace.size();
            UpdateActors();
            DrawActors(0);   // the pictures advance as they are drawn
            const int age = f - 1;
            for (size_t i = seen; i < trace.size(); ++i) {
                const ScriptEvent& ev = trace[i];
                const bool sameAsLast = !t.spawns.empty() && t.spawns.back() == std::pair{age, ev.a};
                if (ev.slot == ch && ev.op == ScriptOp::SPAWN && ev.a >= 137 && ev.b == 0 && !sameAsLast)
                    t.spawns.push_back({age, ev.a});
                if (ev.op == ScriptOp::HIT_ENEMY) t.hits.push_back(age);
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
        {1, 3, "spawns hits end 90 effectEnd 131"},   // the heal sparkle ends it
        {1, 4, "spawns 40:150 hits 70 end 79 effectEnd 109"},
        {1, 5, "spawns hits 55 end 173 effectEnd 173"},   // W frames after the landing
        {1, 6, "spawns 68:152 hits 205 end 160 effectEnd 243"},
        {1, 7,
         "spawns 0:153 6:153 12:153 18:153 24:153 30:153 36:153 42:153 48:153 54:153 60:153 66:153 "
         "72:153 78:153 84:153 90:153 96:153 102:153 108:153 114:153 hits 250 end 290 effectEnd 290"},
        {1, 8, "spawns 58:155 hits 98 end 158 effectEnd 158"},
        {2, 0, "spawns 16:156 hits 17 end 40 effectEnd 64"},
        {2, 1, "spawns 1:157 hits end 70 effectEnd 102"},
        {2, 2, "spawns 60:158 hits 60 end 100 effectEnd 100"},
        {2, 3, "spawns 53:159 hits 53 end 140 effectEnd 140"},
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

// A member's first skill strikes again while its strikes this turn are not all made and the
// target lives: with three strikes a turn the shot flies three times (two follow-ups), with one
// it ends at once, and a fallen target gets no follow-up.
TEST_F(PartySkills, TheFirstSkillFollowsUpWhileStrikesAreLeftAndTheTargetLives)
{
    struct Case {
        int actionsPerTurn, enemyHp;
        size_t hits, followUps;
    };
    const Case cases[] = {{1, 1000000, 1, 0}, {2, 1000000, 2, 1}, {3, 1000000, 3, 2}, {3, 0, 1, 0}};
    for (int ch = 0; ch < 3; ++ch) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(ch) + ": " + std::to_string(c.actionsPerTurn) + " strikes, HP " +
                         std::to_string(c.enemyHp));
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
