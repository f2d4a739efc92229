// The enemy action scripts' own vocabulary (for this folder's scripts only), on top of the
// scripts' common one (script.h).
//
// An enemy script runs one enemy actor for one frame. The actor's type picks a base frame b from
// the script's table; every frame the script shows is b + an offset fixed per script. The action
// (Actor.action, an EnemyAction) is a timeline on the actor's age: whoever gives an action
// writes age -1, so the script sees -1, 0, 1, 2, ...
//
// Every script shares the shape of the common actions: IDLE takes the standing animation (b, or
// an alternate look while the enemy is poisoned or asleep), HIT shows a flinch frame and returns
// to IDLE, DEFEATED holds the flinch frame. What varies from script to script is a row of data
// (EnemyScript); what a row cannot say is a step of code the row points to. ATTACK and SPECIAL
// are code per script.
#pragma once

#include <span>

#include "enemies/script.h"

struct Enemy;
using EnemyStep = void (*)(Enemy& e);

// A type a script serves and its base frame.
struct TypeBase {
    int type;
    int b;
};

// What the flinch (HIT's frame, and DEFEATED's unless HIT_ONLY) also does: at age 1, or on every
// run (ALWAYS).
namespace Settle {
enum : int {
    STOP = 1,          // velocity 0
    HOME = 2,          // centre and box back on the home point
    FALL_OFF = 4,      // gravity 0
    RISE_OFF = 8,      // vertical velocity 0
    STOP_ALWAYS = 16,
    HOME_ALWAYS = 32,
    HIT_ONLY = 64,     // DEFEATED shows the bare flinch frame
};
}

// How HIT returns to IDLE.
namespace HitRule {
enum : int {
    HP_GATE = 1,      // only while the enemy's HP is above 0
    TIMER_KEPT = 2,   // the age runs on (the script stood up by itself before)
    HOME = 4,         // and the enemy is put back home, still
};
}

constexpr int kAtW = -1;   // HIT returns at W, the battle's extra wait

void CommonIdle(Enemy& e);
void CommonHit(Enemy& e);
void CommonDefeated(Enemy& e);

// One script: the types it serves, its common actions as data, and its steps. A step left null
// is an action the script ignores (the actor keeps its frame); every fighting script has its own
// ATTACK and SPECIAL.
struct EnemyScript {
    std::span<const TypeBase> bases;   // a type missing here gets b = 0
    int stand = 0;                     // standing animation b + stand, alternate b + alt
    int alt = 0;
    int flinch = 0;                    // HIT's and DEFEATED's frame b + flinch, from age 1
    int hitReturn = kAtW;              // HIT returns to IDLE at this age
    int hitRules = 0;                  // HitRule
    int settle = 0;                    // Settle
    int standAfterFlinch = -1;         // HIT stands once frame b + this has shown over 2 frames
    int idleHomeAt1 = 0;               // IDLE also puts the enemy back home at age 1
    float hover = 0.0f;                // k: every IDLE run vy = k x sin(2 x age)
    EnemyStep idle = CommonIdle;
    EnemyStep hit = CommonHit;
    EnemyStep defeated = CommonDefeated;
    EnemyStep flee = nullptr;
    EnemyStep attack = nullptr;
    EnemyStep special = nullptr;
    EnemyStep special2 = nullptr;
    EnemyStep special3 = nullptr;
    EnemyStep special4 = nullptr;
    EnemyStep entrance = nullptr;
    EnemyStep death = nullptr;
};

// The script of one enemy actor for one run.
struct Enemy : Script {
    const EnemyScript& row;
    int b;   // the base frame of the actor's type
    Enemy(int slot, const EnemyScript& script);

    // Clock. EveryIn: the ages from..to (both included) that are multiples of k. Nth: n when the
    // age is first + n x step for some n below count, else -1 ("at 90, 100 and 110, for
    // positions 0, 1 and 2 in turn").
    bool EveryIn(int k, int from, int to) const { return Age() >= from && Age() <= to && Every(k); }
    int Nth(int first, int step, int count) const;

    // Looks. Pose: SetCombatantAnimation (the alternate frame while poisoned or asleep).
    void Pose(int frame, int alternate);
    void Stand() { Pose(b + row.stand, b + row.alt); }
    // Stands once frame b + offset has been shown for more than `shown` frames.
    void StandAfter(int offset, int shown);

    // Place and motion
    void Home();                 // centre and the enemy box back on the home point
    void Rest();                 // still, no gravity, at home
    void Hover(float k);         // vy = k x sin(2 x age), the angle wrapped

    // The enemy's own HP (0 when its slot names no combatant).
    int Hp() const;
    // Combatant of this enemy, or nullptr past the battle's records.
    Combatant* Self() const { return CombatantAt(slot); }

    // An effect at the centre of another actor (a member's position is its slot).
    int SpawnOn(int target, int kind, int variant = 0, int param = 0, int owner = 0) const;

    // Ends of an action: back to IDLE with the timeline restarted, and the battle's wait over.
    void End();
    // The same, the age left running (the standing pose was restored before).
    void EndTimerKept();
};

// Party position p has a character, within the party's size, with HP above 0.
bool MemberAlive(int p);
// Party position p has a character (loops over members skip the others).
bool MemberPresent(int p);

// The target member's centre (gTargetCombatant). An enemy's turn always has one; without it the
// enemy's own centre stands in, so a script aimed at nobody stays where it is.
float TargetX(const Enemy& e);
float TargetY(const Enemy& e);

// Enemy place i is in the battle and standing (its combatant and actor are slot 4 + i).
bool EnemyPlaceAlive(int i);
// An effect spawned at the enemy's centre moved by (dx, dy), in the first free record from
// `firstSlot` (10 unless a script draws it over others).
int SpawnBeside(Enemy& e, int kind, float dx, float dy, int param = 0, int firstSlot = 10);
// Back to IDLE with the timeline restarted, the battle's wait left to the effect that ends it.
void BackToIdle(Enemy& e);
// A leap that reaches the target member's centre in 27 frames, `lift` taken off its vertical
// speed and `gravity` bringing it down; the leap's velocity is kept in scratch floats 0 and 1.
// LeapBack flies the same way back.
void LeapAtTarget(Enemy& e, float lift, float gravity);
void LeapBack(Enemy& e, float lift, float gravity);

// Every living member (HP clamped, above 0) in turn becomes the target and takes its hit-list
// entry 0, followed by a spark of the kind unless it is -1.
void HitEveryMember(Enemy& e, int spark = EffectKind::EFFECT_IMPACT);

// Runs the script of the actor in the slot for one frame: its action's step.
void RunEnemyScript(int slot, const EnemyScript& script);

// The flinch of HIT and DEFEATED (the row's frame and settle), and HIT's return to IDLE, for
// scripts whose HIT or DEFEATED add steps of their own between them.
void ShowFlinch(Enemy& e, bool hit);
void ReturnFromHit(Enemy& e);

// The model: the script of types 0 and 42, whose attack, special and flight every other script
// follows. FLEE: the enemy leaves the battle in a cloud this many pixels above its centre.
void ModelAttack(Enemy& e);
void ModelSpecial(Enemy& e);
void Vanish16(Enemy& e);
void Vanish20(Enemy& e);

// The scripts, one per group of types, each taking the enemy's actor slot.
void RunEnemyActions00(int slot);
void RunEnemyActions01(int slot);
void RunEnemyActions02(int slot);
void RunEnemyActions03(int slot);
void RunEnemyActions04(int slot);
void RunEnemyActions05(int slot);
void RunEnemyActions06(int slot);
void RunEnemyActions07(int slot);
void RunEnemyActions08(int slot);
void RunEnemyActions09(int slot);
void RunEnemyActions11(int slot);
void RunEnemyActions12(int slot);
void RunEnemyActions13(int slot);
void RunEnemyActions14(int slot);
void RunEnemyActions18(int slot);
void RunEnemyActions20(int slot);
void RunEnemyActions21(int slot);
void RunEnemyActions22(int slot);
void RunEnemyActions23(int slot);
void RunEnemyActions25(int slot);
void RunEnemyActions27(int slot);
void RunEnemyActions28(int slot);
void RunEnemyActions29(int slot);
void RunEnemyActions30(int slot);
void RunEnemyActions32(int slot);
void RunEnemyActions34(int slot);
void RunEnemyActions35(int slot);
void RunEnemyActions37(int slot);
void RunEnemyActions38(int slot);
void RunEnemyActions39(int slot);
void RunEnemyActions40(int slot);
void RunEnemyActions41(int slot);
void RunEnemyActions47(int slot);
void RunEnemyActions48(int slot);
void RunEnemyActions52(int slot);
void RunEnemyActions56(int slot);
void RunEnemyActions57(int slot);
void RunEnemyActions58(int slot);
void RunEnemyActions60(int slot);
void RunEnemyActions67(int slot);
void RunEnemyActions70(int slot);
void RunEnemyActions71(int slot);
void RunEnemyActions77(int slot);
void RunEnemyActions103(int slot);
void RunEnemyActions107(int slot);
void RunEnemyActions111(int slot);
void RunEnemyActions115(int slot);
void RunEnemyActions121(int slot);
void RunEnemyActions122(int slot);
void RunEnemyActions124(int slot);
