// Enemies and effects: the enemy type table, enemy action scripts, effect behaviour scripts.
#pragma once

// Fills the enemy type table from its built-in data; every call writes the same values.
void InitEnemyTypes();
// One frame of the enemy actor in the slot, by its type's action script.
void RunEnemyActions(int slot, int type);
// One frame of the effect actor in the slot, by its kind's behaviour script.
void RunEffectActions(int kind, int slot);
