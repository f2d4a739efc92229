// The lower-view status panel of the town and the dungeon: party plates with one of three pages of
// figures, the money rolling in, the dungeon items, the explored share and the clock. Drawing it
// also cuts each shown member's HP to the maximum and counts the rolling money down.
#include <algorithm>

#include "battle/battle.h"
#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

int gPanelPage;
int gMoneyGained;

// The record takes the whole amount; the frame driver caps it at the end of the frame. What rolls
// in is only what the money grows by within that cap, so the money shown starts from what the
// party had and never dips below it, and at the cap nothing rolls in. It rolls on whichever screen
// draws the panel next: the town's screens, the dungeon and its battles.
void EarnMoney(int amount)
{
    SaveSlot& record = CurrentSaveSlot();
    const int had = std::min(record.money, kMoneyLimit);
    record.money = AddSaturated(record.money, amount);
    gMoneyGained = std::max(std::min(record.money, kMoneyLimit) - had, 0);
}

namespace {

constexpr int kPlateImage = 0;      // party plate backgrounds
constexpr int kGaugeImage = 1;      // experience gauge
constexpr int kItemIcons = 12;
constexpr int kPortraits = 35;      // portraits, HP gauges and gauge frames
constexpr int kAccessoryNames = 52;
constexpr int kSwatches = 56;       // keeps the one-pixel colour cells
constexpr int kTextCommon = 57;

float ClampFraction(float f)
{
    if (!(f > 0.0f)) return 0.0f;   // also a fraction that is not a number
    return std::min(f, 1.0f);
}

void DrawLevelPage(int ch, int X)
{
    const SaveSlot& record = CurrentSaveSlot();
    int level = GetLevel(ch);
    DrawFrameLower(X + 10, 78, kTextCommon, 75, 0);
    DrawNumberLower(static_cast<float>(X + 52), 78, level, kSmallDigits, 8, 0);

    DrawFrameLower(X + 10, 92, kTextCommon, 76, 0);
    int max = GetMaxHp(ch);
    int hp = std::min(record.hp[ch], max);
    DrawNumberLower(static_cast<float>(X + 52), 92, hp, kSmallDigits, 8, 0);
    float hpFraction = max > 0 ? ClampFraction(static_cast<float>(hp) / static_cast<float>(max)) : 0.0f;
    DrawFramePartLower(X + 10, 108, 0.0f, 0.0f, hpFraction, 1.0f, kPortraits,
                       hpFraction < 0.33f ? 9 : 7);
    DrawFrameLower(X + 10, 108, kPortraits, 6, 0);

    // At the top level there is no next level: nothing is needed and the gauge is full.
    DrawFrameLower(X + 10, 116, kTextCommon, 77, 0);
    int needed = 0;
    float expFraction = 1.0f;
    if (level < kMaxLevel) {
        // In 64 bits: the experience is the record's, whatever a file put there.
        needed = ClampToInt(int64_t(gLevelExp[level + 1]) - record.exp[ch]);
        int span = gLevelExp[level + 1] - gLevelExp[level];
        if (span > 0)
            expFraction = ClampFraction(static_cast<float>(int64_t(span) - needed) / static_cast<float>(span));
    }
    DrawNumberLower(static_cast<float>(X + 52), 130, needed, kSmallDigits, 8, 0);
    DrawFramePartLower(X + 10, 146, 0.0f, 0.0f, expFraction, 1.0f, kGaugeImage, 0);
    DrawFrameLower(X + 10, 146, kPortraits, 8, 0);
}

void DrawAccessoryPage(int ch, int X)
{
    const SaveSlot& record = CurrentSaveSlot();
    int changes = record.classChanges[ch];
    int slots = changes < 3 ? 2 : changes <= 6 ? 3 : 4;
    for (int k = 0; k < slots; ++k) {
        int a = record.accessorySlots[4 * ch + k];
        if (a >= 0)
            DrawFrameLower(X + 10, 90 + 16 * k, kAccessoryNames, a, 0);
        else
            DrawFrameLower(X + 10, 90 + 16 * k, kTextCommon, 89, 0);
    }
}

void DrawFiguresPage(int ch, int X)
{
    const int kinds[4] = {StatKind::POWER, StatKind::EVASION, StatKind::MAGIC, StatKind::SPEED};
    for (int i = 0; i < 4; ++i) {
        int y = 90 + 16 * i;
        DrawFrameLower(X + 10, y, kTextCommon, 20 + i, 0);
        DrawNumberLower(static_cast<float>(X + 80), static_cast<float>(y), GetStat(kinds[i], ch),
                        kSmallDigits, 8, 1);
    }
}

// Every fifth frame of walking (hold counts 2, 7, 12, ...) on a damage floor.
bool DamageFlashFrame()
{
    const int buttons[4] = {Button::UP, Button::RIGHT, Button::LEFT, Button::DOWN};
    for (int b : buttons)
        if (gButtonHold[b] % 5 == 2) return true;
    return false;
}

void RollMoney()
{
    if (gMoneyGained > 0) {
        if (gMoneyGained > 10000)
            gMoneyGained -= 10000;
        else if (gMoneyGained > 1000)
            gMoneyGained -= 1000;
        else if (gMoneyGained > 100)
            gMoneyGained -= 100;
        else
            gMoneyGained -= 1;
        if (gMode == GameMode::TOWN && gFrameCount % 5 == 0) PlaySe(3, -1.0f);
    } else {
        gMoneyGained = 0;
    }
}

void DrawItemBox()
{
    const SaveSlot& record = CurrentSaveSlot();
    DrawWindowLower(2, 160, 318, 208, 3, 0, 1);
    DrawFrameLower(11, 167, kTextCommon, 30, 0);
    int items = std::min(gItemCount, 64);
    for (int i = 0; i < items; ++i) {
        if (record.itemCount[i] == 0) continue;
        int n = i <= 3 ? i : i + 1;   // cell 4 stays empty
        int column = n % 11;
        int y = 176 + 13 * (n / 11);
        DrawFrameLower(12 + 27 * column, y, kItemIcons, i, 0);
        int left = record.itemCount[i] - gRunItemUse[i];
        DrawNumberLower(static_cast<float>(27 + 27 * column), static_cast<float>(y), left,
                        left > 0 ? 432 : 416, 9, 1);
    }
}

void DrawExploreBox()
{
    DrawWindowLower(40, 208, 200, 240, 3, 0, 1);
    DrawFrameLower(55, 219, kTextCommon, 31, 0);
    // Right-aligned by hand: 140, 130 or 120 for one, two or three digits.
    int x = 150 - 10 * CountDigits(gExplorePercent);
    DrawNumberLower(static_cast<float>(x), 216, gExplorePercent, 520, 11, 0);
    DrawFrameLower(154, 216, UiImage::NUMBER, 530, 0);
    if (IsFloorCleared(gDungeonNo, gFloorNo) != 0)
        DrawFrameLower(172, 216, UiImage::PARTS, 27, 0);
}

}  // namespace

void DrawStatusPanel()
{
    const SaveSlot& record = CurrentSaveSlot();
    DrawWindowLower(2, 23, 318, 160, 5, 0, 0);

    const int plates[3][4] = {{8, 29, 109, 154}, {110, 29, 211, 154}, {212, 29, 312, 154}};
    for (int p = 0; p < 3; ++p) {
        int ch = record.party[p];
        int frame = 3;   // an empty position
        if (ch >= 0) frame = ClampHp(ch) > 0 ? 1 : 2;
        DrawFrameStretchedLower(plates[p][0], plates[p][1], plates[p][2], plates[p][3], kPlateImage,
                                frame);
    }

    DrawPartyPanel();

    if (gHpHidden != 0) {
        // One more dark layer every 4 frames; after 128 frames a single opaque one.
        ++gHpHiddenFrames;
        int k = gHpHiddenFrames / 4;
        if (k < 32) {
            for (int i = 0; i < k; ++i) DrawFrameStretchedLower(0, 22, 400, 160, kSwatches, 17);
        } else {
            DrawFrameStretchedLower(0, 22, 400, 160, kSwatches, 1);
        }
    }

    if (gOnDamageFloor != 0 && DamageFlashFrame())
        DrawFrameStretchedLower(8, 29, 312, 154, kSwatches, 28);

    RollMoney();

    DrawWindowLower(200, 208, 318, 240, 3, 0, 1);
    DrawFrameScaledLower(220, 225, 1.0f, ActorType::EFFECT, 528);
    DrawNumberLower(260, 216, record.money - gMoneyGained, 520, 11, 1);

    DrawItemBox();
    if (gMode == GameMode::DUNGEON) DrawExploreBox();
    DrawClock();
}

void DrawPartyPanel()
{
    const SaveSlot& record = CurrentSaveSlot();
    for (int p = 0; p < 3; ++p) {
        int ch = record.party[p];
        if (ch < 0) break;
        int X = 102 * p;
        DrawFrameLower(X + 8, 29, kPortraits, ch, 0);
        for (int m = 0; m < record.classChanges[ch]; ++m)
            DrawFrameLower(X + 8 + 10 * m, 28, UiImage::PARTS, 20, 0);
        switch (gPanelPage) {
        case 0: DrawLevelPage(ch, X); break;
        case 1: DrawAccessoryPage(ch, X); break;
        case 2: DrawFiguresPage(ch, X); break;
        default: break;
        }
    }
}

void DrawClock()
{
    DateTimeRecord now = {};
    SysGetDateTime(&now);
    DrawFrameLower(4, 212, UiImage::NUMBER, kSmallDigits + now.hour / 10 % 10, 0);
    DrawFrameLower(11, 212, UiImage::NUMBER, kSmallDigits + now.hour % 10, 0);
    DrawFrameLower(16, 212, UiImage::NUMBER, kSmallColon, 0);
    DrawFrameLower(22, 212, UiImage::NUMBER, kSmallDigits + now.minute / 10 % 10, 0);
    DrawFrameLower(29, 212, UiImage::NUMBER, kSmallDigits + now.minute % 10, 0);
    DrawFrameLower(10, 228, UiImage::SYSTEM, 14, 0);
    for (int i = 0; i < 4; ++i) DrawFrameStretchedLower(24 - 3 * i, 230, 26 - 3 * i, 235, kSwatches, 0);
}
