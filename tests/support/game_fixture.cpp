/*
 * Implements GameFixture. Each test starts with every subsystem's globals reset and a new
 * HeadlessKit, whose temporary folder backs all the file helpers. TearDown detaches the call
 * recorder, drops the kit and resets the globals again. Boot and RunPasses drive the program's own
 * start-up and main-loop passes; once a pass returns non-zero, the fixture remembers that the loop
 * ended and runs no further passes. Keys are set on the headless backend between passes, and
 * pictures and sounds for the game to load are written as files into the kit's folder.
 */
#include "support/game_fixture.h"

#include <sys/stat.h>

#include <cstdio>

#include "archive/archive.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/headless_kit.h"
#include "town/town.h"
#include "support/picture_fixtures.h"
#include "support/sound_fixtures.h"

void ResetGameGlobals()
{
    ResetShellGlobals();
    ResetStateGlobals();
    ResetDungeonGlobals();
    ResetBattleGlobals();
    ResetArchiveGlobals();
    ResetTownGlobals();
}

// A TGA in the default TgaSpec form: type 2, 32 bits a pixel, top origin.
std::string MakeTga(int w, int h, const std::vector<uint32_t>& argb)
{
    return MakeTgaFile({w, h, argb});
}

GameFixture::GameFixture() = default;
GameFixture::~GameFixture() = default;

void GameFixture::SetUp()
{
    // The reset comes before the kit is made, so the game starts from start values even if an
    // earlier test left them changed.
    ResetGameGlobals();
    kit_ = std::make_unique<HeadlessKit>();
    loopEnded_ = false;
}

void GameFixture::TearDown()
{
    // The global recorder must not keep pointing at this fixture's calls_ after the test, even
    // when StopRecording was never called.
    gKitRecorder = nullptr;
    kit_.reset();
    ResetGameGlobals();
}

int GameFixture::Boot()
{
    return GameStartup();
}

int GameFixture::BootToTitle()
{
    // The boot screen takes four passes. The result is -1 if start-up fails, if the loop ends
    // before four passes, or if the title state is not OPENING afterwards.
    if (Boot() != 0) return -1;
    if (RunPasses(4) != 4) return -1;
    return gTitleState == TitleState::OPENING ? 0 : -1;
}

int GameFixture::RunPasses(int n)
{
    int ran = 0;
    while (ran < n && !loopEnded_) {
        // The pass that ends the loop is not counted: if the third of five requested passes
        // returns non-zero, RunPasses returns 2.
        if (GameRunPass() != 0) {
            loopEnded_ = true;
            break;
        }
        ++ran;
    }
    return ran;
}

void GameFixture::HoldKey(int dik)
{
    HeadlessSetKey(dik, 1);
}

void GameFixture::ReleaseKey(int dik)
{
    HeadlessSetKey(dik, 0);
}

void GameFixture::PressKey(int dik, int passes)
{
    HoldKey(dik);
    RunPasses(passes);
    ReleaseKey(dik);
    // This extra pass is the one that sees the key up.
    RunPasses(1);
}

int GameFixture::ButtonKey(int button)
{
    // The result is only meaningful after the boot screen has filled gKeyConfig.
    return gKeyConfig[button].code;
}

void GameFixture::StepHeldButtons(int held[])
{
    // held is counted down in place. With held[b]=2 and the counter at 0, three steps leave
    // gButtonHold[b] at 1, then 2, then 0.
    for (int b = 0; b < Button::COUNT; ++b) {
        if (held[b] > 0) {
            ++gButtonHold[b];
            --held[b];
        } else {
            gButtonHold[b] = 0;
        }
    }
}

const std::vector<uint32_t>& GameFixture::Framebuffer() const
{
    return HeadlessFramebuffer();
}

uint32_t GameFixture::Pixel(int x, int y) const
{
    // The index is row-major with a width of 400, so (10,2) reads entry 810; at() throws past the
    // end of the buffer.
    return Framebuffer().at(static_cast<size_t>(y) * 400 + x);
}

bool GameFixture::AnyPixel(int x1, int y1, int x2, int y2, uint32_t colour) const
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (Pixel(x, y) == colour) return true;
    return false;
}

void GameFixture::StartRecording()
{
    // Clearing here makes each recording start empty, even after an earlier StopRecording.
    calls_.clear();
    gKitRecorder = &calls_;
}

std::vector<KitCall> GameFixture::StopRecording()
{
    gKitRecorder = nullptr;
    // The calls are moved out; the next StartRecording clears whatever calls_ is left holding.
    return std::move(calls_);
}

std::string GameFixture::Folder() const
{
    return kit_->dir().path();
}

void GameFixture::WriteFile(const std::string& relative, const std::string& bytes) const
{
    kit_->dir().Write(relative, bytes);
}

void GameFixture::WritePicture(const std::string& relative, int w, int h,
                               const std::vector<uint32_t>& argb) const
{
    WriteFile(relative, MakeTga(w, h, argb));
}

bool GameFixture::Exists(const std::string& relative) const
{
    struct stat st;
    // Checks existence with stat on the full path, so a folder of that name also counts.
    return stat((Folder() + "/" + relative).c_str(), &st) == 0;
}

std::string GameFixture::ReadFile(const std::string& relative) const
{
    return kit_->dir().Read(relative);
}

void GameFixture::WriteEffectSounds() const
{
    // One 32-frame mono tone at 22050 Hz, 440 Hz and amplitude 1000, in the default WavSpec form,
    // is shared by every effect file.
    const std::vector<uint8_t> wav = MakeWav(WavSpec{}, MakeTone(32, 1, 22050, 440.0, 1000));
    const std::string bytes(wav.begin(), wav.end());
    char name[32];
    for (int n = 0; n < kSeEffects; ++n) {
        // For example, n=7 writes "sound/se07.wav".
        snprintf(name, sizeof name, "sound/se%02d.wav", n);
        WriteFile(name, bytes);
    }
}

std::vector<int> GameFixture::EffectsPlayed(const std::vector<KitCall>& calls)
{
    std::vector<int> sounds;
    for (const KitCall& call : calls) {
        // Only SndPlay calls with a positive handle count; a handle matching several effect
        // numbers adds each of them, in number order.
        if (call.op != "SndPlay" || call.handle <= 0) continue;
        for (int n = 0; n < kSeEffects; ++n)
            if (gSeHandles[n] == call.handle) sounds.push_back(n);
    }
    return sounds;
}
