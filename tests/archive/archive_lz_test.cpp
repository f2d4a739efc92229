// The LZ decoder: hand-written blocks, invalid blocks, and round trips through the writer's coder.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/archive_writer.h"

namespace {

// Block head: 4 little-endian bytes of decoded size, 4 of packed size counting the 9-byte head
// itself, then the escape byte; 4 code bytes give a packed size of 13.
std::vector<uint8_t> Block(uint32_t size, uint8_t esc, const std::vector<uint8_t>& codes)
{
    uint32_t packed = (uint32_t)(9 + codes.size());
    std::vector<uint8_t> block(packed);
    for (int i = 0; i < 4; i++) {
        block[i] = (uint8_t)(size >> (8 * i));
        block[4 + i] = (uint8_t)(packed >> (8 * i));
    }
    block[8] = esc;
    std::copy(codes.begin(), codes.end(), block.begin() + 9);
    return block;
}

// Decodes into a buffer of exactly the stated size (so an overrun shows under the sanitizers).
bool LzDecode(const std::vector<uint8_t>& block, std::vector<uint8_t>* out)
{
    // With no output buffer the call only reads the head and returns the decoded size.
    int64_t size = ArcDecompress(block.data(), block.size(), nullptr, 0);
    if (size < 0) return false;
    // The filler 0xCD shows any byte the decoder leaves unwritten.
    out->assign((size_t)size, 0xCD);
    return ArcDecompress(block.data(), block.size(), out->data(), out->size()) == size;
}

std::vector<uint8_t> LzBytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Repeats the last output byte: a distance-1 match of length 8195 (code 252 with extra 255).
void AppendLongRun(std::vector<uint8_t>* codes, uint8_t esc)
{
    // A code at or above the escape is written one higher, so esc followed by esc stays a literal
    // escape byte; if the escape is 252 the code is written as 253. 0xFF is the extra length and
    // 0x00 gives distance 1.
    codes->insert(codes->end(), {esc, (uint8_t)(252 < esc ? 252 : 253), 0xFF, 0x00});
}

}  // namespace

// The cases fit this code layout: length = 4 + (code >> 3), plus 32 times an extra byte when bit 2
// is set, and the low two bits give the count of distance bytes minus one, storing distance - 1.
TEST(ArchiveLz, HandWrittenBlocksDecode)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        std::vector<uint8_t> expected;
    } cases[] = {
        // "A", then distance 1, length 10: code 0x30 is above the escape, so written as 0x31.
        {"distance-1 run", Block(11, 0x10, {'A', 0x10, 0x31, 0x00}), LzBytes("AAAAAAAAAAA")},
        {"escaped escape", Block(3, 'A', {'x', 'A', 'A', 'y'}), LzBytes("xAy")},
        // Code 8: length 5, distance 3, overlapping what it writes; below the escape 0xF0 it is
        // written as is, above the escape 0x00 as 9.
        {"code below the escape", Block(8, 0xF0, {'a', 'b', 'c', 0xF0, 0x08, 0x02}),
         LzBytes("abcabcab")},
        {"code above the escape", Block(8, 0x00, {'a', 'b', 'c', 0x00, 0x09, 0x02}),
         LzBytes("abcabcab")},
        {"escape as data after a match", Block(6, 0x10, {'A', 0x10, 0x00, 0x00, 0x10, 0x10}),
         {'A', 'A', 'A', 'A', 'A', 0x10}},
        {"empty block", Block(0, 0x00, {}), {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(LzDecode(c.block, &out)) << c.what << ": " << gArcError;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(ArchiveLz, TwoAndThreeByteDistancesAndTheLongestLength)
{
    const uint8_t esc = 0xFF;
    // "WXYZ", 300 x "q" (a distance-1 match of length 299: 295 = 7 + 9 * 32, code 60 with extra
    // byte 9), then "WXYZ" again from distance 304 (two distance bytes, code 1).
    std::vector<uint8_t> codes = {'W', 'X', 'Y', 'Z', 'q', esc, 60, 9, 0x00, esc, 1, 0x2F, 0x01};
    std::vector<uint8_t> expected = LzBytes("WXYZ");
    expected.insert(expected.end(), 300, 'q');
    expected.insert(expected.end(), {'W', 'X', 'Y', 'Z'});
    std::vector<uint8_t> out;
    // Packed size: 9 + 13 = 22; decoded size: 4 + 300 + 4 = 308.
    ASSERT_TRUE(LzDecode(Block((uint32_t)expected.size(), esc, codes), &out)) << gArcError;
    EXPECT_EQ(out, expected);

    // "WXYZ", 1 + 9 x 8195 x "q", then "WXYZ" from distance 73760 (0x012020: three distance
    // bytes 1F 20 01 for distance - 1, code 2).
    codes = {'W', 'X', 'Y', 'Z', 'q'};
    // One literal q and nine runs of 8195 give 73756 q's, so the second "WXYZ" starts 4 + 73756 =
    // 73760 bytes after the first.
    for (int i = 0; i < 9; i++) AppendLongRun(&codes, esc);
    codes.insert(codes.end(), {esc, 2, 0x1F, 0x20, 0x01});
    expected = LzBytes("WXYZ");
    expected.insert(expected.end(), 1 + 9 * 8195, 'q');
    expected.insert(expected.end(), {'W', 'X', 'Y', 'Z'});
    ASSERT_EQ(expected.size(), 73764u);
    ASSERT_TRUE(LzDecode(Block((uint32_t)expected.size(), esc, codes), &out)) << gArcError;
    EXPECT_EQ(out, expected);
}

// Each block breaks one rule: a bad distance kind, a distance reaching before the output, an
// escape or code missing bytes, output beyond the stated size, or output short of it.
TEST(ArchiveLz, InvalidBlocksFailCleanly)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
    } cases[] = {
        {"distance kind 3", Block(5, 0xFF, {'a', 0xFF, 0x03, 0x00})},
        {"match before the start", Block(5, 0xFF, {'a', 0xFF, 0x00, 0x01})},
        {"match with no output yet", Block(4, 0xFF, {0xFF, 0x00, 0x00})},
        {"escape as the last byte", Block(2, 0xFF, {'a', 0xFF})},
        {"missing extra length byte", Block(40, 0xFF, {'a', 0xFF, 0x04})},
        {"missing distance byte", Block(6, 0xFF, {'a', 'b', 0xFF, 0x01, 0x00})},
        {"missing third distance byte", Block(6, 0xFF, {'a', 'b', 0xFF, 0x02, 0x00, 0x00})},
        {"match past the size", Block(5, 0x10, {'A', 0x10, 0x31, 0x00})},
        {"literal past the size", Block(2, 0x10, {'a', 'b', 'c'})},
        {"escaped escape past the size", Block(1, 0x10, {'a', 0x10, 0x10})},
        {"shorter than the size", Block(20, 0x10, {'A', 0x10, 0x31, 0x00})},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_FALSE(LzDecode(c.block, &out)) << c.what;
    }

    std::vector<uint8_t> good = Block(11, 0x10, {'A', 0x10, 0x31, 0x00});
    uint8_t out[64];
    // Eight bytes are one short of the 9-byte head.
    EXPECT_EQ(ArcDecompress(good.data(), 8, out, sizeof out), -1) << "shorter than a head";
    // The packed size in the head says 13, but only 12 bytes are passed.
    EXPECT_EQ(ArcDecompress(good.data(), good.size() - 1, out, sizeof out), -1)
        << "block size beyond the input";
    // Capacity 10 is below the stated size of 11, so nothing is decoded.
    EXPECT_EQ(ArcDecompress(good.data(), good.size(), out, 10), -1) << "size above capacity";
    EXPECT_EQ(ArcDecompress(good.data(), good.size(), nullptr, 0), 11) << "size only";
    std::vector<uint8_t> small = good;
    // A packed size of 8 is smaller than the head itself.
    small[4] = 8;
    EXPECT_EQ(ArcDecompress(small.data(), small.size(), out, sizeof out), -1)
        << "block size below the head";
}

TEST(ArchiveLz, EveryTruncationFails)
{
    std::mt19937 rng(7);
    std::vector<uint8_t> data(3000);
    for (size_t i = 0; i < data.size(); i++) {
        // Each 500-byte stretch is half random bytes from a 4-letter alphabet and half a repeating
        // pattern, so the block holds both literals and matches for the cuts to land in.
        data[i] = i % 500 < 250 ? (uint8_t)(rng() % 4) : (uint8_t)("abcabd"[i % 6]);
    }
    // An escape of -1 leaves the writer to choose it.
    std::vector<uint8_t> block = ArcWriterCompress(data.data(), data.size(), -1);
    for (size_t cut = 9; cut < block.size(); cut++) {
        std::vector<uint8_t> head(block.begin(), block.begin() + cut);
        // Only the low two bytes of the packed size change; a block from 3000 input bytes is far
        // below 65536, so the upper two are already zero.
        head[4] = (uint8_t)cut;
        head[5] = (uint8_t)(cut >> 8);
        std::vector<uint8_t> out;
        ASSERT_FALSE(LzDecode(head, &out)) << "cut at " << cut;
        // Cut inside a code or between codes; never refused for another reason.
        const std::string why = gArcError;
        EXPECT_TRUE(why == "compressed block ends inside a code" ||
                    why == "compressed block decodes shorter than its size")
            << "cut at " << cut << ": " << why;
    }
}

TEST(ArchiveLz, WriterBlocksRoundTrip)
{
    std::mt19937 rng(11);
    auto random = [&](size_t n) {
        std::vector<uint8_t> v(n);
        for (uint8_t& b : v) b = (uint8_t)rng();
        return v;
    };
    std::vector<uint8_t> mixed = ArcWriterSampleData(300000, 1);

    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"short", LzBytes("abc")},
        {"run", std::vector<uint8_t>(100000, 7)},
        {"random", random(5000)},
        {"mixed", mixed},
    };
    for (const Case& c : cases) {
        // -1 lets the writer choose; 0x00 and 0xFF are the two extremes; 0x07 falls in the range
        // of real codes, so many codes are shifted.
        for (int escape : {-1, 0x00, 0xFF, 0x07}) {
            ArcWriterLzStats stats;
            std::vector<uint8_t> block = ArcWriterCompress(c.data.data(), c.data.size(), escape, &stats);
            if (escape >= 0) {
                ASSERT_EQ(block[8], escape);
            }
            std::vector<uint8_t> out;
            ASSERT_TRUE(LzDecode(block, &out)) << c.what << " escape " << escape << ": " << gArcError;
            ASSERT_EQ(out, c.data) << c.what << " escape " << escape;
        }
    }

    // One compression of the mixed sample must use each distance width, extra lengths, overlapping
    // matches and escaped escapes.
    ArcWriterLzStats stats;
    ArcWriterCompress(mixed.data(), mixed.size(), 0x00, &stats);
    EXPECT_GT(stats.matches[0], 0u);
    EXPECT_GT(stats.matches[1], 0u);
    EXPECT_GT(stats.matches[2], 0u);
    EXPECT_GT(stats.extendedLengths, 0u);
    EXPECT_GT(stats.overlapping, 0u);
    EXPECT_GT(stats.escapedEscapes, 0u);
    // 8195 is the ceiling: 4 + 31 + 255 * 32 from code bits 31 and extra byte 255.
    EXPECT_EQ(stats.longest, 8195u);
}
