// The table of stream operations through which the kit reads every asset (pictures, music,
// sound effects), and the records handed to the kit's decoders. The plain-file set is installed
// from the start; the archive layer installs its own set over it (SelectStreamFunctions).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit.h"

typedef uint32_t StreamHandle;   // 0 = failure

// One result of a directory search, on disk and in archives alike.
struct FindInfo {
    char name[260];
    int directory;
    int64_t size;
    DateTimeRecord creationTime;
    DateTimeRecord lastWriteTime;
};

struct StreamFunctionTable {
    StreamHandle (*open)(const char* path, int useCache, int mode, int async);
    int (*close)(StreamHandle handle);
    int64_t (*tell)(StreamHandle handle);
    int (*seek)(StreamHandle handle, int64_t offset, int origin);   // 0 set, 1 current, 2 end
    size_t (*read)(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
    int (*eof)(StreamHandle handle);        // -1 after a read met the end, else 0
    int (*idleCheck)(StreamHandle handle);  // 1 nothing pending
    int (*setDir)(const char* path);
    int (*getDir)(char* buffer);            // buffer of 512
    int (*findFirst)(const char* pattern, FindInfo* info);  // find handle or -1
    int (*findNext)(int find, FindInfo* info);              // 0 or -1
    int (*findClose)(int find);
};

// Six operations over one stream, given to a decoder with the stream's handle or record.
struct StreamOps {
    int64_t (*tell)(void* stream);
    int (*seek)(void* stream, int64_t offset, int origin);
    size_t (*read)(void* buffer, size_t elementSize, size_t count, void* stream);
    int (*eof)(void* stream);
    int (*idleCheck)(void* stream);
    int (*close)(void* stream);
};

extern StreamFunctionTable gStreamFunctions;

// A table given is copied whole; null installs the default set (the plain-file set, or the set
// registered with SetDefaultStreamFunctions by the archive layer).
int SelectStreamFunctions(const StreamFunctionTable* table);
void SetDefaultStreamFunctions(const StreamFunctionTable* table);
const StreamFunctionTable* GetPlainStreamFunctions();

// The file layer's start and end, registered by the archive layer (which the platform does not
// know): the kit's start runs init before it installs the default set, its end runs end after it
// has gone back to the start-up folder. Null withdraws a hook.
void KitSetFileLayerHooks(int (*init)(), int (*end)());
int KitFileLayerStart();   // the hook's answer; 0 without one
int KitFileLayerEnd();

StreamHandle StreamOpen(const char* path, int useCache, int mode, int async);
int StreamClose(StreamHandle handle);
int64_t StreamTell(StreamHandle handle);
int StreamSeek(StreamHandle handle, int64_t offset, int origin);
size_t StreamRead(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
int StreamEof(StreamHandle handle);
int StreamIdleCheck(StreamHandle handle);
int StreamSetDir(const char* path);
int StreamGetDir(char* buffer);

// Reads a whole asset through the table; false (and a log line) when it cannot be opened.
bool StreamReadWholeFile(const char* path, std::vector<uint8_t>* out);
