// Awards: the grant rule, the clear awards, and the banners that announce them one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

class Awards : public FrameDrawFixture {
protected:
    void SetUp() override
    {
        FrameDrawFixture::SetUp();
        InitStaticTables();
    }

    static void SetFlags(std::initializer_list<int> awards)
    {
        for (int a : awards) gPlayingLevel[a] = 1;
    }

    static std::vector<int> NewAwards()
    {
        std::vector<int> awards;
        for (int i = 0; i < Award::COUNT; ++i)
            if (gAwardNew[i] != 0) awards.push_back(i);
        return awards;
    }

    // One game frame as far as the banners go: the screen draws, then the frame driver queues.
    // Answers the award whose caption was drawn (-1 none) and whether a sound was played.
    int BannerFrame(bool* sound = nullptr)
    {
        std::vector<KitCall> calls = Recorded([] { DrawAwardBanner(); });
        QueueAwardBanners();
        int caption = -1;
        for (const FrameDrawCall& d : FrameDraws(calls))
            if (d.slot == 58 && d.frame != 25) caption = d.frame;
        if (sound) {
            *sound = false;
            for (const KitCall& c : calls) *sound = *sound || c.op == "SndPlay";
        }
        return caption;
    }

    // The first level of a character at `level`.
    static void SetLevel(int ch, int level) { CurrentSaveSlot().exp[ch] = gLevelExp[level]; }
};

}  // namespace

TEST_F(Awards, GrantRuleNeedsClearGrantsOnceAndCompletesTheSet)
{
    const struct {
        const char* what;
        std::vector<int> before;   // flags set beforehand
        int award;
        std::vector<int> newAfter;   // gAwardNew afterwards
        bool flagAfter;
    } cases[] = {
        {"CLEAR first", {}, Award::CLEAR, {Award::CLEAR}, true},
        {"nothing before CLEAR", {}, Award::BIG_HIT, {}, false},
        {"after CLEAR", {Award::CLEAR}, Award::BIG_HIT, {Award::BIG_HIT}, true},
        {"the bought one too", {Award::CLEAR}, Award::AWARD_22, {Award::AWARD_22}, true},
        {"never twice", {Award::CLEAR, Award::BOSS_103}, Award::BOSS_103, {}, true},
        {"ALL_AWARDS is not granted by itself", {Award::CLEAR}, Award::ALL_AWARDS, {}, false},
        {"outside the awards", {Award::CLEAR}, 24, {}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ResetAwardGlobals();
        std::fill(std::begin(gPlayingLevel), std::end(gPlayingLevel), 0);
        for (int a : k.before) gPlayingLevel[a] = 1;
        GrantAward(k.award);
        EXPECT_EQ(NewAwards(), k.newAfter);
        if (k.award >= 0 && k.award < 64) {
            EXPECT_EQ(gPlayingLevel[k.award], k.flagAfter ? 1 : 0);
        }
    }
    // Nothing granted before CLEAR is remembered.
    EXPECT_EQ(gPlayingLevel[Award::BIG_HIT], 0);

    // The last missing one of 0..22 brings ALL_AWARDS in the same step.
    ResetAwardGlobals();
    for (int i = 0; i < Award::ALL_AWARDS; ++i) gPlayingLevel[i] = i == Award::ALL_ENEMIES ? 0 : 1;
    GrantAward(Award::ALL_ENEMIES);
    EXPECT_EQ(NewAwards(), (std::vector<int>{Award::ALL_ENEMIES, Award::ALL_AWARDS}));
    EXPECT_EQ(gPlayingLevel[Award::ALL_AWARDS], 1);
    ResetAwardGlobals();
    CheckAllAwards();
    EXPECT_EQ(NewAwards(), std::vector<int>{}) << "once set, ALL_AWARDS stays quiet";
}

// The all-enemies award asks for a kill of every type 0..83 and 100..123 (types 84..99 do not
// exist): one type never killed, at either end of either range or inside it, withholds it.
TEST_F(Awards, AllEnemiesNeedsAKillOfEveryTypeOfBothRanges)
{
    for (int missing : {-1, 0, 41, 83, 100, 111, 123}) {
        SCOPED_TRACE(missing);
        ResetAwardGlobals();
        std::fill(std::begin(gPlayingLevel), std::end(gPlayingLevel), 0);
        SetFlags({Award::CLEAR});
        int32_t* kills = CurrentSaveSlot().enemyKills;
        std::fill(kills, kills + 128, 0);
        for (int t = 0; t <= 123; ++t)
            if ((t <= 83 || t >= 100) && t != missing) kills[t] = 1;
        CheckCollectionAwards();
        EXPECT_EQ(gPlayingLevel[Award::ALL_ENEMIES], missing < 0 ? 1 : 0);
    }
}

TEST_F(Awards, ClearAwardsFollowTheRecordOfTheClearedGame)
{
    const struct {
        const char* what;
        int dungeon, playFrames, partyChanged;
        std::vector<int> party;   // character ids in positions 0.., then -1
        int levels[5];
        int capItem;
        std::vector<int> granted;
    } cases[] = {
        {"fast, same party, low levels", 4, 647999, 0, {0}, {20}, 0,
         {Award::CLEAR, Award::CLEAR_FAST, Award::CLEAR_SAME_PARTY, Award::CLEAR_LOW_LEVEL}},
        {"from dungeon 5, after three hours, formation changed", 5, 648000, 1, {0, 2}, {5, 1, 21}, 0,
         {Award::CLEAR, Award::CLEAR_EXTRA}},
        {"one member above 20", 4, 648000, 1, {1, 3}, {1, 20, 1, 21}, 0, {Award::CLEAR}},
        {"members after the first empty place do not count", 4, 648000, 1, {4, -1, 2}, {1, 1, 90, 1, 3}, 0,
         {Award::CLEAR, Award::CLEAR_LOW_LEVEL}},
        {"level 150 with the cap item", 4, 648000, 1, {0}, {150}, 1, {Award::CLEAR}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ResetAwardGlobals();
        std::fill(std::begin(gPlayingLevel), std::end(gPlayingLevel), 0);
        SaveSlot& slot = CurrentSaveSlot();
        std::fill(std::begin(slot.party), std::end(slot.party), -1);
        for (size_t p = 0; p < k.party.size(); ++p) slot.party[p] = k.party[p];
        for (int c = 0; c < 5; ++c) SetLevel(c, k.levels[c] > 0 ? k.levels[c] : 1);
        slot.carryItems[ShopItem::LEVEL_CAP] = k.capItem;
        slot.playFrames = k.playFrames;
        slot.partyChanged = k.partyChanged;
        gDungeonNo = k.dungeon;
        EXPECT_EQ(CheckClearAwards(), 1);
        EXPECT_EQ(NewAwards(), k.granted);
    }

    // Above level 100 without the cap item: the experience is cut to level 101's and no award 4.
    ResetAwardGlobals();
    SaveSlot& slot = CurrentSaveSlot();
    slot.party[0] = 2;
    slot.party[1] = -1;
    slot.carryItems[ShopItem::LEVEL_CAP] = 0;
    SetLevel(2, 150);
    CheckClearAwards();
    EXPECT_EQ(slot.exp[2], gLevelExp[101]);
    EXPECT_EQ(gAwardNew[Award::CLEAR_LOW_LEVEL], 0);

    // A second clear with nothing new to announce.
    ResetAwardGlobals();
    EXPECT_EQ(CheckClearAwards(), 0);
}

TEST_F(Awards, BannersPlayOneAtATimeInIndexOrderEachFor140Frames)
{
    // Everything but 0, 2, 3 and 4 is earned: the clear brings those four and then ALL_AWARDS.
    for (int i = 0; i < Award::ALL_AWARDS; ++i) gPlayingLevel[i] = 1;
    for (int a : {0, 1, 2, 3, 4}) gPlayingLevel[a] = 0;
    gDungeonNo = 4;
    CurrentSaveSlot().exp[0] = 0;
    CurrentSaveSlot().playFrames = 1000;
    ASSERT_EQ(CheckClearAwards(), 1);
    ASSERT_EQ(gPlayingLevel[Award::ALL_AWARDS], 0) << "award 1 is still missing";
    GrantAward(Award::CLEAR_EXTRA);   // as if bought: the flag is enough for ALL_AWARDS
    gAwardNew[Award::CLEAR_EXTRA] = 0;
    ASSERT_EQ(gAwardNew[Award::ALL_AWARDS], 1);

    EXPECT_EQ(BannerFrame(), -1) << "queued by the frame driver after this frame's drawing";
    std::vector<std::pair<int, int>> runs;   // (caption, frames) in order
    int sounds = 0;
    for (int frame = 0; frame < 6 * 140; ++frame) {
        bool sound = false;
        int caption = BannerFrame(&sound);
        sounds += sound;
        if (sound) {
            EXPECT_TRUE(runs.empty() || runs.back().second == 140) << "a sound only at a banner's start";
        }
        if (!runs.empty() && runs.back().first == caption)
            ++runs.back().second;
        else
            runs.emplace_back(caption, 1);
    }
    const std::vector<std::pair<int, int>> expected = {
        {0, 140}, {2, 140}, {3, 140}, {4, 140}, {Award::ALL_AWARDS, 140}, {-1, 140}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(sounds, 5);
    EXPECT_EQ(NewAwards(), std::vector<int>{});

    // A regrant of any of them brings no banner.
    for (int a : {0, 2, 3, 4, 23}) GrantAward(a);
    EXPECT_EQ(BannerFrame(), -1);
    EXPECT_EQ(BannerFrame(), -1);
}

// An award granted while another's banner shows waits for that banner's end, whichever award is
// showing: up to award 22, the highest, whose banner also comes before ALL_AWARDS' when it is the
// last one missing.
TEST_F(Awards, AnAwardGrantedDuringABannerWaitsForItsEndUpToTheHighestAward)
{
    const struct {
        const char* what;
        int earnedBefore;   // awards 0..earnedBefore - 1 are earned beforehand
        int first;
        int late;           // granted on the first banner's frame 60 (-1 none)
        std::vector<std::pair<int, int>> runs;   // (caption, frames) in order
    } cases[] = {
        {"under award 21", 1, Award::ALL_SHOP_ITEMS, Award::BIG_HIT, {{21, 140}, {5, 140}, {-1, 140}}},
        {"under award 22", 1, Award::AWARD_22, Award::BIG_HIT, {{22, 140}, {5, 140}, {-1, 140}}},
        {"under award 22, the one granted first", 1, Award::AWARD_22, Award::CLEAR_EXTRA,
         {{22, 140}, {1, 140}, {-1, 140}}},
        {"award 22 the last one missing", 22, Award::AWARD_22, -1,
         {{22, 140}, {Award::ALL_AWARDS, 140}, {-1, 140}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ResetAwardGlobals();
        std::fill(std::begin(gPlayingLevel), std::end(gPlayingLevel), 0);
        for (int i = 0; i < k.earnedBefore; ++i) gPlayingLevel[i] = 1;
        GrantAward(k.first);
        ASSERT_EQ(BannerFrame(), -1) << "queued by the frame driver after this frame's drawing";
        std::vector<std::pair<int, int>> runs;
        int sounds = 0;
        for (int frame = 0; frame < 3 * 140; ++frame) {
            if (frame == 60 && k.late >= 0) GrantAward(k.late);
            bool sound = false;
            const int caption = BannerFrame(&sound);
            sounds += sound;
            if (!runs.empty() && runs.back().first == caption)
                ++runs.back().second;
            else
                runs.emplace_back(caption, 1);
        }
        EXPECT_EQ(runs, k.runs);
        EXPECT_EQ(sounds, 2);
        EXPECT_EQ(NewAwards(), std::vector<int>{});
    }
}

TEST_F(Awards, BannerBandEmblemAndCaptionMoveByTheFrame)
{
    gAwardShow[Award::BIG_HIT] = 1;
    gAwardNew[Award::BIG_HIT] = 1;
    std::vector<std::vector<std::string>> frames;
    for (int t = 0; t < 140; ++t) frames.push_back(Draws([] { DrawAwardBanner(); }));
    EXPECT_EQ(gAwardShow[Award::BIG_HIT], 0);
    EXPECT_EQ(gAwardNew[Award::BIG_HIT], 0);
    EXPECT_EQ(gAwardBannerFrame, 0);

    using Lines = std::vector<std::string>;
    const Lines steadyBand = {"56:17 over 0,0-400,18", "56:16 over 0,20-400,22"};
    auto with = [](Lines lines, std::initializer_list<std::string> more) {
        lines.insert(lines.end(), more);
        return lines;
    };
    EXPECT_EQ(frames[0], (Lines{"56:17 over 0,0-400,2", "56:16 over 0,2-400,4",
                                "58:25 centred 10,9 scale 0 mirror 0", "58:5 at 380,1"}));
    EXPECT_EQ(frames[7], (Lines{"56:17 over 0,0-400,16", "56:16 over 0,16-400,18",
                                "58:25 centred 10,9 scale 0.7 mirror 0", "58:5 at 100,1"}));
    EXPECT_EQ(frames[9], with(steadyBand, {"58:25 centred 10,9 scale 0.9 mirror 0", "58:5 at 20,1"}));
    EXPECT_EQ(frames[114], with(steadyBand, {"58:25 centred 10,9 scale 1 mirror 0", "58:5 at 20,1"}));
    EXPECT_EQ(frames[124], with(steadyBand, {"58:25 centred 10,9 scale 0.1 mirror 0", "58:5 at 30,1"}));
    EXPECT_EQ(frames[125], with(steadyBand, {"58:5 at -10,1"}));
    EXPECT_EQ(frames[130], with(steadyBand, {"58:5 at -210,1"}));
    EXPECT_EQ(frames[139], (Lines{"56:17 over 0,0-400,0", "56:16 over 0,2-400,4", "58:5 at -570,1"}));
}
