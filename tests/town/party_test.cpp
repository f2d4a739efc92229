// The party facility's menu and the training: prices, the question, quick training, refusals for
// want of money, the member and stat cursors, and what a visit's gains look like.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "state/state.h"
#include "town/party_screens.h"
#include "town/town_host.h"

namespace {

// Fixture for the training scene. Enter builds the slot and walks in through the party menu, and
// Points reads the stored training counts.
class Training : public TownHost {
protected:
    // The training of a party, entered from the party menu as the player does.
    SaveSlot& Enter(std::initializer_list<int> party, int money)
    {
        // The money is set before the scene is shown, so the first drawn frame already prices
        // against it.
        SaveSlot& slot = MakeSlot(party);
        slot.money = money;
        Show(TownScene::PARTY);
        Frame();
        // CONFIRM on the party menu's first entry goes to training and loads the first member's
        // picture. Character 2 gives "img/Chara02.tga".
        const TownFrame f = Frame({Button::CONFIRM});
        EXPECT_EQ(gTownScene, TownScene::TRAINING);
        EXPECT_EQ(f.loads, std::vector<std::string>{"img/Chara" + Two(slot.party[0]) + ".tga"});
        Frame();
        return slot;
    }
    // Pads to two digits: 2 gives "02", 12 gives "12".
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // Counts are kept per character number, not per party place, at eight entries each: character
    // 2's stat s sits at 16+s.
    static int Points(int ch, int stat) { return Slot().training[8 * ch + stat]; }
};

}  // namespace

// Power and evasion start at 500 and rise 500 a point, magic starts at 200 and rises 300, and
// speed starts at 1500 and rises 1500. Magic after 10 points costs 200+3000 = 3200. A count of
// INT_MAX prices at INT_MAX without wrapping, and a negative count prices as zero.
TEST_F(Training, PricesRiseWithThePointsBought)
{
    struct Case {
        int stat, bought, price;
    };
    const Case cases[] = {
        {TrainedStat::POWER, 0, 500},   {TrainedStat::POWER, 2, 1500},  {TrainedStat::EVASION, 0, 500},
        {TrainedStat::EVASION, 3, 2000}, {TrainedStat::MAGIC, 0, 200},   {TrainedStat::MAGIC, 1, 500},
        {TrainedStat::MAGIC, 10, 3200},  {TrainedStat::SPEED, 0, 1500},  {TrainedStat::SPEED, 1, 3000},
        {TrainedStat::SPEED, INT_MAX, INT_MAX},   // from a damaged file: a count no one can pay for
        {TrainedStat::MAGIC, -5, 200},            // and a negative one, never a price below the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrainingPrice(c.stat, c.bought), c.price) << c.stat << " after " << c.bought;
}

TEST_F(Training, BuyingAfterAYesRaisesTheStatAndMarksTheGainOfThisVisit)
{
    // Party of characters 0 and 2: two members across (gMenuCount) and four stats down
    // (gMenuCount2).
    SaveSlot& slot = Enter({0, 2}, 1200);
    const int power = GetStat(StatKind::POWER, 0);
    EXPECT_EQ(gMenuCount, 2);
    EXPECT_EQ(gMenuCount2, 4);

    // Unlike the shop's question, this one opens on no (cursor 1).
    TownFrame f = Frame({Button::CONFIRM});
    EXPECT_EQ(f.effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 1) << "the question";
    EXPECT_EQ(gMenuCursors[7], 1) << "opens on no";
    Frame();
    // LEFT moves to yes with sound 3.
    EXPECT_EQ(Frame({Button::LEFT}).effects, std::vector<int>{3});
    Frame();
    f = Frame({Button::CONFIRM});
    // The yes plays sound 14 and pays 1200−500 = 700. It adds one stored point, one to the stat
    // and one to this visit's gains, and restarts the screen frame at 1.
    EXPECT_EQ(f.effects, std::vector<int>{14});
    EXPECT_EQ(gMenuStates[0], 0);
    EXPECT_EQ(slot.money, 700);
    EXPECT_EQ(Points(0, TrainedStat::POWER), 1);
    EXPECT_EQ(GetStat(StatKind::POWER, 0), power + 1);
    EXPECT_EQ(gTrainingGains[0][TrainedStat::POWER], 1);
    EXPECT_EQ(gTownScreenFrame, 1) << "the gain mark grows again";
    Frame();
    EXPECT_EQ(gTrainingPrices[TrainedStat::POWER], 1000) << "the next point's price";

    // The second power point costs 1,000: refused with the money message.
    f = Frame({Button::CONFIRM});
    EXPECT_EQ(f.effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 2);
    EXPECT_EQ(slot.money, 700);
    Frame();
    // CANCEL closes the message with sound 1, back to choosing.
    EXPECT_EQ(Frame({Button::CANCEL}).effects, std::vector<int>{1});
    EXPECT_EQ(gMenuStates[0], 0);

    // A no buys nothing.
    Frame();
    // Two single presses with empty frames between them: power, then evasion, then magic.
    Frame({Button::DOWN});
    Frame();
    Frame({Button::DOWN});   // magic, 200
    EXPECT_EQ(gMenuCursors[1], TrainedStat::MAGIC);
    Frame();
    Frame({Button::CONFIRM});
    Frame();
    // CONFIRM on the question's starting no plays sound 1 and buys nothing.
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{1});
    EXPECT_EQ(slot.money, 700);
    EXPECT_EQ(Points(0, TrainedStat::MAGIC), 0);

    // The next member: sound 49 and its picture.
    Frame();
    // RIGHT goes to member 1 (character 2), playing sound 49 and loading its picture. Magic stays
    // at 200 because character 2 has no magic points.
    f = Frame({Button::RIGHT});
    EXPECT_EQ(f.effects, std::vector<int>{49});
    EXPECT_EQ(f.loads, std::vector<std::string>{"img/Chara02.tga"});
    EXPECT_EQ(gMenuCursors[0], 1);
    EXPECT_EQ(gTrainingPrices[TrainedStat::MAGIC], 200);

    // Leaving forgets this visit's gains and goes back to the party menu on its first entry.
    Frame();
    // CANCEL returns to the party menu on its first entry. This visit's gains are cleared, but the
    // stored point stays.
    f = Frame({Button::CANCEL});
    EXPECT_EQ(f.effects, std::vector<int>{1});
    EXPECT_EQ(gTownScene, TownScene::PARTY);
    EXPECT_EQ(gMenuCursors[0], 0);
    EXPECT_EQ(gTrainingGains[0][TrainedStat::POWER], 0);
    EXPECT_EQ(Points(0, TrainedStat::POWER), 1) << "the point itself stays";
}

// Each case re-enters the scene and forces the state. The gain digit comes from 416+gain, so a
// gain of 2 is 53:418 at evasion's row 76. Money 1200 is drawn as digits 1,2,0,0 at 14-pixel steps
// from x 272.
TEST_F(Training, EachStateDrawsTheMemberTheStatsThePriceTheMoneyAndItsWindow)
{
    struct Case {
        const char* what;
        int state;
        int money;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"choosing", 0, 1200,
         {"0:0 over 0,0-400,240", "40:0 at -40,0, mirrored", "54:18 at 10,114", "54:18 at 160,114, mirrored",
          "44:54 centred 300,22", "57:20 at 240,56", "57:21 at 240,76", "57:22 at 240,96", "57:23 at 240,116",
          "54:22 at 220,74, mirrored", "57:80 at 230,150", "54:3 at 222,170", "53:1 at 272,175",
          "53:2 at 286,175", "53:0 at 300,175", "53:0 at 314,175", "54:10 centred 352,80",
          "53:418 at 370,76", "lower 56:19 over 8,29-109,33"}},
        {"the question", 1, 1200,
         {"56:20 over 0,0-400,240", "5:30 at 30,80", "57:174 centred 200,106", "57:10 centred 150,134",
          "57:11 centred 250,134"}},
        {"not enough money", 2, 300, {"56:18 over 0,0-400,240", "5:10 at 50,90", "57:84 centred 200,120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter({0, 2}, c.money);
        // The gain is set directly, so evasion shows the mark and its digit without a purchase.
        gTrainingGains[0][TrainedStat::EVASION] = 2;   // bought in this visit
        gMenuCursors[1] = TrainedStat::EVASION;
        gMenuStates[0] = c.state;
        // The timers and counters are pinned, so each run draws the same lines.
        gMenuTimer = 20;
        gStateTimer = 20;
        gTownScreenFrame = 20;
        gFrameCount = 7;
        const std::vector<std::string> lines = Lines(Frame());
        for (const std::string& d : c.drawn) EXPECT_TRUE(HasLine(lines, d)) << d;
    }
}

// The cursor is still on power after Enter, so power's mark is the one drawn scaled (0.4 at screen
// frame 4). Speed's gain of 3 draws digit 419 at speed's row 116.
TEST_F(Training, TheGainMarkOfTheChosenStatGrowsAndThePriceTurnsRedWithoutTheMoney)
{
    Enter({0}, 400);
    gTrainingGains[0][TrainedStat::POWER] = 1;
    gTrainingGains[0][TrainedStat::SPEED] = 3;
    gTownScreenFrame = 4;
    gFrameCount = 7;
    const std::vector<std::string> lines = Lines(Frame());
    EXPECT_TRUE(HasLine(lines, "54:10 centred 352,60 scale 0.4")) << "the chosen stat's mark grows";
    EXPECT_TRUE(HasLine(lines, "54:10 centred 352,120 scale 1 ")) << "the others' stand whole";
    EXPECT_TRUE(HasLine(lines, "53:417 at 370,56"));
    EXPECT_TRUE(HasLine(lines, "53:419 at 370,116"));
    EXPECT_FALSE(HasLine(lines, "54:10 centred 352,80")) << "nothing bought there";
    EXPECT_FALSE(HasLine(lines, "54:18 ")) << "no side arrows for a party of one";
    // The first power point's 500 costs more than the 400 there are: its digits from 416.
    bool red = false;
    // The price row is the line at y 151. Digit sprite 421 is 416+5, the first digit of 500 in the
    // short-of-money set.
    for (const std::string& l : lines) red = red || (l.rfind("53:421 at ", 0) == 0 && l.find(",151") != std::string::npos);
    EXPECT_TRUE(red);
}

TEST_F(Training, QuickTrainingBuysAtOnceAndMoneyExactlyThePriceIsEnough)
{
    struct Case {
        int money;
        bool bought;
    };
    // Speed costs 1500 for character 1 with no points: exactly 1500 buys and leaves 0, and 1499
    // opens the message.
    for (const Case c : {Case{1500, true}, Case{1499, false}}) {
        SCOPED_TRACE(c.money);
        SaveSlot& slot = Enter({1}, c.money);
        // The option is set after Enter and is read at the CONFIRM.
        slot.options[GameOption::QUICK_TRAINING] = 1;
        for (int k = 0; k < 3; ++k) {   // down to speed
            Frame({Button::DOWN});
            Frame();
        }
        const TownFrame f = Frame({Button::CONFIRM});
        // Quick training skips the question, so a purchase plays 7 then 14 in the same frame.
        EXPECT_EQ(f.effects, c.bought ? (std::vector<int>{7, 14}) : (std::vector<int>{7}));
        EXPECT_EQ(gMenuStates[0], c.bought ? 0 : 2);
        EXPECT_EQ(slot.money, c.bought ? 0 : c.money);
        EXPECT_EQ(Points(1, TrainedStat::SPEED), c.bought ? 1 : 0);
        EXPECT_EQ(gMenuCount, 1);
        // With one member, RIGHT moves nothing and plays no sound.
        EXPECT_EQ(Frame({Button::RIGHT}).effects, std::vector<int>{}) << "a party of one has no other member";
    }
}

// The party menu has two entries: the second leads to the equipment, and cancelling from there
// returns to that entry.
TEST_F(Training, ThePartyMenuLeadsToTheEquipmentAndBackToTheHub)
{
    MakeSlot({0});
    Show(TownScene::PARTY);
    Frame();
    EXPECT_EQ(Frame({Button::DOWN}).effects, std::vector<int>{3});
    EXPECT_EQ(gMenuCount, 2);
    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{7});
    EXPECT_EQ(gTownScene, TownScene::EQUIPMENT);
    Frame();
    Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::PARTY);
    EXPECT_EQ(gMenuCursors[0], 1) << "back on the equipment entry";
    Frame();
    Frame({Button::CANCEL});
    EXPECT_EQ(gTownScene, TownScene::HUB);
    EXPECT_EQ(gMenuCursors[0], HubEntry::PARTY);
}

// Power costs 500+500×points. Character 2 at 10 points costs 5500, more than 1000, so the press is
// refused. Character 0 at 10 points also costs 5500, but the cursor has moved off it, so 6000 buys
// character 2's 500-point price and leaves 5500.
TEST_F(Training, AConfirmWithTheMemberKeyPaysTheNewMembersPriceAndTheMoneyNeverGoesBelowZero)
{
    // Member 0 (character 0) and member 1 (character 2) at different prices for a power point;
    // RIGHT and CONFIRM pressed in the same frame.
    struct Case {
        const char* what;
        bool quick;
        int money;
        int boughtBefore0, boughtBefore1;   // power points each member already has
        int state;                          // after the press
        int moneyAfter;                     // after a yes to the question, if one opened
        int pointsAfter1;
    };
    const Case cases[] = {
        {"quick, the new member too dear", true, 1000, 0, 10, 2, 1000, 10},
        {"quick, the new member cheaper", true, 6000, 10, 0, 0, 5500, 1},
        {"asked, the new member too dear", false, 1000, 0, 10, 2, 1000, 10},
        {"asked, the new member cheaper", false, 6000, 10, 0, 1, 5500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot& slot = Enter({0, 2}, c.money);
        slot.options[GameOption::QUICK_TRAINING] = c.quick ? 1 : 0;
        slot.training[8 * 0 + TrainedStat::POWER] = c.boughtBefore0;
        slot.training[8 * 2 + TrainedStat::POWER] = c.boughtBefore1;
        Frame();
        Frame({Button::RIGHT, Button::CONFIRM});
        EXPECT_EQ(gMenuCursors[0], 1);
        EXPECT_EQ(gMenuStates[0], c.state);
        // The question opens on no, so LEFT moves to yes before the CONFIRM.
        if (gMenuStates[0] == 1) {   // the question: yes
            Frame();
            Frame({Button::LEFT});
            Frame();
            Frame({Button::CONFIRM});
        }
        EXPECT_EQ(slot.money, c.moneyAfter);
        EXPECT_GE(slot.money, 0);
        EXPECT_EQ(Points(2, TrainedStat::POWER), c.pointsAfter1);
        EXPECT_EQ(Points(0, TrainedStat::POWER), c.boughtBefore0) << "member 0 gets nothing";
    }
}

// The question opened with 1000 against a 500 price. The money then drops to 300 while the
// question is open.
TEST_F(Training, AYesTestsTheMoneyAgain)
{
    SaveSlot& slot = Enter({0}, 1000);
    Frame({Button::CONFIRM});
    ASSERT_EQ(gMenuStates[0], 1) << "the question";
    slot.money = 300;   // less than the 500 asked while the question stood
    Frame();
    Frame({Button::LEFT});
    Frame();
    // The yes checks the money again and opens the message instead of buying. The state timer
    // starts over at 1, and nothing is paid.
    const TownFrame f = Frame({Button::CONFIRM});
    EXPECT_EQ(f.effects, std::vector<int>{7});
    EXPECT_EQ(gMenuStates[0], 2) << "the not-enough-money message";
    EXPECT_EQ(gStateTimer, 1);
    EXPECT_EQ(slot.money, 300);
    EXPECT_EQ(Points(0, TrainedStat::POWER), 0);
}
