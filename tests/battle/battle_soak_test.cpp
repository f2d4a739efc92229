// Many whole battles, one per ordinary enemy type, on seeded random draws: the enemy in place 0
// plays its own script on its own floor's picture against members that wait a while and then
// strike back, and every battle ends within a frame limit with the battle's values (HP, skill
// points, revenge, turn timers) in their ranges on every frame.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

constexpr int kShards = 8;
constexpr int kFrameLimit = 6000;
// The members wait this long, so the enemy takes many turns (its specials among them), then
// strike hard enough to end the battle before any regeneration can keep up.
constexpr int kWaitFrames = 1500;

// Every type with an ordinary script: the monsters 0..83 and the guardians that are not bosses.
std::vector<int> OrdinaryTypes()
{
    std::vector<int> types;
    for (int t = 0; t <= 120; ++t) {
        const bool undefined = t >= 84 && t <= 99;
        const bool boss = t == 103 || t == 107 || t == 111 || t == 115;
        if (!undefined && !boss) types.push_back(t);
    }
    return types;
}

class BattleSoak : public BattleFixture, public ::testing::WithParamInterface<int> {
protected:
    bool MemberToChoose() const
    {
        return gBattlePhase == BattlePhase::TURN && gActingCombatant >= 0 && gActingCombatant < 4 &&
               gVictoryState == 0 && gEscapeState == 0 && gDefeatState == 0;
    }

    void Press(int button)
    {
        if (gButtonHold[button] != 0) RunBattleFrame();
        HoldButton(button);
        RunBattleFrame();
    }

    // The values the battle keeps in range on every frame.
    static void ExpectInRange(int type, int frame)
    {
        const SaveSlot& slot = CurrentSaveSlot();
        for (int p = 0; p < 3; ++p) {
            const int ch = slot.party[p];
            ASSERT_GE(slot.hp[ch], 0) << type << " frame " << frame;
            ASSERT_LE(slot.hp[ch], GetMaxHp(ch)) << type << " frame " << frame;
        }
        for (int c = 0; c < 8; ++c) {
            const Combatant& k = gCombatants[c];
            ASSERT_GE(k.hp, 0) << type << " frame " << frame << " combatant " << c;
            ASSERT_GE(k.skillPoints, 0) << type << " combatant " << c;
            ASSERT_LE(k.skillPoints, 100) << type << " combatant " << c;
            ASSERT_GE(k.revenge, 0) << type << " combatant " << c;
            ASSERT_LE(k.revenge, 100) << type << " combatant " << c;
            ASSERT_GE(gTurnTimers[c], -1) << type << " combatant " << c;
        }
    }

    void Fight(int type)
    {
        SCOPED_TRACE(type);
        MakeBattleSlot();
        BuildSkillLists();
        GoToFloorOf(type);
        LoadDungeonImages();
        gDungeonPhase = DungeonPhase::BATTLE;
        rand.Policy([](int) { return 0; });
        StartBattle();
        // Place 0 becomes the type, with HP for a few of its turns.
        gBattleEnemyTypes[0] = type;
        gActors[4].kind = type;
        gCombatants[4].hp = 240;
        rand.Seed(2026u + static_cast<uint32_t>(type));
        int frames = 0;
        while (gVictoryState == 0 && gDefeatState == 0 && frames < kFrameLimit) {
            if (MemberToChoose() && frames < kWaitFrames) {
                if (gButtonHold[Button::C] == 0) HoldButton(Button::C);   // waits
                RunBattleFrame();
                ++frames;
            } else if (MemberToChoose() || gBattlePhase == BattlePhase::SKILL_TARGET) {
                if (gBattlePhase != BattlePhase::SKILL_TARGET) Press(Button::CONFIRM);   // skill 0
                Press(Button::CONFIRM);   // on the enemy the cursor shows
                frames += 2;
            } else {
                RunBattleFrame();
                ++frames;
            }
            ExpectInRange(type, frames);
            if (HasFatalFailure()) return;
        }
        EXPECT_LT(frames, kFrameLimit) << "the battle against type " << type << " did not end"
            << " phase " << gBattlePhase << " acting " << gActingCombatant << " action "
            << gActors[4].action << " age " << gActors[4].actionTime << " hp " << gCombatants[4].hp
            << " running " << gEnemyActionRunning;
    }
};

}  // namespace

TEST_P(BattleSoak, EveryOrdinaryTypeFightsToAnEnd)
{
    UseStandInScripts();
    memberScript = StandInMember(120);
    enemyScript = nullptr;
    const std::vector<int> types = OrdinaryTypes();
    for (size_t i = GetParam(); i < types.size(); i += kShards) {
        Fight(types[i]);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, BattleSoak, ::testing::Range(0, kShards));
