// The option list of a game in play, as its hosts show it: one frame is DrawGameOptions and
// UpdateGameOptions on the host's cursor register, with the buttons held as the frame driver
// counts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// The fake handles let each recorded call be traced to its effect or music track, at kFakeEffects
// + n or kFakeMusic + n.
constexpr int kFakeEffects = 1 << 20;   // effect n: kFakeEffects + n
constexpr int kFakeMusic = 1 << 21;

// The sound effects played in one frame, given as effect indices, along with every kit call
// recorded in that frame.
struct OptionsFrame {
    std::vector<int> effects;
    std::vector<KitCall> calls;
    // The volumes set on music track n, in order.
    std::vector<int> MusicVolumes(int n) const
    {
        std::vector<int> v;
        for (const KitCall& c : calls)
            if (c.op == "SndSetVolume" && c.handle == kFakeMusic + n) v.push_back(static_cast<int>(c.args[0]));
        return v;
    }
};

class GameOptions : public FrameDrawFixture {
protected:
    void SetUp() override
    {
        FrameDrawFixture::SetUp();
        InitStaticTables();
        gCurrentSlot = 0;
        InitSaveSlot(0);
        gSaveSlots[0].inUse = 1;
        for (int n = 0; n < kSeEffects; ++n) gSeHandles[n] = kFakeEffects + n;
        for (int n = 0; n < kBgmTracks; ++n) gBgmHandles[n] = kFakeMusic + n;
        gMode = GameMode::DUNGEON;
        gDungeonPhase = DungeonPhase::MENU;
        gDungeonMenuState = DungeonMenuState::OPTIONS;
        gMenuTop = 0;
        // The tests expect leaving the list to reset gStateTimer to 0, so it starts non-zero here.
        gStateTimer = 20;
    }

    static SaveSlot& Slot() { return CurrentSaveSlot(); }
    static int& Option(int k) { return Slot().options[k]; }

    // One frame of the list with these buttons held (1 on the first frame held).
    OptionsFrame Step(std::initializer_list<int> held = {})
    {
        // A held button's count goes up by one each frame, and any button not listed goes back to
        // 0.
        for (int b = 0; b < Button::COUNT; ++b)
            gButtonHold[b] = std::find(held.begin(), held.end(), b) != held.end() ? gButtonHold[b] + 1 : 0;
        OptionsFrame f;
        f.calls = Recorded([&] {
            DrawGameOptions(&cursor_);
            UpdateGameOptions(&cursor_);
        });
        for (const KitCall& c : f.calls)
            if (c.op == "SndPlay" && c.handle >= kFakeEffects && c.handle < kFakeEffects + kSeEffects)
                f.effects.push_back(c.handle - kFakeEffects);
        return f;
    }
    // The empty frame first clears the button's count, so the next frame counts as a fresh press
    // at 1.
    OptionsFrame Press(int button)
    {
        Step();
        return Step({button});
    }

    // The host's cursor register. Both DrawGameOptions and UpdateGameOptions read and write it
    // through a pointer.
    int cursor_ = 0;
};

}  // namespace

TEST_F(GameOptions, TheRowsWrapAndScrollFiveAtATime)
{
    struct Move {
        int row, top, button, toRow, toTop;
    };
    // Five rows show at once. Going down from row 4 scrolls the top to 1. Up from row 0 wraps to
    // row 9 on the last page with top 5, and down from row 9 wraps back to 0 with top 0. Every
    // move plays effect 3.
    const Move moves[] = {
        {4, 0, Button::DOWN, 5, 1}, {0, 0, Button::UP, 9, 5}, {9, 5, Button::DOWN, 0, 0},
        {5, 1, Button::UP, 4, 1},   {5, 5, Button::UP, 4, 4}, {2, 0, Button::DOWN, 3, 0},
    };
    for (const Move& m : moves) {
        cursor_ = m.row;
        gMenuTop = m.top;
        EXPECT_EQ(Press(m.button).effects, std::vector<int>{3});
        EXPECT_EQ(cursor_, m.toRow) << m.row;
        EXPECT_EQ(gMenuTop, m.toTop) << m.row;
        EXPECT_EQ(gCursorTimer, 0);
    }
}

TEST_F(GameOptions, HeldDownRepeatsEveryThirdFrameAfterTheFifteenthAndStopsAtTheLastRow)
{
    std::vector<int> movedAt;
    for (int hold = 1; hold <= 60; ++hold) {
        const int before = cursor_;
        Step({Button::DOWN});
        if (cursor_ != before) movedAt.push_back(hold);
    }
    // The cursor moves on the first held frame, then on frame 18 and every third frame after that.
    // It reaches row 9 at frame 39 and does not wrap while the button is held.
    EXPECT_EQ(movedAt, (std::vector<int>{1, 18, 21, 24, 27, 30, 33, 36, 39}));
    EXPECT_EQ(cursor_, 9);
    EXPECT_EQ(gMenuTop, 5);
}

TEST_F(GameOptions, LeftAndRightStepAValueWithinItsRangeOncePerPress)
{
    cursor_ = 0;   // the difficulty: 0..2, or 0..3 with the carried switch 7 on
    Option(GameOption::DIFFICULTY) = 0;
    // At a range limit, a press changes nothing and plays no sound.
    EXPECT_EQ(Press(Button::LEFT).effects, std::vector<int>{}) << "nothing below 0";
    for (int v = 1; v <= 2; ++v) {
        EXPECT_EQ(Press(Button::RIGHT).effects, std::vector<int>{3});
        EXPECT_EQ(Option(GameOption::DIFFICULTY), v);
    }
    EXPECT_EQ(Press(Button::RIGHT).effects, std::vector<int>{});
    EXPECT_EQ(Option(GameOption::DIFFICULTY), 2);
    Slot().carrySwitches[7] = 1;
    EXPECT_EQ(Press(Button::RIGHT).effects, std::vector<int>{3});
    EXPECT_EQ(Option(GameOption::DIFFICULTY), 3);

    cursor_ = 4;   // the HP display: held, it changes once
    Option(GameOption::HP_DISPLAY) = 0;
    Step();
    // One press, then 40 held frames: the HP display steps once and does not repeat.
    for (int i = 0; i < 40; ++i) Step({Button::RIGHT});
    EXPECT_EQ(Option(GameOption::HP_DISPLAY), 1);
}

TEST_F(GameOptions, EachRowEditsItsOption)
{
    const int options[] = {GameOption::DIFFICULTY, GameOption::NO_AUTO_SAVE, GameOption::LAST_COMMAND,
                           GameOption::MINIMAP,    GameOption::HP_DISPLAY,   GameOption::MENU_SIDE,
                           GameOption::AUTO_MOVE,  GameOption::QUICK_TRAINING, GameOption::BGM_VOLUME,
                           GameOption::SE_VOLUME};
    // Rows 0 to 9 map to the options in the order above, and pressing right on a row changes only
    // that row's option.
    for (int row = 0; row < 10; ++row) {
        cursor_ = row;
        for (int k : options) Option(k) = 0;
        Press(Button::RIGHT);
        for (int k : options) EXPECT_EQ(Option(k), k == options[row] ? 1 : 0) << "row " << row << " option " << k;
    }
}

TEST_F(GameOptions, TheMusicVolumeChangesThePlayingMusicAtOnceWithoutRestartingIt)
{
    PlayBgm(5, -1.0f);
    cursor_ = 8;
    Option(GameOption::BGM_VOLUME) = 1;
    // Level 0 sets track 5 to volume 0 in the same frame. Level 1 sets 0.25 × 255, which truncates
    // to 63, and the track is neither played again nor replaced.
    OptionsFrame f = Press(Button::LEFT);
    EXPECT_EQ(f.MusicVolumes(5), std::vector<int>{0}) << "silent in the same frame";
    f = Press(Button::RIGHT);
    EXPECT_EQ(f.MusicVolumes(5), std::vector<int>{static_cast<int>(0.25f * 255.0f)});
    for (const KitCall& c : f.calls) EXPECT_TRUE(c.op != "SndPlay" || c.handle != kFakeMusic + 5) << "not restarted";
    EXPECT_EQ(gCurrentBgm, 5);

    // The effect volume's own click already plays at the new volume.
    cursor_ = 9;
    Option(GameOption::SE_VOLUME) = 2;
    f = Press(Button::RIGHT);
    int volume = -1;
    for (const KitCall& c : f.calls)
        if (c.op == "SndSetVolume" && c.handle == kFakeEffects + 3) volume = static_cast<int>(c.args[0]);
    // The click (effect 3) is set to 3 × gSeMasterVolume × 255, the new level of 3, before it
    // plays.
    EXPECT_EQ(volume, static_cast<int>(static_cast<float>(3 * gSeMasterVolume * 255.0)));
}

TEST_F(GameOptions, LeavingGoesBackToTheHostsListAndKeepsTheChanges)
{
    // From the dungeon menu: its top page, the cursor on the options row.
    cursor_ = 3;
    gDungeonMenuCursors[0] = 3;
    Option(GameOption::MINIMAP) = 0;
    Press(Button::RIGHT);
    // Cancel plays effect 1 and returns to the top page, putting 3 in menu cursor 2 and 0 in
    // cursor 0. The minimap change stays.
    EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[2], 3);
    EXPECT_EQ(gDungeonMenuCursors[0], 0);
    EXPECT_EQ(gStateTimer, 0);
    EXPECT_EQ(Option(GameOption::MINIMAP), 1);

    // From the town hub: the hub's own list.
    gMode = GameMode::TOWN;
    gMenuStates[0] = 2;
    cursor_ = 6;
    gStateTimer = 30;
    // In town, confirm plays effect 2 and leaves too, resetting the hub's menu state, the row and
    // the timer.
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{2});
    EXPECT_EQ(cursor_, 0);
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(gStateTimer, 0);
}

TEST_F(GameOptions, AChangeReachesTheSlotFileWithTheNextSave)
{
    cursor_ = 1;   // saving on entering and leaving a dungeon: switched off
    Option(GameOption::NO_AUTO_SAVE) = 0;
    Press(Button::RIGHT);
    // SaveGame returns 0 here, and the file holds the raw SaveSlot bytes. The option is read as a
    // 4-byte int at its offset inside options.
    ASSERT_EQ(SaveGame(), 0);
    const std::string file = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(file.size(), sizeof(SaveSlot));
    int32_t stored = 0;
    std::memcpy(&stored, file.data() + offsetof(SaveSlot, options) + 4 * GameOption::NO_AUTO_SAVE, 4);
    EXPECT_EQ(stored, 1);
}

TEST_F(GameOptions, TheListShowsFiveRowsTheValuesTheDescriptionAndTheThumb)
{
    cursor_ = 7;
    gMenuTop = 5;
    Option(GameOption::BGM_VOLUME) = 3;
    gStateTimer = 20;
    // With top 5 the visible rows are 5 to 9. Their labels are spaced 36 pixels apart, from y 26
    // to y 170, and row 4's label is not drawn.
    const std::vector<std::string> draws = Draws([&] { DrawGameOptions(&cursor_); });
    auto drew = [&](const std::string& line) { return std::find(draws.begin(), draws.end(), line) != draws.end(); };
    EXPECT_TRUE(drew("6:25 at 38,26")) << "row 5's label first";
    EXPECT_TRUE(drew("6:29 at 38,170"));
    EXPECT_FALSE(drew("6:24 at 38,26"));
    EXPECT_TRUE(drew("53:403 centred 294,141 scale 1 mirror 0")) << "the music volume's digit 3";
    EXPECT_TRUE(drew("56:16 over 380,104-383,178")) << "the thumb at top 5";
    EXPECT_EQ(gMenuCount, 10);
    bool description = false;
    // rfind at position 0 tests that a draw line starts with the description's partial draw at
    // 6,225.
    for (const std::string& d : draws) description = description || d.rfind("6:186 part at 6,225", 0) == 0;
    EXPECT_TRUE(description);
}
