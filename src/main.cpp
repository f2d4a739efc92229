// Process entry: the game reads no command line; everything starts in WinMain.
#include "platform/headless.h"
#include "shell/winmain.h"

int main()
{
    int status = WinMain();
    // A headless run whose screenshots are missing has failed, whatever the game made of it.
    if (status == 0 && HeadlessRunFailed()) status = 1;
    return status;
}
