// Party rules: levels from experience, maximum HP and the derived stats of the party members.
// So far only what the shell's status displays need: the character table, class bonuses,
// accessories and carry-over bonuses come with the rest of the game state.
#include <cstring>

#include "state/state.h"

int gLevelExp[kMaxLevel + 1];
int gLevelBaseHp[kMaxLevel + 1];
int gItemCount;
int gPartySize;

int GetPartySize()
{
    const SaveSlot& record = CurrentSaveSlot();
    int n = 0;
    while (n < 4 && record.party[n] != -1) ++n;
    gPartySize = n;
    return n;
}

int GetLevel(int ch)
{
    SaveSlot& record = CurrentSaveSlot();
    int exp = record.exp[ch];
    int level = 1;
    while (level < kMaxLevel && exp >= gLevelExp[level + 1]) ++level;
    if (record.carryItems[ShopItem::LEVEL_CAP] == 0 && level > 100) {
        // Without the level-cap item the experience stays at the threshold of level 101.
        record.exp[ch] = gLevelExp[101];
        level = 100;
    }
    return level;
}

int GetMaxHp(int ch)
{
    return gLevelBaseHp[GetLevel(ch)];
}

int GetStat(int kind, int ch)
{
    const SaveSlot& record = CurrentSaveSlot();
    const int* training = &record.training[8 * ch];
    switch (kind) {
    case StatKind::POWER: return training[0];
    case StatKind::EVASION: return training[1];
    case StatKind::MAGIC: return training[2];
    case StatKind::SPEED: return training[3];
    default: return 0;
    }
}

void ResetPartyRuleGlobals()
{
    std::memset(gLevelExp, 0, sizeof gLevelExp);
    std::memset(gLevelBaseHp, 0, sizeof gLevelBaseHp);
    gItemCount = 0;
    gPartySize = 0;
}
