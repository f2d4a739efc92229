// What the floor summaries fix for each of the 25 floors and each dungeon, transcribed: arrival
// cells, stairs, numbers and indexes, boss and story cells, counts, and the cells the floors'
// notable features name.
#include <initializer_list>

#include "support/floor_checker.h"

namespace {

// Sets bit n for each listed number, so Bits({0, 1, 2}) is 7 and Bits({0}) is 1. Every number has
// to be 0..31, because shifting 1u by 32 or more is undefined.
uint32_t Bits(std::initializer_list<int> numbers)
{
    uint32_t bits = 0;
    for (int n : numbers) bits |= 1u << n;
    return bits;
}

// first..last without the listed ones.
uint32_t Span(int first, int last, std::initializer_list<int> without = {})
{
    // Sets bits first..last inclusive, then clears the excluded ones. For example, Span(0, 19, {6,
    // 12}) keeps bits 0..5, 7..11 and 13..19, which is 18 bits. Span(1, 14) leaves bit 0 clear.
    uint32_t bits = 0;
    for (int n = first; n <= last; ++n) bits |= 1u << n;
    for (int n : without) bits &= ~(1u << n);
    return bits;
}

// Expands each inclusive range in the order given, so {{0, 3}, {53, 53}} gives 0, 1, 2, 3, 53. A
// single value is written as a range of one.
std::vector<int> Values(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> values;
    for (auto [first, last] : ranges)
        for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}

// A default FloorCell is (-1, -1), which None() reports as no cell. Rows pass it for a missing
// up-stairs, down-stairs or story cell.
constexpr FloorCell kNone{};
// Every row gets this mask, so each floor expects treasure numbers 0 and 1.
const uint32_t kTreasures = Bits({0, 1});

// One summary row: (dungeon, floor), arrival end 0 / end 1, up, down, doors (= switches),
// material points, monsters, boss, story cell, walkable and tiled counts.
FloorFacts Row(int d, int f, FloorCell end0, FloorCell end1, FloorCell up, FloorCell down, uint32_t doors,
               uint32_t materials, uint32_t monsters, FloorCell boss, FloorCell story, int walkable, int tiled)
{
    // Fields that Row does not take keep their defaults: damage and upper are 0, both end-1 flags
    // are false, and passages, fixed and counts are empty. Floors that need more fill them through
    // With.
    FloorFacts r;
    r.dungeon = d;
    r.floor = f;
    r.arrival[0] = end0;
    r.arrival[1] = end1;
    r.up = up;
    r.down = down;
    // A row gives one mask, and it is used for both doors and switches.
    r.doors = r.switches = doors;
    r.materials = materials;
    r.monsters = monsters;
    r.treasures = kTreasures;
    r.boss = boss;
    r.story = story;
    r.walkable = walkable;
    r.tiled = tiled;
    return r;
}

// Takes the row by value and lets the captureless lambda, converted to a function pointer, edit
// that copy before it is returned into the table.
FloorFacts With(FloorFacts r, void (*more)(FloorFacts*))
{
    more(&r);
    return r;
}

void Fix(FloorFacts* r, std::initializer_list<FixedCell> cells)
{
    // Appends rather than replaces, so repeated calls on one row add up. On dungeon 0 floor 0, the
    // loop and the line after it fix eight tile cells in total.
    r->fixed.insert(r->fixed.end(), cells);
}

const std::vector<FloorFacts>& AllFloors()
{
    using L = FloorLayer;
    // A function-local static, built once on the first call. FindFloorFacts hands out pointers
    // into it, and those stay valid for the rest of the program.
    static const std::vector<FloorFacts> floors = {
        // Dungeon 0.
        With(Row(0, 0, {13, 28}, {4, 27}, {13, 29}, {3, 27}, Bits({0, 1, 2}), Span(0, 5), Span(0, 12), {26, 10}, {25, 10}, 182, 471),
             [](FloorFacts* r) {
                 // The hidden tiles, shown once the floor is completed.
                 for (int x = 13; x <= 15; ++x) Fix(r, {{L::TILE, x, 22, -2}, {L::TILE, x, 23, -2}});
                 // The loop fixes x 13..15 on rows 22 and 23. These two add x 16 and 17 on row 22
                 // only, each with its own value.
                 Fix(r, {{L::TILE, 16, 22, -3}, {L::TILE, 17, 22, -4}});
             }),
        Row(0, 1, {4, 27}, {2, 2}, {3, 27}, {1, 2}, Bits({0}), Span(0, 5), Span(0, 11), {20, 4}, kNone, 128, 377),
        Row(0, 2, {2, 2}, {3, 27}, {1, 2}, {3, 28}, Bits({0, 1}), Span(0, 9), Span(0, 19), {26, 15}, kNone, 213, 610),
        With(Row(0, 3, {4, 28}, {2, 10}, {3, 28}, {1, 10}, Bits({0, 1}), Span(0, 9), Span(0, 19), {5, 10}, kNone, 234, 674),
             [](FloorFacts* r) { Fix(r, {{L::TILE, 23, 8, -2}, {L::TILE, 23, 9, -2}, {L::TILE, 23, 10, -2}}); }),
        // Dungeon 1.
        Row(1, 0, {13, 28}, {21, 26}, {13, 29}, {21, 27}, Bits({0, 1, 2}), Span(0, 5), Span(0, 11), {28, 8}, {28, 9}, 125, 358),
        Row(1, 1, {21, 26}, {4, 24}, {21, 27}, {4, 25}, Bits({0, 1, 2}), Span(0, 7), Span(0, 11), {4, 12}, kNone, 130, 376),
        Row(1, 2, {4, 26}, {4, 6}, {4, 25}, {4, 5}, Bits({0, 1}), Span(0, 8), Span(0, 19, {6, 12}), {15, 1}, kNone, 215, 613),
        Row(1, 3, {5, 5}, {4, 2}, {4, 5}, {4, 3}, Bits({0, 1}), Span(0, 11), Span(0, 17), {8, 1}, kNone, 236, 672),
        // Dungeon 2: the upper layer on every floor, and decoration 22 once, on floor 2.
        With(Row(2, 0, {13, 28}, {26, 26}, {13, 29}, {27, 26}, Bits({0, 1}), Span(0, 5), Span(0, 9), {27, 17}, {27, 18}, 123, 347),
             [](FloorFacts* r) { r->upper = 174, r->counts = {{L::DECOR, 22, 0}}; }),
        With(Row(2, 1, {27, 25}, {25, 17}, {27, 26}, {26, 17}, Bits({0, 1}), Span(0, 6), Span(0, 11), {1, 19}, kNone, 152, 435),
             [](FloorFacts* r) { r->upper = 117, r->counts = {{L::DECOR, 22, 0}}; }),
        With(Row(2, 2, {1, 20}, {14, 27}, {1, 19}, {14, 28}, Bits({0, 1}), Span(0, 10), Span(1, 14), {28, 15}, kNone, 236, 637),
             [](FloorFacts* r) { r->upper = 189, r->counts = {{L::DECOR, 22, 1}}; }),
        With(Row(2, 3, {14, 27}, {4, 24}, {14, 28}, {4, 25}, Bits({0, 1, 2}), Span(0, 13), Span(0, 15), {4, 19}, kNone, 257, 723),
             [](FloorFacts* r) { r->upper = 178, r->counts = {{L::DECOR, 22, 0}}; }),
        // Dungeon 3.
        Row(3, 0, {13, 28}, {19, 28}, {13, 29}, {18, 28}, Bits({0, 1}), Span(0, 8), Span(0, 8), {28, 8}, {28, 9}, 155, 432),
        Row(3, 1, {17, 28}, {12, 18}, {18, 28}, {11, 18}, Bits({0, 1}), Span(0, 12, {10}), Span(0, 9), {22, 25}, kNone, 176, 486),
        Row(3, 2, {10, 19}, {2, 24}, {11, 19}, {2, 23}, Bits({0, 1}), Span(0, 13), Span(0, 16), {27, 28}, kNone, 288, 755),
        Row(3, 3, {2, 24}, {2, 2}, {2, 23}, {2, 1}, Bits({0, 1}), Span(0, 17), Span(0, 18), {2, 5}, kNone, 304, 823),
        // Dungeon 4.
        Row(4, 0, {13, 28}, {3, 22}, {13, 29}, {3, 21}, Bits({0, 1}), Span(0, 11), Span(0, 15), {3, 18}, {4, 18}, 249, 669),
        Row(4, 1, {3, 20}, {15, 28}, {3, 21}, {14, 28}, Bits({0, 1}), Span(0, 9), Span(0, 10), {25, 19}, kNone, 199, 538),
        Row(4, 2, {13, 28}, {26, 27}, {14, 28}, {25, 27}, Bits({0, 1}), Span(0, 15), Span(0, 14), {20, 27}, kNone, 231, 657),
        Row(4, 3, {24, 27}, {3, 27}, {25, 27}, {2, 27}, Bits({0, 1}), Span(0, 15), Span(0, 10), {3, 24}, kNone, 314, 707),
        With(Row(4, 4, {2, 26}, {11, 27}, {2, 27}, {10, 27}, Bits({0}), Span(0, 7), Span(0, 8), {14, 27}, kNone, 251, 587),
             [](FloorFacts* r) {
                 // The hidden passage, the only way to treasure 1 and material point 5.
                 r->passages = {{19, 22}, {19, 23}, {19, 24}};
                 // Both cells lie north of the passage at x 18..19 on row 18. They are the only
                 // cells the check should find reachable solely through it.
                 r->behindPassages = {{19, 18}, {18, 18}};
                 // One fixed tile for each of the three passage cells, in the same order as
                 // passages. The values 1, 11 and 21 all belong to dungeon 4's wall-tile list.
                 Fix(r, {{L::TILE, 19, 22, 1}, {L::TILE, 19, 23, 11}, {L::TILE, 19, 24, 21}});
                 // The event values fixed on the two behindPassages cells, in the same order as
                 // that list.
                 Fix(r, {{L::EVENT, 19, 18, 71}, {L::EVENT, 18, 18, 35}});
             }),
        With(Row(4, 5, {14, 26}, {14, 2}, {14, 27}, kNone, Bits({0, 1, 3}), Span(0, 3), 0, {14, 5}, kNone, 71, 147),
             [](FloorFacts* r) {
                 // No down-stairs; the single corridor north from the up-stairs to the guardian.
                 r->end1InWall = true;
                 // Twelve event cells: eight along x 14 running north from row 22 to row 12, and
                 // two each at x 11 and x 17 on rows 18..20.
                 Fix(r, {{L::EVENT, 14, 22, 20}, {L::EVENT, 14, 21, 10}, {L::EVENT, 11, 18, 70}, {L::EVENT, 17, 18, 71},
                      {L::EVENT, 11, 20, 30}, {L::EVENT, 11, 19, 31}, {L::EVENT, 17, 19, 32}, {L::EVENT, 17, 20, 33},
                      {L::EVENT, 14, 17, 21}, {L::EVENT, 14, 16, 11}, {L::EVENT, 14, 13, 23}, {L::EVENT, 14, 12, 13}});
             }),
        // Dungeon 5: no up-stairs, doors or switches; damage floors on every floor.
        With(Row(5, 0, {13, 11}, {18, 11}, kNone, {19, 11}, 0, Span(0, 14), Span(0, 11), {24, 28}, kNone, 208, 623),
             [](FloorFacts* r) {
                 // The exact count of damage-floor cells on this floor. Damage stays 0 on every
                 // floor outside dungeon 5.
                 r->damage = 6;
                 // The hidden passage, the only way into the corridor of treasure 1 and material
                 // points 0..2; decoration 10 once on a wall cell.
                 r->passages = {{3, 11}, {3, 12}};
                 // Four cells in a column at x 3, rows 5..8, north of the passage cells at rows 11
                 // and 12.
                 r->behindPassages = {{3, 5}, {3, 6}, {3, 7}, {3, 8}};
                 // The two passage cells get wall tiles 1 and 21, both in dungeon 5's wall-tile
                 // list.
                 Fix(r, {{L::TILE, 3, 11, 1}, {L::TILE, 3, 12, 21}});
                 // The event values fixed on the four behindPassages cells, listed in the same
                 // order.
                 Fix(r, {{L::EVENT, 3, 5, 71}, {L::EVENT, 3, 6, 30}, {L::EVENT, 3, 7, 31}, {L::EVENT, 3, 8, 32}});
                 Fix(r, {{L::DECOR, 19, 7, 10}});
             }),
        With(Row(5, 1, {19, 21}, {6, 7}, kNone, {6, 8}, 0, Span(0, 11), Span(0, 8), {25, 17}, kNone, 218, 610),
             [](FloorFacts* r) { r->damage = 19; }),
        With(Row(5, 2, {4, 8}, {9, 3}, kNone, {24, 27}, 0, Span(0, 8), Span(0, 8), {10, 3}, kNone, 154, 446),
             [](FloorFacts* r) {
                 r->damage = 7;
                 // On this floor the end-1 arrival cell (9, 3) is not next to the down-stairs (24,
                 // 27).
                 r->end1AwayFromStairs = true;   // beside the guardian
             }),
    };
    // 25 rows in all: four floors each in dungeons 0..3, six in dungeon 4 and three in dungeon 5.
    return floors;
}

}  // namespace

// Linear search over the 25 rows, returning the first match. Any pair not listed, such as a
// negative floor or dungeon 4 floor 6, gives nullptr.
const FloorFacts* FindFloorFacts(int dungeon, int floor)
{
    for (const FloorFacts& f : AllFloors())
        if (f.dungeon == dungeon && f.floor == floor) return &f;
    return nullptr;
}

const DungeonFacts& GetDungeonFacts(int dungeon)
{
    // Each entry holds wallTiles, floorDecor and wallDecor, in that order, for one dungeon 0..5.
    // Dungeon 4 has an empty floorDecor list.
    static const DungeonFacts dungeons[6] = {
        {Values({{0, 6}, {10, 16}, {20, 26}, {31, 37}}), Values({{10, 16}}), Values({{0, 3}, {53, 53}, {102, 103}})},
        {Values({{0, 6}, {10, 16}, {20, 26}, {31, 37}}), {10, 11, 13, 14, 15, 16}, Values({{0, 3}, {51, 51}, {53, 53}, {103, 103}})},
        {Values({{0, 3}, {10, 13}, {20, 23}, {31, 33}}), {10, 11, 13, 14, 15, 16}, Values({{0, 3}, {20, 22}, {51, 53}, {203, 203}})},
        {Values({{0, 3}, {10, 13}, {20, 23}, {30, 33}}), {10, 11, 13, 14, 15, 16},
         Values({{0, 3}, {20, 21}, {51, 53}, {100, 100}, {103, 103}, {201, 201}, {203, 203}})},
        {Values({{0, 3}, {10, 13}, {20, 23}, {31, 33}}), {}, Values({{0, 3}, {51, 52}, {102, 103}, {201, 201}, {203, 203}})},
        {Values({{0, 2}, {10, 13}, {20, 22}, {32, 33}}), {10, 11, 13, 14, 15, 16}, Values({{0, 3}, {52, 52}, {201, 201}})},
    };
    // A dungeon outside 0..5 gets these empty lists. The object is static so the returned
    // reference stays valid.
    static const DungeonFacts none;
    return dungeon >= 0 && dungeon < 6 ? dungeons[dungeon] : none;
}
