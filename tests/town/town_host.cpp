/*
 * Sets up the town tests on top of the dungeon host, in town mode on the hub. It switches screens
 * with the menu registers zeroed, turns a frame's draws into text lines, matches those lines by
 * prefix and reads back slot 0's save file.
 */
#include "town/town_host.h"

#include <algorithm>

#include "shell/shell.h"
#include "state/state.h"

void TownHost::SetUp()
{
    DungeonHost::SetUp();
    gMode = GameMode::TOWN;
    Show(TownScene::HUB);
}

void TownHost::Show(int scene)
{
    // The cursors are reset before anything else, so a test that sets gMenuCursors after Show
    // keeps its values.
    ResetMenuCursors();
    gTownScene = scene;
    gReturnedFromDungeon = 0;
}

std::vector<std::string> TownHost::Lines(const TownFrame& f)
{
    std::vector<std::string> out;
    for (const FrameDrawCall& d : f.draws) out.push_back(Describe(d));
    return out;
}

bool TownHost::HasLine(const std::vector<std::string>& lines, const std::string& prefix)
{
    // rfind from position 0 can only match at the start of the line, which makes this a prefix
    // test.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

std::string TownHost::SavedSlot() const
{
    // A missing file reads as an empty string, the same as a file that was emptied.
    return Exists("SaveData/SaveData00.dat") ? ReadFile("SaveData/SaveData00.dat") : "";
}
