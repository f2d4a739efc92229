// Placeholder entry until the kit and the main loop land.
#include "shell/winmain.h"

int WinMain()
{
    return 0;
}
