// The workshop on the stand-in set: a game continued from slot 3, whose record the test writes
// with the ingredients of accessory 2 and of material 6, crafts the accessory, synthesises the
// material (the sparkle cut short), looks at enemy type 0 in the bestiary awake and asleep, and
// saves in the hub (tests/e2e/workshop_slot3.keys). The screenshots are checked at the pixels the
// screens fix, and the saved record holds what was made and lost what it was made of.
#include <gtest/gtest.h>

#include <string>

#include "state/save_bytes.h"
#include "support/game_fixture.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"

namespace {

constexpr int kAccessoryStock = 4, kAccessoryFound = 5, kMaterialStock = 6, kMaterialFound = 7;
constexpr int kEnemyKills = 13;

const std::string kTexts = "img/00/TextNotAlpha.tga";
const std::string kCityText = "img/00/CityText.tga";
const std::string kWorkshopUi = "img/UI00.tga";

// A frame whose top-left corner is at (x, y): its fill three quarters of the way in.
void ExpectWorkshopFrameAt(const ProgramShot& shot, int x, int y, const std::string& path, int frame)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    EXPECT_EQ(shot.At(x + f.w * 3 / 4, y + f.h * 3 / 4), f.fill) << path << " frame " << frame << " at " << x
                                                                  << "," << y;
}

// A frame centred on (cx, cy).
void ExpectFrameCentred(const ProgramShot& shot, int cx, int cy, const std::string& path, int frame)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    ExpectWorkshopFrameAt(shot, cx - f.w / 2, cy - f.h / 2, path, frame);
}

class WorkshopJourney : public GameFixture {};

}  // namespace

TEST_F(WorkshopJourney, CraftsAnAccessorySynthesisesAMaterialAndShowsAnEnemyAsleep)
{
    LinkStandInSet(Folder());
    WriteFile("workshop.keys", E2eScript("workshop_slot3.keys"));
    WriteFile("shots/.keep", "");
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);   // the save files

    // Slot 3 a game in progress, played last, with the ingredients and one defeat.
    std::string slot = ReadFile("SaveData/SaveData03.dat");
    ASSERT_EQ(slot.size(), kSlotFileSize);
    PutInt(slot, 4, 1);
    for (int a : {0, 1}) {
        PutInt(slot, SlotArray(kAccessoryStock, a), 1);
        PutInt(slot, SlotArray(kAccessoryFound, a), 1);
    }
    for (int m : {0, 1, 2, 3, 4, 5, 9}) {
        PutInt(slot, SlotArray(kMaterialStock, m), 1);
        PutInt(slot, SlotArray(kMaterialFound, m), 1);
    }
    PutInt(slot, SlotArray(kEnemyKills, 0), 1);
    WriteFile("SaveData/SaveData03.dat", slot);
    std::string common = ReadFile("SaveData/CommonData.dat");
    PutInt(common, 0, 3);
    WriteFile("SaveData/CommonData.dat", common);

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=720", "RAVELKEEP_INPUT=workshop.keys",
                          "RAVELKEEP_SHOTS=shots:170,225,300,410,455,615"}),
              0);
    const std::string shots = Folder() + "/shots";

    // The workshop's menu: its name on the band.
    ExpectWorkshopFrameAt(ProgramShot(shots, 170), 30, 196, kCityText, 2);

    // Crafting's question over the list: the title, the question, the hand on accessory 2.
    const ProgramShot question(shots, 225);
    ExpectFrameCentred(question, 200, 106, kTexts, 169);
    ExpectFrameCentred(question, 150, 134, "img/00/TextCommon.tga", 10);

    // The made notice: the accessory's name and the sentence after it, centred as one.
    const ProgramShot made(shots, 410);
    const StandInFrame name = StandInPaintedFrame("img/00/AccName.tga", 2);
    const int x = 200 - (name.w + 96) / 2;
    ExpectWorkshopFrameAt(made, x, 114, "img/00/AccName.tga", 2);
    ExpectWorkshopFrameAt(made, x + name.w - 14, 114, kTexts, 91);

    // Synthesis: its title, material 6 on the first row with its category icon, the hand there.
    const ProgramShot synthesis(shots, 455);
    ExpectFrameCentred(synthesis, 100, 22, kCityText, 53);
    ExpectWorkshopFrameAt(synthesis, 30, 62, "img/SozaiIcon.tga", 0);
    const int w = synthesis.Wiggle3();
    EXPECT_TRUE(synthesis.Any(8 + w, 60, 8 + w + 20, 76, StandInFrameFill(kWorkshopUi, 22))) << "the hand";

    // The bestiary: type 0 known on the first row, its sleep mark rising beside it.
    const ProgramShot bestiary(shots, 615);
    ExpectWorkshopFrameAt(bestiary, 50, 62, "img/00/EnemyName.tga", 0);
    ExpectFrameCentred(bestiary, 100, 22, kCityText, 51);
    EXPECT_TRUE(bestiary.Any(220, 0, 400, 100, StandInFrameFill("img/Effect.tga", 604))) << "a sleep mark";

    // Saved in the hub: the accessory and the material made, their ingredients gone.
    const std::string saved = ReadFile("SaveData/SaveData03.dat");
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, SlotArray(kAccessoryStock, 2)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kAccessoryFound, 2)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kMaterialStock, 6)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kMaterialFound, 6)), 1);
    for (int a : {0, 1}) EXPECT_EQ(GetInt(saved, SlotArray(kAccessoryStock, a)), 0) << "accessory " << a;
    for (int m : {0, 1, 2, 3, 4, 5, 9}) EXPECT_EQ(GetInt(saved, SlotArray(kMaterialStock, m)), 0) << "material " << m;
    EXPECT_EQ(GetInt(saved, SlotArray(kEnemyKills, 0)), 1);
}
