// The enemy type table: whole-table sums of every field, pinned rows from the ordinary monsters,
// the guardians and the undefined types, and the record's field order.
#include <gtest/gtest.h>

#include <array>

#include "enemies/enemies.h"

namespace {

using Fields = std::array<int, 20>;

// Packs the twenty fields in the order the expected rows below list them, so every comparison in
// this file is position by position and a swapped field shows up as a mismatch at its index.
Fields FieldsOf(const EnemyType& t)
{
    return {t.level, t.maxHp, t.attack, t.defence, t.spareA, t.speed, t.ailmentPower,
            t.ailmentResist, t.spareB, t.category, t.reward2, t.reward,
            t.accessoryDrops[0].id, t.accessoryDrops[0].chance,
            t.accessoryDrops[1].id, t.accessoryDrops[1].chance,
            t.materialDrops[0].id, t.materialDrops[0].chance,
            t.materialDrops[1].id, t.materialDrops[1].chance};
}

// Refills the table before every test, so edits one test makes to gEnemyTypes never reach another.
class EnemyTypes : public ::testing::Test {
protected:
    void SetUp() override { InitEnemyTypes(); }
};

}  // namespace

TEST_F(EnemyTypes, EveryFieldSumsToTheTablesTotal)
{
    // Column totals over types 0..128, undefined types included (ids -1, chances 10/2/50/20).
    const Fields expected = {3487, 1396136, 2472, 12511, 905, 5316, 1065, 15634, 80, 179,
                             81645, 384404, 621, 1290, 1226, 258, 4307, 6450, 2328, 2580};
    // Starts every column at zero, then adds each entry of gEnemyTypes in turn, so undefined rows
    // count toward the totals too.
    Fields sums{};
    for (const EnemyType& t : gEnemyTypes) {
        Fields f = FieldsOf(t);
        for (size_t i = 0; i < f.size(); ++i) sums[i] += f[i];
    }
    // The index printed on failure is the position in FieldsOf, which points to the column whose
    // sum is off.
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(sums[i], expected[i]) << "field " << i;
    EXPECT_EQ(gEnemyTypeCount, 128);
}

TEST_F(EnemyTypes, PinnedRowsInRecordOrder)
{
    struct Row {
        int type;
        Fields fields;
    };
    const Row rows[] = {
        {0, {5, 27, 20, 80, 0, 35, 3, 120, 0, 1, 30, 56, -1, 10, -1, 2, 46, 50, 1, 20}},
        // The richest ordinary types, fast and frail; reward 15,000 is not reward2.
        {15, {44, 250, 25, 250, 0, 250, 10, 350, 0, 1, 189, 15000, 30, 10, 23, 2, 55, 50, 37, 20}},
        {30, {38, 5800, 25, 100, 0, 50, 7, 135, 0, 2, 0, 3083, 25, 10, 26, 2, 50, 50, 18, 20}},
        {72, {57, 6511, 24, 120, 30, 32, 11, 150, 30, 1, 869, 2375, 24, 10, 13, 2, 55, 50, 2, 20}},
        {82, {68, 1500, 10, 250, 0, 250, 10, 500, 0, 1, 1420, 30000, 36, 10, 39, 2, 56, 50, 19, 20}},
        {83, {69, 7000, 18, 135, 10, 35, 10, 155, 10, 1, 1120, 3590, -1, 10, 28, 2, 37, 50, 14, 20}},
        {100, {18, 545, 11, 150, 0, 30, 3, 150, 0, 4, 279, 285, -1, 10, 16, 2, 56, 50, 37, 20}},
        {107, {74, 100000, 35, 150, 180, 220, 10, 100, 0, 4, 791, 45000, 22, 10, 32, 2, 15, 50, 20, 20}},
        // The last boss: no reward, no drops.
        {121, {80, 150000, 40, 110, 0, 105, 9, 160, 0, 4, 10000, 0, -1, 10, -1, 2, -1, 50, -1, 20}},
        {122, {84, 300000, 43, 110, 0, 150, 9, 200, 0, 4, 10000, 0, -1, 10, -1, 2, -1, 50, -1, 20}},
    };
    // Compares whole rows, so one wrong field makes the row fail and prints its type.
    for (const Row& row : rows) EXPECT_EQ(FieldsOf(gEnemyTypes[row.type]), row.fields) << row.type;
}

TEST_F(EnemyTypes, UndefinedTypesAreZeroWithoutDrops)
{
    const Fields undefined = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 10, -1, 2, -1, 50, -1, 20};
    int defined = 0;
    for (int type = 0; type < kEnemyTypes; ++type) {
        // Types 0..83 give 84 defined rows and 100..122 give 23 more, 107 in all, which is what
        // the count below expects.
        bool isDefined = type <= 83 || (type >= 100 && type <= 122);
        defined += isDefined;
        if (!isDefined) {
            EXPECT_EQ(FieldsOf(gEnemyTypes[type]), undefined) << type;
        } else {
            EXPECT_GT(gEnemyTypes[type].maxHp, 0) << type;
            // Category 4 for every type from 100 on, 2 for types 30, 34 and 67 only, 1 for each
            // other defined type.
            EXPECT_EQ(gEnemyTypes[type].category, type >= 100 ? 4 : (type == 30 || type == 34 || type == 67) ? 2 : 1)
                << type;
        }
    }
    EXPECT_EQ(defined, 107);
}

TEST_F(EnemyTypes, RefillingRestoresTheSameValues)
{
    // Edits one defined row and one undefined row, so the refill must restore the reward of type
    // 15 and put the undefined maxHp back to zero.
    gEnemyTypes[15].reward = 1;
    gEnemyTypes[90].maxHp = 5;
    // The count is cleared before the refill and must come back as 128 afterwards.
    gEnemyTypeCount = 0;
    InitEnemyTypes();
    EXPECT_EQ(gEnemyTypes[15].reward, 15000);
    EXPECT_EQ(gEnemyTypes[90].maxHp, 0);
    EXPECT_EQ(gEnemyTypeCount, 128);
}
