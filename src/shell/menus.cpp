// What the list screens of every scene share: the cursor of a scrolling list (a press wraps at
// the ends, holding stops there, the shown rows follow the cursor), its pointers, and the two
// answers of a yes/no question.
#include <algorithm>

#include "shell/shell.h"

int gMenuCount;
int gMenuCount2;

namespace {

constexpr int kYesFrame = 10;   // frames of the common text sheet
constexpr int kNoFrame = 11;
constexpr int kAnswerSpacing = 100;
constexpr int kAnswerArrowWidth = 64;

// The last row that can be the first shown: the rows below it fill the view.
int LastTop(int count, int visible)
{
    // With 10 rows and 4 shown, the last top is 6; a list shorter than the view keeps its top at
    // 0.
    return std::max(0, count - visible);
}

}  // namespace

int ListCursorDown(int* cursor, int* top, int count, int visible, int sound, int axis, float volume)
{
    // An empty list neither moves nor plays a sound, and the modulo below never sees a zero count.
    if (count <= 0) return 0;
    const int repeats =
        axis == ListAxis::HORIZONTAL ? RepeatRight(*cursor, count) : RepeatDown(*cursor, count);
    // A zero from the repeat check leaves the cursor, the top and the sound untouched.
    if (repeats == 0) return 0;
    PlaySe(sound, volume);
    *cursor = (*cursor + 1) % count;
    if (top != nullptr) {
        // Moving past the last shown row scrolls by one; a wrap from 9 to 0 with top 6 finds the
        // cursor above the view and resets top to 0.
        if (*cursor - *top > visible - 1) ++*top;
        if (*cursor < *top) *top = 0;   // wrapped to the first row
    }
    return 1;
}

int ListCursorUp(int* cursor, int* top, int count, int visible, int sound, int axis, float volume)
{
    if (count <= 0) return 0;
    const int repeats = axis == ListAxis::HORIZONTAL ? RepeatLeft(*cursor) : RepeatUp(*cursor);
    if (repeats == 0) return 0;
    PlaySe(sound, volume);
    *cursor = (*cursor + count - 1) % count;
    if (top != nullptr) {
        // A wrap from 0 to 9 with 10 rows and 4 shown puts the cursor below the view, so top jumps
        // to the last top, 6; otherwise top only follows the cursor up by one.
        if (*cursor - *top > visible - 1) *top = LastTop(count, visible);   // wrapped to the last
        if (*cursor < *top) --*top;
    }
    return 1;
}

int ListPageDown(int* cursor, int* top, int count, int visible, int step, int sound)
{
    // At the last row there is nothing to page to. Top moves by a whole step and is pulled back to
    // the last top once the cursor is inside the final page: with 20 rows, 5 shown and step 5,
    // cursor 12 and top 10 become cursor 17 and top 15.
    if (*cursor >= count - 1 || RepeatRight(*cursor, count) == 0) return 0;
    PlaySe(sound, -1.0f);
    *cursor = std::min(*cursor + step, count - 1);
    *top += step;
    if (*cursor > count - visible) *top = LastTop(count, visible);
    return 1;
}

int ListPageUp(int* cursor, int* top, int step, int sound)
{
    if (*cursor <= 0 || RepeatLeft(*cursor) == 0) return 0;
    PlaySe(sound, -1.0f);
    *cursor = std::max(*cursor - step, 0);
    *top -= step;
    if (*cursor == 0 || *top < 0) *top = 0;
    return 1;
}

int ListPageKeys(int* cursor, int* top, int count, int visible, int step)
{
    const auto pageKey = [](int button) {
        const int n = gButtonHold[button];
        // True on the first frame of a hold, then after 15 frames on every third frame: 16, 19, 22
        // and so on.
        return n == 1 || (n > 15 && n % 3 == 1);
    };
    const int lastTop = LastTop(count, visible);
    if (pageKey(Button::LEFT) && *cursor > 0) {
        if (*cursor < step) {
            *cursor = *top = 0;
        } else {
            *cursor -= step;
            *top = std::max(*top - step, 0);
        }
    } else if (pageKey(Button::RIGHT) && *cursor < count - 1) {
        if (*cursor < count - step) {
            *cursor += step;
            *top = std::min(*top + step, lastTop);
        } else {
            *cursor = count - 1;
            *top = lastTop;
        }
    } else {
        return 0;
    }
    PlaySe(3, -1.0f);
    return 1;
}

int ListCursorKeys(int* cursor, int* top, int count, int visible, int page, int sound)
{
    // Down is tried before up and a page forward before a page back, and a single step and a page
    // move can both happen in the same frame.
    int moved = ListCursorDown(cursor, top, count, visible, sound);
    if (moved == 0) moved = ListCursorUp(cursor, top, count, visible, sound);
    int paged = ListPageDown(cursor, top, count, visible, page, sound);
    if (paged == 0) paged = ListPageUp(cursor, top, page, sound);
    return moved != 0 || paged != 0 ? 1 : 0;
}

float WipeIn(int t)
{
    return std::min(1.0f, static_cast<float>(0.1 * t));
}

void DrawHand(int x, int y)
{
    DrawFrame(x, y, UiImage::PARTS, kArrowFrame, 1);
}

void DrawScrollArrows(int x, int top, int bottom, int wiggle)
{
    DrawFrameRotated(x, top - wiggle, 1.0f, 0, UiImage::NUMBER, kScrollArrowFrame, 0);
    DrawFrameRotated(x - 1, bottom + wiggle, 1.0f, kHalfTurn, UiImage::NUMBER, kScrollArrowFrame, 0);
}

void DrawYesNoAnswers(int cx, int y, int choice)
{
    const int half = kAnswerSpacing / 2;
    DrawFrameRotated(cx - half, y, 1.0f, 0, UiImage::TEXT_COMMON, kYesFrame, 0);
    DrawFrameRotated(cx + half, y, 1.0f, 0, UiImage::TEXT_COMMON, kNoFrame, 0);
    // The arrows sit on the chosen answer: choice 0 centres them 50 pixels left of cx, choice 1
    // centres them 50 pixels right of it.
    DrawSideArrows(cx - half + kAnswerSpacing * choice, y, kAnswerArrowWidth);
}

int UpdateYesNoChoice(int* choice, float volume)
{
    // Only the first frame of a press counts, and pressing towards the answer already chosen
    // returns 0 without a sound.
    if (gButtonHold[Button::LEFT] == 1 && *choice > 0) {
        *choice = 0;
    } else if (gButtonHold[Button::RIGHT] == 1 && *choice < 1) {
        *choice = 1;
    } else {
        return 0;
    }
    PlaySe(3, volume);
    return 1;
}
