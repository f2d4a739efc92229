// Directory search through the stream set: in archives and on disk, the results and their
// records, the references searches hold, and the wildcard matcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/files.h"
#include "support/archive_layer_fixture.h"

namespace {

constexpr int64_t kCreated = 1468499696;   // 2016-07-14 12:34:56 UTC
constexpr int64_t kWritten = 1500000000;   // 2017-07-14 02:40:00 UTC

// Converts Unix seconds to the Windows FILETIME scale: 100-nanosecond ticks counted from an epoch
// 11644473600 seconds before the Unix one, so FileTimeOf(0) is 116444736000000000.
uint64_t FileTimeOf(int64_t unixSeconds)
{
    return (uint64_t)(unixSeconds + 11644473600ll) * 10000000ull;
}

// Stamps both times on a node; only Color.tga gets them in the tree, so the other entries keep the
// writer's default times.
ArcWriterNode Timed(ArcWriterNode node)
{
    node.creationTime = FileTimeOf(kCreated);
    node.lastWriteTime = FileTimeOf(kWritten);
    return node;
}

// The 300-byte name under "sub" comes back from a search as its first 259 bytes, as the sub-folder
// case expects; "inner" is an empty folder that still lists "." and "..".
ArcWriterNode SearchTree()
{
    return ArcWriterDir("", {Timed(ArcWriterFile("Color.tga", "12345")), ArcWriterFile("a.b.tga", "ab"),
                             ArcWriterFile("x.wav", "x"),
                             ArcWriterDir("sub", {ArcWriterFile("one.tga", "1"), ArcWriterFile("TWO.TGA", "22"),
                                                  ArcWriterDir("inner", {}),
                                                  ArcWriterFile(std::string(300, 'n'), "long")})});
}

// Every result of a search, by name; {"<none>"} when the first find fails.
std::vector<std::string> Search(const char* pattern)
{
    // findFirst hands back the first match in info, so the loop reads a result before it asks
    // findNext for another.
    FindInfo info;
    int find = gStreamFunctions.findFirst(pattern, &info);
    // On -1 no search handle exists, so there is nothing to close and findClose is skipped.
    if (find == -1) return {"<none>"};
    std::vector<std::string> names;
    do {
        names.push_back(info.name);
    } while (gStreamFunctions.findNext(find, &info) == 0);
    // Reached only once findNext has failed; the close must still succeed, which releases the
    // search's hold on its archive.
    EXPECT_EQ(gStreamFunctions.findClose(find), 0);
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

using ArchiveSearchTest = ArchiveLayerTest;

// data.qar covers the "data" folder: results keep the archive's table order rather than sorting,
// match case-blind with either separator, and list "." at the archive's root but "." and ".." only
// in its sub-folders.
TEST_F(ArchiveSearchTest, SearchesInAnArchiveListItsEntriesInTableOrder)
{
    WriteArchive("data.qar", SearchTree());
    const std::string longName = std::string(259, 'n');
    struct Case {
        const char* pattern;
        Names expected;
    } cases[] = {
        {"data/*", {".", "Color.tga", "a.b.tga", "x.wav", "sub"}},
        {"data/sub/*", {".", "..", "one.tga", "TWO.TGA", "inner", longName}},
        {"DATA\\SUB\\*.tga", {"one.tga", "TWO.TGA"}},
        {"data/*.TGA", {"Color.tga", "a.b.tga"}},   // "*" backtracks past the first "."
        {"data/?.?.*", {"a.b.tga"}},
        {"data/*o*", {"Color.tga"}},
        {"data/sub/inner/*", {".", ".."}},
        {"data/sub/../x*", {"x.wav"}},
        {"data/x.wav", {"x.wav"}},
        {"data/zzz*", {"<none>"}},
        {"data/nosuch/*", {"<none>"}},
        {"data/x.wav/*", {"<none>"}},   // a file is no folder
    };
    for (const Case& c : cases) EXPECT_EQ(Search(c.pattern), c.expected) << c.pattern;
    // The slot the path cache last used is data.qar's; a count of 0 shows that each findClose
    // released what its findFirst took.
    EXPECT_EQ(gArchiveSlots[gArcPathCache.slot]->refCount, 0) << "every search gave its reference back";
}

TEST_F(ArchiveSearchTest, ResultsCarryTheEntrysKindSizeAndLocalTimes)
{
    WriteArchive("data.qar", SearchTree());
    FindInfo info;
    int find = gStreamFunctions.findFirst("data/*", &info);
    ASSERT_NE(find, -1);
    EXPECT_STREQ(info.name, ".");
    // The "." entry is a folder with size 0 and zeroed times.
    EXPECT_EQ(info.directory, 1);
    EXPECT_EQ(info.size, 0);
    EXPECT_EQ(info.creationTime.year, 0);

    ASSERT_EQ(gStreamFunctions.findNext(find, &info), 0);
    EXPECT_STREQ(info.name, "Color.tga");
    EXPECT_EQ(info.directory, 0);
    EXPECT_EQ(info.size, 5);
    DateTimeRecord created, written;
    KitTimeToDateTime(kCreated, &created);
    KitTimeToDateTime(kWritten, &written);
    // The FILETIME values written in the archive come back converted by the kit's local-time
    // conversion, compared field by field as raw bytes.
    EXPECT_EQ(memcmp(&info.creationTime, &created, sizeof created), 0);
    EXPECT_EQ(memcmp(&info.lastWriteTime, &written, sizeof written), 0);
    EXPECT_EQ(info.creationTime.year, created.year);

    ASSERT_EQ(gStreamFunctions.findNext(find, &info), 0);
    // These two calls step past a.b.tga and x.wav.
    ASSERT_EQ(gStreamFunctions.findNext(find, &info), 0);
    ASSERT_EQ(gStreamFunctions.findNext(find, &info), 0);
    EXPECT_STREQ(info.name, "sub");
    EXPECT_EQ(info.directory, 1);
    EXPECT_EQ(gStreamFunctions.findNext(find, &info), -1);
    // Past the end, findNext keeps failing rather than wrapping or reporting a stale entry.
    EXPECT_EQ(gStreamFunctions.findNext(find, &info), -1);

    // An open search holds its archive: a purge leaves it, closing the search frees it.
    ArcPurgeArchives();
    EXPECT_EQ(gArchiveCount, 1);
    EXPECT_EQ(gStreamFunctions.findClose(find), 0);
    ArcPurgeArchives();
    EXPECT_EQ(gArchiveCount, 0);
    // A closed handle and values never returned by findFirst are all refused by both calls.
    for (int bad : {find, -1, 0, 5, 0x40000000 | 4095, 0x7FFFFFFF}) {
        EXPECT_EQ(gStreamFunctions.findNext(bad, &info), -1) << bad;
        EXPECT_EQ(gStreamFunctions.findClose(bad), -1) << bad;
    }
}

// No archive covers "snd", so the search runs on the disk: matching is still case-blind, results
// come dots first and then in case-blind name order, and no archive is opened.
TEST_F(ArchiveSearchTest, FoldersNoArchiveCoversAreSearchedOnDisk)
{
    dir.Write("snd/se01.wav", "1");
    dir.Write("snd/SE02.WAV", "22");
    dir.Write("snd/bgm.ogg", "3");
    dir.MakeDir("snd/deeper");
    EXPECT_EQ(Search("snd/*.wav"), (Names{"se01.wav", "SE02.WAV"}));
    EXPECT_EQ(Search("snd/*"), (Names{".", "..", "bgm.ogg", "deeper", "se01.wav", "SE02.WAV"}));
    EXPECT_EQ(Search("snd/*.jpg"), (Names{"<none>"}));
    EXPECT_EQ(Search("nothing/*"), (Names{"<none>"}));
    EXPECT_EQ(gArchiveCount, 0);
}

// The matcher answers 0 on a match and -1 otherwise; it expects both names already upper-cased,
// and "?" or a literal byte consumes a whole two-byte character, so a trail byte never matches on
// its own.
TEST(ArchiveWildcard, MatchesWithBacktrackingAndWholeTwoByteCharacters)
{
    struct Case {
        const char* name;
        const char* pattern;
        int charSet;
        int expected;
    } cases[] = {
        {"A.B.TGA", "*.TGA", CHARSET_DEFAULT, 0},
        {"BAA", "*A", CHARSET_DEFAULT, 0},
        {"ABC", "A?C", CHARSET_DEFAULT, 0},
        {"ABC", "A*B*C", CHARSET_DEFAULT, 0},
        {"ABC", "ABC*", CHARSET_DEFAULT, 0},
        {"ABC", "**", CHARSET_DEFAULT, 0},
        {"", "*", CHARSET_DEFAULT, 0},
        {"", "", CHARSET_DEFAULT, 0},
        {"", "?", CHARSET_DEFAULT, -1},
        {"ABC", "AB", CHARSET_DEFAULT, -1},
        {"AB", "ABC", CHARSET_DEFAULT, -1},
        {"ABC", "abc", CHARSET_DEFAULT, -1},   // both sides come upper-cased
        {"A.TGA", "*.TGA.", CHARSET_DEFAULT, -1},
        // 0x83 0x41 is one Shift-JIS character: its second byte is no "A".
        {"\x83\x41" "B", "*AB", CHARSET_SHIFTJIS, -1},
        {"\x83\x41" "B", "?B", CHARSET_SHIFTJIS, 0},
        {"\x83\x41" "B", "\x83\x41*", CHARSET_SHIFTJIS, 0},
        {"X\x83\x41", "*\x41", CHARSET_SHIFTJIS, -1},
        {"X\x83\x41", "*\x41", CHARSET_KOREAN, -1},
        {"X\x83", "X?", CHARSET_SHIFTJIS, 0},   // a lead byte at the end stands alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArcMatchWildcard(c.name, c.pattern, c.charSet), c.expected)
            << "\"" << c.name << "\" against \"" << c.pattern << "\"";
    }
    // Upper-casing works in place and skips the byte after a lead byte: 0x83 takes the following
    // "a" along unchanged, while "z" after it becomes "Z".
    char text[] = "abc\x83" "a" "z";
    ArcUpperName(text, CHARSET_SHIFTJIS);
    EXPECT_STREQ(text, "ABC\x83" "aZ") << "a trail byte keeps its case";
}
