// Journeys through the title flow on the stand-in set, driven by the input scripts beside this
// file: a new game in slot 3 from a fresh start, through its introduction and the first dungeon
// back to the town's hub, and saved there; then, after a restart in the same folder, the same game
// continued in the hub. The program runs as its own process, and its screenshots are checked for
// pixels the screens put where they are; the same script also runs in this process, where each
// step can be watched.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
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

const std::string kTitleUi = "img/UI00.tga";
const std::string kTitleWindow = "img/Window.tga";
const std::string kSlotList = "img/DataSelect.tga";
const std::string kTile = "img/TitleCommon.tga";
const std::string kTextCommon = "img/00/TextCommon.tga";

using Shot = ProgramShot;

// A colour under `times` layers of black of alpha `alpha` (0..255).
uint32_t Darkened(uint32_t colour, int times, int alpha)
{
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        double c = colour >> shift & 0xFF;
        for (int i = 0; i < times; ++i) c = c * (255 - alpha) / 255.0;
        out |= uint32_t(c + 0.5) << shift;
    }
    return out;
}

// A frame drawn centred on (cx, cy): its fill a quarter of its size right of and below the
// centre (clear of the number in its top-left corner), and its left edge where it belongs unless
// something lies over it.
void ExpectCentredFrame(const Shot& shot, int cx, int cy, const std::string& path, int frame,
                        bool edge = true)
{
    const StandInFrame f = StandInPaintedFrame(path, frame);
    const int y = cy + f.h / 4;
    EXPECT_EQ(shot.At(cx + f.w / 4, y), f.fill) << path << " frame " << frame;
    if (!edge) return;
    EXPECT_EQ(shot.At(cx - f.w / 2 + 2, y), f.fill) << path << " frame " << frame << ": its left edge";
    EXPECT_NE(shot.At(cx - f.w / 2 - 2, y), f.fill) << path << " frame " << frame << ": its left edge";
}

// A title list with its cursor on `row`: the highlight bar over that row only (a translucent
// colour cell over the background's tile), the hand beside it, the description band's window
// along the bottom of the upper view.
void ExpectTitleList(const Shot& shot, int row)
{
    const uint32_t tile = StandInFrameFill(kTile, 0);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(shot.At(350, 40 + 20 * r) != tile, r == row) << "row " << r;
    const int x = 24 + shot.Wiggle3();
    const int y = 31 + 20 * row;
    EXPECT_TRUE(shot.Any(x, y, x + 20, y + 16, StandInFrameFill(kTitleUi, 22))) << "the hand";
    EXPECT_EQ(shot.At(200, 221), StandInFrameFill(kTitleWindow, 26)) << "the band's top edge";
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
    EXPECT_TRUE(shot.Any(5 + shot.Wiggle3(), y, 25 + shot.Wiggle3(), y + 16, StandInFrameFill(kTitleUi, 22)));
}

// The hub with its cursor on the guild: an icon not chosen at its place, the name band, the
// first talk line uncovered, the leader's portrait slid in from the left.
void ExpectHub(const Shot& shot)
{
    ExpectCentredFrame(shot, 302, 120, "img/CityCommon.tga", 13);   // entry 3
    EXPECT_EQ(shot.At(183, 177), AssetColourCell(36) & 0xFFFFFF) << "the name band";
    const StandInFrame line = StandInPaintedFrame("img/00/CityTextTalk03.tga", 0);
    EXPECT_EQ(shot.At(24 + line.w * 3 / 4, 207), line.fill) << "the first talk line";
    EXPECT_EQ(shot.At(10, 120), StandInFrameFill("img/Chara00.tga", 0)) << "the leader's portrait";
}

std::string SaveFileOf(int slot)
{
    return "SaveData/SaveData0" + std::to_string(slot) + ".dat";
}

class TitleJourneyInProcess : public GameFixture {};

}  // namespace

TEST(TitleJourney, ANewGameInSlot3GoesThroughTheFirstDungeonToTheHubAndContinuesAfterARestart)
{
    TempDir dir;
    LinkStandInSet(dir.path());
    dir.MakeDir("shots");
    dir.MakeDir("shots2");
    dir.Write("new_game.keys", E2eScript("new_game_slot3.keys"));
    dir.Write("continue.keys", E2eScript("continue_slot3.keys"));

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=1560", "RAVELKEEP_INPUT=new_game.keys",
                          "RAVELKEEP_SHOTS=shots:95,145,311,360,700,1140,1200,1290,1350,1470"}),
              0);
    const std::string shots = dir.path() + "/shots";
    ExpectTitleList(Shot(shots, 95), 0);   // the main menu
    ExpectSlotList(Shot(shots, 145), 2);   // slot 3 on the third row

    // The introduction: the town darkens in 8 steps once the story is over.
    const uint32_t town = Shot(shots, 311).At(300, 100);
    EXPECT_TRUE(Shot(shots, 311).Near(300, 100, StandInFrameFill("img/cbg00.jpg", 0)));
    EXPECT_TRUE(Shot(shots, 360).Near(300, 100, Darkened(town, 8, 0x20), 3));

    // Dungeon 4's title card, uncovered, its two titles faded in on the band.
    const Shot card(shots, 700);
    EXPECT_TRUE(card.Near(300, 100, StandInFrameFill("img/dbg04.jpg", 0)));
    const StandInFrame small = StandInPaintedFrame("img/00/DName04.tga", 0);
    const StandInFrame large = StandInPaintedFrame("img/00/DName04.tga", 1);
    for (auto [x, y, title] : {std::tuple{10, 190, small}, std::tuple{26, 202, large}}) {
        EXPECT_EQ(card.At(x + title.w * 3 / 4, y + 2), title.fill) << "its top-left at " << x << "," << y;
        EXPECT_NE(card.At(x + title.w * 3 / 4, y - 2), title.fill);
        EXPECT_NE(card.At(x - 2, y + 2), title.fill);
    }

    // Back from the dungeon: the return panel (no item owned: one line), then the hub.
    ExpectCentredFrame(Shot(shots, 1140), 200, 120, kTextCommon, 172);
    ExpectHub(Shot(shots, 1200));

    // The dungeon select on dungeon 0: its banner whole, the next dungeons' name lines dimmed.
    const Shot select(shots, 1290);
    EXPECT_TRUE(select.Near(300, 60, StandInFrameFill("img/00/DungeonList.jpg", 0)));
    for (int d : {1, 2}) {
        const uint32_t dimmed = Darkened(StandInFrameFill("img/00/DungeonList.jpg", d), 1, 0x20);
        EXPECT_TRUE(select.Near(300, 60 + 40 * d, dimmed)) << "dungeon " << d;
    }

    // The manual's second page; the back-to-title question with its two answers.
    EXPECT_TRUE(Shot(shots, 1350).Near(300, 200, StandInFrameFill("img/00/Manual01.jpg", 0)));
    const Shot question(shots, 1470);
    ExpectCentredFrame(question, 200, 106, kTextCommon, 158);
    ExpectCentredFrame(question, 150, 134, kTextCommon, 10, false);   // the arrows about "yes"
    ExpectCentredFrame(question, 250, 134, kTextCommon, 11);

    const std::string first = dir.Read(SaveFileOf(3));
    ASSERT_EQ(first.size(), kSlotFileSize);
    EXPECT_EQ(GetInt(first, 4), 1);                              // in use
    EXPECT_EQ(GetInt(first, SlotArray(kPartyArray, 0)), 0);
    EXPECT_EQ(GetInt(first, SlotArray(kPartyArray, 1)), -1);
    EXPECT_EQ(GetInt(first, SlotArray(18, 0)), 1);               // the new game's event seen
    EXPECT_EQ(GetInt(first, SlotArray(18, 1)), 1);               // the first entry's event seen
    EXPECT_EQ(GetInt(first, SlotArray(17, 8 * 4)), 1);           // dungeon 4's first floor reached
    EXPECT_EQ(GetInt(first, SlotArray(kOptionsArray, 17)), 2);  // difficulty
    EXPECT_GE(GetInt(first, SlotRequest(3, 1)), 1);              // the requests made
    EXPECT_GT(GetInt(first, 8), 0);                              // time played
    EXPECT_EQ(GetInt(dir.Read("SaveData/CommonData.dat"), 0), 3);   // the slot played last
    EXPECT_EQ(GetInt(dir.Read(SaveFileOf(0)), 4), 0);

    ASSERT_EQ(RunProgram({"RAVELKEEP_HEADLESS=1", "RAVELKEEP_FRAMES=200", "RAVELKEEP_INPUT=continue.keys",
                          "RAVELKEEP_SHOTS=shots2:105,115,130"}),
              0);
    ExpectTitleList(Shot(dir.path() + "/shots2", 105), 1);   // data select on "continue"
    ExpectSlotList(Shot(dir.path() + "/shots2", 115), 1);    // slot 3 in the middle row
    ExpectHub(Shot(dir.path() + "/shots2", 130));           // a continued game is in the hub

    // Saved again from the hub: the same game, only played a little longer.
    const std::string second = dir.Read(SaveFileOf(3));
    ASSERT_EQ(second.size(), kSlotFileSize);
    EXPECT_GT(GetInt(second, 8), GetInt(first, 8));
    std::string a = first, b = second;
    PutInt(a, 8, 0);
    PutInt(b, 8, 0);
    EXPECT_TRUE(a == b) << "the continued game differs from the one saved";
    EXPECT_EQ(dir.Read("Log.txt").find("セーブに失敗"), std::string::npos) << dir.Read("Log.txt");
}

TEST_F(TitleJourneyInProcess, TheNewGameScriptGoesThroughTheIntroductionAndTheFirstDungeonToTheHub)
{
    LinkStandInSet(Folder());
    ASSERT_EQ(Boot(), 0);
    ASSERT_EQ(HeadlessLoadInputScript(E2eScript("new_game_slot3.keys")), 0);

    // Frame f has run once f + 1 passes have.
    auto runTo = [&](int frame) {
        const int passes = frame + 1 - HeadlessFrameNumber();
        ASSERT_GE(passes, 0);
        ASSERT_EQ(RunPasses(passes), passes);
    };

    runTo(150);
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(gTitleState, TitleState::SLOT_SELECT);
    EXPECT_EQ(gDataSelectMode, DataSelectMode::NEW_GAME);
    EXPECT_EQ(gTitleMenuCursor[0], 3);

    runTo(151);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gTownScene, TownScene::NEW_GAME_INTRO);
    EXPECT_EQ(gCurrentSlot, 3);
    EXPECT_EQ(gEventId, StoryEvent::NEW_GAME);
    EXPECT_EQ(gCurrentBgm, 3);

    runTo(310);
    EXPECT_EQ(gEventId, -1);   // skipped
    EXPECT_EQ(gIntroTimer, 0);
    EXPECT_EQ(GetInt(ReadFile(SaveFileOf(3)), 4), 0) << "nothing saved yet";
    runTo(311);
    EXPECT_EQ(gIntroTimer, 1) << "the darkening begins";
    runTo(399);
    EXPECT_EQ(gTownScene, TownScene::NEW_GAME_INTRO);
    runTo(400);
    EXPECT_EQ(gTownScene, TownScene::DUNGEON_TITLE) << "the hub is not passed";
    EXPECT_EQ(gDungeonNo, 4);

    runTo(879);
    EXPECT_EQ(gMode, GameMode::TOWN);
    runTo(880);
    EXPECT_EQ(gMode, GameMode::DUNGEON);
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gDungeonNo, 4);
    EXPECT_EQ(gFloorNo, 0);
    EXPECT_EQ(gEventId, StoryEvent::FIRST_ENTRY);
    EXPECT_EQ(gCurrentBgm, 8);
    EXPECT_EQ(GetInt(ReadFile(SaveFileOf(3)), 4), 1) << "saved on entering";
    EXPECT_EQ(gSaveNoticeActive, 1);

    runTo(1020);
    EXPECT_EQ(gEventId, -1);
    runTo(1069);
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EVENT);
    EXPECT_EQ(gDungeonEvent, DungeonEvent::STAIRS_UP);
    EXPECT_EQ(gPlayerY / 48, 29) << "on the entrance";

    runTo(1101);
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gReturnedFromDungeon, 1);
    EXPECT_EQ(gCurrentBgm, 3);
    runTo(1151);
    EXPECT_EQ(gReturnedFromDungeon, 0);

    runTo(1211);
    EXPECT_EQ(gTownScene, TownScene::DUNGEON_SELECT);
    runTo(1301);
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::DUNGEONS);
    runTo(1341);
    EXPECT_EQ(gTownScene, TownScene::MANUAL);
    EXPECT_EQ(gMenuCursors[0], 1);
    runTo(1361);
    EXPECT_EQ(gTownScene, TownScene::HUB);
    runTo(1381);
    EXPECT_EQ(gMenuStates[0], 2);
    runTo(1421);
    EXPECT_EQ(gMenuStates[0], 0);
    runTo(1441);
    EXPECT_EQ(gMenuStates[0], 1);
    runTo(1481);
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(gMode, GameMode::TOWN);

    const std::string left = ReadFile(SaveFileOf(3));
    runTo(1501);
    EXPECT_EQ(gSaveNoticeActive, 1);
    EXPECT_NE(ReadFile(SaveFileOf(3)), left) << "saved again, a little later";
}
