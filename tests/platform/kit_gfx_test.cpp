// The kit's screen and picture operations: pictures read from files through the stream table,
// the colour key, derived images, the handle rules at the kit's door, the recorder, and the
// clear and flip on the headless backend.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/handles.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_gfx.h"
#include "platform/kit_state.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "support/headless_kit.h"
#include "support/picture_fixtures.h"
#include "support/temp_dir.h"

namespace {

// Colours are 0xAARRGGBB; all are opaque except kHalfWhite, and kKey is the colour that
// GfxSetTransColor(0, 128, 128) selects in the first test.
const uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kKey = 0xFF008080,
               kHalfWhite = 0x80FFFFFF, kYellow = 0xFFFFFF00, kGrey = 0xFF808080, kBlack = 0xFF000001;
// 4x2: red green blue key / half-white yellow grey black.
const std::vector<uint32_t> kPicture = {kRed, kGreen, kBlue, kKey, kHalfWhite, kYellow, kGrey, kBlack};

// Each test gets a 10x8 surface, no live handles, an empty in-memory log and no colour key; the y
// * 10 + x pixel indices in the draw cases depend on that width.
struct KitGfxTest : ::testing::Test {
    TempDir dir;
    void SetUp() override
    {
        // Handles live in global state; clearing them first makes HandleLiveCount count only this
        // test's handles.
        HandleDeleteAll();
        KitLogClearMemory();
        // The colour key is global kit state that outlives a test, so it is cleared both before
        // and after each one.
        gKit.transSet = 0;
        KitGfxStart(10, 8);
        // The picture is written under the temporary directory and loaded by the relative name
        // img/Pic.tga; the missing-file log lines show such names resolving to dir.path() +
        // "/img/...".
        dir.Write("img/Pic.tga", MakeTgaFile({4, 2, kPicture}));
    }
    void TearDown() override
    {
        // The recorder points at a vector local to a test. Clearing it here also covers a failed
        // assertion that returns before the test's own reset, which would otherwise leave later
        // calls writing through a dangling pointer.
        gKitRecorder = nullptr;
        gKit.transSet = 0;
        KitGfxEnd();
        HandleDeleteAll();
    }
    // Surface pixels are stored row-major with w per row and hold RGB without an alpha byte, which
    // is why the expectations are 24-bit values.
    static uint32_t At(int x, int y) { return gKit.surface.rgb[size_t(y * gKit.surface.w + x)]; }
    // Each (x, y, colour) of the surface.
    static void ExpectPixels(std::initializer_list<std::array<uint32_t, 3>> pixels)
    {
        for (const auto& [x, y, colour] : pixels) EXPECT_EQ(At(int(x), int(y)), colour) << "at " << x << "," << y;
    }
    // Returns true only when every pixel is still zero, relying on KitGfxStart handing over an
    // all-zero surface.
    static bool Blank()
    {
        for (uint32_t p : gKit.surface.rgb)
            if (p) return false;
        return true;
    }
};

TEST_F(KitGfxTest, LoadsAPictureAndKeysItOnlyWhenTheKeyCameFirst)
{
    int plain = GfxLoadImage("img/Pic.tga", 0);
    ASSERT_GT(plain, 0);
    // The key applies to loads made after it is set, not to images already loaded: plain keeps its
    // key-coloured pixel and keyed loses it.
    GfxSetTransColor(0, 128, 128);
    int keyed = GfxLoadImage("img/Pic.tga", 0);
    ASSERT_GT(keyed, plain);
    int w = 0, h = 0;
    EXPECT_EQ(GfxGetImageSize(keyed, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);

    // A non-black background makes both transparency and blending visible: a transparent pixel
    // keeps 0x204060.
    gKit.surface.rgb.assign(gKit.surface.rgb.size(), 0x204060);
    EXPECT_EQ(GfxDrawImage(0, 0, plain, 1), 0);
    EXPECT_EQ(GfxDrawImage(0, 2, keyed, 1), 0);
    // Loaded before the key, (3, 0) keeps its colour; loaded after it, (3, 2) is transparent.
    // (0, 3) is half white over the background.
    ExpectPixels({{3, 0, 0x008080}, {3, 2, 0x204060}, {0, 2, 0xFF0000}, {0, 3, 0x90A0B0}, {3, 3, 0x000001}});
}

TEST_F(KitGfxTest, LoadsAJpeg)
{
    // A uniform 24x8 three-channel picture of value 200; JPEG is lossy, so the check below allows
    // a difference of 3.
    std::vector<uint8_t> jpeg = MakeJpeg(24, 8, 3, std::vector<uint8_t>(24 * 8 * 3, 200));
    dir.Write("img/bg00.jpg", std::string(jpeg.begin(), jpeg.end()));

    int image = GfxLoadImage("img/bg00.jpg", 0);
    ASSERT_GT(image, 0);
    int w = 0, h = 0;
    GfxGetImageSize(image, &w, &h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 8);
    GfxDrawImage(0, 0, image, 1);
    // The low byte of a stored pixel is its blue channel.
    EXPECT_NEAR(int(At(5, 5) & 255), 200, 3);
}

TEST_F(KitGfxTest, MissingOrDamagedPicturesFailWithALogLine)
{
    EXPECT_EQ(GfxLoadImage("img/Nope.tga", 0), -1);
    // The name is normalised before lookup and logging: the ./ and ../ segments go, the backslash
    // becomes a slash, and the case of Gone.TGA is kept, as the second log line shows.
    EXPECT_EQ(GfxLoadImage("./img/../img\\Gone.TGA", 0), -1);
    ASSERT_EQ(KitLogLines().size(), 2u);
    // A missing file logs the full path under the temporary directory, whereas the unreadable
    // files below log the name as given.
    EXPECT_EQ(KitLogLines()[0], "画像ファイル " + dir.path() + "/img/Nope.tga がありません");
    EXPECT_EQ(KitLogLines()[1], "画像ファイル " + dir.path() + "/img/Gone.TGA がありません");

    KitLogClearMemory();
    std::string cut = MakeTgaFile({4, 2, kPicture});
    // Cutting three bytes off a valid TGA leaves its pixel data short; only the file name in the
    // log line is checked, not the reason text.
    dir.Write("img/Cut.tga", cut.substr(0, cut.size() - 3));
    EXPECT_EQ(GfxLoadImage("img/Cut.tga", 0), -1);
    ASSERT_EQ(KitLogLines().size(), 1u);
    EXPECT_NE(KitLogLines()[0].find("img/Cut.tga"), std::string::npos) << KitLogLines()[0];

    // The bytes decide the format; a name that promised another says so.
    KitLogClearMemory();
    dir.Write("img/bg01.jpg", "not a picture at all");
    // One pixel wider than the 4096 limit named in the expected log line, so the load is refused
    // even though the data is complete.
    dir.Write("img/Wide.tga", MakeTgaFile({4097, 1, std::vector<uint32_t>(4097, kRed)}));
    // The .jpg name is tried as JPEG first and then as TGA, and its log line reports both failures
    // in that order.
    EXPECT_EQ(GfxLoadImage("img/bg01.jpg", 0), -1);
    EXPECT_EQ(GfxLoadImage("img/Wide.tga", 0), -1);
    EXPECT_EQ(KitLogLines(),
              (std::vector<std::string>{
                  "画像ファイル img/bg01.jpg を読み込めません: not a JPEG picture; read as TGA: TGA image type 116 not supported",
                  "画像ファイル img/Wide.tga を読み込めません: TGA picture too large (4097x1; at most 4096x4096)"}));

    // A null or empty name also answers -1, and HandleLiveCount confirms that none of these failed
    // loads left a handle alive.
    EXPECT_EQ(GfxLoadImage(nullptr, 0), -1);
    EXPECT_EQ(GfxLoadImage("", 0), -1);
    EXPECT_EQ(HandleLiveCount(), 0);
}

// The game loads one picture file into many image slots: a missing or damaged file is told once,
// each time the kit starts, not once for every slot that names it.
TEST_F(KitGfxTest, AMissingOrDamagedPictureIsLoggedOncePerFile)
{
    dir.Write("img/Cut.tga", "not a picture at all");
    // Three slots name the same two bad files, yet each file should produce one log line in total.
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(GfxLoadImage("img/Nope.tga", 0), -1);
        EXPECT_EQ(GfxLoadImage("img/Cut.tga", 0), -1);
    }
    // A different missing file still gets its own line, so the suppression is kept per file.
    EXPECT_EQ(GfxLoadImage("img/Gone.tga", 0), -1);
    const std::string nope = "画像ファイル " + dir.path() + "/img/Nope.tga がありません";
    ASSERT_EQ(KitLogLines().size(), 3u);
    EXPECT_EQ(KitLogLines()[0], nope);
    // rfind at position 0 tests only the prefix, leaving the reader's error text free.
    EXPECT_EQ(KitLogLines()[1].rfind("画像ファイル img/Cut.tga を読み込めません: ", 0), 0u) << KitLogLines()[1];
    EXPECT_EQ(KitLogLines()[2], "画像ファイル " + dir.path() + "/img/Gone.tga がありません");

    // Restarting the graphics forgets which files were already reported.
    KitGfxEnd();
    KitGfxStart(10, 8);
    KitLogClearMemory();
    EXPECT_EQ(GfxLoadImage("img/Nope.tga", 0), -1);
    EXPECT_EQ(KitLogLines(), std::vector<std::string>{nope}) << "a new start tells again";
}

TEST_F(KitGfxTest, DerivedImagesShareClampAndOutliveTheirParent)
{
    int sheet = GfxLoadImage("img/Pic.tga", 0);
    // GfxDeriveImage takes x, y, width, height and the parent handle; the check below expects the
    // derived view and the sheet to hold the same pixels member.
    int middle = GfxDeriveImage(1, 0, 2, 2, sheet);         // green blue / yellow grey
    // The size is cut to what fits: starting at (2, 1) of a 4x2 sheet leaves 4 - 2 = 2 columns and
    // 2 - 1 = 1 row.
    int corner = GfxDeriveImage(2, 1, 10, 10, sheet);       // clamped to grey black
    // Coordinates are relative to the parent view: (1, 1) of middle is sheet (2, 1), grey, and
    // only 2 - 1 = 1 column and 1 row remain.
    int inner = GfxDeriveImage(1, 1, 5, 5, middle);         // grey, inside the middle only
    ASSERT_GT(middle, 0);
    ASSERT_GT(corner, 0);
    ASSERT_GT(inner, 0);
    EXPECT_EQ(HandleGetAs<ImageView>(middle, HandleKind::Image)->pixels,
              HandleGetAs<ImageView>(sheet, HandleKind::Image)->pixels);
    const std::vector<std::vector<int>> sizes = {{middle, 2, 2}, {corner, 2, 1}, {inner, 1, 1}};
    for (const auto& s : sizes) {
        int w = 0, h = 0;
        EXPECT_EQ(GfxGetImageSize(s[0], &w, &h), 0);
        EXPECT_EQ(w, s[1]);
        EXPECT_EQ(h, s[2]);
    }
    // Refused rectangles: x equal to the sheet's width, zero width, a negative x whose width would
    // end at 0, and a negative height.
    for (auto [x, y, w, h] : std::vector<std::array<int, 4>>{{4, 0, 1, 1}, {0, 0, 0, 2}, {-3, 0, 3, 2}, {0, 0, 2, -1}})
        EXPECT_EQ(GfxDeriveImage(x, y, w, h, sheet), -1) << x << "," << y << "," << w << "," << h;

    // After the sheet's handle is deleted, its derived views still draw below, but deriving from
    // the dead handle fails.
    EXPECT_EQ(SysDeleteHandle(sheet, 0), 0);
    EXPECT_EQ(GfxDeriveImage(0, 0, 1, 1, sheet), -1);
    EXPECT_EQ(GfxDrawImage(0, 0, middle, 1), 0);
    EXPECT_EQ(GfxDrawImage(5, 0, corner, 1), 0);
    EXPECT_EQ(GfxDrawImage(8, 0, inner, 1), 0);
    // (6, 0) is corner's second pixel, kBlack; (9, 0) stays 0 because inner is a single pixel.
    ExpectPixels({{0, 0, 0x00FF00}, {1, 1, 0x808080}, {5, 0, 0x808080}, {6, 0, 0x000001}, {8, 0, 0x808080},
                  {9, 0, 0}});
}

// Every operation that takes an image refuses a handle that is not a live image, draws nothing
// and answers -1.
TEST_F(KitGfxTest, DeadHandlesDrawNothing)
{
    int gone = GfxLoadImage("img/Pic.tga", 0);
    SysDeleteHandle(gone, 0);
    // A second delete of the same handle is refused.
    EXPECT_EQ(SysDeleteHandle(gone, 0), -1);
    // A stand-in sound object: no release hook may treat it as a real sound.
    HandleSetReleaseHook(HandleKind::Sound, nullptr);
    // A live handle of the wrong kind, so the image operations must check the handle's kind and
    // not only that it is alive.
    int sound = HandleCreate(HandleKind::Sound, std::make_shared<int>(0));
    const std::vector<std::function<int(int)>> ops = {
        [](int h) { return GfxDrawImage(0, 0, h, 1); },
        [](int h) { return GfxDrawImageMirrored(0, 0, h, 1); },
        [](int h) { return GfxDrawImageStretched(0, 0, 8, 8, h, 1); },
        [](int h) { return GfxDrawImageRotated(4, 4, 1.0, 0.5, h, 1, 0); },
        [](int h) { return GfxDrawImageRotatedXY(4, 4, 1, 1, 1.0, 1.0, 0.5, h, 1, 1); },
        [](int h) { return GfxDrawImageRect(0, 0, 0, 0, 2, 2, h, 1, 0); },
        [](int h) { return GfxDeriveImage(0, 0, 1, 1, h); },
        [](int h) { return GfxGetImageSize(h, nullptr, nullptr); },
    };
    // The handles tried are zero, negative, deleted, a live non-image, and a number never issued.
    for (int h : {0, -1, gone, sound, gone + 1000})
        for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i](h), -1) << "op " << i << " handle " << h;
    // No operation drew anything, whatever handle it was given.
    EXPECT_TRUE(Blank());
}

// The kit draws wire their arguments to the renderer in the documented order.
TEST_F(KitGfxTest, DrawOperationsPlaceThePicture)
{
    struct Case {
        const char* name;
        std::function<void(int)> draw;
        std::vector<std::pair<int, uint32_t>> pixels;   // (y * 10 + x, colour)
    };
    const std::vector<Case> cases = {
        {"plain", [](int h) { GfxDrawImage(1, 2, h, 0); }, {{21, kRed}, {24, kKey}, {31, kHalfWhite}}},
        {"mirrored", [](int h) { GfxDrawImageMirrored(1, 2, h, 0); }, {{21, kKey}, {24, kRed}, {34, kHalfWhite}}},
        {"stretched, x reversed", [](int h) { GfxDrawImageStretched(8, 0, 0, 2, h, 0); },
         {{0, kKey}, {1, kKey}, {7, kRed}, {10, kBlack}}},
        {"rotated about the centre, a quarter turn", [](int h) { GfxDrawImageRotated(4, 4, 1.0, M_PI / 2, h, 0, 0); },
         {{23, kHalfWhite}, {24, kRed}, {53, kBlack}, {54, kKey}}},
        {"rotated about the centre, scale 2", [](int h) { GfxDrawImageRotated(4, 4, 2.0, 0, h, 0, 0); },
         {{20, kRed}, {21, kRed}, {30, kRed}, {27, kKey}, {40, kHalfWhite}, {57, kBlack}}},
        {"rotated about a pivot", [](int h) { GfxDrawImageRotatedXY(5, 5, 1, 0, 1.0, 1.0, M_PI / 2, h, 0, 0); },
         {{43, kHalfWhite}, {44, kRed}, {74, kKey}}},
        {"part, mirrored", [](int h) { GfxDrawImageRect(3, 3, 1, 0, 2, 2, h, 0, 1); },
         {{33, kBlue}, {34, kGreen}, {43, kGrey}, {44, kYellow}}},
    };
    int image = GfxLoadImage("img/Pic.tga", 0);
    for (const Case& c : cases) {
        gKit.surface.rgb.assign(gKit.surface.rgb.size(), 0);
        c.draw(image);
        for (auto [at, colour] : c.pixels)
            EXPECT_EQ(gKit.surface.rgb[size_t(at)], colour & 0xFFFFFFu) << c.name << " at " << at % 10 << "," << at / 10;
    }
}

TEST_F(KitGfxTest, DrawAreaClipsAndResets)
{
    int image = GfxLoadImage("img/Pic.tga", 0);
    // The draw area spans x 2 to 4 and y 0 to 8 with an exclusive right edge: (2, 0) is drawn and
    // (4, 0) is not.
    GfxSetDrawArea(2, 0, 4, 8);
    GfxDrawImageRect(0, 0, 0, 0, 4, 2, image, 1, 0);
    // GfxGetColor clamps each channel to 0..255: 300 becomes 0xFF here, and -4 becomes 0 below.
    GfxDrawBox(0, 4, 10, 5, GfxGetColor(1, 2, 300), 1);
    GfxResetDrawArea();
    // After the reset the box reaches both edges of the 10-wide surface, x 0 and x 9.
    GfxDrawBox(0, 7, 10, 8, GfxGetColor(-4, 255, 0), 0);
    ExpectPixels({{1, 0, 0}, {2, 0, 0x0000FF}, {4, 0, 0}, {1, 4, 0}, {3, 4, 0x0102FF}, {0, 7, 0x00FF00},
                  {9, 7, 0x00FF00}});
}

TEST_F(KitGfxTest, RecorderSeesLoadsDrawsAndTheirResults)
{
    std::vector<KitCall> calls;
    // Only four calls reach the recorder: setting and resetting the draw area are not recorded,
    // but each draw carries the area then in effect as its clip.
    gKitRecorder = &calls;
    int image = GfxLoadImage("img/Pic.tga", 0);
    GfxSetDrawArea(1, 2, 3, 4);
    // For a derive, the recorded handle is the parent's.
    int part = GfxDeriveImage(0, 1, 2, 1, image);
    GfxDrawImageRotated(5, 6, 1.5, 0.25, part, 1, 1);
    GfxResetDrawArea();
    GfxDrawBox(1, 2, 3, 4, 0x123456, 0);
    gKitRecorder = nullptr;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, "GfxLoadImage");
    EXPECT_EQ(calls[0].text, "img/Pic.tga");
    EXPECT_EQ(calls[0].handle, image);
    EXPECT_EQ(calls[1].op, "GfxDeriveImage");
    EXPECT_EQ(calls[1].handle, image);
    EXPECT_EQ(calls[1].args, (std::vector<double>{0, 1, 2, 1}));
    EXPECT_EQ(calls[2].op, "GfxDrawImageRotated");
    EXPECT_EQ(calls[2].handle, part);
    EXPECT_EQ(calls[2].args, (std::vector<double>{5, 6, 1.5, 0.25, 1, 1}));
    EXPECT_EQ(std::vector<int>(calls[2].clip, calls[2].clip + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calls[3].op, "GfxDrawBox");
    EXPECT_EQ(calls[3].args, (std::vector<double>{1, 2, 3, 4, 0x123456, 0}));
    // After the reset, the clip is the whole 10x8 surface.
    EXPECT_EQ(std::vector<int>(calls[3].clip, calls[3].clip + 4), (std::vector<int>{0, 0, 10, 8}));
}

TEST(KitGfxScreen, ClearAndFlipOnTheHeadlessBackend)
{
    HeadlessKit kit;
    ASSERT_EQ(kit.Start(), 0);
    ASSERT_EQ(gKit.surface.w, gKit.settings.width);   // the kit's start made the back buffer
    ASSERT_EQ(gKit.surface.h, gKit.settings.height);
    const int w = gKit.surface.w;
    GfxSetDrawArea(10, 10, 20, 20);
    // The box covers the whole screen, but only the 10..20 draw area fills.
    GfxDrawBox(0, 0, 400, 490, 0xFFFFFF, 1);
    TxtPrintfScreenLog("H");
    ASSERT_EQ(GfxFlipScreen(), 0);
    ASSERT_EQ(HeadlessFramebuffer().size(), gKit.surface.rgb.size());
    // HeadlessFramebuffer holds what the flip presented, indexed y * w + x like the surface.
    EXPECT_EQ(HeadlessFramebuffer()[size_t(15 * w + 15)], 0xFFFFFFu);
    EXPECT_EQ(HeadlessFramebuffer()[size_t(5 * w + 30)], 0u);
    // The on-screen log lies over the frame, outside the draw area, which stays as it was.
    EXPECT_EQ(HeadlessFramebuffer()[size_t(2 * w + 2)], 0xFFFFFFu);
    EXPECT_EQ(HeadlessFramebuffer()[size_t(3 * w + 3)], 0u);
    EXPECT_EQ(gKit.surface.clip.x1, 10);
    EXPECT_EQ(gKit.surface.clip.y2, 20);

    ASSERT_EQ(GfxClearDrawScreen(), 0);   // ignores the draw area
    for (uint32_t p : gKit.surface.rgb) ASSERT_EQ(p, 0u);
    // Only the second and third arguments are exercised: the second makes the clear fail and the
    // third the flip, and all are reset before the kit ends.
    HeadlessSetFailures(0, 1, 0);
    EXPECT_EQ(GfxClearDrawScreen(), -1);
    HeadlessSetFailures(0, 0, 1);
    EXPECT_EQ(GfxFlipScreen(), -1);
    HeadlessSetFailures(0, 0, 0);
    // Once the kit has ended, both flip and clear answer -1.
    SysEndKit();
    EXPECT_EQ(GfxFlipScreen(), -1);
    EXPECT_EQ(GfxClearDrawScreen(), -1);
}

}  // namespace
