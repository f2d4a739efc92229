// The skill effects of characters 0, 1 and 2 (kinds 137..164): each script's timeline (frames,
// children, sounds, hits and the end of the member's action) by the effect's own age, against
// its description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/effect_fixture.h"

namespace {

using namespace EffectKind;

// Members 0..2 at their battle places (16 x 16 boxes) and the one enemy of a random battle at
// (230, 130) with its 32 x 48 box (x 214..246, y 106..154), as plain actors; member 0 acts on the
// enemy (combatant 4) with one strike a turn; every draw of the random source answers 0.
class PartyEffects012 : public PlacedEffectFixture {
protected:
    void SetUp() override
    {
        PlacedEffectFixture::SetUp();
        Place(4, 230, 130, 0);
        SetActorWidth(32, 4);
        SetActorHeight(48, 4);
        gEnemyCount = 1;
        gCombatants[4].hp = 1000;
        gActingCombatant = 0;
        gActionsPerTurn = 1;
    }
};

struct PartyCase {
    const char* what;
    int kind, variant, param;
    float x, y;
    int target;     // gTargetCombatant
    int frames;     // run until freed, at most this many frames
    int runs;       // the runs it lives, when its age restarts (-1: not checked)
    std::vector<Happening> expected;
};

std::vector<PartyCase> PartyCases()
{
    const int W = 40;
    const std::string strike0 = "STRIKE 4 entry 0";
    // A shot that vanished on its hit restarts its age and goes on its run at age W + 1.
    const int gone = W + 1;
    std::vector<Happening> scatter;   // kind 138's pieces, p = age / 4
    for (int age = 1; age < 34; age += 4) scatter.push_back({age, Spawns(138, 1, age / 4)});
    return {
        // From (120, 154) at 6 along angle 247 (5.85, -1.32 a frame): 120 + 5.85 x 17 = 219.5
        // is inside the enemy's box (16 moves give 213.7). On its 18th run (age 17) it vanishes
        // (its age restarts at 0) and strikes; 41 runs later it ends. A trail piece every third
        // age while shown; with one strike a turn the end of the action, not a follow-up.
        {"137 shot", 137, 0, 0, 120, 154, 4, 200, 18 + gone,
         Join({At(0, "FRAME 401"), Each(0, 16, 3, 0, Spawns(137, 1)), At(0, strike0),
               At(0, "SPARK_ENEMY 6"), At(gone, "END_EFFECT"), At(gone, "FREE")})},
        {"138 scatter shot", 138, 0, 0, 140, 154, 4, 200, -1,
         Join({scatter, At(70, "SOUND 33"), At(100, strike0), At(100, "SPARK_ENEMY 6"),
               At(100 + W, "END_EFFECT"), At(100 + W, "FREE")})},
        {"138 flash", 138, 2, 0, 140, 154, 4, 50, -1, Join({At(0, "FRAME 260"), At(15, "FREE")})},
        // From (140, 154) at 7 along angle 245 (6.75, -1.87): 140 + 6.75 x 11 = 214.2.
        {"139 random shot", 139, 0, 0, 140, 154, 4, 200, 12 + gone,
         Join({At(0, "FRAME 380"), At(0, strike0), At(0, "SPARK_ENEMY 6"), At(gone, "FREE")})},
        // On the user; it ends the action once more at W + 10 and stays while the barrier lasts.
        {"140 barrier", 140, 0, 0, 120, 150, 0, 100, -1,
         Join({At(0, "FRAME 14"), At(W + 10, "END_EFFECT")})},
        {"141 twin arc", 141, 0, 0, 230, 138, 4, 200, -1,
         Join({At(1, Spawns(141, 4)), At(1, Spawns(141, 1)), At(1, Spawns(141, 2)),
               At(60, Spawns(141, 3)), At(60, strike0), At(60, "SOUND 24"), At(60, "SOUND 36"),
               At(120, "END_EFFECT"), At(120, "FREE")})},
        // Its chain 40..48, three frames each, then 49: shown more than 1 frame at age 29.
        {"141 blast", 141, 3, 0, 230, 138, 4, 100, -1, Join({At(0, "FRAME 40"), At(29, "FREE")})},
        // Alpha 255 - 16 a frame is below 10 on the 16th run.
        {"141 glow", 141, 4, 0, 230, 138, 4, 100, -1, Join({At(0, "FRAME 3"), At(15, "FREE")})},
        {"142 attack-up ring", 142, 0, 1, 60, 110, 4, 100, -1,
         Join({Each(1, 33, 4, 1, Spawns(142, 1, 1)), At(1, Spawns(20, 0)), At(63, "FREE")})},
        {"144 defence-up ring", 144, 0, 2, 60, 190, 4, 100, -1,
         Join({Each(1, 33, 4, 1, Spawns(144, 1, 2)), At(63, Spawns(21, 0)), At(63, "SOUND 40"),
               At(63, "FREE")})},
        // As kind 137, with a flash around it every third age and the impact spark; no
        // follow-up.
        // The roll takes: rand(0..99) = 0 is below any chance above 0.
        {"143 poison shot", 143, 0, 0, 120, 154, 4, 200, 18 + gone,
         Join({At(0, "FRAME 401"), Each(0, 16, 3, 0, Spawns(16, 0, 2)), At(0, strike0),
               At(0, "SPARK_ENEMY 5"), At(0, "DOWN 4 status 3 by 1000"), At(gone, "END_EFFECT"),
               At(gone, "FREE")})},
        {"145 special stream", 145, 0, 0, 120, 150, 4, 200, -1,
         Join({Each(0, 149, 3, 0, Spawns(145, 1)), Each(0, 151, 15, 1, "SOUND 41"),
               At(151, "FREE")})},
        // Chain 737..739 two frames each, then 740: shown at age 6, more than 0 frames at 7,
        // where it hides and restarts its age.
        {"146 strike", 146, 0, 0, 230, 130, 4, 200, 8 + gone,
         Join({At(0, "FRAME 737"), At(2, strike0), At(gone, "END_EFFECT"), At(gone, "FREE")})},
        {"147 guard flash", 147, 0, 0, 60, 110, 1, 100, -1,
         Join({At(0, "FRAME 34"), At(21, Spawns(17, 4), 6), At(21, "FREE")})},
        {"148 heavy strike", 148, 0, 0, 224, 130, 4, 200, 8 + gone,
         Join({At(0, "FRAME 737"), At(2, strike0), Each(0, 6, 3, 0, Spawns(17, 5)),
               At(gone, "END_EFFECT"), At(gone, "FREE")})},
        {"153 spiral mark (stays)", 153, 0, 0, 200, 150, 4, 100, -1, At(0, "FRAME 272")},
        {"153 burst", 153, 2, 0, 200, 150, 4, 100, -1, Join({At(0, "FRAME 3"), At(9, "FREE")})},
        {"154 special blast", 154, 0, 0, 230, 130, 4, 200, -1,
         Join({Each(0, 19, 6, 0, Spawns(154, 1)), Each(0, 19, 6, 0, "SOUND 24"), At(151, "FREE")})},
        {"155 runs 154's script", 155, 0, 0, 230, 130, 4, 200, -1,
         Join({Each(0, 19, 6, 0, Spawns(154, 1)), Each(0, 19, 6, 0, "SOUND 24"), At(151, "FREE")})},
        {"154 spark", 154, 1, 0, 230, 130, 4, 100, -1, Join({At(0, "FRAME 737"), At(9, "FREE")})},
        // Hidden at age 6 (its 7th run) with its age restarted.
        {"156 slash", 156, 0, 0, 230, 130, 4, 200, 7 + gone,
         Join({At(0, "FRAME 60"), At(0, strike0), At(0, Spawns(156, 1), 6), At(gone, "END_EFFECT"),
               At(gone, "FREE")})},
        {"157 heal ring", 157, 0, 0, 60, 190, 2, 200, -1,
         Join({At(1, "SOUND 40"), At(1, Spawns(157, 1, 0)), At(1, Spawns(157, 1, 1)),
               At(1, Spawns(157, 1, 2)), At(1, Spawns(157, 1, 3)), At(40, "HEAL 2"),
               At(40, "SOUND 20"), Each(40, 58, 2, 0, Spawns(157, 2)), At(100, "END_EFFECT"),
               At(100, "FREE")})},
        {"158 down slash", 158, 0, 0, 230, 130, 4, 100, -1,
         Join({At(1, Spawns(158, 1)), At(5, Spawns(158, 1)), At(5, Spawns(34, 0, 80)),
               At(5, "FREE")})},
        {"159 drain orbs", 159, 0, 0, 230, 130, 4, 100, -1,
         Join({At(0, Spawns(159, 1), 5), At(0, "FREE")})},
        {"162 blade, param 1", 162, 0, 1, 60, 190, 4, 5, -1, At(0, "FRAME 332")},
        {"163 triple orb", 163, 0, 0, 60, 190, 2, 200, -1,
         Join({At(1, Spawns(163, 1, 0)), At(11, Spawns(163, 1, 1)), At(21, Spawns(163, 1, 2)),
               At(90, Spawns(163, 2)), At(94, Spawns(163, 2)), At(98, Spawns(163, 2)),
               At(90, "SOUND 98"), At(121, "FREE")})},
        // Alpha 255 - 20 a frame is below 10 on the 13th run.
        {"163 glow", 163, 2, 0, 60, 190, 2, 100, -1, Join({At(0, "FRAME 3"), At(12, "FREE")})},
        // Hit-list entry 4; it never ends the action.
        {"164 tilted slash", 164, 0, 4, 230, 130, 4, 200, 7 + gone,
         Join({At(0, "FRAME 60"), At(0, "STRIKE 4 entry 4"), At(0, Spawns(156, 1), 6),
               At(gone, "FREE")})},
    };
}

}  // namespace

TEST_F(PartyEffects012, EachKindFollowsItsTimeline)
{
    for (const PartyCase& c : PartyCases()) {
        ClearEffects();
        trace.clear();
        gEffectRunning = 1;
        gTargetCombatant = c.target;
        const int slot = Spawn(c.kind, c.variant, c.param, c.x, c.y, 0);
        const int runs = RunUntilFreed(slot, c.frames);
        ExpectTimeline(Timeline(slot), c.expected, c.what);
        if (c.runs >= 0) {
            EXPECT_EQ(runs, c.runs) << c.what;
        }
    }
}

// The skill's four random shots fly 30 frames apart and each pick moves the battle's target, so a
// shot must keep the enemy it was spawned at: it strikes that one, and flies past the other. A
// second enemy stands up-right of the first, so the shot at it crosses the first one's box.
TEST_F(PartyEffects012, RandomShotKeepsItsOwnTargetWhenTheNextPickMovesTheGlobalOne)
{
    Place(5, 300, 80, 0);
    SetActorWidth(32, 5);
    SetActorHeight(48, 5);
    gEnemyCount = 2;
    gCombatants[5].hp = 1000;
    struct Case {
        int target, next;   // gTargetCombatant at the spawn, and after the shot's first run
    };
    for (const Case c : {Case{4, 5}, Case{5, 4}}) {
        SCOPED_TRACE("shot at " + std::to_string(c.target) + ", the next pick " + std::to_string(c.next));
        ClearEffects();
        trace.clear();
        for (const int n : {4, 5}) {
            gCombatants[n].hp = 1000;
            gCombatants[n].hits[0] = 100;
        }
        gEffectRunning = 1;
        gTargetCombatant = c.target;
        const int slot = Spawn(EFFECT_RANDOM_SHOT, 0, 0, 140, 154, 0);
        RunFrame();
        gTargetCombatant = c.next;
        RunUntilFreed(slot, 200);
        ExpectTimeline(Timeline(slot),
                       Join({At(0, "FRAME 380"), At(0, "STRIKE " + std::to_string(c.target) + " entry 0"),
                             At(0, "SPARK_ENEMY 6"), At(40 + 1, "FREE")}),
                       "kind 139");
        EXPECT_EQ(gCombatants[c.target].hp, 900);
        EXPECT_EQ(gCombatants[c.next].hp, 1000);
        EXPECT_EQ(gEffectRunning, 1) << "the action ends itself";
    }
}
