// A booted game in a dungeon, for tests of the dungeon scene: the static tables filled, slot 0
// made a game with the party given, every frame and sound with a fake handle (so the recorder
// tells which frame was drawn where and which effect or track played), and floors of the test's
// own written as character maps.
//
//   TEST_F(DungeonHost, Something) {
//       UseFloor(0, 0, kCorridor);    // a map in the floor text format
//       Enter(0);                     // EnterDungeon as the town's entry does
//       DungeonFrame f = Frame({Button::UP});
//       EXPECT_EQ(f.Played(), std::vector<int>{84});
//   }
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "state/state.h"

constexpr int kDungeonFakeEffects = 1 << 20;   // effect n: kDungeonFakeEffects + n
constexpr int kDungeonFakeMusic = 1 << 21;     // track n: kDungeonFakeMusic + n

// What one frame did.
struct DungeonFrame {
    std::vector<FrameDrawCall> draws;
    std::vector<int> effects;          // sound effects played, in order
    std::vector<int> music;            // tracks started, in order
    int musicStops = 0;                // sweeps that stopped every track
    int effectStops = 0;               // sweeps that stopped every effect
    std::vector<std::string> loads;    // pictures loaded, by file name

    std::vector<FrameDrawCall> Of(int slot) const;   // the draws of one slot
    bool Loaded(const std::string& file) const;
    bool Drew(const std::string& line) const;        // a draw described so (Describe)
};

class DungeonHost : public FrameDrawFixture {
protected:
    void SetUp() override;

    static SaveSlot& Slot() { return CurrentSaveSlot(); }
    // Slot 0 afresh: the party (characters by position, -1 ends it), every HP at its maximum, no
    // accessories, default options, nothing seen, visited or taken.
    static SaveSlot& MakeSlot(std::initializer_list<int> party = {0});

    // A floor of the test's own in place of (dungeon, floor): its event map in the floor text
    // format (30 rows "yNN " + 30 two-character cells; the tiles and strips are derived).
    void UseFloor(int dungeon, int floor, const std::string& events);
    // An event map from its first rows (row 0 first), each row's cells from column 0 as in the
    // text format ("##", ". ", "~~", "D0", ...); the rest of each row and the rows below are walls.
    static std::string FloorMap(std::initializer_list<std::string> rows);
    // Enters dungeon d as the town's entry does: EnterDungeon, phase EXPLORE, no story event.
    static void Enter(int d);

    // One frame of the game (the frame driver with the dungeon's scene) with these buttons held:
    // hold counters as the main loop keeps them, 1 on the first frame held.
    DungeonFrame Frame(std::initializer_list<int> held = {});
    // n frames with the same buttons held; answers the last.
    DungeonFrame Frames(int n, std::initializer_list<int> held = {});
    // One frame as Frame runs it, but unrecorded: for walks of many frames that look only at
    // where the player got to.
    static void Pass(std::initializer_list<int> held = {});
    // A frame with nothing held, then one with the button pressed (hold count 1); answers that one.
    DungeonFrame Press(int button);

    // The player's cell.
    static int CellX() { return gPlayerX / 48; }
    static int CellY() { return gPlayerY / 48; }
    // Puts the player on the centre of a cell.
    static void PutPlayer(int x, int y);
    // Marks a cell visited with its reveal counter at n (5 or more: drawn whole, acting).
    static void Reveal(int x, int y, int n = 30);

private:
    std::vector<std::unique_ptr<FloorLayout>> floors_;
};
