/*
 * Tests the kit's start and end, the instance lock on the run folder, the frame limit, seeded
 * random draws, pad and mouse input, window settings and folder creation. Most tests start a
 * HeadlessKit in a fresh folder. The settings calls are tried both before Start and after it,
 * since several of them answer differently once the kit is running. Tests that change shared
 * state, such as gKit.lockInstance or the installed backend, put it back before they end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/stream.h"
#include "support/headless_kit.h"

TEST(KitStart, StartsFreshAndRefusesASecondCopy)
{
    HeadlessKit kit;
    kit.dir().Write("Log.txt", "the previous run\n");
    ASSERT_EQ(kit.Start(), 0);
    EXPECT_EQ(gKit.running, 1);
    EXPECT_EQ(KitRootDir(), kit.dir().path());
    EXPECT_EQ(kit.dir().Read("Log.txt"), "");   // started afresh
    // The drawing surface is sized from the settings width at start.
    EXPECT_EQ(gKit.surface.w, gKit.settings.width);

    // The lock is held for the whole run: another holder (a second copy) is refused.
    EXPECT_EQ(SysLockFolder(kit.dir().path().c_str()), -1);
    EXPECT_EQ(SysInitKit(), -1);   // and the kit does not start twice
    EXPECT_EQ(gKit.running, 1);

    // The end puts the start-up folder back and releases the lock.
    kit.dir().MakeDir("elsewhere");
    // The current folder is moved before the end, so the next checks can show that SysEndKit puts
    // the start-up folder back.
    ASSERT_EQ(SysSetCurrentDir("elsewhere"), 0);
    EXPECT_EQ(SysEndKit(), 0);
    // A second end is refused, just as a second start is.
    EXPECT_EQ(SysEndKit(), -1);
    char cwd[512];
    ASSERT_EQ(SysGetCurrentDir(cwd, sizeof(cwd)), 0);
    EXPECT_EQ(std::string(cwd), kit.dir().path());
    // Once the kit has ended, the folder lock can be taken again; it is released at once so that
    // it does not leak into later tests.
    int fd = SysLockFolder(kit.dir().path().c_str());
    EXPECT_GE(fd, 0);
    SysUnlockFolder(fd);
    // The pump reports nonzero once the kit is no longer running.
    EXPECT_EQ(SysProcessMessages(), -1);   // nothing runs after the end
}

TEST(KitStart, ASecondCopyKeepsTheFirstCopysLog)
{
    HeadlessKit kit;
    kit.dir().Write("Log.txt", "first copy's line\n");
    int first = SysLockFolder(kit.dir().path().c_str());
    ASSERT_GE(first, 0);
    // With the folder already locked, the start fails and the log is not reset. The first copy's
    // line must stay at offset 0 (rfind with position 0 is a prefix test), and the refusal is
    // added after it.
    EXPECT_EQ(kit.Start(), -1);
    EXPECT_EQ(gKit.running, 0);
    std::string log = kit.dir().Read("Log.txt");
    EXPECT_EQ(log.rfind("first copy's line\n", 0), 0u) << log;
    EXPECT_NE(log.find("another copy of the game is already running"), std::string::npos) << log;
    SysUnlockFolder(first);
    KitLogClose();

    // Tests that share a folder may switch the lock off.
    first = SysLockFolder(kit.dir().path().c_str());
    // With lockInstance at 0, the start succeeds even though the test holds the lock. It is set
    // back to 1 so that later tests lock again.
    gKit.lockInstance = 0;
    EXPECT_EQ(kit.Start(), 0);
    SysEndKit();
    gKit.lockInstance = 1;
    SysUnlockFolder(first);
}

TEST(KitStart, FrameLimitEndsThePump)
{
    HeadlessKit kit;
    // With a frame limit of 3, three pumps return 0, the fourth returns nonzero, and the headless
    // frame counter stops at 3.
    ScopedEnv frames("RAVELKEEP_FRAMES", "3");
    ASSERT_EQ(kit.Start(), 0);
    EXPECT_EQ(SysProcessMessages(), 0);
    EXPECT_EQ(SysProcessMessages(), 0);
    EXPECT_EQ(SysProcessMessages(), 0);
    EXPECT_NE(SysProcessMessages(), 0);
    EXPECT_EQ(HeadlessFrameNumber(), 3);
}

TEST(KitStart, SdlWithoutADisplayFailsWithAReason)
{
    // An unknown video driver makes the SDL backend fail. Init returns -1, running stays 0, and
    // Log.txt names the reason. The backend is uninstalled at the end so that following tests do
    // not inherit it.
    ScopedEnv noDisplay("SDL_VIDEODRIVER", "no-such-display");
    TempDir dir;
    KitInstallBackend(MakeSdlBackend());
    KitLogClearMemory();
    EXPECT_EQ(SysInitKit(), -1);
    EXPECT_EQ(gKit.running, 0);
    EXPECT_NE(dir.Read("Log.txt").find("cannot open the game window"), std::string::npos) << dir.Read("Log.txt");
    KitLogClose();
    KitInstallBackend(nullptr);
}

TEST(KitRand, SeededDrawsRepeatAndStayInRange)
{
    // Each draw uses a fresh kit, with the seed set before Start, so equal seeds must give equal
    // sequences.
    auto draw = [](uint32_t seed) {
        HeadlessKit kit;
        HeadlessSetSeed(seed);
        EXPECT_EQ(kit.Start(), 0);
        std::vector<int> values;
        for (int i = 0; i < 200; ++i) values.push_back(SysGetRand(9));
        return values;
    };
    std::vector<int> a = draw(42), b = draw(42), c = draw(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    std::set<int> seen(a.begin(), a.end());
    // 200 draws with max 9 reach every value from 0 to 9, so max itself is included in the range.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The documented rule: raw draws at or above the largest multiple of (max + 1) below 2^32
    // are drawn again; the rest is taken modulo (max + 1).
    std::mt19937 reference(42);
    // The values match mt19937 seeded the same and taken modulo 10, so the kit draws from that
    // engine. A rejected raw draw would shift every later value and break the match.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(a[i], int(reference() % 10)) << i;

    HeadlessKit kit;
    HeadlessSetSeed(7);
    ASSERT_EQ(kit.Start(), 0);
    // A max of zero or below returns 0 rather than failing.
    EXPECT_EQ(SysGetRand(0), 0);
    EXPECT_EQ(SysGetRand(-5), 0);
    for (int i = 0; i < 100; ++i) {
        // INT_MAX is the edge where max + 1 no longer fits in an int; the result must still be at
        // least 0.
        int v = SysGetRand(INT_MAX);
        EXPECT_GE(v, 0);
        int one = SysGetRand(1);
        EXPECT_TRUE(one == 0 || one == 1);
    }
}

TEST(KitInput, PadsAndMouseComeFromTheSnapshot)
{
    HeadlessKit kit;
    ASSERT_EQ(kit.Start(), 0);
    PadSnapshot controller;
    controller.connected = 1;
    controller.gameController = 1;
    // 0x31 sets bits 0, 4 and 5. The dpad's first and last entries are later read back as up and
    // right.
    controller.bits = 0x31;
    controller.dpad = {1, 0, 0, 1};
    controller.pov = 9000;
    PadSnapshot stick;
    stick.connected = 1;
    stick.bits = 0x4;
    stick.pov = 27000;
    HeadlessSetPad(1, controller);
    HeadlessSetPad(3, stick);
    HeadlessSetMouse(123, 45, 5);
    ASSERT_EQ(SysProcessMessages(), 0);

    // Pads are numbered from 1. Number 0, the empty slot 2 and 5 all read as 0.
    EXPECT_EQ(InpGetJoypadBits(1), 0x31);
    EXPECT_EQ(InpGetJoypadBits(2), 0);
    EXPECT_EQ(InpGetJoypadBits(3), 0x4);
    EXPECT_EQ(InpGetJoypadBits(0), 0);
    EXPECT_EQ(InpGetJoypadBits(5), 0);

    JoypadXState x{9, 9, 9, 9};
    EXPECT_EQ(InpGetJoypadXState(1, &x), 0);
    EXPECT_EQ(x.up, 1);
    EXPECT_EQ(x.right, 1);
    EXPECT_EQ(x.down, 0);
    x = {9, 9, 9, 9};
    // Pad 3 has gameController unset, so the call returns -1 and still clears the fields that were
    // set to 9.
    EXPECT_EQ(InpGetJoypadXState(3, &x), -1);   // a plain joystick is not such a pad
    EXPECT_EQ(x.up + x.down + x.left + x.right, 0);
    EXPECT_EQ(InpGetJoypadXState(-1, &x), -1);

    JoypadDirectState d{};
    EXPECT_EQ(InpGetJoypadDirectState(3, &d), 0);
    EXPECT_EQ(d.pov, 27000);
    // An unconnected pad returns -1 and reports pov as -1, meaning centred.
    EXPECT_EQ(InpGetJoypadDirectState(2, &d), -1);
    EXPECT_EQ(d.pov, -1);

    int mx = 0, my = 0;
    EXPECT_EQ(InpGetMousePoint(&mx, &my), 0);
    EXPECT_EQ(mx, 123);
    EXPECT_EQ(my, 45);
    EXPECT_EQ(InpGetMouseButtons(), 5);
}

TEST(KitWindow, SettingsAndWindowCalls)
{
    HeadlessKit kit;
    // Before the start, window mode 1 is accepted and 0 is refused. A depth of 16 or a width of 0
    // is refused too.
    EXPECT_EQ(ChangeWindowMode(0), -1);
    EXPECT_EQ(ChangeWindowMode(1), 0);
    EXPECT_EQ(GfxSetScreenMode(400, 490, 16, 60), -1);
    EXPECT_EQ(GfxSetScreenMode(0, 490, 32, 60), -1);
    EXPECT_EQ(GfxSetScreenMode(400, 490, 32, 60), 0);
    EXPECT_EQ(SysSetWindowCaption("レイヴルキープ ver2016-07-14"), 0);
    EXPECT_EQ(SysSetWindowScale(1.5, -1.0), -1);   // no window before the start
    ASSERT_EQ(kit.Start(), 0);
    EXPECT_EQ(gKit.settings.caption, "レイヴルキープ ver2016-07-14");
    EXPECT_EQ(GfxSetScreenMode(400, 490, 32, 60), -1);   // not while running
    // Draw target -2 is accepted; only filter 0 is accepted.
    EXPECT_EQ(GfxSetDrawTarget(-2), 0);
    EXPECT_EQ(GfxSetDrawFilter(0), 0);
    EXPECT_EQ(GfxSetDrawFilter(1), -1);

    auto scale = [] { return std::pair<double, double>(HeadlessWindowScale(), HeadlessWindowScaleY()); };
    EXPECT_EQ(SysSetWindowScale(2.0, 3.0), 0);
    EXPECT_EQ(scale(), (std::pair<double, double>(2.0, 3.0)));
    EXPECT_EQ(SysSetWindowScale(1.5, -1.0), 0);   // ry <= 0 takes rx
    EXPECT_EQ(scale(), (std::pair<double, double>(1.5, 1.5)));
    // A zero or NaN scale is refused and leaves the previous 1.5 by 1.5 in place.
    EXPECT_EQ(SysSetWindowScale(0.0, 1.0), -1);
    EXPECT_EQ(SysSetWindowScale(std::numeric_limits<double>::quiet_NaN(), 1.0), -1);
    EXPECT_EQ(scale(), (std::pair<double, double>(1.5, 1.5)));

    int x = 0, y = 0;
    EXPECT_EQ(SysSetWindowPos(120, 80), 0);
    EXPECT_EQ(SysGetWindowPos(&x, &y), 0);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 80);
    // A null out-pointer is refused with -1.
    EXPECT_EQ(SysGetWindowPos(nullptr, &y), -1);
}

TEST(KitFolders, CreateDirectoryKeepsAnExistingFolder)
{
    TempDir dir;
    KitLogClearMemory();
    // CreateDirectoryA follows the Win32 convention, returning nonzero on success and 0 on
    // failure.
    EXPECT_NE(CreateDirectoryA("SaveData", nullptr), 0);
    struct stat st;
    ASSERT_EQ(stat("SaveData", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(CreateDirectoryA("SaveData", nullptr), 0);
    EXPECT_TRUE(KitLogLines().empty());   // an existing folder is no fault
    dir.Write("Blocked", "a file");
    // A file in the way is a real failure, so exactly one log line is added; a missing parent
    // folder adds a second.
    EXPECT_EQ(CreateDirectoryA("Blocked", nullptr), 0);
    EXPECT_EQ(KitLogLines().size(), 1u);
    EXPECT_EQ(CreateDirectoryA("no/parent", nullptr), 0);
    EXPECT_EQ(KitLogLines().size(), 2u);
}
