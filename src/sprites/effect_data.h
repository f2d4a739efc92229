// The frame table of the effect sheet, as effect_data.cpp defines it.
#pragma once

#include "sprites/frame_runs.h"

constexpr int kEffectSheet = 31;
constexpr int kEffectLastFrame = 999;

// Rectangles, then chains, then draw offsets; staged in this order.
extern const FrameRunTable kEffectCellRuns;
extern const FrameRunTable kEffectChainRuns;
extern const FrameRunTable kEffectOffsetRuns;
