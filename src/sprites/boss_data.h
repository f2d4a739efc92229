// The frame tables of the boss sheets, as boss_plain_data.cpp and boss_overlay_data.cpp define
// them: one table per member layout, frames 0..last.
#pragma once

#include "sprites/frame_runs.h"

// A boss member's frames: the runs of its own, then an optional tail (frames one boss picture
// adds to a table it shares with another), staged in that order.
struct BossSheet {
    int last;
    FrameRunTable tables[2];
};

// Pose sets only.
extern const BossSheet kBossSheet00;
extern const BossSheet kBossSheet01;
extern const BossSheet kBossSheet02;   // also boss picture 20
extern const BossSheet kBossSheet04;
extern const BossSheet kBossSheet05;
extern const BossSheet kBossSheet06;
extern const BossSheet kBossSheet08;
extern const BossSheet kBossSheet09;
extern const BossSheet kBossSheet10;
extern const BossSheet kBossSheet12;
extern const BossSheet kBossSheet13;
extern const BossSheet kBossSheet14;
extern const BossSheet kBossSheet16;
extern const BossSheet kBossSheet17;   // boss picture 5's frames 0..32
extern const BossSheet kBossSheet18;   // boss picture 9's frames and three empty ones
extern const BossSheet kBossSheet19;

// With overlay frames, companion frames, or a second sheet.
extern const BossSheet kBossSheet03;
extern const BossSheet kBossSheet07;
extern const BossSheet kBossSheet11;
extern const BossSheet kBossSheet15;
extern const BossSheet kBossSheet21;
extern const BossSheet kBossSheet22;
extern const BossSheet kBossSheet2Of22;   // the last boss's second sheet (frames 34..76)
