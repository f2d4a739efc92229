// The body of the sound fuzz target, shared with the unit test that replays its seed corpus. The
// input is loaded as a sound by both decoders (WAV and Ogg Vorbis, whatever its first bytes say)
// and as the kit loads it; what loads is streamed and sought through (Ogg) and played through a
// mixer, looped and once, at two device rates, then stopped. Answers false when a property is
// broken: a loaded sound has 1 or 2 channels, a rate in range and, decoded whole, as many samples
// as its frames say; a stream never gives more frames than asked; a stopped sound is silent.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/sound_codec.h"

namespace sound_fuzz {

constexpr int kMaxStreamFrames = 1 << 18;   // keeps one input's decoding short

struct Checks {
    bool ok = true;
    void Check(bool property, int line = __builtin_LINE())
    {
        if (!property && ok) fprintf(stderr, "sound fuzz: property of line %d broken\n", line);
        ok = ok && property;
    }
};

inline void CheckLoaded(const SoundData& d, Checks* c)
{
    c->Check(d.channels == 1 || d.channels == 2);
    c->Check(d.rate >= kMinSoundRate && d.rate <= kMaxSoundRate);
    c->Check(d.frames > 0 || d.kind == SoundData::Kind::Pcm);
    if (d.kind == SoundData::Kind::Pcm) c->Check(d.pcm.size() == size_t(d.frames) * size_t(d.channels));
}

// Reads an Ogg sound through, then seeks to a few places (some outside it) and reads on.
inline void Stream(const SoundData& d, Checks* c)
{
    OggDecoder decoder;
    c->Check(decoder.Open(&d));
    std::vector<int16_t> buffer(size_t(1000) * 2);
    auto readSome = [&](int frames) {
        int n = decoder.Read(buffer.data(), frames);
        c->Check(n >= 0 && n <= frames);
        return n;
    };
    for (int total = 0, n; total < kMaxStreamFrames && (n = readSome(1000)) > 0;) total += n;
    for (int64_t to : {int64_t(0), d.frames / 2, d.frames - 1, d.frames + 1000, int64_t(-5)}) {
        decoder.Seek(to);
        readSome(700);
        readSome(1);
    }
}

// Plays the sound looped and once over two voices, renders at two rates, stops it.
inline void Play(const std::shared_ptr<const SoundData>& d, int loopMs, Checks* c)
{
    Mixer mixer;
    std::unique_ptr<MixSound> sound = MakeMixSound(d, 2);
    mixer.Add(sound.get());
    mixer.SetLoopMs(sound.get(), loopMs);
    mixer.SetVolume(sound.get(), 200);
    std::vector<int16_t> out(size_t(1024) * 2);
    mixer.Play(sound.get(), true);
    for (int i = 0; i < 4; ++i) mixer.Render(out.data(), 1024, 48000);
    mixer.Play(sound.get(), false);
    for (int i = 0; i < 2; ++i) mixer.Render(out.data(), 1024, 11025);
    mixer.Stop(sound.get());
    c->Check(mixer.PlayingVoices() == 0);
    mixer.Render(out.data(), 1024, 48000);
    for (int16_t s : out) c->Check(s == 0);
    mixer.Remove(sound.get());
}

}  // namespace sound_fuzz

inline bool FuzzSoundOne(const uint8_t* data, size_t size)
{
    using namespace sound_fuzz;
    Checks c;
    std::string error;
    const int loopMs = int(size % 3000);
    auto wav = std::make_shared<SoundData>();
    if (DecodeWav(data, size, wav.get(), &error)) {
        CheckLoaded(*wav, &c);
        Play(wav, loopMs, &c);
    }
    auto ogg = std::make_shared<SoundData>();
    if (OpenOggData(std::vector<uint8_t>(data, data + size), ogg.get(), &error)) {
        CheckLoaded(*ogg, &c);
        Stream(*ogg, &c);
        Play(ogg, loopMs, &c);
    }
    SoundData any;
    if (DecodeSound(std::vector<uint8_t>(data, data + size), &any, &error)) CheckLoaded(any, &c);
    return c.ok;
}

// As the kit loads a sound file: true when the bytes load.
inline bool SoundLoads(const uint8_t* data, size_t size)
{
    SoundData any;
    std::string error;
    return DecodeSound(std::vector<uint8_t>(data, data + size), &any, &error);
}
