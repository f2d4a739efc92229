// The common actions that differ from script to script: the idle drifts and hops, the flinches
// that also stop the enemy or put it back home, the hits that stand up by themselves, and the
// bosses' hits, poses and falls; the falling object; what the specials leave on the enemy itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "shell/shell.h"

namespace {

class EnemyCommon : public EnemyFixture {
protected:
    // Moves the enemy off its home point and sets it going.
    static void Nudge(Actor& a)
    {
        MoveActor(4, 10.0f, -6.0f);
        a.velX = 2.0f;
        a.velY = 1.0f;
    }
    static bool AtHome(const Actor& a) { return a.centerX == a.anchorX && a.centerY == a.anchorY; }
};

float Product(float table, float k)
{
    return MulFloat(table, k);
}

}  // namespace

// The effects scattered about an actor: each lands at that actor's centre plus its drawn distance
// (from 0 up to the radius) along its drawn angle. The enemy scripts scatter them, and so does
// the battle itself: the last boss's change and character 1's power claw.
TEST_F(EnemyCommon, EffectsScatteredAboutAnActorLandTheirDrawnDistanceFromIt)
{
    using namespace EnemyPlaces;
    const std::vector<std::pair<float, float>> self = {{HX, HY}}, target = {{TX, TY}};
    std::vector<std::pair<float, float>> members, twoEnemies = {{HX, HY}, {280, 170}};   // place 1
    for (int p = 0; p < 3; ++p) members.push_back({kMemberX[p], kMemberY[p]});
    const int A = EnemyAction::ATTACK, S = EnemyAction::SPECIAL, S3 = EnemyAction::SPECIAL_3;
    // Character 1 (position 1) strikes the enemy with its third skill: the spark comes at its
    // age 85, about the enemy's centre.
    const auto claw = [this] {
        Begin(0, EnemyAction::IDLE);
        gTargetCombatant = kSlot;
        RestartAction(1, PartyAction::SKILL_0 + 2);
        Run(86);   // its ages -1 .. 84
    };
    // The change of the last boss's first form: a flash about enemy actor 4 on every third frame
    // of the phase (here its third), run by the battle's upkeep.
    const auto change = [this] {
        Begin(0, EnemyAction::IDLE);
        gBattlePhase = BattlePhase::TRANSFORM;
        gFinalBossForm = 2;
        gFrameCount = 1;   // no drift motes
        gBattlePhaseTimer = 2;
    };
    const auto upkeep = [] {
        ++gBattlePhaseTimer;
        TickBattle();
    };
    struct Case {
        const char* what;
        int type, action, age;   // an enemy's run that scatters them
        int kind, variant, radius;
        std::vector<std::pair<float, float>> around;   // the actors, in spawn order
        bool ally = false;   // a second enemy stands in place 1
        // Else: the set-up up to the frame that scatters them, and that frame (an update).
        std::function<void()> reach = nullptr;
        std::function<void()> step = [] { Run(1); };
    };
    const Case cases[] = {
        {"57 flashes about itself", 57, S, 102, 16, 0, 30, self},
        {"11 flashes about each living enemy", 11, S, 102, 16, 0, 40, twoEnemies, true},
        {"30 spins about itself", 30, S, 60, 86, 0, 60, self},
        {"46 flashes about each living member", 46, S, 144, 16, 0, 30, members},
        {"47 impacts about its target", 47, A, 30, 5, 0, 10, target},
        {"71 flashes about itself", 71, S, 90, 16, 0, 40, self},
        {"111 flashes about each living member", 111, S3, 141, 16, 0, 40, members},
        {"111 streams about each living member", 111, S3, 230, 122, 3, 40, members},
        {"115 flashes about itself", 115, S3, 30, 16, 0, 60, self},
        {"character 1's power claw sparks about its target", 0, 0, 0, 7, 0, 20, self, false, claw},
        {"the change flashes about the boss", 0, 0, 0, 16, 0, 30, self, false, change, upkeep},
    };
    for (const Case& c : cases) {
        for (int shift : {0, 1}) {
            SCOPED_TRACE(c.what);
            if (c.ally) AddEnemy(0);   // into place 1
            gCombatants[1].hits[0] = 5;   // the target is hit: its impacts show
            rand.Policy([](int) { return 0; });
            if (c.reach) {
                c.reach();
            } else {
                Begin(c.type, c.action);
                Run(c.age + 1);   // ages -1 .. age - 1
            }
            for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
            rand.Exactly(NearDraws(c.radius, static_cast<int>(c.around.size()), shift), c.step);
            ExpectPlacedNear(Effects(c.kind, c.variant), c.around, c.radius, shift, c.what);
            if (c.ally) {
                ClearActor(5);
                gCombatants[5].hp = 0;
                gEnemyCount = 1;
            }
        }
    }
}

// What a special leaves on the enemy itself once it is over, for its later turns: its stat-up
// counters (each set to its ticks; every other one stays 0), its HP healed from 1 (on difficulty 2
// by the amount itself, up to its type's HP), and a guardian's charge. Every draw answers `draw`,
// or its whole range when that is smaller.
TEST_F(EnemyCommon, SpecialsLeaveTheirCountersOnTheEnemyItself)
{
    using namespace StatUp;
    const int S = EnemyAction::SPECIAL, S2 = EnemyAction::SPECIAL_2, S3 = EnemyAction::SPECIAL_3;
    struct Case {
        const char* what;
        int type, action, frames;
        std::vector<std::pair<int, int>> ups;   // (stat, ticks)
        int heal = 0;
        int draw = 0;
        int charge = 0;   // Actor.param before and after
        int charged = 0;
    };
    const Case cases[] = {
        {"02 raises every place's attack", 2, S, W + 160, {{UP_ATTACK, 400}}},
        {"06 raises its own attack", 6, S, W + 140, {{UP_ATTACK, 600}}},
        {"07 raises every place's defence", 7, S, W + 180, {{UP_DEFENCE, 500}}},
        {"14 raises every place's attack", 14, S, 260, {{UP_ATTACK, 900}}},
        {"27 raises its defence, then its speed", 27, S, W + 160, {{UP_DEFENCE, 300}, {UP_SPEED, 300}}},
        {"04 speeds itself up", 4, S, W + 130, {{UP_SPEED, 250}}},
        {"26 speeds itself up longer", 26, S, W + 130, {{UP_SPEED, 400}}},
        {"51 strengthens itself: defence on 0", 51, S, W + 230, {{UP_DEFENCE, 500}}, 0, 0},
        {"51 strengthens itself: speed on 1", 51, S, W + 230, {{UP_SPEED, 500}}, 0, 1},
        {"51 strengthens itself: attack on 2", 51, S, W + 230, {{UP_ATTACK, 500}}, 0, 2},
        {"12 strengthens every living place", 12, S, W + 230, {{UP_SPEED, 750}}, 0, 1},
        {"30 raises all four", 30, S, W + 160,
         {{UP_ATTACK, 10000}, {UP_SPEED, 10000}, {UP_DEFENCE, 10000}, {UP_REGEN, 10000}}},
        {"35 shields every living place", 35, S, W + 160, {{UP_BARRIER, 1000}}},
        {"38 speeds up the one enemy it picks: itself", 38, S, 200, {{UP_SPEED, 300}}},
        {"47 speeds up and regenerates", 47, S, W + 130, {{UP_SPEED, 500}, {UP_REGEN, 500}}},
        {"57 heals itself (whole: 1,200 HP)", 57, S, W + 150, {}, 2000},
        {"119 heals itself and raises both guards", 119, S, W + 150,
         {{UP_DEFENCE, 1000}, {UP_ATTACK, 1000}}, 8000},
        {"08 heals every living place", 8, S, W + 210, {}, 350 + 7, 7},
        {"33 heals every living place a little", 33, S, W + 210, {}, 70 + 7, 7},
        {"11 heals every living place", 11, S, W + 150, {}, 400 + 7, 7},
        {"48 heals every place (whole: 102 HP)", 48, S, W + 140, {}, 300},
        {"63 heals every place more", 63, S, W + 140, {}, 1000},
        {"71 heals itself and regenerates", 71, S, W + 160, {{UP_REGEN, 1000}}, 2000 + 7, 7},
        {"103 raises its attack, its defence once it ends", 103, S2, W + 310,
         {{UP_ATTACK, 2000}, {UP_DEFENCE, 2000}}},
        {"107 regenerates for good", 107, S3, W + 210, {{UP_REGEN, 9999999}}},
        {"121 heals itself, then raises its defence", 121, S3, W + 270, {{UP_DEFENCE, 1000}}, 5000},
        {"115 adds a stage to its charge", 115, S3, W + 70, {}, 0, 0, 1, 2},
        {"115 spends its charge on the sweep", 115, S, W + 310, {}, 0, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rand.Policy([draw = c.draw](int max) { return std::min(draw, max); });
        Begin(c.type, c.action);
        Actor& a = gActors[kSlot];
        Combatant& self = gCombatants[kSlot];
        self.hp = 1;
        a.param = c.charge;
        Run(c.frames);
        EXPECT_EQ(a.action, EnemyAction::IDLE) << "over";
        std::vector<int> ups(16, 0);
        for (auto [stat, ticks] : c.ups) ups[stat] = ticks;
        EXPECT_EQ(std::vector<int>(self.up, self.up + 16), ups);
        EXPECT_EQ(self.hp, std::min(1 + c.heal, GetEnemyType(c.type).maxHp));
        EXPECT_EQ(a.param, c.charged);
    }
}

// The actions that keep marks, counters or a leap's speed on the enemy clear them all by the run
// that ends them, so the next action starts from nothing. (The stomper's, which waits on its
// picture's frames, has a test of its own.)
TEST_F(EnemyCommon, ActionsThatKeepMarksLeaveNoneWhenTheyEnd)
{
    const int A = EnemyAction::ATTACK, S = EnemyAction::SPECIAL;
    const std::pair<int, int> actions[] = {
        {3, A},  {3, S},  {7, A},  {7, S},  {20, A}, {20, S}, {23, S}, {37, S},
        {18, A}, {22, A}, {22, S}, {60, A}, {28, A}, {27, A}, {21, A}, {21, S},
        {39, A}, {39, S}, {11, A}, {12, A}, {30, A}, {35, A}, {38, S}, {41, S},
    };
    for (auto [type, action] : actions) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", action " << action);
        Begin(type, action);
        const Actor& a = gActors[kSlot];
        for (int f = 0; f < 400 && a.action == action; ++f) Run(1);
        ASSERT_NE(a.action, action) << "over";
        EXPECT_EQ(std::vector<int>(a.scriptInts, a.scriptInts + 16), std::vector<int>(16, 0));
        EXPECT_EQ(std::vector<float>(a.scriptFloats, a.scriptFloats + 16), std::vector<float>(16, 0.0f));
    }
}

TEST_F(EnemyCommon, IdleDriftsReadAValidAngleFromTheirFirstRun)
{
    struct Case {
        int type;
        float k;
        bool cosine;
    };
    const Case cases[] = {{4, -0.1f, false},   {26, -0.1f, false},  {34, -0.1f, false},
                          {114, -0.1f, false}, {35, -0.1f, false},  {66, -0.1f, false},
                          {70, -0.15f, false}, {102, -0.15f, false}, {120, -0.15f, false},
                          {56, -0.1f, false},  {27, -0.1f, false},  {21, -0.2f, false},
                          {18, -0.1f, false},  {8, -0.1f, true},    {33, -0.1f, true},
                          {107, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Actor& a = Foe(c.type);
        const float* table = c.cosine ? gCosTable : gSinTable;
        Run(1);   // age -1: the angle -2 reads entry 254
        EXPECT_EQ(a.velY, Product(table[254], c.k));
        Run(2);   // ages 0 and 1
        EXPECT_EQ(a.velY, Product(table[2], c.k));
    }
    // Not while standing in another action.
    Actor& a = Foe(4);
    Give(EnemyAction::DEFEATED);
    a.velY = 0.5f;
    Run(5);
    EXPECT_EQ(a.velY, 0.0f) << "stopped by its fall, then left alone";
}

TEST_F(EnemyCommon, TheFloatingCasterDriftsInEveryActionOnItsLifeClock)
{
    Actor& a = Foe(25);
    for (int action : {EnemyAction::IDLE, EnemyAction::HIT, EnemyAction::ATTACK, EnemyAction::DEFEATED}) {
        Give(action);
        for (int f = 0; f < 5; ++f) {
            const int life = a.lifeTime;
            Run(1);
            EXPECT_EQ(a.velY, Product(gCosTable[(2 * life) & 255], -0.25f)) << "action " << action;
        }
    }
}

TEST_F(EnemyCommon, FlinchesThatStopTheEnemyOrPutItHome)
{
    struct Case {
        int type;
        bool hitStops, hitHomes;            // at age 1 of HIT
        bool fallStops, fallHomes;          // at age 1 of DEFEATED
        bool homeEveryRun, stopEveryRun;    // in both
    };
    const Case cases[] = {
        {8, true, true, true, true, false, false},      // stop and home
        {18, true, true, true, true, false, false},
        {56, true, true, true, true, false, false},
        {35, true, true, true, true, false, false},
        {21, true, true, false, false, false, false},   // HIT only
        {34, true, true, false, false, false, false},
        {4, true, true, true, true, true, false},       // home on every run, stop at 1
        {70, true, true, true, true, true, true},       // home and stop on every run
        {0, false, false, false, false, false, false},  // the model does neither
    };
    for (const Case& c : cases) {
        for (bool hit : {true, false}) {
            SCOPED_TRACE(std::to_string(c.type) + (hit ? " HIT" : " DEFEATED"));
            Actor& a = Foe(c.type);
            Run(4);
            Give(hit ? EnemyAction::HIT : EnemyAction::DEFEATED);
            Nudge(a);
            Run(2);   // ages -1, 0
            const float x = a.centerX;
            Run(1);   // age 1
            const bool stops = hit ? c.hitStops : c.fallStops;
            const bool homes = hit ? c.hitHomes : c.fallHomes;
            EXPECT_EQ(a.velX, stops ? 0.0f : 2.0f);
            EXPECT_EQ(AtHome(a), homes);
            if (!homes) {
                EXPECT_EQ(a.centerX, x + 2.0f);
            }
            Nudge(a);
            Run(1);   // age 2
            EXPECT_EQ(AtHome(a), c.homeEveryRun);
            EXPECT_EQ(a.velX, c.stopEveryRun ? 0.0f : 2.0f);
        }
    }
}

TEST_F(EnemyCommon, OtherFlinchesHaltTheFallOrTheRise)
{
    // The hopper's flinch ends its gravity and stops it; the guard dasher's only its rise.
    Actor& hopper = Foe(37);
    Give(EnemyAction::HIT);
    hopper.gravity = 0.4f;
    hopper.velX = hopper.velY = 2.0f;
    Run(3);
    EXPECT_EQ(hopper.gravity, 0.0f);
    EXPECT_EQ(hopper.velX, 0.0f);
    EXPECT_EQ(hopper.velY, 0.0f);

    Actor& dasher = Foe(27);
    Give(EnemyAction::DEFEATED);
    dasher.velX = dasher.velY = 2.0f;
    Run(3);
    EXPECT_EQ(dasher.velX, 2.0f);
    EXPECT_EQ(dasher.velY, 0.0f);
}

TEST_F(EnemyCommon, HitsThatEndAtHomeOrStandUpByThemselves)
{
    // The rising gunner goes back home as its hit ends.
    Actor& gunner = Foe(21);
    Give(EnemyAction::HIT);
    Run(5);
    Nudge(gunner);
    gunner.velX = gunner.velY = 0.0f;
    Run(W - 4);   // to age W - 1
    EXPECT_FALSE(AtHome(gunner));
    Run(1);
    EXPECT_TRUE(AtHome(gunner));
    EXPECT_EQ(gunner.action, EnemyAction::IDLE);

    // Types 9 and 71 stand up once their flinch has played on to a later frame and shown it over
    // two frames; their hit then ends with the age running on (71 only while it has HP).
    struct Case {
        int type, b, flinch, later, stand;
        bool gated;
    };
    for (const Case& c : {Case{19, 80, 8, 11, 0, false}, Case{71, 0, 12, 19, 0, true}}) {
        SCOPED_TRACE(c.type);
        Actor& a = Foe(c.type);
        Give(EnemyAction::HIT);
        Run(3);
        EXPECT_EQ(a.frame, c.b + c.flinch);
        a.frame = c.b + c.later;   // the animation reached it
        a.frameTime = 0;
        Run(3);
        EXPECT_EQ(a.frame, c.b + c.later);
        Run(1);
        EXPECT_EQ(a.frame, c.b + c.stand);
        Run(W - 5);   // to age W
        EXPECT_EQ(a.action, EnemyAction::IDLE);
        EXPECT_EQ(a.actionTime, W + 1) << "the age runs on";
        Run(5);
        EXPECT_EQ(a.frame, c.b + c.stand) << "the idle does not stand again";
    }
}

TEST_F(EnemyCommon, TheHopperHopsOnTheSpotUntilItSleeps)
{
    Actor& a = Foe(69);   // frames from 100
    const float home = a.centerY;
    Run(3);
    EXPECT_EQ(a.frame, 100);
    EXPECT_FLOAT_EQ(a.velY, -3.0f + 0.12f) << "a first hop of 3, gravity 0.4";
    EXPECT_EQ(a.top, a.centerY - 64.0f) << "its box reaches 64 above its centre";
    // Its gravity pulled it below home before age 1: it lands there at once, then after the hop.
    auto stamps = [&] {
        std::vector<int> ages;
        for (const Happening& h : Timeline())
            if (h.what == "SPAWN 9/0 p0") ages.push_back(h.age);
        return ages;
    };
    EXPECT_EQ(stamps(), std::vector<int>{1});
    ASSERT_GE(RunUntil([&] { return stamps().size() == 2; }, 60), 0);
    EXPECT_EQ(stamps()[1], 50) << "a hop of 3 at gravity 0.4 comes down 49 frames later";
    EXPECT_EQ(a.centerY, home);
    EXPECT_FLOAT_EQ(a.velY, -3.0f + 0.12f) << "hops again at once";

    // A later idle starts lower; an idle asleep lands and stays.
    Give(EnemyAction::IDLE);
    Run(3);
    EXPECT_FLOAT_EQ(a.velY, -2.0f + 0.12f);
    gCombatants[4].down[StatDown::DOWN_SLEEP] = 100;
    Run(60);
    EXPECT_FLOAT_EQ(a.velY, 0.12f) << "still but for one frame of gravity";
    EXPECT_EQ(a.centerY, home);

    // Fallen, it no longer lands; in the town it hops whatever its HP.
    gCombatants[4].down[StatDown::DOWN_SLEEP] = 0;
    gCombatants[4].hp = 0;
    Give(EnemyAction::IDLE);
    Run(60);
    EXPECT_GT(a.centerY, home + 20.0f);
    gMode = GameMode::TOWN;
    Run(1);
    EXPECT_EQ(a.centerY, home);
    gMode = GameMode::DUNGEON;
}

TEST_F(EnemyCommon, TheSleeperStaysHomeWhileItShowsItsAlternateLook)
{
    Actor& a = Foe(44);   // frames from 0, alternate 11
    gCombatants[4].down[StatDown::DOWN_SLEEP] = 100;
    Run(3);
    ASSERT_EQ(a.frame, 11);
    Nudge(a);
    a.velY = 1.0f;
    Run(1);
    EXPECT_TRUE(AtHome(a));
    EXPECT_EQ(a.velY, 1.0f);
    a.frame = 12;   // its animation moved on
    Run(1);
    EXPECT_EQ(a.velY, Product(gSinTable[2 * 3], -0.1f));
}

TEST_F(EnemyCommon, TheStomperFallsFromItsFirstRun)
{
    Actor& a = Foe(110);   // frames from 0, flinch 16
    Give(EnemyAction::DEFEATED);
    Run(1);
    EXPECT_EQ(a.frame, 16);
    EXPECT_EQ(Timeline(), (std::vector<Happening>{{-1, "FRAME 16"}}));
    Run(2);
    EXPECT_EQ(Timeline().size(), 3u) << "shown on ages -1, 0 and 1";
    Run(5);
    EXPECT_EQ(Timeline().size(), 3u);
}

TEST_F(EnemyCommon, TheFallingObjectJumpsFallsAndGoes)
{
    const int slot = SpawnActor(10, ActorType::ENEMY, 200.0f, 100.0f, 124, 0, 0, 0);
    ASSERT_GE(slot, 10);
    Actor& a = gActors[slot];
    a.frame = -1;
    Run(1);
    EXPECT_EQ(a.frame, 50);
    EXPECT_FLOAT_EQ(a.velY, -6.0f + 0.21f);
    float lastY = a.centerY;
    int frames = 1;
    while (a.active && frames < 200) {
        lastY = a.centerY;
        Run(1);
        ++frames;
    }
    EXPECT_FALSE(a.active);
    EXPECT_LE(lastY, 100.0f + 32.0f) << "kept while within 32 pixels below its start";
    EXPECT_GT(frames, 30);

    // Below that line from the start, it still waits for age 5.
    const int low = SpawnActor(10, ActorType::ENEMY, 200.0f, 100.0f, 124, 0, 0, 0);
    gActors[low].frame = 50;
    gActors[low].centerY = 140.0f;
    Run(5);   // ages 0..4
    EXPECT_TRUE(gActors[low].active);
    Run(1);
    EXPECT_FALSE(gActors[low].active);
}

// ---------------------------------------------------------------------------------------------
// Bosses

TEST_F(EnemyCommon, Guardian107ShiversAndAnswersHitsWhileItRegenerates)
{
    Actor& a = Foe(107);
    Combatant& c = gCombatants[4];
    Run(3);
    EXPECT_EQ(a.frame, 0);
    c.up[StatUp::UP_REGEN] = 500;
    Give(EnemyAction::HIT);
    Nudge(a);
    std::vector<float> vx;
    for (int age = -1; age <= W; ++age) {
        c.actNext = 0;
        a.param = 0;
        Run(1);
        vx.push_back(a.velX);
        EXPECT_EQ(c.actNext, 1) << "age " << age;
        EXPECT_EQ(a.param, 11) << "age " << age;
    }
    EXPECT_EQ(std::vector<float>(vx.begin() + 2, vx.begin() + 6), (std::vector<float>{1, -1, -1, 1}));
    EXPECT_EQ(a.action, EnemyAction::IDLE);
    EXPECT_EQ(a.velX, 0.0f);
    EXPECT_TRUE(AtHome(a));

    // No request without its regeneration, nor once its HP is gone.
    for (int hp : {100, 0}) {
        c.up[StatUp::UP_REGEN] = hp == 100 ? 0 : 500;
        c.hp = hp;
        c.actNext = 0;
        Give(EnemyAction::HIT);
        Run(5);
        EXPECT_EQ(c.actNext, 0);
    }
    c.hp = 100;
    Give(EnemyAction::DEFEATED);
    Run(5);   // ages -1 .. 3
    EXPECT_EQ(a.frame, 6);
    EXPECT_EQ(a.velX, -2.0f) << "the held shiver, flipped at age 2";
}

TEST_F(EnemyCommon, Guardian111IsWoundedBelowHalfItsTypesHp)
{
    const int typeHp = GetEnemyType(111).maxHp;
    struct Case {
        int hp;
        bool wounded, faster;
    };
    for (const Case& c : {Case{typeHp / 2, false, false}, Case{typeHp / 2 - 1, true, false},
                          Case{typeHp / 4, true, false}, Case{typeHp / 4 - 1, true, true}}) {
        SCOPED_TRACE(c.hp);
        Actor& a = Foe(111);
        Combatant& self = gCombatants[4];
        self.hp = c.hp;
        Give(EnemyAction::HIT);
        Run(3);
        EXPECT_EQ(a.frame, 10);
        EXPECT_EQ(a.variant, c.wounded ? 1 : 0);
        EXPECT_EQ(self.up[StatUp::UP_DEFENCE], c.wounded ? 1000 : 0);
        EXPECT_EQ(self.up[StatUp::UP_SPEED], c.faster ? 1000 : 0);
        Run(W);
        ASSERT_EQ(a.action, EnemyAction::IDLE);
        Run(3);
        EXPECT_EQ(a.frame, c.wounded ? 20 : 0) << "its standing pose";
    }
}

TEST_F(EnemyCommon, Guardian115GrowsItsPartsAsItIsCharged)
{
    Actor& a = Foe(115);
    a.param = 2;
    Run(343);   // ages -1 .. 341
    std::vector<Happening> cycle = Join({
        At(80, "SPAWN 123/0 p0"), At(80, "SOUND 76"), At(80, "FRAME 7"),
        At(100, "SPAWN 123/1 p0"), At(100, "SOUND 76"), At(100, "SOUND 77"), At(100, "FRAME 30"),
        At(100, "SPAWN 123/4 p0"), At(100, "SPAWN 123/5 p0"),
        At(106, "SOUND 76"), At(106, "SPAWN 123/2 p0"), At(106, "SPAWN 123/3 p0"),
        Each(110, 150, 10, 0, "SOUND 77"), At(150, "FRAME 7"), At(170, "FRAME 6"),
    });
    std::vector<Happening> expected = Join({At(1, "FRAME 6"), cycle});
    for (const Happening& h : cycle) expected.push_back({h.age + 170, h.what});
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const Happening& h) { return h.age > 341; }),
                   expected.end());
    EXPECT_EQ(Timeline(), Sorted(expected));

    // Its arm's parts go at 156 of the cycle; charged once, only the arm moves.
    trace.clear();
    Foe(115);
    gActors[4].param = 1;
    Run(159);   // to age 157
    EXPECT_TRUE(Effects(EffectKind::EFFECT_BOSS_PART, 4).empty());
    EXPECT_TRUE(Effects(EffectKind::EFFECT_BOSS_PART, 0).empty());
    for (const Happening& h : Timeline()) EXPECT_EQ(h.what.find("SPAWN 123/0"), std::string::npos);

    // Ailing, it stands in its other pose and slumps every 100 frames.
    trace.clear();
    Actor& ailing = Foe(115);
    ailing.param = 2;
    gCombatants[4].down[StatDown::DOWN_POISON] = 100;
    Run(203);   // to age 201
    EXPECT_EQ(ailing.variant, 10);
    EXPECT_EQ(Timeline(), (std::vector<Happening>{
                              {1, "FRAME 18"}, {60, "FRAME 19"}, {100, "FRAME 18"}, {160, "FRAME 19"}, {200, "FRAME 18"}}));

    // A hit takes its parts away, shivers it, and leaves it home and still; so does its fall.
    for (int action : {EnemyAction::HIT, EnemyAction::DEFEATED}) {
        Actor& b = Foe(115);
        Run(2);
        SpawnEffectActor(100, 100, EffectKind::EFFECT_BOSS_PART, 3, 0, 0);
        Give(action);
        Nudge(b);
        Run(3);
        EXPECT_TRUE(Effects(EffectKind::EFFECT_BOSS_PART).empty());
        EXPECT_EQ(b.frame, 17);
        if (action == EnemyAction::HIT) {
            EXPECT_EQ(b.velX, 1.0f) << "age 1: moving right";
            Run(2);
            EXPECT_EQ(b.velX, -1.0f) << "age 3: moving left";
            Run(W - 3);   // to age W
            EXPECT_EQ(b.action, EnemyAction::IDLE);
            EXPECT_TRUE(AtHome(b));
            EXPECT_EQ(b.velX, 0.0f);
        } else {
            EXPECT_EQ(b.velX, 0.0f) << "a fallen guardian does not slide on";
        }
    }
}

TEST_F(EnemyCommon, TheLastBossAsksToActNextByDifficultyAndFallsInDebris)
{
    const int typeHp = GetEnemyType(122).maxHp;
    struct Case {
        int difficulty, hp, param;
    };
    const Case cases[] = {
        {1, typeHp / 10, 0},        // never on the easier difficulties
        {2, typeHp / 4, 0},         // not at a quarter
        {2, typeHp / 4 - 1, 7},     // its attack below a quarter
        {2, typeHp / 10, 7},
        {3, typeHp / 4 - 1, 7},     // between a fifth and a quarter
        {3, typeHp / 5 - 1, 8},     // its special below a fifth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + " " + std::to_string(c.hp));
        CurrentSaveSlot().options[GameOption::DIFFICULTY] = c.difficulty;
        Actor& a = Foe(122);
        gCombatants[4].hp = c.hp;
        Give(EnemyAction::HIT);
        Run(3);
        EXPECT_EQ(a.frame, 22);
        EXPECT_EQ(a.param, c.param);
        EXPECT_EQ(gCombatants[4].actNext, c.param != 0 ? 1 : 0);
    }

    // Without HP a hit is its fall: frame 24, and debris above it twice every 30 frames.
    trace.clear();
    Actor& a = Foe(122);
    gCombatants[4].hp = 0;
    rand.Script({{120, 60}, {10, 5}, {120, 0}, {10, 10}, {120, 120}, {10, 0}});
    Give(EnemyAction::HIT);
    Run(1);
    EXPECT_EQ(a.action, EnemyAction::DEFEATED);
    Run(34);   // ages -1 .. 32
    EXPECT_EQ(Timeline(), (std::vector<Happening>{
                              {1, "FRAME 24"}, {1, "SPAWN 136/0 p1"}, {16, "SPAWN 136/0 p0"}, {31, "SPAWN 136/0 p1"}}));
    EXPECT_EQ(rand.Pending(), 0u);
    const auto debris = Effects(136);
    ASSERT_EQ(debris.size(), 3u);
    EXPECT_EQ(debris[0]->anchorX, a.centerX);
    EXPECT_EQ(debris[0]->anchorY, a.centerY - 115.0f);
    EXPECT_EQ(debris[1]->anchorX, a.centerX - 60.0f);
    EXPECT_EQ(debris[1]->anchorY, a.centerY - 210.0f);
    EXPECT_EQ(debris[2]->anchorX, a.centerX + 60.0f);

    // Frames from 34 on come from its second picture.
    for (auto [frame, sheet] : {std::pair{33, 29}, std::pair{34, 30}}) {
        a.frame = frame;
        Run(1);
        EXPECT_EQ(a.sheet, sheet);
    }
}
