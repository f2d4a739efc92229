// The dungeon's globals: the current dungeon and floor, and the state of one visit.
#include "dungeon/dungeon.h"

#include <cstring>

// Keeps the state of one dungeon visit as globals (the dungeon and floor numbers, the exploration
// phase, its timers, and per-floor tables of what remains), and ResetDungeonGlobals sets every one
// back to zero or the explore phase, along with the event, floor and dungeon-menu state.
int gDungeonNo;
int gFloorNo;
int gExplorePercent;
int gOnDamageFloor;
int gRunItemUse[64];
int gDungeonEvent;
int gTransitionTimer;
int gTileSize;
int gDungeonPhase;
int gDungeonEventTimer;
int gDungeonEventRunning;
int gSpeedBoostTimer;
int gWalkSpeed;
int gPlayerFacing;
int gMoveBannerTimer;
int gTreasureId;
// Indexed [visit floor][entry]; the auto-map treats a nonzero monster or guardian entry, or a
// material entry of 1, as still present.
int gMonsterAlive[kVisitFloors][kVisitEntries];
int gBossPresent[kVisitFloors][kVisitEntries];
int gMaterialPointPresent[kVisitFloors][kVisitEntries];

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
    gTileSize = 0;
    gDungeonPhase = DungeonPhase::EXPLORE;
    gDungeonEventTimer = 0;
    gDungeonEventRunning = 0;
    gSpeedBoostTimer = 0;
    gWalkSpeed = 0;
    gPlayerFacing = 0;
    gMoveBannerTimer = 0;
    gTreasureId = 0;
    // After this reset, every monster, guardian and material point counts as gone.
    std::memset(gMonsterAlive, 0, sizeof gMonsterAlive);
    std::memset(gBossPresent, 0, sizeof gBossPresent);
    std::memset(gMaterialPointPresent, 0, sizeof gMaterialPointPresent);
    std::memset(gDungeonMenuCursors, 0, sizeof gDungeonMenuCursors);
    std::memset(gDungeonMenuStates, 0, sizeof gDungeonMenuStates);
    ResetFloorGlobals();
}
