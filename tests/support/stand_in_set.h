// The stand-in asset set, written once per test run into a temporary folder (as loose files and
// as archives) and linked into the folder a game runs in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/asset_set.h"

// Every file of the set.
const std::vector<AssetFile>& StandInSetFiles();
// The folder that holds the set, loose or packed into archives.
const std::string& StandInSetFolder(bool packed);
// Links every entry of the set's folder into `to`.
void LinkStandInSet(const std::string& to, bool packed = false);
// Frame `frame` of a picture of the set: the colour it is painted with (inside its outline),
// 0x00RRGGBB, and its size; a failure of the test when the picture has no such frame.
struct StandInFrame {
    uint32_t fill = 0;
    int w = 0, h = 0;
};
StandInFrame StandInPaintedFrame(const std::string& path, int frame);
uint32_t StandInFrameFill(const std::string& path, int frame);
