// Battle: the turn-timer battle, the party members' action scripts and the battle screen.
#pragma once

extern int gTargetCombatant;   // the combatant (and actor slot) the current action aims at

// The battle-only state of one participant. Combatant c is actor record c: 0..3 the party
// positions, 4..7 the enemy places, 8..15 never take part.
struct Combatant {
    int hp;            // an enemy's current HP (members keep theirs in the save record)
    int pendingHp;     // a member's HP change still rolling onto the save record
    int hits[32];      // pending hits of the current action, -1 none
    int revenge;       // revenge gauge 0..100
    int skillPoints;   // 0..100
    int actNext;       // 1: takes the next turn regardless of the timers
    int gone;          // 1: left the battle without being beaten
    int up[16];        // stat-up counters in turn-timer ticks, by StatUp
    int down[16];      // stat-down counters, by StatDown
};

constexpr int kCombatants = 16;
extern Combatant gCombatants[kCombatants];
extern int gTurnTimers[kCombatants];   // ticks until each combatant's turn, -1 not taking part
extern int gBattleEnemyTypes[8];       // enemy type of enemy places 0..3; 4..7 stay -1
extern int gEnemyCount;                // enemy places in use
extern int gActionExtraWait;           // frames added to the end of every action; 40 in battle
extern int gEnemyActionRunning;        // 1 while an enemy's action runs
extern int gEffectRunning;             // 1 while a member's skill or item works
extern int gBattlePhaseTimer;          // frames since the battle's phase began
extern int gLastFallenEnemy;           // combatant index of the enemy that fell or left last
extern int gVictoryState;              // 0 none, 1 won, 2 closing
extern int gHpHidden;                  // 1: the members' HP displays are covered
extern int gHpHiddenFrames;            // frames of covering so far (the status panel counts them)
extern int gFinalBossForm;             // 0 none, 1 second form due, 2 transformed

// One frame of the party actor in the slot, by its character's action script.
void RunMemberActions(int slot, int character);
// Ends the battle as won once no enemy place in use has a turn timer other than -1; the slot is
// the enemy that fell or left last.
void CheckEnemiesDefeated(int fallenSlot);

// Start-of-run values of this subsystem's globals.
void ResetBattleGlobals();
