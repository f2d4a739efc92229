// The title flow: everything outside a running game, one screen a frame chosen by gTitleState,
// and what its screens share (their registers, the scrolling background, the description band,
// the overlays, and the balance that rolls down after a purchase).
#include <algorithm>
#include <climits>
#include <cstring>

#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

// The flow starts at the boot screen, and ResetTitleFlowGlobals puts it back there.
TitleState gTitleState = TitleState::BOOT;
int gTitleMenuCursor[8];
int gTitleSubState[8];
// The shop's sub-state uses this same register, so both screens must leave it as the other
// expects; ResetTitleMenuState zeroes it with the rest.
int& gDataSelectMode = gTitleSubState[7];
int gSceneFrame;
// Syega already taken from the balance but still shown on it; the shop's balance adds it back, and
// RollDownSyegaSpend takes it down to 0.
int gPendingSyegaSpend;

namespace {

constexpr int kTileSize = 128;
constexpr int kBandFrom = 6;    // the band's line: top-left corner
constexpr int kBandTop = 225;

// A state with no case here runs nothing that frame.
void RunTitleScreenOf(TitleState state)
{
    switch (state) {
    case TitleState::BOOT: RunBootScreen(); break;
    case TitleState::OPENING: RunOpening(); break;
    case TitleState::TITLE: RunTitleScreen(); break;
    case TitleState::MAIN_MENU: RunMainMenu(); break;
    case TitleState::MANUAL: RunManual(); break;
    case TitleState::OPTIONS: RunOptionsScreen(); break;
    case TitleState::DATA_SELECT: RunDataSelect(); break;
    case TitleState::SLOT_SELECT: RunSlotSelect(); break;
    case TitleState::AWARD_LIST: RunAwardList(); break;
    case TitleState::SHOP: RunShopScreen(); break;
    case TitleState::CARRY_IN: RunCarryInScreen(); break;
    }
}

// The spent syega leaves the shown balance in steps of 200, 50, 10 and 1, ticking every other
// frame, whatever screen is shown.
void RollDownSyegaSpend()
{
    // Called every frame after the screen has drawn. For a spend of 1200 the steps are one of 200
    // to 1000, eighteen of 50 to 100, nine of 10 to 10 and ten of 1 to 0: 38 frames in all.
    int& v = gPendingSyegaSpend;
    if (v > 0 && gFrameCount % 2 == 0) PlaySe(3, -1.0f);
    if (v > 1000)
        v -= 200;
    else if (v > 100)
        v -= 50;
    else if (v > 10)
        v -= 10;
    else if (v > 0)
        v -= 1;
}

}  // namespace

void UpdateTitleFlow()
{
    // The screen runs first, so it draws the balance before this frame's step is taken off.
    RunTitleScreenOf(gTitleState);
    RollDownSyegaSpend();
}

void ResetTitleMenuState()
{
    // Clears every cursor and sub-state of all screens at once, including gDataSelectMode, which
    // is an alias of one of them.
    std::memset(gTitleMenuCursor, 0, sizeof gTitleMenuCursor);
    std::memset(gTitleSubState, 0, sizeof gTitleSubState);
    gSceneFrame = 0;
}

void DrawMenuBackground()
{
    // One pixel right and down every 3 frames; the pattern repeats every 384 frames.
    const int o = gFrameCount / 3 % kTileSize;
    // The offset o runs 0..127, and a 3-by-5 grid of tiles starting one tile up and left keeps the
    // 400 by 240 view covered at every offset.
    for (int cy = 0; cy <= 2 * kTileSize; cy += kTileSize)
        for (int cx = 0; cx <= 4 * kTileSize; cx += kTileSize)
            DrawFrame(cx + o - kTileSize, cy + o - kTileSize, TitleImage::TILE, 0, 0);
}

void DrawTitleBandWindow()
{
    DrawWindow(200, 240, 410, 44, 2, 1);
}

void DrawTitleBand(int frame, float reveal)
{
    DrawTitleBandWindow();
    DrawFramePart(kBandFrom, kBandTop, 0.0f, 0.0f, reveal, 1.0f, TitleImage::UNDER_TEXT, frame);
}

void DrawTitleOverlays(int captions)
{
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    if (captions != 0) DrawCaptionLower(0, 1, 2, -1, -1);
    DrawSyegaGain();
}

void DrawFrameStacked(float x, float y, int id, int frame, int times)
{
    for (int i = 0; i < times; ++i) DrawFrameRotatedF(x, y, 1.0f, 0, id, frame, 0);
}

void DrawViewLayers(int id, int cell, int times)
{
    for (int i = 0; i < times; ++i) DrawFrameStretched(0, 0, 400, 240, id, cell);
}

void GainSyega(int amount)
{
    // syegaEarned only grows here, while syega is the spendable balance the shop lowers.
    gCommonData.syega = AddSaturated(gCommonData.syega, amount);   // capped by the frame driver
    gCommonData.syegaEarned = AddSaturated(gCommonData.syegaEarned, amount);
    // A gain not yet counted into the panel is replaced by this one, not added to it.
    gSyegaPending = amount;
    gSyegaGainActive = 1;
}

void CountUp(int& counter)
{
    // Stops at INT_MAX, so a counter kept running for a long time never overflows.
    if (counter < INT_MAX) ++counter;
}

void ResetTitleFlowGlobals()
{
    // Every first-frame flag goes back to 0, so each screen sets itself up again on its next
    // visit.
    gTitleState = TitleState::BOOT;
    ResetTitleMenuState();
    gPendingSyegaSpend = 0;
    gBootStarted = 0;
    gOpeningStarted = 0;
    gTitleScreenStarted = 0;
    gTitleKeyCounter = 0;
    gTitleDebugCursor = 0;
    gOpeningPaused = 0;
    gManualOpen = 0;
    std::memset(gOptionVolumes, 0, sizeof gOptionVolumes);
    std::memset(gOptionKnobX, 0, sizeof gOptionKnobX);
    gOptionsOpen = 0;
    gAwardPrice = 0;
    gAwardListOpen = 0;
    gAwardListFrame = 0;
    gCarrySource = 0;
    gCarrySourceTop = 0;
    std::memset(gCarryChoices, 0, sizeof gCarryChoices);
    gCarryInOpen = 0;
    gCarryInHeadingFrame = 0;
    std::memset(gShopList, 0, sizeof gShopList);
    gShopOpen = 0;
    gShopHeadingFrame = 0;
}

void ResetStateGlobals()
{
    std::memset(gSaveSlots, 0, sizeof gSaveSlots);
    gCurrentSlot = 0;
    std::memset(&gCommonData, 0, sizeof gCommonData);
    std::memset(gPlayingLevel, 0, sizeof gPlayingLevel);
    gEndingStep = 0;
    std::memset(gEndingTimer, 0, sizeof gEndingTimer);
    gEndingStoryOpen = gStaffRollOpen = gEndingResultsOpen = gClearScreenOpen = 0;
    gEndingPage = gEndingFade = gClearScreenState = 0;
    // The state's own data is zeroed first, then each module clears its own globals.
    ResetTitleFlowGlobals();
    ResetFloorMaterialGlobals();
    ResetStaticTableGlobals();
    ResetPartyRuleGlobals();
    ResetSaveFileGlobals();
    ResetAwardGlobals();
}
