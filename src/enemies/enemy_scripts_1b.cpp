// Enemy scripts of the ordinary types, first group continued: hoppers, fliers, dancers, dashers,
// revivers and gunners.
#include <cmath>

#include "enemies/enemy_script.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// The impact on the target, when its turn rolled damage for it (entry 0 above 0).
void ImpactIfRolled(Enemy& e)
{
    const Combatant* t = CombatantAt(gTargetCombatant);
    if (t != nullptr && t->hits[0] > 0) e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
}

// Vertical speed toward a height: up when below it on screen (y larger), else down.
void HeadToward(Enemy& e, float y, float speed)
{
    e.a.velY = e.a.centerY > y ? -speed : speed;
}

// Moving vertically, the height has been reached or passed.
bool Reached(const Enemy& e, float y)
{
    return (e.a.velY < 0.0f && e.a.centerY <= y) || (e.a.velY > 0.0f && e.a.centerY >= y);
}

// Scratch entry of the hopper's idle: its first hop is higher (cleared with the scratch at the
// end of its special).
constexpr int kHopDone = 15;

// Hopper: never at rest while it stands; it hops on the spot, lands at home and hops again,
// unless asleep (in the town it hops whatever its HP).
void Hop37(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Stand();
        a.velY = e.Once(kHopDone) ? -3.0f : -2.0f;
    }
    a.gravity = 0.4f;
    const bool fighting = e.Hp() >= 1 || gMode == GameMode::TOWN;
    if (!e.Before(1) && fighting && a.centerY > a.anchorY) {
        e.Home();
        const Combatant* c = e.Self();
        if (c && c->down[StatDown::DOWN_SLEEP] > 0) {
            e.Stop();
        } else {
            a.velY = -3.0f;
            e.Spawn(EffectKind::EFFECT_STAMP_A, a.centerX, a.centerY + 12.0f, 0);
        }
    }
}

// Fly-through and sleep: it hovers, but stays at home while it shows its alternate look.
void Idle18(Enemy& e)
{
    CommonIdle(e);
    if (e.a.frame == e.b + e.row.alt)
        e.Home();
    else
        e.Hover(-0.1f);
}

// Stomper: the fall shows at once.
void Defeated77(Enemy& e)
{
    if (!e.After(1)) e.Frame(e.b + e.row.flinch);
}

// The hopper's attack: a spinning flight at the target, back after the hit, and a jump up at home
// that its idle lands. Its special rises or sinks to the target's line, breathes a beam there and
// hits 50 runs later, then goes back to its home height.
namespace hopper {
enum { STRUCK, PAST, BREATH };   // kHopDone is the idle's
}

void Attack37(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        a.gravity = 0.0f;
        e.Frame(e.b + 16);
        e.Stop();
        e.FlyToward(gTargetCombatant, 6.0f);
        e.Sound(29);
    }
    e.Spin(-16);
    if (e.After(0) && TargetX(e) > a.centerX && e.Once(hopper::STRUCK)) {
        a.velX = -a.velX;
        a.velY = -a.velY;
        e.Hit();
        ImpactIfRolled(e);
    }
    if (a.scriptInts[hopper::STRUCK] != 0 && a.centerX > a.anchorX) {
        e.Move(a.anchorX - a.centerX, 0.0f);
        a.velX = 0.0f;
        a.velY = -5.0f;
        a.gravity = 1.0f;
        a.angle = 0;
        a.scriptInts[hopper::STRUCK] = 0;   // its idle's first-hop mark stays
        e.End();
    }
}

void Special37(Enemy& e)
{
    Actor& a = e.a;
    if (e.After(0) && e.Before(50) && a.centerY > a.anchorY) {
        e.Home();
        e.Stop();
        a.gravity = 0.0f;
    }
    if (e.At(60)) {
        e.Frame(e.b + 21);
        e.Sound(38);
    }
    if (e.At(90)) HeadToward(e, TargetY(e), 5.0f);
    const bool there = e.After(90) && a.scriptInts[hopper::BREATH] == 0 && Reached(e, TargetY(e));
    const int c = e.Counter(hopper::BREATH, there);
    if (c == 1) {
        e.Stop();
        e.Frame(e.b + 24);
        e.SpawnOn(e.slot, EffectKind::EFFECT_BREATH_BEAM);
    }
    if (c == 10) e.Sound(76);
    if (c == 60) {
        e.Hit();
        e.Spark();
    }
    if (c == 90) HeadToward(e, a.anchorY, 5.0f);
    if (c > 90 && std::fabs(a.centerY - a.anchorY) <= 5.0f) {
        e.Stop();
        e.Home();
        e.End();
        ClearActorScratch(e.slot);
    }
}

// Hopper.
constexpr TypeBase kBases37[] = {{37, 90}, {69, 100}};
constexpr EnemyScript kScript37 = {.bases = kBases37, .alt = 19, .flinch = 17, .hitReturn = 30,
                                   .settle = Settle::FALL_OFF | Settle::STOP, .idle = Hop37,
                                   .attack = Attack37, .special = Special37};

// Fly-through and sleep: it flies through the target, off the left of the view, and drops back
// onto its home from above.
void Attack18(Enemy& e)
{
    enum { STRUCK, ABOVE };
    if (e.At(1)) {
        e.Frame(e.b + 8);
        e.Stop();
        e.Home();
        e.FlyToward(gTargetCombatant, 10.0f);
        e.Sound(37);
    }
    if (e.After(1) && IsActorSlot(gTargetCombatant) &&
        gActors[gTargetCombatant].centerX > e.a.centerX && e.Once(STRUCK))
        e.Hit();
    if (e.a.centerX < -32 && e.Once(ABOVE)) {
        SetEnemyBox(e.slot, e.a.anchorX, -16);
        e.a.velY = 2.0f;
        e.a.velX = 0.0f;
    }
    if (e.a.scriptInts[ABOVE] != 0 && e.a.centerX == e.a.anchorX && e.a.centerY > e.a.anchorY) {
        e.Home();
        e.End();
        e.Stop();
        ClearActorScratch(e.slot);
    }
}

void Special18(Enemy& e)
{
    if (e.At(1)) e.Stop();
    if (e.At(60)) {
        e.Frame(e.b + 12);
        e.Home();
        e.Sound(70);
    }
    if (e.At(90))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) e.SpawnOn(p, EFFECT_SHOWER);
    if (e.At(120)) {
        e.Sound(63);
        e.Sound(60);
    }
    if (e.At(150)) {
        const int chance = e.a.kind == 18 ? 20 : e.a.kind == 44 ? 50 : 80;
        for (int p = 0; p < BattlePartySize(); ++p) {
            if (!MemberPresent(p)) continue;
            if (RollAilment(chance, p, 1, e.slot, StatDown::DOWN_SLEEP) != 0)
                ApplyStatModifier(p, 1, StatDown::DOWN_SLEEP, 250);
            else
                e.SpawnOn(p, EFFECT_MISS);
        }
    }
    if (e.At(e.W() + 180)) e.End();
}

// Four-corner volley: four delayed bolts from the corners round it, one entry each.
void Attack56(Enemy& e)
{
    constexpr float kCorners[4][2] = {{30, -30}, {-30, 30}, {30, 30}, {-30, -30}};
    if (e.At(1)) {
        e.Stop();
        e.Home();
        e.Frame(e.b + 8);
    }
    const int n = e.Nth(30, 24, 4);
    if (n >= 0) {
        e.Sound(37);
        e.Spawn(EFFECT_DELAYED_BOLT, e.a.centerX + kCorners[n][0], e.a.centerY + kCorners[n][1], n,
                gTargetCombatant);
    }
    if (e.At(e.W() + 142)) e.End();
}

void Special56(Enemy& e)
{
    if (e.At(60)) {
        e.Stop();
        e.Home();
        e.Frame(e.b + 22);
    }
    if (e.At(70)) {
        e.Sound(26);
        SpawnBeside(e, EFFECT_BLOB_TRAIL, -22, 20);
    }
    if (e.At(90)) e.Sound(70);
    if (e.At(180))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) {
                gTargetCombatant = p;
                e.Hit();
                ApplyStatModifier(p, 1, StatDown::DOWN_DEFENCE, 1000);
            }
    if (e.At(e.W() + 220)) e.Frame(e.b + 26);
    if (e.At(e.W() + 240)) e.End();
}

// Fly-through and sleep.
constexpr TypeBase kBases18[] = {{18, 60}, {44, 0}, {65, 60}};
constexpr EnemyScript kScript18 = {.bases = kBases18, .alt = 11, .flinch = 9,
                                   .settle = Settle::STOP | Settle::HOME, .idle = Idle18,
                                   .attack = Attack18, .special = Special18};

// Reviver: its heal reaches every place in use, fallen allies included.
void Attack48(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(20)) {
        e.Sound(39);
        SpawnBeside(e, EFFECT_CHARGE_ORB, -12, -40);
    }
    if (e.At(e.W() + 90)) e.End();
}

void Special48(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 14);
    if (e.EveryIn(6, 60, 84)) e.Sound(44);
    if (e.At(90)) {
        e.Sound(40);
        for (int i = 0; i < gEnemyCount; ++i) e.SpawnOn(4 + i, EFFECT_HEAL_SPARKLE);
    }
    if (e.At(130)) {
        e.Sound(20);
        for (int i = 0; i < gEnemyCount; ++i) HealEnemy(4 + i, e.a.kind == 63 ? 1000 : 300, 1);
    }
    if (e.At(e.W() + 130)) e.End();
}

// Ground wave: bursts spread along the floor both ways, then every member is hit.
void Attack58(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 10);
    if (e.At(20)) {
        e.Sound(39);
        SpawnBeside(e, EFFECT_CHARGE_ORB_WIDE, -50, -40);
    }
    if (e.At(e.W() + 50)) BackToIdle(e);
}

void Special58(Enemy& e)
{
    const float x = e.a.centerX;
    if (e.At(60)) {
        e.Frame(e.b + 14);
        e.Spawn(EFFECT_SWELL_BURST, x, 240, 0);
        e.Sound(16);
    }
    if (e.EveryIn(5, 65, 95)) {
        const float d = static_cast<float>(8 * e.Age() - 520);
        e.Spawn(EFFECT_SWELL_BURST, x + d, 240, 0);
        e.Spawn(EFFECT_SWELL_BURST, x - d, 240, 0);
    }
    if (e.EveryIn(5, 85, 115)) e.Sound(36);
    if (e.At(130))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberPresent(p)) {
                gTargetCombatant = p;
                e.Hit();
                e.Spark();
            }
    if (e.At(e.W() + 140)) e.End();
}

// Rising gunner: a skimmer ends its attack; its special rises and fires four random bolts.
void Attack21(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(e.b + 10);
        e.Stop();
    }
    if (e.At(20)) {
        e.Frame(e.b + 4);
        e.SpawnOn(e.slot, EFFECT_SKIMMER);
        e.Sound(31);
    }
    if (e.At(e.W() + 30)) {
        BackToIdle(e);
        ClearActorScratch(e.slot);
        e.Home();
    }
}

void Special21(Enemy& e)
{
    if (e.At(60)) {
        e.a.velY = -3.0f;
        e.Frame(e.b + 10);
        e.Sound(29);
    }
    if (!e.Before(70) && e.Before(100)) e.Damp(0.9f);
    if (e.At(90)) e.Frame(e.b + 14);
    if (e.EveryIn(10, 90, 120)) {
        e.SpawnOn(e.slot, EFFECT_RANDOM_BOLT, 0, SysGetRand(BattlePartySize() - 1));
        e.Sound(31);
    }
    if (e.At(e.W() + 110)) {
        e.a.velY = 4.0f;
        e.Stand();
    }
    if (!e.Before(e.W() + 120)) {
        e.Damp(0.9f);
        if (e.a.centerY > e.a.anchorY) e.Stop();
    }
    if (e.At(e.W() + 140)) {
        e.EndTimerKept();
        ClearActorScratch(e.slot);
        e.Home();
        e.Stop();
    }
}

// Double caster: its puff bolts are drawn over the others (records from 50).
void Attack39(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(e.b + 4);
        e.Sound(38);
    }
    if (e.At(21)) {
        e.Sound(40);
        SpawnBeside(e, EFFECT_PUFF_BOLT, -10, 0, 0, 50);
    }
    if (e.At(e.W() + 30)) {
        e.End();
        ClearActorScratch(e.slot);
    }
}

void Special39(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 12);
    if (e.EveryIn(8, 64, 96)) e.Sound(103);
    if (e.At(100)) {
        e.Frame(e.b + 4);
        e.Sound(38);
    }
    if (e.At(120)) {
        SpawnBeside(e, EFFECT_BIG_PUFF_BOLT, -10, 0, 0, 50);
        e.Sound(36);
        e.Sound(23);
    }
    if (e.At(e.W() + 130)) {
        e.End();
        ClearActorScratch(e.slot);
    }
}

// Body slam and dance: a jump that lands on the target's hit where it took off, then W frames
// still before it stands again; its special dances left and right, bobbing, while every standing
// ally erupts and has its attack raised.
namespace slam {
enum { TAKE_OFF_Y, LANDED };
}

// Back to IDLE at age 2 once W runs have passed since a wait began (the standing pose was taken
// when it began).
bool EndAtAge2AfterWait(Enemy& e, int entry, bool start)
{
    if (e.Counter(entry, start) != e.W() + 1) return false;
    e.a.action = EnemyAction::IDLE;
    e.EndEnemyAction();
    e.a.actionTime = 2;
    return true;
}

void Attack14(Enemy& e)
{
    Actor& a = e.a;
    int* kept = a.scriptInts;
    if (e.At(1)) {
        e.Sound(73);
        ClearActorScratch(e.slot);
        e.Frame(e.b + 16);
        a.velY = -4.0f;
        a.gravity = 0.5f;
        kept[slam::TAKE_OFF_Y] = static_cast<int>(a.centerY);
    }
    const float h = static_cast<float>(kept[slam::TAKE_OFF_Y]);
    const bool landing = e.After(2) && kept[slam::LANDED] == 0 && a.centerY > h;
    if (landing) {
        e.Hit();
        a.centerY = h;
        SetActorHeight(48, e.slot);
        a.gravity = 0.0f;
        a.velY = 0.0f;
        e.Stand();
    }
    EndAtAge2AfterWait(e, slam::LANDED, landing);
}

void Special14(Enemy& e)
{
    Actor& a = e.a;
    const int t = e.Age();
    if (!e.Before(64)) a.velY = CosOf(128 + (8 * t - 512) % 128);
    if (t >= 0 && t % 64 == 32) {
        e.Frame(e.b + 21);
        a.centerY = a.anchorY;
        a.velX = 0.5f;
    }
    if (t >= 0 && t % 64 == 0) {
        e.Frame(e.b + 20);
        a.centerY = a.anchorY;
        a.velX = -0.5f;
    }
    if (e.EveryIn(15, 75, 195)) e.Sound(68);
    for (int i = 0; i < 4; ++i) {
        if (!EnemyPlaceAlive(i)) continue;
        if (e.At(180 + 10 * i)) e.SpawnOn(4 + i, EFFECT_ERUPTION);
        if (e.At(220 + 10 * i)) ApplyStatModifier(4 + i, 0, StatUp::UP_ATTACK, 900);
    }
    if (e.At(254)) {
        e.Stop();
        e.Home();
        e.End();
    }
}

// Body slam and dance.
constexpr TypeBase kBases14[] = {{14, 30}, {36, 60}};
constexpr EnemyScript kScript14 = {.bases = kBases14, .alt = 22, .flinch = 18, .attack = Attack14,
                                   .special = Special14};

// Four-corner volley.
constexpr TypeBase kBases56[] = {{56, 70}, {81, 40}};
constexpr EnemyScript kScript56 = {.bases = kBases56, .alt = 16, .flinch = 6, .hitReturn = 30,
                                   .settle = Settle::STOP | Settle::HOME, .hover = -0.1f,
                                   .attack = Attack56, .special = Special56};

// Dasher: it rises or sinks to the target's line, dashes through it, and re-enters from the
// right at its home height; its special, after a growing shake, takes a share of the target's HP.
namespace dash {
enum { REACHED, STRUCK, SHAKE };
}

bool ReachedTargetLine(Enemy& e)
{
    if (!IsActorSlot(gTargetCombatant)) return false;
    const float ty = gActors[gTargetCombatant].centerY;
    return (e.a.velY < 0.0f && e.a.centerY <= ty) || (e.a.velY > 0.0f && e.a.centerY >= ty) ||
           e.a.centerY == ty;
}

bool DashedThrough(Enemy& e)
{
    return IsActorSlot(gTargetCombatant) && gActors[gTargetCombatant].centerX > e.a.centerX &&
           e.Once(dash::STRUCK);
}

// Back from the right: once past its home by 5 px, it stops there and stands.
void ReturnFromRight(Enemy& e)
{
    if (e.a.centerX < e.a.anchorX - 5) {
        e.Stop();
        e.Home();
        e.Stand();
        ClearActorScratch(e.slot);
    }
}

void Attack22(Enemy& e)
{
    if (e.At(1)) HeadToward(e, TargetY(e), 4.0f);
    if (e.After(1) && e.Before(30) && e.a.scriptInts[dash::REACHED] == 0 && ReachedTargetLine(e)) {
        e.Once(dash::REACHED);
        e.Stop();
        SetEnemyBox(e.slot, e.a.anchorX, TargetY(e));
        e.a.velX = 0.75f;
    }
    if (e.At(50)) {
        e.Sound(19);
        e.Frame(e.b + 4);
        SetEnemyBox(e.slot, e.a.anchorX, TargetY(e));
        e.a.velX = -12.0f;
    }
    if (e.Before(90) && DashedThrough(e)) {
        e.Hit();
        ImpactIfRolled(e);
    }
    if (e.At(90)) SetEnemyBox(e.slot, 440, e.a.anchorY);
    if (e.After(90)) ReturnFromRight(e);
    if (e.At(e.W() + 110)) e.EndTimerKept();
}

void Special22(Enemy& e)
{
    int& shake = e.a.scriptInts[dash::SHAKE];
    if (e.At(60)) HeadToward(e, TargetY(e), 4.0f);
    if (e.After(60) && e.Before(90) && shake == 0 && ReachedTargetLine(e)) {
        e.Stop();
        SetEnemyBox(e.slot, e.a.anchorX, TargetY(e));
        e.Frame(e.b + 12);
        shake = 1;
    }
    if (shake > 0) {
        if (shake % 6 == 0) e.Sound(44);
        ++shake;
        e.a.velX = 0.25f;
        e.a.velY = SinOf(32 * shake) * 0.1f * static_cast<float>(shake);
    }
    if (e.At(180)) {
        e.Sound(15);
        e.Sound(36);
        SetEnemyBox(e.slot, e.a.anchorX, TargetY(e));
        e.Stop();
        e.a.velX = -20.0f;
        SpawnBeside(e, EFFECT_QUARTER_FLASH, 16, 0);
        ClearActorScratch(e.slot);
    }
    if (e.After(180) && e.Before(220) && DashedThrough(e)) {
        Combatant* t = CombatantAt(gTargetCombatant);
        const int ch = PartyMember(gTargetCombatant);
        if (t != nullptr && ch >= 0) {
            int share = static_cast<int>(ClampHp(ch) * 0.01 * (e.a.kind == 79 ? 50 : 40));
            if (CurrentSaveSlot().carrySwitches[23] != 0) share /= 2;
            t->hits[0] = share;
        }
        e.Hit();
        ImpactIfRolled(e);
    }
    if (e.At(220)) SetEnemyBox(e.slot, 440, e.a.anchorY);
    if (e.After(220)) ReturnFromRight(e);
    if (e.At(e.W() + 250)) e.EndTimerKept();
}

// Dasher.
constexpr TypeBase kBases22[] = {{22, 50}, {79, 40}};
constexpr EnemyScript kScript22 = {.bases = kBases22, .alt = 10, .flinch = 8, .attack = Attack22,
                                   .special = Special22};

// Stomper: a trail bolt that ends its attack; its special jumps between two stamps and lands with
// a strike on every standing member, then waits W frames.
namespace stomp {
enum { LANDED, WAIT };
}

void StampBothSides(Enemy& e)
{
    SpawnBeside(e, EFFECT_STAMP_A, -30, 68);
    SpawnBeside(e, EFFECT_STAMP_A, 30, 68);
}

void Attack77(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    // The stomp's frames run back into the first standing frame: the standing animation (or the
    // alternate look) takes over there.
    if (e.a.frame == e.b) e.Stand();
    if (e.At(30)) {
        e.Sound(29);
        SpawnBeside(e, EFFECT_TRAIL_BOLT, -20, 0);
        e.a.action = EnemyAction::IDLE;
        e.a.actionTime = 2;
    }
}

void Special77(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        ClearActorScratch(e.slot);
        a.gravity = 0.5f;
        e.Frame(e.b + 20);
        a.velY = -5.0f;
        StampBothSides(e);
        e.Sound(73);
    }
    if (e.After(2) && a.centerY > a.anchorY && e.Once(stomp::LANDED)) {
        e.Sound(36);
        e.Sound(88);
        e.Home();
        a.velY = 0.0f;
        a.gravity = 0.0f;
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) SpawnBeside(e, EFFECT_MEMBER_STRIKE, -20, 0, p);
        e.Frame(e.b + 21);
        StampBothSides(e);
    }
    const bool risen = a.frame == e.b + 23 && a.frameTime > 3 && a.scriptInts[stomp::WAIT] == 0;
    if (risen) e.Stand();
    if (EndAtAge2AfterWait(e, stomp::WAIT, risen)) ClearActorScratch(e.slot);
}

// Stomper.
constexpr TypeBase kBases77[] = {{77, 90}, {110, 0}};
constexpr EnemyScript kScript77 = {.bases = kBases77, .alt = 18, .flinch = 16,
                                   .hitRules = HitRule::HP_GATE, .defeated = Defeated77,
                                   .attack = Attack77, .special = Special77};

// Reviver.
constexpr TypeBase kBases48[] = {{48, 0}, {63, 0}};
constexpr EnemyScript kScript48 = {.bases = kBases48, .alt = 6, .flinch = 12, .hitReturn = 30,
                                   .attack = Attack48, .special = Special48};

// Ground wave.
constexpr TypeBase kBases58[] = {{58, 20}, {83, 70}, {112, 0}};
constexpr EnemyScript kScript58 = {.bases = kBases58, .alt = 8, .flinch = 6, .attack = Attack58,
                                   .special = Special58};

// Volley and wind: it takes a place 40 px above the target's line and fires five bolts, each
// with the next hit entry; its special sweeps the party with a wind from the right. Its return
// home is remembered once, so the end comes W frames after the arrival.
namespace volley {
enum { SHOTS, ARRIVED, ARRIVAL_AGE, BACK };
}

void Attack60(Enemy& e)
{
    const float line = TargetY(e) - 40;
    if (e.At(1)) {
        e.Stand();
        e.a.velY = e.a.centerY < line ? 5.0f : -5.0f;
    }
    const bool there = e.After(1) && e.a.scriptInts[volley::SHOTS] == 0 && Reached(e, line);
    const int c = e.Counter(volley::SHOTS, there);
    if (c == 1) {
        e.Stop();
        SetEnemyBox(e.slot, e.a.anchorX, line);
        e.Frame(e.b + 12);
    }
    if (c > 0 && c < 60 && c % 14 == 1) {
        e.Sound(0);
        SpawnBeside(e, EFFECT_VOLLEY_BOLT, -10, static_cast<float>(44 - c % 8), c / 14);
    }
    if (c == 60) {
        e.Stand();
        e.a.velY = e.a.centerY > e.a.anchorY ? -5.0f : 5.0f;
    }
    if (c > 60 && Reached(e, e.a.anchorY) && e.Once(volley::ARRIVED)) {
        e.Stop();
        e.Home();
        e.a.scriptInts[volley::ARRIVAL_AGE] = e.Age();
    }
    if (e.a.scriptInts[volley::ARRIVED] != 0 &&
        e.At(e.a.scriptInts[volley::ARRIVAL_AGE] + e.W())) {
        e.End();
        ClearActorScratch(e.slot);
        e.Home();
    }
}

void Special60(Enemy& e)
{
    if (e.At(60)) {
        e.a.velX = 0.5f;
        e.Frame(e.b + 4);
    }
    if (e.EveryIn(6, 60, 84)) e.Sound(44);
    if (e.At(90)) {
        e.a.velX = -12.0f;
        e.Sound(30);
    }
    if (!e.Before(90) && e.Before(150))
        e.Spawn(EFFECT_WIND_STREAK, 440, static_cast<float>(SysGetRand(240)) + 0.1f, 0);
    if (e.At(150)) {
        SetEnemyBox(e.slot, 440, e.a.anchorY);
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberPresent(p)) {
                gTargetCombatant = p;
                e.Hit();
                e.Spark();
            }
    }
    if (e.After(150)) {
        if (e.a.centerX < e.a.anchorX + 110) e.Damp(0.9f);
        if (e.a.centerX < e.a.anchorX && e.Once(volley::BACK)) {
            e.Home();
            e.Stop();
            e.Stand();
        }
    }
    if (e.At(e.W() + 170)) e.EndTimerKept();
}

// Volley and wind.
constexpr TypeBase kBases60[] = {{60, 20}, {104, 0}};
constexpr EnemyScript kScript60 = {.bases = kBases60, .alt = 8, .flinch = 6, .attack = Attack60,
                                   .special = Special60};

// Hopper onto the target: an arc of 27 frames onto the target (lifted a little more toward the
// front member), the hit, and the same arc back to where it took off. Its special revives: the
// guardians heal the places beside them, the others bring back one fallen ally at full HP.
namespace arc {
enum { TAKE_OFF_X, BACK };
}

float LiftOf28()
{
    return gTargetCombatant == 0 ? 4.2f : 4.0f;
}

void Attack28(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Sound(73);
        e.Frame(e.b + 6);
        LeapAtTarget(e, LiftOf28(), 1.0f);
        a.scriptInts[arc::TAKE_OFF_X] = static_cast<int>(a.centerX);
    }
    if (e.At(27)) {
        e.Hit(0, 24);
        e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
        a.gravity = 0.0f;
        e.Stop();
        SpawnBeside(e, EFFECT_STAMP_A, 0, 16);
    }
    if (e.At(36)) {
        e.Frame(e.b + 6);
        LeapBack(e, LiftOf28(), 1.0f);
    }
    if (e.After(27) && a.centerX >= static_cast<float>(a.scriptInts[arc::TAKE_OFF_X]) &&
        e.Once(arc::BACK)) {
        a.gravity = 0.0f;
        e.Stop();
        e.Home();
        e.Stand();
    }
    if (e.At(72)) {
        e.End();
        ClearActorScratch(e.slot);
    }
}

void Special28(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 18);
    if (e.EveryIn(8, 0, 88)) e.Sound(101);
    if (e.At(90)) {
        const int type = e.a.kind;
        if (type == 75 || type == 100) {
            for (int place = 1; place <= 3; ++place)
                if (place < gEnemyCount) HealEnemy(place, type == 75 ? 3059 : 33, 1);
        } else {
            for (int i = 0; i < gEnemyCount; ++i) {
                if (4 + i == e.slot || gCombatants[4 + i].hp != 0) continue;
                HealEnemy(4 + i, GetEnemyType(gBattleEnemyTypes[i]).maxHp, 1);
                break;
            }
        }
        e.Sound(14);
    }
    if (e.At(120)) e.Frame(e.b + 24);
    if (e.At(150)) e.Stand();
    if (e.At(e.W() + 150)) e.EndTimerKept();
}

// Hopper onto the target; it also flees. The guardian of type 100 uses the frames from 0.
constexpr TypeBase kBases28[] = {{28, 20}, {75, 0}, {82, 0}, {100, 0}};
constexpr EnemyScript kScript28 = {.bases = kBases28, .alt = 30, .flinch = 16,
                                   .hitRules = HitRule::HP_GATE, .flee = Vanish20,
                                   .attack = Attack28, .special = Special28};

// Boomerang dasher and guard: it is thrown at the target, slows, turns and comes back, and
// stands W runs after it is still at home; its special raises its own defence and speed.
namespace boomerang {
enum { BACK, STILL_RUNS };
}

void Attack27(Enemy& e)
{
    Actor& a = e.a;
    float* u = a.scriptFloats;   // the throw's velocity
    if (e.At(1)) {
        e.Sound(19);
        e.Sound(38);
        e.Frame(e.b + 4);
        e.FlyToward(gTargetCombatant, gTargetCombatant == 0 ? 16.0f : 22.0f);
        u[0] = a.velX;
        u[1] = a.velY;
    }
    const bool back = a.scriptInts[boomerang::BACK] != 0;
    if (e.After(0) && !back) {
        e.Spin(-24);
        a.velX -= u[0] * 0.04f;
        a.velY -= u[1] * 0.04f;
    }
    if (e.At(15)) e.Hit();
    if (e.After(5) && a.centerX > a.anchorX && e.Once(boomerang::BACK)) {
        e.Frame(e.b + 18);
        a.angle = 0;
        e.Stop();
        e.Home();
    }
    e.StandAfter(19, 2);
    if (e.Counter(boomerang::STILL_RUNS, a.scriptInts[boomerang::BACK] != 0) == e.W()) {
        ClearActorScratch(e.slot);
        e.Home();
        e.EndTimerKept();
    }
}

void Special27(Enemy& e)
{
    if (e.At(1)) {
        e.a.velY = 0.0f;
        e.Frame(e.b + 22);
        e.Sound(39);
    }
    if (e.Before(90) && e.Every(4, 1)) e.Flash(40);
    if (e.At(90)) {
        e.Sound(40);
        e.SpawnOn(e.slot, EFFECT_FLICKER_POP);
        ApplyStatModifier(e.slot, 0, StatUp::UP_DEFENCE, 300);
    }
    if (e.EveryIn(6, 132, 168)) e.Sound(29);
    if (e.At(130)) {
        e.SpawnOn(e.slot, EFFECT_GUST);
        ApplyStatModifier(e.slot, 0, StatUp::UP_SPEED, 300);
    }
    if (e.At(e.W() + 150)) e.End();
}

// Boomerang dasher and guard.
constexpr TypeBase kBases27[] = {{27, 50}, {68, 130}};
constexpr EnemyScript kScript27 = {.bases = kBases27, .alt = 24, .flinch = 20,
                                   .hitRules = HitRule::HP_GATE, .settle = Settle::RISE_OFF,
                                   .idleHomeAt1 = 1, .hover = -0.1f, .attack = Attack27,
                                   .special = Special27};

// Rising gunner.
constexpr TypeBase kBases21[] = {{21, 20}, {43, 80}};
constexpr EnemyScript kScript21 = {.bases = kBases21, .alt = 18, .flinch = 8,
                                   .hitRules = HitRule::HOME,
                                   .settle = Settle::STOP | Settle::HOME | Settle::HIT_ONLY,
                                   .hover = -0.2f, .attack = Attack21, .special = Special21};

// Double caster.
constexpr TypeBase kBases39[] = {{39, 40}, {49, 80}};
constexpr EnemyScript kScript39 = {.bases = kBases39, .alt = 16, .flinch = 2, .attack = Attack39,
                                   .special = Special39};

}  // namespace

void RunEnemyActions37(int slot)
{
    RunEnemyScript(slot, kScript37);
    // In every action its box reaches well above its centre.
    Actor& a = gActors[slot];
    a.top = a.centerY - 64.0f;
}

void RunEnemyActions18(int slot)
{
    RunEnemyScript(slot, kScript18);
}

void RunEnemyActions14(int slot)
{
    RunEnemyScript(slot, kScript14);
}

void RunEnemyActions56(int slot)
{
    RunEnemyScript(slot, kScript56);
}

void RunEnemyActions22(int slot)
{
    RunEnemyScript(slot, kScript22);
}

void RunEnemyActions77(int slot)
{
    RunEnemyScript(slot, kScript77);
}

void RunEnemyActions48(int slot)
{
    RunEnemyScript(slot, kScript48);
}

void RunEnemyActions58(int slot)
{
    RunEnemyScript(slot, kScript58);
}

void RunEnemyActions60(int slot)
{
    RunEnemyScript(slot, kScript60);
}

void RunEnemyActions28(int slot)
{
    RunEnemyScript(slot, kScript28);
}

void RunEnemyActions27(int slot)
{
    RunEnemyScript(slot, kScript27);
}

void RunEnemyActions21(int slot)
{
    RunEnemyScript(slot, kScript21);
}

void RunEnemyActions39(int slot)
{
    RunEnemyScript(slot, kScript39);
}
