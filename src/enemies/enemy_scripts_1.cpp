// Enemy scripts of the ordinary types, first group: throwers, casters, summoners, leapers,
// healers and chargers.
#include "enemies/enemy_script.h"

namespace {

// Group healer: it drifts up and down while it stands.
void Idle08(Enemy& e)
{
    CommonIdle(e);
    e.a.velY = MulFloat(CosOf(2 * e.Age()), -0.1f);
}

// Boomerang thrower.
constexpr TypeBase kBases32[] = {{32, 90}, {45, 90}};
constexpr EnemyScript kScript32 = {.bases = kBases32, .alt = 18, .flinch = 16};

// Floating caster.
constexpr TypeBase kBases25[] = {{25, 80}, {50, 20}, {74, 120}};
constexpr EnemyScript kScript25 = {.bases = kBases25, .alt = 20, .flinch = 6};

// Summoner.
constexpr TypeBase kBases01[] = {{1, 20}, {31, 100}, {54, 0}, {64, 0}};
constexpr EnemyScript kScript01 = {.bases = kBases01, .alt = 17, .flinch = 15, .hitReturn = 15};

// War cry.
constexpr TypeBase kBases02[] = {{2, 50}, {55, 60}};
constexpr EnemyScript kScript02 = {.bases = kBases02, .alt = 16, .flinch = 10};

// Leaper; it also flees.
constexpr TypeBase kBases03[] = {{3, 80}, {10, 40}, {15, 80}, {73, 80}};
constexpr EnemyScript kScript03 = {.bases = kBases03, .alt = 30, .flinch = 24, .flee = Vanish20};

// Rallier.
constexpr TypeBase kBases06[] = {{6, 50}, {24, 0}};
constexpr EnemyScript kScript06 = {.bases = kBases06, .alt = 20, .flinch = 16};

// Self-healer.
constexpr TypeBase kBases57[] = {{57, 40}, {119, 0}};
constexpr EnemyScript kScript57 = {.bases = kBases57, .alt = 22, .flinch = 16};

// Group healer.
constexpr TypeBase kBases08[] = {{8, 20}, {33, 70}};
constexpr EnemyScript kScript08 = {.bases = kBases08, .alt = 10, .flinch = 8,
                                   .settle = Settle::STOP | Settle::HOME, .idleHomeAt1 = 1,
                                   .idle = Idle08};

// Spinning charger.
constexpr TypeBase kBases23[] = {{23, 70}, {61, 70}};
constexpr EnemyScript kScript23 = {.bases = kBases23, .alt = 32, .flinch = 24};

// Level-changing sweeper.
constexpr TypeBase kBases20[] = {{20, 0}, {59, 0}};
constexpr EnemyScript kScript20 = {.bases = kBases20, .alt = 11, .flinch = 1};

// Jumper and guard-raiser.
constexpr TypeBase kBases07[] = {{7, 80}, {17, 30}, {78, 60}};
constexpr EnemyScript kScript07 = {.bases = kBases07, .alt = 20, .flinch = 6};

// Defence breaker: its flinch plays on and it stands up by itself.
constexpr TypeBase kBases09[] = {{9, 0}, {19, 80}};
constexpr EnemyScript kScript09 = {.bases = kBases09, .alt = 2, .flinch = 8,
                                   .hitRules = HitRule::TIMER_KEPT, .standAfterFlinch = 11};

}  // namespace

void RunEnemyActions32(int slot)
{
    RunEnemyScript(slot, kScript32);
}

void RunEnemyActions25(int slot)
{
    RunEnemyScript(slot, kScript25);
    // It floats in every action, on the clock of its whole life.
    Actor& a = gActors[slot];
    a.velY = MulFloat(CosOf(2 * a.lifeTime), -0.25f);
}

void RunEnemyActions01(int slot)
{
    RunEnemyScript(slot, kScript01);
}

void RunEnemyActions02(int slot)
{
    RunEnemyScript(slot, kScript02);
}

void RunEnemyActions03(int slot)
{
    RunEnemyScript(slot, kScript03);
}

void RunEnemyActions06(int slot)
{
    RunEnemyScript(slot, kScript06);
}

void RunEnemyActions57(int slot)
{
    RunEnemyScript(slot, kScript57);
}

void RunEnemyActions08(int slot)
{
    RunEnemyScript(slot, kScript08);
}

void RunEnemyActions23(int slot)
{
    RunEnemyScript(slot, kScript23);
}

void RunEnemyActions20(int slot)
{
    RunEnemyScript(slot, kScript20);
}

void RunEnemyActions07(int slot)
{
    RunEnemyScript(slot, kScript07);
}

void RunEnemyActions09(int slot)
{
    RunEnemyScript(slot, kScript09);
}
