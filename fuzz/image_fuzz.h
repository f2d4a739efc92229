// The body of the picture fuzz target, shared with the unit test that replays its seed corpus.
// Both decoders run on every input (not only the one the first bytes choose), so each sees the
// other's seeds too. Answers false when a decoded picture's pixels do not match its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image_codec.h"

inline bool FuzzImageOne(const uint8_t* data, size_t size)
{
    PixelBuffer out;
    std::string error;
    bool ok = true;
    if (DecodeTga(data, size, &out, &error)) ok = ok && out.argb.size() == size_t(out.w) * size_t(out.h);
    if (DecodeJpeg(data, size, &out, &error)) ok = ok && out.argb.size() == size_t(out.w) * size_t(out.h);
    return ok;
}

// As the kit loads a picture file: true when the bytes load.
inline bool ImageLoads(const uint8_t* data, size_t size)
{
    PixelBuffer out;
    std::string error;
    return DecodeImage(data, size, &out, &error);
}
