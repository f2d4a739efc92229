// Frame records and the layout protocol: every picture loaded into a slot is cut into numbered
// frames. A layout begins (clears the rectangles of frames 0..511), stages its frames, stores
// them into the slot's records and cuts one sub-image per frame that has a width.
#include "platform/kit.h"
#include "shell/shell.h"

FrameRecord gFrameRecords[kImageSlots][kFramesPerSlot];
int gFrameHandles[kImageSlots][kFramesPerSlot];
FrameStaging gFrameStaging;
int gCurrentSheet;
int gLastFrame;

namespace {

// Begin clears only the lower half of a slot's frames: frames 512..1023 keep what the last layout
// that wrote them left.
constexpr int kClearedFrames = 512;

bool IsSlot(int slot)
{
    return slot >= 0 && slot < kImageSlots;
}

// Rectangles are whole pixels; the clamp only keeps an absurd value from overflowing the cast.
int TruncatePixel(float v)
{
    if (v != v) return 0;
    if (v < -1.0e9f) return -1000000000;
    if (v > 1.0e9f) return 1000000000;
    return static_cast<int>(v);
}

}  // namespace

void BeginFrameLayout()
{
    ResolveImageSlot(&gCurrentSheet);
    gLastFrame = 0;
    if (!IsSlot(gCurrentSheet)) return;
    for (int i = 0; i < kClearedFrames; ++i) {
        FrameRecord& r = gFrameRecords[gCurrentSheet][i];
        r.x = 0;
        r.y = 0;
        r.w = 0;
        r.h = 0;
    }
}

void StoreFrameLayout()
{
    if (!IsSlot(gCurrentSheet)) return;
    const int last = gLastFrame < kFramesPerSlot ? gLastFrame : kFramesPerSlot - 1;
    for (int i = 0; i <= last; ++i) {
        FrameRecord& r = gFrameRecords[gCurrentSheet][i];
        r.duration = gFrameStaging.duration[i];
        r.offsetX = gFrameStaging.offsetX[i];
        r.offsetY = gFrameStaging.offsetY[i];
        r.next = gFrameStaging.next[i];
        r.x = gFrameStaging.x[i];
        r.y = gFrameStaging.y[i];
        r.w = gFrameStaging.w[i];
        r.h = gFrameStaging.h[i];
    }
}

void CutFrames(int last)
{
    if (!IsSlot(gCurrentSheet)) return;
    if (last >= kFramesPerSlot) last = kFramesPerSlot - 1;
    const int source = gImageSlots[gCurrentSheet].handle;
    for (int i = 0; i <= last; ++i) {
        const FrameRecord& r = gFrameRecords[gCurrentSheet][i];
        if (!(r.w > 0)) continue;   // empty, negative or not a number: no sub-image
        gFrameHandles[gCurrentSheet][i] = GfxDeriveImage(TruncatePixel(r.x), TruncatePixel(r.y),
                                                         TruncatePixel(r.w), TruncatePixel(r.h),
                                                         source);
    }
}

// The colour-cell picture is 8 x 8 one-pixel cells; frame i is the cell in column i mod 8, row
// i div 8. All 64 records are written but only frames 0..48 are cut.
void SetColorFrameLayout(int slot)
{
    gCurrentSheet = slot;
    BeginFrameLayout();
    if (!IsSlot(gCurrentSheet)) return;
    for (int i = 0; i < 64; ++i) {
        FrameRecord& r = gFrameRecords[gCurrentSheet][i];
        r.x = static_cast<float>(i % 8);
        r.y = static_cast<float>(i / 8);
        r.w = 1;
        r.h = 1;
    }
    CutFrames(48);
}
