// Opening archives: a hand-made version-1 archive, the writer's whole matrix, the phase rules,
// character sets, and damaged archives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/archive_writer.h"

namespace {

// The bytes are wrapped in a memory source and opened as an archive. The result is 0 on success,
// or -1 with gArcError set.
int OpenBytes(ArchiveState* state, const std::vector<uint8_t>& bytes, const char* keyString)
{
    ArcSource source;
    ArcSourceFromMemory(&source, bytes.data(), bytes.size());
    return ArcOpenArchiveSource(state, source, keyString);
}

// Looks a "/"-separated path up from the root, one name record per component.
int FindPath(const ArchiveState* state, const std::string& path, ArchiveFileEntry* out)
{
    // Offset 0 in the directory table is the root's directory record, where every lookup starts.
    uint64_t dir = 0;
    const char* p = path.c_str();
    for (;;) {
        ArchiveNameRecord record;
        int length;
        // Each record covers one component, and length reports how many bytes it used. For
        // example, "img/sub/deep.bin" first yields "img" with length 3, and p[3] is '/', so the
        // walk goes on with "sub/deep.bin".
        if (ArcMakeNameRecord(p, &record, state->charSet, &length) != 0) return -1;
        bool last = p[length] == 0;
        // A final component is searched as a file (0) and an earlier one as a folder (1). A kind
        // mismatch fails, as "img/none" and "Color.tga/x" show in the matrix test.
        if (ArcFindInDirectory(state, dir, &record, last ? 0 : 1, out, nullptr) != 0) return -1;
        if (last) return 0;
        // A folder entry's dataOffset is the offset of its directory record, as with the root
        // entry's record 0 in the hand-made archive.
        dir = out->dataOffset;
        // Skipping length + 1 steps over the '/' that ended the component.
        p += length + 1;
    }
}

int LoadPath(const ArchiveState* state, const std::string& path, std::vector<uint8_t>* out)
{
    ArchiveFileEntry entry;
    if (FindPath(state, path, &entry) != 0) return -1;
    return ArcLoadMember(state, &entry, out);
}

// Only ASCII letters are swapped and bytes from 0x80 up pass through, so the Shift-JIS name bytes
// stay intact while every lookup tests case-insensitive matching.
std::string FlipCase(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = (char)(c - 32);
        else if (c >= 'A' && c <= 'Z') c = (char)(c + 32);
    }
    return s;
}

// The characters are copied without a terminating zero, so the vector compares equal to member
// contents.
std::vector<uint8_t> FormatBytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

struct SampleFile {
    std::string path;
    std::vector<uint8_t> content;
};

// A tree with nesting, an empty folder, an empty file, a name of exactly four bytes and a
// Shift-JIS name whose second byte is a backslash.
ArcWriterNode SampleTree(bool compress, std::vector<SampleFile>* files)
{
    // Each member's index in files is also the offset added to its times below, which the matrix
    // test uses to match entries to files.
    files->clear();
    files->push_back({"Color.tga", ArcWriterSampleData(90000, 3)});
    files->push_back({"ABCD", FormatBytes("four")});
    files->push_back({"empty.dat", {}});
    // The literal is split so that the hex escape \x5C does not run on into the hex digits "da".
    files->push_back({"\x83\x5C" "data.bin", FormatBytes("two-byte name")});
    files->push_back({"img/Title.tga", ArcWriterSampleData(5000, 4)});
    files->push_back({"img/sub/deep.bin", ArcWriterSampleData(3000, 5)});
    // Every file gets attribute 0x20 and creation and write times derived from its index.
    // lastAccessTime is the same for all of them.
    auto file = [&](size_t i, const std::string& name) {
        ArcWriterNode node = ArcWriterFile(name, (*files)[i].content, compress);
        node.attributes = 0x20;
        node.creationTime = 0x01D1DE0000000000ull + i;
        node.lastAccessTime = 7;
        node.lastWriteTime = 0x01D1DE0100000000ull + i;
        return node;
    };
    // The tree has nine entries below the root: five at the top level, three in img and one in
    // sub. The two-byte name comes after img, so the write order differs from the order of files.
    return ArcWriterDir("", {
        file(0, "Color.tga"),
        file(1, "ABCD"),
        file(2, "empty.dat"),
        ArcWriterDir("img", {file(4, "Title.tga"),
                             ArcWriterDir("sub", {file(5, "deep.bin")}),
                             ArcWriterDir("none", {})}),
        file(3, "\x83\x5C" "data.bin"),
    });
}

// Each visited entry adds one to the int behind context, and returning 0 lets the walk report
// success.
int CountEntries(void* context, const ArchiveFileEntry*, uint64_t, uint64_t)
{
    (*(int*)context)++;
    return 0;
}

}  // namespace

// A version-1 archive assembled by hand: a 24-byte header, the member "hello" at 24, three
// filler bytes, then the table block at 32: names (the root's empty name, "Hi.txt"), the file
// table (the root's entry, the file's entry, 40 bytes each) and the root directory. Scrambled as
// one run from offset 0 with the key of no key string.
TEST(ArchiveFormat, HandMadeVersionOneArchiveOpens)
{
    // The header's offsets can be checked against the bytes. Names start at absolute offset 32.
    // The file table (32) and the directory table (112) are relative to the table block, so they
    // land at 64 and 144. The block ends at 32 + 128 = 160.
    std::vector<uint8_t> plain = {
        // header: magic, version 1, tableSize 128, dataStart 24, nameTableStart 32,
        // fileTableStart 32, dirTableStart 112
        0x44, 0x58, 0x01, 0x00, 128, 0, 0, 0, 24, 0, 0, 0, 32, 0, 0, 0, 32, 0, 0, 0, 112, 0, 0, 0,
        'h', 'e', 'l', 'l', 'o', 0xEE, 0xEE, 0xEE,
        // name 0: n 1, checksum 0, two empty copies
        1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // name 12: n 2, checksum of "HI.TXT" = 0x1BF, upper and stored copies
        2, 0, 0xBF, 0x01, 'H', 'I', '.', 'T', 'X', 'T', 0, 0, 'H', 'i', '.', 't', 'x', 't', 0, 0,
        // entry 0, the root: name 0, directory, no times, directory record 0, size 0
        0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // entry 40, "Hi.txt": name 12, attributes 0x20, creation 0x0102030405060708, last
        // access 0, last write 0x1112131415161718, data offset 0, size 5
        12, 0, 0, 0, 0x20, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0,
        0x18, 0x17, 0x16, 0x15, 0x14, 0x13, 0x12, 0x11, 0, 0, 0, 0, 5, 0, 0, 0,
        // directory 0: own entry 0, no parent, 1 entry from file offset 40
        0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 40, 0, 0, 0,
    };
    // The total is 24 header + 8 data + 32 names + 80 entries + 16 directory = 160 bytes.
    ASSERT_EQ(plain.size(), 160u);
    const uint8_t noStringKey[12] = {0x55, 0xAA, 0x31, 0x55, 0x55, 0x8B,
                                     0x55, 0xAA, 0x55, 0x4C, 0x96, 0xF2};
    std::vector<uint8_t> bytes = plain;
    // Byte i is XORed with key byte i % 12, which is one run whose phase is 0 at the file's start.
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] ^= noStringKey[i % 12];

    ArchiveState state;
    ASSERT_EQ(OpenBytes(&state, bytes, nullptr), 0) << gArcError;
    EXPECT_EQ(state.header.version, 1);
    EXPECT_EQ(state.layout, 1);
    EXPECT_EQ(state.charSet, CHARSET_DEFAULT);
    // Version-1 entries are 40 bytes, as the file table's layout above assumes.
    EXPECT_EQ(ArcFileEntrySize(&state), 40);
    ArchiveFileEntry entry;
    // "hI.TxT" is matched through the upper-case copy "HI.TXT" and its checksum 0x1BF.
    ASSERT_EQ(FindPath(&state, "hI.TxT", &entry), 0);
    EXPECT_EQ(entry.attributes, 0x20u);
    EXPECT_EQ(entry.creationTime, 0x0102030405060708ull);
    EXPECT_EQ(entry.lastWriteTime, 0x1112131415161718ull);
    // A 40-byte version-1 entry carries no compressed size, so the reader reports the marker for
    // an uncompressed member.
    EXPECT_EQ(entry.storedSize, kArcStoredUncompressed);
    std::vector<uint8_t> content;
    ASSERT_EQ(ArcLoadMember(&state, &entry, &content), 0) << gArcError;
    EXPECT_EQ(content, FormatBytes("hello"));
    char name[16];
    // Copy 0 is the name as stored. Copy 1, below, is the upper-case form, and with a 4-byte
    // buffer it keeps three characters and the zero.
    ASSERT_EQ(ArcGetName(&state, entry.nameOffset, 0, name, sizeof name), 0);
    EXPECT_STREQ(name, "Hi.txt");
    ASSERT_EQ(ArcGetName(&state, entry.nameOffset, 1, name, 4), 0);
    EXPECT_STREQ(name, "HI.");   // cut to the buffer
    // A prefix of a stored name does not match, so the whole name must agree.
    EXPECT_NE(FindPath(&state, "Hi.tx", &entry), 0);
    ArcCloseArchive(&state);
    ArcCloseArchive(&state);   // closing twice does nothing

    // Another key string does not open it; scrambled with the fallback key it opens under any.
    EXPECT_EQ(OpenBytes(&state, bytes, "abcd"), -1);
    // Under another key the magic comes out wrong, so the open fails with the same message as for
    // a file that is no archive.
    EXPECT_STREQ(gArcError, "not an archive");
    bytes = plain;
    // The fallback key is twelve 0xC3 bytes, so XORing every byte with 0xC3 scrambles the file
    // with it.
    for (uint8_t& b : bytes) b ^= 0xC3;
    // The open is expected to succeed under the fallback key even though the given key string
    // "abcd" does not fit.
    ASSERT_EQ(OpenBytes(&state, bytes, "abcd"), 0) << gArcError;
    ASSERT_EQ(LoadPath(&state, "HI.TXT", &content), 0);
    EXPECT_EQ(content, FormatBytes("hello"));
    ArcCloseArchive(&state);
}

// Every combination of 6 versions, 2 compression settings and 4 key modes is written and read
// back, 48 archives in all.
TEST(ArchiveFormat, WriterMatrixRoundTrips)
{
    // The second case writes a 20-character key string but reads with only its first 12
    // characters, which is enough. The fallback case reads with an unrelated string.
    struct KeyCase {
        ArcWriterKeyMode mode;
        const char* writeKey;
        const char* readKey;
    } keys[] = {
        {ARCW_KEY_STRING, "q7x2", "q7x2"},
        {ARCW_KEY_STRING, "k3y5tr1ngw1thtw3nty0", "k3y5tr1ngw1t"},   // only 12 take part
        {ARCW_KEY_NO_STRING, nullptr, nullptr},
        {ARCW_KEY_FALLBACK, nullptr, "any string"},
    };
    for (int version = 1; version <= 6; version++) {
        for (bool compress : {false, true}) {
            for (const KeyCase& key : keys) {
                SCOPED_TRACE("version " + std::to_string(version) + (compress ? " packed" : "") +
                             " key mode " + std::to_string(key.mode));
                std::vector<SampleFile> files;
                ArcWriterOptions options;
                options.version = version;
                options.keyMode = key.mode;
                // The writer takes an empty key string when a mode has none.
                options.keyString = key.writeKey != nullptr ? key.writeKey : "";
                // Even versions put the tables before the data, and gapBytes (3 per version, e.g.
                // 12 for version 4) shifts the members' offsets, so phases differ across the
                // matrix.
                options.tablesFirst = version % 2 == 0;
                options.gapBytes = (uint32_t)(version * 3);
                std::vector<uint8_t> bytes = ArcWriterWrite(SampleTree(compress, &files), options);

                ArchiveState state;
                ASSERT_EQ(OpenBytes(&state, bytes, key.readKey), 0) << gArcError;
                // Versions up to 5 use layout 1 and version 6 uses layout 0.
                EXPECT_EQ(state.layout, version <= 5 ? 1 : 0);
                // Versions before 4 carry no code page. From version 4 on, the writer's default
                // code page is expected to give Shift-JIS.
                EXPECT_EQ(state.charSet, version >= 4 ? CHARSET_SHIFTJIS : CHARSET_DEFAULT);
                int count = 0;
                ASSERT_EQ(ArcForEachEntry(&state, CountEntries, &count), 0);
                // ArcForEachEntry is expected to visit the nine entries below the root, without
                // the root itself.
                EXPECT_EQ(count, 9);
                for (size_t i = 0; i < files.size(); i++) {
                    const SampleFile& f = files[i];
                    ArchiveFileEntry entry;
                    ASSERT_EQ(FindPath(&state, FlipCase(f.path), &entry), 0) << f.path;
                    int compressed = -1;
                    ASSERT_EQ(ArcCheckMember(&state, &entry, &compressed), 0) << gArcError;
                    // Version 1 stores members uncompressed even when compression is asked for.
                    EXPECT_EQ(compressed, compress && version >= 2 ? 1 : 0);
                    EXPECT_EQ(entry.creationTime, 0x01D1DE0000000000ull + i);
                    EXPECT_EQ(entry.lastWriteTime, 0x01D1DE0100000000ull + i);
                    std::vector<uint8_t> content;
                    ASSERT_EQ(ArcLoadMember(&state, &entry, &content), 0) << f.path << ": " << gArcError;
                    EXPECT_EQ(content, f.content) << f.path;
                    // Stored reads are only checked on uncompressed members over 1000 bytes
                    // (Color.tga, Title.tga, deep.bin). Reading 100 bytes at offset 777 checks
                    // that a read from inside a member unscrambles at the right phase.
                    if (!compressed && f.content.size() > 1000) {
                        uint8_t piece[100];
                        ASSERT_EQ(ArcReadStored(&state, &entry, 777, piece, sizeof piece), 0);
                        EXPECT_TRUE(std::equal(piece, piece + 100, f.content.begin() + 777));
                    }
                }
                ArchiveFileEntry entry;
                EXPECT_EQ(FindPath(&state, "img/none", &entry), -1) << "a folder is no file";
                EXPECT_EQ(FindPath(&state, "img/sub/deep.bin/x", &entry), -1);
                EXPECT_EQ(FindPath(&state, "Color.tga/x", &entry), -1) << "a file is no folder";
                // "IMG" names the folder img, and looking it up as a final component asks for a
                // file, so it fails.
                ASSERT_EQ(FindPath(&state, "IMG", &entry), -1);
                ArcCloseArchive(&state);
            }
        }
    }
}

// Versions 1..4 scramble the whole file as one run, so a member's scrambled bytes depend on where
// it lies; versions 5 and 6 start each member's run at its size.
TEST(ArchiveFormat, MemberPhaseFollowsTheVersion)
{
    for (int version : {4, 5, 6}) {
        ArcWriterOptions options;
        options.version = version;
        options.keyString = "phase";
        ArcWriterNode one = ArcWriterDir("", {ArcWriterFile("a", "same bytes"),
                                              ArcWriterFile("b", "same bytes")});
        ArcWriterNode moved = ArcWriterDir("", {ArcWriterFile("z", "a longer member before"),
                                                ArcWriterFile("a", "same bytes")});
        // Build gives the unscrambled image and the offset and length of each member. Scramble
        // then applies the key options, so the stored bytes of each member can be compared
        // directly.
        ArcWriterImage imageOne = ArcWriterBuild(one, options);
        ArcWriterImage imageMoved = ArcWriterBuild(moved, options);
        std::vector<uint8_t> bytesOne = ArcWriterScramble(imageOne, options);
        std::vector<uint8_t> bytesMoved = ArcWriterScramble(imageMoved, options);
        auto stored = [](const std::vector<uint8_t>& bytes, const ArcWriterRun& run) {
            return std::vector<uint8_t>(bytes.begin() + run.offset,
                                        bytes.begin() + run.offset + run.length);
        };
        std::vector<uint8_t> a1 = stored(bytesOne, imageOne.members.at("a"));
        std::vector<uint8_t> b1 = stored(bytesOne, imageOne.members.at("b"));
        std::vector<uint8_t> a2 = stored(bytesMoved, imageMoved.members.at("a"));
        // Under version 4, identical contents scramble differently once they sit at different
        // offsets. Under versions 5 and 6, both "same bytes" members have size 10, so they start
        // at the same phase and scramble to the same bytes wherever they lie.
        if (version == 4) {
            EXPECT_NE(a1, b1);
            EXPECT_NE(a1, a2);
        } else {
            EXPECT_EQ(a1, b1) << version;
            EXPECT_EQ(a1, a2) << version;
        }
        for (const auto* bytes : {&bytesOne, &bytesMoved}) {
            ArchiveState state;
            ASSERT_EQ(OpenBytes(&state, *bytes, "phase"), 0) << gArcError;
            std::vector<uint8_t> content;
            // Both archives still load member "a", looked up as "A".
            ASSERT_EQ(LoadPath(&state, "A", &content), 0);
            EXPECT_EQ(content, FormatBytes("same bytes"));
            ArcCloseArchive(&state);
        }
    }
}

// 0xA1 begins a two-byte character in the Korean, Big5 and GBK sets but not in Shift-JIS or the
// default, so "\xA1" "a" upper-cases its "a" only there.
TEST(ArchiveFormat, CodePageDecidesTwoByteNames)
{
    // Each case gives a version, a code page written into the header, and the character set the
    // reader is expected to pick from them.
    struct Case {
        int version;
        uint64_t codePage;
        int charSet;
    } cases[] = {
        {3, 949, CHARSET_DEFAULT},    // no code page before version 4
        {4, 932, CHARSET_SHIFTJIS},
        {4, 949, CHARSET_KOREAN},
        {5, 950, CHARSET_BIG5},
        {5, 936, CHARSET_GBK},
        {5, 1252, CHARSET_DEFAULT},
        {6, 936, CHARSET_GBK},
        {6, (1ull << 32) | 949, CHARSET_DEFAULT},
    };
    for (const Case& c : cases) {
        ArcWriterOptions options;
        options.version = c.version;
        options.codePage = c.codePage;
        std::vector<uint8_t> bytes =
            ArcWriterWrite(ArcWriterDir("", {ArcWriterFile("\xA1" "a.txt", "x")}), options);
        ArchiveState state;
        // An empty key string counts as no key string.
        ASSERT_EQ(OpenBytes(&state, bytes, ""), 0) << gArcError;
        EXPECT_EQ(state.charSet, c.charSet) << c.version << " " << c.codePage;
        bool twoByte = c.charSet == CHARSET_KOREAN || c.charSet == CHARSET_BIG5 ||
                       c.charSet == CHARSET_GBK;
        ArchiveFileEntry entry;
        EXPECT_EQ(FindPath(&state, "\xA1" "a.txt", &entry), 0);
        // In a two-byte set, "\xA1" "a" is one character and its "a" is not folded, so the
        // upper-case lookup fails. Elsewhere "a" folds to "A" and the lookup matches.
        EXPECT_EQ(FindPath(&state, "\xA1" "A.TXT", &entry), twoByte ? -1 : 0);
        ArcCloseArchive(&state);
    }
}

// Each case damages one field of the unscrambled image, or cuts the scrambled file, then checks at
// which stage the failure appears and the exact gArcError text.
TEST(ArchiveFormat, DamagedArchivesFailCleanly)
{
    enum Stage { AT_OPEN, AT_LOOKUP, AT_LOAD };
    struct Case {
        const char* what;
        int version;
        std::function<void(ArcWriterImage*)> damage;   // on the unscrambled image
        size_t cut;                                    // keep this many bytes (0: all)
        Stage stage;
        const char* reason = "";                       // gArcError, so no case passes by failing for another reason
    };
    auto set = [](const char* field, uint64_t value) {
        return [=](ArcWriterImage* image) { ArcWriterSet(image, field, value); };
    };
    // A negative delta wraps through uint64_t, so add(field, -1) lowers the field by one.
    auto add = [](const char* field, int64_t delta) {
        return [=](ArcWriterImage* image) {
            ArcWriterSet(image, field, ArcWriterGet(*image, field) + (uint64_t)delta);
        };
    };
    auto copyField = [](const char* to, const char* from) {
        return [=](ArcWriterImage* image) { ArcWriterSet(image, to, ArcWriterGet(*image, from)); };
    };
    auto none = [](ArcWriterImage*) {};
    // The "truncated table block" cut uses 0x7FFFFFFF as a marker rather than a length, and the
    // loop below turns it into a file one byte short of the table block's end.
    const Case cases[] = {
        {"truncated in the magic", 5, none, 3, AT_OPEN, "not an archive"},
        {"truncated header, v3", 3, none, 20, AT_OPEN, "archive header cut short"},
        {"truncated header, v5", 5, none, 26, AT_OPEN, "archive header cut short"},
        {"truncated header, v6", 6, none, 40, AT_OPEN, "archive header cut short"},
        {"truncated table block", 5, none, 0x7FFFFFFF, AT_OPEN, "table block outside the file"},   // cut below: one byte short
        {"wrong magic", 5, set("header.magic", 0x5845), 0, AT_OPEN, "not an archive"},
        {"version 0", 5, set("header.version", 0), 0, AT_OPEN, "unknown archive version"},
        {"version 7", 5, set("header.version", 7), 0, AT_OPEN, "unknown archive version"},
        {"table past the end", 5, add("header.tableSize", 1), 0, AT_OPEN, "table block outside the file"},
        {"huge table", 6, set("header.tableSize", 0xFFFFFFF0u), 0, AT_OPEN, "table block too large"},
        {"name table past the end", 6, set("header.nameTableStart", ~0ull - 4), 0, AT_OPEN, "table block outside the file"},
        {"file table outside the block", 5, set("header.fileTableStart", 0x100000), 0, AT_OPEN, "file table outside the table block"},
        {"directory table outside the block", 6,
         [](ArcWriterImage* image) {
             // Only 31 bytes of the block remain after the directory table's start, too few for
             // the tree's directory records.
             ArcWriterSet(image, "header.dirTableStart", ArcWriterGet(*image, "header.tableSize") - 31);
         },
         0, AT_OPEN, "directory table outside the table block"},
        {"data area past the end", 4, set("header.dataStart", 0x7FFFFFF0), 0, AT_OPEN, "data area outside the file"},
        {"too many entries", 5, set("dir[].entryCount", 0x10000000), 0, AT_OPEN, "directory entries outside the file table"},
        {"entries past the block", 6, add("dir[img].firstEntryOffset", 4 * 64), 0, AT_OPEN, "directory entries outside the file table"},
        {"folder record outside", 5, set("entry[img].dataOffset", 0x7FFFFFF0), 0, AT_OPEN, "directory outside the directory table"},
        {"folder that contains itself", 5, copyField("dir[img].firstEntryOffset", "dir[img].entryOffset"), 0, AT_OPEN, "directory listed twice (a cycle)"},
        {"folder that contains the root", 6, set("entry[img/sub].dataOffset", 0), 0, AT_OPEN, "directory listed twice (a cycle)"},
        {"name past the block", 5, set("entry[img/Title.tga].nameOffset", 0x7FFFFFF0), 0, AT_OPEN, "name outside the table block"},
        {"name longer than the block", 5, set("name[Color.tga].length", 0xFFFF), 0, AT_OPEN, "name outside the table block"},
        {"wrong checksum", 5, add("name[img/Title.tga].checksum", 1), 0, AT_LOOKUP, "no such name in the directory"},
        {"member data past the end", 5, add("entry[img/Title.tga].dataOffset", 0x100000), 0, AT_LOAD, "member outside the file"},
        {"stored size past the end", 1, set("entry[img/Title.tga].dataSize", 0x7FFFFFFF), 0, AT_LOAD, "member outside the file"},
        {"member offset overflows", 6, set("entry[img/Title.tga].dataOffset", ~0ull - 2), 0, AT_LOAD, "member outside the file"},
        {"compressed size past the end", 5, add("entry[img/Title.tga].storedSize", 0x100000), 0, AT_LOAD, "member outside the file"},
        {"compressed size below a head", 6, set("entry[img/Title.tga].storedSize", 8), 0, AT_LOAD, "compressed member too short"},
        {"member larger than its data", 5, set("entry[img/Title.tga].dataSize", 0x7FFFFF), 0, AT_LOAD, "compressed member larger than its data can hold"},
        {"member above the cap", 6, set("entry[img/Title.tga].dataSize", 1ull << 40), 0, AT_LOAD, "member too large"},
        {"block size above the entry's", 5, add("block[img/Title.tga].size", 1), 0, AT_LOAD, "compressed member's size differs from its entry"},
        {"block size below the entry's", 6, add("block[img/Title.tga].size", -1), 0, AT_LOAD, "compressed member's size differs from its entry"},
        {"block longer than the stored data", 5, add("block[img/Title.tga].packedSize", 1), 0, AT_LOAD, "compressed block size outside its data"},
        {"block cut inside its codes", 5, add("block[img/Title.tga].packedSize", -2), 0, AT_LOAD, "compressed block ends inside a code"},
    };
    for (const Case& c : cases) {
        std::vector<SampleFile> files;
        ArcWriterOptions options;
        options.version = c.version;
        options.keyString = "damage";
        // The compressed sample tree is built unscrambled, so damage changes fields by their
        // meaning before the key is applied.
        ArcWriterImage image = ArcWriterBuild(SampleTree(true, &files), options);
        c.damage(&image);
        std::vector<uint8_t> bytes = ArcWriterScramble(image, options);
        if (c.cut == 0x7FFFFFFF) {
            // nameTableStart is the table block's absolute start, so this length ends one byte
            // before the block does.
            bytes.resize(ArcWriterGet(image, "header.nameTableStart") +
                         ArcWriterGet(image, "header.tableSize") - 1);
        } else if (c.cut != 0) {
            bytes.resize(c.cut);
        }
        ArchiveState state;
        int opened = OpenBytes(&state, bytes, "damage");
        if (c.stage == AT_OPEN) {
            EXPECT_EQ(opened, -1) << c.what;
            EXPECT_STREQ(gArcError, c.reason) << c.what;
            // A failed open leaves the state closed, so nothing needs closing before the next
            // case.
            EXPECT_FALSE(state.open) << c.what;
            continue;
        }
        ASSERT_EQ(opened, 0) << c.what << ": " << gArcError;
        ArchiveFileEntry entry;
        int found = FindPath(&state, "img/Title.tga", &entry);
        if (c.stage == AT_LOOKUP) {
            EXPECT_EQ(found, -1) << c.what;
            EXPECT_STREQ(gArcError, c.reason) << c.what;
        } else {
            ASSERT_EQ(found, 0) << c.what;
            // content starts non-empty, so the check below proves that a failed load leaves it
            // empty.
            std::vector<uint8_t> content = {1};
            EXPECT_EQ(ArcLoadMember(&state, &entry, &content), -1) << c.what;
            EXPECT_STREQ(gArcError, c.reason) << c.what;
            EXPECT_TRUE(content.empty()) << c.what;
            uint8_t piece[4];
            // Whenever the member check fails, a stored read of the same member has to fail as
            // well.
            if (ArcCheckMember(&state, &entry, nullptr) != 0) {
                EXPECT_EQ(ArcReadStored(&state, &entry, 0, piece, sizeof piece), -1) << c.what;
            }
        }
        // The other members are still there.
        std::vector<uint8_t> content;
        // The damage touches only Title.tga or the fields the reader checks later, so an untouched
        // member still loads from the same open archive.
        EXPECT_EQ(LoadPath(&state, "ABCD", &content), 0) << c.what;
        ArcCloseArchive(&state);
    }
}
