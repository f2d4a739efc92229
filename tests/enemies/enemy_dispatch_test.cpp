// Every enemy type reaches its script: its standing animation (and the alternate one while
// poisoned), its flinch, when its hit ends and whether that waits for HP, and its fall, as the
// scripts' tables give them; types without a script do nothing.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"

namespace {

// The hit-return age that most rows share; rows whose hit ends sooner give 15 or 30 instead.
constexpr int W = 40;

// One script's common actions. Each listed type is expected to run this script, and each expected
// frame is the type's base frame plus one of the offsets.
struct ScriptRow {
    const char* script;
    std::vector<std::pair<int, int>> bases;   // type, base frame b
    int stand, alt, flinch;                   // offsets from b
    int hitReturn;                            // age at which HIT goes back to IDLE
    bool gated;                               // ... only while the enemy's HP is above 0
    int defeated = -1;                        // DEFEATED's offset when not the flinch
};

// Typed from the scripts' tables of common actions.
const std::vector<ScriptRow> kRows = {
    // First group
    {"32", {{32, 90}, {45, 90}}, 0, 18, 16, W, false},
    {"25", {{25, 80}, {50, 20}, {74, 120}}, 0, 20, 6, W, false},
    {"00", {{0, 0}, {42, 60}}, 0, 16, 10, 15, false},
    {"01", {{1, 20}, {31, 100}, {54, 0}, {64, 0}}, 0, 17, 15, 15, false},
    {"02", {{2, 50}, {55, 60}}, 0, 16, 10, W, false},
    {"03", {{3, 80}, {10, 40}, {15, 80}, {73, 80}}, 0, 30, 24, W, false},
    {"06", {{6, 50}, {24, 0}}, 0, 20, 16, W, false},
    {"57", {{57, 40}, {119, 0}}, 0, 22, 16, W, false},
    {"08", {{8, 20}, {33, 70}}, 0, 10, 8, W, false},
    {"23", {{23, 70}, {61, 70}}, 0, 32, 24, W, false},
    {"20", {{20, 0}, {59, 0}}, 0, 11, 1, W, false},
    {"07", {{7, 80}, {17, 30}, {78, 60}}, 0, 20, 6, W, false},
    {"09", {{9, 0}, {19, 80}}, 0, 2, 8, W, false},
    {"37", {{37, 90}, {69, 100}}, 0, 19, 17, 30, false},
    {"18", {{18, 60}, {44, 0}, {65, 60}}, 0, 11, 9, W, false},
    {"14", {{14, 30}, {36, 60}}, 0, 22, 18, W, false},
    {"56", {{56, 70}, {81, 40}}, 0, 16, 6, 30, false},
    {"22", {{22, 50}, {79, 40}}, 0, 10, 8, W, false},
    {"77", {{77, 90}, {110, 0}}, 0, 18, 16, W, true},
    {"48", {{48, 0}, {63, 0}}, 0, 6, 12, 30, false},
    {"58", {{58, 20}, {83, 70}, {112, 0}}, 0, 8, 6, W, false},
    {"60", {{60, 20}, {104, 0}}, 0, 8, 6, W, false},
    {"28", {{28, 20}, {75, 0}, {82, 0}, {100, 0}}, 0, 30, 16, W, true},
    {"27", {{27, 50}, {68, 130}}, 0, 24, 20, W, true},
    {"21", {{21, 20}, {43, 80}}, 0, 18, 8, W, false},
    {"39", {{39, 40}, {49, 80}}, 0, 16, 2, W, false},
    // Second group
    {"04", {{4, 0}, {26, 30}}, 0, 10, 8, W, true},
    {"05", {{5, 20}, {72, 40}}, 0, 20, 14, W, true},
    {"11", {{11, 80}, {16, 0}}, 0, 14, 16, W, true},
    {"12", {{12, 60}, {51, 60}}, 0, 13, 11, W, true},
    {"13", {{13, 0}, {80, 90}, {101, 0}}, 0, 16, 14, W, true},
    {"29", {{29, 0}, {53, 90}}, 0, 2, 8, W, true},
    {"30", {{30, 60}, {105, 0}, {117, 0}}, 0, 31, 25, W, true},
    {"34", {{34, 40}, {114, 0}}, 0, 4, 24, W, true},
    {"35", {{35, 0}, {66, 80}}, 0, 22, 12, W, true},
    {"38", {{38, 0}, {46, 20}}, 0, 30, 28, W, true},
    {"40", {{40, 40}, {116, 0}}, 0, 2, 9, W, true},
    {"41", {{41, 0}, {76, 0}, {108, 0}}, 0, 20, 18, W, true},
    {"47", {{47, 60}, {109, 0}, {118, 0}}, 0, 10, 19, W, true},
    {"52", {{52, 30}, {62, 40}}, 0, 20, 6, W, true},
    {"67", {{67, 30}, {113, 0}}, 0, 10, 8, W, true},
    {"70", {{70, 60}, {102, 0}, {120, 0}}, 0, 21, 16, W, true},
    {"71", {{71, 0}, {106, 0}}, 0, 22, 12, W, true},
    // Bosses (122 falls instead of flinching once its HP is gone, and falls on frame 24)
    {"103", {{103, 0}}, 0, 11, 5, W, true},
    {"107", {{107, 0}}, 0, 47, 6, W, true},
    {"111", {{111, 0}}, 0, 18, 10, W, true},
    {"115", {{115, 0}}, 6, 18, 17, W, true},
    {"121", {{121, 0}}, 0, 28, 24, W, true},
    {"122", {{122, 0}}, 0, 26, 22, W, true, 24},
};

class EnemyDispatch : public EnemyFixture {};

}  // namespace

TEST_F(EnemyDispatch, EveryTypeTakesItsScriptsCommonActions)
{
    // Collects every type the rows name, to be compared with the defined types after the loop.
    std::set<int> types;
    for (const ScriptRow& row : kRows) {
        for (auto [type, b] : row.bases) {
            SCOPED_TRACE("RunEnemyActions" + std::string(row.script) + ", type " + std::to_string(type));
            types.insert(type);
            // Combatant 4 is the one whose poison and HP this test changes, so the checks rely on
            // it being the foe's record.
            Actor& a = Foe(type);
            Combatant& c = gCombatants[4];
            Run(3);   // ages -1, 0, 1
            EXPECT_EQ(a.frame, b + row.stand) << "standing";
            // Any nonzero poison count should switch the standing frame to the alternate one.
            // Giving IDLE again makes the script start over, so the next three runs reach age 1
            // with the poison in place.
            c.down[StatDown::DOWN_POISON] = 100;
            Give(EnemyAction::IDLE);
            Run(3);
            EXPECT_EQ(a.frame, b + row.alt) << "standing while poisoned";
            // Poison is cleared so the flinch and fall checks below see the unpoisoned frames.
            c.down[StatDown::DOWN_POISON] = 0;

            Give(EnemyAction::HIT);
            int back = -1;
            // Runs one frame at a time until the action leaves HIT. The 200-run cap keeps a script
            // that never leaves HIT from hanging the test; in that case back stays -1 and the
            // check fails.
            for (int f = 1; f <= 200 && back < 0; ++f) {
                Run(1);
                // The first run of a given action has age -1, so run f has age f - 2, and f == 3
                // is age 1.
                if (f == 3) {
                    EXPECT_EQ(a.frame, b + row.flinch) << "flinching at age 1";
                }
                // For example, with W = 40 the action changes on run 42, giving back = 40.
                if (a.action != EnemyAction::HIT) back = f - 2;   // the age of the run that went back
            }
            EXPECT_EQ(back, row.hitReturn) << "back to IDLE";
            EXPECT_EQ(a.action, EnemyAction::IDLE);

            // With no HP, a gated script must keep the enemy in HIT past its usual return age;
            // hitReturn + 5 runs go five beyond it. Ungated scripts still return to IDLE, and type
            // 122 falls instead.
            c.hp = 0;
            Give(EnemyAction::HIT);
            Run(row.hitReturn + 5);
            const int expected = !row.gated ? EnemyAction::IDLE
                                 : type == 122 ? EnemyAction::DEFEATED
                                               : EnemyAction::HIT;
            EXPECT_EQ(a.action, expected) << "a hit taken with no HP left";

            // HP is restored so the fall checked here comes only from the DEFEATED that is given,
            // not from the HP.
            c.hp = 100;
            Give(EnemyAction::DEFEATED);
            Run(3);
            // Type 122 falls on frame 0 + 24; every other type shows its flinch frame as its fall.
            EXPECT_EQ(a.frame, b + (row.defeated >= 0 ? row.defeated : row.flinch)) << "fallen";
            // DEFEATED must never end on its own, even after 200 more runs.
            Run(200);
            EXPECT_EQ(a.action, EnemyAction::DEFEATED) << "held";
        }
    }
    // A type counts as defined when its category is nonzero. Set equality checks both directions:
    // no defined type lacks a row, and no row names an undefined type.
    std::set<int> defined;
    for (int t = 0; t < kEnemyTypes; ++t)
        if (GetEnemyType(t).category != 0) defined.insert(t);
    EXPECT_EQ(types, defined) << "every defined type has a script";
}

TEST_F(EnemyDispatch, TypesWithoutAScriptDoNothing)
{
    // The list mixes types inside the table that have no script with values outside it, negative
    // ones included.
    for (int type : {84, 90, 99, 123, 125, 128, 129, 1000, -1, -100}) {
        SCOPED_TRACE(type);
        Actor& a = Foe(type);
        Run(3);
        Give(EnemyAction::ATTACK);
        // The flag is raised by hand; since no script clears it, it must still read 1 afterwards.
        gEnemyActionRunning = 1;
        Run(W + 40);
        // A frame of -1 means no script ever set a frame for the actor.
        EXPECT_EQ(a.frame, -1);
        EXPECT_EQ(gEnemyActionRunning, 1) << "the battle's guard ends such an action";
        EXPECT_EQ(a.velX, 0.0f);
    }
    // No script event may be recorded for any of these types.
    EXPECT_TRUE(trace.empty());
}

TEST_F(EnemyDispatch, DebugModeMakesTheFirstTwoPreparedHitsOnEachMemberDealOne)
{
    // Every member's first three prepared hits are set to 50, so the checks can show which ones
    // changed.
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k) gCombatants[c].hits[k] = 50;
    gDebugMode = 1;
    // Type 90 has no script, yet debug mode still lowers the hits, so this happens before the type
    // is looked up.
    RunEnemyActions(4, 90);   // even for a type without a script
    gDebugMode = 0;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(gCombatants[c].hits[0], 1);
        EXPECT_EQ(gCombatants[c].hits[1], 1);
        EXPECT_EQ(gCombatants[c].hits[2], 50);
    }
    // Only members 0 to 2 are changed; record 3 keeps its 50.
    EXPECT_EQ(gCombatants[3].hits[0], 50);
}
