// Building the current floor into the live grids, and the explored share of it.
#include <gtest/gtest.h>

#include <cstring>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

class FloorBuild : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    void TearDown() override { ResetGameGlobals(); }

    static void Build(int dungeon, int floor)
    {
        gDungeonNo = dungeon;
        gFloorNo = floor;
        BuildFloor();
    }
    static bool SameLayer(const int a[kGridSide][kGridSide], const int b[kGridSide][kGridSide])
    {
        return std::memcmp(a, b, sizeof(int) * kGridSide * kGridSide) == 0;
    }
    // Marks visited every cell of the current floor whose tile is >= 0, but `leave` of them.
    static int VisitTiled(int leave)
    {
        int marked = 0;
        for (int x = 0; x < kFloorSide; ++x)
            for (int y = 0; y < kFloorSide; ++y) {
                if (gTileGrid[x][y] < 0) continue;
                if (leave > 0) {
                    --leave;
                    continue;
                }
                CurrentSaveSlot().automap[gDungeonNo][gFloorNo][x][y] = 1;
                ++marked;
            }
        return marked;
    }
};

}  // namespace

TEST_F(FloorBuild, EventCategories)
{
    const std::pair<int, int> cases[] = {
        {-1, -1}, {0, 0},   {1, 1},   {2, -1},  {9, -1},  {10, 10}, {19, 10}, {20, 20}, {29, 20},
        {30, 30}, {49, 30}, {50, 50}, {69, 50}, {70, 70}, {79, 70}, {80, 80}, {89, 80}, {90, 90},
        {91, -1}, {94, -1}, {95, 95}, {96, -1}, {100, -1}, {999, -1}, {1003, -1}, {-5, -1},
    };
    for (auto [value, category] : cases) EXPECT_EQ(GetEventCategory(value), category) << value;
}

TEST_F(FloorBuild, EachFloorIsCopiedWholeOverThePreviousOne)
{
    // Dungeon 4's floor built over dungeon 0's is the same as built afresh.
    Build(0, 0);
    std::memset(gUpperGrid, 0x11, sizeof gUpperGrid);
    Build(4, 0);
    const FloorLayout* l = FindFloorLayout(4, 0);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(SameLayer(gEventGrid, l->event));
    EXPECT_TRUE(SameLayer(gTileGrid, l->tile));
    EXPECT_TRUE(SameLayer(gDecorGrid, l->decor));
    EXPECT_EQ(gUpperGrid[3][3], 0x11111111) << "the upper grid is written for dungeon 2 only";
    for (int i = 0; i < kGridSide; ++i)
        for (int edge : {30, 31}) {
            for (const auto* g : {gEventGrid, gTileGrid, gDecorGrid}) {
                EXPECT_EQ(g[edge][i], -1);
                EXPECT_EQ(g[i][edge], -1);
            }
        }
    EXPECT_EQ(gEventGrid[13][29], 90);
    EXPECT_EQ(gTileGrid[13][29], 9);
}

TEST_F(FloorBuild, TheFloorsPastDungeon5sLastLayoutAreWallsWithOneMaterialPoint)
{
    // Floor 2's down-stairs are the way there, so its tiles are the ones that stay.
    Build(5, 2);
    for (int floor = 3; floor <= 7; ++floor) {
        SCOPED_TRACE(floor);
        std::memset(gEventGrid, 0, sizeof gEventGrid);
        Build(5, floor);
        int walls = 0;
        for (int x = 0; x < kGridSide; ++x)
            for (int y = 0; y < kGridSide; ++y) walls += gEventGrid[x][y] == -1;
        EXPECT_EQ(walls, kGridSide * kGridSide - 1);
        EXPECT_EQ(gEventGrid[5][25], 30);
        // The tiles and decorations of the floor built last stay, and count.
        EXPECT_TRUE(SameLayer(gTileGrid, FindFloorLayout(5, 2)->tile));
        EXPECT_TRUE(SameLayer(gDecorGrid, FindFloorLayout(5, 2)->decor));
    }
    // Floors 6 and 7 have no auto-map in the record: nothing there counts as visited.
    std::memset(CurrentSaveSlot().automap[5], 1, sizeof CurrentSaveSlot().automap[5]);
    Build(5, 5);
    EXPECT_EQ(gExplorePercent, 100);
    Build(5, 6);
    EXPECT_EQ(gExplorePercent, 0);
}

TEST_F(FloorBuild, AFloorWithoutALayoutWritesNoGrid)
{
    Build(0, 0);
    for (auto [dungeon, floor] : {std::pair{5, 8}, {6, 0}, {-1, 0}, {0, -1}, {4, 6}}) {
        Build(dungeon, floor);
        EXPECT_TRUE(SameLayer(gEventGrid, FindFloorLayout(0, 0)->event)) << dungeon << " " << floor;
        EXPECT_EQ(gExplorePercent, 0);
    }
}

TEST_F(FloorBuild, TheExploredShareCountsVisitedTiledCells)
{
    Build(0, 0);
    EXPECT_EQ(gExplorePercent, 0);
    EXPECT_EQ(gMapCompleteTimer, 1);
    // One tiled cell short is 99, never 100; the hidden tiles and untiled walls do not count.
    gMapCompleteTimer = 0;
    EXPECT_EQ(VisitTiled(1), 470);
    std::memset(CurrentSaveSlot().automap[0][0][0], 1, 30);   // column 0: walls without tiles
    CurrentSaveSlot().automap[0][0][13][22] = 1;                // a hidden tile (-2)
    BuildFloor();
    EXPECT_EQ(gExplorePercent, 99);
    EXPECT_EQ(gMapCompleteTimer, 1);
    // The last one visited: 100 at the next build; a running timer is left alone.
    EXPECT_EQ(VisitTiled(0), 471);
    gMapCompleteTimer = 5;
    BuildFloor();
    EXPECT_EQ(gExplorePercent, 100);
    EXPECT_EQ(gMapCompleteTimer, 5);
    // A floor complete at the first count starts its timer at 9999.
    gMapCompleteTimer = 0;
    BuildFloor();
    EXPECT_EQ(gMapCompleteTimer, 9999);
}

TEST_F(FloorBuild, TheShareIsTruncatedFromDoubleArithmetic)
{
    // 427 of 610 tiled cells is 70 (in single precision it would be 69); the tiles are those the
    // floor past dungeon 5's last layout keeps.
    struct Case {
        int tiled, visited, percent;
    };
    for (const Case& c : {Case{610, 427, 70}, Case{3, 1, 33}, Case{3, 2, 66}, Case{900, 899, 99}, Case{0, 0, 0}}) {
        ResetGameGlobals();
        std::memset(gTileGrid, 0xff, sizeof gTileGrid);
        int n = 0;
        for (int x = 0; x < kFloorSide; ++x)
            for (int y = 0; y < kFloorSide; ++y, ++n) {
                if (n < c.tiled) gTileGrid[x][y] = 8;
                if (n < c.visited) CurrentSaveSlot().automap[5][3][x][y] = 1;
            }
        Build(5, 3);
        EXPECT_EQ(gExplorePercent, c.percent) << c.visited << " of " << c.tiled;
    }
}

TEST_F(FloorBuild, TileFramesAndTheCompletedFloor)
{
    // (tile, completed, frame)
    const int cases[][3] = {{8, 0, 8},    {110, 0, 110}, {199, 1, 199}, {-1, 0, -1}, {-2, 0, -1}, {-4, 0, -1},
                            {-1, 1, 11},  {-2, 1, 15},   {-3, 1, 16},   {-4, 1, 10}, {-5, 1, -1}};
    for (const auto& c : cases) EXPECT_EQ(GetTileFrame(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    // The damage floors' tile steps through 80..89 every 6 frames.
    for (auto [frameCount, frame] : {std::pair{0, 80}, {5, 80}, {6, 81}, {59, 89}, {60, 80}, {125, 80}}) {
        gFrameCount = frameCount;
        EXPECT_EQ(GetTileFrame(80, 0), frame) << frameCount;
    }
    // Completed: cleared, explored to the end, and its timer at 10.
    gDungeonNo = 3;
    gFloorNo = 2;
    CurrentSaveSlot().floorCleared[8 * 3 + 2] = 1;
    gExplorePercent = 100;
    gMapCompleteTimer = 10;
    EXPECT_EQ(IsFloorCompleted(), 1);
    gMapCompleteTimer = 9;
    EXPECT_EQ(IsFloorCompleted(), 0);
    gMapCompleteTimer = 9999;
    gExplorePercent = 99;
    EXPECT_EQ(IsFloorCompleted(), 0);
    gExplorePercent = 100;
    CurrentSaveSlot().floorCleared[8 * 3 + 2] = 0;
    EXPECT_EQ(IsFloorCompleted(), 0);
}
