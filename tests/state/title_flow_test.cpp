// The title flow's boot screen, dispatch, the window restored from the common data, the roll-down
// of a purchase and the menu background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/save_bytes.h"
#include "state/state.h"
#include "state/title_kit.h"
#include "support/game_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// Keeps the text of each recorded GfxLoadImage call in call order, so a test can count an image
// path or check which image a pass loaded last.
Paths TitlePicturesLoaded(const std::vector<KitCall>& calls)
{
    Paths paths;
    for (const KitCall& c : calls)
        if (c.op == "GfxLoadImage") paths.push_back(c.text);
    return paths;
}

// Counts exact matches only, and each repeat counts, so a path loaded once per slot adds up to the
// slot count.
int CountPath(const Paths& paths, const std::string& path)
{
    int n = 0;
    for (const std::string& p : paths) n += p == path;
    return n;
}

class BootScreen : public GameFixture {};
class TitleFlow : public TitleFixture {};

}  // namespace

// Four single passes each do one step: the colour cells and the logo, then the 24 common pictures,
// then the save files, then the hand-over with the logo blanked. Each step is checked in its own
// pass, so a step moved into another pass fails here.
TEST_F(BootScreen, ShowsTheLogoAndDoesOneLoadAFrameThenHandsOverToTheOpening)
{
    ASSERT_EQ(Boot(), 0);

    StartRecording();
    RunPasses(1);
    Paths loads = TitlePicturesLoaded(StopRecording());
    EXPECT_EQ(CountPath(loads, "img/Color.tga"), kImageSlots);   // every slot its colour cells
    EXPECT_EQ(loads.back(), "img/TevLogo.tga");
    EXPECT_EQ(gMaterialCount, 58);                          // the static tables
    // Checked after both the first and the second pass, which pins the first write of the common
    // data to the third pass.
    EXPECT_FALSE(Exists("SaveData/CommonData.dat"));

    StartRecording();
    RunPasses(1);
    loads = TitlePicturesLoaded(StopRecording());
    EXPECT_EQ(loads.size(), 24u);                           // the common pictures
    EXPECT_EQ(CountPath(loads, "img/Window.tga"), 1);
    EXPECT_FALSE(Exists("SaveData/CommonData.dat"));

    RunPasses(1);
    EXPECT_TRUE(Exists("SaveData/CommonData.dat"));
    EXPECT_TRUE(Exists("SaveData/SaveData05.dat"));
    EXPECT_EQ(gTitleState, TitleState::BOOT);

    StartRecording();
    RunPasses(1);
    EXPECT_EQ(TitlePicturesLoaded(StopRecording()), Paths{"img/Color.tga"});   // the logo blanked
    EXPECT_EQ(gTitleState, TitleState::OPENING);
    EXPECT_EQ(gSceneFrame, 0);
    // No common data existed before this boot, so the window keeps scale 1.0 and position 0,0.
    EXPECT_DOUBLE_EQ(HeadlessWindowScale(), 1.0);
    int x = -1, y = -1;
    SysGetWindowPos(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(BootScreen, RestoresTheWindowFromTheCommonDataWithinItsRange)
{
    // Each case writes a size and a packed position into the common data and gives the expected
    // scale and window position. 120 * 10000 + 80 reads back as x 120 and y 80, 30 as x 0 and y
    // 30, and size 7 with position -5 falls back to scale 1.0 at 0,0.
    const struct {
        int size, pos;
        double scale;
        int x, y;
    } cases[] = {
        {2, 120 * 10000 + 80, 2.0, 120, 80},
        {1, 30, 1.5, 0, 30},
        {7, -5, 1.0, 0, 0},   // out of range in the file: the start values
    };
    for (const auto& c : cases) {
        // Rerunning the fixture's teardown and setup gives each case the state SetUp makes before
        // its own common data is written.
        TearDown();
        SetUp();
        std::string common(kCommonFileSize, '\0');
        PutInt(common, 20, c.size);
        PutInt(common, 16, c.pos);
        PutInt(common, 240, 2);
        PutInt(common, 244, 2);
        WriteFile("SaveData/CommonData.dat", common);
        ASSERT_EQ(BootToTitle(), 0);
        EXPECT_DOUBLE_EQ(HeadlessWindowScale(), c.scale) << c.size;
        EXPECT_DOUBLE_EQ(HeadlessWindowScaleY(), c.scale) << c.size;
        int x = -1, y = -1;
        SysGetWindowPos(&x, &y);
        EXPECT_EQ(x, c.x) << c.pos;
        EXPECT_EQ(y, c.y) << c.pos;
        // The window-scale key's counter keeps its start value: its next step is 1.5.
        EXPECT_EQ(gWindowScale, 1);
    }
}

// 4000 rolls down in 15 steps of 200 to 1000, 18 of 50 to 100, 9 of 10 to 10 and 10 of 1 to 0: 52
// frames in all. The confirm press at frame 20 changes the screen without stopping the roll.
TEST_F(TitleFlow, APurchaseRollsOffTheShownBalanceWhateverScreenShows)
{
    ToMainMenu();
    gPendingSyegaSpend = 4000;
    StartSounds();
    std::vector<int> left;
    int frames = 0;
    // The cap of 100 frames ends the loop if the balance never reaches 0.
    while (gPendingSyegaSpend > 0 && frames < 100) {
        // Press runs a frame itself, so this iteration still advances one frame.
        if (frames == 20) Press(Button::CONFIRM);   // on to data select meanwhile
        else Frame();
        ++frames;
        // left[k] holds the balance after k + 1 frames, so left[14] is the value after the 15
        // steps of 200.
        left.push_back(gPendingSyegaSpend);
    }
    std::vector<int> sounds = TakeSounds();
    EXPECT_EQ(frames, 52);
    EXPECT_EQ(left[14], 1000);    // 15 steps of 200
    EXPECT_EQ(left[32], 100);     // 18 of 50
    EXPECT_EQ(left[41], 10);      // 9 of 10
    EXPECT_EQ(gTitleState, TitleState::DATA_SELECT);
    // A tick on every other frame: 26 of the 52, besides the confirm sound.
    int ticks = 0;
    for (int s : sounds) ticks += s == 3;
    EXPECT_EQ(ticks, 26);
}

// The frame does not step the scene counter, does not change the state and ignores the held
// confirm, yet still takes 1 from the pending spend of 5.
TEST_F(TitleFlow, AnUnknownScreenRunsNothingButTheRollDown)
{
    ToMainMenu();
    gTitleState = static_cast<TitleState>(11);
    gPendingSyegaSpend = 5;
    const int scene = gSceneFrame;
    HoldButton(Button::CONFIRM);
    Frame();
    EXPECT_EQ(gSceneFrame, scene);
    EXPECT_EQ(gPendingSyegaSpend, 4);
    EXPECT_EQ(static_cast<int>(gTitleState), 11);
}

TEST_F(TitleFlow, TheMenuBackgroundRepeatsEvery384Frames)
{
    ToMainMenu();
    GiveEveryFrameAFakeHandle();
    // Sets the frame counter, records only one DrawMenuBackground call and returns its draws one
    // per line.
    auto tiles = [&](int frame) {
        gFrameCount = frame;
        StartRecording();
        DrawMenuBackground();
        return Describe(StopRecording());
    };
    const std::vector<std::string> first = tiles(1000);
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first[0], "19:0 at -51,-51");   // (1000 / 3) mod 128 = 77
    EXPECT_EQ(first[14], "19:0 at 461,205");
    // 1384 / 3 = 461 and 461 mod 128 = 77, the same offset as frame 1000, while 1003 / 3 = 334
    // gives 78.
    EXPECT_EQ(tiles(1384), first);
    EXPECT_NE(tiles(1003), first);
}
