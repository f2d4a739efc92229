// Values a save file hands the game as indices, bounds, multipliers or flags are put in range as
// the file is loaded; reserved values are kept as the file has them.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/log.h"
#include "state/save_bytes.h"
#include "state/save_fields.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

// The order of the kinds indexes kRecordPaths, kRecordSizes and the records in Loaded, and it
// matches save_fields::File.
enum RecordKind { SLOT_RECORD, COMMON_RECORD, AWARD_RECORD };

struct Value {
    RecordKind kind;
    size_t at;
    int32_t value;
};

// stored goes into the file and loaded is what the record must hold at the same byte after the
// load. A difference means a correction, which must log a line naming the file. The context is
// written before stored, so stored wins if both name the same byte.
struct Case {
    const char* what;
    Value stored;
    int32_t loaded;
    Value context = {SLOT_RECORD, 0, 0};   // a further value written first (money 0 by default)
};

const char* const kRecordPaths[] = {"SaveData/SaveData00.dat", "SaveData/CommonData.dat", "SaveData/PlayingLevel.dat"};
const size_t kRecordSizes[] = {kSlotFileSize, kCommonFileSize, kAwardFileSize};

// Reads the four bytes at byte at of the loaded record through memcpy, so at needs no alignment;
// at + 4 must not pass the record's size.
int32_t Loaded(RecordKind kind, size_t at)
{
    const void* records[] = {&gSaveSlots[0], &gCommonData, gPlayingLevel};
    int32_t v;
    std::memcpy(&v, static_cast<const char*>(records[kind]) + at, 4);
    return v;
}

// The byte of option o, entry o of array 20.
size_t Option(int o) { return SlotArray(kOptionsArray, o); }

class SaveChecks : public GameFixture {};

}  // namespace

TEST_F(SaveChecks, OutOfRangeValuesAreCorrectedAsTheyAreLoaded)
{
    const size_t inUse = 4;
    // Cases with a context test ranges that depend on another field. For example, requestBattles
    // 50 with battleCount 10 loads as 10. Difficulty 3 stays only with carry switch 7 set. Request
    // 1's material 58 is past the last material (57), so it loads as material 0 with done set; two
    // cases check the two results of the same file.
    const Case cases[] = {
        {"a party entry past the characters ends the party", {SLOT_RECORD, SlotArray(kPartyArray, 1), 5}, -1},
        {"a game in use keeps a leader", {SLOT_RECORD, SlotArray(kPartyArray, 0), 5}, 0, {SLOT_RECORD, inUse, 1}},
        {"an unused slot may have none", {SLOT_RECORD, SlotArray(kPartyArray, 0), -1}, -1},
        {"a party entry below -1", {SLOT_RECORD, SlotArray(kPartyArray, 3), -2}, -1},
        {"an accessory past the recipes", {SLOT_RECORD, SlotArray(kAccessorySlotsArray, 31), 45}, -1},
        {"a negative accessory", {SLOT_RECORD, SlotArray(kAccessorySlotsArray, 0), -7}, -1},
        {"the last accessory", {SLOT_RECORD, SlotArray(kAccessorySlotsArray, 0), 44}, 44},
        {"a class past the classes", {SLOT_RECORD, SlotArray(kClassIdArray, 2), 8}, 0},
        {"a negative class", {SLOT_RECORD, SlotArray(kClassIdArray, 7), -1}, 0},
        {"negative class changes", {SLOT_RECORD, SlotArray(10, 0), -3}, 0},
        {"class changes past six: the status panel draws a mark for each", {SLOT_RECORD, SlotArray(10, 2), 10000000}, 6},
        {"the sixth class change is kept", {SLOT_RECORD, SlotArray(10, 4), 6}, 6},
        {"a negative last command", {SLOT_RECORD, SlotArray(23, 1), -1}, 0},
        {"negative HP", {SLOT_RECORD, SlotArray(kHpArray, 0), -10}, 0},
        {"negative gold", {SLOT_RECORD, 0, -1}, 0},
        {"gold past its cap", {SLOT_RECORD, 0, INT32_MAX}, 9999999},
        {"negative experience: the status panel subtracts it", {SLOT_RECORD, SlotArray(1, 3), INT32_MIN}, 0},
        {"the experience of a record past the characters is kept", {SLOT_RECORD, SlotArray(1, 9), -5}, -5},
        {"an accessory stock past 99", {SLOT_RECORD, SlotArray(4, 10), 1000}, 99},
        {"a material stock past 99", {SLOT_RECORD, SlotArray(6, 3), 100}, 99},
        {"negative training points", {SLOT_RECORD, SlotArray(12, 8 * 1 + 3), -1}, 0},
        {"a reserved training entry is kept", {SLOT_RECORD, SlotArray(12, 8 * 1 + 5), -1}, -1},
        {"a negative class bonus", {SLOT_RECORD, SlotArray(22, 4 * 2 + 1), INT32_MIN}, 0},
        {"a reserved class bonus entry is kept", {SLOT_RECORD, SlotArray(22, 4 * 2 + 2), -1}, -1},
        {"requests renewed at a later battle than the last", {SLOT_RECORD, 24, 50}, 10, {SLOT_RECORD, 20, 10}},
        {"negative play time", {SLOT_RECORD, 8, INT32_MIN}, 0},
        {"a negative item count", {SLOT_RECORD, SlotArray(2, 20), -1}, 0},
        {"a negative material stock", {SLOT_RECORD, SlotArray(6, 57), -99}, 0},
        {"in use as a flag", {SLOT_RECORD, inUse, 7}, 1},
        {"cleared as a flag", {SLOT_RECORD, 28, -1}, 1},
        {"the clear bonus switch multiplies: a flag", {SLOT_RECORD, SlotArray(kCarrySwitchesArray, 10), 5}, 1},
        {"the level-cap item as a flag", {SLOT_RECORD, SlotArray(kCarryItemsArray, 0), 2}, 1},
        {"a story event seen as a flag", {SLOT_RECORD, SlotArray(18, 3), 9}, 1},
        {"difficulty 3 without its switch", {SLOT_RECORD, Option(17), 3}, 2},
        {"difficulty 3 with its switch", {SLOT_RECORD, Option(17), 3}, 3, {SLOT_RECORD, SlotArray(kCarrySwitchesArray, 7), 1}},
        {"difficulty 4", {SLOT_RECORD, Option(17), 4}, 2, {SLOT_RECORD, SlotArray(kCarrySwitchesArray, 7), 1}},
        {"a mini-map setting past 2", {SLOT_RECORD, Option(19), 3}, 0},
        {"an HP display past 3", {SLOT_RECORD, Option(20), 4}, 3},
        {"automatic move as 0 or 1", {SLOT_RECORD, Option(21), 2}, 1},
        {"no automatic save as 0 or 1", {SLOT_RECORD, Option(24), -1}, 0},
        {"a music volume past 4", {SLOT_RECORD, Option(28), 9}, 4},
        {"a negative effect volume", {SLOT_RECORD, Option(29), -1}, 0},
        {"a reserved option is kept", {SLOT_RECORD, Option(5), 777}, 777},
        {"a request for no material is done", {SLOT_RECORD, SlotRequest(1, 3), 0}, 1, {SLOT_RECORD, SlotRequest(1, 0), 58}},
        {"and asks for material 0", {SLOT_RECORD, SlotRequest(1, 0), 58}, 0},
        {"a request count past 11", {SLOT_RECORD, SlotRequest(2, 1), 12}, 11},
        {"a reward past 9,999", {SLOT_RECORD, SlotRequest(3, 2), 10000}, 9999},
        {"a reserved int is kept", {SLOT_RECORD, 16576, -5}, -5},
        {"a last slot past 5", {COMMON_RECORD, 0, 6}, 0},
        {"a negative last slot", {COMMON_RECORD, 0, -1}, 0},
        {"negative syega", {COMMON_RECORD, 4, -100}, 0},
        {"syega past its cap", {COMMON_RECORD, 4, INT32_MAX}, 9999999},
        {"a window position left of the screen", {COMMON_RECORD, 16, -5}, 0},
        {"a window size past 2", {COMMON_RECORD, 20, 3}, 0},
        {"a music volume past 4 at the title", {COMMON_RECORD, 240, 5}, 2},
        {"a negative effect volume at the title", {COMMON_RECORD, 244, -1}, 2},
        {"a shop purchase as a flag", {COMMON_RECORD, 640 + 4 * 3, 2}, 1},
        {"the reset marker is kept", {COMMON_RECORD, 192, 99}, 99},
        {"an award as a flag", {AWARD_RECORD, 4 * 5, 2}, 1},
        {"ALL_AWARDS as a flag", {AWARD_RECORD, 4 * 23, -1}, 1},
        {"a reserved entry is kept", {AWARD_RECORD, 4 * 40, 7}, 7},
    };
    // Each case starts from reset globals, an empty log and no SaveData directory, so no file or
    // log line from one case reaches the next.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ResetStateGlobals();
        KitLogClearMemory();
        std::filesystem::remove_all("SaveData");
        // All three files are written in every case, zero-filled except for the case's values.
        for (int kind = 0; kind < 3; ++kind) {
            std::string bytes(kRecordSizes[kind], '\0');
            // A valid common data: the title volumes of a reset.
            if (kind == COMMON_RECORD) {
                PutInt(bytes, 240, 2);
                PutInt(bytes, 244, 2);
            }
            // A context value must be in range whenever the case expects no correction; otherwise
            // its own log line for the same file would make logged true.
            if (k.context.kind == kind) PutInt(bytes, k.context.at, k.context.value);
            if (k.stored.kind == kind) PutInt(bytes, k.stored.at, k.stored.value);
            WriteFile(kRecordPaths[kind], bytes);
        }
        // The other slots too, so that the load only reads.
        for (int i = 1; i < 6; ++i)
            WriteFile("SaveData/SaveData0" + std::to_string(i) + ".dat", std::string(kSlotFileSize, '\0'));
        LoadAllSaveData();
        EXPECT_EQ(Loaded(k.stored.kind, k.stored.at), k.loaded);
        // A correction is expected exactly when the loaded value differs from the stored one. Only
        // lines that begin with the stored value's path and ": " count, so lines about other files
        // do not matter.
        const bool corrected = k.loaded != k.stored.value;
        bool logged = false;
        for (const std::string& line : KitLogLines())
            logged = logged || line.find(std::string(kRecordPaths[k.stored.kind]) + ": ") == 0;
        EXPECT_EQ(logged, corrected);
    }
}

// Every field of the three files at once at the worst values a damaged file can hand the game:
// each lands in its range of the table, the kept ones as the file has them.
TEST_F(SaveChecks, EveryFieldAtItsWorstValueLoadsInTheRangeOfTheTable)
{
    using save_fields::Field;
    using save_fields::kFields;
    // All three worst values are non-zero, so every flag loads as 1, and -1 is also the party
    // terminator and in the range of some fields.
    for (const int32_t worst : {INT32_MAX, INT32_MIN, -1}) {
        SCOPED_TRACE(worst);
        ResetStateGlobals();
        std::filesystem::remove_all("SaveData");
        for (int kind = 0; kind < 3; ++kind) {
            std::string bytes(kRecordSizes[kind], '\0');
            // Every four-byte word gets the worst value, including the auto-map bytes and the
            // reserved ints.
            for (size_t at = 0; at < bytes.size(); at += 4) PutInt(bytes, at, worst);
            WriteFile(kRecordPaths[kind], bytes);
        }
        // Slots 1 to 5 get byte-for-byte copies of the slot 0 file.
        for (int i = 1; i < 6; ++i) WriteFile("SaveData/SaveData0" + std::to_string(i) + ".dat", ReadFile(kRecordPaths[SLOT_RECORD]));
        LoadAllSaveData();

        // Raw byte views in SLOT, COMMON, AWARDS order, so f.file indexes both this array and
        // files.
        const char* records[] = {reinterpret_cast<const char*>(&gSaveSlots[0]),
                                 reinterpret_cast<const char*>(&gCommonData),
                                 reinterpret_cast<const char*>(gPlayingLevel)};
        const std::string files[] = {ReadFile(kRecordPaths[SLOT_RECORD]), ReadFile(kRecordPaths[COMMON_RECORD]), ReadFile(kRecordPaths[AWARD_RECORD])};
        for (const Field& f : kFields) {
            SCOPED_TRACE(f.name);
            for (int g = 0; g < f.groups; ++g)
                for (int e = 0; e < f.count; ++e) {
                    // For example, training for character 1, entry 2 is at 6272 + 32 + 8 = 6312,
                    // where Array(12) is 6272 and groupStep is 32.
                    const size_t at = f.at + g * f.groupStep + size_t(e) * size_t(f.entrySize);
                    // The one-byte auto-map entries are compared raw with the bytes the files hold
                    // after the load.
                    if (f.entrySize == 1) {
                        EXPECT_EQ(records[f.file][at], files[f.file][at]) << at;
                        continue;
                    }
                    const int32_t v = Loaded(static_cast<RecordKind>(f.file), at);
                    // A kept field must equal the worst value exactly; any other field only has to
                    // fall within [lo, hi].
                    if (f.kept)
                        EXPECT_EQ(v, worst) << "byte " << at;
                    else {
                        EXPECT_GE(v, f.lo) << "byte " << at;
                        EXPECT_LE(v, f.hi) << "byte " << at;
                    }
                }
        }
        // The ranges that hang on another field.
        const SaveSlot& slot = gSaveSlots[0];
        // inUse is always 1 here because each worst value is non-zero, so the leader rule applies
        // in every round.
        EXPECT_EQ(slot.inUse, 1);
        EXPECT_NE(slot.party[0], -1) << "a game in use has its leader";
        EXPECT_LE(slot.requestBattles, slot.battleCount);
        // carrySwitches[7] also loads non-zero in every round, so difficulty may stay at 3.
        EXPECT_LE(slot.options[GameOption::DIFFICULTY], slot.carrySwitches[7] != 0 ? 3 : 2);
    }
}
