// The scripts of the floor guardians 103, 107, 111 and 115 and of the two forms of the last boss,
// 121 and 122: their frames are absolute (b = 0). Their HP rules compare the HP with the type's
// HP before the difficulty factor.
#include "enemies/enemy_script.h"
#include "platform/kit.h"
#include "state/state.h"

namespace {

constexpr int kHpGate = HitRule::HP_GATE;

int TypeHp(const Enemy& e)
{
    return GetEnemyType(e.a.kind).maxHp;
}

// A shiver on the spot: the velocity flips on every even age.
void Shiver(Enemy& e, float speed)
{
    if (e.At(1)) e.a.velX = speed;
    if (e.Every(2)) e.a.velX = -e.a.velX;
}

void RemoveParts()
{
    RemoveEffects(EffectKind::EFFECT_BOSS_PART, -1);
}

// Type 107 -----------------------------------------------------------------------------------

// While its regeneration runs, every hit it survives makes it answer at once (with its counter).
void Hit107(Enemy& e)
{
    ShowFlinch(e, true);
    Shiver(e, 1.0f);
    Combatant* c = e.Self();
    if (c && c->hp > 0 && c->up[StatUp::UP_REGEN] > 0) {
        c->actNext = 1;
        e.a.param = 11;
    }
    ReturnFromHit(e);
}

void Defeated107(Enemy& e)
{
    ShowFlinch(e, false);
    Shiver(e, 2.0f);
}

// Type 111 -----------------------------------------------------------------------------------

// Wounded below half its type's HP, it stands in another pose.
void Idle111(Enemy& e)
{
    if (e.At(1)) e.Pose(e.a.variant == 1 ? 20 : 0, e.row.alt);
}

// Below half its type's HP it is wounded and guards; below a quarter it also speeds up.
void Hit111(Enemy& e)
{
    ShowFlinch(e, true);
    Combatant* c = e.Self();
    const int hp = e.Hp();
    if (c && hp < MulTrunc(TypeHp(e), 0.5f)) {
        e.a.variant = 1;
        c->up[StatUp::UP_DEFENCE] = 1000;
        if (hp < MulTrunc(TypeHp(e), 0.25f)) c->up[StatUp::UP_SPEED] = 1000;
    }
    ReturnFromHit(e);
}

// Type 115 -----------------------------------------------------------------------------------

// Its standing body is completed by parts (effects of kind 123). Charged once (Actor.param 1) it
// raises an arm in a 170-frame cycle, charged twice it also grows plates; in its ailing pose
// (Actor.variant 10) it only slumps every 100 frames.
void Idle115(Enemy& e)
{
    Actor& a = e.a;
    e.Home();
    if (e.At(1)) {
        RemoveParts();
        e.Stand();
        a.variant = a.frame == e.b + e.row.stand ? 0 : 10;
    }
    if (e.Before(2)) return;
    const float x = a.centerX;
    const float y = a.centerY;
    auto part = [&](int variant, float dx, float dy) {
        e.Spawn(EffectKind::EFFECT_BOSS_PART, x + dx, y + dy, variant);
    };
    const int cycle = e.Age() % 170;
    if (a.variant == 0 && a.param >= 2) {
        if (cycle == 80) {
            part(0, -32, -8);
            e.Sound(76);
        }
        if (cycle == 100) {
            part(1, 26, 8);
            e.Sound(76);
        }
        if (cycle == 106) {
            e.Sound(76);
            part(2, 20, 8);
            part(3, 34, 8);
        }
    }
    if (a.variant == 0 && a.param >= 1) {
        if (cycle == 80) e.Frame(7);
        if (cycle == 100) {
            e.Sound(77);
            e.Frame(30);
            part(4, -19, -46);
            part(5, -32, -34);
        }
        if (cycle >= 110 && cycle <= 150 && cycle % 10 == 0) e.Sound(77);
        if (cycle == 150) e.Frame(7);
        if (cycle == 156) {
            RemoveEffects(EffectKind::EFFECT_BOSS_PART, 4);
            RemoveEffects(EffectKind::EFFECT_BOSS_PART, 5);
        }
        if (cycle == 0) e.Stand();
    }
    if (a.variant == 10) {
        if (e.Age() % 100 == 60) e.Frame(19);
        if (e.Age() % 100 == 0) e.Stand();
    }
}

void Hit115(Enemy& e)
{
    if (e.At(1)) RemoveParts();
    ShowFlinch(e, true);
    const int phase = e.Age() % 4;
    e.a.velX = phase == 0 || phase == 1 ? 1.0f : -1.0f;
    ReturnFromHit(e);
}

void Defeated115(Enemy& e)
{
    if (e.At(1)) RemoveParts();
    ShowFlinch(e, false);
}

// Type 122 -----------------------------------------------------------------------------------

// On the harder difficulties a hit that leaves it low makes it act next: with its attack below a
// quarter of its type's HP, on difficulty 3 with its special below a fifth.
void Hit122(Enemy& e)
{
    Combatant* c = e.Self();
    if (!c || c->hp < 1) {
        e.a.action = EnemyAction::DEFEATED;
        e.a.actionTime = -1;
        return;
    }
    ShowFlinch(e, true);
    if (e.At(1)) {
        const int difficulty = BattleDifficulty();
        if (difficulty == 3 && c->hp < TypeHp(e) / 5) {
            e.a.param = 8;
            c->actNext = 1;
        } else if (difficulty >= 2 && c->hp < TypeHp(e) / 4) {
            e.a.param = 7;
            c->actNext = 1;
        }
    }
    ReturnFromHit(e);
}

// It falls with debris raining from above it.
void Defeated122(Enemy& e)
{
    constexpr int kDebris = 136;
    Actor& a = e.a;
    if (e.At(1)) e.Frame(24);
    const int cycle = e.Age() % 30;
    if (cycle != 1 && cycle != 16) return;
    const float x = a.centerX - 60.0f + static_cast<float>(SysGetRand(120));
    const float y = cycle == 1 ? a.centerY - 120.0f + static_cast<float>(SysGetRand(10))
                               : a.centerY - 200.0f - static_cast<float>(SysGetRand(10));
    e.Spawn(kDebris, x, y, 0, cycle == 1 ? 1 : 0);
}

constexpr TypeBase kBases103[] = {{103, 0}};
constexpr EnemyScript kScript103 = {.bases = kBases103, .alt = 11, .flinch = 5, .hitRules = kHpGate};

// Every action it ends also stops it and puts it back home.
constexpr TypeBase kBases107[] = {{107, 0}};
constexpr EnemyScript kScript107 = {.bases = kBases107, .alt = 47, .flinch = 6,
                                    .hitRules = kHpGate | HitRule::HOME,
                                    .settle = Settle::STOP | Settle::HOME, .idleHomeAt1 = 1,
                                    .hover = 0.1f, .hit = Hit107, .defeated = Defeated107};

constexpr TypeBase kBases111[] = {{111, 0}};
constexpr EnemyScript kScript111 = {.bases = kBases111, .alt = 18, .flinch = 10, .hitRules = kHpGate,
                                    .idle = Idle111, .hit = Hit111};

// Its fall also stops its shiver, so the fallen guardian stays where it fell.
constexpr TypeBase kBases115[] = {{115, 0}};
constexpr EnemyScript kScript115 = {.bases = kBases115, .stand = 6, .alt = 18, .flinch = 17,
                                    .hitRules = kHpGate | HitRule::HOME, .settle = Settle::STOP,
                                    .idle = Idle115, .hit = Hit115, .defeated = Defeated115};

constexpr TypeBase kBases121[] = {{121, 0}};
constexpr EnemyScript kScript121 = {.bases = kBases121, .alt = 28, .flinch = 24, .hitRules = kHpGate};

constexpr TypeBase kBases122[] = {{122, 0}};
constexpr EnemyScript kScript122 = {.bases = kBases122, .alt = 26, .flinch = 22, .hit = Hit122,
                                    .defeated = Defeated122};

}  // namespace

void RunEnemyActions103(int slot)
{
    RunEnemyScript(slot, kScript103);
}

void RunEnemyActions107(int slot)
{
    RunEnemyScript(slot, kScript107);
}

void RunEnemyActions111(int slot)
{
    RunEnemyScript(slot, kScript111);
}

void RunEnemyActions115(int slot)
{
    RunEnemyScript(slot, kScript115);
}

void RunEnemyActions121(int slot)
{
    RunEnemyScript(slot, kScript121);
}

void RunEnemyActions122(int slot)
{
    // Frames from 34 on are drawn from its second picture.
    Actor& a = gActors[slot];
    a.sheet = a.frame < 34 ? 29 : 30;
    RunEnemyScript(slot, kScript122);
}
