// Our multimedia kit: the only door from the game to the window, drawing, sound, input, time and
// files. Plain functions with int handles; 0 on success and -1 on failure unless noted.
//
// Handles: one counter shared by images and sounds, starting at 1 and never reused; 0 and -1 are
// never valid. Any operation on a handle that is not live does nothing and answers -1.
// Colours are 0x00RRGGBB. The drawing surface is 32-bit, x right, y down; every rectangle is
// right- and bottom-exclusive.
#pragma once

#include <cstddef>
#include <cstdint>

// Local date and time (also used by the file layer's find records).
struct DateTimeRecord {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// XInput-style pad state: only the D-pad bytes are read by the game (non-zero = pressed).
struct JoypadXState {
    uint8_t up;
    uint8_t down;
    uint8_t left;
    uint8_t right;
};

// DirectInput-style pad state: the first point-of-view hat in hundredths of a degree clockwise
// from up (0, 4500, ..., 31500), -1 when centred or missing.
struct JoypadDirectState {
    int pov;
};

// ---------------------------------------------------------------------------------------------
// System and window
int ChangeWindowMode(int windowed);          // 1: windowed (the only mode we offer)
int SysSetAlwaysRun(int on);                 // keep running while inactive
int SysSetWindowCaption(const char* utf8);   // UTF-8 caption
int SysInitKit();                            // window, drawing, sound, input, file layer; -1 on failure
int SysEndKit();                             // releases everything; saves nothing
int SysProcessMessages();                    // pumps events; non-zero once the window was closed
int64_t SysGetNowMs();                       // monotonic milliseconds
int SysGetDateTime(DateTimeRecord* out);     // local date and time
int SysGetRand(int max);                     // uniform 0..max inclusive; max <= 0 gives 0
int SysGetWindowPos(int* x, int* y);
int SysSetWindowPos(int x, int y);           // kept on a visible display
int SysSetWindowScale(double rx, double ry); // ry <= 0 takes rx
int SysDeleteHandle(int handle, int flags);  // frees an image or sound; flags are ignored

// Stand-ins for the two Windows calls the game makes.
void Sleep(int ms);                                            // virtual in headless runs
int CreateDirectoryA(const char* path, void* securityAttributes); // non-zero on success

// ---------------------------------------------------------------------------------------------
// Screen and drawing
int GfxSetScreenMode(int width, int height, int depth, int refresh);
int GfxSetDrawTarget(int target);            // -2: the back buffer
int GfxSetDrawFilter(int filter);            // 0: nearest neighbour (the only filter)
int GfxSetTransColor(int r, int g, int b);   // colour key of pictures loaded afterwards
int GfxFlipScreen();                         // presents; -1 when the kit is not running
int GfxClearDrawScreen();                    // whole surface to black, ignoring the draw area
int GfxSetDrawArea(int x1, int y1, int x2, int y2);
int GfxResetDrawArea();
int GfxGetColor(int r, int g, int b);        // 0x00RRGGBB
int GfxDrawBox(int x1, int y1, int x2, int y2, int colour, int fill);

int GfxLoadImage(const char* path, int flags);                 // TGA or JPEG; -1 on failure
int GfxDeriveImage(int x, int y, int w, int h, int source);    // shares the source's pixels

// Image draws. trans 1: the picture's alpha blended source-over; 0: opaque copy.
int GfxDrawImage(int x, int y, int image, int trans);
int GfxDrawImageMirrored(int x, int y, int image, int trans);
int GfxDrawImageStretched(int x1, int y1, int x2, int y2, int image, int trans);
int GfxDrawImageRotated(int cx, int cy, double scale, double radians, int image, int trans, int mirror);
int GfxDrawImageRotatedXY(int x, int y, int pivotX, int pivotY, double scaleX, double scaleY,
                          double radians, int image, int trans, int mirror);
int GfxDrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int image, int trans, int mirror);

// Size of a live image (a convenience for tools and tests; the game reads sizes from its records).
int GfxGetImageSize(int image, int* w, int* h);

// ---------------------------------------------------------------------------------------------
// Text (the kit's own small bitmap font; ASCII, other characters draw as a box)
int TxtSetFontSize(int size);
int TxtDrawString(int x, int y, const char* text, int colour, int edgeColour);
int TxtPrintfScreenLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------------------------
// Sound
int SndLoad(const char* path, int voices, int handle);         // WAV or Ogg Vorbis; handle -1: new
int SndPlay(int handle, int type, int fromStart);              // type 1 once, 3 looped
int SndStop(int handle);
int SndSetVolume(int volume, int handle);                      // 0..255, clamped
int SndSetLoopPos(int ms, int handle);                         // where a looped play restarts

// ---------------------------------------------------------------------------------------------
// Input
int InpGetKeyStateAll(char keys[256]);      // byte k non-zero while DirectInput key k is down
// Waits, taking the window's events, until the game window has the keyboard or maxMs of real
// time have passed, then takes a fresh input snapshot: a key held since before the window had
// the keyboard is down in it. 0 with the keyboard, 1 without, -1 when the kit is not running.
int InpWaitForKeyboard(int maxMs);
int InpGetJoypadBits(int pad);              // pad 1..4; 0 for a missing pad
int InpGetJoypadXState(int pad, JoypadXState* state);        // -1 (zeroed) unless a game controller
int InpGetJoypadDirectState(int pad, JoypadDirectState* state);
int InpGetMouseButtons();                   // bit 0 left, 1 right, 2 middle
int InpGetMousePoint(int* x, int* y);       // surface pixels
