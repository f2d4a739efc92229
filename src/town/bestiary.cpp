// The bestiary: every enemy type in a list of 107 entries with its number, hit points, reward,
// defeats and drops. The chosen enemy, once one of its type was defeated, stands at the right as
// a live enemy actor run by its own action script, idling as in a battle; CONFIRM puts it to
// sleep and wakes it again.
#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

int gBestiaryType;
int gBestiarySleepView;
float gBestiaryPortraitOffset;

namespace {

constexpr int kEntries = 107;
constexpr int kOrdinaryEntries = 84;   // entries 0..83 are types 0..83
constexpr int kBossTypeGap = 16;       // entries from 84 on are types 100..122
constexpr int kRows = 9;
constexpr int kPage = 8;
constexpr int kShared = 80;            // entries 80..83 share one picture
constexpr int kSharedPicture = 36;
constexpr int kBossPicture = 1000;     // picture key of boss picture b: kBossPicture + b
constexpr int kEnemyPicture = 29;      // "img/Enemy%02d.tga"
constexpr int kBossPictureId = 72;     // "img/Boss%02d.tga", in the same slot
constexpr int kBestiarySlot = 1;       // the enemy's actor record
constexpr int kEnemyX = 300;
constexpr int kEnemyY = 60;
constexpr int kMarkBeat = 30;          // a sleep mark every 30 frames
constexpr int kViewSound = 27;

// Pictures by image id.
constexpr int kGradation = 0;
constexpr int kEnemyIcons = 14;        // "img/CharaIcon.jpg"
constexpr int kEnemyNames = 48;        // frame = type
constexpr int kMaterialNames = 47;
constexpr int kHiddenEnemyIcon = 95;
constexpr int kTitle = 51;             // of TownImage::CITY_TEXT
constexpr int kNumberLabel = 8;        // of UiImage::TEXT_COMMON
constexpr int kValueLabels[3] = {76, 78, 7};
constexpr int kScrollColour = 16;

// The picture of a known entry's type loaded in the enemy slot, -1 none: four neighbouring
// entries share one, which is not loaded again.
int gBestiaryPicture = -1;

int TypeOf(int entry)
{
    return entry < kOrdinaryEntries ? entry : entry + kBossTypeGap;
}

bool Known(int type)
{
    return gDebugMode != 0 || CurrentSaveSlot().enemyKills[type] > 0;
}

int PictureOf(int entry)
{
    if (entry >= kOrdinaryEntries) return kBossPicture + entry - kOrdinaryEntries;
    if (entry >= kShared) return kSharedPicture;
    return entry / 4 % 4 + 8 * (entry / 16);
}

void LoadPicture(int entry)
{
    const int picture = PictureOf(entry);
    if (picture == gBestiaryPicture) return;
    if (picture >= kBossPicture)
        LoadImage(kBossPictureId, picture - kBossPicture, 0);
    else
        LoadImage(kEnemyPicture, picture, 0);
    gBestiaryPicture = picture;
}

Combatant& Shown()
{
    return gCombatants[kBestiarySlot];
}

void WakeShown()
{
    for (int& d : Shown().down) d = 0;
    gBestiarySleepView = 0;
}

// After every move of the cursor: a fresh view of the new entry, with its enemy when known. The
// workshop's opening shows entry 0 at its plain place; its offset applies from the first move.
void ShowEntry(int entry, bool opening = false)
{
    ClearAllActors();
    WakeShown();
    gBestiaryType = TypeOf(entry);
    if (!Known(gBestiaryType)) return;
    LoadPicture(entry);
    if (!opening) GetBestiaryPortraitOffset(entry);
    const double offset = opening ? 0.0 : static_cast<double>(gBestiaryPortraitOffset);
    const float y = static_cast<float>(kEnemyY + offset);
    SpawnActor(kBestiarySlot, ActorType::ENEMY, static_cast<float>(kEnemyX), y, gBestiaryType, 0, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void DrawList()
{
    DrawSmallFrame(4, 4, 196, 40, 2, -1);
    DrawFrameRotated(100, 22, 1.0f, 0, TownImage::CITY_TEXT, kTitle, 0);
    DrawSmallFrame(4, 44, 196, 237, 2, -1);
    for (int j = 0; j < kRows; ++j) {
        const int e = gMenuTop + j;
        if (e < 0 || e >= kEntries) continue;
        const int type = TypeOf(e);
        const int y = 62 + 18 * j;
        if (Known(type)) {
            DrawFrame(30, y, kEnemyIcons, type < kOrdinaryEntries ? type + 8 : type, 0);
            DrawFrame(50, y, kEnemyNames, type, 0);
        } else {
            DrawFrame(30, y, kEnemyIcons, kHiddenEnemyIcon, 0);
            DrawFrame(50, y, kMaterialNames, gMaterialCount, 0);
        }
    }
    const int bar = static_cast<int>(1.41 * gMenuTop);
    DrawColourBox(185, 66 + bar, 188, 66 + bar + 11, kScrollColour);
    DrawScrollArrows(187, 60, 220, Wiggle3());
    DrawHand(8 + Wiggle3(), 60 + 18 * (gMenuCursors[0] - gMenuTop));
}

void DrawPanels(int entry)
{
    const int type = TypeOf(entry);
    const bool known = Known(type);
    const EnemyType& t = GetEnemyType(type);
    DrawSmallFrame(204, 4, 396, 104, 2, -1);
    DrawFrame(212, 14, UiImage::TEXT_COMMON, kNumberLabel, 0);
    DrawNumber(NumberAlign::LEFT, 233.0f, 14.0f, entry + 1, kSmallDigits, 8);

    DrawSmallFrame(204, 104, 396, 162, 2, -1);
    const int values[3] = {t.maxHp, t.reward, CurrentSaveSlot().enemyKills[type]};
    for (int k = 0; k < 3; ++k) {
        const int y = 112 + 15 * k;
        DrawFrame(220, y, UiImage::TEXT_COMMON, kValueLabels[k], 0);
        DrawFrame(272, y, UiImage::NUMBER, kSmallColon, 0);
        if (known) DrawNumber(NumberAlign::LEFT, 282.0f, static_cast<float>(y), values[k], kSmallDigits, 8);
    }

    DrawSmallFrame(204, 162, 396, 237, 2, -1);
    if (!known) return;
    const Ingredient drops[4] = {{IngredientKind::MATERIAL, t.materialDrops[0].id, 1},
                                 {IngredientKind::MATERIAL, t.materialDrops[1].id, 1},
                                 {IngredientKind::ACCESSORY, t.accessoryDrops[0].id, 1},
                                 {IngredientKind::ACCESSORY, t.accessoryDrops[1].id, 1}};
    for (int k = 0; k < 4; ++k) {
        const int y = 171 + 15 * k;
        if (drops[k].id < 0)
            DrawColourBox(214, y + 6, 322, y + 7, kScrollColour);
        else
            DrawItemLine(drops[k].kind, drops[k].id, 214, y, false);
    }
}

void DrawBestiary()
{
    const int entry = gMenuCursors[0];
    DrawFrameStretched(0, 0, 400, 240, kGradation, 0);
    DrawActors(ActorType::ENEMY);
    DrawActors(ActorType::EFFECT);
    DrawList();
    DrawPanels(entry);
    DrawTownOverlays({{0, 2, -1, -1, -1}, TownPanel::AFTER_CAPTION});
}

// A sleep mark over the sleeping enemy's head every 30 frames.
void SpawnSleepMark()
{
    const Actor& a = gActors[kBestiarySlot];
    if (gBestiarySleepView != 1 || gFrameCount % kMarkBeat != 0 || a.active <= 0) return;
    const IconOffset o = GetStatusIconOffset(a.kind);
    SpawnEffectActor(a.centerX + static_cast<float>(o.dx), a.centerY + static_cast<float>(o.dy),
                     EffectKind::EFFECT_SLEEP_MARK, 0, 0, 0);
}

void ToggleSleepView()
{
    PlaySe(kViewSound, -1.0f);
    if (gBestiarySleepView == 1) {
        WakeShown();
    } else {
        gBestiarySleepView = 1;
        Shown().down[StatDown::DOWN_SLEEP] = 1;
    }
    Actor& a = gActors[kBestiarySlot];
    a.action = EnemyAction::IDLE;
    a.actionTime = -1;
}

void ReadKeys()
{
    int& entry = gMenuCursors[0];
    int moved = ListCursorDown(&entry, &gMenuTop, kEntries, kRows);
    if (moved == 0) moved = ListCursorUp(&entry, &gMenuTop, kEntries, kRows);
    if (moved != 0) ShowEntry(entry);
    if (TownPageKeys(&entry, &gMenuTop, kEntries, kRows, kPage) != 0) ShowEntry(entry);
    if (gButtonHold[Button::CONFIRM] == 1) {
        if (Known(TypeOf(entry))) ToggleSleepView();
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        ResetMenuCursors();
        gMenuCursors[0] = 3;   // the workshop's bestiary entry
        gTownScene = TownScene::WORKSHOP;
        ClearAllActors();
        WakeShown();
    }
}

}  // namespace

void GetBestiaryPortraitOffset(int entry)
{
    struct OffsetRow {
        float offset;
        int entries[5];   // -1 ends a row
    };
    static constexpr OffsetRow kRowsOfOffsets[] = {
        {-4.0f, {0, 30, 42, 89, 101}}, {-8.0f, {18, 44, 65, -1, -1}}, {12.0f, {37, 69, -1, -1, -1}},
        {14.0f, {67, 97, -1, -1, -1}}, {-28.0f, {77, 94, -1, -1, -1}}, {16.0f, {87, 99, -1, -1, -1}},
        {8.0f, {105, 106, -1, -1, -1}},
    };
    gBestiaryPortraitOffset = 0.0f;
    for (const OffsetRow& row : kRowsOfOffsets)
        for (int e : row.entries)
            if (e == entry) gBestiaryPortraitOffset = row.offset;
}

void OpenBestiary()
{
    // Nothing of an earlier visit or a lost battle carries over: no sleeping enemy, and the
    // enemy slot's picture is loaded again for the first known entry.
    gBestiaryPicture = -1;
    gMenuCursors[0] = gMenuTop = 0;
    ShowEntry(0, true);
}

void RunBestiary()
{
    gMenuCount = kEntries;
    DrawBestiary();
    CountFrame(gSceneFrame);
    UpdateActors();
    SpawnSleepMark();
    ReadKeys();
}

void ResetBestiaryGlobals()
{
    gBestiaryType = 0;
    gBestiarySleepView = 0;
    gBestiaryPortraitOffset = 0.0f;
    gBestiaryPicture = -1;
}
