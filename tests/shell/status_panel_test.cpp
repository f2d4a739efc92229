// The lower-view status panel read from the kit recorder: plates, pages, money, items, the
// explored share, the clock, and what drawing it does to the game state; and money earned by a
// battle, a delivered request or the hub's debug key rolling into its money box.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/headless.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"
#include "support/game_fixture.h"
#include "town/town_host.h"

namespace {

using Lines = std::vector<std::string>;

class StatusPanel : public FrameDrawFixture {
protected:
    void SetUp() override
    {
        FrameDrawFixture::SetUp();
        gBgmMasterVolume = gSeMasterVolume = 0.25f;
        gMode = GameMode::TOWN;
        gItemCount = 21;
        // Level L from 10 (L - 1) experience on; every level has 100 HP.
        for (int level = 1; level <= kMaxLevel; ++level) {
            gLevelExp[level] = 10 * (level - 1);
            gLevelBaseHp[level] = 100;
        }
        gMaxLevel = kMaxLevel;
        for (int f : {6, 7, 8, 9}) Size(35, f, 100, 8);
        Size(1, 0, 100, 8);
        SaveSlot& record = CurrentSaveSlot();
        for (int& p : record.party) p = -1;
        record.party[0] = 2;
        record.hp[2] = 50;
    }

    static void Size(int slot, int frame, float w, float h)
    {
        gFrameRecords[slot][frame].w = w;
        gFrameRecords[slot][frame].h = h;
    }


    static bool Has(const Lines& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static int Count(const Lines& lines, const std::string& line)
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    static int CountPrefix(const Lines& lines, const std::string& prefix)
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(prefix, 0) == 0;
        }));
    }
};

// Money earned in the game's own frames (a battle won, a request delivered, the hub's debug key),
// read back from the digits of the panel's money box frame by frame.
class MoneyRollingIn : public TownHost {
protected:
    enum class Source { BATTLE_REWARD, GUILD_DELIVERY, DEBUG_KEY };

    // The amount the money box shows in a frame, its digits read left to right; -1 without one.
    static int ShownMoney(const TownFrame& f)
    {
        std::vector<std::pair<double, int>> digits;
        for (const FrameDrawCall& d : f.draws)
            if (d.lower && d.slot == SlotOf(53) && d.frame >= 520 && d.frame <= 529 && d.args[1] == 216 &&
                d.args[0] >= 200)
                digits.push_back({d.args[0], d.frame - 520});
        if (digits.empty()) return -1;
        std::sort(digits.begin(), digits.end());
        int amount = 0;
        for (const auto& digit : digits) amount = 10 * amount + digit.second;
        return amount;
    }

    // Gets the source ready and runs the frame in which it pays `amount`.
    TownFrame Earn(Source source, int amount)
    {
        switch (source) {
        case Source::BATTLE_REWARD: {
            // A battle against one enemy of type 0 on dungeon 0's entrance floor, won on the spot
            // with the battle's debug key for the rewards.
            Enter(0);
            gDungeonEvent = DungeonEvent::MONSTER;
            gBattleKind = BattleKind::RANDOM;
            Slot().options[GameOption::DIFFICULTY] = 2;
            gEnemyTypes[0].reward = amount;
            for (EnemyDrop& d : gEnemyTypes[0].materialDrops) d.id = -1;
            for (EnemyDrop& d : gEnemyTypes[0].accessoryDrops) d.id = -1;
            StartBattle();
            EXPECT_EQ(gEnemyCount, 1);
            gDungeonPhase = DungeonPhase::BATTLE;
            Frame();
            gDebugMode = 1;
            gKeyHold[0xD3] = 1;
            const TownFrame f = Frame();
            gKeyHold[0xD3] = 0;
            gDebugMode = 0;
            return f;
        }
        case Source::GUILD_DELIVERY: {
            Slot().requests[0] = {5, 1, amount, 0};
            Slot().materialStock[5] = 1;
            Slot().battleCount = Slot().requestBattles = 0;
            Show(TownScene::GUILD);
            gMenuCursors[0] = 1;
            Frame();
            Frame({Button::CONFIRM});   // the board
            Frame();
            Frame({Button::CONFIRM});   // the delivery question
            Frame();
            Frame({Button::LEFT});      // yes
            Frame();
            return Frame({Button::CONFIRM});
        }
        case Source::DEBUG_KEY: {
            EXPECT_EQ(amount, 10000) << "the key's own amount";
            Show(TownScene::HUB);
            gDebugMode = 1;
            Frame();
            const TownFrame f = Frame({Button::DOWN});
            gDebugMode = 0;
            return f;
        }
        }
        return {};
    }

    // Amounts shown from `from` to `to` in steps of `step`, one a frame.
    static std::vector<int> Rise(int from, int to, int step)
    {
        std::vector<int> out;
        for (int m = from; m <= to; m += step) out.push_back(m);
        return out;
    }
    static std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
    {
        std::vector<int> out;
        for (const std::vector<int>& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

}  // namespace

// Whatever pays it, money earned rolls in from what the party had up to what it has now; at the
// money's cap only what the money could still grow by rolls in, so the box never shows less than
// the party had, and at the cap it does not move (nor tick in the town).
TEST_F(MoneyRollingIn, FromWhatThePartyHadUpToTheCappedMoney)
{
    using S = Source;
    // 999 is all the money can still grow by from 9,999,000.
    const std::vector<int> toTheCap =
        Joined({{9999000}, Rise(9999100, 9999900, 100), Rise(9999901, 9999999, 1)});
    const std::vector<int> atTheCap = {9999999};
    struct Case {
        const char* what;
        Source source;
        int had, amount;
        std::vector<int> shown;   // from the frame that pays, then one a frame; the last one stays
        bool ticks;               // the town's tick of money rolling in is heard
    };
    // A request pays 9,999 at most; the debug key always 10,000.
    const Case cases[] = {
        {"battle, far below the cap", S::BATTLE_REWARD, 1000, 30000,
         Joined({{1000, 11000, 21000}, Rise(22000, 30000, 1000), Rise(30100, 30900, 100),
                 Rise(30901, 31000, 1)}),
         false},
        {"guild, far below the cap", S::GUILD_DELIVERY, 1000, 9999,
         Joined({{1000}, Rise(2000, 10000, 1000), Rise(10100, 10900, 100), Rise(10901, 10999, 1)}), true},
        {"debug key, far below the cap", S::DEBUG_KEY, 1000, 10000,
         Joined({{1000}, Rise(2000, 10000, 1000), Rise(10100, 10900, 100), Rise(10901, 11000, 1)}), true},
        {"battle, up to the cap", S::BATTLE_REWARD, 9999000, 30000, toTheCap, false},
        {"guild, up to the cap", S::GUILD_DELIVERY, 9999000, 9999, toTheCap, true},
        {"debug key, up to the cap", S::DEBUG_KEY, 9999000, 10000, toTheCap, true},
        {"battle, at the cap", S::BATTLE_REWARD, 9999999, 30000, atTheCap, false},
        {"guild, at the cap", S::GUILD_DELIVERY, 9999999, 9999, atTheCap, false},
        {"debug key, at the cap", S::DEBUG_KEY, 9999999, 10000, atTheCap, false},
    };
    TestRand rand;
    rand.Policy([](int) { return 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSlot({0});
        ClearAllActors();
        gMode = GameMode::TOWN;
        gDungeonPhase = DungeonPhase::EXPLORE;
        gMoneyGained = 0;
        Slot().money = c.had;
        std::vector<int> shown = {ShownMoney(Earn(c.source, c.amount))};
        bool ticked = false;
        for (int frame = 0; frame < 130; ++frame) {
            const TownFrame f = Frame();
            shown.push_back(ShownMoney(f));
            ticked = ticked || std::find(f.effects.begin(), f.effects.end(), 3) != f.effects.end();
        }
        std::vector<int> expected = c.shown;
        expected.resize(shown.size(), c.shown.back());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(Slot().money, std::min(c.had + c.amount, 9999999));
        EXPECT_EQ(ticked, c.ticks);
    }
}

TEST_F(StatusPanel, MoneyRollsInAndTicksInTheTown)
{
    SaveSlot& record = CurrentSaveSlot();
    record.money = 50000;
    gMoneyGained = 12345;
    std::vector<int> shown;
    int sounds = 0, soundFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        gFrameCount = frame;
        if (gMoneyGained > 0 && frame % 5 == 0) ++soundFrames;
        StartRecording();
        DrawStatusPanel();
        for (const KitCall& c : StopRecording()) sounds += c.op == "SndPlay";
        shown.push_back(record.money - gMoneyGained);
    }
    std::vector<int> expected = {47655, 48655, 49655, 49755, 49855, 49955};
    for (int m = 49956; m <= 50000; ++m) expected.push_back(m);
    while (expected.size() < shown.size()) expected.push_back(50000);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sounds, soundFrames);
    EXPECT_EQ(soundFrames, 11);

    // The money box shows the amount centred on x 260.
    Lines lines = Draws([] { DrawStatusPanel(); });
    for (const char* line : {"lower 31:528 centred 220,225 scale 1 mirror 0", "lower 53:525 at 238,216",
                             "lower 53:520 at 282,216"})
        EXPECT_TRUE(Has(lines, line)) << line;

    // No ticking outside the town; a negative amount is put back to 0.
    gMode = GameMode::DUNGEON;
    gMoneyGained = 500;
    StartRecording();
    DrawStatusPanel();
    for (const KitCall& c : StopRecording()) EXPECT_NE(c.op, "SndPlay");
    EXPECT_EQ(gMoneyGained, 400);
    gMoneyGained = -3;
    DrawStatusPanel();
    EXPECT_EQ(gMoneyGained, 0);
}

TEST_F(StatusPanel, PlatesPortraitsAndTheEmptyPosition)
{
    SaveSlot& record = CurrentSaveSlot();
    record.party[1] = 0;
    record.hp[0] = 0;        // down
    record.hp[2] = 150;      // above the maximum: cut in the record
    Lines lines = Draws([] { DrawStatusPanel(); });
    EXPECT_EQ(lines.front(), "lower 5:50 at 2,23");   // the frame window, style 5
    EXPECT_TRUE(Has(lines, "lower 0:1 over 8,29-109,154"));
    EXPECT_TRUE(Has(lines, "lower 0:2 over 110,29-211,154"));
    EXPECT_TRUE(Has(lines, "lower 0:3 over 212,29-312,154"));
    EXPECT_EQ(record.hp[2], 100);
    EXPECT_TRUE(Has(lines, "lower 35:2 at 8,29"));
    EXPECT_TRUE(Has(lines, "lower 35:0 at 110,29"));
    EXPECT_EQ(CountPrefix(lines, "lower 35:"), 2 * 4) << "two portraits and their gauge frames";

    // An empty position 1 ends the party plates' contents even with a member behind it.
    record.party[1] = -1;
    record.party[2] = 0;
    lines = Draws([] { DrawPartyPanel(); });
    EXPECT_FALSE(Has(lines, "lower 35:0 at 110,29"));
    EXPECT_FALSE(Has(lines, "lower 35:0 at 212,29"));
    EXPECT_TRUE(Has(lines, "lower 35:2 at 8,29"));
}

TEST_F(StatusPanel, LevelPageFiguresAndGauges)
{
    SaveSlot& record = CurrentSaveSlot();
    record.exp[2] = 25;   // level 3, 5 still needed of a span of 10
    record.classChanges[2] = 2;
    struct Case {
        int hp;
        const char* gauge;
    };
    const Case cases[] = {{32, "lower 35:9 part at 10,108 from 0,0 size 32x8"},
                          {33, "lower 35:7 part at 10,108 from 0,0 size 33x8"},
                          {0, "lower 35:9 part at 10,108 from 0,0 size 0x8"}};
    for (const Case& c : cases) {
        record.hp[2] = c.hp;
        Lines lines = Draws([] { DrawPartyPanel(); });
        Lines hp;
        for (char d : std::to_string(c.hp))
            hp.push_back("lower 53:" + std::to_string(400 + d - '0') + " at " +
                         std::to_string(52 + 8 * static_cast<int>(hp.size())) + ",92");
        Lines expected = {"lower 35:2 at 8,29", "lower 54:20 at 8,28", "lower 54:20 at 18,28",
                          "lower 57:75 at 10,78", "lower 53:403 at 52,78", "lower 57:76 at 10,92"};
        expected.insert(expected.end(), hp.begin(), hp.end());
        const Lines rest = {c.gauge,
                            "lower 35:6 at 10,108",
                            "lower 57:77 at 10,116",
                            "lower 53:405 at 52,130",
                            "lower 1:0 part at 10,146 from 0,0 size 50x8",
                            "lower 35:8 at 10,146"};
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(lines, expected) << "hp " << c.hp;
    }
}

TEST_F(StatusPanel, TopLevelsShowNothingNeededAndAFullGauge)
{
    SaveSlot& record = CurrentSaveSlot();
    struct Case {
        int capItem, exp, level, expAfter;
    };
    const Case cases[] = {
        {1, 10 * 199 + 5, 200, 10 * 199 + 5},   // the last level: no next level to read
        {0, 10 * 199 + 5, 100, 1000},           // capped: experience lowered to level 101's
        {1, 10 * 150, 151, 10 * 150},           // exactly at a threshold: the gauge is empty
    };
    for (const Case& c : cases) {
        record.carryItems[ShopItem::LEVEL_CAP] = c.capItem;
        record.exp[2] = c.exp;
        Lines lines = Draws([] { DrawPartyPanel(); });
        EXPECT_EQ(record.exp[2], c.expAfter);
        bool full = c.level != 151;
        EXPECT_TRUE(Has(lines, full ? "lower 1:0 part at 10,146 from 0,0 size 100x8"
                                    : "lower 1:0 part at 10,146 from 0,0 size 0x8"))
            << c.level;
        EXPECT_TRUE(Has(lines, full ? "lower 53:400 at 52,130" : "lower 53:401 at 52,130")) << c.level;
    }
}

TEST_F(StatusPanel, AccessoryAndFigurePages)
{
    SaveSlot& record = CurrentSaveSlot();
    record.accessorySlots[8] = 5;
    record.accessorySlots[9] = -1;
    record.accessorySlots[10] = 44;
    record.accessorySlots[11] = 7;
    gPanelPage = 1;
    const int slotsByChanges[][2] = {{0, 2}, {2, 2}, {3, 3}, {6, 3}, {7, 4}};
    for (const auto& c : slotsByChanges) {
        record.classChanges[2] = c[0];
        Lines lines = Draws([] { DrawPartyPanel(); });
        Lines names(lines.begin() + 1 + c[0], lines.end());
        const Lines all = {"lower 52:5 at 10,90", "lower 57:89 at 10,106", "lower 52:44 at 10,122",
                           "lower 52:7 at 10,138"};
        EXPECT_EQ(names, Lines(all.begin(), all.begin() + c[1])) << c[0] << " class changes";
    }

    gPanelPage = 2;
    record.classChanges[2] = 0;
    record.training[16 + 0] = 12;   // power
    record.training[16 + 1] = 3;    // evasion
    record.training[16 + 2] = 140;  // magic
    record.training[16 + 3] = 7;    // speed
    record.party[1] = 2;            // a second plate shows the same member 102 pixels on
    Lines lines = Draws([] { DrawPartyPanel(); });
    const Lines expected = {
        "lower 57:20 at 10,90",  "lower 53:401 at 76,90",  "lower 53:402 at 84,90",
        "lower 57:21 at 10,106", "lower 53:403 at 80,106",
        "lower 57:22 at 10,122", "lower 53:401 at 72,122", "lower 53:404 at 80,122", "lower 53:400 at 88,122",
        "lower 57:23 at 10,138", "lower 53:407 at 80,138",
    };
    ASSERT_EQ(lines.size(), 2 * (1 + expected.size()));
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + expected.size()), expected);
    EXPECT_EQ(lines[1 + expected.size()], "lower 35:2 at 110,29");
    EXPECT_EQ(lines.back(), "lower 53:407 at 182,138");
}

TEST_F(StatusPanel, ItemsSkipCellFourAndSpentItemsUseTheSecondDigits)
{
    SaveSlot& record = CurrentSaveSlot();
    record.itemCount[0] = 1;
    record.itemCount[4] = 3;
    record.itemCount[15] = 2;
    gRunItemUse[15] = 2;
    record.itemCount[20] = 1;
    record.itemCount[21] = 5;   // beyond the item count: not shown
    Lines lines = Draws([] { DrawStatusPanel(); });
    EXPECT_TRUE(Has(lines, "lower 57:30 at 11,167"));
    const Lines items = {"lower 12:0 at 12,176",   "lower 53:433 at 27,176",
                         "lower 12:4 at 147,176",  "lower 53:435 at 162,176",
                         "lower 12:15 at 147,189", "lower 53:416 at 162,189",
                         "lower 12:20 at 282,189", "lower 53:433 at 297,189"};
    auto first = std::find(lines.begin(), lines.end(), items[0]);
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(Lines(first, first + items.size()), items);
    EXPECT_EQ(CountPrefix(lines, "lower 12:"), 4);
}

TEST_F(StatusPanel, ExploredShareOnlyInTheDungeon)
{
    gDungeonNo = 2;
    gFloorNo = 3;
    EXPECT_FALSE(Has(Draws([] { DrawStatusPanel(); }), "lower 57:31 at 55,219")) << "town";

    gMode = GameMode::DUNGEON;
    const int cases[][2] = {{7, 140}, {42, 130}, {100, 120}, {0, 140}};
    for (const auto& c : cases) {
        gExplorePercent = c[0];
        Lines lines = Draws([] { DrawStatusPanel(); });
        EXPECT_TRUE(Has(lines, "lower 57:31 at 55,219"));
        EXPECT_TRUE(Has(lines, "lower 53:" + std::to_string(520 + std::to_string(c[0])[0] - '0') +
                                   " at " + std::to_string(c[1]) + ",216"))
            << c[0];
        EXPECT_TRUE(Has(lines, "lower 53:530 at 154,216"));
        EXPECT_FALSE(Has(lines, "lower 54:27 at 172,216"));
    }
    CurrentSaveSlot().floorCleared[8 * 2 + 3] = 1;
    EXPECT_TRUE(Has(Draws([] { DrawStatusPanel(); }), "lower 54:27 at 172,216"));
}

TEST_F(StatusPanel, ClockEndsThePanel)
{
    HeadlessSetDateTime(DateTimeRecord{2016, 7, 14, 23, 5, 59});
    Lines lines = Draws([] { DrawStatusPanel(); });
    const Lines clock = {"lower 53:402 at 4,212",  "lower 53:403 at 11,212",
                         "lower 53:412 at 16,212", "lower 53:400 at 22,212",
                         "lower 53:405 at 29,212", "lower 60:14 at 10,228",
                         "lower 56:0 over 24,230-26,235", "lower 56:0 over 21,230-23,235",
                         "lower 56:0 over 18,230-20,235", "lower 56:0 over 15,230-17,235"};
    ASSERT_GE(lines.size(), clock.size());
    EXPECT_EQ(Lines(lines.end() - clock.size(), lines.end()), clock);
}

TEST_F(StatusPanel, CoveringGrowsALayerEveryFourFrames)
{
    gHpHidden = 1;
    gHpHiddenFrames = 0;
    const std::string layer = "lower 56:17 over 0,22-400,160";
    const std::string solid = "lower 56:1 over 0,22-400,160";
    for (int call = 1; call <= 130; ++call) {
        Lines lines = Draws([] { DrawStatusPanel(); });
        EXPECT_EQ(gHpHiddenFrames, call);
        int k = call / 4;
        EXPECT_EQ(Count(lines, layer), k < 32 ? k : 0) << call;
        EXPECT_EQ(Count(lines, solid), k < 32 ? 0 : 1) << call;
    }
    gHpHidden = 0;
    EXPECT_EQ(Count(Draws([] { DrawStatusPanel(); }), solid), 0);
    EXPECT_EQ(gHpHiddenFrames, 130) << "kept after the covering ends";
}

TEST_F(StatusPanel, DamageFloorFlashesOnTheSecondFrameOfEveryFive)
{
    const std::string flash = "lower 56:28 over 8,29-312,154";
    struct Case {
        int onFloor, up, right, left, down, flashes;
    };
    const Case cases[] = {{1, 2, 0, 0, 0, 1}, {1, 7, 0, 0, 0, 1}, {1, 0, 12, 0, 0, 1},
                          {1, 0, 0, 0, 17, 1}, {1, 2, 2, 2, 2, 1}, {1, 3, 0, 0, 0, 0},
                          {1, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        gOnDamageFloor = c.onFloor;
        gButtonHold[Button::UP] = c.up;
        gButtonHold[Button::RIGHT] = c.right;
        gButtonHold[Button::LEFT] = c.left;
        gButtonHold[Button::DOWN] = c.down;
        EXPECT_EQ(Count(Draws([] { DrawStatusPanel(); }), flash), c.flashes)
            << c.onFloor << " " << c.up << " " << c.right << " " << c.left << " " << c.down;
    }
}
