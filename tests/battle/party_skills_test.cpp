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
#include "battle/party_skills.h"
#include "enemies/enemies.h"
#include "enemies/script.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

std::string Up(int c, int status, int n)
{
    return "up " + std::to_string(c) + "/" + std::to_string(status) + " " + std::to_string(n);
}
std::string Down(int c, int status, int n)
{
    return "down " + std::to_string(c) + "/" + std::to_string(status) + " " + std::to_string(n);
}
std::string Healed(int p, int n)
{
    return "heal " + std::to_string(p) + " +" + std::to_string(n);
}

struct AmountCase {
    int position, skill, target;
    std::vector<std::string> expected;
    int fallen = -1;   // a position whose member is down before the skill
};

// What one skill did, by the member's age (the frames since the action began, less one).
struct SkillTrace {
    std::vector<std::pair<int, int>> spawns;   // (age, kind) of the member's skill effects
    std::vector<int> hits;                     // ages of every HitEnemy, whoever made it
    std::vector<std::pair<int, int>> heals;    // (age, member) of every HealMember
    int end = -1;                              // age the member's action ended
    int effectEnd = -1;                        // age gEffectRunning became 0
    // The same by the actor that acted: "m@55" the member at its age 55, "137@17" a kind-137
    // effect 17 frames after its first run (counted from its spawn whichever frame of the
    // member's that falls in, and on through a restart of its age).
    std::vector<std::string> hitsBy;           // every HitEnemy
    std::vector<std::string> healsBy;          // every HealMember, with the member healed
    std::string effectEndBy;                   // what cleared gEffectRunning
    std::vector<std::pair<int, int>> frames;   // (age, frame) of every frame the action showed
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
            std::string ender;
            for (size_t i = seen; i < trace.size(); ++i) {
                const ScriptEvent& ev = trace[i];
                const std::string by = ev.slot == ch ? "m@" + std::to_string(ev.age)
                                                     : std::to_string(ev.kind) + "@" + std::to_string(ev.timer);
                const bool sameAsLast = !t.spawns.empty() && t.spawns.back() == std::pair{age, ev.a};
                if (ev.slot == ch && ev.op == ScriptOp::SPAWN && ev.a >= 137 && ev.b == 0 && !sameAsLast)
                    t.spawns.push_back({age, ev.a});
                if (ev.slot == ch && ev.op == ScriptOp::FRAME && t.end < 0) t.frames.push_back({ev.age, ev.a});
                if (ev.op == ScriptOp::HIT_ENEMY) {
                    t.hits.push_back(age);
                    t.hitsBy.push_back(by);
                }
                if (ev.op == ScriptOp::HEAL_MEMBER) {
                    t.heals.push_back({age, ev.a});
                    t.healsBy.push_back(by + ":" + std::to_string(ev.a));
                }
                const bool clears = (ev.op == ScriptOp::END_EFFECT && ev.a != 0) ||
                                    (ev.op == ScriptOp::ACTION_END && ev.slot == ch &&
                                     (ev.a == SkillEnd::END_E || ev.a == SkillEnd::IDLE_E));
                if (clears && ender.empty()) ender = by;
            }
            if (t.end < 0 && gActors[ch].action != action) t.end = age;
            if (t.effectEnd < 0 && gEffectRunning == 0) {
                t.effectEnd = age;
                t.effectEndBy = ender.empty() ? "?@" + std::to_string(age) : ender;
            }
        }
        return t;
    }

    // Character 4 in position 1 against two enemies of type 0 (defence 80, combatants 4 and 5)
    // that survive, at level 1 with one point of power training: power 34 + 1. One roll at spread
    // 0: 1.5 x 35 x 25 = 1312.5, x 3 / 256 = 15.38; (35 + 15.38) x 175 / 256 + 1 = 35.44: D = 35.
    void StartTheDarkMatter()
    {
        StartWith({3, 4, 0});
        AddEnemy(0);
        for (int n = kFirstEnemy; n < kFirstEnemy + 2; ++n) gCombatants[n].hp = 1000000;
        CurrentSaveSlot().training[8 * 4 + 0] = 1;
    }

    // The hit entries the trace saw written, as (combatant, value).
    std::vector<std::pair<int, int>> HitsSet() const
    {
        std::vector<std::pair<int, int>> set;
        for (const ScriptEvent& ev : trace)
            if (ev.op == ScriptOp::SET_HIT) set.push_back({ev.a, ev.c});
        return set;
    }

    // Plays each case and compares what it left (see HealsAndStatusesFollowTheirFormulas).
    void ExpectAmounts(const std::vector<AmountCase>& cases);
    static void SetLevelAndMagic(int ch, int level, int training);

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

// The member's own frames: "frames 1:10 8:11" shows frame 10 at age 1, then 11 at age 8.
std::string ShowFrames(const SkillTrace& t)
{
    std::string s = "frames";
    for (auto [age, frame] : t.frames) s += " " + std::to_string(age) + ":" + std::to_string(frame);
    return s;
}

// The same frame shown on every age from `from` up to (not including) `to` with age % every ==
// rem, in ShowFrames' words.
std::string Shows(int from, int to, int every, int rem, int frame)
{
    std::string s;
    for (int age = from; age < to; ++age)
        if (age % every == rem) s += " " + std::to_string(age) + ":" + std::to_string(frame);
    return s;
}

// The same, each hit, heal and the clearing of gEffectRunning by the actor that made it at its
// own age.
std::string ShowByActor(const SkillTrace& t)
{
    std::string s = "spawns";
    for (auto [age, kind] : t.spawns) s += " " + std::to_string(age) + ":" + std::to_string(kind);
    s += " hits";
    for (const std::string& h : t.hitsBy) s += " " + h;
    if (!t.healsBy.empty()) s += " heals";
    for (const std::string& h : t.healsBy) s += " " + h;
    s += " end " + std::to_string(t.end) + " effectEnd " + t.effectEndBy;
    return s;
}

}  // namespace

// Every skill and special of characters 0, 1 and 2 against one enemy that survives, every random
// draw 0 (hits land, the random strikes all fall on place 0, the gamble keeps its hit, the
// special of character 1 spawns kind 155): the member's skill effects by the member's age, each
// hit, heal and the clearing of gEffectRunning by the actor that made it at that actor's own age
// ("m" the member, else the effect's kind), and the age the member's action ended. W is 40.
//
// Where things stand: position 0 at (120, 150), 1 at (60, 110), 2 at (60, 190); the one enemy of
// a random battle at (230, 130) with a 32 x 48 box (x 214..246, y 106..154). A shot's box is a
// point at its centre, aimed once (the 256-step angle truncated) and moved from its second run.
// The members' own ends "at frame F" follow their sheets: every frame of those chains shows 4
// frames, and the end comes when F has shown for more than 2.
TEST_F(PartySkills, EachSkillPlaysItsTimeline)
{
    const int W = 40;
    // Character 0's shot and poison shot leave (120, 154) at 6 along angle 247 (5.85, -1.32 a
    // frame): 120 + 5.85 x 17 = 219.5 reaches the enemy's box (16 moves give 213.7).
    const int shotFlight = 17;
    // The random shots leave (140, 154) at 7 along angle 245 (6.75, -1.87): 140 + 6.75 x 11 =
    // 214.2 (10 moves give 207.5).
    const int randomShotFlight = 11;
    // The gamble orb leaves member 1 at (60, 110) at 2 along angle 5 (1.98, 0.24): 60 + 1.98 x
    // 78 = 214.8; it strikes 58 frames after the contact and ends W - 2 frames after that (its
    // linger counts 1 on the strike and +1 at the end of every frame, ending at W).
    const int gambleContact = 78, gambleStrike = gambleContact + 58, gambleEnd = gambleStrike + W - 2;
    // The rush leaves (64, 230) at 12 from its age 1: 64 + 12 x 28 = 400 > 390 on its run at age
    // 29; it ends W - 1 frames after the strike.
    const int rushStrike = 29, rushEnd = rushStrike + W - 1;
    // The leap falls from y -20 at 10 from age 120: below 110 at age 134 (y 120); the landing's
    // count, 2 at the end of that frame, exceeds W 39 frames later.
    const int leapEnd = 134 + W - 1;
    // Frames shown 4 each before F: swing 10, 11, 16..22 (9 frames) to 23; slash 18..24 (7) to
    // 25; 32..40 (9) to 41; poison swing: frame 11 set last at age 26, then 11, 16..22 (8).
    const auto atFrame = [](int firstAge, int frames) { return firstAge + 4 * frames + 3; };
    const auto n = [](int v) { return std::to_string(v); };
    // An effect that vanished (hid and restarted its age) ends on its run at age W + 1: the shots
    // vanish on their hit; the strikes when their chain 737..739 (two frames each) has shown 740
    // for more than 0 frames, at age 7; the slash at age 6.
    const auto vanished = [&](int at) { return n(at + W + 1); };
    // Character 1's counter marks: two every sixth age 0..114 (ages below 120).
    std::string marks;
    for (int age = 0; age < 120; age += 6) marks += " " + n(age) + ":153";
    std::string blades;   // character 2's blades: every third age of 40..79
    for (int age = 42; age < 80; age += 3) blades += " " + n(age) + ":162";

    struct Case {
        int ch, skill;   // skill 8: the special
        int target;
        std::string expected;
        std::string frames;   // the member's own frames by its age
    };
    const Case cases[] = {
        {0, 0, kFirstEnemy,
         "spawns 8:137 hits 137@" + n(shotFlight) + " end " + n(atFrame(1, 9)) + " effectEnd 137@" + vanished(shotFlight),
         "frames 1:10"},
        {0, 1, kFirstEnemy, "spawns 36:138 hits 138@100 end 78 effectEnd 138@" + n(100 + W),
         "frames 1:29 36:37 70:41"},
        {0, 2, kFirstEnemy,
         "spawns 36:139 66:139 96:139 126:139 hits 139@" + n(randomShotFlight) + " 139@" + n(randomShotFlight) +
             " 139@" + n(randomShotFlight) + " 139@" + n(randomShotFlight) + " end 188 effectEnd m@188",
         "frames 1:29 36:37 180:41"},
        {0, 3, kFirstEnemy, "spawns 36:140 hits end 78 effectEnd m@78",
         "frames 1:29 70:41"},
        {0, 4, kFirstEnemy, "spawns 36:141 hits 141@60 end 98 effectEnd 141@120",
         "frames 1:29 36:37 90:41"},
        {0, 5, kFirstEnemy, "spawns 45:142 55:142 65:142 hits end " + n(W + 130) + " effectEnd m@" + n(W + 130),
         "frames 1:29 36:37 " + n(W + 120) + ":41"},
        {0, 6, kFirstEnemy,
         "spawns 28:143 hits 143@" + n(shotFlight) + " end " + n(atFrame(26, 8)) + " effectEnd 143@" + vanished(shotFlight),
         "frames 1:10" + Shows(4, 28, 2, 0, 11)},
        {0, 7, kFirstEnemy, "spawns 45:144 55:144 65:144 hits end " + n(W + 200) + " effectEnd m@" + n(W + 200),
         "frames 1:29 36:37 " + n(W + 192) + ":41"},
        {0, 8, kFirstEnemy, "spawns 1:145 hits m@160 end " + n(W + 160) + " effectEnd m@" + n(W + 160),
         "frames 1:37 160:41"},
        {1, 0, kFirstEnemy, "spawns 5:146 hits 146@2 end " + n(atFrame(1, 7)) + " effectEnd 146@" + vanished(7),
         "frames 1:18"},
        {1, 1, kFirstEnemy, "spawns 40:147 hits end " + n(W + 60) + " effectEnd m@" + n(W + 60),
         "frames 1:121"},
        {1, 2, kFirstEnemy, "spawns 85:148 hits 148@2 end " + n(atFrame(80, 7)) + " effectEnd 148@" + vanished(7),
         "frames 1:12 80:18"},
        // The heal aims at a member (position 2); the heal sparkle it puts there at age 30 ends
        // the action at its own age W + 60.
        {1, 3, 2, "spawns hits heals m@70:2 end 90 effectEnd 27@" + n(W + 60),
         "frames 1:42"},
        {1, 4, kFirstEnemy,
         "spawns 40:150 hits 150@" + n(rushStrike) + " end " + n(atFrame(40, 9)) + " effectEnd 150@" + n(rushEnd),
         "frames 1:26 40:32"},
        {1, 5, kFirstEnemy, "spawns hits m@55 end " + n(leapEnd) + " effectEnd m@" + n(leapEnd),
         "frames 1:16 16:26 55:32" + Shows(120, 135, 1, 0, 108) + " 134:53"},
        {1, 6, kFirstEnemy, "spawns 68:152 hits 152@" + n(gambleStrike) + " end 160 effectEnd 152@" + n(gambleEnd),
         "frames 1:42 60:46"},
        {1, 7, kFirstEnemy, "spawns" + marks + " hits m@250 end " + n(W + 250) + " effectEnd m@" + n(W + 250),
         "frames 1:42"},
        {1, 8, kFirstEnemy, "spawns 58:155 hits m@98 end " + n(W + 118) + " effectEnd m@" + n(W + 118),
         "frames 1:16 10:12 58:18 98:61"},
        {2, 0, kFirstEnemy, "spawns 16:156 hits 156@0 end 40 effectEnd 156@" + vanished(6),
         "frames 1:30 10:32"},
        {2, 1, kFirstEnemy, "spawns 1:157 hits heals 157@40:2 end 70 effectEnd 157@100",
         "frames 1:8 62:10"},
        {2, 2, kFirstEnemy, "spawns 60:158 hits m@60 end " + n(W + 60) + " effectEnd m@" + n(W + 60),
         "frames" + Shows(1, 50, 8, 1, 48) + " " + n(W + 52) + ":46"},
        {2, 3, kFirstEnemy, "spawns 53:159 hits m@53 heals m@90:2 end 140 effectEnd m@140",
         "frames 1:64 21:35 50:40 120:64"},
        {2, 4, kFirstEnemy,
         "spawns 33:164 65:164 97:164 129:164 161:164 193:164 hits 164@0 164@0 164@0 164@0 164@0 164@0 "
         "end 275 effectEnd m@275",
         "frames" + Shows(1, 215, 12, 1, 119)},
        {2, 5, kFirstEnemy, "spawns hits end " + n(W + 120) + " effectEnd m@" + n(W + 120),
         "frames 1:125"},
        {2, 6, kFirstEnemy, "spawns" + blades + " hits m@170 end " + n(W + 200) + " effectEnd m@" + n(W + 200),
         "frames 1:16 40:22 " + n(W + 192) + ":24"},
        {2, 7, kFirstEnemy, "spawns 40:163 hits end " + n(W + 150) + " effectEnd m@" + n(W + 150),
         "frames 1:16 40:22"},
        {2, 8, kFirstEnemy,
         "spawns 1:164 33:164 65:164 97:164 129:164 161:164 hits 164@0 164@0 164@0 164@0 164@0 164@0 "
         "end 240 effectEnd m@240",
         "frames" + Shows(1, 180, 12, 1, 119)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ch) + " " + std::to_string(c.skill));
        gCombatants[c.ch].revenge = 100;
        const SkillTrace t = Play(c.ch, PartyAction::SKILL_0 + c.skill, c.target);
        EXPECT_EQ(ShowByActor(t), c.expected);
        EXPECT_EQ(ShowFrames(t), c.frames);
        EXPECT_EQ(gActors[c.ch].action, PartyAction::IDLE);
        if (c.skill == 8) {
            EXPECT_EQ(gCombatants[c.ch].revenge, 0) << "a special empties the gauge";
        }
    }
}

// What the skills of characters 0..4 leave on the combatants: the heals (HP to come, or the HP of
// a member brought back) and the stat counters, by the skills' formulas. L is the member's level,
// M its magic (the character's base magic, 33, 23, 34, 30 and 37 for characters 0..4, plus its
// magic training); R(20) answers 13, R(25) 11 and R(40) 17, every other draw 0 (the status rolls
// take).
void PartySkills::ExpectAmounts(const std::vector<AmountCase>& cases)
{
    SaveSlot& record = CurrentSaveSlot();
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.skill));
        FillHp();
        if (c.fallen >= 0) record.hp[PartyMember(c.fallen)] = 0;
        for (int k = 0; k < kFirstEnemy + 1; ++k) {
            gCombatants[k].pendingHp = 0;
            std::fill(std::begin(gCombatants[k].up), std::end(gCombatants[k].up), 0);
            std::fill(std::begin(gCombatants[k].down), std::end(gCombatants[k].down), 0);
        }
        rand.Policy([](int max) { return max == 20 ? 13 : max == 25 ? 11 : max == 40 ? 17 : 0; });
        Play(c.position, PartyAction::SKILL_0 + c.skill, c.target);
        std::vector<std::string> left;
        for (int p = 0; p < 3; ++p) {   // a heal rolls in by the upkeep: pending, as a negative loss
            if (gCombatants[p].pendingHp != 0) left.push_back(Healed(p, -gCombatants[p].pendingHp));
            if (p == c.fallen && record.hp[PartyMember(p)] > 0) left.push_back(Healed(p, record.hp[PartyMember(p)]));
        }
        for (int k = 0; k < kFirstEnemy + 1; ++k)
            for (int st = 0; st < 16; ++st) {
                if (gCombatants[k].up[st] != 0) left.push_back(Up(k, st, gCombatants[k].up[st]));
                if (gCombatants[k].down[st] != 0) left.push_back(Down(k, st, gCombatants[k].down[st]));
            }
        std::vector<std::string> expected = c.expected;
        std::sort(left.begin(), left.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
    }
}

// Sets a character's level (by its experience) and its magic training.
void PartySkills::SetLevelAndMagic(int ch, int level, int training)
{
    CurrentSaveSlot().exp[ch] = gLevelExp[level];
    CurrentSaveSlot().training[8 * ch + 2] = training;
}

TEST_F(PartySkills, HealsAndStatusesFollowTheirFormulas)
{
    SetLevelAndMagic(0, 12, 7);
    SetLevelAndMagic(1, 9, 4);
    SetLevelAndMagic(2, 15, 12);
    // Character 0: L 12, M 40; character 1: L 9, M 27; character 2: L 15, M 46.
    ASSERT_EQ(GetLevel(0), 12);
    ASSERT_EQ(GetLevel(1), 9);
    ASSERT_EQ(GetLevel(2), 15);
    ASSERT_EQ(GetStat(StatKind::MAGIC, 0), 40);
    ASSERT_EQ(GetStat(StatKind::MAGIC, 1), 27);
    ASSERT_EQ(GetStat(StatKind::MAGIC, 2), 46);
    const int attackUp = (40 + 12) * 8 + 500;   // (M + L) x 8 + 500 = 916
    ExpectAmounts({
        {0, 5, kFirstEnemy,
         {Up(0, StatUp::UP_ATTACK, attackUp), Up(1, StatUp::UP_ATTACK, attackUp), Up(2, StatUp::UP_ATTACK, attackUp)}},
        {0, 7, kFirstEnemy,
         {Up(0, StatUp::UP_DEFENCE, attackUp), Up(1, StatUp::UP_DEFENCE, attackUp),
          Up(2, StatUp::UP_DEFENCE, attackUp)}},
        // The barrier mark gives the acting member 1300 ticks of barrier.
        {0, 3, 0, {Up(0, StatUp::UP_BARRIER, 1300)}},
        // The poison shot's roll: poison for 1000 ticks.
        {0, 6, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_POISON, 1000)}},
        {1, 1, kFirstEnemy, {Up(1, StatUp::UP_GUARD, 99999)}},
        // 5 x (M + 2L + 12) - R(20) = 5 x (27 + 18 + 12) - 13 = 272, on member 2.
        {1, 3, 2, {Healed(2, 272)}},
        // The leap's speed-down: 3 x (M + L) + 200 = 3 x 36 + 200 = 308.
        {1, 5, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_SPEED, 308)}},
        // 18L - R(20) + 60 = 270 - 13 + 60 = 317, on itself.
        {2, 1, kFirstEnemy, {Healed(2, 317)}},
        // 5 x (M + L + 40) = 5 x (46 + 15 + 40) = 505 on every living member.
        {2, 5, kFirstEnemy,
         {Up(0, StatUp::UP_REGEN, 505), Up(1, StatUp::UP_REGEN, 505), Up(2, StatUp::UP_REGEN, 505)}},
        {2, 7, kFirstEnemy,
         {Up(2, StatUp::UP_ATTACK, 500), Up(2, StatUp::UP_DEFENCE, 500), Up(2, StatUp::UP_SPEED, 500)}},
    });
}

// Characters 3 (position 0) and 4 (position 1), character 0 at position 2.
TEST_F(PartySkills, HealsAndStatusesOfCharacters3And4FollowTheirFormulas)
{
    StartWith({3, 4, 0});
    SetLevelAndMagic(3, 10, 5);
    SetLevelAndMagic(4, 8, 6);
    // Character 3: L 10, M 35; character 4: L 8, M 43.
    ASSERT_EQ(GetLevel(3), 10);
    ASSERT_EQ(GetLevel(4), 8);
    ASSERT_EQ(GetStat(StatKind::MAGIC, 3), 35);
    ASSERT_EQ(GetStat(StatKind::MAGIC, 4), 43);
    const int partyHeal = 20 * 10 - 13 + 60;   // 20L - R(20) + 60 = 247
    const int fullHeal = 25 * 10 - 17 + 70;    // 25L - R(40) + 70 = 303
    const int attackDown = (43 + 8) * 4 + 200;   // (M4 + L4) x 4 + 200 = 404
    ExpectAmounts({
        // (M + 2L + 12) x 5 - R(20) = (35 + 20 + 12) x 5 - 13 = 322.
        {0, 1, 2, {Healed(2, 322)}},
        // 5 x (M + 2L + 120) = 875 and 5 x (M + 2L + 80) = 675, on itself.
        {0, 3, kFirstEnemy, {Up(0, StatUp::UP_DEFENCE, 875), Up(0, StatUp::UP_REGEN, 675)}},
        // 5 x (M + L + 80) = 625 twice, and the heal 20L - R(25) + 150 = 339, on member 2.
        {0, 4, 2, {Up(2, StatUp::UP_DEFENCE, 625), Up(2, StatUp::UP_SPEED, 625), Healed(2, 339)}},
        {0, 5, 2, {Healed(0, partyHeal), Healed(1, partyHeal), Healed(2, partyHeal)}},
        // Back with its maximum HP / 3 + 4L.
        {0, 6, 2, {Healed(2, GetMaxHp(0) / 3 + 4 * 10)}, 2},
        {0, 7, 2, {Healed(0, fullHeal), Healed(1, fullHeal), Healed(2, fullHeal)}},
        {1, 1, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_ATTACK, attackDown)}},
        // (M4 + L4 + 50) x 3 = 303.
        {1, 2, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_POISON, 303)}},
        // 12 L4 + 7 M4 + 60 - R(20) = 96 + 301 + 60 - 13 = 444.
        {1, 3, 2, {Healed(2, 444)}},
        {1, 4, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_DEFENCE, attackDown)}},
        // 4 M4 + 6 L4 + 600 = 172 + 48 + 600 = 820.
        {1, 5, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_ATTACK, 820)}},
        {1, 6, kFirstEnemy,
         {Down(kFirstEnemy, StatDown::DOWN_POISON, 1000), Down(kFirstEnemy, StatDown::DOWN_SLEEP, 1000)}},
        {1, 7, kFirstEnemy, {Down(kFirstEnemy, StatDown::DOWN_SPEED, 500)}},
    });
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
        std::string frames;   // the member's own frames by its age
    };
    const Case cases[] = {
        {0, 0, kFirstEnemy, "spawns 24:165 hits 41 end 50 effectEnd 82",
         "frames 1:24"},
        {0, 1, 2, "spawns 6:166 hits heals 57:2 end 50 effectEnd 127",
         "frames 1:36"},
        {0, 2, kFirstEnemy, "spawns 16:167 hits end 180 effectEnd 180",
         "frames 1:16"},
        {0, 3, 0, "spawns 6:168 hits end 120 effectEnd 120",
         "frames" + Shows(1, 120, 32, 1, 88)},
        {0, 4, 2, "spawns 6:169 hits heals 8:2 end 140 effectEnd 140",
         "frames 1:53"},
        {0, 5, 2, "spawns 6:170 hits heals 57:0 57:1 57:2 end 50 effectEnd 118",
         "frames 1:36"},
        {0, 6, 2, "spawns 6:171 hits heals 162:2 end 100 effectEnd 208",   // character 0 fallen
         "frames 1:75"},
        {0, 7, 2, "spawns 6:172 hits heals 57:0 57:1 57:2 end 50 effectEnd 118",
         "frames 1:36"},
        {0, 8, kFirstEnemy, "spawns 90:173 hits heals 271:0 271:1 271:2 end 370 effectEnd 370",
         "frames 1:37 30:54"},
        {1, 0, kFirstEnemy, "spawns 50:174 hits 72 end 120 effectEnd 111",
         "frames 1:5 50:39 80:46"},
        {1, 1, kFirstEnemy, "spawns 80:175 hits end 200 effectEnd 202",
         "frames 1:5 60:39 140:46"},
        {1, 2, kFirstEnemy, "spawns 70:176 hits end 170 effectEnd 170",
         "frames 1:129 40:53 130:127"},
        {1, 3, 2, "spawns 70:177 hits heals 111:2 end 170 effectEnd 170",
         "frames 1:129 40:53 130:127"},
        {1, 4, kFirstEnemy, "spawns 70:178 hits end 170 effectEnd 170",
         "frames 1:129 40:53 130:127"},
        {1, 5, kFirstEnemy, "spawns 70:179 hits end 180 effectEnd 180",
         "frames 1:129 40:53 140:127"},
        {1, 6, kFirstEnemy, "spawns 70:180 hits end 260 effectEnd 260",
         "frames 1:129 40:53 220:127"},
        {1, 7, kFirstEnemy, "spawns hits end 260 effectEnd 260",
         "frames 1:129 40:53 220:127"},
        {1, 8, kFirstEnemy, "spawns 60:182 hits 300 end 360 effectEnd 360",
         "frames 1:16 80:43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.skill));
        FillHp();
        if (c.position == 0 && c.skill == 6) CurrentSaveSlot().hp[0] = 0;
        gCombatants[c.position].revenge = 100;
        const SkillTrace t = Play(c.position, PartyAction::SKILL_0 + c.skill, c.target);
        EXPECT_EQ(Show(t), c.expected);
        EXPECT_EQ(ShowFrames(t), c.frames);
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

// Character 0's special strikes for int(D x (gauge x 0.01) x 1.5), the gauge's factor a float:
// exactly 1 at a full gauge and exactly 0.5 at half, so D 1000 gives 1500 and 750 with nothing
// lost below them. At 37 the float is 0.37000000477, a little above 0.37: 555, where 0.37 in
// double precision gives 554.
TEST_F(PartySkills, FreezeScalesByTheGaugeFactorAsAFloat)
{
    // Level 16 (power 39) against a defence of 25 at spread 0: the special's roll, at level + 2
    // and three times the power, is 1000.
    CurrentSaveSlot().exp[0] = gLevelExp[16];
    gEnemyTypes[gBattleEnemyTypes[0]].defence = 25;
    rand.Script({{128, 0}, {99, 0}});
    const int power = 3 * GetStat(StatKind::POWER, 0);
    ASSERT_EQ(ComputeDamage(GetLevel(0) + 2, kFirstEnemy, power, 25, 0, 0), 1000);
    for (auto [gauge, hit] : {std::pair{100, 1500}, {50, 750}, {37, 555}}) {
        SCOPED_TRACE(gauge);
        rand.Policy([](int) { return 0; });
        gCombatants[0].revenge = gauge;
        Play(0, PartyAction::SPECIAL);
        EXPECT_EQ(HitsSet(), (std::vector<std::pair<int, int>>{{kFirstEnemy, hit}}));
    }
}

// Character 4's dark matter at age 300: from the last enemy to the first, hit 0 = int(D x f) with
// f = (gauge x 0.01) x (r x 0.01), r = rand(0..599) when rand(0..1) is 0, else rand(0..199); a hit
// of 0 becomes rand(0..10). The gauge's 0.01 is the single-precision constant and f is kept in
// single precision, so a factor that is 0.6 on paper is 0.59999996 here.
TEST_F(PartySkills, DarkMatterScalesItsRollByTheGaugeAndTheGamble)
{
    StartTheDarkMatter();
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
        EXPECT_EQ(HitsSet(), (std::vector<std::pair<int, int>>{{5, c.hit}, {4, c.hit}}));
        EXPECT_EQ(t.hits, (std::vector<int>{300, 300}));
        EXPECT_EQ(gCombatants[1].revenge, 0);
    }
}

// For each enemy, the last place first, the dark matter draws its coin, then r from the range the
// coin chose, then the roll of the damage (its spread and its hit). The two damage numbers draw
// their headings after it in the same frame.
TEST_F(PartySkills, DarkMatterDrawsEachEnemysCoinBeforeItsRoll)
{
    StartTheDarkMatter();
    gCombatants[1].revenge = 100;
    Begin(1, PartyAction::SPECIAL, kFirstEnemy);
    for (int age = -1; age < 300; ++age) Frame();
    rand.Exactly({{1, 0}, {599, 300}, {128, 0}, {99, 0}, {1, 1}, {199, 150}, {128, 0}, {99, 0},
                  {25, 0}, {25, 0}},
                 [] { Frame(); });
    // 35 x 3.00 = 105 for place 1, 35 x 1.50 = 52.5 for place 0.
    EXPECT_EQ(HitsSet(), (std::vector<std::pair<int, int>>{{5, 105}, {4, 52}}));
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
