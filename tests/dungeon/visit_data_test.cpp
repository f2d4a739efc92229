// The treasure tables as transcribed: counts, sums and a few entries. (The arrival cells are
// checked against the floors' own description in enter_leave_test.cpp.)
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "dungeon/visit_data.h"

TEST(TreasureTables, HoldTheirAccessories)
{
    // 22 floors of dungeons 0..4, two treasures each; floor 1 of dungeon 0 holds accessory 0.
    int listed = 0;
    for (int d = 0; d < 5; ++d)
        for (int i = 0; i < 16; ++i)
            if (kTreasureContents[16 * d + i] != 0) ++listed;
    EXPECT_EQ(listed, 43);
    EXPECT_EQ(std::accumulate(kTreasureContents, kTreasureContents + kTreasureIndices, 0), 893);
    for (int i : {8, 24, 40, 56, 76, 79}) EXPECT_EQ(kTreasureContents[i], 0) << "past the last floor: " << i;
    EXPECT_EQ(kTreasureContents[1], 30);
    EXPECT_EQ(kTreasureContents[16 + 4], 36);
    EXPECT_EQ(kTreasureContents[64 + 6], 39);
    EXPECT_EQ(kTreasureContents[64 + 11], 33);

    EXPECT_EQ(std::accumulate(kRandomTreasures, kRandomTreasures + kRandomTreasureCount, 0), 445);
    EXPECT_EQ(std::set<int>(kRandomTreasures, kRandomTreasures + kRandomTreasureCount).size(), 25u);
    EXPECT_EQ(kRandomTreasures[0], 0);
    EXPECT_EQ(kRandomTreasures[12], 18);
    EXPECT_EQ(kRandomTreasures[24], 39);
}
