// Sound files made by the tests: WAV in any PCM layout and Ogg Vorbis clips.
#pragma once

#include <cstdint>
#include <vector>

struct WavSpec {
    int formatTag = 1;         // 1 PCM, 0xFFFE extensible (PCM sub-format), 3 float, ...
    int channels = 1;
    int rate = 22050;
    int bits = 16;
    bool extraChunkFirst = false;   // an odd-sized "LIST" chunk before "fmt " and "data"
};

// A RIFF WAVE file holding samples (interleaved; 8-bit files take the high byte, offset by 128).
std::vector<uint8_t> MakeWav(const WavSpec& form, const std::vector<int16_t>& samples);

// An Ogg Vorbis file of interleaved samples, quality 0..1.
std::vector<uint8_t> MakeOgg(const std::vector<int16_t>& samples, int channels, int rate,
                             float quality = 0.4f);

// A tone: frames frames of a sine of the given frequency at amplitude amp, in every channel.
std::vector<int16_t> MakeTone(int frames, int channels, int rate, double frequency, int amp);
