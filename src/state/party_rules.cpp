// Party rules: the numbers the game plays with, worked out from the raw fields of the record being
// played and the static tables, and the stat-up and stat-down counters of battle participants.
//
// Character ids and HP come from save files. A character id outside 0..7 reads as an empty
// character (level 1, nothing worn, no HP and no stats) and is never written through, and sums
// that a corrupted record could push past the int range saturate, so no file can make these rules
// index outside their tables.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

int gSkillLists[8][8];
int gSkillCounts[8];
int gPartySize;

namespace {

bool IsCharacter(int ch) { return ch >= 0 && ch < kCharacterRecords; }
bool IsCombatant(int i) { return i >= 0 && i < kCombatants; }

int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// How many of the character's four accessory slots hold the accessory.
int CountWorn(int accessory, int ch)
{
    const int32_t* slots = &CurrentSaveSlot().accessorySlots[4 * ch];
    return static_cast<int>(std::count(slots, slots + 4, accessory));
}

bool SwitchOn(int index) { return CurrentSaveSlot().carrySwitches[index] != 0; }

// x 1.5, truncated toward zero.
int OneAndAHalf(int amount) { return Saturate(static_cast<int64_t>(amount * 1.5)); }

}  // namespace

int GetPartySize()
{
    const SaveSlot& record = CurrentSaveSlot();
    int n = 0;
    while (n < 4 && record.party[n] != -1) ++n;
    gPartySize = n;
    return n;
}

int CountLivingMembers()
{
    const SaveSlot& record = CurrentSaveSlot();
    int size = GetPartySize();
    int living = 0;
    for (int p = 0; p < size; ++p)
        if (ClampHp(record.party[p]) > 0) ++living;
    return living;
}

int GetLevel(int ch)
{
    if (!IsCharacter(ch)) return 1;
    SaveSlot& record = CurrentSaveSlot();
    int exp = record.exp[ch];
    int top = std::min(gMaxLevel, kMaxLevel);
    int level = 1;
    while (level < top && exp >= gLevelExp[level + 1]) ++level;
    if (record.carryItems[ShopItem::LEVEL_CAP] == 0 && level > 100) {
        // Without the level-cap item the experience stays at the threshold of level 101.
        record.exp[ch] = gLevelExp[101];
        level = 100;
    }
    return level;
}

int GetMaxHp(int ch)
{
    if (!IsCharacter(ch)) return 0;
    float factor = 1.0f + 0.25f * static_cast<float>(CountWorn(31, ch)) +
                   0.5f * static_cast<float>(CountWorn(32, ch));
    float bonus = (SwitchOn(24) ? 500.0f : 0.0f) + (SwitchOn(25) ? 1500.0f : 0.0f);
    int level = GetLevel(ch);
    double life = gCharacters[ch].base[StatKind::LIFE] + gLevelBaseHp[level] +
                  static_cast<double>(bonus);
    return Saturate(static_cast<int64_t>(life * static_cast<double>(factor)));
}

int GetStat(int kind, int ch)
{
    if (!IsCharacter(ch)) return 0;
    const SaveSlot& record = CurrentSaveSlot();
    // Per kind: its training entry, its class bonus entry (-1 none), its own accessory family of
    // three grades (-1 none) and what each grade adds, and its carry switch with the flat bonus.
    // Accessories 24..26 raise every stat by 5, 10 and 20.
    struct Rule {
        int kind, training, classBonus, family, adds[3], carrySwitch, carryBonus;
    };
    static const Rule kRules[] = {
        {StatKind::POWER, 0, 0, 15, {10, 20, 40}, 26, 20},
        {StatKind::SPEED, 3, -1, 21, {5, 10, 20}, 29, 10},
        {StatKind::EVASION, 1, 1, 18, {10, 20, 40}, 27, 20},
        {StatKind::MAGIC, 2, -1, -1, {0, 0, 0}, 28, 40},
    };
    static const int kEveryStat[3] = {5, 10, 20};
    for (const Rule& r : kRules) {
        if (r.kind != kind) continue;
        int64_t v = gCharacters[ch].base[kind];
        v += record.training[8 * ch + r.training];
        if (r.classBonus >= 0) v += record.classBonus[4 * ch + r.classBonus];
        // Each slot counts on its own: the same accessory worn twice adds twice.
        for (int k = 0; k < 4; ++k) {
            int worn = record.accessorySlots[4 * ch + k];
            if (worn >= 24 && worn <= 26)
                v += kEveryStat[worn - 24];
            else if (r.family >= 0 && worn >= r.family && worn < r.family + 3)
                v += r.adds[worn - r.family];
        }
        if (SwitchOn(r.carrySwitch)) v += r.carryBonus;
        return Saturate(v);
    }
    return 0;
}

int ClampHp(int ch)
{
    if (!IsCharacter(ch)) return 0;
    SaveSlot& record = CurrentSaveSlot();
    int max = GetMaxHp(ch);
    if (record.hp[ch] > max) record.hp[ch] = max;
    return record.hp[ch];
}

void AddHp(int ch, int delta, int revive)
{
    if (!IsCharacter(ch)) return;
    SaveSlot& record = CurrentSaveSlot();
    // A down member is neither healed nor hurt unless this revives.
    if (revive == 0 && ClampHp(ch) <= 0) return;
    int64_t hp = static_cast<int64_t>(record.hp[ch]) + delta;
    hp = std::min<int64_t>(hp, GetMaxHp(ch));
    record.hp[ch] = static_cast<int>(std::max<int64_t>(hp, 0));
}

int HasAccessory(int accessory, int ch)
{
    if (!IsCharacter(ch)) return 0;
    return CountWorn(accessory, ch) > 0 ? 1 : 0;
}

int PartyHasAccessory(int accessory)
{
    const SaveSlot& record = CurrentSaveSlot();
    int size = GetPartySize();
    for (int p = 0; p < size; ++p)
        if (HasAccessory(accessory, record.party[p])) return 1;
    return 0;
}

int GetAvailableItemCount(int item)
{
    if (item < 0 || item >= 64) return 0;
    return Saturate(static_cast<int64_t>(CurrentSaveSlot().itemCount[item]) - gRunItemUse[item]);
}

void BuildSkillLists()
{
    const SaveSlot& record = CurrentSaveSlot();
    for (int ch = 0; ch < 8; ++ch) {
        std::fill(gSkillLists[ch], gSkillLists[ch] + 8, -1);
        gSkillCounts[ch] = 0;
        for (int k = 0; k < 8; ++k)
            if (record.skillLearned[16 * ch + k] != 0) gSkillLists[ch][gSkillCounts[ch]++] = k;
    }
}

void ClearUpCounters(int combatant)
{
    if (!IsCombatant(combatant)) return;
    std::fill(gCombatants[combatant].up, gCombatants[combatant].up + 16, 0);
}

void ClearDownCounters(int combatant)
{
    if (!IsCombatant(combatant)) return;
    std::fill(gCombatants[combatant].down, gCombatants[combatant].down + 16, 0);
}

void SetCombatantAnimation(int combatant, int animation, int alternative)
{
    if (!IsCombatant(combatant)) return;
    const Combatant& c = gCombatants[combatant];
    Actor& actor = gActors[combatant];
    // Poisoned or asleep members and enemies show their alternative look.
    actor.frame = c.down[3] > 0 || c.down[4] > 0 ? alternative : animation;
    actor.frameTime = 0;
}

void ApplyStatModifier(int combatant, int down, int status, int amount)
{
    if (!IsCombatant(combatant) || status < 0 || status >= 16) return;
    Combatant& c = gCombatants[combatant];
    bool member = combatant < 4;
    int ch = member ? CurrentSaveSlot().party[combatant] : -1;

    // Nothing happens to the fallen.
    if (member ? ClampHp(ch) <= 0 : c.hp <= 0) return;

    if (down == 0) {
        if (member && SwitchOn(20)) amount = OneAndAHalf(amount);
        // An up against an active down of the same status only cancels it.
        if (c.down[status] > 0) {
            c.down[status] = std::max(c.down[status] - amount, 0);
            return;
        }
        c.up[status] = amount;
        return;
    }

    if (!member && SwitchOn(21)) amount = OneAndAHalf(amount);
    if (member) {
        // Warding accessories: 0 poison, 1 darkness, 2 both, 3 and 5 sleep, 6 every stat-down.
        bool poison = status == 3, sleep = status == 4, dark = status == 5;
        if ((HasAccessory(0, ch) && poison) || (HasAccessory(1, ch) && dark) ||
            (HasAccessory(2, ch) && (poison || dark)) || (HasAccessory(3, ch) && sleep) ||
            (HasAccessory(5, ch) && sleep) || HasAccessory(6, ch))
            return;
    }
    if (c.up[status] > 0) {
        c.up[status] = std::max(c.up[status] - amount, 0);
        return;
    }
    c.down[status] = amount;
    if (status == 3 || status == 4) {
        // Poison and sleep restart the combatant's script; the age reads 0 after the next update.
        gActors[combatant].action = 0;
        gActors[combatant].actionTime = -1;
    }
}

void ResetPartyRuleGlobals()
{
    std::memset(gSkillLists, 0, sizeof gSkillLists);
    std::memset(gSkillCounts, 0, sizeof gSkillCounts);
    gPartySize = 0;
}
