// The opening: a timed sequence of figures, tiles, flashes and a panorama under fifteen pages of
// text, with sparkles rising, bursting and drifting, over music track 0. Everything shows, fades
// and moves at fixed frame numbers of gSceneFrame; a key ends it early, and left alone it ends
// by itself after about 90 seconds, when the title screen takes over.
#include <algorithm>
#include <cmath>

#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"

int gOpeningStarted;
int gOpeningPaused;

namespace {

// Pictures of the opening.
constexpr int kTextFading = 83;   // the text lines as they fade in and out
constexpr int kTextShown = 84;    // the text lines at full strength
constexpr int kGraph = 85;        // figures and the panorama
constexpr int kTiles = 86;

constexpr int kFull = 12;         // copies of a picture at full strength
constexpr int kLastFrame = 5430;  // the opening ends once gSceneFrame passes it

// The figure of the first scene and the four that join it.
constexpr int kFirstSceneEnd = 1580;
constexpr int kFirstSceneFadeOut = 1520;
constexpr int kFiguresFrom = 800;
constexpr int kFigureX[4] = {70, 280, 120, 330};
constexpr int kFigureY[4] = {60, 60, 140, 140};

// The second scene's figure, its bursting sparkles and the tiles that rise in around it.
constexpr int kSecondSceneFrom = 1900;
constexpr int kSecondSceneEnd = 3600;
constexpr int kBurstsEnd = 3550;
constexpr int kTilesFrom = 2700;
constexpr int kTilesEnd = 3800;
constexpr int kTileSize = 64;
constexpr int kTileX[6] = {118, 218, 48, 288, 118, 218};
constexpr int kTileY[6] = {8, 8, 68, 68, 128, 128};

// The flash into the panorama, and the panorama's four layers (back to front).
constexpr int kFlashFrom = 3560;
constexpr int kPanoramaFrom = 3660;
constexpr int kFlashCell = 17;

// The text: a page of two lines every 380 frames, cut off at the fifteenth page's start.
constexpr int kTextEnd = 5334;
constexpr int kPageFrames = 380;
constexpr int kFadeInFrames = 50;
constexpr int kFadeOutFrom = 330;

constexpr int kRisingEnd = 1490;

// DirectInput codes of the debug keys.
constexpr int kKeyO = 24;
constexpr int kKeyHome = 199;
constexpr int kKeyPageUp = 201;
constexpr int kKeyEnd = 207;
constexpr int kKeyPageDown = 209;
constexpr int kSkipFrames = 300;

float Sine(int k)
{
    return gSinTable[k & 255];
}

void SpawnSparkle(int kind, float x, float y)
{
    SpawnActor(0, ActorType::EFFECT, x, y, kind, 0, 0, 0);
}

// Fades in over 60 frames from `from` and out over 60 frames from kFirstSceneFadeOut.
int FirstSceneCopies(int t, int from)
{
    if (t < kFirstSceneFadeOut) return std::min(kFull, (t - from) / 5);
    return std::max(0, kFull - (t - kFirstSceneFadeOut) / 5);
}

void DrawFirstScene(int t)
{
    if (t >= kFirstSceneEnd) return;
    DrawFrameStacked(200, 100, kGraph, 0, FirstSceneCopies(t, 0));
    for (int i = 0; i < 4; ++i) {
        const int from = kFiguresFrom + 30 * i;
        if (t < from) continue;
        // Each bobs 4 pixels up and down, a little behind the one before.
        const float y = static_cast<float>(kFigureY[i] + 4.0 * Sine(t - 10 * i));
        DrawFrameStacked(static_cast<float>(kFigureX[i]), y, kGraph, i + 1, FirstSceneCopies(t, from));
    }
}

void DrawSecondScene(int t)
{
    if (t >= kSecondSceneFrom && t < kSecondSceneEnd) {
        if (t < kBurstsEnd && t % 10 == 0)
            SpawnSparkle(EffectKind::EFFECT_SPARKLE_B, static_cast<float>(190 + SysGetRand(20)), 106.0f);
        DrawFrameStacked(200, 100, kGraph, 5, std::min(kFull, (t - kSecondSceneFrom) / 5));
    }
    for (int i = 0; i < 6; ++i) {
        const int from = kTilesFrom + 60 * i;
        if (t < from || t >= kTilesEnd) continue;
        if (t - from < 100) {
            // Rises into view from its bottom edge, at the place it keeps.
            const double m = (t - from) * 0.01;
            const float top = static_cast<float>(1.0 - m);
            DrawFramePart(kTileX[i], kTileY[i] + static_cast<int>(top * kTileSize), 0.0f, top, 1.0f, 1.0f,
                          kTiles, i);
        } else {
            DrawFrame(kTileX[i], kTileY[i], kTiles, i, 0);
        }
    }
    if (t >= kFlashFrom && t < kPanoramaFrom)
        DrawViewLayers(TitleImage::BAR, kFlashCell, std::min(kFull, (t - kFlashFrom) / 5));
}

void DrawPanorama(int t)
{
    if (t < kPanoramaFrom) return;
    if (t % 20 == 0) SpawnSparkle(EffectKind::EFFECT_SPARKLE_C, -10.0f, static_cast<float>(SysGetRand(200) - 4));
    // The layers slide left at different speeds until each reaches its place.
    const double d = t - kPanoramaFrom;
    const double v[4] = {37 + std::min(36.0, 0.05 * d), 1 + std::min(72.0, 0.1 * d),
                         std::min(144.0, 0.2 * d) - 327, 1 + std::min(72.0, 0.1 * d)};
    const int frames[4] = {9, 8, 7, 6};
    for (int k = 0; k < 4; ++k) DrawFrame(-static_cast<int>(v[k]), 0, kGraph, frames[k], 0);
    DrawViewLayers(TitleImage::BAR, kFlashCell, kFull - (t - kPanoramaFrom) / 6);
}

// Page t / 380: each line rises 10 pixels as it fades in, stands, and sinks as it fades out.
void DrawText(int t)
{
    if (t >= kTextEnd) return;
    const int p = t / kPageFrames;
    const int f = t % kPageFrames;
    for (int k = 0; k < 2; ++k) {
        const int frame = 2 * p + k;
        const int y = 204 + 16 * k;
        if (f < kFadeInFrames) {
            DrawFrameStacked(200, static_cast<float>(y + 10 - f / 5), kTextFading, frame, std::min(kFull, f / 2));
        } else if (f < kFadeOutFrom) {
            DrawFrameRotated(200, y, 1.0f, 0, kTextShown, frame, 0);
        } else {
            const int c = f - kFadeOutFrom;
            DrawFrameStacked(200, static_cast<float>(y + c / 5), kTextFading, frame, kFull - c / 2);
        }
    }
}

void StartOpening()
{
    gOpeningStarted = 1;
    gOpeningPaused = 0;
    LoadImage(kTextFading, 0, 0);
    LoadImage(kTextShown, 1, 0);
    LoadImage(kGraph, 0, 0);
    LoadImage(kTiles, 0, 0);
    if (gBgmEnabled != 0) PlayBgm(0, -1.0f);
}

// The drifting sparkles stay and drift on over the title screen; the others go with the opening.
void EndOpening()
{
    RemoveEffects(EffectKind::EFFECT_SPARKLE_A, -1);
    RemoveEffects(EffectKind::EFFECT_SPARKLE_B, -1);
    BlankImageSlot(kTextFading);
    BlankImageSlot(kTextShown);
    BlankImageSlot(kGraph);
    BlankImageSlot(kTiles);
    LoadImage(TitleImage::TITLE_TEXT, 0, 0);
    LoadImage(TitleImage::TILE, 0, 0);
    if (gButtonHold[Button::CONFIRM] > 0 || gButtonHold[Button::CANCEL] > 0) PlaySe(7, -1.0f);
    gSceneFrame = 0;
    gOpeningStarted = 0;
    gTitleState = TitleState::TITLE;
    ResetEvent();
}

int KeyPressed(int dik)
{
    return gKeyHold[dik] == 1;
}

// Debug keys: start again, skip back or on by 300 frames, pause.
void RunDebugKeys()
{
    if (KeyPressed(kKeyHome) || KeyPressed(kKeyO)) {
        gSceneFrame = 0;
        gOpeningStarted = 0;
    }
    if (KeyPressed(kKeyPageUp)) gSceneFrame = std::max(0, gSceneFrame - kSkipFrames);
    if (KeyPressed(kKeyPageDown)) gSceneFrame += kSkipFrames;
    if (KeyPressed(kKeyEnd)) gOpeningPaused = gOpeningPaused == 0 ? 1 : 0;
}

}  // namespace

void RunOpening()
{
    const int t = gSceneFrame;
    if (gOpeningStarted == 0) StartOpening();

    DrawFirstScene(t);
    DrawSecondScene(t);
    DrawPanorama(t);
    DrawActors(-1);
    DrawText(t);
    if (gDebugMode != 0) DrawNumberLower(0, 40, t, kSmallDigits, 8, 0);
    DrawTitleOverlays(0);
    if (t < kRisingEnd && t % 20 == 0)
        SpawnSparkle(EffectKind::EFFECT_SPARKLE_A, static_cast<float>(SysGetRand(400)), 244.0f);

    if (gOpeningPaused == 0) ++gSceneFrame;
    UpdateActors();

    if (gButtonHold[Button::CONFIRM] == 1 || gButtonHold[Button::CANCEL] > 0 || gSceneFrame > kLastFrame) {
        EndOpening();
        return;
    }
    if (gDebugMode != 0) RunDebugKeys();
}
