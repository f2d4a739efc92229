// The ending: the story's key gates, pages and fades, the staff roll, the results page, and the
// clear screen with its awards, bonus and save in that order, back to the title screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "state/save_bytes.h"
#include "state/title_kit.h"

namespace {

using Draws = std::vector<std::string>;

bool HasEndingDraw(const Draws& draws, const std::string& prefix)
{
    return std::any_of(draws.begin(), draws.end(), [&](const std::string& d) { return d.rfind(prefix, 0) == 0; });
}

int CountEndingDraws(const Draws& draws, const std::string& prefix)
{
    return int(std::count_if(draws.begin(), draws.end(), [&](const std::string& d) { return d.rfind(prefix, 0) == 0; }));
}

// The results page's digits (image 53) on the row whose top is y, in drawing order.
Draws ResultsRow(const Draws& draws, int y)
{
    const std::string end = "," + std::to_string(y);
    Draws row;
    for (const std::string& d : draws)
        if (d.rfind("53:", 0) == 0 && d.size() > end.size() && d.compare(d.size() - end.size(), end.size(), end) == 0)
            row.push_back(d);
    return row;
}

class Ending : public TitleFixture {
protected:
    // The battle's way in: the ending's first step after the last boss.
    void StartEnding(int step)
    {
        gMode = GameMode::ENDING;
        gEndingStep = step;
        Frame();   // the step sets itself up
    }
    SaveSlot& Slot() { return CurrentSaveSlot(); }
    // The story at page p with the text counter at c, as one frame draws it.
    Draws StoryAt(int p, int c)
    {
        gEndingPage = p;
        gCursorTimer = c;
        return DrawsOfAFrame();
    }
};

}  // namespace

TEST_F(Ending, TheStoryTakesNoKeyInItsFirst100FramesThenSpaceSkipsToTheStaffRoll)
{
    StartEnding(EndingStep::STORY);
    EXPECT_EQ(gCurrentBgm, 15);
    for (int t = 1; t <= 100; ++t) {
        HoldButton(t % 2 ? Button::SPACE : Button::CONFIRM);
        Frame();
    }
    EXPECT_EQ(gEndingStep, EndingStep::STORY);
    EXPECT_EQ(gEndingPage, 0);
    StartSounds();
    Press(Button::SPACE);
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    EXPECT_EQ(gEndingStep, EndingStep::STAFF_ROLL);
    EXPECT_EQ(gEndingStoryOpen, 0);
}

TEST_F(Ending, APageTurnsOnlyOnceItsTextHasBegun)
{
    StartEnding(EndingStep::STORY);   // page 0's text starts 110 frames on
    Frame(109);
    EXPECT_EQ(gCursorTimer, 0);
    Press(Button::CONFIRM);
    EXPECT_EQ(gEndingPage, 0);
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{7});
    EXPECT_EQ(gEndingPage, 1);
    EXPECT_EQ(gCursorTimer, 1);

    // Pages 14 and 25 wait 60 frames more for their change of scene.
    for (int p : {13, 24, 5}) {
        gEndingPage = p;
        gCursorTimer = 1;
        Press(Button::CONFIRM);
        EXPECT_EQ(gEndingPage, p + 1);
        EXPECT_EQ(gCursorTimer, p + 1 == 6 ? 1 : -59) << p;
    }
}

TEST_F(Ending, TheLastPageFadesTheMusicAndThePictureAndTheStaffRollFollows280FramesLater)
{
    StartEnding(EndingStep::STORY);
    GiveEveryFrameAFakeHandle();
    Frame(150);
    gEndingPage = 27;
    gCursorTimer = 5;
    Press(Button::CONFIRM);
    EXPECT_EQ(gEndingPage, 28);
    EXPECT_EQ(gEndingFade, 1);
    Frame(119);
    StartRecording();
    Frame();   // t = 120: nothing sinks yet
    std::vector<KitCall> calls = StopRecording();
    for (const KitCall& c : calls) EXPECT_NE(c.op, "SndSetVolume");
    StartRecording();
    Frame();   // t = 121: music option 2, 0.5 - 0.002
    calls = StopRecording();
    int at126 = 0;
    for (const KitCall& c : calls) at126 += c.op == "SndSetVolume" && c.args[0] == 126.0;
    EXPECT_EQ(at126, kBgmTracks);
    Frame(4);
    EXPECT_EQ(CountEndingDraws(DrawsOfAFrame(), "56:17 over 0,0-400,240"), 1);   // t = 126: one layer
    Frame(73);
    EXPECT_EQ(CountEndingDraws(DrawsOfAFrame(), "56:17 over 0,0-400,240"), 13);  // t = 200
    EXPECT_EQ(CountEndingDraws(DrawsOfAFrame(), "56:17 over 0,0-400,240"), 0);   // t = 201: covered
    Frame(78);
    EXPECT_EQ(gEndingStep, EndingStep::STORY);
    Frame();   // t = 280
    EXPECT_EQ(gEndingStep, EndingStep::STAFF_ROLL);
}

TEST_F(Ending, TheStoryDrawsEachPagesPictureAndWipesItsLinesIn)
{
    StartEnding(EndingStep::STORY);
    GiveEveryFrameAFakeHandle();
    Frame(100);   // past the opening fade
    const struct {
        int page;
        int c;
        const char* draw;
        bool shown;
    } cases[] = {
        {0, 5, "4:1 at 188,0", true},
        {6, 5, "4:5 at 96,0", true},
        {7, 5, "4:4 at 96,0", true},
        {7, 5, "4:3 at 188,0", true},
        {14, -31, "4:2 at 0,0", true},
        {14, -30, "4:2 at 0,0", false},
        {14, -30, "2:0 at 0,0", true},
        {14, -30, "40:0 at -50,0, mirrored", true},
        {14, -30, "41:0 at 196,0, mirrored", true},
        {25, -31, "2:0 at 0,0", true},
        {25, -30, "2:0 at 0,0", false},
        {26, 5, "56:1 over 0,0-400,240", true},
        // The lines: along the bottom, wiped in at 20 pixels a frame, the second 10 frames later.
        {3, -1, "16:6 at 6,210", false},
        {3, 0, "16:6 at 6,210", true},
        {3, 5, "16:7 at 6,224", true},
        {3, 5, "56:1 over 100,210-400,225", true},
        {3, 5, "56:1 over -100,225-400,239", true},
        // From page 25 higher, over the dark view, and twice as fast.
        {26, 5, "16:52 at 8,180", true},
        {26, 5, "56:1 over 200,180-400,195", true},
        {26, 15, "56:1 over 200,195-400,209", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasEndingDraw(StoryAt(c.page, c.c), c.draw), c.shown) << c.page << " " << c.c << " " << c.draw;

    // Page 14 darkens into black and brightens again on the town, whose pictures load halfway.
    EXPECT_EQ(CountEndingDraws(StoryAt(14, -50), "56:17 over 0,0-400,240"), 5);
    EXPECT_TRUE(HasEndingDraw(StoryAt(14, -30), "56:1 over 0,0-400,240"));
    EXPECT_EQ(CountEndingDraws(StoryAt(14, -10), "56:17 over 0,0-400,240"), 5);
    gEndingPage = 14;
    gCursorTimer = -40;
    StartRecording();
    Frame();
    std::vector<std::string> loads;
    for (const KitCall& k : StopRecording())
        if (k.op == "GfxLoadImage") loads.push_back(k.text);
    EXPECT_EQ(loads, (std::vector<std::string>{"img/Color.tga", "img/cbg01.jpg", "img/Chara00.tga", "img/Chara06.tga"}));
}

// Every page's picture whole, in drawing order: all that a frame draws before the text band.
TEST_F(Ending, EveryStoryPageDrawsThePictureOfItsPlaceInTheStory)
{
    StartEnding(EndingStep::STORY);
    GiveEveryFrameAFakeHandle();
    Frame(100);   // past the opening fade
    const int first = SlotOf(92), town = SlotOf(65);
    const Draws opening = {Line("%d:1 at 188,0", first), Line("%d:0 at 0,0", first)};
    const Draws page6 = {Line("%d:1 at 188,0", first), Line("%d:0 at 0,0", first), Line("%d:5 at 96,0", first)};
    const Draws page7 = {Line("%d:3 at 188,0", first), Line("%d:0 at 0,0", first), Line("%d:4 at 96,0", first)};
    const Draws before = {Line("%d:3 at 188,0", first), Line("%d:0 at 0,0", first), Line("%d:2 at 0,0", first)};
    const Draws after = {Line("%d:0 at 0,0", town), "40:0 at -50,0, mirrored", "41:0 at 196,0, mirrored"};
    auto darkened = [](Draws lines, int layers) {
        lines.insert(lines.end(), layers, "56:17 over 0,0-400,240");
        return lines;
    };
    const struct {
        int firstPage, lastPage, c;
        Draws picture;
    } cases[] = {
        {0, 5, 5, opening},
        {6, 6, 5, page6},
        {7, 7, 5, page7},
        {8, 13, 5, before},
        {8, 13, -110, before},        // also before its text starts
        {14, 14, -60, before},        // the change of scene swaps the picture in its dark
        {14, 14, -31, before},
        {14, 14, -30, after},
        {14, 14, 5, after},
        {15, 24, 5, after},
        {25, 25, -60, after},         // then darkened by its own layers
        {25, 25, -50, darkened(after, 5)},
        {25, 25, -31, darkened(after, 10)},
        {25, 25, -30, darkened({}, 10)},
        {25, 25, 5, darkened({}, 10)},
        {26, 28, 5, {"56:1 over 0,0-400,240"}},
    };
    for (const auto& c : cases) {
        for (int page = c.firstPage; page <= c.lastPage; ++page) {
            const Draws draws = StoryAt(page, c.c);
            const auto band = std::find(draws.begin(), draws.end(), "56:1 over 0,210-400,240");
            ASSERT_NE(band, draws.end()) << page;
            EXPECT_EQ(Draws(draws.begin(), band), c.picture) << "page " << page << " c " << c.c;
        }
    }
}

TEST_F(Ending, TheStaffRollRisesAndConfirmLeavesItOnlyAfter6100Frames)
{
    StartEnding(EndingStep::STAFF_ROLL);
    GiveEveryFrameAFakeHandle();
    const struct {
        int t;
        const char* draw;
    } cases[] = {
        {1000, "16:0 at 20,290"}, {5500, "16:100 at 68,304"}, {5600, "16:101 at 188,279"},
        {6300, "16:100 at 68,104"}, {9000, "16:100 at 68,104"},
    };
    for (const auto& c : cases) {
        gEndingTimer[0] = c.t;
        EXPECT_TRUE(HasEndingDraw(DrawsOfAFrame(), c.draw)) << c.t;
    }
    gEndingTimer[0] = 6100;
    Press(Button::CONFIRM);
    EXPECT_EQ(gEndingStep, EndingStep::STAFF_ROLL);
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    EXPECT_EQ(gEndingStep, EndingStep::RESULTS);

    gEndingStep = EndingStep::STAFF_ROLL;
    Press(Button::SPACE);   // taken on the roll's first frame
    EXPECT_EQ(gEndingStep, EndingStep::RESULTS);
}

TEST_F(Ending, TheResultsShowTheGameJustFinishedAndCapALevelAbove100)
{
    SaveSlot& s = Slot();
    s.party[0] = 2;
    s.party[1] = 0;
    s.party[2] = -1;
    s.party[3] = 4;                         // after the end of the party: not shown
    s.exp[2] = gLevelExp[150];              // no level-cap item: shown as 100
    s.exp[0] = gLevelExp[7];
    s.playFrames = 3 * 216000 + 25 * 3600;  // 3 h 25 min
    s.enemyKills[0] = 5;
    s.enemyKills[127] = 7;
    for (int m = 0; m < 29; ++m) s.materialFound[m] = 1;   // 29 of 58: 50%
    for (int a = 0; a < 45; ++a) s.accessoryFound[a] = 1;  // all: 100%
    s.moneyEarned = 1234567;
    StartEnding(EndingStep::RESULTS);
    EXPECT_EQ(gCurrentBgm, -1);   // no music on this page
    EXPECT_EQ(s.exp[2], gLevelExp[101]);
    int cheering = 0;
    for (const Actor& a : gActors)
        cheering += a.active > 0 && a.type >= ActorType::PARTY && a.action == PartyAction::VICTORY;
    EXPECT_EQ(cheering, 2);

    GiveEveryFrameAFakeHandle();
    const Draws draws = DrawsOfAFrame();
    for (const char* d : {"2:2 at 0,0", "2:0 at 50,0", "53:0 at 296,92", "53:3 at 310,92", "53:12 at 322,92",
                          "53:2 at 334,92", "53:5 at 348,92", "53:1 at 296,115", "53:2 at 310,115",
                          "53:1 at 296,161", "53:2 at 308,161", "53:5 at 296,184", "53:18 at 326,184",
                          "53:1 at 296,207", "53:18 at 340,207", "53:401 at 26,222", "53:400 at 34,222",
                          "53:407 at 76,222", "17:12 centred 276,64"})
        EXPECT_TRUE(HasEndingDraw(draws, d)) << d;
    EXPECT_FALSE(HasEndingDraw(draws, "2:4 at 150,0"));
}

TEST_F(Ending, TheResultsShowThePlayTimeAsHoursAndMinutesCappedAt99_59)
{
    const struct {
        int frames;
        int digits[4];   // tens and units of the hours, then of the minutes
    } cases[] = {
        {12 * 216000 + 34 * 3600 + 59 * 60, {1, 2, 3, 4}},   // 12 h 34 min 59 s
        {99 * 216000 + 59 * 3600, {9, 9, 5, 9}},
        {100 * 216000 - 1, {9, 9, 5, 9}},                    // the last frame of hour 99
        {100 * 216000, {9, 9, 5, 9}},                        // 100 h, shown no higher
        {123 * 216000 + 45 * 3600, {9, 9, 5, 9}},            // not 23:45
        {INT_MAX, {9, 9, 5, 9}},
    };
    StartEnding(EndingStep::RESULTS);
    GiveEveryFrameAFakeHandle();
    for (const auto& c : cases) {
        Slot().playFrames = c.frames;
        const Draws row = ResultsRow(DrawsOfAFrame(), 92);
        const Draws want = {Line("53:%d at 296,92", c.digits[0]), Line("53:%d at 310,92", c.digits[1]), "53:12 at 322,92",
                            Line("53:%d at 334,92", c.digits[2]), Line("53:%d at 348,92", c.digits[3])};
        EXPECT_EQ(row, want) << c.frames;
    }
}

TEST_F(Ending, TheResultsShowTheMoneyEarnedCappedAtEightDigitsWithinTheView)
{
    constexpr int kDigitWidth = 20;
    const struct {
        int earned;
        const char* shown;
    } cases[] = {
        {12345678, "12345678"},
        {99999999, "99999999"},
        {100000000, "99999999"},   // nine digits would end at x 412
        {INT_MAX, "99999999"},
    };
    StartEnding(EndingStep::RESULTS);
    GiveEveryFrameAFakeHandle();
    for (const auto& c : cases) {
        Slot().moneyEarned = c.earned;
        const Draws row = ResultsRow(DrawsOfAFrame(), 161);
        Draws want;
        for (int k = 0; c.shown[k] != '\0'; ++k) want.push_back(Line("53:%d at %d,161", c.shown[k] - '0', 296 + 12 * k));
        EXPECT_EQ(row, want) << c.earned;
        for (const std::string& d : row) {
            const int x = std::stoi(d.substr(d.find(" at ") + 4));
            EXPECT_LE(x + kDigitWidth, 400) << c.earned << ": " << d;
        }
    }
}

TEST_F(Ending, TheResultsTakeAKeyAfter120FramesAndFadeIntoTheClearScreen)
{
    StartEnding(EndingStep::RESULTS);
    gEndingTimer[0] = 120;
    Press(Button::CONFIRM);
    EXPECT_EQ(gEndingFade, 0);
    StartSounds();
    Press(Button::SPACE);
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    EXPECT_EQ(gEndingFade, 1);
    Frame(120);
    EXPECT_EQ(gEndingStep, EndingStep::RESULTS);
    Frame();
    EXPECT_EQ(gEndingStep, EndingStep::CLEAR_SCREEN);
    EXPECT_EQ(gEndingResultsOpen, 0);
}

TEST_F(Ending, TheFirstClearGrantsItsAwardsThenPaysTheBonusThenSavesAndReturnsToTheTitle)
{
    Slot().inUse = 1;
    Slot().party[0] = 0;
    Slot().party[1] = -1;
    Slot().clearScore = 12345;
    Slot().carrySwitches[10] = 1;   // the bonus doubled
    gCommonData.syega = 100;
    gCommonData.syegaEarned = 100;
    StartSounds();
    StartEnding(EndingStep::CLEAR_SCREEN);
    EXPECT_EQ(TakeSounds(), std::vector<int>{13});
    const std::string commonBefore = ReadFile("SaveData/CommonData.dat");

    gEndingTimer[0] = 60;
    Press(Button::CONFIRM);
    EXPECT_EQ(gClearScreenState, 0);
    gEndingTimer[0] = 61;
    Press(Button::CANCEL);
    EXPECT_EQ(gClearScreenState, 1);   // CLEAR itself is new: its banner first
    EXPECT_EQ(gPlayingLevel[Award::CLEAR], 1);
    EXPECT_EQ(GetInt(ReadFile("SaveData/PlayingLevel.dat"), 0), 0);   // nothing saved yet

    Frame(30);
    Press(Button::CONFIRM);
    EXPECT_EQ(gClearScreenState, 1);   // a banner is showing
    int frames = 0;
    while (std::any_of(gAwardShow, gAwardShow + 24, [](int v) { return v != 0; }) && frames < 2000) {
        Frame();
        ++frames;
    }
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{13});
    EXPECT_EQ(gClearScreenState, 2);

    gEndingTimer[0] = 61;
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    EXPECT_EQ(gClearScreenState, 3);
    EXPECT_EQ(gCommonData.syega, 100 + 2468);
    EXPECT_EQ(gCommonData.syegaEarned, 100 + 2468);
    EXPECT_EQ(gSyegaGainActive, 1);
    EXPECT_TRUE(ReadFile("SaveData/CommonData.dat") == commonBefore);

    gEndingTimer[0] = 61;
    Press(Button::CONFIRM);
    EXPECT_EQ(gEndingFade, 1);
    Frame(150);
    EXPECT_EQ(gMode, GameMode::ENDING);
    Frame();
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(gTitleState, TitleState::TITLE);
    EXPECT_EQ(Slot().cleared, 1);
    EXPECT_EQ(Slot().clearScore, 0);
    const std::string slot = ReadFile("SaveData/SaveData00.dat");
    EXPECT_EQ(GetInt(slot, 28), 1);
    EXPECT_EQ(GetInt(slot, 32), 0);
    EXPECT_EQ(GetInt(ReadFile("SaveData/CommonData.dat"), 4), 2568);
    EXPECT_EQ(GetInt(ReadFile("SaveData/PlayingLevel.dat"), 0), 1);
    Frame();
    EXPECT_EQ(gCurrentBgm, 1);   // the title screen
}

TEST_F(Ending, TheReturnToTheTitleStartsItsCounterAfreshWhateverTheGameLeftInIt)
{
    // A long stay on the dungeon's material hints page counts the shared scene counter far past
    // the title's idle return before the last battle.
    for (int left : {2000, 5400, 7000}) {
        SCOPED_TRACE(left);
        TearDown();
        SetUp();
        gSceneFrame = left;
        StartEnding(EndingStep::CLEAR_SCREEN);
        gEndingFade = 1;
        gEndingTimer[0] = 151;
        Frame();
        ASSERT_EQ(gMode, GameMode::TITLE);
        EXPECT_EQ(gSceneFrame, 0);
        Frame(5399);   // the title's frames 0..5398
        EXPECT_EQ(gTitleState, TitleState::TITLE);
        Frame();       // frame 5399 counts the counter to 5400: the opening comes back
        EXPECT_EQ(gTitleState, TitleState::OPENING);
        EXPECT_EQ(gMode, GameMode::TITLE);
    }
}

TEST_F(Ending, TheBonusIsATenthOfTheScoreDoubledByTheItemAndItsSumsSaturate)
{
    const struct {
        int score;
        int doubled;
        int syega, earned;
        int wantSyega, wantEarned;
    } cases[] = {
        {9, 0, 500, 500, 500, 500},                            // a bonus of 0 adds nothing
        {12345, 0, 0, 0, 1234, 1234},
        {INT_MAX, 1, 9999999, INT_MAX - 5, 9999999, INT_MAX},  // the balance capped, the total saturated
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        gPlayingLevel[Award::CLEAR] = 1;   // a later clear: no new award
        Slot().clearScore = c.score;
        Slot().carrySwitches[10] = c.doubled;
        Slot().partyChanged = 1;
        Slot().playFrames = 648000;
        Slot().party[0] = 0;
        Slot().party[1] = -1;
        Slot().exp[0] = gLevelExp[21];
        gCommonData.syega = c.syega;
        gCommonData.syegaEarned = c.earned;
        StartEnding(EndingStep::CLEAR_SCREEN);
        gEndingTimer[0] = 61;
        StartSounds();
        Press(Button::CONFIRM);
        EXPECT_EQ(TakeSounds(), std::vector<int>{13}) << c.score;
        EXPECT_EQ(gClearScreenState, 2) << "straight to the bonus";
        gEndingTimer[0] = 61;
        Press(Button::CONFIRM);
        EXPECT_EQ(gCommonData.syega, c.wantSyega) << c.score;
        EXPECT_EQ(gCommonData.syegaEarned, c.wantEarned) << c.score;
    }
}

TEST_F(Ending, InDebugModeVStartsTheStepAgainFromItsSetUp)
{
    const struct {
        int step;
        int* open;
    } steps[] = {
        {EndingStep::STORY, &gEndingStoryOpen},
        {EndingStep::STAFF_ROLL, &gStaffRollOpen},
        {EndingStep::RESULTS, &gEndingResultsOpen},
        {EndingStep::CLEAR_SCREEN, &gClearScreenOpen},
    };
    for (const auto& s : steps) {
        for (int debug : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "step " << s.step << " debug " << debug);
            gDebugMode = debug;
            StartEnding(s.step);
            Frame(20);
            gEndingPage = 3;
            gEndingTimer[1] = 7;
            Press(Button::V);   // timers 21 and 7 in this frame
            EXPECT_EQ(*s.open, debug == 1 ? 0 : 1);
            Frame();
            EXPECT_EQ(*s.open, 1);
            EXPECT_EQ(gEndingStep, s.step);
            // Set up again: both timers from 0, counted once since; the page back to 0.
            EXPECT_EQ(gEndingTimer[0], debug == 1 ? 1 : 23);
            EXPECT_EQ(gEndingTimer[1], debug == 1 ? 1 : 9);
            EXPECT_EQ(gEndingPage, debug == 1 ? 0 : 3);
            *s.open = 0;   // the next step starts afresh
        }
    }
}

TEST_F(Ending, TheResultsFadeInOverTheirFirst32FramesAndOutOver34AfterTheKey)
{
    auto layers = [](const Draws& draws) { return CountEndingDraws(draws, "56:17 over 0,0-400,240"); };
    auto covered = [](const Draws& draws) { return HasEndingDraw(draws, "56:1 over 0,0-400,240"); };
    StartEnding(EndingStep::RESULTS);   // the step's frame 0
    GiveEveryFrameAFakeHandle();
    gEndingTimer[0] = 0;
    const struct {
        int frame, layers;
    } opening[] = {{0, 16}, {1, 16}, {2, 15}, {3, 15}, {30, 1}, {31, 1}, {32, 0}, {33, 0}};
    for (const auto& o : opening) {
        Frame(o.frame - gEndingTimer[0]);
        ASSERT_EQ(gEndingTimer[0], o.frame);
        const Draws draws = DrawsOfAFrame();
        EXPECT_EQ(layers(draws), o.layers) << o.frame;
        EXPECT_FALSE(covered(draws)) << o.frame;
    }

    // The key's frame starts the closing fade's count from 0: the next frame is its frame 1.
    Frame(121 - gEndingTimer[0]);
    Press(Button::CONFIRM);
    ASSERT_EQ(gEndingFade, 1);
    const struct {
        int frame, layers;
        bool covered;
    } closing[] = {{1, 0, false}, {2, 1, false}, {3, 1, false}, {32, 16, false},
                   {33, 16, false}, {34, 0, true}, {35, 0, true}, {120, 0, true}};
    for (const auto& c : closing) {
        Frame(c.frame - gEndingTimer[1]);
        ASSERT_EQ(gEndingTimer[1], c.frame);
        const Draws draws = DrawsOfAFrame();
        EXPECT_EQ(layers(draws), c.layers) << c.frame;
        EXPECT_EQ(covered(draws), c.covered) << c.frame;
    }
    EXPECT_EQ(gEndingStep, EndingStep::RESULTS);
}

TEST_F(Ending, WinningAgainstTheLastBossesSecondFormStartsTheStory)
{
    gMode = GameMode::DUNGEON;
    Slot().party[0] = 0;
    Slot().party[1] = -1;
    for (int p = 0; p < 8; ++p) gReplacedEnemyTypes[p] = -1;
    gBattleEnemyTypes[0] = 122;
    EndBattle();
    EXPECT_EQ(gMode, GameMode::ENDING);
    EXPECT_EQ(gEndingStep, EndingStep::STORY);
    Frame();
    EXPECT_EQ(gEndingStoryOpen, 1);
    EXPECT_EQ(gCurrentBgm, 15);
    EXPECT_EQ(gCursorTimer, -109);   // the first page's text waits
}

// The visit that reaches the last boss is never left through the dungeon's exits: the ending takes
// the game from the battle to the title. Whichever way the player comes back into a game, the town
// counts every item the slot owns, while inside a visit the items used stay used.
TEST_F(Ending, TheEndingEndsTheVisitSoTheTownShowsEveryItemTheSlotOwns)
{
    constexpr int kHealItem = 4;   // drawn in the item box's sixth cell
    constexpr const char* kItemCount = "lower 53:%d at 162,176";   // digits from 432
    const struct {
        int mode;
        int slot;
        int owned;   // in the game played next
    } waysBack[] = {
        {DataSelectMode::CONTINUE, 0, 3},
        {DataSelectMode::NEW_GAME, 1, 1},   // its first heal item bought in the shop
    };
    for (const auto& way : waysBack) {
        SCOPED_TRACE(way.mode == DataSelectMode::CONTINUE ? "continued" : "a new game");
        TearDown();
        SetUp();
        gPlayingLevel[Award::CLEAR] = 1;   // a later clear: no banner to wait for
        SaveSlot& played = Slot();
        played.inUse = 1;
        played.party[0] = 0;
        played.party[1] = -1;
        played.itemCount[kHealItem] = 3;
        gMode = GameMode::DUNGEON;
        gDungeonNo = 4;
        EnterDungeon(4);
        played.hp[0] = 1;

        // Two heals from the dungeon menu: its item list, the heal item, the member page.
        Press(Button::V);
        Press(Button::CONFIRM);
        ASSERT_EQ(gDungeonMenuState, DungeonMenuState::ITEMS);
        for (int i = 0; i < kHealItem; ++i) Press(Button::DOWN);
        Press(Button::CONFIRM);
        ASSERT_EQ(gDungeonMenuState, DungeonMenuState::CHOOSE_MEMBER);
        Press(Button::CONFIRM);
        Frame(5);
        played.hp[0] = 1;
        Press(Button::CONFIRM);
        Frame(5);
        for (int back = 0; back < 3; ++back) Press(Button::CANCEL);
        ASSERT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(gRunItemUse[kHealItem], 2);

        // Within the visit the panel counts them used, after the menu and after a won battle.
        for (int i = 0; i < 8; ++i) gReplacedEnemyTypes[i] = -1;
        gBattleEnemyTypes[0] = 10;
        EndBattle();
        GiveEveryFrameAFakeHandle();
        EXPECT_TRUE(HasEndingDraw(DrawsOfAFrame(), Line(kItemCount, 433))) << "1 left on this visit";

        // The last boss's second form falls; SPACE and CONFIRM take turns through the ending.
        gBattleEnemyTypes[0] = 122;
        EndBattle();
        ASSERT_EQ(gMode, GameMode::ENDING);
        for (int f = 0; f < 3000 && gMode == GameMode::ENDING; f += 5) {
            Press(f % 10 ? Button::CONFIRM : Button::SPACE);
            Frame(4);
        }
        ASSERT_EQ(gMode, GameMode::TITLE);
        ASSERT_EQ(gTitleState, TitleState::TITLE);

        Frame();
        Press(Button::CONFIRM);   // the title's key; the main menu 60 frames on
        Frame(60);
        ToSlotList(way.mode);
        while (gTitleMenuCursor[0] < way.slot) Press(Button::DOWN);
        Press(Button::CONFIRM);
        ASSERT_EQ(gMode, GameMode::TOWN);
        ASSERT_EQ(gCurrentSlot, way.slot);
        Slot().itemCount[kHealItem] = way.owned;
        GiveEveryFrameAFakeHandle();
        const Draws town = DrawsOfAFrame();
        EXPECT_TRUE(HasEndingDraw(town, Line(kItemCount, 432 + way.owned)));
        EXPECT_EQ(GetAvailableItemCount(kHealItem), way.owned);
    }
}
