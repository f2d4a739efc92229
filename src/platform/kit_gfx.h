// The drawing half of the kit's start and end, for SysInitKit and SysEndKit.
#pragma once

// Sizes the back buffer (black, no clip); called once the backend has started.
void KitGfxStart(int w, int h);
// Drops the back buffer. Handles are released separately (HandleDeleteAll).
void KitGfxEnd();
