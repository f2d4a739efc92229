// The drawing half of the kit's start and end, for SysInitKit and SysEndKit.
#pragma once

// Sizes the back buffer (black, no clip); called once the backend has started.
void KitGfxStart(int w, int h);
// Drops the back buffer. Handles are released separately (HandleDeleteAll).
void KitGfxEnd();

// Drawn over the back buffer just before each present (the on-screen log); null draws nothing.
extern void (*gKitFlipOverlay)();
