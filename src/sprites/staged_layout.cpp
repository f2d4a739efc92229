// The one path of every staged layout: zero-filled staging, rows, store, cut.
#include "sprites/frame_runs.h"

void StageLayout(int last, const FrameRunTable* tables, int tableCount)
{
    // Zero-fills frames 0..last first, so any frame the tables do not name comes out empty.
    ClearFrameStaging(gFrameStaging, last);
    for (int t = 0; t < tableCount; ++t) ExpandFrameRuns(gFrameStaging, last, tables[t]);
    // Both run routines cut 0..gLastFrame after the store, so staging has to set it.
    gLastFrame = last;
}

void RunLayoutMember(int sheet, void (*member)())
{
    gCurrentSheet = sheet;
    BeginFrameLayout();
    member();
    StoreFrameLayout();
    CutFrames(gLastFrame);
}

// Same order as RunLayoutMember, with run tables staged in place of a member routine.
void RunStagedLayout(int sheet, int last, const FrameRunTable* tables, int tableCount)
{
    gCurrentSheet = sheet;
    BeginFrameLayout();
    StageLayout(last, tables, tableCount);
    StoreFrameLayout();
    CutFrames(gLastFrame);
}
