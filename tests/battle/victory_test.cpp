// Victory and defeat without the frames around them: the rewards of a victory (sum, money,
// experience pool, drops, kills, score, boss awards), the experience counted in, and the two
// ways back (to exploring or the ending, and to the town).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"
#include "town/town.h"

namespace {

class Victory : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();
    }

    // The battle's enemies, places 0.. in order, all beaten.
    static void Beaten(const std::vector<int>& types)
    {
        gEnemyCount = 0;
        for (int type : types) {
            const int c = kFirstEnemy + gEnemyCount;
            gBattleEnemyTypes[gEnemyCount++] = type;
            gCombatants[c].hp = 0;
            gCombatants[c].gone = 0;
            gTurnTimers[c] = -1;
        }
    }

    // A type of reward r and no drops, standing in for type 0.
    static void RewardOfType0(int r)
    {
        gEnemyTypes[0].reward = r;
        for (EnemyDrop& d : gEnemyTypes[0].materialDrops) d.id = -1;
        for (EnemyDrop& d : gEnemyTypes[0].accessoryDrops) d.id = -1;
    }

    static void Living(int n)
    {
        for (int p = 0; p < 3; ++p) CurrentSaveSlot().hp[PartyMember(p)] = p < n ? 10 : 0;
    }
};

}  // namespace

TEST_F(Victory, RewardSumAndExperiencePool)
{
    struct Case {
        int enemies, reward, living;
        int sum, pool;
    };
    const Case cases[] = {
        {3, 10, 2, 36, 18},    // 30 x 1.2
        {3, 45, 2, 162, 81},   // three of dungeon 1 floor 1's types
        {2, 50, 3, 112, 37},   // 110, rounded up to share among three
        {1, 100, 3, 101, 33},
        {4, 10, 1, 40, 40},    // four places are not scaled
        {3, 10, 0, 36, 36},    // nobody standing: one share
    };
    for (const Case& c : cases) {
        RewardOfType0(c.reward);
        Beaten(std::vector<int>(c.enemies, 0));
        Living(c.living);
        CurrentSaveSlot().money = 0;
        ComputeRewards();
        EXPECT_EQ(gRewardSum, c.sum) << c.enemies << " x " << c.reward;
        EXPECT_EQ(gExpPool, c.pool) << c.enemies << " x " << c.reward;
    }
}

TEST_F(Victory, MoneyAndExperienceFactors)
{
    SaveSlot& slot = CurrentSaveSlot();
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int money, pool;
    };
    const Case cases[] = {
        {"plain", [] {}, 100, 100},
        {"difficulty 0", [&] { slot.options[GameOption::DIFFICULTY] = 0; }, 50, 50},
        {"difficulty 1", [&] { slot.options[GameOption::DIFFICULTY] = 1; }, 75, 75},
        {"difficulty 3", [&] { slot.options[GameOption::DIFFICULTY] = 3; }, 200, 200},
        {"switch 14 pays nothing", [&] { slot.carrySwitches[14] = 1; }, 0, 0},
        {"switch 15", [&] { slot.carrySwitches[15] = 1; }, 50, 50},
        {"switches 16 and 17", [&] { slot.carrySwitches[16] = slot.carrySwitches[17] = 1; }, 600, 600},
        {"accessory 12: money", [] { WearAccessories(2, {12}); }, 150, 100},
        {"accessory 11: experience", [] { WearAccessories(1, {11}); }, 100, 150},
        {"doubled", [] { gDoubleRewards = 1; }, 200, 200},
    };
    for (const Case& c : cases) {
        MakeBattleSlot();
        gDoubleRewards = 0;
        RewardOfType0(100);
        Beaten({0});
        Living(1);
        c.setUp();
        rand.Policy([](int) { return 0; });
        ComputeRewards();
        EXPECT_EQ(slot.money, c.money) << c.what;
        EXPECT_EQ(slot.moneyEarned, c.money) << c.what;
        EXPECT_EQ(gMoneyGained, c.money) << c.what;
        EXPECT_EQ(gExpPool, c.pool) << c.what;
        EXPECT_EQ(slot.enemyKills[0], 1) << c.what << ": the kill counts all the same";
        EXPECT_GT(slot.clearScore, 0) << c.what;
    }
}

TEST_F(Victory, WhatEachPlaceCountsFor)
{
    SaveSlot& slot = CurrentSaveSlot();
    rand.Policy([](int) { return 100; });   // every drop falls
    // Place 0 beaten; place 1's enemy vanished; place 2 was taken over by a newcomer (type 17)
    // after its first enemy (type 16) fell.
    Beaten({0, 1, 17});
    gCombatants[5].gone = 1;
    gReplacedEnemyTypes[2] = 16;
    ComputeRewards();
    EXPECT_EQ(gRewardSum, 136) << "types 0 and 16: 112 x 1.2, rounded up to share among three";
    EXPECT_EQ(slot.enemyKills[0], 1);
    EXPECT_EQ(slot.enemyKills[1], 0) << "a vanished enemy is no kill";
    EXPECT_EQ(slot.enemyKills[16], 1);
    EXPECT_EQ(slot.enemyKills[17], 0);
    EXPECT_EQ(gBattleEnemyTypes[2], 17) << "the results still show the place's last occupant";
    // Type 0 drops materials 46 and 1, type 16 materials 55 and 2 and accessory 8.
    const int materials[8] = {46, 1, 55, 2, -1, -1, -1, -1};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(gDropMaterials[k], materials[k]) << k;
    EXPECT_EQ(gDropAccessories[0], 8);
    EXPECT_EQ(gDropAccessories[1], -1);
    EXPECT_EQ(slot.accessoryStock[8], 1);
    EXPECT_EQ(slot.accessoryFound[8], 1);
}

TEST_F(Victory, DropRolls)
{
    // Type 0's first drop is material 46 at 50 %, its second material 1 at 20 %; type 4 has
    // accessory 21 at 2 % as its second accessory drop. A drop falls when the roll 0..100 is
    // above 100 - the chance scaled by difficulty - the carry switch's bonus.
    SaveSlot& slot = CurrentSaveSlot();
    struct Case {
        int difficulty, switch18, switch19;
        int type, roll;
        int material, accessory;
    };
    const Case cases[] = {
        {2, 0, 0, 0, 50, -1, -1},   {2, 0, 0, 0, 51, 46, -1},
        {0, 0, 0, 0, 75, -1, -1},   {0, 0, 0, 0, 76, 46, -1},   // 50 x 0.5
        {3, 0, 0, 0, 25, -1, -1},   {3, 0, 0, 0, 26, 46, -1},   // 50 x 1.5
        {2, 0, 1, 0, 49, 46, -1},   // switch 19: materials 2 points likelier
        {2, 1, 0, 0, 49, -1, -1},   // switch 18 does not touch materials
        {2, 0, 0, 4, 98, -1, -1},   {2, 0, 0, 4, 99, -1, 21},
        {2, 1, 0, 4, 89, -1, 21},   // switch 18: accessories 10 points likelier
        {2, 0, 1, 4, 89, -1, -1},
    };
    for (const Case& c : cases) {
        MakeBattleSlot();
        slot.options[GameOption::DIFFICULTY] = c.difficulty;
        slot.carrySwitches[18] = c.switch18;
        slot.carrySwitches[19] = c.switch19;
        Beaten({c.type});
        // The rolls in order: material 0, accessory 0 (when there is one), material 1,
        // accessory 1. Only the one under test may fall.
        const int tested = c.type == 0 ? 0 : 2;
        int draw = 0;
        rand.Policy([&](int max) {
            EXPECT_EQ(max, 100);
            return draw++ == tested ? c.roll : 0;
        });
        ComputeRewards();
        EXPECT_EQ(gDropMaterials[0], c.material) << "type " << c.type << " roll " << c.roll;
        EXPECT_EQ(gDropAccessories[0], c.accessory) << "type " << c.type << " roll " << c.roll;
    }
}

// On difficulty 1 the drop factor 0.7 is a single-precision value just below 0.7, and
// chance x 0.7f is formed in double: 50 x 0.7f = 34.9999994 gives 34, where a float product rounds
// to 35 and would let the roll one below through. Likewise 20 x 0.7f = 13.9999998 gives 13
// (float: 14) and 10 x 0.7f = 6.9999999 gives 6 (float: 7).
TEST_F(Victory, DropChancesOnDifficulty1TruncateTheDoubleProduct)
{
    SaveSlot& slot = CurrentSaveSlot();
    struct Case {
        const char* what;
        int type, draw;   // the roll under test: type 0 rolls material 0, material 1; type 6
                          // material 0, accessory 0, material 1
        int switch18, switch19;
        int roll;
        int material, accessory;   // the first of each list
    };
    const Case cases[] = {
        {"material at 50: 100 - 34 = 66 holds it", 0, 0, 0, 0, 66, -1, -1},
        {"material at 50: 67 drops it", 0, 0, 0, 0, 67, 46, -1},
        {"material at 20: 100 - 13 = 87 holds it", 0, 1, 0, 0, 87, -1, -1},
        {"material at 20: 88 drops it", 0, 1, 0, 0, 88, 1, -1},
        {"material at 50, switch 19: 64 holds it", 0, 0, 0, 1, 64, -1, -1},
        {"material at 50, switch 19: 65 drops it", 0, 0, 0, 1, 65, 46, -1},
        {"accessory at 10: 100 - 6 = 94 holds it", 6, 1, 0, 0, 94, -1, -1},
        {"accessory at 10: 95 drops it", 6, 1, 0, 0, 95, -1, 15},
        {"accessory at 10, switch 18: 84 holds it", 6, 1, 1, 0, 84, -1, -1},
        {"accessory at 10, switch 18: 85 drops it", 6, 1, 1, 0, 85, -1, 15},
    };
    for (const Case& c : cases) {
        MakeBattleSlot();
        slot.options[GameOption::DIFFICULTY] = 1;
        slot.carrySwitches[18] = c.switch18;
        slot.carrySwitches[19] = c.switch19;
        Beaten({c.type});
        int draw = 0;
        rand.Policy([&](int max) {
            EXPECT_EQ(max, 100);
            return draw++ == c.draw ? c.roll : 0;
        });
        ComputeRewards();
        EXPECT_EQ(draw, c.type == 0 ? 2 : 3) << c.what;
        EXPECT_EQ(gDropMaterials[0], c.material) << c.what;
        EXPECT_EQ(gDropAccessories[0], c.accessory) << c.what;
    }
}

// The reward sum x 1.1 (two places) or x 1.2 (three) and the money and experience factors are
// products formed in double and truncated. The factors of money and experience are exact in
// float, so only a sum too large for a float's 24 bits tells the readings apart; 1.1f and 1.2f lie
// above 1.1 and 1.2, so a float product first rounds up across a whole number at sums in the
// millions.
TEST_F(Victory, LargeRewardSumsTruncateTheDoubleProduct)
{
    struct Case {
        const char* what;
        int places, reward;
        int sum;   // also the money and, with one member standing, the experience pool
    };
    const Case cases[] = {
        // 3,145,728 x 1.1f = 3,460,300.875 (a float product rounds to 3,460,301).
        {"two places", 2, 1572864, 3460300},
        // 1,747,629 x 1.2f = 2,097,154.88 (float: 2,097,155).
        {"three places", 3, 582543, 2097154},
        // 16,777,217 x 1: a float holds only 16,777,216.
        {"one place past 2^24", 1, 16777217, 16777217},
    };
    for (const Case& c : cases) {
        MakeBattleSlot();
        rand.Policy([](int) { return 0; });
        RewardOfType0(c.reward);
        Beaten(std::vector<int>(size_t(c.places), 0));
        Living(1);
        CurrentSaveSlot().money = 0;
        ComputeRewards();
        EXPECT_EQ(gRewardSum, c.sum) << c.what;
        EXPECT_EQ(CurrentSaveSlot().money, c.sum) << c.what << ": added whole, capped by the frame";
        EXPECT_EQ(gExpPool, c.sum) << c.what;
    }
}

TEST_F(Victory, OnlyFourDropsOfAKindAreKept)
{
    SaveSlot& slot = CurrentSaveSlot();
    rand.Policy([](int) { return 100; });
    Beaten({0, 0, 0, 0});   // eight material drops: 46, 1, 46, 1, ...
    ComputeRewards();
    EXPECT_EQ(gDropMaterials[7], 1);
    EXPECT_EQ(slot.materialStock[46], 2);
    EXPECT_EQ(slot.materialStock[1], 2);
    EXPECT_EQ(slot.materialFound[46], 2);
}

TEST_F(Victory, ScoreAndBossAwards)
{
    SaveSlot& slot = CurrentSaveSlot();
    rand.Policy([](int) { return 0; });
    struct Case {
        int difficulty, floor, type;
        int score;
    };
    const Case cases[] = {
        {2, 0, 0, 4},   {0, 0, 0, 1},   {3, 0, 0, 8},
        {2, 3, 0, 18},    // 4 x 3 x 1.5
        {2, 0, 103, 80},  // a guardian: x 20
        {1, 2, 110, 120},
    };
    for (const Case& c : cases) {
        MakeBattleSlot();
        slot.options[GameOption::DIFFICULTY] = c.difficulty;
        gFloorNo = c.floor;
        Beaten({c.type});
        ComputeRewards();
        EXPECT_EQ(slot.clearScore, c.score) << c.difficulty << " " << c.floor << " " << c.type;
    }
    gFloorNo = 0;

    // Boss awards need the game cleared once, and all but the hard one a battle without a fall.
    Beaten({103});
    ComputeRewards();
    EXPECT_EQ(gPlayingLevel[Award::BOSS_103], 0) << "not before the first clear";
    gPlayingLevel[Award::CLEAR] = 1;
    gMembersFallen = 1;
    ComputeRewards();
    EXPECT_EQ(gPlayingLevel[Award::BOSS_103], 0);
    gMembersFallen = 0;
    ComputeRewards();
    EXPECT_EQ(gPlayingLevel[Award::BOSS_103], 1);
    EXPECT_EQ(gAwardNew[Award::BOSS_103], 1);

    Beaten({123});
    slot.options[GameOption::DIFFICULTY] = 3;
    gMembersFallen = 2;
    ComputeRewards();
    EXPECT_EQ(gPlayingLevel[Award::BOSS_123], 0);
    EXPECT_EQ(gPlayingLevel[Award::BOSS_123_HARD], 1);
}

// Every type of place 0 from 100 on is a guardian or a boss and scores 20 times; the types
// below it score the plain factor. Difficulty 1 (factor 2) on floor 2: 2 x 2 x 1.5 = 6, and a
// guardian 120.
TEST_F(Victory, ScoreOfEveryTypeInPlace0)
{
    SaveSlot& slot = CurrentSaveSlot();
    rand.Policy([](int) { return 0; });
    for (int type = 0; type < kEnemyTypes; ++type) {
        MakeBattleSlot();
        slot.options[GameOption::DIFFICULTY] = 1;
        gFloorNo = 2;
        slot.clearScore = 0;
        Beaten({type, 0});   // a plain enemy beside it changes nothing
        ComputeRewards();
        EXPECT_EQ(slot.clearScore, type >= 100 ? 120 : 6) << "type " << type;
    }
    // The first guardian type of each dungeon on its own floor, at each difficulty.
    struct Case {
        int difficulty, floor, type;
        int score;
    };
    const Case cases[] = {
        {0, 0, 100, 20},  {2, 1, 101, 120}, {3, 3, 103, 720},  // 8 x 3 x 1.5 x 20
        {1, 0, 104, 40},  {2, 3, 107, 360}, {0, 0, 108, 20},  {3, 2, 111, 480},
        {2, 0, 112, 80},  {1, 3, 115, 180}, {3, 0, 116, 160}, {0, 5, 121, 150}, {2, 5, 122, 600},
    };
    for (const Case& c : cases) {
        MakeBattleSlot();
        slot.options[GameOption::DIFFICULTY] = c.difficulty;
        gFloorNo = c.floor;
        slot.clearScore = 0;
        Beaten({c.type});
        ComputeRewards();
        EXPECT_EQ(slot.clearScore, c.score) << c.difficulty << " " << c.floor << " " << c.type;
    }
    gFloorNo = 0;
}

TEST_F(Victory, ExperienceIsCountedIn)
{
    // Members: 0 standing from 0 experience, 1 at the cap of 100, 2 fallen.
    SaveSlot& slot = CurrentSaveSlot();
    slot.exp[1] = gLevelExp[100];
    slot.hp[2] = 0;
    gExpPool = 2345;
    std::vector<int> marks;   // the frames whose step showed a level-up mark
    int frames = 0;
    while (gExpPool > 0 && frames < 100) {
        const size_t before = Effects(EffectKind::EFFECT_LEVEL_UP).size();
        DistributeExp();
        ++frames;
        if (Effects(EffectKind::EFFECT_LEVEL_UP).size() > before) marks.push_back(frames);
    }
    EXPECT_EQ(frames, 14) << "1000, 1000, 100 x 3, 10 x 4, 1 x 5";
    EXPECT_EQ(slot.exp[0], 2345);
    EXPECT_EQ(slot.exp[1], gLevelExp[100]);
    EXPECT_EQ(slot.exp[2], 0);
    // Levels 2 (136) on the first step, 6 (1288) on the second and 8 (2340) on the step to 2340:
    // one mark a step, however many levels it passes.
    EXPECT_EQ(marks, (std::vector<int>{1, 2, 9}));
    const Actor& mark = *Effects(EffectKind::EFFECT_LEVEL_UP)[0];
    EXPECT_EQ(mark.centerX, gActors[0].centerX);
    EXPECT_EQ(mark.centerY, gActors[0].centerY - 30);

    // The carry switch of the level cap lets a member grow past 100.
    slot.carrySwitches[ShopItem::LEVEL_CAP] = 1;
    slot.carryItems[ShopItem::LEVEL_CAP] = 1;
    gExpPool = 1;
    DistributeExp();
    EXPECT_EQ(slot.exp[1], gLevelExp[100] + 1);
}

TEST_F(Victory, EndBattle)
{
    SaveSlot& slot = CurrentSaveSlot();
    gDungeonNo = 1;
    gFloorNo = 3;
    gDungeonEvent = DungeonEvent::BOSS;
    gDungeonPhase = DungeonPhase::BATTLE;
    gHpHidden = 1;
    gFinalBossForm = 2;
    gCombatants[2].revenge = 80;
    Beaten({107});
    EndBattle();
    EXPECT_EQ(slot.floorCleared[8 + 3], 1);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gMode, GameMode::DUNGEON);
    EXPECT_EQ(gHpHidden, 0);
    EXPECT_EQ(gFinalBossForm, 0);
    EXPECT_EQ(gCombatants[2].revenge, 0);
    EXPECT_EQ(gCurrentBgm, 5);
    EXPECT_EQ(gActors[0].kind, 0);
    EXPECT_EQ(gActors[0].centerX, 200);
    EXPECT_EQ(gActors[4].active, 0);

    // The last boss's second form: on to the ending.
    Beaten({122});
    EndBattle();
    EXPECT_EQ(gMode, GameMode::ENDING);
    EXPECT_EQ(gEndingStep, 1);
    EXPECT_EQ(gActors[0].active, 0);
}

TEST_F(Victory, EndBattleGrantsTheLevelAwardsAndCapsTheLevel)
{
    SaveSlot& slot = CurrentSaveSlot();
    gPlayingLevel[Award::CLEAR] = 1;
    slot.exp[0] = gLevelExp[200];
    slot.exp[3] = gLevelExp[150];
    EndBattle();
    EXPECT_EQ(slot.exp[0], gLevelExp[101]) << "without the level-cap item";
    EXPECT_EQ(slot.exp[3], gLevelExp[101]);
    EXPECT_EQ(gPlayingLevel[Award::LEVEL_200_C0], 0);

    slot.carryItems[ShopItem::LEVEL_CAP] = 1;
    slot.exp[0] = gLevelExp[200];
    slot.exp[3] = gLevelExp[150];
    EndBattle();
    EXPECT_EQ(slot.exp[0], gLevelExp[200]);
    EXPECT_EQ(gPlayingLevel[Award::LEVEL_200_C0], 1);
    EXPECT_EQ(gPlayingLevel[Award::LEVEL_200_C0 + 3], 0);
}

TEST_F(Victory, CheckEnemiesDefeatedWinsOnce)
{
    rand.Policy([](int) { return 0; });
    RewardOfType0(30);
    Beaten({0});
    gEnemyCount = 2;
    gTurnTimers[5] = 40;   // place 1 still fights
    CheckEnemiesDefeated(4);
    EXPECT_EQ(gVictoryState, 0);
    gTurnTimers[5] = -1;
    CheckEnemiesDefeated(5);
    EXPECT_EQ(gVictoryState, 1);
    const int money = CurrentSaveSlot().money;
    EXPECT_GT(money, 0);
    // An enemy leaving later (a vanish ending after the last fall) finds the battle won.
    CheckEnemiesDefeated(4);
    EXPECT_EQ(CurrentSaveSlot().money, money);
}

TEST_F(Victory, AFourthPositionTakesNoShareOfTheReward)
{
    // Only a save file can hold a fourth position; it takes no part in the battle, so the
    // experience is shared among the three who fought (36 / 3), and the fourth gets none.
    SaveSlot& slot = MakeBattleSlot({0, 1, 2, 3});
    StartQuietBattle();
    RewardOfType0(10);
    Beaten({0, 0, 0});
    ComputeRewards();
    EXPECT_EQ(gRewardSum, 36);
    EXPECT_EQ(gExpPool, 12);
    while (gExpPool > 0) DistributeExp();
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(slot.exp[ch], 12) << "character " << ch;
    EXPECT_EQ(slot.exp[3], 0);
    EXPECT_EQ(slot.party[3], 3) << "the fourth position stays in the file";
}

TEST_F(Victory, OnlyWhatTheFightingPositionsWearScalesTheRewards)
{
    // Accessories 11 (experience) and 12 (money) count on positions 0..2; worn by a fourth
    // position, which takes no part, they change nothing.
    struct Case {
        const char* what;
        int position;   // where characters 0..3 stand, the wearer at this position
        int money, pool, figure;
    };
    const Case cases[] = {
        {"nobody wears them", -1, 100, 33, 33},
        {"the third position wears them", 2, 150, 50, 50},
        {"only the fourth position wears them", 3, 100, 33, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot& slot = MakeBattleSlot({0, 1, 2, 3});
        StartQuietBattle();
        if (c.position >= 0) WearAccessories(slot.party[c.position], {11, 12});
        RewardOfType0(100);
        Beaten({0});
        rand.Policy([](int) { return 0; });
        ComputeRewards();
        EXPECT_EQ(slot.money, c.money);
        EXPECT_EQ(gExpPool, c.pool);
        EXPECT_EQ(ResultsRewardFigure(), c.figure);
    }
}

TEST_F(Victory, ASecondSummonIntoAPlaceKeepsTheEnemyThatStoodThereFirst)
{
    // Places 31, 28 and 29; type 31 calls its own kind into the place its fallen ally left. The
    // first summon's enemy falls and a second is called into the same place: the rewards are still
    // those of the three that stood at the start (1539 + 1343 + 825 = 3707, x 1.2 = 4448), and no
    // summoned enemy counts.
    SaveSlot& slot = CurrentSaveSlot();
    rand.Policy([](int max) { return max; });   // every drop falls
    gEnemyCount = 3;
    const int types[3] = {31, 28, 29};
    for (int place = 0; place < 3; ++place) {
        const int c = kFirstEnemy + place;
        gBattleEnemyTypes[place] = types[place];
        gReplacedEnemyTypes[place] = -1;
        gCombatants[c].hp = 100;
        gTurnTimers[c] = 100;
        SpawnActor(c, ActorType::ENEMY, 230 + 50 * place, 130, types[place], 0, 0, -1);
    }
    const auto kill = [](int place) {
        gCombatants[kFirstEnemy + place].hits[0] = 999999;
        HitEnemy(kFirstEnemy + place, 0, 1);
    };
    kill(1);
    AddEnemy(31);
    ASSERT_EQ(gBattleEnemyTypes[1], 31);
    kill(1);
    AddEnemy(31);
    ASSERT_EQ(gBattleEnemyTypes[1], 31);
    for (int place : {0, 1, 2}) kill(place);
    ASSERT_EQ(gVictoryState, 1);

    EXPECT_EQ(slot.enemyKills[31], 1);
    EXPECT_EQ(slot.enemyKills[28], 1);
    EXPECT_EQ(slot.enemyKills[29], 1);
    EXPECT_EQ(slot.money, 4448);
    EXPECT_EQ(gExpPool, 4450 / 3) << "the sum rounded up to share among three";
    // Accessory drops: 31 for type 31, 27 for type 28, 4 for type 29; never a second 31.
    EXPECT_EQ(gDropAccessories[0], 31);
    EXPECT_EQ(gDropAccessories[1], 27);
    EXPECT_EQ(gDropAccessories[2], 4);
    EXPECT_EQ(gDropAccessories[3], -1);
}
