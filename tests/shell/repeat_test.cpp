// The menu cursor repeat tests.
#include <gtest/gtest.h>

#include <vector>

#include "shell/shell.h"

namespace {

// Holds a direction from frame 1 to `frames` over a list of `count` entries, moving the cursor
// whenever the test fires, the way a menu does; answers the frames on which it moved.
std::vector<int> HoldAndMove(int button, int start, int count, int frames)
{
    std::vector<int> moved;
    int cursor = start;
    for (int t = 1; t <= frames; ++t) {
        gButtonHold[button] = t;
        gCursorTimer = 7;
        int fire = button == Button::DOWN    ? RepeatDown(cursor, count)
                   : button == Button::UP    ? RepeatUp(cursor)
                   : button == Button::RIGHT ? RepeatRight(cursor, count)
                                             : RepeatLeft(cursor);
        EXPECT_EQ(gCursorTimer, fire ? 0 : 7);
        if (!fire) continue;
        moved.push_back(t);
        bool forward = button == Button::DOWN || button == Button::RIGHT;
        if (forward && cursor < count - 1) ++cursor;
        if (!forward && cursor > 0) --cursor;
    }
    return moved;
}

}  // namespace

TEST(Repeat, PressMovesOnceThenHoldingRepeatsUntilTheEnd)
{
    const std::vector<int> down = {1, 18, 21, 24};
    EXPECT_EQ(HoldAndMove(Button::DOWN, 0, 5, 60), down);
    EXPECT_EQ(HoldAndMove(Button::RIGHT, 0, 5, 60), down);
    EXPECT_EQ(HoldAndMove(Button::UP, 4, 5, 60), down);
    EXPECT_EQ(HoldAndMove(Button::LEFT, 4, 5, 60), down);
    // At the end of the list only the press fires.
    EXPECT_EQ(HoldAndMove(Button::DOWN, 4, 5, 60), std::vector<int>{1});
    EXPECT_EQ(HoldAndMove(Button::UP, 0, 5, 60), std::vector<int>{1});
    gButtonHold[Button::DOWN] = 0;
    gButtonHold[Button::UP] = 0;
    gButtonHold[Button::LEFT] = 0;
    gButtonHold[Button::RIGHT] = 0;
}
