// The steps of using a dungeon item from the menu's item list, and what the menu's pages share
// (internal to the dungeon menu).
#pragma once

#include "shell/shell.h"
#include "state/state.h"

// Opens the step of an item the player can still use (its question, message or member page).
void OpenItemUseStep(int item);
// One frame of input of the open step; nothing while the menu is on one of its own pages.
void UpdateItemUseStep();

namespace menu_pages {
constexpr int kUsedUpDigits = kSmallDigits + 16;   // the second set of digits: no use left
inline SaveSlot& Slot() { return CurrentSaveSlot(); }
inline void Sound(int n) { PlaySe(n, -1.0f); }                         // at the option's volume
}  // namespace menu_pages
