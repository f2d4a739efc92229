// The archive key: the key string setting, the derivation of the 12-byte key, the XOR with its
// phase, and reads that unscramble what they read.
#include <cstdlib>
#include <cstring>

#include "archive/archive.h"

#ifndef RAVELKEEP_ARCHIVE_KEY_DEFAULT
#define RAVELKEEP_ARCHIVE_KEY_DEFAULT ""
#endif

// Our own constants (any packer of our archives uses the same record). Obfuscation only: anyone
// with the program can unscramble the archives.
ArchiveKeyParams gArchiveKeyParams = {
    0xAA,   // noStringFill
    3,      // rotate7
    5,      // rotate8
    0x3C,   // xor10
    0x9B,   // xor2
    0x21,   // xor5
    0xE6,   // xor9
    0x58,   // xor11
    0xC3,   // fallbackByte
};

char gArchiveKeyString[kArcKeyLength + 1];
int gArchiveKeyGiven;

const char* ArcKeySetting()
{
    const char* value = getenv("RAVELKEEP_ARCHIVE_KEY");
    if (value == nullptr) value = RAVELKEEP_ARCHIVE_KEY_DEFAULT;
    return value[0] != 0 ? value : nullptr;
}

int ArcStoreKey(const char* keyString)
{
    if (keyString == nullptr) {
        gArchiveKeyGiven = 0;
        memset(gArchiveKeyString, 0, sizeof gArchiveKeyString);
        return 0;
    }
    int n = 0;
    while (n < kArcKeyLength && keyString[n] != 0) {
        gArchiveKeyString[n] = keyString[n];
        n++;
    }
    gArchiveKeyString[n] = 0;
    gArchiveKeyGiven = 1;
    return 0;
}

static uint8_t SwapNibbles(uint8_t b)
{
    return (uint8_t)((b << 4) | (b >> 4));
}

static uint8_t RotateLeft(uint8_t b, int n)
{
    n &= 7;
    return n == 0 ? b : (uint8_t)((b << n) | (b >> (8 - n)));
}

void ArcDeriveKey(const char* keyString, uint8_t key[kArcKeyLength])
{
    const ArchiveKeyParams& p = gArchiveKeyParams;
    int length = 0;
    if (keyString != nullptr) {
        while (length < kArcKeyLength && keyString[length] != 0) length++;
    }
    for (int i = 0; i < kArcKeyLength; i++) {
        key[i] = length == 0 ? p.noStringFill : (uint8_t)keyString[i % length];
    }
    key[0] = (uint8_t)~key[0];
    key[1] = SwapNibbles(key[1]);
    key[2] ^= p.xor2;
    key[3] = (uint8_t)~SwapNibbles(key[3]);
    key[4] = (uint8_t)~key[4];
    key[5] ^= p.xor5;
    key[6] = (uint8_t)~key[6];
    key[7] = (uint8_t)~RotateLeft(key[7], p.rotate7);
    key[8] = RotateLeft(key[8], p.rotate8);
    key[9] ^= p.xor9;
    key[10] = SwapNibbles(key[10]) ^ p.xor10;
    key[11] ^= p.xor11;
}

void ArcFallbackKey(uint8_t key[kArcKeyLength])
{
    memset(key, gArchiveKeyParams.fallbackByte, kArcKeyLength);
}

void ArcXorKey(void* buffer, uint64_t length, uint64_t phase, const uint8_t key[kArcKeyLength])
{
    uint8_t* bytes = (uint8_t*)buffer;
    int start = (int)(phase % kArcKeyLength);
    // The key from the phase on, four times over: whole 48-byte groups go eight bytes at a time.
    uint8_t pattern[4 * kArcKeyLength];
    for (int i = 0; i < 4 * kArcKeyLength; i++) pattern[i] = key[(start + i) % kArcKeyLength];
    uint64_t k = 0;
    for (; k + sizeof pattern <= length; k += sizeof pattern) {
        for (size_t w = 0; w < sizeof pattern; w += 8) {
            uint64_t a, b;
            memcpy(&a, bytes + k + w, 8);
            memcpy(&b, pattern + w, 8);
            a ^= b;
            memcpy(bytes + k + w, &a, 8);
        }
    }
    for (int i = 0; k < length; k++, i++) bytes[k] ^= pattern[i];
}

int ArcReadXor(const ArcSource* source, uint64_t offset, void* buffer, uint64_t length,
               const uint8_t key[kArcKeyLength], uint64_t phase)
{
    if (ArcSourceRead(source, offset, buffer, length) != 0) return -1;
    ArcXorKey(buffer, length, phase, key);
    return 0;
}
