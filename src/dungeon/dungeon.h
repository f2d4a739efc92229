// Dungeon: exploration, floors, the auto-map, the dungeon menu and the story-event player.
#pragma once

extern int gDungeonNo;   // the current dungeon 0..5
extern int gFloorNo;     // the current floor within it
extern int gEventId;     // the running story event, -1 none
extern int gExplorePercent;   // visited share of the current floor, 0..100
extern int gOnDamageFloor;    // 1 in a frame in which the player stands on an active damage floor
extern int gRunItemUse[64];   // items used during the current dungeon visit, by item
extern int gDungeonEvent;     // the cell event running (DungeonEvent); MONSTER or BOSS starts a battle
extern int gTransitionTimer;  // frames since the last encounter, treasure, switch or floor change

// The events a floor cell starts.
namespace DungeonEvent {
enum : int {
    MONSTER = 1,
    BOSS = 2,   // a floor guardian
    MATERIAL_POINT = 3,
    TREASURE = 4,
    STAIRS_DOWN = 5,
    STAIRS_UP = 6,
    SWITCH = 7,
};
}

// One frame of the dungeon, battles included.
void UpdateDungeonScene();
// Starts story event n (0..14) unless the current record has seen it.
void StartEvent(int n);
// Stops any story event: none is running afterwards.
void ResetEvent();

// Start-of-run values of this subsystem's globals.
void ResetDungeonGlobals();

// ---------------------------------------------------------------------------------------------
// Story events: short scripted scenes of portraits and talk lines over whatever screen hosts them.
// A host keeps drawing its own picture, draws the event on top with DrawEvent (before the award
// banner, the saved notice and the status panel) and, while gEventId is not -1, calls UpdateEvent
// instead of reading its own keys. The event is over when gEventId is -1 again (UpdateEvent
// answers 0 on that frame).

// Values of gEventId. 6..10 are LAST_GUARDIAN + the dungeon; 11 has no script; 12 and 13 have
// scripts that nothing starts.
namespace StoryEvent {
enum : int {
    NEW_GAME = 0,
    FIRST_ENTRY = 1,
    FIRST_DEFEAT = 2,
    FIRST_FLOOR_CELL = 3,
    EXIT_BARRED = 4,
    ARRIVAL_D4F1 = 5,
    LAST_GUARDIAN = 6,
    FINAL_BOSS_FORM = 14,
    COUNT = 15,
};
}

// The running script as parallel columns, index = step number. The end step has every field -1.
constexpr int kEventSteps = 64;
struct EventStepColumns {
    int duration[kEventSteps];      // frames the step lasts; 0 waits for the player; -1 end step
    int sound[kEventSteps];         // effect played when the step is entered by advancing, -1 none
    int side[kEventSteps];          // talk window: 0 from the left, 1 from the right, -1 none
    int lineCount[kEventSteps];     // message lines of the step (0..2); -1 ends the script
    int character[2][kEventSteps];  // portrait picture of rows 0 and 1 (step 0's), -1 none
    int mirrored[2][kEventSteps];   // 1: the row's portrait is drawn mirrored in this step
    int targetX[2][kEventSteps];    // x a timed step moves the row's portrait to
};
extern EventStepColumns gEventSteps;

extern int gLastEventId;        // the event started last: the one the restart key replays
extern int gEventStep;          // current step
extern int gEventStepTimer;     // frames since the current step began
extern int gEventFrame;         // frames since the event began
extern int gEventFinished;      // 1 once the end step was reached or the event was skipped
extern int gEventFadeFrame;     // frames of the closing fade
extern float gEventPortraitX[4];   // current x of the portraits (rows 0 and 1 used)

// Starts event n whether or not it was seen: every way of starting an event comes here (the
// battle's final-boss event skips the seen test). Marks it seen, except FINAL_BOSS_FORM.
// Numbers outside 0..14 are ignored.
void BeginEvent(int n);
void BuildEventScript(int n);
void LoadEventPortraits();
void SlideEventPortraits();
// One frame of the running event; answers 1 while it still runs afterwards, 0 once it is over
// (and at once when no event runs).
int UpdateEvent();
void DrawEvent();
void ResetEventGlobals();
