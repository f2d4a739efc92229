// The parts of the battle not built yet: the screen, the upkeep and the party members' action
// scripts do nothing, and the phase machine ends every battle at once as won, so the dungeon walk
// goes on.
#include "battle/battle.h"

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

void DrawBattle()
{
}

void TickBattle()
{
}

void UpdateBattle()
{
    EndBattle();
}

void EndBattle()
{
    for (int c = 0; c < kCombatants - 1; ++c) gCombatants[c] = Combatant{};
    SaveSlot& slot = CurrentSaveSlot();
    const int floor = 8 * gDungeonNo + gFloorNo;
    if (gDungeonEvent == DungeonEvent::BOSS && floor >= 0 && floor < 128) slot.floorCleared[floor] = 1;
    gHpHidden = 0;
    gDungeonPhase = DungeonPhase::EXPLORE;
    ClearAllActors();
    if (gBgmEnabled == 1) PlayBgm(gDungeonNo + 4, -1.0f);
    SpawnActor(0, ActorType::PARTY, 200.0f, 104.0f, slot.party[0], 0, 0, 0);
    gFinalBossForm = 0;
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
