// What the title screens share among themselves (private to the game state): the pictures they
// draw by id, the common look, and the first-frame flags the title flow's reset clears.
#pragma once

#include "shell/shell.h"   // the hand, scroll arrows, wiggles and wipe of every list
#include "state/state.h"

// Image ids of the title screens.
namespace TitleImage {
enum : int {
    GRADATION = 0,      // "img/Gradation.tga"
    TEXT_PLAIN = 6,     // "img/%02d/TextNotAlpha.tga"
    LOGO = 10,          // the start-up logo
    TITLE_PICTURE = kTitlePicture,
    TILE = 19,          // "img/TitleCommon.tga": the menu background's tile
    BAR = 23,           // colour cells: highlight bars and bands
    EFFECT = 31,        // "img/Effect.tga": knobs, badges, sparkles
    FILL = 43,          // colour cells: the dimming behind the award list's questions
    LINE = 56,          // colour cells: thumbs, strike lines, the dimming
    BOX = 59,           // colour cells: the box over an unchosen item
    SLOT_LIST = 64,     // "img/DataSelect.tga"
    UNDER_TEXT = 70,    // the description band's lines
    TITLE_TEXT = 77,    // headings and menu rows
    SHOP_TEXT = 103,    // the shop's item names and descriptions
};
}

// The description band along the bottom of the upper view: a window with line `frame` of the
// under-text sheet, shown from the left up to the fraction `reveal` (0..1, more shows it whole).
void DrawTitleBand(int frame, float reveal);
void DrawTitleBandWindow();   // the band's window alone
// A frame drawn `times` times over itself, centred on (x, y) at scale 1: the more copies, the
// stronger a translucent picture shows, so a changing count fades it. Below 1 draws nothing.
void DrawFrameStacked(float x, float y, int id, int frame, int times);
// Colour cell `cell` of the colour picture `id` stretched over the whole upper view `times`
// times (washes, flashes and fades).
void DrawViewLayers(int id, int cell, int times);
// Syega won: added to the balance and to the total earned, and counted into the syega panel.
void GainSyega(int amount);
// Drawn after each title screen's own picture: the story event, the award banner, the saved
// notice, the key captions of the lower view (unless `captions` is 0) and the syega panel.
void DrawTitleOverlays(int captions = 1);

// Counts a frame counter up, stopping at the largest int.
void CountUp(int& counter);

// First-frame flags of the screens (0: the screen sets itself up on its next frame).
extern int gBootStarted;
extern int gOpeningStarted;
extern int gTitleScreenStarted;
extern int gTitleKeyCounter;   // frames since the title screen took its key, 0 while waiting
extern int gTitleDebugCursor;  // the row of the title screen's debug menu
extern int gOpeningPaused;     // 1 while the opening stands still (debug mode)
extern int gManualOpen;
