// The material points' gatherings and the town's requests, with the random draws scripted.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dungeon/dungeon.h"
#include "state/state.h"
#include "state/tables_data.h"
#include "support/battle_kit.h"

namespace {

// Each test starts from reset globals and freshly initialised materials on slot 0, and the globals
// are reset again afterwards so nothing carries into the next test. Draws come from the scripted
// or seeded TestRand in rand.
class FloorMaterials : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStateGlobals();
        InitMaterials();
        gCurrentSlot = 0;
    }
    void TearDown() override { ResetStateGlobals(); }

    // Returns the gathered materials up to the first -1 terminator in gFoundMaterials, or the
    // whole array if it has no -1.
    std::vector<int> Found() const
    {
        std::vector<int> found;
        for (int m : gFoundMaterials) {
            if (m == -1) break;
            found.push_back(m);
        }
        return found;
    }

    TestRand rand;
};

// The gathering of (dungeon, floor) when every roll gives `roll`: its single pick.
int PickFor(TestRand& rand, int dungeon, int floor, int roll)
{
    gDungeonNo = dungeon;
    gFloorNo = floor;
    // A count draw of 0 on max 2 gives two picks, as the request test's gathering shows. Both
    // rolls are the same, so both picks land on the same entry and gFoundMaterials[0] is the
    // material that roll reaches.
    rand.Script({{2, 0}, {99, roll}, {99, roll}});
    BuildFloorMaterialTable();
    return gFoundMaterials[0];
}

}  // namespace

// Each (dungeon, floor) pair appears once, each list starts at threshold 0, thresholds rise
// strictly and stay below 100, and every material is a valid index. The entry count and the
// material sum act as a checksum over the whole table.
TEST(FloorMaterialData, ListsAscendFromZeroAndNameOnlyMaterialsThatExist)
{
    int entries = 0;
    int materialSum = 0;
    std::set<std::pair<int, int>> floors;
    for (const FloorMaterialList& list : kFloorMaterialLists) {
        EXPECT_TRUE(floors.insert({list.dungeon, list.floor}).second);
        EXPECT_EQ(list.entries[0].threshold, 0) << list.dungeon << "/" << list.floor;
        for (int j = 0; j < list.length; ++j) {
            EXPECT_GE(list.entries[j].material, 0);
            EXPECT_LT(list.entries[j].material, kMaterials);
            if (j > 0) {
                EXPECT_GT(list.entries[j].threshold, list.entries[j - 1].threshold);
            }
            EXPECT_LT(list.entries[j].threshold, 100);
            materialSum += list.entries[j].material;
        }
        entries += list.length;
    }
    EXPECT_EQ(floors.size(), 21u);
    EXPECT_EQ(entries, 117);
    EXPECT_EQ(materialSum, 2565);
    // Dungeon 4 floor 0 holds a sixth entry past its length.
    EXPECT_EQ(kFloorMaterialLists[16].length, 5);
    EXPECT_EQ(kFloorMaterialLists[16].entries[5].material, 45);
    EXPECT_EQ(kFloorMaterialLists[16].entries[5].threshold, -1);
}

// Material -1 and material 58 both price at 30 because neither lies in any price row. Rows cannot
// overlap or leave gaps: their widths add up to kMaterials and every material falls in exactly one
// row.
TEST(FloorMaterialData, RequestPricesCoverEveryMaterialOnceAndOthersPayThirty)
{
    const std::vector<std::pair<int, int>> spots = {
        {7, 30},  {-1, 30}, {58, 30}, {46, 40}, {57, 40},  {8, 60},  {0, 90},   {45, 90},
        {10, 120}, {32, 120}, {11, 150}, {24, 250}, {35, 350}, {13, 400}, {19, 500}, {33, 600}};
    for (const auto& [material, price] : spots) EXPECT_EQ(GetRequestUnitPrice(material), price) << material;
    int covered = 0;
    for (const RequestPriceRow& row : kRequestPriceRows) covered += row.last - row.first + 1;
    EXPECT_EQ(covered, kMaterials);
    for (int m = 0; m < kMaterials; ++m) {
        int rows = 0;
        // The bool adds 1 for each row whose inclusive range [first, last] contains m.
        for (const RequestPriceRow& row : kRequestPriceRows) rows += m >= row.first && m <= row.last;
        EXPECT_EQ(rows, 1) << m;
    }
}

// A roll takes the last entry whose threshold is at or below it. Roll 29 stays on 8 because 55
// only starts at 30, and roll 89 falls in 16's band from 75 to 89.
TEST_F(FloorMaterials, ARollTakesTheLastEntryItReaches)
{
    // Dungeon 0 floor 2: 8 from 0, 55 from 30, 3 from 55, 16 from 75, 22 from 90 and from 95.
    const std::pair<int, int> rolls[] = {{0, 8}, {29, 8}, {30, 55}, {89, 16}, {90, 22}, {95, 22}, {99, 22}};
    for (const auto& [roll, material] : rolls) EXPECT_EQ(PickFor(rand, 0, 2, roll), material) << roll;
    // The sixth entry of dungeon 4 floor 0 is copied but never taken.
    for (int roll = 0; roll <= 99; ++roll) EXPECT_NE(PickFor(rand, 4, 0, roll), 45) << roll;
    EXPECT_EQ(gFloorMaterialCount, 5);
    EXPECT_EQ(gFloorMaterials[5].material, 45);
    EXPECT_EQ(gFloorMaterials[6].material, -1);
    // Dungeon 4's floors 4 and 5 share one list.
    EXPECT_EQ(PickFor(rand, 4, 5, 95), 11);
    EXPECT_EQ(PickFor(rand, 4, 4, 0), 5);
    // Zero pending draws shows every scripted draw was used, so no draw was skipped.
    EXPECT_EQ(rand.Pending(), 0u);
}

TEST_F(FloorMaterials, TheNumberOfPicksAndFloorsWithoutAList)
{
    gDungeonNo = 1;
    gFloorNo = 3;
    // A count draw of 2 on max 2 gives four picks: roll 10 reaches 8, 60 reaches 9, 80 reaches 4
    // and 95 reaches 29.
    rand.Script({{2, 2}, {99, 10}, {99, 60}, {99, 80}, {99, 95}});
    BuildFloorMaterialTable();
    EXPECT_EQ(Found(), (std::vector<int>{8, 9, 4, 29}));

    gDungeonNo = 2;
    gFloorNo = 4;
    rand.Script({{2, 0}, {99, 10}, {99, 60}});
    BuildFloorMaterialTable();
    EXPECT_EQ(gFoundMaterials[0], -1);
    EXPECT_EQ(gFloorMaterialCount, 0);

    // Dungeon 5: 1..4 picks of any material.
    gDungeonNo = 5;
    gFloorNo = 1;
    // The max 2 draw is still made here. The max 3 draw then sets the pick count to 1 + 3 = 4, and
    // each pick is a max 57 draw whose value is the material itself.
    rand.Script({{2, 1}, {3, 3}, {57, 0}, {57, 57}, {57, 33}, {57, 12}});
    BuildFloorMaterialTable();
    EXPECT_EQ(Found(), (std::vector<int>{0, 57, 33, 12}));
    EXPECT_EQ(rand.Pending(), 0u);
}

TEST_F(FloorMaterials, ANewGamesRequestsComeFromFloorZeroWithRewardsFromTheUnitPrice)
{
    SaveSlot& slot = gSaveSlots[0];
    // Request 2 starts as done. The check below that every done is 0 shows MakeRequests rebuilds
    // all four requests.
    slot.requests[2].done = 1;
    // Request i: dungeon, floor, the gathering (2 picks), count, the reward's factor.
    rand.Script({{4, 0}, {3, 2}, {2, 0}, {99, 96}, {99, 0}, {4, 4}, {20, 20},      // D0F0: 16
                 {4, 4}, {4, 4}, {2, 0}, {99, 0}, {99, 0}, {6, 0}, {20, 0},        // D4F0: 1
                 {4, 3}, {3, 3}, {2, 0}, {99, 35}, {99, 0}, {8, 8}, {20, 10},      // D3F0: 0
                 {4, 4}, {4, 1}, {2, 0}, {99, 92}, {99, 0}, {10, 10}, {20, 20}});  // D4F0: 22
    MakeRequests();
    EXPECT_EQ(rand.Pending(), 0u);
    // Count is 1 plus a draw on max 4 + 2i, and reward is count × unit price × (90 + factor draw)
    // / 100. For example, request 0 gets count 4 + 1 = 5 and factor 20 gives 110 %, so 5 × 120 ×
    // 110 / 100 = 660. Request 2 gets factor 10, so exactly 100 %.
    const Request want[4] = {
        {16, 5, 5 * 120 * 110 / 100, 0},
        {1, 1, 90 * 90 / 100, 0},
        {0, 9, 9 * 90, 0},
        {22, 11, 11 * 120 * 110 / 100, 0},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slot.requests[i].material, want[i].material) << i;
        EXPECT_EQ(slot.requests[i].count, want[i].count) << i;
        EXPECT_EQ(slot.requests[i].reward, want[i].reward) << i;
        EXPECT_EQ(slot.requests[i].done, 0) << i;
    }
    // The last request's floor stays current.
    EXPECT_EQ(gDungeonNo, 4);
    EXPECT_EQ(gFloorNo, 0);
}

TEST_F(FloorMaterials, ARequestLooksForTheNextClearedFloorOfItsDungeon)
{
    SaveSlot& slot = gSaveSlots[0];
    // floorCleared holds 8 floors per dungeon, indexed 8 × dungeon + floor.
    slot.floorCleared[8 * 2 + 3] = 1;
    slot.floorCleared[8 * 4 + 1] = 1;
    // From floor 0 of dungeon 2 the search lands on floor 3.
    rand.Policy([](int max) { return max == 4 ? 2 : 0; });
    MakeRequests();
    EXPECT_EQ(gDungeonNo, 2);
    EXPECT_EQ(gFloorNo, 3);
    // From floor 4 of dungeon 4 the search wraps past 7 to floor 1.
    rand.Policy([](int max) { return max == 4 ? 4 : 0; });
    MakeRequests();
    EXPECT_EQ(gDungeonNo, 4);
    EXPECT_EQ(gFloorNo, 1);
}

TEST_F(FloorMaterials, TheHighestRewardStaysBelowTheCapAndCountsStayInTheirRanges)
{
    // Request 3 for 11 pieces of material 34 at 350 and 110 %: the largest reward these lists allow.
    rand.Policy([](int max) {
        switch (max) {
        case 4: return 4;     // dungeon 4 (and floor 4)
        case 99: return 60;   // dungeon 4 floor 4: material 34
        default: return max;
        }
    });
    // With dungeon 4 floor 4 cleared, the drawn floor 4 is kept.
    gSaveSlots[0].floorCleared[8 * 4 + 4] = 1;
    MakeRequests();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gSaveSlots[0].requests[i].material, 34);
        EXPECT_EQ(gSaveSlots[0].requests[i].count, 5 + 2 * i);
    }
    EXPECT_EQ(gSaveSlots[0].requests[3].reward, 4235);

    // Two hundred seeded rounds check counts, materials and the 9999 reward cap on ordinary draws.
    rand.Seed(7);
    for (int run = 0; run < 200; ++run) {
        MakeRequests();
        for (int i = 0; i < 4; ++i) {
            const Request& r = gSaveSlots[0].requests[i];
            EXPECT_GE(r.count, 1);
            EXPECT_LE(r.count, 5 + 2 * i);
            EXPECT_GE(r.material, 0);
            EXPECT_LT(r.material, kMaterials);
            EXPECT_LE(r.reward, 9999);
        }
    }
}
