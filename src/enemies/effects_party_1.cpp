// The effects of character 1's skills: the strike and its strikes again, the guard flash, the
// heavy strike, the rush along the floor, the gamble orb, the spiral marks and the special's
// blast.
#include "battle/battle_rules.h"
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// A strike picture on the target (frames 737..740): hits the entry at age 2 while shown, and
// hides once its last frame has shown. True once it is hidden and more than W frames on.
bool RunStrikePicture(Script& e, int entry)
{
    Actor& a = e.a;
    if (e.Visible()) {
        if (e.At(2)) e.Strike(gTargetCombatant, entry, 1);
        if (a.frame == 740 && a.frameTime > 0) VanishAfterHit(e);
    }
    return PartyShotDone(e);
}

constexpr Particle kGuardFlash{
    .frame = 34, .scale = {0.0f},
    .step = [](Script& e) {
        e.GrowTo(0.2f, 1.0f);
        e.Flicker();
        if (e.After(20)) {
            for (int i = 0; i < 6; ++i) e.SpawnHere(EFFECT_PARTICLE, 4);
            e.Free();
        }
    }};

constexpr Particle kHeavyCharge{
    .frame = 80,
    .step = [](Script& e) {
        if (e.a.frame == 83 && e.Age() >= 2) e.Free();
    }};

constexpr Particle kRushStreak{
    .frame = 397, .vy = -12.0f,
    .step = [](Script& e) {
        if (e.Every(4)) e.SpawnNear(EFFECT_PARTICLE, 20, 5);
    }};

constexpr Particle kRushDebris{
    .frame = 536,
    .start = [](Script& e) {
        e.a.facing = SysGetRand(1);
        e.Launch(160 + SysGetRand(64), 4.0f);
        e.a.scale = Roll{0.3f, 4, 0.1f}.Draw();
        e.a.gravity = 1.0f;
        e.a.angle = SysGetRand(255);
    },
    .spin = 16,
    .step = [](Script& e) {
        if (e.Age() >= 3 && e.a.centerY > e.a.anchorY) e.Free();
    }};

constexpr Particle kGambleFlash{
    .frame = 80,
    .step = [](Script& e) {
        if (e.a.frame >= 83 && e.a.frameTime > 2) e.Free();
    }};
constexpr Particle kGambleTrail{.frame = 416, .scale = {2.0f}, .freeAtAge = 9};
constexpr Particle kGambleRing{.frame = 7, .scale = {0.0f}, .grow = 0.05f, .freeAtAge = 61};

constexpr Particle kSpiralMark{
    .frame = 272, .scale = {0.0f},
    .step = [](Script& e) {
        if (e.Before(30)) e.GrowTo(0.1f, 1.0f);
    }};
constexpr Particle kSpiralCentre{.frame = 15, .scale = {0.0f}, .grow = 0.1f};
constexpr Particle kSpiralBurst{.frame = 3, .scale = {0.0f}, .grow = 0.2f, .freeAtAge = 9};

constexpr Particle kBlastSpark{.frame = 737, .freeAtAge = 9};

}  // namespace

// Character 1's first skill: a strike on the target that hits the entry of its param, then strikes
// again or ends the action.
void RunEffect146(int slot)
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) e.Frame(737);
    if (RunStrikePicture(e, e.a.param)) FollowUp(e);
}

void RunEffect147(int slot)
{
    Script e(slot);
    RunParticle(e, kGuardFlash);
}

// The heavy strike lands on the target and ends the action; variant 1 is the charge over the
// member.
void RunEffect148(int slot)
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kHeavyCharge);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Frame(737);
        e.a.velX = 3.0f;
    }
    if (e.Visible() && e.Every(3)) e.SpawnNear(EFFECT_PARTICLE, 10, 5);
    if (RunStrikePicture(e, 0)) {
        e.EndEffectAction();
        e.Free();
    }
}

// The rush runs along the floor and, past x 390, strikes every enemy place in use with damage of
// its own; it ends the action W - 1 frames later.
void RunEffect150(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant == 1) return RunParticle(e, kRushStreak);
    if (a.variant == 2) return RunParticle(e, kRushDebris);
    if (a.variant != 0) return;
    if (e.At(1)) a.velX = 12.0f;
    if (a.centerX < 390 && e.Every(4, 1)) {
        e.SpawnHere(EFFECT_RUSH, 1);
        for (int i = 0; i < 3; ++i) e.Spawn(EFFECT_RUSH, a.centerX, a.centerY + 4, 2);
        e.Sound(36);
    }
    int& counter = a.scriptInts[0];
    if (counter == 0 && a.centerX > 390) {
        const int level = GetLevel(1) + 2;
        const int power = AddSaturated(GetStat(StatKind::POWER, 1), 5);
        for (int i = 0; i < gEnemyCount && i < kEnemyPlaces; ++i) {
            const int n = kFirstEnemy + i;
            gCombatants[n].hits[0] =
                ComputeDamage(level, n, power, PlaceType(n).defence, gActingCombatant, -1);
            e.Strike(n, 0, 1);
        }
        counter = 1;
        e.Damp(0.0f);
    }
    if (counter > 0) {
        if (counter >= Script::W()) {
            e.EndEffectAction();
            return e.Free();
        }
        ++counter;
    }
}

// The gamble orb drifts to the target, shakes on it for 60 frames, and hits with what the action
// stored there (a miss two times in three); it ends both actions W frames later.
void RunEffect152(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kGambleFlash);
    case 2: return RunParticle(e, kGambleTrail);
    case 3: return RunParticle(e, kGambleRing);
    default: return;
    }
    const int target = gTargetCombatant;
    int& shake = a.scriptInts[0];
    if (e.First()) {
        a.scale = 2.0f;
        e.Frame(755);
        e.FlyToward(target, 2.0f);
        if (IsActorSlot(target)) a.angle = AngleBetween(target, slot);
    }
    if (shake == 0 && e.Every(6)) e.Sound(37);
    if (shake == 0 && e.Touches(target)) {
        shake = 1;
        e.SpawnOn(target, EFFECT_GAMBLE_ORB, 3);
        e.Sound(55);
    }
    if (shake > 0) {
        if (shake % 2 == 0) e.Damp(-1.0f);
        if (++shake == 60) {
            a.linger = 1;
            e.Damp(0.0f);
            const Combatant* c = CombatantAt(target);
            if (!c || c->hits[0] == 0) {
                StopAllSe();
                e.Sound(73);
            } else {
                e.SpawnOn(target, EFFECT_GAMBLE_ORB, 1);
                e.Sound(42);
            }
            e.SparkEnemy(EFFECT_IMPACT);
            e.Strike(target, 0, 1);
        }
    }
    if (shake < 40 && e.Every(3)) e.SpawnNear(EFFECT_GAMBLE_ORB, 10, 2);
    e.Linger();
}

// The counter's marks: variant 0 along the spiral, variant 1 in the middle, variant 2 the burst
// a mark leaves when the action removes it.
void RunEffect153(int slot)
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: RunParticle(e, kSpiralMark); break;
    case 1: RunParticle(e, kSpiralCentre); break;
    case 2: RunParticle(e, kSpiralBurst); break;
    default: break;
    }
}

// The special's blast on the target (kinds 154 and 155): four sparks, then it lingers until 150.
void RunEffect154(int slot)
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kBlastSpark);
    if (e.a.variant != 0) return;
    if (e.Every(6) && e.Before(20)) {
        e.SpawnNear(EFFECT_SPECIAL_BLAST, 30, 1);
        e.Sound(24);
    }
    if (e.After(150)) e.Free();
}
