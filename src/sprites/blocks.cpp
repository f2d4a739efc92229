// The dungeon's block sheet, its upper layer and the block icons.
#include "sprites/layout_data.h"
#include "sprites/sprites.h"

// All dungeons share one block table, whatever the picture number.
void CutBlockSheet(int slot, int)
{
    RunLayoutMember(slot, SetBlockFrameLayout);
}

void SetBlockFrameLayout()
{
    StageLayout(kBlockLastFrame, &kBlockRuns, 1);
}

// The loader begins, stores and cuts around this one.
void SetBlockUpFrameLayout()
{
    StageLayout(kBlockUpLastFrame, &kBlockUpRuns, 1);
}

void SetBlockIconFrameLayout()
{
    RunStagedLayout(22, kBlockIconLastFrame, &kBlockIconRuns, 1);
}
