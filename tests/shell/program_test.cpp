// The program itself, run headless as a separate process from a fresh folder.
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

}  // namespace

TEST(Program, RunsHeadlessFromAFreshFolderAndMakesTheSaveFolder)
{
    TempDir dir;
    ASSERT_FALSE(IsDirectory(dir.path() + "/SaveData"));
    EXPECT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=600"}), 0);
    EXPECT_TRUE(IsDirectory(dir.path() + "/SaveData"));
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

TEST(Program, ASecondCopyEndsWithStatusOneAndSaysWhy)
{
    TempDir dir;
    int fd = open((dir.path() + "/.ravelkeep.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 1);
    EXPECT_NE(dir.Read("Log.txt").find("The game could not start"), std::string::npos);
    close(fd);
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
