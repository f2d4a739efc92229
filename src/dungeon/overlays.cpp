// What the dungeon scene draws over the field and in the lower view. Not built yet: the banners,
// pages, curtains and the lightning draw nothing, and the lower view shows the status panel (but
// over the manual page, which has none).
#include "dungeon/dungeon.h"
#include "shell/shell.h"

void DrawEncounterEffect()
{
}

void DrawMaterialPointBanner()
{
}

void DrawTreasureBanner()
{
}

void DrawSwitchBanner()
{
}

void DrawDungeonResultPage()
{
}

void DrawMoveBanner()
{
}

void DrawDungeonLightning()
{
}

void DrawFloorCurtain()
{
}

void DrawDungeonLowerView()
{
    if (gDungeonPhase != DungeonPhase::MANUAL) DrawStatusPanel();
}
