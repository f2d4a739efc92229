// Picture decoders: TGA (colour-mapped, true colour and grey; raw and run-length; either origin)
// and JPEG, from bytes in memory into straight-alpha 0xAARRGGBB pixels, top row first.
// Every size and length is checked against the data; a bad picture fails with a reason and never
// reads or writes outside its buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "canvas.h"

// The largest picture decoded, far beyond the largest the game loads (1024 x 1024): a few bytes
// that claim more fail with a reason instead of taking hundreds of megabytes.
constexpr int kMaxImageSide = 4096;

// JPEG when the bytes start with the JPEG marker, TGA otherwise. On failure *out is left empty and
// *error says why, starting with the format tried ("JPEG ...", "TGA ...").
bool DecodeImage(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error);
// The format DecodeImage reads the bytes as: "JPEG" or "TGA" (TGA has no signature of its own).
const char* ImageFormatOf(const uint8_t* data, size_t size);
bool DecodeTga(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error);
bool DecodeJpeg(const uint8_t* data, size_t size, PixelBuffer* out, std::string* error);

// Pixels whose colour equals rgb (0x00RRGGBB) become fully transparent.
void ApplyColourKey(PixelBuffer* image, uint32_t rgb);
