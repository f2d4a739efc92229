/*
 * Runs the plain-file layer against a temporary folder that the tests use as the current and
 * start-up folder. Game paths resolve one component at a time, ignoring case and separator style.
 * Handles behave like C stdio streams, finds list matches in a fixed order, and a folder lock
 * admits one holder. ReadAll and FindAll wrap the open, read and close sequence and the find
 * first, next and close sequence, so each case compares one string or one list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

// A null handle gives "<not opened>", so a failed open compares like file contents. The file is
// read 64 bytes at a time until a read returns 0.
std::string ReadAll(const char* path)
{
    StreamHandle h = SysFileOpen(path, 0, 1, 0);
    if (!h) return "<not opened>";
    std::string out;
    char buf[64];
    size_t n;
    while ((n = SysFileRead(buf, 1, sizeof(buf), h)) > 0) out.append(buf, n);
    SysFileClose(h);
    return out;
}

// A negative SysFindFirst result means no match. Otherwise the names are collected in the order
// SysFindNext yields them, until it returns nonzero.
std::vector<std::string> FindAll(const char* pattern)
{
    std::vector<std::string> names;
    FindInfo info;
    int find = SysFindFirst(pattern, &info);
    if (find < 0) return names;
    do {
        names.push_back(info.name);
    } while (SysFindNext(find, &info) == 0);
    EXPECT_EQ(SysFindClose(find), 0);
    EXPECT_EQ(SysFindClose(find), -1);
    return names;
}

}  // namespace

TEST(PlainFiles, ResolvesEachComponentWithoutRegardToCase)
{
    TempDir dir;
    dir.Write("IMG/COLOR.TGA", "color");
    dir.Write("img2/Sub/Deep.ogg", "deep");
    dir.Write("mix/x.txt", "lower");
    dir.Write("mix/X.TXT", "upper");
    struct Case {
        const char* path;
        const char* content;
    } cases[] = {
        {"img/Color.tga", "color"},
        {"IMG/COLOR.TGA", "color"},
        {"img\\color.TGA", "color"},
        {"./img//Color.tga", "color"},
        {"../img/Color.tga", "color"},              // ".." stops at the start-up folder
        {"img2/SUB/deep.OGG", "deep"},
        {"mix/x.txt", "lower"},                     // an exact match wins
        {"mix/X.TXT", "upper"},
        {"mix/x.TXT", "upper"},                     // else the lowest name by bytes
        {"img/missing.tga", "<not opened>"},
        {"nothere/Color.tga", "<not opened>"},
        {"img/COLOR.TGA/x", "<not opened>"},        // a file is not a folder
        {"", "<not opened>"},
    };
    // Backslashes, doubled slashes and "./" read like single slashes. With x.txt and X.TXT both
    // present, "mix/x.TXT" matches neither exactly, so it gets X.TXT, whose bytes sort first.
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.path), c.content) << c.path;
    // Absolute paths inside the start-up folder resolve like game paths.
    EXPECT_EQ(ReadAll((dir.path() + "/img/color.tga").c_str()), "color");
    EXPECT_EQ(ResolveGamePath("img/Color.tga"), dir.path() + "/IMG/COLOR.TGA");
}

TEST(PlainFiles, OpensOnlyRegularFiles)
{
    TempDir dir;
    // A folder and a named pipe both carry file names, and opening either must give handle 0.
    dir.MakeDir("img/Color.tga");
    ASSERT_EQ(mkfifo((dir.path() + "/img/Title.tga").c_str(), 0600), 0);
    EXPECT_EQ(SysFileOpen("img/Color.tga", 0, 1, 0), 0u);
    EXPECT_EQ(SysFileOpen("img/title.tga", 0, 1, 0), 0u);   // must not block either
}

TEST(PlainFiles, ReadSeekTellAndEndFollowTheCLibrary)
{
    TempDir dir;
    dir.Write("ten.bin", "0123456789");
    StreamHandle h = SysFileOpen("ten.bin", 0, 1, 0);
    ASSERT_NE(h, 0u);
    char buf[16] = {};

    // Whole elements only; the part of an element at the end is used up and the end is met.
    EXPECT_EQ(SysFileRead(buf, 4, 3, h), 2u);
    EXPECT_EQ(std::string(buf, 8), "01234567");
    EXPECT_EQ(SysFileEof(h), -1);
    EXPECT_EQ(SysFileTell(h), 10);

    EXPECT_EQ(SysFileSeek(h, 0, 0), 0);
    EXPECT_EQ(SysFileEof(h), 0);   // a seek clears the end flag
    EXPECT_EQ(SysFileRead(buf, 10, 1, h), 1u);
    EXPECT_EQ(SysFileEof(h), 0);   // reaching the end exactly is not meeting it
    EXPECT_EQ(SysFileRead(buf, 1, 1, h), 0u);
    EXPECT_EQ(SysFileEof(h), -1);

    // Origins 0, 1 and 2 count from the start, the current place and the end, so 10 − 3 gives 7
    // and 7 + 2 gives 9.
    EXPECT_EQ(SysFileSeek(h, -3, 2), 0);
    EXPECT_EQ(SysFileTell(h), 7);
    EXPECT_EQ(SysFileSeek(h, 2, 1), 0);
    EXPECT_EQ(SysFileTell(h), 9);
    EXPECT_EQ(SysFileSeek(h, -1, 0), -1);
    EXPECT_EQ(SysFileSeek(h, 0, 3), -1);
    EXPECT_EQ(SysFileRead(buf, 0, 5, h), 0u);
    EXPECT_EQ(SysFileRead(nullptr, 1, 5, h), 0u);
    EXPECT_EQ(SysFileIdleCheck(h), 1);

    EXPECT_EQ(SysFileClose(h), 0);
    // A closed handle is refused everywhere; handles are not reused.
    EXPECT_EQ(SysFileClose(h), -1);
    EXPECT_EQ(SysFileRead(buf, 1, 1, h), 0u);
    EXPECT_EQ(SysFileTell(h), -1);
    EXPECT_EQ(SysFileSeek(h, 0, 0), -1);
    EXPECT_EQ(SysFileEof(h), -1);
    StreamHandle again = SysFileOpen("ten.bin", 0, 1, 0);
    EXPECT_NE(again, h);
    SysFileClose(again);
}

// '*' matches any run of characters, including an empty one, and backtracks, while '?' matches
// exactly one character. The whole name must match, so "x.tga.bak" fails "*.tga".
TEST(PlainFiles, WildcardsBacktrackAndIgnoreCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"A.B.TGA", "*.TGA", true},  {"BAA", "*A", true},         {"abc", "A?C", true},
        {"abc", "a*d", false},       {"", "*", true},             {"a", "", false},
        {"abc", "***", true},        {"abc", "ab", false},        {"ab", "abc", false},
        {"x.tga.bak", "*.tga", false}, {"se01.wav", "SE??.WAV", true}, {"se1.wav", "se??.wav", false},
        {"aXbXc", "*X*c", true},     {"mississippi", "*sip*", true}, {"mississippi", "m*s*p?", true}, {"mississippi", "m*x*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KitMatchWildcard(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(PlainFiles, FindListsMatchesInNameOrder)
{
    TempDir dir;
    dir.Write("img/c.tga", "ccc");
    dir.Write("img/A.B.TGA", "ab");
    dir.Write("img/d.jpg", "d");
    dir.MakeDir("img/Sub");

    // The order ignores case, so "Sub" follows "d.jpg" even though 'S' sorts before 'c' by bytes.
    EXPECT_EQ(FindAll("IMG/*.tga"), (std::vector<std::string>{"A.B.TGA", "c.tga"}));
    EXPECT_EQ(FindAll("img\\?.TGA"), (std::vector<std::string>{"c.tga"}));
    EXPECT_EQ(FindAll("img/*"),
              (std::vector<std::string>{".", "..", "A.B.TGA", "c.tga", "d.jpg", "Sub"}));
    EXPECT_EQ(FindAll("*"), (std::vector<std::string>{".", "..", "img"}));
    EXPECT_TRUE(FindAll("img/*.ogg").empty());
    EXPECT_TRUE(FindAll("nothere/*").empty());
    EXPECT_TRUE(FindAll("img/").empty());

    FindInfo info;
    int find = SysFindFirst("img/s*", &info);
    ASSERT_GE(find, 0);
    EXPECT_STREQ(info.name, "Sub");
    EXPECT_EQ(info.directory, 1);
    EXPECT_EQ(SysFindNext(find, &info), -1);
    SysFindClose(find);
    find = SysFindFirst("img/C.*", &info);
    ASSERT_GE(find, 0);
    EXPECT_EQ(info.directory, 0);
    EXPECT_EQ(info.size, 3);
    EXPECT_GE(info.lastWriteTime.year, 2000);
    SysFindClose(find);
    EXPECT_EQ(SysFindNext(12345, &info), -1);
}

TEST(PlainFiles, CurrentDirectoryNeverTruncates)
{
    TempDir dir;
    dir.MakeDir("Sub");
    char buf[512];
    ASSERT_EQ(SysGetCurrentDir(buf, sizeof(buf)), 0);
    EXPECT_EQ(std::string(buf), dir.path());
    char tiny[4];
    // A 4-byte buffer cannot hold the path, so the call returns -1 instead of writing part of it.
    EXPECT_EQ(SysGetCurrentDir(tiny, sizeof(tiny)), -1);
    EXPECT_EQ(SysSetCurrentDir("Sub"), 0);
    ASSERT_EQ(SysGetCurrentDir(buf, sizeof(buf)), 0);
    EXPECT_EQ(std::string(buf), dir.path() + "/Sub");
    EXPECT_EQ(SysSetCurrentDir("nothere"), -1);
    EXPECT_EQ(SysSetCurrentDir(dir.path().c_str()), 0);
}

TEST(PlainFiles, FolderLockRefusesASecondHolder)
{
    TempDir dir;
    int first = SysLockFolder(dir.path().c_str());
    ASSERT_GE(first, 0);
    // While the first lock is held a second lock fails, and once it is released the folder can be
    // locked again.
    EXPECT_EQ(SysLockFolder(dir.path().c_str()), -1);
    SysUnlockFolder(first);
    int again = SysLockFolder(dir.path().c_str());
    EXPECT_GE(again, 0);
    SysUnlockFolder(again);
}
