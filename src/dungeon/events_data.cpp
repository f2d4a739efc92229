// The scripts of the story events, one step a row. Every script opens with a one-frame step that
// puts the portraits at their start positions (off screen or at the edge) and closes with the end
// step. Row 1's x and mirroring are 0 where the event has no second portrait.
#include "dungeon/events_data.h"

namespace {

constexpr int M = 1;   // the portrait is drawn mirrored
constexpr int L = 0;   // the talk window opens from the left
constexpr int R = 1;   // ... from the right

// A timed step without a window: frames, row 0's x and mirroring, row 1's, the sound on entry.
constexpr EventStep Move(int frames, int x0, int m0, int x1, int m1, int sound = -1)
{
    // side -1 keeps the talk window and text from drawing, and lineCount 0 adds no frames to
    // FirstTextFrame while, not being -1, never ends the event; the duration cannot be 0 here,
    // since 0 makes UpdateEvent wait for a button instead of a timer.
    return {frames, sound, -1, 0, {m0, m1}, {x0, x1}};
}

// A step that waits for the player: the window's side and line count, then as Move.
constexpr EventStep Talk(int side, int lines, int x0, int m0, int x1, int m1, int sound = -1)
{
    // Duration 0 makes UpdateEvent hold the step until confirm or cancel is pressed, and
    // SlideEventPortraits leaves portraits where they are, so x0 and x1 only matter as the start a
    // following Move slides from.
    return {0, sound, side, lines, {m0, m1}, {x0, x1}};
}

// A timed step that counts message lines without showing a window (event 7 only).
constexpr EventStep Unshown(int frames, int lines, int x0, int m0, int x1, int m1)
{
    // The counted lines still push on the text frames: in kLastGuardian1, steps 2, 3 and 4 add 1
    // each, so step 5 shows frame 3 and frames 1 and 2 never appear.
    return {frames, -1, -1, lines, {m0, m1}, {x0, x1}};
}

// lineCount -1 is what AdvanceEventStep reads as the finish, and duration -1 stops DrawEvent
// drawing portraits; BuildEventScript also gives this row no characters.
constexpr EventStep End = {-1, -1, -1, -1, {-1, -1}, {-1, -1}};

// Step 0 only sets the start x, since LoadEventPortraits reads targetX of step 0 and
// SlideEventPortraits skips step 0; step 1 then moves row 0 from -430 to -50 in 120 frames, (−50 +
// 430) / 120 ≈ 3.17 pixels a frame, snapping once within 3.
const EventStep kNewGame[] = {
    Move(1, -430, M, 0, 0),
    Move(120, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Move(60, 600, M, 0, 0),
    End,
};

// No closing Move: the portrait stays at -50 while the end step fades the event out.
const EventStep kFirstEntry[] = {
    Move(1, -430, M, 0, 0),
    Move(120, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    End,
};

// Row 1 waits at x 400, at the right edge of the 400-wide view, until step 6 brings it to 196 in
// 20 frames, −204 / 20 = −10.2 pixels a frame; step 26 swings row 0 from -50 to -400 in 30 frames.
const EventStep kFirstDefeat[] = {
    Move(1, -230, M, 400, M),
    Move(120, -50, M, 400, M),
    Move(20, -50, M, 400, M),
    Talk(L, 1, -50, M, 400, M),   // 3
    Talk(L, 1, -50, M, 400, M),
    Talk(L, 2, -50, M, 400, M),
    Move(20, -50, M, 196, M),     // 6
    Talk(R, 1, -50, M, 196, M),   // 7
    Talk(R, 2, -50, M, 196, M),
    Talk(R, 1, -50, M, 196, M),
    Talk(L, 1, -50, M, 196, M),   // 10
    Talk(R, 1, -50, M, 196, M),
    Talk(R, 2, -50, M, 196, M),
    Talk(L, 1, -50, M, 196, M),
    Talk(R, 2, -50, M, 196, M),
    Talk(R, 2, -50, M, 196, M),   // 15
    Talk(R, 2, -50, M, 196, M),
    Talk(R, 2, -50, M, 196, M),
    Talk(L, 1, -50, M, 196, M),
    Talk(R, 1, -50, M, 196, M),
    Talk(R, 1, -50, M, 196, M),   // 20
    Talk(L, 1, -50, M, 196, M),
    Talk(L, 1, -50, M, 196, M),
    Talk(R, 1, -50, M, 196, M),
    Talk(L, 1, -50, M, 196, M),
    Talk(L, 1, -50, M, 196, M),   // 25
    Move(30, -400, 0, 196, M),    // 26
    Talk(R, 1, -50, M, 196, M),   // 27
    Talk(R, 1, -400, 0, 196, M),  // 28
    Talk(R, 2, -400, 0, 196, M),
    End,                          // 30
};

// The exit Move goes from the last Talk's -50 to 400 in 60 frames, 7.5 pixels a frame.
const EventStep kFirstFloorCell[] = {
    Move(1, -230, M, 0, 0),
    Move(60, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Move(60, 400, M, 0, 0),
    End,
};

// Events 4 and 5.
const EventStep kExitBarred[] = {
    Move(1, -230, M, 0, 0),
    Move(60, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Move(60, 400, M, 0, 0),
    End,
};

// Sound 88 plays on entering each of steps 3, 5, 6 and 7, since UpdateEvent plays a step's sound
// while its timer is 0; step 7 also moves row 1 from 400 to 196 in 10 frames.
const EventStep kLastGuardian0[] = {
    Move(1, -230, M, 400, 0),
    Move(60, -50, M, 400, 0),
    Talk(L, 1, -50, M, 400, 0),        // 2
    Move(120, -50, M, 400, 0, 88),
    Talk(L, 1, -50, M, 400, 0),        // 4
    Move(120, -50, M, 400, 0, 88),
    Move(120, -50, M, 400, 0, 88),
    Move(10, -50, M, 196, 0, 88),      // 7
    Talk(L, 1, -50, M, 196, 0),        // 8
    Talk(R, 1, -50, M, 196, 0, 89),
    Talk(L, 1, -50, M, 196, 0),
    Talk(R, 1, -50, M, 196, 0, 89),
    Talk(L, 1, -50, M, 196, 0),
    Talk(R, 1, -50, M, 196, 0, 90),
    Talk(L, 1, -50, M, 196, 0),        // 14
    Move(10, -350, M, 496, 0),
    End,                               // 16
};

// Step 3 moves row 1 from 400 to 170 in 10 frames, 23 pixels a frame, without opening a window.
const EventStep kLastGuardian1[] = {
    Move(1, -230, M, 400, 0),
    Move(60, -50, M, 400, 0),
    Talk(L, 1, -50, M, 400, 0),        // 2
    Unshown(10, 1, -50, M, 170, 0),    // 3
    Unshown(20, 1, -50, M, 170, 0),
    Talk(R, 1, -50, M, 170, 0, 91),    // 5
    Talk(L, 1, -50, M, 170, 0),
    Talk(R, 1, -50, M, 170, 0, 92),
    Talk(L, 1, -50, M, 170, 0),
    Talk(R, 1, -50, M, 170, 0, 92),
    Talk(L, 1, -50, M, 170, 0),
    Talk(L, 1, -50, M, 170, 0),        // 11
    Move(10, -350, M, 470, 0),
    End,                               // 13
};

// Row 1 steps in to 164 and back to 180 three times, one message after each.
const EventStep kLastGuardian2[] = {
    Move(1, -230, M, 400, 0),
    Move(60, -50, M, 400, 0),
    Move(120, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),        // 3
    Move(10, -50, M, 164, 0),          // 4
    Move(10, -50, M, 164, 0, 4),
    Move(10, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),
    Move(10, -50, M, 164, 0),          // 8
    Move(10, -50, M, 164, 0, 4),
    Move(10, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),
    Move(10, -50, M, 164, 0),          // 12
    Move(10, -50, M, 164, 0, 4),
    Move(10, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),        // 15
    Move(10, -350, M, 480, 0),
    End,                               // 17
};

// The repeated 196 targets in steps 4, 6 and 8 give a share of 0, so these steps only hold the
// pose for their frames while sounds 93 and 94 play.
const EventStep kLastGuardian3[] = {
    Move(1, -230, M, 400, 0),
    Move(60, -50, M, 400, 0),
    Talk(L, 1, -50, M, 400, 0),        // 2
    Move(10, -50, M, 196, 0),
    Move(20, -50, M, 196, 0),
    Talk(L, 1, -50, M, 196, 0),        // 5
    Move(120, -50, M, 196, 0, 93),
    Talk(L, 1, -50, M, 196, 0),
    Move(120, -50, M, 196, 0, 93),
    Talk(L, 2, -50, M, 196, 0),        // 9
    Move(180, -50, M, 196, 0, 94),
    Talk(L, 2, -50, M, 196, 0),
    Move(10, -350, M, 480, 0),         // 12
    End,
};

// 35 message lines against the text picture's 34: the second line of step 25 has no picture.
const EventStep kLastGuardian4[] = {
    Move(1, -230, M, 400, 0),
    Move(60, -50, M, 400, 0),
    Talk(L, 2, -50, M, 400, 0),        // 2
    Move(30, -50, M, 180, 0),
    Talk(R, 1, -50, M, 180, 0),        // 4
    Talk(R, 1, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 1, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 1, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),        // 10
    Talk(R, 1, -50, M, 180, 0),
    Talk(R, 2, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),
    Talk(R, 2, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),        // 15
    Talk(R, 2, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 1, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 2, -50, M, 180, 0),        // 20
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 1, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 1, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),        // 25
    Move(10, -350, M, 480, 0),
    End,                               // 27
};

// Run like any other entry if BeginEvent is given its number.
const EventStep kUnused12[] = {
    Move(1, -430, M, 0, 0),
    Move(120, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Move(60, 600, M, 0, 0),
    End,
};

const EventStep kUnused13[] = {
    Move(1, -430, M, 0, 0),
    Move(120, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Talk(L, 1, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Talk(L, 2, -50, M, 0, 0),
    Move(60, 600, M, 0, 0),
    End,
};

// Step 1 moves both rows at once: row 0 by (−50 + 230) / 60 = 3 pixels a frame, row 1 by (180 −
// 400) / 60 ≈ −3.67.
const EventStep kFinalBossForm[] = {
    Move(1, -230, M, 400, 0),
    Move(60, -50, M, 180, 0),
    Talk(R, 2, -50, M, 180, 0),        // 2
    Talk(L, 2, -50, M, 180, 0),
    Talk(R, 2, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),        // 6
    Talk(R, 2, -50, M, 180, 0),
    Talk(L, 1, -50, M, 180, 0),
    Talk(R, 2, -50, M, 180, 0),
    Talk(L, 2, -50, M, 180, 0),        // 10
    Move(10, -350, M, 480, 0),
    End,                               // 12
};

// N comes from the array's length, so count includes the end step and BuildEventScript copies it
// along with the rest.
template <int N>
constexpr EventScript Script(int chara0, int chara1, const EventStep (&steps)[N])
{
    return {{chara0, chara1}, steps, N};
}

}  // namespace

// Indexed by event number; a -1 character stops PortraitRows at row 1, so one-portrait events load
// and draw row 0 only. Entry 11 has no steps, so BuildEventScript copies nothing and every column
// keeps ResetEvent's -1.
const EventScript kEventScripts[15] = {
    Script(0, -1, kNewGame),
    Script(0, -1, kFirstEntry),
    Script(0, 6, kFirstDefeat),
    Script(0, -1, kFirstFloorCell),
    Script(0, -1, kExitBarred),
    Script(0, -1, kExitBarred),
    Script(0, 10, kLastGuardian0),
    Script(0, 11, kLastGuardian1),
    Script(0, 12, kLastGuardian2),
    Script(0, 13, kLastGuardian3),
    Script(0, 14, kLastGuardian4),
    {{-1, -1}, nullptr, 0},
    Script(0, -1, kUnused12),
    Script(0, -1, kUnused13),
    Script(0, 14, kFinalBossForm),
};
