// The save files: each a raw image of its record, read once at boot and written by every save.
//
// A save replaces a file all or nothing (temporary file, flush, rename), so a crash or a full
// disk leaves the previous save, and the saved notice shows only when every file was written.
// The boot load creates a file only when there is none: a file that exists but cannot be read is
// left alone (defaults in memory), and the first save of it keeps it as "<name>.bad". A short
// file is laid over the defaults and a long one read up to the record's size; every value the
// game uses as an index, bound, multiplier or flag is then put in its range.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/kit.h"
#include "platform/save_io.h"
#include "shell/shell.h"
#include "state/state.h"

char gSaveFileNames[kSaveFileSlots][256];
int gSaveNoticeActive;
int gSaveNoticeFrame;

namespace {

const char* const kCommonDataPath = "SaveData/CommonData.dat";
const char* const kPlayingLevelPath = "SaveData/PlayingLevel.dat";

const char* const kSlotSaveFailed = "セーブに失敗しています。詳しくはReadMeをご覧下さい\n";
const char* const kCommonSaveFailed =
    "コモンデータのセーブに失敗しています。インストールし直すか、サポートに連絡をとってみてください\n";
const char* const kPlayingLevelSaveFailed =
    "プレイングレベルデータのセーブに失敗しています。インストールし直すか、サポートに連絡をとってみてください\n";

// Files the boot load found but could not read, by file: slots 0..5, the common data, the award
// flags. Such a file is set aside, not overwritten, by its next save.
constexpr int kCommonFile = kSaveFileSlots;
constexpr int kPlayingLevelFile = kSaveFileSlots + 1;
int gUnreadable[kSaveFileSlots + 2];

constexpr int kNoticeFrames = 59;

const char* SlotPath(int i)
{
    snprintf(gSaveFileNames[i], sizeof gSaveFileNames[i], "SaveData/SaveData%02d.dat", i);
    return gSaveFileNames[i];
}

// Writes one file; on failure puts the file's message and the reason in the log. 0 or -1.
int WriteRecordFile(int file, const char* path, const void* record, size_t size,
                    const char* failedMessage)
{
    char aside[300];
    snprintf(aside, sizeof aside, "%s.bad", path);
    char why[512] = "";
    if (SysWriteSaveFile(path, record, size, gUnreadable[file] ? aside : nullptr, why, sizeof why) != 0) {
        TxtPrintfScreenLog("%s", failedMessage);
        TxtPrintfScreenLog("%s was not saved (%s); the file on disk is unchanged", path, why);
        return -1;
    }
    if (gUnreadable[file]) {
        TxtPrintfScreenLog("%s could not be read at start-up; it is kept as %s", path, aside);
        gUnreadable[file] = 0;
    }
    return 0;
}

// How a file the boot load reads turned out.
enum class Loaded {
    WHOLE,     // the record's size or longer: the record holds the file's bytes
    PARTLY,    // shorter: its bytes lie over the defaults already in the record
    MISSING,   // no such file: the record is untouched
    FAILED,    // unreadable: the record is untouched, the file marked
};

// Reads a file into a scratch buffer first, so that the caller can put the defaults in the record
// before a short file's bytes are laid over them. `setDefaults` runs for a short or unreadable
// file.
template <class SetDefaults>
Loaded ReadRecordFile(int file, const char* path, void* record, size_t size, SetDefaults setDefaults)
{
    std::vector<unsigned char> buffer(size);
    size_t fileSize = 0;
    char why[512] = "";
    int result = SysReadSaveFile(path, buffer.data(), size, &fileSize, why, sizeof why);
    if (result == SaveRead::MISSING) return Loaded::MISSING;
    if (result == SaveRead::FAILED) {
        setDefaults();
        gUnreadable[file] = 1;
        TxtPrintfScreenLog("%s; the game goes on with default values and leaves the file as it is", why);
        return Loaded::FAILED;
    }
    const char* unit = fileSize == 1 ? "byte" : "bytes";
    if (fileSize < size) {
        setDefaults();
        TxtPrintfScreenLog("%s has %zu %s, fewer than %zu: the rest takes default values", path, fileSize,
                           unit, size);
    } else if (fileSize > size) {
        TxtPrintfScreenLog("%s has %zu %s, more than %zu: the bytes past %zu are ignored", path, fileSize,
                           unit, size, size);
    }
    std::memcpy(record, buffer.data(), std::min(fileSize, size));
    return fileSize < size ? Loaded::PARTLY : Loaded::WHOLE;
}

void ReportClamped(const char* path, int changed)
{
    if (changed > 0)
        TxtPrintfScreenLog("%s: %d value%s out of range corrected", path, changed, changed == 1 ? "" : "s");
}

// The reset of the common data: only these fields; the rest keeps its value in memory.
void ResetCommonData()
{
    gCommonData.resetMarker = 0;
    gCommonData.bgmVolume = 2;
    gCommonData.seVolume = 2;
    for (int32_t& v : gCommonData.optionDefaults) v = 2;
}

// The window's corner as x * 10,000 + y. Corners left of or above the main display (or beyond
// what the form holds) are stored at the nearest edge, so the value always decodes as written.
int32_t EncodeWindowPos(int x, int y)
{
    x = std::clamp(x, 0, INT_MAX / 10000 - 1);
    y = std::clamp(y, 0, 9999);
    return x * 10000 + y;
}

}  // namespace

void InitSaveSlot(int i)
{
    SaveSlot& slot = gSaveSlots[i];
    std::memset(&slot, 0, offsetof(SaveSlot, party));
    std::fill(std::begin(slot.party), std::end(slot.party), -1);
    std::memset(slot.exp, 0, offsetof(SaveSlot, requests) - offsetof(SaveSlot, exp));
    std::memset(slot.automap, 0, sizeof slot.automap);
    // The maximum HP of the record being filled, whichever record is being played.
    const int playing = gCurrentSlot;
    gCurrentSlot = i;
    for (int c = 0; c < 8; ++c) {
        slot.hp[c] = GetMaxHp(c);
        for (int k = 0; k < 4; ++k) slot.accessorySlots[4 * c + k] = -1;
    }
    gCurrentSlot = playing;
    for (int c = 0; c < 8; ++c) {
        slot.skillLearned[16 * c + 0] = 1;
        slot.skillLearned[16 * c + 1] = 1;
    }
    slot.party[0] = 0;
    slot.options[GameOption::DIFFICULTY] = 2;
    slot.options[GameOption::LAST_COMMAND] = 0;
    slot.options[GameOption::MINIMAP] = 0;
    slot.options[GameOption::HP_DISPLAY] = 3;
    slot.options[GameOption::AUTO_MOVE] = 1;
    for (int c = 0; c < 8; ++c) slot.lastCommand[c] = 0;
    slot.options[GameOption::BGM_VOLUME] = gCommonData.bgmVolume;
    slot.options[GameOption::SE_VOLUME] = gCommonData.seVolume;
    for (int k = 0; k < 3; ++k) slot.options[30 + k] = gCommonData.optionDefaults[k];
}

int WriteSaveSlot(int i)
{
    if (i < 0 || i >= kSaveFileSlots) {
        TxtPrintfScreenLog("%s", kSlotSaveFailed);
        TxtPrintfScreenLog("record %d has no save file", i);
        return -1;
    }
    return WriteRecordFile(i, SlotPath(i), &gSaveSlots[i], sizeof(SaveSlot), kSlotSaveFailed);
}

int SaveGame()
{
    int x = 0;
    int y = 0;
    if (SysGetWindowPos(&x, &y) == 0) gCommonData.windowPos = EncodeWindowPos(x, y);
    // Every file is tried, whatever happened to the one before.
    int failed = 0;
    failed |= WriteRecordFile(kCommonFile, kCommonDataPath, &gCommonData, sizeof gCommonData,
                              kCommonSaveFailed);
    failed |= WriteRecordFile(kPlayingLevelFile, kPlayingLevelPath, gPlayingLevel,
                              sizeof gPlayingLevel, kPlayingLevelSaveFailed);
    failed |= WriteSaveSlot(gCurrentSlot);
    if (failed) return -1;
    gSaveNoticeActive = 1;
    return 0;
}

void LoadCommonData()
{
    if (gKeyHold[Key::ESCAPE] == 0) {
        Loaded loaded = ReadRecordFile(kCommonFile, kCommonDataPath, &gCommonData, sizeof gCommonData,
                                       ResetCommonData);
        if (loaded != Loaded::MISSING) {
            ReportClamped(kCommonDataPath, ClampCommonData(gCommonData));
            return;
        }
    }
    ResetCommonData();
    WriteRecordFile(kCommonFile, kCommonDataPath, &gCommonData, sizeof gCommonData, kCommonSaveFailed);
}

void LoadPlayingLevel()
{
    // Its reset changes nothing: the table in memory is written as it is.
    if (gKeyHold[Key::ESCAPE] == 0) {
        Loaded loaded = ReadRecordFile(kPlayingLevelFile, kPlayingLevelPath, gPlayingLevel,
                                       sizeof gPlayingLevel, [] {});
        if (loaded != Loaded::MISSING) {
            ReportClamped(kPlayingLevelPath, ClampPlayingLevel(gPlayingLevel));
            return;
        }
    }
    WriteRecordFile(kPlayingLevelFile, kPlayingLevelPath, gPlayingLevel, sizeof gPlayingLevel,
                    kPlayingLevelSaveFailed);
}

void LoadAllSaveData()
{
    LoadCommonData();
    LoadPlayingLevel();
    // Esc has no effect on the slot files.
    for (int i = 0; i < kSaveFileSlots; ++i) {
        const char* path = SlotPath(i);
        Loaded loaded = ReadRecordFile(i, path, &gSaveSlots[i], sizeof(SaveSlot), [i] { InitSaveSlot(i); });
        if (loaded == Loaded::MISSING) {
            InitSaveSlot(i);
            WriteSaveSlot(i);
        } else {
            ReportClamped(path, ClampSaveSlot(gSaveSlots[i]));
        }
    }
}

void DrawSaveNotice()
{
    int c = gSaveNoticeFrame;
    int offset = 0;
    if (c < 9)
        offset = (9 - c) * 12;
    else if (c >= 50)
        offset = 12 * c - 600;
    if (c >= kNoticeFrames) {
        gSaveNoticeFrame = 0;
        gSaveNoticeActive = 0;
        return;
    }
    if (gSaveNoticeActive != 1) return;
    DrawFrame(292 + offset, 0, UiImage::SYSTEM, 0, 0);
    gSaveNoticeFrame = c + 1;
}

void ResetSaveFileGlobals()
{
    std::memset(gSaveFileNames, 0, sizeof gSaveFileNames);
    gSaveNoticeActive = 0;
    gSaveNoticeFrame = 0;
    std::memset(gUnreadable, 0, sizeof gUnreadable);
}
