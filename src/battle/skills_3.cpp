// Character 3's skills and special, one timeline each (the effects are kinds 165..173): a glide
// shot, the heals of one member and of the party, the stun, the guard, the boost of an ally, the
// rescue of a fallen member and the pillars that heal and revive the whole party.
#include "battle/party_skills.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

void GlideShot(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(40);
        s.Frame(24);
        s.RollEight(s.T());
    }
    if (s.At(24)) {
        s.Sound(30);
        s.SpawnSerial(EFFECT_GLIDE_SHOT, s.X(), s.Y() - 8);
    }
}

// The heals of skills 1, 5 and 7: a frame, then the heal's effect over the target at age 6.
template <int kKind> void HealOver(PartySkill& s)
{
    if (s.At(1)) s.Frame(36);
    if (s.At(6)) s.Spawn(kKind, s.TX(), s.TY() - 8, 0);
}

// Orbs fly to every living enemy; at age 140 each orb still there rolls the stun on the enemy it
// carries, bursts into eight rays and goes.
void Stun(PartySkill& s)
{
    if (s.At(1)) {
        s.Frame(16);
        s.Sound(70);
    }
    if (s.At(16)) s.ForLivingEnemies([&](int n) { s.Spawn(EFFECT_STUN_ORB, s.X(), s.Y() - 8, 0, n); });
    if (!s.At(140)) return;
    s.Sound(49);
    s.Sound(72);
    for (int slot = 10; slot < kActorSlots; ++slot) {
        const Actor& orb = gActors[slot];
        if (orb.active <= 0 || orb.type != ActorType::EFFECT || orb.kind != EFFECT_STUN_ORB || orb.variant != 0)
            continue;
        RollStun(orb.scriptInts[0]);
        for (int k = 0; k < 8; ++k) s.SpawnOn(slot, EFFECT_STUN_ORB, 1, k);
        ClearActor(slot);
    }
}

void Guard(PartySkill& s)
{
    if (s.Every(32, 1)) s.Frame(88);
    s.SoundsDuring(1, 80, 8, 1, 63);
    if (s.At(6)) s.Spawn(EFFECT_GUARD_SPARKLE, s.X(), s.Y(), 0);
    if (s.At(80)) {
        s.StatUp(s.slot, StatUp::UP_DEFENCE, 5 * (s.M() + 2 * s.L() + 120));
        s.StatUp(s.slot, StatUp::UP_REGEN, 5 * (s.M() + 2 * s.L() + 80));
    }
}

void AllyBoost(PartySkill& s)
{
    if (s.At(1)) s.Frame(53);
    if (s.At(6)) s.Spawn(EFFECT_ALLY_BOOST, s.X(), s.Y(), 0);
    if (s.At(80)) {
        s.Stand(12);
        const int64_t amount = 5 * (s.M() + s.L() + 80);
        s.StatUp(s.T(), StatUp::UP_DEFENCE, amount);
        s.StatUp(s.T(), StatUp::UP_SPEED, amount);
    }
}

void Rescue(PartySkill& s)
{
    if (s.At(1)) s.Frame(75);
    if (s.At(6)) s.SpawnOn(s.T(), EFFECT_REVIVE);
}

void Pillars(PartySkill& s)
{
    if (s.At(1)) s.Frame(37);
    if (s.At(30)) s.Frame(54);
    s.SoundsDuring(30, 120, 6, 0, 44);
    if (s.At(90)) s.SpawnOn(s.slot, EFFECT_SPECIAL_PILLARS);
}

}  // namespace

const SkillTimeline kSkillTimelines3[kSkillTimelinesPerCharacter] = {
    {GlideShot, {SkillEnd::END, 50}},
    {HealOver<EFFECT_PETAL_HEAL>, {SkillEnd::END, 50}},
    {Stun, {SkillEnd::END_E, 140, 1}},
    {Guard, {SkillEnd::END_E, 80, 1}},
    {AllyBoost, {SkillEnd::END_E, 100, 1}},
    {HealOver<EFFECT_PARTY_HEAL>, {SkillEnd::END, 50}},
    {Rescue, {SkillEnd::END, 100}},
    {HealOver<EFFECT_PARTY_CLEANSE>, {SkillEnd::END, 50}},
    {Pillars, {SkillEnd::END_E, 370}},
};
