// Enemy scripts of the ordinary types, first group continued: hoppers, fliers, dancers, dashers,
// revivers and gunners.
#include "enemies/enemy_script.h"
#include "shell/shell.h"

namespace {

// Scratch entry of the hopper's idle: its first hop is higher (cleared with the scratch at the
// end of its special).
constexpr int kHopDone = 15;

// Hopper: never at rest while it stands; it hops on the spot, lands at home and hops again,
// unless asleep (in the town it hops whatever its HP).
void Hop37(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Stand();
        a.velY = e.Once(kHopDone) ? -3.0f : -2.0f;
    }
    a.gravity = 0.4f;
    const bool fighting = e.Hp() >= 1 || gMode == GameMode::TOWN;
    if (!e.Before(1) && fighting && a.centerY > a.anchorY) {
        e.Home();
        const Combatant* c = e.Self();
        if (c && c->down[StatDown::DOWN_SLEEP] > 0) {
            e.Stop();
        } else {
            a.velY = -3.0f;
            e.Spawn(EffectKind::EFFECT_STAMP_A, a.centerX, a.centerY + 12.0f, 0);
        }
    }
}

// Fly-through and sleep: it hovers, but stays at home while it shows its alternate look.
void Idle18(Enemy& e)
{
    CommonIdle(e);
    if (e.a.frame == e.b + e.row.alt)
        e.Home();
    else
        e.Hover(-0.1f);
}

// Stomper: the fall shows at once.
void Defeated77(Enemy& e)
{
    if (!e.After(1)) e.Frame(e.b + e.row.flinch);
}

// Hopper.
constexpr TypeBase kBases37[] = {{37, 90}, {69, 100}};
constexpr EnemyScript kScript37 = {.bases = kBases37, .alt = 19, .flinch = 17, .hitReturn = 30,
                                   .settle = Settle::FALL_OFF | Settle::STOP, .idle = Hop37};

// Fly-through and sleep.
constexpr TypeBase kBases18[] = {{18, 60}, {44, 0}, {65, 60}};
constexpr EnemyScript kScript18 = {.bases = kBases18, .alt = 11, .flinch = 9,
                                   .settle = Settle::STOP | Settle::HOME, .idle = Idle18};

// Body slam and dance.
constexpr TypeBase kBases14[] = {{14, 30}, {36, 60}};
constexpr EnemyScript kScript14 = {.bases = kBases14, .alt = 22, .flinch = 18};

// Four-corner volley.
constexpr TypeBase kBases56[] = {{56, 70}, {81, 40}};
constexpr EnemyScript kScript56 = {.bases = kBases56, .alt = 16, .flinch = 6, .hitReturn = 30,
                                   .settle = Settle::STOP | Settle::HOME, .hover = -0.1f};

// Dasher.
constexpr TypeBase kBases22[] = {{22, 50}, {79, 40}};
constexpr EnemyScript kScript22 = {.bases = kBases22, .alt = 10, .flinch = 8};

// Stomper.
constexpr TypeBase kBases77[] = {{77, 90}, {110, 0}};
constexpr EnemyScript kScript77 = {.bases = kBases77, .alt = 18, .flinch = 16,
                                   .hitRules = HitRule::HP_GATE, .defeated = Defeated77};

// Reviver.
constexpr TypeBase kBases48[] = {{48, 0}, {63, 0}};
constexpr EnemyScript kScript48 = {.bases = kBases48, .alt = 6, .flinch = 12, .hitReturn = 30};

// Ground wave.
constexpr TypeBase kBases58[] = {{58, 20}, {83, 70}, {112, 0}};
constexpr EnemyScript kScript58 = {.bases = kBases58, .alt = 8, .flinch = 6};

// Volley and wind.
constexpr TypeBase kBases60[] = {{60, 20}, {104, 0}};
constexpr EnemyScript kScript60 = {.bases = kBases60, .alt = 8, .flinch = 6};

// Hopper onto the target; it also flees. The guardian of type 100 uses the frames from 0.
constexpr TypeBase kBases28[] = {{28, 20}, {75, 0}, {82, 0}, {100, 0}};
constexpr EnemyScript kScript28 = {.bases = kBases28, .alt = 30, .flinch = 16,
                                   .hitRules = HitRule::HP_GATE, .flee = Vanish20};

// Boomerang dasher and guard.
constexpr TypeBase kBases27[] = {{27, 50}, {68, 130}};
constexpr EnemyScript kScript27 = {.bases = kBases27, .alt = 24, .flinch = 20,
                                   .hitRules = HitRule::HP_GATE, .settle = Settle::RISE_OFF,
                                   .idleHomeAt1 = 1, .hover = -0.1f};

// Rising gunner.
constexpr TypeBase kBases21[] = {{21, 20}, {43, 80}};
constexpr EnemyScript kScript21 = {.bases = kBases21, .alt = 18, .flinch = 8,
                                   .hitRules = HitRule::HOME,
                                   .settle = Settle::STOP | Settle::HOME | Settle::HIT_ONLY,
                                   .hover = -0.2f};

// Double caster.
constexpr TypeBase kBases39[] = {{39, 40}, {49, 80}};
constexpr EnemyScript kScript39 = {.bases = kBases39, .alt = 16, .flinch = 2};

}  // namespace

void RunEnemyActions37(int slot)
{
    RunEnemyScript(slot, kScript37);
    // In every action its box reaches well above its centre.
    Actor& a = gActors[slot];
    a.top = a.centerY - 64.0f;
}

void RunEnemyActions18(int slot)
{
    RunEnemyScript(slot, kScript18);
}

void RunEnemyActions14(int slot)
{
    RunEnemyScript(slot, kScript14);
}

void RunEnemyActions56(int slot)
{
    RunEnemyScript(slot, kScript56);
}

void RunEnemyActions22(int slot)
{
    RunEnemyScript(slot, kScript22);
}

void RunEnemyActions77(int slot)
{
    RunEnemyScript(slot, kScript77);
}

void RunEnemyActions48(int slot)
{
    RunEnemyScript(slot, kScript48);
}

void RunEnemyActions58(int slot)
{
    RunEnemyScript(slot, kScript58);
}

void RunEnemyActions60(int slot)
{
    RunEnemyScript(slot, kScript60);
}

void RunEnemyActions28(int slot)
{
    RunEnemyScript(slot, kScript28);
}

void RunEnemyActions27(int slot)
{
    RunEnemyScript(slot, kScript27);
}

void RunEnemyActions21(int slot)
{
    RunEnemyScript(slot, kScript21);
}

void RunEnemyActions39(int slot)
{
    RunEnemyScript(slot, kScript39);
}
