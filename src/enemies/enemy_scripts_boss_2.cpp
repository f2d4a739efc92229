// The scripts of the floor guardian 115, built of parts it spawns and removes, and of the two
// forms of the last boss, 121 and 122, with the first form's change and both forms' deaths.
#include "enemies/enemy_scripts_boss.h"

#include "platform/kit.h"
#include "state/state.h"

using namespace EffectKind;

namespace {

constexpr int kHpGate = HitRule::HP_GATE;

// Type 115 -----------------------------------------------------------------------------------

void RemoveParts()
{
    RemoveEffects(EFFECT_BOSS_PART, -1);
}

void Part(Enemy& e, int variant, float x, float y, int param = 0)
{
    e.Spawn(EFFECT_BOSS_PART, x, y, variant, param);
}

// Its standing body is completed by parts (effects of kind 123). Charged once (Actor.param 1) it
// raises an arm in a 170-frame cycle, charged twice it also grows plates; in its ailing pose
// (Actor.variant 10) it only slumps every 100 frames.
void Idle115(Enemy& e)
{
    Actor& a = e.a;
    e.Home();
    if (e.At(1)) {
        RemoveParts();
        e.Stand();
        a.variant = a.frame == e.b + e.row.stand ? 0 : 10;
    }
    if (e.Before(2)) return;
    const float x = a.centerX;
    const float y = a.centerY;
    const int cycle = e.Age() % 170;
    if (a.variant == 0 && a.param >= 2) {
        if (cycle == 80) {
            Part(e, 0, x - 32, y - 8);
            e.Sound(76);
        }
        if (cycle == 100) {
            Part(e, 1, x + 26, y + 8);
            e.Sound(76);
        }
        if (cycle == 106) {
            e.Sound(76);
            Part(e, 2, x + 20, y + 8);
            Part(e, 3, x + 34, y + 8);
        }
    }
    if (a.variant == 0 && a.param >= 1) {
        if (cycle == 80) e.Frame(7);
        if (cycle == 100) {
            e.Sound(77);
            e.Frame(30);
            Part(e, 4, x - 19, y - 46);
            Part(e, 5, x - 32, y - 34);
        }
        if (cycle >= 110 && cycle <= 150 && cycle % 10 == 0) e.Sound(77);
        if (cycle == 150) e.Frame(7);
        if (cycle == 156) {
            RemoveEffects(EFFECT_BOSS_PART, 4);
            RemoveEffects(EFFECT_BOSS_PART, 5);
        }
        if (cycle == 0) e.Stand();
    }
    if (a.variant == 10) {
        if (e.Age() % 100 == 60) e.Frame(19);
        if (e.Age() % 100 == 0) e.Stand();
    }
}

void Hit115(Enemy& e)
{
    if (e.At(1)) RemoveParts();
    ShowFlinch(e, true);
    const int phase = e.Age() % 4;
    e.a.velX = phase == 0 || phase == 1 ? 1.0f : -1.0f;
    ReturnFromHit(e);
}

void Defeated115(Enemy& e)
{
    if (e.At(1)) RemoveParts();
    ShowFlinch(e, false);
}

// At rest at home with its standing frame, as its attacks begin.
void Brace115(Enemy& e)
{
    if (!e.At(1)) return;
    e.Stop();
    e.Home();
    e.Frame(6);
}

// It drops in from the upper right and lands with a shake; its shell pieces settle on it.
void Entrance115(Enemy& e)
{
    constexpr float kPieces[4][3] = {{-80, -10, 0}, {80, -10, 0}, {-30, -50, 1}, {30, -50, 1}};
    Actor& a = e.a;
    if (e.At(1)) {
        e.Home();
        e.Move(160.0f, -40.0f);
        a.gravity = 1.0f;
        e.Frame(21);
        a.velX = -5.2f;
        a.velY = -4.0f;
    }
    if (a.velY > 0.0f && a.frame == 21) e.Frame(22);
    if (a.velX < -0.01f && a.centerY > a.anchorY + 16.0f) {
        e.Home();
        a.gravity = 0.0f;
        e.Stop();
        e.Frame(23);
        e.Sound(42);
        ShakeScreen(5);
        e.Sound(94);
    }
    const int n = e.Nth(62, 8, 4);
    if (n >= 0) {
        e.Sound(40);
        Part(e, 10, a.centerX + kPieces[n][0], a.centerY + kPieces[n][1],
             static_cast<int>(kPieces[n][2]));
    }
    if (e.At(120)) e.Frame(28);
    if (e.At(140)) EndEntrance(e);
}

// Its arms fire; the second shot ends the action.
void Attack115(Enemy& e)
{
    const Actor& a = e.a;
    Brace115(e);
    if (e.At(10)) e.Sound(81);
    if (e.At(60)) {
        e.Frame(23);
        RemoveParts();
    }
    if (e.At(70)) {
        Part(e, 6, a.centerX - 19, a.centerY - 46);
        Part(e, 7, a.centerX - 32, a.centerY - 34);
        e.Sound(40);
    }
    if (e.At(90) || e.At(110)) {
        e.SpawnOn(e.slot, EFFECT_BOSS_SHOT, e.At(90) ? 0 : 1);
        e.Sound(23);
        e.Sound(97);
    }
    if (e.At(150)) {
        e.Frame(28);
        RemoveParts();
    }
    if (e.At(e.W() + 150)) BackToIdle(e);
}

// The charged sweep: it leaps off to the upper right, charges across the view from the right
// behind a column of flares, and crashes down from the upper left on the whole party.
void Special115(Enemy& e)
{
    Actor& a = e.a;
    Brace115(e);
    if (e.At(60)) {
        RemoveParts();
        a.velY = -8.0f;
        a.velX = 8.0f;
        e.Frame(21);
        a.gravity = 1.0f;
        a.facing = 1;
        e.Sound(5);
    }
    if (e.At(120)) {
        e.Frame(0);
        SetEnemyBox(e.slot, 450, a.anchorY);
        e.Stop();
        a.velX = -8.0f;
        a.gravity = 0.0f;
        a.facing = 0;
        Part(e, 9, a.centerX, a.centerY);
    }
    if (e.EveryIn(6, 120, 170)) e.Sound(74);
    if (e.At(160)) {
        e.Spawn(EFFECT_FLARE_COLUMN, 80, 64, 0);
        e.Spawn(EFFECT_FLARE_COLUMN, 80, 192, 0);
    }
    if (e.At(170)) e.Sound(55);
    if (e.At(250)) {
        SetEnemyBox(e.slot, -60, -40);
        e.Frame(22);
        e.Stop();
        a.velX = 8.0f;
        a.gravity = 1.0f;
        a.facing = 1;
    }
    if (e.At(284)) {
        e.Sound(42);
        HitEveryMember(e);
        SetEnemyBox(e.slot, a.centerX, a.anchorY);
        e.Frame(19);
        a.gravity = 0.0f;
        a.velY = 0.0f;
        a.facing = 0;
        ShakeScreen(5);
        Part(e, 8, a.centerX + 24, a.centerY + 35);
    }
    if (!e.Before(284)) e.Damp(0.9f);
    if (e.At(e.W() + 300)) {
        e.Rest();
        e.End();
        a.param = 0;
    }
}

// The stomp: a high jump, a landing with a shake and falling rubble, then a hit on everyone.
void Special2Of115(Enemy& e)
{
    Actor& a = e.a;
    Brace115(e);
    if (e.At(60)) {
        e.Frame(12);
        e.Sound(94);
    }
    if (e.At(70)) {
        a.velY = -12.0f;
        e.Frame(21);
        a.gravity = 0.75f;
        a.scriptFlag = 1;
        e.Sound(5);
    }
    if (e.At(90)) {
        e.Frame(22);
        e.Sound(81);
    }
    if (e.After(90) && a.scriptFlag == 1 && a.centerY < a.anchorY - 2.0f) {
        e.Sound(42);
        ShakeScreen(5);
        a.scriptFlag = 0;
        e.Rest();
        e.Frame(33);
        Part(e, 0, 40, 150);
        Part(e, 0, 100, 140);
        Part(e, 1, 50, 160);
        Part(e, 1, 70, 160);
        e.Sound(97);
    }
    if (a.scriptFlag == 0 && e.After(90) && !e.After(210)) {
        const int dx = SysGetRand(80);
        const int dy = SysGetRand(60);
        e.Spawn(EFFECT_PARTICLE, 58.0f + static_cast<float>(dx), 100.0f + static_cast<float>(dy), 5);
    }
    if (e.At(205)) HitEveryMember(e);
    if (e.At(e.W() + 205)) e.End();
}

// Charging: each charge adds to what its standing body grows and to its next sweep.
void Special3Of115(Enemy& e)
{
    if (e.At(50)) e.Sound(94);
    if (!e.Before(30) && e.Every(3)) e.SpawnNear(EFFECT_FLASH, 60, 0);
    if (e.At(e.W() + 60)) {
        e.End();
        ++e.a.param;
    }
}

// Type 121 -----------------------------------------------------------------------------------

// It swoops in from the right, slowing to a stop over its home (its entrance, and the return of
// its leap).
void SwoopIn121(Enemy& e)
{
    Actor& a = e.a;
    e.Move(162.0f, 10.0f);
    a.gravity = -0.5f;
    a.velX = -4.65f;
    a.velY = 2.35f;
    e.Frame(32);
}

void Entrance121(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) {
        SwoopIn121(e);
        e.Sound(41);
    }
    if (e.At(30)) {
        a.gravity = 0.0f;
        e.Frame(34);
        e.Sound(47);
    }
    if (!e.Before(30)) e.Damp(0.9f);
    if (e.At(40)) e.Rest();
    if (e.At(60)) e.Sound(47);
    if (e.At(150)) EndEntrance(e);
}

// The start of its change, and its death: poses held while the battle runs them.
void Flee121(Enemy& e)
{
    if (e.At(1)) e.Frame(20);
}

void Death121(Enemy& e)
{
    if (e.a.frame != 27) e.Frame(27);
    e.a.frameTime = 0;
}

// A fan of charges that close on the target; the script itself deals the hit.
void Attack121(Enemy& e)
{
    if (e.At(60)) e.Frame(10);
    if (e.At(79)) SpawnBeside(e, EFFECT_FAN_CHARGE, -10, 0);
    e.StandAfter(19, 2);
    if (e.At(210)) {
        e.Hit();
        e.Spark();
    }
    if (e.At(e.W() + 210)) e.EndTimerKept();
}

// Falling stars over the whole party.
void Special121(Enemy& e)
{
    if (e.At(60)) e.Frame(20);
    if (e.EveryIn(8, 64, 112)) e.Sound(44);
    if (e.EveryIn(3, 102, 219))
        e.Spawn(EFFECT_FALLING_SHARD, 20.0f + static_cast<float>(SysGetRand(400)), -5.0f, 0);
    if (e.EveryIn(8, 104, 216)) e.Sound(37);
    if (e.At(240)) HitEveryMember(e);
    if (e.At(e.W() + 240)) e.End();
}

// The leap: it rises off the top, blooms the field under the party, swoops back in and poisons
// whom it hits.
void Special2Of121(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(60)) {
        a.velY = 0.0f;
        e.Frame(34);
        e.Sound(47);
    }
    if (e.At(80)) a.gravity = -0.5f;
    if (e.At(88)) {
        a.velX = -7.0f;
        a.velY = 0.0f;
        e.Frame(32);
        a.gravity = -0.5f;
        e.Sound(41);
        e.Sound(75);
    }
    if (e.At(120)) e.SpawnOn(0, EFFECT_BLOOM_FIELD);
    if (e.At(210)) {
        e.Home();
        SwoopIn121(e);
    }
    if (e.At(240)) {
        a.gravity = 0.0f;
        e.Frame(34);
    }
    if (!e.Before(240)) e.Damp(0.9f);
    if (e.At(250)) {
        e.Rest();
        for (int p = 0; p < BattlePartySize(); ++p) {
            if (!MemberAlive(p)) continue;
            gTargetCombatant = p;
            e.Hit();
            e.Spark();
            if (RollAilment(60, p, 1, e.slot, 3)) ApplyStatModifier(p, 1, StatDown::DOWN_POISON, 800);
        }
    }
    if (e.At(e.W() + 250)) e.End();
}

// It heals itself by 5000 and raises its defence.
void Special3Of121(Enemy& e)
{
    if (e.At(60)) e.Frame(20);
    if (e.At(80)) {
        e.Sound(40);
        e.SpawnOn(e.slot, EFFECT_HEAL_SPARKLE);
    }
    if (e.At(140)) {
        e.Sound(20);
        HealEnemy(e.slot, 5000, 0);
    }
    if (e.At(170)) {
        e.Sound(40);
        e.SpawnOn(e.slot, EFFECT_FLARE_ERUPTION);
    }
    if (e.At(230)) ApplyStatModifier(e.slot, 0, StatUp::UP_DEFENCE, 1000);
    if (e.At(e.W() + 260)) e.End();
}

// Type 122 -----------------------------------------------------------------------------------

// On the harder difficulties a hit that leaves it low makes it act next: with its attack below a
// quarter of its type's HP, on difficulty 3 with its special below a fifth.
void Hit122(Enemy& e)
{
    Combatant* c = e.Self();
    if (!c || c->hp < 1) {
        e.a.action = EnemyAction::DEFEATED;
        e.a.actionTime = -1;
        return;
    }
    ShowFlinch(e, true);
    if (e.At(1)) {
        const int difficulty = BattleDifficulty();
        if (difficulty == 3 && c->hp < BossTypeHp(e) / 5) {
            e.a.param = 8;
            c->actNext = 1;
        } else if (difficulty >= 2 && c->hp < BossTypeHp(e) / 4) {
            e.a.param = 7;
            c->actNext = 1;
        }
    }
    ReturnFromHit(e);
}

// It falls with debris raining from above it.
void Defeated122(Enemy& e)
{
    Actor& a = e.a;
    if (e.At(1)) e.Frame(24);
    const int cycle = e.Age() % 30;
    if (cycle != 1 && cycle != 16) return;
    const float x = a.centerX - 60.0f + static_cast<float>(SysGetRand(120));
    const float y = cycle == 1 ? a.centerY - 120.0f + static_cast<float>(SysGetRand(10))
                               : a.centerY - 200.0f - static_cast<float>(SysGetRand(10));
    e.Spawn(EFFECT_FINAL_BURST, x, y, 0, cycle == 1 ? 1 : 0);
}

void Death122(Enemy& e)
{
    if (e.At(1)) e.Frame(26);
}

// It unfolds where it stands, and that is its home from then on.
void Entrance122(Enemy& e)
{
    if (e.At(1)) {
        e.Frame(34);
        e.Sound(76);
    }
    if (e.At(56) || e.At(64)) e.Sound(24);
    if (e.At(96)) {
        e.Sound(26);
        e.Sound(54);
    }
    if (e.At(144)) {
        e.a.anchorY = e.a.centerY;
        EndEntrance(e);
    }
}

// Slashes on the target, alternately from either side, then one hit.
void Slashes122(Enemy& e, int slashes, int standAt, int hitAt, int endAt)
{
    if (e.At(60)) e.Frame(10);
    const int n = e.Nth(64, 8, slashes);
    if (n >= 0) e.SpawnOn(gTargetCombatant, EFFECT_SLASH_MARK, 0, n % 2);
    if (e.At(standAt)) e.Stand();
    if (e.At(hitAt)) e.Hit();
    if (e.At(e.W() + endAt)) e.EndTimerKept();
}

void Attack122(Enemy& e)
{
    Slashes122(e, 2, 80, 83, 85);
}

// A double flurry.
void Special122(Enemy& e)
{
    Slashes122(e, 6, 108, 123, 125);
}

// The dispel: a spray of stars, then every member's raised counters are gone.
void Special2Of122(Enemy& e)
{
    if (e.At(60)) {
        e.Frame(14);
        e.Sound(96);
    }
    if (e.At(90)) SpawnBeside(e, EFFECT_STAR_SPRAY, -6, -6);
    if (e.At(190)) {
        e.Sound(72);
        for (int p = 0; p < BattlePartySize(); ++p) {
            if (!MemberAlive(p)) continue;
            e.SpawnOn(p, EFFECT_STAR_SPRAY, 3);
            ClearUpCounters(p);
        }
    }
    if (e.At(e.W() + 220)) e.End();
}

// Three quarters: an orb at each of the first three members, then each loses three quarters of
// its HP and one more (half that with the gentle-damage switch on).
void Special3Of122(Enemy& e)
{
    constexpr int kGentleDamage = 23;
    if (e.At(60)) {
        e.Frame(14);
        e.Sound(96);
    }
    const int orb = e.Nth(90, 4, 3);
    if (orb >= 0 && MemberAlive(orb)) {
        gTargetCombatant = orb;
        e.SpawnOn(e.slot, EFFECT_HOMING_ORB, 2);
    }
    const int cut = e.Nth(270, 4, 3);
    if (cut >= 0 && MemberAlive(cut)) {
        gTargetCombatant = cut;
        int damage = static_cast<int>(static_cast<double>(ClampHp(PartyMember(cut))) * 0.75 + 1.0);
        if (CurrentSaveSlot().carrySwitches[kGentleDamage] != 0) damage /= 2;
        gCombatants[cut].hits[0] = damage;
        e.Hit();
    }
    if (e.At(e.W() + 280)) e.End();
}

// Its standing body is completed by parts (effects of kind 123, see the idle step).
constexpr TypeBase kBases115[] = {{115, 0}};
constexpr EnemyScript kScript115 = {.bases = kBases115, .stand = 6, .alt = 18, .flinch = 17,
                                    .hitRules = kHpGate | HitRule::HOME, .settle = Settle::STOP,
                                    .idle = Idle115, .hit = Hit115, .defeated = Defeated115,
                                    .attack = Attack115, .special = Special115,
                                    .special2 = Special2Of115, .special3 = Special3Of115,
                                    .entrance = Entrance115};

constexpr TypeBase kBases121[] = {{121, 0}};
constexpr EnemyScript kScript121 = {.bases = kBases121, .alt = 28, .flinch = 24, .hitRules = kHpGate,
                                    .flee = Flee121, .attack = Attack121, .special = Special121,
                                    .special2 = Special2Of121, .special3 = Special3Of121,
                                    .entrance = Entrance121, .death = Death121};

constexpr TypeBase kBases122[] = {{122, 0}};
constexpr EnemyScript kScript122 = {.bases = kBases122, .alt = 26, .flinch = 22, .hit = Hit122,
                                    .defeated = Defeated122, .attack = Attack122,
                                    .special = Special122, .special2 = Special2Of122,
                                    .special3 = Special3Of122, .special4 = Attack122,
                                    .entrance = Entrance122, .death = Death122};

}  // namespace

void RunEnemyActions115(int slot)
{
    RunEnemyScript(slot, kScript115);
}

void RunEnemyActions121(int slot)
{
    RunEnemyScript(slot, kScript121);
}

void RunEnemyActions122(int slot)
{
    // Frames from 34 on are drawn from its second picture.
    Actor& a = gActors[slot];
    a.sheet = a.frame < 34 ? 29 : 30;
    RunEnemyScript(slot, kScript122);
}
