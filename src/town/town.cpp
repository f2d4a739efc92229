// The town. Not built yet: the hub runs no screen.
#include "town/town.h"

void RunTownScene()
{
}
