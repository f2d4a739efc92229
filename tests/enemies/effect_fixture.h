// Effect actors in a cleared actor table, run as the battle runs them (the drawing, which moves
// the animations on, then the actor update), with the scripts' trace read back per actor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/script.h"
#include "support/battle_kit.h"

// One thing a script did at an age, as text: "FRAME 334", "SPAWN 5/1 p0" (kind/variant, param),
// "SOUND 77", "FREE", "END_EFFECT", "END_ENEMY", "REFUSED 5/1 p0"; hits: "HIT 1 entry 0" (member,
// hit-list entry), "SPARK 5", "STRIKE 4 entry 0", "SPARK_ENEMY 6", "FOLLOW_UP 0", and
// "DOWN 1 status 3 by 400" (combatant, status, ticks), "UP 0 status 2 by 500", "SET_HIT 4 entry
// 0" (a hit-list entry written) and "HEAL 2" (the member healed).
struct Happening {
    int age;
    std::string what;
    bool operator==(const Happening&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Happening& h);

// Timeline pieces typed from a description: `what` at one age (times n), or on every age from
// `from` to `to` (both included) with age % every == rem.
std::vector<Happening> At(int age, const std::string& what, int times = 1);
std::vector<Happening> Each(int from, int to, int every, int rem, const std::string& what);
std::vector<Happening> Join(std::initializer_list<std::vector<Happening>> parts);
// "SPAWN k/v pN"; a param of kAnyParam writes "p*" (any param, see ExpectTimeline).
constexpr int kAnyParam = -1;
std::string Spawns(int kind, int variant, int param = 0);
// An enemy attack's lingering hit at `hitAge` ("HIT ..." and its spark): hidden and still, it
// ends both actions and goes when its count reaches W (40), 38 runs after the hit's own.
std::vector<Happening> Lingered(int hitAge, const std::string& hit, const std::string& spark);

// Effects spawned near an actor (at a distance r drawn from 0..radius, then an angle a from
// 0..255): the draws for `count` of them. Effect i takes pair (i + shift) mod 5 of (radius, 0),
// (5, 19), (0, 128), (radius, 64), (radius, 192): radius px right of its actor's centre, a point
// off both axes, on the centre, radius px below it, above it.
std::vector<RandDraw> NearDraws(int radius, int count, int shift);
// Effect i of `spawned` (in spawn order) stands exactly at centres[i] + (cos a, sin a) x r for
// its pair, each coordinate the double sum rounded once to a float.
void ExpectPlacedNear(const std::vector<const Actor*>& spawned,
                      const std::vector<std::pair<float, float>>& centres, int radius, int shift,
                      const std::string& what);

class EffectFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A battle frame's share of the actors: drawing (animations advance), then the update.
    static void RunFrame();
    static void RunFrames(int n);
    // Runs frames until the actor in the slot is freed; answers the frames run (limit: not freed).
    static int RunUntilFreed(int slot, int limit = 600);

    // A plain actor (no script runs for it) standing at (x, y) with a size x size box.
    static void Place(int slot, float x, float y, int size);
    static int Spawn(int kind, int variant = 0, int param = 0, float x = 200.0f, float y = 120.0f,
                     int owner = 0);
    // The records effects may take (10..255): cleared, and how many are in use.
    static void ClearEffects();
    static int EffectsLeft();

    // What the script of the actor in `slot` did, from the start of the trace until it freed
    // itself, sorted by age (and, within an age, by text). Params are left out when `params` is
    // false.
    std::vector<Happening> Timeline(int slot, bool params = true) const;
    static std::vector<Happening> Sorted(std::vector<Happening> list);
    // Compares a timeline with an expected one; an expected spawn written "SPAWN k/v p*" takes
    // any param for every spawn of that kind and variant.
    static void ExpectTimeline(std::vector<Happening> actual, std::vector<Happening> expected,
                               const std::string& what);

    std::vector<ScriptEvent> trace;
};

// The same with members 0..2 at their battle places, (120, 150), (60, 110) and (60, 190), each with
// a 16 x 16 box, as plain actors (no script runs for them), and every draw of the random source
// answered 0.
class PlacedEffectFixture : public EffectFixture {
protected:
    void SetUp() override;

    TestRand rand;
};
