// The floor text format: what reads, what the reader derives, and where it stops on a bad text.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "dungeon/floor_format.h"
#include "support/floor_checker.h"

namespace {

// A map of 30 rows, all wall except the rows given (their cells from column 0, the rest wall).
std::string Map(const std::map<int, std::string>& rows)
{
    std::string text = "\n";
    for (int y = 0; y < 30; ++y) {
        std::string cells = rows.count(y) ? rows.at(y) : "";
        while (cells.size() < 60) cells += "##";
        char label[8];
        snprintf(label, sizeof label, "y%02d ", y);
        text += label + cells + "\n";
    }
    return text;
}

const std::map<int, std::string> kRoom = {
    {4, "##. . . . ##"},
    {5, "##. m0M1. ##"},
    {6, "##. . . . . . <<"},
};

}  // namespace

TEST(FloorFormat, EveryCellCodeReads)
{
    const std::string text = Map({{3, "##. ~~D0D3S2T1B0<<>>E3m0m9mamjM0MfMj##"}});
    const FloorEntry e = ReadFloor(1, 1, {.events = text.c_str()});
    ASSERT_EQ(e.error.message, nullptr) << e.error.message;
    const int want[] = {-1, 0, 1, 10, 13, 22, 71, 80, 90, 95, 1003, 30, 39, 40, 49, 50, 65, 69, -1};
    for (int x = 0; x < int(std::size(want)); ++x) EXPECT_EQ(e.layout.event[x][3], want[x]) << "x " << x;
    EXPECT_EQ(e.layout.event[29][3], -1);
    EXPECT_EQ(e.layout.event[5][2], -1);
}

TEST(FloorFormat, HeaderLinesBlankLinesAndTrimmedRowsRead)
{
    // The column numbers over the map, a blank line, and a row whose last cell lost its blank.
    std::string text = "x   0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2\n"
                       "    0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9\n\n" +
                       Map({});
    text.replace(text.find("y07 ") + 4, 60, std::string(58, '#') + ".  \t");
    const FloorEntry e = ReadFloor(0, 1, {.events = text.c_str()});
    ASSERT_EQ(e.error.message, nullptr) << e.error.message << " line " << e.error.line;
    EXPECT_EQ(e.layout.event[29][7], 0);
    EXPECT_EQ(e.layout.event[28][7], -1);
    EXPECT_EQ(e.layout.event[29][8], -1);
}

TEST(FloorFormat, ListsAndTheUpperMapApplyOverTheDerivedLayers)
{
    const std::string events = Map(kRoom);
    std::string upper = "\n";
    for (int y = 0; y < 30; ++y) upper += (y < 10 ? "y0" : "y") + std::to_string(y) + " " + (y == 5 ? "..09af" + std::string(24, '.') : std::string(30, '.')) + "\n";
    const FloorEntry e = ReadFloor(2, 1, {
        .events = events.c_str(),
        .hidden = "2,4  // a comment, then more entries\n 3..4,4",
        .tiles = "1..2,3..4=-3 5,5=7",
        .decor = "1,3=203  2,5=-1",
        .upper = upper.c_str(),
    });
    ASSERT_EQ(e.error.message, nullptr) << e.error.message;
    const FloorLayout& l = e.layout;
    EXPECT_EQ(l.tile[1][3], -3);
    EXPECT_EQ(l.tile[2][4], -3);
    EXPECT_EQ(l.tile[5][5], 7);
    EXPECT_EQ(l.decor[1][3], 203);
    EXPECT_EQ(l.decor[2][5], -1);
    // The hidden passages are walkable, with the tiles of a wall closed on both sides.
    EXPECT_EQ(l.event[3][4], 0);
    EXPECT_EQ(l.tile[3][4], 21);
    EXPECT_EQ(l.tile[4][4], 21);
    // Their neighbours see them as wall: the cell below gets the strips of walls above.
    EXPECT_EQ(l.decor[3][5], 13);
    EXPECT_EQ(l.upper[2][5], 0);
    EXPECT_EQ(l.upper[3][5], 9);
    EXPECT_EQ(l.upper[4][5], 10);
    EXPECT_EQ(l.upper[5][5], 15);
    EXPECT_EQ(l.upper[6][5], -1);
}

TEST(FloorFormat, TheLayersOfARoomAreDerivedFromItsEventMap)
{
    const std::string events = Map(kRoom);
    const FloorEntry e = ReadFloor(3, 2, {.events = events.c_str()});
    ASSERT_EQ(e.error.message, nullptr);
    const FloorLayout& l = e.layout;
    // Walls: a tile exactly when a walkable cell lies in the 3 x 3 around them, by the open
    // cells beside them.
    struct Expect {
        int x, y, tile, decor;
    };
    const Expect cells[] = {
        {0, 3, 11, -1},   // the corner: open diagonally only
        {1, 3, 21, -1},   // open below
        {5, 4, 10, -1},   // open to the left
        {5, 5, 20, -1},   // open to the left and below
        {6, 5, 21, -1},
        {7, 5, 21, -1},   // above the stairs
        {8, 6, 10, -1},
        {8, 5, 11, -1},
        {0, 6, 12, -1},   // open to the right
        {3, 7, 1, -1},    // open above
        {6, 4, -1, -1},   // no walkable cell near
        {9, 6, -1, -1},
        // Walkable cells: tile by role (the up-stairs of a floor below the first keep plain
        // floor) and the strips of the walls to the left, above and upper left.
        {1, 4, 8, 11},
        {2, 4, 8, 13},
        {1, 5, 8, 10},
        {2, 5, 8, -1},
        {5, 6, 8, 14},
        {6, 6, 8, 13},
        {7, 6, 8, 13},
        {1, 6, 8, 10},
    };
    for (const Expect& c : cells) {
        EXPECT_EQ(l.tile[c.x][c.y], c.tile) << CellText(c.x, c.y);
        EXPECT_EQ(l.decor[c.x][c.y], c.decor) << CellText(c.x, c.y);
    }
    EXPECT_EQ(l.event[30][5], -1);
    EXPECT_EQ(l.tile[31][31], -1);
}

TEST(FloorFormat, DerivationRules)
{
    // Wall tiles by the open neighbours: up, down, left, right.
    struct Shape {
        bool up, down, left, right;
        int tile;
    };
    const Shape shapes[] = {
        {true, false, true, false, 0},   {true, false, false, false, 1},  {true, false, false, true, 2},
        {true, false, true, true, 3},    {false, false, true, false, 10}, {false, false, false, false, 11},
        {false, false, false, true, 12}, {false, false, true, true, 13},  {false, true, true, false, 20},
        {false, true, false, false, 21}, {false, true, false, true, 22},  {false, true, true, true, 23},
        {true, true, true, false, 31},   {true, true, false, false, 32},  {true, true, false, true, 33},
        {true, true, true, true, 30},
    };
    for (const Shape& s : shapes) EXPECT_EQ(FloorShapeTile(s.up, s.down, s.left, s.right), s.tile);
    // Edge strips by the walls: left, above, upper left.
    EXPECT_EQ(FloorEdgeDecor(true, true, true), 11);
    EXPECT_EQ(FloorEdgeDecor(true, true, false), 11);
    EXPECT_EQ(FloorEdgeDecor(true, false, true), 10);
    EXPECT_EQ(FloorEdgeDecor(true, false, false), 16);
    EXPECT_EQ(FloorEdgeDecor(false, true, true), 13);
    EXPECT_EQ(FloorEdgeDecor(false, true, false), 14);
    EXPECT_EQ(FloorEdgeDecor(false, false, true), 15);
    EXPECT_EQ(FloorEdgeDecor(false, false, false), -1);
    // Walkable cells by role: the entrance only on floor 0, the exits of floor 3 of dungeons 0..3.
    EXPECT_EQ(FloorRoleTile(0, 0, 90), 9);
    EXPECT_EQ(FloorRoleTile(0, 1, 90), 8);
    EXPECT_EQ(FloorRoleTile(0, 2, 95), 18);
    EXPECT_EQ(FloorRoleTile(3, 3, 95), 8);
    EXPECT_EQ(FloorRoleTile(5, 2, 95), 18);
    EXPECT_EQ(FloorRoleTile(4, 3, 23), 110);
    EXPECT_EQ(FloorRoleTile(5, 0, 1), 80);
    for (int v : {0, 12, 35, 60, 71, 80, 1003}) EXPECT_EQ(FloorRoleTile(1, 1, v), 8) << v;
}

TEST(FloorFormat, AnEventLayerWrittenAsTextReadsBackTheSame)
{
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < FloorLayoutCount(d); ++f) {
            const FloorLayout* l = FindFloorLayout(d, f);
            if (l == nullptr) continue;
            const std::string text = FloorLayerText(*l, FloorLayer::EVENT);
            const FloorEntry again = ReadFloor(d, f, {.events = text.c_str()});
            ASSERT_EQ(again.error.message, nullptr) << text;
            EXPECT_EQ(std::memcmp(again.layout.event, l->event, sizeof l->event), 0) << "d" << d << " f" << f;
        }
}

TEST(FloorFormat, ABadTextStopsWithWhereAndWhy)
{
    struct Bad {
        const char* what;
        std::string events;
        FloorSource more;
        const char* part;
        int line, column;
        const char* message;
    };
    std::string unknown = Map({{4, "##. Q1"}});
    std::string shortRow = Map({});
    shortRow.replace(shortRow.find("y06 ") + 4, 60, std::string(56, '#'));
    std::string longRow = Map({});
    longRow.insert(longRow.find("y06 ") + 64, "##");
    std::string missing = Map({});
    missing.erase(missing.find("y29"));
    std::string extra = Map({}) + "y30 ##\n";
    std::string misnumbered = Map({});
    misnumbered.replace(misnumbered.find("y12"), 3, "y13");
    const std::string room = Map(kRoom);
    const char* r = room.c_str();
    const Bad cases[] = {
        {"unknown code", unknown, {}, "events", 6, 9, "unknown cell code"},
        {"short row", shortRow, {}, "events", 8, 61, "row shorter than 30 cells"},
        {"long row", longRow, {}, "events", 8, 65, "row longer than 30 cells"},
        {"missing row", missing, {}, "events", 31, 1, "fewer than 30 rows"},
        {"extra row", extra, {}, "events", 32, 1, "more than 30 rows"},
        {"misnumbered row", misnumbered, {}, "events", 14, 1, "expected the next row, yNN and a blank"},
        {"hidden wall", {}, {.events = r, .hidden = "2,4 0,0"}, "hidden", 1, 5, "a hidden passage must be a walkable cell"},
        {"no value", {}, {.events = r, .tiles = "2,4=3\n  5,6"}, "tiles", 2, 6, "expected '=' and a value"},
        {"hidden with value", {}, {.events = r, .hidden = "2,4=3"}, "hidden", 1, 4, "hidden passages take no value"},
        {"x past 29", {}, {.events = r, .decor = "30,1=2"}, "decor", 1, 1, "expected x: 0..29 or a range A..B"},
        {"reversed range", {}, {.events = r, .decor = "1,5..3=2"}, "decor", 1, 3, "expected y: 0..29 or a range A..B"},
        {"no comma", {}, {.events = r, .decor = "1 5=2"}, "decor", 1, 2, "expected a comma after x"},
        {"no number", {}, {.events = r, .tiles = "1,5=x"}, "tiles", 1, 5, "expected a number after '='"},
        {"trailing junk", {}, {.events = r, .tiles = "1,5=3;"}, "tiles", 1, 6, "unexpected character after the entry"},
        {"upper code", {}, {.events = r, .upper = "\ny00 ..g"}, "upper", 2, 7, "unknown cell code"},
    };
    for (const Bad& c : cases) {
        FloorSource source = c.more;
        if (!c.events.empty()) source.events = c.events.c_str();
        const FloorEntry e = ReadFloor(2, 1, source);
        ASSERT_NE(e.error.message, nullptr) << c.what;
        EXPECT_STREQ(e.error.message, c.message) << c.what;
        EXPECT_STREQ(e.error.part, c.part) << c.what;
        EXPECT_EQ(e.error.line, c.line) << c.what;
        EXPECT_EQ(e.error.column, c.column) << c.what;
        EXPECT_TRUE(e.present) << c.what;
    }
}

TEST(FloorFormat, AFloorWithoutAnEventMapHasNoLayout)
{
    const FloorEntry e = ReadFloor(1, 2, {});
    EXPECT_FALSE(e.present);
    EXPECT_EQ(e.error.message, nullptr);
}
