// The town's frame: the screen of gTownScene, then what every town frame does whatever the
// screen: the skill lists rebuilt, the screen's frame counter, the party panel's page keys and
// the whole party at full HP (so the party always leaves the town healed).
#include "town/town.h"

#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"
#include "town/town_screens.h"

int gTownScene;
int gReturnedFromDungeon;
int gManualLoaded;
int gIntroTimer;

namespace {

constexpr int kPanelPages = 3;
constexpr int kPanelPageSound = 27;

void RunTownScreen()
{
    switch (gTownScene) {
    case TownScene::HUB: RunTownHub(); break;
    case TownScene::MANUAL: RunManualPages(); break;
    case TownScene::NEW_GAME_INTRO: RunNewGameIntro(); break;
    case TownScene::DUNGEON_SELECT: RunDungeonSelect(); break;
    case TownScene::DUNGEON_TITLE: RunDungeonTitleCard(); break;
    case TownScene::GUILD: RunGuildMenu(); break;
    case TownScene::REQUESTS: RunRequestBoard(); break;
    case TownScene::ITEM_SHOP: RunItemShop(); break;
    case TownScene::FORMATION: RunPartyFormation(); break;
    case TownScene::TALK: RunTalkTopics(); break;
    case TownScene::WORKSHOP: RunWorkshopMenu(); break;
    case TownScene::PARTY: RunPartyMenu(); break;
    case TownScene::CLASS_CHANGE: RunClassChange(); break;
    case TownScene::ACCESSORY_CRAFT: RunAccessoryCrafting(); break;
    case TownScene::SYNTHESIS: RunMaterialSynthesis(); break;
    case TownScene::MATERIAL_HINTS: DrawMaterialHints(); break;
    case TownScene::BESTIARY: RunBestiary(); break;
    case TownScene::EQUIPMENT: RunAccessoryScreen(); break;
    case TownScene::TRAINING: RunTraining(); break;
    default: break;
    }
}

}  // namespace

void TurnPanelPage()
{
    if (gButtonHold[Button::A] == 1) {
        PlaySe(kPanelPageSound, -1.0f);
        gPanelPage = (gPanelPage + kPanelPages - 1) % kPanelPages;
    } else if (gButtonHold[Button::S] == 1) {
        PlaySe(kPanelPageSound, -1.0f);
        gPanelPage = (gPanelPage + 1) % kPanelPages;
    }
}

void RunTownScene()
{
    RunTownScreen();
    BuildSkillLists();
    CountFrame(gTownScreenFrame);
    TurnPanelPage();
    SaveSlot& slot = CurrentSaveSlot();
    for (int ch = 0; ch < kCharacterRecords; ++ch) slot.hp[ch] = GetMaxHp(ch);
}

void ResetTownGlobals()
{
    gTownScene = TownScene::HUB;
    gReturnedFromDungeon = 0;
    gManualLoaded = 0;
    gIntroTimer = 0;
    ResetBestiaryGlobals();
    ResetGuildGlobals();
    ResetPartyScreens();
}
