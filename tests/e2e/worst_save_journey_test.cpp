// A game loaded from save files whose every int is the worst a damaged file can hold (2^31 - 1,
// then -2^31), played on the stand-in set through the program's own main loop: the slot
// continued into the hub, the training and the equipment of the party facility, the class
// change, the dungeon select and the title card, then on dungeon 0's entrance floor a chest, a
// material point and a battle. Every frame runs as a normal frame (the sanitizer build stops at
// any overflow), and what the game saves at the end is still in the range of the save-field
// table. The one chest's taken flag is 0 and its accessory's stock one below the top (a chest
// whose accessory is at the top stays shut), so that it can be opened; every other flag reads 1.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "dungeon/dungeon.h"
#include "platform/headless.h"
#include "shell/shell.h"
#include "state/save_bytes.h"
#include "state/save_fields.h"
#include "state/state.h"
#include "support/dungeon_journey.h"
#include "town/town.h"

namespace {

constexpr size_t kChestTaken = 7296 + 4 * 1;   // treasure 1 of dungeon 0 floor 0
constexpr size_t kChestStock = 2176 + 4 * 30;  // the stock of its accessory
constexpr int kChestX = 26, kChestY = 26;       // the chest's cell, holding accessory 30
constexpr int kPointX = 26, kPointY = 28;       // the floor's material point
constexpr int kMonsterRowX = 13, kMonsterRowY = 25;   // left of monster 0 at (16, 25)

// Up to the dungeon: continue slot 0 (frames count from the program's start; a key down in frame
// f reaches the game in frame f + 1), the party facility's training (no money for the price) and
// equipment, the class change (no change left, or the level too low), the dungeon select and
// dungeon 0's title card, skipped: the dungeon from frame 541.
const char* const kToTheDungeon = R"(10 Z 1
20 Z 1
100 Z 1
110 Z 1
120 Z 1
150 RIGHT 1
160 RIGHT 1
170 RIGHT 1
180 Z 1
200 Z 1
220 Z 1
235 Z 1
245 DOWN 1
255 Z 1
265 X 1
270 X 1
280 DOWN 1
290 Z 1
300 Z 1
310 DOWN 1
320 Z 1
340 X 1
350 X 1
360 RIGHT 1
370 Z 1
390 Z 1
410 Z 1
420 X 1
430 RIGHT 1
440 Z 1
460 Z 1
480 Z 1
)";

class WorstSaveJourney : public DungeonJourneyFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    // CONFIRM pressed every other frame for up to `frames` frames, until done() holds.
    template <class Done> void ConfirmUntil(Done done, int frames)
    {
        for (int i = 0; i < frames && !done(); ++i) Keys(i % 2 == 0 ? "Z" : "", 1);
    }
    // `frames` passes of the main loop with a key held through them (none for "").
    void Keys(const std::string& key, int frames)
    {
        const std::string line = std::to_string(HeadlessFrameNumber()) + " " + key + " " + std::to_string(frames) + "\n";
        ASSERT_EQ(HeadlessLoadInputScript(key.empty() ? "" : line), 0);
        ASSERT_EQ(RunPasses(frames), frames);
    }
    // The player on a cell seen long ago, so that it acts at once.
    static void StandOn(int x, int y)
    {
        gPlayerX = 48 * x + 24;
        gPlayerY = 48 * y + 24;
        CurrentSaveSlot().automap[gDungeonNo][gFloorNo][x][y] = 1;
        gRevealGrid[x][y] = 30;
    }
    static bool Exploring() { return gDungeonPhase == DungeonPhase::EXPLORE && gDungeonEventRunning == 0; }
};

}  // namespace

TEST_P(WorstSaveJourney, PlaysTheHubAFacilityADungeonAndABattle)
{
    const int32_t worst = GetParam();
    std::string slot(kSlotFileSize, '\0');
    for (size_t at = 0; at < slot.size(); at += 4) PutInt(slot, at, worst);
    PutInt(slot, kChestTaken, 0);
    PutInt(slot, kChestStock, 98);
    for (int i = 0; i < 6; ++i) WriteFile("SaveData/SaveData0" + std::to_string(i) + ".dat", slot);
    std::string common(kCommonFileSize, '\0');
    for (size_t at = 0; at < common.size(); at += 4) PutInt(common, at, worst);
    WriteFile("SaveData/CommonData.dat", common);
    std::string awards(kAwardFileSize, '\0');
    for (size_t at = 0; at < awards.size(); at += 4) PutInt(awards, at, worst);
    WriteFile("SaveData/PlayingLevel.dat", awards);

    ASSERT_EQ(BootToTitle(), 0);
    ASSERT_EQ(HeadlessLoadInputScript(kToTheDungeon), 0);
    std::set<int> scenes;
    while (HeadlessFrameNumber() < 560) {
        ASSERT_EQ(RunPasses(1), 1);
        if (gMode == GameMode::TOWN) scenes.insert(gTownScene);
    }
    for (int scene : {TownScene::HUB, TownScene::PARTY, TownScene::TRAINING, TownScene::EQUIPMENT,
                      TownScene::CLASS_CHANGE, TownScene::DUNGEON_SELECT, TownScene::DUNGEON_TITLE})
        EXPECT_EQ(scenes.count(scene), 1u) << "town screen " << scene;
    ASSERT_EQ(gMode, GameMode::DUNGEON);
    ASSERT_EQ(gDungeonNo, 0);
    ASSERT_EQ(gFloorNo, 0);
    SaveSlot& game = CurrentSaveSlot();
    EXPECT_EQ(gCurrentSlot, 0);
    ConfirmUntil(Exploring, 200);
    ASSERT_TRUE(Exploring());

    // The chest: its accessory counted, found at most the int range.
    const int foundBefore = game.accessoryFound[30];
    StandOn(kChestX, kChestY);
    Keys("", 1);
    EXPECT_EQ(game.treasureTaken[1], 1);
    ConfirmUntil(Exploring, 300);
    ASSERT_TRUE(Exploring());
    EXPECT_EQ(game.accessoryFound[30], foundBefore == INT_MAX ? INT_MAX : foundBefore + 1);

    // The material point: its finds added.
    StandOn(kPointX, kPointY);
    Keys("", 1);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::MATERIAL_POINT);
    ConfirmUntil(Exploring, 300);
    ASSERT_TRUE(Exploring());
    ASSERT_NE(gFoundMaterials[0], -1);
    for (int k = 0; k < 8 && gFoundMaterials[k] != -1; ++k) EXPECT_GE(game.materialFound[gFoundMaterials[k]], 1);

    // A battle with monster 0, played with the first command every time, for 900 frames or to
    // its end.
    StandOn(kMonsterRowX, kMonsterRowY);
    for (int i = 0; i < 120 && gDungeonPhase == DungeonPhase::EXPLORE; ++i) Keys("RIGHT", 1);
    ASSERT_NE(gDungeonPhase, DungeonPhase::EXPLORE) << "the monster met";
    int battleFrames = 0;
    for (int frames = 0; frames < 900 && gDungeonPhase != DungeonPhase::EXPLORE && gMode == GameMode::DUNGEON;
         frames += 2) {
        Keys(frames % 20 == 0 ? "Z" : "", 2);
        if (gDungeonPhase == DungeonPhase::BATTLE) battleFrames += 2;
    }
    EXPECT_GT(battleFrames, 100) << "a battle played";

    // What the game saves now is still in the ranges of the table.
    SaveGame();
    const std::string files[] = {ReadFile("SaveData/SaveData00.dat"), ReadFile("SaveData/CommonData.dat"),
                                 ReadFile("SaveData/PlayingLevel.dat")};
    for (const save_fields::Field& f : save_fields::kFields) {
        if (f.kept) continue;
        for (int g = 0; g < f.groups; ++g)
            for (int e = 0; e < f.count; ++e) {
                const int32_t v = GetInt(files[f.file], f.at + g * f.groupStep + 4 * size_t(e));
                EXPECT_GE(v, f.lo) << f.name << " entry " << g << "." << e;
                EXPECT_LE(v, f.hi) << f.name << " entry " << g << "." << e;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Worst, WorstSaveJourney, ::testing::Values(INT32_MAX, INT32_MIN));
