// The battle's state: combatants, turn timers and registers.
#include <cstring>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

// One record and one turn timer per combatant, with party positions first and enemy places from
// kFirstEnemy, as PlaceType's subtraction expects.
Combatant gCombatants[kCombatants];
int gTurnTimers[kCombatants];

int gBattlePhase;
int gBattlePhaseTimer;
int gBattleKind;
int gActingCombatant;
int gTargetCombatant;
int gEnemyActionRunning;
int gEffectRunning;
int gActionExtraWait;
int gVictoryState;
int gVictoryTimer;
int gEscapeState;
int gEscapeTimer;
int gDefeatState;
int gDefeatTimer;
int gActionsPerTurn;
int gWaitChosen;
int gItemUsedThisTurn;
int gBattleMenuPage;
int gBattleCursor;
int gTargetCursor;
int gBattleSkill;
int gBattleTargetKind;
int gBattleItem;
int gCommandMenuShown;
int gActionEffectSerial;
int gEnemyAction;
int gEnemyActionPower;
int gEnemySkillName;
int gNameBannerState;
int gNameBannerTimer;
int gTurnElapsed;
int gBaseTurnDelay;
float gSpeedUpDelayFactor;
float gSpeedDownDelayFactor;
float gItemDelayFactor;
float gWaitDelayFactor;
int gEnemyCount;
int gBattleEnemyTypes[8];
int gReplacedEnemyTypes[8];
int gLastFallenEnemy;
int gMembersFallen;
int gRewardSum;
int gExpPool;
int gDropMaterials[8];
int gDropAccessories[8];
int gDoubleRewards;
int gFinalBossForm;
int gHpHidden;
int gHpHiddenFrames;
int gItemMessageShown;
int gRevengeCutInState;
int gRevengeCutInChar;
int gGuardReleases;
int gItemOutcome;
int gCommandEntryCount;
int gBattleItemStock[kBattleItemSlots];
int gBattleItemRows[kBattleItemSlots];

// No range check. An empty party entry reads negative, which is the value PartyCount stops at.
int PartyMember(int position)
{
    return CurrentSaveSlot().party[position];
}

int BattleDifficulty()
{
    // Clamped to 0..3 because it indexes the four entries of kEnemyHpFactors: 7 gives 3, and -1
    // gives 0.
    const int d = CurrentSaveSlot().options[GameOption::DIFFICULTY];
    return d < 0 ? 0 : d > 3 ? 3 : d;
}

const EnemyType& PlaceType(int combatant)
{
    const int place = combatant - kFirstEnemy;
    // A combatant outside the enemy places asks GetEnemyType for type -1.
    return GetEnemyType(place >= 0 && place < kEnemyPlaces ? gBattleEnemyTypes[place] : -1);
}

int BattlePartySize()
{
    const int n = GetPartySize();
    // Capped at 3, the number of party spots and turn-timer positions used for members.
    return n < 3 ? n : 3;
}

int BattleLivingMembers()
{
    int living = 0;
    for (int p = 0; p < BattlePartySize(); ++p)
        if (ClampHp(PartyMember(p)) > 0) ++living;
    return living;
}

int BattlePartyHasAccessory(int accessory)
{
    for (int p = 0; p < BattlePartySize(); ++p)
        if (HasAccessory(accessory, PartyMember(p))) return 1;
    return 0;
}

// The serial stamps the action with the current gActionSerial.
void RestartAction(int slot, int action)
{
    gActors[slot].action = action;
    gActors[slot].actionTime = -1;
    gActors[slot].actionSerial = gActionSerial;
}

int SpawnEffectOn(int slot, int kind, int param, int variant)
{
    // Only the argument order changes here: the effect kind and param change places for
    // SpawnEffectAt.
    return SpawnEffectAt(slot, 0, param, kind, variant);
}

int MemberStartTimer(int ch)
{
    return SysGetRand(60) + (HasAccessory(30, ch) ? 50 : 70);
}

void ResetBattleMenuState()
{
    gBattleCursor = 0;
    gTargetCursor = 0;
    gBattleMenuPage = 0;
}

void ResetBattleGlobals()
{
    // Everything becomes zero, including gActingCombatant and the enemy types. StartBattle and
    // ChooseFormation use -1 for "no actor" and "empty place", so this reset does not prepare a
    // battle; StartBattle must still run afterwards.
    std::memset(gCombatants, 0, sizeof gCombatants);
    std::memset(gTurnTimers, 0, sizeof gTurnTimers);
    gBattlePhase = 0;
    gBattlePhaseTimer = 0;
    gBattleKind = 0;
    gActingCombatant = 0;
    gTargetCombatant = 0;
    gEnemyActionRunning = 0;
    gEffectRunning = 0;
    gActionExtraWait = 0;
    gVictoryState = 0;
    gVictoryTimer = 0;
    gEscapeState = 0;
    gEscapeTimer = 0;
    gDefeatState = 0;
    gDefeatTimer = 0;
    gActionsPerTurn = 0;
    gWaitChosen = 0;
    gItemUsedThisTurn = 0;
    gBattleMenuPage = 0;
    gBattleCursor = 0;
    gTargetCursor = 0;
    gBattleSkill = 0;
    gBattleTargetKind = 0;
    gBattleItem = 0;
    gCommandMenuShown = 0;
    gActionEffectSerial = 0;
    gEnemyAction = 0;
    gEnemyActionPower = 0;
    gEnemySkillName = 0;
    gNameBannerState = 0;
    gNameBannerTimer = 0;
    gTurnElapsed = 0;
    gBaseTurnDelay = 0;
    gSpeedUpDelayFactor = 0.0f;
    gSpeedDownDelayFactor = 0.0f;
    gItemDelayFactor = 0.0f;
    gWaitDelayFactor = 0.0f;
    gEnemyCount = 0;
    std::memset(gBattleEnemyTypes, 0, sizeof gBattleEnemyTypes);
    std::memset(gReplacedEnemyTypes, 0, sizeof gReplacedEnemyTypes);
    gLastFallenEnemy = 0;
    gMembersFallen = 0;
    gRewardSum = 0;
    gExpPool = 0;
    std::memset(gDropMaterials, 0, sizeof gDropMaterials);
    std::memset(gDropAccessories, 0, sizeof gDropAccessories);
    gDoubleRewards = 0;
    gFinalBossForm = 0;
    gHpHidden = 0;
    gHpHiddenFrames = 0;
    gItemMessageShown = 0;
    gRevengeCutInState = 0;
    gRevengeCutInChar = 0;
    // The cut-in timer, the cut-in layers and gBossHpBand are also cleared here.
    gRevengeCutInTimer = 0;
    std::memset(gRevengeCutInLayers, 0, sizeof gRevengeCutInLayers);
    gGuardReleases = 0;
    gItemOutcome = 0;
    gCommandEntryCount = 0;
    gBossHpBand = 0;
    std::memset(gBattleItemStock, 0, sizeof gBattleItemStock);
    std::memset(gBattleItemRows, 0, sizeof gBattleItemRows);
}
