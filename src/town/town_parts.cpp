// The pieces the town's screens are built from, written once: colour boxes, the overlays after a
// screen's picture, the footer's talk lines, menu-row plates, windows that open from their centre,
// the yes/no window and the way back to the hub.
#include <algorithm>
#include <climits>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

namespace {

// The upper view is 400 x 240 pixels and the lower view is 320 pixels wide.
constexpr int kViewWidth = 400;
constexpr int kViewHeight = 240;
constexpr int kLowerWidth = 320;

// Talk lines: 14 rows each, 15 apart, uncovered from x = 24 up to 360.
constexpr int kTalkX = 24;
constexpr int kTalkY = 200;
constexpr int kTalkPitch = 15;
constexpr int kTalkRows = 14;
constexpr int kTalkEnd = 360;
constexpr int kTalkSpeed = 68;   // pixels uncovered a frame
constexpr int kTalkDelay = 5;    // frames the second line starts after the first
constexpr int kFooterIn = 7;     // the footer's frames before the lines show

// Menu-row plates.
constexpr int kPlateFrame = 21;
constexpr int kRowPitch = 32;
constexpr float kPlateLateStep = 0.03f;

// Items: the hidden item's icon in the icon sheet, the name sheets (frame = id; the material
// sheet's frame gMaterialCount names the hidden item).
constexpr int kHiddenItemIcon = 9;

}  // namespace

// The colour is a frame of the COLOUR image, stretched over the rectangle.
void DrawColourBox(int x1, int y1, int x2, int y2, int colour)
{
    DrawFrameStretched(x1, y1, x2, y2, TownImage::COLOUR, colour);
}

// Each layer of a translucent cell such as DIM darkens the view one step further; times 0 draws
// nothing.
void DrawColourOverView(int colour, int times)
{
    for (int i = 0; i < times; ++i) DrawColourBox(0, 0, kViewWidth, kViewHeight, colour);
}

void DrawColourBoxLower(int x1, int y1, int x2, int y2, int colour)
{
    DrawFrameStretchedLower(x1, y1, x2, y2, TownImage::COLOUR, colour);
}

// The status panel goes before or after the caption as `panel` says, and the wipe box comes after
// the caption so that it covers it; the syega panel is drawn last, on top of everything.
void DrawTownOverlays(const TownLowerView& lower)
{
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    if (lower.panel == TownPanel::BEFORE_CAPTION) DrawStatusPanel();
    const int* c = lower.caption;
    if (c[0] != -1) DrawCaptionLower(c[0], c[1], c[2], c[3], c[4]);
    if (lower.wipeTop < lower.wipeBottom)
        DrawColourBoxLower(0, lower.wipeTop, kLowerWidth, lower.wipeBottom, TownColour::COVER);
    if (lower.panel == TownPanel::AFTER_CAPTION) DrawStatusPanel();
    DrawSyegaGain();
}

// The lines wait until the icon row has run more than kFooterIn frames.
void DrawTalkFooter(int side, int speech)
{
    DrawFooterIcons(side);
    if (gFooterIconFrames <= kFooterIn) return;
    for (int k = 0; k < 2; ++k) {
        const int y = kTalkY + kTalkPitch * k;
        DrawFrame(kTalkX, y, TownImage::TALK_LINES, 2 * speech + k, 0);
        // The product is taken in long long because gTownScreenFrame can count up to INT_MAX. For
        // example, at frame 3 the second line gives 68 * (3 - 5) = -136, which is clamped to 0, so
        // the line stays covered; at frame 10 the first line gives 680, which is clamped to 336,
        // so the cover box shrinks to nothing at x = 360.
        const long long shown = static_cast<long long>(kTalkSpeed) * (gTownScreenFrame - kTalkDelay * k);
        const int uncovered = static_cast<int>(std::clamp<long long>(shown, 0, kTalkEnd - kTalkX));
        DrawColourBox(kTalkX + uncovered, y, kTalkEnd, y + kTalkRows, TownColour::TALK_FILL);
    }
}

float RowReveal(int t, float lateStep)
{
    // With a lateStep of 0.03, t = 8 gives 0.8 and t = 15 gives 1.01, which is held to 1.0.
    if (t < 8) return WipeIn(t);
    return std::min(static_cast<float>(0.8 + static_cast<double>(lateStep) * (t - 8)), 1.0f);
}

void DrawMenuRowPlate(int j, int labelImage, int labelFrame)
{
    // Each row starts 2 frames after the row above it; a row whose time has not come is not drawn.
    const int t = gMenuTimer - 2 * j;
    if (t < 0) return;
    const int y = kRowPitch * j;
    if (t < 8) {
        const float shown = RowReveal(t, kPlateLateStep);
        DrawFramePart(22, 28 + y, 0.0f, 0.0f, shown, 1.0f, TownImage::DOWN_UI, kPlateFrame);
        DrawFramePart(30, 30 + y, 0.0f, 0.0f, shown, 1.0f, labelImage, labelFrame);
        return;
    }
    DrawFramePart(22, 28 + y, 0.0f, 0.0f, RowReveal(t, kPlateLateStep), 1.0f, TownImage::DOWN_UI, kPlateFrame);
    DrawFrameRotated(110, 40 + y, 1.0f, 0, labelImage, labelFrame, 0);
}

void DrawSlidingMember(int image)
{
    const long long t = gMenuTimer;
    // At t = 8, x is 20 * 8 - 260 = -100; at t = 14 it is 98 - 143 = -45; from t = 15 the min
    // holds it at -40. The long long keeps 20 t from overflowing.
    const long long x = t <= 8 ? 20 * t - 260 : std::min(7 * t - 143, -40LL);
    DrawFrame(static_cast<int>(x), 0, image, 0, 1);
}

int GrownWidth(const GrowingWidth& g, int t)
{
    // A negative t gives a width of 0.
    if (t < 6) return g.early * std::max(t, 0);
    // With {47, 16, 186, 330}, t = 5 gives 235, t = 6 gives 96 + 186 = 282, and t = 9 reaches the
    // full 330.
    const long long grown = static_cast<long long>(g.step) * t + g.base;
    return static_cast<int>(std::min(grown, static_cast<long long>(g.full)));
}

void DrawYesNoWindow(const YesNoWindow& w, int t, int answer)
{
    DrawColourOverView(w.dim);
    DrawWindow(200, 120, GrownWidth(w.width, t), w.height, w.style, 1);
    if (t <= w.textAfter) return;
    DrawFrameRotated(200, w.questionY, 1.0f, 0, w.questionImage, w.questionFrame, 0);
    DrawYesNoAnswers(200, w.answersY, answer);
}

bool MessageClosed()
{
    // CONFIRM is checked first, so when both keys are pressed the sound is 7.
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        return true;
    }
    if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        return true;
    }
    return false;
}

bool ItemFound(int kind, int id)
{
    const SaveSlot& slot = CurrentSaveSlot();
    const int found = kind == IngredientKind::ACCESSORY ? slot.accessoryFound[id] : slot.materialFound[id];
    return gDebugMode != 0 || found > 0;
}

void DrawItemLine(int kind, int id, int x, int y, bool hideIcon)
{
    const bool found = ItemFound(kind, id);
    const bool accessory = kind == IngredientKind::ACCESSORY;
    if (found || !hideIcon)
        DrawFrame(x, y, kMaterialIconImage, accessory ? kAccessoryIconFrame : MaterialIconFrame(id), 0);
    else
        DrawFrame(x, y, kMaterialIconImage, kHiddenItemIcon, 0);
    // An item not found yet, accessory or material, takes the material sheet's frame
    // gMaterialCount as its name.
    if (found)
        DrawFrame(x + 20, y, accessory ? TownImage::ACCESSORY_NAMES : TownImage::MATERIAL_NAMES, id, 0);
    else
        DrawFrame(x + 20, y, TownImage::MATERIAL_NAMES, gMaterialCount, 0);
}

void ReturnToHub(int entry)
{
    PlaySe(1, -1.0f);
    // The cursors are zeroed before the hub's entry is set, so that the entry is not cleared.
    ResetMenuCursors();
    gMenuCursors[0] = entry;
    gTownScene = TownScene::HUB;
}

void CountFrame(int& counter)
{
    // The count stops at INT_MAX so that it never overflows.
    if (counter < INT_MAX) ++counter;
}

int FrameWidth(int id, int frame)
{
    // The id is resolved to its slot before the frame is looked up; a frame the slot lacks gives
    // 0.
    ResolveImageSlot(&id);
    return IsSlotFrame(id, frame) ? static_cast<int>(gFrameRecords[id][frame].w) : 0;
}
