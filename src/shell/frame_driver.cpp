// One game frame: the mode's handler, then the work common to every mode; the 60-frame pacing;
// the debug read-out.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town.h"

// The mode picks the handler RunModeHandler calls, and it gates play time and the award check;
// play starts on the title.
GameMode gMode = GameMode::TITLE;
int gFrameCount;
int gStateTimer;
int gScreenTimer;
int gMenuTimer;
int gCursorTimer;
int gShakeFrames, gShakeX, gShakeY;

int gPaceFrameIndex;
int64_t gPaceSecondStart;
int64_t gPaceLastMs;
int gFrameMs[60];
double gMeanFrameMs;

int gColourWhite, gColourBlack, gColourRed;

// The frame counters wrap after more than a year of play instead of overflowing.
static void AdvanceCounter(int& counter)
{
    // The addition is done on the unsigned value, so it cannot overflow; the step past INT_MAX
    // converts back to INT_MIN and counting goes on from there.
    counter = static_cast<int>(static_cast<uint32_t>(counter) + 1u);
}

static void RunModeHandler()
{
    switch (gMode) {
    case GameMode::TITLE: UpdateTitleFlow(); break;
    case GameMode::TOWN: RunTownScene(); break;
    case GameMode::DUNGEON: UpdateDungeonScene(); break;
    case GameMode::ENDING: RunEnding(); break;
    }
}

static void RunShake()
{
    // Each frame flips both offsets so the view jitters about its rest position; with gShakeX 3
    // and two frames left it reads -3, then 0, because reaching zero resets both offsets.
    if (gShakeFrames <= 0) return;
    gShakeX = -gShakeX;
    gShakeY = -gShakeY;
    --gShakeFrames;
    if (gShakeFrames <= 0) {
        gShakeX = 0;
        gShakeY = 0;
    }
}

static void ApplyUpperLimits()
{
    // Runs after the mode handler, so a gain made during this frame is capped before the next
    // frame reads it.
    SaveSlot& slot = CurrentSaveSlot();
    gCommonData.syega = std::min(gCommonData.syega, kMoneyLimit);
    slot.money = std::min(slot.money, kMoneyLimit);
    for (int m = 0; m < gMaterialCount; ++m)
        slot.materialStock[m] = std::min(slot.materialStock[m], kStockLimit);
    for (int a = 0; a < gAccessoryRecipeCount; ++a)
        slot.accessoryStock[a] = std::min(slot.accessoryStock[a], kStockLimit);
}

void UpdateGameFrame()
{
    RunModeHandler();

    AdvanceCounter(gStateTimer);
    AdvanceCounter(gScreenTimer);
    AdvanceCounter(gMenuTimer);
    AdvanceCounter(gCursorTimer);
    AdvanceCounter(gFrameCount);

    RunShake();

    if (gMode == GameMode::TOWN || gMode == GameMode::DUNGEON) {
        SaveSlot& slot = CurrentSaveSlot();
        slot.playFrames = AddSaturated(slot.playFrames, 1);
    }

    ApplyUpperLimits();
    if (gFrameCount % 90 == 0 && gMode != GameMode::TITLE) CheckCollectionAwards();
    QueueAwardBanners();

    if (gDebugMode != 0 && gKeyHold[Key::E] == 1) StartEvent(5);
}

void PaceFrame()
{
    int64_t now = SysGetNowMs();
    int64_t wait = 0;
    // Frame n of a second is due 16n ms after that second began, and frame 0 of the next second at
    // 1000 ms, so 60 frames fill one second; with a start of 5000 ms, frame 10 arriving at 5150 ms
    // waits 10 ms. The first call, with gPaceLastMs still 0, does not wait.
    if (gPaceFrameIndex != 0)
        wait = gPaceSecondStart + 16 * static_cast<int64_t>(gPaceFrameIndex) - now;
    else if (gPaceLastMs != 0)
        wait = gPaceSecondStart + 1000 - now;
    // The cap keeps a backwards clock jump, which makes the wait huge, from stalling the game.
    if (wait > 0) Sleep(static_cast<int>(std::min<int64_t>(wait, 1000)));

    now = SysGetNowMs();
    if (gPaceFrameIndex == 0) gPaceSecondStart = now;
    gFrameMs[gPaceFrameIndex] =
        static_cast<int>(std::clamp<int64_t>(now - gPaceLastMs, INT_MIN, INT_MAX));
    gPaceLastMs = now;
    // Refreshed once per 60 frames: 59 frames of 16 ms and one of 56 ms sum to 1000 ms, a mean of
    // about 16.67 ms.
    if (gPaceFrameIndex == 59) {
        double sum = 0.0;
        for (int ms : gFrameMs) sum += ms;
        gMeanFrameMs = sum / 60.0;
    }
    gPaceFrameIndex = (gPaceFrameIndex + 1) % 60;
}

void DrawDebugOverlay()
{
    int x = gLowerViewX - 37;
    // The mean stays 0 until 60 frames have been measured, and the test also keeps the rate from
    // dividing by zero; a mean of 16.67 ms shows as 60.0.
    if (gMeanFrameMs != 0.0) {
        snprintf(gNameBuffer, sizeof gNameBuffer, "%.1f", 1000.0 / gMeanFrameMs);
        TxtDrawString(x, gLowerViewY + 224, gNameBuffer, GfxGetColor(0, 0, 0), 0);
    }
    snprintf(gNameBuffer, sizeof gNameBuffer, "Obj %d", gActorCount);
    TxtDrawString(x, gLowerViewY + 176, gNameBuffer, gColourBlack, 0);
    if (gDebugMode != 0) TxtDrawString(x, gLowerViewY + 208, "DebON", gColourRed, 0);
}

void InitColours()
{
    gColourWhite = GfxGetColor(255, 255, 255);
    gColourBlack = 0;
    gColourRed = GfxGetColor(255, 0, 0);
}
