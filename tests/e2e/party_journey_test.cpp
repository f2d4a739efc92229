// The party facility and the class change on the stand-in set, driven by the input script
// tests/e2e/party_and_class.keys: a continued game trains its leader, puts an accessory on in the
// town, changes the leader's class through the whole cut-in, then puts another accessory on from
// the dungeon menu's equipment page. The program runs as its own process; its screenshots are
// checked for what each screen puts where, and the save the dungeon's entry wrote for the town's
// results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "state/save_bytes.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"
#include "support/temp_dir.h"

namespace {

using Shot = ProgramShot;

const std::string kUi = "img/UI00.tga";
const std::string kAccessoryNames = "img/00/AccName.tga";


// Frame `frame` of a picture drawn with its top-left corner at (x, y): its fill half way across
// and three quarters down (clear of the number in its corner).
void ExpectFrameAt(const Shot& shot, int x, int y, const std::string& path, int frame)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    EXPECT_EQ(shot.At(x + f.w / 2, y + f.h * 3 / 4), f.fill) << path << " frame " << frame << " at " << x << "," << y;
}

// The same for a frame drawn centred on (cx, cy).
void ExpectCentredAt(const Shot& shot, int cx, int cy, const std::string& path, int frame)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    EXPECT_EQ(shot.At(cx + f.w / 4, cy + f.h / 4), f.fill) << path << " frame " << frame << " centred " << cx << "," << cy;
}

}  // namespace

TEST(PartyJourney, TrainEquipInTownChangeClassAndEquipFromTheDungeonMenu)
{
    TempDir dir;
    LinkStandInSet(dir.path());
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);

    // Slot 0: the leader (character 0) and character 2, 5,000 gold, the leader far past level
    // 10, two of accessory 15 and one of 21, the first entry's story already seen.
    std::string slot = dir.Read("SaveData/SaveData00.dat");
    ASSERT_EQ(slot.size(), kSlotFileSize);
    PutInt(slot, kSlotInUse, 1);
    PutInt(slot, kSlotMoney, 5000);
    PutInt(slot, SlotArray(kPartyArray, 0), 0);
    PutInt(slot, SlotArray(kPartyArray, 1), 2);
    PutInt(slot, SlotArray(kExpArray, 0), 200000);
    PutInt(slot, SlotArray(kStockArray, 15), 2);
    PutInt(slot, SlotArray(kStockArray, 21), 1);
    PutInt(slot, SlotArray(kEventSeenArray, 1), 1);
    dir.Write("SaveData/SaveData00.dat", slot);
    dir.Write("party.keys", E2eScript("party_and_class.keys"));

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=1050", "RAVELKEEP_INPUT=party.keys",
                          "RAVELKEEP_SHOTS=shots:130,190,210,260,310,330,400,530,650,750,980,1005,1020,1040"}),
              0)
        << dir.Read("Log.txt");
    if (const char* keep = std::getenv("PARTY_JOURNEY_SHOTS")) {
        std::filesystem::copy(dir.path() + "/shots", keep,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    }

    const std::string shots = dir.path() + "/shots";
    const std::string common = "img/00/TextCommon.tga";
    const uint32_t hand = StandInFrameFill(kUi, 22);

    // The training after the purchase: the gain mark beside power, the price line, the money.
    const Shot training(shots, 260);
    ExpectCentredAt(training, 352, 60, kUi, 10);
    ExpectFrameAt(training, 230, 150, common, 80);
    ExpectFrameAt(training, 222, 170, kUi, 3);
    EXPECT_TRUE(training.Any(220, 54, 250, 70, hand)) << "the hand on power";

    // The equipment's list open under the leader's first slot, then accessory 15 worn there.
    const Shot list(shots, 310);
    ExpectFrameAt(list, 36, 76, kUi, 26);
    ExpectFrameAt(list, 6, 225, "img/00/AccExp.tga", 15);
    EXPECT_TRUE(list.Any(44, 158, 70, 174, hand)) << "the hand on the list's first entry";
    const Shot worn(shots, 330);
    ExpectFrameAt(worn, 50, 77, kAccessoryNames, 15);
    ExpectFrameAt(worn, 50, 93, common, 55);   // the second slot still empty
    ExpectFrameAt(worn, 64, 160, kAccessoryNames, 15);   // one copy left in the list

    // The class change's two classes, the first chosen.
    const Shot classes(shots, 400);
    ExpectFrameAt(classes, 196, 6, "img/00/ClassName00.tga", 1);
    ExpectFrameAt(classes, 196, 116, "img/00/ClassName00.tga", 2);
    EXPECT_TRUE(classes.Any(180, 52, 206, 68, hand));

    // The cut-in: the class-change picture uncovered and the new class's name; then the closing
    // window.
    const Shot cutIn(shots, 650);
    EXPECT_TRUE(cutIn.Near(100, 60, StandInFrameFill("img/ClassChange00.jpg", 0)));
    ExpectCentredAt(cutIn, 290, 96, "img/00/ClassName00.tga", 1);
    ExpectCentredAt(Shot(shots, 750), 200, 120, common, 162);

    // The dungeon menu's equipment page: the second slot filled from the list, whose last copy of
    // accessory 15 is gone; then the menu's top page with its hand on the equipment row.
    const Shot page(shots, 1020);
    ExpectFrameAt(page, 50, 77, kAccessoryNames, 15);
    ExpectFrameAt(page, 50, 93, kAccessoryNames, 15);
    ExpectFrameAt(page, 64, 160, kAccessoryNames, 21);
    EXPECT_TRUE(Shot(shots, 1040).Any(100, 78, 124, 94, hand));

    // The save written as the dungeon was entered holds what the town did.
    const std::string saved = dir.Read("SaveData/SaveData00.dat");
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, SlotArray(kTrainingArray, 0)), 1) << "one power point";
    EXPECT_EQ(GetInt(saved, kSlotMoney), 4500);
    EXPECT_EQ(GetInt(saved, SlotArray(kAccessorySlotsArray, 0)), 15);
    EXPECT_EQ(GetInt(saved, SlotArray(kStockArray, 15)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kClassChangesArray, 0)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kClassIdArray, 0)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kSkillLearnedArray, 2)), 1);
}
