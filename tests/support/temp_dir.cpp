/*
 * Makes temporary folders with mkdtemp; TempDir makes one, enters it and points the kit's root at
 * it. Its destructor puts back the saved folder and root before removing the temporary folder, and
 * its helpers read and write below it.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

std::string MakeTempFolder(const std::string& prefix)
{
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    // Resolving links here makes the path match what the current folder reports once entered, even
    // when the system's temporary folder is itself a link.
    return fs::canonical(pattern).string();
}

TempDir::TempDir()
{
    // Saved before entering so the destructor can return to both.
    previousDir_ = fs::current_path().string();
    previousRoot_ = KitRootDir();
    path_ = MakeTempFolder("ravelkeep-test");   // as the kit will see it once entered
    fs::current_path(path_);
    KitSetRootDir(path_);
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code forms keep the destructor from throwing; leaving the folder comes before
    // removing it.
    fs::current_path(previousDir_, ec);
    KitSetRootDir(previousRoot_);
    fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& bytes) const
{
    fs::path full = fs::path(path_) / relative;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return full.string();
}

std::string TempDir::MakeDir(const std::string& relative) const
{
    fs::path full = fs::path(path_) / relative;
    fs::create_directories(full);
    return full.string();
}

std::string TempDir::Read(const std::string& relative) const
{
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    // A missing or unreadable file answers the same empty string as an empty file.
    if (!in) return std::string();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
