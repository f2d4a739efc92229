// The members' skills and specials: each one a timeline on the member's action clock, written as
// one row of its character's table (the steps, and how and when it ends), played by one runner.
//
//   void Shot(PartySkill& s) {                      // character 0, skill 0
//       if (s.At(1)) { s.Frame(10); s.RollEight(s.T()); }
//       if (s.At(8)) { s.Sound(23); s.SpawnSerial(137, s.X(), s.Y() + 4); }
//   }
//   ... {Shot, {SkillEnd::AT_FRAME, 0, 0, 23}},
//
// The runner calls the steps, then tests the end: at the row's age (W added when asked), or once
// the row's frame has shown for more than 2 frames. A special clears its member's revenge gauge
// whenever it ends. Steps that end the action themselves (a leap, a dash) call s.End(how).
#pragma once

#include <cstdint>
#include <span>

#include "battle/battle.h"
#include "enemies/script.h"
#include "state/state.h"

namespace SkillEnd {
enum : int {
    END,        // IDLE with its clock restarted; the skill's effect ends the action
    END_E,      // the same, and gEffectRunning = 0
    IDLE_E,     // IDLE and gEffectRunning = 0, the clock left running (the last look stays)
    AT_FRAME,   // END once `frame` has shown for more than 2 frames
    OWN,        // no end here: the steps end the action themselves
};
}

struct SkillEndRule {
    int how = SkillEnd::OWN;
    int age = 0;     // the age of the end (END, END_E, IDLE_E)
    int plusW = 0;   // 1: at age + gActionExtraWait
    int frame = -1;  // AT_FRAME: the frame watched
};

struct PartySkill;

struct SkillTimeline {
    void (*steps)(PartySkill& s);   // the timeline, one frame of it
    SkillEndRule end;
};

// The script of one member's skill for one frame: the Script vocabulary (clock, frames, spawns,
// sounds, strikes) and what the skills share.
struct PartySkill : Script {
    int ch;   // the member's character
    PartySkill(int s, int character) : Script(s), ch(character) {}

    // Ranges: a <= age < b and age % k == r.
    bool During(int from, int to, int k = 1, int r = 0) const
    {
        return Age() >= from && Age() < to && Age() % k == r;
    }
    void SoundsDuring(int from, int to, int k, int r, int se) const
    {
        if (During(from, to, k, r)) Sound(se);
    }
    void JumpTo(int age) { a.actionTime = age; }

    // The member: its level, power and magic; its centre and home. The stats come in 64 bits: a
    // save file may hold training counts that put a stat at the top of the int range, and the
    // skills' sums of them must not wrap (what they feed saturates).
    int64_t L() const;
    int64_t P() const;
    int64_t M() const;
    float X() const { return a.centerX; }
    float Y() const { return a.centerY; }
    void Still() { ScaleVelocity(slot, 0.0f); }
    void Home() { SetActorBox(slot, -0.01f, -0.01f); }   // -0.01: the anchor
    void Stand(int alternative) const { SetCombatantAnimation(slot, 0, alternative); }

    // The target: gTargetCombatant, and its actor's centre (0 for none).
    static int T() { return gTargetCombatant; }
    static float TX();
    static float TY();

    // Hits. D: one roll of this member's damage on enemy `target` (0 when it is no enemy).
    int D(int target, int levelPlus = 0, int powerTimes = 1, int accuracy = -1) const;
    // Entry `entry` of a combatant's hit list, saturated into int; nothing past the lists.
    void SetHit(int combatant, int entry, double value) const;
    int HitOf(int combatant, int entry) const;
    // Skill 0: entries 0..7 of the target's list, eight separate rolls.
    void RollEight(int target) const;
    // HitEnemy(n, 0, 1) and a strike spark on it (it becomes the target).
    void StrikeAndSpark(int n) const;
    // A random living enemy as the target; when none lives the age jumps to `skipTo` and the
    // answer is -1.
    int PickEnemy(int skipTo);

    // Living enemies, from the first place or the last.
    static bool EnemyLives(int n);
    template <class F> static void ForLivingEnemies(F f, bool fromLast = false)
    {
        for (int i = 0; i < gEnemyCount && i < kEnemyPlaces; ++i) {
            const int n = kFirstEnemy + (fromLast ? gEnemyCount - 1 - i : i);
            if (EnemyLives(n)) f(n);
        }
    }
    static bool MemberLives(int position);

    // Spawns: at a point (the inline spawn), and skill 0's strike that carries the turn's serial.
    int SpawnSerial(int kind, float x, float y, int firstSlot = 10) const;   // searched from firstSlot
    // A status up on a combatant (ApplyStatModifier), traced.
    void StatUp(int combatant, int status, int64_t amount) const;
    void Heal() const;   // HealMember(0): the target member by its entry 0

    // The end of the action by one of the SkillEnd ways (a special also empties the gauge).
    void End(int how);
};

// The rows of a character's skills 0..7, then its special (9 rows).
constexpr int kSkillTimelinesPerCharacter = 9;
extern const SkillTimeline kSkillTimelines0[kSkillTimelinesPerCharacter];
extern const SkillTimeline kSkillTimelines1[kSkillTimelinesPerCharacter];
extern const SkillTimeline kSkillTimelines2[kSkillTimelinesPerCharacter];
extern const SkillTimeline kSkillTimelines3[kSkillTimelinesPerCharacter];
extern const SkillTimeline kSkillTimelines4[kSkillTimelinesPerCharacter];

// The row of a character's skill action (SKILL_0..SKILL_7, SPECIAL); nullptr for another action
// or a character outside 0..4.
const SkillTimeline* SkillTimelineFor(int ch, int action);
// One frame of the member's skill by its row.
void RunSkillTimeline(int slot, int ch, const SkillTimeline& row);
