// The parts of the battle not built yet: the screen, the upkeep, the phase machine and the party
// members' action scripts do nothing, and a battle is won only as far as the victory state goes.
#include "battle/battle.h"

void DrawBattle()
{
}

void TickBattle()
{
}

void UpdateBattle()
{
}

void RunMemberActions(int, int)
{
}

void CheckEnemiesDefeated(int)
{
    for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place)
        if (gTurnTimers[kFirstEnemy + place] != -1) return;
    gVictoryState = 1;
}
