// The dungeon's block sheet, its upper layer and the block icons.
#include <gtest/gtest.h>

#include <vector>

#include "sprites/frame_runs.h"
#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

using BlockIconLayout = FrameTableTest;
using BlockLayout = FrameTableTest;

// Puts a 480 x 1024 test picture in slot 21, cuts the block sheet into it and returns that slot's
// records. The picture is put again on each call, so a test can call this more than once.
const FrameRecord* LoadBlocks()
{
    PutTestPicture(21, 480, 1024);
    CutBlockSheet(21, 0);
    return gFrameRecords[21];
}

// With 48-pixel tiles, a 480-wide picture holds 10 tiles per row. Frame 10 opens the second row at
// y 48, and frame 199 is row 19, column 9: x = 9 * 48 = 432, y = 19 * 48 = 912. The 200 tiles end
// at y 960, where the special pieces start.
TEST_F(BlockLayout, TilesSpecialPiecesAndEmptyFrames)
{
    const FrameRecord* block = LoadBlocks();
    EXPECT_EQ(RectOf(block[0]), (FrameRect{0, 0, 48, 48}));
    EXPECT_EQ(RectOf(block[9]), (FrameRect{432, 0, 48, 48}));
    EXPECT_EQ(RectOf(block[10]), (FrameRect{0, 48, 48, 48}));
    EXPECT_EQ(RectOf(block[199]), (FrameRect{432, 912, 48, 48}));

    struct Special {
        int frame;
        FrameRect rect;
        int duration;
    };
    const Special specials[] = {
        {512, {0, 960, 16, 48}, 5},  {515, {16, 1008, 16, 16}, 5}, {519, {48, 976, 16, 16}, 5},
        {521, {144, 960, 16, 16}, 5}, {522, {304, 960, 16, 24}, 0}, {525, {320, 984, 16, 40}, 0},
        {526, {0, 0, 0, 0}, 0},      {529, {0, 0, 0, 0}, 0},       {530, {384, 976, 48, 48}, 0},
        {531, {432, 976, 48, 48}, 0}, {533, {0, 0, 0, 0}, 0},
    };
    // Each special frame names itself as next, so it stays on itself once shown. The empty ones
    // (526, 529, 533) keep a zero rectangle as well as a zero offset.
    for (const Special& s : specials) {
        const FrameRecord& r = block[s.frame];
        EXPECT_EQ(RectOf(r), s.rect) << s.frame;
        EXPECT_EQ(r.duration, s.duration) << s.frame;
        EXPECT_EQ(r.next, s.frame) << s.frame;
        EXPECT_TRUE(r.offsetX == 0 && r.offsetY == 0) << s.frame;
    }
    // The frames between the tiles and the special pieces are never given a rectangle.
    for (int f = 200; f <= 511; ++f) ASSERT_EQ(block[f].w, 0.0f) << f;
}

TEST_F(BlockLayout, FramesAboveFiveElevenOutliveTheNextBeginAndAreCutAgainOnReload)
{
    LoadBlocks();
    // The dump of the upper layer is taken before the begin step, so it can be compared with the
    // dump taken afterwards.
    const std::string upper = DumpFrameTable(gFrameRecords[21] + 512, 21);

    gCurrentSheet = 21;
    BeginFrameLayout();   // another picture starting in the slot clears only 0..511
    EXPECT_EQ(gFrameRecords[21][0].w, 0.0f);
    EXPECT_EQ(DumpFrameTable(gFrameRecords[21] + 512, 21), upper);

    // The recorder collects the cuts made in slot 21 from here on, so only the reload's cuts are
    // counted.
    CutRecorder recorder(21);
    LoadBlocks();
    std::vector<int> upperCuts;
    for (const FrameCut& cut : recorder.Cuts()) {
        if (cut.frame >= 512) upperCuts.push_back(cut.frame);
    }
    // The reload cuts 512..525, 530 and 531 again, but not 526..529, 532 or 533.
    EXPECT_EQ(upperCuts, (std::vector<int>{512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522,
                                           523, 524, 525, 530, 531}));
}

// A 192-wide picture holds four 48-pixel cells per row. Frame 5 is row 1, column 1 at (48, 48),
// and frame 15 is row 3, column 3 at (144, 144). The layout stops at frame 15.
TEST_F(BlockLayout, UpperLayerHoldsEachOfItsSixteenCells)
{
    PutTestPicture(32, 192, 192);
    RunLayoutMember(32, SetBlockUpFrameLayout);
    EXPECT_EQ(gLastFrame, 15);
    const FrameRecord* up = gFrameRecords[32];
    EXPECT_EQ(RectOf(up[5]), (FrameRect{48, 48, 48, 48}));
    EXPECT_EQ(RectOf(up[15]), (FrameRect{144, 144, 48, 48}));
    for (int f = 0; f <= 15; ++f) {
        // Frames 0..7 are shown for 5 ticks each and 8..15 for 0, and every frame comes back to
        // itself.
        EXPECT_EQ(up[f].duration, f <= 7 ? 5 : 0) << f;
        EXPECT_EQ(up[f].next, f) << f;
    }
}

TEST_F(BlockIconLayout, SymbolsLoopOrHoldAndTheGapStaysEmpty)
{
    // The icons are laid out directly, not through RunLayoutMember, after a 480 x 480 picture is
    // put in slot 22.
    PutTestPicture(22, 480, 480);
    SetBlockIconFrameLayout();
    const FrameRecord* icons = gFrameRecords[22];

    std::vector<int> loop;
    // Six frames of 5 ticks each, then back to 20: the 35 ticks asked for end on the first frame
    // of the second loop.
    for (int f : {20, 21, 22, 23, 24, 25, 20}) loop.insert(loop.end(), 5, f);
    EXPECT_EQ(ShownFrames(icons, 179, 20, 35), loop);
    // For rows 2..6 the chain starting at 10 * r runs six frames and loops back to its start. For
    // rows 2..5 frame 10 * r + 6 holds on itself; row 6 is left out because 66 starts the long
    // chain checked below.
    for (int r = 2; r <= 6; ++r) {
        const ChainWalk walk = WalkChain(icons, 179, 10 * r);
        EXPECT_EQ(walk.loopsTo, 10 * r) << r;
        EXPECT_EQ(walk.frames.size(), 6u) << r;
        if (r <= 5) {
            EXPECT_EQ(WalkChain(icons, 179, 10 * r + 6).heldAt, 10 * r + 6) << r;
        }
    }

    // 66..99 form one chain that runs into the empty frame 100.
    const ChainWalk tail = WalkChain(icons, 99, 66);
    // 66..99 is 34 frames, and the walk leaves the chain at 100.
    EXPECT_EQ(tail.frames.size(), 34u);
    EXPECT_EQ(tail.leftAt, 100);
    // Every field the check reads is zero in 100..169, including next, so these frames point at
    // frame 0.
    for (int f = 100; f <= 169; ++f) {
        const FrameRecord& r = icons[f];
        ASSERT_TRUE(r.w == 0 && r.duration == 0 && r.next == 0 && r.offsetY == 0) << f;
    }
    // The last row holds ten 48 x 40 icons at y 336, each holding on itself: frame 173 is at x = 3
    // * 48 = 144.
    for (int f = 170; f <= 179; ++f) {
        EXPECT_EQ(RectOf(icons[f]), (FrameRect{48 * (f - 170), 336, 48, 40})) << f;
        EXPECT_EQ(icons[f].next, f) << f;
    }
}

}  // namespace
