// The class change: the class tree by the class line stored (also one a damaged file holds), the
// level rule, the choice and its question, and the cut-in's timeline with the change at its frame.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/effect_fixture.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"
#include "town/town_host.h"

namespace {

// Helpers that write a member's class line straight into the save slot, open the class change
// screen on a party, and step frames with or without a press.
class ClassChange : public TownHost {
protected:
    // Gives member `ch` the experience of the table's entry for `level`, which the tests take as
    // reaching that level.
    static void SetLevel(int ch, int level) { Slot().exp[ch] = gLevelExp[level]; }
    // Writes the change count and class of member `ch`, then sets learned flags by index within
    // that member's block of 16. For example, ch 2 and k 3 set flag 35.
    static void Line(int ch, int changes, int cls, std::initializer_list<int> learned = {})
    {
        SaveSlot& slot = Slot();
        slot.classChanges[ch] = changes;
        slot.classId[ch] = cls;
        // Only the first eight flags of the block are cleared. This is enough for every case here,
        // since none names a flag above 7, so no flag carries over from an earlier case.
        for (int k = 0; k < 8; ++k) slot.skillLearned[16 * ch + k] = 0;
        for (int k : learned) slot.skillLearned[16 * ch + k] = 1;
    }
    // The class change open on the member list.
    void Open(std::initializer_list<int> party = {0})
    {
        // The one frame after Show lets the screen set itself up before any press is made.
        MakeSlot(party);
        Show(TownScene::CLASS_CHANGE);
        Frame();
    }
    // An empty frame first, so the button is seen as a new press and not as one held since the
    // last frame.
    TownFrame Tap(int button)
    {
        Frame();
        return Frame({button});
    }
    // Runs the cut-in until its frame u has run.
    void CutInThrough(int u)
    {
        while (gTownScreenFrame <= u) Frame();
    }
    // Counts live effect actors of one kind, so a test can tell whether the cut-in has started its
    // particles or flashes.
    static int CountEffects(int kind)
    {
        int n = 0;
        for (const Actor& a : gActors)
            if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == kind) ++n;
        return n;
    }
};

}  // namespace

TEST_F(ClassChange, TheTreeOffersClassesByTheLineTaken)
{
    MakeSlot({0});
    struct Case {
        const char* what;
        int changes, cls;
        std::vector<int> learned;
        int a, b;
    };
    // a and b are the two classes offered, with -1 for none. The learned entries are flag indices
    // in member 0's block. For example, "1 then 3" with flags 2 and 4 offers 4 and then 2, while
    // the same class 1 at three changes depends on whether flags 6 and 7 are set.
    const Case cases[] = {
        {"the first change", 0, 0, {}, 1, 2},
        {"from 1", 1, 1, {2}, 3, 4},
        {"from 2", 1, 2, {3}, 5, 6},
        {"1 then 3", 2, 3, {2, 4}, 4, 2},
        {"1 then 4", 2, 4, {2, 5}, 3, 2},
        {"2 then 5", 2, 5, {3, 6}, 6, 1},
        {"2 then 6", 2, 6, {3, 7}, 5, 1},
        {"back at 1 having taken 5", 3, 1, {2, 3, 6}, 6, -1},
        {"back at 1 having taken 6", 3, 1, {2, 3, 7}, 5, -1},
        {"back at 1 with neither", 3, 1, {2}, 6, -1},
        {"back at 1 with both", 3, 1, {2, 6, 7}, -1, -1},
        {"back at 2 having taken 3", 3, 2, {3, 4}, 4, -1},
        {"back at 2 having taken 4", 3, 2, {3, 5}, 3, -1},
        {"back at 2 with neither", 3, 2, {3}, 3, -1},
        {"from 3 at three changes", 3, 3, {}, 2, -1},
        {"from 4 at three changes", 3, 4, {}, 2, -1},
        {"from 5 at three changes", 3, 5, {}, 1, -1},
        {"from 6 at three changes", 3, 6, {}, 1, -1},
        {"the other branch, skill 6 learned", 4, 1, {6}, 3, 4},
        {"the other branch, skill 6 not learned", 4, 2, {4}, 5, 6},
        {"fifth from 3", 5, 3, {}, 4, -1},
        {"fifth from 4", 5, 4, {}, 3, -1},
        {"fifth from 5", 5, 5, {}, 6, -1},
        {"fifth from 6", 5, 6, {}, 5, -1},
        {"none after six", 6, 5, {}, -1, -1},
        // Class lines only a damaged file holds.
        {"changes past six", 9, 1, {}, -1, -1},
        {"class 7 after one change", 1, 7, {}, -1, -1},
        {"class 0 after two changes", 2, 0, {}, -1, -1},
        {"class 2 at the fifth", 5, 2, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line(0, c.changes, c.cls);
        // For member 0 the block starts at 0, so each k is the flag's index as it is.
        for (int k : c.learned) Slot().skillLearned[k] = 1;
        int options[2];
        ClassChangeOptionsOf(0, options);
        EXPECT_EQ(options[0], c.a);
        EXPECT_EQ(options[1], c.b);
    }
    // A negative member gives no option at all.
    int none[2];
    ClassChangeOptionsOf(-1, none);
    EXPECT_EQ(none[0], -1) << "no character";
}

TEST_F(ClassChange, EachChangeNeedsItsLevel)
{
    // Six changes and more all need 200, and so does a count far past the table, as the call with
    // 1000 checks.
    const int levels[] = {10, 20, 30, 45, 60, 80, 200, 200, 200};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(ClassChangeLevelAfter(n), levels[n]) << n;
    EXPECT_EQ(ClassChangeLevelAfter(1000), 200);
}

TEST_F(ClassChange, TheLevelAndTheChangesLeftDecideWhatConfirmOpens)
{
    struct Case {
        const char* what;
        int level, changes, cls;
        int state;
        std::vector<int> effects;
    };
    // State 1 lists the classes, 2 says the level is too low, and 3 says no change is left. A
    // refusal plays 7 twice, while opening the classes plays it once.
    const Case cases[] = {
        {"level 9: too low", 9, 0, 0, 2, {7}},
        {"level 10: the classes", 10, 0, 0, 1, {7}},
        {"six changes, however high", 200, 6, 3, 3, {7, 7}},
        {"a line the tree does not know", 99, 2, 0, 3, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Line(0, c.changes, c.cls);
        Slot().carryItems[ShopItem::LEVEL_CAP] = 1;
        SetLevel(0, c.level);
        const TownFrame f = Tap(Button::CONFIRM);
        EXPECT_EQ(f.effects, c.effects);
        EXPECT_EQ(gMenuStates[0], c.state);
        // The required level is set from the change count alone, even when the screen refuses the
        // change.
        EXPECT_EQ(gClassRequiredLevel, ClassChangeLevelAfter(c.changes));
        // From class 0 with no change made, the choice is 1 then 2, and the two class text images
        // are loaded for it.
        if (c.state == 1) {
            EXPECT_EQ(gClassOptions[0], 1);
            EXPECT_EQ(gClassOptions[1], 2);
            EXPECT_TRUE(f.Loaded("img/00/BattleText00.tga"));
            EXPECT_TRUE(f.Loaded("img/00/BattleTextExp00.tga"));
        }
        // CANCEL leaves each of these states for the member list with effect 1.
        EXPECT_EQ(Tap(Button::CANCEL).effects, std::vector<int>{1});
        EXPECT_EQ(gMenuStates[0], 0);
    }
}

TEST_F(ClassChange, TheQuestionOpensOnNoAndCancelKeepsTheClassChosen)
{
    Open({0, 3});
    SetLevel(0, 10);
    Tap(Button::CONFIRM);
    // DOWN moves the class cursor from the first class to the second. A second DOWN does nothing,
    // because only two classes are listed.
    EXPECT_EQ(Tap(Button::DOWN).effects, std::vector<int>{3});
    EXPECT_EQ(gMenuCursors[1], 1);
    EXPECT_EQ(Tap(Button::DOWN).effects, std::vector<int>{}) << "no third box";
    Tap(Button::CONFIRM);
    EXPECT_EQ(gMenuStates[0], 4);
    EXPECT_EQ(gMenuCursors[2], 1);
    EXPECT_EQ(Tap(Button::CANCEL).effects, std::vector<int>{1});
    EXPECT_EQ(gMenuStates[0], 1);
    EXPECT_EQ(gMenuCursors[1], 1) << "the same class still chosen";
    Tap(Button::CONFIRM);
    // The question's cursor started at 1, no. Confirming no returns to the class list with no
    // change made.
    EXPECT_EQ(Tap(Button::CONFIRM).effects, std::vector<int>{7}) << "no: back to the classes";
    EXPECT_EQ(gMenuStates[0], 1);
    EXPECT_EQ(Slot().classChanges[0], 0);

    // The member list: the other member with its pictures; CANCEL back to the hub.
    Tap(Button::CANCEL);
    // RIGHT steps to member 3 and loads that member's picture and class name image. CANCEL then
    // returns to the hub on its class change entry and loads member 0's picture again.
    const TownFrame f = Tap(Button::RIGHT);
    EXPECT_EQ(f.effects, std::vector<int>{49});
    EXPECT_EQ(f.loads, (std::vector<std::string>{"img/Chara03.tga", "img/00/ClassName03.tga"}));
    const TownFrame back = Tap(Button::CANCEL);
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::CLASS_CHANGE);
    EXPECT_EQ(back.loads, std::vector<std::string>{"img/Chara00.tga"});
}

TEST_F(ClassChange, EachStateDrawsItsPicturesWindowsAndTexts)
{
    struct Case {
        const char* what;
        int state;
        int level, changes;
        int menuTimer, screenTimer, stateTimer, cutIn;
        std::vector<std::string> drawn;
        std::vector<std::string> notDrawn;
    };
    const std::string bottom = "5:20 at -5,218";   // the bottom window's corner, 410 x 44 round (200, 240)
    // The slide draws the member at -180 for menu timer 4 and at -120 for timer 7, which is 20 px
    // a frame. It then reaches -73 at 10 and stops at -40 by 20.
    const Case cases[] = {
        {"the member sliding in", 0, 10, 0, 4, 0, 0, 0,
         {"17:0 at -180,0, mirrored", "56:36 over 0,192-180,220", "44:4 at 30,196", "56:17 over 48,155-176,186",
          "51:0 at 48,156", "57:26 at 56,172", "53:401 at 122,172", bottom, "8:0 at 6,225"},
         {"54:18 "}},
        {"the member in place", 0, 10, 0, 20, 0, 0, 0, {"17:0 at -40,0, mirrored"}, {}},
        {"on its way", 0, 10, 0, 10, 0, 0, 0, {"17:0 at -73,0, mirrored"}, {}},
        // The slide's fast first part ends at 8, the slow second one starts at 9.
        {"sliding fast, at 7", 0, 10, 0, 7, 0, 0, 0, {"17:0 at -120,0, mirrored"}, {}},
        {"the last fast step, at 8", 0, 10, 0, 8, 0, 0, 0, {"17:0 at -100,0, mirrored"}, {}},
        {"the first slow step, at 9", 0, 10, 0, 9, 0, 0, 0, {"17:0 at -80,0, mirrored"}, {}},
        {"six changes made", 0, 120, 6, 20, 0, 0, 0, {"51:7 at 48,156", "57:89 over 122,172-160,184"}, {"53:"}},
        {"six changes at the highest level", 0, 200, 6, 20, 0, 0, 0, {"51:8 at 48,156"}, {}},
        {"two classes, the first chosen, the boxes growing", 1, 10, 0, 20, 2, 0, 0,
         {"56:17 over 188,110-238,220", "8:1 at 6,225"}, {"51:1 at 196,6"}},
        {"two classes, the first chosen", 1, 10, 0, 20, 20, 0, 0,
         {"56:17 over 188,110-390,220", "51:1 at 196,6", "57:20 at 210,30", "57:21 at 210,50",
          "57:25 at 210,70", "38:2 at 258,70", "56:0 over 193,89-385,105", "56:1 over 194,90-384,104",
          "16:2 at 194,90", "51:2 at 196,116", "38:3 at 258,180", "16:3 at 194,200"},
         {"56:17 over 188,0-"}},
        {"level too low", 2, 9, 0, 20, 0, 20, 0,
         {"56:18 over 0,0-400,240", "5:20 at 30,80", "57:159 centred 200,108", "57:160 centred 200,132",
          "53:31 at 225,124", "53:30 at 236,124", bottom, "8:0 at 6,225"},
         {}},
        {"the window still opening", 2, 9, 0, 20, 0, 7, 0, {"5:20 at "}, {"57:159 "}},
        {"no change left", 3, 200, 6, 20, 0, 20, 0, {"5:20 at 30,80", "57:161 centred 200,120"}, {}},
        {"the question", 4, 10, 0, 20, 20, 20, 0,
         {"5:20 at 30,70", "57:86 centred 200,96", "57:87 centred 200,114", "57:10 centred 150,140",
          "57:11 centred 250,140", "8:1 at 6,225"},
         {}},
        {"the cut-in's boxes", 10, 10, 0, 20, 0, 0, 5, {"56:0 over 0,0-200,240", "56:42 over 0,0-200,240"},
         {"5:20 at -5,218", "8:"}},
        {"the cut-in's picture and name", 10, 10, 0, 20, 0, 0, 205,
         {"56:42 over 0,0-400,240", "4:0 part at 0,10"}, {"8:"}},
        {"done", 11, 10, 0, 20, 0, 20, 0, {"5:40 at 50,80", "57:162 centred 200,120"}, {"5:20 at -5,218", "8:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // Class 5 at six changes is a line the tree knows and that offers nothing. The other cases
        // keep class 0 with no change made.
        Line(0, c.changes, c.changes == 6 ? 5 : 0);
        Slot().carryItems[ShopItem::LEVEL_CAP] = 1;
        SetLevel(0, c.level);
        gMenuStates[0] = c.state;
        gMenuTimer = c.menuTimer;
        gScreenTimer = c.screenTimer;
        gStateTimer = c.stateTimer;
        gTownScreenFrame = c.cutIn;
        // The frame count is fixed so that animated pieces draw the same step in every case.
        gFrameCount = 7;
        const std::vector<std::string> lines = Lines(Frame());
        for (const std::string& d : c.drawn) EXPECT_TRUE(HasLine(lines, d)) << d;
        for (const std::string& d : c.notDrawn) EXPECT_FALSE(HasLine(lines, d)) << d;
    }
}

// The cases show the arrows' offset rising by one every 8 frames and going back to 0 at 24. The
// left arrow moves left by it and the mirrored right one moves right.
TEST_F(ClassChange, WithMoreThanOneMemberTheSideArrowsWiggleWhileAMemberIsChosen)
{
    Open({0, 3});
    const struct {
        int frameCount;
        int b;
    } cases[] = {{0, 0}, {8, 1}, {23, 2}, {24, 0}};
    for (const auto& c : cases) {
        gFrameCount = c.frameCount;
        const std::vector<std::string> lines = Lines(Frame());
        EXPECT_TRUE(HasLine(lines, "54:18 at " + std::to_string(10 - c.b) + ",114")) << c.frameCount;
        EXPECT_TRUE(HasLine(lines, "54:18 at " + std::to_string(160 + c.b) + ",114, mirrored")) << c.frameCount;
    }
    // State 1, a class being chosen, draws no side arrows.
    gMenuStates[0] = 1;
    EXPECT_FALSE(HasLine(Lines(Frame()), "54:18 ")) << "not while a class is chosen";
}

TEST_F(ClassChange, TheCutInMakesTheChangeAtItsFrameAndWaitsForConfirmUntilItsEnd)
{
    // Member 2 changes to class 2, the second option. LEFT moves the question's cursor from no to
    // yes.
    Open({2});
    SetLevel(2, 10);
    gBgmEnabled = 1;
    Tap(Button::CONFIRM);
    Tap(Button::DOWN);   // class 2
    Tap(Button::CONFIRM);
    Tap(Button::LEFT);   // yes
    // The stats are read before the change so that the class bonus can be checked afterwards.
    const int power = GetStat(StatKind::POWER, 2);
    const int evasion = GetStat(StatKind::EVASION, 2);
    TownFrame f = Tap(Button::CONFIRM);
    EXPECT_EQ(f.effects, (std::vector<int>{2, 107}));
    EXPECT_EQ(f.musicStops, 1);
    EXPECT_EQ(f.loads, std::vector<std::string>{"img/ClassChange02.jpg"});
    EXPECT_EQ(gMenuStates[0], 10);
    EXPECT_EQ(gActors[0].active, 1);
    EXPECT_EQ(gActors[0].type, ActorType::PARTY);
    EXPECT_EQ(gActors[0].kind, 2);
    EXPECT_EQ(gActors[0].alpha, 0) << "hidden until frame 10";

    // CutInThrough(u) returns once frame u has run. The member shows at frame 10, particles have
    // begun by 12, and flashes first appear between 90 and 92.
    CutInThrough(9);
    EXPECT_EQ(gActors[0].alpha, 0);
    EXPECT_EQ(CountEffects(EffectKind::EFFECT_PARTICLE), 0);
    CutInThrough(10);
    EXPECT_EQ(gActors[0].alpha, 255);
    EXPECT_EQ(gActors[0].frame, 56) << "character 2's pose";
    CutInThrough(12);
    EXPECT_GT(CountEffects(EffectKind::EFFECT_PARTICLE), 0);
    CutInThrough(89);
    EXPECT_EQ(CountEffects(EffectKind::EFFECT_FLASH), 0);
    CutInThrough(92);
    EXPECT_GT(CountEffects(EffectKind::EFFECT_FLASH), 0);

    // CONFIRM before the end does nothing; the change comes at frame 180 all the same.
    while (gTownScreenFrame < 179) Tap(Button::CONFIRM);
    EXPECT_EQ(gMenuStates[0], 10);
    EXPECT_EQ(Slot().classChanges[2], 0);
    CutInThrough(180);
    // At frame 180 the count becomes 1, the class becomes 2, flag 16 * 2 + 3 = 35 is learned, and
    // both stats gain class 2's bonuses.
    const SaveSlot& slot = Slot();
    EXPECT_EQ(slot.classChanges[2], 1);
    EXPECT_EQ(slot.classId[2], 2);
    EXPECT_EQ(slot.skillLearned[16 * 2 + 3], 1);
    EXPECT_EQ(GetStat(StatKind::POWER, 2), power + gClassBonuses[2][0]);
    EXPECT_EQ(GetStat(StatKind::EVASION, 2), evasion + gClassBonuses[2][1]);
    // After the victory pose the member falls 10 px a frame. It stops on the first frame below
    // 200, so its height ends in [200, 210).
    CutInThrough(190);
    EXPECT_EQ(gActors[0].action, PartyAction::VICTORY);
    const float y = gActors[0].centerY;
    CutInThrough(191);
    EXPECT_EQ(gActors[0].centerY, y + 10.0f) << "falls 10 pixels a frame";
    CutInThrough(299);
    EXPECT_GE(gActors[0].centerY, 200.0f);
    EXPECT_LT(gActors[0].centerY, 210.0f) << "stops once below 200";
    // Frames 181 to 299 leave the count at 1.
    EXPECT_EQ(slot.classChanges[2], 1) << "made once";

    // After the end, CONFIRM plays 14, clears the actors and opens state 11. The next CONFIRM
    // plays 7, restarts music 3 because music is on, and returns to the member list. One change
    // still gives two accessory slots.
    f = Tap(Button::CONFIRM);
    EXPECT_EQ(f.effects, std::vector<int>{14});
    EXPECT_EQ(gMenuStates[0], 11);
    EXPECT_EQ(gActors[0].active, 0) << "the actors cleared";
    f = Tap(Button::CONFIRM);
    EXPECT_EQ(f.effects, std::vector<int>{7});
    EXPECT_EQ(f.music, std::vector<int>{3}) << "the town's music again";
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(AccessorySlotCount(2), 2);
}

// The cut-in's picture wipes in from frame 190 and the new class's name beside it from frame 200,
// each a tenth a frame; the name is the new class's (the sixth change's own name after the last).
TEST_F(ClassChange, TheCutInWipesInItsPictureAndThenTheNewClassName)
{
    // The second case is five changes from class 3 at level 80, the level needed after five. It
    // offers only class 4, so no DOWN is needed, and its name is frame 7.
    const struct {
        const char* what;
        int changes, cls, level;
        bool down;   // the second of two classes
        int name;
    } changes[] = {
        {"the first change, to class 2", 0, 0, 10, true, 2},
        {"the sixth change, to class 4", 5, 3, 80, false, 7},
    };
    // A name of 100 x 20 centred on (290, 96) has its corner at (240, 86); the picture, 512 wide,
    // stands at (0, 10).
    const struct {
        // The picture shows a tenth of 512 per frame from 190, rounded down. At 198 that is 512 *
        // 8 / 10 = 409.6, drawn as 409. The name shows 10 of its 100 px per frame from 200.
        int u;
        int picture, name;   // widths shown, 0 when nothing is
    } frames[] = {
        {189, 0, 0},    {190, 0, 0},    {191, 51, 0},   {192, 102, 0},  {198, 409, 0},
        {199, 460, 0},  {200, 512, 0},  {201, 512, 10}, {202, 512, 20}, {203, 512, 30},
        {205, 512, 50}, {209, 512, 90}, {210, 512, 100}, {211, 512, 100}, {260, 512, 100},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        Open({2});
        Line(2, c.changes, c.cls);
        SetLevel(2, c.level);
        Tap(Button::CONFIRM);
        if (c.down) Tap(Button::DOWN);
        Tap(Button::CONFIRM);
        Tap(Button::LEFT);   // yes
        Tap(Button::CONFIRM);
        ASSERT_EQ(gMenuStates[0], 10);
        // The name's frame record is given 100 x 20 so that the drawn widths show the fraction
        // revealed.
        FrameRecord& nameFrame = gFrameRecords[SlotOf(51)][c.name];
        nameFrame.w = 100;
        nameFrame.h = 20;
        for (const auto& f : frames) {
            // The loop runs through u - 1, so the next Frame is frame u, and the assert confirms
            // it.
            CutInThrough(f.u - 1);
            ASSERT_EQ(gTownScreenFrame, f.u);
            int picture = 0, name = 0;
            for (const std::string& d : Lines(Frame())) {
                int slot = -1, frame = -1, x = -1, y = -1, left = -1, top = -1, w = -1, h = -1;
                // Only part draws match all eight fields. Image 90's part is the picture, 128
                // high, and image 51's part is the name.
                if (std::sscanf(d.c_str(), "%d:%d part at %d,%d from %d,%d size %dx%d", &slot, &frame, &x, &y, &left,
                                &top, &w, &h) != 8)
                    continue;
                if (slot == SlotOf(90)) {
                    EXPECT_EQ(d, ::Line("%d:0 part at 0,10 from 0,0 size %dx128", slot, w)) << f.u;
                    picture = w;
                } else if (slot == SlotOf(51)) {
                    EXPECT_EQ(d, ::Line("%d:%d part at 240,86 from 0,0 size %dx20", slot, c.name, w)) << f.u;
                    name = w;
                }
            }
            // A width stays 0 when that image draws no part on the frame.
            EXPECT_EQ(picture, f.picture) << "frame " << f.u;
            EXPECT_EQ(name, f.name) << "frame " << f.u;
        }
    }
}

// The cut-in's flashes land about the member's actor, standing at (200, 110) until it falls, their
// drawn distance (from 0 up to 60 px) along their drawn angle.
TEST_F(ClassChange, TheCutInsFlashesLandTheirDrawnDistanceFromTheMember)
{
    // The policy answers 0 for any draw. On the checked frame, Exactly gives the draws that
    // NearDraws(60, 1, shift) lists.
    TestRand rand;
    rand.Policy([](int) { return 0; });
    Open({0});
    SetLevel(0, 10);
    Tap(Button::CONFIRM);
    Tap(Button::CONFIRM);   // class 1
    Tap(Button::LEFT);      // yes
    Tap(Button::CONFIRM);
    for (int shift : {0, 1}) {
        const int u = 92 + 8 * shift;   // a flash frame on which no particle starts
        CutInThrough(u - 1);
        // Every actor but slot 0, the member's, is cleared, so the only flashes counted are those
        // made on frame u.
        for (int s = 1; s < kActorSlots; ++s) ClearActor(s);
        rand.Exactly(NearDraws(60, 1, shift), [this] { Frame(); });
        std::vector<const Actor*> flashes;
        for (const Actor& a : gActors)
            if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_FLASH)
                flashes.push_back(&a);
        ExpectPlacedNear(flashes, {{200, 110}}, 60, shift, "frame " + std::to_string(u));
    }
}

// A damaged save may hold a class bonus at the top of the int range: the change adds its points
// without wrapping to a negative stat.
TEST_F(ClassChange, AClassBonusAtTheTopOfTheIntRangeStaysThere)
{
    Open({0});
    SetLevel(0, 10);
    // Indices 4 * 0 + 0 and 4 * 0 + 1 are member 0's first two bonuses. The second one starts one
    // below the top, so it shows the points being added and held at INT_MAX.
    Slot().classBonus[4 * 0 + 0] = INT_MAX;
    Slot().classBonus[4 * 0 + 1] = INT_MAX - 1;
    Tap(Button::CONFIRM);
    Tap(Button::CONFIRM);   // class 1
    Tap(Button::LEFT);      // yes
    Tap(Button::CONFIRM);
    CutInThrough(180);
    ASSERT_EQ(Slot().classId[0], 1);
    EXPECT_EQ(Slot().classBonus[4 * 0 + 0], INT_MAX);
    EXPECT_EQ(Slot().classBonus[4 * 0 + 1], INT_MAX);
}

TEST_F(ClassChange, LeavingTheCutInKeepsTheMusicOffWhenItIsOff)
{
    Open({0});
    SetLevel(0, 10);
    // With music off, leaving state 11 by CANCEL plays 1 and starts no music, and the class change
    // already made stays.
    gBgmEnabled = 0;
    Tap(Button::CONFIRM);
    Tap(Button::CONFIRM);
    Tap(Button::LEFT);
    Tap(Button::CONFIRM);
    CutInThrough(300);
    Tap(Button::CONFIRM);
    EXPECT_EQ(gMenuStates[0], 11);
    const TownFrame f = Tap(Button::CANCEL);
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(f.music, std::vector<int>{});
    EXPECT_EQ(Slot().classId[0], 1);
}

TEST_F(ClassChange, AMemberInTheFourthPositionIsDrivenInTheSlotItsActorTook)
{
    // The member at position 3 is character 4. LEFT from position 0 wraps there.
    Open({0, 1, 2, 4});
    SetLevel(4, 10);
    Tap(Button::LEFT);   // wraps to position 3
    EXPECT_EQ(gMenuCursors[0], 3);
    Tap(Button::CONFIRM);
    Tap(Button::CONFIRM);
    Tap(Button::LEFT);
    Tap(Button::CONFIRM);
    EXPECT_EQ(gMenuStates[0], 10);
    // Actor slot 0 stays unused, and the fourth member's actor is slot 1, with type PARTY + 3 and
    // pose frame 43.
    EXPECT_EQ(gActors[0].active, 0) << "slot 0 takes only the first three positions";
    EXPECT_EQ(gActors[1].type, ActorType::PARTY + 3);
    CutInThrough(10);
    EXPECT_EQ(gActors[1].alpha, 255);
    EXPECT_EQ(gActors[1].frame, 43);
    CutInThrough(180);
    EXPECT_EQ(Slot().classId[4], 1);
}
