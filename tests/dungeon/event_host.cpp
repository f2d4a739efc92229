/*
 * A host fixture for story events, built on FrameDrawFixture. SetUp puts the game in dungeon mode
 * on slot 1, sets every volume low and gives each effect and track a fake handle at a known base.
 * Each RunFrame sets the button hold counters, gives every picture frame a fake handle, then
 * records one DrawEvent and one UpdateEvent. Read sorts that recording into draws, effect plays
 * and stops, music volumes and picture loads. RunStep, RunFrames and ReachStep are loops over
 * RunFrame, and Of and Played filter one frame's results.
 */
#include "dungeon/event_host.h"

#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"

// Keeps the frame's draws for one image slot in their drawing order.
std::vector<FrameDrawCall> HostFrame::Of(int slot) const
{
    std::vector<FrameDrawCall> out;
    for (const FrameDrawCall& d : draws)
        if (d.slot == slot) out.push_back(d);
    return out;
}

// Drops the "stop" markers and turns each play back into its effect number.
std::vector<int> HostFrame::Played() const
{
    std::vector<int> out;
    for (const std::string& s : sounds)
        if (s != "stop") out.push_back(std::stoi(s));
    return out;
}

void EventHost::SetUp()
{
    FrameDrawFixture::SetUp();
    gCurrentSlot = 1;
    gMode = GameMode::DUNGEON;
    gBgmMasterVolume = 0.25f;
    gSeMasterVolume = 0.25f;
    Slot().options[GameOption::BGM_VOLUME] = 4;
    Slot().options[GameOption::SE_VOLUME] = 4;
    // Effect n gets handle kFakeEffectBase + n, so Read recovers n by subtraction: effect 7 is (1
    // << 20) + 7.
    for (int n = 0; n < kSeEffects; ++n) gSeHandles[n] = kFakeEffectBase + n;
    for (int n = 0; n < kBgmTracks; ++n) gBgmHandles[n] = kFakeMusicBase + n;
    // -1 means no event is running, which is what the RunStep and ReachStep loops test for.
    gEventId = -1;
}

std::vector<std::string> EventHost::Start(int n)
{
    StartRecording();
    StartEvent(n);
    return Read(StopRecording()).loads;
}

HostFrame EventHost::RunFrame(std::initializer_list<int> held)
{
    // A held button's counter grows by one each frame (1, 2, 3…), and any button not listed drops
    // to 0, so holding lasts only as long as consecutive calls list it.
    for (int b = 0; b < Button::COUNT; ++b)
        gButtonHold[b] = std::find(held.begin(), held.end(), b) != held.end() ? gButtonHold[b] + 1 : 0;
    // Loads replace a slot's frames; the fake ones keep the draws readable.
    GiveEveryFrameAFakeHandle();
    StartRecording();
    DrawEvent();
    // The update runs after the draw, matching the order a screen uses, so the drawing shows the
    // state before this frame's update.
    const int running = UpdateEvent();
    HostFrame f = Read(StopRecording());
    f.running = running;
    return f;
}

HostFrame EventHost::RunStep(std::initializer_list<int> held, int limit)
{
    const int step = gEventStep;
    HostFrame f;
    // Stops on a step change, at the end of the event or after `limit` frames. If the event has
    // already ended, no frame runs and an empty HostFrame comes back.
    for (int i = 0; i < limit && gEventId != -1; ++i) {
        f = RunFrame(held);
        if (gEventStep != step) break;
    }
    return f;
}

HostFrame EventHost::RunFrames(int n)
{
    HostFrame f;
    for (int i = 0; i < n; ++i) f = RunFrame();
    return f;
}

void EventHost::ReachStep(int s)
{
    // Wait steps (duration 0) need CONFIRM. It is pressed only when its counter is 0, so presses
    // alternate with idle frames and each one is a fresh first-frame hold. The run is capped at
    // 5000 frames.
    for (int i = 0; i < 5000 && gEventStep != s && gEventId != -1; ++i) {
        if (gEventSteps.duration[gEventStep] == 0 && gButtonHold[Button::CONFIRM] == 0)
            RunFrame({Button::CONFIRM});
        else
            RunFrame();
    }
    ASSERT_EQ(gEventStep, s);
}

HostFrame EventHost::Read(const std::vector<KitCall>& calls) const
{
    HostFrame f;
    f.draws = FrameDraws(calls);
    for (const KitCall& c : calls) {
        // Only plays on the fake effect handles count as sounds.
        if (c.op == "SndPlay" && c.handle >= kFakeEffectBase && c.handle < kFakeEffectBase + kSeEffects)
            f.sounds.push_back(std::to_string(c.handle - kFakeEffectBase));
        else if (c.op == "SndStop" && c.handle == kFakeEffectBase)   // the first of a sweep
            f.sounds.push_back("stop");
        else if (c.op == "SndSetVolume" && c.handle == kFakeMusicBase)
            f.musicVolumes.push_back(static_cast<int>(c.args.at(0)));
        else if (c.op == "GfxLoadImage")
            f.loads.push_back(c.text);
    }
    return f;
}
