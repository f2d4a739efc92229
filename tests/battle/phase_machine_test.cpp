// The phase machine frame by frame: the opening, the command menu and its costs, page 1, the
// item list and the item targets, the skill targets, the enemy's turn, skipped turns and the
// 600-frame guards.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class PhaseMachine : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        BuildSkillLists();
        UseStandInScripts();
        StartQuietBattle();
    }

    // Combatant c's turn begins now, everybody else still in `others` ticks away; `frames` of it
    // run (3: past a member's turn chime).
    void TurnOf(int c, int others = 500, int frames = 3)
    {
        for (int k = 0; k < kCombatants; ++k)
            if (gTurnTimers[k] != -1) gTurnTimers[k] = others;
        gTurnTimers[c] = 10;
        StartNextTurn();
        for (int f = 0; f < frames; ++f) RunBattleFrame();
    }

    // A button pressed for one frame (after a frame with it up, when it was down).
    void Press(int button)
    {
        if (gButtonHold[button] != 0) RunBattleFrame();
        HoldButton(button);
        RunBattleFrame();
    }

    // Sounds of a press.
    std::vector<int> SoundsOf(int button)
    {
        StartSounds();
        Press(button);
        return TakeSounds();
    }

    static void Learn(int ch, std::initializer_list<int> skills)
    {
        for (int k : skills) CurrentSaveSlot().skillLearned[16 * ch + k] = 1;
        BuildSkillLists();
    }
};

}  // namespace

TEST_F(PhaseMachine, OpeningGivesTheFirstTurnAtFrame160)
{
    CurrentSaveSlot().hp[2] = 0;
    rand.Policy([](int) { return 0; });
    StartBattle();
    rand.Script({});
    RunBattleFrame();
    EXPECT_EQ(gActors[0].action, PartyAction::INTRO);
    EXPECT_EQ(gActors[1].action, PartyAction::INTRO);
    EXPECT_EQ(gActors[2].action, PartyAction::DOWN) << "a fallen member does not step in";
    EXPECT_EQ(RunUntil([] { return gBattlePhase != BattlePhase::INTRO; }, 200), 159);
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
    EXPECT_EQ(gActingCombatant, 0);
    EXPECT_EQ(gBattlePhaseTimer, 0);
    EXPECT_EQ(gActors[0].action, PartyAction::IDLE);
    EXPECT_EQ(gActors[1].action, PartyAction::IDLE);
    EXPECT_EQ(gActors[2].action, PartyAction::DOWN);
}

TEST_F(PhaseMachine, SkillCostsWithTheCostCuttingAccessories)
{
    // Character 0's second menu entry is skill 2, costing 50 points.
    Learn(0, {2});
    rand.Policy([](int) { return 0; });   // the skill's own draws, once it runs
    struct Case {
        std::initializer_list<int> accessories;
        int points;
        bool accepted;
        int left;
    };
    const Case cases[] = {
        {{}, 50, true, 0},
        {{}, 49, false, 49},
        {{37}, 30, true, 0},
        {{36, 38}, 40, true, 20},   // tested at 0.8 (40), paid at 0.4 (20)
        {{38, 36}, 40, true, 20},   // the order worn does not matter
        {{36, 38}, 39, false, 39},
        {{38}, 20, true, 0},
    };
    for (const Case& c : cases) {
        WearAccessories(0, c.accessories);
        TurnOf(0);
        gCombatants[0].skillPoints = c.points;
        gBattleCursor = 1;
        const std::vector<int> sounds = SoundsOf(Button::CONFIRM);
        EXPECT_EQ(sounds, std::vector<int>{c.accepted ? 7 : 12}) << c.points;
        if (!c.accepted) {
            EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
            continue;
        }
        EXPECT_EQ(gBattlePhase, BattlePhase::SKILL_TARGET);
        EXPECT_EQ(gBattleSkill, 2);
        EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{7});
        EXPECT_EQ(gBattlePhase, BattlePhase::SKILL_RUNNING);
        EXPECT_EQ(gCombatants[0].skillPoints, c.left) << c.points;
        EXPECT_EQ(gActors[0].action, PartyAction::SKILL_0 + 2);
        EXPECT_EQ(gEffectRunning, 1);
        gEffectRunning = 0;
        RestartAction(0, PartyAction::IDLE);   // the skill's own sounds stay out of the next case
        RunBattleFrame();
    }
}

TEST_F(PhaseMachine, TheSpecialIsOfferedFromHalfARevengeGauge)
{
    for (int revenge : {49, 50}) {
        TurnOf(0);
        gCombatants[0].revenge = revenge;
        gCombatants[0].skillPoints = 0;
        EXPECT_EQ(CommandEntryCount(), revenge == 50 ? 2 : 1);
        // Down from the first entry: the special, or back to the only skill.
        Press(Button::DOWN);
        EXPECT_EQ(gBattleCursor, revenge == 50 ? 1 : 0);
        EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{revenge == 50 ? 7 : 12})
            << "no points: only the special, which costs none, is taken";
    }
    EXPECT_EQ(gBattleSkill, kSpecialSkill);
    EXPECT_EQ(SoundsOf(Button::CONFIRM), (std::vector<int>{7, 54})) << "the confirm, then the cut-in's start";
    EXPECT_EQ(gBattlePhase, BattlePhase::SKILL_RUNNING);
    EXPECT_EQ(gRevengeCutInState, 1);   // the cut-in hands the member its special
    EXPECT_EQ(gCombatants[0].skillPoints, 0);
}

TEST_F(PhaseMachine, CommandCursorWrapsAndTheCommandsWait)
{
    Learn(0, {1, 3});
    SaveSlot& slot = CurrentSaveSlot();
    slot.options[GameOption::LAST_COMMAND] = 1;
    TurnOf(0);
    EXPECT_EQ(CommandEntryCount(), 3);
    Press(Button::UP);
    EXPECT_EQ(gBattleCursor, 2) << "up from the first entry wraps to the last";
    Press(Button::DOWN);
    EXPECT_EQ(gBattleCursor, 0);

    EXPECT_EQ(SoundsOf(Button::RIGHT), std::vector<int>{49});
    EXPECT_EQ(gBattleMenuPage, 1);
    EXPECT_EQ(gBattleCursor, 0);
    EXPECT_EQ(CommandEntryCount(), 3);

    // Wait: the turn ends with a quarter of the delay.
    const int timer = gTurnTimers[0];
    const int delay = GetTurnDelay(0);
    gBattleCursor = 2;
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{7});
    EXPECT_EQ(gTurnTimers[0] + gTurnElapsed, timer + delay / 4);
    EXPECT_EQ(slot.lastCommand[0], 12);

    // C is the same as wait.
    TurnOf(0);
    const int before = gTurnTimers[0];
    EXPECT_EQ(SoundsOf(Button::C), std::vector<int>{7});
    EXPECT_EQ(gTurnTimers[0] + gTurnElapsed, before + delay / 4);
}

TEST_F(PhaseMachine, HoldingVHidesTheWindowAndPausesTheKeys)
{
    TurnOf(0);
    gCommandMenuShown = 1;
    HoldButton(Button::V, 3);
    HoldButton(Button::DOWN, 3);
    HoldButton(Button::C, 3);
    StartSounds();
    RunBattleFrame();
    EXPECT_EQ(gCommandMenuShown, 0);
    HoldButton(Button::CONFIRM, 2);
    RunBattleFrame();
    RunBattleFrame();
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(gActingCombatant, 0);
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
    EXPECT_EQ(gBattleCursor, 0);
}

TEST_F(PhaseMachine, ItemsPage)
{
    SaveSlot& slot = CurrentSaveSlot();
    slot.options[GameOption::LAST_COMMAND] = 1;
    TurnOf(0);
    gBattleMenuPage = 1;
    gBattleCursor = 1;
    slot.itemCount[2] = 5;   // a dungeon item is not a battle item
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{12});

    // Item 4 owned twice, item 12 owned once and already used in this visit.
    slot.itemCount[4] = 2;
    slot.itemCount[12] = 1;
    gRunItemUse[12] = 1;
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{7});
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_LIST);
    EXPECT_EQ(slot.lastCommand[0], 10);
    EXPECT_EQ(gMenuCount, 2);
    EXPECT_EQ(gBattleItemRows[0], 4);
    EXPECT_EQ(gBattleItemRows[1], 12);
    EXPECT_EQ(gBattleItemStock[4], 2);
    EXPECT_EQ(gBattleItemStock[12], 0);
    EXPECT_EQ(gBattleItemStock[5], -1);

    Press(Button::DOWN);
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{12}) << "used up in this visit";
    Press(Button::DOWN);
    EXPECT_EQ(gBattleCursor, 0);
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{7}) << "in stock";
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_TARGET);
    EXPECT_EQ(gBattleItem, 4);
    EXPECT_EQ(gTargetCursor, 0) << "the acting member's own position";

    EXPECT_EQ(SoundsOf(Button::CANCEL), std::vector<int>{1});
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_LIST);
    EXPECT_EQ(SoundsOf(Button::CANCEL), std::vector<int>{1});
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
    EXPECT_EQ(gBattleCursor, 1) << "back on the items entry";
}

TEST_F(PhaseMachine, LongItemListScrolls)
{
    SaveSlot& slot = CurrentSaveSlot();
    for (int item = 4; item <= 16; ++item) slot.itemCount[item] = 1;   // 13 rows
    TurnOf(0);
    gBattleMenuPage = 1;
    gBattleCursor = 1;
    Press(Button::CONFIRM);
    struct Step {
        int button;
        int cursor, top;
    };
    const Step steps[] = {
        {Button::UP, 12, 5},   // wrapped to the last row
        {Button::UP, 11, 5},   {Button::DOWN, 12, 5},
        {Button::DOWN, 0, 0},  // wrapped to the first
        {Button::DOWN, 1, 0},  {Button::DOWN, 2, 0},  {Button::DOWN, 3, 0}, {Button::DOWN, 4, 0},
        {Button::DOWN, 5, 0},  {Button::DOWN, 6, 0},  {Button::DOWN, 7, 0},
        {Button::DOWN, 8, 1},  // below the eight rows shown
        {Button::UP, 7, 1},    {Button::UP, 0, 0},
    };
    for (const Step& s : steps) {
        if (s.cursor == 0 && s.button == Button::UP) gBattleCursor = 1;   // the shortcut up
        Press(s.button);
        EXPECT_EQ(gBattleCursor, s.cursor);
        EXPECT_EQ(gMenuTop, s.top) << "cursor " << s.cursor;
    }
}

TEST_F(PhaseMachine, ItemTargetAcceptance)
{
    TurnOf(0);
    // Position 1 has fallen out of the turn order; 0 and 2 stand.
    gTurnTimers[1] = -1;
    struct Case {
        int item;
        bool onLiving, onFallen;
    };
    const Case cases[] = {
        {4, true, false},   {10, true, false}, {18, true, false},
        {12, false, true},  {13, false, true},
        {16, true, true},
        {14, true, true},   {15, true, true},   // need a fallen member, wherever the cursor is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemTargetAccepted(c.item, 0), c.onLiving ? 1 : 0) << c.item;
        EXPECT_EQ(ItemTargetAccepted(c.item, 1), c.onFallen ? 1 : 0) << c.item;
    }
    gTurnTimers[1] = 80;
    EXPECT_EQ(ItemTargetAccepted(14, 0), 0) << "nobody to revive";
    EXPECT_EQ(ItemTargetAccepted(15, 1), 0);
    EXPECT_EQ(ItemTargetAccepted(4, 3), 0) << "no member there";

    // Accepted: the member uses the item on the cursor's position.
    SaveSlot& slot = CurrentSaveSlot();
    slot.itemCount[4] = 1;
    gBattleMenuPage = 1;
    gBattleCursor = 1;
    Press(Button::CONFIRM);
    Press(Button::CONFIRM);
    ASSERT_EQ(gBattlePhase, BattlePhase::ITEM_TARGET);
    Press(Button::LEFT);
    EXPECT_EQ(gTargetCursor, 1);
    gTurnTimers[1] = -1;
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{12}) << "not on a fallen member";
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_TARGET);
    gTurnTimers[1] = 80;
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{7});
    EXPECT_EQ(gBattlePhase, BattlePhase::ITEM_RUNNING);
    EXPECT_EQ(gTargetCombatant, 1);
    EXPECT_EQ(gRunItemUse[4], 1);
    EXPECT_EQ(gItemUsedThisTurn, 1);
    EXPECT_EQ(gEffectRunning, 1);
    EXPECT_EQ(gNameBannerState, 1);
    EXPECT_EQ(gActors[0].action, PartyAction::USE_ITEM);
}

TEST_F(PhaseMachine, MemberTargetCursor)
{
    struct Case {
        int members, from, button, to;
    };
    const Case cases[] = {
        {1, 0, Button::LEFT, 0},
        {2, 0, Button::LEFT, 1},  {2, 1, Button::RIGHT, 0}, {2, 0, Button::UP, 1},
        {2, 1, Button::DOWN, 0},  {2, 1, Button::LEFT, 1},
        {3, 0, Button::LEFT, 1},  {3, 2, Button::RIGHT, 0}, {3, 1, Button::RIGHT, 0},
        {3, 2, Button::UP, 1},    {3, 0, Button::DOWN, 2},  {3, 2, Button::DOWN, 2},
        {3, 1, Button::UP, 1},
    };
    for (const Case& c : cases) {
        CurrentSaveSlot().party[1] = c.members > 1 ? 1 : -1;
        CurrentSaveSlot().party[2] = c.members > 2 ? 2 : -1;
        gTargetCursor = c.from;
        HoldButton(c.button);
        RunBattleFrame();   // sets the hold counter; the battle is in its opening
        StartSounds();
        MoveChoiceCursor();
        EXPECT_EQ(gTargetCursor, c.to) << c.members << " members, from " << c.from;
        EXPECT_EQ(TakeSounds().size(), c.to != c.from ? 1u : 0u);
        RunBattleFrame();
    }
}

TEST_F(PhaseMachine, SkillTargets)
{
    // Three enemies; place 1 has fallen.
    gEnemyCount = 3;
    for (int c : {5, 6}) {
        gCombatants[c].hp = 10;
        gTurnTimers[c] = 200;
    }
    gCombatants[5].hp = 0;
    gTurnTimers[5] = -1;
    rand.Policy([](int) { return 0; });   // the skills' own draws, once they run
    Learn(3, {6});
    gSkills[3][6].target = 6;   // one member, fallen or not
    gSkills[3][0].target = 0;   // one enemy
    CurrentSaveSlot().party[0] = 3;
    CurrentSaveSlot().hp[3] = GetMaxHp(3);

    TurnOf(0);
    gCombatants[0].skillPoints = 100;
    Press(Button::CONFIRM);
    ASSERT_EQ(gBattlePhase, BattlePhase::SKILL_TARGET);
    EXPECT_EQ(gTargetCursor, 0);
    Press(Button::RIGHT);
    EXPECT_EQ(gTargetCursor, 2) << "the fallen place is passed over";
    Press(Button::RIGHT);
    EXPECT_EQ(gTargetCursor, 0) << "and the search wraps";
    Press(Button::LEFT);
    EXPECT_EQ(gTargetCursor, 2);
    EXPECT_EQ(SoundsOf(Button::CANCEL), std::vector<int>{1});
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);
    EXPECT_EQ(gTargetCursor, 0);

    // Character 3's skill 6 brings back a fallen member only: its cursor starts on the acting
    // member, and a standing one is refused.
    gBattleCursor = 1;
    Press(Button::CONFIRM);
    ASSERT_EQ(gBattlePhase, BattlePhase::SKILL_TARGET);
    EXPECT_EQ(gTargetCursor, 0);
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{12});
    CurrentSaveSlot().hp[1] = 0;
    Press(Button::LEFT);
    EXPECT_EQ(gTargetCursor, 1);
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{7});
    EXPECT_EQ(gTargetCombatant, 1);

    // One living member (kind 5): a fallen one is refused.
    gEffectRunning = 0;
    RunBattleFrame();
    gSkills[3][6].target = 5;
    TurnOf(0);
    gCombatants[0].skillPoints = 100;
    gBattleCursor = 1;
    Press(Button::CONFIRM);
    Press(Button::LEFT);
    EXPECT_EQ(SoundsOf(Button::CONFIRM), std::vector<int>{12});
}

TEST_F(PhaseMachine, EnemyTurnFillsTheHitsOfEveryMemberStillIn)
{
    // Position 1 is out of the turn order.
    gTurnTimers[1] = -1;
    TurnOf(4);
    rand.Script({});
    RunUntil([] { return gBattlePhaseTimer == 29; }, 40);
    EXPECT_EQ(gBattlePhase, BattlePhase::TURN);

    // The target is drawn until it is a member still in: 1 is drawn again. Then 16 rolls for
    // member 0 and 16 for member 2, each a spread and a hit roll; roll 3 of each misses.
    rand.Script({{2, 1}, {2, 2}});
    for (int member = 0; member < 2; ++member)
        for (int k = 0; k < 16; ++k) rand.Script({{128, k * 8}, {99, k == 3 ? 95 : 0}});
    RunBattleFrame();
    EXPECT_EQ(rand.Pending(), 0u);
    EXPECT_EQ(gBattlePhase, BattlePhase::ENEMY_ACTION);
    EXPECT_EQ(gEnemyActionRunning, 1);
    EXPECT_EQ(gTargetCombatant, 2);
    EXPECT_EQ(gActors[4].action, EnemyAction::ATTACK);
    EXPECT_EQ(gActors[4].actionCount, 1);

    // Each entry is the enemy's own roll at power 100 (trunc(d x (100 x 0.01f)), one less than
    // a whole d); a miss stays 0.
    const EnemyType& type = GetEnemyType(gBattleEnemyTypes[0]);
    for (int p : {0, 2}) {
        for (int k = 0; k < 16; ++k) {
            rand.Script({{128, k * 8}, {99, 0}});
            const int d = ComputeDamage(type.level - 4, p, type.attack,
                                        GetStat(StatKind::EVASION, PartyMember(p)), 4, -1);
            EXPECT_EQ(gCombatants[p].hits[k], k == 3 ? 0 : d - 1) << p << " " << k;
        }
        for (int k = 16; k < 32; ++k) EXPECT_EQ(gCombatants[p].hits[k], -1);
    }
    for (int k = 0; k < 32; ++k) EXPECT_EQ(gCombatants[1].hits[k], -1);
}

TEST_F(PhaseMachine, EndOfAnEnemyAction)
{
    enemyScript = [](int slot, int age) {
        if (age == 10) {
            gActors[slot].action = EnemyAction::IDLE;
            gEnemyActionRunning = 0;
        }
    };
    rand.Policy([](int) { return 0; });
    TurnOf(4, 100);
    CurrentSaveSlot().hp[1] = 0;   // fell during the action
    EXPECT_GE(RunUntil([] { return gActingCombatant != 4; }, 100), 0);
    EXPECT_EQ(gTurnTimers[1], -1);
    EXPECT_NE(gTurnTimers[0], -1);
    EXPECT_EQ(gDefeatState, 0);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(PhaseMachine, ActionsThatNeverEndAreReleasedAfter600Frames)
{
    // A member's skill that never clears its flag (a stand-in that does nothing).
    memberScript = [](int, int) {};
    TurnOf(0);
    Press(Button::CONFIRM);
    Press(Button::CONFIRM);
    ASSERT_EQ(gBattlePhase, BattlePhase::SKILL_RUNNING);
    EXPECT_EQ(RunUntil([] { return gBattlePhase != BattlePhase::SKILL_RUNNING; }, 700), 601);
    EXPECT_EQ(gEffectRunning, 0);
    EXPECT_EQ(gGuardReleases, 1);

    // An enemy's action that never ends.
    enemyScript = [](int, int) {};
    rand.Policy([](int) { return 0; });
    TurnOf(4, 100);
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::ENEMY_ACTION; }, 40), 0);
    EXPECT_EQ(RunUntil([] { return gActingCombatant != 4; }, 700), 601 - 30);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(gGuardReleases, 2);

    // A boss whose entrance never ends lets the party in.
    gBattlePhase = BattlePhase::BOSS_ENTRANCE;
    gBattlePhaseTimer = 0;
    RunBattleFrame();
    EXPECT_EQ(gActors[4].action, EnemyAction::ENTRANCE);
    EXPECT_EQ(RunUntil([] { return gBattlePhase == BattlePhase::INTRO; }, 700), 600);
    EXPECT_EQ(gGuardReleases, 3);
}

TEST_F(PhaseMachine, SleepersAndTheFallenLoseTheirTurns)
{
    gCombatants[1].down[StatDown::DOWN_SLEEP] = 300;
    StartSounds();
    TurnOf(1, 100, 0);
    EXPECT_EQ(RunUntil([] { return gActingCombatant != 1; }, 100), 81);
    EXPECT_EQ(TakeSounds(), std::vector<int>{60}) << "the sleeper's sound, not a member's chime";

    CurrentSaveSlot().hp[2] = 0;
    TurnOf(2, 100, 0);
    EXPECT_EQ(RunUntil([] { return gActingCombatant != 2; }, 100), 41);
}

TEST_F(PhaseMachine, AfterAnItemTheNextTurnOpensOnPageOne)
{
    SaveSlot& slot = CurrentSaveSlot();
    slot.options[GameOption::LAST_COMMAND] = 1;
    slot.itemCount[18] = 1;
    memberScript = StandInMember(0);
    rand.Policy([](int) { return 0; });   // the item's effects draw
    TurnOf(0);
    gBattleMenuPage = 1;
    gBattleCursor = 1;
    Press(Button::CONFIRM);
    Press(Button::CONFIRM);
    Press(Button::CONFIRM);
    ASSERT_EQ(gBattlePhase, BattlePhase::ITEM_RUNNING);
    gTurnTimers[4] = 5000;   // member 0 acts again next
    gTurnTimers[1] = gTurnTimers[2] = 5000;
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::TURN; }, 200), 0);
    EXPECT_EQ(gActingCombatant, 0);
    EXPECT_EQ(gCombatants[0].revenge, 100) << "the item's effect ran";
    EXPECT_EQ(gBattleMenuPage, 1);
    EXPECT_EQ(gBattleCursor, 0);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(PhaseMachine, AMemberWhoFallsOutsideAnEnemyActionIsFallenAtOnce)
{
    // Poison at the start of its own turn, or a hit still rolling in after the enemy's action
    // ended: either way the member is fallen from the frame its HP reaches 0, not only once the
    // next enemy action ends. Revival items then work on it, ordinary ones do not, no enemy aims
    // at it and it gets no more turns.
    SaveSlot& slot = CurrentSaveSlot();
    struct Case {
        const char* what;
        int position;
        std::function<void()> fell;
    };
    const Case cases[] = {
        {"poison at its own turn's start", 1,
         [&] {
             slot.hp[PartyMember(1)] = 1;
             gCombatants[1].down[StatDown::DOWN_POISON] = 300;
             TurnOf(1, 100, 0);
         }},
        {"a hit still rolling in when the enemy's action ends", 2,
         [&] {
             enemyScript = [](int slot, int age) {
                 if (age != 10 || gBattlePhase != BattlePhase::ENEMY_ACTION) return;
                 gCombatants[2].pendingHp = ClampHp(PartyMember(2));
                 gActors[slot].action = EnemyAction::IDLE;
                 gEnemyActionRunning = 0;
             };
             TurnOf(4, 100);
             ASSERT_GE(RunUntil([] { return gActingCombatant != 4; }, 100), 0);
             ASSERT_GT(ClampHp(PartyMember(2)), 0) << "still standing as the action ends";
             ASSERT_NE(gTurnTimers[2], -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillHp();
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        const int p = c.position;
        c.fell();
        ASSERT_GE(RunUntil([&] { return ClampHp(PartyMember(p)) == 0; }, 60), 0);
        RunBattleFrame();

        EXPECT_EQ(ItemTargetAccepted(12, p), 1) << "a revival item is accepted";
        EXPECT_EQ(ItemTargetAccepted(14, 0), 1) << "so is one for all the fallen";
        EXPECT_EQ(ItemTargetAccepted(4, p), 0) << "an ordinary item is refused";

        // Every draw of the enemy's target answers the fallen member's position.
        enemyScript = [](int, int) {};
        rand.Policy([p](int max) { return max == 2 ? p : 0; });
        TurnOf(4, 100);
        ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::ENEMY_ACTION; }, 40), 0);
        EXPECT_NE(gTargetCombatant, p);
        for (int k = 0; k < kHitEntries; ++k) EXPECT_EQ(gCombatants[p].hits[k], -1) << k;

        for (int turn = 0; turn < 20; ++turn) {
            StartNextTurn();
            EXPECT_NE(gActingCombatant, p) << "turn " << turn;
        }
        enemyScript = nullptr;
    }
}
