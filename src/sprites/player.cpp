// The party members' sheets: one layout per character graphic 0..5.
#include "sprites/layout_data.h"
#include "sprites/sprites.h"

namespace {

// The slot is gCurrentSheet, which the loader has set. Every frame of a sheet is drawn with the
// sheet's offset; 48-high cells sit lower on some sheets.
void RunPlayerSheet(const PlayerSheet& sheet)
{
    BeginFrameLayout();
    const FrameRunTable tables[] = {sheet.cells, sheet.chains};
    StageLayout(sheet.last, tables, 2);
    for (int i = 0; i <= sheet.last; ++i) {
        gFrameStaging.offsetX[i] = sheet.offX;
        gFrameStaging.offsetY[i] = gFrameStaging.h[i] == 48 ? sheet.offY48 : sheet.offY;
    }
    StoreFrameLayout();
    CutFrames(gLastFrame);
}

}  // namespace

void SetPlayerFrameLayout00() { RunPlayerSheet(kPlayerSheets[0]); }
void SetPlayerFrameLayout01() { RunPlayerSheet(kPlayerSheets[1]); }
void SetPlayerFrameLayout02() { RunPlayerSheet(kPlayerSheets[2]); }
void SetPlayerFrameLayout03() { RunPlayerSheet(kPlayerSheets[3]); }
void SetPlayerFrameLayout04() { RunPlayerSheet(kPlayerSheets[4]); }
void SetPlayerFrameLayout05() { RunPlayerSheet(kPlayerSheets[5]); }

// The loader only passes graphics 0..5; any other number builds nothing here either.
void SetPlayerFrameLayout(int graphic)
{
    switch (graphic) {
    case 0: SetPlayerFrameLayout00(); break;
    case 1: SetPlayerFrameLayout01(); break;
    case 2: SetPlayerFrameLayout02(); break;
    case 3: SetPlayerFrameLayout03(); break;
    case 4: SetPlayerFrameLayout04(); break;
    case 5: SetPlayerFrameLayout05(); break;
    default: break;
    }
}
