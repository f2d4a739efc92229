/*
 * Wraps stb_image's PNG decoder. It asks for three channels whatever the file holds, packs each
 * RGB triple into one 0x00RRGGBB word and frees the decoder's buffer. A failed decode returns
 * false and leaves rgb unchanged.
 */
#include "support/png_read.h"

// Private to this file, so it never meets another copy of the decoder in the program.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

bool ReadPng(const std::string& bytes, int* w, int* h, std::vector<uint32_t>* rgb)
{
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                int(bytes.size()), w, h, &channels, 3);
    if (!data) return false;
    rgb->resize(size_t(*w) * size_t(*h));
    for (size_t i = 0; i < rgb->size(); ++i)
        (*rgb)[i] = uint32_t(data[i * 3]) << 16 | uint32_t(data[i * 3 + 1]) << 8 | data[i * 3 + 2];
    stbi_image_free(data);
    return true;
}
