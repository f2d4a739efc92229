// Character 2's skills and special, one timeline each (the effects are kinds 156..164).
#include "battle/battle_rules.h"
#include "battle/party_skills.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// Eight separate rolls are made at age 1. The slash at age 16 carries the turn's serial, and the
// row ends the action at age 40.
void Slash(PartySkill& s)
{
    if (s.At(1)) {
        s.Frame(30);
        s.RollEight(s.T());
    }
    if (s.At(10)) s.Frame(32);
    if (s.At(16)) s.SpawnSerial(EFFECT_SLASH, s.TX(), s.TY());
}

// A self-heal; the heal ring heals and ends the action.
void Cure(PartySkill& s)
{
    if (s.At(1)) {
        // The acting combatant becomes the target. The heal is written to the member's own entry
        // 0, for example level 10 with a roll of 5 gives 180 - 5 + 60 = 235.
        gTargetCombatant = gActingCombatant;
        s.Frame(8);
        s.SetHit(s.slot, 0, 18 * s.L() - SysGetRand(20) + 60);
        s.Spawn(EFFECT_HEAL_RING, s.X(), s.Y(), 0);
    }
    if (s.At(62)) s.Frame(10);
}

void Spin(PartySkill& s)
{
    // Plays at ages 1, 9, 17, 25, 33, 41 and 49, seven spins in all.
    if (s.During(1, 50, 8, 1)) {
        s.Sound(38);
        s.Frame(48);
    }
    if (s.At(60)) {
        s.Sound(24);
        s.ForLivingEnemies([&](int n) {
            // StrikeAndSpark makes each enemy the target in turn, so the last living enemy is left
            // as the target.
            s.SetHit(n, 0, MulTrunc(s.D(n), 0.75f));
            s.StrikeAndSpark(n);
            s.SpawnOn(n, EFFECT_DOWN_SLASH);
        });
    }
    if (s.At(Script::W() + 52)) s.Frame(46);
}

// The drain: up to the target, a blow whose damage also heals the member at age 90, and back
// home by age 140.
void Drain(PartySkill& s)
{
    Actor& a = s.a;
    if (s.At(1)) {
        s.Frame(64);
        // The gap to a point 40 left of the target, measured from the anchor, is split over 20
        // frames. The member is stopped at age 21.
        a.velX = (s.TX() - 40 - a.anchorX) / 20;
        a.velY = (s.TY() - a.anchorY) / 20;
    }
    s.SoundsDuring(0, 21, 5, 0, 5);
    if (s.At(21)) {
        s.Still();
        s.Frame(35);
    }
    if (s.At(50)) {
        s.Frame(40);
        a.velX = 6.0f;
    }
    if (s.At(53)) {
        a.velX = -6.0f;
        const int t = s.T();
        // The halved damage is written on the target and on the member's own entry 0. The heal at
        // age 90 uses that self entry.
        const int d = MulTrunc(s.D(t), 0.5f);
        s.SetHit(t, 0, d);
        s.SetHit(s.slot, 0, d);
        s.Strike(t, 0, 1);
        s.Sound(72);
        s.SpawnOn(t, EFFECT_DRAIN_ORBS);
    }
    if (s.At(56)) s.Still();
    if (s.At(90)) {
        // Heal works on gTargetCombatant, so the target must become the member first.
        gTargetCombatant = s.slot;
        s.Heal();
        s.Sound(20);
    }
    if (s.At(120)) {
        s.Frame(64);
        a.facing = 0;
        // The velocity points back toward the anchor over 20 frames. Age 140 then stops the member
        // and snaps it home in the same frame the row ends it, since the steps run before the end
        // test.
        a.velX = (s.X() - a.anchorX) / -20;
        a.velY = (s.Y() - a.anchorY) / -20;
    }
    if (s.At(140)) {
        s.Still();
        s.Home();
        a.facing = 1;
    }
}

// Skill 4 and the special: slashes on random living enemies every 32 frames, entry j for the j-th;
// when no enemy is left the rest are skipped.
void RandomSlashes(PartySkill& s, int first, int until, int sound, double share, float factor,
                   bool gamble)
{
    s.SoundsDuring(1, until, 6, 1, sound);
    if (s.During(1, until, 6, 1)) s.Sound(49);
    if (s.During(1, until, 12, 1)) s.Frame(119);
    // Slashes fall at ages 1, 33, 65 and so on, from `first` on. For Six that is ages 33 to 193,
    // giving entries 1 to 6 from Age()/32. For Rush it is ages 1 to 161, giving entries 0 to 5.
    if (s.Age() >= first && s.During(1, until, 32, 1)) {
        // With no enemy left, the clock jumps to `until`. Every During range here excludes
        // `until`, so both the sounds and the slashes stop.
        const int t = s.PickEnemy(until);
        if (t < 0) return;
        const int j = s.Age() / 32;
        // The hit is one roll times `share` times `factor`. For Six that is 0.5 x 1.0; for Rush it
        // is the gauge's factor x 0.75.
        s.SetHit(t, j, s.D(t) * share * factor);
        if (gamble && SysGetRand(2) == 0) s.SetHit(t, j, 0);
        s.SpawnOn(t, EFFECT_TILTED_SLASH, 0, j);
        if (!gamble) s.Sound(24);
    }
}

void Six(PartySkill& s)
{
    RandomSlashes(s, 33, 215, 11, 0.5f, 1.0f, true);
}

void Forest(PartySkill& s)
{
    if (s.At(1)) s.Frame(125);
    const int members = BattlePartySize();
    if (s.At(40)) {
        s.Sound(20);
        for (int k = 0; k < members; ++k)
            if (PartySkill::MemberLives(k)) s.SpawnOn(k, EFFECT_CLOUDBURST);
    }
    s.SoundsDuring(51, 130, 8, 0, 63);
    // Each living position is passed to StatUp as the combatant. For example, M 30 and L 10 give 5
    // x 80 = 400.
    if (s.At(80))
        for (int k = 0; k < members; ++k)
            if (PartySkill::MemberLives(k)) s.StatUp(k, StatUp::UP_REGEN, 5 * (s.M() + s.L() + 40));
}

void TheEnd(PartySkill& s)
{
    const int t = s.T();
    if (s.At(1)) {
        s.Sound(61);
        s.Frame(16);
        s.SetHit(t, 0, MulTrunc(s.D(t), 1.5f));
        // HitOf reads the value already saturated by the first SetHit, and the second SetHit
        // saturates the quadrupled value again.
        if (SysGetRand(3) == 0) s.SetHit(t, 0, 4.0 * s.HitOf(t, 0));
    }
    if (s.At(40)) s.Frame(22);
    if (s.During(40, 80, 3, 0)) {
        // Age()/3 rises by one each spawn (13, 14, and so on), so the variant alternates between 0
        // and 1.
        s.SpawnOn(s.slot, EFFECT_BLADE, 0, (s.Age() / 3) % 2);
        s.Sound(49);
    }
    if (s.During(120, 160, 3, 0)) {
        const int angle = SysGetRand(64) + 160;
        s.Spawn(EFFECT_BLADE, s.TX() + 120 * CosOf(angle), s.TY() + 120 * SinOf(angle), 1,
                (s.Age() / 3) % 2);
        s.Sound(49);
    }
    // The strike at age 170 uses the hit that was stored at age 1.
    if (s.At(170)) {
        s.SparkEnemy(EFFECT_IMPACT);
        s.Strike(t, 0, 1);
    }
    if (s.At(Script::W() + 192)) s.Frame(24);
}

void GrowMyself(PartySkill& s)
{
    if (s.At(1)) {
        s.Sound(61);
        s.Frame(16);
    }
    if (s.At(40)) {
        s.Frame(22);
        s.SpawnOn(s.slot, EFFECT_TRIPLE_ORB);
    }
    if (s.At(150))
        for (const int status : {StatUp::UP_ATTACK, StatUp::UP_DEFENCE, StatUp::UP_SPEED})
            s.StatUp(s.slot, status, 500);
}

void Rush(PartySkill& s)
{
    // The gauge's factor is read again on every frame the helper runs, not fixed at the start.
    RandomSlashes(s, 1, 180, 31, RevengeFactor(gCombatants[s.slot].revenge), 0.75f, false);
}

}  // namespace

// The rows are in skill order, with the special last. Six ends at age 275 and Rush at 240, both
// after their last possible slash.
const SkillTimeline kSkillTimelines2[kSkillTimelinesPerCharacter] = {
    {Slash, {SkillEnd::END, 40}},
    {Cure, {SkillEnd::END, 70}},
    {Spin, {SkillEnd::END_E, 60, 1}},
    {Drain, {SkillEnd::END_E, 140}},
    {Six, {SkillEnd::END_E, 275}},
    {Forest, {SkillEnd::END_E, 120, 1}},
    {TheEnd, {SkillEnd::END_E, 200, 1}},
    {GrowMyself, {SkillEnd::END_E, 150, 1}},
    {Rush, {SkillEnd::END_E, 240}},
};
