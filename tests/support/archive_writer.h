// A writer of asset archives for tests and the packer tool: a tree of folders and files, format
// versions 1..6, stored or LZ-compressed members, every key mode, and a map of every field of
// the unscrambled image so that a test can damage any of them before scrambling.
//
// It shares only the key derivation and the XOR with the reader; layout, names, checksums and
// the LZ coding are its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ArcWriterNode {
    std::string name;
    bool directory = false;
    uint32_t attributes = 0;   // the directory bit is added for directories
    uint64_t creationTime = 0;
    uint64_t lastAccessTime = 0;
    uint64_t lastWriteTime = 0;
    std::vector<uint8_t> content;
    bool compress = false;     // ignored by version 1
    int escape = -1;           // the LZ escape byte; -1 takes the least frequent byte
    std::vector<ArcWriterNode> children;
};

ArcWriterNode ArcWriterFile(const std::string& name, const std::vector<uint8_t>& content,
                            bool compress = false);
ArcWriterNode ArcWriterFile(const std::string& name, const std::string& content,
                            bool compress = false);
ArcWriterNode ArcWriterDir(const std::string& name, std::vector<ArcWriterNode> children);

enum ArcWriterKeyMode {
    ARCW_KEY_STRING,      // derived from keyString
    ARCW_KEY_NO_STRING,   // derived from no key string
    ARCW_KEY_FALLBACK,    // the fallback key
    ARCW_KEY_PLAIN,       // not scrambled at all (for looking at images)
};

struct ArcWriterOptions {
    int version = 5;
    uint64_t codePage = 932;   // versions 4..6
    ArcWriterKeyMode keyMode = ARCW_KEY_STRING;
    std::string keyString;
    bool tablesFirst = false;  // the table block before the data area
    uint32_t gapBytes = 0;     // filler after the header
};

struct ArcWriterField {
    uint64_t offset;
    int width;
};

// A scrambled run: length bytes from offset, XORed from the key's phase.
struct ArcWriterRun {
    uint64_t offset;
    uint64_t length;
    uint64_t phase;
};

// Fields are named "header.<field>", "entry[<path>].<field>", "dir[<path>].<field>",
// "name[<path>].length|checksum" and "block[<path>].size|packedSize|escape", with the path
// joined by "/" ("" is the root), and field names as in the format's records.
struct ArcWriterImage {
    int version = 0;
    std::vector<uint8_t> bytes;                     // not yet scrambled
    std::map<std::string, ArcWriterField> fields;
    std::map<std::string, ArcWriterRun> members;    // each file's stored data
    std::vector<ArcWriterRun> runs;                 // what the scrambling covers
};

ArcWriterImage ArcWriterBuild(const ArcWriterNode& root, const ArcWriterOptions& options);
uint64_t ArcWriterGet(const ArcWriterImage& image, const std::string& field);
void ArcWriterSet(ArcWriterImage* image, const std::string& field, uint64_t value);
std::vector<uint8_t> ArcWriterScramble(const ArcWriterImage& image,
                                       const ArcWriterOptions& options);
std::vector<uint8_t> ArcWriterWrite(const ArcWriterNode& root, const ArcWriterOptions& options);

// Scrambles with the game's own key setting (the key string, or none when it is not set), so the
// game reads what is written.
void ArcWriterUseGameKey(ArcWriterOptions* options);

// What the LZ coder emitted (so tests can see that a content exercises every code).
struct ArcWriterLzStats {
    uint64_t literals = 0;
    uint64_t escapedEscapes = 0;
    uint64_t matches[3] = {0, 0, 0};   // by distance kind: 1, 2 and 3 distance bytes
    uint64_t extendedLengths = 0;
    uint64_t overlapping = 0;          // distance shorter than the length
    uint64_t longest = 0;
};

// An LZ block (head and codes) of data; escape -1 takes the least frequent byte.
std::vector<uint8_t> ArcWriterCompress(const uint8_t* data, size_t size, int escape,
                                       ArcWriterLzStats* stats = nullptr);

// Deterministic mixed data for tests and benchmarks: text, runs, random bytes, ramps and copies
// of earlier stretches from near and far.
std::vector<uint8_t> ArcWriterSampleData(size_t size, uint32_t seed);
