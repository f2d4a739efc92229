// The effect sheet's layout. It is loaded once at start and stays for the whole run.
#include "sprites/effect_data.h"
#include "sprites/sprites.h"

void SetEffectFrameLayout()
{
    const FrameRunTable tables[] = {kEffectCellRuns, kEffectChainRuns, kEffectOffsetRuns};
    RunStagedLayout(kEffectSheet, kEffectLastFrame, tables, 3);
}
