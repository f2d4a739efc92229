// The battle test kit itself: a wrong draw fails loudly, the frame clocks and held buttons advance
// as the dungeon's battle frame advances them, and RunUntil gives up at its limit.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "support/battle_kit.h"

namespace {

class BattleKit : public BattleFixture {};

}  // namespace

TEST_F(BattleKit, ScriptedDrawsCheckTheirRange)
{
    rand.Script({{2, 1}, {60, 7}});
    EXPECT_EQ(SysGetRand(2), 1);
    EXPECT_NONFATAL_FAILURE(SysGetRand(99), "expected rand(0..60) and the game asked rand(0..99)");
    EXPECT_NONFATAL_FAILURE(SysGetRand(5), "draw 3: rand(0..5) was not scripted");
    EXPECT_EQ((std::vector<int>{2, 99, 5}), rand.Asked());
    // A range of 0 is a draw like any other, and answers 0 whatever the script says.
    rand.Script({{0, 4}});
    EXPECT_EQ(SysGetRand(0), 0);
    EXPECT_EQ(rand.Pending(), 0u);
}

TEST_F(BattleKit, PolicyAndSeededDraws)
{
    rand.Policy([](int max) { return max; });
    EXPECT_EQ(SysGetRand(17), 17);
    EXPECT_EQ(SysGetRand(-3), 0);
    rand.Seed(7);
    int first[5];
    for (int& v : first) v = SysGetRand(1000);
    rand.Seed(7);
    for (int v : first) EXPECT_EQ(SysGetRand(1000), v);
}

TEST_F(BattleKit, FrameClocksAndHeldButtons)
{
    gBattlePhaseTimer = 0;
    gTransitionTimer = 54;
    gCursorTimer = 0;
    HoldButton(Button::CONFIRM, 2);
    RunBattleFrame();
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 1);
    RunBattleFrame();
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 2);
    RunBattleFrame();
    EXPECT_EQ(gButtonHold[Button::CONFIRM], 0);
    EXPECT_EQ(gBattlePhaseTimer, 3);
    EXPECT_EQ(gTransitionTimer, 57);
    EXPECT_EQ(gCursorTimer, 3);
}

TEST_F(BattleKit, RunUntilStopsAtItsLimit)
{
    gBattlePhaseTimer = 0;
    EXPECT_EQ(RunUntil([] { return gBattlePhaseTimer == 5; }, 10), 5);
    EXPECT_EQ(RunUntil([] { return true; }, 0), 0);
    EXPECT_NONFATAL_FAILURE(RunUntil([] { return false; }, 3), "not reached within 3 battle frames");
    EXPECT_EQ(gBattlePhaseTimer, 8);
}

TEST_F(BattleKit, SoundsByNumber)
{
    StartSounds();
    PlaySe(21, -1.0f);
    PlaySe(4, -1.0f);
    PlaySe(21, -1.0f);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{21, 4, 21}));
}

TEST_F(BattleKit, StandInScriptsSeeTheScriptsAges)
{
    StartQuietBattle();
    UseStandInScripts();
    std::vector<int> ages;
    memberScript = [&](int slot, int age) {
        if (slot != 1) return;
        ages.push_back(age);
        if (age == 2) {
            gActors[1].action = PartyAction::HIT;
            gActors[1].actionTime = -1;
        }
    };
    gBattlePhaseTimer = 10;       // past the opening's first frame, which gives actions
    gActors[1].action = PartyAction::IDLE;
    gActors[1].actionTime = -1;   // given an action, as the battle gives one
    for (int f = 0; f < 5; ++f) RunBattleFrame();
    EXPECT_EQ(ages, (std::vector<int>{-1, 0, 1, 2, 0}));
    EXPECT_EQ(gActors[1].kind, 99) << "no script of a character answers";
    EXPECT_EQ(gActors[4].kind, 0) << "without its stand-in the enemy plays its own script";
}
