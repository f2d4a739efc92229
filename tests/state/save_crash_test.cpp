// A save cut off at any moment leaves every save file whole. A child process saves in a loop and
// is killed at random moments; after each kill each file holds exactly the bytes of one save,
// the one it held before the kill or one the child made, never a mix and never a cut file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "state/save_bytes.h"
#include "state/state.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

constexpr int kKills = 200;
constexpr uint32_t kGenerationsPerChild = 1000000;

// Word i of every record in generation g: a file mixing two generations, or putting a block in
// the wrong place, shows words that disagree.
uint32_t Word(uint32_t generation, size_t i)
{
    return generation ^ static_cast<uint32_t>(i * 2654435761u);
}

void Fill(void* record, size_t size, uint32_t generation)
{
    auto* words = static_cast<uint32_t*>(record);
    for (size_t i = 0; i < size / 4; ++i) words[i] = Word(generation, i);
}

void FillRecords(uint32_t generation)
{
    Fill(&gSaveSlots[0], sizeof(SaveSlot), generation);
    Fill(&gCommonData, sizeof gCommonData, generation);
    Fill(gPlayingLevel, sizeof gPlayingLevel, generation);
}

// The generation a file holds whole, or -1 when it is missing, cut or mixed.
int64_t GenerationOf(const std::string& bytes, size_t size)
{
    if (bytes.size() != size) return -1;
    uint32_t generation;
    std::memcpy(&generation, bytes.data(), 4);
    for (size_t i = 0; i < size / 4; ++i) {
        uint32_t word;
        std::memcpy(&word, bytes.data() + 4 * i, 4);
        if (word != Word(generation, i)) return -1;
    }
    return generation;
}

class SaveCrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameGlobals();
        std::filesystem::create_directory("SaveData");
    }
    void TearDown() override { ResetGameGlobals(); }

    TempDir dir_;
};

}  // namespace

TEST_F(SaveCrash, EveryFileIsTheOldOrANewSaveAfterAKillAtAnyMoment)
{
    const struct {
        const char* path;
        size_t size;
    } files[] = {{"SaveData/SaveData00.dat", kSlotFileSize},
                 {"SaveData/CommonData.dat", kCommonFileSize},
                 {"SaveData/PlayingLevel.dat", kAwardFileSize}};

    // Generation 0 on disk; and how long one save takes here, to spread the kills over it.
    gCurrentSlot = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        FillRecords(0);
        ASSERT_EQ(SaveGame(), 0);
    }
    auto saveTime = (std::chrono::steady_clock::now() - start) / 4;

    std::mt19937 random(17);
    int64_t before[3] = {0, 0, 0};
    for (int round = 0; round < kKills; ++round) {
        const uint32_t first = (round + 1) * kGenerationsPerChild;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            for (uint32_t g = first; g < first + kGenerationsPerChild; ++g) {
                FillRecords(g);
                if (g == first && write(ready[1], "x", 1) != 1) _exit(2);
                SaveGame();
            }
            _exit(0);
        }
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // Somewhere within the first save or just after it (a busy wait: the moment is what is
        // random).
        std::uniform_int_distribution<int64_t> spread(0, 5 * saveTime.count() / 4);
        auto when = std::chrono::steady_clock::now() + decltype(saveTime)(spread(random));
        while (std::chrono::steady_clock::now() < when) {
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child saved " << kGenerationsPerChild << " times";

        for (int f = 0; f < 3; ++f) {
            int64_t generation = GenerationOf(dir_.Read(files[f].path), files[f].size);
            ASSERT_NE(generation, -1) << files[f].path << " is not one whole save after kill " << round;
            bool old = generation == before[f];
            bool made = generation >= first && generation < first + kGenerationsPerChild;
            ASSERT_TRUE(old || made) << files[f].path << " holds generation " << generation << " after kill "
                                     << round << "; before it held " << before[f];
            before[f] = generation;
        }
    }
}
