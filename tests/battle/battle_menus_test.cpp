// The acting member's command window, the item list and the projected turn order, read from their
// recorded draws: the window's geometry as it opens, the skill points after the cursor's skill
// with the cost-cutting accessories, struck-through entries, the hints of the first battles, the
// item rows with their stock, and the turn order's projection, ties and target highlights.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_draws.h"
#include "dungeon/dungeon.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class BattleMenus : public BattleDrawFixture {
protected:
    void SetUp() override
    {
        BattleDrawFixture::SetUp();
        gBattlePhase = BattlePhase::TURN;
        gActingCombatant = 0;
        CurrentSaveSlot().battleCount = 5;   // past the hints
    }

    // Character 0 knows skills 0, 2 and 5, costing 10, 40 and 90 points.
    void LearnThreeSkills()
    {
        SaveSlot& slot = CurrentSaveSlot();
        slot.skillLearned[2] = slot.skillLearned[5] = 1;
        BuildSkillLists();
        gSkills[0][0].cost = 10;
        gSkills[0][2].cost = 40;
        gSkills[0][5].cost = 90;
    }

    // A horizontal gauge as DrawGaugeH leaves it: the frame's left part, `fraction` of its width.
    static std::string GaugeH(int id, int frame, int x, int y, float fraction)
    {
        const FrameRecord& r = gFrameRecords[SlotOf(id)][frame];
        return Line("%d:%d part at %d,%d from 0,0 size %dx%d", SlotOf(id), frame, x, y, int(fraction * r.w), int(r.h));
    }
};

}  // namespace

TEST_F(BattleMenus, CommandWindowOpensThenShowsTheSkillPage)
{
    LearnThreeSkills();
    gCombatants[0].skillPoints = 45;
    gCombatants[0].revenge = 60;   // the special is the fourth entry
    const int colours = SlotOf(28);

    // Opening: 15 px a frame, nothing inside until the timer reaches the entry count.
    gStateTimer = 3;
    StartRecording();
    DrawCommandMenu();
    EXPECT_EQ(Describe(StopRecording()),
              (std::vector<std::string>{Line("%d:3 over 6,7-7,52", colours), Line("%d:3 over 145,7-146,52", colours),
                                        Line("%d:3 over 7,7-145,8", colours), Line("%d:3 over 7,51-145,52", colours),
                                        Line("%d:26 over 7,8-145,51", colours)}));
    EXPECT_EQ(gCommandEntryCount, 4);

    // Open, the cursor on skill 2 (40 points): 45 now, 5 after it.
    gStateTimer = 20;
    gBattleCursor = 1;
    gFrameCount = 7;   // an odd frame: the gauge shows what would be left
    gCursorTimer = 3;
    EXPECT_EQ(DrawsOf(28, 0, 99, DrawCommandMenu).back(), Line("%d:26 over 7,8-145,104", colours));
    const int text = SlotOf(57), numbers = SlotOf(53), names = SlotOf(38), plain = SlotOf(56);
    EXPECT_EQ(DrawsOf(57, 0, 200, DrawCommandMenu),
              (std::vector<std::string>{Line("%d:0 at 10,12", text), Line("%d:1 at 66,13", text)}));
    EXPECT_EQ(DrawsOf(53, 400, 420, DrawCommandMenu),
              (std::vector<std::string>{Line("%d:404 at 50,13", numbers), Line("%d:405 at 58,13", numbers),
                                        Line("%d:405 at 80,13", numbers)}));
    // The skill-point gauge, its frame, the revenge gauge's frame and the gauge itself (60 of 100).
    const std::vector<std::string> gauges = DrawsOf(37, 0, 20, DrawCommandMenu);
    ASSERT_EQ(gauges.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(gauges.begin(), gauges.begin() + 3),
              (std::vector<std::string>{GaugeH(37, 8, 12, 28, 0.05f), Line("%d:9 at 12,28", SlotOf(37)),
                                        Line("%d:7 at 115,14", SlotOf(37))}));
    EXPECT_EQ(gauges[3].rfind(Line("%d:5 part at 118,", SlotOf(37)), 0), 0u) << gauges[3];
    // Skill 5 costs more than the member has: struck through, still listed. The special's name
    // bobs below the skills: (7 / 6) mod 3 = 1 px.
    EXPECT_EQ(DrawsOf(38, 0, 20, DrawCommandMenu),
              (std::vector<std::string>{Line("%d:0 at 26,38", names), Line("%d:2 at 26,53", names),
                                        Line("%d:5 at 26,68", names), Line("%d:8 at 26,83", names)}));
    // The strike, then the description box 200 wide uncovered 60 px (3 frames after the move).
    EXPECT_EQ(DrawsOf(56, 0, 20, DrawCommandMenu),
              (std::vector<std::string>{Line("%d:2 over 26,75-126,76", plain), Line("%d:0 over 150,7-350,26", plain),
                                        Line("%d:1 over 151,8-349,25", plain), Line("%d:1 over 210,8-348,25", plain)}));
    EXPECT_EQ(DrawsOf(102, 0, 20, DrawCommandMenu), std::vector<std::string>{Line("%d:2 at 154,10", SlotOf(102))});
    EXPECT_EQ(DrawsOf(54, 22, 22, DrawCommandMenu), std::vector<std::string>{Line("%d:22 at 8,52, mirrored", SlotOf(54))});

    // On the special: no cost arrow, the special's description in its own box colour, and the
    // revenge gauge refilling in a loop.
    gBattleCursor = 3;
    EXPECT_EQ(DrawsOf(57, 1, 1, DrawCommandMenu).size(), 0u);
    EXPECT_EQ(DrawsOf(102, 0, 20, DrawCommandMenu), std::vector<std::string>{Line("%d:8 at 154,10", SlotOf(102))});
    EXPECT_EQ(DrawsOf(56, 3, 3, DrawCommandMenu), std::vector<std::string>{Line("%d:3 over 150,7-350,26", plain)});
    // Below half a gauge there is no special and three entries.
    gCombatants[0].revenge = 49;
    gBattleCursor = 0;
    EXPECT_EQ(DrawsOf(38, 8, 8, DrawCommandMenu).size(), 0u);
    EXPECT_EQ(gCommandEntryCount, 3);
}

TEST_F(BattleMenus, SkillPointsLeftByTheFirstCostCutterWorn)
{
    LearnThreeSkills();
    gCombatants[0].skillPoints = 45;
    gStateTimer = 20;
    gBattleCursor = 1;   // skill 2: 40 points
    gFrameCount = 8;
    struct Case {
        std::vector<int> worn;
        int left;        // the figure after the arrow
        bool strike5;    // skill 5 (90 points) struck through
    };
    const Case cases[] = {
        {{}, 5, true},
        {{37, 36}, 13, true},   // 36 comes first in the menu's order: 0.8
        {{37}, 21, true},       // 0.6: 45 - 24
        {{38}, 29, false},      // 0.4: 90 x 0.4 = 36 fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        WearAccessories(0, {});
        for (size_t k = 0; k < c.worn.size(); ++k) CurrentSaveSlot().accessorySlots[k] = c.worn[k];
        std::vector<std::string> left;
        for (const std::string& d : DrawsOf(53, 400, 409, DrawCommandMenu))
            if (d.find(" at 8") != std::string::npos) left.push_back(d);
        std::vector<std::string> expected;
        if (c.left >= 10) expected.push_back(Line("%d:%d at 80,13", SlotOf(53), 400 + c.left / 10));
        expected.push_back(Line("%d:%d at %d,13", SlotOf(53), 400 + c.left % 10, c.left >= 10 ? 88 : 80));
        EXPECT_EQ(left, expected);
        EXPECT_EQ(DrawsOf(56, 2, 2, DrawCommandMenu).size(), c.strike5 ? 1u : 0u);
    }
}

TEST_F(BattleMenus, CommandPageOneStrikesWhatCannotBeChosen)
{
    gBattleMenuPage = 1;
    gStateTimer = 20;
    const int plain = SlotOf(56);
    const std::string escapeStrike = Line("%d:2 over 26,44-86,45", plain);
    const std::string itemsStrike = Line("%d:2 over 26,59-86,60", plain);
    struct Case {
        bool escapable;
        int item, owned;   // the only item the party has
        std::vector<std::string> strikes;
    };
    const Case cases[] = {
        {false, 6, 0, {escapeStrike, itemsStrike}},
        {true, 6, 0, {itemsStrike}},
        {true, 6, 1, {}},
        {true, 3, 1, {itemsStrike}},   // the last of the items used only in the dungeon
        {true, 4, 1, {}},              // the first battle item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " x " << c.owned << ", escapable "
                                        << c.escapable);
        CurrentSaveSlot().floorCleared[0] = c.escapable ? 1 : 0;
        gExplorePercent = 100;
        for (int& n : CurrentSaveSlot().itemCount) n = 0;
        CurrentSaveSlot().itemCount[c.item] = c.owned;
        EXPECT_EQ(DrawsOf(56, 2, 2, DrawCommandMenu), c.strikes);
    }
    const int text = SlotOf(57);
    EXPECT_EQ(DrawsOf(57, 2, 4, DrawCommandMenu),
              (std::vector<std::string>{Line("%d:2 at 26,38", text), Line("%d:3 at 26,53", text), Line("%d:4 at 26,68", text)}));
    EXPECT_EQ(DrawsOf(102, 0, 200, DrawCommandMenu).size(), 0u) << "no description box on page 1";
}

TEST_F(BattleMenus, HintsSwingBesideTheWindowInTheFirstBattles)
{
    gStateTimer = 20;
    gBattlePhaseTimer = 0;   // no swing yet
    struct Case {
        int side, page, cursor;
        std::string hint;
    };
    const int text = SlotOf(57);
    const Case cases[] = {
        {0, 0, 0, Line("%d:99 at 150,38", text)},
        {0, 1, 2, Line("%d:147 at 150,68", text)},
        {1, 0, 0, Line("%d:99 at 164,38", text)},   // 248 - 388 + 154
        {1, 1, 1, Line("%d:146 at 10,53", text)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        CurrentSaveSlot().options[GameOption::MENU_SIDE] = c.side;
        gBattleMenuPage = c.page;
        gBattleCursor = c.cursor;
        CurrentSaveSlot().battleCount = 4;
        EXPECT_EQ(DrawsOf(57, 99, 147, DrawCommandMenu), std::vector<std::string>{c.hint});
        CurrentSaveSlot().battleCount = 5;
        EXPECT_TRUE(DrawsOf(57, 99, 147, DrawCommandMenu).empty());
    }
    // The swing: 6 |sin a| px with a = 5 x the phase timer.
    CurrentSaveSlot().options[GameOption::MENU_SIDE] = 0;
    gBattleMenuPage = 0;
    CurrentSaveSlot().battleCount = 0;
    gBattlePhaseTimer = 64 / 5 + 0;   // a = 60
    EXPECT_EQ(DrawsOf(57, 99, 99, DrawCommandMenu),
              std::vector<std::string>{Line("%d:99 at %d,38", text, 150 + int(std::fabs(6 * gSinTable[60])))});
}

TEST_F(BattleMenus, ItemListRowsStockAndDescription)
{
    SaveSlot& slot = CurrentSaveSlot();
    for (int& n : slot.itemCount) n = 0;
    slot.itemCount[2] = 5;    // dungeon-only items: never listed
    slot.itemCount[3] = 5;
    slot.itemCount[4] = 3;    // used up in this visit: listed with a grey 0
    gRunItemUse[4] = 3;
    slot.itemCount[6] = 2;
    gBattlePhase = BattlePhase::ITEM_LIST;
    gBattleMenuPage = 1;
    gBattleCursor = 1;
    gMenuTop = 0;
    gCursorTimer = 2;
    gFrameCount = 8;   // cursor sway 1

    gStateTimer = 2;   // still opening: the window only
    StartRecording();
    DrawBattleItemList();
    const int colours = SlotOf(28);
    EXPECT_EQ(Describe(StopRecording()),
              (std::vector<std::string>{Line("%d:0 over 6,7-7,37", colours), Line("%d:0 over 185,7-186,37", colours),
                                        Line("%d:0 over 7,7-185,8", colours), Line("%d:0 over 7,36-185,37", colours),
                                        Line("%d:17 over 7,8-185,36", colours)}));
    EXPECT_EQ(gMenuCount, 2);
    EXPECT_EQ(gBattleItemRows[0], 4);
    EXPECT_EQ(gBattleItemRows[1], 6);
    EXPECT_EQ(gBattleItemStock[4], 0);
    EXPECT_EQ(gBattleItemStock[5], -1);

    gStateTimer = 10;
    StartRecording();
    DrawBattleItemList();
    const std::vector<std::string> draws = Describe(StopRecording());
    const std::vector<std::string> expected = {
        Line("%d:0 over 6,7-7,59", colours), Line("%d:0 over 185,7-186,59", colours), Line("%d:0 over 7,7-185,8", colours),
        Line("%d:0 over 7,58-185,59", colours), Line("%d:17 over 7,8-185,58", colours),
        // The highlight of row 1, opened 4 px each way, and the cursor.
        Line("%d:22 over 27,37-170,45", SlotOf(33)), Line("%d:22 at 9,33, mirrored", SlotOf(54)),
        Line("%d:4 at 28,19", SlotOf(12)), Line("%d:4 at 42,18", SlotOf(50)), Line("%d:9 at 146,19", SlotOf(57)),
        Line("%d:416 at 158,19", SlotOf(53)),
        Line("%d:6 at 28,35", SlotOf(12)), Line("%d:6 at 42,34", SlotOf(50)), Line("%d:9 at 146,35", SlotOf(57)),
        Line("%d:402 at 158,35", SlotOf(53)),
        // The description below: q = 16 x (2 + 2).
        Line("%d:0 over 6,61-236,80", SlotOf(56)), Line("%d:1 over 7,62-235,79", SlotOf(56)),
        Line("%d:6 at 10,64", SlotOf(15))};
    EXPECT_EQ(draws, expected);

    // Seventeen items scroll: arrows at both ends and a bar by the first row shown.
    for (int item = 4; item < gItemCount; ++item) slot.itemCount[item] = 1;
    gRunItemUse[4] = 0;
    gMenuTop = 3;
    gBattleCursor = 5;
    const int k8 = 1;
    StartRecording();
    DrawBattleItemList();
    std::vector<FrameDrawCall> arrows;
    for (const FrameDrawCall& d : FrameDraws(StopRecording()))
        if (d.slot == SlotOf(53) && d.frame == 414) arrows.push_back(d);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(Describe(arrows[0]), Line("%d:414 centred 178,%d scale 1 mirror 0", SlotOf(53), 22 - k8));
    EXPECT_EQ(Describe(arrows[1]), Line("%d:414 centred 177,%d scale 1 mirror 0", SlotOf(53), 140 + k8));
    EXPECT_EQ(arrows[0].args[3], 0.0);
    EXPECT_NE(arrows[1].args[3], 0.0) << "the lower arrow is turned";
    EXPECT_EQ(DrawsOf(56, 16, 16, DrawBattleItemList),
              std::vector<std::string>{Line("%d:16 over 176,40-179,110", SlotOf(56))});
    EXPECT_EQ(DrawsOf(12, 0, 30, DrawBattleItemList).size(), 8u);
    EXPECT_EQ(DrawsOf(12, 0, 30, DrawBattleItemList).front(), Line("%d:7 at 28,19", SlotOf(12)));
}

TEST_F(BattleMenus, TurnOrderProjectsTheActingMembersNextTurnByTheHighlightedCommand)
{
    for (int c = 1; c < kCombatants; ++c) gTurnTimers[c] = -1;
    gTurnTimers[0] = 0;
    const int d = GetTurnDelay(0);
    struct Case {
        int phase, page, cursor;
        int second;   // the projected second turn
    };
    const int half = MulTrunc(d, 0.5f);
    const Case cases[] = {
        {BattlePhase::TURN, 0, 1, d},
        {BattlePhase::TURN, 1, 0, d},
        {BattlePhase::TURN, 1, 1, half},
        {BattlePhase::TURN, 1, 2, MulTrunc(d, 0.25f)},
        {BattlePhase::ITEM_LIST, 1, 0, half},
        {BattlePhase::ITEM_LIST, 1, 1, MulTrunc(half, 0.5f)},
        {BattlePhase::ITEM_LIST, 1, 2, MulTrunc(half, 0.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 100 + c.page * 10 + c.cursor);
        gBattlePhase = c.phase;
        gBattleMenuPage = c.page;
        gBattleCursor = c.cursor;
        int icons[8], combatants[8], at[8];
        ProjectTurnOrder(icons, combatants, at);
        EXPECT_EQ(std::vector<int>(at, at + 4), (std::vector<int>{0, c.second, c.second + d, -1}));
        EXPECT_EQ(std::vector<int>(combatants, combatants + 4), (std::vector<int>{0, 0, 0, -1}));
    }
}

TEST_F(BattleMenus, TurnOrderTiesShowTheLowerIconFirst)
{
    for (int c = 0; c < kCombatants; ++c) gTurnTimers[c] = -1;
    struct Case {
        std::vector<std::pair<int, int>> timers;   // (combatant, timer)
        std::vector<int> firstIcons;
    };
    const Case cases[] = {
        {{{0, 10}, {1, 10}}, {0, 1}},
        {{{1, 10}, {0, 10}}, {0, 1}},
        {{{4, 7}, {2, 7}}, {2, 8}},   // an enemy of type 0 shows face 8
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 8; ++k) gTurnTimers[k] = -1;
        for (auto [who, t] : c.timers) gTurnTimers[who] = t;
        int icons[8], combatants[8], at[8];
        ProjectTurnOrder(icons, combatants, at);
        EXPECT_EQ(std::vector<int>(icons, icons + 2), c.firstIcons);
        EXPECT_EQ(at[0], at[1]);
    }
    gBattleEnemyTypes[0] = 101;   // a guardian shows its own face
    int icons[8], combatants[8], at[8];
    ProjectTurnOrder(icons, combatants, at);
    EXPECT_EQ(icons[1], 101);
}

// The turn order shows an enemy by its type + 8 up to type 99, and by the type itself from the
// guardians' type 100 on.
TEST_F(BattleMenus, TurnOrderFacesFromType100OnAreTheTypeItself)
{
    for (int c = 0; c < kCombatants; ++c) gTurnTimers[c] = -1;
    gTurnTimers[4] = 3;
    for (auto [type, face] : {std::pair{0, 8}, {99, 107}, {100, 100}, {101, 101}}) {
        gBattleEnemyTypes[0] = type;
        int icons[8], combatants[8], at[8];
        ProjectTurnOrder(icons, combatants, at);
        EXPECT_EQ(combatants[0], 4);
        EXPECT_EQ(icons[0], face) << "type " << type;
    }
}

TEST_F(BattleMenus, TurnOrderIconsAndTargetHighlights)
{
    for (int c = 0; c < kCombatants; ++c) gTurnTimers[c] = -1;
    for (int c = 0; c < 3; ++c) gTurnTimers[c] = c;
    gTurnTimers[4] = 3;
    gFrameCount = 16;   // the acting member's own turns lifted 6 px; bars s = 8 (entry 0: 16)
    int icons[8], combatants[8], at[8];
    ProjectTurnOrder(icons, combatants, at);
    ASSERT_EQ(std::vector<int>(combatants, combatants + 4), (std::vector<int>{0, 1, 2, 4}));

    const int faces = SlotOf(14);
    std::vector<std::string> expected = {Line("%d:0 centred 14,228 scale 2 mirror 0", faces)};
    for (int i = 1; i < 8; ++i)
        expected.push_back(Line("%d:%d at %d,%d", faces, icons[i], 14 + 14 * i, combatants[i] == 0 ? 222 : 228));
    EXPECT_EQ(DrawsOf(14, 0, 200, DrawTurnOrder), expected);

    // Which combatants each target kind lights, and in which colour.
    struct Case {
        int kind, cursor;
        std::set<int> lit;
        int colour;
    };
    const Case cases[] = {
        {0, 0, {4}, 18},      {1, 0, {4}, 18},       {12, 0, {4}, 18},    {4, 0, {0}, 19},
        {5, 1, {1}, 19},      {6, 2, {2}, 19},       {7, 0, {0, 1, 2}, 19}, {11, 0, {0, 1, 2}, 19},
        {13, 0, {0, 1, 2, 4}, 18}, {2, 0, {}, 18},
    };
    gBattlePhase = BattlePhase::SKILL_TARGET;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        gBattleTargetKind = c.kind;
        gTargetCursor = c.cursor;
        std::vector<std::string> bars;
        for (int i = 0; i < 8; ++i) {
            if (c.lit.count(combatants[i]) == 0) continue;
            const int lift = combatants[i] == 0 && i > 0 ? -6 : 0;
            bars.push_back(i == 0 ? Line("%d:%d over 2,224-26,240", SlotOf(56), c.colour)
                                  : Line("%d:%d over %d,%d-%d,%d", SlotOf(56), c.colour, 14 * i + 14, lift + 232,
                                         14 * i + 26, lift + 240));
        }
        EXPECT_EQ(DrawsOf(56, 18, 19, DrawTurnOrder), bars);
    }
    gBattlePhase = BattlePhase::TURN;
    EXPECT_TRUE(DrawsOf(56, 18, 19, DrawTurnOrder).empty()) << "no highlight while choosing the command";
}

TEST_F(BattleMenus, BattleScreenShowsThePiecesByPhase)
{
    LearnThreeSkills();
    CurrentSaveSlot().itemCount[6] = 1;
    gStateTimer = 20;
    const auto has = [this](int id) { return !DrawsOf(id, 0, 1023, DrawBattle).empty(); };
    struct Case {
        int phase, shown;
        bool window, list, order;
    };
    const Case cases[] = {
        {BattlePhase::TURN, 1, true, false, true},
        {BattlePhase::TURN, 0, false, false, true},   // V hides the window for a frame
        {BattlePhase::SKILL_TARGET, 1, false, false, true},
        {BattlePhase::ITEM_LIST, 1, false, true, true},
        {BattlePhase::ITEM_TARGET, 1, false, false, true},
        {BattlePhase::SKILL_RUNNING, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 10 + c.shown);
        gBattlePhase = c.phase;
        gCommandMenuShown = c.shown;
        EXPECT_EQ(has(102), c.window);
        EXPECT_EQ(has(15), c.list);
        EXPECT_EQ(has(14), c.order);
    }
    gBattlePhase = BattlePhase::TURN;
    gVictoryState = 1;
    EXPECT_FALSE(has(102));
    EXPECT_FALSE(has(14));
}
