// An enemy actor of any type in enemy place 0 of a quiet battle (members 0..2), given actions as
// the battle gives them and run by the actor update, with what its script did read back as a
// timeline.
#pragma once

#include <string>
#include <vector>

#include "enemies/effect_fixture.h"
#include "enemies/script.h"
#include "support/battle_kit.h"

// Where the enemy's centre stands once the run at an age is over (the move before its script, the
// script, and the gravity after it).
struct Spot {
    int age;
    float x, y;
};

// The fixture's places: the enemy's home (HX, HY), place 0 of a battle against one enemy, and its
// target's centre (TX, TY), member 1's place.
namespace EnemyPlaces {
constexpr float HX = 230.0f, HY = 130.0f;
constexpr float TX = 60.0f, TY = 110.0f;
// Members 0..2 at their places.
constexpr float kMemberX[3] = {120.0f, TX, 60.0f}, kMemberY[3] = {150.0f, TY, 190.0f};
}  // namespace EnemyPlaces

class EnemyFixture : public BattleFixture {
protected:
    static constexpr int kSlot = 4;   // enemy place 0
    static constexpr int W = 40;

    void SetUp() override;
    void TearDown() override;

    // The enemy in place 0 turned into a fresh enemy of the type: at home, still, 100 HP, no
    // stat counters, a clean scratch, no frame shown, in IDLE from age -1.
    static Actor& Foe(int type);
    // Gives the enemy an action as the battle does (age -1).
    static void Give(int action);
    // Actor updates.
    static void Run(int frames);

    // Gives a fresh enemy of the type (standing for 3 frames, target member 1) the action, with
    // no effects about and the trace cleared.
    void Begin(int type, int action);
    // Begins the action and runs it for `frames` updates; answers its timeline up to the action's end (what it does back in
    // IDLE, its standing pose or a hopper's hops, is not the action's). Where it stood after each
    // run up to that end is kept in `path`.
    std::vector<Happening> Play(int type, int action, int frames);
    // The spots of the last Play's path at their ages (to a hundredth of a pixel).
    void ExpectSpots(const std::vector<Spot>& spots, const std::string& what) const;

    // What the enemy's script did, by age: "FRAME 8", "SOUND 4", "SPAWN 91/0 p0", "HIT 0/-1",
    // "SPARK 5", "END_ENEMY", sorted by age and, within an age, by text.
    std::vector<Happening> Timeline() const;
    static std::vector<Happening> Sorted(std::vector<Happening> list);

    // Whether the type's script has an attack and a special: each does something (a frame, a
    // sound, a spawn, ...) within its first 120 frames.
    void ExpectScriptedActions(int type);

    std::vector<ScriptEvent> trace;
    std::vector<Spot> path;
};
