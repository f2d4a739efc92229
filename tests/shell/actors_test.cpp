// The actor table: which slot a spawn takes, what a new actor starts with, and the order of the
// per-frame update.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/shell.h"
#include "state/state.h"

namespace {

// Resets the shell globals and builds the trig tables before each test, sets the enemy box sizes
// to 32 by 48, and resets the state globals afterwards.
class Actors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellGlobals();
        BuildTrigTables();
        gActorSize[0] = 32;
        gActorSize[1] = 48;
    }
    void TearDown() override { ResetStateGlobals(); }

    // Marks slots first to last, both included, as active without setting any other field.
    static void Occupy(int first, int last)
    {
        for (int s = first; s <= last; ++s) gActors[s].active = 1;
    }
};

}  // namespace

TEST_F(Actors, SpawnTakesSlotsByTheSlotRule)
{
    struct Case {
        const char* what;
        int occupiedFirst, occupiedLast;   // active records before the spawn (-1: none)
        int firstSlot, type, slot;
    };
    // Types 24 to 27 are the party positions: only 24 to 26 may take slot 0. An enemy from slot 0
    // starts at 1 and an effect at 10, while an effect given slot 3 may take 3. The first slot is
    // clamped to 0..255, and when nothing is free from there on, slot 255 is taken again.
    const Case cases[] = {
        {"party position 3 never takes slot 0", -1, -1, 0, 27, 1},
        {"party positions 0..2 may take slot 0", -1, -1, 0, 24, 0},
        {"", -1, -1, 0, 26, 0},
        {"an enemy from slot 0 starts at 1", -1, -1, 0, 29, 1},
        {"an effect from slot 0 starts at 10", -1, -1, 0, 31, 10},
        {"an effect from slot 3 may take 3..9", -1, -1, 3, 31, 3},
        {"taken slots are skipped", 4, 6, 4, 29, 7},
        {"a first slot above 255 means 255", -1, -1, 300, 29, 255},
        {"a negative first slot means 0", -1, -1, -5, 24, 0},
        {"a full table recycles slot 255", 10, 255, 0, 31, 255},
        {"an enemy from slot 0 with 1..254 full", 1, 254, 0, 29, 255},
    };
    for (const Case& c : cases) {
        ClearAllActors();
        if (c.occupiedFirst >= 0) Occupy(c.occupiedFirst, c.occupiedLast);
        // Slot 255 carries a leftover kind before each spawn; when it is recycled, the checks
        // cover only its active flag and its type.
        gActors[255].kind = 77;
        EXPECT_EQ(SpawnActor(c.firstSlot, c.type, 10, 20, 5, 0, 0, 0), c.slot) << c.what;
        EXPECT_EQ(gActors[c.slot].active, 1) << c.what;
        EXPECT_EQ(gActors[c.slot].type, c.type) << c.what;
    }
}

TEST_F(Actors, NewActorsStartByType)
{
    // The arguments after the position are kind, variant, param and owner; the owner of -4 is
    // stored as 0.
    int party = SpawnActor(0, 25, 100, 50, 3, 1, 2, -4);
    const Actor& p = gActors[party];
    EXPECT_EQ(p.frame, 0);   // a party member shows frame 0 at once
    EXPECT_EQ(p.facing, 1);
    EXPECT_EQ(p.layered, 1);
    EXPECT_EQ(p.owner, 0);   // a negative owner leaves it 0
    // A party member gets a 16 x 16 box around its point (100 - 8 = 92) rather than the enemy
    // size, and starts facing 1 and layered.
    EXPECT_EQ(p.left, 92.0f);
    EXPECT_EQ(p.right, 108.0f);
    EXPECT_EQ(p.top, 42.0f);
    EXPECT_EQ(p.bottom, 58.0f);
    EXPECT_EQ(p.kind, 3);
    EXPECT_EQ(p.variant, 1);
    EXPECT_EQ(p.param, 2);
    EXPECT_EQ(p.alpha, 255);
    EXPECT_EQ(p.scale, 1.0f);
    EXPECT_EQ(p.scaleX, 1.0f);
    EXPECT_EQ(p.scaleY, 1.0f);
    EXPECT_EQ(p.anchorX, 100.0f);
    EXPECT_EQ(p.anchorY, 50.0f);

    const Actor& e = gActors[SpawnActor(4, 29, 200, 100, 7, 0, 0, 9)];
    EXPECT_EQ(e.frame, -1);
    EXPECT_EQ(e.owner, 9);
    EXPECT_EQ(e.layered, 0);
    // An enemy's box comes from the actor size entries, 32 wide and 48 tall, and it starts without
    // a frame.
    EXPECT_EQ(e.right - e.left, 32.0f);
    EXPECT_EQ(e.bottom - e.top, 48.0f);
    EXPECT_EQ(e.centerX, 200.0f);

    const Actor& fx = gActors[SpawnActor(0, 31, 5, 6, 1, 0, 123, 0)];
    EXPECT_EQ(fx.frame, -1);
    EXPECT_EQ(fx.left, 5.0f);   // a point until its script sizes it
    EXPECT_EQ(fx.right, 5.0f);
    EXPECT_EQ(fx.param, 123);
}

TEST_F(Actors, UpdateMovesAgesAndFreesInItsOrder)
{
    UpdateActors();
    EXPECT_EQ(gActorCount, 0);

    // The spawn happens while the count is still 0, so the first update only ticks its clocks.
    int s = SpawnActor(0, 29, 100, 100, 0, 0, 0, 0);
    gActors[s].velX = 2.0f;
    UpdateActors();   // spawned at or above the old count: not moved in its first update
    EXPECT_EQ(gActorCount, s + 1);
    EXPECT_EQ(gActors[s].centerX, 100.0f);
    EXPECT_EQ(gActors[s].actionTime, 1);
    EXPECT_EQ(gActors[s].lifeTime, 1);
    EXPECT_EQ(gActors[s].frameTime, 1);
    UpdateActors();
    // The second update moves the centre by velX, 100 + 2, and moves the box with it to 86..118.
    EXPECT_EQ(gActors[s].centerX, 102.0f);
    EXPECT_EQ(gActors[s].left, 86.0f);
    EXPECT_EQ(gActors[s].right, 118.0f);
}

TEST_F(Actors, InactiveRecordsAreClearedExceptSlotZero)
{
    SpawnActor(0, 24, 10, 10, 0, 0, 0, 0);
    SpawnActor(1, 29, 20, 20, 0, 0, 0, 0);
    SpawnActor(2, 29, 30, 30, 0, 0, 0, 0);
    UpdateActors();
    gActors[0].active = 0;
    gActors[1].active = 0;
    UpdateActors();
    // An inactive slot 0 keeps all its fields, while slot 1 is wiped when the update loop reaches
    // it.
    EXPECT_EQ(gActors[0].centerX, 10.0f);   // slot 0 keeps its fields
    EXPECT_EQ(gActors[1].centerX, 0.0f);    // cleared when the loop reached it
    EXPECT_EQ(gActors[1].type, 0);
    EXPECT_EQ(gActors[2].active, 1);
}

TEST_F(Actors, GravityAddsThreeTenthsAndHoldsAtTwenty)
{
    // An enemy of a type no script serves (an effect would be culled below the view).
    int s = SpawnActor(0, 29, 0, 0, 200, 0, 0, 0);
    gActors[s].gravity = 1.0f;
    // Each update adds 0.3; three float additions give 0.90000004.
    const float expected[] = {0.3f, 0.6f, 0.90000004f};
    for (float v : expected) {
        UpdateActors();
        EXPECT_FLOAT_EQ(gActors[s].velY, v);
    }
    for (int i = 0; i < 100; ++i) UpdateActors();
    // After 100 more updates the downward speed is capped at 20.
    EXPECT_EQ(gActors[s].velY, 20.0f);
    gActors[s].velY = -50.0f;   // upward speeds are not limited
    UpdateActors();
    // A speed of -50 is not clamped and only gains 0.3.
    EXPECT_FLOAT_EQ(gActors[s].velY, -49.7f);
}

TEST_F(Actors, BoxAtTheAnchorWhenAskedWithTheMarker)
{
    int s = SpawnActor(0, 31, 70, 90, 0, 0, 0, 0);
    gActors[s].centerX = 0;
    // The -0.01 x marker takes anchorX (70) instead of the zeroed centre. The box is 16 on a side,
    // 62..78, and the given y of 50 becomes the centre, with top at 42.
    SetActorBox(s, -0.01f, 50.0f);
    EXPECT_EQ(gActors[s].left, 62.0f);
    EXPECT_EQ(gActors[s].right, 78.0f);
    EXPECT_EQ(gActors[s].centerX, 70.0f);
    EXPECT_EQ(gActors[s].top, 42.0f);
    EXPECT_EQ(gActors[s].centerY, 50.0f);
}

TEST_F(Actors, EffectsNearASourceStayWithinTheRadius)
{
    int source = SpawnActor(4, 29, 200, 120, 0, 0, 0, 0);
    // The arguments are radius, source, kind, variant and param; a radius of 0 places the effect
    // exactly on the source, in the first effect slot, 10.
    SpawnEffectNear(0, source, 13, 2, 9);
    const Actor& exact = gActors[10];
    EXPECT_EQ(exact.type, ActorType::EFFECT);
    EXPECT_EQ(exact.centerX, 200.0f);
    EXPECT_EQ(exact.centerY, 120.0f);
    EXPECT_EQ(exact.kind, 13);
    EXPECT_EQ(exact.variant, 2);
    EXPECT_EQ(exact.param, 9);
    EXPECT_EQ(exact.owner, 0);

    for (int i = 0; i < 40; ++i) SpawnEffectNear(12, source, 1, 0, 0);
    for (int s = 11; s < 51; ++s) {
        const Actor& a = gActors[s];
        EXPECT_EQ(a.active, 1);
        // Forty effects with radius 12 fill slots 11 to 50 in order, each within 12 of the source,
        // with 1e-4 allowed for float error.
        EXPECT_LE(std::hypot(a.centerX - 200.0, a.centerY - 120.0), 12.0 + 1e-4) << s;
    }

    // The arguments are source, owner, param, kind and variant; the effect goes to the next free
    // slot, 51, at the source's centre.
    SpawnEffectAt(source, 7, 55, 40, 3);
    const Actor& at = gActors[51];
    EXPECT_EQ(at.kind, 40);
    EXPECT_EQ(at.variant, 3);
    EXPECT_EQ(at.param, 55);
    EXPECT_EQ(at.owner, 7);
    EXPECT_EQ(at.centerX, 200.0f);
}
