// Enemy scripts of the ordinary types, first group: throwers, casters, summoners, leapers,
// healers and chargers.
#include <cmath>

#include "enemies/enemy_script.h"
#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

// Summoner: its bolt ends the attack; its call brings in one more of its own type.
void Attack01(Enemy& e)
{
    // Frames are chosen as offsets from e.b, as in every script here; the attack pose is set on
    // its first run.
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(20)) {
        e.SpawnOn(e.slot, EFFECT_AIMED_BOLT);
        e.Sound(29);
    }
    // From age 20 on, the attack waits for gEnemyActionRunning to read 0 before it goes back to
    // idle, so a nonzero value holds it here however long that takes.
    if (e.After(20) && gEnemyActionRunning == 0) BackToIdle(e);
}

void Special01(Enemy& e)
{
    // These are the positions for combatants 4, 5 and 6, in that order. They match the i of the
    // loop below.
    constexpr float kHomes[3][2] = {{230, 130}, {280, 170}, {330, 140}};
    if (e.At(60)) e.Frame(e.b + 19);
    // Only the first of combatants 4 to 6 whose hp is below 1 gets the charge; the break stops
    // after one. If none has fallen, nothing is spawned, and the summon at 150 still happens.
    if (e.At(90))
        for (int i = 0; i < 3; ++i)
            if (gCombatants[4 + i].hp < 1) {
                e.Spawn(EFFECT_CHARGE, kHomes[i][0], kHomes[i][1], 0);
                break;
            }
    if (e.EveryIn(6, 90, 144)) e.Sound(40);
    if (e.At(150)) AddEnemy(e.a.kind);
    // The end comes W() frames after the summon at 150.
    if (e.At(e.W() + 150)) e.End();
}

// War cry: three blows land around the target; the cry raises every place's attack.
void Attack02(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    // The same offset code runs at ages 3, 13 and 23, and only while the target is an actor slot.
    // Without one, no impact is drawn, but the hit at 5 still happens.
    if ((e.At(3) || e.At(13) || e.At(23)) && IsActorSlot(gTargetCombatant)) {
        const int angle = SysGetRand(255);
        const int distance = SysGetRand(20);
        // d = CosOf(angle) × distance × 0.1, and the same d is added to x and to y. Each impact
        // therefore lies on the diagonal through the target's centre. For example, a CosOf result
        // of 0.5 with distance 15 gives d = 0.75 px.
        const float d = CosOf(angle) * static_cast<float>(distance) * 0.1f;
        const Actor& t = gActors[gTargetCombatant];
        e.Spawn(EFFECT_IMPACT, t.centerX + d, t.centerY + d, 0);
    }
    // The single hit lands between the first and second impacts. The impacts themselves deal
    // nothing.
    if (e.At(5)) e.Hit();
    if (e.At(30)) e.End();
}

void Special02(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 12);
    // Every eruption is spawned on its own slot, one per living place, so up to four appear on
    // itself.
    if (e.At(70))
        for (int i = 0; i < 4; ++i)
            if (EnemyPlaceAlive(i)) e.SpawnOn(e.slot, EFFECT_ERUPTION);
    if (e.At(150)) {
        // The loop covers every place up to gEnemyCount without an alive check, so fallen places
        // get the raise too. Up-modifiers take 0 as their second argument throughout this file.
        for (int i = 0; i < gEnemyCount; ++i) ApplyStatModifier(4 + i, 0, StatUp::UP_ATTACK, 400);
        const Combatant* self = e.Self();
        // Self() may be null, and then it counts as not ailing. Poison or sleep picks frame b+16;
        // otherwise it takes the plain frame b.
        const bool ailing = self != nullptr && (self->down[StatDown::DOWN_POISON] > 0 ||
                                                self->down[StatDown::DOWN_SLEEP] > 0);
        e.Frame(ailing ? e.b + 16 : e.b);
    }
    if (e.At(e.W() + 150)) e.EndTimerKept();
}

// Floating caster: a slow bolt ends its attack; its rain hits every standing member.
void Attack25(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(30)) {
        e.Sound(23);
        e.SpawnOn(e.slot, EFFECT_SLOW_BOLT);
    }
    if (e.At(e.W() + 45)) BackToIdle(e);
}

void Special25(Enemy& e)
{
    if (e.At(60)) {
        e.Frame(e.b + 28);
        // The last argument picks the rain's variant: 0 for type 50, 1 for type 25, 2 for any
        // other type (74 in its list).
        e.SpawnOn(e.slot, EFFECT_STREAK_RAIN, 0, e.a.kind == 50 ? 0 : e.a.kind == 25 ? 1 : 2);
    }
    if (e.EveryIn(6, 60, 144)) {
        e.Sound(76);
        e.Sound(101);
    }
    // Each living member is made the target in turn before Hit(). gTargetCombatant is left at the
    // last living member afterwards.
    if (e.At(150))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) {
                gTargetCombatant = p;
                e.Hit();
                e.Spark();
            }
    // The frame is set again at the end because the hit at 150 may have changed its pose.
    if (e.At(e.W() + 150)) {
        e.Frame(e.b + 28);
        e.End();
    }
}

// Group healer: its ghost bolt (drawn above the party, from record 30) ends its attack.
void Attack08(Enemy& e)
{
    // It stops and snaps home first, so the bolt at 20 always starts from its home position.
    if (e.At(1)) {
        e.Frame(e.b + 2);
        e.Stop();
        e.Home();
    }
    if (e.At(16)) e.Frame(e.b + 4);
    if (e.At(20)) {
        e.Sound(23);
        e.Sound(39);
        SpawnBeside(e, EFFECT_GHOST_BOLT, -20, 10, 0, 30);
    }
    if (e.At(e.W() + 30)) BackToIdle(e);
}

void Special08(Enemy& e)
{
    if (e.At(1)) {
        e.Stop();
        e.Home();
    }
    if (e.At(60)) e.Frame(e.b + 12);
    if (e.At(90)) SpawnBeside(e, EFFECT_STREAK_BURST, -20, -8);
    if (e.EveryIn(6, 90, 150)) e.Sound(19);
    if (e.At(150)) {
        for (int i = 0; i < 4; ++i)
            if (EnemyPlaceAlive(i)) e.SpawnOn(4 + i, EFFECT_HEAL_SPARKLE);
        e.Sound(40);
    }
    if (e.At(190)) {
        for (int i = 0; i < 4; ++i)
            if (EnemyPlaceAlive(i)) {
                // Type 33 heals 70 to 70+rand(20); other types heal 350 to 350+rand(40). Only
                // living places are healed.
                const int h = e.a.kind == 33 ? SysGetRand(20) + 70 : SysGetRand(40) + 350;
                HealEnemy(4 + i, h, 0);
                e.Sound(9);
            }
        e.Sound(20);
    }
    if (e.At(e.W() + 200)) e.End();
}

// Level-changing sweeper: it rises or sinks at 5 a frame to a height, stops there, and after its
// sweep goes back home; the landing starts its closing wait once (it stays home afterwards).
void HeadFor(Enemy& e, float y)
{
    // Already there (within the landing's 1 px), it stays: heading 5 a frame away from its home
    // height would carry it past the landing for ever.
    if (std::fabs(e.a.centerY - y) < 1.0f) {
        e.a.velY = 0.0f;
        return;
    }
    // Screen y grows downward, so a larger centerY means it is below the height and must move up.
    // For example, centerY 200 heading for 120 gives −5.
    e.a.velY = e.a.centerY > y ? -5.0f : 5.0f;
}

void HoldAtTargetHeight(Enemy& e)
{
    // With no target actor it keeps whatever vertical speed it already has.
    if (!IsActorSlot(gTargetCombatant)) return;
    const float ty = gActors[gTargetCombatant].centerY;
    // It stops only once the target's line is reached or passed in its direction of travel. This
    // covers steps of 5 px that jump over the exact value.
    if ((e.a.velY < 0.0f && e.a.centerY <= ty) || (e.a.velY > 0.0f && e.a.centerY >= ty))
        e.a.velY = 0.0f;
}

// True W frames after the enemy came back to its home height (the landing itself acts once).
bool HomeAndWaited(Enemy& e)
{
    enum { LANDED };
    const bool landing = std::fabs(e.a.centerY - e.a.anchorY) < 1.0f;
    // since is 1 on the landing run itself. That run snaps it home, stops it and restores frame b.
    const int since = e.Counter(LANDED, landing);
    if (since == 1) {
        e.Stop();
        e.Home();
        e.Frame(e.b);
    }
    // Returning true only at W()+1 makes the caller act exactly once, W runs after the landing.
    return since == e.W() + 1;
}

void Attack20(Enemy& e)
{
    if (e.At(1) && IsActorSlot(gTargetCombatant)) {
        HeadFor(e, gActors[gTargetCombatant].centerY);
        e.Sound(5);
    }
    // Until the sweep at 20, each run checks whether it has reached the target's line and halts
    // there.
    if (e.Before(20)) HoldAtTargetHeight(e);
    if (e.At(20)) {
        e.Sound(23);
        e.Sound(33);
        e.Frame(e.b + 3);
        e.SpawnOn(e.slot, EFFECT_SWEEP, 0, e.a.kind == 20 ? 0 : 1);
    }
    // The return starts at 40. From then on, each run tests for arrival through HomeAndWaited.
    if (e.At(40)) HeadFor(e, e.a.anchorY);
    if (e.After(40) && HomeAndWaited(e)) {
        BackToIdle(e);
        // Clearing the scratch resets the entries that HomeAndWaited's counter uses, ready for the
        // next action.
        ClearActorScratch(e.slot);
    }
}

void Special20(Enemy& e)
{
    if (e.At(60) && IsActorSlot(gTargetCombatant)) HeadFor(e, gActors[gTargetCombatant].centerY);
    // The hold check runs until 80, where the sweeps start. The sweeps repeat every 8 frames up to
    // 128, and a single hit follows at 140.
    if (e.Before(80)) HoldAtTargetHeight(e);
    if (e.At(80)) e.Frame(e.b + 9);
    if (e.EveryIn(8, 80, 128)) {
        e.Sound(23);
        e.Sound(33);
        e.SpawnOn(e.slot, EFFECT_SWEEP_TOUCH, 0, e.a.kind == 20 ? 0 : 1);
    }
    if (e.At(140)) e.Hit();
    if (e.At(160)) HeadFor(e, e.a.anchorY);
    if (e.After(160) && HomeAndWaited(e)) {
        e.End();
        ClearActorScratch(e.slot);
    }
}

// Jumper and guard-raiser: a spinning jump in place that lands on the target's hit.
void Attack07(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(e.b + 8);
        ClearActorScratch(e.slot);
        // Upward speed 5 under gravity 1 makes a short hop that falls back past its home.
        e.a.velY = -5.0f;
        e.a.gravity = 1.0f;
        e.Sound(5);
    }
    // Nonzero gravity marks it as in the air. The landing sets gravity to 0, so the landing block
    // runs once.
    if (e.a.gravity != 0.0f && e.After(4)) {
        e.Spin(-8);
        // At take-off centerY is near anchorY, which is already past anchorY − 2. The After(4)
        // gate keeps that from counting as a landing.
        if (e.a.centerY > e.a.anchorY - 2) {
            e.Home();
            e.a.gravity = 0.0f;
            e.a.angle = 0;
            e.Stop();
            e.Frame(e.b + 12);
            e.Hit();
            e.Spark();
        }
    }
    e.StandAfter(15, 2);
    if (e.At(e.W() + 60)) {
        e.EndTimerKept();
        ClearActorScratch(e.slot);
    }
}

void Special07(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 16);
    // Standing is allowed only after 120, so the cast pose from 60 holds through the eruptions at
    // 100.
    if (e.After(120)) e.StandAfter(19, 2);
    if (e.At(100)) {
        e.Sound(40);
        for (int i = 0; i < 4; ++i)
            if (EnemyPlaceAlive(i)) {
                e.SpawnOn(4 + i, EFFECT_FLARE_ERUPTION);
                // Only living places are raised, each by 500.
                ApplyStatModifier(4 + i, 0, StatUp::UP_DEFENCE, 500);
            }
    }
    if (e.At(e.W() + 170)) {
        e.EndTimerKept();
        ClearActorScratch(e.slot);
    }
}

// Leaper: a leap onto the target and back; its special dashes through the target's line and
// comes round again from the right.
void Attack03(Enemy& e)
{
    if (e.At(1) && IsActorSlot(gTargetCombatant)) {
        e.Frame(e.b + 12);
        LeapAtTarget(e, 0.0f, 0.0f);
        e.Sound(64);
    }
    if (e.At(27)) {
        e.Hit();
        e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
        e.Stop();
    }
    // It leaps back only at 36, nine frames after the hit at 27.
    if (e.At(36)) LeapBack(e, 0.0f, 0.0f);
    // From age 28 on, any run at or right of its home snaps it there and stops it, so the leap
    // back never overshoots.
    if (!e.Before(28) && e.a.centerX >= e.a.anchorX) {
        e.Stop();
        e.Home();
    }
    if (e.At(72)) {
        e.End();
        ClearActorScratch(e.slot);
    }
}

void Special03(Enemy& e)
{
    enum { STRUCK, BACK };
    const bool target = IsActorSlot(gTargetCombatant);
    const float tx = target ? gActors[gTargetCombatant].centerX : 0.0f;
    // With no target, ty follows its own centre. The check on the next line then stops it on the
    // first run after 60.
    const float ty = target ? gActors[gTargetCombatant].centerY : e.a.centerY;
    // The 2 px bias favours moving down. For example, centerY 150 with ty 120 gives 28 > 0, so it
    // moves up at −3; centerY 121 gives −1, so it moves down at 3.
    if (e.At(60)) e.a.velY = e.a.centerY - ty - 2 > 0 ? -3.0f : 3.0f;
    if (e.After(60) && e.Before(100) && std::fabs(e.a.centerY - ty) < 2) e.Stop();
    if (e.At(100)) {
        e.a.velX = -8.0f;
        e.Frame(e.b + 26);
    }
    // The hit lands once, when the target is more than 2 px right of its centre during the dash
    // from 100 to 169. Without a target there is no hit.
    if (!e.Before(100) && e.Before(170) && target && tx > e.a.centerX + 2 && e.Once(STRUCK)) {
        e.Hit();
        e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
    }
    if (e.EveryIn(6, 102, 168)) e.Sound(64);
    if (e.At(170)) {
        // It re-enters from x 410 at its home height, and then travels left again.
        SetEnemyBox(e.slot, 410, e.a.anchorY);
        e.Frame(e.b + 26);
    }
    // The first run left of home ends the dash there. BACK keeps that from repeating.
    if (e.After(170) && e.a.centerX < e.a.anchorX && e.Once(BACK)) {
        e.Stop();
        e.Stand();
        e.Home();
    }
    if (e.At(e.W() + 180)) {
        ClearActorScratch(e.slot);
        e.EndTimerKept();
    }
}

// Spinning charger: it spins into the target, bounces back home and waits W frames there.
void Attack23(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(33)) {
        SpawnBeside(e, EFFECT_LOB_NARROW, -14, -6, e.slot);
        e.Sound(68);
    }
    if (e.At(65)) e.Stand();
    if (e.At(e.W() + 60)) e.EndTimerKept();
}

void Special23(Enemy& e)
{
    enum { STRUCK, HOME_SINCE };
    if (e.At(60)) {
        e.Frame(e.b + 26);
        e.Sound(49);
    }
    // It spins only while showing frame b+28.
    if (e.a.frame == e.b + 28) e.Spin(-32);
    if (e.At(68)) {
        e.FlyToward(gTargetCombatant, 8.0f);
        e.Sound(29);
    }
    // struck is read before this run's check. On the strike run it is still false, so the home
    // counter starts on a later run.
    const bool struck = e.a.scriptInts[STRUCK] != 0;
    if (e.After(68) && !struck && IsActorSlot(gTargetCombatant)) {
        const Actor& t = gActors[gTargetCombatant];
        // It strikes when it comes within 4 px of the target's centre or passes it. Reversing both
        // speeds sends it back along its path.
        if (t.centerX + 4 > e.a.centerX) {
            e.Once(STRUCK);
            e.a.velX = -e.a.velX;
            e.a.velY = -e.a.velY;
            // The box is snapped onto the target, so the bounce starts from the target's centre.
            SetEnemyBox(e.slot, t.centerX, t.centerY);
            e.Hit();
            e.Spark();
        }
    }
    // since reaches 1 on the first run after the bounce in which it is moving right and past home.
    // That run stops it, resets its spin and frame, and plays the sound.
    const int since = e.Counter(HOME_SINCE, struck && e.a.velX > 0.0f && e.a.centerX > e.a.anchorX);
    if (since == 1) {
        e.Stop();
        e.Home();
        e.Frame(e.b + 29);
        e.a.angle = 0;
        e.Sound(49);
    }
    e.StandAfter(31, 2);
    if (since == e.W() + 1) {
        e.EndTimerKept();
        ClearActorScratch(e.slot);
    }
}

// Boomerang thrower: the return and the end come later for higher enemy places.
void Attack32(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(6)) {
        e.Sound(29);
        SpawnBeside(e, EFFECT_BOOMERANG, -8, 0);
    }
    if (e.At(20)) e.Hit();
    // Higher places wait longer. For slot 5 the frame changes at 47 and the end comes at W()+47.
    if (e.At(7 * e.slot + 12)) e.Frame(e.b + 12);
    e.StandAfter(15, 2);
    if (e.At(7 * e.slot + e.W() + 12)) e.EndTimerKept();
}

void Special32(Enemy& e)
{
    if (e.At(60)) {
        e.Frame(e.b + 20);
        e.Sound(38);
    }
    if (e.At(80)) {
        e.Sound(23);
        e.Frame(e.b + 22);
        // Each living member gets its own poison bolt; p is passed as the bolt's last argument.
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) SpawnBeside(e, EFFECT_POISON_BOLT, -8, 0, p);
    }
    if (e.At(e.W() + 120)) e.End();
}

// Rallier: type 24 raises every standing place's attack, type 6 only its own.
void Attack06(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(e.b + 8);
        e.Sound(38);
    }
    if (e.At(14)) {
        e.Hit(0, 24);
        e.Spark(EFFECT_STRETCH_FLASH);
    }
    if (e.At(44)) e.Stand();
    if (e.At(e.W() + 25)) e.EndTimerKept();
}

void Rally(Enemy& e, int place)
{
    e.SpawnOn(place, EFFECT_ERUPTION);
    ApplyStatModifier(place, 0, StatUp::UP_ATTACK, 600);
}

void Special06(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 18);
    if (e.At(80)) {
        e.Frame(e.b + 18);
        // Type 24 rallies every living place; any other type rallies only its own slot.
        if (e.a.kind == 24) {
            for (int i = 0; i < 4; ++i)
                if (EnemyPlaceAlive(i)) Rally(e, 4 + i);
        } else {
            Rally(e, e.slot);
        }
    }
    if (e.At(e.W() + 130)) e.End();
}

// Self-healer (type 119 is its guardian form: a bigger heal and both guards up).
void Attack57(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 6);
    if (e.At(24)) {
        e.Sound(68);
        SpawnBeside(e, EFFECT_LOB, -20, -14, e.a.kind == 119 ? e.slot + 3 : e.slot);
    }
    if (e.At(e.W() + 60)) e.End();
}

void Special57(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 18);
    if (e.EveryIn(6, 60, 114)) e.Sound(100);
    if (e.EveryIn(6, 102, 138)) e.Sound(39);
    if (e.EveryIn(3, 102, 138)) e.SpawnNear(EFFECT_FLASH, 30, 0);
    if (e.At(140)) {
        e.Sound(20);
        if (e.a.kind == 119) {
            // Type 119 heals 8000 and raises both defence and attack by 1000. Others heal 2000
            // with no raise.
            HealEnemy(e.slot, 8000, 0);
            ApplyStatModifier(e.slot, 0, StatUp::UP_DEFENCE, 1000);
            ApplyStatModifier(e.slot, 0, StatUp::UP_ATTACK, 1000);
        } else {
            HealEnemy(e.slot, 2000, 0);
        }
    }
    if (e.At(e.W() + 140)) e.End();
}

// Defence breaker: its special lowers the whole party's defence.
void Attack09(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 4);
    // This is not tied to an age: it stands on any run once its frame time passes 8.
    if (e.a.frameTime > 8) e.Stand();
    if (e.At(14) && IsActorSlot(gTargetCombatant)) {
        e.Sound(35);
        const Actor& t = gActors[gTargetCombatant];
        e.Spawn(EFFECT_STRETCH_FLASH, t.centerX, t.centerY, 0);
        e.Hit();
        e.Spark();
    }
    if (e.At(e.W() + 20)) e.EndTimerKept();
}

void Special09(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 12);
    if (e.At(65)) {
        e.SpawnOn(e.slot, EFFECT_DRIFT_SPRAY);
        e.Sound(70);
    }
    if (e.At(120))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) e.SpawnOn(p, EFFECT_SHATTER);
    if (e.EveryIn(6, 120, 156)) e.Sound(53);
    if (e.At(160)) {
        e.Sound(19);
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberPresent(p)) ApplyStatModifier(p, 1, StatDown::DOWN_DEFENCE, 500);
    }
    if (e.At(e.W() + 200)) e.End();
}

// Group healer: it drifts up and down while it stands.
void Idle08(Enemy& e)
{
    CommonIdle(e);
    // Its vertical speed follows a cosine of twice its action age, scaled by −0.1, so it bobs
    // around its height while idle.
    e.a.velY = MulFloat(CosOf(2 * e.Age()), -0.1f);
}

// Boomerang thrower.
constexpr TypeBase kBases32[] = {{32, 90}, {45, 90}};
constexpr EnemyScript kScript32 = {.bases = kBases32, .alt = 18, .flinch = 16, .attack = Attack32,
                                   .special = Special32};

// Floating caster.
constexpr TypeBase kBases25[] = {{25, 80}, {50, 20}, {74, 120}};
constexpr EnemyScript kScript25 = {.bases = kBases25, .alt = 20, .flinch = 6, .attack = Attack25,
                                   .special = Special25};

// Summoner.
constexpr TypeBase kBases01[] = {{1, 20}, {31, 100}, {54, 0}, {64, 0}};
constexpr EnemyScript kScript01 = {.bases = kBases01, .alt = 17, .flinch = 15, .hitReturn = 15,
                                   .attack = Attack01, .special = Special01};

// War cry.
constexpr TypeBase kBases02[] = {{2, 50}, {55, 60}};
constexpr EnemyScript kScript02 = {.bases = kBases02, .alt = 16, .flinch = 10, .attack = Attack02,
                                   .special = Special02};

// Leaper; it also flees.
constexpr TypeBase kBases03[] = {{3, 80}, {10, 40}, {15, 80}, {73, 80}};
constexpr EnemyScript kScript03 = {.bases = kBases03, .alt = 30, .flinch = 24, .flee = Vanish20,
                                   .attack = Attack03, .special = Special03};

// Rallier.
constexpr TypeBase kBases06[] = {{6, 50}, {24, 0}};
constexpr EnemyScript kScript06 = {.bases = kBases06, .alt = 20, .flinch = 16, .attack = Attack06,
                                   .special = Special06};

// Self-healer.
constexpr TypeBase kBases57[] = {{57, 40}, {119, 0}};
constexpr EnemyScript kScript57 = {.bases = kBases57, .alt = 22, .flinch = 16, .attack = Attack57,
                                   .special = Special57};

// Group healer.
constexpr TypeBase kBases08[] = {{8, 20}, {33, 70}};
constexpr EnemyScript kScript08 = {.bases = kBases08, .alt = 10, .flinch = 8,
                                   .settle = Settle::STOP | Settle::HOME, .idleHomeAt1 = 1,
                                   .idle = Idle08, .attack = Attack08, .special = Special08};

// Spinning charger.
constexpr TypeBase kBases23[] = {{23, 70}, {61, 70}};
constexpr EnemyScript kScript23 = {.bases = kBases23, .alt = 32, .flinch = 24, .attack = Attack23,
                                   .special = Special23};

// Level-changing sweeper.
constexpr TypeBase kBases20[] = {{20, 0}, {59, 0}};
constexpr EnemyScript kScript20 = {.bases = kBases20, .alt = 11, .flinch = 1, .attack = Attack20,
                                   .special = Special20};

// Jumper and guard-raiser.
constexpr TypeBase kBases07[] = {{7, 80}, {17, 30}, {78, 60}};
constexpr EnemyScript kScript07 = {.bases = kBases07, .alt = 20, .flinch = 6, .attack = Attack07,
                                   .special = Special07};

// Defence breaker: its flinch plays on and it stands up by itself.
constexpr TypeBase kBases09[] = {{9, 0}, {19, 80}};
constexpr EnemyScript kScript09 = {.bases = kBases09, .alt = 2, .flinch = 8,
                                   .hitRules = HitRule::TIMER_KEPT, .standAfterFlinch = 11,
                                   .attack = Attack09, .special = Special09};

}  // namespace

void RunEnemyActions32(int slot)
{
    RunEnemyScript(slot, kScript32);
}

void RunEnemyActions25(int slot)
{
    RunEnemyScript(slot, kScript25);
    // It floats in every action, on the clock of its whole life.
    Actor& a = gActors[slot];
    // This is set after RunEnemyScript, so it replaces any vertical speed set during the run. It
    // uses lifeTime rather than action age, so the bobbing carries on unbroken across actions.
    a.velY = MulFloat(CosOf(2 * a.lifeTime), -0.25f);
}

void RunEnemyActions01(int slot)
{
    RunEnemyScript(slot, kScript01);
}

void RunEnemyActions02(int slot)
{
    RunEnemyScript(slot, kScript02);
}

void RunEnemyActions03(int slot)
{
    RunEnemyScript(slot, kScript03);
}

void RunEnemyActions06(int slot)
{
    RunEnemyScript(slot, kScript06);
}

void RunEnemyActions57(int slot)
{
    RunEnemyScript(slot, kScript57);
}

void RunEnemyActions08(int slot)
{
    RunEnemyScript(slot, kScript08);
}

void RunEnemyActions23(int slot)
{
    RunEnemyScript(slot, kScript23);
}

void RunEnemyActions20(int slot)
{
    RunEnemyScript(slot, kScript20);
}

void RunEnemyActions07(int slot)
{
    RunEnemyScript(slot, kScript07);
}

void RunEnemyActions09(int slot)
{
    RunEnemyScript(slot, kScript09);
}
