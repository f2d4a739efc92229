// libFuzzer target over the LZ decoder and the round trip through the writer's coder.
#include <cstdlib>

#include "archive_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzLzOne(data, size)) abort();
    return 0;
}
