// Drawing what the floor layers add over the tiles: the growing reveal of a cell, the edge strips
// and wall pieces of the decoration layer, and dungeon 2's upper layer with its vignette.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"

namespace {

constexpr int kBlockSheet = 21;       // the dungeon's block sheet
constexpr int kUpperSheet = 32;       // the dungeon's upper-layer pieces
constexpr int kDungeonUi = 68;        // its frame 6 is the vignette's corner
constexpr int kVignetteFrame = 6;
constexpr int kStrip = 516;           // the edge strip, stretched
constexpr int kFirstWallPiece = 512;  // pieces 0..3
constexpr int kFirstLowWallPiece = 522;   // dungeon 4's own pieces 0..3
constexpr int kViewColumns = 12;
constexpr int kViewRows = 11;
constexpr int kUpperViewW = 400;
constexpr int kUpperViewH = 240;
constexpr double kSinglePi = 3.1415927410125732;   // pi rounded to single precision

// One piece of a decoration: a frame stretched over (x1, y1)-(x2, y2) of the cell, or drawn with
// its top-left at (x1, y1) when x2 is 0.
struct DecorPiece {
    int frame;
    int x1, y1, x2, y2;
};
struct Decoration {
    int value;
    DecorPiece pieces[2];   // a frame 0 ends the list
};
constexpr Decoration kDecorations[] = {
    {10, {{kStrip, 0, 0, 16, 48}}},
    {11, {{kStrip, 16, 0, 48, 16}, {kStrip, 0, 0, 16, 48}}},
    {12, {{kStrip, 0, 0, 16, 32}, {517, 0, 32, 0, 0}}},
    {13, {{kStrip, 0, 0, 48, 16}}},
    {14, {{kStrip, 16, 0, 48, 16}, {518, 0, 0, 0, 0}}},
    {15, {{517, 0, 0, 0, 0}}},
    {16, {{kStrip, 0, 16, 16, 48}, {519, 0, 0, 0, 0}}},
    {20, {{520, 0, 0, 0, 0}}},
    {21, {{521, 0, 0, 0, 0}}},
    {22, {{521, 0, 0, 0, 0}}},
};

// Wall piece p (0..3) at a cell's top-left: 0 and 2 on the right-hand third, 1 and 3 at the left;
// dungeon 4 has its own pieces, 0 and 1 drawn 24 pixels lower.
void DrawWallPiece(int p, int x, int y)
{
    if (p < 0 || p > 3) return;
    const int px = p % 2 == 0 ? x + 32 : x;
    if (gDungeonNo == 4)
        DrawFrame(px, p <= 1 ? y + 24 : y, kBlockSheet, kFirstLowWallPiece + p, 0);
    else
        DrawFrame(px, y, kBlockSheet, kFirstWallPiece + p, 0);
}

// The vignette's corner piece, three times its size, turned and centred at (cx, cy) of the upper
// view, clipped to the view.
void DrawVignetteCorner(int cx, int cy, double radians)
{
    int slot = kDungeonUi;
    ResolveImageSlot(&slot);
    if (!IsSlotFrame(slot, kVignetteFrame)) return;
    GfxSetDrawArea(gUpperViewX, gUpperViewY, gUpperViewX + kUpperViewW, gUpperViewY + kUpperViewH);
    GfxDrawImageRotated(gUpperViewX + cx, gUpperViewY + cy, 3.0, radians,
                        gFrameHandles[slot][kVignetteFrame], 1, 0);
    GfxResetDrawArea();
}

}  // namespace

void GetViewCell(int i, int j, int* cx, int* cy, int* x, int* y)
{
    *cx = gPlayerX / kCellPixels - 5 + i;
    *cy = gPlayerY / kCellPixels - 5 + j;
    *x = kCellPixels * i - gPlayerX % kCellPixels - 39;
    *y = kCellPixels * j - gPlayerY % kCellPixels - 124;
}

void DrawRevealed(int x, int y, int n, int id, int frame)
{
    const float lo = static_cast<float>(std::max(0.0, 0.5 - 0.1 * n));
    const float hi = static_cast<float>(std::min(1.0, 0.5 + 0.1 * n));
    const int d = std::max(0, 24 - (48 * n) / 10);
    DrawFramePart(x + d, y + d, lo, lo, hi, hi, id, frame);
}

void DrawCellDecoration(int decor, int x, int y)
{
    for (const Decoration& d : kDecorations) {
        if (d.value != decor) continue;
        for (const DecorPiece& p : d.pieces) {
            if (p.frame == 0) break;
            if (p.x2 == 0)
                DrawFrame(x + p.x1, y + p.y1, kBlockSheet, p.frame, 0);
            else
                DrawFrameStretched(x + p.x1, y + p.y1, x + p.x2, y + p.y2, kBlockSheet, p.frame);
        }
        return;
    }
}

void DrawWallPieces(int decor, int x, int y)
{
    const int first = decor % 50;
    if (first == 22)
        DrawFrame(x + 32, y, kBlockSheet, kFirstWallPiece, 0);   // the same in every dungeon
    else
        DrawWallPiece(first, x, y);
    if (decor >= 100)
        DrawWallPiece(decor / 100, x, y);
    else if (decor >= 50)
        DrawWallPiece(0, x, y);
}

void DrawUpperLayer()
{
    if (gDungeonNo != 2 || gMapViewOpen != 0) return;
    // A cleared floor explored to the end shows its whole upper layer.
    const bool whole = IsFloorCleared(gDungeonNo, gFloorNo) != 0 && gExplorePercent >= 100;
    for (int i = 0; i < kViewColumns; ++i)
        for (int j = 0; j < kViewRows; ++j) {
            int cx, cy, x, y;
            GetViewCell(i, j, &cx, &cy, &x, &y);
            if (cx < 0 || cy < 0 || cx >= kFloorSide || cy >= kFloorSide) continue;
            const int piece = gUpperGrid[cx][cy];
            if (piece < 0) continue;
            if (whole)
                DrawFrame(x, y, kUpperSheet, piece, 0);
            else if (IsCellVisited(gDungeonNo, gFloorNo, cx, cy))
                DrawRevealed(x, y, gRevealGrid[cx][cy], kUpperSheet, piece);
        }
    DrawVignetteCorner(72, 72, 0.0);
    DrawVignetteCorner(72, 168, 1.5 * kSinglePi);
    DrawVignetteCorner(328, 72, 0.5 * kSinglePi);
    DrawVignetteCorner(328, 168, kSinglePi);
}
