// The main menu and data select: their rows, keys, where each row leads, and the slot list's
// opening place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/draw_log.h"
#include "state/save_bytes.h"
#include "state/title_kit.h"

namespace {

// One row of the list-moving table: whether the clear award is set, the screen and cursor row
// before, the button and how long it is held, then the cursor, row count and sounds wanted after
// one frame.
struct Move {
    const char* what;
    // Sets gPlayingLevel[Award::CLEAR]; per the cases, a clear raises the main menu from 3 rows to
    // 7 and the data select from 2 to 3.
    bool cleared;
    TitleState screen;
    int cursor;
    int button;
    // The hold count in the frame itself; 1 is a fresh press.
    int hold;
    int wantCursor;
    int wantRows;
    std::vector<int> sounds;
};

class MainMenu : public TitleFixture {};

}  // namespace

TEST_F(MainMenu, MenuListsMoveWrapAndStopAsTheirRowsAllow)
{
    // A fresh press wraps at either end; a long hold does not wrap: held 18 frames on the last of
    // 3 rows nothing moves or sounds, while held 21 frames on row 2 of 7 the cursor steps to 3
    // with sound 3.
    const Move moves[] = {
        {"main menu down", false, TitleState::MAIN_MENU, 0, Button::DOWN, 1, 1, 3, {3}},
        {"main menu wraps to the top", false, TitleState::MAIN_MENU, 2, Button::DOWN, 1, 0, 3, {3}},
        {"main menu wraps to the bottom", false, TitleState::MAIN_MENU, 0, Button::UP, 1, 2, 3, {3}},
        {"after a clear, seven rows", true, TitleState::MAIN_MENU, 2, Button::DOWN, 1, 3, 7, {3}},
        {"after a clear, up wraps to row 6", true, TitleState::MAIN_MENU, 0, Button::UP, 1, 6, 7, {3}},
        {"held down stops on the last row", false, TitleState::MAIN_MENU, 2, Button::DOWN, 18, 2, 3, {}},
        {"held down repeats", true, TitleState::MAIN_MENU, 2, Button::DOWN, 21, 3, 7, {3}},
        {"data select down", false, TitleState::DATA_SELECT, 0, Button::DOWN, 1, 1, 2, {3}},
        {"data select wraps", false, TitleState::DATA_SELECT, 1, Button::DOWN, 1, 0, 2, {3}},
        {"after a clear, three rows", true, TitleState::DATA_SELECT, 1, Button::DOWN, 1, 2, 3, {3}},
    };
    ToMainMenu();
    for (const Move& m : moves) {
        gPlayingLevel[Award::CLEAR] = m.cleared ? 1 : 0;
        gTitleState = m.screen;
        gTitleMenuCursor[0] = m.cursor;
        HoldButton(m.button);
        // One short, since the frame run next counts itself as held.
        gButtonHold[m.button] = m.hold - 1;   // held that long already
        StartSounds();
        Frame();
        EXPECT_EQ(TakeSounds(), m.sounds) << m.what;
        EXPECT_EQ(gTitleMenuCursor[0], m.wantCursor) << m.what;
        EXPECT_EQ(gTitleState, m.screen) << m.what;
        EXPECT_EQ(gMenuCount, m.wantRows) << m.what;
        Frame();
    }
}

// Rows 1..4 open their screens with sound 7; rows 5 and 6 play sound 12 and leave the state and
// cursor as they were.
TEST_F(MainMenu, EachMainMenuRowLeadsToItsScreenAndRowsFiveAndSixRefuse)
{
    const struct {
        int row;
        TitleState screen;
        int sound;
        int cursorAfter;
    } rows[] = {
        {1, TitleState::MANUAL, 7, 0},     {2, TitleState::OPTIONS, 7, 0},
        {3, TitleState::AWARD_LIST, 7, 0}, {4, TitleState::SHOP, 7, 4},
        {5, TitleState::MAIN_MENU, 12, 5}, {6, TitleState::MAIN_MENU, 12, 6},
    };
    ToMainMenu();
    // The clear makes seven rows, so rows 5 and 6 exist to be refused.
    gPlayingLevel[Award::CLEAR] = 1;
    for (const auto& r : rows) {
        gTitleState = TitleState::MAIN_MENU;
        gTitleMenuCursor[0] = r.row;
        // All three clocks start at 9 so that a reset is seen: entering a screen leaves
        // gSceneFrame 0 and gCursorTimer 1, a refusal lets gSceneFrame tick on to 10.
        gSceneFrame = gStateTimer = gCursorTimer = 9;
        StartSounds();
        Press(Button::CONFIRM);
        EXPECT_EQ(TakeSounds(), std::vector<int>{r.sound}) << r.row;
        EXPECT_EQ(gTitleState, r.screen) << r.row;
        if (r.screen == TitleState::MAIN_MENU) {
            EXPECT_EQ(gTitleMenuCursor[0], r.cursorAfter);
            EXPECT_EQ(gSceneFrame, 10) << "a refusal changes nothing";
            continue;
        }
        // Entered in this frame: the frame driver then counted the frame.
        EXPECT_EQ(gSceneFrame, 0) << r.row;
        EXPECT_EQ(gCursorTimer, 1) << r.row;
        // Only these two screens are checked for a state timer of 1.
        if (r.screen == TitleState::AWARD_LIST || r.screen == TitleState::SHOP) {
            EXPECT_EQ(gStateTimer, 1);
        }
    }
    // The side screens go back to the main menu on their own row.
    for (const auto& r : rows) {
        // The rows are in order, so this stops after the manual, options and award list; the
        // shop's way back is not checked here.
        if (r.row > 3) break;
        gTitleState = r.screen;
        Press(Button::CANCEL);
        EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
        EXPECT_EQ(gTitleMenuCursor[0], r.row);
    }
}

// Confirm on row 0 reaches the data select; cancel from it plays sound 1 and returns to main menu
// row 0, and a cancel from the main menu on any row reaches the title, whose logo picture is
// loaded again.
TEST_F(MainMenu, CancelGoesBackOneScreen)
{
    ToMainMenu();
    Press(Button::CONFIRM);
    ASSERT_EQ(gTitleState, TitleState::DATA_SELECT);
    gTitleMenuCursor[0] = 1;
    StartSounds();
    Press(Button::CANCEL);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gTitleMenuCursor[0], 0);

    gTitleMenuCursor[0] = 2;
    StartRecording();
    Press(Button::CANCEL);
    std::vector<KitCall> calls = StopRecording();
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    EXPECT_EQ(gTitleMenuCursor[0], 0);
    bool titlePicture = false;
    for (const KitCall& c : calls) titlePicture |= c.op == "GfxLoadImage" && c.text == "img/00/TitleLogo00.jpg";
    EXPECT_TRUE(titlePicture);
}

TEST_F(MainMenu, DataSelectOpensOnContinueWhenAnyOfTheSixSlotsIsInUse)
{
    ToMainMenu();
    const struct {
        int record;
        int want;
    } cases[] = {{-1, 0}, {0, 1}, {5, 1}, {6, 0}, {7, 0}};
    for (const auto& c : cases) {
        for (SaveSlot& s : gSaveSlots) s.inUse = 0;
        if (c.record >= 0) gSaveSlots[c.record].inUse = 1;
        gTitleState = TitleState::MAIN_MENU;
        gTitleMenuCursor[0] = 0;
        Press(Button::CONFIRM);
        EXPECT_EQ(gTitleState, TitleState::DATA_SELECT);
        EXPECT_EQ(gTitleMenuCursor[0], c.want) << c.record;
    }
}

TEST_F(MainMenu, TheSlotListOpensOnTheLastSlotInTheMiddleRowWherePossible)
{
    ToMainMenu();
    // Three rows in view put the last slot in the middle: the top is slot minus 1, kept within
    // 0..3, so slot 4 gives 3 and slot 5 stays at 3.
    const int tops[6] = {0, 0, 1, 2, 3, 3};
    for (int slot = 0; slot < 6; ++slot) {
        gCommonData.lastSlot = slot;
        gTitleState = TitleState::DATA_SELECT;
        gTitleMenuCursor[0] = 1;
        StartSounds();
        Press(Button::CONFIRM);
        EXPECT_EQ(TakeSounds(), std::vector<int>{7});
        EXPECT_EQ(gTitleState, TitleState::SLOT_SELECT);
        EXPECT_EQ(gDataSelectMode, DataSelectMode::CONTINUE);
        EXPECT_EQ(gTitleMenuCursor[0], slot);
        EXPECT_EQ(gMenuTop, tops[slot]) << slot;
    }
}

TEST_F(MainMenu, AMainMenuRowSlidesInAfterTheCursorArrives)
{
    ToMainMenu();
    GiveEveryFrameAFakeHandle();
    HoldButton(Button::DOWN);
    Frame();   // the cursor moves to row 1 here
    std::vector<std::string> rows;
    for (int i = 0; i < 5; ++i) {
        for (const std::string& d : DrawsOfAFrame())
            if (d.rfind("44:3 at ", 0) == 0 || d.rfind("23:20 over", 0) == 0) rows.push_back(d);
    }
    // The new row is drawn over its band at x 52, then 49 and 46, moving 3 a frame until it rests
    // at 45.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "23:20 over 0,50-400,70", "44:3 at 52,50", "23:20 over 0,50-400,70", "44:3 at 49,50",
                        "23:20 over 0,50-400,70", "44:3 at 46,50", "23:20 over 0,50-400,70", "44:3 at 45,50",
                        "23:20 over 0,50-400,70", "44:3 at 45,50"}));
}

namespace {

// Writes a common data file before boot whose lastSlot is 9, beyond the six slots, with 2 at
// offsets 240 and 244.
class BadLastSlot : public TitleFixture {
protected:
    void BeforeBoot() override
    {
        std::string common(kCommonFileSize, '\0');
        PutInt(common, 0, 9);   // lastSlot
        PutInt(common, 240, 2);
        PutInt(common, 244, 2);
        WriteFile("SaveData/CommonData.dat", common);
    }
};

}  // namespace

// An out-of-range lastSlot leaves the slot list on slot 0 with top 0.
TEST_F(BadLastSlot, NeverBecomesTheSlotCursor)
{
    ToMainMenu();
    ToSlotList(DataSelectMode::NEW_GAME);
    EXPECT_EQ(gTitleMenuCursor[0], 0);
    EXPECT_EQ(gMenuTop, 0);
}
