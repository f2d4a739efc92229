/*
 * Turns recorded kit calls into readable frame draws for tests. Every frame handle is replaced by
 * a fake number that encodes its slot and frame. FrameDraws picks the image draws out of a
 * recording and decodes each one's slot, frame, view and view-relative position. Describe then
 * formats each draw as one line that tests can compare. The fixture installs the fake handles only
 * after Boot returns 0.
 */
#include "shell/draw_log.h"

#include <cstdio>

#include "shell/shell.h"

// Resolves a copy of the id. An alias such as 72 comes back as the slot it shares (29), and a
// plain slot id comes back unchanged.
int SlotOf(int id)
{
    ResolveImageSlot(&id);
    return id;
}

void GiveEveryFrameAFakeHandle()
{
    // Slots sit 1024 apart, so division and remainder recover slot and frame as long as a slot has
    // at most 1024 frames. For example, slot 29 frame 7 gets kFakeHandleBase + 29703.
    for (int s = 0; s < kImageSlots; ++s)
        for (int f = 0; f < kFramesPerSlot; ++f) gFrameHandles[s][f] = kFakeHandleBase + 1024 * s + f;
}

std::vector<FrameDrawCall> FrameDraws(const std::vector<KitCall>& calls)
{
    std::vector<FrameDrawCall> out;
    for (const KitCall& c : calls) {
        // rfind at position 0 is a prefix test: every GfxDrawImage variant passes, and every other
        // kit call is skipped.
        if (c.op.rfind("GfxDrawImage", 0) != 0) continue;
        FrameDrawCall d;
        d.op = c.op;
        int h = c.handle - kFakeHandleBase;
        // A handle outside the fake range, such as a real picture's handle, leaves slot and frame
        // at -1.
        if (h >= 0 && h < kImageSlots * kFramesPerSlot) {
            d.slot = h / 1024;
            d.frame = h % 1024;
        }
        // Only the clip's top-left corner is compared, against the lower view's origin.
        d.lower = c.clip[0] == gLowerViewX && c.clip[1] == gLowerViewY;
        d.args = c.args;
        // Positions into view coordinates: the clip's corner is the view's origin.
        const int ox = c.clip[0], oy = c.clip[1];
        // Only the stretched draw carries a second corner. Later arguments of the other variants
        // (scale, angle, source rectangle) stay as recorded.
        if (c.op == "GfxDrawImageStretched") {
            d.args[0] -= ox, d.args[1] -= oy, d.args[2] -= ox, d.args[3] -= oy;
        } else {
            d.args[0] -= ox, d.args[1] -= oy;
        }
        out.push_back(d);
    }
    return out;
}

std::string Describe(const FrameDrawCall& d)
{
    char text[200];
    const std::vector<double>& a = d.args;
    // Each op reads its own argument positions. The rotated draw prints a[2] as scale and a[5] as
    // mirror and leaves out the angle. RotatedXY prints a[4] and a[5] as the two scales and a[8]
    // as mirror. Any other op prints only its name and frame.
    if (d.op == "GfxDrawImage" || d.op == "GfxDrawImageMirrored")
        snprintf(text, sizeof text, "%d:%d at %g,%g%s", d.slot, d.frame, a[0], a[1],
                 d.op == "GfxDrawImageMirrored" ? ", mirrored" : "");
    else if (d.op == "GfxDrawImageStretched")
        snprintf(text, sizeof text, "%d:%d over %g,%g-%g,%g", d.slot, d.frame, a[0], a[1], a[2], a[3]);
    else if (d.op == "GfxDrawImageRotated")
        snprintf(text, sizeof text, "%d:%d centred %g,%g scale %g mirror %g", d.slot, d.frame, a[0],
                 a[1], a[2], a[5]);
    else if (d.op == "GfxDrawImageRotatedXY")
        snprintf(text, sizeof text, "%d:%d centred %g,%g scale %gx%g mirror %g", d.slot, d.frame,
                 a[0], a[1], a[4], a[5], a[8]);
    else if (d.op == "GfxDrawImageRect")
        snprintf(text, sizeof text, "%d:%d part at %g,%g from %g,%g size %gx%g", d.slot, d.frame,
                 a[0], a[1], a[2], a[3], a[4], a[5]);
    else
        snprintf(text, sizeof text, "%s %d:%d", d.op.c_str(), d.slot, d.frame);
    return (d.lower ? "lower " : "") + std::string(text);
}

std::vector<std::string> Describe(const std::vector<KitCall>& calls)
{
    std::vector<std::string> out;
    for (const FrameDrawCall& d : FrameDraws(calls)) out.push_back(Describe(d));
    return out;
}

void FrameDrawFixture::SetUp()
{
    GameFixture::SetUp();
    ASSERT_EQ(Boot(), 0);
    GiveEveryFrameAFakeHandle();
}
