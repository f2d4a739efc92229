// The desktop backend. Until the window, input and audio device exist, starting it fails with a
// logged reason, so the program ends cleanly (headless runs do not need it).
#include <chrono>
#include <ctime>
#include <thread>

#include "backend.h"
#include "files.h"
#include "log.h"

namespace {

class SdlBackend final : public Backend {
public:
    int Start(const KitSettings&) override
    {
        KitLog("no SDL backend yet: the game cannot open its window");
        return -1;
    }
    void Stop() override {}
    int Pump() override { return 1; }
    int Present(const uint32_t*, int, int) override { return -1; }
    void GetInput(InputSnapshot* out) override { *out = InputSnapshot(); }
    int64_t NowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void SleepMs(int ms) override
    {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    void GetDateTime(DateTimeRecord* out) override { KitTimeToDateTime(int64_t(time(nullptr)), out); }
    uint32_t RandomSeed() override { return uint32_t(NowMs()) ^ uint32_t(time(nullptr)); }
    void SetCaption(const char*) override {}
    void SetWindowScale(double, double) override {}
    void GetWindowPos(int* x, int* y) override { *x = *y = 0; }
    void SetWindowPos(int, int) override {}
    void OpenAudio(AudioPullFn) override {}
    void LockAudio() override {}
    void UnlockAudio() override {}
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend()
{
    return std::make_unique<SdlBackend>();
}
