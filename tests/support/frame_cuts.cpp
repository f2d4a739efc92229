// Test pictures for layouts to cut, and the recorder of the sub-images they cut.
#include <memory>
#include <set>

#include "platform/canvas.h"
#include "platform/handles.h"
#include "platform/kit.h"
#include "support/frame_checks.h"

namespace {

// The slots given a test picture since the last ReleaseTestPictures, so that call frees those
// slots and no others.
std::set<int> gTestSlots;

// Drops the slot's picture handle and every handle in its frame table, whatever was cut from it.
void DeleteSlotHandles(int slot)
{
    SysDeleteHandle(gImageSlots[slot].handle, 0);
    for (int handle : gFrameHandles[slot]) SysDeleteHandle(handle, 0);
}

}  // namespace

void PutTestPicture(int slot, int w, int h)
{
    // Clearing first means a second call on the same slot drops the earlier picture and its frames
    // before the new handle takes the slot.
    DeleteSlotHandles(slot);
    gTestSlots.insert(slot);

    auto pixels = std::make_shared<PixelBuffer>();
    pixels->w = w;
    pixels->h = h;
    // Every pixel is the same opaque grey; the count is computed in size_t, so w=4, h=3 gives 12
    // entries without an int product.
    pixels->argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF808080u);
    auto view = std::make_shared<ImageView>(ImageView{pixels, 0, 0, w, h});
    gImageSlots[slot].handle = HandleCreate(HandleKind::Image, view);
}

void ReleaseTestPictures()
{
    for (int slot : gTestSlots) DeleteSlotHandles(slot);
    gTestSlots.clear();
}

// Snapshots the slot's kFramesPerSlot frame handles, so that Cuts later reports only the frames
// whose handle changed after this point.
CutRecorder::CutRecorder(int slot)
    : slot_(slot), before_(gFrameHandles[slot], gFrameHandles[slot] + kFramesPerSlot)
{
}

std::vector<FrameCut> CutRecorder::Cuts() const
{
    std::vector<FrameCut> cuts;
    for (int i = 0; i < kFramesPerSlot; ++i) {
        const int handle = gFrameHandles[slot_][i];
        // An unchanged handle means nothing was cut into this frame since the recorder was made.
        if (handle == before_[i]) continue;
        // A handle that no longer reads as an image view gives null here, and it is recorded with
        // all four values -1.
        const ImageView* view = HandleGetAs<ImageView>(handle, HandleKind::Image);
        if (view) {
            cuts.push_back({i, view->x, view->y, view->w, view->h});
        } else {
            cuts.push_back({i, -1, -1, -1, -1});   // a cut that failed
        }
    }
    return cuts;
}
