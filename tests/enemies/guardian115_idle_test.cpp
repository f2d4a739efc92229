// Guardian 115 standing through two of its 170-frame cycles: which parts of its body it places,
// where and when, and when each goes again (taken away at the start of its stand, its arm's
// blinking pieces taken away by the cycle itself, the plates going by themselves after 60 of
// their own frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "enemies/enemy_fixture.h"

using namespace EffectKind;

namespace {

// A part seen over a run: its variant, where it stood against the guardian's home, and the
// guardian's ages of the first and the last frame after which it was there.
struct PartSeen {
    int variant;
    float dx, dy;
    int from, to;
    bool operator==(const PartSeen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const PartSeen& p)
{
    return os << "variant " << p.variant << " at (" << p.dx << ", " << p.dy << ") ages " << p.from
              << ".." << p.to;
}

bool BySeen(const PartSeen& x, const PartSeen& y)
{
    if (x.from != y.from) return x.from < y.from;
    if (x.variant != y.variant) return x.variant < y.variant;
    return x.to < y.to;
}

class Guardian115Idle : public EnemyFixture {
protected:
    // Runs the guardian's stand from its first run (age -1) through `lastAge`, and answers every
    // part seen after a frame.
    static std::vector<PartSeen> Stand(int lastAge)
    {
        const Actor& boss = gActors[kSlot];
        std::vector<PartSeen> seen;
        int open[kActorSlots];   // the entry of `seen` each record's part is, or -1
        std::fill(open, open + kActorSlots, -1);
        while (boss.actionTime <= lastAge) {
            const int age = boss.actionTime;
            Run(1);
            for (int s = 10; s < kActorSlots; ++s) {
                const Actor& a = gActors[s];
                const bool part = a.active > 0 && a.type == ActorType::EFFECT && a.kind == EFFECT_BOSS_PART;
                if (!part) {
                    open[s] = -1;
                    continue;
                }
                if (open[s] < 0 || seen[open[s]].variant != a.variant) {
                    open[s] = static_cast<int>(seen.size());
                    seen.push_back({a.variant, a.centerX - boss.anchorX, a.centerY - boss.anchorY, age, age});
                }
                seen[open[s]].to = age;
            }
        }
        std::sort(seen.begin(), seen.end(), BySeen);
        return seen;
    }
};

// The parts a cycle places from its age 80 on (`at` is the cycle's start), charged once or twice.
// Each is spawned after the guardian's own run and runs first one frame later, so a plate lives
// to the guardian's age spawn + 61 and is gone after that frame; the arm's blinking pieces go at
// 156 of the cycle.
std::vector<PartSeen> Guardian115Cycle(int at, int charge)
{
    std::vector<PartSeen> parts;
    if (charge >= 2) {
        parts.push_back({0, -32, -8, at + 80, at + 80 + 61});
        parts.push_back({1, 26, 8, at + 100, at + 100 + 61});
        parts.push_back({2, 20, 8, at + 106, at + 106 + 61});
        parts.push_back({3, 34, 8, at + 106, at + 106 + 61});
    }
    if (charge >= 1) {
        parts.push_back({4, -19, -46, at + 100, at + 155});
        parts.push_back({5, -32, -34, at + 100, at + 155});
    }
    return parts;
}

}  // namespace

TEST_F(Guardian115Idle, ItsStandPlacesAndTakesAwayItsPartsByCharge)
{
    struct Case {
        const char* what;
        int charge;
        bool ailing;
        std::vector<PartSeen> expected;
    };
    const std::vector<Case> cases = {
        {"not charged", 0, false, {}},
        {"charged once: the arm's blinking pieces", 1, false, Guardian115Cycle(0, 1)},
        {"charged twice: the plates too", 2, false, Guardian115Cycle(0, 2)},
        {"charged three times as twice", 3, false, Guardian115Cycle(0, 3)},
        {"ailing, it places none", 2, true, {}},
    };
    constexpr int kLastAge = 341;   // two cycles
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
        Actor& boss = Foe(115);
        boss.param = c.charge;
        gCombatants[kSlot].down[StatDown::DOWN_POISON] = c.ailing ? 100 : 0;
        std::vector<PartSeen> expected = c.expected;
        for (const PartSeen& p : c.expected)
            if (p.from + 170 <= kLastAge) expected.push_back({p.variant, p.dx, p.dy, p.from + 170, p.to + 170});
        std::sort(expected.begin(), expected.end(), BySeen);
        EXPECT_EQ(Stand(kLastAge), expected);
    }
}

// Parts left from before its stand (the arms of its attack, which never go by themselves, follow
// it) are taken away on its run at age 1, not before.
TEST_F(Guardian115Idle, ItsStandTakesAwayThePartsLeftFromBefore)
{
    Actor& boss = Foe(115);
    boss.param = 2;
    SpawnEffectActor(boss.centerX, boss.centerY, EFFECT_BOSS_PART, 6, 0, 0);
    SpawnEffectActor(boss.centerX, boss.centerY, EFFECT_BOSS_PART, 7, 0, 0);
    std::vector<PartSeen> expected = {{6, 46, -78, -1, 0}, {7, -44, -120, -1, 0}};
    for (const PartSeen& p : Guardian115Cycle(0, 2)) expected.push_back(p);
    std::sort(expected.begin(), expected.end(), BySeen);
    EXPECT_EQ(Stand(170), expected);
}
