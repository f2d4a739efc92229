// Save files as bytes, for tests that write fixtures by hand and read back what the game wrote.
#pragma once

#include <cstdint>
#include <string>

constexpr size_t kSlotFileSize = 57360;
constexpr size_t kCommonFileSize = 25984;
constexpr size_t kAwardFileSize = 256;

inline void PutInt(std::string& bytes, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

inline int32_t GetInt(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(at + i))) << (8 * i);
    return static_cast<int32_t>(v);
}

// Byte offsets of a slot file, from the record's table: scalars, then array a at 128 + 512a.
constexpr size_t kSlotMoney = 0;
constexpr size_t kSlotInUse = 4;
constexpr size_t kSlotCleared = 28;
constexpr size_t kSlotPartyChanged = 36;
inline size_t SlotArray(int a, int entry) { return 128 + 512 * a + 4 * entry; }
constexpr int kPartyArray = 0;
constexpr int kExpArray = 1;
constexpr int kItemCountArray = 2;
constexpr int kStockArray = 4;
constexpr int kHpArray = 8;
constexpr int kAccessorySlotsArray = 9;
constexpr int kClassChangesArray = 10;
constexpr int kClassIdArray = 11;
constexpr int kTrainingArray = 12;
constexpr int kEnemyKillsArray = 13;
constexpr int kFloorClearedArray = 15;
constexpr int kFloorReachedArray = 17;
constexpr int kEventSeenArray = 18;
constexpr int kSkillLearnedArray = 19;
constexpr int kOptionsArray = 20;
constexpr int kCarryItemsArray = 21;
constexpr int kCarrySwitchesArray = 24;
inline size_t SlotRequest(int r, int field) { return 16512 + 16 * r + 4 * field; }
constexpr size_t kSlotAutomap = 24960;
