// State shared by the kit's modules (not part of the game's interface).
#pragma once

#include <cstdint>

#include "backend.h"
#include "canvas.h"

struct KitState {
    KitSettings settings;
    Surface surface;          // the back buffer
    uint32_t transColour = 0x008080;   // colour key of pictures loaded afterwards
    int transSet = 0;
    int running = 0;          // between a successful SysInitKit and SysEndKit
    int fontSize = 10;
    InputSnapshot input;      // refreshed by SysProcessMessages
    int lockInstance = 1;     // refuse a second copy (tests that share a folder may turn it off)
};

extern KitState gKit;

// A test may answer SysGetRand itself: the hook is asked on every call, whatever the max, in the
// game's order, and its answer is kept within 0..max (0 when max <= 0). nullptr: the generator.
using KitRandHook = int (*)(int max);
extern KitRandHook gKitRandHook;
