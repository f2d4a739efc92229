// Image slots: resolving image ids, releasing, blanking and loading pictures.
#include <cstdio>

#include "platform/kit.h"
#include "shell/image_ids.h"
#include "shell/shell.h"
#include "state/state.h"

ImageSlot gImageSlots[kImageSlots];
int gLanguage;

void ResolveImageSlot(int* id)
{
    // Ids below kImageSlots are already slots; ids from there up to kImageIds go through the alias
    // table; any other id is left as it is, for IsImageSlot to reject.
    if (*id >= kImageSlots && *id < kImageIds) *id = kImageAliasSlots[*id - kImageSlots];
}

// Frees the whole picture and every frame's sub-image; the stored numbers stay (the kit ignores
// handles that are no longer live).
void ReleaseImageSlot(int slot)
{
    if (!IsImageSlot(slot)) return;
    SysDeleteHandle(gImageSlots[slot].handle, 0);
    for (int frame = 0; frame < kFramesPerSlot; ++frame) SysDeleteHandle(gFrameHandles[slot][frame], 0);
}

// The slot ends up holding the one-pixel colour cells instead of a picture, and loaded 0 records
// that.
void BlankImageSlot(int id)
{
    int slot = id;
    ResolveImageSlot(&slot);
    if (!IsImageSlot(slot)) return;
    ReleaseImageSlot(slot);
    gImageSlots[slot].handle = GfxLoadImage("img/Color.tga", 0);
    SetColorFrameLayout(slot);
    gImageSlots[slot].loaded = 0;
}

const ImageIdEntry* FindImageId(int id)
{
    for (int i = 0; i < kImageIdTableCount; ++i)
        if (kImageIdTable[i].id == id) return &kImageIdTable[i];
    return nullptr;
}

// The title logo shows variant 1 once every award is earned, unless A is held.
static int TitleLogoVariant()
{
    if (gButtonHold[Button::A] != 0) return 0;
    return gPlayingLevel[Award::ALL_AWARDS] != 0 ? 1 : 0;
}

static void FormatImageName(const ImageIdEntry& e, int a, int b)
{
    int n[3] = {0, 0, 0};
    switch (e.args) {
    case NameArgs::NONE: break;
    case NameArgs::A: n[0] = a; break;
    case NameArgs::AB: n[0] = a; n[1] = b; break;
    case NameArgs::L: n[0] = gLanguage; break;
    case NameArgs::LA: n[0] = gLanguage; n[1] = a; break;
    case NameArgs::LAB: n[0] = gLanguage; n[1] = a; n[2] = b; break;
    case NameArgs::L_LOGO: n[0] = gLanguage; n[1] = TitleLogoVariant(); break;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Three numbers are always passed, and a format with fewer fields ignores the rest; language 1
    // and a 3 turn "img/%02d/CityTextTalk%02d.tga" into "img/01/CityTextTalk03.tga".
    snprintf(gNameBuffer, sizeof gNameBuffer, e.format, n[0], n[1], n[2]);
#pragma GCC diagnostic pop
}

void LoadJpgImage(int id, int a, int b)
{
    int slot = id;
    ResolveImageSlot(&slot);
    if (!IsImageSlot(slot)) return;
    ImageSlot& s = gImageSlots[slot];
    // Only the whole picture and frame 0 are freed here; the sub-images of the other frames are
    // not touched.
    SysDeleteHandle(s.handle, 0);
    SysDeleteHandle(gFrameHandles[slot][0], 0);
    const ImageIdEntry* e = FindImageId(id);
    // A TGA id or an id with no entry returns after the handles are freed, which leaves the slot
    // without a picture.
    if (e == nullptr || e->file == ImageFile::TGA) return;
    s.width = e->jpgWidth;
    s.height = e->jpgHeight;
    FormatImageName(*e, a, b);
    if (e->file == ImageFile::JPG_WHOLE) {
        FrameRecord& r = gFrameRecords[slot][0];
        r.x = 0.0f;
        r.y = 0.0f;
        r.w = static_cast<float>(s.width);
        r.h = static_cast<float>(s.height);
        // A whole jpg goes straight into frame 0, whose record spans the size taken from the
        // table, such as 512 x 256.
        gFrameHandles[slot][0] = GfxLoadImage(gNameBuffer, 0);
    } else {
        s.handle = GfxLoadImage(gNameBuffer, 0);
        // The layout cuts its frames from s.handle through CutFrames, so the picture must be
        // loaded before the layout runs.
        e->layout(slot, a);
    }
}

void LoadImage(int id, int a, int b)
{
    int slot = id;
    ResolveImageSlot(&slot);
    if (!IsImageSlot(slot)) return;
    ReleaseImageSlot(slot);
    const ImageIdEntry* e = FindImageId(id);
    if (e != nullptr) {
        if (e->file == ImageFile::TGA) {
            FormatImageName(*e, a, b);
            gImageSlots[slot].handle = GfxLoadImage(gNameBuffer, 0);
            e->layout(slot, a);
        } else {
            LoadJpgImage(id, a, b);
        }
    }
    // Only the cut sub-images stay; they keep the pixels alive.
    SysDeleteHandle(gImageSlots[slot].handle, 0);
    // Set even when the id has no entry, in which case the slot is left empty.
    gImageSlots[slot].loaded = 1;
}
