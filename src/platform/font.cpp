// Text with the kit's own font. The game uses it only for debug read-outs and the on-screen
// log, so a small fixed ASCII font serves; the outline colour is not drawn.
#include "font.h"

#include <algorithm>

#include "kit.h"
#include "kit_state.h"
#include "log.h"
#include "recorder.h"

namespace {

// Bytes a UTF-8 sequence takes after its lead byte; 0 for a byte that cannot lead one.
int ContinuationBytes(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return 0;
}

int FontScale()
{
    return std::max(1, gKit.fontSize / 10);
}

}  // namespace

const uint8_t* FontNextGlyph(const char** text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(*text);
    unsigned char c = *p++;
    if (c >= 0x20 && c <= 0x7E) {
        *text = reinterpret_cast<const char*>(p);
        return kFontGlyphs[c - 0x20];
    }
    // One box per character: a lead byte takes its continuation bytes with it (as far as they
    // are present), any other byte stands alone.
    for (int n = ContinuationBytes(c); n > 0 && (*p & 0xC0) == 0x80; --n) ++p;
    *text = reinterpret_cast<const char*>(p);
    return kFontBoxGlyph;
}

void FontDrawText(Surface& s, int x, int y, const char* text, uint32_t rgb, int scale)
{
    if (!text || scale < 1) return;
    int penX = x;
    int penY = y;
    while (*text) {
        if (*text == '\n') {
            ++text;
            penX = x;
            penY += kFontLineHeight * scale;
            continue;
        }
        const uint8_t* rows = FontNextGlyph(&text);
        for (int r = 0; r < kFontRows; ++r) {
            for (int c = 0; c < kFontWidth; ++c) {
                if (!(rows[r] & (0x10 >> c))) continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        CanvasBlendPixel(s, penX + c * scale + dx, penY + r * scale + dy, rgb, 255);
            }
        }
        penX += kFontAdvance * scale;
    }
}

std::vector<std::string> FontWrapText(const std::string& text, int maxGlyphs)
{
    maxGlyphs = std::max(maxGlyphs, 1);
    // Byte offsets where each glyph begins, and the end.
    std::vector<size_t> starts;
    for (const char* p = text.c_str(); *p;) {
        starts.push_back(size_t(p - text.c_str()));
        FontNextGlyph(&p);
    }
    const size_t count = starts.size();
    starts.push_back(text.size());
    auto isSpace = [&](size_t g) { return text[starts[g]] == ' '; };

    // At least one row: an empty line keeps its place on the screen like any line that fits.
    std::vector<std::string> rows;
    size_t first = 0;
    do {
        size_t end = std::min(count, first + size_t(maxGlyphs));   // glyphs [first, end) fit
        size_t next = end;
        if (end < count) {
            // Break at the last space in the row or right after it; without one, at the width.
            for (size_t g = end; g > first; --g)
                if (isSpace(g)) {
                    end = g;
                    next = g + 1;
                    break;
                }
        }
        rows.push_back(text.substr(starts[first], starts[end] - starts[first]));
        first = next;
    } while (first < count);
    return rows;
}

int TxtSetFontSize(int size)
{
    KitRecord("TxtSetFontSize", -1, {double(size)});
    if (size <= 0) return -1;
    gKit.fontSize = size;   // glyphs grow by whole steps: sizes 10..19 draw at scale 1
    return 0;
}

int TxtDrawString(int x, int y, const char* text, int colour, int edgeColour)
{
    KitRecord("TxtDrawString", -1, {double(x), double(y), double(colour), double(edgeColour)}, text);
    if (!text || !gKit.running) return -1;
    FontDrawText(gKit.surface, x, y, text, uint32_t(colour) & 0xFFFFFF, FontScale());
    return 0;
}

// The newest log lines at the top left, white over a black shadow so they read on any picture;
// a line wider than the view goes on in the rows below it.
void KitDrawScreenLog()
{
    std::vector<std::string> lines = KitScreenLogVisible();
    if (lines.empty() || !gKit.running) return;
    Surface& s = gKit.surface;
    constexpr int kLeft = 2, kShadow = 1;
    const int rowGlyphs = (s.w - kLeft - kShadow) / kFontAdvance;
    ClipRect saved = s.clip;
    CanvasResetClip(s);
    int y = 2;
    for (const std::string& line : lines)
        for (const std::string& row : FontWrapText(line, rowGlyphs)) {
            FontDrawText(s, kLeft + kShadow, y + kShadow, row.c_str(), 0x000000, 1);
            FontDrawText(s, kLeft, y, row.c_str(), 0xFFFFFF, 1);
            y += kFontLineHeight;
        }
    s.clip = saved;
}
