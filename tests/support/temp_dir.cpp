#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/files.h"

namespace fs = std::filesystem;

TempDir::TempDir()
{
    previousDir_ = fs::current_path().string();
    previousRoot_ = KitRootDir();
    std::string pattern = (fs::temp_directory_path() / "ravelkeep-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
    fs::current_path(path_);
    path_ = fs::current_path().string();   // as the kit will see it
    KitSetRootDir(path_);
}

TempDir::~TempDir()
{
    std::error_code ec;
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
    if (!in) return std::string();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
