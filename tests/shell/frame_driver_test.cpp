// The work every frame does after the mode's handler: counters, shake, play time, upper limits,
// collection awards and the banner queue.
#include <gtest/gtest.h>

#include <climits>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// Calls UpdateGameFrame directly on reset globals, with save slot 2 current. TearDown resets the
// state and dungeon globals so values set here do not reach other tests.
class FrameDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellGlobals();
        ResetStateGlobals();
        ResetDungeonGlobals();
        // The material and accessory counts bound the stock limits and the collection checks;
        // FindEverything fills exactly these ranges.
        gMaterialCount = 58;
        gAccessoryRecipeCount = 45;
        gTitleState = TitleState::OPENING;   // a title screen that draws nothing yet
        gCurrentSlot = 2;
    }
    void TearDown() override
    {
        ResetStateGlobals();
        ResetDungeonGlobals();
    }

    static SaveSlot& Slot() { return gSaveSlots[2]; }

    static void RunFrames(int n)
    {
        for (int i = 0; i < n; ++i) UpdateGameFrame();
    }

    static void FindEverything()
    {
        for (int m = 0; m < 58; ++m) Slot().materialFound[m] = 1;
        for (int a = 0; a < 45; ++a) Slot().accessoryFound[a] = 2;
    }

    // What the screens' banner does when its 140 frames are over.
    static void FinishBanner(int award)
    {
        // Clearing both flags lets the frame driver start the next queued banner.
        gAwardShow[award] = 0;
        gAwardNew[award] = 0;
    }
};

}  // namespace

TEST_F(FrameDriver, LimitsCountersAndPlayTimeInEveryMode)
{
    struct Case {
        GameMode mode;
        int playFrames;   // after one frame from 0
    };
    // Pairs of mode and expected play frames: only the town and dungeon modes count play time.
    const Case cases[] = {
        {GameMode::TITLE, 0},
        {GameMode::TOWN, 1},
        {GameMode::DUNGEON, 1},
        {GameMode::ENDING, 0},
        {static_cast<GameMode>(7), 0},   // no handler; the common work still runs
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so every mode starts from reset globals.
        SetUp();
        gMode = c.mode;
        // Both balances start above the cap and should come back as 9,999,999.
        Slot().money = 12000000;
        gCommonData.syega = 12000000;
        Slot().materialStock[57] = 150;
        // Stock limits to 99 only below gMaterialCount (58) and gAccessoryRecipeCount (45).
        Slot().materialStock[58] = 150;   // past the last material: left alone
        Slot().accessoryStock[44] = 150;
        Slot().accessoryStock[0] = 99;
        Slot().materialFound[0] = 500;    // what was ever found is not limited
        // 41 becomes 42: the timers advance by one in every mode, including one with no handler.
        gStateTimer = 41;
        UpdateGameFrame();
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(Slot().money, 9999999);
        EXPECT_EQ(gCommonData.syega, 9999999);
        EXPECT_EQ(Slot().materialStock[57], 99);
        EXPECT_EQ(Slot().materialStock[58], 150);
        EXPECT_EQ(Slot().accessoryStock[44], 99);
        EXPECT_EQ(Slot().accessoryStock[0], 99);
        EXPECT_EQ(Slot().materialFound[0], 500);
        EXPECT_EQ(Slot().playFrames, c.playFrames);
        EXPECT_EQ(gFrameCount, 1);
        EXPECT_EQ(gStateTimer, 42);
        EXPECT_EQ(gScreenTimer, 1);
        EXPECT_EQ(gMenuTimer, 1);
        EXPECT_EQ(gCursorTimer, 1);
    }
}

TEST_F(FrameDriver, PlayTimeStopsAtTheLargestInt)
{
    gMode = GameMode::DUNGEON;
    // INT_MAX - 1 plus three frames stays at INT_MAX instead of wrapping.
    Slot().playFrames = INT_MAX - 1;
    RunFrames(3);
    EXPECT_EQ(Slot().playFrames, INT_MAX);
}

TEST_F(FrameDriver, ShakeAlternatesAndEndsUndisplaced)
{
    gShakeX = 2;
    gShakeY = 3;
    gShakeFrames = 5;
    // The displacement flips sign each frame, starting negative, and is 0 on the last frame of the
    // count.
    const int xs[] = {-2, 2, -2, 2, 0};
    const int ys[] = {-3, 3, -3, 3, 0};
    for (int i = 0; i < 5; ++i) {
        UpdateGameFrame();
        EXPECT_EQ(gShakeX, xs[i]) << i;
        EXPECT_EQ(gShakeY, ys[i]) << i;
    }
    EXPECT_EQ(gShakeFrames, 0);
}

TEST_F(FrameDriver, CollectionAwardsNeedTheClearAwardAndComeEveryNinetyFrames)
{
    gMode = GameMode::TOWN;
    FindEverything();
    // Frame 90 is a multiple of 90, but nothing is awarded without CLEAR.
    RunFrames(90);
    EXPECT_EQ(gPlayingLevel[Award::ALL_MATERIALS], 0) << "nothing without CLEAR";

    gPlayingLevel[Award::CLEAR] = 1;
    // 89 more frames reach 179, and one more reaches 180, the next multiple of 90.
    RunFrames(89);
    EXPECT_EQ(gPlayingLevel[Award::ALL_MATERIALS], 0) << "only on multiples of 90";
    RunFrames(1);
    EXPECT_EQ(gFrameCount, 180);
    EXPECT_EQ(gPlayingLevel[Award::ALL_MATERIALS], 1);
    EXPECT_EQ(gPlayingLevel[Award::ALL_ACCESSORIES], 1);
    EXPECT_EQ(gAwardNew[Award::ALL_MATERIALS], 1);
    EXPECT_EQ(gAwardNew[Award::ALL_ACCESSORIES], 1);
    // No enemy kills are set, so ALL_ENEMIES is not awarded.
    EXPECT_EQ(gPlayingLevel[Award::ALL_ENEMIES], 0);

    // Two new awards: the lower banner first, the next once the first one's flags are cleared.
    EXPECT_EQ(gAwardShow[Award::ALL_MATERIALS], 1);
    EXPECT_EQ(gAwardShow[Award::ALL_ACCESSORIES], 0);
    // While the first banner's flags stay set, further frames do not start the second.
    RunFrames(10);
    EXPECT_EQ(gAwardShow[Award::ALL_ACCESSORIES], 0);
    FinishBanner(Award::ALL_MATERIALS);
    RunFrames(1);
    EXPECT_EQ(gAwardShow[Award::ALL_MATERIALS], 0);
    EXPECT_EQ(gAwardShow[Award::ALL_ACCESSORIES], 1);
}

TEST_F(FrameDriver, NoCollectionAwardsOnTheTitleScreen)
{
    gMode = GameMode::TITLE;
    gPlayingLevel[Award::CLEAR] = 1;
    FindEverything();
    // 180 frames pass two multiples of 90, and still no award is given.
    RunFrames(180);
    EXPECT_EQ(gPlayingLevel[Award::ALL_MATERIALS], 0);
}

TEST_F(FrameDriver, TheLastAwardBringsTheAllAwardsBannerAfterIt)
{
    gMode = GameMode::DUNGEON;
    // Every award 0..22 except ALL_ENEMIES is held, so completing the kills completes the whole
    // set.
    for (int i = 0; i <= 22; ++i)
        if (i != Award::ALL_ENEMIES) gPlayingLevel[i] = 1;
    for (int t = 0; t < 124; ++t)
        if (t < 84 || t > 99) Slot().enemyKills[t] = 1;   // types 84..99 do not exist
    RunFrames(90);
    EXPECT_EQ(gPlayingLevel[Award::ALL_ENEMIES], 1);
    EXPECT_EQ(gPlayingLevel[Award::ALL_AWARDS], 1);
    EXPECT_EQ(gAwardNew[Award::ALL_AWARDS], 1);
    EXPECT_EQ(gAwardShow[Award::ALL_ENEMIES], 1);
    // ALL_AWARDS is awarded and marked new but waits behind the ALL_ENEMIES banner.
    EXPECT_EQ(gAwardShow[Award::ALL_AWARDS], 0);
    FinishBanner(Award::ALL_ENEMIES);
    RunFrames(1);
    EXPECT_EQ(gAwardShow[Award::ALL_AWARDS], 1);
}

TEST_F(FrameDriver, DebugKeyEStartsEventFiveOnlyInDebugMode)
{
    gMode = GameMode::TOWN;
    gEventId = -1;
    // A hold count of 1 is the press frame; without debug mode it still does nothing.
    gKeyHold[Key::E] = 1;
    UpdateGameFrame();
    EXPECT_EQ(gEventId, -1);
    EXPECT_EQ(Slot().eventSeen[5], 0);

    gDebugMode = 1;
    gKeyHold[Key::E] = 2;   // held, not pressed
    UpdateGameFrame();
    EXPECT_EQ(gEventId, -1);
    gKeyHold[Key::E] = 1;
    UpdateGameFrame();
    EXPECT_EQ(gEventId, 5);
    EXPECT_EQ(Slot().eventSeen[5], 1);

    // eventSeen[5] is now set, so another press frame does not start event 5 again.
    gEventId = -1;   // seen once: never again in this record
    UpdateGameFrame();
    EXPECT_EQ(gEventId, -1);
}
