// Character 3's skill effects: the glide shot, the heals of one member and of the party, the stun
// orbs, the guard sparkle, the ally boost, the revival and the pillars of its special.
#include <algorithm>

#include "battle/battle_rules.h"
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// The acting member's actor, whose place the heals start from.
const Actor& Acting()
{
    return gActors[IsCombatantIndex(gActingCombatant) ? gActingCombatant : 0];
}

// The level of the acting member's character.
int ActingLevel()
{
    return GetLevel(PartyMember(gActingCombatant));
}

// Party positions in use (the leading entries of the party), living or all.
template <class F> void ForMembers(bool livingOnly, F f)
{
    const int n = BattlePartySize();
    for (int i = 0; i < n; ++i)
        if (!livingOnly || ClampHp(PartyMember(i)) > 0) f(i);
}

// HealMember on the member in gTargetCombatant by its entry 0, traced.
void Heal(const Script& e, int revive)
{
    TraceScript(e.slot, ScriptOp::HEAL_MEMBER, gTargetCombatant, revive);
    HealMember(revive);
}

// Entry 0 of a member's hit list: the amount a heal is to give.
void SetHeal(int member, int64_t amount)
{
    if (CombatantAt(member)) gCombatants[member].hits[0] = ClampToInt(amount);
}

// The sparkle a heal leaves on a member: kind 157's variant 2.
void Sparkle(const Script& e, int member)
{
    e.SpawnNearActor(member, EFFECT_HEAL_RING, 30, 2);
}

// A petal that sways as it rises (kind 166's variant 1; the party heals' first petal too).
constexpr Particle kPetal{
    .frame = 594, .scale = {0.0f},
    .step = [](Script& e) {
        e.a.velX = static_cast<float>(e.a.velX + 0.2 * CosOf(8 * e.Age()));
        e.a.velY = -1.0f;
        if (e.Before(12)) e.GrowTo(0.1f, 1.0f);
        if (e.After(30)) e.Grow(-0.1f);
    },
    .freeBelowScale = kGone};

// Sparks and orbs that slow down, swell to twice their size and shrink away (kinds 170, 172).
void SwellAndShrink(Script& e)
{
    if (e.Before(12)) e.GrowTo(0.2f, 2.0f);
    if (e.After(30)) e.Grow(-0.1f);
}
constexpr Particle kHealSpark{.frame = 594, .scale = {0.0f}, .heading = Heading::ANGLE,
                              .headingAngle = 128, .headingRand = 128, .speed = {8.0f},
                              .damp = 0.9f, .step = SwellAndShrink, .freeBelowScale = kGone};
// Orb k of nine: k = 0 points straight up, the nine cover every eighth of a turn.
constexpr Particle kCleanseOrb{
    .frame = 526, .scale = {0.0f},
    .start = [](Script& e) { e.Launch(32 * (e.a.param + 6), 8.0f); },
    .damp = 0.9f, .step = SwellAndShrink, .freeBelowScale = kGone};

// Kind 168's pieces.
constexpr Particle kGuardSpark{
    .frame = 547, .scale = {0.5f, 10, 0.05f},
    .start = [](Script& e) { e.a.velY = static_cast<float>((2.0 - e.a.scale) * -1.7); },
    .blink = Blink::THIRDS, .grow = -0.1f, .growAfter = 20, .freeBelowScale = kGone};
constexpr Particle kGuardRing{.frame = 19, .scale = {0.0f}, .grow = 0.1f,
                              .step = [](Script& e) { if (e.a.scale > 1.6f) e.Free(); }};
constexpr EmitRow kGuardRows[] = {
    {.from = 0, .to = 39, .every = 2, .variant = 1, .at = {.dx = -30, .dy = 20, .spreadX = 60}},
    {.from = 50, .to = 50, .variant = 2, .sound = 37},
    {.from = 54, .to = 54, .variant = 2},
};
constexpr Group kGuardSparkle{.rows = kGuardRows, .freeAt = 91, .children = {&kGuardSpark, &kGuardRing}};

// Kind 169's pieces.
constexpr Particle kBoostFleck{.frame = 521, .scale = {1.0f}, .grow = -0.1f, .freeBelowScale = kGone};
constexpr Particle kBoostStreak{
    .frame = 287, .scale = {1.0f}, .vx = 2.0f, .grow = -0.1f,
    .step = [](Script& e) {
        if (e.Every(4))
            e.Spawn(e.a.kind, e.a.centerX, static_cast<float>(e.a.centerY + 5 - SysGetRand(10)), 3);
    },
    .freeBelowScale = kGone};

// Kind 171's pieces.
constexpr Particle kReviveMote{.frame = 514, .scale = {1.0f, 10, 0.05f}, .spin = -32, .grow = -0.05f,
                               .freeBelowScale = kGone};
constexpr Particle kReviveDrop{
    .frame = 528,
    .step = [](Script& e) {
        if (e.At(35)) e.FlyToward(e.a.param, 4.0f);
        if (e.At(45)) {
            e.SpawnHere(e.a.kind, 3);
            e.Sound(9);
            e.Free();
        }
    }};
constexpr Particle kReviveBurst{.frame = 546, .heading = Heading::RANDOM, .speed = {4.0f, 10, 0.2f},
                                .damp = 0.9f, .grow = -0.05f, .freeBelowScale = kGone};
// A ring that spreads and fades (kinds 171 and 173).
constexpr Particle RingOf(int fade, float grow)
{
    return {.frame = 7, .scale = {0.0f}, .alpha = 255, .layered = 1, .fade = fade, .grow = grow,
            .freeBelowAlpha = 10};
}
constexpr Particle kReviveRing = RingOf(-16, 0.2f);
constexpr Particle kPillarRing = RingOf(-15, 0.4f);

// Kind 173's pieces.
constexpr Particle kPillar{
    .frame = 226,
    .start = [](Script& e) {
        e.a.facing = e.a.param < 2 ? 1 : 0;
        e.a.velY = -8.0f;
    },
    .step = [](Script& e) {
        const float top = e.a.param == 0 || e.a.param == 3 ? 240.0f : 180.0f;
        if (e.a.centerY < top) e.Damp(0.9f);
        if (e.At(50)) e.Spawn(e.a.kind, e.a.centerX, e.a.centerY - 30, 2);
        if (e.At(150)) e.a.velY = -24.0f;
    },
    .freeAtAge = 211};
constexpr Particle kPillarOrb{
    .frame = 526, .scale = {0.0f},
    .step = [](Script& e) {
        e.GrowTo(0.1f, 2.0f);
        if (!e.At(60)) return;
        e.SpawnHere(e.a.kind, 4);
        for (int i = 0; i < 8; ++i) e.SpawnHere(e.a.kind, 3, i);
        e.Free();
    }};
constexpr Particle kPillarSpark{.frame = 546,
                                .start = [](Script& e) { e.Launch(32 * e.a.param, 10.0f); },
                                .spin = -8};

// The end every heal controller shares: W + `after` frames on, the action ends and it goes.
void EndHealAfter(Script& e, int after)
{
    if (!e.At(Script::W() + after)) return;
    e.EndEffectAction();
    e.Free();
}

// The opening every petal heal shares: at age 1 a petal at the acting member's right, the target
// kept (the one member healed, or the member the party heal was aimed at), SE 40.
void PetalOpening(Script& e, const Actor& m)
{
    if (!e.At(1)) return;
    e.Spawn(EFFECT_PETAL_HEAL, m.centerX + 16, m.centerY, 1);
    e.a.scriptInts[0] = gTargetCombatant;
    e.Sound(40);
}

// The close of the party heals: at age 50 SE 20 and every living member in use, as the target in
// turn, healed by `amount()` (then `after(member)`), sparkles around each of them at the even ages
// 50..68, and the end at W + 80.
template <class Amount, class After> void HealTheLiving(Script& e, Amount amount, After after)
{
    if (e.At(50)) {
        e.Sound(20);
        ForMembers(true, [&](int i) {
            gTargetCombatant = i;
            SetHeal(i, amount());
            Heal(e, 0);
            after(i);
        });
    }
    if (!e.Before(50) && !e.After(68) && e.Every(2)) ForMembers(true, [&](int i) { Sparkle(e, i); });
    EndHealAfter(e, 80);
}

}  // namespace

void RunEffect165(int slot)   // EFFECT_GLIDE_SHOT
{
    Script e(slot);
    if (e.a.variant != 0) return;
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(84);
        e.FlyToward(gTargetCombatant, 6.0f);
        a.tightCull = 1;
    }
    if (e.Every(5) && a.velX != 0.0f) e.Spawn(EFFECT_STAMP_A, a.centerX + 6, a.centerY + 32, 0);
    if (a.tightCull == 1 && e.Touches(gTargetCombatant)) {
        e.SpawnHere(EFFECT_IMPACT, 0);
        a.tightCull = 0;
        VanishAfterHit(e);
        e.Strike(gTargetCombatant, a.param, 1);
    }
    if (PartyShotDone(e)) FollowUp(e);
}

void RunEffect166(int slot)   // EFFECT_PETAL_HEAL
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kPetal);
    if (e.a.variant != 0) return;
    const Actor& m = Acting();
    PetalOpening(e, m);
    if (e.At(10)) e.Spawn(EFFECT_PETAL_HEAL, m.centerX - 16, m.centerY - 4, 1);
    if (e.At(20)) e.Spawn(EFFECT_PETAL_HEAL, m.centerX - 1, m.centerY - 10, 1);
    if (e.At(50)) {
        SetHeal(gTargetCombatant,
                (int64_t(GetStat(StatKind::MAGIC, 3)) + 2 * ActingLevel() + 12) * 5 - SysGetRand(20));
        Heal(e, 0);
        e.Sound(20);
    }
    if (!e.Before(50) && !e.After(68) && e.Every(2)) Sparkle(e, e.a.scriptInts[0]);
    EndHealAfter(e, 80);
}

void RunEffect167(int slot)   // EFFECT_STUN_ORB
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kEightRay);
    if (e.a.variant != 0) return;
    Actor& a = e.a;
    const int enemy = a.param;
    if (e.At(1)) {
        a.scale = 0.0f;
        e.Frame(31);
        gTargetCombatant = enemy;
        a.scriptInts[0] = enemy;
        e.FlyToward(enemy, 2.5f);
    }
    e.GrowTo(0.025f, 1.0f);
    if (e.Touches(enemy)) e.Damp(0.9f);   // it settles on the enemy; the action removes it
}

void RunEffect168(int slot)   // EFFECT_GUARD_SPARKLE
{
    RunGroup(slot, kGuardSparkle);
}

void RunEffect169(int slot)   // EFFECT_ALLY_BOOST
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 2: return RunParticle(e, kBoostStreak);
    case 3: return RunParticle(e, kBoostFleck);
    default: return;
    }
    const int target = gTargetCombatant;
    if (e.At(1)) {
        e.Sound(20);
        SetHeal(target, 20 * ActingLevel() - SysGetRand(25) + 150);
        Heal(e, 0);
    }
    if (e.After(1) && e.Before(19) && e.Every(2)) Sparkle(e, target);
    if (e.At(6) || e.At(12) || e.At(18)) e.Sound(19);
    if (e.At(50)) {
        e.SpawnOn(target, EFFECT_FLARE_ERUPTION);
        e.Sound(40);
    }
    if (e.After(19) && e.Before(39) && e.Every(2)) e.SpawnNearActor(target, EFFECT_ALLY_BOOST, 30, 2);
    if (e.After(90)) e.Free();
}

void RunEffect170(int slot)   // EFFECT_PARTY_HEAL
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kHealSpark);
    if (e.a.variant != 0) return;
    const Actor& m = Acting();
    PetalOpening(e, m);
    if (e.At(1) || e.At(5) || e.At(10) || e.At(15) || e.At(20))
        e.Spawn(EFFECT_PARTY_HEAL, m.centerX + 16, m.centerY, 1);
    if (e.At(10)) ForMembers(true, [&](int i) { e.SpawnOn(i, EFFECT_HEAL_SPARKLE); });
    HealTheLiving(e, [] { return 20 * ActingLevel() - SysGetRand(20) + 60; }, [](int) {});
}

void RunEffect171(int slot)   // EFFECT_REVIVE
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kReviveMote);
    case 2: return RunParticle(e, kReviveDrop);
    case 3: return RunParticle(e, kReviveBurst);
    case 4: return RunParticle(e, kReviveRing);
    default: return;
    }
    if (e.Before(90) && e.Every(3)) {
        e.SpawnNear(EFFECT_REVIVE, 60, 1);
        e.SpawnNear(EFFECT_REVIVE, 60, 1);
        const int r = SysGetRand(255);
        e.SpawnOnEllipse(EFFECT_REVIVE, r, 50.0f, 40.0f, 2, slot);
    }
    if (e.Before(110) && e.Every(7)) e.Sound(77);
    if (e.At(115) || e.At(120)) {
        if (e.At(115)) e.Sound(19);
        e.SpawnHere(EFFECT_REVIVE, 4);
    }
    if (e.At(155)) {
        const int target = gTargetCombatant;
        if (IsCombatantIndex(target)) gTurnTimers[target] = SysGetRand(60) + 70;
        SetHeal(target, GetMaxHp(PartyMember(target)) / 3 + 4 * GetLevel(3));
        Heal(e, 1);
        e.Sound(14);
    }
    if (e.After(Script::W() + 160)) {
        e.EndEffectAction();
        e.Free();
    }
}

void RunEffect172(int slot)   // EFFECT_PARTY_CLEANSE
{
    Script e(slot);
    if (e.a.variant == 1) return RunParticle(e, kCleanseOrb);
    if (e.a.variant != 0) return;
    const Actor& m = Acting();
    PetalOpening(e, m);
    if (e.Before(26) && e.Every(3, 1)) e.Spawn(EFFECT_PARTY_CLEANSE, m.centerX, m.centerY, 1, e.Age() / 3);
    if (e.At(10)) {
        e.Sound(40);
        ForMembers(true, [&](int i) { e.SpawnOn(i, EFFECT_HEAL_SPARKLE); });
    }
    if (e.At(40)) {
        e.Sound(76);
        ForMembers(true, [&](int i) { e.SpawnOn(i, EFFECT_CLEANSE); });
    }
    HealTheLiving(e, [] { return 25 * ActingLevel() - SysGetRand(40) + 70; }, ClearDownCounters);
}

void RunEffect173(int slot)   // EFFECT_SPECIAL_PILLARS
{
    Script e(slot);
    switch (e.a.variant) {
    case 0: break;
    case 1: return RunParticle(e, kPillar);
    case 2: return RunParticle(e, kPillarOrb);
    case 3: return RunParticle(e, kPillarSpark);
    case 4: return RunParticle(e, kPillarRing);
    default: return;
    }
    if (e.At(1)) {
        e.Sound(40);
        for (int k = 0; k < 4; ++k) e.SpawnAbove(1, EFFECT_SPECIAL_PILLARS, 110.0f + 60 * k, 250.0f, 1, k);
    }
    if (e.At(52)) e.Sound(20);
    if (e.At(110)) e.Sound(61);
    if (e.At(150)) e.Sound(63);
    if (e.At(180)) {
        e.Sound(14);
        const int gauge = IsCombatantIndex(gActingCombatant) ? gCombatants[gActingCombatant].revenge : 0;
        ForMembers(false, [&](int i) {
            const int ch = PartyMember(i);
            const int hp = ClampHp(ch);   // an HP above the maximum is lowered first
            // The living get half their maximum by the gauge; the fallen come back with 1.
            SetHeal(i, hp <= 0 ? 1 : TruncToInt(GetMaxHp(ch) * 0.5 * RevengeFactor(gauge)));
            gTargetCombatant = i;
            Heal(e, 1);
        });
    }
    if (e.After(180) && e.Before(220) && e.Every(6))
        ForMembers(false, [&](int i) { e.SpawnNearActor(i, EFFECT_FLASH, 30, 0); });
    if (e.After(280)) e.Free();
}
