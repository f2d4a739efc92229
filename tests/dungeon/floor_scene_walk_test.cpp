// Walking the game's own floors frame by frame in the dungeon scene, arrow keys held as a player
// holds them: the hidden passages let the player through where the floor shows wall, the damage
// floors take HP on the way, and doors hold the player until their switch is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "dungeon/dungeon_host.h"
#include "shell/shell.h"
#include "support/floor_checker.h"

namespace {

class FloorSceneWalk : public DungeonHost {
protected:
    // On floor f of dungeon d at its end-0 arrival cell, as the stairs or the town put the player.
    void Arrive(int d, int f)
    {
        Enter(d);
        gFloorNo = f;
        gMapCompleteTimer = 0;
        PlacePlayerOnFloor(0, f);
        gDungeonPhase = DungeonPhase::EXPLORE;
        gEventId = -1;
        BuildFloor();
        // The material points count as gathered on this visit, so walking over them starts nothing.
        for (auto& row : gMaterialPointPresent) std::fill(std::begin(row), std::end(row), 0);
    }

    static FloorCell Here() { return {CellX(), CellY()}; }

    // The shortest way from the player's cell to `to` over cells that start nothing when walked
    // on (plain and damage floors, gathered material points, monster symbols with F held, open
    // doors and switches already on, a guardian already beaten), `to` included.
    static std::vector<FloorCell> Route(FloorCell to)
    {
        auto passable = [&](FloorCell c) {
            if (c.x < 0 || c.y < 0 || c.x >= kFloorSide || c.y >= kFloorSide) return false;
            if (c == to) return true;
            const int v = gEventGrid[c.x][c.y];
            const int k = GetEventCategory(v);
            if (k == EventCategory::DOOR || k == EventCategory::SWITCH)
                return CurrentSaveSlot().switchOn[20 * gDungeonNo + 4 * gFloorNo + v % 10] != 0;
            if (k == EventCategory::BOSS) return gBossPresent[gFloorNo][0] == 0;
            return v == 0 || v == 1 || k == EventCategory::MONSTER || k == EventCategory::MATERIAL_POINT;
        };
        FloorCell from[kFloorSide][kFloorSide];
        bool seen[kFloorSide][kFloorSide] = {};
        const FloorCell start = Here();
        std::deque<FloorCell> todo{start};
        seen[start.x][start.y] = true;
        while (!todo.empty() && !seen[to.x][to.y]) {
            const FloorCell c = todo.front();
            todo.pop_front();
            for (FloorCell n : {FloorCell{c.x + 1, c.y}, FloorCell{c.x - 1, c.y}, FloorCell{c.x, c.y + 1}, FloorCell{c.x, c.y - 1}}) {
                if (!passable(n) || seen[n.x][n.y]) continue;
                seen[n.x][n.y] = true;
                from[n.x][n.y] = c;
                todo.push_back(n);
            }
        }
        std::vector<FloorCell> way;
        if (!seen[to.x][to.y]) return way;
        for (FloorCell c = to; !(c == start); c = from[c.x][c.y]) way.insert(way.begin(), c);
        return way;
    }

    // Holds the arrow towards the next cell of the way (and F, to pass monster symbols) until the
    // player stands on its centre; at most `frames` frames a cell. Answers the cells walked onto.
    std::vector<FloorCell> Walk(const std::vector<FloorCell>& way, int frames = 40)
    {
        std::vector<FloorCell> walked;
        for (FloorCell n : way) {
            const FloorCell c = Here();
            const int arrow = n.x > c.x ? Button::RIGHT : n.x < c.x ? Button::LEFT : n.y > c.y ? Button::DOWN : Button::UP;
            int i = 0;
            while (!(gPlayerX == 48 * n.x + 24 && gPlayerY == 48 * n.y + 24) && i++ < frames) Pass({arrow, Button::F});
            if (!(Here() == n)) return walked;
            walked.push_back(n);
        }
        Frame();   // let go
        return walked;
    }
};

}  // namespace

TEST_F(FloorSceneWalk, Dungeon4Floor4sHiddenPassageLetsThePlayerThroughWhatLooksLikeWall)
{
    Arrive(4, 4);
    ASSERT_EQ(Here(), (FloorCell{2, 26}));
    ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);

    // Up the three cells drawn as wall into the room above them.
    const std::vector<FloorCell> way = Route({19, 21});
    ASSERT_FALSE(way.empty());
    EXPECT_EQ(Walk(way), way);
    EXPECT_EQ(Here(), (FloorCell{19, 21}));
    const int wallTiles[] = {1, 11, 21};
    for (int y : {22, 23, 24}) {
        EXPECT_EQ(gEventGrid[19][y], 0);
        EXPECT_EQ(gTileGrid[19][y], wallTiles[y - 22]);
        EXPECT_NE(Slot().automap[4][4][19][y], 0) << "seen once walked";
    }

    // The room's treasure 1 starts its event on contact.
    EXPECT_EQ(Walk(Route({19, 18})).size(), 3u);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::TREASURE);
}

TEST_F(FloorSceneWalk, Dungeon3Floor1sGuardianIsBehindADoorThatItsSwitchOpens)
{
    Arrive(3, 1);
    ASSERT_EQ(Here(), (FloorCell{17, 28}));
    const FloorCell door{22, 21}, guardianRoom{22, 23};
    EXPECT_TRUE(Route(guardianRoom).empty()) << "no way in while the door is shut";

    // Onto switch 0 beside the door: the switch event holds the walk until it is confirmed.
    const std::vector<FloorCell> toSwitch = Route({22, 20});
    ASSERT_FALSE(toSwitch.empty());
    EXPECT_EQ(Walk(toSwitch), toSwitch);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::SWITCH);
    Frames(25);
    Frame({Button::CONFIRM});
    Frames(12);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(Slot().switchOn[20 * 3 + 4 * 1 + 0], 1);

    // The door stands open: down through it into the guardian's room.
    const std::vector<FloorCell> in = Route(guardianRoom);
    ASSERT_EQ(in.size(), 3u);
    EXPECT_EQ(in[0], door);
    EXPECT_EQ(Walk(in), in);
    EXPECT_EQ(Here(), guardianRoom);
}

TEST_F(FloorSceneWalk, AFloorOfEachOfTheFirstThreeDungeonsOpensItsDoorsOnTheWayToItsGuardianAndStairs)
{
    const std::pair<int, int> floors[] = {{0, 2}, {1, 2}, {2, 3}};
    for (auto [d, f] : floors) {
        SCOPED_TRACE("d" + std::to_string(d) + " f" + std::to_string(f));
        const FloorFacts* facts = FindFloorFacts(d, f);
        ASSERT_NE(facts, nullptr);
        Arrive(d, f);
        ASSERT_EQ(Here(), facts->arrival[0]);

        // Every switch in turn, the nearest first, each through its own event.
        for (;;) {
            std::vector<FloorCell> next;
            for (int x = 0; x < kFloorSide; ++x)
                for (int y = 0; y < kFloorSide; ++y) {
                    const int v = gEventGrid[x][y];
                    if (GetEventCategory(v) != EventCategory::SWITCH || Slot().switchOn[20 * d + 4 * f + v % 10] != 0) continue;
                    const std::vector<FloorCell> way = Route({x, y});
                    if (!way.empty() && (next.empty() || way.size() < next.size())) next = way;
                }
            if (next.empty()) break;
            EXPECT_EQ(Walk(next), next);
            ASSERT_EQ(gDungeonPhase, DungeonPhase::EVENT);
            ASSERT_EQ(gDungeonEvent, DungeonEvent::SWITCH);
            Frames(25);
            Frame({Button::CONFIRM});
            Frames(12);
            ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        }
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(Slot().switchOn[20 * d + 4 * f + n] != 0, (facts->switches >> n & 1) != 0) << "switch " << n;

        // Through the open doors to the guardian's door-step, then, past the guardian where it
        // bars the way, to the cell beside the down-stairs.
        std::vector<FloorCell> toGuardian;
        for (FloorCell c : {FloorCell{facts->boss.x + 1, facts->boss.y}, FloorCell{facts->boss.x - 1, facts->boss.y},
                            FloorCell{facts->boss.x, facts->boss.y + 1}, FloorCell{facts->boss.x, facts->boss.y - 1}}) {
            const std::vector<FloorCell> way = gEventGrid[c.x][c.y] == 0 ? Route(c) : std::vector<FloorCell>{};
            if (!way.empty() && (toGuardian.empty() || way.size() < toGuardian.size())) toGuardian = way;
        }
        ASSERT_FALSE(toGuardian.empty());
        EXPECT_EQ(Walk(toGuardian), toGuardian);
        gBossPresent[f][0] = 0;   // beaten: its cell starts nothing any more
        const std::vector<FloorCell> toStairs = Route(facts->arrival[1]);
        ASSERT_FALSE(toStairs.empty());
        EXPECT_EQ(Walk(toStairs), toStairs);
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    }
}

TEST_F(FloorSceneWalk, Dungeon5Floor0sPassageAndTheDamageFloorsBeforeItsGuardian)
{
    // Entering dungeon 5 puts the player on floor 0 at (13, 11).
    Arrive(5, 0);
    ASSERT_EQ(Here(), (FloorCell{13, 11}));

    // Up through the two cells drawn as wall into the corridor of treasure 1.
    const std::vector<FloorCell> up = Route({3, 10});
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(Walk(up), up);
    EXPECT_EQ(std::vector<int>({gTileGrid[3][11], gTileGrid[3][12]}), std::vector<int>({1, 21}));
    EXPECT_EQ(std::vector<int>({gEventGrid[3][11], gEventGrid[3][12]}), std::vector<int>({0, 0}));

    // The way to the guardian crosses six damage floors, which cost the party HP on every step.
    const int full = Slot().hp[0];
    const std::vector<FloorCell> toGuardian = Route({24, 27});
    ASSERT_FALSE(toGuardian.empty());
    int damageCells = 0;
    for (FloorCell c : toGuardian) damageCells += gEventGrid[c.x][c.y] == 1;
    EXPECT_EQ(damageCells, 6);
    EXPECT_EQ(Walk(toGuardian), toGuardian);
    EXPECT_EQ(gTileGrid[24][27], 80);
    EXPECT_EQ(gOnDamageFloor, 1);
    EXPECT_LT(Slot().hp[0], full);
    EXPECT_GE(Slot().hp[0], 1);

    // Switch 1 of this floor shares its flag with switch 1 of dungeon 4 floor 5, which a cleared
    // game has set: then the same walk costs nothing.
    Arrive(5, 0);
    Slot().hp[0] = full;
    Slot().switchOn[20 * 4 + 4 * 5 + 1] = 1;
    const std::vector<FloorCell> again = Route({24, 27});
    EXPECT_EQ(Walk(again), again);
    EXPECT_EQ(Slot().hp[0], full);
    EXPECT_EQ(gOnDamageFloor, 0);
}
