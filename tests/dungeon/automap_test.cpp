// The auto-map: what each visited cell shows, the mini-map's backdrops and its edges, the pulse
// and the player's symbol, the full map's pictures, and the visited marks it keeps (never past the
// slot's record).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/dungeon_host.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

class AutoMap : public DungeonHost {
protected:
    // The draws of the map's colour cells (image 23) and of the player's symbol (image 56).
    std::vector<std::string> MapDraws()
    {
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(DrawAutoMap))
            if (d.slot == 23 || d.slot == 56) out.push_back(Describe(d));
        return out;
    }

    // The colour-cell draws inside the square at (sx, sy).
    std::vector<std::string> SquareDraws(int sx, int sy)
    {
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(DrawAutoMap))
            if (d.slot == 23 && d.args[0] >= sx && d.args[0] < sx + 6 && d.args[1] >= sy && d.args[1] < sy + 6)
                out.push_back(Describe(d));
        return out;
    }

    static void VisitAll()
    {
        for (int x = 0; x < kFloorSide; ++x)
            for (int y = 0; y < kFloorSide; ++y) Slot().automap[gDungeonNo][gFloorNo][x][y] = 1;
    }

    // A floor open everywhere, every cell visited.
    void UseOpenFloor()
    {
        std::string row;
        for (int x = 0; x < kFloorSide; ++x) row += ". ";
        std::initializer_list<std::string> rows = {row, row, row, row, row, row, row, row, row, row,
                                                   row, row, row, row, row, row, row, row, row, row,
                                                   row, row, row, row, row, row, row, row, row, row};
        UseFloor(0, 0, FloorMap(rows));
        Enter(0);
        VisitAll();
    }
};

}  // namespace

TEST_F(AutoMap, EachVisitedCellShowsWhatItHoldsAndWhetherItIsStillThere)
{
    // One cell of each kind along row 1, the player far below them.
    UseFloor(0, 0, FloorMap({"##############################", "##. ~~D0S1m2M3T1B0<<>>E3##. ",
                             "##. . . . . . . . . . . . . ##"}));
    Enter(0);
    VisitAll();
    Slot().automap[0][0][13][1] = 0;   // a floor cell not visited
    PutPlayer(20, 20);
    gMapViewOpen = 1;
    gFrameCount = 0;   // pulsing squares are 4 x 4 now

    struct Row {
        const char* what;
        int x;                 // on row 1
        void (*state)();       // the content's state; nullptr as entered
        std::vector<int> colours;
        bool pulsing;
    };
    const Row rows[] = {
        {"a visited wall", 0, nullptr, {}, false},
        {"floor", 1, nullptr, {14}, false},
        {"damage floor", 2, nullptr, {14}, false},
        {"closed door", 3, nullptr, {7}, false},
        {"open door", 3, [] { SetSwitchOn(0); }, {14}, false},
        {"switch", 4, nullptr, {14}, false},
        {"material point", 5, nullptr, {6}, true},
        {"material point used", 5, [] { gMaterialPointPresent[0][2] = 0; }, {22}, false},
        {"material point in any other state", 5, [] { gMaterialPointPresent[0][2] = 2; }, {22}, false},
        {"monster", 6, nullptr, {2}, true},
        {"monster beaten", 6, [] { gMonsterAlive[0][3] = 0; }, {18}, false},
        {"treasure", 7, nullptr, {3}, true},
        {"treasure taken", 7, [] { SetTreasureTaken(71); }, {19}, false},
        {"guardian", 8, nullptr, {5}, true},
        {"guardian beaten", 8, [] { gBossPresent[0][0] = 0; }, {21}, false},
        {"up-stairs", 9, nullptr, {8}, false},
        {"down-stairs, drawn twice", 10, nullptr, {19, 21}, false},
        {"story cell", 11, nullptr, {14}, false},
        {"a floor cell not visited", 13, nullptr, {}, false},
    };
    for (const Row& r : rows) {
        Enter(0);   // the presence tables afresh
        Slot().switchOn[0] = 0;
        Slot().treasureTaken[1] = 0;
        gMapViewOpen = 1;
        PutPlayer(20, 20);
        if (r.state != nullptr) r.state();
        const int sx = 25 + 6 * r.x, sy = 44 + 6;
        std::vector<std::string> expected;
        for (int c : r.colours)
            expected.push_back(r.pulsing ? Line("23:%d over %d,%d-%d,%d", c, sx + 1, sy + 1, sx + 5, sy + 5)
                                         : Line("23:%d over %d,%d-%d,%d", c, sx, sy, sx + 6, sy + 6));
        EXPECT_EQ(SquareDraws(sx, sy), expected) << r.what;
    }
}

TEST_F(AutoMap, ContentsPulseAndThePlayersSymbolBreathes)
{
    UseFloor(0, 0, FloorMap({"##########", "##M0. . ##"}));
    Enter(0);
    VisitAll();
    PutPlayer(2, 1);
    // The mini-map: the monster one column left of the player, at relative cell (5, 6).
    const int sx = 2 + 30, sy = 2 + 36;
    // (frame count, the monster's square, the symbol's growth)
    const int cases[][3] = {{0, 1, 0}, {9, 1, 0}, {10, 1, 1}, {19, 1, 1}, {20, 0, 2}, {29, 0, 2},
                            {30, 0, 0}, {39, 0, 0}, {40, 1, 1}, {6000, 1, 0}};
    for (const auto& c : cases) {
        gFrameCount = c[0];
        const int in = c[1], p = c[2];
        EXPECT_EQ(SquareDraws(sx, sy),
                  std::vector<std::string>{Line("23:2 over %d,%d-%d,%d", sx + in, sy + in, sx + 6 - in, sy + 6 - in)})
            << c[0];
        const std::vector<std::string> all = MapDraws();
        EXPECT_EQ(all.back(), Line("56:0 over %d,%d-%d,%d", 38 - p, 38 - p, 44 + p, 44 + p)) << c[0];
    }
}

TEST_F(AutoMap, TheMiniMapsBackdropFollowsTheOption)
{
    UseOpenFloor();
    PutPlayer(15, 15);
    gFrameCount = 0;
    struct Row {
        int style;
        std::vector<std::string> first;   // the first draws
        size_t count;                     // all draws: backdrop, 144 cells, the symbol
    };
    const Row rows[] = {
        {0, {"23:0 over 1,1-75,75", "23:1 over 2,2-74,74", "23:14 over 2,2-8,8"}, 147},
        {1, {"23:16 over 1,1-75,75", "23:17 over 2,2-74,74", "23:14 over 2,2-8,8"}, 147},
        {2, {}, 0},
        {7, {"23:14 over 2,2-8,8"}, 145},
        {-1, {"23:14 over 2,2-8,8"}, 145},
    };
    for (const Row& r : rows) {
        Slot().options[GameOption::MINIMAP] = r.style;
        const std::vector<std::string> draws = MapDraws();
        ASSERT_EQ(draws.size(), r.count) << "style " << r.style;
        EXPECT_EQ(std::vector<std::string>(draws.begin(), draws.begin() + long(r.first.size())), r.first)
            << "style " << r.style;
    }
    // The full map opens whatever the mini-map's style.
    Slot().options[GameOption::MINIMAP] = 2;
    gMapViewOpen = 1;
    EXPECT_EQ(MapDraws().size(), 1u + 900u + 1u);
}

TEST_F(AutoMap, AtTheFloorsEdgesTheMiniMapLeavesItsBackdrop)
{
    UseOpenFloor();
    // (player cell, the relative columns and rows that show cells)
    struct Row {
        int x, y;
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    const Row rows[] = {
        {0, 15, 6, 11, 0, 11},  {29, 15, 0, 6, 0, 11}, {15, 0, 0, 11, 6, 11}, {15, 29, 0, 11, 0, 6},
        {0, 0, 6, 11, 6, 11},   {29, 29, 0, 6, 0, 6},  {5, 24, 1, 11, 0, 11}, {15, 15, 0, 11, 0, 11},
    };
    for (const Row& r : rows) {
        PutPlayer(r.x, r.y);
        std::vector<std::pair<int, int>> shown, expected;
        for (const FrameDrawCall& d : Calls(DrawAutoMap))
            if (d.slot == 23 && d.frame == 14) shown.push_back({(int(d.args[0]) - 2) / 6, (int(d.args[1]) - 2) / 6});
        for (int i = r.firstColumn; i <= r.lastColumn; ++i)
            for (int j = r.firstRow; j <= r.lastRow; ++j) expected.push_back({i, j});
        EXPECT_EQ(shown, expected) << r.x << "," << r.y;
    }
}

TEST_F(AutoMap, TheFullMapShowsTheMapPicturesAFramedGroundAndTheWholeFloor)
{
    UseFloor(0, 0, FloorMap({"##########", "##. . . ##", "##. >>. ##"}));
    Enter(0);
    PutPlayer(2, 1);
    Frame();   // marks the 3 x 3 cells round the player
    gMapViewOpen = 1;
    gFrameCount = 0;
    const std::vector<KitCall> calls = Recorded(DrawAutoMap);
    // The two pictures (ids 81 and 82) at their own size, clipped to the upper view; then the
    // border and the ground, the cells at (25 + 6x, 44 + 6y), and the symbol.
    int mapSlot = 81, floorSlot = 82;
    ResolveImageSlot(&mapSlot);
    ResolveImageSlot(&floorSlot);
    std::vector<std::string> draws;
    for (const KitCall& c : calls) {
        if (c.op == "GfxDrawImage") {
            EXPECT_EQ(std::vector<int>(c.clip, c.clip + 4), (std::vector<int>{0, 0, 400, 240}));
        }
    }
    for (const FrameDrawCall& d : FrameDraws(calls)) draws.push_back(Describe(d));
    EXPECT_EQ(draws, (std::vector<std::string>{Line("%d:0 at 0,0", mapSlot, 0, 0, 0), Line("%d:0 at 368,0", floorSlot, 0, 0, 0),
                                                "23:0 over 24,43-206,225", "21:531 over 25,44-205,224",
                                                "23:14 over 31,50-37,56", "23:14 over 31,56-37,62",
                                                "23:14 over 37,50-43,56", "23:19 over 37,56-43,62",
                                                "23:21 over 37,56-43,62", "23:14 over 43,50-49,56",
                                                "23:14 over 43,56-49,62", "56:0 over 37,50-43,56"}));

    // Without its pictures the map still shows its frame, ground and cells.
    gFrameHandles[mapSlot][0] = -1;
    gFrameHandles[floorSlot][0] = -1;
    std::vector<std::string> without;
    for (const FrameDrawCall& d : Calls(DrawAutoMap))
        if (d.slot >= 0) without.push_back(Describe(d));
    EXPECT_EQ(without, std::vector<std::string>(draws.begin() + 2, draws.end()));
}

TEST_F(AutoMap, TheCellsAroundThePlayerShowOnTheFirstFrameAndWhileTheMapIsOpen)
{
    UseOpenFloor();
    std::memset(Slot().automap, 0, sizeof Slot().automap);
    PutPlayer(10, 10);
    // The field view has not run: the map marks the 3 x 3 cells itself before it draws them.
    gMapViewOpen = 0;
    std::vector<std::string> cells;
    for (const FrameDrawCall& d : Calls(DrawAutoMap))
        if (d.slot == 23 && d.frame == 14) cells.push_back(Describe(d));
    EXPECT_EQ(cells, (std::vector<std::string>{"23:14 over 32,32-38,38", "23:14 over 32,38-38,44",
                                                "23:14 over 32,44-38,50", "23:14 over 38,32-44,38",
                                                "23:14 over 38,38-44,44", "23:14 over 38,44-44,50",
                                                "23:14 over 44,32-50,38", "23:14 over 44,38-50,44",
                                                "23:14 over 44,44-50,50"}));
    // With the full map open the field view marks nothing; the map does, as the player is moved.
    gMapViewOpen = 1;
    PutPlayer(20, 5);
    Frame();
    for (int x = 19; x <= 21; ++x)
        for (int y = 4; y <= 6; ++y) EXPECT_EQ(Slot().automap[0][0][x][y], 1) << x << "," << y;
    EXPECT_EQ(Slot().automap[0][0][22][5], 0);
}

TEST_F(AutoMap, AWalkLeavesItsMarksAndTheExploredShareOfTheEntranceFloor)
{
    // Dungeon 0's entrance floor as the game has it: 471 tiled cells.
    Enter(0);
    gEventId = -1;
    Frame();
    EXPECT_EQ(gExplorePercent, 1);   // 9 cells
    Frames(48, {Button::UP});        // (13, 28) up to (13, 25), below the closed door's row
    Frame();
    EXPECT_EQ(CellY(), 25);
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) {
            const bool near = x >= 12 && x <= 14 && y >= 24 && y <= 29;
            EXPECT_EQ(Slot().automap[0][0][x][y], near ? 1 : 0) << x << "," << y;
        }
    EXPECT_EQ(gExplorePercent, 3);   // 18 of 471

    // The mini-map shows the corridor, the closed door left of the player, the way on to the right
    // and the entrance; the walls passed stay backdrop.
    gFrameCount = 0;
    EXPECT_EQ(MapDraws(), (std::vector<std::string>{
                              "23:0 over 1,1-75,75", "23:1 over 2,2-74,74",
                              "23:7 over 32,38-38,44",                                  // (12, 25)
                              "23:14 over 38,38-44,44", "23:14 over 38,44-44,50",       // (13, 25), (13, 26)
                              "23:14 over 38,50-44,56", "23:14 over 38,56-44,62",       // (13, 27), (13, 28)
                              "23:8 over 38,62-44,68",                                  // the entrance
                              "23:14 over 44,38-50,44",                                 // (14, 25)
                              "56:0 over 38,38-44,44"}));
}

TEST_F(AutoMap, FloorsPastTheRecordAreNeverMarkedNorReadOutsideIt)
{
    // Dungeon 5's floors 3..7 are walls but one material point at (5, 25); the record keeps six
    // floors, so 6 and 7 are shown as never visited and marked nowhere.
    Enter(5);
    for (int floor : {6, 7, 8, 5}) {
        std::vector<uint8_t> before(sizeof Slot().automap);
        std::memcpy(before.data(), Slot().automap, before.size());
        gFloorNo = floor;
        PutPlayer(5, 25);
        for (int open = 0; open < 2; ++open) {
            gMapViewOpen = open;
            Frame();
            int cells = 0;
            for (const FrameDrawCall& d : Calls(DrawAutoMap))
                if (d.slot == 23 && (d.frame == 6 || d.frame == 22)) ++cells;
            EXPECT_EQ(cells, floor < 6 ? 1 : 0) << "floor " << floor << " map " << open;
        }
        const bool same = std::memcmp(before.data(), Slot().automap, before.size()) == 0;
        EXPECT_EQ(same, floor >= 6) << "floor " << floor;
        EXPECT_EQ(IsCellVisited(5, floor, 5, 25), floor < 6 ? 1 : 0) << floor;
    }
    EXPECT_EQ(Slot().automap[5][5][5][25], 1);
    gMapViewOpen = 0;
}

TEST_F(AutoMap, LeavingAndComingBackBringsTheContentsBackButNotTheTreasures)
{
    UseFloor(0, 0, FloorMap({"############", "##M0T0m0B0##", "##. . . . ##"}));
    Enter(0);
    VisitAll();
    PutPlayer(2, 2);
    gMapViewOpen = 1;
    gFrameCount = 20;   // pulsing squares fill their cell
    gMonsterAlive[0][0] = 0;
    SetTreasureTaken(70);
    gMaterialPointPresent[0][0] = 0;
    gBossPresent[0][0] = 0;
    auto colours = [&] {
        std::vector<int> out;
        for (int x = 1; x <= 4; ++x)
            for (const std::string& s : SquareDraws(25 + 6 * x, 44 + 6)) out.push_back(std::stoi(s.substr(3)));
        return out;
    };
    EXPECT_EQ(colours(), (std::vector<int>{18, 19, 22, 21}));
    Enter(0);
    gMapViewOpen = 1;
    PutPlayer(2, 2);
    EXPECT_EQ(colours(), (std::vector<int>{2, 19, 6, 5}));
}
