// The party's shared actions, played on their clock as the actor update plays them: the script
// runs, then the age goes up by one.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "battle/party_skills.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

// Starts a quiet battle and answers every random draw with 0, so each pose depends only on the
// character, the action and the age.
class MemberActions : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
    }

    // One update of the member in slot 0 played as character ch.
    static void Step(int ch)
    {
        // RestartAction leaves the age at -1, so three Steps run the script at ages -1, 0 and 1
        // before each increment.
        RunMemberActions(0, ch);
        ++gActors[0].actionTime;
    }

    // Updates until the action is no longer `action` (at most 400): the age it ended on.
    static int EndAge(int ch, int action)
    {
        // Returns the age read before the step that changed the action, which is the age at which
        // the script ended it; it returns -1 if the action still runs after 400 updates.
        for (int i = 0; i < 400; ++i) {
            const int age = gActors[0].actionTime;
            Step(ch);
            if (gActors[0].action != action) return age;
        }
        return -1;
    }
};

// The hit-pose frame that characters 0..4 show after three Steps.
constexpr int kHitFrames[5] = {26, 54, 13, 14, 53};

}  // namespace

TEST_F(MemberActions, HitReturnsToIdleAfterTheExtraWait)
{
    for (int ch = 0; ch < 5; ++ch) {
        SCOPED_TRACE(ch);
        RestartAction(0, PartyAction::HIT);
        Step(ch);
        Step(ch);
        Step(ch);
        EXPECT_EQ(gActors[0].frame, kHitFrames[ch]);
        EXPECT_EQ(EndAge(ch, PartyAction::HIT), gActionExtraWait);
        EXPECT_EQ(gActors[0].action, PartyAction::IDLE);
        gActors[0].frame = 99;
        // The step that ended the hit restarted the age, so this Step runs at age 0, and the idle
        // frame is written only at age 1.
        Step(ch);   // age 0
        EXPECT_EQ(gActors[0].frame, 99) << "the idle look waits for age 1";
        Step(ch);
        EXPECT_EQ(gActors[0].frame, 0);
    }
}

TEST_F(MemberActions, IdleLooks)
{
    struct Case {
        int ch;
        int status;   // -1 none, else the down counter set
        bool guard;
        int frame;
    };
    // A guard overrides character 1's poison look (121 either way), while character 0 under guard
    // keeps its plain idle frame 0.
    const Case cases[] = {
        {0, StatDown::DOWN_POISON, false, 24}, {1, StatDown::DOWN_SLEEP, false, 30},
        {2, StatDown::DOWN_POISON, false, 6},  {3, StatDown::DOWN_SLEEP, false, 12},
        {4, StatDown::DOWN_POISON, false, 51}, {1, -1, true, 121},
        {1, StatDown::DOWN_POISON, true, 121}, {0, -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        // Every down counter is cleared, so a status from the previous case cannot change this
        // case's frame.
        for (int& v : gCombatants[0].down) v = 0;
        gCombatants[0].up[StatUp::UP_GUARD] = c.guard ? 5 : 0;
        if (c.status >= 0) gCombatants[0].down[c.status] = 5;
        RestartAction(0, PartyAction::IDLE);
        for (int i = 0; i < 3; ++i) Step(c.ch);
        EXPECT_EQ(gActors[0].frame, c.frame);
    }
}

TEST_F(MemberActions, CharacterThreeStandsAtHome)
{
    Actor& a = gActors[0];
    RestartAction(0, PartyAction::IDLE);
    a.velX = 3.0f;
    // Pushes the actor off its anchor to show that character 3's idle pins it back home and stops
    // it.
    MoveActor(0, 25.0f, -7.0f);
    Step(3);
    EXPECT_EQ(a.velX, 0.0f);
    EXPECT_EQ(a.centerX, a.anchorX);
    EXPECT_EQ(a.centerY, a.anchorY);
    // Down, the body bobs: vy = 0.1 sin(2 x age).
    RestartAction(0, PartyAction::DOWN);
    // The last of the 34 runs is at age 32, so vy = 0.1 sin(64), which reads gSinTable[64].
    for (int i = 0; i < 34; ++i) Step(3);   // runs at ages -1 .. 32
    EXPECT_EQ(a.frame, 23);
    EXPECT_EQ(a.frameTime, 0);
    EXPECT_FLOAT_EQ(a.velY, 0.1f * gSinTable[64]);
}

TEST_F(MemberActions, RevivedStandsUpAtSixty)
{
    RestartAction(0, PartyAction::REVIVED);
    gActors[0].velX = 4.0f;
    gActors[0].facing = 0;
    Step(1);
    Step(1);
    Step(1);
    EXPECT_EQ(gActors[0].frame, 56);
    EXPECT_EQ(gActors[0].facing, 1);
    EXPECT_EQ(gActors[0].velX, 0.0f);
    EXPECT_EQ(EndAge(1, PartyAction::REVIVED), 60);
    EXPECT_EQ(gActors[0].action, PartyAction::IDLE);
    EXPECT_EQ(gActors[0].actionTime, 0);   // -1, then counted
    // Victory holds.
    RestartAction(0, PartyAction::VICTORY);
    // Victory never ends on its own, even after 200 updates.
    for (int i = 0; i < 200; ++i) Step(1);
    EXPECT_EQ(gActors[0].action, PartyAction::VICTORY);
}

TEST_F(MemberActions, ItemUseEndsByItsLength)
{
    struct Case {
        int ch, item, end;
        bool ageKept;
    };
    // Item 0 ends at 160 and item 20 at 250. Only character 0 keeps its age on the switch, reading
    // end + 1 after the final increment; the others restart at 0.
    const Case cases[] = {{0, 0, 160, true}, {1, 0, 160, false}, {4, 20, 250, false}, {0, 20, 250, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        FillHp();
        gBattleItem = c.item;
        gTargetCombatant = 0;
        gEffectRunning = 1;
        RestartAction(0, PartyAction::USE_ITEM);
        EXPECT_EQ(EndAge(c.ch, PartyAction::USE_ITEM), c.end);
        EXPECT_EQ(gEffectRunning, 0);
        EXPECT_EQ(gActors[0].actionTime, c.ageKept ? c.end + 1 : 0);
    }
}

TEST_F(MemberActions, AnItemUseThatOutlivesItsActionLeavesTheNextOneRunning)
{
    // The item's own effect ended its action early and the battle handed out the next one; the
    // member's item pose still runs to its end, which must not end that next action.
    for (int ch : {0, 1}) {
        SCOPED_TRACE(ch);
        gBattleItem = 0;
        gTargetCombatant = 0;
        RestartAction(0, PartyAction::USE_ITEM);
        // Stands for the battle handing out the next action. The pose still runs to 160, but
        // gEffectRunning must stay 1, so the pose ends only the action it began under.
        ++gActionSerial;
        gEffectRunning = 1;
        EXPECT_EQ(EndAge(ch, PartyAction::USE_ITEM), 160);
        EXPECT_EQ(gEffectRunning, 1);
    }
}

TEST_F(MemberActions, EscapeAndWalkPoses)
{
    RestartAction(0, PartyAction::ESCAPE);
    for (int i = 0; i < 3; ++i) Step(2);
    // Character 2's escape pose faces left and runs at -8.
    EXPECT_EQ(gActors[0].frame, 64);
    EXPECT_EQ(gActors[0].facing, 0);
    EXPECT_EQ(gActors[0].velX, -8.0f);
    // velX is zeroed here, so the later check that the walk leaves it at 0 means something.
    gActors[0].velX = 0.0f;
    RestartAction(0, PartyAction::WALK_RIGHT);
    for (int i = 0; i < 3; ++i) Step(4);
    EXPECT_EQ(gActors[0].frame, 67);
    EXPECT_EQ(gActors[0].facing, 1);
    EXPECT_EQ(gActors[0].velX, 0.0f);
    RestartAction(0, PartyAction::WALK_UP);
    for (int i = 0; i < 3; ++i) Step(0);
    EXPECT_EQ(gActors[0].frame, 63);
}

TEST_F(MemberActions, UnknownCharactersAndActionsAreLeftAlone)
{
    const Actor before = gActors[0];
    RestartAction(0, PartyAction::HIT);
    gActors[0].frame = 7;
    // Out-of-range characters and unhandled action numbers must change neither the frame nor the
    // position.
    for (const int ch : {-1, 5, 99}) RunMemberActions(0, ch);
    for (const int action : {16, 31, 36, 38, 1000}) {
        gActors[0].action = action;
        gActors[0].actionTime = 1;
        RunMemberActions(0, 0);
    }
    EXPECT_EQ(gActors[0].frame, 7);
    EXPECT_EQ(gActors[0].centerX, before.centerX);
}
