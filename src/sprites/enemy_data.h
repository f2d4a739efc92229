// The frame tables of the ordinary enemies, as enemy_designs_data.cpp and enemy_pictures_data.cpp
// define them. Each floor's enemy picture holds the four enemy types of the floor, each in a block
// of consecutive frames filled from the design of its kind of monster.
#pragma once

#include "sprites/frame_runs.h"

constexpr int kEnemyTypeCount = 84;          // ordinary enemy types 0..83
constexpr int kEnemyDesigns = 43;
constexpr int kEnemyPictureLayouts = 21;     // one per floor with ordinary enemies
constexpr int kLastEnemyPicture = 36;        // picture numbers run 0..36 (dungeon * 8 + floor)
constexpr int kNoEnemyLayout = kEnemyPictureLayouts;
constexpr int kBlocksPerEnemyPicture = 4;

// A design: the chains of one kind of monster, frames and cells relative to its block.
struct EnemyDesign {
    int types[4];           // the enemy types drawn with it; -1 past the last
    int frames;             // the length of its block
    FrameRunTable chains;
};

// A block of an enemy picture: the frames first..last of one enemy type, its design placed with
// the block origin (x, y) in the picture.
struct EnemyBlock {
    int type;
    int first;
    int last;
    int x;
    int y;
};

struct EnemyPicture {
    int picture;            // dungeon * 8 + floor
    int frames;             // frames 0..frames-1; those outside the blocks are empty
    EnemyBlock blocks[kBlocksPerEnemyPicture];
};

extern const EnemyDesign kEnemyDesignTable[kEnemyDesigns];
extern const EnemyPicture kEnemyPictureTable[kEnemyPictureLayouts];

// The layout of each picture number 0..36: its row of kEnemyPictureTable, or kNoEnemyLayout.
extern const unsigned char kEnemyLayoutOfPicture[kLastEnemyPicture + 1];

// The design an enemy type is drawn with; null for a type no design lists.
const EnemyDesign* FindEnemyDesign(int type);
