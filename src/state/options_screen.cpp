// The options screen of the title flow: the music and sound-effect volumes, 0..4 each, on two
// sliders. The values are edited in a working copy and heard at once; they are stored only when
// the player answers the save question: then they go into the common data and the options of
// all six slots, and the game is saved. CANCEL drops the edits and brings back the music volume
// that played as the screen opened.
#include <algorithm>

#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gOptionVolumes[2];
int gOptionKnobX[2];
int gOptionsOpen;

namespace {

constexpr int kRows = 2;
constexpr int kMusic = 0;
constexpr int kEffects = 1;
constexpr int kMaxVolume = 4;
constexpr int kStepPixels = 55;   // of the slider per volume step
constexpr int kKnobSpeed = 11;
constexpr int kRowPitch = 60;
constexpr int kMainMenuOptionsRow = 2;

// Sub-states.
constexpr int kEditing = 0;
constexpr int kSaveQuestion = 1;
constexpr int kSaveAndLeave = 0;   // the answers of the question

// Pictures.
constexpr int kTrack = 1;          // of TitleImage::TILE
constexpr int kKnob = 235;         // of TitleImage::EFFECT
constexpr int kLabel = 18;         // of TitleImage::TITLE_TEXT: row i 18 + 2i, + 1 when chosen
constexpr int kScaleLabel = 54;
constexpr int kScaleDigits = 520;  // of UiImage::NUMBER
constexpr int kKeyLine = 11;       // of TitleImage::UNDER_TEXT
constexpr int kQuestion = 166;     // of TitleImage::TEXT_PLAIN: two lines

// Every sound of the screen plays at the volume being edited, so a new effect volume is heard.
float WorkingSeVolume()
{
    return static_cast<float>(gOptionVolumes[kEffects] * gSeMasterVolume);
}

void PlayWorkingSe(int n)
{
    PlaySe(n, WorkingSeVolume());
}

void DrawRow(int i, int cursor)
{
    const int y0 = kRowPitch * i;
    DrawFrame(128, 32 + y0, TitleImage::TILE, kTrack, 0);
    // The knob slides towards its volume's place, a step in 5 frames.
    int& x = gOptionKnobX[i];
    const int target = kStepPixels * gOptionVolumes[i];
    x = x < target ? std::min(x + kKnobSpeed, target) : std::max(x - kKnobSpeed, target);
    DrawFrame(114 + x, 23 + y0, TitleImage::EFFECT, kKnob, 0);
    if (i == cursor)
        DrawFrame(45 + std::max(0, 10 - 3 * gCursorTimer), 30 + y0, TitleImage::TITLE_TEXT, kLabel + 2 * i + 1, 0);
    else
        DrawFrame(55, 30 + y0, TitleImage::TITLE_TEXT, kLabel + 2 * i, 0);
    DrawFrame(330, 54 + y0, TitleImage::TITLE_TEXT, kScaleLabel, 0);
    for (int k = 0; k < 4; ++k)
        DrawNumber(NumberAlign::LEFT, static_cast<float>(122 + kStepPixels * k), static_cast<float>(54 + y0), k,
                   kScaleDigits, 0);
}

void DrawSaveQuestion(int choice)
{
    DrawGrowingWindow(200, 120, 350, 100, 2, 1, gStateTimer);
    if (gStateTimer < 7) return;
    DrawFrameRotated(200, 96, 1.0f, 0, TitleImage::TEXT_PLAIN, kQuestion, 0);
    DrawFrameRotated(200, 114, 1.0f, 0, TitleImage::TEXT_PLAIN, kQuestion + 1, 0);
    DrawYesNoAnswers(200, 144, choice);
}

void LeaveToMainMenu()
{
    gTitleState = TitleState::MAIN_MENU;
    gTitleMenuCursor[0] = kMainMenuOptionsRow;
}

void StoreVolumes()
{
    gCommonData.bgmVolume = gOptionVolumes[kMusic];
    gCommonData.seVolume = gOptionVolumes[kEffects];
    for (int s = 0; s < kSaveFileSlots; ++s) {
        gSaveSlots[s].options[GameOption::BGM_VOLUME] = gOptionVolumes[kMusic];
        gSaveSlots[s].options[GameOption::SE_VOLUME] = gOptionVolumes[kEffects];
    }
}

void UpdateEditing(int& cursor, int& subState, int& choice)
{
    const float volume = WorkingSeVolume();
    if (ListCursorDown(&cursor, nullptr, kRows, kRows, 3, ListAxis::VERTICAL, volume) == 0)
        ListCursorUp(&cursor, nullptr, kRows, kRows, 3, ListAxis::VERTICAL, volume);

    int& v = gOptionVolumes[cursor];
    int changed = 0;
    if (gButtonHold[Button::LEFT] == 1 && v > 0) {
        --v;
        changed = 1;
    } else if (gButtonHold[Button::RIGHT] == 1 && v < kMaxVolume) {
        ++v;
        changed = 1;
    }
    if (changed != 0) {
        if (cursor == kMusic) SetBgmVolume(static_cast<float>(v * gBgmMasterVolume));
        PlayWorkingSe(3);
    }

    if (gButtonHold[Button::CONFIRM] == 1) {
        PlayWorkingSe(7);
        gStateTimer = 0;
        subState = kSaveQuestion;
        choice = 1;   // the question opens on going back
    } else if (gButtonHold[Button::CANCEL] == 1) {
        // Leaving sounds at the stored volume. The music sounds as it did before the screen
        // opened: the title plays it by the slot played last, whose volume need not be the
        // common data's that the sliders start from.
        PlaySe(1, static_cast<float>(gCommonData.seVolume * gSeMasterVolume));
        SetBgmVolume(BgmOptionLevel());
        gSceneFrame = 0;
        LeaveToMainMenu();
        gCursorTimer = 0;
        gOptionsOpen = 0;
    }
}

void UpdateSaveQuestion(int& subState, int& choice)
{
    UpdateYesNoChoice(&choice, WorkingSeVolume());
    if (gButtonHold[Button::CONFIRM] == 1) {
        subState = kEditing;
        if (choice == kSaveAndLeave) {
            // The working copy stays: it now equals what is stored.
            PlayWorkingSe(2);
            LeaveToMainMenu();
            StoreVolumes();
            SaveGame();
        } else {
            PlayWorkingSe(7);
        }
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlayWorkingSe(1);
        subState = kEditing;
    }
}

}  // namespace

void RunOptionsScreen()
{
    int& cursor = gTitleMenuCursor[0];
    int& choice = gTitleMenuCursor[1];
    int& subState = gTitleSubState[0];
    if (gOptionsOpen == 0) {
        gOptionVolumes[kMusic] = gCommonData.bgmVolume;
        gOptionVolumes[kEffects] = gCommonData.seVolume;
        for (int i = 0; i < kRows; ++i) gOptionKnobX[i] = kStepPixels * gOptionVolumes[i];
        gOptionsOpen = 1;
    }
    DrawMenuBackground();
    gMenuCount = kRows;
    for (int i = 0; i < kRows; ++i) DrawRow(i, cursor);
    DrawHand(24 + Wiggle3(), 31 + kRowPitch * cursor);
    DrawTitleBand(kKeyLine, WipeIn(gSceneFrame));
    if (subState == kSaveQuestion) DrawSaveQuestion(choice);
    DrawTitleOverlays();
    ++gSceneFrame;

    if (subState == kEditing)
        UpdateEditing(cursor, subState, choice);
    else if (subState == kSaveQuestion)
        UpdateSaveQuestion(subState, choice);
}
