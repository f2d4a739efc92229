// The attacks and specials of the first group of ordinary enemy scripts, each as a timeline of
// frames, sounds, spawns, hits and its end, and what they do to the battle: the boomerang
// thrower's end by enemy place, the rallier's and self-healer's raises and heals, and the defence
// breaker's lowering of the whole party.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "state/state.h"

namespace {

class GroupOneScripts : public EnemyFixture {};

// The jump: -5 a frame from age 2 plus 0.3 more each frame; on the run at age 33 it is 1.6 px
// above home, within the 2 px it lands in.
constexpr int kJumpLanding = 33;
// The sweeper's home (y 130) is 20 px below member 1's line: back down at 5 a frame from 160.
constexpr int kSweepHome = 164;

struct ScriptCase {
    const char* what;
    int type, action, frames;
    std::vector<Happening> expected;
    std::vector<Spot> spots = {};   // where it stands after the runs at these ages
};

using namespace EnemyPlaces;

// The leaper's 27th of the way from home to the target, a frame.
constexpr float kLeapX = (TX - HX) / 27.0f, kLeapY = (TY - HY) / 27.0f;
// The arc hopper's leap at member 1 takes 4 off that step's vertical speed, and gravity 1 adds 0.3
// after each run from the take-off at 1: its 26 moves by the hit at 27 leave it 26 steps along
// and 0.3 x (1 + ... + 26) - 4 x 26 = 1.3 px below the straight way. Its way back from 36 has a
// rule of its own: the kept step negated, 4 taken off again, the same gravity; so its n-th move
// back is -kLeapY - 4 + 0.3 n.
constexpr float kHopAt27 = HY + 26 * kLeapY + 1.3f;
constexpr float HopBack(int n)
{
    return kHopAt27 + n * (-kLeapY - 4.0f) + 0.15f * n * (n + 1);
}
// A charge at 8 toward the target: it lies 170 px left and 20 px up, a direction of 4.77/256 of
// a turn, which the angle rule truncates to 4; so each frame brings (8 cos 4, 8 sin 4) closer.
constexpr float kChargeX = 7.9614778f, kChargeY = 0.7841371f;

std::vector<ScriptCase> Cases()
{
    constexpr int W = 40;
    const int A = EnemyAction::ATTACK, S = EnemyAction::SPECIAL;
    return {
        // Place 0 (slot 4): frame b + 12 at 7 x 4 + 12 = 40, the end at 80.
        {"32 attack", 32, A, 90,
         Join({At(1, "FRAME 98"), At(6, "SOUND 29"), At(6, "SPAWN 57/0 p0"), At(20, "HIT 0/-1"),
               At(40, "FRAME 102"), At(80, "END_ENEMY")})},
        {"32 special", 32, S, W + 130,
         Join({At(60, "FRAME 110"), At(60, "SOUND 38"), At(80, "SOUND 23"), At(80, "FRAME 112"),
               At(80, "SPAWN 58/0 p0"), At(80, "SPAWN 58/0 p1"), At(80, "SPAWN 58/0 p2"),
               At(W + 120, "END_ENEMY")})},
        {"06 attack", 6, A, W + 30,
         Join({At(1, "FRAME 58"), At(1, "SOUND 38"), At(14, "HIT 0/24"), At(14, "SPARK 59"),
               At(44, "FRAME 50"), At(W + 25, "END_ENEMY")})},
        {"06 special (itself only)", 6, S, W + 140,
         Join({At(60, "FRAME 68"), At(80, "FRAME 68"), At(80, "SPAWN 20/0 p0"),
               At(W + 130, "END_ENEMY")})},
        {"57 attack", 57, A, W + 70,
         Join({At(1, "FRAME 46"), At(24, "SOUND 68"), At(24, "SPAWN 60/0 p4"),
               At(W + 60, "END_ENEMY")})},
        {"119 attack throws from three places further", 119, A, W + 70,
         Join({At(1, "FRAME 6"), At(24, "SOUND 68"), At(24, "SPAWN 60/0 p7"),
               At(W + 60, "END_ENEMY")})},
        {"57 special", 57, S, W + 150,
         Join({At(60, "FRAME 58"), Each(60, 114, 6, 0, "SOUND 100"), Each(102, 138, 6, 0, "SOUND 39"),
               Each(102, 138, 3, 0, "SPAWN 16/0 p0"), At(140, "SOUND 20"), At(W + 140, "END_ENEMY")})},
        // It stands once a frame has shown more than 8 runs, again and again.
        {"09 attack", 9, A, W + 30,
         Join({At(1, "FRAME 4"), Each(10, 55, 9, 1, "FRAME 0"), At(14, "SOUND 35"), At(14, "SPAWN 59/0 p0"), At(14, "HIT 0/-1"),
               At(14, "SPARK 5"), At(W + 20, "END_ENEMY")})},
        {"09 special", 9, S, W + 210,
         Join({At(60, "FRAME 12"), At(65, "SPAWN 107/0 p0"), At(65, "SOUND 70"),
               At(120, "SPAWN 24/0 p0"), At(120, "SPAWN 24/0 p0"), At(120, "SPAWN 24/0 p0"),
               Each(120, 156, 6, 0, "SOUND 53"), At(160, "SOUND 19"), At(W + 200, "END_ENEMY")})},
        // The bolt hides on its hit and clears the flag 41 frames later; the summoner then
        // returns to IDLE by itself.
        {"01 attack", 1, A, 150,
         Join({At(1, "FRAME 28"), At(20, "SOUND 29"), At(20, "SPAWN 53/0 p0")})},
        {"02 attack", 2, A, 35,
         Join({At(1, "FRAME 58"), At(3, "SPAWN 5/0 p0"), At(5, "HIT 0/-1"), At(13, "SPAWN 5/0 p0"),
               At(23, "SPAWN 5/0 p0"), At(30, "END_ENEMY")})},
        {"02 special", 2, S, W + 160,
         Join({At(60, "FRAME 62"), At(70, "SPAWN 20/0 p0"), At(150, "FRAME 50"),
               At(W + 150, "END_ENEMY")})},
        // The slow bolt lingers after its hit and ends the action.
        {"25 attack", 25, A, 150,
         Join({At(1, "FRAME 88"), At(30, "SOUND 23"), At(30, "SPAWN 55/0 p0")})},
        {"25 special", 25, S, W + 160,
         Join({At(60, "FRAME 108"), At(60, "SPAWN 56/0 p1"), Each(60, 144, 6, 0, "SOUND 76"),
               Each(60, 144, 6, 0, "SOUND 101"), At(150, "HIT 0/-1", 3), At(150, "SPARK 5", 3),
               At(W + 150, "FRAME 108"), At(W + 150, "END_ENEMY")})},
        // Both start back home from wherever its idle drift took it.
        {"08 attack", 8, A, 150,
         Join({At(1, "FRAME 22"), At(16, "FRAME 24"), At(20, "SOUND 23"), At(20, "SOUND 39"),
               At(20, "SPAWN 61/0 p0")}),
         {{1, HX, HY}}},
        {"08 special", 8, S, W + 210,
         Join({At(60, "FRAME 32"), At(90, "SPAWN 62/0 p0"), Each(90, 150, 6, 0, "SOUND 19"),
               At(150, "SPAWN 27/0 p0"), At(150, "SOUND 40"), At(190, "SOUND 9"),
               At(190, "SOUND 20"), At(W + 200, "END_ENEMY")}),
         {{1, HX, HY}}},
        // Up at 5 a frame, 0.3 less each run: 6.2 px above home after the run at 32, home at 33.
        {"07 attack", 7, A, W + 70,
         Join({At(1, "FRAME 88"), At(1, "SOUND 5"), At(kJumpLanding, "FRAME 92"),
               At(kJumpLanding, "HIT 0/-1"), At(kJumpLanding, "SPARK 5"), At(W + 60, "END_ENEMY")}),
         {{kJumpLanding - 1, HX, HY - 6.2f}, {kJumpLanding, HX, HY}}},
        {"07 special", 7, S, W + 180,
         Join({At(60, "FRAME 96"), At(100, "SOUND 40"), At(100, "SPAWN 21/0 p0"),
               At(W + 170, "END_ENEMY")})},
        // Up to member 1's line at 5 a frame from 60 (there at 64), down again from 160.
        {"20 special", 20, S, 300,
         Join({At(80, "FRAME 9"), Each(80, 128, 8, 0, "SOUND 23"), Each(80, 128, 8, 0, "SOUND 33"),
               Each(80, 128, 8, 0, "SPAWN 66/0 p0"), At(140, "HIT 0/-1"), At(kSweepHome, "FRAME 0"),
               At(kSweepHome + W, "END_ENEMY")}),
         {{63, HX, TY + 5}, {64, HX, TY}, {160, HX, TY}, {kSweepHome - 1, HX, HY - 5},
          {kSweepHome, HX, HY}}},
        // The leap: 26 steps of a 27th of the way by the hit at 27, still until the turn at 36,
        // back by the same steps and home at the first run past its home x.
        {"03 attack", 3, A, 80,
         Join({At(1, "FRAME 92"), At(1, "SOUND 64"), At(27, "HIT 0/-1"), At(27, "SPAWN 5/0 p0"),
               At(72, "END_ENEMY")}),
         {{27, HX + 26 * kLeapX, HY + 26 * kLeapY}, {36, HX + 26 * kLeapX, HY + 26 * kLeapY},
          {37, HX + 25 * kLeapX, HY + 25 * kLeapY}, {72, HX, HY}}},
        // The dash: up 3 a frame from 60 to member 1's line (within 2 px at 67), left 8 a frame
        // from 100 through the target (passed at 122), in again from x 410 at home height at 170,
        // home at the first run below home x (193).
        {"03 special", 3, S, W + 190,
         Join({At(100, "FRAME 106"), Each(102, 168, 6, 0, "SOUND 64"), At(122, "HIT 0/-1"),
               At(122, "SPAWN 5/0 p0"), At(170, "FRAME 106"), At(193, "FRAME 80"),
               At(W + 180, "END_ENEMY")}),
         {{66, HX, HY - 18}, {67, HX, TY - 1}, {100, HX, TY - 1}, {122, HX - 22 * 8, TY - 1},
          {170, 410, HY}, {192, 410 - 22 * 8, HY}, {193, HX, HY}}},
        // The spinning charge at 8 from 68: past the target's x + 4 at 89 (21 steps), put on the
        // target, back the same way and home once past its home x (22 steps); W runs on it ends.
        {"23 special", 23, S, 170,
         Join({At(60, "FRAME 96"), At(60, "SOUND 49"), At(68, "SOUND 29"), At(89, "HIT 0/-1"),
               At(89, "SPARK 5"), At(111, "FRAME 99"), At(111, "SOUND 49"),
               At(111 + W, "END_ENEMY")}),
         {{88, HX - 20 * kChargeX, HY - 20 * kChargeY}, {89, TX, TY},
          {110, TX + 21 * kChargeX, TY + 21 * kChargeY}, {111, HX, HY}}},
        {"23 attack", 23, A, W + 70,
         Join({At(1, "FRAME 78"), At(33, "SPAWN 64/0 p4"), At(33, "SOUND 68"), At(65, "FRAME 70"),
               At(W + 60, "END_ENEMY")})},
        {"48 attack", 48, A, W + 100,
         Join({At(1, "FRAME 8"), At(20, "SOUND 39"), At(20, "SPAWN 70/0 p0"), At(W + 90, "END_ENEMY")})},
        {"48 special", 48, S, W + 140,
         Join({At(60, "FRAME 14"), Each(60, 84, 6, 0, "SOUND 44"), At(90, "SOUND 40"),
               At(90, "SPAWN 27/0 p0"), At(130, "SOUND 20"), At(W + 130, "END_ENEMY")})},
        // The wide charge orb lingers after its hit and ends the action.
        {"58 attack", 58, A, 200, Join({At(1, "FRAME 30"), At(20, "SOUND 39"), At(20, "SPAWN 72/0 p0")})},
        {"58 special", 58, S, W + 150,
         Join({At(60, "FRAME 34"), At(60, "SPAWN 73/0 p0"), At(60, "SOUND 16"),
               Each(65, 95, 5, 0, "SPAWN 73/0 p0"), Each(65, 95, 5, 0, "SPAWN 73/0 p0"),
               Each(85, 115, 5, 0, "SOUND 36"), At(130, "HIT 0/-1", 3), At(130, "SPARK 5", 3),
               At(W + 140, "END_ENEMY")})},
        {"39 attack", 39, A, W + 40,
         Join({At(1, "FRAME 44"), At(1, "SOUND 38"), At(21, "SOUND 40"), At(21, "SPAWN 101/0 p0"),
               At(W + 30, "END_ENEMY")})},
        {"39 special", 39, S, W + 140,
         Join({At(60, "FRAME 52"), Each(64, 96, 8, 0, "SOUND 103"), At(100, "FRAME 44"),
               At(100, "SOUND 38"), At(120, "SPAWN 102/0 p0"), At(120, "SOUND 36"),
               At(120, "SOUND 23"), At(W + 130, "END_ENEMY")})},
        // The skimmer lingers after its hit and ends the action.
        {"21 attack", 21, A, 200,
         Join({At(1, "FRAME 30"), At(20, "FRAME 24"), At(20, "SPAWN 103/0 p0"), At(20, "SOUND 31")})},
        {"21 special", 21, S, W + 150,
         Join({At(60, "FRAME 30"), At(60, "SOUND 29"), At(90, "FRAME 34"),
               Each(90, 120, 10, 0, "SPAWN 104/0 p0"), Each(90, 120, 10, 0, "SOUND 31"),
               At(W + 110, "FRAME 20"), At(W + 140, "END_ENEMY")})},
        {"56 attack", 56, A, W + 150,
         Join({At(1, "FRAME 78"), Each(30, 102, 24, 6, "SOUND 37"), At(30, "SPAWN 68/0 p1"),
               At(54, "SPAWN 68/1 p1"), At(78, "SPAWN 68/2 p1"), At(102, "SPAWN 68/3 p1"),
               At(W + 142, "END_ENEMY")})},
        {"56 special", 56, S, W + 250,
         Join({At(60, "FRAME 92"), At(70, "SOUND 26"), At(70, "SPAWN 69/0 p0"), At(90, "SOUND 70"),
               At(180, "HIT 0/-1", 3), At(W + 220, "FRAME 96"), At(W + 240, "END_ENEMY")})},
        // rand answers 0: every sleep roll of type 65 (chance 80) takes.
        {"65 special", 65, S, W + 190,
         Join({At(60, "FRAME 72"), At(60, "SOUND 70"), At(90, "SPAWN 26/0 p0", 3),
               At(120, "SOUND 63"), At(120, "SOUND 60"), At(W + 180, "END_ENEMY")})},
        // Up at 4 a frame, down by 0.15 more each run: back past its take-off height at 54.
        {"14 attack", 14, A, W + 60,
         Join({At(1, "FRAME 46"), At(1, "SOUND 73"), At(54, "HIT 0/-1"), At(54, "FRAME 30"),
               At(54 + W, "END_ENEMY")})},
        {"14 special", 14, S, 260,
         Join({Each(0, 192, 64, 0, "FRAME 50"), Each(32, 224, 64, 32, "FRAME 51"),
               Each(75, 195, 15, 0, "SOUND 68"), At(180, "SPAWN 20/0 p0"), At(254, "END_ENEMY")})},
        // The trail bolt carries the hit and ends the action; the stomper is back in IDLE at 30.
        // Found on its first standing frame, it takes its standing pose again.
        {"77 attack", 77, A, 100,
         Join({At(-1, "FRAME 90"), At(0, "FRAME 90"), At(1, "FRAME 98"), At(30, "SOUND 29"),
               At(30, "SPAWN 54/0 p0")})},
        // Still from the hit to the turn at 36; home at the first run back past its take-off x.
        {"28 attack", 28, A, 80,
         Join({At(1, "FRAME 26"), At(1, "SOUND 73"), At(27, "HIT 0/24"), At(27, "SPAWN 5/0 p0"),
               At(27, "SPAWN 9/0 p0"), At(36, "FRAME 26"), At(62, "FRAME 20"), At(72, "END_ENEMY")}),
         {{27, HX + 26 * kLeapX, kHopAt27}, {36, HX + 26 * kLeapX, kHopAt27},
          {37, HX + 25 * kLeapX, HopBack(1)}, {49, HX + 13 * kLeapX, HopBack(13)},
          {61, HX + kLeapX, HopBack(25)}, {62, HX, HY}}},
        {"28 special", 28, S, W + 160,
         Join({Each(0, 88, 8, 0, "SOUND 101"), At(1, "FRAME 38"), At(90, "SOUND 14"),
               At(120, "FRAME 44"), At(150, "FRAME 20"), At(W + 150, "END_ENEMY")})},
        // Thrown at 22 a frame, slowed by a twenty-fifth of that each run: back past its home
        // at 50, and W runs still there count to the end.
        {"27 attack", 27, A, 120,
         Join({At(1, "FRAME 54"), At(1, "SOUND 19"), At(1, "SOUND 38"), At(15, "HIT 0/-1"),
               At(50, "FRAME 68"), At(50 + W - 1, "END_ENEMY")})},
        {"27 special", 27, S, W + 160,
         Join({At(1, "FRAME 72"), At(1, "SOUND 39"), Each(1, 89, 4, 1, "SPAWN 16/0 p0"),
               At(90, "SOUND 40"), At(90, "SPAWN 110/0 p0"), At(130, "SPAWN 22/0 p0"),
               Each(132, 168, 6, 0, "SOUND 29"), At(W + 150, "END_ENEMY")})},
        // It flies at the target at 6 a frame, passes it on the run at 30 and flies back.
        {"37 attack", 37, A, 100,
         Join({At(1, "FRAME 106"), At(1, "SOUND 29"), At(30, "HIT 0/-1"), At(60, "END_ENEMY")})},
        // Member 1's line is 20 px above its home: reached at 94 at 5 a frame.
        {"37 special", 37, S, 200,
         Join({At(60, "FRAME 111"), At(60, "SOUND 38"), At(94, "FRAME 114"),
               At(94, "SPAWN 105/0 p0"), At(103, "SOUND 76"), At(153, "HIT 0/-1"),
               At(153, "SPARK 5"), At(186, "END_ENEMY")})},
        {"24 special rallies every standing place", 24, S, W + 140,
         Join({At(60, "FRAME 18"), At(80, "FRAME 18"), At(80, "SPAWN 20/0 p0"),
               At(W + 130, "END_ENEMY")})},
    };
}

}  // namespace

TEST_F(GroupOneScripts, EachAttackAndSpecialFollowsItsTimeline)
{
    rand.Policy([](int) { return 0; });
    for (const ScriptCase& c : Cases()) {
        std::vector<Happening> actual = Play(c.type, c.action, c.frames);
        EXPECT_EQ(actual, Sorted(c.expected)) << c.what;
        ExpectSpots(c.spots, c.what);
        EXPECT_EQ(gActors[kSlot].action, EnemyAction::IDLE) << c.what;
        EXPECT_EQ(gEnemyActionRunning, 0) << c.what;
    }
}

TEST_F(GroupOneScripts, TheBoomerangThrowerEndsLaterInHigherPlaces)
{
    // Place 2 (slot 6): frame b + 12 at 7 x 6 + 12 = 54, the end at 94.
    gEnemyCount = 3;
    Actor& a = Foe(32);
    gActors[6] = a;
    gActors[kSlot].active = 0;
    trace.clear();
    gEnemyActionRunning = 1;
    gActors[6].action = EnemyAction::ATTACK;
    gActors[6].actionTime = -1;
    Run(55);   // ages -1..53
    EXPECT_NE(gActors[6].frame, 102);
    Run(1);
    EXPECT_EQ(gActors[6].frame, 102);
    Run(39);
    EXPECT_EQ(gEnemyActionRunning, 1);
    Run(1);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(gActors[6].action, EnemyAction::IDLE);
}

TEST_F(GroupOneScripts, RaisesHealsAndLowersReachTheirCombatants)
{
    // The rallier of type 24 raises every standing place's attack; the defence breaker lowers
    // every member's defence; the self-healer heals itself.
    gEnemyCount = 2;
    gCombatants[5].hp = 50;
    Play(24, EnemyAction::SPECIAL, 100);
    EXPECT_EQ(gCombatants[4].up[StatUp::UP_ATTACK], 600);
    EXPECT_EQ(gCombatants[5].up[StatUp::UP_ATTACK], 600);

    Play(9, EnemyAction::SPECIAL, 170);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(gCombatants[p].down[StatDown::DOWN_DEFENCE], 500) << p;

    Actor& a = Foe(57);
    (void)a;
    gCombatants[kSlot].hp = 10;
    gEnemyActionRunning = 1;
    Give(EnemyAction::SPECIAL);
    Run(150);
    EXPECT_GT(gCombatants[kSlot].hp, 10);
}

TEST_F(GroupOneScripts, TheSummonerCallsOneMoreIntoAFreePlace)
{
    // Place 1 is down: the charge shows at its home at 90, and a new enemy of the same type
    // enters at 150.
    rand.Policy([](int) { return 0; });
    gEnemyCount = 2;
    gCombatants[5].hp = 0;
    const std::vector<Happening> timeline = Play(64, EnemyAction::SPECIAL, 120);
    EXPECT_EQ(timeline, Sorted(Join({At(60, "FRAME 19"), At(90, "SPAWN 19/0 p0"),
                                     Each(90, 118, 6, 0, "SOUND 40")})));
    EXPECT_EQ(gCombatants[5].hp, 0);
    Run(W + 40);
    EXPECT_GT(gCombatants[5].hp, 0) << "a new enemy of type 64 in place 1";
    EXPECT_EQ(gBattleEnemyTypes[1], 64);
    EXPECT_EQ(gEnemyActionRunning, 0);
}

TEST_F(GroupOneScripts, TheSweeperWaitsExactlyWFramesAfterItsReturnHome)
{
    // Back at its home height it stops once and waits W frames, though it stays home (and the
    // landing test stays true) on every later run.
    for (int action : {EnemyAction::ATTACK, EnemyAction::SPECIAL}) {
        SCOPED_TRACE(action);
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        Actor& a = Foe(59);
        Run(3);
        trace.clear();
        gEnemyActionRunning = 1;
        Give(action);
        const int turn = action == EnemyAction::ATTACK ? 40 : 160;
        int landed = -1, ended = -1;
        for (int f = 0; f < 400 && ended < 0; ++f) {
            const int age = a.actionTime;
            Run(1);
            if (landed < 0 && age > turn && a.frame == 0) landed = age;
            if (a.action == EnemyAction::IDLE) ended = age;
        }
        ASSERT_GT(landed, turn);
        EXPECT_EQ(ended, landed + W);
        EXPECT_EQ(a.centerY, a.anchorY);
        EXPECT_EQ(a.velY, 0.0f);
        const std::vector<Happening> timeline = Timeline();
        EXPECT_EQ(std::count(timeline.begin(), timeline.end(), Happening{landed, "FRAME 0"}), 1);
        EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                                [](const Happening& h) { return h.what == "FRAME 0"; }),
                  1);
    }
}

TEST_F(GroupOneScripts, TheSweeperWhoseTargetStandsAtItsHomeHeightStaysAndEnds)
{
    // Its target member on its own home line (the layout of four puts place 2 there): heading
    // for that height, or back home from it, it is already there and stays, and both actions end.
    for (int action : {EnemyAction::ATTACK, EnemyAction::SPECIAL}) {
        SCOPED_TRACE(action);
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        gActors[kSlot].anchorY = gActors[gTargetCombatant].centerY;
        Actor& a = Foe(20);
        Run(3);
        ASSERT_EQ(a.centerY, gActors[gTargetCombatant].centerY);
        gEnemyActionRunning = 1;
        Give(action);
        int frames = 0;
        while (a.action != EnemyAction::IDLE && frames < 400) {
            Run(1);
            ++frames;
        }
        EXPECT_LT(frames, 400);
        EXPECT_EQ(a.centerY, a.anchorY);
    }
}

TEST_F(GroupOneScripts, TheLeaperDashesThroughOnceAndComesRoundFromTheRight)
{
    // Its special hits once, re-enters from x 410 at its home height, stops at home, and ends at
    // W + 180 with its scratch cleared.
    const std::vector<Happening> timeline = Play(3, EnemyAction::SPECIAL, W + 190);
    const Actor& a = gActors[kSlot];
    EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                            [](const Happening& h) { return h.what == "HIT 0/-1"; }),
              1);
    EXPECT_TRUE(std::find(timeline.begin(), timeline.end(), Happening{W + 180, "END_ENEMY"}) !=
                timeline.end());
    EXPECT_EQ(a.centerX, a.anchorX);
    EXPECT_EQ(a.centerY, a.anchorY);
    EXPECT_EQ(a.velX, 0.0f);
    EXPECT_EQ(a.scriptInts[0], 0);
    EXPECT_EQ(a.scriptInts[1], 0);
    EXPECT_EQ(gEnemyActionRunning, 0);

    // Its attack: a leap of 27 frames onto the target, the hit, and back home by 72.
    const std::vector<Happening> attack = Play(3, EnemyAction::ATTACK, 80);
    EXPECT_EQ(attack, Sorted(Join({At(1, "FRAME 92"), At(1, "SOUND 64"), At(27, "HIT 0/-1"),
                                   At(27, "SPAWN 5/0 p0"), At(72, "END_ENEMY")})));
    EXPECT_EQ(a.centerX, a.anchorX);
    EXPECT_EQ(a.centerY, a.anchorY);
}

TEST_F(GroupOneScripts, TheSpinningChargerHitsOnceAndWaitsWFramesAtHome)
{
    const std::vector<Happening> timeline = Play(23, EnemyAction::SPECIAL, 300);
    const Actor& a = gActors[kSlot];
    const auto hits = std::count_if(timeline.begin(), timeline.end(),
                                    [](const Happening& h) { return h.what == "HIT 0/-1"; });
    EXPECT_EQ(hits, 1);
    auto home = std::find(timeline.begin(), timeline.end(), Happening{0, ""});
    for (auto it = timeline.begin(); it != timeline.end(); ++it)
        if (it->what == "FRAME 99") home = it;   // b + 29, shown once back home
    ASSERT_NE(home, timeline.end());
    EXPECT_TRUE(std::find(timeline.begin(), timeline.end(), Happening{home->age + W, "END_ENEMY"}) !=
                timeline.end());
    EXPECT_EQ(a.centerX, a.anchorX);
    EXPECT_EQ(a.angle, 0);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(a.action, EnemyAction::IDLE);
}

TEST_F(GroupOneScripts, TheFlyerHitsOnceLeavesTheViewAndDropsBackHome)
{
    const std::vector<Happening> timeline = Play(18, EnemyAction::ATTACK, 300);
    const Actor& a = gActors[kSlot];
    EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                            [](const Happening& h) { return h.what == "HIT 0/-1"; }),
              1);
    EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                            [](const Happening& h) { return h.what == "END_ENEMY"; }),
              1);
    EXPECT_EQ(a.centerX, a.anchorX);   // home (it hovers again in IDLE)
    EXPECT_EQ(a.action, EnemyAction::IDLE);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(a.scriptInts[1], 0);
}

TEST_F(GroupOneScripts, TheDashersSpecialTakesAShareOfTheTargetsHp)
{
    // 40 % of the target's HP for type 22, 50 % for type 79, halved while carry switch 23 is on.
    struct Case {
        int type, percent;
        bool halved;
    };
    for (const Case& c : {Case{22, 40, false}, Case{79, 50, false}, Case{22, 40, true},
                          Case{79, 50, true}}) {
        SCOPED_TRACE(c.type);
        CurrentSaveSlot().carrySwitches[23] = c.halved ? 1 : 0;
        const int hp = ClampHp(PartyMember(1));
        ASSERT_GT(hp, 0);
        int expected = static_cast<int>(hp * 0.01 * c.percent);
        if (c.halved) expected /= 2;
        const std::vector<Happening> timeline = Play(c.type, EnemyAction::SPECIAL, W + 260);
        EXPECT_EQ(gCombatants[1].hits[0], expected);
        EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                                [](const Happening& h) { return h.what == "HIT 0/-1"; }),
                  1);
        EXPECT_TRUE(std::find(timeline.begin(), timeline.end(), Happening{W + 250, "END_ENEMY"}) !=
                    timeline.end());
        EXPECT_EQ(gActors[kSlot].centerX, gActors[kSlot].anchorX);
        EXPECT_EQ(gEnemyActionRunning, 0);
    }
    CurrentSaveSlot().carrySwitches[23] = 0;
}

TEST_F(GroupOneScripts, TheDasherHitsOnceAndComesBackFromTheRight)
{
    const std::vector<Happening> timeline = Play(22, EnemyAction::ATTACK, W + 120);
    EXPECT_EQ(std::count_if(timeline.begin(), timeline.end(),
                            [](const Happening& h) { return h.what == "HIT 0/-1"; }),
              1);
    EXPECT_TRUE(std::find(timeline.begin(), timeline.end(), Happening{W + 110, "END_ENEMY"}) !=
                timeline.end());
    EXPECT_EQ(gActors[kSlot].centerX, gActors[kSlot].anchorX);
    EXPECT_EQ(gActors[kSlot].centerY, gActors[kSlot].anchorY);
}

TEST_F(GroupOneScripts, TheVolleyEndsExactlyWFramesAfterItsArrivalHome)
{
    // Five bolts with params 0..4, 14 runs apart; back home, the arrival is remembered once, and
    // the attack ends W frames later though it stays home on every later run.
    const std::vector<Happening> timeline = Play(60, EnemyAction::ATTACK, 250);
    std::vector<std::string> bolts;
    int firstBolt = -1;
    for (const Happening& h : timeline)
        if (h.what.rfind("SPAWN 74/0", 0) == 0) {
            bolts.push_back(h.what);
            if (firstBolt < 0) firstBolt = h.age;
        }
    EXPECT_EQ(bolts, (std::vector<std::string>{"SPAWN 74/0 p0", "SPAWN 74/0 p1", "SPAWN 74/0 p2",
                                               "SPAWN 74/0 p3", "SPAWN 74/0 p4"}));
    const Actor& a = gActors[kSlot];
    ASSERT_GT(firstBolt, 0);
    // c = 60 at firstBolt + 59; the way home from 40 px above member 1's line (y 70) to y 130
    // at 5 a frame takes 12 runs.
    const int arrival = firstBolt + 59 + 12;
    EXPECT_TRUE(std::find(timeline.begin(), timeline.end(), Happening{arrival + W, "END_ENEMY"}) !=
                timeline.end())
        << ::testing::PrintToString(timeline);
    EXPECT_EQ(a.centerY, a.anchorY);
    EXPECT_EQ(gEnemyActionRunning, 0);
}

TEST_F(GroupOneScripts, EveryTypeOfTheGroupFightsByItsOwnScript)
{
    // Each of these types attacks and casts by a script of its own.
    const int types[] = {0,  42, 1,  31, 54, 64, 2,  55,  3,  10, 15, 73, 6,  24, 7,  17, 78,
                         8,  33, 9,  19, 20, 59, 23, 61,  25, 50, 74, 32, 45, 57, 119, 14, 36,
                         18, 44, 65, 21, 43, 22, 79, 27,  68, 28, 75, 82, 100, 37, 69, 39, 49,
                         48, 63, 56, 81, 58, 83, 112, 60, 104, 77, 110};
    for (int type : types)
        ExpectScriptedActions(type);
}

TEST_F(GroupOneScripts, TheStomperLandsOnceStrikesEveryMemberAndStandsWRunsAfterItsRise)
{
    // Its jump between two stamps lands at 67 (-5 a frame, 0.15 more each run) with a strike
    // spawned for every standing member and the stamps again.
    const std::vector<Happening> jump = Play(77, EnemyAction::SPECIAL, 100);
    EXPECT_EQ(jump, Sorted(Join({At(1, "FRAME 110"), At(1, "SOUND 73"), At(1, "SPAWN 9/0 p0", 2),
                                 At(67, "FRAME 111"), At(67, "SOUND 36"), At(67, "SOUND 88"),
                                 At(67, "SPAWN 67/0 p0"), At(67, "SPAWN 67/0 p1"),
                                 At(67, "SPAWN 67/0 p2"), At(67, "SPAWN 9/0 p0", 2)})));
    Actor& a = gActors[kSlot];
    EXPECT_EQ(a.centerY, a.anchorY);
    // Its picture runs on to frame b + 23 and holds it; once shown more than 3 runs it stands,
    // and W runs later the special ends at age 2.
    a.frame = 113;
    a.frameTime = 0;
    int stood = -1, ended = -1;
    for (int f = 0; f < 100 && ended < 0; ++f) {
        const int age = a.actionTime;
        Run(1);
        if (stood < 0 && a.frame == 90) stood = age;
        if (a.action == EnemyAction::IDLE) ended = age;
    }
    EXPECT_EQ(stood, 103);   // shown from the run at 99: seen 4 runs at 103
    EXPECT_EQ(ended, stood + W);
    EXPECT_EQ(a.actionTime, 3);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(a.scriptInts[0], 0);
}

TEST_F(GroupOneScripts, TheArcHopperLiftsMoreTowardTheFrontMemberAndLandsHome)
{
    struct Case {
        int target;
        float lift;
    };
    for (const Case& c : {Case{0, 4.2f}, Case{1, 4.0f}, Case{2, 4.0f}}) {
        SCOPED_TRACE(c.target);
        Actor& a = Foe(28);
        gTargetCombatant = c.target;
        gEnemyActionRunning = 1;
        Give(EnemyAction::ATTACK);
        Run(3);   // ages -1, 0 and 1: gravity 1 adds 0.3 after the run
        EXPECT_FLOAT_EQ(a.scriptFloats[1] - c.lift + 0.3f, a.velY);
        Run(W + 40);
        EXPECT_EQ(a.centerX, a.anchorX);
        EXPECT_EQ(a.centerY, a.anchorY);
        EXPECT_EQ(a.gravity, 0.0f);
        EXPECT_EQ(gEnemyActionRunning, 0);
    }
}

// The leaper (type 3) and the arc hopper (type 28) set out at age 1 with a 27th of the way to the
// target's centre per frame. The actor update moves before it runs the script, so by the run of
// age 27, which stops the leap for the hit, 26 of those steps are made: the leaper stands a 27th of
// the way short of the target's centre. The hopper's height also gets -4 (-4.2 towards the front
// member) and gravity 1, which adds 0.3 after each run.
TEST_F(GroupOneScripts, LeapsSetOutWithA27thOfTheWayAndStopAfter26Steps)
{
    struct Case {
        int type, target;
        float lift;
    };
    for (const Case& c : {Case{3, 0, 0.0f}, Case{3, 1, 0.0f}, Case{3, 2, 0.0f}, Case{10, 1, 0.0f},
                          Case{28, 0, 4.2f}, Case{28, 1, 4.0f}, Case{28, 2, 4.0f}, Case{100, 2, 4.0f}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", target " << c.target);
        Actor& a = Foe(c.type);
        const float x0 = a.centerX, y0 = a.centerY;
        const Actor& t = gActors[c.target];
        const float stepX = (t.centerX - x0) / 27.0f;
        const float stepY = (t.centerY - y0) / 27.0f;
        ASSERT_LT(stepX, -1.0f) << "the party stands to the left";
        gTargetCombatant = c.target;
        gEnemyActionRunning = 1;
        Give(EnemyAction::ATTACK);
        Run(3);   // ages -1, 0, 1
        EXPECT_FLOAT_EQ(a.velX, stepX);
        EXPECT_FLOAT_EQ(a.velY, stepY - c.lift + (c.lift != 0.0f ? 0.3f : 0.0f));
        Run(26);   // ages 2..27: 26 steps
        EXPECT_NEAR(a.centerX, x0 + 26 * stepX, 0.01f);
        EXPECT_EQ(a.velX, 0.0f) << "stopped at 27";
        if (c.lift == 0.0f) {
            EXPECT_NEAR(a.centerY, y0 + 26 * stepY, 0.01f);
        }
    }
}

TEST_F(GroupOneScripts, TheArcHoppersSpecialRevivesItsAllies)
{
    // The guardians (75, 100) heal places 1..3 in use, fallen or not; the others bring back the
    // first fallen ally at its type's full HP, and nothing when none is down.
    struct Case {
        const char* what;
        int type, count;
        std::vector<int> hpBefore;   // places 1..
        std::vector<bool> raised;
    };
    const Case cases[] = {
        {"75 heals the places in use", 75, 3, {0, 10}, {true, true}},
        {"100 heals a little", 100, 2, {10}, {true}},
        {"28 revives the first fallen only", 28, 3, {0, 0}, {true, false}},
        {"82 with none fallen heals none", 82, 3, {5, 5}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Foe(c.type);
        gEnemyCount = c.count;
        for (size_t i = 0; i < c.hpBefore.size(); ++i) {
            gBattleEnemyTypes[1 + i] = 2;
            gCombatants[5 + i].hp = c.hpBefore[i];
        }
        gEnemyActionRunning = 1;
        Give(EnemyAction::SPECIAL);
        Run(92);
        for (size_t i = 0; i < c.hpBefore.size(); ++i)
            EXPECT_EQ(gCombatants[5 + i].hp > c.hpBefore[i], c.raised[i]) << "place " << 1 + i;
        if (c.type == 28) {
            EXPECT_EQ(gCombatants[5].hp, GetEnemyType(2).maxHp);
        }
    }
}

// Each of the war cry's three impacts is drawn as its angle, then its distance, and lands off
// the target's centre by cos(angle) x distance / 10 in both x and y.
TEST_F(GroupOneScripts, TheWarCryDrawsEachImpactsAngleThenItsDistance)
{
    struct Impact {
        int age, angle, distance;
        float offset;
    };
    const Impact impacts[] = {{3, 0, 15, 1.5f}, {13, 128, 10, -1.0f}, {23, 64, 20, 0.0f}};
    Foe(2);
    Run(3);
    gTargetCombatant = 1;
    gEnemyActionRunning = 1;
    Give(EnemyAction::ATTACK);
    const Actor& t = gActors[1];
    int next = -1;   // the age of the next run
    for (const Impact& i : impacts) {
        SCOPED_TRACE(i.age);
        Run(i.age - next);   // up to the run before the impact's
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        rand.Exactly({{255, i.angle}, {20, i.distance}}, [] { Run(1); });
        next = i.age + 1;
        const auto spawned = Effects(EffectKind::EFFECT_IMPACT);
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_NEAR(spawned[0]->centerX, t.centerX + i.offset, 1e-4);
        EXPECT_NEAR(spawned[0]->centerY, t.centerY + i.offset, 1e-4);
    }
}
