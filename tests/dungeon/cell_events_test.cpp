// What the cells do when the player stands on them, and the phases that follow: switches and
// doors, treasures, material points, monsters and guardians, story cells, stairs. Most cases run
// on dungeon 0's entrance floor as the game has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "battle/battle.h"
#include "dungeon/dungeon_host.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/save_bytes.h"
#include "support/battle_kit.h"
#include "town/party_screens.h"

namespace {

class CellEvents : public DungeonHost {
protected:
    void SetUp() override
    {
        DungeonHost::SetUp();
        Enter(0);
    }

    // Puts the player on a cell that was seen long ago, so it acts at once.
    static void StandOn(int x, int y)
    {
        PutPlayer(x, y);
        Reveal(x, y);
    }

    static std::vector<const Actor*> Effects(int kind, int variant)
    {
        std::vector<const Actor*> found;
        for (const Actor& a : gActors)
            if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == kind && a.variant == variant)
                found.push_back(&a);
        return found;
    }

    static bool Has(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

    // Frames until the phase is `phase` (at most `limit`); answers how many ran.
    int FramesUntilPhase(int phase, int limit, std::initializer_list<int> held = {})
    {
        for (int n = 1; n <= limit; ++n) {
            Frame(held);
            if (gDungeonPhase == phase) return n;
        }
        return -1;
    }

    // Plays the running story event to its end, pressing CONFIRM on its wait steps.
    void FinishStoryEvent()
    {
        for (int i = 0; i < 3000 && gEventId != -1; ++i) {
            if (i % 2 == 0)
                Frame({Button::CONFIRM});
            else
                Frame();
        }
        ASSERT_EQ(gEventId, -1);
    }
};

}  // namespace

TEST_F(CellEvents, ASwitchRunsItsEventOnceShownAndIsSetOnConfirm)
{
    // A cell first seen in this frame does not act until its reveal counter reaches 5.
    PutPlayer(11, 25);
    Frames(5);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    const DungeonFrame contact = Frame();
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::SWITCH);
    EXPECT_EQ(gDungeonEventRunning, 1);
    EXPECT_EQ(contact.effects, std::vector<int>{13});
    const auto particles = Effects(EffectKind::EFFECT_PARTICLE, 4);
    ASSERT_EQ(particles.size(), 8u);
    // The cell's top-left is 24 pixels up and left of where the player's pixel lands (201, 116).
    EXPECT_EQ(particles[0]->anchorX, 201.0f);
    EXPECT_EQ(particles[0]->anchorY, 116.0f);

    // The door beside the switch (12, 25) opens in the view: frames 120..125 of the block sheet,
    // one every 5 frames of the event, drawn last on its cell.
    auto doorFrame = [](const DungeonFrame& f) {
        int frame = -1;
        for (const FrameDrawCall& d : f.Of(21))
            if (d.args[0] == 225 && d.args[1] == 92) frame = d.frame;
        return frame;
    };
    Frames(7);
    EXPECT_EQ(gDungeonEventTimer, 8);
    EXPECT_EQ(doorFrame(Frame()), 121);

    // CONFIRM counts once the event has run 25 frames: not at 10.
    Frame({Button::CONFIRM});
    EXPECT_EQ(gDungeonEventTimer, 10);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    Frames(14);
    EXPECT_EQ(doorFrame(Frame({Button::CONFIRM})), 124);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::SWITCH_CLOSE);
    EXPECT_EQ(Slot().switchOn[0], 1);
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::EXPLORE, 20), 10);
    EXPECT_EQ(gDungeonEventRunning, 0);

    // The switch is on: standing on it again starts nothing, and the door beside it lets the
    // player through.
    Frame();
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    Frames(16, {Button::RIGHT});
    EXPECT_EQ(CellX(), 12);
}

TEST_F(CellEvents, ATreasureGivesItsAccessoryOnceAndShowsItAfterFortyFrames)
{
    const int stock = Slot().accessoryStock[30];
    StandOn(26, 26);
    const DungeonFrame contact = Frame();
    EXPECT_EQ(contact.effects, std::vector<int>{82});
    EXPECT_EQ(Slot().treasureTaken[1], 1);
    EXPECT_EQ(gTreasureId, 30) << "dungeon 0, floor 0, treasure 1";
    EXPECT_EQ(Slot().accessoryStock[30], stock + 1);
    EXPECT_EQ(Slot().accessoryFound[30], 1);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::TREASURE);

    EXPECT_EQ(FramesUntilPhase(DungeonPhase::TREASURE_RESULT, 60), 39);
    // CONFIRM is taken from the page's 31st frame on.
    Frames(29);
    Frame({Button::CONFIRM});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::TREASURE_RESULT);
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::TREASURE_CLOSE);
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::EXPLORE, 20), 10);

    // Stepping off and back on gives nothing more.
    PutPlayer(26, 25);
    Frame();
    PutPlayer(26, 26);
    Frames(3);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(Slot().accessoryStock[30], stock + 1);
}

TEST_F(CellEvents, ATreasureIsNotTakenWhileAnotherCellEventRuns)
{
    gDungeonEventRunning = 1;
    StandOn(26, 26);
    Frame();
    EXPECT_EQ(Slot().treasureTaken[1], 0);
    EXPECT_EQ(Slot().accessoryStock[30], 0);
}

// A treasure whose accessory is already at the top of its stock stays shut: not taken, nothing
// given, no sound, the closed chest still shown, so it opens later once the stock is lower. One
// below the top it opens as always. Dungeon 5 draws the content as the chest opens, and it is the
// drawn accessory's stock that decides.
TEST_F(CellEvents, ATreasureStaysShutWhileItsAccessoryIsAtTheTopOfItsStock)
{
    const struct {
        int dungeon;
        int draw;        // the answer to dungeon 5's rand(0..24)
        int accessory;
        int taken;       // its entry of treasureTaken
    } treasures[] = {
        {0, 0, 30, 1},    // dungeon 0 floor 0 treasure 1, at (26, 26)
        {5, 24, 39, 80},  // dungeon 5 floor 0 treasure 0, at (2, 1) of a floor of the test's own
    };
    for (const auto& t : treasures) {
        SCOPED_TRACE(t.dungeon);
        TearDown();
        SetUp();
        TestRand rand;
        rand.Policy([&](int max) { return max == 24 ? t.draw : 0; });
        int x = 26, y = 26;
        if (t.dungeon == 5) {
            Enter(5);
            UseFloor(5, 0, FloorMap({"##########", "##. T0. ##"}));
            x = 2;
            y = 1;
        }
        auto closedChest = [](const DungeonFrame& f) {
            bool closed = false;
            for (const FrameDrawCall& d : f.Of(22))
                closed = closed || (d.frame >= 80 && d.frame <= 85 && d.args[0] == 177 && d.args[1] == 92);
            return closed;
        };

        Slot().accessoryStock[t.accessory] = 99;
        StandOn(x, y);
        for (int n = 0; n < 3; ++n) {
            const DungeonFrame f = Frame();
            EXPECT_TRUE(f.effects.empty()) << n;
            EXPECT_TRUE(closedChest(f)) << n;
        }
        EXPECT_EQ(Slot().treasureTaken[t.taken], 0);
        EXPECT_EQ(Slot().accessoryStock[t.accessory], 99);
        EXPECT_EQ(Slot().accessoryFound[t.accessory], 0);
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(gDungeonEventRunning, 0);

        Slot().accessoryStock[t.accessory] = 98;
        EXPECT_EQ(Frame().effects, std::vector<int>{82});
        EXPECT_EQ(Slot().treasureTaken[t.taken], 1);
        EXPECT_EQ(gTreasureId, t.accessory);
        EXPECT_EQ(Slot().accessoryStock[t.accessory], 99);
        EXPECT_EQ(Slot().accessoryFound[t.accessory], 1);
        EXPECT_EQ(gDungeonEvent, DungeonEvent::TREASURE);
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
        EXPECT_TRUE(Frame().Drew("22:90 at 177,92")) << "the chest opens";
    }
}

// The field is drawn under the dungeon menu, but a chest opens only while the party explores. A
// chest refused at a full stock, whose accessory the player then puts on from the menu's
// equipment page, stays shut under the menu (on its top page, or for dungeon 5, whose chest draws
// its content every frame, on whichever page the menu is when a draw lands on the accessory put
// on); it opens in the first frame after the menu is closed, and the menu opens again on its top
// page.
TEST_F(CellEvents, ATreasureMadeOpenableFromTheMenuOpensOnlyOnceTheMenuIsClosed)
{
    struct Case {
        int dungeon;
        int page;         // the menu's page while the chest could open
        int taken;        // the chest's entry of treasureTaken
    };
    const Case cases[] = {
        {0, DungeonMenuState::TOP, 1},     // dungeon 0 floor 0 treasure 1 (accessory 30), at (26, 26)
        {5, DungeonMenuState::ITEMS, 80},  // dungeon 5 floor 0 treasure 0, at (2, 1) of a floor of the test's own
    };
    constexpr int kDrawOf30 = 19;   // dungeon 5's list: entry 19 is accessory 30, entry 24 accessory 39
    constexpr int kDrawOf39 = 24;
    auto run = [&](const Case& c) {
        TestRand rand;
        int draw = kDrawOf30;
        rand.Policy([&](int max) { return max == 24 ? draw : 0; });
        int x = 26, y = 26;
        if (c.dungeon == 5) {
            Enter(5);
            UseFloor(5, 0, FloorMap({"##########", "##. T0. ##"}));
            x = 2;
            y = 1;
            Slot().accessoryStock[39] = 99;
        }
        Slot().accessoryStock[30] = 99;
        StandOn(x, y);
        Frame();
        ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE) << "refused at a full stock";

        // V, the equipment page, one copy of accessory 30 put on, back to the top page.
        Press(Button::V);
        Press(Button::DOWN);
        Press(Button::CONFIRM);
        ASSERT_EQ(gDungeonMenuState, DungeonMenuState::EQUIPMENT);
        Press(Button::CONFIRM);
        ASSERT_EQ(gEquipList[gEquipCursor], 30);
        Press(Button::CONFIRM);
        ASSERT_EQ(Slot().accessoryStock[30], 98);
        if (c.dungeon == 5) draw = kDrawOf39;   // the draws land on a full stock for a while
        Press(Button::CANCEL);
        ASSERT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
        if (c.page == DungeonMenuState::ITEMS) {
            Press(Button::UP);
            Press(Button::CONFIRM);
            ASSERT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
            draw = kDrawOf30;
        }

        for (int n = 0; n < 5; ++n) {
            const DungeonFrame f = Frame();
            EXPECT_TRUE(f.effects.empty()) << n;
            EXPECT_TRUE(f.Drew("56:18 over 0,0-400,240")) << "the menu stays on screen, frame " << n;
        }
        EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
        EXPECT_EQ(gDungeonMenuState, c.page);
        EXPECT_EQ(Slot().treasureTaken[c.taken], 0);
        EXPECT_EQ(Slot().accessoryStock[30], 98);
        EXPECT_EQ(Slot().accessoryFound[30], 0);
        EXPECT_EQ(gDungeonEventRunning, 0);
        // The keys of the menu's page are still read.
        const int row = gDungeonMenuCursors[c.page == DungeonMenuState::TOP ? 2 : 0];
        EXPECT_EQ(Press(Button::DOWN).effects, std::vector<int>{3});
        EXPECT_EQ(gDungeonMenuCursors[c.page == DungeonMenuState::TOP ? 2 : 0], row + 1);

        // Closed, the chest opens in the next frame.
        if (c.page != DungeonMenuState::TOP) Press(Button::CANCEL);
        EXPECT_EQ(Press(Button::CANCEL).effects, std::vector<int>{1});
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(Frame().effects, std::vector<int>{82});
        EXPECT_EQ(Slot().treasureTaken[c.taken], 1);
        EXPECT_EQ(gTreasureId, 30);
        EXPECT_EQ(Slot().accessoryStock[30], 99);
        EXPECT_EQ(Slot().accessoryFound[30], 1);
        EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);

        // The treasure's pages to their end, then V: the menu's top page, on its first row.
        for (int i = 0; i < 300 && (gDungeonPhase != DungeonPhase::EXPLORE || gDungeonEventRunning != 0); ++i)
            Frame(i % 2 == 0 ? std::initializer_list<int>{Button::CONFIRM} : std::initializer_list<int>{});
        ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(Press(Button::V).effects, std::vector<int>{6});
        EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
        EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
        EXPECT_EQ(gDungeonMenuCursors[2], 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        TearDown();
        SetUp();
        run(c);
    }
}

// Walking onto a chest whose stock has room opens it in the frame after the step that reached its
// cell, as it always has.
TEST_F(CellEvents, AChestOpensInTheFrameAfterTheStepOntoIt)
{
    StandOn(26, 25);
    Frame();
    int stepped = -1;
    for (int n = 1; n <= 30 && stepped < 0; ++n) {
        const DungeonFrame f = Frame({Button::DOWN});
        EXPECT_TRUE(f.effects.empty() || f.effects == std::vector<int>{84}) << n;   // footsteps only
        if (CellY() == 26) stepped = n;
    }
    ASSERT_EQ(stepped, 8) << "24 pixels at 3 a frame";
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(Slot().treasureTaken[1], 0);
    const DungeonFrame contact = Frame({Button::DOWN});
    EXPECT_EQ(contact.effects, std::vector<int>{82});
    EXPECT_EQ(Slot().treasureTaken[1], 1);
    EXPECT_EQ(gTreasureId, 30);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
}

// A damaged save may hold a found count at the top of the int range: a chest and a material
// point add to it without wrapping to a negative count ("never found").
TEST_F(CellEvents, FoundCountsAtTheTopOfTheIntRangeStayThere)
{
    SaveSlot& slot = Slot();
    slot.accessoryFound[15] = INT_MAX;
    EXPECT_EQ(GiveTreasure(15), 15);
    EXPECT_EQ(slot.accessoryFound[15], INT_MAX);

    for (int m = 0; m < 128; ++m) slot.materialFound[m] = INT_MAX;
    StandOn(26, 28);
    Frame();
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::MATERIAL_LIST, 40), 24);
    Frames(31);
    Frame({Button::CONFIRM});
    ASSERT_EQ(gDungeonPhase, DungeonPhase::MATERIAL_CLOSE);
    ASSERT_NE(gFoundMaterials[0], -1);
    for (int k = 0; k < 8 && gFoundMaterials[k] != -1; ++k)
        EXPECT_EQ(slot.materialFound[gFoundMaterials[k]], INT_MAX) << gFoundMaterials[k];
}

// Where the flags of a floor land in the slot file, read as raw bytes at the offsets of the
// record's stored layout. Dungeon 2 floor 3, so that the dungeon and floor terms of each index
// count: treasure 1 is entry 16 x 2 + 2 x 3 + 1 = 39 of the array at 7,296; switch 2 is entry
// 20 x 2 + 4 x 3 + 2 = 54 of the array at 8,320; the floor is entry 8 x 2 + 3 = 19 of the arrays
// at 7,808 (cleared) and 8,832 (reached); its visited cell (3, 1) is byte 30 x 3 + 1 of the
// 900-byte block 6 x 2 + 3 of the auto-map at 24,960.
TEST_F(CellEvents, AFloorsFlagsLandInTheSlotFileAtTheStoredLayoutsOffsets)
{
    Enter(2);
    UseFloor(2, 3, FloorMap({"##########", "##. T1S2##", "##. . . ##"}));
    gFloorNo = 3;
    PlacePlayerOnFloor(0, 3);
    auto settle = [&] {
        for (int i = 0; i < 300 && (gDungeonPhase != DungeonPhase::EXPLORE || gDungeonEventRunning != 0); ++i)
            Frame(i % 2 == 0 ? std::initializer_list<int>{Button::CONFIRM} : std::initializer_list<int>{});
        ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    };
    StandOn(2, 1);
    Frame();
    ASSERT_EQ(gDungeonEvent, DungeonEvent::TREASURE);
    settle();
    StandOn(3, 1);
    Frame();
    settle();
    gDungeonEvent = DungeonEvent::BOSS;
    EndBattle();
    ASSERT_EQ(WriteSaveSlot(0), 0);

    const std::string file = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(file.size(), 57360u);
    // Every int of a flag array: 1 only at the entries named.
    auto expectArray = [&](const char* what, size_t start, std::initializer_list<int> set) {
        for (int i = 0; i < 128; ++i) {
            const bool on = std::find(set.begin(), set.end(), i) != set.end();
            EXPECT_EQ(GetInt(file, start + 4 * size_t(i)), on ? 1 : 0) << what << " entry " << i;
        }
    };
    expectArray("treasures", 7296, {39});
    expectArray("switches", 8320, {54});
    expectArray("cleared floors", 7808, {19});
    expectArray("reached floors", 8832, {0, 16, 19});   // dungeon 0 and 2 entered, then floor 3
    EXPECT_NE(file[24960 + 900 * 15 + 30 * 3 + 1], 0) << "the switch cell visited";
    EXPECT_NE(file[24960 + 900 * 15 + 30 * 2 + 1], 0) << "the treasure cell visited";
    for (size_t at = 24960; at < 57360; ++at) {
        if (at >= 24960 + 900 * 15 && at < 24960 + 900 * 16) continue;
        ASSERT_EQ(file[at], 0) << "another floor's block, byte " << at;
    }
}

TEST_F(CellEvents, TreasureContentsByDungeonFloorAndNumber)
{
    // (dungeon, floor, treasure, accessory)
    const int cases[][4] = {{0, 0, 0, 15}, {0, 1, 0, 0}, {0, 3, 1, 33}, {1, 2, 0, 36},
                            {2, 3, 1, 4},  {3, 1, 1, 1}, {4, 4, 1, 7},  {4, 5, 1, 33}};
    for (const auto& c : cases) {
        gDungeonNo = c[0];
        gFloorNo = c[1];
        const int before = Slot().accessoryStock[c[3]];
        EXPECT_EQ(GiveTreasure(TreasureContent(c[2] + 2 * c[1] + 16 * c[0])), c[3])
            << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(Slot().accessoryStock[c[3]], before + 1);
    }
    // Dungeon 5 draws one of 25.
    TestRand rand;
    rand.Script({{24, 0}, {24, 24}, {24, 9}});
    gDungeonNo = 5;
    gFloorNo = 1;
    EXPECT_EQ(TreasureContent(0), 0);
    EXPECT_EQ(TreasureContent(0), 39);
    EXPECT_EQ(TreasureContent(0), 14);
}

TEST_F(CellEvents, AMaterialPointListsItsFindsAndAddsThemOnConfirm)
{
    StandOn(26, 28);
    EXPECT_EQ(Frame().effects, std::vector<int>{14});
    EXPECT_EQ(gMaterialPointPresent[0][2], 0);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::MATERIAL_POINT);
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::MATERIAL_LIST, 40), 24);

    std::vector<int> found;
    for (int k = 0; k < 8 && gFoundMaterials[k] != -1; ++k) found.push_back(gFoundMaterials[k]);
    ASSERT_GE(found.size(), 1u);
    std::vector<int> before(128);
    for (int m = 0; m < 128; ++m) before[size_t(m)] = Slot().materialStock[m];
    Frames(31);
    Frame({Button::CONFIRM});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MATERIAL_CLOSE);
    for (int m : found) ++before[size_t(m)];
    for (int m = 0; m < 128; ++m) EXPECT_EQ(Slot().materialStock[m], before[size_t(m)]) << m;
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::EXPLORE, 20), 10);

    // The point is gathered for the rest of the visit.
    Frames(3);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
}

TEST_F(CellEvents, AMonsterLeadsToABattleFiftyThreeFramesAfterTheContact)
{
    // With F held the symbol is crossed and stays.
    StandOn(16, 25);
    Frames(3, {Button::F});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gMonsterAlive[0][0], 1);

    const int battles = Slot().battleCount;
    const DungeonFrame contact = Frame();
    EXPECT_EQ(gMonsterAlive[0][0], 0);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::MONSTER);
    EXPECT_EQ(contact.effects, std::vector<int>{87});
    EXPECT_EQ(contact.musicStops, 1);
    Frames(52);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(Slot().battleCount, battles);
    Frame();
    EXPECT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    EXPECT_EQ(Slot().battleCount, battles + 1);
    EXPECT_EQ(gBattleKind, BattleKind::RANDOM);

    // Once the battle hands the floor back (a victory ends in EndBattle), the dead symbol starts
    // nothing.
    EndBattle();
    Frame();
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gActors[0].type, ActorType::PARTY);
    Frames(60);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(Slot().battleCount, battles + 1);
}

TEST_F(CellEvents, AMonsterAfterAGuardianBringsTheFloorsMonstersBack)
{
    gBattleKind = BattleKind::BOSS;
    StandOn(16, 25);
    const DungeonFrame contact = Frame();
    EXPECT_TRUE(contact.Loaded("img/Enemy00.tga"));
    EXPECT_EQ(gBattleKind, BattleKind::RANDOM);
}

TEST_F(CellEvents, MonstersAreHarmlessOnACompletedFloorToTheWearerOfAccessory10)
{
    Slot().accessorySlots[0] = 10;
    Slot().floorCleared[0] = 1;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) Slot().automap[0][0][x][y] = 1;
    StandOn(16, 25);
    const DungeonFrame f = Frames(3);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gMonsterAlive[0][0], 1);
    bool passive = false;
    for (const FrameDrawCall& d : f.Of(22)) passive = passive || (d.frame == 6 && d.args[0] == 177 && d.args[1] == 92);
    EXPECT_TRUE(passive) << "the symbol under the player shows frame 6";
    EXPECT_EQ(gActors[0].alpha, 64);
}

TEST_F(CellEvents, TheStoryCellPlaysItsEventOnce)
{
    StandOn(25, 10);
    Frame();
    EXPECT_EQ(gEventId, StoryEvent::FIRST_FLOOR_CELL);
    FinishStoryEvent();
    EXPECT_EQ(Slot().eventSeen[StoryEvent::FIRST_FLOOR_CELL], 1);
    Frames(5);
    EXPECT_EQ(gEventId, -1);
}

TEST_F(CellEvents, TheGuardianOfAnInnerFloorIsABossBattle)
{
    StandOn(26, 10);
    const DungeonFrame contact = Frame();
    EXPECT_EQ(gBattleKind, BattleKind::BOSS);
    EXPECT_EQ(gBossPresent[0][0], 0);
    EXPECT_EQ(contact.effects, std::vector<int>{87});
    EXPECT_EQ(contact.musicStops, 1);
    EXPECT_TRUE(contact.Loaded("img/Boss00.tga"));
    Frames(53);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
    EXPECT_EQ(gBattleEnemyTypes[0], 100) << "the floor's guardian";
}

TEST_F(CellEvents, TheLastGuardianPlaysItsStoryFirstThenASpecialBattle)
{
    UseFloor(0, 3, FloorMap({"############", "##. . B0##"}));
    gFloorNo = 3;
    StandOn(3, 1);
    Frame();
    EXPECT_EQ(gEventId, StoryEvent::LAST_GUARDIAN);
    EXPECT_EQ(gBattleKind, BattleKind::SPECIAL);
    EXPECT_EQ(gBossPresent[3][0], 1);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    FinishStoryEvent();

    // Still on the cell when the story ends: the battle follows at once.
    const DungeonFrame contact = Frame();
    EXPECT_EQ(gBossPresent[3][0], 0);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(contact.music, std::vector<int>{12});
    EXPECT_TRUE(contact.effects.empty());
    EXPECT_TRUE(contact.Loaded("img/Boss03.tga"));
    Frames(248);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    Frame();
    EXPECT_EQ(gDungeonPhase, DungeonPhase::BATTLE);
}

TEST_F(CellEvents, UnclearedDownStairsBarTheWayAndPutThePlayerBack)
{
    StandOn(3, 27);
    Frame();
    EXPECT_EQ(gEventId, StoryEvent::EXIT_BARRED);
    FinishStoryEvent();

    // Then the message: keys in its first 6 frames are lost.
    Frame();
    EXPECT_EQ(gDungeonEvent, DungeonEvent::STAIRS_DOWN);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    Frames(4);
    Frame({Button::CONFIRM});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gPlayerX, 4 * 48 + 24);
    EXPECT_EQ(gPlayerY, 27 * 48 + 24);
    EXPECT_EQ(gDungeonEventRunning, 0);

    // The story does not play again; CANCEL answers the same way.
    StandOn(3, 27);
    Frames(7);
    EXPECT_EQ(gEventId, -1);
    EXPECT_EQ(Frame({Button::CANCEL}).effects, std::vector<int>{1});
    EXPECT_EQ(CellX(), 4);
}

TEST_F(CellEvents, ClearedDownStairsAskAndGoDownAfterSeventyFiveFrames)
{
    UseFloor(0, 1, FloorMap({"##########", "##. . . ##"}));
    Slot().floorCleared[0] = 1;
    StandOn(3, 27);
    Frames(7);
    // "No" puts the player beside the stairs; "yes" goes down.
    Frame({Button::RIGHT});
    EXPECT_EQ(gDungeonMenuCursors[0], 1);
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(CellX(), 4);
    EXPECT_EQ(gDungeonMenuCursors[0], 0);

    StandOn(3, 27);
    Frames(7);
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{83});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::GO_DOWN);
    // It ends in the frame in which the transition timer reaches 75.
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::EXPLORE, 100), 75);
    EXPECT_EQ(gFloorNo, 1);
    EXPECT_EQ(gPlayerX, 4 * 48 + 24);
    EXPECT_EQ(gPlayerY, 27 * 48 + 24);
    EXPECT_EQ(Slot().floorReached[1], 1);
    EXPECT_EQ(gMapCompleteTimer, 0);
    Frame();
    EXPECT_EQ(gMapCompleteTimer, 1) << "counted afresh on the new floor";
}

TEST_F(CellEvents, TheExitOfTheLastFloorLeavesWithTheFirstDefeatSeenInTheSave)
{
    UseFloor(0, 3, FloorMap({"##########", "##. . >>##"}));
    gFloorNo = 3;
    Slot().floorCleared[3] = 1;
    StandOn(3, 1);
    Frames(7);
    EXPECT_EQ(Frame({Button::CONFIRM}).effects.front(), 2);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gDungeonNo, 0);
    EXPECT_EQ(gFloorNo, 0);
    EXPECT_EQ(Slot().eventSeen[StoryEvent::FIRST_DEFEAT], 1);
    const std::string saved = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(saved.size(), sizeof(SaveSlot));
    const SaveSlot* onDisk = reinterpret_cast<const SaveSlot*>(saved.data());
    EXPECT_EQ(onDisk->eventSeen[StoryEvent::FIRST_DEFEAT], 1);
}

TEST_F(CellEvents, TheEntranceAsksWhetherToLeaveAndTheUpStairsGoUp)
{
    // The entrance: "no" (and CANCEL) put the player at the arrival cell; "yes" leaves.
    StandOn(13, 29);
    Frames(7);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::STAIRS_UP);
    Frame({Button::RIGHT});
    const DungeonFrame no = Frame({Button::CONFIRM});
    EXPECT_EQ(no.effectStops, 1);
    EXPECT_EQ(no.effects, std::vector<int>{7});
    EXPECT_EQ(CellY(), 28);
    StandOn(13, 29);
    Frames(7);
    Frame({Button::CONFIRM});
    EXPECT_EQ(gMode, GameMode::TOWN);

    // Floor 1's up-stairs go up to floor 0's down-stairs.
    Enter(0);
    UseFloor(0, 1, FloorMap({"##########", "##<<. . ##"}));
    gFloorNo = 1;
    StandOn(1, 1);
    Frames(7);
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{83});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::GO_UP);
    EXPECT_EQ(FramesUntilPhase(DungeonPhase::EXPLORE, 100), 75);
    EXPECT_EQ(gFloorNo, 0);
    EXPECT_EQ(CellX(), 4);
    EXPECT_EQ(CellY(), 27);
}

TEST_F(CellEvents, ArrivingOnDungeon4Floor1PlaysItsStory)
{
    UseFloor(4, 0, FloorMap({"##########", "##. . >>##"}));
    UseFloor(4, 1, FloorMap({"##########", "##. . . ##"}));
    Enter(4);
    Slot().floorCleared[32] = 1;
    StandOn(3, 1);
    Frames(7);
    Frame({Button::CONFIRM});
    FramesUntilPhase(DungeonPhase::EXPLORE, 100);
    EXPECT_EQ(gFloorNo, 1);
    EXPECT_EQ(gEventId, StoryEvent::ARRIVAL_D4F1);
}

TEST_F(CellEvents, WhileAStoryEventRunsNoPhaseMovesOnKeysButTheTimersCount)
{
    StandOn(11, 25);
    Frames(26);
    ASSERT_EQ(gDungeonEvent, DungeonEvent::SWITCH);
    StartEvent(StoryEvent::FIRST_ENTRY);
    const int timer = gDungeonEventTimer;
    const int transition = gTransitionTimer;
    Frame({Button::CONFIRM});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(Slot().switchOn[0], 0);
    EXPECT_EQ(gDungeonEventTimer, timer + 1);
    EXPECT_EQ(gTransitionTimer, transition + 1);
}

TEST_F(CellEvents, ThePanelPageKeysWorkInEveryPhase)
{
    StandOn(16, 25);
    Frame();
    ASSERT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    gPanelPage = 0;
    EXPECT_EQ(Frame({Button::A}).effects, std::vector<int>{27});
    EXPECT_EQ(gPanelPage, 2);
    StartEvent(StoryEvent::FIRST_ENTRY);
    Frame({Button::S});
    EXPECT_EQ(gPanelPage, 0);
    ResetEvent();
    ASSERT_GT(FramesUntilPhase(DungeonPhase::BATTLE, 60), 0);
    Frame({Button::S});
    EXPECT_EQ(gPanelPage, 1);
}

TEST_F(CellEvents, TheFullMapStopsTheWalkTheMenuAndEveryCellEvent)
{
    StandOn(13, 28);
    EXPECT_EQ(Frame({Button::C}).effects, std::vector<int>{56});
    EXPECT_EQ(gMapViewOpen, 1);
    const int y = gPlayerY;
    Frames(5, {Button::UP});
    EXPECT_EQ(gPlayerY, y);
    Frame({Button::V});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    // Standing on a treasure with the map open takes nothing.
    StandOn(26, 26);
    Frames(3);
    EXPECT_EQ(Slot().treasureTaken[1], 0);
    EXPECT_EQ(Frame({Button::CANCEL}).effects, std::vector<int>{57});
    EXPECT_EQ(gMapViewOpen, 0);
    Frame();
    EXPECT_EQ(Slot().treasureTaken[1], 1);
}

TEST_F(CellEvents, TheManualWrapsOnAPressAndStopsAtTheEndsWhenHeld)
{
    StandOn(13, 28);
    Frame({Button::SPACE});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MANUAL);
    const DungeonFrame turned = Frame({Button::LEFT});
    EXPECT_EQ(gDungeonMenuCursors[0], 14);
    EXPECT_EQ(turned.effects, std::vector<int>{3});
    EXPECT_TRUE(turned.Loaded("img/00/Manual14.jpg"));
    Frame();
    // Held: pages turn at hold counts 18, 21, 24, ... and stop at page 0.
    Frames(60, {Button::LEFT});
    EXPECT_EQ(gDungeonMenuCursors[0], 0);
    Frame();
    Frames(17, {Button::RIGHT});
    EXPECT_EQ(gDungeonMenuCursors[0], 1);
    Frame({Button::RIGHT});
    EXPECT_EQ(gDungeonMenuCursors[0], 2);
    Frame();
    EXPECT_EQ(Frame({Button::CANCEL}).effects, std::vector<int>{1});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gDungeonMenuCursors[0], 0);
}

TEST_F(CellEvents, TheMenuOpensWithVAndItsWholeFramePagesReplaceTheScene)
{
    StandOn(13, 28);
    EXPECT_EQ(Frame({Button::V}).effects, std::vector<int>{6});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
    gDungeonMenuState = DungeonMenuState::EQUIPMENT;
    const int timer = gTransitionTimer;
    Frame();
    EXPECT_EQ(gEquipReady, 1) << "the equipment page ran";
    EXPECT_EQ(gTransitionTimer, timer) << "the equipment page runs instead of the scene";
    Frame({Button::CANCEL});
    EXPECT_EQ(gDungeonMenuState, DungeonMenuState::TOP);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::MENU);
    Frame();
    Frame({Button::CANCEL});
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
}

TEST_F(CellEvents, DebugKeysPlaceClearAndExploreOnlyInDebugMode)
{
    StandOn(13, 28);
    auto key = [&](int code) {
        gKeyHold[code] = 1;
        Frame();
        gKeyHold[code] = 0;
    };
    key(82);   // numeric keypad 0
    EXPECT_EQ(Slot().floorCleared[0], 0) << "not outside debug mode";
    gDebugMode = 1;
    key(82);
    EXPECT_EQ(Slot().floorCleared[0], 1);
    key(24);   // O: every tiled cell visited
    Frame();
    EXPECT_EQ(gExplorePercent, 100);
    gBossPresent[0][0] = 0;
    key(17);   // W: to the guardian
    EXPECT_EQ(CellX(), 26);
    EXPECT_EQ(CellY(), 10);
    key(25);   // P: to the down-stairs
    EXPECT_EQ(CellX(), 3);
    EXPECT_EQ(CellY(), 27);
}
