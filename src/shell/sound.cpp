// Music and sound effects: one track at a time, overlapping effects, each loaded on first use and
// kept for the run. The file name follows from the number.
#include <cstdio>

#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

int gBgmHandles[kBgmTracks];
int gSeHandles[kSeEffects];
int gCurrentBgm = -1;

namespace {

constexpr int kPlayOnce = 1;
constexpr int kPlayLooped = 3;
constexpr int kVoices = 3;   // a sound overlaps itself up to three times

struct LoopPosition {
    int track;
    int ms;   // where a looping track restarts when it reaches its end
};
constexpr LoopPosition kLoopPositions[] = {
    {0, 11251}, {2, 14401}, {3, 8590},   {4, 8001},   {5, 8711},   {6, 10760}, {7, 13647},
    {8, 35134}, {10, 7504}, {11, 16026}, {12, 19503}, {13, 16218}, {15, 5302},
};

// The jingles: played once, every other track loops.
bool PlaysOnce(int track)
{
    return track == 0 || track == 16 || track == 17 || track == 19 || track == 20;
}

// The record whose options give the music volume: on the title screens the one played last.
const SaveSlot& VolumeRecord()
{
    int slot = gMode == GameMode::TITLE ? gCommonData.lastSlot : gCurrentSlot;
    if (slot < 0 || slot >= kSaveSlotRecords) slot = 0;
    return gSaveSlots[slot];
}

// The kit's volume 0..255: an explicit level, or the option (0..4) scaled by the master volume.
int KitVolume(float volume, bool music)
{
    double x;
    if (volume >= 0.0f) {
        x = volume * 255.0;
    } else if (music) {
        x = BgmOptionLevel() * 255.0;
    } else {
        int option = gMode == GameMode::TITLE ? gCommonData.seVolume
                                              : CurrentSaveSlot().options[GameOption::SE_VOLUME];
        x = option * gSeMasterVolume * 255.0;
    }
    return static_cast<int>(static_cast<float>(x));
}

}  // namespace

float BgmOptionLevel()
{
    return VolumeRecord().options[GameOption::BGM_VOLUME] * gBgmMasterVolume;
}

void StopBgm()
{
    // Tracks never loaded hold 0, which the kit refuses.
    for (int n = 0; n < kBgmTracks; ++n) SndStop(gBgmHandles[n]);
    gCurrentBgm = -1;
}

int BgmLoopPosition(int n)
{
    for (const LoopPosition& loop : kLoopPositions)
        if (loop.track == n) return loop.ms;
    return -1;
}

void LoadBgm(int n)
{
    if (n < 0 || n >= kBgmTracks) return;
    snprintf(gNameBuffer, sizeof gNameBuffer, "sound/ogg/bgm%02d.ogg", n);
    gBgmHandles[n] = SndLoad(gNameBuffer, kVoices, -1);
    const int ms = BgmLoopPosition(n);
    if (ms >= 0) SndSetLoopPos(ms, gBgmHandles[n]);
}

void PlayBgm(int n, float volume)
{
    if (n < 0 || n >= kBgmTracks) return;
    StopBgm();
    if (gBgmHandles[n] == 0) LoadBgm(n);
    SndSetVolume(KitVolume(volume, true), gBgmHandles[n]);
    SndPlay(gBgmHandles[n], PlaysOnce(n) ? kPlayOnce : kPlayLooped, 1);
    gCommonData.bgmHeard[n] = 1;
    gCurrentBgm = n;
}

void SetBgmVolume(float level)
{
    int volume = static_cast<int>(static_cast<float>(level * 255.0));
    for (int n = 0; n < kBgmTracks; ++n) SndSetVolume(volume, gBgmHandles[n]);
}

void StopAllSe()
{
    for (int n = 0; n < kSeEffects; ++n) SndStop(gSeHandles[n]);
}

void PlaySe(int n, float volume)
{
    if (gSeEnabled == 0) return;
    if (n < 0 || n >= kSeEffects) return;
    if (gSeHandles[n] == 0) {
        snprintf(gNameBuffer, sizeof gNameBuffer, "sound/se%02d.wav", n);
        gSeHandles[n] = SndLoad(gNameBuffer, kVoices, -1);
    }
    SndSetVolume(KitVolume(volume, false), gSeHandles[n]);
    SndPlay(gSeHandles[n], kPlayOnce, 1);
}
