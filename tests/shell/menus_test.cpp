// The list cursor shared by the list screens and the yes/no answers.
#include <gtest/gtest.h>

#include "shell/shell.h"

namespace {

// This local enum exists only to index the table. ButtonOf maps each value to the real Button, and
// MoveCursor maps it to the list call.
enum Key { DOWN, UP, RIGHT, LEFT };

// Each row gives a list of count rows, of which visible are shown from top. It also gives the
// cursor before the key, the expected cursor and top after it, and the return value moved.
struct MenuStep {
    const char* what;
    int count, visible;
    int cursor, top;
    Key key;
    int hold;              // the button's hold count in this frame
    int wantCursor, wantTop;
    int moved;
};

int ButtonOf(Key key)
{
    switch (key) {
    case DOWN: return Button::DOWN;
    case UP: return Button::UP;
    case RIGHT: return Button::RIGHT;
    case LEFT: return Button::LEFT;
    }
    // This return is reached only by a value outside the enum.
    return Button::DOWN;
}

int MoveCursor(Key key, int* cursor, int* top, int count, int visible)
{
    switch (key) {
    case DOWN: return ListCursorDown(cursor, top, count, visible);
    case UP: return ListCursorUp(cursor, top, count, visible);
    case RIGHT: return ListPageDown(cursor, top, count, visible, 6);
    // The page calls move six rows. ListPageUp needs neither count nor visible, since it only
    // clamps at row 0.
    case LEFT: return ListPageUp(cursor, top, 6);
    }
    return 0;
}

}  // namespace

TEST(ListCursor, MovesWrapsAndScrollsAsTheListScreensDo)
{
    // In these rows a single press (hold 1) wraps at either end, while a held key repeats without
    // wrapping. For example, paging down from 25 with top 20 clamps 31 to row 28, and top becomes
    // 28 - 6 + 1 = 23. Paging up from 20 with top 17 gives 14 and 11.
    const MenuStep steps[] = {
        {"down", 6, 3, 1, 0, DOWN, 1, 2, 0, 1},
        {"down past the shown rows scrolls one", 6, 3, 2, 0, DOWN, 1, 3, 1, 1},
        {"down from the last row wraps to the top", 6, 3, 5, 3, DOWN, 1, 0, 0, 1},
        {"up from the first row wraps to the last rows", 6, 3, 0, 0, UP, 1, 5, 3, 1},
        {"up above the shown rows scrolls one", 6, 3, 3, 3, UP, 1, 2, 2, 1},
        {"held down repeats on 18", 29, 6, 4, 0, DOWN, 18, 5, 0, 1},
        {"held down waits between repeats", 29, 6, 4, 0, DOWN, 19, 4, 0, 0},
        {"held down stops at the last row", 29, 6, 28, 23, DOWN, 18, 28, 23, 0},
        {"held up stops at the first row", 29, 6, 0, 0, UP, 21, 0, 0, 0},
        {"a list without scrolling", 3, 3, 2, 0, DOWN, 1, 0, 0, 1},
        {"page down", 29, 6, 3, 0, RIGHT, 1, 9, 6, 1},
        {"page down to the last row shows the last six", 29, 6, 25, 20, RIGHT, 1, 28, 23, 1},
        {"page down on the last row does nothing", 29, 6, 28, 23, RIGHT, 1, 28, 23, 0},
        {"page up to the first row", 29, 6, 3, 0, LEFT, 1, 0, 0, 1},
        {"page up", 30, 6, 20, 17, LEFT, 1, 14, 11, 1},
        {"page up on the first row does nothing", 29, 6, 0, 0, LEFT, 1, 0, 0, 0},
        {"page down from 27 lands on the done row", 30, 6, 27, 22, RIGHT, 1, 29, 24, 1},
    };
    for (const MenuStep& s : steps) {
        // All holds are cleared first so that only the tested button's count can reach the cursor
        // code.
        for (int& hold : gButtonHold) hold = 0;
        gButtonHold[ButtonOf(s.key)] = s.hold;
        // Presetting the timer to 9 makes a move visible: a move resets it to 0 and no move leaves
        // it at 9.
        gCursorTimer = 9;
        int cursor = s.cursor;
        int top = s.top;
        EXPECT_EQ(MoveCursor(s.key, &cursor, &top, s.count, s.visible), s.moved) << s.what;
        EXPECT_EQ(cursor, s.wantCursor) << s.what;
        EXPECT_EQ(top, s.wantTop) << s.what;
        EXPECT_EQ(gCursorTimer, s.moved ? 0 : 9) << s.what;
    }
    // gButtonHold is shared global state, so it is cleared for the tests that follow.
    for (int& hold : gButtonHold) hold = 0;
}

TEST(ListCursor, WithoutShownRowsItLeavesNoTopToMove)
{
    gButtonHold[Button::UP] = 1;
    int cursor = 0;
    // With count equal to visible there is nothing to scroll, so a null top is accepted. Up from
    // row 0 wraps to row 6.
    EXPECT_EQ(ListCursorUp(&cursor, nullptr, 7, 7), 1);
    EXPECT_EQ(cursor, 6);
    gButtonHold[Button::UP] = 0;
}

TEST(YesNo, LeftChoosesYesAndRightNoOnAPressOnly)
{
    struct Case {
        // A choice of 0 means yes and 1 means no. changed is 0 when the key points at the current
        // choice, or when the hold count is past the first frame.
        int choice, left, right, want, changed;
    } cases[] = {
        {1, 1, 0, 0, 1}, {0, 0, 1, 1, 1}, {0, 1, 0, 0, 0}, {1, 0, 1, 1, 0},
        {1, 2, 0, 1, 0},   // held, not pressed
    };
    for (const Case& c : cases) {
        gButtonHold[Button::LEFT] = c.left;
        gButtonHold[Button::RIGHT] = c.right;
        int choice = c.choice;
        EXPECT_EQ(UpdateYesNoChoice(&choice), c.changed);
        EXPECT_EQ(choice, c.want);
    }
    gButtonHold[Button::LEFT] = gButtonHold[Button::RIGHT] = 0;
}
