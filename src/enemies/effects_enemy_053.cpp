// Enemy-skill effects, first half: the bolts and throws that carry an enemy's hit to the party,
// the sweeps, and the showers and bursts of the enemies' special actions.
//
// The member an attack hits is gTargetCombatant; its hit list already holds the damage the
// enemy's turn rolled, so an effect only chooses when to apply it and which entry.
#include <algorithm>
#include <cmath>

#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

// A bolt aimed once at the target member, its picture turned away from it, that counts its hit
// only while tightly culled (kinds 53, 54).
void StartHidingBolt(Script& e, int frame, float speed)
{
    if (!e.First()) return;
    e.Frame(frame);
    e.FlyToward(gTargetCombatant, speed);
    if (IsActorSlot(gTargetCombatant)) e.a.angle = AngleBetween(e.slot, gTargetCombatant);
    e.a.tightCull = 1;
}

// The trail of a ghost streak, every third age: an afterimage it owns and a spark beside it.
void LeaveGhostTrail(Script& e, int afterimage, int spark)
{
    if (!e.Every(3)) return;
    e.SpawnHere(e.a.kind, afterimage, 0, e.slot);
    const float y = e.a.centerY - 6.0f + static_cast<float>(SysGetRand(12));
    e.Spawn(e.a.kind, e.a.centerX, y, spark);
}

// Kinds 65 and 66 start at age 1: turned right, swept to the left.
void StartSweep(Script& e)
{
    if (!e.At(1)) return;
    e.a.facing = 1;
    e.a.angle = 128;
    e.Frame(e.a.param == 0 ? 401 : 406);
    e.a.velX = -8.0f;
}

// Kinds 70 and 72 gather particles from a ring for 30 frames and swell from age 25.
void Gather(Script& e, float rx, float ry, float fullScale)
{
    if (e.Before(30)) e.SpawnOnEllipse(e.a.kind, SysGetRand(255), rx, ry, 1, 0, e.slot);
    if (!e.Before(25)) e.GrowTo(0.1f, fullScale);
}

constexpr Particle kTrailChip{
    .frame = 554, .randomAngle = 1, .scale = {0.5f, 10, 0.1f}, .grow = -0.1f,
    .freeBelowScale = kGone};

constexpr Particle kRainStreak{
    .vx = -16.0f, .vy = 2.0f, .start = [](Script& e) { e.Frame(112 + 4 * e.a.param); }};

constexpr Particle kPoisonDrop{.frame = 603, .grow = -0.1f, .freeBelowScale = kGone};

constexpr Particle kStretchFlash{
    .frame = 60, .angle = 80, .step = [](Script& e) { e.Stretch(0.4f); }, .freeAtAge = 6};

constexpr Particle kGhostStreak{
    .frame = 601, .alpha = 255, .layered = 1, .heading = Heading::RANDOM, .speed = {8.0f},
    .step = [](Script& e) { LeaveGhostTrail(e, 2, 3); }};
constexpr Particle kGhostSpark = SparkChild(534);
constexpr EmitRow kStreakBurst[] = {{.from = 1, .to = 40, .every = 2, .rem = 1, .variant = 1}};
constexpr Group kStreakBurstGroup{
    .rows = kStreakBurst, .freeAt = 41, .children = {&kGhostStreak, &kAfterimage, &kGhostSpark}};

// Kind 69's blobs: the later, the larger (the size stops growing at param 10).
constexpr Particle kBlob{
    .frame = 759,
    .start = [](Script& e) { e.a.scale = Roll{0.75f, 0, 0.4f}.At(std::min(e.a.param, 10)); },
    .freeAtAge = 31};

constexpr Particle kChargeMote{
    .frame = 521, .randomAngle = 1, .scale = {0.75f, 10, 0.05f}, .heading = Heading::OWNER,
    .speed = {4.0f}, .spin = -32, .freeAtAge = 8};
constexpr Particle kWideChargeMote{
    .frame = 522, .randomAngle = 1, .scale = {0.75f, 10, 0.05f}, .heading = Heading::OWNER,
    .speed = {5.0f}, .spin = -32, .freeAtAge = 8};
constexpr Particle kWideChargeSpark = SparkChild(522);

constexpr Particle kPlainFrame{.frame = 0};

constexpr Particle kSwellColumn{.frame = 397, .vy = -10.0f};
constexpr Particle kSwellChip{
    .frame = 554, .scale = {0.5f, 5, 0.1f}, .heading = Heading::RANDOM, .speed = {4.0f},
    .start = [](Script& e) { e.a.facing = SysGetRand(1); },
    .spin = 8, .damp = 0.9f, .grow = -0.05f, .growAfter = 30, .freeBelowScale = kGone};

// The smaller streaks are the slower.
constexpr Particle kWindStreak{
    .frame = 62, .scale = {0.2f, 80, 0.01f},
    .start = [](Script& e) { e.a.velX = -10.0f - 6.0f * (2.0f - e.a.scale); },
    .blink = Blink::TOGGLE};

// Scratch entries.
enum : int { kTurned = 0 };   // kind 57
enum : int { kHit = 0 };      // kind 68

}  // namespace

// ---------------------------------------------------------------------------------------------

void RunEffect053(int slot)   // EFFECT_AIMED_BOLT
{
    Script e(slot);
    if (e.a.variant != 0) return;
    StartHidingBolt(e, 20, 6.0f);
    HitAndHide(e);
}

void RunEffect054(int slot)   // EFFECT_TRAIL_BOLT: sheds chips as it flies
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        StartHidingBolt(e, 24, 8.0f);
        if (e.Visible() && e.Every(3)) e.SpawnNear(EFFECT_TRAIL_BOLT, 10, 1);
        return HitAndHide(e);
    case 1: return RunParticle(e, kTrailChip);
    }
}

void RunEffect055(int slot)   // EFFECT_SLOW_BOLT
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Frame(408);
        e.Move(-12.0f, 0.0f);
        e.FlyToward(gTargetCombatant, 5.0f);
    }
    HitAndLinger(e);
    e.Linger();
}

void RunEffect056(int slot)   // EFFECT_STREAK_RAIN: streaks sweep in from the right
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.Every(4)) {
            const float y = static_cast<float>(SysGetRand(240) - 40);
            e.Spawn(EFFECT_STREAK_RAIN, 438.0f, y, 1, e.a.param);
        }
        if (e.After(80)) e.Free();
        return;
    case 1: return RunParticle(e, kRainStreak);
    }
}

void RunEffect057(int slot)   // EFFECT_BOOMERANG: out past the target and back; never hits
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(520);
        if (IsActorSlot(gTargetCombatant)) {
            const Actor& t = gActors[gTargetCombatant];
            double dx = std::abs(static_cast<double>(a.centerX) - t.centerX);
            a.velX = static_cast<float>(-6.0 - dx / 20);
            a.velY = static_cast<float>((static_cast<double>(t.centerY) - a.centerY) / 20);
        }
    }
    e.Spin(-32);
    a.velX += 0.6f;
    // Turning back, it curves along the mirror of its way out.
    if (a.velX > 0.0f && e.Once(kTurned)) a.velY = -a.velY;
    if (a.centerX > a.anchorX) e.Free();
}

void RunEffect058(int slot)   // EFFECT_POISON_BOLT: one per member, each hits and poisons its own
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        gTargetCombatant = a.param;
        if (e.First()) {
            e.Frame(610);
            e.FlyToward(gTargetCombatant, 10.0f);
        }
        e.Spin(-32);
        if (e.Every(2, 1)) e.SpawnNear(EFFECT_POISON_BOLT, 8, 1);
        if (e.Touches(gTargetCombatant)) {
            e.Hit();
            e.Spark();
            e.Sound(59);
            e.StatDown(gTargetCombatant, StatDown::DOWN_POISON, 400);
            e.Free();
        }
        return;
    case 1: return RunParticle(e, kPoisonDrop);
    }
}

void RunEffect059(int slot)   // EFFECT_STRETCH_FLASH
{
    RunSingleParticle(slot, kStretchFlash);
}

void RunEffect060(int slot)   // EFFECT_LOB: a spinning throw in an arc
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Frame(e.a.param > 6 ? 545 : 544);
        SetActorWidth(10, slot);
        SetActorHeight(10, slot);
        ThrowInArc(e, 6.0f);
    }
    e.Spin(-16);
    HitAndFree(e, /*sparkFirst*/ true);
}

void RunEffect061(int slot)   // EFFECT_GHOST_BOLT
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(601);
            e.a.layered = 1;
            e.a.alpha = 255;
            e.FlyToward(gTargetCombatant, 5.0f);
        }
        if (e.Visible()) LeaveGhostTrail(e, 1, 2);
        HitAndLinger(e);
        return e.Linger();
    case 1: return RunParticle(e, kAfterimage);
    case 2: return RunParticle(e, kGhostSpark);
    }
}

void RunEffect062(int slot)   // EFFECT_STREAK_BURST: twenty ghost streaks in all directions
{
    RunGroup(slot, kStreakBurstGroup);
}

void RunEffect064(int slot)   // EFFECT_LOB_NARROW: a throw in an arc
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Frame(232);
        SetActorWidth(4, slot);
        SetActorHeight(24, slot);
        ThrowInArc(e, 6.0f);
    }
    if (e.Visible()) HitAndFree(e);
}

void RunEffect065(int slot)   // EFFECT_SWEEP
{
    Script e(slot);
    if (e.a.variant != 0) return;
    StartSweep(e);
    HitAndLinger(e);
    e.Linger();
}

void RunEffect066(int slot)   // EFFECT_SWEEP_TOUCH: shows the touch, the enemy's script hits
{
    Script e(slot);
    if (e.a.variant != 0) return;
    StartSweep(e);
    if (!e.Touches(gTargetCombatant)) return;
    const Combatant* target = CombatantAt(gTargetCombatant);
    if (target && target->hits[0] != 0) {
        e.Sound(4);
        e.Spark();
    }
    e.Free();
}

void RunEffect067(int slot)   // EFFECT_MEMBER_STRIKE: stamps and hits the member of its param
{
    Script e(slot);
    const int member = e.a.param;
    if (e.a.variant != 0) return;
    if (IsActorSlot(member)) {
        e.Spawn(EFFECT_STAMP_A, gActors[member].centerX, gActors[member].centerY + 20.0f, 0);
        gTargetCombatant = member;
        e.Hit();
    }
    e.Free();
}

void RunEffect068(int slot)   // EFFECT_DELAYED_BOLT: waits, then flies; hits with its variant's entry
{
    Script e(slot);
    const int target = e.a.param;
    if (e.First()) e.Frame(383);
    if (e.At(24)) e.FlyToward(target, 8.0f);
    if (e.Touches(target) && e.Once(kHit)) {
        e.SpawnHere(EFFECT_IMPACT, 0);
        e.Hit(e.a.variant);
    }
}

void RunEffect069(int slot)   // EFFECT_BLOB_TRAIL: a row of growing blobs to the left
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.Every(6))
            e.Spawn(EFFECT_BLOB_TRAIL, e.a.centerX - 2.0f * e.Age(), e.a.centerY, 1, e.Age() / 3);
        if (e.After(100)) e.Free();
        return;
    case 1: return RunParticle(e, kBlob);
    }
}

void RunEffect070(int slot)   // EFFECT_CHARGE_ORB: gathers, then flies at the target
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(515);
            e.a.scale = 0.0f;
        }
        Gather(e, 30.0f, 30.0f, 2.0f);
        if (e.At(40)) {
            e.Sound(23);
            e.FlyToward(gTargetCombatant, 7.0f);
        }
        HitAndFree(e);
        return;
    case 1: return RunParticle(e, kChargeMote);
    }
}

void RunEffect071(int slot)   // EFFECT_PLAIN_FRAME (and 77)
{
    RunSingleParticle(slot, kPlainFrame);
}

void RunEffect072(int slot)   // EFFECT_CHARGE_ORB_WIDE: gathers, then flies shedding sparks
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(314);
            e.a.scale = 0.0f;
            e.a.tightCull = 1;
        }
        Gather(e, 40.0f, 30.0f, 1.0f);
        if (e.At(40)) {
            e.FlyToward(gTargetCombatant, 8.0f);
            e.Sound(23);
        }
        if (e.After(40) && e.Visible()) {
            e.SpawnNear(EFFECT_CHARGE_ORB_WIDE, 10, 2);
            HitAndLinger(e);
        }
        return e.Linger();
    case 1: return RunParticle(e, kWideChargeMote);
    case 2: return RunParticle(e, kWideChargeSpark);
    }
}

void RunEffect073(int slot)   // EFFECT_SWELL_BURST: swells, then bursts upwards
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(503);
            e.a.scale = 0.0f;
        }
        e.Grow(0.1f);
        if (e.At(20)) {
            e.SpawnHere(EFFECT_SWELL_BURST, 1);
            for (int i = 0; i < 8; ++i) e.SpawnHere(EFFECT_SWELL_BURST, 2);
            e.Free();
        }
        return;
    case 1: return RunParticle(e, kSwellColumn);
    case 2: return RunParticle(e, kSwellChip);
    }
}

void RunEffect074(int slot)   // EFFECT_VOLLEY_BOLT (and 76): hits with the entry of its param
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Frame(231);
        SetActorHeight(10, slot);
        e.a.velX = -9.0f;
    }
    if (e.Visible() && e.Touches(gTargetCombatant)) {
        e.SpawnHere(EFFECT_IMPACT, 0);
        e.Hit(e.a.param);
        e.Free();
    }
}

void RunEffect075(int slot)   // EFFECT_WIND_STREAK
{
    RunSingleParticle(slot, kWindStreak);
}
