// assetgen: writes the stand-in asset set, a picture for every file name the game loads (cut
// where the game cuts it, each frame in its own colour with its number), the colour cells, and a
// short tone for every music track and sound effect.
//
//   assetgen [--pack] FOLDER
//
// --pack writes img.qar and sound.qar (scrambled with the game's key setting,
// RAVELKEEP_ARCHIVE_KEY) instead of the loose folders img/ and sound/.
#include <cstdio>
#include <cstring>
#include <string>

#include "support/asset_set.h"

int main(int argc, char** argv)
{
    bool pack = false;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pack") == 0)
            pack = true;
        else if (argv[i][0] != '-' && folder == nullptr)
            folder = argv[i];
        else
            folder = nullptr, i = argc;
    }
    if (folder == nullptr) {
        fprintf(stderr, "usage: assetgen [--pack] FOLDER\n");
        return 2;
    }
    const std::vector<AssetFile> files = MakeAssetFiles();
    std::string error;
    if (!WriteAssetFiles(files, folder, pack, &error)) {
        fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    size_t bytes = 0;
    for (const AssetFile& f : files) bytes += f.bytes.size();
    printf("assetgen: %zu files, %zu bytes, %s in %s\n", files.size(), bytes,
           pack ? "packed" : "loose", folder);
    return 0;
}
