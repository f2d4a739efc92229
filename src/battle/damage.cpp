// Damage, hits and heals: the only way battle damage and healing reach HP. An action first writes
// its amounts into the target's hit list (ComputeDamage), then applies an entry when its animation
// connects. Members' HP changes roll in over the following frames; enemies' apply at once.
#include <initializer_list>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// Enemy damage by difficulty 0..3.
constexpr float kEnemyDamageFactors[4] = {0.5f, 0.7f, 1.0f, 2.0f};

constexpr int kSoundHit = 4;
constexpr int kSoundMiss = 5;
constexpr int kSoundEnemyHurt = 10;
constexpr int kSoundEnemyFalls = 18;
constexpr int kSoundBlocked = 21;

// Reads a carried switch of the current save slot, where any nonzero value counts as set. Here
// switch 23 doubles damage and switch 13 doubles the revenge gain. RollAilment reads switch 22
// directly, as a count.
bool CarrySwitch(int n)
{
    return CurrentSaveSlot().carrySwitches[n] != 0;
}

// A hit entry read by the hit operations; an index outside the list reads as a miss.
int HitEntry(int c, int hitIndex)
{
    return hitIndex >= 0 && hitIndex < kHitEntries ? gCombatants[c].hits[hitIndex] : -1;
}

// The target as a member: its character, or -1 when the target is no party position.
int TargetMember()
{
    const int t = gTargetCombatant;
    return t >= 0 && t < kPartyPositions ? PartyMember(t) : -1;
}

// Enemy places take the kEnemyPlaces combatant slots that start at kFirstEnemy.
bool IsEnemyCombatant(int c)
{
    return c >= kFirstEnemy && c < kFirstEnemy + kEnemyPlaces;
}

}  // namespace

// Returns the damage one hit does, or 0 on a miss, for the caller to store in the defender's hit
// list. The base grows with the square of level + 4 and falls linearly with defence. For example,
// level 10, power 20 and defence 55 give reach 14 and scaled 5880, so (20 + 68.9) * 200 / 256 + 1
// = 70.5 before the multipliers below.
int ComputeDamage(int level, int defender, int power, int defence, int attacker, int accuracy)
{
    const Combatant& from = gCombatants[attacker];
    const Combatant& to = gCombatants[defender];
    const double reach = double(level) + 4.0;
    const float scaled = static_cast<float>(1.5 * power * reach * reach);
    float d = static_cast<float>((power + double(scaled) * 3.0 / 256.0) * (255.0 - defence) / 256.0 + 1.0);
    if (CarrySwitch(23)) d = MulFloat(d, 2.0f);
    if (attacker >= kFirstEnemy) d = MulFloat(d, kEnemyDamageFactors[BattleDifficulty()]);

    // The spread scales by (1000 - roll) / 1000. A roll of 100 keeps 900/1000, so 70.5 becomes
    // 63.4.
    const int spread = SysGetRand(128);
    d = MulFloat(d, static_cast<float>(1000 - spread));
    d = MulFloat(d, 0.001f);

    // Stat counters multiply together. A raised attack against a guarding target gives 1.5 * 0.5 =
    // 0.75 of the damage.
    if (from.up[StatUp::UP_ATTACK] > 0) d = MulFloat(d, 1.5f);
    if (from.down[StatDown::DOWN_ATTACK] > 0) d = MulFloat(d, 0.667f);
    if (to.up[StatUp::UP_DEFENCE] > 0) d = MulFloat(d, 0.667f);
    if (to.down[StatDown::DOWN_DEFENCE] > 0) d = MulFloat(d, 1.5f);
    if (to.up[StatUp::UP_GUARD] > 0) d = MulFloat(d, 0.5f);
    // The debug value still passes through the accessory and hit checks below.
    if (gDebugMode != 0 && gButtonHold[Button::D] > 0) d = 999999.0f;

    if (attacker < kFirstEnemy) {
        const int ch = PartyMember(attacker);
        if (HasAccessory(13, ch)) d = MulFloat(d, 1.25f);
        if (HasAccessory(14, ch)) d = MulFloat(d, 1.5f);
    }
    if (defender < kFirstEnemy) {
        // Each guard charm the defender wears rolls on its own.
        const int ch = PartyMember(defender);
        if (HasAccessory(27, ch) && SysGetRand(99) < 15) d = MulFloat(d, 0.5f);
        if (HasAccessory(28, ch) && SysGetRand(99) < 15) d = MulFloat(d, 0.25f);
        if (HasAccessory(29, ch) && SysGetRand(99) < 15) d = MulFloat(d, 0.0f);
    }

    const bool member = attacker < kFirstEnemy;
    // An accuracy of 20 gives a chance of 80, and -1 gives the default of 100 for members and 90
    // for enemies.
    int chance = accuracy == -1 ? (member ? 100 : 90) : 100 - accuracy;
    if (from.up[StatUp::UP_SURE_HIT] > 0) chance = 999;
    // Darkness is checked after sure hit, so a darkened attacker with sure hit still gets 75 as a
    // member or 33 as an enemy.
    if (from.down[StatDown::DOWN_DARKNESS] > 0) chance = member ? 75 : 33;
    // The 0 returned on a miss is what the hit operations read as a miss.
    return SysGetRand(99) < chance ? TruncToInt(d) : 0;
}

// Applies hit entry hitIndex to the target member. The damage goes into pendingHp rather than HP,
// so it rolls in over later frames, while a heal writes a negative pendingHp. A miss is checked
// before the barrier, so a missed hit leaves the barrier standing. A barrier absorbs a landed hit
// whole and is used up.
void HitMember(int hitIndex, int sound)
{
    const int t = gTargetCombatant;
    const int ch = TargetMember();
    if (ch < 0 || ClampHp(ch) <= 0) return;
    Combatant& m = gCombatants[t];
    int amount = HitEntry(t, hitIndex);
    if (amount <= 0) {
        PlaySe(kSoundMiss, -1.0f);
        SpawnEffectOn(t, EffectKind::EFFECT_MISS);
        return;
    }
    if (m.up[StatUp::UP_BARRIER] > 0) {
        m.up[StatUp::UP_BARRIER] = 0;
        PlaySe(kSoundBlocked, -1.0f);
        SpawnEffectOn(t, EffectKind::EFFECT_MISS);
        return;
    }
    PlaySe(sound <= -1 ? kSoundHit : sound, -1.0f);

    // Revenge rises by 20, or 40 with switch 13. The ready effect shows only on crossing 50, and
    // the clamp to 100 comes after that check. So 40 -> 60 shows it, while 90 -> 110 -> 100 does
    // not.
    const int before = m.revenge;
    m.revenge += CarrySwitch(13) ? 40 : 20;
    if (before < 50 && m.revenge >= 50) {
        const Actor& a = gActors[t];
        SpawnActor(0, ActorType::EFFECT, a.centerX + 40, a.centerY + 10,
                   EffectKind::EFFECT_REVENGE_READY, 0, 0, 0);
    }
    if (m.revenge > 100) m.revenge = 100;

    // Being hit wakes the member and restarts its hit reaction.
    m.down[StatDown::DOWN_SLEEP] = 0;
    RestartAction(t, PartyAction::HIT);

    // Only the first blocking charm worn is tried, one chance in five.
    for (int charm : {29, 28, 27}) {
        if (!HasAccessory(charm, ch)) continue;
        // A worn charm ends the loop even when its roll fails, so a worn charm 29 keeps 28 and 27
        // from being tried. Charm 29 cancels the hit, 28 keeps a quarter and 27 keeps half: a hit
        // of 100 becomes 0, 25 or 50.
        if (SysGetRand(9) >= 8) {
            amount = charm == 29 ? 0 : MulTrunc(amount, charm == 28 ? 0.25f : 0.5f);
            PlaySe(kSoundBlocked, -1.0f);
            SpawnEffectOn(t, EffectKind::EFFECT_BLOCK_MARK);
        }
        break;
    }
    // A cancelled hit still adds 0 and shows a damage number of 0.
    m.pendingHp = AddSaturated(m.pendingHp, amount);
    SpawnEffectOn(t, EffectKind::EFFECT_DAMAGE_NUMBER, amount);
}

void HitAllMembers()
{
    // Each living member becomes gTargetCombatant in turn and takes hit entry 0 with the default
    // sound. gTargetCombatant is left on the last living member, or unchanged if none lives.
    const int members = BattlePartySize();
    for (int p = 0; p < members; ++p) {
        const int ch = PartyMember(p);
        if (ClampHp(ch) <= 0) continue;
        gTargetCombatant = p;
        HitMember(0, -1);
        // The spark shows only where entry 0 is nonzero and the member still has HP.
        if (ClampHp(ch) > 0 && gCombatants[p].hits[0] != 0)
            SpawnEffectOn(p, EffectKind::EFFECT_HIT_SPARK);
    }
}

// Applies hit entry hitIndex to enemy combatant c. Unlike HitMember, HP drops at once. The barrier
// is checked before the entry, so even a miss uses it up. A nonzero wake clears sleep.
void HitEnemy(int c, int hitIndex, int wake)
{
    if (!IsEnemyCombatant(c)) return;
    Combatant& e = gCombatants[c];
    if (e.hp <= 0) return;
    if (e.up[StatUp::UP_BARRIER] > 0) {
        e.up[StatUp::UP_BARRIER] = 0;
        PlaySe(kSoundBlocked, -1.0f);
        for (int k = 0; k < 6; ++k) SpawnEffectOn(c, EffectKind::EFFECT_PARTICLE, 0, 5);
        return;
    }
    const int v = HitEntry(c, hitIndex);
    if (v <= 0) {
        PlaySe(kSoundMiss, -1.0f);
        SpawnEffectOn(c, EffectKind::EFFECT_MISS);
        return;
    }
    if (v >= 100000) GrantAward(Award::BIG_HIT);
    e.revenge = e.revenge + 20 > 100 ? 100 : e.revenge + 20;
    if (wake != 0) e.down[StatDown::DOWN_SLEEP] = 0;
    RestartAction(c, EnemyAction::HIT);
    SpawnEffectOn(c, EffectKind::EFFECT_DAMAGE_NUMBER, v);
    // On a fall, HP is pinned to 0, the counters are cleared, the enemy is hidden with alpha 0 and
    // it leaves the turn order. CheckEnemiesDefeated runs after every landed hit, whether or not
    // the enemy fell.
    e.hp = AddSaturated(e.hp, -v);
    if (e.hp > 0) {
        PlaySe(kSoundEnemyHurt, -1.0f);
    } else {
        PlaySe(kSoundEnemyFalls, -1.0f);
        ClearUpCounters(c);
        ClearDownCounters(c);
        e.hp = 0;
        gActors[c].alpha = 0;
        LeaveTurnOrder(c);
        SpawnEffectOn(c, EffectKind::EFFECT_BURST);
        for (int k = 0; k < 6; ++k) SpawnEffectOn(c, EffectKind::EFFECT_DEBRIS);
        RestartAction(c, EnemyAction::IDLE);
        gEnemyActionRunning = 0;
        gLastFallenEnemy = c;
    }
    CheckEnemiesDefeated(c);
}

// Heals the target member by hit entry 0. A living member gets pendingHp set to minus the amount,
// so the heal rolls in. A downed member is revived only when revive is 1, through AddHp at once,
// and its turn timer restarts. A downed member without revive gets nothing, not even the number.
void HealMember(int revive)
{
    const int t = gTargetCombatant;
    const int ch = TargetMember();
    if (ch < 0) return;
    Combatant& m = gCombatants[t];
    if (ClampHp(ch) <= 0) {
        if (revive != 1) return;
        AddHp(ch, m.hits[0], 1);
        RestartAction(t, PartyAction::IDLE);
        gTurnTimers[t] = MemberStartTimer(ch);
    } else {
        m.pendingHp = -m.hits[0];   // replaces whatever was still rolling in
    }
    SpawnEffectOn(t, EffectKind::EFFECT_HEAL_NUMBER, m.hits[0]);
}

// Heals enemy c. A place index below kFirstEnemy is shifted up to its combatant. The amount and
// the cap are both scaled by the difficulty HP factor: a factor of 0.5 turns 300 into 150 and caps
// HP at half the type's maxHp. A fallen enemy is revived only with a nonzero revive, and gets a
// turn timer of 130 plus a random part.
void HealEnemy(int c, int amount, int revive)
{
    const float f = kEnemyHpFactors[BattleDifficulty()];
    amount = MulTrunc(amount, f);
    if (c < kFirstEnemy) c += kFirstEnemy;
    if (!IsEnemyCombatant(c)) return;
    Combatant& e = gCombatants[c];
    if (e.hp <= 0) {
        if (revive == 0) return;
        gTurnTimers[c] = SysGetRand(60) + 130;
    }
    const int cap = MulTrunc(PlaceType(c).maxHp, f);
    const int hp = AddSaturated(e.hp, amount);
    e.hp = hp > cap ? cap : hp;
    // Alpha 255 undoes the hiding HitEnemy applies on a fall. Living enemies get it too.
    gActors[c].alpha = 255;
    SpawnEffectOn(c, EffectKind::EFFECT_HEAL_NUMBER, amount);
}

// Shows the effect on the target member only when it has HP and hit entry 0 landed.
void SparkOnMember(int kind)
{
    const int ch = TargetMember();
    if (ch < 0 || ClampHp(ch) <= 0 || gCombatants[gTargetCombatant].hits[0] == 0) return;
    SpawnEffectOn(gTargetCombatant, kind);
}

void SparkOnEnemy(int kind)
{
    const int t = gTargetCombatant;
    // Unlike SparkOnMember, any combatant index passes, checked by its own hp.
    if (!IsCombatantIndex(t) || gCombatants[t].hp <= 0 || gCombatants[t].hits[0] == 0) return;
    SpawnEffectOn(t, kind);
}

void RollStun(int c)
{
    if (!IsCombatantIndex(c)) return;
    // On success, 100 is added to the sleep counter on top of any that is left, and action 0
    // restarts.
    if (SysGetRand(255) < 128) {
        gCombatants[c].down[StatDown::DOWN_SLEEP] += 100;
        RestartAction(c, 0);
    } else {
        SpawnEffectOn(c, EffectKind::EFFECT_MISS);
    }
}

// Returns 1 when the ailment lands. With onMember set, first is the member's party position and
// second the enemy place. Otherwise first is the enemy place and second the member's position. A
// negative base picks the default: 33 against members, and 100 plus 20 per switch 22 against
// enemies. Example against an enemy: magic 40, default base, switch 0 and resist 100 give 40 + 100
// - 40 = 100.
int RollAilment(int base, int first, int onMember, int second, int kind)
{
    int64_t chance;
    if (onMember != 0) {
        const int ch = PartyMember(first);
        chance = PlaceType(second).ailmentPower + (base >= 0 ? base : 33) -
                 GetStat(StatKind::MAGIC, ch) / 2;
        // Wards against ailments, by accessory: the ailment kinds each one keeps off.
        const bool warded = (HasAccessory(0, ch) && kind == 3) || (HasAccessory(1, ch) && kind == 5) ||
                            (HasAccessory(2, ch) && kind == 3) || (HasAccessory(3, ch) && kind == 4) ||
                            (HasAccessory(4, ch) && kind == 6) || (HasAccessory(5, ch) && kind == 4) ||
                            HasAccessory(6, ch);
        // Any matching ward zeroes the chance, and accessory 6 wards every kind.
        if (warded) chance = 0;
    } else {
        const int ch = PartyMember(second);
        chance = int64_t(GetStat(StatKind::MAGIC, ch)) +
                 (base >= 0 ? base : 100 + 20 * CurrentSaveSlot().carrySwitches[22]) -
                 MulTrunc(PlaceType(first).ailmentResist, 0.4f);
    }
    return SysGetRand(99) < chance ? 1 : 0;
}

int PickRandomEnemy()
{
    if (gEnemyCount <= 0) return -1;
    // The search starts at a random place and wraps. With 3 enemies and a start of 2, it checks
    // places 2, 0 and 1 and returns the first one with HP as a combatant index. It returns -1 when
    // none has HP.
    const int start = SysGetRand(gEnemyCount - 1);
    for (int k = 0; k < gEnemyCount; ++k) {
        const int place = (start + k) % gEnemyCount;
        if (gCombatants[kFirstEnemy + place].hp > 0) return kFirstEnemy + place;
    }
    return -1;
}
