// The title screen. Its sparkles, music fade, return to the opening and debug menu are not built
// yet: this least form shows the title picture and its prompt and leads to the main menu 60
// frames after CONFIRM or CANCEL, as the title screen does.
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gTitleScreenStarted;
int gTitleKeyCounter;

namespace {

constexpr int kPromptFrame = 53;   // of TitleImage::TITLE_TEXT
constexpr int kKeyToMenuFrames = 60;

}  // namespace

void RunTitleScreen()
{
    if (gTitleScreenStarted == 0) {
        gTitleScreenStarted = 1;
        gTitleKeyCounter = 0;
        LoadImage(TitleImage::TITLE_PICTURE, 0, 0);
        if (gBgmEnabled != 0) PlayBgm(1, -1.0f);
    }
    DrawFrame(0, 0, TitleImage::TITLE_PICTURE, 0, 0);
    DrawFrameRotated(200, 220, 1.0f, 0, TitleImage::TITLE_TEXT, kPromptFrame, 0);
    DrawActors(-1);
    DrawTitleOverlays(0);

    if (gTitleKeyCounter != 0) ++gTitleKeyCounter;
    ++gSceneFrame;
    UpdateActors();
    if (gTitleKeyCounter == 0 && (gButtonHold[Button::CONFIRM] == 1 || gButtonHold[Button::CANCEL] == 1)) {
        gTitleKeyCounter = 1;
        PlaySe(2, -1.0f);
    }
    if (gTitleKeyCounter > kKeyToMenuFrames) {
        if (gBgmEnabled != 0) PlayBgm(2, -1.0f);
        gSceneFrame = 0;
        gTitleState = TitleState::MAIN_MENU;
        gTitleMenuCursor[0] = 0;
        BlankImageSlot(TitleImage::TITLE_PICTURE);
        gTitleScreenStarted = 0;
        ClearAllActors();
    }
}
