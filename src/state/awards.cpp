// Awards: 23 achievements and the all-awards flag, kept in gPlayingLevel across every game.
// CLEAR opens the rest; each is granted once and announced by a 140-frame banner across the top
// of the upper view, one at a time, lowest first.
#include <cstring>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

int gAwardNew[Award::COUNT];
int gAwardShow[Award::COUNT];
int gAwardBannerFrame;
int gAwardBannerX;

namespace {

constexpr int kBannerFrames = 140;
constexpr int kClearFastFrames = 648000;   // three hours
constexpr int kLowLevel = 20;
constexpr int kAwardTextImage = 58;        // captions 0..23 and the emblem
constexpr int kEmblemFrame = 25;
constexpr int kBandImage = 56;             // colour cells
constexpr int kBandCell = 17;
constexpr int kBandEdgeCell = 16;

bool AllSet(const int32_t* entries, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (entries[i] == 0) return false;
    return true;
}

}  // namespace

void CheckAllAwards()
{
    if (gPlayingLevel[Award::ALL_AWARDS] != 0) return;
    if (!AllSet(gPlayingLevel, 0, Award::ALL_AWARDS - 1)) return;
    gPlayingLevel[Award::ALL_AWARDS] = 1;
    gAwardNew[Award::ALL_AWARDS] = 1;
}

void GrantAward(int award)
{
    // ALL_AWARDS follows from the others; it is never granted by itself.
    if (award < 0 || award >= Award::ALL_AWARDS) return;
    if (award > Award::CLEAR && gPlayingLevel[Award::CLEAR] == 0) return;
    if (gPlayingLevel[award] != 0) return;
    gPlayingLevel[award] = 1;
    gAwardNew[award] = 1;
    CheckAllAwards();
}

int CheckClearAwards()
{
    SaveSlot& slot = CurrentSaveSlot();
    GrantAward(Award::CLEAR);
    if (gDungeonNo > 4) GrantAward(Award::CLEAR_EXTRA);
    if (slot.playFrames < kClearFastFrames) GrantAward(Award::CLEAR_FAST);
    if (slot.partyChanged == 0) GrantAward(Award::CLEAR_SAME_PARTY);
    // Every member at level 20 or lower. GetLevel applies the cap of 100 on the way (a member
    // above it without the level-cap item has its experience lowered), as the level read does.
    bool low = true;
    for (int p = 0; p < 4 && slot.party[p] != -1; ++p) {
        if (GetLevel(slot.party[p]) > kLowLevel) {
            low = false;
            break;
        }
    }
    if (low) GrantAward(Award::CLEAR_LOW_LEVEL);
    for (int i = 0; i < Award::COUNT; ++i)
        if (gAwardNew[i] != 0) return 1;
    return 0;
}

void CheckCollectionAwards()
{
    const SaveSlot& slot = CurrentSaveSlot();
    if (AllSet(slot.materialFound, 0, gMaterialCount - 1)) GrantAward(Award::ALL_MATERIALS);
    if (AllSet(slot.accessoryFound, 0, gAccessoryRecipeCount - 1)) GrantAward(Award::ALL_ACCESSORIES);
    // Enemy types 84..99 do not count.
    if (AllSet(slot.enemyKills, 0, 83) && AllSet(slot.enemyKills, 100, 123)) GrantAward(Award::ALL_ENEMIES);
}

void QueueAwardBanners()
{
    for (int i = 0; i < Award::COUNT; ++i) {
        if (gAwardNew[i] != 1) continue;
        for (int j = 0; j < Award::ALL_AWARDS; ++j)
            if (j != i && gAwardShow[j] == 1) return;
        gAwardShow[i] = 1;
    }
}

void DrawAwardBanner()
{
    int award = 0;
    while (award < Award::COUNT && gAwardShow[award] != 1) ++award;
    if (award == Award::COUNT) return;
    const int t = gAwardBannerFrame;
    if (t == 0) {
        PlaySe(13, -1.0f);
        gAwardBannerX = 405;
    }

    // The band opens downwards 2 pixels a frame, stays, and closes upwards.
    if (t < 8) {
        DrawFrameStretched(0, 0, 400, 2 * t + 2, kBandImage, kBandCell);
        DrawFrameStretched(0, 2 * t + 2, 400, 2 * t + 4, kBandImage, kBandEdgeCell);
    } else if (t < 130) {
        DrawFrameStretched(0, 0, 400, 18, kBandImage, kBandCell);
        DrawFrameStretched(0, 20, 400, 22, kBandImage, kBandEdgeCell);
    } else {
        DrawFrameStretched(0, 0, 400, 2 * (139 - t), kBandImage, kBandCell);
        DrawFrameStretched(0, 2 * (140 - t), 400, 2 * (141 - t), kBandImage, kBandEdgeCell);
    }

    // The caption slides in from the right, creeps right, and leaves to the left.
    if (t >= 125)
        gAwardBannerX -= 40;
    else if (t >= 115)
        gAwardBannerX += 1;
    if (t < 10) gAwardBannerX -= 40;

    if (t < 125) {
        float scale = 1.0f;
        if (t < 10)
            scale = static_cast<float>(0.1 * t);
        else if (t >= 115)
            scale = static_cast<float>(1.0 - 0.1 * (t - 115));
        DrawFrameRotated(10, 9, scale, 0, kAwardTextImage, kEmblemFrame, 0);
    }
    DrawFrame(gAwardBannerX + 15, 1, kAwardTextImage, award, 0);

    gAwardBannerFrame = t + 1;
    if (gAwardBannerFrame == kBannerFrames) {
        gAwardBannerFrame = 0;
        gAwardNew[award] = 0;
        gAwardShow[award] = 0;
    }
}

void ResetAwardGlobals()
{
    std::memset(gAwardNew, 0, sizeof gAwardNew);
    std::memset(gAwardShow, 0, sizeof gAwardShow);
    gAwardBannerFrame = 0;
    gAwardBannerX = 0;
}
