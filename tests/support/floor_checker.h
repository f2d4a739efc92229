// The floor checker: what every floor layout must keep, and every number the floor summaries fix
// (cells by kind, positions, arrival cells, door, switch and treasure numbers, counts), checked
// against a built FloorLayout. Used by the tests for every floor and by tools/floortool.
//
//   for (int d = 0; d < 6; ++d)
//       for (int f = 0; f < FloorLayoutCount(d); ++f)
//           for (const std::string& problem : CheckAuthoredFloor(d, f)) ADD_FAILURE() << problem;
//
// Every problem is one line "dD fF what: detail", what being one of: read, layout, border, event,
// boss, stairs, story, treasure, switch, door, material, monster, damage, count, arrival, reach,
// passage, tile, decor, upper, fixed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"

struct FloorCell {
    int x = -1, y = -1;   // -1, -1: none
    bool operator==(const FloorCell&) const = default;
    bool None() const { return x < 0; }
};

enum class FloorLayer { EVENT, TILE, DECOR, UPPER };

// A value the floor's description fixes on one cell.
struct FixedCell {
    FloorLayer layer;
    int x, y;
    int value;
};

// How many cells of a layer hold a value.
struct ValueCount {
    FloorLayer layer;
    int value;
    int count;
};

// What is known of one floor.
struct FloorFacts {
    int dungeon = 0, floor = 0;
    FloorCell arrival[2];              // end 0 (from above or the town), end 1 (from below)
    FloorCell up, down;                // event 90 and 95 cells; none when the floor has none
    uint32_t doors = 0, switches = 0;  // bit n: number n
    uint32_t materials = 0;            // bit i: material point index i
    uint32_t monsters = 0;             // bit i: monster index i
    uint32_t treasures = 0;            // bit n: treasure number n
    FloorCell boss;                    // the one event-80 cell
    FloorCell story;                   // the one story cell (1003), none when the floor has none
    int walkable = 0;                  // cells with event >= 0
    int tiled = 0;                     // cells with tile >= 0
    int damage = 0;                    // damage-floor cells
    int upper = 0;                     // cells with an upper piece
    bool end1InWall = false;           // no down-stairs: the end-1 cell is a wall
    bool end1AwayFromStairs = false;   // the end-1 cell is a floor cell away from the stairs
    std::vector<FloorCell> passages;   // hidden passages: walkable cells with wall tiles
    std::vector<FloorCell> behindPassages;   // cells reachable only through the passages
    std::vector<FixedCell> fixed;
    std::vector<ValueCount> counts;
};

// The tiles and decorations a dungeon's layouts draw from.
struct DungeonFacts {
    std::vector<int> wallTiles;
    std::vector<int> floorDecor;   // floor-edge strips on walkable cells
    std::vector<int> wallDecor;    // wall pieces and marks on wall cells
};

// The facts of (dungeon, floor), nullptr outside the 25 floors; the facts of dungeon 0..5.
const FloorFacts* FindFloorFacts(int dungeon, int floor);
const DungeonFacts& GetDungeonFacts(int dungeon);

// Every difference between the layout and the facts, one line each; empty when the floor holds.
std::vector<std::string> CheckFloor(const FloorLayout& layout, const FloorFacts& facts);

// The floor as the game has it: its read error, or CheckFloor against its facts. Empty also for
// a floor that has no layout yet (see HasFloorLayoutSource).
std::vector<std::string> CheckAuthoredFloor(int dungeon, int floor);
bool HasFloorLayoutSource(int dungeon, int floor);

// What the floors of a dungeon use together against the dungeon's lists: every floor-edge strip
// and every wall decoration of the lists appears on some floor. One line "dD decor: ..." each;
// empty while a floor of the dungeon has no layout (the per-floor check reports values outside
// the lists).
std::vector<std::string> CheckDungeonDecorations(int dungeon);
// The same over the given layouts of floors 0, 1, ... of the dungeon.
std::vector<std::string> CheckDecorationsTogether(int dungeon, const std::vector<const FloorLayout*>& floors);

struct FloorReadError;
// A read error as "dD fF read: PART line L column C: WHAT", then the line and a mark under the
// column.
std::string FloorReadErrorText(int dungeon, int floor, const FloorReadError& error);

// FNV-1a (32 bits) over the 900 cells of a layer, each as a little-endian int32, x outer.
uint32_t FloorLayerChecksum(const int layer[kGridSide][kGridSide]);
// Sum of the 900 cells.
int64_t FloorLayerSum(const int layer[kGridSide][kGridSide]);

// "(x, y)".
std::string CellText(int x, int y);

// The two characters of an event value in the floor text format, "??" for a value it has none for.
std::string FloorEventCode(int value);

// A layer as text, rows "yNN " under two lines of column numbers: the event layer in the floor
// text format (it reads back to the same layer), the upper layer one character a cell ("." none),
// the tile and decoration layers as numbers four characters a cell ("   ." for -1).
std::string FloorLayerText(const FloorLayout& layout, FloorLayer layer);
