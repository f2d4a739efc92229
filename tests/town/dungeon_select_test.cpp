// The dungeon select: the dungeons offered by the game's cleared record, the rows and the chosen
// banner, the cleared floors' marks, the cursor, and the ways out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"

namespace {

// Each test starts on the dungeon select scene after the host's own setup.
class DungeonSelect : public TownHost {
protected:
    void SetUp() override
    {
        TownHost::SetUp();
        Show(TownScene::DUNGEON_SELECT);
    }
    // Banners of 400 x 80, so the drawn parts tell their fractions.
    static void GiveBannersTheirSize()
    {
        for (int d = 0; d < 6; ++d) {
            gFrameRecords[3][d].w = 400;
            gFrameRecords[3][d].h = 80;
        }
    }
    // The banner draws of a frame (image 67 lives in slot 3).
    std::vector<std::string> Banners(const TownFrame& f)
    {
        std::vector<std::string> out;
        // rfind at 0 is a prefix test, keeping only the draws of slot 3.
        for (const std::string& l : Lines(f))
            if (l.rfind("3:", 0) == 0) out.push_back(l);
        return out;
    }
    // Draws banner d at height y. The default 400 x 40 is its top half, which is what a list row
    // shows.
    static std::string Row(int d, int y, int width = 400, int height = 40)
    {
        return "3:" + std::to_string(d) + " part at 0," + std::to_string(y) + " from 0,0 size " +
               std::to_string(width) + "x" + std::to_string(height);
    }
};

}  // namespace

TEST_F(DungeonSelect, OffersDungeonsByTheClearedRecordWithTheChosenOneDrawnWhole)
{
    struct Case {
        const char* what;
        int cleared;      // as the slot's file holds it
        int cursor;
        std::vector<std::string> want;   // the rows, then the chosen banner
    };
    // The chosen dungeon is drawn as two rows, one at its place and one below it, and then as its
    // whole banner. Any cleared value but 0 gives six dungeons 33 apart. The last banner's 160
    // plus its height of 80 reaches 240.
    const Case cases[] = {
        {"not cleared: five dungeons 40 apart", 0, 0,
         {Row(0, 0), Row(0, 40), Row(1, 80), Row(2, 120), Row(3, 160), Row(4, 200), Row(0, 0, 400, 80)}},
        {"the chosen dungeon takes two rows", 0, 2,
         {Row(0, 0), Row(1, 40), Row(2, 80), Row(2, 120), Row(3, 160), Row(4, 200), Row(2, 80, 400, 80)}},
        {"cleared: six dungeons 33 apart, the last one's banner ends at the bottom", 1, 5,
         {Row(0, 0), Row(1, 33), Row(2, 66), Row(3, 99), Row(4, 132), Row(5, 165), Row(5, 198),
          Row(5, 160, 400, 80)}},
        {"a file's cleared flag of 7 counts as cleared", 7, 0,
         {Row(0, 0), Row(0, 33), Row(1, 66), Row(2, 99), Row(3, 132), Row(4, 165), Row(5, 198),
          Row(0, 0, 400, 80)}},
        {"a file's cleared flag of -1 counts as cleared", -1, 1,
         {Row(0, 0), Row(1, 33), Row(1, 66), Row(2, 99), Row(3, 132), Row(4, 165), Row(5, 198),
          Row(1, 33, 400, 80)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot comes from its file, as a continued game's does.
        SaveSlot file = Slot();
        file.cleared = c.cleared;
        WriteFile("SaveData/SaveData00.dat", std::string(reinterpret_cast<const char*>(&file), sizeof file));
        LoadAllSaveData();
        gCurrentSlot = 0;
        Show(TownScene::DUNGEON_SELECT);
        gMenuCursors[0] = c.cursor;
        // The timers are past the reveal and the growth, so every row and banner is drawn whole.
        gStateTimer = 40;
        gCursorTimer = 10;
        GiveBannersTheirSize();
        const TownFrame f = Frame();
        EXPECT_EQ(Banners(f), c.want);
        // The list has two draws more than dungeons: the chosen one's second row and its banner.
        EXPECT_EQ(gMenuCount, static_cast<int>(c.want.size()) - 2);
        EXPECT_TRUE(HasLine(Lines(f), "56:17 over 0,0-400,240")) << "the list dimmed";
    }
}

TEST_F(DungeonSelect, RowsAndTheChosenBannerRevealThemselvesAndTheBannerGrowsAfterAMove)
{
    // At state timer 3, only row 0 (120 wide), its second row (40 wide) and the banner (120 wide)
    // are drawn.
    gStateTimer = 3;
    gCursorTimer = 10;
    GiveBannersTheirSize();
    EXPECT_EQ(Banners(Frame()),
              (std::vector<std::string>{Row(0, 0, 120), Row(0, 40, 40), Row(0, 0, 120, 80)}));

    gStateTimer = 40;
    GiveBannersTheirSize();
    Frame({Button::DOWN});
    // After a move, the new banner grows 8 px a frame from 40: 48, 56, 64 and 72, then all 80 on
    // the fifth frame.
    for (int t = 1; t <= 5; ++t) {
        GiveBannersTheirSize();
        const std::vector<std::string> banners = Banners(Frame());
        ASSERT_FALSE(banners.empty());
        const int height = t < 5 ? 40 + 8 * t : 80;
        EXPECT_EQ(banners.back(), Row(1, 40, 400, height)) << t;
    }
}

TEST_F(DungeonSelect, MarksTheClearedFloorsOfEachDungeonFromTheFirstOn)
{
    // Each dungeon has eight floor flags. Dungeon 1 marks floors 0 and 1 only, because floor 2 is
    // not cleared. Its row is at 80 and its marks at 76, with the second mark 30 px to the right.
    Slot().floorCleared[8 * 1 + 0] = 1;
    Slot().floorCleared[8 * 1 + 1] = 1;
    Slot().floorCleared[8 * 1 + 3] = 1;   // after a gap: not marked
    Slot().floorCleared[8 * 3 + 0] = 1;
    gStateTimer = 40;
    gFrameCount = 60;
    std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "22:70 at 4,76"));   // dungeon 1 on row 2
    EXPECT_TRUE(HasLine(lines, "22:71 at 34,76"));  // a step later in the animation
    EXPECT_FALSE(HasLine(lines, "22:72"));
    EXPECT_TRUE(HasLine(lines, "22:70 at 4,156"));  // dungeon 3 on row 4

    // The chosen dungeon's marks below its name line, in the other animation.
    gMenuCursors[0] = 1;
    gFrameCount = 60;
    gCursorTimer = 10;
    lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "22:170 at 4,76"));
    EXPECT_TRUE(HasLine(lines, "22:171 at 34,76"));
    EXPECT_FALSE(HasLine(lines, "22:70 at 4,36")) << "no row marks on the chosen row";
}

TEST_F(DungeonSelect, APressWrapsAndHoldingStopsAtTheEnds)
{
    // A single press wraps: UP from 0 goes to 4, and DOWN from 4 goes to 0. Holding UP from 3
    // stops at 0. Setting cleared gives a sixth dungeon at once.
    EXPECT_EQ(Frame({Button::UP}).effects, std::vector<int>{49});
    EXPECT_EQ(gMenuCursors[0], 4);
    Frame();
    Frame({Button::DOWN});
    EXPECT_EQ(gMenuCursors[0], 0);
    Frame();
    gMenuCursors[0] = 3;
    Frames(30, {Button::UP});
    EXPECT_EQ(gMenuCursors[0], 0);
    Frame();
    Slot().cleared = 1;
    Frame({Button::UP});
    EXPECT_EQ(gMenuCursors[0], 5);
}

TEST_F(DungeonSelect, ConfirmGoesToTheTitleCardAndCancelBackToTheHubsDungeonEntry)
{
    gMenuCursors[0] = 2;
    // Set to 3 to show that confirming resets it to 0 along with the cursor.
    gMenuStates[1] = 3;
    const TownFrame chosen = Frame({Button::CONFIRM});
    EXPECT_EQ(gTownScene, TownScene::DUNGEON_TITLE);
    EXPECT_EQ(gDungeonNo, 2);
    EXPECT_EQ(chosen.effects, std::vector<int>{20});
    EXPECT_EQ(chosen.loads, (std::vector<std::string>{"img/dbg02.jpg", "img/00/DName02.tga"}));
    EXPECT_EQ(gMenuCursors[0], 0);
    EXPECT_EQ(gMenuStates[1], 0);
    EXPECT_EQ(gTownScreenFrame, 1) << "the card's first frame";

    // CANCEL returns to the hub on its dungeons entry, with both timers at 1.
    Show(TownScene::DUNGEON_SELECT);
    gMenuCursors[0] = 3;
    const TownFrame back = Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::DUNGEONS);
    EXPECT_EQ(back.effects, std::vector<int>{1});
    EXPECT_EQ(gMenuTimer, 1);
    EXPECT_EQ(gCursorTimer, 1);
}
