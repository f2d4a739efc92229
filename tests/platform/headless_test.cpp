/*
 * Tests for the headless kit backend: key names, input scripts, a clock that moves only when told,
 * injected failures, PNG shots of chosen frames and settings read from the environment. Each test
 * builds a HeadlessKit and sets script, time or shots before kit.Start(). It then drives frames
 * through SysProcessMessages and KitBackend()->Present. The last test starts the kit through
 * SysInitKit from environment variables instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "support/headless_kit.h"
#include "support/png_read.h"

TEST(HeadlessInput, KeyNamesAndCodes)
{
    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"Z", 44},        {"x", 45},       {"UP", 200},    {"Down", 208},   {"LEFT", 203},
        {"RIGHT", 205},   {"RCTRL", 157},  {"ESC", 1},     {"SPACE", 57},   {"ADD", 78},
        {"NUMPAD0", 82},  {"HOME", 199},   {"DELETE", 211}, {"AT", 0x91},   {"SEMICOLON", 39},
        {"KEY1", 2},      {"KEY0", 11},    {"44", 44},     {"0x9D", 157},   {"0", 0},
        {"255", 255},     {"256", -1},     {"-1", -1},     {"NOPE", -1},    {"", -1},
    };
    // Names ignore case ("x" is 45), numbers may be decimal or hex, and anything outside 0 to 255,
    // unknown or empty gives -1.
    for (const Case& c : cases) EXPECT_EQ(HeadlessKeyCode(c.name), c.code) << c.name;
}

TEST(HeadlessInput, ScriptRejectsABadLineAndNamesIt)
{
    HeadlessKit kit;
    const char* bad[] = {
        "0 Z",           // too few fields
        "0 Z 1 2",       // too many
        "-1 Z 1",        // frame below 0
        "0 NOKEY 1",     // unknown key
        "0 Z 0",         // held for no frame
        "a Z 1",
    };
    for (const char* line : bad) {
        KitLogClearMemory();
        EXPECT_EQ(HeadlessLoadInputScript(std::string("# ok\n1 X 2\n") + line + "\n"), -1) << line;
        ASSERT_FALSE(KitLogLines().empty());
        EXPECT_NE(KitLogLines().back().find("line 3"), std::string::npos) << KitLogLines().back();
    }
    // Blank lines, whitespace-only lines, trailing comments and a lower-case key name are all
    // accepted.
    EXPECT_EQ(HeadlessLoadInputScript("\n# only comments\n   \n2 z 1   # trailing comment\n"), 0);
}

TEST(HeadlessInput, ScriptHoldsKeysOnTheRightFrames)
{
    HeadlessKit kit;
    ASSERT_EQ(HeadlessLoadInputScript("# frame key held\n"
                                      "1 Z 2\n"
                                      "2 UP 1\n"
                                      "4 0x2D 3\n"),
              0);
    ASSERT_EQ(kit.Start(), 0);
    std::vector<std::string> seen;
    // Each SysProcessMessages call is one frame, so eight calls leave HeadlessFrameNumber at 8.
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 5) HeadlessSetKey(57, 1);   // a test's own key joins the script's
        ASSERT_EQ(SysProcessMessages(), 0);
        char keys[256];
        ASSERT_EQ(InpGetKeyStateAll(keys), 0);
        std::string down;
        if (keys[44]) down += "Z";
        if (keys[200]) down += "U";
        if (keys[45]) down += "X";
        if (keys[57]) down += "S";
        seen.push_back(down);
    }
    // Traced: "1 Z 2" holds Z on frames 1 and 2, "2 UP 1" adds UP on frame 2, and "4 0x2D 3" holds
    // X (45) on frames 4 to 6. Space, set at frame 5, stays down through frame 7.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Z", "ZU", "", "X", "XS", "XS", "S"}));
    EXPECT_EQ(HeadlessFrameNumber(), 8);
    // The state is read after another message pump, so the release shows from the next frame on.
    HeadlessReleaseAllKeys();
    SysProcessMessages();
    char keys[256];
    InpGetKeyStateAll(keys);
    EXPECT_EQ(keys[57], 0);
}

TEST(HeadlessClock, MovesOnlyBySleepAndFlip)
{
    HeadlessKit kit;
    HeadlessSetNowMs(1000);
    ASSERT_EQ(kit.Start(), 0);
    EXPECT_EQ(SysGetNowMs(), 1000);
    Sleep(11);
    Sleep(0);
    Sleep(-5);   // recorded, but time never runs backwards
    // 1000 + 11 = 1011; the zero and negative sleeps leave the clock alone.
    EXPECT_EQ(SysGetNowMs(), 1011);
    // Every sleep is recorded as asked, negative included.
    EXPECT_EQ(HeadlessSleeps(), (std::vector<int>{11, 0, -5}));

    uint32_t pixels[4] = {};
    EXPECT_EQ(KitBackend()->Present(pixels, 2, 2), 0);
    EXPECT_EQ(SysGetNowMs(), 1011);   // the default flip step is 0
    HeadlessSetFlipStepMs(16);
    EXPECT_EQ(KitBackend()->Present(pixels, 2, 2), 0);
    // With a 16 ms step, one Present moves 1011 to 1027; HeadlessFlipCount counts both presents.
    EXPECT_EQ(SysGetNowMs(), 1027);
    EXPECT_EQ(HeadlessFlipCount(), 2);

    DateTimeRecord date{2020, 2, 29, 23, 5, 7};
    HeadlessSetDateTime(date);
    DateTimeRecord got{};
    ASSERT_EQ(SysGetDateTime(&got), 0);
    EXPECT_EQ(got.year, 2020);
    EXPECT_EQ(got.hour, 23);
    EXPECT_EQ(got.minute, 5);
    // A null target fails with -1 rather than writing anywhere.
    EXPECT_EQ(SysGetDateTime(nullptr), -1);
}

TEST(HeadlessFailures, EndTheLoopsCalls)
{
    HeadlessKit kit;
    ASSERT_EQ(kit.Start(), 0);
    uint32_t pixel = 0;
    EXPECT_EQ(SysProcessMessages(), 0);
    EXPECT_EQ(KitHeadlessClearFails(), 0);
    // The three counts, in order, make SysProcessMessages fail, make KitHeadlessClearFails go from
    // 0 to 1 while the pump still succeeds, and make Present return -1. Zeros restore success.
    HeadlessSetFailures(1, 0, 0);
    EXPECT_NE(SysProcessMessages(), 0);
    HeadlessSetFailures(0, 1, 0);
    EXPECT_EQ(SysProcessMessages(), 0);
    EXPECT_EQ(KitHeadlessClearFails(), 1);
    HeadlessSetFailures(0, 0, 1);
    EXPECT_EQ(KitBackend()->Present(&pixel, 1, 1), -1);
    HeadlessSetFailures(0, 0, 0);
    EXPECT_EQ(KitBackend()->Present(&pixel, 1, 1), 0);
    HeadlessRequestQuit();
    EXPECT_NE(SysProcessMessages(), 0);
    EXPECT_NE(SysProcessMessages(), 0);   // a closed window stays closed
}

TEST(HeadlessShots, SavesTheChosenFramesAsPng)
{
    HeadlessKit kit;
    // Before the colon is the folder and after it the frames to save; frames 1 and 3 get files and
    // frame 2 gets none.
    ASSERT_EQ(HeadlessSetShots("shots:1,3"), 0);
    ASSERT_EQ(kit.Start(), 0);
    const int w = 3, h = 2;
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_EQ(SysProcessMessages(), 0);
        uint32_t pixels[w * h] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, uint32_t(0x102030 + frame)};
        ASSERT_EQ(KitBackend()->Present(pixels, w, h), 0);
    }
    std::string shot = kit.dir().Read("shots/frame00003.png");
    ASSERT_FALSE(shot.empty());
    EXPECT_FALSE(kit.dir().Read("shots/frame00001.png").empty());
    EXPECT_TRUE(kit.dir().Read("shots/frame00002.png").empty());
    int gw = 0, gh = 0;
    std::vector<uint32_t> decoded;
    ASSERT_TRUE(ReadPng(shot, &gw, &gh, &decoded));
    EXPECT_EQ(gw, w);
    EXPECT_EQ(gh, h);
    // The last pixel is 0x102030 plus the frame number, so frame 3's file holds 0x102033.
    EXPECT_EQ(decoded, (std::vector<uint32_t>{0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x102033}));
    EXPECT_EQ(HeadlessFramebuffer().size(), size_t(w * h));
    // HeadlessFramebuffer keeps the last Present, frame 4, hence 0x102034.
    EXPECT_EQ(HeadlessFramebuffer()[5], 0x102034u);

    // No colon, empty folder, empty list, a non-number and a negative frame are all refused.
    for (const char* bad : {"shots", ":1", "shots:", "shots:1,x", "shots:-2"})
        EXPECT_EQ(HeadlessSetShots(bad), -1) << bad;
}

TEST(HeadlessSettings, ComeFromTheEnvironment)
{
    TempDir dir;
    dir.Write("script.txt", "0 Z 1\n");
    // No backend is installed, so SysInitKit builds one from the RAVELKEEP_ variables.
    KitInstallBackend(nullptr);
    {
        ScopedEnv headless("RAVELKEEP_HEADLESS", "1");
        ScopedEnv input("RAVELKEEP_INPUT", "script.txt");
        ScopedEnv seed("RAVELKEEP_SEED", "0x10");
        ScopedEnv shots("RAVELKEEP_SHOTS", "out:0");
        ASSERT_EQ(SysInitKit(), 0);
        ASSERT_EQ(SysProcessMessages(), 0);
        char keys[256];
        InpGetKeyStateAll(keys);
        EXPECT_NE(keys[44], 0);
        // "0x10" is read as hex, giving 16.
        EXPECT_EQ(KitBackend()->RandomSeed(), 16u);
        SysEndKit();
        KitInstallBackend(nullptr);
    }
    struct Case {
        const char* name;
        const char* value;
    } bad[] = {
        {"RAVELKEEP_INPUT", "missing.txt"},
        {"RAVELKEEP_SEED", "-1"},
        {"RAVELKEEP_SEED", "4294967296"},
        {"RAVELKEEP_SHOTS", "nocolon"},
        {"RAVELKEEP_FRAMES", "ten"},
    };
    // Each case fails alone: a missing script, a seed below 0 or at 2^32 (4294967296, one past
    // uint32), a shots spec without a colon, a frame count that is not a number.
    for (const Case& c : bad) {
        ScopedEnv headless("RAVELKEEP_HEADLESS", "1");
        ScopedEnv setting(c.name, c.value);
        EXPECT_EQ(SysInitKit(), -1) << c.name << "=" << c.value;
        EXPECT_EQ(gKit.running, 0);
        KitLogClose();   // a failed start leaves the log open for its caller's own line
        KitInstallBackend(nullptr);
    }
}
