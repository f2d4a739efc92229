// The kit's screen and picture operations: the back buffer, the draw area, pictures loaded
// through the stream table, and the image draws. Every draw and load is recorded for tests
// before anything else happens.
#include "kit_gfx.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "canvas.h"
#include "handles.h"
#include "headless.h"
#include "image_codec.h"
#include "kit.h"
#include "kit_state.h"
#include "log.h"
#include "recorder.h"
#include "stream.h"

namespace {

const ImageView* LiveImage(int image)
{
    return HandleGetAs<ImageView>(image, HandleKind::Image);
}

// Runs draw on the live image, or answers -1 without drawing.
template <class Draw>
int WithImage(int image, Draw draw)
{
    const ImageView* view = LiveImage(image);
    if (!view) return -1;
    draw(*view);
    return 0;
}

int Channel(int v)
{
    return std::clamp(v, 0, 255);
}

// The absolute form of a game path for messages: a relative path is taken from the stream
// table's current folder; "." and ".." are resolved, backslashes become "/", and case is kept.
std::string AbsolutePicturePath(const char* path)
{
    std::string relative = path;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    char dir[512] = {0};
    std::filesystem::path base = StreamGetDir(dir) == 0 ? dir : "/";
    return (base / relative).lexically_normal().string();
}

// The format a picture's name promises by its extension, or null.
const char* NamedPictureFormat(const char* path)
{
    const char* dot = strrchr(path, '.');
    if (!dot) return nullptr;
    if (strcasecmp(dot, ".jpg") == 0 || strcasecmp(dot, ".jpeg") == 0) return "JPEG";
    if (strcasecmp(dot, ".tga") == 0) return "TGA";
    return nullptr;
}

// The game names one picture file in many image slots, so a file that is missing or cannot be
// read would fail the same way again and again: each such fault is logged once a run.
std::set<std::string> gToldPictureFaults;

void LogPictureFault(const std::string& line)
{
    if (gToldPictureFaults.insert(line).second) KitLog("%s", line.c_str());
}

}  // namespace

void KitGfxStart(int w, int h)
{
    CanvasResize(gKit.surface, w, h);
    gToldPictureFaults.clear();
}

void KitGfxEnd()
{
    CanvasResize(gKit.surface, 0, 0);
    gToldPictureFaults.clear();
}

// ---------------------------------------------------------------------------------------------
// Screen

int GfxSetTransColor(int r, int g, int b)
{
    gKit.transColour = uint32_t(Channel(r) << 16 | Channel(g) << 8 | Channel(b));
    gKit.transSet = 1;
    return 0;
}

int GfxClearDrawScreen()
{
    KitRecord("GfxClearDrawScreen", -1, {});
    if (!gKit.running || KitHeadlessClearFails()) return -1;
    CanvasClear(gKit.surface, 0);
    return 0;
}

int GfxFlipScreen()
{
    if (!gKit.running) return -1;
    KitDrawScreenLog();   // over every presented frame, whatever the game drew
    return KitBackend()->Present(gKit.surface.rgb.data(), gKit.surface.w, gKit.surface.h);
}

int GfxSetDrawArea(int x1, int y1, int x2, int y2)
{
    CanvasSetClip(gKit.surface, x1, y1, x2, y2);
    return 0;
}

int GfxResetDrawArea()
{
    CanvasResetClip(gKit.surface);
    return 0;
}

int GfxGetColor(int r, int g, int b)
{
    return Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

int GfxDrawBox(int x1, int y1, int x2, int y2, int colour, int fill)
{
    KitRecord("GfxDrawBox", -1, {double(x1), double(y1), double(x2), double(y2), double(colour), double(fill)});
    CanvasFillBox(gKit.surface, x1, y1, x2, y2, uint32_t(colour), fill);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Pictures

int GfxLoadImage(const char* path, int flags)
{
    KitRecord("GfxLoadImage", -1, {double(flags)}, path);
    if (!path || !*path) {
        KitLog("画像ファイルの名前がありません");
        return -1;
    }
    // Open once to learn that it exists, as the archive layer answers that question too.
    StreamHandle probe = StreamOpen(path, 0, 1, 0);
    if (probe == 0) {
        LogPictureFault("画像ファイル " + AbsolutePicturePath(path) + " がありません");
        return -1;
    }
    StreamClose(probe);
    std::vector<uint8_t> bytes;
    if (!StreamReadWholeFile(path, &bytes)) return -1;   // logged by the reader
    auto pixels = std::make_shared<PixelBuffer>();
    std::string error;
    if (!DecodeImage(bytes.data(), bytes.size(), pixels.get(), &error)) {
        // The bytes decide the format; when the name promised another, say both.
        const char* tried = ImageFormatOf(bytes.data(), bytes.size());
        const char* named = NamedPictureFormat(path);
        if (named && strcmp(named, tried) != 0)
            error = std::string("not a ") + named + " picture; read as " + tried + ": " + error;
        LogPictureFault(std::string("画像ファイル ") + path + " を読み込めません: " + error);
        return -1;
    }
    if (gKit.transSet) ApplyColourKey(pixels.get(), gKit.transColour);
    const int w = pixels->w, h = pixels->h;
    int handle = HandleCreate(HandleKind::Image, std::make_shared<ImageView>(ImageView{std::move(pixels), 0, 0, w, h}));
    // The recorded call learns its result, so tests can follow the handle into the draws.
    if (gKitRecorder && !gKitRecorder->empty() && gKitRecorder->back().op == "GfxLoadImage")
        gKitRecorder->back().handle = handle;
    return handle;
}

int GfxDeriveImage(int x, int y, int w, int h, int source)
{
    KitRecord("GfxDeriveImage", source, {double(x), double(y), double(w), double(h)});
    const ImageView* parent = LiveImage(source);
    if (!parent) return -1;
    // Clamped to the parent, so no draw of the child can reach outside it.
    int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t(x) + w, parent->w);
    int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t(y) + h, parent->h);
    if (x0 >= x1 || y0 >= y1) {
        KitLog("GfxDeriveImage: (%d, %d, %d, %d) lies outside the %dx%d picture", x, y, w, h, parent->w, parent->h);
        return -1;
    }
    ImageView child{parent->pixels, parent->x + int(x0), parent->y + int(y0), int(x1 - x0), int(y1 - y0)};
    return HandleCreate(HandleKind::Image, std::make_shared<ImageView>(std::move(child)));
}

int GfxGetImageSize(int image, int* w, int* h)
{
    const ImageView* view = LiveImage(image);
    if (!view) return -1;
    if (w) *w = view->w;
    if (h) *h = view->h;
    return 0;
}

int SysDeleteHandle(int handle, int flags)
{
    (void)flags;
    return HandleDelete(handle);
}

// ---------------------------------------------------------------------------------------------
// Image draws

int GfxDrawImage(int x, int y, int image, int trans)
{
    KitRecord("GfxDrawImage", image, {double(x), double(y), double(trans)});
    return WithImage(image, [&](const ImageView& v) {
        CanvasDrawImage(gKit.surface, v, x, y, trans, 0);
    });
}

int GfxDrawImageMirrored(int x, int y, int image, int trans)
{
    KitRecord("GfxDrawImageMirrored", image, {double(x), double(y), double(trans)});
    return WithImage(image, [&](const ImageView& v) {
        CanvasDrawImage(gKit.surface, v, x, y, trans, 1);
    });
}

int GfxDrawImageStretched(int x1, int y1, int x2, int y2, int image, int trans)
{
    KitRecord("GfxDrawImageStretched", image, {double(x1), double(y1), double(x2), double(y2), double(trans)});
    return WithImage(image, [&](const ImageView& v) {
        CanvasDrawStretched(gKit.surface, v, x1, y1, x2, y2, trans);
    });
}

int GfxDrawImageRotated(int cx, int cy, double scale, double radians, int image, int trans, int mirror)
{
    KitRecord("GfxDrawImageRotated", image, {double(cx), double(cy), scale, radians, double(trans), double(mirror)});
    return WithImage(image, [&](const ImageView& v) {
        CanvasDrawTransformed(gKit.surface, v, cx, cy, v.w / 2.0, v.h / 2.0, scale, scale, radians, trans,
                              mirror);
    });
}

int GfxDrawImageRotatedXY(int x, int y, int pivotX, int pivotY, double scaleX, double scaleY,
                          double radians, int image, int trans, int mirror)
{
    KitRecord("GfxDrawImageRotatedXY", image,
              {double(x), double(y), double(pivotX), double(pivotY), scaleX, scaleY, radians, double(trans),
               double(mirror)});
    return WithImage(image, [&](const ImageView& v) {
        CanvasDrawTransformed(gKit.surface, v, x, y, pivotX, pivotY, scaleX, scaleY, radians, trans, mirror);
    });
}

int GfxDrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int image, int trans, int mirror)
{
    KitRecord("GfxDrawImageRect", image,
              {double(x), double(y), double(srcX), double(srcY), double(w), double(h), double(trans), double(mirror)});
    return WithImage(image, [&](const ImageView& v) {
        CanvasDrawPart(gKit.surface, v, x, y, srcX, srcY, w, h, trans, mirror);
    });
}
