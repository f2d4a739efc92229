// Numbers drawn digit by digit from the glyph rows of the number picture, the play time, the side
// arrows around a selected item and the caption bar of the lower view.
#include <cmath>

#include "shell/shell.h"

namespace {

constexpr int kFramesPerHour = 216000;

enum View { UPPER, LOWER };

// The digits of value, most significant first, spacing pixels apart from x. Callers pass values of
// 0 or more; a negative value shows as 0 rather than picking frames outside the glyph row.
void DrawDigits(View view, float x, float y, int value, int first, int spacing)
{
    if (value < 0) value = 0;
    int n = CountDigits(value);
    for (int i = 0; i < n; ++i) {
        int p = static_cast<int>(std::pow(10.0f, static_cast<float>(n - 1 - i)));
        int digit = value / p % 10;
        int dx = static_cast<int>(x + i * spacing);
        int dy = static_cast<int>(y);
        if (view == UPPER)
            DrawFrame(dx, dy, UiImage::NUMBER, first + digit, 0);
        else
            DrawFrameLower(dx, dy, UiImage::NUMBER, first + digit, 0);
    }
}

}  // namespace

int CountDigits(int value)
{
    if (value <= 0) return 1;
    return static_cast<int>(std::log10(static_cast<double>(value))) + 1;
}

void DrawNumber(int align, float x, float y, int value, int first, int spacing)
{
    int n = CountDigits(value);
    if (align == NumberAlign::CENTRE)
        x -= static_cast<int>(n * spacing * 0.5);
    else if (align == NumberAlign::RIGHT)
        x -= n * spacing;
    DrawDigits(UPPER, x, y, value, first, spacing);
}

void DrawNumberLower(float x, float y, int value, int first, int spacing, int centre)
{
    // Centred: x lies midway between the left edges of the first and the last digit.
    if (centre != 0) x -= (CountDigits(value) - 1) * spacing / 2;
    DrawDigits(LOWER, x, y, value, first, spacing);
}

void DrawPlayTime(int frames, int x, int y)
{
    int digits[6];   // tens and units of hours, minutes and seconds
    if (frames / kFramesPerHour >= 100) {
        const int capped[6] = {9, 9, 5, 9, 5, 9};
        for (int i = 0; i < 6; ++i) digits[i] = capped[i];
    } else {
        for (int unit = 0; unit < 3; ++unit) {
            digits[2 * unit] = GetPlayTimeDigit(frames, unit, 1);
            digits[2 * unit + 1] = GetPlayTimeDigit(frames, unit, 0);
        }
    }
    const int offsets[6] = {0, 8, 22, 30, 44, 52};
    for (int i = 0; i < 6; ++i)
        DrawNumber(NumberAlign::LEFT, static_cast<float>(x + offsets[i]), static_cast<float>(y),
                   digits[i], kSmallDigits, 8);
    DrawFrame(x + 14, y, UiImage::NUMBER, kSmallColon, 0);
    DrawFrame(x + 36, y, UiImage::NUMBER, kSmallColon, 0);
}

int GetPlayTimeDigit(int frames, int unit, int which)
{
    int v;
    int tensBase = 10;
    switch (unit) {
    case 0: v = frames / kFramesPerHour; break;
    case 1: v = frames / 3600; tensBase = 6; break;
    case 2: v = frames / 60; tensBase = 6; break;
    // Hundredths by the single-precision 100/60, so a whole second shows 99.
    case 3: v = static_cast<int>(frames * 1.6666666269302368); break;
    default: return 0;
    }
    if (which == 0) return v % 10;
    if (which == 1) return v / 10 % tensBase;
    return 0;
}

void DrawSideArrows(int x, int y, int width)
{
    int t = gFrameCount / 8 % 3;   // one pixel inwards every 8 frames, back after three steps
    int half = width / 2;
    DrawFrameRotated(x - half + t, y, 1.0f, 0, UiImage::PARTS, 21, 1);
    DrawFrameRotated(x + half - t, y, 1.0f, 0, UiImage::PARTS, 21, 0);
}

void DrawCaptionLower(int c0, int c1, int c2, int c3, int c4)
{
    DrawWindowLower(-5, -10, 325, 22, 2, 1, 1);
    const int captions[5] = {c0, c1, c2, c3, c4};
    int x = 4;
    for (int c : captions) {
        if (c == -1) break;
        DrawFrameLower(x, 2, 9, c, 0);
        int width = IsSlotFrame(9, c) ? static_cast<int>(gFrameRecords[9][c].w) : 0;
        x += width + 6;
    }
}
