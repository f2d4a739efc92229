// Opening an archive: the key, the header and the table block of versions 1..6; the records of
// the file and directory tables; members' stored data and their decoding.
#include <cstring>
#include <new>
#include <unordered_set>

#include "archive/archive.h"

// Opens an archive by deriving a key from a string, switching to a fixed fallback key when the
// magic does not match, then reading a header whose size and field width depend on the version
// (1..6) and loading the whole table block into memory after bounds checks. The record readers
// decode file entries and directory records from that in-memory block, with 32-bit fields in
// versions 1..5 and 64-bit ones in version 6. ArcForEachEntry walks the directory tree
// breadth-first from offset 0, and opening uses that walk to check every reachable entry's name.
// The member functions check a member's extent against the file, unscramble its stored bytes at
// the right key phase, and load or decompress it whole. Each failure stores a reason in gArcError
// and returns -1.
const char* gArcError = "";

// A 32-bit field of versions 1..5 or a 64-bit one of version 6; all ones stays all ones.
static uint64_t Field(const ArchiveState* state, const uint8_t* p, int index)
{
    // Layout 0 is version 6, whose fields are eight bytes, so index i sits at byte 8*i.
    if (state->layout == 0) return ArcLe64(p + 8 * index);
    uint32_t v = ArcLe32(p + 4 * index);
    // Widening 32-bit all ones to 64-bit all ones lets one sentinel compare equal in every
    // version.
    return v == 0xFFFFFFFFu ? ~0ull : v;
}

// Reads a little-endian field of width bytes (4 or 8) and steps past it.
static uint64_t Next(const uint8_t** p, int width)
{
    uint64_t v = width == 8 ? ArcLe64(*p) : ArcLe32(*p);
    *p += width;
    return v;
}

static int Fail(const char* why)
{
    gArcError = why;
    return -1;
}

// start + length lies within limit (no overflow).
static bool FitsWithin(uint64_t start, uint64_t length, uint64_t limit)
{
    // Testing start <= limit first keeps limit - start from wrapping: start 10, length 5, limit 12
    // fails because 5 > 2.
    return start <= limit && length <= limit - start;
}

int ArcFileEntrySize(const ArchiveState* state)
{
    // Version 6 entry: six 8-byte fields plus three 8-byte times, 64 bytes; version 1 has
    // 4+4+24+4+4 = 40, and versions 2..5 add a 4-byte stored size for 44.
    if (state->layout == 0) return 64;
    return state->header.version == 1 ? 40 : 44;
}

int ArcDirRecordSize(const ArchiveState* state)
{
    // Four fields (entry, parent, count, first entry) of 8 or 4 bytes.
    return state->layout == 0 ? 32 : 16;
}

static int HeaderSize(int version)
{
    // The magic, version and 32-bit table size take 8 bytes. Versions 1..3 add four 4-byte starts
    // (24), versions 4..5 add a code page (28), and version 6 has five 8-byte fields (48).
    return version <= 3 ? 24 : version <= 5 ? 28 : 48;
}

// Reads the magic and version with key; 0 when they name an archive.
static int ReadMagic(const ArcSource* source, const uint8_t key[kArcKeyLength], uint8_t head[4])
{
    // The magic is unscrambled at phase 0 in every version, since the version is not yet known.
    if (ArcReadXor(source, 0, head, 4, key, 0) != 0) return -1;
    return ArcLe16(head) == kArcMagic ? 0 : -1;
}

static int CheckName(void* context, const ArchiveFileEntry* entry, uint64_t, uint64_t)
{
    char first;
    // Asking for one byte at the name's offset is enough to learn whether it lies inside the table
    // block.
    if (ArcGetName((const ArchiveState*)context, entry->nameOffset, 0, &first, 1) != 0) {
        return Fail("name outside the table block");
    }
    return 0;
}

static int ReadHeaderAndTable(ArchiveState* state, const char* keyString)
{
    const ArcSource* source = &state->source;
    uint8_t head[48];
    ArcDeriveKey(keyString, state->key);
    // The key that makes the magic match stays in state->key and is used for every later read.
    if (ReadMagic(source, state->key, head) != 0) {
        ArcFallbackKey(state->key);
        if (ReadMagic(source, state->key, head) != 0) return Fail("not an archive");
    }
    ArchiveHeader& h = state->header;
    h.magic = ArcLe16(head);
    h.version = ArcLe16(head + 2);
    if (h.version < 1 || h.version > 6) return Fail("unknown archive version");
    int headerSize = HeaderSize(h.version);
    // The rest of the header is read at phase 4, so the key carries on where the magic left off.
    if (ArcReadXor(source, 4, head + 4, headerSize - 4, state->key, 4) != 0) {
        return Fail("archive header cut short");
    }
    state->layout = h.version <= 5 ? 1 : 0;
    h.tableSize = ArcLe32(head + 4);
    const uint8_t* p = head + 8;
    int w = state->layout == 1 ? 4 : 8;   // the table size is 32 bits in every version
    h.dataStart = Next(&p, w);
    h.nameTableStart = Next(&p, w);
    h.fileTableStart = Next(&p, w);
    h.dirTableStart = Next(&p, w);
    h.codePage = h.version >= 4 ? Next(&p, w) : 0;
    state->charSet = h.version >= 4 ? ArcCharSetFromCodePage(h.codePage) : CHARSET_DEFAULT;

    uint64_t fileSize = source->size;
    if (h.tableSize > kArcMaxTableSize) return Fail("table block too large");
    // The block begins at nameTableStart in the file. The file and directory starts are offsets
    // inside it, so they are checked against tableSize, and the root directory record must fit
    // whole.
    if (!FitsWithin(h.nameTableStart, h.tableSize, fileSize)) return Fail("table block outside the file");
    if (h.fileTableStart > h.tableSize) return Fail("file table outside the table block");
    if (!FitsWithin(h.dirTableStart, (uint64_t)ArcDirRecordSize(state), h.tableSize)) {
        return Fail("directory table outside the table block");
    }
    if (h.dataStart > fileSize) return Fail("data area outside the file");
    try {
        // The allocation can reach kArcMaxTableSize, so a failed allocation becomes an error
        // rather than an exception.
        state->table.assign(h.tableSize, 0);
    } catch (const std::bad_alloc&) {
        return Fail("no memory for the table block");
    }
    // Versions 1..4 run the key from the block's file offset; versions 5 and 6 start it at 0 for
    // the block.
    uint64_t tablePhase = h.version <= 4 ? h.nameTableStart : 0;
    if (ArcReadXor(source, h.nameTableStart, state->table.data(), h.tableSize, state->key,
                   tablePhase) != 0) {
        return Fail("table block cut short");
    }
    // Offset 0 is the root directory, the same start ArcForEachEntry uses.
    state->currentDir = 0;
    // Stops at the first entry whose name lies outside the block, and returns that failure from
    // opening.
    return ArcForEachEntry(state, CheckName, state);
}

int ArcOpenArchiveSource(ArchiveState* state, ArcSource source, const char* keyString)
{
    if (state->open) {
        // The new source is closed here, and the archive that is already open is left as it is.
        ArcSourceClose(&source);
        return Fail("archive state already open");
    }
    state->source = source;
    // Setting open before reading lets ArcForEachEntry, which requires it, run. It also lets
    // ArcCloseArchive release the source on failure.
    state->open = 1;
    if (ReadHeaderAndTable(state, keyString) != 0) {
        // The reason is saved around the close so the open failure is what gets reported.
        const char* why = gArcError;
        ArcCloseArchive(state);
        gArcError = why;
        return -1;
    }
    return 0;
}

void ArcCloseArchive(ArchiveState* state)
{
    if (!state->open) return;
    ArcSourceClose(&state->source);
    // Swapping with an empty vector releases the block's memory, which clear would keep.
    std::vector<uint8_t>().swap(state->table);
    state->open = 0;
    state->layout = 0;
    state->header = {};
    state->charSet = 0;
    state->currentDir = 0;
    memset(state->key, 0, sizeof state->key);
}

// ---------------------------------------------------------------------------------------------
// Records

int ArcReadFileEntry(const ArchiveState* state, uint64_t fileOffset, ArchiveFileEntry* out)
{
    const ArchiveHeader& h = state->header;
    uint64_t size = (uint64_t)ArcFileEntrySize(state);
    // The range is the file table: from fileTableStart to the block's end. Opening checked
    // fileTableStart <= tableSize, so the subtraction does not wrap.
    if (!state->open || !FitsWithin(fileOffset, size, h.tableSize - h.fileTableStart)) {
        return Fail("file entry outside the file table");
    }
    const uint8_t* p = state->table.data() + h.fileTableStart + fileOffset;
    int w = state->layout == 1 ? 4 : 8;   // offsets and sizes; times are 64 bits in every version
    out->nameOffset = Next(&p, w);
    out->attributes = Next(&p, w);
    out->creationTime = Next(&p, 8);
    out->lastAccessTime = Next(&p, 8);
    out->lastWriteTime = Next(&p, 8);
    out->dataOffset = Next(&p, w);
    out->dataSize = Next(&p, w);
    // Version 1 has no stored-size field. In 32-bit layouts all ones also means uncompressed.
    out->storedSize = kArcStoredUncompressed;
    if (h.version >= 2) {
        uint64_t stored = Next(&p, w);
        if (w == 8 || stored != 0xFFFFFFFFu) out->storedSize = stored;
    }
    return 0;
}

int ArcReadDirectory(const ArchiveState* state, uint64_t dirOffset, ArchiveDirectory* out)
{
    const ArchiveHeader& h = state->header;
    if (!state->open ||
        !FitsWithin(dirOffset, (uint64_t)ArcDirRecordSize(state), h.tableSize - h.dirTableStart)) {
        return Fail("directory outside the directory table");
    }
    const uint8_t* p = state->table.data() + h.dirTableStart + dirOffset;
    out->entryOffset = Field(state, p, 0);
    out->parentOffset = Field(state, p, 1);
    out->entryCount = Field(state, p, 2);
    out->firstEntryOffset = Field(state, p, 3);
    uint64_t region = h.tableSize - h.fileTableStart;
    if (out->firstEntryOffset > region ||
        out->entryCount > (region - out->firstEntryOffset) / (uint64_t)ArcFileEntrySize(state)) {
        return Fail("directory entries outside the file table");
    }
    return 0;
}

int ArcForEachEntry(const ArchiveState* state, ArcVisitEntry visit, void* context)
{
    if (!state->open) return Fail("archive not open");
    uint64_t entrySize = (uint64_t)ArcFileEntrySize(state);
    // In a sound tree every entry belongs to one directory, so the entries of all directories
    // together fit the file table; this also bounds the work on a hostile table.
    uint64_t maxEntries = (state->header.tableSize - state->header.fileTableStart) / entrySize;
    uint64_t total = 0;
    std::vector<uint64_t> queue;
    std::unordered_set<uint64_t> seen;
    try {
        queue.push_back(0);
        seen.insert(0);
        // An index is used rather than an iterator because push_back may reallocate the queue
        // during the loop.
        for (size_t next = 0; next < queue.size(); next++) {
            uint64_t dirOffset = queue[next];
            ArchiveDirectory dir;
            if (ArcReadDirectory(state, dirOffset, &dir) != 0) return -1;
            total += dir.entryCount;
            if (total > maxEntries) return Fail("more directory entries than the file table holds");
            for (uint64_t i = 0; i < dir.entryCount; i++) {
                // ArcReadDirectory bounded entryCount, so this offset stays within the file table.
                uint64_t fileOffset = dir.firstEntryOffset + i * entrySize;
                ArchiveFileEntry entry;
                if (ArcReadFileEntry(state, fileOffset, &entry) != 0) return -1;
                if (visit != nullptr) {
                    int answer = visit(context, &entry, fileOffset, dirOffset);
                    // A nonzero answer from the visitor ends the walk and is passed back
                    // unchanged.
                    if (answer != 0) return answer;
                }
                if (entry.attributes & kArcAttrDirectory) {
                    // A directory entry's dataOffset is its directory record. Root 0 is already in
                    // seen, so an entry pointing back to the root also fails.
                    if (!seen.insert(entry.dataOffset).second) {
                        return Fail("directory listed twice (a cycle)");
                    }
                    queue.push_back(entry.dataOffset);
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return Fail("no memory to walk the directories");
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Members

int ArcCheckMember(const ArchiveState* state, const ArchiveFileEntry* entry, int* compressed)
{
    if (!state->open) return Fail("archive not open");
    if (entry->attributes & kArcAttrDirectory) return Fail("a directory, not a file");
    const ArchiveHeader& h = state->header;
    uint64_t fileSize = state->source.size;
    // dataOffset is relative to dataStart, so both are checked together before being added.
    if (!FitsWithin(h.dataStart, entry->dataOffset, fileSize)) return Fail("member outside the file");
    uint64_t start = h.dataStart + entry->dataOffset;
    int packed = entry->storedSize != kArcStoredUncompressed;
    if (!packed) {
        if (!FitsWithin(start, entry->dataSize, fileSize)) return Fail("member outside the file");
    } else {
        // The stored bytes must at least hold the 9-byte block head.
        if (entry->storedSize < (uint64_t)kArcBlockHeadSize) return Fail("compressed member too short");
        if (!FitsWithin(start, entry->storedSize, fileSize)) return Fail("member outside the file");
        if (entry->dataSize > kArcMaxMemberSize) return Fail("member too large");
        // The longest match (8195 bytes) costs at least four bytes of input.
        if ((entry->dataSize + 2048) / 2049 > entry->storedSize - kArcBlockHeadSize) {
            return Fail("compressed member larger than its data can hold");
        }
    }
    if (compressed != nullptr) *compressed = packed;
    return 0;
}

int ArcReadStored(const ArchiveState* state, const ArchiveFileEntry* entry, uint64_t position,
                  void* buffer, uint64_t length)
{
    int compressed;
    if (ArcCheckMember(state, entry, &compressed) != 0) return -1;
    // A compressed member is bounded by its stored bytes, and a plain one by its data size.
    uint64_t storedLength = compressed ? entry->storedSize : entry->dataSize;
    if (!FitsWithin(position, length, storedLength)) return Fail("read outside the member");
    uint64_t offset = state->header.dataStart + entry->dataOffset + position;
    // Versions 1..4 scramble the whole file as one run; 5 and 6 start a run per member.
    uint64_t phase = state->header.version <= 4 ? offset : entry->dataSize + position;
    if (ArcReadXor(&state->source, offset, buffer, length, state->key, phase) != 0) {
        return Fail("member data cut short");
    }
    return 0;
}

int ArcLoadMember(const ArchiveState* state, const ArchiveFileEntry* entry,
                  std::vector<uint8_t>* out)
{
    // The vector is emptied first, and every later failure leaves it empty.
    out->clear();
    int compressed;
    if (ArcCheckMember(state, entry, &compressed) != 0) return -1;
    // ArcCheckMember caps only compressed members, so this also caps stored ones before they are
    // read whole.
    if (entry->dataSize > kArcMaxMemberSize) return Fail("member too large");
    try {
        if (!compressed) {
            out->resize(entry->dataSize);
            if (ArcReadStored(state, entry, 0, out->data(), entry->dataSize) != 0) {
                out->clear();
                return -1;
            }
            return 0;
        }
        std::vector<uint8_t> packed(entry->storedSize);
        if (ArcReadStored(state, entry, 0, packed.data(), packed.size()) != 0) return -1;
        // The block head's first four bytes give the decoded size, which must match the entry's
        // before decoding.
        if (ArcLe32(packed.data()) != entry->dataSize) {
            return Fail("compressed member's size differs from its entry");
        }
        out->resize(entry->dataSize);
        if (ArcDecompress(packed.data(), packed.size(), out->data(), out->size()) < 0) {
            out->clear();
            return -1;
        }
    } catch (const std::bad_alloc&) {
        out->clear();
        return Fail("no memory for the member");
    }
    return 0;
}
