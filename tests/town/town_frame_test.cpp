// What every town frame does whatever the screen (the party panel's page keys, full HP), the
// manual, and the pieces the town's screens share (talk lines, row reveals, menu plates, growing
// windows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

class TownFrameTest : public TownHost {};

}  // namespace

TEST_F(TownFrameTest, ThePanelPageKeysWorkOnEveryTownScreenAlsoDuringAStoryEvent)
{
    // Every named town scene plus the raw value 11, each run with and without a story event.
    const int scenes[] = {TownScene::HUB,       TownScene::MANUAL,   TownScene::NEW_GAME_INTRO,
                          TownScene::DUNGEON_SELECT, TownScene::DUNGEON_TITLE, TownScene::GUILD,
                          TownScene::ITEM_SHOP, TownScene::WORKSHOP, TownScene::PARTY,
                          TownScene::CLASS_CHANGE, TownScene::MATERIAL_HINTS, TownScene::EQUIPMENT,
                          TownScene::ACCESSORY_CRAFT, TownScene::SYNTHESIS, TownScene::BESTIARY,
                          TownScene::TRAINING, 11};
    for (int scene : scenes) {
        for (bool event : {false, true}) {
            SCOPED_TRACE(scene);
            SCOPED_TRACE(event);
            Show(scene);
            // Clears the intro timer and any event from the previous pass, so only the event state
            // asked for holds.
            gIntroTimer = 0;
            ResetEvent();
            if (event) BeginEvent(StoryEvent::NEW_GAME);
            gPanelPage = 0;
            // A fresh A sets page 2 with sound 27, and a fresh S sets page 0. When both are
            // pressed, A's page is the one kept.
            EXPECT_EQ(Frame({Button::A}).effects, std::vector<int>{27});
            EXPECT_EQ(gPanelPage, 2);
            EXPECT_EQ(Frames(5, {Button::A}).effects, std::vector<int>{}) << "once per press";
            EXPECT_EQ(Frame({Button::S}).effects, std::vector<int>{27});
            EXPECT_EQ(gPanelPage, 0);
            EXPECT_EQ(Frame({Button::A, Button::S}).effects, std::vector<int>{27}) << "A wins";
            EXPECT_EQ(gPanelPage, 2);
            // An empty frame releases the keys, so the next pass's first A counts as a fresh
            // press.
            Frame();
        }
    }
}

TEST_F(TownFrameTest, TheWholePartyIsAtFullHpAndAnUnknownScreenRunsOnlyTheUpkeep)
{
    SaveSlot& slot = MakeSlot({0, 2, 4});
    // All five characters, in the party or not, start at 0 HP and must come out at GetMaxHp.
    for (int ch = 0; ch < 5; ++ch) slot.hp[ch] = 0;
    // -1 marks the skill counts as unbuilt, so a value of 0 or more afterwards proves the upkeep
    // rebuilt them.
    gSkillCounts[0] = -1;
    // No town screen runs for 19: the frame draws nothing, yet the upkeep runs and
    // gTownScreenFrame counts up to 1.
    Show(19);
    const TownFrame f = Frame();
    for (int ch = 0; ch < 5; ++ch) EXPECT_EQ(slot.hp[ch], GetMaxHp(ch)) << ch;
    EXPECT_TRUE(f.draws.empty()) << "no screen ran";
    EXPECT_EQ(gTownScreenFrame, 1);
    EXPECT_GE(gSkillCounts[0], 0) << "the skill lists were built";
}

TEST_F(TownFrameTest, TheManualTurnsItsPagesAndLeavesThePictureSlotBlank)
{
    // With the hub's cursor on the workshop entry, SPACE still opens the manual with sound 6.
    gMenuCursors[0] = HubEntry::WORKSHOP;
    EXPECT_EQ(Frame({Button::SPACE}).effects, std::vector<int>{6});
    EXPECT_EQ(gTownScene, TownScene::MANUAL);
    // The first frame in the manual loads page 1's picture and sets gManualLoaded.
    TownFrame f = Frame();
    EXPECT_TRUE(f.Loaded("img/00/Manual00.jpg"));
    EXPECT_EQ(gManualLoaded, 1);
    std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "55:0 at 0,0"));
    EXPECT_FALSE(HasLine(lines, "lower 0:")) << "no status panel (its plates)";
    // Page 1's number raised in the other digit row, 20 pixels apart.
    EXPECT_TRUE(HasLine(lines, "lower 53:511 at"));
    EXPECT_TRUE(HasLine(lines, "lower 53:522 at"));

    // A fresh LEFT on page 1 shows page 15; RIGHT there shows page 1 again.
    f = Frame({Button::LEFT});
    EXPECT_EQ(gMenuCursors[0], 14);
    EXPECT_EQ(f.effects, std::vector<int>{3});
    EXPECT_TRUE(f.Loaded("img/00/Manual14.jpg"));
    Frame();
    EXPECT_TRUE(Frame({Button::RIGHT}).Loaded("img/00/Manual00.jpg"));
    EXPECT_EQ(gMenuCursors[0], 0);
    // Empty frames between presses keep each key press fresh.
    Frame();
    // Held: stops at the last page.
    Frames(80, {Button::RIGHT});
    EXPECT_EQ(gMenuCursors[0], 14);
    Frame();
    // Other keys do nothing here.
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{});
    EXPECT_EQ(Frame({Button::C}).effects, std::vector<int>{});

    // CANCEL plays sound 1, returns to the hub, and gives the page's image slot the colour cells
    // back.
    f = Frame({Button::CANCEL});
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_TRUE(f.Loaded("img/Color.tga")) << "the page's slot gets the colour cells back";
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gManualLoaded, 0);
    EXPECT_EQ(gMenuCursors[0], 0);
    Frame();
    Frame({Button::SPACE});
    // Reopening resets the page index, so the manual starts on page 1 again.
    EXPECT_TRUE(Frame().Loaded("img/00/Manual00.jpg")) << "the manual opens on page 1 again";
}

TEST_F(TownFrameTest, TalkLinesAreUncoveredFromTheLeftOnceTheFooterIsIn)
{
    struct Case {
        int footer, frame;    // the footer's count before this draw counts it up
        int cover0, cover1;   // where the covers of lines 0 and 1 begin; -1 no lines drawn
    };
    const Case cases[] = {
        {6, 10, -1, -1},   {7, 0, 24, 24},    {7, 1, 92, 24},    {7, 5, 360, 24},
        {7, 6, 360, 92},   {7, 10, 360, 360}, {7, 100000, 360, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        gFooterIconFrames = c.footer;
        gTownScreenFrame = c.frame;
        // Calls DrawTalkFooter directly and records only its draws, outside any screen.
        const std::vector<std::string> lines = Describe(Recorded([] { DrawTalkFooter(0, 1); }));
        EXPECT_EQ(HasLine(lines, "7:2 at 24,200"), c.cover0 >= 0);
        EXPECT_EQ(HasLine(lines, "7:3 at 24,215"), c.cover0 >= 0);
        if (c.cover0 < 0) continue;
        EXPECT_TRUE(HasLine(lines, "56:0 over " + std::to_string(c.cover0) + ",200-360,214"));
        EXPECT_TRUE(HasLine(lines, "56:0 over " + std::to_string(c.cover1) + ",215-360,229"));
    }
}

TEST_F(TownFrameTest, RowsAndWindowsOpenByTheirFrames)
{
    // The reveal grows 0.1 a frame to 0.8 at frame 8, then by the second argument per frame: 0.8 +
    // 4 * 0.025 = 0.9 at frame 12. At frame 16, 0.8 + 8 * 0.03 = 1.04 is held at 1.0.
    EXPECT_FLOAT_EQ(RowReveal(0, 0.025f), 0.0f);
    EXPECT_FLOAT_EQ(RowReveal(3, 0.025f), 0.3f);
    EXPECT_FLOAT_EQ(RowReveal(8, 0.025f), 0.8f);
    EXPECT_FLOAT_EQ(RowReveal(12, 0.025f), 0.9f);
    EXPECT_FLOAT_EQ(RowReveal(16, 0.03f), 1.0f);
    EXPECT_FLOAT_EQ(RowReveal(1000, 0.025f), 1.0f);

    // The width grows 45 a frame (225 at 5, 270 at 6), then 16 a frame (318 at 9). It stops at
    // 320, which a huge frame count also gives.
    const GrowingWidth hub = {45, 16, 174, 320};
    EXPECT_EQ(GrownWidth(hub, 0), 0);
    EXPECT_EQ(GrownWidth(hub, 5), 225);
    EXPECT_EQ(GrownWidth(hub, 6), 270);
    EXPECT_EQ(GrownWidth(hub, 9), 318);
    EXPECT_EQ(GrownWidth(hub, 10), 320);
    EXPECT_EQ(GrownWidth(hub, 2000000000), 320) << "a long wait";

    // Menu plates: row 1 begins at gMenuTimer 2, grows for 8 frames, then its label is centred.
    gFrameRecords[35][21].w = 200;
    gFrameRecords[35][21].h = 24;
    gFrameRecords[44][11].w = 100;
    gFrameRecords[44][11].h = 16;
    auto plate = [&](int timer) {
        gMenuTimer = timer;
        return Describe(Recorded([] { DrawMenuRowPlate(1, 66, 11); }));
    };
    // Timer 1 is before row 1's start at 2, so nothing is drawn. At timer 5 the plate and label
    // are cut to 60 and 30 pixels. By 12 the plate is 172 wide and the label is drawn whole,
    // centred.
    EXPECT_TRUE(plate(1).empty());
    EXPECT_EQ(plate(5), (std::vector<std::string>{"35:21 part at 22,60 from 0,0 size 60x24",
                                                  "44:11 part at 30,62 from 0,0 size 30x16"}));
    EXPECT_EQ(plate(12), (std::vector<std::string>{"35:21 part at 22,60 from 0,0 size 172x24",
                                                   "44:11 centred 110,72 scale 1 mirror 0"}));
}
