// The story-event player: one scripted scene at a time, portraits sliding over the upper view and
// message lines wiped into a talk window, hosted by whichever screen is showing.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "dungeon/dungeon.h"
#include "dungeon/events_data.h"
#include "shell/shell.h"
#include "state/state.h"

int gEventId;
int gLastEventId;
EventStepColumns gEventSteps;
int gEventStep;
int gEventStepTimer;
int gEventFrame;
int gEventFinished;
int gEventFadeFrame;
float gEventPortraitX[4];

namespace {

constexpr int kTextImage = 16;       // the event's message lines, one frame a line
constexpr int kPortraitImage = 40;   // rows 0 and 1 at 40 and 41; 42 is blanked with them
constexpr int kShadeImage = 28;      // colour cells
constexpr int kShadeCell = 42;
constexpr int kTextFillImage = 56;   // colour cells
constexpr int kTextFillCell = 0;
constexpr int kTownTalkImage = 7;
constexpr int kStepDigits = 520;     // digit frames of the number picture for the debug read-out
constexpr int kRestartKey = 82;      // numeric keypad 0
constexpr int kFadeFrames = 10;      // frames of the closing fade

constexpr int kTextX = 24;
constexpr int kTextRight = 360;
constexpr int kTextY = 198;
constexpr int kLineHeight = 16;

bool IsEventNumber(int n)
{
    return n >= 0 && n < StoryEvent::COUNT;
}

// Rows that show a portrait: row 0, then row 1, stopping at the first without one.
int PortraitRows()
{
    int rows = 0;
    while (rows < 2 && gEventSteps.character[rows][0] != -1) ++rows;
    return rows;
}

void BlankPortraits()
{
    for (int id = kPortraitImage; id <= kPortraitImage + 2; ++id) BlankImageSlot(id);
}

// The step, its timers, the fade and the portrait positions.
void ClearEventRun()
{
    gEventStep = 0;
    gEventStepTimer = 0;
    gEventFrame = 0;
    gEventFinished = 0;
    gEventFadeFrame = 0;
    for (float& x : gEventPortraitX) x = 0.0f;
}

void AdvanceEventStep()
{
    ++gEventStep;
    gEventStepTimer = 0;
    if (gEventSteps.lineCount[gEventStep] == -1) gEventFinished = 1;
}

// Events 6..11 let the music sink by 0.001 of full volume a frame, by at most 0.2, never below
// silence; the next piece of music played restores the volume.
void FadeEventMusic()
{
    const double base = CurrentSaveSlot().options[GameOption::BGM_VOLUME] * static_cast<double>(gBgmMasterVolume);
    const double level = std::max({base - 0.001 * gEventFrame, base - 0.2, 0.0});
    SetBgmVolume(static_cast<float>(level));
}

// The first frame of the text picture that step s shows: every line counted by an earlier step,
// also by steps that open no window.
int FirstTextFrame(int s)
{
    int frame = 0;
    for (int k = 0; k < s; ++k) frame += gEventSteps.lineCount[k];
    return frame;
}

// The step's lines, each wiped in from the left at 34 pixels a frame, the second 10 frames after
// the first.
void DrawEventText(int s)
{
    DrawFrameStretched(kTextX, kTextY, kTextRight, kTextY + kLineHeight, kTextFillImage, kTextFillCell);
    const int first = FirstTextFrame(s);
    for (int i = 0; i < gEventSteps.lineCount[s]; ++i) {
        const int y = kTextY + kLineHeight * i;
        DrawFrame(kTextX, y, kTextImage, first + i, 0);
        const int shown = gEventStepTimer - 10 * i;
        const int from = shown < 0 ? kTextX : std::min(kTextX + 34 * shown, kTextRight);
        DrawFrameStretched(from, y, kTextRight, y + kLineHeight, kTextFillImage, kTextFillCell);
    }
}

}  // namespace

void BeginEvent(int n)
{
    if (!IsEventNumber(n)) return;
    gLastEventId = n;
    ResetEvent();
    gEventId = n;
    LoadImage(kTextImage, n, 0);
    BuildEventScript(n);
    gFooterIconFrames = 0;
    // The final boss's event plays at every transformation.
    if (n != StoryEvent::FINAL_BOSS_FORM) CurrentSaveSlot().eventSeen[n] = 1;
    if (n == StoryEvent::FIRST_DEFEAT) LoadImage(kTownTalkImage, 0, 0);   // the guild talk after it
}

void StartEvent(int n)
{
    if (!IsEventNumber(n)) return;
    if (CurrentSaveSlot().eventSeen[n] != 0) return;
    BeginEvent(n);
}

// The window counter belongs to the shell and the last event number to the restart key: both
// outlive the event.
void ResetEvent()
{
    gEventId = -1;
    ClearEventRun();
    for (int s = 0; s < kEventSteps; ++s) {
        gEventSteps.duration[s] = -1;
        gEventSteps.sound[s] = -1;
        gEventSteps.side[s] = -1;
        gEventSteps.lineCount[s] = -1;
    }
}

void BuildEventScript(int n)
{
    if (!IsEventNumber(n)) return;
    const EventScript& script = kEventScripts[n];
    if (script.steps == nullptr) return;
    for (int s = 0; s < script.count; ++s) {
        const EventStep& step = script.steps[s];
        const bool end = step.lineCount == -1;
        gEventSteps.duration[s] = step.duration;
        gEventSteps.sound[s] = step.sound;
        gEventSteps.side[s] = step.side;
        gEventSteps.lineCount[s] = step.lineCount;
        for (int r = 0; r < 2; ++r) {
            gEventSteps.character[r][s] = end ? -1 : script.character[r];
            gEventSteps.mirrored[r][s] = step.mirrored[r];
            gEventSteps.targetX[r][s] = step.targetX[r];
        }
    }
    LoadEventPortraits();
}

void LoadEventPortraits()
{
    for (int r = 0; r < PortraitRows(); ++r) {
        LoadImage(kPortraitImage + r, gEventSteps.character[r][0], 0);
        gEventPortraitX[r] = static_cast<float>(gEventSteps.targetX[r][0]);
    }
}

// A timed step moves each portrait in equal shares from the previous step's target to its own and
// snaps onto it at the end; wait steps never move portraits.
void SlideEventPortraits()
{
    const int s = gEventStep;
    const int d = gEventSteps.duration[s];
    if (s == 0 || d == 0) return;
    for (int r = 0; r < PortraitRows(); ++r) {
        const int target = gEventSteps.targetX[r][s];
        float& x = gEventPortraitX[r];
        if (std::abs(static_cast<int>(x) - target) <= 3) {
            x = static_cast<float>(target);
        } else {
            const double share = static_cast<double>(target - gEventSteps.targetX[r][s - 1]) / d;
            x = static_cast<float>(x + share);
        }
    }
}

int UpdateEvent()
{
    if (gEventId == -1) return 0;
    ++gEventFrame;
    ++gEventStepTimer;
    if (gEventId >= StoryEvent::LAST_GUARDIAN && gEventId <= 11) FadeEventMusic();

    if (gEventFinished == 0) {
        if (gEventSteps.duration[gEventStep] == 0) {
            if (gButtonHold[Button::CONFIRM] == 1 || gButtonHold[Button::CANCEL] % 2 == 1) {
                StopAllSe();
                PlaySe(7, -1.0f);
                AdvanceEventStep();
            }
            if (gButtonHold[Button::SPACE] == 1) {   // skip the rest
                BlankPortraits();
                StopAllSe();
                PlaySe(2, -1.0f);
                gEventFinished = 1;
            }
        } else if (gEventStepTimer >= gEventSteps.duration[gEventStep]) {
            AdvanceEventStep();
        }
    }

    if (gEventStepTimer == 0 && gEventSteps.sound[gEventStep] != -1)
        PlaySe(gEventSteps.sound[gEventStep], -1.0f);

    if (gEventFinished != 0) {
        ++gEventFadeFrame;
        if (gEventFadeFrame >= kFadeFrames) {
            ResetEvent();
            BlankPortraits();
        }
    }

    if (gKeyHold[kRestartKey] == 1) {   // replays the last event from its first step
        ResetEvent();
        gEventId = gLastEventId;
        BuildEventScript(gLastEventId);
        gFooterIconFrames = 0;
    }
    return gEventId != -1 ? 1 : 0;
}

void DrawEvent()
{
    if (gEventId == -1) return;
    SlideEventPortraits();

    // The shade rises from the bottom while the event opens and sinks back while it closes.
    const int shadeTop = gEventFinished != 0 ? std::min(24 * gEventFadeFrame, 240)
                                             : 240 - std::min(24 * gEventFrame, 240);
    DrawFrameStretched(0, shadeTop, 400, 240, kShadeImage, kShadeCell);

    const int s = gEventStep;
    if (gEventSteps.duration[s] != -1) {
        for (int r = 0; r < PortraitRows(); ++r)
            DrawFrame(static_cast<int>(gEventPortraitX[r]), 0, kPortraitImage + r, 0,
                      gEventSteps.mirrored[r][s]);
        if (gEventSteps.side[s] != -1) DrawFooterIcons(gEventSteps.side[s]);
    }
    // Only the first window of an event grows open; its text shows from the window's 9th frame.
    if (gFooterIconFrames > 8 && gEventSteps.side[s] != -1) DrawEventText(s);

    if (gDebugMode != 0) DrawNumber(NumberAlign::LEFT, 0, 0, gEventStep, kStepDigits, 10);
}

void ResetEventGlobals()
{
    gEventId = 0;
    gLastEventId = 0;
    std::memset(&gEventSteps, 0, sizeof gEventSteps);
    ClearEventRun();
}
