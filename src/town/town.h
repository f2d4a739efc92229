// Town: the hub and its screens.
#pragma once

// The town's screens, by the value of gTownScene. 11 and 19 are never set; a value no screen
// answers to runs no screen (the town's upkeep still runs).
namespace TownScene {
enum : int {
    HUB = 0,
    MANUAL = 1,
    NEW_GAME_INTRO = 2,
    DUNGEON_SELECT = 3,
    DUNGEON_TITLE = 4,
    GUILD = 5,
    REQUESTS = 6,
    ITEM_SHOP = 7,
    WORKSHOP = 8,
    PARTY = 9,
    CLASS_CHANGE = 10,
    FORMATION = 12,
    TALK = 13,
    ACCESSORY_CRAFT = 14,
    SYNTHESIS = 15,
    MATERIAL_HINTS = 16,
    BESTIARY = 17,
    TRAINING = 18,
    EQUIPMENT = 20,
};
}

// The hub's entries, by the hub's cursor (gMenuCursors[0] while the hub runs).
namespace HubEntry {
enum : int {
    GUILD = 0,
    ITEM_SHOP = 1,
    WORKSHOP = 2,
    PARTY = 3,
    CLASS_CHANGE = 4,
    DUNGEONS = 5,
    COUNT = 6,
};
}

// The town's registers beside the shell's menu registers (gMenuCursors, gMenuStates, gMenuCount,
// gMenuTop, gSceneFrame, gTownScreenFrame, gFooterIconFrames). None of them is saved.
extern int gTownScene;             // the town screen running; a continued game keeps its own
extern int gReturnedFromDungeon;   // 1 from leaving a dungeon until the hub's return panel closes
extern int gManualLoaded;          // 1 while the manual's page picture is loaded
extern int gIntroTimer;            // the new game's darkening: 0 not begun, then +1 a frame

// One frame of the town while gMode is TOWN: the screen of gTownScene, then the upkeep of every
// town frame (skill lists, the screen's frame counter, the party panel's page keys A and S, and
// every character's HP at its maximum).
void RunTownScene();

// The equipment page, in the town and as a page of the dungeon menu (while gDungeonMenuState is
// EQUIPMENT the dungeon runs it in place of its own frame; leaving it sets the state back to TOP).
void RunAccessoryScreen();

// Start-of-run values of this subsystem's globals.
void ResetTownGlobals();
