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

// The frames of consecutive ranges, in order.
inline std::vector<int> FrameList(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> frames;
    for (auto [a, b] : ranges) {
        for (int f = a; f <= b; ++f) frames.push_back(f);
    }
    return frames;
}

enum class ChainEnd { Holds, Loops, Leaves };

// A chain started at `start` passes `frames` and then holds on, loops back to, or leaves the
// table at `endFrame`.
struct BossChain {
    int picture;
    const char* use;
    int start;
    std::vector<int> frames;
    ChainEnd end;
    int endFrame;
};

// Walks each chain of `picture` over its records.
inline void ExpectChains(const FrameRecord* records, int last, int picture, const std::vector<BossChain>& chains)
{
    for (const BossChain& c : chains) {
        if (c.picture != picture) continue;
        const ChainWalk walk = WalkChain(records, last, c.start);
        const std::string what = "boss " + std::to_string(picture) + " " + c.use;
        EXPECT_EQ(walk.frames, c.frames) << what;
        EXPECT_EQ(walk.heldAt, c.end == ChainEnd::Holds ? c.endFrame : -1) << what;
        EXPECT_EQ(walk.loopsTo, c.end == ChainEnd::Loops ? c.endFrame : -1) << what;
        EXPECT_EQ(walk.leftAt, c.end == ChainEnd::Leaves ? c.endFrame : -1) << what;
    }
}
