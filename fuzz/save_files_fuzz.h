// The body of the save-file fuzz target, shared with the unit test that runs its seed corpus: one
// save file (a slot, the common data or the award flags) made from the input, either its bytes
// as they come (random, short or long files) or a valid record with values patched in at chosen
// places, is loaded by the boot load beside valid files of the other kinds. Then every field must
// be in the range of the save-field table (tests/state/save_fields.h), the fields it keeps must
// be in the record as the file had them, the file must be on disk as it was, and the records
// written back as files must load again unchanged and without a report.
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
#include "state/save_fields.h"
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
    void Field(bool property, const char* name)
    {
        if (!property && ok) fprintf(stderr, "save files fuzz: field %s broken\n", name);
        ok = ok && property;
    }

    // Every field of the table that the load puts in range, in its range.
    void Ranges(int kind, const void* record)
    {
        for (const save_fields::Field& f : save_fields::kFields) {
            if (f.file != kind || f.kept) continue;
            for (int g = 0; g < f.groups; ++g)
                for (int e = 0; e < f.count; ++e) {
                    int32_t v;
                    std::memcpy(&v, static_cast<const char*>(record) + f.at + g * f.groupStep + 4 * size_t(e), 4);
                    Field(v >= f.lo && v <= f.hi, f.name);
                }
        }
    }

    // The ranges that hang on another field.
    void Slot(const SaveSlot& s)
    {
        Ranges(SLOT, &s);
        if (s.inUse != 0) Check(s.party[0] != -1);
        Check(s.requestBattles <= s.battleCount);
        In(s.options[GameOption::DIFFICULTY], 0, s.carrySwitches[7] != 0 ? 3 : 2);
    }

    // The bytes of [at, at + size) that the file had are in the record unchanged.
    static bool Kept(const void* record, const std::string& file, size_t at, size_t size)
    {
        if (at >= file.size()) return true;
        size_t n = std::min(size, file.size() - at);
        return std::memcmp(static_cast<const char*>(record) + at, file.data() + at, n) == 0;
    }

    // The kept fields of the table as the file had them.
    void Reserved(int kind, const std::string& file)
    {
        for (const save_fields::Field& f : save_fields::kFields) {
            if (f.file != kind || !f.kept) continue;
            for (int g = 0; g < f.groups; ++g)
                Field(Kept(Record(kind), file, f.at + g * f.groupStep, size_t(f.count) * size_t(f.entrySize)), f.name);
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
    checks.Ranges(COMMON, &gCommonData);
    checks.Ranges(AWARDS, gPlayingLevel);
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
