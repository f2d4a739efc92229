// The software renderer: pure code on pixel buffers.
// Surfaces hold 0x00RRGGBB; pictures hold 0xAARRGGBB with straight alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Surfaces are at most this wide and high (the renderer's fixed-point stepping relies on it).
constexpr int kMaxSurfaceSide = 16384;

struct PixelBuffer {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> argb;
};

// An image handle's object: a rectangle of a shared pixel buffer.
struct ImageView {
    std::shared_ptr<PixelBuffer> pixels;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct ClipRect {
    int x1, y1, x2, y2;   // right and bottom exclusive
};

struct Surface {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> rgb;
    ClipRect clip{0, 0, 0, 0};
};

void CanvasResize(Surface& s, int w, int h);
void CanvasClear(Surface& s, uint32_t rgb);                       // ignores the clip
void CanvasSetClip(Surface& s, int x1, int y1, int x2, int y2);   // clamped to the surface
void CanvasResetClip(Surface& s);
void CanvasFillBox(Surface& s, int x1, int y1, int x2, int y2, uint32_t rgb, int fill);
// One pixel, blended with alpha a (0..255), inside the clip (for text and similar).
void CanvasBlendPixel(Surface& s, int x, int y, uint32_t rgb, int alpha);

void CanvasDrawImage(Surface& s, const ImageView& img, int x, int y, int trans, int mirror);
void CanvasDrawStretched(Surface& s, const ImageView& img, int x1, int y1, int x2, int y2, int trans);
// Image point (pivotX, pivotY), in the image as displayed, goes to (x, y); scaled, then rotated
// clockwise by radians about the pivot. Mirroring flips the source before rotation.
void CanvasDrawTransformed(Surface& s, const ImageView& img, double x, double y, double pivotX,
                           double pivotY, double scaleX, double scaleY, double radians, int trans,
                           int mirror);
void CanvasDrawPart(Surface& s, const ImageView& img, int x, int y, int srcX, int srcY, int w, int h,
                    int trans, int mirror);
