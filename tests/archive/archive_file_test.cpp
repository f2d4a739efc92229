// Archives read from plain files of the kit's file layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/log.h"
#include "support/archive_layer_fixture.h"

// The writer builds a version-6 archive under the key string "filekey". It is saved as IMG.QAR but
// opened as img.qar, so the open only succeeds if the file layer matches file names regardless of
// case. state.path keeps the name exactly as it was passed.
TEST(ArchiveFile, OpensAnArchiveFileAndReadsItsMembers)
{
    TempDir dir;
    ArcWriterOptions options;
    options.version = 6;
    options.keyString = "filekey";
    // The third argument true asks the writer to compress Color.tga, so the load below goes
    // through decompression of 5000 'c' bytes.
    std::vector<uint8_t> bytes = ArcWriterWrite(
        ArcWriterDir("", {ArcWriterFile("Color.tga", std::string(5000, 'c'), true),
                          ArcWriterFile("se01.wav", "RIFF....")}),
        options);
    dir.Write("IMG.QAR", ArcText(bytes));

    ArchiveState state;
    ASSERT_EQ(ArcOpenArchiveStream(&state, "img.qar", "filekey"), 0) << gArcError;
    EXPECT_STREQ(state.path, "img.qar");
    // The source covers the whole file, so its size equals every byte the writer produced.
    EXPECT_EQ(state.source.size, bytes.size());
    ArchiveNameRecord record;
    int length;
    // The name record is made in the archive's own character set, and the differently cased
    // "color.TGA" is expected to match the stored "Color.tga".
    ASSERT_EQ(ArcMakeNameRecord("color.TGA", &record, state.charSet, &length), 0);
    ArchiveFileEntry entry;
    // Directory 0 is the root, and the 0 that follows asks for a file rather than a folder.
    ASSERT_EQ(ArcFindInDirectory(&state, 0, &record, 0, &entry, nullptr), 0);
    std::vector<uint8_t> content;
    ASSERT_EQ(ArcLoadMember(&state, &entry, &content), 0) << gArcError;
    EXPECT_EQ(ArcText(content), std::string(5000, 'c'));
    // Opening a state that is already open fails and leaves it open, so the single close below
    // still has work to do.
    EXPECT_EQ(ArcOpenArchiveStream(&state, "img.qar", "filekey"), -1) << "already open";
    ArcCloseArchive(&state);
}

TEST(ArchiveFile, FailuresAreCleanAndOnlyExistingFilesAreLogged)
{
    TempDir dir;
    ArcWriterOptions options;
    options.keyString = "right key";
    std::vector<uint8_t> bytes = ArcWriterWrite(ArcWriterDir("", {ArcWriterFile("a", "b")}), options);
    dir.Write("img.qar", ArcText(bytes));
    // Only the first 30 bytes are kept, so the header can be read but the table block it points to
    // lies past the end.
    dir.Write("short.qar", ArcText(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30)));

    // The in-memory log is cleared so that KitLogLines and LogHas see only the lines this test
    // causes.
    KitLogClearMemory();
    ArchiveState state;
    EXPECT_EQ(ArcOpenArchiveStream(&state, "missing.qar", "right key"), -1);
    EXPECT_TRUE(KitLogLines().empty());

    // A wrong key still logs the file name and the reason, but the key string itself never appears
    // in the log.
    EXPECT_EQ(ArcOpenArchiveStream(&state, "img.qar", "wrong key"), -1);
    EXPECT_FALSE(state.open);
    EXPECT_TRUE(LogHas("img.qar not opened: not an archive"));
    EXPECT_FALSE(LogHas("wrong key"));

    EXPECT_EQ(ArcOpenArchiveStream(&state, "short.qar", "right key"), -1);
    EXPECT_TRUE(LogHas("short.qar not opened: table block outside the file"));

    // state.path needs kArcPathMax + 1 bytes for this name, so the open is refused before any file
    // is touched.
    std::string longPath(kArcPathMax, 'x');   // no room for its terminating zero in state.path
    EXPECT_EQ(ArcOpenArchiveStream(&state, longPath.c_str(), "right key"), -1);
    EXPECT_STREQ(gArcError, "archive path too long");

    // The failed opens left the state reusable, and the differently cased name still finds
    // img.qar.
    ASSERT_EQ(ArcOpenArchiveStream(&state, "IMG.qar", "right key"), 0) << gArcError;
    ArcCloseArchive(&state);
}
