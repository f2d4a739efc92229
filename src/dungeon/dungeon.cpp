// The dungeon scene. Exploration is not built yet: the scene runs no screen of its own.
#include "dungeon/dungeon.h"

#include "state/state.h"

int gDungeonNo;
int gFloorNo;
int gEventId;

void UpdateDungeonScene()
{
}

void StartEvent(int n)
{
    SaveSlot& slot = CurrentSaveSlot();
    if (slot.eventSeen[n] != 0) return;
    gEventId = n;
    if (n != 14) slot.eventSeen[n] = 1;
}

void ResetDungeonGlobals()
{
    gDungeonNo = 0;
    gFloorNo = 0;
    gEventId = 0;
}
