// Starting a battle: the order of its draws, the first turns, the actors of both sides, the
// revival charges, the music, and a battle whose enemies are all absent.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "support/battle_kit.h"

namespace {

// Adds nothing to BattleFixture, so every test here starts from that fixture's state and sets up
// only what it checks.
class BattleStart : public BattleFixture {};

}  // namespace

TEST_F(BattleStart, DrawsTimersAndActors)
{
    SaveSlot& slot = CurrentSaveSlot();
    slot.battleCount = 4;
    WearAccessories(1, {30});   // position 1 starts 20 ticks earlier
    gDungeonNo = 1;
    gFloorNo = 1;
    // Leftovers of an earlier battle.
    gVictoryState = 2;
    gDefeatTimer = 9;
    gHpHidden = 1;
    gCombatants[3].revenge = 70;
    gCombatants[15].revenge = 5;
    gTurnTimers[9] = 33;

    // The draws are listed in the order StartBattle must make them: the enemy types first, then
    // one turn-timer draw for each party position, then one for each enemy.
    rand.Script({{1, 1}, {3, 0}, {3, 2}, {3, 3},   // three enemies: 20, 22, 23
                 {60, 10}, {60, 0}, {60, 60},      // the party
                 {60, 5}, {60, 6}, {60, 7}});      // the enemies
    StartBattle();
    // No scripted draw is left over, so StartBattle took every listed draw, with the enemies'
    // timer draws coming after the party's.
    EXPECT_EQ(rand.Pending(), 0u);

    // Each started battle adds one to the slot's battle count: 4 becomes 5.
    EXPECT_EQ(slot.battleCount, 5);
    EXPECT_EQ(gCurrentBgm, 10);
    EXPECT_EQ(gBattlePhase, BattlePhase::INTRO);
    EXPECT_EQ(gActingCombatant, -1);
    EXPECT_EQ(gVictoryState, 0);
    EXPECT_EQ(gDefeatTimer, 0);
    EXPECT_EQ(gHpHidden, 0);
    EXPECT_EQ(gActionExtraWait, 40);
    EXPECT_EQ(gBaseTurnDelay, 200);
    EXPECT_EQ(gSpeedUpDelayFactor, 0.7f);
    EXPECT_EQ(gWaitDelayFactor, 0.25f);

    // Party timers are 70 plus the draw, less 20 for accessory 30: position 0 gives 70+10=80,
    // position 1 gives 70+0-20=50, position 2 gives 70+60=130. Enemy timers are 90 plus the draw:
    // 95, 96, 97. Position 3 and places past the third enemy stay at -1.
    const int timers[16] = {80, 50, 130, -1, 95, 96, 97, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(gTurnTimers[c], timers[c]) << c;
    // Records 0..14 are reset, clearing the leftover revenge of 70 on record 3, while record 15
    // keeps its 5.
    for (int c = 0; c < 15; ++c) {
        EXPECT_EQ(gCombatants[c].skillPoints, 50);
        EXPECT_EQ(gCombatants[c].revenge, 0);
        EXPECT_EQ(gCombatants[c].hits[31], -1);
    }
    EXPECT_EQ(gCombatants[15].revenge, 5) << "record 15 never takes part";
    EXPECT_EQ(gCombatants[4].hp, 465);

    struct Expected {
        int slot, type, kind;
        float x, y;
    };
    // Party actors fill slots 0..2 and enemy actors start at slot 4, each enemy's kind being the
    // type it drew, so slots 3 and 7 stay inactive with three members and three enemies.
    const Expected actors[] = {
        {0, 24, 0, 120, 150}, {1, 25, 1, 60, 110},  {2, 26, 2, 60, 190},
        {4, 29, 20, 230, 130}, {5, 29, 22, 280, 170}, {6, 29, 23, 330, 140},
    };
    for (const Expected& e : actors) {
        const Actor& a = gActors[e.slot];
        EXPECT_EQ(a.active, 1) << e.slot;
        EXPECT_EQ(a.type, e.type) << e.slot;
        EXPECT_EQ(a.kind, e.kind) << e.slot;
        EXPECT_EQ(a.centerX, e.x) << e.slot;
        EXPECT_EQ(a.centerY, e.y) << e.slot;
        EXPECT_EQ(a.alpha, 255);
        EXPECT_EQ(a.scale, 1.0f);
        if (e.slot >= 4) {
            EXPECT_EQ(a.action, EnemyAction::IDLE);
            EXPECT_EQ(a.actionTime, -1);
        }
    }
    EXPECT_EQ(gActors[3].active, 0);
    EXPECT_EQ(gActors[7].active, 0);
}

// Member 1 starts fallen, member 2's HP is over its maximum, and only member 0 wears accessory 39,
// twice, beside an unrelated 5.
TEST_F(BattleStart, FallenMembersAndRevivalCharges)
{
    MakeBattleSlot({0, 1, 2, 3});
    CurrentSaveSlot().hp[1] = 0;
    WearAccessories(0, {39, 5, 39});
    WearAccessories(1, {39});
    WearAccessories(2, {38});
    // Starting the battle lowers this to GetMaxHp(2).
    CurrentSaveSlot().hp[2] = 999999;   // above the maximum: lowered to it
    StartQuietBattle();

    // Member 0 has no accessory 30, so it gets none of position 1's 20-tick head start seen in the
    // test above.
    EXPECT_EQ(gTurnTimers[0], 70);
    EXPECT_EQ(gTurnTimers[1], -1);
    EXPECT_EQ(gTurnTimers[3], -1) << "a fourth position takes no part";
    EXPECT_EQ(gActors[3].active, 0);
    EXPECT_EQ(CurrentSaveSlot().hp[2], GetMaxHp(2));
    EXPECT_EQ(gActors[1].action, PartyAction::DOWN);
    EXPECT_EQ(gActors[1].actionTime, -1);
    // Each accessory 39 worn gives one auto-revive charge, so two copies give 2; accessory 38
    // gives none.
    EXPECT_EQ(gCombatants[0].up[StatUp::UP_AUTO_REVIVE], 2);
    EXPECT_EQ(gCombatants[1].up[StatUp::UP_AUTO_REVIVE], 0) << "a fallen member gets no charge";
    EXPECT_EQ(gCombatants[2].up[StatUp::UP_AUTO_REVIVE], 0);
    // One aura for the one member with charges, drawn at member 0's x of 120.
    auto auras = Effects(EffectKind::EFFECT_REVIVE_AURA);
    ASSERT_EQ(auras.size(), 1u);
    EXPECT_EQ(auras[0]->variant, 0);
    EXPECT_EQ(auras[0]->centerX, 120);
}

// A BOSS battle plays music 11 and opens at INTRO, while a SPECIAL battle plays nothing and opens
// at BOSS_ENTRANCE; where place 0 stands depends on dungeon and floor.
TEST_F(BattleStart, GuardianBattlesAndMusic)
{
    struct Case {
        int kind, dungeon, floor;
        int music, phase;
        float x0, y0;   // where place 0 stands
    };
    const Case cases[] = {
        {BattleKind::BOSS, 0, 1, 11, BattlePhase::INTRO, 230, 140},
        {BattleKind::SPECIAL, 2, 3, -1, BattlePhase::BOSS_ENTRANCE, 280, 138},
        {BattleKind::SPECIAL, 3, 3, -1, BattlePhase::BOSS_ENTRANCE, 280, 138},
        {BattleKind::BOSS, 1, 0, 11, BattlePhase::INTRO, 280, 148},
        {BattleKind::BOSS, 1, 3, 11, BattlePhase::INTRO, 280, 110},
    };
    gDungeonEvent = DungeonEvent::BOSS;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dungeon << "/" << c.floor);
        // Stopping the music first means gCurrentBgm shows only what this battle started, not what
        // the case before it left playing.
        StopBgm();
        gBattleKind = c.kind;
        gDungeonNo = c.dungeon;
        gFloorNo = c.floor;
        StartQuietBattle();
        EXPECT_EQ(gCurrentBgm, c.music);
        EXPECT_EQ(gBattlePhase, c.phase);
        EXPECT_EQ(gActors[4].centerX, c.x0);
        EXPECT_EQ(gActors[4].centerY, c.y0);
        // Type 107's parts come with it.
        auto pieces = Effects(EffectKind::EFFECT_BOSS_PIECE);
        // Only a battle whose place 0 holds type 107 creates its six boss pieces, one for each
        // variant 0..5.
        if (gBattleEnemyTypes[0] == 107) {
            ASSERT_EQ(pieces.size(), 6u);
            for (int v = 0; v < 6; ++v) EXPECT_EQ(pieces[v]->variant, v);
        } else {
            EXPECT_TRUE(pieces.empty());
        }
    }
}

// Two places are filled with types that have no values, so the battle starts with no enemy
// present.
TEST_F(BattleStart, EnemiesWithoutValuesAreAbsentAndTheBattleIsWon)
{
    // Dungeon 5 floor 1 rolls types 84..87, which no table defines.
    gDungeonNo = 5;
    gFloorNo = 1;
    rand.Script({{1, 0}, {3, 0}, {3, 1}, {60, 0}, {60, 0}, {60, 0}});
    StartBattle();
    // After the type draws come only the three party timer draws, because an absent place skips
    // its timer draw.
    EXPECT_EQ(rand.Pending(), 0u) << "absent places draw no timer";
    EXPECT_EQ(gEnemyCount, 2);
    for (int c = 4; c < 6; ++c) {
        EXPECT_EQ(gTurnTimers[c], -1);
        EXPECT_EQ(gCombatants[c].gone, 1) << "no reward for an enemy that never came";
        EXPECT_EQ(gActors[c].active, 0);
    }
    // With every enemy gone from the start, victory is already set when StartBattle returns.
    EXPECT_EQ(gVictoryState, 1);
}

// Where the enemies stand: by the type of place 0 in a guardian battle, else by how many came.
// Every enemy actor of the battle at its spot, and no actor past the last place filled.
TEST_F(BattleStart, EnemiesStandAtTheirFormationsSpots)
{
    struct Case {
        const char* what;
        int event, dungeon, floor, finalForm;
        // With -1, each draw returns the top of its range, so a random battle gets the most and
        // highest-rolled enemies its floor allows.
        int draw;   // every draw answered 0, or the top of its range (-1)
        std::vector<BattleSpot> spots;
    };
    const std::vector<BattleSpot> four = {{280, 148}, {210, 140}, {280, 190}, {340, 120}};
    const std::vector<BattleSpot> pair = {{230, 140}, {315, 175}};
    const std::vector<BattleSpot> row = {{230, 130}, {280, 170}, {330, 140}};
    const int monster = DungeonEvent::MONSTER, boss = DungeonEvent::BOSS;
    const Case cases[] = {
        // Dungeon 4 floor 2 at the top of every die: three 75s, led as 75, 73, 73, 73.
        {"random battle led by 75", monster, 4, 2, 0, -1, four},
        {"guardian 100 and its three", boss, 0, 0, 0, 0, four},
        {"random battle of 1", monster, 0, 0, 0, 0, {{230, 130}}},
        {"random battle of 2", monster, 0, 1, 0, 0, {{230, 130}, {280, 170}}},
        {"guardians 101", boss, 0, 1, 0, 0, pair},
        {"guardians 112", boss, 3, 0, 0, 0, pair},
        {"guardians 113", boss, 3, 1, 0, 0, pair},
        {"guardians 119", boss, 4, 3, 0, 0, pair},
        {"guardians 106", boss, 1, 2, 0, 0, row},
        {"guardians 118", boss, 4, 2, 0, 0, row},
        {"guardian 103", boss, 0, 3, 0, 0, {{280, 160}}},
        {"guardian 110", boss, 2, 2, 0, 0, {{280, 110}}},
        {"guardian 121", boss, 4, 5, 0, 0, {{276, 154}}},
        {"guardian 122", boss, 4, 5, 1, 0, {{276, 154}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gDungeonEvent = c.event;
        // The battle kind follows the event, so guardian cases go through the BOSS path and
        // monster cases through the RANDOM one.
        gBattleKind = c.event == boss ? BattleKind::BOSS : BattleKind::RANDOM;
        gDungeonNo = c.dungeon;
        gFloorNo = c.floor;
        // Guardians 121 and 122 share dungeon 4 floor 5 and differ only by this value, and both
        // stand at the same spot.
        gFinalBossForm = c.finalForm;
        rand.Policy([&](int max) { return c.draw < 0 ? max : c.draw; });
        StartBattle();
        // Stops the case on a count mismatch before the spot list is read past its end.
        ASSERT_EQ(gEnemyCount, int(c.spots.size()));
        // Places count from kFirstEnemy, so place 0 is actor slot kFirstEnemy; every place from
        // gEnemyCount onward must stay inactive.
        for (int place = 0; place < kEnemyPlaces; ++place) {
            const Actor& a = gActors[kFirstEnemy + place];
            if (place >= gEnemyCount) {
                EXPECT_EQ(a.active, 0) << "place " << place;
                continue;
            }
            EXPECT_EQ(a.active, 1) << "place " << place;
            EXPECT_EQ(a.centerX, c.spots[place].x) << "place " << place;
            EXPECT_EQ(a.centerY, c.spots[place].y) << "place " << place;
        }
    }
}
