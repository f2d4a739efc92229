// The stand-in asset set: a picture for every file name the game loads, cut exactly where the
// game's own frame layouts cut it (each frame a flat colour with an outline and its number, the
// colour key around the frames), the 8 x 8 colour cells, and a short tone for every music track
// and sound effect. Nothing of it is taken from the game's data.
//
// Used by tools/assetgen (which writes the set for the README's game command) and by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The colour key of the game's pictures, (0, 128, 128): the background around the frames.
constexpr uint32_t kAssetKeyColour = 0xFF008080;

// One picture name of the set: an image id and the numbers LoadImage is called with, and the file
// name they give. Several ids may share a file (ids 24..27, the portraits, ...).
struct AssetPictureName {
    int id;
    int a;
    int b;
    std::string path;
};

// Every image id of the game with every number it is loaded with, in id order.
std::vector<AssetPictureName> AssetPictureNames();

// A painted rectangle: every distinct frame rectangle once, in the order they are painted (the
// larger first, so a smaller frame lying on a larger one stays visible).
struct AssetRect {
    int x, y, w, h;
    uint32_t fill;      // 0xAARRGGBB
    uint32_t outline;   // the 1-pixel border; frames thinner than 3 pixels are all fill
    int label;          // the frame number written in it (the first frame with this rectangle)
};

// A frame the layout cuts, and the painted rectangle it shows.
struct AssetFrame {
    int frame;
    int rect;   // index into AssetPicture::rects
};

struct AssetPicture {
    std::string path;
    bool jpeg = false;
    int w = 0, h = 0;
    std::vector<AssetRect> rects;
    std::vector<AssetFrame> frames;   // by frame number
    std::vector<uint32_t> argb;       // w x h, top row first, before the colour key
};

// The picture of a name, painted from its id's layout.
AssetPicture PaintAssetPicture(const AssetPictureName& name);

// Colour cell i (0..63) of "img/Color.tga", 0xAARRGGBB.
uint32_t AssetColourCell(int i);

// The music and sound-effect numbers the set covers.
constexpr int kAssetMusicTracks = 21;   // 0..20
constexpr int kAssetSoundEffects = 128; // 0..127

struct AssetFile {
    std::string path;   // relative, "/" separated
    std::vector<uint8_t> bytes;
};

// Every file of the set: the pictures, "img/Color.tga", the music and the effects.
std::vector<AssetFile> MakeAssetFiles();

// The one picture of the set that image id `id` loads with number a (path empty when it loads
// none), for a test or a tool that needs only a few pictures.
AssetFile MakeAssetPictureFile(int id, int a);

// Writes files below folder: loose, or packed into one archive per top folder ("img.qar",
// "sound.qar") scrambled with the game's key setting. False with *error set on failure.
bool WriteAssetFiles(const std::vector<AssetFile>& files, const std::string& folder, bool pack,
                     std::string* error);
