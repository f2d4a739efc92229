// Battle tests that read the screen back from its recorded draws: a quiet battle started with
// every frame given a fake handle, and the draws of one image's frames as Describe lines.
#pragma once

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

    // The draws of image `id` (frames first..last) while fn runs, one line each.
    template <class Fn> std::vector<std::string> DrawsOf(int id, int first, int last, Fn fn)
    {
        StartRecording();
        fn();
        std::vector<std::string> out;
        for (const FrameDrawCall& d : FrameDraws(StopRecording()))
            if (d.slot == SlotOf(id) && d.frame >= first && d.frame <= last) out.push_back(Describe(d));
        return out;
    }
};
