// Journeys through the title flow on the stand-in set, driven by the input scripts beside this
// file: a new game in slot 3 from a fresh start, handed to the town and saved there; then, after
// a restart in the same folder, the same game continued. The program runs as its own process;
// the same script also runs in this process, where the hand-over itself can be watched.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/save_bytes.h"
#include "state/state.h"
#include "support/game_fixture.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"
#include "support/temp_dir.h"
#include "town/town.h"

namespace {

std::string Script(const std::string& name)
{
    std::ifstream in(std::string(RAVELKEEP_SOURCE_DIR) + "/tests/e2e/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kUi = "img/UI00.tga";
const std::string kWindow = "img/Window.tga";
const std::string kSlotList = "img/DataSelect.tga";
const std::string kTile = "img/TitleCommon.tga";

class Shot {
public:
    Shot(const std::string& folder, int frame) : frame_(frame)
    {
        EXPECT_TRUE(ReadProgramShot(folder, frame, &rgb_)) << "frame " << frame;
        rgb_.resize(400 * 490);
    }
    uint32_t At(int x, int y) const { return rgb_[size_t(y) * 400 + size_t(x)]; }
    bool Any(int x1, int y1, int x2, int y2, uint32_t colour) const
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (At(x, y) == colour) return true;
        return false;
    }
    // The wiggle of pointers in this frame (the frame counter equals the frame's number).
    int Wiggle3() const { return frame_ / 8 % 3; }

private:
    int frame_;
    std::vector<uint32_t> rgb_;
};

// A title list with its cursor on `row`: the highlight bar over that row only (a translucent
// colour cell over the background's tile), the hand beside it, the description band's window
// along the bottom of the upper view.
void ExpectTitleList(const Shot& shot, int row)
{
    const uint32_t tile = StandInFrameFill(kTile, 0);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(shot.At(350, 40 + 20 * r) != tile, r == row) << "row " << r;
    const int x = 24 + shot.Wiggle3();
    const int y = 31 + 20 * row;
    EXPECT_TRUE(shot.Any(x, y, x + 20, y + 16, StandInFrameFill(kUi, 22))) << "the hand";
    EXPECT_EQ(shot.At(200, 221), StandInFrameFill(kWindow, 26)) << "the band's top edge";
}

// The slot list with the cursor's slot on screen row `row`: its panel stands out to the left,
// the hand beside it; the other panels start 26 pixels further right.
void ExpectSlotList(const Shot& shot, int row)
{
    const uint32_t panel = StandInFrameFill(kSlotList, 10);
    for (int r = 0; r < 3; ++r) {
        const int y = 24 + 64 * r + 58;   // near the panel's bottom, clear of its contents
        if (r == row) {
            EXPECT_EQ(shot.At(13, y), panel) << "row " << r;
        } else {
            EXPECT_NE(shot.At(13, y), panel) << "row " << r;
            EXPECT_EQ(shot.At(39, y), panel) << "row " << r;
        }
    }
    const int y = 24 + 64 * row + 3;
    EXPECT_TRUE(shot.Any(5 + shot.Wiggle3(), y, 25 + shot.Wiggle3(), y + 16, StandInFrameFill(kUi, 22)));
}

std::string SlotFile(int slot)
{
    return "SaveData/SaveData0" + std::to_string(slot) + ".dat";
}

class TitleJourneyInProcess : public GameFixture {};

}  // namespace

TEST(TitleJourney, ANewGameInSlot3IsSavedInTheTownAndContinuedAfterARestart)
{
    TempDir dir;
    LinkStandInSet(dir.path());
    dir.MakeDir("shots");
    dir.MakeDir("shots2");
    dir.Write("new_game.keys", Script("new_game_slot3.keys"));
    dir.Write("continue.keys", Script("continue_slot3.keys"));

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=400", "RAVELKEEP_INPUT=new_game.keys",
                          "RAVELKEEP_SHOTS=shots:95,145"}),
              0);
    ExpectTitleList(Shot(dir.path() + "/shots", 95), 0);   // the main menu
    ExpectSlotList(Shot(dir.path() + "/shots", 145), 2);   // slot 3 on the third row

    const std::string first = dir.Read(SlotFile(3));
    ASSERT_EQ(first.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(first, 4), 1);                              // in use
    EXPECT_EQ(GetInt(first, SlotArray(kPartyArray, 0)), 0);
    EXPECT_EQ(GetInt(first, SlotArray(kPartyArray, 1)), -1);
    EXPECT_EQ(GetInt(first, SlotArray(18, 0)), 1);               // the new game's event seen
    EXPECT_EQ(GetInt(first, SlotArray(kOptionsArray, 17)), 2);  // difficulty
    EXPECT_GE(GetInt(first, SlotRequest(3, 1)), 1);              // the requests made
    EXPECT_GT(GetInt(first, 8), 0);                              // time played in the town
    EXPECT_EQ(GetInt(dir.Read("SaveData/CommonData.dat"), 0), 3);   // the slot played last
    EXPECT_EQ(GetInt(dir.Read(SlotFile(0)), 4), 0);

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=200", "RAVELKEEP_INPUT=continue.keys",
                          "RAVELKEEP_SHOTS=shots2:105,115"}),
              0);
    ExpectTitleList(Shot(dir.path() + "/shots2", 105), 1);   // data select on "continue"
    ExpectSlotList(Shot(dir.path() + "/shots2", 115), 1);    // slot 3 in the middle row

    // Saved again from the town: the same game, only played a little longer.
    const std::string second = dir.Read(SlotFile(3));
    ASSERT_EQ(second.size(), kSlotFileSize);
    EXPECT_GT(GetInt(second, 8), GetInt(first, 8));
    std::string a = first, b = second;
    PutInt(a, 8, 0);
    PutInt(b, 8, 0);
    EXPECT_TRUE(a == b) << "the continued game differs from the one saved";
    EXPECT_EQ(dir.Read("Log.txt").find("セーブに失敗"), std::string::npos) << dir.Read("Log.txt");
}

TEST_F(TitleJourneyInProcess, TheNewGameScriptHandsTheGameToTheTownInFrame151)
{
    LinkStandInSet(Folder());
    ASSERT_EQ(Boot(), 0);
    ASSERT_EQ(HeadlessLoadInputScript(Script("new_game_slot3.keys")), 0);

    RunPasses(151);
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(gTitleState, TitleState::SLOT_SELECT);
    EXPECT_EQ(gDataSelectMode, DataSelectMode::NEW_GAME);
    EXPECT_EQ(gTitleMenuCursor[0], 3);

    RunPasses(1);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gTownScene, TownScene::NEW_GAME_INTRO);
    EXPECT_EQ(gCurrentSlot, 3);
    EXPECT_EQ(gEventId, StoryEvent::NEW_GAME);
    EXPECT_EQ(gCurrentBgm, 3);

    RunPasses(320 - 152);
    EXPECT_EQ(gEventId, -1);   // skipped
    EXPECT_FALSE(Exists(SlotFile(3) + ".tmp"));
    const std::string before = ReadFile(SlotFile(3));
    EXPECT_EQ(GetInt(before, 4), 0);   // nothing saved yet
    RunPasses(12);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(GetInt(ReadFile(SlotFile(3)), 4), 1);
    EXPECT_EQ(gSaveNoticeActive, 1);
}
