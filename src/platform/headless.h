// Control of the headless backend, for tests and automation. Every function acts on the headless
// backend in use and does nothing when the kit runs on another backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend.h"

// Input for the following passes (a pass ends with SysProcessMessages reading the snapshot).
void HeadlessSetKey(int dik, int down);
void HeadlessReleaseAllKeys();
void HeadlessSetPad(int pad, const PadSnapshot& state);   // pad 1..4
void HeadlessSetMouse(int x, int y, int buttons);

// Input script: one event a line, "<frame> <key> <frames held>", key by name (Z, X, UP, RCTRL,
// ...) or DirectInput code, '#' starts a comment. Frames count SysProcessMessages calls from 0.
// Returns 0, or -1 with the bad line logged.
int HeadlessLoadInputScript(const std::string& text);
int HeadlessKeyCode(const std::string& name);   // DirectInput code of a key name, -1 if unknown

// Failures and quitting, to test the loop's ends.
void HeadlessRequestQuit();                     // the next SysProcessMessages answers non-zero
void HeadlessSetFailures(int pump, int clear, int flip);   // non-zero: that call fails

// Virtual clock: advances only through Sleep and, by the set step, at each flip.
void HeadlessSetNowMs(int64_t ms);
void HeadlessSetFlipStepMs(int ms);
// The window gets the keyboard at this virtual time (default 0, from the start): until then the
// game sees no key, as with a desktop window that has not been given the keyboard yet.
void HeadlessSetKeyboardAtMs(int64_t ms);
const std::vector<int>& HeadlessSleeps();       // every Sleep asked, in order
void HeadlessSetDateTime(const DateTimeRecord& dt);

// Frames: the last presented surface (0x00RRGGBB) and the number of flips.
const std::vector<uint32_t>& HeadlessFramebuffer();
int HeadlessFlipCount();
int HeadlessFrameNumber();                      // SysProcessMessages calls so far

// Window state as the kit was asked to set it.
double HeadlessWindowScale();    // across
double HeadlessWindowScaleY();   // down

// The random seed handed to the kit at its start (default fixed: kHeadlessDefaultSeed).
constexpr uint32_t kHeadlessDefaultSeed = 20160714u;
void HeadlessSetSeed(uint32_t seed);

// Screenshots: "dir:f1,f2,..." saves the flips of those frames (counted like the input script)
// as dir/frameNNNNN.png. 0, or -1 with the reason logged.
int HeadlessSetShots(const std::string& form);

// Non-zero once a screenshot asked for could not be saved, or (after the kit's end) was asked
// for a frame the run never showed. Automation must not take such a run for a success.
int HeadlessRunFailed();

// The largest input script RAVELKEEP_INPUT may name; it must be a regular file.
constexpr int64_t kMaxInputScriptBytes = int64_t(16) << 20;

// Applies RAVELKEEP_INPUT, RAVELKEEP_SHOTS and RAVELKEEP_SEED to the headless backend in use.
// 0, or -1 with the reason logged.
int HeadlessConfigureFromEnvironment();

// Asked by the screen clear: non-zero when a test made it fail.
int KitHeadlessClearFails();

// PNG of a 0x00RRGGBB buffer; 0 or -1.
int WritePng(const char* path, const uint32_t* rgb, int w, int h);
