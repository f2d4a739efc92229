// The kit's sound operations on the headless backend: files through the stream table, handles,
// the mixer heard by rendering it directly.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/handles.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/recorder.h"
#include "support/headless_kit.h"
#include "support/sound_fixtures.h"

namespace {

// Turns fixture bytes into the string form that the directory's Write takes.
std::string Str(const std::vector<uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

struct KitSound : ::testing::Test {
    HeadlessKit kit;
    void SetUp() override
    {
        // Each test runs on a fresh headless kit; the log is cleared afterward so Logged sees only
        // this test's lines.
        ASSERT_EQ(kit.Start(), 0);
        KitLogClearMemory();
    }

    // Renders frames straight from the kit's mixer as 22050 Hz stereo and returns the largest
    // absolute sample. Rendering advances every playing voice, so each call consumes that much
    // sound.
    int Peak(int frames)
    {
        std::vector<int16_t> out(size_t(frames) * 2);
        KitMixer().Render(out.data(), frames, 22050);
        int peak = 0;
        for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
    bool Logged(const std::string& text)
    {
        for (const std::string& line : KitLogLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(KitSound, WavAndOggLoadPlayStopAndDelete)
{
    kit.dir().Write("sound/se03.wav", Str(MakeWav(WavSpec{}, MakeTone(22050, 1, 22050, 440.0, 10000))));
    kit.dir().Write("sound/ogg/bgm08.ogg", Str(MakeOgg(MakeTone(22050, 2, 22050, 330.0, 10000), 2, 22050)));

    const int se = SndLoad("sound/se03.wav", 3, -1);
    const int bgm = SndLoad("sound/ogg/bgm08.ogg", 3, -1);
    ASSERT_GT(se, 0);
    // A later load gets a larger handle number.
    ASSERT_GT(bgm, se);
    EXPECT_EQ(Peak(100), 0);   // loaded, not playing

    EXPECT_EQ(SndSetLoopPos(500, bgm), 0);
    EXPECT_EQ(SndSetVolume(255, bgm), 0);
    EXPECT_EQ(SndPlay(bgm, 3, 1), 0);
    EXPECT_EQ(SndPlay(se, 1, 1), 0);
    // Playing the same effect again takes a second voice, so three voices sound together.
    EXPECT_EQ(SndPlay(se, 1, 1), 0);
    EXPECT_GT(Peak(2000), 8000);
    EXPECT_EQ(KitMixer().PlayingVoices(), 3);
    // The track loops: two seconds later it still sounds, the effects have ended.
    Peak(22050 * 2);
    EXPECT_EQ(KitMixer().PlayingVoices(), 1);
    EXPECT_GT(Peak(2000), 5000);

    EXPECT_EQ(SndSetVolume(0, bgm), 0);
    // Volume 0 silences the track without stopping it, so its voice still counts as playing.
    EXPECT_EQ(Peak(2000), 0);
    EXPECT_EQ(KitMixer().PlayingVoices(), 1);
    EXPECT_EQ(SndStop(bgm), 0);
    EXPECT_EQ(KitMixer().PlayingVoices(), 0);

    // Deleting a playing sound (what SysDeleteHandle does) silences it, and its number is dead
    // for good.
    SndPlay(se, 3, 1);
    EXPECT_EQ(KitMixer().PlayingVoices(), 1);
    EXPECT_EQ(HandleDelete(se), 0);
    EXPECT_EQ(KitMixer().PlayingVoices(), 0);
    EXPECT_EQ(Peak(100), 0);
    // Afterwards both a play and a second delete answer -1.
    EXPECT_EQ(SndPlay(se, 1, 1), -1);
    EXPECT_EQ(HandleDelete(se), -1);
}

TEST_F(KitSound, MissingAndDamagedFilesGiveMinusOneAndALogLine)
{
    kit.dir().Write("sound/bad.wav", "RIFF1234WAVEfmt xx");
    kit.dir().Write("sound/float.wav", Str(MakeWav(WavSpec{3, 1, 22050, 16, false}, {1, 2, 3, 4})));
    kit.dir().Write("sound/ogg/cut.ogg", "OggS not really");

    // A file that cannot be opened and one that opens but fails setup log different messages; the
    // setup message names WAV even for the Ogg file.
    EXPECT_EQ(SndLoad("sound/se99.wav", 3, -1), -1);
    EXPECT_TRUE(Logged("右記のファイルのオープンに失敗しました：sound/se99.wav"));
    for (const char* path : {"sound/bad.wav", "sound/float.wav", "sound/ogg/cut.ogg"}) {
        KitLogClearMemory();
        EXPECT_EQ(SndLoad(path, 3, -1), -1) << path;
        EXPECT_TRUE(Logged(std::string("右記のＷＡＶファイルのセットアップに失敗しました：") + path)) << path;
    }
    // A null path answers -1 as well.
    EXPECT_EQ(SndLoad(nullptr, 3, -1), -1);
}

TEST_F(KitSound, OperationsOnHandlesThatAreNotLiveSoundsAreRefused)
{
    // Zero, a negative number and a number never issued are refused by every sound operation.
    for (int h : {0, -1, 12345}) {
        EXPECT_EQ(SndPlay(h, 1, 1), -1);
        EXPECT_EQ(SndStop(h), -1);
        EXPECT_EQ(SndSetVolume(100, h), -1);
        EXPECT_EQ(SndSetLoopPos(100, h), -1);
    }
}

TEST_F(KitSound, EveryOperationIsRecorded)
{
    kit.dir().Write("sound/se01.wav", Str(MakeWav(WavSpec{}, MakeTone(100, 1, 22050, 440.0, 1000))));
    std::vector<KitCall> calls;
    gKitRecorder = &calls;
    const int h = SndLoad("sound/se01.wav", 3, -1);
    SndSetVolume(63, h);
    SndPlay(h, 1, 1);
    SndSetLoopPos(250, h);
    SndStop(h);
    gKitRecorder = nullptr;
    // All five calls are recorded; SndLoad records only its second argument, not the -1.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, "SndLoad");
    EXPECT_EQ(calls[0].text, "sound/se01.wav");
    EXPECT_EQ(calls[0].args, (std::vector<double>{3}));
    EXPECT_EQ(calls[1].op, "SndSetVolume");
    EXPECT_EQ(calls[1].handle, h);
    EXPECT_EQ(calls[1].args, (std::vector<double>{63}));
    EXPECT_EQ(calls[2].op, "SndPlay");
    EXPECT_EQ(calls[2].args, (std::vector<double>{1, 1}));
    // Call 3 is SndSetLoopPos, whose position is recorded as its only argument.
    EXPECT_EQ(calls[3].args, (std::vector<double>{250}));
    EXPECT_EQ(calls[4].op, "SndStop");
}
