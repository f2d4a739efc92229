// The game shell's shared records, globals and operations: what every other subsystem may use.
//
// Argument orders are the shell's own; where another subsystem's notes list the arguments of a
// shell call in another order, convert the call by meaning (which value is the kind, which the
// slot), never by position. Names used elsewhere for the same actor fields:
//   x, y -> centerX, centerY        vx, vy -> velX, velY       age -> actionTime
//   timer -> lifeTime               airborne -> scriptFlag
//   scratchA -> scriptInts          scratchB -> scriptFloats (float)
//   SpawnEffectAt(source, kind, variant, param, owner) -> SpawnEffectAt(source, owner, param, kind, variant)
//   SpawnEffectNear(source, kind, radius, variant, param) -> SpawnEffectNear(radius, source, kind, variant, param)
//   SetActorWidth/Height(slot, size) -> SetActorWidth/Height(size, slot)
//   SortPairs(keys, values, count) -> SortPairs(keys, values, 0, count - 1)
//   LoadImage(id, number) -> LoadImage(id, number, 0)
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Program entry and main loop

// Start-up (archive settings, kit, views, tables, save folder, sound switches, the first flip).
// 0 when the loop may run; -1 when the kit did not start (the reason is logged).
int GameStartup();
// One pass of the main loop: 0 to go on, non-zero once the loop ends.
int GameRunPass();
// Shut-down: ends the kit. Saves nothing.
void GameShutdown();

extern int gUpperViewX, gUpperViewY;   // 0, 0: the 400x240 upper view
extern int gLowerViewX, gLowerViewY;   // 40, 250: the 320x240 lower view
extern float gSinTable[256];           // by angle in 1/256 turn
extern float gCosTable[256];
void BuildTrigTables();                // start-up step: fills the two tables
extern int gKeyHold[256];              // hold counters by DirectInput key code
extern int gDebugMode;
extern int gWindowScale;               // 1..3: magnification step of the window-scale key
extern int gBgmEnabled;
extern int gSeEnabled;
extern int gMouseX, gMouseY;

constexpr int kNameBufferSize = 256;
extern char gNameBuffer[kNameBufferSize];   // formatted (snprintf) immediately before each use

// DirectInput key codes the shell reads directly.
namespace Key {
enum : int {
    ESCAPE = 1,
    E = 18,
    NUMPAD_PLUS = 78,
    RIGHT_CTRL = 157,
};
}

// ---------------------------------------------------------------------------------------------
// Frame driver and pacing

// The top-level modes. Scoped, because TitleState has a TITLE too.
enum class GameMode : int32_t {
    TITLE = 0,
    TOWN = 1,
    DUNGEON = 2,
    ENDING = 3,
};

extern GameMode gMode;
extern int gFrameCount;     // frames since start
extern int gStateTimer;     // these four are zeroed by screens to time their own states
extern int gScreenTimer;
extern int gMenuTimer;
extern int gCursorTimer;
extern int gShakeFrames, gShakeX, gShakeY;

extern int gPaceFrameIndex;        // 0..59: frame within the current pacing second
extern int64_t gPaceSecondStart;   // ms: release of frame 0 of this second
extern int64_t gPaceLastMs;        // ms: release of the previous frame, 0 before the first
extern int gFrameMs[60];
extern double gMeanFrameMs;

extern int gColourWhite, gColourBlack, gColourRed;

void UpdateGameFrame();
void PaceFrame();
void DrawDebugOverlay();
void InitColours();

// ---------------------------------------------------------------------------------------------
// Logical buttons

namespace Button {
enum : int {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
    CONFIRM = 4,
    CANCEL = 5,
    C = 6,
    V = 7,
    A = 8,
    S = 9,
    SPACE = 10,
    M = 11,
    D = 12,
    F = 13,
    COUNT = 14,
};
}

struct ButtonMapEntry {
    int code;   // entries 0..13: the device code of each button
    int hold;   // entry j: hold counter of device key or bit j
};

extern int gButtonHold[Button::COUNT];
// A fresh press: the button's hold count is 1 in this frame.
inline bool Pressed(int button) { return gButtonHold[button] == 1; }
extern ButtonMapEntry gKeyConfig[256];
extern ButtonMapEntry gPadConfig[256];
extern int gDefaultKeyCodes[16];
extern int gDefaultPadCodes[16];
extern int gPadInUse;   // 1..3 once a pad was adopted, -1 before

void SetDefaultKeyConfig();
void UpdateButtons();
int RepeatDown(int cursor, int count);
int RepeatUp(int cursor);
int RepeatRight(int cursor, int count);
int RepeatLeft(int cursor);

// ---------------------------------------------------------------------------------------------
// Image slots and frame records

constexpr int kImageSlots = 64;
constexpr int kFramesPerSlot = 1024;
constexpr int kImageIds = 123;   // 0..63 slots, 64..122 aliases

struct ImageSlot {
    int32_t handle;
    int32_t loaded;
    int32_t width;
    int32_t height;
    int32_t reserved;
};

struct FrameRecord {
    int32_t duration;
    int32_t offsetX;
    int32_t offsetY;
    int32_t next;       // -1: the frame numbered one higher; its own number holds
    int32_t reserved;
    float x;
    float y;
    float w;            // 0: an empty frame
    float h;
};
static_assert(sizeof(FrameRecord) == 36);

// Eight parallel staging arrays through which layouts fill the records.
struct FrameStaging {
    int32_t duration[2048];
    int32_t offsetX[2048];
    int32_t offsetY[2048];
    int32_t next[2048];
    float w[2048];
    float h[2048];
    float x[2048];
    float y[2048];
};

extern ImageSlot gImageSlots[kImageSlots];
extern FrameRecord gFrameRecords[kImageSlots][kFramesPerSlot];
extern int gFrameHandles[kImageSlots][kFramesPerSlot];
extern FrameStaging gFrameStaging;
extern int gCurrentSheet;
extern int gLastFrame;
extern int gLanguage;   // the language folder's number: always 0

// Interface pictures that several of the shell's drawings use, by image id.
namespace UiImage {
enum : int {
    NUMBER = 53,   // rows of digit glyphs
    PARTS = 54,    // arrows, marks and footer pieces
    TEXT_COMMON = 57,   // texts of every scene: answers, questions, labels
    SYSTEM = 60,
};
}
constexpr int kSmallDigits = 400;   // frame of digit 0 in the 10 x 12 row of UiImage::NUMBER
constexpr int kSmallColon = 412;    // the colon of that row

inline bool IsImageSlot(int slot) { return slot >= 0 && slot < kImageSlots; }
inline bool IsSlotFrame(int slot, int frame)
{
    return IsImageSlot(slot) && frame >= 0 && frame < kFramesPerSlot;
}

void ResolveImageSlot(int* id);
void ReleaseImageSlot(int slot);
void BlankImageSlot(int id);
void LoadImage(int id, int a, int b);
void LoadJpgImage(int id, int a, int b);

void BeginFrameLayout();
void StoreFrameLayout();
void CutFrames(int last);
void SetColorFrameLayout(int slot);

// ---------------------------------------------------------------------------------------------
// Frame drawing: one frame of an image id (slot or alias) into the upper or lower view, clipped to
// the view. Angles in 1/256 turn, clockwise; scales 1.0 = natural size; fractions 0..1.

void DrawFrame(int x, int y, int id, int frame, int mirror);
void DrawFrameRotated(int x, int y, float scale, int angle, int id, int frame, int mirror);
void DrawFrameRotatedF(float x, float y, float scale, int angle, int id, int frame, int mirror);
void DrawFrameScaledLower(int x, int y, float scale, int id, int frame);
void DrawFrameRotatedXY(float x, float y, float scaleX, float scaleY, int angle, int id, int frame,
                        int mirror);
void DrawFrameStretched(int x1, int y1, int x2, int y2, int id, int frame);
void DrawFrameStretchedLower(int x1, int y1, int x2, int y2, int id, int frame);
void DrawFramePart(int x, int y, float left, float top, float right, float bottom, int id,
                   int frame);
void DrawFramePartLower(int x, int y, float left, float top, float right, float bottom, int id,
                        int frame);
void DrawGaugeH(float x, float y, float fraction, int id, int frame);
void DrawGaugeV(int x, int y, float fraction, int id, int frame);
// The plain draw of DrawFrame in the lower view: the frame's top-left corner at (x, y).
void DrawFrameLower(int x, int y, int id, int frame, int mirror);

// ---------------------------------------------------------------------------------------------
// Music and sound effects. A track or effect is loaded on its first play and kept; a volume below
// 0 means the player's option, 0.0..1.0 an explicit level.

constexpr int kBgmTracks = 64;
constexpr int kSeEffects = 128;
extern int gBgmHandles[kBgmTracks];   // 0 not loaded yet, -1 failed (never retried)
extern int gSeHandles[kSeEffects];
extern int gCurrentBgm;               // track started last, -1 none

void StopBgm();
void LoadBgm(int n);
int BgmLoopPosition(int n);   // ms where track n restarts when it loops, -1 when it has none
void PlayBgm(int n, float volume);
void SetBgmVolume(float level);
// The level 0..1 the music plays at by the player's option: on the title screens that of the slot
// played last, elsewhere the current slot's.
float BgmOptionLevel();
void StopAllSe();
void PlaySe(int n, float volume);

// ---------------------------------------------------------------------------------------------
// Per-scene image sets

void LoadCommonImages();
void LoadDungeonImages();
void LoadTownImages();
void LoadTitleImages();
void LoadBattleCutInImages();
void LoadPartyImages();

// ---------------------------------------------------------------------------------------------
// Numbers, play time and captions. Digit d of a glyph row starting at frame `first` of the number
// picture (UiImage::NUMBER) is frame first + d.

namespace NumberAlign {
enum : int {
    LEFT = 0,     // x is the left edge of the first digit
    CENTRE = 1,
    RIGHT = 2,    // x is the right end of the number
};
}

int CountDigits(int value);
void DrawNumber(int align, float x, float y, int value, int first, int spacing);
void DrawNumberLower(float x, float y, int value, int first, int spacing, int centre);
void DrawPlayTime(int frames, int x, int y);
int GetPlayTimeDigit(int frames, int unit, int which);   // unit 0 h, 1 min, 2 s, 3 1/100 s
void DrawSideArrows(int x, int y, int width);
void DrawCaptionLower(int c0, int c1, int c2, int c3, int c4);   // -1 ends the list

// ---------------------------------------------------------------------------------------------
// Windows: nine pieces of the window pictures (16-pixel corners of image 5, 10-pixel corners of
// image 34), the fills stretched inside.

void DrawWindowRect(int x1, int y1, int x2, int y2, int style, int alt);
void DrawWindowLower(int x1, int y1, int x2, int y2, int style, int alt, int fill);
void DrawWindow(int cx, int cy, int width, int height, int style, int mode);
void DrawGrowingWindow(int cx, int cy, int width, int height, int style, int mode, int t);
void DrawPopupWindow(int lines);
void DrawSmallFrame(int x1, int y1, int x2, int y2, int style, int fill);

// ---------------------------------------------------------------------------------------------
// Lower-view status panel

extern int gPanelPage;     // 0..2: the page of the party plates
extern int gMoneyGained;   // money already added to the record but still rolling into view

// Adds money earned (a battle's reward, a delivered request, the hub's debug key) to the current
// record and rolls what it grew by into view.
void EarnMoney(int amount);
void DrawStatusPanel();
void DrawPartyPanel();
void DrawClock();

// ---------------------------------------------------------------------------------------------
// Footer icons, syega gain and menu registers

extern int gFooterIconFrames;   // calls of DrawFooterIcons since the screen zeroed it
extern int gSyegaGainActive;    // 1 while the syega panel runs
extern int gSyegaPending;       // the part of the gain not yet counted into the shown balance
extern int gSyegaGainFrame;     // the panel's frame counter, 0 when idle
extern int gMenuCursors[8];     // a cursor per menu depth
extern int gMenuStates[8];      // a sub-state per menu depth
extern int gTownScreenFrame;    // frames of the current town screen
extern int gMenuTop;            // first visible row of a scrolling list
// (gSceneFrame, the frames of the current screen, is kept with the title flow.)

void DrawFooterIcons(int side);   // side 0 grows from the left, 1 from the right
void DrawSyegaGain();
int ResetMenuCursors();

// ---------------------------------------------------------------------------------------------
// List screens and questions

extern int gMenuCount;    // rows of the list on screen; each list screen sets it
extern int gMenuCount2;   // rows of a second list beside it (the screens with two lists set it)

// Which pair of buttons moves a list: DOWN and UP, or, for a row of entries side by side, RIGHT
// (towards the end, like DOWN) and LEFT.
namespace ListAxis {
enum : int {
    VERTICAL = 0,
    HORIZONTAL = 1,
};
}

// One step of the cursor of a list of `count` rows, `visible` of them shown from *top (top may be
// null when the whole list shows): a press moves and wraps at the ends, a held button repeats
// and stops there (RepeatDown, RepeatUp; RepeatRight, RepeatLeft on the horizontal axis). A move
// plays `sound`, zeroes gCursorTimer and keeps the cursor among the shown rows. Answers 1 when
// the cursor moved. The sound plays at `volume` (0..1; below 0 the player's option), as every
// sound of the answers below.
int ListCursorDown(int* cursor, int* top, int count, int visible, int sound = 3,
                   int axis = ListAxis::VERTICAL, float volume = -1.0f);
int ListCursorUp(int* cursor, int* top, int count, int visible, int sound = 3,
                 int axis = ListAxis::VERTICAL, float volume = -1.0f);
// A page of `step` rows with RIGHT (down the list) or LEFT (up), stopping at the first and the
// last row, where the key does nothing; the shown rows move with the cursor.
int ListPageDown(int* cursor, int* top, int count, int visible, int step, int sound = 3);
int ListPageUp(int* cursor, int* top, int step, int sound = 3);
// The page keys of the long lists of the town and of the material hints: LEFT a page of `step`
// rows up while the cursor is above the first row, else RIGHT a page down while it is above the
// last, each on a fresh press or, held past 15 frames, on every third count from 16. A page up
// from the first page puts the cursor and the shown rows at the top, a page down from the last
// page the cursor on the last row and the shown rows at the end. A move plays sound 3 and
// answers 1.
int ListPageKeys(int* cursor, int* top, int count, int visible, int step);
// The keys of a paged list in one go: DOWN, else UP; then RIGHT, else LEFT, a page of `page`
// rows. Answers 1 when the cursor moved.
int ListCursorKeys(int* cursor, int* top, int count, int visible, int page, int sound = 3);

// The pointers of the list screens: the hand (frame 22 of UiImage::PARTS, drawn mirrored, its
// top-left corner given) and the scroll arrows (frame 414 of UiImage::NUMBER, the lower one
// turned half a turn).
constexpr int kArrowFrame = 22;
constexpr int kScrollArrowFrame = 414;
constexpr int kHalfTurn = 128;   // in 1/256 turn

// The wiggles of pointers and arrows: 0..2 and 0..3, a step every 8 frames.
inline int Wiggle3() { return gFrameCount / 8 % 3; }
inline int Wiggle4() { return gFrameCount / 8 % 4; }
// The reveal of a description wiped in from the left over 10 frames of timer t (0..1).
float WipeIn(int t);
// The hand pointing right with its top-left corner at (x, y).
void DrawHand(int x, int y);
// The scroll arrows of a list, centred on (x, top - wiggle) and, turned, on (x - 1, bottom +
// wiggle).
void DrawScrollArrows(int x, int top, int bottom, int wiggle);

// The two answers of a yes/no question (choice 0 yes, 1 no), the common texts centred 50 pixels
// left and right of cx on y, with the side arrows around the chosen one.
void DrawYesNoAnswers(int cx, int y, int choice);
// LEFT pressed on "no" chooses "yes", RIGHT pressed on "yes" chooses "no" (sound 3). Answers 1
// when the choice changed.
int UpdateYesNoChoice(int* choice, float volume = -1.0f);

// ---------------------------------------------------------------------------------------------
// Actors

// Actor types are the image ids of their sheets.
namespace ActorType {
enum : int {
    PARTY = 24,   // 24..27: party position p has type 24 + p
    ENEMY = 29,
    EFFECT = 31,
};
}

struct Actor {
    float left, top, right, bottom;   // box in upper-view pixels
    float centerX, centerY;           // position: the box's midpoint
    int type;                         // ActorType
    int kind;                         // character id, enemy type or effect kind
    int frame;                        // animation frame, -1 = nothing to draw
    int frameTime;
    int facing;                       // 1 faces right (drawn mirrored), 0 faces left
    int action;
    int actionTime;                   // frames since the action began
    int alpha;                        // 0 = not drawn
    int layered;                      // 1: drawn as alpha / 32 stacked copies
    int sheet;                        // image slot to draw from instead of type; 0 = type
    int owner;
    int variant;
    int param;
    int angle;                        // 1/256 turn, clockwise
    float scale;
    float scaleX, scaleY;
    float velX, velY;
    int active;                       // > 0 while in use
    int lifeTime;                     // frames since spawn
    float gravity;
    int tightCull;
    int scriptFlag;
    int actionCount;
    int scriptInts[16];
    int linger;
    float scriptFloats[16];
    float anchorX, anchorY;           // the spawn position
    int blink;                        // battle-side countdown; the actor update leaves it alone
    int paused;                       // likewise
    int actionSerial;                 // gActionSerial at its spawn, or when it was last given an action
};

constexpr int kActorSlots = 256;
extern Actor gActors[kActorSlots];
extern int gActorCount;   // highest active slot + 1, recomputed once per UpdateActors

inline bool IsActorSlot(int slot) { return slot >= 0 && slot < kActorSlots; }

// The battle action in progress, by number: the battle adds 1 whenever it hands out an action.
// Every actor remembers the number current at its spawn, and a combatant's actor the number
// current when it was last given an action. An actor ends an action (writes 0 to gEffectRunning
// or gEnemyActionRunning) only while that number is still the current one, so an effect or an
// action script that outlives its action never cuts the next one short.
extern int gActionSerial;
// The number of an effect that may end no action (gActionSerial never reads it).
constexpr int kNoActionSerial = -1;
// True when the actor in the slot may end the current action: its number is the current one.
bool MayEndCurrentAction(int slot);

void ClearActor(int slot);
void ClearActorScratch(int slot);
void ClearAllActors();
// Answers the slot taken; -1 for an effect when the table is full and record 255 holds an
// actor that must live on (MayRecycleForEffect).
int SpawnActor(int firstSlot, int type, float x, float y, int kind, int variant, int param,
               int owner);
// An effect scattered about actor `source`: a distance r drawn from 0..radius, then a direction a
// from 0..255, and the effect placed at its centre + (cos a, sin a) x r, each coordinate summed in
// double and rounded once to a float. Every scatter about an actor goes through here. Answers
// the slot taken, as SpawnActor does.
int SpawnEffectNear(int radius, int source, int kind, int variant, int param);
// Answers the slot taken, as SpawnActor does.
int SpawnEffectAt(int source, int owner, int param, int kind, int variant);
void MoveActors();
void CountActors();
void UpdateActors();
void SetActorBox(int slot, float x, float y);

// Drawing and animation: DrawActors visits slots 0..4, 6, 5, 7, 8, ... and draws each actor that
// shows a frame, passes the type filter (0 or less: every type) and lies near the upper view.
void DrawActors(int typeFilter);
void DrawActor(float x, float y, int type, int frame, int slot);

// Enemy and effect helpers.
struct IconOffset {
    int dx;
    int dy;
};
void SetEnemyBox(int slot, float x, float y);
void RunEnemyVanish(int slot, int rise);
void TickActorVanish(int slot);
IconOffset GetStatusIconOffset(int kind);

// ---------------------------------------------------------------------------------------------
// Actor motion and geometry

extern int gLastAngle;

void RemoveEffects(int kind, int variant);
void MoveActor(int slot, float dx, float dy);
void SetActorWidth(int width, int slot);
void SetActorHeight(int height, int slot);
int ActorsOverlap(int a, int b);
float DyToTarget(int slot);
float MaxFloat(float a, float b);
float MinFloat(float a, float b);
void ScaleVelocity(int slot, float factor);
void SetVelocityByAngle(int angle, float speed, int slot);   // angle -9999: a random direction
int AngleBetween(int a, int b);
void MoveToward(int slot, int target, float speed);
void AccelerateToward(int slot, int target, float factor);
void AimAtPoint(int slot, float speed, int px, int py);
void SortPairs(int keys[], int values[], int lo, int hi);

// ---------------------------------------------------------------------------------------------
// Start-of-run values of the shell's globals (the program starts with them; tests that boot the
// game again in one process restore them first). Whoever adds a shell global adds it here.
void ResetShellGlobals();
