// Character 4's skill effects: the spark shot, the stat-down marks, the clouds of poison and
// sleep, the mending ring, the bursts and the dark vortex of its special.
#include <algorithm>

#include "battle/battle_rules.h"
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// A trail piece: its animation runs out, then it goes.
constexpr Particle kSparkTrail{.frame = 318, .freeOnFrame = 321, .freeFrameTime = 2};


// Magic and level of character 4, whose effects these are.
// In 64 bits: the sums of them must not wrap at a stat read from a save file at its ceiling.
int64_t M4() { return GetStat(StatKind::MAGIC, 4); }
int64_t L4() { return GetLevel(4); }
// 20 more chance with carry switch 22.
int Switch22Bonus() { return 20 * (CurrentSaveSlot().carrySwitches[22] != 0 ? 1 : 0); }

constexpr Particle kGlint{.frame = 595, .scale = {2.0f}, .grow = -0.05f, .freeBelowScale = kGone};
constexpr Particle kDownMark{.frame = 602, .vy = 1.0f, .grow = -0.05f, .growAfter = 50,
                             .freeBelowScale = kGone};

// The row of five marks 32 pixels over the enemy (centre first, then 16 and 32 pixels out on both
// sides), and the glints before them. Kind 175 sounds them, kind 179 does not.
void MarkTheEnemy(Script& e, bool sounds)
{
    if (e.Before(30) && e.Every(4)) {
        e.SpawnNear(e.a.kind, 30, 1);
        if (sounds) e.Sound(68);
    }
    for (int step = 0; step < 3; ++step) {
        if (!e.At(30 + 4 * step)) continue;
        if (step == 0) {
            e.Spawn(e.a.kind, e.a.centerX, e.a.centerY - 32, 2);
        } else {
            e.Spawn(e.a.kind, e.a.centerX - 16 * step, e.a.centerY - 32, 2);
            e.Spawn(e.a.kind, e.a.centerX + 16 * step, e.a.centerY - 32, 2);
        }
        if (sounds) e.Sound(53);
    }
}

// Bubbles every third frame after `after`, at the cloud's foot, above the controller in the table.
void Bubbles(Script& e, int after)
{
    if (e.After(after) && e.Every(3))
        e.SpawnAbove(70, e.a.kind, static_cast<float>(e.a.centerX + 25 - SysGetRand(50)),
                     e.a.centerY + 20, 2);
}

// A cloud that blinks, swells while age < `swellUntil` and then shrinks; true once it is gone.
bool Cloud(Script& e, int swellUntil, float swell, float shrink)
{
    if (e.First()) {
        e.Frame(577);
        e.a.scale = 0.0f;
    }
    e.BlinkThirds();
    e.Grow(e.Before(swellUntil) ? swell : -shrink);
    return !e.Before(swellUntil) && e.a.scale < kGone;
}

// A splinter of the defence-down burst (variants 2 and 3 of kind 178): thrown out the faster the
// smaller it is.
void ThrowSplinter(Script& e)
{
    e.LaunchRandom(static_cast<float>((1.2 - static_cast<double>(e.a.scale)) * 12.0));
}
constexpr Particle kSplinter{.frame = 392, .frameRand = 3, .randomAngle = 1,
                             .scale = {0.5f, 10, 0.05f}, .start = ThrowSplinter, .damp = 0.9f,
                             .grow = -0.05f, .growAfter = 20, .freeBelowScale = kGone};
constexpr Particle kSplinterB{.frame = 521, .randomAngle = 1, .scale = {0.5f, 10, 0.05f},
                              .start = ThrowSplinter, .spin = -8, .damp = 0.9f, .grow = -0.04f,
                              .growAfter = 20, .freeBelowScale = kGone};
constexpr Particle kDefenceBurst{
    .frame = 5, .scale = {2.0f},
    .step = [](Script& e) {
        e.Grow(-0.05f);
        if (e.a.scale >= kGone) return;
        for (int i = 0; i < 12; ++i) {
            e.SpawnHere(e.a.kind, 2);
            e.SpawnHere(e.a.kind, 3);
        }
        e.Free();
    }};

// The flower that opens over a sleeping cloud and bursts into eight rays.
void RunSleepFlower(Script& e)
{
    if (e.At(1)) {
        e.Frame(31);
        e.a.scale = 0.0f;
    }
    if (e.Before(31)) {
        if (e.After(0)) e.GrowTo(0.2f, 1.0f);
        return;
    }
    e.Grow(-0.1f);
    if (e.a.scale >= kGone) return;
    for (int k = 0; k < 8; ++k) e.SpawnHere(e.a.kind, 4, k);
    e.Free();
}

// The particles drawn into the dark vortex: large ones (variant 1) and small ones (variant 2),
// flying in from a point along the angle of their param.
constexpr Particle kVortexLarge{.frame = 546, .scale = {2.0f}, .heading = Heading::PARAM,
                                .headingAngle = 128, .speed = {15.0f, 4, -1.0f}, .spin = 32,
                                .damp = 0.9f, .grow = -0.04f, .freeBelowScale = 0.05f};
constexpr Particle kVortexSmall{.frame = 546, .scale = {1.0f}, .heading = Heading::PARAM,
                                .headingAngle = 128, .speed = {7.0f, 2, -1.0f}, .spin = 32,
                                .damp = 0.9f, .grow = -0.04f, .freeBelowScale = 0.05f};


}  // namespace

void RunEffect174(int slot)   // EFFECT_SPARK_SHOT
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant == 1) return RunParticle(e, kSparkTrail);
    if (a.variant != 0) return;
    int& target = a.scriptInts[0];
    if (e.First()) {
        e.Frame(268);
        e.FlyToward(gTargetCombatant, 6.0f);
        a.tightCull = 1;
        target = gTargetCombatant;
        a.linger = 0;
    }
    if (e.Visible()) {
        if (a.tightCull == 1 && e.Touches(target)) {
            a.tightCull = 0;
            e.Strike(target, a.param, 1);
            e.SparkEnemy(EFFECT_IMPACT);
            a.linger = 1;
            e.Damp(0.0f);
            a.alpha = 0;
        }
        if (e.Every(4)) e.SpawnHere(EFFECT_SPARK_SHOT, 1);
    }
    if (a.linger > 0) ++a.linger;
    // The shot never outlives the battle's end, and then strikes no more.
    if (gVictoryState != 0 || gDefeatState != 0) return e.Free();
    if (!e.Visible() && a.linger > Script::W()) FollowUp(e);
}


void RunEffect175(int slot)   // EFFECT_ATTACK_DOWN
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kGlint);
    case 2: return RunParticle(e, kDownMark);
    default: return;
    }
    if (e.At(1)) e.a.scriptInts[0] = gTargetCombatant;
    MarkTheEnemy(e, true);
    if (e.After(31) && e.Before(119) && e.Every(8)) e.Sound(53);
    if (e.At(121)) {
        StatusRoll(e, e.a.scriptInts[0], 100 + Switch22Bonus(), StatDown::DOWN_ATTACK,
                   (M4() + L4()) * 4 + 200);
        e.EndEffectAction();
        e.Free();
    }
}

void RunEffect176(int slot)   // EFFECT_POISON_CLOUD
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1:
        if (Cloud(e, 45, 0.14f, 0.6f)) e.Free();
        return;
    case 2: return RunParticle(e, kRisingBubble);
    default: return;
    }
    if (e.At(1)) e.SpawnHere(EFFECT_POISON_CLOUD, 1);
    Bubbles(e, 10);
    if (e.At(60)) StatusRoll(e, gTargetCombatant, 60, StatDown::DOWN_POISON, (M4() + L4() + 50) * 3);
    if (e.At(70)) e.Free();
}

void RunEffect177(int slot)   // EFFECT_MEND_RING
{
    RunHealRing(slot, [] {
        if (IsCombatantIndex(gTargetCombatant))
            gCombatants[gTargetCombatant].hits[0] = ClampToInt(12 * L4() + 7 * M4() + 60 - SysGetRand(20));
    });
}

void RunEffect178(int slot)   // EFFECT_DEFENCE_DOWN_BURST
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kDefenceBurst);
    case 2: return RunParticle(e, kSplinter);
    case 3: return RunParticle(e, kSplinterB);
    default: return;
    }
    // The enemy it sits on comes with it: by its first run the skill has moved the target on to
    // the last enemy, so each burst would roll on that one.
    if (e.At(0)) e.a.scriptInts[0] = e.a.param;
    if (e.At(1)) e.SpawnHere(EFFECT_DEFENCE_DOWN_BURST, 1);
    if (e.At(46)) {
        StatusRoll(e, e.a.scriptInts[0], 100 + Switch22Bonus(), StatDown::DOWN_DEFENCE,
                   (M4() + L4()) * 4 + 200);
        e.Free();
    }
}

void RunEffect179(int slot)   // EFFECT_ATTACK_DOWN_ALL
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kGlint);
    case 2: return RunParticle(e, kDownMark);
    default: return;
    }
    if (e.Before(30) && e.Every(4)) e.a.scriptInts[0] = e.a.param;
    MarkTheEnemy(e, false);
    if (e.At(90)) {
        StatusRoll(e, e.a.param, 90, StatDown::DOWN_ATTACK, 4 * M4() + 6 * L4() + 600);
        e.Free();
    }
}

void RunEffect180(int slot)   // EFFECT_TOXIC_SLEEP
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1:
        if (Cloud(e, 90, 0.07f, 0.3f)) {
            e.SpawnHere(EFFECT_TOXIC_SLEEP, 3);
            e.Free();
        }
        return;
    case 2: return RunParticle(e, kRisingBubble);
    case 3: return RunSleepFlower(e);
    case 4: return RunParticle(e, kEightRay);
    default: return;
    }
    if (e.At(1)) {
        e.SpawnHere(EFFECT_TOXIC_SLEEP, 1);
        e.a.scriptInts[0] = e.a.param;
    }
    Bubbles(e, 20);
    if (e.At(151)) {
        const int enemy = e.a.param;
        // Two rolls, each on its own; one that takes wakes the enemy's actor to stand idle anew.
        if (StatusRoll(e, enemy, 60, StatDown::DOWN_POISON, 1000)) RestartAction(enemy, EnemyAction::IDLE);
        if (StatusRoll(e, enemy, 80, StatDown::DOWN_SLEEP, 1000)) RestartAction(enemy, EnemyAction::IDLE);
        e.Free();
    }
}

void RunEffect182(int slot)   // EFFECT_SPECIAL_VORTEX
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kVortexLarge);
    case 2: return RunParticle(e, kVortexSmall);
    default: return;
    }
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(717);
        a.scale = 0.0f;
    }
    if (e.Before(60)) {
        a.scale = std::min(a.scale + 0.02f, 0.3f);
        if (e.Every(3)) {
            const int r = SysGetRand(255);
            e.SpawnAlong(EFFECT_SPECIAL_VORTEX, r, 64.0f, 2, r);
        }
    }
    if (e.At(60)) {
        e.Sound(70);
        e.Sound(55);
    }
    if (!e.Before(60) && !e.After(240)) {
        if (a.scale < 2.0f) {
            a.scale += 0.1f;
        } else if (e.Before(220) && e.Every(3)) {
            a.scale = 2.0f;
            const int r = SysGetRand(255);
            e.SpawnAlong(EFFECT_SPECIAL_VORTEX, r, 128.0f, 1, r);
        }
    }
    if (e.After(240)) {
        a.scale -= 0.1f;
        if (a.scale < kGone) e.Free();
    }
}
