// Walking every floor on the grids BuildFloor writes: from the arrival cell, one cell at a time and
// only onto enterable neighbours (a door only once its switch is on), every switch turned on where
// it is stood on, until every walkable cell has been stood on and the cells around each of them
// seen, and the down-stairs reached beside the arrival cell from below. Stairs lead nowhere on the
// floor: the game sends the player back to the cell before them (or takes them off the floor).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "state/state.h"
#include "support/floor_checker.h"
#include "support/game_fixture.h"

namespace {

class Walker {
public:
    Walker(int dungeon, int floor, FloorCell start) : dungeon_(dungeon), floor_(floor), at_(start) { Stand(); }

    FloorCell At() const { return at_; }
    int Steps() const { return steps_; }
    bool Stood(int x, int y) const { return stood_[x][y]; }

    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kFloorSide && y < kFloorSide; }

    bool SwitchOn(int n) const { return CurrentSaveSlot().switchOn[20 * dungeon_ + 4 * floor_ + n] != 0; }

    bool Enterable(int x, int y) const
    {
        if (!Inside(x, y)) return false;
        const int v = gEventGrid[x][y];
        if (v < 0) return false;
        return GetEventCategory(v) != EventCategory::DOOR || SwitchOn(v % 10);
    }

    static bool Stairs(FloorCell c)
    {
        const int category = GetEventCategory(gEventGrid[c.x][c.y]);
        return category == EventCategory::STAIRS_UP || category == EventCategory::STAIRS_DOWN;
    }

    // Where a step from c may go: its enterable neighbours, but from stairs only back where the
    // walker came from, and from stairs it is not standing on nowhere.
    std::vector<FloorCell> Ways(FloorCell c) const
    {
        if (Stairs(c)) return c == at_ && !before_.None() ? std::vector<FloorCell>{before_} : std::vector<FloorCell>{};
        std::vector<FloorCell> ways;
        for (FloorCell n : {FloorCell{c.x + 1, c.y}, FloorCell{c.x - 1, c.y}, FloorCell{c.x, c.y + 1}, FloorCell{c.x, c.y - 1}})
            if (Enterable(n.x, n.y)) ways.push_back(n);
        return ways;
    }

    // Walks the shortest way to the nearest cell that `wanted` accepts; false when none can be
    // reached from here.
    template <typename Wanted>
    bool WalkTo(Wanted wanted)
    {
        FloorCell from[kFloorSide][kFloorSide];
        bool seen[kFloorSide][kFloorSide] = {};
        std::deque<FloorCell> todo{at_};
        seen[at_.x][at_.y] = true;
        while (!todo.empty()) {
            const FloorCell c = todo.front();
            todo.pop_front();
            if (wanted(c.x, c.y)) {
                std::vector<FloorCell> way;
                for (FloorCell s = c; !(s == at_); s = from[s.x][s.y]) way.push_back(s);
                for (auto it = way.rbegin(); it != way.rend(); ++it) Step(*it);
                return true;
            }
            for (FloorCell n : Ways(c)) {
                if (seen[n.x][n.y]) continue;
                seen[n.x][n.y] = true;
                from[n.x][n.y] = c;
                todo.push_back(n);
            }
        }
        return false;
    }

private:
    void Step(FloorCell to)
    {
        EXPECT_EQ(std::abs(to.x - at_.x) + std::abs(to.y - at_.y), 1) << CellText(at_.x, at_.y) << " to " << CellText(to.x, to.y);
        EXPECT_TRUE(Enterable(to.x, to.y)) << CellText(to.x, to.y);
        before_ = at_;
        at_ = to;
        ++steps_;
        Stand();
    }
    // What standing on a cell does here: the cells around it are seen, a switch is set.
    void Stand()
    {
        stood_[at_.x][at_.y] = true;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (Inside(at_.x + i, at_.y + j)) CurrentSaveSlot().automap[dungeon_][floor_][at_.x + i][at_.y + j] = 1;
        const int v = gEventGrid[at_.x][at_.y];
        if (GetEventCategory(v) == EventCategory::SWITCH) CurrentSaveSlot().switchOn[20 * dungeon_ + 4 * floor_ + v % 10] = 1;
    }

    int dungeon_, floor_;
    FloorCell at_;
    FloorCell before_;   // the cell stepped from, none before the first step
    int steps_ = 0;
    bool stood_[kFloorSide][kFloorSide] = {};
};

class FloorWalk : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    void TearDown() override { ResetGameGlobals(); }
};

}  // namespace

TEST_F(FloorWalk, EveryCellOfEveryFloorCanBeWalkedToAndSeen)
{
    int floors = 0;
    for (int d = 0; d < 6; ++d) {
        for (int f = 0; f < kVisitFloors; ++f) {
            const FloorFacts* facts = FindFloorFacts(d, f);
            if (facts == nullptr) continue;
            ++floors;
            SCOPED_TRACE("d" + std::to_string(d) + " f" + std::to_string(f));
            ResetGameGlobals();
            gDungeonNo = d;
            gFloorNo = f;
            BuildFloor();
            EXPECT_EQ(gEventGrid[facts->arrival[0].x][facts->arrival[0].y], 0);

            Walker walker(d, f, facts->arrival[0]);
            // Every door is closed on arrival; each switch opens its own.
            int doors = 0;
            for (int x = 0; x < kFloorSide; ++x)
                for (int y = 0; y < kFloorSide; ++y)
                    if (GetEventCategory(gEventGrid[x][y]) == EventCategory::DOOR) {
                        ++doors;
                        EXPECT_FALSE(walker.Enterable(x, y)) << CellText(x, y);
                    }
            EXPECT_EQ(doors > 0, facts->doors != 0);
            while (walker.WalkTo([&](int x, int y) {
                const int v = gEventGrid[x][y];
                return GetEventCategory(v) == EventCategory::SWITCH && !walker.SwitchOn(v % 10);
            })) {
            }
            for (int n = 0; n < 10; ++n) EXPECT_EQ(walker.SwitchOn(n), (facts->switches >> n & 1) != 0) << "switch " << n;

            // The treasures and the guardian, then every other walkable cell.
            for (int n = 0; n < 10; ++n) {
                if ((facts->treasures >> n & 1) == 0) continue;
                EXPECT_TRUE(walker.WalkTo([&](int x, int y) { return gEventGrid[x][y] == 70 + n; })) << "treasure " << n;
            }
            if (!facts->boss.None()) {
                EXPECT_TRUE(walker.WalkTo([&](int x, int y) { return FloorCell{x, y} == facts->boss; })) << "the guardian";
            }
            while (walker.WalkTo([&](int x, int y) { return !walker.Stood(x, y); })) {
            }
            for (int x = 0; x < kFloorSide; ++x)
                for (int y = 0; y < kFloorSide; ++y)
                    EXPECT_EQ(walker.Stood(x, y), gEventGrid[x][y] >= 0) << "stood on " << CellText(x, y);

            // Down the stairs, which the way back up arrives beside.
            if (!facts->down.None()) {
                EXPECT_TRUE(walker.WalkTo([&](int x, int y) { return gEventGrid[x][y] == 95; }));
                EXPECT_EQ(walker.At(), facts->down);
                const FloorCell end1 = facts->arrival[1];
                if (!facts->end1InWall && !facts->end1AwayFromStairs) {
                    EXPECT_EQ(std::abs(end1.x - facts->down.x) + std::abs(end1.y - facts->down.y), 1) << CellText(end1.x, end1.y);
                }
            }

            BuildFloor();
            EXPECT_EQ(gExplorePercent, 100);
        }
    }
    EXPECT_EQ(floors, 25);
}
