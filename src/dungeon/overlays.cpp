// What the dungeon scene draws over the field and in the lower view: the encounter effect before a
// battle, the banners of material points, treasures and switches, their result pages and closing
// bands, the map-complete and Move banners, dungeon 3's lightning, the curtains of a floor change,
// and the lower view's caption bar, manual page numbers and status panel. Each is drawn from the
// timer of its phase alone, so a page always shows what its timer says.
#include <algorithm>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_parts.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kMaterialIcons = 13;
constexpr int kBandColours = 23;     // frame n: colour cell n
constexpr int kMaterialNames = 47;
constexpr int kCaptions = 49;        // the dungeon's captions and banners
constexpr int kAccessoryNames = 52;
constexpr int kCover = 56;           // colour cells again, for covers, lines and the lightning
constexpr int kEncounterLetters = 68;
constexpr int kEncounterBackground = 69;
constexpr int kFloorNames = 99;
constexpr int kMoveItem = 2;

constexpr int kViewW = 400, kViewH = 240;

// Frames of the caption picture.
namespace Caption {
enum : int {
    MATERIAL_POINT = 0,
    TREASURE = 1,
    SWITCH = 2,
    MAP_COMPLETE = 3,
    MOVE_USED = 4,
};
}
constexpr int kObtainedWord = 81;   // common text after a treasure's accessory name

// Colour cells.
constexpr int kMaterialBand = 42;
constexpr int kTreasureBand = 34;
constexpr int kSwitchBand = 32;
constexpr int kLineColour = 0;
constexpr int kFullCover = 1;
constexpr int kDarkLayer = 17;
constexpr int kLightningColour = 32;

// A phase that waits for the player keeps its timer counting; every page has stopped moving long
// before 1,000 frames, so the arithmetic reads the timer capped there and never overflows.
int Still(int timer)
{
    return std::min(timer, 1000);
}

void Cover(int layers, int colour)
{
    for (int i = 0; i < layers; ++i) DrawFrameStretched(0, 0, kViewW, kViewH, kCover, colour);
}

// The band of a cell event along the top of the view with its caption centred at (x, 30); at
// half-height 24 and x 200 it is the settled banner the result pages keep.
void DrawBand(int colour, int caption, int top, int bottom, int x)
{
    DrawFrameStretched(0, top, kViewW, bottom, kBandColours, colour);
    DrawFrameRotated(x, 30, 1.0f, 0, kCaptions, caption, 0);
}

void DrawSettledBand(int colour, int caption)
{
    DrawBand(colour, caption, 6, 54, 200);
}

// A cell event's banner opens from the band's middle line over 6 frames while its caption slides
// in from the right; once its timer reaches 14 nothing moves.
void DrawCellBanner(int colour, int caption)
{
    const int t = Still(gDungeonEventTimer);
    const int a = std::min(4 * t, 24);
    const int s = t < 8 ? 40 * t : std::min(14 * t + 208, 400);
    DrawBand(colour, caption, 30 - a, 30 + a, 600 - s);
}

// The closing phase folds the band to its middle line while the caption leaves to the left.
void DrawClosingBanner(int colour, int caption)
{
    const int t = Still(gDungeonEventTimer);
    const int a = std::min(4 * t, 24);
    DrawBand(colour, caption, 6 + a, 54 - a, 200 - 40 * t);
}

// The icon of a material: its group by id.
int MaterialIcon(int m)
{
    static constexpr int kGroupEnds[7] = {7, 14, 20, 26, 36, 40, 46};
    int g = 0;
    while (g < 7 && m >= kGroupEnds[g]) ++g;
    return g;
}

// The materials found: a line each, its icon growing in and its name sliding in from the right,
// one every 6 frames; a sound with each of the first four (the first one plays even when nothing
// was found).
void DrawMaterialList()
{
    const int T = Still(gStateTimer);
    int n = 0;
    while (n < kFloorMaterialEntries && gFoundMaterials[n] != -1) ++n;
    DrawSettledBand(kMaterialBand, Caption::MATERIAL_POINT);
    DrawPopupWindow(n);
    for (int k = 0; k < n; ++k) {
        if (T <= 6 * k + 7) continue;
        const int m = gFoundMaterials[k];
        const float scale = static_cast<float>(std::min(1.0, 0.1 * (T - 6 * k - 8)));
        DrawFrameRotated(146, 198 + 16 * k - 8 * n, scale, 0, kMaterialIcons, MaterialIcon(m), 0);
        DrawFrame(std::max(165, 242 + 36 * k - 6 * T), 192 + 16 * k - 8 * n, kMaterialNames, m, 0);
    }
    for (int k = 0; k < 4; ++k)
        if (T == 8 + 6 * k && (k == 0 || n > k)) Sound(49);
}

// The treasure's accessory in a window that widens from the middle, its name and the word after
// it centred together.
void DrawTreasureResult()
{
    const int T = Still(gStateTimer);
    DrawSettledBand(kTreasureBand, Caption::TREASURE);
    const int width = T < 6 ? 42 * T : std::min(15 * T + 162, 300);
    DrawWindow(200, 200, width, 40, 2, 1);
    if (T <= 7) return;
    int slot = kAccessoryNames;
    ResolveImageSlot(&slot);
    const float w = IsSlotFrame(slot, gTreasureId) ? gFrameRecords[slot][gTreasureId].w : 0.0f;
    const int half = static_cast<int>(w + 76.0f) / 2;
    DrawFrame(static_cast<int>(124.0f - w + static_cast<float>(half)), 194, kAccessoryNames, gTreasureId, 0);
    DrawFrame(half + 124, 194, UiImage::TEXT_COMMON, kObtainedWord, 0);
}

// Flies in from the right once the floor is fully explored, stays two seconds and flies out; a
// floor complete on arrival (9999) never shows it.
void DrawMapCompleteBanner()
{
    const int t = gMapCompleteTimer;
    if (t <= 0 || t >= 150) return;
    if (t == 10) Sound(14);
    const int x = t < 20 ? 1000 - 40 * t : t < 140 ? 200 : 5800 - 40 * t;
    DrawFrameRotated(x, 190, 1.0f, 0, kCaptions, Caption::MAP_COMPLETE, 0);
}

// Which captions of the key-guide sheet the lower view's bar shows: up to five frames, -1 ends.
struct CaptionBar {
    int frames[5];
};

bool IsListingBattlePhase()
{
    return gBattlePhase == BattlePhase::SKILL_TARGET || gBattlePhase == BattlePhase::ITEM_LIST ||
           gBattlePhase == BattlePhase::ITEM_TARGET;
}

// The bar for the current phase; false when the phase shows none (the menu's equipment page).
bool ChooseCaptionBar(CaptionBar* bar)
{
    const int phase = gDungeonPhase;
    if (phase == DungeonPhase::MANUAL)
        *bar = {{0, 2, -1, -1, -1}};
    else if (phase == DungeonPhase::MENU && gDungeonMenuState == DungeonMenuState::EQUIPMENT)
        return false;
    else if (gEventId >= 0)
        *bar = {{1, 15, 14, -1, -1}};
    else if (phase == DungeonPhase::EXPLORE)
        *bar = gFrameCount % 320 < 160 ? CaptionBar{{12, 1, 5, 6, -1}} : CaptionBar{{8, 29, -1, -1, -1}};
    else if (phase == DungeonPhase::BATTLE && !IsListingBattlePhase())
        *bar = {{0, 1, 11, 10, -1}};
    else
        *bar = {{0, 1, 2, -1, -1}};
    return true;
}

// While exploring the bar changes its captions every 160 frames behind a black wipe: it uncovers
// the new ones downwards in 8 frames and covers the old ones downwards in the 8 before.
void DrawCaptionWipe()
{
    const int k = gFrameCount % 320;
    if (k < 8)
        DrawFrameStretchedLower(0, 2 * k, kViewW, 16, kCover, kFullCover);
    else if (k >= 152 && k < 160)
        DrawFrameStretchedLower(0, 0, kViewW, 2 * k - 304, kCover, kFullCover);
    else if (k >= 160 && k < 168)
        DrawFrameStretchedLower(0, 2 * k - 320, kViewW, 16, kCover, kFullCover);
    else if (k >= 312)
        DrawFrameStretchedLower(0, 0, kViewW, 2 * k - 622, kCover, kFullCover);
}

// The manual's 15 page numbers along the lower view, the current one raised and in its own digits.
void DrawManualPageNumbers()
{
    const int page = gDungeonMenuCursors[0];
    for (int p = 0; p < 15; ++p) {
        const bool current = p == page;
        DrawNumberLower(static_cast<float>(10 + 20 * p), current ? 30.0f : 34.0f, p + 1, current ? 510 : 520, 8, 1);
    }
}

}  // namespace

void DrawEncounterEffect()
{
    if (gBattleKind == BattleKind::SPECIAL) {
        DrawBattleStartCutIn();
        return;
    }
    const int t = gTransitionTimer;
    // The background uncovers from its left edge over 20 frames, then the six letters land one
    // every 3 frames, each shrinking from twice its size in 3 frames.
    const float uncovered = static_cast<float>(std::min(t / 2, 10) * 0.1);
    DrawFramePart(0, 0, 0.0f, 0.0f, uncovered, 1.0f, kEncounterBackground, 0);
    for (int k = 0; k < 6; ++k) {
        const int d = t - 30 - 3 * k;
        if (d < 0) continue;
        const float scale = d < 3 ? static_cast<float>(2.0 - 0.3 * d) : 1.0f;
        DrawFrameRotated(240 + 24 * k, 120, scale, 0, kEncounterLetters, k, 0);
    }
}

void DrawMaterialPointBanner()
{
    DrawCellBanner(kMaterialBand, Caption::MATERIAL_POINT);
}

void DrawTreasureBanner()
{
    DrawCellBanner(kTreasureBand, Caption::TREASURE);
}

void DrawSwitchBanner()
{
    DrawCellBanner(kSwitchBand, Caption::SWITCH);
}

void DrawDungeonResultPage()
{
    switch (gDungeonPhase) {
    case DungeonPhase::MATERIAL_LIST: DrawMaterialList(); break;
    case DungeonPhase::MATERIAL_CLOSE: DrawClosingBanner(kMaterialBand, Caption::MATERIAL_POINT); break;
    case DungeonPhase::TREASURE_RESULT: DrawTreasureResult(); break;
    case DungeonPhase::TREASURE_CLOSE: DrawClosingBanner(kTreasureBand, Caption::TREASURE); break;
    case DungeonPhase::SWITCH_CLOSE: DrawClosingBanner(kSwitchBand, Caption::SWITCH); break;
    case DungeonPhase::EXPLORE: DrawMapCompleteBanner(); break;
    }
}

void DrawMoveBanner()
{
    const SaveSlot& slot = CurrentSaveSlot();
    if (slot.itemCount[kMoveItem] <= 0 || slot.options[GameOption::AUTO_MOVE] != 0) return;
    // Any other phase ends the banner for good.
    if (gDungeonPhase != DungeonPhase::EXPLORE) {
        gMoveBannerTimer = 999;
        return;
    }
    // It is uncovered upwards from its foot over 10 frames, stays, then lifts away losing its top
    // rows over 10 more.
    const int t = gMoveBannerTimer;
    if (t == 1) Sound(8);
    if (t >= 0 && t < 10)
        DrawGaugeV(72, 60 - t, static_cast<float>(0.1 * t), kCaptions, Caption::MOVE_USED);
    else if (t >= 10 && t < 80)
        DrawFrame(72, 50, kCaptions, Caption::MOVE_USED, 0);
    else if (t >= 80 && t < 90)
        DrawGaugeV(72, 210 - 2 * t, static_cast<float>(1.0 - 0.1 * (t - 80)), kCaptions, Caption::MOVE_USED);
}

void DrawDungeonLightning()
{
    const int k = gFrameCount % 360;
    if (k == 320) Sound(81);
    if (k <= 2 || (k >= 6 && k <= 8))
        Cover(1, kLightningColour);
    else if (k >= 30 && k < 60)
        Cover(4 - (k - 30) / 8, kLightningColour);
}

void DrawFloorCurtain()
{
    const bool down = gDungeonPhase == DungeonPhase::GO_DOWN;
    if (!down && gDungeonPhase != DungeonPhase::GO_UP) return;
    const int t = Still(gTransitionTimer);
    // The view darkens a layer every other frame, then goes black.
    if (t < 30)
        Cover(t / 2, kDarkLayer);
    else
        Cover(1, kFullCover);
    // Two lines grow the way the player goes.
    const int reach = 5 * t;
    if (down) {
        DrawFrameStretched(100, 0, 102, reach, kCover, kLineColour);
        DrawFrameStretched(300, 0, 298, reach, kCover, kLineColour);
    } else {
        DrawFrameStretched(100, 240 - reach, 102, 240, kCover, kLineColour);
        DrawFrameStretched(300, 240 - reach, 298, 240, kCover, kLineColour);
    }
    // The name of the floor being reached slides in from the right, then folds flat.
    const int name = down ? gFloorNo + 1 : gFloorNo - 1;
    if (t < 60) {
        DrawFrameRotated(std::max(200, 16 * (29 - t)), 120, 1.0f, 0, kFloorNames, name, 0);
    } else {
        const float height = static_cast<float>(std::max(0.0, 1.0 - 0.1 * (t - 60)));
        DrawFrameRotatedXY(200.0f, 120.0f, 1.0f, height, 0, kFloorNames, name, 0);
    }
}

void DrawDungeonLowerView()
{
    CaptionBar bar;
    if (ChooseCaptionBar(&bar)) {
        DrawCaptionLower(bar.frames[0], bar.frames[1], bar.frames[2], bar.frames[3], bar.frames[4]);
        if (gDungeonPhase == DungeonPhase::EXPLORE && gEventId < 0) DrawCaptionWipe();
    }
    if (gDungeonPhase == DungeonPhase::MANUAL)
        DrawManualPageNumbers();
    else
        DrawStatusPanel();
}
