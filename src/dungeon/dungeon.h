// Dungeon: exploration, floors, the auto-map, the dungeon menu and the story-event player.
#pragma once

extern int gDungeonNo;   // the current dungeon 0..5
extern int gFloorNo;     // the current floor within it
extern int gEventId;     // the running story event, -1 none
extern int gExplorePercent;   // visited share of the current floor, 0..100
extern int gOnDamageFloor;    // 1 in a frame in which the player stands on an active damage floor
extern int gRunItemUse[64];   // items used during the current dungeon visit, by item

// One frame of the dungeon, battles included.
void UpdateDungeonScene();
// Starts story event n unless the current record has seen it.
void StartEvent(int n);
// Stops any story event: none is running afterwards.
void ResetEvent();

// Start-of-run values of this subsystem's globals.
void ResetDungeonGlobals();
