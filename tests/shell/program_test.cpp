// The program itself, run as a separate process from a fresh folder: headless, and once on SDL's
// dummy drivers.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/archive_writer.h"
#include "support/game_fixture.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// How often text occurs in log.
int Occurrences(const std::string& log, const std::string& text)
{
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(Program, RunsHeadlessFromAFreshFolderAndMakesTheSaveFolder)
{
    TempDir dir;
    ASSERT_FALSE(IsDirectory(dir.path() + "/SaveData"));
    EXPECT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=120", "RAVELKEEP_SHOTS=shots:119"}), 0);
    EXPECT_TRUE(IsDirectory(dir.path() + "/SaveData"));
    // The last frame shows the lower view's white border; with no pictures the logo stays black.
    std::vector<uint32_t> rgb;
    ASSERT_TRUE(ReadProgramShot(dir.path() + "/shots", 119, &rgb));
    EXPECT_EQ(rgb[size_t(300) * 400 + 20], 0xFFFFFFu);
    EXPECT_EQ(rgb[size_t(120) * 400 + 200], 0u);
}

// A real window and sound device on SDL's dummy drivers, unseen: a few frames show that the
// program starts, runs and ends cleanly on the desktop backend.
TEST(Program, RunsAFewFramesOnSdlsDummyDrivers)
{
    TempDir dir;
    EXPECT_EQ(RunProgram({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "RAVELKEEP_FRAMES=5"}), 0)
        << dir.Read("Log.txt");
    EXPECT_EQ(dir.Read("Log.txt").find("could not start"), std::string::npos) << dir.Read("Log.txt");
}

// Without a sound device the game says so once and plays on; the sound library's own complaints
// (here about a device name that cannot exist) stay off the terminal.
TEST(Program, PlaysOnWithoutASoundDeviceAndSaysSoOnce)
{
    TempDir dir;
    ProgramRun run = RunCommand({RAVELKEEP_PROGRAM}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa",
                                                      "AUDIODEV=ravelkeep-no-such-device", "RAVELKEEP_FRAMES=5"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    const std::string log = dir.Read("Log.txt");
    EXPECT_EQ(Occurrences(log, "no sound device"), 1) << log;
    EXPECT_EQ(Occurrences(run.output, "no sound device"), 1) << run.output;
}

// A real window on an X server of its own, where xvfb-run is installed. Built with the
// sanitizers, the run must end without leak reports: tools/lsan-suppressions.txt leaves out what
// the system's libraries keep (the desktop bus and others), and the software renderer keeps out
// graphics drivers, which are unloaded before the report and so cannot be named.
TEST(Program, RunsAFewFramesInARealWindow)
{
    if (access("/usr/bin/xvfb-run", X_OK) != 0) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    ProgramRun run = RunCommand({"/usr/bin/xvfb-run", "-a", RAVELKEEP_PROGRAM},
                                {"RAVELKEEP_FRAMES=10", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                 "LSAN_OPTIONS=suppressions=" RAVELKEEP_SOURCE_DIR "/tools/lsan-suppressions.txt"},
                                60);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(dir.Read("Log.txt").find("could not start"), std::string::npos) << dir.Read("Log.txt");
}

// Esc held on the keyboard since before the game started, in a real window on an X server of its
// own: the shared data and the awards start afresh. SDL reports a key held since before its window
// had the keyboard only at the key's first auto-repeat, if at all, and the load reads the keys
// within a few frames. Where xvfb-run and xdotool are installed.
TEST(Program, EscHeldBeforeARealWindowOpensResetsTheSharedData)
{
    if (access("/usr/bin/xvfb-run", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    TempDir dir;
    std::string common(25984, '\0');
    common[240] = 4;   // the music volume, 2 after a reset
    dir.Write("SaveData/CommonData.dat", common);
    std::string awards(256, '\0');
    awards[0] = 1;
    dir.Write("SaveData/PlayingLevel.dat", awards);
    // -noreset: the server keeps the key held after xdotool's connection ends. -ardelay: the held
    // key first repeats after 65 s, past the run's time limit, so only the game's own reading of
    // the keys held can see it, however slowly this machine starts the game.
    ProgramRun run = RunCommand({"/usr/bin/xvfb-run", "-a", "-s", "-screen 0 1024x768x24 -noreset -ardelay 65000",
                                 "/bin/sh", "-c",
                                 "xdotool keydown Escape && exec \"$0\"", RAVELKEEP_PROGRAM},
                                {"RAVELKEEP_FRAMES=10", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                 "SDL_FRAMEBUFFER_ACCELERATION=0",
                                 "LSAN_OPTIONS=suppressions=" RAVELKEEP_SOURCE_DIR "/tools/lsan-suppressions.txt"},
                                60);
    EXPECT_FALSE(run.timedOut);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string now = dir.Read("SaveData/CommonData.dat");
    ASSERT_EQ(now.size(), common.size());
    EXPECT_EQ(now[240], 2) << "the common data was not reset";
    EXPECT_TRUE(dir.Read("SaveData/PlayingLevel.dat") == std::string(256, '\0')) << "the awards were not reset";
}

TEST(Program, TheRunHelperEndsAProgramThatOutlivesItsTimeLimit)
{
    ProgramRun run = RunCommand({"/bin/sh", "-c", "echo started; exec sleep 60"}, {}, 1);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.output, "started\n");
}

// Each refused start ends with status 1 and says its own reason once; no flip is blamed for it.
TEST(Program, ARefusedStartSaysItsRealReasonOnce)
{
    struct Case {
        const char* name;
        std::vector<std::string> env;
        std::string reason;   // "%s" stands for the folder
        bool lock = false;
    };
    const Case cases[] = {
        {"bad frame limit", {"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=ten"},
         "RAVELKEEP_FRAMES is not a number of frames: ten"},
        {"bad seed", {"RAVELKEEP_HEADLESS=1", "RAVELKEEP_SEED=-1"},
         "RAVELKEEP_SEED is not a number from 0 to 4294967295: -1"},
        {"second copy", {"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"},
         "another copy of the game is already running in %s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        int fd = -1;
        if (c.lock) {
            fd = open((dir.path() + "/.ravelkeep.lock").c_str(), O_RDWR | O_CREAT, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        EXPECT_EQ(RunProgram(c.env), 1);
        std::string reason = c.reason;
        if (size_t at = reason.find("%s"); at != std::string::npos) reason.replace(at, 2, dir.path());
        const std::string log = dir.Read("Log.txt");
        EXPECT_EQ(Occurrences(log, reason), 1) << log;
        EXPECT_NE(log.find("The game could not start; nothing was saved."), std::string::npos) << log;
        EXPECT_EQ(log.find("flip"), std::string::npos) << log;
        if (fd >= 0) close(fd);
    }
}

// RAVELKEEP_INPUT names a regular file of sane size, or the start is refused with the reason: a
// folder used to crash the program, a pipe with no writer to hang it, /dev/zero to fill memory.
TEST(Program, AnInputScriptThatIsNoSaneFileStopsTheStart)
{
    TempDir dir;
    dir.MakeDir("folder");
    ASSERT_EQ(mkfifo((dir.path() + "/pipe").c_str(), 0644), 0);
    {
        // 16 MiB and one byte, without writing them.
        int fd = open((dir.path() + "/huge.txt").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, (16 << 20) + 1), 0);
        close(fd);
    }
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"folder", "not a regular file"},
        {"pipe", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {"huge.txt", "larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=5", "RAVELKEEP_INPUT=" + c.path}, 20), 1);
        const std::string log = dir.Read("Log.txt");
        EXPECT_NE(log.find("cannot read the input script " + c.path + ": " + c.reason), std::string::npos) << log;
    }
}

// A screenshot that cannot be written, or one of a frame the run never showed, fails the run.
TEST(Program, AMissingScreenshotFailsTheRun)
{
    TempDir dir;
    dir.Write("taken", "a file where the screenshot folder should be");
    struct Case {
        const char* name;
        std::vector<std::string> env;
        std::string reason;
    };
    const Case cases[] = {
        {"folder cannot be made", {"RAVELKEEP_SHOTS=taken:2"}, "cannot save the screenshot taken/frame00002.png"},
        {"frame after the last", {"RAVELKEEP_SHOTS=shots:2,9,30"},
         "no screenshots of frames 9, 30: the run showed frames 0 to 4 only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> env = {"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=5"};
        env.insert(env.end(), c.env.begin(), c.env.end());
        EXPECT_EQ(RunProgram(env), 1);
        const std::string log = dir.Read("Log.txt");
        EXPECT_EQ(Occurrences(log, c.reason), 1) << log;
    }
    std::vector<uint32_t> rgb;
    EXPECT_TRUE(ReadProgramShot(dir.path() + "/shots", 2, &rgb)) << "the shots that could be taken are kept";
}

// Every picture load below a damaged archive's folder tries it again; the log names it once.
TEST(Program, ADamagedArchiveIsReportedOnce)
{
    TempDir dir;
    dir.Write("img.qar", std::string(600, 'x'));
    EXPECT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=8"}), 0);
    const std::string log = dir.Read("Log.txt");
    EXPECT_EQ(Occurrences(log, "archive " + dir.path() + "/img.qar not opened: not an archive"), 1) << log;
    EXPECT_GT(Occurrences(log, "画像ファイル"), 1) << "the loads themselves are still reported";
}

TEST(Program, RightCtrlInTheInputScriptShowsTheDebugReadout)
{
    TempDir dir;
    dir.Write("input.txt", "# debug mode on from frame 10\n10 RCTRL 3\n");
    dir.MakeDir("shots");
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=100",
                          "RAVELKEEP_INPUT=input.txt", "RAVELKEEP_SHOTS=shots:5,90"}),
              0);
    auto shot = [&](int frame, std::vector<uint32_t>* rgb) {
        return ReadProgramShot(dir.path() + "/shots", frame, rgb);
    };
    auto anyRed = [](const std::vector<uint32_t>& rgb) {
        // "DebON" in red at (3, 458) of the surface, on the white border.
        for (int y = 458; y < 470; ++y)
            for (int x = 3; x < 40; ++x)
                if (rgb[static_cast<size_t>(y) * 400 + x] == 0xFF0000) return true;
        return false;
    };
    std::vector<uint32_t> before, after;
    ASSERT_TRUE(shot(5, &before));
    ASSERT_TRUE(shot(90, &after));
    EXPECT_FALSE(anyRed(before));
    EXPECT_TRUE(anyRed(after));
    EXPECT_EQ(after[static_cast<size_t>(300) * 400 + 20], 0xFFFFFFu);   // the border stays white
}

TEST(Program, DrawsAPictureItReadsFromAnArchive)
{
    TempDir dir;
    // The start-up logo lies only inside img.qar, scrambled with the key setting.
    const uint32_t colour = 0x3366CC;
    std::string logo = MakeTga(270, 32, std::vector<uint32_t>(270 * 32, 0xFF000000u | colour));
    ArcWriterOptions options;
    options.keyString = "program key";
    std::vector<uint8_t> archive = ArcWriterWrite(
        ArcWriterDir("", {ArcWriterFile("TevLogo.tga", std::vector<uint8_t>(logo.begin(), logo.end()), true)}),
        options);
    dir.Write("img.qar", std::string(archive.begin(), archive.end()));
    dir.MakeDir("shots");

    for (const char* key : {"program key", "another key"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=3",
                              std::string("RAVELKEEP_ARCHIVE_KEY=") + key, "RAVELKEEP_SHOTS=shots:1"}),
                  0);
        std::vector<uint32_t> rgb;
        ASSERT_TRUE(ReadProgramShot(dir.path() + "/shots", 1, &rgb));
        bool right = std::string(key) == "program key";
        // The logo is drawn centred on (200, 120) of the upper view.
        for (int x : {66, 200, 333}) EXPECT_EQ(rgb[120 * 400 + x] == colour, right) << x;
        EXPECT_NE(rgb[150 * 400 + 200], colour);
        std::string log = dir.Read("Log.txt");
        EXPECT_EQ(log.find(key), std::string::npos) << "the key is never logged";
        // With the wrong key img.qar is no archive, and there is no loose picture either.
        std::string missing = "画像ファイル " + dir.path() + "/img/TevLogo.tga がありません";
        EXPECT_EQ(log.find(missing) != std::string::npos, !right);
    }
}
