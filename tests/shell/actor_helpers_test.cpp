// The enemy box, the timeline of a fleeing enemy, lingering effects and the status icon offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "platform/recorder.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

// Boots the game and sets the two actor size entries to 32 and 48, which give the enemy box half
// sides of 16 and 24.
class ActorHelpers : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(Boot(), 0);
        gActorSize[0] = 32;
        gActorSize[1] = 48;
        gSeMasterVolume = 0.25f;
        gMode = GameMode::DUNGEON;
    }
};

// Everything a vanishing enemy may touch, to compare before and after a frame.
struct BattleSnapshot {
    // Copies every actor, combatant and turn timer plus three battle flags, so that a frame can be
    // checked for changing nothing.
    std::vector<Actor> actors;
    std::vector<Combatant> combatants;
    std::vector<int> timers;
    int lastFallen, enemyRunning, victory;

    static BattleSnapshot Take()
    {
        BattleSnapshot s;
        s.actors.assign(gActors, gActors + kActorSlots);
        s.combatants.assign(gCombatants, gCombatants + kCombatants);
        s.timers.assign(gTurnTimers, gTurnTimers + kCombatants);
        s.lastFallen = gLastFallenEnemy;
        s.enemyRunning = gEnemyActionRunning;
        s.victory = gVictoryState;
        return s;
    }
    // Actors and combatants are compared byte for byte with memcmp, and the timers and flags by
    // value; gBattlePhaseTimer is not part of the snapshot.
    bool operator==(const BattleSnapshot& o) const
    {
        return std::memcmp(actors.data(), o.actors.data(), sizeof(Actor) * kActorSlots) == 0 &&
               std::memcmp(combatants.data(), o.combatants.data(), sizeof(Combatant) * kCombatants) == 0 &&
               timers == o.timers && lastFallen == o.lastFallen && enemyRunning == o.enemyRunning &&
               victory == o.victory;
    }
};

// Counts active effect actors of the vanish-cloud kind in all slots.
int CountClouds()
{
    int n = 0;
    for (const Actor& a : gActors)
        n += a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_VANISH_CLOUD;
    return n;
}

}  // namespace

TEST_F(ActorHelpers, EnemyBoxAroundAPointOrTheSpawnPoint)
{
    int s = SpawnActor(4, ActorType::EFFECT, 100, 50, 0, 0, 0, 0);
    // -0.01 for both coordinates keeps the actor's own point: the box is 100 plus or minus 16 and
    // 50 plus or minus 24.
    SetEnemyBox(s, -0.01f, -0.01f);
    const Actor& a = gActors[s];
    EXPECT_EQ(a.left, 84);
    EXPECT_EQ(a.right, 116);
    EXPECT_EQ(a.top, 26);
    EXPECT_EQ(a.bottom, 74);
    EXPECT_EQ(a.centerX, 100);
    EXPECT_EQ(a.centerY, 50);
    // A real x of 10.5 moves the centre there, so left is 10.5 - 16 = -5.5, while the y marker
    // keeps 50.
    SetEnemyBox(s, 10.5f, -0.01f);
    EXPECT_EQ(a.left, -5.5f);
    EXPECT_EQ(a.centerX, 10.5f);
    EXPECT_EQ(a.centerY, 50);
    SetEnemyBox(-1, 0, 0);   // no such actor: nothing
    SetEnemyBox(256, 0, 0);
}

TEST_F(ActorHelpers, FleeingEnemyVanishesOnItsTimeline)
{
    gBgmEnabled = 0;   // the victory the last flight brings plays no fanfare here
    InitStaticTables();   // a member stands, so the last flight wins the battle
    CurrentSaveSlot().party[0] = 0;
    CurrentSaveSlot().hp[0] = 10;
    gActionExtraWait = 40;
    gEnemyCount = 2;
    // With two enemies and the other's timer at -1, this enemy's fall leaves none standing, which
    // is how the victory at 60 comes about.
    gTurnTimers[5] = -1;   // the other enemy is already gone
    gTurnTimers[4] = 30;
    gEnemyActionRunning = 1;
    int slot = SpawnActor(4, ActorType::ENEMY, 200, 100, 17, 0, 0, 0);
    ASSERT_EQ(slot, 4);
    Actor& a = gActors[4];
    a.alpha = 255;
    a.scriptInts[3] = 9;
    gCombatants[4].hp = 55;
    gCombatants[4].up[2] = 4;
    gCombatants[4].down[15] = 2;

    int plays = 0, loads = 0;
    std::vector<int> victoryAt;
    for (int t = 0; t <= 120; ++t) {
        a.actionTime = t;
        // The phase clock is reset each frame so that the check below sees whether this frame
        // wrote it: 1 before 60 and untouched from 60 on.
        gBattlePhaseTimer = 77;
        BattleSnapshot before = BattleSnapshot::Take();
        StartRecording();
        RunEnemyVanish(4, 20);
        for (const KitCall& c : StopRecording()) {
            plays += c.op == "SndPlay";
            if (c.op == "SndLoad") {
                ++loads;
                EXPECT_EQ(c.text, "sound/se37.wav");
            }
        }
        EXPECT_EQ(gBattlePhaseTimer, t < 60 ? 1 : 77) << t;
        if (gVictoryState != 0) {
            victoryAt.push_back(t);
            gVictoryState = 0;   // a second call would win again
        }
        // Only frames 1, 10 and 60 may change the snapshot.
        if (t == 0 || (t >= 2 && t <= 9) || (t > 10 && t != 60)) {
            EXPECT_TRUE(BattleSnapshot::Take() == before) << "t " << t << " changes only the phase clock";
        }
        if (t == 1) {
            EXPECT_EQ(CountClouds(), 1);
            for (const Actor& c : gActors)
                if (c.active > 0 && c.kind == EffectKind::EFFECT_VANISH_CLOUD) {
                    // The cloud appears at the enemy's x and 20 above its y of 100, without a
                    // frame yet.
                    EXPECT_EQ(c.centerX, 200);
                    EXPECT_EQ(c.centerY, 80);
                    EXPECT_EQ(c.frame, -1);
                }
        }
        if (t == 10) {
            // At 10 the enemy is put out of the battle: its hp, the two status entries, alpha and
            // script int 3 are zeroed, its turn timer is -1, and it is recorded as the last
            // fallen, while the actor itself stays active.
            EXPECT_EQ(gCombatants[4].hp, 0);
            EXPECT_EQ(gCombatants[4].gone, 1);
            EXPECT_EQ(gCombatants[4].up[2], 0);
            EXPECT_EQ(gCombatants[4].down[15], 0);
            EXPECT_EQ(a.alpha, 0);
            EXPECT_EQ(a.scriptInts[3], 0);
            EXPECT_EQ(a.active, 1) << "the actor stays in the table";
            EXPECT_EQ(gTurnTimers[4], -1);
            EXPECT_EQ(gLastFallenEnemy, 4);
            EXPECT_EQ(gEnemyActionRunning, 1);
        }
        if (t == 60) {
            EXPECT_EQ(gEnemyActionRunning, 0);
        }
    }
    // Across the whole timeline the sound is loaded once and played once.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(victoryAt, std::vector<int>{60}) << "the battle is checked exactly once";

    // A script that does not advance its clock at 1 leaves a cloud each frame.
    a.actionTime = 1;
    RunEnemyVanish(4, 16);
    RunEnemyVanish(4, 16);
    // One cloud left from the loop plus one per call at actionTime 1 gives 3.
    EXPECT_EQ(CountClouds(), 3);
}

TEST_F(ActorHelpers, LingeringEffectsFadeAndFree)
{
    // A linger of 40, this wait, is where a lingering actor is freed.
    gActionExtraWait = 40;
    int s = SpawnActor(0, ActorType::EFFECT, 30, 40, 7, 0, 0, 0);
    Actor& a = gActors[s];
    a.velX = 3;
    a.velY = -2;
    a.tightCull = 1;
    gEnemyActionRunning = gEffectRunning = 1;

    BattleSnapshot before = BattleSnapshot::Take();
    TickActorVanish(s);   // linger 0: not lingering
    EXPECT_TRUE(BattleSnapshot::Take() == before);

    a.linger = 1;
    // The first tick of a lingering actor hides it and stops it (alpha, tight cull and both
    // velocities go to 0) but keeps it active, and counts linger up to 2.
    TickActorVanish(s);
    EXPECT_EQ(a.linger, 2);
    EXPECT_EQ(a.alpha, 0);
    EXPECT_EQ(a.tightCull, 0);
    EXPECT_EQ(a.velX, 0);
    EXPECT_EQ(a.velY, 0);
    EXPECT_EQ(a.active, 1);
    EXPECT_EQ(gEffectRunning, 1);

    // From 38 one tick reaches 39, which is still active; the next reaches 40 and frees the
    // record.
    a.linger = 38;
    TickActorVanish(s);
    EXPECT_EQ(a.active, 1);
    TickActorVanish(s);   // linger reaches 40
    EXPECT_EQ(a.active, 0);
    EXPECT_EQ(a.type, 0) << "cleared";
    // Freeing the record also clears both running flags set at the start.
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(gEffectRunning, 0);
}

TEST(StatusIconOffset, TableAndDefault)
{
    // Kinds outside the table, such as -1 and 1000, fall back to -10, -10, the same pair that
    // several listed kinds give.
    const int cases[][3] = {{0, -16, -6},    {1, -20, -10},   {2, -10, -10},  {4, -10, -10},
                            {42, -16, -6},   {45, -16, 4},    {69, -14, -6},  {83, -20, -20},
                            {103, -50, -8},  {107, -54, -12}, {111, -34, -12}, {115, -20, -42},
                            {117, -20, -30}, {122, -36, -10}, {123, -10, -10}, {-1, -10, -10},
                            {1000, -10, -10}};
    for (const auto& c : cases) {
        IconOffset o = GetStatusIconOffset(c[0]);
        EXPECT_EQ(o.dx, c[1]) << c[0];
        EXPECT_EQ(o.dy, c[2]) << c[0];
    }
}
