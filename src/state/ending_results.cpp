// The last two steps of the ending: the results of the game just finished (play time, enemies
// beaten, defeats, money earned, what share of the materials and accessories was found, and the
// party cheering), then the clear screen, which grants the clear awards, pays the syega bonus,
// marks the slot as cleared, saves and goes back to the title screen.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "battle/battle.h"
#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/ending_steps.h"
#include "state/state.h"
#include "state/title_screens.h"

namespace {

// Pictures of the results page.
constexpr int kRoll = 91;
constexpr int kMemberPictures = 94;   // frame by character id
constexpr int kResultText = 95;       // heading, row labels, difficulty names
constexpr int kLevelLabel = 27;       // of UiImage::TEXT_COMMON
constexpr int kTimeSeparator = 12;    // of UiImage::NUMBER
constexpr int kPercentSign = 18;

// Pictures of the clear screen.
constexpr int kBonusPage = 96;

constexpr int kRowX = 296;
constexpr int kLastShownPlayFrame = 100 * 216000 - 1;   // 99:59:59
constexpr int kLastShownMoney = 99999999;
constexpr int kFadeFrames = 120;   // the results page fades out before the clear screen
constexpr int kClearKeyAfter = 60;
constexpr int kClearFadeFrames = 150;

int RowY(int r)
{
    return 92 + 23 * r;
}

// The big digits of the rows, 14 pixels apart unless told otherwise.
void DrawValue(int x, int y, int value, int spacing = 14)
{
    DrawNumber(NumberAlign::LEFT, static_cast<float>(x), static_cast<float>(y), value, 0, spacing);
}

int KillTotal(const SaveSlot& slot)
{
    int64_t sum = 0;
    const int types = std::clamp(gEnemyTypeCount, 0, 128);
    for (int t = 0; t < types; ++t) sum += slot.enemyKills[t];
    return ClampToInt(sum);
}

// Whole percent of the ids 0..count - 1 found at least once.
int FoundPercent(const int32_t* found, int count)
{
    if (count <= 0) return 0;
    int n = 0;
    for (int i = 0; i < count; ++i) n += found[i] != 0;
    return 100 * n / count;
}

void DrawPercentRow(int r, int percent)
{
    DrawFrame(298 + 14 * CountDigits(percent), RowY(r), UiImage::NUMBER, kPercentSign, 0);
    DrawValue(kRowX, RowY(r), percent);
}

void DrawResults()
{
    const SaveSlot& slot = CurrentSaveSlot();
    const int members = GetPartySize();
    for (int b = 0; b < members; ++b) DrawFrame(50 * b, 0, kMemberPictures, slot.party[b], 0);
    DrawFrameRotated(276, 28, 1.0f, 0, kResultText, 0, 0);
    DrawFrameRotated(276, 64, 1.0f, 0, kResultText, 10 + slot.options[GameOption::DIFFICULTY], 0);
    DrawFrame(174, 90, kResultText, 1, 0);

    // Two digits of hours: from 100 hours on the page shows 99:59, as the slot list does.
    const int frames = std::min(slot.playFrames, kLastShownPlayFrame);
    DrawValue(296, RowY(0), GetPlayTimeDigit(frames, 0, 1));
    DrawValue(310, RowY(0), GetPlayTimeDigit(frames, 0, 0));
    DrawFrame(322, RowY(0), UiImage::NUMBER, kTimeSeparator, 0);
    DrawValue(334, RowY(0), GetPlayTimeDigit(frames, 1, 1));
    DrawValue(348, RowY(0), GetPlayTimeDigit(frames, 1, 0));
    DrawValue(kRowX, RowY(1), KillTotal(slot));
    DrawValue(kRowX, RowY(2), slot.defeatCount);
    // Eight digits at most, the last ending at x 400: a ninth would pass the view's edge.
    const int earned = std::min(slot.moneyEarned, kLastShownMoney);
    DrawValue(kRowX, RowY(3), earned, earned >= 1000000 ? 12 : 14);
    DrawPercentRow(4, FoundPercent(slot.materialFound, gMaterialCount));
    DrawPercentRow(5, FoundPercent(slot.accessoryFound, gAccessoryRecipeCount));

    DrawFrameStretched(0, 154, 150, 240, kColourCells, kShadeCell);
    for (int b = 0; b < members; ++b) {
        DrawFrame(8 + 50 * b, 222, UiImage::TEXT_COMMON, kLevelLabel, 0);
        // The level rule caps a level above 100 without the level-cap item (lowering the exp).
        DrawNumber(NumberAlign::LEFT, static_cast<float>(26 + 50 * b), 222.0f, GetLevel(slot.party[b]), kSmallDigits, 8);
    }
}

// Below 1 layer nothing; past `full` layers the view is covered.
void DrawFadeOut(int layers, int full)
{
    if (layers > full)
        DrawViewLayers(kColourCells, kCoverCell, 1);
    else
        DrawViewLayers(kColourCells, kShadeCell, layers);
}

void StartResults()
{
    StartEndingStep();
    BlankImageSlot(kRoll);
    LoadImage(kMemberPictures, 0, 0);
    LoadImage(kResultText, 0, 0);
    ClearAllActors();
    const SaveSlot& slot = CurrentSaveSlot();
    const int members = GetPartySize();
    for (int b = 0; b < members; ++b) {
        const int ch = slot.party[b];
        LoadImage(ActorType::PARTY + b, ch, 0);
        const int s = SpawnActor(0, ActorType::PARTY + b, static_cast<float>(24 + 50 * b), 196.0f, ch, 0, 0, 0);
        if (IsActorSlot(s)) {
            gActors[s].action = PartyAction::VICTORY;
            gActors[s].actionTime = -1;
        }
    }
    StopBgm();   // the results page has no music
    gEndingResultsOpen = 1;
}

struct ClearMessage {
    int width, height, cy;
    int lines[3];   // frames of the clear messages, -1 none
    int lineY[3];
};

// The clear screen's states: the congratulation, the new awards, the bonus, the farewell.
constexpr ClearMessage kClearMessages[4] = {
    {360, 60, 120, {0, -1, -1}, {120}},
    {380, 80, 120, {2, 3, -1}, {112, 128}},
    {360, 90, 170, {5, 6, 7}, {154, 170, 186}},
    {380, 80, 120, {8, 9, -1}, {112, 128}},
};
constexpr int kBonusState = 2;

int ClearBonus()
{
    const SaveSlot& slot = CurrentSaveSlot();
    return slot.clearScore / 10 * (slot.carrySwitches[10] + 1);
}

void DrawClearScreen()
{
    const int state = std::clamp(gClearScreenState, 0, 3);
    if (state == kBonusState) {
        DrawFrameRotated(200, 34, 1.0f, 0, kBonusPage, 0, 0);
        DrawFrameRotated(160, 86, 1.0f, 0, kBonusPage, 1, 0);
        DrawNumber(NumberAlign::CENTRE, 225.0f, 78.0f, ClearBonus(), 0, 13);
    }
    const ClearMessage& m = kClearMessages[state];
    DrawGrowingWindow(200, m.cy, m.width, m.height, 4, 1, gStateTimer);
    if (gStateTimer <= 7) return;
    for (int i = 0; i < 3 && m.lines[i] >= 0; ++i)
        DrawFrameRotated(200, m.lineY[i], 1.0f, 0, kEndingText, m.lines[i], 0);
}

void NextClearState(int state)
{
    gEndingTimer[0] = 0;
    gStateTimer = 0;
    gClearScreenState = state;
}

bool AnyBannerShowing()
{
    for (int i = 0; i < Award::COUNT; ++i)
        if (gAwardShow[i] != 0) return true;
    return false;
}

void UpdateClearKeys()
{
    if (gButtonHold[Button::CANCEL] != 1 && gButtonHold[Button::CONFIRM] != 1) return;
    const bool waited = gEndingTimer[0] > kClearKeyAfter;
    switch (gClearScreenState) {
    case 0:
        if (!waited) break;
        if (CheckClearAwards() == 1) {
            NextClearState(1);   // the banners of the new awards play first
        } else {
            NextClearState(kBonusState);
            PlaySe(13, -1.0f);
        }
        break;
    case 1:
        if (AnyBannerShowing()) break;   // between banners or after the last
        PlaySe(13, -1.0f);
        NextClearState(kBonusState);
        break;
    case kBonusState:
        if (!waited) break;
        PlaySe(2, -1.0f);
        GainSyega(ClearBonus());
        NextClearState(3);
        break;
    case 3:
        if (!waited) break;
        PlaySe(2, -1.0f);
        gEndingFade = 1;
        gEndingTimer[0] = 0;
        break;
    default: break;
    }
}

// Back to the title screen: the slot is cleared, its score counts again from 0, and one save
// writes the slot, the syega balance and the awards. The dungeon visit in which the last boss fell
// ends here too, as leaving a dungeon or quitting it for the title ends one: its items used go
// with it, so whatever game is started or continued next counts every item its slot owns.
void FinishClear()
{
    gClearScreenOpen = 0;
    std::memset(gRunItemUse, 0, sizeof gRunItemUse);
    gMode = GameMode::TITLE;
    gTitleState = TitleState::TITLE;
    gSceneFrame = 0;   // the title's idle return counts from its own first frame
    BlankImageSlot(kEndingText);
    BlankImageSlot(kBonusPage);
    SaveSlot& slot = CurrentSaveSlot();
    slot.cleared = 1;
    slot.clearScore = 0;
    LoadTitleImages();
    SaveGame();
}

}  // namespace

void RunEndingResults()
{
    if (gEndingResultsOpen == 0) StartResults();
    DrawResults();
    DrawActors(-1);
    DrawViewLayers(kColourCells, kShadeCell, std::max(16 - gEndingTimer[0] / 2, 0));
    if (gEndingFade == 1) DrawFadeOut(gEndingTimer[1] / 2, 16);
    DrawEndingOverlays(14, -1);
    DrawEndingCounter();
    DrawSyegaGain();
    UpdateActors();

    const bool pressed = gButtonHold[Button::SPACE] == 1 || gButtonHold[Button::CONFIRM] == 1;
    if (gEndingFade == 0 && pressed && gEndingTimer[0] > kFadeFrames) {
        PlaySe(2, -1.0f);
        gEndingFade = 1;
        gEndingTimer[1] = 0;
    } else if (gEndingFade == 1 && gEndingTimer[1] > kFadeFrames) {
        gEndingResultsOpen = 0;
        gEndingStep = EndingStep::CLEAR_SCREEN;
    }
    RestartStepOnDebugKey(gEndingResultsOpen);
}

void RunClearScreen()
{
    if (gClearScreenOpen == 0) {
        StartEndingStep();
        BlankImageSlot(kMemberPictures);
        BlankImageSlot(kResultText);
        LoadImage(kEndingText, 2, 0);
        LoadImage(kBonusPage, 0, 0);
        ClearAllActors();
        if (gBgmEnabled != 0) PlayBgm(15, -1.0f);
        gStateTimer = 0;
        gClearScreenState = 0;
        gClearScreenOpen = 1;
        PlaySe(13, -1.0f);
    }
    DrawClearScreen();
    if (gEndingFade == 1) DrawFadeOut(gEndingTimer[0] / 4, 16);
    DrawEndingOverlays(-1, -1);
    DrawEndingCounter();
    DrawSyegaGain();
    UpdateActors();

    if (gEndingFade == 0) UpdateClearKeys();
    RestartStepOnDebugKey(gClearScreenOpen);
    if (gEndingFade == 1 && gEndingTimer[0] > kClearFadeFrames) FinishClear();
}
