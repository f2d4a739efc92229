// The workshop: its menu and the making screen that crafts accessories and synthesises
// materials. Enough and short ingredients, the stock's cap, where a recipe ends, the making
// and its skipping, the list's ends, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

constexpr int kQuestion = 1, kMissing = 2, kMaking = 10, kMade = 11;

// One of the two uses of the making screen.
struct Use {
    const char* name;
    int scene;
    int kind;           // what it makes
    int count;          // entries of its list
    int workshopEntry;  // the workshop's cursor after CANCEL
};
const Use kCraft = {"crafting", TownScene::ACCESSORY_CRAFT, IngredientKind::ACCESSORY, 45, 0};
const Use kSynth = {"synthesis", TownScene::SYNTHESIS, IngredientKind::MATERIAL, 16, 1};

class Workshop : public TownHost {
protected:
    static int& Stock(int kind, int id)
    {
        return kind == IngredientKind::ACCESSORY ? Slot().accessoryStock[id] : Slot().materialStock[id];
    }
    static int& Found(int kind, int id)
    {
        return kind == IngredientKind::ACCESSORY ? Slot().accessoryFound[id] : Slot().materialFound[id];
    }
    // The recipe of entry e, read straight from the tables.
    static std::vector<Ingredient> Recipe(const Use& u, int e)
    {
        std::vector<Ingredient> out;
        for (int j = 0; j < 8; ++j) {
            Ingredient g;
            if (u.kind == IngredientKind::ACCESSORY) {
                g = gAccessoryRecipes[e].ingredients[j];
            } else {
                const SynthesisEntry& s = gMaterials[gSynthesisMaterials[e]].synthesis[j];
                g = {IngredientKind::MATERIAL, s.material, s.count};
            }
            if (g.kind < 0 || g.id < 0 || g.count <= 0) break;
            out.push_back(g);
        }
        return out;
    }
    static int Made(const Use& u, int e) { return u.kind == IngredientKind::ACCESSORY ? e : gSynthesisMaterials[e]; }
    // The screen of `u` on entry e, its ingredients stocked at the counts needed plus `extra`.
    static void Open(const Use& u, int e, int extra)
    {
        Show(u.scene);
        gMenuCursors[0] = e;
        gMenuTop = std::min(e, u.count - 8);
        for (const Ingredient& g : Recipe(u, e)) Stock(g.kind, g.id) = g.count + extra;
    }
    // CONFIRM on the list's entry; answers that frame.
    TownFrame Ask()
    {
        Frame();
        return Frame({Button::CONFIRM});
    }
    // "yes" chosen and confirmed in the question; answers the frame of the answer.
    TownFrame AnswerYes()
    {
        Frame();
        Frame({Button::LEFT});
        return Frame({Button::CONFIRM});
    }
    static bool SparkleAt(int slot)
    {
        const Actor& a = gActors[slot];
        return a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_CRAFT_SPARKLE &&
               a.centerX == 200.0f && a.centerY == 120.0f;
    }
};

TEST_F(Workshop, EnoughIngredientsAskShortOnesRefuseAndAFullStockRefusesBeforeAnythingIsTaken)
{
    struct Case {
        const Use* use;
        int entry;
        int extra;       // stock beyond each count needed
        int madeStock;   // the made item's stock beforehand
        int state;       // after CONFIRM
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {&kCraft, 2, 0, 0, kQuestion, {7}},     // stock = count passes
        {&kCraft, 2, -1, 0, kMissing, {7}},     // one short
        {&kCraft, 2, 5, 99, 0, {12}},           // a 100th would be lost
        {&kSynth, 0, 0, 98, kQuestion, {7}},
        {&kSynth, 7, -1, 0, kMissing, {7}},
        {&kSynth, 1, 0, 99, 0, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.use->name) + " entry " + std::to_string(c.entry) + " extra " +
                     std::to_string(c.extra));
        MakeSlot();
        Open(*c.use, c.entry, c.extra);
        Stock(c.use->kind, Made(*c.use, c.entry)) = c.madeStock;
        gMenuCursors[1] = 0;
        const TownFrame f = Ask();
        EXPECT_EQ(gMenuStates[0], c.state);
        EXPECT_EQ(f.effects, c.sounds);
        if (c.state == kQuestion) {
            EXPECT_EQ(gMenuCursors[1], 1) << "the answer starts on no";
        }
        for (const Ingredient& g : Recipe(*c.use, c.entry)) EXPECT_EQ(Stock(g.kind, g.id), g.count + c.extra);
        EXPECT_EQ(Stock(c.use->kind, Made(*c.use, c.entry)), c.madeStock);
    }
}

TEST_F(Workshop, YesTakesTheIngredientsAndTheItemIsThereAfterTheSparkle)
{
    for (const Use* u : {&kCraft, &kSynth}) {
        SCOPED_TRACE(u->name);
        MakeSlot();
        ClearAllActors();
        const int e = 2;
        Open(*u, e, 1);
        const int made = Made(*u, e);
        Stock(u->kind, made) = 4;
        Ask();
        EXPECT_EQ(AnswerYes().effects, std::vector<int>{2});
        EXPECT_EQ(gMenuStates[0], kMaking);
        for (const Ingredient& g : Recipe(*u, e)) EXPECT_EQ(Stock(g.kind, g.id), 1);
        EXPECT_TRUE(SparkleAt(10));

        // 150 frames of making; nothing comes before.
        const TownFrame last = Frames(149);
        EXPECT_TRUE(last.effects.empty());
        EXPECT_EQ(Stock(u->kind, made), 4);
        const TownFrame done = Frame();
        EXPECT_EQ(done.effects, std::vector<int>{14});
        EXPECT_EQ(gMenuStates[0], kMade);
        EXPECT_EQ(Stock(u->kind, made), 5);
        EXPECT_EQ(Found(u->kind, made), 1);
        Frame();
        EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
        EXPECT_EQ(gMenuStates[0], 0);
    }
}

TEST_F(Workshop, AnAccessoryIngredientIsTakenFromTheAccessoryStockOnly)
{
    // Accessory 2 takes accessories 0 and 1 and material 9; materials 0 and 1 stay untouched.
    ASSERT_EQ(gAccessoryRecipes[2].ingredients[0].kind, IngredientKind::ACCESSORY);
    ASSERT_EQ(gAccessoryRecipes[2].ingredients[0].id, 0);
    Open(kCraft, 2, 0);
    Slot().materialStock[0] = Slot().materialStock[1] = 5;
    Slot().accessoryStock[0] = 1;
    Ask();
    AnswerYes();
    EXPECT_EQ(Slot().accessoryStock[0], 0);
    EXPECT_EQ(Slot().accessoryStock[1], 0);
    EXPECT_EQ(Slot().materialStock[9], 0);
    EXPECT_EQ(Slot().materialStock[0], 5);
    EXPECT_EQ(Slot().materialStock[1], 5);
}

TEST_F(Workshop, ARecipeEndsAtItsFirstEntryWithoutKindIdOrCount)
{
    // Accessory 0's recipe with its second entry made into each kind of end, then full entries
    // behind it that must be neither asked for nor taken.
    const Ingredient ends[] = {{IngredientKind::NONE, 3, 2}, {IngredientKind::MATERIAL, -1, 2},
                               {IngredientKind::MATERIAL, 3, 0}};
    for (const Ingredient& end : ends) {
        SCOPED_TRACE(std::to_string(end.kind) + " " + std::to_string(end.id) + " " + std::to_string(end.count));
        MakeSlot();
        Ingredient* r = gAccessoryRecipes[0].ingredients;
        r[0] = {IngredientKind::MATERIAL, 5, 1};
        r[1] = end;
        for (int j = 2; j < 8; ++j) r[j] = {IngredientKind::MATERIAL, 6, 1};
        Show(TownScene::ACCESSORY_CRAFT);
        Slot().materialStock[5] = 1;
        Slot().materialStock[3] = 0;
        Slot().materialStock[6] = 0;
        Ask();
        ASSERT_EQ(gMenuStates[0], kQuestion);
        AnswerYes();
        EXPECT_EQ(Slot().materialStock[5], 0);
        EXPECT_EQ(Slot().materialStock[3], 0);
        EXPECT_EQ(Slot().materialStock[6], 0);
    }
    // All eight entries in use: the eight are asked for, and nothing past them.
    MakeSlot();
    Ingredient* r = gAccessoryRecipes[0].ingredients;
    for (int j = 0; j < 8; ++j) r[j] = {IngredientKind::MATERIAL, 20 + j, 1};
    Show(TownScene::ACCESSORY_CRAFT);
    for (int j = 0; j < 7; ++j) Slot().materialStock[20 + j] = 1;
    Ask();
    EXPECT_EQ(gMenuStates[0], kMissing) << "the eighth is asked for";
}

TEST_F(Workshop, ConfirmDuringTheSparkleEndsItAtOnceAndGivesTheItemOnce)
{
    Open(kCraft, 0, 0);
    Ask();
    AnswerYes();
    Frames(20);
    const TownFrame skip = Frame({Button::CONFIRM});
    EXPECT_EQ(skip.effects, (std::vector<int>{2, 14}));
    EXPECT_EQ(gMenuStates[0], kMade);
    EXPECT_EQ(Slot().accessoryStock[0], 1);
    for (const Actor& a : gActors) EXPECT_EQ(a.active, 0);
    Frames(160);
    EXPECT_EQ(Slot().accessoryStock[0], 1) << "given once";
    EXPECT_EQ(Slot().accessoryFound[0], 1);
}

TEST_F(Workshop, TheListWrapsAtItsEndsAndPagesStopThere)
{
    struct Move {
        int from, top;
        int button;
        int to, newTop;
    };
    for (const Use* u : {&kCraft, &kSynth}) {
        SCOPED_TRACE(u->name);
        const int n = u->count;
        const Move moves[] = {
            {0, 0, Button::UP, n - 1, n - 8},          // a fresh UP on the first wraps to the last
            {n - 1, n - 8, Button::DOWN, 0, 0},        // and back
            {3, 0, Button::LEFT, 0, 0},                // a page up on the first page
            {9, 2, Button::LEFT, 1, 0},
            {0, 0, Button::RIGHT, 8, 8},
            {n - 3, n - 8, Button::RIGHT, n - 1, n - 8},   // a page down on the last page
        };
        for (const Move& m : moves) {
            SCOPED_TRACE(std::to_string(m.from) + " button " + std::to_string(m.button));
            Show(u->scene);
            gMenuCursors[0] = m.from;
            gMenuTop = m.top;
            Frame();
            EXPECT_EQ(Frame({m.button}).effects, std::vector<int>{3});
            EXPECT_EQ(gMenuCursors[0], m.to);
            EXPECT_EQ(gMenuTop, m.newTop);
        }
        // Nothing moves, nothing sounds at the ends a page key cannot pass.
        for (auto [from, button] : {std::pair{0, Button::LEFT}, std::pair{n - 1, Button::RIGHT}}) {
            Show(u->scene);
            gMenuCursors[0] = from;
            gMenuTop = from == 0 ? 0 : n - 8;
            Frame();
            EXPECT_TRUE(Frame({button}).effects.empty());
            EXPECT_EQ(gMenuCursors[0], from);
        }
    }
}

TEST_F(Workshop, AShortIngredientShowsItsNumbersInTheOtherDigitRow)
{
    Open(kCraft, 2, 0);
    Slot().materialStock[9] = 0;   // the third ingredient is short
    const std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "53:411 at 364,85")) << "enough: the plain row";
    EXPECT_TRUE(HasLine(lines, "53:427 at 364,115")) << "short: the other row";
}

TEST_F(Workshop, TheMadeNoticeCentresTheItemsNameAndItsSentenceAsOne)
{
    Open(kSynth, 0, 0);
    gMenuStates[0] = kMade;
    gStateTimer = 9;
    const std::vector<std::string> lines = Lines(Frame());
    int nameSlot = 47;
    ResolveImageSlot(&nameSlot);
    const int w = static_cast<int>(gFrameRecords[nameSlot][6].w);
    const int x = 200 - (w + 96) / 2;
    EXPECT_TRUE(HasLine(lines, "47:6 at " + std::to_string(x) + ",114"));
    EXPECT_TRUE(HasLine(lines, "6:91 at " + std::to_string(x + w - 14) + ",114"));
}

TEST_F(Workshop, TheMenuOpensItsFourScreensAndEachComesBackToItsEntry)
{
    struct EntryCase {
        int entry;
        int scene;
        std::vector<std::string> loads;   // on entering
        std::vector<std::string> back;    // on coming back with CANCEL
    };
    const EntryCase cases[] = {
        {0, TownScene::ACCESSORY_CRAFT, {"img/00/AccExp.tga"}, {"img/00/CityUnderText.tga"}},
        {1, TownScene::SYNTHESIS, {}, {}},
        {2, TownScene::MATERIAL_HINTS, {}, {}},
        {3, TownScene::BESTIARY, {}, {}},   // type 0 never defeated: no picture
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        Show(TownScene::WORKSHOP);
        gMenuCursors[0] = c.entry;
        gMenuTop = 5;
        Frame();
        const TownFrame in = Frame({Button::CONFIRM});
        EXPECT_EQ(gTownScene, c.scene);
        EXPECT_EQ(in.effects, std::vector<int>{7});
        EXPECT_EQ(in.loads, c.loads);
        EXPECT_EQ(gMenuCursors[0], 0);
        EXPECT_EQ(gMenuTop, 0);
        Frame();
        const TownFrame back = Frame({Button::CANCEL});
        EXPECT_EQ(gTownScene, TownScene::WORKSHOP);
        EXPECT_EQ(gMenuCursors[0], c.entry);
        EXPECT_EQ(back.effects, std::vector<int>{1});
        EXPECT_EQ(back.loads, c.back);
    }
    Frame();
    EXPECT_EQ(Frame({Button::CANCEL}).effects, std::vector<int>{1});
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::WORKSHOP);
}

TEST_F(Workshop, DebugKeyDAddsTheChosenAccessoryEveryFifthFrameInCraftingOnly)
{
    gDebugMode = 1;
    Show(TownScene::ACCESSORY_CRAFT);
    gMenuCursors[0] = 4;
    Frames(11, {Button::D});   // hold counts 1..11: 1, 6 and 11
    EXPECT_EQ(Slot().accessoryStock[4], 3);
    EXPECT_EQ(Slot().accessoryFound[4], 3);
    Show(TownScene::SYNTHESIS);
    Frames(11, {Button::D});
    EXPECT_EQ(Slot().materialStock[6], 0);
    gDebugMode = 0;
}

}  // namespace
