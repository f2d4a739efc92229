// Battle start and formation: the enemies a battle brings, where they stand, and the companions
// an enemy calls in.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

using Spot = BattleSpot;

// Enemy actor positions, by place.
constexpr Spot kFourSpots[4] = {{280, 148}, {210, 140}, {280, 190}, {340, 120}};
constexpr Spot kTwoGuardianSpots[2] = {{230, 140}, {315, 175}};
constexpr Spot kRowSpots[3] = {{230, 130}, {280, 170}, {330, 140}};   // also AddEnemy's places

// The guardian formations of the floors that have more than one enemy.
struct GuardianFormation {
    int dungeon, floor;
    int count;
    int types[4];
};
constexpr GuardianFormation kGuardianFormations[] = {
    {0, 0, 4, {100, 3, 3, 3}},
    {0, 1, 2, {101, 101}},
    {1, 2, 3, {106, 106, 106}},
    {3, 0, 2, {112, 112}},
    {3, 1, 2, {113, 113}},
    {4, 2, 3, {118, 118, 118}},
    {4, 3, 2, {119, 119}},
};

void ChooseGuardians()
{
    gEnemyCount = 1;
    gBattleEnemyTypes[0] = 100 + 4 * gDungeonNo + gFloorNo;
    for (const GuardianFormation& f : kGuardianFormations) {
        if (f.dungeon != gDungeonNo || f.floor != gFloorNo) continue;
        gEnemyCount = f.count;
        for (int i = 0; i < f.count; ++i) gBattleEnemyTypes[i] = f.types[i];
    }
    if (gFinalBossForm != 0 && gBattleEnemyTypes[0] == 121) gBattleEnemyTypes[0] = 122;
}

void ChooseMonsters()
{
    if (gDungeonNo < 4 && gFloorNo % 4 == 0)
        gEnemyCount = 1 + SysGetRand(2);
    else
        gEnemyCount = 2 + SysGetRand(1);
    for (int i = 0; i < gEnemyCount; ++i)
        gBattleEnemyTypes[i] = 16 * gDungeonNo + 4 * gFloorNo + SysGetRand(3);
    if (gDungeonNo == 4 && gFloorNo == 0 && gBattleEnemyTypes[1] == 67)
        gBattleEnemyTypes[1] = 64 + SysGetRand(2);
    if (gDungeonNo == 4 && gFloorNo == 3) {
        // Place 1 keeps its 77.
        if (gBattleEnemyTypes[0] == 77) gBattleEnemyTypes[0] = 78 + SysGetRand(1);
        if (gBattleEnemyTypes[2] == 77) gBattleEnemyTypes[2] = 78 + SysGetRand(1);
    }
    for (int i = 0; i < 3; ++i) {
        if (gBattleEnemyTypes[i] != 75) continue;
        const int led[4] = {75, 73, 73, 73};
        for (int k = 0; k < 4; ++k) gBattleEnemyTypes[k] = led[k];
        gEnemyCount = 4;
        break;
    }
}

// Party actors: position p at its place, actor type 24 + p.
constexpr Spot kPartySpots[3] = {{120, 150}, {60, 110}, {60, 190}};

constexpr int kAccessoryAutoRevive = 39;

}  // namespace

// Where the enemy of a place stands: by the type of place 0 in a guardian battle, else by the
// number of enemies. (Each layout has a spot for every place its formations fill.)
Spot EnemySpot(int place)
{
    const int lead = gBattleEnemyTypes[0];
    if (gDungeonEvent == DungeonEvent::BOSS) {
        switch (lead) {
        case 100: return kFourSpots[place];
        case 101: case 112: case 113: case 119: return kTwoGuardianSpots[place % 2];
        case 106: case 118: return kRowSpots[place % 3];
        case 103: return {280, 160};
        case 107: case 110: return {280, 110};
        case 111: case 115: return {280, 138};
        case 121: case 122: return {276, 154};
        default: return {280, 148};
        }
    }
    if (lead == 75) return kFourSpots[place];
    return kRowSpots[place % 3];
}

void StartBattle()
{
    SaveSlot& slot = CurrentSaveSlot();
    if (gBgmEnabled == 1) {
        if (gBattleKind == BattleKind::RANDOM) PlayBgm(10, -1.0f);
        if (gBattleKind == BattleKind::BOSS) PlayBgm(11, -1.0f);
    }
    ClearAllActors();
    gSpeedUpDelayFactor = 0.7f;
    gSpeedDownDelayFactor = 1.5f;
    gItemDelayFactor = 0.5f;
    gWaitDelayFactor = 0.25f;
    slot.battleCount = AddSaturated(slot.battleCount, 1);

    gMembersFallen = 0;
    gItemMessageShown = 0;
    gHpHiddenFrames = 0;
    gHpHidden = 0;
    gBattlePhaseTimer = 0;
    gEscapeState = 0;
    gEscapeTimer = 0;
    gDefeatTimer = 0;
    gDefeatState = 0;
    gVictoryTimer = 0;
    gVictoryState = 0;
    gLastFallenEnemy = 0;
    gDoubleRewards = 0;
    gActionExtraWait = 40;
    gBaseTurnDelay = 200;

    for (int c = 0; c < kCombatants - 1; ++c) {
        gCombatants[c] = Combatant{};
        gCombatants[c].skillPoints = 50;
        for (int& h : gCombatants[c].hits) h = -1;
    }

    ChooseFormation();

    // First turns. An enemy place whose type has no HP (a type no table defines) is absent: it
    // never acts and, being gone, gives no reward.
    for (int& t : gTurnTimers) t = -1;
    const int members = BattlePartySize();
    for (int p = 0; p < members; ++p) {
        const int ch = PartyMember(p);
        if (ClampHp(ch) > 0) gTurnTimers[p] = MemberStartTimer(ch);
    }
    int present = 0;
    for (int i = 0; i < gEnemyCount; ++i) {
        const int c = kFirstEnemy + i;
        if (gCombatants[c].hp > 0) {
            gTurnTimers[c] = SysGetRand(60) + 90;
            ++present;
        } else {
            gCombatants[c].gone = 1;
        }
    }
    gActingCombatant = -1;

    ClearAllActors();
    for (int p = 0; p < 3; ++p) {
        if (p > 0 && p >= members) break;
        SpawnActor(p, ActorType::PARTY + p, kPartySpots[p].x, kPartySpots[p].y, PartyMember(p), 0,
                   0, -1);
    }
    for (int p = 0; p < members; ++p) {
        const int ch = PartyMember(p);
        if (ClampHp(ch) <= 0) {
            RestartAction(p, PartyAction::DOWN);
            continue;   // a fallen member has no revival to keep
        }
        Combatant& m = gCombatants[p];
        for (int k = 0; k < 4; ++k)
            if (slot.accessorySlots[4 * ch + k] == kAccessoryAutoRevive) ++m.up[StatUp::UP_AUTO_REVIVE];
        if (m.up[StatUp::UP_AUTO_REVIVE] > 0) SpawnEffectOn(p, EffectKind::EFFECT_REVIVE_AURA, 0, p);
    }

    for (int i = 0; i < gEnemyCount; ++i) {
        const int c = kFirstEnemy + i;
        if (gCombatants[c].hp <= 0) continue;
        const Spot spot = EnemySpot(i);
        SpawnActor(c, ActorType::ENEMY, spot.x, spot.y, gBattleEnemyTypes[i], 0, 0, -1);
    }
    if (gDungeonEvent == DungeonEvent::BOSS && gBattleEnemyTypes[0] == 107)
        for (int v = 0; v < 6; ++v) SpawnEffectOn(kFirstEnemy, EffectKind::EFFECT_BOSS_PIECE, 0, v);
    for (int c = kFirstEnemy; c < kFirstEnemy + kEnemyPlaces; ++c)
        if (gActors[c].active > 0) RestartAction(c, EnemyAction::IDLE);

    gBattlePhase = gBattleKind == BattleKind::SPECIAL ? BattlePhase::BOSS_ENTRANCE : BattlePhase::INTRO;
    // A battle without any enemy present is won before it begins: it skips its opening and shows
    // the results at once, as any victory does.
    if (present == 0) CheckEnemiesDefeated(kFirstEnemy);
    if (gVictoryState != 0) gBattlePhase = BattlePhase::TURN;
}

void ChooseFormation()
{
    for (int i = 0; i < 8; ++i) {
        gBattleEnemyTypes[i] = -1;
        gReplacedEnemyTypes[i] = -1;
    }
    if (gDungeonEvent == DungeonEvent::BOSS)
        ChooseGuardians();
    else if (gDungeonEvent == DungeonEvent::MONSTER)
        ChooseMonsters();
    else
        return;
    const float factor = kEnemyHpFactors[BattleDifficulty()];
    for (int i = 0; i < gEnemyCount; ++i)
        gCombatants[kFirstEnemy + i].hp = MulTrunc(GetEnemyType(gBattleEnemyTypes[i]).maxHp, factor);
}

void AddEnemy(int type)
{
    int place = 0;
    while (place < 3 && gCombatants[kFirstEnemy + place].hp > 0) ++place;
    if (place == 3) return;
    const int c = kFirstEnemy + place;
    ClearActor(c);
    // The place's first enemy is the one its rewards count: a second summon into the same place
    // must not record the first summon in its stead.
    if (gBattleEnemyTypes[place] != -1 && gReplacedEnemyTypes[place] == -1)
        gReplacedEnemyTypes[place] = gBattleEnemyTypes[place];
    gBattleEnemyTypes[place] = type;
    // The place starts afresh: whatever its last occupant left is not the newcomer's.
    Combatant& e = gCombatants[c];
    e.gone = 0;
    e.revenge = 0;
    for (int& h : e.hits) h = -1;

    const Spot spot = kRowSpots[place];
    SpawnActor(c, ActorType::ENEMY, spot.x, spot.y, type, 0, 0, -1);
    gTurnTimers[c] = SysGetRand(60) + 130;

    // Halved on difficulty 0 (rounded down), x 0.7 truncated, unchanged, tripled.
    e.hp = MulTrunc(GetEnemyType(type).maxHp, kEnemyHpFactors[BattleDifficulty()]);
    // The count never shrinks: a place beyond the new one still holds its enemy (or its reward).
    if (gEnemyCount < place + 1) gEnemyCount = place + 1;
}
