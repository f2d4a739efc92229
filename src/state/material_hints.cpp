// The material hints page: the 58 materials, and for the one under the cursor the dungeons whose
// floors yield it and what is made from it. The workshop and the dungeon menu show the same page;
// it borrows the cursor register of the place it runs in and goes back there on CANCEL.
#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"
#include "town/town.h"

int gHintMaterialUses[8];
int gHintAccessoryUses[8];
int gHintFoundIn[5];

namespace {

constexpr int kListEntries = 8;
constexpr int kHintDungeons = 5;       // dungeon 5 yields any material: it has no hint
constexpr int kFloorsLooked = 5;
constexpr int kShownRows = 8;
constexpr int kMadeFromRows = 7;       // the made-from-it panel's rows
constexpr int kPageRows = 8;

// Pictures by image id.
constexpr int kGradation = 0;
constexpr int kCityText = 66;          // 50 the page title, 16 and 17 the panel headings
constexpr int kMaterialNames = 47;     // frame m, and the placeholder after the last material
constexpr int kAccessoryNames = 52;
constexpr int kCommonText = 57;        // 9 the stock label
constexpr int kColourCells = 56;       // 16 the scroll thumb, 17 the cover of a dungeon icon
constexpr int kCityUnderText = 71;     // 5 the key line
constexpr int kDungeonIcons = 36;      // frame 36 + d of UiImage::PARTS
constexpr int kWorkshopHintsEntry = 2;

bool InTown()
{
    return gMode == GameMode::TOWN;
}

int& CursorRegister()
{
    return InTown() ? gMenuCursors[0] : gDungeonMenuCursors[0];
}

// The list of the current floor names the material among the entries it has.
bool FloorYields(int material)
{
    for (int j = 0; j < gFloorMaterialCount && j < kFloorMaterialEntries; ++j)
        if (gFloorMaterials[j].material == material) return true;
    return false;
}

// Which dungeons yield material c, floor by floor as the gathering builds its lists. Each list
// built also draws a gathering, which nothing reads while the page is open. Building a floor's
// list moves the dungeon and floor numbers; they are put back before anything is drawn, so the
// status panel shows the floor the party is on.
void FindDungeonsOf(int c)
{
    const int dungeon = gDungeonNo;
    const int floor = gFloorNo;
    for (int d = 0; d < kHintDungeons; ++d) {
        gHintFoundIn[d] = 0;
        gDungeonNo = d;
        for (int f = 0; f < kFloorsLooked && gHintFoundIn[d] == 0; ++f) {
            gFloorNo = f;
            BuildFloorMaterialTable();
            if (FloorYields(c)) gHintFoundIn[d] = 1;
        }
    }
    gDungeonNo = dungeon;
    gFloorNo = floor;
}

void FindUsesOf(int c)
{
    int n = 0;
    for (int& e : gHintMaterialUses) e = -1;
    for (int j = 0; j < gMaterialCount && n < kListEntries; ++j)
        for (const SynthesisEntry& e : gMaterials[j].synthesis)
            if (e.material == c) {
                gHintMaterialUses[n++] = j;
                break;
            }
    n = 0;
    for (int& e : gHintAccessoryUses) e = -1;
    for (int j = 0; j < gAccessoryRecipeCount && n < kListEntries; ++j)
        for (const Ingredient& e : gAccessoryRecipes[j].ingredients)
            if (e.kind == IngredientKind::MATERIAL && e.id == c) {
                gHintAccessoryUses[n++] = j;
                break;
            }
}

int NameFrame(int material)
{
    return CurrentSaveSlot().materialFound[material] != 0 ? material : gMaterialCount;
}

void DrawMaterialList(int c)
{
    const SaveSlot& slot = CurrentSaveSlot();
    DrawSmallFrame(4, 4, 196, 40, 2, -1);
    DrawFrameRotated(100, 22, 1.0f, 0, kCityText, 50, 0);
    DrawSmallFrame(4, 44, 196, 217, 2, -1);
    for (int k = 0; k < kShownRows; ++k) {
        const int m = gMenuTop + k;
        if (m < 0 || m >= gMaterialCount) continue;
        const int y = 62 + 18 * k;
        DrawFrame(30, y, kMaterialIconImage, MaterialIconFrame(m), 0);
        if (slot.materialFound[m] > 0) {
            DrawFrame(50, y, kMaterialNames, m, 0);
            DrawFrame(150, y, kCommonText, 9, 0);
            DrawNumber(NumberAlign::LEFT, 161, y, slot.materialStock[m], kSmallDigits, 8);
        } else {
            DrawFrame(50, y, kMaterialNames, gMaterialCount, 0);
        }
    }
    const int p = static_cast<int>(1.95 * gMenuTop);
    DrawFrameStretched(185, 66 + p, 188, 98 + p, kColourCells, 16);
    DrawScrollArrows(187, 60, 200, Wiggle3());
    DrawHand(8 + Wiggle3(), 60 + 18 * (c - gMenuTop));
}

void DrawFoundInPanel()
{
    DrawSmallFrame(204, 4, 374, 34, 2, -1);
    DrawFrame(210, 9, kCityText, 16, 0);
    DrawSmallFrame(204, 34, 396, 66, 2, -1);
    for (int d = 0; d < kHintDungeons; ++d) {
        const int x = 218 + 28 * d;
        DrawFrame(x, 42, UiImage::PARTS, kDungeonIcons + d, 0);
        if (gHintFoundIn[d] == 0) DrawFrameStretched(x, 42, x + 24, 58, kColourCells, 17);
    }
}

void DrawMadeFromPanel()
{
    const SaveSlot& slot = CurrentSaveSlot();
    DrawSmallFrame(204, 66, 374, 96, 2, -1);
    DrawFrame(210, 71, kCityText, 17, 0);
    DrawSmallFrame(204, 96, 396, 217, 2, -1);
    int r = 0;
    for (int k = 0; k < kListEntries && gHintMaterialUses[k] != -1; ++k, ++r) {
        const int m = gHintMaterialUses[k];
        DrawFrame(214, 104 + 15 * r, kMaterialIconImage, MaterialIconFrame(m), 0);
        DrawFrame(234, 104 + 15 * r, kMaterialNames, NameFrame(m), 0);
    }
    for (int k = 0; k < kListEntries && gHintAccessoryUses[k] != -1 && r < kMadeFromRows; ++k, ++r) {
        const int a = gHintAccessoryUses[k];
        const int y = 104 + 15 * r;
        DrawFrame(214, y, kMaterialIconImage, kAccessoryIconFrame, 0);
        if (slot.accessoryFound[a] != 0)
            DrawFrame(234, y, kAccessoryNames, a, 0);
        else
            DrawFrame(234, y, kMaterialNames, gMaterialCount, 0);
    }
}

void UpdateHintKeys(int& c)
{
    const int n = gMaterialCount;
    if (ListCursorDown(&c, &gMenuTop, n, kShownRows) == 0) ListCursorUp(&c, &gMenuTop, n, kShownRows);
    ListPageKeys(&c, &gMenuTop, n, kShownRows, kPageRows);
}

// Debug mode: D held adds one of the material every fifth frame.
void AddDebugStock(int c)
{
    const int held = gButtonHold[Button::D];
    if (gDebugMode == 0 || held == 0 || held % 5 != 1) return;
    SaveSlot& slot = CurrentSaveSlot();
    slot.materialStock[c] = AddSaturated(slot.materialStock[c], 1);
    slot.materialFound[c] = AddSaturated(slot.materialFound[c], 1);
}

void LeaveMaterialHints()
{
    PlaySe(1, -1.0f);
    if (InTown()) {
        ResetMenuCursors();
        gMenuCursors[0] = kWorkshopHintsEntry;
        gTownScene = TownScene::WORKSHOP;
    } else {
        ++gButtonHold[Button::CANCEL];   // the menu's page must not take the same press
        gDungeonMenuCursors[0] = DungeonMenuRow::MATERIAL_HINTS;
        gDungeonMenuState = DungeonMenuState::TOP;
    }
}

}  // namespace

void DrawMaterialHints()
{
    int c = CursorRegister();

    FindDungeonsOf(c);
    FindUsesOf(c);

    DrawFrameStretched(0, 0, 400, 240, kGradation, 0);
    DrawMaterialList(c);
    DrawFoundInPanel();
    DrawMadeFromPanel();
    DrawWindow(200, 240, 410, 44, 2, 1);
    DrawFrame(6, 225, kCityUnderText, 5, 0);

    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaptionLower(0, 2, -1, -1, -1);
    DrawStatusPanel();
    DrawSyegaGain();

    CountUp(gSceneFrame);
    gMenuCount = gMaterialCount;

    UpdateHintKeys(c);
    CursorRegister() = c;
    AddDebugStock(c);
    if (gButtonHold[Button::CONFIRM] != 1 && gButtonHold[Button::CANCEL] == 1) LeaveMaterialHints();
}
