// Enemy-skill effects, third part: the HP veil, puff and aimed bolts, the skimmer, the breath beam,
// fountains and sprays, the ward flash and the sleep orb.
#include <algorithm>

#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

// Whether the enemy's turn rolled any damage for the member in `slot` (its hit-list entry 0).
bool RolledAHit(int slot)
{
    const Combatant* c = CombatantAt(slot);
    return c != nullptr && c->hits[0] != 0;
}

// A bolt aimed once at the actor in `target`, its picture turned away from it (kinds 104, 111).
void AimBolt(Script& e, int frame, int target, float speed)
{
    e.Frame(frame);
    e.FlyToward(target, speed);
    if (IsActorSlot(target)) e.a.angle = AngleBetween(target, e.slot) + 128;
}

// Kinds 101 and 102: a puff bolt flies at the target member, leaving a puff every fourth frame.
void StartPuffBolt(Script& e, float scale, float speed)
{
    if (e.First()) {
        e.Frame(268);
        e.a.scale = scale;
        e.FlyToward(gTargetCombatant, speed);
    }
    if (e.Every(4)) e.SpawnHere(EFFECT_SPARK_SHOT, 1);
}

constexpr Particle kVeilBlob{
    .frame = 780, .scale = {0.0f},
    .step = [](Script& e) {
        if (e.At(100)) gHpHidden = 1;
        if (e.After(120)) e.Grow(-0.1f);
        else e.Grow(e.a.scale < 1.0f ? 0.1f : 0.05f);
    },
    .freeBelowScale = kGone};

constexpr Particle kFountainSpark{
    .frame = 514, .scale = {1.0f, 50, 0.01f}, .heading = Heading::ANGLE, .headingAngle = 144,
    .headingRand = 64, .speed = {8.0f, 30, 0.1f},
    .start = [](Script& e) { e.a.gravity = e.a.scale; },
    .spin = -16};

constexpr EmitRow kFountainRows[] = {
    {.from = 0, .to = 89, .every = 2, .variant = 1},
    {.from = 0, .to = 89, .every = 6, .count = 0, .sound = 104},
};

constexpr Group kSparkFountain{.rows = kFountainRows, .freeAt = 141, .children = {&kFountainSpark}};

constexpr Particle kSprayDrop{
    .frame = 543,
    .start = [](Script& e) {
        e.a.velX = -1.0f - 0.1f * static_cast<float>(SysGetRand(140));
        e.a.velY = 0.1f * static_cast<float>(SysGetRand(10));
        e.a.gravity = -0.1f - 0.01f * static_cast<float>(SysGetRand(30));
    },
    .damp = 0.95f,
    .step = [](Script& e) {
        if (e.a.velX > -0.2f) e.Grow(-0.1f);
    },
    .freeBelowScale = kGone};

constexpr EmitRow kSprayRows[] = {{.from = 2, .to = 12, .every = 2, .variant = 1, .count = 6}};

constexpr Particle kWardFlash{
    .frame = 14, .scale = {0.0f}, .blink = Blink::THIRDS,
    .step = [](Script& e) {
        e.GrowTo(0.1f, 1.0f);
        if (e.At(31))
            for (int i = 0; i < 6; ++i) e.SpawnHere(EFFECT_PARTICLE, 5);
    },
    .freeAtAge = 31};

// The head (first frame 257) and body segments (285) of the breath beam follow their beam's clock:
// they open over the beam's first 30 frames, flicker between two frames, and close from its 81st.
void RunBeamPiece(Script& e, int firstFrame)
{
    const int beam = e.a.owner;
    if (!IsActorSlot(beam) || gActors[beam].active <= 0 ||
        gActors[beam].kind != EFFECT_BREATH_BEAM)
        return e.Free();
    const int beamAge = gActors[beam].actionTime;
    if (e.First()) e.Frame(firstFrame);
    if (e.Before(2))
        e.a.scaleY = 0.0f;
    else if (beamAge < 30)
        e.a.scaleY = std::min(1.0f, e.a.scaleY + 0.2f);
    e.a.frameTime = 0;
    e.a.frame = firstFrame + beamAge / 3 % 2;
    if (beamAge >= 81) {
        e.a.scaleY -= 0.2f;
        if (e.a.scaleY < kGone) e.Free();
    }
}

}  // namespace

void RunEffect100(int slot)   // EFFECT_HP_VEIL
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        for (int i = 0; i < 6; ++i) e.SpawnNear(EFFECT_HP_VEIL, 40, 1);
        return e.Free();
    case 1: return RunParticle(e, kVeilBlob);
    }
}

void RunEffect101(int slot)   // EFFECT_PUFF_BOLT
{
    Script e(slot);
    if (e.a.variant != 0) return;
    StartPuffBolt(e, 1.0f, 6.0f);
    if (e.Touches(gTargetCombatant)) {
        e.Hit();
        if (RolledAHit(gTargetCombatant)) e.SpawnHere(EFFECT_IMPACT, 0);
        e.Free();
    }
}

void RunEffect102(int slot)   // EFFECT_BIG_PUFF_BOLT
{
    Script e(slot);
    if (e.a.variant != 0) return;
    StartPuffBolt(e, 2.0f, 8.0f);
    HitAndFree(e);
}

void RunEffect103(int slot)   // EFFECT_SKIMMER: flies low, levels off at the target's height
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Move(-8.0f, 0.0f);
        SetActorWidth(10, slot);
        SetActorHeight(20, slot);
        e.Frame(582 + SysGetRand(2));
        e.a.gravity = 0.2f;
        e.FlyToward(gTargetCombatant, 7.0f);
        e.a.velY -= 1.0f;   // a little lift on top of the aim, which its gravity bends down
    }
    if (e.a.velY > 0.0f && IsActorSlot(gTargetCombatant) &&
        gActors[gTargetCombatant].centerY < e.a.centerY) {
        e.a.velY = 0.0f;
        e.a.gravity = 0.0f;
    }
    HitAndLinger(e);
    e.Linger();
}

void RunEffect104(int slot)   // EFFECT_RANDOM_BOLT: hits the member of its param
{
    Script e(slot);
    if (e.a.variant != 0) return;
    const int member = e.a.param;
    if (e.First()) {
        e.Move(-8.0f, 0.0f);
        SetActorWidth(10, slot);
        SetActorHeight(20, slot);
        AimBolt(e, 583, member, 8.0f);
    }
    if (e.Touches(member)) {
        gTargetCombatant = member;
        e.Hit();
        e.Spark();
        e.Free();
    }
}

void RunEffect105(int slot)   // EFFECT_BREATH_BEAM
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.At(1)) {
            e.Move(-16.0f, 8.0f);
            e.SpawnHere(EFFECT_BREATH_BEAM, 1, 0, slot);
        }
        if (!e.Before(2) && !e.After(12))
            e.Spawn(EFFECT_BREATH_BEAM, e.a.centerX - static_cast<float>(32 * e.Age() - 32),
                    e.a.centerY, 2, 0, slot);
        if (e.After(90)) e.Free();
        return;
    case 1: return RunBeamPiece(e, 257);
    case 2: return RunBeamPiece(e, 285);
    }
}

void RunEffect106(int slot)   // EFFECT_SPARK_FOUNTAIN
{
    RunGroup(slot, kSparkFountain);
}

void RunEffect107(int slot)   // EFFECT_DRIFT_SPRAY: drops drift left and rise
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.At(1)) e.Move(-24.0f, 4.0f);
        Emit(e, kSprayRows);
        if (!e.Before(141)) e.Free();
        return;
    case 1: return RunParticle(e, kSprayDrop);
    }
}

void RunEffect108(int slot)   // EFFECT_WARD_FLASH
{
    RunSingleParticle(slot, kWardFlash);
}

void RunEffect109(int slot)   // EFFECT_STILL_FRAME
{
    RunSingleParticle(slot, Particle{.frame = 335});
}

void RunEffect110(int slot)   // EFFECT_FLICKER_POP
{
    Script e(slot);
    if (e.a.variant == 0) RunFlare(e, 0, 0);
}

void RunEffect111(int slot)   // EFFECT_TARGET_BOLT: hits with the entry of its variant
{
    Script e(slot);
    const int member = e.a.param;
    if (e.First()) AimBolt(e, 22, member, 9.0f);
    if (e.Touches(member)) {
        e.SpawnHere(EFFECT_IMPACT, 0);
        e.Hit(e.a.variant);
        e.Free();
    }
}

void RunEffect112(int slot)   // EFFECT_SLEEP_ORB
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.First()) e.Frame(31);
        e.a.scale = 1.0f + 0.2f * SinOf(3 * e.Age());
        if (e.At(60)) {
            if (SysGetRand(99) <= 25 && CombatantAt(gTargetCombatant) != nullptr)
                e.StatDown(gTargetCombatant, StatDown::DOWN_SLEEP, 1000);
            for (int p = 0; p < 8; ++p) e.SpawnHere(EFFECT_SLEEP_ORB, 1, p);
            e.Free();
        }
        return;
    case 1: return RunParticle(e, kEightRay);
    }
}
