// Music and sound effects as the kit sees them: which files load and when, the volumes from the
// options, loop positions and play types, and what a failed load leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recorder.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"
#include "support/sound_fixtures.h"

namespace {

// The sound files and the kit calls of a game on the headless kit.
class SoundFiles : public GameFixture {
protected:
    void WriteEffect(int n)
    {
        char name[64];
        snprintf(name, sizeof name, "sound/se%02d.wav", n);
        std::vector<uint8_t> wav = MakeWav(WavSpec{}, MakeTone(441, 1, 22050, 440.0, 8000));
        WriteFile(name, std::string(wav.begin(), wav.end()));
    }

    void WriteTrack(int n)
    {
        char name[64];
        snprintf(name, sizeof name, "sound/ogg/bgm%02d.ogg", n);
        std::vector<uint8_t> ogg = MakeOgg(MakeTone(2205, 1, 22050, 330.0, 8000), 1, 22050);
        WriteFile(name, std::string(ogg.begin(), ogg.end()));
    }

    static std::vector<KitCall> Calls(const std::vector<KitCall>& calls, const std::string& op)
    {
        std::vector<KitCall> out;
        for (const KitCall& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

    // The volume the kit was given by the one SndSetVolume among the calls.
    static int Volume(const std::vector<KitCall>& calls)
    {
        std::vector<KitCall> set = Calls(calls, "SndSetVolume");
        EXPECT_EQ(set.size(), 1u);
        return set.empty() ? -1 : static_cast<int>(set[0].args[0]);
    }
};

class Sound : public SoundFiles {
protected:
    void SetUp() override
    {
        SoundFiles::SetUp();
        ASSERT_EQ(Boot(), 0);
        // Different master volumes, so music scaled by the effects' one (or the other way) shows.
        gBgmMasterVolume = 0.25f;
        gSeMasterVolume = 0.2f;
        gMode = GameMode::TOWN;
        gCurrentSlot = 2;
    }
};

using SoundAfterBoot = SoundFiles;

}  // namespace

TEST_F(Sound, OptionVolumesAndExplicitLevels)
{
    WriteEffect(3);
    WriteTrack(1);
    struct Case {
        int option;
        float level;   // below 0: the option applies
        int effect;    // the kit's volume of the effect
        int music;     // and of the music
    };
    const Case cases[] = {{0, -1.0f, 0, 0},     {1, -1.0f, 51, 63},  {2, -1.0f, 102, 127},
                          {3, -1.0f, 153, 191}, {4, -1.0f, 204, 255}, {4, 0.5f, 127, 127},
                          {0, 1.0f, 255, 255},  {2, 0.0f, 0, 0}};
    for (const Case& c : cases) {
        SaveSlot& record = gSaveSlots[2];
        record.options[GameOption::SE_VOLUME] = c.option;
        record.options[GameOption::BGM_VOLUME] = c.option;
        StartRecording();
        PlaySe(3, c.level);
        std::vector<KitCall> se = StopRecording();
        EXPECT_EQ(Volume(se), c.effect) << "effect, option " << c.option << " level " << c.level;
        // A silent effect is still started.
        EXPECT_EQ(Calls(se, "SndPlay").size(), 1u);

        StartRecording();
        PlayBgm(1, c.level);
        EXPECT_EQ(Volume(StopRecording()), c.music)
            << "music, option " << c.option << " level " << c.level;
    }
}

TEST_F(Sound, TitleScreensTakeTheLastPlayedRecordAndTheCommonData)
{
    WriteEffect(3);
    WriteTrack(1);
    gMode = GameMode::TITLE;
    gCommonData.lastSlot = 4;
    gCommonData.seVolume = 3;
    gSaveSlots[4].options[GameOption::BGM_VOLUME] = 1;
    gSaveSlots[2].options[GameOption::BGM_VOLUME] = 4;   // the record of gCurrentSlot
    gSaveSlots[2].options[GameOption::SE_VOLUME] = 0;

    StartRecording();
    PlayBgm(1, -1.0f);
    EXPECT_EQ(Volume(StopRecording()), 63);
    StartRecording();
    PlaySe(3, -1.0f);
    EXPECT_EQ(Volume(StopRecording()), 153);

    // A last-slot number that no record has falls back to record 0 instead of reading elsewhere.
    gCommonData.lastSlot = 99;
    gSaveSlots[0].options[GameOption::BGM_VOLUME] = 2;
    StartRecording();
    PlayBgm(1, -1.0f);
    EXPECT_EQ(Volume(StopRecording()), 127);
}

TEST_F(Sound, AnEffectLoadsOnItsFirstPlayAndKeepsItsHandle)
{
    WriteEffect(3);
    StartRecording();
    PlaySe(3, -1.0f);
    PlaySe(3, -1.0f);
    std::vector<KitCall> calls = StopRecording();
    std::vector<KitCall> loads = Calls(calls, "SndLoad");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, "sound/se03.wav");
    EXPECT_EQ(loads[0].args, std::vector<double>{3});   // three overlapping voices
    ASSERT_GT(gSeHandles[3], 0);
    std::vector<KitCall> plays = Calls(calls, "SndPlay");
    ASSERT_EQ(plays.size(), 2u);
    for (const KitCall& p : plays) {
        EXPECT_EQ(p.handle, gSeHandles[3]);
        EXPECT_EQ(p.args, (std::vector<double>{1, 1}));   // once, from the start
    }

    // With effects switched off nothing happens at all, not even a load.
    gSeEnabled = 0;
    StartRecording();
    PlaySe(4, -1.0f);
    EXPECT_TRUE(StopRecording().empty());
    EXPECT_EQ(gSeHandles[4], 0);
}

TEST_F(Sound, AFailedLoadIsNeverRetried)
{
    StartRecording();
    PlaySe(9, -1.0f);
    PlaySe(9, -1.0f);
    PlayBgm(12, -1.0f);
    PlayBgm(12, -1.0f);
    std::vector<KitCall> calls = StopRecording();
    std::vector<KitCall> loads = Calls(calls, "SndLoad");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].text, "sound/se09.wav");
    EXPECT_EQ(loads[1].text, "sound/ogg/bgm12.ogg");
    EXPECT_EQ(gSeHandles[9], -1);
    EXPECT_EQ(gBgmHandles[12], -1);
    // The dead handle is still passed on, and the kit refuses it.
    EXPECT_EQ(Calls(calls, "SndPlay").size(), 4u);
    EXPECT_EQ(gCurrentBgm, 12);
}

TEST_F(Sound, TracksLoopFromTheirLoopPositionOrPlayOnce)
{
    struct Case {
        int track;
        int playType;   // 1 once, 3 looped
        int loopMs;     // -1: no loop position set
    };
    const Case cases[] = {{0, 1, 11251}, {8, 3, 35134}, {9, 3, -1},   {15, 3, 5302},
                          {16, 1, -1},   {17, 1, -1},   {19, 1, -1},  {20, 1, -1}};
    for (const Case& c : cases) {
        WriteTrack(c.track);
        StartRecording();
        PlayBgm(c.track, -1.0f);
        std::vector<KitCall> calls = StopRecording();

        std::vector<KitCall> loads = Calls(calls, "SndLoad");
        ASSERT_EQ(loads.size(), 1u) << c.track;
        char name[64];
        snprintf(name, sizeof name, "sound/ogg/bgm%02d.ogg", c.track);
        EXPECT_EQ(loads[0].text, name);
        const int handle = gBgmHandles[c.track];
        EXPECT_GT(handle, 0) << c.track;

        std::vector<KitCall> loops = Calls(calls, "SndSetLoopPos");
        if (c.loopMs < 0) {
            EXPECT_TRUE(loops.empty()) << c.track;
        } else {
            ASSERT_EQ(loops.size(), 1u) << c.track;
            EXPECT_EQ(loops[0].handle, handle);
            EXPECT_EQ(loops[0].args[0], c.loopMs) << c.track;
        }
        std::vector<KitCall> plays = Calls(calls, "SndPlay");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].handle, handle);
        EXPECT_EQ(plays[0].args, (std::vector<double>{double(c.playType), 1})) << c.track;
        EXPECT_EQ(gCommonData.bgmHeard[c.track], 1);
        EXPECT_EQ(gCurrentBgm, c.track);
    }
}

TEST_F(Sound, StartingATrackStopsEveryTrackFirst)
{
    WriteTrack(2);
    WriteTrack(3);
    PlayBgm(2, -1.0f);
    const int first = gBgmHandles[2];

    StartRecording();
    PlayBgm(3, -1.0f);
    std::vector<KitCall> calls = StopRecording();
    // All 64 entries are stopped, loaded or not, before the new track loads.
    ASSERT_GE(calls.size(), 64u);
    for (int n = 0; n < 64; ++n) {
        EXPECT_EQ(calls[n].op, "SndStop");
        EXPECT_EQ(calls[n].handle, n == 2 ? first : 0) << n;
    }
    EXPECT_EQ(calls[64].op, "SndLoad");

    // The same track again restarts it from the beginning without loading it again.
    StartRecording();
    PlayBgm(3, -1.0f);
    calls = StopRecording();
    EXPECT_TRUE(Calls(calls, "SndLoad").empty());
    EXPECT_EQ(Calls(calls, "SndStop")[3].handle, gBgmHandles[3]);
    EXPECT_EQ(Calls(calls, "SndPlay").size(), 1u);

    StopBgm();
    EXPECT_EQ(gCurrentBgm, -1);
}

TEST_F(Sound, VolumeFadesAndStopsReachEveryHandle)
{
    StartRecording();
    SetBgmVolume(0.5f);
    StopAllSe();
    std::vector<KitCall> calls = StopRecording();
    std::vector<KitCall> volumes = Calls(calls, "SndSetVolume");
    ASSERT_EQ(volumes.size(), 64u);
    for (const KitCall& v : volumes) EXPECT_EQ(v.args[0], 127);
    EXPECT_EQ(Calls(calls, "SndStop").size(), 128u);
}

TEST_F(Sound, NumbersOutsideTheTablesDoNothing)
{
    StartRecording();
    PlayBgm(-1, -1.0f);
    PlayBgm(64, -1.0f);
    PlaySe(-1, -1.0f);
    PlaySe(128, -1.0f);
    EXPECT_TRUE(StopRecording().empty());
    EXPECT_EQ(gCurrentBgm, -1);
}

// What the boot screen sets, not what a fixture sets: both master volumes a quarter, so the
// options 0..4 give the kit 0, 63, 127, 191 and 255, for music and effects alike.
TEST_F(SoundAfterBoot, TheBootScreenSetsBothMasterVolumesToAQuarter)
{
    ASSERT_EQ(BootToTitle(), 0);
    WriteEffect(3);
    WriteTrack(1);
    gMode = GameMode::TOWN;
    gCurrentSlot = 2;
    const int volumes[] = {0, 63, 127, 191, 255};
    for (int option = 0; option <= 4; ++option) {
        gSaveSlots[2].options[GameOption::SE_VOLUME] = option;
        gSaveSlots[2].options[GameOption::BGM_VOLUME] = option;
        StartRecording();
        PlaySe(3, -1.0f);
        EXPECT_EQ(Volume(StopRecording()), volumes[option]) << "effect, option " << option;
        StartRecording();
        PlayBgm(1, -1.0f);
        EXPECT_EQ(Volume(StopRecording()), volumes[option]) << "music, option " << option;
    }
}
