// The archive layer on a folder tree: which archive covers a path, loose files, the path cache,
// the tables of open archives and open files, and the handles.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/files.h"
#include "support/archive_layer_fixture.h"

namespace {

// img.qar holding Color.tga and a folder sub with deep.bin.
ArcWriterNode ImgArchive()
{
    return ArcWriterDir("", {ArcWriterFile("Color.tga", "from the archive"),
                             ArcWriterDir("sub", {ArcWriterFile("deep.bin", "deep in the archive")})});
}

}  // namespace

using ArchiveLayer = ArchiveLayerTest;

// The loose files are written before any archive exists, so the first read shows the loose path
// working; once img.qar appears, each spelling below must reach the archive member and none may
// fall back to the loose copy.
TEST_F(ArchiveLayer, AnArchiveStandsInForItsFolderAndOtherwiseTheLooseFileIsRead)
{
    dir.Write("img/Color.tga", "loose");
    dir.Write("img/only_loose.tga", "only loose");
    dir.Write("sound/se01.wav", "loose sound");
    EXPECT_EQ(ReadThroughStreams("img/Color.tga"), "loose") << "no archive yet";

    WriteArchive("img.qar", ImgArchive());
    // Closes whatever archives the earlier read opened, so the count checked at the end covers
    // only the table below.
    ArcPurgeArchives();
    // A null expected value marks the row whose result is compared with the bytes of img.qar read
    // straight from disk.
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"img/Color.tga", "from the archive"},
        {"IMG/COLOR.TGA", "from the archive"},
        {"img\\Color.tga", "from the archive"},
        {"img/./Color.tga", "from the archive"},
        {"img/sub/../Color.tga", "from the archive"},
        {"./img//Color.tga", "from the archive"},
        {"img/sub/deep.bin", "deep in the archive"},
        {"img/Sub\\DEEP.bin", "deep in the archive"},
        // Covered by img.qar, which lacks them: no fall-back to the loose file.
        {"img/only_loose.tga", "<no file>"},
        {"img/missing.tga", "<no file>"},
        {"img/sub", "<no file>"},     // a folder of the archive is no file
        {"img/sub/", "<no file>"},
        {"sound/se01.wav", "loose sound"},
        {"sound/missing.wav", "<no file>"},
        {"img.qar", nullptr},         // the archive itself is a loose file of the root
    };
    // Every row reads through the same stream calls the game uses, so case, backslashes, "." and
    // ".." are normalised before an archive is looked for.
    for (const Case& c : cases) {
        std::string got = ReadThroughStreams(c.path);
        if (c.expected != nullptr) EXPECT_EQ(got, c.expected) << c.path;
        else EXPECT_EQ(got, dir.Read("img.qar")) << c.path;
    }
    // An absolute path below the start-up folder is covered the same way.
    std::string absolute = dir.path() + "/img/Color.tga";
    // The start-up folder prefix is taken off first, so this path is matched against img.qar
    // exactly as "img/Color.tga" was.
    EXPECT_EQ(ReadThroughStreams(absolute.c_str()), "from the archive");
    // About seventeen reads above, yet a single archive slot: every spelling reduced to the same
    // archive path before the table of open archives was searched.
    EXPECT_EQ(gArchiveCount, 1) << "one slot for every spelling";
    EXPECT_FALSE(LogHas("not opened")) << "a missing member is no fault of the archive";
}

TEST_F(ArchiveLayer, ArchiveNamesAreFoundWithoutRegardToCase)
{
    // Only the case of the archive file's name changes from turn to turn; the lookup paths stay
    // the same.
    for (const char* name : {"IMG.QAR", "Img.Qar", "img.QAR"}) {
        SCOPED_TRACE(name);
        WriteArchive(name, ImgArchive());
        EXPECT_EQ(ReadThroughStreams("img/Color.tga"), "from the archive");
        EXPECT_EQ(ReadThroughStreams("Img/color.TGA"), "from the archive");
        // The purge and the zeroed folder length make the next turn walk the folders again, rather
        // than reuse this turn's archive, whose file is removed on the next line.
        ArcPurgeArchives();
        gArcPathCache.folderLength = 0;
        std::filesystem::remove(dir.path() + "/" + name);
    }
}

TEST_F(ArchiveLayer, TheOutermostArchiveWinsAndAMissingMemberFailsWithoutFallingBack)
{
    // img.qar covers img/sub/ too: img/sub.qar and the loose file are never looked at.
    WriteArchive("img.qar", ArcWriterDir("", {ArcWriterDir("sub", {ArcWriterFile("a.tga", "outer")})}));
    // The inner archive holds both names and the loose folder holds b.tga, so any read that
    // reaches them would not give "outer" or "<no file>".
    WriteArchive("img/sub.qar", ArcWriterDir("", {ArcWriterFile("a.tga", "inner"),
                                                   ArcWriterFile("b.tga", "inner only")}));
    dir.Write("img/sub/b.tga", "loose only");
    EXPECT_EQ(ReadThroughStreams("img/sub/a.tga"), "outer");
    EXPECT_EQ(ReadThroughStreams("img/sub/b.tga"), "<no file>");
    // A negative slot means the cache names no archive; otherwise its path must be the outer
    // img.qar, the one the walk stopped at.
    EXPECT_EQ(gArcPathCache.slot >= 0 ? std::string(gArchiveSlots[gArcPathCache.slot]->path) : "",
              dir.path() + "/img.qar");
}

TEST_F(ArchiveLayer, ASecondOpenUnderTheSameFolderUsesTheCache)
{
    WriteArchive("img/sub.qar", ArcWriterDir("", {ArcWriterFile("a.tga", "inner a"),
                                                   ArcWriterFile("b.tga", "inner b")}));
    EXPECT_EQ(ReadThroughStreams("img/sub/a.tga"), "inner a");
    // The cache keeps the folder the archive stands in for, not the folder of the member.
    EXPECT_EQ(std::string(gArcPathCache.folder), dir.path() + "/img/sub");

    // An outer archive appears: a fresh walk would take it, the cache does not try it.
    WriteArchive("img.qar", ArcWriterDir("", {ArcWriterFile("c.tga", "outer c")}));
    // The path still lies under the cached folder, so the cached img/sub.qar answers without the
    // walk that would now find img.qar.
    EXPECT_EQ(ReadThroughStreams("img/sub/b.tga"), "inner b");
    // A path outside the cached folder walks again and finds the outer archive.
    EXPECT_EQ(ReadThroughStreams("img/c.tga"), "outer c");
    // The walk for img/c.tga found img.qar, and the cache moved up to img.
    EXPECT_EQ(std::string(gArcPathCache.folder), dir.path() + "/img");
    EXPECT_EQ(ReadThroughStreams("img/sub/b.tga"), "<no file>") << "now covered by img.qar";
}

TEST_F(ArchiveLayer, NoArchiveAboveTheStartUpFolderIsEverUsed)
{
    // The start-up folder is game/; game.qar beside it and other.qar would cover it if folders
    // above the root were tried.
    std::string game = dir.MakeDir("game");
    WriteArchive("game.qar", ArcWriterDir("", {ArcWriterDir("img", {ArcWriterFile("a.tga", "hijacked")})}));
    dir.Write("game/img/a.tga", "the game's own");
    WriteArchive("other.qar", ArcWriterDir("", {ArcWriterFile("x.tga", "outside")}));
    dir.Write("other/x.tga", "outside, loose");
    dir.Write("top.tga", "above the root");
    // From here on, relative paths are taken below game/, and that folder bounds the search for
    // archives.
    KitSetRootDir(game);

    EXPECT_EQ(ReadThroughStreams("img/a.tga"), "the game's own");
    // The ".." is dropped at the root, so the path becomes game/img/a.tga and game.qar one level
    // up is not tried.
    EXPECT_EQ(ReadThroughStreams("../img/a.tga"), "the game's own") << "\"..\" stops at the root";
    // The two ".." collapse to game/top.tga, and the top.tga written above the root is never
    // reached.
    EXPECT_EQ(ReadThroughStreams("img/../../top.tga"), "<no file>");
    // A path outside the root is opened as written, never through an archive.
    std::string outside = dir.path() + "/other/x.tga";
    EXPECT_EQ(ReadThroughStreams(outside.c_str()), "outside, loose");
    // No slot at all, so neither game.qar nor other.qar was opened, not even to be rejected.
    EXPECT_EQ(gArchiveCount, 0);
}

TEST_F(ArchiveLayer, AFolderOrAFifoNamedLikeAnArchiveIsNoArchive)
{
    dir.Write("img/a.tga", "loose a");
    // A folder carrying the archive's name must be skipped and must not stop the search for the
    // loose file.
    dir.MakeDir("img.qar");
    EXPECT_EQ(ReadThroughStreams("img/a.tga"), "loose a");

    dir.Write("snd/b.wav", "loose b");
    // A FIFO with no writer: reading it would wait for data, so the layer has to reject it from
    // its type alone.
    ASSERT_EQ(mkfifo((dir.path() + "/snd.qar").c_str(), 0600), 0);
    EXPECT_EQ(ReadThroughStreams("snd/b.wav"), "loose b");   // and the open does not block
    EXPECT_EQ(gArchiveCount, 0);
}

TEST_F(ArchiveLayer, AFileThatIsNoArchiveLeavesThePathToTheLooseFile)
{
    dir.Write("img/a.tga", "loose a");
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"wrong key", ArcText(ArcWriterWrite(ImgArchive(), [] {
             // An archive that is sound in form but scrambled under a key other than the layer's.
             ArcWriterOptions o;
             o.keyString = "another key";
             return o;
         }())), "loose a"},
        {"not an archive at all", "just some text that is long enough for a header...", "loose a"},
        {"empty", "", "loose a"},
        // The fallback key opens whatever key string is set.
        {"fallback key", ArcText(ArcWriterWrite(ArcWriterDir("", {ArcWriterFile("a.tga", "fallback")}), [] {
             // Built in the fallback key mode, so the layer's kLayerKey must still open it.
             ArcWriterOptions o;
             o.keyMode = ARCW_KEY_FALLBACK;
             return o;
         }())), "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each turn replaces img.qar on disk, and the purge and cache reset below make the next
        // turn open it afresh.
        dir.Write("img.qar", c.bytes);
        EXPECT_EQ(ReadThroughStreams("img/a.tga"), c.expected);
        ArcPurgeArchives();
        gArcPathCache.folderLength = 0;
    }
    // Failed opens may log, but neither the layer's key nor the wrong key may appear in the log.
    EXPECT_FALSE(LogHas(kLayerKey)) << "the key is never logged";
    EXPECT_FALSE(LogHas("another key"));
}

TEST_F(ArchiveLayer, TheExtensionSettingNamesTheArchives)
{
    WriteArchive("img.arc", ArcWriterDir("", {ArcWriterFile("a.tga", "arc")}));
    WriteArchive("img.pak", ArcWriterDir("", {ArcWriterFile("a.tga", "pak")}));
    dir.Write("img/a.tga", "loose");
    struct Case {
        const char* extension;
        const char* expected;
    } cases[] = {
        {"pak", "pak"},
        {"", "arc"},        // no extension: ARC, found whatever its case
        {nullptr, "arc"},
        {"qar", "loose"},
    };
    for (const Case& c : cases) {
        // Each setting is tried against the same two archives and loose file; "qar" matches
        // neither archive, so the loose file is read.
        ArcSetExtension(c.extension);
        // The cache would otherwise still name the archive found under the previous extension.
        gArcPathCache.folderLength = 0;
        EXPECT_EQ(ReadThroughStreams("img/a.tga"), c.expected) << (c.extension ? c.extension : "null");
    }
    // 64 characters are refused, leaving the length at 0; 63 is the longest accepted.
    ArcSetExtension(std::string(64, 'x').c_str());
    EXPECT_EQ(gArchiveExtensionLength, 0) << "64 characters are too long";
    ArcSetExtension(std::string(63, 'x').c_str());
    EXPECT_EQ(gArchiveExtensionLength, 63);
}

TEST_F(ArchiveLayer, ArchivesAreCountedByTheirOpenMembersAndStayOpenUntilAPurge)
{
    WriteArchive("img.qar", ImgArchive());
    StreamHandle a = StreamOpen("img/Color.tga", 0, 1, 0);
    StreamHandle b = StreamOpen("IMG/sub/deep.bin", 0, 1, 0);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(gArchiveCount, 1);
    // The low 16 bits of a handle index gOpenFiles, and that entry's slot indexes gArchiveSlots.
    ArchiveSlot* slot = gArchiveSlots[gOpenFiles[a & 0xFFFF]->slot];
    EXPECT_EQ(slot->refCount, 2);
    // The member lookup fails after the archive is already held, so this checks the reference is
    // given back on failure.
    EXPECT_EQ(StreamOpen("img/missing.tga", 0, 1, 0), 0u);
    EXPECT_EQ(slot->refCount, 2) << "a failed open gives its reference back";

    StreamClose(a);
    StreamClose(b);
    EXPECT_EQ(slot->refCount, 0);
    // At count 0 the archive stays in the table; only ArcPurgeArchives closes it.
    EXPECT_EQ(gArchiveCount, 1) << "kept open at count 0";
    ArcPurgeArchives();
    EXPECT_EQ(gArchiveCount, 0);
    // The cache still names the purged archive: it is opened again by its path.
    EXPECT_EQ(ReadThroughStreams("img/Color.tga"), "from the archive");
    EXPECT_EQ(gArchiveCount, 1);
}

TEST_F(ArchiveLayer, HandlesThatAreNotOpenAnswerFailure)
{
    dir.Write("a.txt", "x");
    StreamHandle open = ArcOpenFile("a.txt", 0, 1, 0);
    StreamHandle freed = ArcOpenFile("a.txt", 0, 1, 0);
    ASSERT_NE(freed, 0u);
    ArcCloseFile(freed);
    char buffer[4];
    // Zero, a value with no tag, a closed handle, index 32768 just past a table of 32768, high
    // bits beyond the index, the live handle's index under a different tag, and all ones: each
    // must be refused.
    for (StreamHandle h : {0u, 5u, freed, kArcHandleTag | 32768u, kArcHandleTag | 0x0FFFFFFFu,
                           0x70000000u | (open & 0xFFFF), 0xFFFFFFFFu}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(ArcTellFile(h), -1);
        EXPECT_EQ(ArcSeekFile(h, 0, 0), -1);
        EXPECT_EQ(ArcReadFile(buffer, 1, sizeof buffer, h), 0u);
        EXPECT_EQ(ArcEofFile(h), -1);
        EXPECT_EQ(ArcIdleCheck(h), -1);
        EXPECT_EQ(ArcCloseFile(h), -1);
    }
    // A live handle is accepted; the -1 answers above come from failed handle checks, not from the
    // call itself.
    EXPECT_EQ(ArcIdleCheck(open), 1);
    EXPECT_EQ(ArcReadFile(buffer, 0, 4, open), 0u) << "element size 0";
    EXPECT_EQ(ArcCloseFile(open), 0);
    // A second close of the same handle fails, so the slot is not freed twice.
    EXPECT_EQ(ArcCloseFile(open), -1);
}

TEST_F(ArchiveLayer, At32768OpenFilesTheNextOpenFailsUntilOneIsClosed)
{
    WriteArchive("img.qar", ImgArchive());
    std::vector<StreamHandle> handles;
    // Every open is of the same member, so the table fills while the archive holds 32768
    // references.
    handles.reserve(kArcMaxOpenFiles);
    for (int i = 0; i < kArcMaxOpenFiles; i++) {
        StreamHandle h = ArcOpenFile("img/Color.tga", 0, 1, 0);
        if (h == 0) break;
        handles.push_back(h);
    }
    ASSERT_EQ(handles.size(), (size_t)kArcMaxOpenFiles);
    // The log is cleared, so the message checked next can only come from the refused open.
    KitLogClearMemory();
    EXPECT_EQ(ArcOpenFile("img/Color.tga", 0, 1, 0), 0u);
    EXPECT_TRUE(LogHas("同時に開けるファイルの数が限界を超えました"));

    // Closing one makes room, and the lowest free index is taken again.
    StreamHandle middle = handles[1234];
    // Index 1234 becomes the only free entry in the table.
    ArcCloseFile(middle);
    // The reused index gives back the very same handle value, so a handle carries no count of how
    // often its entry was used.
    EXPECT_EQ(ArcOpenFile("img/Color.tga", 0, 1, 0), middle);
    for (StreamHandle h : handles) EXPECT_EQ(ArcCloseFile(h), 0);
    // After every close the archive's reference count returns to 0, so the reopen and the refused
    // open left no extra reference.
    EXPECT_EQ(gArchiveSlots[gArcPathCache.slot]->refCount, 0);
}

TEST_F(ArchiveLayer, FullPathsAreTakenBelowTheStartUpFolderWithTheirCaseKept)
{
    // Each case shows one rule: backslashes become slashes, "." and ".." collapse, ".." stops at
    // the start-up folder, case is kept, a drive letter is an ordinary name, and an absolute path
    // is only normalised.
    const std::string root = dir.path();
    struct Case {
        const char* path;
        std::string expected;
    } cases[] = {
        {"img/Color.tga", root + "/img/Color.tga"},
        {"img\\sub\\..\\Color.tga", root + "/img/Color.tga"},
        {"./IMG/./a.TGA", root + "/IMG/a.TGA"},
        {"../../../etc/passwd", root + "/etc/passwd"},
        {"img/..", root},
        {"", root},
        {"C:\\Game\\a.tga", root + "/C:/Game/a.tga"},   // a drive letter is just a name here
        {"/usr/share/../lib/x", "/usr/lib/x"},
        {"//server/share/x", "/server/share/x"},
        {"/..", "/"},
    };
    // The result must fit kArcPathMax bytes with its terminator, so a path of exactly kArcPathMax
    // characters is refused.
    char out[kArcPathMax];
    for (const Case& c : cases) {
        ASSERT_EQ(ArcMakeFullPath(out, c.path), 0) << c.path;
        EXPECT_EQ(std::string(out), c.expected) << c.path;
    }
    ASSERT_EQ(ArcMakeFullPath(out, nullptr), 0);
    EXPECT_EQ(std::string(out), root);
    EXPECT_EQ(ArcMakeFullPath(out, std::string(kArcPathMax, 'a').c_str()), -1) << "too long";

    // The member part of a covered path, and what no archive covers.
    WriteArchive("img.qar", ImgArchive());
    int slot;
    char archivePath[kArcPathMax];
    char member[kArcPathMax];
    // Resolution gives the archive's full path and the member's path inside it, with backslashes
    // and "." already removed.
    ASSERT_EQ(ArcResolvePath("img\\sub/./deep.bin", &slot, archivePath, member), 0);
    EXPECT_EQ(std::string(archivePath), root + "/img.qar");
    EXPECT_EQ(std::string(member), "sub/deep.bin");
    // A successful resolve holds a reference on the slot, and it is given back here.
    ArcReleaseArchive(slot);
    // A bare covered folder, a file at the root, a folder with no archive, and an absolute path
    // outside the start-up folder all fail.
    for (const char* path : {"img", "Color.tga", "nothing/x.tga", "/img/Color.tga"}) {
        EXPECT_EQ(ArcResolvePath(path, &slot, nullptr, nullptr), -1) << path;
    }
}
