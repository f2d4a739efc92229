// A booted game in the town, for tests of the town's screens: the dungeon host's game (static
// tables, slot 0 a game with the party given, fake frame, sound and music handles, frames run
// through the frame driver with buttons held) with the town's mode and the hub's first state.
//
//   TEST_F(TownHost, Something) {
//       TownFrame f = Frame({Button::RIGHT});
//       EXPECT_EQ(gMenuCursors[0], 1);
//       EXPECT_EQ(f.effects, std::vector<int>{3});
//   }
#pragma once

#include <string>
#include <vector>

#include "dungeon/dungeon_host.h"
#include "town/town.h"

using TownFrame = DungeonFrame;

class TownHost : public DungeonHost {
protected:
    void SetUp() override;

    // Puts the town on screen `scene` with the menu registers zeroed.
    static void Show(int scene);
    // The upper-view draws of one frame as DescribeDraw lines ("65:0 at 0,0", ...).
    static std::vector<std::string> Lines(const TownFrame& f);
    // Whether a line starts with `prefix` among the lines.
    static bool HasLine(const std::vector<std::string>& lines, const std::string& prefix);
    // The slot file of slot 0 as the last save wrote it ("" when none was written).
    std::string SavedSlot() const;
};
