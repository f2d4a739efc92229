// The boss-skill effects: the tables of the pieces and parts, the pieces seeking their places
// around guardian 107, the parts of guardian 115, the corner bolts of which only the last ends
// the action, the blobs that reach at most three members, the homing orbs, and the ends of the
// other kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/boss_tables.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "platform/recorder.h"
#include "shell/draw_log.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

class BossEffects : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
    }

    static int Put(int kind, int variant, float x, float y, int param = 0)
    {
        return SpawnEffectActor(x, y, kind, variant, param, 0);
    }

    template <class Fn> std::vector<KitCall> Recorded(Fn fn)
    {
        StartRecording();
        fn();
        return StopRecording();
    }

    // The events of the effects of a kind, by op.
    int Count(int kind, int op) const
    {
        int n = 0;
        for (const ScriptEvent& ev : trace)
            if (ev.kind == kind && ev.slot >= 10 && ev.op == op) ++n;
        return n;
    }
};

}  // namespace

TEST_F(BossEffects, TheTablesOfPiecesAndParts)
{
    ASSERT_EQ(kPieceOffsets.size(), 4u);
    int sumX = 0, sumY = 0;
    for (const PieceOffsets& r : kPieceOffsets)
        for (int v = 0; v < 6; ++v) {
            sumX += r.dx[v];
            sumY += r.dy[v];
        }
    EXPECT_EQ(sumX, 534);
    EXPECT_EQ(sumY, -354);
    EXPECT_EQ(kPieceOffsets[2].firstFrame, 38);
    EXPECT_EQ(kPieceOffsets[2].dx[2], 70);
    EXPECT_EQ(kPieceOffsets[2].dy[2], 32);
    EXPECT_EQ(kPieceOffsets[3].dx[5], -82);
    EXPECT_EQ(kPieceOffsets[3].dy[5], 28);

    ASSERT_EQ(kPartRows.size(), 11u);
    int frames = 0;
    for (const PartRow& r : kPartRows) frames += r.firstFrame;
    EXPECT_EQ(frames, 818);
    EXPECT_EQ(kPartRows[7].firstFrame, 103);
    EXPECT_EQ(kPartRows[7].dx, -44);
    EXPECT_EQ(kPartRows[7].dy, -120);
    EXPECT_EQ(kPartRows[9].end, PartEnd::BOSS_X_BELOW);
    EXPECT_EQ(kPartRows[10].until, 116);
}

// A piece heads for its goal by the boss's frame, faster from further off, and snaps onto it.
TEST_F(BossEffects, PiecesOfGuardian107SeekTheirPlaces)
{
    Actor& boss = Foe(107);
    boss.frame = 40;
    boss.frameTime = 0;
    const float ax = boss.anchorX, ay = boss.anchorY;
    const int s = Put(EFFECT_BOSS_PIECE, 2, ax + 70 + 20, ay + 32);
    RunEffectActions(EFFECT_BOSS_PIECE, s);
    Actor& piece = gActors[s];
    EXPECT_NEAR(std::hypot(piece.velX, piece.velY), 9.0f, 1e-3f);
    EXPECT_EQ(piece.alpha, 255);
    bool snapped = false;
    CountActors();
    for (int f = 0; f < 40 && !snapped; ++f) {
        MoveActors();
        const int age = ++piece.actionTime;
        RunEffectActions(EFFECT_BOSS_PIECE, s);
        const float gx = ax + 70, gy = ay + 32 + 4 * gSinTable[age & 255];
        if (piece.velX == 0 && piece.velY == 0) {
            snapped = true;
            EXPECT_EQ(piece.centerX, gx);
            EXPECT_EQ(piece.centerY, gy);
        }
    }
    EXPECT_TRUE(snapped);

    // Frames outside the table hide it and keep its offset; frame 6 slides it with the boss.
    boss.frame = 12;
    RunEffectActions(EFFECT_BOSS_PIECE, s);
    EXPECT_EQ(piece.alpha, 0);
    EXPECT_EQ(piece.scriptInts[0], 70);
    boss.frame = 6;
    boss.centerX = ax - 30.5f;
    RunEffectActions(EFFECT_BOSS_PIECE, s);
    EXPECT_EQ(piece.scriptInts[0], 70 - 30);
    EXPECT_EQ(piece.scriptInts[1], 16);
    // Swinging on frames 7..10.
    boss.frame = 8;
    piece.actionTime = 10;
    RunEffectActions(EFFECT_BOSS_PIECE, s);
    EXPECT_EQ(piece.scriptInts[0], static_cast<int>(150 * gSinTable[(60 + 96) & 255]) - 10);
    EXPECT_EQ(piece.scriptInts[1], -8);
}

TEST_F(BossEffects, PartsOfGuardian115)
{
    Actor& boss = Foe(115);
    boss.frame = 5;
    struct Case {
        int variant, param;
        int frame;   // after the first run
        int alpha;
    };
    const Case cases[] = {{0, 0, 40, 255}, {3, 0, 79, 0}, {4, 0, 32, 0}, {6, 0, 98, 255},
                          {9, 0, 97, 0},   {10, 0, 108, 255}, {10, 1, 108, 0}};
    for (const Case& c : cases) {
        const int s = Put(EFFECT_BOSS_PART, c.variant, 100, 100, c.param);
        RunEffectActions(EFFECT_BOSS_PART, s);
        EXPECT_EQ(gActors[s].frame, c.frame) << c.variant;
        EXPECT_EQ(gActors[s].alpha, c.alpha) << c.variant;
        EXPECT_EQ(gActors[s].sheet, ActorType::ENEMY) << c.variant;
    }
    // The arm follows the boss; the blink shows on the second half of every 8 frames; a part
    // that left the view is never culled.
    const int arm = Put(EFFECT_BOSS_PART, 6, 0, 0);
    const int blink = Put(EFFECT_BOSS_PART, 4, 0, 0);
    gActors[blink].actionTime = 5;
    boss.centerX = 300;
    boss.centerY = 150;
    RunEffectActions(EFFECT_BOSS_PART, arm);
    RunEffectActions(EFFECT_BOSS_PART, blink);
    EXPECT_EQ(gActors[arm].centerX, 346);
    EXPECT_EQ(gActors[arm].centerY, 72);
    EXPECT_EQ(gActors[blink].alpha, 255);
    gActors[arm].actionTime = 1000;
    boss.centerX = 900;
    RunEffectActions(EFFECT_BOSS_PART, arm);
    EXPECT_EQ(gActors[arm].active, 1);

    // Plates go after 60 frames; the sweep's shadow once the boss is far off to the left.
    const int plate = Put(EFFECT_BOSS_PART, 1, 0, 0);
    gActors[plate].actionTime = 60;
    RunEffectActions(EFFECT_BOSS_PART, plate);
    EXPECT_EQ(gActors[plate].active, 1);
    gActors[plate].actionTime = 61;
    RunEffectActions(EFFECT_BOSS_PART, plate);
    EXPECT_EQ(gActors[plate].active, 0);
    const int shadow = Put(EFFECT_BOSS_PART, 9, 0, 0);
    boss.centerX = -179;
    RunEffectActions(EFFECT_BOSS_PART, shadow);
    EXPECT_EQ(gActors[shadow].active, 1);
    boss.centerX = -181;
    RunEffectActions(EFFECT_BOSS_PART, shadow);
    EXPECT_EQ(gActors[shadow].active, 0);
}

// Bolts 0..2 hit and fly on at full opacity until culled; only bolt 3 hides, waits W frames and
// ends the action.
TEST_F(BossEffects, OnlyTheLastCornerBoltEndsTheAction)
{
    Foe(107);
    gEnemyActionRunning = 1;
    gTargetCombatant = 1;
    const Actor& boss = gActors[kSlot];
    int bolts[4];
    for (int p = 0; p < 4; ++p) bolts[p] = Put(EFFECT_CORNER_BOLT, 0, boss.centerX - 30, boss.centerY - 50, p);
    int frames = 0;
    while (gActors[bolts[3]].active && frames < 400) {
        Run(1);
        ++frames;
        for (int p = 0; p < 3; ++p) {
            if (gActors[bolts[p]].active && gActors[bolts[p]].kind == EFFECT_CORNER_BOLT) {
                EXPECT_EQ(gActors[bolts[p]].alpha, 255);
            }
        }
    }
    EXPECT_LT(frames, 400);
    EXPECT_EQ(Count(EFFECT_CORNER_BOLT, ScriptOp::HIT_MEMBER), 4);
    EXPECT_EQ(Count(EFFECT_CORNER_BOLT, ScriptOp::END_ENEMY), 1);
    EXPECT_EQ(gEnemyActionRunning, 0);
}

// With four members, blobs reach only the first three: each hits its member once and puts it to
// sleep (rand answers 0).
TEST_F(BossEffects, BlobsCrawlToTheFirstThreeMembersOnly)
{
    MakeBattleSlot({0, 1, 2, 3});
    Foe(111);
    Put(EFFECT_CREEPING_BLOB, 0, gActors[kSlot].centerX, gActors[kSlot].centerY);
    Run(400);
    std::vector<int> hit;
    for (const ScriptEvent& ev : trace)
        if (ev.kind == EFFECT_CREEPING_BLOB && ev.op == ScriptOp::HIT_MEMBER) hit.push_back(ev.c);
    EXPECT_EQ(hit, (std::vector<int>{0, 1, 2}));
    for (int p = 0; p < 3; ++p) EXPECT_GT(gCombatants[p].down[StatDown::DOWN_SLEEP], 0) << p;
    EXPECT_EQ(gCombatants[3].down[StatDown::DOWN_SLEEP], 0);
    EXPECT_EQ(Effects(EFFECT_CREEPING_BLOB, 1).size(), 3u);
}

// Each orb starts along its position's angle at 10 and bursts over its member the first frame
// it is left of the member.
TEST_F(BossEffects, HomingOrbsSwingOutAndBurstOverTheirMembers)
{
    Foe(122);
    const int angles[3] = {-10, 20, -20};
    for (int p = 0; p < 3; ++p) {
        gTargetCombatant = p;
        const int s = Put(EFFECT_HOMING_ORB, 2, gActors[kSlot].centerX, gActors[kSlot].centerY);
        RunEffectActions(EFFECT_HOMING_ORB, s);
        Actor probe{};
        gActors[kActorSlots - 1] = probe;
        SetVelocityByAngle(angles[p] & 255, 10.0f, kActorSlots - 1);
        EXPECT_EQ(gActors[s].velX, gActors[kActorSlots - 1].velX) << p;
        EXPECT_EQ(gActors[s].velY, gActors[kActorSlots - 1].velY) << p;
        ClearActor(kActorSlots - 1);
        EXPECT_EQ(gActors[s].param, p);
        const float memberX = gActors[p].centerX;
        int frames = 0;
        float lastX = 0;
        CountActors();
        while (gActors[s].active && gActors[s].kind == EFFECT_HOMING_ORB && frames < 300) {
            lastX = gActors[s].centerX;
            MoveActors();
            ++gActors[s].actionTime;
            RunEffectActions(EFFECT_HOMING_ORB, s);
            ++frames;
        }
        EXPECT_LT(frames, 300) << p;
        EXPECT_GE(lastX, memberX) << p;
        const std::vector<const Actor*> bursts = Effects(EFFECT_HOMING_ORB, 0);
        ASSERT_EQ(bursts.size(), 1u) << p;
        EXPECT_EQ(bursts[0]->centerX, memberX) << p;
        for (int c = 10; c < kActorSlots; ++c) ClearActor(c);
    }
}

// The controllers and pieces of the other kinds go when their rows say.
TEST_F(BossEffects, EveryKindGoesInTime)
{
    Foe(103);
    gTargetCombatant = 1;
    struct Case {
        int kind, variant;
        int within;   // frames
    };
    const Case cases[] = {
        {EFFECT_RING_PULSE, 0, 62},   {EFFECT_GATHER_STORM, 0, 162}, {EFFECT_GROUND_SPRAY, 0, 120},
        {EFFECT_RAKE, 0, 5},          {EFFECT_RAKE, 1, 60},          {EFFECT_ORBIT_TRAIL, 0, 122},
        {EFFECT_DEBRIS_STREAM, 0, 202}, {EFFECT_FLARE_COLUMN, 0, 140}, {EFFECT_FAN_CHARGE, 0, 31},
        {EFFECT_BLOOM_FIELD, 0, 122}, {EFFECT_TRANSFORM_SPARK, 1, 202}, {EFFECT_SLASH_MARK, 0, 10},
        {EFFECT_STAR_SPRAY, 0, 102},  {EFFECT_FINAL_BURST, 0, 42},
    };
    for (const Case& c : cases) {
        const int s = Put(c.kind, c.variant, 200, 120);
        int f = 0;
        // (A child of the same kind may take the record the moment it is freed.)
        while (gActors[s].active && gActors[s].kind == c.kind && gActors[s].lifeTime == f &&
               f <= c.within) {
            Run(1);
            ++f;
        }
        EXPECT_LE(f, c.within) << c.kind << "/" << c.variant;
    }
    // Every child they left goes too (the blobs and the pieces excepted, which stay).
    Run(400);
    for (int s = 10; s < kActorSlots; ++s)
        EXPECT_EQ(gActors[s].active, 0) << "slot " << s << " kind " << gActors[s].kind << "/"
                                         << gActors[s].variant;
}

// Guardian 107 is drawn with its six pieces where they settled: three behind it, its body, three
// in front; guardian 115 standing charged shows the plate the parts hand to its own drawing.
TEST_F(BossEffects, BossesAreDrawnWithTheirPiecesAndParts)
{
    GiveEveryFrameAFakeHandle();
    Actor& boss = Foe(107);
    for (int v = 0; v < 6; ++v) SpawnEffectActor(boss.centerX, boss.centerY, EFFECT_BOSS_PIECE, v, 0, 0);
    Run(80);
    ASSERT_EQ(boss.frame, 0);
    std::vector<FrameDrawCall> enemy;
    for (const FrameDrawCall& d : FrameDraws(Recorded([] { DrawActors(0); })))
        if (d.slot == ActorType::ENEMY) enemy.push_back(d);
    ASSERT_EQ(enemy.size(), 7u);
    EXPECT_EQ(enemy[3].frame, 0) << "the body between the pieces";
    const std::vector<const Actor*> pieces = Effects(EFFECT_BOSS_PIECE);
    ASSERT_EQ(pieces.size(), 6u);
    const int order[6] = {3, 4, 5, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        const FrameDrawCall& d = enemy[i < 3 ? i : i + 1];
        const Actor& piece = *pieces[order[i]];
        EXPECT_NEAR(d.args[0], piece.centerX, 1.0) << "piece " << order[i];
        EXPECT_NEAR(d.args[1], piece.centerY, 1.0) << "piece " << order[i];
        EXPECT_NEAR(piece.centerX, boss.anchorX + kPieceOffsets[0].dx[order[i]], 1.5f);
        EXPECT_NEAR(piece.centerY, boss.anchorY + kPieceOffsets[0].dy[order[i]], 5.5f);
    }
    for (int s = 10; s < kActorSlots; ++s) ClearActor(s);

    // Twice charged, its standing cycle grows the plates at 80, 100 and 106.
    Actor& guardian = Foe(115);
    guardian.param = 2;
    Run(110);
    const std::vector<const Actor*> plates = Effects(EFFECT_BOSS_PART, 3);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0]->alpha, 0) << "only the boss's own drawing shows it";
    const int plateFrame = plates[0]->frame;
    bool drawn = false;
    for (const FrameDrawCall& d : FrameDraws(Recorded([] { DrawActors(0); })))
        drawn |= d.slot == ActorType::ENEMY && d.frame == plateFrame;
    EXPECT_TRUE(drawn);
}

// Each bloom of the field draws its x, then its y (left to right as written), each by its own draw.
TEST_F(BossEffects, TheBloomFieldDrawsEachBloomsXThenItsY)
{
    const int field = Put(EFFECT_BLOOM_FIELD, 0, 200, 120);
    int draws = 0;
    rand.Policy([&draws](int) { return ++draws == 1 ? 100 : 20; });
    const size_t before = rand.Asked().size();
    Run(2);   // its first bloom comes at age 1
    ASSERT_EQ(gActors[field].kind, EFFECT_BLOOM_FIELD);
    EXPECT_EQ(std::vector<int>(rand.Asked().begin() + long(before), rand.Asked().end()),
              (std::vector<int>{170, 130}));
    const auto blooms = Effects(EFFECT_BLOOM_FIELD, 1);
    ASSERT_EQ(blooms.size(), 1u);
    EXPECT_FLOAT_EQ(blooms[0]->centerX, 10.0f + 100.0f);
    EXPECT_FLOAT_EQ(blooms[0]->centerY, 95.0f + 20.0f);
}
