// The dungeon scene: one frame of the dungeon mode. It draws everything first (the field, the
// overlays, the lower view), then moves its counters and actors, and reads the keys of its phase
// last, so a change the keys make is drawn from the next frame on.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_parts.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town.h"

namespace {

constexpr int kBackground = 2;     // the dungeon's background picture
constexpr int kSymbols = 22;
constexpr int kCommonText = 57;
constexpr int kMapView = 81;       // shares its slot with the background
constexpr int kMapViewFloor = 82;
constexpr int kPassiveAccessory = 10;

// Debug keys (DirectInput codes).
constexpr int kKeyW = 17;
constexpr int kKeyO = 24;
constexpr int kKeyP = 25;
constexpr int kKeyNumpad0 = 82;

// Frame counts that count up for a whole visit wrap instead of overflowing.
void Advance(int& counter)
{
    counter = static_cast<int>(static_cast<uint32_t>(counter) + 1u);
}

// The seen flag of the first-defeat event is set before the leaving saves, so it is stored with
// that save.
void LeaveByTheStairs()
{
    Sound(2);
    Slot().eventSeen[StoryEvent::FIRST_DEFEAT] = 1;
    LeaveDungeon();
}

// Ends a stairs event: the cell event is over whatever the answer was.
void EndStairsEvent(bool resetCursors)
{
    if (resetCursors) ResetDungeonMenuCursors();
    gDungeonEventRunning = 0;
    gDungeonEventTimer = 0;
}

void DrawStairsQuestion()
{
    DrawGrowingWindow(200, 120, 320, 80, 2, 1, gDungeonEventTimer);
    if (gDungeonEventTimer < 6) return;
    const bool down = gDungeonEvent == DungeonEvent::STAIRS_DOWN;
    if (down && IsFloorCleared(gDungeonNo, gFloorNo) == 0) {
        DrawFrameRotated(200, 120, 1.0f, 0, kCommonText, 157, 0);
        return;
    }
    int question;
    if (down)
        question = IsLastFloor() ? 154 : 155;
    else
        question = gFloorNo == 0 ? 154 : 156;
    DrawFrameRotated(200, 106, 1.0f, 0, kCommonText, question, 0);
    DrawYesNoAnswers(200, 134, gDungeonMenuCursors[0]);
}

// The answer to a stairs question: "yes" leaves the dungeon (at the entrance or the last floor's
// exit) or starts the floor change; "no" and CANCEL put the player back beside the stairs, on the
// arrival cell of the floor's end they belong to.
void AnswerStairsQuestion(int end, bool leaves, int floorChange, bool stopsSounds)
{
    UpdateYesNoChoice(&gDungeonMenuCursors[0]);
    if (Pressed(Button::CONFIRM)) {
        gDungeonPhase = DungeonPhase::EXPLORE;
        if (stopsSounds) StopAllSe();
        if (gDungeonMenuCursors[0] == 0) {
            if (leaves) {
                LeaveByTheStairs();
            } else {
                gDungeonPhase = floorChange;
                gTransitionTimer = 0;
                Sound(83);
            }
        } else {
            Sound(7);
            PlacePlayerOnFloor(end, gFloorNo);
        }
        EndStairsEvent(true);
    } else if (Pressed(Button::CANCEL)) {
        Sound(1);
        gDungeonPhase = DungeonPhase::EXPLORE;
        PlacePlayerOnFloor(end, gFloorNo);
        EndStairsEvent(true);
    }
}

void UpdateStairs()
{
    if (gDungeonEventTimer < 7) return;
    if (gDungeonEvent == DungeonEvent::STAIRS_UP) {
        AnswerStairsQuestion(0, gFloorNo == 0, DungeonPhase::GO_UP, true);
        return;
    }
    if (IsFloorCleared(gDungeonNo, gFloorNo) != 0) {
        AnswerStairsQuestion(1, IsLastFloor() != 0, DungeonPhase::GO_DOWN, false);
        return;
    }
    // No way down yet: the message only, and back beside the stairs.
    if (!Pressed(Button::CONFIRM) && !Pressed(Button::CANCEL)) return;
    Sound(Pressed(Button::CONFIRM) ? 7 : 1);
    gDungeonPhase = DungeonPhase::EXPLORE;
    PlacePlayerOnFloor(1, gFloorNo);
    EndStairsEvent(false);
}

void UpdateEventPhase()
{
    switch (gDungeonEvent) {
    case DungeonEvent::MONSTER:
    case DungeonEvent::BOSS:
        if (gTransitionTimer == (gBattleKind == BattleKind::SPECIAL ? 250 : 54)) {
            gDungeonPhase = DungeonPhase::BATTLE;
            StartBattle();
        }
        break;
    case DungeonEvent::MATERIAL_POINT:
        if (gDungeonEventTimer == 25) {
            gDungeonPhase = DungeonPhase::MATERIAL_LIST;
            BuildFloorMaterialTable();
            gStateTimer = 0;
        }
        break;
    case DungeonEvent::TREASURE:
        if (gDungeonEventTimer == 40) {
            gDungeonPhase = DungeonPhase::TREASURE_RESULT;
            gStateTimer = 0;
            Sound(14);
        }
        break;
    case DungeonEvent::SWITCH:
        if (gDungeonEventTimer == 1) Sound(13);
        if (gDungeonEventTimer > 24 && Pressed(Button::CONFIRM)) {
            gDungeonPhase = DungeonPhase::SWITCH_CLOSE;
            gDungeonEventTimer = 0;
            const int v = gEventGrid[gPlayerX / kCellPixels][gPlayerY / kCellPixels];
            SetSwitchOn(v % 10);
        }
        break;
    case DungeonEvent::STAIRS_DOWN:
    case DungeonEvent::STAIRS_UP: UpdateStairs(); break;
    }
}

void ToggleMapView()
{
    if (gMapViewOpen == 0) {
        gMapViewOpen = 1;
        Sound(56);
        LoadImage(kMapView, gDungeonNo, 0);
        LoadImage(kMapViewFloor, gDungeonNo, gFloorNo);
    } else {
        gMapViewOpen = 0;
        Sound(57);
        LoadImage(kBackground, gDungeonNo, 0);
        BlankImageSlot(kMapViewFloor);
    }
}

// The first cell holding an event value, scanning the columns from the left and each column from
// the top; false when there is none.
bool FindEventCell(int value, int* cx, int* cy)
{
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y)
            if (gEventGrid[x][y] == value) {
                *cx = x;
                *cy = y;
                return true;
            }
    return false;
}

void PlacePlayerOnCell(int x, int y)
{
    gPlayerX = kCellPixels * x + kCellPixels / 2;
    gPlayerY = kCellPixels * y + kCellPixels / 2;
}

void UpdateDebugKeys()
{
    int x, y;
    if (gKeyHold[kKeyW] == 1 && FindEventCell(EventCategory::BOSS, &x, &y)) PlacePlayerOnCell(x, y);
    uint8_t(*automap)[30] = FloorAutomap(Slot(), gDungeonNo, gFloorNo);
    if (gKeyHold[kKeyO] == 1 && automap != nullptr) {
        for (x = 0; x < kFloorSide; ++x)
            for (y = 0; y < kFloorSide; ++y)
                if (gTileGrid[x][y] >= 0) {
                    automap[x][y] = 1;
                    gRevealGrid[x][y] = 1;
                }
    }
    if (gKeyHold[kKeyP] == 1 && FindEventCell(EventCategory::STAIRS_DOWN, &x, &y)) PlacePlayerOnCell(x, y);
    int32_t* cleared = FloorRecordEntry(Slot(), FloorRecord::CLEARED, gDungeonNo, gFloorNo);
    if (gKeyHold[kKeyNumpad0] == 1 && cleared != nullptr) *cleared ^= 1;
}

void UpdateExplore()
{
    if (gMapViewOpen == 0) {
        WalkPlayer();
        if (Pressed(Button::V)) {
            Sound(6);
            gDungeonPhase = DungeonPhase::MENU;
            gDungeonMenuCursors[2] = 0;
            gDungeonMenuStates[0] = 0;
            gStateTimer = 0;
        } else if (Pressed(Button::SPACE)) {
            Sound(6);
            gDungeonPhase = DungeonPhase::MANUAL;
            ResetDungeonMenuCursors();
            LoadImage(kManualImage, 0, 0);
        }
    }
    if (Pressed(Button::C))
        ToggleMapView();
    else if (Pressed(Button::CANCEL) && gMapViewOpen == 1)
        ToggleMapView();
    if (gDebugMode != 0) UpdateDebugKeys();
}

void UpdateManual()
{
    TurnManualPage(&gDungeonMenuCursors[0]);
    if (Pressed(Button::CANCEL)) {
        Sound(1);
        ResetDungeonMenuCursors();
        BlankImageSlot(kManualImage);
        gDungeonPhase = DungeonPhase::EXPLORE;
    }
}

// The last floor of the dungeon, for the debug jump down (dungeon 5 has none: its floor 2).
int DebugLastFloor()
{
    if (gDungeonNo == 4) return 5;
    if (gDungeonNo == 5) return 2;
    return 3;
}

void FinishFloorChange()
{
    gDungeonPhase = DungeonPhase::EXPLORE;
    gMapCompleteTimer = 0;
    ResetDungeonMenuCursors();
    gDungeonEventTimer = 0;
    gDungeonEventRunning = 0;
}

void UpdatePhase()
{
    switch (gDungeonPhase) {
    case DungeonPhase::EXPLORE: UpdateExplore(); break;
    case DungeonPhase::EVENT: UpdateEventPhase(); break;
    case DungeonPhase::BATTLE: UpdateBattle(); break;
    case DungeonPhase::MATERIAL_LIST:
        if (gStateTimer >= 31 && Pressed(Button::CONFIRM)) {
            Sound(7);
            SaveSlot& slot = Slot();
            for (int k = 0; k < kFloorMaterialEntries && gFoundMaterials[k] != -1; ++k) {
                const int m = gFoundMaterials[k];
                if (m < 0 || m >= 128) continue;
                slot.materialStock[m] = AddSaturated(slot.materialStock[m], 1);
                slot.materialFound[m] = AddSaturated(slot.materialFound[m], 1);
            }
            gDungeonPhase = DungeonPhase::MATERIAL_CLOSE;
            gDungeonEventTimer = 0;
        }
        break;
    case DungeonPhase::TREASURE_RESULT:
        if (gStateTimer >= 31 && Pressed(Button::CONFIRM)) {
            Sound(7);
            gDungeonPhase = DungeonPhase::TREASURE_CLOSE;
            gDungeonEventTimer = 0;
        }
        break;
    case DungeonPhase::MATERIAL_CLOSE:
    case DungeonPhase::TREASURE_CLOSE:
    case DungeonPhase::SWITCH_CLOSE:
        if (gDungeonEventTimer == 10) {
            gDungeonPhase = DungeonPhase::EXPLORE;
            gDungeonEventRunning = 0;
            gDungeonEventTimer = 0;
        }
        break;
    case DungeonPhase::GO_DOWN:
        if (gTransitionTimer >= 75) {
            gFloorNo = gDebugMode != 0 && gButtonHold[Button::A] != 0 ? DebugLastFloor() : gFloorNo + 1;
            FinishFloorChange();
            PlacePlayerOnFloor(0, gFloorNo);
            if (gDungeonNo == 4 && gFloorNo == 1) StartEvent(StoryEvent::ARRIVAL_D4F1);
        }
        break;
    case DungeonPhase::GO_UP:
        if (gTransitionTimer >= 75) {
            gFloorNo = gFloorNo - 1;
            FinishFloorChange();
            PlacePlayerOnFloor(1, gFloorNo);
        }
        break;
    case DungeonPhase::MENU: UpdateDungeonMenu(); break;
    case DungeonPhase::MANUAL: UpdateManual(); break;
    }
}

// Steps 3 to 11 of the frame: everything the scene shows.
void DrawScene()
{
    const int phase = gDungeonPhase;
    if (phase != DungeonPhase::BATTLE && phase != DungeonPhase::MANUAL) {
        RunFieldView();
        if (gMapViewOpen == 0) {
            gActors[0].alpha = PartyHasAccessory(kPassiveAccessory) != 0 ? 64 : 255;
            DrawActors(-1);
        }
        DrawUpperLayer();
        if (IsFloorCleared(gDungeonNo, gFloorNo) != 0)
            DrawFrame(356, -4, kSymbols, 70 + (gFrameCount / 6) % 10, 0);
        DrawAutoMap();
    }
    // The field view may just have started a cell event.
    if (gDungeonPhase == DungeonPhase::EVENT) {
        switch (gDungeonEvent) {
        case DungeonEvent::MONSTER:
        case DungeonEvent::BOSS: DrawEncounterEffect(); break;
        case DungeonEvent::MATERIAL_POINT: DrawMaterialPointBanner(); break;
        case DungeonEvent::TREASURE: DrawTreasureBanner(); break;
        case DungeonEvent::SWITCH: DrawSwitchBanner(); break;
        case DungeonEvent::STAIRS_DOWN:
        case DungeonEvent::STAIRS_UP: DrawStairsQuestion(); break;
        }
    }
    if (gDungeonPhase == DungeonPhase::MENU) DrawDungeonMenu();
    if (gDungeonPhase == DungeonPhase::BATTLE) DrawBattle();
    DrawDungeonResultPage();
    DrawMoveBanner();
    if (gDungeonNo == 3 && gDungeonPhase != DungeonPhase::BATTLE && gDungeonPhase != DungeonPhase::MENU)
        DrawDungeonLightning();
    DrawFloorCurtain();
    if (gDungeonPhase == DungeonPhase::MANUAL) DrawFrame(0, 0, kManualImage, 0, 0);
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawDungeonLowerView();
    DrawSyegaGain();
}

// Dungeon 3's rain: a drop from the top edge and a splash anywhere, every other frame.
void SpawnRain()
{
    if (gFrameCount % 2 == 0) {
        const int dropX = 20 + SysGetRand(400);
        SpawnEffectActor(static_cast<float>(dropX), -4.0f, EffectKind::EFFECT_RAIN_DROP, 0, 0, 0);
        const int splashX = SysGetRand(400);
        const int splashY = SysGetRand(240);
        SpawnEffectActor(static_cast<float>(splashX), static_cast<float>(splashY),
                         EffectKind::EFFECT_RAIN_SPLASH, 0, 0, 0);
    }
    if (gFrameCount % 30 == 0) Sound(51);
}

}  // namespace

void UpdateDungeonScene()
{
    // Pages of the menu that take the whole frame.
    if (gDungeonMenuState == DungeonMenuState::EQUIPMENT) {
        RunAccessoryScreen();
        return;
    }
    if (gDungeonMenuState == DungeonMenuState::MATERIAL_HINTS) {
        DrawMaterialHints();
        return;
    }
    gOnDamageFloor = 0;
    DrawScene();

    Advance(gMoveBannerTimer);
    Advance(gTransitionTimer);
    Advance(gBattlePhaseTimer);
    if (gDungeonPhase == DungeonPhase::EXPLORE && gMapCompleteTimer > 0 && gExplorePercent >= 100)
        Advance(gMapCompleteTimer);
    UpdateActors();
    if (gDungeonPhase == DungeonPhase::BATTLE)
        TickBattle();
    else if (gDungeonPhase != DungeonPhase::EXPLORE || gEventId >= 0)
        gActors[0].frameTime = 0;   // the leader's walking animation holds
    if (gDungeonEventRunning == 1) Advance(gDungeonEventTimer);
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y)
            if (gRevealGrid[x][y] >= 0 && gRevealGrid[x][y] < INT_MAX) ++gRevealGrid[x][y];
    if (gDungeonNo == 3 && gDungeonPhase != DungeonPhase::BATTLE) SpawnRain();

    if (gEventId >= 0)
        UpdateEvent();
    else
        UpdatePhase();

    if (Pressed(Button::A)) {
        gPanelPage = (gPanelPage + 2) % 3;
        Sound(27);
    } else if (Pressed(Button::S)) {
        gPanelPage = (gPanelPage + 1) % 3;
        Sound(27);
    }
}
