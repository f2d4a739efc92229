// The loader runs these tables: a picture loaded by its image id is cut by its own layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit.h"
#include "shell/shell.h"
#include "support/frame_checks.h"
#include "support/game_fixture.h"

namespace {

// Each test starts from a booted game, and setup fails the test if Boot does not return 0.
class LoadedLayouts : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(Boot(), 0);
    }

    void Picture(const std::string& path, int w, int h)
    {
        // The picture is w * h pixels of a single colour. The count is computed in size_t, so
        // large sheets do not overflow int.
        WritePicture(path, w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFF405060u));
    }

    // Live sub-images among frames 0..last of the slot.
    static int LiveFrames(int slot, int last)
    {
        // A frame counts as live when GfxGetImageSize succeeds (returns 0) on its handle, whatever
        // size it reports.
        int live = 0;
        for (int f = 0; f <= last; ++f) {
            int w = 0;
            int h = 0;
            live += GfxGetImageSize(gFrameHandles[slot][f], &w, &h) == 0 ? 1 : 0;
        }
        return live;
    }
};

TEST_F(LoadedLayouts, EachIdRunsItsTable)
{
    struct Case {
        int id, a, b;
        const char* file;
        int w, h;
        int slot, last, liveFrames;
        const char* golden;
    };
    // Each case writes the picture file, loads it by id and the two further arguments, and then
    // expects the given number of live sub-images among frames 0..last of its slot. It also
    // expects the slot's records to match the named golden dump.
    const Case cases[] = {
        {24, 1, 0, "img/Player01_00.tga", 512, 1024, 24, 121, 122, "player1"},
        {27, 4, 0, "img/Player04_00.tga", 512, 1024, 27, 130, 131, "player4"},
        {21, 3, 0, "img/Block03.tga", 480, 1024, 21, 533, 216, "block"},
        {32, 3, 0, "img/Block03up.tga", 192, 192, 32, 15, 16, "block_up"},
        {22, 0, 0, "img/BlockIcon.tga", 480, 480, 22, 179, 110, "block_icon"},
        {53, 0, 0, "img/Number.tga", 620, 112, 53, 530, 219, "number"},
        {5, 0, 0, "img/Window.tga", 128, 256, 5, 263, 137, "window"},
        {34, 0, 0, "img/Window2.tga", 128, 32, 34, 43, 32, "window2"},
    };
    for (const Case& c : cases) {
        Picture(c.file, c.w, c.h);
        LoadImage(c.id, c.a, c.b);
        // The live count covers only frames 0..last of the slot; any handles past the last frame
        // are not checked.
        EXPECT_EQ(LiveFrames(c.slot, c.last), c.liveFrames) << c.file;
        EXPECT_EQ(CompareWithGolden(c.golden, DumpFrameTable(gFrameRecords[c.slot], c.last)), "") << c.file;
    }
}

}  // namespace
