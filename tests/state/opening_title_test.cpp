// The opening and the title screen: the frames at which each element of the opening shows and
// how strongly, its sparkles, the ways it ends; the title screen's prompt, its key and the 60
// frames to the main menu, the idle return to the opening with the music falling silent, the
// title picture's variant and the debug menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_kit.h"

namespace {

using Draws = std::vector<std::string>;

int Count(const Draws& draws, const std::string& prefix)
{
    int n = 0;
    for (const std::string& d : draws) n += d.rfind(prefix, 0) == 0;
    return n;
}

int CountEffects(int kind)
{
    int n = 0;
    for (const Actor& a : gActors) n += a.active > 0 && a.type == ActorType::EFFECT && a.kind == kind;
    return n;
}

std::vector<std::string> PicturesLoaded(const std::vector<KitCall>& calls)
{
    std::vector<std::string> paths;
    for (const KitCall& c : calls)
        if (c.op == "GfxLoadImage") paths.push_back(c.text);
    return paths;
}

bool HasDrawOf(const std::vector<std::string>& v, const std::string& s)
{
    for (const std::string& x : v)
        if (x == s) return true;
    return false;
}

class Opening : public TitleFixture {
protected:
    // The draws of the opening's frame t (its pictures loaded on its first frame, then every frame
    // given a handle that names it).
    Draws DrawsAt(int t)
    {
        if (!loaded_) {
            Frame();
            GiveEveryFrameAFakeHandle();
            loaded_ = true;
        }
        gSceneFrame = t;
        return DrawsOfAFrame();
    }

private:
    bool loaded_ = false;
};

class TitleScreen : public TitleFixture {
protected:
    void ToTitleScreen()
    {
        Press(Button::CONFIRM);
        ASSERT_EQ(gTitleState, TitleState::TITLE);
        Frame();   // the title screen's first frame
    }
    Draws DrawsAt(int t)
    {
        gSceneFrame = t;
        return DrawsOfAFrame();
    }
    // The row of the debug menu's cursor sign as one frame draws it; -1 when not drawn.
    int DebugCursorShown()
    {
        StartRecording();
        Frame();
        for (const KitCall& c : StopRecording())
            if (c.op == "TxtDrawString" && c.text == ">") return (int(c.args[1]) - gLowerViewY - 30) / 14;
        return -1;
    }
};

}  // namespace

TEST_F(Opening, EachElementShowsAtItsFramesWithItsStrength)
{
    const struct {
        int t;
        const char* draw;   // the start of the draw's description
        int copies;
    } cases[] = {
        // The first figure fades in over 60 frames and out from 1520.
        {0, "2:0 centred 200,100", 0},
        {5, "2:0 centred 200,100", 1},
        {60, "2:0 centred 200,100", 12},
        {1525, "2:0 centred 200,100", 11},
        {1579, "2:0 centred 200,100", 1},
        {1580, "2:0 centred", 0},
        // The four figures that join it, 30 frames apart.
        {804, "2:1 centred 70,", 0},
        {805, "2:1 centred 70,", 1},
        {894, "2:4 centred 330,", 0},
        {895, "2:4 centred 330,", 1},
        {1579, "2:4 centred 330,", 1},
        {1580, "2:4 centred", 0},
        // The second scene's figure.
        {1904, "2:5 centred 200,100", 0},
        {1905, "2:5 centred 200,100", 1},
        {3599, "2:5 centred 200,100", 12},
        {3600, "2:5 centred", 0},
        // The tiles rise in from their bottom edge over 100 frames, 60 frames apart.
        {2750, "3:0 part at 118,40 from 0,32 size 64x32", 1},
        {2800, "3:0 at 118,8", 1},
        {2999, "3:5", 0},
        {3050, "3:5 part at 218,160 from 0,32 size 64x32", 1},
        {3799, "3:5 at 218,128", 1},
        {3800, "3:", 0},
        // The flash into the panorama and its fading.
        {3559, "23:17 over 0,0-400,240", 0},
        {3565, "23:17 over 0,0-400,240", 1},
        {3659, "23:17 over 0,0-400,240", 12},
        {3660, "23:17 over 0,0-400,240", 12},
        {3666, "23:17 over 0,0-400,240", 11},
        {3732, "23:17 over 0,0-400,240", 0},
        // The panorama's layers slide to their places.
        {3660, "2:9 at -37,0", 1},
        {3660, "2:8 at -1,0", 1},
        {3660, "2:7 at 327,0", 1},
        {3660, "2:6 at -1,0", 1},
        {4380, "2:9 at -73,0", 1},
        {4380, "2:7 at 183,0", 1},
        {4380, "2:6 at -73,0", 1},
        // The text: each line rises as it fades in, stands, and sinks as it fades out.
        {10, "44:0 centred 200,212", 5},
        {10, "44:1 centred 200,228", 5},
        {100, "45:0 centred 200,204", 1},
        {100, "45:1 centred 200,220", 1},
        {340, "44:0 centred 200,206", 7},
        {760, "44:4 centred 200,214", 0},
        {5330, "44:28 centred 200,212", 5},
        {5334, "44:", 0},
        {5334, "45:", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Count(DrawsAt(c.t), c.draw), c.copies) << c.t << " " << c.draw;
}

// The lower view stays empty through the opening and the title screen: neither shows the caption
// bar. The first screen to show it is the main menu, with captions 0, 1 and 2 side by side (each
// 40 wide, 6 apart).
TEST_F(Opening, NeitherItNorTheTitleScreenShowsTheCaptionBarTheMainMenuShowsItsThree)
{
    auto lower = [](const Draws& draws) {
        Draws out;
        for (const std::string& d : draws)
            if (d.rfind("lower ", 0) == 0) out.push_back(d);
        return out;
    };
    for (int t : {0, 60, 805, 1579, 1905, 2750, 3565, 3660, 4380, 5333, 5430})
        EXPECT_EQ(lower(DrawsAt(t)), Draws{}) << "opening frame " << t;
    ASSERT_EQ(gTitleState, TitleState::TITLE) << "the opening's last frame has passed";
    for (int t : {0, 100, 5310, 5390})
        EXPECT_EQ(lower(DrawsAt(t)), Draws{}) << "title frame " << t;

    gSceneFrame = 0;
    Press(Button::CONFIRM);
    Frame(60);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
    Draws captions;
    for (const std::string& d : lower(DrawsAt(0)))
        if (d.rfind("lower 9:", 0) == 0) captions.push_back(d);
    EXPECT_EQ(captions, (Draws{"lower 9:0 at 4,2", "lower 9:1 at 50,2", "lower 9:2 at 96,2"}));
}

TEST_F(Opening, SparklesRiseBurstAndDriftInTheirScenes)
{
    const struct {
        int t;
        int kind;
        int spawned;
    } cases[] = {
        {0, EffectKind::EFFECT_SPARKLE_A, 1},    {1480, EffectKind::EFFECT_SPARKLE_A, 1},
        {1490, EffectKind::EFFECT_SPARKLE_A, 0}, {1900, EffectKind::EFFECT_SPARKLE_B, 1},
        {1905, EffectKind::EFFECT_SPARKLE_B, 0}, {3550, EffectKind::EFFECT_SPARKLE_B, 0},
        {3660, EffectKind::EFFECT_SPARKLE_C, 1}, {3670, EffectKind::EFFECT_SPARKLE_C, 0},
        {3680, EffectKind::EFFECT_SPARKLE_C, 1},
    };
    for (const auto& c : cases) {
        ClearAllActors();
        gSceneFrame = c.t;
        Frame();
        EXPECT_EQ(CountEffects(c.kind), c.spawned) << c.t;
    }
}

TEST_F(Opening, EndsOnAKeyOrAfterItsLastFrameAndOnlyTheDriftingSparklesStay)
{
    const struct {
        const char* what;
        int t;
        int button;   // -1 none
        int held;     // frames held before this one
        bool ends;
        std::vector<int> sounds;
    } cases[] = {
        {"CONFIRM pressed", 100, Button::CONFIRM, 0, true, {7}},
        {"CONFIRM held on", 100, Button::CONFIRM, 1, false, {}},
        {"CANCEL held", 100, Button::CANCEL, 30, true, {7}},
        {"left alone, frame 5429", 5429, -1, 0, false, {}},
        {"left alone, frame 5430", 5430, -1, 0, true, {}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Frame();   // the opening's first frame: pictures and music
        for (int kind : {EffectKind::EFFECT_SPARKLE_A, EffectKind::EFFECT_SPARKLE_B, EffectKind::EFFECT_SPARKLE_C})
            SpawnActor(0, ActorType::EFFECT, 100.0f, 100.0f, kind, 0, 0, 0);
        gSceneFrame = c.t;
        if (c.button >= 0) {
            HoldButton(c.button);
            gButtonHold[c.button] = c.held;
        }
        StartSounds();
        StartRecording();
        Frame();
        const std::vector<KitCall> calls = StopRecording();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EffectsPlayed(calls), c.sounds);
        if (!c.ends) {
            EXPECT_EQ(gTitleState, TitleState::OPENING);
            continue;
        }
        EXPECT_EQ(gTitleState, TitleState::TITLE);
        EXPECT_EQ(gSceneFrame, 0);
        EXPECT_EQ(CountEffects(EffectKind::EFFECT_SPARKLE_A), 0);
        EXPECT_EQ(CountEffects(EffectKind::EFFECT_SPARKLE_B), 0);
        EXPECT_GE(CountEffects(EffectKind::EFFECT_SPARKLE_C), 1);
        const std::vector<std::string> loads = PicturesLoaded(calls);
        EXPECT_TRUE(HasDrawOf(loads, "img/00/TitleText.tga"));
        EXPECT_TRUE(HasDrawOf(loads, "img/TitleCommon.tga"));
        Frame();
        EXPECT_EQ(gCurrentBgm, 1);   // the title screen's music
    }
}

TEST_F(Opening, DebugKeysRestartSkipAndPause)
{
    Frame();
    gDebugMode = 1;
    const struct {
        int key;
        int from;
        int want;
    } cases[] = {
        {199, 700, 0},    // Home: again from the start
        {24, 700, 0},     // O: the same
        {201, 700, 401},  // Page Up: 300 back
        {201, 100, 0},    // not below 0
        {209, 700, 1001}, // Page Down: 300 on
    };
    for (const auto& c : cases) {
        gSceneFrame = c.from;
        gKeyHold[c.key] = 1;
        Frame();
        gKeyHold[c.key] = 0;
        EXPECT_EQ(gSceneFrame, c.want) << c.key;
    }
    gSceneFrame = 50;
    gKeyHold[207] = 1;   // End: pause
    Frame();
    gKeyHold[207] = 0;
    Frame(3);
    EXPECT_EQ(gSceneFrame, 51);
    gKeyHold[207] = 1;
    Frame();
    gKeyHold[207] = 0;
    Frame();
    EXPECT_EQ(gSceneFrame, 52);   // the frame that ends the pause stands still too
}

TEST_F(TitleScreen, CancelHeldThroughTheBootSkipsTheOpeningButTheTitleNeedsAFreshPress)
{
    HoldButton(Button::CANCEL, 20);
    Frame();
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    Frame(100);   // held, then released: no key taken
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    Press(Button::CANCEL);
    Frame(60);
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
}

TEST_F(TitleScreen, AKeyLeadsToTheMainMenu60FramesLaterAlsoJustBeforeTheOpeningWouldReturn)
{
    for (int t : {0, 5390}) {
        TearDown();
        SetUp();
        ToTitleScreen();
        gSceneFrame = t;
        StartSounds();
        Press(Button::CONFIRM);
        EXPECT_EQ(TakeSounds(), std::vector<int>{2}) << t;
        Press(Button::CONFIRM);   // further keys are ignored
        Frame(58);
        EXPECT_EQ(gTitleState, TitleState::TITLE) << t;
        Frame();
        EXPECT_EQ(gTitleState, TitleState::MAIN_MENU) << t;
        EXPECT_EQ(gCurrentBgm, 2);
        EXPECT_EQ(gSceneFrame, 0);
        EXPECT_EQ(gTitleMenuCursor[0], 0);
    }
}

TEST_F(TitleScreen, LeftAloneItsMusicFallsSilentAndTheOpeningPlaysAgain)
{
    gCommonData.bgmVolume = 4;   // silent all the same
    ToTitleScreen();
    gSceneFrame = 5349;
    StartRecording();
    Frame();
    std::vector<KitCall> calls = StopRecording();
    for (const KitCall& c : calls) EXPECT_NE(c.op, "SndSetVolume") << "frame 5350";

    StartRecording();
    Frame();
    calls = StopRecording();
    int silenced = 0;
    for (const KitCall& c : calls) {
        if (c.op != "SndSetVolume") continue;
        EXPECT_EQ(c.args[0], 0.0);
        ++silenced;
    }
    EXPECT_EQ(silenced, kBgmTracks);

    gSceneFrame = 5398;
    Frame();
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    Frame();
    EXPECT_EQ(gTitleState, TitleState::OPENING);
    EXPECT_EQ(gSceneFrame, 0);
    Frame();
    EXPECT_EQ(gCurrentBgm, 0);   // the opening and its music again
}

TEST_F(TitleScreen, ACounterAlreadyPastTheIdleReturnBringsTheOpeningBackAtOnce)
{
    ToTitleScreen();
    gSceneFrame = 6000;
    Frame();
    EXPECT_EQ(gTitleState, TitleState::OPENING);
    EXPECT_EQ(gSceneFrame, 0);
}

TEST_F(TitleScreen, ThePromptPulsesWhileWaitingAndBlinksOnceAKeyIsTakenAndTheScreenFadesAtTheEnd)
{
    ToTitleScreen();
    GiveEveryFrameAFakeHandle();
    const std::string prompt = "44:53 centred 200,220";
    EXPECT_EQ(Count(DrawsAt(0), prompt), 3);
    EXPECT_EQ(Count(DrawsAt(32), prompt), 6);
    EXPECT_EQ(Count(DrawsAt(96), prompt), 0);
    const std::string fade = "56:17 over 0,0-400,240";
    EXPECT_EQ(Count(DrawsAt(5299), fade), 0);
    EXPECT_EQ(Count(DrawsAt(5310), fade), 2);
    EXPECT_EQ(Count(DrawsAt(5385), fade), 16);

    gSceneFrame = 0;
    Press(Button::CONFIRM);
    // From the key on, the prompt blinks every 4 frames: full, half, gone, half.
    std::vector<int> copies;
    for (int t = 1; t <= 8; ++t) copies.push_back(Count(DrawsAt(t), prompt));
    EXPECT_EQ(copies[0], 6);
    EXPECT_EQ(copies[2], 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(copies[k], copies[k + 4]) << k;
}

TEST_F(TitleScreen, TheDriftingSparklesComeEvery20FramesUntilTheFade)
{
    ToTitleScreen();
    for (int t : {20, 5280, 5300}) {
        ClearAllActors();
        gSceneFrame = t;
        Frame();
        EXPECT_EQ(CountEffects(EffectKind::EFFECT_SPARKLE_C), t < 5300 ? 1 : 0) << t;
    }
}

TEST_F(TitleScreen, ThePictureShowsTheAllAwardsVariantUnlessAIsHeldAsItLoads)
{
    const struct {
        bool allAwards;
        bool holdA;
        const char* picture;
    } cases[] = {
        {false, false, "img/00/TitleLogo00.jpg"},
        {true, false, "img/00/TitleLogo01.jpg"},
        {true, true, "img/00/TitleLogo00.jpg"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        gPlayingLevel[Award::ALL_AWARDS] = c.allAwards ? 1 : 0;
        Press(Button::CONFIRM);
        if (c.holdA) HoldButton(Button::A, 3);
        StartRecording();
        Frame();
        EXPECT_TRUE(HasDrawOf(PicturesLoaded(StopRecording()), c.picture)) << c.picture;
    }
}

TEST_F(TitleScreen, TheDebugMenuGrantsTheClearAndStartsTheEndingAtItsSteps)
{
    const struct {
        int row;
        bool ending;
        int step;
    } cases[] = {
        {0, false, 0},
        {1, true, EndingStep::STAFF_ROLL},
        {2, true, EndingStep::STORY},
        {3, false, 0},
        {4, true, EndingStep::RESULTS},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        ToTitleScreen();
        gDebugMode = 1;
        gEndingStep = -1;
        for (int i = 0; i < c.row; ++i) Press(Button::DOWN);
        EXPECT_EQ(DebugCursorShown(), c.row);
        Press(Button::V);
        SCOPED_TRACE(c.row);
        EXPECT_EQ(gMenuCount, 5);
        if (c.ending) {
            EXPECT_EQ(gMode, GameMode::ENDING);
            EXPECT_EQ(gEndingStep, c.step);
            EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
            EXPECT_EQ(gSceneFrame, 0);
        } else {
            EXPECT_EQ(gMode, GameMode::TITLE);
            EXPECT_EQ(gEndingStep, -1);
            EXPECT_EQ(gPlayingLevel[Award::CLEAR], c.row == 0 ? 1 : 0);
            EXPECT_EQ(gAwardNew[Award::CLEAR], c.row == 0 ? 1 : 0);
        }
    }

    TearDown();
    SetUp();
    ToTitleScreen();
    gDebugMode = 1;
    Press(Button::UP);   // wraps to the last entry
    EXPECT_EQ(DebugCursorShown(), 4);
    gCommonData.syega = 50;
    gCommonData.syegaEarned = 70;
    Press(Button::C);
    EXPECT_EQ(gCommonData.syega, 250);
    EXPECT_EQ(gCommonData.syegaEarned, 270);
    EXPECT_EQ(gSyegaGainActive, 1);
    EXPECT_EQ(gSyegaPending, 200);
}
