// Picture decoders: every TGA variant from the tests' writer plus a few written by hand, JPEG
// from libjpeg, and damaged inputs that must fail cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../fuzz/image_fuzz.h"
#include "platform/image_codec.h"
#include "support/fuzz_corpus.h"
#include "support/picture_fixtures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Colours exact in 5 bits a channel (0x84 is 16 expanded), with runs for the run-length packets.
const uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000,
               M = 0xFF8484FF;
const TgaPicture kOpaque = {5, 3, {R, R, R, G, B, W, W, K, K, K, M, R, G, B, B}};
// Alpha of 0 and 255 only, for the one-bit alpha of 16-bit pictures.
const TgaPicture kKeyed = {4, 2, {R, R & 0xFFFFFF, G, B, W & 0xFFFFFF, W & 0xFFFFFF, K, M}};
const TgaPicture kTranslucent = {3, 2, {0x80FF0000, 0x80FF0000, 0x00000000, 0x40123456, 0xFF654321, 0xC0ABCDEF}};
const TgaPicture kGreyTga = {4, 2, {0xFF000000, 0xFF808080, 0xFF808080, 0xFFFFFFFF, 0xFF101010, 0xFF101010, 0xFF101010, 0xFFEEEEEE}};
const TgaPicture kGreyAlpha = {2, 2, {0x80404040, 0xFF404040, 0x00FFFFFF, 0x20A0A0A0}};

struct TgaCase {
    TgaSpec form;
    TgaPicture picture;
};

std::vector<TgaCase> TgaCases()
{
    return {
        {{"true colour 24, bottom origin", 2, 24, 0, false, false, 0, 0, 0}, kOpaque},
        {{"true colour 24, top origin, id field", 2, 24, 0, true, false, 0, 0, 5}, kOpaque},
        {{"true colour 24, right to left", 2, 24, 0, false, true, 0, 0, 0}, kOpaque},
        {{"true colour 32 with alpha", 2, 32, 8, true, false, 0, 0, 0}, kTranslucent},
        {{"true colour 32, bottom origin", 2, 32, 8, false, false, 0, 0, 0}, kTranslucent},
        {{"true colour 16 with one alpha bit", 2, 16, 1, false, false, 0, 0, 0}, kKeyed},
        {{"true colour 15", 2, 15, 0, true, false, 0, 0, 0}, kOpaque},
        {{"run-length 24", 10, 24, 0, false, false, 0, 0, 0}, kOpaque},
        {{"run-length 32, top origin", 10, 32, 8, true, false, 0, 0, 0}, kTranslucent},
        {{"run-length 16", 10, 16, 1, true, true, 0, 0, 0}, kKeyed},
        {{"colour-mapped, 24-bit map", 1, 8, 0, false, false, 24, 0, 0}, kOpaque},
        {{"colour-mapped, map starting at 3", 1, 8, 0, true, false, 24, 3, 0}, kOpaque},
        {{"colour-mapped, 32-bit map", 1, 8, 8, false, false, 32, 0, 0}, kTranslucent},
        {{"colour-mapped, 16-bit index and map", 1, 16, 1, false, false, 16, 200, 0}, kKeyed},
        {{"run-length colour-mapped", 9, 8, 0, false, false, 24, 1, 2}, kOpaque},
        {{"grey 8", 3, 8, 0, false, false, 0, 0, 0}, kGreyTga},
        {{"grey 16 with alpha", 3, 16, 8, true, false, 0, 0, 0}, kGreyAlpha},
        {{"run-length grey", 11, 8, 0, true, false, 0, 0, 0}, kGreyTga},
    };
}

::testing::AssertionResult SamePicture(const PixelBuffer& got, const TgaPicture& want)
{
    if (got.w != want.w || got.h != want.h || got.argb.size() != want.argb.size())
        return ::testing::AssertionFailure() << "size " << got.w << "x" << got.h;
    for (size_t i = 0; i < want.argb.size(); ++i)
        if (got.argb[i] != want.argb[i]) {
            char text[80];
            snprintf(text, sizeof text, "pixel %zu: %08X, want %08X", i, got.argb[i], want.argb[i]);
            return ::testing::AssertionFailure() << text;
        }
    return ::testing::AssertionSuccess();
}

TEST(ImageCodec, DecodesEveryTgaVariant)
{
    for (const TgaCase& c : TgaCases()) {
        Bytes bytes = MakeTga(c.picture, c.form);
        PixelBuffer out;
        std::string error;
        ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), &out, &error)) << c.form.name << ": " << error;
        EXPECT_TRUE(SamePicture(out, c.picture)) << c.form.name;
    }
}

// The writer above could share a misreading with the decoder; these bytes are written by hand.
TEST(ImageCodec, TgaLayoutByHand)
{
    // 2x2, 24 bits, bottom row first: blue green / red white.
    const Bytes bottomUp = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0,
                            0, 0, 255, 255, 255, 255,   // bottom: red, white
                            255, 0, 0, 0, 255, 0};      // top: blue, green
    PixelBuffer out;
    std::string error;
    ASSERT_TRUE(DecodeTga(bottomUp.data(), bottomUp.size(), &out, &error)) << error;
    EXPECT_TRUE(SamePicture(out, {2, 2, {B, G, R, W}}));

    // 3x2 run-length, top origin: one run of 4 crossing the row end, then a raw packet of 2.
    const Bytes rle = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0x20,
                       0x83, 0, 255, 0,              // 4 x green
                       0x01, 0, 0, 255, 255, 0, 0};  // red, blue
    ASSERT_TRUE(DecodeTga(rle.data(), rle.size(), &out, &error)) << error;
    EXPECT_TRUE(SamePicture(out, {3, 2, {G, G, G, G, R, B}}));

    // 2x2, bottom origin: the last packet, a run of 3, runs 2 pixels past the picture's end. The
    // extra pixels are dropped; they must not wrap onto the first pixels of the last row.
    const Bytes past = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0,
                        0x01, 0, 0, 255, 255, 0, 0,   // bottom row: red, blue
                        0x00, 255, 0, 0,              // top row: blue,
                        0x82, 0, 255, 0};             // green, then 2 too many
    ASSERT_TRUE(DecodeTga(past.data(), past.size(), &out, &error)) << error;
    EXPECT_TRUE(SamePicture(out, {2, 2, {B, G, R, B}}));
}

TEST(ImageCodec, TruncatedTgaFailsAtEveryLength)
{
    for (const TgaCase& c : TgaCases()) {
        Bytes bytes = MakeTga(c.picture, c.form);
        for (size_t n = 0; n < bytes.size(); ++n) {
            PixelBuffer out;
            std::string error;
            EXPECT_FALSE(DecodeTga(bytes.data(), n, &out, &error)) << c.form.name << " cut at " << n;
            EXPECT_TRUE(out.argb.empty());
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(ImageCodec, DamagedTgaHeadersFail)
{
    const Bytes good = MakeTga(kOpaque, {"", 2, 24, 0, false, false, 0, 0, 0});
    const Bytes mapped = MakeTga(kOpaque, {"", 1, 8, 0, false, false, 24, 0, 0});
    struct Damage {
        const char* name;
        Bytes base;
        std::vector<std::pair<size_t, uint8_t>> patch;
        std::string reason;   // the error, so no case passes by failing for another reason
    };
    const std::vector<Damage> damages = {
        {"no image data type", good, {{2, 0}}, "TGA image type 0 not supported"},
        {"unknown type 4", good, {{2, 4}}, "TGA image type 4 not supported"},
        {"unknown type 32", good, {{2, 32}}, "TGA image type 32 not supported"},
        {"colour map type 2", good, {{1, 2}}, "not a TGA picture"},
        {"width 0", good, {{12, 0}, {13, 0}}, "TGA empty picture"},
        {"height 0", good, {{14, 0}, {15, 0}}, "TGA empty picture"},
        {"width above the limit", good, {{12, 0x21}, {13, 0x4E}},   // 20001
         "TGA picture too large (20001x3; at most 4096x4096)"},
        {"true colour of 8 bits", good, {{16, 8}}, "TGA pixel depth 8 not supported"},
        {"grey of 24 bits", good, {{2, 3}}, "TGA pixel depth 24 not supported"},
        {"id field longer than the file", good, {{0, 255}}, "TGA truncated"},
        {"colour-mapped without a map", mapped, {{1, 0}}, "TGA pixel depth 8 not supported"},
        {"map entries of 8 bits", mapped, {{7, 8}}, "TGA pixel depth 8 not supported"},
        {"index past the map", mapped, {{5, 2}, {6, 0}}, "TGA colour index outside the map"},   // 2 entries
        {"map starting after the indices", mapped, {{3, 50}}, "TGA colour index outside the map"},
    };
    for (const Damage& d : damages) {
        Bytes bytes = d.base;
        for (auto [at, value] : d.patch) bytes[at] = value;
        PixelBuffer out;
        std::string error;
        EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size(), &out, &error)) << d.name;
        EXPECT_EQ(error, d.reason) << d.name;
        EXPECT_TRUE(out.argb.empty()) << d.name;
    }
}

// Pictures beyond the size limit fail with a reason before their pixels are decoded, however
// much data they bring; the limit itself still decodes.
TEST(ImageCodec, PicturesAboveTheSizeLimitFail)
{
    const std::vector<uint8_t> grey(size_t(kMaxImageSide + 1) * 8, 128);
    struct Case {
        const char* name;
        int w, h;
        bool jpeg;
    };
    const Case cases[] = {
        {"TGA at the limit", kMaxImageSide, 8, false},      {"TGA too wide", kMaxImageSide + 1, 8, false},
        {"TGA too high", 8, kMaxImageSide + 1, false},      {"JPEG at the limit", kMaxImageSide, 8, true},
        {"JPEG too wide", kMaxImageSide + 1, 8, true},      {"JPEG too high", 8, kMaxImageSide + 1, true},
    };
    for (const Case& c : cases) {
        Bytes bytes = c.jpeg ? MakeJpeg(c.w, c.h, 1, grey)
                             : MakeTga({c.w, c.h, std::vector<uint32_t>(grey.size(), 0xFF808080)},
                                       {"", 2, 24, 0, true, false, 0, 0, 0});
        PixelBuffer out;
        std::string error;
        const bool fits = c.w <= kMaxImageSide && c.h <= kMaxImageSide;
        EXPECT_EQ(DecodeImage(bytes.data(), bytes.size(), &out, &error), fits) << c.name << ": " << error;
        if (!fits) {
            char reason[96];
            snprintf(reason, sizeof reason, "%s picture too large (%dx%d; at most %dx%d)", c.jpeg ? "JPEG" : "TGA",
                     c.w, c.h, kMaxImageSide, kMaxImageSide);
            EXPECT_EQ(error, reason) << c.name;
            EXPECT_TRUE(out.argb.empty()) << c.name;
        }
    }
}

// A few bytes that claim a 4096 x 4096 run-length picture (the largest allowed) fail before
// anything is allocated for it (the check is on the data, so ASan would flag a huge allocation).
TEST(ImageCodec, TinyRunLengthFileCannotClaimAHugePicture)
{
    Bytes bytes = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x10, 0x00, 0x10, 32, 8};
    for (int i = 0; i < 64; ++i) bytes.insert(bytes.end(), {0xFF, 1, 2, 3, 4});
    PixelBuffer out;
    std::string error;
    EXPECT_FALSE(DecodeTga(bytes.data(), bytes.size(), &out, &error));
    EXPECT_EQ(error, "TGA pixel data truncated");
}

TEST(ImageCodec, ColourKeyClearsOnlyMatchingColours)
{
    PixelBuffer pic;
    pic.w = 4;
    pic.h = 1;
    pic.argb = {0xFF008080, 0x80008080, 0xFF008081, 0xFF808000};
    ApplyColourKey(&pic, 0x008080);
    EXPECT_EQ(pic.argb, (std::vector<uint32_t>{0x00008080, 0x00008080, 0xFF008081, 0xFF808000}));
}

// ---------------------------------------------------------------------------------------------
// JPEG

// 16x16: red, green / blue, white quadrants.
Bytes QuadrantJpeg()
{
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint32_t c = y < 8 ? (x < 8 ? R : G) : (x < 8 ? B : W);
            rgb.insert(rgb.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
        }
    return MakeJpeg(16, 16, 3, rgb);
}

void ExpectNear(uint32_t got, uint32_t want, const char* where)
{
    EXPECT_EQ(got >> 24, 0xFFu) << where;
    for (int shift = 0; shift <= 16; shift += 8)
        EXPECT_NEAR(int((got >> shift) & 255), int((want >> shift) & 255), 8) << where;
}

TEST(ImageCodec, DecodesJpegColourAndGrey)
{
    Bytes jpeg = QuadrantJpeg();
    PixelBuffer out;
    std::string error;
    ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), &out, &error)) << error;
    ASSERT_EQ(out.w, 16);
    ASSERT_EQ(out.h, 16);
    ExpectNear(out.argb[3 * 16 + 3], R, "red");
    ExpectNear(out.argb[3 * 16 + 12], G, "green");
    ExpectNear(out.argb[12 * 16 + 3], B, "blue");
    ExpectNear(out.argb[12 * 16 + 12], W, "white");

    std::vector<uint8_t> grey(8 * 8);
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = uint8_t(i < 32 ? 40 : 200);
    Bytes greyJpeg = MakeJpeg(8, 8, 1, grey);
    ASSERT_TRUE(DecodeJpeg(greyJpeg.data(), greyJpeg.size(), &out, &error)) << error;
    ASSERT_EQ(out.argb.size(), 64u);
    ExpectNear(out.argb[1 * 8 + 1], 0xFF282828, "dark");
    ExpectNear(out.argb[6 * 8 + 6], 0xFFC8C8C8, "light");
}

TEST(ImageCodec, DamagedJpegFailsCleanly)
{
    const Bytes jpeg = QuadrantJpeg();
    std::vector<std::pair<std::string, Bytes>> inputs;
    for (size_t n : {size_t(2), size_t(20), jpeg.size() / 2, jpeg.size() - 10})
        inputs.emplace_back("cut at " + std::to_string(n), Bytes(jpeg.begin(), jpeg.begin() + ptrdiff_t(n)));
    Bytes noise = {0xFF, 0xD8};
    srand(7);
    for (int i = 0; i < 300; ++i) noise.push_back(uint8_t(rand()));
    inputs.emplace_back("noise after the start marker", noise);
    // The frame header claims 60000 x 60000.
    Bytes huge = jpeg;
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xEA;
            huge[i + 6] = 0x60;
            huge[i + 7] = 0xEA;
            huge[i + 8] = 0x60;
            break;
        }
    inputs.emplace_back("absurd size", huge);
    for (const auto& [name, bytes] : inputs) {
        PixelBuffer out;
        std::string error;
        EXPECT_FALSE(DecodeImage(bytes.data(), bytes.size(), &out, &error)) << name;
        EXPECT_TRUE(out.argb.empty()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

// A colour picture of noise, so its compressed data runs to a few kilobytes.
Bytes NoiseJpeg()
{
    std::vector<uint8_t> rgb(64 * 64 * 3);
    srand(11);
    for (uint8_t& v : rgb) v = uint8_t(rand());
    return MakeJpeg(64, 64, 3, rgb);
}

// Where the compressed data of the (only) scan starts: after the start-of-scan segment.
size_t ScanStart(const Bytes& jpeg)
{
    for (size_t i = 2; i + 4 <= jpeg.size();) {
        if (jpeg[i] != 0xFF) break;
        size_t length = size_t(jpeg[i + 2]) << 8 | jpeg[i + 3];
        if (jpeg[i + 1] == 0xDA) return i + 2 + length;
        i += 2 + length;
    }
    ADD_FAILURE() << "no start of scan";
    return 0;
}

// libjpeg only warns about damaged compressed data and fills the rest with grey; such a picture
// must fail, not load as good.
TEST(ImageCodec, DamageInsideTheCompressedDataFails)
{
    const Bytes jpeg = NoiseJpeg();
    const size_t middle = (ScanStart(jpeg) + jpeg.size()) / 2;
    auto with = [&](size_t at, size_t drop, const Bytes& insert) {
        Bytes b = jpeg;
        b.erase(b.begin() + ptrdiff_t(at), b.begin() + ptrdiff_t(at + drop));
        b.insert(b.begin() + ptrdiff_t(at), insert.begin(), insert.end());
        return b;
    };
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"data stops early at the end marker", with(middle, jpeg.size() - middle, {0xFF, 0xD9}),
         "JPEG: Corrupt JPEG data: premature end of data segment"},
        {"a stray restart marker", with(middle, 0, {0xFF, 0xD3}),
         "JPEG: Corrupt JPEG data: premature end of data segment"},
        {"a code of ones only", with(middle, 6, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}),
         "JPEG: Corrupt JPEG data: bad Huffman code"},
        {"file ends inside the data", Bytes(jpeg.begin(), jpeg.begin() + ptrdiff_t(middle)),
         "JPEG: Premature end of JPEG file"},
    };
    for (const auto& c : cases) {
        PixelBuffer out;
        std::string error;
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), &out, &error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
        EXPECT_TRUE(out.argb.empty()) << c.name;
    }
}

// Extra bytes around a whole picture's data take nothing from it: it loads as before.
TEST(ImageCodec, ExtraDataAfterAJpegsPictureIsAccepted)
{
    const Bytes jpeg = NoiseJpeg();
    PixelBuffer want;
    std::string error;
    ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), &want, &error)) << error;
    Bytes after = jpeg;
    after.insert(after.end(), {'t', 'r', 'a', 'i', 'l', 0xFF, 0xD9, 0});
    Bytes beforeEnd = jpeg;
    beforeEnd.insert(beforeEnd.end() - 2, {0x12, 0x34, 0x56});
    for (const Bytes& bytes : {after, beforeEnd}) {
        PixelBuffer out;
        ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), &out, &error)) << error;
        EXPECT_EQ(out.argb, want.argb);
    }
}

// Every seed of the decoder fuzz target, through the target's own body: files named ok_* decode,
// files named bad_* fail, and none may crash or read out of bounds.
TEST(ImageCodec, FuzzSeedsRegression)
{
    RunFuzzCorpus("fuzz_image", FuzzImageOne, ImageLoads);
}

}  // namespace
