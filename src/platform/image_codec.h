// Picture decoders: TGA (colour-mapped, true colour and grey; raw and run-length; either origin)
// and JPEG, from bytes in memory into straight-alpha 0xAARRGGBB pixels, top row first.
// Every size and length is checked against the data; a bad picture fails with a reason and never
// reads or writes outside its buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "canvas.h"

constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t(8192) * 8192;

// JPEG when the bytes start with the JPEG marker, TGA otherwise. On failure *out is left empty and
// *error says why.
bool DecodeImage(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error);
bool DecodeTga(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error);
bool DecodeJpeg(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error);

// Pixels whose colour equals rgb (0x00RRGGBB) become fully transparent.
void ApplyColourKey(PixelBuffer* image, uint32_t rgb);
