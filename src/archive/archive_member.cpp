// Member streams (a file inside an archive, read like a plain file) and the lookup of a member by
// its path in the archive's directory tree.
//
// A stored member is read from the archive at each read, at its own position; the archive's file
// is shared by every member of it, so a member holds no file of its own. A compressed member is
// decoded whole when it is opened. Reads are synchronous.
#include <cstring>

#include "archive/archive.h"
#include "platform/log.h"

// ---------------------------------------------------------------------------------------------
// Lookup

// The subdirectory of dir named name (its record checked); 0 or -1.
static int Subdir(const ArchiveState* state, uint64_t dir, const ArchiveNameRecord* name,
                  uint64_t* out)
{
    ArchiveFileEntry entry;
    ArchiveDirectory record;
    if (ArcFindInDirectory(state, dir, name, 1, &entry, nullptr) != 0) return -1;
    if (ArcReadDirectory(state, entry.dataOffset, &record) != 0) return -1;
    *out = entry.dataOffset;
    return 0;
}

// One component of length len at p from directory dir: "." stays, ".." goes to the parent (none
// at the root), any other name enters the subdirectory of that name. 0 or -1.
static int StepInto(const ArchiveState* state, uint64_t dir, const char* p, int len,
                    const ArchiveNameRecord* name, uint64_t* out)
{
    ArchiveDirectory record;
    if (len == 1 && p[0] == '.') {
        *out = dir;
        return 0;
    }
    if (len == 2 && p[0] == '.' && p[1] == '.') {
        if (ArcReadDirectory(state, dir, &record) != 0 || record.parentOffset == kArcNoParent) return -1;
        uint64_t parent = record.parentOffset;
        if (ArcReadDirectory(state, parent, &record) != 0) return -1;
        *out = parent;
        return 0;
    }
    return Subdir(state, dir, name, out);
}

// Walks path from directory from. An empty first component (a leading separator) goes to the
// root; other empty components are skipped. With stopAtLast the component that ends the path is
// not walked: its record and length are answered instead (length 0 when the path ends in a
// separator). Otherwise the record of the last component walked is answered. outDir receives the
// directory reached, or on failure the one where the walk stopped.
static int Walk(const ArchiveState* state, uint64_t from, const char* path, bool stopAtLast,
                uint64_t* outDir, ArchiveNameRecord* lastName, int* lastLength)
{
    uint64_t dir = from;
    const char* p = path;
    bool first = true;
    if (lastLength != nullptr) *lastLength = 0;
    while (*p != 0 || stopAtLast) {
        ArchiveNameRecord name;
        int len;
        if (ArcMakeNameRecord(p, &name, state->charSet, &len) != 0) {
            *outDir = dir;
            return -1;
        }
        if (stopAtLast && p[len] == 0) {
            if (lastName != nullptr) *lastName = name;
            if (lastLength != nullptr) *lastLength = len;
            break;
        }
        if (len == 0) {
            if (first) dir = 0;
        } else {
            if (StepInto(state, dir, p, len, &name, &dir) != 0) {
                *outDir = dir;
                return -1;
            }
            if (lastName != nullptr) *lastName = name;
        }
        p += len;
        if (*p != 0) p++;   // the separator
        first = false;
    }
    *outDir = dir;
    return 0;
}

int ArcWalkDirectory(const ArchiveState* state, uint64_t from, const char* path, uint64_t* out,
                     ArchiveNameRecord* lastName)
{
    if (!state->open || path == nullptr) return -1;
    return Walk(state, from, path, false, out, lastName, nullptr);
}

int ArcChangeDir(ArchiveState* state, const char* path, int restoreOnFailure,
                 ArchiveNameRecord* lastName)
{
    if (!state->open || path == nullptr) return -1;
    uint64_t dir;
    if (Walk(state, state->currentDir, path, false, &dir, lastName, nullptr) != 0) {
        if (!restoreOnFailure) state->currentDir = dir;   // where the walk stopped
        return -1;
    }
    state->currentDir = dir;
    return 0;
}

int ArcEnterSubdir(ArchiveState* state, const ArchiveNameRecord* name)
{
    return Subdir(state, state->currentDir, name, &state->currentDir);
}

int ArcFindEntry(const char* path, const ArchiveState* state, ArchiveFileEntry* out)
{
    if (!state->open || path == nullptr) return -1;
    uint64_t dir;
    ArchiveNameRecord name;
    int length;
    if (Walk(state, state->currentDir, path, true, &dir, &name, &length) != 0) return -1;
    if (length == 0) return -1;   // the path names a directory
    return ArcFindInDirectory(state, dir, &name, 0, out, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Member streams

int ArcOpenMember(MemberStream* stream, ArchiveState* archive, const char* memberPath, int async)
{
    (void)async;   // every read is synchronous
    ArchiveFileEntry entry;
    int compressed;
    if (ArcFindEntry(memberPath, archive, &entry) != 0) return -1;   // no such member: not logged
    if (ArcCheckMember(archive, &entry, &compressed) != 0 ||
        (compressed && ArcLoadMember(archive, &entry, &stream->data) != 0)) {
        KitLog("member %s of archive %s not opened: %s", memberPath, archive->path, gArcError);
        return -1;
    }
    stream->archive = archive;
    stream->entry = entry;
    stream->compressed = compressed;
    stream->endFlag = 0;
    stream->position = 0;
    return 0;
}

size_t ArcReadMember(MemberStream* stream, void* buffer, size_t n)
{
    if (stream->archive == nullptr || stream->endFlag) return 0;
    uint64_t size = stream->entry.dataSize;
    if (stream->position >= size) {
        stream->endFlag = 1;
        return 0;
    }
    if (n > size - stream->position) n = (size_t)(size - stream->position);
    if (stream->compressed) {
        memcpy(buffer, stream->data.data() + stream->position, n);
    } else if (ArcReadStored(stream->archive, &stream->entry, stream->position, buffer, n) != 0) {
        // The archive file changed under us: nothing more can be read from it.
        stream->endFlag = 1;
        return 0;
    }
    stream->position += n;
    stream->endFlag = 0;
    return n;
}

int ArcSeekMember(MemberStream* stream, int64_t offset, int origin)
{
    uint64_t base = origin == 1 ? stream->position : origin == 2 ? stream->entry.dataSize : 0;
    stream->position = ArcClampedPosition(base, offset, stream->entry.dataSize);
    stream->endFlag = 0;
    return 0;
}

int64_t ArcTellMember(const MemberStream* stream)
{
    return (int64_t)stream->position;
}

int ArcEofMember(const MemberStream* stream)
{
    return stream->endFlag ? -1 : 0;
}

int ArcMemberIdleCheck(const MemberStream*)
{
    return 1;
}

int ArcCloseMember(MemberStream* stream)
{
    std::vector<uint8_t>().swap(stream->data);
    stream->archive = nullptr;
    stream->entry = {};
    stream->compressed = 0;
    stream->endFlag = 0;
    stream->position = 0;
    return 0;
}
