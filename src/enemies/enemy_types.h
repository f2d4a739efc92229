// The stated values of the enemy type table, as its data file holds them (private to the
// enemies subsystem).
#pragma once

#include "enemies/enemies.h"

struct EnemyTypeRow {
    int type;
    int level;
    int maxHp;
    int attack;
    int defence;
    int speed;
    int ailmentPower;
    int ailmentResist;
    int reward;
    int reward2;
    int accessories[2];   // -1 none
    int materials[2];     // -1 none
};

struct EnemyTypeSpare {
    int type;
    int value;
};

constexpr int kEnemyTypeRowCount = 107;
constexpr int kEnemySpareACount = 16;
constexpr int kEnemySpareBCount = 4;
extern const EnemyTypeRow kEnemyTypeRows[kEnemyTypeRowCount];
extern const EnemyTypeSpare kEnemySpareA[kEnemySpareACount];
extern const EnemyTypeSpare kEnemySpareB[kEnemySpareBCount];
