// The party facility: its menu (training, equipment) and the training, where money buys lasting
// points of power, evasion, magic or speed for a party member. Each point costs more than the
// one before; the points bought during a visit show beside the stats until the screen is left.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"

// The price of the next point of each stat, in row order, for the member shown. PriceTraining
// refills it every frame of RunTraining and whenever the member changes, so CanPay and Buy read
// the same prices that are drawn.
int gTrainingPrices[TrainedStat::COUNT];
// Points bought during this visit, indexed by party position and then by stat. DrawStats shows
// only the entries that are not zero. LeaveTraining and ResetPartyScreens clear it.
int gTrainingGains[4][TrainedStat::COUNT];

namespace {

// Party menu entries.
constexpr int kEntries = 2;
// Row 0 of the party menu opens the training; any other row opens the equipment.
constexpr int kTrainingEntry = 0;
constexpr int kMenuLabels = 23;   // frames 23 and 24 of TownImage::CITY_TEXT
constexpr int kPartyName = 3;     // the facility's name in the band

// Training's registers.
constexpr int kStatCursor = 1;   // gMenuCursors[1]
constexpr int kAnswer = 7;       // gMenuCursors[7]: 0 yes, 1 no

namespace TrainingState {
// The training's gMenuStates[0]. RunTraining switches on it, and a value outside these three reads
// no keys.
enum : int {
    CHOOSING = 0,
    QUESTION = 1,
    NO_MONEY = 2,
};
}

constexpr int kMemberPicture = 40;   // "img/Chara%02d.tga" of the member shown
constexpr int kMemberSound = 49;
constexpr int kBoughtSound = 14;

// The stats shown in the rows, as GetStat knows them.
constexpr int kShownStat[TrainedStat::COUNT] = {StatKind::POWER, StatKind::EVASION, StatKind::MAGIC,
                                                StatKind::SPEED};

constexpr YesNoWindow kBuyQuestion = {20, 80, {48, 17, 186, 340}, 3, 7, UiImage::TEXT_COMMON, 174, 106, 134};
constexpr GrowingWidth kNoMoneyWidth = {42, 15, 162, 300};

// The training array holds 8 entries per character record, at 8 * ch + stat, so ch must be a valid
// record and stat below 8. For example, character 2 and stat 3 read entry 19.
int BoughtPoints(int ch, int stat)
{
    return CurrentSaveSlot().training[8 * ch + stat];
}

void DrawMemberArrows()
{
    // One wiggle offset is subtracted from the left arrow and added to the right one, so the two
    // arrows move in opposite directions.
    const int b = Wiggle3();
    DrawFrame(10 - b, 114, UiImage::PARTS, 18, 0);
    DrawFrame(160 + b, 114, UiImage::PARTS, 18, 1);
}

// The stats come from GetStat for the character record, and the gains come from the party
// position. The gain mark of the row under the cursor grows over 10 frames of gTownScreenFrame,
// which Buy sets back to zero. At frame 4 that mark's scale is 0.4, and the marks of the other
// rows are drawn at full size.
void DrawStats(int position, int ch, int stat)
{
    DrawSmallFrame(200, 44, 396, 140, 2, -1);
    for (int k = 0; k < TrainedStat::COUNT; ++k) {
        const int y = 56 + 20 * k;
        DrawFrame(240, y, UiImage::TEXT_COMMON, 20 + k, 0);
        DrawNumber(NumberAlign::CENTRE, 320, static_cast<float>(y), GetStat(kShownStat[k], ch), kSmallDigits, 8);
        const int gained = gTrainingGains[position][k];
        if (gained == 0) continue;
        const float grow = k == stat ? std::min(0.1f * static_cast<float>(gTownScreenFrame), 1.0f) : 1.0f;
        DrawFrameRotated(352, 60 + 20 * k, grow, 0, UiImage::PARTS, 10, 0);
        DrawNumber(NumberAlign::LEFT, 370, static_cast<float>(y), gained, kSmallDigits + 16, 8);
    }
    DrawHand(220 + Wiggle3(), 54 + 20 * stat);
}

void DrawPriceAndMoney(int stat)
{
    const int money = CurrentSaveSlot().money;
    const int price = gTrainingPrices[stat];
    DrawSmallFrame(200, 144, 396, 170, 2, -1);
    DrawFrame(230, 150, UiImage::TEXT_COMMON, 80, 0);
    // The price is drawn with the other digit set while the money is below it. For example, a
    // price of 1,200 with 1,000 in hand uses kSmallDigits + 16.
    DrawNumber(NumberAlign::CENTRE, 340, 151, price, money < price ? kSmallDigits + 16 : kSmallDigits, 8);
    DrawSmallFrame(200, 170, 396, 202, 2, -1);
    DrawFrame(222, 170, UiImage::PARTS, 3, 0);
    DrawNumber(NumberAlign::CENTRE, 300, 175, money, 0, 14);
}

// A frame of colour 19, 4 pixels thick, around the member's plate in the lower view's panel.
void DrawPanelMark(int position)
{
    // Plates are 102 pixels apart: position 0 spans x 8..109 and position 3 spans x 314..415.
    const int x1 = 8 + 102 * position;
    const int x2 = 109 + 102 * position;
    constexpr int y1 = 29, y2 = 154, w = 4, colour = 19;
    DrawColourBoxLower(x1, y1, x2, y1 + w, colour);
    DrawColourBoxLower(x1, y2 - w, x2, y2, colour);
    // The side bars run between the top and bottom bars, so no corner is drawn twice.
    DrawColourBoxLower(x1, y1 + w, x1 + w, y2 - w, colour);
    DrawColourBoxLower(x2 - w, y1 + w, x2, y2 - w, colour);
}

void DrawTraining()
{
    const int position = gMenuCursors[0];
    const int stat = gMenuCursors[kStatCursor];
    const int state = gMenuStates[0];
    DrawFrameStretched(0, 0, 400, 240, TownImage::GRADATION, 0);
    DrawSlidingMember(kMemberPicture);
    if (gMenuCount > 1) DrawMemberArrows();
    DrawSmallFrame(200, 4, 396, 40, 2, -1);
    DrawFrameRotated(300, 22, 1.0f, 0, TownImage::CITY_TEXT, 54, 0);
    DrawStats(position, MemberCharacter(position), stat);
    DrawPriceAndMoney(stat);
    // The question and no-money windows are drawn after the stats and price, so they lie over
    // them.
    if (state == TrainingState::QUESTION) DrawYesNoWindow(kBuyQuestion, gStateTimer, gMenuCursors[kAnswer]);
    if (state == TrainingState::NO_MONEY) {
        DrawColourOverView(TownColour::QUESTION);
        DrawWindow(200, 120, GrownWidth(kNoMoneyWidth, gStateTimer), 60, 1, 1);
        if (gStateTimer > 7) DrawFrameRotated(200, 120, 1.0f, 0, UiImage::TEXT_COMMON, 84, 0);
    }
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaptionLower(0, 1, 2, -1, -1);
    DrawStatusPanel();
    DrawPanelMark(position);
    DrawSyegaGain();
}

// The prices of the member at `position`, for the stats in row order.
void PriceTraining(int position)
{
    const int ch = MemberCharacter(position);
    // Each price depends on the points that character record has bought of that stat, priced by
    // TrainingPrice.
    for (int k = 0; k < TrainedStat::COUNT; ++k) gTrainingPrices[k] = TrainingPrice(k, BoughtPoints(ch, k));
}

bool CanPay(int stat)
{
    return CurrentSaveSlot().money >= gTrainingPrices[stat];
}

// Buy takes the money without checking it; both callers test CanPay first. The point is added with
// saturation, and the visit's gain for that position is counted.
void Buy(int position, int stat)
{
    SaveSlot& slot = CurrentSaveSlot();
    const int ch = slot.party[position];
    slot.money -= gTrainingPrices[stat];
    int& points = slot.training[8 * ch + stat];
    points = AddSaturated(points, 1);
    ++gTrainingGains[position][stat];
    gTownScreenFrame = 0;   // the gain mark grows again
}

// Only the visit's gains are cleared here. The prices stay until the next RunTraining refills
// them.
void LeaveTraining()
{
    PlaySe(1, -1.0f);
    ResetMenuCursors();
    gTownScene = TownScene::PARTY;
    std::memset(gTrainingGains, 0, sizeof gTrainingGains);
}

void ReadChoosingKeys()
{
    int& position = gMenuCursors[0];
    int& stat = gMenuCursors[kStatCursor];
    // The member changes only when there is more than one member. RunTraining sets gMenuCount to
    // the party size.
    if (gMenuCount > 1) {
        const bool moved = ListCursorDown(&position, nullptr, gMenuCount, gMenuCount, kMemberSound, ListAxis::HORIZONTAL) != 0 ||
                           ListCursorUp(&position, nullptr, gMenuCount, gMenuCount, kMemberSound, ListAxis::HORIZONTAL) != 0;
        if (moved) {
            LoadImage(kMemberPicture, MemberCharacter(position), 0);
            gMenuTimer = 0;
            PriceTraining(position);   // a CONFIRM in this frame buys for the member now shown
        }
    }
    // Up is tried only when Down did not move the cursor, so the stat cursor moves at most one row
    // per frame.
    if (ListCursorDown(&stat, nullptr, gMenuCount2, gMenuCount2) == 0)
        ListCursorUp(&stat, nullptr, gMenuCount2, gMenuCount2);
    if (Pressed(Button::CONFIRM)) {
        gStateTimer = 0;
        PlaySe(7, -1.0f);
        if (!CanPay(stat)) {
            gMenuStates[0] = TrainingState::NO_MONEY;
        } else if (CurrentSaveSlot().options[GameOption::QUICK_TRAINING] != 0) {
            PlaySe(kBoughtSound, -1.0f);
            Buy(position, stat);
        } else {
            gMenuStates[0] = TrainingState::QUESTION;
            // The question opens on "no", so a second quick CONFIRM declines the purchase.
            gMenuCursors[kAnswer] = 1;
        }
    } else if (Pressed(Button::CANCEL)) {
        LeaveTraining();
    }
}

void ReadQuestionKeys()
{
    int& answer = gMenuCursors[kAnswer];
    UpdateYesNoChoice(&answer);
    if (Pressed(Button::CONFIRM)) {
        // The timer restarts so that a no-money window shown next grows from zero width.
        gStateTimer = 0;
        const int stat = gMenuCursors[kStatCursor];
        // Every CONFIRM goes back to choosing first; only a "yes" the money can't cover switches
        // to NO_MONEY instead.
        gMenuStates[0] = TrainingState::CHOOSING;
        if (answer != 0) {
            PlaySe(1, -1.0f);
        } else if (!CanPay(stat)) {   // the money is counted again when it is paid
            PlaySe(7, -1.0f);
            gMenuStates[0] = TrainingState::NO_MONEY;
        } else {
            PlaySe(kBoughtSound, -1.0f);
            Buy(gMenuCursors[0], stat);
        }
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        gMenuStates[0] = TrainingState::CHOOSING;
    }
}

void ReadNoMoneyKeys()
{
    // The message stays until MessageClosed reports it closed.
    if (MessageClosed()) gMenuStates[0] = TrainingState::CHOOSING;
}

}  // namespace

// With b points already bought, power and evasion cost 500(b+1), magic costs 300b+200 and speed
// costs 1500(b+1). For example, at b = 2 magic costs 800 and speed costs 4,500. The sum is
// computed in 64 bits, so a large b is clamped to INT_MAX rather than wrapping. An unknown stat is
// priced at INT_MAX.
int TrainingPrice(int stat, int bought)
{
    const int64_t n = std::max(bought, 0);   // a negative count from a file prices as none
    int64_t price = 0;
    switch (stat) {
    case TrainedStat::POWER:
    case TrainedStat::EVASION: price = 500 * (n + 1); break;
    case TrainedStat::MAGIC: price = 300 * n + 200; break;
    case TrainedStat::SPEED: price = 1500 * (n + 1); break;
    default: return INT_MAX;
    }
    return static_cast<int>(std::clamp<int64_t>(price, 0, INT_MAX));
}

// Drawing uses the cursor as it was before this frame's keys, so a move shows on the next frame.
void RunPartyMenu()
{
    const int entry = gMenuCursors[0];
    gMenuCount = kEntries;
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    // The rows take consecutive frames starting at kMenuLabels.
    for (int j = 0; j < kEntries; ++j) DrawMenuRowPlate(j, TownImage::CITY_TEXT, kMenuLabels + j);
    DrawFrameRotated(24 + Wiggle3(), 40 + 32 * entry, 1.0f, 0, UiImage::PARTS, kArrowFrame, 1);
    DrawColourBox(0, 192, 400, 220, TownColour::NAME_BAND);
    DrawFrame(30, 196, TownImage::CITY_TEXT, kPartyName, 0);
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::AFTER_CAPTION});
    CountFrame(gSceneFrame);

    int& cursor = gMenuCursors[0];
    if (ListCursorDown(&cursor, nullptr, kEntries, kEntries) == 0) ListCursorUp(&cursor, nullptr, kEntries, kEntries);
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        if (cursor == kTrainingEntry) {
            ResetMenuCursors();
            gTownScene = TownScene::TRAINING;
            // The training opens on position 0 with that member's picture loaded here; its prices
            // come with RunTraining's first frame.
            LoadImage(kMemberPicture, MemberCharacter(0), 0);
        } else {
            gTownScene = TownScene::EQUIPMENT;   // the equipment keeps its own registers
        }
    } else if (Pressed(Button::CANCEL)) {
        ReturnToHub(HubEntry::PARTY);
    }
}

void RunTraining()
{
    // The member count, stat count and prices are set again every frame before drawing, so the
    // screen and a purchase agree with the current save slot.
    gMenuCount = GetPartySize();
    gMenuCount2 = TrainedStat::COUNT;
    PriceTraining(gMenuCursors[0]);
    DrawTraining();
    switch (gMenuStates[0]) {
    case TrainingState::CHOOSING: ReadChoosingKeys(); break;
    case TrainingState::QUESTION: ReadQuestionKeys(); break;
    case TrainingState::NO_MONEY: ReadNoMoneyKeys(); break;
    default: break;
    }
}

// Clears the training's prices and gains and the equipment's registers, and sets both class
// options to -1.
void ResetPartyScreens()
{
    std::memset(gTrainingPrices, 0, sizeof gTrainingPrices);
    std::memset(gTrainingGains, 0, sizeof gTrainingGains);
    gEquipReady = gEquipState = gEquipSlot = gEquipMember = gEquipCursor = 0;
    std::memset(gEquipList, 0, sizeof gEquipList);
    gEquipListCount = 0;
    gClassOptions[0] = gClassOptions[1] = -1;
    gClassRequiredLevel = 0;
}
