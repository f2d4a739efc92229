// Member streams read through the kit's stream set, lookups in an archive's directory tree, and
// members whose data are damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/archive_layer_fixture.h"

namespace {

// One expected member: its path relative to the archive's folder and the bytes it must read back
// as.
struct Member {
    std::string path;
    std::string content;
};

// Called again for every check and by SampleTree, so each call must give the same bytes for the
// comparisons to hold.
std::vector<Member> SampleMembers()
{
    return {
        {"big.bin", ArcText(ArcWriterSampleData(90000, 11))},
        {"ten.dat", "0123456789"},
        {"empty.dat", ""},
        {"sub/inner/deep.wav", ArcText(ArcWriterSampleData(3000, 12))},
        {"sub/Mixed.Case", "mixed"},
    };
}

// Adds sub/file, which SampleMembers lacks, so the lookup test has a file that a path tries to
// pass through as a folder.
ArcWriterNode SampleTree(bool compress)
{
    std::vector<Member> m = SampleMembers();
    return ArcWriterDir("", {ArcWriterFile("big.bin", m[0].content, compress),
                             ArcWriterFile("ten.dat", m[1].content, compress),
                             ArcWriterFile("empty.dat", m[2].content, compress),
                             ArcWriterDir("sub", {ArcWriterDir("inner", {ArcWriterFile("deep.wav", m[3].content, compress)}),
                                                  ArcWriterFile("Mixed.Case", m[4].content, compress),
                                                  ArcWriterFile("file", "a file, not a folder")})});
}

// Reads the whole stream with pieces of the given size, checking the counts of whole elements.
std::string ReadInElements(StreamHandle h, size_t elementSize, size_t count)
{
    // The count taken is what StreamTell moved, not n * elementSize, so a final partial element is
    // still collected: 90000 bytes in reads of 4000 end with 2000 bytes and then 0.
    std::string out;
    std::vector<char> piece(elementSize * count);
    for (;;) {
        size_t before = (size_t)StreamTell(h);
        size_t n = StreamRead(piece.data(), elementSize, count, h);
        size_t moved = (size_t)StreamTell(h) - before;
        // The returned count must be whole elements only, the remainder of a partial element left
        // out.
        EXPECT_EQ(n, moved / elementSize);
        out.append(piece.data(), moved);
        if (moved == 0) break;
    }
    return out;
}

}  // namespace

using ArchiveMember = ArchiveLayerTest;

TEST_F(ArchiveMember, EveryVersionStoredOrCompressedReadsBackItsMembers)
{
    // Version 1 is built only stored, so eleven archives are read in all.
    for (int version = 1; version <= 6; version++) {
        for (bool compress : {false, true}) {
            if (version == 1 && compress) continue;   // version 1 has no compression
            SCOPED_TRACE("version " + std::to_string(version) + (compress ? " compressed" : " stored"));
            WriteArchive("data.qar", SampleTree(compress), version);
            for (const Member& m : SampleMembers()) {
                std::string path = "data/" + m.path;
                EXPECT_EQ(ReadThroughStreams(path.c_str()), m.content) << m.path;
            }
            // Upper case throughout, so member lookup ignores case in the folder name and in the
            // member's own name.
            StreamHandle h = StreamOpen("DATA/BIG.BIN", 0, 1, 0);
            ASSERT_NE(h, 0u);
            EXPECT_EQ(ReadInElements(h, 4, 1000), SampleMembers()[0].content);
            // Seek into the middle and read across a piece boundary.
            EXPECT_EQ(StreamSeek(h, 44444, 0), 0);
            char piece[100];
            EXPECT_EQ(StreamRead(piece, 1, sizeof piece, h), sizeof piece);
            EXPECT_EQ(std::string(piece, sizeof piece), SampleMembers()[0].content.substr(44444, 100));
            StreamClose(h);
            // The next version's archive overwrites data.qar, so the old one is closed and the
            // cache cleared.
            ArcPurgeArchives();
            gArcPathCache.folderLength = 0;
        }
    }
}

TEST_F(ArchiveMember, ReadsStopAtTheEndAndSeeksAreClamped)
{
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "stored");
        WriteArchive("data.qar", SampleTree(compress));
        StreamHandle h = StreamOpen("data/ten.dat", 0, 1, 0);
        ASSERT_NE(h, 0u);
        char buffer[100];
        // 100 bytes are asked for and only 10 exist; the read is cut short without an error.
        EXPECT_EQ(StreamRead(buffer, 1, 100, h), 10u);
        EXPECT_EQ(StreamEof(h), 0) << "the end is met only by the next read";
        EXPECT_EQ(StreamRead(buffer, 1, 100, h), 0u);
        EXPECT_EQ(StreamEof(h), -1);
        EXPECT_EQ(StreamSeek(h, 0, 0), 0);
        EXPECT_EQ(StreamEof(h), 0);
        EXPECT_EQ(StreamRead(buffer, 3, 2, h), 2u);
        EXPECT_EQ(std::string(buffer, 6), "012345");
        // Tell is 10, not 9: the partial element's byte is consumed even though the count leaves
        // it out.
        EXPECT_EQ(StreamRead(buffer, 3, 2, h), 1u) << "four bytes left: one whole element";
        EXPECT_EQ(StreamTell(h), 10);

        struct Seek {
            int64_t offset;
            int origin;
            int64_t expected;
        } seeks[] = {
            {5, 2, 10},   {-3, 2, 7},  {-2, 1, 5}, {-100, 1, 0}, {4, 0, 4},
            {99, 0, 10},  {-1, 0, 0},  {6, 7, 6},  {INT64_MAX, 1, 10}, {INT64_MIN, 2, 0},
        };
        for (const Seek& s : seeks) {
            EXPECT_EQ(StreamSeek(h, s.offset, s.origin), 0);
            EXPECT_EQ(StreamTell(h), s.expected) << s.offset << " from " << s.origin;
        }
        StreamClose(h);
        ArcPurgeArchives();
        gArcPathCache.folderLength = 0;
    }
}

TEST_F(ArchiveMember, TwoMembersOfOneArchiveKeepTheirOwnPositions)
{
    for (int version : {4, 5}) {   // one scrambled run over the file, and a run per member
        SCOPED_TRACE(version);
        WriteArchive("data.qar", SampleTree(false), version);
        StreamHandle a = StreamOpen("data/big.bin", 0, 1, 0);
        StreamHandle b = StreamOpen("data/sub/inner/deep.wav", 0, 1, 0);
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        std::string readA, readB;
        char piece[333];
        // Reads alternate between the two handles, 9 * 333 = 2997 bytes each, within deep.wav's
        // 3000 bytes.
        for (int i = 0; i < 9; i++) {
            size_t n = StreamRead(piece, 1, sizeof piece, a);
            readA.append(piece, n);
            n = StreamRead(piece, 1, sizeof piece, b);
            readB.append(piece, n);
        }
        EXPECT_EQ(readA, SampleMembers()[0].content.substr(0, 9 * 333));
        EXPECT_EQ(readB, SampleMembers()[3].content.substr(0, 9 * 333));
        StreamClose(a);
        StreamClose(b);
        ArcPurgeArchives();
        gArcPathCache.folderLength = 0;
    }
}

TEST_F(ArchiveMember, LookupsWalkTheDirectoryTree)
{
    WriteArchive("data.qar", SampleTree(false));
    int slot;
    // data/x need not exist: resolution only finds the covering archive and returns its slot, held
    // until released.
    ASSERT_EQ(ArcResolvePath("data/x", &slot, nullptr, nullptr), 0);
    ArchiveState* state = &gArchiveSlots[slot]->state;
    ArchiveFileEntry entry;

    struct Find {
        const char* path;
        int found;
    } finds[] = {
        {"ten.dat", 0},   {"SUB\\INNER\\DEEP.WAV", 0}, {"sub/./inner/../Mixed.case", 0},
        {"/sub/file", 0}, {"sub/file/x", -1},          // "file" is a file, not a folder
        {"sub", -1},      {"sub/", -1},                {"sub/inner", -1},
        {"nosuch/x", -1}, {"../ten.dat", -1},          {"", -1},
    };
    for (const Find& f : finds) EXPECT_EQ(ArcFindEntry(f.path, state, &entry), f.found) << f.path;

    // The current directory of lookups moves with ArcChangeDir.
    ArchiveNameRecord last;
    // The final argument 1 puts currentDir back on failure; 0 leaves it where the walk stopped, as
    // the two calls on "inner/missing/deeper" show.
    EXPECT_EQ(ArcChangeDir(state, "sub/inner", 1, &last), 0);
    // The last name record holds the final component in upper case.
    EXPECT_EQ(std::string((const char*)last.upperName), "INNER");
    EXPECT_EQ(ArcFindEntry("deep.wav", state, &entry), 0);
    EXPECT_EQ(entry.dataSize, 3000u);
    EXPECT_EQ(ArcChangeDir(state, "..", 1, nullptr), 0);
    EXPECT_EQ(ArcFindEntry("Mixed.Case", state, &entry), 0);
    uint64_t sub = state->currentDir;
    EXPECT_EQ(ArcChangeDir(state, "inner/missing/deeper", 1, nullptr), -1);
    EXPECT_EQ(state->currentDir, sub) << "put back";
    EXPECT_EQ(ArcChangeDir(state, "inner/missing/deeper", 0, nullptr), -1);
    EXPECT_NE(state->currentDir, sub) << "left where the walk stopped, in inner";
    EXPECT_EQ(ArcFindEntry("deep.wav", state, &entry), 0);
    EXPECT_EQ(ArcChangeDir(state, "/", 1, nullptr), 0);
    // The root folder of the tree is currentDir 0.
    EXPECT_EQ(state->currentDir, 0u);
    EXPECT_EQ(ArcChangeDir(state, "..", 1, nullptr), -1) << "no parent at the root";
    EXPECT_EQ(ArcChangeDir(state, "sub/", 1, nullptr), 0) << "a lone trailing separator";
    EXPECT_EQ(ArcChangeDir(state, ".", 1, nullptr), 0);
    EXPECT_EQ(state->currentDir, sub);
    ArchiveNameRecord name;
    int length;
    // The name record must be built in the archive's own character set before ArcEnterSubdir can
    // compare it.
    ArcMakeNameRecord("inner", &name, state->charSet, &length);
    EXPECT_EQ(ArcEnterSubdir(state, &name), 0);
    ArcMakeNameRecord("file", &name, state->charSet, &length);
    EXPECT_EQ(ArcEnterSubdir(state, &name), -1) << "a file is no folder";
    // currentDir belongs to the slot's state, so it is set back to the root before the reference
    // is released.
    state->currentDir = 0;
    ArcReleaseArchive(slot);
}

TEST_F(ArchiveMember, AMemberWithDamagedDataFailsToOpen)
{
    struct Damage {
        const char* field;
        uint64_t value;
    } damages[] = {
        {"block[big.bin].size", 89999},          // decodes to another size than the entry's
        {"entry[big.bin].storedSize", 5},        // shorter than a block head
        {"entry[big.bin].dataOffset", 1u << 30}, // outside the file
        {"entry[big.bin].dataSize", 1u << 29},   // more than the compressed data can hold
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.field);
        ArcWriterOptions options;
        options.keyString = kLayerKey;
        // The image is built, one field is patched, and the result is scrambled with the layer's
        // key, so the damage reaches the reader unaltered.
        ArcWriterImage image = ArcWriterBuild(SampleTree(true), options);
        ArcWriterSet(&image, d.field, d.value);
        dir.Write("data.qar", ArcText(ArcWriterScramble(image, options)));
        KitLogClearMemory();
        EXPECT_EQ(StreamOpen("data/big.bin", 0, 1, 0), 0u);
        // The log names the member and the archive's full path, followed by the reason.
        EXPECT_TRUE(LogHas("member big.bin of archive " + dir.path() + "/data.qar not opened: "));
        // Damage confined to one member leaves the archive open for the others.
        EXPECT_EQ(ReadThroughStreams("data/ten.dat"), "0123456789") << "the others still read";
        ArcPurgeArchives();
        gArcPathCache.folderLength = 0;
    }
}
