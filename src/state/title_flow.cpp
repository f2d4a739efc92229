// The title flow and the ending. Of the title flow only the boot screen runs so far: it gives
// every image slot its colour cells, shows the start-up logo, fills the static tables and hands
// over to the opening.
#include <cstring>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

TitleState gTitleState = TitleState::BOOT;
int gTitleMenuCursor[8];
int gTitleSubState[8];
int gSceneFrame;
int gEndingStep;

static int gBootStarted;   // the boot screen's first-frame flag

void RunBootScreen()
{
    if (gBootStarted == 0) {
        gBootStarted = 1;
        gEventId = -1;
        for (int slot = 0; slot < kImageSlots; ++slot) BlankImageSlot(slot);
        LoadImage(10, 0, 0);
    }
    DrawFrameRotated(200, 120, 1.0f, 0, 10, 0, 0);
    ++gSceneFrame;
    UpdateActors();
    switch (gSceneFrame) {
    case 1:
        InitStaticTables();
        break;
    case 3:
        LoadAllSaveData();
        break;
    case 4:
        gTitleState = TitleState::OPENING;
        std::memset(gTitleMenuCursor, 0, sizeof gTitleMenuCursor);
        std::memset(gTitleSubState, 0, sizeof gTitleSubState);
        gSceneFrame = 0;
        gBootStarted = 0;
        BlankImageSlot(10);
        break;
    default:
        break;
    }
}

void UpdateTitleFlow()
{
    switch (gTitleState) {
    case TitleState::BOOT: RunBootScreen(); break;
    default: break;
    }
}

void RunEnding()
{
}

void ResetStateGlobals()
{
    std::memset(gSaveSlots, 0, sizeof gSaveSlots);
    gCurrentSlot = 0;
    std::memset(&gCommonData, 0, sizeof gCommonData);
    std::memset(gPlayingLevel, 0, sizeof gPlayingLevel);
    gTitleState = TitleState::BOOT;
    std::memset(gTitleMenuCursor, 0, sizeof gTitleMenuCursor);
    std::memset(gTitleSubState, 0, sizeof gTitleSubState);
    gSceneFrame = 0;
    gEndingStep = 0;
    gBootStarted = 0;
    ResetStaticTableGlobals();
    ResetPartyRuleGlobals();
    ResetSaveFileGlobals();
    ResetAwardGlobals();
}
