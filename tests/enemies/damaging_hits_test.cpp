// Every ordinary enemy's attack played twice, once against members whose turn rolled damage and
// once against members it missed: what the damage adds (the hit's own sound, a damage number of
// the entry's amount, the member's flinch, the sparks and sounds a script keeps for a landed
// blow) and what a miss shows instead (sound 5 and the miss mark).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

constexpr int kMissedBlowSound = 5;

// What one attack did, from its start until it handed the turn back and left its attack.
struct AttackRun {
    std::vector<int> sounds;       // sorted
    std::map<int, int> effects;    // spawns by kind
    std::vector<int> numbers;      // the damage numbers' values, sorted
    std::vector<int> flinched;     // members that took their HIT action, in position order
    int pending[3] = {};
    int pieces = 0;                // of hit sparks, six each
};

// The amount of entry k of member p's hit list: it names its member and its entry.
int RolledAmount(int p, int k)
{
    return 100 * (p + 1) + k + 1;
}

class DamagingHits : public EnemyFixture {
protected:
    // The type's attack on member 1 with every member's hit list filled with RolledAmount(p, k), or
    // with 0 (every entry missed).
    AttackRun Attack(int type, bool damage)
    {
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        Foe(type);
        Run(3);
        for (int p = 0; p < 3; ++p) {
            Combatant& m = gCombatants[p];
            for (int k = 0; k < 32; ++k) m.hits[k] = damage ? RolledAmount(p, k) : 0;
            m.revenge = 0;
            m.pendingHp = 0;
            gActors[p].action = PartyAction::IDLE;   // the last run's flinch is over
        }
        gEnemyActionRunning = 1;
        gTargetCombatant = 1;
        Give(EnemyAction::ATTACK);
        StartSounds();
        AttackRun run;
        bool flinched[3] = {};
        int frames = 0;
        for (; frames < 400; ++frames) {
            Held before[kActorSlots];
            for (int s = 10; s < kActorSlots; ++s) before[s] = Held::Of(gActors[s]);
            Run(1);
            for (int s = 10; s < kActorSlots; ++s)
                if (Spawned(before[s], gActors[s])) Count(gActors[s], run);
            for (int p = 0; p < 3; ++p) flinched[p] |= gActors[p].action == PartyAction::HIT;
            if (gEnemyActionRunning == 0 && gActors[kSlot].action != EnemyAction::ATTACK) break;
        }
        EXPECT_LT(frames, 400) << "type " << type << ": the attack never ended";
        run.sounds = TakeSounds();
        std::sort(run.sounds.begin(), run.sounds.end());
        std::sort(run.numbers.begin(), run.numbers.end());
        if (run.pieces > 0) run.effects[EFFECT_HIT_SPARK] = run.pieces / 6;
        for (int p = 0; p < 3; ++p) {
            if (flinched[p]) run.flinched.push_back(p);
            run.pending[p] = gCombatants[p].pendingHp;
        }
        return run;
    }

private:
    // What a record held before a frame.
    struct Held {
        int active, kind, variant, lifeTime;
        static Held Of(const Actor& a) { return {a.active, a.kind, a.variant, a.lifeTime}; }
    };

    // A record that holds an effect it did not hold before the frame.
    static bool Spawned(const Held& was, const Actor& now)
    {
        if (now.active <= 0 || now.type != ActorType::EFFECT) return false;
        return was.active <= 0 || was.kind != now.kind || was.variant != now.variant ||
               now.lifeTime <= was.lifeTime;
    }

    // The effects are counted by the actor that stands for each: variant 0, except the hit
    // spark, which goes on its first run and is told by its six pieces.
    static void Count(const Actor& a, AttackRun& run)
    {
        if (a.kind == EFFECT_HIT_SPARK) {
            if (a.variant == 1) run.pieces += 1;
            return;
        }
        if (a.variant != 0) return;
        ++run.effects[a.kind];
        if (a.kind == EFFECT_DAMAGE_NUMBER) run.numbers.push_back(a.param);
    }
};

struct RolledHit {
    int member, entry;
};

struct DamagingHitCase {
    const char* what;
    std::vector<int> types;   // the types the script serves
    std::vector<RolledHit> hits;    // the hit-list entries the attack applies
    int sound;                // the sound of a blow that lands
    std::vector<int> sounds = {};        // what else the script plays only for a landed blow
    std::map<int, int> effects = {};     // and what else it shows (kind: how many)
};

constexpr int kHeavyBlowSound = 24;   // the heavier blow's sound
const std::vector<RolledHit> kOnTheTarget = {{1, 0}};

// The sparks of SparkOnMember and the scripts' own "when entry 0 is above 0" show only for a
// rolled hit; the impacts that a script or an effect spawns unconditionally show in both runs.
std::vector<DamagingHitCase> DamagingHitCases()
{
    const int kImpact = EFFECT_IMPACT;
    return {
        // Sparks at 0 and 10 before the blow at 20, and one with it.
        {"model", {0, 42}, kOnTheTarget, 4, {}, {{kImpact, 3}}},
        {"aimed bolt (hides on its hit)", {1, 31, 54, 64}, kOnTheTarget, 4},
        {"war cry", {2, 55}, kOnTheTarget, 4},
        {"leaper", {3, 10, 15, 73}, kOnTheTarget, 4},
        {"flash burst, heavy blow", {4, 26}, kOnTheTarget, kHeavyBlowSound},
        {"plain blow with impact", {5, 72}, kOnTheTarget, 4},
        {"rallier, heavy blow and stretch flash", {6, 24}, kOnTheTarget, kHeavyBlowSound, {}, {{EFFECT_STRETCH_FLASH, 1}}},
        {"jumper", {7, 17, 78}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"ghost bolt (lingers)", {8, 33}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"defence breaker", {9, 19}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"charge through", {11, 16}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"spinning charge, heavy blow", {12, 51}, kOnTheTarget, kHeavyBlowSound, {}, {{kImpact, 1}}},
        {"diver", {13, 80, 101}, kOnTheTarget, 4},
        {"body slam", {14, 36}, kOnTheTarget, 4},
        {"fly-through", {18, 44, 65}, kOnTheTarget, 4},
        {"sweep (lingers)", {20, 59}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"skimmer (lingers)", {21, 43}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"dasher", {22, 79}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"narrow lob", {23, 61}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"slow bolt (lingers)", {25, 50, 74}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"boomerang dasher", {27, 68}, kOnTheTarget, 4},
        {"hopper onto the target, heavy blow", {28, 75, 82, 100}, kOnTheTarget, kHeavyBlowSound},
        {"aimed shard (lingers)", {29, 53}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        // Every living member takes its entry 0, each with a hit spark.
        {"stream of shots", {30, 105, 117}, {{0, 0}, {1, 0}, {2, 0}}, 4, {}, {{EFFECT_HIT_SPARK, 3}}},
        {"boomerang thrower", {32, 45}, kOnTheTarget, 4},
        {"dart", {34, 114}, kOnTheTarget, 4},
        {"wrapping charge", {35, 66}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"hopper", {37, 69}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"plain blow at 40", {38, 46}, kOnTheTarget, 4},
        {"puff bolt", {39, 49}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        // At 10 the script's own heavy sound and spark before the blow.
        {"pop", {40, 116}, kOnTheTarget, 4, {kHeavyBlowSound}, {{kImpact, 1}}},
        {"target bolt", {41, 76, 108}, kOnTheTarget, 4},
        // At 30, 40 and 50 a sound 4 and an impact near the target before the blow at 60.
        {"burst of shots", {47, 109, 118}, kOnTheTarget, 4, {4, 4, 4}, {{kImpact, 3}}},
        {"charge orb", {48, 63}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"darkness", {52, 62}, kOnTheTarget, 4},
        // Each delayed bolt applies the entry of its variant.
        {"four-corner volley", {56, 81}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 4},
        {"lob", {57, 119}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        {"wide charge orb (lingers)", {58, 83, 112}, kOnTheTarget, 4, {}, {{kImpact, 1}}},
        // Bolt c applies entry c.
        {"volley", {60, 104}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}, 4},
        {"swipe, heavy blow", {67, 113}, kOnTheTarget, kHeavyBlowSound},
        {"trail orb", {70, 102, 120}, kOnTheTarget, 4},
        {"plain blow at 5", {71, 106}, kOnTheTarget, 4},
        {"trail bolt (hides on its hit)", {77, 110}, kOnTheTarget, 4},
    };
}

// The effects one run showed and the other did not, by kind.
std::map<int, int> OnlyIn(const std::map<int, int>& a, const std::map<int, int>& b)
{
    std::map<int, int> left;
    for (const auto& [kind, n] : a) {
        const auto it = b.find(kind);
        const int d = n - (it == b.end() ? 0 : it->second);
        if (d > 0) left[kind] = d;
    }
    return left;
}

std::vector<int> OnlyIn(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> left;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(left));
    return left;
}

}  // namespace

TEST_F(DamagingHits, EveryAttackLandsItsRolledDamageWithItsSoundAndShowsAMissOtherwise)
{
    for (const DamagingHitCase& c : DamagingHitCases()) {
        // What a landed blow adds and what a miss shows instead.
        std::vector<int> landedSounds(c.hits.size(), c.sound);
        landedSounds.insert(landedSounds.end(), c.sounds.begin(), c.sounds.end());
        std::sort(landedSounds.begin(), landedSounds.end());
        const std::vector<int> missSounds(c.hits.size(), kMissedBlowSound);
        std::map<int, int> landedEffects = c.effects;
        landedEffects[EFFECT_DAMAGE_NUMBER] += static_cast<int>(c.hits.size());
        std::vector<int> numbers, flinched;
        int pending[3] = {};
        for (const RolledHit& h : c.hits) {
            numbers.push_back(RolledAmount(h.member, h.entry));
            pending[h.member] += RolledAmount(h.member, h.entry);
            if (std::find(flinched.begin(), flinched.end(), h.member) == flinched.end())
                flinched.push_back(h.member);
        }
        std::sort(numbers.begin(), numbers.end());
        std::sort(flinched.begin(), flinched.end());
        // A member's third blow in a turn fills its revenge gauge past half (3 x 20).
        for (int p = 0; p < 3; ++p)
            if (std::count_if(c.hits.begin(), c.hits.end(), [p](const RolledHit& h) { return h.member == p; }) >= 3)
                ++landedEffects[EFFECT_REVENGE_READY];

        for (int type : c.types) {
            SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(type));
            const AttackRun landed = Attack(type, true);
            const AttackRun missed = Attack(type, false);
            EXPECT_EQ(OnlyIn(landed.sounds, missed.sounds), landedSounds);
            EXPECT_EQ(OnlyIn(missed.sounds, landed.sounds), missSounds);
            EXPECT_EQ(OnlyIn(landed.effects, missed.effects), landedEffects);
            EXPECT_EQ(OnlyIn(missed.effects, landed.effects),
                      (std::map<int, int>{{EFFECT_MISS, static_cast<int>(c.hits.size())}}));
            EXPECT_EQ(landed.numbers, numbers);
            EXPECT_EQ(landed.flinched, flinched);
            EXPECT_TRUE(missed.flinched.empty());
            for (int p = 0; p < 3; ++p) {
                EXPECT_EQ(landed.pending[p], pending[p]) << "member " << p;
                EXPECT_EQ(missed.pending[p], 0) << "member " << p;
            }
        }
    }
}
