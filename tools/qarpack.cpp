// qarpack: packs a folder into an asset archive that stands in for it (img/ -> img.qar).
//
//   qarpack [-v VERSION] [-s] [-p CODEPAGE] FOLDER OUT
//
// The key string is the game's setting: the environment variable RAVELKEEP_ARCHIVE_KEY, else the
// build's default (none when empty). Names are written as their bytes are on disk.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/archive_writer.h"

namespace fs = std::filesystem;

namespace {

// Set by -s and read in AddChildren, so every file member is then stored with compress false.
bool gStoreOnly = false;

// The result counts 100-nanosecond ticks from the epoch named by kUnixEpochInFileTime, rather than
// from the Unix epoch. Any error reading the time gives 0, and a time before that epoch is clamped
// to 0.
uint64_t FileTimeOf(const fs::path& path)
{
    std::error_code error;
    fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return 0;
    auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    // Nanoseconds divided by 100 give the tick count; this truncates toward zero.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    const int64_t kUnixEpochInFileTime = 116444736000000000;
    return (uint64_t)std::max<int64_t>(0, ticks + kUnixEpochInFileTime);
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>* out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching end of file sets failbit, so only badbit tells a real read error apart from a
    // normal end.
    return !in.bad();
}

// The folder's files and subfolders, sorted by name; the output file itself is left out.
// Symbolic links are skipped with a message: the archive holds what lies in the folder, and a
// link back up the tree would never end.
bool AddChildren(const fs::path& folder, const fs::path& output, ArcWriterNode* node, int* files)
{
    // The entries are collected first and sorted by file name afterwards, because directory
    // iteration order is unspecified; this makes two runs over the same folder produce the same
    // member order.
    std::vector<fs::directory_entry> children;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        children.push_back(*it);
    if (error) {
        fprintf(stderr, "qarpack: cannot list %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    std::sort(children.begin(), children.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) {
                  return a.path().filename() < b.path().filename();
              });
    for (const fs::directory_entry& e : children) {
        // When OUT does not exist yet, equivalent reports an error and false, so nothing is
        // skipped. The same error object is overwritten by symlink_status just below.
        if (fs::equivalent(e.path(), output, error)) continue;
        std::string name = e.path().filename().string();
        // symlink_status describes the link itself rather than its target, which is what lets the
        // check below see symbolic links at all.
        const fs::file_status status = e.symlink_status(error);
        if (error) {
            fprintf(stderr, "qarpack: cannot read %s: %s\n", e.path().c_str(), error.message().c_str());
            return false;
        }
        if (fs::is_symlink(status)) {
            fprintf(stderr, "qarpack: skipped the symbolic link %s\n", e.path().c_str());
            continue;
        }
        if (fs::is_directory(status)) {
            // A folder member gets its children by recursion before it is moved into the parent,
            // and it takes its times from the folder on disk.
            ArcWriterNode dir = ArcWriterDir(name, {});
            dir.creationTime = dir.lastAccessTime = dir.lastWriteTime = FileTimeOf(e.path());
            if (!AddChildren(e.path(), output, &dir, files)) return false;
            node->children.push_back(std::move(dir));
        } else if (fs::is_regular_file(status)) {
            ArcWriterNode file;
            file.name = name;
            if (!ReadFile(e.path(), &file.content)) {
                fprintf(stderr, "qarpack: cannot read %s\n", e.path().c_str());
                return false;
            }
            file.attributes = 0x20;
            file.creationTime = file.lastAccessTime = file.lastWriteTime = FileTimeOf(e.path());
            // Compress only what gets smaller.
            file.compress = !gStoreOnly &&
                ArcWriterCompress(file.content.data(), file.content.size(), -1).size() < file.content.size();
            node->children.push_back(std::move(file));
            (*files)++;
        } else {
            fprintf(stderr, "qarpack: skipped %s, which is neither a file nor a folder\n", e.path().c_str());
        }
    }
    return true;
}

int Usage()
{
    fprintf(stderr,
            "usage: qarpack [-v VERSION] [-s] [-p CODEPAGE] FOLDER OUT\n"
            "  -v  format version 1..6 (default 5)\n"
            "  -s  store every member uncompressed\n"
            "  -p  code page of the names, versions 4..6 (default 932)\n"
            "The key string is RAVELKEEP_ARCHIVE_KEY, else the build's default.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    ArcWriterOptions options;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if ((arg == "-v" || arg == "-p") && i + 1 < argc) {
            char* end;
            unsigned long long value = strtoull(argv[++i], &end, 10);
            if (*end != 0) return Usage();
            if (arg == "-v") options.version = (int)value;
            else options.codePage = value;
        } else if (arg == "-s") {
            gStoreOnly = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 2 || options.version < 1 || options.version > 6) return Usage();
    // This runs after every option has been parsed, so the key setting is applied to the final
    // options.
    ArcWriterUseGameKey(&options);

    fs::path folder = operands[0];
    fs::path output = operands[1];
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fprintf(stderr, "qarpack: %s is not a folder\n", folder.c_str());
        return 1;
    }
    ArcWriterNode root = ArcWriterDir("", {});
    int files = 0;
    if (!AddChildren(folder, output, &root, &files)) return 1;
    std::vector<uint8_t> bytes;
    // ArcWriterWrite reports its failures by throwing, and they are turned into exit status 1
    // here.
    try {
        bytes = ArcWriterWrite(root, options);
    } catch (const std::exception& e) {
        fprintf(stderr, "qarpack: %s\n", e.what());
        return 1;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    // The stream is closed before it is tested, so that a failure while flushing the buffered
    // bytes also reaches the error message.
    out.close();
    if (!out) {
        fprintf(stderr, "qarpack: cannot write %s\n", output.c_str());
        return 1;
    }
    printf("qarpack: %d files, %zu bytes, version %d\n", files, bytes.size(), options.version);
    return 0;
}
