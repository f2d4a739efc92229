// The award list: the 24 awards as a grid of cells, with the name and explanation of the one
// under the cursor. An earned award opens its bonus picture; one not earned (but the all-awards
// flag) can be bought with syega, at a price that rises with every award held. The screen saves
// nothing: what is bought here reaches the disk with the next save of any kind.
#include <algorithm>
#include <cmath>

#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gAwardPrice;
int gAwardListOpen;
int gAwardListFrame;

namespace {

constexpr int kColumns = 11;
constexpr int kCells = Award::COUNT;
constexpr int kLastCell = kCells - 1;   // ALL_AWARDS: never sold
constexpr int kMainMenuAwardRow = 3;

// Sub-states.
constexpr int kGrid = 0;
constexpr int kBonusPicture = 1;
constexpr int kBuyQuestion = 2;
constexpr int kNotEnough = 3;
constexpr int kBuy = 0;   // the answers of the question

// Pictures.
constexpr int kBonus = 97;          // "Omake%02d" by award
constexpr int kExplanations = 98;   // two lines an award
constexpr int kAwardNames = 58;
constexpr int kCell = 2;            // of TitleImage::TILE; 3 over the cursor's cell
constexpr int kGrowingBadge = 5;    // of UiImage::PARTS
constexpr int kBadge = 293;         // of TitleImage::EFFECT
constexpr int kHeading = 7;         // of TitleImage::TITLE_TEXT
constexpr int kKeyLines = 12;       // of TitleImage::UNDER_TEXT: 12 and 13 take turns
constexpr int kQuestion = 169;      // of UiImage::TEXT_COMMON: three lines
constexpr int kSyegaSign = 3;       // of UiImage::SYSTEM
constexpr int kSyegaGlow = 2;
constexpr int kBalanceDigits = 400;
constexpr int kAfterDigits = 416;
constexpr int kNotEnoughText = 92;  // of TitleImage::TEXT_PLAIN
constexpr int kPriceLabel = 155;

int Earned(int award)
{
    return gPlayingLevel[award] != 0;
}

int CellX(int i)
{
    return 27 + 32 * (i % kColumns);
}

int CellY(int i)
{
    return 37 + 32 * (i / kColumns);
}

void CountPrice()
{
    int held = 0;
    for (int a = 0; a < kLastCell; ++a) held += Earned(a);
    gAwardPrice = 1500 + 500 * held;
}

// The earned badges appear one cell a frame, each growing for five frames; every 40 frames each
// earned cell sparkles (also a cell whose badge has not appeared yet).
void DrawCells(int cursor, int f)
{
    for (int i = 0; i < kCells; ++i) {
        const int x = CellX(i);
        const int y = CellY(i);
        DrawFrame(x, y, TitleImage::TILE, kCell, 0);
        if (i == cursor) DrawFrame(x, y, TitleImage::TILE, kCell + 1, 0);
        if (!Earned(i)) continue;
        if (f >= i + 5)
            DrawFrame(x - 2, y - 2, TitleImage::EFFECT, kBadge, 0);
        else if (f >= i)
            DrawFrameRotated(x + 14, y + 14, static_cast<float>(0.2 * (f - i)), 0, UiImage::PARTS, kGrowingBadge, 0);
        if (f % 40 == 1) {
            // The flash's own shrinking look (variant 0), gone in ten frames: another variant
            // would never be drawn and never end, and the sparkles would fill the actor table.
            const int r1 = SysGetRand(10);
            const int r2 = SysGetRand(10);
            SpawnActor(0, ActorType::EFFECT, static_cast<float>(x + 9 + r2), static_cast<float>(y + 9 + r1),
                       EffectKind::EFFECT_FLASH, 0, 0, 0);
        }
    }
}

// Grows once, when the screen opens; moving the cursor does not regrow it.
void DrawDescription(int cursor)
{
    DrawGrowingWindow(200, 170, 370, 70, 2, 1, gStateTimer);
    if (gStateTimer < 8) return;
    DrawFrame(30, 145, kAwardNames, cursor, 0);
    DrawFrame(40, 165, kExplanations, 2 * cursor, 0);
    DrawFrame(40, 179, kExplanations, 2 * cursor + 1, 0);
}

// The key lines take turns every 400 frames, each pushing the other out to the left.
void DrawKeyLineTicker(int f)
{
    DrawTitleBandWindow();
    const int r = f % 400;
    const int a = kKeyLines;
    const int b = kKeyLines + 1;
    if (r < 160) {
        DrawFrame(6, 225, TitleImage::UNDER_TEXT, a, 0);
    } else if (r < 190) {
        DrawFrame(2406 - 15 * r, 225, TitleImage::UNDER_TEXT, a, 0);
        DrawFrame(2856 - 15 * r, 225, TitleImage::UNDER_TEXT, b, 0);
    } else if (r < 370) {
        DrawFrame(6, 225, TitleImage::UNDER_TEXT, b, 0);
    } else {
        DrawFrame(5556 - 15 * r, 225, TitleImage::UNDER_TEXT, b, 0);
        DrawFrame(6006 - 15 * r, 225, TitleImage::UNDER_TEXT, a, 0);
    }
}

void DimUpperView()
{
    DrawFrameStretched(0, 0, 400, 240, TitleImage::FILL, 18);
}

// The sign pulses once every 128 frames, its glow drawn up to four times over it.
void DrawSyegaSign(int x)
{
    DrawFrame(x, 127, UiImage::SYSTEM, kSyegaSign, 0);
    const double s = gSinTable[2 * gFrameCount & 255];
    const int glow = s > 0.0 ? std::min(7, static_cast<int>(std::ceil(4.0 * s))) : 0;
    for (int i = 0; i < glow; ++i) DrawFrame(x, 127, UiImage::SYSTEM, kSyegaGlow, 0);
}

void DrawBuyQuestion(int choice)
{
    DimUpperView();
    DrawGrowingWindow(200, 120, 300, 180, 1, 1, gScreenTimer);
    for (int k = 0; k < 3; ++k) DrawFrameRotated(200, 64 + 16 * k, 1.0f, 0, UiImage::TEXT_COMMON, kQuestion + k, 0);
    DrawYesNoAnswers(200, 174, choice);
    DrawSyegaSign(102);
    DrawSyegaSign(220);
    // The balance now and after the purchase, each centred on its place.
    const int balance = std::max(0, gCommonData.syega);
    const int after = std::max(0, gCommonData.syega - gAwardPrice);
    DrawNumber(NumberAlign::CENTRE, 154.0f, 130.0f, balance, kBalanceDigits, 10);
    DrawNumber(NumberAlign::CENTRE, 272.0f, 130.0f, after, kAfterDigits, 10);
    DrawHand(190 + Wiggle3(), 128);
}

void DrawNotEnough()
{
    DimUpperView();
    DrawGrowingWindow(200, 120, 300, 80, 1, 1, gScreenTimer);
    if (gScreenTimer >= 8) DrawFrameRotated(200, 120, 1.0f, 0, TitleImage::TEXT_PLAIN, kNotEnoughText, 0);
}

void DrawCaption(int cursor, int subState)
{
    if (subState != kGrid)
        DrawCaptionLower(0, 2, -1, -1, -1);
    else if (Earned(cursor))
        DrawCaptionLower(0, 16, 2, -1, -1);
    else if (cursor == kLastCell)
        DrawCaptionLower(0, 2, -1, -1, -1);
    else
        DrawCaptionLower(0, 23, 2, -1, -1);
}

void DrawPricePanel()
{
    DrawWindowLower(-5, 28, 405, 64, 3, 0, 1);
    DrawFrameLower(0, 40, TitleImage::TEXT_PLAIN, kPriceLabel, 0);
    DrawFrameLower(235 + Wiggle3(), 39, UiImage::PARTS, kArrowFrame, 1);
    DrawNumberLower(276, 41, gAwardPrice, kBalanceDigits, 10, 1);
}

// Cells lie in rows of 11; the third row holds cells 22 and 23 only. Down and up move within the
// column and wrap (columns 2..10 skip the third row); left and right move within the row and wrap.
int CellBelow(int c)
{
    return c < 13 ? c + 11 : c % kColumns;
}

int CellAbove(int c)
{
    c = c > 10 ? c - 11 : c + 22;
    return c > kLastCell ? c - 11 : c;
}

int CellLeft(int c)
{
    c = c % kColumns > 0 ? c - 1 : c + 10;
    return std::min(c, kLastCell);
}

int CellRight(int c)
{
    c = c % kColumns < 10 ? c + 1 : c - 10;
    return c > kLastCell ? kLastCell - 1 : c;
}

// A press moves; held past 15 frames it moves again every 6 frames until the row's end.
int Repeats(int button, bool notAtEnd)
{
    const int n = gButtonHold[button];
    return n == 1 || (n > 15 && n % 6 == 0 && notAtEnd);
}

void Leave()
{
    PlaySe(1, -1.0f);
    gTitleState = TitleState::MAIN_MENU;
    gTitleMenuCursor[0] = kMainMenuAwardRow;
    gMenuTop = 0;
    gAwardListFrame = 0;
    gAwardListOpen = 0;
    // The main menu runs no actors: sparkles still shrinking would wait there and finish over
    // the title picture. Nothing of the list outlives it.
    RemoveEffects(EffectKind::EFFECT_FLASH, -1);
    BlankImageSlot(kBonus);
    BlankImageSlot(kExplanations);
}

void UpdateGrid(int& c, int& subState, int& choice)
{
    if (gButtonHold[Button::DOWN] == 1) {
        c = CellBelow(c);
        PlaySe(3, -1.0f);
    } else if (gButtonHold[Button::UP] == 1) {
        c = CellAbove(c);
        PlaySe(3, -1.0f);
    }
    if (Repeats(Button::LEFT, c % kColumns > 0)) {
        c = CellLeft(c);
        PlaySe(3, -1.0f);
    } else if (Repeats(Button::RIGHT, c % kColumns < 10 && c < kLastCell)) {
        c = CellRight(c);
        PlaySe(3, -1.0f);
    }

    if (gButtonHold[Button::CONFIRM] == 1) {
        if (gDebugMode == 0 && !Earned(c)) {
            if (c == kLastCell) {
                PlaySe(12, -1.0f);
            } else {
                choice = 1;   // the question opens on the answer that does not buy
                subState = gCommonData.syega < gAwardPrice ? kNotEnough : kBuyQuestion;
                PlaySe(7, -1.0f);
                gScreenTimer = 0;
            }
        } else {
            LoadImage(kBonus, c, 0);
            subState = kBonusPicture;
            PlaySe(7, -1.0f);
        }
    } else if (gButtonHold[Button::CANCEL] == 1) {
        Leave();
        return;
    }

    // Debug: the award under the cursor as if earned (a banner follows).
    if (gDebugMode != 0 && gButtonHold[Button::C] == 1 && !Earned(c) &&
        (c == Award::CLEAR || Earned(Award::CLEAR))) {
        gPlayingLevel[c] = 1;
        gAwardNew[c] = 1;
        CheckAllAwards();
    }
}

void Buy(int c)
{
    PlaySe(14, -1.0f);
    gCommonData.syega -= gAwardPrice;
    gCommonData.awardsBought = AddSaturated(gCommonData.awardsBought, 1);
    gPlayingLevel[c] = 1;   // no banner for a bought award; the all-awards one still comes
    CheckAllAwards();
}

void UpdateBuyQuestion(int c, int& subState, int& choice)
{
    UpdateYesNoChoice(&choice);
    if (gButtonHold[Button::CONFIRM] == 1) {
        subState = kGrid;
        if (choice == kBuy)
            Buy(c);
        else
            PlaySe(7, -1.0f);
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        subState = kGrid;
    }
}

// The bonus picture and the not-enough message close on CONFIRM or CANCEL.
void UpdateMessage(int& subState, bool bothKeys)
{
    if (gButtonHold[Button::CONFIRM] == 1) {
        PlaySe(7, -1.0f);
        subState = kGrid;
        if (!bothKeys) return;
    }
    if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        subState = kGrid;
    }
}

}  // namespace

void RunAwardList()
{
    int& cursor = gTitleMenuCursor[0];
    int& choice = gTitleMenuCursor[2];
    int& subState = gTitleSubState[0];
    const int f = gAwardListFrame;

    CountPrice();
    if (gAwardListOpen == 0) {
        gAwardListOpen = 1;
        LoadImage(kExplanations, 0, 0);
    }
    DrawMenuBackground();
    DrawCells(cursor, f);
    DrawDescription(cursor);
    DrawFrameStretched(0, 0, 400, 24, TitleImage::BAR, 16);
    DrawFrame(8 + (f < 10 ? 40 * (10 - f) : 0), 2, TitleImage::TITLE_TEXT, kHeading, 0);
    DrawKeyLineTicker(f);
    DrawActors(-1);
    if (subState == kBonusPicture) DrawFrame(0, 0, kBonus, 0, 0);
    if (subState == kBuyQuestion) DrawBuyQuestion(choice);
    if (subState == kNotEnough) DrawNotEnough();
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaption(cursor, subState);
    if (!Earned(cursor) && cursor < kLastCell && subState != kBonusPicture) DrawPricePanel();
    DrawSyegaGain();
    CountUp(gAwardListFrame);
    UpdateActors();
    if (gFrameCount % 3 == 0) CheckAllAwards();

    switch (subState) {
    case kGrid: UpdateGrid(cursor, subState, choice); break;
    case kBonusPicture: UpdateMessage(subState, true); break;
    case kBuyQuestion: UpdateBuyQuestion(cursor, subState, choice); break;
    case kNotEnough: UpdateMessage(subState, false); break;
    default: break;
    }
}
