// The effects of character 0's skills: the shot and its strikes again, the scatter, the random
// shots, the barrier mark, the twin arcs, the rings, the poison shot and the special's stream.
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

// The owner's age, or -1 when the owner is gone.
int OwnerAge(const Script& e)
{
    const int owner = e.a.owner;
    return IsActorSlot(owner) && gActors[owner].active > 0 ? gActors[owner].actionTime : -1;
}

constexpr Particle kShotTrail{.frame = 522, .grow = -0.05f, .freeBelowScale = kGone};

constexpr Particle kScatterFlash{.frame = 260, .freeAtAge = 15};

constexpr Particle kScatterRay{
    .frame = 535,
    .start = [](Script& e) { e.Launch(32 * e.a.param, 5.0f); }};

// The scatter's piece: fans out, slows, and bursts into rays once its controller signals.
void RunScatterPiece(Script& e)
{
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(382);
        e.Launch(224 + 6 * a.param, static_cast<float>(a.param + 7));
    }
    e.Damp(0.95f);
    const int owner = a.owner;
    const bool signal = IsActorSlot(owner) && gActors[owner].active > 0 && gActors[owner].action == 1;
    if (a.action == 0 && signal) {
        a.action = 1;
        e.SpawnHere(EFFECT_SCATTER_SHOT, 2);
    }
    if (a.action >= 1) {
        e.SpawnHere(EFFECT_SCATTER_SHOT, 3, a.action);
        e.SpawnHere(EFFECT_SCATTER_SHOT, 3, a.action + 4);
        if (++a.action > 3) e.Free();
    }
}

void RunArc(Script& e, int frame, int angle, float sideways)
{
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(frame);
        a.scale = 0.0f;
        e.Launch(angle, 7.0f);
    }
    const bool early = e.Before(40);
    a.velX += sideways * (early ? 0.12f : 0.52f);
    a.velY += early ? 0.3f : -0.9f;
    e.GrowTo(0.1f, 1.0f);
    if (OwnerAge(e) >= 60) e.Free();
}

constexpr Particle kArcBlast{.frame = 40, .freeOnFrame = 49, .freeFrameTime = 1};
constexpr Particle kArcGlow{.frame = 3, .scale = {0.0f}, .layered = 1, .fade = -16, .grow = 0.2f,
                            .freeBelowAlpha = 10};

// Kinds 142 and 144: a controller on a member places nine orbs around it at 30 pixels, which fly
// into the member at the controller's age 60.
void RunRing(int slot, int orbFrame, bool defence)
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant == 0) {
        if (!defence && e.At(1)) e.SpawnHere(EFFECT_ERUPTION, 0);
        if (e.Every(4, 1) && e.Before(34))
            e.SpawnAlong(a.kind, 8 * e.Age() - 8, 30.0f, 1, a.param, slot);
        if (e.At(63)) {
            if (defence) {
                e.SpawnHere(EFFECT_FLARE_ERUPTION, 0);
                e.Sound(40);
            }
            e.Free();
        }
    } else if (a.variant == 1) {
        if (e.First()) {
            e.Frame(orbFrame);
            a.scale = 0.0f;
        }
        if (e.Before(15)) e.GrowTo(0.1f, 1.0f);
        if (OwnerAge(e) == 60) e.FlyToward(a.param, 6.0f);
        if (a.velX != 0.0f) {
            e.Grow(-0.1f);
            if (a.scale < kGone) e.Free();
        }
    }
}

constexpr Particle kStreamSpark{.frame = 550, .heading = Heading::RANDOM, .speed = {2.0f, 20, 0.1f},
                                .spin = -16, .damp = 0.9f, .grow = -0.05f, .freeBelowScale = kGone};

constexpr Particle kStreamStreak{
    .frame = 206, .vx = 20.0f,
    .start = [](Script& e) {
        e.a.facing = 1;
        e.a.scale = Roll{1.0f, 10, 0.01f}.Draw();
    },
    .step = [](Script& e) {
        if (SysGetRand(3) == 0) e.SpawnHere(EFFECT_SPECIAL_STREAM, 2);
    }};

}  // namespace

// Character 0's first skill: a shot at the target that hits the entry of its param, then strikes
// again or ends the action.
void RunEffect137(int slot)
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kShotTrail);
    if (e.a.variant != 0) return;
    if (e.First()) AimPartyShot(e, gTargetCombatant, 401, 6.0f);
    if (e.a.tightCull == 1) PartyShotContact(e, gTargetCombatant, e.a.param, EFFECT_STRIKE_SPARK);
    if (e.Every(3) && e.Visible())
        e.Spawn(EFFECT_SHOT, e.a.centerX, e.a.centerY - 10 + SysGetRand(20), 1);
    if (PartyShotDone(e)) FollowUp(e);
}

// The scatter: nine pieces fan out, burst into rays at age 70, and every living enemy is hit at
// age 100; the action ends W frames later.
void RunEffect138(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    switch (a.variant) {
    case 0:
        if (e.Every(4, 1) && e.Before(34)) e.SpawnHere(EFFECT_SCATTER_SHOT, 1, e.Age() / 4, slot);
        if (e.At(70)) {
            a.action = 1;
            e.Sound(33);
        }
        if (e.At(100)) {
            for (int n = kFirstEnemy + kEnemyPlaces - 1; n >= kFirstEnemy; --n) {
                if (gCombatants[n].hp <= 0) continue;
                gTargetCombatant = n;
                e.Strike(n, 0, 1);
                e.SparkEnemy(EFFECT_STRIKE_SPARK);
            }
        }
        if (e.Age() >= 100 + Script::W()) {
            e.EndEffectAction();
            e.Free();
        }
        break;
    case 1: RunScatterPiece(e); break;
    case 2: RunParticle(e, kScatterFlash); break;
    case 3: RunParticle(e, kScatterRay); break;
    default: break;
    }
}

// A random shot: flies at the enemy the action picked for it (kept, as the action picks again)
// and hits that enemy's entry 0. The action ends itself.
void RunEffect139(int slot)
{
    Script e(slot);
    if (e.a.variant != 0) return;
    int& target = e.a.scriptInts[0];
    if (e.First()) {
        target = gTargetCombatant;
        e.Frame(380);
        e.FlyToward(target, 7.0f);
    }
    PartyShotContact(e, target, 0, EFFECT_STRIKE_SPARK);
    if (PartyShotDone(e)) e.Free();
}

// The barrier mark: gives the acting member its barrier and blinks on it until the barrier is
// spent; a newer mark on the same member removes this one.
void RunEffect140(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant != 0) return;
    if (e.First()) {
        for (int s = 10; s < gActorCount && s < kActorSlots; ++s) {
            const Actor& o = gActors[s];
            if (s == slot || o.active <= 0 || o.type != ActorType::EFFECT || o.kind != EFFECT_BARRIER)
                continue;
            if (o.actionTime > 10 && o.param == gTargetCombatant) {
                ClearActor(s);
                break;
            }
        }
        a.scale = 0.0f;
        e.Frame(14);
        a.param = gTargetCombatant;
        if (Combatant* c = CombatantAt(gActingCombatant)) c->up[StatUp::UP_BARRIER] = 1300;
    }
    e.GrowTo(0.1f, 1.0f);
    if (e.At(Script::W() + 10)) e.EndEffectAction();
    a.layered = 0;
    a.alpha = a.lifeTime % 3 != 0 ? 255 : 0;
    const Combatant* owner = CombatantAt(a.param);
    if (!owner || owner->up[StatUp::UP_BARRIER] == 0) e.Free();
}

// The twin arcs over the target: they swing out and meet at age 60, where the blast hits.
void RunEffect141(int slot)
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.At(1)) {
            e.SpawnHere(EFFECT_TWIN_ARC, 4, 0, slot);
            e.SpawnHere(EFFECT_TWIN_ARC, 1, 0, slot);
            e.SpawnHere(EFFECT_TWIN_ARC, 2, 0, slot);
        }
        if (e.At(60)) {
            e.Spawn(EFFECT_TWIN_ARC, e.a.centerX, e.a.centerY - 16, 3);
            e.Strike(gTargetCombatant, 0, 1);
            e.Sound(24);
            e.Sound(36);
        }
        if (e.At(120)) {
            e.EndEffectAction();
            e.Free();
        }
        break;
    case 1: RunArc(e, 64, 220, -1.0f); break;
    case 2: RunArc(e, 68, 164, 1.0f); break;
    case 3: RunParticle(e, kArcBlast); break;
    case 4: RunParticle(e, kArcGlow); break;
    default: break;
    }
}

void RunEffect142(int slot)
{
    RunRing(slot, 515, false);
}

// The poison shot: hits the target's entry 0 and tries to poison it.
void RunEffect143(int slot)
{
    Script e(slot);
    if (e.a.variant != 0) return;
    if (e.First()) AimPartyShot(e, gTargetCombatant, 401, 6.0f);
    if (e.a.tightCull == 1 && PartyShotContact(e, gTargetCombatant, 0, EFFECT_IMPACT))
        StatusRoll(e, gTargetCombatant, 60, StatDown::DOWN_POISON, 1000);
    if (e.Every(3) && e.Visible()) e.Flash(10, 2);
    if (PartyShotDone(e)) {
        e.EndEffectAction();
        e.Free();
    }
}

void RunEffect144(int slot)
{
    RunRing(slot, 595, true);
}

// The special's stream: streaks cross the view from the left, throwing sparks.
void RunEffect145(int slot)
{
    Script e(slot);
    switch (e.a.variant) {
    case 0:
        if (e.Every(3) && e.Before(150))
            e.Spawn(EFFECT_SPECIAL_STREAM, -20.0f, static_cast<float>(40 + SysGetRand(200)), 1);
        if (e.Every(15, 1)) e.Sound(41);
        if (e.At(151)) e.Free();
        break;
    case 1: RunParticle(e, kStreamStreak); break;
    case 2: RunParticle(e, kStreamSpark); break;
    default: break;
    }
}
