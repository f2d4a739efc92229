// The town. Its screens are not built yet: this least form stands in for every scene. It hosts a
// running story event (the new game's, the first defeat's) and takes the hub's save key, so a
// game started from the title can be played into its save file and continued.
#include "town/town.h"

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

int gTownScene;
int gReturnedFromDungeon;

namespace {

void RunTownStandIn()
{
    if (gEventId != -1) {
        UpdateEvent();   // the event takes the keys while it runs
    } else if (gButtonHold[Button::C] == 1 && gSaveNoticeActive == 0) {
        PlaySe(2, -1.0f);
        SaveGame();
    }
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawSyegaGain();
}

}  // namespace

void RunTownScene()
{
    RunTownStandIn();
    BuildSkillLists();
    ++gTownScreenFrame;
    SaveSlot& slot = CurrentSaveSlot();
    for (int ch = 0; ch < kCharacterRecords; ++ch) slot.hp[ch] = GetMaxHp(ch);
}

void ResetTownGlobals()
{
    gTownScene = 0;
    gReturnedFromDungeon = 0;
}
