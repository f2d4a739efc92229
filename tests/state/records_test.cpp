// The save records are raw file images: a file's bytes laid over the record must land in the
// named fields. The fixtures put a distinct value at each byte position the format names.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "state/state.h"

namespace {

// Stores v little-endian, byte i taking bits 8i to 8i+7 of its unsigned form, so -7 lands as F9 FF
// FF FF; at + 4 must not pass the end of the vector.
void PutRecordInt(std::vector<uint8_t>& bytes, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

TEST(SaveRecords, SlotFileBytesLandInTheirFields)
{
    // The buffer must hold at least sizeof(SaveSlot) bytes, because the memcpy below copies that
    // many from it.
    std::vector<uint8_t> file(57360, 0);
    const int32_t scalars[10] = {1234567, 1, 99999, 3, 4000, 55, 50, 1, 777, 1};
    // The ten scalars fill bytes 0 to 39, four bytes apart, in the order the expectations check
    // them.
    for (int i = 0; i < 10; ++i) PutRecordInt(file, 4 * i, scalars[i]);
    // Entry 5 of every array a: 1000 * a + 5.
    for (int a = 0; a < 32; ++a) PutRecordInt(file, 128 + 512 * a + 4 * 5, 1000 * a + 5);
    // Written after the array loop, so party entry 0 becomes 3 while entry 5, at byte 148, keeps
    // the 5 from the loop.
    PutRecordInt(file, 128, 3);                    // party position 0
    // Requests start at byte 16512 and take 16 bytes each, with the reward as their third int and
    // done as their fourth; request 2's reward is at byte 16552.
    PutRecordInt(file, 16512 + 16 * 2 + 8, 9999);  // request 2 reward
    PutRecordInt(file, 16512 + 16 * 3 + 12, 1);    // request 3 done
    // 16576 is 16512 + 4 * 16, the byte just past four requests.
    PutRecordInt(file, 16576, -7);                 // first reserved int after the requests
    // 24960 + 900 * 29 + 870 + 28 = 51958: 900 bytes per floor, six floors per dungeon and rows of
    // 30 bytes, matching automap[4][5][29][28].
    file[24960 + 900 * (6 * 4 + 5) + 30 * 29 + 28] = 0xAB;   // dungeon 4, floor 5, cell (29, 28)
    // 24960 + 36 * 900 is exactly 57360, so this byte is automap[5][5][29][29] and the record ends
    // with the file.
    file[57359] = 0xCD;                                       // the last byte of the record

    // Static keeps the large record off the stack.
    static SaveSlot slot;
    // Works only if the struct has no padding and the platform stores ints little-endian like the
    // fixture.
    std::memcpy(&slot, file.data(), sizeof slot);

    EXPECT_EQ(slot.money, 1234567);
    EXPECT_EQ(slot.inUse, 1);
    EXPECT_EQ(slot.playFrames, 99999);
    EXPECT_EQ(slot.defeatCount, 3);
    EXPECT_EQ(slot.moneyEarned, 4000);
    EXPECT_EQ(slot.battleCount, 55);
    EXPECT_EQ(slot.requestBattles, 50);
    EXPECT_EQ(slot.cleared, 1);
    EXPECT_EQ(slot.clearScore, 777);
    EXPECT_EQ(slot.partyChanged, 1);

    EXPECT_EQ(slot.party[0], 3);
    const int32_t* arrays[] = {slot.party, slot.exp, slot.itemCount, slot.reservedArray3,
                               slot.accessoryStock, slot.accessoryFound, slot.materialStock,
                               slot.materialFound, slot.hp, slot.accessorySlots, slot.classChanges,
                               slot.classId, slot.training, slot.enemyKills, slot.treasureTaken,
                               slot.floorCleared, slot.switchOn, slot.floorReached, slot.eventSeen,
                               slot.skillLearned, slot.options, slot.carryItems, slot.classBonus,
                               slot.lastCommand, slot.carrySwitches};
    // The list is in file order, so array a holds 1000a + 5; array 24, carrySwitches, holds 24005.
    for (int a = 0; a < 25; ++a) EXPECT_EQ(arrays[a][5], 1000 * a + 5) << "array " << a;
    // Arrays 25 to 31 are the rows 0 to 6 of reservedArrays.
    for (int a = 25; a < 32; ++a) EXPECT_EQ(slot.reservedArrays[a - 25][5], 1000 * a + 5);
    // Only entry 5 of the options array was written, so this checks that BGM_VOLUME indexes a
    // different entry.
    EXPECT_EQ(slot.options[GameOption::BGM_VOLUME], 0);
    EXPECT_EQ(slot.requests[2].reward, 9999);
    EXPECT_EQ(slot.requests[3].done, 1);
    EXPECT_EQ(slot.reservedTail[0], -7);
    EXPECT_EQ(slot.automap[4][5][29][28], 0xAB);
    // Comparing with 0xCD rather than -51 requires an unsigned byte element type.
    EXPECT_EQ(slot.automap[5][5][29][29], 0xCD);
}

TEST(SaveRecords, CommonDataBytesLandInTheirFields)
{
    std::vector<uint8_t> file(25984, 0);
    // windowPos uses the x * 10,000 + y form, here x 1200 and y 300.
    const int32_t named[6] = {5, 9999999, 123, 2, 1200 * 10000 + 300, 2};
    for (int i = 0; i < 6; ++i) PutRecordInt(file, 4 * i, named[i]);
    PutRecordInt(file, 192, 42);
    PutRecordInt(file, 240, 4);
    PutRecordInt(file, 244, 1);
    // optionDefaults starts at byte 248, so entry 2 is at byte 256.
    PutRecordInt(file, 248 + 8, 3);       // optionDefaults[2]
    PutRecordInt(file, 640 + 4 * 29, 1);  // shopOwned[29]
    PutRecordInt(file, 1152 + 4 * 63, 1); // bgmHeard[63]
    // 25980 = 1408 + 4 * 6143, which makes it the last entry of reserved1408.
    PutRecordInt(file, 25980, -1);        // the last reserved int

    static CommonData common;
    std::memcpy(&common, file.data(), sizeof common);

    EXPECT_EQ(common.lastSlot, 5);
    EXPECT_EQ(common.syega, 9999999);
    EXPECT_EQ(common.syegaEarned, 123);
    EXPECT_EQ(common.awardsBought, 2);
    EXPECT_EQ(common.windowPos, 1200 * 10000 + 300);
    EXPECT_EQ(common.windowSize, 2);
    EXPECT_EQ(common.resetMarker, 42);
    EXPECT_EQ(common.bgmVolume, 4);
    EXPECT_EQ(common.seVolume, 1);
    EXPECT_EQ(common.optionDefaults[2], 3);
    EXPECT_EQ(common.shopOwned[29], 1);
    // The neighbouring purchase stays 0, which shows that each entry takes its own four bytes.
    EXPECT_EQ(common.shopOwned[28], 0);
    EXPECT_EQ(common.bgmHeard[63], 1);
    EXPECT_EQ(common.reserved1408[6143], -1);
}
