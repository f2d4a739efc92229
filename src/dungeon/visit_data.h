// The tables of a visit (internal to the dungeon and its tests): where the player arrives on each
// floor and what the treasures hold.
#pragma once

// The arrival cells of one floor: end 0 from above (at the entrance on floor 0), end 1 from below
// (beside the down-stairs).
struct FloorArrival {
    int dungeon, floor;
    struct {
        int x, y;
    } ends[2];
};
constexpr int kFloorArrivals = 25;
extern const FloorArrival kFloorArrivalCells[kFloorArrivals];

constexpr int kTreasureIndices = 80;      // dungeons 0..4, 16 indices each
constexpr int kRandomTreasureCount = 25;  // dungeon 5's list

extern const int kTreasureContents[kTreasureIndices];
extern const int kRandomTreasures[kRandomTreasureCount];
