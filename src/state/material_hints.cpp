// The material hints page. Not built yet: in the dungeon menu, CANCEL leaves it for the menu's top
// page.
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

void DrawMaterialHints()
{
    if (gMode == GameMode::DUNGEON && gButtonHold[Button::CANCEL] == 1) {
        gDungeonMenuState = DungeonMenuState::TOP;
        gButtonHold[Button::CANCEL] = 2;
    }
}
