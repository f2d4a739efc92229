/*
 * Drives whole dungeon visits through the program's own main loop. NewGame readies slot 0, and
 * EnterFromTown sets up the dungeon and records base_. Play then loads an input script and
 * screenshot frames shifted by base_, and RunTo and Shot run the loop and read the pictures back.
 * Because base_ links all of these, EnterFromTown must run before Play, RunTo or Shot.
 */
#include "support/dungeon_journey.h"

#include <fstream>
#include <sstream>

#include "dungeon/dungeon.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"

void DungeonJourneyFixture::SetUp()
{
    GameFixture::SetUp();
    LinkStandInSet(Folder());
}

SaveSlot& DungeonJourneyFixture::NewGame()
{
    EXPECT_EQ(BootToTitle(), 0);
    gCurrentSlot = 0;
    InitSaveSlot(0);
    SaveSlot& slot = CurrentSaveSlot();
    slot.inUse = 1;
    return slot;
}

void DungeonJourneyFixture::EnterFromTown(int d)
{
    LoadPartyImages();
    gMode = GameMode::DUNGEON;
    gDungeonPhase = DungeonPhase::EXPLORE;
    EnterDungeon(d);
    LoadDungeonImages();
    PlayBgm(4 + d, -1.0f);
    base_ = HeadlessFrameNumber();
}

void DungeonJourneyFixture::Play(const std::string& name, std::initializer_list<int> shots)
{
    std::ifstream in(std::string(RAVELKEEP_SOURCE_DIR) + "/tests/e2e/" + name);
    ASSERT_TRUE(in) << name;
    std::string line, script;
    while (std::getline(in, line)) {
        // Everything from '#' on is dropped, and lines without a frame, a key and a held count are
        // skipped; each kept frame is moved by base_.
        std::istringstream fields(line.substr(0, line.find('#')));
        int frame, held;
        std::string key;
        if (fields >> frame >> key >> held)
            script += std::to_string(frame + base_) + " " + key + " " + std::to_string(held) + "\n";
    }
    ASSERT_EQ(HeadlessLoadInputScript(script), 0);
    std::string form = Folder() + "/shots:";
    // A shot after s dungeon frames is taken at program frame base_ + s - 1, so s = 1 is base_
    // itself; pop_back drops the trailing comma.
    for (int s : shots) form += std::to_string(base_ + s - 1) + ",";
    form.pop_back();
    ASSERT_EQ(HeadlessSetShots(form), 0);
}

void DungeonJourneyFixture::RunTo(int frame)
{
    // If the loop is already past the frame, passes is negative and the test fails rather than
    // rewinding.
    const int passes = base_ + frame - HeadlessFrameNumber();
    ASSERT_GE(passes, 0);
    ASSERT_EQ(RunPasses(passes), passes);
}

std::vector<uint32_t> DungeonJourneyFixture::Shot(int frame) const
{
    std::vector<uint32_t> rgb;
    EXPECT_TRUE(ReadProgramShot(Folder() + "/shots", base_ + frame - 1, &rgb)) << frame;
    // The buffer is sized to the full picture even when the read fails, so At stays in range.
    rgb.resize(400 * 490);
    return rgb;
}

bool DungeonJourneyFixture::Any(const std::vector<uint32_t>& shot, int x1, int y1, int x2, int y2, uint32_t colour)
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (At(shot, x, y) == colour) return true;
    return false;
}
