// The game shell's shared records, globals and operations: what every other subsystem may use.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Image slots and frame records

constexpr int kImageSlots = 64;
constexpr int kFramesPerSlot = 1024;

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

void ResolveImageSlot(int* id);
void ReleaseImageSlot(int slot);
void BlankImageSlot(int id);
void LoadImage(int id, int a, int b);
void LoadJpgImage(int id, int a, int b);

void BeginFrameLayout();
void StoreFrameLayout();
void CutFrames(int last);
void SetColorFrameLayout(int slot);
