// The steps of using a dungeon item from the menu's item list (internal to the dungeon menu).
#pragma once

// Opens the step of an item the player can still use (its question, message or member page).
void OpenItemUseStep(int item);
// One frame of input of the open step; nothing while the menu is on one of its own pages.
void UpdateItemUseStep();
