// The boss sheets as a family: the dispatch by boss picture number, frame counts and cuts of every
// table, invariants, the pixel overlaps the tables intend, shared tables, golden dumps, and the
// chains of the boss pictures that hold plain pose sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sprites/boss_sheets.h"

namespace {

using BossLayouts = FrameTableTest;
using Pairs = std::vector<std::pair<int, int>>;

// A sheet: boss picture 0..22, or 23 for the last boss's second sheet.
constexpr int kSheet2 = 23;

// Sheet 23 is the second sheet of boss picture 22, loaded through its own call. Any other number
// is passed to LoadBoss as a boss picture.
const FrameRecord* LoadSheet(int sheet)
{
    return sheet == kSheet2 ? LoadBossSheet2(22) : LoadBoss(sheet);
}

// LastOf gives the highest frame index of the sheet's table, which is the bound every walk and
// check below uses.
int LastOf(int sheet)
{
    return sheet == kSheet2 ? kBossSheet2Last : kBossLast[sheet];
}

// Every boss picture loads into the one kBossSlot, so loading one replaces the records of the
// last. Only the second sheet has a slot of its own.
int SheetSlot(int sheet)
{
    return sheet == kSheet2 ? kBossSheet2Slot : kBossSlot;
}

// The name is zero-padded, so picture 5 gives "boss05". It labels failures and picks the golden
// dump file.
std::string NameOf(int sheet)
{
    char name[32];
    std::snprintf(name, sizeof name, sheet == kSheet2 ? "boss22_sheet2" : "boss%02d", sheet);
    return name;
}

// Each sheet gets a square test picture in its slot before loading, so cuts have something to cut
// from. The recorder then checks that the cuts made match, one for one, the rectangles the table
// holds.
TEST_F(BossLayouts, EveryTableHasItsFramesAndCutsEachRectangleOnce)
{
    // Frames that have a rectangle, per sheet (boss picture 15 without the 33 part frames that
    // have none).
    const int cuts[24] = {67, 28, 33, 73, 16, 33, 52, 62, 40, 28, 24, 54,
                          18, 28, 26, 87, 19, 33, 28, 24, 33, 64, 34, 43};
    // The loop runs through kSheet2 = 23, so it covers 24 sheets, one for each entry of cuts.
    for (int sheet = 0; sheet <= kSheet2; ++sheet) {
        PutTestPicture(SheetSlot(sheet), kBossPictureSize, kBossPictureSize);
        CutRecorder recorder(SheetSlot(sheet));
        const FrameRecord* records = LoadSheet(sheet);
        const int last = LastOf(sheet);
        EXPECT_EQ(gLastFrame, last) << NameOf(sheet);
        EXPECT_EQ(gCurrentSheet, SheetSlot(sheet)) << NameOf(sheet);

        // Only frames with a nonzero width are counted, up to the sheet's last frame.
        EXPECT_EQ(FramesWithWidth(records, last), cuts[sheet]) << NameOf(sheet);
        EXPECT_EQ(recorder.Cuts(), ExpectedCuts(records, last)) << NameOf(sheet);
    }
}

TEST_F(BossLayouts, TablesAreSoundAndMatchTheirGoldenDumps)
{
    for (int sheet = 0; sheet <= kSheet2; ++sheet) {
        const FrameRecord* records = LoadSheet(sheet);
        const int last = LastOf(sheet);
        std::vector<std::string> expected;
        // The last three frames of picture 15 are empty and each goes on to the next; nothing
        // ever shows them.
        if (sheet == 15) expected = {"frame 128: next -1 runs past the last frame"};
        // Each sheet's table is checked against the bounds of the picture. Every sheet but 15 must
        // give an empty list of findings.
        EXPECT_EQ(CheckFrameTable(records, last, kBossPictureSize, kBossPictureSize), expected) << NameOf(sheet);
        // An empty string from the comparison means the dump matched the golden file.
        EXPECT_EQ(CompareWithGolden(NameOf(sheet), DumpFrameTable(records, last)), "");
    }
}

// Pairs are listed as (lower frame, higher frame). A frame that reuses another's cell whole is not
// reported, so only partial overlaps appear.
TEST_F(BossLayouts, RectanglesShareOnlyThePixelsTheTablesGiveThem)
{
    // Most sheets are grids of cells that never meet, or reuse a cell whole. Boss picture 15's
    // body frames have rectangles of their own that touch their neighbours by a pixel or two, and
    // its blank frame lies in the corner of frame 0. On the second sheet of the last boss the
    // large entrance cells 60, 61 and 63 reach into the row of the tall pieces 70..75, and the
    // blank frame 76 lies in the corner of frame 34.
    const Pairs boss15 = {
        {0, 51}, {0, 65}, {0, 77}, {0, 91}, {0, 116}, {0, 125}, {1, 6}, {1, 7}, {2, 3}, {2, 6},
        {2, 7}, {6, 9}, {6, 34}, {7, 9}, {7, 34}, {8, 30}, {9, 18}, {9, 19}, {11, 13}, {11, 24},
        {13, 29}, {14, 15}, {14, 26}, {15, 16}, {15, 25}, {15, 27}, {15, 28}, {16, 26}, {18, 34},
        {19, 34}, {24, 29}, {25, 26}, {26, 27}, {26, 28},
    };
    const Pairs sheet2 = {
        {34, 76}, {60, 70}, {60, 71}, {60, 72}, {60, 73}, {61, 74}, {61, 75}, {63, 70}, {63, 71},
        {63, 72}, {63, 73},
    };
    for (int sheet = 0; sheet <= kSheet2; ++sheet) {
        const FrameRecord* records = LoadSheet(sheet);
        // Every sheet except 15 and the second sheet must report no partial overlap at all.
        const Pairs expected = sheet == 15 ? boss15 : sheet == kSheet2 ? sheet2 : Pairs{};
        EXPECT_EQ(FindPartialOverlaps(records, LastOf(sheet)), expected) << NameOf(sheet);
    }
}

// The last of the eight values is the frame shown next, with -1 meaning the following frame. This
// agrees with the chains below: picture 0's frame 92 goes on to 93, and 102 goes back to 90.
TEST_F(BossLayouts, SpotEntries)
{
    struct Spot {
        int sheet, frame;
        FrameValues values;
    };
    const Spot spots[] = {
        {0, 15, {192, 128, 64, 64, 10, 0, -10, 15}},
        {0, 92, {0, 928, 32, 32, 3, 0, 0, -1}},
        {0, 102, {320, 928, 32, 32, 3, 0, 0, 90}},
        {0, 110, {288, 960, 32, 32, 3, 0, 0, 110}},
        {1, 13, {96, 256, 96, 64, 5, 0, -7, 13}},
        {1, 28, {0, 0, 0, 0, 5, 0, -7, 0}},
        {2, 32, {192, 256, 64, 64, 4, 0, -7, 21}},
        {4, 12, {0, 240, 80, 96, 5, 0, 16, -1}},
        {4, 17, {0, 0, 0, 0, 0, 0, 0, 0}},
        {5, 24, {672, 192, 96, 96, 5, 0, -7, 23}},
        {5, 33, {0, 0, 0, 0, 5, 0, -7, 0}},
        {6, 44, {0, 512, 64, 64, 5, 0, -7, -1}},
        {6, 45, {64, 512, 64, 64, 5, 0, -7, -1}},
        {6, 51, {320, 576, 64, 64, 5, 0, -7, 51}},
        {8, 39, {320, 400, 64, 80, 4, 0, -7, 28}},
        {9, 20, {240, 192, 80, 64, 5, 0, -2, -1}},
        {9, 23, {0, 256, 80, 64, 5, 0, -2, -1}},
        {9, 27, {320, 256, 80, 64, 5, 0, -2, 20}},
        {10, 15, {384, 288, 128, 96, 5, 0, 20, 0}},
        {12, 17, {240, 192, 80, 96, 5, 0, -24, 14}},
        {13, 12, {0, 160, 128, 128, 5, 32, -48, -1}},
        {14, 23, {448, 128, 64, 64, 5, 0, -7, 20}},
        {16, 16, {0, 0, 0, 0, 5, 0, -8, 16}},
        {16, 17, {128, 192, 64, 48, 5, 0, -8, -1}},
        {16, 19, {0, 192, 64, 48, 5, 0, -8, 11}},
        {18, 30, {0, 0, 0, 0, 0, 0, 0, 0}},
        {19, 15, {192, 128, 64, 64, 5, 0, -7, 0}},
        {3, 2, {0, 160, 192, 160, 35, 0, -32, -1}},
        {3, 4, {0, 0, 192, 160, 30, 0, -32, 0}},
        {3, 19, {736, 672, 224, 224, 5, 0, -64, 19}},
        {3, 70, {448, 880, 64, 112, 99, 0, 0, 70}},
        {3, 82, {960, 992, 64, 32, 5, 0, 0, 75}},
        {7, 12, {906, 352, 118, 176, 4, 0, 0, -1}},
        {7, 42, {704, 704, 192, 176, 5, 16, 0, 39}},
        {7, 65, {976, 32, 32, 32, 5, 0, 0, 60}},
        {11, 53, {800, 768, 96, 96, 5, 0, 0, 50}},
        {15, 3, {606, 0, 208, 160, 5, 0, 0, -1}},
        {15, 93, {102, 688, 102, 48, 4, 0, -10, -1}},
        {15, 124, {816, 960, 80, 64, 5, 0, 0, -1}},
        {21, 36, {0, 544, 128, 96, 4, 0, -16, -1}},
        {21, 63, {256, 928, 128, 96, 4, 0, -16, 63}},
        {22, 33, {576, 896, 192, 128, 5, 0, -32, 26}},
        {kSheet2, 63, {0, 672, 320, 192, 4, 0, -64, -1}},
        {kSheet2, 69, {384, 864, 192, 128, 4, 0, -32, 0}},
        {kSheet2, 76, {0, 0, 2, 2, 5, 0, -48, 76}},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(ValuesOf(LoadSheet(s.sheet)[s.frame]), s.values) << NameOf(s.sheet) << " frame " << s.frame;
    }
}

TEST_F(BossLayouts, PicturesThatShareATableGetTheSameRecords)
{
    // The lambda copies frames 0..kBossLast[picture] by value. The next load into the shared slot
    // would overwrite them, so they cannot be read in place.
    auto copy = [](int picture) {
        const FrameRecord* r = LoadBoss(picture);
        std::vector<FrameValues> values;
        for (int i = 0; i <= kBossLast[picture]; ++i) values.push_back(ValuesOf(r[i]));
        return values;
    };
    // Comparing the whole vectors also requires pictures 20 and 2 to have the same number of
    // frames.
    EXPECT_EQ(copy(20), copy(2));

    const std::vector<FrameValues> five = copy(5);
    const std::vector<FrameValues> seventeen = copy(17);
    ASSERT_EQ(seventeen.size(), 33u);
    // Picture 17 has 33 frames, and each equals the frame of the same number in picture 5.
    for (size_t i = 0; i < seventeen.size(); ++i) EXPECT_EQ(seventeen[i], five[i]) << "frame " << i;

    const std::vector<FrameValues> nine = copy(9);
    const std::vector<FrameValues> eighteen = copy(18);
    ASSERT_EQ(eighteen.size(), 31u);
    // Picture 18 repeats picture 9 frame for frame. Its three extra frames, 28..30, are entirely
    // zero.
    for (size_t i = 0; i < nine.size(); ++i) EXPECT_EQ(eighteen[i], nine[i]) << "frame " << i;
    for (size_t i = 28; i <= 30; ++i) EXPECT_EQ(eighteen[i], FrameValues{}) << "frame " << i;
}

TEST_F(BossLayouts, FramesATableLeavesOutAreEmptyWhateverWasStagedBefore)
{
    // Boss picture 3 stages rectangles and chains over 36..79; picture 0 leaves them out.
    LoadBoss(3);
    // This confirms the staging really holds picture 3's data before picture 0 is loaded over it.
    // Without it the check below would pass even if nothing had been staged.
    ASSERT_GT(gFrameStaging.w[40], 0);
    const FrameRecord* records = LoadBoss(0);
    // Picture 0's table covers none of 36..79, so each of those frames must come out all zero
    // rather than keep picture 3's staged values.
    for (int f = 36; f <= 79; ++f) EXPECT_EQ(ValuesOf(records[f]), FrameValues{}) << "frame " << f;
}

TEST_F(BossLayouts, NumbersWithoutATableLeaveOnlyAnEmptyFrameZero)
{
    // Whatever the staging held, a number no member answers to stores an empty frame 0 and cuts
    // nothing; the second sheet exists only for boss picture 22.
    for (int picture : {-1, 23, 1000}) {
        // Picture 5 is loaded first, so both the slot and the staging hold a real table when the
        // unknown number arrives.
        LoadBoss(5);
        CutRecorder recorder(kBossSlot);
        const FrameRecord* records = LoadBoss(picture);
        EXPECT_EQ(gLastFrame, 0) << picture;
        EXPECT_EQ(records[0].w, 0) << picture;
        EXPECT_EQ(records[0].duration, 0) << picture;
        EXPECT_EQ(records[0].offsetY, 0) << picture;
        EXPECT_TRUE(recorder.Cuts().empty()) << picture;
        // The begin step has cleared the rectangles of the previous boss.
        EXPECT_EQ(FramesWithWidth(records, 511), 0) << picture;
    }
    // The second sheet answers only to 22. Here 0, 21, 23 and -22 all fall through to the empty
    // frame 0.
    for (int picture : {0, 21, 23, -22}) {
        // Picture 22 is loaded first, so the staging holds data from a real table before each
        // number is tried.
        LoadBoss(22);
        CutRecorder recorder(kBossSheet2Slot);
        const FrameRecord* records = LoadBossSheet2(picture);
        EXPECT_EQ(gLastFrame, 0) << picture;
        EXPECT_EQ(records[0].w, 0) << picture;
        EXPECT_EQ(records[0].next, 0) << picture;
        EXPECT_TRUE(recorder.Cuts().empty()) << picture;
    }
}

// The chains of the boss pictures with plain pose sets, by the action that starts them.
const std::vector<BossChain> kPlainChains = {
    {0, "idle", 0, FrameList({{0, 5}}), ChainEnd::Loops, 0},
    {0, "attack", 6, FrameList({{6, 15}}), ChainEnd::Holds, 15},
    {0, "hit", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {0, "special 1st", 18, FrameList({{18, 23}}), ChainEnd::Holds, 23},
    {0, "special 2nd", 24, FrameList({{24, 29}}), ChainEnd::Holds, 29},
    {0, "ailing idle", 30, FrameList({{30, 35}}), ChainEnd::Loops, 30},
    {0, "unused 80", 80, FrameList({{80, 91}}), ChainEnd::Loops, 80},
    {0, "unused 92", 92, FrameList({{92, 102}, {90, 91}, {80, 89}}), ChainEnd::Loops, 90},
    {0, "unused 103", 103, FrameList({{103, 103}, {0, 5}}), ChainEnd::Loops, 0},
    {0, "unused 104", 104, FrameList({{104, 105}}), ChainEnd::Loops, 104},
    {0, "unused 106", 106, FrameList({{106, 109}}), ChainEnd::Loops, 106},
    {0, "unused 110", 110, FrameList({{110, 110}}), ChainEnd::Holds, 110},
    {1, "idle", 0, FrameList({{0, 7}}), ChainEnd::Loops, 0},
    {1, "attack", 8, FrameList({{8, 13}}), ChainEnd::Holds, 13},
    {1, "hit", 14, FrameList({{14, 15}}), ChainEnd::Loops, 14},
    {1, "ailing idle", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {1, "special middle", 18, FrameList({{18, 19}}), ChainEnd::Loops, 18},
    {1, "special first and last", 20, FrameList({{20, 27}}), ChainEnd::Loops, 20},
    {1, "empty", 30, FrameList({{30, 30}, {0, 7}}), ChainEnd::Loops, 0},
    {2, "idle", 0, FrameList({{0, 11}}), ChainEnd::Loops, 0},
    {2, "attack", 12, FrameList({{12, 15}}), ChainEnd::Loops, 12},
    {2, "hit", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {2, "special 2nd", 18, FrameList({{18, 20}}), ChainEnd::Loops, 18},
    {2, "ailing idle", 21, FrameList({{21, 32}}), ChainEnd::Loops, 21},
    {2, "empty", 40, FrameList({{40, 40}, {0, 11}}), ChainEnd::Loops, 0},
    {4, "idle", 0, FrameList({{0, 3}}), ChainEnd::Loops, 0},
    {4, "special", 4, FrameList({{4, 5}}), ChainEnd::Loops, 4},
    {4, "hit", 6, FrameList({{6, 7}}), ChainEnd::Loops, 6},
    {4, "ailing idle", 8, FrameList({{8, 11}}), ChainEnd::Loops, 8},
    {4, "attack at the target", 12, FrameList({{12, 15}}), ChainEnd::Loops, 12},
    {4, "empty", 16, FrameList({{16, 16}, {0, 3}}), ChainEnd::Loops, 0},
    {5, "idle", 0, FrameList({{0, 9}}), ChainEnd::Loops, 0},
    {5, "attack", 10, FrameList({{10, 24}}), ChainEnd::Loops, 23},
    {5, "hit", 25, FrameList({{25, 26}}), ChainEnd::Loops, 25},
    {5, "special", 27, FrameList({{27, 30}}), ChainEnd::Loops, 27},
    {5, "ailing idle", 31, FrameList({{31, 32}}), ChainEnd::Loops, 31},
    {5, "empty", 33, FrameList({{33, 33}, {0, 9}}), ChainEnd::Loops, 0},
    {6, "idle", 0, FrameList({{0, 7}}), ChainEnd::Loops, 0},
    {6, "attack", 8, FrameList({{8, 11}}), ChainEnd::Holds, 11},
    {6, "hit", 12, FrameList({{12, 19}}), ChainEnd::Holds, 19},
    {6, "special", 20, FrameList({{20, 21}}), ChainEnd::Loops, 20},
    {6, "ailing idle", 22, FrameList({{22, 23}}), ChainEnd::Loops, 22},
    {6, "unused 24", 24, FrameList({{24, 35}}), ChainEnd::Holds, 35},
    {6, "unused 36", 36, FrameList({{36, 51}}), ChainEnd::Holds, 51},
    {6, "empty", 53, FrameList({{53, 53}, {0, 7}}), ChainEnd::Loops, 0},
    {8, "idle", 0, FrameList({{0, 11}}), ChainEnd::Loops, 0},
    {8, "attack", 12, FrameList({{12, 17}}), ChainEnd::Loops, 12},
    {8, "hit", 18, FrameList({{18, 19}}), ChainEnd::Loops, 18},
    {8, "ailing idle", 20, FrameList({{20, 21}}), ChainEnd::Loops, 20},
    {8, "special 2", 22, FrameList({{22, 27}}), ChainEnd::Loops, 22},
    {8, "special first and last", 28, FrameList({{28, 39}}), ChainEnd::Loops, 28},
    {8, "empty", 40, FrameList({{40, 40}, {0, 11}}), ChainEnd::Loops, 0},
    {9, "idle", 0, FrameList({{0, 9}}), ChainEnd::Loops, 0},
    {9, "ailing idle", 10, FrameList({{10, 11}}), ChainEnd::Loops, 10},
    {9, "attack 1st", 12, FrameList({{12, 15}}), ChainEnd::Holds, 15},
    {9, "attack 2nd", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {9, "hit", 19, FrameList({{19, 19}}), ChainEnd::Holds, 19},
    {9, "special", 20, FrameList({{20, 27}}), ChainEnd::Loops, 20},
    {10, "idle", 0, FrameList({{0, 7}}), ChainEnd::Loops, 0},
    {10, "attack into idle", 8, FrameList({{8, 15}, {0, 7}}), ChainEnd::Loops, 0},
    {10, "hit", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {10, "ailing idle", 18, FrameList({{18, 19}}), ChainEnd::Loops, 18},
    {10, "special 1st", 20, FrameList({{20, 20}}), ChainEnd::Holds, 20},
    {10, "special 2nd", 21, FrameList({{21, 23}}), ChainEnd::Holds, 23},
    {12, "idle", 0, FrameList({{0, 5}}), ChainEnd::Loops, 0},
    {12, "hit", 6, FrameList({{6, 7}}), ChainEnd::Loops, 6},
    {12, "ailing idle", 8, FrameList({{8, 9}}), ChainEnd::Loops, 8},
    {12, "attack", 10, FrameList({{10, 13}}), ChainEnd::Loops, 10},
    {12, "special", 14, FrameList({{14, 17}}), ChainEnd::Loops, 14},
    {13, "idle", 0, FrameList({{0, 7}}), ChainEnd::Loops, 0},
    {13, "hit", 8, FrameList({{8, 9}}), ChainEnd::Loops, 8},
    {13, "ailing idle", 10, FrameList({{10, 11}}), ChainEnd::Loops, 10},
    {13, "attack", 12, FrameList({{12, 17}}), ChainEnd::Holds, 17},
    {13, "special 1st", 18, FrameList({{18, 21}}), ChainEnd::Loops, 18},
    {13, "special 2nd", 22, FrameList({{22, 27}}), ChainEnd::Holds, 27},
    {14, "idle", 0, FrameList({{0, 3}}), ChainEnd::Loops, 0},
    {14, "ailing idle", 4, FrameList({{4, 7}}), ChainEnd::Loops, 4},
    {14, "attack 1st", 8, FrameList({{8, 11}}), ChainEnd::Loops, 8},
    {14, "special 1st", 12, FrameList({{12, 15}}), ChainEnd::Loops, 12},
    {14, "attack and special 2nd", 16, FrameList({{16, 23}}), ChainEnd::Loops, 20},
    {14, "hit", 24, FrameList({{24, 25}}), ChainEnd::Loops, 24},
    {16, "idle", 0, FrameList({{0, 1}}), ChainEnd::Loops, 0},
    {16, "ailing idle", 2, FrameList({{2, 3}}), ChainEnd::Loops, 2},
    {16, "attack", 4, FrameList({{4, 8}}), ChainEnd::Holds, 8},
    {16, "hit", 9, FrameList({{9, 10}}), ChainEnd::Loops, 9},
    {16, "special 2nd", 11, FrameList({{11, 12}}), ChainEnd::Loops, 11},
    {16, "special 1st", 13, FrameList({{13, 16}}), ChainEnd::Holds, 16},
    {16, "unused 17", 17, FrameList({{17, 19}, {11, 12}}), ChainEnd::Loops, 11},
    {18, "idle", 0, FrameList({{0, 9}}), ChainEnd::Loops, 0},
    {18, "special", 20, FrameList({{20, 27}}), ChainEnd::Loops, 20},
    {18, "empty", 29, FrameList({{29, 29}, {0, 9}}), ChainEnd::Loops, 0},
    {19, "idle", 0, FrameList({{0, 5}}), ChainEnd::Loops, 0},
    {19, "attack into idle", 6, FrameList({{6, 15}, {0, 5}}), ChainEnd::Loops, 0},
    {19, "hit", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {19, "special", 18, FrameList({{18, 21}}), ChainEnd::Loops, 18},
    {19, "ailing idle", 22, FrameList({{22, 23}}), ChainEnd::Loops, 22},
};

// Pictures 3, 7, 11, 15, 17, 20, 21 and 22 are not walked here. Each listed picture is checked
// against the entries of kPlainChains that carry its number.
TEST_F(BossLayouts, PlainPoseSetsRunTheirChainsToTheirEnds)
{
    for (int picture : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 18, 19}) {
        ExpectChains(LoadBoss(picture), kBossLast[picture], picture, kPlainChains);
    }
}

// ShownFrames gives the frame on screen at each tick, starting from the given frame, for the
// number of ticks asked.
TEST_F(BossLayouts, DisplayTimesPaceTheChains)
{
    // Picture 0's attack: nine frames of 5, then the last for 10, held.
    std::vector<int> attack;
    // Frames 6..14 give 9 * 5 = 45 ticks. The 20 ticks that follow all stay on 15 because it
    // holds, for 65 in all.
    for (int f = 6; f <= 14; ++f) attack.insert(attack.end(), 5, f);
    attack.insert(attack.end(), 20, 15);
    EXPECT_EQ(ShownFrames(LoadBoss(0), kBossLast[0], 6, static_cast<int>(attack.size())), attack);

    // Picture 16 sinks over 13..15 and then shows nothing, on the empty frame 16, until its
    // script starts 11.
    std::vector<int> sink;
    for (int f = 13; f <= 15; ++f) sink.insert(sink.end(), 5, f);
    // Three frames of 5 ticks give 15, and then all 40 ticks stay on frame 16.
    sink.insert(sink.end(), 40, 16);
    const FrameRecord* boss16 = LoadBoss(16);
    EXPECT_EQ(ShownFrames(boss16, kBossLast[16], 13, static_cast<int>(sink.size())), sink);
    // Frame 16 has no width, so nothing is drawn while the chain rests there.
    EXPECT_EQ(boss16[16].w, 0);

    // Picture 9's ailing idle shows each frame for 12.
    std::vector<int> ailing;
    // 10, 11 and back to 10 for 12 ticks each gives 36 ticks. The return to 10 is the loop of this
    // chain.
    for (int f : {10, 11, 10}) ailing.insert(ailing.end(), 12, f);
    EXPECT_EQ(ShownFrames(LoadBoss(9), kBossLast[9], 10, 36), ailing);
}

}  // namespace
