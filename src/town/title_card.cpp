// The title card of the chosen dungeon: 480 frames in which its picture is uncovered from the
// left, a band slides in from the right and the dungeon's two titles fade in on it, then the view
// fades out and the game goes into the dungeon. CONFIRM or CANCEL skip to the fade-out.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

constexpr int kFadeOut = 420;   // the frame the fade-out begins
constexpr int kHandOver = 480;
constexpr int kMoveItem = 2;
constexpr int kMoveBoost = 1200;   // frames of faster walking a Move item gives

// A title fading in: drawn once more every 6 frames from `start` (at most 30 times), sliding
// left a pixel every 3 frames for 21 pixels.
void DrawFadingTitle(int t, int start, int x, int y, int frame)
{
    const int since = t - start;
    const int x0 = since / 3 < 21 ? x - since / 3 : x - 20;
    const int times = std::min(since / 6, 30);
    for (int i = 0; i < times; ++i) DrawFrame(x0, y, TownImage::DUNGEON_NAME, frame, 0);
}

void DrawCard(int t)
{
    DrawFrame(0, 0, TownImage::DUNGEON_CARD, 0, 0);
    DrawColourBox(std::min(4 * t, 400), 0, 400, 240, TownColour::COVER);
    for (int j = 0; j < 16; ++j)   // the cover's soft edge
        DrawColourBox(std::min(4 * t - 5 * j - 5, 400), 0, 400, 240, TownColour::DIM);
    if (t > 170) DrawColourBox(400 - std::min(10 * t - 1700, 400), 185, 400, 235, TownColour::DIM);
    if (t > 210) DrawFadingTitle(t, 210, 30, 190, 0);
    if (t > 220) DrawFadingTitle(t, 220, 46, 202, 1);
    if (t > kFadeOut - 1) DrawColourOverView(TownColour::DIM, std::min((t - kFadeOut) / 6, 24));
}

// Frame 480: the dungeon takes over. The town's scene is left at the hub, where the party comes
// back when it leaves the dungeon.
void EnterChosenDungeon()
{
    gMode = GameMode::DUNGEON;
    gTownScene = TownScene::HUB;
    gDungeonPhase = DungeonPhase::EXPLORE;
    EnterDungeon(gDungeonNo);
    LoadDungeonImages();
    if (gBgmEnabled != 0) PlayBgm(gDungeonNo + 4, -1.0f);

    SaveSlot& slot = CurrentSaveSlot();
    StartEvent(StoryEvent::FIRST_ENTRY);   // the first entry into any dungeon only
    if (slot.itemCount[kMoveItem] > 0 && slot.options[GameOption::AUTO_MOVE] == 0) {
        gRunItemUse[kMoveItem] += 1;
        gSpeedBoostTimer = kMoveBoost;
        gMoveBannerTimer = 0;
    }
    if (slot.options[GameOption::NO_AUTO_SAVE] == 0) SaveGame();
}

}  // namespace

void RunDungeonTitleCard()
{
    const int t = gTownScreenFrame;
    DrawCard(t);
    DrawTownOverlays({{-1, -1, -1, -1, -1}, TownPanel::NONE});
    CountFrame(gSceneFrame);

    if (t < kFadeOut && (gButtonHold[Button::CONFIRM] == 1 || gButtonHold[Button::CANCEL] == 1)) {
        gTownScreenFrame = kFadeOut;
        PlaySe(7, -1.0f);
    }
    if (t == kHandOver) EnterChosenDungeon();
}
