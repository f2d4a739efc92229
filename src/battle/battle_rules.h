// What the battle's own files share and nobody else needs.
#pragma once

#include "enemies/enemies.h"

// DIFFICULTY of the record being played, 0..3.
int BattleDifficulty();
// The type record of the enemy in a combatant's place (4..7).
const EnemyType& PlaceType(int combatant);
