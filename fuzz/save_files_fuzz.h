// The body of the save-file fuzz target, shared with the unit test that runs its seed corpus: one
// save file (a slot, the common data or the award flags) made from the input, either its bytes
// as they come (random, short or long files) or a valid record with values patched in at chosen
// places, is loaded by the boot load beside valid files of the other kinds. Then every value the
// game indexes with, bounds a loop with, multiplies by or tests as a flag must be in its range,
// the reserved bytes the file had must be in the record unchanged, the file must be on disk as
// it was, and the records written back as files must load again unchanged and without a report.
// Answers false when a property is broken.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.h"
#include "state/state.h"
#include "support/temp_dir.h"

namespace save_files_fuzz {

enum Kind { SLOT, COMMON, AWARDS };

constexpr const char* kPaths[3] = {"SaveData/SaveData00.dat", "SaveData/CommonData.dat",
                                   "SaveData/PlayingLevel.dat"};
constexpr size_t kSizes[3] = {sizeof(SaveSlot), sizeof(CommonData), sizeof(gPlayingLevel)};

inline void* Record(int kind)
{
    void* records[3] = {&gSaveSlots[0], &gCommonData, gPlayingLevel};
    return records[kind];
}

inline void WriteFileBytes(const std::string& path, const void* bytes, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Checks {
    bool ok = true;

    void Check(bool property, int line = __builtin_LINE())
    {
        if (!property && ok) fprintf(stderr, "save files fuzz: property of line %d broken\n", line);
        ok = ok && property;
    }
    void In(int32_t v, int32_t lo, int32_t hi, int line = __builtin_LINE()) { Check(v >= lo && v <= hi, line); }
    void Flags(const int32_t* v, int count, int line = __builtin_LINE())
    {
        for (int i = 0; i < count; ++i) In(v[i], 0, 1, line);
    }
    void NotNegative(const int32_t* v, int count, int line = __builtin_LINE())
    {
        for (int i = 0; i < count; ++i) Check(v[i] >= 0, line);
    }

    void Slot(const SaveSlot& s)
    {
        In(s.inUse, 0, 1);
        In(s.cleared, 0, 1);
        In(s.partyChanged, 0, 1);
        for (int32_t v : {s.money, s.playFrames, s.defeatCount, s.moneyEarned, s.battleCount, s.requestBattles,
                          s.clearScore})
            Check(v >= 0);
        for (int p = 0; p < 4; ++p) In(s.party[p], -1, 4);
        if (s.inUse != 0) Check(s.party[0] != -1);
        for (int e = 0; e < 32; ++e) In(s.accessorySlots[e], -1, 44);
        for (int c = 0; c < 8; ++c) {
            In(s.classId[c], 0, 7);
            Check(s.classChanges[c] >= 0 && s.lastCommand[c] >= 0 && s.hp[c] >= 0);
            Flags(&s.skillLearned[16 * c], 8);
        }
        for (const int32_t* counts : {s.itemCount, s.accessoryStock, s.accessoryFound, s.materialStock,
                                      s.materialFound, s.enemyKills})
            NotNegative(counts, 128);
        for (const int32_t* flags : {s.treasureTaken, s.floorCleared, s.switchOn, s.floorReached, s.eventSeen})
            Flags(flags, 128);
        Flags(s.carryItems, 30);
        Flags(s.carrySwitches, 30);
        In(s.options[GameOption::DIFFICULTY], 0, s.carrySwitches[7] != 0 ? 3 : 2);
        In(s.options[GameOption::LAST_COMMAND], 0, 1);
        In(s.options[GameOption::MINIMAP], 0, 2);
        In(s.options[GameOption::HP_DISPLAY], 0, 3);
        for (int o : {GameOption::AUTO_MOVE, GameOption::MENU_SIDE, GameOption::QUICK_TRAINING,
                      GameOption::NO_AUTO_SAVE})
            In(s.options[o], 0, 1);
        In(s.options[GameOption::BGM_VOLUME], 0, 4);
        In(s.options[GameOption::SE_VOLUME], 0, 4);
        for (const Request& r : s.requests) {
            In(r.material, 0, 57);
            In(r.count, 0, 11);
            In(r.reward, 0, 9999);
            In(r.done, 0, 1);
        }
    }

    void Common(const CommonData& c)
    {
        In(c.lastSlot, 0, 5);
        Check(c.syega >= 0 && c.syegaEarned >= 0 && c.awardsBought >= 0 && c.windowPos >= 0);
        In(c.windowSize, 0, 2);
        In(c.bgmVolume, 0, 4);
        In(c.seVolume, 0, 4);
        Flags(c.shopOwned, 30);
    }

    // The bytes of [at, at + size) that the file had are in the record unchanged.
    void Kept(const void* record, const std::string& file, size_t at, size_t size, int line = __builtin_LINE())
    {
        if (at >= file.size()) return;
        size_t n = std::min(size, file.size() - at);
        Check(std::memcmp(static_cast<const char*>(record) + at, file.data() + at, n) == 0, line);
    }

    void Reserved(int kind, const std::string& file)
    {
        if (kind == SLOT) {
            const SaveSlot& s = gSaveSlots[0];
            Kept(&s, file, offsetof(SaveSlot, reservedScalars), sizeof s.reservedScalars);
            Kept(&s, file, offsetof(SaveSlot, exp), sizeof s.exp);
            Kept(&s, file, offsetof(SaveSlot, reservedArray3), sizeof s.reservedArray3);
            Kept(&s, file, offsetof(SaveSlot, training), sizeof s.training);
            Kept(&s, file, offsetof(SaveSlot, options), 17 * 4);
            Kept(&s, file, offsetof(SaveSlot, options) + 25 * 4, 3 * 4);
            Kept(&s, file, offsetof(SaveSlot, options) + 30 * 4, 98 * 4);
            Kept(&s, file, offsetof(SaveSlot, classBonus), sizeof s.classBonus);
            Kept(&s, file, offsetof(SaveSlot, reservedArrays), sizeof s.reservedArrays);
            Kept(&s, file, offsetof(SaveSlot, reservedTail), sizeof s.reservedTail);
            Kept(&s, file, offsetof(SaveSlot, automap), sizeof s.automap);
        } else if (kind == COMMON) {
            const CommonData& c = gCommonData;
            Kept(&c, file, offsetof(CommonData, reserved24), offsetof(CommonData, bgmVolume) - offsetof(CommonData, reserved24));
            Kept(&c, file, offsetof(CommonData, optionDefaults), offsetof(CommonData, shopOwned) - offsetof(CommonData, optionDefaults));
            Kept(&c, file, offsetof(CommonData, reserved760), sizeof c.reserved760 + sizeof c.bgmHeard + sizeof c.reserved1408);
        } else {
            Kept(gPlayingLevel, file, 24 * 4, 40 * 4);
        }
    }
};

// Reads the fuzz input a piece at a time; zeros once it is used up.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint64_t Take(int bytes)
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; i++) v |= (uint64_t)(at < size ? data[at++] : 0) << (8 * i);
        return v;
    }
};

// A valid record of each kind: what the boot makes for a missing file.
inline const std::string& ValidRecord(int kind)
{
    static const std::string* records = [] {
        ResetStateGlobals();
        InitStaticTables();
        gCommonData.bgmVolume = gCommonData.seVolume = 2;
        for (int32_t& v : gCommonData.optionDefaults) v = 2;
        InitSaveSlot(0);
        static std::string made[3];
        for (int k = 0; k < 3; ++k) made[k].assign(static_cast<const char*>(Record(k)), kSizes[k]);
        return made;
    }();
    return records[kind];
}

}  // namespace save_files_fuzz

inline bool FuzzSaveFilesOne(const uint8_t* data, size_t size)
{
    using namespace save_files_fuzz;
    Input in{data, size};
    const int mode = static_cast<int>(in.Take(1));
    const int kind = mode % 3;
    std::string file;
    if ((mode / 3) % 2 == 0) {
        // The file as it comes: any length, any bytes.
        file.assign(reinterpret_cast<const char*>(data) + in.at, size - in.at);
    } else {
        // A valid record with values put at chosen places.
        file = ValidRecord(kind);
        while (in.at < size) {
            size_t at = static_cast<size_t>(in.Take(3)) % (kSizes[kind] / 4) * 4;
            uint32_t v = static_cast<uint32_t>(in.Take(4));
            std::memcpy(&file[at], &v, 4);
        }
    }

    TempDir dir;
    std::filesystem::create_directory("SaveData");
    // Valid files of every other kind, so that the load only reads.
    for (int k = 0; k < 3; ++k) {
        const std::string& bytes = k == kind ? file : ValidRecord(k);
        WriteFileBytes(kPaths[k], bytes.data(), bytes.size());
    }
    const std::string& otherSlot = ValidRecord(SLOT);
    for (int i = 1; i < 6; ++i) WriteFileBytes("SaveData/SaveData0" + std::to_string(i) + ".dat", otherSlot.data(), otherSlot.size());

    ResetStateGlobals();
    InitStaticTables();
    LoadAllSaveData();

    Checks checks;
    for (int i = 0; i < 6; ++i) checks.Slot(gSaveSlots[i]);
    checks.Common(gCommonData);
    checks.Flags(gPlayingLevel, 24);
    checks.Reserved(kind, file);
    checks.Check(ReadFileBytes(kPaths[kind]) == file);

    // What was loaded, written back as it is, loads again unchanged and without a report.
    std::string loaded[3];
    for (int k = 0; k < 3; ++k) {
        loaded[k].assign(static_cast<const char*>(Record(k)), kSizes[k]);
        WriteFileBytes(kPaths[k], loaded[k].data(), loaded[k].size());
    }
    std::memset(&gSaveSlots[0], 0, sizeof(SaveSlot));
    std::memset(&gCommonData, 0, sizeof gCommonData);
    std::memset(gPlayingLevel, 0, sizeof gPlayingLevel);
    ResetSaveFileGlobals();
    KitLogClearMemory();
    LoadAllSaveData();
    for (int k = 0; k < 3; ++k) checks.Check(std::memcmp(Record(k), loaded[k].data(), kSizes[k]) == 0);
    for (const std::string& line : KitLogLines()) checks.Check(line.find("SaveData") == std::string::npos);

    ResetStateGlobals();
    return checks.ok;
}
