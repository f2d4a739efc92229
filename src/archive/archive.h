// Asset archives: the archive format, its key and scrambling, the LZ decoder and name records;
// the archive layer beneath the kit's file access (paths, open archives, open files, member
// streams, directory search, memory streams) and the stream function set it installs.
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

#include "platform/stream.h"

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

// Reads length bytes at offset and unscrambles them from phase.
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

// Little-endian fields of the records and of LZ block heads.
inline uint16_t ArcLe16(const uint8_t* p)
{
    return (uint16_t)(p[0] | p[1] << 8);
}

inline uint32_t ArcLe32(const uint8_t* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

inline uint64_t ArcLe64(const uint8_t* p)
{
    return (uint64_t)ArcLe32(p) | (uint64_t)ArcLe32(p + 4) << 32;
}

constexpr uint16_t kArcMagic = 0x5844;
constexpr uint64_t kArcAttrDirectory = 0x10;
constexpr uint64_t kArcNoParent = ~0ull;                 // parent of the root
constexpr uint64_t kArcStoredUncompressed = ~0ull;       // storedSize of a stored member
constexpr uint64_t kArcMaxTableSize = 64ull << 20;       // table blocks above this are refused
constexpr uint64_t kArcMaxMemberSize = 256ull << 20;     // members above this are refused
constexpr int kArcBlockHeadSize = 9;
// Full paths and archive paths longer than this are refused (an archive then covers nothing).
constexpr int kArcPathMax = 1024;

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
    char path[kArcPathMax] = {};     // the archive's path as opened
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

// ---------------------------------------------------------------------------------------------
// The archive layer: paths, the table of open archives and the table of open files
//
// Paths are those of Linux: "/" or "\" separate components, the case is kept, and every game
// path is taken relative to the start-up folder (the asset root). "." is dropped and ".." never
// climbs above the root. A drive letter such as "C:" has no meaning here: it is an ordinary
// folder name. For a path below the root the folders on it are tried from the outermost, each as
// "<folder>.<extension>"; the first that opens as an archive covers the path, and the rest of the
// path names the member inside it. Folders above the root are never tried, so no file outside the
// game's folder can take over its assets. Names are found without regard to the case of a..z, on
// disk (the kit's plain-file layer) and in archives.

constexpr int kArcMaxArchives = 4096;
constexpr int kArcMaxOpenFiles = 32768;
constexpr uint32_t kArcHandleTag = 0xF0000000u;   // a handle is index | tag; 0 is never one

extern char gArchiveExtension[64];
extern int gArchiveExtensionLength;   // 0: not set, "ARC" is used

// One open member: the archive it lies in, its entry, and for a compressed member its contents,
// decoded whole at open. A stored member is read from the archive at each read.
struct MemberStream {
    ArchiveState* archive = nullptr;
    ArchiveFileEntry entry = {};
    int compressed = 0;
    std::vector<uint8_t> data;
    int endFlag = 0;
    uint64_t position = 0;
};

struct ArchiveSlot {
    int refCount = 0;   // open members and open searches on it
    ArchiveState state;
    char path[kArcPathMax] = {};   // the archive file as found on disk: one slot per file
};
extern ArchiveSlot* gArchiveSlots[kArcMaxArchives];
extern int gArchiveCount;

struct OpenFileRecord {
    int isArchiveMember = 0;
    StreamHandle looseFile = 0;   // a loose file of the plain-file layer
    int slot = -1;                // a member's archive
    MemberStream member;
};
extern OpenFileRecord* gOpenFiles[kArcMaxOpenFiles];
extern int gOpenFileCount;

// The last archive a walk found: its path, the folder it stands for (relative to the root) and
// its slot. An empty folder means no cache.
struct ArcPathCacheRecord {
    char path[kArcPathMax];
    char folder[kArcPathMax];
    int folderLength;
    int slot;
};
extern ArcPathCacheRecord gArcPathCache;

// Keeps an extension of 1..63 characters; null, empty or longer clears it.
int ArcStoreExtension(const char* extension);
// The absolute form of path (kArcPathMax bytes out): relative paths below the root, never
// above it; a null path gives the root. 0, or -1 when the result does not fit.
int ArcMakeFullPath(char* out, const char* path);
// Does an archive cover path? 0 (the slot's reference count raised by one; the archive's path
// and the member's path, each of kArcPathMax bytes, copied when asked) or -1.
int ArcResolvePath(const char* path, int* slot, char* archivePath, char* memberPath);
// The slot of the archive at archivePath, opened when no slot holds it; its count raised by one.
// hint (or -1): a slot to try first. -1 when it is no archive or the table is full.
int ArcOpenArchive(int hint, const char* archivePath);
// Lowers the slot's reference count by one (never below 0); the archive stays open.
void ArcReleaseArchive(int slot);
// Closes every archive no longer referenced.
void ArcPurgeArchives();
int ArcInitLayer();   // 0, or -1 when already started
int ArcEndLayer();    // 0, or -1 when not started

// The archive-aware set's file entries. Handles that are not open answer -1 (read answers 0
// elements), as does 0.
StreamHandle ArcOpenFile(const char* path, int useCache, int mode, int async);
int ArcCloseFile(StreamHandle handle);
int64_t ArcTellFile(StreamHandle handle);
int ArcSeekFile(StreamHandle handle, int64_t offset, int origin);
size_t ArcReadFile(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
int ArcEofFile(StreamHandle handle);
int ArcIdleCheck(StreamHandle handle);   // reads are synchronous: always 1 for an open handle
int ArcSetCurrentDir(const char* path);
int ArcGetCurrentDir(char* buffer);      // 512 bytes

// ---------------------------------------------------------------------------------------------
// Member streams and lookups

// Finds memberPath ("/" or "\" separated, from the archive's current directory) and makes the
// stream; a compressed member is decoded here. 0, or -1 (nothing kept) when there is no such
// file, it is a directory, or its data are damaged. Reads are synchronous (async is ignored).
// base + offset held within 0..size, without overflow (the position a seek reaches).
inline uint64_t ArcClampedPosition(uint64_t base, int64_t offset, uint64_t size)
{
    __int128 target = (__int128)base + offset;
    if (target < 0) return 0;
    return target > (__int128)size ? size : (uint64_t)target;
}
int ArcOpenMember(MemberStream* stream, ArchiveState* archive, const char* memberPath, int async);
size_t ArcReadMember(MemberStream* stream, void* buffer, size_t n);   // bytes read
int ArcSeekMember(MemberStream* stream, int64_t offset, int origin);  // clamped to the member
int64_t ArcTellMember(const MemberStream* stream);
int ArcEofMember(const MemberStream* stream);        // -1 once a read met the end, else 0
int ArcMemberIdleCheck(const MemberStream* stream);  // always 1
int ArcCloseMember(MemberStream* stream);

// The file (not directory) entry at path; 0 or -1.
int ArcFindEntry(const char* path, const ArchiveState* state, ArchiveFileEntry* out);
// Walks path from directory from ("." stays, ".." goes up, an empty first component goes to the
// root, any other name enters that subdirectory); 0 with the directory reached, or -1. A lone
// trailing separator is allowed. The record of the last component handled goes to lastName.
int ArcWalkDirectory(const ArchiveState* state, uint64_t from, const char* path, uint64_t* out,
                     ArchiveNameRecord* lastName);
// The same on the archive's current directory; on failure it is put back (restoreOnFailure) or
// left where the walk stopped.
int ArcChangeDir(ArchiveState* state, const char* path, int restoreOnFailure,
                 ArchiveNameRecord* lastName);
int ArcEnterSubdir(ArchiveState* state, const ArchiveNameRecord* name);

// ---------------------------------------------------------------------------------------------
// Directory search over archives and the disk

constexpr int kArcMaxSearches = 4096;
constexpr int kArcPatternMax = 512;

struct ArchiveSearch {
    ArchiveState* state;
    char pattern[kArcPatternMax];   // upper-cased
    uint64_t dir;
    uint64_t index;                 // 0 ".", 1 "..", then the directory's entries
};

// Entries 9..11 of the set: a find handle or -1; 0 or -1 at the end; 0 (-1 for a bad handle).
int ArcFindFirst(const char* pattern, FindInfo* info);
int ArcFindNext(int find, FindInfo* info);
int ArcFindClose(int find);
// A search in one archive; null when its folder is missing or nothing matches.
ArchiveSearch* ArcFindFirstEntry(ArchiveState* state, const char* pattern, FindInfo* info);
int ArcFindNextEntry(ArchiveSearch* search, FindInfo* info);
// Splits path at its last separator into the folder part and the name part (kArcPatternMax
// bytes each); 0, or -1 when a part does not fit.
int ArcSplitPath(const char* path, char* namePart, char* dirPart);
// Upper-cases a..z outside two-byte characters of charSet, in place.
void ArcUpperName(char* text, int charSet);
// Matches an upper-cased name against an upper-cased pattern: "*" any run (it backtracks, so
// "*.TGA" matches "A.B.TGA"), "?" any one character, two-byte characters whole. 0 or -1.
int ArcMatchWildcard(const char* name, const char* pattern, int charSet);

// ---------------------------------------------------------------------------------------------
// Memory streams: bytes already in memory, read like a file (reads follow fread: whole
// elements are counted, the bytes of a last partial element are still copied, and running into
// the end sets the end flag).

struct MemoryStream {
    const uint8_t* data;
    int size;
    int position;
    int endFlag;
};

MemoryStream* MemStreamOpen(const void* data, int size);   // null when out of memory
int MemStreamClose(MemoryStream* stream);                  // frees the record, not the data
int64_t MemStreamTell(MemoryStream* stream);
int MemStreamSeek(MemoryStream* stream, int64_t offset, int origin);
size_t MemStreamRead(void* buffer, size_t elementSize, size_t count, MemoryStream* stream);
int MemStreamEof(MemoryStream* stream);                    // 1 set, 0 clear
int MemStreamIdleCheck(MemoryStream* stream);              // always 1

// ---------------------------------------------------------------------------------------------
// The file layer: the archive-aware stream set and the game's and kit's entry points

// Called by the game's entry point before the kit starts: they keep the setting and make the
// archive-aware set the kit's default (and hook the layer's start and end into the kit's).
int ArcSetExtension(const char* extension);
int ArcSetKey(const char* keyString);   // the key string is never logged

extern const StreamFunctionTable gArchiveStreamFunctions;
extern StreamOps gFileStreamOps;     // over stream handles (the handle cast to void*)
extern StreamOps gMemoryStreamOps;   // over MemoryStream records

StreamFunctionTable* GetStreamFunctions();
StreamOps* GetFileStreamOps();
StreamOps* GetMemoryStreamOps();

// The kit's file-handle type: a record holds an open stream (it is closed on release) or a
// buffer from malloc (freed on release).
constexpr int kFileHandleType = 17;
constexpr int kMaxFileHandles = 32768;
extern const char* const kFileHandleTypeName;
enum FileHandleKind { FILE_HANDLE_STREAM = 1, FILE_HANDLE_MEMORY = 2 };
struct FileHandleRecord {
    int kind;
    StreamHandle stream;
    void* buffer;
};
int InitFileLayer();   // 0, or -1 when already started
int EndFileLayer();    // releases every file handle; 0, or -1 when not started
// A new file handle holding the record (the layer must be started); -1 when none is free.
int AddFileHandle(const FileHandleRecord* record);
int ReleaseFileHandle(FileHandleRecord* record);

// The absolute form of path against baseDirectory (null: the current directory of the stream
// set), case kept and "/" separated, into out of kArcPathMax bytes; 0, or -1 when it does not fit.
int BuildFullPath(const char* path, char* out, const char* baseDirectory);
int ConvertFullPath(const char* path, char* out, const char* baseDirectory);

// Closes every open file and search, ends the layer, closes every archive, and clears the
// settings and the path cache; the kit's default stream set is the plain one again.
void ResetArchiveGlobals();
void ArcCloseAllSearches();
