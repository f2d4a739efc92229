// The kit's system operations: start and end, the message pump, time, random numbers, the window
// and the input snapshot the game reads. The backend does the work; this file keeps the rules.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>

#include <sys/stat.h>

#include <cerrno>

#include "backend.h"
#include "files.h"
#include "handles.h"
#include "kit.h"
#include "kit_gfx.h"
#include "kit_parse.h"
#include "kit_state.h"
#include "log.h"
#include "mixer.h"
#include "stream.h"

namespace {

std::mt19937 gRand;
int gLockFd = -1;
char gStartDir[512];
int64_t gFrameLimit = -1;    // RAVELKEEP_FRAMES; -1 without a limit
int64_t gProcessCalls = 0;   // SysProcessMessages calls since the start

int64_t SteadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// RAVELKEEP_FRAMES: 0, or -1 with the reason logged.
int ReadFrameLimit()
{
    gFrameLimit = -1;
    const char* text = getenv("RAVELKEEP_FRAMES");
    if (!text || !*text) return 0;
    int64_t n;
    if (!KitParseInt(text, &n) || n < 0) {
        KitLog("RAVELKEEP_FRAMES is not a number of frames: %s", text);
        return -1;
    }
    gFrameLimit = n;
    return 0;
}

// The reason is already logged where it arose; the caller says what it means for the player.
int StartFailed()
{
    SysUnlockFolder(gLockFd);
    gLockFd = -1;
    return -1;   // the log stays open so the caller's own line reaches Log.txt too
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings taken at the start

int ChangeWindowMode(int windowed)
{
    if (!windowed) return -1;   // windowed is the only mode we offer
    gKit.settings.windowed = 1;
    return 0;
}

int SysSetAlwaysRun(int on)
{
    gKit.settings.alwaysRun = on ? 1 : 0;
    return 0;
}

int SysSetWindowCaption(const char* utf8)
{
    if (!utf8) return -1;
    gKit.settings.caption = utf8;
    if (gKit.running) KitBackend()->SetCaption(utf8);
    return 0;
}

int GfxSetScreenMode(int width, int height, int depth, int refresh)
{
    (void)refresh;   // a window has no refresh rate of its own
    if (gKit.running || width <= 0 || height <= 0 || width > 4096 || height > 4096 || depth != 32)
        return -1;
    gKit.settings.width = width;
    gKit.settings.height = height;
    return 0;
}

int GfxSetDrawTarget(int target)
{
    return target == -2 ? 0 : -1;   // the back buffer is the only target
}

int GfxSetDrawFilter(int filter)
{
    return filter == 0 ? 0 : -1;    // nearest neighbour is the only filter
}

// ---------------------------------------------------------------------------------------------
// Start and end

int SysInitKit()
{
    if (gKit.running) {
        KitLog("the kit is already running");
        return -1;
    }
    char cwd[4096];
    if (SysGetCurrentDir(cwd, sizeof(cwd)) != 0) {
        KitLog("cannot read the start-up folder");
        return -1;
    }
    KitSetRootDir(cwd);
    if (gKit.lockInstance) {
        gLockFd = SysLockFolder(cwd);
        if (gLockFd < 0) {
            int err = errno;
            // Continue the log, never restart it: it belongs to the copy that holds the lock.
            KitLogOpenAppend();
            if (err == EWOULDBLOCK)
                KitLog("another copy of the game is already running in %s", cwd);
            else
                KitLog("cannot lock %s/.ravelkeep.lock: %s", cwd, strerror(err));
            return StartFailed();
        }
    }
    KitLogOpen();
    if (ReadFrameLimit() != 0 || KitPrepareBackend() != 0) return StartFailed();
    Backend* backend = KitBackend();
    if (backend->Start(gKit.settings) != 0) return StartFailed();
    KitSoundStart();

    KitFileLayerStart();
    SelectStreamFunctions(nullptr);
    if (StreamGetDir(gStartDir) != 0) gStartDir[0] = 0;
    gRand.seed(backend->RandomSeed());
    KitGfxStart(gKit.settings.width, gKit.settings.height);
    gKit.input = InputSnapshot();
    gProcessCalls = 0;
    gKit.running = 1;
    return 0;
}

int SysEndKit()
{
    if (!gKit.running) return -1;
    if (gStartDir[0]) StreamSetDir(gStartDir);
    KitFileLayerEnd();
    KitGfxEnd();
    HandleDeleteAll();
    KitSoundEnd();
    KitBackend()->Stop();
    gKit.running = 0;
    KitLogClose();
    SysUnlockFolder(gLockFd);
    gLockFd = -1;
    return 0;
}

int SysProcessMessages()
{
    if (!gKit.running) return -1;
    if (gFrameLimit >= 0 && gProcessCalls >= gFrameLimit) return 1;
    ++gProcessCalls;
    Backend* backend = KitBackend();
    int result = backend->Pump();
    backend->GetInput(&gKit.input);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Time and chance

int64_t SysGetNowMs()
{
    Backend* backend = KitBackend();
    return backend ? backend->NowMs() : SteadyNowMs();
}

int SysGetDateTime(DateTimeRecord* out)
{
    if (!out) return -1;
    if (Backend* backend = KitBackend())
        backend->GetDateTime(out);
    else
        KitTimeToDateTime(int64_t(time(nullptr)), out);
    return 0;
}

KitRandHook gKitRandHook = nullptr;

// Uniform over 0..max: raw 32-bit draws at or above the largest multiple of (max + 1) that fits
// in 2^32 are drawn again, and the rest is taken modulo (max + 1). One draw almost always.
int SysGetRand(int max)
{
    if (gKitRandHook) {
        int r = gKitRandHook(max);
        if (max <= 0 || r < 0) return 0;
        return r > max ? max : r;
    }
    if (max <= 0) return 0;
    const uint64_t range = uint64_t(max) + 1;
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % range);
    uint64_t r;
    do {
        r = gRand();
    } while (r >= limit);
    return int(r % range);
}

void Sleep(int ms)
{
    if (Backend* backend = KitBackend())
        backend->SleepMs(ms);
    else if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int CreateDirectoryA(const char* path, void* securityAttributes)
{
    (void)securityAttributes;
    if (!path || !*path) return 0;
    if (mkdir(path, 0777) == 0) return 1;
    int err = errno;
    struct stat st;
    if (err == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode)) return 0;   // kept as it is
    KitLog("cannot create the folder %s: %s", path,
           err == EEXIST ? "a file of that name is in the way" : strerror(err));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Window

int SysGetWindowPos(int* x, int* y)
{
    if (!x || !y || !gKit.running) return -1;
    KitBackend()->GetWindowPos(x, y);
    return 0;
}

int SysSetWindowPos(int x, int y)
{
    if (!gKit.running) return -1;
    KitBackend()->SetWindowPos(x, y);
    return 0;
}

int SysSetWindowScale(double rx, double ry)
{
    if (ry <= 0) ry = rx;
    if (!gKit.running || !std::isfinite(rx) || !std::isfinite(ry) || rx <= 0) return -1;
    KitBackend()->SetWindowScale(rx, ry);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Input: the snapshot taken by the last SysProcessMessages

namespace {
// A connected pad's snapshot, or null for a missing pad or a number outside 1..4.
const PadSnapshot* Pad(int pad)
{
    if (!gKit.running || pad < 1 || pad > 4) return nullptr;
    const PadSnapshot* p = &gKit.input.pads[pad - 1];
    return p->connected ? p : nullptr;
}
}  // namespace

int InpGetKeyStateAll(char keys[256])
{
    if (!keys) return -1;
    if (!gKit.running) {
        memset(keys, 0, 256);
        return -1;
    }
    memcpy(keys, gKit.input.keys, 256);
    return 0;
}

int InpWaitForKeyboard(int maxMs)
{
    if (!gKit.running) return -1;
    Backend* backend = KitBackend();
    const int result = backend->WaitForKeyboard(std::max(maxMs, 0));
    backend->GetInput(&gKit.input);
    return result;
}

int InpGetJoypadBits(int pad)
{
    const PadSnapshot* p = Pad(pad);
    return p ? p->bits : 0;
}

int InpGetJoypadXState(int pad, JoypadXState* state)
{
    if (!state) return -1;
    *state = JoypadXState{};
    const PadSnapshot* p = Pad(pad);
    if (!p || !p->gameController) return -1;
    *state = p->dpad;
    return 0;
}

int InpGetJoypadDirectState(int pad, JoypadDirectState* state)
{
    if (!state) return -1;
    const PadSnapshot* p = Pad(pad);
    state->pov = p ? p->pov : -1;
    return p ? 0 : -1;
}

int InpGetMouseButtons()
{
    return gKit.running ? gKit.input.mouseButtons : 0;
}

int InpGetMousePoint(int* x, int* y)
{
    if (!x || !y) return -1;
    *x = gKit.running ? gKit.input.mouseX : 0;
    *y = gKit.running ? gKit.input.mouseY : 0;
    return gKit.running ? 0 : -1;
}
