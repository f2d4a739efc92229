// libFuzzer target over the picture decoders.
#include <cstdlib>

#include "image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzImageOne(data, size)) abort();
    return 0;
}
