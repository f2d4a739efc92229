// The ending. Not built yet: it runs no screen.
#include "state/state.h"

int gEndingStep;

void RunEnding()
{
}
