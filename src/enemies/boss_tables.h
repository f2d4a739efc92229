// The tables of the bosses' body pieces (kind 115, guardian 107) and parts (kind 123, guardian
// 115), kept as data in boss_tables_data.cpp.
#pragma once

#include <span>

// Where each of the six pieces of guardian 107 stands, from the boss's home, while the boss shows
// a frame in firstFrame..lastFrame.
struct PieceOffsets {
    int firstFrame, lastFrame;
    int dx[6], dy[6];   // by piece variant 0..5
};
extern const std::span<const PieceOffsets> kPieceOffsets;

// Boss frames on which the pieces swing around the boss (their offsets follow a sine), and the
// frame on which they stand as on frames 0..5, moved sideways as far as the boss has moved.
constexpr int kPieceSwingFirst = 7, kPieceSwingLast = 10;
constexpr int kPieceSlideFrame = 6;

// A part of guardian 115: its first frame (of the enemy picture), how it shows and moves, and
// when it goes.
namespace PartLook {
enum : int {
    PLAYS,          // its frames play on along their chain
    HIDDEN,         // alpha 0: only the boss's own drawing shows it
    BLINKS,         // alpha 0 on ages with age % 8 < 4, else 255
    HIDDEN_PARAM,   // alpha 0 when its param is not 0
};
}
namespace PartEnd {
enum : int {
    NEVER,
    AGE_OVER,         // once its age exceeds `until`
    FRAME_REACHES,    // once its frame reaches `until`
    BOSS_X_BELOW,     // once the boss's x + dx is below `until`
};
}
struct PartRow {
    int firstFrame;
    int look;             // PartLook
    int follows;          // 1: placed every frame at (boss x + dx, boss y + dy)
    float dx, dy;
    int frameFromBoss;    // 1: its frame is the boss's frame + firstFrame every frame
    int end;              // PartEnd
    int until;
};
extern const std::span<const PartRow> kPartRows;   // by variant 0..10
