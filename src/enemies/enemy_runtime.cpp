// Enemy actors: the script of each type, the runner every script goes through, and the common
// actions (IDLE, HIT, DEFEATED) most scripts take from their row.
#include <array>

#include "enemies/enemy_script.h"
#include "state/state.h"

namespace {

using ScriptRun = void (*)(int slot);

// Bounds kScriptOfType; RunEnemyActions refuses any type at or past this, so types 125..128 never
// index the table.
constexpr int kScriptedTypes = 125;   // types 0..124; the rest have no script

// Which script plays each type. Types 84..99 and 123 have none.
constexpr std::array<ScriptRun, kScriptedTypes> kScriptOfType = [] {
    // Value-initialised, so every type no route names holds nullptr, which RunEnemyActions reads
    // as "no script".
    std::array<ScriptRun, kScriptedTypes> t{};
    struct Route {
        ScriptRun run;
        // A route naming four types has no -1, and the loop below then takes all four.
        int types[4];   // up to the first -1
    };
    constexpr Route routes[] = {
        {RunEnemyActions00, {0, 42, -1}},       {RunEnemyActions01, {1, 31, 54, 64}},
        {RunEnemyActions02, {2, 55, -1}},       {RunEnemyActions03, {3, 10, 15, 73}},
        {RunEnemyActions04, {4, 26, -1}},       {RunEnemyActions05, {5, 72, -1}},
        {RunEnemyActions06, {6, 24, -1}},       {RunEnemyActions07, {7, 17, 78, -1}},
        {RunEnemyActions08, {8, 33, -1}},       {RunEnemyActions09, {9, 19, -1}},
        {RunEnemyActions11, {11, 16, -1}},      {RunEnemyActions12, {12, 51, -1}},
        {RunEnemyActions13, {13, 80, 101, -1}}, {RunEnemyActions14, {14, 36, -1}},
        {RunEnemyActions18, {18, 44, 65, -1}},  {RunEnemyActions20, {20, 59, -1}},
        {RunEnemyActions21, {21, 43, -1}},      {RunEnemyActions22, {22, 79, -1}},
        {RunEnemyActions23, {23, 61, -1}},      {RunEnemyActions25, {25, 50, 74, -1}},
        {RunEnemyActions27, {27, 68, -1}},      {RunEnemyActions28, {28, 75, 82, 100}},
        {RunEnemyActions29, {29, 53, -1}},      {RunEnemyActions30, {30, 105, 117, -1}},
        {RunEnemyActions32, {32, 45, -1}},      {RunEnemyActions34, {34, 114, -1}},
        {RunEnemyActions35, {35, 66, -1}},      {RunEnemyActions37, {37, 69, -1}},
        {RunEnemyActions38, {38, 46, -1}},      {RunEnemyActions39, {39, 49, -1}},
        {RunEnemyActions40, {40, 116, -1}},     {RunEnemyActions41, {41, 76, 108, -1}},
        {RunEnemyActions47, {47, 109, 118, -1}}, {RunEnemyActions48, {48, 63, -1}},
        {RunEnemyActions52, {52, 62, -1}},      {RunEnemyActions56, {56, 81, -1}},
        {RunEnemyActions57, {57, 119, -1}},     {RunEnemyActions58, {58, 83, 112, -1}},
        {RunEnemyActions60, {60, 104, -1}},     {RunEnemyActions67, {67, 113, -1}},
        {RunEnemyActions70, {70, 102, 120, -1}}, {RunEnemyActions71, {71, 106, -1}},
        {RunEnemyActions77, {77, 110, -1}},     {RunEnemyActions103, {103, -1}},
        {RunEnemyActions107, {107, -1}},        {RunEnemyActions111, {111, -1}},
        {RunEnemyActions115, {115, -1}},        {RunEnemyActions121, {121, -1}},
        {RunEnemyActions122, {122, -1}},        {RunEnemyActions124, {124, -1}},
    };
    // Each listed type gets its route's runner; were a type named twice, the later route would
    // win.
    for (const Route& r : routes) {
        for (int type : r.types) {
            if (type < 0) break;
            t[type] = r.run;
        }
    }
    return t;
}();

// First matching entry wins; a type missing from the table gets 0. With kScript00, type 42 gives b
// = 60, so ModelAttack's Frame(b + 8) shows frame 68.
int BaseFrame(const EnemyScript& script, int type)
{
    for (const TypeBase& tb : script.bases)
        if (tb.type == type) return tb.b;
    return 0;
}

}  // namespace

void RunEnemyActions(int slot, int type)
{
    // The test aid runs before the type and slot checks, so it rewrites the hits of combatants
    // 0..2 on every call while the debug mode is on, even for a type with no script.
    if (gDebugMode != 0) {
        // Test aid: the first two prepared hits on each member deal 1.
        for (int c = 0; c < 3; ++c) gCombatants[c].hits[0] = gCombatants[c].hits[1] = 1;
    }
    if (type < 0 || type >= kScriptedTypes || !IsActorSlot(slot)) return;
    const ScriptRun run = kScriptOfType[type];
    if (!run) return;
    // gScriptSlot is saved and restored around the run, so a script run started from within
    // another's leaves the outer slot in place when it returns.
    const int outer = gScriptSlot;
    gScriptSlot = slot;
    run(slot);
    gScriptSlot = outer;
}

// A fresh Enemy is built on each call, so b and the row are re-read every frame; nothing is kept
// in it between frames.
void RunEnemyScript(int slot, const EnemyScript& script)
{
    Enemy e(slot, script);
    EnemyStep step = nullptr;
    // Actions with no case (4, 6, and any others) fall to default and run nothing, like a null
    // step.
    switch (e.a.action) {
    case EnemyAction::IDLE: step = script.idle; break;
    case EnemyAction::HIT: step = script.hit; break;
    case EnemyAction::ENTRANCE: step = script.entrance; break;
    case EnemyAction::DEFEATED: step = script.defeated; break;
    case EnemyAction::FLEE: step = script.flee; break;
    case EnemyAction::ATTACK: step = script.attack; break;
    case EnemyAction::SPECIAL: step = script.special; break;
    case EnemyAction::SPECIAL_2: step = script.special2; break;
    case EnemyAction::SPECIAL_3: step = script.special3; break;
    case EnemyAction::SPECIAL_4: step = script.special4; break;
    case EnemyAction::DEATH: step = script.death; break;
    default: break;
    }
    if (step) step(e);
}

// ---------------------------------------------------------------------------------------------
// The enemy's vocabulary

Enemy::Enemy(int s, const EnemyScript& script) : Script(s), row(script), b(BaseFrame(script, a.kind))
{
}

// The age minus `first` must be a non-negative multiple of `step` with quotient below `count`.
// With (90, 10, 3): age 100 gives 1, age 95 gives -1, age 120 gives -1 since 30 / 10 = 3 is not
// below 3.
int Enemy::Nth(int first, int step, int count) const
{
    const int d = Age() - first;
    if (d < 0 || d % step != 0 || d / step >= count) return -1;
    return d / step;
}

void Enemy::Pose(int frame, int alternate)
{
    SetCombatantAnimation(slot, frame, alternate);
    // Traces a.frame as it stands after SetCombatantAnimation has run.
    TraceScript(slot, ScriptOp::FRAME, a.frame);
}

void Enemy::StandAfter(int offset, int shown)
{
    // Only fires while the current frame is still b + offset; once another frame is shown it does
    // nothing.
    if (a.frame == b + offset && a.frameTime > shown) Stand();
}

void Enemy::Home()
{
    SetEnemyBox(slot, a.anchorX, a.anchorY);
}

void Enemy::Rest()
{
    Stop();
    a.gravity = 0.0f;
    Home();
}

void Enemy::Hover(float k)
{
    // Sets the vertical velocity, not the position, so the actor drifts by the sine of twice its
    // age on each IDLE run.
    a.velY = MulFloat(SinOf(2 * Age()), k);
}

int Enemy::Hp() const
{
    const Combatant* c = Self();
    // A slot naming no combatant reads as HP 0, which also holds HIT_ONLY's HP_GATE in
    // ReturnFromHit shut.
    return c ? c->hp : 0;
}

int Enemy::SpawnOn(int target, int kind, int variant, int param, int owner) const
{
    // A target that is no actor slot gives -1 and spawns nothing.
    if (!IsActorSlot(target)) return -1;
    return Spawn(kind, gActors[target].centerX, gActors[target].centerY, variant, param, owner);
}

void Enemy::End()
{
    // The action becomes IDLE and the battle's wait ends before the age is reset to -1, so IDLE's
    // timeline starts from -1.
    EndTimerKept();
    a.actionTime = -1;
}

void Enemy::EndTimerKept()
{
    a.action = EnemyAction::IDLE;
    EndEnemyAction();
}

bool MemberPresent(int p)
{
    return p >= 0 && p < BattlePartySize() && PartyMember(p) >= 0;
}

bool MemberAlive(int p)
{
    // Absent positions count as not alive; HP is clamped before the test.
    return MemberPresent(p) && ClampHp(PartyMember(p)) > 0;
}

// ---------------------------------------------------------------------------------------------
// Common actions

void CommonIdle(Enemy& e)
{
    if (e.At(1)) {
        e.Stand();
        if (e.row.idleHomeAt1) e.Home();
    }
    if (e.row.hover != 0.0f) e.Hover(e.row.hover);
}

void ShowFlinch(Enemy& e, bool hit)
{
    const int s = e.row.settle;
    const bool first = e.At(1);
    // DEFEATED (hit false) with HIT_ONLY skips every settle step but still shows the flinch frame.
    // Example: settle STOP | HOME_ALWAYS stops the enemy at age 1 and puts it home on every run.
    if (hit || !(s & Settle::HIT_ONLY)) {
        if ((s & Settle::STOP_ALWAYS) || (first && (s & Settle::STOP))) e.Stop();
        if ((s & Settle::HOME_ALWAYS) || (first && (s & Settle::HOME))) e.Home();
        if (first && (s & Settle::FALL_OFF)) e.a.gravity = 0.0f;
        if (first && (s & Settle::RISE_OFF)) e.a.velY = 0.0f;
    }
    if (first) e.Frame(e.b + e.row.flinch);
}

void ReturnFromHit(Enemy& e)
{
    const EnemyScript& r = e.row;
    // kAtW means the battle's extra wait W; kScript00 returns at 15.
    if (!e.At(r.hitReturn == kAtW ? e.W() : r.hitReturn)) return;
    // With HP_GATE and HP at or below 0, the return is skipped on this run and the enemy stays in
    // HIT.
    if ((r.hitRules & HitRule::HP_GATE) && e.Hp() <= 0) return;
    e.a.action = EnemyAction::IDLE;
    // Without TIMER_KEPT the age restarts at -1 so IDLE's age-1 steps run again.
    if (!(r.hitRules & HitRule::TIMER_KEPT)) e.a.actionTime = -1;
    if (r.hitRules & HitRule::HOME) {
        e.Home();
        e.Stop();
    }
}

void CommonHit(Enemy& e)
{
    // The flinch comes first so StandAfter sees the flinch frame set this run before the return
    // test.
    ShowFlinch(e, true);
    if (e.row.standAfterFlinch >= 0) e.StandAfter(e.row.standAfterFlinch, 2);
    ReturnFromHit(e);
}

void CommonDefeated(Enemy& e)
{
    ShowFlinch(e, false);
}

bool EnemyPlaceAlive(int i)
{
    // Enemy place i sits at combatant 4 + i; places at or past gEnemyCount read as not alive.
    return i >= 0 && i < gEnemyCount && gCombatants[4 + i].hp > 0;
}

int SpawnBeside(Enemy& e, int kind, float dx, float dy, int param, int firstSlot)
{
    // Past slot 10 the effect is spawned directly with variant 0 and owner 0; otherwise through
    // the script's Spawn from slot 10.
    if (firstSlot > 10)
        return SpawnEffectActorFrom(firstSlot, e.a.centerX + dx, e.a.centerY + dy, kind, 0, param, 0);
    return e.Spawn(kind, e.a.centerX + dx, e.a.centerY + dy, 0, param);
}

void BackToIdle(Enemy& e)
{
    e.a.action = EnemyAction::IDLE;
    e.a.actionTime = -1;
}

float TargetX(const Enemy& e)
{
    return IsActorSlot(gTargetCombatant) ? gActors[gTargetCombatant].centerX : e.a.centerX;
}

float TargetY(const Enemy& e)
{
    return IsActorSlot(gTargetCombatant) ? gActors[gTargetCombatant].centerY : e.a.centerY;
}

void LeapAtTarget(Enemy& e, float lift, float gravity)
{
    if (!IsActorSlot(gTargetCombatant)) return;
    const Actor& t = gActors[gTargetCombatant];
    float* kept = e.a.scriptFloats;
    // Dividing by 27 makes the horizontal speed cover the distance in 27 frames: a target 135
    // pixels left gives -5 per frame. Kept in scratch floats for LeapBack.
    kept[0] = (t.centerX - e.a.centerX) / 27.0f;
    kept[1] = (t.centerY - e.a.centerY) / 27.0f;
    e.a.velX = kept[0];
    e.a.velY = kept[1] - lift;
    e.a.gravity = gravity;
}

void LeapBack(Enemy& e, float lift, float gravity)
{
    // Reads the floats LeapAtTarget stored, so it has to follow a LeapAtTarget in the same action.
    const float* kept = e.a.scriptFloats;
    e.a.velX = -kept[0];
    e.a.velY = -kept[1] - lift;
    e.a.gravity = gravity;
}

void HitEveryMember(Enemy& e, int spark)
{
    // gTargetCombatant is left on the last living member hit once the loop ends.
    for (int p = 0; p < BattlePartySize(); ++p) {
        if (!MemberAlive(p)) continue;
        gTargetCombatant = p;
        e.Hit();
        if (spark >= 0) e.Spark(spark);
    }
}
