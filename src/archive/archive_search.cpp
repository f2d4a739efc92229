// Directory search over archives and the disk: a pattern under a folder that an archive covers
// is searched in that archive, any other on disk by the kit's plain-file layer.
#include <cstdio>
#include <cstring>
#include <new>

#include "archive/archive.h"
#include "platform/files.h"

namespace {

struct FindRecord {
    int isArchive;
    int slot;
    ArchiveSearch* search;   // in an archive
    int diskFind;            // on disk
};

constexpr int kFindTag = 0x40000000;   // a find handle is index | tag
FindRecord* gFinds[kArcMaxSearches];

FindRecord* FindOf(int find)
{
    if (find < 0 || (find & ~(kArcMaxSearches - 1)) != kFindTag) return nullptr;
    return gFinds[find & (kArcMaxSearches - 1)];
}

// A FILETIME (100-ns units since 1601, UTC) as local date and time; zero fields when the
// value cannot be converted.
void FileTimeToLocal(uint64_t fileTime, DateTimeRecord* out)
{
    int64_t seconds = (int64_t)(fileTime / 10000000ull) - 11644473600ll;
    KitTimeToDateTime(seconds, out);
}

// The name of candidate index of the search: ".", ".." or an entry of the directory; 1 when the
// candidate exists, 0 past the end, -1 for a candidate to skip. The entry's upper-cased name (for
// matching) goes to upper and its record to entry.
int Candidate(const ArchiveSearch* search, uint64_t index, char* upper, size_t upperSize,
              ArchiveFileEntry* entry, bool* dotName)
{
    const ArchiveState* state = search->state;
    ArchiveDirectory dir;
    if (ArcReadDirectory(state, search->dir, &dir) != 0) return 0;
    *dotName = index < 2;
    if (index == 0) {
        snprintf(upper, upperSize, ".");
        return 1;
    }
    if (index == 1) {
        if (dir.parentOffset == kArcNoParent) return -1;   // no ".." at the root
        snprintf(upper, upperSize, "..");
        return 1;
    }
    uint64_t i = index - 2;
    if (i >= dir.entryCount) return 0;
    uint64_t fileOffset = dir.firstEntryOffset + i * (uint64_t)ArcFileEntrySize(state);
    if (ArcReadFileEntry(state, fileOffset, entry) != 0) return 0;
    if (ArcGetName(state, entry->nameOffset, 1, upper, upperSize) != 0) return -1;
    return 1;
}

}  // namespace

void ArcUpperName(char* text, int charSet)
{
    for (unsigned char* p = (unsigned char*)text; *p != 0; p++) {
        if (SysIsLeadByte(*p, charSet)) {
            if (p[1] == 0) break;
            p++;
        } else if (*p >= 'a' && *p <= 'z') {
            *p = (unsigned char)(*p - 'a' + 'A');
        }
    }
}

// The width of the character at p: 2 for a lead byte followed by a byte, else 1.
static int CharWidth(const unsigned char* p, int charSet)
{
    return SysIsLeadByte(*p, charSet) && p[1] != 0 ? 2 : 1;
}

int ArcMatchWildcard(const char* name, const char* pattern, int charSet)
{
    const unsigned char* n = (const unsigned char*)name;
    const unsigned char* p = (const unsigned char*)pattern;
    const unsigned char* starPattern = nullptr;   // the pattern just after the last "*"
    const unsigned char* starName = nullptr;      // where that "*" ends in the name for now
    while (*n != 0) {
        if (*p == '*') {
            while (*p == '*') p++;
            if (*p == 0) return 0;
            starPattern = p;
            starName = n;
            continue;
        }
        int nameWidth = CharWidth(n, charSet);
        if (*p == '?') {
            p++;
            n += nameWidth;
            continue;
        }
        int patternWidth = *p != 0 ? CharWidth(p, charSet) : 0;
        if (patternWidth > 0 && patternWidth == nameWidth && memcmp(p, n, (size_t)nameWidth) == 0) {
            p += patternWidth;
            n += nameWidth;
            continue;
        }
        if (starPattern == nullptr) return -1;
        // Let the last "*" take one more character of the name and try again from there.
        starName += CharWidth(starName, charSet);
        p = starPattern;
        n = starName;
    }
    while (*p == '*') p++;
    return *p == 0 ? 0 : -1;
}

int ArcSplitPath(const char* path, char* namePart, char* dirPart)
{
    const char* cut = nullptr;
    for (const char* p = path; *p != 0; p++) {
        if (*p == '/' || *p == '\\') cut = p;
    }
    const char* name = cut != nullptr ? cut + 1 : path;
    size_t dirLength = cut != nullptr ? (size_t)(cut - path) : 0;
    size_t nameLength = strlen(name);
    if (dirLength >= (size_t)kArcPatternMax || nameLength >= (size_t)kArcPatternMax) return -1;
    memcpy(dirPart, path, dirLength);
    dirPart[dirLength] = 0;
    memcpy(namePart, name, nameLength + 1);
    return 0;
}

ArchiveSearch* ArcFindFirstEntry(ArchiveState* state, const char* pattern, FindInfo* info)
{
    char namePart[kArcPatternMax];
    char dirPart[kArcPatternMax];
    if (!state->open || pattern == nullptr || ArcSplitPath(pattern, namePart, dirPart) != 0) {
        return nullptr;
    }
    uint64_t dir = state->currentDir;
    if (dirPart[0] != 0 && ArcWalkDirectory(state, dir, dirPart, &dir, nullptr) != 0) return nullptr;
    ArchiveSearch* search = new (std::nothrow) ArchiveSearch;
    if (search == nullptr) return nullptr;
    search->state = state;
    memcpy(search->pattern, namePart, sizeof namePart);
    ArcUpperName(search->pattern, state->charSet);
    search->dir = dir;
    search->index = 0;
    if (ArcFindNextEntry(search, info) != 0) {
        delete search;
        return nullptr;
    }
    search->index++;
    return search;
}

int ArcFindNextEntry(ArchiveSearch* search, FindInfo* info)
{
    const ArchiveState* state = search->state;
    char upper[kArcNameRecordBytes];
    for (uint64_t index = search->index;; index++) {
        ArchiveFileEntry entry;
        bool dotName;
        int found = Candidate(search, index, upper, sizeof upper, &entry, &dotName);
        if (found == 0) return -1;
        if (found < 0 || ArcMatchWildcard(upper, search->pattern, state->charSet) != 0) continue;
        search->index = index;
        memset(info, 0, sizeof *info);
        if (dotName) {
            snprintf(info->name, sizeof info->name, "%.2s", upper);   // "." or ".."
            info->directory = 1;
            return 0;
        }
        ArcGetName(state, entry.nameOffset, 0, info->name, sizeof info->name);
        info->directory = (entry.attributes & kArcAttrDirectory) != 0;
        info->size = entry.dataSize > (uint64_t)INT64_MAX ? INT64_MAX : (int64_t)entry.dataSize;
        FileTimeToLocal(entry.creationTime, &info->creationTime);
        FileTimeToLocal(entry.lastWriteTime, &info->lastWriteTime);
        return 0;
    }
}

int ArcFindFirst(const char* pattern, FindInfo* info)
{
    if (pattern == nullptr || info == nullptr) return -1;
    int index = 0;
    while (index < kArcMaxSearches && gFinds[index] != nullptr) index++;
    if (index == kArcMaxSearches) return -1;
    FindRecord* record = new (std::nothrow) FindRecord{0, -1, nullptr, -1};
    if (record == nullptr) return -1;
    int slot;
    char member[kArcPathMax];
    if (ArcResolvePath(pattern, &slot, nullptr, member) == 0) {
        record->isArchive = 1;
        record->slot = slot;
        record->search = ArcFindFirstEntry(&gArchiveSlots[slot]->state, member, info);
        if (record->search == nullptr) {
            ArcReleaseArchive(slot);
            delete record;
            return -1;
        }
    } else {
        record->diskFind = SysFindFirst(pattern, info);
        if (record->diskFind < 0) {
            delete record;
            return -1;
        }
    }
    gFinds[index] = record;
    return kFindTag | index;
}

int ArcFindNext(int find, FindInfo* info)
{
    FindRecord* record = FindOf(find);
    if (record == nullptr || info == nullptr) return -1;
    if (!record->isArchive) return SysFindNext(record->diskFind, info);
    if (ArcFindNextEntry(record->search, info) != 0) return -1;
    record->search->index++;
    return 0;
}

int ArcFindClose(int find)
{
    FindRecord* record = FindOf(find);
    if (record == nullptr) return -1;
    if (record->isArchive) {
        delete record->search;
        ArcReleaseArchive(record->slot);
    } else {
        SysFindClose(record->diskFind);
    }
    delete record;
    gFinds[find & (kArcMaxSearches - 1)] = nullptr;
    return 0;
}

void ArcCloseAllSearches()
{
    for (int i = 0; i < kArcMaxSearches; i++) {
        if (gFinds[i] != nullptr) ArcFindClose(kFindTag | i);
    }
}
