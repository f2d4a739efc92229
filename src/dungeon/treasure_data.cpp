// What the treasures hold: an accessory id for each treasure of dungeons 0..4, and the list that
// dungeon 5's treasures draw from.
#include "dungeon/visit_data.h"

// Index n + 2f + 16d: treasure n (0, 1) of floor f of dungeon d. Indices not listed hold 0.
const int kTreasureContents[kTreasureIndices] = {
    // dungeon 0, floors 0..3
    15, 30, 0, 15, 15, 18, 16, 33, 0, 0, 0, 0, 0, 0, 0, 0,
    // dungeon 1
    3, 18, 8, 13, 36, 13, 21, 18, 0, 0, 0, 0, 0, 0, 0, 0,
    // dungeon 2
    18, 30, 27, 31, 31, 27, 32, 4, 0, 0, 0, 0, 0, 0, 0, 0,
    // dungeon 3
    4, 31, 18, 1, 15, 32, 21, 24, 0, 0, 0, 0, 0, 0, 0, 0,
    // dungeon 4, floors 0..5
    31, 13, 27, 21, 8, 37, 39, 19, 16, 7, 24, 33, 0, 0, 0, 0,
};

const int kRandomTreasures[kRandomTreasureCount] = {
    0, 1, 2, 3, 4, 5, 7, 8, 13, 14, 15, 16, 18, 19, 21, 22, 24, 25, 27, 30, 31, 32, 33, 36, 39,
};
