// Boss-skill effects: the pulses, storms and sprays of the floor guardians, the pieces and parts
// that complete two of them, their bolts, blobs and shots, and the last boss's slashes, sprays,
// homing orbs and the sparks of its change.
#include <cmath>

#include "enemies/boss_tables.h"
#include "enemies/effect_scripts.h"
#include "enemies/enemy_script.h"
#include "enemies/script.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// The floor guardians that build themselves of pieces and parts stand in enemy place 0.
constexpr int kBossSlot = 4;

// SysGetRand as a float, for position and scale arithmetic.
float Rand(int n)
{
    return static_cast<float>(SysGetRand(n));
}

// Pieces, parts, orbits and shots all read the boss at kBossSlot every frame, so their placement
// follows whatever that actor does.
const Actor& Boss()
{
    return gActors[kBossSlot];
}

// The centre of the actor in the slot, or none past the table.
const Actor* ActorOf(int slot)
{
    // Callers return early on null, so an effect whose member slot is invalid does nothing on that
    // run.
    return IsActorSlot(slot) ? &gActors[slot] : nullptr;
}

// "Grows by d up to `limit`" while the age is in from..to.
void GrowDuring(Script& e, float d, float limit, int from, int to)
{
    // The growth runs on ages that are neither before `from` nor after `to`, so both ends count.
    if (!e.Before(from) && !e.After(to)) e.GrowTo(d, limit);
}

// A counter that starts on the first run `start` holds and counts every run from then on.
enum Scratch : int { COUNT = 0 };

// Kind 113 ------------------------------------------------------------------------------------

constexpr EmitRow kPulseRows[] = {{.from = 0, .to = 39, .every = 5, .variant = 1, .at = {-40, 20}}};
constexpr Particle kPulseRing{.frame = 2, .scale = {0.5f}, .layered = 1, .fade = -16, .grow = 0.2f,
                              .freeBelowAlpha = 10};
// The group emits a variant-1 ring every 5 frames over ages 0..39, 40 px left of and 20 px below
// its centre, and frees itself at age 61.
constexpr Group kRingPulse{.rows = kPulseRows, .freeAt = 61, .children = {&kPulseRing}};

// Kind 114 ------------------------------------------------------------------------------------

// Motes drawn back in towards the point 30 px above the storm's centre.
constexpr Particle kStormMote{.frame = 515, .scale = {2.0f}, .heading = Heading::PARAM,
                              .headingAngle = 128, .speed = {8.0f}, .damp = 0.9f, .grow = -0.05f,
                              .freeBelowScale = kGone};
constexpr Particle kStormSpark{.frame = 521, .heading = Heading::PARAM, .headingAngle = 128,
                               .speed = {8.0f}, .damp = 0.9f, .grow = -0.03f,
                               .freeBelowScale = kGone};
// The core starts at the same point 30 px up that the motes gather towards. Growing 0.075 a run
// from 0, it passes scale 4 on its 54th growth and is freed.
constexpr Particle kStormCore{
    .frame = 313, .scale = {0.0f}, .start = [](Script& e) { e.Move(0.0f, -30.0f); },
    .blink = Blink::TOGGLE, .grow = 0.075f,
    .step = [](Script& e) {
        if (e.a.scale > 4.0f) e.Free();
    }};
// The blast starts 48 px left of and 16 px below the centre. It heads at 96 plus a random spread
// and is freed once its scale passes 6.
constexpr Particle kStormBlast{
    .frame = 64, .heading = Heading::ANGLE, .headingAngle = 96, .headingRand = 64, .speed = {12.0f},
    .start = [](Script& e) { e.Move(-48.0f, 16.0f); }, .grow = 0.2f,
    .step = [](Script& e) {
        if (e.a.scale > 6.0f) e.Free();
    }};

// Kind 116 ------------------------------------------------------------------------------------

constexpr Particle kGroundSpray{
    .frame = 514, .scale = {0.2f, 8, 0.1f}, .heading = Heading::ANGLE, .headingAngle = 144,
    .headingRand = 96, .speed = {5.0f, 4, 1.0f},
    .start = [](Script& e) {
        // Each drop gets its own gravity of 1.0 plus a random tenth-step, so the spray lands
        // unevenly.
        e.a.gravity = 1.0f + 0.1f * Rand(10);
        // The sideways shift takes velX's sign, so every drop is pushed further the way it already
        // flies and the spray widens.
        const float side = Rand(20);
        e.Move(e.a.velX < 0.0f ? -side : side, 0.0f);
    },
    .spin = -15,
    .step = [](Script& e) {
        // A drop is freed once it falls back below its starting height. The first four ages are
        // exempt, so a drop still at its anchor is not freed at once.
        if (!e.Before(4) && e.a.centerY > e.a.anchorY) e.Free();
    }};

// Kind 117 ------------------------------------------------------------------------------------

constexpr Particle kRakeStreak{.frame = 404, .vx = -8.0f, .freeAtAge = 4};
constexpr Particle kRakeChip{.frame = 516, .scale = {2.0f}, .heading = Heading::ANGLE,
                             .headingAngle = 96, .headingRand = 96, .speed = {5.0f}, .damp = 0.9f,
                             .grow = -0.1f, .freeBelowScale = kGone};

// Kind 119 ------------------------------------------------------------------------------------

constexpr Particle kOrbitDust{.frame = 550, .heading = Heading::RANDOM, .speed = {4.0f},
                              .damp = 0.9f, .freeAtAge = 21};

// The glow the orbit and the glow bolt leave behind (kind 119, variant 1).
constexpr Particle kOrbitGlow{
    .frame = 348, .scale = {0.0f},
    .step = [](Script& e) {
        // Growing 0.1 a run from 0, the glow is full size after 10 of its 20 growing ages.
        GrowDuring(e, 0.1f, 1.0f, 0, 19);
        if (e.Before(60) && e.Every(7)) e.SpawnHere(EFFECT_ORBIT_TRAIL, 2);
        // From age 61 the glow shrinks 0.1 a run until it is below kGone.
        if (!e.Before(61)) {
            e.Grow(-0.1f);
            if (e.a.scale < kGone) e.Free();
        }
    }};

// Kind 122 ------------------------------------------------------------------------------------

constexpr Particle kDebrisRock{
    .frame = 573, .randomAngle = 1, .scale = {0.5f, 10, 0.1f}, .vx = -9.0f,
    .start = [](Script& e) { e.a.gravity = 0.01f * Rand(40) - 0.2f; },
    .step = [](Script& e) {
        // Every 5 frames the rock turns one step, one way for rocks with gravity 0 or less and the
        // other way for the rest. Gravity is 0.01 × Rand(40) − 0.2, so it can be negative or
        // positive.
        if (e.Every(5)) e.Spin(e.a.gravity <= 0.0f ? 1 : -1);
        // Rocks enter at x 410 and fly left, so they are freed just past the left edge.
        if (e.a.centerX < -10.0f) e.Free();
    }};
constexpr Particle kDebrisStreak{
    .frame = 518, .scale = {0.2f, 5, 0.1f}, .vx = -12.0f,
    .step = [](Script& e) {
        if (e.a.centerX < -10.0f) e.Free();
    }};
constexpr Particle kDebrisDust{.frame = 375, .scale = {0.1f, 3, 0.1f}, .grow = -0.02f,
                               .freeBelowScale = kGone};

// Kind 125 ------------------------------------------------------------------------------------

constexpr Particle kFlareColumn{
    .frame = 107, .scale = {2.0f}, .layered = 1, .start = [](Script& e) { e.a.scaleX = 0.0f; },
    .step = [](Script& e) {
        // scaleX rises 0.1 a run from 0, so the column has its full width after 10 runs, well
        // inside its first 20 ages.
        if (!e.After(19) && e.a.scaleX < 1.0f) e.a.scaleX += 0.1f;
        // Variant 1 is kFlareSpark. Each one is placed within 64 px above or below the column's
        // centre.
        if (e.Every(6)) e.Spawn(EFFECT_FLARE_COLUMN, e.a.centerX, e.a.centerY - 64.0f + Rand(128), 1);
        // From age 101 the column fades 10 a run and is freed once its alpha drops below 10.
        if (!e.Before(101)) e.Fade(-10);
    },
    .freeBelowAlpha = 10};
// A spark launches at either 128 or 256, picked at random.
constexpr Particle kFlareSpark{
    .frame = 521, .start = [](Script& e) { e.Launch(SysGetRand(1) == 0 ? 128 : 256, 8.0f); },
    .spin = 16, .damp = 0.9f, .grow = -0.02f,
    .step = [](Script& e) {
        // At age 5 the spark switches to frame 562.
        if (e.At(5)) e.Frame(562);
    },
    .freeBelowScale = kGone};

// Kind 126 ------------------------------------------------------------------------------------

// Two or four particles of the seventh look at the effect's centre.
void Burst(Script& e, int count)
{
    for (int i = 0; i < count; ++i) e.SpawnHere(EFFECT_PARTICLE, 7);
}

// The launch angle comes from the param that the charge gives. A blade spawned at age 14 gets
// param 14 / 6 = 2 and launches at (10 − 2) × 16 = 128.
constexpr Particle kFanBlade{
    .frame = 601, .scale = {0.0f}, .layered = 1,
    .start = [](Script& e) { e.Launch((10 - e.a.param) * 16, 8.0f); },
    .damp = 0.9f,
    .step = [](Script& e) {
        e.GrowTo(0.1f, 1.0f);
        // At age 50 the blade is replaced by a dart (variant 2) and a burst of two particles.
        if (e.At(50)) {
            e.Sound(23);
            e.SpawnHere(EFFECT_FAN_CHARGE, 2);
            Burst(e, 2);
            e.Free();
        }
    }};

// The charge that leaves a blade: turned to the target, it waits, dashes through it, stops just
// past it and bursts 30 frames later.
constexpr Particle kFanDart{
    .frame = 343, .scale = {0.0f},
    .start = [](Script& e) {
        // The dart is only turned to the target when that slot is valid; otherwise it keeps its
        // spawned angle.
        if (IsActorSlot(gTargetCombatant)) e.a.angle = AngleBetween(e.slot, gTargetCombatant);
    },
    .step = [](Script& e) {
        e.GrowTo(0.1f, 1.0f);
        if (e.At(20)) e.FlyToward(gTargetCombatant, 12.0f);
        const Actor* t = ActorOf(gTargetCombatant);
        // The darts fly left, so "past" means 4 px to the left of the target's centre. With no
        // valid target, past is false and the counter never starts.
        const bool past = t != nullptr && e.a.centerX < t->centerX - 4.0f;
        // By the Scratch rule, since is 1 on the first run past the target and grows each run
        // after, so the stop happens once and the burst comes 29 runs later.
        const int since = e.Counter(COUNT, past);
        if (since == 1) {
            e.Stop();
            e.Sound(24);
        }
        if (since == 30) {
            Burst(e, 4);
            e.Free();
        }
    }};

// Kind 127 ------------------------------------------------------------------------------------

constexpr Particle kShard{
    .frame = 541, .scale = {0.5f, 10, 0.1f},
    .start = [](Script& e) { e.Launch(88 - SysGetRand(16), 10.0f); },
    .spin = -24,
    .step = [](Script& e) {
        // The trail's param is the shard's scale × 10, and kShardTrail turns it back into a scale;
        // a shard at scale 0.5 leaves a trail starting at 0.5.
        if (e.Every(3))
            e.SpawnHere(EFFECT_FALLING_SHARD, 1, static_cast<int>(e.a.scale * 10.0f));
    }};
constexpr Particle kShardTrail{
    .frame = 541, .start = [](Script& e) { e.a.scale = 0.1f * static_cast<float>(e.a.param); },
    .spin = -24, .grow = -0.05f, .freeBelowScale = kGone};

// Kind 128 ------------------------------------------------------------------------------------

constexpr Particle kBloom{
    .frame = 375, .scale = {0.0f},
    .step = [](Script& e) {
        // Growing 0.2 a run from 0, the bloom reaches scale 2 after 10 runs and holds there until
        // age 61.
        e.GrowTo(0.2f, 2.0f);
        // Variant 2 of EFFECT_BLOOM_FIELD is kBloomPetal, so the bloom ends in four petals and two
        // flashes spawned near it.
        if (e.At(61)) {
            for (int i = 0; i < 4; ++i) e.SpawnNear(EFFECT_BLOOM_FIELD, 20, 2);
            for (int i = 0; i < 2; ++i) e.SpawnNear(EFFECT_FLASH, 40, 0, 2);
            e.Free();
        }
    }};
constexpr Particle kBloomPetal{.frame = 318, .freeAtAge = 13};

// Kind 129 ------------------------------------------------------------------------------------

constexpr Particle kChangeSpark{.frame = 541, .heading = Heading::RANDOM, .speed = {8.0f},
                                .spin = -8};
constexpr Particle kChangeGlow{
    .frame = 345, .scale = {0.0f}, .alpha = 0, .layered = 1,
    .step = [](Script& e) {
        // Until age 120 the glow gains alpha 5 and scale 0.5 each run. After that it loses alpha
        // 10 a run.
        if (e.Before(120)) {
            e.Fade(5);
            e.Grow(0.5f);
        } else {
            e.Fade(-10);
        }
    },
    .freeAtAge = 201};   // faded out from age 180 on, it lasts to its age 201

// Kind 130 ------------------------------------------------------------------------------------

constexpr Particle kSlashMark{
    .frame = 793, .scale = {1.5f},
    .start = [](Script& e) {
        e.Sound(24);
        // Param 0 gives angle 128 and param 1 gives 256.
        e.a.angle = (e.a.param + 1) * 128;
    },
    .freeAtAge = 9};

// Kind 132 ------------------------------------------------------------------------------------

constexpr Particle kStarTrail{.frame = 364, .scale = {2.0f}, .grow = -0.2f, .freeBelowScale = kGone};
constexpr Particle kStarHit{
    .frame = 19, .scale = {0.0f},
    .start = [](Script& e) {
        // The hit starts with four particles of the third look, then grows 0.2 a run until it is
        // freed at age 11.
        for (int i = 0; i < 4; ++i) e.SpawnHere(EFFECT_PARTICLE, 3);
    },
    .grow = 0.2f, .freeAtAge = 11};

// Kind 133 ------------------------------------------------------------------------------------

constexpr Particle kOrbMote{.frame = 546, .scale = {1.0f}, .alpha = 255, .heading = Heading::PARAM,
                            .headingAngle = 128, .speed = {4.5f}, .spin = 32, .damp = 0.9f,
                            .grow = -0.02f, .freeBelowScale = 0.05f};

}  // namespace

// ---------------------------------------------------------------------------------------------

void RunEffect113(int slot)   // EFFECT_RING_PULSE
{
    RunGroup(slot, kRingPulse);
}

void RunEffect114(int slot)   // EFFECT_GATHER_STORM
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // On two of every three ages before 60, a point is picked on a circle of radius 80 around
        // the spot 30 px up. Ages on Every(3, 0) put a mote there and ages on Every(3, 1) put a
        // spark; the random angle is passed as its param.
        if (e.Before(60) && (e.Every(3, 0) || e.Every(3, 1))) {
            const int angle = SysGetRand(255);
            e.Spawn(EFFECT_GATHER_STORM, e.a.centerX + 80.0f * CosOf(angle),
                    e.a.centerY - 30.0f + 80.0f * SinOf(angle), e.Every(3, 0) ? 1 : 2, angle);
        }
        // Variant 3 is the core, spawned once at age 70.
        if (e.At(70)) e.SpawnHere(EFFECT_GATHER_STORM, 3);
        if (e.After(160)) e.Free();
        return;
    case 1: return RunParticle(e, kStormMote);
    case 2: return RunParticle(e, kStormSpark);
    case 3: return RunParticle(e, kStormCore);
    case 4: return RunParticle(e, kStormBlast);
    }
}

// The pieces follow the boss in slot 4: each seeks a goal by the boss's frame and its own variant,
// bobbing, faster the further it is.
void RunEffect115(int slot)   // EFFECT_BOSS_PIECE
{
    Script e(slot);
    Actor& a = e.a;
    const Actor& boss = Boss();
    const int v = a.variant;
    // The offset rows hold six variants, so any other variant does nothing.
    if (v < 0 || v > 5) return;
    // Alpha is set to 255 on every run; only a boss frame with no row and no swing hides the piece
    // again below.
    a.alpha = 255;
    // While the boss is hidden its frame picks no goal, so the piece keeps seeking the goal stored
    // in scriptInts on an earlier run.
    if (boss.alpha != 0) {
        const int f = boss.frame;
        const PieceOffsets* row = nullptr;
        for (const PieceOffsets& r : kPieceOffsets)
            if (f >= r.firstFrame && f <= r.lastFrame) row = &r;
        if (f == kPieceSlideFrame) row = &kPieceOffsets[0];
        if (row) {
            a.scriptInts[0] = row->dx[v];
            a.scriptInts[1] = row->dy[v];
            // On frame 6 the goal moves by the boss's distance from its home. A boss 30 px right
            // of its anchor puts every piece 30 px further right than on frames 0..5.
            if (f == kPieceSlideFrame)
                a.scriptInts[0] += static_cast<int>(boss.centerX - boss.anchorX);
        } else if (f >= kPieceSwingFirst && f <= kPieceSwingLast) {
            // Each variant's sine phase is 48 further on, so the six pieces are spread around the
            // swing, which runs from 160 px left to 140 px right of the home.
            a.scriptInts[0] = static_cast<int>(150.0f * SinOf(6 * e.Age() + 2 * 24 * v)) - 10;
            a.scriptInts[1] = -8;
        } else {
            // No row and no swing hides the piece but leaves its goal as it was.
            a.alpha = 0;
        }
    }
    const float gx = boss.anchorX + static_cast<float>(a.scriptInts[0]);
    // The goal bobs 4 px up and down with the piece's age, so a settled piece keeps making small
    // moves.
    const float gy = boss.anchorY + static_cast<float>(a.scriptInts[1]) + 4.0f * SinOf(e.Age());
    const float ex = std::fabs(a.centerX - gx);
    const float ey = std::fabs(a.centerY - gy);
    // Within 1 px on both axes the piece snaps onto the goal and stops.
    if (ex < 1.0f && ey < 1.0f) {
        e.PlaceAt(gx, gy);
        e.Stop();
        return;
    }
    // A speed is chosen only when both distances are under its bound. With ex 5 and ey 3 it is
    // 3.0; with ex 5 and ey 8 it is 6.0.
    const float speed = ex < 2.0f && ey < 2.0f   ? 1.0f
                        : ex < 6.0f && ey < 6.0f ? 3.0f
                        : ex < 12.0f && ey < 12.0f ? 6.0f
                                                   : 9.0f;
    AimAtPoint(slot, speed, static_cast<int>(gx), static_cast<int>(gy));
}

void RunEffect116(int slot)   // EFFECT_GROUND_SPRAY
{
    RunSingleParticle(slot, kGroundSpray);
}

void RunEffect117(int slot)   // EFFECT_RAKE
{
    RunParticleOfVariant(slot, {&kRakeStreak, &kRakeChip});
}

// Four bolts from the boss's corners; only the last (param 3) ends the action after its hit.
void RunEffect118(int slot)   // EFFECT_CORNER_BOLT
{
    Script e(slot);
    Actor& a = e.a;
    if (e.First()) e.Frame(401);
    a.frameTime = 0;
    // The bolt is aimed at age 1 and drawn twice as long along its flight.
    if (e.At(1) && IsActorSlot(gTargetCombatant)) {
        e.FlyToward(gTargetCombatant, 10.0f);
        a.angle = AngleBetween(slot, gTargetCombatant);
        a.scaleX = 2.0f;
    }
    // linger is set on the first touch, so each bolt hits once.
    if (a.linger == 0 && e.Touches(gTargetCombatant)) {
        a.linger = 1;
        e.Hit();
        e.Spark(EFFECT_STRIKE_SPARK);
    }
    // Only the fourth bolt calls Linger; the other three never do after their hit.
    if (a.param == 3) e.Linger();
}

void RunEffect119(int slot)   // EFFECT_ORBIT_TRAIL
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // Every 3 frames the orbit jumps along an oval, 60 px wide and 80 px high, around the
        // boss's centre. It drops a glow (variant 1) at each point.
        if (e.Every(3)) {
            const int s = 4 * e.Age();
            e.PlaceAt(Boss().centerX + 60.0f * CosOf(s), Boss().centerY - 80.0f * SinOf(s));
            e.SpawnHere(EFFECT_ORBIT_TRAIL, 1);
        }
        if (e.Every(6)) e.Sound(33);
        // The orbit frees itself from age 121.
        if (!e.Before(121)) e.Free();
        return;
    case 1: return RunParticle(e, kOrbitGlow);
    case 2: return RunParticle(e, kOrbitDust);
    }
}

void RunEffect120(int slot)   // EFFECT_GLOW_BOLT
{
    Script e(slot);
    if (e.At(1)) e.FlyToward(gTargetCombatant, 8.0f);
    // The trail and sound stop once the bolt has hit.
    if (e.a.linger == 0) {
        if (e.Every(3)) e.SpawnHere(EFFECT_ORBIT_TRAIL, 1);
        if (e.Every(6)) e.Sound(33);
    }
    if (e.a.linger == 0 && e.Touches(gTargetCombatant)) {
        e.Hit();
        e.Spark(EFFECT_STRIKE_SPARK);
        e.a.linger = 1;
    }
    e.Linger();
}

// Blobs crawl to the first three party positions; each hits its member, showers it and may put it
// to sleep, counting from the frame it reaches the member.
void RunEffect121(int slot)   // EFFECT_CREEPING_BLOB
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant == 0) {
        // Position p's blob is spawned at age 20 × p, carrying p as its param, and only if that
        // member is alive.
        for (int p = 0; p < BattlePartySize(); ++p)
            if (e.At(20 * p) && MemberAlive(p)) {
                e.SpawnHere(EFFECT_CREEPING_BLOB, 1, p);
                e.Sound(63);
            }
        if (!e.Before(161)) e.Free();
        return;
    }
    if (a.variant != 1) return;
    const Actor* member = ActorOf(a.param);
    if (!member) return;
    if (e.First()) {
        e.Frame(31);
        e.FlyToward(a.param, 2.0f);
    }
    // The count grows only on runs where the blob is within 12 px right of its member or further
    // left. Damping slows it there, so every later step is timed from that frame.
    int& count = a.scriptInts[COUNT];
    if (a.centerX < member->centerX + 12.0f) {
        ++count;
        e.Damp(0.9f);
    }
    // Through count 19 the blob pulses 20% around scale 1. At 20 it settles at 1, and after that
    // it shrinks 0.1 a run down to 0.
    if (count <= 19)
        a.scale = 1.0f + 0.2f * SinOf(8 * e.Age());
    else if (count == 20)
        a.scale = 1.0f;
    else
        a.scale = a.scale > 0.1f ? a.scale - 0.1f : 0.0f;
    if (count == 40) {
        e.Sound(64);
        // gTargetCombatant is pointed at this blob's member, so Hit lands on that member.
        gTargetCombatant = a.param;
        e.Hit();
        e.Spark();
    }
    if (count == 80) {
        e.Sound(60);
        e.SpawnOn(a.param, EFFECT_SHOWER, 0);
    }
    if (count == 150) {
        // On one random result the blob shows a miss; on the other the member gets sleep with 500.
        if (SysGetRand(1) == 1)
            e.SpawnHere(EFFECT_MISS, 0);
        else
            e.StatDown(a.param, StatDown::DOWN_SLEEP, 500);
    }
}

void RunEffect122(int slot)   // EFFECT_DEBRIS_STREAM
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // Before age 80, rocks (variant 1) start every 3 frames and streaks (variant 2) every 5,
        // at the right edge and a random height.
        if (e.Before(80) && e.Every(3)) e.Spawn(EFFECT_DEBRIS_STREAM, 410, Rand(240), 1);
        if (e.Before(80) && e.Every(5)) e.Spawn(EFFECT_DEBRIS_STREAM, 410, Rand(240), 2);
        if (e.After(200)) e.Free();
        return;
    case 1: return RunParticle(e, kDebrisRock);
    case 2: return RunParticle(e, kDebrisStreak);
    case 3: return RunParticle(e, kDebrisDust);
    }
}

// The parts of guardian 115, drawn from the enemy picture by the boss's own drawing or by
// themselves, by the part table.
void RunEffect123(int slot)   // EFFECT_BOSS_PART
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant < 0 || a.variant >= static_cast<int>(kPartRows.size())) return;
    const PartRow& row = kPartRows[a.variant];
    const Actor& boss = Boss();
    if (e.First()) {
        // The part shows frames from the enemy sheet.
        e.Frame(row.firstFrame);
        a.sheet = ActorType::ENEMY;
    }
    switch (row.look) {
    case PartLook::HIDDEN: a.alpha = 0; break;
    case PartLook::BLINKS: a.alpha = e.Age() % 8 < 4 ? 0 : 255; break;
    // With param 0 the part's alpha is left as it was.
    case PartLook::HIDDEN_PARAM: if (a.param != 0) a.alpha = 0; break;
    default: break;
    }
    // The frame is redone every run. For row 9, with firstFrame 92, a boss on frame 3 gives frame
    // 95.
    if (row.frameFromBoss) a.frame = boss.frame + row.firstFrame;
    if (row.follows) e.PlaceAt(boss.centerX + row.dx, boss.centerY + row.dy);
    switch (row.end) {
    // For example, row 8 starts on frame 117 and is freed once its frame reaches 125.
    case PartEnd::AGE_OVER: if (e.After(row.until)) e.Free(); break;
    case PartEnd::FRAME_REACHES: if (a.frame >= row.until) e.Free(); break;
    case PartEnd::BOSS_X_BELOW: if (boss.centerX + row.dx < static_cast<float>(row.until)) e.Free(); break;
    default: break;
    }
}

// Two shots from the guardian's arms: the first hits and goes, the second ends the action after
// its hit (with the second entry of the hit list).
void RunEffect124(int slot)   // EFFECT_BOSS_SHOT
{
    Script e(slot);
    Actor& a = e.a;
    if (e.First()) {
        a.sheet = ActorType::ENEMY;
        // Variant 0 starts from row 7's arm, at (−44, −120) from the boss, and variant 1 from row
        // 6's, at (46, −78). Each takes that arm's first frame.
        const PartRow& arm = kPartRows[a.variant == 0 ? 7 : 6];
        e.Frame(arm.firstFrame);
        e.PlaceAt(Boss().centerX + arm.dx, Boss().centerY + arm.dy);
        e.FlyToward(gTargetCombatant, 8.0f);
    }
    if (a.variant == 0) {
        HitAndFree(e, true);
        return;
    }
    if (a.linger == 0 && e.Touches(gTargetCombatant)) {
        e.Spark();
        e.Hit(1);
        a.linger = 1;
    }
    e.Linger();
}

void RunEffect125(int slot)   // EFFECT_FLARE_COLUMN
{
    RunParticleOfVariant(slot, {&kFlareColumn, &kFlareSpark});
}

void RunEffect126(int slot)   // EFFECT_FAN_CHARGE
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // Before age 30, on each Every(6, 2) age, a blade is spawned with param age / 6.
        if (e.Before(30) && e.Every(6, 2)) {
            e.SpawnHere(EFFECT_FAN_CHARGE, 1, e.Age() / 6);
            e.Sound(95);
        }
        if (!e.Before(30)) e.Free();
        return;
    case 1: return RunParticle(e, kFanBlade);
    case 2: return RunParticle(e, kFanDart);
    }
}

void RunEffect127(int slot)   // EFFECT_FALLING_SHARD
{
    RunParticleOfVariant(slot, {&kShard, &kShardTrail});
}

void RunEffect128(int slot)   // EFFECT_BLOOM_FIELD
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // Flowers appear at random points from x 10 and y 95 outward.
        if (e.Before(60) && e.Every(3, 1)) {
            const float x = 10.0f + Rand(170);
            const float y = 95.0f + Rand(130);
            e.Spawn(EFFECT_BLOOM_FIELD, x, y, 1);
        }
        if (e.Before(60) && e.Every(8, 1)) e.Sound(72);
        if (e.At(70)) e.Sound(59);
        if (!e.Before(121)) e.Free();
        return;
    case 1: return RunParticle(e, kBloom);
    case 2: return RunParticle(e, kBloomPetal);
    }
}

void RunEffect129(int slot)   // EFFECT_TRANSFORM_SPARK
{
    RunParticleOfVariant(slot, {&kChangeSpark, &kChangeGlow});
}

void RunEffect130(int slot)   // EFFECT_SLASH_MARK
{
    Script e(slot);
    RunParticle(e, kSlashMark);
}

void RunEffect132(int slot)   // EFFECT_STAR_SPRAY
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        // Every 16 frames a volley of four stars goes out, 64 apart in angle. The base angle is
        // the current age, so each volley is turned from the one before.
        if (e.Every(16)) {
            e.Sound(87);
            for (int i = 0; i < 4; ++i) e.SpawnHere(EFFECT_STAR_SPRAY, 1, e.Age() + 64 * i);
        }
        if (e.After(100)) e.Free();
        return;
    case 1:
        // A star launches at age 1 at its param's angle.
        if (e.At(1)) e.Launch(e.a.param, 6.0f);
        if (e.Every(3)) e.SpawnHere(EFFECT_STAR_SPRAY, 2);
        if (e.After(120)) e.Free();
        return;
    case 2: return RunParticle(e, kStarTrail);
    case 3: return RunParticle(e, kStarHit);
    }
}

// An orb that swings out from the boss and homes in on its member with a growing pull, bursting
// over the member in a ring of motes drawn inwards.
void RunEffect133(int slot)   // EFFECT_HOMING_ORB
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 2: {
        if (e.First()) {
            e.Sound(23);
            e.Frame(375);
            a.param = gTargetCombatant;
            // The orb's swing depends on the target's position: position 0 launches at −10,
            // position 1 at 20, and any other at −20.
            e.Launch(a.param == 0 ? -10 : a.param == 1 ? 20 : -20, 10.0f);
        }
        const Actor* member = ActorOf(a.param);
        if (!member) return;
        // From age 3 the pull is 0.05 × age, so at age 20 it is 1.0.
        if (!e.Before(3)) AccelerateToward(slot, a.param, 0.05f * static_cast<float>(e.Age()));
        a.scale = 1.0f + 0.2f * SinOf(3 * e.Age());
        // Once the orb is left of its member's centre, it starts a variant-0 ring on the member
        // and frees itself.
        if (a.centerX < member->centerX) {
            e.SpawnOn(a.param, EFFECT_HOMING_ORB, 0);
            e.Free();
        }
        return;
    }
    case 0:
        if (e.First()) {
            e.Frame(712);
            a.scale = 0.0f;
            e.Sound(70);
        }
        // The ring grows 0.05 a run from 0 and reaches scale 2 after 40 runs.
        e.GrowTo(0.05f, 2.0f);
        // From age 21 to 119, every 3 frames it sets its scale back to 2 and puts a mote 32 px out
        // at a random angle, which is also the mote's param.
        if (!e.Before(21) && !e.After(119) && e.Every(3)) {
            a.scale = 2.0f;
            const int angle = SysGetRand(255);
            e.SpawnAlong(EFFECT_HOMING_ORB, angle, 32.0f, 1, angle);
        }
        // From age 141 the ring shrinks 0.2 a run until it is below kGone.
        if (!e.Before(141)) {
            e.Grow(-0.2f);
            if (a.scale < kGone) e.Free();
        }
        return;
    case 1: return RunParticle(e, kOrbMote);
    }
}
