// Journeys in a dungeon on the stand-in set: a new game in slot 0 handed to a dungeon the way the
// town's entry hands it, then the program's own main loop driven by an input script of
// tests/e2e/ whose frames count from the dungeon's first frame, with screenshots at given frames.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "state/state.h"
#include "support/game_fixture.h"

class DungeonJourneyFixture : public GameFixture {
protected:
    void SetUp() override;   // the stand-in set in the game's folder

    // Boots to the title and makes slot 0 a new game (the test may change it before entering).
    SaveSlot& NewGame();
    // Enters dungeon d as the town's entry does: the party's and the dungeon's pictures, the
    // visit, the dungeon's music. The dungeon's frames count from the next pass.
    void EnterFromTown(int d);
    // Loads tests/e2e/<name>, its frames moved to the dungeon's first frame, and asks for
    // screenshots after the given numbers of dungeon frames.
    void Play(const std::string& name, std::initializer_list<int> shots);
    // Runs the main loop until `frame` dungeon frames have run.
    void RunTo(int frame);
    // The screenshot taken after `frame` dungeon frames, 400 x 490, 0x00RRGGBB.
    std::vector<uint32_t> Shot(int frame) const;
    static uint32_t At(const std::vector<uint32_t>& shot, int x, int y) { return shot[size_t(y) * 400 + size_t(x)]; }
    // True when some pixel of the rectangle (right and bottom exclusive) has the colour.
    static bool Any(const std::vector<uint32_t>& shot, int x1, int y1, int x2, int y2, uint32_t colour);

    int base_ = 0;   // the program's frame number of the dungeon's first frame
};
