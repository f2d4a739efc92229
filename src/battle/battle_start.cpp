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

struct Spot {
    float x, y;
};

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

// Enemy HP by difficulty 0..3.
constexpr float kEnemyHpFactors[4] = {0.5f, 0.7f, 1.0f, 3.0f};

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

}  // namespace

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
    if (gBattleEnemyTypes[place] != -1) gReplacedEnemyTypes[place] = gBattleEnemyTypes[place];
    gBattleEnemyTypes[place] = type;
    // The place starts afresh: whatever its last occupant left is not the newcomer's.
    Combatant& e = gCombatants[c];
    e.gone = 0;
    e.revenge = 0;
    for (int& h : e.hits) h = -1;

    const Spot spot = kRowSpots[place];
    SpawnActor(c, ActorType::ENEMY, spot.x, spot.y, type, 0, 0, -1);
    gTurnTimers[c] = SysGetRand(60) + 130;

    const int hp = GetEnemyType(type).maxHp;
    switch (BattleDifficulty()) {
    case 0: e.hp = hp / 2; break;
    case 1: e.hp = MulTrunc(hp, 0.7f); break;
    case 2: e.hp = hp; break;
    default: e.hp = ClampToInt(int64_t(hp) * 3); break;
    }
    // The count never shrinks: a place beyond the new one still holds its enemy (or its reward).
    if (gEnemyCount < place + 1) gEnemyCount = place + 1;
}
