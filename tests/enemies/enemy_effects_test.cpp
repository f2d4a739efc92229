// The enemy-skill effect kinds 53..112: each script's timeline (frames, children, sounds, hits and
// the ends of the enemy action) against its description, the first frame of every piece, and the
// paths and rules the descriptions pin: the arced throws' lift, the boomerang, the beam, the
// trail orb's looks, the thrown arcs, the aimed bolts' headings and the swarm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/effect_fixture.h"
#include "platform/kit.h"
#include "support/battle_kit.h"

namespace {

using namespace EffectKind;

// Three members at their battle places and an enemy in place 0, as plain actors (no script runs
// for them); every draw of the random source answers 0.
class EnemyEffects : public PlacedEffectFixture {
protected:
    void SetUp() override
    {
        PlacedEffectFixture::SetUp();
        Place(4, 300, 150, 0);
        gActors[4].kind = 70;   // its enemy type
        gTargetCombatant = 0;
    }

};

struct EnemyTimelineCase {
    const char* what;
    int kind, variant, param;
    float x, y;
    int frames;   // run until freed, at most this many frames
    std::vector<Happening> expected;
};

std::vector<Happening> SpawnsByAge(int from, int to, int every, int rem, int kind, int variant,
                                   int (*param)(int age))
{
    std::vector<Happening> list;
    for (int age = from; age <= to; ++age)
        if (age % every == rem) list.push_back({age, Spawns(kind, variant, param(age))});
    return list;
}

std::vector<Happening> BeamSegments(int count)
{
    std::vector<Happening> list;
    for (int b = 0; b < count; ++b) list.push_back({1, Spawns(78, 1, b)});
    return list;
}

// From (292, 150) toward member 2 at (60, 190) at 8 a frame (vx -7.88): its 10 x 20 box reaches
// the member's on the run at age 28 (292 - 7.88 x 28 - 5 < 68).
constexpr int kRandomBoltHit = 28;

// The bolts start at (300, 150), on member 0's line (its box spans x 112..128), and fly left; a
// lingering hit ends both actions when its count reaches W, 38 runs after the hit's own; a
// hiding hit restarts the bolt's clock and ends the enemy action on the run at age W + 1.
std::vector<EnemyTimelineCase> EnemyTimelineCases()
{
    const std::string hit0 = "HIT 0 entry 0";
    auto lingered = [&](int hitAge) { return Lingered(hitAge, hit0, "SPARK 5"); };
    auto hidden = [&](int hitAge) {
        return Join({At(hitAge, Spawns(5, 0)), At(0, hit0), At(41, "END_ENEMY"), At(41, "FREE")});
    };
    return {
        // 300 - 6 x 29 = 126: inside the box on the run at age 29.
        {"53 aimed bolt", 53, 0, 0, 300, 150, 200, Join({At(0, "FRAME 20"), hidden(29)})},
        {"54 trail bolt", 54, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 24"), Each(0, 21, 3, 0, Spawns(54, 1)), hidden(22)})},
        // Moved to 288 first: 288 - 5 x 32 = 128 touches the box's edge.
        {"55 slow bolt", 55, 0, 0, 300, 150, 200, Join({At(0, "FRAME 408"), lingered(32)})},
        {"56 streak rain", 56, 0, 1, 300, 150, 200,
         Join({Each(0, 80, 4, 0, Spawns(56, 1, 1)), At(81, "FREE")})},
        {"58 poison bolt", 58, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 610"), Each(1, 17, 2, 1, Spawns(58, 1)), At(18, hit0),
               At(18, "SPARK 5"), At(18, "SOUND 59"), At(18, "DOWN 0 status 3 by 400"),
               At(18, "FREE")})},
        {"59 stretch flash", 59, 0, 0, 200, 120, 50, Join({At(0, "FRAME 60"), At(6, "FREE")})},
        {"61 ghost bolt", 61, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 601"), Each(0, 33, 3, 0, Spawns(61, 1, 0)), Each(0, 33, 3, 0, Spawns(61, 2)),
               lingered(35)})},
        {"62 streak burst", 62, 0, 0, 200, 120, 200,
         Join({Each(1, 40, 2, 1, Spawns(62, 1)), At(41, "FREE")})},
        // Swept from age 1 at 8 a frame: 300 - 8 x 22 = 124 on the run at age 23.
        {"65 sweep", 65, 0, 0, 300, 150, 200, Join({At(1, "FRAME 401"), lingered(23)})},
        {"65 sweep of the other look", 65, 0, 1, 300, 150, 200,
         Join({At(1, "FRAME 406"), lingered(23)})},
        {"66 sweep touch on an empty entry", 66, 0, 0, 300, 150, 200,
         Join({At(1, "FRAME 401"), At(23, "FREE")})},
        {"67 member strike", 67, 0, 1, 100, 150, 5,
         Join({At(0, Spawns(9, 0)), At(0, "HIT 1 entry 0"), At(0, "FREE")})},
        // Still until 24, then 8 a frame: 300 - 8 x 22 = 124 at age 46; one hit only, though it
        // still touches on the next run; it flies on until culled.
        {"68 delayed bolt, variant 2", 68, 2, 0, 300, 150, 200,
         Join({At(0, "FRAME 383"), At(46, Spawns(5, 0)), At(46, "HIT 0 entry 2")})},
        {"69 blob trail", 69, 0, 0, 300, 150, 200,
         Join({SpawnsByAge(0, 100, 6, 0, 69, 1, [](int age) { return age / 3; }),
               At(101, "FREE")})},
        // Flies from 40 at 7 a frame: 300 - 7 x 25 = 125 at age 65.
        {"70 charge orb", 70, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 515"), Each(0, 29, 1, 0, Spawns(70, 1)), At(40, "SOUND 23"),
               At(65, hit0), At(65, "SPARK 5"), At(65, "FREE")})},
        {"71 plain frame (never ends)", 71, 0, 0, 200, 120, 30, At(0, "FRAME 0")},
        // Flies from 40 at 8 a frame: 300 - 8 x 22 = 124 at age 62, shedding sparks from 41.
        {"72 wide charge orb", 72, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 314"), Each(0, 29, 1, 0, Spawns(72, 1)), At(40, "SOUND 23"),
               Each(41, 62, 1, 0, Spawns(72, 2)), lingered(62)})},
        {"73 swell burst", 73, 0, 0, 200, 200, 50,
         Join({At(0, "FRAME 503"), At(20, Spawns(73, 1)), At(20, Spawns(73, 2), 8),
               At(20, "FREE")})},
        // 300 - 9 x 20 = 120 at age 20.
        {"74 volley bolt", 74, 0, 3, 300, 150, 200,
         Join({At(0, "FRAME 231"), At(20, Spawns(5, 0)), At(20, "HIT 0 entry 3"), At(20, "FREE")})},
        {"76 runs 74's script", 76, 0, 3, 300, 150, 200,
         Join({At(0, "FRAME 231"), At(20, Spawns(5, 0)), At(20, "HIT 0 entry 3"), At(20, "FREE")})},
        {"77 runs 71's script", 77, 0, 0, 200, 120, 30, At(0, "FRAME 0")},
        {"78 beam", 78, 0, 0, 200, 120, 200, Join({BeamSegments(14), At(60, "FREE")})},
        // Its clock restarts at 6, when it vanishes.
        {"79 flash burst", 79, 0, 0, 200, 120, 200,
         Join({At(0, "FRAME 60"), At(0, Spawns(79, 1), 6), At(41, "FREE")})},
        {"80 flicker burst", 80, 0, 0, 200, 120, 200,
         Join({At(0, "FRAME 34"), At(30, Spawns(18, 1)), At(30, Spawns(17, 4, kAnyParam), 15),
               At(40, "FREE")})},
        // 300 - 8 x 22 = 124 at age 22; its pieces keep the enemy (slot 4) as owner.
        {"81 trail orb", 81, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 755"), Each(0, 21, 3, 2, Spawns(81, 1)), At(22, hit0),
               At(22, Spawns(5, 0)), At(22, Spawns(7, 0)), At(22, "FREE")})},
        // Its box reaches 2 px left of its centre: 300 - 8 x 22 = 124.
        {"83 dart", 83, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 788"), At(22, hit0), At(22, Spawns(5, 0)), At(22, "FREE")})},
        {"83 dart of the other look", 83, 0, 1, 300, 150, 200,
         Join({At(0, "FRAME 783"), At(22, hit0), At(22, Spawns(5, 0)), At(22, "FREE")})},
        {"89 aimed shard", 89, 0, 0, 300, 150, 200, Join({At(0, "FRAME 18"), lingered(22)})},
        {"91 spark pop", 91, 0, 0, 200, 120, 50,
         Join({At(1, Spawns(91, 1), 6), At(6, Spawns(91, 1), 6), At(7, "FREE")})},
        {"92 fountain", 92, 0, 0, 200, 120, 200,
         Join({Each(0, 29, 3, 0, Spawns(92, 1)), Each(0, 59, 7, 0, Spawns(16, 0)),
               At(50, Spawns(92, 2)), At(54, Spawns(92, 2), 2), At(58, Spawns(92, 2), 2),
               At(121, "FREE")})},
        {"94 dash mark", 94, 0, 1, 200, 120, 50, Join({At(0, "FRAME 791"), At(7, "FREE")})},
        {"96 pop column", 96, 0, 0, 200, 120, 200,
         Join({SpawnsByAge(0, 49, 5, 0, 96, 1, [](int age) { return age / 5 % 2; }),
               At(161, "FREE")})},
        {"97 brief mark", 97, 0, 0, 200, 120, 50, Join({At(0, "FRAME 352"), At(25, "FREE")})},
        {"99 swarm", 99, 0, 0, 200, 120, 5, Join({At(0, Spawns(99, 1, 0), 6), At(0, "FREE")})},
        {"100 HP veil", 100, 0, 0, 200, 120, 5, Join({At(0, Spawns(100, 1), 6), At(0, "FREE")})},
        // 300 - 6 x 29 = 126: a puff every fourth frame on the way; no impact for an empty entry.
        {"101 puff bolt", 101, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 268"), Each(0, 28, 4, 0, Spawns(174, 1)), At(29, hit0),
               At(29, "FREE")})},
        {"102 big puff bolt", 102, 0, 0, 300, 150, 200,
         Join({At(0, "FRAME 268"), Each(0, 20, 4, 0, Spawns(174, 1)), At(22, hit0),
               At(22, "SPARK 5"), At(22, "FREE")})},
        // Moved to 292, a 10 px wide box: 292 - 7 x 23 - 5 = 126.
        {"103 skimmer", 103, 0, 0, 300, 150, 200, Join({At(0, "FRAME 582"), lingered(23)})},
        {"104 random bolt at position 2", 104, 0, 2, 300, 150, 200,
         Join({At(0, "FRAME 583"), At(kRandomBoltHit, "HIT 2 entry 0"),
               At(kRandomBoltHit, "SPARK 5"), At(kRandomBoltHit, "FREE")})},
        {"105 breath beam", 105, 0, 0, 300, 150, 200,
         Join({At(1, Spawns(105, 1)), Each(2, 12, 1, 0, Spawns(105, 2)), At(91, "FREE")})},
        {"106 spark fountain", 106, 0, 0, 200, 120, 200,
         Join({Each(0, 89, 2, 0, Spawns(106, 1)), Each(0, 89, 6, 0, "SOUND 104"),
               At(141, "FREE")})},
        {"107 drift spray", 107, 0, 0, 200, 120, 200,
         Join({At(2, Spawns(107, 1), 6), At(4, Spawns(107, 1), 6), At(6, Spawns(107, 1), 6),
               At(8, Spawns(107, 1), 6), At(10, Spawns(107, 1), 6), At(12, Spawns(107, 1), 6),
               At(141, "FREE")})},
        {"108 ward flash", 108, 0, 0, 200, 120, 50,
         Join({At(0, "FRAME 14"), At(31, Spawns(17, 5), 6), At(31, "FREE")})},
        {"109 still frame (never ends)", 109, 0, 0, 200, 120, 30, At(0, "FRAME 335")},
        {"110 flicker pop", 110, 0, 0, 200, 120, 200,
         Join({At(0, "FRAME 34"), At(30, Spawns(18, 1)), At(30, Spawns(17, 4, 0), 15),
               At(40, "FREE")})},
        // 300 - 9 x 20 = 120; variant 1 applies entry 1.
        {"111 target bolt, variant 1", 111, 1, 0, 300, 150, 200,
         Join({At(0, "FRAME 22"), At(20, Spawns(5, 0)), At(20, "HIT 0 entry 1"), At(20, "FREE")})},
        // rand(99) answers 0: the sleep takes.
        {"112 sleep orb", 112, 0, 0, 200, 120, 100,
         Join({At(0, "FRAME 31"), At(60, "DOWN 0 status 4 by 1000"), At(60, Spawns(112, 1, 0)),
               At(60, Spawns(112, 1, 1)), At(60, Spawns(112, 1, 2)), At(60, Spawns(112, 1, 3)),
               At(60, Spawns(112, 1, 4)), At(60, Spawns(112, 1, 5)), At(60, Spawns(112, 1, 6)),
               At(60, Spawns(112, 1, 7)), At(60, "FREE")})},
        {"112 sleep ray", 112, 1, 3, 200, 120, 50, Join({At(0, "FRAME 554"), At(10, "FREE")})},
        {"108 of variant 1", 108, 1, 0, 200, 120, 100, {}},
        // Pieces whose ends the random source does not move (every draw answers 0).
        {"61 afterimage", 61, 1, 0, 200, 120, 50, Join({At(0, "FRAME 601"), At(15, "FREE")})},
        {"62 afterimage", 62, 2, 0, 200, 120, 50, Join({At(0, "FRAME 601"), At(15, "FREE")})},
        {"69 blob", 69, 1, 10, 200, 120, 50, Join({At(0, "FRAME 759"), At(31, "FREE")})},
        {"70 gathering mote", 70, 1, 0, 200, 120, 50, Join({At(0, "FRAME 521"), At(8, "FREE")})},
        {"72 gathering mote", 72, 1, 0, 200, 120, 50, Join({At(0, "FRAME 522"), At(8, "FREE")})},
        {"86 blinking fade", 86, 1, 0, 200, 120, 50, Join({At(0, "FRAME 313"), At(19, "FREE")})},
        // Chains: 96..102 three frames each, then 103; 324..328 six each, then 329; 26 and 27
        // six each, then 28; 40..48 three each, then 49; 737..739 two each, then 740.
        {"82 puff", 82, 0, 0, 200, 120, 50, Join({At(0, "FRAME 96"), At(24, "FREE")})},
        {"82 spinning puff", 82, 1, 0, 200, 120, 50, Join({At(0, "FRAME 324"), At(32, "FREE")})},
        {"87 swipe", 87, 0, 0, 200, 120, 50, Join({At(0, "FRAME 26"), At(15, "FREE")})},
        {"88 swipe", 88, 0, 0, 200, 120, 50, Join({At(0, "FRAME 26"), At(15, "FREE")})},
        {"88 drop", 88, 1, 0, 200, 120, 50, Join({At(0, "FRAME 96"), At(24, "FREE")})},
        {"93 quarter flash", 93, 0, 0, 200, 120, 50, Join({At(0, "FRAME 40"), At(29, "FREE")})},
        {"95 pop", 95, 0, 0, 200, 120, 50, Join({At(0, "FRAME 737"), At(7, "FREE")})},
        {"96 pop", 96, 1, 1, 200, 120, 50, Join({At(0, "FRAME 737"), At(7, "FREE")})},
        // Kinds with a single behaviour do nothing for another variant.
        {"53 of variant 1", 53, 1, 0, 300, 150, 100, {}},
        {"98 of variant 1", 98, 1, 0, 300, 150, 100, {}},
    };
}

}  // namespace

TEST_F(EnemyEffects, EachKindFollowsItsTimeline)
{
    for (const EnemyTimelineCase& c : EnemyTimelineCases()) {
        ClearEffects();
        trace.clear();
        gEnemyActionRunning = gEffectRunning = 1;
        gTargetCombatant = 0;
        int slot = Spawn(c.kind, c.variant, c.param, c.x, c.y, 4);
        RunUntilFreed(slot, c.frames);
        ExpectTimeline(Timeline(slot), c.expected, c.what);
    }
}

TEST_F(EnemyEffects, EachPieceStartsWithItsFrame)
{
    struct Case {
        int kind, variant, param;
        int frame;   // the first frame shown; -1 none
    };
    const Case cases[] = {
        {54, 1, 0, 554},  {56, 1, 2, 120},  {57, 0, 0, 520},  {58, 1, 0, 603},  {60, 0, 4, 544},
        {60, 0, 7, 545},  {61, 2, 0, 534},  {62, 1, 0, 601},  {62, 3, 0, 534},  {64, 0, 4, 232},
        {65, 0, 0, -1},   {72, 2, 0, 522},  {73, 1, 0, 397},  {73, 2, 0, 554},  {75, 0, 0, 62},
        {78, 0, 0, -1},   {78, 1, 0, 731},  {78, 1, 5, 725},  {79, 1, 0, 516},  {81, 1, 0, 416},
        {84, 0, 1, 784},  {84, 1, 0, 514},  {84, 2, 5, 514},  {85, 0, 0, 64},   {86, 0, 0, 506},
        {91, 0, 0, -1},   {91, 1, 0, 398},  {92, 1, 0, 555},  {92, 2, 0, 586},  {94, 0, 0, 789},
        {98, 0, 0, 609},  {99, 1, 0, 402},  {100, 0, 0, -1},  {100, 1, 0, 780}, {103, 0, 0, 582},
        {106, 1, 0, 514}, {107, 0, 0, -1},  {107, 1, 0, 543},
    };
    for (const Case& c : cases) {
        ClearEffects();
        trace.clear();
        int slot = Spawn(c.kind, c.variant, c.param, 200, 120, 4);
        RunFrame();
        std::vector<int> shown;
        for (const ScriptEvent& ev : trace)
            if (ev.slot == slot && ev.op == ScriptOp::FRAME) shown.push_back(ev.a);
        std::string what = std::to_string(c.kind) + "/" + std::to_string(c.variant);
        if (c.frame < 0)
            EXPECT_TRUE(shown.empty()) << what;
        else
            EXPECT_EQ(shown, std::vector<int>{c.frame}) << what;
    }
}

TEST_F(EnemyEffects, EveryKindThatEndsLeavesNothingBehind)
{
    // Each kind spawned as its enemy spawns it, run until the table is quiet. The plain frames
    // stay in view, as do the kinds without a script.
    rand.Seed(7);
    const int stay[] = {63, EFFECT_PLAIN_FRAME, EFFECT_PLAIN_FRAME_ALT, 90, EFFECT_STILL_FRAME};
    for (int kind = 53; kind <= 112; ++kind) {
        if (std::find(std::begin(stay), std::end(stay), kind) != std::end(stay)) continue;
        ClearEffects();
        gTargetCombatant = 1;
        Spawn(kind, 0, 1, 280, 130, 4);
        RunFrames(500);
        EXPECT_EQ(EffectsLeft(), 0) << "kind " << kind;
    }
}

TEST_F(EnemyEffects, AnAimedBoltEndsOnlyTheEnemyActionFortyOneFramesAfterItsHit)
{
    gEnemyActionRunning = gEffectRunning = 1;
    int slot = Spawn(EFFECT_AIMED_BOLT, 0, 0, 300, 150);
    int hitFrame = -1;
    for (int frame = 1; frame <= 200 && gActors[slot].active; ++frame) {
        RunFrame();
        bool hit = std::any_of(trace.begin(), trace.end(), [](const ScriptEvent& ev) {
            return ev.op == ScriptOp::HIT_MEMBER;
        });
        if (hit && hitFrame < 0) hitFrame = frame;
        if (hitFrame < 0 || frame < hitFrame + 41)
            ASSERT_EQ(gEnemyActionRunning, 1) << frame;
        else
            EXPECT_EQ(gEnemyActionRunning, 0) << frame;
        ASSERT_EQ(gEffectRunning, 1) << frame;
    }
    ASSERT_GT(hitFrame, 0);
    EXPECT_EQ(gActors[slot].active, 0);
    EXPECT_EQ(gEnemyActionRunning, 0);
}

TEST_F(EnemyEffects, TheSkimmerReachesAMemberOnAnyLine)
{
    // Aimed at its member, then a little more upward speed, bent down by its gravity: it meets a
    // member above or below the enemy's own line as well as one on it, and its lingering hit ends
    // the enemy action.
    for (int member = 0; member < 3; ++member) {
        ClearEffects();
        trace.clear();
        gEnemyActionRunning = gEffectRunning = 1;
        gTargetCombatant = member;
        const int slot = Spawn(EFFECT_SKIMMER, 0, 0, 300, 150, 4);
        RunUntilFreed(slot, 200);
        const bool hit = std::any_of(trace.begin(), trace.end(), [member](const ScriptEvent& ev) {
            return ev.op == ScriptOp::HIT_MEMBER && ev.c == member;
        });
        EXPECT_TRUE(hit) << "member " << member;
        EXPECT_EQ(gEnemyActionRunning, 0) << "member " << member;
    }
}

TEST_F(EnemyEffects, AProjectileThatLeavesTheViewUntouchedEndsItsActionWithNoHit)
{
    // Every projectile whose action ends only after its contact, aimed at a target whose actor is
    // gone (as a bobbing enemy or a member off the projectile's line is never reached): it flies
    // on until the view culls it, and then ends its action with no hit. Projectiles whose action
    // ends some other way (the script that sent them, a later projectile of the same volley) are
    // culled the same way and leave the action running.
    struct Case {
        int kind, variant, param;
        float x, y;
        int target;   // a member for the enemies' bolts, enemy place 0 for the party's shots
        bool ends = true;
    };
    const Case cases[] = {
        {EFFECT_AIMED_BOLT, 0, 0, 300, 150, 0},      {EFFECT_TRAIL_BOLT, 0, 0, 300, 150, 0},
        {EFFECT_SLOW_BOLT, 0, 0, 300, 150, 0},       {EFFECT_GHOST_BOLT, 0, 0, 300, 150, 0},
        {EFFECT_SWEEP, 0, 0, 300, 150, 0},           {EFFECT_CHARGE_ORB_WIDE, 0, 0, 300, 150, 0},
        {EFFECT_AIMED_SHARD, 0, 0, 300, 150, 0},     {EFFECT_SKIMMER, 0, 0, 300, 150, 0},
        {EFFECT_CORNER_BOLT, 0, 3, 270, 100, 0},     {EFFECT_GLOW_BOLT, 0, 0, 300, 150, 0},
        {EFFECT_BOSS_SHOT, 1, 0, 300, 150, 0},       {EFFECT_SHOT, 0, 0, 120, 150, 4},
        {EFFECT_POISON_SHOT, 0, 0, 120, 150, 4},     {EFFECT_GAMBLE_ORB, 0, 0, 120, 150, 4},
        {EFFECT_GLIDE_SHOT, 0, 0, 120, 150, 4},      {EFFECT_SPARK_SHOT, 0, 0, 120, 150, 4},
        // The first three corner bolts of four, the boss's plain shot, a bolt of a volley whose
        // script ends the action by its own clock, and the spark shot's trail.
        {EFFECT_CORNER_BOLT, 0, 0, 270, 100, 0, false},
        {EFFECT_CORNER_BOLT, 0, 1, 270, 100, 1, false},
        {EFFECT_CORNER_BOLT, 0, 2, 270, 100, 2, false},
        {EFFECT_BOSS_SHOT, 0, 0, 300, 150, 0, false},
        {EFFECT_RANDOM_BOLT, 0, 0, 300, 150, 0, false},
        {EFFECT_SPARK_SHOT, 1, 0, -150, 150, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + "/" + std::to_string(c.variant) + " param " +
                     std::to_string(c.param));
        ClearEffects();
        trace.clear();
        gEnemyActionRunning = gEffectRunning = 1;
        gTargetCombatant = c.target;
        gActors[c.target].active = 0;
        const int slot = Spawn(c.kind, c.variant, c.param, c.x, c.y, 4);
        EXPECT_LT(RunUntilFreed(slot, 600), 600) << "culled";
        gActors[c.target].active = 1;
        const bool hit = std::any_of(trace.begin(), trace.end(), [](const ScriptEvent& ev) {
            return ev.op == ScriptOp::HIT_MEMBER || ev.op == ScriptOp::HIT_ENEMY;
        });
        EXPECT_FALSE(hit);
        EXPECT_EQ(gEnemyActionRunning, c.ends ? 0 : 1);
        EXPECT_EQ(gEffectRunning, c.ends ? 0 : 1);
    }
}

TEST_F(EnemyEffects, ArcedThrowsLiftByThrowerAndTargetPosition)
{
    struct Lift {
        int kind, thrower, position;
        float lift;
    };
    const Lift lifts[] = {
        {60, 6, 1, 7.0f}, {60, 6, 3, 0.0f}, {60, 8, 0, 4.3f}, {60, 9, 0, 0.0f}, {60, 4, 2, 4.5f},
        {60, 5, 1, 5.6f}, {60, 7, 0, 3.2f}, {60, 8, 2, 5.6f}, {64, 5, 1, 5.9f}, {64, 6, 2, 7.0f},
        {64, 7, 0, 0.0f}, {64, 4, -1, 0.0f}, {60, 3, 0, 0.0f}, {53, 4, 0, 0.0f},
    };
    for (const Lift& l : lifts)
        EXPECT_EQ(ArcLift(l.kind, l.thrower, l.position), l.lift)
            << l.kind << " from " << l.thrower << " at " << l.position;

    // The throw: aimed at the member, lowered by the lift, then gravity 1 bends it down (the
    // actor update adds 0.3 after the first run).
    Place(3, 60, 230, 16);
    struct Throw {
        int kind, param, position;
        float lift;
        int frame;
    };
    const Throw throws[] = {
        {60, 6, 1, 7.0f, 544}, {60, 6, 3, 0.0f, 544}, {60, 8, 0, 4.3f, 545},
        {60, 9, 0, 0.0f, 545}, {64, 5, 1, 5.9f, 232},
    };
    for (const Throw& t : throws) {
        ClearEffects();
        gTargetCombatant = t.position;
        int probe = Spawn(30, 0, 0, 280, 136);   // no script: aimed the same way by hand
        MoveToward(probe, t.position, 6.0f);
        int slot = Spawn(t.kind, 0, t.param, 280, 136);
        RunFrame();
        const Actor& a = gActors[slot];
        const std::string what = std::to_string(t.kind) + " p" + std::to_string(t.param);
        EXPECT_EQ(a.frame, t.frame) << what;
        EXPECT_EQ(a.velX, gActors[probe].velX) << what;
        EXPECT_NEAR(a.velY, gActors[probe].velY - t.lift + 0.3f, 1e-5) << what;
        EXPECT_EQ(a.gravity, 1.0f) << what;
        EXPECT_EQ(a.right - a.left, t.kind == 60 ? 10.0f : 4.0f) << what;
        EXPECT_EQ(a.bottom - a.top, t.kind == 60 ? 10.0f : 24.0f) << what;
    }
}

TEST_F(EnemyEffects, EveryThrowInTheLiftTableLandsOnItsMember)
{
    // Thrown from where the battle places the throwers (slot 4 + place; the guardian of type 119
    // adds 3 and stands at the guardians' places), at (x - 20, y - 14) for the lob and
    // (x - 14, y - 6) for the narrow throw, at each member. The lob sparks before it hits, the
    // narrow throw hits first; both go on contact.
    struct Thrower {
        int kind, param;
        float x, y;
    };
    const Thrower throwers[] = {{60, 4, 230, 130}, {60, 5, 280, 170}, {60, 6, 330, 140},
                                {60, 7, 230, 140}, {60, 8, 315, 175}, {64, 4, 230, 130},
                                {64, 5, 280, 170}, {64, 6, 330, 140}};
    for (const Thrower& t : throwers) {
        for (int position = 0; position < 3; ++position) {
            ClearEffects();
            trace.clear();
            gTargetCombatant = position;
            const bool lob = t.kind == EFFECT_LOB;
            int slot = Spawn(t.kind, 0, t.param, t.x - (lob ? 20 : 14), t.y - (lob ? 14 : 6));
            RunUntilFreed(slot, 200);
            std::vector<int> ops;
            for (const ScriptEvent& ev : trace)
                if (ev.slot == slot && ev.op != ScriptOp::FRAME) ops.push_back(ev.op);
            std::vector<int> expected = {ScriptOp::SPARK_MEMBER, ScriptOp::HIT_MEMBER, ScriptOp::FREE};
            if (!lob) std::swap(expected[0], expected[1]);
            // The table's lift from the third place to the second member carries the lob over
            // the member's head: it flies on and is culled.
            if (lob && t.param == 6 && position == 1) expected.clear();
            EXPECT_EQ(ops, expected) << t.kind << " p" << t.param << " at " << position;
        }
    }
}

TEST_F(EnemyEffects, TheBoomerangCurvesBackAndGoesPastItsStart)
{
    Place(0, 100, 170, 16);
    int slot = Spawn(EFFECT_BOOMERANG, 0, 0, 300, 150);
    RunFrame();
    const Actor& a = gActors[slot];
    EXPECT_NEAR(a.velX, -16.0f + 0.6f, 1e-4);   // -6 - 200 / 20, and its first turn
    EXPECT_FLOAT_EQ(a.velY, 1.0f);               // (170 - 150) / 20
    EXPECT_EQ(a.angle, -32);
    int flippedOn = 0;
    float x = a.centerX, vx = a.velX;
    for (int run = 2; run <= 200 && a.active; ++run) {
        RunFrame();
        if (!a.active) {
            EXPECT_GT(x + vx, 300.0f) << "freed on the first run past its start";
            break;
        }
        EXPECT_LE(a.centerX, 300.0f);
        if (flippedOn == 0 && a.velY < 0) flippedOn = run;
        x = a.centerX;
        vx = a.velX;
    }
    EXPECT_EQ(flippedOn, 27);
    EXPECT_EQ(a.active, 0);
    for (const ScriptEvent& ev : trace) EXPECT_NE(ev.op, ScriptOp::HIT_MEMBER);
}

TEST_F(EnemyEffects, TheBeamLaysItsRowFromItsOwnSlotAndFadesAfterIt)
{
    for (float x : {200.0f, 500.0f}) {
        ClearEffects();
        // Record 11 is free but below the beam: the segments are searched from the beam on.
        for (int s = 10; s <= 14; ++s) Place(s, 0, 0, 0);
        ClearActor(11);
        int beam = SpawnEffectActorFrom(15, x, 128, EFFECT_BEAM, 0, 0, 0);
        ASSERT_EQ(beam, 15);
        RunFrames(3);   // laid at age 1 above the pass's count: they run first in the next
        std::vector<const Actor*> segments;
        for (int s = 0; s < kActorSlots; ++s)
            if (gActors[s].active && gActors[s].kind == EFFECT_BEAM && gActors[s].variant == 1)
                segments.push_back(&gActors[s]);
        EXPECT_EQ(gActors[11].active, 0);
        const size_t count = x == 200.0f ? 14 : 30;
        ASSERT_EQ(segments.size(), count) << x;
        for (size_t b = 0; b < count; ++b) {
            EXPECT_EQ(segments[b]->param, static_cast<int>(b));
            EXPECT_EQ(segments[b]->centerX, x - 16.0f * b);
            EXPECT_EQ(segments[b]->frame, b == 0 ? 731 : 725);
            EXPECT_EQ(segments[b]->owner, beam);
        }
        if (x == 200.0f) {
            EXPECT_EQ(segments.back()->centerX, -8.0f);
        }

        RunFrames(57);   // ages up to 59: the beam lives, its segments stay as they are
        for (const Actor* s : segments) EXPECT_EQ(s->alpha, 32);
        RunFrame();      // at 60 the beam goes, and its segments, run after it, start to fade
        EXPECT_EQ(gActors[beam].active, 0);
        for (const Actor* s : segments) EXPECT_EQ(s->alpha, 28);
        RunFrames(4);
        for (const Actor* s : segments) EXPECT_EQ(s->alpha, 12);
        RunFrame();
        for (const Actor* s : segments) EXPECT_EQ(s->active, 0);
    }
}

TEST_F(EnemyEffects, TheBreathBeamMovesThenLaysItsSegmentsLeftwardOneAFrame)
{
    int beam = Spawn(EFFECT_BREATH_BEAM, 0, 0, 300, 150, 4);
    RunFrames(14);
    EXPECT_EQ(gActors[beam].centerX, 284.0f);
    EXPECT_EQ(gActors[beam].centerY, 158.0f);
    std::vector<float> segments;
    int head = -1;
    for (const ScriptEvent& ev : trace) {
        if (ev.slot != beam || ev.op != ScriptOp::SPAWN) continue;
        ASSERT_GE(ev.child, 0);
        EXPECT_EQ(gActors[ev.child].owner, beam);
        if (ev.b == 1) head = ev.child;
        else segments.push_back(gActors[ev.child].centerX);
    }
    std::vector<float> expected;
    for (float x = 252; x >= -68; x -= 32) expected.push_back(x);
    EXPECT_EQ(segments, expected);
    ASSERT_GE(head, 0);
    EXPECT_EQ(gActors[head].centerX, 284.0f);

    // The pieces open while the beam is young and flicker between two frames on its clock.
    RunFrames(20);   // the beam's age 34
    EXPECT_FLOAT_EQ(gActors[head].scaleY, 1.0f);
    EXPECT_EQ(gActors[head].frame, 257 + gActors[beam].actionTime / 3 % 2);
    // From the beam's age 81 they close in five frames and go, the beam itself after 90.
    RunFrames(55);
    EXPECT_EQ(gActors[head].active, 0);
    EXPECT_EQ(gActors[beam].active, 1);
    RunUntilFreed(beam, 20);
    EXPECT_EQ(EffectsLeft(), 0);
}

TEST_F(EnemyEffects, EachBlobOfTheHpVeilCoversTheHpAtItsAgeHundred)
{
    gHpHidden = 0;
    int veil = Spawn(EFFECT_HP_VEIL, 0, 0, 300, 150, 4);
    RunFrame();
    EXPECT_EQ(gActors[veil].active, 0);
    EXPECT_EQ(EffectsLeft(), 6);
    int blob = -1;
    for (int s = 10; s < kActorSlots && blob < 0; ++s)
        if (gActors[s].active && gActors[s].kind == EFFECT_HP_VEIL) blob = s;
    ASSERT_GE(blob, 0);
    for (int frame = 0; frame < 200 && gHpHidden == 0; ++frame) RunFrame();
    EXPECT_EQ(gActors[blob].actionTime, 101);   // covered on the run at its age 100
    // They grow until 120, then shrink out; the HP stays covered.
    RunFrames(200);
    EXPECT_EQ(EffectsLeft(), 0);
    EXPECT_EQ(gHpHidden, 1);
}

TEST_F(EnemyEffects, TheTrailOrbTakesItsLookFromItsEnemysType)
{
    for (int type : {70, 102, 120}) {
        ClearEffects();
        gActors[4].kind = type;
        int orb = Spawn(EFFECT_TRAIL_ORB, 0, 0, 270, 156, 4);
        RunFrames(4);   // a piece at age 2, run first in the next pass
        const int look = type == 120 ? 751 : 755;
        const int piece = type == 120 ? 414 : 416;
        EXPECT_EQ(gActors[orb].frame, look) << type;
        ASSERT_EQ(gActors[orb + 1].variant, 1) << type;
        EXPECT_EQ(gActors[orb + 1].owner, 4) << type;
        EXPECT_EQ(gActors[orb + 1].frame, piece) << type;
    }
}

TEST_F(EnemyEffects, ThrownArcsFanOutByTheirParam)
{
    gActors[4].kind = 16;
    struct Case {
        int param, angle;
        float speed;
    };
    for (Case c : {Case{3, 184, 7.0f}, Case{4, 192, 6.0f}, Case{0, 160, 6.0f}}) {
        int slot = Spawn(EFFECT_THROWN_ARC, 0, c.param, 280, 130, 4);
        RunFrame();
        const Actor& a = gActors[slot];
        EXPECT_EQ(a.frame, 608);
        EXPECT_FLOAT_EQ(a.velX, gCosTable[c.angle] * c.speed) << c.param;
        EXPECT_NEAR(a.velY, gSinTable[c.angle] * c.speed + 0.3f, 1e-5) << c.param;
        ClearActor(slot);
    }
}

// The random bolt and the target bolt fly at the member of their param and show their picture
// turned half a turn from the direction to it, so the bolt's head leads. `toMember` is the
// direction from the bolt (the random bolt first moves 8 px left) to the member's centre, and
// `fromMember` the reverse, each worked out as a 256-step atan2 of the float differences,
// truncated toward zero; the velocity is the speed toward the member along `fromMember`, taken
// negative. The two differ by a step off the axes, where the truncation falls on opposite sides.
TEST_F(EnemyEffects, TheAimedBoltsFlyAtTheirMemberWithTheirPictureTurnedAwayFromIt)
{
    struct Case {
        int kind, member;
        float x, y;          // where the enemy spawns it
        int toMember, fromMember;
    };
    const Case cases[] = {
        // From (292, 150) and (300, 150), on member 0's line.
        {EFFECT_RANDOM_BOLT, 0, 300, 150, 128, 0},
        {EFFECT_RANDOM_BOLT, 1, 300, 150, 135, 6},     // -121.04 steps
        {EFFECT_RANDOM_BOLT, 2, 300, 150, 121, 250},   // 121.04 and -6.96
        {EFFECT_TARGET_BOLT, 0, 300, 150, 128, 0},
        {EFFECT_TARGET_BOLT, 1, 300, 150, 135, 6},     // -121.27
        {EFFECT_TARGET_BOLT, 2, 300, 150, 121, 250},   // 121.27 and -6.73
        // From (242, 60) and (250, 60), above the members.
        {EFFECT_RANDOM_BOLT, 1, 250, 60, 117, 246},    // 117.08 and -10.92
        {EFFECT_RANDOM_BOLT, 2, 250, 60, 102, 231},    // 102.73 and -25.27
        {EFFECT_TARGET_BOLT, 0, 250, 60, 103, 232},    // 103.33 and -24.67
        {EFFECT_TARGET_BOLT, 2, 250, 60, 103, 232},    // 103.55 and -24.45
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.kind) + " at member " + std::to_string(c.member) +
                                 " from " + std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
        ClearEffects();
        const int slot = Spawn(c.kind, 0, c.member, c.x, c.y, 4);
        RunFrame();
        const Actor& a = gActors[slot];
        ASSERT_EQ(a.active, 1) << what;
        EXPECT_EQ((a.angle % 256 + 256) % 256, (c.toMember + 128) % 256) << what << ": the picture";
        const float speed = c.kind == EFFECT_RANDOM_BOLT ? 8.0f : 9.0f;
        EXPECT_FLOAT_EQ(a.velX, gCosTable[c.fromMember] * -speed) << what;
        EXPECT_FLOAT_EQ(a.velY, gSinTable[c.fromMember] * -speed) << what;
    }
}

TEST_F(EnemyEffects, ASwarmBlobShrinksOnItsThirtyFirstFrameNearItsTarget)
{
    // It closes in from the right; after ten frames near its target, the target steps away for
    // five frames, which do not count.
    int slot = Spawn(EFFECT_SWARM, 1, 0, 150, 150);
    const Actor& a = gActors[slot];
    int near = 0, awayFrames = 0, shrinkingFrom = 0;
    for (int frame = 0; frame < 150 && a.active; ++frame) {
        const bool away = near >= 10 && awayFrames < 5;
        awayFrames += away;
        Place(0, away ? 200.0f : 120.0f, 150, 16);
        const float before = a.scale;
        RunFrame();
        if (!a.active) break;
        if (std::abs(a.centerX - gActors[0].centerX) < 12.0f) ++near;
        ASSERT_EQ(a.scriptInts[0], near) << frame;
        if (shrinkingFrom == 0 && a.velX == 0.0f && a.velY == 0.0f) {
            shrinkingFrom = near;
            EXPECT_FLOAT_EQ(a.scale, before - 0.05f);
        }
    }
    EXPECT_EQ(awayFrames, 5);
    EXPECT_EQ(shrinkingFrom, 31);
    EXPECT_EQ(a.active, 0);   // shrunk out
}

// ---------------------------------------------------------------------------------------------
// The hits in a battle

namespace {

class EnemySkillHits : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();   // members 0..2 against one enemy of type 0
        rand.Policy([](int) { return 0; });
        gEnemyActionRunning = 1;
    }
    // The enemy's centre.
    static float EnemyX() { return gActors[4].centerX; }
    static float EnemyY() { return gActors[4].centerY; }
    void RunActors(int frames)
    {
        for (int i = 0; i < frames; ++i) UpdateActors();
    }
};

}  // namespace

TEST_F(EnemySkillHits, EachPoisonBoltHitsAndPoisonsOnlyItsOwnMember)
{
    for (int p = 0; p < 3; ++p) gCombatants[p].hits[0] = 5 + p;
    gTargetCombatant = 2;
    for (int p = 0; p < 3; ++p)
        SpawnEffectActor(EnemyX() - 8, EnemyY(), EFFECT_POISON_BOLT, 0, p, 0);
    RunActors(120);
    EXPECT_TRUE(Effects(EFFECT_POISON_BOLT, 0).empty());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(gCombatants[p].pendingHp, 5 + p) << p;
        EXPECT_EQ(gCombatants[p].down[StatDown::DOWN_POISON], 400) << p;
    }
}

TEST_F(EnemySkillHits, DelayedBoltsApplyTheEntryOfTheirVariantOnce)
{
    gTargetCombatant = 1;
    gCombatants[1].hits[0] = 100;
    gCombatants[1].hits[2] = 9;
    SpawnEffectActor(EnemyX(), gActors[1].centerY, EFFECT_DELAYED_BOLT, 2, 1, 0);
    RunActors(200);
    EXPECT_EQ(gCombatants[1].pendingHp, 9);
    EXPECT_EQ(Effects(EFFECT_DELAYED_BOLT).size(), 0u);   // flown on and culled
}

TEST_F(EnemySkillHits, ASweepTouchShowsTheHitButNeverDamages)
{
    for (int entry : {0, 12}) {
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        gTargetCombatant = 0;
        gCombatants[0].hits[0] = entry;
        const int hp = gCombatants[0].hp;
        int slot = SpawnEffectActor(EnemyX(), gActors[0].centerY, EFFECT_SWEEP_TOUCH, 0, 0, 0);
        StartSounds();
        int impacts = 0;
        for (int i = 0; i < 100 && gActors[slot].kind == EFFECT_SWEEP_TOUCH; ++i) {
            UpdateActors();
            impacts = std::max(impacts, static_cast<int>(Effects(EFFECT_IMPACT, 0).size()));
        }
        std::vector<int> sounds = TakeSounds();
        EXPECT_NE(gActors[slot].kind, EFFECT_SWEEP_TOUCH) << entry;   // gone on the touch
        EXPECT_EQ(gCombatants[0].hp, hp) << entry;
        EXPECT_EQ(gCombatants[0].pendingHp, 0) << entry;
        EXPECT_EQ(impacts, entry != 0 ? 1 : 0) << entry;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 4), entry != 0 ? 1 : 0) << entry;
        EXPECT_EQ(gEnemyActionRunning, 1) << entry;
    }
}

TEST_F(EnemySkillHits, AMemberStrikeStampsAndHitsTheMemberOfItsParam)
{
    gTargetCombatant = 0;
    gCombatants[2].hits[0] = 11;
    int slot = SpawnEffectActor(EnemyX() - 20, EnemyY(), EFFECT_MEMBER_STRIKE, 0, 2, 0);
    UpdateActors();
    EXPECT_EQ(gActors[slot].kind == EFFECT_MEMBER_STRIKE && gActors[slot].active, false);
    EXPECT_EQ(gTargetCombatant, 2);
    EXPECT_EQ(gCombatants[2].pendingHp, 11);
    std::vector<const Actor*> stamps = Effects(EFFECT_STAMP_A);
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0]->anchorX, gActors[2].centerX);
    EXPECT_EQ(stamps[0]->anchorY, gActors[2].centerY + 20);
}

// ---------------------------------------------------------------------------------------------
// Load

namespace {

// The heaviest enemy skills, spawned frame by frame as their enemies' scripts spawn them (t is
// the action's frame), the enemy standing at (280, 148).
struct Storm {
    const char* what;
    int frames;
    void (*spawn)(int t);
};

float Rand(int n) { return static_cast<float>(SysGetRand(n)); }

const Storm kStorms[] = {
    {"streak burst (20 ghost streaks)", 1,
     [](int) { SpawnEffectActor(280, 148, EFFECT_STREAK_BURST, 0, 0, 0); }},
    {"two streak bursts", 10,
     [](int t) {
         if (t == 0 || t == 9) SpawnEffectActor(280, 148, EFFECT_STREAK_BURST, 0, 0, 0);
     }},
    {"puff storm", 240,
     [](int t) {
         if (t < 81 || (t - 81) % 3 != 0) return;
         for (int v = 0; v < 2; ++v)
             SpawnEffectActor(30 + Rand(340), 80 + Rand(160), EFFECT_PUFF, v, 0, 0);
     }},
    {"spin fades", 121,
     [](int t) {
         if (t >= 60 && t <= 117 && t % 3 == 0) {
             int r = SysGetRand(60), angle = SysGetRand(255);
             SpawnEffectActor(280 + gCosTable[angle] * r, 148 + gSinTable[angle] * r,
                              EFFECT_SPIN_FADE, 0, 0, 0);
         }
         if (t == 100 || t == 110 || t == 120) SpawnEffectActor(280, 148, EFFECT_SPIN_FADE, 1, 0, 0);
     }},
    {"wind streaks", 150,
     [](int t) {
         if (t >= 90) SpawnEffectActor(440, Rand(240) + 0.1f, EFFECT_WIND_STREAK, 0, 0, 0);
     }},
    {"spread shots", 240,
     [](int t) {
         if (t == 0)
             for (int p = 0; p < 3; ++p)
                 SpawnEffectActor(268, 154 - 4 * p, EFFECT_SPREAD_SHOT, 0, p, 0);
         if (t >= 121 && t % 2 == 0) SpawnEffectActor(20 + Rand(400), -5, EFFECT_SPREAD_SHOT, 1, 0, 0);
     }},
    {"spark pops on three members", 111,
     [](int t) {
         const float spots[3][2] = {{120, 150}, {60, 110}, {60, 190}};
         if (t == 90 || t == 100 || t == 110) {
             const float* s = spots[(t - 90) / 10];
             SpawnEffectActor(s[0], s[1], EFFECT_SPARK_POP, 0, 0, 0);
         }
     }},
    {"fountain, pop column, blob trail, beam and streak rain", 1,
     [](int) {
         SpawnEffectActor(280, 148, EFFECT_FOUNTAIN, 0, 0, 0);
         SpawnEffectActor(280, 148, EFFECT_POP_COLUMN, 0, 0, 0);
         SpawnEffectActor(280, 148, EFFECT_BLOB_TRAIL, 0, 0, 0);
         SpawnEffectActor(240, 156, EFFECT_BEAM, 0, 0, 0);
         SpawnEffectActor(280, 148, EFFECT_STREAK_RAIN, 0, 2, 0);
     }},
};

}  // namespace

TEST_F(EnemyEffects, TheHeaviestSkillsKeepTheTableBoundedAndLeaveNothing)
{
    // Each storm runs beside an attack of the current action that sits in record 255: a wide
    // charge orb, which must neither be recycled nor fail to end the enemy action. From
    // (280, 148) at 8 a frame from age 40 it meets member 0's box at 59.
    rand.Seed(2026);
    for (const Storm& storm : kStorms) {
        ClearEffects();
        trace.clear();
        gEnemyActionRunning = 1;
        gTargetCombatant = 0;
        ASSERT_EQ(SpawnEffectActorFrom(255, 280, 148, EFFECT_CHARGE_ORB_WIDE, 0, 0, 0), 255);
        int peak = 0;
        for (int t = 0; t < storm.frames + 600; ++t) {
            if (t < storm.frames) storm.spawn(t);
            RunFrame();
            int effects = 0;
            for (int s = 0; s < kActorSlots; ++s)
                effects += gActors[s].active && gActors[s].type == ActorType::EFFECT;
            peak = std::max(peak, effects);
            for (int s = 0; s < 10; ++s)
                ASSERT_NE(gActors[s].type, ActorType::EFFECT) << storm.what << ": slot " << s;
            for (int s : {0, 1, 2, 4}) ASSERT_EQ(gActors[s].active, 1) << storm.what;
        }
        EXPECT_EQ(EffectsLeft(), 0) << storm.what;
        EXPECT_LE(peak, 246) << storm.what;
        // Two bursts in a row fill the table.
        if (storm.spawn == kStorms[1].spawn) {
            EXPECT_EQ(peak, 246);
        }
        std::vector<Happening> orb;
        for (const Happening& h : Timeline(255))
            if (h.what.rfind("SPAWN", 0) != 0 && h.what.rfind("REFUSED", 0) != 0) orb.push_back(h);
        ExpectTimeline(orb,
                       Join({At(0, "FRAME 314"), At(40, "SOUND 23"), At(59, "HIT 0 entry 0"),
                             At(59, "SPARK 5"), At(97, "END_ENEMY"), At(97, "END_EFFECT"),
                             At(97, "FREE")}),
                       storm.what);
        EXPECT_EQ(gEnemyActionRunning, 0) << storm.what;
    }
}
