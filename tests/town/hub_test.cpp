// The hub: its entries and the screens they open, the list's moves, the order in which its keys
// are taken (return panel, story event, options, list, question), saving, the way back to the
// title, the debug keys, and what it draws where.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"

namespace {

// Fixture for the hub tests, with helpers to place an actor and to check whether any remain.
class Hub : public TownHost {
protected:
    // Some actor on the hub, as a facility would leave one.
    static void SpawnSomeActor() { SpawnActor(10, ActorType::EFFECT, 50, 50, 1, 0, 0, 0); }
    // True while any slot of gActors has its active flag set.
    static bool AnyActor()
    {
        for (const Actor& a : gActors)
            if (a.active != 0) return true;
        return false;
    }
};

// A timer set to 50 before the frame reads 1 after it when the frame zeroed it.
constexpr int kMenuTimer = 1, kCursorTimer = 2, kStateTimer = 4, kFooter = 8;

// How one hub entry should behave: the scene it opens, the pictures loaded each way, and which
// timers it zeroes. zeroed is an OR of the flag constants above.
struct EntryCase {
    int entry;
    int scene;
    std::vector<std::string> loads;    // pictures loaded on entering, in order
    int zeroed;                        // timers zeroed on entering
    std::vector<std::string> back;     // pictures loaded on coming back with CANCEL
};

const EntryCase kEntries[] = {
    {HubEntry::GUILD, TownScene::GUILD, {"img/cbg01.jpg", "img/00/CityTextTalk00.tga"}, kMenuTimer | kFooter,
     {"img/cbg00.jpg", "img/00/CityTextTalk03.tga", "img/Chara00.tga"}},
    {HubEntry::ITEM_SHOP, TownScene::ITEM_SHOP, {"img/Chara00.tga", "img/00/CityTextTalk04.tga"},
     kMenuTimer | kCursorTimer, {"img/00/CityTextTalk03.tga"}},
    {HubEntry::WORKSHOP, TownScene::WORKSHOP, {}, kMenuTimer | kCursorTimer, {}},
    {HubEntry::PARTY, TownScene::PARTY, {}, kMenuTimer | kCursorTimer | kStateTimer, {}},
    {HubEntry::CLASS_CHANGE, TownScene::CLASS_CHANGE, {"img/Chara00.tga", "img/00/ClassName00.tga"},
     kStateTimer, {"img/Chara00.tga"}},
    {HubEntry::DUNGEONS, TownScene::DUNGEON_SELECT, {"img/00/DungeonList.jpg"}, kStateTimer, {}},
};

}  // namespace

// Cursors, menu top and timers are set off their starting values and an actor is spawned, so the
// test can see that entering clears them.
TEST_F(Hub, EachEntryOpensItsScreenWithItsPicturesAndCancelComesBackToIt)
{
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.entry);
        Show(TownScene::HUB);
        gMenuCursors[0] = c.entry;
        gMenuCursors[7] = 1;
        gMenuTop = 3;
        // All set to 50, so a timer the entry zeroes reads 1 after the frame. The footer counts as
        // reset when it reads below 50.
        gMenuTimer = gCursorTimer = gStateTimer = gFooterIconFrames = 50;
        SpawnSomeActor();

        const TownFrame in = Frame({Button::CONFIRM});
        EXPECT_EQ(gTownScene, c.scene);
        EXPECT_EQ(in.effects, std::vector<int>{7});
        EXPECT_EQ(in.loads, c.loads);
        EXPECT_FALSE(AnyActor()) << "leaving the hub removes every actor";
        EXPECT_EQ(gMenuCursors[0], 0);
        EXPECT_EQ(gMenuCursors[7], 0);
        EXPECT_EQ(gMenuTop, 0);
        EXPECT_EQ(gMenuTimer == 1, (c.zeroed & kMenuTimer) != 0);
        EXPECT_EQ(gCursorTimer == 1, (c.zeroed & kCursorTimer) != 0);
        EXPECT_EQ(gStateTimer == 1, (c.zeroed & kStateTimer) != 0);
        EXPECT_EQ(gFooterIconFrames < 50, (c.zeroed & kFooter) != 0);

        // Releases CONFIRM so the CANCEL is a fresh press.
        Frame();
        const TownFrame back = Frame({Button::CANCEL});
        EXPECT_EQ(gTownScene, TownScene::HUB);
        EXPECT_EQ(gMenuCursors[0], c.entry) << "the hub's cursor stands on the entry left";
        EXPECT_EQ(back.effects, std::vector<int>{1});
        EXPECT_EQ(back.loads, c.back);
    }
}

TEST_F(Hub, APressWrapsAroundTheSixEntriesAndHoldingStopsAtTheEnds)
{
    // LEFT from entry 0 wraps to entry 5, the last of six, with effect 3 and the cursor timer
    // restarted.
    EXPECT_EQ(Frame({Button::LEFT}).effects, std::vector<int>{3});
    EXPECT_EQ(gMenuCursors[0], 5);
    EXPECT_EQ(gCursorTimer, 1);
    Frame();
    Frame({Button::RIGHT});
    EXPECT_EQ(gMenuCursors[0], 0);
    Frame();

    // Held: moves on hold counts 1, 18, 21, ... and none once at the end.
    gMenuCursors[0] = 3;
    std::vector<int> moves;
    for (int hold = 1; hold <= 40; ++hold) {
        const int before = gMenuCursors[0];
        Frame({Button::LEFT});
        if (gMenuCursors[0] != before) moves.push_back(hold);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 18, 21}));
    EXPECT_EQ(gMenuCursors[0], 0);
    EXPECT_EQ(gMenuCount, 6);
}

TEST_F(Hub, KeysAreTakenInTheirOrder)
{
    struct Case {
        const char* what;
        // Each case sets which layer is up (the return panel, a story event, the sliding save
        // notice, or a menu state: 1 question, 2 options) and presses one key.
        bool returnPanel, event, saveNotice;
        int state;
        int button;
        int wantScene, wantState;
        std::vector<int> wantEffects;
        bool wantPanel;   // the return panel still showing
    };
    constexpr int kHub = TownScene::HUB, kManual = TownScene::MANUAL;
    const Case cases[] = {
        {"the return panel takes CONFIRM", true, false, false, 0, Button::CONFIRM, kHub, 0, {2}, false},
        {"and CANCEL", true, false, false, 0, Button::CANCEL, kHub, 0, {2}, false},
        {"but no other key", true, false, false, 0, Button::SPACE, kHub, 0, {}, true},
        {"no save under the panel", true, false, false, 0, Button::C, kHub, 0, {}, true},
        {"no list move under the panel", true, false, false, 0, Button::RIGHT, kHub, 0, {}, true},
        {"no save during a story event", false, true, false, 0, Button::C, kHub, 0, {}, false},
        {"no options during a story event", false, true, false, 0, Button::V, kHub, 0, {}, false},
        {"CANCEL asks about the title", false, false, false, 0, Button::CANCEL, kHub, 1, {6}, false},
        {"SPACE opens the manual", false, false, false, 0, Button::SPACE, kManual, 0, {6}, false},
        {"V opens the options", false, false, false, 0, Button::V, kHub, 2, {6}, false},
        {"C saves", false, false, false, 0, Button::C, kHub, 0, {2}, false},
        {"C while the notice slides does nothing", false, false, true, 0, Button::C, kHub, 0, {}, false},
        {"the options take CONFIRM", false, false, false, 2, Button::CONFIRM, kHub, 0, {2}, false},
        {"the options take CANCEL", false, false, false, 2, Button::CANCEL, kHub, 0, {1}, false},
        {"the options take no SPACE", false, false, false, 2, Button::SPACE, kHub, 2, {}, false},
        {"the question takes no SPACE", false, false, false, 1, Button::SPACE, kHub, 1, {}, false},
        {"the question takes no C", false, false, false, 1, Button::C, kHub, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(TownScene::HUB);
        ResetEvent();
        // The return panel shows while gReturnedFromDungeon is nonzero; CONFIRM or CANCEL on it
        // clears it with effect 2.
        gReturnedFromDungeon = c.returnPanel ? 1 : 0;
        gMenuStates[0] = c.state;
        // Set to 1 so the question's cursor starts on "no"; it is used only when the case opens
        // the question.
        gMenuCursors[7] = 1;   // "no" in the question
        gSaveNoticeActive = c.saveNotice ? 1 : 0;
        if (c.event) BeginEvent(StoryEvent::FIRST_DEFEAT);
        const int eventFrame = gEventFrame;
        // A copy of the slot file before the key, to tell whether the key saved.
        const std::string saved = SavedSlot();

        const TownFrame f = Frame({c.button});
        EXPECT_EQ(gTownScene, c.wantScene);
        EXPECT_EQ(gMenuStates[0], c.wantState);
        EXPECT_EQ(f.effects, c.wantEffects);
        EXPECT_EQ(gReturnedFromDungeon != 0, c.wantPanel);
        if (c.event) {
            EXPECT_GT(gEventFrame, eventFrame) << "the event ran instead";
        }
        // Only the plain C case writes the slot; every blocked C leaves the file unchanged.
        EXPECT_EQ(SavedSlot() != saved, std::string(c.what) == "C saves");
        // Lets the save notice of the C case run out, since C does nothing while the notice is
        // still sliding.
        Frames(60);   // the notice over
    }
}

TEST_F(Hub, TheSaveKeySavesAndShowsTheNoticeOnlyWhenTheSaveSucceeded)
{
    Slot().money = 1234;
    Frame({Button::C});
    const std::string saved = SavedSlot();
    // The file holds exactly one raw SaveSlot, so the money can be read straight from its bytes.
    ASSERT_EQ(saved.size(), sizeof(SaveSlot));
    EXPECT_EQ(reinterpret_cast<const SaveSlot*>(saved.data())->money, 1234);
    EXPECT_EQ(gSaveNoticeActive, 1);
    // 70 frames are enough for the notice to end.
    Frames(70);
    EXPECT_EQ(gSaveNoticeActive, 0);

    // The slot's temporary file cannot be made: the save fails, the file stays, no notice.
    ASSERT_EQ(mkdir((Folder() + "/SaveData/SaveData00.dat.tmp").c_str(), 0755), 0);
    Slot().money = 99;
    EXPECT_EQ(Frame({Button::C}).effects, std::vector<int>{2});
    EXPECT_EQ(SavedSlot(), saved);
    EXPECT_EQ(gSaveNoticeActive, 0);
}

TEST_F(Hub, TheQuestionGoesBackToTheTitleWithoutSavingOnYes)
{
    Frame({Button::CANCEL});
    EXPECT_EQ(gMenuStates[0], 1);
    // CANCEL opens the question with its cursor on "yes" (0). RIGHT moves to "no" (1) and stops
    // there.
    EXPECT_EQ(gMenuCursors[7], 0) << "the question opens on yes";
    EXPECT_EQ(Frame({Button::RIGHT}).effects, std::vector<int>{3});
    EXPECT_EQ(gMenuCursors[7], 1);
    EXPECT_EQ(Frame({Button::RIGHT}).effects, std::vector<int>{}) << "no further right";
    Frame();
    // CONFIRM on "no" closes the question with effect 7 and leaves the hub as it was.
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 0) << "no: back to the list";
    Frame();
    Frame({Button::CANCEL});
    Frame();
    // The question is reopened and LEFT puts the cursor back on "yes".
    Frame({Button::LEFT});
    EXPECT_EQ(gMenuCursors[7], 0);
    Frame();

    SpawnSomeActor();
    gMenuCursors[0] = 4;
    Slot().money = 777;
    // "Yes" goes to the title menu with effect 2 and music 2, clears the actors and the hub's
    // cursor, and writes no save.
    const TownFrame yes = Frame({Button::CONFIRM});
    EXPECT_EQ(gMode, GameMode::TITLE);
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(yes.effects, std::vector<int>{2});
    EXPECT_EQ(yes.music, std::vector<int>{2});
    EXPECT_TRUE(yes.Loaded("img/00/TitleText.tga")) << "the title's pictures";
    EXPECT_FALSE(AnyActor());
    EXPECT_EQ(gMenuCursors[0], 0);
    EXPECT_EQ(SavedSlot(), "") << "going back to the title saves nothing";
}

TEST_F(Hub, CancelOnTheQuestionGoesBackToTheList)
{
    Frame({Button::CANCEL});
    Frame();
    // CANCEL in the question closes it with effect 1, and the game stays in the town.
    EXPECT_EQ(Frame({Button::CANCEL}).effects, std::vector<int>{1});
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(gMode, GameMode::TOWN);
}

TEST_F(Hub, DebugKeysWorkAlsoDuringAStoryEventAndOnlyInDebugMode)
{
    SaveSlot& slot = MakeSlot({1, 3});
    BeginEvent(StoryEvent::FIRST_DEFEAT);
    // Held UP does nothing outside debug mode, even with the event running.
    Frames(12, {Button::UP});
    EXPECT_EQ(slot.exp[1], 0) << "not in debug mode";
    // Releases UP, so the next hold starts again at count 1.
    Frame();

    gDebugMode = 1;
    // With UP held, the key acts on hold counts 1, 7 and 13: three steps of 5000 experience make
    // 15000, given to each party member only.
    Frames(13, {Button::UP});   // hold counts 1 and 7 and 13
    EXPECT_EQ(slot.exp[1], 15000);
    EXPECT_EQ(slot.exp[3], 15000);
    EXPECT_EQ(slot.exp[0], 0) << "not in the party";
    const int money = slot.money;
    // DOWN adds 10000 money.
    Frame({Button::DOWN});
    EXPECT_EQ(slot.money, money + 10000);
    EXPECT_EQ(gEventId, StoryEvent::FIRST_DEFEAT) << "the event still runs";
    gDebugMode = 0;
}

TEST_F(Hub, DrawsTheChosenIconGrowingInItsSparklesAndTheNameBand)
{
    struct Case {
        int entry;
        int cursorTimer;   // as the frame reads it
        const char* icon;
        const char* sparkle;   // the first sparkle (angle 0)
        const char* band;
    };
    // Icons stand at x = 200 + 34 * i, y 100 for even entries and 120 for odd ones. The chosen
    // icon grows with the cursor timer: scale 0.5 at timer 0, 0.8 at 3, and 1 at 9. Its first
    // sparkle sits 0, 12 and 24 pixels to the right of the icon for those timers.
    const Case cases[] = {
        {2, 3, "20:2 centred 268,100 scale 0.8", "31:522 centred 280,100", "56:36 over 180,152-400,180"},
        {5, 9, "20:5 centred 370,120 scale 1", "31:505 centred 394,120", "56:47 over 180,152-400,180"},
        {0, 0, "20:0 centred 200,100 scale 0.5", "31:522 centred 200,100", "56:36 over 180,152-400,180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        gMenuCursors[0] = c.entry;
        gCursorTimer = c.cursorTimer;
        const std::vector<std::string> lines = Lines(Frame());
        EXPECT_TRUE(HasLine(lines, c.icon));
        EXPECT_TRUE(HasLine(lines, c.sparkle));
        EXPECT_TRUE(HasLine(lines, c.band));
        for (int i = 0; i < 6; ++i) {
            if (i == c.entry) continue;
            const int x = 200 + 34 * i, y = i % 2 == 0 ? 100 : 120;
            // Unchosen entries use frame i + 10 at full scale.
            const std::string other = "20:" + std::to_string(i + 10) + " centred " + std::to_string(x) + "," +
                                      std::to_string(y) + " scale 1";
            EXPECT_TRUE(HasLine(lines, other)) << other;
        }
    }
}

TEST_F(Hub, ThePortraitAndHeadingsSlideInAndTheQuestionWindowGrows)
{
    gMenuTimer = 3;
    // Early in the slide: the portrait at -200 and the headings at 315 and 495. After 20 more
    // frames they reach -60, 235 and 275.
    gTownScreenFrame = 6;
    std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "17:0 at -200,0, mirrored")) << "the leader's portrait";
    EXPECT_TRUE(HasLine(lines, "44:30 at 315,0"));
    EXPECT_TRUE(HasLine(lines, "44:31 at 495,30"));
    lines = Lines(Frames(20));
    EXPECT_TRUE(HasLine(lines, "17:0 at -60,0, mirrored"));
    EXPECT_TRUE(HasLine(lines, "44:30 at 235,0"));
    EXPECT_TRUE(HasLine(lines, "44:31 at 275,30"));

    // The question: dimmed view, the window 45 t wide, from t = 6 on 16 t + 174 up to 320.
    gMenuStates[0] = 1;
    // Window left edge = 200 - width / 2. At t = 2 the width is 45 * 2 = 90, so left is 155. At t
    // = 6 it is 16 * 6 + 174 = 270, so left is 65. At t = 10 it is 334, capped to 320, so left is
    // 40.
    for (auto [t, left] : {std::pair{2, 155}, std::pair{6, 65}, std::pair{10, 40}}) {
        gStateTimer = t;
        lines = Lines(Frame());
        EXPECT_TRUE(HasLine(lines, "56:18 over 0,0-400,240"));
        EXPECT_TRUE(HasLine(lines, "5:30 at " + std::to_string(left) + ",70")) << t;   // the top-left corner
        // The question's text is drawn only once t is past 5.
        EXPECT_EQ(HasLine(lines, "57:158 centred 200,106"), t > 5) << t;
    }
}

TEST_F(Hub, TheCaptionChangesEvery160FramesBehindAWipe)
{
    struct Case {
        int sceneFrame;
        int firstCaption;
        const char* wipe;   // "" for none
    };
    // The caption alternates between 0 and 8 every 160 scene frames (639 falls in the second half
    // of its 320-frame round, so 8). The wipe covers the band at each change, draws back over the
    // first 8 frames, and closes again shortly before the next change.
    const Case cases[] = {
        {0, 0, "lower 56:1 over 0,0-320,16"},     {7, 0, "lower 56:1 over 0,14-320,16"},
        {8, 0, ""},                                 {151, 0, ""},
        {155, 0, "lower 56:1 over 0,0-320,6"},     {160, 8, "lower 56:1 over 0,0-320,16"},
        {167, 8, "lower 56:1 over 0,14-320,16"},   {168, 8, ""},
        {312, 8, "lower 56:1 over 0,0-320,2"},     {319 + 320, 8, "lower 56:1 over 0,0-320,16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneFrame);
        gSceneFrame = c.sceneFrame;
        const std::vector<std::string> lines = Lines(Frame());
        EXPECT_TRUE(HasLine(lines, "lower 9:" + std::to_string(c.firstCaption) + " at 4,2"));
        // An empty wipe string means no wipe is drawn on that frame.
        EXPECT_EQ(HasLine(lines, "lower 56:1 over"), *c.wipe != '\0');
        if (*c.wipe != '\0') {
            EXPECT_TRUE(HasLine(lines, c.wipe));
        }
    }
}

TEST_F(Hub, TheReturnPanelNamesTheItemsOnlyWhenTheSlotOwnsAny)
{
    gReturnedFromDungeon = 1;
    for (int i = 0; i < kItems; ++i) Slot().itemCount[i] = 0;
    gStateTimer = 6;
    // At state timer 6 only the dimmed view is drawn; the text appears on the next frame.
    std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "56:20 over 0,0-400,240"));
    EXPECT_FALSE(HasLine(lines, "57:172")) << "no text while the window opens";
    lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "57:172 centred 200,120"));
    EXPECT_FALSE(HasLine(lines, "57:173"));
    Slot().itemCount[20] = 1;
    lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "57:172 centred 200,110"));
    EXPECT_TRUE(HasLine(lines, "57:173 centred 200,130"));
}
