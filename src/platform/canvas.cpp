// The software renderer. Every image draw samples nearest-neighbour: each destination pixel's
// centre (px + 0.5, py + 0.5) is mapped back into the picture and takes the texel it falls in.
// The unrotated draws do that mapping in integers; only rotations and free scales go through the
// general inverse map, and then only over the destination's bounding box.
#include "canvas.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Straight alpha, source over, 8 bits a channel: (src*a + dst*(255-a) + 127) / 255. The formula is
// exact at a = 0 and a = 255 too. (x + 1 + (x >> 8)) >> 8 equals x / 255 for every x up to
// 255*255+127; here red and blue are computed side by side in one word, no lane carrying into
// its neighbour.
inline uint32_t BlendOver(uint32_t dst, uint32_t src, uint32_t a)
{
    uint32_t ia = 255 - a;
    uint32_t rb = (src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia + 0x7F007Fu;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x10001u) >> 8) & 0xFF00FFu;
    uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * ia + 0x7Fu;
    g = (g + 1 + (g >> 8)) >> 8;
    return rb | (g << 8);
}

inline void BlendPixel(uint32_t& dst, uint32_t src)
{
    uint32_t a = src >> 24;
    if (a == 255) dst = src & 0xFFFFFFu;
    else if (a != 0) dst = BlendOver(dst, src, a);
}

// Where a run of picture pixels comes from: One(i) is pixel i of the run, and with SSE2 Four(i)
// is pixels i..i+3 in one register.
struct ForwardPixels {
    const uint32_t* p;
    uint32_t One(int i) const { return p[i]; }
#if defined(__SSE2__)
    __m128i Four(int i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); }
#endif
};

struct ReversedPixels {   // p points at the run's first pixel; the rest lie to its left
    const uint32_t* p;
    uint32_t One(int i) const { return p[-i]; }
#if defined(__SSE2__)
    __m128i Four(int i) const
    {
        return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p - i - 3)), 0x1B);
    }
#endif
};

struct ColumnPixels {     // a row of the picture read through a table of columns
    const uint32_t* row;
    const int* columns;
    uint32_t One(int i) const { return row[columns[i]]; }
#if defined(__SSE2__)
    __m128i Four(int i) const
    {
        return _mm_set_epi32(int(One(i + 3)), int(One(i + 2)), int(One(i + 1)), int(One(i)));
    }
#endif
};

// A straight line through the picture in 32.32 fixed point, every pixel of it inside.
struct SteppedPixels {
    const uint32_t* texels;
    size_t stride;
    int64_t u, v, du, dv;
    uint32_t At(int64_t fu, int64_t fv) const { return texels[size_t(fv >> 32) * stride + size_t(fu >> 32)]; }
    uint32_t One(int i) const { return At(u + du * i, v + dv * i); }
#if defined(__SSE2__)
    __m128i Four(int i) const
    {
        const int64_t u0 = u + du * i, v0 = v + dv * i;
        return _mm_set_epi32(int(At(u0 + 3 * du, v0 + 3 * dv)), int(At(u0 + 2 * du, v0 + 2 * dv)),
                             int(At(u0 + du, v0 + dv)), int(At(u0, v0)));
    }
#endif
};

// n picture pixels over n surface pixels: blended (Alpha) or copied without their alpha.
template <bool Alpha, class Source>
void PutPixels(uint32_t* dst, int n, const Source& src)
{
    int i = 0;
    if constexpr (!Alpha) {
        for (; i < n; ++i) dst[i] = src.One(i) & 0xFFFFFFu;
        return;
    }
#if defined(__SSE2__)
    // Four pixels at a time, the same formula in 16-bit lanes; groups of opaque or clear pixels
    // skip the arithmetic.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
    const __m128i c255 = _mm_set1_epi16(255);
    const __m128i c127 = _mm_set1_epi16(127);
    const __m128i c32897 = _mm_set1_epi16(int16_t(32897));
    auto blendHalf = [&](__m128i s, __m128i d) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a))), c127);
        return _mm_srli_epi16(_mm_mulhi_epu16(x, c32897), 7);   // x / 255 for every 16-bit x
    };
    for (; i + 4 <= n; i += 4) {
        __m128i s = src.Four(i);
        __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(s, rgbMask));
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(_mm_packus_epi16(lo, hi), rgbMask));
    }
#endif
    for (; i < n; ++i) BlendPixel(dst[i], src.One(i));
}

// A view is drawable when it is non-empty and lies inside its pixel buffer.
bool ViewUsable(const ImageView& img)
{
    const PixelBuffer* p = img.pixels.get();
    return p && img.w > 0 && img.h > 0 && img.x >= 0 && img.y >= 0 &&
           int64_t(img.x) + img.w <= p->w && int64_t(img.y) + img.h <= p->h &&
           p->argb.size() >= size_t(p->w) * size_t(p->h);
}

// Row v of the view, v already inside it.
inline const uint32_t* ViewRow(const ImageView& img, int v)
{
    return img.pixels->argb.data() + size_t(img.y + v) * size_t(img.pixels->w) + img.x;
}

// The source rectangle (sx, sy, w, h), inside the view, drawn 1:1 with its top-left at (dx, dy);
// mirrored, destination column i shows source column w-1-i.
template <bool Alpha>
void BlitRect(Surface& s, const ImageView& img, int sx, int sy, int w, int h, int64_t dx, int64_t dy,
              bool mirror)
{
    const ClipRect& c = s.clip;
    int64_t x0 = std::max<int64_t>(dx, c.x1), x1 = std::min<int64_t>(dx + w, c.x2);
    int64_t y0 = std::max<int64_t>(dy, c.y1), y1 = std::min<int64_t>(dy + h, c.y2);
    if (x0 >= x1 || y0 >= y1) return;
    int count = int(x1 - x0);
    int firstCol = int(x0 - dx);   // destination column offset inside the rectangle
    for (int64_t py = y0; py < y1; ++py) {
        const uint32_t* src = ViewRow(img, sy + int(py - dy)) + sx;
        uint32_t* dst = s.rgb.data() + size_t(py) * size_t(s.w) + size_t(x0);
        if (mirror) PutPixels<Alpha>(dst, count, ReversedPixels{src + (w - 1 - firstCol)});
        else PutPixels<Alpha>(dst, count, ForwardPixels{src + firstCol});
    }
}

void DrawRect(Surface& s, const ImageView& img, int sx, int sy, int w, int h, int64_t dx, int64_t dy,
              int trans, int mirror)
{
    if (trans) BlitRect<true>(s, img, sx, sy, w, h, dx, dy, mirror != 0);
    else BlitRect<false>(s, img, sx, sy, w, h, dx, dy, mirror != 0);
}

// Source index of destination pixel d in a stretch from a to b (a != b) over n texels: the pixel
// centre's position, floor((d - a + 0.5) / (b - a) * n), in exact integers. A reversed span
// (b < a) counts texels from a downwards, which mirrors.
inline int StretchIndex(int64_t d, int64_t a, int64_t b, int n)
{
    int64_t num = (2 * (d - a) + 1) * n;
    int64_t den = 2 * (b - a);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    int64_t t = num / den;
    return int(std::clamp<int64_t>(t, 0, n - 1));
}

template <bool Alpha>
void StretchRows(Surface& s, const ImageView& img, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                 int64_t xa, int64_t xb, int64_t ya, int64_t yb)
{
    static std::vector<int> columns;   // game thread only; reused to avoid a per-draw allocation
    const size_t count = size_t(xb - xa);
    columns.resize(count);
    for (int64_t px = xa; px < xb; ++px) columns[size_t(px - xa)] = StretchIndex(px, x1, x2, img.w);
    for (int64_t py = ya; py < yb; ++py) {
        const uint32_t* src = ViewRow(img, StretchIndex(py, y1, y2, img.h));
        PutPixels<Alpha>(s.rgb.data() + size_t(py) * size_t(s.w) + size_t(xa), int(count),
                         ColumnPixels{src, columns.data()});
    }
}

// Transformed draws step through the picture in 32.32 fixed point: exact for the steps that
// matter (whole and half texels), and every bound below is integer arithmetic that cannot
// overflow for steps up to kMaxStep texels a pixel on surfaces up to kMaxSurfaceSide wide.
constexpr double kFixedOne = 4294967296.0;
constexpr double kMaxStep = 16384;
constexpr double kMaxReach = 536870912.0;   // 2^29 texels

// The first k in [lo, hi) where the monotone test turns true, or hi; the estimate (any double)
// only decides where the search starts.
template <class Test>
int64_t FirstTrue(Test test, double estimate, int64_t lo, int64_t hi)
{
    int64_t k = int64_t(std::clamp(estimate, double(lo), double(hi)));
    while (k > lo && test(k - 1)) --k;
    while (k < hi && !test(k)) ++k;
    return k;
}

// Narrows [*lo, *hi) to the k with 0 <= start + step*k < limit; invStep is 1/step. The ends are
// estimated with the reciprocal and settled with exact integer tests, far cheaper per row than
// 64-bit divisions.
inline __attribute__((always_inline)) void NarrowRun(int64_t start, int64_t step, double invStep,
                                                      int64_t limit, int64_t* lo, int64_t* hi)
{
    if (*lo >= *hi) return;
    if (step == 0) {
        if (start < 0 || start >= limit) *hi = *lo;
        return;
    }
    auto at = [&](int64_t k) { return start + step * k; };
    const double toZero = double(-start) * invStep, toLimit = double(limit - start) * invStep;
    int64_t first, end;
    if (step > 0) {
        first = FirstTrue([&](int64_t k) { return at(k) >= 0; }, toZero, *lo, *hi);
        end = FirstTrue([&](int64_t k) { return at(k) >= limit; }, toLimit, *lo, *hi);
    } else {
        first = FirstTrue([&](int64_t k) { return at(k) < limit; }, toLimit, *lo, *hi);
        end = FirstTrue([&](int64_t k) { return at(k) < 0; }, toZero, *lo, *hi);
    }
    *lo = first;
    *hi = std::max(first, end);
}

template <bool Alpha>
void TransformRows(Surface& s, const ImageView& img, double x, double y, double pivotX, double pivotY,
                   double a, double b, double c, double d, int64_t xa, int64_t xb, int64_t ya,
                   int64_t yb, bool mirror)
{
    // Displayed-image point of destination (px, py):
    //   u = pivotX + a*dx + b*dy,  v = pivotY + c*dx + d*dy,  dx = px + 0.5 - x, dy = py + 0.5 - y.
    // Rows step by (b, d) and pixels by (a, c) in fixed point; in each row the run of pixels that
    // land inside the picture is solved exactly in integers, so the loop over it needs no test.
    if (!(std::fabs(a) <= kMaxStep && std::fabs(b) <= kMaxStep && std::fabs(c) <= kMaxStep &&
          std::fabs(d) <= kMaxStep))
        return;   // the picture is smaller than a pixel
    const double dx0 = double(xa) + 0.5 - x, dy0 = double(ya) + 0.5 - y;
    const double u00 = pivotX + b * dy0 + a * dx0, v00 = pivotY + d * dy0 + c * dx0;
    const double spanX = double(xb - xa), spanY = double(yb - ya);
    for (double corner : {u00, u00 + a * spanX, u00 + b * spanY, u00 + a * spanX + b * spanY, v00,
                          v00 + c * spanX, v00 + d * spanY, v00 + c * spanX + d * spanY})
        if (!(std::fabs(corner) < kMaxReach)) return;   // no part of the box is near the picture
    const auto fixed = [](double t) { return int64_t(std::floor(t * kFixedOne)); };
    const int64_t du = fixed(a), dv = fixed(c), rowDu = fixed(b), rowDv = fixed(d);
    const double invDu = du ? 1.0 / double(du) : 0, invDv = dv ? 1.0 / double(dv) : 0;
    const int64_t uLimit = int64_t(img.w) << 32, vLimit = int64_t(img.h) << 32;
    const uint32_t* texels = ViewRow(img, 0);
    const size_t stride = size_t(img.pixels->w);
    int64_t u = fixed(u00), v = fixed(v00);
    for (int64_t py = ya; py < yb; ++py, u += rowDu, v += rowDv) {
        int64_t lo = 0, hi = xb - xa;
        NarrowRun(u, du, invDu, uLimit, &lo, &hi);
        NarrowRun(v, dv, invDv, vLimit, &lo, &hi);
        if (lo >= hi) continue;
        uint32_t* dst = s.rgb.data() + size_t(py) * size_t(s.w) + size_t(xa + lo);
        const int count = int(hi - lo);
        // Mirrored, displayed column k is picture column w-1-k: in fixed point, u becomes
        // (w << 32) - 1 - u, whose whole part is exactly that.
        const int64_t u0 = u + du * lo, v0 = v + dv * lo;
        if (mirror) PutPixels<Alpha>(dst, count, SteppedPixels{texels, stride, uLimit - 1 - u0, v0, -du, dv});
        else PutPixels<Alpha>(dst, count, SteppedPixels{texels, stride, u0, v0, du, dv});
    }
}

// The destination range [lo, hi) of pixels whose centres may fall in [minP, maxP], inside the
// clip [clipLo, clipHi). Computed in doubles first, so far-off coordinates never overflow.
void PixelRange(double minP, double maxP, int clipLo, int clipHi, int64_t* lo, int64_t* hi)
{
    double l = std::max(std::floor(minP - 0.5) - 1, double(clipLo));
    double r = std::min(std::ceil(maxP - 0.5) + 2, double(clipHi));
    if (!(l < r)) {
        *lo = *hi = clipLo;
        return;
    }
    *lo = int64_t(l);
    *hi = int64_t(r);
}

}  // namespace

void CanvasResize(Surface& s, int w, int h)
{
    s.w = std::clamp(w, 0, kMaxSurfaceSide);
    s.h = std::clamp(h, 0, kMaxSurfaceSide);
    s.rgb.assign(size_t(s.w) * size_t(s.h), 0);
    CanvasResetClip(s);
}

void CanvasClear(Surface& s, uint32_t rgb)
{
    std::fill(s.rgb.begin(), s.rgb.end(), rgb & 0xFFFFFFu);
}

void CanvasSetClip(Surface& s, int x1, int y1, int x2, int y2)
{
    s.clip.x1 = std::clamp(x1, 0, s.w);
    s.clip.y1 = std::clamp(y1, 0, s.h);
    s.clip.x2 = std::clamp(x2, s.clip.x1, s.w);
    s.clip.y2 = std::clamp(y2, s.clip.y1, s.h);
}

void CanvasResetClip(Surface& s)
{
    s.clip = ClipRect{0, 0, s.w, s.h};
}

void CanvasFillBox(Surface& s, int x1, int y1, int x2, int y2, uint32_t rgb, int fill)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    rgb &= 0xFFFFFFu;
    auto span = [&](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        const ClipRect& c = s.clip;
        ax = std::max<int64_t>(ax, c.x1);
        bx = std::min<int64_t>(bx, c.x2);
        ay = std::max<int64_t>(ay, c.y1);
        by = std::min<int64_t>(by, c.y2);
        for (int64_t py = ay; py < by && ax < bx; ++py) {
            uint32_t* row = s.rgb.data() + size_t(py) * size_t(s.w);
            std::fill(row + ax, row + bx, rgb);
        }
    };
    if (fill) {
        span(x1, y1, x2, y2);
        return;
    }
    span(x1, y1, x2, int64_t(y1) + 1);               // top
    span(x1, int64_t(y2) - 1, x2, y2);               // bottom
    span(x1, y1, int64_t(x1) + 1, y2);               // left
    span(int64_t(x2) - 1, y1, x2, y2);               // right
}

void CanvasBlendPixel(Surface& s, int x, int y, uint32_t rgb, int alpha)
{
    const ClipRect& c = s.clip;
    if (x < c.x1 || x >= c.x2 || y < c.y1 || y >= c.y2 || alpha <= 0) return;
    uint32_t a = uint32_t(std::min(alpha, 255));
    BlendPixel(s.rgb[size_t(y) * size_t(s.w) + size_t(x)], (rgb & 0xFFFFFFu) | (a << 24));
}

void CanvasDrawImage(Surface& s, const ImageView& img, int x, int y, int trans, int mirror)
{
    if (!ViewUsable(img)) return;
    DrawRect(s, img, 0, 0, img.w, img.h, x, y, trans, mirror);
}

void CanvasDrawPart(Surface& s, const ImageView& img, int x, int y, int srcX, int srcY, int w, int h,
                    int trans, int mirror)
{
    if (!ViewUsable(img) || w <= 0 || h <= 0) return;
    // Keep to the view's own rectangle: a derived frame must never show its neighbours.
    int64_t sx0 = std::max<int64_t>(srcX, 0), sx1 = std::min<int64_t>(int64_t(srcX) + w, img.w);
    int64_t sy0 = std::max<int64_t>(srcY, 0), sy1 = std::min<int64_t>(int64_t(srcY) + h, img.h);
    if (sx0 >= sx1 || sy0 >= sy1) return;
    // Destination pixel x+i shows source srcX+i (mirrored: srcX+w-1-i); the cut columns vanish
    // without moving the rest.
    int64_t dx = mirror ? int64_t(x) + (int64_t(srcX) + w - sx1) : int64_t(x) + (sx0 - srcX);
    int64_t dy = int64_t(y) + (sy0 - srcY);
    DrawRect(s, img, int(sx0), int(sy0), int(sx1 - sx0), int(sy1 - sy0), dx, dy, trans, mirror);
}

void CanvasDrawStretched(Surface& s, const ImageView& img, int x1, int y1, int x2, int y2, int trans)
{
    if (!ViewUsable(img) || x1 == x2 || y1 == y2) return;
    const ClipRect& c = s.clip;
    int64_t xa = std::max<int64_t>(std::min(x1, x2), c.x1), xb = std::min<int64_t>(std::max(x1, x2), c.x2);
    int64_t ya = std::max<int64_t>(std::min(y1, y2), c.y1), yb = std::min<int64_t>(std::max(y1, y2), c.y2);
    if (xa >= xb || ya >= yb) return;
    if (trans) StretchRows<true>(s, img, x1, y1, x2, y2, xa, xb, ya, yb);
    else StretchRows<false>(s, img, x1, y1, x2, y2, xa, xb, ya, yb);
}

void CanvasDrawTransformed(Surface& s, const ImageView& img, double x, double y, double pivotX,
                           double pivotY, double scaleX, double scaleY, double radians, int trans,
                           int mirror)
{
    if (!ViewUsable(img)) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(pivotX) || !std::isfinite(pivotY) ||
        !std::isfinite(scaleX) || !std::isfinite(scaleY) || !std::isfinite(radians))
        return;
    if (scaleX == 0 || scaleY == 0) return;
    double sn = std::sin(radians), cs = std::cos(radians);
    // A full turn in single-precision pi leaves sin at about 1.7e-7: snap such values so mirrored
    // and unrotated sprites sample exactly on the texel grid.
    if (std::fabs(sn) < 1e-6) {
        sn = 0;
        cs = cs < 0 ? -1 : 1;
    } else if (std::fabs(cs) < 1e-6) {
        cs = 0;
        sn = sn < 0 ? -1 : 1;
    }
    // Forward: p = (x, y) + R * S * (q - pivot) with R = [cs -sn; sn cs] (clockwise, y down).
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (int corner = 0; corner < 4; ++corner) {
        double qx = ((corner & 1) ? img.w : 0) - pivotX;
        double qy = ((corner & 2) ? img.h : 0) - pivotY;
        double ex = qx * scaleX, ey = qy * scaleY;
        double px = x + cs * ex - sn * ey;
        double py = y + sn * ex + cs * ey;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    int64_t xa, xb, ya, yb;
    PixelRange(minX, maxX, s.clip.x1, s.clip.x2, &xa, &xb);
    PixelRange(minY, maxY, s.clip.y1, s.clip.y2, &ya, &yb);
    if (xa >= xb || ya >= yb) return;
    // Inverse: q = pivot + S^-1 * R^T * (p - (x, y)).
    double a = cs / scaleX, b = sn / scaleX;
    double c = -sn / scaleY, d = cs / scaleY;
    if (trans) TransformRows<true>(s, img, x, y, pivotX, pivotY, a, b, c, d, xa, xb, ya, yb, mirror != 0);
    else TransformRows<false>(s, img, x, y, pivotX, pivotY, a, b, c, d, xa, xb, ya, yb, mirror != 0);
}
