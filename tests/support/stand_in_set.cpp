#include "support/stand_in_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct GeneratedSet {
    std::string root;
    std::string loose;
    std::string packed;
    std::vector<AssetFile> files;

    // root is declared before loose and packed, so it is made first; reordering the fields would
    // build their paths from an empty root.
    GeneratedSet() : root(MakeTempFolder("ravelkeep-assets")), loose(root + "/loose"), packed(root + "/packed")
    {
        files = MakeAssetFiles();
        std::string error;
        // The packed copy is written only when the loose one succeeded; a failure is reported to
        // the running test and the set is kept as far as it got.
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
    // Function-local static: made on the first call, and destroyed, with its folder, when the
    // program exits.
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
    // One link per top-level entry of the set's folder; a name already present in `to` makes the
    // call throw.
    for (const fs::directory_entry& e : fs::directory_iterator(StandInSetFolder(packed)))
        fs::create_directory_symlink(e.path(), fs::path(to) / e.path().filename());
}

StandInFrame StandInPaintedFrame(const std::string& path, int frame)
{
    static std::map<std::string, AssetPicture> painted;
    // Only a found picture is stored, so an unknown path is searched again on every call.
    if (!painted.count(path))
        for (const AssetPictureName& name : AssetPictureNames())
            if (name.path == path) painted.emplace(path, PaintAssetPicture(name));
    const auto found = painted.find(path);
    if (found == painted.end()) {
        ADD_FAILURE() << "the stand-in set has no " << path;
        return {};
    }
    for (const AssetFrame& f : found->second.frames)
        if (f.frame == frame) {
            const AssetRect& r = found->second.rects[size_t(f.rect)];
            // The mask drops the alpha byte, so a fill of 0xFF336699 answers 0x336699.
            return {r.fill & 0xFFFFFF, r.w, r.h};
        }
    ADD_FAILURE() << path << " has no frame " << frame;
    return {};
}

uint32_t StandInFrameFill(const std::string& path, int frame)
{
    return StandInPaintedFrame(path, frame).fill;
}
