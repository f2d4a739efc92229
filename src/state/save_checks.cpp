// The checks of values read from a save file. The game trusts its records everywhere (a party
// entry indexes every per-character array, a request's material the stock, lastSlot the slot
// records, a carry switch multiplies the clear bonus), so whatever a file holds is put in range
// here, once, as it enters. Only such values are touched: reserved bytes and plain counters keep
// what the file says, so a round trip leaves a valid file byte for byte as it was.
#include <algorithm>
#include <iterator>

#include "state/state.h"
#include "state/tables_data.h"

namespace {

constexpr int kClassIds = static_cast<int>(std::size(gClassBonuses));
// The class tree is six changes deep. The status panel draws one mark per change, one by one
// every frame, so a count from a file must not be larger.
constexpr int kMostClassChanges = 6;

// Counts each change, so the load can say that a file held bad values.
struct Fixer {
    int changed = 0;

    void Set(int32_t& v, int32_t value)
    {
        if (v != value) {
            v = value;
            ++changed;
        }
    }
    // Outside lo..hi: `otherwise`.
    void Range(int32_t& v, int32_t lo, int32_t hi, int32_t otherwise)
    {
        if (v < lo || v > hi) Set(v, otherwise);
    }
    void Clamp(int32_t& v, int32_t lo, int32_t hi) { Set(v, std::clamp(v, lo, hi)); }
    void NotNegative(int32_t& v) { Set(v, std::max(v, 0)); }
    void Flag(int32_t& v) { Set(v, v != 0 ? 1 : 0); }
    void Flags(int32_t* v, int count)
    {
        for (int i = 0; i < count; ++i) Flag(v[i]);
    }
    void NotNegative(int32_t* v, int count)
    {
        for (int i = 0; i < count; ++i) NotNegative(v[i]);
    }
};

}  // namespace

int ClampSaveSlot(SaveSlot& slot)
{
    Fixer fix;
    fix.Flag(slot.inUse);
    fix.Flag(slot.cleared);
    fix.Flag(slot.partyChanged);
    fix.Clamp(slot.money, 0, kMoneyLimit);
    fix.NotNegative(slot.playFrames);
    fix.NotNegative(slot.defeatCount);
    fix.NotNegative(slot.moneyEarned);
    fix.NotNegative(slot.battleCount);
    fix.NotNegative(slot.clearScore);
    // The requests were renewed at a battle that has been started.
    fix.Clamp(slot.requestBattles, 0, slot.battleCount);

    // A party entry indexes every per-character array: a bad one ends the party. A game in use
    // always has its leader.
    for (int p = 0; p < 4; ++p) fix.Range(slot.party[p], -1, kPlayableCharacters - 1, -1);
    if (slot.inUse != 0 && slot.party[0] == -1) fix.Set(slot.party[0], 0);

    for (int c = 0; c < kCharacterRecords; ++c) {
        for (int k = 0; k < 4; ++k) fix.Range(slot.accessorySlots[4 * c + k], -1, kAccessoryRecipes - 1, -1);
        fix.Range(slot.classId[c], 0, kClassIds - 1, 0);
        fix.Clamp(slot.classChanges[c], 0, kMostClassChanges);
        fix.NotNegative(slot.lastCommand[c]);
        fix.NotNegative(slot.hp[c]);
        // The level walk and the experience the status panel says is needed.
        fix.NotNegative(slot.exp[c]);
        // Points bought and won are added to the stats: power, evasion, magic and speed bought,
        // power and evasion of the classes taken.
        fix.NotNegative(&slot.training[8 * c], 4);
        fix.NotNegative(&slot.classBonus[4 * c], 2);
        fix.Flags(&slot.skillLearned[16 * c], 8);
    }
    fix.NotNegative(slot.itemCount, 128);
    fix.NotNegative(slot.accessoryFound, 128);
    for (int i = 0; i < 128; ++i) {
        fix.Clamp(slot.accessoryStock[i], 0, kStockLimit);
        fix.Clamp(slot.materialStock[i], 0, kStockLimit);
    }
    fix.NotNegative(slot.materialFound, 128);
    fix.NotNegative(slot.enemyKills, 128);

    fix.Flags(slot.treasureTaken, 128);
    fix.Flags(slot.floorCleared, 128);
    fix.Flags(slot.switchOn, 128);
    fix.Flags(slot.floorReached, 128);
    fix.Flags(slot.eventSeen, 128);
    fix.Flags(slot.carryItems, ShopItem::COUNT);
    fix.Flags(slot.carrySwitches, ShopItem::COUNT);

    // Options to their values; a bad one takes its new-game value. Difficulty 3 needs its switch.
    int32_t* o = slot.options;
    fix.Range(o[GameOption::DIFFICULTY], 0, slot.carrySwitches[7] != 0 ? 3 : 2, 2);
    fix.Range(o[GameOption::LAST_COMMAND], 0, 1, 0);
    fix.Range(o[GameOption::MINIMAP], 0, 2, 0);
    fix.Range(o[GameOption::HP_DISPLAY], 0, 3, 3);
    fix.Range(o[GameOption::AUTO_MOVE], 0, 1, 1);
    fix.Range(o[GameOption::MENU_SIDE], 0, 1, 0);
    fix.Range(o[GameOption::QUICK_TRAINING], 0, 1, 0);
    fix.Range(o[GameOption::NO_AUTO_SAVE], 0, 1, 0);
    fix.Clamp(o[GameOption::BGM_VOLUME], 0, 4);
    fix.Clamp(o[GameOption::SE_VOLUME], 0, 4);

    // A request for a material that does not exist can never be delivered.
    for (Request& r : slot.requests) {
        if (r.material < 0 || r.material >= kMaterials) {
            fix.Set(r.material, 0);
            fix.Set(r.done, 1);
        }
        fix.Clamp(r.count, 0, 11);   // 0 in a slot that never had requests
        fix.Clamp(r.reward, 0, 9999);
        fix.Flag(r.done);
    }
    return fix.changed;
}

int ClampCommonData(CommonData& common)
{
    Fixer fix;
    fix.Range(common.lastSlot, 0, kSaveFileSlots - 1, 0);
    fix.Clamp(common.syega, 0, kMoneyLimit);
    fix.NotNegative(common.syegaEarned);
    fix.NotNegative(common.awardsBought);
    // x * 10,000 + y of a corner on the main display: never negative.
    fix.NotNegative(common.windowPos);
    fix.Range(common.windowSize, 0, 2, 0);
    fix.Range(common.bgmVolume, 0, 4, 2);
    fix.Range(common.seVolume, 0, 4, 2);
    fix.Flags(common.shopOwned, ShopItem::COUNT);
    return fix.changed;
}

int ClampPlayingLevel(int32_t flags[64])
{
    Fixer fix;
    fix.Flags(flags, Award::COUNT);
    return fix.changed;
}
