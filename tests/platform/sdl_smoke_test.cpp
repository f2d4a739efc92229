// The SDL backend on SDL's dummy video and audio drivers: a window that takes a few frames (and
// changes its size between them) and closes cleanly. Skipped where SDL cannot start at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <vector>

#include "platform/backend.h"
#include "platform/handles.h"
#include "platform/kit.h"
#include "platform/kit_state.h"
#include "platform/mixer.h"
#include "support/headless_kit.h"
#include "support/sound_fixtures.h"

namespace {

std::atomic<int> gPulls{0};

void CountingPull(int16_t* out, int frames, int rate)
{
    ++gPulls;
    KitMixerPull(out, frames, rate);
}

struct DummyDrivers {
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
};

}  // namespace

TEST(SdlSmoke, BackendRunsFramesAndClosesOnQuit)
{
    DummyDrivers drivers;
    std::unique_ptr<Backend> b = MakeSdlBackend();
    KitSettings settings;
    settings.caption = "レイヴルキープ ver2016-07-14";
    b->SetWindowPos(-100000, 40);   // before the start: kept for the window, on a display
    if (b->Start(settings) != 0) GTEST_SKIP() << "SDL cannot start here";
    b->OpenAudio(CountingPull);

    int x = 0, y = 0;
    SDL_GetWindowPosition(SDL_GetWindowFromID(1), &x, &y);
    EXPECT_GE(x, 0);
    EXPECT_EQ(y, 40);
    b->GetWindowPos(&x, &y);   // not moved since: the position asked for
    EXPECT_EQ(x, -100000);
    EXPECT_EQ(y, 40);

    std::vector<uint32_t> frame(400 * 490);
    const int64_t t0 = b->NowMs();
    for (int f = 0; f < 30; ++f) {
        ASSERT_EQ(b->Pump(), 0) << f;
        InputSnapshot in;
        in.keys[44] = 1;
        in.pads[0].pov = 1234;
        b->GetInput(&in);
        ASSERT_EQ(in.keys[44], 0);          // nothing is pressed on the dummy driver
        ASSERT_EQ(in.pads[0].connected, 0);
        ASSERT_EQ(in.pads[0].pov, -1);
        std::fill(frame.begin(), frame.end(), uint32_t(f * 0x010203));
        ASSERT_EQ(b->Present(frame.data(), 400, 490), 0);
        if (f == 10) b->SetWindowScale(2.0, 2.0);
        if (f == 20) b->SetWindowScale(1.5, 1.5);
        b->LockAudio();
        b->UnlockAudio();
    }
    EXPECT_GE(b->NowMs(), t0);
    b->SetWindowScale(100.0, 100.0);   // clamped, not a window of 40,000 pixels
    b->SetCaption("caption");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_NE(b->Pump(), 0);
    EXPECT_NE(b->Pump(), 0);   // stays closed
    b->Stop();
    b->Stop();                 // harmless twice
    EXPECT_EQ(b->Present(frame.data(), 400, 490), -1);
}

TEST(SdlSmoke, KitRunsOnTheSdlBackendWithSound)
{
    DummyDrivers drivers;
    TempDir dir;
    dir.Write("sound/se01.wav", [] {
        const std::vector<uint8_t> wav = MakeWav(WavSpec{}, MakeTone(2205, 1, 22050, 440.0, 8000));
        return std::string(wav.begin(), wav.end());
    }());
    gKit.lockInstance = 0;
    KitInstallBackend(MakeSdlBackend());
    SysSetWindowCaption("レイヴルキープ ver2016-07-14");
    if (SysInitKit() != 0) {
        KitInstallBackend(nullptr);
        gKit.lockInstance = 1;
        GTEST_SKIP() << "SDL cannot start here";
    }
    std::vector<uint32_t> frame(400 * 490, 0x336699);
    const int se = SndLoad("sound/SE01.WAV", 3, -1);
    EXPECT_GT(se, 0);
    for (int f = 0; f < 30; ++f) {
        ASSERT_EQ(SysProcessMessages(), 0) << f;
        if (f % 10 == 0) {
            EXPECT_EQ(SndPlay(se, 1, 1), 0);
        }
        ASSERT_EQ(KitBackend()->Present(frame.data(), 400, 490), 0) << f;
    }
    EXPECT_EQ(SndSetVolume(127, se), 0);
    EXPECT_EQ(HandleDelete(se), 0);
    EXPECT_EQ(KitMixer().PlayingVoices(), 0);
    EXPECT_EQ(SysEndKit(), 0);
    EXPECT_NE(SysProcessMessages(), 0);
    KitInstallBackend(nullptr);
    gKit.lockInstance = 1;
}

// A position asked for is the window's inside; the window is put where its top edge shows, and
// asked again it answers the position asked for as long as it stays there, so that saving it
// changes nothing. Moved (by the player), it answers where it is.
TEST(SdlSmoke, WindowPlacedOnTheDisplayAnswersThePositionAskedUntilItMoves)
{
    DummyDrivers drivers;
    std::unique_ptr<Backend> b = MakeSdlBackend();
    if (b->Start(KitSettings{}) != 0) GTEST_SKIP() << "SDL cannot start here";
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);

    b->SetWindowPos(300, -50);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 0) << "its top edge on the display";
    b->GetWindowPos(&x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, -50);

    b->SetWindowPos(120, 80);
    b->GetWindowPos(&x, &y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 80);

    SDL_SetWindowPosition(window, 150, 90);
    b->GetWindowPos(&x, &y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 90);
    b->Stop();
}
