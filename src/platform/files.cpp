// The plain-file layer on POSIX: the game was written for a file system that ignores case and
// accepts "\" as a separator, so every game path is resolved here one component at a time below
// the start-up folder. Only regular files are opened: a folder or a FIFO that happens to carry a
// picture's name must neither fake a file nor block the game.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "log.h"

namespace {

std::string gRootDir;

std::mutex gFilesMutex;   // guards the two handle tables
std::unordered_map<StreamHandle, FILE*> gOpenFiles;
StreamHandle gNextFileHandle = 1;

struct FindState {
    std::vector<FindInfo> results;
    size_t next = 0;
};
std::unordered_map<int, FindState> gFinds;
int gNextFind = 1;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool EqualsFolded(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (FoldCase(*a) != FoldCase(*b)) return false;
    return *a == *b;
}

std::string FoldString(const std::string& s)
{
    std::string out = s;
    for (char& c : out) c = FoldCase(c);
    return out;
}

std::string Join(const std::string& dir, const std::string& name)
{
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// The components of a relative path: "." and empty ones dropped, ".." removing the last one but
// never climbing above the root.
std::vector<std::string> SplitRelative(const std::string& path)
{
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = i;
        while (j < path.size() && !IsSeparator(path[j])) ++j;
        std::string part = path.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    return parts;
}

// The entry of dir whose name is name: the exact name when it exists, else the names equal
// without regard to a..z case, the lowest by byte order when several match.
bool FindComponent(const std::string& dir, const std::string& name, std::string* found)
{
    struct stat st;
    if (stat(Join(dir, name).c_str(), &st) == 0) {
        *found = name;
        return true;
    }
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    int matches = 0;
    while (dirent* e = readdir(d)) {
        if (!EqualsFolded(e->d_name, name.c_str())) continue;
        if (matches == 0 || *found > e->d_name) *found = e->d_name;
        ++matches;
    }
    closedir(d);
    if (matches > 1)
        KitLog("several files match %s in %s without regard to case; using %s", name.c_str(),
               dir.c_str(), found->c_str());
    return matches > 0;
}

std::string CurrentDirectory()
{
    std::vector<char> buf(PATH_MAX);
    for (;;) {
        if (getcwd(buf.data(), buf.size())) return std::string(buf.data());
        if (errno != ERANGE || buf.size() > (1u << 20)) return std::string();
        buf.resize(buf.size() * 2);
    }
}

FILE* LookupFile(StreamHandle handle)
{
    std::lock_guard<std::mutex> lock(gFilesMutex);
    auto it = gOpenFiles.find(handle);
    return it == gOpenFiles.end() ? nullptr : it->second;
}

void FillFindInfo(int dirFd, const char* name, FindInfo* info)
{
    memset(info, 0, sizeof(*info));
    snprintf(info->name, sizeof(info->name), "%s", name);
    struct stat st;
    if (fstatat(dirFd, name, &st, 0) != 0) {
        info->directory = (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) ? 1 : 0;
        return;
    }
    info->directory = S_ISDIR(st.st_mode) ? 1 : 0;
    info->size = info->directory ? 0 : int64_t(st.st_size);
    // The file system keeps no reliable creation time on every Linux volume: the last write
    // stands in for both.
    KitTimeToDateTime(int64_t(st.st_mtime), &info->lastWriteTime);
    info->creationTime = info->lastWriteTime;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Root and resolution

const std::string& KitRootDir()
{
    if (gRootDir.empty()) gRootDir = CurrentDirectory();
    return gRootDir;
}

void KitSetRootDir(const std::string& dir)
{
    gRootDir = dir;
}

std::string ResolveGamePath(const char* path)
{
    if (!path || !*path) return std::string();
    std::string p = path;
    const std::string& root = KitRootDir();
    if (IsSeparator(p[0])) {
        // An absolute path below the root is resolved like a game path; one outside the root
        // is taken exactly as written.
        std::replace(p.begin(), p.end(), '\\', '/');
        if (p == root) return root;
        std::string prefix = root.back() == '/' ? root : root + "/";
        if (p.compare(0, prefix.size(), prefix) != 0) {
            struct stat st;
            return stat(p.c_str(), &st) == 0 ? p : std::string();
        }
        p = p.substr(prefix.size());
    }
    std::string resolved = root;
    std::string found;
    for (const std::string& part : SplitRelative(p)) {
        if (!FindComponent(resolved, part, &found)) return std::string();
        if (resolved.back() != '/') resolved += '/';
        resolved += found;
    }
    return resolved;
}

bool KitMatchWildcard(const char* name, const char* pattern)
{
    if (!name || !pattern) return false;
    const char* n = name;
    const char* p = pattern;
    const char* starPattern = nullptr;   // pattern just after the last '*'
    const char* starName = nullptr;      // where that '*' currently ends in the name
    while (*n) {
        if (*p == '*') {
            while (*p == '*') ++p;
            if (!*p) return true;
            starPattern = p;
            starName = n;
        } else if (*p && (*p == '?' || FoldCase(*p) == FoldCase(*n))) {
            ++p;
            ++n;
        } else if (starPattern) {
            // Let the last '*' take one more byte and try again from there.
            p = starPattern;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == 0;
}

void KitTimeToDateTime(int64_t unixSeconds, DateTimeRecord* out)
{
    if (!out) return;
    memset(out, 0, sizeof(*out));
    time_t t = time_t(unixSeconds);
    struct tm tmv;
    if (!localtime_r(&t, &tmv)) return;
    out->year = tmv.tm_year + 1900;
    out->month = tmv.tm_mon + 1;
    out->day = tmv.tm_mday;
    out->hour = tmv.tm_hour;
    out->minute = tmv.tm_min;
    out->second = tmv.tm_sec;
}

// ---------------------------------------------------------------------------------------------
// Files

StreamHandle SysFileOpen(const char* path, int useCache, int mode, int async)
{
    (void)useCache;
    (void)mode;    // reading is the only mode the kit uses
    (void)async;   // reads are synchronous
    std::string full = ResolveGamePath(path);
    if (full.empty()) return 0;
    // O_NONBLOCK so that a FIFO cannot hold the open; cleared again for a regular file.
    int fd = open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        KitLog("not a regular file, not opened: %s", full.c_str());
        close(fd);
        return 0;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return 0;
    }
    std::lock_guard<std::mutex> lock(gFilesMutex);
    StreamHandle handle = gNextFileHandle++;
    if (gNextFileHandle == 0) gNextFileHandle = 1;
    gOpenFiles[handle] = f;
    return handle;
}

int SysFileClose(StreamHandle file)
{
    FILE* f = nullptr;
    {
        std::lock_guard<std::mutex> lock(gFilesMutex);
        auto it = gOpenFiles.find(file);
        if (it == gOpenFiles.end()) return -1;
        f = it->second;
        gOpenFiles.erase(it);
    }
    fclose(f);
    return 0;
}

int64_t SysFileTell(StreamHandle file)
{
    FILE* f = LookupFile(file);
    if (!f) return -1;
    return int64_t(ftello(f));
}

int SysFileSeek(StreamHandle file, int64_t offset, int origin)
{
    FILE* f = LookupFile(file);
    if (!f) return -1;
    int whence;
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return -1;
    }
    return fseeko(f, off_t(offset), whence) == 0 ? 0 : -1;   // also clears the end flag
}

size_t SysFileRead(void* buffer, size_t elementSize, size_t count, StreamHandle file)
{
    FILE* f = LookupFile(file);
    if (!f || !buffer || elementSize == 0 || count == 0) return 0;
    if (count > SIZE_MAX / elementSize) count = SIZE_MAX / elementSize;
    return fread(buffer, elementSize, count, f);
}

int SysFileEof(StreamHandle file)
{
    FILE* f = LookupFile(file);
    if (!f) return -1;   // a bad handle has nothing more to read
    return feof(f) ? -1 : 0;
}

int SysFileIdleCheck(StreamHandle file)
{
    (void)file;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Directory search: every match is gathered at the first call, "." and ".." first, the rest in
// order of their names without regard to case, so results do not depend on the file system.

int SysFindFirst(const char* pattern, FindInfo* info)
{
    if (!pattern || !info) return -1;
    std::string p = pattern;
    size_t cut = p.find_last_of("/\\");
    std::string dirPart = cut == std::string::npos ? std::string() : p.substr(0, cut);
    std::string namePart = cut == std::string::npos ? p : p.substr(cut + 1);
    if (namePart.empty()) return -1;
    std::string dir = dirPart.empty() ? KitRootDir() : ResolveGamePath(dirPart.c_str());
    if (dir.empty()) return -1;
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        if (strlen(e->d_name) >= sizeof(info->name)) continue;
        if (KitMatchWildcard(e->d_name, namePart.c_str())) names.push_back(e->d_name);
    }
    auto rank = [](const std::string& s) { return s == "." ? 0 : s == ".." ? 1 : 2; };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        std::string fa = FoldString(a), fb = FoldString(b);
        return fa != fb ? fa < fb : a < b;
    });
    FindState state;
    int dirFd = dirfd(d);
    for (const std::string& name : names) {
        FindInfo fi;
        FillFindInfo(dirFd, name.c_str(), &fi);
        state.results.push_back(fi);
    }
    closedir(d);
    if (state.results.empty()) return -1;
    *info = state.results[0];
    state.next = 1;
    std::lock_guard<std::mutex> lock(gFilesMutex);
    int find = gNextFind++;
    if (gNextFind <= 0) gNextFind = 1;
    gFinds[find] = std::move(state);
    return find;
}

int SysFindNext(int find, FindInfo* info)
{
    std::lock_guard<std::mutex> lock(gFilesMutex);
    auto it = gFinds.find(find);
    if (it == gFinds.end() || !info) return -1;
    FindState& state = it->second;
    if (state.next >= state.results.size()) return -1;
    *info = state.results[state.next++];
    return 0;
}

int SysFindClose(int find)
{
    std::lock_guard<std::mutex> lock(gFilesMutex);
    return gFinds.erase(find) ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// Current directory

int SysGetCurrentDir(char* buffer, size_t size)
{
    if (!buffer || size == 0) return -1;
    std::string cwd = CurrentDirectory();
    if (cwd.empty() || cwd.size() + 1 > size) return -1;   // never a truncated path
    memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return 0;
}

int SysSetCurrentDir(const char* path)
{
    if (!path || !*path) return -1;
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return chdir(p.c_str()) == 0 ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// Second-copy lock

int SysLockFolder(const char* dir)
{
    std::string path = Join(dir ? dir : ".", ".ravelkeep.lock");
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

void SysUnlockFolder(int fd)
{
    if (fd < 0) return;
    flock(fd, LOCK_UN);
    close(fd);
}
