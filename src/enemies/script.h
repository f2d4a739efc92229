// The vocabulary the effect and enemy scripts are written in (for this folder's scripts only).
//
// A script runs one actor for one frame and reads as a timeline on the actor's age: what it
// shows, how it moves, what it spawns, sounds and hits, and when it ends. Within one run the
// order is always: the first run's set-up, the steps of every frame (the first run included),
// the events at given ages, then the end test. A script that frees its actor returns at once
// (`return e.Free();`): a freed record is never written again.
#pragma once

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "battle/battle.h"
#include "common/arithmetic.h"
#include "enemies/enemies.h"
#include "shell/shell.h"

// ---------------------------------------------------------------------------------------------
// Angles, random values, combatants

// Every table read by an angle wraps it into 0..255 first, so a clock at -1 reads entry 255.
inline int Wrap256(int angle) { return angle & 255; }
inline float CosOf(int angle) { return gCosTable[Wrap256(angle)]; }
inline float SinOf(int angle) { return gSinTable[Wrap256(angle)]; }

// base + rand(n) x step, rand(n) being uniform in 0..n; n = 0 draws nothing.
struct Roll {
    float base = 0.0f;
    int n = 0;
    float step = 0.0f;
    float Draw() const;
    float At(int r) const;   // base + r x step
};

// The combatant an actor slot stands for, or nullptr past the 16 records (effects, a falling
// object in a high slot).
Combatant* CombatantAt(int index);

// The actor whose script is running (its spawns never recycle it), -1 outside the scripts.
extern int gScriptSlot;

// ---------------------------------------------------------------------------------------------
// Trace: what the scripts did, frame by frame, for tests to compare with a timeline

namespace ScriptOp {
enum : int {
    FRAME,       // a: the frame shown
    SPAWN,       // a: kind, b: variant, c: param; child: the slot taken
    REFUSED,     // a spawn that found no record it may take: a, b, c as for SPAWN
    SOUND,       // a: the sound
    FREE,        // the script freed its own actor
    END_EFFECT,  // wrote 0 to gEffectRunning; a: 0 when the action had already changed
    END_ENEMY,   // wrote 0 to gEnemyActionRunning; a as for END_EFFECT
    HIT_MEMBER,  // HitMember: a entry, b sound (the member is gTargetCombatant: c)
    SPARK_MEMBER,// SparkOnMember: a kind
    HIT_ENEMY,   // HitEnemy: a combatant, b entry, c wake
    SPARK_ENEMY, // SparkOnEnemy: a kind
    FOLLOW_UP,   // the member strikes again: a its slot
    STAT_DOWN,   // ApplyStatModifier lowering: a combatant, b status, c amount
    STAT_UP,     // ApplyStatModifier raising: a combatant, b status, c amount
    SET_HIT,     // a hit-list entry written: a combatant, b entry, c value
    HEAL_MEMBER, // HealMember: a the member healed (gTargetCombatant), b revive
    ACTION_END,  // a member's skill ended: a its SkillEnd way
};
}

struct ScriptEvent {
    int slot, kind, variant, age;   // the actor whose script acted (slot -1: no script)
    int op, a, b, c;
    int child;
    int timer = -1;   // the actor's lifeTime: its frames since spawn, on through a restart of its age
    bool operator==(const ScriptEvent&) const = default;
};

// Installed by tests; nothing is recorded while it is null.
extern std::vector<ScriptEvent>* gScriptTrace;
void TraceScript(int slot, int op, int a = 0, int b = 0, int c = 0, int child = -1);
// An effect spawn by the running script: SPAWN with the child's slot, or REFUSED (child -1).
void TraceSpawn(int kind, int variant, int param, int child);

// ---------------------------------------------------------------------------------------------
// The script of one actor for one run

constexpr int kForever = INT_MAX;

struct Script {
    int slot;
    Actor& a;
    explicit Script(int s) : slot(s), a(gActors[s]) {}

    // Clock: the age counts the runs from 0 (an action restarted at -1 sees -1 first).
    int Age() const { return a.actionTime; }
    bool First() const { return a.frame == -1; }   // no frame shown yet
    bool At(int n) const { return a.actionTime == n; }
    bool After(int n) const { return a.actionTime > n; }
    bool Before(int n) const { return a.actionTime < n; }
    bool Every(int k, int r = 0) const { return a.actionTime % k == r; }
    static int W() { return gActionExtraWait; }

    // State kept in entries of Actor.scriptInts, so that a condition that stays true acts once.
    // Once: true on the first call only. Counter: 0 until `start` first holds, then 1 on that run
    // and one more on every later run.
    bool Once(int entry);
    int Counter(int entry, bool start);

    // Look
    bool Visible() const { return a.alpha > 0; }
    void Frame(int frame);
    void Spin(int d) { a.angle += d; }
    void Grow(float d) { a.scale += d; }
    void GrowTo(float d, float limit);   // grows by d while below limit
    void Fade(int d) { a.alpha += d; }
    void Stretch(float d) { if (Visible()) a.scaleX += d; }   // sideways, while shown
    void BlinkThirds();                  // hidden on ages that are multiples of 3
    void Flicker();                      // alpha toggles between 255 and 0

    // Motion
    void Launch(int angle, float speed);   // velocity along the angle
    void LaunchRandom(float speed);        // in a random direction (drawn after the speed)
    void Damp(float factor) { ScaleVelocity(slot, factor); }
    void Move(float dx, float dy) { MoveActor(slot, dx, dy); }
    void Stop();
    void PlaceAt(float x, float y);        // centre and a point-sized box at (x, y)

    // Children (the answer is the child's slot, or -1 when none was spawned) and sounds
    int Spawn(int kind, float x, float y, int variant, int param = 0, int owner = 0) const;
    int SpawnHere(int kind, int variant, int param = 0, int owner = 0) const;
    // At a random distance 0..radius in a random direction (drawn in that order) from this
    // actor's centre (SpawnEffectNear), or from the centre of the actor in slot `source` (none
    // past the table).
    int SpawnNear(int kind, int radius, int variant, int param = 0) const;
    int SpawnNearActor(int source, int kind, int radius, int variant, int param = 0) const;
    // At the given distance along the angle.
    int SpawnAlong(int kind, int angle, float distance, int variant, int param = 0,
                   int owner = 0) const;
    // On an ellipse: (cos a x rx, sin a x ry) from the centre.
    int SpawnOnEllipse(int kind, int angle, float rx, float ry, int variant, int param = 0,
                       int owner = 0) const;
    // At the centre of the actor in slot `source` (none past the table).
    int SpawnOn(int source, int kind, int variant = 0, int param = 0, int owner = 0) const;
    // From the record `offset` above this actor's slot on, so the child runs after it in the same
    // pass; from slot 10 when that passes the table.
    int SpawnAbove(int offset, int kind, float x, float y, int variant, int param = 0,
                   int owner = 0) const;
    int Flash(int radius, int param = 0) const { return SpawnNear(EffectKind::EFFECT_FLASH, radius, 0, param); }
    void Sound(int n) const;

    // Hits. The member an enemy attack hits is gTargetCombatant (its hit list holds the damage
    // the enemy's turn rolled); a party shot names its enemy.
    // Velocity set once toward the centre of the actor in slot `target` (none past the table).
    void FlyToward(int target, float speed);
    bool Touches(int target) const;                       // the boxes overlap, both active
    void Hit(int entry = 0, int sound = -1) const;        // HitMember
    void Spark(int kind = EffectKind::EFFECT_IMPACT) const;        // SparkOnMember
    void Strike(int combatant, int entry, int wake = 1) const;   // HitEnemy
    void SparkEnemy(int kind = EffectKind::EFFECT_STRIKE_SPARK) const;   // SparkOnEnemy
    void StatDown(int combatant, int status, int amount) const;   // ApplyStatModifier, a down

    // Ends
    void Free();
    void EndEffectAction() const;   // gEffectRunning = 0, while this effect's action is current
    void EndEnemyAction() const;    // gEnemyActionRunning = 0, likewise
    // A hit that lingers unseen and still, and W frames after its hit frees the effect and ends
    // both actions (TickActorVanish); called every frame once the script may have hit.
    void Linger();
};

// ---------------------------------------------------------------------------------------------
// Particle: a single actor that sets itself up, moves, fades and frees itself

namespace Blink {
enum : int { NONE, THIRDS, TOGGLE };
}

namespace Heading {
enum : int {
    NONE,
    RANDOM,   // a random direction
    ANGLE,    // along headingAngle + rand(headingRand)
    PARAM,    // along the param + headingAngle
    OWNER,    // toward the owner's actor
};
}

// A shrinking piece is gone once its scale is below this.
constexpr float kGone = 0.1f;

struct Particle {
    // First run, in this order
    int frame = -1;          // -1: none (never drawn)
    int frameRand = 0;       // frame + rand(frameRand)
    int angle = 0;           // Actor.angle
    int randomAngle = 0;     // 1: Actor.angle = rand(255) instead
    Roll scale = {-1.0f};    // a base below 0: left as spawned
    int alpha = -1;          // -1: left as spawned
    int layered = 0;
    int heading = 0;         // Heading, at `speed`
    int headingAngle = 0;
    int headingRand = 0;
    Roll speed = {};
    float vx = 0.0f, vy = 0.0f;   // set when not 0
    float gravity = 0.0f;
    void (*start)(Script&) = nullptr;   // what else the first run sets
    // Every frame, in this order
    int blink = Blink::NONE;
    int fade = 0;
    int spin = 0;
    float damp = 1.0f;
    float grow = 0.0f;
    int growAfter = -1;      // grows only at ages above this
    void (*step)(Script&) = nullptr;    // what else every frame does
    // End: freed when any holds
    float freeBelowScale = 0.0f;
    int freeBelowAlpha = INT_MIN; // none: a piece faded out may still last to its end
    int freeAtAge = kForever;     // on the run at this age
    int freeOnFrame = -2;         // frame (-1: any) shown for more than freeFrameTime frames
    int freeFrameTime = 0;
};

// A bubble rising from a cloud's foot, shrinking after its age 30 (the pieces of the uplift
// cloud, kind 46, and of the poison clouds, kinds 176 and 180).
inline constexpr Particle kRisingBubble{.frame = 603, .scale = {0.5f, 10, 0.05f}, .vy = -1.0f,
                                       .grow = -0.05f, .growAfter = 30, .freeBelowScale = 0.01f};

void RunParticle(Script& e, const Particle& p);
// A kind with a single behaviour: variant 0 is the particle, any other variant does nothing.
void RunSingleParticle(int slot, const Particle& p);
// A kind whose every variant is one particle: variant v plays byVariant[v], others do nothing.
void RunParticleOfVariant(int slot, std::initializer_list<const Particle*> byVariant);

// ---------------------------------------------------------------------------------------------
// Emitter: rows of children spawned on the spawner's timeline

constexpr int kOwnKind = -1;

// Where a child goes, from the spawner's centre.
struct Place {
    float dx = 0.0f, dy = 0.0f;
    int spreadX = 0, spreadY = 0;   // + rand(n) pixels; a negative n subtracts rand(-n)
    int near = 0;                   // > 0: a random point at most this far away instead
};

struct EmitRow {
    int from = 0, to = 0;      // ages, both included
    int every = 1, rem = 0;    // on the ages with age % every == rem
    int kind = kOwnKind;
    int variant = 0;
    int param = 0;
    int paramRand = 0;         // param + rand(paramRand)
    int paramStep = 0;         // child i of the row: param + i x paramStep
    int count = 1;
    Place at = {};
    int ownerSelf = 0;         // 1: the spawner owns the children (else owner 0)
    int above = 0;             // > 0: searched from this many records above the spawner
    int sound = -1;            // played before the row's children
};

void Emit(Script& e, std::span<const EmitRow> rows);

// A group effect: its variant 0 emits its rows and goes on its run at age `freeAt`; variants
// 1..3 are particles.
struct Group {
    std::span<const EmitRow> rows = {};
    std::span<const EmitRow> more = {};  // rows shared with other groups
    int freeAt = kForever;
    const Particle* children[3] = {};    // variants 1, 2, 3
};

void RunGroup(int slot, const Group& g);

// ---------------------------------------------------------------------------------------------
// How a hit ends an effect

// An enemy attack's hits on the member of gTargetCombatant, tested every frame after the motion.
// Linger: on the first contact, the hit (entry 0) and the impact spark; the effect then lingers
// (the script calls e.Linger() every frame).
void HitAndLinger(Script& e);
// Hide: contact counts while tightCull is 1; on it an impact at the effect, which turns unseen,
// still and restarts its clock, and the hit; W frames on it ends the enemy action and goes.
void HitAndHide(Script& e);
// Free: on contact the hit and the impact spark (or the spark first), then the effect goes.
// True when it hit.
bool HitAndFree(Script& e, bool sparkFirst = false);

// A party shot that hit: unseen and still from now on, its clock restarted.
void VanishAfterHit(Script& e);
// The end of a member's first skill: while its strikes this turn are not all made (param + 1 of
// gActionsPerTurn) and the target lives, the member strikes again (its actor restarts SKILL_0);
// otherwise the action ends. The effect goes either way.
void FollowUp(Script& e);

// ---------------------------------------------------------------------------------------------
// Party-skill effects: what every character's effects share

// A party shot's first run: the frame, flying toward `target` at `speed` (aimed once), pointed
// from the target back along its path, culled tightly.
void AimPartyShot(Script& e, int target, int frame, float speed);
// Its contact, tested every frame while it is shown: vanish after the hit, HitEnemy(target,
// entry, 1) and SparkOnEnemy(spark). True on the frame it hit.
bool PartyShotContact(Script& e, int target, int entry, int spark);
// Unseen (it hit) and more than W frames on: the shot's time to end (follow-up, end or free).
bool PartyShotDone(const Script& e);
// The status roll of a party effect on enemy `target`: chance = the acting member's magic +
// bonus - int(the target type's ailment resistance x 0.4); when rand(0..99) is below it the
// status down goes on with `amount` ticks, else a miss mark shows on the target. True when it
// took.
bool StatusRoll(const Script& e, int target, int bonus, int status, int64_t amount);

// The heal ring (kinds 157 and 177): four orbs cross the controller's centre, the member of
// gTargetCombatant is healed at age 40 by its hit-list entry 0 (which `setAmount` writes first,
// when given), sparkles follow, and the action ends at age 100. Its children are of its own kind.
void RunHealRing(int slot, void (*setAmount)());

// ---------------------------------------------------------------------------------------------
// Pieces and shapes that kinds in more than one file share

// A trail image: its owner's angle, layered, fading by 16 and shrinking by 0.05 a frame.
extern const Particle kAfterimage;

// A spark child: a random angle and size, spinning and shrinking away.
constexpr Particle SparkChild(int frame)
{
    return {.frame = frame, .randomAngle = 1, .scale = {0.75f, 10, 0.05f}, .spin = -32,
            .grow = -0.05f, .freeBelowScale = kGone};
}

// A puff that rises and shrinks, and the row of them at ages 50, 54 and 58 (centre first).
extern const Particle kRisingPuff;
extern const EmitRow kRisingPuffs[5];

// Ray k of eight thrown out from a centre: speed 6 at angle 32k (k the param), gone at age 10.
extern const Particle kEightRay;

// The sparks a slash flash throws (variant 1 of kinds 34 and 79).
extern const Particle kSlashSpark;

// A flash shown at `angle` that throws six sparks (variant 1 of its own kind, or of `pieceKind`)
// on its first run, stretches sideways while shown, and at age 6 hides and restarts its clock.
// Its end is the caller's.
void RunSlashFlash(Script& e, int angle, int pieceKind = kOwnKind);

// A blinking flare that grows to full size, bursts at age 30 into an expanding flash and fifteen
// particles (param paramBase + rand(paramRand)), and goes at age 40.
void RunFlare(Script& e, int paramBase, int paramRand);

// ---------------------------------------------------------------------------------------------
// Enemy throws

// How much an arced throw of `kind` lifts its flight, by the thrower's actor slot (3 more for the
// guardian of type 119) and the target's party position; 0 (no lift) for any pair outside the
// table, a target at party position 3 included.
float ArcLift(int kind, int thrower, int position);
// An arced throw's first run: aimed at the target member at `speed`, lifted by ArcLift of its
// param, and bent down by gravity 1.
void ThrowInArc(Script& e, float speed);
