// The battle. Not built yet: party actors have no action script, and a battle is won only as far
// as the victory state goes.
#include "battle/battle.h"

#include <cstring>

int gTargetCombatant;
Combatant gCombatants[kCombatants];
int gTurnTimers[kCombatants];
int gBattleEnemyTypes[8];
int gEnemyCount;
int gActionExtraWait;
int gEnemyActionRunning;
int gEffectRunning;
int gBattlePhaseTimer;
int gLastFallenEnemy;
int gVictoryState;
int gHpHidden;
int gHpHiddenFrames;
int gFinalBossForm;

void RunMemberActions(int, int)
{
}

void CheckEnemiesDefeated(int)
{
    for (int place = 0; place < gEnemyCount && place < 4; ++place)
        if (gTurnTimers[4 + place] != -1) return;
    gVictoryState = 1;
}

void ResetBattleGlobals()
{
    gTargetCombatant = 0;
    std::memset(gCombatants, 0, sizeof gCombatants);
    std::memset(gTurnTimers, 0, sizeof gTurnTimers);
    std::memset(gBattleEnemyTypes, 0, sizeof gBattleEnemyTypes);
    gEnemyCount = 0;
    gActionExtraWait = 0;
    gEnemyActionRunning = 0;
    gEffectRunning = 0;
    gBattlePhaseTimer = 0;
    gLastFallenEnemy = 0;
    gVictoryState = 0;
    gHpHidden = 0;
    gHpHiddenFrames = 0;
    gFinalBossForm = 0;
}
