// The steps of using a dungeon item from the menu's item list, and what the menu's pages share
// (internal to the dungeon menu).
#pragma once

#include "dungeon/dungeon_parts.h"

// Opens the step of an item the player can still use (its question, message or member page).
void OpenItemUseStep(int item);
// One frame of input of the open step; nothing while the menu is on one of its own pages.
void UpdateItemUseStep();

namespace menu_pages {
constexpr int kUsedUpDigits = kSmallDigits + 16;   // the second set of digits: no use left
}  // namespace menu_pages
