// The effect runtime: which record a spawn takes (and which it may never take), the culling,
// the kinds without a script, and the order children run in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "enemies/effect_fixture.h"
#include "dungeon/dungeon.h"
#include "state/state.h"

namespace {

using namespace EffectKind;

constexpr int kNoScript = 30;   // an effect kind without a script: stays as spawned

class EffectRuntime : public EffectFixture {
protected:
    static void Occupy(int first, int last, int kind = kNoScript)
    {
        for (int s = first; s <= last; ++s) {
            ClearActor(s);
            gActors[s].active = 1;
            gActors[s].type = ActorType::EFFECT;
            gActors[s].kind = kind;
            gActors[s].centerX = 200;
            gActors[s].centerY = 120;
        }
    }
};

}  // namespace

TEST_F(EffectRuntime, SpawnsTakeTheFirstFreeRecordFromTheirBase)
{
    struct Case {
        const char* what;
        int busyFirst, busyLast;   // records in use before the spawn (-1: none)
        int base, slot;
    };
    const Case cases[] = {
        {"effects start at record 10", -1, -1, 0, 10},
        {"a base below 10 still starts at 10", -1, -1, 3, 10},
        {"taken records are passed over", 10, 14, 0, 15},
        {"the enemy scripts' bases 30 and 50", 10, 20, 30, 30},
        {"", 10, 20, 50, 50},
        {"a full table recycles record 255", 10, 255, 0, 255},
        {"a base of 255 takes 255 at once", -1, -1, 255, 255},
    };
    for (const Case& c : cases) {
        ClearAllActors();
        if (c.busyFirst >= 0) Occupy(c.busyFirst, c.busyLast);
        gActors[255].param = 77;
        int slot = SpawnEffectActorFrom(c.base, 12.5f, 34.5f, EFFECT_FLASH, 1, 2, 3);
        ASSERT_EQ(slot, c.slot) << c.what;
        const Actor& a = gActors[slot];
        EXPECT_EQ(a.type, ActorType::EFFECT) << c.what;
        EXPECT_EQ(a.frame, -1) << c.what;
        EXPECT_EQ(a.param, 2) << c.what;   // a recycled record starts clean
        EXPECT_EQ(a.owner, 3) << c.what;
        EXPECT_EQ(a.centerX, 12.5f) << c.what;
        EXPECT_EQ(a.anchorY, 34.5f) << c.what;
    }
    for (int s = 0; s < 10; ++s) EXPECT_EQ(gActors[s].active, 0) << s;
}

TEST_F(EffectRuntime, AFullTableNeverRecyclesTheSpawnerOrWhatMustLive)
{
    struct Case {
        const char* what;
        int kind;          // of the actor in record 255
        int linger;
        int serialGap;     // actions begun since it was spawned
        bool itSpawns;     // the actor in 255 is the one spawning
        bool recycled;
    };
    const Case cases[] = {
        {"a plain effect goes", EFFECT_FLASH, 0, 0, false, true},
        {"the spawner itself stays", EFFECT_FLASH, 0, 0, true, false},
        {"the clear orb stays", EFFECT_CLEAR_ORB, 0, 0, false, false},
        {"a boss piece stays", EFFECT_BOSS_PIECE, 0, 0, false, false},
        {"a boss part stays", EFFECT_BOSS_PART, 0, 0, false, false},
        {"an effect that ends the current action stays", EFFECT_HEAL_SPARKLE, 0, 0, false, false},
        {"one of a finished action goes", EFFECT_HEAL_SPARKLE, 0, 1, false, true},
        {"a lingering hit stays", EFFECT_FLASH, 5, 0, false, false},
        {"a lingering hit of a finished action goes", EFFECT_FLASH, 5, 1, false, true},
    };
    for (const Case& c : cases) {
        ClearAllActors();
        trace.clear();
        gActionSerial = 7;
        Occupy(10, 254);
        Occupy(255, 255, c.kind);
        gActors[255].actionSerial = 7;
        gActors[255].linger = c.linger;
        gActionSerial += c.serialGap;
        gScriptSlot = c.itSpawns ? 255 : 12;
        int slot = SpawnEffectActor(0, 0, EFFECT_IMPACT, 1, 0, 0);
        if (!c.recycled) {
            // The battle's own spawns at an actor follow the same rule.
            SpawnEffectAt(12, 0, 0, EFFECT_MISS, 0);
            EXPECT_EQ(gActors[255].kind, c.kind) << c.what;
        }
        gScriptSlot = -1;
        if (c.recycled) {
            EXPECT_EQ(slot, 255) << c.what;
            EXPECT_EQ(gActors[255].kind, EFFECT_IMPACT) << c.what;
        } else {
            EXPECT_EQ(slot, -1) << c.what;
            EXPECT_EQ(gActors[255].kind, c.kind) << c.what;
            ASSERT_EQ(trace.size(), 1u) << c.what;
            EXPECT_EQ(trace[0].op, ScriptOp::REFUSED) << c.what;
        }
    }
}

TEST_F(EffectRuntime, ChildrenFromOwnSlotPlus70SearchFromTenWhenThatPassesTheTable)
{
    // Kind 46 places its rising pieces 70 records above itself.
    Occupy(10, 19);
    int low = SpawnEffectActorFrom(20, 200, 120, EFFECT_UPLIFT, 0, 0, 0);
    ASSERT_EQ(low, 20);
    RunFrames(13);   // pieces at ages 12 (and the swelling frame at 1)
    EXPECT_EQ(gActors[90].kind, EFFECT_UPLIFT);
    EXPECT_EQ(gActors[90].variant, 2);

    ClearAllActors();
    Occupy(10, 11);
    int high = SpawnEffectActorFrom(190, 200, 120, EFFECT_UPLIFT, 0, 0, 0);
    RunFrames(13);
    EXPECT_EQ(gActors[high].kind, EFFECT_UPLIFT);
    EXPECT_EQ(gActors[255].active, 0);   // not recycled while records from 10 are free
    EXPECT_EQ(gActors[12].variant, 1);   // the swelling frame (an ordinary child)
    EXPECT_EQ(gActors[13].variant, 2);   // the first piece
}

TEST_F(EffectRuntime, CullingFreesEffectsThatLeftTheViewByTheirMargins)
{
    struct Case {
        float x, y;
        int tight, kind;
        bool freed;
    };
    const Case cases[] = {
        {-100.0f, 120, 0, kNoScript, false}, {-100.5f, 120, 0, kNoScript, true},
        {500.0f, 120, 0, kNoScript, false},  {500.5f, 120, 0, kNoScript, true},
        {200, -100.0f, 0, kNoScript, false}, {200, -100.5f, 0, kNoScript, true},
        {200, 320.0f, 0, kNoScript, false},  {200, 320.5f, 0, kNoScript, true},
        {-10.0f, 120, 1, kNoScript, false},  {-10.5f, 120, 1, kNoScript, true},
        {410.5f, 120, 1, kNoScript, true},   {200, -20.5f, 1, kNoScript, true},
        {200, 240.0f, 1, kNoScript, false},  {200, 240.5f, 1, kNoScript, true},
        // Boss parts are never culled; kinds outside the table run nothing but are culled.
        {-5000, 9000, 1, EFFECT_BOSS_PART, false},
        {-101, 120, 0, -1, true},            {200, 120, 0, 183, false},
    };
    for (const Case& c : cases) {
        Occupy(10, 10, c.kind);
        gActors[10].centerX = c.x;
        gActors[10].centerY = c.y;
        gActors[10].tightCull = c.tight;
        RunEffectActions(c.kind, 10);
        EXPECT_EQ(gActors[10].active == 0, c.freed)
            << "x " << c.x << " y " << c.y << " tight " << c.tight << " kind " << c.kind;
    }
}

TEST_F(EffectRuntime, KindsWithoutScriptLiveOnAndTheBossDebrisLastsFortyOneFrames)
{
    int none = Spawn(kNoScript);
    int unspawned = Spawn(181);   // the one kind no skill spawns: no script either
    int debris = Spawn(136);
    int outside = Spawn(183);
    EXPECT_EQ(RunUntilFreed(debris), 42);   // freed on its run at age 41
    RunFrames(200);
    for (int slot : {none, unspawned, outside}) {
        EXPECT_EQ(gActors[slot].active, 1) << "slot " << slot;
        EXPECT_EQ(gActors[slot].frame, -1) << "slot " << slot;
    }
}

TEST_F(EffectRuntime, KindsThatShareAScriptBehaveAlike)
{
    for (auto [kind, twin] : {std::pair{71, 77}, {74, 76}, {154, 155}}) {
        ClearAllActors();
        int a = Spawn(kind, 0, 0, 150, 100);
        int b = Spawn(twin, 0, 0, 150, 100);
        for (int frame = 0; frame < 80; ++frame) {
            RunFrame();
            Actor x = gActors[a], y = gActors[b];
            x.kind = y.kind = 0;
            ASSERT_EQ(std::memcmp(&x, &y, sizeof(Actor)), 0) << kind << " frame " << frame;
        }
    }
}

TEST_F(EffectRuntime, AChildAboveItsSpawnerRunsInTheSamePassOneBelowInTheNext)
{
    // A hit spark's controller spawns six sparks and frees itself on its first run.
    Occupy(10, 11);
    Occupy(13, 14);
    Occupy(20, 20);   // keeps the pass's count above the new children
    ASSERT_EQ(SpawnEffectActorFrom(12, 200, 120, EFFECT_HIT_SPARK, 0, 0, 0), 12);
    UpdateActors();
    EXPECT_EQ(gActors[15].variant, 1);
    EXPECT_EQ(gActors[15].frame, 324);   // it has run
    EXPECT_EQ(gActors[15].actionTime, 1);

    ClearAllActors();
    Occupy(10, 10);
    ASSERT_EQ(SpawnEffectActorFrom(12, 200, 120, EFFECT_HIT_SPARK, 0, 0, 0), 12);
    UpdateActors();
    EXPECT_EQ(gActors[11].variant, 1);
    EXPECT_EQ(gActors[11].frame, -1);   // not yet
    EXPECT_EQ(gActors[11].actionTime, 0);
}

TEST_F(EffectRuntime, PeakLoadKeepsTheTableBoundedAndWhatMustLive)
{
    // Explosions fill the table while record 255 holds a clear orb, or an effect that ends the
    // current action: spawns are then dropped, never made over them.
    for (int kept : {EFFECT_CLEAR_ORB, EFFECT_HEAL_SPARKLE}) {
        ClearAllActors();
        gActors[0].active = 1;
        gActors[0].type = ActorType::PARTY;
        gActors[0].centerX = 120;
        gDungeonNo = 2;
        gFloorNo = 3;
        CurrentSaveSlot().floorCleared[8 * 2 + 3] = 0;
        gEffectRunning = 1;
        ASSERT_EQ(SpawnEffectActorFrom(255, 300, 100, kept, 0, 0, 0), 255);
        for (int i = 0; i < 12; ++i) Spawn(EFFECT_EXPLOSION, 0, 0, 150 + 10 * i, 100);
        const int lifetime = kept == EFFECT_CLEAR_ORB ? 80 : 100;   // it frees itself then
        int peak = 0;
        bool alive = true;
        for (int frame = 0; frame <= lifetime; ++frame) {
            RunFrame();
            int effects = 0;
            for (int s = 0; s < kActorSlots; ++s)
                if (gActors[s].active && gActors[s].type == ActorType::EFFECT) ++effects;
            peak = std::max(peak, effects);
            if (frame < lifetime) alive &= gActors[255].kind == kept;
            for (int s = 1; s < 10; ++s) ASSERT_EQ(gActors[s].active, 0) << s;
        }
        EXPECT_EQ(peak, 246) << kept;   // the table did fill up
        EXPECT_TRUE(alive) << kept;
        if (kept == EFFECT_CLEAR_ORB) {
            EXPECT_EQ(CurrentSaveSlot().floorCleared[8 * 2 + 3], 1);
        } else {
            EXPECT_EQ(gEffectRunning, 0);   // it ended the action at W + 60
        }
    }
}

TEST_F(EffectRuntime, AnEffectEndsOnlyTheActionItBelongsTo)
{
    // The lingering end of a hit, and a heal sparkle's end, each with the action still current
    // and after the next action has begun.
    for (bool nextBegun : {false, true}) {
        ClearAllActors();
        gActionSerial = 3;
        int hit = Spawn(EFFECT_FLASH);
        int sparkle = Spawn(EFFECT_HEAL_SPARKLE);
        gActors[hit].linger = gActionExtraWait - 1;
        if (nextBegun) ++gActionSerial;
        gEffectRunning = gEnemyActionRunning = 1;
        TickActorVanish(hit);
        EXPECT_EQ(gActors[hit].active, 0);
        EXPECT_EQ(gEffectRunning, nextBegun ? 1 : 0);
        EXPECT_EQ(gEnemyActionRunning, nextBegun ? 1 : 0);

        gEffectRunning = 1;
        RunUntilFreed(sparkle);
        EXPECT_EQ(gEffectRunning, nextBegun ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The scripts' vocabulary

TEST_F(EffectRuntime, AnglesWrapAndSlotsPastTheCombatantsAreNone)
{
    EXPECT_EQ(Wrap256(-1), 255);
    EXPECT_EQ(Wrap256(-258), 254);
    EXPECT_EQ(Wrap256(256 + 3), 3);
    EXPECT_EQ(CosOf(-64), gCosTable[192]);
    EXPECT_EQ(SinOf(-2), gSinTable[254]);
    EXPECT_EQ(CombatantAt(-1), nullptr);
    EXPECT_EQ(CombatantAt(16), nullptr);
    EXPECT_EQ(CombatantAt(200), nullptr);
    EXPECT_EQ(CombatantAt(15), &gCombatants[15]);
}

TEST_F(EffectRuntime, OnceAndCounterActOnceOnAConditionThatStaysTrue)
{
    Script e(Spawn(kNoScript));
    EXPECT_TRUE(e.Once(2));
    EXPECT_FALSE(e.Once(2));
    EXPECT_TRUE(e.Once(3));   // entries are separate

    // A counter that starts when a condition first holds counts on, whatever it does later.
    const bool landed[] = {false, false, true, true, false, true};
    const int counts[] = {0, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e.Counter(5, landed[i]), counts[i]) << i;
    ClearActorScratch(e.slot);
    EXPECT_TRUE(e.Once(2));   // cleared scratch starts over
}

// The children an effect scatters about itself land their drawn distance (from 0 up to the
// radius) along their drawn angle from its centre, as it stands in that run.
TEST_F(EffectRuntime, ChildrenScatteredAboutTheirSpawnerLandTheirDrawnDistanceFromIt)
{
    struct Case {
        const char* what;
        int kind, variant, age;   // the spawner, and a run of it that scatters them
        int childKind, childVariant, radius, count;
    };
    const Case cases[] = {
        {"eruption's flashes", EFFECT_ERUPTION, 0, 7, EFFECT_FLASH, 0, 30, 1},
        {"gust's sparks", EFFECT_GUST, 0, 1, EFFECT_GUST, 2, 30, 1},
        {"gust's flashes", EFFECT_GUST, 0, 3, EFFECT_FLASH, 0, 30, 1},
        {"cleanse's pieces", EFFECT_CLEANSE, 0, 2, EFFECT_CLEANSE, 1, 30, 1},
        {"rescue's flashes", EFFECT_RESCUE, 0, 12, EFFECT_FLASH, 0, 20, 1},
        {"craft sparkle's flashes", EFFECT_CRAFT_SPARKLE, 0, 2, EFFECT_FLASH, 0, 60, 1},
        {"target flare's flashes", EFFECT_TARGET_FLARE, 1, 5, EFFECT_FLASH, 0, 30, 1},
        {"sparkler's flashes", EFFECT_SPARKLER, 0, 1, EFFECT_FLASH, 0, 20, 1},
        {"trail bolt's chips", EFFECT_TRAIL_BOLT, 0, 0, EFFECT_TRAIL_BOLT, 1, 10, 1},
        {"poison bolt's trail", EFFECT_POISON_BOLT, 0, 1, EFFECT_POISON_BOLT, 1, 8, 1},
        {"fountain's flashes", EFFECT_FOUNTAIN, 0, 7, EFFECT_FLASH, 0, 30, 1},
        {"swarm's blobs", EFFECT_SWARM, 0, 0, EFFECT_SWARM, 1, 25, 6},
        {"veil's blobs", EFFECT_HP_VEIL, 0, 0, EFFECT_HP_VEIL, 1, 40, 6},
        {"poison shot's flashes", EFFECT_POISON_SHOT, 0, 0, EFFECT_FLASH, 0, 10, 1},
        {"heavy strike's particles", EFFECT_HEAVY_STRIKE, 0, 0, EFFECT_PARTICLE, 5, 10, 1},
    };
    TestRand rand;
    Place(1, 60, 110, 16);   // the target of the bolts and shots
    gTargetCombatant = 1;
    for (const Case& c : cases) {
        for (int shift : {0, 1}) {
            ClearEffects();
            rand.Policy([](int) { return 0; });
            const int s = Spawn(c.kind, c.variant);
            RunFrames(c.age);   // ages 0 .. age - 1
            for (int other = 10; other < kActorSlots; ++other)
                if (other != s) ClearActor(other);
            const Actor& a = gActors[s];
            // Where it stands in the run: moved by its speed at the start of the frame.
            const std::pair<float, float> centre = {a.centerX + a.velX, a.centerY + a.velY};
            rand.Exactly(NearDraws(c.radius, c.count, shift), [] { RunFrame(); });
            std::vector<const Actor*> children;
            for (int k = 10; k < kActorSlots; ++k) {
                const Actor& child = gActors[k];
                if (k != s && child.active && child.kind == c.childKind && child.variant == c.childVariant)
                    children.push_back(&child);
            }
            ExpectPlacedNear(children, std::vector(static_cast<size_t>(c.count), centre), c.radius,
                             shift, c.what);
        }
    }
}
