// A walk through dungeon 0's entrance floor on the stand-in set: the program's main loop runs the
// dungeon from the arrival cell, driven by the input script tests/e2e/dungeon_walk.txt, to a
// closed door, over monster symbols, to a treasure, two switches and through their doors, and to
// the barred down-stairs, and opens the full map there. The state is checked where the script puts
// the player; the screenshots show the cells around the player at those places, the mini-map, and
// on the full map the cells the walk saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/dungeon_journey.h"
#include "support/stand_in_set.h"

namespace {

constexpr int kBlockSheet = 21;
constexpr int kSymbols = 22;

// Where the player stands after a number of dungeon frames.
struct Checkpoint {
    int frame;   // dungeon frames run
    int x, y;    // the player's floor pixel
    int phase;
    const char* what;
};

constexpr Checkpoint kCheckpoints[] = {
    {60, 648, 1368, DungeonPhase::EXPLORE, "the entry story holds the player"},
    {280, 648, 1368, DungeonPhase::EXPLORE, "the arrival cell, the story over"},
    {328, 648, 1224, DungeonPhase::EXPLORE, "below the closed door"},
    {338, 636, 1224, DungeonPhase::EXPLORE, "stopped by the closed door"},
    {406, 840, 1224, DungeonPhase::EXPLORE, "past monster 0"},
    {655, 1272, 1248, DungeonPhase::EVENT, "on treasure 1"},
    {694, 1272, 1248, DungeonPhase::TREASURE_RESULT, "the treasure shown"},
    {1190, 648, 960, DungeonPhase::EVENT, "on switch 1"},
    {1232, 648, 960, DungeonPhase::EXPLORE, "switch 1 set"},
    {1248, 696, 960, DungeonPhase::EXPLORE, "in the doorway of switch 1"},
    {1409, 552, 1200, DungeonPhase::EVENT, "on switch 0"},
    {1467, 600, 1200, DungeonPhase::EXPLORE, "in the doorway of switch 0"},
    {1667, 216, 1320, DungeonPhase::EXPLORE, "beside the down-stairs"},
    {1936, 189, 1320, DungeonPhase::EVENT, "the barred stairs' message"},
    {1942, 216, 1320, DungeonPhase::EXPLORE, "put back beside the barred stairs"},
    {1960, 216, 1320, DungeonPhase::EXPLORE, "the full map open"},
    {2000, 216, 1320, DungeonPhase::EXPLORE, "the full map closed"},
};

class DungeonJourney : public DungeonJourneyFixture {
protected:
    static uint32_t Fill(const std::string& path, int frame) { return StandInFrameFill(path, frame); }
    static uint32_t MapColour(int n) { return AssetColourCell(n) & 0xFFFFFF; }

    // The colour inside the cell (dx, dy) away from the player's, with the player at (x, y): 10
    // pixels in from the cell's lower right corner, clear of the edge strips along its top and
    // left, of the leader's sprite (but in the cell above, where the point is 8 pixels in from its
    // top right corner) and of the view's centre piece.
    static uint32_t CellColour(const std::vector<uint32_t>& shot, int x, int y, int dx, int dy)
    {
        const int left = 201 - x % 48 + 48 * dx;
        const int top = 116 - y % 48 + 48 * dy;
        const int py = dy < 0 ? top + 8 : top + 38;
        return shot[size_t(py) * 400 + size_t(left + 38)];
    }
};

}  // namespace

TEST_F(DungeonJourney, WalksTheEntranceFloorToASwitchADoorATreasureAndTheStairs)
{
    // A new game, handed to dungeon 0 as the town's entry hands it, and the entry story.
    SaveSlot& slot = NewGame();
    EnterFromTown(0);
    StartEvent(StoryEvent::FIRST_ENTRY);
    Play("dungeon_walk.txt", {280, 338, 694, 1248, 1467, 1942, 1960, 2000});

    // The first frame sees the 3 x 3 cells round the arrival cell: 9 of the floor's 471 tiled
    // cells.
    RunTo(1);
    for (int x = 12; x <= 14; ++x)
        for (int y = 27; y <= 29; ++y) EXPECT_EQ(slot.automap[0][0][x][y], 1) << x << "," << y;
    RunTo(2);
    EXPECT_EQ(gExplorePercent, 1);

    const int battles = slot.battleCount;
    for (const Checkpoint& c : kCheckpoints) {
        RunTo(c.frame);
        EXPECT_EQ(gPlayerX, c.x) << c.what;
        EXPECT_EQ(gPlayerY, c.y) << c.what;
        EXPECT_EQ(gDungeonPhase, c.phase) << c.what;
        EXPECT_EQ(gMode, GameMode::DUNGEON) << c.what;
        switch (c.frame) {
        case 280:
            EXPECT_EQ(gEventId, -1);
            EXPECT_EQ(slot.eventSeen[StoryEvent::FIRST_ENTRY], 1);
            break;
        case 406: EXPECT_EQ(gMonsterAlive[0][0], 1); break;
        case 694:
            EXPECT_EQ(slot.treasureTaken[1], 1);
            EXPECT_EQ(slot.accessoryStock[30], 1);
            EXPECT_EQ(gMonsterAlive[0][2], 1) << "monster 2 was crossed with F held";
            break;
        case 1232: EXPECT_EQ(slot.switchOn[1], 1); break;
        case 1467: EXPECT_EQ(slot.switchOn[0], 1); break;
        case 1936: EXPECT_EQ(gDungeonEvent, DungeonEvent::STAIRS_DOWN); break;
        case 1942: EXPECT_EQ(slot.eventSeen[StoryEvent::EXIT_BARRED], 1); break;
        case 1960: EXPECT_EQ(gMapViewOpen, 1); break;
        case 2000: EXPECT_EQ(gMapViewOpen, 0); break;
        }
    }
    EXPECT_EQ(slot.battleCount, battles) << "every monster was crossed";
    for (int m : {0, 2, 3, 4, 7}) EXPECT_EQ(gMonsterAlive[0][m], 1) << m;

    const std::string blocks = "img/Block00.tga";
    const std::string symbols = "img/BlockIcon.tga";
    // The arrival cell: floor above, the entrance below.
    std::vector<uint32_t> shot = Shot(280);
    EXPECT_EQ(CellColour(shot, 648, 1368, 0, -1), Fill(blocks, 8));
    EXPECT_EQ(CellColour(shot, 648, 1368, 0, 1), Fill(blocks, 9));
    // Against the closed door: the door on the left, on the mini-map too (the player's cell is
    // the mini-map's (6, 6), its square at (38, 38)).
    shot = Shot(338);
    EXPECT_EQ(CellColour(shot, 636, 1224, -1, 0), Fill(blocks, 120));
    EXPECT_EQ(CellColour(shot, 636, 1224, 1, 0), Fill(blocks, 8));
    EXPECT_EQ(At(shot, 34, 40), MapColour(7)) << "the closed door";
    EXPECT_EQ(At(shot, 40, 46), MapColour(14)) << "the corridor below";
    EXPECT_EQ(At(shot, 40, 64), MapColour(8)) << "the entrance";
    EXPECT_EQ(At(shot, 40, 34), MapColour(1)) << "the wall above, seen but never shown";
    // On the open treasure, its lid up, between walls.
    shot = Shot(694);
    const FloorLayout* floor = FindFloorLayout(0, 0);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(CellColour(shot, 1272, 1248, 0, 0), Fill(symbols, 95));
    EXPECT_EQ(CellColour(shot, 1272, 1248, -1, 0), Fill(blocks, floor->tile[25][26]));
    EXPECT_EQ(CellColour(shot, 1272, 1248, 1, 0), Fill(blocks, floor->tile[27][26]));
    // In the open doorways: the switch, now on, on the left, the floor on the right.
    const uint32_t switchOn[] = {Fill(blocks, 114), Fill(blocks, 115), Fill(blocks, 116), Fill(blocks, 117)};
    for (auto [frame, x, y] : {std::tuple{1248, 696, 960}, std::tuple{1467, 600, 1200}}) {
        shot = Shot(frame);
        const uint32_t left = CellColour(shot, x, y, -1, 0);
        EXPECT_NE(std::find(std::begin(switchOn), std::end(switchOn), left), std::end(switchOn)) << frame;
        EXPECT_EQ(CellColour(shot, x, y, 1, 0), Fill(blocks, 8)) << frame;
    }
    // Put back beside the down-stairs, still barred.
    shot = Shot(1942);
    std::vector<uint32_t> barred;
    for (int f = 40; f < 60; ++f) barred.push_back(Fill(symbols, f));
    EXPECT_NE(std::find(barred.begin(), barred.end(), CellColour(shot, 216, 1320, -1, 0)), barred.end());
    EXPECT_EQ(CellColour(shot, 216, 1320, 1, 0), Fill(blocks, 8));

    // The full map: every cell the walk saw in its colour, at (25 + 6x, 44 + 6y); the rest of the
    // floor shows the map's ground.
    shot = Shot(1960);
    auto mapCell = [&](int x, int y) { return At(shot, 25 + 6 * x + 3, 44 + 6 * y + 3); };
    struct Seen {
        int x, y, colour;
        const char* what;
    };
    const Seen seen[] = {
        {4, 27, 0, "the player's symbol"},
        {13, 28, 14, "the arrival cell"},
        {13, 29, 8, "the entrance"},
        {12, 25, 14, "the door of switch 0, open"},
        {11, 25, 14, "switch 0"},
        {14, 20, 14, "the door of switch 1, open"},
        {16, 25, 2, "monster 0, still there"},
        {26, 26, 19, "treasure 1, taken"},
        {3, 27, 21, "the down-stairs"},
    };
    for (const Seen& c : seen) EXPECT_EQ(mapCell(c.x, c.y), MapColour(c.colour)) << c.what;
    const uint32_t ground = Fill(blocks, 531);
    EXPECT_EQ(mapCell(26, 10), ground) << "the guardian, never seen";
    EXPECT_EQ(mapCell(12, 28), ground) << "a wall the walk passed";
    EXPECT_EQ(At(shot, 24, 43), MapColour(0)) << "the map's border";
    // Cells in a colour of the map are exactly the visited ones that are not walls (the player's
    // own cell aside, under its symbol).
    const std::vector<uint32_t> mapColours = {MapColour(2),  MapColour(3),  MapColour(5),  MapColour(6),
                                              MapColour(7),  MapColour(8),  MapColour(14), MapColour(18),
                                              MapColour(19), MapColour(21), MapColour(22)};
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) {
            if (x == 4 && y == 27) continue;
            const bool coloured = std::find(mapColours.begin(), mapColours.end(), mapCell(x, y)) != mapColours.end();
            EXPECT_EQ(coloured, slot.automap[0][0][x][y] != 0 && floor->event[x][y] != -1) << x << "," << y;
        }

    // Closed again beside the stairs: the mini-map shows them left of the player.
    shot = Shot(2000);
    EXPECT_EQ(At(shot, 34, 40), MapColour(21)) << "the down-stairs";
    EXPECT_EQ(At(shot, 46, 40), MapColour(14)) << "the way back";
}
