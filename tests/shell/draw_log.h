// Reading the kit recorder as frame draws: every frame of every slot gets a fake handle that
// names its slot and frame, so a recorded image draw tells which frame was drawn, where and how,
// without any picture loaded (the kit refuses the fake handles and draws nothing).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/recorder.h"
#include "support/game_fixture.h"

// Gives frame f of slot s the handle kFakeHandleBase + 1024 s + f.
constexpr int kFakeHandleBase = 1 << 24;
void GiveEveryFrameAFakeHandle();

struct FrameDrawCall {
    std::string op;             // the kit operation
    int slot = -1;              // -1 when the handle is not a fake frame handle
    int frame = -1;
    bool lower = false;         // drawn with the lower view as the clip
    std::vector<double> args;   // as recorded, positions moved into view coordinates
};

// The image draws among the calls, in order.
std::vector<FrameDrawCall> FrameDraws(const std::vector<KitCall>& calls);

// One line per draw, in view coordinates, for comparing sequences:
//   "53:405 at 10,20"              GfxDrawImage (", mirrored" for GfxDrawImageMirrored)
//   "56:17 over 0,22-400,160"      GfxDrawImageStretched
//   "54:21 centred 30,216 scale 1 mirror 1"           GfxDrawImageRotated
//   "29:39 centred 84,132 scale 1x1 mirror 0"         GfxDrawImageRotatedXY
//   "35:7 part at 10,108 from 0,0 size 50x20"         GfxDrawImageRect
// prefixed by "lower " for draws clipped to the lower view.
std::string Describe(const FrameDrawCall& d);
std::vector<std::string> Describe(const std::vector<KitCall>& calls);

// The image slot the game keeps image `id` in.
int SlotOf(int id);

// An expected Describe line from a printf form.
template <class... Values> std::string Line(const char* form, Values... values)
{
    char text[200];
    snprintf(text, sizeof text, form, values...);
    return text;
}

// A booted game whose frames all have fake handles, with the draws of a piece of code read back.
class FrameDrawFixture : public GameFixture {
protected:
    void SetUp() override;

    template <class Fn> std::vector<KitCall> Recorded(Fn fn)
    {
        StartRecording();
        fn();
        return StopRecording();
    }
    template <class Fn> std::vector<std::string> Draws(Fn fn) { return Describe(Recorded(fn)); }
    template <class Fn> std::vector<FrameDrawCall> Calls(Fn fn) { return FrameDraws(Recorded(fn)); }
};
