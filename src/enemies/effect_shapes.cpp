// Pieces and shapes that kinds written in different files share, and the lift of the enemies'
// arced throws.
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

// The start copies the owner's angle only when the owner slot is valid. Otherwise the afterimage
// keeps the angle its spawner gave it.
const Particle kAfterimage{
    .frame = 601, .alpha = 255, .layered = 1,
    .start = [](Script& e) { if (IsActorSlot(e.a.owner)) e.a.angle = gActors[e.a.owner].angle; },
    .fade = -16, .grow = -0.05f, .freeBelowAlpha = 10};

const Particle kRisingPuff{
    .frame = 586, .vy = -4.0f, .damp = 0.9f, .grow = -0.1f, .growAfter = 14,
    .freeBelowScale = kGone};

// The five puffs come in three waves, 4 frames apart: one under the centre at age 50, then pairs
// 12 px and 24 px to either side.
const EmitRow kRisingPuffs[5] = {
    {.from = 50, .to = 50, .variant = 2, .at = {.dy = 12}},
    {.from = 54, .to = 54, .variant = 2, .at = {.dx = 12, .dy = 12}},
    {.from = 54, .to = 54, .variant = 2, .at = {.dx = -12, .dy = 12}},
    {.from = 58, .to = 58, .variant = 2, .at = {.dx = 24, .dy = 12}},
    {.from = 58, .to = 58, .variant = 2, .at = {.dx = -24, .dy = 12}},
};

// The step launches at 32 × param on every run, so params 0..7 fan the rays out 32 angle units
// apart.
const Particle kEightRay{
    .frame = 554, .step = [](Script& e) { e.Launch(32 * e.a.param, 6.0f); }, .freeAtAge = 10};

const Particle kSlashSpark{
    .frame = 516, .scale = {1.0f, 10, 0.1f}, .heading = Heading::RANDOM, .speed = {6.0f, 20, 0.1f},
    .damp = 0.8f, .grow = -0.05f, .freeBelowScale = kGone};

// kOwnKind makes the six pieces of the flash's own kind, as variant 1; any other pieceKind spawns
// that kind instead.
void RunSlashFlash(Script& e, int angle, int pieceKind)
{
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(60);
        a.angle = angle;
        for (int i = 0; i < 6; ++i) e.SpawnHere(pieceKind == kOwnKind ? a.kind : pieceKind, 1);
    }
    // While it is not visible the flash skips its stretch and its age-6 hiding.
    if (!e.Visible()) return;
    e.Stretch(0.4f);
    if (e.At(6)) {
        a.alpha = 0;
        a.actionTime = 0;
    }
}

// The flare grows by 0.1 from scale 0, so it is full size after 10 runs. At age 30 it bursts, and
// from age 40 it is freed.
void RunFlare(Script& e, int paramBase, int paramRand)
{
    if (e.First()) {
        e.Frame(34);
        e.a.scale = 0.0f;
    }
    e.GrowTo(0.1f, 1.0f);
    e.Flicker();
    if (e.At(30)) {
        e.SpawnHere(EFFECT_EXPANDING_FLASH, 1);
        // With paramRand 0 every one of the 15 particles gets paramBase unchanged.
        for (int i = 0; i < 15; ++i)
            e.SpawnHere(EFFECT_PARTICLE, 4, paramBase + (paramRand > 0 ? SysGetRand(paramRand) : 0));
    }
    if (!e.Before(40)) e.Free();
}

// ---------------------------------------------------------------------------------------------
// Arced throws

namespace {

struct ArcLiftRow {
    int kind, thrower;
    float lift[3];   // by the target's party position 0..2; position 3 gets none
};

constexpr ArcLiftRow kArcLifts[] = {
    {EffectKind::EFFECT_LOB, 4, {3.2f, 4.2f, 4.5f}},
    {EffectKind::EFFECT_LOB, 5, {4.2f, 5.6f, 5.5f}},
    {EffectKind::EFFECT_LOB, 6, {5.2f, 7.0f, 7.0f}},
    {EffectKind::EFFECT_LOB, 7, {3.2f, 4.2f, 4.5f}},
    {EffectKind::EFFECT_LOB, 8, {4.3f, 6.0f, 5.6f}},
    {EffectKind::EFFECT_LOB_NARROW, 4, {3.2f, 4.2f, 4.5f}},
    {EffectKind::EFFECT_LOB_NARROW, 5, {4.2f, 5.9f, 5.7f}},
    {EffectKind::EFFECT_LOB_NARROW, 6, {5.2f, 7.0f, 7.0f}},
};

}  // namespace

// The first row with a matching kind and thrower gives the lift. A pair not listed, or position 3,
// gets 0 and flies straight. For example, EFFECT_LOB from thrower 5 at position 1 gets 5.6.
float ArcLift(int kind, int thrower, int position)
{
    if (position < 0 || position > 2) return 0.0f;
    for (const ArcLiftRow& row : kArcLifts)
        if (row.kind == kind && row.thrower == thrower) return row.lift[position];
    return 0.0f;
}

// The thrower is read from the effect's param and the target's party position from
// gTargetCombatant. The lift is taken off velY after FlyToward has aimed it, so the throw starts
// upwards, and gravity 1.0 brings it back down.
void ThrowInArc(Script& e, float speed)
{
    e.FlyToward(gTargetCombatant, speed);
    e.a.velY -= ArcLift(e.a.kind, e.a.param, gTargetCombatant);
    e.a.gravity = 1.0f;
}
