// Program entry and the least main loop: the kit starts with the game's screen settings and
// frames are cleared and presented until the window closes or a kit call fails.
#include "shell/winmain.h"

#include "platform/kit.h"

int WinMain()
{
    ChangeWindowMode(1);
    SysSetAlwaysRun(1);
    GfxSetScreenMode(400, 490, 32, 60);
    SysSetWindowCaption("レイヴルキープ ver2016-07-14");
    if (SysInitKit() != 0) {
        // The kit has logged why; nothing is saved and the run counts as failed.
        TxtPrintfScreenLog("the game could not start and ends");
        return 1;
    }
    while (SysProcessMessages() == 0 && GfxClearDrawScreen() == 0 && GfxFlipScreen() == 0) {
    }
    SysEndKit();
    return 0;
}
