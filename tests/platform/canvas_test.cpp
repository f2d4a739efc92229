// Pixel-exact checks of the software renderer. Pictures and expected surfaces are written as
// letter grids: each letter is one opaque colour, '.' is the untouched black background.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace {

using Grid = std::vector<std::string>;

// Gives each letter its own colour with no alpha byte: 'a' has i = 1, so red 9, green 248 and blue
// 8, which is 0x09F808, and 'z' has i = 26, giving 234, 73, 133. Green never falls below 73, so no
// letter maps to 0, the black that Render shows as '.'.
uint32_t LetterColour(char c)
{
    int i = c - 'a' + 1;
    return uint32_t(i * 9) << 16 | uint32_t(255 - i * 7) << 8 | uint32_t(i * 5 + 3);
}

// Reverses LetterColour by trying all 26 letters. 0 becomes '.', and a colour no letter produces,
// such as a blend of two letters, becomes '?', so a mixed pixel shows up in a failing grid instead
// of passing as a letter.
char ColourLetter(uint32_t rgb)
{
    if (rgb == 0) return '.';
    for (char c = 'a'; c <= 'z'; ++c)
        if (LetterColour(c) == rgb) return c;
    return '?';
}

// A '.' pixel becomes 0, which has alpha 0 and is fully transparent, and a letter gets alpha 0xFF.
// The width comes from the first row and pixels are appended row after row, so every row must have
// that length.
ImageView MakeImage(const Grid& rows)
{
    auto buf = std::make_shared<PixelBuffer>();
    buf->h = int(rows.size());
    buf->w = int(rows[0].size());
    for (const std::string& r : rows)
        for (char c : r) buf->argb.push_back(c == '.' ? 0u : 0xFF000000u | LetterColour(c));
    return ImageView{buf, 0, 0, buf->w, buf->h};
}

Surface MakeSurface(int w, int h)
{
    Surface s;
    CanvasResize(s, w, h);
    return s;
}

// Reads rgb in rows of s.w pixels, so pixel (x, y) is at index y * w + x.
Grid Render(const Surface& s)
{
    Grid g(size_t(s.h), std::string(size_t(s.w), '.'));
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) g[size_t(y)][size_t(x)] = ColourLetter(s.rgb[size_t(y * s.w + x)]);
    return g;
}

// The leading newline makes a failing EXPECT_EQ start each grid on its own line, so the rows line
// up.
std::string Show(const Grid& g)
{
    std::string out = "\n";
    for (const std::string& r : g) out += r + "\n";
    return out;
}

const double kHalfPi = 1.5707963267948966;
const double kPi = 3.141592653589793;
// What the game passes for a full turn: 256 steps with single-precision pi.
const double kFullTurnF = 256 * (1.0 / 256) * 2 * 3.1415927410125732;

struct DrawCase {
    const char* name;
    Grid image;
    std::function<void(Surface&, const ImageView&)> draw;
    Grid expected;   // 10 x 8 surface
};

const Grid kWide = {"abcd", "efgh"};
const Grid kOdd = {"abc", "def", "ghi"};
const Grid kLong = {"abcdefghi"};

// Argument orders as these cases use them. CanvasDrawImage takes x, y, a blend flag and a mirror
// flag. CanvasDrawStretched and CanvasFillBox take end corners that are excluded, so (1, 1, 5, 3)
// covers columns 1 to 4 and rows 1 to 2. CanvasDrawTransformed takes the position, the pivot in
// the picture, the x and y scales, the angle, blend and mirror. CanvasDrawPart takes the target
// corner, then the source corner and size.
std::vector<DrawCase> DrawCases()
{
    using S = Surface;
    using I = ImageView;
    // Stretching two pixels to three maps target centres 0.5, 1.5 and 2.5 to 0.33, 1.0 and 1.67,
    // which picks a, b, b. The quarter turn moves pivot (2, 1) of the 4 by 2 picture to (1, 2) of
    // the turned 2 by 4 footprint, so at position (4, 4) the footprint's corner lands at (3, 2).
    return {
        {"plain", kWide, [](S& s, const I& i) { CanvasDrawImage(s, i, 1, 2, 1, 0); },
         {"..........", "..........", ".abcd.....", ".efgh.....", "..........", "..........",
          "..........", ".........."}},
        {"mirrored", kWide, [](S& s, const I& i) { CanvasDrawImage(s, i, 1, 2, 1, 1); },
         {"..........", "..........", ".dcba.....", ".hgfe.....", "..........", "..........",
          "..........", ".........."}},
        {"plain past the left and top edges", kWide, [](S& s, const I& i) { CanvasDrawImage(s, i, -2, -1, 1, 0); },
         {"gh........", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"stretched twice as wide", {"ab", "cd"}, [](S& s, const I& i) { CanvasDrawStretched(s, i, 1, 1, 5, 3, 1); },
         {"..........", ".aabb.....", ".ccdd.....", "..........", "..........", "..........",
          "..........", ".........."}},
        {"stretch with x1 > x2 mirrors", {"ab", "cd"}, [](S& s, const I& i) { CanvasDrawStretched(s, i, 5, 1, 1, 3, 1); },
         {"..........", ".bbaa.....", ".ddcc.....", "..........", "..........", "..........",
          "..........", ".........."}},
        {"stretch with y1 > y2 flips", {"ab", "cd"}, [](S& s, const I& i) { CanvasDrawStretched(s, i, 1, 3, 5, 1, 1); },
         {"..........", ".ccdd.....", ".aabb.....", "..........", "..........", "..........",
          "..........", ".........."}},
        {"stretch samples pixel centres", {"ab"}, [](S& s, const I& i) { CanvasDrawStretched(s, i, 0, 0, 3, 1, 1); },
         {"abb.......", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"stretch shrinks", {"abcdef"}, [](S& s, const I& i) { CanvasDrawStretched(s, i, 0, 0, 3, 1, 1); },
         {"bdf.......", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"zero-width stretch draws nothing", {"ab"}, [](S& s, const I& i) { CanvasDrawStretched(s, i, 2, 0, 2, 3, 1); },
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"rotated by 0 lands at the centre minus half", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 2, 1, 1, 1, 0, 1, 0); },
         {"..........", "..........", "..........", "..abcd....", "..efgh....", "..........",
          "..........", ".........."}},
        {"rotated a quarter turn clockwise", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 2, 1, 1, 1, kHalfPi, 1, 0); },
         {"..........", "..........", "...ea.....", "...fb.....", "...gc.....", "...hd.....",
          "..........", ".........."}},
        {"rotated a half turn", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 2, 1, 1, 1, kPi, 1, 0); },
         {"..........", "..........", "..........", "..hgfe....", "..dcba....", "..........",
          "..........", ".........."}},
        {"mirrored, then a quarter turn", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 2, 1, 1, 1, kHalfPi, 1, 1); },
         {"..........", "..........", "...hd.....", "...gc.....", "...fb.....", "...ea.....",
          "..........", ".........."}},
        {"scale 2 about the centre", {"ab", "cd"},
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 1, 1, 2, 2, 0, 1, 0); },
         {"..........", "..........", "..aabb....", "..aabb....", "..ccdd....", "..ccdd....",
          "..........", ".........."}},
        {"negative scale flips", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 2, 1, -1, 1, 0, 1, 0); },
         {"..........", "..........", "..........", "..dcba....", "..hgfe....", "..........",
          "..........", ".........."}},
        {"scale 0 draws nothing", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4, 4, 2, 1, 0, 1, 0, 1, 0); },
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"pivot goes to the position, quarter turn", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 5, 5, 1, 0, 1, 1, kHalfPi, 1, 0); },
         {"..........", "..........", "..........", "..........", "...ea.....", "...fb.....",
          "...gc.....", "...hd....."}},
        {"pivot is in the mirrored picture", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 5, 5, 1, 0, 1, 1, kHalfPi, 1, 1); },
         {"..........", "..........", "..........", "..........", "...hd.....", "...gc.....",
          "...fb.....", "...ea....."}},
        {"pivot with separate x and y scales", kWide,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 6, 4, 1, 1, 2, 1, 0, 1, 0); },
         {"..........", "..........", "..........", "....aabbcc", "....eeffgg", "..........",
          "..........", ".........."}},
        {"part of the picture", kWide, [](S& s, const I& i) { CanvasDrawPart(s, i, 3, 3, 1, 0, 2, 2, 1, 0); },
         {"..........", "..........", "..........", "...bc.....", "...fg.....", "..........",
          "..........", ".........."}},
        {"part, mirrored", kWide, [](S& s, const I& i) { CanvasDrawPart(s, i, 3, 3, 1, 0, 2, 2, 1, 1); },
         {"..........", "..........", "..........", "...cb.....", "...gf.....", "..........",
          "..........", ".........."}},
        {"part hanging off the picture keeps its pixels in place", kWide,
         [](S& s, const I& i) { CanvasDrawPart(s, i, 3, 3, -1, 1, 3, 4, 1, 0); },
         {"..........", "..........", "..........", "....ef....", "..........", "..........",
          "..........", ".........."}},
        // Mirrored parts of a 4-wide picture hanging off its left edge (columns -1..2) and off
        // its right edge (columns 2..5): the cut columns vanish and the rest stays where the
        // whole part would have put it.
        {"part, mirrored, cut by the picture's left or right edge", kWide,
         [](S& s, const I& i) {
             // Source columns -1 to 2, mirrored, are 2, 1, 0, -1 at x 3 to 6. So c, b and a land
             // at x 3 to 5, and the missing column -1 leaves x 6 black.
             CanvasDrawPart(s, i, 3, 3, -1, 0, 4, 1, 1, 1);
             // Source columns 2 to 5 of row 1, mirrored, are 5, 4, 3, 2 at x 3 to 6. Columns 5 and
             // 4 do not exist, so x 3 and 4 stay black, and h and g land at x 5 and 6.
             CanvasDrawPart(s, i, 3, 5, 2, 1, 4, 1, 1, 1);
         },
         {"..........", "..........", "..........", "...cba....", "..........", ".....hg...",
          "..........", ".........."}},
        {"part of width 0 draws nothing", kWide, [](S& s, const I& i) { CanvasDrawPart(s, i, 3, 3, 0, 0, 0, 2, 1, 0); },
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"part of negative height draws nothing", kWide,
         [](S& s, const I& i) { CanvasDrawPart(s, i, 3, 3, 0, 0, 2, -1, 1, 0); },
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        // Rows longer than four pixels, cut by the surface's edges at odd places.
        {"long row, mirrored past the left edge", kLong, [](S& s, const I& i) { CanvasDrawImage(s, i, -2, 0, 1, 1); },
         {"gfedcba...", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"long row past the right edge", kLong, [](S& s, const I& i) { CanvasDrawImage(s, i, 3, 0, 1, 0); },
         {"...abcdefg", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"long row, reversed stretch", kLong, [](S& s, const I& i) { CanvasDrawStretched(s, i, 9, 0, 0, 1, 1); },
         {"ihgfedcba.", "..........", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"long row, half turn", kLong,
         [](S& s, const I& i) { CanvasDrawTransformed(s, i, 4.5, 1.5, 4.5, 0.5, 1, 1, kPi, 1, 0); },
         {"..........", "ihgfedcba.", "..........", "..........", "..........", "..........",
          "..........", ".........."}},
        {"filled box", {"a"}, [](S& s, const I&) { CanvasFillBox(s, 1, 1, 4, 3, LetterColour('z'), 1); },
         {"..........", ".zzz......", ".zzz......", "..........", "..........", "..........",
          "..........", ".........."}},
        {"outline box", {"a"}, [](S& s, const I&) { CanvasFillBox(s, 1, 1, 5, 5, LetterColour('z'), 0); },
         {"..........", ".zzzz.....", ".z..z.....", ".z..z.....", ".zzzz.....", "..........",
          "..........", ".........."}},
    };
}

TEST(Canvas, DrawOperationsPlacePixelsExactly)
{
    for (const DrawCase& c : DrawCases()) {
        Surface s = MakeSurface(10, 8);
        c.draw(s, MakeImage(c.image));
        EXPECT_EQ(Show(Render(s)), Show(c.expected)) << c.name;
    }
}

// A full turn in single-precision pi (what the game passes for a mirrored sprite at angle 0)
// must land exactly where angle 0 does, also for odd sizes whose sample points sit on texel edges.
TEST(Canvas, FullTurnInSinglePrecisionDrawsLikeAngleZero)
{
    // kFullTurnF is not exactly 2π, so its sine and cosine are off by tiny amounts. With position
    // 5 and pivot 1.5, the centre 3.5 of target column 3 maps to picture x 0.0, exactly on an
    // edge, where such an error could move the sample across it.
    for (int mirror = 0; mirror <= 1; ++mirror) {
        Surface a = MakeSurface(10, 8), b = MakeSurface(10, 8), plain = MakeSurface(10, 8);
        ImageView img = MakeImage(kOdd);
        CanvasDrawTransformed(a, img, 5, 4, 1.5, 1.5, 1, 1, 0, 1, mirror);
        CanvasDrawTransformed(b, img, 5, 4, 1.5, 1.5, 1, 1, kFullTurnF, 1, mirror);
        // At angle 0 the corner lands at (3.5, 2.5). Matching a plain draw at (3, 2) means a
        // sample that falls exactly on an edge takes the texel to its right or below it.
        CanvasDrawImage(plain, img, 3, 2, 1, mirror);
        EXPECT_EQ(Show(Render(b)), Show(Render(a))) << "mirror " << mirror;
        EXPECT_EQ(Show(Render(a)), Show(Render(plain))) << "mirror " << mirror;
    }
}

// Every draw inside a clip rectangle equals the unclipped draw inside the rectangle and leaves
// everything outside it alone; the clear alone ignores the clip.
TEST(Canvas, ClipRectangleLimitsEveryDraw)
{
    using S = Surface;
    using I = ImageView;
    // Every draw path gets the same clip check. "opaque" passes 0 for the blend flag, so it copies
    // pixels instead of blending them.
    const std::vector<std::pair<const char*, std::function<void(S&, const I&)>>> draws = {
        {"plain", [](S& s, const I& i) { CanvasDrawImage(s, i, 1, 1, 1, 0); }},
        {"mirrored", [](S& s, const I& i) { CanvasDrawImage(s, i, 4, 3, 1, 1); }},
        {"opaque", [](S& s, const I& i) { CanvasDrawImage(s, i, 3, 0, 0, 0); }},
        {"stretched", [](S& s, const I& i) { CanvasDrawStretched(s, i, 0, 0, 10, 8, 1); }},
        {"reversed stretch", [](S& s, const I& i) { CanvasDrawStretched(s, i, 9, 7, 1, 0, 1); }},
        {"rotated", [](S& s, const I& i) { CanvasDrawTransformed(s, i, 5, 4, 2, 2, 1.5, 1.5, 0.7, 1, 0); }},
        {"rotated about a pivot", [](S& s, const I& i) { CanvasDrawTransformed(s, i, 2, 2, 0, 0, 2, 1, 0.3, 1, 1); }},
        {"part", [](S& s, const I& i) { CanvasDrawPart(s, i, 2, 1, 1, 1, 3, 4, 1, 0); }},
        {"box", [](S& s, const I&) { CanvasFillBox(s, 0, 0, 9, 7, LetterColour('z'), 1); }},
        {"outline", [](S& s, const I&) { CanvasFillBox(s, 2, 1, 8, 8, LetterColour('z'), 0); }},
        {"pixel", [](S& s, const I&) {
             for (int y = 0; y < 8; ++y)
                 for (int x = 0; x < 10; ++x) CanvasBlendPixel(s, x, y, LetterColour('y'), 255);
         }},
    };
    ImageView img = MakeImage({"abcd", "efgh", "ijkl", "mnop", "qrst"});
    for (const auto& [name, draw] : draws) {
        Surface full = MakeSurface(10, 8), clipped = MakeSurface(10, 8);
        draw(full, img);
        // The clip keeps columns 3 to 6 and rows 2 to 4, because the right and bottom values are
        // excluded, as the inside test below shows.
        CanvasSetClip(clipped, 3, 2, 7, 5);
        draw(clipped, img);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                bool inside = x >= 3 && x < 7 && y >= 2 && y < 5;
                // Inside the clip, the result must equal the unclipped draw pixel for pixel, so a
                // clipped draw that shifted or resampled would fail. Outside the clip, pixels must
                // stay 0.
                uint32_t want = inside ? full.rgb[size_t(y * 10 + x)] : 0;
                ASSERT_EQ(clipped.rgb[size_t(y * 10 + x)], want) << name << " at " << x << "," << y;
            }
    }

    Surface s = MakeSurface(4, 4);
    CanvasSetClip(s, 1, 1, 2, 2);
    // The clear fills all 16 pixels, although the clip covers only pixel (1, 1).
    CanvasClear(s, 0x123456);
    for (uint32_t p : s.rgb) EXPECT_EQ(p, 0x123456u);
}

TEST(Canvas, ClipIsClampedToTheSurface)
{
    Surface s = MakeSurface(10, 8);
    // x1 -5 rises to 0 and x2 50 drops to 10. y2 2 lies above y1 3, so it rises to 3 and the clip
    // is empty.
    CanvasSetClip(s, -5, 3, 50, 2);
    EXPECT_EQ(s.clip.x1, 0);
    EXPECT_EQ(s.clip.x2, 10);
    EXPECT_EQ(s.clip.y1, 3);
    EXPECT_EQ(s.clip.y2, 3);   // empty, never inverted
    CanvasFillBox(s, 0, 0, 10, 8, 0xFFFFFF, 1);
    for (uint32_t p : s.rgb) EXPECT_EQ(p, 0u);
    CanvasResetClip(s);
    EXPECT_EQ(s.clip.x2, 10);
    EXPECT_EQ(s.clip.y2, 8);
}

// Draws far outside the surface or with absurd transforms draw nothing and read nothing.
TEST(Canvas, ExtremeArgumentsAreHarmless)
{
    // Every call below runs on s. Surface t then repeats only the two calls that may draw, so
    // equal surfaces show that the rest drew nothing.
    Surface s = MakeSurface(10, 8);
    ImageView img = MakeImage(kWide);
    // At these coordinates, adding even the picture's width of 4 would go past the int range.
    CanvasDrawImage(s, img, 2147483647, -2147483647 - 1, 1, 0);
    CanvasDrawStretched(s, img, -2147483647 - 1, 0, 2147483647, 8, 1);
    CanvasDrawPart(s, img, 2147483647, 0, 2147483647, 0, 2147483647, 2147483647, 1, 1);
    // A position of 1e300, a scale of 1e-300, a NaN scale and an infinite angle give no usable
    // pixel or sample positions.
    CanvasDrawTransformed(s, img, 1e300, 4, 0, 0, 1, 1, 0, 1, 0);
    CanvasDrawTransformed(s, img, 4, 4, 2, 1, 1e-300, 1, 0.5, 1, 0);
    CanvasDrawTransformed(s, img, 4, 4, 2, 1, NAN, 1, 0.5, 1, 0);
    CanvasDrawTransformed(s, img, 4, 4, 2, 1, 1, 1, INFINITY, 1, 0);
    CanvasFillBox(s, 2147483647, 2147483647, -2147483647 - 1, 3, 0x123456, 0);
    ImageView empty;
    CanvasDrawImage(s, empty, 0, 0, 1, 0);
    ImageView outside = img;
    outside.x = 3;   // claims more than its buffer holds
    CanvasDrawImage(s, outside, 0, 0, 1, 0);
    CanvasDrawTransformed(s, outside, 4, 4, 0, 0, 1, 1, 0.3, 1, 0);
    // Only the wide stretch and the huge box may have touched the surface.
    Surface t = MakeSurface(10, 8);
    CanvasDrawStretched(t, img, -2147483647 - 1, 0, 2147483647, 8, 1);
    CanvasFillBox(t, 2147483647, 2147483647, -2147483647 - 1, 3, 0x123456, 0);
    EXPECT_EQ(s.rgb, t.rgb);
}

// A view into a larger buffer (a derived frame) draws only its own rectangle, whatever the draw.
TEST(Canvas, ViewsNeverShowTheirNeighbours)
{
    // The frame keeps only f and g of the middle row "efgh", so any other sheet letter in the
    // result means a draw read outside the view.
    ImageView sheet = MakeImage({"abcd", "efgh", "ijkl"});
    ImageView frame = sheet;
    frame.x = 1;
    frame.y = 1;
    frame.w = 2;
    frame.h = 1;   // "fg"
    Surface s = MakeSurface(10, 8);
    CanvasDrawImage(s, frame, 0, 0, 1, 0);
    CanvasDrawImage(s, frame, 3, 0, 1, 1);
    // The source corner (-1, -1) is counted from the frame. Of the 4 by 3 area, only the frame's
    // own row exists, so f and g land at (7, 1).
    CanvasDrawPart(s, frame, 6, 0, -1, -1, 4, 3, 1, 0);
    CanvasDrawStretched(s, frame, 0, 2, 4, 4, 1);
    // Pivot (1, 0.5) is the frame's centre, so the half turn puts the reversed "gf" with its
    // corner at (6, 5).
    CanvasDrawTransformed(s, frame, 7, 5.5, 1, 0.5, 1, 1, kPi, 1, 0);
    EXPECT_EQ(Show(Render(s)), Show({"fg.gf.....", ".......fg.", "ffgg......", "ffgg......",
                                     "..........", "......gf..", "..........", ".........."}));
}

TEST(Canvas, TranslucentCopiesAccumulate)
{
    // The buffer is built by hand because MakeImage only produces alpha 0 or 255.
    auto buf = std::make_shared<PixelBuffer>();
    buf->w = buf->h = 1;
    buf->argb = {0x40FFFFFFu};   // white at alpha 64
    ImageView img{buf, 0, 0, 1, 1};
    Surface s = MakeSurface(1, 1);
    // With the blend (src·a + dst·(255 − a) + 127) / 255, white at alpha 64 over 0 gives 64. The
    // next copy gives (255·64 + 64·191 + 127) / 255 = 28671 / 255 = 112. Multiplying by 0x010101
    // repeats the value in all three channels.
    const uint32_t expected[7] = {64, 112, 148, 175, 195, 210, 221};
    for (int copy = 0; copy < 7; ++copy) {
        CanvasDrawImage(s, img, 0, 0, 1, 0);
        EXPECT_EQ(s.rgb[0], expected[copy] * 0x010101u) << "copy " << copy + 1;
    }
    // trans 0 copies the colour and ignores alpha.
    CanvasDrawImage(s, img, 0, 0, 0, 0);
    EXPECT_EQ(s.rgb[0], 0xFFFFFFu);

    buf->argb = {0x80C86432u};   // (200, 100, 50) at alpha 128 over (10, 20, 30)
    s.rgb[0] = 0x0A141E;
    CanvasDrawImage(s, img, 0, 0, 1, 0);
    // Red is (200·128 + 10·127 + 127) / 255 = 105 = 0x69, green is (12800 + 2540 + 127) / 255 = 60
    // = 0x3C, and blue is (6400 + 3810 + 127) / 255 = 40 = 0x28.
    EXPECT_EQ(s.rgb[0], 0x693C28u);
    buf->argb = {0x00FF0000u};   // alpha 0 leaves the surface alone
    CanvasDrawImage(s, img, 0, 0, 1, 0);
    EXPECT_EQ(s.rgb[0], 0x693C28u);
}

// Both blends (four pixels at a time in a row, one pixel at a time for single pixels and row
// ends) equal the plain formula on every channel for every alpha.
TEST(Canvas, BlendMatchesTheFormulaForAllAlphas)
{
    // Blends each of the channels at shifts 0, 8 and 16. Adding 127 rounds the division by 255 to
    // the nearest value, and the top byte stays 0, as in a surface pixel.
    auto formula = [](uint32_t src, uint32_t dst, uint32_t a) {
        uint32_t out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            uint32_t sc = (src >> shift) & 255, dc = (dst >> shift) & 255;
            out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
        }
        return out;
    };
    auto buf = std::make_shared<PixelBuffer>();
    buf->w = 259;   // every alpha once, then three pixels for the one-at-a-time end
    buf->h = 1;
    buf->argb.resize(259);
    ImageView row{buf, 0, 0, 259, 1};
    Surface s = MakeSurface(259, 1);
    Surface one = MakeSurface(1, 1);
    // There are 256 source values and 52 destination values (every fifth), and each pair is tried
    // at all 256 alphas across the row.
    for (uint32_t sv = 0; sv < 256; ++sv)
        for (uint32_t dv = 0; dv < 256; dv += 5) {
            const uint32_t src = sv << 16 | (255 - sv) << 8 | (sv ^ 0x5A);
            const uint32_t dst = dv << 16 | (dv ^ 0xA5) << 8 | (255 - dv);
            // The alpha follows the pixel index, so pixels 256 to 258 repeat alphas 0 to 2.
            for (uint32_t i = 0; i < 259; ++i) buf->argb[i] = (i % 256) << 24 | src;
            s.rgb.assign(259, dst);
            CanvasDrawImage(s, row, 0, 0, 1, 0);
            for (uint32_t i = 0; i < 259; ++i)
                ASSERT_EQ(s.rgb[i], formula(src, dst, i % 256)) << "alpha " << i % 256 << " src " << src << " dst " << dst;
            // 7 shares no factor with 256, so sv * 7 alone reaches every alpha from 0 to 255 for
            // the single-pixel blend.
            uint32_t a = (sv * 7 + dv) % 256;
            one.rgb[0] = dst;
            CanvasBlendPixel(one, 0, 0, src, int(a));
            ASSERT_EQ(one.rgb[0], formula(src, dst, a)) << "single pixel, alpha " << a;
        }
}

}  // namespace
