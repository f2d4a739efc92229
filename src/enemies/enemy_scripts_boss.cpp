// The scripts of the floor guardians 103, 107 and 111, and what every boss script shares: their
// frames are absolute (b = 0), their HP rules compare the HP with the type's HP before the
// difficulty factor, and their entrances, played only in the battles that start with one, hand
// the battle over to the party's introduction.
#include "enemies/enemy_scripts_boss.h"

#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

int BossTypeHp(const Enemy& e)
{
    return GetEnemyType(e.a.kind).maxHp;
}

void Shiver(Enemy& e, float speed)
{
    if (e.At(1)) e.a.velX = speed;
    if (e.Every(2)) e.a.velX = -e.a.velX;
}

void ShakeScreen(int frames)
{
    gShakeX = 2;
    gShakeY = 3;
    gShakeFrames = frames;
}

void EndEntrance(Enemy& e)
{
    gBattlePhase = BattlePhase::INTRO;
    gBattlePhaseTimer = 1;
    BackToIdle(e);
}

bool TargetRolledAHit()
{
    const Combatant* t = CombatantAt(gTargetCombatant);
    return t != nullptr && t->hits[0] != 0;
}

void HitWithImpact(Enemy& e)
{
    e.Hit();
    if (TargetRolledAHit()) e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
}

namespace {

constexpr int kHpGate = HitRule::HP_GATE;

// Type 103 -----------------------------------------------------------------------------------

// It arcs in from the upper right, lands with a shake and roars.
void Entrance103(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        e.Move(162.0f, -130.0f);
        a.gravity = 1.5f;
        e.Frame(15);
        e.Launch(144, 6.0f);
    }
    if (e.At(30)) {
        e.Home();
        ShakeScreen(5);
        e.Sound(42);
        e.Sound(74);
        e.Stop();
        a.gravity = 0.0f;
        e.Frame(16);
    }
    if (e.At(100)) {
        e.Sound(38);
        e.Frame(7);
    }
    if (e.At(120)) e.Sound(90);
    if (e.At(130)) {
        e.Frame(12);
        ShakeScreen(70);
        e.Sound(74);
        e.Sound(26);
    }
    if (e.At(190)) EndEntrance(e);
}

// The stomp on the target; the special also throws the target's guard off (kind 7).
void Stomp103(Enemy& e, bool special)
{
    if (e.At(60)) {
        e.Sound(38);
        e.Frame(14);
    }
    if (e.At(80)) e.Frame(15);
    if (e.At(84)) {
        e.Sound(42);
        e.Sound(74);
        if (special) e.Sound(24);
        ShakeScreen(5);
        e.Hit();
        if (TargetRolledAHit()) {
            e.SpawnOn(gTargetCombatant, EFFECT_IMPACT);
            if (special) e.SpawnOn(gTargetCombatant, EFFECT_HIT_SPARK);
        }
    }
    if (e.At(e.W() + 100)) e.End();
}

void Attack103(Enemy& e)
{
    Stomp103(e, false);
}

void Special103(Enemy& e)
{
    Stomp103(e, true);
}

// Strengthening: its attack, then at the end its defence, raised for a long while.
void Special2Of103(Enemy& e)
{
    if (e.At(60)) {
        e.Sound(38);
        e.Frame(7);
    }
    if (e.At(120)) {
        e.Sound(74);
        e.Sound(26);
        e.Frame(12);
        ShakeScreen(80);
        e.SpawnOn(e.slot, EFFECT_RING_PULSE);
    }
    if (e.At(150)) e.SpawnOn(e.slot, EFFECT_ERUPTION);
    if (e.At(250)) {
        e.Sound(40);
        ApplyStatModifier(e.slot, 0, StatUp::UP_ATTACK, 2000);
        e.SpawnOn(e.slot, EFFECT_FLARE_ERUPTION);
    }
    if (e.At(e.W() + 300)) {
        e.End();
        ApplyStatModifier(e.slot, 0, StatUp::UP_DEFENCE, 2000);
    }
}

// A storm gathers and blasts the whole party.
void Special3Of103(Enemy& e)
{
    if (e.At(60)) {
        e.Frame(7);
        e.SpawnOn(e.slot, EFFECT_GATHER_STORM);
    }
    if (e.EveryIn(5, 60, 180)) e.Sound(44);
    if (e.At(120)) e.Sound(96);
    if (e.At(180)) {
        e.Sound(74);
        e.Sound(26);
        e.Sound(30);
        e.Frame(12);
        e.SpawnOn(e.slot, EFFECT_RING_PULSE);
        ShakeScreen(80);
    }
    if (e.EveryIn(4, 180, 249)) e.SpawnOn(e.slot, EFFECT_GATHER_STORM, 4);
    if (e.At(270)) HitAllMembers();
    if (e.At(e.W() + 270)) e.End();
}

// Type 107 -----------------------------------------------------------------------------------

// Every action it ends also stops it and puts it back home.
void End107(Enemy& e)
{
    e.Stop();
    e.Home();
    e.End();
}

// While its regeneration runs, every hit it survives makes it answer at once (with its counter).
void Hit107(Enemy& e)
{
    ShowFlinch(e, true);
    Shiver(e, 1.0f);
    Combatant* c = e.Self();
    if (c && c->hp > 0 && c->up[StatUp::UP_REGEN] > 0) {
        c->actNext = 1;
        e.a.param = 11;
    }
    ReturnFromHit(e);
}

void Defeated107(Enemy& e)
{
    ShowFlinch(e, false);
    Shiver(e, 2.0f);
}

// It rises out of the ground in a spray of earth.
void Entrance107(Enemy& e)
{
    if (e.At(1)) {
        e.Stop();
        e.Home();
        e.Frame(11);
        e.Sound(30);
    }
    if (!e.Before(0) && e.Before(70)) SpawnBeside(e, EFFECT_GROUND_SPRAY, 6, 64);
    if (e.At(140)) EndEntrance(e);
}

// The rake: it lunges at the target, which flinches under a flurry of claws; the drain does the
// same, then empties the target's skill points unless an accessory refuses it.
void Rake107(Enemy& e, bool drain)
{
    Actor& a = e.a;
    if (e.At(60)) {
        e.Frame(38);
        e.Home();
        e.Stop();
        a.velX = -6.0f;
    }
    if (e.At(64)) e.Stop();
    if (e.At(66) && IsActorSlot(gTargetCombatant)) {
        const Combatant* t = CombatantAt(gTargetCombatant);
        if (t && t->hits[0] > 0) {
            gActors[gTargetCombatant].action = PartyAction::HIT;
            gActors[gTargetCombatant].actionTime = -1;
        }
    }
    if (e.EveryIn(3, 60, 99) && IsActorSlot(gTargetCombatant)) {
        const Actor& t = gActors[gTargetCombatant];
        e.Spawn(EFFECT_RAKE, t.centerX + 40.0f, t.centerY - 20.0f + static_cast<float>(SysGetRand(40)), 0);
    }
    if (e.EveryIn(5, 60, 99)) {
        e.Sound(31);
        e.Sound(24);
        e.SpawnOn(gTargetCombatant, EFFECT_RAKE, 1);
    }
    if (e.At(104)) {
        e.Hit();
        if (drain) e.SpawnOn(gTargetCombatant, EFFECT_TARGET_FLARE);
    }
    const int back = drain ? 177 : 117;
    if (drain && e.At(160)) {
        // Accessories 4, 5 and 6 all refuse the drain.
        const int ch = IsCombatantIndex(gTargetCombatant) && gTargetCombatant < 4
                           ? PartyMember(gTargetCombatant) : -1;
        const bool refused = ch < 0 || HasAccessory(4, ch) || HasAccessory(5, ch) || HasAccessory(6, ch);
        if (refused)
            e.SpawnOn(gTargetCombatant, EFFECT_MISS);
        else
            gCombatants[gTargetCombatant].skillPoints = 0;
    }
    if (e.At(e.W() + back)) {
        a.velX = 6.0f;
        e.Frame(38);
    }
    if (e.At(e.W() + back + 3)) End107(e);
}

void Attack107(Enemy& e)
{
    Rake107(e, false);
}

void Special2Of107(Enemy& e)
{
    Rake107(e, true);
}

// Four bolts from its corners; the last one ends the action.
void Special107(Enemy& e)
{
    constexpr float kCorners[4][2] = {{-30, -50}, {-30, 44}, {24, -50}, {24, 44}};
    if (e.At(60)) {
        e.Frame(7);
        e.Stop();
        e.Home();
        e.Sound(40);
    }
    const int n = e.Nth(80, 15, 4);
    if (n >= 0) {
        e.Sound(23);
        e.Spawn(EFFECT_CORNER_BOLT, e.a.centerX + kCorners[n][0], e.a.centerY + kCorners[n][1], 0, n);
    }
    if (e.At(140)) BackToIdle(e);
}

// Endless regeneration: from its end on, every hit it survives is answered.
void Special3Of107(Enemy& e)
{
    e.Stop();
    e.Home();
    if (e.At(60)) {
        e.Frame(7);
        e.SpawnOn(e.slot, EFFECT_ORBIT_TRAIL);
    }
    if (e.At(e.W() + 200)) {
        End107(e);
        if (Combatant* c = e.Self()) c->up[StatUp::UP_REGEN] = 9999999;
    }
}

// The counter: a glowing bolt that ends the action after its hit.
void Special4Of107(Enemy& e)
{
    e.Stop();
    e.Home();
    if (e.At(60)) {
        e.Frame(14);
        e.Sound(23);
        e.SpawnOn(e.slot, EFFECT_GLOW_BOLT);
    }
    if (e.At(e.W() + 60)) BackToIdle(e);
}

// Type 111 -----------------------------------------------------------------------------------

// Wounded below half its type's HP, it stands in another pose.
void Idle111(Enemy& e)
{
    if (e.At(1)) e.Pose(e.a.variant == 1 ? 20 : 0, e.row.alt);
}

// Below half its type's HP it is wounded and guards; below a quarter it also speeds up.
void Hit111(Enemy& e)
{
    ShowFlinch(e, true);
    Combatant* c = e.Self();
    const int hp = e.Hp();
    if (c && hp < MulTrunc(BossTypeHp(e), 0.5f)) {
        e.a.variant = 1;
        c->up[StatUp::UP_DEFENCE] = 1000;
        if (hp < MulTrunc(BossTypeHp(e), 0.25f)) c->up[StatUp::UP_SPEED] = 1000;
    }
    ReturnFromHit(e);
}

// It wakes, and knocks something loose from above.
void Entrance111(Enemy& e)
{
    if (e.At(1)) e.Frame(28);
    if (e.EveryIn(5, 0, 25)) e.Sound(50);
    if (e.At(50)) e.Frame(32);
    if (e.At(75)) {
        SpawnActor(10, ActorType::ENEMY, e.a.centerX, e.a.centerY - 44.0f, 124, 0, 0, -1);
        e.Sound(73);
    }
    if (e.At(139)) {
        e.Frame(42);
        e.Sound(64);
    }
    if (e.At(190)) EndEntrance(e);
}

void Attack111(Enemy& e)
{
    if (e.At(60)) e.Frame(2);
    if (e.EveryIn(22, 60, 139)) e.Sound(64);
    if (e.At(84)) HitWithImpact(e);
    if (e.At(e.W() + 100)) e.End();
}

void Special111(Enemy& e)
{
    if (e.At(60)) e.Frame(12);
    if (e.EveryIn(8, 60, 89)) e.Sound(24);
    if (e.At(84)) HitWithImpact(e);
    if (e.At(e.W() + 100)) e.End();
}

// Blobs crawl to the party; they hit and lull by themselves.
void Special2Of111(Enemy& e)
{
    if (e.At(60)) e.Frame(14);
    if (e.EveryIn(5, 60, 89)) e.Sound(44);
    if (e.At(90)) e.SpawnOn(e.slot, EFFECT_CREEPING_BLOB);
    if (e.At(e.W() + 340)) e.End();
}

// A false mercy: it heals every member by 300, then takes their strength.
void Special3Of111(Enemy& e)
{
    if (e.At(60)) {
        e.Sound(30);
        e.Frame(14);
        e.SpawnOn(e.slot, EFFECT_DEBRIS_STREAM);
    }
    if (e.At(140)) e.Sound(39);
    if (e.EveryIn(3, 140, 169))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) e.SpawnNearActor(p, EFFECT_FLASH, 40, 0);
    if (e.At(190)) {
        e.Sound(20);
        for (int p = 0; p < BattlePartySize(); ++p) {
            if (!MemberAlive(p)) continue;
            gCombatants[p].hits[0] = 300;
            gTargetCombatant = p;
            HealMember(0);
        }
    }
    if (e.At(230)) e.Sound(59);
    if (!e.Before(230) && !e.After(279) && !e.Every(4))
        for (int p = 0; p < BattlePartySize(); ++p)
            if (MemberAlive(p)) e.SpawnNearActor(p, EFFECT_DEBRIS_STREAM, 40, 3);
    if (e.At(280)) {
        for (int p = 0; p < BattlePartySize(); ++p) {
            if (!MemberAlive(p) || HasAccessory(6, PartyMember(p))) continue;
            Combatant& m = gCombatants[p];
            const int ups[3] = {StatUp::UP_ATTACK, StatUp::UP_DEFENCE, StatUp::UP_SPEED};
            const int downs[3] = {StatDown::DOWN_ATTACK, StatDown::DOWN_DEFENCE, StatDown::DOWN_SPEED};
            for (int i = 0; i < 3; ++i) {
                if (m.up[ups[i]] > 0)
                    m.up[ups[i]] = m.up[ups[i]] > 1000 ? m.up[ups[i]] - 1000 : 0;
                else
                    m.down[downs[i]] = 1000;
            }
        }
    }
    if (e.At(e.W() + 280)) e.End();
}

constexpr TypeBase kBases103[] = {{103, 0}};
constexpr EnemyScript kScript103 = {.bases = kBases103, .alt = 11, .flinch = 5, .hitRules = kHpGate,
                                    .attack = Attack103, .special = Special103,
                                    .special2 = Special2Of103, .special3 = Special3Of103,
                                    .entrance = Entrance103};

constexpr TypeBase kBases107[] = {{107, 0}};
constexpr EnemyScript kScript107 = {.bases = kBases107, .alt = 47, .flinch = 6,
                                    .hitRules = kHpGate | HitRule::HOME,
                                    .settle = Settle::STOP | Settle::HOME, .idleHomeAt1 = 1,
                                    .hover = 0.1f, .hit = Hit107, .defeated = Defeated107,
                                    .attack = Attack107, .special = Special107,
                                    .special2 = Special2Of107, .special3 = Special3Of107,
                                    .special4 = Special4Of107, .entrance = Entrance107};

constexpr TypeBase kBases111[] = {{111, 0}};
constexpr EnemyScript kScript111 = {.bases = kBases111, .alt = 18, .flinch = 10, .hitRules = kHpGate,
                                    .idle = Idle111, .hit = Hit111, .attack = Attack111,
                                    .special = Special111, .special2 = Special2Of111,
                                    .special3 = Special3Of111, .entrance = Entrance111};

}  // namespace

void RunEnemyActions103(int slot)
{
    RunEnemyScript(slot, kScript103);
}

void RunEnemyActions107(int slot)
{
    RunEnemyScript(slot, kScript107);
}

void RunEnemyActions111(int slot)
{
    RunEnemyScript(slot, kScript111);
}
