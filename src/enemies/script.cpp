// The scripts' vocabulary: clock, state, looks, motion, children, sounds, ends, and the particle
// and emitter archetypes built on them.
#include "enemies/script.h"

#include "battle/battle_rules.h"
#include "platform/kit.h"
#include "state/state.h"

std::vector<ScriptEvent>* gScriptTrace;

float Roll::Draw() const
{
    // With n 0, nothing is drawn and the random sequence is left untouched. For example, base 0.5,
    // n 10 and step 0.05 give 0.5 to 1.0.
    return At(n > 0 ? SysGetRand(n) : 0);
}

float Roll::At(int r) const
{
    // The sum is computed in double and narrowed once, so rounding happens only at the end.
    return static_cast<float>(static_cast<double>(r) * step + base);
}

Combatant* CombatantAt(int index)
{
    // Indices past the combatant records give nullptr, so callers must test the result, as
    // FollowUp does.
    return IsCombatantIndex(index) ? &gCombatants[index] : nullptr;
}

void TraceScript(int slot, int op, int a, int b, int c, int child)
{
    // When no trace is installed, nothing is built, so tracing in play costs only this test.
    if (!gScriptTrace) return;
    ScriptEvent ev{-1, -1, -1, -1, op, a, b, c, child};
    // A slot outside the actor table still records the op, with slot, kind, variant, age and timer
    // left at -1.
    if (IsActorSlot(slot)) {
        const Actor& actor = gActors[slot];
        ev.slot = slot;
        ev.kind = actor.kind;
        ev.variant = actor.variant;
        ev.age = actor.actionTime;
        ev.timer = actor.lifeTime;
    }
    gScriptTrace->push_back(ev);
}

void TraceSpawn(int kind, int variant, int param, int child)
{
    // The slot logged is the running script's (gScriptSlot), even when SpawnNearActor spawned from
    // another source.
    TraceScript(gScriptSlot, child >= 0 ? ScriptOp::SPAWN : ScriptOp::REFUSED, kind, variant, param,
                child);
}

// ---------------------------------------------------------------------------------------------
// Script

bool Script::Once(int entry)
{
    // The entry is set before returning true. A condition checked at ages 10, 11 and 12 therefore
    // acts only at 10.
    if (a.scriptInts[entry] != 0) return false;
    a.scriptInts[entry] = 1;
    return true;
}

int Script::Counter(int entry, bool start)
{
    // The count lives in the actor's record, so once started it climbs on every call whatever
    // `start` says. Calls with start false, true, false give 0, 1, 2.
    int& n = a.scriptInts[entry];
    if (n != 0)
        ++n;
    else if (start)
        n = 1;
    return n;
}

void Script::Frame(int frame)
{
    // Resetting frameTime restarts the count that RunParticle's freeOnFrame test compares with
    // freeFrameTime.
    a.frame = frame;
    a.frameTime = 0;
    TraceScript(slot, ScriptOp::FRAME, frame);
}

void Script::GrowTo(float d, float limit)
{
    // The limit is tested before the add, so the scale can overshoot it. A scale of 0.95 with d
    // 0.1 and limit 1.0 ends at 1.05.
    if (a.scale < limit) a.scale += d;
}

void Script::BlinkThirds()
{
    a.alpha = a.actionTime % 3 == 0 ? 0 : 255;
}

void Script::Flicker()
{
    // Any alpha above 0 goes to 0, and 0 or below goes to 255, so it alternates from any start.
    a.alpha = a.alpha > 0 ? 0 : 255;
}

void Script::Launch(int angle, float speed)
{
    // The angle is wrapped before use, so -32 launches along 224.
    SetVelocityByAngle(Wrap256(angle), speed, slot);
}

void Script::LaunchRandom(float speed)
{
    SetVelocityByAngle(-9999, speed, slot);
}

void Script::Stop()
{
    a.velX = a.velY = 0.0f;
}

void Script::PlaceAt(float x, float y)
{
    a.left = a.right = a.centerX = x;
    a.top = a.bottom = a.centerY = y;
}

int Script::Spawn(int kind, float x, float y, int variant, int param, int owner) const
{
    return SpawnEffectActor(x, y, kind, variant, param, owner);
}

int Script::SpawnHere(int kind, int variant, int param, int owner) const
{
    return Spawn(kind, a.centerX, a.centerY, variant, param, owner);
}

int Script::SpawnNear(int kind, int radius, int variant, int param) const
{
    return SpawnNearActor(slot, kind, radius, variant, param);
}

int Script::SpawnNearActor(int source, int kind, int radius, int variant, int param) const
{
    // A source outside the table returns -1 without drawing random numbers or tracing.
    if (!IsActorSlot(source)) return -1;
    const int child = SpawnEffectNear(radius, source, kind, variant, param);
    TraceSpawn(kind, variant, param, child);
    return child;
}

int Script::SpawnAlong(int kind, int angle, float distance, int variant, int param,
                       int owner) const
{
    // Equal radii turn the ellipse into a circle of radius `distance`.
    return SpawnOnEllipse(kind, angle, distance, distance, variant, param, owner);
}

int Script::SpawnOnEllipse(int kind, int angle, float rx, float ry, int variant, int param,
                           int owner) const
{
    // The offset uses the actor's centre at call time, so children spawned after this frame's
    // motion sit at the moved position.
    float x = static_cast<float>(static_cast<double>(CosOf(angle)) * rx + a.centerX);
    float y = static_cast<float>(static_cast<double>(SinOf(angle)) * ry + a.centerY);
    return Spawn(kind, x, y, variant, param, owner);
}

int Script::SpawnOn(int source, int kind, int variant, int param, int owner) const
{
    if (!IsActorSlot(source)) return -1;
    return Spawn(kind, gActors[source].centerX, gActors[source].centerY, variant, param, owner);
}

int Script::SpawnAbove(int offset, int kind, float x, float y, int variant, int param,
                       int owner) const
{
    // When slot + offset reaches the last record or beyond, the search start falls back to 0.
    int first = slot + offset;
    if (first >= kActorSlots - 1) first = 0;
    return SpawnEffectActorFrom(first, x, y, kind, variant, param, owner);
}

void Script::Sound(int n) const
{
    // The sound is traced before it plays, so the trace follows the call order.
    TraceScript(slot, ScriptOp::SOUND, n);
    PlaySe(n, -1.0f);
}

void Script::FlyToward(int target, float speed)
{
    // A target outside the table leaves the velocity as it was.
    if (IsActorSlot(target)) MoveToward(slot, target, speed);
}

bool Script::Touches(int target) const
{
    // The slot check comes first, so ActorsOverlap is never asked about a slot outside the table.
    return IsActorSlot(target) && ActorsOverlap(slot, target) != 0;
}

void Script::Hit(int entry, int sound) const
{
    // Field c records gTargetCombatant, so tests can see which member the hit reached.
    TraceScript(slot, ScriptOp::HIT_MEMBER, entry, sound, gTargetCombatant);
    HitMember(entry, sound);
}

void Script::Spark(int kind) const
{
    TraceScript(slot, ScriptOp::SPARK_MEMBER, kind);
    SparkOnMember(kind);
}

void Script::Strike(int combatant, int entry, int wake) const
{
    TraceScript(slot, ScriptOp::HIT_ENEMY, combatant, entry, wake);
    HitEnemy(combatant, entry, wake);
}

void Script::SparkEnemy(int kind) const
{
    TraceScript(slot, ScriptOp::SPARK_ENEMY, kind);
    SparkOnEnemy(kind);
}

void Script::StatDown(int combatant, int status, int amount) const
{
    TraceScript(slot, ScriptOp::STAT_DOWN, combatant, status, amount);
    // Passing 1 makes this the lowering that the STAT_DOWN trace names.
    ApplyStatModifier(combatant, 1, status, amount);
}

void Script::Free()
{
    // The free is traced before ClearActor, while the actor's kind, variant and age can still be
    // read.
    TraceScript(slot, ScriptOp::FREE);
    ClearActor(slot);
}

void Script::EndEffectAction() const
{
    // When the action has already changed, the flag is left alone and the trace records 0.
    bool current = MayEndCurrentAction(slot);
    if (current) gEffectRunning = 0;
    TraceScript(slot, ScriptOp::END_EFFECT, current ? 1 : 0);
}

void Script::EndEnemyAction() const
{
    bool current = MayEndCurrentAction(slot);
    if (current) gEnemyActionRunning = 0;
    TraceScript(slot, ScriptOp::END_ENEMY, current ? 1 : 0);
}

void Script::Linger()
{
    // The condition holds once linger is at least gActionExtraWait - 1 (19 for a wait of 20). Only
    // the trace of both ends and the free is written here; TickActorVanish runs every frame
    // regardless.
    if (a.linger != 0 && a.linger + 1 >= gActionExtraWait) {
        const int current = MayEndCurrentAction(slot) ? 1 : 0;
        TraceScript(slot, ScriptOp::END_ENEMY, current);
        TraceScript(slot, ScriptOp::END_EFFECT, current);
        TraceScript(slot, ScriptOp::FREE);
    }
    TickActorVanish(slot);
}

// ---------------------------------------------------------------------------------------------
// Archetypes

void RunParticle(Script& e, const Particle& p)
{
    Actor& a = e.a;
    // The set-up runs while no frame has been shown. The Frame call here ends that, so later runs
    // go straight to the per-frame steps.
    if (e.First()) {
        if (p.frame >= 0) e.Frame(p.frame + (p.frameRand > 0 ? SysGetRand(p.frameRand) : 0));
        if (p.angle != 0) a.angle = p.angle;
        // A random angle is applied after `angle`, so it overrides it.
        if (p.randomAngle) a.angle = SysGetRand(255);
        if (p.scale.base >= 0.0f) a.scale = p.scale.Draw();
        if (p.alpha >= 0) a.alpha = p.alpha;
        if (p.layered) a.layered = 1;
        // Each heading draws its own speed. ANGLE draws its angle offset before the speed.
        if (p.heading == Heading::RANDOM) {
            e.LaunchRandom(p.speed.Draw());
        } else if (p.heading == Heading::ANGLE) {
            int angle = p.headingAngle + (p.headingRand > 0 ? SysGetRand(p.headingRand) : 0);
            e.Launch(angle, p.speed.Draw());
        } else if (p.heading == Heading::PARAM) {
            e.Launch(a.param + p.headingAngle, p.speed.Draw());
        } else if (p.heading == Heading::OWNER) {
            e.FlyToward(a.owner, p.speed.Draw());
        }
        // Nonzero vx or vy is applied after the heading and replaces that axis of its velocity.
        if (p.vx != 0.0f) a.velX = p.vx;
        if (p.vy != 0.0f) a.velY = p.vy;
        if (p.gravity != 0.0f) a.gravity = p.gravity;
        // The start hook runs last, so it sees, and may override, every value set above.
        if (p.start) p.start(e);
    }

    if (p.blink == Blink::THIRDS)
        e.BlinkThirds();
    else if (p.blink == Blink::TOGGLE)
        e.Flicker();
    a.alpha += p.fade;
    a.angle += p.spin;
    if (p.damp != 1.0f) e.Damp(p.damp);
    // Growth starts on the run after growAfter: with growAfter 30 the first growth comes at age
    // 31, and the default -1 grows from age 0.
    if (a.actionTime > p.growAfter) a.scale += p.grow;
    if (p.step) {
        p.step(e);
        // A step that freed the actor returns at once, so the end test never writes the cleared
        // record.
        if (a.active <= 0) return;
    }

    // A freeOnFrame of -2 disables this end and -1 matches any frame. With freeOnFrame 5 and
    // freeFrameTime 3, the piece is freed once frame 5 has a frameTime of 4.
    bool chainDone = p.freeOnFrame != -2 && (p.freeOnFrame == -1 || a.frame == p.freeOnFrame) &&
                     a.frameTime > p.freeFrameTime;
    // The default freeBelowAlpha of INT_MIN can never fire, so a faded piece lasts until another
    // end holds.
    if (a.scale < p.freeBelowScale || a.alpha < p.freeBelowAlpha || a.actionTime >= p.freeAtAge ||
        chainDone)
        e.Free();
}

void RunSingleParticle(int slot, const Particle& p)
{
    Script e(slot);
    // Any variant other than 0 leaves the actor untouched on this run.
    if (e.a.variant == 0) RunParticle(e, p);
}

void RunParticleOfVariant(int slot, std::initializer_list<const Particle*> byVariant)
{
    Script e(slot);
    const int v = e.a.variant;
    // A variant outside the list's range runs nothing.
    if (v >= 0 && v < static_cast<int>(byVariant.size())) RunParticle(e, *byVariant.begin()[v]);
}

void Emit(Script& e, std::span<const EmitRow> rows)
{
    // The age is read once, so every row tests against the same age on this run.
    const int age = e.Age();
    for (const EmitRow& r : rows) {
        // `every` must not be 0. With from 10, to 20, every 4 and rem 2, the row fires on ages 10,
        // 14 and 18.
        if (age < r.from || age > r.to || age % r.every != r.rem) continue;
        // The sound plays once per firing, before the children, even when count is 0.
        if (r.sound >= 0) e.Sound(r.sound);
        const int kind = r.kind == kOwnKind ? e.a.kind : r.kind;
        const int owner = r.ownerSelf ? e.slot : 0;
        for (int i = 0; i < r.count; ++i) {
            // paramRand is drawn once per child. Count 8 with paramStep 32 from param 0 gives
            // params 0, 32, … 224.
            int param = r.param + i * r.paramStep + (r.paramRand > 0 ? SysGetRand(r.paramRand) : 0);
            // A near placement ignores dx, dy, the spreads, the owner and `above`.
            if (r.at.near > 0) {
                e.SpawnNear(kind, r.at.near, r.variant, param);
                continue;
            }
            double x = static_cast<double>(e.a.centerX) + r.at.dx;
            // The X spread is drawn before the Y spread; a spreadX of -10 subtracts rand(10).
            if (r.at.spreadX > 0) x += SysGetRand(r.at.spreadX);
            if (r.at.spreadX < 0) x -= SysGetRand(-r.at.spreadX);
            double y = static_cast<double>(e.a.centerY) + r.at.dy;
            if (r.at.spreadY > 0) y += SysGetRand(r.at.spreadY);
            if (r.at.spreadY < 0) y -= SysGetRand(-r.at.spreadY);
            if (r.above > 0)
                e.SpawnAbove(r.above, kind, static_cast<float>(x), static_cast<float>(y),
                             r.variant, param, owner);
            else
                e.Spawn(kind, static_cast<float>(x), static_cast<float>(y), r.variant, param,
                        owner);
        }
    }
}

void RunGroup(int slot, const Group& g)
{
    Script e(slot);
    const int variant = e.a.variant;
    // Variant 0 emits `rows` and then `more`, and is freed on any run at freeAt or later. Variants
    // 1 to 3 play children 0 to 2, and a null child does nothing.
    if (variant == 0) {
        Emit(e, g.rows);
        Emit(e, g.more);
        if (e.Age() >= g.freeAt) e.Free();
    } else if (variant >= 1 && variant <= 3 && g.children[variant - 1]) {
        RunParticle(e, *g.children[variant - 1]);
    }
}

// ---------------------------------------------------------------------------------------------
// Hits

void HitAndLinger(Script& e)
{
    // A nonzero linger means this effect already hit, so it hits only once; setting linger to 1
    // marks that.
    if (e.a.linger != 0 || !e.Touches(gTargetCombatant)) return;
    e.Hit();
    e.Spark();
    e.a.linger = 1;
}

void HitAndHide(Script& e)
{
    Actor& a = e.a;
    // Clearing tightCull makes this contact test fail on every later frame.
    if (a.tightCull == 1 && e.Touches(gTargetCombatant)) {
        e.SpawnHere(EffectKind::EFFECT_IMPACT, 0);
        a.tightCull = 0;
        a.alpha = 0;
        // Restarting the clock makes After(W()) count W runs from the hit.
        a.actionTime = 0;
        e.Stop();
        e.Hit();
    }
    if (a.alpha == 0 && e.After(Script::W())) {
        e.EndEnemyAction();
        e.Free();
    }
}

bool HitAndFree(Script& e, bool sparkFirst)
{
    if (!e.Touches(gTargetCombatant)) return false;
    // sparkFirst only swaps the order of Hit and Spark; the effect is freed either way.
    if (sparkFirst) e.Spark();
    e.Hit();
    if (!sparkFirst) e.Spark();
    e.Free();
    return true;
}

void VanishAfterHit(Script& e)
{
    e.a.alpha = 0;
    e.Damp(0.0f);
    e.a.actionTime = 0;
}

void FollowUp(Script& e)
{
    const Combatant* target = CombatantAt(gTargetCombatant);
    const int member = e.a.owner;
    // Param counts the strikes already made: with 3 actions per turn, params 0 and 1 strike again
    // and param 2 ends. A missing or dead target, or an invalid owner slot, also ends the action.
    if (e.a.param + 1 < gActionsPerTurn && target && target->hp > 0 && IsActorSlot(member)) {
        TraceScript(e.slot, ScriptOp::FOLLOW_UP, member);
        gActors[member].action = PartyAction::SKILL_0;
        gActors[member].actionTime = -1;
    } else {
        e.EndEffectAction();
    }
    // The effect is freed in both branches.
    e.Free();
}

// ---------------------------------------------------------------------------------------------
// Party-skill effects

void AimPartyShot(Script& e, int target, int frame, float speed)
{
    e.Frame(frame);
    e.FlyToward(target, speed);
    // The angle is set only for a valid target, matching FlyToward's check.
    if (IsActorSlot(target)) e.a.angle = AngleBetween(e.slot, target);
    e.a.tightCull = 1;
}

bool PartyShotContact(Script& e, int target, int entry, int spark)
{
    // An unseen shot counts as already hit, so contact counts at most once.
    if (!e.Visible() || !e.Touches(target)) return false;
    e.a.tightCull = 0;
    VanishAfterHit(e);
    e.Strike(target, entry, 1);
    e.SparkEnemy(spark);
    return true;
}

bool PartyShotDone(const Script& e)
{
    // The W runs count from the hit, because VanishAfterHit restarted the clock.
    return !e.Visible() && e.After(Script::W());
}

bool StatusRoll(const Script& e, int target, int bonus, int status, int64_t amount)
{
    // Only enemy places count; any other target returns false, with no roll and no miss mark.
    if (target < kFirstEnemy || target >= kFirstEnemy + kEnemyPlaces) return false;
    const int acting = gActingCombatant;
    // With no party member acting, magic is 0, so the chance is only the bonus less the resistance
    // term.
    const int ch = acting >= 0 && acting < kPartyPositions ? PartyMember(acting) : -1;
    const int magic = ch >= 0 ? GetStat(StatKind::MAGIC, ch) : 0;
    // Magic 40, bonus 20 and resistance 50 give 40 + 20 - 20 = 40, so rolls 0 to 39 take.
    const int64_t chance = int64_t(magic) + bonus - MulTrunc(PlaceType(target).ailmentResist, 0.4f);
    if (SysGetRand(99) < chance) {
        e.StatDown(target, status, ClampToInt(amount));
        return true;
    }
    // A failed roll puts the miss mark at the target's centre through SpawnOn.
    e.SpawnOn(target, EffectKind::EFFECT_MISS);
    return false;
}
