// Sound decoding from bytes in memory. WAV (PCM 8 or 16 bit, mono or stereo, any rate) is decoded
// whole into 16-bit samples; Ogg Vorbis stays compressed and is decoded while it plays, by one
// OggDecoder per playing voice over the shared bytes (memory only, so it is safe on the audio
// thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SoundData {
    enum class Kind { Pcm, Ogg };
    Kind kind = Kind::Pcm;
    int channels = 0;          // 1 or 2
    int rate = 0;              // frames a second
    int64_t frames = 0;        // length in frames
    std::vector<int16_t> pcm;  // Pcm: interleaved samples, frames * channels
    std::vector<uint8_t> bytes;   // Ogg: the whole file
};

// Limits on what a sound file may claim.
constexpr int kMinSoundRate = 1000;
constexpr int kMaxSoundRate = 384000;

// Each returns false with a reason in *error when the bytes are not a sound we can play. On
// success *error holds a note worth logging (a WAV cut short plays what it has), or is empty.
bool DecodeWav(const uint8_t* data, size_t size, SoundData* out, std::string* error);
bool OpenOggData(std::vector<uint8_t> bytes, SoundData* out, std::string* error);
// Chooses the decoder by the file's signature.
bool DecodeSound(std::vector<uint8_t> bytes, SoundData* out, std::string* error);

// Streaming decoder of an Ogg SoundData (which must outlive it).
class OggDecoder {
public:
    OggDecoder();
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    bool Open(const SoundData* data);
    // Up to maxFrames interleaved frames of data->channels samples; 0 at the end or on an error
    // that the stream cannot get past.
    int Read(int16_t* out, int maxFrames);
    bool Seek(int64_t frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
