// Character 4's skill effects: the spark shot, the stat-down marks, the clouds of poison and
// sleep, the mending ring, the bursts and the dark vortex of its special.
#include "battle/battle_rules.h"
#include "enemies/effect_scripts.h"
#include "enemies/script.h"
#include "platform/kit.h"

using namespace EffectKind;

namespace {

// A trail piece: its animation runs out, then it goes.
constexpr Particle kSparkTrail{.frame = 318, .freeOnFrame = 321, .freeFrameTime = 2};

}  // namespace

void RunEffect174(int slot)   // EFFECT_SPARK_SHOT
{
    Script e(slot);
    Actor& a = e.a;
    if (a.variant == 1) return RunParticle(e, kSparkTrail);
    if (a.variant != 0) return;
    int& target = a.scriptInts[0];
    if (e.First()) {
        e.Frame(268);
        e.FlyToward(gTargetCombatant, 6.0f);
        a.tightCull = 1;
        target = gTargetCombatant;
        a.linger = 0;
    }
    if (e.Visible()) {
        if (a.tightCull == 1 && e.Touches(target)) {
            a.tightCull = 0;
            e.Strike(target, a.param, 1);
            e.SparkEnemy(EFFECT_IMPACT);
            a.linger = 1;
            e.Damp(0.0f);
            a.alpha = 0;
        }
        if (e.Every(4)) e.SpawnHere(EFFECT_SPARK_SHOT, 1);
    }
    if (a.linger > 0) ++a.linger;
    // The shot never outlives the battle's end, and then strikes no more.
    if (gVictoryState != 0 || gDefeatState != 0) return e.Free();
    if (!e.Visible() && a.linger > Script::W()) FollowUp(e);
}
