// Enemy scripts. Not built yet: no enemy has a script.
#include "enemies/enemies.h"

void RunEnemyActions(int, int)
{
}
