// The battle. Not built yet: party actors have no action script.
#include "battle/battle.h"

int gTargetCombatant;

void RunMemberActions(int, int)
{
}

void ResetBattleGlobals()
{
    gTargetCombatant = 0;
}
