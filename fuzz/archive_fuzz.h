// The bodies of the archive fuzz targets, shared with the unit test that runs their seed
// corpora. Each answers false when a property is broken (the fuzz target then aborts); crashes
// and out-of-bounds accesses are the sanitizers' to catch.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/archive_writer.h"

// The LZ decoder on any bytes, and the writer's coder and the decoder as a round trip.
inline bool FuzzLzOne(const uint8_t* data, size_t size)
{
    int64_t stated = ArcDecompress(data, size, nullptr, 0);
    if (stated >= 0) {
        size_t capacity = (size_t)std::min<int64_t>(stated, 1 << 20);
        std::vector<uint8_t> out(capacity);
        int64_t decoded = ArcDecompress(data, size, out.data(), capacity);
        if (decoded >= 0 && decoded != stated) return false;
    }
    size_t n = std::min<size_t>(size, 1 << 16);
    int escape = n > 0 ? data[0] : -1;
    std::vector<uint8_t> block = ArcWriterCompress(data, n, escape);
    std::vector<uint8_t> back(n + 1);
    if (ArcDecompress(block.data(), block.size(), back.data(), back.size()) != (int64_t)n) return false;
    return std::equal(back.begin(), back.begin() + n, data);
}

struct FuzzEntry {
    ArchiveFileEntry entry;
    uint64_t dirOffset;
};

inline int FuzzCollectEntry(void* context, const ArchiveFileEntry* entry, uint64_t, uint64_t dirOffset)
{
    std::vector<FuzzEntry>* entries = (std::vector<FuzzEntry>*)context;
    if (entries->size() >= 256) return 1;
    entries->push_back({*entry, dirOffset});
    return 0;
}

// Walks an open archive: finds every entry again by its name and reads every member.
inline bool FuzzExerciseArchive(const ArchiveState* state)
{
    std::vector<FuzzEntry> entries;
    ArcForEachEntry(state, FuzzCollectEntry, &entries);
    for (const FuzzEntry& e : entries) {
        char name[kArcNameRecordBytes];
        if (ArcGetName(state, e.entry.nameOffset, 0, name, sizeof name) == 0) {
            ArchiveNameRecord record;
            int length;
            ArchiveFileEntry found;
            if (ArcMakeNameRecord(name, &record, state->charSet, &length) == 0) {
                ArcFindInDirectory(state, e.dirOffset, &record,
                                   (e.entry.attributes & kArcAttrDirectory) != 0, &found, nullptr);
            }
        }
        if (e.entry.attributes & kArcAttrDirectory) continue;
        std::vector<uint8_t> content;
        if (ArcLoadMember(state, &e.entry, &content) == 0 && content.size() != e.entry.dataSize) {
            return false;
        }
        uint8_t piece[16];
        ArcReadStored(state, &e.entry, e.entry.dataSize / 2, piece, sizeof piece);
    }
    return true;
}

inline bool FuzzOpenAndExercise(const std::vector<uint8_t>& bytes, const char* keyString)
{
    ArchiveState state;
    ArcSource source;
    ArcSourceFromMemory(&source, bytes.data(), bytes.size());
    if (ArcOpenArchiveSource(&state, source, keyString) != 0) return true;
    bool ok = FuzzExerciseArchive(&state);
    ArcCloseArchive(&state);
    return ok;
}

// The bytes as they are, and, when they start with the magic, as an unscrambled image that is
// scrambled the way a packer does (so that mutations hit the structure, not the noise).
inline bool FuzzArchiveOpenOne(const uint8_t* data, size_t size)
{
    const char* keyString = "fuzz";
    std::vector<uint8_t> bytes(data, data + size);
    if (!FuzzOpenAndExercise(bytes, keyString)) return false;
    if (size < 4 || data[0] != 0x44 || data[1] != 0x58) return true;

    uint8_t key[kArcKeyLength];
    ArcDeriveKey(keyString, key);
    int version = ArcLe16(data + 2);
    if (version <= 4) {
        ArcXorKey(bytes.data(), bytes.size(), 0, key);
        return FuzzOpenAndExercise(bytes, keyString);
    }
    size_t headerSize = version == 5 ? 28 : 48;
    if (size < headerSize) return true;
    uint64_t tableSize = ArcLe32(data + 4);
    uint64_t tableStart = version == 5 ? ArcLe32(data + 12) : ArcLe64(data + 16);
    ArcXorKey(bytes.data(), headerSize, 0, key);
    if (tableStart <= size && tableSize <= size - tableStart) {
        ArcXorKey(bytes.data() + tableStart, tableSize, 0, key);
    }
    // Each member starts its own run at its size.
    std::vector<FuzzEntry> entries;
    {
        ArchiveState state;
        ArcSource source;
        ArcSourceFromMemory(&source, bytes.data(), bytes.size());
        if (ArcOpenArchiveSource(&state, source, keyString) != 0) return true;
        ArcForEachEntry(&state, FuzzCollectEntry, &entries);
        uint64_t dataStart = state.header.dataStart;
        ArcCloseArchive(&state);
        for (const FuzzEntry& e : entries) {
            const ArchiveFileEntry& f = e.entry;
            if (f.attributes & kArcAttrDirectory) continue;
            uint64_t length = f.storedSize != kArcStoredUncompressed ? f.storedSize : f.dataSize;
            if (f.dataOffset > size - dataStart) continue;
            uint64_t start = dataStart + f.dataOffset;
            ArcXorKey(bytes.data() + start, std::min<uint64_t>(length, size - start), f.dataSize, key);
        }
    }
    return FuzzOpenAndExercise(bytes, keyString);
}

// Name records of any bytes in every character set; a name without separators must also be
// found in an archive that the writer makes with it (the writer upper-cases on its own).
inline bool FuzzNameRecordOne(const uint8_t* data, size_t size)
{
    if (size == 0) return true;
    static const uint64_t kCodePages[5] = {1252, 932, 949, 950, 936};
    int charSet = data[0] % 5;
    std::string text((const char*)data + 1, size - 1);
    const char* p = text.c_str();
    size_t textLength = strlen(p);
    ArchiveNameRecord record;
    int length = -1;
    for (size_t at = 0;;) {
        if (ArcMakeNameRecord(p + at, &record, charSet, &length) != 0) break;
        if (length < 0 || length >= kArcNameRecordBytes || at + (size_t)length > textLength) return false;
        char end = p[at + length];
        if (end != 0 && end != '/' && end != '\\') return false;
        if (record.length != (length + 4) / 4) return false;
        unsigned sum = 0;
        for (int i = 0; i < length; i++) {
            unsigned char in = (unsigned char)p[at + i];
            unsigned char out = record.upperName[i];
            if (out != in && !(in >= 'a' && in <= 'z' && out == in - 32)) return false;
            sum += out;
        }
        for (int i = length; i < record.length * 4; i++) {
            if (record.upperName[i] != 0) return false;
        }
        if (record.checksum != (uint16_t)sum) return false;
        if (end == 0) break;
        at += (size_t)length + 1;
    }

    ArcMakeNameRecord(p, &record, charSet, &length);
    if (length == 0 || (size_t)length != textLength) return true;
    ArcWriterOptions options;
    options.version = 4;
    options.codePage = kCodePages[charSet];
    options.keyString = "names";
    std::vector<uint8_t> bytes =
        ArcWriterWrite(ArcWriterDir("", {ArcWriterFile(text.substr(0, textLength), "x")}), options);
    ArchiveState state;
    ArcSource source;
    ArcSourceFromMemory(&source, bytes.data(), bytes.size());
    if (ArcOpenArchiveSource(&state, source, "names") != 0) return false;
    ArchiveFileEntry found;
    bool ok = ArcFindInDirectory(&state, 0, &record, 0, &found, nullptr) == 0;
    ArcCloseArchive(&state);
    return ok;
}
