// The records of the game being played and the data shared by every slot.
#include <cstring>

#include "state/state.h"

SaveSlot gSaveSlots[kSaveSlotRecords];
// Index of the record being played: SaveGame writes it, and GetMaxHp and GetLevel read through it,
// so code that fills or draws another record sets it briefly and restores it.
int gCurrentSlot;
CommonData gCommonData;
int32_t gPlayingLevel[64];

// Returns null for a bad dungeon, a floor outside the record's places, or an index past the 128
// entries; otherwise the entry's address.
int32_t* FloorRecordEntry(SaveSlot& slot, FloorRecord record, int dungeon, int floor, int n)
{
    constexpr int kDungeons = 6;
    constexpr int kFloorPlaces = 8;   // of the cleared and reached floors
    if (dungeon < 0 || dungeon >= kDungeons || floor < 0) return nullptr;
    int32_t* array = nullptr;
    int index = -1;
    switch (record) {
    case FloorRecord::TREASURE:
        array = slot.treasureTaken;
        index = 16 * dungeon + 2 * floor + n;
        break;
    case FloorRecord::CLEARED:
    case FloorRecord::REACHED:
        if (floor >= kFloorPlaces) return nullptr;
        array = record == FloorRecord::CLEARED ? slot.floorCleared : slot.floorReached;
        index = kFloorPlaces * dungeon + floor;
        break;
    case FloorRecord::SWITCH:
        array = slot.switchOn;
        // Dungeon 1, floor 2, n 3 gives 20 + 8 + 3 = 31.
        index = 20 * dungeon + 4 * floor + n;
        break;
    }
    return index >= 0 && index < 128 ? &array[index] : nullptr;
}

uint8_t (*FloorAutomap(SaveSlot& slot, int dungeon, int floor))[30]
{
    // Returns null outside six dungeons by six floors.
    if (dungeon < 0 || dungeon >= 6 || floor < 0 || floor >= 6) return nullptr;
    return slot.automap[dungeon][floor];
}
