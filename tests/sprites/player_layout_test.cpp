// The party members' sheets: their animation chains walked to their ends, draw offsets, the
// intended overlaps of graphic 2, and the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

using PlayerLayouts = FrameTableTest;

constexpr int kSlot = 24;
constexpr int kLast[6] = {104, 121, 127, 127, 130, 0};

const FrameRecord* LoadPlayer(int graphic, int slot = kSlot)
{
    PutTestPicture(slot, 512, 1024);
    gCurrentSheet = slot;
    SetPlayerFrameLayout(graphic);
    return gFrameRecords[slot];
}

std::vector<int> Frames(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> frames;
    for (auto [a, b] : ranges) {
        for (int f = a; f <= b; ++f) frames.push_back(f);
    }
    return frames;
}

enum End { HOLDS, LOOPS };

struct ChainCase {
    int graphic;
    const char* chain;
    int start;
    std::vector<int> frames;
    End end;
    int endFrame;   // the held frame, or the frame the chain loops back to
};

const ChainCase kChains[] = {
    // graphic 0
    {0, "stand", 0, Frames({{0, 9}}), LOOPS, 0},
    {0, "weak stand", 24, Frames({{24, 25}}), LOOPS, 24},
    {0, "hit", 26, Frames({{26, 27}}), LOOPS, 26},
    {0, "down", 28, Frames({{28, 28}}), HOLDS, 28},
    {0, "victory", 45, Frames({{45, 46}}), HOLDS, 46},
    {0, "side walk", 47, Frames({{47, 54}}), LOOPS, 47},
    {0, "walk down", 55, Frames({{55, 62}}), LOOPS, 55},
    {0, "walk up", 63, Frames({{63, 70}}), LOOPS, 63},
    {0, "entrance", 71, Frames({{71, 104}}), HOLDS, 104},
    {0, "swing", 10, Frames({{10, 11}, {16, 23}}), HOLDS, 23},
    {0, "cast", 29, Frames({{29, 36}}), LOOPS, 33},
    {0, "cast held", 37, Frames({{37, 40}}), LOOPS, 37},
    {0, "cast released", 41, Frames({{41, 42}}), HOLDS, 42},
    // graphic 1
    {1, "stand", 0, Frames({{0, 11}}), LOOPS, 0},
    {1, "weak stand", 30, Frames({{30, 31}}), LOOPS, 30},
    {1, "hit", 54, Frames({{54, 55}}), LOOPS, 54},
    {1, "down", 60, Frames({{60, 60}}), HOLDS, 60},
    {1, "victory", 56, Frames({{56, 57}}), HOLDS, 57},
    {1, "side walk", 61, Frames({{61, 68}}), LOOPS, 61},
    {1, "walk down", 69, Frames({{69, 76}}), LOOPS, 69},
    {1, "walk up", 77, Frames({{77, 84}}), LOOPS, 77},
    {1, "entrance", 85, Frames({{85, 120}}), HOLDS, 120},
    {1, "strike", 12, Frames({{12, 15}}), HOLDS, 15},
    {1, "dash", 16, Frames({{16, 17}}), LOOPS, 16},
    {1, "slash", 18, Frames({{18, 25}}), HOLDS, 25},
    {1, "skill 4 start", 26, Frames({{26, 29}}), HOLDS, 29},
    {1, "skill 4", 32, Frames({{32, 41}}), HOLDS, 41},
    {1, "cast", 42, Frames({{42, 45}}), LOOPS, 42},
    {1, "cast released", 46, Frames({{46, 53}}), HOLDS, 53},
    {1, "skill 5 from the entrance", 108, Frames({{108, 120}}), HOLDS, 120},
    {1, "guard", 121, Frames({{121, 121}}), HOLDS, 121},
    // graphic 2
    {2, "stand", 0, Frames({{0, 5}}), LOOPS, 0},
    {2, "weak stand", 6, Frames({{6, 7}}), LOOPS, 6},
    {2, "hit", 13, Frames({{13, 14}}), LOOPS, 13},
    {2, "down", 15, Frames({{15, 15}}), HOLDS, 15},
    {2, "victory", 125, Frames({{125, 126}}), LOOPS, 125},
    {2, "side walk", 64, Frames({{64, 71}}), LOOPS, 64},
    {2, "walk down", 72, Frames({{72, 79}}), LOOPS, 72},
    {2, "walk up", 80, Frames({{80, 87}}), LOOPS, 80},
    {2, "entrance", 88, Frames({{88, 123}}), HOLDS, 123},
    {2, "skill 1", 8, Frames({{8, 9}}), HOLDS, 9},
    {2, "skill 1 again", 10, Frames({{10, 11}}), HOLDS, 11},
    {2, "skill 6", 16, Frames({{16, 20}}), HOLDS, 20},
    {2, "skill 6 loop", 22, Frames({{22, 23}}), LOOPS, 22},
    {2, "strike start", 30, Frames({{30, 31}}), HOLDS, 31},
    {2, "strike", 32, Frames({{32, 35}}), HOLDS, 35},
    {2, "skill 3", 40, Frames({{40, 43}}), HOLDS, 43},
    {2, "skill 2 start", 48, Frames({{48, 52}}), HOLDS, 52},
    {2, "use item", 56, Frames({{56, 57}}), LOOPS, 56},
    {2, "held single frame", 37, Frames({{37, 37}}), HOLDS, 37},
    // graphic 3
    {3, "stand", 0, Frames({{0, 11}}), LOOPS, 0},
    {3, "weak stand", 12, Frames({{12, 13}}), LOOPS, 12},
    {3, "hit", 14, Frames({{14, 15}}), LOOPS, 14},
    {3, "down", 23, Frames({{23, 23}}), HOLDS, 23},
    {3, "victory", 126, Frames({{126, 127}}), LOOPS, 126},
    {3, "side walk", 64, Frames({{64, 71}}), LOOPS, 64},
    {3, "walk down", 72, Frames({{72, 79}}), LOOPS, 72},
    {3, "walk up", 80, Frames({{80, 87}}), LOOPS, 80},
    {3, "entrance", 88, Frames({{88, 123}}), HOLDS, 123},
    {3, "use item", 16, Frames({{16, 21}}), LOOPS, 16},
    {3, "strike", 24, Frames({{24, 29}, {32, 35}}), LOOPS, 32},
    {3, "cast", 36, Frames({{36, 39}}), LOOPS, 36},
    {3, "revenge", 49, Frames({{49, 52}}), LOOPS, 49},
    {3, "skill 4", 53, Frames({{53, 53}}), HOLDS, 53},
    {3, "special", 54, Frames({{54, 55}}), LOOPS, 54},
    // graphic 4
    {4, "stand", 0, Frames({{0, 3}}), LOOPS, 0},
    {4, "weak stand", 51, Frames({{51, 52}}), LOOPS, 51},
    {4, "hit", 53, Frames({{53, 54}}), LOOPS, 53},
    {4, "down", 50, Frames({{50, 50}}), HOLDS, 50},
    {4, "victory", 127, Frames({{127, 128}}), LOOPS, 127},
    {4, "side walk", 67, Frames({{67, 74}}), LOOPS, 67},
    {4, "walk down", 75, Frames({{75, 82}}), LOOPS, 75},
    {4, "walk up", 83, Frames({{83, 90}}), LOOPS, 83},
    {4, "entrance", 91, Frames({{91, 126}}), HOLDS, 126},
    {4, "first cast", 5, Frames({{5, 15}, {27, 38}}), LOOPS, 35},
    {4, "special cast", 16, Frames({{16, 38}}), LOOPS, 35},
    {4, "cast held", 39, Frames({{39, 42}}), LOOPS, 39},
    {4, "use item", 46, Frames({{46, 49}}), LOOPS, 46},
    {4, "special", 43, Frames({{43, 44}}), LOOPS, 43},
    {4, "into the cast loop", 45, Frames({{45, 45}, {42, 42}, {39, 41}}), LOOPS, 42},
    {4, "into the weak stand", 55, Frames({{55, 55}, {52, 52}, {51, 51}}), LOOPS, 52},
    {4, "back to 61", 64, Frames({{64, 64}, {61, 63}}), HOLDS, 63},
    {4, "skills", 129, Frames({{129, 130}}), LOOPS, 129},
};

TEST_F(PlayerLayouts, ChainsRunToTheirEnds)
{
    for (int g = 0; g <= 4; ++g) {
        const FrameRecord* records = LoadPlayer(g);
        for (const ChainCase& c : kChains) {
            if (c.graphic != g) continue;
            const ChainWalk walk = WalkChain(records, kLast[g], c.start);
            const std::string what = "graphic " + std::to_string(g) + " " + c.chain;
            EXPECT_EQ(walk.frames, c.frames) << what;
            EXPECT_EQ(walk.heldAt, c.end == HOLDS ? c.endFrame : -1) << what;
            EXPECT_EQ(walk.loopsTo, c.end == LOOPS ? c.endFrame : -1) << what;
        }
    }
}

TEST_F(PlayerLayouts, DisplayTimesPaceTheChains)
{
    // Graphic 1's victory shows frame 56 for 20 game frames, then holds 57.
    const FrameRecord* g1 = LoadPlayer(1);
    std::vector<int> victory(20, 56);
    victory.resize(40, 57);
    EXPECT_EQ(ShownFrames(g1, kLast[1], 56, 40), victory);

    // Graphic 4's first cast: 5..15 and 27..34 once, then 35..38 over and over, 3 frames each.
    const FrameRecord* g4 = LoadPlayer(4);
    std::vector<int> cast;
    for (int f : Frames({{5, 15}, {27, 38}, {35, 38}})) cast.insert(cast.end(), 3, f);
    EXPECT_EQ(ShownFrames(g4, kLast[4], 5, static_cast<int>(cast.size())), cast);

    // Graphic 2's stand shows each frame 6 game frames; graphic 0's entrance ends held on 104.
    const FrameRecord* g2 = LoadPlayer(2);
    EXPECT_EQ(ShownFrames(g2, kLast[2], 0, 13), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
    const FrameRecord* g0 = LoadPlayer(0);
    const std::vector<int> entrance = ShownFrames(g0, kLast[0], 71, 34 * 4 + 50);
    EXPECT_EQ(entrance[34 * 4 - 1], 104);
    EXPECT_EQ(entrance.back(), 104);
}

TEST_F(PlayerLayouts, OffsetsFollowTheSheetAndTheCellHeight)
{
    struct Case {
        int graphic, frame, offsetY;
    };
    const Case cases[] = {
        {0, 0, -14}, {0, 16, -6}, {0, 24, -6}, {0, 28, -6}, {0, 29, -14}, {0, 104, -14},
        {1, 0, -6},  {1, 17, -6}, {1, 25, -6}, {1, 32, -14}, {1, 58, -6}, {1, 121, -14},
        {2, 0, -11}, {2, 50, -11}, {3, 127, -10}, {4, 130, -11}, {5, 0, -10},
    };
    for (const Case& c : cases) {
        const FrameRecord& r = LoadPlayer(c.graphic)[c.frame];
        EXPECT_EQ(r.offsetX, 0) << c.graphic << "/" << c.frame;
        EXPECT_EQ(r.offsetY, c.offsetY) << c.graphic << "/" << c.frame;
    }
    const FrameRecord& lone = LoadPlayer(5)[0];
    EXPECT_TRUE(lone.x == 0 && lone.y == 0 && lone.w == 64 && lone.h == 64);
    EXPECT_EQ(lone.duration, 4);
    EXPECT_EQ(lone.next, -1);
}

TEST_F(PlayerLayouts, OnlyGraphicTwosWideCellsOverlapTheirNeighbours)
{
    // The 96-wide runs and the 64-wide runs that follow them on the same row.
    const std::pair<std::pair<int, int>, std::pair<int, int>> intended[] = {
        {{32, 35}, {36, 39}}, {{40, 43}, {44, 47}}, {{48, 52}, {53, 55}}, {{59, 60}, {61, 63}},
    };
    for (int g = 0; g <= 5; ++g) {
        const auto overlaps = FindPartialOverlaps(LoadPlayer(g), kLast[g]);
        if (g != 2) {
            EXPECT_TRUE(overlaps.empty()) << "graphic " << g << ": " << overlaps.front().first << "/"
                                          << overlaps.front().second;
            continue;
        }
        int found[4] = {};
        for (auto [a, b] : overlaps) {
            bool known = false;
            for (int k = 0; k < 4; ++k) {
                const auto& [wide, narrow] = intended[k];
                if (a >= wide.first && a <= wide.second && b >= narrow.first && b <= narrow.second) {
                    known = true;
                    ++found[k];
                }
            }
            EXPECT_TRUE(known) << a << "/" << b;
        }
        for (int k = 0; k < 4; ++k) EXPECT_GT(found[k], 0) << k;
    }
}

TEST_F(PlayerLayouts, APartyOfRepeatedCharactersGetsCopiesOfOneTable)
{
    const int party[4] = {0, 0, 1, 2};
    for (int p = 0; p < 4; ++p) LoadPlayer(party[p], 24 + p);
    EXPECT_EQ(DumpFrameTable(gFrameRecords[24], 104), DumpFrameTable(gFrameRecords[25], 104));
    EXPECT_EQ(FramesWithWidth(gFrameRecords[26], 121), 122);
    EXPECT_EQ(FramesWithWidth(gFrameRecords[27], 127), 128);
    EXPECT_EQ(gFrameRecords[27][127].next, 127);
}

TEST_F(PlayerLayouts, AGraphicOutsideZeroToFiveBuildsNothing)
{
    LoadPlayer(3);
    const std::string before = DumpFrameTable(gFrameRecords[kSlot], kFramesPerSlot - 1);
    for (int graphic : {6, -1, 255}) {
        CutRecorder recorder(kSlot);
        gCurrentSheet = kSlot;
        gLastFrame = 9;
        SetPlayerFrameLayout(graphic);
        EXPECT_TRUE(recorder.Cuts().empty()) << graphic;
        EXPECT_EQ(gLastFrame, 9) << graphic;
        EXPECT_EQ(DumpFrameTable(gFrameRecords[kSlot], kFramesPerSlot - 1), before) << graphic;
    }
}

}  // namespace
