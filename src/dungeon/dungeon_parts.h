// What the dungeon's own files share among themselves (private to the dungeon).
#pragma once

#include "shell/shell.h"
#include "state/state.h"

// A sound effect at the option's volume.
inline void Sound(int n) { PlaySe(n, -1.0f); }
// The record being played.
inline SaveSlot& Slot() { return CurrentSaveSlot(); }
