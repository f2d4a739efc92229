// The stand-in asset set, written once per test run into a temporary folder (as loose files and
// as archives) and linked into the folder a game runs in.
#pragma once

#include <string>
#include <vector>

#include "support/asset_set.h"

// Every file of the set.
const std::vector<AssetFile>& StandInSetFiles();
// The folder that holds the set, loose or packed into archives.
const std::string& StandInSetFolder(bool packed);
// Links every entry of the set's folder into `to`.
void LinkStandInSet(const std::string& to, bool packed = false);
