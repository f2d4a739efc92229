// PNG screenshots of a surface.
#include <cstdint>
#include <vector>

#include "headless.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

int WritePng(const char* path, const uint32_t* rgb, int w, int h)
{
    // Sides above 16384 are refused. Each 0x00RRGGBB pixel is split into R, G and B bytes with the
    // top byte dropped, and rows are passed tightly packed at w*3 bytes.
    if (!path || !rgb || w <= 0 || h <= 0 || w > 16384 || h > 16384) return -1;
    std::vector<uint8_t> bytes(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        bytes[i * 3 + 0] = uint8_t(rgb[i] >> 16);
        bytes[i * 3 + 1] = uint8_t(rgb[i] >> 8);
        bytes[i * 3 + 2] = uint8_t(rgb[i]);
    }
    return stbi_write_png(path, w, h, 3, bytes.data(), w * 3) ? 0 : -1;
}
