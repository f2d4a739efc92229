// The equipment page. Not built yet: in the dungeon menu, CANCEL leaves it for the menu's top page
// and keeps the menu from taking the same press.
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "town/town.h"

void RunAccessoryScreen()
{
    if (gMode == GameMode::DUNGEON && gButtonHold[Button::CANCEL] == 1) {
        gDungeonMenuState = DungeonMenuState::TOP;
        gButtonHold[Button::CANCEL] = 2;
    }
}
