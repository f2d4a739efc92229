// The panel of a won battle, read from its recorded draws: its timing after the victory, the
// enemies beaten (a vanished one leaves no row, a replaced place shows its last occupant), the
// reward figure and the drops; and a whole battle won with a level-up, as the player sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_draws.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class BattleResults : public BattleDrawFixture {
protected:
    void SetUp() override
    {
        BattleDrawFixture::SetUp();
        gVictoryState = 1;
        gVictoryTimer = 60;
        for (int k = 0; k < 8; ++k) gDropMaterials[k] = gDropAccessories[k] = -1;
    }
};

}  // namespace

TEST_F(BattleResults, BandTitleThenThePanelSlidingIn)
{
    const int text = SlotOf(37), panel = SlotOf(23);
    struct Case {
        int v;
        bool bandWhole, title;
        std::vector<std::string> panel;
        bool contents;
    };
    const Case cases[] = {
        {5, false, false, {}, false},
        {12, true, true, {}, false},
        {29, true, true, {}, false},
        {30, true, true, {Line("%d:17 over 400,0-400,240", panel)}, false},
        {32, true, true, {Line("%d:17 over 340,0-400,240", panel)}, false},
        {35, true, true, {Line("%d:17 over 250,0-400,240", panel)}, false},
        {39, true, true, {Line("%d:17 over 250,0-400,240", panel)}, false},
        {40, true, true, {Line("%d:17 over 250,0-400,240", panel)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        gVictoryTimer = c.v;
        EXPECT_EQ(DrawsOf(37, 21, 21, DrawBattleResults).front() == Line("%d:21 at 0,0", text), c.bandWhole);
        EXPECT_EQ(DrawsOf(37, 20, 20, DrawBattleResults).size(), c.title ? 1u : 0u);
        EXPECT_EQ(DrawsOf(23, 17, 17, DrawBattleResults), c.panel);
        EXPECT_EQ(DrawsOf(57, 72, 72, DrawBattleResults).size(), c.contents ? 1u : 0u);
    }
    // The title flies in from the upper right, then bounces slowly.
    gVictoryTimer = 12;
    EXPECT_EQ(DrawsOf(37, 20, 20, DrawBattleResults), std::vector<std::string>{Line("%d:20 at 160,-34", text)});
    gVictoryTimer = 36;   // a = 64: the top of the bounce
    EXPECT_EQ(DrawsOf(37, 20, 20, DrawBattleResults), std::vector<std::string>{Line("%d:20 at 0,2", text)});
}

TEST_F(BattleResults, EnemiesBeatenWithoutGaps)
{
    gEnemyCount = 4;
    const int types[4] = {3, 5, 2, 101};
    for (int p = 0; p < 4; ++p) gBattleEnemyTypes[p] = types[p];
    gCombatants[kFirstEnemy + 1].gone = 1;   // vanished: no reward, no row
    gReplacedEnemyTypes[0] = 7;              // the reward was for type 7; the panel shows type 3
    const int faces = SlotOf(14), names = SlotOf(48);
    EXPECT_EQ(DrawsOf(14, 0, 200, DrawBattleResults),
              (std::vector<std::string>{Line("%d:11 at 270,30", faces), Line("%d:10 at 270,46", faces),
                                        Line("%d:101 at 270,62", faces)}));
    EXPECT_EQ(DrawsOf(48, 0, 200, DrawBattleResults),
              (std::vector<std::string>{Line("%d:3 at 286,30", names), Line("%d:2 at 286,46", names),
                                        Line("%d:101 at 286,62", names)}));
}

// An enemy's face is its type + 8 up to type 99; the guardians' and bosses', from type 100 on,
// is the type itself.
TEST_F(BattleResults, FacesFromType100OnAreTheTypeItself)
{
    const int faces = SlotOf(14);
    gEnemyCount = 1;
    for (auto [type, face] : {std::pair{0, 8}, {99, 107}, {100, 100}, {101, 101}}) {
        gBattleEnemyTypes[0] = type;
        EXPECT_EQ(DrawsOf(14, 0, 200, DrawBattleResults),
                  std::vector<std::string>{Line("%d:%d at 270,30", faces, face)})
            << "type " << type;
    }
}

TEST_F(BattleResults, RewardFigureIsTheSumScaledAndSharedAmongTheLiving)
{
    SaveSlot& slot = CurrentSaveSlot();
    struct Case {
        int difficulty;
        bool accessory12, doubled;
        int living;
        int figure;
    };
    const Case cases[] = {
        {2, false, false, 3, 333},   {2, false, false, 2, 500}, {2, false, false, 1, 1000},
        {0, false, false, 3, 166},   {1, true, false, 3, 375},  {3, false, true, 3, 1333},
        {2, false, false, 0, 1000},   // nobody standing divides by one
    };
    gRewardSum = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        slot.options[GameOption::DIFFICULTY] = c.difficulty;
        WearAccessories(1, {});
        if (c.accessory12) WearAccessories(1, {12});
        gDoubleRewards = c.doubled ? 1 : 0;
        FillHp();
        for (int p = c.living; p < 3; ++p) slot.hp[PartyMember(p)] = 0;
        EXPECT_EQ(ResultsRewardFigure(), c.figure);
    }
    slot.options[GameOption::DIFFICULTY] = 2;
    WearAccessories(1, {});
    gDoubleRewards = 0;
    FillHp();
    const int numbers = SlotOf(53);
    EXPECT_EQ(DrawsOf(53, 400, 420, DrawBattleResults),
              (std::vector<std::string>{Line("%d:412 at 314,100", numbers), Line("%d:403 at 327,100", numbers),
                                        Line("%d:403 at 335,100", numbers), Line("%d:403 at 343,100", numbers)}));
    gRewardSum = 0;
    EXPECT_EQ(DrawsOf(53, 400, 409, DrawBattleResults), std::vector<std::string>{Line("%d:400 at 327,100", numbers)});
}

TEST_F(BattleResults, DropsListedFourOfAKindAtMost)
{
    const int icons = SlotOf(13), text = SlotOf(57);
    // Nothing dropped: one line saying so.
    EXPECT_EQ(DrawsOf(57, 73, 89, DrawBattleResults),
              (std::vector<std::string>{Line("%d:78 at 256,99", text), Line("%d:73 at 256,140", text),
                                        Line("%d:89 at 270,160", text)}));

    const int materials[5] = {6, 7, 19, 36, 46};   // the fifth is past the four shown
    for (int k = 0; k < 5; ++k) gDropMaterials[k] = materials[k];
    gDropAccessories[0] = 5;
    gDropAccessories[1] = 9;
    EXPECT_EQ(DrawsOf(13, 0, 20, DrawBattleResults),
              (std::vector<std::string>{Line("%d:0 at 270,160", icons), Line("%d:1 at 270,175", icons),
                                        Line("%d:2 at 270,190", icons), Line("%d:5 at 270,205", icons),
                                        Line("%d:8 at 270,220", icons), Line("%d:8 at 270,235", icons)}));
    EXPECT_EQ(DrawsOf(47, 0, 100, DrawBattleResults),
              (std::vector<std::string>{Line("%d:6 at 290,160", SlotOf(47)), Line("%d:7 at 290,175", SlotOf(47)),
                                        Line("%d:19 at 290,190", SlotOf(47)), Line("%d:36 at 290,205", SlotOf(47))}));
    EXPECT_EQ(DrawsOf(52, 0, 100, DrawBattleResults),
              (std::vector<std::string>{Line("%d:5 at 290,220", SlotOf(52)), Line("%d:9 at 290,235", SlotOf(52))}));
    EXPECT_TRUE(DrawsOf(57, 89, 89, DrawBattleResults).empty());

    // The icon of each run of materials.
    const std::pair<int, int> runs[] = {{0, 0},  {13, 1}, {14, 2}, {20, 3}, {25, 3}, {26, 4},
                                        {35, 4}, {39, 5}, {40, 6}, {45, 6}, {60, 7}};
    gDropAccessories[0] = -1;
    for (auto [material, icon] : runs) {
        gDropMaterials[0] = material;
        gDropMaterials[1] = -1;
        EXPECT_EQ(DrawsOf(13, 0, 20, DrawBattleResults), std::vector<std::string>{Line("%d:%d at 270,160", icons, icon)})
            << material;
    }
}

// A battle won on the screen: the panel lists the enemy and a drop while the experience counted
// in raises a member's level, whose mark shows above the member.
TEST_F(BattleResults, WonBattleShowsThePanelWithTheDropAndALevelUp)
{
    SaveSlot& slot = MakeBattleSlot({0, 1, 2});
    slot.exp[1] = gLevelExp[2] - 3;   // the battle's share of 19 passes level 2
    BuildSkillLists();
    UseStandInScripts();
    memberScript = StandInMember(999);
    enemyScript = StandInEnemy();
    gDungeonPhase = DungeonPhase::BATTLE;
    gVictoryState = 0;
    gVictoryTimer = 0;
    rand.Policy([](int) { return 0; });   // every hit lands, nothing drops
    StartBattle();
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::TURN && gActingCombatant == 0; }, 200), 0);
    HoldButton(Button::CONFIRM);
    RunBattleFrame();
    RunBattleFrame();
    HoldButton(Button::CONFIRM);
    RunBattleFrame();
    ASSERT_GE(RunUntil([] { return gVictoryState != 0; }, 60), 0);
    EXPECT_EQ(gDropMaterials[0], -1);
    gDropMaterials[0] = 12;   // as if the enemy had left a material

    bool marked = false;
    ASSERT_GE(RunUntil([&] {
        for (const Actor* mark : Effects(EffectKind::EFFECT_LEVEL_UP))
            marked = marked || (mark->centerX == gActors[1].centerX && mark->centerY == gActors[1].centerY - 30);
        return gVictoryTimer >= 45;
    }, 100), 0);
    EXPECT_TRUE(marked);
    EXPECT_GE(slot.exp[1], gLevelExp[2]);

    StartRecording();
    DrawBattle();
    std::vector<std::string> shown;
    for (const FrameDrawCall& d : FrameDraws(StopRecording()))
        if (d.slot == SlotOf(48) || d.slot == SlotOf(47) || (d.slot == SlotOf(57) && d.frame == 89)) shown.push_back(Describe(d));
    EXPECT_EQ(shown, (std::vector<std::string>{Line("%d:%d at 286,30", SlotOf(48), gBattleEnemyTypes[0]),
                                               Line("%d:%d at 290,160", SlotOf(47), gDropMaterials[0])}));
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleResults, ABattleWonAtItsStartShowsThePanelOfAVictoryWithNoReward)
{
    // Dungeon 5 floor 1 rolls only enemy types that no table defines: no enemy comes.
    SaveSlot& slot = MakeBattleSlot({0, 1, 2});
    slot.money = 500;
    gDungeonNo = 5;
    gFloorNo = 1;
    gDungeonPhase = DungeonPhase::BATTLE;
    gVictoryState = 0;
    gVictoryTimer = 0;
    rand.Policy([](int) { return 0; });
    StartBattle();
    ASSERT_EQ(gVictoryState, 1);
    EXPECT_NE(gBattlePhase, BattlePhase::INTRO) << "the encounter banner is left at once";

    ASSERT_GE(RunUntil([] { return gVictoryTimer >= 45; }, 100), 0);
    EXPECT_EQ(DrawsOf(23, 17, 17, DrawBattle).size(), 1u) << "the panel";
    EXPECT_TRUE(DrawsOf(69, 0, 0, DrawBattle).empty()) << "no band of the encounter banner";
    ASSERT_GE(RunUntil([] { return gVictoryTimer > 121; }, 100), 0);
    HoldButton(Button::CONFIRM);
    ASSERT_GE(RunUntil([] { return gDungeonPhase != DungeonPhase::BATTLE; }, 100), 0);
    EXPECT_EQ(slot.money, 500);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(slot.exp[ch], 0);
    EXPECT_EQ(gGuardReleases, 0);
}
