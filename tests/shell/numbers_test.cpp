// Numbers, play time, side arrows and the caption bar, read from the kit recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/draw_log.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

// Draws runs a drawing call and returns the kit recorder's lines, such as "53:400 at 10,20", for
// comparison.
class Numbers : public FrameDrawFixture {};

using Lines = std::vector<std::string>;

}  // namespace

TEST(CountDigits, OneForZeroAndBelowElseTheDecimalLength)
{
    // Zero and negative values count as one digit, and 2147483647 as ten.
    const int cases[][2] = {{0, 1},    {9, 1},      {10, 2},      {1000, 4},
                            {999999, 6}, {-5, 1}, {2147483647, 10}, {100, 3}};
    for (const auto& c : cases) EXPECT_EQ(CountDigits(c[0]), c[1]) << c[0];
}

TEST_F(Numbers, DigitsAndTheirAlignments)
{
    EXPECT_EQ(Draws([] { DrawNumber(NumberAlign::LEFT, 10, 20, 0, 400, 8); }),
              (Lines{"53:400 at 10,20"}));
    // Each digit d is drawn as index base + d, one width apart. For example, 1205 with base 500
    // and width 7 gives 501, 502, 500 and 505 at x 10, 17, 24 and 31.
    EXPECT_EQ(Draws([] { DrawNumber(NumberAlign::LEFT, 10, 20, 1205, 500, 7); }),
              (Lines{"53:501 at 10,20", "53:502 at 17,20", "53:500 at 24,20", "53:505 at 31,20"}));
    // Centre moves by trunc(3 x 9 x 0.5) = 13, right by the whole width 27.
    EXPECT_EQ(Draws([] { DrawNumber(NumberAlign::CENTRE, 100, 5, 123, 0, 9); }),
              (Lines{"53:1 at 87,5", "53:2 at 96,5", "53:3 at 105,5"}));
    // Right alignment moves the start back by the whole width: 100 - 3 × 9 = 73.
    EXPECT_EQ(Draws([] { DrawNumber(NumberAlign::RIGHT, 100, 5, 123, 0, 9); }),
              (Lines{"53:1 at 73,5", "53:2 at 82,5", "53:3 at 91,5"}));
    // Float positions are truncated per digit.
    EXPECT_EQ(Draws([] { DrawNumber(NumberAlign::LEFT, 10.6f, 3.9f, 47, 0, 5); }),
              (Lines{"53:4 at 10,3", "53:7 at 15,3"}));
    // The lower view centres on the middle between the first and the last digit's left edges.
    EXPECT_EQ(Draws([] { DrawNumberLower(100, 5, 123, 0, 9, 1); }),
              (Lines{"lower 53:1 at 91,5", "lower 53:2 at 100,5", "lower 53:3 at 109,5"}));
    // With the last argument 0 the number is not centred and starts at x 100. Above, with 1, the
    // span between the first and last digits' left edges is 18, and 100 - 9 gives 91.
    EXPECT_EQ(Draws([] { DrawNumberLower(100, 5, 60, 400, 8, 0); }),
              (Lines{"lower 53:406 at 100,5", "lower 53:400 at 108,5"}));
    // The largest value keeps all ten digits.
    Lines big = Draws([] { DrawNumber(NumberAlign::LEFT, 0, 0, 2147483647, 0, 10); });
    // All ten digits are drawn 10 apart, so the last one lands at x 90.
    ASSERT_EQ(big.size(), 10u);
    EXPECT_EQ(big[0], "53:2 at 0,0");
    EXPECT_EQ(big[9], "53:7 at 90,0");
}

TEST_F(Numbers, PlayTimeDigits)
{
    struct Case {
        int frames;
        const char* digits;   // h h m m s s
    };
    // These cases count 60 frames per second. 223199 frames is 3719.98 s, which shows as 01:01:59.
    // 21600000 frames is exactly 100 hours, and it and anything larger stay at 99:59:59.
    const Case cases[] = {{0, "000000"}, {223199, "010159"}, {21599999, "995959"},
                          {21600000, "995959"}, {2147483647, "995959"}, {3600 * 65 + 61, "010501"}};
    // The digits come in pairs 8 apart, with a gap of 14 between pairs. Index 412 is drawn in each
    // gap, at x 24 and x 46.
    const int x[6] = {10, 18, 32, 40, 54, 62};
    for (const Case& c : cases) {
        Lines lines = Draws([&] { DrawPlayTime(c.frames, 10, 30); });
        Lines expected;
        for (int i = 0; i < 6; ++i)
            expected.push_back("53:" + std::to_string(400 + (c.digits[i] - '0')) + " at " +
                               std::to_string(x[i]) + ",30");
        expected.push_back("53:412 at 24,30");
        expected.push_back("53:412 at 46,30");
        EXPECT_EQ(lines, expected) << c.frames;
    }
}

TEST(PlayTimeDigit, UnitsAndTensOfEachUnit)
{
    struct Case {
        int frames, unit, which, digit;
    };
    // unit picks hours, minutes, seconds or hundredths (0 to 3), and which picks units (0) or tens
    // (1). Any other unit or which gives 0. An hour is 216000 frames, and 123 hours gives a tens
    // digit of 2.
    const Case cases[] = {
        {60, 3, 0, 9},  {60, 3, 1, 9},   {3, 3, 0, 4},  {3, 3, 1, 0},  // hundredths at 100/60 in single precision
        {120, 3, 0, 9}, {90, 3, 0, 9},   {90, 3, 1, 4},                // 90 frames: 149
        {216000 * 37, 0, 0, 7}, {216000 * 37, 0, 1, 3}, {216000 * 123, 0, 1, 2},
        {3600 * 65, 1, 0, 5}, {3600 * 65, 1, 1, 0},   // minutes 65: tens 6 mod 6
        {60 * 59, 2, 0, 9}, {60 * 59, 2, 1, 5},
        {60, 3, 2, 0},  {60, 4, 0, 0},   {60, -1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPlayTimeDigit(c.frames, c.unit, c.which), c.digit)
            << c.frames << " unit " << c.unit << " which " << c.which;
}

TEST_F(Numbers, SideArrowsStepInwardsEveryEightFrames)
{
    // The offset is (frame / 8) mod 3, so frames 0 and 7 give 0, frame 8 gives 1, frame 16 gives 2
    // and frame 24 returns to 0. The arrows move in from x 150 and x 250, symmetric about x 200.
    const int steps[][2] = {{0, 0}, {7, 0}, {8, 1}, {16, 2}, {24, 0}, {31, 0}};
    for (const auto& s : steps) {
        gFrameCount = s[0];
        int t = s[1];
        EXPECT_EQ(Draws([] { DrawSideArrows(200, 100, 101); }),
                  (Lines{"54:21 centred " + std::to_string(150 + t) + ",100 scale 1 mirror 1",
                         "54:21 centred " + std::to_string(250 - t) + ",100 scale 1 mirror 0"}))
            << "frame " << s[0];
    }
}

TEST_F(Numbers, CaptionBarPlacesCaptionsByTheirWidthsUntilMinusOne)
{
    // The width of 30.7 is truncated to 30 when placing the next caption. The -1 argument ends the
    // caption list, so the arguments after it draw nothing.
    gFrameRecords[9][5].w = 30.7f;
    gFrameRecords[9][7].w = 20.0f;
    Lines lines = Draws([] { DrawCaptionLower(5, 7, -1, 0, 0); });
    ASSERT_EQ(lines.size(), 11u);   // nine window pieces and two captions
    EXPECT_EQ(lines[0], "lower 5:20 at -5,-10");
    EXPECT_EQ(lines[8], "lower 5:108 over 1,-4-319,16");   // the alternative fill
    EXPECT_EQ(lines[9], "lower 9:5 at 4,2");
    EXPECT_EQ(lines[10], "lower 9:7 at 40,2");   // 4 + 30 + 6
}
