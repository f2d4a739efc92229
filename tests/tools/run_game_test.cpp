// tools/run-game on a stand-in build folder: a fake assetgen that writes a marked set (and can be
// made to fail) and a fake game that says where it runs and which set it sees.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class RunGame : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override
    {
        dir.MakeDir("tools");
        fs::copy_file(fs::path(RAVELKEEP_SOURCE_DIR) / "tools/run-game", dir.path() + "/tools/run-game");
        Executable("build/assetgen",
                   "#!/bin/sh\n"
                   "here=$(dirname \"$0\")\n"
                   "echo made >> \"$here/assetgen.log\"\n"
                   "[ -e \"$here/fail\" ] && exit 1\n"
                   "mkdir -p \"$1/img\" \"$1/sound\"\n"
                   "cat \"$here/version\" > \"$1/img/marker\"\n"
                   "echo tone > \"$1/sound/se01.wav\"\n");
        Executable("build/ravelkeep", "#!/bin/sh\necho \"game in $(pwd) on $(cat img/marker)\"\n");
        dir.Write("build/version", "set 1");
    }

    void Executable(const std::string& relative, const std::string& text)
    {
        fs::permissions(dir.Write(relative, text), fs::perms::owner_all);
    }

    ProgramRun Run() { return RunCommand({"/bin/bash", dir.path() + "/tools/run-game"}, {}, 30); }

    int Generations() const
    {
        std::string log = dir.Read("build/assetgen.log");
        return int(std::count(log.begin(), log.end(), '\n'));
    }

    // assetgen rebuilt after the set was made.
    void NewerAssetgen()
    {
        fs::last_write_time(dir.path() + "/build/assetgen",
                            fs::last_write_time(dir.path() + "/build/assets/.made") + std::chrono::hours(1));
    }

    std::string Assets() const { return dir.path() + "/build/assets"; }

    // No temporary folder is left beside the set.
    bool NoLeftovers() const
    {
        for (const auto& e : fs::directory_iterator(Assets()))
            if (e.path().filename().string().rfind(".new.", 0) == 0) return false;
        return true;
    }
};

}  // namespace

TEST_F(RunGame, MakesAMissingSetAndThenLeavesItAlone)
{
    ProgramRun run = Run();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "game in " + Assets() + " on set 1\n");
    EXPECT_EQ(Generations(), 1);
    EXPECT_TRUE(NoLeftovers());

    run = Run();
    EXPECT_EQ(run.output, "game in " + Assets() + " on set 1\n");
    EXPECT_EQ(Generations(), 1) << "an up-to-date set is not made again";
}

// A set whose pictures or sounds were removed is made again, though its stamp is up to date; the
// part still there is left as it was.
TEST_F(RunGame, RemakesASetWhosePicturesOrSoundsWereRemoved)
{
    ASSERT_EQ(Run().status, 0);
    for (const char* part : {"img", "sound"}) {
        SCOPED_TRACE(part);
        const int before = Generations();
        const std::string other = Assets() + (part == std::string("img") ? "/sound/se01.wav" : "/img/marker");
        const auto otherTime = fs::last_write_time(other);
        fs::remove_all(Assets() + "/" + part);

        ProgramRun run = Run();
        EXPECT_EQ(run.output, "game in " + Assets() + " on set 1\n");
        EXPECT_EQ(Generations(), before + 1);
        EXPECT_TRUE(fs::exists(Assets() + "/img/marker"));
        EXPECT_TRUE(fs::exists(Assets() + "/sound/se01.wav"));
        EXPECT_EQ(fs::last_write_time(other), otherTime) << "the part still there stays";
        EXPECT_TRUE(NoLeftovers());
    }
}

// A rebuilt assetgen makes the set again: the new one takes the old one's place, the saves stay,
// and an unchanged part is not replaced.
TEST_F(RunGame, ReplacesAnOutOfDateSetKeepingTheSaves)
{
    ASSERT_EQ(Run().status, 0);
    dir.Write("build/assets/SaveData/slot1.dat", "a save");
    const auto soundTime = fs::last_write_time(Assets() + "/sound/se01.wav");
    dir.Write("build/version", "set 2");
    NewerAssetgen();

    ProgramRun run = Run();
    EXPECT_EQ(run.output, "game in " + Assets() + " on set 2\n");
    EXPECT_EQ(Generations(), 2);
    EXPECT_EQ(dir.Read("build/assets/SaveData/slot1.dat"), "a save");
    EXPECT_EQ(fs::last_write_time(Assets() + "/sound/se01.wav"), soundTime) << "the unchanged sounds stay";
    EXPECT_TRUE(NoLeftovers());
}

// While a game runs in the set's folder (it holds the lock file), the set is not touched; the
// new copy of the game is then refused by the game itself.
TEST_F(RunGame, LeavesTheSetAloneWhileAGameRunsThere)
{
    ASSERT_EQ(Run().status, 0);
    dir.Write("build/version", "set 2");
    NewerAssetgen();
    int fd = open((Assets() + "/.ravelkeep.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);

    ProgramRun run = Run();
    close(fd);
    EXPECT_NE(run.output.find("run-game: a game is running in " + Assets()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("game in " + Assets() + " on set 1\n"), std::string::npos) << run.output;
    EXPECT_EQ(Generations(), 1);
}

// A generation that fails leaves the old set in place and ends run-game with a failure.
TEST_F(RunGame, AFailedGenerationKeepsTheOldSet)
{
    ASSERT_EQ(Run().status, 0);
    dir.Write("build/fail", "");
    NewerAssetgen();

    ProgramRun run = Run();
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(dir.Read("build/assets/img/marker"), "set 1");
    EXPECT_TRUE(NoLeftovers());
}
