// The guild: its menu and the screens it opens, the renewal of the requests, delivering a request
// (and the refusals), the talk topics' pages, and what the board draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

// Fixture for the guild tests: each test begins on the guild screen with the story event state
// reset.
class Guild : public TownHost {
protected:
    void SetUp() override
    {
        TownHost::SetUp();
        // The event is reset before the scene is shown, because a running story event takes the
        // guild's keys (see the story-event test below).
        ResetEvent();
        Show(TownScene::GUILD);
    }

    // The board with these requests, entered from the guild's menu without a renewal.
    void OpenBoard(std::initializer_list<Request> requests)
    {
        // Requests are copied in order from slot 0. An empty list leaves the slot's requests as
        // they are, which the save-file test relies on.
        int i = 0;
        for (const Request& r : requests) Slot().requests[i++] = r;
        // Both counters are set to zero, so the gap between them is 0 and entering the board does
        // not renew the requests that were just written.
        Slot().battleCount = Slot().requestBattles = 0;
        Show(TownScene::GUILD);
        // Entry 1 of the guild menu is the request board, as the entry table in the first test
        // shows.
        gMenuCursors[0] = 1;
        // An empty frame first, so the CONFIRM below counts as a fresh press and not a held key.
        Frame();
        Frame({Button::CONFIRM});
        ASSERT_EQ(gTownScene, TownScene::REQUESTS);
        // Releases CONFIRM, so the test's own first press on the board is read as a new press.
        Frame();
    }
};

// Material index used as the requests' material and as the index into materialStock. A Request is
// written as {material, count, reward, done}.
constexpr int kMaterial = 5;

}  // namespace

// Entering any entry plays effect 7, loads that screen's pictures, and resets the menu cursor and
// timer. CANCEL then plays effect 1, loads the guild's pictures again and puts the cursor back on
// the entry.
TEST_F(Guild, EachEntryOpensItsScreenAndCancelComesBackToItsEntry)
{
    struct Case {
        int entry;
        int scene;
        std::vector<std::string> loads;
        std::vector<std::string> back;
    };
    const Case cases[] = {
        {0, TownScene::FORMATION, {"img/Chara02.tga"}, {"img/Player02_00.tga", "img/Player00_00.tga", "img/Color.tga", "img/Chara06.tga"}},
        {1, TownScene::REQUESTS, {"img/00/CityTextTalk02.tga"}, {"img/00/CityTextTalk00.tga"}},
        {2, TownScene::TALK, {"img/00/CityTextTalk01.tga"}, {"img/00/CityTextTalk00.tga"}},
    };
    // Party {2, 0}: the formation opens on the leader's picture Chara02, and coming back loads the
    // sheets of members 2 and 0.
    MakeSlot({2, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Show(TownScene::GUILD);
        gMenuCursors[0] = c.entry;
        // Set to 50 so that reading 1 after the frame shows the timer was zeroed and then ran one
        // frame.
        gMenuTimer = 50;
        const TownFrame in = Frame({Button::CONFIRM});
        EXPECT_EQ(gTownScene, c.scene);
        EXPECT_EQ(in.effects, std::vector<int>{7});
        EXPECT_EQ(in.loads, c.loads);
        EXPECT_EQ(gMenuCursors[0], 0);
        EXPECT_EQ(gMenuTimer, 1);
        Frame();
        const TownFrame back = Frame({Button::CANCEL});
        EXPECT_EQ(gTownScene, TownScene::GUILD);
        EXPECT_EQ(back.effects, std::vector<int>{1});
        EXPECT_EQ(back.loads, c.back);
        EXPECT_EQ(gMenuCursors[0], c.entry) << "the menu's cursor on the entry left";
    }
    // The menu wraps on a press and goes back to the hub on the guild's entry.
    gMenuCursors[0] = 0;
    // UP from entry 0 wraps to entry 2, the last of the three, with the move effect 3.
    EXPECT_EQ(Frame({Button::UP}).effects, std::vector<int>{3});
    EXPECT_EQ(gMenuCursors[0], 2);
    Frame();
    // CANCEL on the guild menu goes to the hub, with the hub's cursor on its guild entry.
    const TownFrame hub = Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::GUILD);
    EXPECT_EQ(hub.loads, (std::vector<std::string>{"img/cbg00.jpg", "img/00/CityTextTalk03.tga", "img/Chara02.tga"}));
}

TEST_F(Guild, AStoryEventRunsInsteadOfTheMenusKeysAndHidesTheMenu)
{
    BeginEvent(StoryEvent::FIRST_DEFEAT);
    const int eventFrame = gEventFrame;
    // The CANCEL goes to the event: the scene stays, the event's frame counter advances, and the
    // receptionist is not drawn.
    const TownFrame f = Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::GUILD);
    EXPECT_GT(gEventFrame, eventFrame);
    EXPECT_FALSE(HasLine(Lines(f), "18:0 at 196,0")) << "no receptionist under the event";
    EXPECT_TRUE(HasLine(Lines(f), "57:150 at ")) << "the mark of a party never changed stays";
}

TEST_F(Guild, RequestsRenewOnTheBoardOnlyAfterTenBattles)
{
    // requestBattles is 20, so 29 battles is one short of the ten needed and 30 renews the board.
    for (int battles : {9, 10}) {
        SCOPED_TRACE(battles);
        // Every request carries a marker (count 3, reward 77, done 1), so a renewal shows up as
        // changed fields.
        for (Request& r : Slot().requests) r = {kMaterial, 3, 77, 1};
        Slot().requestBattles = 20;
        Slot().battleCount = 20 + battles;
        Show(TownScene::GUILD);
        gMenuCursors[0] = 1;
        Frame({Button::CONFIRM});
        ASSERT_EQ(gTownScene, TownScene::REQUESTS);
        const bool renewed = battles == 10;
        // A renewal sets requestBattles to the current battleCount, 20 + 10 = 30.
        EXPECT_EQ(Slot().requestBattles, renewed ? 30 : 20);
        for (const Request& r : Slot().requests) {
            EXPECT_EQ(r.done, renewed ? 0 : 1);
            EXPECT_EQ(r.reward == 77 && r.count == 3 && r.material == kMaterial, !renewed);
        }
        // Releases CONFIRM before the next case presses it again.
        Frame();
    }
}

TEST_F(Guild, DeliveringNeedsTheFullCountAndPaysTheRewardOnce)
{
    struct Case {
        const char* what;
        int stock;
        int done;
        std::vector<int> buttons;   // pressed one after another
        // gMenuStates[1]: 0 board, 1 not enough material, 2 the yes/no question, 3 delivered, 4
        // already done or not deliverable, as the cases read.
        int wantState;
        std::vector<int> wantEffects;
        bool delivered;
    };
    // The request asks for 4 of kMaterial and pays 120. The question opens on "no", so LEFT is
    // needed to pick "yes"; a stock of 3 is refused with effect 12.
    const Case cases[] = {
        {"all there: asked, no first", 4, 0, {Button::CONFIRM}, 2, {7}, false},
        {"no", 4, 0, {Button::CONFIRM, Button::CONFIRM}, 0, {7, 7}, false},
        {"cancelled", 4, 0, {Button::CONFIRM, Button::CANCEL}, 0, {7, 1}, false},
        {"yes", 4, 0, {Button::CONFIRM, Button::LEFT, Button::CONFIRM}, 3, {7, 3, 2}, true},
        {"one too few", 3, 0, {Button::CONFIRM}, 1, {12}, false},
        {"done already", 9, 1, {Button::CONFIRM}, 4, {12}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBoard({{kMaterial, 4, 120, c.done}});
        Slot().materialStock[kMaterial] = c.stock;
        Slot().money = 1000;
        gMoneyGained = 0;   // no money rolling in (and no sound of it)
        std::vector<int> effects;
        for (int b : c.buttons) {
            const TownFrame f = Frame({b});
            effects.insert(effects.end(), f.effects.begin(), f.effects.end());
            // An empty frame after each press, so the next button counts as a new press.
            Frame();
        }
        EXPECT_EQ(gMenuStates[1], c.wantState);
        EXPECT_EQ(effects, c.wantEffects);
        // On delivery, 1000 + 120 = 1120, and the stock of 4 drops by the count of 4 to 0.
        EXPECT_EQ(Slot().money, c.delivered ? 1120 : 1000);
        EXPECT_EQ(Slot().materialStock[kMaterial], c.delivered ? 0 : c.stock);
        EXPECT_EQ(Slot().requests[0].done, c.delivered || c.done ? 1 : 0);
        if (c.delivered) {
            gMoneyGained = 0;
            // A second try on the delivered request is refused with state 4, and no second reward
            // is paid.
            EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{12}) << "not twice";
            EXPECT_EQ(gMenuStates[1], 4);
            EXPECT_EQ(Slot().money, 1120);
        }
        // A cursor move ends a message.
        if (c.wantState != 2) {
            // Only the question (state 2) stays open; from any message a cursor move returns to
            // state 0.
            Frame({Button::DOWN});
            EXPECT_EQ(gMenuStates[1], 0);
        }
    }
}

TEST_F(Guild, TheRewardIsPaidInFullUpToTheMoneysCap)
{
    OpenBoard({{kMaterial, 1, 50, 0}});
    Slot().materialStock[kMaterial] = 1;
    // 9999990 + 50 is past the cap of 9999999, so only 9 is added.
    Slot().money = 9999990;
    // CONFIRM asks, LEFT picks yes, CONFIRM delivers, with empty frames between so each press
    // counts.
    Frame({Button::CONFIRM});
    Frame();
    Frame({Button::LEFT});
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{2});
    EXPECT_EQ(Slot().money, 9999999) << "capped by the frame";
    EXPECT_EQ(gMoneyGained, 9) << "only what the money grew by rolls in";
    EXPECT_EQ(Slot().materialStock[kMaterial], 0);
    EXPECT_EQ(Slot().requests[0].done, 1);
}

TEST_F(Guild, TheBoardShowsEachRequestWithItsStockAndTheDoneMark)
{
    // Rows are 48 pixels apart from y 34, so row 0 is drawn at 34 and row 2 at 130. Row 1 is done,
    // so its material icon 47:7 is not drawn and the done mark takes its place at y 96.
    OpenBoard({{kMaterial, 4, 120, 0}, {7, 2, 30, 1}, {9, 1, 10, 0}});
    Slot().materialStock[kMaterial] = 3;   // short: digits from 416
    Slot().materialStock[9] = 1;
    gMenuTimer = 20;
    const std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "47:5 at 38,34"));
    // Digits for a stock short of the count start at 416 (3 gives 419), and those for enough stock
    // start at 400 (1 gives 401).
    EXPECT_TRUE(HasLine(lines, "53:419 at 208,34")) << "the stock of 3, short of 4";
    EXPECT_TRUE(HasLine(lines, "44:72 centred 130,96")) << "request 1 is done";
    EXPECT_FALSE(HasLine(lines, "47:7 "));
    EXPECT_TRUE(HasLine(lines, "47:9 at 38,130"));
    EXPECT_TRUE(HasLine(lines, "53:401 at 208,130")) << "the stock of 1, enough";
    EXPECT_TRUE(HasLine(lines, "18:0 at 196,0, mirrored")) << "the receptionist";
}

TEST_F(Guild, ATopicReadsPageByPageAndCancelHeldTurnsEveryThirdFrameAfterTheChange)
{
    // Page counts of topics 0, 1 and 2. Each topic loads its own text picture
    // CityTextTalk1<topic>.
    const int pages[3] = {4, 3, 5};
    for (int topic = 0; topic < 3; ++topic) {
        SCOPED_TRACE(topic);
        Show(TownScene::TALK);
        gMenuCursors[0] = topic;
        const TownFrame open = Frame({Button::CONFIRM});
        EXPECT_EQ(open.loads, std::vector<std::string>{"img/00/CityTextTalk1" + std::to_string(topic) + ".tga"});
        EXPECT_EQ(gMenuStates[0], 1);
        // CANCEL held from here: no page turns during the 20-frame change.
        std::vector<int> turns;
        // The loop stops as soon as the topic closes (state back to 0). The bound of 40 stops a
        // topic that never closes.
        for (int hold = 1; hold <= 40 && gMenuStates[0] == 1; ++hold) {
            const TownFrame f = Frame({Button::CANCEL});
            if (!f.effects.empty()) turns.push_back(hold);
            // Reloading the topic list's picture marks the topic's end, and the page must already
            // be back at 0 by then.
            if (f.Loaded("img/00/CityTextTalk01.tga")) {
                EXPECT_EQ(gTalkPage, 0);
            }
        }
        // With CANCEL held, the first turn comes on hold 22, after the 20-frame change, and then
        // one every 3 frames. A topic of n pages uses the first n of these.
        const std::vector<int> every3 = {22, 25, 28, 31, 34};
        EXPECT_EQ(turns, std::vector<int>(every3.begin(), every3.begin() + pages[topic]));
        EXPECT_EQ(gMenuStates[0], 0) << "the topic over";
        EXPECT_EQ(gTownScene, TownScene::TALK) << "held CANCEL does not leave";
    }
    // CONFIRM turns a page per press.
    Show(TownScene::TALK);
    Frame({Button::CONFIRM});
    // 21 frames let the opening change finish, so the fade is over before the page turn is tested.
    Frames(21);
    EXPECT_EQ(gTalkFade, 0);
    EXPECT_EQ(Press(Button::CONFIRM).effects, std::vector<int>{7});
    EXPECT_EQ(gTalkPage, 1);
    // The same CONFIRM still held on the next frame turns no page.
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{}) << "held, no turn";
}

TEST_F(Guild, ValuesOutOfRangeInTheSaveFileReachNoIndex)
{
    // A slot file with party entries, worn accessories and requests no game can make.
    SaveSlot bad = MakeSlot({2, 0});
    // Party entries beyond the playable characters or below -1, as a raw save file could hold.
    const int party[4] = {7, 99, -5, 3};
    for (int p = 0; p < 4; ++p) bad.party[p] = party[p];
    // Worn accessories out of range; of these values, only 44 is expected back in the stock when
    // the leader leaves.
    const int worn[4] = {300, -9, 44, 45};
    for (int k = 0; k < 4; ++k) bad.accessorySlots[k] = worn[k];
    // Requests naming materials 9999 and -3, with counts, rewards and a done flag (7) no game
    // writes.
    bad.requests[0] = {9999, 50, 100000, 0};
    bad.requests[1] = {-3, -2, 10, 7};
    // Any nonzero value lets the leader change, so CONFIRM on position 0 opens the candidate list.
    bad.carrySwitches[8] = 5;
    // The slot struct is written byte for byte as the file the loader reads.
    WriteFile("SaveData/SaveData00.dat", std::string(reinterpret_cast<const char*>(&bad), sizeof bad));
    LoadAllSaveData();
    gCurrentSlot = 0;

    // The formation: a leader of the playable characters, then the gap closed.
    Show(TownScene::FORMATION);
    Frame({Button::CONFIRM});
    EXPECT_EQ(gMenuStates[0], 1);
    Frame();
    // Every candidate is either a playable character or the -1 end marker.
    for (int c : gFormationCandidates) EXPECT_TRUE(c >= -1 && c < kPlayableCharacters) << c;
    gMenuCursors[1] = 0;
    Frame({Button::CONFIRM});
    EXPECT_EQ(Slot().accessoryStock[44], 1) << "the one real accessory back";
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(Slot().party[p] >= -1 && Slot().party[p] < kPlayableCharacters);

    // The board: requests for materials that do not exist cannot be delivered.
    OpenBoard({});
    for (int r : {0, 1}) {
        gMenuCursors[0] = r;
        EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{12});
        EXPECT_EQ(gMenuStates[1], 4);
        Frame();
    }
    // The item shop runs 20 frames on the same slot, so its drawing also meets the out-of-range
    // values.
    Show(TownScene::ITEM_SHOP);
    Frames(20);
}

TEST_F(Guild, ARequestDrawnOnAFloorWithoutMaterialsCannotBeDelivered)
{
    // Only floors past the real ones marked cleared (as a save file could): requests for the
    // first four dungeons name no material.
    for (int d = 0; d < 4; ++d)
        for (int f = 4; f < 8; ++f) Slot().floorCleared[8 * d + f] = 1;
    // Ten battles past requestBattles 0 renew the board when it opens.
    Slot().battleCount = 10;
    Slot().requestBattles = 0;
    gMenuCursors[0] = 1;
    Frame({Button::CONFIRM});
    ASSERT_EQ(gTownScene, TownScene::REQUESTS);
    Slot().money = 0;
    int refused = 0;
    for (int r = 0; r < 3; ++r) {
        // Only requests whose material is -1 are tried; the others are left alone.
        if (Slot().requests[r].material != -1) continue;
        ++refused;
        // Releases the earlier CONFIRM so this one is a new press.
        Frame();
        gMenuCursors[0] = r;
        gMenuTimer = 20;
        const TownFrame f = Frame({Button::CONFIRM});
        EXPECT_EQ(f.effects, std::vector<int>{12});
        EXPECT_EQ(gMenuStates[1], 4);
        // The refusal draws the done mark on that request's row, at y = 48 * r + 48 (row 1 gives
        // 96).
        EXPECT_TRUE(HasLine(Lines(f), "44:72 centred 130," + std::to_string(48 * r + 48)));
    }
    // Ensures the renewal drew at least one request without a material, so the loop checked
    // something.
    EXPECT_GT(refused, 0);
    // No refused request paid anything.
    EXPECT_EQ(Slot().money, 0);
}
