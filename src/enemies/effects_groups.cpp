// Common effects, second half: group effects, the effects that end an action, item effects,
// marks that follow the battle, and the sparkles of the scenes.
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"
#include "dungeon/dungeon.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// ---------------------------------------------------------------------------------------------
// Group effects with a row of puffs (kinds 20, 21 and 25)

// The puffs rise in a row (kRisingPuffs) in kinds 20 and 21, and sink in a row in kind 25.
constexpr EmitRow kEruption[] = {
    {.from = 0, .to = 29, .every = 3, .variant = 1},
    {.from = 0, .to = 59, .every = 7, .kind = EFFECT_FLASH, .at = {.near = 30}, .sound = 77},
    {.from = 50, .to = 50, .count = 0, .sound = 98},
};
constexpr Particle kEruptionSpark{
    .frame = 506, .scale = {1.0f, 20, 0.01f}, .heading = Heading::RANDOM,
    .speed = {2.0f, 40, 0.1f}, .blink = Blink::THIRDS, .spin = 16, .damp = 0.9f,
    .grow = -0.02f, .freeBelowScale = kGone};
// Sparks come every 3 frames over ages 0–29 (ten of them) and flashes every 7 frames over 0–59
// with sound 77; the age-50 row spawns nothing (count 0) and only plays sound 98. The group stays
// until 121 for its children to finish.
constexpr Group kEruptionGroup{.rows = kEruption, .more = kRisingPuffs, .freeAt = 121,
                                .children = {&kEruptionSpark, &kRisingPuff}};
// It rises at 4 a frame, slowed by 0.9 each frame, and only starts to shrink after 14 frames.
constexpr Particle kFlarePuff{
    .frame = 606, .vy = -4.0f, .damp = 0.9f, .grow = -0.1f, .growAfter = 14,
    .freeBelowScale = kGone};

// After the shell at age 1 and eight particles at 60, the sinking pieces come at 65 in the centre,
// at 69 12 pixels to each side and at 73 24 to each side, so they spread outwards pair by pair.
constexpr EmitRow kCollapse[] = {
    {.from = 1, .to = 1, .variant = 1},
    {.from = 60, .to = 60, .kind = EFFECT_PARTICLE, .variant = 3, .count = 8},
    {.from = 65, .to = 65, .variant = 2},
    {.from = 69, .to = 69, .variant = 2, .at = {.dx = -12}},
    {.from = 69, .to = 69, .variant = 2, .at = {.dx = 12}},
    {.from = 73, .to = 73, .variant = 2, .at = {.dx = 24}},
    {.from = 73, .to = 73, .variant = 2, .at = {.dx = -24}},
};
// From 2.0 at −0.03 a frame the shell takes about 67 frames to vanish, close to when the particles
// come at 60.
constexpr Particle kCollapseShell{.frame = 19, .scale = {2.0f}, .grow = -0.03f, .freeBelowScale = kGone};
constexpr Particle kSinkingPiece{
    .frame = 607, .angle = 128, .vy = 1.0f, .damp = 0.9f, .grow = -0.1f, .growAfter = 20,
    .freeBelowScale = kGone};
// Freed at 91, 18 frames after the last pieces spawn at 73.
constexpr Group kCollapseGroup{.rows = kCollapse, .freeAt = 91,
                               .children = {&kCollapseShell, &kSinkingPiece}};

// ---------------------------------------------------------------------------------------------
// Other group effects

constexpr Particle kChargePiece{
    .frame = 546, .heading = Heading::PARAM, .headingAngle = 128, .speed = {3.0f},
    .grow = -0.05f, .freeBelowScale = kGone};
// It starts at size 0, grows 0.3 and fades 32 a frame, and is freed by its alpha, not its size.
constexpr Particle kChargeFlash{
    .frame = 15, .scale = {0.0f}, .fade = -32, .grow = 0.3f, .freeBelowAlpha = 10};

// Streaks come every 6 frames from 30 right and 20 up, spread over 40 pixels in height; sparks
// come every 3 frames on ages 1, 4, 7 …, and flashes every 3 frames on ages 0, 3, 6 …, all over
// ages 0–39.
constexpr EmitRow kGust[] = {
    {.from = 0, .to = 39, .every = 6, .variant = 1, .at = {.dx = 30, .dy = -20, .spreadY = 40}},
    {.from = 0, .to = 39, .every = 3, .rem = 1, .variant = 2, .at = {.near = 30}},
    {.from = 0, .to = 39, .every = 3, .kind = EFFECT_FLASH, .at = {.near = 30}},
};
constexpr Particle kGustStreak{
    .frame = 607, .angle = 192, .vx = -6.0f, .grow = -0.1f, .growAfter = 5,
    .freeBelowScale = kGone};
constexpr Particle kGustSpark{.frame = 562, .spin = -16, .grow = -0.1f, .freeBelowScale = kGone};
// The rows end at 39; the group stays until 61 so the last streaks and sparks can shrink away.
constexpr Group kGustGroup{.rows = kGust, .freeAt = 61, .children = {&kGustStreak, &kGustSpark}};

// Kind 24's shards: the small ones fly faster.
constexpr Particle kShard{
    .frame = 392, .frameRand = 3, .randomAngle = 1, .scale = {0.5f, 10, 0.05f},
    .start = [](Script& e) { e.LaunchRandom((1.2f - e.a.scale) * 12.0f); },
    .damp = 0.9f, .grow = -0.05f, .growAfter = 20, .freeBelowScale = kGone};
// Like kShard its speed is (1.2 − scale) × 12: scale 0.5 leaves at 8.4, scale 1.0 at 2.4.
constexpr Particle kSpinningShard{
    .frame = 521, .randomAngle = 1, .scale = {0.5f, 10, 0.05f},
    .start = [](Script& e) { e.LaunchRandom((1.2f - e.a.scale) * 12.0f); },
    .spin = -8, .damp = 0.9f, .grow = -0.04f, .growAfter = 20, .freeBelowScale = kGone};

// A drop every 4 frames over ages 0–39, from 50 above the centre, across 80 pixels starting 40 to
// the left.
constexpr EmitRow kShowerDrops[] = {
    {.from = 0, .to = 39, .every = 4, .variant = 1, .at = {.dx = -40, .dy = -50, .spreadX = 80}},
};
// From 2.0 at −0.025 a frame the cloud lasts about 80 frames, well after its drops stop at 39.
constexpr Particle kShowerCloud{.frame = 7, .scale = {2.0f}, .grow = -0.025f, .freeBelowScale = kGone};
// Its angle, its facing, then its size: the facing is drawn before the size.
constexpr Particle kShowerDrop{
    .frame = 574, .randomAngle = 1, .vy = 1.2f,
    .start = [](Script& e) {
        // Both lines draw from the same random source, so swapping them would change which number
        // each takes.
        e.a.facing = SysGetRand(1);
        e.a.scale = Roll{0.8f, 20, 0.01f}.Draw();
    },
    .grow = -0.05f, .growAfter = 40, .freeBelowScale = kGone};

// The glow comes once at 20; pieces come every 2 frames near the centre until the group is freed
// at 61, as kForever sets no end of its own.
constexpr EmitRow kCleanse[] = {
    {.from = 20, .to = 20, .variant = 2},
    {.from = 0, .to = kForever, .every = 2, .variant = 1, .at = {.near = 30}},
};
constexpr Particle kCleansePiece{
    .randomAngle = 1, .scale = {1.5f},
    .start = [](Script& e) { e.Frame(SysGetRand(1) != 0 ? 514 : 555); },
    .spin = -8, .grow = -0.05f, .freeBelowScale = kGone};
// Fading 6 a frame from 192, the glow is at 12 after 30 frames and 6 after 31, when it is freed.
constexpr Particle kCleanseGlow{
    .frame = 23, .scale = {0.0f}, .alpha = 192, .layered = 1, .fade = -6, .grow = 0.1f,
    .freeBelowAlpha = 10};
constexpr Group kCleanseGroup{.rows = kCleanse, .freeAt = 61,
                              .children = {&kCleansePiece, &kCleanseGlow}};

// Three rings at ages 1, 10 and 20, then flashes every 3 frames from 11 to 79.
constexpr EmitRow kRescue[] = {
    {.from = 1, .to = 1, .variant = 1},
    {.from = 10, .to = 10, .variant = 1},
    {.from = 20, .to = 20, .variant = 1},
    {.from = 11, .to = 79, .every = 3, .kind = EFFECT_FLASH, .at = {.near = 20}},
};
// From 4.0 at −0.3 a frame a ring lasts about 14 frames.
constexpr Particle kRescueRing{.frame = 288, .scale = {4.0f}, .grow = -0.3f, .freeBelowScale = kGone};
// Unseen after its last flash: it goes then, not when the scene clears its actors.
constexpr Group kRescueGroup{.rows = kRescue, .freeAt = 80, .children = {&kRescueRing}};

// A drop every 3 frames over ages 11–59, across 60 pixels starting 30 to the left; RunEffect038
// has already moved the cloud 30 up.
constexpr EmitRow kCloudburstDrops[] = {
    {.from = 11, .to = 59, .every = 3, .variant = 1, .at = {.dx = -30, .spreadX = 60}},
};
// Drops fall under gravity 0.5 and start to shrink 15 frames after they spawn.
constexpr Particle kCloudburstDrop{
    .frame = 555, .scale = {1.0f}, .gravity = 0.5f, .spin = -8, .grow = -0.1f, .growAfter = 15,
    .freeBelowScale = kGone};

// The frame comes once at age 1; from 11 on, a bubble every 3 frames from 25 right and 20 down,
// spread over 50 pixels to the left, until RunEffect046 frees the controller at 70.
constexpr EmitRow kUpliftPieces[] = {
    {.from = 1, .to = 1, .variant = 1},
    {.from = 11, .to = kForever, .every = 3, .variant = 2, .at = {.dx = 25, .dy = 20, .spreadX = -50},
     .above = 70},
};

// ---------------------------------------------------------------------------------------------
// Effects that end an action, and item effects

// Kind 27: four sparkles placed around the centre that fly through it to the other side.
constexpr int kHealSparkleAngles[4] = {32, 96, 160, 224};
// A sparkle every 2 frames over ages 40–58, ten in all, while the four sparkles of case 1 are
// crossing.
constexpr EmitRow kHealSparkleCloud[] = {
    {.from = 40, .to = 58, .every = 2, .variant = 2, .at = {.near = 30}},
};
constexpr Particle kHealCloudSparkle{.frame = 259, .grow = -0.1f, .freeBelowScale = kGone};

// Kind 45: three waves of three sparks each; the parameter-0 actor also plays the sounds.
constexpr EmitRow kRevengeWaves[] = {
    {.from = 1, .to = 1, .variant = 1, .paramStep = 1, .count = 3, .ownerSelf = 1},
    {.from = 26, .to = 26, .variant = 2, .paramStep = 1, .count = 3, .ownerSelf = 1},
    {.from = 51, .to = 51, .variant = 3, .paramStep = 1, .count = 3, .ownerSelf = 1},
    {.from = 71, .to = kForever, .every = 4, .kind = EFFECT_FLASH, .paramRand = 1,
     .at = {.near = 30}},
};

// ---------------------------------------------------------------------------------------------
// Marks that follow the battle, and scene sparkles

constexpr EmitRow kClearOrbFlashes[] = {
    {.from = 60, .to = 75, .every = 5, .kind = EFFECT_FLASH, .at = {.near = 20}},
};

// The gathering frame and the pulsing glow both start at age 1 with sound 40; flashes come on ages
// 2, 5, 8 … up to 89, and twelve particles of variant 5 at 90.
constexpr EmitRow kCraftSparkle[] = {
    {.from = 1, .to = 1, .variant = 1, .sound = 40},
    {.from = 1, .to = 1, .variant = 2},
    {.from = 0, .to = 89, .every = 3, .rem = 2, .kind = EFFECT_FLASH, .at = {.near = 60}},
    {.from = 90, .to = 90, .kind = EFFECT_PARTICLE, .variant = 5, .count = 12},
};

constexpr EmitRow kSparkler[] = {
    {.from = 0, .to = kForever, .every = 3, .rem = 1, .kind = EFFECT_FLASH, .at = {.near = 20}},
};
// kForever sets no end to the flashes; they stop only because the group is freed at 41.
constexpr Group kSparklerGroup{.rows = kSparkler, .freeAt = 41};

// A flash every 5 frames over ages 0–59, each with param 2; RunEffect043 frees the child after 90.
constexpr EmitRow kTargetFlareFlashes[] = {
    {.from = 0, .to = 59, .every = 5, .kind = EFFECT_FLASH, .param = 2, .at = {.near = 30}},
};

constexpr Particle kRainDrop{
    .frame = 551, .angle = 80, .scale = {0.6f}, .heading = Heading::ANGLE, .headingAngle = 80,
    .speed = {20.0f},
    .step = [](Script& e) { if (e.a.centerY > 240.0f || e.a.centerX < 0.0f) e.Free(); }};

constexpr Particle kDriftSpark{
    .start = [](Script& e) {
        // Param 0 is the left-moving spark with frame 514; any other param moves right with frame
        // 505.
        bool left = e.a.param == 0;
        e.Frame(left ? 514 : 505);
        e.a.velX = left ? -3.0f : 3.0f;
    },
    .spin = -8, .grow = -0.05f, .freeBelowScale = kGone};

// Motes and sparkles: a random size from 0.1 (motes) or 0.2 up; the small ones move faster.
constexpr Particle kDriftMote{
    .frame = 522, .scale = {0.1f, 5, 0.1f},
    .start = [](Script& e) { e.a.velX = -5.0f * (1.0f - e.a.scale); },
    .blink = Blink::TOGGLE, .spin = -4};
constexpr Particle kRisingSparkle{
    .frame = 514, .scale = {0.2f, 6, 0.1f},
    .start = [](Script& e) { e.a.velY = -0.5f - (1.0f - e.a.scale) * 0.5f; },
    .spin = -8};
constexpr Particle kFleeingSparkle{
    .frame = 525, .scale = {0.2f, 6, 0.1f},
    .start = [](Script& e) { e.LaunchRandom(2.0f + (1.0f - e.a.scale) * 2.0f); },
    .spin = -8, .damp = 0.95f, .grow = -0.02f, .growAfter = 20, .freeBelowScale = kGone};
constexpr Particle kDriftingSparkle{
    .frame = 548, .scale = {0.2f, 6, 0.1f},
    .start = [](Script& e) {
        int heading = SysGetRand(32);
        // Speed is 1 + (1.5 − scale): scale 0.2 leaves at 2.3. With damp 1.01 above 1 the sparkle
        // keeps gathering speed instead of slowing.
        e.Launch(heading, 1.0f + (1.5f - e.a.scale));
        e.a.angle = SysGetRand(255);
        e.a.facing = SysGetRand(1);
    },
    .spin = -1, .damp = 1.01f};

// Scratch entries.
enum : int { kAlphaToggle = 0 };

}  // namespace

// ---------------------------------------------------------------------------------------------

void RunEffect019(int slot)   // EFFECT_CHARGE: rings of pieces close in on the point
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // Rings come on ages 1, 4, 7 … 37, thirteen of them.
        if (e.Before(40) && e.Every(3, 1)) {
            for (int k = 0; k < 4; ++k) {
                // The four points are 64 steps, a quarter turn, apart, and each ring turns 12
                // further than the last: at age 1 the angles are 4, 68, 132 and 196.
                int angle = Wrap256((e.Age() + 16 * k) * 4);
                // Each piece is placed 40 out along its angle and gets that angle as its param,
                // which kChargePiece's PARAM heading reads.
                e.SpawnAlong(EFFECT_CHARGE, angle, 40.0f, 1, angle);
            }
        }
        // After the rings stop at 37 the controller waits until past 50, leaves one flash and
        // goes.
        if (e.After(50)) {
            e.SpawnHere(EFFECT_CHARGE, 2);
            e.Free();
        }
        return;
    case 1: return RunParticle(e, kChargePiece);
    case 2: return RunParticle(e, kChargeFlash);
    }
}

void RunEffect020(int slot)   // EFFECT_ERUPTION
{
    RunGroup(slot, kEruptionGroup);
}

void RunEffect021(int slot)   // EFFECT_FLARE_ERUPTION
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // The flare is one child for the whole effect; the puffs come from the kRisingPuffs rows
        // on every frame until the controller is freed at 60.
        if (e.At(1)) e.SpawnHere(EFFECT_FLARE_ERUPTION, 1);
        Emit(e, kRisingPuffs);
        if (e.At(60)) e.Free();
        return;
    case 1: return RunFlare(e, 0, 0);
    case 2: return RunParticle(e, kFlarePuff);
    }
}

void RunEffect022(int slot)   // EFFECT_GUST: streaks sweep to the left
{
    RunGroup(slot, kGustGroup);
}

void RunEffect024(int slot)   // EFFECT_SHATTER
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.At(1)) e.SpawnHere(EFFECT_SHATTER, 1);
        // The controller does nothing after spawning the frame; it stays to 46, a little after the
        // frame shatters.
        if (e.At(46)) e.Free();
        return;
    case 1:   // the large frame shrinks, then shatters
        if (e.First()) {
            e.Frame(3);
            a.scale = 2.0f;
        }
        // From 2.0 at −0.05 a frame the frame lasts about 40 frames before it breaks into 12
        // shards of each kind, 24 in all.
        e.Grow(-0.05f);
        if (a.scale < kGone) {
            for (int i = 0; i < 12; ++i) {
                e.SpawnHere(EFFECT_SHATTER, 2);
                e.SpawnHere(EFFECT_SHATTER, 3);
            }
            e.Free();
        }
        return;
    case 2: return RunParticle(e, kShard);
    case 3: return RunParticle(e, kSpinningShard);
    }
}

void RunEffect025(int slot)   // EFFECT_COLLAPSE
{
    RunGroup(slot, kCollapseGroup);
}

void RunEffect026(int slot)   // EFFECT_SHOWER: pieces fall from the shrinking cloud
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // The controller is itself the cloud: it emits the drops and is drawn and freed as
        // kShowerCloud, about 80 frames after it starts.
        Emit(e, kShowerDrops);
        return RunParticle(e, kShowerCloud);
    case 1: return RunParticle(e, kShowerDrop);
    }
}

void RunEffect027(int slot)   // EFFECT_HEAL_SPARKLE: ends a member's action
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.At(1)) {
            // The sparkles get params 0–3 and the controller as owner, which case 1 reads for its
            // heading and its end.
            for (int i = 0; i < 4; ++i)
                e.SpawnAlong(EFFECT_HEAL_SPARKLE, kHealSparkleAngles[i], 40.0f, 1, i, slot);
        }
        Emit(e, kHealSparkleCloud);
        // The member's action ends only here, Script::W() + 60 frames in, after the sparkles and
        // the cloud are done.
        if (e.At(Script::W() + 60)) {
            e.EndEffectAction();
            e.Free();
        }
        return;
    case 1:   // gathers, then crosses to the opposite side until the controller is 40 frames old
        if (e.First()) {
            e.Frame(526);
            a.scale = 0.0f;
        }
        e.GrowTo(0.1f, 1.0f);
        // Heading param × 64 + 160 is the spawn angle plus 128: sparkle 0 sits at 32 and leaves at
        // 160, half a turn away, so it flies through the centre.
        if (e.At(30)) e.Launch(a.param * 64 + 160, 6.0f);
        if (IsActorSlot(a.owner) && gActors[a.owner].actionTime == 40) e.Free();
        return;
    case 2: return RunParticle(e, kHealCloudSparkle);
    }
}

void RunEffect028(int slot)   // EFFECT_CLEANSE
{
    RunGroup(slot, kCleanseGroup);
}

void RunEffect029(int slot)   // EFFECT_RESCUE
{
    RunGroup(slot, kRescueGroup);
}

void RunEffect031(int slot)   // EFFECT_CRAFT_SPARKLE (workshop)
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        Emit(e, kCraftSparkle);
        // Its last child is out at 90; the screen may stay for long, so it goes then.
        if (e.After(90)) e.Free();
        return;
    case 1:
        if (e.First()) {
            e.Frame(376);
            a.scale = 0.0f;
        }
        // Growing 0.1 a frame from 0, the frame reaches 2.0 at age 20 and then holds until it is
        // freed at 100.
        if (e.Before(20)) e.GrowTo(0.1f, 2.0f);
        if (e.At(100)) e.Free();
        return;
    case 2:   // a glow that pulses, then swells and fades
        if (e.First()) {
            e.Frame(14);
            a.scale = 0.0f;
            a.layered = 1;
        }
        if (e.At(40)) e.Sound(39);
        if (e.At(80)) e.Sound(106);
        if (e.Before(90)) {
            e.Grow(0.02f);
            // Before 90 the glow flips between alpha 0 and 128 each frame.
            a.alpha = a.alpha == 0 ? 128 : 0;
        } else {
            e.Grow(0.3f);
            // From 90 the alpha falls 3 a frame: 165 at age 90, 9 at age 142, when the glow is
            // freed.
            a.alpha = (145 - e.Age()) * 3;
            if (a.alpha < 10) e.Free();
        }
        return;
    }
}

void RunEffect032(int slot)   // EFFECT_RAIN_DROP
{
    RunSingleParticle(slot, kRainDrop);
}

void RunEffect033(int slot)   // EFFECT_RAIN_SPLASH: one frame that grows, never animated
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) e.a.scale = 0.0f;
    // Setting the frame on every step holds the picture on 207 however the animation would
    // advance.
    e.Frame(207);
    // Growing 0.2 a frame from 0, the splash is about 1.0 in size when it is freed after age 5.
    e.Grow(0.2f);
    if (e.After(5)) e.Free();
}

void RunEffect034(int slot)   // EFFECT_SLASH_FLASH: stretches, vanishes, ends a member's action
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // The param is passed on to RunSlashFlash as its own setting.
        RunSlashFlash(e, e.a.param);
        if (!e.Visible() && e.After(Script::W())) {
            // The member's action ends only once the flash has vanished and Script::W() frames
            // have passed, the same test RunEffect079 uses to free itself.
            e.EndEffectAction();
            e.Free();
        }
        return;
    case 1: return RunParticle(e, kSlashSpark);
    }
}

void RunEffect035(int slot)   // EFFECT_THROWN_ITEM: lobbed at its owner's actor in 30 frames
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(389 + a.param);
        a.scale = 0.75f;
        if (IsActorSlot(a.owner)) {
            const Actor& target = gActors[a.owner];
            // Dividing the distance by 30 makes the item cover it in 30 frames, the life set at
            // 1453; the −4.5 lift and gravity 1 bend that path into an arc.
            a.velX = static_cast<float>((static_cast<double>(target.centerX) - a.centerX) / 30);
            a.velY = static_cast<float>((static_cast<double>(target.centerY) - a.centerY) / 30);
        }
        a.velY -= 4.5f;
        a.gravity = 1.0f;
    }
    e.Spin(8);
    if (e.After(29)) e.Free();
}

void RunEffect036(int slot)   // EFFECT_DRIFT_SPARK
{
    RunSingleParticle(slot, kDriftSpark);
}

void RunEffect037(int slot)   // EFFECT_CLEAR_ORB: lobbed to the leader, marks the floor cleared
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(781);
        // The horizontal speed brings the orb over the actor in slot 0 in 60 frames, the age at
        // which it stops.
        a.velX = static_cast<float>((static_cast<double>(gActors[0].centerX) - a.centerX) / 60);
        a.velY = -6.75f;
        a.gravity = 0.75f;
    }
    e.Spin(-8);
    if (e.At(60)) {
        e.Stop();
        a.gravity = 0.0f;
        // At 60 the orb stops and turns invisible; its flashes run to 75 and it is freed at 80.
        a.alpha = 0;
        e.Sound(14);
        // The floor is marked cleared only if FloorRecordEntry gives an entry for the current
        // save, dungeon and floor; a null result marks nothing.
        if (int32_t* cleared = FloorRecordEntry(CurrentSaveSlot(), FloorRecord::CLEARED, gDungeonNo, gFloorNo))
            *cleared = 1;
    }
    Emit(e, kClearOrbFlashes);
    if (e.At(80)) e.Free();
}

void RunEffect038(int slot)   // EFFECT_CLOUDBURST: a flat cloud above the point drops pieces
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(19);
            e.Move(0.0f, -30.0f);
            a.scale = 0.0f;
            // Scale 0 with scaleX 1 and scaleY 0.5 keeps the cloud half as tall as it is wide
            // while it grows to full size by about age 10.
            a.scaleX = 1.0f;
            a.scaleY = 0.5f;
        }
        if (e.Before(30)) e.GrowTo(0.1f, 1.0f);
        Emit(e, kCloudburstDrops);
        // The drops stop at 59, so from 60 the cloud shrinks 0.1 a frame and goes.
        if (e.After(60)) {
            e.Grow(-0.1f);
            if (a.scale < kGone) e.Free();
        }
        return;
    case 1: return RunParticle(e, kCloudburstDrop);
    }
}

void RunEffect039(int slot)   // EFFECT_DRIFT_MOTE
{
    RunSingleParticle(slot, kDriftMote);
}

void RunEffect040(int slot)   // EFFECT_SPARKLE_A
{
    RunSingleParticle(slot, kRisingSparkle);
}

void RunEffect041(int slot)   // EFFECT_SPARKLE_B
{
    RunSingleParticle(slot, kFleeingSparkle);
}

void RunEffect042(int slot)   // EFFECT_SPARKLE_C
{
    RunSingleParticle(slot, kDriftingSparkle);
}

void RunEffect043(int slot)   // EFFECT_TARGET_FLARE: shrinks blinking, then a cluster of flashes
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(244);
            a.scale = 2.0f;
            // The member is stored at the start and passed to the flash child, so the flashes stay
            // on it even if gTargetCombatant changes meanwhile.
            a.param = gTargetCombatant;
            e.Sound(77);
        }
        e.Flicker();
        // From 2.0 at −0.05 a frame it blinks for about 40 frames before the flashes start.
        e.Grow(-0.05f);
        if (a.scale < kGone) {
            e.SpawnHere(EFFECT_TARGET_FLARE, 1, a.param);
            e.Sound(63);
            e.Free();
        }
        return;
    case 1:
        Emit(e, kTargetFlareFlashes);
        if (e.After(90)) e.Free();
        return;
    }
}

void RunEffect044(int slot)   // EFFECT_SPARKLER (dungeon menu)
{
    RunGroup(slot, kSparklerGroup);
}

void RunEffect045(int slot)   // EFFECT_REVENGE_UP: three waves of sparks spiral in
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        // Only the actor with param 0 plays the sounds, so several of these running together do
        // not stack them; the ages match the three wave rows.
        if (a.param == 0) {
            if (e.At(1) || e.At(26) || e.At(51)) e.Sound(33);
            if (e.At(70)) e.Sound(39);
        }
        Emit(e, kRevengeWaves);
        if (e.After(130)) e.Free();
        return;
    case 1:
    case 2:
    case 3: {
        constexpr int kTrail[4] = {0, 2, 5, 3};   // the particle look each wave leaves
        if (e.First()) e.Frame(208 + a.variant);
        if (IsActorSlot(a.owner)) {
            const Actor& owner = gActors[a.owner];
            // With params 0, 1 and 2 the three sparks of a wave start 85 steps, about a third of a
            // turn, apart and all turn 3 a frame.
            int angle = a.param * 85 - 3 * e.Age();
            // The radius falls from 40 at age 0 to 0 at age 20, so each spark spirals into its
            // owner's centre just as it is freed.
            double r = (20 - e.Age()) * 2;
            e.PlaceAt(static_cast<float>(static_cast<double>(CosOf(angle)) * r + owner.centerX),
                      static_cast<float>(static_cast<double>(SinOf(angle)) * r + owner.centerY));
        }
        // kTrail is indexed by the wave's variant, 1 to 3.
        if (e.Every(3)) e.SpawnHere(EFFECT_PARTICLE, kTrail[a.variant], 1);
        if (e.After(20)) e.Free();
        return;
    }
    }
}

void RunEffect046(int slot)   // EFFECT_UPLIFT: a blinking frame swells and collapses
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        Emit(e, kUpliftPieces);
        if (e.At(70)) e.Free();
        return;
    case 1:
        if (e.First()) {
            e.Frame(577);
            a.scale = 0.0f;
        }
        e.BlinkThirds();
        // It grows 0.14 a frame until 45, to about 6.3, then shrinks 0.6 a frame and is gone about
        // 11 frames later.
        e.Grow(e.Before(45) ? 0.14f : -0.6f);
        if (a.scale < kGone) e.Free();
        return;
    case 2: return RunParticle(e, kRisingBubble);
    }
}

void RunEffect047(int slot)   // EFFECT_ITEM_BARRIER: gives a barrier and shows it while it lasts
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        // A newer barrier on the same member replaces an older mark (not one just spawned).
        for (int s = 10; s < gActorCount && s < kActorSlots; ++s) {
            const Actor& other = gActors[s];
            if (s != slot && other.type == ActorType::EFFECT &&
                other.kind == EFFECT_ITEM_BARRIER && other.param == gTargetCombatant &&
                other.actionTime > 10)
                ClearActor(s);
        }
        a.param = gTargetCombatant;
        e.Frame(14);
        a.scale = 0.0f;
        a.layered = 1;
        // The barrier is given once, on the first frame, and only if a combatant sits in that
        // slot.
        if (Combatant* c = CombatantAt(a.param)) c->up[StatUp::UP_BARRIER] = 1300;
    }
    e.GrowTo(0.1f, 1.0f);
    // Layering is only for the first frame; after it the mark is hidden one frame in three by its
    // lifeTime.
    a.layered = 0;
    a.alpha = a.lifeTime % 3 == 0 ? 0 : 255;
    Combatant* c = CombatantAt(a.param);
    // The mark has no age limit: it lasts while the member's barrier count is above 0 and goes
    // when the count reaches 0 or the combatant is gone.
    if (!c || c->up[StatUp::UP_BARRIER] == 0) e.Free();
}
