// The seam between the kit and the outside world. The SDL backend serves a real desktop; the
// headless backend serves tests and automation (virtual clock, scripted input, no window).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit.h"

struct PadSnapshot {
    int connected = 0;
    int gameController = 0;   // counts as an XInput pad
    int bits = 0;             // kit pad bits: 0 down, 1 left, 2 right, 3 up, 4+n button n
    JoypadXState dpad{};      // D-pad bytes, game controllers only
    int pov = -1;             // hat in hundredths of a degree, -1 centred
};

struct InputSnapshot {
    uint8_t keys[256] = {};   // by DirectInput key code
    PadSnapshot pads[4];
    int mouseX = 0;           // surface pixels
    int mouseY = 0;
    int mouseButtons = 0;
};

struct KitSettings {
    int width = 400;
    int height = 490;
    int windowed = 1;
    int alwaysRun = 1;
    std::string caption;
};

// A pull source of 16-bit stereo samples (the mixer); called on the audio thread.
typedef void (*AudioPullFn)(int16_t* out, int frames, int rate);

class Backend {
public:
    virtual ~Backend() = default;
    virtual int Start(const KitSettings& settings) = 0;   // 0, or -1 with a logged reason
    virtual void Stop() = 0;
    virtual int Pump() = 0;                               // non-zero once closed
    virtual int Present(const uint32_t* rgb, int w, int h) = 0;   // 0 or -1
    virtual void GetInput(InputSnapshot* out) = 0;
    // Waits (taking events) until the window has the keyboard or maxMs have passed: 0 with the
    // keyboard, 1 without. Never longer than maxMs, also where no keyboard can ever come.
    virtual int WaitForKeyboard(int maxMs) = 0;
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
    virtual void GetDateTime(DateTimeRecord* out) = 0;
    virtual uint32_t RandomSeed() = 0;
    virtual void SetCaption(const char* utf8) = 0;
    virtual void SetWindowScale(double rx, double ry) = 0;   // the kit has resolved ry <= 0
    virtual void GetWindowPos(int* x, int* y) = 0;
    virtual void SetWindowPos(int x, int y) = 0;
    // Audio: the device (if any) pulls from fn; lock/unlock guard the mixer's state.
    virtual void OpenAudio(AudioPullFn fn) = 0;
    virtual void LockAudio() = 0;
    virtual void UnlockAudio() = 0;
};

// The backend in use. Chosen at SysInitKit unless one was installed: headless when
// RAVELKEEP_HEADLESS=1, SDL otherwise.
Backend* KitBackend();
void KitInstallBackend(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> MakeSdlBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();
// At SysInitKit: keeps the backend in place (installed by a test, or left by an earlier start),
// else makes one as above; a headless one made here takes the RAVELKEEP_* settings.
// 0, or -1 with the reason logged.
int KitPrepareBackend();
