// Every frame layout, run on a blank picture of its stated size: the table is sound, one
// sub-image is cut per frame with a width and from exactly the frame's rectangle, and the records
// match the golden dump, so any change to a table is deliberate.
#include <gtest/gtest.h>

#include <string>

#include "sprites/frame_runs.h"
#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

struct LayoutCase {
    const char* name;      // also the golden file's name
    void (*run)();
    int slot;
    int last;
    int pictureW, pictureH;
    int cuts;              // sub-images expected
    std::vector<std::string> problems = {};   // known and accepted findings of the checker
};

// As the loader runs it for the upper-layer picture.
void RunBlockUp()
{
    RunLayoutMember(32, SetBlockUpFrameLayout);
}

template <int G>
void RunPlayer()
{
    gCurrentSheet = 24;
    SetPlayerFrameLayout(G);
}

const LayoutCase kLayouts[] = {
    {"player0", RunPlayer<0>, 24, 104, 512, 1024, 105},
    {"player1", RunPlayer<1>, 24, 121, 512, 1024, 122},
    {"player2", RunPlayer<2>, 24, 127, 512, 1024, 128},
    {"player3", RunPlayer<3>, 24, 127, 512, 1024, 128},
    {"player4", RunPlayer<4>, 24, 130, 512, 1024, 131},
    // A lone frame that goes on to the next: never played, kept as the sheet has it.
    {"player5", RunPlayer<5>, 24, 0, 512, 1024, 1, {"frame 0: next -1 runs past the last frame"}},
    {"block", [] { CutBlockSheet(21, 3); }, 21, 533, 480, 1024, 216},
    {"block_up", RunBlockUp, 32, 15, 192, 192, 16},
    {"block_icon", SetBlockIconFrameLayout, 22, 179, 480, 480, 110},
    {"number", SetNumberFrameLayout, 53, 530, 620, 112, 219},
    {"window", SetWindowFrameLayout, 5, 263, 128, 256, 137},
    {"window2", [] { SetWindow2FrameLayout(34); }, 34, 43, 128, 32, 32},
};

class LayoutTables : public FrameTableTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTables, AreSoundCutAsRecordedAndMatchTheirGoldenDump)
{
    const LayoutCase& c = GetParam();
    PutTestPicture(c.slot, c.pictureW, c.pictureH);
    // Whatever the staging held before must not leak into the table.
    for (int i = 0; i < 2048; ++i) {
        gFrameStaging.duration[i] = 77;
        gFrameStaging.next[i] = 77;
        gFrameStaging.x[i] = 7;
        gFrameStaging.w[i] = 7;
        gFrameStaging.h[i] = 7;
    }
    CutRecorder recorder(c.slot);
    c.run();

    EXPECT_EQ(gCurrentSheet, c.slot);
    EXPECT_EQ(gLastFrame, c.last);
    const FrameRecord* records = gFrameRecords[c.slot];
    EXPECT_EQ(CheckFrameTable(records, c.last, c.pictureW, c.pictureH), c.problems);

    EXPECT_EQ(FramesWithWidth(records, c.last), c.cuts);
    EXPECT_EQ(recorder.Cuts(), ExpectedCuts(records, c.last));

    EXPECT_EQ(CompareWithGolden(c.name, DumpFrameTable(records, c.last)), "");
}

INSTANTIATE_TEST_SUITE_P(All, LayoutTables, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
