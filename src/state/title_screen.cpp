// The title screen: the title picture with its pulsing prompt and drifting sparkles over music
// track 1. CONFIRM or CANCEL leads to the main menu 60 frames later; left alone for 90 seconds
// the screen fades, its music falls silent and the opening plays again. In debug mode a small
// menu in the lower view grants the first award and starts the ending at one of its steps.
#include <algorithm>

#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gTitleScreenStarted;
int gTitleKeyCounter;
int gTitleDebugCursor;

namespace {

constexpr int kPromptFrame = 53;   // of TitleImage::TITLE_TEXT
constexpr int kKeyToMenuFrames = 60;
constexpr int kFadeFrom = 5300;    // the screen fades, and no sparkle comes any more
constexpr int kMusicFadeFrom = 5350;
constexpr int kBackToOpening = 5400;
constexpr int kFadeCell = 17;

// The debug menu's entries, in the lower view.
constexpr const char* kDebugEntries[] = {"ClearPL", "Roll", "Ending00", "Ending01", "EndResult"};
constexpr int kDebugEntryCount = 5;
constexpr int kSyegaGift = 200;

float Sine(int k)
{
    return gSinTable[k & 255];
}

void DrawDebugMenu()
{
    gMenuCount = kDebugEntryCount;
    for (int i = 0; i < kDebugEntryCount; ++i)
        TxtDrawString(gLowerViewX + 10, gLowerViewY + 30 + 14 * i, kDebugEntries[i], gColourWhite, 0);
    TxtDrawString(gLowerViewX, gLowerViewY + 30 + 14 * gTitleDebugCursor, ">", gColourWhite, 0);
    TxtDrawString(gLowerViewX + 10, gLowerViewY + 200, "Y -> syega+200", gColourWhite, 0);
}

void LeaveTitleScreen()
{
    gSceneFrame = 0;
    gTitleMenuCursor[0] = 0;
    BlankImageSlot(TitleImage::TITLE_PICTURE);
    gTitleScreenStarted = 0;
}

void StartEnding(int step)
{
    gEndingStep = step;
    gMode = GameMode::ENDING;
    gTitleState = TitleState::MAIN_MENU;
    LeaveTitleScreen();
}

void RunDebugKeys()
{
    int& cursor = gTitleDebugCursor;
    if (gButtonHold[Button::DOWN] == 1 || gButtonHold[Button::UP] == 1) {
        const int step = gButtonHold[Button::DOWN] == 1 ? 1 : kDebugEntryCount - 1;
        cursor = (cursor + step) % kDebugEntryCount;
        PlaySe(3, -1.0f);
    }
    if (gButtonHold[Button::V] == 1) {
        switch (cursor) {
        case 0: GrantAward(Award::CLEAR); break;
        case 1: StartEnding(EndingStep::STAFF_ROLL); break;
        case 2: StartEnding(EndingStep::STORY); break;
        case 4: StartEnding(EndingStep::RESULTS); break;
        default: break;
        }
    }
    if (gButtonHold[Button::C] == 1) GainSyega(kSyegaGift);
}

}  // namespace

void RunTitleScreen()
{
    const int t = gSceneFrame;
    if (gTitleScreenStarted == 0) {
        gTitleScreenStarted = 1;
        gTitleKeyCounter = 0;
        LoadImage(TitleImage::TITLE_PICTURE, 0, 0);
        if (gBgmEnabled != 0) PlayBgm(1, -1.0f);
    }
    DrawFrame(0, 0, TitleImage::TITLE_PICTURE, 0, 0);
    // A slow pulse while waiting; once a key is taken, a blink every 4 frames.
    const int angle = gTitleKeyCounter == 0 ? 2 * t : 64 * t;
    const int copies = std::min(8, static_cast<int>(3.0 + 3.0 * Sine(angle)));
    DrawFrameStacked(200, 220, TitleImage::TITLE_TEXT, kPromptFrame, copies);
    if (t >= kFadeFrom) DrawViewLayers(TitleImage::LINE, kFadeCell, std::min(16, (t - kFadeFrom) / 5));
    DrawActors(-1);
    if (gDebugMode != 0) DrawDebugMenu();
    DrawTitleOverlays(0);
    if (t < kFadeFrom && t % 20 == 0)
        SpawnActor(0, ActorType::EFFECT, -10.0f, static_cast<float>(SysGetRand(200) - 4),
                   EffectKind::EFFECT_SPARKLE_C, 0, 0, 0);

    if (gTitleKeyCounter != 0) ++gTitleKeyCounter;
    ++gSceneFrame;
    UpdateActors();

    if (gTitleKeyCounter == 0 && (gButtonHold[Button::CONFIRM] == 1 || gButtonHold[Button::CANCEL] == 1)) {
        gTitleKeyCounter = 1;
        PlaySe(2, -1.0f);
    }
    if (gDebugMode != 0) {
        RunDebugKeys();
        if (gMode != GameMode::TITLE) return;
    }

    if (gTitleKeyCounter > kKeyToMenuFrames) {
        if (gBgmEnabled != 0) PlayBgm(2, -1.0f);
        gTitleState = TitleState::MAIN_MENU;
        LeaveTitleScreen();
        ClearAllActors();
    } else if (gTitleKeyCounter == 0) {
        // Left alone: the music falls silent whatever its volume, then the opening comes again.
        const int now = gSceneFrame;
        if (now > kMusicFadeFrom)
            SetBgmVolume(static_cast<float>(
                std::max(0.0, gBgmMasterVolume * gCommonData.bgmVolume - 0.05 * (now - kFadeFrom))));
        if (now >= kBackToOpening) {
            gTitleScreenStarted = 0;
            gTitleState = TitleState::OPENING;
            gSceneFrame = 0;
            BlankImageSlot(TitleImage::TITLE_PICTURE);
        }
    }
}
