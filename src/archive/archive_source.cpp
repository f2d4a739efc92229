// What archives are read from: bytes in memory or a plain file of the kit's file layer; and
// opening an archive file by its path.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "archive/archive.h"
#include "platform/files.h"
#include "platform/log.h"

// No bounds check is made here. ArcSourceRead checks offset and length against size before calling
// readAt.
static int ReadMemoryAt(void* context, uint64_t offset, void* buffer, size_t length)
{
    memcpy(buffer, (const uint8_t*)context + offset, length);
    return 0;
}

// The source does not own data: close is null, so ArcSourceClose frees nothing. With null data,
// size is 0 and every non-empty read fails.
void ArcSourceFromMemory(ArcSource* out, const void* data, size_t size)
{
    out->context = (void*)data;
    out->size = data != nullptr ? size : 0;
    out->readAt = ReadMemoryAt;
    out->close = nullptr;
}

static StreamHandle FileOf(void* context)
{
    return (StreamHandle)(uintptr_t)context;
}

static int ReadFileAt(void* context, uint64_t offset, void* buffer, size_t length)
{
    StreamHandle file = FileOf(context);
    // A short read counts as failure. Every read seeks first, so the position left by the size
    // probe does not matter.
    if (offset > (uint64_t)INT64_MAX || SysFileSeek(file, (int64_t)offset, 0) != 0) return -1;
    return SysFileRead(buffer, 1, length, file) == length ? 0 : -1;
}

static void CloseFile(void* context)
{
    SysFileClose(FileOf(context));
}

int ArcSourceOpenFile(ArcSource* out, const char* path)
{
    // With out zeroed, a failed open leaves readAt null, and ArcSourceRead then rejects every
    // read.
    memset(out, 0, sizeof *out);
    StreamHandle file = SysFileOpen(path, 0, 1, 0);
    if (file == 0) {
        gArcError = "no such file";
        return -1;
    }
    // The size comes from seeking to the end (origin 2) and asking the position.
    int64_t size = SysFileSeek(file, 0, 2) == 0 ? SysFileTell(file) : -1;
    if (size < 0) {
        SysFileClose(file);
        gArcError = "file size unknown";
        return -1;
    }
    out->context = (void*)(uintptr_t)file;
    out->size = (uint64_t)size;
    out->readAt = ReadFileAt;
    out->close = CloseFile;
    return 0;
}

int ArcSourceRead(const ArcSource* source, uint64_t offset, void* buffer, uint64_t length)
{
    // Comparing length with size - offset cannot overflow. A zero-length read exactly at size
    // passes.
    if (source->readAt == nullptr || offset > source->size || length > source->size - offset) {
        return -1;
    }
    if (length == 0) return 0;
    // This only bites where size_t is narrower than 64 bits.
    if (length > SIZE_MAX) return -1;
    return source->readAt(source->context, offset, buffer, (size_t)length) == 0 ? 0 : -1;
}

void ArcSourceClose(ArcSource* source)
{
    if (source->close != nullptr) source->close(source->context);
    // Zeroing makes a second close call nothing.
    memset(source, 0, sizeof *source);
}

// Every load below a damaged archive's folder tries the archive again; the log names each
// damaged archive once (again only when its fault changes), not once per picture.
static void ReportDamagedArchive(const char* path, const char* why)
{
    static std::mutex reportedLock;
    static std::set<std::string> reported;
    // The key joins path and reason, so the same archive failing for a new reason is logged again.
    std::string key = std::string(path) + '\n' + why;
    {
        std::lock_guard<std::mutex> lock(reportedLock);
        if (!reported.insert(key).second) return;
    }
    KitLog("archive %s not opened: %s", path, why);
}

int ArcOpenArchiveStream(ArchiveState* state, const char* path, const char* keyString)
{
    // The state must be closed beforehand. state->path is set only after a successful open.
    if (state->open) {
        gArcError = "archive state already open";
        return -1;
    }
    if (path == nullptr || strlen(path) >= sizeof state->path) {
        gArcError = "archive path too long";
        return -1;
    }
    ArcSource source;
    if (ArcSourceOpenFile(&source, path) != 0) return -1;   // no file: nothing to report
    if (ArcOpenArchiveSource(state, source, keyString) != 0) {
        ReportDamagedArchive(path, gArcError);
        return -1;
    }
    snprintf(state->path, sizeof state->path, "%s", path);
    return 0;
}
