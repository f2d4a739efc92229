// The opening. Its timeline of pictures, texts and sparkles is not built yet: this least form
// plays its music and hands over to the title screen the way the opening ends (on CONFIRM, with
// CANCEL held, or by itself after its last frame).
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gOpeningStarted;

namespace {

constexpr int kOpeningFrames = 5430;

}  // namespace

void RunOpening()
{
    if (gOpeningStarted == 0) {
        gOpeningStarted = 1;
        if (gBgmEnabled != 0) PlayBgm(0, -1.0f);
    }
    DrawActors(-1);
    DrawTitleOverlays(0);
    ++gSceneFrame;
    UpdateActors();

    const int confirm = gButtonHold[Button::CONFIRM];
    const int cancel = gButtonHold[Button::CANCEL];
    if (confirm == 1 || cancel > 0 || gSceneFrame > kOpeningFrames) {
        LoadImage(TitleImage::TITLE_TEXT, 0, 0);
        LoadImage(TitleImage::TILE, 0, 0);
        if (confirm > 0 || cancel > 0) PlaySe(7, -1.0f);
        gSceneFrame = 0;
        gOpeningStarted = 0;
        gTitleState = TitleState::TITLE;
        ResetEvent();
    }
}
