// The table of open archives (opened on the first path under them, kept while referenced and
// afterwards until a purge) and the table of open files whose indices are the kit's handles.
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "archive/archive.h"
#include "platform/files.h"
#include "platform/log.h"

// A null slot is free. gArchiveCount counts the non-null slots.
ArchiveSlot* gArchiveSlots[kArcMaxArchives];
int gArchiveCount;
OpenFileRecord* gOpenFiles[kArcMaxOpenFiles];
int gOpenFileCount;

// Guards the open-file table and the reference counts that opening and closing change. All of
// the game's file calls come from its one thread; the lock keeps the tables whole regardless.
static std::mutex gArcLock;
static int gArcStarted;
// ArcOpenFile starts its search for a free index here. ArcCloseFile lowers this value when it
// frees an index.
static int gFirstFreeFile;   // no index below it is free

// ---------------------------------------------------------------------------------------------
// Archives

void ArcReleaseArchive(int slot)
{
    // The count stops at zero. A slot at zero stays open until ArcPurgeArchives.
    if (slot < 0 || slot >= kArcMaxArchives || gArchiveSlots[slot] == nullptr) return;
    if (gArchiveSlots[slot]->refCount > 0) gArchiveSlots[slot]->refCount--;
}

// Returns a slot index with one reference taken, or -1. A hint whose stored path matches
// archivePath exactly skips resolving; ArcResolvePath's cache passes the stored path itself.
// Otherwise the resolved path is compared with every slot. If no slot matches and none is free,
// unreferenced archives are purged and the search for a free slot is retried.
int ArcOpenArchive(int hint, const char* archivePath)
{
    if (archivePath == nullptr) return -1;
    if (hint >= 0 && hint < kArcMaxArchives && gArchiveSlots[hint] != nullptr &&
        strcmp(gArchiveSlots[hint]->path, archivePath) == 0) {
        gArchiveSlots[hint]->refCount++;
        return hint;
    }
    // One slot per file on disk, however the path spells its name.
    std::string real = ResolveGamePath(archivePath);
    if (real.empty() || real.size() >= (size_t)kArcPathMax) return -1;
    int freeSlot = -1;
    for (int i = 0; i < kArcMaxArchives; i++) {
        ArchiveSlot* slot = gArchiveSlots[i];
        if (slot == nullptr) {
            if (freeSlot < 0) freeSlot = i;
        } else if (strcmp(slot->path, real.c_str()) == 0) {
            slot->refCount++;
            return i;
        }
    }
    if (freeSlot < 0) {
        // The purge frees only slots whose count is 0. When all of them are referenced, the open
        // fails.
        ArcPurgeArchives();
        for (int i = 0; i < kArcMaxArchives && freeSlot < 0; i++) {
            if (gArchiveSlots[i] == nullptr) freeSlot = i;
        }
        if (freeSlot < 0) return -1;
    }
    ArchiveSlot* slot = new (std::nothrow) ArchiveSlot;
    if (slot == nullptr) return -1;
    // The key string is passed only when a key was set; otherwise the stream gets null.
    const char* keyString = gArchiveKeyGiven ? gArchiveKeyString : nullptr;
    if (ArcOpenArchiveStream(&slot->state, real.c_str(), keyString) != 0) {
        delete slot;
        return -1;
    }
    slot->refCount = 1;
    memcpy(slot->path, real.c_str(), real.size() + 1);
    gArchiveSlots[freeSlot] = slot;
    gArchiveCount++;
    return freeSlot;
}

void ArcPurgeArchives()
{
    // A slot is closed and deleted only when nothing references it.
    for (int i = 0; i < kArcMaxArchives; i++) {
        ArchiveSlot* slot = gArchiveSlots[i];
        if (slot == nullptr || slot->refCount > 0) continue;
        ArcCloseArchive(&slot->state);
        delete slot;
        gArchiveSlots[i] = nullptr;
        gArchiveCount--;
    }
}

int ArcInitLayer()
{
    // Calling it twice gives -1. Both start and end purge unreferenced archives.
    if (gArcStarted) return -1;
    ArcPurgeArchives();
    gArcStarted = 1;
    return 0;
}

int ArcEndLayer()
{
    if (!gArcStarted) return -1;
    ArcPurgeArchives();   // archives still referenced stay open
    gArcStarted = 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Open files

static OpenFileRecord* FileOf(StreamHandle handle)
{
    // Every tag bit must be set. The remaining bits index gOpenFiles and must be below
    // kArcMaxOpenFiles.
    if ((handle & kArcHandleTag) != kArcHandleTag) return nullptr;
    uint32_t index = handle & ~kArcHandleTag;
    return index < (uint32_t)kArcMaxOpenFiles ? gOpenFiles[index] : nullptr;
}

StreamHandle ArcOpenFile(const char* path, int useCache, int mode, int async)
{
    (void)mode;
    // The layer starts itself on the first open if nobody started it.
    if (!gArcStarted) ArcInitLayer();
    std::unique_lock<std::mutex> lock(gArcLock);
    if (gOpenFileCount >= kArcMaxOpenFiles) {
        lock.unlock();
        KitLog("同時に開けるファイルの数が限界を超えました\n");
        return 0;
    }
    int index = gFirstFreeFile;
    while (gOpenFiles[index] != nullptr) index++;   // a free index exists below the limit
    OpenFileRecord* record = new (std::nothrow) OpenFileRecord;
    if (record == nullptr) {
        lock.unlock();
        KitLog("ファイルの情報を格納するメモリの確保に失敗しました\n");
        return 0;
    }
    int slot;
    char member[kArcPathMax];
    if (ArcResolvePath(path, &slot, nullptr, member) != 0) {
        // A path that no archive covers is opened through the plain-file layer.
        record->looseFile = SysFileOpen(path, useCache, 1, async);
        if (record->looseFile == 0) {
            // The early returns still hold the lock; unique_lock releases it on return.
            delete record;
            return 0;
        }
    } else {
        // Once an archive covers the folder, a missing member is a failed open: the loose file
        // is not tried.
        record->isArchiveMember = 1;
        record->slot = slot;
        if (ArcOpenMember(&record->member, &gArchiveSlots[slot]->state, member, async) != 0) {
            // This gives back the reference that ArcResolvePath's ArcOpenArchive took.
            ArcReleaseArchive(slot);
            delete record;
            return 0;
        }
    }
    gOpenFiles[index] = record;
    gOpenFileCount++;
    // Filling index 3 makes 4 the next start, which keeps the invariant of gFirstFreeFile.
    gFirstFreeFile = index + 1;
    // The handle is the index with the tag bits set, so 0 never names an open file.
    return (StreamHandle)index | kArcHandleTag;
}

int ArcCloseFile(StreamHandle handle)
{
    std::lock_guard<std::mutex> lock(gArcLock);
    OpenFileRecord* record = FileOf(handle);
    if (record == nullptr) return -1;
    if (record->isArchiveMember) {
        // This drops the reference taken at open.
        ArcReleaseArchive(record->slot);   // the archive stays open at count 0
        ArcCloseMember(&record->member);
    } else {
        SysFileClose(record->looseFile);
    }
    int index = (int)(handle & ~kArcHandleTag);
    delete record;
    gOpenFiles[index] = nullptr;
    gOpenFileCount--;
    // Lowering the start keeps "no free index below gFirstFreeFile" true.
    if (index < gFirstFreeFile) gFirstFreeFile = index;
    return 0;
}

// Unlike open and close, this and the calls below do not take gArcLock.
int64_t ArcTellFile(StreamHandle handle)
{
    OpenFileRecord* record = FileOf(handle);
    if (record == nullptr) return -1;
    return record->isArchiveMember ? ArcTellMember(&record->member) : SysFileTell(record->looseFile);
}

int ArcSeekFile(StreamHandle handle, int64_t offset, int origin)
{
    OpenFileRecord* record = FileOf(handle);
    if (record == nullptr) return -1;
    if (record->isArchiveMember) return ArcSeekMember(&record->member, offset, origin);
    return SysFileSeek(record->looseFile, offset, origin);
}

size_t ArcReadFile(void* buffer, size_t elementSize, size_t count, StreamHandle handle)
{
    OpenFileRecord* record = FileOf(handle);
    if (record == nullptr || buffer == nullptr || elementSize == 0) return 0;
    if (!record->isArchiveMember) return SysFileRead(buffer, elementSize, count, record->looseFile);
    // The clamp keeps elementSize * count from overflowing. Only whole elements are counted: 10
    // bytes of 4-byte elements give 2.
    if (count > SIZE_MAX / elementSize) count = SIZE_MAX / elementSize;
    return ArcReadMember(&record->member, buffer, elementSize * count) / elementSize;
}

int ArcEofFile(StreamHandle handle)
{
    OpenFileRecord* record = FileOf(handle);
    if (record == nullptr) return -1;
    return record->isArchiveMember ? ArcEofMember(&record->member) : SysFileEof(record->looseFile);
}

int ArcIdleCheck(StreamHandle handle)
{
    OpenFileRecord* record = FileOf(handle);
    if (record == nullptr) return -1;
    if (record->isArchiveMember) return ArcMemberIdleCheck(&record->member);
    return SysFileIdleCheck(record->looseFile);
}

// The current directory is handled by the plain layer alone.
int ArcSetCurrentDir(const char* path)
{
    return SysSetCurrentDir(path);
}

int ArcGetCurrentDir(char* buffer)
{
    // The buffer must hold at least 512 bytes.
    return SysGetCurrentDir(buffer, 512);
}
