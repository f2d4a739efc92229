// The number glyphs and the window pieces.
#include "sprites/layout_data.h"
#include "sprites/sprites.h"

// Its last frame lies above 511: frames 512..530 are written by the layout itself, since the
// begin step clears only the lower half of the slot.
void SetNumberFrameLayout()
{
    RunStagedLayout(53, kNumberLastFrame, &kNumberRuns, 1);
}

void SetWindowFrameLayout()
{
    RunStagedLayout(5, kWindowLastFrame, &kWindowRuns, 1);
}

void SetWindow2FrameLayout(int slot)
{
    RunStagedLayout(slot, kWindow2LastFrame, &kWindow2Runs, 1);
}
