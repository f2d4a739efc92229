// The floor checker: every floor with a layout holds, the facts it checks against agree with
// themselves, and each kind of broken floor is caught with its own message.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <string>

#include "dungeon/floor_format.h"
#include "support/floor_checker.h"

// Walks dungeons 0 to 5 and each floor index below FloorLayoutCount. Every floor must have facts.
// Each string from CheckAuthoredFloor becomes its own failure, so every problem on every floor is
// reported, not just the first.
TEST(FloorChecker, EveryFloorWithALayoutHolds)
{
    int floors = 0;
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < FloorLayoutCount(d); ++f) {
            // ASSERT ends the test at the first floor without facts, because the floor's check
            // needs them.
            ASSERT_NE(FindFloorFacts(d, f), nullptr) << d << " " << f;
            // The bool adds 0 or 1, so `floors` counts only the floors whose layout source exists.
            floors += HasFloorLayoutSource(d, f);
            for (const std::string& problem : CheckAuthoredFloor(d, f)) ADD_FAILURE() << problem;
        }
    // The floors the summaries give whole: dungeon 0 floor 0 and dungeon 4 floor 0.
    EXPECT_GE(floors, 2);
    // Two of any floors would satisfy the count above, so these two floors are named one by one.
    EXPECT_TRUE(HasFloorLayoutSource(0, 0));
    EXPECT_TRUE(HasFloorLayoutSource(4, 0));
}

TEST(FloorChecker, EachFinishedDungeonUsesAllItsDecorations)
{
    // The dungeons whose floors are all laid out.
    for (int d : {3, 4, 5}) {
        // Each floor of the dungeon must have a layout source before the decorations of the
        // dungeon as a whole are judged.
        for (int f = 0; f < FloorLayoutCount(d); ++f) EXPECT_TRUE(HasFloorLayoutSource(d, f)) << d << " " << f;
        for (const std::string& problem : CheckDungeonDecorations(d)) ADD_FAILURE() << problem;
    }

    // Dungeon 4 with its wall pieces 203 turned into 201; then two of its floors judged by dungeon
    // 3's lists, which want strips and wall marks that dungeon 4 never draws.
    std::vector<FloorLayout> copies;
    // The checks below run on copies, so changing decor values leaves the layouts that
    // FindFloorLayout returns untouched.
    for (int f = 0; f < FloorLayoutCount(4); ++f) copies.push_back(*FindFloorLayout(4, f));
    // With every 203 turned into 201, no floor draws 203 any more. The dungeon-wide check must
    // then name exactly that one unused wall decoration.
    for (FloorLayout& l : copies)
        for (auto& column : l.decor)
            for (int& v : column)
                if (v == 203) v = 201;
    // These pointers point into `copies`, which does not grow after this, so they stay valid for
    // both checks.
    std::vector<const FloorLayout*> floors;
    for (const FloorLayout& l : copies) floors.push_back(&l);
    // The whole vector is compared, so any extra problem, or a different order, also fails.
    EXPECT_EQ(CheckDecorationsTogether(4, floors), std::vector<std::string>({"d4 decor: no floor of the dungeon uses the wall decorations 203"}));
    // floors[1] and floors[2] are dungeon 4's floors 1 and 2. Judged against dungeon 3's lists,
    // they must give the strip message first and the wall message second.
    EXPECT_EQ(CheckDecorationsTogether(3, {floors[1], floors[2]}),
              std::vector<std::string>({"d3 decor: no floor of the dungeon uses the floor-edge strips 10 11 13 14 15 16",
                                        "d3 decor: no floor of the dungeon uses the wall decorations 20 21 53 100 203"}));
}

// For each summarized (dungeon, floor), this checks the fact record against the counts in the
// table, and against a rule per dungeon.
TEST(FloorChecker, TheFloorFactsAgreeWithThemselves)
{
    // Counts of material points and monsters as the summaries give them, against the index sets.
    const std::map<std::pair<int, int>, std::pair<int, int>> counts = {
        {{0, 0}, {6, 13}},  {{0, 1}, {6, 12}},  {{0, 2}, {10, 20}}, {{0, 3}, {10, 20}}, {{1, 0}, {6, 12}},
        {{1, 1}, {8, 12}},  {{1, 2}, {9, 18}},  {{1, 3}, {12, 18}}, {{2, 0}, {6, 10}},  {{2, 1}, {7, 12}},
        {{2, 2}, {11, 14}}, {{2, 3}, {14, 16}}, {{3, 0}, {9, 9}},   {{3, 1}, {12, 10}}, {{3, 2}, {14, 17}},
        {{3, 3}, {18, 19}}, {{4, 0}, {12, 16}}, {{4, 1}, {10, 11}}, {{4, 2}, {16, 15}}, {{4, 3}, {16, 11}},
        {{4, 4}, {8, 9}},   {{4, 5}, {4, 0}},   {{5, 0}, {15, 12}}, {{5, 1}, {12, 9}},  {{5, 2}, {9, 9}},
    };
    // Where the down-stairs of floor f and the up-stairs of f + 1 are different cells.
    const std::pair<int, int> apart[] = {{2, 1}, {3, 1}, {4, 4}};
    for (const auto& [key, count] : counts) {
        const auto [d, f] = key;
        const FloorFacts* r = FindFloorFacts(d, f);
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE("d" + std::to_string(d) + " f" + std::to_string(f));
        // popcount counts set bits, so `materials` and `monsters` are bit sets of the indices in
        // use. For example, dungeon 0 floor 0 expects 6 material bits and 13 monster bits.
        EXPECT_EQ(std::popcount(r->materials), count.first);
        EXPECT_EQ(std::popcount(r->monsters), count.second);
        // The record must list as many switches as doors.
        EXPECT_EQ(r->doors, r->switches);
        EXPECT_EQ(r->treasures, 3u);
        // Only dungeon 5's floors lack up-stairs. A story cell exists only on floor 0 of dungeons
        // 0 to 4.
        EXPECT_EQ(r->up.None(), d == 5);
        EXPECT_EQ(r->story.None(), f != 0 || d == 5);
        // An upper layer appears in dungeon 2 only, and damage floors in dungeon 5 only.
        EXPECT_EQ(r->upper > 0, d == 2);
        EXPECT_EQ(r->damage > 0, d == 5);
        // A Manhattan distance of exactly 1 means the cells are side by side. A diagonal neighbour
        // gives 2 and does not count.
        const auto beside = [](FloorCell a, FloorCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; };
        if (!r->up.None()) {
            EXPECT_TRUE(beside(r->arrival[0], r->up));
        }
        // Arrival end 1 is checked against the down-stairs only when the facts put it neither in a
        // wall nor away from the stairs.
        if (!r->end1InWall && !r->end1AwayFromStairs) {
            EXPECT_TRUE(beside(r->arrival[1], r->down));
        }
        if (f == 0 && d < 5) {
            // Floor 0 of every dungeon before 5 has its up-stairs at (13, 29).
            EXPECT_EQ(r->up, (FloorCell{13, 29}));
        }
        const FloorFacts* next = FindFloorFacts(d, f + 1);
        // Entries in `apart` are (dungeon, floor) keys. For example, {2, 1} means the down-stairs
        // of dungeon 2 floor 1 differ from the up-stairs of floor 2.
        const bool isApart = std::find(std::begin(apart), std::end(apart), key) != std::end(apart);
        // `next` is null on a dungeon's last summarized floor, and dungeon 5 is skipped, so only
        // pairs of consecutive floors in dungeons 0 to 4 are compared.
        if (next != nullptr && d < 5) {
            EXPECT_EQ(r->down == next->up, !isApart);
        }
    }
}

namespace {

// A small floor (dungeon 0, floor 1) that holds, and its facts: a door 0 with its switch before
// it, a treasure, a monster and a material point on either side, the stairs at the two ends.
//   x   0 1 2 3 4 5 6 7 8 9
//   y25 ##T0. M0S0D0. m0. B0##
//   y26 ##<<. . . ##. T1. >>##
std::string SmallMap()
{
    // The text opens with an empty line. Each row is then labelled y00 to y29 and holds 30
    // two-character cells.
    std::string text = "\n";
    for (int y = 0; y < 30; ++y) {
        // Only rows 25 and 26 carry content. Each row is padded with "##" walls to 60 characters,
        // which is 30 cells.
        std::string cells = y == 25 ? "##T0. M0S0D0. m0. B0" : y == 26 ? "##<<. . . ##. T1. >>" : "";
        while (cells.size() < 60) cells += "##";
        // Labels below 10 get a leading zero, so every label is three characters wide, for example
        // "y05".
        text += (y < 10 ? "y0" : "y") + std::to_string(y) + " " + cells + "\n";
    }
    return text;
}

FloorFacts SmallFacts()
{
    // These facts match the drawing. Arrival end 0, (2, 26), is beside the up-stairs at (1, 26).
    // End 1, (8, 26), is beside the down-stairs at (9, 26).
    FloorFacts f;
    f.dungeon = 0;
    f.floor = 1;
    f.arrival[0] = {2, 26};
    f.arrival[1] = {8, 26};
    f.up = {1, 26};
    f.down = {9, 26};
    f.doors = f.switches = 1;
    // Each bit set holds one index, 0, matching M0 and m0 in the map.
    f.materials = f.monsters = 1;
    f.treasures = 3;
    f.boss = {9, 25};
    // There are 17 walkable cells: 9 in row 25, from x1 to x9, and 8 in row 26, where x5 is a
    // wall.
    f.walkable = 17;
    f.tiled = 44;
    return f;
}

}  // namespace

// The intact floor must read and check without problems. Each case then breaks a fresh copy. The
// expected text only has to appear inside some reported problem, so other problems may come with
// it.
TEST(FloorChecker, EachBrokenFloorFailsWithItsMessage)
{
    const std::string map = SmallMap();
    const FloorEntry small = ReadFloor(0, 1, {.events = map.c_str()});
    // A null message means the read succeeded.
    ASSERT_EQ(small.error.message, nullptr);
    {
        const std::vector<std::string> problems = CheckFloor(small.layout, SmallFacts());
        for (const std::string& p : problems) ADD_FAILURE() << "the small floor: " << p;
    }

    struct Broken {
        const char* what;
        std::function<void(FloorLayout&, FloorFacts&)> breakIt;
        const char* message;
    };
    // Several expected messages are only the start of the full problem text, for example "event:
    // value 7 at (3, 25) is none of", which leaves out the list of allowed values.
    const Broken cases[] = {
        {"walkable edge", [](FloorLayout& l, FloorFacts&) { l.event[0][25] = 0; },
         "d0 f1 border: walkable cells on the floor's edge (only floor 0's entrance may be): (0, 25)"},
        {"unknown event", [](FloorLayout& l, FloorFacts&) { l.event[3][25] = 7; },
         "event: value 7 at (3, 25) is none of"},
        {"story number", [](FloorLayout& l, FloorFacts&) { l.event[6][25] = 1005; }, "event: value 1005 at (6, 25)"},
        {"boss value", [](FloorLayout& l, FloorFacts&) { l.event[9][25] = 81; }, "boss: the boss at (9, 25) is 81, not 80"},
        {"second exit", [](FloorLayout& l, FloorFacts&) { l.event[8][26] = 95; },
         "stairs: found at (8, 26) (9, 26), expected (9, 26)"},
        {"no boss", [](FloorLayout& l, FloorFacts&) { l.event[9][25] = 0; }, "boss: found at none, expected (9, 25)"},
        {"treasure twice", [](FloorLayout& l, FloorFacts&) { l.event[7][26] = 70; }, "treasure: 0 is on 2 cells: (1, 25) (7, 26)"},
        {"treasure missing", [](FloorLayout& l, FloorFacts&) { l.event[7][26] = 0; }, "treasure: numbers 0, expected 0 1"},
        {"treasure number", [](FloorLayout& l, FloorFacts&) { l.event[7][26] = 72; }, "event: value 72 at (7, 26)"},
        {"switch apart", [](FloorLayout& l, FloorFacts&) { l.event[4][25] = 0, l.event[3][26] = 20; },
         "door: door 0 has no switch 0 beside it"},
        {"door of no switch", [](FloorLayout& l, FloorFacts&) { l.event[5][25] = 11; }, "door: numbers 1, expected 0"},
        {"material gap", [](FloorLayout& l, FloorFacts&) { l.event[7][25] = 31; }, "material: numbers 1, expected 0"},
        {"monster twice", [](FloorLayout& l, FloorFacts&) { l.event[2][25] = 50; }, "monster: 0 is on 2 cells"},
        {"damage floor", [](FloorLayout& l, FloorFacts&) { l.event[3][26] = 1; }, "damage: 1 damage-floor cells, expected 0 (1 over)"},
        {"walkable count", [](FloorLayout&, FloorFacts& f) { f.walkable = 18; }, "count: 17 walkable cells, expected 18 (1 short)"},
        {"tiled count", [](FloorLayout&, FloorFacts& f) { f.tiled = 40; }, "count: 44 tiled cells, expected 40 (4 over)"},
        {"value count", [](FloorLayout&, FloorFacts& f) { f.counts = {{FloorLayer::DECOR, 22, 1}}; },
         "count: decoration 22 on 0 cells, expected 1"},
        {"arrival apart", [](FloorLayout&, FloorFacts& f) { f.arrival[0] = {3, 26}; },
         "arrival: end 0 (3, 26) is not beside the up-stairs (1, 26)"},
        {"arrival on a switch", [](FloorLayout&, FloorFacts& f) { f.arrival[1] = {4, 25}; },
         "arrival: end 1 (4, 25) is not a plain floor cell"},
        {"arrival not in a wall", [](FloorLayout&, FloorFacts& f) { f.end1InWall = true; }, "arrival: end 1 (8, 26) should be a wall"},
        {"cut off", [](FloorLayout& l, FloorFacts&) { l.event[3][25] = l.event[3][26] = -1; },
         "reach: walkable cells not reachable from end 0 (2, 26): (4, 25) (5, 25) (6, 25)"},
        {"switch behind its door",
         [](FloorLayout& l, FloorFacts&) { l.event[4][25] = 0, l.event[6][25] = 20; },
         "reach: walkable cells not reachable from end 0 (2, 26): (5, 25) (6, 25) (7, 25) (8, 25) (9, 25) (6, 26) (7, 26) (8, 26) (9, 26)"},
        {"across the stairs", [](FloorLayout& l, FloorFacts&) { l.event[2][25] = -1; },
         "reach: walkable cells not reachable from end 0 (2, 26): (1, 25)"},
        {"tile never seen", [](FloorLayout& l, FloorFacts&) { l.tile[20][5] = 11; },
         "reach: tiled cells beside no reachable cell (never visited): (20, 5)"},
        {"passage not needed",
         [](FloorLayout&, FloorFacts& f) { f.passages = {{3, 26}}, f.behindPassages = {{1, 25}}; },
         "passage: (1, 25) can be reached without the hidden passage"},
        {"passage in a wall", [](FloorLayout&, FloorFacts& f) { f.passages = {{5, 26}}; },
         "passage: the hidden passage (5, 26) is not walkable"},
        {"stairs tile", [](FloorLayout& l, FloorFacts&) { l.tile[9][26] = 8; }, "tile: 8 at (9, 26) (event 95), expected 18"},
        {"wall shape", [](FloorLayout& l, FloorFacts&) { l.tile[5][26] = 11; },
         "tile: 11 at (5, 26), its neighbours give 3 (or the variant 7)"},
        {"variant outside the set", [](FloorLayout& l, FloorFacts&) { l.tile[5][26] = 7; },
         "tile: 7 at (5, 26) is not among dungeon 0's wall tiles"},
        {"untiled wall", [](FloorLayout& l, FloorFacts&) { l.tile[0][24] = -1; }, "tile: no tile at (0, 24), a wall beside a walkable cell"},
        {"tile far away", [](FloorLayout& l, FloorFacts&) { l.tile[20][5] = 11; }, "tile: 11 at (20, 5), a wall beside no walkable cell"},
        {"unlisted hidden tile", [](FloorLayout& l, FloorFacts&) { l.tile[20][5] = -2; },
         "tile: hidden tile -2 at (20, 5) is not one of the floor's"},
        {"wrong strip", [](FloorLayout& l, FloorFacts&) { l.decor[2][25] = 16; }, "decor: 16 at (2, 25), its walls give 13"},
        {"strips in dungeon 4", [](FloorLayout&, FloorFacts& f) { f.dungeon = 4; },
         "decor: 11 at (1, 25) is not among dungeon 4's floor-edge strips"},
        {"wall piece outside the set", [](FloorLayout& l, FloorFacts&) { l.decor[0][24] = 201; },
         "decor: 201 at (0, 24) is not among dungeon 0's wall decorations"},
        {"decoration never drawn", [](FloorLayout& l, FloorFacts&) { l.decor[20][5] = 1; },
         "decor: 1 at (20, 5) lies on a cell without a tile, which is never drawn"},
        {"upper layer", [](FloorLayout& l, FloorFacts&) { l.upper[2][25] = 3; }, "upper: an upper layer outside dungeon 2, at (2, 25)"},
        {"upper count", [](FloorLayout&, FloorFacts& f) { f.dungeon = 2, f.upper = 5; }, "upper: 0 upper-layer cells, expected 5 (5 short)"},
        {"upper piece", [](FloorLayout& l, FloorFacts& f) { f.dungeon = 2, l.upper[2][25] = 16; }, "upper: piece 16 at (2, 25) is not 0..15"},
        {"padding", [](FloorLayout& l, FloorFacts&) { l.decor[30][3] = 0; },
         "layout: 1 cells of the decoration layer past x or y 29 are not -1"},
        {"fixed cell", [](FloorLayout&, FloorFacts& f) { f.fixed = {{FloorLayer::EVENT, 3, 25, 52}}; },
         "fixed: event at (3, 25) is 50, expected 52"},
        {"story apart", [](FloorLayout& l, FloorFacts& f) { l.event[2][25] = 1003, f.story = {2, 25}; },
         "story: the story cell (2, 25) is not beside the boss (9, 25)"},
        {"story missing", [](FloorLayout&, FloorFacts& f) { f.story = {8, 25}; }, "story: found at none, expected (8, 25)"},
    };
    for (const Broken& c : cases) {
        // The layout and facts are copied fresh for each case, so each break is judged alone.
        FloorLayout layout = small.layout;
        FloorFacts facts = SmallFacts();
        c.breakIt(layout, facts);
        const std::vector<std::string> problems = CheckFloor(layout, facts);
        bool found = false;
        std::string all;
        for (const std::string& p : problems) {
            // The match uses find on a substring, not equality.
            found = found || p.find(c.message) != std::string::npos;
            all += "\n  " + p;
        }
        EXPECT_TRUE(found) << c.what << ": no problem says \"" << c.message << "\"; they were:" << all;
    }
}

TEST(FloorChecker, AFloorThatDoesNotReadShowsWhere)
{
    // The read error of a layout: the line, and a mark under the column.
    const std::string map = SmallMap();
    const FloorEntry e = ReadFloor(0, 1, {.events = map.c_str(), .decor = "\n1,25=3 1,2x=4 // more"});
    ASSERT_NE(e.error.message, nullptr);
    // The echoed line is indented by four spaces, so the caret sits at position 15, which is 4 +
    // 11.
    EXPECT_EQ(FloorReadErrorText(0, 1, e.error), "d0 f1 read: decor line 2 column 11: expected '=' and a value\n"
                                                 "    1,25=3 1,2x=4 // more\n"
                                                 "              ^");
    // An unknown dungeon gives one read problem instead of a crash.
    EXPECT_EQ(CheckAuthoredFloor(9, 0), std::vector<std::string>{"d9 f0 read: no such floor"});
}
