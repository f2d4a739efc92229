// The floor guardians' and the last boss's scripts: every entrance, attack and special as a
// timeline of frames, sounds, spawns, hits and its end; the entrances handing the battle to the
// party's introduction; and what the specials do to the battle (raises, heals, drains, charges,
// dispels and the three-quarter cut).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "state/state.h"

namespace {

class BossScripts : public EnemyFixture {};

struct BossScriptCase {
    const char* what;
    int type, action, frames;
    std::vector<Happening> expected;
    bool ends = true;   // its own end clears the enemy's wait (else an effect of it does)
    std::vector<Spot> spots = {};   // where it stands after the runs at these ages
};

using namespace EnemyPlaces;

std::vector<Happening> Hits(int age, int members = 3, bool spark = true)
{
    std::vector<Happening> list = At(age, "HIT 0/-1", members);
    if (spark) {
        std::vector<Happening> sparks = At(age, "SPARK 5", members);
        list.insert(list.end(), sparks.begin(), sparks.end());
    }
    return list;
}

// The last boss's leap: still from 60, then rising under gravity -0.5 (0.15 a frame) from 80;
// at 88, after 8 frames of it, its speed is set to 0 and it rises again.
constexpr float kLeapHeight = 130.0f - 0.15f * 8 * 9 / 2;

std::vector<BossScriptCase> BossScriptCases()
{
    constexpr int W = 40;
    const int A = EnemyAction::ATTACK, S = EnemyAction::SPECIAL, S2 = EnemyAction::SPECIAL_2,
              S3 = EnemyAction::SPECIAL_3, S4 = EnemyAction::SPECIAL_4, E = EnemyAction::ENTRANCE;
    std::vector<Happening> streams;   // 111's false mercy: three members on 3 of every 4 ages
    for (int t = 230; t <= 279; ++t)
        if (t % 4 != 0) streams = Join({streams, At(t, "SPAWN 122/3 p0", 3)});
    std::vector<Happening> flashes;
    for (int t = 140; t <= 169; ++t)
        if (t % 3 == 0) flashes = Join({flashes, At(t, "SPAWN 16/0 p0", 3)});
    return {
        // Guardian 103
        // Put 162 right and 130 up at 1 and sent at 6 along angle 144 (cos -0.92388, sin
        // -0.38268) under gravity 1.5, 0.45 a frame: 28 frames on it is near home, where it lands.
        {"103 entrance", 103, E, 200,
         Join({At(1, "FRAME 15"), At(30, "FRAME 16"), At(30, "SOUND 42"), At(30, "SOUND 74"),
               At(100, "SOUND 38"), At(100, "FRAME 7"), At(120, "SOUND 90"), At(130, "FRAME 12"),
               At(130, "SOUND 74"), At(130, "SOUND 26")}),
         false,
         {{1, HX + 162, HY - 130},
          {29, HX + 162 - 28 * 6 * 0.9238795f, HY - 130 - 28 * 6 * 0.3826834f + 0.45f * 28 * 29 / 2},
          {30, HX, HY}, {190, HX, HY}}},
        {"103 attack", 103, A, W + 110,
         Join({At(60, "SOUND 38"), At(60, "FRAME 14"), At(80, "FRAME 15"), At(84, "SOUND 42"),
               At(84, "SOUND 74"), At(84, "HIT 0/-1"), At(W + 100, "END_ENEMY")})},
        {"103 special", 103, S, W + 110,
         Join({At(60, "SOUND 38"), At(60, "FRAME 14"), At(80, "FRAME 15"), At(84, "SOUND 42"),
               At(84, "SOUND 74"), At(84, "SOUND 24"), At(84, "HIT 0/-1"), At(W + 100, "END_ENEMY")})},
        {"103 strengthening", 103, S2, W + 310,
         Join({At(60, "SOUND 38"), At(60, "FRAME 7"), At(120, "SOUND 74"), At(120, "SOUND 26"),
               At(120, "FRAME 12"), At(120, "SPAWN 113/0 p0"), At(150, "SPAWN 20/0 p0"),
               At(250, "SOUND 40"), At(250, "SPAWN 21/0 p0"), At(W + 300, "END_ENEMY")})},
        {"103 blast", 103, S3, W + 280,
         Join({At(60, "FRAME 7"), At(60, "SPAWN 114/0 p0"), Each(60, 180, 5, 0, "SOUND 44"),
               At(120, "SOUND 96"), At(180, "SOUND 74"), At(180, "SOUND 26"), At(180, "SOUND 30"),
               At(180, "FRAME 12"), At(180, "SPAWN 113/0 p0"), Each(180, 249, 4, 0, "SPAWN 114/4 p0"),
               At(W + 270, "END_ENEMY")})},
        // Guardian 107
        {"107 entrance", 107, E, 150,
         Join({At(1, "FRAME 11"), At(1, "SOUND 30"), Each(0, 69, 1, 0, "SPAWN 116/0 p0")}), false},
        // Left at 6 from 60 to 64, back right at 6 from W + 117, home at the end.
        {"107 attack", 107, A, W + 130,
         Join({At(60, "FRAME 38"), Each(60, 99, 3, 0, "SPAWN 117/0 p0"),
               Each(60, 99, 5, 0, "SOUND 31"), Each(60, 99, 5, 0, "SOUND 24"),
               Each(60, 99, 5, 0, "SPAWN 117/1 p0"), At(104, "HIT 0/-1"), At(W + 117, "FRAME 38"),
               At(W + 120, "END_ENEMY")}),
         true,
         {{60, HX, HY}, {64, HX - 24, HY}, {W + 117, HX - 24, HY}, {W + 119, HX - 12, HY},
          {W + 120, HX, HY}}},
        {"107 drain", 107, S2, W + 190,
         Join({At(60, "FRAME 38"), Each(60, 99, 3, 0, "SPAWN 117/0 p0"),
               Each(60, 99, 5, 0, "SOUND 31"), Each(60, 99, 5, 0, "SOUND 24"),
               Each(60, 99, 5, 0, "SPAWN 117/1 p0"), At(104, "HIT 0/-1"), At(104, "SPAWN 43/0 p0"),
               At(W + 177, "FRAME 38"), At(W + 180, "END_ENEMY")}),
         true,
         {{64, HX - 24, HY}, {W + 177, HX - 24, HY}, {W + 179, HX - 12, HY}, {W + 180, HX, HY}}},
        // Its bolts fly on past the end of the script's own timeline.
        {"107 four bombs", 107, S, 141,
         Join({At(60, "FRAME 7"), At(60, "SOUND 40"), Each(80, 125, 15, 5, "SOUND 23"),
               At(80, "SPAWN 118/0 p0"), At(95, "SPAWN 118/0 p1"), At(110, "SPAWN 118/0 p2"),
               At(125, "SPAWN 118/0 p3")}),
         false},
        {"107 regeneration", 107, S3, W + 210,
         Join({At(60, "FRAME 7"), At(60, "SPAWN 119/0 p0"), At(W + 200, "END_ENEMY")})},
        {"107 counter", 107, S4, W + 61,
         Join({At(60, "FRAME 14"), At(60, "SOUND 23"), At(60, "SPAWN 120/0 p0")}), false},
        // Guardian 111
        {"111 entrance", 111, E, 200,
         Join({At(1, "FRAME 28"), Each(0, 25, 5, 0, "SOUND 50"), At(50, "FRAME 32"),
               At(75, "SOUND 73"), At(139, "FRAME 42"), At(139, "SOUND 64")}),
         false},
        {"111 attack", 111, A, W + 110,
         Join({At(60, "FRAME 2"), Each(60, 139, 22, 0, "SOUND 64"), At(84, "HIT 0/-1"),
               At(W + 100, "END_ENEMY")})},
        {"111 special", 111, S, W + 110,
         Join({At(60, "FRAME 12"), Each(60, 89, 8, 0, "SOUND 24"), At(84, "HIT 0/-1"),
               At(W + 100, "END_ENEMY")})},
        {"111 blobs", 111, S2, W + 350,
         Join({At(60, "FRAME 14"), Each(60, 89, 5, 0, "SOUND 44"), At(90, "SPAWN 121/0 p0"),
               At(W + 340, "END_ENEMY")})},
        {"111 false mercy", 111, S3, W + 290,
         Join({At(60, "SOUND 30"), At(60, "FRAME 14"), At(60, "SPAWN 122/0 p0"), At(140, "SOUND 39"),
               flashes, At(190, "SOUND 20"), At(230, "SOUND 59"),
               streams, At(W + 280, "END_ENEMY")})},
        // Guardian 115
        {"115 entrance", 115, E, 150,
         // It comes down past its home line on its 38th run, and lands there: put 160 right and
         // 40 up at 1, at 5.2 left and 4 up with gravity 1 (0.3 a frame), it is 15.8 px below
         // home after 36 frames, 22.9 after 37.
         Join({At(1, "FRAME 21"), At(15, "FRAME 22"), At(38, "FRAME 23"), At(38, "SOUND 42"),
               At(38, "SOUND 94"), At(62, "SOUND 40"), At(62, "SPAWN 123/10 p0"), At(70, "SOUND 40"),
               At(70, "SPAWN 123/10 p0"), At(78, "SOUND 40"), At(78, "SPAWN 123/10 p1"),
               At(86, "SOUND 40"), At(86, "SPAWN 123/10 p1"), At(120, "FRAME 28")}),
         false,
         {{1, HX + 160, HY - 40}, {37, HX + 160 - 36 * 5.2f, HY - 40 - 36 * 4 + 0.15f * 36 * 37},
          {38, HX, HY}}},
        {"115 arms", 115, A, W + 160,
         Join({At(1, "FRAME 6"), At(10, "SOUND 81"), At(60, "FRAME 23"), At(70, "SPAWN 123/6 p0"),
               At(70, "SPAWN 123/7 p0"), At(70, "SOUND 40"), At(90, "SPAWN 124/0 p0"),
               At(90, "SOUND 23"), At(90, "SOUND 97"), At(110, "SPAWN 124/1 p0"),
               At(110, "SOUND 23"), At(110, "SOUND 97"), At(150, "FRAME 28")}),
         false},
        // Off to the upper right at 8 and 8 up from 60 under gravity 1 (0.3 a frame after each
        // run). In from x 450 at home height at 120, left at 8; dropped in from (-60, -40) at 250,
        // right at 8 and falling from rest under the same gravity: its n-th move down is 0.3 n.
        // 34 frames on, at 284, set on its home line, slowing by 0.9 a frame.
        {"115 charged sweep", 115, S, W + 310,
         Join({At(1, "FRAME 6"), At(60, "FRAME 21"), At(60, "SOUND 5"), At(120, "FRAME 0"), At(120, "SPAWN 123/9 p0"),
               Each(120, 170, 6, 0, "SOUND 74"), At(160, "SPAWN 125/0 p0", 2), At(170, "SOUND 55"),
               At(250, "FRAME 22"), At(284, "SOUND 42"), Hits(284), At(284, "FRAME 19"),
               At(284, "SPAWN 123/8 p0"), At(W + 300, "END_ENEMY")}),
         true,
         {{1, HX, HY}, {70, HX + 80, HY - 80 + 0.15f * 10 * 11}, {120, 450, HY},
          {130, 450 - 80, HY}, {250, -60, -40}, {260, -60 + 80, -40 + 0.15f * 10 * 11},
          {283, -60 + 33 * 8, -40 + 0.15f * 33 * 34}, {284, -60 + 34 * 8, HY},
          {285, -60 + 34 * 8 + 7.2f, HY}, {W + 300, HX, HY}}},
        // Up at 12 from 70 with gravity 0.75 (0.225 a frame); the first run after 90 above its
        // home line lands it home.
        {"115 stomp", 115, S2, W + 215,
         Join({At(1, "FRAME 6"), At(60, "FRAME 12"), At(60, "SOUND 94"), At(70, "FRAME 21"), At(70, "SOUND 5"),
               At(90, "FRAME 22"), At(90, "SOUND 81"), At(91, "SOUND 42"), At(91, "FRAME 33"),
               At(91, "SPAWN 123/0 p0", 2), At(91, "SPAWN 123/1 p0", 2), At(91, "SOUND 97"),
               Each(91, 210, 1, 0, "SPAWN 17/5 p0"), Hits(205), At(W + 205, "END_ENEMY")}),
         true,
         {{90, HX, HY - 20 * 12 + 0.1125f * 20 * 21}, {91, HX, HY}, {W + 205, HX, HY}}},
        {"115 charging", 115, S3, W + 70,
         Join({At(50, "SOUND 94"), Each(30, W + 60, 3, 0, "SPAWN 16/0 p0"), At(W + 60, "END_ENEMY")})},
        // The last boss, first form
        // Put 162 right and 10 down at 1, off left at 4.65 and down at 2.35 less 0.15 a frame,
        // home at 40.
        {"121 entrance", 121, E, 160,
         Join({At(1, "FRAME 32"), At(1, "SOUND 41"), At(30, "FRAME 34"), At(30, "SOUND 47"),
               At(60, "SOUND 47")}),
         false,
         {{1, HX + 162, HY + 10}, {2, HX + 162 - 4.65f, HY + 10 + 2.35f - 0.15f}, {40, HX, HY}}},
        {"121 falling stars", 121, S, W + 250,
         Join({At(60, "FRAME 20"), Each(64, 112, 8, 0, "SOUND 44"), Each(102, 219, 3, 0, "SPAWN 127/0 p0"),
               Each(104, 216, 8, 0, "SOUND 37"), Hits(240), At(W + 240, "END_ENEMY")})},
        // Off to the left at 7 from 88; in again from 162 right and 10 below home at 210, left
        // at 4.65 and down at 2.35 less 0.15 a frame (gravity -0.5) until 240, then slowing by 0.9
        // a frame; home at 250.
        {"121 leap", 121, S2, W + 260,
         Join({At(60, "FRAME 34"), At(60, "SOUND 47"), At(88, "FRAME 32"), At(88, "SOUND 41"),
               At(88, "SOUND 75"), At(120, "SPAWN 128/0 p0"), At(210, "FRAME 32"), At(240, "FRAME 34"),
               Hits(250), At(W + 250, "END_ENEMY")}),
         true,
         {{88, HX, kLeapHeight}, {89, HX - 7, kLeapHeight - 0.15f}, {210, HX + 162, HY + 10},
          {211, HX + 162 - 4.65f, HY + 10 + 2.35f - 0.15f},
          {225, HX + 162 - 15 * 4.65f, HY + 10 + 15 * 2.35f - 0.075f * 15 * 16},
          {239, HX + 162 - 29 * 4.65f, HY + 10 + 29 * 2.35f - 0.075f * 29 * 30},
          {240, HX + 162 - 30 * 4.65f, HY + 10 + 30 * 2.35f - 0.075f * 30 * 31}, {250, HX, HY}}},
        {"121 self-heal", 121, S3, W + 270,
         Join({At(60, "FRAME 20"), At(80, "SOUND 40"), At(80, "SPAWN 27/0 p0"), At(140, "SOUND 20"),
               At(170, "SOUND 40"), At(170, "SPAWN 21/0 p0"), At(W + 260, "END_ENEMY")})},
        // The last boss, second form
        {"122 entrance", 122, E, 150,
         Join({At(1, "FRAME 34"), At(1, "SOUND 76"), At(56, "SOUND 24"), At(64, "SOUND 24"),
               At(96, "SOUND 26"), At(96, "SOUND 54")}),
         false},
        {"122 attack", 122, A, W + 95,
         Join({At(60, "FRAME 10"), At(64, "SPAWN 130/0 p0"), At(72, "SPAWN 130/0 p1"),
               At(80, "FRAME 0"), At(83, "HIT 0/-1"), At(W + 85, "END_ENEMY")})},
        {"122 fourth special plays the attack", 122, S4, W + 95,
         Join({At(60, "FRAME 10"), At(64, "SPAWN 130/0 p0"), At(72, "SPAWN 130/0 p1"),
               At(80, "FRAME 0"), At(83, "HIT 0/-1"), At(W + 85, "END_ENEMY")})},
        {"122 double flurry", 122, S, W + 135,
         Join({At(60, "FRAME 10"), At(64, "SPAWN 130/0 p0"), At(72, "SPAWN 130/0 p1"),
               At(80, "SPAWN 130/0 p0"), At(88, "SPAWN 130/0 p1"), At(96, "SPAWN 130/0 p0"),
               At(104, "SPAWN 130/0 p1"), At(108, "FRAME 0"), At(123, "HIT 0/-1"),
               At(W + 125, "END_ENEMY")})},
        {"122 dispel", 122, S2, W + 230,
         Join({At(60, "FRAME 14"), At(60, "SOUND 96"), At(90, "SPAWN 132/0 p0"), At(190, "SOUND 72"),
               At(190, "SPAWN 132/3 p0", 3), At(W + 220, "END_ENEMY")})},
        {"122 three quarters", 122, S3, W + 290,
         Join({At(60, "FRAME 14"), At(60, "SOUND 96"), At(90, "SPAWN 133/2 p0"),
               At(94, "SPAWN 133/2 p0"), At(98, "SPAWN 133/2 p0"), At(270, "HIT 0/-1"),
               At(274, "HIT 0/-1"), At(278, "HIT 0/-1"), At(W + 280, "END_ENEMY")})},
    };
}

}  // namespace

TEST_F(BossScripts, EachEntranceAttackAndSpecialFollowsItsTimeline)
{
    for (const BossScriptCase& c : BossScriptCases()) {
        // Whole HP, so the three-quarter cut and the heals leave every member standing.
        for (int p = 0; p < 3; ++p) gCombatants[p].hits[0] = 0;
        std::vector<Happening> actual = Play(c.type, c.action, c.frames);
        EXPECT_EQ(actual, Sorted(c.expected)) << c.what;
        ExpectSpots(c.spots, c.what);
        if (c.ends) {
            EXPECT_EQ(gEnemyActionRunning, 0) << c.what;
        }
    }
}

// Guardian 115's stomp drops a rubble particle every frame from its landing to age 210, each at
// (58 + dx, 100 + dy), dx drawn before dy.
TEST_F(BossScripts, TheStompDrawsEachRubblesXThenItsY)
{
    Foe(115);
    Run(3);
    gEnemyActionRunning = 1;
    Give(EnemyAction::SPECIAL_2);
    Run(92);   // ages -1..90: up in the air
    ASSERT_TRUE(Effects(EffectKind::EFFECT_PARTICLE, 5).empty());
    rand.Exactly({{80, 30}, {60, 10}}, [] { Run(1); });   // the landing at 91
    const auto rubble = Effects(EffectKind::EFFECT_PARTICLE, 5);
    ASSERT_EQ(rubble.size(), 1u);
    EXPECT_FLOAT_EQ(rubble[0]->centerX, 58.0f + 30.0f);
    EXPECT_FLOAT_EQ(rubble[0]->centerY, 100.0f + 10.0f);
}
