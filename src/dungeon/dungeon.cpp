// The dungeon scene. Exploration is not built yet: the scene runs no screen of its own.
#include "dungeon/dungeon.h"

#include <cstring>

#include "shell/shell.h"
#include "state/state.h"

int gDungeonNo;
int gFloorNo;
int gExplorePercent;
int gOnDamageFloor;
int gRunItemUse[64];
int gDungeonEvent;
int gTransitionTimer;

void UpdateDungeonScene()
{
}

void ResetDungeonGlobals()
{
    gDungeonNo = 0;
    gFloorNo = 0;
    ResetEventGlobals();
    gExplorePercent = 0;
    gOnDamageFloor = 0;
    std::memset(gRunItemUse, 0, sizeof gRunItemUse);
    gDungeonEvent = 0;
    gTransitionTimer = 0;
    ResetFloorGlobals();
}
