// Loading boss sheets in tests: the boss picture goes into the enemy slot, the last boss's second
// sheet into slot 30; both are cut from a test picture of the largest sheet size.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "sprites/sprites.h"
#include "support/frame_checks.h"

constexpr int kBossSlot = 29;
constexpr int kBossSheet2Slot = 30;
constexpr int kBossPictureSize = 1024;

// Last frame of each boss picture's table, and of the second sheet.
constexpr int kBossLast[23] = {110, 31, 40, 86, 17, 33, 53, 71, 43, 27, 23, 53,
                               17, 27, 25, 128, 19, 32, 30, 23, 40, 63, 33};
constexpr int kBossSheet2Last = 76;

inline const FrameRecord* LoadBoss(int picture)
{
    PutTestPicture(kBossSlot, kBossPictureSize, kBossPictureSize);
    SetBossFrameLayout(picture);
    return gFrameRecords[kBossSlot];
}

inline const FrameRecord* LoadBossSheet2(int picture)
{
    PutTestPicture(kBossSheet2Slot, kBossPictureSize, kBossPictureSize);
    SetBossSheet2FrameLayout(picture);
    return gFrameRecords[kBossSheet2Slot];
}

using BossChain = ChainCase;

// Walks each chain of boss `picture` over its records.
inline void ExpectChains(const FrameRecord* records, int last, int picture, const std::vector<BossChain>& chains)
{
    ExpectChains(records, last, picture, chains, "boss");
}
