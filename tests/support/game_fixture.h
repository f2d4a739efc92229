// A whole game on the headless kit, for tests that run real frames: a fresh temporary working
// folder (the game's start-up folder), every subsystem's globals at their start values, the
// program's own start-up and main-loop passes, keys held and released between passes, and the
// presented framebuffer, the kit call recorder and the files the game wrote to read back.
//
//   TEST_F(GameFixture, Something) {
//       ASSERT_EQ(BootToTitle(), 0);       // start-up plus the boot screen's frames
//       HoldKey(Key::RIGHT_CTRL);          // seen by the next pass
//       RunPasses(3);
//       EXPECT_EQ(gDebugMode, 1);
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/recorder.h"

class HeadlessKit;

// Puts the globals of every subsystem back to their start-of-run values (each subsystem's own
// Reset...Globals; a subsystem that gains globals adds its call here).
void ResetGameGlobals();

// An uncompressed 32-bit TGA (top-left origin) of 0xAARRGGBB pixels, row by row.
std::string MakeTga(int w, int h, const std::vector<uint32_t>& argb);

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The program's start-up (GameStartup) on the headless kit: 0 when the loop may run.
    int Boot();
    // Boot, then the passes of the boot screen (static tables, key map, colours, colour cells in
    // every slot); the title flow then waits on the opening. 0 on success.
    int BootToTitle();
    // Runs up to n passes of the main loop (GameRunPass); answers how many ran to the end
    // without ending the loop. After the loop ended, LoopEnded() is true and no pass runs.
    int RunPasses(int n);
    bool LoopEnded() const { return loopEnded_; }

    // Keys by DirectInput code (Key::..., or a Button's key through ButtonKey once the boot screen
    // has set the key map). A key held before a pass is down from that pass on: its hold counter
    // is 1 after the pass.
    void HoldKey(int dik);
    void ReleaseKey(int dik);
    // Holds the key for `passes` passes, then releases it and runs one more pass, which sees it up.
    void PressKey(int dik, int passes = 1);
    static int ButtonKey(int button);
    // Buttons held by a test for a number of frames, stepped once a frame before the game reads
    // them: a button with frames left counts its hold up and uses one frame, the others read 0.
    static void StepHeldButtons(int held[]);

    // The last presented frame, 400 x 490, 0x00RRGGBB.
    const std::vector<uint32_t>& Framebuffer() const;
    uint32_t Pixel(int x, int y) const;
    // True when some pixel of the rectangle (right and bottom exclusive) has the colour.
    bool AnyPixel(int x1, int y1, int x2, int y2, uint32_t colour) const;

    // Kit calls made while recording, in order.
    void StartRecording();
    std::vector<KitCall> StopRecording();
    // A short tone under every sound-effect file name, so that each effect number gets a handle
    // of its own; and the numbers of the effects played among recorded kit calls, in order.
    void WriteEffectSounds() const;
    static std::vector<int> EffectsPlayed(const std::vector<KitCall>& calls);

    // Files below the game's start-up folder.
    std::string Folder() const;
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    void WritePicture(const std::string& relative, int w, int h,
                      const std::vector<uint32_t>& argb) const;
    bool Exists(const std::string& relative) const;
    std::string ReadFile(const std::string& relative) const;

private:
    std::unique_ptr<HeadlessKit> kit_;
    std::vector<KitCall> calls_;
    bool loopEnded_ = false;
};
