// Item effects in battle: the frame script of each battle item, run by the using member's item
// action once a frame with the action's age. The battle has counted the item as used and chosen
// its target before; this plays the item's sounds and effects and applies what it does at fixed
// ages: heals, revivals, cleansing, the revenge gauge, or the random item's outcome.
#include <initializer_list>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

enum class Family { NONE, HEAL, CLEANSE, RESCUE, RECOVERY, REVENGE, RANDOM };

struct ItemRule {
    Family family;
    bool wholeParty;
    float share;   // of the maximum HP that a heal or revival gives
};

// By item; items 0..3 are used only in the dungeon and only sound their lead-in here.
constexpr ItemRule kItemRules[kItems] = {
    {Family::NONE, false, 0.0f},      {Family::NONE, false, 0.0f},
    {Family::NONE, false, 0.0f},      {Family::NONE, false, 0.0f},
    {Family::HEAL, false, 0.4f},      {Family::HEAL, false, 0.75f},
    {Family::HEAL, false, 1.0f},      {Family::HEAL, true, 0.3f},
    {Family::HEAL, true, 0.6f},       {Family::HEAL, true, 1.0f},
    {Family::CLEANSE, false, 0.0f},   {Family::CLEANSE, true, 0.0f},
    {Family::RESCUE, false, 0.1f},    {Family::RESCUE, false, 0.5f},
    {Family::RESCUE, true, 0.1f},     {Family::RESCUE, true, 0.5f},
    {Family::RECOVERY, false, 1.0f},  {Family::RECOVERY, true, 1.0f},
    {Family::REVENGE, false, 0.0f},   {Family::REVENGE, true, 0.0f},
    {Family::RANDOM, false, 0.0f},
};

constexpr int kSoundLeadIn = 44;

bool Alive(int p)
{
    return ClampHp(PartyMember(p)) > 0;
}

void SpawnAt(int slot, int kind, int param = 0)
{
    SpawnEffectAt(slot, 0, param, kind, 0);
}

// The amount HealMember applies to position p: a share of its maximum HP.
void SetHeal(int p, float share)
{
    gCombatants[p].hits[0] = MulTrunc(GetMaxHp(PartyMember(p)), share);
}

void HealOne(int p, float share, int revive)
{
    gTargetCombatant = p;
    SetHeal(p, share);
    HealMember(revive);
}

void RunHeal(const ItemRule& rule, int t, int target)
{
    const int members = BattlePartySize();
    if (t == 50) {
        PlaySe(40, -1.0f);
        if (!rule.wholeParty) SpawnAt(target, EffectKind::EFFECT_HEAL_SPARKLE);
        for (int p = 0; rule.wholeParty && p < members; ++p)
            if (Alive(p)) SpawnAt(p, EffectKind::EFFECT_HEAL_SPARKLE);
    }
    if (t == 90) {
        PlaySe(20, -1.0f);
        if (!rule.wholeParty) HealOne(target, rule.share, 0);
        // A fallen member is not healed (HealMember without a revival).
        for (int p = 0; rule.wholeParty && p < members; ++p) HealOne(p, rule.share, 0);
    }
}

void RunCleanse(const ItemRule& rule, int t, int target)
{
    const int members = BattlePartySize();
    if (t == 50) {
        if (rule.wholeParty) {
            PlaySe(39, -1.0f);
            for (int p = 0; p < members; ++p)
                if (Alive(p)) SpawnAt(p, EffectKind::EFFECT_CLEANSE);
        } else {
            SpawnAt(target, EffectKind::EFFECT_CLEANSE);
            PlaySe(39, -1.0f);
        }
    }
    if (t > 50 && t < 90 && t % 6 == 0) PlaySe(9, -1.0f);
    if (t == 90) {
        PlaySe(19, -1.0f);
        if (!rule.wholeParty) ClearDownCounters(target);
        // The fallen are cleansed too.
        for (int p = 0; rule.wholeParty && p < members; ++p) ClearDownCounters(p);
    }
}

// Revivals and full recoveries share their lead-up: the rescue light (with the cleansing light
// for a recovery) on the target or on every member, fallen or not, and its sounds.
void RunRescueLeadUp(const ItemRule& rule, int t, int target)
{
    const bool cleanse = rule.family == Family::RECOVERY;
    if (t == 50) {
        const int first = rule.wholeParty ? 0 : target;
        const int last = rule.wholeParty ? BattlePartySize() - 1 : target;
        for (int p = first; p <= last; ++p) {
            SpawnAt(p, EffectKind::EFFECT_RESCUE);
            if (cleanse) SpawnAt(p, EffectKind::EFFECT_CLEANSE);
        }
    }
    if (t == 54 || t == 60 || t == 66) {
        PlaySe(52, -1.0f);
        PlaySe(0, -1.0f);
    }
    if (t == 70) PlaySe(39, -1.0f);
}

void RunRescue(const ItemRule& rule, int t, int target)
{
    RunRescueLeadUp(rule, t, target);
    if (t != 120) return;
    if (!rule.wholeParty) {
        // Only the fallen are revived; a living target shows the miss sign.
        if (Alive(target)) {
            PlaySe(5, -1.0f);
            SpawnAt(target, EffectKind::EFFECT_MISS);
            return;
        }
        SetHeal(target, rule.share);
        PlaySe(14, -1.0f);
        HealMember(1);
        return;
    }
    PlaySe(14, -1.0f);
    for (int p = 0; p < BattlePartySize(); ++p) {
        if (Alive(p))
            SpawnAt(p, EffectKind::EFFECT_MISS);
        else
            HealOne(p, rule.share, 1);
    }
}

void RunRecovery(const ItemRule& rule, int t, int target)
{
    RunRescueLeadUp(rule, t, target);
    if (t != 120) return;
    PlaySe(14, -1.0f);
    // The living are healed to the maximum and cleansed as well.
    const int first = rule.wholeParty ? 0 : target;
    const int last = rule.wholeParty ? BattlePartySize() - 1 : target;
    for (int p = first; p <= last; ++p) {
        HealOne(p, rule.share, 1);
        ClearDownCounters(p);
    }
}

void RunRevenge(const ItemRule& rule, int t, int target)
{
    const int first = rule.wholeParty ? 0 : target;
    const int last = rule.wholeParty ? BattlePartySize() - 1 : target;
    for (int p = first; p <= last; ++p) {
        if (t == 50) SpawnAt(p, EffectKind::EFFECT_REVENGE_UP, rule.wholeParty ? p : 0);
        if (t == 120) gCombatants[p].revenge = 100;
    }
}

bool EnemyStanding(int place)
{
    return gCombatants[kFirstEnemy + place].hp > 0;
}

// Outcome 5: the barrier of position p (0..2) at its own frame, for a member standing.
void GiveBarrier(int p)
{
    if (p >= BattlePartySize()) return;
    gTargetCombatant = p;
    if (!Alive(p)) return;
    PlaySe(40, -1.0f);
    SpawnAt(p, EffectKind::EFFECT_ITEM_BARRIER);
}

// The random item: one of six outcomes, shown at 50, seen at 110, applied at 180.
void RunRandomItem(int t)
{
    const int members = BattlePartySize();
    if (t == 50) {
        gItemOutcome = SysGetRand(5);
        gItemMessageShown = 1;
        gStateTimer = 0;
        PlaySe(13, -1.0f);
        return;
    }
    if (t == 110) {
        switch (gItemOutcome) {
        case 0:
            for (int p = 0; p < members; ++p)
                if (Alive(p)) SpawnAt(p, EffectKind::EFFECT_GUARD_SPARKLE);
            break;
        case 1:
            PlaySe(98, -1.0f);
            for (int k = 0; k < kEnemyPlaces; ++k)
                if (EnemyStanding(k)) SpawnAt(kFirstEnemy + k, EffectKind::EFFECT_UPLIFT);
            break;
        case 2:
            for (int p = 0; p < members; ++p)
                if (Alive(p)) SpawnAt(p, EffectKind::EFFECT_REVENGE_UP);
            break;
        case 4:
            SpawnAt(gActingCombatant, EffectKind::EFFECT_ERUPTION);
            SpawnAt(gActingCombatant, EffectKind::EFFECT_FLARE_ERUPTION);
            SpawnAt(gActingCombatant, EffectKind::EFFECT_GUST);
            break;
        case 5: GiveBarrier(0); break;
        default: break;
        }
        return;
    }
    if (gItemOutcome == 5 && t == 116) GiveBarrier(1);
    if (gItemOutcome == 5 && t == 122) GiveBarrier(2);
    if (t != 180) return;
    gItemMessageShown = 0;
    switch (gItemOutcome) {
    case 0:
        for (int p = 0; p < members; ++p)
            if (Alive(p)) ApplyStatModifier(p, 0, StatUp::UP_REGEN, 500);
        break;
    case 1:
        for (int k = 0; k < kEnemyPlaces; ++k) {
            if (!EnemyStanding(k)) continue;
            ApplyStatModifier(kFirstEnemy + k, 1, StatDown::DOWN_POISON, 1200);
            ApplyStatModifier(kFirstEnemy + k, 1, StatDown::DOWN_SLEEP, 600);
        }
        break;
    case 2:
        for (int p = 0; p < members; ++p)
            if (Alive(p)) gCombatants[p].skillPoints = 100;
        break;
    case 3: gDoubleRewards = 1; break;
    case 4:
        for (int stat : {StatUp::UP_ATTACK, StatUp::UP_DEFENCE, StatUp::UP_SPEED})
            ApplyStatModifier(gActingCombatant, 0, stat, 1000);
        break;
    default: break;
    }
}

}  // namespace

void RunItemEffect(int t)
{
    if (t < 50 && t % 6 == 0) PlaySe(kSoundLeadIn, -1.0f);
    const int item = gBattleItem;
    if (item < 0 || item >= kItems) return;
    const ItemRule& rule = kItemRules[item];
    const int target = gTargetCombatant;
    // The one-member items act on a party position.
    if (!rule.wholeParty && rule.family != Family::RANDOM &&
        (target < 0 || target >= BattlePartySize()))
        return;
    switch (rule.family) {
    case Family::HEAL: RunHeal(rule, t, target); break;
    case Family::CLEANSE: RunCleanse(rule, t, target); break;
    case Family::RESCUE: RunRescue(rule, t, target); break;
    case Family::RECOVERY: RunRecovery(rule, t, target); break;
    case Family::REVENGE: RunRevenge(rule, t, target); break;
    case Family::RANDOM: RunRandomItem(t); break;
    case Family::NONE: break;
    }
}
