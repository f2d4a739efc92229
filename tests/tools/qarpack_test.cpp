// The archive packer, run as the program it is: what it packs from a folder, and what it skips.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/archive_layer_fixture.h"
#include "support/run_program.h"

using Qarpack = ArchiveLayerTest;

// A symbolic link inside the folder (here one back up to the folder itself, a loop) is skipped
// with a message; what lies in the folder is packed as before.
TEST_F(Qarpack, SkipsSymbolicLinksAndPacksTheRest)
{
    dir.Write("pack/img/Color.tga", "colour cells");
    dir.Write("pack/img/sub/deep.bin", "deep");
    ASSERT_EQ(symlink("..", (dir.path() + "/pack/img/sub/up").c_str()), 0);
    ASSERT_EQ(symlink("Color.tga", (dir.path() + "/pack/img/Linked.tga").c_str()), 0);

    ProgramRun run = RunCommand({RAVELKEEP_QARPACK, "pack/img", "img.qar"},
                                {std::string("RAVELKEEP_ARCHIVE_KEY=") + kLayerKey}, 30);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("qarpack: skipped the symbolic link pack/img/sub/up\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("qarpack: skipped the symbolic link pack/img/Linked.tga\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("qarpack: 2 files"), std::string::npos) << run.output;

    EXPECT_EQ(ReadThroughStreams("img/Color.tga"), "colour cells");
    EXPECT_EQ(ReadThroughStreams("img/sub/deep.bin"), "deep");
    EXPECT_EQ(ReadThroughStreams("img/Linked.tga"), "<no file>");
    EXPECT_EQ(ReadThroughStreams("img/sub/up/Color.tga"), "<no file>");
}
