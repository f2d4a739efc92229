// The file layer: the archive-aware set of stream operations that the kit reads every asset
// through, the operation records handed to decoders, the kit's file-handle type, and the two
// settings the game makes before the kit starts.
#include <cstdlib>
#include <new>

#include "archive/archive.h"

// The order must follow the fields of StreamFunctionTable.
const StreamFunctionTable gArchiveStreamFunctions = {
    ArcOpenFile,  ArcCloseFile,     ArcTellFile,      ArcSeekFile,  ArcReadFile, ArcEofFile,
    ArcIdleCheck, ArcSetCurrentDir, ArcGetCurrentDir, ArcFindFirst, ArcFindNext, ArcFindClose,
};

namespace {

// The stream pointer carries the kit's file handle as an integer.
StreamHandle HandleOf(void* stream)
{
    return (StreamHandle)(uintptr_t)stream;
}

// The file operations unpack the handle and forward it to the kit's Stream calls.
int64_t FileTell(void* stream) { return StreamTell(HandleOf(stream)); }
int FileSeek(void* stream, int64_t offset, int origin) { return StreamSeek(HandleOf(stream), offset, origin); }
size_t FileRead(void* buffer, size_t elementSize, size_t count, void* stream)
{
    return StreamRead(buffer, elementSize, count, HandleOf(stream));
}
int FileEof(void* stream) { return StreamEof(HandleOf(stream)); }
int FileIdleCheck(void* stream) { return StreamIdleCheck(HandleOf(stream)); }
int FileClose(void* stream) { return StreamClose(HandleOf(stream)); }

// The memory operations treat the stream pointer as a MemoryStream.
MemoryStream* MemoryOf(void* stream)
{
    return (MemoryStream*)stream;
}

int64_t MemoryTell(void* stream) { return MemStreamTell(MemoryOf(stream)); }
int MemorySeek(void* stream, int64_t offset, int origin) { return MemStreamSeek(MemoryOf(stream), offset, origin); }
size_t MemoryRead(void* buffer, size_t elementSize, size_t count, void* stream)
{
    return MemStreamRead(buffer, elementSize, count, MemoryOf(stream));
}
int MemoryEof(void* stream) { return MemStreamEof(MemoryOf(stream)); }
int MemoryIdleCheck(void* stream) { return MemStreamIdleCheck(MemoryOf(stream)); }
int MemoryClose(void* stream) { return MemStreamClose(MemoryOf(stream)); }

// These constant copies let InitFileLayer restore the operation records each time the layer
// starts.
constexpr StreamOps kFileOps = {FileTell, FileSeek, FileRead, FileEof, FileIdleCheck, FileClose};
constexpr StreamOps kMemoryOps = {MemoryTell, MemorySeek, MemoryRead, MemoryEof, MemoryIdleCheck,
                                  MemoryClose};

int gFileLayerStarted;
// A null entry is free. AddFileHandle fills the first free entry.
FileHandleRecord* gFileHandles[kMaxFileHandles];

// The layer's part of the kit's start and end: the archive layer, then the file-handle type; at
// the end the file handles go first, so archives they held are closed by the purge.
int StartLayers()
{
    // Both calls' results are ignored, so a repeated start still returns 0.
    ArcInitLayer();
    InitFileLayer();
    return 0;
}

int EndLayers()
{
    EndFileLayer();
    ArcEndLayer();
    return 0;
}

void InstallArchiveSet()
{
    // This installs the archive table as the default, then selects the default (null), then
    // registers the start and end hooks. Both setters call it, so either one alone installs the
    // set.
    SetDefaultStreamFunctions(&gArchiveStreamFunctions);
    SelectStreamFunctions(nullptr);
    KitSetFileLayerHooks(StartLayers, EndLayers);
}

}  // namespace

StreamOps gFileStreamOps = kFileOps;
StreamOps gMemoryStreamOps = kMemoryOps;
const char* const kFileHandleTypeName = "ファイル";

int ArcSetExtension(const char* extension)
{
    // A null, empty or 64-byte-or-longer extension is stored as empty. ArcResolvePath then falls
    // back to "ARC".
    ArcStoreExtension(extension);
    InstallArchiveSet();
    return 0;
}

int ArcSetKey(const char* keyString)
{
    ArcStoreKey(keyString);
    InstallArchiveSet();
    return 0;
}

StreamFunctionTable* GetStreamFunctions()
{
    return &gStreamFunctions;
}

StreamOps* GetFileStreamOps()
{
    return &gFileStreamOps;
}

StreamOps* GetMemoryStreamOps()
{
    return &gMemoryStreamOps;
}

// Restoring from kFileOps and kMemoryOps undoes any change made through the pointers that
// GetFileStreamOps and GetMemoryStreamOps return.
int InitFileLayer()
{
    if (gFileLayerStarted) return -1;
    gFileStreamOps = kFileOps;
    gMemoryStreamOps = kMemoryOps;
    gFileLayerStarted = 1;
    return 0;
}

int EndFileLayer()
{
    if (!gFileLayerStarted) return -1;
    // Each record is released, then deleted, and its entry is cleared.
    for (FileHandleRecord*& record : gFileHandles) {
        if (record == nullptr) continue;
        ReleaseFileHandle(record);
        delete record;
        record = nullptr;
    }
    gFileLayerStarted = 0;
    return 0;
}

int AddFileHandle(const FileHandleRecord* record)
{
    if (!gFileLayerStarted || record == nullptr) return -1;
    for (int i = 0; i < kMaxFileHandles; i++) {
        if (gFileHandles[i] != nullptr) continue;
        // The record is copied, so the caller keeps its own.
        gFileHandles[i] = new (std::nothrow) FileHandleRecord(*record);
        // The type sits above bit 16 and the entry index below. The result is -1 when allocation
        // fails, when the layer has not started, or when every entry is taken.
        return gFileHandles[i] != nullptr ? kFileHandleType << 16 | i : -1;
    }
    return -1;
}

// Closes the stream or frees the buffer and clears that field, so a second release does nothing.
// The record itself is not deleted.
int ReleaseFileHandle(FileHandleRecord* record)
{
    if (record->kind == FILE_HANDLE_STREAM && record->stream != 0) {
        StreamClose(record->stream);
        record->stream = 0;
    } else if (record->kind == FILE_HANDLE_MEMORY) {
        free(record->buffer);
        record->buffer = nullptr;
    }
    return 0;
}

void ResetArchiveGlobals()
{
    for (int i = 0; i < kArcMaxOpenFiles; i++) {
        // Closing open files first gives back their archive references, so the purge below can
        // close those archives.
        if (gOpenFiles[i] != nullptr) ArcCloseFile((StreamHandle)i | kArcHandleTag);
    }
    ArcCloseAllSearches();
    EndFileLayer();
    ArcEndLayer();
    // ArcEndLayer purges nothing when the layer never started, so this purge runs regardless.
    ArcPurgeArchives();
    // The cache holds a slot index that the purge may have freed.
    gArcPathCache = ArcPathCacheRecord{{0}, {0}, 0, -1};
    ArcStoreExtension(nullptr);
    ArcStoreKey(nullptr);
    KitSetFileLayerHooks(nullptr, nullptr);
    SetDefaultStreamFunctions(nullptr);
    SelectStreamFunctions(nullptr);
}
