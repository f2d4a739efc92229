// The key string, the key derivation and the XOR with its phase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"

namespace {

std::vector<uint8_t> Derive(const char* keyString)
{
    std::vector<uint8_t> key(kArcKeyLength);
    ArcDeriveKey(keyString, key.data());
    return key;
}

}  // namespace

// Worked out by hand from our constants (fill 0xAA, rotations 3 and 5, XOR bytes 0x9B, 0x21,
// 0xE6, 0x58 and 0x3C): the string is repeated over the twelve bytes, then each byte transformed.
TEST(ArchiveKey, DerivedKeysMatchHandComputedValues)
{
    struct Case {
        const char* keyString;
        std::vector<uint8_t> key;
    } cases[] = {
        {nullptr, {0x55, 0xAA, 0x31, 0x55, 0x55, 0x8B, 0x55, 0xAA, 0x55, 0x4C, 0x96, 0xF2}},
        {"a", {0x9E, 0x16, 0xFA, 0xE9, 0x9E, 0x40, 0x9E, 0xF4, 0x2C, 0x87, 0x2A, 0x39}},
        {"abcd", {0x9E, 0x26, 0xF8, 0xB9, 0x9E, 0x43, 0x9C, 0xDC, 0x2C, 0x84, 0x0A, 0x3C}},
        {"abcde", {0x9E, 0x26, 0xF8, 0xB9, 0x9A, 0x40, 0x9D, 0xE4, 0x8C, 0x83, 0x2A, 0x3A}},
        {"abcdefghijkl", {0x9E, 0x26, 0xF8, 0xB9, 0x9A, 0x47, 0x98, 0xBC, 0x2D, 0x8C, 0x8A, 0x34}},
        {"abcdefghijklm", {0x9E, 0x26, 0xF8, 0xB9, 0x9A, 0x47, 0x98, 0xBC, 0x2D, 0x8C, 0x8A, 0x34}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Derive(c.keyString), c.key) << (c.keyString ? c.keyString : "(none)");
    }
    // Repetition is all the derivation does with a short string; an empty one is no string.
    EXPECT_EQ(Derive("abcde"), Derive("abcdeabcdeab"));
    EXPECT_EQ(Derive("abcd"), Derive("abcdabcdabcd"));
    EXPECT_EQ(Derive("abcdefghijklmnopqrst"), Derive("abcdefghijkl"));
    EXPECT_EQ(Derive(""), Derive(nullptr));

    uint8_t fallback[kArcKeyLength];
    ArcFallbackKey(fallback);
    for (uint8_t b : fallback) EXPECT_EQ(b, 0xC3);
}

TEST(ArchiveKey, StoreKeepsTwelveCharactersAndNullClears)
{
    ArcStoreKey("0123456789abcdefghij");
    EXPECT_EQ(gArchiveKeyGiven, 1);
    EXPECT_STREQ(gArchiveKeyString, "0123456789ab");
    ArcStoreKey("xyz");
    EXPECT_STREQ(gArchiveKeyString, "xyz");
    ArcStoreKey(nullptr);
    EXPECT_EQ(gArchiveKeyGiven, 0);
    EXPECT_STREQ(gArchiveKeyString, "");
}

TEST(ArchiveKey, SettingComesFromTheEnvironmentFirst)
{
    const char* saved = getenv("RAVELKEEP_ARCHIVE_KEY");
    std::string keep = saved != nullptr ? saved : "";
    setenv("RAVELKEEP_ARCHIVE_KEY", "fromenv", 1);
    ASSERT_NE(ArcKeySetting(), nullptr);
    EXPECT_STREQ(ArcKeySetting(), "fromenv");
    setenv("RAVELKEEP_ARCHIVE_KEY", "", 1);
    EXPECT_EQ(ArcKeySetting(), nullptr);   // set but empty: no key string
    if (saved != nullptr) {
        setenv("RAVELKEEP_ARCHIVE_KEY", keep.c_str(), 1);
    } else {
        unsetenv("RAVELKEEP_ARCHIVE_KEY");
    }
}

TEST(ArchiveKey, XorFollowsThePhase)
{
    uint8_t key[kArcKeyLength];
    for (int i = 0; i < kArcKeyLength; i++) key[i] = (uint8_t)(0x10 + i);

    // A run from phase 11 uses key bytes 11, 0, 1, ...; phases are taken modulo 12 in 64 bits.
    uint8_t run[3] = {0, 0, 0};
    ArcXorKey(run, 3, 11, key);
    EXPECT_EQ(run[0], 0x1B);
    EXPECT_EQ(run[1], 0x10);
    EXPECT_EQ(run[2], 0x11);
    uint8_t far[2] = {0, 0};
    ArcXorKey(far, 2, 0xFFFFFFFFFFFFFFFFull, key);   // 2^64 - 1 = 3 (mod 12)
    EXPECT_EQ(far[0], 0x13);
    EXPECT_EQ(far[1], 0x14);

    // Lengths around the 48-byte groups, from every phase: the same as byte by byte, a split run
    // equals one run, and twice is the identity.
    std::vector<uint8_t> data(203);
    for (size_t i = 0; i < data.size(); i++) data[i] = (uint8_t)(i * 37 + 5);
    for (uint64_t phase = 0; phase < 12; phase++) {
        for (size_t length : {0u, 1u, 47u, 48u, 49u, 96u, 203u}) {
            std::vector<uint8_t> whole(data.begin(), data.begin() + length);
            ArcXorKey(whole.data(), length, phase, key);
            for (size_t k = 0; k < length; k++) {
                ASSERT_EQ(whole[k], data[k] ^ key[(phase + k) % 12]) << phase << " " << length;
            }
            std::vector<uint8_t> split(data.begin(), data.begin() + length);
            size_t cut = length / 3;
            ArcXorKey(split.data(), cut, phase, key);
            ArcXorKey(split.data() + cut, length - cut, phase + cut, key);
            EXPECT_EQ(split, whole);
            ArcXorKey(whole.data(), length, phase, key);
            EXPECT_TRUE(std::equal(whole.begin(), whole.end(), data.begin()));
        }
    }
}

TEST(ArchiveKey, ReadXorChecksTheRangeAndUnscramblesFromThePhase)
{
    std::vector<uint8_t> bytes(40, 0);
    ArcSource source;
    ArcSourceFromMemory(&source, bytes.data(), bytes.size());
    uint8_t key[kArcKeyLength];
    for (int i = 0; i < kArcKeyLength; i++) key[i] = (uint8_t)(i + 1);

    uint8_t out[4];
    ASSERT_EQ(ArcReadXor(&source, 14, out, 4, key, 14), 0);
    EXPECT_EQ(out[0], 3);   // phase 14 = key byte 2
    ASSERT_EQ(ArcReadXor(&source, 14, out, 4, key, 0), 0);
    EXPECT_EQ(out[0], 1);   // the phase, not the offset
    EXPECT_EQ(ArcReadXor(&source, 37, out, 4, key, 0), -1);
    EXPECT_EQ(ArcReadXor(&source, ~0ull - 1, out, 4, key, 0), -1);
    EXPECT_EQ(ArcSourceRead(&source, 40, out, 0), 0);
    EXPECT_EQ(ArcSourceRead(&source, 41, out, 0), -1);
}
