// Start-of-run values of the shell's globals.
#include <cstring>

#include "shell/shell.h"

template <class T> static void Zero(T& object)
{
    std::memset(&object, 0, sizeof object);
}

void ResetShellGlobals()
{
    // Program entry and main loop
    gUpperViewX = gUpperViewY = gLowerViewX = gLowerViewY = 0;
    Zero(gSinTable);
    Zero(gCosTable);
    Zero(gKeyHold);
    gDebugMode = 0;
    gWindowScale = 1;
    gBgmEnabled = gSeEnabled = 0;
    gMouseX = gMouseY = 0;
    Zero(gNameBuffer);

    // Frame driver and pacing
    gMode = GameMode::TITLE;
    gFrameCount = gStateTimer = gScreenTimer = gMenuTimer = gCursorTimer = 0;
    gShakeFrames = gShakeX = gShakeY = 0;
    gPaceFrameIndex = 0;
    gPaceSecondStart = gPaceLastMs = 0;
    Zero(gFrameMs);
    gMeanFrameMs = 0.0;
    gColourWhite = gColourBlack = gColourRed = 0;

    // Logical buttons
    Zero(gButtonHold);
    Zero(gKeyConfig);
    Zero(gPadConfig);
    Zero(gDefaultKeyCodes);
    Zero(gDefaultPadCodes);
    gPadInUse = -1;

    // Images and frames
    Zero(gImageSlots);
    Zero(gFrameRecords);
    Zero(gFrameHandles);
    Zero(gFrameStaging);
    gCurrentSheet = 0;
    gLastFrame = 0;
    gLanguage = 0;

    // Actors
    Zero(gActors);
    gActorCount = 0;
    gActionSerial = 0;
    gLastAngle = 0;

    // Music and sound effects
    Zero(gBgmHandles);
    Zero(gSeHandles);
    gCurrentBgm = -1;

    // Status panel, footer, syega panel and menu registers
    gPanelPage = 0;
    gMoneyGained = 0;
    gFooterIconFrames = 0;
    gSyegaGainActive = gSyegaPending = gSyegaGainFrame = 0;
    Zero(gMenuCursors);
    Zero(gMenuStates);
    gTownScreenFrame = 0;
    gMenuTop = 0;
    gMenuCount = 0;
    gMenuCount2 = 0;
}
