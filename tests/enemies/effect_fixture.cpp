/*
 * Builds expected script timelines, the random draws that place effects near an actor, and the
 * fixture that resets the globals, runs battle frames and reads the script trace back. SetUp
 * points gScriptTrace at the fixture's own trace vector, and TearDown detaches it before clearing
 * actors, so events land only while a test runs. Each RunFrame draws the actors and then updates
 * them. Timeline picks one slot's events out of the trace and renders each as text. ExpectTimeline
 * applies "p*" wildcards, sorts both sides with the same ordering and names only the happenings
 * that differ.
 */
#include "enemies/effect_fixture.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "sprites/sprites.h"
#include "state/state.h"

std::ostream& operator<<(std::ostream& os, const Happening& h)
{
    return os << h.age << ": " << h.what;
}

std::vector<Happening> At(int age, const std::string& what, int times)
{
    return std::vector<Happening>(static_cast<size_t>(times), Happening{age, what});
}

// Ages from..to (both included) with age % every == rem; for example Each(0, 25, 10, 5, w) gives
// ages 5, 15 and 25, and a rem not below every matches no age.
std::vector<Happening> Each(int from, int to, int every, int rem, const std::string& what)
{
    std::vector<Happening> list;
    for (int age = from; age <= to; ++age)
        if (age % every == rem) list.push_back({age, what});
    return list;
}

std::vector<Happening> Join(std::initializer_list<std::vector<Happening>> parts)
{
    std::vector<Happening> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string Spawns(int kind, int variant, int param)
{
    return "SPAWN " + std::to_string(kind) + "/" + std::to_string(variant) + " p" +
           (param == kAnyParam ? std::string("*") : std::to_string(param));
}

// Hit and spark share hitAge and the three endings all fall 38 later; for example hitAge 20 puts
// END_ENEMY, END_EFFECT and FREE at 58.
std::vector<Happening> Lingered(int hitAge, const std::string& hit, const std::string& spark)
{
    return Join({At(hitAge, hit), At(hitAge, spark), At(hitAge + 38, "END_ENEMY"),
                 At(hitAge + 38, "END_EFFECT"), At(hitAge + 38, "FREE")});
}

namespace {

constexpr int kNearPairs = 5;
constexpr int kNearAngle[kNearPairs] = {0, 19, 128, 64, 192};
// The distance drawn: the radius (-1), or this many pixels. (5, 19) lands where a product rounded
// to a float before the sum would land a float step away, beside every member's place.
constexpr int kNearDistance[kNearPairs] = {-1, 5, 0, -1, -1};

// A -1 entry stands for the caller's radius; with radius 12, k = 0 gives 12, k = 1 gives 5 and k =
// 2 gives 0.
int NearDistance(int radius, int k)
{
    return kNearDistance[k] < 0 ? radius : kNearDistance[k];
}

}  // namespace

// Two draws per effect, the distance over 0..radius and then the angle over 0..255; count 2 with
// shift 4 uses pair 4 and then pair 0, so the answered angles are 192 and then 0.
std::vector<RandDraw> NearDraws(int radius, int count, int shift)
{
    std::vector<RandDraw> draws;
    for (int i = 0; i < count; ++i) {
        const int k = (i + shift) % kNearPairs;
        draws.push_back({radius, NearDistance(radius, k)});
        draws.push_back({255, kNearAngle[k]});
    }
    return draws;
}

void ExpectPlacedNear(const std::vector<const Actor*>& spawned,
                      const std::vector<std::pair<float, float>>& centres, int radius, int shift,
                      const std::string& what)
{
    ASSERT_EQ(spawned.size(), centres.size()) << what;
    for (size_t i = 0; i < spawned.size(); ++i) {
        const int k = (static_cast<int>(i) + shift) % kNearPairs;
        const double r = NearDistance(radius, k);
        // r is a double, so the product and the sum stay in double and are rounded to float only
        // by the cast, the single rounding the placement is compared against.
        const float x = static_cast<float>(gCosTable[kNearAngle[k]] * r + centres[i].first);
        const float y = static_cast<float>(gSinTable[kNearAngle[k]] * r + centres[i].second);
        EXPECT_EQ(spawned[i]->centerX, x) << what << " " << i;
        EXPECT_EQ(spawned[i]->centerY, y) << what << " " << i;
    }
}

void EffectFixture::SetUp()
{
    ResetShellGlobals();
    ResetBattleGlobals();
    ResetStateGlobals();
    // The effect sheet's frame table, for the animations some scripts wait on.
    SetEffectFrameLayout();
    BuildTrigTables();
    gActionExtraWait = 40;
    gScriptTrace = &trace;
}

void PlacedEffectFixture::SetUp()
{
    EffectFixture::SetUp();
    // Every draw answers 0, so no test depends on the draws a script happens to make.
    rand.Policy([](int) { return 0; });
    Place(0, 120, 150, 16);
    Place(1, 60, 110, 16);
    Place(2, 60, 190, 16);
}

void EffectFixture::TearDown()
{
    gScriptTrace = nullptr;
    ClearAllActors();
}

void EffectFixture::RunFrame()
{
    DrawActors(-1);
    UpdateActors();
}

void EffectFixture::RunFrames(int n)
{
    for (int i = 0; i < n; ++i) RunFrame();
}

int EffectFixture::RunUntilFreed(int slot, int limit)
{
    const Actor before = gActors[slot];
    for (int n = 1; n <= limit; ++n) {
        RunFrame();
        const Actor& a = gActors[slot];
        // A change of kind or variant also counts as freed, since the slot may have been freed and
        // taken by a new effect within the same frame.
        if (a.active == 0 || a.kind != before.kind || a.variant != before.variant) return n;
    }
    return limit;
}

void EffectFixture::Place(int slot, float x, float y, int size)
{
    Actor& a = gActors[slot];
    a.active = 1;
    a.centerX = x;
    a.centerY = y;
    a.left = a.right = x;
    a.top = a.bottom = y;
    SetActorWidth(size, slot);
    SetActorHeight(size, slot);
}

int EffectFixture::Spawn(int kind, int variant, int param, float x, float y, int owner)
{
    return SpawnEffectActor(x, y, kind, variant, param, owner);
}

void EffectFixture::ClearEffects()
{
    // Slots below 10 hold the members and enemies and are left alone.
    for (int s = 10; s < kActorSlots; ++s) ClearActor(s);
}

int EffectFixture::EffectsLeft()
{
    int left = 0;
    for (int s = 10; s < kActorSlots; ++s) left += gActors[s].active != 0;
    return left;
}

std::vector<Happening> EffectFixture::Timeline(int slot, bool params) const
{
    std::vector<Happening> list;
    for (const ScriptEvent& ev : trace) {
        if (ev.slot != slot) continue;
        std::string what;
        std::string kv = std::to_string(ev.a) + "/" + std::to_string(ev.b);
        // With params false the param is dropped, so spawns differing only in param read alike.
        std::string p = params ? " p" + std::to_string(ev.c) : "";
        switch (ev.op) {
        case ScriptOp::FRAME: what = "FRAME " + std::to_string(ev.a); break;
        case ScriptOp::SPAWN: what = "SPAWN " + kv + p; break;
        case ScriptOp::REFUSED: what = "REFUSED " + kv + p; break;
        case ScriptOp::SOUND: what = "SOUND " + std::to_string(ev.a); break;
        case ScriptOp::FREE: what = "FREE"; break;
        // An ev.a of zero marks the ending as stale.
        case ScriptOp::END_EFFECT: what = ev.a ? "END_EFFECT" : "END_EFFECT (stale)"; break;
        case ScriptOp::END_ENEMY: what = ev.a ? "END_ENEMY" : "END_ENEMY (stale)"; break;
        case ScriptOp::HIT_MEMBER:
            what = "HIT " + std::to_string(ev.c) + " entry " + std::to_string(ev.a);
            break;
        case ScriptOp::SPARK_MEMBER: what = "SPARK " + std::to_string(ev.a); break;
        case ScriptOp::HIT_ENEMY:
            what = "STRIKE " + std::to_string(ev.a) + " entry " + std::to_string(ev.b);
            break;
        case ScriptOp::SPARK_ENEMY: what = "SPARK_ENEMY " + std::to_string(ev.a); break;
        case ScriptOp::FOLLOW_UP: what = "FOLLOW_UP " + std::to_string(ev.a); break;
        case ScriptOp::STAT_DOWN:
            what = "DOWN " + std::to_string(ev.a) + " status " + std::to_string(ev.b) + " by " +
                   std::to_string(ev.c);
            break;
        case ScriptOp::STAT_UP:
            what = "UP " + std::to_string(ev.a) + " status " + std::to_string(ev.b) + " by " +
                   std::to_string(ev.c);
            break;
        case ScriptOp::SET_HIT:
            what = "SET_HIT " + std::to_string(ev.a) + " entry " + std::to_string(ev.b);
            break;
        case ScriptOp::HEAL_MEMBER: what = "HEAL " + std::to_string(ev.a); break;
        default: what = "OP " + std::to_string(ev.op); break;
        }
        list.push_back({ev.age, what});
        // Events after the actor's FREE belong to whatever takes the slot next, so the timeline
        // stops there.
        if (ev.op == ScriptOp::FREE) break;
    }
    return Sorted(list);
}

namespace {
bool ByAgeThenText(const Happening& x, const Happening& y)
{
    // Ordering by text within an age makes the order of same-age happenings independent of trace
    // order.
    return x.age != y.age ? x.age < y.age : x.what < y.what;
}
}  // namespace

std::vector<Happening> EffectFixture::Sorted(std::vector<Happening> list)
{
    // stable_sort keeps identical happenings in trace order.
    std::stable_sort(list.begin(), list.end(), ByAgeThenText);
    return list;
}

void EffectFixture::ExpectTimeline(std::vector<Happening> actual, std::vector<Happening> expected,
                                   const std::string& what)
{
    for (const Happening& e : expected) {
        // Only expected entries ending in "p*" act as wildcards; for example "SPAWN 5/1 p*" gives
        // the prefix "SPAWN 5/1 p", so an actual "SPAWN 5/1 p7" is rewritten to "SPAWN 5/1 p*".
        if (e.what.size() < 2 || e.what.compare(e.what.size() - 2, 2, "p*") != 0) continue;
        const std::string prefix = e.what.substr(0, e.what.size() - 1);
        for (Happening& a : actual)
            if (a.what.compare(0, prefix.size(), prefix) == 0) a.what = e.what;
    }
    // The rewrite changes texts, so actual is sorted only after it.
    actual = Sorted(actual);
    expected = Sorted(expected);
    if (actual == expected) return;
    // Long timelines print cut short: name what differs.
    std::vector<Happening> missing, extra;
    // Both lists are sorted by the same ordering, so set_difference counts repeats; three expected
    // SOUND 4 at age 10 against two actual reports one missing.
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::back_inserter(missing), ByAgeThenText);
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra), ByAgeThenText);
    std::string diff;
    for (const Happening& h : missing) diff += "\n  missing " + std::to_string(h.age) + ": " + h.what;
    for (const Happening& h : extra) diff += "\n  unexpected " + std::to_string(h.age) + ": " + h.what;
    ADD_FAILURE() << what << diff;
}
