// Three small services of the screens: the footer row of icons that slides into the upper view,
// the panel that counts a syega gain into the shown balance, and the shared menu registers.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "shell/shell.h"
#include "state/state.h"

int gFooterIconFrames;
int gSyegaGainActive;
int gSyegaPending;
int gSyegaGainFrame;
int gMenuCursors[8];
int gMenuStates[8];
int gTownScreenFrame;
int gMenuTop;

namespace {

void DrawFooterPiece(int x, int y, int frame, float scale, int mirror)
{
    DrawFrameRotated(x, y, scale, 0, UiImage::PARTS, frame, mirror);
}

// The balance right-aligned, units digit's top-left corner at (306, 3), 8 pixels per digit.
void DrawSyegaBalance(int value)
{
    if (value < 0) value = 0;
    int x = 306;
    do {
        DrawFrameLower(x, 3, UiImage::SYSTEM, 4 + value % 10, 0);
        value /= 10;
        x -= 8;
    } while (value > 0);
}

int SyegaCountStep(int pending)
{
    if (pending > 10000) return 200;
    if (pending > 1000) return 30;
    if (pending > 150) return 5;
    if (pending > 50) return 2;
    return 1;
}

}  // namespace

void DrawFooterIcons(int side)
{
    int n = gFooterIconFrames;
    bool fromLeft = side == 0;
    if (fromLeft || n > 7) DrawFooterPiece(30, 216, 32, 1.0f, 0);
    for (int i = 0; i < 7 && i < n; ++i)
        DrawFooterPiece(fromLeft ? 62 + 44 * i : 326 - 44 * i, 216, 33, 1.0f, 0);
    if (!fromLeft || n > 7) DrawFooterPiece(370, 216, 34, 1.0f, 0);
    if (n >= 5) {
        float scale = static_cast<float>(std::min((n - 5) * 0.2, 1.0));
        if (fromLeft)
            DrawFooterPiece(94, 190, 35, scale, 1);
        else
            DrawFooterPiece(306, 190, 35, scale, 0);
    }
    ++gFooterIconFrames;
}

void DrawSyegaGain()
{
    int t = gSyegaGainFrame;
    // Drops in from 20 pixels above the view and rises out again.
    int y = t < 10 ? 2 * t - 20 : t >= 150 ? 2 * (150 - t) : 0;
    if (t >= 160) {
        gSyegaGainActive = 0;
        gSyegaGainFrame = 0;
    }
    if (t >= 30 && gSyegaPending > 0) {
        gSyegaPending -= SyegaCountStep(gSyegaPending);
        if (gFrameCount % 2 == 0) PlaySe(3, -1.0f);
        t = 29;   // hold still until the count is done
    }
    if (gSyegaGainActive == 1) {
        DrawFrameLower(240, y, UiImage::SYSTEM, 1, 0);
        if (t >= 10 && t < 150) {
            DrawFrameScaledLower(262, 9, 1.0f, UiImage::SYSTEM, 3);
            // Pulses with a period of 128 frames.
            double s = gSinTable[(2u * static_cast<unsigned>(gFrameCount)) % 256u] * 4.0;
            int k = s <= 0.0 ? 0 : std::min(static_cast<int>(std::ceil(s)), 4);
            for (int i = 0; i < k; ++i) DrawFrameScaledLower(262, 9, 1.0f, UiImage::SYSTEM, 2);
            DrawSyegaBalance(gCommonData.syega - gSyegaPending);
        }
    }
    if (gSyegaGainActive > 0) gSyegaGainFrame = t + 1;
}

int ResetMenuCursors()
{
    std::memset(gMenuCursors, 0, sizeof gMenuCursors);
    std::memset(gMenuStates, 0, sizeof gMenuStates);
    gSceneFrame = 0;
    gTownScreenFrame = 0;
    gMenuTop = 0;
    return 0;
}
