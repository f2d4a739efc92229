// Town: the hub and its screens.
#pragma once

// The town's screens, by the value of gTownScene.
namespace TownScene {
enum : int {
    HUB = 0,
    NEW_GAME_INTRO = 2,
    DUNGEON_SELECT = 3,
    DUNGEON_TITLE = 4,
    GUILD = 5,
    WORKSHOP = 8,
    MATERIAL_HINTS = 16,
};
}

extern int gTownScene;             // the town screen running; a continued game keeps its own
extern int gReturnedFromDungeon;   // 1 from leaving a dungeon until the hub's return panel closes

// One frame of the town while gMode is TOWN: the screen of gTownScene, then the upkeep of every
// town frame (skill lists, the screen's frame counter, every character's HP at its maximum).
void RunTownScene();

// The equipment page, in the town and as a page of the dungeon menu (while gDungeonMenuState is
// EQUIPMENT the dungeon runs it in place of its own frame; leaving it sets the state back to TOP).
void RunAccessoryScreen();

// Start-of-run values of this subsystem's globals.
void ResetTownGlobals();
