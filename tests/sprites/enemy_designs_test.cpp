// The enemy animation designs on their own: which types use which design, and every design's
// chains, expanded at frame 0 and cell (0, 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sprites/enemy_data.h"
#include "support/frame_checks.h"

namespace {

// A design's frames as records, relative to its block.
std::vector<FrameRecord> ExpandDesign(const EnemyDesign& design, int* leftOut = nullptr)
{
    auto staging = std::make_unique<FrameStaging>();
    const int last = design.frames - 1;
    ClearFrameStaging(*staging, last);
    const int dropped = ExpandFrameRuns(*staging, last, design.chains);
    if (leftOut) *leftOut = dropped;
    std::vector<FrameRecord> records(design.frames);
    for (int i = 0; i <= last; ++i) {
        FrameRecord& r = records[i];
        r.duration = staging->duration[i];
        r.offsetX = staging->offsetX[i];
        r.offsetY = staging->offsetY[i];
        r.next = staging->next[i];
        r.x = staging->x[i];
        r.y = staging->y[i];
        r.w = staging->w[i];
        r.h = staging->h[i];
    }
    return records;
}

std::vector<FrameRecord> DesignOf(int type)
{
    const EnemyDesign* design = FindEnemyDesign(type);
    return design ? ExpandDesign(*design) : std::vector<FrameRecord>{};
}

std::string Name(const EnemyDesign& design)
{
    return "design of type " + std::to_string(design.types[0]);
}

// The first frame of every row that ends a chain: the frames an action or a link can start on.
std::vector<int> ChainStarts(const EnemyDesign& design)
{
    std::vector<int> starts;
    for (int r = 0; r < design.chains.count; ++r) {
        const FrameRun& row = design.chains.rows[r];
        if (row.link != Link::None && row.link != Link::Next) starts.push_back(row.from);
    }
    return starts;
}

TEST(EnemyDesignsTest, EachOrdinaryTypeHasExactlyOneDesign)
{
    std::vector<int> designsOfType(kEnemyTypeCount, 0);
    int types = 0;
    for (const EnemyDesign& design : kEnemyDesignTable) {
        for (int t : design.types) {
            if (t < 0) continue;
            ASSERT_LT(t, kEnemyTypeCount);
            ++designsOfType[t];
            ++types;
        }
    }
    EXPECT_EQ(types, kEnemyTypeCount);
    for (int t = 0; t < kEnemyTypeCount; ++t) EXPECT_EQ(designsOfType[t], 1) << "type " << t;
    EXPECT_EQ(FindEnemyDesign(84), nullptr);
    EXPECT_EQ(FindEnemyDesign(-1), nullptr);
    EXPECT_EQ(FindEnemyDesign(42), FindEnemyDesign(0));
    EXPECT_EQ(FindEnemyDesign(64), FindEnemyDesign(31));
}

// Frames and cells of every design: its rows fill exactly frames 0..frames-1 without a frame
// left out, and its cells start at the block origin: the smallest x and the smallest y are 0.
TEST(EnemyDesignsTest, EveryDesignFillsItsBlockFromTheOrigin)
{
    for (const EnemyDesign& design : kEnemyDesignTable) {
        SCOPED_TRACE(Name(design));
        int leftOut = -1;
        const std::vector<FrameRecord> records = ExpandDesign(design, &leftOut);
        EXPECT_EQ(leftOut, 0);
        int highest = -1;
        for (int r = 0; r < design.chains.count; ++r) highest = std::max(highest, design.chains.rows[r].to);
        EXPECT_EQ(highest, design.frames - 1);

        float minX = 1e9f;
        float minY = 1e9f;
        for (const FrameRecord& r : records) {
            if (r.w <= 0) continue;
            minX = std::min(minX, r.x);
            minY = std::min(minY, r.y);
        }
        EXPECT_EQ(minX, 0.0f);
        EXPECT_EQ(minY, 0.0f);
        EXPECT_TRUE(CheckFrameTable(records.data(), design.frames - 1, 1024, 1024).empty());
        EXPECT_TRUE(FindPartialOverlaps(records.data(), design.frames - 1).empty());
    }
}

// Only types 7, 17, 78 (frames 9..11) and 40 (frame 16) have empty frames inside their blocks.
TEST(EnemyDesignsTest, EmptyFramesInsideDesignsAreAllZeroButTheHeldOne)
{
    for (const EnemyDesign& design : kEnemyDesignTable) {
        SCOPED_TRACE(Name(design));
        const std::vector<FrameRecord> records = ExpandDesign(design);
        std::vector<int> empty;
        for (int i = 0; i < design.frames; ++i) {
            if (records[i].w == 0) empty.push_back(i);
        }
        if (design.types[0] == 7) {
            EXPECT_EQ(empty, (std::vector<int>{9, 10, 11}));
            for (int i : empty) {
                EXPECT_EQ(ValuesOf(records[i]), FrameValues{}) << "frame " << i;
            }
        } else if (design.types[0] == 40) {
            EXPECT_EQ(empty, (std::vector<int>{16}));
            EXPECT_EQ(ValuesOf(records[16]), (FrameValues{0, 0, 0, 0, 0, 0, 0, 16}));
        } else {
            EXPECT_TRUE(empty.empty());
        }
    }
}

// Every chain, walked from its first frame to where it loops or holds, stays inside its design,
// and only the SPECIAL chain of type 40 reaches an empty frame.
TEST(EnemyDesignsTest, EveryChainWalksToItsEndInsideItsDesign)
{
    int chains = 0;
    for (const EnemyDesign& design : kEnemyDesignTable) {
        SCOPED_TRACE(Name(design));
        const std::vector<FrameRecord> records = ExpandDesign(design);
        const int last = design.frames - 1;
        for (int start : ChainStarts(design)) {
            SCOPED_TRACE("chain from " + std::to_string(start));
            const ChainWalk walk = WalkChain(records.data(), last, start);
            ++chains;
            EXPECT_EQ(walk.leftAt, -1);
            EXPECT_TRUE(walk.heldAt >= 0 || walk.loopsTo >= 0);
            for (int f : walk.frames) {
                const bool emptyAllowed = design.types[0] == 40 && f == 16;
                EXPECT_TRUE(records[f].w > 0 || emptyAllowed) << "reaches the empty frame " << f;
            }
        }
        // No link of any frame leaves the design, and no chain runs on past its last frame.
        for (int i = 0; i <= last; ++i) {
            EXPECT_GE(records[i].next, -1) << "frame " << i;
            EXPECT_LE(records[i].next, last) << "frame " << i;
        }
        EXPECT_NE(records[last].next, -1);
    }
    EXPECT_GT(chains, 200);
}

TEST(EnemyDesignsTest, ChainEndsOfTheNamedCases)
{
    const ChainCase walks[] = {
        // Types 0, 42: the stand loops, the weak stand 16..17 loops.
        {0, "stand", 0, {0, 1, 2, 3, 4, 5, 6, 7}, ChainEnd::Loops, 0},
        {0, "weak stand", 16, {16, 17}, ChainEnd::Loops, 16},
        // Types 3, 10, 15, 73: ATTACK runs into the stand at 10 and loops there; the weak stand
        // is the single held frame 30.
        {3, "attack into the stand", 12, FrameList({{12, 22}, {10, 11}, {0, 9}}), ChainEnd::Loops, 10},
        {3, "weak stand", 30, {30}, ChainEnd::Holds, 30},
        // Types 57 and 77: ATTACK ends by going on to the stand.
        {57, "attack", 6, FrameList({{6, 15}, {0, 5}}), ChainEnd::Loops, 0},
        {77, "attack", 8, FrameList({{8, 15}, {0, 7}}), ChainEnd::Loops, 0},
        // Type 40: SPECIAL sinks onto the empty frame 16 and holds; 17..19 lead into 11.
        {40, "special", 13, {13, 14, 15, 16}, ChainEnd::Holds, 16},
        {40, "into 11", 17, {17, 18, 19, 11, 12}, ChainEnd::Loops, 11},
        // Types 27, 68: each of 7..17 goes to 6, which holds.
        {27, "to 6", 7, {7, 6}, ChainEnd::Holds, 6},
        {27, "to 6", 17, {17, 6}, ChainEnd::Holds, 6},
        // Inner loops.
        {25, "inner loop", 8, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, ChainEnd::Loops, 14},
        {25, "inner loop", 28, {28, 29, 30, 31}, ChainEnd::Loops, 28},
        {30, "inner loop", 10, FrameList({{10, 24}}), ChainEnd::Loops, 23},
        {8, "inner loop", 4, {4, 5, 6, 7}, ChainEnd::Loops, 6},
        {34, "inner loop", 16, {16, 17, 18, 19, 20, 21, 22, 23}, ChainEnd::Loops, 20},
        // Types 56, 81: SPECIAL goes on to the loop 14..15.
        {56, "special", 22, {22, 23, 24, 25, 14, 15}, ChainEnd::Loops, 14},
        // Types 3, 10, 15, 73: frame 23, which nothing reaches, holds.
        {3, "unreached", 23, {23}, ChainEnd::Holds, 23},
        // Type 71: frames 24..51 are two held runs.
        {71, "second held run", 36, FrameList({{36, 51}}), ChainEnd::Holds, 51},
    };
    for (const ChainCase& w : walks) {
        const std::vector<FrameRecord> records = DesignOf(w.sheet);
        ASSERT_FALSE(records.empty()) << "type " << w.sheet;
        ExpectChains(records.data(), static_cast<int>(records.size()) - 1, w.sheet, {w}, "type");
    }
}

TEST(EnemyDesignsTest, DisplayTimesAndOffsetsOfTheNamedCases)
{
    // Types 9, 19: the stand shows each frame for 10, the weak stand for 20; ATTACK and the hit
    // chain hold their last frame with display time 99.
    const std::vector<FrameRecord> d9 = DesignOf(9);
    const int times9[] = {10, 10, 20, 20, 5, 5, 5, 99, 5, 5, 5, 99, 6, 6};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(d9[i].duration, times9[i]) << "frame " << i;
    EXPECT_EQ(d9[7].next, 7);
    EXPECT_EQ(d9[11].next, 11);
    // Held on 7, the frame still comes round every 99 game frames: it only restarts its counter.
    const std::vector<int> shown = ShownFrames(d9.data(), 13, 4, 5 * 3 + 99 + 1);
    EXPECT_EQ(shown[14], 6);
    EXPECT_EQ(shown[15], 7);
    EXPECT_EQ(shown.back(), 7);

    // Types 12, 51: the stand bobs by its y offsets while its cells stay on one grid.
    const std::vector<FrameRecord> d12 = DesignOf(51);
    const int bob[] = {-7, -7, -7, -10, -13, -13, -10, -7};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d12[i].offsetY, bob[i]) << "frame " << i;
        EXPECT_EQ(d12[i].x, static_cast<float>(i % 4 * 64)) << "frame " << i;
        EXPECT_EQ(d12[i].y, static_cast<float>(i / 4 * 64)) << "frame " << i;
    }
    EXPECT_EQ(d12[8].offsetY, -7);

    // Type 28's held frames show for 10; type 8's second ATTACK frame for 100.
    EXPECT_EQ(DesignOf(75)[15].duration, 10);
    EXPECT_EQ(DesignOf(75)[14].duration, 5);
    EXPECT_EQ(DesignOf(33)[3].duration, 100);
    EXPECT_EQ(DesignOf(33)[3].next, 2);

    // Chains with cells and offsets of their own.
    struct Cell {
        int type, frame, x, y, w, h, offX, offY;
    };
    const Cell cells[] = {
        {7, 8, 0, 64, 64, 64, 0, -24},       {7, 12, 0, 128, 64, 64, 0, -24},
        {7, 16, 0, 192, 64, 32, 0, -8},      {22, 8, 0, 64, 64, 64, -16, -19},
        {22, 10, 192, 64, 64, 32, -16, -3},  {58, 14, 0, 192, 80, 96, 0, -24},
        {60, 12, 0, 240, 80, 96, 0, 16},     {67, 12, 0, 160, 128, 128, 32, -48},
        {67, 18, 0, 288, 128, 80, -16, -24}, {14, 16, 0, 96, 80, 48, 0, -4},
        {70, 20, 384, 128, 96, 64, 0, -7},
        // Type 13's ATTACK: two wide cells to a row 192 wide.
        {13, 10, 0, 192, 96, 64, 0, -7},     {13, 13, 96, 256, 96, 64, 0, -7},
        // Type 41: the stand in rows of six although seven would fit, ATTACK four wide cells a row.
        {41, 6, 0, 64, 64, 64, 0, -7},       {41, 16, 0, 192, 96, 64, 0, -7},
        {41, 39, 320, 400, 64, 80, 0, -7},
        // Type 30: frame 24 one cell right of where the row puts it.
        {30, 23, 480, 192, 96, 96, 0, -7},   {30, 24, 672, 192, 96, 96, 0, -7},
        // Type 40: 17..19 use the cells of 15, 14 and 13.
        {40, 17, 128, 192, 64, 48, 0, -8},   {40, 19, 0, 192, 64, 48, 0, -8},
        // Type 47: SPECIAL from the fourth column, wrapping to the left edge.
        {47, 22, 400, 192, 80, 64, 0, -2},   {47, 23, 0, 256, 80, 64, 0, -2},
        // Type 71: two cells in turn, then the row below.
        {71, 44, 0, 512, 64, 64, 0, -7},     {71, 45, 64, 512, 64, 64, 0, -7},
        {71, 46, 0, 576, 64, 64, 0, -7},     {71, 51, 320, 576, 64, 64, 0, -7},
        // Types 52, 62: the weak stand on SPECIAL's cells.
        {52, 20, 0, 128, 64, 64, 0, -8},     {52, 25, 320, 128, 64, 64, 0, -8},
    };
    for (const Cell& c : cells) {
        const std::vector<FrameRecord> design = DesignOf(c.type);
        const FrameRecord& r = design[c.frame];
        EXPECT_EQ(RectOf(r), (FrameRect{c.x, c.y, c.w, c.h})) << "type " << c.type << " frame " << c.frame;
        EXPECT_EQ(r.offsetX, c.offX) << "type " << c.type << " frame " << c.frame;
        EXPECT_EQ(r.offsetY, c.offY) << "type " << c.type << " frame " << c.frame;
    }
}

}  // namespace
