// The party rules over the record being played and the combatant records, as tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

// Every test works on save slot 2, made current, with all party positions and accessory slots set
// to -1 so a test places only the members and accessories it needs.
class PartyRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameGlobals();
        InitLevelTable();
        InitCharacters();
        gCurrentSlot = 2;
        SaveSlot& r = Record();
        for (int& p : r.party) p = -1;
        for (int& a : r.accessorySlots) a = -1;
    }
    void TearDown() override { ResetGameGlobals(); }

    static SaveSlot& Record() { return gSaveSlots[2]; }
    // Each character has four accessory slots starting at 4 * ch; a slot left at its default of -1
    // is empty.
    static void Wear(int ch, int a0, int a1 = -1, int a2 = -1, int a3 = -1)
    {
        int* s = &Record().accessorySlots[4 * ch];
        s[0] = a0;
        s[1] = a1;
        s[2] = a2;
        s[3] = a3;
    }
};

}  // namespace

TEST_F(PartyRules, LevelFromExperienceAndTheLevelCap)
{
    struct Case {
        int exp, capItem, level, expAfter;
    };
    // Exp 136 is the first that reaches level 2; negative experience stays level 1. Without the
    // level cap item levels stop at 100 and any experience above 1540000 is cut down to 1540000
    // and written back to the record; with the item levels run to 200 and experience is kept, even
    // INT_MAX.
    const Case cases[] = {
        {0, 0, 1, 0},
        {135, 0, 1, 135},
        {136, 0, 2, 136},
        {-5, 0, 1, -5},
        {1318355, 0, 94, 1318355},
        {1318356, 0, 95, 1318356},
        {1349910, 0, 96, 1349910},
        {1539999, 0, 100, 1539999},
        {1540000, 0, 100, 1540000},
        {1600000, 0, 100, 1540000},   // capped: kept at level 101's threshold
        {INT_MAX, 0, 100, 1540000},
        {1579999, 1, 101, 1579999},
        {1600000, 1, 102, 1600000},
        {19999999, 1, 199, 19999999},
        {20000000, 1, 200, 20000000},
        {INT_MAX, 1, 200, INT_MAX},
    };
    for (const Case& c : cases) {
        Record().exp[3] = c.exp;
        Record().carryItems[ShopItem::LEVEL_CAP] = c.capItem;
        EXPECT_EQ(GetLevel(3), c.level) << c.exp << " cap " << c.capItem;
        EXPECT_EQ(Record().exp[3], c.expAfter) << c.exp << " cap " << c.capItem;
    }
}

TEST_F(PartyRules, MaximumHp)
{
    struct Case {
        int ch, exp, capItem;
        int slots[4];
        int switch24, switch25;
        int maxHp;
    };
    // Character 0 has 94 HP at level 1. Switch 24 adds 500 and switch 25 a further 1500, before
    // the accessories multiply: accessory 31 adds 0.25 to the factor and 32 adds 0.5, so 31, 31
    // and 32 give 2.0 and 188. With switch 24 and accessory 31 the result is 594 x 1.25 = 742.5,
    // truncated to 742. Character 1 at level 200 with both switches and four 32s gives (16048 +
    // 2000) x 3.0 = 54144.
    const Case cases[] = {
        {0, 0, 0, {-1, -1, -1, -1}, 0, 0, 94},
        {0, 0, 0, {31, 31, 32, -1}, 0, 0, 188},   // factor 2.0
        {0, 0, 0, {31, -1, -1, -1}, 0, 0, 117},   // 117.5 truncated
        {0, 0, 0, {-1, -1, -1, -1}, 1, 0, 594},
        {0, 0, 0, {-1, -1, -1, -1}, 1, 1, 2094},
        {0, 0, 0, {-1, 31, -1, -1}, 1, 0, 742},   // 742.5 truncated
        {1, 1499160, 0, {-1, -1, -1, -1}, 0, 0, 10047},
        {1, 1600000, 0, {-1, -1, -1, -1}, 0, 0, 10047},   // level 100 by the cap
        {1, 20000000, 1, {-1, -1, -1, -1}, 0, 0, 16048},
        {1, 20000000, 1, {32, 32, 32, 32}, 1, 1, 54144},  // factor 3.0
        {6, 0, 0, {31, -1, -1, -1}, 0, 0, 67},            // an empty character: 54 x 1.25
    };
    for (const Case& c : cases) {
        SaveSlot& r = Record();
        r.exp[c.ch] = c.exp;
        r.carryItems[ShopItem::LEVEL_CAP] = c.capItem;
        Wear(c.ch, c.slots[0], c.slots[1], c.slots[2], c.slots[3]);
        r.carrySwitches[24] = c.switch24;
        r.carrySwitches[25] = c.switch25;
        EXPECT_EQ(GetMaxHp(c.ch), c.maxHp) << "character " << c.ch << " expected " << c.maxHp;
    }
    // The last case left character 1 with 20000000 experience and the cap item.
    EXPECT_EQ(Record().exp[1], 20000000);
    Record().carryItems[ShopItem::LEVEL_CAP] = 0;
    GetMaxHp(1);
    // Asking for the HP runs the level rule, which cuts the experience once the cap item is gone.
    EXPECT_EQ(Record().exp[1], 1540000);   // the level rule's side effect
}

TEST_F(PartyRules, StatsAddTrainingClassBonusAccessoriesAndCarrySwitches)
{
    SaveSlot& r = Record();
    const int ch = 3;
    const int training[4] = {1, 2, 3, 4};   // power, evasion, magic, speed
    // Training takes eight entries per character at 8 * ch, of which the first four are power,
    // evasion, magic and speed.
    for (int k = 0; k < 4; ++k) r.training[8 * ch + k] = training[k];
    r.classBonus[4 * ch + 0] = 5;
    r.classBonus[4 * ch + 1] = 6;
    r.classBonus[4 * ch + 2] = 1000;   // only power and evasion have a class bonus
    r.classBonus[4 * ch + 3] = 1000;
    Wear(ch, 24, 17, 20, 23);
    struct Case {
        int kind, plain, withSwitches;
    };
    // Each expected value is base, training, class bonus (power and evasion only), then accessory
    // amounts. Switches 26 to 29 together add 20 to power, 20 to evasion, 40 to magic and 10 to
    // speed, and life and accuracy read 0 either way.
    const Case cases[] = {
        {StatKind::POWER, 44 + 1 + 5 + 5 + 40, 44 + 1 + 5 + 5 + 40 + 20},
        {StatKind::EVASION, 35 + 2 + 6 + 5 + 40, 35 + 2 + 6 + 5 + 40 + 20},
        {StatKind::MAGIC, 30 + 3 + 5, 30 + 3 + 5 + 40},
        {StatKind::SPEED, 34 + 4 + 5 + 20, 34 + 4 + 5 + 20 + 10},
        {StatKind::LIFE, 0, 0},
        {StatKind::ACCURACY, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetStat(c.kind, ch), c.plain) << "kind " << c.kind;
    for (int s = 26; s <= 29; ++s) r.carrySwitches[s] = 1;
    for (const Case& c : cases) EXPECT_EQ(GetStat(c.kind, ch), c.withSwitches) << "kind " << c.kind;

    // The same accessory in two slots counts twice; each grade adds its own amount.
    Wear(ch, 15, 15, 16, 26);
    // Switches 26 to 29 are still on from above, so their 20 stays in the power sum.
    EXPECT_EQ(GetStat(StatKind::POWER, ch), 44 + 1 + 5 + 10 + 10 + 20 + 20 + 20);
    Wear(ch, 21, 22, 18, 19);
    EXPECT_EQ(GetStat(StatKind::SPEED, ch), 34 + 4 + 5 + 10 + 10);
    EXPECT_EQ(GetStat(StatKind::EVASION, ch), 35 + 2 + 6 + 10 + 20 + 20);
}

TEST_F(PartyRules, HpChangesStayWithinZeroAndTheMaximum)
{
    // Character 0 at level 1 has 94 HP at most.
    struct Case {
        int hp, delta, revive, after;
    };
    // HP stays within 0 and the maximum of 94: without revive a fallen member stays at 0 and a
    // negative HP is left as it is. From 200, a loss of 10 gives 84 without revive but 94 with it.
    // INT_MAX plus 1 and 40 plus INT_MIN clamp without wrapping.
    const Case cases[] = {
        {50, 10, 0, 60},   {90, 10, 0, 94},   {50, -60, 0, 0},      {0, 50, 0, 0},
        {0, 50, 1, 50},    {0, 500, 1, 94},   {200, -10, 0, 84},    {200, -10, 1, 94},
        {INT_MAX, 1, 1, 94}, {40, INT_MIN, 1, 0}, {-5, 10, 0, -5},
    };
    for (const Case& c : cases) {
        Record().hp[0] = c.hp;
        AddHp(0, c.delta, c.revive);
        EXPECT_EQ(Record().hp[0], c.after) << c.hp << " " << c.delta << " " << c.revive;
    }
    Record().hp[0] = 500;
    // ClampHp both returns the clamped value and writes it back.
    EXPECT_EQ(ClampHp(0), 94);
    EXPECT_EQ(Record().hp[0], 94);
    Record().hp[0] = 12;
    EXPECT_EQ(ClampHp(0), 12);
}

TEST_F(PartyRules, PartySizeLivingMembersAndWornAccessories)
{
    SaveSlot& r = Record();
    struct Case {
        int party[4];
        int size;
    };
    // The size counts positions up to the first -1, and GetPartySize stores it in gPartySize too.
    const Case cases[] = {
        {{0, -1, 2, 3}, 1},   // positions after the first empty one are not used
        {{0, 1, 2, 3}, 4},
        {{-1, 1, 2, 3}, 0},
        {{4, 2, -1, -1}, 2},
    };
    for (const Case& c : cases) {
        std::copy(c.party, c.party + 4, r.party);
        EXPECT_EQ(GetPartySize(), c.size);
        EXPECT_EQ(gPartySize, c.size);
    }

    const int party[4] = {0, 1, 2, -1};
    std::copy(party, party + 4, r.party);
    r.party[4] = 4;   // beyond the four positions
    r.hp[0] = 50;
    r.hp[1] = 0;
    r.hp[2] = 5000;   // above its maximum: clamped while counting
    r.hp[4] = 50;
    // Characters 0 and 2 are living; character 1 has 0 HP, and the member at position 4 is past
    // the four positions.
    EXPECT_EQ(CountLivingMembers(), 2);
    // Character 2's maximum at level 1 is 99.
    EXPECT_EQ(r.hp[2], 45 + 54);

    Wear(2, -1, -1, -1, 9);
    Wear(4, 7);
    // HasAccessory looks at one character's four slots.
    EXPECT_EQ(HasAccessory(9, 2), 1);
    EXPECT_EQ(HasAccessory(9, 1), 0);
    EXPECT_EQ(PartyHasAccessory(9), 1);
    EXPECT_EQ(PartyHasAccessory(7), 0);
    r.party[1] = -1;   // character 2 now sits after the first empty position
    // PartyHasAccessory only looks at members before the first empty position.
    EXPECT_EQ(PartyHasAccessory(9), 0);
}

TEST_F(PartyRules, AvailableItemsAreOwnedLessUsed)
{
    SaveSlot& r = Record();
    r.itemCount[5] = 3;
    gRunItemUse[5] = 1;
    r.itemCount[20] = 1;
    gRunItemUse[20] = 1;
    r.itemCount[7] = INT_MIN;
    gRunItemUse[7] = 1;
    // Available is the owned count minus the uses this run; ids outside 0 to 63 give 0.
    EXPECT_EQ(GetAvailableItemCount(5), 2);
    EXPECT_EQ(GetAvailableItemCount(20), 0);
    EXPECT_EQ(GetAvailableItemCount(0), 0);
    EXPECT_EQ(GetAvailableItemCount(7), INT_MIN);   // saturates instead of wrapping
    EXPECT_EQ(GetAvailableItemCount(-1), 0);
    EXPECT_EQ(GetAvailableItemCount(64), 0);
}

TEST_F(PartyRules, SkillListsFollowTheLearnedFlags)
{
    SaveSlot& r = Record();
    gSkillLists[0][5] = 3;   // left from an earlier build
    gSkillCounts[0] = 6;
    for (int k : {7, 0, 3}) r.skillLearned[16 * 1 + k] = 1;
    r.skillLearned[16 * 1 + 8] = 1;    // flags past the eight skills are not skills
    r.skillLearned[16 * 1 + 16] = 1;
    r.skillLearned[16 * 7 + 5] = 2;
    // Character c's learned flags sit at 16 * c; only the first eight are skills, any nonzero flag
    // counts, and each list is rebuilt in ascending id order with -1 after, so a stale list is
    // wiped.
    BuildSkillLists();
    const int expected1[8] = {0, 3, 7, -1, -1, -1, -1, -1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(gSkillLists[1][i], expected1[i]) << i;
        EXPECT_EQ(gSkillLists[0][i], -1) << i;
    }
    EXPECT_EQ(gSkillCounts[0], 0);
    EXPECT_EQ(gSkillCounts[1], 3);
    EXPECT_EQ(gSkillCounts[7], 1);
    EXPECT_EQ(gSkillLists[7][0], 5);
}

TEST_F(PartyRules, CombatantAnimationAndCounters)
{
    struct Case {
        int poison, sleep, frame;
    };
    // A positive poison or sleep count picks the second frame; a negative poison counts as none.
    // The frame timer restarts at 0 in every case.
    const Case cases[] = {{0, 0, 11}, {5, 0, 22}, {0, 1, 22}, {-3, 0, 11}};
    for (const Case& c : cases) {
        gCombatants[5].down[3] = c.poison;
        gCombatants[5].down[4] = c.sleep;
        gActors[5].frameTime = 9;
        SetCombatantAnimation(5, 11, 22);
        EXPECT_EQ(gActors[5].frame, c.frame);
        EXPECT_EQ(gActors[5].frameTime, 0);
    }
    for (int s = 0; s < 16; ++s) gCombatants[6].up[s] = gCombatants[6].down[s] = s + 1;
    ClearUpCounters(6);
    for (int s = 0; s < 16; ++s) EXPECT_EQ(gCombatants[6].up[s], 0);
    // ClearUpCounters leaves every down counter as it was.
    EXPECT_EQ(gCombatants[6].down[15], 16);
    ClearDownCounters(6);
    for (int s = 0; s < 16; ++s) EXPECT_EQ(gCombatants[6].down[s], 0);
}

TEST_F(PartyRules, StatModifiersSetCancelAndScale)
{
    SaveSlot& r = Record();
    r.party[0] = 1;
    r.hp[1] = 30;
    struct Case {
        int combatant, down, status;
        int upBefore, downBefore;
        int amount;
        int switch20, switch21;
        int upAfter, downAfter;
    };
    // Combatant 0 is party position 0 (character 1, 30 HP) and combatant 4 an enemy. A new
    // modifier replaces, not adds to, a same-direction one; against the opposite direction it only
    // subtracts, down to 0. Switch 20 scales members' ups by 1.5 and switch 21 enemies' downs by
    // 1.5, truncated: 333 gives 499.5, so 499.
    const Case cases[] = {
        {0, 0, 2, 100, 0, 30, 0, 0, 30, 0},    // an up is set, not added
        {0, 0, 2, 0, 20, 30, 0, 0, 0, 0},      // an up of 30 against a down of 20 only cancels
        {0, 0, 2, 0, 20, 10, 0, 0, 0, 10},
        {0, 1, 2, 50, 0, 20, 0, 0, 30, 0},     // a down against an up only cancels
        {0, 1, 2, 0, 100, 20, 0, 0, 0, 20},    // a down is set, not added
        {0, 0, 2, 0, 0, 333, 1, 0, 499, 0},    // members' ups x 1.5, truncated
        {0, 0, 2, 0, 30, 20, 1, 0, 0, 0},      // the scaled up cancels 30
        {0, 1, 2, 0, 0, 333, 1, 1, 0, 333},    // members' downs are never scaled
        {4, 0, 2, 0, 0, 333, 1, 1, 333, 0},    // enemies' ups are never scaled
        {4, 1, 2, 0, 0, 500, 0, 1, 0, 750},    // enemies' downs x 1.5
        {4, 1, 2, 0, 0, 333, 0, 1, 0, 499},
    };
    gCombatants[4].hp = 1;
    for (const Case& c : cases) {
        Combatant& t = gCombatants[c.combatant];
        t.up[c.status] = c.upBefore;
        t.down[c.status] = c.downBefore;
        r.carrySwitches[20] = c.switch20;
        r.carrySwitches[21] = c.switch21;
        ApplyStatModifier(c.combatant, c.down, c.status, c.amount);
        EXPECT_EQ(t.up[c.status], c.upAfter) << c.combatant << " down " << c.down << " amount " << c.amount;
        EXPECT_EQ(t.down[c.status], c.downAfter) << c.combatant << " down " << c.down << " amount " << c.amount;
    }
}

TEST_F(PartyRules, PoisonAndSleepRestartTheActorsScript)
{
    SaveSlot& r = Record();
    r.party[0] = 0;
    r.hp[0] = 10;
    struct Case {
        int status, upBefore;
        bool restarts;
    };
    // Poison and sleep downs reset the actor's action to 0 and its timer to -1; darkness does not,
    // nor does a down that an up of 10 only cancels.
    const Case cases[] = {{3, 0, true}, {4, 0, true}, {5, 0, false}, {3, 10, false}};
    for (const Case& c : cases) {
        gCombatants[0].down[c.status] = 0;
        gCombatants[0].up[c.status] = c.upBefore;
        gActors[0].action = 6;
        gActors[0].actionTime = 40;
        ApplyStatModifier(0, 1, c.status, 100);
        EXPECT_EQ(gActors[0].action, c.restarts ? 0 : 6) << c.status;
        EXPECT_EQ(gActors[0].actionTime, c.restarts ? -1 : 40) << c.status;
    }
}

TEST_F(PartyRules, WardingAccessoriesBlockTheirStatDowns)
{
    SaveSlot& r = Record();
    // Position 1 is emptied so the party ends after character 2 at position 0, who is combatant 0.
    r.party[1] = -1;
    r.party[0] = 2;
    r.hp[2] = 10;
    // Per accessory: which of the statuses 3 poison, 4 sleep, 5 darkness and 1 another it blocks.
    struct Case {
        int accessory;
        bool poison, sleep, dark, other;
    };
    // Accessory 6 blocks all four statuses; 4 and 7 block none.
    const Case cases[] = {
        {0, true, false, false, false},  {1, false, false, true, false},
        {2, true, false, true, false},   {3, false, true, false, false},
        {4, false, false, false, false}, {5, false, true, false, false},
        {6, true, true, true, true},     {7, false, false, false, false},
    };
    for (const Case& c : cases) {
        Wear(2, -1, -1, -1, c.accessory);
        const int statuses[4] = {3, 4, 5, 1};
        const bool blocked[4] = {c.poison, c.sleep, c.dark, c.other};
        for (int i = 0; i < 4; ++i) {
            ClearDownCounters(0);
            ApplyStatModifier(0, 1, statuses[i], 40);
            EXPECT_EQ(gCombatants[0].down[statuses[i]], blocked[i] ? 0 : 40)
                << "accessory " << c.accessory << " status " << statuses[i];
        }
    }
    // The members' accessories do not ward enemies.
    gCombatants[4].hp = 5;
    ApplyStatModifier(4, 1, 3, 40);
    EXPECT_EQ(gCombatants[4].down[3], 40);
}

TEST_F(PartyRules, TheFallenAreNotModified)
{
    SaveSlot& r = Record();
    r.party[0] = 0;
    r.party[1] = 1;
    r.hp[0] = 0;
    r.hp[1] = 500;   // above its maximum: clamped, still standing
    gCombatants[4].hp = 0;
    gCombatants[5].hp = -5;
    for (int i : {0, 4, 5}) {
        ApplyStatModifier(i, 0, 1, 30);
        ApplyStatModifier(i, 1, 2, 30);
        EXPECT_EQ(gCombatants[i].up[1], 0) << i;
        EXPECT_EQ(gCombatants[i].down[2], 0) << i;
    }
    ApplyStatModifier(1, 0, 1, 30);
    EXPECT_EQ(gCombatants[1].up[1], 30);
    // Character 1's HP is clamped to its maximum of 102 while being checked, and it is still
    // standing, so the up applies.
    EXPECT_EQ(r.hp[1], 48 + 54);
}

TEST_F(PartyRules, IdsFromARecordStayInsideTheTables)
{
    // A corrupted record: character ids far outside 0..7, stray HP and experience.
    SaveSlot& r = Record();
    const int party[4] = {99, -7, INT_MAX, INT_MIN};
    std::copy(party, party + 4, r.party);
    r.exp[99] = 5000000;
    r.hp[99] = 77;
    // A copy taken before, to compare byte for byte afterwards.
    const SaveSlot before = r;
    EXPECT_EQ(GetPartySize(), 4);
    EXPECT_EQ(CountLivingMembers(), 0);
    EXPECT_EQ(PartyHasAccessory(-1), 0);
    for (int ch : party) {
        // Every out-of-range id reads as level 1 with 0 HP, 0 power and no accessory, and AddHp
        // through it writes nothing.
        EXPECT_EQ(GetLevel(ch), 1);
        EXPECT_EQ(GetMaxHp(ch), 0);
        EXPECT_EQ(GetStat(StatKind::POWER, ch), 0);
        EXPECT_EQ(ClampHp(ch), 0);
        AddHp(ch, 100, 1);
        EXPECT_EQ(HasAccessory(-1, ch), 0);
    }
    for (int i : {0, 1, 2, 3}) ApplyStatModifier(i, 1, 3, 100);
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(gCombatants[i].down[3], 0);
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);   // nothing written through a bad id

    // Training and class bonuses from a file cannot push a stat past the int range.
    r.party[0] = 0;
    r.training[0] = INT_MAX;
    r.classBonus[0] = INT_MAX;
    // The sum saturates at INT_MAX instead of wrapping.
    EXPECT_EQ(GetStat(StatKind::POWER, 0), INT_MAX);

    // Combatant and status indices outside the records do nothing.
    ApplyStatModifier(16, 1, 3, 10);
    ApplyStatModifier(-1, 1, 3, 10);
    ApplyStatModifier(0, 1, 16, 10);
    ApplyStatModifier(0, 1, -1, 10);
    SetCombatantAnimation(16, 1, 2);
    ClearUpCounters(-1);
    ClearDownCounters(16);
}
