// tools/deps against a stand-in for apt-get that takes its locks as apt does, with a lock held by
// the test as another package manager's run (the daily upgrade, just after boot) would hold it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

const char kWaiting[] = "deps: waiting for another package manager";
const char kGaveUp[] = "deps: apt's lock was still held";
// bash is always installed; the other is in no archive but the stand-in's.
const char kPackages[] = "bash ravelkeep-deps-absent";
const char kInstalled[] = "update -qq\ninstall -y -qq ravelkeep-deps-absent\n";

class Deps : public ::testing::Test {
protected:
    TempDir dir;

    ProgramRun Run(const std::string& packages, int waitSeconds = 300,
                   const std::function<void(const std::string&)>& onLine = nullptr)
    {
        return RunCommand({"/bin/bash", RAVELKEEP_SOURCE_DIR "/tools/deps"},
                          {"RAVELKEEP_DEPS_APT_GET=" RAVELKEEP_APT_GET_STAND_IN, "RAVELKEEP_DEPS_PACKAGES=" + packages,
                           "RAVELKEEP_DEPS_WAIT_SECONDS=" + std::to_string(waitSeconds)},
                          30, onLine);
    }

    // Takes one of the stand-in's locks. An fcntl lock belongs to a process, so the test's own
    // process is the other package manager's run; closing the file lets go of it.
    int Hold(const std::string& lockName)
    {
        const int fd = open((dir.path() + "/" + lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0640);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        EXPECT_EQ(fcntl(fd, F_SETLK, &lock), 0) << lockName;
        return fd;
    }

    std::string AptCalls() const { return dir.Read("apt-get.log"); }
};

class DepsWaiting : public Deps, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// The common case: what is missing is installed at once, without a word of waiting; what is
// installed is left alone, and with nothing missing apt is not run at all.
TEST_F(Deps, InstallsWhatIsMissingAtOnce)
{
    ProgramRun run = Run(kPackages);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("installing: ravelkeep-deps-absent\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(kWaiting), std::string::npos) << run.output;
    EXPECT_EQ(AptCalls(), kInstalled);

    unlink("apt-get.log");
    run = Run("bash");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(AptCalls(), "");
}

// Another run holds the lock that `apt-get update` takes (the package lists'), or the one that
// `apt-get install` takes (dpkg's): deps says once that it waits, and goes on when it is let go.
TEST_P(DepsWaiting, WaitsForAHeldLockAndThenGoesOn)
{
    int fd = Hold(GetParam());
    int waitingLines = 0;
    ProgramRun run = Run(kPackages, 300, [&](const std::string& line) {
        if (line.find(kWaiting) == std::string::npos) return;
        ++waitingLines;
        if (fd >= 0) close(fd);
        fd = -1;
    });
    if (fd >= 0) close(fd);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(waitingLines, 1) << run.output;
    EXPECT_EQ(AptCalls(), kInstalled);
}

INSTANTIATE_TEST_SUITE_P(Locks, DepsWaiting, ::testing::Values("lists-lock", "lock-frontend"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A lock that is never let go: deps gives up when its wait runs out, with apt's own message (it
// names the holder) and its own, and a failure.
TEST_F(Deps, GivesUpWhenTheLockStaysHeld)
{
    const int fd = Hold("lists-lock");
    ProgramRun run = Run(kPackages, 1);
    close(fd);
    EXPECT_FALSE(run.timedOut);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("E: Could not get lock lists-lock. It is held by process " + std::to_string(getpid())),
              std::string::npos) << run.output;
    EXPECT_NE(run.output.find(kGaveUp), std::string::npos) << run.output;
    EXPECT_EQ(AptCalls(), "") << "nothing was installed";
}

// Any other failure of apt fails deps at once, with apt's message, and without waiting.
TEST_F(Deps, AnotherFailureOfAptFailsAtOnce)
{
    ProgramRun run = Run("ravelkeep-deps-absent unknown-package");
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 100) << run.output;
    EXPECT_NE(run.output.find("E: Unable to locate package unknown-package\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(kWaiting), std::string::npos) << run.output;
    EXPECT_EQ(AptCalls(), "update -qq\n");
}
