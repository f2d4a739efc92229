// The battle items' frame scripts: what each item plays, spawns and does at every age of the
// member's item action, as a trace of the ages 0..260.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/battle_kit.h"

namespace {

class ItemEffects : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        gActingCombatant = 0;
    }

    // Where an effect was spawned, by the actor whose centre it took: m0..m2 the members, e0..e3
    // the enemies.
    static std::string Place(const Actor& fx)
    {
        for (int s = 0; s < 8; ++s) {
            const Actor& a = gActors[s];
            if (a.active > 0 && a.centerX == fx.centerX && a.centerY == fx.centerY)
                return (s < 4 ? "m" : "e") + std::to_string(s < 4 ? s : s - 4);
        }
        return "?";
    }

    // The item's script over ages first..last: "t:se<n>" for each sound and "t:fx<kind>@<place>"
    // for each effect spawned (with "/<param>" when the param is not 0), sounds first within an
    // age. The lead-in sound (44 at ages 0, 6, .. 48) is left out. `before` runs ahead of each age.
    std::vector<std::string> Trace(int item, int target, int first = -1, int last = 260,
                                   const std::function<void(int t)>& before = nullptr)
    {
        gBattleItem = item;
        gTargetCombatant = target;
        std::vector<std::string> trace;
        for (int t = first; t <= last; ++t) {
            if (before) before(t);
            bool active[kActorSlots];
            for (int s = 0; s < kActorSlots; ++s) active[s] = gActors[s].active > 0;
            StartSounds();
            RunItemEffect(t);
            for (int n : TakeSounds())
                if (!(n == 44 && t < 50)) trace.push_back(std::to_string(t) + ":se" + std::to_string(n));
            for (int s = 10; s < kActorSlots; ++s) {
                const Actor& a = gActors[s];
                if (active[s] || a.active <= 0) continue;
                std::string e = std::to_string(t) + ":fx" + std::to_string(a.kind) + "@" + Place(a);
                if (a.param != 0) e += "/" + std::to_string(a.param);
                trace.push_back(e);
            }
        }
        return trace;
    }

    static int& Hp(int p) { return CurrentSaveSlot().hp[PartyMember(p)]; }
};

}  // namespace

TEST_F(ItemEffects, EveryItemSoundsItsLeadIn)
{
    for (int item : {0, 3, 4, 20}) {
        gBattleItem = item;
        std::vector<int> ages;
        for (int t = -1; t < 50; ++t) {
            StartSounds();
            RunItemEffect(t);
            if (!TakeSounds().empty()) ages.push_back(t);
        }
        EXPECT_EQ(ages, (std::vector<int>{0, 6, 12, 18, 24, 30, 36, 42, 48})) << item;
    }
    // The dungeon's items do nothing more in battle.
    EXPECT_TRUE(Trace(2, 0).empty());
}

TEST_F(ItemEffects, HealsAndCleansing)
{
    // Members 0, 1, 2 are characters 0, 1, 2 with 94, 102 and 99 HP at most; member 1 is down.
    struct Case {
        int item, target;
        std::vector<std::string> trace;
        int pending[3];   // HP still to roll in afterwards (negative: healing)
    };
    const Case cases[] = {
        {4, 0, {"50:se40", "50:fx27@m0", "90:se20", "90:fx2@m0/37"}, {-37, 0, 0}},
        {5, 2, {"50:se40", "50:fx27@m2", "90:se20", "90:fx2@m2/74"}, {0, 0, -74}},
        {6, 0, {"50:se40", "50:fx27@m0", "90:se20", "90:fx2@m0/94"}, {-94, 0, 0}},
        // The whole party: the fallen get no sparkle and no heal.
        {7, 0, {"50:se40", "50:fx27@m0", "50:fx27@m2", "90:se20", "90:fx2@m0/28", "90:fx2@m2/29"},
         {-28, 0, -29}},
        {8, 2, {"50:se40", "50:fx27@m0", "50:fx27@m2", "90:se20", "90:fx2@m0/56", "90:fx2@m2/59"},
         {-56, 0, -59}},
        {10, 2,
         {"50:se39", "50:fx28@m2", "54:se9", "60:se9", "66:se9", "72:se9", "78:se9", "84:se9",
          "90:se19"},
         {0, 0, 0}},
        {11, 0,
         {"50:se39", "50:fx28@m0", "50:fx28@m2", "54:se9", "60:se9", "66:se9", "72:se9", "78:se9",
          "84:se9", "90:se19"},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        Hp(1) = 0;
        for (int p = 0; p < 3; ++p) gCombatants[p].down[StatDown::DOWN_POISON] = 300;
        EXPECT_EQ(Trace(c.item, c.target), c.trace) << "item " << c.item;
        for (int p = 0; p < 3; ++p) EXPECT_EQ(gCombatants[p].pendingHp, c.pending[p]) << c.item;
        EXPECT_EQ(Hp(1), 0) << "item " << c.item << " revives nobody";
        // Cleansing: item 10 its target, item 11 everybody, the fallen too.
        for (int p = 0; p < 3; ++p) {
            const bool cleansed = c.item == 11 || (c.item == 10 && p == c.target);
            EXPECT_EQ(gCombatants[p].down[StatDown::DOWN_POISON], cleansed ? 0 : 300) << c.item;
        }
    }
}

TEST_F(ItemEffects, RevivalsAndRecoveries)
{
    const std::vector<std::string> leadUp = {"54:se52", "54:se0", "60:se52", "60:se0",
                                             "66:se52", "66:se0", "70:se39"};
    struct Case {
        int item, target;
        std::vector<std::string> at50, at120;
        int hp[3];        // afterwards, of members 0, 1 (down before), 2
        int pending[3];
    };
    const Case cases[] = {
        // One member: the fallen one is revived with a share of its HP, a standing one only
        // shows the miss sign.
        {12, 1, {"50:fx29@m1"}, {"120:se14", "120:fx2@m1/10"}, {94, 10, 99}, {0, 0, 0}},
        {13, 1, {"50:fx29@m1"}, {"120:se14", "120:fx2@m1/51"}, {94, 51, 99}, {0, 0, 0}},
        {12, 0, {"50:fx29@m0"}, {"120:se5", "120:fx3@m0"}, {94, 0, 99}, {0, 0, 0}},
        // Everybody: only the fallen are revived; the standing show the miss sign.
        {14, 0, {"50:fx29@m0", "50:fx29@m1", "50:fx29@m2"},
         {"120:se14", "120:fx3@m0", "120:fx2@m1/10", "120:fx3@m2"}, {94, 10, 99}, {0, 0, 0}},
        {15, 2, {"50:fx29@m0", "50:fx29@m1", "50:fx29@m2"},
         {"120:se14", "120:fx3@m0", "120:fx2@m1/51", "120:fx3@m2"}, {94, 51, 99}, {0, 0, 0}},
        // Full recovery: a standing member is healed to the top all the same.
        {16, 0, {"50:fx29@m0", "50:fx28@m0"}, {"120:se14", "120:fx2@m0/94"}, {94, 0, 99},
         {-94, 0, 0}},
        {16, 1, {"50:fx29@m1", "50:fx28@m1"}, {"120:se14", "120:fx2@m1/102"}, {94, 102, 99},
         {0, 0, 0}},
        {17, 0,
         {"50:fx29@m0", "50:fx28@m0", "50:fx29@m1", "50:fx28@m1", "50:fx29@m2", "50:fx28@m2"},
         {"120:se14", "120:fx2@m0/94", "120:fx2@m1/102", "120:fx2@m2/99"}, {94, 102, 99},
         {-94, 0, -99}},
    };
    for (const Case& c : cases) {
        StartQuietBattle();
        rand.Policy([](int) { return 0; });
        Hp(1) = 0;
        gTurnTimers[1] = -1;
        for (int p = 0; p < 3; ++p) gCombatants[p].down[StatDown::DOWN_SLEEP] = 300;
        std::vector<std::string> expected = c.at50;
        expected.insert(expected.end(), leadUp.begin(), leadUp.end());
        expected.insert(expected.end(), c.at120.begin(), c.at120.end());
        EXPECT_EQ(Trace(c.item, c.target), expected) << "item " << c.item << " on " << c.target;
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(Hp(p), c.hp[p]) << "item " << c.item << " on " << c.target;
            EXPECT_EQ(gCombatants[p].pendingHp, c.pending[p]) << "item " << c.item;
        }
        const bool revived = c.hp[1] > 0;
        EXPECT_EQ(gTurnTimers[1], revived ? 70 : -1) << "a revived member rejoins the turns";
        // Only the recoveries cleanse, and each its own targets.
        for (int p = 0; p < 3; ++p) {
            const bool cleansed = c.item == 17 || (c.item == 16 && p == c.target);
            EXPECT_EQ(gCombatants[p].down[StatDown::DOWN_SLEEP], cleansed ? 0 : 300) << c.item;
        }
    }
}

TEST_F(ItemEffects, RevengeFills)
{
    Hp(1) = 0;
    EXPECT_EQ(Trace(18, 2), (std::vector<std::string>{"50:fx45@m2"}));
    EXPECT_EQ(gCombatants[2].revenge, 100);
    EXPECT_EQ(gCombatants[0].revenge, 0);
    EXPECT_EQ(Trace(19, 0), (std::vector<std::string>{"50:fx45@m0", "50:fx45@m1/1", "50:fx45@m2/2"}));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(gCombatants[p].revenge, 100) << "the fallen's too";
}

TEST_F(ItemEffects, TheRandomItem)
{
    // A second enemy at place 1 stands at 110 and has fallen by 180.
    gEnemyCount = 2;
    SpawnActor(5, ActorType::ENEMY, 280, 170, 0, 0, 0, -1);
    struct Case {
        int outcome;
        int members;   // party size
        std::vector<std::string> trace;
        std::function<void()> check;
    };
    const Case cases[] = {
        {0, 3, {"110:fx168@m0", "110:fx168@m2"},
         [] {
             EXPECT_EQ(gCombatants[0].up[StatUp::UP_REGEN], 500);
             EXPECT_EQ(gCombatants[1].up[StatUp::UP_REGEN], 0);
         }},
        {1, 3, {"110:se98", "110:fx46@e0", "110:fx46@e1"},
         [] {
             EXPECT_EQ(gCombatants[4].down[StatDown::DOWN_POISON], 1200);
             EXPECT_EQ(gCombatants[4].down[StatDown::DOWN_SLEEP], 600);
             EXPECT_EQ(gCombatants[5].down[StatDown::DOWN_POISON], 0) << "fallen by then";
         }},
        {2, 3, {"110:fx45@m0", "110:fx45@m2"},
         [] {
             EXPECT_EQ(gCombatants[0].skillPoints, 100);
             EXPECT_EQ(gCombatants[1].skillPoints, 50);
         }},
        {3, 3, {}, [] { EXPECT_EQ(gDoubleRewards, 1); }},
        {4, 3, {"110:fx20@m2", "110:fx21@m2", "110:fx22@m2"},
         [] {
             for (int s : {StatUp::UP_ATTACK, StatUp::UP_DEFENCE, StatUp::UP_SPEED})
                 EXPECT_EQ(gCombatants[2].up[s], 1000);
             EXPECT_EQ(gCombatants[0].up[StatUp::UP_ATTACK], 0);
         }},
        // The barrier for each standing member of positions 0..2, one every 6 frames.
        {5, 3, {"110:se40", "110:fx47@m0", "122:se40", "122:fx47@m2"},
         [] { EXPECT_EQ(gTargetCombatant, 2); }},
        {5, 2, {"110:se40", "110:fx47@m0"}, [] { EXPECT_EQ(gTargetCombatant, 1); }},
    };
    for (const Case& c : cases) {
        SaveSlot& slot = CurrentSaveSlot();
        slot.party[2] = c.members > 2 ? 2 : -1;
        for (int p = 0; p < 3; ++p) {
            gCombatants[p] = Combatant{};
            gCombatants[p].skillPoints = 50;
            slot.hp[p] = p == 1 ? 0 : GetMaxHp(p);
        }
        gCombatants[4].hp = 20;
        gCombatants[5].hp = 20;
        for (int k : {4, 5}) ClearDownCounters(k);
        gDoubleRewards = 0;
        gActingCombatant = 2;
        rand.Script({{5, c.outcome}});
        const std::vector<std::string> trace = Trace(20, 0, 50, 260, [](int t) {
            if (t == 50) gStateTimer = 99;
            if (t == 150) gCombatants[5].hp = 0;
            if (t > 50 && t <= 180) {
                EXPECT_EQ(gItemMessageShown, 1) << t;
            }
        });
        EXPECT_EQ(gItemOutcome, c.outcome);
        EXPECT_EQ(gStateTimer, 0) << "the message's clock starts at 50";
        std::vector<std::string> expected = {"50:se13"};
        expected.insert(expected.end(), c.trace.begin(), c.trace.end());
        EXPECT_EQ(trace, expected) << "outcome " << c.outcome;
        EXPECT_EQ(gItemMessageShown, 0);
        c.check();
    }
}
