// Enemy scripts of the ordinary types, second group, and the falling object (type 124). In this
// group HIT returns to IDLE at W only while the enemy still has HP.
#include "enemies/enemy_script.h"

namespace {

constexpr int kHpGate = HitRule::HP_GATE;

constexpr TypeBase kBases04[] = {{4, 0}, {26, 30}};
constexpr EnemyScript kScript04 = {.bases = kBases04, .alt = 10, .flinch = 8, .hitRules = kHpGate,
                                   .settle = Settle::HOME_ALWAYS | Settle::STOP, .hover = -0.1f};

constexpr TypeBase kBases05[] = {{5, 20}, {72, 40}};
constexpr EnemyScript kScript05 = {.bases = kBases05, .alt = 20, .flinch = 14, .hitRules = kHpGate};

constexpr TypeBase kBases11[] = {{11, 80}, {16, 0}};
constexpr EnemyScript kScript11 = {.bases = kBases11, .alt = 14, .flinch = 16, .hitRules = kHpGate};

constexpr TypeBase kBases12[] = {{12, 60}, {51, 60}};
constexpr EnemyScript kScript12 = {.bases = kBases12, .alt = 13, .flinch = 11, .hitRules = kHpGate};

constexpr TypeBase kBases13[] = {{13, 0}, {80, 90}, {101, 0}};
constexpr EnemyScript kScript13 = {.bases = kBases13, .alt = 16, .flinch = 14, .hitRules = kHpGate};

constexpr TypeBase kBases29[] = {{29, 0}, {53, 90}};
constexpr EnemyScript kScript29 = {.bases = kBases29, .alt = 2, .flinch = 8, .hitRules = kHpGate};

constexpr TypeBase kBases30[] = {{30, 60}, {105, 0}, {117, 0}};
constexpr EnemyScript kScript30 = {.bases = kBases30, .alt = 31, .flinch = 25, .hitRules = kHpGate};

constexpr TypeBase kBases34[] = {{34, 40}, {114, 0}};
constexpr EnemyScript kScript34 = {.bases = kBases34, .alt = 4, .flinch = 24, .hitRules = kHpGate,
                                   .settle = Settle::STOP | Settle::HOME | Settle::HIT_ONLY,
                                   .hover = -0.1f};

constexpr TypeBase kBases35[] = {{35, 0}, {66, 80}};
constexpr EnemyScript kScript35 = {.bases = kBases35, .alt = 22, .flinch = 12, .hitRules = kHpGate,
                                   .settle = Settle::STOP | Settle::HOME, .hover = -0.1f};

constexpr TypeBase kBases38[] = {{38, 0}, {46, 20}};
constexpr EnemyScript kScript38 = {.bases = kBases38, .alt = 30, .flinch = 28, .hitRules = kHpGate};

constexpr TypeBase kBases40[] = {{40, 40}, {116, 0}};
constexpr EnemyScript kScript40 = {.bases = kBases40, .alt = 2, .flinch = 9, .hitRules = kHpGate};

constexpr TypeBase kBases41[] = {{41, 0}, {76, 0}, {108, 0}};
constexpr EnemyScript kScript41 = {.bases = kBases41, .alt = 20, .flinch = 18, .hitRules = kHpGate};

constexpr TypeBase kBases47[] = {{47, 60}, {109, 0}, {118, 0}};
constexpr EnemyScript kScript47 = {.bases = kBases47, .alt = 10, .flinch = 19, .hitRules = kHpGate};

constexpr TypeBase kBases52[] = {{52, 30}, {62, 40}};
constexpr EnemyScript kScript52 = {.bases = kBases52, .alt = 20, .flinch = 6, .hitRules = kHpGate};

constexpr TypeBase kBases67[] = {{67, 30}, {113, 0}};
constexpr EnemyScript kScript67 = {.bases = kBases67, .alt = 10, .flinch = 8, .hitRules = kHpGate};

constexpr TypeBase kBases70[] = {{70, 60}, {102, 0}, {120, 0}};
constexpr EnemyScript kScript70 = {.bases = kBases70, .alt = 21, .flinch = 16, .hitRules = kHpGate,
                                   .settle = Settle::HOME_ALWAYS | Settle::STOP_ALWAYS,
                                   .hover = -0.15f};

// Its flinch plays on to frame 19, and it stands up by itself.
constexpr TypeBase kBases71[] = {{71, 0}, {106, 0}};
constexpr EnemyScript kScript71 = {.bases = kBases71, .alt = 22, .flinch = 12,
                                   .hitRules = kHpGate | HitRule::TIMER_KEPT,
                                   .standAfterFlinch = 19};

}  // namespace

void RunEnemyActions04(int slot)
{
    RunEnemyScript(slot, kScript04);
}

void RunEnemyActions05(int slot)
{
    RunEnemyScript(slot, kScript05);
}

void RunEnemyActions11(int slot)
{
    RunEnemyScript(slot, kScript11);
}

void RunEnemyActions12(int slot)
{
    RunEnemyScript(slot, kScript12);
}

void RunEnemyActions13(int slot)
{
    RunEnemyScript(slot, kScript13);
}

void RunEnemyActions29(int slot)
{
    RunEnemyScript(slot, kScript29);
}

void RunEnemyActions30(int slot)
{
    RunEnemyScript(slot, kScript30);
}

void RunEnemyActions34(int slot)
{
    RunEnemyScript(slot, kScript34);
}

void RunEnemyActions35(int slot)
{
    RunEnemyScript(slot, kScript35);
}

void RunEnemyActions38(int slot)
{
    RunEnemyScript(slot, kScript38);
}

void RunEnemyActions40(int slot)
{
    RunEnemyScript(slot, kScript40);
}

void RunEnemyActions41(int slot)
{
    RunEnemyScript(slot, kScript41);
}

void RunEnemyActions47(int slot)
{
    RunEnemyScript(slot, kScript47);
}

void RunEnemyActions52(int slot)
{
    RunEnemyScript(slot, kScript52);
}

void RunEnemyActions67(int slot)
{
    RunEnemyScript(slot, kScript67);
}

void RunEnemyActions70(int slot)
{
    RunEnemyScript(slot, kScript70);
}

void RunEnemyActions71(int slot)
{
    RunEnemyScript(slot, kScript71);
}

// The falling object a guardian's entrance knocks loose: not a fighter. It jumps up, falls, and
// is gone once it has dropped 32 pixels below where it started.
void RunEnemyActions124(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(50);
        a.velY = -6.0f;
        a.gravity = 0.7f;
    }
    if (!e.Before(5) && a.centerY > a.anchorY + 32.0f) e.Free();
}
