// The enemies a battle brings: the guardian formations, the monster dice, HP by difficulty, and
// the companions AddEnemy calls in.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "support/battle_kit.h"

namespace {

// Copies the first gEnemyCount entries of gBattleEnemyTypes into a vector, so a whole formation is
// checked with one EXPECT_EQ; the places past the count are checked on their own.
std::vector<int> Types()
{
    return std::vector<int>(gBattleEnemyTypes, gBattleEnemyTypes + gEnemyCount);
}

// Adds nothing to BattleFixture; each test relies on the fixture's set-up of the battle globals
// and of rand.
class Formation : public BattleFixture {};

}  // namespace

TEST_F(Formation, GuardiansByDungeonAndFloor)
{
    struct Case {
        int dungeon, floor, finalForm;
        std::vector<int> types;
    };
    // Each case maps dungeon, floor and final form to the expected types. Dungeon 0 floor 0 mixes
    // guardian type 100 with three type-3 enemies, and forms 1 and 2 both give 122 on dungeon 4
    // floor 5.
    const Case cases[] = {
        {0, 0, 0, {100, 3, 3, 3}}, {0, 1, 0, {101, 101}},      {1, 2, 0, {106, 106, 106}},
        {3, 0, 0, {112, 112}},     {3, 1, 0, {113, 113}},      {4, 2, 0, {118, 118, 118}},
        {4, 3, 0, {119, 119}},     {2, 3, 0, {111}},           {0, 3, 0, {103}},
        {4, 5, 0, {121}},          {4, 5, 1, {122}},           {4, 5, 2, {122}},
        {4, 4, 1, {120}},   // the second form replaces only the last boss
    };
    // Set once, before the loop, because every case is a guardian battle; only the dungeon, floor
    // and form change between cases.
    gDungeonEvent = DungeonEvent::BOSS;
    for (const Case& c : cases) {
        gDungeonNo = c.dungeon;
        gFloorNo = c.floor;
        gFinalBossForm = c.finalForm;
        ChooseFormation();   // no draw: the script is empty
        EXPECT_EQ(Types(), c.types) << c.dungeon << "/" << c.floor;
        // There are eight places in all, and the test expects every unused one to read -1.
        for (int i = gEnemyCount; i < 8; ++i) EXPECT_EQ(gBattleEnemyTypes[i], -1);
        // A guardian formation replaces nobody, so every replaced entry must stay -1.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(gReplacedEnemyTypes[i], -1);
    }
}

TEST_F(Formation, MonsterDice)
{
    struct Case {
        int dungeon, floor;
        std::vector<RandDraw> draws;
        std::vector<int> types;
    };
    // Each RandDraw is a range and its answer. For 3/0, rand(0..2) answered 2 gives three enemies;
    // the rand(0..3) answers 0, 1 and 3 then give 48, 49 and 51. On 4/3, three answers of 1 give
    // 77s, and the follow-up draws 0 and 1 turn places 0 and 2 into 78 and 79.
    const Case cases[] = {
        // 1..3 enemies on every fourth floor of dungeons 0..3, else 2..3.
        {0, 0, {{2, 0}, {3, 2}}, {2}},
        {3, 0, {{2, 2}, {3, 0}, {3, 1}, {3, 3}}, {48, 49, 51}},
        {2, 1, {{1, 0}, {3, 0}, {3, 3}}, {36, 39}},
        {4, 0, {{1, 0}, {3, 1}, {3, 2}}, {65, 66}},
        // Dungeon 4 floor 0: a 67 in place 1 becomes 64..66; in place 0 it stays.
        {4, 0, {{1, 1}, {3, 3}, {3, 3}, {3, 0}, {2, 1}}, {67, 65, 64}},
        // Dungeon 4 floor 3: a 77 in place 0 or 2 becomes 78 or 79, place 1 keeps its 77.
        {4, 3, {{1, 1}, {3, 1}, {3, 1}, {3, 1}, {1, 0}, {1, 1}}, {78, 77, 79}},
        // A 75 anywhere leads 75, 73, 73, 73 whatever the other dice gave.
        {4, 2, {{1, 0}, {3, 0}, {3, 3}}, {75, 73, 73, 73}},
        // Dungeon 5 rolls types no table defines.
        {5, 1, {{1, 1}, {3, 0}, {3, 3}, {3, 2}}, {84, 87, 86}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dungeon << "/" << c.floor);
        gDungeonNo = c.dungeon;
        gFloorNo = c.floor;
        // Queues the draws in case order, so their order is the order in which ChooseFormation
        // must make them.
        for (const RandDraw& d : c.draws) rand.Script({d});
        ChooseFormation();
        // No scripted draw may be left, so the formation consumed exactly the listed dice.
        EXPECT_EQ(rand.Pending(), 0u);
        EXPECT_EQ(Types(), c.types);
        // Enemy combatants start at index 4. At the fixture's difficulty each enemy starts at its
        // type's full maxHp.
        for (int i = 0; i < gEnemyCount; ++i)
            EXPECT_EQ(gCombatants[4 + i].hp, gEnemyTypes[c.types[i]].maxHp) << "difficulty 2";
    }
}

TEST_F(Formation, OtherEventsBringNoEnemy)
{
    // A count set before the call must survive a treasure event; the test expects the count
    // untouched while every type place reads -1.
    gEnemyCount = 3;
    gDungeonEvent = DungeonEvent::TREASURE;
    ChooseFormation();
    EXPECT_EQ(gEnemyCount, 3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(gBattleEnemyTypes[i], -1);
}

TEST_F(Formation, EnemyHpByDifficulty)
{
    // 0.7 is a single-precision factor and the product is formed in double: 40 x 0.7f is
    // 27.99999..., so 27 (a float product would give 28).
    struct Case {
        int difficulty, type, hp;
    };
    // Difficulty 0 halves, 1 takes 0.7, 2 keeps and 3 triples the HP: type 1's 40 gives 20, 27, 40
    // and 120, and type 0's 27 gives 13 and 18 (18.9 truncated).
    const Case cases[] = {
        {0, 1, 20}, {1, 1, 27}, {2, 1, 40}, {3, 1, 120},
        {0, 0, 13}, {1, 0, 18}, {3, 122, 900000},
    };
    for (const Case& c : cases) {
        CurrentSaveSlot().options[GameOption::DIFFICULTY] = c.difficulty;
        // Types below 100 come from a one-enemy monster roll on dungeon 0 floor 0, where
        // rand(0..3) answered with the type itself gives that type. Type 122 comes from the final
        // guardian in its second form.
        if (c.type < 100) {
            gDungeonEvent = DungeonEvent::MONSTER;
            gDungeonNo = 0;
            gFloorNo = 0;
            rand.Script({{2, 0}, {3, c.type}});
        } else {
            gDungeonEvent = DungeonEvent::BOSS;
            gDungeonNo = 4;
            gFloorNo = 5;
            gFinalBossForm = 2;
        }
        ChooseFormation();
        EXPECT_EQ(gCombatants[4].hp, c.hp) << "difficulty " << c.difficulty << ", type " << c.type;
    }
}

TEST_F(Formation, AddEnemyFillsTheFirstFreePlace)
{
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = 0;
    gEnemyCount = 3;
    for (int i = 0; i < 8; ++i) {
        gBattleEnemyTypes[i] = i < 3 ? 20 + i : -1;
        gReplacedEnemyTypes[i] = -1;
    }
    // Places 0 and 2 have both fallen; AddEnemy must take the lower one.
    gCombatants[4].hp = 0;   // fell
    gCombatants[5].hp = 70;
    gCombatants[6].hp = 0;   // place 2 fell too, and is still owed its reward
    gCombatants[4].gone = 1;
    gCombatants[4].revenge = 60;
    gCombatants[4].hits[3] = 12;
    gTurnTimers[4] = -1;
    gActors[4].active = 1;
    gActors[4].kind = 20;
    gActors[4].alpha = 0;
    gActors[4].scriptInts[2] = 7;

    // rand(0..60) answered 5 is added to 130 to give the new enemy's turn timer of 135.
    rand.Script({{60, 5}});
    AddEnemy(0);
    EXPECT_EQ(rand.Pending(), 0u);
    EXPECT_EQ(gBattleEnemyTypes[0], 0);
    // The fallen type 20 is kept in the replaced list for place 0 only.
    EXPECT_EQ(gReplacedEnemyTypes[0], 20);
    EXPECT_EQ(gReplacedEnemyTypes[1], -1);
    EXPECT_EQ(gTurnTimers[4], 135);
    // Type 0 has 27 HP, and difficulty 0 halves it to 13.
    EXPECT_EQ(gCombatants[4].hp, 13) << "27 halved, rounded down";
    // Every per-combatant leftover set above (gone, revenge, hits) must be reset for the newcomer.
    EXPECT_EQ(gCombatants[4].gone, 0);
    EXPECT_EQ(gCombatants[4].revenge, 0);
    for (int h : gCombatants[4].hits) EXPECT_EQ(h, -1);
    EXPECT_EQ(gEnemyCount, 3) << "place 2's enemy still counts";

    const Actor& a = gActors[4];
    EXPECT_EQ(a.active, 1);
    EXPECT_EQ(a.type, ActorType::ENEMY);
    EXPECT_EQ(a.kind, 0);
    // Place p's actor is centred at (230 + 50p, 130) with a box 32 wide.
    EXPECT_EQ(a.centerX, 230);
    EXPECT_EQ(a.centerY, 130);
    EXPECT_EQ(a.alpha, 255);
    EXPECT_EQ(a.scale, 1.0f);
    EXPECT_EQ(a.scriptInts[2], 0) << "the old actor was cleared";
    EXPECT_EQ(a.right - a.left, 32);
}

TEST_F(Formation, AddEnemyCountsAndDifficulty)
{
    struct Case {
        int difficulty;
        std::vector<int> hp;   // places 0..3 before
        int count;             // before
        int place;             // filled, -1 none
        int countAfter, hpAfter;
    };
    const Case cases[] = {
        {2, {5, 5, 5, 0}, 4, -1, 4, 0},     // places 0..2 all up: nothing
        {3, {0, 0, 0, 0}, 1, 0, 1, 81},     // places 1..3 empty: the count stays
        {1, {9, 0, 0, 0}, 1, 1, 2, 18},     // the count grows to the new place
        {2, {9, 9, 0, 9}, 4, 2, 4, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        // Each case starts from fresh globals and actors, so no earlier case's enemies leak into
        // it.
        ResetBattleGlobals();
        ClearAllActors();
        CurrentSaveSlot().options[GameOption::DIFFICULTY] = c.difficulty;
        for (int i = 0; i < 4; ++i) {
            gCombatants[4 + i].hp = c.hp[i];
            // A place with HP holds type 1, and an empty place holds -1.
            gBattleEnemyTypes[i] = c.hp[i] > 0 ? 1 : -1;
            gReplacedEnemyTypes[i] = -1;
        }
        gEnemyCount = c.count;
        // A draw is scripted only when a place is to be filled; 130 plus the answer 0 is the
        // expected timer.
        if (c.place >= 0) rand.Script({{60, 0}});
        AddEnemy(0);
        EXPECT_EQ(rand.Pending(), 0u);
        EXPECT_EQ(gEnemyCount, c.countAfter);
        if (c.place >= 0) {
            EXPECT_EQ(gCombatants[4 + c.place].hp, c.hpAfter);
            EXPECT_EQ(gBattleEnemyTypes[c.place], 0);
            EXPECT_EQ(gReplacedEnemyTypes[c.place], -1) << "an empty place replaces nobody";
            EXPECT_EQ(gTurnTimers[4 + c.place], 130);
            EXPECT_EQ(gActors[4 + c.place].centerX, 230 + 50 * c.place);
        } else {
            for (int s = 4; s < 8; ++s) EXPECT_EQ(gActors[s].active, 0);
        }
    }
}

TEST_F(Formation, AddEnemyOnDifficulty1TruncatesTheDoubleProduct)
{
    // Type 1 has 40 HP: 40 x 0.7f = 27.9999995 gives 27 (a float product would give 28).
    ResetBattleGlobals();
    ClearAllActors();
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = 1;
    // Place 0 is taken, so the new enemy goes to place 1, and the count grows from 1 to 2.
    for (int i = 0; i < 4; ++i) {
        gCombatants[4 + i].hp = i == 0 ? 9 : 0;
        gBattleEnemyTypes[i] = i == 0 ? 0 : -1;
        gReplacedEnemyTypes[i] = -1;
    }
    gEnemyCount = 1;
    rand.Script({{60, 0}});
    AddEnemy(1);
    EXPECT_EQ(gBattleEnemyTypes[1], 1);
    EXPECT_EQ(gCombatants[5].hp, 27);
}
