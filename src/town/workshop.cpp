// The workshop: its menu (crafting, synthesis, the material hints, the bestiary) and the making
// screen that serves both crafting and synthesis. The two run the same list, question, making
// and made states; what differs between them (which items the list holds, what they are made of,
// where the rows' numbers stand, the pictures of the title, the question and the bottom line, the
// way back) is one MakingScreen record each.
#include <algorithm>

#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

const int gSynthesisMaterials[kSynthesisMaterials] = {6, 8, 9, 10, 11, 12, 13, 19,
                                                      23, 24, 25, 33, 34, 35, 38, 39};

namespace {

namespace WorkshopEntry {
enum : int {
    CRAFTING = 0,
    SYNTHESIS = 1,
    HINTS = 2,
    BESTIARY = 3,
    COUNT = 4,
};
}

// gMenuStates[0] of the making screen.
namespace MakingState {
enum : int {
    LIST = 0,
    QUESTION = 1,
    MISSING = 2,
    MAKING = 10,
    MADE = 11,
};
}

constexpr int kAnswer = 1;          // gMenuCursors[1]: 0 yes, 1 no
constexpr int kRows = 8;            // rows shown, and a page
constexpr int kMakingFrames = 150;  // the sparkle's time before the item is there

// Pictures by image id.
constexpr int kStockLabel = 9;        // of UiImage::TEXT_COMMON
constexpr int kMissingText = 93;
constexpr int kMadeText = 91;
constexpr int kIngredientsHeading = 18;   // of TownImage::CITY_TEXT
constexpr int kMenuLabels = 19;           // frames 19..22
constexpr int kWorkshopName = 2;
constexpr int kScrollColour = 16;
constexpr int kPlainDigits = kSmallDigits;
constexpr int kShortDigits = 416;     // the digit row of a stock below the count needed
constexpr int kSlashAfterDigits = 11;

constexpr GrowingWidth kNoticeWidth = {47, 16, 186, 330};

struct Item {
    int kind;   // IngredientKind::ACCESSORY or MATERIAL
    int id;
};

// What tells crafting from synthesis.
struct MakingScreen {
    int kind;            // what the list holds and makes
    int titleFrame;      // of TownImage::CITY_TEXT
    int questionFrame;   // of TownImage::TEXT_PLAIN
    int labelX;          // the stock label of a row, then its stock
    int stockX;
    int barLength;       // the scroll bar: its length and its travel for each row scrolled
    double barStep;
    int workshopEntry;   // where CANCEL leaves the workshop's cursor
};

constexpr MakingScreen kCrafting = {IngredientKind::ACCESSORY, 52, 169, 150, 161, 32, 2.6,
                                    WorkshopEntry::CRAFTING};
constexpr MakingScreen kSynthesis = {IngredientKind::MATERIAL, 53, 170, 152, 164, 67, 7.7,
                                     WorkshopEntry::SYNTHESIS};

bool IsAccessory(const Item& item)
{
    return item.kind == IngredientKind::ACCESSORY;
}

int& Stock(const Item& item)
{
    SaveSlot& slot = CurrentSaveSlot();
    return IsAccessory(item) ? slot.accessoryStock[item.id] : slot.materialStock[item.id];
}

int& Found(const Item& item)
{
    SaveSlot& slot = CurrentSaveSlot();
    return IsAccessory(item) ? slot.accessoryFound[item.id] : slot.materialFound[item.id];
}

bool Known(const Item& item)
{
    return ItemFound(item.kind, item.id);
}

int NameImage(const Item& item)
{
    return IsAccessory(item) ? TownImage::ACCESSORY_NAMES : TownImage::MATERIAL_NAMES;
}

bool MakesAccessories(const MakingScreen& s)
{
    return s.kind == IngredientKind::ACCESSORY;
}

int EntryCount(const MakingScreen& s)
{
    return MakesAccessories(s) ? gAccessoryRecipeCount : kSynthesisMaterials;
}

Item EntryItem(const MakingScreen& s, int entry)
{
    return {s.kind, MakesAccessories(s) ? entry : gSynthesisMaterials[entry]};
}

struct Ingredients {
    Ingredient entries[8];
    int count;
};

// What the item is made of: the recipe's entries up to the first that ends it (no kind, no id,
// no count) or all 8. Showing, checking and taking read the same list.
Ingredients IngredientsOf(const Item& item)
{
    Ingredients out{};
    for (int j = 0; j < 8; ++j) {
        Ingredient g;
        if (IsAccessory(item)) {
            g = gAccessoryRecipes[item.id].ingredients[j];
        } else {
            const SynthesisEntry& e = gMaterials[item.id].synthesis[j];
            g = {IngredientKind::MATERIAL, e.material, e.count};
        }
        if (g.kind == IngredientKind::NONE || g.id < 0 || g.count <= 0) break;
        out.entries[out.count++] = g;
    }
    return out;
}

bool HasIngredients(const Ingredients& list)
{
    for (int j = 0; j < list.count; ++j) {
        const Ingredient& g = list.entries[j];
        if (Stock({g.kind, g.id}) < g.count) return false;
    }
    return true;
}

int MakingEntry()
{
    return gMenuCursors[0];
}

// ---------------------------------------------------------------------------------------------
// Drawing

void DrawList(const MakingScreen& s)
{
    DrawSmallFrame(4, 4, 196, 40, 2, -1);
    DrawFrameRotated(100, 22, 1.0f, 0, TownImage::CITY_TEXT, s.titleFrame, 0);
    DrawSmallFrame(4, 44, 196, 217, 2, -1);
    const int count = EntryCount(s);
    for (int k = 0; k < kRows; ++k) {
        const int e = gMenuTop + k;
        if (e < 0 || e >= count) continue;
        const Item item = EntryItem(s, e);
        const int y = 62 + 18 * k;
        // A material shows its own icon even before it is found; an accessory does not.
        DrawItemLine(item.kind, item.id, 30, y, IsAccessory(item));
        if (Known(item)) {
            DrawFrame(s.labelX, y, UiImage::TEXT_COMMON, kStockLabel, 0);
            DrawNumber(NumberAlign::LEFT, static_cast<float>(s.stockX), static_cast<float>(y), Stock(item),
                       kPlainDigits, 8);
        }
    }
    const int bar = static_cast<int>(s.barStep * gMenuTop);
    DrawColourBox(185, 66 + bar, 188, 66 + s.barLength + bar, kScrollColour);
    DrawScrollArrows(187, 60, 200, Wiggle3());
    DrawHand(8 + Wiggle3(), 60 + 18 * (MakingEntry() - gMenuTop));
}

void DrawIngredients(const Ingredients& list)
{
    DrawSmallFrame(204, 44, 374, 74, 2, -1);
    DrawFrame(210, 49, TownImage::CITY_TEXT, kIngredientsHeading, 0);
    DrawSmallFrame(204, 74, 396, 217, 2, -1);
    for (int j = 0; j < list.count; ++j) {
        const Ingredient& g = list.entries[j];
        const Item item = {g.kind, g.id};
        const int y = 85 + 15 * j;
        const float fy = static_cast<float>(y);
        DrawItemLine(item.kind, item.id, 214, y, true);
        const int digits = Stock(item) < g.count ? kShortDigits : kPlainDigits;
        DrawNumber(NumberAlign::RIGHT, 362.0f, fy, Stock(item), digits, 8);
        DrawFrame(364, y, UiImage::NUMBER, digits + kSlashAfterDigits, 0);
        DrawNumber(NumberAlign::LEFT, 371.0f, fy, g.count, digits, 8);
    }
}

void DrawNotice(int style)
{
    DrawColourOverView(TownColour::QUESTION);
    DrawWindow(200, 120, GrownWidth(kNoticeWidth, gStateTimer), 60, style, 1);
}

void DrawState(const MakingScreen& s, const Item& item)
{
    const int t = gStateTimer;
    switch (gMenuStates[0]) {
    case MakingState::QUESTION: {
        const YesNoWindow question = {TownColour::QUESTION, 100, {48, 17, 186, 340}, 3, 7,
                                      TownImage::TEXT_PLAIN, s.questionFrame, 106, 134};
        DrawYesNoWindow(question, t, gMenuCursors[kAnswer]);
        break;
    }
    case MakingState::MISSING:
        DrawNotice(1);
        if (t > 8) DrawFrameRotated(200, 120, 1.0f, 0, TownImage::TEXT_PLAIN, kMissingText, 0);
        break;
    case MakingState::MADE:
        DrawNotice(3);
        if (t > 8) {
            // The item's name and "... was made" centred as one sentence.
            const int w = FrameWidth(NameImage(item), item.id);
            const int x = 200 - (w + 96) / 2;
            DrawFrame(x, 114, NameImage(item), item.id, 0);
            DrawFrame(x + w - 14, 114, TownImage::TEXT_PLAIN, kMadeText, 0);
        }
        break;
    default: break;
    }
}

void DrawMakingScreen(const MakingScreen& s)
{
    const Item item = EntryItem(s, MakingEntry());
    DrawFrameStretched(0, 0, 400, 240, TownImage::GRADATION, 0);
    DrawList(s);
    DrawIngredients(IngredientsOf(item));
    DrawState(s, item);
    DrawWindow(200, 240, 410, 44, 2, 1);
    if (IsAccessory(item))
        DrawFramePart(6, 225, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, TownImage::ACCESSORY_TEXTS, item.id);
    else
        DrawFrame(6, 225, TownImage::UNDER_TEXT, 4, 0);
    DrawActors(-1);
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::BEFORE_CAPTION});
}

// ---------------------------------------------------------------------------------------------
// Keys

void EnterState(int state)
{
    gMenuStates[0] = state;
    gStateTimer = 0;
}

void LeaveMakingScreen(const MakingScreen& s)
{
    PlaySe(1, -1.0f);
    ResetMenuCursors();
    gMenuCursors[0] = s.workshopEntry;
    gTownScene = TownScene::WORKSHOP;
    // The accessory descriptions took the bottom lines' slot.
    if (MakesAccessories(s)) LoadImage(TownImage::UNDER_TEXT, 0, 0);
}

// Debug mode: D held adds one of the chosen accessory every fifth frame.
void AddDebugStock(const Item& item)
{
    const int held = gButtonHold[Button::D];
    if (gDebugMode == 0 || !IsAccessory(item) || held % 5 != 1) return;
    ++Stock(item);
    ++Found(item);
}

void ReadListKeys(const MakingScreen& s)
{
    int& entry = gMenuCursors[0];
    const int count = EntryCount(s);
    if (ListCursorDown(&entry, &gMenuTop, count, kRows) == 0) ListCursorUp(&entry, &gMenuTop, count, kRows);
    if (ListPageKeys(&entry, &gMenuTop, count, kRows, kRows) != 0) gCursorTimer = 0;   // the text wipes in again
    const Item item = EntryItem(s, entry);
    if (Pressed(Button::CONFIRM)) {
        // One more would be lost at the stock's cap: refused before anything is taken.
        if (Stock(item) >= kStockLimit) {
            PlaySe(12, -1.0f);
        } else {
            PlaySe(7, -1.0f);
            if (HasIngredients(IngredientsOf(item))) {
                EnterState(MakingState::QUESTION);
                gMenuCursors[kAnswer] = 1;
            } else {
                EnterState(MakingState::MISSING);
            }
        }
    } else if (Pressed(Button::CANCEL)) {
        LeaveMakingScreen(s);
        return;
    }
    AddDebugStock(item);
}

// CONFIRM or CANCEL back to the list.
void ReadBackKeys()
{
    if (MessageClosed()) EnterState(MakingState::LIST);
}

void ReadQuestionKeys(const MakingScreen& s)
{
    int& answer = gMenuCursors[kAnswer];
    UpdateYesNoChoice(&answer);
    if (Pressed(Button::CONFIRM) && answer == 0) {
        PlaySe(2, -1.0f);
        const Ingredients list = IngredientsOf(EntryItem(s, MakingEntry()));
        for (int j = 0; j < list.count; ++j) Stock({list.entries[j].kind, list.entries[j].id}) -= list.entries[j].count;
        EnterState(MakingState::MAKING);
        gTownScreenFrame = 0;
        SpawnEffectActor(200.0f, 120.0f, EffectKind::EFFECT_CRAFT_SPARKLE, 0, 0, 0);
        return;
    }
    ReadBackKeys();
}

// The sparkle plays for 150 frames; CONFIRM cuts it short. Either way the item is there then.
void ReadMakingKeys(const MakingScreen& s)
{
    if (Pressed(Button::CONFIRM) && gTownScreenFrame < kMakingFrames) {
        PlaySe(2, -1.0f);
        ClearAllActors();
        gTownScreenFrame = kMakingFrames;
    }
    if (gTownScreenFrame < kMakingFrames) return;
    PlaySe(14, -1.0f);
    const Item item = EntryItem(s, MakingEntry());
    ++Stock(item);
    ++Found(item);
    EnterState(MakingState::MADE);
}

void RunMakingScreen(const MakingScreen& s)
{
    gMenuCount = EntryCount(s);
    DrawMakingScreen(s);
    CountFrame(gSceneFrame);
    UpdateActors();
    switch (gMenuStates[0]) {
    case MakingState::LIST: ReadListKeys(s); break;
    case MakingState::QUESTION: ReadQuestionKeys(s); break;
    case MakingState::MAKING: ReadMakingKeys(s); break;
    case MakingState::MISSING:
    case MakingState::MADE: ReadBackKeys(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// The workshop's menu

void DrawWorkshopMenu()
{
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    for (int j = 0; j < WorkshopEntry::COUNT; ++j) DrawMenuRowPlate(j, TownImage::CITY_TEXT, kMenuLabels + j);
    DrawFrameRotated(24 + Wiggle3(), 40 + 32 * gMenuCursors[0], 1.0f, 0, UiImage::PARTS, kArrowFrame, 1);
    DrawColourBox(0, 192, 400, 220, TownColour::NAME_BAND);
    DrawFrame(30, 196, TownImage::CITY_TEXT, kWorkshopName, 0);
    DrawTownOverlays({{0, 1, 2, -1, -1}, TownPanel::BEFORE_CAPTION});
}

void EnterWorkshopEntry(int entry)
{
    switch (entry) {
    case WorkshopEntry::CRAFTING:
        gTownScene = TownScene::ACCESSORY_CRAFT;
        LoadImage(TownImage::ACCESSORY_TEXTS, 0, 0);
        break;
    case WorkshopEntry::SYNTHESIS: gTownScene = TownScene::SYNTHESIS; break;
    case WorkshopEntry::HINTS: gTownScene = TownScene::MATERIAL_HINTS; break;
    case WorkshopEntry::BESTIARY:
        gTownScene = TownScene::BESTIARY;
        OpenBestiary();
        break;
    default: break;
    }
}

}  // namespace

void RunWorkshopMenu()
{
    gMenuCount = WorkshopEntry::COUNT;
    DrawWorkshopMenu();
    CountFrame(gSceneFrame);
    int& entry = gMenuCursors[0];
    if (ListCursorDown(&entry, nullptr, WorkshopEntry::COUNT, WorkshopEntry::COUNT) == 0)
        ListCursorUp(&entry, nullptr, WorkshopEntry::COUNT, WorkshopEntry::COUNT);
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        const int chosen = entry;
        ResetMenuCursors();
        EnterWorkshopEntry(chosen);
    } else if (Pressed(Button::CANCEL)) {
        ReturnToHub(HubEntry::WORKSHOP);
    }
}

void RunAccessoryCrafting()
{
    RunMakingScreen(kCrafting);
}

void RunMaterialSynthesis()
{
    RunMakingScreen(kSynthesis);
}
