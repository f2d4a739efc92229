// Enemy and effect scripts. Not built yet: no enemy or effect has a script.
#include "enemies/enemies.h"

void RunEnemyActions(int, int)
{
}

void RunEffectActions(int, int)
{
}
