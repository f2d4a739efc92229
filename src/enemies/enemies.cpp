// Enemy types and scripts. Not built yet: no enemy or effect has a script.
#include "enemies/enemies.h"

void InitEnemyTypes()
{
}

void RunEnemyActions(int, int)
{
}

void RunEffectActions(int, int)
{
}
