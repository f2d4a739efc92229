/*
 * Mixes the playing voices of every added sound into 16-bit stereo at the caller's output rate.
 * Play picks a sound's voices in turn, and Restart primes each voice with two source frames.
 * Render walks sounds_ in blocks, and RenderVoice interpolates between those two frames, calling
 * ReadFrame for the next one from PCM data or from the voice's own Ogg decoder. Render takes no
 * lock itself. The other Mixer methods change shared state only between Lock and Unlock, which do
 * nothing until SetLock installs the device's functions.
 */
#include "mixer.h"

#include "backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kOggChunkFrames = 1024;
constexpr int kRenderBlock = 512;

int64_t LoopStart(const MixSound& s)
{
    // A loop point at or past the end falls back to frame 0.
    return s.loopFrame < s.data->frames ? s.loopFrame : 0;
}

// The voice's next source frame, wrapping a looped voice to its loop position; false at the end.
bool ReadFrame(const MixSound& s, MixVoice& v, int32_t frame[2])
{
    const SoundData& d = *s.data;
    if (d.frames <= 0) return false;
    const int16_t* p = nullptr;
    if (d.kind == SoundData::Kind::Pcm) {
        if (v.readPos >= d.frames) {
            if (!v.looped) return false;
            v.readPos = LoopStart(s);
        }
        p = &d.pcm[size_t(v.readPos) * size_t(d.channels)];
        ++v.readPos;
    } else {
        if (v.chunkPos >= v.chunkFrames) {
            v.chunkPos = 0;
            v.chunkFrames = v.ogg->Read(v.chunk.data(), kOggChunkFrames);
            if (v.chunkFrames == 0) {
                // At the end of the Ogg stream a looped voice seeks to its loop point and reads
                // again; a failed seek or a second empty read ends the voice.
                if (!v.looped || !v.ogg->Seek(LoopStart(s))) return false;
                v.chunkFrames = v.ogg->Read(v.chunk.data(), kOggChunkFrames);
                if (v.chunkFrames == 0) return false;
            }
        }
        p = &v.chunk[size_t(v.chunkPos) * size_t(d.channels)];
        ++v.chunkPos;
    }
    frame[0] = p[0];
    // A mono frame is copied into both channels.
    frame[1] = d.channels == 2 ? p[1] : p[0];
    return true;
}

// Back to the first frame; false when the sound cannot start.
bool Restart(const MixSound& s, MixVoice& v, bool looped)
{
    v.playing = false;
    v.looped = looped;
    v.readPos = 0;
    v.chunkFrames = 0;
    v.chunkPos = 0;
    v.frac = 0;
    // playing was cleared above, so an Ogg voice with no decoder, or one that cannot seek to 0, is
    // left stopped.
    if (s.data->kind == SoundData::Kind::Ogg && (!v.ogg || !v.ogg->Seek(0))) return false;
    v.curValid = ReadFrame(s, v, v.cur);
    v.nxtValid = v.curValid && ReadFrame(s, v, v.nxt);
    // With only one frame, nxt is zeroed so the voice fades toward silence over its last
    // interpolation step.
    if (!v.nxtValid) v.nxt[0] = v.nxt[1] = 0;
    v.playing = v.curValid;
    return v.playing;
}

void RenderVoice(const MixSound& s, MixVoice& v, int32_t* acc, int frames, uint64_t step)
{
    const int64_t gain = s.gainQ16;
    for (int i = 0; i < frames; ++i) {
        // The upper 16 bits of frac weight the step from cur to nxt: frac = 2^31 gives t = 32768,
        // the midpoint.
        const int64_t t = v.frac >> 16;
        const int64_t l = v.cur[0] + (((v.nxt[0] - v.cur[0]) * t) >> 16);
        const int64_t r = v.cur[1] + (((v.nxt[1] - v.cur[1]) * t) >> 16);
        // The gain scales by gainQ16/65536; the sums from all voices stay in 32 bits until Render
        // clamps them.
        acc[2 * i] += int32_t((l * gain) >> 16);
        acc[2 * i + 1] += int32_t((r * gain) >> 16);
        const uint64_t pos = uint64_t(v.frac) + step;
        v.frac = uint32_t(pos);
        // The integer part of frac plus step counts the source frames crossed; the voice stops
        // once an invalid frame has moved into cur.
        for (uint64_t advance = pos >> 32; advance > 0; --advance) {
            v.cur[0] = v.nxt[0];
            v.cur[1] = v.nxt[1];
            v.curValid = v.nxtValid;
            if (v.nxtValid) v.nxtValid = ReadFrame(s, v, v.nxt);
            if (!v.nxtValid) v.nxt[0] = v.nxt[1] = 0;
            if (!v.curValid) {
                v.playing = false;
                return;
            }
        }
    }
}

}  // namespace

std::unique_ptr<MixSound> MakeMixSound(std::shared_ptr<const SoundData> data, int voices)
{
    auto sound = std::make_unique<MixSound>();
    sound->data = std::move(data);
    // Fewer than one voice is raised to one; Ogg voices get a 1024-frame chunk buffer but no
    // decoder until Play.
    sound->voices.resize(size_t(std::max(voices, 1)));
    if (sound->data->kind == SoundData::Kind::Ogg)
        for (MixVoice& v : sound->voices) v.chunk.resize(size_t(kOggChunkFrames) * size_t(sound->data->channels));
    return sound;
}

int32_t VolumeGainQ16(int volume)
{
    volume = std::clamp(volume, 0, 255);
    // Square law: volume 128 gives 65536*16384/65025, about 16513; 255 gives 65536.
    return int32_t(std::lround(65536.0 * volume * volume / (255.0 * 255.0)));
}

void Mixer::SetLock(void (*lock)(), void (*unlock)())
{
    lock_ = lock;
    unlock_ = unlock;
}

void Mixer::Add(MixSound* sound)
{
    Lock();
    // Adding a sound twice keeps one entry.
    if (std::find(sounds_.begin(), sounds_.end(), sound) == sounds_.end()) sounds_.push_back(sound);
    Unlock();
}

void Mixer::Remove(MixSound* sound)
{
    Lock();
    sounds_.erase(std::remove(sounds_.begin(), sounds_.end(), sound), sounds_.end());
    for (MixVoice& v : sound->voices) v.playing = false;
    Unlock();
}

void Mixer::RemoveAll()
{
    Lock();
    for (MixSound* s : sounds_)
        for (MixVoice& v : s->voices) v.playing = false;
    sounds_.clear();
    Unlock();
}

int Mixer::Play(MixSound* sound, bool looped)
{
    MixVoice& v = sound->voices[size_t(sound->nextVoice)];
    // Voices are reused round-robin (three voices: 0, 1, 2, 0) even if still playing; the turn
    // advances even when Play then fails.
    sound->nextVoice = (sound->nextVoice + 1) % int(sound->voices.size());
    if (sound->data->kind == SoundData::Kind::Ogg && !v.ogg) {
        // A voice that never played is not touched by the audio thread: open its decoder unlocked.
        auto decoder = std::make_unique<OggDecoder>();
        if (!decoder->Open(sound->data.get())) return -1;
        Lock();
        v.ogg = std::move(decoder);
        Unlock();
    }
    Lock();
    const bool ok = Restart(*sound, v, looped);
    Unlock();
    return ok ? 0 : -1;
}

void Mixer::Stop(MixSound* sound)
{
    Lock();
    for (MixVoice& v : sound->voices) v.playing = false;
    Unlock();
}

void Mixer::SetVolume(MixSound* sound, int volume)
{
    volume = std::clamp(volume, 0, 255);
    const int32_t gain = VolumeGainQ16(volume);
    Lock();
    sound->volume = volume;
    sound->gainQ16 = gain;
    Unlock();
}

void Mixer::SetLoopMs(MixSound* sound, int64_t ms)
{
    int64_t frame = 0;
    // The bound on ms keeps ms * rate from overflowing; 1500 ms at 44100 gives frame 66150, and
    // zero or negative ms stays 0.
    if (ms > 0 && ms < INT64_MAX / kMaxSoundRate) frame = ms * sound->data->rate / 1000;
    if (frame >= sound->data->frames) frame = 0;
    Lock();
    sound->loopFrame = frame;
    Unlock();
}

void Mixer::Render(int16_t* out, int frames, int rate)
{
    if (frames <= 0) return;
    // A non-positive rate gives silence instead of a division by zero in the step.
    if (rate <= 0) {
        std::memset(out, 0, size_t(frames) * 2 * sizeof(int16_t));
        return;
    }
    int32_t acc[2 * kRenderBlock];
    for (int done = 0; done < frames; done += kRenderBlock) {
        const int n = std::min(kRenderBlock, frames - done);
        std::memset(acc, 0, sizeof(int32_t) * 2 * size_t(n));
        for (MixSound* s : sounds_) {
            // Source frames per output frame in 32.32 fixed point: 44100 into 48000 gives about
            // 0.919 * 2^32, 3946001203.
            const uint64_t step = (uint64_t(s->data->rate) << 32) / uint64_t(rate);
            for (MixVoice& v : s->voices)
                if (v.playing) RenderVoice(*s, v, acc, n, step);
        }
        int16_t* o = out + 2 * size_t(done);
        for (int i = 0; i < 2 * n; ++i) o[i] = int16_t(std::clamp(acc[i], -32768, 32767));
    }
}

int Mixer::PlayingVoices() const
{
    int n = 0;
    Lock();
    for (const MixSound* s : sounds_)
        for (const MixVoice& v : s->voices) n += v.playing;
    Unlock();
    return n;
}

Mixer& KitMixer()
{
    static Mixer mixer;
    return mixer;
}

void KitMixerPull(int16_t* out, int frames, int rate)
{
    KitMixer().Render(out, frames, rate);
}

namespace {

void LockDevice()
{
    if (Backend* b = KitBackend()) b->LockAudio();
}

void UnlockDevice()
{
    if (Backend* b = KitBackend()) b->UnlockAudio();
}

}  // namespace

void KitSoundStart()
{
    // The lock is set before the device opens, so game-thread changes are guarded from the first
    // callback on.
    KitMixer().SetLock(LockDevice, UnlockDevice);
    if (Backend* b = KitBackend()) b->OpenAudio(KitMixerPull);
}

void KitSoundEnd()
{
    // Only the sounds and their voices are dropped; the lock functions stay installed.
    KitMixer().RemoveAll();
}
