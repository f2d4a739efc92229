// The common effect kinds 0..52: each script's timeline (frames, children, sounds, ends) against
// its description, the kinds that change the game, and the looks and paths the Parts pin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "enemies/effect_fixture.h"
#include "state/state.h"

namespace {

using namespace EffectKind;

// Every test here works through the fixture's helpers: Spawn places an effect and returns its
// slot, RunFrame and RunFrames advance the actor table, and trace keeps each script operation with
// the slot that issued it.
class CommonEffects : public EffectFixture {};

// One timeline case spawns a single effect of this kind, variant and parameter, runs it, and
// checks everything its slot did against the expected list of happenings.
struct TimelineCase {
    const char* what;
    int kind, variant, param;
    int frames;   // run until freed, at most this many frames
    std::vector<Happening> expected;
};

// The ring of kind 19: four pieces at the angles (age + 16k) x 4.
std::vector<Happening> ChargeRings()
{
    // Kind 19's ring pieces, one group every 3 frames from age 1 to 37, which gives 13 groups of
    // four.
    std::vector<Happening> list;
    for (int age = 1; age < 40; age += 3)
        for (int k = 0; k < 4; ++k) list.push_back({age, Spawns(19, 1, (age + 16 * k) * 4 % 256)});
    return list;
}

// The expected timelines. Each age is counted from the spawn, and a kind's own children appear as
// Spawns(kind, variant[, parameter]), optionally with a count.
std::vector<TimelineCase> TimelineCases()
{
    // Ages written as W + n are n plus 40 frames, as in the heal sparkle's end at W + 60, which is
    // age 100 in its own test below.
    const int W = 40;
    return {
        {"0 burst", 0, 0, 0, 5,
         Join({At(0, Spawns(0, 1, 0)), At(0, Spawns(0, 1, 1)), At(0, Spawns(0, 1, 2)),
               At(0, Spawns(0, 2, 0), 3), At(0, Spawns(0, 2, 2), 3), At(0, Spawns(0, 2, 4), 3),
               At(0, Spawns(0, 3, kAnyParam), 3), At(0, "FREE")})},
        // Shrinking by 0.1 from 1 goes below 0.1 on the ninth step (in single precision).
        {"1 damage number", 1, 0, 1234, 200, Join({At(0, "FRAME 500"), At(W + 9, "FREE")})},
        {"2 heal number", 2, 0, 50, 200, Join({At(0, "FRAME 500"), At(39, "FREE")})},
        {"3 miss", 3, 0, 0, 200, Join({At(0, "FRAME 322"), At(29, "FREE")})},
        {"5 impact", 5, 0, 0, 50,
         Join({At(0, "FRAME 334"), At(0, Spawns(5, 1), 6), At(10, "FREE")})},
        {"6 strike spark", 6, 0, 0, 50,
         Join({At(0, "FRAME 323"), At(0, Spawns(6, 1), 4), At(0, Spawns(6, 2), 8),
               At(10, "FREE")})},
        {"7 hit spark", 7, 0, 0, 5, Join({At(0, Spawns(7, 1), 6), At(0, "FREE")})},
        {"8 sleep mark", 8, 0, 0, 200, Join({At(1, "FRAME 604"), At(45, "FREE")})},
        // The stamps wait for the chain's long last frame (769..775 and 807..811, 4 frames each).
        {"9 stamp", 9, 0, 0, 200, Join({At(1, "FRAME 769"), At(34, "FREE")})},
        {"10 stamp", 10, 0, 0, 200, Join({At(1, "FRAME 807"), At(26, "FREE")})},
        {"15 explosion flash", 15, 0, 0, 50, Join({At(0, "FRAME 374"), At(10, "FREE")})},
        {"16 flash", 16, 0, 0, 50, Join({At(0, "FRAME 259"), At(8, "FREE")})},
        {"16 flash, look 1", 16, 0, 1, 50, Join({At(0, "FRAME 287"), At(8, "FREE")})},
        {"16 flash without a look", 16, 0, 3, 50, At(8, "FREE")},
        {"18 expanding flash", 18, 1, 0, 50, Join({At(0, "FRAME 3"), At(15, "FREE")})},
        {"19 charge", 19, 0, 0, 100, Join({ChargeRings(), At(51, Spawns(19, 2)), At(51, "FREE")})},
        {"20 eruption", 20, 0, 0, 200,
         Join({Each(0, 29, 3, 0, Spawns(20, 1)), Each(0, 59, 7, 0, Spawns(16, 0)),
               Each(0, 59, 7, 0, "SOUND 77"), At(50, "SOUND 98"), At(50, Spawns(20, 2)),
               At(54, Spawns(20, 2), 2), At(58, Spawns(20, 2), 2), At(121, "FREE")})},
        {"21 flare eruption", 21, 0, 0, 200,
         Join({At(1, Spawns(21, 1)), At(50, Spawns(21, 2)), At(54, Spawns(21, 2), 2),
               At(58, Spawns(21, 2), 2), At(60, "FREE")})},
        {"21 the flare", 21, 1, 0, 200,
         Join({At(0, "FRAME 34"), At(30, Spawns(18, 1)), At(30, Spawns(17, 4), 15),
               At(40, "FREE")})},
        {"22 gust", 22, 0, 0, 200,
         Join({Each(0, 39, 6, 0, Spawns(22, 1)), Each(0, 39, 3, 1, Spawns(22, 2)),
               Each(0, 39, 3, 0, Spawns(16, 0)), At(61, "FREE")})},
        {"24 shatter", 24, 0, 0, 200, Join({At(1, Spawns(24, 1)), At(46, "FREE")})},
        {"24 the large frame", 24, 1, 0, 200,
         Join({At(0, "FRAME 3"), At(38, Spawns(24, 2), 12), At(38, Spawns(24, 3), 12),
               At(38, "FREE")})},
        {"25 collapse", 25, 0, 0, 200,
         Join({At(1, Spawns(25, 1)), At(60, Spawns(17, 3), 8), At(65, Spawns(25, 2)),
               At(69, Spawns(25, 2), 2), At(73, Spawns(25, 2), 2), At(91, "FREE")})},
        {"26 shower", 26, 0, 0, 200,
         Join({At(0, "FRAME 7"), Each(0, 39, 4, 0, Spawns(26, 1)), At(76, "FREE")})},
        {"27 heal sparkle", 27, 0, 0, 200,
         Join({At(1, Spawns(27, 1, 0)), At(1, Spawns(27, 1, 1)), At(1, Spawns(27, 1, 2)),
               At(1, Spawns(27, 1, 3)), Each(40, 58, 2, 0, Spawns(27, 2)),
               At(W + 60, "END_EFFECT"), At(W + 60, "FREE")})},
        {"28 cleanse", 28, 0, 0, 200,
         Join({At(20, Spawns(28, 2)), Each(0, 60, 2, 0, Spawns(28, 1)), At(61, "FREE")})},
        {"29 rescue", 29, 0, 0, 200,
         Join({At(1, Spawns(29, 1)), At(10, Spawns(29, 1)), At(20, Spawns(29, 1)),
               Each(11, 79, 3, 0, Spawns(16, 0)), At(80, "FREE")})},
        {"31 craft sparkle", 31, 0, 0, 200,
         Join({At(1, "SOUND 40"), At(1, Spawns(31, 1)), At(1, Spawns(31, 2)),
               Each(0, 89, 3, 2, Spawns(16, 0)), At(90, Spawns(17, 5), 12), At(91, "FREE")})},
        {"31 the glow", 31, 2, 0, 200,
         Join({At(0, "FRAME 14"), At(40, "SOUND 39"), At(80, "SOUND 106"), At(142, "FREE")})},
        // Its clock restarts at 6, when it vanishes.
        {"34 slash flash", 34, 0, 0, 200,
         Join({At(0, "FRAME 60"), At(0, Spawns(34, 1), 6), At(W + 1, "END_EFFECT"),
               At(W + 1, "FREE")})},
        {"37 clear orb", 37, 0, 0, 200,
         Join({At(0, "FRAME 781"), At(60, "SOUND 14"), Each(60, 75, 5, 0, Spawns(16, 0)),
               At(80, "FREE")})},
        {"38 cloudburst", 38, 0, 0, 200,
         Join({At(0, "FRAME 19"), Each(11, 59, 3, 0, Spawns(38, 1)), At(70, "FREE")})},
        {"43 target flare", 43, 0, 0, 200,
         Join({At(0, "FRAME 244"), At(0, "SOUND 77"), At(38, Spawns(43, 1, 2)),
               At(38, "SOUND 63"), At(38, "FREE")})},
        {"43 its flashes", 43, 1, 2, 200, Join({Each(0, 59, 5, 0, Spawns(16, 0, 2)), At(91, "FREE")})},
        {"44 sparkler", 44, 0, 0, 200, Join({Each(0, 40, 3, 1, Spawns(16, 0)), At(41, "FREE")})},
        {"45 revenge up", 45, 0, 0, 200,
         Join({At(1, "SOUND 33"), At(1, Spawns(45, 1, 0)), At(1, Spawns(45, 1, 1)),
               At(1, Spawns(45, 1, 2)), At(26, "SOUND 33"), At(26, Spawns(45, 2, 0)),
               At(26, Spawns(45, 2, 1)), At(26, Spawns(45, 2, 2)), At(51, "SOUND 33"),
               At(51, Spawns(45, 3, 0)), At(51, Spawns(45, 3, 1)), At(51, Spawns(45, 3, 2)),
               At(70, "SOUND 39"), Each(71, 130, 4, 0, Spawns(16, 0, kAnyParam)),
               At(131, "FREE")})},
        {"45 revenge up, silent", 45, 0, 1, 200,
         Join({At(1, Spawns(45, 1, 0)), At(1, Spawns(45, 1, 1)), At(1, Spawns(45, 1, 2)),
               At(26, Spawns(45, 2, 0)), At(26, Spawns(45, 2, 1)), At(26, Spawns(45, 2, 2)),
               At(51, Spawns(45, 3, 0)), At(51, Spawns(45, 3, 1)), At(51, Spawns(45, 3, 2)),
               Each(71, 130, 4, 0, Spawns(16, 0, kAnyParam)), At(131, "FREE")})},
        {"46 uplift", 46, 0, 0, 200,
         Join({At(1, Spawns(46, 1)), Each(11, 69, 3, 0, Spawns(46, 2)), At(70, "FREE")})},
        {"49 revenge ready", 49, 0, 0, 200, Join({At(0, "FRAME 797"), At(35, "FREE")})},
        {"50 vanish cloud", 50, 0, 0, 200, Join({At(0, "FRAME 761"), At(32, "FREE")})},
        {"51 block mark", 51, 0, 0, 200, Join({At(0, "FRAME 761"), At(91, "FREE")})},
        {"52 revive aura (never ends)", 52, 2, 0, 30, Each(0, 29, 3, 0, Spawns(17, 3, 1))},
        {"13 level up (never ends)", 13, 0, 0, 300, At(0, "FRAME 750")},
        // A kind with a single behaviour does nothing for another variant.
        {"3 miss of variant 1", 3, 1, 0, 100, {}},
    };
}

}  // namespace

TEST_F(CommonEffects, EachKindFollowsItsTimeline)
{
    // Set once for every case, so any kind that reads the target acts on member 2.
    gTargetCombatant = 2;
    for (const TimelineCase& c : TimelineCases()) {
        // Emptying the table and the trace for each case keeps one case's leftovers or events out
        // of the next case's timeline.
        ClearAllActors();
        trace.clear();
        int slot = Spawn(c.kind, c.variant, c.param);
        // The frame limit is what stops the two kinds that never end, the revive aura and the
        // level-up mark. Any other case that hits its limit fails on its missing FREE.
        RunUntilFreed(slot, c.frames);
        // Timeline(slot) gathers the events of this slot and of the children it spawned, and
        // ExpectTimeline compares them with the case's list, naming the case on failure.
        ExpectTimeline(Timeline(slot), c.expected, c.what);
    }
}

// Only the first frame each piece shows is checked. That frame is a single frame, or one of a set
// where the piece picks its look.
TEST_F(CommonEffects, EachPieceStartsWithItsFrame)
{
    struct Case {
        int kind, variant, param;
        std::vector<int> frames;   // the first frame shown: one of these; {} none
    };
    // Entries with {} are pieces that show no frame at all on their first run, such as the unseen
    // particle of variant 1 and the kinds with no script.
    const Case cases[] = {
        {0, 1, 0, {1}},      {0, 2, 0, {504}},    {0, 3, 9, {0}},      {4, 0, 0, {528}},
        {5, 1, 0, {515}},    {6, 1, 0, {595}},    {6, 2, 0, {519}},    {7, 1, 0, {324}},
        {14, 0, 0, {15}},    {14, 1, 0, {15}},    {14, 2, 0, {514}},   {17, 0, 1, {514}},
        {17, 1, 1, {}},      {17, 2, 1, {521}},   {17, 3, 1, {562}},   {17, 4, 1, {522}},
        {17, 5, 1, {506}},   {17, 6, 1, {555}},   {17, 7, 1, {546}},   {17, 8, 1, {554}},
        {17, 9, 1, {}},      {18, 0, 0, {2}},     {18, 4, 0, {6}},     {19, 1, 0, {546}},
        {19, 2, 0, {15}},    {20, 1, 0, {506}},   {20, 2, 0, {586}},   {21, 2, 0, {606}},
        {22, 1, 0, {607}},   {22, 2, 0, {562}},   {24, 1, 0, {3}},
        {24, 2, 0, {392, 393, 394, 395}},         {24, 3, 0, {521}},   {25, 1, 0, {19}},
        {25, 2, 0, {607}},   {26, 0, 0, {7}},     {26, 1, 0, {574}},   {27, 1, 0, {526}},
        {27, 2, 0, {259}},   {28, 1, 0, {514, 555}},                   {28, 2, 0, {23}},
        {29, 1, 0, {288}},   {31, 1, 0, {376}},   {32, 0, 0, {551}},   {33, 0, 0, {207}},
        {34, 1, 0, {516}},   {35, 0, 3, {392}},   {36, 0, 0, {514}},   {36, 0, 1, {505}},
        {38, 1, 0, {555}},   {39, 0, 0, {522}},   {40, 0, 0, {514}},   {41, 0, 0, {525}},
        {42, 0, 0, {548}},   {45, 1, 0, {209}},   {45, 3, 0, {211}},   {46, 1, 0, {577}},
        {46, 2, 0, {603}},   {47, 0, 0, {14}},    {48, 0, 0, {562}},   {11, 0, 0, {}},
        {12, 0, 0, {}},      {44, 0, 0, {}},      {52, 0, 0, {}},
    };
    for (const Case& c : cases) {
        ClearAllActors();
        trace.clear();
        int slot = Spawn(c.kind, c.variant, c.param);
        // A single run is enough, because the frame is set on the first run.
        RunFrame();
        std::vector<int> shown;
        // Only FRAME operations issued by this slot count. Children spawned on the same run are
        // left out.
        for (const ScriptEvent& ev : trace)
            if (ev.slot == slot && ev.op == ScriptOp::FRAME) shown.push_back(ev.a);
        std::string what = std::to_string(c.kind) + "/" + std::to_string(c.variant);
        // No frame expected: the run must not have issued any FRAME operation, and nothing else is
        // checked.
        if (c.frames.empty()) {
            EXPECT_TRUE(shown.empty()) << what;
            continue;
        }
        // Exactly one FRAME on the first run, and its number must be in the allowed set. For
        // example, 24/2 may show any of 392 to 395.
        ASSERT_EQ(shown.size(), 1u) << what;
        EXPECT_NE(std::find(c.frames.begin(), c.frames.end(), shown[0]), c.frames.end())
            << what << " shows " << shown[0];
    }
}

TEST_F(CommonEffects, EveryEffectThatEndsLeavesNothingBehind)
{
    // Each kind that ends (by itself or by leaving the view), run until the table is quiet.
    // The ones that stay in view: the resting banners, the level-up mark, the kinds without a
    // script, the barrier mark while the barrier lasts and the revive aura.
    const int stay[] = {EFFECT_DEFEAT_BANNER, EFFECT_LEVEL_UP, 23, 30, EFFECT_ITEM_BARRIER,
                        EFFECT_REVIVE_AURA};
    // Slot 0 is never cleared in the loop below, so this leader stays in place for every kind.
    gActors[0].active = 1;   // the leader the clear orb is lobbed to
    gActors[0].type = ActorType::PARTY;
    gActors[0].centerX = 120;
    gActors[0].centerY = 150;
    // Kinds 0 to 52 in turn, skipping the ones that are meant to stay.
    for (int kind = 0; kind <= 52; ++kind) {
        if (std::find(std::begin(stay), std::end(stay), kind) != std::end(stay)) continue;
        // Slots from 1 up are emptied, which removes the previous kind's children as well as the
        // kind itself.
        for (int s = 1; s < kActorSlots; ++s) ClearActor(s);
        Spawn(kind, 0, 0, 200, 120, 0);
        // 500 frames give the longest timelines, and any children that fly off, time to finish.
        RunFrames(500);
        // EffectsLeft counts every effect still active in the table, so a stray child of this kind
        // fails the check.
        EXPECT_EQ(EffectsLeft(), 0) << "kind " << kind;
    }
}

TEST_F(CommonEffects, ABurstShedsItsChipsHighInABusyTable)
{
    // Slots 10 to 98 are filled with kind 30, which has no script, so these effects stay put and
    // keep those slots taken.
    for (int s = 10; s <= 98; ++s) {
        gActors[s].active = 1;
        gActors[s].type = ActorType::EFFECT;
        gActors[s].kind = 30;
    }
    // With slot 99 the first free one, the burst's chips can only land in slots 100 and up. This
    // is the case the test pins.
    ASSERT_EQ(Spawn(EFFECT_BURST), 99);
    RunFrames(2);   // the pieces above the first pass's count run first in the second
    int byVariant[4] = {};
    // Burst pieces are counted by variant, in the slots above the burst only.
    for (int s = 100; s < kActorSlots; ++s)
        if (gActors[s].active && gActors[s].kind == EFFECT_BURST) ++byVariant[gActors[s].variant];
    // These are the three pieces of variant 1 and the three of variant 3 from the burst timeline.
    // All nine of variant 2 have already freed themselves.
    EXPECT_EQ(byVariant[1], 3);
    EXPECT_EQ(byVariant[2], 0);   // freed on their first run
    EXPECT_EQ(byVariant[3], 3);
    // The burst frees its own slot at age 0, on the same run that sheds its pieces.
    EXPECT_EQ(gActors[99].active, 0);
}

TEST_F(CommonEffects, NumbersFlyOutwardsFromTheMiddle)
{
    // One start on each side of x = 200, so both horizontal directions are covered.
    for (float x : {150.0f, 250.0f}) {
        ClearAllActors();
        // The parameter, 37 here, is the number shown. Its value does not affect the motion that
        // is checked.
        int slot = Spawn(EFFECT_DAMAGE_NUMBER, 0, 37, x, 100);
        RunFrame();
        const Actor& a = gActors[slot];
        EXPECT_EQ(a.centerX, x - 16);   // moved left by 16 on its first run
        // On its first run each number gets an upward speed.
        EXPECT_LT(a.velY, 0) << x;
        // It moves left when it starts left of 200, and not left when it starts at or right of
        // 200.
        EXPECT_EQ(a.velX < 0, x < 200) << x;
        EXPECT_EQ(a.alpha, 0);   // the battle screen draws the digits
    }
}

TEST_F(CommonEffects, ABannerStopsAtTwoHundredHoldsDriftsAndLeaves)
{
    // The banner starts off to the right at x 450, and its x is recorded on every frame it is
    // still active.
    int slot = Spawn(EFFECT_BANNER, 0, 0, 450, 120);
    std::vector<float> xs;
    for (int i = 0; i < 300 && gActors[slot].active; ++i) {
        RunFrame();
        if (gActors[slot].active) xs.push_back(gActors[slot].centerX);
    }
    // Every x before the first exact 200 must be greater, so the banner comes in from the right
    // and stops at 200 without overshooting.
    auto first200 = std::find(xs.begin(), xs.end(), 200.0f);
    ASSERT_NE(first200, xs.end());
    for (auto it = xs.begin(); it != first200; ++it) EXPECT_GT(*it, 200.0f);
    int at = static_cast<int>(first200 - xs.begin());
    // Held while its counter runs to 40, then 20 frames one pixel to the right.
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(xs[at + i], 200.0f) << i;
    EXPECT_EQ(xs[at + 41], 201.0f);
    EXPECT_EQ(xs[at + 60], 220.0f);
    EXPECT_EQ(xs[at + 61], 200.0f);   // then 20 a frame to the left
    EXPECT_EQ(gActors[slot].active, 0);   // culled once past -100
    // The last recorded x is still at least -100, and one more step of 20 to the left would take
    // it past -100. So it is freed on the first frame it goes past that line, and not later.
    EXPECT_GE(xs.back(), -100.0f);
    EXPECT_LT(xs.back() - 20.0f, -100.0f);
}

TEST_F(CommonEffects, TheDefeatBannerHopsTwiceThenRests)
{
    int slot = Spawn(EFFECT_DEFEAT_BANNER, 0, 0, 200, 100);
    // Screen y grows downwards, so the lowest point reached is the largest y.
    float lowest = 100;
    for (int i = 0; i < 200; ++i) {
        RunFrame();
        lowest = std::max(lowest, gActors[slot].centerY);
    }
    const Actor& a = gActors[slot];
    // After the two hops its speed and gravity are both zeroed. It stays active because the defeat
    // banner is one of the effects that rest in view.
    EXPECT_EQ(a.velY, 0.0f);
    EXPECT_EQ(a.gravity, 0.0f);
    EXPECT_EQ(a.active, 1);
    // It comes to rest just below the line it stood on at age 50.
    EXPECT_GT(a.centerY, static_cast<float>(a.scriptInts[1]));
    EXPECT_LT(a.centerY, static_cast<float>(a.scriptInts[1]) + 3.0f);
}

TEST_F(CommonEffects, TheLevelUpMarkKeepsBouncingOnItsLine)
{
    // It starts at y 80.5. Its line is that y as an integer, 80, and the mark must never go below
    // it.
    int slot = Spawn(EFFECT_LEVEL_UP, 0, 0, 60, 80.5f);
    int bounces = 0;
    for (int i = 0; i < 300; ++i) {
        RunFrame();
        const Actor& a = gActors[slot];
        EXPECT_LE(a.centerY, 80.0f);   // never below the line (the start y as an integer)
        // A frame spent exactly on the line counts as one bounce. Eight or more in 300 frames
        // shows it keeps bouncing rather than settling.
        if (a.centerY == 80.0f) ++bounces;
    }
    EXPECT_GE(bounces, 8);
    // Its scale is back at 1 at the end of the run.
    EXPECT_FLOAT_EQ(gActors[slot].scale, 1.0f);
}

TEST_F(CommonEffects, TheHealSparkleEndsTheActionAtW60AndNotBefore)
{
    // The flag is raised here by the test itself. The sparkle must keep it raised through ages 0
    // to 99 and clear it on its run at W + 60, which is 100.
    gEffectRunning = 1;
    int slot = Spawn(EFFECT_HEAL_SPARKLE);
    for (int age = 0; age < 100; ++age) {
        RunFrame();
        ASSERT_EQ(gEffectRunning, 1) << age;
    }
    RunFrame();   // its run at age 100
    EXPECT_EQ(gEffectRunning, 0);
    EXPECT_EQ(gActors[slot].active, 0);
}

TEST_F(CommonEffects, TheSlashFlashEndsTheActionAfterItVanished)
{
    gEffectRunning = 1;
    // Parameter 80 becomes the flash's angle on its first run.
    int slot = Spawn(EFFECT_SLASH_FLASH, 0, 80);
    RunFrame();
    EXPECT_EQ(gActors[slot].angle, 80);
    RunFrames(6);   // at age 6 it vanishes and its clock restarts
    EXPECT_EQ(gActors[slot].alpha, 0);
    EXPECT_EQ(gActors[slot].actionTime, 1);
    // After seven runs, ages 0 to 6, it has widened by 0.4 a run: 1 + 7 x 0.4 = 3.8.
    EXPECT_FLOAT_EQ(gActors[slot].scaleX, 1.0f + 7 * 0.4f);
    // Its end at W + 1 is counted from the restarted clock. Forty more frames still leave the
    // action running, and the next frame ends it.
    RunFrames(40);
    EXPECT_EQ(gEffectRunning, 1);
    RunFrame();
    EXPECT_EQ(gEffectRunning, 0);
}

TEST_F(CommonEffects, AnItemBarrierGivesTheBarrierAndReplacesOnlyAnOlderMark)
{
    gTargetCombatant = 1;
    int first = Spawn(EFFECT_ITEM_BARRIER);
    RunFrame();
    // On its first run a mark grants member 1 a barrier of 1300, and records 1 in its param.
    EXPECT_EQ(gCombatants[1].up[StatUp::UP_BARRIER], 1300);
    EXPECT_EQ(gActors[first].param, 1);
    EXPECT_EQ(gActors[first].frame, 14);

    // A second mark within 10 frames leaves the first; a third later replaces both older ones.
    RunFrames(5);
    int second = Spawn(EFFECT_ITEM_BARRIER);
    RunFrame();
    EXPECT_EQ(gActors[first].kind, EFFECT_ITEM_BARRIER);
    EXPECT_EQ(gActors[second].kind, EFFECT_ITEM_BARRIER);
    gTargetCombatant = 2;   // a mark on another member is left alone
    int other = Spawn(EFFECT_ITEM_BARRIER);
    // Ten more frames make the first two marks older than ten frames, so the third mark on member
    // 1 frees both of them.
    RunFrames(10);
    gTargetCombatant = 1;
    int third = Spawn(EFFECT_ITEM_BARRIER);
    RunFrame();
    EXPECT_EQ(gActors[first].active, 0);
    EXPECT_EQ(gActors[second].active, 0);
    EXPECT_EQ(gActors[other].kind, EFFECT_ITEM_BARRIER);
    EXPECT_EQ(gActors[third].kind, EFFECT_ITEM_BARRIER);

    // It blinks (hidden one frame in three) and goes once the barrier is used up.
    int hidden = 0;
    // Over nine frames it is hidden on exactly three, which is one frame in three.
    for (int i = 0; i < 9; ++i) {
        RunFrame();
        hidden += gActors[third].alpha == 0;
    }
    EXPECT_EQ(hidden, 3);
    // With member 1's barrier at 0, its mark goes on the next run, while the mark on member 2 is
    // left alone.
    gCombatants[1].up[StatUp::UP_BARRIER] = 0;
    RunFrame();
    EXPECT_EQ(gActors[third].active, 0);
    EXPECT_EQ(gActors[other].kind, EFFECT_ITEM_BARRIER);
}

TEST_F(CommonEffects, TheClearOrbMarksTheFloorAtAgeSixty)
{
    gActors[0].active = 1;
    gActors[0].type = ActorType::PARTY;
    gActors[0].centerX = 120;
    gActors[0].centerY = 150;
    // Dungeon 4, floor 2 is the floor the test expects to find at entry 34 of the save slot's
    // floorCleared table.
    gDungeonNo = 4;
    gFloorNo = 2;
    int slot = Spawn(EFFECT_CLEAR_ORB, 0, 0, 300, 100);
    RunFrames(60);   // ages 0..59
    EXPECT_EQ(CurrentSaveSlot().floorCleared[34], 0);
    EXPECT_GT(gActors[slot].alpha, 0);
    RunFrame();
    // The entry is set on the run at age 60, and on that same run the orb is hidden.
    EXPECT_EQ(CurrentSaveSlot().floorCleared[34], 1);
    EXPECT_EQ(gActors[slot].alpha, 0);
    // A lob of 60 frames: it ends above the leader, and stays there.
    EXPECT_NEAR(gActors[slot].centerX, 120.0f, 0.01f);
    EXPECT_EQ(gActors[slot].velX, 0.0f);
    EXPECT_EQ(gActors[slot].velY, 0.0f);

    // A floor outside the record's table marks nothing.
    ClearActor(slot);
    gFloorNo = 200;
    slot = Spawn(EFFECT_CLEAR_ORB, 0, 0, 300, 100);
    RunFrames(61);
    int marked = 0;
    for (int f : CurrentSaveSlot().floorCleared) marked += f;
    // The save slot is not reset between the two spawns, so the one mark counted is entry 34 from
    // the first part. Floor 200 added none.
    EXPECT_EQ(marked, 1);
}

TEST_F(CommonEffects, TheExplosionFlashHidesTheEnemiesAtAgeTen)
{
    // Six enemies in slots 3 to 8, all with a kind that has no script, so nothing but the flash
    // changes their alpha.
    for (int s = 3; s <= 8; ++s) {
        gActors[s].active = 1;
        gActors[s].type = ActorType::ENEMY;
        gActors[s].kind = 200;   // no script
        gActors[s].alpha = 255;
    }
    Spawn(EFFECT_EXPLOSION_FLASH);
    // Ages 0 to 9 run, and the enemies are still shown.
    RunFrames(10);
    EXPECT_EQ(gActors[4].alpha, 255);
    // On its run at age 10 the flash hides the enemies in slots 4 to 7 only. Slots 3 and 8 keep
    // full alpha.
    RunFrame();
    for (int s = 4; s <= 7; ++s) EXPECT_EQ(gActors[s].alpha, 0) << s;
    EXPECT_EQ(gActors[3].alpha, 255);
    EXPECT_EQ(gActors[8].alpha, 255);
}

TEST_F(CommonEffects, TheExplosionGrowsThenBurstsIntoTwelvePairsAndAFlash)
{
    int slot = Spawn(EFFECT_EXPLOSION);
    RunUntilFreed(slot);
    std::vector<Happening> line = Timeline(slot, false);
    auto freed = std::find_if(line.begin(), line.end(),
                              [](const Happening& h) { return h.what == "FREE"; });
    ASSERT_NE(freed, line.end());
    const int end = freed->age;
    // At 0.02 a frame the scale needs 125 steps to rise from 0.5 to 3, so the end falls at age 124
    // or 125, which the tolerance of 1 allows.
    EXPECT_NEAR(end, 124, 1);   // scale 0.5 + 0.02 a frame reaches 3
    // Every second frame up to its end it sheds a 14/1 and a 4/0. At the end it bursts into twelve
    // 14/1 and twelve 14/2 pieces and one 15/0 flash, then frees itself.
    std::vector<Happening> expected =
        Join({At(0, "FRAME 15"), Each(0, end, 2, 0, "SPAWN 14/1"), Each(0, end, 2, 0, "SPAWN 4/0"),
              At(end, "SPAWN 14/1", 12), At(end, "SPAWN 14/2", 12), At(end, "SPAWN 15/0"),
              At(end, "FREE")});
    ExpectTimeline(line, expected, "explosion");
}

TEST_F(CommonEffects, TheRevengeSparksSpiralIntoTheirOwner)
{
    // Parameter 1 makes it the silent variant: the same waves without the sounds.
    int owner = Spawn(EFFECT_REVENGE_UP, 0, 1, 100, 100);
    RunFrames(3);   // the first wave is out at age 1 and runs from the next frame
    // The first wave's three sparks take the three slots right after their owner.
    for (int s = owner + 1; s <= owner + 3; ++s) {
        const Actor& a = gActors[s];
        ASSERT_EQ(a.variant, 1);
        int age = a.actionTime - 1;   // the age it was placed at
        // The radius shrinks by 2 a frame from 40, so a spark placed at age 1 sits 38 from the
        // owner.
        double r = (20 - age) * 2;
        // The three sparks are 85 apart in angle, about a third of the 256 steps, and turn back 3
        // a frame. For example, param 2 at age 1 gives 170 - 3 = 167, and & 255 keeps the result
        // in the table's range.
        int angle = (a.param * 85 - 3 * age) & 255;
        EXPECT_NEAR(a.centerX, 100 + gCosTable[angle] * r, 1e-3) << s;
        EXPECT_NEAR(a.centerY, 100 + gSinTable[angle] * r, 1e-3) << s;
    }
}

TEST_F(CommonEffects, TheReviveAuraTracesAnEllipse)
{
    // Variant 1 centred at (60, 110). It leaves a particle trail every third frame.
    int slot = Spawn(EFFECT_REVIVE_AURA, 1, 0, 60, 110);
    RunFrames(7);   // trails at ages 0, 3 and 6
    int seen = 0;
    for (int s = slot + 1; s < kActorSlots; ++s) {
        const Actor& p = gActors[s];
        if (!p.active) continue;
        ASSERT_EQ(p.kind, EFFECT_PARTICLE);
        EXPECT_EQ(p.variant, 3);
        // Trails fill the free slots in order, so the n-th active one was left at age 3n.
        int age = 3 * seen;
        // The trails lie on an ellipse with radius 28 across and 36 down, swept at 4 angle steps a
        // frame.
        EXPECT_NEAR(p.anchorX, 60 + gCosTable[4 * age] * 28, 1e-3);
        EXPECT_NEAR(p.anchorY, 110 + gSinTable[4 * age] * 36, 1e-3);
        EXPECT_EQ(p.centerX, p.anchorX);   // parameter 1: it stays where it was left
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(CommonEffects, UnseenLooksStayUnseen)
{
    // A flash without a look and a particle of variant 1 are never drawn, and still go.
    int flash = Spawn(EFFECT_FLASH, 0, 3);
    // Particle variant 1 is a piece with no first frame, as in the frame cases above.
    int particle = Spawn(EFFECT_PARTICLE, 1, 0);
    int frames = 0;
    while ((gActors[flash].active || gActors[particle].active) && frames < 100) {
        RunFrame();
        ++frames;
        // While active, both keep frame -1, meaning nothing is drawn. Once freed, their slots read
        // 0.
        EXPECT_EQ(gActors[flash].frame, gActors[flash].active ? -1 : 0);
        EXPECT_EQ(gActors[particle].frame, gActors[particle].active ? -1 : 0);
    }
    // Both must go within 100 frames, even though neither is ever seen.
    EXPECT_LT(frames, 100);
}

TEST_F(CommonEffects, RainDropsGoAsSoonAsTheyLeaveTheGround)
{
    // One start near the left edge and one near the right, so both exits are tried: past the left
    // edge and below the ground.
    for (float x : {10.0f, 300.0f}) {
        ClearAllActors();
        int slot = Spawn(EFFECT_RAIN_DROP, 0, 0, x, -4);
        float lastX = x, lastY = -4;
        while (gActors[slot].active) {
            lastX = gActors[slot].centerX;
            lastY = gActors[slot].centerY;
            RunFrame();
        }
        // Freed on the first frame it is below 240 or left of 0, with the last position inside.
        EXPECT_TRUE(lastY <= 240 && lastX >= 0) << x;
        // This is the step the drop would take next: 20 along angle 80 of the tables. Being freed
        // is right only if that step would leave the area.
        float nextY = lastY + gSinTable[80] * 20, nextX = lastX + gCosTable[80] * 20;
        EXPECT_TRUE(nextY > 240 || nextX < 0) << x;
    }
}
