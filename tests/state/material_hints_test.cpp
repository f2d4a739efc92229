// The material hints page: its keys, where a material is found and what is made from it, and how
// it hands back to the dungeon menu or the workshop. The dungeon cases run in the dungeon scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "dungeon/dungeon_host.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town.h"

namespace {

// Each test starts in dungeon 0 with the menu phase on the hints page, the menu cursors reset and
// the list scrolled to its top, so a test only has to set the cursor, the top row or the save slot
// before driving frames.
class MaterialHints : public DungeonHost {
protected:
    void SetUp() override
    {
        DungeonHost::SetUp();
        Enter(0);
        gDungeonPhase = DungeonPhase::MENU;
        ResetDungeonMenuCursors();
        gDungeonMenuState = DungeonMenuState::MATERIAL_HINTS;
        gMenuTop = 0;
    }

    // Cursor slot 0 of the dungeon menu holds the material the page shows, 0 to 57.
    static int& Cursor() { return gDungeonMenuCursors[0]; }


    // The page's frame on material c (the list scrolled as little as it must be).
    DungeonFrame On(int c)
    {
        Cursor() = c;
        // For c up to 50 the material sits on the first visible row; above 50 the top stays at 50,
        // the last page of eight rows (58 - 8), so On(57) shows rows 50 to 57 with the cursor on
        // the last.
        gMenuTop = std::min(c, 50);
        return Frame();
    }

    // Keeps the entries of an eight-slot list that are not -1, in their order, so a list starting
    // {34, 39} and padded with -1 gives {34, 39}.
    static std::vector<int> List(const int (&list)[8])
    {
        std::vector<int> v;
        for (int e : list)
            if (e != -1) v.push_back(e);
        return v;
    }


    // One flag per dungeon 0 to 4, nonzero where the page found the material on that dungeon's
    // floor lists.
    static std::vector<int> FoundIn() { return std::vector<int>(gHintFoundIn, gHintFoundIn + 5); }
};

}  // namespace

TEST_F(MaterialHints, TheKeysMoveAndPageThroughTheFiftyEightMaterials)
{
    // A starting cursor and top row, the key, the cursor and top row expected after it, and
    // whether sound 3 plays.
    struct Move {
        int c, top, button, toC, toTop;
        bool sound;
    };
    // Up and down step by one and wrap between 0 and 57, scrolling the eight visible rows when the
    // cursor leaves them (7 down gives 8 with top 1). Left and right move cursor and top by eight,
    // each clamped, to 0 and 57 for the cursor and 0 and 50 for the top: 52 right gives 60 and 53,
    // clamped to 57 and 50. A page key already at an end moves nothing and plays no sound.
    const Move moves[] = {
        {57, 50, Button::DOWN, 0, 0, true},   {0, 0, Button::UP, 57, 50, true},     {7, 0, Button::DOWN, 8, 1, true},
        {5, 0, Button::LEFT, 0, 0, true},     {20, 15, Button::LEFT, 12, 7, true},  {0, 0, Button::LEFT, 0, 0, false},
        {52, 45, Button::RIGHT, 57, 50, true}, {45, 40, Button::RIGHT, 53, 48, true}, {57, 50, Button::RIGHT, 57, 50, false},
    };
    for (const Move& m : moves) {
        Cursor() = m.c;
        gMenuTop = m.top;
        const DungeonFrame f = Press(m.button);
        EXPECT_EQ(Cursor(), m.toC) << m.c << " " << m.button;
        EXPECT_EQ(gMenuTop, m.toTop) << m.c << " " << m.button;
        EXPECT_EQ(f.effects, m.sound ? std::vector<int>{3} : std::vector<int>{}) << m.c << " " << m.button;
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::MATERIAL_HINTS);
    }
}

TEST_F(MaterialHints, AHeldPageKeyRepeatsFromTheSixteenthFrameEveryThird)
{
    Cursor() = 57;
    gMenuTop = 50;
    // A frame with no keys first, so the first held frame counts as hold 1.
    Frame();
    std::vector<int> cursors;
    // Six moves of eight from 57 reach 9 and never hit the clamp at 0, so each move shows in the
    // list.
    for (int hold = 1; hold <= 28; ++hold) {
        const int before = Cursor();
        Frame({Button::LEFT});
        if (Cursor() != before) cursors.push_back(Cursor());
    }
    // Moves at hold counts 1, 16, 19, 22, 25 and 28.
    EXPECT_EQ(cursors, (std::vector<int>{49, 41, 33, 25, 17, 9}));
}

TEST_F(MaterialHints, WhereAMaterialIsFoundComesFromTheEntriesTheFloorListsHave)
{
    struct Case {
        int material;
        std::vector<int> foundIn;   // dungeons 0..4
    };
    const Case cases[] = {
        {1, {1, 0, 0, 0, 1}},
        {7, {1, 1, 1, 1, 0}},
        {45, {0, 0, 0, 0, 0}},   // only past the end of a list of dungeon 4: found nowhere
        {6, {0, 0, 0, 0, 0}},    // made, never found
    };
    for (const Case& c : cases) {
        const DungeonFrame f = On(c.material);
        EXPECT_EQ(FoundIn(), c.foundIn) << c.material;
        for (int d = 0; d < 5; ++d) {
            // The five dungeon icons stand 28 apart from x 218, so dungeon 4's sits at 330.
            const int x = 218 + 28 * d;
            const std::string cover = "56:17 over " + std::to_string(x) + ",42-" + std::to_string(x + 24) + ",58";
            // A 24 by 16 cover is drawn over a dungeon's icon exactly when the material is not
            // found there.
            EXPECT_EQ(f.Drew(cover), c.foundIn[size_t(d)] == 0) << c.material << " dungeon " << d;
            // The icon itself is drawn whether or not it is covered.
            EXPECT_TRUE(f.Drew("54:" + std::to_string(36 + d) + " at " + std::to_string(x) + ",42"));
        }
    }
}

TEST_F(MaterialHints, WhatIsMadeFromAMaterialFillsAtMostSevenRows)
{
    SaveSlot& slot = Slot();
    slot.materialFound[34] = 1;   // the first product known, the second not
    slot.accessoryFound[12] = 1;
    // Material 6 is never found in any dungeon (see the previous test), yet things are made from
    // it.
    const DungeonFrame f = On(6);
    EXPECT_EQ(List(gHintMaterialUses), (std::vector<int>{34, 39}));
    EXPECT_EQ(List(gHintAccessoryUses), (std::vector<int>{6, 12, 26, 35, 38, 40}));
    // Rows run 15 apart from y 104, material products first, then accessory products; a product
    // never obtained shows placeholder 47:58 instead of its own picture.
    EXPECT_TRUE(f.Drew("47:34 at 234,104"));
    EXPECT_TRUE(f.Drew("47:58 at 234,119")) << "material 39 never obtained";
    EXPECT_TRUE(f.Drew("47:58 at 234,134")) << "accessory 6 never obtained";
    EXPECT_TRUE(f.Drew("52:12 at 234,149"));
    // Seven rows end at y 194: two materials and five accessories, so accessory 38 is the last
    // drawn although the accessory list still holds 40.
    EXPECT_TRUE(f.Drew("13:8 at 214,194")) << "accessory 38 on the seventh row";
    EXPECT_FALSE(f.Drew("13:8 at 214,209")) << "accessory 40 does not fit";
}

TEST_F(MaterialHints, AMaterialNeverObtainedShowsThePlaceholderAndNoStock)
{
    SaveSlot& slot = Slot();
    slot.materialFound[1] = 1;
    slot.materialStock[1] = 12;
    const DungeonFrame f = On(0);
    // Rows of the material list stand 18 apart from y 62; material 0 has never been found, so its
    // name is the placeholder.
    EXPECT_TRUE(f.Drew("47:58 at 50,62")) << "material 0";
    EXPECT_TRUE(f.Drew("13:0 at 30,62"));
    EXPECT_TRUE(f.Drew("47:1 at 50,80"));
    // Only a found material gets the stock marker and, after it, its stock of 12 drawn as two
    // glyphs 8 apart.
    EXPECT_TRUE(f.Drew("57:9 at 150,80"));
    EXPECT_TRUE(f.Drew("53:401 at 161,80"));
    EXPECT_TRUE(f.Drew("53:402 at 169,80"));
    EXPECT_FALSE(f.Drew("57:9 at 150,62"));
    EXPECT_EQ(List(gHintMaterialUses), std::vector<int>{6}) << "its uses are listed all the same";
    // Material 1 is found in dungeons 3 and 4.
    EXPECT_EQ(FoundIn(), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(MaterialHints, TheIconFollowsTheMaterialsRange)
{
    // Each entry is the first material of a range that shares one icon frame; 57 is the last
    // material, still in frame 7's range.
    const int firsts[] = {0, 7, 14, 20, 26, 36, 40, 46, 57};
    const int frames[] = {0, 1, 2, 3, 4, 5, 6, 7, 7};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(MaterialIconFrame(firsts[i]), frames[i]) << firsts[i];
    EXPECT_EQ(MaterialIconFrame(6), 0);
    EXPECT_EQ(MaterialIconFrame(45), 6);
    // At the last page the scroll thumb is drawn at the bottom of its track.
    EXPECT_TRUE(On(57).Drew("56:16 over 185,163-188,195")) << "the thumb at the last page";
}

TEST_F(MaterialHints, TheDungeonAndFloorPlayedStayAsTheyWere)
{
    gDungeonNo = 2;
    gFloorNo = 1;
    // Searching every dungeon's floors for material 9 must not move the dungeon or floor being
    // played.
    On(9);
    EXPECT_EQ(gDungeonNo, 2);
    EXPECT_EQ(gFloorNo, 1);
    Press(Button::CANCEL);
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonNo, 2);
    EXPECT_EQ(gFloorNo, 1);
}

// The status panel under the page marks the floor the party is on as cleared, whatever the floors
// of dungeon 4 that the search for the material looked at last.
TEST_F(MaterialHints, TheClearedMarkIsThatOfTheFloorThePartyIsOn)
{
    // The status panel reads floorCleared at 8 * dungeon + floor, so dungeon 4's floors 0 to 4 are
    // entries 32 to 36.
    const struct {
        int here;       // dungeon 0 floor 0
        int searched;   // dungeon 4 floors 0..4
    } cases[] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        Slot().floorCleared[0] = c.here;
        for (int f = 0; f < 5; ++f) Slot().floorCleared[8 * 4 + f] = c.searched;
        for (int material : {45, 1}) {   // the search ends on dungeon 4's floor 4, then on its floor 0
            // Every pairing of the two flags is tried, so the mark follows only the party's floor,
            // never the floor the search ended on.
            EXPECT_EQ(On(material).Drew("lower 54:27 at 172,216"), c.here == 1)
                << "here " << c.here << " searched " << c.searched << " material " << material;
        }
    }
}

TEST_F(MaterialHints, CancelGoesBackToTheMenuWithoutClosingItInTheSameFrame)
{
    gDungeonMenuCursors[2] = 2;
    Cursor() = 30;
    // Confirm has no use on this page: no sound, no change of state.
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{}) << "confirm does nothing";
    const DungeonFrame f = Press(Button::CANCEL);
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonMenuCursors[0], 2);
    EXPECT_EQ(gDungeonMenuCursors[2], 2);
    // After the frame that leaves the page the cancel key's hold count is 2, so the top menu sees
    // a held key, not a fresh press, on the next frame.
    EXPECT_EQ(gButtonHold[Button::CANCEL], 2);
    Frame({Button::CANCEL});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU) << "the same press never closes the menu";
}

// In the town the page is drawn by calling DrawMaterialHints directly, with gMenuCursors[0] as its
// cursor, and cancel leads to the workshop instead of the dungeon menu.
TEST_F(MaterialHints, InTheTownCancelGoesBackToTheWorkshopOnItsHintsEntry)
{
    gMode = GameMode::TOWN;
    gTownScene = TownScene::MATERIAL_HINTS;
    gMenuCursors[0] = 40;
    gMenuCursors[3] = 5;
    gMenuStates[1] = 2;
    gMenuTop = 33;
    // A hold count of 1 is a fresh press, set by hand because no frame is run that would count it.
    gButtonHold[Button::DOWN] = 1;
    DrawMaterialHints();
    EXPECT_EQ(gMenuCursors[0], 41) << "the town's register is the cursor";
    gButtonHold[Button::DOWN] = 0;
    gButtonHold[Button::CANCEL] = 1;
    DrawMaterialHints();
    EXPECT_EQ(gTownScene, TownScene::WORKSHOP);
    // On leaving, the workshop's cursor returns to its entry 2, and cursor 3, menu state 1 and the
    // top row are all reset to 0.
    EXPECT_EQ(gMenuCursors[0], 2);
    EXPECT_EQ(gMenuCursors[3], 0);
    EXPECT_EQ(gMenuStates[1], 0);
    EXPECT_EQ(gMenuTop, 0);
}

TEST_F(MaterialHints, InDebugModeDAddsOneOfTheMaterialEveryFifthFrame)
{
    Cursor() = 3;
    // An empty frame first, so the held D starts at hold count 1.
    Frame();
    for (int i = 0; i < 11; ++i) Frame({Button::D});
    EXPECT_EQ(Slot().materialStock[3], 0) << "not outside debug mode";
    gDebugMode = 1;
    Frame();
    // Eleven frames held: the key acts at holds 1, 6 and 11, three additions in all.
    for (int i = 0; i < 11; ++i) Frame({Button::D});   // hold counts 1, 6 and 11
    EXPECT_EQ(Slot().materialStock[3], 3);
    // The found count rises along with the stock.
    EXPECT_EQ(Slot().materialFound[3], 3);
}

TEST_F(MaterialHints, InDebugModeDStopsAtTheTopOfTheIntRange)
{
    gDebugMode = 1;
    Cursor() = 3;
    Slot().materialFound[3] = INT_MAX;
    Frame();
    // With the found count already at INT_MAX, one press still adds to the stock while the found
    // count stays at INT_MAX.
    Frame({Button::D});
    EXPECT_EQ(Slot().materialStock[3], 1);
    EXPECT_EQ(Slot().materialFound[3], INT_MAX);
}
