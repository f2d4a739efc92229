// What the battle's own files share and nobody else needs.
#pragma once

#include "common/arithmetic.h"
#include "enemies/enemies.h"

// The revenge gauge (0..100) as the factor of the specials: gauge x 0.01, stored as a float (so a
// full gauge is exactly 1 and half the gauge 0.5), given as a double for the rest of the chain.
inline double RevengeFactor(int gauge)
{
    return MulFloat(static_cast<float>(gauge), 0.01f);
}

// Enemy HP by difficulty: the starting HP, and the most a heal can bring.
constexpr float kEnemyHpFactors[4] = {0.5f, 0.7f, 1.0f, 3.0f};
// The type record of the enemy in a combatant's place (4..7); nobody else's has values.
const EnemyType& PlaceType(int combatant);
// Gives the actor an action and restarts its timeline (its age reads 0 after its next update).
void RestartAction(int slot, int action);
// Spawns an effect of that kind at the centre of an actor (owner 0); answers its slot.
int SpawnEffectOn(int slot, int kind, int param = 0, int variant = 0);
// A member's first turn: rand(0..60) + 50 with accessory 30, else + 70.
int MemberStartTimer(int ch);
