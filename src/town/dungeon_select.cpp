// The dungeon select: the dungeons' banners one under another (the last dungeon only once the
// game has been cleared), the chosen one drawn whole over the dimmed list with its cleared floors
// marked. CONFIRM goes to the chosen dungeon's title card, CANCEL back to the hub.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

constexpr int kDungeons = 5;            // listed before the game is cleared
constexpr int kPitch = 40;              // a row's height, 33 with six dungeons listed
constexpr int kPitchCleared = 33;
constexpr int kPitchLastOfSix = 32;     // ends the chosen banner at the view's bottom
constexpr int kChosenMarksY = 36;       // below the chosen banner's name line
constexpr float kLateReveal = 0.025f;
constexpr int kFloorMarks = 8;
constexpr int kRowMarks = 70;           // frames 70..79 of the block icons, one a 6 frames
constexpr int kChosenMarks = 170;       // frames 170..179
constexpr int kMoveSound = 49;
constexpr int kConfirmSound = 20;

// The floors of dungeon d cleared from floor 0 on without a gap.
int ClearedFloors(int d)
{
    int f = 0;
    while (f < kFloorMarks && IsFloorCleared(d, f) != 0) ++f;
    return f;
}

void DrawFloorMarks(int d, int y, int firstFrame)
{
    for (int f = 0; f < ClearedFloors(d); ++f) {
        const int frame = firstFrame + (gFrameCount + 6 * f) / 6 % 10;
        DrawFrame(4 + 30 * f, y, TownImage::BLOCK_ICONS, frame, 0);
    }
}

void DrawList(int count, int cursor, int pitch)
{
    const int t = gStateTimer;
    // One row more than dungeons: the chosen one takes two rows.
    for (int i = 0; i <= count; ++i) {
        const int shownFor = t - 2 * i;
        if (shownFor < 0) continue;
        const int d = i <= cursor ? i : i - 1;
        DrawFramePart(0, pitch * i, 0.0f, 0.0f, RowReveal(shownFor, kLateReveal), 0.5f,
                      TownImage::DUNGEON_LIST, d);
        if (shownFor >= 8 && i != cursor) DrawFloorMarks(d, pitch * i - 4, kRowMarks);
    }
    DrawColourOverView(TownColour::DIM);
}

void DrawChosen(int count, int cursor, int pitch)
{
    const bool lastOfSix = count == kDungeons + 1 && cursor == kDungeons;
    const int y = cursor * (lastOfSix ? kPitchLastOfSix : pitch);
    if (gCursorTimer < 5) {
        const float height = static_cast<float>(0.5 + 0.1 * std::max(gCursorTimer, 0));
        DrawFramePart(0, y, 0.0f, 0.0f, 1.0f, height, TownImage::DUNGEON_LIST, cursor);
        return;
    }
    const int t = gStateTimer;
    DrawFramePart(0, y, 0.0f, 0.0f, RowReveal(std::max(t, 0), kLateReveal), 1.0f,
                  TownImage::DUNGEON_LIST, cursor);
    if (t >= 8) DrawFloorMarks(cursor, y + kChosenMarksY, kChosenMarks);
}

}  // namespace

void RunDungeonSelect()
{
    const int count = kDungeons + (CurrentSaveSlot().cleared != 0 ? 1 : 0);
    gMenuCount = count;
    int& cursor = gMenuCursors[0];
    const int pitch = count > kDungeons ? kPitchCleared : kPitch;

    DrawList(count, cursor, pitch);
    DrawChosen(count, cursor, pitch);
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::BEFORE_CAPTION});
    CountFrame(gSceneFrame);

    ListCursorDown(&cursor, nullptr, count, count, kMoveSound);
    ListCursorUp(&cursor, nullptr, count, count, kMoveSound);
    if (gButtonHold[Button::CONFIRM] == 1) {
        gSceneFrame = 0;
        gTownScene = TownScene::DUNGEON_TITLE;
        gDungeonNo = cursor;
        LoadImage(TownImage::DUNGEON_CARD, gDungeonNo, 0);
        LoadImage(TownImage::DUNGEON_NAME, gDungeonNo, 0);
        ResetMenuCursors();
        PlaySe(kConfirmSound, -1.0f);
    } else if (gButtonHold[Button::CANCEL] == 1) {
        PlaySe(1, -1.0f);
        gTownScene = TownScene::HUB;
        ResetMenuCursors();
        gMenuCursors[0] = HubEntry::DUNGEONS;   // the hub's cursor back on the dungeon entry
        gMenuTimer = gCursorTimer = 0;
    }
}
