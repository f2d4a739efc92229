// The way from the town into a dungeon: the title card's 480 frames, its skip, its layers and its
// hand-over to the dungeon (the first-entry story, the Move item, the save), and the new game's
// introduction, which leads to dungeon 4's card without passing the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"

namespace {

class TitleCard : public TownHost {
protected:
    // The dungeon chosen on the select screen: the card's first frame comes next.
    void Choose(int d)
    {
        Show(TownScene::DUNGEON_SELECT);
        gMenuCursors[0] = d;
        Frame({Button::CONFIRM});
    }
    // The card's draws with t = gTownScreenFrame as the frame reads it.
    std::vector<std::string> CardAt(int t)
    {
        Show(TownScene::DUNGEON_TITLE);
        gTownScreenFrame = t;
        return Lines(Frame());
    }
    static int Count(const std::vector<std::string>& lines, const std::string& line)
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

}  // namespace

// The confirming frame starts the card at gTownScreenFrame 1, so the next 479 frames (t 1 to 479)
// stay in the town with no music, and the 480th frame hands over.
TEST_F(TitleCard, HandsOverToTheDungeonOnItsFrame480)
{
    Show(TownScene::DUNGEON_SELECT);
    gMenuCursors[0] = 3;
    Frame({Button::CONFIRM});
    EXPECT_EQ(gTownScreenFrame, 1);
    for (int t = 1; t < 480; ++t) ASSERT_EQ(Frame().music, std::vector<int>{}) << t;
    EXPECT_EQ(gMode, GameMode::TOWN);
    EXPECT_EQ(gTownScene, TownScene::DUNGEON_TITLE);
    // On the hand-over frame the mode becomes DUNGEON and the town scene goes back to the hub.
    // Dungeon 3 starts on floor 0 in its explore phase, music 7 starts and the dungeon's block
    // picture loads, all in this one frame.
    const TownFrame last = Frame();
    EXPECT_EQ(gMode, GameMode::DUNGEON);
    EXPECT_EQ(gTownScene, TownScene::HUB) << "where the party comes back to";
    EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
    EXPECT_EQ(gDungeonNo, 3);
    EXPECT_EQ(gFloorNo, 0);
    EXPECT_EQ(last.music, std::vector<int>{7});
    EXPECT_TRUE(last.Loaded("img/Block03.tga")) << "the dungeon's pictures";
}

TEST_F(TitleCard, ConfirmOrCancelSkipToTheFadeOutOnlyBeforeIt)
{
    for (int button : {Button::CONFIRM, Button::CANCEL}) {
        Choose(1);
        // Choose left the card at t = 1, and 98 more frames put the key on t = 99, well before the
        // fade-out.
        Frames(98);   // t = 99 in the next frame
        // A key before the fade-out plays effect 7 and jumps the count to 421. After 59 more
        // frames the count reads 480, and the frame after that hands over, just as an unskipped
        // card would.
        EXPECT_EQ(Frame({button}).effects, std::vector<int>{7});
        EXPECT_EQ(gTownScreenFrame, 421);
        Frames(59);
        EXPECT_EQ(gMode, GameMode::TOWN);
        Frame();
        EXPECT_EQ(gMode, GameMode::DUNGEON);
        // Show does not touch gMode, so the pass for the second button has to put the town back
        // itself.
        gMode = GameMode::TOWN;
    }

    // In the fade-out a key changes nothing.
    Choose(1);
    // From 420 on, a key is ignored. There is no effect, and the count only steps to 421 as any
    // frame would, so the hand-over comes at the same frame as on an untouched card.
    gTownScreenFrame = 420;
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{});
    EXPECT_EQ(gTownScreenFrame, 421);
    Frames(59);
    EXPECT_EQ(gMode, GameMode::TOWN);
    Frame();
    EXPECT_EQ(gMode, GameMode::DUNGEON);
}

TEST_F(TitleCard, TheEntryStartsTheFirstStoryUsesAMoveItemAndSavesByTheOptions)
{
    // All 16 combinations of the story having been seen, owning a Move item (item 2), auto move
    // and the no-auto-save option.
    for (int seen = 0; seen < 2; ++seen)
        for (int items = 0; items < 2; ++items)
            for (int autoMove = 0; autoMove < 2; ++autoMove)
                for (int noSave = 0; noSave < 2; ++noSave) {
                    SCOPED_TRACE(testing::Message() << "seen " << seen << " items " << items << " auto move "
                                                    << autoMove << " no auto save " << noSave);
                    gMode = GameMode::TOWN;
                    // Clears any event left by the previous combination, so gEventId shows only
                    // what this hand-over started.
                    ResetEvent();
                    SaveSlot& slot = MakeSlot({0});
                    slot.eventSeen[StoryEvent::FIRST_ENTRY] = seen;
                    slot.itemCount[2] = items;
                    slot.options[GameOption::AUTO_MOVE] = autoMove;
                    slot.options[GameOption::NO_AUTO_SAVE] = noSave;
                    // An existing save file is emptied, so a size of 0 afterwards means this
                    // hand-over wrote no save.
                    if (Exists("SaveData/SaveData00.dat")) WriteFile("SaveData/SaveData00.dat", "");
                    gDungeonNo = 0;
                    // Nonzero timers show that the hand-over resets them. The boost ends at 0
                    // unless the Move item is used, which sets it to 1200.
                    gSpeedBoostTimer = 77;
                    gMoveBannerTimer = 55;
                    Show(TownScene::DUNGEON_TITLE);
                    // Jumps straight to the hand-over frame without playing the card.
                    gTownScreenFrame = 480;
                    Frame();

                    ASSERT_EQ(gMode, GameMode::DUNGEON);
                    // The first-entry story starts only when it had not been seen, yet the seen
                    // flag is 1 afterwards in every case.
                    EXPECT_EQ(gEventId, seen == 0 ? StoryEvent::FIRST_ENTRY : -1);
                    EXPECT_EQ(slot.eventSeen[StoryEvent::FIRST_ENTRY], 1);
                    // The item is used only when one is owned and auto move is off. The use shows
                    // in gRunItemUse while the owned count stays.
                    const bool uses = items == 1 && autoMove == 0;
                    EXPECT_EQ(gRunItemUse[2], uses ? 1 : 0);
                    EXPECT_EQ(gSpeedBoostTimer, uses ? 1200 : 0) << "EnterDungeon clears an old boost";
                    if (uses) {
                        EXPECT_LE(gMoveBannerTimer, 1) << "the Move notice starts";
                    }
                    EXPECT_EQ(slot.itemCount[2], items) << "counted as used in this visit";
                    const std::string saved = SavedSlot();
                    if (noSave == 0) {
                        // With auto save on, the file holds exactly one SaveSlot, written after
                        // the story was marked seen.
                        ASSERT_EQ(saved.size(), sizeof(SaveSlot));
                        EXPECT_EQ(reinterpret_cast<const SaveSlot*>(saved.data())->eventSeen[1], 1)
                            << "saved with the story seen";
                    } else {
                        EXPECT_EQ(saved.size(), 0u);
                    }
                }
}

TEST_F(TitleCard, UncoversThePictureSlidesTheBandInFadesTheTitlesInAndFadesOut)
{
    // At t = 50 the picture sits at the origin, with the cover and the soft edge's boxes still
    // over its right part. Those boxes step from x 195 down to 120, and there is no band yet.
    std::vector<std::string> lines = CardAt(50);
    EXPECT_TRUE(HasLine(lines, "3:0 at 0,0"));
    EXPECT_TRUE(HasLine(lines, "56:1 over 200,0-400,240")) << "the cover, 4 pixels a frame";
    EXPECT_TRUE(HasLine(lines, "56:17 over 195,0-400,240")) << "the soft edge's first box";
    EXPECT_TRUE(HasLine(lines, "56:17 over 120,0-400,240")) << "and its last";
    EXPECT_FALSE(HasLine(lines, "56:17 over 400,185"));
    EXPECT_FALSE(HasLine(lines, "lower ")) << "no caption, no status panel";

    // At t = 180 the band's box begins at x 300, and no title piece (image 44) is drawn yet.
    lines = CardAt(180);
    EXPECT_TRUE(HasLine(lines, "56:17 over 300,185-400,235")) << "the band slides in";
    EXPECT_FALSE(HasLine(lines, "44:"));

    // At t = 216 the first title piece is drawn once at 28,190, and the second piece has not
    // begun.
    lines = CardAt(216);
    EXPECT_EQ(Count(lines, "44:0 at 28,190"), 1);
    EXPECT_FALSE(HasLine(lines, "44:1"));

    // By t = 300 the two title pieces are drawn 15 and 13 times, and no full-screen box covers the
    // card yet.
    lines = CardAt(300);
    EXPECT_EQ(Count(lines, "44:0 at 10,190"), 15);
    EXPECT_EQ(Count(lines, "44:1 at 26,202"), 13);
    EXPECT_EQ(Count(lines, "56:17 over 0,0-400,240"), 0);

    // Counting from t = 420, one full-screen box is added for every 6 whole frames: (432 - 420) /
    // 6 = 2 and (479 - 420) / 6 = 9.
    lines = CardAt(432);
    EXPECT_EQ(Count(lines, "56:17 over 0,0-400,240"), 2) << "the fade-out, a box every 6 frames";
    EXPECT_EQ(Count(lines, "44:0 at 10,190"), 30);
    lines = CardAt(479);
    EXPECT_EQ(Count(lines, "56:17 over 0,0-400,240"), 9);
}

TEST_F(TitleCard, ANewGameDarkensTheTownAfterItsStoryAndGoesToDungeon4sCard)
{
    Show(TownScene::NEW_GAME_INTRO);
    // While the NEW_GAME story runs, each frame only advances gEventFrame, and the intro timer
    // stays at 0.
    BeginEvent(StoryEvent::NEW_GAME);
    for (int i = 0; i < 30; ++i) {
        const int before = gEventFrame;
        Frame();
        EXPECT_EQ(gIntroTimer, 0) << "the intro only plays the story";
        EXPECT_EQ(gEventFrame, before + 1);
    }

    // With the event cleared, the next frame starts the intro timer at 1.
    ResetEvent();   // the story ends
    Frame();
    EXPECT_EQ(gIntroTimer, 1);
    std::set<int> scenes;
    int frames = 0;
    int darkest = 0;
    // The 200-frame guard stops the loop if the scene never changes.
    while (gTownScene == TownScene::NEW_GAME_INTRO && frames < 200) {
        const std::vector<std::string> lines = Lines(Frame());
        ++frames;
        darkest = std::max(darkest, static_cast<int>(std::count(lines.begin(), lines.end(),
                                                                "56:17 over 0,0-400,240")));
        // When the timer reads 9, 8 frames of darkening have passed, which at one step per 4
        // frames makes 2 boxes.
        if (gIntroTimer == 8 + 1) {
            EXPECT_EQ(darkest, 2) << "a step every 4 frames";
        }
        if (gTownScene == TownScene::NEW_GAME_INTRO) {
            EXPECT_TRUE(HasLine(lines, "lower 9:1 at 4,2")) << "the intro's caption";
        }
    }
    // The next test sets the timer to 89 directly, to reach this same hand-over in one frame.
    EXPECT_EQ(frames, 89) << "the card 89 frames after the darkening began";
    EXPECT_EQ(darkest, 8);
    EXPECT_EQ(gTownScene, TownScene::DUNGEON_TITLE);
    EXPECT_EQ(gDungeonNo, 4);
    EXPECT_EQ(gIntroTimer, 0);
    EXPECT_EQ(gTownScreenFrame, 1);

    // The card leads into dungeon 4 without passing the hub.
    while (gMode == GameMode::TOWN && frames < 1000) {
        scenes.insert(gTownScene);
        Frame();
        ++frames;
    }
    // Only DUNGEON_TITLE is ever recorded, so the card goes to the dungeon without the hub's scene
    // ever showing.
    EXPECT_EQ(scenes, std::set<int>{TownScene::DUNGEON_TITLE});
    EXPECT_EQ(gMode, GameMode::DUNGEON);
    EXPECT_EQ(gDungeonNo, 4);
    EXPECT_EQ(gEventId, StoryEvent::FIRST_ENTRY);
}

TEST_F(TitleCard, TheIntrosHandOverLoadsDungeon4sCardAndTheGuildTalk)
{
    Show(TownScene::NEW_GAME_INTRO);
    // A timer of 89 makes this frame the hand-over. The nonzero cursor 3 shows that the hand-over
    // zeroes it.
    gIntroTimer = 89;
    gMenuCursors[3] = 2;
    const TownFrame f = Frame();
    EXPECT_EQ(gTownScene, TownScene::DUNGEON_TITLE);
    // The loads come in a fixed order: dungeon 4's background, then its name, then the guild talk
    // picture.
    EXPECT_EQ(f.loads,
              (std::vector<std::string>{"img/dbg04.jpg", "img/00/DName04.tga", "img/00/CityTextTalk00.tga"}));
    EXPECT_EQ(gMenuCursors[3], 0);
}
