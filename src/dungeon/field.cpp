// The player's side of a floor: the walk with its collision, the field view around the player,
// and what each kind of cell does when the player stands on it.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_parts.h"
#include "dungeon/visit_data.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kBlockSheet = 21;   // the dungeon's tiles and pieces
constexpr int kSymbols = 22;      // the cell symbols
constexpr int kEnemyPicture = 29;
constexpr int kBossPicture = 72;  // shares its slot with the enemy picture
constexpr int kViewBackground = 531;
constexpr int kViewOverlay = 530;
constexpr int kClosedDoor = 120;
constexpr int kSwitchOnFrame = 114;   // 114..117 while a switch is on
constexpr int kPassiveAccessory = 10;
constexpr int kFastWalkSwitch = 12;   // carry switch: walking speed + 1
constexpr int kDamagePerSpeed = 4;
constexpr int kSwitchParticles = 8;
constexpr int kWalkBottom = 30 * 48 - 2;   // the lowest y a downward step may start from
constexpr int kWalkRight = 29 * 48;

// The walking poses of the leader.
constexpr int kPoseIdle = 0;

// The current floor's flag of a switch or treasure in the slot's record; nullptr past the array.
int32_t* SwitchFlag(int number)
{
    return FloorRecordEntry(CurrentSaveSlot(), FloorRecord::SWITCH, gDungeonNo, gFloorNo, number);
}

int32_t* TreasureFlag(int value)
{
    return FloorRecordEntry(CurrentSaveSlot(), FloorRecord::TREASURE, gDungeonNo, gFloorNo, value % 10);
}

bool InFloor(int x, int y)
{
    return x >= 0 && y >= 0 && x < kFloorSide && y < kFloorSide;
}

bool Held(int button)
{
    return gButtonHold[button] != 0;
}

int PlayerCellX() { return gPlayerX / kCellPixels; }
int PlayerCellY() { return gPlayerY / kCellPixels; }

// A cell event that runs through its result and closing phases: stairs, material points,
// treasures and switches.
bool RunningEvent(int event)
{
    return gDungeonPhase == DungeonPhase::EVENT && gDungeonEvent == event && gDungeonEventRunning == 1;
}

// Sparkles over the cell being opened: one every third frame of the event, scattered within 30
// pixels of the cell's centre.
void SpawnSparkle(int cellX, int cellY)
{
    if (gDungeonEventTimer % 3 != 0) return;
    const int r = SysGetRand(30);
    const int a = SysGetRand(255);
    const float x = static_cast<float>(cellX + 24 + static_cast<double>(gCosTable[a]) * r);
    const float y = static_cast<float>(cellY + 24 + static_cast<double>(gSinTable[a]) * r);
    SpawnEffectActor(x, y, EffectKind::EFFECT_FLASH, 0, 0, 0);
}

// The block-sheet frame of a walkable cell's tile (the damage floors' tile is animated).
int TileFrame(int tile)
{
    return GetTileFrame(tile, 0);
}

// The floor pass: the tiles of the walkable cells, switches and damage floors with their
// contacts, and the edge strips.
void DrawFloorCell(int cx, int cy, int x, int y, bool completed)
{
    const int tile = gTileGrid[cx][cy];
    if (completed && tile < 0) {
        const int frame = GetTileFrame(tile, 1);
        if (frame >= 0) DrawFrame(x, y, kBlockSheet, frame, 0);
    }
    if (!IsCellVisited(gDungeonNo, gFloorNo, cx, cy)) return;
    const int v = gEventGrid[cx][cy];
    const int reveal = gRevealGrid[cx][cy];
    if (v < 0) {
        // Dungeon 3 shows a floor under some of its walls.
        if (gDungeonNo == 3 && ((tile >= 0 && tile <= 3) || (tile >= 30 && tile <= 33)))
            DrawRevealed(x, y, reveal, kBlockSheet, 15);
        return;
    }
    const bool here = cx == PlayerCellX() && cy == PlayerCellY();
    const int category = GetEventCategory(v);
    if (category == EventCategory::SWITCH && reveal >= 5) {
        const int number = v % 10;
        int frame;
        if (here && RunningEvent(DungeonEvent::SWITCH))
            frame = std::min(110 + gDungeonEventTimer / 6, kSwitchOnFrame + (gFrameCount / 6) % 4);
        else if (IsSwitchOn(number) == 0)
            frame = TileFrame(tile);
        else
            frame = kSwitchOnFrame + (gFrameCount / 6) % 4;
        DrawFrame(x, y, kBlockSheet, frame, 0);
        if (here && IsSwitchOn(number) == 0 && gDungeonEventRunning == 0) {
            gDungeonEventRunning = 1;
            gDungeonEventTimer = 0;
            gDungeonEvent = DungeonEvent::SWITCH;
            gDungeonPhase = DungeonPhase::EVENT;
            gTransitionTimer = 0;
            gStateTimer = 0;
            for (int k = 0; k < kSwitchParticles; ++k)
                SpawnEffectActor(static_cast<float>(x + 24), static_cast<float>(y + 24),
                                 EffectKind::EFFECT_PARTICLE, 4, 0, 0);
        }
    } else if (category == EventCategory::DAMAGE_FLOOR && reveal >= 5) {
        DrawFrame(x, y, kBlockSheet, TileFrame(tile), 0);
        if (here && IsSwitchOn(1) == 0) gOnDamageFloor = 1;
    } else if (tile >= 0) {
        DrawRevealed(x, y, reveal, kBlockSheet, TileFrame(tile));
    }
    DrawCellDecoration(gDecorGrid[cx][cy], x, y);
}

// The stairs' question takes the phase; unless it runs already, it starts from its first frame
// with sound 6 (true).
bool OpenStairsQuestion(int event)
{
    gDungeonEvent = event;
    gDungeonPhase = DungeonPhase::EVENT;
    if (gDungeonEventRunning != 0) return false;
    gDungeonEventTimer = 0;
    gDungeonEventRunning = 1;
    gStateTimer = 0;
    Sound(6);
    return true;
}

void ContactStairsDown()
{
    if (gDungeonPhase == DungeonPhase::GO_DOWN) return;
    if (IsFloorCleared(gDungeonNo, gFloorNo) == 0 &&
        CurrentSaveSlot().eventSeen[StoryEvent::EXIT_BARRED] == 0) {
        StartEvent(StoryEvent::EXIT_BARRED);
        return;
    }
    if (gEventId != -1) return;
    OpenStairsQuestion(DungeonEvent::STAIRS_DOWN);
}

void ContactStairsUp()
{
    if (gDungeonPhase == DungeonPhase::GO_UP) return;
    if (OpenStairsQuestion(DungeonEvent::STAIRS_UP)) gDungeonMenuCursors[0] = 0;
}

void DrawMaterialPoint(int v, bool here, int x, int y)
{
    int& present = gMaterialPointPresent[VisitFloor()][v - 30];
    if (present == 1) {
        DrawFrame(x, y, kSymbols, 30 + (gTransitionTimer / 5) % 6, 0);
    } else {
        DrawFrame(x, y, kSymbols, 37, 0);
        if (here && RunningEvent(DungeonEvent::MATERIAL_POINT)) {
            // The material rises out of the point.
            const int t = gDungeonEventTimer;
            const int a = std::min(4 * t, 24);
            DrawFrameStretched(x + a, y - 6 * t, x + 48 - a, y + 48 - t, kSymbols, 30);
            SpawnSparkle(x, y);
        }
    }
    if (here && present == 1) {
        present = 0;
        gDungeonEvent = DungeonEvent::MATERIAL_POINT;
        gDungeonPhase = DungeonPhase::EVENT;
        gDungeonEventRunning = 1;
        gDungeonEventTimer = 0;
        Sound(14);
    }
}

void DrawTreasure(int v, bool here, int x, int y)
{
    if (IsTreasureTaken(v) == 0) {
        DrawFrame(x, y, kSymbols, 80 + (gTransitionTimer / 5) % 6, 0);
    } else if (here && RunningEvent(DungeonEvent::TREASURE)) {
        DrawFrame(x, y, kSymbols, 90 + std::min(gDungeonEventTimer / 5, 5), 0);
        SpawnSparkle(x, y);
    } else {
        DrawFrame(x, y, kSymbols, 95, 0);
    }
    // The treasure is marked taken only when its event can start, so no content is ever lost.
    // The field is also drawn under the dungeon menu, where a chest refused at a full stock may
    // become openable (an accessory put on from the equipment page): it opens only while the
    // party explores, so from the frame after the menu is closed, never under one of its pages.
    if (here && IsTreasureTaken(v) == 0 && gDungeonEventRunning == 0 && gDungeonPhase == DungeonPhase::EXPLORE) {
        const int accessory = TreasureContent(v % 10 + 2 * gFloorNo + 16 * gDungeonNo);
        // A full stock could not hold it: the chest stays shut until the stock is lower.
        if (CurrentSaveSlot().accessoryStock[accessory] >= kStockLimit) return;
        SetTreasureTaken(v);
        gDungeonEventRunning = 1;
        gDungeonPhase = DungeonPhase::EVENT;
        gDungeonEventTimer = 0;
        gDungeonEvent = DungeonEvent::TREASURE;
        gTransitionTimer = 0;
        gTreasureId = GiveTreasure(accessory);
        gStateTimer = 0;
        Sound(82);
    }
}

// A door next to the player opens while a switch event runs; a closed door is drawn over its
// floor tile, an open one not at all.
void DrawDoor(int v, int i, int j, int decor, int x, int y)
{
    const bool near = i >= 4 && i <= 6 && j >= 4 && j <= 6;
    if (near && RunningEvent(DungeonEvent::SWITCH)) {
        const int t = gDungeonEventTimer;
        if (t < 30) {
            DrawCellDecoration(decor, x, y);
            DrawFrame(x, y, kBlockSheet, kClosedDoor + t / 5, 0);
        } else {
            DrawFrame(x, y, kBlockSheet, 8, 0);
            DrawCellDecoration(decor, x, y);
        }
    } else if (IsSwitchOn(v % 10) == 0) {
        DrawFrame(x, y, kBlockSheet, kClosedDoor, 0);
    }
}

void DrawWall(int cx, int cy, int x, int y)
{
    const int tile = gTileGrid[cx][cy];
    if (tile >= 0) DrawRevealed(x, y, gRevealGrid[cx][cy], kBlockSheet, TileFrame(tile));
    DrawCellDecoration(gDecorGrid[cx][cy], x, y);
    DrawWallPieces(gDecorGrid[cx][cy], x, y);
}

void MonsterSymbol(int v, bool here, int x, int y)
{
    const bool passive = PartyHasAccessory(kPassiveAccessory) != 0 &&
                         IsFloorCleared(gDungeonNo, gFloorNo) != 0 && gExplorePercent >= 100;
    int& alive = gMonsterAlive[VisitFloor()][v - 50];
    if (alive == 1)
        DrawFrame(x, y, kSymbols, passive ? 6 : (gTransitionTimer / 5) % 6, 0);
    else
        DrawFrame(x, y, kSymbols, 7, 0);
    if (!here || alive != 1 || Held(Button::F) || passive) return;
    alive = 0;
    gDungeonEvent = DungeonEvent::MONSTER;
    gDungeonPhase = DungeonPhase::EVENT;
    gTransitionTimer = 0;
    Sound(87);
    if (gBattleKind != BattleKind::RANDOM) {
        // The last battle was a guardian's: the floor's monsters come back into the picture.
        LoadImage(kEnemyPicture, 8 * gDungeonNo + gFloorNo, 0);
        gBattleKind = BattleKind::RANDOM;
    }
    StopBgm();
}

void BossSymbol(bool here, int x, int y)
{
    const bool last = IsLastFloor() != 0;
    int& present = gBossPresent[VisitFloor()][0];
    if (present == 1)
        DrawFrame(x, y, kSymbols, (last ? 20 : 10) + (gFrameCount / 5) % 6, 0);
    else
        DrawFrame(x, y, kSymbols, last ? 27 : 17, 0);
    if (!here || present != 1) return;
    gBattleKind = BattleKind::BOSS;
    if (last) {
        gBattleKind = BattleKind::SPECIAL;
        const int story = StoryEvent::LAST_GUARDIAN + gDungeonNo;
        if (story < 128 && CurrentSaveSlot().eventSeen[story] == 0) {
            StartEvent(story);
            return;
        }
    }
    if (gEventId != -1) return;
    present = 0;
    gDungeonEvent = DungeonEvent::BOSS;
    gDungeonPhase = DungeonPhase::EVENT;
    gTransitionTimer = 0;
    StopBgm();
    if (gBattleKind == BattleKind::SPECIAL) {
        if (gBgmEnabled == 1) PlayBgm(12, -1.0f);
    } else {
        Sound(87);
    }
    LoadImage(kBossPicture, 4 * gDungeonNo + gFloorNo, 0);
    if (gBattleKind == BattleKind::SPECIAL) LoadBattleCutInImages();
}

// The symbol pass: symbols, doors and walls over the floor, and every contact but the switches'
// and the damage floors'.
void DrawSymbolCell(int i, int j, int cx, int cy, int x, int y)
{
    if (!IsCellVisited(gDungeonNo, gFloorNo, cx, cy)) return;
    const int v = gEventGrid[cx][cy];
    const bool here = cx == PlayerCellX() && cy == PlayerCellY();
    const int category = GetEventCategory(v);
    if (v >= 1000) {
        if (here) StartEvent(v % 1000);
    } else if (v == EventCategory::STAIRS_DOWN) {
        if (IsLastFloor()) DrawFrame(x, y, kSymbols, 86 + (gFrameCount / 8) % 4, 0);
        if (IsFloorCleared(gDungeonNo, gFloorNo) == 0)
            DrawFrame(x, y, kSymbols, 40 + (gFrameCount / 5) % 20, 0);
        if (here) ContactStairsDown();
    } else if (category == EventCategory::STAIRS_UP) {
        if (gFloorNo > 0) {
            const int right = cx + 1 < kGridSide ? gEventGrid[cx + 1][cy] : -1;
            DrawFrame(x, y, kBlockSheet, 19, right == 0 ? 1 : 0);
        }
        if (here) ContactStairsUp();
    } else if (category == EventCategory::MATERIAL_POINT) {
        DrawMaterialPoint(v, here, x, y);
    } else if (category == EventCategory::TREASURE) {
        DrawTreasure(v, here, x, y);
    } else if (category == EventCategory::DOOR) {
        DrawDoor(v, i, j, gDecorGrid[cx][cy], x, y);
    } else if (v == -1) {
        DrawWall(cx, cy, x, y);
    }
    if (category == EventCategory::MONSTER) MonsterSymbol(v, here, x, y);
    if (category == EventCategory::BOSS) BossSymbol(here, x, y);
}

}  // namespace

int VisitFloor()
{
    return std::clamp(gFloorNo, 0, kVisitFloors - 1);
}

int IsTreasureTaken(int value)
{
    const int32_t* flag = TreasureFlag(value);
    return flag != nullptr && *flag != 0 ? 1 : 0;
}

void SetTreasureTaken(int value)
{
    if (int32_t* flag = TreasureFlag(value)) *flag = 1;
}

int TreasureContent(int index)
{
    if (gDungeonNo == 5) return kRandomTreasures[SysGetRand(kRandomTreasureCount - 1)];
    if (index >= 0 && index < kTreasureIndices) return kTreasureContents[index];
    return 0;
}

int GiveTreasure(int accessory)
{
    SaveSlot& slot = CurrentSaveSlot();
    slot.accessoryStock[accessory] = AddSaturated(slot.accessoryStock[accessory], 1);
    slot.accessoryFound[accessory] = AddSaturated(slot.accessoryFound[accessory], 1);
    return accessory;
}

int IsSwitchOn(int number)
{
    const int32_t* flag = SwitchFlag(number);
    return flag != nullptr && *flag != 0 ? 1 : 0;
}

void SetSwitchOn(int number)
{
    if (int32_t* flag = SwitchFlag(number)) *flag = 1;
}

int IsLastFloor()
{
    if (gDungeonNo >= 0 && gDungeonNo <= 3) return gFloorNo == 3 ? 1 : 0;
    if (gDungeonNo == 4) return gFloorNo == 5 ? 1 : 0;
    return 0;
}

int IsCellEnterable(int x, int y)
{
    if (!InFloor(x, y)) return 0;
    const int v = gEventGrid[x][y];
    if (v < 0) return 0;
    if (GetEventCategory(v) == EventCategory::DOOR && IsSwitchOn(v % 10) == 0) return 0;
    return 1;
}

void ApplyDamageFloor(int amount)
{
    SaveSlot& slot = CurrentSaveSlot();
    for (int p = 0; p < 4; ++p) {
        const int ch = slot.party[p];
        if (ch == -1) break;
        if (ch < 0 || ch >= kCharacterRecords) continue;
        slot.hp[ch] -= amount;
        // A damage floor never downs anyone; a member already down comes out of it with 1.
        if (slot.hp[ch] < 1) slot.hp[ch] = 1;
    }
    if (gOnDamageFloor != 1) return;
    for (int b : {Button::UP, Button::RIGHT, Button::LEFT, Button::DOWN})
        if (gButtonHold[b] % 20 == 2) {
            SpawnEffectActor(gActors[0].centerX, gActors[0].centerY, EffectKind::EFFECT_IMPACT, 0, 0, 0);
            break;
        }
}

void SetCellsVisited(int x, int y)
{
    uint8_t(*automap)[30] = FloorAutomap(CurrentSaveSlot(), gDungeonNo, gFloorNo);
    if (automap == nullptr) return;   // no auto-map
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (!InFloor(cx, cy)) continue;
            if (automap[cx][cy] == 0) {
                automap[cx][cy] = 1;
                gRevealGrid[cx][cy] = 0;
            } else if (gRevealGrid[cx][cy] == -1) {
                gRevealGrid[cx][cy] = 30;
            }
        }
}

void WalkPlayer()
{
    const SaveSlot& slot = CurrentSaveSlot();
    const int boost = gSpeedBoostTimer != 0 ? 1 : 0;
    gWalkSpeed = (slot.carrySwitches[kFastWalkSwitch] != 0 ? 4 : 3) + boost;
    const int damage = kDamagePerSpeed * gWalkSpeed;

    // The cell ahead is probed before the step, 6 pixels up, 10 down, 14 left and 12 right.
    if (Held(Button::UP)) {
        if (gPlayerY > 0 && IsCellEnterable(gPlayerX / 48, (gPlayerY - 6) / 48)) gPlayerY -= gWalkSpeed;
    } else if (Held(Button::DOWN)) {
        if (gPlayerY < kWalkBottom && IsCellEnterable(gPlayerX / 48, (gPlayerY + 10) / 48))
            gPlayerY += gWalkSpeed;
    }
    if ((Held(Button::UP) || Held(Button::DOWN)) && gOnDamageFloor == 1) ApplyDamageFloor(damage);
    if (Held(Button::LEFT)) {
        if (gPlayerX > 0 && IsCellEnterable((gPlayerX - 14) / 48, gPlayerY / 48)) gPlayerX -= gWalkSpeed;
    } else if (Held(Button::RIGHT)) {
        if (gPlayerX < kWalkRight && IsCellEnterable((gPlayerX + 12) / 48, gPlayerY / 48))
            gPlayerX += gWalkSpeed;
    }
    if ((Held(Button::LEFT) || Held(Button::RIGHT)) && gOnDamageFloor == 1) ApplyDamageFloor(damage);

    Actor& leader = gActors[0];
    int pose = leader.action;
    if (Held(Button::UP)) {
        pose = PartyAction::WALK_UP;
    } else if (Held(Button::DOWN)) {
        pose = PartyAction::WALK_DOWN;
    } else if (Held(Button::LEFT)) {
        pose = PartyAction::WALK_LEFT;
        gPlayerFacing = 0;
    } else if (Held(Button::RIGHT)) {
        pose = PartyAction::WALK_RIGHT;
        gPlayerFacing = 1;
    }
    if (pose != leader.action) {
        leader.action = pose;
        leader.actionTime = -1;
    }

    const bool walking = Held(Button::UP) || Held(Button::DOWN) || Held(Button::LEFT) || Held(Button::RIGHT);
    if (walking || leader.action != kPoseIdle) {
        if (gOnDamageFloor == 1) {
            if (gFrameCount % 6 == 0) Sound(4);
        } else if (gFrameCount % 15 == 0) {
            static constexpr int kStepSound[6] = {84, 85, 50, 86, 84, 85};
            if (slot.party[0] == 3)
                Sound(99);
            else if (gDungeonNo >= 0 && gDungeonNo < 6)
                Sound(kStepSound[gDungeonNo]);
        }
    }
    if (!walking && leader.action != kPoseIdle) {
        leader.action = kPoseIdle;
        leader.actionTime = -1;
        leader.facing = gPlayerFacing;
    }
}

void RunFieldView()
{
    BuildFloor();
    if (gMapViewOpen == 1) return;
    const bool completed = IsFloorCompleted() != 0;
    if (!completed) DrawFrameStretched(0, 0, 400, 240, kBlockSheet, kViewBackground);
    SetCellsVisited(PlayerCellX(), PlayerCellY());
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 11; ++j) {
            int cx, cy, x, y;
            GetViewCell(i, j, &cx, &cy, &x, &y);
            if (InFloor(cx, cy)) DrawFloorCell(cx, cy, x, y, completed);
        }
    DrawFrameRotated(200, 120, 1.0f, 0, kBlockSheet, kViewOverlay, 0);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 9; ++j) {
            int cx, cy, x, y;
            GetViewCell(i, j, &cx, &cy, &x, &y);
            if (InFloor(cx, cy)) DrawSymbolCell(i, j, cx, cy, x, y);
        }
}
