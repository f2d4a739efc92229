// Starting a dungeon visit, arriving on a floor by either end, and leaving for the town.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "battle/battle.h"
#include "dungeon/dungeon_host.h"
#include "dungeon/visit_data.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "support/floor_checker.h"
#include "town/town.h"

namespace {

// Fixture for the dungeon entry and exit tests, adding Loads on top of DungeonHost's helpers.
class EnterLeave : public DungeonHost {
protected:
    // The picture files loaded while fn ran.
    template <class Fn> std::vector<std::string> Loads(Fn fn)
    {
        // Runs fn under the recorder and keeps, in call order, the file name of each GfxLoadImage
        // call. A test can then compare the exact list of pictures a call loaded, duplicates
        // included.
        std::vector<std::string> files;
        for (const KitCall& c : Recorded(fn))
            if (c.op == "GfxLoadImage") files.push_back(c.text);
        return files;
    }
};

}  // namespace

TEST_F(EnterLeave, EveryFloorHasItsTwoArrivalCells)
{
    // Counts every (dungeon, floor, end) case checked. It must come to twice kFloorArrivals, so
    // the loops visited exactly the floors that have arrival cells.
    int rows = 0;
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < FloorLayoutCount(d); ++f) {
            const FloorFacts* facts = FindFloorFacts(d, f);
            ASSERT_NE(facts, nullptr);
            for (int end = 0; end < 2; ++end) {
                // Each case starts from a SPECIAL battle kind and a cleared reached flag, so the
                // checks below can see PlacePlayerOnFloor switch to RANDOM and mark the floor. The
                // flag index is 8 * dungeon + floor: dungeon 2, floor 3 gives 19.
                gDungeonNo = d;
                gFloorNo = f;
                gBattleKind = BattleKind::SPECIAL;
                Slot().floorReached[8 * d + f] = 0;
                const std::vector<std::string> loads = Loads([&] { PlacePlayerOnFloor(end, f); });
                // The cell the floors' own description gives, at its centre.
                EXPECT_EQ(gPlayerX, 48 * facts->arrival[end].x + 24) << d << " " << f << " " << end;
                // Cells are 48 pixels wide and +24 puts the player at the centre, so arrival cell
                // x 13 gives 13 * 48 + 24 = 648.
                EXPECT_EQ(gPlayerY, 48 * facts->arrival[end].y + 24) << d << " " << f << " " << end;
                EXPECT_EQ(Slot().floorReached[8 * d + f], 1);
                EXPECT_EQ(gBattleKind, BattleKind::RANDOM);
                char enemies[32];
                // The enemy picture uses the same 8 * dungeon + floor number, zero-padded to two
                // digits: dungeon 1, floor 2 loads img/Enemy10.tga.
                snprintf(enemies, sizeof enemies, "img/Enemy%02d.tga", 8 * d + f);
                // Arriving loads that one picture and nothing else.
                EXPECT_EQ(loads, std::vector<std::string>{enemies});
                ++rows;
            }
        }
    EXPECT_EQ(rows, 2 * kFloorArrivals);

    // Dungeon 5's floors past its last layout have no arrival cell: the player stays put.
    gDungeonNo = 5;
    // Index 43 below is 8 * 5 + 3. The floor is marked reached even though the position is left
    // unchanged.
    gFloorNo = 3;
    gPlayerX = 456;
    gPlayerY = 1234;
    PlacePlayerOnFloor(0, 3);
    EXPECT_EQ(gPlayerX, 456);
    EXPECT_EQ(gPlayerY, 1234);
    EXPECT_EQ(Slot().floorReached[43], 1);
}

TEST_F(EnterLeave, EnteringStartsAFreshVisitOnFloor0)
{
    MakeSlot({2, 0});
    Enter(1);
    // Leftovers from an earlier visit are planted in every table and timer that EnterDungeon is
    // expected to reset.
    gFloorNo = 2;
    gMonsterAlive[2][5] = 0;
    gBossPresent[7][0] = 0;
    gMaterialPointPresent[0][19] = 0;
    gRunItemUse[2] = 1;
    gSpeedBoostTimer = 1200;
    gHpHidden = 1;
    gMapCompleteTimer = 9999;
    gPlayerFacing = 1;
    SpawnEffectActor(10, 10, 16, 0, 0, 0);
    Slot().automap[1][0][13][27] = 1;

    EnterDungeon(1);
    EXPECT_EQ(gDungeonNo, 1);
    EXPECT_EQ(gFloorNo, 0);
    EXPECT_EQ(gTileSize, 48);
    // Dungeon 1's floor-0 arrival is cell (13, 28): 13 * 48 + 24 = 648 and 28 * 48 + 24 = 1368.
    EXPECT_EQ(gPlayerX, 13 * 48 + 24);
    EXPECT_EQ(gPlayerY, 28 * 48 + 24);
    // All three per-visit tables, over every floor and entry, go back to 1, including the zeros
    // planted above.
    for (auto* table : {gMonsterAlive, gBossPresent, gMaterialPointPresent})
        for (int f = 0; f < kVisitFloors; ++f)
            for (int i = 0; i < kVisitEntries; ++i) ASSERT_EQ(table[f][i], 1);
    EXPECT_EQ(gRunItemUse[2], 0);
    EXPECT_EQ(gSpeedBoostTimer, 0);
    EXPECT_EQ(gHpHidden, 0);
    EXPECT_EQ(gMapCompleteTimer, 0);
    EXPECT_EQ(gPlayerFacing, 0);
    // The automap entry set for dungeon 1, floor 0 at [13][27] comes back fully revealed at 30,
    // while its unmarked neighbour stays at -1.
    EXPECT_EQ(gRevealGrid[13][27], 30) << "visited before: shown whole";
    EXPECT_EQ(gRevealGrid[13][28], -1);
    // The leader, alone, in record 0.
    EXPECT_EQ(gActors[0].active, 1);
    EXPECT_EQ(gActors[0].type, ActorType::PARTY);
    // Kind 2 is the first of the members passed to MakeSlot.
    EXPECT_EQ(gActors[0].kind, 2);
    EXPECT_EQ(gActors[0].centerX, 200.0f);
    EXPECT_EQ(gActors[0].centerY, 104.0f);
    for (int s = 1; s < kActorSlots; ++s) ASSERT_EQ(gActors[s].active, 0) << s;
}

// V and C pressed in the same frame open both the menu and the full map. If the map flag outlived
// the visit, the next visit would draw the map's ground instead of the field, and walking would
// stop.
TEST_F(EnterLeave, AFullMapOpenedInTheFrameTheMenuOpenedDoesNotCarryIntoTheNextVisit)
{
    // A draw description matched by Drew, used only to tell whether the full map's ground was
    // drawn.
    const std::string ground = "21:531 over 25,44-205,224";   // the full map's ground
    Enter(0);
    Frame();
    Frame({Button::V, Button::C});   // the menu and the map in one frame
    ASSERT_EQ(gDungeonPhase, DungeonPhase::MENU);
    ASSERT_EQ(gMapViewOpen, 1);
    ASSERT_TRUE(Frame().Drew(ground));
    LeaveDungeon();   // the visit ends from the menu (the escape item, or quitting)
    gMode = GameMode::TOWN;

    Enter(0);
    EXPECT_EQ(gMapViewOpen, 0);
    const DungeonFrame f = Frame();
    EXPECT_FALSE(f.Drew(ground));
    EXPECT_FALSE(f.Of(0).empty()) << "the field's actors are drawn";
    const int y = gPlayerY;
    Frames(3, {Button::UP});
    // Three frames holding UP move the player 9 pixels, 3 per frame.
    EXPECT_EQ(gPlayerY, y - 9) << "the player walks";
}

TEST_F(EnterLeave, LeavingHealsEveryoneReturnsToTownAndSaves)
{
    // The visit is left from inside the item menu on dungeon 2, floor 1, with one member at 0 HP
    // and one at 7 HP, and no save file on disk beforehand.
    MakeSlot({0, 1, 2});
    Enter(2);
    gFloorNo = 1;
    gDungeonPhase = DungeonPhase::MENU;
    gDungeonMenuCursors[3] = 2;
    gDungeonMenuState = DungeonMenuState::ITEMS;
    Slot().hp[1] = 0;
    Slot().hp[2] = 7;
    ASSERT_FALSE(Exists("SaveData/SaveData00.dat"));

    LeaveDungeon();
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gReturnedFromDungeon, 1);
    EXPECT_EQ(gDungeonNo, 0);
    EXPECT_EQ(gFloorNo, 0);
    // Index 0 is dungeon 0, floor 0 under the 8 * dungeon + floor scheme.
    EXPECT_EQ(Slot().floorReached[0], 1) << "leaving passes through the entrance of dungeon 0";
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    // All 8 menu cursors and menu states are cleared, not only the ones set above.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(gDungeonMenuCursors[i], 0);
        EXPECT_EQ(gDungeonMenuStates[i], 0);
    }
    for (int ch = 0; ch < 5; ++ch) EXPECT_EQ(Slot().hp[ch], GetMaxHp(ch)) << ch;
    const std::string saved = ReadFile("SaveData/SaveData00.dat");
    // The save is the raw bytes of one SaveSlot. Reading hp[1] back from the file shows that
    // healing happened before the write.
    ASSERT_EQ(saved.size(), sizeof(SaveSlot));
    EXPECT_EQ(reinterpret_cast<const SaveSlot*>(saved.data())->hp[1], GetMaxHp(1));
}

// With NO_AUTO_SAVE set, leaving still heals, but neither the slot file nor the common data's
// temporary file is created.
TEST_F(EnterLeave, WithAutomaticSavingOffLeavingWritesNothing)
{
    Enter(0);
    Slot().options[GameOption::NO_AUTO_SAVE] = 1;
    Slot().hp[0] = 0;
    LeaveDungeon();
    EXPECT_EQ(Slot().hp[0], GetMaxHp(0));
    EXPECT_FALSE(Exists("SaveData/SaveData00.dat"));
    EXPECT_FALSE(Exists("SaveData/CommonData.dat.tmp"));
}

TEST_F(EnterLeave, ASaveThatFailsWhileLeavingKeepsThePreviousFile)
{
    Enter(0);
    // A first, successful leave writes the file that the failing save must leave byte-for-byte
    // unchanged.
    LeaveDungeon();
    const std::string before = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(before.size(), sizeof(SaveSlot));

    // The slot's temporary file cannot be made: a folder stands in its place.
    ASSERT_EQ(mkdir((Folder() + "/SaveData/SaveData00.dat.tmp").c_str(), 0755), 0);
    gMode = GameMode::DUNGEON;
    Enter(3);
    Slot().money = 4321;
    // The money change would show in the file if the failed save had overwritten it.
    LeaveDungeon();
    EXPECT_EQ(gMode, GameMode::TOWN) << "play goes on";
    EXPECT_EQ(ReadFile("SaveData/SaveData00.dat"), before);
}
