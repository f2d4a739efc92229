/*
 * Checks the kit's log, both Log.txt in a temporary directory and its in-memory copy of lines.
 * KitLogOpen starts the file afresh and KitLogOpenAppend continues it. Each KitLog call becomes
 * one whole line, both in the file and in memory; after KitLogClose, lines no longer reach the
 * file. TxtPrintfScreenLog writes to Log.txt even while the log is closed, adds a screen line, and
 * that line stays visible for kScreenLogFrames calls of KitScreenLogVisible.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/kit.h"
#include "platform/log.h"
#include "support/temp_dir.h"

TEST(Log, StartsAfreshOrContinuesAndWritesWholeUtf8Lines)
{
    TempDir dir;
    dir.Write("Log.txt", "old run\n");
    KitLogClearMemory();
    KitLogOpen();
    // The format's own trailing newline is not doubled: the file gets exactly one newline after
    // this line.
    KitLog("セーブデータの書き込みに失敗しました %d\n", 3);
    // 700 characters go out as one line, not split or cut.
    std::string longText(700, 'x');
    KitLog("%s", longText.c_str());
    KitLogClose();
    EXPECT_EQ(dir.Read("Log.txt"), "セーブデータの書き込みに失敗しました 3\n" + longText + "\n");
    ASSERT_EQ(KitLogLines().size(), 2u);
    EXPECT_EQ(KitLogLines()[0], "セーブデータの書き込みに失敗しました 3");

    KitLogOpenAppend();
    KitLog("second");
    KitLogClose();
    KitLog("closed: memory and stderr only");
    EXPECT_EQ(dir.Read("Log.txt"),
              "セーブデータの書き込みに失敗しました 3\n" + longText + "\nsecond\n");
    EXPECT_EQ(KitLogLines().back(), "closed: memory and stderr only");
}

TEST(Log, ScreenLogAlwaysReachesLogTxtAndLeavesTheScreenInTime)
{
    TempDir dir;
    KitLogClearMemory();
    EXPECT_EQ(TxtPrintfScreenLog("save %s failed", "SaveData/SaveData00.dat"), 0);
    EXPECT_EQ(dir.Read("Log.txt"), "save SaveData/SaveData00.dat failed\n");   // appended while closed
    ASSERT_EQ(KitScreenLogLines().size(), 1u);
    EXPECT_EQ(KitScreenLogLines()[0], "save SaveData/SaveData00.dat failed");
    EXPECT_EQ(KitLogLines().back(), "save SaveData/SaveData00.dat failed");

    // Each call to KitScreenLogVisible counts as one frame, so after kScreenLogFrames calls the
    // line has left the screen.
    for (int frame = 0; frame < kScreenLogFrames; ++frame)
        ASSERT_EQ(KitScreenLogVisible().size(), 1u) << frame;
    EXPECT_TRUE(KitScreenLogVisible().empty());
    EXPECT_EQ(KitScreenLogLines().size(), 1u);   // still kept for tests
}
