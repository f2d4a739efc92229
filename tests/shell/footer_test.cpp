// The footer row, the syega panel and the menu registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class Footer : public FrameDrawFixture {
protected:
    void SetUp() override
    {
        FrameDrawFixture::SetUp();
        // The effect volume is set after the base setup, so it is in place for every test in this
        // fixture.
        gSeMasterVolume = 0.25f;
    }


    // One frame of the syega panel; answers its draws and counts the effect plays.
    Lines SyegaFrame(int* sounds)
    {
        StartRecording();
        DrawSyegaGain();
        std::vector<KitCall> calls = StopRecording();
        // The bool adds one for each SndPlay call recorded during this frame.
        for (const KitCall& c : calls) *sounds += c.op == "SndPlay";
        // No frame driver runs here, so the counter is advanced by hand after each drawn frame.
        // The expected sound and pulse frames below are read from it.
        ++gFrameCount;
        return Describe(calls);
    }
};

// Builds the expected line for a slot 54 piece drawn rotated on the footer row. Mirror is printed
// with %d, which matches the %g output of a whole-number recorded value.
std::string FooterPiece(int frame, int x, int y, double scale = 1, int mirror = 0)
{
    char text[80];
    snprintf(text, sizeof text, "54:%d centred %d,%d scale %g mirror %d", frame, x, y, scale, mirror);
    return text;
}

}  // namespace

TEST_F(Footer, RowGrowsOneIconPerCallFromEitherSide)
{
    // Side 0 grows the row from the left, side 1 from the right; the counter restarts for each
    // side.
    for (int side = 0; side < 2; ++side) {
        gFooterIconFrames = 0;
        for (int n = 0; n <= 12; ++n) {
            Lines expected;
            // Frame 32 is the left cap. Growing from the left it shows on every call; from the
            // right it shows only once n passes 7.
            if (side == 0 || n > 7) expected.push_back(FooterPiece(32, 30, 216));
            // At most seven middle icons, 44 px apart: from the left at x 62, 106, …, from the
            // right at 326, 282, ….
            for (int i = 0; i < 7 && i < n; ++i)
                expected.push_back(FooterPiece(33, side == 0 ? 62 + 44 * i : 326 - 44 * i, 216));
            if (side == 1 || n > 7) expected.push_back(FooterPiece(34, 370, 216));
            if (n >= 5) {
                // Frame 35 grows by 0.2 per call from n = 5: n = 7 gives 0.4, and n = 10 and above
                // give 1. The value goes through float before it is printed.
                float scale = static_cast<float>(std::min((n - 5) * 0.2, 1.0));
                expected.push_back(side == 0 ? FooterPiece(35, 94, 190, scale, 1)
                                             : FooterPiece(35, 306, 190, scale, 0));
            }
            EXPECT_EQ(Draws([&] { DrawFooterIcons(side); }), expected) << "side " << side << " n " << n;
            // Each call draws with the current counter and then adds one, so after the call for n
            // the counter is n + 1.
            EXPECT_EQ(gFooterIconFrames, n + 1);
        }
    }
    // Spot values: the far end first shows on the 9th call; frame 35 at full size from n = 10.
    gFooterIconFrames = 10;
    EXPECT_EQ(Draws([] { DrawFooterIcons(0); }).back(), FooterPiece(35, 94, 190, 1, 1));
}

TEST_F(Footer, SyegaGainCountsDownWhileThePanelHolds)
{
    gCommonData.syega = 5000;   // the owner has added the gain already
    gSyegaPending = 1234;
    gSyegaGainActive = 1;
    gFrameCount = 0;
    int sounds = 0;
    // For the first 30 frames the panel only moves into place: no sound plays and the frame stops
    // at 30.
    for (int t = 0; t < 30; ++t) SyegaFrame(&sounds);
    EXPECT_EQ(gSyegaGainFrame, 30);
    EXPECT_EQ(sounds, 0);

    // Steps of 30 above 1,000, 5 above 150, 2 above 50, then 1; the panel holds at frame 30.
    std::vector<int> pending;
    int soundFrames = 0;
    while (gSyegaPending > 0) {
        // The prediction is made before the frame runs: a sound is expected whenever the counter
        // is even at that moment.
        soundFrames += gFrameCount % 2 == 0;
        SyegaFrame(&sounds);
        pending.push_back(gSyegaPending);
        EXPECT_EQ(gSyegaGainFrame, 30);
        ASSERT_LT(pending.size(), 1000u);
    }
    // Worked steps: 1234 falls by 30 eight times to 994, then by 5 169 times to 149, by 2 50 times
    // to 49, and by 1 49 times to 0. That makes 276 frames.
    ASSERT_EQ(pending.size(), 8u + 169u + 50u + 49u);
    EXPECT_EQ(pending[0], 1204);
    EXPECT_EQ(pending[7], 994);
    EXPECT_EQ(pending[8], 989);
    EXPECT_EQ(pending[8 + 168], 149);
    EXPECT_EQ(pending[8 + 169], 147);
    EXPECT_EQ(pending[8 + 169 + 49], 49);
    EXPECT_EQ(pending[8 + 169 + 50], 48);
    EXPECT_EQ(sounds, soundFrames);
    // Half of the 276 counting frames have an even counter.
    EXPECT_EQ(sounds, 138);   // every second frame of 276

    // The shown balance has reached the whole amount: 5,000 right-aligned from x 306.
    Lines lines = SyegaFrame(&sounds);
    // The digits come least significant first, 8 px apart leftward from x 306, and digit d is
    // frame d + 4. So 5000 draws 4, 4, 4, 9.
    const Lines balance = {"lower 60:4 at 306,3", "lower 60:4 at 298,3", "lower 60:4 at 290,3",
                           "lower 60:9 at 282,3"};
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()), balance);
    EXPECT_EQ(gSyegaGainFrame, 31);

    // Then it runs on to 149, slides out and ends at 160.
    while (gSyegaGainActive == 1) SyegaFrame(&sounds);
    EXPECT_EQ(gSyegaGainFrame, 0);
}

TEST_F(Footer, SyegaPanelOfAZeroGainSlidesInAndOut)
{
    gCommonData.syega = 305;
    gSyegaGainActive = 1;
    gFrameCount = 1;
    int sounds = 0;
    std::vector<Lines> frames;
    while (gSyegaGainActive == 1) {
        frames.push_back(SyegaFrame(&sounds));
        ASSERT_LT(frames.size(), 500u);
    }
    // 160 drawn frames, plus the frame that ends the panel and draws nothing.
    ASSERT_EQ(frames.size(), 161u);   // drawn at t = 0..159, ended at 160
    EXPECT_TRUE(frames.back().empty());
    EXPECT_EQ(sounds, 0);
    // Pairs of t and the badge background's y: it slides in over t 0..9 from -20, holds at 0, and
    // slides out from t 150.
    const int slide[][2] = {{0, -20}, {5, -10}, {9, -2}, {10, 0}, {149, 0}, {150, 0}, {155, -10}, {159, -18}};
    for (const auto& s : slide) {
        ASSERT_FALSE(frames[s[0]].empty());
        EXPECT_EQ(frames[s[0]][0], "lower 60:1 at 240," + std::to_string(s[1])) << "t " << s[0];
    }
    // Inside 10..149 the badge, its pulse and the unchanged balance.
    for (int t : {0, 9, 150, 159}) EXPECT_EQ(frames[t].size(), 1u) << t;
    // 305 drawn as digits 5, 0, 3, which are frames 9, 4, 7.
    const Lines digits = {"lower 60:9 at 306,3", "lower 60:4 at 298,3", "lower 60:7 at 290,3"};
    for (int t : {10, 80, 149}) {
        ASSERT_GE(frames[t].size(), 5u);
        EXPECT_EQ(frames[t][1], "lower 60:3 centred 262,9 scale 1 mirror 0");
        EXPECT_EQ(Lines(frames[t].end() - 3, frames[t].end()), digits) << t;
    }
}

TEST_F(Footer, SyegaBadgePulsesWithTheSine)
{
    gCommonData.syega = 1;
    // Pairs of frame counter and the expected number of frame 2 draws, with the panel held at
    // frame 50.
    const int cases[][2] = {{0, 0}, {1, 1}, {8, 2}, {16, 3}, {32, 4}, {64, 0}, {100, 0}, {160, 4}};
    for (const auto& c : cases) {
        gSyegaGainActive = 1;
        gSyegaGainFrame = 50;
        gFrameCount = c[0];
        Lines lines = Draws([] { DrawSyegaGain(); });
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "lower 60:2 centred 262,9 scale 1 mirror 0"), c[1])
            << "frame " << c[0];
    }
}

TEST_F(Footer, ResetMenuCursorsClearsTheSharedRegistersOnly)
{
    // The title cursors get their own values so the test can show that the reset leaves them
    // alone.
    for (int i = 0; i < 8; ++i) {
        gMenuCursors[i] = i + 1;
        gMenuStates[i] = 10 + i;
        gTitleMenuCursor[i] = 20 + i;
    }
    gSceneFrame = 5;
    gTownScreenFrame = 6;
    gMenuTop = 7;
    EXPECT_EQ(ResetMenuCursors(), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(gMenuCursors[i], 0);
        EXPECT_EQ(gMenuStates[i], 0);
        EXPECT_EQ(gTitleMenuCursor[i], 20 + i);
    }
    EXPECT_EQ(gSceneFrame, 0);
    EXPECT_EQ(gTownScreenFrame, 0);
    EXPECT_EQ(gMenuTop, 0);
}
