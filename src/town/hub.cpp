// The hub: the town's central screen. Six facility icons in a row (the guild, the item shop, the
// workshop, the party, the class change and the dungeons), the leader's portrait sliding in, the
// receptionist's two talk lines; SPACE opens the manual, C saves, V opens the option list and
// CANCEL asks whether to go back to the title. A party back from a dungeon is greeted by the
// return panel first.
#include <algorithm>
#include <climits>

#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

// gMenuStates[0] of the hub.
namespace HubState {
enum : int {
    LIST = 0,
    BACK_TO_TITLE = 1,
    OPTIONS = 2,
};
}

constexpr int kAnswer = 7;   // gMenuCursors[7]: the question's answer and the option list's row

constexpr int kIconY[2] = {100, 120};   // even and odd entries
constexpr int kIconX = 200;
constexpr int kIconPitch = 34;
constexpr int kChosenIcon = 0;          // frame of entry i: i chosen, i + 10 otherwise
constexpr int kOtherIcon = 10;
constexpr int kSparkle = 522;
constexpr int kSparkleDungeons = 505;
constexpr int kHeadings[2] = {30, 31};

constexpr int kMusicTitle = 2;
constexpr int kReturnTexts[2] = {172, 173};   // of UiImage::TEXT_COMMON

// The back-to-title question.
constexpr YesNoWindow kBackToTitle = {TownColour::QUESTION, 100, {45, 16, 174, 320}, 3, 5,
                                      UiImage::TEXT_COMMON, 158, 106, 134};
// The return panel's window: 64 high, style 5.
constexpr GrowingWidth kReturnWidth = {42, 15, 162, 300};

// The caption alternates every 160 frames; an opaque box wipes it at each change.
constexpr int kCaptionPeriod = 320;
constexpr int kCaptionRows = 16;

long long Clamp(long long v, long long lo, long long hi)
{
    return std::clamp(v, lo, hi);
}

int Leader()
{
    return CurrentSaveSlot().party[0];
}

bool OwnsAnyItem()
{
    const SaveSlot& slot = CurrentSaveSlot();
    for (int i = 0; i < gItemCount; ++i)
        if (slot.itemCount[i] > 0) return true;
    return false;
}

void DrawIconsAndSparkles(int entry)
{
    for (int i = 0; i < HubEntry::COUNT; ++i) {
        const int x = kIconX + kIconPitch * i;
        const int y = kIconY[i % 2];
        if (i == entry) {
            const float grow = static_cast<float>(Clamp(gCursorTimer, 0, 5)) * 0.1f;
            DrawFrameRotated(x, y, 0.5f + grow, 0, TownImage::CITY_COMMON, kChosenIcon + i, 0);
        } else {
            DrawFrameRotated(x, y, 1.0f, 0, TownImage::CITY_COMMON, kOtherIcon + i, 0);
        }
    }
    const float cx = static_cast<float>(kIconX + kIconPitch * entry);
    const float cy = static_cast<float>(kIconY[entry % 2]);
    const int radius = static_cast<int>(Clamp(4LL * gCursorTimer, 0, 24));
    const int frame = entry == HubEntry::DUNGEONS ? kSparkleDungeons : kSparkle;
    for (int k = 0; k < 6; ++k) {
        const int angle = static_cast<int>(42.6 * k);
        const float x = static_cast<float>(cx + static_cast<double>(gCosTable[angle]) * radius);
        const float y = static_cast<float>(cy + static_cast<double>(gSinTable[angle]) * radius);
        DrawFrameRotatedF(x, y, 1.0f, 0, TownImage::EFFECTS, frame, 0);
    }
}

void DrawReturnPanel()
{
    const int t = gStateTimer;
    DrawColourOverView(TownColour::RETURN);
    DrawWindow(200, 120, GrownWidth(kReturnWidth, t), 64, 5, 1);
    if (t <= 6) return;
    if (OwnsAnyItem()) {
        DrawFrameRotated(200, 110, 1.0f, 0, UiImage::TEXT_COMMON, kReturnTexts[0], 0);
        DrawFrameRotated(200, 130, 1.0f, 0, UiImage::TEXT_COMMON, kReturnTexts[1], 0);
    } else {
        DrawFrameRotated(200, 120, 1.0f, 0, UiImage::TEXT_COMMON, kReturnTexts[0], 0);
    }
}

// The caption's frames and the rows of its wipe, by the frame in its 320-frame period.
TownLowerView HubLowerView()
{
    const int p = gSceneFrame % kCaptionPeriod;
    TownLowerView lower;
    constexpr int kFirst[5] = {0, 1, 2, 3, 7};
    constexpr int kSecond[5] = {8, 29, -1, -1, -1};
    std::copy_n(p < 160 ? kFirst : kSecond, 5, lower.caption);
    if (p < 8) {
        lower.wipeTop = 2 * p;
        lower.wipeBottom = kCaptionRows;
    } else if (p >= 152 && p < 160) {
        lower.wipeBottom = 2 * p - 304;
    } else if (p >= 160 && p < 168) {
        lower.wipeTop = 2 * p - 320;
        lower.wipeBottom = kCaptionRows;
    } else if (p >= 312) {
        lower.wipeBottom = 2 * p - 622;
    }
    return lower;
}

void DrawHub()
{
    const int entry = gMenuCursors[0];
    const int state = gMenuStates[0];
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    // The portrait slides in from the left in 10 frames, the headings from the right.
    const int portraitX = static_cast<int>(Clamp(20LL * gMenuTimer, 0, 200)) - 260;
    DrawFrame(portraitX, 0, TownImage::LEADER, 0, 1);
    const long long f = gTownScreenFrame;
    const int heading0X = 235 + static_cast<int>(4 * Clamp(50 - 5 * f, 0, 50));
    const int heading1X = 275 + static_cast<int>(4 * Clamp(85 - 5 * f, 0, 85));
    DrawFrame(heading0X, 0, TownImage::CITY_TEXT, kHeadings[0], 0);
    DrawFrame(heading1X, 30, TownImage::CITY_TEXT, kHeadings[1], 0);
    DrawIconsAndSparkles(entry);
    if (state == HubState::LIST) DrawTalkFooter(0, 0);
    DrawColourBox(180, 152, 400, 180,
                  entry == HubEntry::DUNGEONS ? TownColour::NAME_BAND_DUNGEONS : TownColour::NAME_BAND);
    DrawFramePart(190, 156, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, TownImage::CITY_TEXT, entry);
    DrawActors(-1);
    if (state == HubState::BACK_TO_TITLE)
        DrawYesNoWindow(kBackToTitle, gStateTimer, gMenuCursors[kAnswer]);
    if (state == HubState::OPTIONS) DrawGameOptions(&gMenuCursors[kAnswer]);
    if (gReturnedFromDungeon != 0) DrawReturnPanel();
    DrawTownOverlays(HubLowerView());
}

// CONFIRM on an entry: the facility's screen with what it needs loaded.
void EnterFacility(int entry)
{
    switch (entry) {
    case HubEntry::GUILD:
        ResetMenuCursors();
        LoadImage(TownImage::BACKGROUND, 1, 0);
        LoadImage(TownImage::TALK_LINES, 0, 0);
        gMenuTimer = 0;
        gFooterIconFrames = 0;
        gTownScene = TownScene::GUILD;
        break;
    case HubEntry::ITEM_SHOP:
        ResetMenuCursors();
        LoadImage(40, 0, 0);
        gMenuTimer = gCursorTimer = 0;
        LoadImage(TownImage::TALK_LINES, 4, 0);
        gTownScene = TownScene::ITEM_SHOP;
        break;
    case HubEntry::WORKSHOP:
        ResetMenuCursors();
        gMenuTimer = gCursorTimer = 0;
        gTownScene = TownScene::WORKSHOP;
        break;
    case HubEntry::PARTY:
        ResetMenuCursors();
        gMenuTimer = gCursorTimer = gStateTimer = 0;
        gTownScene = TownScene::PARTY;
        break;
    case HubEntry::CLASS_CHANGE:
        LoadImage(TownImage::LEADER, Leader(), 0);
        LoadImage(51, Leader(), 0);
        ResetMenuCursors();
        gStateTimer = 0;
        gTownScene = TownScene::CLASS_CHANGE;
        break;
    case HubEntry::DUNGEONS:
        ResetMenuCursors();
        LoadImage(TownImage::DUNGEON_LIST, 0, 0);
        gStateTimer = 0;
        gTownScene = TownScene::DUNGEON_SELECT;
        break;
    }
}

void ReadListKeys()
{
    int& entry = gMenuCursors[0];
    ListCursorDown(&entry, nullptr, gMenuCount, gMenuCount, 3, ListAxis::HORIZONTAL);
    ListCursorUp(&entry, nullptr, gMenuCount, gMenuCount, 3, ListAxis::HORIZONTAL);
    if (Pressed(Button::CONFIRM)) {
        ClearAllActors();
        EnterFacility(entry);
        PlaySe(7, -1.0f);
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(6, -1.0f);
        gMenuStates[0] = HubState::BACK_TO_TITLE;
        gMenuCursors[kAnswer] = 0;
        gStateTimer = 0;
    } else if (Pressed(Button::SPACE)) {
        PlaySe(6, -1.0f);
        ResetMenuCursors();
        gTownScene = TownScene::MANUAL;
    } else if (Pressed(Button::C)) {
        // A save while the notice still slides would restart nothing and is ignored.
        if (gSaveNoticeActive == 0) {
            PlaySe(2, -1.0f);
            SaveGame();
        }
    } else if (Pressed(Button::V)) {
        PlaySe(6, -1.0f);
        gMenuStates[0] = HubState::OPTIONS;
        gMenuCursors[kAnswer] = 0;
        gMenuTop = 0;
        gStateTimer = 0;
    }
}

// "Yes" goes back to the title's main menu without saving.
void ReadQuestionKeys()
{
    int& answer = gMenuCursors[kAnswer];
    UpdateYesNoChoice(&answer);
    if (Pressed(Button::CONFIRM)) {
        if (answer == 0) {
            PlaySe(2, -1.0f);
            ResetMenuCursors();
            gMode = GameMode::TITLE;
            gTitleState = TitleState::MAIN_MENU;
            LoadTitleImages();
            ClearAllActors();
            if (gBgmEnabled != 0) PlayBgm(kMusicTitle, -1.0f);
        } else {
            PlaySe(7, -1.0f);
            gMenuStates[0] = HubState::LIST;
        }
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        gMenuStates[0] = HubState::LIST;
    }
}

void ReadHubKeys()
{
    if (gReturnedFromDungeon != 0) {
        if (Pressed(Button::CONFIRM) || Pressed(Button::CANCEL)) {
            PlaySe(2, -1.0f);
            gReturnedFromDungeon = 0;
            gStateTimer = 0;
        }
        return;
    }
    switch (gMenuStates[0]) {
    case HubState::OPTIONS: UpdateGameOptions(&gMenuCursors[kAnswer]); break;
    case HubState::LIST: ReadListKeys(); break;
    case HubState::BACK_TO_TITLE: ReadQuestionKeys(); break;
    default: break;
    }
}

// Debug mode: UP held gives every member 5,000 experience every sixth frame, DOWN 10,000 gold.
void ReadDebugKeys()
{
    SaveSlot& slot = CurrentSaveSlot();
    if (gButtonHold[Button::UP] % 6 == 1) {
        for (int p = 0; p < 4 && slot.party[p] != -1; ++p) {
            const int ch = slot.party[p];
            if (ch >= 0 && ch < kCharacterRecords) slot.exp[ch] = AddSaturated(slot.exp[ch], 5000);
        }
    }
    if (Pressed(Button::DOWN)) EarnMoney(10000);
}

}  // namespace

void RunTownHub()
{
    gMenuCount = HubEntry::COUNT;
    DrawHub();
    CountFrame(gSceneFrame);
    UpdateActors();
    if (gEventId >= 0)
        UpdateEvent();
    else
        ReadHubKeys();
    if (gDebugMode != 0) ReadDebugKeys();
}

// The manual, opened from the hub with SPACE: the page is gMenuCursors[0]; CANCEL goes back to the
// hub. It reads no other key and hosts no story event of its own.
void RunManualPages()
{
    if (RunManualScreen(&gMenuCursors[0], &gManualLoaded) == 0) return;
    ResetMenuCursors();
    gTownScene = TownScene::HUB;
}
