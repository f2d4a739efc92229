/*
 * Tests the Mixer on its own, without the kit. It builds PCM SoundData in memory, wraps each sound
 * in a MixSound with a voice count, registers it with the mixer, then renders interleaved stereo
 * 16-bit frames and mostly reads only the left channel. The cases cover single and looped play,
 * loop positions given in milliseconds, reuse of the oldest voice, the volume curve, clipping,
 * stereo, linear resampling, removal and a decoded Ogg track.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/mixer.h"
#include "support/sound_fixtures.h"

namespace {

// A mono PCM sound whose frame i holds value(i).
template <class F> std::shared_ptr<const SoundData> Pcm(int frames, int rate, F value, int channels = 1)
{
    auto d = std::make_shared<SoundData>();
    d->kind = SoundData::Kind::Pcm;
    d->channels = channels;
    d->rate = rate;
    d->frames = frames;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) d->pcm.push_back(int16_t(value(i) * (c ? -1 : 1)));
    return d;
}

// Frame 0 is 1, not 0, so a rendered first frame can be told from silence.
int16_t Ramp(int i) { return int16_t(10 * i + 1); }

struct MixerTest : ::testing::Test {
    Mixer mixer;
    std::vector<std::unique_ptr<MixSound>> sounds;

    MixSound* Add(std::shared_ptr<const SoundData> d, int voices = 3)
    {
        sounds.push_back(MakeMixSound(std::move(d), voices));
        mixer.Add(sounds.back().get());
        return sounds.back().get();
    }
    // Left channel of frames rendered frames at rate.
    std::vector<int> Left(int frames, int rate = 1000)
    {
        // The buffer is prefilled with 0x5555 so that any frame Render left unwritten would show;
        // the tests expect 0 once a sound has ended.
        std::vector<int16_t> out(size_t(frames) * 2, 0x5555);
        mixer.Render(out.data(), frames, rate);
        std::vector<int> left;
        for (int i = 0; i < frames; ++i) left.push_back(out[size_t(i) * 2]);
        return left;
    }
};

}  // namespace

TEST_F(MixerTest, OncePlayEndsAfterItsLastFrame)
{
    MixSound* s = Add(Pcm(100, 1000, Ramp));
    ASSERT_EQ(mixer.Play(s, false), 0);
    const std::vector<int> out = Left(130);
    // Same source and device rate, so each output frame is exactly the source frame, and the voice
    // is free once the 100 frames are done.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(out[i], Ramp(i)) << i;
    for (int i = 100; i < 130; ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(MixerTest, LoopedPlayWrapsToItsLoopFrameWithoutAGap)
{
    // At 1000 frames a second a loop position of 40 ms is frame 40.
    const struct {
        int64_t loopMs;
        int loopFrame;
    } cases[] = {{40, 40}, {0, 0}, {100, 0}, {5000, 0}, {-3, 0}, {99, 99}};
    for (const auto& c : cases) {
        MixSound* s = Add(Pcm(100, 1000, Ramp));
        mixer.SetLoopMs(s, c.loopMs);
        ASSERT_EQ(mixer.Play(s, true), 0);
        const std::vector<int> out = Left(400);
        const int period = 100 - c.loopFrame;
        for (int i = 0; i < 400; ++i) {
            // For example, with loop 40 ms, output frame 130 maps to 40 + (130 - 100) % 60 = 70.
            const int frame = i < 100 ? i : c.loopFrame + (i - 100) % period;
            ASSERT_EQ(out[i], Ramp(frame)) << "loop " << c.loopMs << " ms, output frame " << i;
        }
        mixer.Remove(s);
    }
}

TEST_F(MixerTest, LoopPositionChangedWhilePlayingTakesEffectAtTheNextWrap)
{
    MixSound* s = Add(Pcm(50, 1000, Ramp));
    mixer.Play(s, true);
    Left(10);
    // After 10 frames have played, the new loop start applies at the next wrap: output 39 is
    // source frame 10 + 39 = 49, the last, and output 40 wraps to frame 30.
    mixer.SetLoopMs(s, 30);
    const std::vector<int> out = Left(50);
    EXPECT_EQ(out[39], Ramp(49));
    EXPECT_EQ(out[40], Ramp(30));
}

TEST_F(MixerTest, FourthPlayOfAThreeVoiceSoundRestartsTheOldestVoice)
{
    MixSound* s = Add(Pcm(1000, 1000, [](int i) { return i + 1; }));
    mixer.Play(s, false);   // voice 1 starts at output frame 0
    Left(10);
    mixer.Play(s, false);   // voice 2 at 10
    Left(10);
    mixer.Play(s, false);   // voice 3 at 20
    std::vector<int> out = Left(10);
    // At output frame 20 the voices are at source frames 20, 10 and 0, holding 21 + 11 + 1.
    EXPECT_EQ(out[0], 21 + 11 + 1);
    EXPECT_EQ(mixer.PlayingVoices(), 3);
    mixer.Play(s, false);   // voice 1 again, from its start
    out = Left(1);
    // The fourth play restarts voice 1 at frame 0 (1), while the others are at frames 20 (21) and
    // 10 (11); the voice count stays 3.
    EXPECT_EQ(out[0], 1 + 21 + 11);
    EXPECT_EQ(mixer.PlayingVoices(), 3);
    mixer.Play(s, false);   // then voice 2
    out = Left(1);
    // Next the oldest is voice 2: voice 1 is at frame 1 (2), voice 2 restarts (1) and voice 3 is
    // at frame 11 (12).
    EXPECT_EQ(out[0], 2 + 1 + 12);
}

TEST_F(MixerTest, VolumeIsSilentAtZeroAndChangesAtOnceWhilePlaying)
{
    MixSound* s = Add(Pcm(1000, 1000, [](int) { return 10000; }), 2);
    mixer.SetVolume(s, 0);
    mixer.Play(s, true);
    mixer.Play(s, true);
    for (int v : Left(100)) ASSERT_EQ(v, 0);
    EXPECT_EQ(mixer.PlayingVoices(), 2);   // silent, yet playing

    mixer.SetVolume(s, 255);
    for (int v : Left(10)) ASSERT_EQ(v, 20000);   // both voices, at full gain
    mixer.SetVolume(s, 127);
    // VolumeGainQ16 is fixed point with 65536 as full gain; 127 gives about (127/255)², so half is
    // near 10000 × 0.248 ≈ 2480 per voice.
    const int half = (10000 * VolumeGainQ16(127)) >> 16;
    EXPECT_EQ(Left(1)[0], 2 * half);
    EXPECT_NEAR(half, 10000 * (127.0 / 255) * (127.0 / 255), 1);
    // Out-of-range volumes are stored clamped to 0..255, as the volume field shows.
    mixer.SetVolume(s, 9999);   // clamped to 255
    EXPECT_EQ(s->volume, 255);
    EXPECT_EQ(Left(1)[0], 20000);
    mixer.SetVolume(s, -8);
    EXPECT_EQ(s->volume, 0);
    EXPECT_EQ(Left(1)[0], 0);

    // The gain curve rises steadily from silence to full.
    EXPECT_EQ(VolumeGainQ16(0), 0);
    EXPECT_EQ(VolumeGainQ16(255), 65536);
    for (int v = 1; v <= 255; ++v) ASSERT_GT(VolumeGainQ16(v), VolumeGainQ16(v - 1));
}

TEST_F(MixerTest, SoundsMixAndClipToSixteenBits)
{
    MixSound* a = Add(Pcm(10, 1000, [](int i) { return i < 5 ? 20000 : -20000; }));
    MixSound* b = Add(Pcm(10, 1000, [](int i) { return i < 5 ? 20000 : -20000; }));
    MixSound* c = Add(Pcm(10, 1000, [](int) { return 1000; }));
    mixer.Play(a, false);
    mixer.Play(b, false);
    mixer.Play(c, false);
    std::vector<int16_t> out(20);
    mixer.Render(out.data(), 10, 1000);
    // Frame 0 sums to 20000 + 20000 + 1000 = 41000 and is clipped to 32767; frame 9 sums to -39000
    // and is clipped to -32768.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[18], -32768);
    // Right channel of the stereo-duplicated mono sources agrees.
    EXPECT_EQ(out[1], 32767);
    mixer.Stop(a);
    mixer.Stop(b);
    // c had only 10 frames and all were rendered, so stopping a and b leaves nothing playing.
    EXPECT_EQ(mixer.PlayingVoices(), 0);   // c ended on its own
    mixer.Play(b, false);
    mixer.Play(c, false);
    // b's frame 0 plus c's frame 0 is 20000 + 1000 = 21000, which is within range.
    EXPECT_EQ(Left(1)[0], 21000);
}

TEST_F(MixerTest, StereoChannelsStaySeparate)
{
    MixSound* s = Add(Pcm(4, 1000, [](int i) { return 100 * (i + 1); }, 2));
    mixer.Play(s, false);
    std::vector<int16_t> out(8);
    mixer.Render(out.data(), 4, 1000);
    // Output is interleaved left, right; the right side carries the negated values that Pcm gave
    // channel 1.
    EXPECT_EQ(out, (std::vector<int16_t>{100, -100, 200, -200, 300, -300, 400, -400}));
}

TEST_F(MixerTest, ResamplesLinearlyToTheDeviceRate)
{
    MixSound* s = Add(Pcm(4, 1000, [](int i) { return 1000 * i; }));
    mixer.Play(s, false);
    // Twice the rate: every source frame, then the midpoint to the next; the last fades to 0.
    EXPECT_EQ(Left(10, 2000), (std::vector<int>{0, 500, 1000, 1500, 2000, 2500, 3000, 1500, 0, 0}));

    // Half the rate: every other frame.
    MixSound* t = Add(Pcm(8, 2000, [](int i) { return 10 * i; }));
    mixer.Play(t, false);
    EXPECT_EQ(Left(5, 1000), (std::vector<int>{0, 20, 40, 60, 0}));

    // A looped sine of whole periods at 22050 played at 48000 stays on the sine across the seam.
    const double w = 2 * M_PI * 441.0;
    // 441 Hz at 22050 Hz is 50 frames a period, so the 22050-frame sound holds 441 whole periods
    // and the loop seam at frame 0 continues the sine.
    MixSound* u = Add(Pcm(22050, 22050, [&](int i) { return int(std::lround(10000 * std::sin(w * i / 22050))); }));
    mixer.Play(u, true);
    const std::vector<int> out = Left(48000 * 2 + 100, 48000);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 10000 * std::sin(w * double(i) / 48000), 30) << i;
    EXPECT_EQ(mixer.PlayingVoices(), 1);
}

TEST_F(MixerTest, RemovedSoundIsSilentAndBadRatesRenderSilence)
{
    MixSound* s = Add(Pcm(100, 1000, [](int) { return 500; }));
    mixer.Play(s, true);
    // Removing a playing sound silences it at once.
    mixer.Remove(s);
    for (int v : Left(20)) ASSERT_EQ(v, 0);
    mixer.Add(s);
    mixer.Play(s, true);
    // A device rate of 0 renders silence rather than advancing the voice.
    for (int v : Left(20, 0)) ASSERT_EQ(v, 0);
    mixer.RemoveAll();
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(MixerTest, OggTrackPlaysAsDecodedAndLoopsGaplessly)
{
    const int rate = 8000;
    const int frames = 6000;
    auto d = std::make_shared<SoundData>();
    std::string error;
    ASSERT_TRUE(OpenOggData(MakeOgg(MakeTone(frames, 1, rate, 250.0, 10000), 1, rate), d.get(), &error))
        << error;
    // Decoding keeps the exact frame count written into the fixture.
    ASSERT_EQ(d->frames, frames);

    // Reference: the whole track played once.
    MixSound* once = Add(d, 1);
    ASSERT_EQ(mixer.Play(once, false), 0);
    const std::vector<int> ref = Left(frames + 50, rate);
    for (int i = frames; i < frames + 50; ++i) ASSERT_EQ(ref[i], 0);
    int loud = 0;
    // More than a third of the frames above 5000 shows the decoded tone is present, not silence.
    for (int i = 0; i < frames; ++i) loud += std::abs(ref[i]) > 5000;
    EXPECT_GT(loud, frames / 3);

    // Looped at 250 ms (frame 2000): after the end, the output goes on with frame 2000.
    MixSound* looped = Add(d, 3);
    // At 8000 Hz, 250 ms is frame 2000, so each loop period is 6000 - 2000 = 4000 frames and two
    // full periods are rendered past the end.
    mixer.SetLoopMs(looped, 250);
    ASSERT_EQ(mixer.Play(looped, true), 0);
    const std::vector<int> out = Left(frames + 2 * (frames - 2000), rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const int frame = i < size_t(frames) ? int(i) : 2000 + int(i - frames) % (frames - 2000);
        ASSERT_NEAR(out[i], ref[frame], 2) << "output frame " << i;
    }

    // Playing it again restarts a voice from the top.
    mixer.Stop(looped);
    ASSERT_EQ(mixer.Play(looped, false), 0);
    const std::vector<int> again = Left(100, rate);
    for (int i = 0; i < 100; ++i) ASSERT_NEAR(again[i], ref[i], 2);
}
