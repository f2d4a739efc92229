/*
 * Tests the swappable table of stream and directory functions, and reading a whole file through
 * it. A fake table whose entries each push their own number into gCalls shows which entry every
 * Stream call reaches, and in what order. The table test also checks that selecting null installs
 * a registered default, or the plain table when none is registered. The file test writes into a
 * TempDir and checks the bytes read back, the empty file and the log line left by a failed open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/stream.h"
#include "support/temp_dir.h"

namespace {

// A table whose every entry notes its own number, so a test sees which entry was reached.
std::vector<int> gCalls;
// Each fake returns a fixed value that no real call would give, such as handle 77 or find handle
// 3, so a misrouted call is easy to tell apart.
StreamHandle FakeOpen(const char*, int, int, int) { gCalls.push_back(0); return 77; }
int FakeClose(StreamHandle) { gCalls.push_back(1); return 0; }
int64_t FakeTell(StreamHandle) { gCalls.push_back(2); return 5; }
int FakeSeek(StreamHandle, int64_t, int) { gCalls.push_back(3); return 0; }
size_t FakeRead(void*, size_t, size_t, StreamHandle) { gCalls.push_back(4); return 1; }
int FakeEof(StreamHandle) { gCalls.push_back(5); return 0; }
int FakeIdle(StreamHandle) { gCalls.push_back(6); return 1; }
int FakeSetDir(const char*) { gCalls.push_back(7); return 0; }
int FakeGetDir(char* b) { gCalls.push_back(8); strcpy(b, "fake"); return 0; }
int FakeFindFirst(const char*, FindInfo*) { gCalls.push_back(9); return 3; }
int FakeFindNext(int, FindInfo*) { gCalls.push_back(10); return -1; }
int FakeFindClose(int) { gCalls.push_back(11); return 0; }

// The order follows the table's fields, since aggregate initialization fills them in declaration
// order; all twelve entries are given.
const StreamFunctionTable kFake = {FakeOpen, FakeClose,    FakeTell,      FakeSeek,
                                   FakeRead, FakeEof,      FakeIdle,      FakeSetDir,
                                   FakeGetDir, FakeFindFirst, FakeFindNext, FakeFindClose};

bool SameTable(const StreamFunctionTable& a, const StreamFunctionTable& b)
{
    // Compares the raw bytes of the two tables, so every one of the twelve function pointers has
    // to match.
    return memcmp(&a, &b, sizeof(a)) == 0;
}

// Calls each of the twelve entries once. The handle from the open is threaded through the
// handle-based calls, and the close comes last, after all the others.
void CallEveryEntry()
{
    char dir[512];
    FindInfo info;
    StreamHandle h = StreamOpen("x", 0, 1, 0);
    StreamTell(h);
    StreamSeek(h, 0, 0);
    StreamRead(dir, 1, 1, h);
    StreamEof(h);
    StreamIdleCheck(h);
    StreamSetDir(".");
    StreamGetDir(dir);
    // The find entries are called through the table itself; the find handle (3 from the fake) is
    // passed on to next and close.
    int find = gStreamFunctions.findFirst("*", &info);
    gStreamFunctions.findNext(find, &info);
    gStreamFunctions.findClose(find);
    StreamClose(h);
}

}  // namespace

TEST(StreamTable, ReplacesAllTwelveEntriesAndRestoresTheDefault)
{
    // Before any selection, the active table is the plain one.
    EXPECT_TRUE(SameTable(gStreamFunctions, *GetPlainStreamFunctions()));
    gCalls.clear();
    SelectStreamFunctions(&kFake);
    EXPECT_TRUE(SameTable(gStreamFunctions, kFake));
    CallEveryEntry();
    // Close's mark 1 comes last because CallEveryEntry closes the handle after everything else. An
    // entry that is not replaced would leave its number out of the list.
    EXPECT_EQ(gCalls, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}));

    SelectStreamFunctions(nullptr);
    EXPECT_TRUE(SameTable(gStreamFunctions, *GetPlainStreamFunctions()));

    // A registered default (the archive layer's) is what null installs, until it is withdrawn.
    SetDefaultStreamFunctions(&kFake);
    SelectStreamFunctions(nullptr);
    EXPECT_TRUE(SameTable(gStreamFunctions, kFake));
    SetDefaultStreamFunctions(nullptr);
    SelectStreamFunctions(nullptr);
    EXPECT_TRUE(SameTable(gStreamFunctions, *GetPlainStreamFunctions()));
}

TEST(StreamTable, ReadsAWholeFileOrLogsTheFailedOpen)
{
    TempDir dir;
    // The length 11 keeps the embedded zero byte, so the whole read must not stop at a NUL.
    std::string bytes("RIFF\0\x01\x02wave", 11);
    dir.Write("Sound/SE01.WAV", bytes);
    std::vector<uint8_t> out;
    // The file is written as Sound/SE01.WAV and read as sound/se01.wav, so the lookup has to match
    // the name regardless of case.
    ASSERT_TRUE(StreamReadWholeFile("sound/se01.wav", &out));
    EXPECT_EQ(std::string(out.begin(), out.end()), bytes);

    // An empty file is a success that yields no bytes, not a failed read.
    dir.Write("empty.wav", "");
    ASSERT_TRUE(StreamReadWholeFile("empty.wav", &out));
    EXPECT_TRUE(out.empty());

    KitLogClearMemory();
    // A missing file returns false and logs the open failure with the path exactly as it was
    // given.
    EXPECT_FALSE(StreamReadWholeFile("sound/se02.wav", &out));
    ASSERT_FALSE(KitLogLines().empty());
    EXPECT_EQ(KitLogLines().back(), "右記のファイルのオープンに失敗しました：sound/se02.wav");
}
