// Paths: the archive extension, absolute paths, and which archive (if any) covers a path.
//
// The game was written for a file system with drive letters, "\" separators and no case. Here the
// start-up folder is the root of every game path: a relative path is taken below it, ".." never
// climbs above it, and only folders below it are tried as archives. The case of a path is kept;
// the kit's plain-file layer and the archives' name records compare names without regard to the
// case of a..z. A drive letter is an ordinary folder name.
//
// Paths are UTF-8 here, where "/" and "\" never occur inside a multibyte character, so paths are
// split byte by byte. Names inside archives keep their two-byte character sets.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/files.h"

char gArchiveExtension[64];
int gArchiveExtensionLength;
ArcPathCacheRecord gArcPathCache = {{0}, {0}, 0, -1};

static bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

int ArcStoreExtension(const char* extension)
{
    size_t n = extension != nullptr ? strlen(extension) : 0;
    if (n == 0 || n >= sizeof gArchiveExtension) {
        gArchiveExtension[0] = 0;
        gArchiveExtensionLength = 0;
        return 0;
    }
    memcpy(gArchiveExtension, extension, n + 1);
    gArchiveExtensionLength = (int)n;
    return 0;
}

// Adds the components of text to parts: empty ones and "." are dropped, ".." removes the last
// component unless only the first floor ones are left.
static void AddComponents(std::vector<std::string>* parts, size_t floor, const char* text)
{
    const char* p = text;
    while (*p != 0) {
        const char* start = p;
        while (*p != 0 && !IsSeparator(*p)) p++;
        size_t n = (size_t)(p - start);
        if (n == 2 && start[0] == '.' && start[1] == '.') {
            if (parts->size() > floor) parts->pop_back();
        } else if (n > 0 && !(n == 1 && start[0] == '.')) {
            parts->emplace_back(start, n);
        }
        if (*p != 0) p++;
    }
}

// path made absolute against base ("/" separated, no trailing separator). With clampAtBase a
// relative path never climbs above base. 0, or -1 when the result does not fit out.
static int JoinFullPath(const char* path, const char* base, bool clampAtBase, char* out)
{
    std::vector<std::string> parts;
    bool absolute;
    if (path != nullptr && IsSeparator(path[0])) {
        absolute = true;   // one separator or two: both start at the file system's root
        AddComponents(&parts, 0, path);
    } else {
        absolute = IsSeparator(base[0]);
        AddComponents(&parts, 0, base);
        if (path != nullptr) AddComponents(&parts, clampAtBase ? parts.size() : 0, path);
    }
    std::string joined;
    for (const std::string& part : parts) {
        if (absolute || !joined.empty()) joined += '/';
        joined += part;
    }
    if (joined.empty() && absolute) joined.push_back('/');
    if (joined.size() >= (size_t)kArcPathMax) {
        out[0] = 0;
        return -1;
    }
    memcpy(out, joined.c_str(), joined.size() + 1);
    return 0;
}

int ArcMakeFullPath(char* out, const char* path)
{
    return JoinFullPath(path, KitRootDir().c_str(), true, out);
}

int BuildFullPath(const char* path, char* out, const char* baseDirectory)
{
    char current[512];
    if (baseDirectory == nullptr) {
        if (StreamGetDir(current) != 0) {
            out[0] = 0;
            return -1;
        }
        baseDirectory = current;
    }
    return JoinFullPath(path, baseDirectory, false, out);
}

int ConvertFullPath(const char* path, char* out, const char* baseDirectory)
{
    return BuildFullPath(path, out, baseDirectory);
}

// Fills the answers of a path that the archive in slot covers.
static int Covered(int slot, const char* member, int* slotOut, char* archivePath, char* memberPath)
{
    if (slotOut != nullptr) *slotOut = slot;
    if (archivePath != nullptr) snprintf(archivePath, kArcPathMax, "%s", gArchiveSlots[slot]->path);
    if (memberPath != nullptr) snprintf(memberPath, kArcPathMax, "%s", member);
    return 0;
}

int ArcResolvePath(const char* path, int* slotOut, char* archivePath, char* memberPath)
{
    if (path == nullptr) return -1;
    char full[kArcPathMax];
    char root[kArcPathMax];
    if (ArcMakeFullPath(full, path) != 0 || ArcMakeFullPath(root, nullptr) != 0) return -1;
    // Only paths below the root can be covered, and only by folders below the root.
    size_t rootLength = strlen(root);
    if (rootLength == 1) rootLength = 0;   // the root is "/" itself
    if (strncmp(full, root, rootLength) != 0 || full[rootLength] != '/') return -1;
    const char* firstFolder = full + rootLength + 1;

    ArcPathCacheRecord& cache = gArcPathCache;
    if (cache.folderLength > 0 && strncmp(full, cache.folder, (size_t)cache.folderLength) == 0 &&
        full[cache.folderLength] == '/') {
        int slot = ArcOpenArchive(cache.slot, cache.path);
        if (slot < 0) return -1;
        return Covered(slot, full + cache.folderLength + 1, slotOut, archivePath, memberPath);
    }

    const char* extension = gArchiveExtensionLength > 0 ? gArchiveExtension : "ARC";
    for (const char* sep = strchr(firstFolder, '/'); sep != nullptr; sep = strchr(sep + 1, '/')) {
        int folderLength = (int)(sep - full);
        char candidate[kArcPathMax];
        int n = snprintf(candidate, sizeof candidate, "%.*s.%s", folderLength, full, extension);
        if (n < 0 || n >= (int)sizeof candidate) return -1;   // longer candidates fit no better
        int slot = ArcOpenArchive(-1, candidate);
        if (slot < 0) continue;
        snprintf(cache.path, sizeof cache.path, "%s", gArchiveSlots[slot]->path);
        memcpy(cache.folder, full, (size_t)folderLength);
        cache.folder[folderLength] = 0;
        cache.folderLength = folderLength;
        cache.slot = slot;
        return Covered(slot, sep + 1, slotOut, archivePath, memberPath);
    }
    return -1;
}
