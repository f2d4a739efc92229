// Common effects, first half: sparks and bursts, numbers and marks, banners and the explosion.
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

// ---------------------------------------------------------------------------------------------
// Bursts and sparks

// Kind 0: three flares, nine chips and three flecks.
constexpr Particle kBurstFlare{
    .frame = 1, .scale = {0.5f},
    .start = [](Script& e) { e.a.angle = e.a.param * 85; },
    .fade = -10, .grow = 0.08f, .freeAtAge = 5};
constexpr Particle kBurstChip{
    .frame = 504, .scale = {0.7f}, .alpha = 192,
    .start = [](Script& e) { e.LaunchRandom(10.0f - static_cast<float>(e.a.param)); },
    .damp = 0.9f, .grow = -0.02f,
    // A busy table sheds load: chips that land high in the table vanish at once.
    .step = [](Script& e) { if (e.slot > 100) e.a.alpha = 0; },
    .freeBelowScale = 0.05f, .freeBelowAlpha = 10};
constexpr Particle kBurstFleck{
    .frame = 0, .scale = {0.1f}, .alpha = 192,
    .start = [](Script& e) { e.a.angle = e.a.param; },
    .fade = -10, .grow = 0.04f, .freeAtAge = 25};   // faded out by age 19, it lasts to age 25

// Kinds 5 and 6: the chips that fly off a hit.
constexpr Particle kImpactChip{
    .frame = 515, .scale = {0.75f, 10, 0.02f}, .heading = Heading::RANDOM,
    .speed = {10.0f, 10, 0.05f}, .damp = 0.8f, .grow = -0.02f, .freeBelowScale = 0.2f};
constexpr Particle kStrikeChip{
    .frame = 595, .scale = {0.75f, 10, 0.02f}, .heading = Heading::RANDOM,
    .speed = {10.0f, 10, 0.05f}, .damp = 0.8f, .grow = -0.02f, .freeBelowScale = 0.2f};
// Sparks thrown upwards; the small ones fall faster.
constexpr Particle kStrikeSpark{
    .frame = 519, .randomAngle = 1, .scale = {0.75f, 10, 0.02f}, .heading = Heading::ANGLE,
    .headingAngle = 128, .headingRand = 128, .speed = {4.0f, 20, 0.05f},
    .start = [](Script& e) { e.a.gravity = 1.0f - e.a.scale; },
    .damp = 0.8f, .grow = -0.02f, .freeBelowScale = 0.1f};

// Kind 7: spinning sparks that last one run of their animation.
constexpr Particle kHitSpark{
    .frame = 324, .scale = {0.5f, 5, 0.1f}, .heading = Heading::RANDOM, .speed = {0.0f, 40, 0.1f},
    .spin = -16, .damp = 0.9f, .freeOnFrame = 329, .freeFrameTime = 1};

constexpr Particle kDebris{
    .frame = 528, .heading = Heading::ANGLE, .headingAngle = 128, .headingRand = 128,
    .speed = {1.0f, 30, 0.1f}, .gravity = -0.2f,
    .step = [](Script& e) { e.a.alpha = 255; }};

constexpr Particle kFlash{
    .start = [](Script& e) {
        constexpr int kLooks[3] = {259, 287, 400};
        if (e.a.param >= 0 && e.a.param < 3) e.Frame(kLooks[e.a.param]);
    },
    .grow = -0.1f, .freeBelowScale = 0.1f};

// Kind 17: the look is the variant; variant 1 has none.
constexpr Particle kParticle{
    .randomAngle = 1,
    .start = [](Script& e) {
        constexpr int kLooks[9] = {514, -1, 521, 562, 522, 506, 555, 546, 554};
        int look = e.a.variant >= 0 && e.a.variant < 9 ? kLooks[e.a.variant] : -1;
        if (look >= 0) e.Frame(look);
        if (e.a.param == 0) e.LaunchRandom(6.0f);
    },
    .spin = -8, .damp = 0.9f, .grow = -0.02f, .freeBelowScale = 0.1f};

constexpr Particle kExpandingFlash{
    .scale = {0.0f}, .layered = 1, .start = [](Script& e) { e.Frame(e.a.variant + 2); },
    .fade = -16, .grow = 0.15f, .freeBelowAlpha = 10};

constexpr Particle kRegenSparkle{
    .frame = 562, .scale = {0.2f, 6, 0.1f},
    .start = [](Script& e) { e.a.velY = -4.0f * (1.2f - e.a.scale); },
    .spin = -16, .grow = -0.05f, .growAfter = 8, .freeBelowScale = 0.1f};

// The spark of kinds 5 and 6: a growing star with chips (and sparks) flying off.
void RunImpactStar(Script& e, int frame, int chips, int sparks)
{
    if (e.First()) {
        e.Frame(frame);
        e.a.scale = 0.0f;
        for (int i = 0; i < chips; ++i) e.SpawnHere(e.a.kind, 1);
        for (int i = 0; i < sparks; ++i) e.SpawnHere(e.a.kind, 2);
    }
    e.GrowTo(0.5f, 2.0f);
    if (e.At(10)) e.Free();
}

// ---------------------------------------------------------------------------------------------
// Numbers and marks

// Numbers pop up and outwards from the middle of the view.
void FlyOutwards(Script& e)
{
    if (e.a.centerX < 200.0f) e.a.velX = -e.a.velX;
    e.Move(-16.0f, 0.0f);
}

constexpr Particle kDamageNumber{
    .frame = 500, .alpha = 0, .heading = Heading::ANGLE, .headingAngle = 220, .headingRand = 25,
    .speed = {6.0f}, .start = FlyOutwards, .damp = 0.8f,
    .step = [](Script& e) { if (e.After(Script::W())) e.Grow(-0.1f); },
    .freeBelowScale = 0.1f};
constexpr Particle kHealNumber{
    .frame = 500, .alpha = 0, .heading = Heading::ANGLE, .headingAngle = 192, .speed = {5.0f},
    .start = [](Script& e) { FlyOutwards(e); e.Damp(0.95f); },
    .damp = 0.8f, .grow = -0.1f, .growAfter = 30, .freeBelowScale = 0.1f};
constexpr Particle kMiss{
    .frame = 322, .start = [](Script& e) { e.Move(-18.0f, 22.0f); },
    .grow = -0.1f, .growAfter = 20,
    .step = [](Script& e) { if (e.After(20)) e.a.velY = 0.5f; },
    .freeBelowScale = 0.1f};

// Kinds 9 and 10: a stamp shown once through its animation, freed while it holds the last frame.
void RunStamp(Script& e, int frame)
{
    if (e.a.variant != 0) return;
    if (e.At(1)) e.Frame(frame);
    if (e.a.frameTime > 4) e.Free();
}

// Kind 13's and kind 11's scratch entries.
enum : int { kLine = 0 };
enum : int { kResting = 0, kRestLine = 1 };
// Kind 12's.
enum : int { kHeld = 0 };

}  // namespace

// ---------------------------------------------------------------------------------------------

void RunEffect000(int slot)   // EFFECT_BURST
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        for (int i = 0; i < 3; ++i) {
            e.SpawnHere(EFFECT_BURST, 1, i);
            for (int chip : {0, 2, 4}) e.SpawnHere(EFFECT_BURST, 2, chip);
            int angle = SysGetRand(255);
            e.SpawnAlong(EFFECT_BURST, angle, static_cast<float>(SysGetRand(3)), 3, angle);
        }
        return e.Free();
    case 1: return RunParticle(e, kBurstFlare);
    case 2: return RunParticle(e, kBurstChip);
    case 3: return RunParticle(e, kBurstFleck);
    }
}

void RunEffect001(int slot)   // EFFECT_DAMAGE_NUMBER
{
    RunSingleParticle(slot, kDamageNumber);
}

void RunEffect002(int slot)   // EFFECT_HEAL_NUMBER
{
    RunSingleParticle(slot, kHealNumber);
}

void RunEffect003(int slot)   // EFFECT_MISS
{
    RunSingleParticle(slot, kMiss);
}

void RunEffect004(int slot)   // EFFECT_DEBRIS
{
    RunSingleParticle(slot, kDebris);
}

void RunEffect005(int slot)   // EFFECT_IMPACT
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: return RunImpactStar(e, 334, 6, 0);
    case 1: return RunParticle(e, kImpactChip);
    }
}

void RunEffect006(int slot)   // EFFECT_STRIKE_SPARK
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: return RunImpactStar(e, 323, 4, 8);
    case 1: return RunParticle(e, kStrikeChip);
    case 2: return RunParticle(e, kStrikeSpark);
    }
}

void RunEffect007(int slot)   // EFFECT_HIT_SPARK
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        for (int i = 0; i < 6; ++i) e.SpawnHere(EFFECT_HIT_SPARK, 1);
        return e.Free();
    case 1: return RunParticle(e, kHitSpark);
    }
}

void RunEffect008(int slot)   // EFFECT_SLEEP_MARK
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.At(1)) {
        e.Frame(604);
        e.Launch(168, 0.4f);
    }
    e.Grow(-0.02f);
    if (e.a.scale < 0.1f) e.Free();
}

void RunEffect009(int slot)   // EFFECT_STAMP_A
{
    Script e(slot);
    RunStamp(e, 769);
}

void RunEffect010(int slot)   // EFFECT_STAMP_B
{
    Script e(slot);
    RunStamp(e, 807);
}

void RunEffect011(int slot)   // EFFECT_DEFEAT_BANNER: two hops, then it rests
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.At(1)) {
        a.gravity = 0.3f;
        a.velY = -2.0f;
    }
    if (e.At(50)) {
        a.scriptInts[kResting] = 1;
        a.scriptInts[kRestLine] = static_cast<int>(a.centerY);
        a.velY = -2.0f;
    }
    if (a.scriptInts[kResting] == 1 && a.centerY > static_cast<float>(a.scriptInts[kRestLine])) {
        a.gravity = 0.0f;
        e.Stop();
    }
}

void RunEffect012(int slot)   // EFFECT_BANNER: slides in, rests at x 200, leaves to the left
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.Before(5)) a.velX = -20.0f;
    if (a.centerX > 200.0f && a.centerX < 300.0f) e.Damp(0.9f);
    int held = e.Counter(kHeld, a.centerX < 200.0f);
    if (held == 1) {
        a.velX = 0.0f;
        e.PlaceAt(200.0f, a.centerY);
    }
    if (held > 40) a.velX = 1.0f;
    if (held > 60) a.velX = -20.0f;
}

void RunEffect013(int slot)   // EFFECT_LEVEL_UP: bounces on the line it started on
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(750);
        a.scale = 0.0f;
        a.gravity = 0.4f;
        a.velY = -2.0f;
        a.scriptInts[kLine] = static_cast<int>(a.centerY);
    }
    e.GrowTo(0.1f, 1.0f);
    float line = static_cast<float>(a.scriptInts[kLine]);
    if (a.centerY > line) {
        e.PlaceAt(a.centerX, line);
        a.velY = -2.0f;
    }
}

namespace {

constexpr Particle kExplosionPuff{
    .frame = 15, .scale = {0.3f}, .heading = Heading::PARAM, .speed = {8.0f},
    .damp = 0.95f, .grow = -0.01f, .freeBelowScale = 0.1f};
constexpr Particle kExplosionSpark{
    .frame = 514, .heading = Heading::RANDOM, .speed = {4.0f, 8, 1.0f},
    .spin = -8, .damp = 0.95f, .grow = -0.01f, .freeBelowScale = 0.1f};

}  // namespace

void RunEffect014(int slot)   // EFFECT_EXPLOSION: grows and flickers, then bursts
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.First()) {
            e.Frame(15);
            a.scale = 0.5f;
            a.layered = 0;
        }
        e.Grow(0.02f);
        e.Flicker();
        if (e.Every(2)) {
            int angle = SysGetRand(255);
            float distance = static_cast<float>(e.Age() / 4);
            e.SpawnAlong(EFFECT_EXPLOSION, angle, distance, 1, angle);
            e.SpawnAlong(EFFECT_DEBRIS, angle, distance, 0);
        }
        if (a.scale >= 3.0f) {
            for (int i = 0; i < 12; ++i) {
                e.SpawnHere(EFFECT_EXPLOSION, 1, 0);
                e.SpawnHere(EFFECT_EXPLOSION, 2);
            }
            e.SpawnHere(EFFECT_EXPLOSION_FLASH, 0);
            return e.Free();
        }
        return;
    case 1: return RunParticle(e, kExplosionPuff);
    case 2: return RunParticle(e, kExplosionSpark);
    }
}

void RunEffect015(int slot)   // EFFECT_EXPLOSION_FLASH: fills the view, then hides the enemies
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(374);
        a.scale = 0.0f;
        a.layered = 1;
    }
    e.Grow(6.0f);
    if (e.At(10)) {
        for (int place = 4; place <= 7; ++place) gActors[place].alpha = 0;
        e.Free();
    }
}

void RunEffect016(int slot)   // EFFECT_FLASH
{
    RunSingleParticle(slot, kFlash);
}

void RunEffect017(int slot)   // EFFECT_PARTICLE
{
    Script e(slot);
    RunParticle(e, kParticle);
}

void RunEffect018(int slot)   // EFFECT_EXPANDING_FLASH
{
    Script e(slot);
    RunParticle(e, kExpandingFlash);
}

void RunEffect048(int slot)   // EFFECT_REGEN_SPARKLE
{
    RunSingleParticle(slot, kRegenSparkle);
}

void RunEffect049(int slot)   // EFFECT_REVENGE_READY: pops up, then leaves upwards
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(797);
        a.scaleY = 0.0f;
        a.velY = -2.0f;
    }
    if (e.Before(20) && a.scaleY < 1.0f) a.scaleY += 0.2f;
    if (e.At(9)) e.Stop();
    if (e.After(30)) {
        a.velY = -2.0f;
        a.scaleY -= 0.2f;
        if (a.scaleY < 0.1f) e.Free();
    }
}

void RunEffect050(int slot)   // EFFECT_VANISH_CLOUD
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) e.Frame(761);
    // The cloud's animation ends on an empty frame that holds: the cloud is gone then.
    if (e.a.frame == 829 || e.a.frame == 999) e.Free();
}

void RunEffect051(int slot)   // EFFECT_BLOCK_MARK: drawn by the battle screen while it lives
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        e.Frame(761);
        a.scale = 0.0f;
        a.alpha = 0;
    }
    if (e.At(91)) e.Free();
}

void RunEffect052(int slot)   // EFFECT_REVIVE_AURA: traces an ellipse of particles; any variant
{
    Script e(slot);
    if (!e.Every(3)) return;
    e.SpawnOnEllipse(EFFECT_PARTICLE, 4 * e.Age(), 28.0f, 36.0f, 3, 1);
}
