// The effects of character 2's skills: the slash and its strikes again, the heal ring, the down
// slash, the drain orbs, the blades, the triple orb and the tilted slash.
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

int OwnerAge(const Script& e)
{
    const int owner = e.a.owner;
    return IsActorSlot(owner) && gActors[owner].active > 0 ? gActors[owner].actionTime : -1;
}

constexpr Particle kHealOrb{
    .frame = 526, .scale = {0.0f},
    .step = [](Script& e) {
        e.GrowTo(0.1f, 1.0f);
        if (e.At(30)) e.Launch(160 + 64 * e.a.param, 6.0f);
        if (OwnerAge(e) == 40) e.Free();
    }};
constexpr Particle kHealSparkle{.frame = 259, .scale = {1.0f}, .grow = -0.1f,
                                .freeBelowScale = kGone};

constexpr Particle kDownStroke{
    .frame = 29, .angle = 136, .heading = Heading::ANGLE, .headingAngle = 64, .speed = {4.0f},
    .spin = 4, .damp = 0.9f,
    .step = [](Script& e) {
        e.a.scaleX -= 0.1f;
        if (e.a.scaleX < kGone) e.Free();
    },
    .freeAtAge = 5};

constexpr Particle kDrainOrb{
    .frame = 526, .heading = Heading::ANGLE, .headingAngle = 192, .headingRand = 128,
    .speed = {8.0f},
    .step = [](Script& e) {
        if (e.Before(10))
            e.Damp(0.9f);
        else
            e.FlyToward(gActingCombatant, 6.0f);
        if (e.Touches(gActingCombatant)) {
            e.Flash(10);
            e.Free();
        }
    }};

constexpr Particle kBladeBurst{
    .frame = 568, .scale = {1.0f}, .heading = Heading::RANDOM, .speed = {6.0f},
    .start = [](Script& e) { e.a.facing = SysGetRand(1); },
    .spin = 8, .damp = 0.9f, .grow = -0.05f, .freeBelowScale = kGone};

constexpr int kTripleOrbFrames[3] = {515, 595, 547};
constexpr int kTripleOrbMotes[3] = {2, 4, 3};

constexpr Particle kTripleOrb{
    .scale = {0.0f},
    .start = [](Script& e) {
        const int k = e.a.param % 3;
        e.Frame(kTripleOrbFrames[k]);
        e.Move(50.0f * CosOf(85 * k), 50.0f * SinOf(85 * k));
        e.Sound(40);
    },
    .step = [](Script& e) {
        if (e.Every(6)) e.SpawnHere(EFFECT_PARTICLE, kTripleOrbMotes[e.a.param % 3]);
        e.GrowTo(0.1f, 2.0f);
        const int ownerAge = OwnerAge(e);
        if (ownerAge == 80) e.FlyToward(e.a.owner, 6.0f);
        if (ownerAge == 90) e.Free();
    }};
constexpr Particle kTripleGlow{.frame = 3, .scale = {0.0f}, .layered = 1, .fade = -20, .grow = 0.2f,
                               .freeBelowAlpha = 10};

// Kinds 156 and 164: a slash on the target that hits the entry of its param at once. True once it
// is hidden and more than W frames on.
bool RunSlash(Script& e, int angle)
{
    if (e.First()) e.Strike(gTargetCombatant, e.a.param, 1);
    RunSlashFlash(e, angle, EFFECT_SLASH);
    return PartyShotDone(e);
}

}  // namespace

// Character 2's first skill: a slash on the target, then strikes again or ends the action.
void RunEffect156(int slot)
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kSlashSpark);
    if (e.a.variant != 0) return;
    if (RunSlash(e, -8)) FollowUp(e);
}

// The heal ring over the member: four orbs cross its centre, the member is healed at age 40 by
// the amount its action stored, and the action ends at age 100. Variant 2, the sparkle, serves
// other heals too.
void RunEffect157(int slot)
{
    RunHealRing(slot, nullptr);
}

void RunHealRing(int slot, void (*setAmount)())
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kHealOrb);
    case 2: return RunParticle(e, kHealSparkle);
    default: return;
    }
    const int kind = e.a.kind;   // the children are of the ring's own kind
    if (e.At(1)) {
        e.Sound(40);
        for (int i = 0; i < 4; ++i) e.SpawnAlong(kind, 32 + 64 * i, 40.0f, 1, i, slot);
    }
    if (e.At(40)) {
        if (setAmount) setAmount();
        TraceScript(slot, ScriptOp::HEAL_MEMBER, gTargetCombatant, 0);
        HealMember(0);
        e.Sound(20);
    }
    if (e.Age() >= 40 && e.Age() <= 58 && e.Every(2)) e.SpawnNear(kind, 30, 2);
    if (e.At(100)) {
        e.EndEffectAction();
        e.Free();
    }
}

// Two strokes down over an enemy the action hit, and a slash flash.
void RunEffect158(int slot)
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kDownStroke);
    if (e.a.variant != 0) return;
    if (e.At(1)) e.SpawnHere(EFFECT_DOWN_SLASH, 1);
    if (e.At(5)) {
        e.SpawnHere(EFFECT_DOWN_SLASH, 1);
        e.SpawnHere(EFFECT_SLASH_FLASH, 0, 80);
        e.Free();
    }
}

// Five orbs leave the drained enemy and home in on the acting member.
void RunEffect159(int slot)
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kDrainOrb);
    if (e.a.variant != 0) return;
    for (int i = 0; i < 5; ++i) e.SpawnHere(EFFECT_DRAIN_ORBS, 1);
    e.Free();
}

// Blades: variant 0 flies up from the member, variant 1 flies at the target from afar and bursts
// on it (variant 2). The action applies the hit.
void RunEffect162(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(331 + a.param);
            a.scriptInts[0] = SysGetRand(64);
            e.Launch(160 + a.scriptInts[0], 12.0f);
            a.angle = 160 + a.scriptInts[0];
        }
        break;
    case 1:
        if (e.First()) {
            e.Frame(331 + a.param);
            e.FlyToward(gTargetCombatant, 12.0f);
            if (IsActorSlot(gTargetCombatant)) a.angle = AngleBetween(gTargetCombatant, slot);
        }
        if (e.Touches(gTargetCombatant)) {
            e.Sound(24);
            e.SpawnOn(gTargetCombatant, EFFECT_BLADE, 2);
            e.Free();
        }
        break;
    case 2: RunParticle(e, kBladeBurst); break;
    default: break;
    }
}

// Three orbs gather around the member and sink into it, then glows.
void RunEffect163(int slot)
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.At(1) || e.At(11) || e.At(21)) e.SpawnHere(EFFECT_TRIPLE_ORB, 1, e.Age() / 10, slot);
        if (e.At(90)) e.Sound(98);
        if (e.At(90) || e.At(94) || e.At(98)) e.SpawnHere(EFFECT_TRIPLE_ORB, 2);
        if (e.At(121)) e.Free();
        break;
    case 1: RunParticle(e, kTripleOrb); break;
    case 2: RunParticle(e, kTripleGlow); break;
    default: break;
    }
}

// One strike of the random slashes: tilted by its param, it hits the entry of its param. The
// action ends itself.
void RunEffect164(int slot)
{
    Script e(slot);
    if (e.a.variant != 0) return;
    constexpr int kTilts[4] = {-8, 8, -24, 24};
    if (e.First()) e.a.scale = 1.5f;
    if (RunSlash(e, kTilts[((e.a.param % 4) + 4) % 4])) e.Free();
}
