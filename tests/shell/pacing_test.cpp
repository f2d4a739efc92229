// Frame pacing on the virtual clock: frame f of each second is released no earlier than 16f ms
// after frame 0, the next second's frame 0 no earlier than 1,000 ms after it.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/headless.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

class Pacing : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(Boot(), 0);
        HeadlessSetFlipStepMs(0);
    }

    // Calls PaceFrame with the clock at `now`; answers the sleep it asked for, 0 for none.
    int PaceAt(int64_t now)
    {
        HeadlessSetNowMs(now);
        size_t before = HeadlessSleeps().size();
        PaceFrame();
        if (HeadlessSleeps().size() == before) return 0;
        EXPECT_EQ(HeadlessSleeps().size(), before + 1) << "one sleep per frame at most";
        return HeadlessSleeps().back();
    }
};

}  // namespace

TEST_F(Pacing, FramesKeepTheSixteenMillisecondGrid)
{
    struct Step {
        int64_t now;
        int sleep;
        int frameMs;   // recorded for the frame
    };
    const Step steps[] = {
        {1000, 0, 1000},   // the very first frame does not wait
        {1005, 11, 16},    // frame 1 at 1016
        {1100, 0, 84},     // frame 2 is late
        {1101, 0, 1},      // frame 3 is still behind 1048: no re-anchoring
        {1060, 4, -37},    // frame 4 at 1064, the grid's place, earlier than frame 3 came
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(PaceAt(steps[i].now), steps[i].sleep) << i;
        EXPECT_EQ(gFrameMs[i], steps[i].frameMs) << i;
    }
    EXPECT_EQ(gPaceSecondStart, 1000);
    EXPECT_EQ(gPaceFrameIndex, 5);
}

TEST_F(Pacing, TheLastSlotAbsorbsTheRestOfTheSecondAndTheMeanFollows)
{
    PaceAt(5000);
    for (int f = 1; f < 60; ++f) EXPECT_EQ(PaceAt(5000 + 16 * f - 4), 4) << f;
    EXPECT_EQ(gPaceFrameIndex, 0);
    EXPECT_EQ(gMeanFrameMs, (5000.0 + 59 * 16) / 60.0);

    // Frame 0 of the next second waits for 1,000 ms after this second's frame 0.
    EXPECT_EQ(PaceAt(5000 + 16 * 59), 1000 - 16 * 59);
    EXPECT_EQ(gPaceSecondStart, 6000);
    EXPECT_EQ(gFrameMs[0], 56);
    for (int f = 1; f < 60; ++f) PaceAt(6000 + 16 * f);
    EXPECT_EQ(gMeanFrameMs, (56.0 + 59 * 16) / 60.0);
}

TEST_F(Pacing, SleepsStayWithinZeroAndOneSecond)
{
    PaceAt(100000);
    EXPECT_EQ(PaceAt(99990), 26);       // a clock set back a little: a longer wait
    EXPECT_EQ(PaceAt(-50000000), 1000); // far back: never more than one second at once
    EXPECT_EQ(PaceAt(200000000), 0);    // far ahead: never a negative sleep
    for (int s : HeadlessSleeps()) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 1000);
    }
}

TEST_F(Pacing, MillisecondsBeyondTheIntRangeKeepTheGrid)
{
    const int64_t start = int64_t{3} << 33;   // a monotonic clock after about 100 days
    PaceAt(start);
    EXPECT_EQ(PaceAt(start + 10), 6);
    EXPECT_EQ(gPaceSecondStart, start);
    EXPECT_EQ(gFrameMs[1], 16);
}
