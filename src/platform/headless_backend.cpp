// The headless backend: no window and no audio device. Time is virtual (it moves only when the
// game sleeps or flips), input comes from the test or from an input script, and every presented
// frame is kept so tests and automation can look at it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "headless.h"
#include "kit_parse.h"
#include "log.h"

namespace {

// Stands in for a window and audio device with state that tests and automation drive. Each Pump
// starts one pass: it rebuilds the input snapshot from manually set keys, pads and mouse plus the
// scripted key presses due on that pass, then answers quit or a forced failure. Present keeps a
// copy of the frame, moves the virtual clock by the flip step and saves any screenshot asked for
// that pass; SleepMs and WaitForKeyboard are the only other ways time advances. The free Headless*
// functions reach the backend through Active() and do nothing when another backend is in use. A
// script event holds one key down for `held` passes starting at pass `frame`.
struct ScriptEvent {
    int64_t frame;
    int key;
    int64_t held;
};

class HeadlessBackend final : public Backend {
public:
    int Start(const KitSettings&) override { return 0; }
    void Stop() override { ReportMissingShots(); }

    int Pump() override
    {
        // f numbers this pass from 0. Manual keys are copied first and scripted keys are set over
        // them, so a script can press a key but never release one held by hand. An event "10 Z 3"
        // holds Z on passes 10, 11 and 12, since f - 10 must be below 3.
        int64_t f = frame++;
        memcpy(current.keys, manualKeys, sizeof(manualKeys));
        for (const ScriptEvent& e : script)
            if (f >= e.frame && f - e.frame < e.held) current.keys[e.key] = 0x80;
        for (int i = 0; i < 4; ++i) current.pads[i] = pads[i];
        current.mouseX = mouseX;
        current.mouseY = mouseY;
        current.mouseButtons = mouseButtons;
        // The snapshot is rebuilt before quit or failure is answered, so the game still sees this
        // pass's input; quit takes precedence over failPump.
        if (quit) return 1;
        return failPump ? -1 : 0;
    }

    int Present(const uint32_t* rgb, int w, int h) override
    {
        // A forced or rejected flip leaves the kept frame, flip count and clock as they were.
        if (failFlip || !rgb || w <= 0 || h <= 0) return -1;
        framebuffer.assign(rgb, rgb + size_t(w) * size_t(h));
        width = w;
        height = h;
        ++flips;
        // The virtual clock moves only here and in SleepMs; with a flip step of 0 a loop that only
        // flips never sees time pass.
        now += flipStep;
        int64_t shown = frame - 1;   // the pass whose SysProcessMessages was call number frame - 1
        // SaveShot erases the frame from shotFrames, so a second flip in the same pass saves
        // nothing more.
        if (shotFrames.count(shown)) SaveShot(shown);
        return 0;
    }

    // Only the keys are hidden before keyboardAtMs; pads and mouse pass through unchanged.
    void GetInput(InputSnapshot* out) override
    {
        *out = current;
        if (now < keyboardAtMs) memset(out->keys, 0, sizeof(out->keys));   // not the window's yet
    }
    // Sleeps virtually toward keyboardAtMs, at most maxMs at a time, answering 1 while the time is
    // still not reached. With now 0, keyboardAtMs 500 and maxMs 200: two calls sleep 200 each and
    // answer 1, the third sleeps 100 and answers 0.
    int WaitForKeyboard(int maxMs) override
    {
        if (now >= keyboardAtMs) return 0;
        if (keyboardAtMs - now > maxMs) {
            SleepMs(maxMs);
            return 1;
        }
        SleepMs(int(keyboardAtMs - now));
        return 0;
    }
    int64_t NowMs() override { return now; }
    // Every request is recorded, zero and negative ones included, but only a positive one moves
    // the clock.
    void SleepMs(int ms) override
    {
        sleeps.push_back(ms);
        if (ms > 0) now += ms;
    }
    void GetDateTime(DateTimeRecord* out) override { *out = date; }
    uint32_t RandomSeed() override { return seed; }
    void SetCaption(const char*) override {}
    void SetWindowScale(double rx, double ry) override
    {
        scaleX = rx;
        scaleY = ry;
    }
    void GetWindowPos(int* x, int* y) override
    {
        *x = windowX;
        *y = windowY;
    }
    void SetWindowPos(int x, int y) override
    {
        windowX = x;
        windowY = y;
    }
    void OpenAudio(AudioPullFn) override {}   // tests render the mixer themselves
    void LockAudio() override {}
    void UnlockAudio() override {}

    // A directory that cannot be created is left for WritePng to fail on. The frame is erased
    // whether or not the write worked, so it is neither retried nor reported again as missing.
    void SaveShot(int64_t shown)
    {
        std::error_code ec;
        std::filesystem::create_directories(shotDir, ec);
        char name[32];
        snprintf(name, sizeof(name), "frame%05lld.png", (long long)shown);
        std::string path = (std::filesystem::path(shotDir) / name).string();
        if (WritePng(path.c_str(), framebuffer.data(), width, height) != 0) {
            KitLog("cannot save the screenshot %s", path.c_str());
            runFailed = true;
        }
        shotFrames.erase(shown);
    }

    // Screenshots asked for frames the run never showed fail the run, once, at its end.
    void ReportMissingShots()
    {
        if (shotFrames.empty()) return;
        std::string list;
        for (int64_t f : shotFrames) list += (list.empty() ? "" : ", ") + std::to_string(f);
        const char* plural = shotFrames.size() > 1 ? "s" : "";
        // frame is the number of Pump calls, so 0 means no pass ran and frame - 1 is the last pass
        // shown.
        if (frame == 0)
            KitLog("no screenshot%s of frame%s %s: the run showed no frame", plural, plural, list.c_str());
        else
            KitLog("no screenshot%s of frame%s %s: the run showed frames 0 to %lld only", plural, plural,
                   list.c_str(), (long long)frame - 1);
        shotFrames.clear();
        runFailed = true;
    }

    uint8_t manualKeys[256] = {};
    PadSnapshot pads[4];
    int mouseX = 0, mouseY = 0, mouseButtons = 0;
    std::vector<ScriptEvent> script;
    int64_t frame = 0;   // Pump calls so far
    InputSnapshot current;

    bool quit = false;
    int failPump = 0, failClear = 0, failFlip = 0;

    int64_t now = 0;
    int flipStep = 0;
    int64_t keyboardAtMs = 0;   // the window has the keyboard from this virtual time on
    std::vector<int> sleeps;
    DateTimeRecord date{2016, 7, 14, 12, 0, 0};
    uint32_t seed = kHeadlessDefaultSeed;

    std::vector<uint32_t> framebuffer;
    int width = 0, height = 0, flips = 0;
    std::string shotDir;
    std::set<int64_t> shotFrames;   // still to be taken
    bool runFailed = false;         // a screenshot asked for is missing

    double scaleX = 1.0, scaleY = 1.0;
    int windowX = 0, windowY = 0;
};

// Null when the backend in use is another type, which is what turns every Headless* function into
// a no-op.
HeadlessBackend* Active()
{
    return dynamic_cast<HeadlessBackend*>(KitBackend());
}

struct KeyName {
    const char* name;
    int code;
};

// DirectInput codes by name. The digit row is KEY0..KEY9, since plain numbers are codes.
constexpr KeyName kKeyNames[] = {
    {"ESC", 0x01},       {"ESCAPE", 0x01},    {"KEY1", 0x02},       {"KEY2", 0x03},
    {"KEY3", 0x04},      {"KEY4", 0x05},      {"KEY5", 0x06},       {"KEY6", 0x07},
    {"KEY7", 0x08},      {"KEY8", 0x09},      {"KEY9", 0x0A},       {"KEY0", 0x0B},
    {"MINUS", 0x0C},     {"EQUALS", 0x0D},    {"BACK", 0x0E},       {"BACKSPACE", 0x0E},
    {"TAB", 0x0F},       {"Q", 0x10},         {"W", 0x11},          {"E", 0x12},
    {"R", 0x13},         {"T", 0x14},         {"Y", 0x15},          {"U", 0x16},
    {"I", 0x17},         {"O", 0x18},         {"P", 0x19},          {"LBRACKET", 0x1A},
    {"RBRACKET", 0x1B},  {"RETURN", 0x1C},    {"ENTER", 0x1C},      {"LCTRL", 0x1D},
    {"LCONTROL", 0x1D},  {"A", 0x1E},         {"S", 0x1F},          {"D", 0x20},
    {"F", 0x21},         {"G", 0x22},         {"H", 0x23},          {"J", 0x24},
    {"K", 0x25},         {"L", 0x26},         {"SEMICOLON", 0x27},  {"APOSTROPHE", 0x28},
    {"GRAVE", 0x29},     {"LSHIFT", 0x2A},    {"BACKSLASH", 0x2B},  {"Z", 0x2C},
    {"X", 0x2D},         {"C", 0x2E},         {"V", 0x2F},          {"B", 0x30},
    {"N", 0x31},         {"M", 0x32},         {"COMMA", 0x33},      {"PERIOD", 0x34},
    {"SLASH", 0x35},     {"RSHIFT", 0x36},    {"MULTIPLY", 0x37},   {"LALT", 0x38},
    {"LMENU", 0x38},     {"SPACE", 0x39},     {"CAPITAL", 0x3A},    {"CAPSLOCK", 0x3A},
    {"F1", 0x3B},        {"F2", 0x3C},        {"F3", 0x3D},         {"F4", 0x3E},
    {"F5", 0x3F},        {"F6", 0x40},        {"F7", 0x41},         {"F8", 0x42},
    {"F9", 0x43},        {"F10", 0x44},       {"NUMLOCK", 0x45},    {"SCROLL", 0x46},
    {"NUMPAD7", 0x47},   {"NUMPAD8", 0x48},   {"NUMPAD9", 0x49},    {"SUBTRACT", 0x4A},
    {"NUMPAD4", 0x4B},   {"NUMPAD5", 0x4C},   {"NUMPAD6", 0x4D},    {"ADD", 0x4E},
    {"NUMPADPLUS", 0x4E}, {"NUMPAD1", 0x4F},  {"NUMPAD2", 0x50},    {"NUMPAD3", 0x51},
    {"NUMPAD0", 0x52},   {"DECIMAL", 0x53},   {"F11", 0x57},        {"F12", 0x58},
    {"AT", 0x91},        {"NUMPADENTER", 0x9C}, {"RCTRL", 0x9D},    {"RCONTROL", 0x9D},
    {"DIVIDE", 0xB5},    {"SYSRQ", 0xB7},     {"RALT", 0xB8},       {"RMENU", 0xB8},
    {"PAUSE", 0xC5},     {"HOME", 0xC7},      {"UP", 0xC8},         {"PGUP", 0xC9},
    {"PRIOR", 0xC9},     {"LEFT", 0xCB},      {"RIGHT", 0xCD},      {"END", 0xCF},
    {"DOWN", 0xD0},      {"PGDN", 0xD1},      {"NEXT", 0xD1},       {"INSERT", 0xD2},
    {"DELETE", 0xD3},    {"LWIN", 0xDB},      {"RWIN", 0xDC},       {"APPS", 0xDD},
};

// True only when the text parses as an integer and lies in lo..hi, both ends included.
bool ParseRange(const std::string& text, int64_t lo, int64_t hi, int64_t* out)
{
    return KitParseInt(text, out) && *out >= lo && *out <= hi;
}

// The input script's text. Only a regular file up to kMaxInputScriptBytes is read: a folder, a
// pipe with no writer or a device such as /dev/zero would otherwise crash, hang or fill memory.
// False with the reason logged.
bool ReadInputScript(const char* path, std::string* text)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer before the type is known.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        KitLog("cannot read the input script %s: %s", path, strerror(errno));
        return false;
    }
    struct stat st;
    const char* problem = nullptr;
    // Checked on the open descriptor, so the type and size belong to the very file that is then
    // read.
    if (fstat(fd, &st) != 0)
        problem = "cannot read its type";
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (st.st_size > kMaxInputScriptBytes)
        problem = "larger than 16 MiB";
    if (problem) {
        close(fd);
        KitLog("cannot read the input script %s: %s", path, problem);
        return false;
    }
    text->clear();
    char buffer[65536];
    ssize_t n;
    // An interrupted read is retried; the loop ends at end of file, on another error, or once the
    // text passes the cap.
    while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n < 0) continue;
        text->append(buffer, size_t(n));
        // The size from fstat can be outdated by the time of reading, so the cap is checked again
        // on the bytes actually gathered.
        if (text->size() > size_t(kMaxInputScriptBytes)) break;   // grew while being read
    }
    // errno is saved before close, which may change it, so the logged reason is the read's.
    int err = errno;
    close(fd);
    if (n < 0 || text->size() > size_t(kMaxInputScriptBytes)) {
        KitLog("cannot read the input script %s: %s", path,
               n < 0 ? strerror(err) : "larger than 16 MiB");
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend()
{
    return std::make_unique<HeadlessBackend>();
}

// Names are matched after converting to upper case, so "up" and "Up" both give 0xC8. Any other
// text is tried as a number from 0 to 255; this is why a plain "1" means code 1 and the digit row
// needs KEY1 and the like.
int HeadlessKeyCode(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper) c = char(toupper((unsigned char)c));
    for (const KeyName& k : kKeyNames)
        if (upper == k.name) return k.code;
    int64_t code;
    if (ParseRange(name, 0, 255, &code)) return int(code);
    return -1;
}

// The whole text is checked before anything is installed: a bad line returns -1 and leaves the
// earlier script in place, while success replaces it entirely. Lines are numbered from 1 for the
// log, comments and blank lines included.
int HeadlessLoadInputScript(const std::string& text)
{
    std::vector<ScriptEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        ScriptEvent e;
        const char* problem = nullptr;
        // Frame and held count are capped at INT32_MAX, and the held count must be at least 1, so
        // every event lasts at least one pass.
        if (w.size() != 3)
            problem = "expected <frame> <key> <frames held>";
        else if (!ParseRange(w[0], 0, INT32_MAX, &e.frame))
            problem = "the frame is not a number from 0";
        else if ((e.key = HeadlessKeyCode(w[1])) < 0)
            problem = "unknown key";
        else if (!ParseRange(w[2], 1, INT32_MAX, &e.held))
            problem = "the frames held are not a number from 1";
        if (problem) {
            KitLog("input script line %d: %s: %s", number, problem, line.c_str());
            return -1;
        }
        events.push_back(e);
    }
    // With no headless backend in use the text is still checked and 0 is answered, but nothing is
    // stored.
    if (HeadlessBackend* b = Active()) b->script = std::move(events);
    return 0;
}

void HeadlessSetKey(int dik, int down)
{
    if (HeadlessBackend* b = Active())
        if (dik >= 0 && dik < 256) b->manualKeys[dik] = down ? 0x80 : 0;
}

void HeadlessReleaseAllKeys()
{
    if (HeadlessBackend* b = Active()) memset(b->manualKeys, 0, sizeof(b->manualKeys));
}

void HeadlessSetPad(int pad, const PadSnapshot& state)
{
    if (HeadlessBackend* b = Active())
        if (pad >= 1 && pad <= 4) b->pads[pad - 1] = state;
}

void HeadlessSetMouse(int x, int y, int buttons)
{
    if (HeadlessBackend* b = Active()) {
        b->mouseX = x;
        b->mouseY = y;
        b->mouseButtons = buttons;
    }
}

void HeadlessRequestQuit()
{
    if (HeadlessBackend* b = Active()) b->quit = true;
}

void HeadlessSetFailures(int pump, int clear, int flip)
{
    if (HeadlessBackend* b = Active()) {
        b->failPump = pump;
        b->failClear = clear;
        b->failFlip = flip;
    }
}

// Read by the screen clear rather than by the backend, because Backend has no clear call of its
// own.
int KitHeadlessClearFails()
{
    HeadlessBackend* b = Active();
    return b && b->failClear ? 1 : 0;
}

void HeadlessSetNowMs(int64_t ms)
{
    if (HeadlessBackend* b = Active()) b->now = ms;
}

void HeadlessSetKeyboardAtMs(int64_t ms)
{
    if (HeadlessBackend* b = Active()) b->keyboardAtMs = ms;
}

void HeadlessSetFlipStepMs(int ms)
{
    if (HeadlessBackend* b = Active()) b->flipStep = ms;
}

const std::vector<int>& HeadlessSleeps()
{
    // A static empty vector keeps the returned reference valid when no headless backend is in use;
    // HeadlessFramebuffer does the same.
    static const std::vector<int> none;
    HeadlessBackend* b = Active();
    return b ? b->sleeps : none;
}

void HeadlessSetDateTime(const DateTimeRecord& dt)
{
    if (HeadlessBackend* b = Active()) b->date = dt;
}

const std::vector<uint32_t>& HeadlessFramebuffer()
{
    static const std::vector<uint32_t> none;
    HeadlessBackend* b = Active();
    return b ? b->framebuffer : none;
}

int HeadlessFlipCount()
{
    HeadlessBackend* b = Active();
    return b ? b->flips : 0;
}

int HeadlessFrameNumber()
{
    HeadlessBackend* b = Active();
    return b ? int(b->frame) : 0;
}

double HeadlessWindowScale()
{
    HeadlessBackend* b = Active();
    return b ? b->scaleX : 0.0;
}

double HeadlessWindowScaleY()
{
    HeadlessBackend* b = Active();
    return b ? b->scaleY : 0.0;
}

void HeadlessSetSeed(uint32_t seed)
{
    if (HeadlessBackend* b = Active()) b->seed = seed;
}

// The last ':' separates the folder from the frame list, so the folder itself may contain colons.
// "out:3,7,3" gives folder "out" and frames {3, 7}, the set merging duplicates. A bad frame number
// rejects the whole form and keeps the earlier shot list.
int HeadlessSetShots(const std::string& form)
{
    size_t colon = form.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= form.size()) {
        KitLog("screenshots: expected dir:frame,frame,... but got %s", form.c_str());
        return -1;
    }
    std::set<int64_t> frames;
    std::istringstream list(form.substr(colon + 1));
    for (std::string item; std::getline(list, item, ',');) {
        int64_t f;
        if (!ParseRange(item, 0, INT32_MAX, &f)) {
            KitLog("screenshots: %s is not a frame number", item.c_str());
            return -1;
        }
        frames.insert(f);
    }
    if (HeadlessBackend* b = Active()) {
        b->shotDir = form.substr(0, colon);
        b->shotFrames = std::move(frames);
    }
    return 0;
}

int HeadlessRunFailed()
{
    HeadlessBackend* b = Active();
    return b && b->runFailed ? 1 : 0;
}

// The variables are applied in order, input script, screenshots, seed, and the first failure stops
// the rest, leaving anything already applied in effect.
int HeadlessConfigureFromEnvironment()
{
    if (const char* path = getenv("RAVELKEEP_INPUT"); path && *path) {
        std::string text;
        if (!ReadInputScript(path, &text) || HeadlessLoadInputScript(text) != 0) return -1;
    }
    if (const char* shots = getenv("RAVELKEEP_SHOTS"); shots && *shots) {
        if (HeadlessSetShots(shots) != 0) return -1;
    }
    if (const char* seed = getenv("RAVELKEEP_SEED"); seed && *seed) {
        int64_t value;
        // The full unsigned 32-bit range is accepted, and value is in range before the narrowing
        // cast.
        if (!ParseRange(seed, 0, UINT32_MAX, &value)) {
            KitLog("RAVELKEEP_SEED is not a number from 0 to 4294967295: %s", seed);
            return -1;
        }
        HeadlessSetSeed(uint32_t(value));
    }
    return 0;
}
