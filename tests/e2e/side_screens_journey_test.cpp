// The title's side screens on the stand-in set: the program goes through the opening and the
// title screen to the main menu, turns a page of the manual, lowers the music volume on the
// options screen and saves it (tests/e2e/options_volume.keys); started again in the same folder,
// its title music plays at the kept volume and the options screen opens on it
// (tests/e2e/options_check.keys). Screenshots are checked at the pixels the screens fix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/shell.h"
#include "state/save_bytes.h"
#include "state/state.h"
#include "support/game_fixture.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"

namespace {

const std::string kNumbers = "img/Number.tga";
const std::string kEffects = "img/Effect.tga";
const std::string kWindow = "img/Window.tga";
const std::string kTitleText = "img/00/TitleText.tga";

// The knob of a slider, its top-left corner at (114 + x, y).
bool KnobAt(const ProgramShot& p, int x, int y)
{
    return p.Any(114 + x, y, 114 + x + 6, y + 6, StandInFrameFill(kEffects, 235));
}

// Page `page` of the manual shown: its picture over the upper view and its number raised in the
// lower view (digit 1 of the raised and of the lowered rows at the numbers' places).
void ExpectManualPage(const ProgramShot& p, int page)
{
    const char* pictures[] = {"img/00/Manual00.jpg", "img/00/Manual01.jpg"};
    EXPECT_TRUE(p.Near(200, 120, StandInFrameFill(pictures[page], 0))) << "page " << page;
    for (int i = 0; i < 2; ++i) {
        const int x = 40 + 10 + 20 * i;
        const bool raised = i == page;
        const uint32_t digit = StandInFrameFill(kNumbers, (raised ? 510 : 520) + i + 1);
        EXPECT_TRUE(p.Any(x, 250 + (raised ? 30 : 34), x + 8, 250 + (raised ? 34 : 38), digit)) << "number " << i + 1;
    }
}

class SideScreensJourney : public GameFixture {};

}  // namespace

TEST_F(SideScreensJourney, TheMusicVolumeSetOnTheOptionsScreenIsKeptAfterARestart)
{
    // The first start runs as its own process, in this test's folder.
    LinkStandInSet(Folder());
    WriteFile("volume.keys", E2eScript("options_volume.keys"));
    WriteFile("shots/.keep", "");
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=260", "RAVELKEEP_INPUT=volume.keys",
                          "RAVELKEEP_SHOTS=shots:16,120,140,185,205,235"}),
              0);
    const std::string shots = Folder() + "/shots";

    // The title screen: its picture over the upper view, the prompt centred on (200, 220).
    const ProgramShot title(shots, 16);
    EXPECT_TRUE(title.Near(60, 120, StandInFrameFill("img/00/TitleLogo00.jpg", 0)));
    EXPECT_TRUE(title.Any(190, 214, 210, 226, StandInFrameFill(kTitleText, 53)));

    ExpectManualPage(ProgramShot(shots, 120), 0);
    ExpectManualPage(ProgramShot(shots, 140), 1);

    // The options screen: the music knob at volume 2, then slid to volume 1; the effects' at 2.
    const ProgramShot before(shots, 185);
    EXPECT_TRUE(KnobAt(before, 110, 23));
    EXPECT_FALSE(KnobAt(before, 55, 23));
    EXPECT_TRUE(KnobAt(before, 110, 83));
    const ProgramShot after(shots, 205);
    EXPECT_TRUE(KnobAt(after, 55, 23));
    EXPECT_FALSE(KnobAt(after, 110, 23));
    EXPECT_TRUE(KnobAt(after, 110, 83));

    // Saved and back on the main menu, its cursor on the options' row.
    const ProgramShot menu(shots, 235);
    EXPECT_NE(menu.At(350, 80), menu.At(350, 60)) << "the highlight bar on row 2";
    EXPECT_EQ(menu.At(200, 221), StandInFrameFill(kWindow, 26)) << "the band's top edge";

    std::string common = ReadFile("SaveData/CommonData.dat");
    ASSERT_EQ(common.size(), kCommonFileSize);
    EXPECT_EQ(GetInt(common, 240), 1);   // music
    EXPECT_EQ(GetInt(common, 244), 2);   // effects
    EXPECT_EQ(GetInt(ReadFile("SaveData/SaveData00.dat"), SlotArray(kOptionsArray, 28)), 1);
    EXPECT_EQ(GetInt(ReadFile("SaveData/SaveData01.dat"), SlotArray(kOptionsArray, 28)), 2)
        << "only the common data and the slot played are written";

    // Started again in the same folder.
    const std::string slot = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(Boot(), 0);
    ASSERT_EQ(HeadlessLoadInputScript(E2eScript("options_check.keys")), 0);
    RunPasses(12);   // the boot, and the opening up to the key
    ASSERT_EQ(gTitleState, TitleState::TITLE);
    StartRecording();
    RunPasses(1);
    int volume = -1;
    for (const KitCall& c : StopRecording()) {
        if (c.op == "SndSetVolume" && c.handle == gBgmHandles[1]) volume = int(c.args[0]);
        if (c.op == "SndPlay" && c.handle == gBgmHandles[1]) break;
    }
    EXPECT_GT(gBgmHandles[1], 0);
    EXPECT_EQ(volume, 63) << "the title music at volume 1";

    RunPasses(120);
    ASSERT_EQ(gTitleState, TitleState::OPTIONS);
    EXPECT_EQ(gOptionVolumes[0], 1);
    EXPECT_EQ(gOptionVolumes[1], 2);
    const ProgramShot options(Framebuffer());
    EXPECT_TRUE(KnobAt(options, 55, 23));
    EXPECT_TRUE(KnobAt(options, 110, 83));

    RunPasses(30);
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_TRUE(ReadFile("SaveData/CommonData.dat") == common) << "leaving with CANCEL saves nothing";
    EXPECT_TRUE(ReadFile("SaveData/SaveData00.dat") == slot);
}
