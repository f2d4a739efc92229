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

// Default slot that LoadPlayer fills. The party test also uses slots 25 to 27, one after another
// from here.
constexpr int kPlayerSlot = 24;
// Last frame index of each graphic 0..5, used as the range for the chain walks, overlaps and shown
// frames. Graphic 5 ends at 0 because it has only its single 64 x 64 frame.
constexpr int kPlayerLast[6] = {104, 121, 127, 127, 130, 0};

// Fills a 512 x 1024 test picture into the slot and points gCurrentSheet at it before the layout
// runs. It then returns that slot's records, so a later load into the same slot overwrites what an
// earlier caller holds.
const FrameRecord* LoadPlayer(int graphic, int slot = kPlayerSlot)
{
    PutTestPicture(slot, 512, 1024);
    gCurrentSheet = slot;
    SetPlayerFrameLayout(graphic);
    return gFrameRecords[slot];
}

// Each row gives a graphic, a name, the start frame, the frames the chain must visit in order, and
// how it ends. The last number is the frame it loops back to (Loops) or stays on (Holds). For
// example, graphic 0's cast runs 29..36 and then returns to 33, not to 29. Graphic 4's first cast
// runs 5..15, jumps to 27..38, and loops back to 35.
const std::vector<ChainCase> kChains = {
    // graphic 0
    {0, "stand", 0, FrameList({{0, 9}}), ChainEnd::Loops, 0},
    {0, "weak stand", 24, FrameList({{24, 25}}), ChainEnd::Loops, 24},
    {0, "hit", 26, FrameList({{26, 27}}), ChainEnd::Loops, 26},
    {0, "down", 28, FrameList({{28, 28}}), ChainEnd::Holds, 28},
    {0, "victory", 45, FrameList({{45, 46}}), ChainEnd::Holds, 46},
    {0, "side walk", 47, FrameList({{47, 54}}), ChainEnd::Loops, 47},
    {0, "walk down", 55, FrameList({{55, 62}}), ChainEnd::Loops, 55},
    {0, "walk up", 63, FrameList({{63, 70}}), ChainEnd::Loops, 63},
    {0, "entrance", 71, FrameList({{71, 104}}), ChainEnd::Holds, 104},
    {0, "swing", 10, FrameList({{10, 11}, {16, 23}}), ChainEnd::Holds, 23},
    {0, "cast", 29, FrameList({{29, 36}}), ChainEnd::Loops, 33},
    {0, "cast held", 37, FrameList({{37, 40}}), ChainEnd::Loops, 37},
    {0, "cast released", 41, FrameList({{41, 42}}), ChainEnd::Holds, 42},
    // graphic 1
    {1, "stand", 0, FrameList({{0, 11}}), ChainEnd::Loops, 0},
    {1, "weak stand", 30, FrameList({{30, 31}}), ChainEnd::Loops, 30},
    {1, "hit", 54, FrameList({{54, 55}}), ChainEnd::Loops, 54},
    {1, "down", 60, FrameList({{60, 60}}), ChainEnd::Holds, 60},
    {1, "victory", 56, FrameList({{56, 57}}), ChainEnd::Holds, 57},
    {1, "side walk", 61, FrameList({{61, 68}}), ChainEnd::Loops, 61},
    {1, "walk down", 69, FrameList({{69, 76}}), ChainEnd::Loops, 69},
    {1, "walk up", 77, FrameList({{77, 84}}), ChainEnd::Loops, 77},
    {1, "entrance", 85, FrameList({{85, 120}}), ChainEnd::Holds, 120},
    {1, "strike", 12, FrameList({{12, 15}}), ChainEnd::Holds, 15},
    {1, "dash", 16, FrameList({{16, 17}}), ChainEnd::Loops, 16},
    {1, "slash", 18, FrameList({{18, 25}}), ChainEnd::Holds, 25},
    {1, "skill 4 start", 26, FrameList({{26, 29}}), ChainEnd::Holds, 29},
    {1, "skill 4", 32, FrameList({{32, 41}}), ChainEnd::Holds, 41},
    {1, "cast", 42, FrameList({{42, 45}}), ChainEnd::Loops, 42},
    {1, "cast released", 46, FrameList({{46, 53}}), ChainEnd::Holds, 53},
    {1, "skill 5 from the entrance", 108, FrameList({{108, 120}}), ChainEnd::Holds, 120},
    {1, "guard", 121, FrameList({{121, 121}}), ChainEnd::Holds, 121},
    // graphic 2
    {2, "stand", 0, FrameList({{0, 5}}), ChainEnd::Loops, 0},
    {2, "weak stand", 6, FrameList({{6, 7}}), ChainEnd::Loops, 6},
    {2, "hit", 13, FrameList({{13, 14}}), ChainEnd::Loops, 13},
    {2, "down", 15, FrameList({{15, 15}}), ChainEnd::Holds, 15},
    {2, "victory", 125, FrameList({{125, 126}}), ChainEnd::Loops, 125},
    {2, "side walk", 64, FrameList({{64, 71}}), ChainEnd::Loops, 64},
    {2, "walk down", 72, FrameList({{72, 79}}), ChainEnd::Loops, 72},
    {2, "walk up", 80, FrameList({{80, 87}}), ChainEnd::Loops, 80},
    {2, "entrance", 88, FrameList({{88, 123}}), ChainEnd::Holds, 123},
    {2, "skill 1", 8, FrameList({{8, 9}}), ChainEnd::Holds, 9},
    {2, "skill 1 again", 10, FrameList({{10, 11}}), ChainEnd::Holds, 11},
    {2, "skill 6", 16, FrameList({{16, 20}}), ChainEnd::Holds, 20},
    {2, "skill 6 loop", 22, FrameList({{22, 23}}), ChainEnd::Loops, 22},
    {2, "strike start", 30, FrameList({{30, 31}}), ChainEnd::Holds, 31},
    {2, "strike", 32, FrameList({{32, 35}}), ChainEnd::Holds, 35},
    {2, "skill 3", 40, FrameList({{40, 43}}), ChainEnd::Holds, 43},
    {2, "skill 2 start", 48, FrameList({{48, 52}}), ChainEnd::Holds, 52},
    {2, "use item", 56, FrameList({{56, 57}}), ChainEnd::Loops, 56},
    {2, "held single frame", 37, FrameList({{37, 37}}), ChainEnd::Holds, 37},
    // graphic 3
    {3, "stand", 0, FrameList({{0, 11}}), ChainEnd::Loops, 0},
    {3, "weak stand", 12, FrameList({{12, 13}}), ChainEnd::Loops, 12},
    {3, "hit", 14, FrameList({{14, 15}}), ChainEnd::Loops, 14},
    {3, "down", 23, FrameList({{23, 23}}), ChainEnd::Holds, 23},
    {3, "victory", 126, FrameList({{126, 127}}), ChainEnd::Loops, 126},
    {3, "side walk", 64, FrameList({{64, 71}}), ChainEnd::Loops, 64},
    {3, "walk down", 72, FrameList({{72, 79}}), ChainEnd::Loops, 72},
    {3, "walk up", 80, FrameList({{80, 87}}), ChainEnd::Loops, 80},
    {3, "entrance", 88, FrameList({{88, 123}}), ChainEnd::Holds, 123},
    {3, "use item", 16, FrameList({{16, 21}}), ChainEnd::Loops, 16},
    {3, "strike", 24, FrameList({{24, 29}, {32, 35}}), ChainEnd::Loops, 32},
    {3, "cast", 36, FrameList({{36, 39}}), ChainEnd::Loops, 36},
    {3, "revenge", 49, FrameList({{49, 52}}), ChainEnd::Loops, 49},
    {3, "skill 4", 53, FrameList({{53, 53}}), ChainEnd::Holds, 53},
    {3, "special", 54, FrameList({{54, 55}}), ChainEnd::Loops, 54},
    // graphic 4
    {4, "stand", 0, FrameList({{0, 3}}), ChainEnd::Loops, 0},
    {4, "weak stand", 51, FrameList({{51, 52}}), ChainEnd::Loops, 51},
    {4, "hit", 53, FrameList({{53, 54}}), ChainEnd::Loops, 53},
    {4, "down", 50, FrameList({{50, 50}}), ChainEnd::Holds, 50},
    {4, "victory", 127, FrameList({{127, 128}}), ChainEnd::Loops, 127},
    {4, "side walk", 67, FrameList({{67, 74}}), ChainEnd::Loops, 67},
    {4, "walk down", 75, FrameList({{75, 82}}), ChainEnd::Loops, 75},
    {4, "walk up", 83, FrameList({{83, 90}}), ChainEnd::Loops, 83},
    {4, "entrance", 91, FrameList({{91, 126}}), ChainEnd::Holds, 126},
    {4, "first cast", 5, FrameList({{5, 15}, {27, 38}}), ChainEnd::Loops, 35},
    {4, "special cast", 16, FrameList({{16, 38}}), ChainEnd::Loops, 35},
    {4, "cast held", 39, FrameList({{39, 42}}), ChainEnd::Loops, 39},
    {4, "use item", 46, FrameList({{46, 49}}), ChainEnd::Loops, 46},
    {4, "special", 43, FrameList({{43, 44}}), ChainEnd::Loops, 43},
    {4, "into the cast loop", 45, FrameList({{45, 45}, {42, 42}, {39, 41}}), ChainEnd::Loops, 42},
    {4, "into the weak stand", 55, FrameList({{55, 55}, {52, 52}, {51, 51}}), ChainEnd::Loops, 52},
    {4, "back to 61", 64, FrameList({{64, 64}, {61, 63}}), ChainEnd::Holds, 63},
    {4, "skills", 129, FrameList({{129, 130}}), ChainEnd::Loops, 129},
};

// Only graphics 0 to 4 are walked, because kChains has no rows for graphic 5. ExpectChains picks
// the rows for g and labels failures with "graphic".
TEST_F(PlayerLayouts, ChainsRunToTheirEnds)
{
    for (int g = 0; g <= 4; ++g) {
        const FrameRecord* records = LoadPlayer(g);
        ExpectChains(records, kPlayerLast[g], g, kChains, "graphic");
    }
}

// ShownFrames lists the frame on screen for each of the given number of game frames, starting from
// a frame. This checks each frame's duration as well as the order of the chain.
TEST_F(PlayerLayouts, DisplayTimesPaceTheChains)
{
    // Graphic 1's victory shows frame 56 for 20 game frames, then holds 57.
    const FrameRecord* g1 = LoadPlayer(1);
    // 20 entries of 56 are then padded to 40 with 57. The second half proves that 57 is held
    // rather than looped.
    std::vector<int> victory(20, 56);
    victory.resize(40, 57);
    EXPECT_EQ(ShownFrames(g1, kPlayerLast[1], 56, 40), victory);

    // Graphic 4's first cast: 5..15 and 27..34 once, then 35..38 over and over, 3 frames each.
    const FrameRecord* g4 = LoadPlayer(4);
    std::vector<int> cast;
    // The expected list is each frame of 5..15 (11), 27..38 (12) and one more pass of 35..38 (4),
    // three game frames each. That gives 27 * 3 = 81 game frames, which also checks that the loop
    // re-enters at 35.
    for (int f : FrameList({{5, 15}, {27, 38}, {35, 38}})) cast.insert(cast.end(), 3, f);
    EXPECT_EQ(ShownFrames(g4, kPlayerLast[4], 5, static_cast<int>(cast.size())), cast);

    // Graphic 2's stand shows each frame 6 game frames; graphic 0's entrance ends held on 104.
    const FrameRecord* g2 = LoadPlayer(2);
    // At 6 game frames per frame, indexes 0..5 show 0, 6..11 show 1, and index 12 is the first to
    // show 2.
    EXPECT_EQ(ShownFrames(g2, kPlayerLast[2], 0, 13), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
    const FrameRecord* g0 = LoadPlayer(0);
    // The entrance 71..104 is 34 frames at 4 game frames each. Index 34 * 4 - 1 = 135 is the first
    // game frame that can show 104, and 50 more game frames check that it stays there.
    const std::vector<int> entrance = ShownFrames(g0, kPlayerLast[0], 71, 34 * 4 + 50);
    EXPECT_EQ(entrance[34 * 4 - 1], 104);
    EXPECT_EQ(entrance.back(), 104);
}

// Every case expects offsetX 0, while offsetY depends on the graphic and the frame. In graphic 0,
// frames 16, 24 and 28 use -6, and its stand and cast frames use -14.
TEST_F(PlayerLayouts, OffsetsFollowTheSheetAndTheCellHeight)
{
    struct Case {
        int graphic, frame, offsetY;
    };
    // The graphic 5 entry also goes through LoadPlayer, so that graphic gets the same 512 x 1024
    // picture as the others.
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
    // Graphic 5's only frame covers 0,0 to 64,64, lasts 4 game frames, and has next -1 in place of
    // a following frame.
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
    // Every graphic 0..5 is searched. Any graphic other than 2 must report no partial overlap at
    // all.
    for (int g = 0; g <= 5; ++g) {
        const auto overlaps = FindPartialOverlaps(LoadPlayer(g), kPlayerLast[g]);
        if (g != 2) {
            // The streamed message is only evaluated when the expectation fails, and overlaps is
            // then non-empty. That makes front() here valid.
            EXPECT_TRUE(overlaps.empty()) << "graphic " << g << ": " << overlaps.front().first << "/"
                                          << overlaps.front().second;
            continue;
        }
        // found[k] counts the reported pairs that fall in intended pair k. Every reported pair
        // must match one, and each of the four must be seen at least once.
        int found[4] = {};
        for (auto [a, b] : overlaps) {
            bool known = false;
            for (int k = 0; k < 4; ++k) {
                const auto& [wide, narrow] = intended[k];
                // a must lie in the wide run and b in the narrow run. A pair reported in the other
                // order counts as unknown.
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

// The party holds graphic 0 twice plus graphics 1 and 2, loaded into slots 24 to 27. Loading a
// graphic again must give an equal table, and each other graphic keeps its full frame count.
TEST_F(PlayerLayouts, APartyOfRepeatedCharactersGetsCopiesOfOneTable)
{
    const int party[4] = {0, 0, 1, 2};
    for (int p = 0; p < 4; ++p) LoadPlayer(party[p], 24 + p);
    EXPECT_EQ(DumpFrameTable(gFrameRecords[24], 104), DumpFrameTable(gFrameRecords[25], 104));
    // Graphic 1's last frame is 121, so all 122 frames 0..121 have a width. The same holds for
    // graphic 2's 128 frames 0..127.
    EXPECT_EQ(FramesWithWidth(gFrameRecords[26], 121), 122);
    EXPECT_EQ(FramesWithWidth(gFrameRecords[27], 127), 128);
    // Graphic 2's frame 127 points to itself, so it holds on its last frame.
    EXPECT_EQ(gFrameRecords[27][127].next, 127);
}

TEST_F(PlayerLayouts, AGraphicOutsideZeroToFiveBuildsNothing)
{
    // Graphic 3 fills the slot first, so there is a full table that an invalid call could disturb.
    LoadPlayer(3);
    const std::string before = DumpFrameTable(gFrameRecords[kPlayerSlot], kFramesPerSlot - 1);
    for (int graphic : {6, -1, 255}) {
        CutRecorder recorder(kPlayerSlot);
        gCurrentSheet = kPlayerSlot;
        // 9 is a marker value. Each invalid graphic must leave gLastFrame untouched as well as
        // record no cuts and keep every frame of the slot.
        gLastFrame = 9;
        SetPlayerFrameLayout(graphic);
        EXPECT_TRUE(recorder.Cuts().empty()) << graphic;
        EXPECT_EQ(gLastFrame, 9) << graphic;
        EXPECT_EQ(DumpFrameTable(gFrameRecords[kPlayerSlot], kFramesPerSlot - 1), before) << graphic;
    }
}

}  // namespace
