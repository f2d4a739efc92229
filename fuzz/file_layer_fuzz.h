// The body of the file-layer fuzz target, shared with the unit test that runs its seed corpus:
// random sequences of open, read, seek, tell, end, idle, close and the three find operations,
// through the archive-aware stream set, on a small folder tree with archives and loose files,
// with handles taken from those open or made up. Every answer is checked against a model of
// each open file's contents, position and end flag; at the end everything is closed and no
// archive may still be referenced. Answers false when a property is broken.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/files.h"
#include "support/archive_writer.h"
#include "support/temp_dir.h"

namespace file_layer_fuzz {

constexpr const char* kKey = "fuzz layer";

struct Tree {
    std::map<std::string, std::string> files;     // path below the root -> bytes on disk
    std::map<std::string, std::string> contents;  // path the game may open -> what it reads
};

inline std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// img.qar (version 5, stored and compressed, a subfolder), data.qar (version 6), loose files
// below snd/ and one loose file that img.qar hides.
inline const Tree& SampleTree()
{
    static const Tree tree = [] {
        Tree t;
        std::string color = Text(ArcWriterSampleData(3000, 21));
        std::string deep = Text(ArcWriterSampleData(700, 22));
        std::string big = Text(ArcWriterSampleData(20000, 23));
        ArcWriterOptions v5;
        v5.keyString = kKey;
        ArcWriterOptions v6 = v5;
        v6.version = 6;
        t.files["img.qar"] = Text(ArcWriterWrite(
            ArcWriterDir("", {ArcWriterFile("Color.tga", color), ArcWriterFile("ten.dat", "0123456789", true),
                              ArcWriterDir("sub", {ArcWriterFile("deep.bin", deep, true)})}),
            v5));
        t.files["data.qar"] = Text(ArcWriterWrite(
            ArcWriterDir("", {ArcWriterFile("big.bin", big, true), ArcWriterFile("empty", "")}), v6));
        t.files["img/hidden.tga"] = "hidden by img.qar";
        t.files["snd/se01.wav"] = "a loose sound effect";
        t.files["snd/Empty.wav"] = "";
        t.contents = {{"img/Color.tga", color},    {"IMG\\COLOR.TGA", color}, {"img/ten.dat", "0123456789"},
                      {"img/sub/deep.bin", deep},  {"img/./sub/../ten.dat", "0123456789"},
                      {"data/big.bin", big},       {"data/empty", ""},
                      {"snd/se01.wav", "a loose sound effect"}, {"SND/empty.wav", ""},
                      {"../snd/se01.wav", "a loose sound effect"}};
        return t;
    }();
    return tree;
}

// Paths that fail to open, and patterns for the finds.
inline const std::vector<std::string>& FailingPaths()
{
    static const std::vector<std::string> paths = {
        "img/hidden.tga", "img/missing", "img/sub", "img/sub/", "snd/none.wav", "", "img", "data/big.bin/x",
    };
    return paths;
}

inline const std::vector<std::string>& Patterns()
{
    static const std::vector<std::string> patterns = {
        "img/*", "img/sub/*", "img/*.TGA", "data/*", "snd/*", "snd/*.wav", "*", "img/nosuch/*", "img/?en*",
    };
    return patterns;
}

// Reads the fuzz input a piece at a time; zeros once it is used up.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint64_t Take(int bytes)
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; i++) v |= (uint64_t)(at < size ? data[at++] : 0) << (8 * i);
        return v;
    }
};

struct ModelFile {
    StreamHandle handle;
    bool known;         // the contents are known (an opened path of the tree)
    bool member;        // an archive member (else a loose file: the plain layer's rules)
    std::string bytes;
    int64_t position = 0;
    bool end = false;
};

struct Run {
    Input in;
    std::vector<ModelFile> files;
    std::vector<int> finds;
    bool ok = true;

    // The first broken property is reported with its line.
    void Check(bool property, int line = __builtin_LINE())
    {
        if (!property && ok) fprintf(stderr, "file layer fuzz: property of line %d broken\n", line);
        ok = ok && property;
    }

    // A handle: one that is open, or one made up (which may happen to be open).
    ModelFile* PickFile(StreamHandle* handle)
    {
        uint64_t how = in.Take(1);
        if (!files.empty() && how < 200) {
            ModelFile* f = &files[how % files.size()];
            *handle = f->handle;
            return f;
        }
        *handle = (StreamHandle)(how % 3 == 0 ? (kArcHandleTag | in.Take(2)) : in.Take(4));
        for (ModelFile& f : files) {
            if (f.handle == *handle) return &f;
        }
        return nullptr;
    }

    void Open()
    {
        const Tree& tree = SampleTree();
        uint64_t which = in.Take(1);
        std::string path;
        bool known = false;
        std::string bytes;
        size_t choices = tree.contents.size() + FailingPaths().size();
        if (which < 240) {
            size_t i = which % choices;
            if (i < tree.contents.size()) {
                auto it = tree.contents.begin();
                std::advance(it, (long)i);
                path = it->first;
                bytes = it->second;
                known = true;
            } else {
                path = FailingPaths()[i - tree.contents.size()];
            }
        } else {
            // A made-up relative path.
            size_t n = (size_t)in.Take(1) % 24;
            for (size_t i = 0; i < n; i++) path += (char)("img/sndata.qr\\*?.AQ"[in.Take(1) % 19]);
            if (!path.empty() && (path[0] == '/' || path[0] == '\\')) path.insert(0, "x");
        }
        StreamHandle h = StreamOpen(path.c_str(), 0, 1, 0);
        if (known) Check(h != 0);
        for (const std::string& failing : FailingPaths()) {
            if (path == failing) Check(h == 0);
        }
        if (h == 0) return;
        for (const ModelFile& f : files) Check(f.handle != h);
        bool member = path.rfind("img", 0) == 0 || path.rfind("IMG", 0) == 0 || path.rfind("data", 0) == 0;
        files.push_back({h, known, member, bytes});
    }

    void Read()
    {
        StreamHandle h;
        ModelFile* f = PickFile(&h);
        size_t elementSize = (size_t)in.Take(1) % 9;
        size_t count = (size_t)in.Take(2) % 600;
        std::vector<uint8_t> buffer(elementSize * count + 1);
        size_t got = StreamRead(buffer.data(), elementSize, count, h);
        if (f == nullptr) {
            Check(got == 0);
            return;
        }
        Check(got <= count);
        if (!f->known) {
            f->position = StreamTell(h);
            return;
        }
        if (elementSize == 0 || count == 0) {
            // A member asked for nothing still notes that it stands at its end.
            if (f->member && elementSize != 0) f->end = f->end || f->position >= (int64_t)f->bytes.size();
            Check(got == 0);
            return;
        }
        int64_t size = (int64_t)f->bytes.size();
        int64_t want = (int64_t)(elementSize * count);
        if (f->member && f->end) {
            Check(got == 0);
            return;
        }
        int64_t left = f->position < size ? size - f->position : 0;
        int64_t copied = want < left ? want : left;
        Check(got == (size_t)(copied / (int64_t)elementSize));
        Check(memcmp(buffer.data(), f->bytes.data() + (copied > 0 ? f->position : 0), (size_t)copied) == 0);
        f->position += copied;
        // A member's end flag is set by a read at its end; a loose file's by any short read.
        f->end = f->member ? left == 0 : copied < want;
        Check(StreamTell(h) == f->position);
    }

    void Seek()
    {
        StreamHandle h;
        ModelFile* f = PickFile(&h);
        int64_t offset = (int64_t)in.Take(1) - 128;
        if (in.Take(1) > 240) offset = (int64_t)in.Take(8);
        int origin = (int)(in.Take(1) % 4);
        int answer = StreamSeek(h, offset, origin);
        if (f == nullptr) {
            Check(answer == -1);
            return;
        }
        if (!f->known) {
            f->position = StreamTell(h);
            return;
        }
        int64_t size = (int64_t)f->bytes.size();
        __int128 base = origin == 1 ? f->position : origin == 2 ? size : 0;
        __int128 target = base + offset;
        if (f->member) {
            Check(answer == 0);
            f->position = (int64_t)(target < 0 ? 0 : target > size ? size : target);
            f->end = false;
        } else if (origin == 3 || target < 0 || target > INT64_MAX) {
            Check(answer == -1);
        } else {
            // How far past its end a file may be positioned is the file system's to say.
            if (target <= (1 << 30)) Check(answer == 0);
            if (answer == 0) {
                f->position = (int64_t)target;
                f->end = false;
            }
        }
        Check(StreamTell(h) == f->position);
    }

    void Query()
    {
        StreamHandle h;
        ModelFile* f = PickFile(&h);
        int64_t tell = StreamTell(h);
        int eof = StreamEof(h);
        int idle = StreamIdleCheck(h);
        if (f == nullptr) {
            Check(tell == -1 && eof == -1 && idle == -1);
            return;
        }
        Check(idle == 1);
        if (f->known) Check(tell == f->position && eof == (f->end ? -1 : 0));
    }

    void Close()
    {
        StreamHandle h;
        ModelFile* f = PickFile(&h);
        int answer = StreamClose(h);
        Check(answer == (f != nullptr ? 0 : -1));
        if (f != nullptr) files.erase(files.begin() + (f - files.data()));
    }

    void Find()
    {
        uint64_t how = in.Take(1);
        FindInfo info;
        memset(&info, 0x55, sizeof info);
        if (how < 100) {
            int find = gStreamFunctions.findFirst(Patterns()[how % Patterns().size()].c_str(), &info);
            if (find != -1) {
                Check(strnlen(info.name, sizeof info.name) < sizeof info.name);
                finds.push_back(find);
            }
            return;
        }
        bool isOpen = !finds.empty() && how < 220;
        int find = isOpen ? finds[how % finds.size()] : (int)in.Take(4);
        for (int open : finds) isOpen = isOpen || open == find;
        if (in.Take(1) < 200) {
            int answer = gStreamFunctions.findNext(find, &info);
            if (!isOpen) Check(answer == -1);
            if (answer == 0) Check(strnlen(info.name, sizeof info.name) < sizeof info.name);
        } else {
            Check(gStreamFunctions.findClose(find) == (isOpen ? 0 : -1));
            for (size_t i = 0; i < finds.size(); i++) {
                if (finds[i] == find) finds.erase(finds.begin() + (long)i);
            }
        }
    }
};

}  // namespace file_layer_fuzz

inline bool FuzzFileLayerOne(const uint8_t* data, size_t size)
{
    using namespace file_layer_fuzz;
    const Tree& tree = SampleTree();
    TempDir dir;
    for (const auto& file : tree.files) dir.Write(file.first, file.second);
    ArcSetExtension("qar");
    ArcSetKey(kKey);

    Run run{Input{data, size}, {}, {}};
    for (int step = 0; step < 400 && run.in.More(); step++) {
        switch (run.in.Take(1) % 8) {
        case 0: run.Open(); break;
        case 1:
        case 2: run.Read(); break;
        case 3: run.Seek(); break;
        case 4: run.Query(); break;
        case 5: run.Close(); break;
        case 6: run.Find(); break;
        default:
            ArcPurgeArchives();   // only archives no longer referenced go
            break;
        }
    }
    for (const ModelFile& f : run.files) run.Check(StreamClose(f.handle) == 0);
    for (int find : run.finds) run.Check(gStreamFunctions.findClose(find) == 0);
    run.Check(gOpenFileCount == 0);
    for (ArchiveSlot* slot : gArchiveSlots) run.Check(slot == nullptr || slot->refCount == 0);
    ResetArchiveGlobals();
    run.Check(gArchiveCount == 0);
    return run.ok;
}
