// Character 0's skills and special, one timeline each (the effects are kinds 137..145).
#include "battle/battle_rules.h"
#include "battle/party_skills.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// The wind-up the skills 1..4 share: the casting frame at age 1 and its chime every 6th frame.
void WindUp(PartySkill& s, int chimeUntil)
{
    if (s.At(1)) s.Frame(29);
    s.SoundsDuring(1, chimeUntil, 6, 1, 44);
}

void Shot(PartySkill& s)
{
    if (s.At(1)) {
        s.Frame(10);
        s.RollEight(s.T());
    }
    if (s.At(8)) {
        s.Sound(23);
        s.SpawnSerial(EFFECT_SHOT, s.X(), s.Y() + 4);
    }
}

void Scatter(PartySkill& s)
{
    WindUp(s, 36);
    if (s.At(1))
        s.ForLivingEnemies([&](int n) { s.SetHit(n, 0, s.D(n) / 2); });
    if (s.At(36)) {
        s.Frame(37);
        s.Spawn(EFFECT_SCATTER_SHOT, s.X() + 20, s.Y() + 4, 0);
    }
    s.SoundsDuring(36, 80, 4, 0, 38);
    if (s.At(70)) s.Frame(41);
}

// Four shots 30 frames apart, each at an enemy picked at random; when none is left the rest are
// skipped.
void RandomShots(PartySkill& s)
{
    WindUp(s, 36);
    const int age = s.Age();
    if (age == 36 || age == 66 || age == 96 || age == 126) {
        const bool first = age == 36;
        if (first) s.Sound(33);
        const int t = s.PickEnemy(127);
        if (t >= 0) {
            if (!first) s.Sound(33);
            s.SetHit(t, 0, MulTrunc(s.D(t), 0.5f));
            if (first) s.Frame(37);
            s.Spawn(EFFECT_RANDOM_SHOT, s.X() + 20, s.Y() + 4, 0, first ? 0 : 1);
        }
    }
    if (s.At(180)) s.Frame(41);
}

void Barrier(PartySkill& s)
{
    WindUp(s, 36);
    if (s.At(36)) {
        s.SpawnOn(s.slot, EFFECT_BARRIER);
        s.Sound(40);
    }
    if (s.At(70)) s.Frame(41);
}

void TwinArc(PartySkill& s)
{
    WindUp(s, 36);
    if (s.At(1)) s.SetHit(s.T(), 0, 3.0 * s.D(s.T(), 2));
    if (s.At(36)) {
        s.Frame(37);
        s.Spawn(EFFECT_TWIN_ARC, s.TX(), s.TY() + 8, 0);
        s.Sound(37);
    }
    if (s.At(90)) s.Frame(41);
}

// Skills 5 and 7: a ring on each living member, 10 frames apart, then the status up on each.
void PartyRing(PartySkill& s, int kind, int status, int lastFrameAt)
{
    WindUp(s, 60);
    s.SoundsDuring(60, 90, 6, 1, 19);
    if (s.At(36)) s.Frame(37);
    const int age = s.Age();
    if (age == 45 || age == 55 || age == 65) {
        const int k = (age - 45) / 10;
        if (PartySkill::MemberLives(k)) s.SpawnOn(k, kind, 0, k);
    }
    if (age == 110 || age == 120 || age == 130) {
        const int k = (age - 110) / 10;
        if (k < BattlePartySize() && PartyMember(k) >= 0)
            s.StatUp(k, status, (s.M() + s.L()) * 8 + 500);
    }
    if (s.At(Script::W() + lastFrameAt)) s.Frame(41);
}

void AttackRing(PartySkill& s)
{
    PartyRing(s, EFFECT_ATTACK_UP_RING, StatUp::UP_ATTACK, 120);
}

void PoisonShot(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(59);
        s.Frame(10);
        s.SetHit(s.T(), 0, s.D(s.T()));
    }
    if (s.During(4, 28, 2, 0)) {
        s.Frame(11);
        s.Spawn(EFFECT_PARTICLE, s.X() - 16, s.Y() - 16, 7);
    }
    if (s.At(28)) {
        s.Sound(23);
        s.Spawn(EFFECT_POISON_SHOT, s.X(), s.Y() + 4, 0);
    }
}

void DefenceRing(PartySkill& s)
{
    PartyRing(s, EFFECT_DEFENCE_UP_RING, StatUp::UP_DEFENCE, 192);
}

// The special: the stream crosses the view while sparks fall on random living enemies; at age 160
// every living enemy is hit by the gauge's share.
void Freeze(PartySkill& s)
{
    if (s.At(1)) {
        s.Frame(37);
        s.SpawnOn(s.slot, EFFECT_SPECIAL_STREAM);
    }
    const int count = gEnemyCount;
    if (count > 0 && s.During(101, 160, 16 - 3 * count, 0)) {
        const int r = SysGetRand(count - 1);
        for (int k = 0; k < 3; ++k) {
            const int n = kFirstEnemy + (r + k) % count;
            if (PartySkill::EnemyLives(n)) {
                s.SpawnOn(n, EFFECT_STRIKE_SPARK);
                break;
            }
        }
    }
    s.SoundsDuring(101, 160, 4, 0, 33);
    if (s.At(160)) {
        s.Frame(41);
        const double share = RevengeFactor(gCombatants[s.slot].revenge) * 1.5f;
        s.ForLivingEnemies(
            [&](int n) {
                gTargetCombatant = n;
                s.SetHit(n, 0, s.D(n, 2, 3, 0) * share);
                s.Strike(n, 0, 1);
            },
            true);
    }
    if (s.a.frame == 42 && s.a.frameTime > 1) s.Stand(24);
}

}  // namespace

const SkillTimeline kSkillTimelines0[kSkillTimelinesPerCharacter] = {
    {Shot, {SkillEnd::AT_FRAME, 0, 0, 23}},
    {Scatter, {SkillEnd::END, 78}},
    {RandomShots, {SkillEnd::END_E, 188}},
    {Barrier, {SkillEnd::END_E, 78}},
    {TwinArc, {SkillEnd::END, 98}},
    {AttackRing, {SkillEnd::END_E, 130, 1}},
    {PoisonShot, {SkillEnd::AT_FRAME, 0, 0, 23}},
    {DefenceRing, {SkillEnd::END_E, 200, 1}},
    {Freeze, {SkillEnd::IDLE_E, 160, 1}},
};
