/*
 * Reads save files whole after checking that they are regular files. Replaces them by writing and
 * flushing a temporary file beside them, optionally renaming the old file aside, then renaming the
 * temporary over the target and flushing the folder. Every failure leaves a reason built by SetWhy
 * from an action, the path and the errno text.
 */
#include "save_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void SetWhy(char* why, size_t whySize, const char* what, const std::string& path, int err)
{
    // A null or zero-sized why is left alone; snprintf cuts a long reason to fit.
    if (why && whySize > 0) snprintf(why, whySize, "%s %s: %s", what, path.c_str(), strerror(err));
}

// The folder part of a path, "." when it has none.
std::string FolderOf(const std::string& path)
{
    // Examples: "saves/a.sav" gives "saves", "/a.sav" gives "/", and "a.sav" gives ".".
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that makes no progress is treated as a full disk.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int SysReadSaveFile(const char* path, void* buffer, size_t capacity, size_t* fileSize, char* why,
                    size_t whySize)
{
    *fileSize = 0;
    // Non-blocking, so that a pipe under a save file's name cannot hang the start.
    int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return SaveRead::MISSING;
        SetWhy(why, whySize, "cannot open", path, errno);
        return SaveRead::FAILED;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        SetWhy(why, whySize, "cannot examine", path, errno);
        close(fd);
        return SaveRead::FAILED;
    }
    if (!S_ISREG(st.st_mode)) {
        // A folder is reported as EISDIR, any other non-regular file as EINVAL.
        SetWhy(why, whySize, "cannot read", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        close(fd);
        return SaveRead::FAILED;
    }
    size_t size = static_cast<size_t>(st.st_size);
    // At most capacity bytes are read, but *fileSize still gets the full size, so a caller can
    // tell that the file did not fit.
    size_t want = size < capacity ? size : capacity;
    size_t got = 0;
    while (got < want) {
        ssize_t n = read(fd, static_cast<char*>(buffer) + got, want - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetWhy(why, whySize, "cannot read", path, errno);
            close(fd);
            return SaveRead::FAILED;
        }
        if (n == 0) {
            size = got;   // it shrank while we read
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    *fileSize = size;
    return SaveRead::OK;
}

int SysWriteSaveFile(const char* path, const void* data, size_t size, const char* asidePath,
                     char* why, size_t whySize)
{
    const std::string target = path;
    const std::string temp = target + ".tmp";
    // A temporary file left by a crash is stale; O_EXCL below then refuses anything else that
    // stands under its name (a folder, a link) instead of writing through it.
    unlink(temp.c_str());
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        SetWhy(why, whySize, "cannot create", temp, errno);
        return -1;
    }
    const char* failed = nullptr;
    if (!WriteAll(fd, static_cast<const char*>(data), size))
        failed = "cannot write";
    else if (fsync(fd) != 0)
        failed = "cannot flush";
    // errno is saved before close, which could overwrite it.
    int err = errno;
    if (close(fd) != 0 && !failed) {
        failed = "cannot close";
        err = errno;
    }
    if (failed) {
        SetWhy(why, whySize, failed, temp, err);
        unlink(temp.c_str());
        return -1;
    }
    bool setAside = false;
    if (asidePath) {
        if (rename(path, asidePath) == 0) {
            setAside = true;
        } else if (errno != ENOENT) {
            SetWhy(why, whySize, "cannot set aside", target, errno);
            unlink(temp.c_str());
            return -1;
        }
    }
    if (rename(temp.c_str(), path) != 0) {
        SetWhy(why, whySize, "cannot replace", target, errno);
        unlink(temp.c_str());
        // If the replace fails, the old file is moved back from the aside name.
        if (setAside) rename(asidePath, path);
        return -1;
    }
    // The rename itself reaches the disk with the folder.
    int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        // A failed folder flush is ignored; the new file is already in place.
        fsync(folder);
        close(folder);
    }
    return 0;
}
