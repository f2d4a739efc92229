// The award list: its price rule, the moves of its grid cursor, the bonus pictures, buying with
// its question and refusals, the badges and sparkles as it opens, and that it never saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "shell/draw_log.h"
#include "state/save_bytes.h"
#include "state/title_kit.h"

namespace {

class AwardList : public TitleFixture {
protected:
    // From the main menu's award row into the list's first frame, with the given awards earned.
    void EnterAwardList(std::vector<int> earned)
    {
        ToMainMenu();
        for (int a : earned) gPlayingLevel[a] = 1;
        gTitleMenuCursor[0] = 3;
        Press(Button::CONFIRM);
        ASSERT_EQ(gTitleState, TitleState::AWARD_LIST);
    }
    int& Cursor() { return gTitleMenuCursor[0]; }
    int& Choice() { return gTitleMenuCursor[2]; }
    int& SubState() { return gTitleSubState[0]; }

    std::vector<std::string> SaveFiles()
    {
        return {ReadFile("SaveData/CommonData.dat"), ReadFile("SaveData/PlayingLevel.dat"),
                ReadFile("SaveData/SaveData00.dat")};
    }
    static int Flashes()
    {
        int n = 0;
        for (const Actor& a : gActors) n += a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_FLASH;
        return n;
    }
};

}  // namespace

TEST_F(AwardList, ThePriceRisesWithEveryAwardHeldButTheAllAwardsFlag)
{
    EnterAwardList({0, 5});
    Frame();
    EXPECT_EQ(gAwardPrice, 2500);
    gPlayingLevel[Award::ALL_AWARDS] = 1;
    Frame();
    EXPECT_EQ(gAwardPrice, 2500);
    gPlayingLevel[Award::ALL_AWARDS] = 0;

    gCommonData.syega = 2500;
    Cursor() = 7;
    Press(Button::CONFIRM);
    ASSERT_EQ(SubState(), 2);
    Press(Button::LEFT);
    Press(Button::CONFIRM);
    EXPECT_EQ(gCommonData.syega, 0);
    EXPECT_EQ(gAwardPrice, 2500);   // counted at the start of the frame
    Frame();
    EXPECT_EQ(gAwardPrice, 3000);
}

TEST_F(AwardList, TheCursorMovesWithinColumnsAndRowsAndWraps)
{
    EnterAwardList({0});
    const struct {
        int from;
        int button;
        int hold;
        int to;
    } moves[] = {
        {12, Button::DOWN, 1, 23},  {13, Button::DOWN, 1, 2},   {23, Button::DOWN, 1, 1},
        {0, Button::DOWN, 1, 11},   {11, Button::DOWN, 1, 22},  {22, Button::DOWN, 1, 0},
        {1, Button::UP, 1, 23},     {5, Button::UP, 1, 16},     {16, Button::UP, 1, 5},
        {22, Button::UP, 1, 11},    {5, Button::DOWN, 2, 5},    // up and down do not repeat
        {22, Button::LEFT, 1, 23},  {23, Button::LEFT, 1, 22},  {0, Button::LEFT, 1, 10},
        {23, Button::RIGHT, 1, 22}, {10, Button::RIGHT, 1, 0},  {21, Button::RIGHT, 1, 11},
        {5, Button::RIGHT, 18, 6},  {5, Button::RIGHT, 17, 5},  {10, Button::RIGHT, 18, 10},
        {0, Button::LEFT, 18, 0},   {11, Button::LEFT, 24, 11}, {12, Button::LEFT, 24, 11},
    };
    for (const auto& m : moves) {
        Cursor() = m.from;
        HoldButton(m.button);
        gButtonHold[m.button] = m.hold - 1;
        StartSounds();
        Frame();
        EXPECT_EQ(Cursor(), m.to) << m.from << " " << m.button << " " << m.hold;
        EXPECT_EQ(TakeSounds(), m.to == m.from ? std::vector<int>{} : std::vector<int>{3}) << m.from;
    }
}

TEST_F(AwardList, ConfirmOpensAnEarnedAwardsPictureAndRefusesTheAllAwardsCellUntilItIsEarned)
{
    EnterAwardList({0, 4});
    Frame();
    const struct {
        int cell;
        int subState;
        int sound;
    } cases[] = {{4, 1, 7}, {23, 0, 12}};
    for (const auto& c : cases) {
        Cursor() = c.cell;
        StartSounds();
        StartRecording();
        Press(Button::CONFIRM);
        const std::vector<KitCall> calls = StopRecording();
        EXPECT_EQ(SubState(), c.subState) << c.cell;
        EXPECT_EQ(EffectsPlayed(calls), std::vector<int>{c.sound}) << c.cell;
        if (c.subState == 1) {
            bool loaded = false;
            for (const KitCall& k : calls) loaded |= k.op == "GfxLoadImage" && k.text == "img/00/Omake04.jpg";
            EXPECT_TRUE(loaded);
            StartSounds();
            Press(Button::CANCEL);
            EXPECT_EQ(TakeSounds(), std::vector<int>{1});
            EXPECT_EQ(SubState(), 0);
            EXPECT_EQ(gTitleState, TitleState::AWARD_LIST);   // only the picture closed
        }
    }
    for (int a = 0; a < 24; ++a) gPlayingLevel[a] = 1;
    Cursor() = 23;
    Press(Button::CONFIRM);
    EXPECT_EQ(SubState(), 1);
}

TEST_F(AwardList, BuyingAsksFirstAndTheLastMissingAwardBringsOnlyTheAllAwardsBanner)
{
    std::vector<int> earned;
    for (int a = 0; a < 22; ++a) earned.push_back(a);   // all but 22
    EnterAwardList(earned);
    gCommonData.syega = 20000;
    gCommonData.awardsBought = 3;
    Frame();
    const std::vector<std::string> before = SaveFiles();
    EXPECT_EQ(gAwardPrice, 1500 + 500 * 22);

    Cursor() = 22;
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{7});
    EXPECT_EQ(SubState(), 2);
    EXPECT_EQ(Choice(), 1);   // opens on the answer that does not buy
    StartSounds();
    Press(Button::CONFIRM);   // accepted on the question's first frame
    EXPECT_EQ(TakeSounds(), std::vector<int>{7});
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(gPlayingLevel[22], 0);

    Press(Button::CONFIRM);
    Press(Button::CANCEL);   // closes the question only
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(gTitleState, TitleState::AWARD_LIST);

    Press(Button::CONFIRM);
    Press(Button::LEFT);
    EXPECT_EQ(Choice(), 0);
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{14});
    EXPECT_EQ(gCommonData.syega, 20000 - 12500);
    EXPECT_EQ(gCommonData.awardsBought, 4);
    EXPECT_EQ(gPlayingLevel[22], 1);
    EXPECT_EQ(gAwardNew[22], 0);   // no banner for a bought award
    EXPECT_EQ(gPlayingLevel[Award::ALL_AWARDS], 1);
    EXPECT_EQ(gAwardNew[Award::ALL_AWARDS], 1);
    EXPECT_EQ(gAwardShow[Award::ALL_AWARDS], 1);

    Press(Button::CANCEL);
    EXPECT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(gTitleMenuCursor[0], 3);
    EXPECT_TRUE(SaveFiles() == before) << "the award list saved";
}

TEST_F(AwardList, AnAwardDearerThanTheBalanceOpensTheMessageAndChangesNothing)
{
    EnterAwardList({0});
    gCommonData.syega = 1999;   // the price is 2,000
    Frame();
    Cursor() = 3;
    Press(Button::CONFIRM);
    EXPECT_EQ(SubState(), 3);
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{7});
    EXPECT_EQ(SubState(), 0);
    EXPECT_EQ(gCommonData.syega, 1999);
    EXPECT_EQ(gPlayingLevel[3], 0);

    gCommonData.syega = 2000;
    Press(Button::CONFIRM);
    EXPECT_EQ(SubState(), 2);   // a balance equal to the price buys
}

TEST_F(AwardList, BadgesAppearCellByCellAndEarnedCellsSparkleEvery40Frames)
{
    std::vector<int> earned;
    for (int a = 0; a < 22; ++a) earned.push_back(a);   // 22 is missing: no all-awards flag
    EnterAwardList(earned);
    GiveEveryFrameAFakeHandle();
    std::vector<int> badges;
    std::vector<int> flashes;
    for (int f = 0; f <= 41; ++f) {
        ClearAllActors();
        const std::vector<std::string> draws = DrawsOfAFrame();
        badges.push_back(int(std::count_if(draws.begin(), draws.end(),
                                           [](const std::string& d) { return d.rfind("31:293 at ", 0) == 0; })));
        flashes.push_back(Flashes());
        if (f == 7) {
            // Cells 3..7 are growing in (cell 7 from nothing), cell 2 has its badge.
            for (const char* d : {"31:293 at 89,35", "54:5 centred 137,51 scale 0.8", "54:5 centred 265,51 scale 0 "})
                EXPECT_NE(std::find_if(draws.begin(), draws.end(),
                                       [&](const std::string& x) { return x.rfind(d, 0) == 0; }),
                          draws.end())
                    << d;
        }
    }
    EXPECT_EQ(badges[4], 0);
    EXPECT_EQ(badges[5], 1);
    EXPECT_EQ(badges[25], 21);
    EXPECT_EQ(badges[26], 22);
    EXPECT_EQ(flashes[1], 22);   // also the cells whose badges have not appeared
    EXPECT_EQ(flashes[2], 0);
    EXPECT_EQ(flashes[41], 22);

    // Leaving and opening again starts the heading, the badges and the ticker afresh.
    Press(Button::CANCEL);
    EXPECT_EQ(gAwardListFrame, 0);
    Press(Button::CONFIRM);
    const std::vector<std::string> draws = DrawsOfAFrame();
    EXPECT_NE(std::find(draws.begin(), draws.end(), "44:7 at 408,2"), draws.end());   // the heading slides in
}

TEST_F(AwardList, EachEarnedCellsSparkleShowsAsAFlashThatShrinksAndEnds)
{
    std::vector<int> every;
    for (int a = 0; a < Award::COUNT; ++a) every.push_back(a);
    EnterAwardList(every);
    GiveEveryFrameAFakeHandle();
    auto flashesDrawn = [this] {
        const std::vector<std::string> draws = DrawsOfAFrame();
        return int(std::count_if(draws.begin(), draws.end(),
                                 [](const std::string& d) { return d.rfind("31:259 centred ", 0) == 0; }));
    };
    Frame(2);   // frames 0 and 1: the first sparkles come on frame 1
    ASSERT_EQ(gAwardListFrame, 2);
    // One on every cell, 9 to 19 pixels into it.
    std::vector<int> perCell(Award::COUNT);
    for (const Actor& a : gActors) {
        if (a.active <= 0 || a.kind != EffectKind::EFFECT_FLASH) continue;
        EXPECT_EQ(a.variant, 0);
        const int x = int(a.centerX) - 9;
        const int y = int(a.centerY) - 9;
        const int column = (x - 27) / 32, row = (y - 37) / 32;
        ASSERT_TRUE(column >= 0 && column < 11 && row >= 0 && row < 3) << a.centerX << "," << a.centerY;
        EXPECT_LE((x - 27) % 32, 10);
        EXPECT_LE((y - 37) % 32, 10);
        ++perCell[11 * row + column];
    }
    EXPECT_EQ(perCell, std::vector<int>(Award::COUNT, 1));

    // Drawn from the next frame on, smaller every frame, and gone before the next ones come.
    std::vector<int> drawn;
    for (int f = 2; f <= 41; ++f) drawn.push_back(flashesDrawn());
    EXPECT_EQ(drawn[0], Award::COUNT);    // frame 2
    EXPECT_EQ(drawn[7], Award::COUNT);    // frame 9
    EXPECT_EQ(drawn[10], 0);              // frame 12
    EXPECT_EQ(Flashes(), Award::COUNT);   // frame 41's
    EXPECT_EQ(flashesDrawn(), Award::COUNT);
}

TEST_F(AwardList, ALongStayNeverFillsTheEffectTableAndTheTitleAndOpeningKeepTheirSparkles)
{
    std::vector<int> every;
    for (int a = 0; a < Award::COUNT; ++a) every.push_back(a);
    EnterAwardList(every);
    int most = 0;
    int lastRecordTaken = 0;
    for (int f = 0; f < 1200; ++f) {
        Frame();
        int effects = 0;
        for (const Actor& a : gActors) effects += a.active > 0 && a.type == ActorType::EFFECT;
        most = std::max(most, effects);
        lastRecordTaken += gActors[255].active > 0;
    }
    EXPECT_EQ(most, Award::COUNT);
    EXPECT_EQ(lastRecordTaken, 0) << "frames with the whole table taken";

    // Left three frames after a round of sparkles, which go with the list.
    while (gAwardListFrame % 40 != 4) Frame();
    EXPECT_EQ(Flashes(), Award::COUNT);
    Press(Button::CANCEL);
    ASSERT_EQ(gTitleState, TitleState::MAIN_MENU);
    EXPECT_EQ(Flashes(), 0);
    Press(Button::CANCEL);
    ASSERT_EQ(gTitleState, TitleState::TITLE);

    // The title's drifting sparkles, one every 20 frames, none gone yet after 100 frames.
    auto count = [](int kind) {
        int n = 0;
        for (const Actor& a : gActors) n += a.active > 0 && a.type == ActorType::EFFECT && a.kind == kind;
        return n;
    };
    Frame(100);
    EXPECT_EQ(count(EffectKind::EFFECT_SPARKLE_C), 5);
    EXPECT_EQ(Flashes(), 0);
    // Left idle the title plays the opening again, whose rising sparkles come every 20 frames.
    gSceneFrame = 5399;
    Frame();
    ASSERT_EQ(gTitleState, TitleState::OPENING);
    Frame(200);
    EXPECT_EQ(count(EffectKind::EFFECT_SPARKLE_A), 10);
}

TEST_F(AwardList, InDebugModeButtonCGrantsTheAwardUnderTheCursorWithItsBanner)
{
    EnterAwardList({});
    gDebugMode = 1;
    Cursor() = 5;
    Press(Button::C);
    EXPECT_EQ(gPlayingLevel[5], 0);   // needs CLEAR first
    Cursor() = 0;
    Press(Button::C);
    EXPECT_EQ(gPlayingLevel[0], 1);
    EXPECT_EQ(gAwardNew[0], 1);
    Cursor() = 5;
    Press(Button::C);
    EXPECT_EQ(gPlayingLevel[5], 1);
    Cursor() = 9;
    Press(Button::CONFIRM);   // any cell's picture in debug mode
    EXPECT_EQ(SubState(), 1);
}
