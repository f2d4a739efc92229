// Character 4's skills and special, one timeline each (the effects are kinds 174..182): a spark
// shot, the potions thrown at one enemy or all of them, a mending ring, and the dark matter that
// strikes every enemy by the revenge gauge and a gamble.
#include "battle/battle_rules.h"
#include "battle/party_skills.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// The potion every later skill throws from: pose 129, and at age 40 a sound, pose 53 and one
// thrown flask of look `look` (the item effect, kind 35) from the member to each enemy (or to the
// target member, when `toEach` is false).
void Throw(PartySkill& s, int look, bool toEach)
{
    if (s.At(1)) s.Frame(129);
    if (!s.At(40)) return;
    s.Sound(38);
    s.Frame(53);
    if (!toEach) {
        s.SpawnOn(s.slot, EFFECT_THROWN_ITEM, 0, look, s.T());
        return;
    }
    s.ForLivingEnemies([&](int n) {
        gTargetCombatant = n;
        s.SpawnOn(s.slot, EFFECT_THROWN_ITEM, 0, look, n);
    });
}

// On each living enemy, as the target in turn, an effect at its centre (param: the enemy, or 0).
void OnEachEnemy(PartySkill& s, int kind, bool paramIsEnemy)
{
    s.ForLivingEnemies([&](int n) {
        gTargetCombatant = n;
        s.SpawnOn(n, kind, 0, paramIsEnemy ? n : 0);
    });
}

// The opening of the skills that do not throw: a pose at age 1, the flask's two sounds at age 5.
void Uncork(PartySkill& s, int pose)
{
    if (s.At(1)) s.Frame(pose);
    if (s.At(5)) {
        s.Sound(38);
        s.Sound(100);
    }
}

void Shot(PartySkill& s)
{
    Uncork(s, 5);
    if (s.At(1)) s.RollEight(s.T());
    if (s.At(50)) {
        s.Frame(39);
        s.SpawnSerial(EFFECT_SPARK_SHOT, s.X() + 30, s.Y() + 4, 40);   // a record from 40 up
        s.Sound(40);
    }
    if (s.At(80)) s.Frame(46);
}

void AttackDown(PartySkill& s)
{
    Uncork(s, 5);
    if (s.At(60)) s.Frame(39);
    if (s.At(80)) s.Spawn(EFFECT_ATTACK_DOWN, s.TX(), s.TY(), 0);
    if (s.At(140)) s.Frame(46);
}

// Skills 2 and 3: a flask at the target, then its effect there.
template <int kKind, int kLook, int kSound> void FlaskAtTarget(PartySkill& s)
{
    Throw(s, kLook, false);
    if (s.At(70)) {
        if (kSound >= 0) s.Sound(kSound);
        s.Spawn(kKind, s.TX(), s.TY(), 0);
    }
    if (s.At(130)) s.Frame(127);
}

void DefenceDown(PartySkill& s)
{
    Throw(s, 0, true);
    if (s.At(70)) {
        s.Sound(40);
        OnEachEnemy(s, EFFECT_DEFENCE_DOWN_BURST, true);   // each burst carries its enemy
    }
    if (s.At(110)) s.Sound(19);
    if (s.At(130)) s.Frame(127);
}

void AttackDownAll(PartySkill& s)
{
    Throw(s, 0, true);
    s.SoundsDuring(70, 100, 4, 0, 68);
    s.SoundsDuring(101, 190, 8, 0, 53);
    if (s.At(70)) OnEachEnemy(s, EFFECT_ATTACK_DOWN_ALL, true);
    if (s.At(140)) s.Frame(127);
}

void ToxicSleep(PartySkill& s)
{
    Throw(s, 1, true);
    if (s.At(70)) {
        s.Sound(98);
        OnEachEnemy(s, EFFECT_TOXIC_SLEEP, true);
    }
    if (s.At(180)) s.Sound(64);
    if (s.At(220)) {
        s.Sound(72);
        s.Frame(127);
    }
}

// The speed-down of skill 7: each enemy rolls against its own type's resistance; no miss mark.
void SlowAll(PartySkill& s)
{
    Throw(s, 2, true);
    if (s.At(70)) {
        s.Sound(76);
        OnEachEnemy(s, EFFECT_COLLAPSE, false);
    }
    if (s.At(120))
        s.ForLivingEnemies([&](int n) {
            const int64_t chance = s.M() + 80 - MulTrunc(PlaceType(n).ailmentResist, 0.4f);
            if (SysGetRand(99) < chance) s.StatDown(n, StatDown::DOWN_SPEED, 500);
        });
    s.SoundsDuring(121, 170, 8, 0, 53);
    if (s.At(220)) s.Frame(127);
}

// The dark matter: a vortex at the view's centre, and at age 300 every enemy, from the last place
// to the first, takes the damage of one roll scaled by the gauge and a gamble of 0..5.99 (half the
// time) or 0..1.99; a hit that comes to 0 becomes 0..10.
void DarkMatter(PartySkill& s)
{
    Uncork(s, 16);
    if (s.At(60)) s.Spawn(EFFECT_SPECIAL_VORTEX, 200, 140, 0);
    if (s.At(80)) {
        s.Sound(16);
        s.Frame(43);
    }
    s.SoundsDuring(80, 140, 6, 1, 44);
    if (!s.At(300)) return;
    const int gauge = gCombatants[s.slot].revenge;
    s.ForLivingEnemies(
        [&](int n) {
            gTargetCombatant = n;
            const bool wide = SysGetRand(1) == 0;
            const int r = wide ? SysGetRand(599) : SysGetRand(199);
            // The factor is kept as a float: a gauge of 60 with r = 100 gives 0.59999996, not 0.6.
            const float f = static_cast<float>(RevengeFactor(gauge) * (r * 0.01));
            int hit = TruncToInt(s.D(n, 0, 1, 0) * static_cast<double>(f));
            if (hit == 0) hit = SysGetRand(10);
            s.SetHit(n, 0, hit);
            s.Strike(n, 0, 1);
        },
        true);
}

}  // namespace

const SkillTimeline kSkillTimelines4[kSkillTimelinesPerCharacter] = {
    {Shot, {SkillEnd::END, 120}},
    {AttackDown, {SkillEnd::END, 160, 1}},
    {FlaskAtTarget<EFFECT_POISON_CLOUD, 1, 98>, {SkillEnd::END_E, 130, 1}},
    {FlaskAtTarget<EFFECT_MEND_RING, 2, -1>, {SkillEnd::END_E, 130, 1}},
    {DefenceDown, {SkillEnd::END_E, 130, 1}},
    {AttackDownAll, {SkillEnd::END_E, 140, 1}},
    {ToxicSleep, {SkillEnd::END_E, 220, 1}},
    {SlowAll, {SkillEnd::END_E, 220, 1}},
    {DarkMatter, {SkillEnd::END_E, 360}},
};
