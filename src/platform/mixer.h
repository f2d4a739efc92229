// The sound mixer: every loaded sound with its voices, rendered into a caller's buffer of 16-bit
// stereo frames at the caller's rate. The SDL audio callback pulls from it; the headless backend
// uses the same mixer with no device, and tests render it directly.
//
// Threads: Render runs on the audio thread while the device lock is held; every other operation
// runs on the game thread and takes the lock (SetLock) around the state it changes. Rendering
// touches memory only, never the file layer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sound_codec.h"

struct MixVoice {
    bool playing = false;
    bool looped = false;
    int64_t readPos = 0;              // PCM: next source frame to read
    std::unique_ptr<OggDecoder> ogg;  // Ogg: this voice's own decoder
    std::vector<int16_t> chunk;       // Ogg: decoded frames not yet used
    int chunkFrames = 0;
    int chunkPos = 0;
    // Linear resampling between two source frames.
    int32_t cur[2] = {0, 0};
    int32_t nxt[2] = {0, 0};
    bool curValid = false;
    bool nxtValid = false;
    uint32_t frac = 0;                // position between cur and nxt, 1/2^32 frames
};

struct MixSound {
    std::shared_ptr<const SoundData> data;
    std::vector<MixVoice> voices;
    int nextVoice = 0;
    int volume = 255;
    int32_t gainQ16 = 65536;          // (volume/255)^2 in 1/65536
    int64_t loopFrame = 0;            // where a looped play goes on after the end
};

// A sound with `voices` voices (at least 1) over decoded data.
std::unique_ptr<MixSound> MakeMixSound(std::shared_ptr<const SoundData> data, int voices);

// Gain of a kit volume (clamped to 0..255): (v/255)^2 in 1/65536.
int32_t VolumeGainQ16(int volume);

class Mixer {
public:
    // The device's lock; both null (the default) for no device.
    void SetLock(void (*lock)(), void (*unlock)());

    void Add(MixSound* sound);
    void Remove(MixSound* sound);     // stops its voices; the caller frees it afterwards
    void RemoveAll();

    // Takes the sound's next voice in turn and restarts it from the start; 0 or -1.
    int Play(MixSound* sound, bool looped);
    void Stop(MixSound* sound);
    void SetVolume(MixSound* sound, int volume);
    // Milliseconds from the start; a position at or past the end (or negative) loops from 0.
    void SetLoopMs(MixSound* sound, int64_t ms);

    // Renders frames stereo frames (2 * frames samples) at rate frames a second.
    void Render(int16_t* out, int frames, int rate);

    int PlayingVoices() const;

private:
    void Lock() const { if (lock_) lock_(); }
    void Unlock() const { if (unlock_) unlock_(); }
    void (*lock_)() = nullptr;
    void (*unlock_)() = nullptr;
    std::vector<MixSound*> sounds_;
};

// The kit's mixer and the pull function handed to the audio device.
Mixer& KitMixer();
void KitMixerPull(int16_t* out, int frames, int rate);

// Sound start and end, called by SysInitKit after the backend has started and by SysEndKit before
// it stops: opens the device on the backend and ties the mixer to its lock; the end stops every
// voice and unties it.
void KitSoundStart();
void KitSoundEnd();
