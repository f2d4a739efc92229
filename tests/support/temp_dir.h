// A temporary working folder for a test: made fresh, entered (it becomes the kit's start-up
// folder too), and left and removed again when the object goes.
#pragma once

#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file below the folder, making its parent folders; answers its full path.
    std::string Write(const std::string& relative, const std::string& bytes) const;
    // Makes a folder (and its parents) below the folder; answers its full path.
    std::string MakeDir(const std::string& relative) const;
    std::string Read(const std::string& relative) const;   // empty when missing

private:
    std::string path_;
    std::string previousDir_;
    std::string previousRoot_;
};

// A fresh empty folder below the system's temporary folder, named "<prefix>-XXXXXX", as an
// absolute path without symbolic links; throws when none can be made. The caller removes it.
std::string MakeTempFolder(const std::string& prefix);
