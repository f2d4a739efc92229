// The save files across runs of the program: the first start makes them, a later start only
// reads them, and a start with Esc held resets the common data and the award flags.
#include <gtest/gtest.h>

#include <string>

#include "state/save_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

const char* const kSlots[] = {"SaveData/SaveData00.dat", "SaveData/SaveData01.dat", "SaveData/SaveData02.dat",
                              "SaveData/SaveData03.dat", "SaveData/SaveData04.dat", "SaveData/SaveData05.dat"};

}  // namespace

TEST(SaveFilesJourney, MadeAtTheFirstStartKeptByTheNextAndResetWithEsc)
{
    TempDir dir;
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);
    for (const char* slot : kSlots) EXPECT_EQ(dir.Read(slot).size(), kSlotFileSize) << slot;
    std::string common = dir.Read("SaveData/CommonData.dat");
    ASSERT_EQ(common.size(), kCommonFileSize);
    EXPECT_EQ(GetInt(common, 240), 2);
    EXPECT_EQ(dir.Read("SaveData/PlayingLevel.dat"), std::string(kAwardFileSize, '\0'));

    // A game in slot 2, syega and an award: the next start reads them and writes nothing.
    std::string slot = dir.Read(kSlots[2]);
    PutInt(slot, 4, 1);
    PutInt(slot, 0, 4321);
    dir.Write(kSlots[2], slot);
    PutInt(common, 4, 1234);
    dir.Write("SaveData/CommonData.dat", common);
    std::string awards(kAwardFileSize, '\0');
    PutInt(awards, 0, 1);
    dir.Write("SaveData/PlayingLevel.dat", awards);
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);
    EXPECT_EQ(dir.Read(kSlots[2]), slot);
    EXPECT_EQ(dir.Read("SaveData/CommonData.dat"), common);
    EXPECT_EQ(dir.Read("SaveData/PlayingLevel.dat"), awards);

    // Esc held through the start: syega and awards gone, the game in slot 2 kept.
    dir.Write("esc.txt", "0 ESC 10\n");
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10", "RAVELKEEP_INPUT=esc.txt"}), 0);
    common = dir.Read("SaveData/CommonData.dat");
    EXPECT_EQ(GetInt(common, 4), 0);
    EXPECT_EQ(GetInt(common, 240), 2);
    EXPECT_EQ(dir.Read("SaveData/PlayingLevel.dat"), std::string(kAwardFileSize, '\0'));
    EXPECT_EQ(dir.Read(kSlots[2]), slot);
}
