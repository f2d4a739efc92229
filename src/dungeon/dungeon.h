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

// What the dungeon scene is doing (gDungeonPhase). 10 is not used.
namespace DungeonPhase {
enum : int {
    EXPLORE = 0,           // walking; the menu, manual and map keys
    EVENT = 1,             // a cell event runs (gDungeonEvent)
    BATTLE = 2,
    MATERIAL_LIST = 3,     // the materials found at a material point
    MATERIAL_CLOSE = 4,    // 10 frames each: the banner of the event closes
    TREASURE_RESULT = 5,   // the content of a treasure
    TREASURE_CLOSE = 6,
    SWITCH_CLOSE = 7,
    GO_DOWN = 8,           // 75-frame curtains to the floor below or above
    GO_UP = 9,
    MENU = 11,
    MANUAL = 12,
};
}

// Pages of the dungeon menu (gDungeonMenuState). 7..10 are not used.
namespace DungeonMenuState {
enum : int {
    TOP = 0,
    ITEMS = 1,
    EQUIPMENT = 2,        // the town's equipment page, run in place of the scene's frame
    MATERIAL_HINTS = 3,   // the material hints page, likewise
    OPTIONS = 4,
    ITEM_SWITCHES = 5,
    QUIT = 6,
    ESCAPE_QUESTION = 11,   // 11..18: the steps of using a dungeon item
    JUMP_QUESTION = 12,
    JUMP_REFUSED = 13,
    MOVE_USED = 14,
    RESET_USED = 15,
    CHOOSE_MEMBER = 16,
    PARTY_PAGE = 17,
    NOT_USABLE = 18,
};
}

// The rows of the dungeon menu's top page: row r opens the page r + 1.
namespace DungeonMenuRow {
enum : int {
    ITEMS = DungeonMenuState::ITEMS - 1,
    EQUIPMENT = DungeonMenuState::EQUIPMENT - 1,
    MATERIAL_HINTS = DungeonMenuState::MATERIAL_HINTS - 1,
    OPTIONS = DungeonMenuState::OPTIONS - 1,
    ITEM_SWITCHES = DungeonMenuState::ITEM_SWITCHES - 1,
    QUIT = DungeonMenuState::QUIT - 1,
};
}

// The visit. None of it is saved: what lasts is in the slot's record (switches, treasures,
// cleared and reached floors, the auto-map).
constexpr int kVisitFloors = 8;   // rows of the per-visit tables: floors 0..7
constexpr int kVisitEntries = 32;
extern int gTileSize;             // 48
extern int gDungeonPhase;         // DungeonPhase
extern int gDungeonEventTimer;    // frames of the running cell event; counts while it runs
extern int gDungeonEventRunning;  // 1 from a stairs, material, treasure or switch event's start to
                                  // the end of its last phase
extern int gSpeedBoostTimer;      // non-zero once a Move item was used in this visit
extern int gWalkSpeed;            // pixels of this frame's step: 3, 4 or 5
extern int gPlayerFacing;         // last horizontal direction walked: 0 left, 1 right
extern int gMoveBannerTimer;      // frames since a Move item was used at the entry
extern int gTreasureId;           // the accessory the open treasure held
extern int gMonsterAlive[kVisitFloors][kVisitEntries];          // by floor and monster index
extern int gBossPresent[kVisitFloors][kVisitEntries];           // entry 0 of a floor: its guardian
extern int gMaterialPointPresent[kVisitFloors][kVisitEntries];  // by floor and point index

// The dungeon menu's registers (also the cursor of the scene's stairs questions and manual page:
// entry 0 of the cursors). Entry 6 of the states is the menu's page.
extern int gDungeonMenuCursors[8];
extern int gDungeonMenuStates[8];
extern int& gDungeonMenuState;

// One frame of the dungeon, battles included.
void UpdateDungeonScene();

// The walk of one frame (in EXPLORE with the map closed and no story event): the speed, the
// steps with their collision, the damage of a damage floor, the leader's pose and the footsteps.
void WalkPlayer();
// Rebuilds the floor, draws the cells around the player and fires the event of the cell the
// player stands on.
void RunFieldView();
// Marks the 3 x 3 cells around (x, y) visited; new ones grow in, old ones show whole.
void SetCellsVisited(int x, int y);
// Whether the player may step on cell (x, y) of the current floor: walkable and no closed door.
int IsCellEnterable(int x, int y);
// The row of the per-visit tables (gMonsterAlive, ...) of the current floor; floors past the
// tables share the last.
int VisitFloor();
// The slot's flags of the current floor by a cell's event value (value % 10 is the number).
int IsTreasureTaken(int value);
void SetTreasureTaken(int value);
int IsSwitchOn(int number);
void SetSwitchOn(int number);
// The last floor of the current dungeon: its guardian is the last, its down-stairs the exit.
int IsLastFloor();
// The content of treasure `index` (n + 2 x floor + 16 x dungeon); dungeon 5 draws it afresh from
// a list on every call.
int TreasureContent(int index);
// Adds the accessory to the slot's stock and found count; answers it.
int GiveTreasure(int accessory);
// Takes `amount` HP from every member of the party, leaving at least 1.
void ApplyDamageFloor(int amount);

// A dungeon visit: its start on floor 0, the arrival on a floor by one of its ends (0 from above
// or the town, 1 from below), and its end in the town with the party healed and the game saved.
void EnterDungeon(int d);
void PlacePlayerOnFloor(int end, int floor);
void LeaveDungeon();
// The arrival cell of (dungeon, floor, end); false when the floor has none.
bool GetArrivalCell(int dungeon, int floor, int end, int* x, int* y);

// The auto-map over the field (the mini-map, or the whole floor while gMapViewOpen is 1).
void DrawAutoMap();

// The dungeon menu: its page over the field, its keys, and its registers back to the start.
void DrawDungeonMenu();
void UpdateDungeonMenu();
void ResetDungeonMenuCursors();
// The page of the open item-use step (the menu states from ESCAPE_QUESTION on); DrawDungeonMenu
// calls it.
void DrawItemUseResult();

// What the scene draws over the field and in the lower view: the encounter effect and the cell
// banners of a running event, the result pages, the map-complete and Move banners, dungeon 3's
// lightning, the curtains of a floor change, and the lower view (caption bar, manual page
// numbers, status panel).
void DrawEncounterEffect();
void DrawMaterialPointBanner();
void DrawTreasureBanner();
void DrawSwitchBanner();
void DrawDungeonResultPage();
void DrawMoveBanner();
void DrawDungeonLightning();
void DrawFloorCurtain();
void DrawDungeonLowerView();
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

// ---------------------------------------------------------------------------------------------
// Floor grids and floor building
//
// A floor is 30 x 30 cells of 48 x 48 pixels. Every layer and grid is int[32][32] indexed [x][y]
// (x the column, y the row); only x, y in 0..29 belong to the floor, and the cells with x or y
// equal to 30 or 31 hold -1 in every layer. Every reader checks its cell against 0..29 first.

constexpr int kFloorSide = 30;   // cells across and down
constexpr int kGridSide = 32;    // the stored side of every layer and grid
constexpr int kCellPixels = 48;

// What stepping on a cell means, by its event value.
namespace EventCategory {
enum : int {
    NONE = -1,           // wall, story cell (walkable all the same) or an unused value
    FLOOR = 0,
    DAMAGE_FLOOR = 1,
    DOOR = 10,           // 10..19: closed until the switch of number value % 10 is on
    SWITCH = 20,         // 20..29
    MATERIAL_POINT = 30, // 30..49: index value - 30
    MONSTER = 50,        // 50..69: index value - 50
    TREASURE = 70,       // 70..79: number value % 10
    BOSS = 80,           // 80..89: the floor's guardian
    STAIRS_UP = 90,      // on floor 0 the entrance
    STAIRS_DOWN = 95,    // on the last floor of dungeons 0..4 the exit
};
}

// A floor's fixed content. A cell to which a layout gives no value holds -1 in that layer.
struct FloorLayout {
    int event[kGridSide][kGridSide];   // event value (EventCategory by GetEventCategory)
    int tile[kGridSide][kGridSide];    // frame of the block sheet; -1 none, -2..-4 hidden tiles
    int decor[kGridSide][kGridSide];   // edge strips and wall pieces
    int upper[kGridSide][kGridSide];   // upper-layer piece 0..15 (dungeon 2 only)
};

// The live grids: the current floor as BuildFloor last wrote it.
extern int gEventGrid[kGridSide][kGridSide];
extern int gTileGrid[kGridSide][kGridSide];
extern int gDecorGrid[kGridSide][kGridSide];
extern int gUpperGrid[kGridSide][kGridSide];    // written only when a dungeon-2 floor is built
extern int gRevealGrid[kGridSide][kGridSide];   // -1 not revealed, else frames since revealed
extern int gMapCompleteTimer;   // 0 not yet counted on this floor, 9999 complete on arrival

// Visit state the floor drawing reads (the scene moves the player and opens the map).
extern int gPlayerX, gPlayerY;   // floor pixels; the player's cell is (gPlayerX / 48, gPlayerY / 48)
extern int gMapViewOpen;         // 1 while the full auto-map is shown

// Floors with a layout per dungeon: dungeons 0..3 have 4, dungeon 4 has 6, dungeon 5 has 3.
int FloorLayoutCount(int dungeon);
// The layout of (dungeon, floor), or nullptr when it has none.
const FloorLayout* FindFloorLayout(int dungeon, int floor);
// Tests put a floor of their own in place of the layout of (dungeon 0..5, floor 0..7); nullptr
// gives the floor back its own. ResetFloorGlobals drops every such floor.
void SetFloorLayoutForTests(int dungeon, int floor, const FloorLayout* layout);
// The category of an event value: 0 and 1 themselves, then value / 10 for 10..89 (3 and 4 give
// MATERIAL_POINT, 5 and 6 MONSTER), 90 and 95 themselves, and NONE for everything else.
int GetEventCategory(int value);
// The visited mark of a cell in the current slot's auto-map; 0 for any dungeon, floor or cell
// that the slot's record does not hold.
int IsCellVisited(int dungeon, int floor, int x, int y);
// Whether the current slot has cleared (dungeon, floor); 0 outside the record.
int IsFloorCleared(int dungeon, int floor);

// Whether the current floor shows as completed: cleared, explored to the end, and its
// completion timer at 10 or more.
int IsFloorCompleted();
// The block-sheet frame that shows a tile, -1 for none: tile 80 steps through 80..89 every 6
// frames; the empty tile -1 and the hidden tiles -2, -3, -4 show only on a completed floor, as
// 11, 15, 16 and 10.
int GetTileFrame(int tile, int completed);

// Copies the current floor's layout into the live grids (dungeon 5 floors 3..7: walls with one
// material point), counts gExplorePercent over the tiled cells and starts gMapCompleteTimer.
void BuildFloor();

// The cell (cx, cy) shown in column i (0..11) and row j (0..10) of the field view, and its
// top-left (x, y) in the upper view, for the player's current position.
void GetViewCell(int i, int j, int* cx, int* cy, int* x, int* y);
// Draws a frame for a cell whose reveal counter is n, growing from the cell's centre: whole from
// n = 5 on. (x, y) is the cell's top-left in the upper view.
void DrawRevealed(int x, int y, int n, int id, int frame);
// The edge strips and wall marks of decoration values 10..16 and 20..22 at a cell's top-left.
void DrawCellDecoration(int decor, int x, int y);
// The up to two wall pieces a wall cell's decoration value encodes (drawn after the decoration).
void DrawWallPieces(int decor, int x, int y);
// Dungeon 2's upper layer over the field view and the view's corner vignette.
void DrawUpperLayer();
// Start-of-run values of the floor grids and the visit state above (part of ResetDungeonGlobals).
void ResetFloorGlobals();
