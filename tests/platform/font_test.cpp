#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/log.h"
#include "support/headless_kit.h"

TEST(FontData, GlyphTable)
{
    int bits = 0;
    for (int g = 0; g < kFontGlyphCount; ++g)
        for (int r = 0; r < kFontRows; ++r) {
            EXPECT_EQ(kFontGlyphs[g][r] & ~0x1F, 0) << g;   // five columns only
            bits += __builtin_popcount(kFontGlyphs[g][r]);
        }
    EXPECT_EQ(bits, 1120);
    const uint8_t space[kFontRows] = {};
    const uint8_t letterA[kFontRows] = {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00};
    const uint8_t letterG[kFontRows] = {0x00, 0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E};
    const uint8_t box[kFontRows] = {0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F, 0x00};
    EXPECT_EQ(memcmp(kFontGlyphs[0], space, kFontRows), 0);
    EXPECT_EQ(memcmp(kFontGlyphs['A' - 0x20], letterA, kFontRows), 0);
    EXPECT_EQ(memcmp(kFontGlyphs['g' - 0x20], letterG, kFontRows), 0);
    EXPECT_EQ(memcmp(kFontBoxGlyph, box, kFontRows), 0);
}

TEST(FontData, EachCharacterIsOneGlyph)
{
    // "A", a two-byte and a three-byte UTF-8 character, a stray continuation byte, a cut-off
    // sequence, then "b": one glyph each.
    const char* text = "A\xC3\xA9\xE3\x83\xAC\x80\xE3\x83" "b";
    const char* p = text;
    std::vector<const uint8_t*> glyphs;
    while (*p) glyphs.push_back(FontNextGlyph(&p));
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[0], kFontGlyphs['A' - 0x20]);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(glyphs[i], kFontBoxGlyph) << i;
    EXPECT_EQ(glyphs[5], kFontGlyphs['b' - 0x20]);
}

// On-screen log rows: a line breaks at the last space that lets its row fit, and that space
// starts no row; a word longer than a row is cut inside it; a character of several bytes is one
// glyph and never cut; a line that fits, the empty line included, keeps its one row.
TEST(FontWrap, RowsBreakAtTheLastSpaceThatFitsElseInsideAWord)
{
    const struct {
        const char* text;
        int width;   // glyphs a row holds
        std::vector<std::string> rows;
    } cases[] = {
        {"", 10, {""}},
        {"short", 10, {"short"}},
        {"aaaa bbbbb", 10, {"aaaa bbbbb"}},                   // fits exactly
        {"aaaa bbbb cccc", 10, {"aaaa bbbb", "cccc"}},        // the later of two spaces
        {"aaaa bbbbb ccc", 10, {"aaaa bbbbb", "ccc"}},        // the space just past a full row
        {"aa bb cc dd ee", 5, {"aa bb", "cc dd", "ee"}},
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},        // no space: cut inside the word
        {"ab cdefghijkl", 5, {"ab", "cdefg", "hijkl"}},       // a space first, then cuts
        {"abcdefgh ij", 5, {"abcde", "fgh", "ij"}},           // a cut, then a space
        {"ab c", 0, {"a", "b", "c"}},                         // never less than one glyph a row
        // Characters of two, three and four bytes count one glyph each.
        {"éééééé", 4, {"éééé", "éé"}},
        {"コモンデータ", 4, {"コモンデ", "ータ"}},
        {"ab ééé", 4, {"ab", "ééé"}},
        {"x😀😀 y", 3, {"x😀😀", "y"}},
        {"ab\xE3\x83", 2, {"ab", "\xE3\x83"}},             // a cut-off sequence stays together
    };
    for (const auto& c : cases) EXPECT_EQ(FontWrapText(c.text, c.width), c.rows) << c.text << " / " << c.width;
}

TEST(Font, DrawsOnlyInsideTheClip)
{
    HeadlessKit kit;
    ASSERT_EQ(kit.Start(), 0);
    Surface& s = gKit.surface;
    CanvasClear(s, 0);
    CanvasSetClip(s, 10, 10, 20, 14);
    ASSERT_EQ(TxtSetFontSize(10), 0);
    ASSERT_EQ(TxtDrawString(8, 8, "HH\xE3\x83\xAC", 0xFFFFFF, 0), 0);
    int inside = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            if (s.rgb[size_t(y) * s.w + x] == 0) continue;
            EXPECT_TRUE(x >= 10 && x < 20 && y >= 10 && y < 14) << x << "," << y;
            ++inside;
        }
    EXPECT_GT(inside, 0);

    // Unclipped, "H" is its glyph at (x, y); the box follows two cells later; size 20 doubles.
    CanvasResetClip(s);
    CanvasClear(s, 0);
    ASSERT_EQ(TxtDrawString(0, 0, "H\xC3\xA9", 0x123456, 0), 0);
    auto at = [&](int x, int y) { return s.rgb[size_t(y) * s.w + x]; };
    EXPECT_EQ(at(0, 0), 0x123456u);
    EXPECT_EQ(at(1, 0), 0u);
    EXPECT_EQ(at(4, 3), 0x123456u);
    EXPECT_EQ(at(kFontAdvance, 0), 0x123456u);       // the box's corners
    EXPECT_EQ(at(kFontAdvance + 4, 6), 0x123456u);
    EXPECT_EQ(at(kFontAdvance + 2, 3), 0u);
    EXPECT_EQ(at(2 * kFontAdvance, 0), 0u);          // one box for the two bytes
    ASSERT_EQ(TxtSetFontSize(20), 0);
    CanvasClear(s, 0);
    TxtDrawString(0, 0, "H", 0xFFFFFF, 0);
    EXPECT_EQ(at(1, 1), 0xFFFFFFu);
    EXPECT_EQ(at(2, 0), 0u);
    EXPECT_EQ(TxtSetFontSize(0), -1);
    EXPECT_EQ(TxtDrawString(0, 0, nullptr, 0, 0), -1);
}

TEST(Font, ScreenLogShowsOverTheFrame)
{
    HeadlessKit kit;
    ASSERT_EQ(kit.Start(), 0);
    KitLogClearMemory();
    CanvasClear(gKit.surface, 0x808080);
    KitDrawScreenLog();
    EXPECT_EQ(gKit.surface.rgb[size_t(2) * gKit.surface.w + 2], 0x808080u);
    TxtPrintfScreenLog("H");
    KitDrawScreenLog();
    EXPECT_EQ(gKit.surface.rgb[size_t(2) * gKit.surface.w + 2], 0xFFFFFFu);   // white glyph
    EXPECT_EQ(gKit.surface.rgb[size_t(3) * gKit.surface.w + 3], 0x000000u);   // its shadow
}

// A screen line longer than the view is wrapped, not cut off at the edge: every glyph of it is
// drawn whole inside the view (its white pixels are exactly the glyphs' own, shadow included),
// and Log.txt keeps the line as it was.
TEST(Font, ALongScreenLogLineWrapsInsideTheViewAndShowsAllOfIt)
{
    const std::string japanese = "コモンデータのセーブに失敗しています。インストールし直すか、サポートに連絡をとってみてください";
    const std::string lines[] = {
        "/tmp/ravelkeep-game/SaveData/SaveData03.dat has 1000 bytes, fewer than 57360: the rest takes default values",
        std::string(150, 'W'),                        // no space to break at
        japanese + " " + japanese,                    // characters of several bytes
        "short",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        HeadlessKit kit;
        ASSERT_EQ(kit.Start(), 0);
        Surface& s = gKit.surface;
        CanvasClear(s, 0x808080);
        TxtPrintfScreenLog("%s", line.c_str());
        KitDrawScreenLog();

        int glyphBits = 0;
        for (const char* p = line.c_str(); *p;) {
            const uint8_t* rows = FontNextGlyph(&p);
            for (int r = 0; r < kFontRows; ++r) glyphBits += __builtin_popcount(rows[r]);
        }
        int white = 0, rightmost = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (s.rgb[size_t(y) * s.w + x] == 0xFFFFFFu) {
                    ++white;
                    rightmost = std::max(rightmost, x);
                }
        EXPECT_EQ(white, glyphBits) << "every glyph whole";
        EXPECT_LT(rightmost + 1, s.w) << "its shadow inside the view too";
        ASSERT_FALSE(KitLogLines().empty());
        EXPECT_EQ(KitLogLines().back(), line);
    }
}
