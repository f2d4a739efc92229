// What the boss scripts share (for the boss script files only).
#pragma once

#include "enemies/enemy_script.h"

// The HP of the boss's type before the difficulty factor, which its HP rules compare with.
int BossTypeHp(const Enemy& e);
// A shiver on the spot: the velocity set at age 1 flips on every even age.
void Shiver(Enemy& e, float speed);
// The battle screen shakes for this many frames.
void ShakeScreen(int frames);
// The end of an entrance: the party's introduction begins.
void EndEntrance(Enemy& e);
// Whether the enemy's turn rolled any damage for the target member (its hit-list entry 0).
bool TargetRolledAHit();
// The hit on the target and, when it rolled any damage, an impact on it.
void HitWithImpact(Enemy& e);
