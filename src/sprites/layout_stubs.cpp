// Layouts not built yet: each leaves its slot as the loader left it. The issues that build a
// family move its routines out of this file.
#include "sprites/sprites.h"

