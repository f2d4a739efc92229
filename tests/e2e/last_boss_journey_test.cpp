// The last guardian on the stand-in set, played by the program from the title: a game continued
// from slot 0, whose record the test writes with a strong party of three (the top level, the two
// strength accessories, the easiest setting), five Jump items and the last dungeon's floors
// reached, jumps down to dungeon 4's last floor and walks up its corridor into the guardian's
// symbol (tests/e2e/last_boss_slot0.keys). The battle is fought by keys alone: CONFIRM for every
// command and target, SPACE to skip the scenes. The screenshots, looked at in order, show the
// special battle's cut-in, the first form's entrance, its fall and its change, the second form
// unfolding, standing and falling apart, and after the ending the title screen; the slot file
// holds the cleared game and both forms defeated.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "state/save_bytes.h"
#include "state/state.h"
#include "support/game_fixture.h"
#include "support/run_program.h"
#include "support/stand_in_set.h"

namespace {

constexpr int kExpArray = 1, kItemCountArray = 2, kEnemyKillsArray = 13, kFloorReachedArray = 17,
              kEventSeenArray = 18;
constexpr size_t kInUse = 4, kCleared = 28;
constexpr int kJumpItem = 1;
constexpr int kStrengthAccessories[2] = {14, 13};   // blows x1.5 and x1.25
constexpr int kTopExp = 20000000;                   // the experience of level 200
constexpr int kLastDungeon = 4, kLastFloor = 5;

// The walk reaches the floor's last switch by frame 1660 and the symbol by 1790 (the keys file);
// from the floor's arrival on CONFIRM is tapped, from the symbol's contact on SPACE as well.
constexpr int kFloorArrival = 1310, kContact = 1855;
constexpr int kFrames = 6000;
constexpr int kShotsFrom = 1800, kShotEvery = 20;

constexpr int kBossX = 276, kBossY = 154;   // the last boss's place in the upper view

std::string Taps(const char* key, int from, int to)
{
    std::string keys;
    for (int f = from; f < to; f += 10) keys += std::to_string(f) + " " + key + " 1\n";
    return keys;
}

// Whether the boss's place shows one of frames first..last of a picture.
bool AtBoss(const ProgramShot& shot, const std::string& path, int first, int last)
{
    for (int f = first; f <= last; ++f)
        if (shot.At(kBossX, kBossY) == StandInFrameFill(path, f)) return true;
    return false;
}

class LastBossJourney : public GameFixture {
protected:
    // The first screenshot from frame `from` on that shows what `seen` looks for, or -1.
    int FirstShot(int from, const std::function<bool(const ProgramShot&)>& seen)
    {
        for (int f = from; f < kFrames; f += kShotEvery) {
            std::vector<uint32_t> rgb;
            if (ReadProgramShot(Folder() + "/shots", f, &rgb) && seen(ProgramShot(std::move(rgb), f))) return f;
        }
        return -1;
    }
};

}  // namespace

TEST_F(LastBossJourney, FightsTheLastGuardianThroughItsChangeToTheEndingAndTheSavedClear)
{
    LinkStandInSet(Folder());
    WriteFile("shots/.keep", "");
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);   // the save files

    std::string slot = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(slot.size(), kSlotFileSize);
    PutInt(slot, kInUse, 1);
    for (int ch = 0; ch < 3; ++ch) {
        PutInt(slot, SlotArray(kPartyArray, ch), ch);
        PutInt(slot, SlotArray(kExpArray, ch), kTopExp);
        PutInt(slot, SlotArray(kHpArray, ch), kTopExp);   // lowered to the maximum
        for (int k = 0; k < 2; ++k) PutInt(slot, SlotArray(kAccessorySlotsArray, 4 * ch + k), kStrengthAccessories[k]);
    }
    PutInt(slot, SlotArray(kCarryItemsArray, ShopItem::LEVEL_CAP), 1);
    PutInt(slot, SlotArray(kOptionsArray, GameOption::DIFFICULTY), 0);
    PutInt(slot, SlotArray(kItemCountArray, kJumpItem), kLastFloor);
    for (int f = 1; f <= kLastFloor; ++f) PutInt(slot, SlotArray(kFloorReachedArray, 8 * kLastDungeon + f), 1);
    for (int e : {int(StoryEvent::FIRST_ENTRY), int(StoryEvent::ARRIVAL_D4F1), StoryEvent::LAST_GUARDIAN + kLastDungeon})
        PutInt(slot, SlotArray(kEventSeenArray, e), 1);
    WriteFile("SaveData/SaveData00.dat", slot);

    WriteFile("boss.keys", E2eScript("last_boss_slot0.keys") + Taps("Z", kFloorArrival, kFrames) +
                               Taps("SPACE", kContact, kFrames));
    std::string shots = "shots:";
    for (int f = kShotsFrom; f < kFrames; f += kShotEvery) shots += std::to_string(f) + ",";
    shots.pop_back();
    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=" + std::to_string(kFrames),
                          "RAVELKEEP_INPUT=boss.keys", "RAVELKEEP_SEED=2026", "RAVELKEEP_SHOTS=" + shots},
                         120),
              0);

    // The special battle's cut-in: the leader's picture and the last dungeon's guardian's.
    const uint32_t leader = StandInFrameFill("img/BattleCutInChara00.tga", 0);
    const uint32_t guardian = StandInFrameFill("img/BattleCutInChara14.tga", 0);
    const int cutIn = FirstShot(kShotsFrom, [&](const ProgramShot& s) {
        return s.At(60, 100) == leader && s.At(300, 100) == guardian;
    });
    ASSERT_GE(cutIn, 0) << "the cut-in";

    // The first form comes in (its entrance poses, frames 34..50 of its sheet), falls (the death
    // pose 27, held through its scene) and starts its change (pose 20).
    const std::string first = "img/Boss21.tga";
    const int entrance = FirstShot(cutIn, [&](const ProgramShot& s) { return AtBoss(s, first, 34, 50); });
    ASSERT_GT(entrance, cutIn) << "the first form's entrance";
    const int fall = FirstShot(entrance, [&](const ProgramShot& s) { return AtBoss(s, first, 27, 27); });
    ASSERT_GT(fall, entrance) << "the first form's fall";
    const int change = FirstShot(fall, [&](const ProgramShot& s) { return AtBoss(s, first, 20, 20); });
    ASSERT_GT(change, fall) << "the change";

    // The second form unfolds from its second sheet, stands in its own (idle frames 0..9), and
    // falls apart: its pieces, drawn from the second sheet, over the upper view.
    const std::string second = "img/Boss22.tga", pieces = "img/Boss22_2.tga";
    const int unfolds = FirstShot(change, [&](const ProgramShot& s) { return AtBoss(s, pieces, 34, 69); });
    ASSERT_GT(unfolds, change) << "the second form's entrance";
    const int stands = FirstShot(unfolds, [&](const ProgramShot& s) { return AtBoss(s, second, 0, 9); });
    ASSERT_GT(stands, unfolds) << "the second form standing";
    const int fallsApart = FirstShot(stands, [&](const ProgramShot& s) {
        for (int f = 70; f <= 76; ++f)
            if (s.Any(0, 0, 400, 240, StandInFrameFill(pieces, f))) return true;
        return false;
    });
    ASSERT_GT(fallsApart, stands) << "the second form's fall";

    // The ending runs to the title screen.
    const uint32_t titleTile = StandInFrameFill("img/TitleCommon.tga", 0);
    EXPECT_GT(FirstShot(fallsApart, [&](const ProgramShot& s) { return s.Any(0, 0, 400, 240, titleTile); }),
              fallsApart)
        << "the title after the ending";

    // The ending saved the game as cleared, with both forms defeated once.
    const std::string saved = ReadFile("SaveData/SaveData00.dat");
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, kCleared), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kEnemyKillsArray, 121)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kEnemyKillsArray, 122)), 1);
}
