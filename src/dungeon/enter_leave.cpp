// A dungeon visit: entering it on floor 0, arriving on a floor by one of its ends, and leaving it
// for the town with the party healed and the game saved.
#include <cstring>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/visit_data.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town.h"

namespace {

constexpr int kEnemyPicture = 29;    // the floor's monsters
constexpr int kTownMusic = 3;
constexpr int kLeaderX = 200;        // where the leader stands in the upper view
constexpr int kLeaderY = 104;

// Every cell of the current floor shows whole at once when the slot has visited it, and grows in
// when it is first seen.
void ResetRevealGrid()
{
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y)
            gRevealGrid[x][y] = IsCellVisited(gDungeonNo, gFloorNo, x, y) ? 30 : -1;
}

void FillVisitTable(int table[kVisitFloors][kVisitEntries], int value)
{
    for (int f = 0; f < kVisitFloors; ++f)
        for (int i = 0; i < kVisitEntries; ++i) table[f][i] = value;
}

}  // namespace

bool GetArrivalCell(int dungeon, int floor, int end, int* x, int* y)
{
    if (end < 0 || end > 1) return false;
    for (const FloorArrival& a : kFloorArrivalCells)
        if (a.dungeon == dungeon && a.floor == floor) {
            *x = a.ends[end].x;
            *y = a.ends[end].y;
            return true;
        }
    return false;
}

void EnterDungeon(int d)
{
    gDungeonNo = d;
    gTileSize = kCellPixels;
    gFloorNo = 0;
    PlacePlayerOnFloor(0, 0);
    gSpeedBoostTimer = 0;
    std::memset(gRunItemUse, 0, sizeof gRunItemUse);
    FillVisitTable(gMonsterAlive, 1);
    FillVisitTable(gBossPresent, 1);
    FillVisitTable(gMaterialPointPresent, 1);
    gHpHidden = 0;
    gMapCompleteTimer = 0;
    gMapViewOpen = 0;   // a map opened in the frame the last visit ended stays with that visit
    ResetRevealGrid();
    ClearAllActors();
    SpawnActor(0, ActorType::PARTY, kLeaderX, kLeaderY, CurrentSaveSlot().party[0], 0, 0, 0);
    gPlayerFacing = 0;
}

void PlacePlayerOnFloor(int end, int floor)
{
    int x = 0, y = 0;
    if (GetArrivalCell(gDungeonNo, floor, end, &x, &y)) {
        gPlayerX = kCellPixels * x + kCellPixels / 2;
        gPlayerY = kCellPixels * y + kCellPixels / 2;
    }
    SaveSlot& slot = CurrentSaveSlot();
    const int reached = 8 * gDungeonNo + floor;
    if (reached >= 0 && reached < 128) slot.floorReached[reached] = 1;
    LoadImage(kEnemyPicture, 8 * gDungeonNo + gFloorNo, 0);
    gBattleKind = BattleKind::RANDOM;
    ResetRevealGrid();
}

void LeaveDungeon()
{
    gReturnedFromDungeon = 1;
    gStateTimer = 0;
    EnterDungeon(0);
    gMode = GameMode::TOWN;
    std::memset(gDungeonMenuCursors, 0, sizeof gDungeonMenuCursors);
    std::memset(gDungeonMenuStates, 0, sizeof gDungeonMenuStates);
    gDungeonPhase = DungeonPhase::EXPLORE;
    SaveSlot& slot = CurrentSaveSlot();
    for (int ch = 0; ch < kCharacterRecords; ++ch) slot.hp[ch] = GetMaxHp(ch);
    if (slot.options[GameOption::NO_AUTO_SAVE] == 0) SaveGame();
    LoadTownImages();
    if (gBgmEnabled == 1) PlayBgm(kTownMusic, -1.0f);
}
