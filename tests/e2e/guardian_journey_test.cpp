// Guardian battles on the stand-in set, played by the program from the title. A game continued
// from slot 0, whose record the test writes with a strong party of three (the top level, the two
// strength accessories, the easiest setting), Jump items and the dungeon's floors reached, jumps
// down to a dungeon's last floor and walks into its guardian's symbol; the battle is fought by
// keys alone (CONFIRM for every command and target). The screenshots, looked at in order, show
// the battle's stages; the slot file shows its outcome.
//   - Dungeon 3 (tests/e2e/guardian_d3_slot0.keys): the long way round the floor to its guardian,
//     the special battle from the guardian's entrance to the victory, and out by the floor's exit
//     to the hub: the floor saved as cleared.
//   - The last guardian (tests/e2e/last_boss_slot0.keys): up the last floor's corridor, the first
//     form's entrance, fall and change, the second form unfolding, standing and falling apart,
//     SPACE skipping the scenes, and after the ending the title screen: the game saved as cleared.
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

constexpr int kJumpItem = 1;
constexpr int kStrengthAccessories[2] = {14, 13};   // blows x1.5 and x1.25
constexpr int kTopExp = 20000000;                   // the experience of level 200
constexpr int kShotEvery = 20;
// Some seconds unsanitized; a sanitizer build on a busy machine takes minutes.
constexpr int kRunLimitSeconds = 280;

const std::string kLeaderCutIn = "img/BattleCutInChara00.tga";

std::string Taps(const char* key, int from, int to)
{
    std::string keys;
    for (int f = from; f < to; f += 10) keys += std::to_string(f) + " " + key + " 1\n";
    return keys;
}

// Whether (x, y) shows one of frames first..last of a picture.
bool Shows(const ProgramShot& shot, int x, int y, const std::string& path, int first, int last)
{
    for (int f = first; f <= last; ++f)
        if (shot.At(x, y) == StandInFrameFill(path, f)) return true;
    return false;
}

class GuardianJourney : public GameFixture {
protected:
    // Slot 0 in use with the strong party, `lastFloor` Jump items, dungeon d's floors 1..lastFloor
    // reached, and the stories of the first entry, the last dungeon's first floor and the
    // guardian's floor seen.
    void WriteGame(int d, int lastFloor)
    {
        LinkStandInSet(Folder());
        WriteFile("shots/.keep", "");
        ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=10"}), 0);   // the save files
        std::string slot = ReadFile("SaveData/SaveData00.dat");
        ASSERT_EQ(slot.size(), kSlotFileSize);
        PutInt(slot, kSlotInUse, 1);
        for (int ch = 0; ch < 3; ++ch) {
            PutInt(slot, SlotArray(kPartyArray, ch), ch);
            PutInt(slot, SlotArray(kExpArray, ch), kTopExp);
            PutInt(slot, SlotArray(kHpArray, ch), kTopExp);   // lowered to the maximum
            for (int k = 0; k < 2; ++k)
                PutInt(slot, SlotArray(kAccessorySlotsArray, 4 * ch + k), kStrengthAccessories[k]);
        }
        PutInt(slot, SlotArray(kCarryItemsArray, ShopItem::LEVEL_CAP), 1);
        PutInt(slot, SlotArray(kOptionsArray, GameOption::DIFFICULTY), 0);
        PutInt(slot, SlotArray(kItemCountArray, kJumpItem), lastFloor);
        for (int f = 1; f <= lastFloor; ++f) PutInt(slot, SlotArray(kFloorReachedArray, 8 * d + f), 1);
        for (int e : {int(StoryEvent::FIRST_ENTRY), int(StoryEvent::ARRIVAL_D4F1), StoryEvent::LAST_GUARDIAN + d})
            PutInt(slot, SlotArray(kEventSeenArray, e), 1);
        WriteFile("SaveData/SaveData00.dat", slot);
    }

    // Runs the program for `frames` frames on the keys file plus the extra keys, with a
    // screenshot every kShotEvery frames from `shotsFrom` on.
    void Play(const std::string& keysFile, const std::string& extraKeys, int shotsFrom, int frames)
    {
        shotsFrom_ = shotsFrom;
        frames_ = frames;
        WriteFile("journey.keys", E2eScript(keysFile) + extraKeys);
        std::string shots = "shots:";
        for (int f = shotsFrom; f < frames; f += kShotEvery) shots += std::to_string(f) + ",";
        shots.pop_back();
        ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=" + std::to_string(frames),
                              "RAVELKEEP_INPUT=journey.keys", "RAVELKEEP_SEED=2026", "RAVELKEEP_SHOTS=" + shots},
                             kRunLimitSeconds),
                  0);
    }

    // The first screenshot from frame `from` on that shows what `seen` looks for, or -1.
    int FirstShot(int from, const std::function<bool(const ProgramShot&)>& seen) const
    {
        for (int f = std::max(from, shotsFrom_); f < frames_; f += kShotEvery) {
            std::vector<uint32_t> rgb;
            if (ReadProgramShot(Folder() + "/shots", f, &rgb) && seen(ProgramShot(std::move(rgb), f))) return f;
        }
        return -1;
    }

    // The first screenshot of the special battle's cut-in: the leader's picture on the left, the
    // dungeon's guardian's on the right.
    int CutIn(int d) const
    {
        const uint32_t leader = StandInFrameFill(kLeaderCutIn, 0);
        const uint32_t guardian = StandInFrameFill("img/BattleCutInChara1" + std::to_string(d) + ".tga", 0);
        return FirstShot(0, [&](const ProgramShot& s) { return s.At(60, 100) == leader && s.At(300, 100) == guardian; });
    }

    std::string Saved() const { return ReadFile("SaveData/SaveData00.dat"); }

private:
    int shotsFrom_ = 0, frames_ = 0;
};

}  // namespace

TEST_F(GuardianJourney, TheGuardianOfDungeonThreeFromItsEntranceToTheVictoryAndTheFloorsExit)
{
    // The floor from frame 906; CONFIRM from then on; the symbol's contact at frame 3047.
    WriteGame(3, 3);
    Play("guardian_d3_slot0.keys", Taps("Z", 910, 5500), 3000, 5500);

    const int cutIn = CutIn(3);
    ASSERT_GE(cutIn, 0) << "the cut-in";
    // The guardian drops in with its shell's parts (frames 108..115 of its sheet) about it, then
    // stands at its place in its standing frame 6.
    const std::string sheet = "img/Boss15.tga";
    const int parts = FirstShot(cutIn, [&](const ProgramShot& s) {
        for (int f = 108; f <= 115; ++f)
            if (s.Any(0, 0, 400, 240, StandInFrameFill(sheet, f))) return true;
        return false;
    });
    ASSERT_GT(parts, cutIn) << "the entrance's parts";
    const int stands = FirstShot(parts, [&](const ProgramShot& s) { return Shows(s, 280, 138, sheet, 6, 6); });
    ASSERT_GT(stands, parts) << "the guardian standing at its place";
    // Won, and out by the floor's exit: the hub.
    const uint32_t town = StandInFrameFill("img/CityCommon.tga", 0);
    EXPECT_GT(FirstShot(stands, [&](const ProgramShot& s) { return s.Any(0, 0, 400, 240, town); }), stands)
        << "the hub after the battle";

    // Leaving saved the guardian's floor as cleared and the guardian as defeated once.
    const std::string saved = Saved();
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, SlotArray(kFloorClearedArray, 8 * 3 + 3)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kEnemyKillsArray, 115)), 1);
    EXPECT_EQ(GetInt(saved, kSlotCleared), 0);
}

TEST_F(GuardianJourney, TheLastGuardianThroughItsChangeToTheEndingAndTheSavedClear)
{
    // The last floor from frame 1306; the symbol's contact at frame 1790.
    constexpr int kFloorArrival = 1310, kContact = 1855, kFrames = 6600;   // the title near 5580
    WriteGame(4, 5);
    Play("last_boss_slot0.keys", Taps("Z", kFloorArrival, kFrames) + Taps("SPACE", kContact, kFrames), 1800, kFrames);

    const int cutIn = CutIn(4);
    ASSERT_GE(cutIn, 0) << "the cut-in";

    // The first form comes in (its entrance poses, frames 34..50 of its sheet), falls (the death
    // pose 27, held through its scene) and starts its change (pose 20), all at its place.
    constexpr int kX = 276, kY = 154;
    const std::string first = "img/Boss21.tga";
    const int entrance = FirstShot(cutIn, [&](const ProgramShot& s) { return Shows(s, kX, kY, first, 34, 50); });
    ASSERT_GT(entrance, cutIn) << "the first form's entrance";
    const int fall = FirstShot(entrance, [&](const ProgramShot& s) { return Shows(s, kX, kY, first, 27, 27); });
    ASSERT_GT(fall, entrance) << "the first form's fall";
    const int change = FirstShot(fall, [&](const ProgramShot& s) { return Shows(s, kX, kY, first, 20, 20); });
    ASSERT_GT(change, fall) << "the change";

    // The second form unfolds from its second sheet, stands in its own (idle frames 0..9), and
    // falls apart: its pieces, drawn from the second sheet, over the upper view.
    const std::string second = "img/Boss22.tga", pieces = "img/Boss22_2.tga";
    const int unfolds = FirstShot(change, [&](const ProgramShot& s) { return Shows(s, kX, kY, pieces, 34, 69); });
    ASSERT_GT(unfolds, change) << "the second form's entrance";
    const int stands = FirstShot(unfolds, [&](const ProgramShot& s) { return Shows(s, kX, kY, second, 0, 9); });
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
    const std::string saved = Saved();
    ASSERT_EQ(saved.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(saved, kSlotCleared), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kEnemyKillsArray, 121)), 1);
    EXPECT_EQ(GetInt(saved, SlotArray(kEnemyKillsArray, 122)), 1);
}
