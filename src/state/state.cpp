// The records of the game being played and the data shared by every slot.
#include <cstring>

#include "state/state.h"

SaveSlot gSaveSlots[kSaveSlotRecords];
int gCurrentSlot;
CommonData gCommonData;
int32_t gPlayingLevel[64];
