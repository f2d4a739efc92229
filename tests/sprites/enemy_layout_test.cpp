// The enemy pictures: the dispatcher by picture number, the blocks of each picture and the frame
// records they give in the enemy slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sprites/enemy_data.h"
#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

using EnemyLayoutTest = FrameTableTest;

constexpr int kEnemySlot = 29;

struct EnemyPictureCase {
    int picture;
    int frames;   // records
    int cells;    // frames with a cell, each of which is cut
};

// Frame counts of the 21 pictures, and the number of frames with a cell.
const EnemyPictureCase kPictures[] = {
    {0, 111, 96},   {1, 102, 78},   {2, 102, 83},   {3, 111, 104},  {8, 94, 71},
    {9, 104, 91},   {10, 112, 97},  {11, 123, 106}, {16, 114, 100}, {17, 117, 111},
    {18, 102, 99},  {19, 114, 106}, {24, 100, 89},  {25, 104, 87},  {26, 100, 91},
    {27, 104, 94},  {32, 114, 101}, {33, 158, 140}, {34, 152, 121}, {35, 114, 99},
    {36, 118, 112},
};

const FrameRecord* Records()
{
    return gFrameRecords[kEnemySlot];
}

// Loads picture g the way the loader does: the enemy sheet is the current sheet.
void Layout(int picture)
{
    gCurrentSheet = kEnemySlot;
    SetEnemyFrameLayout(picture);
}

const EnemyPicture& PictureRow(int picture)
{
    for (const EnemyPicture& p : kEnemyPictureTable) {
        if (p.picture == picture) return p;
    }
    ADD_FAILURE() << "no picture " << picture;
    return kEnemyPictureTable[0];
}

std::vector<int> EmptyFrames(int last)
{
    std::vector<int> empty;
    for (int i = 0; i <= last; ++i) {
        if (Records()[i].w == 0) empty.push_back(i);
    }
    return empty;
}

TEST_F(EnemyLayoutTest, EachPictureHasItsFrameCountAndCells)
{
    ASSERT_EQ(std::size(kPictures), static_cast<size_t>(kEnemyPictureLayouts));
    for (const EnemyPictureCase& c : kPictures) {
        SCOPED_TRACE("picture " + std::to_string(c.picture));
        Layout(c.picture);
        EXPECT_EQ(gCurrentSheet, kEnemySlot);
        EXPECT_EQ(gLastFrame, c.frames - 1);
        EXPECT_EQ(PictureRow(c.picture).frames, c.frames);
        EXPECT_EQ(FramesWithWidth(Records(), c.frames - 1), c.cells);
        EXPECT_EQ(FramesWithWidth(Records(), 511), c.cells);   // nothing past the last frame
        const std::vector<std::string> problems = CheckFrameTable(Records(), c.frames - 1, 1024, 1024);
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_TRUE(FindPartialOverlaps(Records(), c.frames - 1).empty());
    }
}

// One sub-image per frame with a cell, cut from the picture at the frame's rectangle.
TEST_F(EnemyLayoutTest, EachPictureCutsOneSubImagePerCell)
{
    for (const EnemyPictureCase& c : kPictures) {
        SCOPED_TRACE("picture " + std::to_string(c.picture));
        PutTestPicture(kEnemySlot, 1024, 1024);
        const CutRecorder recorder(kEnemySlot);
        Layout(c.picture);
        const std::vector<FrameCut> cuts = recorder.Cuts();
        EXPECT_EQ(static_cast<int>(cuts.size()), c.cells);
        EXPECT_EQ(cuts, ExpectedCuts(Records(), c.frames - 1));
    }
}

TEST_F(EnemyLayoutTest, WorkedExamplePictureZeroTypeZero)
{
    Layout(0);
    const FrameValues want[18] = {
        {0, 0, 64, 64, 4, 0, -7, -1},     {64, 0, 64, 64, 4, 0, -7, -1},   {128, 0, 64, 64, 4, 0, -7, -1},
        {192, 0, 64, 64, 4, 0, -7, -1},   {0, 64, 64, 64, 4, 0, -7, -1},   {64, 64, 64, 64, 4, 0, -7, -1},
        {128, 64, 64, 64, 4, 0, -7, -1},  {192, 64, 64, 64, 4, 0, -7, 0},  {0, 128, 64, 64, 4, 0, -7, -1},
        {64, 128, 64, 64, 4, 0, -7, 8},   {128, 128, 64, 64, 4, 0, -7, -1}, {192, 128, 64, 64, 4, 0, -7, 10},
        {0, 192, 64, 64, 4, 0, -7, -1},   {64, 192, 64, 64, 4, 0, -7, -1}, {128, 192, 64, 64, 4, 0, -7, -1},
        {192, 192, 64, 64, 4, 0, -7, 12}, {0, 256, 64, 64, 12, 0, -7, -1}, {64, 256, 64, 64, 12, 0, -7, 16},
    };
    for (int i = 0; i < 18; ++i) EXPECT_EQ(ValuesOf(Records()[i]), want[i]) << "frame " << i;
}

TEST_F(EnemyLayoutTest, WorkedExampleTheSameDesignAtBaseSixtyOfPictureEighteen)
{
    Layout(18);
    EXPECT_EQ(ValuesOf(Records()[60]), (FrameValues{512, 0, 64, 64, 4, 0, -7, -1}));
    EXPECT_EQ(ValuesOf(Records()[67]), (FrameValues{704, 64, 64, 64, 4, 0, -7, 60}));
    EXPECT_EQ(ValuesOf(Records()[77]), (FrameValues{576, 256, 64, 64, 12, 0, -7, 76}));
    EXPECT_EQ(Records()[69].next, 68);
}

TEST_F(EnemyLayoutTest, EmptyFrameNumbersFollowFromTheBlocks)
{
    struct Case {
        int picture;
        std::vector<int> empty;
    };
    const Case cases[] = {
        {0, FrameList({{18, 19}, {43, 49}, {74, 79}})},
        {34, FrameList({{36, 39}, {62, 79}, {111, 119}})},
        // Only 78 and 79 lie between blocks; 56 is the empty frame type 40's SPECIAL holds on.
        {18, {56, 78, 79}},
        // Type 7's empty frames 9..11 lie inside its block at 80.
        {1, FrameList({{15, 19}, {42, 49}, {72, 79}, {89, 91}})},
    };
    for (const Case& c : cases) {
        Layout(c.picture);
        EXPECT_EQ(EmptyFrames(gLastFrame), c.empty) << "picture " << c.picture;
    }
    Layout(18);
    EXPECT_EQ(ValuesOf(Records()[56]), (FrameValues{0, 0, 0, 0, 0, 0, 0, 56}));
}

// Every frame in a block is its design's frame placed at the block; every other frame of the
// picture is all zero.
TEST_F(EnemyLayoutTest, EveryBlockIsItsDesignPlacedAtTheBlock)
{
    for (const EnemyPicture& p : kEnemyPictureTable) {
        SCOPED_TRACE("picture " + std::to_string(p.picture));
        Layout(p.picture);
        std::vector<int> owner(p.frames, -1);
        for (const EnemyBlock& b : p.blocks) {
            SCOPED_TRACE("type " + std::to_string(b.type));
            const EnemyDesign* design = FindEnemyDesign(b.type);
            ASSERT_NE(design, nullptr);
            EXPECT_EQ(b.last - b.first + 1, design->frames);

            auto staging = std::make_unique<FrameStaging>();
            ClearFrameStaging(*staging, design->frames - 1);
            ASSERT_EQ(ExpandFrameRuns(*staging, design->frames - 1, design->chains), 0);
            for (int k = 0; k < design->frames; ++k) {
                const int f = b.first + k;
                owner[f] = b.type;
                FrameValues want = ValuesOf(*staging, k);
                if (want.w > 0) {
                    want.x += b.x;
                    want.y += b.y;
                }
                const bool allZero = want == FrameValues{};   // an empty frame inside the design
                if (want.next >= 0 && !allZero) want.next += b.first;
                EXPECT_EQ(ValuesOf(Records()[f]), want) << "frame " << f;
            }
        }
        for (int f = 0; f < p.frames; ++f) {
            if (owner[f] < 0) {
                EXPECT_EQ(ValuesOf(Records()[f]), (FrameValues{})) << "frame " << f;
            }
        }
    }
}

TEST_F(EnemyLayoutTest, BlocksFollowTheRulesOfThePicture)
{
    std::vector<int> pictureOfType(kEnemyTypeCount, -1);
    for (const EnemyPicture& p : kEnemyPictureTable) {
        SCOPED_TRACE("picture " + std::to_string(p.picture));
        const int dungeon = p.picture / 8;
        const int floor = p.picture % 8;
        const int firstType = dungeon < 4 ? 16 * dungeon + 4 * floor : 64 + 4 * floor;

        // Frame order: the first block at 0, bases multiples of 10, at most 18 empty frames
        // between blocks, and the last block ending on the last frame.
        EXPECT_EQ(p.blocks[0].first, 0);
        EXPECT_EQ(p.blocks[3].last, p.frames - 1);
        std::vector<int> types;
        for (int i = 0; i < kBlocksPerEnemyPicture; ++i) {
            const EnemyBlock& b = p.blocks[i];
            EXPECT_EQ(b.first % 10, 0) << "type " << b.type;
            if (i > 0) {
                const int gap = b.first - p.blocks[i - 1].last - 1;
                EXPECT_GE(gap, 0) << "type " << b.type;
                EXPECT_LE(gap, 18) << "type " << b.type;
            }
            types.push_back(b.type);
            ASSERT_TRUE(b.type >= 0 && b.type < kEnemyTypeCount);
            EXPECT_EQ(pictureOfType[b.type], -1) << "type " << b.type << " on two pictures";
            pictureOfType[b.type] = p.picture;
        }
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, (std::vector<int>{firstType, firstType + 1, firstType + 2, firstType + 3}));

        // In pixels: each block's origin is the top-left of its cells, and no cell of one block
        // shares a pixel with a cell of another. (Blocks may reach into each other's bounding
        // boxes: type 71's lower rows lie below type 69's block.)
        Layout(p.picture);
        for (const EnemyBlock& b : p.blocks) {
            float x0 = 1e9f;
            float y0 = 1e9f;
            for (int f = b.first; f <= b.last; ++f) {
                const FrameRecord& r = Records()[f];
                if (r.w <= 0) continue;
                x0 = std::min(x0, r.x);
                y0 = std::min(y0, r.y);
            }
            EXPECT_EQ(x0, static_cast<float>(b.x)) << "type " << b.type;
            EXPECT_EQ(y0, static_cast<float>(b.y)) << "type " << b.type;
        }
        for (int i = 0; i < kBlocksPerEnemyPicture; ++i) {
            for (int j = i + 1; j < kBlocksPerEnemyPicture; ++j) {
                const EnemyBlock& a = p.blocks[i];
                const EnemyBlock& c = p.blocks[j];
                for (int f = a.first; f <= a.last; ++f) {
                    for (int g = c.first; g <= c.last; ++g) {
                        const FrameRecord& r = Records()[f];
                        const FrameRecord& q = Records()[g];
                        if (r.w <= 0 || q.w <= 0) continue;
                        const bool meet = r.x < q.x + q.w && q.x < r.x + r.w && r.y < q.y + q.h && q.y < r.y + r.h;
                        EXPECT_FALSE(meet) << "frame " << f << " of type " << a.type << " and frame " << g
                                           << " of type " << c.type;
                    }
                }
            }
        }
    }
    for (int t = 0; t < kEnemyTypeCount; ++t) EXPECT_NE(pictureOfType[t], -1) << "type " << t;
}

// Every link of a block's frames stays in the block, and every chain started in a block, walked
// to its end, stays there and shows only frames with a cell, but for type 40's held empty frame.
TEST_F(EnemyLayoutTest, EveryChainStaysInsideItsBlock)
{
    for (const EnemyPicture& p : kEnemyPictureTable) {
        SCOPED_TRACE("picture " + std::to_string(p.picture));
        Layout(p.picture);
        for (const EnemyBlock& b : p.blocks) {
            SCOPED_TRACE("type " + std::to_string(b.type));
            for (int f = b.first; f <= b.last; ++f) {
                const FrameRecord& r = Records()[f];
                if (r.w == 0 && r.next == 0) continue;   // an empty frame inside a design
                const int next = r.next >= 0 ? r.next : f + 1;
                EXPECT_GE(next, b.first) << "frame " << f;
                EXPECT_LE(next, b.last) << "frame " << f;

                if (r.w == 0) continue;
                const ChainWalk walk = WalkChain(Records(), p.frames - 1, f);
                EXPECT_EQ(walk.leftAt, -1) << "from frame " << f;
                for (int g : walk.frames) {
                    EXPECT_TRUE(g >= b.first && g <= b.last) << "from frame " << f << " to " << g;
                    const bool heldEmpty = b.type == 40 && g == b.first + 16;
                    EXPECT_TRUE(Records()[g].w > 0 || heldEmpty) << "from frame " << f << " to " << g;
                }
            }
        }
    }
}

TEST_F(EnemyLayoutTest, ADesignSharedByTypesDiffersOnlyInFrameNumbersAndCells)
{
    struct Place {
        int picture, base, x, y;
    };
    // Types 1, 31, 54 and 64.
    const Place places[] = {{0, 20, 0, 320}, {11, 100, 448, 0}, {25, 0, 0, 0}, {32, 0, 320, 0}};
    std::vector<std::vector<FrameValues>> relative;
    for (const Place& p : places) {
        Layout(p.picture);
        std::vector<FrameValues> recs;
        for (int k = 0; k < 23; ++k) {
            FrameValues r = ValuesOf(Records()[p.base + k]);
            r.x -= p.x;
            r.y -= p.y;
            if (r.next >= 0) r.next -= p.base;
            recs.push_back(r);
        }
        relative.push_back(recs);
    }
    for (size_t i = 1; i < relative.size(); ++i) EXPECT_EQ(relative[i], relative[0]) << "picture " << places[i].picture;
    EXPECT_EQ(relative[0][14], (FrameValues{128, 192, 64, 64, 4, 0, -7, 14}));
}

// Numbers without a layout change nothing: no begin, no store, no cut.
TEST_F(EnemyLayoutTest, PictureNumbersWithoutALayoutLeaveTheSlotAlone)
{
    const int numbers[] = {4, 5, 6, 7, 12, 15, 20, 23, 28, 31, 37, 40, 41, 42, -1, INT_MIN, 1000};
    Layout(33);
    auto before = std::make_unique<FrameRecord[]>(kFramesPerSlot);
    std::memcpy(before.get(), Records(), sizeof(FrameRecord) * kFramesPerSlot);
    std::vector<int> handles(gFrameHandles[kEnemySlot], gFrameHandles[kEnemySlot] + kFramesPerSlot);
    for (int g : numbers) {
        gLastFrame = 777;
        Layout(g);
        EXPECT_EQ(gLastFrame, 777) << "picture " << g;
        EXPECT_EQ(std::memcmp(before.get(), Records(), sizeof(FrameRecord) * kFramesPerSlot), 0) << "picture " << g;
        EXPECT_EQ(std::vector<int>(gFrameHandles[kEnemySlot], gFrameHandles[kEnemySlot] + kFramesPerSlot), handles)
            << "picture " << g;
    }
}

// Frames between blocks are staged as zeros whatever the staging held, so a picture loaded after
// another layout (a boss sheet in the same slot) has no stray frames.
TEST_F(EnemyLayoutTest, FramesBetweenBlocksAreEmptyWhateverCameBefore)
{
    const FrameRun junk[] = {
        {.from = 0, .to = kFramesPerSlot - 1, .place = Place::At, .w = 9, .h = 9, .x = 9, .y = 9, .dur = 9,
         .offX = 9, .offY = 9, .link = Link::Each},
    };
    ExpandFrameRuns(gFrameStaging, kFramesPerSlot - 1, MakeRunTable(junk));
    SetBossFrameLayout(0);
    Layout(0);
    for (int f : FrameList({{18, 19}, {43, 49}, {74, 79}})) {
        EXPECT_EQ(ValuesOf(Records()[f]), (FrameValues{})) << "frame " << f;
    }
    for (int f = 111; f < 512; ++f) EXPECT_EQ(Records()[f].w, 0.0f) << "frame " << f;
}

TEST_F(EnemyLayoutTest, GoldenDumps)
{
    for (const EnemyPicture& p : kEnemyPictureTable) {
        Layout(p.picture);
        char name[32];
        std::snprintf(name, sizeof name, "enemy_%02d", p.picture);
        const std::string diff = CompareWithGolden(name, DumpFrameTable(Records(), p.frames - 1));
        EXPECT_EQ(diff, "");
    }
}

}  // namespace
