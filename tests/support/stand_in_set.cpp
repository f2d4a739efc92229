#include "support/stand_in_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct GeneratedSet {
    std::string root;
    std::string loose;
    std::string packed;
    std::vector<AssetFile> files;

    GeneratedSet() : root(MakeTempFolder("ravelkeep-assets")), loose(root + "/loose"), packed(root + "/packed")
    {
        files = MakeAssetFiles();
        std::string error;
        if (!WriteAssetFiles(files, loose, false, &error) || !WriteAssetFiles(files, packed, true, &error))
            ADD_FAILURE() << error;
    }
    ~GeneratedSet()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

const GeneratedSet& Set()
{
    static GeneratedSet set;
    return set;
}

}  // namespace

const std::vector<AssetFile>& StandInSetFiles()
{
    return Set().files;
}

const std::string& StandInSetFolder(bool packed)
{
    return packed ? Set().packed : Set().loose;
}

void LinkStandInSet(const std::string& to, bool packed)
{
    for (const fs::directory_entry& e : fs::directory_iterator(StandInSetFolder(packed)))
        fs::create_directory_symlink(e.path(), fs::path(to) / e.path().filename());
}
