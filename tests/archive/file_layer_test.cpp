// The file layer: the archive-aware set in the kit's table, the kit's start and end, the file
// handles, the operation records, memory streams, absolute paths, and the kit's picture and sound
// loaders reading from archives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/kit_state.h"
#include "support/archive_layer_fixture.h"
#include "support/game_fixture.h"
#include "support/headless_kit.h"
#include "support/sound_fixtures.h"

namespace {

// Compares the two tables byte for byte, function pointers included, so a difference in any one
// entry fails.
bool SameFileTable(const StreamFunctionTable& a, const StreamFunctionTable& b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// The kit on the headless backend, started with the game's archive settings.
struct ArchiveKit : ::testing::Test {
    HeadlessKit kit;
    // Bound after kit is built, since members initialise in declaration order; placing it above
    // kit would bind to an unconstructed object.
    const TempDir& dir = kit.dir();

    void SetUp() override
    {
        // Set before each test, since the first test expects the archive set to be installed from
        // the settings alone, before the kit starts.
        ArcSetExtension("qar");
        ArcSetKey(kLayerKey);
    }
    void TearDown() override
    {
        // Tests that already ended the kit must not end it again; the archive globals are reset so
        // that the next test starts with no slots, cache or settings.
        if (gKit.running) SysEndKit();
        ResetArchiveGlobals();
    }
    void WriteArchive(const std::string& relative, const ArcWriterNode& root) const
    {
        WriteLayerArchive(dir, relative, root);
    }
};

}  // namespace

TEST_F(ArchiveKit, TheKitsStartAndEndRunTheLayerAndInstallTheArchiveSet)
{
    EXPECT_TRUE(SameFileTable(gStreamFunctions, gArchiveStreamFunctions)) << "from the settings on";
    EXPECT_EQ(GetStreamFunctions(), &gStreamFunctions);
    ASSERT_EQ(kit.Start(), 0);
    // kit.Start already ran both layers' start, so a second start of either is refused with -1.
    EXPECT_EQ(ArcInitLayer(), -1) << "started by the kit";
    EXPECT_EQ(InitFileLayer(), -1);

    // A caller's table replaces all twelve entries; null brings the archive set back.
    StreamFunctionTable custom = *GetPlainStreamFunctions();
    // Clearing one entry makes the copy differ from both the plain and the archive sets, so the
    // comparison shows that the whole caller's table, null included, was taken.
    custom.findClose = nullptr;
    SelectStreamFunctions(&custom);
    EXPECT_TRUE(SameFileTable(gStreamFunctions, custom));
    SelectStreamFunctions(nullptr);
    EXPECT_TRUE(SameFileTable(gStreamFunctions, gArchiveStreamFunctions));

    // File handles hold streams or buffers until the kit ends.
    WriteArchive("img.qar", ArcWriterDir("", {ArcWriterFile("a.tga", "member")}));
    StreamHandle member = StreamOpen("img/a.tga", 0, 1, 0);
    ASSERT_NE(member, 0u);
    FileHandleRecord stream = {FILE_HANDLE_STREAM, member, nullptr};
    FileHandleRecord memory = {FILE_HANDLE_MEMORY, 0, malloc(100)};
    // A handle carries kFileHandleType in its upper 16 bits and the record's index, in the order
    // of adding, in the lower bits.
    EXPECT_EQ(AddFileHandle(&stream), kFileHandleType << 16 | 0);
    EXPECT_EQ(AddFileHandle(&memory), kFileHandleType << 16 | 1);
    // The open member stream holds img.qar, so the archive stays counted.
    EXPECT_EQ(gArchiveCount, 1);

    // Ending the kit closes the handle's member stream, which in turn lets the archive be purged.
    ASSERT_EQ(SysEndKit(), 0);
    EXPECT_EQ(gOpenFileCount, 0) << "the member's stream was closed";
    EXPECT_EQ(gArchiveCount, 0) << "and its archive purged";
    EXPECT_EQ(EndFileLayer(), -1);
    EXPECT_EQ(ArcEndLayer(), -1);
    // Once the file layer has ended, handles can no longer be registered.
    EXPECT_EQ(AddFileHandle(&stream), -1) << "no file handles outside the layer's life";
}

TEST_F(ArchiveKit, APictureInsideAnArchiveLoadsAndDraws)
{
    const uint32_t colour = 0x20A040;
    std::string picture = MakeTga(4, 2, std::vector<uint32_t>(8, 0xFF000000u | colour));
    WriteArchive("img.qar", ArcWriterDir("", {ArcWriterFile("Pic.tga", picture, true)}));
    ASSERT_EQ(kit.Start(), 0);
    // Clears the log so that LogHas below sees only messages from the loads that follow.
    KitLogClearMemory();

    int image = GfxLoadImage("img/Pic.tga", 0);
    ASSERT_GT(image, 0);
    GfxClearDrawScreen();
    // The 4x2 picture drawn at (10,20) covers x 10..13 and y 20..21: frame[20*w+10] is its
    // top-left pixel, frame[21*w+13] its bottom-right, and frame[22*w+13] the cleared row just
    // below.
    GfxDrawImage(10, 20, image, 1);
    ASSERT_EQ(GfxFlipScreen(), 0);
    const std::vector<uint32_t>& frame = HeadlessFramebuffer();
    const int w = gKit.surface.w;
    EXPECT_EQ(frame[(size_t)(20 * w + 10)], colour);
    EXPECT_EQ(frame[(size_t)(21 * w + 13)], colour);
    EXPECT_EQ(frame[(size_t)(22 * w + 13)], 0u);

    // Missing from the archive that covers its folder and from the disk: the load fails with the
    // picture's absolute path in the log.
    dir.Write("img/Loose.tga", picture);
    // img.qar covers the "img" folder, so the loose file on disk is not found there and the load
    // fails.
    EXPECT_EQ(GfxLoadImage("img/Loose.tga", 0), -1);
    char full[kArcPathMax];
    // With a null base the path resolves against the current folder, which the expectation takes
    // to be the kit's folder.
    ASSERT_EQ(BuildFullPath("img/Loose.tga", full, nullptr), 0);
    EXPECT_EQ(full, dir.path() + "/img/Loose.tga");
    EXPECT_TRUE(LogHas(std::string("画像ファイル ") + full + " がありません"));
}

TEST_F(ArchiveKit, ASoundFromAnArchiveGivesTheSameBytesAsTheLooseFile)
{
    std::vector<uint8_t> wav = MakeWav(WavSpec{}, MakeTone(2000, 1, 22050, 440.0, 8000));
    dir.Write("loose/se01.wav", ArcText(wav));
    WriteArchive("sound.qar", ArcWriterDir("", {ArcWriterFile("se01.wav", wav, true)}));
    ASSERT_EQ(kit.Start(), 0);

    std::vector<uint8_t> fromArchive, fromDisk;
    // Both reads must return the same bytes: one through the archive member, one from the loose
    // copy on disk.
    ASSERT_TRUE(StreamReadWholeFile("sound/se01.wav", &fromArchive));
    ASSERT_TRUE(StreamReadWholeFile("loose/se01.wav", &fromDisk));
    EXPECT_EQ(fromArchive, wav);
    EXPECT_EQ(fromDisk, wav);
    int sound = SndLoad("sound/se01.wav", 1, -1);
    EXPECT_GT(sound, 0);
    EXPECT_EQ(SndPlay(sound, 1, 1), 0);
    KitLogClearMemory();
    EXPECT_EQ(SndLoad("sound/se02.wav", 1, -1), -1);
    // Unlike the picture loader, the sound loader logs the relative path it was given.
    EXPECT_TRUE(LogHas("右記のファイルのオープンに失敗しました：sound/se02.wav"));
}

TEST_F(ArchiveKit, TheOperationRecordsReadStreamsAndMemory)
{
    WriteArchive("img.qar", ArcWriterDir("", {ArcWriterFile("a.bin", "0123456789", true)}));
    ASSERT_EQ(kit.Start(), 0);
    // The two records expose the same operations, so one loop runs the same checks on a file
    // stream and on a memory stream.
    const StreamOps* ops[2] = {GetFileStreamOps(), GetMemoryStreamOps()};
    EXPECT_EQ(ops[0], &gFileStreamOps);
    EXPECT_EQ(ops[1], &gMemoryStreamOps);
    const char bytes[] = "0123456789";
    void* streams[2] = {(void*)(uintptr_t)StreamOpen("img/a.bin", 0, 1, 0), MemStreamOpen(bytes, 10)};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i == 0 ? "file" : "memory");
        const StreamOps& o = *ops[i];
        void* s = streams[i];
        ASSERT_NE(s, nullptr);
        char buffer[8] = {};
        // Origin 2 counts from the end: 10 - 4 gives 6, and two elements of two bytes then read
        // "6789" exactly up to the end.
        EXPECT_EQ(o.seek(s, -4, 2), 0);
        EXPECT_EQ(o.tell(s), 6);
        EXPECT_EQ(o.read(buffer, 2, 2, s), 2u);
        EXPECT_EQ(std::string(buffer, 4), "6789");
        // Reading exactly up to the end does not set the end flag; only the next read, which gets
        // nothing, sets it.
        EXPECT_EQ(o.eof(s), 0);
        EXPECT_EQ(o.read(buffer, 1, 1, s), 0u);
        EXPECT_NE(o.eof(s), 0);
        EXPECT_EQ(o.idleCheck(s), 1);
        EXPECT_EQ(o.close(s), 0);
    }
    // Closing the file stream through its record drops the open-file count back to zero.
    EXPECT_EQ(gOpenFileCount, 0);
}

// Reads follow fread: they return whole elements but copy every byte available, so 3 elements of 4
// from offset 4 return 1 and copy 6 bytes; a zero size or count copies nothing and leaves the end
// flag clear.
TEST(MemoryStream, ReadsFollowFreadAndSeeksAreClamped)
{
    const char bytes[] = "abcdefghij";   // 10 bytes
    struct Read {
        int start;
        size_t elementSize, count;
        size_t answer;
        int copied;
        int endFlag;
    } reads[] = {
        {4, 4, 3, 1, 6, 1},    // 6 bytes left: one whole element, all six bytes copied
        {7, 4, 3, 0, 3, 1},    // 3 bytes left: no whole element
        {0, 5, 2, 2, 10, 0},   // exactly to the end: the end is met by the next read
        {10, 1, 1, 0, 0, 1},
        {2, 0, 5, 0, 0, 0},
        {2, 3, 0, 0, 0, 0},
        {0, SIZE_MAX, 2, 0, 10, 1},   // a request that overflows is cut to what is there
    };
    for (const Read& r : reads) {
        // Labels each case as start*100 + element size, e.g. 404 for the first.
        SCOPED_TRACE(r.start * 100 + (int)r.elementSize);
        MemoryStream* s = MemStreamOpen(bytes, 10);
        ASSERT_NE(s, nullptr);
        MemStreamSeek(s, r.start, 0);
        char buffer[16];
        EXPECT_EQ(MemStreamRead(buffer, r.elementSize, r.count, s), r.answer);
        EXPECT_EQ(MemStreamTell(s), r.start + r.copied);
        EXPECT_EQ(std::string(buffer, (size_t)r.copied), std::string(bytes + r.start, (size_t)r.copied));
        EXPECT_EQ(MemStreamEof(s), r.endFlag);
        MemStreamClose(s);
    }

    MemoryStream* s = MemStreamOpen(bytes, 10);
    struct Seek {
        int64_t offset;
        int origin;
        int64_t expected;
    } seeks[] = {{3, 0, 3}, {2, 1, 5}, {-1, 2, 9}, {5, 2, 10}, {-50, 1, 0},
                 {INT64_MAX, 1, 10}, {INT64_MIN, 0, 0}, {7, 9, 0}};
    for (const Seek& k : seeks) {
        EXPECT_EQ(MemStreamSeek(s, k.offset, k.origin), 0);
        EXPECT_EQ(MemStreamTell(s), k.expected) << k.offset << " from " << k.origin;
        EXPECT_EQ(MemStreamEof(s), 0);
    }
    EXPECT_EQ(MemStreamIdleCheck(s), 1);
    MemStreamClose(s);
}

// Both functions give the same output: backslashes turn into slashes, case is kept, "." and ".."
// are resolved, a trailing slash is dropped, a rooted path ignores the base, and a null path
// yields the base itself.
TEST(FilePaths, BuildFullPathKeepsTheCaseAndResolvesAgainstTheBase)
{
    struct Case {
        const char* path;
        const char* base;
        const char* expected;
    } cases[] = {
        {"img/a.tga", "/x/Game", "/x/Game/img/a.tga"},
        {"img\\A.Tga", "/x/Game/", "/x/Game/img/A.Tga"},
        {"./img/../b.tga", "/x/Game", "/x/Game/b.tga"},
        {"../../../b", "/x/Game", "/b"},   // ".." climbs into the base, never above "/"
        {"img/a.tga", "C:\\Game", "C:/Game/img/a.tga"},   // drive letters are plain names
        {"/abs/Path", "/x/Game", "/abs/Path"},
        {"\\\\server\\share", "/x/Game", "/server/share"},
        {nullptr, "/x/Game", "/x/Game"},
        {"img/", "/x/Game", "/x/Game/img"},
    };
    char out[kArcPathMax];
    for (const Case& c : cases) {
        ASSERT_EQ(BuildFullPath(c.path, out, c.base), 0) << c.path;
        EXPECT_STREQ(out, c.expected) << (c.path ? c.path : "null");
        ASSERT_EQ(ConvertFullPath(c.path, out, c.base), 0);
        EXPECT_STREQ(out, c.expected);
    }
    TempDir dir;
    ASSERT_EQ(BuildFullPath("Img/X.tga", out, nullptr), 0);
    EXPECT_EQ(std::string(out), dir.path() + "/Img/X.tga") << "the current folder of the stream set";
    // A path of kArcPathMax bytes cannot fit the output buffer with its terminator, so the call
    // fails with -1.
    EXPECT_EQ(BuildFullPath(std::string(kArcPathMax, 'p').c_str(), out, "/"), -1);
}
