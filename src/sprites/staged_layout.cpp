// The one path of every staged layout: zero-filled staging, rows, store, cut.
#include "sprites/frame_runs.h"

int StageLayout(int last, const FrameRunTable* tables, int tableCount)
{
    ClearFrameStaging(gFrameStaging, last);
    int leftOut = 0;
    for (int t = 0; t < tableCount; ++t) leftOut += ExpandFrameRuns(gFrameStaging, last, tables[t]);
    gLastFrame = last;
    return leftOut;
}

void RunStagedLayout(int sheet, int last, const FrameRunTable* tables, int tableCount)
{
    gCurrentSheet = sheet;
    BeginFrameLayout();
    StageLayout(last, tables, tableCount);
    StoreFrameLayout();
    CutFrames(gLastFrame);
}
