// The data tables of the staged layouts, as the *_data.cpp files define them.
#pragma once

#include "sprites/frame_runs.h"

// A party member's sheet: its rectangles and chains, and one draw offset for the whole sheet,
// except that cells 48 pixels high are drawn with offY48.
struct PlayerSheet {
    int last;
    int offX;
    int offY;
    int offY48;
    FrameRunTable cells;
    FrameRunTable chains;
};
extern const PlayerSheet kPlayerSheets[6];

constexpr int kBlockLastFrame = 533;
constexpr int kBlockUpLastFrame = 15;
constexpr int kBlockIconLastFrame = 179;
extern const FrameRunTable kBlockRuns;
extern const FrameRunTable kBlockUpRuns;
extern const FrameRunTable kBlockIconRuns;

constexpr int kNumberLastFrame = 530;
constexpr int kWindowLastFrame = 263;
constexpr int kWindow2LastFrame = 43;
extern const FrameRunTable kNumberRuns;
extern const FrameRunTable kWindowRuns;
extern const FrameRunTable kWindow2Runs;
