// libFuzzer target over name records in every character set.
#include <cstdlib>

#include "archive_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzNameRecordOne(data, size)) abort();
    return 0;
}
