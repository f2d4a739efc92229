// Whole-file reads and all-or-nothing replacements for the game's save files. The game's save
// code keeps the records and their rules; this is the part that needs the operating system: a
// regular-file check, the reason of a failure, and a replacement that a crash, a full disk or a
// refused write can never leave half done.
#pragma once

#include <cstddef>

namespace SaveRead {
enum : int {
    FAILED = -1,   // the file exists but cannot be read (a folder, no permission, an I/O error)
    OK = 0,
    MISSING = 1,   // no file of that name
};
}

// Reads the file at `path` (relative to the working folder) into `buffer`: min(file size,
// capacity) bytes. Answers SaveRead::OK with *fileSize the file's whole size (which may be more or
// less than the capacity), MISSING, or FAILED with the reason in `why`.
int SysReadSaveFile(const char* path, void* buffer, size_t capacity, size_t* fileSize, char* why,
                    size_t whySize);

// Replaces the file at `path` with `size` bytes: they go to "<path>.tmp" in the same folder, are
// flushed to disk and then renamed over `path`, so the file is always either the old one or the
// new one. When `asidePath` is given, what stands at `path` is first renamed to it (a file the
// game could not read, kept for the player). 0, or -1 with the reason in `why`: then `path` is as
// it was and no temporary file is left.
int SysWriteSaveFile(const char* path, const void* data, size_t size, const char* asidePath,
                     char* why, size_t whySize);
