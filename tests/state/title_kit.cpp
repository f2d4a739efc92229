/*
 * Boots the game to the title flow before each test and drives it one frame at a time. held_
 * keeps, per button, the frames it stays held; each frame first steps those holds into the game's
 * hold counts, then runs the game frame. Press, ToMainMenu and ToSlotList chain presses and
 * frames, and each asserts the screen it expects, so ToSlotList must start on the main menu.
 */
#include "state/title_kit.h"

#include "shell/draw_log.h"

void TitleFixture::SetUp()
{
    GameFixture::SetUp();
    WriteEffectSounds();
    BeforeBoot();
    // A failed ASSERT here returns only from SetUp, and the test is marked failed.
    ASSERT_EQ(BootToTitle(), 0);
}

void TitleFixture::HoldButton(int button, int frames)
{
    // Only the remaining hold is stored; zeroing the game's count makes it read 1 in the next
    // frame.
    held_[button] = frames;
    gButtonHold[button] = 0;   // a fresh press, even right after another
}

void TitleFixture::Frame(int n)
{
    for (int i = 0; i < n; ++i) {
        // The holds step before the game frame, so that frame already sees the press.
        StepHeldButtons(held_);
        UpdateGameFrame();
    }
}

void TitleFixture::Press(int button)
{
    HoldButton(button);
    Frame();
}

void TitleFixture::ToMainMenu()
{
    Press(Button::CONFIRM);   // the opening ends
    ASSERT_EQ(gTitleState, TitleState::TITLE);
    Frame();
    Press(Button::CONFIRM);   // the title screen takes its key
    // The main menu is asserted only after these 60 frames.
    Frame(60);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
}

void TitleFixture::ToSlotList(int mode)
{
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::DATA_SELECT);
    // The mode is written straight into the cursor, not reached with key presses.
    gTitleMenuCursor[0] = mode;
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::SLOT_SELECT);
}

std::vector<std::string> TitleFixture::DrawsOfAFrame()
{
    StartRecording();
    Frame();
    return Describe(StopRecording());
}
