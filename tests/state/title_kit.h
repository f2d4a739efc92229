// The title-flow test kit: a game booted to the opening (static tables, fresh save files, a
// stand-in sound per effect number), frames of the frame driver with buttons held by the test,
// the road to the main menu, and the effects played by number.
//
//   TEST_F(TitleFixture, Something) {
//       ToMainMenu();
//       StartSounds();
//       Press(Button::DOWN);
//       EXPECT_EQ(TakeSounds(), std::vector<int>{3});
//   }
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

class TitleFixture : public GameFixture {
protected:
    void SetUp() override;
    // Runs before the boot, in the game's empty folder: a place to put save files.
    virtual void BeforeBoot() {}

    // A button pressed afresh in the next frame and held for `frames` frames: its hold count
    // reads 1, 2, ... in those frames and 0 after.
    void HoldButton(int button, int frames = 1);
    // Frames of the frame driver (the title flow or the town, then the clocks and upkeep).
    void Frame(int n = 1);
    // The button pressed in the next frame, and that frame.
    void Press(int button);
    // Through the opening and the title screen to the main menu's first frame.
    void ToMainMenu();
    // From the main menu (cursor on its first row) to the slot list in `mode`.
    void ToSlotList(int mode);
    // The next frame, with what it draws described one call a line (shell/draw_log.h).
    std::vector<std::string> DrawsOfAFrame();

    void StartSounds() { StartRecording(); }
    std::vector<int> TakeSounds() { return EffectsPlayed(StopRecording()); }

private:
    int held_[Button::COUNT] = {};
};
