// The battle test kit: a random source the test controls, a game record ready for battle, the
// dungeon's battle frame with buttons held by the test, and the sounds the battle played.
//
//   TEST_F(BattleFixture, Something) {
//       rand.Script({{2, 1}, {3, 0}, {3, 2}});   // rand(0..2) = 1, then two rand(0..3)
//       ChooseFormation();
//       EXPECT_EQ(rand.Pending(), 0u);
//   }
//
// Every SysGetRand call is one draw, rand(0..0) included, so a script lists the game's draws in
// the order the game makes them; a draw whose range differs from the script's fails the test.
//
// Whole battles run by RunBattleFrame should end every action through their scripts: the battle
// counts in gGuardReleases (battle.h) each wait that a 600-frame guard had to end instead, and such
// tests expect it to stay 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

struct RandDraw {
    int max;     // the range the game must ask for: rand(0..max)
    int value;   // the answer
};

// Answers SysGetRand while the object lives (one at a time). It starts scripted with nothing in
// the script, so any draw fails until the test says how to answer.
class TestRand {
public:
    TestRand();
    ~TestRand();
    TestRand(const TestRand&) = delete;
    TestRand& operator=(const TestRand&) = delete;

    // The next draws, in order (added after any still pending).
    void Script(const std::vector<RandDraw>& draws);
    // Every draw answered by a function of its max, for instance "always 0"; stable when effects
    // add or drop draws, so it suits whole battles.
    void Policy(std::function<int(int max)> answer);
    // Draws from a generator with a fixed seed, uniform over 0..max.
    void Seed(uint32_t seed);
    // Runs `step`, which must make exactly these draws in this order (answered as the script
    // says), then answers every draw 0: the draws of one frame, with the frames around it quiet.
    void Exactly(const std::vector<RandDraw>& draws, const std::function<void()>& step);

    size_t Pending() const { return script_.size(); }   // scripted draws not yet taken
    const std::vector<int>& Asked() const { return asked_; }   // the max of every draw so far

private:
    static int Answer(int max);
    int Next(int max);

    enum class Mode { SCRIPT, POLICY, SEEDED } mode_ = Mode::SCRIPT;
    std::deque<RandDraw> script_;
    std::function<int(int)> policy_;
    std::mt19937 generator_;
    std::vector<int> asked_;
};

// A booted game in a dungeon, ready for a battle: the static tables filled, a stand-in sound for
// every effect number (so the sounds played can be told apart), slot 0 made by MakeBattleSlot,
// dungeon 0 floor 0, a monster encounter of kind RANDOM, no story event, a clean battle.
class BattleFixture : public GameFixture {
protected:
    void SetUp() override;

    TestRand rand;

    // The record of a game ready for battle, made current: the party (characters by position, -1
    // ends it), experience 0, no accessories, difficulty 2, last command off, no carry switches,
    // skill 0 learned by every character, every character's HP at its maximum.
    static SaveSlot& MakeBattleSlot(std::initializer_list<int> party = {0, 1, 2});
    // Character ch wears these accessories in its first slots; the rest are empty.
    static void WearAccessories(int ch, std::initializer_list<int> ids);
    // Every character's HP to its maximum (after changing what raises it).
    static void FillHp();
    // Characters 0..2 at the top level with full HP and their skill lists rebuilt.
    static void MakeFirstThreeStrongest();

    // A button held from the next battle frame on for `frames` frames: its hold counter reads 1,
    // 2, ... in those frames and 0 after.
    void HoldButton(int button, int frames = 1);
    // One battle frame as the dungeon runs it while its phase is BATTLE: the battle screen, the
    // transition and phase clocks, the actors, the upkeep, the phase machine (or the story event
    // running instead), then the frame driver's clocks.
    void RunBattleFrame();
    // Battle frames until done() holds (checked before each frame), at most maxFrames: the
    // frames run, or -1 with a failure when done() never held.
    int RunUntil(const std::function<bool()>& done, int maxFrames);

    // A battle started as the dungeon starts one, with every draw answered 0: one enemy of type 0
    // on dungeon 0 floor 0, the party's first turns at 70 and the enemy's at 90. The random
    // source is left scripted and empty for the test's own draws.
    void StartQuietBattle();

    // The dungeon and floor whose enemy picture holds the type: a monster's by its number, a
    // guardian's where its formation stands (as ChooseFormation gives it). The encounter is left
    // a monster's.
    static void GoToFloorOf(int type);

    // Active effect actors of a kind (of a variant, unless -1), in slot order.
    static std::vector<const Actor*> Effects(int kind, int variant = -1);

    // Sound effects played from now on, by number, in order.
    void StartSounds();
    std::vector<int> TakeSounds();

    // Stand-ins for the party's and the enemies' action scripts, for tests of the battle around
    // them. From UseStandInScripts on, every battle frame, right after the actor update, runs
    // memberScript(slot, age) for each active party actor and enemyScript(slot, age) for each
    // active enemy actor. While a stand-in is given, its actors (party records 0..3, enemy
    // records 4..7) carry kinds that no action script answers to; while it is empty, they play
    // their own scripts (the real enemy scripts). The age is the one the actor's own script would
    // see in that frame: -1 on the first update after an action was given, then 0, 1, ...; a
    // stand-in that gives an action (age -1) sees age 0 on the next frame, as a script would.
    void UseStandInScripts();
    std::function<void(int slot, int age)> memberScript;
    std::function<void(int slot, int age)> enemyScript;
    // Stand-ins that play the common actions the simple way. A member's skill or special strikes
    // its target enemy for `damage` (entry 0 of the enemy's hit list) at age 5 and ends at age 20;
    // an item runs RunItemEffect on every frame and ends at age 120 + 40 (210 + 40 for item 20),
    // as the members' item action does.
    static std::function<void(int slot, int age)> StandInMember(int damage);
    // An enemy's ATTACK hits its target member with entry 0 of the member's hit list at age 20 and
    // ends at age 70, as the enemies' common model does; other actions do nothing.
    static std::function<void(int slot, int age)> StandInEnemy();

private:
    void RunStandInScripts();

    int held_[Button::COUNT] = {};
    bool standIns_ = false;
};
