// Enemy-skill effects, second half: the beam, aimed orbs, shards and darts, spreads of shots,
// bubbles, swipes, pops and swarms.
#include <algorithm>
#include <cmath>

#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

// The kind of the actor that owns an effect: for an enemy's effect, the enemy's type.
int OwnerKind(const Actor& a)
{
    // Gives -1 when the owner field is not an actor slot, so the callers' tests against kinds 120
    // and 16 fail and they take their second frame.
    return IsActorSlot(a.owner) ? gActors[a.owner].kind : -1;
}

// A shot aimed once at the target member, its picture turned away from it (kinds 81, 89).
void StartShard(Script& e, int frame, float speed)
{
    // Only the first frame aims and turns the shot; later frames keep the velocity and angle set
    // here.
    if (!e.First()) return;
    e.Frame(frame);
    e.FlyToward(gTargetCombatant, speed);
    // Adding 128 turns the angle by half of the 256-step circle these effects use. If the target
    // is not an actor slot, the shot still flies but keeps its old angle.
    if (IsActorSlot(gTargetCombatant)) e.a.angle = AngleBetween(gTargetCombatant, e.slot) + 128;
}

// Kinds 95 and 96: a pop lasts until its animation has moved past its third frame, at most 11
// frames.
void EndPop(Script& e)
{
    // kPop starts at 737, so this passes once the animation reaches 740 and has counted at least
    // one tick there; freeAtAge 11 frees it anyway if the animation is slower.
    if (e.a.frame > 739 && e.a.frameTime > 0) e.Free();
}

constexpr Particle kBeamSegment{
    .alpha = 32, .layered = 1,
    .start = [](Script& e) { e.Frame(e.a.param == 0 ? 731 : 725); },
    // Unchanged while the beam lives, then it fades.
    .step = [](Script& e) {
        // The owner is the beam controller that spawned this segment. The kind check keeps a
        // segment from staying on when the beam's slot has been freed and reused by another actor.
        const int beam = e.a.owner;
        if (IsActorSlot(beam) && gActors[beam].active > 0 && gActors[beam].kind == EFFECT_BEAM)
            return;
        // Fading 4 a frame from an alpha of 32 gives 28, 24 … 8, so a segment is freed on the
        // sixth frame after its beam goes.
        e.Fade(-4);
        if (e.a.alpha < 10) e.Free();
    }};

constexpr Particle kTrailOrbPiece{
    .start = [](Script& e) { e.Frame(OwnerKind(e.a) == 120 ? 414 : 416); },
    .grow = -0.05f, .freeBelowScale = kGone};

constexpr Particle kPuff{
    .frame = 96, .scale = {0.5f, 10, 0.1f}, .freeOnFrame = 103, .freeFrameTime = 2};
constexpr Particle kSpinningPuff{
    .frame = 324, .scale = {0.5f, 10, 0.1f}, .spin = -16, .damp = 0.9f, .freeOnFrame = 329,
    .freeFrameTime = 1};

struct SpreadLine {
    int heading, look;
};
// Each line is a heading plus the picture angle it is drawn at; the look is the heading less 128,
// so each shot points along its own path.
constexpr SpreadLine kSpreadLines[3] = {{128, 0}, {144, 16}, {112, -16}};
constexpr Particle kSpreadShot{
    .frame = 784, .start = [](Script& e) {
        const int p = e.a.param;
        // A param outside 0–2 falls back to the straight line at heading 128.
        const SpreadLine& line = kSpreadLines[p >= 0 && p < 3 ? p : 0];
        e.Launch(line.heading, 8.0f);
        e.a.angle = line.look;
    }};
// The falling shots leave a trail of their own size.
constexpr Particle kFallingShot{
    .frame = 514, .scale = {0.5f, 10, 0.1f},
    .start = [](Script& e) { e.Launch(88 - SysGetRand(16), 10.0f); },
    .spin = -24, .step = [](Script& e) {
        if (e.Every(3))
            e.SpawnHere(EFFECT_SPREAD_SHOT, 2, static_cast<int>(static_cast<double>(e.a.scale) * 10));
    }};
constexpr Particle kShotTrail{
    .frame = 514, .start = [](Script& e) { e.a.scale = Roll{0.0f, 0, 0.1f}.At(e.a.param); },
    .spin = -24, .grow = -0.05f, .freeBelowScale = kGone};

constexpr Particle kFanBubble{
    .frame = 64, .heading = Heading::PARAM, .headingAngle = 92, .speed = {10.0f},
    .gravity = -0.4f, .damp = 0.98f,
    .step = [](Script& e) { if (e.a.centerX < 60.0f) e.Grow(-0.03f); },
    .freeBelowScale = kGone};

constexpr Particle kSpinningFade{.frame = 506, .spin = -16, .grow = -0.05f, .freeBelowScale = kGone};
constexpr Particle kBlinkingFade{
    .frame = 313, .scale = {6.0f}, .blink = Blink::TOGGLE, .grow = -0.3f, .freeBelowScale = kGone};

constexpr Particle kSwipe{
    .frame = 26, .angle = 128, .start = [](Script& e) { e.a.facing = 1; }, .freeOnFrame = 28,
    .freeFrameTime = 2};
constexpr Particle kSwipeDrop{
    .frame = 96, .start = [](Script& e) { e.Move(0.0f, 6.0f); }, .freeOnFrame = 103,
    .freeFrameTime = 2};

// The smaller sparks fly faster.
constexpr EmitRow kSparkPops[] = {{.from = 1, .to = 6, .every = 5, .rem = 1, .variant = 1, .count = 6}};
constexpr Particle kPopSpark{
    .frame = 398, .scale = {0.5f, 8, 0.1f}, .layered = 1,
    .start = [](Script& e) { e.LaunchRandom((1.7f - e.a.scale) * 3.0f); },
    .fade = -8, .damp = 0.9f, .grow = -0.025f, .freeBelowScale = kGone, .freeBelowAlpha = 10};
// The row fires at ages 1 to 6 with every 5 and remainder 1, that is at ages 1 and 6, six sparks
// each; the group is freed at 7, right after the second burst.
constexpr Group kSparkPopGroup{.rows = kSparkPops, .freeAt = 7, .children = {&kPopSpark}};

constexpr EmitRow kFountain[] = {
    {.from = 0, .to = 29, .every = 3, .variant = 1},
    {.from = 0, .to = 59, .every = 7, .kind = EFFECT_FLASH, .at = {.near = 30}},
};
constexpr Particle kFountainSpark{
    .frame = 555, .heading = Heading::RANDOM, .speed = {6.0f}, .blink = Blink::TOGGLE, .spin = 16,
    .damp = 0.9f, .grow = -0.04f, .freeBelowScale = kGone};
// Sparks come every 3 frames over ages 0–29 and flashes every 7 frames over 0–59, plus the rows of
// kRisingPuffs; the group stays until 121 so its children can finish.
constexpr Group kFountainGroup{.rows = kFountain, .more = kRisingPuffs, .freeAt = 121,
                               .children = {&kFountainSpark, &kRisingPuff}};

constexpr Particle kQuarterFlash{.frame = 40, .angle = 64, .freeOnFrame = 49, .freeFrameTime = 1};

constexpr Particle kDashMark{
    .vx = -8.0f, .start = [](Script& e) { e.Frame(789 + 2 * e.a.param + SysGetRand(1)); },
    .freeAtAge = 7};

constexpr Particle kPop{.frame = 737, .step = EndPop, .freeAtAge = 11};
constexpr Particle kColumnPop{
    .frame = 737, .scale = {2.0f}, .start = [](Script& e) { e.a.facing = e.a.param; },
    .step = EndPop, .freeAtAge = 11};

constexpr Particle kBriefMark{.frame = 352, .freeAtAge = 25};

constexpr Particle kThrownArc{
    .gravity = 1.0f,
    .start = [](Script& e) {
        e.Frame(OwnerKind(e.a) == 16 ? 608 : 609);
        // The heading rises 8 per param and the speed alternates by parity: param 2 gives heading
        // 176 at speed 6, param 3 heading 184 at speed 7.
        e.Launch(160 + 8 * e.a.param, static_cast<float>(6 + e.a.param % 2));
    },
    .freeAtAge = 81};

// Kind 99's scratch entry: the frames a blob has spent near its target.
enum : int { kNear = 0 };

}  // namespace

// ---------------------------------------------------------------------------------------------

void RunEffect078(int slot)   // EFFECT_BEAM: a row of segments to the left edge
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.At(1)) {
            // Searched from the beam's own record, so the segments are drawn over it.
            for (int b = 0; 16 * b < 480; ++b) {
                const float x = e.a.centerX - 16.0f * static_cast<float>(b);
                if (x < -8.0f) break;
                e.SpawnAbove(0, EFFECT_BEAM, x, e.a.centerY, 1, b, slot);
            }
        }
        // Freeing the beam at 60 is what starts its segments fading through kBeamSegment's step.
        if (e.At(60)) e.Free();
        return;
    case 1: return RunParticle(e, kBeamSegment);
    }
}

void RunEffect079(int slot)   // EFFECT_FLASH_BURST
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        RunSlashFlash(e, -24);
        // Both tests are needed: the flash must have vanished and lived longer than Script::W()
        // frames before the controller goes.
        if (!e.Visible() && e.After(Script::W())) e.Free();
        return;
    case 1: return RunParticle(e, kSlashSpark);
    }
}

void RunEffect080(int slot)   // EFFECT_FLICKER_BURST
{
    Script e(slot);
    if (e.a.variant == 0) RunFlare(e, -2, 4);
}

void RunEffect081(int slot)   // EFFECT_TRAIL_ORB
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        StartShard(e, OwnerKind(e.a) == 120 ? 751 : 755, 8.0f);
        // The piece is given the orb's owner, not the orb, so OwnerKind in kTrailOrbPiece sees the
        // enemy.
        if (e.Every(3, 2)) e.SpawnHere(EFFECT_TRAIL_ORB, 1, 0, e.a.owner);
        // No Visible() test here: the orb hits as soon as it touches, then spawns impact and spark
        // on the member and frees itself.
        if (e.Touches(gTargetCombatant)) {
            e.Hit();
            e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
            e.SpawnOn(gTargetCombatant, EFFECT_HIT_SPARK);
            e.Free();
        }
        return;
    case 1: return RunParticle(e, kTrailOrbPiece);
    }
}

void RunEffect082(int slot)   // EFFECT_PUFF
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: return RunParticle(e, kPuff);
    case 1: return RunParticle(e, kSpinningPuff);
    }
}

void RunEffect083(int slot)   // EFFECT_DART
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) {
        e.Frame(e.a.param == 0 ? 788 : 783);
        // The dart is not aimed; it only moves left at 8 and hits whatever is the target member
        // when it touches.
        e.a.velX = -8.0f;
        SetActorWidth(4, slot);
        SetActorHeight(8, slot);
    }
    if (e.Touches(gTargetCombatant)) {
        e.Hit();
        e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
        e.Free();
    }
}

void RunEffect084(int slot)   // EFFECT_SPREAD_SHOT: three shots, then shots falling from above
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: return RunParticle(e, kSpreadShot);
    case 1: return RunParticle(e, kFallingShot);
    case 2: return RunParticle(e, kShotTrail);
    }
}

void RunEffect085(int slot)   // EFFECT_FAN_BUBBLE
{
    RunSingleParticle(slot, kFanBubble);
}

void RunEffect086(int slot)   // EFFECT_SPIN_FADE
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: return RunParticle(e, kSpinningFade);
    case 1: return RunParticle(e, kBlinkingFade);
    }
}

void RunEffect087(int slot)   // EFFECT_SWIPE
{
    RunSingleParticle(slot, kSwipe);
}

void RunEffect088(int slot)   // EFFECT_SWIPE_DROP
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: return RunParticle(e, kSwipe);
    case 1: return RunParticle(e, kSwipeDrop);
    }
}

void RunEffect089(int slot)   // EFFECT_AIMED_SHARD
{
    Script e(slot);
    if (e.a.variant != 0) return;
    StartShard(e, 18, 8.0f);
    HitAndLinger(e);
    e.Linger();
}

void RunEffect091(int slot)   // EFFECT_SPARK_POP: two bursts of six sparks
{
    RunGroup(slot, kSparkPopGroup);
}

void RunEffect092(int slot)   // EFFECT_FOUNTAIN
{
    RunGroup(slot, kFountainGroup);
}

void RunEffect093(int slot)   // EFFECT_QUARTER_FLASH
{
    RunSingleParticle(slot, kQuarterFlash);
}

void RunEffect094(int slot)   // EFFECT_DASH_MARK
{
    RunSingleParticle(slot, kDashMark);
}

void RunEffect095(int slot)   // EFFECT_POP
{
    RunSingleParticle(slot, kPop);
}

void RunEffect096(int slot)   // EFFECT_POP_COLUMN: pops down a column, turned left and right
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.Before(50) && e.Every(5))
            e.Spawn(EFFECT_POP_COLUMN, 100.0f, 90.0f + 2.0f * e.Age(), 1, e.Age() / 5 % 2);
        // Spawning stops before 50, but the controller stays until 160.
        if (e.After(160)) e.Free();
        return;
    case 1: return RunParticle(e, kColumnPop);
    }
}

void RunEffect097(int slot)   // EFFECT_BRIEF_MARK
{
    RunSingleParticle(slot, kBriefMark);
}

void RunEffect098(int slot)   // EFFECT_THROWN_ARC
{
    RunSingleParticle(slot, kThrownArc);
}

void RunEffect099(int slot)   // EFFECT_SWARM: six pulsing blobs close in and settle on the target
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        // Each blob is spawned with the target member as its param, which case 1 reads as the slot
        // it flies at.
        for (int i = 0; i < 6; ++i) e.SpawnNear(EFFECT_SWARM, 25, 1, gTargetCombatant);
        return e.Free();
    case 1: {
        const int target = a.param;
        if (e.First()) {
            e.Frame(402);
            a.scale = Roll{2.0f, 10, 0.1f}.Draw();
            e.FlyToward(target, 2.0f);
            a.actionTime = SysGetRand(32);   // the six pulse out of step
        }
        // Only frames within 12 pixels horizontally of the target count, and each such frame also
        // slows the blob by 0.9.
        if (IsActorSlot(target) && std::abs(a.centerX - gActors[target].centerX) < 12.0f) {
            ++a.scriptInts[kNear];
            e.Damp(0.9f);
        }
        // A blob keeps pulsing until it has spent 31 frames near its target; frames spent away do
        // not reset the count.
        if (a.scriptInts[kNear] <= 30) {
            // The pulse multiplies the size by at most ±2 % a frame, so it swells and shrinks
            // around the drawn size instead of growing steadily.
            a.scale = static_cast<float>(a.scale * (1.0 + 0.02 * SinOf(4 * e.Age())));
            return;
        }
        // Once settled the blob stops moving and shrinks 0.05 a frame until it is freed.
        e.Stop();
        e.Grow(-0.05f);
        if (a.scale < kGone) e.Free();
        return;
    }
    }
}
