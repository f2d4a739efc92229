// The ending: after the last boss falls, the story (29 pages of text over pictures), the staff
// roll, the results of the game just finished and the clear screen, which pays the bonus, marks
// the slot as cleared, saves and goes back to the title screen. Each step sets itself up on its
// first frame and hands over to the next by writing gEndingStep.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/ending_steps.h"
#include "state/state.h"
#include "state/title_screens.h"

int gEndingStep;
int gEndingTimer[2];
int gEndingStoryOpen;
int gStaffRollOpen;
int gEndingResultsOpen;
int gClearScreenOpen;
int gEndingPage;
int gEndingFade;
int gClearScreenState;

namespace {

// Pictures of the story.
constexpr int kStoryPicture = 92;   // parts of the first pictures
constexpr int kTownPicture = 65;
constexpr int kPortraitLeft = 40;
constexpr int kPortraitRight = 41;
constexpr int kRoll = 91;

constexpr int kStoryPages = 29;
constexpr int kSceneChangePages[] = {14, 25};   // their text waits for the change of scene
constexpr int kDarkPages = 25;       // from here the text stands higher, over a darkened view
constexpr int kLastPage = 28;
constexpr int kKeysAfter = 100;      // no key is taken in the step's first 100 frames
constexpr int kToStaffRoll = 280;    // frames from the last page to the staff roll

constexpr int kRollConfirmAfter = 6100;

int StoryTextStart(int page)
{
    for (int p : kSceneChangePages)
        if (page == p) return -60;
    return 0;
}

void DrawFirstPictures(int p)
{
    if (p <= 7) {
        DrawFrame(188, 0, kStoryPicture, p == 7 ? 3 : 1, 0);
        DrawFrame(0, 0, kStoryPicture, 0, 0);
        if (p == 6) DrawFrame(96, 0, kStoryPicture, 5, 0);
        if (p == 7) DrawFrame(96, 0, kStoryPicture, 4, 0);
    } else {
        DrawFrame(188, 0, kStoryPicture, 3, 0);
        DrawFrame(0, 0, kStoryPicture, 0, 0);
        DrawFrame(0, 0, kStoryPicture, 2, 0);
    }
}

void DrawTownScene()
{
    DrawFrame(0, 0, kTownPicture, 0, 0);
    DrawFrame(-50, 0, kPortraitLeft, 0, 1);
    DrawFrame(196, 0, kPortraitRight, 0, 1);
}

void DrawStoryPicture(int p, int c)
{
    if (p <= 13 || (p == 14 && c < -30))
        DrawFirstPictures(p);
    else if (p <= 24 || (p == kDarkPages && c < -30))
        DrawTownScene();
    if (p == kDarkPages) DrawViewLayers(kColourCells, kShadeCell, std::min((c + 60) / 2, 10));
    if (p > kDarkPages) DrawViewLayers(kColourCells, kCoverCell, 1);
}

// Two lines wiped in from the left, the second 10 frames after the first: 20 pixels a frame
// along the bottom band, 40 pixels a frame and 30 pixels higher on the dark pages.
void DrawStoryText(int p, int c)
{
    if (c < 0) return;
    const bool dark = p >= kDarkPages;
    const int x0 = dark ? 8 : 6;
    const int y0 = dark ? 180 : 210;
    const int speed = dark ? 40 : 20;
    for (int i = 0; i < 2; ++i) {
        DrawFrame(x0, y0 + 14 * i, kEndingText, 2 * p + i, 0);
        const int cover = static_cast<int>(std::min<long long>(static_cast<long long>(speed) * (c - 10 * i), 400));
        DrawFrameStretched(cover, y0 + 15 * i, 400, y0 + 15 + 14 * i, kColourCells, kCoverCell);
    }
}

// Page 14 darkens into black, holds, and brightens again on the town scene.
void DrawSceneChange(int c)
{
    if (c < -40)
        DrawViewLayers(kColourCells, kShadeCell, (c + 60) / 2);
    else if (c < -20)
        DrawViewLayers(kColourCells, kCoverCell, 1);
    else
        DrawViewLayers(kColourCells, kShadeCell, 10 - (c + 20) / 2);
}

// From 120 frames after the last page the music sinks and the view goes dark.
void DrawClosingFade(int t)
{
    if (t > 120) {
        const double v = CurrentSaveSlot().options[GameOption::BGM_VOLUME] * gBgmMasterVolume - 0.002 * (t - 120);
        SetBgmVolume(static_cast<float>(std::max(0.0, v)));
    }
    if (t > 200)
        DrawViewLayers(kColourCells, kCoverCell, 1);
    else
        DrawViewLayers(kColourCells, kShadeCell, (t - 120) / 6);
}

void ToStaffRoll()
{
    gEndingStoryOpen = 0;
    gEndingStep = EndingStep::STAFF_ROLL;
}

void UpdateStoryKeys(int p, int c)
{
    if (gEndingTimer[1] <= kKeysAfter) return;
    if (gEndingFade == 1) {
        if (gEndingTimer[1] == kToStaffRoll) ToStaffRoll();
        return;
    }
    if (gButtonHold[Button::CONFIRM] == 1 && p < kStoryPages && c > 0) {
        PlaySe(7, -1.0f);
        gEndingPage = p + 1;
        gCursorTimer = StoryTextStart(gEndingPage);
        if (gEndingPage == kLastPage) {
            gEndingTimer[1] = 0;
            gEndingFade = 1;
        }
    } else if (gButtonHold[Button::SPACE] == 1) {
        PlaySe(2, -1.0f);
        ToStaffRoll();
    }
}

}  // namespace

void StartEndingStep()
{
    gEndingPage = 0;
    gEndingFade = 0;
    gEndingTimer[0] = gEndingTimer[1] = 0;
}

void DrawEndingOverlays(int caption0, int caption1)
{
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    if (caption0 >= 0) DrawCaptionLower(caption0, caption1, -1, -1, -1);
}

void DrawEndingCounter()
{
    if (gDebugMode != 0) DrawNumberLower(0, 40, gEndingTimer[0], kSmallDigits, 8, 0);
}

void RestartStepOnDebugKey(int& open)
{
    if (gDebugMode != 0 && gButtonHold[Button::V] == 1) open = 0;
}

void RunEnding()
{
    switch (gEndingStep) {
    case EndingStep::STAFF_ROLL: RunStaffRoll(); break;
    case EndingStep::STORY: RunEndingStory(); break;
    case EndingStep::RESULTS: RunEndingResults(); break;
    case EndingStep::CLEAR_SCREEN: RunClearScreen(); break;
    default: break;
    }
    CountUp(gEndingTimer[0]);
    CountUp(gEndingTimer[1]);
}

void RunEndingStory()
{
    if (gEndingStoryOpen == 0) {
        StopAllSe();
        StartEndingStep();
        LoadImage(kStoryPicture, 0, 0);
        LoadImage(kEndingText, 0, 0);
        if (gBgmEnabled != 0) PlayBgm(15, -1.0f);
        gEndingStoryOpen = 1;
        gCursorTimer = -110;
    }
    const int p = gEndingPage;
    const int c = gCursorTimer;

    DrawStoryPicture(p, c);
    DrawViewLayers(kColourCells, kShadeCell, std::max(20 - gEndingTimer[0] / 4, 0));
    DrawFrameStretched(0, 210, 400, 240, kColourCells, kCoverCell);
    DrawStoryText(p, c);
    if (p == 14) DrawSceneChange(c);
    if (gEndingFade == 1) DrawClosingFade(gEndingTimer[1]);
    DrawActors(-1);
    DrawEndingOverlays(1, 14);
    if (gDebugMode != 0) {
        DrawNumberLower(0, 30, gEndingPage, kSmallDigits, 8, 0);
        DrawNumberLower(0, 45, gEndingTimer[0], kSmallDigits, 8, 0);
        DrawNumberLower(0, 60, gEndingTimer[1], kSmallDigits, 8, 0);
        DrawNumberLower(0, 75, gEndingFade, kSmallDigits, 8, 0);
    }
    DrawSyegaGain();
    UpdateActors();

    UpdateStoryKeys(p, c);
    RestartStepOnDebugKey(gEndingStoryOpen);
    // Halfway through page 14's darkness the first pictures give way to the town's.
    if (p == 14 && c == -40) {
        BlankImageSlot(kStoryPicture);
        LoadImage(kTownPicture, 1, 0);
        LoadImage(kPortraitLeft, 0, 0);
        LoadImage(kPortraitRight, 6, 0);
    }
}

void RunStaffRoll()
{
    if (gStaffRollOpen == 0) {
        StartEndingStep();
        LoadImage(kRoll, 0, 0);
        if (gBgmEnabled != 0) PlayBgm(16, -1.0f);
        gStaffRollOpen = 1;
    }
    const int t = gEndingTimer[0];
    // The roll rises a quarter pixel a frame from below the view; its closing line follows from
    // frame 5500 and stops in the middle.
    DrawFrame(20, static_cast<int>(540 - 0.25 * t), kRoll, 0, 0);
    const int e = std::clamp((5500 - t) / 4, -200, 0);
    DrawFrame(68, 304 + e, kRoll, 100, 0);
    DrawFrame(188, 304 + e, kRoll, 101, 0);
    DrawActors(-1);
    DrawEndingOverlays(14, -1);
    DrawEndingCounter();
    DrawSyegaGain();
    UpdateActors();

    if ((gButtonHold[Button::CONFIRM] == 1 && t > kRollConfirmAfter) || gButtonHold[Button::SPACE] == 1) {
        PlaySe(2, -1.0f);
        gStaffRollOpen = 0;
        gEndingStep = EndingStep::RESULTS;
    }
    RestartStepOnDebugKey(gStaffRollOpen);
}
