// The dungeon scene. Exploration is not built yet: the scene runs no screen of its own.
#include "dungeon/dungeon.h"

#include <cstring>

#include "shell/shell.h"
#include "state/state.h"

int gDungeonNo;
int gFloorNo;
int gEventId;
int gExplorePercent;
int gOnDamageFloor;
int gRunItemUse[64];

void UpdateDungeonScene()
{
}

void StartEvent(int n)
{
    SaveSlot& slot = CurrentSaveSlot();
    if (slot.eventSeen[n] != 0) return;
    gEventId = n;
    gFooterIconFrames = 0;
    if (n != 14) slot.eventSeen[n] = 1;
}

void ResetEvent()
{
    gEventId = -1;
}

void ResetDungeonGlobals()
{
    gDungeonNo = 0;
    gFloorNo = 0;
    gEventId = 0;
    gExplorePercent = 0;
    gOnDamageFloor = 0;
    std::memset(gRunItemUse, 0, sizeof gRunItemUse);
}
