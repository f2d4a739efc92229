// Process entry: the game reads no command line; everything starts in WinMain.
#include "shell/winmain.h"

int main()
{
    return WinMain();
}
