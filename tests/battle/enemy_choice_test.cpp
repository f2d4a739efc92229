// Each enemy type's choice of action, power and skill name, with the draws scripted: every row
// names the draws its rule must ask for, so a rule that rolls when it should not (or the other
// way round) fails on the draw as well as on the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

// Fixture for every test below: it builds a battle slot, makes the first enemy place the acting
// combatant, and starts every enemy place at 10 HP so each one counts as standing until a row's
// setup says otherwise.
class EnemyChoice : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        MakeBattleSlot();
        gActingCombatant = kFirstEnemy;
        // Helpers count as fallen only at 0 HP, so rows that need a fallen helper zero that place
        // in their setup rather than relying on this start value.
        for (int place = 0; place < kEnemyPlaces; ++place) gCombatants[kFirstEnemy + place].hp = 10;
    }
};

// Short aliases keep the row tables readable; each is an EnemyAction value the rule may leave in
// gEnemyAction.
constexpr int A = EnemyAction::ATTACK;
constexpr int S = EnemyAction::SPECIAL;
constexpr int S2 = EnemyAction::SPECIAL_2;
constexpr int S3 = EnemyAction::SPECIAL_3;
constexpr int S4 = EnemyAction::SPECIAL_4;
constexpr int F = EnemyAction::FLEE;

// One scripted decision: the enemy's state before the choice, the draws the rule must take, and
// the action, power and skill name it must leave behind.
struct Row {
    const char* what;
    int type;
    // Written into the acting actor's actionCount just before the choice, so parity and modulo
    // rules see exactly this value.
    int counter;
    // Truncated toward zero, so 815 at 50 gives 407; rows that need an exact HP keep 100 here and
    // set the HP in setup, which runs after this is applied.
    int hpPercent;                 // of the type's unscaled HP
    // In the order the rule must ask for them; each is {max, answer} for a draw of rand(0..max),
    // so {2, 0} is a three-way die answering 0.
    std::vector<RandDraw> draws;
    int action;                    // as the rule picks it (before the unwritten-specials fallback)
    // Expected gEnemyActionPower; plain attacks expect 100 except where a type's rule scales its
    // attack, as types 104 and 115 do.
    int power;
    int name;                      // -1: no banner
    // Runs after Choose has reset HP, stat ups and the banner, so it can override any of them for
    // this row alone.
    std::function<void()> setup = {};
    // Written into the current save slot's difficulty option; the boss rows set 0 or 1 to reach
    // the rules that differ on lower settings.
    int difficulty = 2;
};

// Plays the row and answers the action the enemy's script is handed.
int Choose(const Row& r, TestRand& rand)
{
    // Set on every row so a row with a lower difficulty does not carry it into the next.
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = r.difficulty;
    gBattleEnemyTypes[0] = r.type;
    const int maxHp = GetEnemyType(r.type).maxHp;
    // The product is taken in 64 bits so a large maxHp times the percentage cannot overflow before
    // the division; e.g. 1200 at 75 gives 900.
    gCombatants[kFirstEnemy].hp = int(int64_t(maxHp) * r.hpPercent / 100);
    gActors[kFirstEnemy].actionCount = r.counter;
    // Helpers are restored to 10 HP on every row, so a place zeroed by an earlier row's setup does
    // not leave a helper fallen here.
    for (int place = 1; place < kEnemyPlaces; ++place) gCombatants[kFirstEnemy + place].hp = 10;
    // All stat ups of the acting enemy are cleared, so only a row's own setup makes speed, attack,
    // defence, barrier or regen up count.
    for (int& c : gCombatants[kFirstEnemy].up) c = 0;
    gHpHidden = 0;
    gNameBannerState = 0;
    // Banner state and skill name are reset so a rule that does not name a skill is seen as
    // leaving state 0 and name -1.
    gEnemySkillName = -1;
    // Setup comes after the resets and before the draws are scripted, so it may change HP, stat
    // ups, band or param but not the draw queue.
    if (r.setup) r.setup();
    // Each draw is queued separately, in row order, so the rule must take them in that order.
    for (const RandDraw& d : r.draws) rand.Script({d});
    ChooseEnemyAction();
    // A rule that asked for fewer draws than scripted fails here; one that asked for more takes an
    // unscripted draw and fails on the result.
    EXPECT_EQ(rand.Pending(), 0u) << r.what;
    // Draws the rule did not take are taken here, so they do not reach the next row.
    for (size_t i = r.draws.size() - std::min(rand.Pending(), r.draws.size()); i < r.draws.size(); ++i)
        SysGetRand(r.draws[i].max);
    // The answer is whatever ChooseEnemyAction left in gEnemyAction; power and banner are read
    // from their globals by Check.
    return gEnemyAction;
}

// Checks one row: the action, the power, and either no banner or a banner shown at timer 0
// carrying the row's skill name.
void Check(const Row& r, TestRand& rand)
{
    // Many rows share a label, so the trace adds type and counter to tell them apart.
    SCOPED_TRACE(testing::Message() << "type " << r.type << ", counter " << r.counter);
    EXPECT_EQ(Choose(r, rand), r.action) << r.what;
    EXPECT_EQ(gEnemyActionPower, r.power) << r.what;
    // A negative name means the banner must stay at state 0; otherwise state 1, timer 0 and the
    // exact skill name are all required.
    if (r.name < 0) {
        EXPECT_EQ(gNameBannerState, 0) << r.what;
    } else {
        EXPECT_EQ(gNameBannerState, 1) << r.what;
        EXPECT_EQ(gNameBannerTimer, 0) << r.what;
        EXPECT_EQ(gEnemySkillName, r.name) << r.what;
    }
}

// "1 in n: special `name`, power `power`": the special when rand(0..n-1) answers 0, a plain
// attack with no banner on every other answer.
void AddDice(std::vector<Row>& rows, int type, int n, int name, int power)
{
    // The hit row scripts the single draw {n - 1, 0}; e.g. n 3 asks for rand(0..2) and expects the
    // special when it answers 0.
    rows.push_back({"1 in n: the roll comes up", type, 0, 100, {{n - 1, 0}}, S, power, name});
    // Every other answer 1..n-1 becomes its own row expecting a plain attack at power 100 with no
    // banner, so a die that hits on more than 0 fails.
    for (int v = 1; v < n; ++v)
        rows.push_back({"1 in n: the roll fails", type, 0, 100, {{n - 1, v}}, A, 100, -1});
}

}  // namespace

// Non-boss rules: fixed specials, stat-up gates, counter cycles, HP thresholds and helper counts,
// each row naming the draws it needs.
TEST_F(EnemyChoice, OrdinaryTypes)
{
    // Helpers that build setup closures: up sets one stat up of the acting enemy, placeHp sets one
    // place's HP, and hpIs sets the acting enemy's HP exactly, overriding hpPercent.
    const auto up = [](int i, int v) { return [i, v] { gCombatants[kFirstEnemy].up[i] = v; }; };
    const auto placeHp = [](int place, int hp) { return [place, hp] { gCombatants[kFirstEnemy + place].hp = hp; }; };
    const auto hpIs = [](int hp) { return [hp] { gCombatants[kFirstEnemy].hp = hp; }; };
    // Leaves place 2 as the one helper standing, the same shape as the inline setup further down
    // that leaves place 3.
    const auto twoHelpersDown = [] {
        gCombatants[kFirstEnemy + 1].hp = 0;
        gCombatants[kFirstEnemy + 3].hp = 0;
    };
    // Rows with an empty draw list also prove the rule takes no draw in that case, such as a
    // stat-up gate that skips its die.
    std::vector<Row> rows = {
        {"no rule: type 0", 0, 0, 100, {}, A, 100, -1},
        {"no rule: type 123", 123, 0, 100, {}, A, 100, -1},
        {"4 rolls its special", 4, 0, 100, {{2, 0}}, S, 100, 2},
        {"4 misses the roll", 4, 0, 100, {{2, 1}}, A, 100, -1},
        {"4 with speed up does not roll", 4, 0, 100, {}, A, 100, -1, up(StatUp::UP_SPEED, 5)},
        {"6 rolls its special", 6, 0, 100, {{2, 0}}, S, 100, 3},
        {"6 misses the roll", 6, 0, 100, {{2, 2}}, A, 100, -1},
        {"6 with attack up does not roll", 6, 0, 100, {}, A, 100, -1, up(StatUp::UP_ATTACK, 1)},
        {"7 without defence up", 7, 3, 100, {}, S, 100, 1},
        {"7 with defence up", 7, 3, 100, {}, A, 100, -1, up(StatUp::UP_DEFENCE, 1)},
        {"12 always", 12, 5, 100, {}, S, 100, 9},
        {"14 first action", 14, 0, 100, {}, S, 100, 3},
        {"14 second action", 14, 1, 100, {}, A, 100, -1},
        {"15 flees on 1", 15, 1, 100, {{2, 1}}, F, 100, -1},
        {"15 flees on 1, even counter", 15, 2, 100, {{2, 1}}, F, 100, -1},
        {"15 odd counter", 15, 1, 100, {{2, 0}}, S, 150, 7},
        {"15 odd counter, draw 2", 15, 3, 100, {{2, 2}}, S, 150, 7},
        {"15 even counter", 15, 2, 100, {{2, 2}}, A, 100, -1},
        {"15 even counter, draw 0", 15, 0, 100, {{2, 0}}, A, 100, -1},
        {"24 rolls its special", 24, 0, 100, {{2, 0}}, S, 100, 3},
        {"24 misses the roll", 24, 0, 100, {{2, 1}}, A, 100, -1},
        {"24 with attack up does not roll", 24, 0, 100, {}, A, 100, -1, up(StatUp::UP_ATTACK, 2)},
        {"55 rolls its special", 55, 0, 100, {{2, 0}}, S, 100, 3},
        {"55 misses the roll", 55, 0, 100, {{2, 2}}, A, 100, -1},
        {"55 with attack up does not roll", 55, 0, 100, {}, A, 100, -1, up(StatUp::UP_ATTACK, 1)},
        {"25 counter 2", 25, 2, 100, {}, S, 80, 16},
        {"25 counter 5", 25, 5, 100, {}, S, 80, 16},
        {"25 counter 3", 25, 3, 100, {}, A, 100, -1},
        {"25 counter 0", 25, 0, 100, {}, A, 100, -1},
        {"26 without speed up", 26, 0, 100, {}, S, 100, 2},
        {"26 with speed up", 26, 0, 100, {}, A, 100, -1, up(StatUp::UP_SPEED, 1)},
        {"27 without speed up", 27, 4, 100, {}, S, 100, 17},
        {"27 with speed up", 27, 4, 100, {}, A, 100, -1, up(StatUp::UP_SPEED, 3)},
        {"30 rolls its special", 30, 0, 100, {{2, 0}}, S, 100, 15},
        {"30 misses the roll", 30, 0, 100, {{2, 1}}, A, 100, -1},
        {"30 with attack up does not roll", 30, 0, 100, {}, A, 100, -1, up(StatUp::UP_ATTACK, 1)},
        {"105 rolls its special", 105, 0, 100, {{2, 0}}, S, 100, 15},
        {"105 misses the roll", 105, 0, 100, {{2, 2}}, A, 100, -1},
        {"105 with attack up does not roll", 105, 0, 100, {}, A, 100, -1, up(StatUp::UP_ATTACK, 4)},
        {"31 all three standing: no roll", 31, 0, 100, {}, A, 100, -1},
        {"31 one fallen, rolls 1", 31, 0, 100, {{1, 1}}, S, 100, 20, placeHp(2, 0)},
        {"31 one fallen, rolls 0", 31, 0, 100, {{1, 0}}, A, 100, -1, placeHp(1, 0)},
        {"31 place 3 fallen: the three stand", 31, 0, 100, {}, A, 100, -1, placeHp(3, 0)},
        {"40 counter 3", 40, 3, 100, {}, S, 75, 25},
        {"40 counter 0", 40, 0, 100, {}, S, 75, 25},
        {"40 counter 1", 40, 1, 100, {}, A, 100, -1},
        {"40 counter 5", 40, 5, 100, {}, A, 100, -1},
        {"45 counter even", 45, 4, 100, {}, S, 75, 28},
        {"45 counter odd", 45, 3, 100, {}, A, 100, -1},
        {"46 counter 5", 46, 5, 100, {}, S, 100, 29},
        {"46 counter 4", 46, 4, 100, {}, S, 100, 29},
        {"46 counter 6", 46, 6, 100, {}, A, 100, -1},
        {"46 counter 7", 46, 7, 100, {}, A, 100, -1},
        {"52 first action, HP shown", 52, 0, 100, {}, S, 100, 32},
        {"52 first action, HP hidden", 52, 0, 100, {}, A, 100, -1, [] { gHpHidden = 1; }},
        {"52 second action", 52, 1, 100, {}, A, 100, -1},
        // 57: HP 1200, three quarters 900.
        {"57 at three quarters", 57, 0, 75, {{1, 0}}, S, 100, 36},
        {"57 at three quarters, roll fails", 57, 0, 75, {{1, 1}}, A, 100, -1},
        {"57 one above three quarters", 57, 0, 100, {}, A, 100, -1, hpIs(901)},
        {"57 above three quarters", 57, 0, 90, {}, A, 100, -1},
        // 58: HP 2555, half 1277; 112: HP 3000, half 1500.
        {"58 at half", 58, 0, 100, {{1, 0}}, S, 150, 31, hpIs(1277)},
        {"58 at half, roll fails", 58, 0, 100, {{1, 1}}, A, 100, -1, hpIs(1277)},
        {"58 one above half", 58, 0, 100, {}, A, 100, -1, hpIs(1278)},
        {"112 at half", 112, 0, 100, {{1, 0}}, S, 150, 31, hpIs(1500)},
        {"112 at half, roll fails", 112, 0, 100, {{1, 1}}, A, 100, -1, hpIs(1500)},
        {"112 one above half", 112, 0, 100, {}, A, 100, -1, hpIs(1501)},
        {"62 first action", 62, 0, 100, {}, S, 100, 32},
        {"62 second action", 62, 1, 100, {}, A, 100, -1},
        {"64 all three standing: no roll", 64, 0, 100, {}, A, 100, -1},
        {"64 one fallen, rolls 0", 64, 0, 100, {{2, 0}}, S, 100, 20, placeHp(1, 0)},
        {"64 one fallen, rolls 2", 64, 0, 100, {{2, 2}}, A, 100, -1, placeHp(2, 0)},
        {"64 place 3 fallen: the three stand", 64, 0, 100, {}, A, 100, -1, placeHp(3, 0)},
        {"66 rolls its special", 66, 0, 100, {{2, 0}}, S, 100, 40},
        {"66 misses the roll", 66, 0, 100, {{2, 1}}, A, 100, -1},
        {"66 barrier up: no roll", 66, 0, 100, {}, A, 100, -1, up(StatUp::UP_BARRIER, 3)},
        {"74 rolls 1", 74, 0, 100, {{1, 1}}, S, 75, 42},
        {"74 rolls 0", 74, 0, 100, {{1, 0}}, A, 100, -1},
        {"75 two helpers standing", 75, 0, 100, {}, A, 100, -1, placeHp(3, 0)},
        {"75 one helper standing", 75, 0, 100, {{1, 0}}, S, 100, 0, [] {
             // Places 1 and 2 fall, leaving place 3 as the one helper standing.
             gCombatants[kFirstEnemy + 1].hp = 0;
             gCombatants[kFirstEnemy + 2].hp = 0;
         }},
        {"75 one helper standing, roll fails", 75, 0, 100, {{1, 1}}, A, 100, -1, twoHelpersDown},
        {"100 three helpers standing", 100, 0, 100, {}, A, 100, -1},
        {"100 one helper standing", 100, 0, 100, {{1, 0}}, S, 100, 0, twoHelpersDown},
        {"100 one helper standing, roll fails", 100, 0, 100, {{1, 1}}, A, 100, -1, twoHelpersDown},
        {"82 flees", 82, 0, 100, {{2, 1}}, F, 100, -1},
        {"82 stays on 0", 82, 0, 100, {{2, 0}}, A, 100, -1},
        {"82 stays on 2", 82, 0, 100, {{2, 2}}, A, 100, -1},
        // 101: HP 2400, 60 % is 1440.
        {"101 below 60", 101, 0, 60, {{1, 0}}, S, 75, 4},
        {"101 below 60, roll fails", 101, 0, 60, {{1, 1}}, A, 100, -1},
        {"101 one above 60", 101, 0, 100, {}, A, 100, -1, hpIs(1441)},
        {"101 above 60", 101, 0, 61, {}, A, 100, -1},
        // 104: HP 815, half is 407.5.
        {"104 attacks at 33", 104, 0, 100, {}, A, 33, -1},
        {"104 below half, special", 104, 0, 50, {{2, 0}}, S, 200, 11},
        {"104 below half, attack", 104, 0, 50, {{2, 1}}, A, 33, -1},
        {"104 at 407 rolls", 104, 0, 100, {{2, 2}}, A, 33, -1, hpIs(407)},
        {"104 at 408 does not roll", 104, 0, 100, {}, A, 33, -1, hpIs(408)},
        // 106: HP 6000, 40 % is 2400.
        {"106 below 40", 106, 0, 100, {{1, 0}}, S, 100, 18, hpIs(2400)},
        {"106 below 40, roll fails", 106, 0, 100, {{1, 1}}, A, 100, -1, hpIs(2400)},
        {"106 one above 40", 106, 0, 100, {}, A, 100, -1, hpIs(2401)},
        {"108 counter 7", 108, 7, 100, {}, S, 300, 22},
        {"108 counter 3", 108, 3, 100, {}, S, 300, 22},
        {"108 counter 4", 108, 4, 100, {}, A, 100, -1},
        {"108 counter 2", 108, 2, 100, {}, A, 100, -1},
        {"109 counter 0", 109, 0, 100, {}, S, 100, 24},
        {"109 counter 4", 109, 4, 100, {}, S, 100, 24},
        {"109 counter 1", 109, 1, 100, {}, A, 100, -1},
        {"109 counter 3", 109, 3, 100, {}, A, 100, -1},
        // 110: HP 20000, half 10000.
        {"110 below half, even", 110, 2, 40, {}, S, 100, 27},
        {"110 below half, odd", 110, 3, 40, {}, A, 100, -1},
        {"110 at half, even", 110, 0, 100, {}, S, 100, 27, hpIs(10000)},
        {"110 above half, one in four", 110, 3, 90, {{3, 0}}, S, 100, 27},
        {"110 above half, even counter, roll 1", 110, 2, 100, {{3, 1}}, A, 100, -1, hpIs(10001)},
        {"110 above half, roll 3", 110, 0, 90, {{3, 3}}, A, 100, -1},
        // 114: HP 29815, half is 14907.5.
        {"114 below half, even", 114, 2, 50, {}, A, 150, -1},
        {"114 below half, odd", 114, 3, 50, {}, S, 275, 33},
        {"114 at 14907, odd", 114, 1, 100, {}, S, 275, 33, hpIs(14907)},
        {"114 at 14908, counter 1", 114, 1, 100, {}, A, 100, -1, hpIs(14908)},
        {"114 above half, counter 5", 114, 5, 80, {}, S, 150, 33},
        {"114 above half, counter 2", 114, 2, 80, {}, S, 150, 33},
        {"114 above half, counter 4", 114, 4, 80, {}, A, 100, -1},
        {"116 counter 0", 116, 0, 100, {}, S, 50, 25},
        {"116 counter 3", 116, 3, 100, {}, S, 50, 25},
        {"116 counter 1", 116, 1, 100, {}, A, 100, -1},
        {"116 counter 2", 116, 2, 100, {}, A, 100, -1},
        // 117: HP 50000, half 25000.
        {"117 below half without regen", 117, 0, 49, {}, S, 100, 15},
        {"117 at half without regen", 117, 0, 100, {}, S, 100, 15, hpIs(25000)},
        {"117 one above half", 117, 0, 100, {}, A, 100, -1, hpIs(25001)},
        {"117 below half with regen", 117, 0, 40, {}, A, 100, -1, up(StatUp::UP_REGEN, 1)},
        {"118 speed up", 118, 0, 100, {}, A, 100, -1, up(StatUp::UP_SPEED, 2)},
        {"118 no speed up", 118, 0, 100, {}, S, 100, 24},
        // 119: HP 22000, half 11000.
        {"119 at half", 119, 0, 100, {{1, 0}}, S, 100, 36, hpIs(11000)},
        {"119 at half, roll fails", 119, 0, 100, {{1, 1}}, A, 100, -1, hpIs(11000)},
        {"119 one above half", 119, 0, 100, {}, A, 100, -1, hpIs(11001)},
    };
    // The rules that are a die alone: {type, n of "1 in n", special, power}.
    const int dice[][4] = {
        {8, 3, 6, 100}, {33, 3, 6, 100}, {9, 3, 69, 100}, {10, 3, 7, 200}, {11, 2, 5, 100},
        {13, 3, 4, 75}, {80, 3, 4, 75}, {18, 3, 10, 100}, {65, 3, 10, 100}, {21, 2, 14, 60},
        {22, 2, 13, 100}, {23, 2, 12, 200}, {29, 3, 70, 100}, {53, 3, 70, 100}, {36, 3, 3, 100},
        {38, 3, 2, 100}, {39, 3, 23, 200}, {41, 3, 22, 200}, {42, 3, 26, 100}, {43, 3, 14, 75},
        {44, 2, 10, 100}, {47, 3, 24, 75}, {51, 3, 30, 100}, {56, 3, 35, 300}, {81, 3, 35, 300},
        {59, 3, 37, 250}, {60, 3, 11, 600}, {61, 3, 38, 300}, {63, 3, 39, 100}, {67, 3, 34, 250},
        {113, 3, 34, 250}, {68, 3, 17, 100}, {69, 3, 41, 300}, {70, 3, 8, 200}, {102, 3, 8, 200},
        {120, 3, 8, 200}, {71, 3, 19, 100}, {73, 2, 7, 200}, {76, 3, 22, 300}, {77, 3, 27, 100},
        {78, 3, 1, 100}, {79, 3, 13, 100}, {83, 3, 31, 150},
    };
    // Each entry expands into one hit row and n - 1 miss rows; e.g. {11, 2, 5, 100} adds a special
    // 5 at power 100 on {1, 0} and an attack on {1, 1}.
    for (const auto& d : dice) AddDice(rows, d[0], d[1], d[2], d[3]);
    // Every row shares the fixture's rand; Choose drains any draws a row left, so each row starts
    // with none pending.
    for (const Row& r : rows) Check(r, rand);
}

// Types with no rule must attack at power 100 with no draw and no banner, whatever their counter
// or HP.
TEST_F(EnemyChoice, TypesWithoutARuleAttackWithoutADraw)
{
    std::vector<int> types = {0, 1, 2, 3, 5, 16, 17, 19, 20, 28, 32, 34, 35, 37, 48, 49, 50, 54, 72};
    // Types 84 through 99 are all ruleless.
    for (int t = 84; t <= 99; ++t) types.push_back(t);
    // Every type from 123 up to the last type is ruleless.
    for (int t = 123; t < kEnemyTypes; ++t) types.push_back(t);
    for (int type : types) {
        // Counters 0 to 3 cover both parities and the first few values of the modulo cycles other
        // types use, at full and at 10 % HP.
        for (int counter : {0, 1, 2, 3}) {
            Check({"no rule", type, counter, 100, {}, A, 100, -1}, rand);
            Check({"no rule, low HP", type, counter, 10, {}, A, 100, -1}, rand);
        }
    }
}

// A ruleless type still counts its decisions: three calls from 0 leave actionCount at 3.
TEST_F(EnemyChoice, TheCounterCountsEveryDecision)
{
    gBattleEnemyTypes[0] = 0;
    gActors[kFirstEnemy].actionCount = 0;
    for (int i = 0; i < 3; ++i) ChooseEnemyAction();
    EXPECT_EQ(gActors[kFirstEnemy].actionCount, 3);
}

// Boss rules read the HP band and the actor's param as well as HP, counter and difficulty, and
// several name their plain attack too.
TEST_F(EnemyChoice, Bosses)
{
    // param sets the acting actor's param before the choice; band sets gBossHpBand, the band the
    // boss was last seen in.
    const auto param = [](int v) { return [v] { gActors[kFirstEnemy].param = v; }; };
    const auto band = [](int v) { return [v] { gBossHpBand = v; }; };
    // Several rows start from a counter that the band change resets, as the rows labelled counter
    // reset show, so the expected action follows the reset count, not the scripted one.
    const std::vector<Row> rows = {
        {"103 high: named attack", 103, 0, 100, {}, A, 100, 56},
        {"103 below 75, r3 0", 103, 3, 70, {}, S, 150, 57},
        {"103 below 50, r3 0", 103, 0, 50, {}, S2, 100, 58},
        {"103 below 50, r3 1", 103, 1, 50, {}, S, 150, 57},
        {"103 below 25, hard, r3 0, heads", 103, 0, 25, {{1, 0}}, S2, 100, 58},
        {"103 below 25, hard, r3 1, tails", 103, 1, 25, {{1, 1}}, S3, 130, 59},
        {"103 below 25, r3 2", 103, 2, 25, {}, S, 130, 57},
        {"103 below 25, difficulty 0", 103, 0, 25, {}, S, 130, 57, {}, 0},
        {"107 asked for its fourth", 107, 4, 100, {}, S4, 100, 68, param(11)},
        {"107 high, odd", 107, 1, 100, {}, S, 40, 61},
        {"107 high, even", 107, 2, 100, {}, A, 100, 60},
        {"107 middle, fresh band: counter reset", 107, 5, 70, {}, S2, 70, 62, band(0)},
        {"107 middle, counter 2", 107, 2, 70, {}, S, 40, 61, band(1)},
        {"107 low from middle: counter reset", 107, 5, 30, {}, S3, 100, 63, band(1)},
        {"107 low from high: no reset", 107, 3, 30, {}, S, 40, 61, [] {
             // Starts from band 0 with a regen stat up of 5, so the low-HP choice is made without
             // the counter reset the middle band gives.
             gBossHpBand = 0;
             gCombatants[kFirstEnemy].up[StatUp::UP_REGEN] = 5;
         }},
        {"107 low, counter 2 (r 1)", 107, 2, 30, {}, S2, 70, 62, band(2)},
        {"111 high", 111, 1, 100, {}, A, 100, 64},
        {"111 middle, r3 1", 111, 1, 50, {}, S, 150, 65, band(1)},
        {"111 low, hard, r3 0", 111, 3, 20, {}, S3, 100, 67, band(2)},
        {"111 low, easy, r3 0", 111, 3, 20, {}, S, 150, 65, band(2), 0},
        {"115 high", 115, 0, 100, {}, A, 50, 51},
        {"115 middle r3 0", 115, 3, 50, {}, S2, 50, 52, band(1)},
        {"115 low r3 2, easy", 115, 2, 20, {}, S, 100, 53, band(2), 0},
        {"115 low r3 2, hard", 115, 2, 20, {}, S, 200, 53, band(2), 1},
        {"115 low r3 1", 115, 4, 20, {}, S3, 50, 55, band(2)},
        {"121 high r3 1", 121, 1, 100, {}, S3, 100, 46},
        {"121 middle odd", 121, 1, 50, {}, S, 75, 44},
        {"121 low hard r3 1", 121, 1, 30, {}, S2, 45, 45},
        {"121 low easy r3 1", 121, 1, 30, {}, A, 100, 43, {}, 0},
        {"122 asked for 48", 122, 0, 100, {}, S, 200, 48, param(8)},
        {"122 told to wait", 122, 2, 100, {}, A, 100, 47, param(7)},
        {"122 low r4 3 on difficulty 2", 122, 3, 40, {}, S3, 100, 50},
        {"122 low r4 3 on difficulty 1", 122, 3, 40, {}, A, 100, 47, {}, 1},
        {"122 high r3 2", 122, 2, 100, {}, S, 200, 48},
    };
    // Band and param are cleared before every row, since ChooseEnemyAction itself can move the
    // band and a row's setup can leave param set.
    for (const Row& r : rows) {
        gBossHpBand = 0;
        gActors[kFirstEnemy].param = 0;
        Check(r, rand);
    }
}

// Type 111 at half HP: the first decision there moves the band and restarts the counter, later
// ones in the same band do not.
TEST_F(EnemyChoice, BossBandsRestartTheCycleOnce)
{
    gBattleEnemyTypes[0] = 111;
    const int maxHp = GetEnemyType(111).maxHp;
    gBossHpBand = 0;
    gActors[kFirstEnemy].actionCount = 7;
    // Half of maxHp puts type 111 in band 1 starting from band 0.
    gCombatants[kFirstEnemy].hp = maxHp / 2;
    ChooseEnemyAction();
    EXPECT_EQ(gBossHpBand, 1);
    // The count of 7 is reset to 0 on entering band 1, then raised to 1 by this decision.
    EXPECT_EQ(gActors[kFirstEnemy].actionCount, 1);   // reset, then counted
    // Same band again: no reset, so the count only rises to 2.
    ChooseEnemyAction();
    EXPECT_EQ(gActors[kFirstEnemy].actionCount, 2);
    // Healed above the band: back to 0 without a reset.
    gCombatants[kFirstEnemy].hp = maxHp;
    // Back at full HP the band returns to 0 and the count rises to 3 rather than being reset.
    ChooseEnemyAction();
    EXPECT_EQ(gBossHpBand, 0);
    EXPECT_EQ(gActors[kFirstEnemy].actionCount, 3);
    EXPECT_EQ(gActors[kFirstEnemy].param, 0);
    // Param 11 is the value the type 107 row uses to ask for its fourth special; here it must
    // survive a type 111 decision unchanged.
    gActors[kFirstEnemy].param = 11;
    ChooseEnemyAction();
    EXPECT_EQ(gActors[kFirstEnemy].param, 11);   // only type 107 answers to it
}
