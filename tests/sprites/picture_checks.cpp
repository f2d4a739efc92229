// Checks shared by the tests of the text sheets and the interface pictures.
#include "sprites/picture_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Runs the case's layout and checks it (gtest failures name the case). Answers the dump of the
// frames 0..last under a header naming the case.
std::string CheckPictureCase(const PictureCase& c)
{
    SCOPED_TRACE(c.name);
    int slot = c.id;
    ResolveImageSlot(&slot);

    // Dirty staging: frames a table leaves out must come out empty all the same. The test
    // picture is large enough for every rectangle the data gives, so that each one is cut.
    std::memset(&gFrameStaging, 0x5a, sizeof gFrameStaging);
    PutTestPicture(slot, 1024, 2048);
    CutRecorder recorder(slot);
    c.layout();
    const FrameRecord* records = gFrameRecords[slot];

    EXPECT_EQ(gLastFrame, c.last);
    EXPECT_EQ(FramesWithWidth(records, c.last), c.cuts);
    EXPECT_EQ(recorder.Cuts(), ExpectedCuts(records, c.last));
    for (int i = 0; i <= c.last; ++i) {
        const FrameRecord& r = records[i];
        EXPECT_TRUE(r.duration == 0 && r.offsetX == 0 && r.offsetY == 0 && r.next == 0) << "frame " << i;
    }
    // Frames past the last are empty too (the begin step cleared them).
    for (int i = c.last + 1; i < 512; ++i) EXPECT_EQ(records[i].w, 0) << "frame " << i;

    std::vector<int> outside;
    for (const std::string& problem : CheckFrameTable(records, c.last, c.pictureW, c.pictureH)) {
        EXPECT_NE(problem.find("outside the picture"), std::string::npos) << problem;
        outside.push_back(std::atoi(problem.c_str() + std::strlen("frame ")));
    }
    EXPECT_EQ(outside, c.outside);
    EXPECT_EQ(FindPartialOverlaps(records, c.last), c.overlaps);

    return std::string("## ") + c.name + "\n" + DumpFrameTable(records, c.last);
}

}  // namespace

const FrameRecord* RecordsOf(int id)
{
    ResolveImageSlot(&id);
    return gFrameRecords[id];
}

void CheckPictureFamily(const std::vector<PictureCase>& cases, const std::string& golden)
{
    std::string dump;
    for (const PictureCase& c : cases) dump += CheckPictureCase(c);
    EXPECT_EQ(CompareWithGolden(golden, dump), "");
}

void CheckSpots(const std::vector<SpotCase>& cases)
{
    for (const SpotCase& c : cases) {
        c.layout();
        EXPECT_EQ(RectOf(RecordsOf(c.id)[c.frame]), c.rect) << "image " << c.id << " frame " << c.frame;
    }
}

void CheckDefinesNoFrame(int slot, void (*before)(), void (*layout)())
{
    before();
    PutTestPicture(slot, 1024, 1024);
    CutRecorder recorder(slot);
    layout();
    EXPECT_TRUE(recorder.Cuts().empty());
    EXPECT_EQ(FramesWithWidth(gFrameRecords[slot], 511), 0);
}
