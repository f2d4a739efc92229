// Whole battles from the start to their end, with stand-in action scripts for the party and the
// enemies: a random battle won, lost and escaped, and a floor guardian beaten in its two ways;
// then random battles against the enemies' own scripts (the model of type 0): won, lost, escaped
// and fled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"
#include "town/town.h"

namespace {

class BattleRun : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        BuildSkillLists();
        UseStandInScripts();
        memberScript = StandInMember(999);
        enemyScript = StandInEnemy();
    }

    // A battle as the dungeon starts it, every draw answered 0 (the first enemy type of the
    // floor, the party's first turns at 70 and the enemies' at 90, every hit and no drop).
    void Start()
    {
        gDungeonPhase = DungeonPhase::BATTLE;
        rand.Policy([](int) { return 0; });
        StartBattle();
    }

    bool MemberToChoose() const
    {
        return gBattlePhase == BattlePhase::TURN && gActingCombatant >= 0 && gActingCombatant < 4 &&
               gVictoryState == 0 && gEscapeState == 0 && gDefeatState == 0;
    }

    // A button pressed for one frame (after a frame with it up, when it was down).
    void Press(int button)
    {
        if (gButtonHold[button] != 0) RunBattleFrame();
        HoldButton(button);
        RunBattleFrame();
    }

    static bool Exploring() { return gDungeonPhase == DungeonPhase::EXPLORE; }

    // A lone member on a floor of dungeon 0, at 1 HP, against the floor's monster or its guardian.
    static SaveSlot& LoneMemberAt1Hp(int floor, bool guardian)
    {
        SaveSlot& slot = MakeBattleSlot({0});
        BuildSkillLists();
        gMode = GameMode::DUNGEON;
        gTownScene = TownScene::HUB;
        ResetEvent();
        gDungeonNo = 0;
        gFloorNo = floor;
        gDungeonEvent = guardian ? DungeonEvent::BOSS : DungeonEvent::MONSTER;
        gBattleKind = guardian ? BattleKind::BOSS : BattleKind::RANDOM;
        slot.hp[0] = 1;
        return slot;
    }

    // A lone member at 20 HP against `enemies` enemies of type 0 (dungeon 0 floor 0, their own
    // script), run to the start of an enemy's attack, whose first blow will fell the member. The
    // member waits whenever its turn comes.
    SaveSlot& ToAnAttackThatFellsTheLoneMember(int enemies)
    {
        SaveSlot& slot = LoneMemberAt1Hp(0, false);
        slot.hp[0] = 20;
        enemyScript = nullptr;
        Start();
        EXPECT_EQ(gBattleEnemyTypes[0], 0);
        for (int e = 1; e < enemies; ++e) AddEnemy(0);
        const int frames = RunUntil(
            [&] {
                if (MemberToChoose() && gButtonHold[Button::C] == 0) HoldButton(Button::C);
                return gBattlePhase == BattlePhase::ENEMY_ACTION;
            },
            1000);
        EXPECT_GE(frames, 0);
        EXPECT_EQ(gActors[gActingCombatant].action, EnemyAction::ATTACK);
        gCombatants[0].hits[0] = 30;   // enough to fell it
        return slot;
    }

    // A blow still on its way (a projectile's contact, say) lands on enemy place `place` and fells
    // it.
    static void FellEnemyByALateBlow(int place)
    {
        gCombatants[kFirstEnemy + place].hits[0] = 999999;
        HitEnemy(kFirstEnemy + place, 0, 1);
        ASSERT_LE(gCombatants[kFirstEnemy + place].hp, 0);
    }

    // The lone member has fallen: the battle is lost and stays lost, whatever the enemy does next;
    // closing it goes back to the town with nothing won.
    void ExpectLostWithNothingWon(const SaveSlot& slot, int type, int floor)
    {
        EXPECT_EQ(gDefeatState, 1) << "lost";
        EXPECT_EQ(gCurrentBgm, 20);
        ASSERT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER).size(), 1u);
        EXPECT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER)[0]->centerX, 200);
        EXPECT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER)[0]->centerY, 50);

        // No enemy turn comes any more, so the enemy's poison never fells it; nothing is won.
        for (int f = 0; f < 200; ++f) {
            RunBattleFrame();
            ASSERT_EQ(gVictoryState, 0);
        }
        EXPECT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER).size(), 1u) << "the defeat begins once";
        Press(Button::CONFIRM);
        EXPECT_EQ(gDefeatState, 2);
        ASSERT_GE(RunUntil([] { return gMode == GameMode::TOWN; }, 100), 0);
        EXPECT_EQ(slot.defeatCount, 1);
        EXPECT_EQ(slot.money, 0);
        EXPECT_EQ(slot.exp[0], 0);
        EXPECT_EQ(slot.enemyKills[type], 0);
        EXPECT_EQ(slot.floorCleared[floor], 0);
        EXPECT_EQ(gGuardReleases, 0);
    }
};

}  // namespace

TEST_F(BattleRun, RandomBattleWon)
{
    SaveSlot& slot = CurrentSaveSlot();
    Start();
    EXPECT_EQ(slot.battleCount, 1);
    ASSERT_GT(RunUntil([&] { return MemberToChoose(); }, 200), 0);
    EXPECT_EQ(gActingCombatant, 0) << "the party's timers of 70 come before the enemy's 90";
    Press(Button::CONFIRM);   // skill 0
    EXPECT_EQ(gBattlePhase, BattlePhase::SKILL_TARGET);
    Press(Button::CONFIRM);   // enemy place 0
    EXPECT_EQ(gBattlePhase, BattlePhase::SKILL_RUNNING);
    EXPECT_EQ(gTargetCombatant, 4);
    ASSERT_GE(RunUntil([] { return gVictoryState != 0; }, 30), 0);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(gActors[p].action, PartyAction::VICTORY);

    // The type-0 enemy's reward of 56: all of it in money; the experience rounded up to 58 to
    // share among three, 19 each.
    EXPECT_EQ(slot.money, 56);
    EXPECT_EQ(slot.moneyEarned, 56);
    EXPECT_EQ(slot.enemyKills[0], 1);
    ASSERT_GE(RunUntil([] { return gExpPool == 0 && gVictoryTimer > 120; }, 200), 0);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(slot.exp[ch], 19);

    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    EXPECT_EQ(gVictoryState, 2);
    EXPECT_EQ(RunUntil(Exploring, 100), 41) << "the battle closes on the 41st frame after the confirm";
    EXPECT_EQ(gCurrentBgm, gDungeonNo + 4);
    EXPECT_EQ(gActors[0].active, 1);
    EXPECT_EQ(gActors[0].type, ActorType::PARTY);
    EXPECT_EQ(gActors[0].centerX, 200);
    EXPECT_EQ(gActors[0].centerY, 104);
    EXPECT_EQ(gActors[4].active, 0);
    EXPECT_EQ(gCombatants[0].skillPoints, 0) << "the combatants are reset";
    EXPECT_EQ(slot.floorCleared[0], 0) << "a random battle clears no floor";
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, PartyWipedOutGoesBackToTown)
{
    SaveSlot& slot = MakeBattleSlot({0});
    BuildSkillLists();
    for (int round = 1; round <= 2; ++round) {
        gMode = GameMode::DUNGEON;
        gTownScene = TownScene::HUB;
        slot.hp[0] = 1;
        Start();
        // The member waits (C) whenever it is its turn; the enemy's attack fells it.
        const int frames = RunUntil(
            [&] {
                if (MemberToChoose() && gButtonHold[Button::C] == 0) HoldButton(Button::C);
                return gDefeatState != 0;
            },
            1000);
        ASSERT_GE(frames, 0);
        EXPECT_EQ(slot.hp[0], 0);
        EXPECT_EQ(gTurnTimers[0], -1);
        EXPECT_EQ(gCurrentBgm, 20);
        ASSERT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER).size(), 1u);
        EXPECT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER)[0]->centerX, 200);
        EXPECT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER)[0]->centerY, 50);

        // CONFIRM counts only after 120 frames of the defeat, and only when pressed.
        HoldButton(Button::CONFIRM, 200);
        RunUntil([] { return gDefeatTimer > 120; }, 200);
        EXPECT_EQ(gDefeatState, 1);
        HoldButton(Button::CONFIRM, 0);
        StartSounds();
        Press(Button::CONFIRM);
        EXPECT_EQ(TakeSounds(), std::vector<int>{7});
        EXPECT_EQ(gDefeatState, 2);
        EXPECT_EQ(RunUntil([] { return gMode == GameMode::TOWN; }, 100), 41);

        EXPECT_EQ(gDungeonPhase, DungeonPhase::EXPLORE);
        EXPECT_EQ(slot.hp[0], GetMaxHp(0)) << "the town heals the party";
        EXPECT_EQ(slot.defeatCount, round);
        EXPECT_EQ(slot.eventSeen[StoryEvent::FIRST_DEFEAT], 1);
        EXPECT_EQ(gHpHidden, 0);
        if (round == 1) {
            EXPECT_EQ(gEventId, StoryEvent::FIRST_DEFEAT);
            EXPECT_EQ(gTownScene, TownScene::GUILD);
            ResetEvent();
        } else {
            EXPECT_EQ(gEventId, -1) << "the first defeat's scene plays once";
            EXPECT_EQ(gTownScene, TownScene::HUB);
        }
        // Leaving the dungeon saved the game with the defeat in it.
        SaveSlot saved;
        const std::string file = ReadFile("SaveData/SaveData00.dat");
        ASSERT_EQ(file.size(), sizeof saved);
        std::copy(file.begin(), file.end(), reinterpret_cast<char*>(&saved));
        EXPECT_EQ(saved.defeatCount, round);
        EXPECT_EQ(saved.eventSeen[StoryEvent::FIRST_DEFEAT], 1);
    }
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, Escape)
{
    SaveSlot& slot = CurrentSaveSlot();

    // Not on a floor whose guardian still stands.
    gExplorePercent = 100;
    Start();
    ASSERT_GE(RunUntil([&] { return MemberToChoose(); }, 200), 0);
    Press(Button::RIGHT);
    EXPECT_EQ(gBattleMenuPage, 1);
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{12});
    EXPECT_EQ(gEscapeState, 0);

    slot.floorCleared[0] = 1;
    RunBattleFrame();   // CONFIRM up again (the turn's own sound comes in this frame)
    StartSounds();
    Press(Button::CONFIRM);
    EXPECT_EQ(TakeSounds(), std::vector<int>{}) << "the escape's steps sound from its next frame";
    EXPECT_EQ(gEscapeState, 1);
    EXPECT_EQ(Effects(EffectKind::EFFECT_BANNER).size(), 1u);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(gActors[p].action, PartyAction::ESCAPE);

    std::vector<int> stepsAt;
    StartSounds();
    const int steps = RunUntil(
        [&] {
            for (int n : TakeSounds())
                if (n == 50) stepsAt.push_back(gEscapeTimer);
            StartSounds();
            return gEscapeState == 2;
        },
        200);
    TakeSounds();
    EXPECT_EQ(steps, 81);
    EXPECT_EQ(stepsAt, (std::vector<int>{1, 11, 21, 31}));
    EXPECT_EQ(RunUntil(Exploring, 100), 41);
    EXPECT_EQ(slot.money, 0);
    EXPECT_EQ(slot.exp[0], 0);
    EXPECT_EQ(slot.enemyKills[0], 0);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, GuardianBeatenClearsItsFloor)
{
    // Dungeon 0 floor 1: two guardians of type 101.
    SaveSlot& slot = CurrentSaveSlot();
    gFloorNo = 1;
    gDungeonEvent = DungeonEvent::BOSS;
    gBattleKind = BattleKind::BOSS;
    memberScript = StandInMember(9999999);
    Start();
    ASSERT_EQ(gEnemyCount, 2);
    for (int place : {0, 1}) {
        ASSERT_GE(RunUntil([&] { return MemberToChoose(); }, 300), 0);
        Press(Button::CONFIRM);
        gTargetCursor = place;
        Press(Button::CONFIRM);
        if (place == 0) {
            ASSERT_GE(RunUntil([] { return gCombatants[4].hp == 0; }, 30), 0);
        }
    }
    StartSounds();
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::GUARDIAN_DEFEATED; }, 30), 0);
    EXPECT_EQ(gCurrentBgm, -1) << "the music stops";
    EXPECT_EQ(gLastFallenEnemy, 5);
    EXPECT_EQ(gActors[5].action, EnemyAction::DEFEATED);
    EXPECT_EQ(gActors[5].alpha, 255);
    EXPECT_EQ(Effects(EffectKind::EFFECT_EXPLOSION).size(), 1u);

    // The dying beeps at phase frames 0, 16, .. 112, then the victory at 150.
    ASSERT_GE(RunUntil([] { return gVictoryState != 0; }, 200), 0);
    EXPECT_EQ(gBattlePhaseTimer, 150);
    const std::vector<int> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 18), 1 + 8) << "the fall, then 8 beeps";
    EXPECT_EQ(gActors[4].alpha, 0);
    EXPECT_EQ(gActors[5].alpha, 0);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(gActors[p].action, PartyAction::VICTORY);
    EXPECT_EQ(gRewardSum, 3300) << "2 x 1500 x 1.1";
    EXPECT_EQ(slot.money, 3300);
    EXPECT_EQ(slot.clearScore, 4 * 1.5 * 20);

    // The clear orb thrown at the victory's frame 20 marks the floor where it lands; closing the
    // battle marks it as well.
    ASSERT_GE(RunUntil([] { return gVictoryTimer == 21; }, 30), 0);
    EXPECT_EQ(Effects(EffectKind::EFFECT_CLEAR_ORB).size(), 1u);
    EXPECT_EQ(slot.floorCleared[1], 0);
    ASSERT_GE(RunUntil([] { return gVictoryTimer == 90; }, 100), 0);
    EXPECT_EQ(slot.floorCleared[1], 1);
    ASSERT_GE(RunUntil([] { return gExpPool == 0 && gVictoryTimer > 120; }, 300), 0);
    Press(Button::CONFIRM);
    ASSERT_GE(RunUntil(Exploring, 100), 0);
    EXPECT_EQ(slot.floorCleared[1], 1);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, GuardianFallenToPoisonAtItsTurn)
{
    // Dungeon 0 floor 2: one guardian of type 102, poisoned and nearly beaten, takes the first
    // turn of the battle.
    gFloorNo = 2;
    gDungeonEvent = DungeonEvent::BOSS;
    gBattleKind = BattleKind::BOSS;
    Start();
    gCombatants[4].hp = 3;
    gCombatants[4].down[StatDown::DOWN_POISON] = 500;
    for (int p = 0; p < 3; ++p) gTurnTimers[p] = 500;   // the guardian's turn comes first
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::GUARDIAN_DEFEATED; }, 200), 0);
    EXPECT_EQ(gBattlePhaseTimer, 0);
    EXPECT_EQ(gActingCombatant, 4);
    EXPECT_EQ(gVictoryState, 0);
    // The fallen guardian's turn does not move the battle on: it dies for 150 frames.
    EXPECT_EQ(RunUntil([] { return gVictoryState != 0; }, 200), 150);
    EXPECT_EQ(gBattlePhase, BattlePhase::GUARDIAN_DEFEATED);
    EXPECT_EQ(gRewardSum, 1725);
    EXPECT_EQ(CurrentSaveSlot().enemyKills[102], 1);
}

TEST_F(BattleRun, TheLastMemberFallingLosesTheBattleWhateverTheEnemyDoesNext)
{
    // The enemy (a monster's, then a guardian's) is poisoned so that its next turn's tick fells
    // it, but the member's own poison fells it first.
    struct Case {
        const char* what;
        int floor;
        bool guardian;
        int type;
    };
    const Case cases[] = {{"a random battle", 0, false, 0}, {"a guardian's battle", 2, true, 102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot& slot = LoneMemberAt1Hp(c.floor, c.guardian);
        Start();
        ASSERT_EQ(gBattleEnemyTypes[0], c.type);
        gCombatants[0].down[StatDown::DOWN_POISON] = 500;
        gCombatants[4].down[StatDown::DOWN_POISON] = 500;
        gCombatants[4].hp = 1;
        ASSERT_GE(RunUntil([] { return ClampHp(0) == 0; }, 300), 0);
        ExpectLostWithNothingWon(slot, c.type, c.floor);
    }

    // The guardian falls first and dies for 150 frames; the member falls to a blow still rolling
    // in meanwhile. No victory follows the dying.
    SaveSlot& slot = LoneMemberAt1Hp(2, true);
    slot.hp[0] = GetMaxHp(0);
    Start();
    gCombatants[4].hp = 3;
    gCombatants[4].down[StatDown::DOWN_POISON] = 500;
    gTurnTimers[0] = 500;
    ASSERT_GE(RunUntil([] { return gBattlePhase == BattlePhase::GUARDIAN_DEFEATED; }, 200), 0);
    gCombatants[0].pendingHp = ClampHp(0);
    ASSERT_GE(RunUntil([] { return ClampHp(0) == 0; }, 100), 0);
    ASSERT_LT(gBattlePhaseTimer, 150);
    ExpectLostWithNothingWon(slot, 102, 2);
}

// ---------------------------------------------------------------------------------------------
// Against the enemies' own scripts: the type-0 enemy of dungeon 0 floor 0 plays the model.

namespace {

// What the enemy in place 0 was seen doing.
struct Sightings {
    bool stood = false;     // its standing frame in IDLE
    bool flinched = false;  // its flinch frame in HIT
    bool lunged = false;    // its attack frame in ATTACK
    int attacks = 0;        // attacks ended (back to IDLE from ATTACK)

    void Look()
    {
        const Actor& a = gActors[4];
        stood |= a.action == EnemyAction::IDLE && a.frame == 0 && a.alpha > 0;
        flinched |= a.action == EnemyAction::HIT && a.frame == 10;
        lunged |= a.action == EnemyAction::ATTACK && a.frame == 8;
        if (last == EnemyAction::ATTACK && a.action == EnemyAction::IDLE) ++attacks;
        last = a.action;
    }
    int last = EnemyAction::IDLE;
};

}  // namespace

TEST_F(BattleRun, RealEnemyTakesHitsAttacksAndFalls)
{
    SaveSlot& slot = CurrentSaveSlot();
    enemyScript = nullptr;
    memberScript = StandInMember(5);   // six strikes for the enemy's 27 HP
    Start();
    Sightings seen;
    const int before = slot.hp[0] + slot.hp[1] + slot.hp[2];
    for (int f = 0; f < 3000 && gVictoryState == 0; ++f) {
        if (MemberToChoose()) {
            Press(Button::CONFIRM);   // skill 0
            Press(Button::CONFIRM);   // at enemy place 0
        } else {
            RunBattleFrame();
        }
        seen.Look();
    }
    ASSERT_NE(gVictoryState, 0);
    EXPECT_TRUE(seen.stood);
    EXPECT_TRUE(seen.flinched);
    EXPECT_TRUE(seen.lunged);
    EXPECT_EQ(seen.attacks, 1) << "the three members strike, the enemy attacks, three strikes fell it";
    EXPECT_LT(slot.hp[0] + slot.hp[1] + slot.hp[2], before);
    EXPECT_EQ(slot.enemyKills[0], 1);
    EXPECT_EQ(slot.money, 56);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, RealEnemyFellsALoneWeakMember)
{
    SaveSlot& slot = MakeBattleSlot({0});
    BuildSkillLists();
    enemyScript = nullptr;
    slot.hp[0] = 1;
    Start();
    Sightings seen;
    const int frames = RunUntil(
        [&] {
            seen.Look();
            if (MemberToChoose() && gButtonHold[Button::C] == 0) HoldButton(Button::C);   // waits
            return gDefeatState != 0;
        },
        1000);
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(seen.lunged);
    EXPECT_EQ(slot.hp[0], 0);
    ASSERT_GE(RunUntil([] { return gDefeatTimer > 120; }, 200), 0);
    Press(Button::CONFIRM);
    EXPECT_EQ(RunUntil([] { return gMode == GameMode::TOWN; }, 100), 41);
    EXPECT_EQ(slot.defeatCount, 1);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, AnEnemysBlowThatFellsTheLastMemberLosesTheBattleWhenItsAttackEnds)
{
    // The type-0 enemy's attack hits at its age 20 and ends at 40 + 30. The blow plays out, the
    // enemy goes home, and only then is the battle lost.
    SaveSlot& slot = ToAnAttackThatFellsTheLoneMember(1);
    ASSERT_EQ(gActingCombatant, 4);

    // The script sees its age -1 in the next frame, so age t runs t + 2 frames from here.
    constexpr int kAttackEnds = 40 + 30 + 2;
    int fell = -1;
    for (int f = 1; f < kAttackEnds; ++f) {
        RunBattleFrame();
        if (fell < 0 && ClampHp(0) == 0) fell = f;
        ASSERT_EQ(gDefeatState, 0) << "frame " << f << ": the attack still plays";
        ASSERT_NE(gCurrentBgm, 20) << "frame " << f;
        ASSERT_TRUE(Effects(EffectKind::EFFECT_DEFEAT_BANNER).empty()) << "frame " << f;
        ASSERT_EQ(gVictoryState, 0);
    }
    ASSERT_GT(fell, 20 + 2) << "the blow lands at the enemy's age 20";
    EXPECT_EQ(gTurnTimers[0], -1) << "fallen from the frame its HP reached 0";
    EXPECT_EQ(gActors[4].action, EnemyAction::ATTACK);

    RunBattleFrame();
    EXPECT_EQ(gActors[4].action, EnemyAction::IDLE) << "the attack ended in this frame";
    ExpectLostWithNothingWon(slot, 0, 0);
}

TEST_F(BattleRun, AnEnemyFallingOrStunnedAfterTheLastMemberWinsNothing)
{
    enum class After {
        FALL_IN_ATTACK,
        FALL_BESIDE_ANOTHER,
        STUN_BESIDE_ANOTHER,
        DEFEAT_BEGAN,
        DEFEAT_CONFIRMED
    };
    struct Case {
        const char* what;
        After after;
    };
    const Case cases[] = {
        {"the last enemy, while its attack that felled the member still plays", After::FALL_IN_ATTACK},
        {"the attacking enemy, beside another that has not acted", After::FALL_BESIDE_ANOTHER},
        {"the attacking enemy stunned, beside another that has not acted", After::STUN_BESIDE_ANOTHER},
        {"the last enemy, after the member's own poison lost the battle", After::DEFEAT_BEGAN},
        {"the last enemy, after the defeat was confirmed", After::DEFEAT_CONFIRMED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot* slot = nullptr;
        if (c.after == After::FALL_IN_ATTACK || c.after == After::FALL_BESIDE_ANOTHER ||
            c.after == After::STUN_BESIDE_ANOTHER) {
            slot = &ToAnAttackThatFellsTheLoneMember(c.after == After::FALL_IN_ATTACK ? 1 : 2);
            ASSERT_GE(RunUntil([] { return ClampHp(0) == 0; }, 40), 0);
            RunBattleFrame();
            ASSERT_EQ(gDefeatState, 0) << "the attack still plays";
            const int acting = gActingCombatant;
            if (c.after == After::STUN_BESIDE_ANOTHER) {
                // A late blow stuns the attacker: it sleeps out its turn (80 frames), and then no
                // turn goes to the other enemy, the battle is lost instead.
                RollStun(acting);
                ASSERT_GT(gCombatants[acting].down[StatDown::DOWN_SLEEP], 0);
                ASSERT_LE(gBattlePhaseTimer, 80);
                ASSERT_GE(RunUntil([&] { return gDefeatState != 0 || gActingCombatant != acting; }, 100), 0);
                EXPECT_EQ(gBattlePhaseTimer, 81) << "the sleeper's turn ran out";
                EXPECT_EQ(gActingCombatant, acting);
                EXPECT_EQ(gActors[kFirstEnemy + 1].action, EnemyAction::IDLE);
                ExpectLostWithNothingWon(*slot, 0, 0);
                continue;
            }
            FellEnemyByALateBlow(acting - kFirstEnemy);
            if (c.after == After::FALL_BESIDE_ANOTHER) {
                // No turn goes to the other enemy: the battle is lost in the next frame.
                RunBattleFrame();
                EXPECT_EQ(gActingCombatant, acting);
                EXPECT_EQ(gActors[kFirstEnemy + 1].action, EnemyAction::IDLE);
            }
            ExpectLostWithNothingWon(*slot, 0, 0);
            continue;
        }
        slot = &LoneMemberAt1Hp(0, false);
        Start();
        gCombatants[0].down[StatDown::DOWN_POISON] = 500;
        ASSERT_GE(RunUntil([] { return ClampHp(0) == 0; }, 300), 0);
        ASSERT_EQ(gDefeatState, 1);
        if (c.after == After::DEFEAT_BEGAN) {
            FellEnemyByALateBlow(0);
            ExpectLostWithNothingWon(*slot, 0, 0);
            continue;
        }
        ASSERT_GE(RunUntil([] { return gDefeatTimer > 120; }, 200), 0);
        Press(Button::CONFIRM);
        ASSERT_EQ(gDefeatState, 2);
        FellEnemyByALateBlow(0);
        EXPECT_EQ(gDefeatState, 2) << "the confirm stands";
        EXPECT_EQ(Effects(EffectKind::EFFECT_DEFEAT_BANNER).size(), 1u);
        EXPECT_EQ(RunUntil([] { return gMode == GameMode::TOWN; }, 100), 41)
            << "closed as ever, 41 frames after the confirm";
        EXPECT_EQ(gVictoryState, 0);
        EXPECT_EQ(slot->defeatCount, 1);
        EXPECT_EQ(slot->money, 0);
        EXPECT_EQ(slot->enemyKills[0], 0);
    }
}

TEST_F(BattleRun, PartyEscapesAfterTheRealEnemysAttack)
{
    SaveSlot& slot = CurrentSaveSlot();
    enemyScript = nullptr;
    gExplorePercent = 100;
    slot.floorCleared[0] = 1;
    Start();
    Sightings seen;
    // The members wait until the enemy has attacked once.
    ASSERT_GE(RunUntil(
                  [&] {
                      seen.Look();
                      if (MemberToChoose() && seen.attacks == 0 && gButtonHold[Button::C] == 0)
                          HoldButton(Button::C);
                      return MemberToChoose() && seen.attacks == 1;
                  },
                  1000),
              0);
    Press(Button::RIGHT);
    Press(Button::CONFIRM);   // escape
    EXPECT_EQ(gEscapeState, 1);
    ASSERT_GE(RunUntil([] { return gEscapeState == 2; }, 200), 0);
    EXPECT_EQ(RunUntil(Exploring, 100), 41);
    EXPECT_TRUE(seen.stood);
    EXPECT_EQ(slot.money, 0);
    EXPECT_EQ(slot.enemyKills[0], 0);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, RealEnemyFleesAndLeavesNothing)
{
    SaveSlot& slot = CurrentSaveSlot();
    enemyScript = nullptr;
    Start();
    // The members wait; the enemy's turn is taken as a flight instead of its attack.
    ASSERT_GE(RunUntil(
                  [&] {
                      if (MemberToChoose() && gButtonHold[Button::C] == 0) HoldButton(Button::C);
                      const Actor& a = gActors[4];
                      if (gBattlePhase == BattlePhase::ENEMY_ACTION && a.action == EnemyAction::ATTACK) {
                          gActors[4].action = EnemyAction::FLEE;
                          gActors[4].actionTime = -1;
                      }
                      return gVictoryState != 0;
                  },
                  1000),
              0);
    EXPECT_EQ(gCombatants[4].gone, 1);
    EXPECT_EQ(Effects(EffectKind::EFFECT_VANISH_CLOUD).size(), 1u);
    EXPECT_EQ(slot.money, 0);
    EXPECT_EQ(slot.enemyKills[0], 0);
    EXPECT_EQ(gGuardReleases, 0);
}

TEST_F(BattleRun, RealDancerDancesItsSpecialToItsOwnEnd)
{
    // Dungeon 0 floor 3 brings two dancers of type 14 (draws of 0..3 answered 2), and each takes
    // its dance on its first turn: it ends by itself at age 254, with every standing ally's attack
    // raised on the way, and no wait of the battle needs its guard.
    enemyScript = nullptr;
    gDungeonNo = 0;
    gFloorNo = 3;
    gDungeonPhase = DungeonPhase::BATTLE;
    rand.Policy([](int max) { return max == 3 ? 2 : 0; });
    StartBattle();
    ASSERT_EQ(gEnemyCount, 2);
    ASSERT_EQ(gBattleEnemyTypes[0], 14);
    int last = EnemyAction::IDLE, longest = 0, danced = 0;
    const int frames = RunUntil(
        [&] {
            if (MemberToChoose() && gButtonHold[Button::C] == 0) HoldButton(Button::C);   // waits
            const Actor& a = gActors[4];
            if (a.action == EnemyAction::SPECIAL) longest = std::max(longest, a.actionTime);
            if (last == EnemyAction::SPECIAL && a.action == EnemyAction::IDLE) ++danced;
            last = a.action;
            return danced == 1 && gEnemyActionRunning == 0;
        },
        2000);
    ASSERT_GE(frames, 0);
    EXPECT_EQ(longest, 254);
    EXPECT_EQ(gCombatants[4].up[StatUp::UP_ATTACK] > 0, true);
    EXPECT_EQ(gGuardReleases, 0);
}
