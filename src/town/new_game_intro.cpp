// Where a new game starts: the town's picture under the new game's story event; once the event
// is over the town darkens and the party goes to the title card of dungeon 4, so a new game
// skips the hub the first time.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

constexpr int kFirstDungeon = 4;
constexpr int kHandOver = 90;   // gIntroTimer's value when the title card follows

}  // namespace

void RunNewGameIntro()
{
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    DrawColourOverView(TownColour::DIM, std::min(gIntroTimer / 4, 8));   // 8 steps over 32 frames
    DrawTownOverlays({{1, 15, 14, -1, -1}, TownPanel::AFTER_CAPTION});

    if (gIntroTimer > 0) ++gIntroTimer;
    UpdateActors();
    if (gEventId >= 0) {
        UpdateEvent();
    } else if (gIntroTimer == 0) {
        gIntroTimer = 1;   // the darkening begins with the next frame
        return;
    }

    if (gIntroTimer == kHandOver) {
        gSceneFrame = 0;
        gTownScene = TownScene::DUNGEON_TITLE;
        gDungeonNo = kFirstDungeon;
        LoadImage(TownImage::DUNGEON_CARD, kFirstDungeon, 0);
        LoadImage(TownImage::DUNGEON_NAME, kFirstDungeon, 0);
        LoadImage(TownImage::TALK_LINES, 0, 0);
        ResetMenuCursors();
        gIntroTimer = 0;
    }
}
