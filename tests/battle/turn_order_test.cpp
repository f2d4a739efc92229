// Turn order: the delay table, choosing the next turn, act-next, counter ageing, the heals and the
// poison of a turn's start, the restored command cursor, the strikes of skill 0, and escaping.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "support/battle_kit.h"

namespace {

class TurnOrder : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();
    }

    // Character ch's speed stat becomes exactly `speed`.
    static void SetSpeed(int ch, int speed)
    {
        gCharacters[ch].base[StatKind::SPEED] = 0;
        CurrentSaveSlot().training[8 * ch + 3] = speed;
    }

    // The combatant whose turn starts next: everybody else waits longer.
    static void NextIs(int c, int timer = 10)
    {
        for (int k = 0; k < kCombatants; ++k)
            if (gTurnTimers[k] != -1) gTurnTimers[k] = 500;
        gTurnTimers[c] = timer;
    }

    // After member 0's turn, enemy 4 (type 0, delay 203) takes an act-next turn from a timer of
    // 202, which lowers it to -1.
    static void ActNextFrom202()
    {
        gActingCombatant = 0;
        gCombatants[4].actNext = 1;
        gTurnTimers[4] = 202;
        StartNextTurn();
    }
};

}  // namespace

TEST_F(TurnOrder, DelayTable)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int combatant;
        int delay;
    };
    const Case cases[] = {
        {"speed 0", [] { SetSpeed(0, 0); }, 0, 220},
        {"speed up", [] { SetSpeed(0, 0); gCombatants[0].up[StatUp::UP_SPEED] = 5; }, 0, 153},
        {"speed down", [] { SetSpeed(0, 0); gCombatants[0].down[StatDown::DOWN_SPEED] = 5; }, 0, 330},
        {"up wins over down",
         [] {
             SetSpeed(0, 0);
             gCombatants[0].up[StatUp::UP_SPEED] = 5;
             gCombatants[0].down[StatDown::DOWN_SPEED] = 5;
         },
         0, 153},
        {"accessory 7 and speed up",
         [] {
             SetSpeed(0, 0);
             WearAccessories(0, {7});
             gCombatants[0].up[StatUp::UP_SPEED] = 5;
         },
         0, 76},
        {"accessories 7 and 9 halve once", [] { SetSpeed(0, 0); WearAccessories(0, {9, 7}); }, 0, 110},
        {"200 x 0.7 is 139", [] { SetSpeed(1, 40); gCombatants[1].up[StatUp::UP_SPEED] = 1; }, 1, 139},
        {"fast enough for the floor", [] { SetSpeed(1, 500); }, 1, 10},
        {"enemy type 0, difficulty 2", [] {}, 4, 203},
        {"difficulty 0: 17 x 0.6 is 10",
         [] { CurrentSaveSlot().options[GameOption::DIFFICULTY] = 0; }, 4, 210},
        {"difficulty 1", [] { CurrentSaveSlot().options[GameOption::DIFFICULTY] = 1; }, 4, 207},
        {"difficulty 3", [] { CurrentSaveSlot().options[GameOption::DIFFICULTY] = 3; }, 4, 186},
        {"type 27 halves", [] { gBattleEnemyTypes[0] = 27; }, 4, 102},
        {"type 15 on difficulty 3",
         [] {
             gBattleEnemyTypes[0] = 15;
             CurrentSaveSlot().options[GameOption::DIFFICULTY] = 3;
         },
         4, 10},
    };
    for (const Case& c : cases) {
        InitStaticTables();
        MakeBattleSlot();
        StartQuietBattle();
        c.setUp();
        EXPECT_EQ(GetTurnDelay(c.combatant), c.delay) << c.what;
    }
}

TEST_F(TurnOrder, SmallestTimerActsAndTimePasses)
{
    SetSpeed(0, 0);
    gCombatants[4].gone = 0;
    gCombatants[1].skillPoints = 95;
    // All three members stand at 70: the lowest index goes first.
    StartNextTurn();
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
    EXPECT_EQ(gActingCombatant, 0);
    EXPECT_EQ(gTurnElapsed, 70);
    const int after[8] = {0, 0, 0, -1, 20, -1, -1, -1};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(gTurnTimers[c], after[c]) << c;
    EXPECT_EQ(gCombatants[0].skillPoints, 57);
    EXPECT_EQ(gCombatants[1].skillPoints, 100) << "capped";
    EXPECT_EQ(gCombatants[4].skillPoints, 57) << "enemies gather points too";
    EXPECT_EQ(gCombatants[5].skillPoints, 50) << "no timer, no points";

    // Member 0 waited and used an item: 220 quartered, then halved.
    gWaitChosen = 1;
    gItemUsedThisTurn = 1;
    StartNextTurn();
    EXPECT_EQ(gTurnTimers[0], 27);
    EXPECT_EQ(gActingCombatant, 1);
    EXPECT_EQ(gTurnElapsed, 0);
    EXPECT_EQ(gWaitChosen, 0);
    EXPECT_EQ(gItemUsedThisTurn, 0);

    // An enemy that vanished is not charged for its turn.
    gActingCombatant = 4;
    gCombatants[4].gone = 1;
    gTurnTimers[4] = 20;
    gTurnTimers[1] = gTurnTimers[2] = 30;
    StartNextTurn();
    EXPECT_EQ(gActingCombatant, 4);
    EXPECT_EQ(gTurnTimers[4], 0);
}

TEST_F(TurnOrder, ActNextTakesTheTurnWithoutTimePassing)
{
    gActingCombatant = 0;
    SetSpeed(0, 0);
    gCombatants[4].actNext = 1;
    gCombatants[1].up[StatUp::UP_ATTACK] = 30;
    gCombatants[2].hits[5] = 40;
    gBattlePhaseTimer = 77;
    StartNextTurn();
    EXPECT_EQ(gActingCombatant, 4);
    EXPECT_EQ(gCombatants[4].actNext, 0);
    EXPECT_EQ(gTurnTimers[0], 70 + 220) << "the finished turn is charged";
    EXPECT_EQ(gTurnTimers[4], 90 - 203) << "its own delay is taken off in advance";
    EXPECT_EQ(gTurnTimers[1], 70) << "no time passes";
    EXPECT_EQ(gCombatants[1].skillPoints, 50);
    EXPECT_EQ(gCombatants[1].up[StatUp::UP_ATTACK], 30) << "nothing ages";
    EXPECT_EQ(gCombatants[2].hits[5], -1);
    EXPECT_EQ(gBattlePhaseTimer, 0);

    // A request of a combatant that takes no part is dropped.
    gCombatants[6].actNext = 1;
    StartNextTurn();
    EXPECT_EQ(gCombatants[6].actNext, 0);
    EXPECT_NE(gActingCombatant, 6);
}

TEST_F(TurnOrder, AnActNextTurnThatLowersTheTimerToMinusOneKeepsTheEnemyInTheBattle)
{
    // Type 0's delay is 203: from 202 the act-next turn lowers the enemy's timer to -1, the mark
    // of one that takes no part. It is still in the battle: its turn is charged afterwards, it
    // does not count as beaten meanwhile, and it acts again.
    ActNextFrom202();
    ASSERT_EQ(gActingCombatant, 4);
    ASSERT_EQ(gTurnTimers[4], -1);
    CheckEnemiesDefeated(0);
    EXPECT_EQ(gVictoryState, 0) << "the acting enemy is not beaten";
    int icons[8], combatants[8], at[8];
    ProjectTurnOrder(icons, combatants, at);
    EXPECT_EQ(combatants[0], 4) << "the turn order shows it acting";

    StartNextTurn();
    EXPECT_EQ(gTurnTimers[4] + gTurnElapsed, 202) << "its charge cancels the act-next lowering";
    bool actedAgain = false;
    for (int turn = 0; turn < 8 && !actedAgain; ++turn) {
        actedAgain = gActingCombatant == 4;
        StartNextTurn();
    }
    EXPECT_TRUE(actedAgain);
}

TEST_F(TurnOrder, AnEnemyThatFallsOrVanishesOnItsActNextTurnLeavesTheTurnsForGood)
{
    // Enemy 4 takes an act-next turn (its timer lowered to -1, as above) and falls to a blow or
    // vanishes during it. Alone, the battle is won at once; beside another enemy, the turns go on
    // as usual and the one that left never acts again.
    struct Case {
        const char* what;
        bool vanish, alone;
    };
    const Case cases[] = {{"falls, alone", false, true},
                          {"vanishes, alone", true, true},
                          {"falls beside another", false, false},
                          {"vanishes beside another", true, false}};
    UseStandInScripts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeBattleSlot();
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        if (!c.alone) AddEnemy(0);
        ASSERT_EQ(gEnemyCount, c.alone ? 1 : 2);
        enemyScript = [&c](int slot, int age) {
            if (slot != kFirstEnemy || gActingCombatant != kFirstEnemy) return StandInEnemy()(slot, age);
            if (gBattlePhase != BattlePhase::ENEMY_ACTION) return;
            if (c.vanish) {
                RunEnemyVanish(slot, 20);
            } else if (age == 10) {
                gCombatants[slot].hits[0] = 999999;
                HitEnemy(slot, 0, 1);
            }
        };
        ActNextFrom202();
        ASSERT_EQ(gActingCombatant, 4);
        ASSERT_EQ(gTurnTimers[4], -1);

        // Its own turn plays out; then the members wait at each of their turns, and the enemies
        // play their stand-ins.
        const auto frame = [this] {
            const int a = gActingCombatant;
            if (gBattlePhase == BattlePhase::TURN && a >= 0 && a < kFirstEnemy && gBattlePhaseTimer > 3)
                StartNextTurn();
            RunBattleFrame();
        };
        for (int f = 0; f < 300 && gActingCombatant == kFirstEnemy && gVictoryState == 0; ++f) frame();
        int enemyTurns = 0, acted4 = 0;
        for (int f = 0; f < 3000 && gVictoryState == 0 && enemyTurns < 6; ++f) {
            const bool acting = gBattlePhase == BattlePhase::ENEMY_ACTION;
            frame();
            if (!acting && gBattlePhase == BattlePhase::ENEMY_ACTION) {
                ++enemyTurns;
                acted4 += gActingCombatant == kFirstEnemy;
            }
        }
        EXPECT_EQ(acted4, 0) << "it never acts again";
        EXPECT_EQ(gTurnTimers[4], -1);
        if (c.alone) {
            EXPECT_EQ(gVictoryState, 1);
            EXPECT_EQ(CurrentSaveSlot().enemyKills[0], c.vanish ? 0 : 1);
        } else {
            EXPECT_EQ(gVictoryState, 0);
            EXPECT_EQ(enemyTurns, 6) << "the other enemy's turns go on";
        }
        EXPECT_EQ(gGuardReleases, 0);
    }
}

TEST_F(TurnOrder, CountersAgeByTheElapsedTicks)
{
    NextIs(2, 30);
    Combatant& m = gCombatants[0];
    m.up[StatUp::UP_SPEED] = 5;
    m.up[StatUp::UP_ATTACK] = 100;
    m.up[StatUp::UP_AUTO_REVIVE] = 2;
    m.down[7] = 4;
    m.down[15] = 31;
    Combatant& e = gCombatants[4];
    e.down[StatDown::DOWN_SLEEP] = 10;
    e.down[StatDown::DOWN_POISON] = 40;
    gActors[4].action = EnemyAction::ATTACK;
    gActors[4].actionTime = 12;
    StartNextTurn();
    EXPECT_EQ(gTurnElapsed, 30);
    EXPECT_EQ(m.up[StatUp::UP_SPEED], 0) << "never below 0";
    EXPECT_EQ(m.up[StatUp::UP_ATTACK], 70);
    EXPECT_EQ(m.up[StatUp::UP_AUTO_REVIVE], 2);
    EXPECT_EQ(m.down[7], 4);
    EXPECT_EQ(m.down[15], 1);
    EXPECT_EQ(e.down[StatDown::DOWN_SLEEP], 0);
    EXPECT_EQ(e.down[StatDown::DOWN_POISON], 10);
    EXPECT_EQ(gActors[4].action, EnemyAction::IDLE) << "waking up restarts the normal look";
    EXPECT_EQ(gActors[4].actionTime, -1);
}

TEST_F(TurnOrder, MemberHealAndPoisonAtTheTurnStart)
{
    const int twentieth = GetMaxHp(1) / 20;
    ASSERT_GT(twentieth, 0);

    // Poison and regeneration together: both numbers show, only the damage rolls in.
    NextIs(1);
    gCombatants[1].up[StatUp::UP_REGEN] = 100;
    gCombatants[1].down[StatDown::DOWN_POISON] = 100;
    StartNextTurn();
    EXPECT_EQ(gCombatants[1].pendingHp, twentieth);
    auto heals = Effects(EffectKind::EFFECT_HEAL_NUMBER);
    auto damage = Effects(EffectKind::EFFECT_DAMAGE_NUMBER);
    ASSERT_EQ(heals.size(), 1u);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(heals[0]->param, twentieth);
    EXPECT_EQ(damage[0]->param, twentieth);
    EXPECT_EQ(heals[0]->centerX, 60);

    // The regenerating charm, and a guard that ends when its owner's turn begins.
    ClearAllActors();
    NextIs(1);
    gCombatants[1].down[StatDown::DOWN_POISON] = 0;
    gCombatants[1].up[StatUp::UP_REGEN] = 0;
    gCombatants[1].up[StatUp::UP_GUARD] = 400;
    gActors[1].action = 9;
    WearAccessories(1, {8});
    StartNextTurn();
    EXPECT_EQ(gCombatants[1].pendingHp, -twentieth);
    EXPECT_EQ(Effects(EffectKind::EFFECT_HEAL_NUMBER).size(), 1u);
    EXPECT_EQ(gCombatants[1].up[StatUp::UP_GUARD], 0);
    EXPECT_EQ(gActors[1].action, 0);
    EXPECT_EQ(gActors[1].actionTime, -1);
}

TEST_F(TurnOrder, EnemyRegenerationAndPoison)
{
    // Difficulty 3: a type of 27 HP heals 2 a turn up to 81, even above its type's HP.
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = 3;
    gCombatants[4].up[StatUp::UP_REGEN] = 500;
    for (int hp : {30, 80}) {
        gCombatants[4].hp = hp;
        NextIs(4);
        StartNextTurn();
        EXPECT_EQ(gCombatants[4].hp, hp == 30 ? 32 : 81);
    }
    EXPECT_EQ(Effects(EffectKind::EFFECT_HEAL_NUMBER).back()->param, 2);

    // A poisoned enemy can fall at the start of its own turn, with all that a fall brings.
    gCombatants[4].up[StatUp::UP_REGEN] = 0;
    gCombatants[4].down[StatDown::DOWN_POISON] = 50;
    gCombatants[4].hp = 2;
    NextIs(4);
    rand.Policy([](int) { return 0; });   // the victory's drop rolls
    StartSounds();
    StartNextTurn();
    EXPECT_EQ(TakeSounds(), std::vector<int>{18});
    EXPECT_EQ(gCombatants[4].hp, 0);
    EXPECT_EQ(gCombatants[4].down[StatDown::DOWN_POISON], 0);
    EXPECT_EQ(gTurnTimers[4], -1);
    EXPECT_EQ(gVictoryState, 1);
}

TEST_F(TurnOrder, EnemyRegenerationCapOnDifficulty1TruncatesTheDoubleProduct)
{
    // Type 1 (HP 40) heals 40 / 20 + 1 = 3 a turn. On difficulty 1 its cap is 40 x 0.7f =
    // 27.9999995, so 27 (a float product would round to 28 and let 25 grow to 28).
    CurrentSaveSlot().options[GameOption::DIFFICULTY] = 1;
    gBattleEnemyTypes[0] = 1;
    gCombatants[4].up[StatUp::UP_REGEN] = 500;
    for (const auto& [hp, after] : {std::pair{20, 23}, std::pair{25, 27}, std::pair{27, 27}}) {
        gCombatants[4].hp = hp;
        NextIs(4);
        StartNextTurn();
        EXPECT_EQ(gCombatants[4].hp, after) << "from " << hp;
    }
}

TEST_F(TurnOrder, LastCommandRestoresTheCursor)
{
    // Character 1 has learned skills 0, 2 and 5: menu entries 0..2.
    SaveSlot& slot = CurrentSaveSlot();
    slot.skillLearned[16 * 1 + 2] = 1;
    slot.skillLearned[16 * 1 + 5] = 1;
    BuildSkillLists();
    struct Case {
        int option, value, page, cursor;
    };
    const Case cases[] = {
        {1, 12, 1, 2}, {1, 2, 0, 2}, {1, 3, 0, 0},   // no fourth skill
        {0, 12, 0, 0},                               // the option is off
        {1, 19, 1, 0}, {1, 25, 0, 0}, {1, -4, 0, 0}, {1, 9, 0, 0},   // not a menu place
    };
    for (const Case& c : cases) {
        slot.options[GameOption::LAST_COMMAND] = c.option;
        slot.lastCommand[1] = c.value;
        NextIs(1);
        StartNextTurn();
        EXPECT_EQ(gBattleMenuPage, c.page) << c.value;
        EXPECT_EQ(gBattleCursor, c.cursor) << c.value;
    }
    // Never on an enemy's turn.
    slot.lastCommand[1] = 12;
    NextIs(4);
    StartNextTurn();
    EXPECT_EQ(gBattleMenuPage, 0);
}

TEST_F(TurnOrder, StrikesOfSkillZeroByAccessory)
{
    struct Case {
        std::vector<int> worn;
        int strikes;
    };
    const Case cases[] = {{{}, 1}, {{33}, 2}, {{34}, 3}, {{35}, 4}, {{35, 33}, 2}, {{35, 34}, 3}};
    for (const Case& c : cases) {
        CurrentSaveSlot().accessorySlots[0] = CurrentSaveSlot().accessorySlots[1] = -1;
        for (size_t k = 0; k < c.worn.size(); ++k) CurrentSaveSlot().accessorySlots[k] = c.worn[k];
        NextIs(0);
        StartNextTurn();
        EXPECT_EQ(gActionsPerTurn, c.strikes);
    }
    WearAccessories(0, {35});
    NextIs(4);
    StartNextTurn();
    EXPECT_EQ(gActionsPerTurn, 1) << "an enemy's turn";
}

TEST_F(TurnOrder, EscapeOnlyFromExploredClearedFloorsInRandomBattles)
{
    struct Case {
        int kind, cleared, explored, escape;
    };
    const Case cases[] = {
        {BattleKind::RANDOM, 1, 100, 1}, {BattleKind::RANDOM, 0, 100, 0},
        {BattleKind::RANDOM, 1, 99, 0},  {BattleKind::BOSS, 1, 100, 0},
        {BattleKind::SPECIAL, 1, 100, 0},
    };
    gDungeonNo = 2;
    gFloorNo = 3;
    for (const Case& c : cases) {
        gBattleKind = c.kind;
        CurrentSaveSlot().floorCleared[8 * 2 + 3] = c.cleared;
        gExplorePercent = c.explored;
        EXPECT_EQ(CanEscape(), c.escape) << c.kind << " " << c.cleared << " " << c.explored;
    }
}
