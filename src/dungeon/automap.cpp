// The auto-map over the field: the 12 x 12 cells around the player in the view's top-left corner
// (the mini-map), or the whole floor while the player has the map open. Only visited cells show,
// each a 6 x 6 square whose colour tells what the cell holds and whether its content is still
// there. Nothing is kept between frames: a door opened or a monster beaten shows in the next one.
#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kCellColours = 23;    // frame n: colour cell n
constexpr int kPlayerSymbol = 56;   // frame 0: colour cell 0
constexpr int kBlockSheet = 21;
constexpr int kMapGround = 531;     // the block sheet's frame under the full map's cells
constexpr int kMapView = 81;        // the dungeon's map picture
constexpr int kMapViewFloor = 82;   // the floor's name plate on it
constexpr int kSquare = 6;          // pixels of a cell on either map
constexpr int kUpperViewW = 400;
constexpr int kUpperViewH = 240;

// The mini-map: 12 x 12 cells from 6 left of and above the player's, inside a backdrop.
constexpr int kMiniX = 2, kMiniY = 2;
constexpr int kMiniBefore = 6, kMiniAfter = 5;
// The full map: the 30 x 30 floor, framed, below and right of the map picture's corner.
constexpr int kFullX = 25, kFullY = 44;
constexpr int kFloorNameX = 368;

// The colour cells of the map.
namespace MapColour {
enum : int {
    BORDER = 0,
    MONSTER = 2,
    TREASURE = 3,
    BOSS = 5,
    MATERIAL_POINT = 6,
    CLOSED_DOOR = 7,
    STAIRS_UP = 8,
    FLOOR = 14,
    MONSTER_GONE = 18,
    TREASURE_TAKEN = 19,   // also the down-stairs' first layer
    BOSS_GONE = 21,        // also the down-stairs' second layer
    MATERIAL_USED = 22,
};
}

// The backdrop of the mini-map styles 0 and 1: an outer and an inner colour.
struct MiniBackdrop {
    int outer, inner;
};
constexpr MiniBackdrop kMiniBackdrops[2] = {{0, 1}, {16, 17}};
constexpr int kMiniHidden = 2;   // the style that shows no mini-map

void Square(int x1, int y1, int x2, int y2, int colour)
{
    DrawFrameStretched(x1, y1, x2, y2, kCellColours, colour);
}

// A content still in its cell pulses: a 4 x 4 square for 20 frames, then the whole square.
void PulsingSquare(int sx, int sy, int colour)
{
    const int q = (gFrameCount / 20) % 2;
    Square(sx + 1 - q, sy + 1 - q, sx + 5 + q, sy + 5 + q, colour);
}

void WholeSquare(int sx, int sy, int colour)
{
    Square(sx, sy, sx + kSquare, sy + kSquare, colour);
}

// Draws visited cell (x, y) of the current floor with its square's top-left at (sx, sy): nothing
// for a cell not visited or a wall.
void DrawMapCell(int x, int y, int sx, int sy)
{
    if (IsCellVisited(gDungeonNo, gFloorNo, x, y) == 0) return;
    const int v = gEventGrid[x][y];
    if (v == -1) return;
    const int f = VisitFloor();
    switch (GetEventCategory(v)) {
    case EventCategory::DOOR:
        WholeSquare(sx, sy, IsSwitchOn(v % 10) != 0 ? MapColour::FLOOR : MapColour::CLOSED_DOOR);
        break;
    case EventCategory::MONSTER:
        if (gMonsterAlive[f][v - 50] != 0)
            PulsingSquare(sx, sy, MapColour::MONSTER);
        else
            WholeSquare(sx, sy, MapColour::MONSTER_GONE);
        break;
    case EventCategory::TREASURE:
        if (IsTreasureTaken(v) == 0)
            PulsingSquare(sx, sy, MapColour::TREASURE);
        else
            WholeSquare(sx, sy, MapColour::TREASURE_TAKEN);
        break;
    case EventCategory::MATERIAL_POINT:
        if (gMaterialPointPresent[f][v - 30] == 1)
            PulsingSquare(sx, sy, MapColour::MATERIAL_POINT);
        else
            WholeSquare(sx, sy, MapColour::MATERIAL_USED);
        break;
    case EventCategory::BOSS:
        // Every guardian cell of a floor stands for the floor's one guardian.
        if (gBossPresent[f][0] != 0)
            PulsingSquare(sx, sy, MapColour::BOSS);
        else
            WholeSquare(sx, sy, MapColour::BOSS_GONE);
        break;
    case EventCategory::STAIRS_UP: WholeSquare(sx, sy, MapColour::STAIRS_UP); break;
    case EventCategory::STAIRS_DOWN:
        WholeSquare(sx, sy, MapColour::TREASURE_TAKEN);
        WholeSquare(sx, sy, MapColour::BOSS_GONE);
        break;
    default: WholeSquare(sx, sy, MapColour::FLOOR); break;   // floors, switches, story cells
    }
}

// The player's symbol over the square at (sx, sy): 6, 8 and 10 pixels wide in turn, 10 frames each.
void DrawPlayerSymbol(int sx, int sy)
{
    const int p = (gFrameCount / 10) % 3;
    DrawFrameStretched(sx - p, sy - p, sx + kSquare + p, sy + kSquare + p, kPlayerSymbol, 0);
}

// A picture loaded whole into frame 0 of its id's slot, at its own size, clipped to the upper view.
void DrawWholePicture(int id, int x, int y)
{
    int slot = id;
    ResolveImageSlot(&slot);
    if (!IsImageSlot(slot)) return;
    GfxSetDrawArea(gUpperViewX, gUpperViewY, gUpperViewX + kUpperViewW, gUpperViewY + kUpperViewH);
    GfxDrawImage(gUpperViewX + x, gUpperViewY + y, gFrameHandles[slot][0], 1);
    GfxResetDrawArea();
}

void DrawMiniMap(int cx, int cy)
{
    const int style = CurrentSaveSlot().options[GameOption::MINIMAP];
    if (style == kMiniHidden) return;
    if (style == 0 || style == 1) {
        Square(1, 1, 75, 75, kMiniBackdrops[style].outer);
        Square(2, 2, 74, 74, kMiniBackdrops[style].inner);
    }
    // The cells around the player show at once, even in a frame in which the field view has not
    // marked them yet (marking them again changes nothing).
    SetCellsVisited(cx, cy);
    for (int x = cx - kMiniBefore; x <= cx + kMiniAfter; ++x)
        for (int y = cy - kMiniBefore; y <= cy + kMiniAfter; ++y) {
            if (x < 0 || y < 0 || x >= kFloorSide || y >= kFloorSide) continue;   // the backdrop shows
            DrawMapCell(x, y, kMiniX + kSquare * (x - cx + kMiniBefore), kMiniY + kSquare * (y - cy + kMiniBefore));
        }
    DrawPlayerSymbol(kMiniX + kSquare * kMiniBefore, kMiniY + kSquare * kMiniBefore);
}

void DrawFullMap(int cx, int cy)
{
    DrawWholePicture(kMapView, 0, 0);
    DrawWholePicture(kMapViewFloor, kFloorNameX, 0);
    const int side = kSquare * kFloorSide;
    Square(kFullX - 1, kFullY - 1, kFullX + side + 1, kFullY + side + 1, MapColour::BORDER);
    DrawFrameStretched(kFullX, kFullY, kFullX + side, kFullY + side, kBlockSheet, kMapGround);
    SetCellsVisited(cx, cy);
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) DrawMapCell(x, y, kFullX + kSquare * x, kFullY + kSquare * y);
    DrawPlayerSymbol(kFullX + kSquare * cx, kFullY + kSquare * cy);
}

}  // namespace

void DrawAutoMap()
{
    BuildFloor();
    const int cx = gPlayerX / kCellPixels;
    const int cy = gPlayerY / kCellPixels;
    if (gMapViewOpen == 0)
        DrawMiniMap(cx, cy);
    else if (gMapViewOpen == 1)
        DrawFullMap(cx, cy);
}
