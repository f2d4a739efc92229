// The party's formation: who may be chosen, taking a member out, the leader's switch, the
// accessories given back (and refused when the stock is full), the closing of gaps, what counts
// as a changed party, and the way back to the guild.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

class PartyFormation : public TownHost {
protected:
    // The formation on a party, with the leader's switch on or off.
    void Open(std::initializer_list<int> party, bool leaderSwitch)
    {
        MakeSlot(party);
        Slot().carrySwitches[8] = leaderSwitch ? 1 : 0;
        Show(TownScene::FORMATION);
        Frame();
    }
    // Chooses position p and then candidate entry e (counted from the first, wrapping left).
    TownFrame Choose(int p, int e)
    {
        gMenuCursors[0] = p;
        Frame({Button::CONFIRM});
        Frame();
        gMenuCursors[1] = e;
        return Frame({Button::CONFIRM});
    }
    static std::vector<int> Party()
    {
        return {Slot().party[0], Slot().party[1], Slot().party[2], Slot().party[3]};
    }
    static std::vector<int> Candidates()
    {
        std::vector<int> out;
        for (int c : gFormationCandidates) {
            if (c == -1) break;
            out.push_back(c);
        }
        return out;
    }
    static void Wear(int ch, std::initializer_list<int> accessories)
    {
        int k = 0;
        for (int a : accessories) Slot().accessorySlots[4 * ch + k++] = a;
    }
};

}  // namespace

TEST_F(PartyFormation, TakingOutTheLeaderClosesRanksAndGivesBackEveryAccessory)
{
    Open({2, 0, 4}, true);
    Wear(2, {3, 7, -1, 3});
    Slot().accessoryStock[3] = 5;
    Slot().accessoryStock[7] = 0;
    Frame({Button::CONFIRM});
    EXPECT_EQ(gMenuStates[0], 1);
    Frame();
    EXPECT_EQ(Candidates(), (std::vector<int>{1, 3}));
    EXPECT_EQ(gMenuCount2, 3) << "two candidates and the take-out entry";
    EXPECT_EQ(Frame({Button::LEFT}).effects, std::vector<int>{49});
    EXPECT_EQ(gMenuCursors[1], 2);
    const TownFrame out = Frame({Button::CONFIRM});
    EXPECT_EQ(out.effects, std::vector<int>{2});
    EXPECT_EQ(Party(), (std::vector<int>{0, 4, -1, -1}));
    EXPECT_EQ(Slot().accessoryStock[3], 7);
    EXPECT_EQ(Slot().accessoryStock[7], 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Slot().accessorySlots[8 + k], -1);
    EXPECT_EQ(Slot().partyChanged, 0) << "a change of the leader's place alone";
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_TRUE(out.Loaded("img/Chara00.tga")) << "the position's new member";
}

TEST_F(PartyFormation, WhatAChoiceDoesByPositionAndEntry)
{
    struct Case {
        const char* what;
        std::vector<int> party;
        int position, entry;
        std::vector<int> wantParty;
        int wantChanged;
        int wantEntries;   // candidate entries while choosing
    };
    const Case cases[] = {
        {"a candidate for the leader", {2, 0, 4}, 0, 1, {3, 0, 4, -1}, 0, 3},
        {"a candidate for position 1", {2, 0, 4}, 1, 0, {2, 1, 4, -1}, 1, 3},
        {"position 2 taken out", {2, 0, 4}, 2, 2, {2, 0, -1, -1}, 1, 3},
        {"an empty position 2 filled", {2, 0}, 2, 1, {2, 0, 3, -1}, 1, 3},
        {"an empty position 2 steps up to 1", {2}, 2, 0, {2, 0, -1, -1}, 1, 4},
        {"a party of one offers no take-out", {2}, 0, 3, {4, -1, -1, -1}, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame();
        MakeSlot({});
        for (size_t p = 0; p < c.party.size(); ++p) Slot().party[p] = c.party[p];
        Slot().carrySwitches[8] = 1;
        Show(TownScene::FORMATION);
        gMenuCursors[0] = c.position;
        Frame({Button::CONFIRM});
        Frame();
        EXPECT_EQ(gMenuCount2, c.wantEntries);
        gMenuCursors[1] = c.entry;
        EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{2});
        EXPECT_EQ(Party(), c.wantParty);
        EXPECT_EQ(Slot().partyChanged, c.wantChanged);
    }
}

TEST_F(PartyFormation, TheLeaderChangesOnlyWithItsSwitchOrInDebugMode)
{
    Open({2, 0}, false);
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{12});
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(gFormationRefusal, 1);
    EXPECT_TRUE(HasLine(Lines(Frame()), "44:32 part at 130,52")) << "the refusal shows";
    EXPECT_EQ(gFormationRefusal, 2);
    EXPECT_EQ(Frame({Button::RIGHT}).effects, std::vector<int>{49});
    EXPECT_EQ(gFormationRefusal, 0) << "a move clears it";
    EXPECT_EQ(gMenuCursors[0], 1);
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7}) << "other positions are free";
    Frame();
    Frame({Button::CANCEL});
    EXPECT_EQ(gMenuStates[0], 0);

    gMenuCursors[0] = 0;
    gDebugMode = 1;
    Frame();
    const TownFrame debug = Frame({Button::CONFIRM});
    gDebugMode = 0;
    EXPECT_EQ(debug.effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 1);
    EXPECT_EQ(debug.loads, std::vector<std::string>{"img/Chara01.tga"}) << "the first candidate";
}

TEST_F(PartyFormation, AMemberWhoseAccessoriesWouldOverfillTheStockStays)
{
    struct Case {
        int stock3;   // two of accessory 3 worn, and one of 7
        int stock7;
        bool allowed;
    };
    for (const Case& c : {Case{97, 98, true}, Case{98, 0, false}, Case{0, 99, false}}) {
        SCOPED_TRACE(c.stock3);
        Open({2, 0, 4}, true);
        Wear(0, {3, 7, 3, -1});
        Slot().accessoryStock[3] = c.stock3;
        Slot().accessoryStock[7] = c.stock7;
        const TownFrame f = Choose(1, 0);
        EXPECT_EQ(f.effects, std::vector<int>{c.allowed ? 2 : 12});
        EXPECT_EQ(Slot().party[1], c.allowed ? 1 : 0);
        EXPECT_EQ(Slot().accessoryStock[3], c.allowed ? 99 : c.stock3);
        EXPECT_EQ(Slot().accessoryStock[7], c.allowed ? 99 : c.stock7);
        EXPECT_EQ(Slot().accessorySlots[0], c.allowed ? -1 : 3);
        EXPECT_EQ(gMenuStates[0], c.allowed ? 0 : 1) << "a refusal keeps the candidate list open";
        Frame();
        EXPECT_EQ(Slot().accessoryStock[3], c.allowed ? 99 : c.stock3) << "nothing lost to the cap";
    }
}

TEST_F(PartyFormation, LeavingLoadsTheNewPartysSheetsAndTheReceptionistBack)
{
    Open({2, 0}, true);
    Choose(1, 0);   // character 1 in place of 0
    Frame();
    const TownFrame back = Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::GUILD);
    EXPECT_EQ(gMenuCursors[0], 0);
    EXPECT_EQ(back.effects, std::vector<int>{1});
    EXPECT_EQ(back.loads, (std::vector<std::string>{"img/Player02_00.tga", "img/Player01_00.tga", "img/Color.tga",
                                                    "img/Chara06.tga"}));
    EXPECT_EQ(gPartySize, 2);
}

TEST_F(PartyFormation, ThePanelsShowThePositionAndTheCandidate)
{
    Open({2, 0}, true);
    Wear(2, {4, -1, -1, -1});
    gMenuTimer = 20;
    std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "17:0 at -40,0, mirrored")) << "the member slid in";
    EXPECT_TRUE(HasLine(lines, "8:6 at 6,225")) << "the notice that accessories go back";
    EXPECT_TRUE(HasLine(lines, "lower 56:19 over 8,29-109,33")) << "the panel column's frame";
    EXPECT_FALSE(HasLine(lines, "18:0 ")) << "no candidate yet";

    // Position 2 is empty; choosing for it shows the first candidate sliding in.
    Frame({Button::LEFT});
    EXPECT_EQ(gMenuCursors[0], 2);
    gMenuTimer = 20;
    lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "57:82 centred 93,122")) << "the empty place";
    EXPECT_FALSE(HasLine(lines, "8:6 at 6,225"));
    Frame({Button::CONFIRM});
    gCursorTimer = 20;
    lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "18:0 at 190,0"));
    EXPECT_TRUE(HasLine(lines, "lower 56:19 over 212,29-313,33"));
    EXPECT_TRUE(HasLine(lines, "20:26 centred 200,122")) << "the arrow between the panels";

    // Position 1's member may leave: the entry after the candidates takes it out, with the
    // arrow between the panels all the same.
    Frame({Button::CANCEL});
    gMenuCursors[0] = 1;
    Frame({Button::CONFIRM});
    gMenuCursors[1] = 3;   // candidates 1, 3 and 4, then the take-out entry
    gCursorTimer = 20;
    gFrameCount = 30;      // no flick
    lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "57:83 centred 313,122"));
    EXPECT_FALSE(HasLine(lines, "18:0 "));
    EXPECT_TRUE(HasLine(lines, "20:26 centred 200,122 scale 1"));
}

// The arrow between the panels, while a candidate is chosen, flicks once a second: on the first
// 12 frames of each 60 it turns 12/256 of a turn further each frame (132/256 on the last of
// them), and rests unturned for the other 48.
TEST_F(PartyFormation, TheArrowBetweenThePanelsFlicksOnTheFirstTwelveFramesOfEachSecond)
{
    Open({2, 0, 4}, true);
    // The arrow's turn in 1/256 of a turn as one frame draws it; -1 when it is not drawn.
    auto arrowTurn = [this](int frameCount) {
        gFrameCount = frameCount;
        for (const FrameDrawCall& d : Frame().Of(SlotOf(TownImage::CITY_COMMON))) {
            if (d.frame != 26) continue;
            EXPECT_EQ(Describe(d), "20:26 centred 200,122 scale 1 mirror 0");
            return static_cast<int>(std::lround(d.args[3] * 256.0 / (2.0 * M_PI)));
        }
        return -1;
    };
    gMenuCursors[0] = 1;
    EXPECT_EQ(arrowTurn(5), -1) << "not while a position is chosen";
    Frame({Button::CONFIRM});
    ASSERT_EQ(gMenuStates[0], 1);
    const int turns[][2] = {
        {0, 0},   {1, 12},  {6, 72},   {11, 132}, {12, 0},    {30, 0},   {59, 0},
        {60, 0},  {61, 12}, {71, 132}, {72, 0},   {6011, 132}, {6012, 0},
    };
    for (const auto& t : turns) EXPECT_EQ(arrowTurn(t[0]), t[1]) << "frame count " << t[0];
}
