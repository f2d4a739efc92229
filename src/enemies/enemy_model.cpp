// The model enemy script (types 0 and 42): a lunge at one member, a poison cloud over the whole
// party, and the flight in a cloud. Every other script follows its shape.
#include "enemies/enemy_script.h"
#include "state/state.h"

void ModelAttack(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(e.b + 8);
        e.a.velX = -3.0f;   // a lunge towards the party
    }
    if (e.At(4)) e.a.velX = 0.0f;
    if (e.Before(20) && e.Every(10)) {
        e.Spark(EffectKind::EFFECT_IMPACT);
        e.Sound(4);
    }
    if (e.At(20)) {
        e.Hit(0, -1);
        e.Spark(EffectKind::EFFECT_IMPACT);
    }
    if (e.At(e.W() + 27)) e.a.velX = 3.0f;   // back to its place
    if (e.At(e.W() + 30)) {
        e.a.velX = 0.0f;
        e.End();
    }
}

void ModelSpecial(Enemy& e)
{
    constexpr int kSparkPop = 91;
    if (e.At(60)) e.Frame(e.b + 12);
    if (e.EveryIn(20, 60, e.W() + 160)) e.Sound(64);
    // One member after another: a mark, then the poison roll.
    const int shown = e.Nth(90, 10, 3);
    if (shown >= 0 && MemberAlive(shown)) {
        e.SpawnOn(shown, kSparkPop);
        e.Sound(98);
    }
    const int rolled = e.Nth(140, 10, 3);
    if (rolled >= 0 && MemberPresent(rolled)) {
        if (MemberAlive(rolled) && RollAilment(60, rolled, 1, e.slot, StatDown::DOWN_POISON) != 0)
            ApplyStatModifier(rolled, 1, StatDown::DOWN_POISON, 500);
        else
            e.SpawnOn(rolled, EffectKind::EFFECT_MISS);
    }
    if (e.At(e.W() + 160)) e.End();
}

void Vanish16(Enemy& e)
{
    RunEnemyVanish(e.slot, 16);
}

void Vanish20(Enemy& e)
{
    RunEnemyVanish(e.slot, 20);
}

namespace {

constexpr TypeBase kBases00[] = {{0, 0}, {42, 60}};
constexpr EnemyScript kScript00 = {.bases = kBases00, .alt = 16, .flinch = 10, .hitReturn = 15,
                                   .flee = Vanish16, .attack = ModelAttack,
                                   .special = ModelSpecial};

}  // namespace

void RunEnemyActions00(int slot)
{
    RunEnemyScript(slot, kScript00);
}
