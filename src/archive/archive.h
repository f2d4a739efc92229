// Asset archives: the archive format, its key and scrambling, the LZ decoder and name records.
// This is the one header other subsystems include.
//
// Every archive is treated as hostile input: each offset and size is checked against the file
// and the table block before it is used, allocations are capped, the decoder is told its input
// length and output capacity and fails on invalid data, and name copies are bounded. A failure
// answers -1 and leaves a short reason in gArcError (never the key); the caller that knows the
// path logs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Key and scrambling

constexpr int kArcKeyLength = 12;

// The constants of the key derivation and the fallback key. The XOR scrambling of the archives
// is obfuscation, not protection: it keeps the assets from being browsed casually, nothing more.
// A packer and this reader must use the same values.
struct ArchiveKeyParams {
    uint8_t noStringFill;   // every key byte when no key string is given (then transformed)
    uint8_t rotate7;        // rotate-left amount of key byte 7 (before its complement)
    uint8_t rotate8;        // rotate-left amount of key byte 8
    uint8_t xor10;          // XOR byte of key byte 10 (after its nibble swap)
    uint8_t xor2;
    uint8_t xor5;
    uint8_t xor9;
    uint8_t xor11;
    uint8_t fallbackByte;   // the fallback key: twelve copies, untransformed
};
extern ArchiveKeyParams gArchiveKeyParams;

extern char gArchiveKeyString[kArcKeyLength + 1];
extern int gArchiveKeyGiven;

// The key string setting: the environment variable RAVELKEEP_ARCHIVE_KEY when set, else the
// build's default; null when it is empty (no key string).
const char* ArcKeySetting();

// Keeps the first 12 characters of keyString (null: no key string). An empty string counts as
// no key string when the key is derived.
int ArcStoreKey(const char* keyString);
void ArcDeriveKey(const char* keyString, uint8_t key[kArcKeyLength]);
void ArcFallbackKey(uint8_t key[kArcKeyLength]);
// Byte k of the run is XORed with key[(phase + k) mod 12].
void ArcXorKey(void* buffer, uint64_t length, uint64_t phase, const uint8_t key[kArcKeyLength]);

// ---------------------------------------------------------------------------------------------
// Random-access sources: what an archive is read from (a plain file or bytes in memory).

struct ArcSource {
    void* context;
    uint64_t size;
    // Reads exactly length bytes at offset (already checked against size): 0, or -1.
    int (*readAt)(void* context, uint64_t offset, void* buffer, size_t length);
    void (*close)(void* context);   // may be null
};

// Borrows the bytes: they must outlive the source.
void ArcSourceFromMemory(ArcSource* out, const void* data, size_t size);
// A plain file of the kit's file layer (its own file position); 0, or -1 when it cannot be opened.
int ArcSourceOpenFile(ArcSource* out, const char* path);
// Reads exactly length bytes at offset; -1 when the range leaves the source or the read is short.
int ArcSourceRead(const ArcSource* source, uint64_t offset, void* buffer, uint64_t length);
void ArcSourceClose(ArcSource* source);

// Reads length bytes at offset and unscrambles them from phase (kArcPhaseAtOffset: the offset).
constexpr uint64_t kArcPhaseAtOffset = ~0ull;
int ArcReadXor(const ArcSource* source, uint64_t offset, void* buffer, uint64_t length,
               const uint8_t key[kArcKeyLength], uint64_t phase);

// ---------------------------------------------------------------------------------------------
// Character sets of names

enum ArcCharSet { CHARSET_DEFAULT = 0, CHARSET_SHIFTJIS = 1, CHARSET_KOREAN = 2, CHARSET_BIG5 = 3,
                  CHARSET_GBK = 4 };

// The kit's two-byte test: does c begin a two-byte character in the character set?
int SysIsLeadByte(unsigned char c, int charSet);
// 932, 949, 950 and 936 select their sets; anything else (and a code page with bits above 32)
// gives the default.
int ArcCharSetFromCodePage(uint64_t codePage);

// ---------------------------------------------------------------------------------------------
// Archive records, widened to 64 bits for every version

constexpr uint16_t kArcMagic = 0x5844;
constexpr uint64_t kArcAttrDirectory = 0x10;
constexpr uint64_t kArcNoParent = ~0ull;                 // parent of the root
constexpr uint64_t kArcStoredUncompressed = ~0ull;       // storedSize of a stored member
constexpr uint64_t kArcMaxTableSize = 64ull << 20;       // table blocks above this are refused
constexpr uint64_t kArcMaxMemberSize = 256ull << 20;     // members above this are refused
constexpr int kArcBlockHeadSize = 9;

struct ArchiveHeader {
    uint16_t magic;
    uint16_t version;
    uint64_t tableSize;
    uint64_t dataStart;
    uint64_t nameTableStart;
    uint64_t fileTableStart;
    uint64_t dirTableStart;
    uint64_t codePage;
};

struct ArchiveFileEntry {
    uint64_t nameOffset;
    uint64_t attributes;
    uint64_t creationTime;
    uint64_t lastAccessTime;
    uint64_t lastWriteTime;
    uint64_t dataOffset;
    uint64_t dataSize;
    uint64_t storedSize;   // kArcStoredUncompressed for a stored member (always in version 1)
};

struct ArchiveDirectory {
    uint64_t entryOffset;
    uint64_t parentOffset;
    uint64_t entryCount;
    uint64_t firstEntryOffset;
};

// One open archive.
struct ArchiveState {
    int open = 0;
    int layout = 0;                  // 1 = versions 1..5, 0 = version 6
    ArchiveHeader header = {};
    int charSet = 0;
    ArcSource source = {};
    std::vector<uint8_t> table;      // the table block, unscrambled
    uint64_t currentDir = 0;         // directory-table offset of lookups; the root after opening
    uint8_t key[kArcKeyLength] = {}; // the key that matched
    char path[256] = {};             // the archive's path, for the layer above (not set here)
};

extern const char* gArcError;    // why the last operation failed

// Takes the source (closed on failure too), finds the key (keyString, then the fallback key),
// reads and checks the header and the table block and validates the directory tree. 0 or -1.
int ArcOpenArchiveSource(ArchiveState* state, ArcSource source, const char* keyString);
// Opens the archive file at path (through the kit's plain-file layer) and keeps the path in
// state->path. A file that exists but does not open as an archive is logged with the reason.
int ArcOpenArchiveStream(ArchiveState* state, const char* path, const char* keyString);
// Closes the source and frees the table; nothing when nothing is open.
void ArcCloseArchive(ArchiveState* state);

int ArcFileEntrySize(const ArchiveState* state);   // 40, 44 or 64
int ArcDirRecordSize(const ArchiveState* state);   // 16 or 32

// Records by their table offsets, checked against the table block; 0 or -1.
int ArcReadFileEntry(const ArchiveState* state, uint64_t fileOffset, ArchiveFileEntry* out);
// Also checks that the directory's entries lie inside the file table.
int ArcReadDirectory(const ArchiveState* state, uint64_t dirOffset, ArchiveDirectory* out);

// Visits every entry of every directory from the root, each directory once; stops when visit
// answers non-zero. -1 for a damaged tree (a bad record, a cycle, more entries than the table).
typedef int (*ArcVisitEntry)(void* context, const ArchiveFileEntry* entry, uint64_t fileOffset,
                             uint64_t dirOffset);
int ArcForEachEntry(const ArchiveState* state, ArcVisitEntry visit, void* context);

// ---------------------------------------------------------------------------------------------
// Names

constexpr int kArcNameRecordBytes = 1024;   // the longest lookup name is 1023 bytes

// The comparable form of a name: length n in 4-byte units, checksum, upper-cased copy.
struct ArchiveNameRecord {
    uint16_t length;
    uint16_t checksum;
    uint8_t upperName[kArcNameRecordBytes];
};

// Builds the record of the first component of path (which ends at a zero byte, "\" or "/"),
// recognising two-byte characters of charSet; outLength receives the component's length in
// bytes. A lead byte followed by the zero byte ends the name there. -1 when the component does
// not fit a record.
int ArcMakeNameRecord(const char* path, ArchiveNameRecord* record, int charSet, int* outLength);
// Does the name entry at block offset nameOffset equal the record? 1 or 0 (also for bad offsets).
int ArcNameMatches(const ArchiveState* state, uint64_t nameOffset, const ArchiveNameRecord* record);
// Copies the stored (upper = 0) or upper-cased (upper = 1) name, cut to outSize - 1 bytes and
// always terminated; -1 when the name entry lies outside the table block.
int ArcGetName(const ArchiveState* state, uint64_t nameOffset, int upper, char* out,
               size_t outSize);
// The first entry of the directory whose name equals the record and whose directory bit is
// wantDirectory (0 or 1); 0 or -1.
int ArcFindInDirectory(const ArchiveState* state, uint64_t dirOffset,
                       const ArchiveNameRecord* record, int wantDirectory, ArchiveFileEntry* out,
                       uint64_t* outFileOffset);

// ---------------------------------------------------------------------------------------------
// Members

// Is the entry a readable file whose stored data lie inside the archive? 0 or -1; compressed
// (may be null) receives 1 for an LZ-coded member.
int ArcCheckMember(const ArchiveState* state, const ArchiveFileEntry* entry, int* compressed);
// Reads length bytes of the member's stored data from position and unscrambles them.
int ArcReadStored(const ArchiveState* state, const ArchiveFileEntry* entry, uint64_t position,
                  void* buffer, uint64_t length);
// The member's whole contents, decoded when compressed. 0 or -1 (out is then emptied).
int ArcLoadMember(const ArchiveState* state, const ArchiveFileEntry* entry,
                  std::vector<uint8_t>* out);

// Decodes an LZ block (its 9-byte head first) of inLength bytes into out, which holds
// outCapacity bytes; answers the decoded size. With no output buffer it answers the size the
// head states without decoding. -1 for invalid data: a block longer than the input, a size above
// the capacity, a truncated code, distance kind 3, a match before the start of the output or
// past its end, or a decoded length other than the head's size.
int64_t ArcDecompress(const uint8_t* in, size_t inLength, uint8_t* out, size_t outCapacity);
