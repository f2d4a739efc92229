// libFuzzer target over archive opening, directory walks and member reads.
#include <cstdlib>

#include "archive_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzArchiveOpenOne(data, size)) abort();
    return 0;
}
