// Every scene entered by its own way in after the other scenes have left their registers behind:
// the shared scene counter far on (the dungeon's material hints page counts it), the full map
// open (opened in the frame the menu opened), the dungeon's phase where quitting left it, the
// title's key taken. Each entry must look exactly as it does in a game that left nothing behind,
// and show what a fresh entry shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

struct Entry {
    const char* scene;
    const char* way;
    std::function<void()> enter;   // the way in, from the frame before it to the scene's first frame
    GameMode mode;                 // the game mode the way in ends in
    std::vector<std::string> fresh;   // lines a fresh entry's first frames draw
    std::vector<std::string> absent;  // lines they do not draw
};

class SceneEntry : public TownHost {
protected:
    // The registers as the other scenes can leave them: nothing of it may show in the next scene.
    static void LeaveBehind()
    {
        gSceneFrame = 7000;
        gMapViewOpen = 1;
        gDungeonPhase = DungeonPhase::MENU;
        gTitleKeyCounter = 61;
        gTitleScreenStarted = 0;
        // A battle that ended by an escape after two members fell.
        gEscapeState = 2;
        gVictoryState = 0;
        gDefeatState = 0;
        gMembersFallen = 2;
    }

    // Slot 0 a game in the town with every story event of a first visit already seen, the
    // free-running counters far on as in any game.
    void Prepare()
    {
        SaveSlot& slot = MakeSlot({0, 2});
        for (int& seen : slot.eventSeen) seen = 1;
        ResetEvent();
        gStateTimer = gScreenTimer = gMenuTimer = gCursorTimer = 900;
        gFrameCount = 901;
        gMode = GameMode::TOWN;
        Show(TownScene::HUB);
    }

    // The upper-view draws and the sounds of the scene's first three frames after the way in.
    std::vector<std::string> Run(const Entry& e, bool leftBehind)
    {
        TearDown();
        SetUp();
        Prepare();
        if (leftBehind) LeaveBehind();
        e.enter();
        EXPECT_EQ(gMode, e.mode) << e.way;
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) {
            const TownFrame f = Frame();
            for (const FrameDrawCall& d : f.draws)
                if (!d.lower) out.push_back(Describe(d));
            for (int s : f.effects) out.push_back("sound " + std::to_string(s));
            out.push_back("--");
        }
        return out;
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

TEST_F(SceneEntry, EverySceneEnteredAfterAnotherLooksAsAFreshEntry)
{
    const std::string titleFade = "56:17 over 0,0-400,240";   // the idle title's fade
    const std::string mapGround = "21:531 over 25,44-205,224";
    const Entry entries[] = {
        {"title", "the clear screen's end",
         [] {
             gMode = GameMode::ENDING;
             gEndingStep = EndingStep::CLEAR_SCREEN;
             gClearScreenOpen = 0;
             Pass();   // its set-up
             gEndingFade = 1;
             gEndingTimer[0] = 151;
             Pass();
         },
         GameMode::TITLE, {"44:53 centred 200,220"}, {titleFade}},
        {"title", "the dungeon menu's quit",
         [] {
             Enter(0);
             gDungeonPhase = DungeonPhase::MENU;
             ResetDungeonMenuCursors();
             gDungeonMenuState = DungeonMenuState::QUIT;
             gDungeonMenuCursors[0] = 0;   // yes
             Pass();
             Pass({Button::CONFIRM});
         },
         GameMode::TITLE, {"44:53 centred 200,220"}, {titleFade}},
        {"title", "the main menu's cancel",
         [] {
             gMode = GameMode::TITLE;
             gTitleState = TitleState::MAIN_MENU;
             Pass();
             Pass({Button::CANCEL});
         },
         GameMode::TITLE, {"44:53 centred 200,220"}, {titleFade}},
        {"dungeon", "the town's title card handing over",
         [] {
             gTownScene = TownScene::DUNGEON_TITLE;
             gDungeonNo = 0;
             gTownScreenFrame = 480;
             Pass();
         },
         GameMode::DUNGEON, {"21:530 centred 200,120"}, {mapGround}},
        {"town hub", "the entrance's way out of the dungeon",
         [] {
             Enter(0);
             gDungeonPhase = DungeonPhase::EXPLORE;
             LeaveDungeon();
         },
         GameMode::TOWN, {}, {mapGround}},
        {"battle", "a monster's contact",
         [] {
             Enter(0);
             gDungeonEvent = DungeonEvent::MONSTER;   // met 53 frames ago
             gDungeonPhase = DungeonPhase::EVENT;
             gTransitionTimer = 53;
             Pass();
         },
         GameMode::DUNGEON, {}, {mapGround}},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << e.scene << " by " << e.way);
        const std::vector<std::string> fresh = Run(e, false);
        const std::vector<std::string> after = Run(e, true);
        EXPECT_EQ(after, fresh);
        for (const std::string& l : e.fresh) EXPECT_TRUE(Has(after, l)) << l;
        for (const std::string& l : e.absent) EXPECT_FALSE(Has(after, l)) << l;
    }
}

TEST_F(SceneEntry, AfterTheWayInTheSceneRunsFromItsStart)
{
    // The title: its idle return comes 5,400 frames after the way in, whatever was left.
    Prepare();
    LeaveBehind();
    gMode = GameMode::TITLE;
    gTitleState = TitleState::MAIN_MENU;
    Pass();
    Pass({Button::CANCEL});
    ASSERT_EQ(gTitleState, TitleState::TITLE);
    EXPECT_EQ(gSceneFrame, 0);

    // The dungeon: on its field, walking, the map closed until C.
    Prepare();
    LeaveBehind();
    gTownScene = TownScene::DUNGEON_TITLE;
    gTownScreenFrame = 480;
    Pass();
    ASSERT_EQ(gMode, GameMode::DUNGEON);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gMapViewOpen, 0);
    const int x = gPlayerX, y = gPlayerY;
    Frames(4, {Button::UP});
    Frames(4, {Button::LEFT});
    EXPECT_TRUE(gPlayerX != x || gPlayerY != y) << "the player walks";
    Frame();
    Frame({Button::C});
    EXPECT_TRUE(Frame().Drew("21:531 over 25,44-205,224")) << "C opens the map";
}
