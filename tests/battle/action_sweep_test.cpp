// Every action of the battle, one at a time, against the real scripts and effects: every enemy
// type's every action from every home place at every member, and every party skill at every
// enemy place, the bobbing enemies caught at every height of their hop. Each must end through its
// own script (or the battle's end), never through the battle's 600-frame guard; the test lists
// every one that does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

constexpr int kFrameLimit = 650;   // past the guard, so a wait it ends is seen
constexpr int kGuardianPicture = 72;   // a floor's guardian, in the slot of the floor's monsters
constexpr int kLeadOfFour = 75;    // the type that leads the layout of four places
constexpr int kHopFrames = 50;     // a bobbing enemy's hop, from its home back to it
constexpr int kHopStep = 5;

// The actions the battle's action choice can give a type, the stand-ins included: the guardians
// that build themselves of pieces and parts have more specials.
std::vector<int> ActionsOf(int type)
{
    std::vector<int> actions = {EnemyAction::ATTACK, EnemyAction::SPECIAL};
    if (type == 15 || type == 82) actions.push_back(EnemyAction::FLEE);
    if (type == 103 || type == 107 || type == 111 || type == 115 || type == 121 || type == 122) {
        actions.push_back(EnemyAction::SPECIAL_2);
        actions.push_back(EnemyAction::SPECIAL_3);
        if (type == 107) actions.push_back(EnemyAction::SPECIAL_4);
    }
    return actions;
}

class ActionSweep : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StrongParty({0, 1, 2});
        LoadCommonImages();
        LoadPartyImages();
    }

    // The party, every character at the top level with every skill learned.
    static void StrongParty(std::initializer_list<int> party)
    {
        SaveSlot& slot = MakeBattleSlot(party);
        for (int ch = 0; ch < kPlayableCharacters; ++ch) {
            slot.exp[ch] = gLevelExp[kMaxLevel];
            for (int k = 0; k < 8; ++k) slot.skillLearned[16 * ch + k] = 1;
        }
        slot.options[GameOption::NO_AUTO_SAVE] = 1;
        FillHp();
        BuildSkillLists();
    }

    // A battle on the type's floor (its picture loaded), past its opening: the members stand in
    // IDLE, and the battle waits in TURN.
    void StartOnFloorOf(int type, bool boss)
    {
        ResetBattleGlobals();
        rand.Policy([](int) { return 0; });
        GoToFloorOf(type);
        gDungeonEvent = boss ? DungeonEvent::BOSS : DungeonEvent::MONSTER;
        gBattleKind = boss ? BattleKind::BOSS : BattleKind::RANDOM;
        gMode = GameMode::DUNGEON;
        gDungeonPhase = DungeonPhase::BATTLE;
        gEventId = -1;
        FillHp();
        // The floor's pictures, and a guardian's picture where the floor's monsters would be.
        const int picture = boss ? 1000 + 4 * gDungeonNo + gFloorNo : 8 * gDungeonNo + gFloorNo;
        if (picture != loadedPicture_) {
            LoadDungeonImages();
            if (boss) LoadImage(kGuardianPicture, 4 * gDungeonNo + gFloorNo, 0);
            loadedPicture_ = picture;
        }
        StartBattle();
        for (int p = 0; p < 3; ++p) RestartAction(p, PartyAction::IDLE);
        gBattlePhase = BattlePhase::TURN;
        gBattlePhaseTimer = 0;
        gActingCombatant = 0;
    }

    // The enemy places emptied, then the type alone in `place` of the layout that `lead` gives,
    // standing at its home.
    static void PutAlone(int type, int lead, int place)
    {
        gBattleEnemyTypes[0] = lead;
        const BattleSpot home = EnemySpot(place);
        for (int i = 0; i < kEnemyPlaces; ++i) {
            const int c = kFirstEnemy + i;
            ClearActor(c);
            gCombatants[c] = Combatant{};
            for (int& h : gCombatants[c].hits) h = -1;
            gCombatants[c].gone = 1;
            gTurnTimers[c] = -1;
            gBattleEnemyTypes[i] = -1;
        }
        const int c = kFirstEnemy + place;
        gBattleEnemyTypes[place] = type;
        gEnemyCount = place + 1;
        gCombatants[c].gone = 0;
        gCombatants[c].skillPoints = 50;
        gCombatants[c].hp = std::max(GetEnemyType(type).maxHp, 1);
        gTurnTimers[c] = 200;
        SpawnActor(c, ActorType::ENEMY, home.x, home.y, type, 0, 0, -1);
        RestartAction(c, EnemyAction::IDLE);
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) RunBattleFrame();
    }

    static bool Ended() { return gVictoryState != 0 || gDefeatState != 0 || gDungeonPhase != DungeonPhase::BATTLE; }

    // The enemy in combatant c takes `action` at member `target`, as its turn gives it; answers
    // whether the battle's guard had to end it.
    bool EnemyActionStalls(int c, int action, int target)
    {
        gActingCombatant = c;
        gBattlePhase = BattlePhase::TURN;
        gBattlePhaseTimer = 29;
        RunBattleFrame();   // the turn chooses an action, a target and the members' hits
        if (gBattlePhase != BattlePhase::ENEMY_ACTION) {
            ADD_FAILURE() << "combatant " << c << " took no action";
            return false;
        }
        gEnemyAction = action;
        RestartAction(c, action);
        gTargetCombatant = target;
        for (int f = 0; f < kFrameLimit && gEnemyActionRunning != 0 && !Ended(); ++f) RunBattleFrame();
        return gGuardReleases != 0;
    }

    // Member position 0 uses the skill at enemy place `place` (or a member, as its target kind
    // wants), as the target cursor's confirm starts it; answers whether the guard had to end it.
    bool SkillStalls(int skill, int place, const std::function<void()>& eachFrame = {})
    {
        const int ch = PartyMember(0);
        gActingCombatant = 0;
        gCombatants[0].skillPoints = 100;
        gCombatants[0].revenge = 100;
        gBattleSkill = skill;
        gBattleTargetKind = gSkills[ch][skill].target;
        switch (gBattleTargetKind) {
        case SkillTarget::ONE_ENEMY:
        case SkillTarget::ALL_ENEMIES: gTargetCursor = place; break;
        case SkillTarget::ONE_LIVING:
        case SkillTarget::ONE_ANY:
        case SkillTarget::SELF: gTargetCursor = 0; break;
        default: gTargetCursor = -1; break;
        }
        if (ch == 3 && skill == 6) {   // the revival wants a fallen member
            CurrentSaveSlot().hp[PartyMember(1)] = 0;
            RestartAction(1, PartyAction::DOWN);
            gTargetCursor = 1;
        }
        gBattlePhase = BattlePhase::SKILL_TARGET;
        HoldButton(Button::CONFIRM);
        RunBattleFrame();
        if (gBattlePhase != BattlePhase::SKILL_RUNNING) {
            ADD_FAILURE() << "character " << ch << " skill " << skill << " was not started";
            return false;
        }
        for (int f = 0; f < kFrameLimit && gEffectRunning != 0 && !Ended(); ++f) {
            RunBattleFrame();
            if (eachFrame) eachFrame();
        }
        return gGuardReleases != 0;
    }

private:
    int loadedPicture_ = -1;
};

std::string Join(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << l;
    return out.str();
}

}  // namespace

TEST_F(ActionSweep, EveryEnemyActionEndsFromEveryHomeAtEveryMember)
{
    std::vector<std::string> stalls;
    for (int type = 0; type <= 122; ++type) {
        if (type >= 84 && type <= 99) continue;   // no table defines these
        const bool guardian = type >= 100;
        // Its homes: a monster alone in each place of the row of three and of the layout of four;
        // a guardian in each place its own battle gives it.
        std::vector<std::pair<int, int>> homes;   // (lead, place); lead -1: the guardian's battle
        if (guardian) {
            StartOnFloorOf(type, true);
            for (int place = 0; place < gEnemyCount; ++place)
                if (gBattleEnemyTypes[place] == type) homes.push_back({-1, place});
        } else {
            for (int place = 0; place < 3; ++place) homes.push_back({0, place});
            for (int place = 0; place < 4; ++place) homes.push_back({kLeadOfFour, place});
        }
        ASSERT_FALSE(homes.empty()) << "type " << type;
        for (const auto& [lead, place] : homes)
            for (int action : ActionsOf(type))
                for (int target = 0; target < 3; ++target) {
                    StartOnFloorOf(type, guardian);
                    if (!guardian) PutAlone(type, lead, place);
                    ASSERT_EQ(gBattleEnemyTypes[place], type);
                    Frames(3);
                    rand.Seed(uint32_t(1000 * type + 100 * place + 10 * action + target));
                    if (EnemyActionStalls(kFirstEnemy + place, action, target))
                        stalls.push_back("type " + std::to_string(type) + " action " + std::to_string(action) +
                                         (lead == kLeadOfFour ? " of four" : "") + " place " +
                                         std::to_string(place) + " at member " + std::to_string(target));
                }
    }
    EXPECT_TRUE(stalls.empty()) << stalls.size() << " enemy actions ended by the guard:" << Join(stalls);
}

TEST_F(ActionSweep, EveryPartySkillEndsAtEveryEnemyPlace)
{
    // A still enemy and the two bobbing ones, each caught at every height of its hop.
    struct Foe {
        int type, waits;
    };
    const Foe foes[] = {{0, 1}, {37, kHopFrames / kHopStep}, {69, kHopFrames / kHopStep}};
    std::vector<std::string> stalls;
    for (int ch = 0; ch < kPlayableCharacters; ++ch) {
        StrongParty({ch, (ch + 1) % kPlayableCharacters, (ch + 2) % kPlayableCharacters});
        std::vector<int> skills;
        for (int k = 0; k < 8; ++k) skills.push_back(k);
        skills.push_back(kSpecialSkill);
        for (int skill : skills)
            for (const Foe& foe : foes)
                for (int lead : {0, kLeadOfFour})
                    for (int place = 0; place < (lead == kLeadOfFour ? 4 : 3); ++place)
                        for (int wait = 0; wait < foe.waits; ++wait) {
                            StartOnFloorOf(foe.type, false);
                            PutAlone(foe.type, lead, place);
                            Frames(3 + kHopStep * wait);
                            rand.Seed(uint32_t(10000 * ch + 100 * skill + 10 * place + wait));
                            if (SkillStalls(skill, place))
                                stalls.push_back("character " + std::to_string(ch) + " skill " +
                                                 std::to_string(skill) + " at type " + std::to_string(foe.type) +
                                                 (lead == kLeadOfFour ? " of four" : "") + " place " +
                                                 std::to_string(place) + " after " +
                                                 std::to_string(3 + kHopStep * wait) + " frames");
                        }
    }
    EXPECT_TRUE(stalls.empty()) << stalls.size() << " party skills ended by the guard:" << Join(stalls);
}

// A save file may hold training counts up to 2^31-1: every stat then reads at its ceiling. At
// 10^9 a stat is far below it, but a skill's sum of several stats passes the int range (seven
// times the magic in the heal of character 4's mending ring), and in 32 bits it would come back
// negative, where seven times 2^31-1 happens to come back positive. Both counts, every member
// with them in every training entry.
class LargeTraining : public ActionSweep, public ::testing::WithParamInterface<int32_t> {
protected:
    static constexpr int kMagicTraining = 2;   // the training entry of the magic stat

    // The party trained to the count: every training entry, or only the one given.
    void Train(std::initializer_list<int> party, int entry = -1)
    {
        StrongParty(party);
        int32_t* training = CurrentSaveSlot().training;
        for (int ch = 0; ch < kPlayableCharacters; ++ch)
            for (int k = 0; k < 8; ++k)
                if (entry < 0 || k == entry) training[8 * ch + k] = GetParam();
        FillHp();
    }
};

INSTANTIATE_TEST_SUITE_P(Counts, LargeTraining, ::testing::Values(INT32_MAX, 1000000000),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return info.param == INT32_MAX ? std::string("IntMax") : std::string("OneBillion");
                         });

TEST_P(LargeTraining, SkillsNeitherWrapNorHarm)
{
    // Every skill and special of every character still heals by a positive amount, deals no
    // negative damage and sets no negative status counter: nobody's HP drops, no enemy's rises,
    // and the skill ends as usual with the party standing.
    std::vector<std::string> faults;
    for (int ch = 0; ch < kPlayableCharacters; ++ch) {
        Train({ch, (ch + 1) % kPlayableCharacters, (ch + 2) % kPlayableCharacters});
        for (int skill : {0, 1, 2, 3, 4, 5, 6, 7, kSpecialSkill}) {
            StartOnFloorOf(0, false);
            PutAlone(0, 0, 0);
            gCombatants[kFirstEnemy].hp = INT32_MAX;
            for (int p = 0; p < 3; ++p) CurrentSaveSlot().hp[PartyMember(p)] = GetMaxHp(PartyMember(p)) / 2;
            if (ch == 3 && skill == 6) CurrentSaveSlot().hp[PartyMember(1)] = 0;   // the revival's target
            Frames(3);
            rand.Seed(uint32_t(100 * ch + skill));
            const std::string what = "character " + std::to_string(ch) + " skill " + std::to_string(skill);
            int hp[3];
            for (int p = 0; p < 3; ++p) hp[p] = ClampHp(PartyMember(p));
            int enemyHp = gCombatants[kFirstEnemy].hp;
            std::vector<std::string> seen;
            const auto check = [&] {
                for (int p = 0; p < 3; ++p) {
                    const int now = ClampHp(PartyMember(p));
                    if (now < hp[p] || gCombatants[p].pendingHp > 0)
                        seen.push_back("member " + std::to_string(p) + " lost HP");
                    hp[p] = now;
                }
                if (gCombatants[kFirstEnemy].hp > enemyHp) seen.push_back("the enemy gained HP");
                enemyHp = gCombatants[kFirstEnemy].hp;
                for (int c = 0; c < kCombatants; ++c)
                    for (int k = 0; k < 16; ++k)
                        if (gCombatants[c].up[k] < 0 || gCombatants[c].down[k] < 0)
                            seen.push_back("a negative status counter on " + std::to_string(c));
                for (int h : gCombatants[kFirstEnemy].hits)
                    if (h < -1) seen.push_back("a negative hit on the enemy");
            };
            if (SkillStalls(skill, 0, check)) seen.push_back("ended by the guard");
            if (gDefeatState != 0) seen.push_back("the battle was lost");
            std::sort(seen.begin(), seen.end());
            seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
            for (const std::string& s : seen) faults.push_back(what + ": " + s);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Join(faults);
}

TEST_P(LargeTraining, StatusSkillsLandAtTheTopOfTheMagicRange)
{
    // A member's status roll on an enemy succeeds when rand(0..99) < magic + a bonus - the
    // enemy's resistance: at such magic the chance is far above 100, so the status lands even on
    // the worst roll, and its counter is the skill's amount, saturated where the amount passes
    // the int range (a chance or an amount that wrapped negative would miss or lower nothing).
    // Only the magic is trained, so that the skills' blows leave the enemy standing for the roll.
    struct Case {
        int ch, skill, status, counter;
    };
    const Case cases[] = {
        {0, 6, StatDown::DOWN_POISON, 1000},        // the poison shot
        {1, 5, StatDown::DOWN_SPEED, INT32_MAX},    // the leap: 3 x (M + L) + 200
        {4, 1, StatDown::DOWN_ATTACK, INT32_MAX},   // (M + L) x 4 + 200
        {4, 2, StatDown::DOWN_POISON, INT32_MAX},   // the poison cloud: (M + L + 50) x 3
        {4, 4, StatDown::DOWN_DEFENCE, INT32_MAX},  // (M + L) x 4 + 200
        {4, 5, StatDown::DOWN_ATTACK, INT32_MAX},   // 4 x M + 6 x L + 600
        {4, 6, StatDown::DOWN_POISON, 1000},        // the sleeping cloud's two rolls
        {4, 6, StatDown::DOWN_SLEEP, 1000},
        {4, 7, StatDown::DOWN_SPEED, 500},          // rolled by the skill itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.ch) + " skill " + std::to_string(c.skill) + " status " +
                     std::to_string(c.status));
        Train({c.ch, (c.ch + 1) % kPlayableCharacters, (c.ch + 2) % kPlayableCharacters}, kMagicTraining);
        StartOnFloorOf(0, false);
        PutAlone(0, 0, 0);
        gCombatants[kFirstEnemy].hp = INT32_MAX;
        Frames(3);
        // The enemy's turn comes next with no time passing, so no counter ages before it is read.
        gTurnTimers[kFirstEnemy] = 0;
        rand.Policy([](int max) { return max; });   // the worst roll for every chance
        EXPECT_FALSE(SkillStalls(c.skill, 0));
        EXPECT_EQ(gCombatants[kFirstEnemy].down[c.status], c.counter);
    }
}

TEST_F(ActionSweep, AnAutomaticRevivalEndsNoActionButTheRevivedMembersOwn)
{
    // Member 1 wears a revival charge and falls to a blow still rolling in, 20 frames into a
    // skill. When another member's special plays, that turn lasts as long as the same special
    // without the fall (its late blows land in it) and no guard ends it. When the skill is the
    // fallen member's own, cut off by the fall, its turn still ends by the revival's sparkle, long
    // before the guard.
    struct Case {
        int ch, skill;
        bool own;   // the falling member is the one acting
    };
    std::vector<Case> cases;
    for (int ch = 0; ch < kPlayableCharacters; ++ch) cases.push_back({ch, kSpecialSkill, false});
    cases.push_back({0, kSpecialSkill, true});
    cases.push_back({2, kSpecialSkill, true});
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.ch) + " skill " + std::to_string(c.skill) +
                     (c.own ? ", its own fall" : ", another member's fall"));
        const int falling = c.own ? 0 : 1;
        int frames[2] = {};
        for (const bool fall : {false, true}) {
            StrongParty({c.ch, (c.ch + 1) % kPlayableCharacters, (c.ch + 2) % kPlayableCharacters});
            StartOnFloorOf(0, false);
            PutAlone(0, 0, 0);
            gCombatants[kFirstEnemy].hp = INT32_MAX;   // it outlasts every skill
            gCombatants[falling].up[StatUp::UP_AUTO_REVIVE] = 1;
            Frames(3);
            rand.Seed(uint32_t(10 * c.ch + c.skill));
            int frame = 0;
            const auto count = [&] {
                ++frame;
                const Actor& a = gActors[0];
                const bool skill = a.action >= PartyAction::SKILL_0 && a.action <= PartyAction::SPECIAL;
                if (fall && skill && a.actionTime == 20)
                    gCombatants[falling].pendingHp = ClampHp(PartyMember(falling));
            };
            EXPECT_FALSE(SkillStalls(c.skill, 0, count)) << (fall ? "with" : "without") << " the fall";
            if (fall) {
                EXPECT_EQ(gCombatants[falling].up[StatUp::UP_AUTO_REVIVE], 0) << "the charge was used";
                EXPECT_EQ(ClampHp(PartyMember(falling)), GetMaxHp(PartyMember(falling)));
            }
            frames[fall ? 1 : 0] = frame;
        }
        if (c.own)
            EXPECT_LT(frames[1], 400) << "the cut-off skill ends by the sparkle";
        else
            EXPECT_EQ(frames[1], frames[0]) << "the special runs to its own end";
    }
}
