// The desktop backend on SDL2: a window presenting the surface with nearest-neighbour scaling and
// vertical sync, keyboard, game controllers and joysticks with hot-plug, the mouse, and an audio
// device that pulls from the mixer. The conversions of raw device state live in input_map.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "backend.h"
#include "files.h"
#include "input_map.h"
#include "log.h"

namespace {

constexpr double kMinWindowScale = 0.5;
constexpr double kMaxWindowScale = 4.0;
constexpr int kAudioRate = 48000;
constexpr int kAudioBufferFrames = 1024;

double ClampScale(double s)
{
    if (!std::isfinite(s)) return 1.0;
    return std::clamp(s, kMinWindowScale, kMaxWindowScale);
}

// Standard error sent to /dev/null while it lives. The sound libraries beneath SDL write their own
// complaints there while SDL tries them (about nine lines on a machine without a sound device);
// what matters of them reaches the log once, in SDL's error.
class QuietStderr {
public:
    QuietStderr()
    {
        fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr()
    {
        fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

struct SdlPad {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;   // a plain joystick (not a game controller)
};

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override { Stop(); }

    int Start(const KitSettings& settings) override
    {
        if (started_) return 0;
        surfaceW_ = settings.width > 0 ? settings.width : 400;
        surfaceH_ = settings.height > 0 ? settings.height : 490;
        if (!settings.caption.empty()) caption_ = settings.caption;

        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        // The game keeps running while inactive; so do its pads.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            KitLog("cannot open the game window (no display?): %s", SDL_GetError());
            return -1;
        }
        videoUp_ = true;
        started_ = true;
        // With no display SDL falls back to drivers that show nothing; a player would see a game
        // running invisibly. Only a run that asks for such a driver by name gets one.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if ((!asked || !*asked) && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
            KitLog("cannot open the game window: no display");
            Stop();
            return -1;
        }
        noKeyboard_ = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) padsUp_ = true;
        else KitLog("game pads are not available: %s", SDL_GetError());

        const int w = int(std::lround(surfaceW_ * scaleX_));
        const int h = int(std::lround(surfaceH_ * scaleY_));
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        if (havePendingPos_) {
            x = pendingX_;
            y = pendingY_;
            KeepOnDisplays(w, h, &x, &y);
        }
        window_ = SDL_CreateWindow(caption_.c_str(), x, y, w, h, SDL_WINDOW_SHOWN);
        if (!window_) {
            KitLog("cannot open the game window: %s", SDL_GetError());
            Stop();
            return -1;
        }
        if (havePendingPos_) RememberPlacement(pendingX_, pendingY_);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            KitLog("no accelerated renderer (%s); drawing in software", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_ || !MakeTexture(surfaceW_, surfaceH_)) {
            KitLog("cannot draw into the game window: %s", SDL_GetError());
            Stop();
            return -1;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
        quit_ = false;
        return 0;
    }

    void Stop() override
    {
        if (audio_) {
            SDL_CloseAudioDevice(audio_);
            audio_ = 0;
        }
        if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioUp_ = false;
        pull_ = nullptr;
        for (int i = 0; i < 4; ++i) ClosePad(i);
        slots_ = PadSlots{};
        if (padsUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        padsUp_ = false;
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        placed_ = false;
        heldBeforeFocus_.fill(0);
        x11Display_ = nullptr;
        queryKeymap_ = nullptr;
        if (x11_) dlclose(x11_);
        x11_ = nullptr;
        x11Tried_ = false;
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoUp_ = false;
        if (started_) SDL_Quit();
        started_ = false;
    }

    int Pump() override
    {
        if (!window_) return 1;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {   // never waits: the game runs on while inactive
            switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) CatchKeysHeldBeforeFocus();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) heldBeforeFocus_.fill(0);
                break;
            case SDL_JOYDEVICEADDED:
                OpenPad(e.jdevice.which);
                break;
            case SDL_JOYDEVICEREMOVED:
                ClosePad(slots_.Detach(e.jdevice.which));
                break;
            default:
                break;
            }
        }
        return quit_ ? 1 : 0;
    }

    int Present(const uint32_t* rgb, int w, int h) override
    {
        if (!renderer_ || !rgb || w <= 0 || h <= 0) return -1;
        if ((w != textureW_ || h != textureH_) && !MakeTexture(w, h)) return -1;
        // 0x00RRGGBB is ARGB8888 with alpha 0; the texture is drawn without blending.
        if (SDL_UpdateTexture(texture_, nullptr, rgb, w * 4) != 0) return -1;
        SDL_RenderClear(renderer_);
        if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return -1;
        SDL_RenderPresent(renderer_);
        return 0;
    }

    void GetInput(InputSnapshot* out) override
    {
        *out = InputSnapshot();
        if (!window_) return;
        int count = 0;
        const uint8_t* keys = SDL_GetKeyboardState(&count);
        MapKeyboardState(keys, count, out->keys);
        AddKeysHeldBeforeFocus(out->keys);
        for (int i = 0; i < 4; ++i) out->pads[i] = ReadPad(pads_[i]);

        int mx = 0, my = 0, ww = 0, wh = 0;
        const uint32_t buttons = SDL_GetMouseState(&mx, &my);
        SDL_GetWindowSize(window_, &ww, &wh);
        WindowToSurface(mx, my, double(ww) / surfaceW_, double(wh) / surfaceH_, &out->mouseX, &out->mouseY);
        out->mouseButtons = ((buttons & SDL_BUTTON_LMASK) ? 1 : 0) | ((buttons & SDL_BUTTON_RMASK) ? 2 : 0) |
                            ((buttons & SDL_BUTTON_MMASK) ? 4 : 0);
    }

    int WaitForKeyboard(int maxMs) override
    {
        if (!window_) return 1;
        const int64_t end = NowMs() + maxMs;
        // Drivers without a keyboard (dummy, offscreen) never give the window one.
        while (!noKeyboard_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
            const int64_t left = end - NowMs();
            if (quit_ || left <= 0) return 1;
            SDL_Delay(Uint32(std::min<int64_t>(left, 10)));
            Pump();
        }
        return noKeyboard_ ? 1 : 0;
    }

    int64_t NowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void SleepMs(int ms) override
    {
        if (ms > 0) SDL_Delay(Uint32(std::min(ms, 1000)));
    }

    void GetDateTime(DateTimeRecord* out) override { KitTimeToDateTime(int64_t(time(nullptr)), out); }

    uint32_t RandomSeed() override
    {
        const uint64_t ns = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
        return uint32_t(ns ^ (ns >> 32));
    }

    void SetCaption(const char* utf8) override
    {
        caption_ = utf8 ? utf8 : "";
        if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
    }

    void SetWindowScale(double rx, double ry) override
    {
        scaleX_ = ClampScale(rx);
        scaleY_ = ClampScale(ry);
        if (!window_) return;
        const int w = int(std::lround(surfaceW_ * scaleX_));
        const int h = int(std::lround(surfaceH_ * scaleY_));
        SDL_SetWindowSize(window_, w, h);
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        const int oldX = x, oldY = y;
        KeepOnDisplays(w, h, &x, &y);
        if (x != oldX || y != oldY) {
            SDL_SetWindowPosition(window_, x, y);
            placed_ = false;
        }
    }

    // Where the window is, except that a window still where the kit put it for a position asked
    // for answers that position: the frame around it may have moved it from the position asked,
    // and a game that saves the position must find it as it was stored.
    void GetWindowPos(int* x, int* y) override
    {
        if (window_) {
            SDL_GetWindowPosition(window_, x, y);
            if (placed_ && *x == placedX_ && *y == placedY_) {
                *x = askedX_;
                *y = askedY_;
            }
        } else {
            *x = havePendingPos_ ? pendingX_ : 0;
            *y = havePendingPos_ ? pendingY_ : 0;
        }
    }

    void SetWindowPos(int x, int y) override
    {
        if (!window_) {
            pendingX_ = x;
            pendingY_ = y;
            havePendingPos_ = true;
            return;
        }
        const int askedX = x, askedY = y;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        KeepOnDisplays(w, h, &x, &y);
        SDL_SetWindowPosition(window_, x, y);
        RememberPlacement(askedX, askedY);
    }

    void OpenAudio(AudioPullFn fn) override
    {
        pull_ = fn;
        if (audio_ || !started_) return;
        std::string failure;
        SDL_AudioSpec have{};
        {
            QuietStderr quiet;
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                failure = SDL_GetError();
            } else {
                audioUp_ = true;
                SDL_AudioSpec want{};
                want.freq = kAudioRate;
                want.format = AUDIO_S16SYS;
                want.channels = 2;
                want.samples = kAudioBufferFrames;
                want.callback = &SdlBackend::AudioCallback;
                want.userdata = this;
                // Only the rate may differ from what we ask; SDL converts anything else for us.
                audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
                if (!audio_) {
                    failure = SDL_GetError();
                    SDL_QuitSubSystem(SDL_INIT_AUDIO);
                    audioUp_ = false;
                }
            }
        }
        if (!audio_) {
            KitLog("no sound device (%s); the game plays on without sound", failure.c_str());
            return;
        }
        audioRate_ = have.freq;
        SDL_PauseAudioDevice(audio_, 0);
    }

    void LockAudio() override
    {
        if (audio_) SDL_LockAudioDevice(audio_);
    }

    void UnlockAudio() override
    {
        if (audio_) SDL_UnlockAudioDevice(audio_);
    }

private:
    static void AudioCallback(void* userdata, Uint8* stream, int len)
    {
        SdlBackend* self = static_cast<SdlBackend*>(userdata);
        const int frames = len / int(2 * sizeof(int16_t));
        if (self->pull_) self->pull_(reinterpret_cast<int16_t*>(stream), frames, self->audioRate_);
        else std::memset(stream, 0, size_t(len));
    }

    // Keys held down since before the window had the keyboard. SDL learns of such a key only at
    // its next key event (an auto-repeat, half a second on, if the desktop repeats keys at all),
    // so a key held while the game starts would be missed. On X11 the server is asked which keys
    // are down when the window gets the keyboard; they count as held until they are let go or
    // SDL reports them itself.
    void CatchKeysHeldBeforeFocus()
    {
        uint8_t down[256];
        if (!QueryX11Keys(down)) return;
        int count = 0;
        uint8_t seen[256];
        MapKeyboardState(SDL_GetKeyboardState(&count), count, seen);
        for (int k = 0; k < 256; ++k) heldBeforeFocus_[size_t(k)] = (down[k] && !seen[k]) ? 1 : 0;
    }

    void AddKeysHeldBeforeFocus(uint8_t keys[256])
    {
        if (std::none_of(heldBeforeFocus_.begin(), heldBeforeFocus_.end(), [](uint8_t b) { return b != 0; })) return;
        uint8_t down[256];
        if (!QueryX11Keys(down)) std::memset(down, 0, sizeof down);
        for (int k = 0; k < 256; ++k) {
            uint8_t& held = heldBeforeFocus_[size_t(k)];
            if (!held) continue;
            if (keys[k] || !down[k]) held = 0;   // SDL has it now, or it was let go
            else keys[k] = held;
        }
    }

    // The keys down on the X server's keyboard, by DirectInput code; false off X11. Xlib is
    // SDL's own, reached at run time so that the game does not link it.
    bool QueryX11Keys(uint8_t out[256])
    {
#ifndef SDL_VIDEO_DRIVER_X11
        (void)out;
        return false;
#else
        if (!queryKeymap_) {
            if (x11Tried_) return false;
            x11Tried_ = true;
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            if (!window_ || !SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return false;
            x11_ = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
            if (!x11_) return false;
            queryKeymap_ = reinterpret_cast<QueryKeymapFn>(dlsym(x11_, "XQueryKeymap"));
            x11Display_ = info.info.x11.display;
            if (!queryKeymap_) return false;
        }
        char keymap[32] = {};
        queryKeymap_(x11Display_, keymap);
        MapX11Keymap(reinterpret_cast<const uint8_t*>(keymap), out);
        return true;
#endif
    }

    bool MakeTexture(int w, int h)
    {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        textureW_ = textureH_ = 0;
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        textureW_ = w;
        textureH_ = h;
        return true;
    }

    void RememberPlacement(int askedX, int askedY)
    {
        askedX_ = askedX;
        askedY_ = askedY;
        SDL_GetWindowPosition(window_, &placedX_, &placedY_);
        placed_ = true;
    }

    // Keeps the window and its frame (when the desktop has put one around it) on the displays.
    void KeepOnDisplays(int w, int h, int* x, int* y)
    {
        std::vector<ScreenRect> displays;
        const int n = SDL_GetNumVideoDisplays();
        for (int i = 0; i < n; ++i) {
            SDL_Rect r;
            if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
                displays.push_back(ScreenRect{r.x, r.y, r.w, r.h});
        }
        WindowBorders borders;
        if (!window_ || SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
            borders = WindowBorders{};
        KeepWindowOnDisplays(displays, w, h, x, y, borders);
    }

    void OpenPad(int deviceIndex)
    {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        if (id < 0 || slots_.Find(id) >= 0) return;
        const int slot = slots_.Attach(id);
        if (slot < 0) return;   // four pads already
        SdlPad& pad = pads_[slot];
        if (SDL_IsGameController(deviceIndex)) pad.controller = SDL_GameControllerOpen(deviceIndex);
        else pad.joystick = SDL_JoystickOpen(deviceIndex);
        if (!pad.controller && !pad.joystick) {
            KitLog("cannot open game pad %d: %s", slot + 1, SDL_GetError());
            slots_.Detach(id);
        }
    }

    // Closes the devices of a pad number; the numbering itself is kept by slots_.
    void ClosePad(int slot)
    {
        if (slot < 0 || slot >= 4) return;
        SdlPad& pad = pads_[slot];
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        if (pad.joystick) SDL_JoystickClose(pad.joystick);
        pad = SdlPad{};
    }

    static PadSnapshot ReadPad(const SdlPad& pad)
    {
        if (SDL_GameController* gc = pad.controller) {
            static const SDL_GameControllerButton kOrder[kControllerButtons] = {
                SDL_CONTROLLER_BUTTON_A,            SDL_CONTROLLER_BUTTON_B,
                SDL_CONTROLLER_BUTTON_X,            SDL_CONTROLLER_BUTTON_Y,
                SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                SDL_CONTROLLER_BUTTON_BACK,         SDL_CONTROLLER_BUTTON_START,
                SDL_CONTROLLER_BUTTON_LEFTSTICK,    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
            };
            ControllerRaw raw;
            raw.leftX = SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTX);
            raw.leftY = SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTY);
            for (int n = 0; n < kControllerButtons; ++n) raw.buttons[n] = SDL_GameControllerGetButton(gc, kOrder[n]);
            raw.dpadUp = SDL_GameControllerGetButton(gc, SDL_CONTROLLER_BUTTON_DPAD_UP);
            raw.dpadDown = SDL_GameControllerGetButton(gc, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            raw.dpadLeft = SDL_GameControllerGetButton(gc, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            raw.dpadRight = SDL_GameControllerGetButton(gc, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            return PadFromController(raw);
        }
        if (SDL_Joystick* js = pad.joystick) {
            JoystickRaw raw;
            raw.axes.resize(size_t(std::max(SDL_JoystickNumAxes(js), 0)));
            for (size_t a = 0; a < raw.axes.size(); ++a) raw.axes[a] = SDL_JoystickGetAxis(js, int(a));
            raw.buttons.resize(size_t(std::max(SDL_JoystickNumButtons(js), 0)));
            for (size_t b = 0; b < raw.buttons.size(); ++b) raw.buttons[b] = SDL_JoystickGetButton(js, int(b));
            raw.hasHat = SDL_JoystickNumHats(js) > 0;
            if (raw.hasHat) raw.hat = SDL_JoystickGetHat(js, 0);
            return PadFromJoystick(raw);
        }
        return PadSnapshot{};
    }

    bool started_ = false;
    bool videoUp_ = false;
    bool padsUp_ = false;
    bool audioUp_ = false;
    bool quit_ = false;
    bool noKeyboard_ = false;
    std::array<uint8_t, 256> heldBeforeFocus_{};
    typedef int (*QueryKeymapFn)(void*, char[32]);
    void* x11_ = nullptr;
    bool x11Tried_ = false;
    void* x11Display_ = nullptr;   // SDL's connection to the X server
    QueryKeymapFn queryKeymap_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int surfaceW_ = 400, surfaceH_ = 490;
    double scaleX_ = 1.0, scaleY_ = 1.0;
    std::string caption_;
    int pendingX_ = 0, pendingY_ = 0;
    bool havePendingPos_ = false;
    bool placed_ = false;   // the window was put at (placedX_, placedY_) for (askedX_, askedY_)
    int askedX_ = 0, askedY_ = 0, placedX_ = 0, placedY_ = 0;
    SDL_AudioDeviceID audio_ = 0;
    AudioPullFn pull_ = nullptr;
    int audioRate_ = kAudioRate;
    SdlPad pads_[4];
    PadSlots slots_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend()
{
    return std::make_unique<SdlBackend>();
}
