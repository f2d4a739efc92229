// Floor grids and floor building: the live grids of the current floor, rewritten from the floor's
// constant layout, and the explored share of it.
#include <cstring>

#include "dungeon/dungeon.h"
#include "dungeon/floor_format.h"
#include "shell/shell.h"
#include "state/state.h"

// The live event layer of the current floor, indexed [x][y]; BuildFloor copies it from the floor's
// layout, or fills it with walls on dungeon 5's bare floors.
int gEventGrid[kGridSide][kGridSide];
int gTileGrid[kGridSide][kGridSide];
int gDecorGrid[kGridSide][kGridSide];
int gUpperGrid[kGridSide][kGridSide];
// The reveal step of each cell, handed to DrawRevealed as n when the upper layer is drawn.
int gRevealGrid[kGridSide][kGridSide];
// BuildFloor sets this only while it is 0: to 9999 when the floor is already fully explored, else
// to 1. IsFloorCompleted needs it at 10 or more.
int gMapCompleteTimer;
int gPlayerX, gPlayerY;
int gMapViewOpen;

namespace {

constexpr int kDungeons = 6;
// Floor counts per dungeon, matching the sizes of the kFloorsD0..kFloorsD5 tables.
constexpr int kFloorsOf[kDungeons] = {4, 4, 4, 4, 6, 3};
const FloorEntry* const* const kFloorTables[kDungeons] = {kFloorsD0, kFloorsD1, kFloorsD2,
                                                          kFloorsD3, kFloorsD4, kFloorsD5};

// The floors past dungeon 5's last layout (reached by its floor 2's down-stairs) have none.
constexpr int kBareFloorFirst = 3;
constexpr int kBareFloorLast = 7;

constexpr int kAnimatedTile = 80;   // the damage floors' tile, animated through frames 80..89

void FillGrid(int grid[kGridSide][kGridSide], int value)
{
    for (int x = 0; x < kGridSide; ++x)
        for (int y = 0; y < kGridSide; ++y) grid[x][y] = value;
}

}  // namespace

int FloorLayoutCount(int dungeon)
{
    // A dungeon outside 0..5 has no layouts, so FindFloorEntry rejects every floor of it.
    return dungeon >= 0 && dungeon < kDungeons ? kFloorsOf[dungeon] : 0;
}

const FloorEntry* FindFloorEntry(int dungeon, int floor)
{
    if (floor < 0 || floor >= FloorLayoutCount(dungeon)) return nullptr;
    return kFloorTables[dungeon][floor];
}

namespace {
// Layouts set by SetFloorLayoutForTests, 8 floors per dungeon. A non-null one wins over the
// constant tables in FindFloorLayout, and ResetFloorGlobals clears them all.
const FloorLayout* gTestFloors[kDungeons][8];
}

void SetFloorLayoutForTests(int dungeon, int floor, const FloorLayout* layout)
{
    // A dungeon or floor out of range is ignored without notice.
    if (dungeon >= 0 && dungeon < kDungeons && floor >= 0 && floor < 8) gTestFloors[dungeon][floor] = layout;
}

const FloorLayout* FindFloorLayout(int dungeon, int floor)
{
    if (dungeon >= 0 && dungeon < kDungeons && floor >= 0 && floor < 8 && gTestFloors[dungeon][floor] != nullptr)
        return gTestFloors[dungeon][floor];
    const FloorEntry* e = FindFloorEntry(dungeon, floor);
    // A floor with no event map, or one whose text failed to read, gives no layout, so BuildFloor
    // leaves the grids as they are.
    if (e == nullptr || !e->present || e->error.message != nullptr) return nullptr;
    return &e->layout;
}

// Folds an event value into its category. 0, 1 and the stairs 90 and 95 stand for themselves, and
// 10..89 go by their tens: 57 gives 5, which is MONSTER. Walls (-1) and story cells (1000 and up)
// give NONE.
int GetEventCategory(int value)
{
    if (value == 0 || value == 1) return value;
    if (value >= 10 && value <= 89) {
        switch (value / 10) {
        case 1: return EventCategory::DOOR;
        case 2: return EventCategory::SWITCH;
        case 3:
        case 4: return EventCategory::MATERIAL_POINT;
        case 5:
        case 6: return EventCategory::MONSTER;
        case 7: return EventCategory::TREASURE;
        case 8: return EventCategory::BOSS;
        }
    }
    if (value == 90 || value == 95) return value;
    return EventCategory::NONE;
}

int IsCellVisited(int dungeon, int floor, int x, int y)
{
    if (x < 0 || y < 0 || x >= kFloorSide || y >= kFloorSide) return 0;
    // Indexed [x][y]. It is null when the save slot holds no automap for this floor.
    const uint8_t(*automap)[30] = FloorAutomap(CurrentSaveSlot(), dungeon, floor);
    return automap != nullptr && automap[x][y] != 0 ? 1 : 0;
}

int IsFloorCleared(int dungeon, int floor)
{
    const int32_t* cleared = FloorRecordEntry(CurrentSaveSlot(), FloorRecord::CLEARED, dungeon, floor);
    return cleared != nullptr && *cleared != 0 ? 1 : 0;
}

int IsFloorCompleted()
{
    // All three must hold. A timer freshly set to 1 keeps this at 0 until something raises the
    // timer to 10.
    return IsFloorCleared(gDungeonNo, gFloorNo) && gExplorePercent >= 100 && gMapCompleteTimer >= 10 ? 1 : 0;
}

int GetTileFrame(int tile, int completed)
{
    // Steps one frame every 6 ticks through 80..89. At gFrameCount 125: 125 / 6 = 20, and 20 % 10
    // = 0, giving frame 80.
    if (tile == kAnimatedTile) return kAnimatedTile + (gFrameCount / 6) % 10;
    if (tile >= 0) return tile;
    // Negative tiles stay hidden until the floor is completed; after that, -1..-4 show as 11, 15,
    // 16 and 10.
    if (completed == 0) return -1;
    switch (tile) {
    case -1: return 11;
    case -2: return 15;
    case -3: return 16;
    case -4: return 10;
    }
    return -1;
}

void BuildFloor()
{
    if (const FloorLayout* layout = FindFloorLayout(gDungeonNo, gFloorNo)) {
        std::memcpy(gEventGrid, layout->event, sizeof gEventGrid);
        std::memcpy(gTileGrid, layout->tile, sizeof gTileGrid);
        std::memcpy(gDecorGrid, layout->decor, sizeof gDecorGrid);
        // Only dungeon 2 has an upper layer; elsewhere gUpperGrid keeps what it last held.
        if (gDungeonNo == 2) std::memcpy(gUpperGrid, layout->upper, sizeof gUpperGrid);
    } else if (gDungeonNo == 5 && gFloorNo >= kBareFloorFirst && gFloorNo <= kBareFloorLast) {
        // Walls with a single material point; the tiles and decorations of the floor built last
        // stay.
        FillGrid(gEventGrid, -1);
        gEventGrid[5][25] = EventCategory::MATERIAL_POINT;
    }

    // Only cells with a tile of 0 or more count, so hidden tiles and untiled walls are left out.
    // For example, 150 visited out of 200 gives 75, and truncation turns 199 of 200 into 99.
    int tiled = 0;
    int visited = 0;
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) {
            if (gTileGrid[x][y] < 0) continue;
            ++tiled;
            visited += IsCellVisited(gDungeonNo, gFloorNo, x, y);
        }
    // A floor without a tiled cell has nothing to explore: 0.
    gExplorePercent = tiled == 0 ? 0 : static_cast<int>(static_cast<double>(visited) / tiled * 100.0);

    if (gMapCompleteTimer == 0) gMapCompleteTimer = gExplorePercent >= 100 ? 9999 : 1;
}

// The program starts with every grid zero; nothing reads a grid before the first BuildFloor.
void ResetFloorGlobals()
{
    std::memset(gEventGrid, 0, sizeof gEventGrid);
    std::memset(gTileGrid, 0, sizeof gTileGrid);
    std::memset(gDecorGrid, 0, sizeof gDecorGrid);
    std::memset(gUpperGrid, 0, sizeof gUpperGrid);
    std::memset(gRevealGrid, 0, sizeof gRevealGrid);
    gMapCompleteTimer = 0;
    gPlayerX = 0;
    gPlayerY = 0;
    gMapViewOpen = 0;
    // Clearing the test layouts makes later calls read the constant tables again.
    for (auto& floors : gTestFloors)
        for (const FloorLayout*& layout : floors) layout = nullptr;
}
