// Pictures made by the tests: TGA of any type, depth and origin, and JPEG through libjpeg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TgaPicture {
    int w, h;
    std::vector<uint32_t> argb;   // 0xAARRGGBB, top row first
};

struct TgaSpec {
    const char* name = "";
    int type = 2;              // 1, 2, 3 (colour-mapped, true colour, grey); +8 run-length
    int depth = 32;            // bits a pixel (an index for colour-mapped pictures)
    int alphaBits = 8;         // descriptor bits 0..3
    bool topOrigin = true;
    bool rightToLeft = false;
    int mapEntryBits = 24;     // colour-mapped only; the map holds the distinct colours in order
    int mapFirst = 0;          // colour-mapped only
    int idLength = 0;
};

// Grey pictures store the red channel (and alpha at 16 bits); 15/16-bit colours keep the top
// five bits a channel, and 16-bit alpha is one bit (set from 128 up). Run-length packets stay
// within rows.
std::vector<uint8_t> MakeTga(const TgaPicture& picture, const TgaSpec& form = TgaSpec());
// The same as text, for TempDir::Write.
std::string MakeTgaFile(const TgaPicture& picture, const TgaSpec& form = TgaSpec());

// A baseline JPEG of interleaved samples: 3 components RGB, 1 grey. fullChroma keeps the colour
// at full resolution (no 2x2 subsampling), so thin coloured lines survive.
std::vector<uint8_t> MakeJpeg(int w, int h, int components, const std::vector<uint8_t>& samples,
                              int quality = 95, bool fullChroma = false);
