// The save files: created only when missing, read over the defaults when short, never
// overwritten when they cannot be read, replaced all or nothing, and the log says what happened.
// Fixtures are written byte by byte at the offsets of the record tables, not by the game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "state/child_run.h"
#include "state/save_bytes.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string SlotFile(int i)
{
    char name[40];
    snprintf(name, sizeof name, "SaveData/SaveData%02d.dat", i);
    return name;
}
const std::string kCommonFile = "SaveData/CommonData.dat";
const std::string kAwardFile = "SaveData/PlayingLevel.dat";

const std::string kSlotFailed = "セーブに失敗しています。詳しくはReadMeをご覧下さい";
const std::string kCommonFailed =
    "コモンデータのセーブに失敗しています。インストールし直すか、サポートに連絡をとってみてください";
const std::string kAwardFailed =
    "プレイングレベルデータのセーブに失敗しています。インストールし直すか、サポートに連絡をとってみてください";

bool Contains(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// A valid slot file with a value at every named place and noise in every reserved byte.
std::string HandWrittenSlot(std::mt19937& random)
{
    std::string bytes(kSlotFileSize, '\0');
    auto noise = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(random());
    };
    const int32_t scalars[10] = {1234567, 1, 98765, 3, 40000, 55, 50, 1, 777, 1};
    for (int i = 0; i < 10; ++i) PutInt(bytes, 4 * i, scalars[i]);
    noise(40, 128);
    for (int p = 0; p < 128; ++p) PutInt(bytes, SlotArray(kPartyArray, p), -1);
    PutInt(bytes, SlotArray(kPartyArray, 0), 3);
    PutInt(bytes, SlotArray(kPartyArray, 1), 1);
    noise(SlotArray(kPartyArray, 4), SlotArray(kPartyArray, 128));   // positions 4.. are never used
    noise(SlotArray(3, 0), SlotArray(4, 0));
    PutInt(bytes, SlotArray(1, 3), 1540000);                          // exp of character 3
    PutInt(bytes, SlotArray(kHpArray, 3), 9999);
    for (int e = 0; e < 32; ++e) PutInt(bytes, SlotArray(kAccessorySlotsArray, e), e % 3 == 0 ? -1 : 44 - e);
    PutInt(bytes, SlotArray(kClassIdArray, 1), 7);
    PutInt(bytes, SlotArray(kSkillLearnedArray, 16 * 3 + 7), 1);
    PutInt(bytes, SlotArray(kOptionsArray, 17), 3);                   // difficulty 3, with switch 7
    PutInt(bytes, SlotArray(kOptionsArray, 20), 1);
    PutInt(bytes, SlotArray(kOptionsArray, 28), 4);
    PutInt(bytes, SlotArray(kOptionsArray, 29), 0);
    PutInt(bytes, SlotArray(kOptionsArray, 5), 12345);                // reserved option
    PutInt(bytes, SlotArray(kCarryItemsArray, 7), 1);
    PutInt(bytes, SlotArray(kCarrySwitchesArray, 7), 1);
    PutInt(bytes, SlotArray(kCarrySwitchesArray, 10), 1);
    noise(SlotArray(25, 0), SlotArray(32, 0));
    const int32_t request[4] = {57, 11, 9999, 1};
    for (int f = 0; f < 4; ++f) PutInt(bytes, SlotRequest(2, f), request[f]);
    noise(SlotRequest(4, 0), kSlotAutomap);
    noise(kSlotAutomap, kSlotFileSize);
    return bytes;
}

std::string HandWrittenCommon(std::mt19937& random)
{
    std::string bytes(kCommonFileSize, '\0');
    auto noise = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(random());
    };
    const int32_t named[6] = {5, 9999999, 123, 2, 1200 * 10000 + 300, 2};
    for (int i = 0; i < 6; ++i) PutInt(bytes, 4 * i, named[i]);
    noise(24, 192);
    PutInt(bytes, 192, 42);
    noise(196, 240);
    PutInt(bytes, 240, 4);
    PutInt(bytes, 244, 0);
    for (int k = 0; k < 3; ++k) PutInt(bytes, 248 + 4 * k, 1 + k);
    noise(260, 640);
    PutInt(bytes, 640 + 4 * 29, 1);
    noise(760, 1152);
    noise(1152, kCommonFileSize);   // bgmHeard is never read; then the reserved tail
    return bytes;
}

std::string HandWrittenAwards(std::mt19937& random)
{
    std::string bytes(kAwardFileSize, '\0');
    for (int i = 0; i < 24; ++i) PutInt(bytes, 4 * i, i % 3 == 0 ? 1 : 0);
    for (size_t i = 96; i < kAwardFileSize; ++i) bytes[i] = static_cast<char>(random());
    return bytes;
}

class SaveFiles : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        fs::create_directory("SaveData");
        InitStaticTables();
    }

    // Log lines since the test began.
    std::vector<std::string> Log() const { return KitLogLines(); }

    std::string Read(const std::string& relative) const { return ReadFile(relative); }

    // The files of SaveData and their contents, to show that nothing changed.
    std::vector<std::pair<std::string, std::string>> Snapshot() const
    {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : fs::directory_iterator("SaveData"))
            files.emplace_back(entry.path().filename().string(),
                               entry.is_regular_file() ? Read("SaveData/" + entry.path().filename().string())
                                                       : std::string("<folder>"));
        std::sort(files.begin(), files.end());
        return files;
    }

    // The three files of slot 0 as a previous boot made them, then the game in memory moved on.
    void BootFilesThenPlay()
    {
        LoadAllSaveData();
        gCurrentSlot = 0;
        CurrentSaveSlot().money = 500;
        gCommonData.syega = 600;
        gPlayingLevel[Award::CLEAR] = 1;
    }
};

}  // namespace

TEST_F(SaveFiles, BootCreatesEveryMissingFileWithTheValuesOfANewGame)
{
    // The volumes and the three option defaults of the common data go into every slot made at
    // boot (values a reset never gives, so each one must be copied).
    std::string common(kCommonFileSize, '\0');
    PutInt(common, 240, 3);
    PutInt(common, 244, 1);
    PutInt(common, 248, 5);
    PutInt(common, 252, 6);
    PutInt(common, 256, 7);
    WriteFile(kCommonFile, common);

    ASSERT_EQ(BootToTitle(), 0);

    EXPECT_EQ(Read(kCommonFile), common) << "an existing file is only read";
    EXPECT_EQ(Read(kAwardFile), std::string(kAwardFileSize, '\0'));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        std::string slot = Read(SlotFile(i));
        ASSERT_EQ(slot.size(), kSlotFileSize);
        EXPECT_EQ(GetInt(slot, 4), 0) << "not in use";
        EXPECT_EQ(GetInt(slot, SlotArray(kPartyArray, 0)), 0);
        for (int p = 1; p < 128; ++p) EXPECT_EQ(GetInt(slot, SlotArray(kPartyArray, p)), -1);
        for (int e = 0; e < 32; ++e) EXPECT_EQ(GetInt(slot, SlotArray(kAccessorySlotsArray, e)), -1);
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(GetInt(slot, SlotArray(kSkillLearnedArray, 16 * c)), 1);
            EXPECT_EQ(GetInt(slot, SlotArray(kSkillLearnedArray, 16 * c + 1)), 1);
            EXPECT_EQ(GetInt(slot, SlotArray(kSkillLearnedArray, 16 * c + 2)), 0);
        }
        // Every option: 17..24 their new-game values, 28 and 29 the volumes, 30..32 the
        // defaults, every other entry 0.
        int32_t options[128] = {};
        const int32_t named[] = {2, 0, 0, 3, 1, 0, 0, 0};   // 17..24
        std::copy(std::begin(named), std::end(named), options + 17);
        options[28] = 3;
        options[29] = 1;
        options[30] = 5;
        options[31] = 6;
        options[32] = 7;
        for (int o = 0; o < 128; ++o) EXPECT_EQ(GetInt(slot, SlotArray(kOptionsArray, o)), options[o]) << "option " << o;
        for (int c = 0; c < 8; ++c) EXPECT_EQ(GetInt(slot, SlotArray(23, c)), 0) << "last command " << c;
    }
    EXPECT_FALSE(Contains(Log(), "SaveData")) << JoinedLines(Log());
}

TEST_F(SaveFiles, EscHeldAtBootResetsTheCommonDataAndTheAwardsButNoSlot)
{
    std::mt19937 random(7);
    const std::string slot = HandWrittenSlot(random);
    WriteFile(SlotFile(0), slot);
    WriteFile(kCommonFile, HandWrittenCommon(random));
    WriteFile(kAwardFile, HandWrittenAwards(random));

    HoldKey(Key::ESCAPE);
    ASSERT_EQ(BootToTitle(), 0);

    std::string reset(kCommonFileSize, '\0');
    for (size_t at : {240, 244, 248, 252, 256}) PutInt(reset, at, 2);
    EXPECT_EQ(Read(kCommonFile), reset) << "syega 0, volumes 2";
    EXPECT_EQ(Read(kAwardFile), std::string(kAwardFileSize, '\0'));
    EXPECT_EQ(Read(SlotFile(0)), slot);
}

// On a desktop a new window gets the keyboard a moment after it appears, and a key held since
// before then reaches the game only from that moment. The boot waits for the keyboard, a second
// at most, so that Esc held from the start still resets; the load stays on its frame, and a
// keyboard that never comes holds nothing up for longer.
TEST_F(SaveFiles, EscHeldFromTheStartResetsOnceTheWindowHasTheKeyboard)
{
    const int64_t kNever = INT64_MAX;
    const struct {
        int64_t keyboardAtMs;
        bool reset;
    } cases[] = {{600, true}, {950, true}, {kNever, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyboardAtMs);
        TearDown();
        SetUp();
        std::mt19937 random(11);
        const std::string common = HandWrittenCommon(random);
        const std::string awards = HandWrittenAwards(random);
        const std::string slot = HandWrittenSlot(random);
        WriteFile(kCommonFile, common);
        WriteFile(kAwardFile, awards);
        WriteFile(SlotFile(0), slot);
        HoldKey(Key::ESCAPE);
        HeadlessSetKeyboardAtMs(c.keyboardAtMs);

        ASSERT_EQ(Boot(), 0);
        ASSERT_EQ(RunPasses(2), 2);
        EXPECT_TRUE(Read(kCommonFile) == common) << "nothing is read or written before the load frame";
        ASSERT_EQ(RunPasses(1), 1);
        if (c.reset) {
            std::string reset(kCommonFileSize, '\0');
            for (size_t at : {240, 244, 248, 252, 256}) PutInt(reset, at, 2);
            EXPECT_TRUE(Read(kCommonFile) == reset) << "syega 0, volumes 2";
            EXPECT_TRUE(Read(kAwardFile) == std::string(kAwardFileSize, '\0')) << "no awards";
        } else {
            EXPECT_TRUE(Read(kCommonFile) == common) << "kept";
            EXPECT_TRUE(Read(kAwardFile) == awards) << "kept";
        }
        EXPECT_TRUE(Read(SlotFile(0)) == slot) << "a slot is never reset";
        // Three frames of the boot plus the wait: never much more than a second.
        EXPECT_LE(SysGetNowMs(), 1100);
        ASSERT_EQ(RunPasses(1), 1);
        EXPECT_EQ(gTitleState, TitleState::OPENING);
    }
}

TEST_F(SaveFiles, HandWrittenFilesLoadIntoTheirFieldsAndSaveBackByteForByte)
{
    std::mt19937 random(2026);
    const std::string slot = HandWrittenSlot(random);
    const std::string common = HandWrittenCommon(random);
    const std::string awards = HandWrittenAwards(random);
    WriteFile(SlotFile(2), slot);
    WriteFile(kCommonFile, common);
    WriteFile(kAwardFile, awards);

    LoadAllSaveData();

    const SaveSlot& s = gSaveSlots[2];
    EXPECT_EQ(s.money, 1234567);
    EXPECT_EQ(s.playFrames, 98765);
    EXPECT_EQ(s.clearScore, 777);
    EXPECT_EQ(s.party[0], 3);
    EXPECT_EQ(s.party[1], 1);
    EXPECT_EQ(s.party[2], -1);
    EXPECT_EQ(s.exp[3], 1540000);
    EXPECT_EQ(s.accessorySlots[1], 43);
    EXPECT_EQ(s.classId[1], 7);
    EXPECT_EQ(s.options[GameOption::DIFFICULTY], 3);
    EXPECT_EQ(s.options[GameOption::BGM_VOLUME], 4);
    EXPECT_EQ(s.carrySwitches[10], 1);
    EXPECT_EQ(s.requests[2].material, 57);
    EXPECT_EQ(s.requests[2].reward, 9999);
    EXPECT_EQ(gCommonData.lastSlot, 5);
    EXPECT_EQ(gCommonData.syega, 9999999);
    EXPECT_EQ(gCommonData.windowPos, 12000300);
    EXPECT_EQ(gCommonData.optionDefaults[2], 3);
    EXPECT_EQ(gCommonData.shopOwned[29], 1);
    EXPECT_EQ(gPlayingLevel[21], 1);
    EXPECT_EQ(gPlayingLevel[22], 0);
    EXPECT_FALSE(Contains(Log(), "SaveData")) << "nothing to report: " << JoinedLines(Log());

    gCurrentSlot = 2;
    ASSERT_EQ(SaveGame(), 0);
    EXPECT_EQ(Read(SlotFile(2)), slot);
    EXPECT_EQ(Read(kCommonFile), common);
    EXPECT_EQ(Read(kAwardFile), awards);
    EXPECT_EQ(gSaveNoticeActive, 1);
    EXPECT_FALSE(fs::exists(SlotFile(2) + ".tmp"));
}

TEST_F(SaveFiles, ShortAndLongFilesAreReadAsFarAsTheyGoOverTheDefaultsAndLeftOnDisk)
{
    std::mt19937 random(3);
    // Slot 0: cut inside the experience array. Slot 1: empty. Slot 2: longer than a record. Slot
    // 3: one byte.
    std::string cut = HandWrittenSlot(random).substr(0, 700);
    PutInt(cut, SlotArray(kPartyArray, 0), 4);
    std::string longer = HandWrittenSlot(random) + std::string(100, '\x7f');
    std::string commonCut = HandWrittenCommon(random).substr(0, 200);
    std::string awardsCut(8, '\0');
    PutInt(awardsCut, 0, 1);
    PutInt(awardsCut, 4, 1);
    WriteFile(SlotFile(0), cut);
    WriteFile(SlotFile(1), "");
    WriteFile(SlotFile(2), longer);
    WriteFile(SlotFile(3), std::string(1, '\0'));
    WriteFile(kCommonFile, commonCut);
    WriteFile(kAwardFile, awardsCut);

    LoadAllSaveData();

    // What the file held, and new-game values past its end.
    const SaveSlot& s0 = gSaveSlots[0];
    EXPECT_EQ(s0.money, 1234567);
    EXPECT_EQ(s0.inUse, 1);
    EXPECT_EQ(s0.party[0], 4);
    EXPECT_EQ(s0.party[1], 1);
    EXPECT_EQ(s0.accessorySlots[0], -1);
    EXPECT_EQ(s0.options[GameOption::DIFFICULTY], 2);
    EXPECT_EQ(s0.options[GameOption::HP_DISPLAY], 3);
    EXPECT_EQ(s0.skillLearned[1], 1);
    EXPECT_EQ(gSaveSlots[1].inUse, 0);
    EXPECT_EQ(gSaveSlots[1].party[0], 0);
    EXPECT_EQ(gSaveSlots[1].accessorySlots[5], -1);
    EXPECT_EQ(std::memcmp(&gSaveSlots[2], longer.data(), kSlotFileSize), 0);
    // The common data over its reset values: the volumes are 2, not 0.
    EXPECT_EQ(gCommonData.lastSlot, 5);
    EXPECT_EQ(gCommonData.bgmVolume, 2);
    EXPECT_EQ(gCommonData.seVolume, 2);
    EXPECT_EQ(gCommonData.optionDefaults[0], 2);
    EXPECT_EQ(gPlayingLevel[1], 1);
    EXPECT_EQ(gPlayingLevel[2], 0);

    // Each is reported, and none is rewritten by the load.
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Contains(log, SlotFile(0) + " has 700 bytes, fewer than 57360")) << JoinedLines(log);
    EXPECT_TRUE(Contains(log, SlotFile(1) + " has 0 bytes")) << JoinedLines(log);
    EXPECT_TRUE(Contains(log, SlotFile(2) + " has 57460 bytes, more than 57360")) << JoinedLines(log);
    EXPECT_TRUE(Contains(log, SlotFile(3) + " has 1 byte, fewer than 57360")) << JoinedLines(log);
    EXPECT_TRUE(Contains(log, kCommonFile + " has 200 bytes")) << JoinedLines(log);
    EXPECT_TRUE(Contains(log, kAwardFile + " has 8 bytes")) << JoinedLines(log);
    EXPECT_EQ(Read(SlotFile(0)), cut);
    EXPECT_EQ(Read(SlotFile(1)), "");
    EXPECT_EQ(Read(SlotFile(2)), longer);
    EXPECT_EQ(Read(kCommonFile), commonCut);

    // The next save writes whole records.
    gCurrentSlot = 0;
    ASSERT_EQ(SaveGame(), 0);
    EXPECT_EQ(Read(SlotFile(0)).size(), kSlotFileSize);
    EXPECT_EQ(Read(kCommonFile).size(), kCommonFileSize);
    EXPECT_EQ(Read(kAwardFile).size(), kAwardFileSize);
}

TEST_F(SaveFiles, AFolderInPlaceOfAFileIsLeftAloneAndSetAsideByTheNextSave)
{
    fs::create_directories(SlotFile(1) + "/inside");
    fs::create_directories(kCommonFile);
    std::string lastSlotThree(kCommonFileSize, '\0');

    LoadAllSaveData();

    // Defaults in memory, the folders untouched, the reason in the log.
    EXPECT_EQ(gSaveSlots[1].inUse, 0);
    EXPECT_EQ(gSaveSlots[1].accessorySlots[0], -1);
    EXPECT_EQ(gCommonData.bgmVolume, 2);
    EXPECT_TRUE(fs::is_directory(SlotFile(1) + "/inside"));
    EXPECT_TRUE(fs::is_directory(kCommonFile));
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Contains(log, "cannot read " + SlotFile(1) + ": Is a directory")) << JoinedLines(log);
    EXPECT_TRUE(Contains(log, "cannot read " + kCommonFile + ": Is a directory")) << JoinedLines(log);
    EXPECT_FALSE(Contains(log, kSlotFailed)) << "nothing was written at boot";

    // Saving slot 1 keeps what stood there under .bad and writes the file.
    gCurrentSlot = 1;
    gSaveSlots[1].money = 321;
    ASSERT_EQ(SaveGame(), 0);
    EXPECT_TRUE(fs::is_directory(SlotFile(1) + ".bad/inside"));
    EXPECT_TRUE(fs::is_directory(kCommonFile + ".bad"));
    EXPECT_EQ(GetInt(Read(SlotFile(1)), 0), 321);
    EXPECT_EQ(Read(kCommonFile).size(), kCommonFileSize);
    EXPECT_TRUE(Contains(Log(), SlotFile(1) + " could not be read at start-up; it is kept as " + SlotFile(1) + ".bad"));
    EXPECT_EQ(gSaveNoticeActive, 1);

    // Only once: the next save simply replaces the file.
    gSaveSlots[1].money = 322;
    ASSERT_EQ(SaveGame(), 0);
    EXPECT_TRUE(fs::is_directory(SlotFile(1) + ".bad/inside"));
    EXPECT_EQ(GetInt(Read(SlotFile(1)), 0), 322);
}

TEST_F(SaveFiles, AFileWithoutReadPermissionIsKeptAsBadByTheNextSave)
{
    LoadAllSaveData();
    std::string original = Read(SlotFile(3));
    PutInt(original, 0, 4444);
    WriteFile(SlotFile(3), original);
    chmod(SlotFile(3).c_str(), 0);
    // The child runs as another user, who may enter the folder and write in SaveData.
    chmod(Folder().c_str(), 0755);
    chmod("SaveData", 0777);

    ChildRun run = RunInChild(true, [] {
        ResetStateGlobals();
        InitStaticTables();
        LoadAllSaveData();
        std::string loaded = std::to_string(gSaveSlots[3].money);
        gCurrentSlot = 3;
        gSaveSlots[3].money = 5;
        return loaded + " " + std::to_string(SaveGame());
    });

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.summary, "0 0") << "defaults in memory, then a saved game";
    EXPECT_TRUE(Contains(run.log, "cannot open " + SlotFile(3) + ": Permission denied")) << JoinedLines(run.log);
    EXPECT_TRUE(Contains(run.log, "it is kept as " + SlotFile(3) + ".bad")) << JoinedLines(run.log);
    EXPECT_EQ(Read(SlotFile(3) + ".bad"), original);
    EXPECT_EQ(GetInt(Read(SlotFile(3)), 0), 5);
}

TEST_F(SaveFiles, AReadOnlyFolderRefusesEverySaveAndKeepsEveryFile)
{
    BootFilesThenPlay();
    const auto before = Snapshot();
    chmod(Folder().c_str(), 0755);
    chmod("SaveData", 0555);

    ChildRun run = RunInChild(true, [] {
        int result = SaveGame();
        return std::to_string(result) + " notice " + std::to_string(gSaveNoticeActive);
    });
    chmod("SaveData", 0755);

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.summary, "-1 notice 0") << "no saved notice for a failed save";
    for (const std::string& message : {kCommonFailed, kAwardFailed, kSlotFailed})
        EXPECT_TRUE(Contains(run.log, message)) << JoinedLines(run.log);
    EXPECT_TRUE(Contains(run.log, SlotFile(0) + " was not saved (cannot create " + SlotFile(0) +
                                      ".tmp: Permission denied)"))
        << JoinedLines(run.log);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SaveFiles, AWriteCutShortByAFullDiskLeavesThePreviousFiles)
{
    BootFilesThenPlay();
    const std::string award = Read(kAwardFile);
    const auto before = Snapshot();

    // Files may grow to 1,000 bytes: the award flags (256) fit, the others are cut short.
    ChildRun run = RunInChild(false, [] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, RLIM_INFINITY};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        int result = SaveGame();
        return std::to_string(result) + " notice " + std::to_string(gSaveNoticeActive);
    });

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.summary, "-1 notice 0");
    EXPECT_TRUE(Contains(run.log, kCommonFailed)) << JoinedLines(run.log);
    EXPECT_TRUE(Contains(run.log, kSlotFailed)) << JoinedLines(run.log);
    EXPECT_FALSE(Contains(run.log, kAwardFailed)) << "every file is tried: " << JoinedLines(run.log);
    EXPECT_TRUE(Contains(run.log, "cannot write " + kCommonFile + ".tmp: File too large")) << JoinedLines(run.log);
    EXPECT_TRUE(Contains(run.log, "the file on disk is unchanged")) << JoinedLines(run.log);
    // The slot and the common data as they were, no temporary file left; the award flags saved.
    auto after = Snapshot();
    for (auto& file : after) {
        if (file.first != "PlayingLevel.dat") continue;
        EXPECT_EQ(GetInt(file.second, 0), 1);
        file.second = award;
    }
    EXPECT_EQ(after, before);
}

TEST_F(SaveFiles, ARecordWithoutAFileIsNotSaved)
{
    LoadAllSaveData();
    gCurrentSlot = 7;
    EXPECT_EQ(SaveGame(), -1);
    EXPECT_TRUE(Contains(Log(), kSlotFailed));
    EXPECT_FALSE(fs::exists("SaveData/SaveData07.dat"));
}

// The saved notice.
namespace {

class SaveNotice : public FrameDrawFixture {};

}  // namespace

TEST_F(SaveNotice, SlidesInRestsAndSlidesOutInFiftyNineFramesOncePerRun)
{
    fs::create_directory("SaveData");
    ASSERT_EQ(SaveGame(), 0);
    ASSERT_EQ(gSaveNoticeActive, 1);
    std::vector<std::string> seen;
    for (int c = 0; c < 60; ++c) {
        if (c == 30) {
            ASSERT_EQ(SaveGame(), 0) << "a save during the notice";
        }
        std::vector<std::string> draws = Draws([] { DrawSaveNotice(); });
        seen.push_back(draws.empty() ? "-" : draws[0]);
        EXPECT_LE(draws.size(), 1u);
    }
    const struct {
        int c;
        int x;
    } cases[] = {{0, 400}, {8, 304}, {9, 292}, {49, 292}, {50, 292}, {58, 388}};
    for (const auto& k : cases) {
        EXPECT_EQ(seen[k.c], "60:0 at " + std::to_string(k.x) + ",0") << "frame " << k.c;
    }
    EXPECT_EQ(seen[59], "-") << "59 frames, not restarted by the second save";
    EXPECT_EQ(gSaveNoticeActive, 0);
    EXPECT_EQ(gSaveNoticeFrame, 0);
    EXPECT_TRUE(Draws([] { DrawSaveNotice(); }).empty());
}

TEST_F(SaveFiles, ANewSlotTakesItsHpFromItsOwnRecordWhicheverSlotIsPlayed)
{
    // The new-game way: the slot played is the one being filled.
    gCurrentSlot = 4;
    InitSaveSlot(4);
    // The boot way: another slot is played, with a character far above the cap.
    gCurrentSlot = 0;
    gSaveSlots[0].exp[1] = gLevelExp[150];
    gSaveSlots[3].exp[1] = gLevelExp[150];
    InitSaveSlot(3);

    EXPECT_EQ(gSaveSlots[3].hp[0], 94) << "character 0 at level 1";
    for (int c = 0; c < 8; ++c) EXPECT_EQ(gSaveSlots[3].hp[c], gSaveSlots[4].hp[c]) << c;
    EXPECT_EQ(gSaveSlots[3].exp[1], 0);
    EXPECT_EQ(gSaveSlots[0].exp[1], gLevelExp[150]) << "the slot played is left alone";
    EXPECT_EQ(gCurrentSlot, 0);
}
