// The dungeon menu on the stand-in set: the program's main loop walks a step on dungeon 0's
// entrance floor, opens the menu, heals the leader with an item, changes an option, looks at the
// material hints and switches off a brought shop item, and quits to the title screen, driven by
// the input script tests/e2e/dungeon_menu.txt. The state is checked along the way, the
// screenshots show each page, and nothing reaches the save file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/dungeon_journey.h"
#include "support/stand_in_set.h"

namespace {

const std::string kMenuUi = "img/UI00.tga";
const std::string kMenuNumbers = "img/Number.tga";
const std::string kTextPlain = "img/00/TextNotAlpha.tga";
const std::string kCommonText = "img/00/TextCommon.tga";

int Wiggle3At(int dungeonFrame, int base) { return (base + dungeonFrame - 1) / 8 % 3; }

bool SparklerActive()
{
    for (const Actor& a : gActors)
        if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_SPARKLER) return true;
    return false;
}

class DungeonMenuJourney : public DungeonJourneyFixture {};

}  // namespace

TEST_F(DungeonMenuJourney, TheMenuHealsChangesAnOptionAndQuitsToTheTitleWithoutSaving)
{
    SaveSlot& slot = NewGame();
    slot.eventSeen[StoryEvent::FIRST_ENTRY] = 1;
    slot.itemCount[4] = 2;
    for (int item : {12, 20}) slot.carryItems[item] = slot.carrySwitches[item] = 1;
    slot.materialFound[0] = 1;
    slot.materialStock[0] = 7;
    EnterFromTown(0);
    const int max = GetMaxHp(0);
    slot.hp[0] = 5;
    const int minimap = slot.options[GameOption::MINIMAP];
    ASSERT_LT(minimap, 2);
    const std::string file = ReadFile("SaveData/SaveData00.dat");
    ASSERT_FALSE(file.empty());
    Play("dungeon_menu.txt", {60, 110, 150, 260, 310, 395, 455, 480});

    RunTo(40);
    EXPECT_EQ(gPlayerX, 648);
    EXPECT_EQ(gPlayerY, 1320) << "one cell up from the arrival cell";
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    RunTo(60);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    RunTo(110);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
    EXPECT_EQ(gDungeonMenuCursors[0], 4);
    RunTo(130);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::CHOOSE_MEMBER);
    RunTo(142);
    EXPECT_EQ(slot.hp[0], 5 + static_cast<int>(0.4f * static_cast<double>(max)));
    EXPECT_EQ(gRunItemUse[4], 1);
    EXPECT_EQ(slot.itemCount[4], 2) << "an item is never taken from the stock";
    EXPECT_TRUE(SparklerActive());
    RunTo(185);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    RunTo(225);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::OPTIONS);
    RunTo(260);
    EXPECT_EQ(slot.options[GameOption::MINIMAP], minimap + 1);
    RunTo(275);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[2], 3) << "on the options row";
    RunTo(310);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::MATERIAL_HINTS);
    EXPECT_EQ(gDungeonMenuCursors[0], 1);
    EXPECT_EQ(gDungeonNo, 0);
    EXPECT_EQ(gFloorNo, 0);
    RunTo(325);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU) << "the press that closed the hints stays there";
    RunTo(395);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::ITEM_SWITCHES);
    EXPECT_EQ(slot.carrySwitches[12], 0);
    EXPECT_EQ(slot.carrySwitches[20], 1);
    RunTo(440);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::QUIT);
    EXPECT_EQ(gDungeonMenuCursors[0], 1) << "the question opens on no";
    RunTo(480);
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    EXPECT_EQ(slot.hp[0], max);
    EXPECT_EQ(slot.options[GameOption::MINIMAP], minimap + 1) << "kept in memory";
    EXPECT_EQ(ReadFile("SaveData/SaveData00.dat"), file) << "quitting saves nothing";

    const uint32_t hand = StandInFrameFill(kMenuUi, 22);
    // The top page: the hand beside row 0, the rows' texts.
    std::vector<uint32_t> shot = Shot(60);
    EXPECT_TRUE(Any(shot, 100, 56, 124, 72, hand));
    EXPECT_EQ(At(shot, 200, 64), StandInFrameFill(kTextPlain, 144));
    EXPECT_EQ(At(shot, 200, 174), StandInFrameFill(kTextPlain, 149));
    // The item list, its cursor on item 4, whose two uses show as the digit 2.
    shot = Shot(110);
    EXPECT_TRUE(Any(shot, 100, 108, 124, 124, hand));
    EXPECT_TRUE(Any(shot, 278, 111, 288, 123, StandInFrameFill(kMenuNumbers, 402)));
    // The member page after the heal: one use left, the hand pointing down at the leader.
    shot = Shot(150);
    EXPECT_TRUE(Any(shot, 190, 90, 215, 125, hand));
    EXPECT_TRUE(Any(shot, 200, 40, 260, 60, StandInFrameFill(kMenuNumbers, 401)));
    // The option list: the hand on the mini-map's row, the arrows around its new value.
    shot = Shot(260);
    const int w = Wiggle3At(260, base_);
    EXPECT_TRUE(Any(shot, 15 + w, 132, 25 + w, 148, hand));
    const uint32_t arrow = StandInFrameFill(kMenuUi, 21);
    EXPECT_TRUE(Any(shot, 149 + 64 * (minimap + 1) - 40, 135, 149 + 64 * (minimap + 1) - 20, 148, arrow));
    // The material hints: material 0 known with its stock label, the hand on material 1.
    shot = Shot(310);
    EXPECT_TRUE(Any(shot, 150, 62, 160, 74, StandInFrameFill(kCommonText, 9)));
    EXPECT_TRUE(Any(shot, 8, 78, 30, 94, hand));
    // The switches, item 12 now off and shown as such.
    shot = Shot(395);
    EXPECT_TRUE(Any(shot, 184, 148, 190, 164, StandInFrameFill(kTextPlain, 18)));
    // The quit question, "yes" chosen: the arrows around the left answer.
    shot = Shot(455);
    EXPECT_TRUE(Any(shot, 105, 140, 135, 156, arrow));
    EXPECT_FALSE(Any(shot, 205, 140, 235, 156, arrow));
    // The title screen with its prompt.
    shot = Shot(480);
    EXPECT_EQ(At(shot, 200, 220), StandInFrameFill("img/00/TitleText.tga", 53));
}
