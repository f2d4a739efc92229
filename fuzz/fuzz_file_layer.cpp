// libFuzzer target over random sequences of the file layer's operations, with made-up handles.
#include <cstdlib>

#include "file_layer_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzFileLayerOne(data, size)) abort();
    return 0;
}
