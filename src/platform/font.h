// The kit's own bitmap font: printable ASCII; anything else draws as a box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

constexpr int kFontGlyphCount = 95;   // 0x20..0x7E
constexpr int kFontRows = 8;          // 7 rows plus one for descenders
constexpr int kFontWidth = 5;
constexpr int kFontAdvance = 6;       // cell width at scale 1
constexpr int kFontLineHeight = 10;   // cell height at scale 1

extern const uint8_t kFontGlyphs[kFontGlyphCount][kFontRows];
extern const uint8_t kFontBoxGlyph[kFontRows];

// Glyph rows of one character; a UTF-8 sequence or any byte outside 0x20..0x7E is one box.
// Answers the glyph and moves *text past the character.
const uint8_t* FontNextGlyph(const char** text);

// Draws UTF-8 text with its top-left at (x, y), blended at full alpha inside the surface's clip;
// scale is a whole magnification (1 = 6x10 cells). '\n' starts a new line below x.
void FontDrawText(Surface& s, int x, int y, const char* text, uint32_t rgb, int scale);

// Splits text into rows of at most maxGlyphs glyphs (at least 1): at the last space that lets a
// row fit, which is dropped, else inside a word; a character of several bytes stays whole.
// An empty text is one empty row.
std::vector<std::string> FontWrapText(const std::string& text, int maxGlyphs);
