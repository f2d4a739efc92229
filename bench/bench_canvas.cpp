// The renderer's budget: a full clear plus 200 sprite draws of 48x48 (plain, mirrored, rotated,
// translucent, a quarter each) on the 400x490 surface must stay under half a millisecond. The
// argument is the rotated sprites' largest extra scale in percent: /0 turns them at their own
// size, /50 also scales them up to 1.5 (twice the pixels at the top).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/canvas.h"

namespace {

// A round sprite: opaque body, soft edge, transparent corners.
ImageView MakeSprite(int size, uint32_t alphaScale)
{
    auto buf = std::make_shared<PixelBuffer>();
    buf->w = buf->h = size;
    buf->argb.resize(size_t(size) * size_t(size));
    double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
            uint32_t a = d < c - 3 ? 255 : d < c ? uint32_t(255 * (c - d) / 3) : 0;
            a = a * alphaScale / 255;
            buf->argb[size_t(y * size + x)] = a << 24 | uint32_t(x * 5) << 16 | uint32_t(y * 5) << 8 | 0x40;
        }
    return ImageView{buf, 0, 0, size, size};
}

void ClearAnd200Sprites(benchmark::State& state)
{
    Surface surface;
    CanvasResize(surface, 400, 490);
    const ImageView sprite = MakeSprite(48, 255);
    const ImageView ghost = MakeSprite(48, 128);
    const double scaleStep = state.range(0) / 200.0;
    for (auto _ : state) {
        CanvasClear(surface, 0);
        for (int i = 0; i < 200; ++i) {
            int x = (i * 37) % 380 - 10, y = (i * 53) % 470 - 10;
            switch (i % 4) {
            case 0:
                CanvasDrawImage(surface, sprite, x, y, 1, 0);
                break;
            case 1:
                CanvasDrawImage(surface, sprite, x, y, 1, 1);
                break;
            case 2:
                CanvasDrawTransformed(surface, sprite, x + 24, y + 24, 24, 24, 1 + (i % 3) * scaleStep,
                                      1 + (i % 3) * scaleStep, i * 0.1, 1, i & 8);
                break;
            default:
                CanvasDrawImage(surface, ghost, x, y, 1, 0);
                break;
            }
        }
        benchmark::DoNotOptimize(surface.rgb.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearAnd200Sprites)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void ClearOnly(benchmark::State& state)
{
    Surface surface;
    CanvasResize(surface, 400, 490);
    for (auto _ : state) {
        CanvasClear(surface, 0);
        benchmark::DoNotOptimize(surface.rgb.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
