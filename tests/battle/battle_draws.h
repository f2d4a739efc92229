// Battle tests that read the screen back from its recorded draws: a quiet battle started with
// every frame given a fake handle, and the draws of one image's frames as Describe lines.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "shell/draw_log.h"
#include "shell/shell.h"
#include "support/battle_kit.h"

class BattleDrawFixture : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        GiveEveryFrameAFakeHandle();
        StartQuietBattle();
    }

    // The frame draws made while fn runs, in order.
    template <class Fn> std::vector<FrameDrawCall> Calls(Fn fn)
    {
        StartRecording();
        fn();
        return FrameDraws(StopRecording());
    }
    // The draws of image `id` (frames first..last) while fn runs, one line each.
    template <class Fn> std::vector<std::string> DrawsOf(int id, int first, int last, Fn fn)
    {
        std::vector<std::string> out;
        for (const FrameDrawCall& d : Calls(fn))
            if (d.slot == SlotOf(id) && d.frame >= first && d.frame <= last) out.push_back(Describe(d));
        return out;
    }
};
