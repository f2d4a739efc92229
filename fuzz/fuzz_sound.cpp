// libFuzzer target over the sound decoders, Ogg streaming and seeking, and the mixer.
#include <cstdlib>

#include "sound_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzSoundOne(data, size)) abort();
    return 0;
}
