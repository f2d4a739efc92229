// Enemies and effects: the enemy type table, enemy action scripts, effect behaviour scripts.
#pragma once

// Actions of an enemy actor (its Actor.action).
namespace EnemyAction {
enum : int {
    IDLE = 0,
    HIT = 1,
    ENTRANCE = 2,
    DEFEATED = 3,
    ATTACK = 7,
    SPECIAL = 8,
    SPECIAL_2 = 9,
};
}

// Behaviour kinds of effect actors (their Actor.kind) that other subsystems name.
namespace EffectKind {
enum : int {
    EFFECT_VANISH_CLOUD = 50,   // the cloud a fleeing enemy leaves
    EFFECT_BOSS_PART = 123,     // parts and shots of the guardian of enemy type 115
};
}

// Fills the enemy type table from its built-in data; every call writes the same values.
void InitEnemyTypes();
// One frame of the enemy actor in the slot, by its type's action script.
void RunEnemyActions(int slot, int type);
// One frame of the effect actor in the slot, by its kind's behaviour script.
void RunEffectActions(int kind, int slot);
