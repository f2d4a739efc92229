// Names in archives: character sets, name records and their comparison, directory lookups.
#include <cstring>

#include "archive/archive.h"

// Returns nonzero when c opens a two-byte character. Korean, Big5 and GBK treat every byte from
// 0x80 up as a lead byte. Every other value, Shift-JIS included, uses the ranges 0x81–0x9F and
// 0xE0–0xFC. So 0xA5 is a lead byte under GBK but not under the default set.
int SysIsLeadByte(unsigned char c, int charSet)
{
    switch (charSet) {
    case CHARSET_KOREAN:
    case CHARSET_BIG5:
    case CHARSET_GBK:
        return c >= 0x80;
    default:   // Shift-JIS and the default
        return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    }
}

// Code page numbers that are not listed here, 0 included, give CHARSET_DEFAULT. SysIsLeadByte
// judges that set by the Shift-JIS ranges.
int ArcCharSetFromCodePage(uint64_t codePage)
{
    switch (codePage) {
    case 932: return CHARSET_SHIFTJIS;
    case 949: return CHARSET_KOREAN;
    case 950: return CHARSET_BIG5;
    case 936: return CHARSET_GBK;
    default: return CHARSET_DEFAULT;
    }
}

// Builds the lookup record for the first path component only: copying stops at a zero, '\' or '/'.
// Single bytes a..z are upper-cased. Two-byte characters are copied as they stand, so their trail
// bytes are never altered. The result is -1 when the component needs more than
// kArcNameRecordBytes-1 bytes, and upperName may already be partly written by then.
int ArcMakeNameRecord(const char* path, ArchiveNameRecord* record, int charSet, int* outLength)
{
    const unsigned char* s = (const unsigned char*)path;
    const int limit = kArcNameRecordBytes - 1;   // room for the terminating zero
    uint32_t sum = 0;
    int length = 0;
    if (outLength != nullptr) *outLength = 0;
    while (s[length] != 0 && s[length] != '\\' && s[length] != '/') {
        unsigned char c = s[length];
        if (SysIsLeadByte(c, charSet)) {
            // A lead byte just before the terminating zero is copied on its own. It then ends the
            // component.
            int width = s[length + 1] != 0 ? 2 : 1;   // a lead byte before the end stands alone
            if (length + width > limit) return -1;
            for (int i = 0; i < width; i++) {
                record->upperName[length] = s[length];
                sum += s[length];
                length++;
            }
            if (width == 1) break;
            continue;
        }
        if (length + 1 > limit) return -1;
        if (c >= 'a' && c <= 'z') c = (unsigned char)(c - 'a' + 'A');
        record->upperName[length++] = c;
        sum += c;
    }
    // (length + 4) / 4 always leaves at least one zero byte. For example, length 8 gives 3 units
    // (4 zeros), length 7 gives 2 units (1 zero), and length 0 gives 1 unit of zeros.
    int units = (length + 4) / 4;
    // The padding must be zeros because ArcNameMatches compares whole 4-byte units with memcmp.
    memset(record->upperName + length, 0, (size_t)(units * 4 - length));
    record->length = (uint16_t)units;
    // The checksum is the byte sum cut to 16 bits. For example, "AB" gives 0x41 + 0x42 = 0x83.
    record->checksum = (uint16_t)sum;
    if (outLength != nullptr) *outLength = length;
    return 0;
}

// The name entry at nameOffset: its length in units and its two copies. -1 when it leaves the
// table block.
static int NameEntryAt(const ArchiveState* state, uint64_t nameOffset, uint64_t* units,
                       const uint8_t** upper, const uint8_t** stored)
{
    // An entry is a 16-bit unit count, a 16-bit checksum, then two copies of 4*n bytes each. The
    // tests subtract instead of adding so that offsets near the top cannot wrap.
    uint64_t tableSize = state->header.tableSize;
    if (!state->open || nameOffset > tableSize || tableSize - nameOffset < 4) {
        gArcError = "name outside the table block";
        return -1;
    }
    const uint8_t* p = state->table.data() + nameOffset;
    uint64_t n = ArcLe16(p);
    // The 8*n covers both copies. Example: tableSize 100, nameOffset 80 leaves 16 bytes after the
    // header, so n may be at most 2.
    if (8 * n > tableSize - nameOffset - 4) {
        gArcError = "name outside the table block";
        return -1;
    }
    *units = n;
    *upper = p + 4;
    *stored = p + 4 + 4 * n;
    return 0;
}

// The unit count and the checksum stored at offset 2 are checked before the byte compare. An entry
// with zero units never matches. An entry outside the table gives 0, with gArcError set.
int ArcNameMatches(const ArchiveState* state, uint64_t nameOffset, const ArchiveNameRecord* record)
{
    uint64_t units;
    const uint8_t* upper;
    const uint8_t* stored;
    if (NameEntryAt(state, nameOffset, &units, &upper, &stored) != 0) return 0;
    const uint8_t* p = state->table.data() + nameOffset;
    uint16_t checksum = ArcLe16(p + 2);
    if (units == 0 || units != record->length || checksum != record->checksum) return 0;
    return memcmp(upper, record->upperName, (size_t)units * 4) == 0;
}

// Copies the upper-cased copy (upper nonzero) or the stored copy. It stops at a zero, at the
// entry's 4*units bytes, or at outSize-1. Truncation still returns 0: with outSize 5, "README"
// becomes "READ".
int ArcGetName(const ArchiveState* state, uint64_t nameOffset, int upper, char* out,
               size_t outSize)
{
    uint64_t units;
    const uint8_t* upperCopy;
    const uint8_t* storedCopy;
    if (outSize == 0) return -1;
    // out is an empty string even when the lookup below fails.
    out[0] = 0;
    if (NameEntryAt(state, nameOffset, &units, &upperCopy, &storedCopy) != 0) return -1;
    const uint8_t* from = upper ? upperCopy : storedCopy;
    size_t room = outSize - 1;
    size_t n = 0;
    while (n < room && n < units * 4 && from[n] != 0) n++;
    memcpy(out, from, n);
    out[n] = 0;
    return 0;
}

// Scans the directory's entries in order. The entries lie back to back from firstEntryOffset, each
// ArcFileEntrySize apart, and the first match wins. A failed entry read ends the search with -1;
// it is not skipped.
int ArcFindInDirectory(const ArchiveState* state, uint64_t dirOffset,
                       const ArchiveNameRecord* record, int wantDirectory, ArchiveFileEntry* out,
                       uint64_t* outFileOffset)
{
    ArchiveDirectory dir;
    if (ArcReadDirectory(state, dirOffset, &dir) != 0) return -1;
    uint64_t entrySize = (uint64_t)ArcFileEntrySize(state);
    for (uint64_t i = 0; i < dir.entryCount; i++) {
        uint64_t fileOffset = dir.firstEntryOffset + i * entrySize;
        ArchiveFileEntry entry;
        if (ArcReadFileEntry(state, fileOffset, &entry) != 0) return -1;
        int isDirectory = (entry.attributes & kArcAttrDirectory) != 0;
        // A file and a directory with the same name are told apart by wantDirectory.
        if (isDirectory != (wantDirectory != 0)) continue;
        if (!ArcNameMatches(state, entry.nameOffset, record)) continue;
        *out = entry;
        if (outFileOffset != nullptr) *outFileOffset = fileOffset;
        return 0;
    }
    gArcError = "no such name in the directory";
    return -1;
}
