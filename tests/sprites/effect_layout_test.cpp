// The effect sheet's frame table: what every effect script starts and waits for.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

constexpr int kEffectSlot = 31;
constexpr int kLast = 999;

class EffectLayoutTest : public ::testing::Test {
protected:
    static std::vector<FrameCut> cuts;
    static const FrameRecord* records;

    // The table is built once, as at start; the staging is dirtied first so that frames the
    // table leaves out can only come out empty if the layout clears them itself.
    static void SetUpTestSuite()
    {
        std::memset(&gFrameStaging, 0x5a, sizeof gFrameStaging);
        PutTestPicture(kEffectSlot, 1024, 1024);
        CutRecorder recorder(kEffectSlot);
        SetEffectFrameLayout();
        cuts = recorder.Cuts();
        records = gFrameRecords[kEffectSlot];
    }

    static void TearDownTestSuite() { ReleaseTestPictures(); }
};

std::vector<FrameCut> EffectLayoutTest::cuts;
const FrameRecord* EffectLayoutTest::records = nullptr;

TEST_F(EffectLayoutTest, CutsThe590FramesThatShowAPartOfThePicture)
{
    EXPECT_EQ(gLastFrame, kLast);
    ASSERT_EQ(cuts.size(), 590u);
    EXPECT_EQ(cuts, ExpectedCuts(records, kLast));
    std::map<int, int> byRegion;
    for (const FrameCut& c : cuts) byRegion[c.frame < 200 ? 1 : c.frame < 500 ? 2 : c.frame < 700 ? 3 : 4] += 1;
    EXPECT_EQ(byRegion, (std::map<int, int>{{1, 128}, {2, 224}, {3, 128}, {4, 110}}));
    EXPECT_EQ(FramesWithWidth(records, kLast), 590);

    std::vector<int> emptyInRegion4;
    for (int i = 700; i <= 812; ++i) {
        if (records[i].w == 0) emptyInRegion4.push_back(i);
    }
    EXPECT_EQ(emptyInRegion4, (std::vector<int>{782, 799, 800}));
    EXPECT_EQ(CheckFrameTable(records, kLast, 1024, 1024), std::vector<std::string>{});
}

TEST_F(EffectLayoutTest, CellRegionsFollowTheirGrids)
{
    for (int i = 0; i <= 127; ++i) {
        const int b = i / 64;
        const int j = i % 64;
        EXPECT_EQ(RectOf(records[i]), (FrameRect{512 * b + 64 * (j % 8), 64 * (j / 8), 64, 64})) << i;
    }
    for (int i = 200; i <= 423; ++i) {
        const int j = i - 200;
        EXPECT_EQ(RectOf(records[i]), (FrameRect{32 * (j % 28), 512 + 32 * (j / 28), 32, 32})) << i;
    }
    for (int i = 500; i <= 627; ++i) {
        const int j = i - 500;
        EXPECT_EQ(RectOf(records[i]), (FrameRect{896 + 16 * (j % 8), 512 + 16 * (j / 8), 16, 16})) << i;
    }
}

TEST_F(EffectLayoutTest, LowerQuarterSpotEntries)
{
    const std::map<int, FrameRect> spots = {
        {700, {0, 768, 16, 64}},     {711, {80, 832, 16, 64}},    {715, {144, 896, 48, 48}},
        {716, {96, 768, 32, 64}},    {718, {288, 768, 96, 96}},   {719, {192, 864, 96, 96}},
        {720, {288, 864, 96, 96}},   {724, {152, 768, 8, 8}},     {736, {464, 800, 16, 32}},
        {740, {720, 768, 80, 48}},   {741, {512, 250, 64, 6}},    {745, {512, 202, 64, 54}},
        {749, {512, 192, 64, 64}},   {750, {96, 864, 48, 16}},    {758, {480, 848, 32, 16}},
        {760, {528, 816, 16, 32}},   {768, {832, 928, 64, 96}},   {772, {192, 960, 64, 32}},
        {773, {0, 992, 64, 32}},     {776, {192, 992, 64, 32}},   {779, {288, 976, 16, 48}},
        {780, {896, 768, 128, 128}}, {781, {144, 832, 48, 48}},   {785, {96, 848, 48, 16}},
        {787, {960, 912, 64, 112}},  {788, {160, 768, 32, 16}},   {790, {416, 864, 48, 16}},
        {791, {384, 880, 32, 16}},   {796, {752, 848, 80, 48}},   {797, {384, 896, 80, 16}},
        {798, {384, 912, 80, 16}},   {806, {640, 896, 32, 16}},   {812, {160, 944, 32, 16}},
    };
    for (const auto& [frame, rect] : spots) EXPECT_EQ(RectOf(records[frame]), rect) << frame;
    // The status panel draws the money icon straight from the sheet.
    EXPECT_EQ(RectOf(records[528]), (FrameRect{960, 560, 16, 16}));
}

TEST_F(EffectLayoutTest, NumbersWithoutAFrameAreAllZeroAndStagedEmptiesHoldThemselves)
{
    for (const auto& [from, to] : {std::pair{128, 199}, {424, 499}, {628, 699}, {830, 998}}) {
        for (int i = from; i <= to; ++i) EXPECT_EQ(ValuesOf(records[i]), FrameValues{}) << i;
    }
    std::vector<int> empties = {782, 799, 800, 999};
    for (int i = 813; i <= 829; ++i) empties.push_back(i);
    for (int i : empties) {
        EXPECT_EQ(RectOf(records[i]), (FrameRect{0, 0, 0, 0})) << i;
        EXPECT_EQ(records[i].next, i) << i;
        EXPECT_EQ(records[i].duration, i == 782 ? 6 : 0) << i;
        EXPECT_EQ(records[i].offsetY, 0) << i;
    }
}

TEST_F(EffectLayoutTest, DrawOffsets)
{
    std::map<int, int> raised;
    for (int i = 96; i <= 103; ++i) raised[i] = -16;
    for (int i = 240; i <= 243; ++i) raised[i] = -16;
    for (int i = 769; i <= 776; ++i) raised[i] = -16;
    for (int i = 807; i <= 812; ++i) raised[i] = -8;
    const int rising[] = {29, 23, 17, 11, 5};
    for (int k = 0; k < 5; ++k) raised[741 + k] = rising[k];
    for (int i = 0; i <= kLast; ++i) {
        EXPECT_EQ(records[i].offsetX, 0) << i;
        const auto it = raised.find(i);
        EXPECT_EQ(records[i].offsetY, it == raised.end() ? 0 : it->second) << i;
    }
    // The rising frames keep their bottom edge on the full cell's when drawn about the centre.
    for (int i = 741; i <= 745; ++i) EXPECT_EQ(records[i].offsetY, (64 - records[i].h) / 2) << i;
}

// Every chain of the sheet, started anywhere, ends on a frame that holds or comes round to a
// frame it passed; a play-once run that ends elsewhere (761..768) ends on a holding frame too.
TEST_F(EffectLayoutTest, EveryChainEndsOnAHeldFrameOrALoop)
{
    for (int i = 0; i <= kLast; ++i) {
        if (ValuesOf(records[i]) == FrameValues{}) continue;
        const ChainWalk walk = WalkChain(records, kLast, i);
        EXPECT_EQ(walk.leftAt, -1) << "chain from " << i << " leaves the table";
        EXPECT_TRUE(walk.heldAt >= 0 || walk.loopsTo >= 0) << i;
        // A link other than "go on" lands inside the run it ends, on itself, or on the end frame.
        const int next = records[i].next;
        if (next >= 0 && next != i && next != 999) {
            for (int f = next; f < i; ++f) EXPECT_EQ(records[f].next, -1) << "frame " << i << " jumps to " << next;
        }
    }
}

TEST_F(EffectLayoutTest, ChainsTheScriptsCountOn)
{
    const std::vector<ChainCase> chains = {
        {kEffectSlot, "vanish cloud", 761, {761, 762, 763, 764, 765, 766, 767, 768, 999}, ChainEnd::Holds, 999},
        {kEffectSlot, "play once, then loop", 84, {84, 85, 86, 87, 88, 89, 90, 91}, ChainEnd::Loops, 88},
        {kEffectSlot, "play once, then loop", 383, {383, 384, 385, 386, 387, 388}, ChainEnd::Loops, 387},
        {kEffectSlot, "rising pillar", 741, {741, 742, 743, 744, 745, 746, 747, 748, 749}, ChainEnd::Loops, 746},
        {kEffectSlot, "money icon loop", 528, {528, 529, 530, 531, 532, 533}, ChainEnd::Loops, 528},
        {kEffectSlot, "waits for 28", 26, {26, 27, 28}, ChainEnd::Holds, 28},
        {kEffectSlot, "waits for 49", 40, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}, ChainEnd::Holds, 49},
        {kEffectSlot, "waits for 103", 96, {96, 97, 98, 99, 100, 101, 102, 103}, ChainEnd::Holds, 103},
        {kEffectSlot, "waits for 321", 318, {318, 319, 320, 321}, ChainEnd::Holds, 321},
        {kEffectSlot, "waits for 329", 324, {324, 325, 326, 327, 328, 329}, ChainEnd::Holds, 329},
        {kEffectSlot, "waits for 740", 737, {737, 738, 739, 740}, ChainEnd::Holds, 740},
        {kEffectSlot, "held end 776", 769, {769, 770, 771, 772, 773, 774, 775, 776}, ChainEnd::Holds, 776},
        {kEffectSlot, "held end 796", 793, {793, 794, 795, 796}, ChainEnd::Holds, 796},
        {kEffectSlot, "either phase", 258, {258, 257}, ChainEnd::Loops, 258},
        {kEffectSlot, "single frame", 322, {322}, ChainEnd::Holds, 322},
        {kEffectSlot, "invisible step", 782, {782}, ChainEnd::Holds, 782},
    };
    ExpectChains(records, kLast, kEffectSlot, chains, "effect sheet");

    // Display times of held ends, which the scripts' frame counters are tested against.
    const std::map<int, int> heldEnds = {{28, 6},  {49, 3},   {62, 8},   {83, 4},  {103, 60},
                                         {321, 4}, {329, 6},  {740, 99}, {776, 999}, {779, 20},
                                         {796, 99}, {812, 6}, {780, 0},  {798, 4}};
    for (const auto& [frame, duration] : heldEnds) {
        EXPECT_EQ(records[frame].next, frame) << frame;
        EXPECT_EQ(records[frame].duration, duration) << frame;
    }
}

TEST_F(EffectLayoutTest, ActorsShowEachFrameForItsDisplayTime)
{
    // The cloud: 4 game frames on each of 761..768, then the empty end frame for good.
    std::vector<int> cloud;
    for (int f = 761; f <= 768; ++f) cloud.insert(cloud.end(), 4, f);
    cloud.insert(cloud.end(), 5, 999);
    EXPECT_EQ(ShownFrames(records, kLast, 761, 37), cloud);

    // 84..87 once for 2 frames each, then 88..91 round and round.
    std::vector<int> burst;
    for (int f : {84, 85, 86, 87, 88, 89, 90, 91, 88, 89}) burst.insert(burst.end(), 2, f);
    EXPECT_EQ(ShownFrames(records, kLast, 84, 20), burst);

    // The pillar rises for 3 frames a step and then loops from frame 89's cell.
    std::vector<int> pillar;
    for (int f : {741, 742, 743, 744, 745, 746, 747, 748, 749, 746}) pillar.insert(pillar.end(), 3, f);
    EXPECT_EQ(ShownFrames(records, kLast, 741, 30), pillar);

    // The loop 528..533 changes picture every frame.
    EXPECT_EQ(ShownFrames(records, kLast, 528, 8), (std::vector<int>{528, 529, 530, 531, 532, 533, 528, 529}));
}

// Only the rising pillar shares pixels with other frames: 741..749 are cut from the cells of
// 88..91 (746..749 are those cells whole).
TEST_F(EffectLayoutTest, OnlyThePillarSharesPixels)
{
    std::set<std::pair<int, int>> expected;
    const std::vector<std::vector<int>> groups = {
        {88, 741, 745, 749}, {89, 742, 746}, {90, 743, 747}, {91, 744, 748}};
    for (const auto& g : groups) {
        for (size_t a = 0; a < g.size(); ++a) {
            for (size_t b = a + 1; b < g.size(); ++b) {
                if (RectOf(records[g[a]]) != RectOf(records[g[b]])) expected.insert({g[a], g[b]});
            }
        }
    }
    const auto found = FindPartialOverlaps(records, kLast);
    const std::set<std::pair<int, int>> foundSet(found.begin(), found.end());
    EXPECT_EQ(foundSet, expected);
    EXPECT_EQ(expected.size(), 11u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(RectOf(records[746 + k]), RectOf(records[88 + (k + 1) % 4]));
}

TEST_F(EffectLayoutTest, MatchesItsGoldenDump)
{
    EXPECT_EQ(CompareWithGolden("effect", DumpFrameTable(records, kLast)), "");
}

}  // namespace
