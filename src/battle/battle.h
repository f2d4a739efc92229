// Battle: the turn-timer battle, the party members' action scripts and the battle screen.
//
// A battle runs inside the dungeon frame while the dungeon's phase is BATTLE. Participants are
// combatants 0..15: 0..3 the party positions, 4..7 the enemy places 0..3, 8..15 never take part.
// Combatant c is actor record c, so a script that knows one knows the other.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/arithmetic.h"

// ---------------------------------------------------------------------------------------------
// Combatants

// The battle-only state of one participant.
struct Combatant {
    int hp;            // an enemy's current HP, 0 or less = down (members keep theirs in the save record)
    int pendingHp;     // a member's HP change still rolling in: > 0 damage, < 0 healing
    int hits[32];      // pending hits of the current action, -1 none
    int revenge;       // revenge gauge 0..100
    int skillPoints;   // 0..100
    int actNext;       // 1: takes the next turn regardless of the timers
    int actNextTurn;   // 1: its act-next turn runs, its timer lowered by its delay until the charge
    int gone;          // 1: left the battle without being beaten
    int up[16];        // stat-up counters in turn-timer ticks, by StatUp
    int down[16];      // stat-down counters, by StatDown
};

constexpr int kCombatants = 16;
constexpr int kPartyPositions = 4;
constexpr int kFirstEnemy = 4;   // combatant of enemy place 0
constexpr int kEnemyPlaces = 4;
constexpr int kHitEntries = 32;

extern Combatant gCombatants[kCombatants];
extern int gTurnTimers[kCombatants];   // ticks until each combatant's turn, -1 not taking part

// Whether combatant c takes part in the turns. A timer of -1 marks one that does not, except
// during an act-next turn: that lowers the acting combatant's timer by its delay in advance, and
// the timer can land on -1 with the combatant very much in the battle.
int InTurnOrder(int c);
// Takes combatant c out of the turns (a fall, a flight): its timer becomes -1.
void LeaveTurnOrder(int c);

// A combatant index that names a record (and an actor); others, -1 from an empty pick among
// them, name nobody.
inline bool IsCombatantIndex(int c)
{
    return c >= 0 && c < kCombatants;
}

// Index of Combatant.up. A counter acts while positive and ages by the ticks of each turn change,
// except UP_AUTO_REVIVE (a number of revivals).
namespace StatUp {
enum : int {
    UP_ATTACK = 0,        // damage dealt x 1.5
    UP_DEFENCE = 1,       // damage taken x 0.667
    UP_SPEED = 2,         // turn delay x 0.7
    UP_REGEN = 3,         // heals a twentieth at the start of its own turn
    UP_SURE_HIT = 5,      // hit chance 999
    UP_AUTO_REVIVE = 7,   // automatic revivals left; never ages
    UP_BARRIER = 8,       // the next hit is absorbed whole
    UP_GUARD = 9,         // damage taken x 0.5 until its owner's next turn
};
}

// Index of Combatant.down (index 7 never ages either).
namespace StatDown {
enum : int {
    DOWN_ATTACK = 0,     // damage dealt x 0.667
    DOWN_DEFENCE = 1,    // damage taken x 1.5
    DOWN_SPEED = 2,      // turn delay x 1.5 (only without UP_SPEED)
    DOWN_POISON = 3,     // loses a twentieth at the start of its own turn
    DOWN_SLEEP = 4,      // turns are skipped
    DOWN_DARKNESS = 5,   // hit chance 75 (a member) or 33 (an enemy)
};
}

// Actions of a party actor (its Actor.action).
namespace PartyAction {
enum : int {
    IDLE = 0,
    HIT = 1,
    INTRO = 2,
    DOWN = 3,
    VICTORY = 4,
    ESCAPE = 5,
    USE_ITEM = 6,
    SKILL_0 = 7,   // skill k is SKILL_0 + k, k = 0..7
    SPECIAL = 15,
    WALK_LEFT = 32,
    WALK_RIGHT = 33,
    WALK_UP = 34,
    WALK_DOWN = 35,
    REVIVED = 37,
};
}

// ---------------------------------------------------------------------------------------------
// Battle registers

namespace BattlePhase {
enum : int {
    BOSS_ENTRANCE = 0,
    INTRO = 1,
    TURN = 2,
    SKILL_TARGET = 3,
    ITEM_LIST = 4,
    ITEM_TARGET = 5,
    SKILL_RUNNING = 6,
    ITEM_RUNNING = 7,
    ENEMY_ACTION = 8,
    BOSS_DEATH = 9,
    TRANSFORM = 10,
    GUARDIAN_DEFEATED = 11,
};
}

namespace BattleKind {
enum : int {
    RANDOM = 0,    // music track 10; escape possible
    BOSS = 1,      // music track 11
    SPECIAL = 2,   // the music goes on; the boss entrance and the battle-start cut-in
};
}

extern int gBattlePhase;          // BattlePhase
extern int gBattlePhaseTimer;     // frames since the phase began (the first frame of a phase reads 1)
extern int gBattleKind;           // BattleKind of the coming or running battle, set by the dungeon
extern int gActingCombatant;      // whose turn it is; -1 until the first turn
extern int gTargetCombatant;      // the combatant the current hit, heal or effect applies to
extern int gEnemyActionRunning;   // 1 while an enemy's action runs
extern int gEffectRunning;        // 1 while a member's skill or item works
extern int gActionExtraWait;      // frames added to the end of every action: 40
extern int gVictoryState;         // 0 none, 1 won, 2 closing
extern int gVictoryTimer;
extern int gEscapeState;          // 0 none, 1 escaping, 2 closing
extern int gEscapeTimer;
extern int gDefeatState;          // 0 none, 1 wiped out, 2 closing
extern int gDefeatTimer;
extern int gActionsPerTurn;       // strikes of the acting member's skill 0: 1..4
extern int gWaitChosen;           // 1: the acting member waits (next delay x 0.25)
extern int gItemUsedThisTurn;     // 1: the acting member used an item (next delay x 0.5)
extern int gBattleMenuPage;       // 0 skills and the special, 1 escape / items / wait
extern int gBattleCursor;         // command menu cursor (and the item list's)
extern int gTargetCursor;         // an enemy place or a party position
extern int gBattleSkill;          // 0..7, 16 the special
extern int gBattleTargetKind;     // target kind of the chosen skill
extern int gBattleItem;
extern int gCommandMenuShown;     // 0 while V hides the command window
extern int gActionEffectSerial;   // effects the acting member's action spawned this turn
extern int gEnemyAction;          // EnemyAction chosen for the acting enemy
extern int gEnemyActionPower;     // percent applied to its damage
extern int gEnemySkillName;       // frame of the enemy skill name of the name banner
extern int gNameBannerState;      // 0 none, 1 showing, 2 closing
extern int gNameBannerTimer;
extern int gTurnElapsed;          // ticks taken off every timer at the last turn change
extern int gBaseTurnDelay;        // 200
extern float gSpeedUpDelayFactor;     // 0.7
extern float gSpeedDownDelayFactor;   // 1.5
extern float gItemDelayFactor;        // 0.5
extern float gWaitDelayFactor;        // 0.25
extern int gEnemyCount;               // enemy places in use, 1..4
extern int gBattleEnemyTypes[8];      // enemy type of places 0..3; 4..7 stay -1
extern int gReplacedEnemyTypes[8];    // type a place held before AddEnemy replaced it, -1 none
extern int gLastFallenEnemy;          // combatant of the enemy that fell or left last
extern int gMembersFallen;            // members that fell for good in this battle
extern int gRewardSum;
extern int gExpPool;
extern int gDropMaterials[8];         // -1 none
extern int gDropAccessories[8];
extern int gDoubleRewards;            // 1: rewards x 2 for this battle
extern int gFinalBossForm;            // 0 none, 1 the first form's death runs, 2 the second form fights
extern int gHpHidden;                 // 1: the members' HP displays are covered
extern int gHpHiddenFrames;           // frames of covering so far (the status panel counts them)
extern int gItemMessageShown;         // 1 while the random item's outcome message shows
extern int gRevengeCutInState;        // 0 none, 1 sliding in, 2 sliding out
extern int gRevengeCutInChar;         // the character whose revenge cut-in runs
extern int gRevengeCutInTimer;        // frames within the cut-in's state
// A picture of the revenge cut-in: its centre in the view, its scale and its turn (1/256 turns).
// The records outlive a cut-in: what a character's opening does not set keeps the last one's.
struct CutInLayer {
    float x, y, scale, angle;
};
extern CutInLayer gRevengeCutInLayers[3];   // the picture, the second picture, the text strip
extern int gGuardReleases;            // waits a 600-frame guard ended because their action never did
extern int gItemOutcome;              // the random item's outcome 0..5
extern int gBossHpBand;                // a boss's HP band: 0 high, 1 middle, 2 low (kept across battles)
extern int gCommandEntryCount;        // entries of the command page shown (CommandEntryCount)

// The item list of a member's turn, as BuildBattleItemList leaves it.
constexpr int kBattleItemSlots = 64;
extern int gBattleItemStock[kBattleItemSlots];   // by item: -1 none owned, else usable this visit
extern int gBattleItemRows[kBattleItemSlots];    // the item of each list row

// The character of party position p in the record being played.
int PartyMember(int position);
// DIFFICULTY of the record being played, 0..3.
int BattleDifficulty();
// Party positions that take part in a battle: the party size, at most 3 (a fourth position has
// no actor and no turn). The battle counts, draws, targets and shares over these alone.
int BattlePartySize();
// Members of those positions above 0 HP (each member's HP clamped first).
int BattleLivingMembers();
// 1 when a member of those positions wears the accessory (what a fourth position wears counts
// for nothing in a battle).
int BattlePartyHasAccessory(int accessory);

// Cursor registers of the command menu back to 0.
void ResetBattleMenuState();

// ---------------------------------------------------------------------------------------------
// Battle start and formation

// Sets up a whole battle: music, constants, registers, combatants, formation, first timers and
// the actors of the party and the enemies.
void StartBattle();
// Fills the enemy types, the count and the enemies' HP for the coming battle.
void ChooseFormation();
// Brings an enemy of the type into the first free place among 0..2; nothing when none is free.
void AddEnemy(int type);
// Where the enemy of a place stands (its actor's home), by the battle's layout: the type of place
// 0 and whether the battle is a guardian's.
struct BattleSpot {
    float x, y;
};
BattleSpot EnemySpot(int place);

// ---------------------------------------------------------------------------------------------
// Turn order

int GetTurnDelay(int combatant);   // ticks added after the combatant acted, at least 10
void StartNextTurn();              // charges the finished turn and begins the next
int CanEscape();                   // 1 when the escape command is allowed

// ---------------------------------------------------------------------------------------------
// Damage, hits and heals. "The target" is gTargetCombatant.

// Rolls one hit: the damage, 0 on a miss (or less with a defence above 255).
int ComputeDamage(int level, int defender, int power, int defence, int attacker, int accuracy);
void HitMember(int hitIndex, int sound);   // applies the target member's hit entry
void HitAllMembers();                      // entry 0 of every living member, with a spark
void HitEnemy(int combatant, int hitIndex, int wake);
void HealMember(int revive);               // heals the target member by its entry 0
void HealEnemy(int combatant, int amount, int revive);   // a combatant below 4 means place c
void SparkOnMember(int kind);
void SparkOnEnemy(int kind);
void RollStun(int combatant);              // one in two: asleep for 100 ticks
int RollAilment(int base, int first, int onMember, int second, int kind);   // 1 hit, 0 resisted
int PickRandomEnemy();                     // a living enemy's combatant, -1 none

// ---------------------------------------------------------------------------------------------
// The battle's frame (the dungeon frame runs them in this order while its phase is BATTLE), and
// the rest of the battle

void DrawBattle();
// The HP display of the member of a party position: the number, the maximum and the gauge by option 20.
void DrawMemberHp(int ch, int position);
// The cut-in before a SPECIAL battle, timed by gTransitionTimer (0 at the contact, the battle starts
// at 250); the dungeon's encounter effect draws it in place of its own.
void DrawBattleStartCutIn();
// The acting member's command window (which writes gCommandEntryCount first), the item list of
// ITEM_LIST (which builds the item rows) and the projected turn order along the bottom.
void DrawCommandMenu();
void DrawBattleItemList();
void DrawTurnOrder();
// The next eight turns as the turn order shows them: face icons, their combatants and the times
// projected, -1 after the last (each combatant taking part has three entries, sorted by time;
// equal times show the lower icon first).
void ProjectTurnOrder(int icons[8], int combatants[8], int at[8]);
// The panel of a won battle, timed by gVictoryTimer, and the reward figure it shows: the reward
// sum scaled by difficulty, accessory 12 and double rewards, shared among the living members.
void DrawBattleResults();
int ResultsRewardFigure();
void TickBattle();
void UpdateBattle();
// One frame of the party actor in the slot, by its character's action script.
void RunMemberActions(int slot, int character);
// Ends the battle as won once no enemy place in use has a turn timer other than -1; the slot is
// the enemy that fell or left last.
void CheckEnemiesDefeated(int fallenSlot);
// Hands a won or escaped battle back to the dungeon: a guardian's floor is cleared, the phase is
// EXPLORE again with the dungeon's music and the leader on the field.
void EndBattle();

// ---------------------------------------------------------------------------------------------
// The phase machine's choices, shared with the command window and the item list that show them

// Entries of the acting member's command page: page 1 has escape, items and wait; page 0 the
// learned skills, and the special as the last entry while the revenge gauge is 50 or more.
int CommandEntryCount();
// The skill-point cost factor of a character's cost-cutting accessories: 0.8 with accessory 36,
// 0.6 with 37, 0.4 with 38, else 1. The menu and the affordability test take the first worn in
// the order 36, 37, 38; the payment the first in the order 38, 37, 36.
float SkillCostFactorShown(int ch);
float SkillCostFactorPaid(int ch);
// The item list: gBattleItemStock of items 4 and up, gBattleItemRows and gMenuCount (the rows:
// every item owned, in item order, also one used up in this visit). Answers the number of rows.
int BuildBattleItemList();
// 1 when the item may be used with the target cursor on the party position.
int ItemTargetAccepted(int item, int position);
// Moves gTargetCursor over the party positions by the arrow keys.
void MoveChoiceCursor();
// 1 when the acting enemy's HP is at most percent of its type's HP (not scaled by difficulty).
int EnemyHpBelow(int percent);
// The acting enemy's action, its power and the name banner, by its type's rule.
void ChooseEnemyAction();
// The revenge cut-in of the acting member's special: started on confirming the special's target,
// stepped by the upkeep every frame (which hands the member the SPECIAL action once the pictures
// have slid out), and drawn by the battle screen through the function of the character.
void StartRevengeCutIn();
void StepRevengeCutIn();
void DrawRevengeCutIn0();
void DrawRevengeCutIn1();
void DrawRevengeCutIn2();
void DrawRevengeCutIn3();
void DrawRevengeCutIn4();

// ---------------------------------------------------------------------------------------------
// Victory, rewards, experience and defeat

void ComputeRewards();   // money, the experience pool, drops, kills, score and boss awards
void DistributeExp();    // one step of the experience pool into the living members
void LoseBattle();       // a wiped-out party back to the town
// The party is wiped out: the defeat music and banner, once. It begins in the frame the last
// fighting member falls, wherever that fall happens.
void BeginDefeat();

// Start-of-run values of this subsystem's globals: every test that resets them starts from a
// clean battle.
void ResetBattleGlobals();
