// Character 1's skills and special, one timeline each (the effects are kinds 146..155).
#include <algorithm>
#include <cstdint>

#include "battle/battle_rules.h"
#include "battle/party_skills.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

void Claw(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(32);
        s.Frame(18);
        s.RollEight(s.T());
    }
    if (s.At(5)) s.SpawnSerial(EFFECT_STRIKE, s.TX(), s.TY());
}

// The guard: the pose stays after the action, and the guard counter holds until the next turn.
void Guard(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(38);
        s.Frame(121);
    }
    if (s.At(40)) {
        s.Sound(40);
        s.SpawnOn(s.slot, EFFECT_GUARD_FLASH);
    }
    if (s.At(60)) s.StatUp(s.slot, StatUp::UP_GUARD, 99999);
}

void PowerClaw(PartySkill& s)
{
    if (s.At(1)) {
        s.SetHit(s.T(), 0, 2.0 * s.D(s.T()));
        s.Frame(12);
    }
    s.SoundsDuring(1, 80, 16, 1, 74);
    s.SoundsDuring(1, 80, 8, 1, 37);
    if (s.During(1, 80, 15, 1)) {
        s.Spawn(EFFECT_STAMP_A, s.X(), s.Y() + 18, 0);
        s.Spawn(EFFECT_HEAVY_STRIKE, s.X(), s.Y() - 12, 1);
    }
    if (s.At(80)) s.Frame(18);
    if (s.At(85)) {
        StopAllSe();
        s.Sound(74);
        s.Spawn(EFFECT_HEAVY_STRIKE, s.TX() - 6, s.TY(), 0);
        if (IsActorSlot(s.T())) SpawnEffectNear(20, s.T(), EFFECT_HIT_SPARK, 0, 0);
    }
}

// A heal on a living member; the heal sparkle ends the action.
void Recover(PartySkill& s)
{
    if (s.At(1)) {
        s.Frame(42);
        s.Sound(16);
    }
    if (s.At(30)) {
        s.SetHit(s.T(), 0, 5.0 * (s.M() + 2 * s.L() + 12) - SysGetRand(20));
        s.Spawn(EFFECT_HEAL_SPARKLE, s.TX(), s.TY(), 0);
        s.Sound(40);
    }
    if (s.At(70)) {
        s.Heal();
        s.Sound(20);
    }
}

void GroundImpact(PartySkill& s)
{
    if (s.At(1)) {
        s.Frame(26);
        s.Sound(38);
    }
    if (s.At(40)) {
        s.Frame(32);
        s.Spawn(EFFECT_RUSH, s.X() + 4, 230.0f, 0);
    }
}

// The leap: to the target's left in 15 frames, a blow that may slow it, off the top of the view,
// and a fall back onto the home column; it ends W frames after the landing.
void Leap(PartySkill& s)
{
    Actor& a = s.a;
    if (s.At(1)) {
        s.Sound(29);
        s.Frame(16);
        a.velX = (s.TX() - 24 - s.X()) / 15;
        a.velY = (s.TY() - s.Y()) / 15;
    }
    if (s.At(16)) {
        s.Still();
        s.Frame(26);
        s.Sound(38);
    }
    if (s.At(55)) {
        s.Sound(23);
        s.Frame(32);
        a.velY = -10.0f;
        const int t = s.T();
        s.SetHit(t, 0, 2.0 * s.D(t));
        s.Strike(t, 0, 1);
        s.SparkEnemy(EFFECT_IMPACT);
        StatusRoll(s, t, 50, StatDown::DOWN_SPEED, 3 * (s.M() + s.L()) + 200);
    }
    if (s.At(120)) {
        SetActorBox(s.slot, a.anchorX, -20.0f);
        a.velY = 10.0f;
    }
    if (s.Age() >= 120 && a.velY > 0) {
        s.Frame(108);
        if (a.centerY > a.anchorY) {
            s.Home();
            s.Still();
            s.Frame(53);
            a.linger = 1;
            s.Sound(28);
            s.Sound(33);
        }
    }
    if (a.linger != 0 && ++a.linger > Script::W()) {
        a.linger = 0;
        s.End(SkillEnd::END_E);
    }
}

// The gamble: five times the damage, kept one time in three; the orb carries it.
void Gamble(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(16);
        s.Frame(42);
        const int t = s.T();
        s.SetHit(t, 0, 5.0 * s.D(t));
        if (SysGetRand(2) != 0) s.SetHit(t, 0, 0);
    }
    if (s.At(60)) s.Frame(46);
    if (s.At(68)) {
        s.Sound(23);
        s.SpawnOn(s.slot, EFFECT_GAMBLE_ORB);
    }
}

// The counter: every enemy place is dealt a share of five times the damage by the member's missing
// HP (1..3 at full HP), struck when the spiral bursts at age 250.
void Counter(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(16);
        s.Frame(42);
        const int64_t max = std::max(GetMaxHp(s.ch), 1);
        const int64_t hp = ClampHp(s.ch);
        for (int i = 0; i < gEnemyCount && i < kEnemyPlaces; ++i) {
            const int t = kFirstEnemy + i;
            gTargetCombatant = t;
            const int64_t d = 5 * int64_t(s.D(t));
            const int r = SysGetRand(2);
            s.SetHit(t, 0, static_cast<double>((max - hp) * d / max) + r + 1);
        }
    }
    if (s.During(0, 120, 6, 0)) {
        s.Sound(40);
        const int age = s.Age();
        for (const int turn : {0, 128}) {
            const int angle = 3 * age + turn;
            s.Spawn(EFFECT_SPIRAL_MARK, 200 + (2 * age + 10) * CosOf(angle), 150 + age * SinOf(angle), 0);
        }
    }
    if (s.At(150)) {
        s.Sound(16);
        s.Spawn(EFFECT_SPIRAL_MARK, 200.0f, 140.0f, 1);
    }
    if (s.At(170)) s.Sound(30);
    if (s.At(250)) {
        s.Sound(15);
        for (int k = 10; k < kActorSlots; ++k) {
            const Actor& o = gActors[k];
            if (o.active <= 0 || o.type != ActorType::EFFECT || o.kind != EFFECT_SPIRAL_MARK) continue;
            if (o.variant == 0) {
                s.SpawnOn(k, EFFECT_SPIRAL_MARK, 2);
                ClearActor(k);
            } else if (o.variant == 1) {
                ClearActor(k);
            }
        }
        s.ForLivingEnemies([&](int n) { s.StrikeAndSpark(n); });
    }
}

// The special: a dash to the target, a blast on it, the blow by the gauge's share, and the walk
// home.
void Dash(PartySkill& s)
{
    Actor& a = s.a;
    const int t = s.T();
    if (s.At(1)) {
        s.Sound(29);
        s.Frame(16);
        a.velX = (s.TX() - 30 - a.anchorX) / 10;
        a.velY = (s.TY() + 8 - a.anchorY) / 10;
    }
    if (s.Age() >= 10) a.scriptInts[0] = s.Age() - 8;
    if (s.At(10)) {
        s.Still();
        s.Frame(12);
    }
    if (s.During(10, 58, 4, 1)) {
        s.Sound(44);
        s.SpawnOn(s.slot, EFFECT_PARTICLE);
    }
    if (s.At(58)) {
        a.scriptInts[1] = SysGetRand(3);
        a.velX = 40.0f;
        s.Frame(18);
        s.SpawnOn(t, a.scriptInts[1] == 0 ? EFFECT_SPECIAL_BLAST_ALT : EFFECT_SPECIAL_BLAST);
        if (t >= kFirstEnemy && IsActorSlot(t) && gActors[t].active > 0) RestartAction(t, EnemyAction::HIT);
    }
    if (s.At(60)) s.Still();
    if (s.At(98)) {
        const double share = RevengeFactor(gCombatants[s.slot].revenge) * 2.0f;
        s.SetHit(t, 0, s.D(t, 2, 2) * share);
        s.Strike(t, 0, 1);
        s.Frame(61);
        a.facing = 0;
        a.velX = (s.X() - a.anchorX) / -20;
        a.velY = (s.Y() - a.anchorY) / -20;
        s.Sound(29);
    }
    if (s.At(118)) {
        a.facing = 1;
        s.Still();
        s.Stand(30);
        s.Home();
    }
    if (s.At(Script::W() + 118)) {
        ClearActorScratch(s.slot);
        s.End(SkillEnd::IDLE_E);
    }
}

}  // namespace

const SkillTimeline kSkillTimelines1[kSkillTimelinesPerCharacter] = {
    {Claw, {SkillEnd::AT_FRAME, 0, 0, 25}},
    {Guard, {SkillEnd::IDLE_E, 60, 1}},
    {PowerClaw, {SkillEnd::AT_FRAME, 0, 0, 25}},
    {Recover, {SkillEnd::END, 90}},
    {GroundImpact, {SkillEnd::AT_FRAME, 0, 0, 41}},
    {Leap, {SkillEnd::OWN}},
    {Gamble, {SkillEnd::END, 160}},
    {Counter, {SkillEnd::END_E, 250, 1}},
    {Dash, {SkillEnd::OWN}},
};
