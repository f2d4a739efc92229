// The auto-map over the field. Not built yet: nothing is drawn (the cells visited are marked by
// the field view all the same).
#include "dungeon/dungeon.h"

void DrawAutoMap()
{
}
