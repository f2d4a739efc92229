// The plain-file layer on POSIX. Game paths are relative to the start-up folder, "/" or "\"
// separated; each component is resolved case-insensitively below the start-up folder (an exact
// match wins), and only regular files are opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "stream.h"

StreamHandle SysFileOpen(const char* path, int useCache, int mode, int async);  // 0 = failure
int SysFileClose(StreamHandle file);
int64_t SysFileTell(StreamHandle file);
int SysFileSeek(StreamHandle file, int64_t offset, int origin);
size_t SysFileRead(void* buffer, size_t elementSize, size_t count, StreamHandle file);
int SysFileEof(StreamHandle file);        // -1 after a read met the end, else 0
int SysFileIdleCheck(StreamHandle file);  // always 1: reads are synchronous
int SysFindFirst(const char* pattern, FindInfo* info);
int SysFindNext(int find, FindInfo* info);
int SysFindClose(int find);
int SysGetCurrentDir(char* buffer, size_t size);
int SysSetCurrentDir(const char* path);

// The start-up folder (the asset root), taken when the kit starts or first asked.
const std::string& KitRootDir();
void KitSetRootDir(const std::string& dir);

// Resolves a game path below the root case-insensitively; empty when nothing matches.
std::string ResolveGamePath(const char* path);

// Wildcard match of a name against a pattern ('*' any run, '?' any one byte), a..z compared
// without regard to case; '*' backtracks, so "*.TGA" matches "A.B.TGA".
bool KitMatchWildcard(const char* name, const char* pattern);

// Local date and time of a file time; zero fields when it cannot be converted.
void KitTimeToDateTime(int64_t unixSeconds, DateTimeRecord* out);

// The advisory lock against a second copy: an exclusive flock on ".ravelkeep.lock" in dir.
// Answers the lock's descriptor, or -1 with errno set (EWOULDBLOCK: another holder has it).
int SysLockFolder(const char* dir);
void SysUnlockFolder(int fd);
