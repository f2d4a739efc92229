// The attacks and specials of the second group of ordinary enemy scripts, each as a timeline of
// frames, sounds, spawns, hits and its end, and what they do to the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "state/state.h"

namespace {

class GroupTwoScripts : public EnemyFixture {};

struct Group2Case {
    const char* what;
    int type, action, frames;
    std::vector<Happening> expected;
    std::vector<Spot> spots = {};   // where it stands after the runs at these ages
};

using namespace EnemyPlaces;

// A charge at speed s toward the target, which lies 170 px left and 20 px up: the direction is
// 4.77/256 of a turn, truncated to 4, so each frame brings it (s cos 4, s sin 4) closer.
constexpr float kCos4 = 0.99518473f, kSin4 = 0.09801714f;
// Home less two frames of a hover at 0.15 sin 2 (sin 2 being 0.0490677).
constexpr float kHovered = HY - 2 * 0.15f * 0.0490677f;

// Every draw answered 0, member 1 the target, a lone enemy in place 0.
std::vector<Group2Case> Group2Cases()
{
    const int A = EnemyAction::ATTACK, S = EnemyAction::SPECIAL;
    return {
        // Both held home, whatever its hover did before.
        {"4 attack", 4, A, 52,
         Join({At(1, "FRAME 4"), At(1, "HIT 0/24"), At(1, "SPAWN 79/0 p0"), At(25, "FRAME 0"),
               At(40, "END_ENEMY")}),
         {{-1, HX, HY}, {40, HX, HY}}},
        {"4 special", 4, S, 172,
         Join({At(60, "FRAME 12"), Each(60, 84, 6, 0, "SOUND 29"), At(60, "SOUND 39"),
               At(60, "SPAWN 22/0 p0"), At(130, "FRAME 0"), At(160, "END_ENEMY")}),
         {{-1, HX, HY}, {160, HX, HY}}},
        {"5 attack", 5, A, 92,
         Join({Each(-1, 9, 1, 0, "FRAME 22"), At(10, "FRAME 28"), At(20, "HIT 0/-1"),
               At(20, "SPAWN 5/0 p0"), At(80, "END_ENEMY")})},
        // It hands the turn back at 60 and stays in its special until the next action.
        {"5 special", 5, S, 72,
         Join({At(60, "END_ENEMY")})},
        // A charge at 10 from 1 (past the target at 19), put back 15 frames of its speed behind
        // its home at 50, home at 65.
        {"11 attack", 11, A, 117,
         Join({Each(0, 60, 6, 0, "SOUND 65"), Each(0, 60, 2, 0, "SPAWN 97/0 p0"),
               At(1, "FRAME 88"), At(1, "SOUND 29"), At(19, "HIT 0/-1"), At(19, "SPARK 5"),
               At(65, "FRAME 80"), At(105, "END_ENEMY")}),
         {{19, HX - 18 * 10 * kCos4, HY - 18 * 10 * kSin4},
          {50, HX + 15 * 10 * kCos4, HY + 15 * 10 * kSin4},
          {64, HX + 10 * kCos4, HY + 10 * kSin4}, {65, HX, HY}}},
        {"11 special", 11, S, 192,
         Join({At(60, "FRAME 98"), At(65, "SPAWN 98/0 p0"), At(65, "SPAWN 98/0 p1"),
               At(65, "SPAWN 98/0 p2"), At(65, "SPAWN 98/0 p3"), At(65, "SPAWN 98/0 p4"),
               At(65, "SPAWN 98/0 p5"), At(65, "SPAWN 98/0 p6"), At(65, "SPAWN 98/0 p7"),
               Each(66, 78, 2, 0, "SOUND 49"), At(100, "SOUND 40"),
               Each(102, 129, 3, 0, "SPAWN 16/0 p0"), At(140, "SOUND 20"), At(180, "END_ENEMY")})},
        // Back home at 43, its landing starts the closing wait once: the end W runs later.
        {"12 attack", 12, A, 95,
         Join({At(1, "FRAME 68"), At(1, "SOUND 29"), At(23, "FRAME 71"), At(23, "HIT 0/24"),
               At(23, "SPARK 5"), At(43, "FRAME 73"), At(83, "END_ENEMY")}),
         // A charge at 8 (past the target at 23), put on it, then back at a twentieth of the way
         // home a frame with 6 more up (1 - 6 = -5) and gravity 2, which adds 0.6 after each run
         // from the bounce on: its n-th move back is -5 + 0.6 n, 19 frames on 1 px above home.
         {{22, HX - 21 * 8 * kCos4, HY - 21 * 8 * kSin4}, {23, TX, TY},
          {24, TX + (HX - TX) / 20, TY - 5 + 0.6f},
          {33, TX + 10 * (HX - TX) / 20, TY - 50 + 0.3f * 10 * 11},
          {42, TX + 19 * (HX - TX) / 20, 129.0f}, {43, HX, HY}}},
        {"12 special", 12, S, 272,
         Join({At(60, "FRAME 75"), At(90, "SPAWN 106/0 p0"), At(150, "SOUND 40"),
               At(150, "SPAWN 21/0 p0"), At(260, "END_ENEMY")})},
        {"13 attack", 13, A, 82,
         Join({At(1, "FRAME 8"), At(5, "SOUND 31"), At(5, "SOUND 47"), At(15, "HIT 0/-1"),
               At(15, "SPAWN 5/0 p0"), At(30, "FRAME 0"), At(70, "END_ENEMY")})},
        // Four hits with entries 0..3, and the end always at 200.
        // The dive: 30 frames to 8 px above the target's line, held there, 30 frames back (the
        // last cut short by the return home at 200).
        {"13 special", 13, S, 212,
         Join({At(60, "FRAME 20"), At(60, "SOUND 64"), At(80, "SOUND 64"), At(90, "FRAME 18"),
               At(90, "SOUND 55"), At(90, "SPAWN 78/0 p0"), At(105, "HIT 0/-1"),
               At(115, "HIT 1/-1"), At(125, "HIT 2/-1"), At(135, "HIT 3/-1"), At(171, "FRAME 20"),
               At(171, "SOUND 64"), At(200, "END_ENEMY")}),
         {{75, HX, HY - 15 * 28 / 30.0f}, {90, HX, TY - 8}, {171, HX, TY - 8},
          {199, HX, TY - 8 + 28 * 36 / 30.0f}, {200, HX, HY}}},
        // The shard carries the hit and ends the action.
        {"29 attack", 29, A, 200,
         Join({At(1, "FRAME 4"), At(30, "SOUND 23"), At(30, "SPAWN 89/0 p0")})},
        {"29 special", 29, S, 252,
         Join({At(60, "FRAME 10"), At(90, "SOUND 101"), At(90, "SPAWN 25/0 p0", 3),
               Each(144, 198, 6, 0, "SOUND 53"), At(240, "END_ENEMY")})},
        // Its bubbles stream only while its firing frames show (the picture's own chain).
        {"30 attack", 30, A, 172,
         Join({At(1, "FRAME 70"), At(45, "SOUND 102"), At(85, "SOUND 102"), At(120, "SOUND 102"),
               At(120, "FRAME 60"), At(120, "HIT 0/-1", 3), At(120, "SPARK 7", 3),
               At(160, "END_ENEMY")})},
        {"30 special", 30, S, 202,
         Join({At(60, "FRAME 87"), At(60, "SOUND 39"), Each(60, 117, 3, 0, "SPAWN 86/0 p0"),
               At(100, "SPAWN 86/1 p0"), At(110, "SPAWN 86/1 p0"), At(120, "SPAWN 86/1 p0"),
               At(120, "SPAWN 20/0 p0"), At(190, "END_ENEMY")})},
        // Up at 3, slowed by 0.9 a run within 16 px of the target's line and stopped within 4
        // (after the run at 8); back down the same way from 85 (stopped after 91), home at 110.
        {"34 attack", 34, A, 162,
         Join({At(1, "SOUND 47"), At(25, "FRAME 48"), At(55, "FRAME 56"), At(55, "SOUND 23"),
               At(55, "SPAWN 83/0 p0"), At(85, "SOUND 47"), At(85, "FRAME 40"),
               At(150, "END_ENEMY")}),
         {{1, HX, HY}, {7, HX, 114.7147f}, {8, HX, 112.9432f}, {84, HX, 112.9432f},
          {91, HX, 126.9973f}, {109, HX, 126.9973f}, {110, HX, HY}}},
        {"34 special", 34, S, 322,
         Join({At(60, "FRAME 52"), At(90, "FRAME 56"), At(90, "SOUND 23"), At(90, "SOUND 40"),
               At(90, "SPAWN 84/0 p0"), At(90, "SPAWN 84/0 p1"), At(90, "SPAWN 84/0 p2"),
               Each(122, 238, 2, 0, "SPAWN 84/1 p0"), Each(132, 228, 12, 0, "SOUND 39"),
               At(200, "HIT 0/-1", 3), At(270, "FRAME 40"), At(310, "END_ENEMY")})},
        // It wraps round the screen and ends once back past its home, no wait.
        // A charge at 8 from 1: past x -50 at 37, where it is put back 90 frames of its speed.
        {"35 attack", 35, A, 103,
         Join({At(1, "FRAME 14"), At(1, "SOUND 29"), At(23, "HIT 0/-1"), At(23, "SPARK 5"),
               At(91, "END_ENEMY")}),
         {{36, HX - 35 * 8 * kCos4, HY - 35 * 8 * kSin4},
          {37, HX + 54 * 8 * kCos4, HY + 54 * 8 * kSin4}, {91, HX, HY}}},
        {"35 special", 35, S, 202,
         Join({At(60, "FRAME 18"), Each(60, 84, 6, 0, "SOUND 44"), At(120, "SOUND 40"),
               At(120, "SPAWN 108/0 p0"), At(190, "END_ENEMY")})},
        {"38 attack", 38, A, 92,
         Join({Each(0, 75, 5, 0, "SOUND 49"), Each(0, 75, 5, 0, "SOUND 57"), At(1, "FRAME 24"),
               At(40, "HIT 0/-1"), At(40, "SPAWN 5/0 p0"), At(80, "END_ENEMY")})},
        {"38 special", 38, S, 203,
         Join({At(64, "FRAME 34"), Each(64, 160, 32, 0, "SOUND 64"), At(96, "FRAME 36"),
               At(128, "FRAME 34"), At(140, "SPAWN 22/0 p0"), Each(144, 168, 6, 0, "SOUND 29"),
               At(160, "FRAME 36"), At(191, "END_ENEMY")}),
         {{64, HX, HY}, {191, HX, HY}}},
        {"46 attack", 46, A, 92,
         Join({Each(0, 75, 5, 0, "SOUND 49"), Each(0, 75, 5, 0, "SOUND 57"), At(1, "FRAME 44"),
               At(40, "HIT 0/-1"), At(40, "SPAWN 5/0 p0"), At(80, "END_ENEMY")})},
        {"46 special", 46, S, 203,
         Join({At(64, "FRAME 54"), Each(64, 160, 32, 0, "SOUND 64"), At(96, "FRAME 56"),
               At(128, "FRAME 54"), Each(144, 186, 6, 0, "SOUND 33"),
               Each(144, 186, 6, 0, "SPAWN 16/0 p2"), Each(144, 186, 6, 0, "SPAWN 16/0 p2"),
               Each(144, 186, 6, 0, "SPAWN 16/0 p2"), At(160, "FRAME 56"), At(191, "END_ENEMY")})},
        {"40 attack", 40, A, 57,
         Join({At(1, "FRAME 44"), At(5, "SOUND 32"), At(5, "SPAWN 95/0 p0"), At(10, "HIT 0/-1"),
               At(45, "END_ENEMY")})},
        // Left at 12 from 60, in again from 120 px right of home at 150, home at 160.
        {"40 special", 40, S, 172,
         Join({At(60, "FRAME 53"), At(60, "SOUND 29"), At(65, "SPAWN 96/0 p0"),
               Each(66, 114, 6, 0, "SOUND 11"), Each(66, 114, 6, 0, "SOUND 32"),
               At(120, "HIT 0/24", 3), At(150, "FRAME 51"), At(160, "END_ENEMY")}),
         {{61, HX - 12, HY}, {150, HX + 120, HY}, {159, HX + 120 - 9 * 12, HY}, {160, HX, HY}}},
        {"41 attack", 41, A, 102,
         Join({Each(0, 24, 6, 0, "SOUND 31"), At(1, "FRAME 12"), At(30, "SOUND 23"),
               At(30, "SPAWN 111/0 p1"), At(90, "END_ENEMY")})},
        // It drops onto the target from above the view: one hit, whatever it passes after.
        // Dropped from (target x, -40) at 10 a frame from 110 (below the target's line + 2 at
        // 126), up from 120 px below home at 3 a frame from 160, home at 199.
        {"41 special", 41, S, 252,
         Join({At(1, "FRAME 28"), At(1, "SOUND 19"), At(110, "FRAME 12"),
               Each(114, 144, 6, 0, "SOUND 37"), At(126, "HIT 0/-1"), At(160, "FRAME 28"),
               At(199, "FRAME 0"), At(240, "END_ENEMY")}),
         {{110, TX, -40}, {125, TX, 110}, {126, TX, 120}, {160, HX, HY + 120},
          {198, HX, HY + 120 - 38 * 3}, {199, HX, HY}, {240, HX, HY}}},
        {"47 attack", 47, A, 122,
         Join({At(1, "FRAME 72"), Each(25, 65, 5, 0, "SOUND 31"),
               Each(25, 65, 5, 0, "SPAWN 94/0 p0"), At(26, "FRAME 76"), At(60, "HIT 0/-1"),
               At(110, "END_ENEMY")})},
        {"47 special", 47, S, 172,
         Join({At(60, "FRAME 80"), Each(90, 114, 6, 0, "SOUND 29"), At(90, "SPAWN 22/0 p0"),
               At(160, "END_ENEMY")})},
        {"52 attack", 52, A, 192,
         Join({At(1, "FRAME 38"), At(10, "SOUND 62"), At(10, "SPAWN 99/0 p0"), At(140, "HIT 0/-1"),
               At(180, "END_ENEMY")})},
        {"52 special", 52, S, 272,
         Join({At(60, "FRAME 44"), At(80, "SOUND 105"), At(80, "SOUND 62"),
               At(80, "SPAWN 100/0 p0"), At(260, "END_ENEMY")})},
        {"67 attack", 67, A, 60,
         Join({At(1, "FRAME 42"), At(1, "SOUND 31"), At(5, "SPAWN 87/0 p0"), At(8, "HIT 0/24"),
               At(8, "SPAWN 5/0 p0"), At(48, "END_ENEMY")})},
        {"67 special", 67, S, 172,
         Join({At(60, "FRAME 48"), Each(60, 114, 6, 0, "SOUND 44"), At(120, "FRAME 52"),
               At(124, "SPAWN 88/0 p0"), At(127, "HIT 0/24"), At(127, "SPARK 7"),
               At(127, "SPAWN 5/0 p0"), At(127, "SPAWN 88/1 p0"), At(160, "END_ENEMY")})},
        // Up at 3 from 1 to 20 (19 frames), down at 3 from 61 (18 frames by 79), home at 80.
        {"70 attack", 70, A, 132,
         Join({At(1, "SOUND 47"), At(20, "FRAME 72"), At(30, "SOUND 23"), At(30, "SPAWN 81/0 p0"),
               At(61, "FRAME 60"), At(120, "END_ENEMY")}),
         {{1, HX, HY}, {20, HX, HY - 57}, {61, HX, HY - 57}, {79, HX, HY - 3}, {80, HX, HY}}},
        // Off to the left at 15 from 60 to 90 (30 frames), in again from 225 px right of home at
        // 240, home at 254. Till then it keeps the height its idle hover left it at (0.15 sin 2
        // up a frame, stopped at 1 after two such frames).
        {"70 special", 70, S, 306,
         Join({At(1, "FRAME 72"), At(60, "FRAME 78"), At(60, "SOUND 26"),
               Each(81, 237, 3, 0, "SPAWN 82/0 p0"), Each(81, 237, 3, 0, "SPAWN 82/1 p0"),
               At(90, "SOUND 30"), At(150, "SOUND 30"), At(210, "SOUND 30"),
               At(240, "HIT 0/-1", 3), At(254, "FRAME 60"), At(294, "END_ENEMY")}),
         {{90, HX - 450, kHovered}, {239, HX - 450, kHovered}, {240, HX + 225, HY},
          {253, HX + 225 - 195, HY}, {254, HX, HY}}},
        {"71 attack", 71, A, 62,
         Join({At(1, "FRAME 8"), At(1, "SOUND 11"), At(5, "HIT 0/-1"), At(5, "SPAWN 5/0 p0"),
               At(50, "END_ENEMY")})},
        {"71 special", 71, S, 202,
         Join({At(60, "FRAME 20"), Each(60, 84, 6, 0, "SOUND 44"), At(90, "SOUND 39"),
               Each(90, 129, 3, 0, "SPAWN 16/0 p0"), At(150, "SOUND 20"), At(190, "END_ENEMY")})},
    };
}

}  // namespace

TEST_F(GroupTwoScripts, EachAttackAndSpecialFollowsItsTimeline)
{
    for (const Group2Case& c : Group2Cases()) {
        const std::vector<Happening> actual = Play(c.type, c.action, c.frames);
        EXPECT_EQ(actual, Sorted(c.expected)) << c.what;
        ExpectSpots(c.spots, c.what);
        if (c.type != 5 || c.action != EnemyAction::SPECIAL) {
            EXPECT_EQ(gActors[kSlot].action, EnemyAction::IDLE) << c.what;
        }
        EXPECT_EQ(gEnemyActionRunning, 0) << c.what;
    }
}

TEST_F(GroupTwoScripts, EveryOrdinaryTypeFightsByItsOwnScript)
{
    // Every defined type but the guardians (103, 107, 111, 115, 121, 122, whose parts and forms
    // their own tests set up) attacks and casts by a script of its own.
    for (int type = 0; type <= 122; ++type) {
        if ((type >= 84 && type <= 99) || type == 103 || type == 107 || type == 111 ||
            type == 115 || type == 121 || type == 122)
            continue;
        ExpectScriptedActions(type);
    }
}

TEST_F(GroupTwoScripts, TheDrainerTakesSkillPointsUnlessAnAccessoryRefusesIt)
{
    // Accessories 4, 5 and 6 each refuse the zeroing (the member gets the miss mark); any other
    // accessory, or none, lets it through.
    struct Case {
        std::vector<int> worn;
        bool drained;
    };
    const Case cases[] = {{{}, true}, {{4}, false}, {{5}, false}, {{4, 5}, false}, {{6}, false},
                          {{1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.worn));
        const int ch = PartyMember(2);
        WearAccessories(ch, {});
        for (size_t i = 0; i < c.worn.size(); ++i)
            CurrentSaveSlot().accessorySlots[4 * ch + static_cast<int>(i)] = c.worn[i];
        for (int p = 0; p < 3; ++p) gCombatants[p].skillPoints = 80;
        const std::vector<Happening> timeline = Play(46, EnemyAction::SPECIAL, 200);
        EXPECT_EQ(gCombatants[2].skillPoints, c.drained ? 0 : 80);
        EXPECT_EQ(gCombatants[0].skillPoints, 0);
        const bool missed = std::find(timeline.begin(), timeline.end(),
                                      Happening{190, "SPAWN 3/0 p0"}) != timeline.end();
        EXPECT_EQ(missed, !c.drained);
    }
}

TEST_F(GroupTwoScripts, TheWideSlowingWearsDownSpeedUpsOrSlows)
{
    // Type 29 on each living member: a speed-up of 300 is worn to 0 (no slowing), a member without
    // one is slowed for 450, and a member wearing accessory 6 is untouched; type 53 slows only
    // its target, through the stat rule.
    const int ch2 = PartyMember(2);
    WearAccessories(ch2, {6});
    gCombatants[0].up[StatUp::UP_SPEED] = 300;
    Play(29, EnemyAction::SPECIAL, 210);
    EXPECT_EQ(gCombatants[0].up[StatUp::UP_SPEED], 0);
    EXPECT_EQ(gCombatants[0].down[StatDown::DOWN_SPEED], 0);
    EXPECT_EQ(gCombatants[1].down[StatDown::DOWN_SPEED], 450);
    EXPECT_EQ(gCombatants[2].down[StatDown::DOWN_SPEED], 0);
    WearAccessories(ch2, {});

    for (int p = 0; p < 3; ++p) gCombatants[p].down[StatDown::DOWN_SPEED] = 0;
    Play(53, EnemyAction::SPECIAL, 210);
    EXPECT_GT(gCombatants[1].down[StatDown::DOWN_SPEED], 0);
    EXPECT_EQ(gCombatants[0].down[StatDown::DOWN_SPEED], 0);
    EXPECT_EQ(gCombatants[2].down[StatDown::DOWN_SPEED], 0);
}

TEST_F(GroupTwoScripts, TheWrappingChargeEndsAtHomeEvenWhenItHitsNobody)
{
    const int ch = PartyMember(1);
    CurrentSaveSlot().hp[ch] = 0;   // the target is down: its hit does nothing
    const std::vector<Happening> timeline = Play(35, EnemyAction::ATTACK, 93);   // last run: 91
    const Actor& a = gActors[kSlot];
    EXPECT_EQ(a.action, EnemyAction::IDLE);
    EXPECT_EQ(gEnemyActionRunning, 0);
    EXPECT_EQ(a.centerX, a.anchorX);
    EXPECT_EQ(a.centerY, a.anchorY);
    EXPECT_EQ(a.scriptInts[1], 0);
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), Happening{91, "END_ENEMY"}), 1);
}

TEST_F(GroupTwoScripts, TheHeaviestSpecialsStayWithinTheActorTable)
{
    // The bombardment, the shot rain and the bubble stream fill many effect records at once; the
    // table never overflows, nothing needed is recycled, and each special still ends by itself.
    for (int type : {70, 120, 34, 30, 11}) {
        SCOPED_TRACE(type);
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        Foe(type);
        Run(3);
        gEnemyActionRunning = 1;
        Give(EnemyAction::SPECIAL);
        int most = 0;
        for (int f = 0; f < 400 && gEnemyActionRunning != 0; ++f) {
            Run(1);
            int active = 0;
            for (int s = 10; s < kActorSlots; ++s) active += gActors[s].active > 0;
            most = std::max(most, active);
            ASSERT_EQ(gActors[kSlot].active, 1);
            ASSERT_EQ(gActors[kSlot].kind, type);
        }
        EXPECT_EQ(gEnemyActionRunning, 0);
        EXPECT_LE(most, kActorSlots - 10);
        EXPECT_GT(most, 0);
    }
}
