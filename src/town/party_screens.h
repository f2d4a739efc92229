// The party facility (its menu, the training and the accessory equipment) and the class change:
// their registers and the rules they are built on. Private to the town (and its tests).
#pragma once

#include "state/state.h"
#include "town/town_screens.h"

// The record being played, and the character in a party position of it.
inline SaveSlot& Slot() { return CurrentSaveSlot(); }
inline int MemberCharacter(int position) { return Slot().party[position]; }

// ---------------------------------------------------------------------------------------------
// Training

// Stats in the training's rows, which are also the indices of SaveSlot.training.
namespace TrainedStat {
enum : int {
    POWER = 0,
    EVASION = 1,
    MAGIC = 2,
    SPEED = 3,
    COUNT = 4,
};
}

extern int gTrainingPrices[TrainedStat::COUNT];   // of the selected member, every frame
extern int gTrainingGains[4][TrainedStat::COUNT]; // by party position: points bought this visit

// The price of one more point of `stat` for a character who bought `bought` points of it already
// (at most the largest int, so a huge count from a save file is simply never affordable).
int TrainingPrice(int stat, int bought);

void RunTraining();

// ---------------------------------------------------------------------------------------------
// Accessory equipment (also the dungeon menu's equipment page)

// The accessory slots of a character: 2, 3 from 3 class changes, 4 from 7.
int AccessorySlotCount(int ch);

// The equipment screen's own registers, apart from the town's menu registers so that the dungeon
// menu's stay as they are while it runs there.
extern int gEquipReady;    // 0: the screen sets itself up on its next frame
extern int gEquipState;    // EquipState
extern int gEquipSlot;     // slot cursor
extern int gEquipMember;   // party position
extern int gEquipCursor;   // entry of the accessory list
extern int gEquipList[kAccessoryRecipeRecords];   // accessories in stock, by id
extern int gEquipListCount;

namespace EquipState {
enum : int {
    SLOT = 0,        // choosing a member's slot
    ACCESSORY = 1,   // choosing the accessory for it
};
}

// ---------------------------------------------------------------------------------------------
// Class change

extern int gClassOptions[2];     // the classes offered to the selected member, -1 none
extern int gClassRequiredLevel;  // the level the selected member needs for the next change

// The level needed after `changes` changes (the highest level once no change is left).
int ClassChangeLevelAfter(int changes);
// The classes offered to character ch by the class tree (-1 none); both -1 when the tree offers
// nothing (six changes made, or a class line no change could have led to).
void ClassChangeOptionsOf(int ch, int options[2]);
// The same two for the member under the class change's cursor.
int GetClassChangeLevel();
void GetClassChangeOptions();

// Start-of-run values of the registers above.
void ResetPartyScreens();
