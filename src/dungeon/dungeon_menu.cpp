// The dungeon menu. Its pages are not built yet: this least form covers the field and closes
// again with CANCEL or V, and keeps the menu's registers.
#include <cstring>

#include "dungeon/dungeon.h"
#include "shell/shell.h"

int gDungeonMenuCursors[8];
int gDungeonMenuStates[8];
int& gDungeonMenuState = gDungeonMenuStates[6];

void ResetDungeonMenuCursors()
{
    std::memset(gDungeonMenuCursors, 0, sizeof gDungeonMenuCursors);
    gDungeonMenuState = DungeonMenuState::TOP;
}

void DrawDungeonMenu()
{
    DrawFrameStretched(0, 0, 400, 240, 56, 18);
}

void UpdateDungeonMenu()
{
    if (gButtonHold[Button::CANCEL] == 1 || gButtonHold[Button::V] == 1) {
        PlaySe(1, -1.0f);
        gDungeonPhase = DungeonPhase::EXPLORE;
        gStateTimer = 0;
    }
}
