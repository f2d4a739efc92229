// Loading pictures into image slots: file names, jpg pictures, releasing and blanking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

class Images : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(Boot(), 0);
    }

    // A handle counts as live when the kit can report its size.
    static bool Live(int handle)
    {
        int w = 0, h = 0;
        return GfxGetImageSize(handle, &w, &h) == 0;
    }

    // A live picture to hang on frames before they are released.
    int SomePicture()
    {
        // Each call writes and loads the file again and returns the new handle.
        WritePicture("img/Some.tga", 2, 2, std::vector<uint32_t>(4, 0xFF102030));
        int handle = GfxLoadImage("img/Some.tga", 0);
        EXPECT_GT(handle, 0);
        return handle;
    }

    // The 8 x 8 colour-cell picture: cell i has colour 0x0100 * i + 7.
    void WriteColourCells()
    {
        std::vector<uint32_t> cells(64);
        // Alpha 0xFF, green byte i, blue 7; for example, cell 9 is 0x907.
        for (int i = 0; i < 64; ++i) cells[i] = 0xFF000000u | (0x0100u * i + 7);
        WritePicture("img/Color.tga", 8, 8, cells);
    }
};

}  // namespace

TEST_F(Images, FileNamesCarryTheLanguageAndTheNumbers)
{
    struct Case {
        int id, a, b;
        const char* name;
    };
    // Rows of id, the two numbers and the expected name. The numbers are zero-padded to two
    // digits, and id 53 ignores them.
    const Case cases[] = {
        {82, 3, 2, "img/00/MapViewFloor03_02.jpg"},
        {24, 6, 0, "img/Player06_00.tga"},
        {27, 4, 1, "img/Player04_01.tga"},
        {2, 5, 0, "img/bg05.jpg"},
        {29, 17, 0, "img/Enemy17.tga"},
        {72, 22, 0, "img/Boss22.tga"},
        {16, 12, 0, "img/00/EventText12.tga"},
        {106, 3, 0, "img/Boss03_2.tga"},
        {32, 2, 0, "img/Block02up.tga"},
        {53, 9, 9, "img/Number.tga"},
        {92, 7, 0, "img/EventCG07.jpg"},
    };
    for (const Case& c : cases) {
        LoadImage(c.id, c.a, c.b);
        EXPECT_STREQ(gNameBuffer, c.name) << c.id;
    }
}

TEST_F(Images, TheTitleLogoVariantFollowsTheAwardsUnlessAIsHeld)
{
    // Variant 00 is used until ALL_AWARDS is held, then 01, and 00 again while button A is held.
    LoadImage(11, 0, 0);
    EXPECT_STREQ(gNameBuffer, "img/00/TitleLogo00.jpg");
    gPlayingLevel[Award::ALL_AWARDS] = 1;
    LoadImage(11, 0, 0);
    EXPECT_STREQ(gNameBuffer, "img/00/TitleLogo01.jpg");
    gButtonHold[Button::A] = 3;
    LoadImage(11, 0, 0);
    EXPECT_STREQ(gNameBuffer, "img/00/TitleLogo00.jpg");
}

TEST_F(Images, AWholeJpgIsFrameZeroWithThePictureSize)
{
    // The old handle must be released even though the jpg file is missing. The slot still reports
    // 32 x 32 and counts as loaded.
    gImageSlots[3].handle = SomePicture();
    gFrameRecords[3][0].duration = 5;
    LoadImage(82, 3, 2);   // slot 3; the file is missing
    EXPECT_FALSE(Live(gImageSlots[3].handle));
    EXPECT_EQ(gImageSlots[3].width, 32);
    EXPECT_EQ(gImageSlots[3].height, 32);
    EXPECT_EQ(gImageSlots[3].loaded, 1);
    const FrameRecord& r = gFrameRecords[3][0];
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.w, 32.0f);
    EXPECT_EQ(r.h, 32.0f);
    EXPECT_EQ(r.duration, 5);   // the rest of the record is left alone
    // A whole jpg gets no frame handle.
    EXPECT_EQ(gFrameHandles[3][0], -1);
}

// Once a TGA is cut into its frames, only the frames hold its pixels: the whole picture's own
// handle is let go, as it is for a JPEG.
TEST_F(Images, ATgaKeepsOnlyItsFramesOnceCut)
{
    // A 270 x 32 file so that id 10 finds a picture to load and cut.
    WritePicture("img/TevLogo.tga", 270, 32, std::vector<uint32_t>(270 * 32, 0xFF3366CC));
    LoadImage(10, 0, 0);
    const int whole = gImageSlots[10].handle;
    ASSERT_GT(whole, 0);
    EXPECT_FALSE(Live(whole));
    EXPECT_TRUE(Live(gFrameHandles[10][0]));
    EXPECT_EQ(gImageSlots[10].loaded, 1);
}

TEST_F(Images, LoadingReleasesEveryFrameOfTheSlot)
{
    // Frames 0, 511, 512 and 1023 span both halves of the slot and both of its ends.
    const int handles[] = {SomePicture(), SomePicture(), SomePicture(), SomePicture()};
    gFrameHandles[4][0] = handles[0];
    gFrameHandles[4][511] = handles[1];
    gFrameHandles[4][512] = handles[2];
    gFrameHandles[4][1023] = handles[3];
    LoadImage(4, 0, 0);   // id 4 names no picture: it only releases
    for (int h : handles) EXPECT_FALSE(Live(h));
    EXPECT_EQ(gImageSlots[4].loaded, 1);

    // An alias releases the slot it names.
    int boss = SomePicture();
    gFrameHandles[29][700] = boss;
    // Alias 72 releases frames of slot 29.
    LoadImage(72, 0, 0);
    EXPECT_FALSE(Live(boss));
}

TEST_F(Images, APartyPictureOutsideTheLayoutsKeepsTheOldRecords)
{
    gFrameRecords[24][10].w = 17.0f;
    gFrameHandles[24][10] = SomePicture();
    // Frame 10's record keeps width 17, while its handle is still released.
    LoadImage(24, 6, 0);
    EXPECT_EQ(gFrameRecords[24][10].w, 17.0f);
    EXPECT_FALSE(Live(gFrameHandles[24][10]));
}

TEST_F(Images, BlankingGivesTheSlotItsColourCells)
{
    WriteColourCells();
    gFrameHandles[18][100] = SomePicture();
    // 88 resolves to slot 18, so that slot gets the colour picture.
    BlankImageSlot(88);   // alias of slot 18
    EXPECT_EQ(gImageSlots[18].loaded, 0);
    EXPECT_TRUE(Live(gImageSlots[18].handle)) << "the colour picture stays in the slot";
    EXPECT_FALSE(Live(gFrameHandles[18][100]));
    int cut = 0;
    for (int f = 0; f < 64; ++f) {
        const FrameRecord& r = gFrameRecords[18][f];
        EXPECT_EQ(r.x, static_cast<float>(f % 8));
        EXPECT_EQ(r.y, static_cast<float>(f / 8));
        EXPECT_EQ(r.w, 1.0f);
        EXPECT_EQ(r.h, 1.0f);
        if (Live(gFrameHandles[18][f])) ++cut;
    }
    // Of the 64 laid-out cells, only frames 0..48 are cut.
    EXPECT_EQ(cut, 49);
    EXPECT_TRUE(Live(gFrameHandles[18][48]));
    EXPECT_FALSE(Live(gFrameHandles[18][49]));

    // Stretched, a cell paints a box of its colour.
    DrawFrameStretched(10, 20, 14, 23, 18, 9);
    GfxFlipScreen();
    EXPECT_EQ(Pixel(10, 20), 0x0100u * 9 + 7);
    EXPECT_EQ(Pixel(13, 22), 0x0100u * 9 + 7);
    EXPECT_EQ(Pixel(14, 22), 0u);
}

TEST_F(Images, AMissingColourPictureLeavesFramesThatDrawNothing)
{
    // Color.tga was never written here, so the load fails, but the 1 x 1 records are still laid
    // out.
    BlankImageSlot(33);
    EXPECT_EQ(gImageSlots[33].handle, -1);
    EXPECT_EQ(gFrameRecords[33][20].w, 1.0f);
    for (int f = 0; f <= 48; ++f) EXPECT_EQ(gFrameHandles[33][f], -1);
}

TEST_F(Images, IdsOutsideTheTablesTouchNothing)
{
    // None of these out-of-range ids reaches the kit, so nothing is recorded.
    StartRecording();
    LoadImage(-1, 0, 0);
    LoadImage(123, 0, 0);
    LoadJpgImage(500, 0, 0);
    BlankImageSlot(-7);
    ReleaseImageSlot(64);
    ReleaseImageSlot(-1);
    EXPECT_TRUE(StopRecording().empty());
}
