#include <gtest/gtest.h>

#include <cstring>

#include "../../fuzz/sound_fuzz.h"
#include "platform/sound_codec.h"
#include "support/fuzz_corpus.h"
#include "support/sound_fixtures.h"

namespace {

SoundData Decode(const std::vector<uint8_t>& bytes, bool* ok, std::string* error = nullptr)
{
    SoundData d;
    std::string e;
    *ok = DecodeSound(bytes, &d, &e);
    if (error) *error = e;
    return d;
}

std::vector<int16_t> DecodeAllOgg(const SoundData& d)
{
    OggDecoder dec;
    std::vector<int16_t> all;
    if (!dec.Open(&d)) return all;
    int16_t buf[4096];
    for (int n; (n = dec.Read(buf, 4096 / d.channels)) > 0;)
        all.insert(all.end(), buf, buf + n * d.channels);
    return all;
}

}  // namespace

TEST(SoundCodec, WavLayoutsDecodeToSixteenBitSamples)
{
    const std::vector<int16_t> samples = {0, 256, -256, 32767, -32768, 12800, -12800, 512};
    const struct {
        const char* name;
        WavSpec form;
    } cases[] = {
        {"16-bit mono", {1, 1, 22050, 16, false}},
        {"16-bit stereo", {1, 2, 44100, 16, false}},
        {"8-bit mono", {1, 1, 11025, 8, false}},
        {"8-bit stereo", {1, 2, 8000, 8, false}},
        {"extensible", {0xFFFE, 2, 48000, 16, false}},
        {"odd chunk before format", {1, 1, 22050, 16, true}},
    };
    for (const auto& c : cases) {
        bool ok = false;
        SoundData d = Decode(MakeWav(c.form, samples), &ok);
        ASSERT_TRUE(ok) << c.name;
        EXPECT_EQ(d.kind, SoundData::Kind::Pcm);
        EXPECT_EQ(d.channels, c.form.channels) << c.name;
        EXPECT_EQ(d.rate, c.form.rate) << c.name;
        EXPECT_EQ(d.frames, int64_t(samples.size()) / c.form.channels) << c.name;
        ASSERT_EQ(d.pcm.size(), samples.size()) << c.name;
        for (size_t i = 0; i < samples.size(); ++i) {
            // 8-bit keeps the high byte.
            const int want = c.form.bits == 8 ? (samples[i] >> 8) * 256 : samples[i];
            EXPECT_EQ(d.pcm[i], want) << c.name << " sample " << i;
        }
    }
}

TEST(SoundCodec, DamagedAndUnsupportedWavFilesFailCleanly)
{
    const std::vector<int16_t> samples(64, 1000);
    auto edit = [&](auto change) {
        std::vector<uint8_t> f = MakeWav(WavSpec{}, samples);
        change(f);
        return f;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", edit([](auto& f) { f[0] = 'X'; })},
        {"not WAVE", edit([](auto& f) { f[8] = 'X'; })},
        {"float samples", MakeWav(WavSpec{3, 1, 22050, 16, false}, samples)},
        {"24-bit", MakeWav(WavSpec{1, 1, 22050, 24, false}, samples)},
        {"three channels", MakeWav(WavSpec{1, 3, 22050, 16, false}, std::vector<int16_t>(63, 1))},
        {"rate 0", MakeWav(WavSpec{1, 1, 0, 16, false}, samples)},
        {"no samples", MakeWav(WavSpec{}, {})},
        {"no format chunk", edit([](auto& f) { std::memcpy(&f[12], "junk", 4); })},
        {"no data chunk", edit([](auto& f) { std::memcpy(&f[36], "junk", 4); })},
        {"format chunk too short", edit([](auto& f) { f[16] = 8; })},
        {"huge format chunk", edit([](auto& f) { f[19] = 0x7F; })},
    };
    for (const auto& c : cases) {
        bool ok = true;
        std::string error;
        Decode(c.file, &ok, &error);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(SoundCodec, TruncatedWavNeverReadsPastItsBytes)
{
    const std::vector<uint8_t> whole = MakeWav(WavSpec{1, 2, 22050, 16, true}, std::vector<int16_t>(40, -7));
    for (size_t len = 0; len < whole.size(); ++len) {
        // An exact-size copy, so reading past it is caught by the sanitizers.
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(len));
        bool ok = false;
        std::string note;
        SoundData d = Decode(cut, &ok, &note);
        if (ok) {
            // A data chunk cut short plays the whole frames that are there, and says so.
            EXPECT_LT(d.frames, 20);
            EXPECT_GT(d.frames, 0);
            EXPECT_FALSE(note.empty());
            for (int16_t s : d.pcm) EXPECT_EQ(s, -7);
        }
    }
}

TEST(SoundCodec, OggClipKeepsItsBytesAndDecodesWhilePlaying)
{
    const int rate = 22050;
    const std::vector<int16_t> tone = MakeTone(rate / 2, 2, rate, 440.0, 12000);
    const std::vector<uint8_t> ogg = MakeOgg(tone, 2, rate);
    ASSERT_GT(ogg.size(), 100u);
    bool ok = false;
    SoundData d = Decode(ogg, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(d.kind, SoundData::Kind::Ogg);
    EXPECT_EQ(d.channels, 2);
    EXPECT_EQ(d.rate, rate);
    EXPECT_EQ(d.frames, rate / 2);
    EXPECT_EQ(d.bytes, ogg);
    EXPECT_TRUE(d.pcm.empty());

    const std::vector<int16_t> all = DecodeAllOgg(d);
    ASSERT_EQ(all.size(), tone.size());
    // Lossy, but close to the tone it was made from.
    double err = 0;
    for (size_t i = 0; i < all.size(); ++i) err += std::abs(all[i] - tone[i]);
    EXPECT_LT(err / double(all.size()), 300.0);

    // A seek lands on the very frame a straight decode gives there.
    OggDecoder dec;
    ASSERT_TRUE(dec.Open(&d));
    ASSERT_TRUE(dec.Seek(5000));
    int16_t buf[64];
    ASSERT_EQ(dec.Read(buf, 16), 16);
    for (int i = 0; i < 32; ++i) EXPECT_NEAR(buf[i], all[5000 * 2 + i], 2) << i;
}

TEST(SoundCodec, DamagedOggFilesFailOrDecodeSafely)
{
    // Noise, so the clip spans many pages.
    std::vector<int16_t> noise(40000);
    uint32_t seed = 1;
    for (int16_t& v : noise) v = int16_t((seed = seed * 1103515245u + 12345u) >> 17) - 16384;
    const std::vector<uint8_t> ogg = MakeOgg(noise, 1, 8000);
    bool ok = true;
    Decode({'O', 'g', 'g', 'S', 1, 2, 3}, &ok);
    EXPECT_FALSE(ok);

    // Cut at many lengths: the headers fail to open; a stream cut in its audio opens and decodes
    // what it has.
    int opened = 0;
    for (size_t len = 4; len < ogg.size(); len += 1009) {
        std::vector<uint8_t> cut(ogg.begin(), ogg.begin() + long(len));
        SoundData d = Decode(cut, &ok);
        if (!ok) continue;
        ++opened;
        EXPECT_LE(DecodeAllOgg(d).size(), size_t(40000));
    }
    EXPECT_GT(opened, 0);

    // Bytes flipped in the audio pages: decoding skips or stops, never crashes.
    std::vector<uint8_t> garbled = ogg;
    for (size_t i = garbled.size() / 2; i < garbled.size(); i += 13) garbled[i] ^= 0x5A;
    SoundData d = Decode(garbled, &ok);
    if (ok) {
        EXPECT_LE(DecodeAllOgg(d).size(), size_t(40000));
    }

    // Not a sound at all.
    Decode({'M', 'T', 'h', 'd', 0, 0}, &ok);
    EXPECT_FALSE(ok);
}

// Every seed of the sound fuzz target, through the target's own body (loading, streaming,
// seeking and playing through the mixer): files named ok_* load, files named bad_* fail.
TEST(SoundCodec, FuzzSeedsRegression)
{
    RunFuzzCorpus("fuzz_sound", FuzzSoundOne, SoundLoads);
}
