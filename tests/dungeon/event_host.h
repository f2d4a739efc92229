// A screen hosting the story-event player the way every screen does: its own picture (none
// here), DrawEvent over it, then UpdateEvent in place of its own keys. Every frame of every
// picture and every sound has a fake handle, so the recorder tells which frame was drawn where
// and which effect played.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "shell/draw_log.h"
#include "state/state.h"

constexpr int kFakeEffectBase = 1 << 20;   // effect n: kFakeEffectBase + n
constexpr int kFakeMusicBase = 1 << 21;    // track n: kFakeMusicBase + n

struct HostFrame {
    std::vector<FrameDrawCall> draws;
    std::vector<std::string> sounds;   // in order: "stop" for each StopAllSe, the number of each play
    std::vector<int> musicVolumes;     // volumes set on the music in this frame
    std::vector<std::string> loads;    // pictures loaded
    int running = 0;                   // UpdateEvent's answer

    // The draws of one image id's slot.
    std::vector<FrameDrawCall> Of(int slot) const;
    std::vector<int> Played() const;   // the plays alone
};

class EventHost : public FrameDrawFixture {
protected:
    void SetUp() override;

    static SaveSlot& Slot() { return CurrentSaveSlot(); }

    // StartEvent(n); answers the pictures it loaded.
    std::vector<std::string> Start(int n);
    // One frame of the host with the given buttons held (hold counters as the main loop keeps
    // them: 1 on the first frame held).
    HostFrame RunFrame(std::initializer_list<int> held = {});
    // Frames until the step changes (at most `limit`); answers the frame that changed it.
    HostFrame RunStep(std::initializer_list<int> held = {}, int limit = 1000);
    HostFrame RunFrames(int n);
    // Plays on (pressing CONFIRM on wait steps) until step s is current.
    void ReachStep(int s);

private:
    HostFrame Read(const std::vector<KitCall>& calls) const;
};
