// Enemy scripts of the ordinary types, second group, and the falling object (type 124). In this
// group HIT returns to IDLE at W only while the enemy still has HP.
#include <algorithm>
#include <cmath>

#include "enemies/enemy_script.h"
#include "platform/kit.h"
#include "state/state.h"

namespace {

using namespace EffectKind;

constexpr int kHpGate = HitRule::HP_GATE;

// Hit-list entry 0 of the target member (0 when there is none).
int TargetDamage()
{
    const Combatant* t = CombatantAt(gTargetCombatant);
    return t ? t->hits[0] : 0;
}

// The plain blow: the impact on the target and its hit-list entry 0.
void Blow(Enemy& e, int sound = -1)
{
    e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
    e.Hit(0, sound);
}

// Every living member in turn becomes the target and takes entry 0 (and the spark, if any).
void HitEveryLivingMember(Enemy& e, int spark = -1)
{
    for (int p = 0; p < BattlePartySize(); ++p) {
        if (!MemberAlive(p)) continue;
        gTargetCombatant = p;
        e.Hit();
        if (spark >= 0) e.Spark(spark);
    }
}

// Vertical speed of `speed` toward a height: down when above it on screen, else up.
void Toward(Enemy& e, float y, float speed)
{
    e.a.velY = e.a.centerY < y ? speed : -speed;
}

void StopHome(Enemy& e)
{
    e.Stop();
    e.Home();
}

// ---------------------------------------------------------------------------------------------
// 04: a swipe at the target and a speed-up, both at home and still on every run.

void Attack04(Enemy& e)
{
    StopHome(e);
    if (e.At(1)) {
        e.Frame(e.b + 4);
        e.SpawnOn(gTargetCombatant, EFFECT_FLASH_BURST);
        e.Hit(0, 24);
    }
    if (e.At(25)) e.Stand();
    if (e.At(e.W())) e.EndTimerKept();
}

void Special04(Enemy& e)
{
    StopHome(e);
    if (e.At(60)) {
        e.Sound(39);
        e.Frame(e.b + 12);
        ApplyStatModifier(e.slot, 0, StatUp::UP_SPEED, e.a.kind == 26 ? 400 : 250);
        e.SpawnOn(e.slot, EFFECT_GUST);
    }
    if (e.EveryIn(6, 60, 89)) e.Sound(29);
    if (e.At(e.W() + 90)) e.Stand();
    if (e.At(e.W() + 120)) e.EndTimerKept();
}

// 05: a blow; its special only hands the turn back (the action stays until the next one).

void Attack05(Enemy& e)
{
    if (e.Before(10)) e.Frame(e.b + 2);
    if (e.At(10)) e.Frame(e.b + 8);
    if (e.At(20)) Blow(e);
    if (e.a.frame == e.b + 13 && e.a.frameTime > 3) e.Stand();
    if (e.At(e.W() + 40)) e.EndTimerKept();
}

void Special05(Enemy& e)
{
    if (e.At(60)) e.EndEnemyAction();
}

// 11: a charge through the target that flies back in from behind its home; its special heals
// every living ally.

void Attack11(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Frame(e.b + 8);
        e.FlyToward(gTargetCombatant, 10.0f);
        e.Sound(29);
    }
    if (a.scriptInts[0] == 0 && TargetX(e) > a.centerX) {
        e.Hit();
        e.Spark();
        a.scriptInts[0] = 1;
    }
    if (e.EveryIn(2, 0, 61)) SpawnBeside(e, EFFECT_BRIEF_MARK, -4, 18);
    if (e.EveryIn(6, 0, 64)) e.Sound(65);
    if (e.At(50)) SetEnemyBox(e.slot, a.anchorX - 15.0f * a.velX, a.anchorY - 15.0f * a.velY);
    if (e.At(65)) {
        StopHome(e);
        e.Stand();
    }
    if (e.At(e.W() + 65)) {
        e.EndTimerKept();
        ClearActorScratch(e.slot);
    }
}

void Special11(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 18);
    if (e.At(65))
        for (int i = 0; i < 8; ++i) e.SpawnHere(EFFECT_THROWN_ARC, 0, i, e.slot);
    if (e.EveryIn(2, 66, 79)) e.Sound(49);
    if (e.At(100)) e.Sound(40);
    if (e.EveryIn(3, 100, 129))
        for (int i = 0; i < gEnemyCount; ++i)
            if (EnemyPlaceAlive(i)) e.SpawnNearActor(4 + i, EFFECT_FLASH, 40, 0);
    if (e.At(140)) {
        e.Sound(20);
        for (int i = 0; i < gEnemyCount; ++i)
            if (EnemyPlaceAlive(i)) HealEnemy(4 + i, SysGetRand(40) + 400, 0);
    }
    if (e.At(e.W() + 140)) e.End();
}

// 12: a spinning charge that bounces back off the target; its landing home starts its closing
// wait once. Its special strengthens at random.

void Attack12(Enemy& e)
{
    Actor& a = e.a;
    int& state = a.scriptInts[0];   // 0 on the way, counting up after the hit, 1000 + n home
    if (e.At(1)) {
        e.Frame(e.b + 8);
        e.FlyToward(gTargetCombatant, 8.0f);
        e.Sound(29);
    }
    if (a.frame == e.b + 8) e.Spin(-32);
    if (state == 0 && e.After(1) && TargetX(e) > a.centerX) {
        SetEnemyBox(e.slot, TargetX(e), TargetY(e));
        state = 1;
        e.Frame(e.b + 11);
        a.angle = 0;
        a.velX = (a.anchorX - a.centerX) / 20.0f;
        a.velY = (a.anchorY - a.centerY) / 20.0f - 6.0f;
        a.gravity = 2.0f;
        e.Hit(0, 24);
        e.Spark();
    }
    if (state != 0) ++state;
    if (state != 0 && state < 1000 && a.centerX >= a.anchorX) {
        StopHome(e);
        a.gravity = 0.0f;
        state = 1000;
        e.Frame(e.b + 13);
    }
    if (state == e.W() + 1000) {
        e.End();
        ClearActorScratch(e.slot);
    }
}

void Strengthen(Enemy& e, int combatant, int ticks)
{
    switch (SysGetRand(2)) {
    case 0:
        e.Sound(40);
        e.SpawnOn(combatant, EFFECT_FLARE_ERUPTION);
        ApplyStatModifier(combatant, 0, StatUp::UP_DEFENCE, ticks);
        break;
    case 1:
        e.Sound(29);
        e.SpawnOn(combatant, EFFECT_GUST);
        ApplyStatModifier(combatant, 0, StatUp::UP_SPEED, ticks);
        break;
    default:
        e.SpawnOn(combatant, EFFECT_ERUPTION);
        ApplyStatModifier(combatant, 0, StatUp::UP_ATTACK, ticks);
        break;
    }
}

void Special12(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 15);
    if (e.At(90)) SpawnBeside(e, EFFECT_SPARK_FOUNTAIN, 10, -10);
    if (e.At(150)) {
        if (e.a.kind == 12) {
            for (int i = 0; i < gEnemyCount; ++i)
                if (EnemyPlaceAlive(i)) Strengthen(e, 4 + i, 750);
        } else {
            Strengthen(e, e.slot, 500);
        }
    }
    if (e.At(e.W() + 220)) e.End();
}

// 13: a blow; its special dives to the target's line and strikes four times under a beam.

void Attack13(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(5)) {
        e.Sound(31);
        e.Sound(47);
    }
    if (e.At(15)) Blow(e);
    if (e.At(30)) e.Stand();
    if (e.At(e.W() + 30)) e.EndTimerKept();
}

void Special13(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(60)) {
        e.Frame(e.b + 20);
        a.anchorX = a.centerX;
        a.anchorY = a.centerY;
        a.velY = (TargetY(e) - (a.centerY + 8.0f)) / 30.0f;
        e.Sound(64);
    }
    if (e.At(80)) e.Sound(64);
    if (e.At(90)) {
        e.Sound(55);
        e.Stop();
        e.Frame(e.b + 18);
        SpawnBeside(e, EFFECT_BEAM, -40, 8);
    }
    const int n = e.Nth(105, 10, 4);
    if (n >= 0) e.Hit(n);
    if (e.At(171)) {
        e.Sound(64);
        e.Frame(e.b + 20);
        a.velY = (a.anchorY + 8.0f - a.centerY) / 30.0f;
    }
    if (e.At(200)) {
        e.Home();
        e.Stop();
        e.End();
    }
}

// 29: a shard that ends the attack; its special slows the party (type 53 only its target).

void Attack29(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 4);
    if (e.At(30)) {
        e.Sound(23);
        SpawnBeside(e, EFFECT_AIMED_SHARD, -8, 0);
    }
    if (e.At(e.W() + 40)) BackToIdle(e);
}

// The slowing of type 29 on one member: a running speed-up is worn down by 450, else the member
// is slowed for 450 ticks; a member wearing accessory 6 is untouched.
void Slow(int p)
{
    if (!MemberAlive(p) || HasAccessory(6, PartyMember(p)) != 0) return;
    Combatant& c = gCombatants[p];
    if (c.up[StatUp::UP_SPEED] > 0)
        c.up[StatUp::UP_SPEED] = std::max(c.up[StatUp::UP_SPEED] - 450, 0);
    else
        c.down[StatDown::DOWN_SPEED] = 450;
}

void Special29(Enemy& e)
{
    const bool one = e.a.kind == 53;
    if (e.At(60)) e.Frame(e.b + 10);
    if (e.At(90)) {
        e.Sound(101);
        if (one) {
            e.SpawnOn(gTargetCombatant, EFFECT_COLLAPSE);
        } else {
            for (int p = 0; p < BattlePartySize(); ++p)
                if (MemberAlive(p)) e.SpawnOn(p, EFFECT_COLLAPSE);
        }
    }
    if (e.EveryIn(6, 140, 199)) e.Sound(53);
    if (e.At(200)) {
        if (one) {
            ApplyStatModifier(gTargetCombatant, 1, StatDown::DOWN_SPEED, 150);
        } else {
            for (int p = 0; p < BattlePartySize(); ++p) Slow(p);
        }
    }
    if (e.At(e.W() + 200)) e.End();
}

// 30: a stream of bubbles while its firing frames show, then every member hit; its special
// strengthens itself in every way for a long while.

void Attack30(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) e.Frame(e.b + 10);
    if (a.frame >= e.b + 20 && e.Every(3, 1)) {
        SpawnBeside(e, EFFECT_FAN_BUBBLE, -32, -10, a.scriptInts[0]);
        a.scriptInts[0] += 4;
    }
    if (e.At(45) || e.At(85) || e.At(120)) e.Sound(102);
    if (e.At(120)) {
        e.Stand();
        HitEveryLivingMember(e, 7);
    }
    if (e.At(e.W() + 120)) {
        e.EndTimerKept();
        ClearActorScratch(e.slot);
    }
}

void Special30(Enemy& e)
{
    if (e.At(60)) {
        e.Frame(e.b + 27);
        e.Sound(39);
    }
    if (e.EveryIn(3, 60, 119)) e.SpawnNear(EFFECT_SPIN_FADE, 60, 0);
    if (e.At(100) || e.At(110)) e.SpawnOn(e.slot, EFFECT_SPIN_FADE, 1);
    if (e.At(120)) {
        e.SpawnOn(e.slot, EFFECT_SPIN_FADE, 1);
        e.SpawnOn(e.slot, EFFECT_ERUPTION);
        if (e.a.kind == 105 || e.a.kind == 117) {
            e.SpawnOn(e.slot, EFFECT_GUST);
            e.SpawnOn(e.slot, EFFECT_FLARE_ERUPTION);
        }
    }
    if (e.At(e.W() + 150)) {
        for (int up : {StatUp::UP_ATTACK, StatUp::UP_SPEED, StatUp::UP_DEFENCE, StatUp::UP_REGEN})
            ApplyStatModifier(e.slot, 0, up, 10000);
        e.End();
    }
}

// 34: it lines up with the target, shoots a dart and goes back; its special rains shots.

// Slows to a stop at a height: 0.9 within 16 px, still within 4.
void Settle(Enemy& e, float y)
{
    const float d = std::fabs(e.a.centerY - y);
    if (d < 16.0f) e.Damp(0.9f);
    if (d < 4.0f) e.Stop();
}

void Attack34(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Home();
        Toward(e, TargetY(e), 3.0f);
        e.Sound(47);
    }
    if (!e.Before(1) && !e.After(24)) Settle(e, TargetY(e));
    if (e.At(25)) {
        e.Frame(e.b + 8);
        e.Stop();
    }
    if (e.At(55)) {
        e.Frame(e.b + 16);
        e.Sound(23);
        SpawnBeside(e, EFFECT_DART, -12, 6, a.kind == 114 ? 1 : 0);
    }
    if (e.At(85)) {
        e.Stand();
        Toward(e, a.anchorY, 3.0f);
        e.Sound(47);
    }
    if (!e.Before(85) && !e.After(109)) Settle(e, a.anchorY);
    if (e.At(110)) StopHome(e);
    if (e.At(e.W() + 110)) e.EndTimerKept();
}

void Special34(Enemy& e)
{
    if (e.At(60)) {
        StopHome(e);
        e.Frame(e.b + 12);
    }
    if (e.At(90)) {
        e.Frame(e.b + 16);
        constexpr float kDy[3] = {6, 2, 10};
        for (int i = 0; i < 3; ++i) SpawnBeside(e, EFFECT_SPREAD_SHOT, -12, kDy[i], i);
        e.Sound(23);
        e.Sound(40);
    }
    if (e.EveryIn(2, 122, 238))
        e.Spawn(EFFECT_SPREAD_SHOT, static_cast<float>(20 + SysGetRand(400)), -5.0f, 1);
    if (e.EveryIn(12, 121, 239)) e.Sound(39);
    if (e.At(200)) HitEveryLivingMember(e);
    if (e.At(270)) e.Stand();
    if (e.At(e.W() + 270)) e.EndTimerKept();
}

// 35: a charge that wraps round the screen and ends back home, whether it hit or not; its special
// puts a barrier on every living ally.

void Attack35(Enemy& e)
{
    Actor& a = e.a;
    int* s = a.scriptInts;   // [0] struck, [1] 1 wrapped round, 2 home
    if (e.At(1)) {
        e.Stop();
        e.Sound(29);
        e.Home();
        e.Frame(e.b + 14);
        e.FlyToward(gTargetCombatant, 8.0f);
    }
    if (s[0] == 0 && e.After(1) && TargetX(e) > a.centerX) {
        e.Hit();
        e.Spark();
        s[0] = 1;
    }
    if (s[1] == 0 && a.centerX < -50.0f) {
        s[1] = 1;
        e.Move(-90.0f * a.velX, -90.0f * a.velY);
    }
    if (s[1] == 1 && a.centerX < a.anchorX) {
        StopHome(e);
        e.End();
        ClearActorScratch(e.slot);
    }
}

void Special35(Enemy& e)
{
    if (e.At(1)) StopHome(e);
    if (e.At(60)) e.Frame(e.b + 18);
    if (e.EveryIn(6, 60, 89)) e.Sound(44);
    if (e.At(120)) {
        e.Sound(40);
        for (int i = 0; i < gEnemyCount; ++i)
            if (EnemyPlaceAlive(i)) {
                e.SpawnOn(4 + i, EFFECT_WARD_FLASH);
                gCombatants[4 + i].up[StatUp::UP_BARRIER] = 1000;
            }
    }
    if (e.At(e.W() + 150)) e.End();
}

// 38: a long blow; its special bobs and then speeds up an ally (type 38) or drains the party's
// skill points (type 46).

void Attack38(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 24);
    if (e.EveryIn(5, 0, 79)) {
        e.Sound(49);
        e.Sound(57);
    }
    if (e.At(40)) Blow(e);
    if (e.At(e.W() + 40)) e.End();
}

// Skill points 0 unless the member wears an accessory that refuses zeroing (4, 5 or 6).
bool DrainSkillPoints(int p)
{
    const int ch = PartyMember(p);
    for (int accessory : {4, 5, 6})
        if (HasAccessory(accessory, ch) != 0) return false;
    gCombatants[p].skillPoints = 0;
    return true;
}

void Special38(Enemy& e)
{
    Actor& a = e.a;
    const bool drainer = a.kind == 46;
    // From 64 its frame turns between b + 34 and b + 36 every 32 runs, b + 34 first.
    if (e.At(64)) gTargetCombatant = PickRandomEnemy();
    if (!e.Before(64)) {
        a.velY = -2.0f * gCosTable[(4 * e.Age()) % 129];
        if (e.Every(32)) {
            e.Sound(64);
            e.Frame(e.b + (a.scriptInts[0]++ % 2 == 0 ? 34 : 36));
        }
    }
    if (!drainer) {
        if (e.EveryIn(6, 140, 169)) e.Sound(29);
        if (e.At(140)) e.SpawnOn(gTargetCombatant, EFFECT_GUST);
        if (e.At(170)) ApplyStatModifier(gTargetCombatant, 0, StatUp::UP_SPEED, 300);
    } else {
        if (e.EveryIn(6, 140, 189)) {
            e.Sound(33);
            for (int p = 0; p < BattlePartySize(); ++p)
                if (MemberAlive(p)) e.SpawnNearActor(p, EFFECT_FLASH, 30, 0, 2);
        }
        if (e.At(190))
            for (int p = 0; p < BattlePartySize(); ++p)
                if (MemberAlive(p) && !DrainSkillPoints(p)) e.SpawnOn(p, EFFECT_MISS);
    }
    if (e.At(191)) {
        // Both types stop: the bob's last speed would carry it off in IDLE.
        StopHome(e);
        e.End();
        ClearActorScratch(e.slot);
    }
}

// 40: a pop on the target; its special rushes through the party and comes round from behind.

void Attack40(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 4);
    if (e.At(5)) {
        e.Sound(32);
        e.SpawnOn(gTargetCombatant, EFFECT_POP);
    }
    if (e.At(10)) {
        if (TargetDamage() > 0) {
            e.Sound(24);
            e.Spark();
        }
        e.Hit();
    }
    if (e.At(e.W() + 5)) e.End();
}

void Special40(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(60)) {
        a.velX = -12.0f;
        e.Frame(e.b + 13);
        e.Sound(29);
    }
    if (e.At(65)) e.SpawnOn(e.slot, EFFECT_POP_COLUMN);
    if (e.EveryIn(6, 65, 119)) {
        e.Sound(32);
        e.Sound(11);
    }
    if (e.At(120))
        for (int p = 0; p < BattlePartySize(); ++p) {
            gTargetCombatant = p;
            e.Hit(0, 24);
        }
    if (e.At(150)) {
        e.Frame(e.b + 11);
        SetEnemyBox(e.slot, a.anchorX + 120.0f, a.anchorY);
    }
    if (e.At(160)) {
        StopHome(e);
        e.End();
    }
}

// 41: a bolt that carries the hit; its special sinks, drops onto the target from above the view
// (one hit at most) and climbs back from below. Its frames are its own, from 0.

void Attack41(Enemy& e)
{
    if (e.At(1)) e.Frame(12);
    if (e.EveryIn(6, 0, 29)) e.Sound(31);
    if (e.At(30)) {
        e.SpawnOn(e.slot, EFFECT_TARGET_BOLT, 0, gTargetCombatant);
        e.Sound(23);
    }
    if (e.At(e.W() + 50)) e.End();
}

void Special41(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        a.velY = 3.0f;
        e.Frame(28);
        a.gravity = -0.5f;
        e.Sound(19);
    }
    if (e.At(110)) {
        a.gravity = 0.0f;
        e.Stop();
        SetEnemyBox(e.slot, TargetX(e), -40.0f);
        a.velY = 10.0f;
        e.Frame(12);
    }
    if (e.EveryIn(6, 110, 149)) e.Sound(37);
    if (!e.Before(110) && TargetY(e) < a.centerY - 2.0f && e.Once(0)) e.Hit();
    if (e.At(160)) {
        SetEnemyBox(e.slot, a.anchorX, a.anchorY + 120.0f);
        a.velY = -3.0f;
        e.Frame(28);
    }
    if (e.At(199)) {
        StopHome(e);
        e.Stand();
    }
    if (e.At(e.W() + 200)) {
        e.Home();
        a.gravity = 0.0f;
        e.Stop();
        e.EndTimerKept();
        ClearActorScratch(e.slot);
    }
}

void Special2_41(Enemy& e)
{
    if (e.At(1)) e.Frame(22);
    if (e.At(e.W() + 180)) e.End();
}

// 47: a burst of dash marks and one blow; its special speeds it up and starts its regeneration.

void Attack47(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) e.Frame(e.b + 12);
    if (e.At(26)) e.Frame(e.b + 16);
    if (e.EveryIn(5, 25, 65)) {
        e.Sound(31);
        SpawnBeside(e, EFFECT_DASH_MARK, -24, static_cast<float>(-5 + (3 * e.Age()) % 30),
                    a.kind == 118 ? 1 : 0);
    }
    if (e.EveryIn(10, 30, 50) && TargetDamage() >= 1) {
        e.Sound(4);
        e.SpawnNearActor(gTargetCombatant, EFFECT_IMPACT, 10, 0);
    }
    if (e.At(60)) e.Hit();
    if (e.At(e.W() + 70)) e.End();
}

void Special47(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 20);
    if (e.EveryIn(6, 90, 119)) e.Sound(29);
    if (e.At(90)) e.SpawnOn(e.slot, EFFECT_GUST);
    if (e.At(120)) {
        ApplyStatModifier(e.slot, 0, StatUp::UP_SPEED, 500);
        ApplyStatModifier(e.slot, 0, StatUp::UP_REGEN, 500);
    }
    if (e.At(e.W() + 120)) e.End();
}

// 52: a swarm that may darken the target before its blow; its special veils the members' HP.

void Attack52(Enemy& e)
{
    if (e.At(1)) e.Frame(e.b + 8);
    if (e.At(10)) {
        e.Sound(62);
        e.SpawnOn(e.slot, EFFECT_SWARM);
    }
    if (e.At(140)) {
        if (RollAilment(60, gTargetCombatant, 1, e.slot, StatDown::DOWN_DARKNESS) != 0)
            ApplyStatModifier(gTargetCombatant, 1, StatDown::DOWN_DARKNESS, 1000);
        e.Hit();
    }
    if (e.At(e.W() + 140)) e.End();
}

void Special52(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 14);
    if (e.At(80)) {
        e.Sound(62);
        e.Sound(105);
        e.SpawnOn(e.slot, EFFECT_HP_VEIL);
    }
    if (e.At(e.W() + 220)) e.End();
}

// 67: a swipe beside the target; its special's swipe drops onto it.

void Attack67(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(e.b + 12);
        e.Sound(31);
    }
    if (e.At(5)) e.Spawn(EFFECT_SWIPE, TargetX(e) + 16.0f, TargetY(e) - 6.0f, 0);
    if (e.At(8)) Blow(e, 24);
    if (e.At(e.W() + 8)) e.End();
}

void Special67(Enemy& e)
{
    if (e.At(60)) e.Frame(e.b + 18);
    if (e.EveryIn(6, 60, 119)) e.Sound(44);
    if (e.At(120)) e.Frame(e.b + 22);
    if (e.At(124)) e.Spawn(EFFECT_SWIPE_DROP, TargetX(e) + 16.0f, TargetY(e) - 6.0f, 0);
    if (e.At(127)) {
        e.SpawnOn(gTargetCombatant, EFFECT_SWIPE_DROP, 1);
        Blow(e, 24);
        e.Spark(7);
    }
    if (e.At(e.W() + 120)) e.End();
}

// 70: it rises and fires an orb that carries the hit; its special leaves the view, bombards the
// field and sweeps back in through the party.

void Attack70(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        if (a.frame == e.b + e.row.flinch) e.Stand();
        StopHome(e);
        a.velY = -3.0f;
        e.Sound(47);
    }
    if (e.At(20)) {
        e.Stop();
        e.Frame(e.b + 12);
    }
    if (e.At(30)) {
        e.Sound(23);
        e.Spawn(EFFECT_TRAIL_ORB, a.centerX - 30.0f, a.centerY + 6.0f, 0, 0, e.slot);
    }
    if (e.At(61)) {
        e.Stand();
        a.velY = 3.0f;
    }
    if (e.At(80)) StopHome(e);
    if (e.At(e.W() + 80)) e.EndTimerKept();
}

void Special70(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Stop();
        e.Frame(e.b + 12);
    }
    if (e.At(60)) {
        a.velX = -15.0f;
        e.Frame(e.b + 18);
        e.Sound(26);
    }
    if (e.At(90)) e.Stop();
    if (e.EveryIn(3, 81, 239))
        for (int variant = 0; variant < 2; ++variant) {
            const int x = 30 + SysGetRand(340);
            const int y = 80 + SysGetRand(160);
            e.Spawn(EFFECT_PUFF, static_cast<float>(x), static_cast<float>(y), variant);
        }
    if (e.Nth(90, 60, 3) >= 0) e.Sound(30);
    if (e.At(240)) {
        a.velX = -15.0f;
        SetEnemyBox(e.slot, a.anchorX + 225.0f, a.anchorY);
        HitEveryLivingMember(e);
    }
    if (e.At(254)) {
        e.Stand();
        StopHome(e);
    }
    if (e.At(e.W() + 254)) e.EndTimerKept();
}

// 71: a blow; its special heals itself and starts its regeneration. Its frames are its own.

void Attack71(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(8);
        e.Sound(11);
    }
    if (e.At(5)) Blow(e);
    if (e.At(e.W() + 10)) e.End();
}

void Special71(Enemy& e)
{
    if (e.At(60)) e.Frame(20);
    if (e.EveryIn(6, 60, 89)) e.Sound(44);
    if (e.At(90)) e.Sound(39);
    if (e.EveryIn(3, 90, 129)) e.Flash(40);
    if (e.At(150)) {
        e.Sound(20);
        HealEnemy(e.slot, SysGetRand(150) + 2000, 0);
        ApplyStatModifier(e.slot, 0, StatUp::UP_REGEN, 1000);
    }
    if (e.At(e.W() + 150)) e.End();
}

// ---------------------------------------------------------------------------------------------

constexpr TypeBase kBases04[] = {{4, 0}, {26, 30}};
constexpr EnemyScript kScript04 = {.bases = kBases04, .alt = 10, .flinch = 8, .hitRules = kHpGate,
                                   .settle = Settle::HOME_ALWAYS | Settle::STOP, .hover = -0.1f,
                                   .attack = Attack04, .special = Special04};

constexpr TypeBase kBases05[] = {{5, 20}, {72, 40}};
constexpr EnemyScript kScript05 = {.bases = kBases05, .alt = 20, .flinch = 14, .hitRules = kHpGate,
                                   .attack = Attack05, .special = Special05};

constexpr TypeBase kBases11[] = {{11, 80}, {16, 0}};
constexpr EnemyScript kScript11 = {.bases = kBases11, .alt = 14, .flinch = 16, .hitRules = kHpGate,
                                   .attack = Attack11, .special = Special11};

constexpr TypeBase kBases12[] = {{12, 60}, {51, 60}};
constexpr EnemyScript kScript12 = {.bases = kBases12, .alt = 13, .flinch = 11, .hitRules = kHpGate,
                                   .attack = Attack12, .special = Special12};

constexpr TypeBase kBases13[] = {{13, 0}, {80, 90}, {101, 0}};
constexpr EnemyScript kScript13 = {.bases = kBases13, .alt = 16, .flinch = 14, .hitRules = kHpGate,
                                   .attack = Attack13, .special = Special13};

constexpr TypeBase kBases29[] = {{29, 0}, {53, 90}};
constexpr EnemyScript kScript29 = {.bases = kBases29, .alt = 2, .flinch = 8, .hitRules = kHpGate,
                                   .attack = Attack29, .special = Special29};

constexpr TypeBase kBases30[] = {{30, 60}, {105, 0}, {117, 0}};
constexpr EnemyScript kScript30 = {.bases = kBases30, .alt = 31, .flinch = 25, .hitRules = kHpGate,
                                   .attack = Attack30, .special = Special30};

constexpr TypeBase kBases34[] = {{34, 40}, {114, 0}};
constexpr EnemyScript kScript34 = {.bases = kBases34, .alt = 4, .flinch = 24, .hitRules = kHpGate,
                                   .settle = Settle::STOP | Settle::HOME | Settle::HIT_ONLY,
                                   .hover = -0.1f, .attack = Attack34, .special = Special34};

constexpr TypeBase kBases35[] = {{35, 0}, {66, 80}};
constexpr EnemyScript kScript35 = {.bases = kBases35, .alt = 22, .flinch = 12, .hitRules = kHpGate,
                                   .settle = Settle::STOP | Settle::HOME, .hover = -0.1f,
                                   .attack = Attack35, .special = Special35};

constexpr TypeBase kBases38[] = {{38, 0}, {46, 20}};
constexpr EnemyScript kScript38 = {.bases = kBases38, .alt = 30, .flinch = 28, .hitRules = kHpGate,
                                   .attack = Attack38, .special = Special38};

constexpr TypeBase kBases40[] = {{40, 40}, {116, 0}};
constexpr EnemyScript kScript40 = {.bases = kBases40, .alt = 2, .flinch = 9, .hitRules = kHpGate,
                                   .attack = Attack40, .special = Special40};

constexpr TypeBase kBases41[] = {{41, 0}, {76, 0}, {108, 0}};
constexpr EnemyScript kScript41 = {.bases = kBases41, .alt = 20, .flinch = 18, .hitRules = kHpGate,
                                   .attack = Attack41, .special = Special41,
                                   .special2 = Special2_41};

constexpr TypeBase kBases47[] = {{47, 60}, {109, 0}, {118, 0}};
constexpr EnemyScript kScript47 = {.bases = kBases47, .alt = 10, .flinch = 19, .hitRules = kHpGate,
                                   .attack = Attack47, .special = Special47};

constexpr TypeBase kBases52[] = {{52, 30}, {62, 40}};
constexpr EnemyScript kScript52 = {.bases = kBases52, .alt = 20, .flinch = 6, .hitRules = kHpGate,
                                   .attack = Attack52, .special = Special52};

constexpr TypeBase kBases67[] = {{67, 30}, {113, 0}};
constexpr EnemyScript kScript67 = {.bases = kBases67, .alt = 10, .flinch = 8, .hitRules = kHpGate,
                                   .attack = Attack67, .special = Special67};

constexpr TypeBase kBases70[] = {{70, 60}, {102, 0}, {120, 0}};
constexpr EnemyScript kScript70 = {.bases = kBases70, .alt = 21, .flinch = 16, .hitRules = kHpGate,
                                   .settle = Settle::HOME_ALWAYS | Settle::STOP_ALWAYS,
                                   .hover = -0.15f, .attack = Attack70, .special = Special70};

// Its flinch plays on to frame 19, and it stands up by itself.
constexpr TypeBase kBases71[] = {{71, 0}, {106, 0}};
constexpr EnemyScript kScript71 = {.bases = kBases71, .alt = 22, .flinch = 12,
                                   .hitRules = kHpGate | HitRule::TIMER_KEPT,
                                   .standAfterFlinch = 19, .attack = Attack71,
                                   .special = Special71};

}  // namespace

void RunEnemyActions04(int slot)
{
    RunEnemyScript(slot, kScript04);
}

void RunEnemyActions05(int slot)
{
    RunEnemyScript(slot, kScript05);
}

void RunEnemyActions11(int slot)
{
    RunEnemyScript(slot, kScript11);
}

void RunEnemyActions12(int slot)
{
    RunEnemyScript(slot, kScript12);
}

void RunEnemyActions13(int slot)
{
    RunEnemyScript(slot, kScript13);
}

void RunEnemyActions29(int slot)
{
    RunEnemyScript(slot, kScript29);
}

void RunEnemyActions30(int slot)
{
    RunEnemyScript(slot, kScript30);
}

void RunEnemyActions34(int slot)
{
    RunEnemyScript(slot, kScript34);
}

void RunEnemyActions35(int slot)
{
    RunEnemyScript(slot, kScript35);
}

void RunEnemyActions38(int slot)
{
    RunEnemyScript(slot, kScript38);
}

void RunEnemyActions40(int slot)
{
    RunEnemyScript(slot, kScript40);
}

void RunEnemyActions41(int slot)
{
    RunEnemyScript(slot, kScript41);
}

void RunEnemyActions47(int slot)
{
    RunEnemyScript(slot, kScript47);
}

void RunEnemyActions52(int slot)
{
    RunEnemyScript(slot, kScript52);
}

void RunEnemyActions67(int slot)
{
    RunEnemyScript(slot, kScript67);
}

void RunEnemyActions70(int slot)
{
    RunEnemyScript(slot, kScript70);
}

void RunEnemyActions71(int slot)
{
    RunEnemyScript(slot, kScript71);
}

// The falling object a guardian's entrance knocks loose: not a fighter. It jumps up, falls, and
// is gone once it has dropped 32 pixels below where it started.
void RunEnemyActions124(int slot)
{
    Script e(slot);
    Actor& a = e.a;
    if (e.First()) {
        e.Frame(50);
        a.velY = -6.0f;
        a.gravity = 0.7f;
    }
    if (!e.Before(5) && a.centerY > a.anchorY + 32.0f) e.Free();
}
