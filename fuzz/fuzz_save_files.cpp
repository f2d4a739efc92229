// libFuzzer target over the loads of the slot, common-data and award-flag files.
#include <cstdlib>

#include "save_files_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzSaveFilesOne(data, size)) abort();
    return 0;
}
