// Windows assembled from the pieces of the window pictures: four corners as they are, four edges
// stretched between them, a fill stretched inside.
#include <algorithm>

#include "shell/shell.h"

namespace {

constexpr int kWindowImage = 5;    // 16-pixel corners, styles 0..7
constexpr int kWindow2Image = 34;  // 10-pixel corners, styles 0..3
constexpr int kColourSlot = 33;    // never given a picture: keeps the colour cells
constexpr int kAltFill = 108;
constexpr int kBackdrop = 201;     // colour cell frames 200 + m of the window picture

enum View { UPPER, LOWER };

void Plain(View view, int x, int y, int id, int frame)
{
    if (view == UPPER)
        DrawFrame(x, y, id, frame, 0);
    else
        DrawFrameLower(x, y, id, frame, 0);
}

void Stretched(View view, int x1, int y1, int x2, int y2, int id, int frame)
{
    if (view == UPPER)
        DrawFrameStretched(x1, y1, x2, y2, id, frame);
    else
        DrawFrameStretchedLower(x1, y1, x2, y2, id, frame);
}

// The eight border pieces of style s, frames 10s .. 10s + 7: corners, then left, right, top and
// bottom edges.
void DrawBorder(View view, int id, int corner, int x1, int y1, int x2, int y2, int s)
{
    int f = 10 * s;
    Plain(view, x1, y1, id, f);
    Plain(view, x2 - corner, y1, id, f + 1);
    Plain(view, x1, y2 - corner, id, f + 2);
    Plain(view, x2 - corner, y2 - corner, id, f + 3);
    Stretched(view, x1, y1 + corner, x1 + corner, y2 - corner, id, f + 4);
    Stretched(view, x2 - corner, y1 + corner, x2, y2 - corner, id, f + 5);
    Stretched(view, x1 + corner, y1, x2 - corner, y1 + corner, id, f + 6);
    Stretched(view, x1 + corner, y2 - corner, x2 - corner, y2, id, f + 7);
}

// The 16-pixel window; its fill covers the inner 10 pixels of the border.
void DrawWindowIn(View view, int x1, int y1, int x2, int y2, int style, int fillFrame)
{
    DrawBorder(view, kWindowImage, 16, x1, y1, x2, y2, style);
    if (fillFrame >= 0) Stretched(view, x1 + 6, y1 + 6, x2 - 6, y2 - 6, kWindowImage, fillFrame);
}

}  // namespace

void DrawWindowRect(int x1, int y1, int x2, int y2, int style, int alt)
{
    DrawWindowIn(UPPER, x1, y1, x2, y2, style, alt != 0 ? kAltFill : 100 + style);
}

void DrawWindowLower(int x1, int y1, int x2, int y2, int style, int alt, int fill)
{
    int fillFrame = fill == 1 ? (alt != 0 ? kAltFill : 100 + style) : -1;
    DrawWindowIn(LOWER, x1, y1, x2, y2, style, fillFrame);
}

void DrawWindow(int cx, int cy, int width, int height, int style, int mode)
{
    int x1 = cx - width / 2;
    int x2 = cx + width / 2;
    int y1 = cy - height / 2;
    int y2 = cy + height / 2;
    if (mode < 0) {
        DrawFrameStretched(x1, y1, x2, y2, kWindowImage, kBackdrop);
    } else if (mode > 16) {
        DrawFrameStretched(x1, y1, x2, y2, kWindowImage, kBackdrop);
        DrawFrameStretched(x1, y1, x2, y2, kWindowImage, 200 + mode);
    }
    DrawWindowIn(UPPER, x1, y1, x2, y2, style, mode == 1 ? kAltFill : -1);
}

void DrawGrowingWindow(int cx, int cy, int width, int height, int style, int mode, int t)
{
    // A seventh of the width per frame for six frames, then a twentieth until complete.
    int a = width / 7;
    int b = width / 20;
    int current = t < 6 ? a * t : std::min(width, 6 * a + (t - 6) * b);
    DrawWindow(cx, cy, current, height, style, mode);
}

void DrawPopupWindow(int lines)
{
    int t = gStateTimer;
    int n = lines;
    int fill[4];
    int frame[4];
    if (t < 6) {
        fill[0] = frame[0] = 200 - 14 * t;
        fill[1] = frame[1] = 182 - 8 * n;
        fill[2] = frame[2] = 200 + 14 * t;
        fill[3] = frame[3] = 198 + 8 * n;
    } else {
        int e = t < 10 ? 5 * (t - 6) : 16;   // from t = 10 the popup is 200 wide
        const int fillRect[4] = {118 - e, 184 - 8 * n, 282 + e, 196 + 8 * n};
        const int frameRect[4] = {116 - e, 182 - 8 * n, 284 + e, 198 + 8 * n};
        std::copy(fillRect, fillRect + 4, fill);
        std::copy(frameRect, frameRect + 4, frame);
    }
    DrawFrameStretched(fill[0], fill[1], fill[2], fill[3], kColourSlot, 42);
    DrawFrameStretched(fill[0], fill[1], fill[2], fill[3], kColourSlot, 36);
    DrawSmallFrame(frame[0], frame[1], frame[2], frame[3], 1, -1);
}

void DrawSmallFrame(int x1, int y1, int x2, int y2, int style, int fill)
{
    if (fill >= 0) DrawFrameStretched(x1 + 2, y1 + 2, x2 - 2, y2 - 2, kColourSlot, fill);
    DrawBorder(UPPER, kWindow2Image, 10, x1, y1, x2, y2, style);
}
