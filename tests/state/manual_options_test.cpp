// The manual (its pages turned, its page numbers, back to the main menu) and the options screen
// (the volumes heard at once through the mixer, the sounds at the volume being edited, the save
// question, what is stored and written, the sliders' knobs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/mixer.h"
#include "shell/draw_log.h"
#include "state/save_bytes.h"
#include "state/title_kit.h"
#include "support/sound_fixtures.h"

namespace {

std::vector<std::string> OptionPicturesLoaded(const std::vector<KitCall>& calls)
{
    std::vector<std::string> paths;
    for (const KitCall& c : calls)
        if (c.op == "GfxLoadImage") paths.push_back(c.text);
    return paths;
}

class Manual : public TitleFixture {
protected:
    // From the main menu's manual row into the manual's first frame; answers its loads.
    std::vector<std::string> EnterManual()
    {
        gTitleState = TitleState::MAIN_MENU;
        gTitleMenuCursor[0] = 1;
        Press(Button::CONFIRM);
        EXPECT_EQ(gTitleState, TitleState::MANUAL);
        StartRecording();
        Frame();
        return OptionPicturesLoaded(StopRecording());
    }
};

// Music tracks 0..2 that play (the opening's, the title's, the menus'), so that the music volume
// can be heard in the mixer.
class Options : public TitleFixture {
protected:
    void BeforeBoot() override
    {
        const std::vector<uint8_t> ogg = MakeOgg(MakeTone(22050, 1, 22050, 330.0, 8000), 1, 22050);
        char name[32];
        for (int n = 0; n <= 2; ++n) {
            snprintf(name, sizeof name, "sound/ogg/bgm%02d.ogg", n);
            WriteFile(name, std::string(ogg.begin(), ogg.end()));
        }
    }
    void EnterOptions()
    {
        ToMainMenu();
        gTitleMenuCursor[0] = 2;
        Press(Button::CONFIRM);
        ASSERT_EQ(gTitleState, TitleState::OPTIONS);
        Frame();   // the working copy taken
    }
    int& Cursor() { return gTitleMenuCursor[0]; }
    int& Choice() { return gTitleMenuCursor[1]; }
    int& SubState() { return gTitleSubState[0]; }

    // The loudest sample of the music now playing, effects stopped.
    static int MusicPeak()
    {
        StopAllSe();
        std::vector<int16_t> out(2 * 2000);
        KitMixer().Render(out.data(), 2000, 22050);
        int peak = 0;
        for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
    // (effect, kit volume) of every effect played among the calls.
    static std::vector<std::pair<int, int>> EffectVolumes(const std::vector<KitCall>& calls)
    {
        std::vector<std::pair<int, int>> out;
        int volume = -1;
        for (const KitCall& c : calls) {
            if (c.op == "SndSetVolume") volume = int(c.args[0]);
            if (c.op != "SndPlay") continue;
            for (int n = 0; n < kSeEffects; ++n)
                if (c.handle > 0 && gSeHandles[n] == c.handle) out.emplace_back(n, volume);
        }
        return out;
    }
    std::vector<std::pair<int, int>> PressAndHear(int button)
    {
        StartRecording();
        Press(button);
        return EffectVolumes(StopRecording());
    }
    using Heard = std::vector<std::pair<int, int>>;
};

}  // namespace

TEST_F(Manual, PagesTurnWithAPressWrappingAndStopAtTheEndsWhenHeld)
{
    ToMainMenu();
    EnterManual();
    const struct {
        int page;
        int button;
        int hold;   // the hold count in the frame
        int want;
        std::vector<int> sounds;
    } moves[] = {
        {0, Button::LEFT, 1, 14, {3}},   {14, Button::RIGHT, 1, 0, {3}}, {5, Button::RIGHT, 1, 6, {3}},
        {5, Button::LEFT, 1, 4, {3}},    {14, Button::RIGHT, 18, 14, {}}, {0, Button::LEFT, 18, 0, {}},
        {5, Button::RIGHT, 18, 6, {3}},  {5, Button::RIGHT, 17, 5, {}},  {5, Button::UP, 1, 5, {}},
        {5, Button::DOWN, 1, 5, {}},     {5, Button::CONFIRM, 1, 5, {}},
    };
    for (const auto& m : moves) {
        gTitleMenuCursor[0] = m.page;
        HoldButton(m.button);
        gButtonHold[m.button] = m.hold - 1;
        StartSounds();
        StartRecording();
        Frame();
        const std::vector<KitCall> calls = StopRecording();
        EXPECT_EQ(gTitleMenuCursor[0], m.want) << m.page << " " << m.button << " " << m.hold;
        EXPECT_EQ(EffectsPlayed(calls), m.sounds) << m.page << " " << m.button << " " << m.hold;
        char page[40];
        snprintf(page, sizeof page, "img/00/Manual%02d.jpg", m.want);
        const std::vector<std::string> wanted = m.sounds.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{page};
        EXPECT_EQ(OptionPicturesLoaded(calls), wanted);
        EXPECT_EQ(gTitleState, TitleState::MANUAL);
        EXPECT_EQ(gMenuCount, 15);
    }
}

TEST_F(Manual, ShowsTheShownPageNumberRaisedAndAlwaysOpensOnPageOne)
{
    ToMainMenu();
    EXPECT_EQ(EnterManual(), std::vector<std::string>{"img/00/Manual00.jpg"});
    GiveEveryFrameAFakeHandle();
    gTitleMenuCursor[0] = 10;
    const std::vector<std::string> draws = DrawsOfAFrame();
    // Page 11 of 15: its two digits raised, centred on 210; page 1 and page 15 below them.
    for (const char* d : {"lower 53:511 at 206,30", "lower 53:511 at 214,30", "lower 53:521 at 10,34",
                          "lower 53:521 at 286,34", "lower 53:525 at 294,34", "55:0 at 0,0"})
        EXPECT_NE(std::find(draws.begin(), draws.end(), d), draws.end()) << d;

    StartSounds();
    StartRecording();
    Press(Button::CANCEL);
    const std::vector<KitCall> calls = StopRecording();
    EXPECT_EQ(EffectsPlayed(calls), std::vector<int>{1});
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gTitleMenuCursor[0], 1);   // back on the manual's row
    EXPECT_EQ(OptionPicturesLoaded(calls), std::vector<std::string>{"img/Color.tga"});   // the page freed
    EXPECT_EQ(EnterManual(), std::vector<std::string>{"img/00/Manual00.jpg"});
    EXPECT_EQ(gTitleMenuCursor[0], 0);
}

TEST_F(Options, TheMusicVolumeIsHeardAtOnceAndCancelBringsTheStoredOneBack)
{
    EnterOptions();
    const int stored = MusicPeak();   // volume 2
    EXPECT_GT(stored, 0);
    Press(Button::LEFT);
    EXPECT_EQ(gOptionVolumes[0], 1);
    const int quieter = MusicPeak();
    EXPECT_GT(quieter, 0);
    EXPECT_LT(quieter, stored);
    Press(Button::LEFT);
    EXPECT_EQ(MusicPeak(), 0);   // silent at once
    Press(Button::RIGHT);
    Press(Button::RIGHT);
    Press(Button::RIGHT);
    EXPECT_GT(MusicPeak(), stored);

    Press(Button::CANCEL);
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gTitleMenuCursor[0], 2);
    EXPECT_EQ(gOptionsOpen, 0);
    EXPECT_NEAR(MusicPeak(), stored, stored / 20 + 2);   // the stored volume again
    EXPECT_EQ(gCommonData.bgmVolume, 2);
    Press(Button::CONFIRM);
    Frame();
    EXPECT_EQ(gOptionVolumes[0], 2);   // the edits were dropped
}

// The title plays its music at the volume of the slot played last, which a game's own options
// may have set apart from the common data's. Looking at the options screen changes nothing heard.
TEST_F(Options, CancelPutsBackTheMusicVolumeThatPlayedWhenTheScreenOpened)
{
    gSaveSlots[0].options[GameOption::BGM_VOLUME] = 4;   // the slot played last
    ASSERT_EQ(gCommonData.bgmVolume, 2);
    // The kit volume set on the playing track by a press, -1 when none.
    auto musicSetBy = [&](int button) {
        StartRecording();
        Press(button);
        int volume = -1;
        for (const KitCall& c : StopRecording())
            if (c.op == "SndSetVolume" && c.handle == gBgmHandles[gCurrentBgm]) volume = int(c.args[0]);
        return volume;
    };
    EnterOptions();
    const int loud = MusicPeak();   // volume 4
    EXPECT_GT(loud, 0);

    // Left untouched, then left after an edit that was heard.
    EXPECT_EQ(musicSetBy(Button::CANCEL), 255);
    EXPECT_NEAR(MusicPeak(), loud, loud / 20 + 2);
    gTitleMenuCursor[0] = 2;
    Press(Button::CONFIRM);
    Frame();
    Press(Button::LEFT);   // volume 1, heard at once
    EXPECT_LT(MusicPeak(), loud / 3);
    EXPECT_EQ(musicSetBy(Button::CANCEL), 255);
    EXPECT_NEAR(MusicPeak(), loud, loud / 20 + 2);
    EXPECT_EQ(gSaveSlots[0].options[GameOption::BGM_VOLUME], 4);
    EXPECT_EQ(gCommonData.bgmVolume, 2);

    // Saved at 3: stored everywhere and heard from then on.
    gTitleMenuCursor[0] = 2;
    Press(Button::CONFIRM);
    Frame();
    EXPECT_EQ(musicSetBy(Button::RIGHT), 191);
    Press(Button::CONFIRM);
    Press(Button::LEFT);
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gCommonData.bgmVolume, 3);
    EXPECT_EQ(gSaveSlots[0].options[GameOption::BGM_VOLUME], 3);
    const int saved = MusicPeak();
    EXPECT_LT(saved, loud);
    EXPECT_GT(saved, loud / 2);

    // The next visit keeps its working copy; leaving it puts back what played as it opened.
    gTitleMenuCursor[0] = 2;
    Press(Button::CONFIRM);
    Frame();
    EXPECT_EQ(gOptionVolumes[0], 3);
    Press(Button::LEFT);
    EXPECT_EQ(musicSetBy(Button::CANCEL), 191);
    EXPECT_NEAR(MusicPeak(), saved, saved / 20 + 2);
}

TEST_F(Options, ItsSoundsPlayAtTheVolumeBeingEditedButLeavingSoundsAtTheStoredOne)
{
    EnterOptions();
    // Kit volumes of the effect settings: 0, 63, 127, 191, 255.
    EXPECT_EQ(PressAndHear(Button::DOWN), (Heard{{3, 127}}));
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(PressAndHear(Button::RIGHT), (Heard{{3, 191}}));
    EXPECT_EQ(PressAndHear(Button::LEFT), (Heard{{3, 127}}));
    EXPECT_EQ(PressAndHear(Button::LEFT), (Heard{{3, 63}}));
    EXPECT_EQ(PressAndHear(Button::LEFT), (Heard{{3, 0}}));
    EXPECT_EQ(PressAndHear(Button::LEFT), Heard{});   // at 0 already: nothing
    EXPECT_EQ(PressAndHear(Button::UP), (Heard{{3, 0}}));
    EXPECT_EQ(PressAndHear(Button::DOWN), (Heard{{3, 0}}));
    EXPECT_EQ(PressAndHear(Button::DOWN), (Heard{{3, 0}}));   // wraps to the music row
    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(PressAndHear(Button::CANCEL), (Heard{{1, 127}}));

    gCommonData.seVolume = 4;
    gTitleMenuCursor[0] = 2;
    Press(Button::CONFIRM);
    Frame();
    EXPECT_EQ(PressAndHear(Button::RIGHT), (Heard{{3, 255}}));   // music 2 -> 3
    EXPECT_EQ(PressAndHear(Button::RIGHT), (Heard{{3, 255}}));
    EXPECT_EQ(PressAndHear(Button::RIGHT), Heard{});              // at 4 already
}

TEST_F(Options, SavingStoresTheVolumesEverywhereButWritesOnlyTheCommonDataAndTheSlotPlayed)
{
    std::vector<std::string> before;
    for (int s = 0; s < 6; ++s) {
        char name[40];
        snprintf(name, sizeof name, "SaveData/SaveData%02d.dat", s);
        before.push_back(ReadFile(name));
    }
    EnterOptions();
    Press(Button::LEFT);    // music 1
    Press(Button::DOWN);
    Press(Button::RIGHT);   // effects 3
    Press(Button::CONFIRM);
    EXPECT_EQ(SubState(), 1);
    EXPECT_EQ(Choice(), 1);   // the question opens on going back
    Press(Button::CONFIRM);   // going back: keys are taken from the question's first frame
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(gTitleState, TitleState::OPTIONS);
    EXPECT_EQ(GetInt(ReadFile("SaveData/CommonData.dat"), 240), 2);

    Press(Button::CONFIRM);
    Press(Button::CANCEL);   // closes the question only
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(gTitleState, TitleState::OPTIONS);

    gCurrentSlot = 4;
    Press(Button::CONFIRM);
    Press(Button::LEFT);
    EXPECT_EQ(Choice(), 0);
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gTitleMenuCursor[0], 2);
    EXPECT_EQ(gCommonData.bgmVolume, 1);
    EXPECT_EQ(gCommonData.seVolume, 3);
    const std::string common = ReadFile("SaveData/CommonData.dat");
    EXPECT_EQ(GetInt(common, 240), 1);
    EXPECT_EQ(GetInt(common, 244), 3);
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(gSaveSlots[s].options[28], 1) << s;
        EXPECT_EQ(gSaveSlots[s].options[29], 3) << s;
        char name[40];
        snprintf(name, sizeof name, "SaveData/SaveData%02d.dat", s);
        const std::string file = ReadFile(name);
        if (s == 4) {
            EXPECT_EQ(GetInt(file, SlotArray(kOptionsArray, 28)), 1);
            EXPECT_EQ(GetInt(file, SlotArray(kOptionsArray, 29)), 3);
        } else {
            EXPECT_TRUE(file == before[size_t(s)]) << "slot " << s << " was written";
        }
    }
    // The working copy stays: the next visit starts from the stored values.
    EXPECT_EQ(gOptionsOpen, 1);
    Press(Button::CONFIRM);
    Frame();
    EXPECT_EQ(gOptionVolumes[0], 1);
    EXPECT_EQ(gOptionVolumes[1], 3);
}

TEST_F(Options, AKnobTakes20FramesFromNoneToFullAndTheQuestionShowsItsTextsFromItsSeventhFrame)
{
    gCommonData.bgmVolume = 0;
    EnterOptions();
    GiveEveryFrameAFakeHandle();
    gOptionVolumes[0] = 4;
    Frame(19);
    EXPECT_EQ(gOptionKnobX[0], 209);
    std::vector<std::string> draws = DrawsOfAFrame();
    EXPECT_EQ(gOptionKnobX[0], 220);
    EXPECT_NE(std::find(draws.begin(), draws.end(), "31:235 at 334,23"), draws.end());

    Press(Button::CONFIRM);
    const std::string line = "6:166 centred 200,96 scale 1";
    for (int t = 5; t <= 7; ++t) {
        gStateTimer = t;
        draws = DrawsOfAFrame();
        EXPECT_EQ(std::count_if(draws.begin(), draws.end(), [&](const std::string& d) { return d.rfind(line, 0) == 0; }),
                  t == 7 ? 1 : 0)
            << t;
    }
}
