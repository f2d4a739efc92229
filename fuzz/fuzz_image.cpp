// Fuzz target: the picture decoders on arbitrary bytes. Both decoders run on every input (not
// only the one the first bytes choose), so each sees the other's seeds too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PixelBuffer out;
    std::string error;
    if (DecodeTga(data, size, &out, &error) && out.argb.size() != size_t(out.w) * size_t(out.h)) __builtin_trap();
    if (DecodeJpeg(data, size, &out, &error) && out.argb.size() != size_t(out.w) * size_t(out.h)) __builtin_trap();
    return 0;
}
