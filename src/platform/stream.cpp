// The stream function table: every asset the kit loads is read through it. The plain-file set
// is in place from the start; the archive layer registers its own set as the default and
// installs it.
#include "stream.h"

#include "files.h"
#include "log.h"

namespace {

int PlainGetDir(char* buffer)
{
    return SysGetCurrentDir(buffer, 512);
}

constexpr StreamFunctionTable kPlainSet = {
    SysFileOpen,      SysFileClose, SysFileTell,   SysFileSeek,   SysFileRead,  SysFileEof,
    SysFileIdleCheck, SysSetCurrentDir, PlainGetDir, SysFindFirst, SysFindNext, SysFindClose,
};

StreamFunctionTable gDefaultSet = kPlainSet;

int (*gFileLayerInit)() = nullptr;
int (*gFileLayerEnd)() = nullptr;

// Assets larger than this are refused before any allocation; the biggest the game reads (a
// music track) is a few megabytes.
constexpr int64_t kMaxWholeFile = int64_t(256) << 20;

}  // namespace

StreamFunctionTable gStreamFunctions = kPlainSet;

int SelectStreamFunctions(const StreamFunctionTable* table)
{
    gStreamFunctions = table ? *table : gDefaultSet;
    return 0;
}

void SetDefaultStreamFunctions(const StreamFunctionTable* table)
{
    gDefaultSet = table ? *table : kPlainSet;
}

const StreamFunctionTable* GetPlainStreamFunctions()
{
    return &kPlainSet;
}

void KitSetFileLayerHooks(int (*init)(), int (*end)())
{
    gFileLayerInit = init;
    gFileLayerEnd = end;
}

int KitFileLayerStart()
{
    return gFileLayerInit ? gFileLayerInit() : 0;
}

int KitFileLayerEnd()
{
    return gFileLayerEnd ? gFileLayerEnd() : 0;
}

// The entry points add nothing to the installed set; a missing entry answers failure.
StreamHandle StreamOpen(const char* path, int useCache, int mode, int async)
{
    return gStreamFunctions.open ? gStreamFunctions.open(path, useCache, mode, async) : 0;
}

int StreamClose(StreamHandle handle)
{
    return gStreamFunctions.close ? gStreamFunctions.close(handle) : -1;
}

int64_t StreamTell(StreamHandle handle)
{
    return gStreamFunctions.tell ? gStreamFunctions.tell(handle) : -1;
}

int StreamSeek(StreamHandle handle, int64_t offset, int origin)
{
    return gStreamFunctions.seek ? gStreamFunctions.seek(handle, offset, origin) : -1;
}

size_t StreamRead(void* buffer, size_t elementSize, size_t count, StreamHandle handle)
{
    return gStreamFunctions.read ? gStreamFunctions.read(buffer, elementSize, count, handle) : 0;
}

int StreamEof(StreamHandle handle)
{
    return gStreamFunctions.eof ? gStreamFunctions.eof(handle) : -1;
}

int StreamIdleCheck(StreamHandle handle)
{
    return gStreamFunctions.idleCheck ? gStreamFunctions.idleCheck(handle) : 1;
}

int StreamSetDir(const char* path)
{
    return gStreamFunctions.setDir ? gStreamFunctions.setDir(path) : -1;
}

int StreamGetDir(char* buffer)
{
    return gStreamFunctions.getDir ? gStreamFunctions.getDir(buffer) : -1;
}

bool StreamReadWholeFile(const char* path, std::vector<uint8_t>* out)
{
    if (!out) return false;
    out->clear();
    StreamHandle h = StreamOpen(path, 0, 1, 0);
    if (h == 0) {
        KitLog("右記のファイルのオープンに失敗しました：%s", path ? path : "(null)");
        return false;
    }
    int64_t size = -1;
    if (StreamSeek(h, 0, 2) == 0) size = StreamTell(h);
    if (size < 0 || size > kMaxWholeFile || StreamSeek(h, 0, 0) != 0) {
        KitLog("右記のファイルのロードに必要なメモリの確保に失敗しました：%s", path);
        StreamClose(h);
        return false;
    }
    out->resize(size_t(size));
    bool ok = size == 0 || StreamRead(out->data(), size_t(size), 1, h) == 1;
    StreamClose(h);
    if (!ok) {
        KitLog("右記のファイルの読み込みに失敗しました：%s", path);
        out->clear();
    }
    return ok;
}
