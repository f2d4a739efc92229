// The layout protocol: begin, store, cut, and the colour-cell layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/frame_checks.h"

namespace {

constexpr int kSlot = 61;   // a slot that never receives a picture of its own

// Each field gets a distinct value per frame, so a test can tell which fields a step rewrote. From
// the tests the order is duration, offsetX, offsetY, next, reserved, x, y, w, h.
FrameRecord Marked(int i)
{
    return FrameRecord{100 + i, 200 + i, 300 + i, 400 + i, 500 + i, 1.0f + i, 2.0f + i, 3.0f, 4.0f};
}

class FramesTest : public FrameTableTest {
protected:
    void SetUp() override
    {
        // A 256 x 256 picture in the slot gives the cuts room.
        PutTestPicture(kSlot, 256, 256);
        for (int i = 0; i < kFramesPerSlot; ++i) gFrameRecords[kSlot][i] = Marked(i);
    }

    // Stages frame i as a w x 8 cell at (x, 0) that shows 3 frames and goes on.
    static void Stage(int i, float x, float w)
    {
        gFrameStaging.duration[i] = 3;
        gFrameStaging.offsetX[i] = -2;
        gFrameStaging.offsetY[i] = -7;
        gFrameStaging.next[i] = -1;
        gFrameStaging.x[i] = x;
        gFrameStaging.y[i] = 0;
        gFrameStaging.w[i] = w;
        gFrameStaging.h[i] = 8;
    }
};

TEST_F(FramesTest, BeginClearsTheRectanglesOfTheLowerHalfOnly)
{
    // 77 must come back as 0 after the begin step.
    gLastFrame = 77;
    gCurrentSheet = kSlot;
    BeginFrameLayout();
    EXPECT_EQ(gCurrentSheet, kSlot);
    EXPECT_EQ(gLastFrame, 0);
    for (int i = 0; i < kFramesPerSlot; ++i) {
        const FrameRecord& r = gFrameRecords[kSlot][i];
        const FrameRecord m = Marked(i);
        ASSERT_EQ(r.duration, m.duration) << i;
        ASSERT_EQ(r.offsetX, m.offsetX) << i;
        ASSERT_EQ(r.offsetY, m.offsetY) << i;
        ASSERT_EQ(r.next, m.next) << i;
        ASSERT_EQ(r.reserved, m.reserved) << i;
        // Only frames below 512 lose their rectangles; every frame keeps its other fields.
        if (i < 512) {
            ASSERT_TRUE(r.x == 0 && r.y == 0 && r.w == 0 && r.h == 0) << i;
        } else {
            ASSERT_TRUE(r.x == m.x && r.y == m.y && r.w == m.w && r.h == m.h) << i;
        }
    }
}

TEST_F(FramesTest, BeginTurnsAnAliasIntoItsSlot)
{
    gCurrentSheet = 72;   // the boss picture's id shares the enemy slot
    BeginFrameLayout();
    EXPECT_EQ(gCurrentSheet, 29);
}

TEST_F(FramesTest, StoreCopiesEveryStagedFieldUpToTheLastFrameButNotReserved)
{
    gCurrentSheet = kSlot;
    BeginFrameLayout();
    for (int i = 0; i <= 3; ++i) Stage(i, 8.0f * i, 8);
    gFrameStaging.next[3] = 3;
    gFrameStaging.next[4] = 99;   // staged beyond the last frame: not stored
    gLastFrame = 3;
    StoreFrameLayout();
    for (int i = 0; i <= 3; ++i) {
        const FrameRecord& r = gFrameRecords[kSlot][i];
        EXPECT_EQ(r.duration, 3);
        EXPECT_EQ(r.offsetX, -2);
        EXPECT_EQ(r.offsetY, -7);
        EXPECT_EQ(r.next, i == 3 ? 3 : -1);
        // reserved keeps Marked's 500 + i, because the store never writes it.
        EXPECT_EQ(r.reserved, 500 + i);
        EXPECT_EQ(r.x, 8.0f * i);
        EXPECT_EQ(r.w, 8.0f);
    }
    EXPECT_EQ(gFrameRecords[kSlot][4].next, Marked(4).next);
}

TEST_F(FramesTest, CutMakesOneSubImagePerFrameWithAWidth)
{
    gCurrentSheet = kSlot;
    BeginFrameLayout();
    Stage(0, 0, 16);
    Stage(1, 0, 0);                                              // empty between used frames
    Stage(2, 47.9f, 16);                                         // cut from column 47
    Stage(3, 0, -4);                                             // negative width
    Stage(4, 0, std::numeric_limits<float>::quiet_NaN());        // not a number
    Stage(5, 16.5f, 10.99f);
    gLastFrame = 5;
    StoreFrameLayout();
    // The skipped frames' handles are taken after the store, so the test can show the cut leaves
    // them unchanged.
    const int skippedBefore[] = {gFrameHandles[kSlot][1], gFrameHandles[kSlot][3], gFrameHandles[kSlot][4]};

    CutRecorder recorder(kSlot);
    CutFrames(gLastFrame);
    // FrameCut reads (frame, x, y, w, h). 47.9, 16.5 and 10.99 truncate to 47, 16 and 10; frames
    // 1, 3 and 4 have no positive width and are skipped.
    const std::vector<FrameCut> expected = {
        {0, 0, 0, 16, 8}, {2, 47, 0, 16, 8}, {5, 16, 0, 10, 8},
    };
    EXPECT_EQ(recorder.Cuts(), expected);
    EXPECT_EQ(gFrameHandles[kSlot][1], skippedBefore[0]);
    EXPECT_EQ(gFrameHandles[kSlot][3], skippedBefore[1]);
    EXPECT_EQ(gFrameHandles[kSlot][4], skippedBefore[2]);
}

TEST_F(FramesTest, CutWithANegativeLastCutsNothingAndLastZeroCutsFrameZeroOnly)
{
    gCurrentSheet = kSlot;
    BeginFrameLayout();
    for (int i = 0; i < 4; ++i) Stage(i, 8.0f * i, 8);
    gLastFrame = 3;
    StoreFrameLayout();

    CutRecorder none(kSlot);
    // A negative last frame gives no cut at all.
    CutFrames(-1);
    EXPECT_TRUE(none.Cuts().empty());

    CutRecorder first(kSlot);
    CutFrames(0);
    EXPECT_EQ(first.Cuts(), (std::vector<FrameCut>{{0, 0, 0, 8, 8}}));
}

TEST_F(FramesTest, CutsOfAPictureThatFailedToLoadAreInvalid)
{
    // -1 stands for a picture that failed to load.
    gImageSlots[kSlot].handle = -1;
    gCurrentSheet = kSlot;
    BeginFrameLayout();
    Stage(0, 0, 8);
    StoreFrameLayout();
    CutFrames(0);
    // The cut stores -1 for the frame's handle.
    EXPECT_EQ(gFrameHandles[kSlot][0], -1);
    EXPECT_EQ(gFrameRecords[kSlot][0].w, 8.0f);   // the record keeps its size
}

TEST_F(FramesTest, ColourLayoutWritesSixtyFourCellsAndCutsFortyNine)
{
    PutTestPicture(kSlot, 8, 8);
    CutRecorder recorder(kSlot);
    SetColorFrameLayout(kSlot);
    for (int i = 0; i < 64; ++i) {
        const FrameRecord& r = gFrameRecords[kSlot][i];
        // Cell i is 1 x 1 at column i % 8, row i / 8; for example, cell 9 is at (1, 1).
        EXPECT_TRUE(r.x == i % 8 && r.y == i / 8 && r.w == 1 && r.h == 1) << i;
        EXPECT_EQ(r.duration, Marked(i).duration) << i;   // the other fields stay
    }
    EXPECT_EQ(gFrameRecords[kSlot][64].w, 0.0f);          // cleared by the begin step
    const std::vector<FrameCut> cuts = recorder.Cuts();
    // Only frames 0..48 are cut, so the last cut, frame 48, is column 0 of row 6.
    ASSERT_EQ(cuts.size(), 49u);
    EXPECT_EQ(cuts.front(), (FrameCut{0, 0, 0, 1, 1}));
    EXPECT_EQ(cuts.back(), (FrameCut{48, 0, 6, 1, 1}));
}

}  // namespace
