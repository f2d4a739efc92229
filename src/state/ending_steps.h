// What the steps of the ending share among themselves (private to the game state): the colour
// cells of their washes and fades, the text sheet, and the frame pattern every step follows.
#pragma once

constexpr int kColourCells = 56;   // the colour picture: cell k is a flat colour
constexpr int kShadeCell = 17;     // translucent: n layers darken the view in steps
constexpr int kCoverCell = 1;      // opaque: covers the view, a band or a line
constexpr int kEndingText = 93;    // the story's lines (number 0), the clear messages (number 2)

// A step's set-up: its page, its closing fade and both timers back to 0.
void StartEndingStep();
// The overlays after a step's picture: the story event, the award banner, the saved notice and
// the lower view's key captions (none when caption0 is below 0; caption1 -1 shows one).
void DrawEndingOverlays(int caption0, int caption1);
// In debug mode, the step's first timer in the lower view.
void DrawEndingCounter();
// In debug mode, V starts the step again from its set-up.
void RestartStepOnDebugKey(int& open);
