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

// ---------------------------------------------------------------------------------------------
// Each boss-skill kind's timeline: frames, children (kind/variant, param), sounds, hits and how
// it ends, by age, as the descriptions give them. Three members stand at their battle places
// (position 0 at (120, 150), its box 112..128 x 142..158), the boss in enemy place 0 at
// (300, 150); every draw of the random source answers 0, so angles drawn are 0 and sizes their
// base. W is 40.

namespace {

class BossEffectTimelines : public PlacedEffectFixture {
protected:
    void SetUp() override
    {
        PlacedEffectFixture::SetUp();
        InitStaticTables();   // the members' maximum HP, for the blobs that look who stands
        Place(4, 300, 150, 0);
        gActors[4].type = ActorType::ENEMY;
        SaveSlot& record = CurrentSaveSlot();
        for (int p = 0; p < 4; ++p) record.party[p] = p < 3 ? p : -1;
        for (int ch = 0; ch < 3; ++ch) record.hp[ch] = 1;
    }
};

struct BossCase {
    const char* what;
    int kind, variant, param;
    float x, y;
    int frames;     // run until freed, at most this many frames
    int culledAt;   // the age on whose run the culling frees it (-1: it frees itself or stays)
    std::vector<Happening> expected;
};

// Kind 132's controller: SE 87 and four stars a quarter turn apart on every sixteenth age.
std::vector<Happening> StarBursts()
{
    std::vector<Happening> list;
    for (int age = 0; age <= 100; age += 16) {
        list.push_back({age, "SOUND 87"});
        for (int k = 0; k < 4; ++k) list.push_back({age, Spawns(132, 1, age + 64 * k)});
    }
    return list;
}

std::vector<BossCase> BossCases()
{
    const std::string hit0 = "HIT 0 entry 0";
    return {
        {"113 ring pulse", 113, 0, 0, 200, 120, 100, -1,
         Join({Each(0, 39, 5, 0, Spawns(113, 1)), At(61, "FREE")})},
        // Alpha 255 - 16 a frame is 15 after 15 runs and 255 - 256 < 10 on the sixteenth.
        {"113 ring", 113, 1, 0, 200, 120, 100, -1, Join({At(0, "FRAME 2"), At(15, "FREE")})},
        {"114 gather storm", 114, 0, 0, 200, 120, 200, -1,
         Join({Each(0, 59, 3, 0, Spawns(114, 1, 0)), Each(0, 59, 3, 1, Spawns(114, 2, 0)),
               At(70, Spawns(114, 3)), At(161, "FREE")})},
        // Shrinking pieces: scale s - d a frame is freed on the first run it is below 0.1.
        // 2 - 0.05 x 39 = 0.05; 1 - 0.03 x 31 = 0.07.
        {"114 mote", 114, 1, 0, 200, 120, 100, -1, Join({At(0, "FRAME 515"), At(38, "FREE")})},
        {"114 spark", 114, 2, 0, 200, 120, 100, -1, Join({At(0, "FRAME 521"), At(30, "FREE")})},
        // Scale 1 + 0.2 a frame: 6.2 > 6 on the 26th run. From (352, -34) (moved by (-48, +16))
        // along angle 96 at 12 (-8.5, +8.5 a frame) it stays in view that long.
        {"114 blast", 114, 4, 0, 400, -50, 100, -1, Join({At(0, "FRAME 64"), At(25, "FREE")})},
        // Scale 0 + 0.075 a frame passes 4 on the 54th run (4.05).
        {"114 core", 114, 3, 0, 200, 120, 100, -1, Join({At(0, "FRAME 313"), At(53, "FREE")})},
        // Along angle 144 at 5 (vy -1.91), gravity 1 (+0.3 a frame after the script): back
        // below its spawn line on the run at age 12 (the sum of vy over 12 moves is +0.44).
        {"116 ground spray", 116, 0, 0, 200, 120, 100, -1,
         Join({At(0, "FRAME 514"), At(12, "FREE")})},
        {"117 rake streak", 117, 0, 0, 200, 120, 100, -1, Join({At(0, "FRAME 404"), At(4, "FREE")})},
        // 2 - 0.1 x 19 is 0.1, which single precision reaches from just below: freed at age 18.
        {"117 rake chip", 117, 1, 0, 200, 120, 100, -1, Join({At(0, "FRAME 516"), At(18, "FREE")})},
        // Straight left at 10 from age 1: 300 - 10 x 18 = 120 on the run at age 19; bolts 0..2
        // fly on through the member and are culled past x -100 (300 - 10 x 41 = -110).
        {"118 corner bolt 0", 118, 0, 0, 300, 150, 100, 42,
         Join({At(0, "FRAME 401"), At(19, hit0), At(19, "SPARK 6")})},
        {"118 corner bolt 3", 118, 0, 3, 300, 150, 100, -1,
         Join({At(0, "FRAME 401"), Lingered(19, hit0, "SPARK 6")})},
        {"119 orbit trail", 119, 0, 0, 200, 120, 200, -1,
         Join({Each(0, 120, 3, 0, Spawns(119, 1)), Each(0, 120, 6, 0, "SOUND 33"),
               At(121, "FREE")})},
        // Grown to 1 by age 9; from age 61 1 - 0.1 a frame is 0 on the tenth run, age 70.
        {"119 glow", 119, 1, 0, 200, 120, 100, -1,
         Join({At(0, "FRAME 348"), Each(0, 59, 7, 0, Spawns(119, 2)), At(70, "FREE")})},
        {"119 glow's dust", 119, 2, 0, 200, 120, 100, -1, Join({At(0, "FRAME 550"), At(21, "FREE")})},
        // Left at 8 from age 1: 300 - 8 x 22 = 124 on the run at age 23; the glow and its sound
        // until then.
        {"120 glow bolt", 120, 0, 0, 300, 150, 100, -1,
         Join({Each(0, 22, 3, 0, Spawns(119, 1)), Each(0, 22, 6, 0, "SOUND 33"),
               Lingered(23, hit0, "SPARK 6")})},
        // Members 0, 1 and 2 alive: one blob each at ages 0, 20 and 40.
        {"121 creeping blob", 121, 0, 0, 300, 150, 200, -1,
         Join({At(0, Spawns(121, 1, 0)), At(20, Spawns(121, 1, 1)), At(40, Spawns(121, 1, 2)),
               At(0, "SOUND 63"), At(20, "SOUND 63"), At(40, "SOUND 63"), At(161, "FREE")})},
        // Toward member 0 at 2 from age 1: 300 - 2 x 85 = 130 < 120 + 12 at age 85, C = 1; C 40
        // at age 124, 80 at 164 and 150 at 234 (rand(1) = 0: the sleep, 500 ticks). It stays.
        {"121 the blob", 121, 1, 0, 300, 150, 300, -1,
         Join({At(0, "FRAME 31"), At(124, "SOUND 64"), At(124, hit0), At(124, "SPARK 5"),
               At(164, "SOUND 60"), At(164, Spawns(26, 0)), At(234, "DOWN 0 status 4 by 500")})},
        {"122 debris stream", 122, 0, 0, 200, 120, 300, -1,
         Join({Each(0, 79, 3, 0, Spawns(122, 1)), Each(0, 79, 5, 0, Spawns(122, 2)),
               At(201, "FREE")})},
        // From x 410 at -9 and -12 a frame: below -10 at 410 - 9 x 47 = -13 and 410 - 12 x 36
        // = -22.
        {"122 rock", 122, 1, 0, 410, 120, 100, -1, Join({At(0, "FRAME 573"), At(47, "FREE")})},
        {"122 streak", 122, 2, 0, 410, 120, 100, -1, Join({At(0, "FRAME 518"), At(36, "FREE")})},
        // Scale 0.1 + 0.1 x rand(3): 0.1 - 0.02 is below 0.1 on its first run.
        {"122 dust", 122, 3, 0, 200, 120, 100, -1, Join({At(0, "FRAME 375"), At(0, "FREE")})},
        {"123 part 0", 123, 0, 0, 200, 120, 100, -1, Join({At(0, "FRAME 40"), At(61, "FREE")})},
        {"123 part 1", 123, 1, 0, 200, 120, 100, -1, Join({At(0, "FRAME 52"), At(61, "FREE")})},
        {"123 part 2", 123, 2, 0, 200, 120, 100, -1, Join({At(0, "FRAME 66"), At(61, "FREE")})},
        {"123 part 3", 123, 3, 0, 200, 120, 100, -1, Join({At(0, "FRAME 79"), At(61, "FREE")})},
        // From (256, 30) toward member 0 at 8 (about (-6.0, +5.3) a frame): inside its box on
        // the run at age 22 (x 124..126, y 146..148), not at 21 (x above 128).
        {"124 boss shot 0", 124, 0, 0, 200, 120, 100, -1,
         Join({At(0, "FRAME 103"), At(22, "SPARK 5"), At(22, hit0), At(22, "FREE")})},
        // From (346, 72) at 8 (about (-7.6, +2.6) a frame): x 128 or less first at age 29.
        {"124 boss shot 1", 124, 1, 0, 200, 120, 100, -1,
         Join({At(0, "FRAME 98"), Lingered(29, "HIT 0 entry 1", "SPARK 5")})},
        // Alpha 255 - 10 a frame from age 101: 5 on the 25th run, age 125.
        {"125 flare column", 125, 0, 0, 80, 64, 200, -1,
         Join({At(0, "FRAME 107"), Each(0, 125, 6, 0, Spawns(125, 1)), At(125, "FREE")})},
        // 1 - 0.02 x 46 = 0.08.
        {"125 flare spark", 125, 1, 0, 80, 64, 100, -1,
         Join({At(0, "FRAME 521"), At(5, "FRAME 562"), At(45, "FREE")})},
        {"126 fan charge", 126, 0, 0, 290, 150, 100, -1,
         Join({At(2, Spawns(126, 1, 0)), At(8, Spawns(126, 1, 1)), At(14, Spawns(126, 1, 2)),
               At(20, Spawns(126, 1, 3)), At(26, Spawns(126, 1, 4)), Each(2, 26, 6, 2, "SOUND 95"),
               At(30, "FREE")})},
        {"126 blade", 126, 1, 2, 290, 150, 100, -1,
         Join({At(0, "FRAME 601"), At(50, "SOUND 23"), At(50, Spawns(126, 2)),
               At(50, Spawns(17, 7), 2), At(50, "FREE")})},
        // Still until age 20, then left at 12: 300 - 12 x 16 = 108 < 120 - 4 at age 36, where
        // it stops and counts 1; at 30, on the run at age 65, four particles and it goes.
        {"126 dart", 126, 2, 0, 300, 150, 100, -1,
         Join({At(0, "FRAME 343"), At(36, "SOUND 24"), At(65, Spawns(17, 7), 4),
               At(65, "FREE")})},
        // Along angle 88 at 10 (vy 8.31): below y 320 after 40 moves (327), culled then.
        {"127 falling shard", 127, 0, 0, 200, -5, 100, 40,
         Join({At(0, "FRAME 541"), Each(0, 39, 3, 0, Spawns(127, 1, 5))})},
        // Param 5: scale 0.5 - 0.05 x 8 is 0.1, reached from just below in single precision.
        {"127 shard trail", 127, 1, 5, 200, 120, 100, -1, Join({At(0, "FRAME 541"), At(7, "FREE")})},
        {"128 bloom field", 128, 0, 0, 120, 150, 200, -1,
         Join({Each(0, 59, 3, 1, Spawns(128, 1)), Each(0, 59, 8, 1, "SOUND 72"),
               At(70, "SOUND 59"), At(121, "FREE")})},
        {"128 bloom", 128, 1, 0, 120, 150, 100, -1,
         Join({At(0, "FRAME 375"), At(61, Spawns(128, 2), 4), At(61, Spawns(16, 0, 2), 2),
               At(61, "FREE")})},
        {"128 petal", 128, 2, 0, 120, 150, 100, -1, Join({At(0, "FRAME 318"), At(13, "FREE")})},
        // Angle rand(255) = 0: right at 8, past x 500 after 38 moves (504).
        {"129 transform spark", 129, 0, 0, 200, 120, 100, 38, At(0, "FRAME 541")},
        {"129 transform glow", 129, 1, 0, 200, 120, 300, -1,
         Join({At(0, "FRAME 345"), At(201, "FREE")})},
        {"130 slash mark", 130, 0, 1, 120, 150, 100, -1,
         Join({At(0, "FRAME 793"), At(0, "SOUND 24"), At(9, "FREE")})},
        {"132 star spray", 132, 0, 0, 200, 120, 200, -1, Join({StarBursts(), At(101, "FREE")})},
        // A star flies along its param at 6 from age 1; from x -90 to the right it passes x 500
        // after 99 moves (504), before its own end at 121.
        {"132 star", 132, 1, 0, -90, 120, 200, 100, Each(0, 99, 3, 0, Spawns(132, 2))},
        // Scale 2 - 0.2 a frame: 0.2 after 9 runs, below 0.1 on the tenth.
        {"132 star trail", 132, 2, 0, 200, 120, 100, -1, Join({At(0, "FRAME 364"), At(9, "FREE")})},
        {"132 star on a member", 132, 3, 0, 120, 150, 100, -1,
         Join({At(0, "FRAME 19"), At(0, Spawns(17, 3), 4), At(11, "FREE")})},
        // Set to 2 with a mote on every third age 21..119; from 141 it shrinks by 0.2 a frame
        // while still growing by 0.05 below 2: 2 - 0.15 x 13 = 0.05 is below 0.1 on the 13th
        // run, age 153.
        {"133 orb burst", 133, 0, 0, 120, 150, 300, -1,
         Join({At(0, "FRAME 712"), At(0, "SOUND 70"), Each(21, 119, 3, 0, Spawns(133, 1, 0)),
               At(153, "FREE")})},
        // Scale 1 - 0.02 a frame is below 0.05 on the 48th run (0.04).
        {"133 mote", 133, 1, 0, 120, 150, 100, -1, Join({At(0, "FRAME 546"), At(47, "FREE")})},
    };
}

}  // namespace

TEST_F(BossEffectTimelines, EachKindFollowsItsTimeline)
{
    for (const BossCase& c : BossCases()) {
        ClearEffects();
        trace.clear();
        gEnemyActionRunning = gEffectRunning = 1;
        gTargetCombatant = 0;
        const int slot = Spawn(c.kind, c.variant, c.param, c.x, c.y, 4);
        const int runs = RunUntilFreed(slot, c.frames);
        ExpectTimeline(Timeline(slot), c.expected, c.what);
        if (c.culledAt >= 0) {
            EXPECT_EQ(runs, c.culledAt + 1) << c.what;
        }
    }
}

// Where the first child of each spawner starts (its anchor, the spawn point), and where the boss's
// shots are placed on their first run; every draw 0, so a random angle is 0 and a random offset
// nothing.
TEST_F(BossEffectTimelines, ChildrenStartAtTheirPlaces)
{
    struct Case {
        const char* what;
        int kind, variant;
        float x, y;
        int childKind, childVariant;
        float cx, cy;
    };
    const Case cases[] = {
        {"113 ring at (x - 40, y + 20)", 113, 0, 200, 120, 113, 1, 160, 140},
        {"114 mote at (x + 80 cos 0, y - 30 + 80 sin 0)", 114, 0, 200, 120, 114, 1, 280, 90},
        {"114 core at its centre", 114, 0, 200, 120, 114, 3, 200, 120},
        // The controller moves itself onto the ellipse around the boss at (300, 150) first.
        {"119 glow at (boss x + 60 cos 0, boss y - 80 sin 0)", 119, 0, 200, 120, 119, 1, 360, 150},
        {"121 blob at its centre", 121, 0, 300, 150, 121, 1, 300, 150},
        {"122 rock at (410, rand(240))", 122, 0, 200, 120, 122, 1, 410, 0},
        {"122 streak at (410, rand(240))", 122, 0, 200, 120, 122, 2, 410, 0},
        {"125 spark at (x, y - 64 + rand(128))", 125, 0, 80, 64, 125, 1, 80, 0},
        {"126 blade at its centre", 126, 0, 290, 150, 126, 1, 290, 150},
        {"128 bloom at (10 + rand(170), 95 + rand(130))", 128, 0, 120, 150, 128, 1, 10, 95},
        {"132 star at its centre", 132, 0, 200, 120, 132, 1, 200, 120},
        {"133 mote at (x + 32 cos 0, y + 32 sin 0)", 133, 0, 120, 150, 133, 1, 152, 150},
    };
    for (const Case& c : cases) {
        ClearEffects();
        trace.clear();
        gTargetCombatant = 0;
        Spawn(c.kind, c.variant, 0, c.x, c.y, 4);
        int child = -1;
        for (int f = 0; f < 100 && child < 0; ++f) {
            RunFrame();
            for (const ScriptEvent& ev : trace)
                if (child < 0 && ev.op == ScriptOp::SPAWN && ev.a == c.childKind && ev.b == c.childVariant)
                    child = ev.child;
        }
        ASSERT_GE(child, 0) << c.what;
        EXPECT_FLOAT_EQ(gActors[child].anchorX, c.cx) << c.what;
        EXPECT_FLOAT_EQ(gActors[child].anchorY, c.cy) << c.what;
    }

    // The guardian's shots leave from its arms: (boss x - 44, boss y - 120) and (boss x + 46,
    // boss y - 78).
    for (int v = 0; v < 2; ++v) {
        ClearEffects();
        const int s = Spawn(EFFECT_BOSS_SHOT, v, 0, 200, 120, 4);
        RunFrame();
        EXPECT_FLOAT_EQ(gActors[s].centerX, v == 0 ? 256.0f : 346.0f) << v;
        EXPECT_FLOAT_EQ(gActors[s].centerY, v == 0 ? 30.0f : 72.0f) << v;
    }
}

// Each bloom of the field draws its x, then its y (left to right as written), each by its own draw.
TEST_F(BossEffects, TheBloomFieldDrawsEachBloomsXThenItsY)
{
    const int field = Put(EFFECT_BLOOM_FIELD, 0, 200, 120);
    rand.Exactly({{170, 100}, {130, 20}}, [] { Run(2); });   // its first bloom comes at age 1
    ASSERT_EQ(gActors[field].kind, EFFECT_BLOOM_FIELD);
    const auto blooms = Effects(EFFECT_BLOOM_FIELD, 1);
    ASSERT_EQ(blooms.size(), 1u);
    EXPECT_FLOAT_EQ(blooms[0]->centerX, 10.0f + 100.0f);
    EXPECT_FLOAT_EQ(blooms[0]->centerY, 95.0f + 20.0f);
}
