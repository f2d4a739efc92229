// Battle: the turn-timer battle, the party members' action scripts and the battle screen.
#pragma once

extern int gTargetCombatant;   // the combatant (and actor slot) the current action aims at

// One frame of the party actor in the slot, by its character's action script.
void RunMemberActions(int slot, int character);

// Start-of-run values of this subsystem's globals.
void ResetBattleGlobals();
