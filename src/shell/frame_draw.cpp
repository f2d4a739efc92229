// Drawing one frame of an image id into the upper or the lower view. Every draw clips the kit's
// draw area to its view and resets it to the whole surface afterwards; a slot or frame number
// outside the tables draws nothing.
#include "platform/kit.h"
#include "shell/shell.h"

namespace {

// The upper view is 400 by 240 pixels, the lower one 320 by 240.
constexpr int kUpperViewW = 400;
constexpr int kLowerViewW = 320;
constexpr int kViewH = 240;
constexpr double kSinglePi = 3.1415927410125732;   // pi rounded to single precision

enum View { UPPER, LOWER };

// The kit handle and frame record of the resolved slot, with the origin of the view the
// coordinates are relative to.
struct FrameDraw {
    int handle;
    const FrameRecord* record;
    int vx, vy;   // the view's origin
};

// Resolves the id and clips to the view; false (and no clip change) for a slot or frame that is
// out of range.
bool BeginFrameDraw(int id, int frame, View view, FrameDraw* d)
{
    int slot = id;
    // The id may be mapped to another slot; the bounds test and both lookups use the mapped slot.
    ResolveImageSlot(&slot);
    if (!IsSlotFrame(slot, frame)) return false;
    d->handle = gFrameHandles[slot][frame];
    d->record = &gFrameRecords[slot][frame];
    d->vx = view == UPPER ? gUpperViewX : gLowerViewX;
    d->vy = view == UPPER ? gUpperViewY : gLowerViewY;
    // Every successful begin must be followed by GfxResetDrawArea, or later draws stay clipped to
    // this view.
    GfxSetDrawArea(d->vx, d->vy, d->vx + (view == UPPER ? kUpperViewW : kLowerViewW),
                   d->vy + kViewH);
    return true;
}

double AngleToRadians(int angle)
{
    // 256 units make a full turn; angle 64 gives about 1.5708 radians.
    return angle * (1.0 / 256.0) * 2.0 * kSinglePi;
}

// A mirrored sprite turns the other way: angle 256 - angle.
double RotationRadians(int angle, int mirror)
{
    // For example, angle 32 mirrored is drawn at 224.
    return AngleToRadians(mirror != 0 ? 256 - angle : angle);
}

void DrawStretchedIn(View view, int x1, int y1, int x2, int y2, int id, int frame)
{
    FrameDraw d;
    if (!BeginFrameDraw(id, frame, view, &d)) return;
    // Both corners are given relative to the view's origin.
    GfxDrawImageStretched(d.vx + x1, d.vy + y1, d.vx + x2, d.vy + y2, d.handle, 1);
    GfxResetDrawArea();
}

void DrawPartIn(View view, int x, int y, float left, float top, float right, float bottom, int id,
                int frame)
{
    FrameDraw d;
    if (!BeginFrameDraw(id, frame, view, &d)) return;
    float w = d.record->w;
    float h = d.record->h;
    // The fractions select a source rectangle of the frame, truncated to pixels; on a 64-wide
    // frame left 0.25 and right 0.75 take x 16, width 32.
    GfxDrawImageRect(d.vx + x, d.vy + y, static_cast<int>(left * w), static_cast<int>(top * h),
                     static_cast<int>((right - left) * w), static_cast<int>((bottom - top) * h),
                     d.handle, 1, 0);
    GfxResetDrawArea();
}

void DrawPlainIn(View view, int x, int y, int id, int frame, int mirror)
{
    FrameDraw d;
    if (!BeginFrameDraw(id, frame, view, &d)) return;
    if (mirror != 0)
        GfxDrawImageMirrored(d.vx + x, d.vy + y, d.handle, 1);
    else
        GfxDrawImage(d.vx + x, d.vy + y, d.handle, 1);
    GfxResetDrawArea();
}

}  // namespace

void DrawFrame(int x, int y, int id, int frame, int mirror)
{
    DrawPlainIn(UPPER, x, y, id, frame, mirror);
}

void DrawFrameLower(int x, int y, int id, int frame, int mirror)
{
    DrawPlainIn(LOWER, x, y, id, frame, mirror);
}

void DrawFrameRotated(int x, int y, float scale, int angle, int id, int frame, int mirror)
{
    FrameDraw d;
    if (!BeginFrameDraw(id, frame, UPPER, &d)) return;
    // A single scale for both axes; the mirror flag is passed to the kit as 0 or 1.
    GfxDrawImageRotated(d.vx + x, d.vy + y, scale, RotationRadians(angle, mirror), d.handle, 1,
                        mirror != 0 ? 1 : 0);
    GfxResetDrawArea();
}

void DrawFrameRotatedF(float x, float y, float scale, int angle, int id, int frame, int mirror)
{
    // Coordinates are truncated toward zero before drawing.
    DrawFrameRotated(static_cast<int>(x), static_cast<int>(y), scale, angle, id, frame, mirror);
}

void DrawFrameScaledLower(int x, int y, float scale, int id, int frame)
{
    FrameDraw d;
    if (!BeginFrameDraw(id, frame, LOWER, &d)) return;
    // Same kit call with no rotation and no mirror.
    GfxDrawImageRotated(d.vx + x, d.vy + y, scale, 0.0, d.handle, 1, 0);
    GfxResetDrawArea();
}

void DrawFrameRotatedXY(float x, float y, float scaleX, float scaleY, int angle, int id, int frame,
                        int mirror)
{
    FrameDraw d;
    if (!BeginFrameDraw(id, frame, UPPER, &d)) return;
    // The pivot is the frame's centre, truncated: a 33-pixel-wide frame pivots at 16.
    int pivotX = static_cast<int>(d.record->w * 0.5f);
    int pivotY = static_cast<int>(d.record->h * 0.5f);
    // Origin and position are summed in float and truncated only after the sum.
    GfxDrawImageRotatedXY(static_cast<int>(static_cast<float>(d.vx) + x),
                          static_cast<int>(static_cast<float>(d.vy) + y), pivotX, pivotY, scaleX,
                          scaleY, RotationRadians(angle, mirror), d.handle, 1, mirror);
    GfxResetDrawArea();
}

void DrawFrameStretched(int x1, int y1, int x2, int y2, int id, int frame)
{
    DrawStretchedIn(UPPER, x1, y1, x2, y2, id, frame);
}

void DrawFrameStretchedLower(int x1, int y1, int x2, int y2, int id, int frame)
{
    DrawStretchedIn(LOWER, x1, y1, x2, y2, id, frame);
}

void DrawFramePart(int x, int y, float left, float top, float right, float bottom, int id,
                   int frame)
{
    DrawPartIn(UPPER, x, y, left, top, right, bottom, id, frame);
}

void DrawFramePartLower(int x, int y, float left, float top, float right, float bottom, int id,
                        int frame)
{
    DrawPartIn(LOWER, x, y, left, top, right, bottom, id, frame);
}

void DrawGaugeH(float x, float y, float fraction, int id, int frame)
{
    // Keeps the left part of the frame; fraction 0.5 draws the left half.
    DrawFramePart(static_cast<int>(x), static_cast<int>(y), 0.0f, 0.0f, fraction, 1.0f, id, frame);
}

void DrawGaugeV(int x, int y, float fraction, int id, int frame)
{
    int slot = id;
    ResolveImageSlot(&slot);
    if (!IsSlotFrame(slot, frame)) return;
    float h = gFrameRecords[slot][frame].h;
    // Fills from the bottom up: with h 40 and fraction 0.25 the draw moves down 30 pixels and
    // takes the source from 0.75 of the height, the bottom 10 pixels.
    DrawFramePart(x, y + static_cast<int>((1.0f - fraction) * h), 0.0f, 1.0f - fraction, 1.0f, 1.0f,
                  id, frame);
}
