// The archive writer (see archive_writer.h).
#include "support/archive_writer.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

#include "archive/archive.h"

// The string overload below copies its characters into the byte content; a node made here is a
// file, never a directory.
ArcWriterNode ArcWriterFile(const std::string& name, const std::vector<uint8_t>& content,
                            bool compress)
{
    ArcWriterNode node;
    node.name = name;
    node.content = content;
    node.compress = compress;
    return node;
}

ArcWriterNode ArcWriterFile(const std::string& name, const std::string& content, bool compress)
{
    return ArcWriterFile(name, std::vector<uint8_t>(content.begin(), content.end()), compress);
}

ArcWriterNode ArcWriterDir(const std::string& name, std::vector<ArcWriterNode> children)
{
    ArcWriterNode node;
    node.name = name;
    node.directory = true;
    node.children = std::move(children);
    return node;
}

// ---------------------------------------------------------------------------------------------
// LZ coding: greedy matches found through hash chains.

namespace {

// Lengths are stored as length - 4 in 5 bits plus an optional byte, so 8195 = 4 + 255 * 32 + 31 is
// the longest match. Distances are stored as distance - 1 in at most 3 bytes, so 1 << 24 is the
// farthest.
constexpr size_t kMinMatch = 4;
constexpr size_t kMaxMatch = 8195;
constexpr size_t kMaxDistance = 1u << 24;
constexpr int kHashBits = 16;
// Caps the candidates tried per position, giving up some matches to bound the search time.
constexpr int kMaxChain = 48;

// Reads 4 bytes through memcpy, so p need not be aligned, and keeps the top 16 bits of the product
// as an index into the 65536 chain heads.
uint32_t Hash4(const uint8_t* p)
{
    uint32_t v;
    memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// Appends the low byte first; width must be 8 or less.
void PutLe(std::vector<uint8_t>* out, uint64_t value, int width)
{
    for (int i = 0; i < width; i++) out->push_back((uint8_t)(value >> (8 * i)));
}

// Overwrites bytes already in out; offset + width must lie within its size.
void PutLeAt(std::vector<uint8_t>* out, uint64_t offset, uint64_t value, int width)
{
    for (int i = 0; i < width; i++) (*out)[offset + i] = (uint8_t)(value >> (8 * i));
}

}  // namespace

// The block is the 4-byte original size, the 4-byte block size, the escape byte, then codes. A
// literal is its own byte, and the escape byte is doubled. A match is the escape, a code byte, an
// optional length byte and 1 to 3 distance bytes. Example: length 10 at distance 300 gives length
// code 6 and distance code 299 (two bytes, kind 1), so the code is 6 << 3 | 1 = 49, stored as 50
// when the escape is 20.
std::vector<uint8_t> ArcWriterCompress(const uint8_t* data, size_t size, int escape,
                                       ArcWriterLzStats* stats)
{
    ArcWriterLzStats local;
    ArcWriterLzStats& st = stats != nullptr ? *stats : local;
    // Stats are reset even when the caller passes in used ones.
    st = ArcWriterLzStats();
    uint8_t esc;
    if (escape >= 0) {
        esc = (uint8_t)escape;
    } else {
        // The least frequent byte needs the fewest doublings; on a tie min_element takes the
        // lowest byte value, and empty data takes 0.
        uint64_t counts[256] = {};
        for (size_t i = 0; i < size; i++) counts[data[i]]++;
        esc = (uint8_t)(std::min_element(counts, counts + 256) - counts);
    }
    std::vector<uint8_t> out;
    out.reserve(size + size / 8 + 16);
    PutLe(&out, size, 4);
    PutLe(&out, 0, 4);   // the block size, filled in at the end
    out.push_back(esc);

    // head holds the newest position for each hash; prev links each position to the older one with
    // the same hash; -1 ends a chain.
    std::vector<int64_t> head(size_t(1) << kHashBits, -1);
    std::vector<int64_t> prev(size, -1);
    auto insert = [&](size_t pos) {
        // Hash4 reads 4 bytes, so the last 3 positions are never hashed.
        if (pos + kMinMatch > size) return;
        uint32_t h = Hash4(data + pos);
        prev[pos] = head[h];
        head[h] = (int64_t)pos;
    };
    size_t i = 0;
    while (i < size) {
        size_t bestLength = 0;
        size_t bestDistance = 0;
        if (i + kMinMatch <= size) {
            // A match stops at kMaxMatch or at the end of the data.
            size_t limit = std::min(kMaxMatch, size - i);
            int64_t candidate = head[Hash4(data + i)];
            // Candidates come newest first, so distances only grow and the first one past
            // kMaxDistance ends the walk.
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; chain++) {
                size_t distance = i - (size_t)candidate;
                if (distance > kMaxDistance) break;
                size_t length = 0;
                while (length < limit && data[(size_t)candidate + length] == data[i + length]) length++;
                // Strictly longer only: of equal lengths the nearest candidate wins, which also
                // keeps the distance code short.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) break;
                }
                candidate = prev[(size_t)candidate];
            }
        }
        // Greedy: the longest match at i is taken at once, with no look-ahead to a better match at
        // i + 1.
        if (bestLength >= kMinMatch) {
            size_t lengthCode = bestLength - kMinMatch;
            size_t distanceCode = bestDistance - 1;
            // The kind is the number of distance bytes minus 1.
            int kind = distanceCode < 0x100 ? 0 : distanceCode < 0x10000 ? 1 : 2;
            bool extended = lengthCode > 31;
            // The largest code is 31 << 3 | 4 | 2 = 254, so code + 1 still fits a byte.
            unsigned code = (unsigned)((lengthCode & 31) << 3 | (extended ? 4 : 0) | kind);
            out.push_back(esc);
            // Codes at or above the escape are shifted up by one, so the byte after an escape
            // equals the escape only for a doubled literal.
            out.push_back((uint8_t)(code < esc ? code : code + 1));
            if (extended) out.push_back((uint8_t)(lengthCode >> 5));
            PutLe(&out, distanceCode, kind + 1);
            st.matches[kind]++;
            st.extendedLengths += extended;
            st.overlapping += bestDistance < bestLength;
            st.longest = std::max<uint64_t>(st.longest, bestLength);
            // Every covered position is hashed, so later searches can find matches starting inside
            // this one.
            for (size_t k = 0; k < bestLength; k++) insert(i + k);
            i += bestLength;
        } else {
            out.push_back(data[i]);
            if (data[i] == esc) {
                out.push_back(esc);
                st.escapedEscapes++;
            }
            st.literals++;
            insert(i);
            i++;
        }
    }
    // The block size counts the whole block, the 9-byte head included.
    PutLeAt(&out, 4, out.size(), 4);
    return out;
}

std::vector<uint8_t> ArcWriterSampleData(size_t size, uint32_t seed)
{
    static const char* const kWords[] = {"ravel", "keep", "the", "dungeon", "floor", "of",
                                         "guild", "and", "a", "battle", "turn", "timer"};
    // A fixed seed makes the same bytes on every run.
    std::mt19937 rng(seed);
    auto below = [&](uint32_t n) { return (uint32_t)(rng() % n); };
    std::vector<uint8_t> out;
    out.reserve(size + 20000);
    while (out.size() < size) {
        switch (below(5)) {
        case 0:   // text
            for (uint32_t n = 200 + below(1800), i = 0; i < n; i++) {
                const char* word = kWords[below(12)];
                out.insert(out.end(), word, word + strlen(word));
                out.push_back(' ');
            }
            break;
        case 1:   // a run of one byte
            // One byte value, repeated 100 to 20099 times.
            out.insert(out.end(), 100 + below(20000), (uint8_t)below(256));
            break;
        case 2:   // noise
            for (uint32_t n = 100 + below(5000), i = 0; i < n; i++) out.push_back((uint8_t)rng());
            break;
        case 3:   // a copy of an earlier stretch
            // The source starts before the last 500 bytes, but the copy may run past the old end;
            // it then reads bytes this loop has just appended, so the stretch repeats itself.
            if (out.size() > 1000) {
                size_t from = below((uint32_t)out.size() - 500);
                for (uint32_t n = 50 + below(3000), i = 0; i < n; i++) out.push_back(out[from + i]);
            }
            break;
        default:  // a ramp
            for (uint32_t step = 1 + below(7), n = 256 + below(768), i = 0; i < n; i++) {
                // The ramp wraps at 256 bytes.
                out.push_back((uint8_t)(i * step));
            }
            break;
        }
    }
    // The last chunk usually overshoots and is cut to size.
    out.resize(size);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Archive images

namespace {

struct FlatEntry {
    const ArcWriterNode* node;
    std::string path;
    // The index into dirs, so the entry can point at its directory record.
    int dirIndex;           // for a directory: its record; else -1
    // Relative to the start of the name block.
    uint64_t nameOffset;
};

struct FlatDir {
    const ArcWriterNode* node;
    std::string path;
    // Its own entry is in its parent's group, not among its children.
    size_t entryIndex;      // its own entry in the file table
    int parent;             // -1 for the root
    size_t firstEntry;
    size_t entryCount;
};

bool WriterLeadByte(uint8_t c, int version, uint64_t codePage)
{
    // Below version 4 the code page is ignored, and the 0x81..0x9F and 0xE0..0xFC lead ranges
    // apply.
    uint64_t cp = version >= 4 ? codePage : 0;
    if (cp == 949 || cp == 950 || cp == 936) return c >= 0x80;
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// A name entry: length, checksum, the upper-cased copy and the stored copy.
void AppendName(std::vector<uint8_t>* table, const std::string& name, int version,
                uint64_t codePage)
{
    // After a lead byte its trail byte is skipped, so a trail byte that equals a lowercase letter
    // is left as it is; only a-z are changed.
    std::string upper = name;
    for (size_t i = 0; i < upper.size(); i++) {
        uint8_t c = (uint8_t)upper[i];
        if (WriterLeadByte(c, version, codePage) && i + 1 < upper.size()) {
            i++;
        } else if (c >= 'a' && c <= 'z') {
            upper[i] = (char)(c - 32);
        }
    }
    // The sum of the upper-cased bytes, stored as its low 16 bits.
    uint32_t checksum = 0;
    for (unsigned char c : upper) checksum += c;
    // Room for the name and at least one zero, in 4-byte units: "abc" takes 1 unit and "abcd" 2;
    // the empty root name takes 1.
    size_t units = (name.size() + 4) / 4;
    PutLe(table, units, 2);
    PutLe(table, checksum & 0xFFFF, 2);
    for (const std::string* copy : {(const std::string*)&upper, &name}) {
        table->insert(table->end(), copy->begin(), copy->end());
        table->insert(table->end(), units * 4 - copy->size(), 0);
    }
}

std::string Join(const std::string& dir, const std::string& name)
{
    return dir.empty() ? name : dir + "/" + name;
}

}  // namespace

// Flattens the tree into entry and directory tables, lays out header, gap, tables and data, writes
// every field through put so that each can be found by name, and lists the runs the scrambling
// must cover.
ArcWriterImage ArcWriterBuild(const ArcWriterNode& root, const ArcWriterOptions& options)
{
    const int version = options.version;
    if (version < 1 || version > 6) throw std::invalid_argument("archive version");
    const bool wide = version == 6;
    // Header sizes follow from the fields: 8 + 4 * 4 = 24 without the code page, 8 + 5 * 4 = 28
    // with it, and 8 + 5 * 8 = 48 for version 6. An entry is two w-wide fields, three 8-byte times
    // and two or three w-wide sizes: 40, 44 or 64 bytes.
    const int w = wide ? 8 : 4;   // width of offsets and sizes
    const int headerSize = version <= 3 ? 24 : version <= 5 ? 28 : 48;
    const uint64_t entrySize = wide ? 64 : version == 1 ? 40 : 44;
    const uint64_t dirSize = wide ? 32 : 16;

    // Flatten: the root's own entry first, then each directory's entries together, directories
    // in breadth-first order.
    std::vector<FlatEntry> entries;
    std::vector<FlatDir> dirs;
    // The root's entry names dir record 0 as its record.
    entries.push_back({&root, "", 0, 0});
    dirs.push_back({&root, "", 0, -1, 0, 0});
    // dirs grows while this loop walks it, which gives breadth-first order and keeps each
    // directory's children together from firstEntry.
    for (size_t d = 0; d < dirs.size(); d++) {
        dirs[d].firstEntry = entries.size();
        dirs[d].entryCount = dirs[d].node->children.size();
        for (const ArcWriterNode& child : dirs[d].node->children) {
            std::string path = Join(dirs[d].path, child.name);
            int dirIndex = -1;
            if (child.directory) {
                dirIndex = (int)dirs.size();
                // entries.size() before the push below is this child's own entry index.
                dirs.push_back({&child, path, entries.size(), (int)d, 0, 0});
            }
            entries.push_back({&child, path, dirIndex, 0});
        }
    }

    // The table block: names, then the file table, then the directory table.
    std::vector<uint8_t> names;
    for (FlatEntry& e : entries) {
        e.nameOffset = names.size();
        // Only the node's own name is stored, not its path; the root's name is empty.
        AppendName(&names, e.path.empty() ? "" : e.node->name, version, options.codePage);
    }
    // Table offsets are relative to the table block, whose names start at 0.
    const uint64_t fileTableStart = names.size();
    const uint64_t dirTableStart = fileTableStart + entries.size() * entrySize;
    const uint64_t tableSize = dirTableStart + dirs.size() * dirSize;

    // Stored data of the files, in entry order.
    struct Stored {
        std::vector<uint8_t> bytes;
        uint64_t offset = 0;
        bool compressed = false;
    };
    std::vector<Stored> stored(entries.size());
    uint64_t dataLength = 0;
    for (size_t i = 0; i < entries.size(); i++) {
        const ArcWriterNode& n = *entries[i].node;
        if (entries[i].path.empty() || n.directory) continue;
        // Version 1 never compresses.
        stored[i].compressed = n.compress && version >= 2;
        stored[i].bytes = stored[i].compressed
            ? ArcWriterCompress(n.content.data(), n.content.size(), n.escape)
            : n.content;
        // Member offsets are relative to the data area, in entry order.
        stored[i].offset = dataLength;
        dataLength += stored[i].bytes.size();
    }

    const uint64_t afterHeader = (uint64_t)headerSize + options.gapBytes;
    // The tables come either before the data or after it; the gap after the header is the same in
    // both layouts.
    const uint64_t nameTableStart = options.tablesFirst ? afterHeader : afterHeader + dataLength;
    const uint64_t dataStart = options.tablesFirst ? afterHeader + tableSize : afterHeader;
    const uint64_t total = afterHeader + tableSize + dataLength;
    // Without version 6 every offset and size is a 4-byte field.
    if (!wide && total > 0xFFFFFFFFull) throw std::length_error("archive too large for 32 bits");

    ArcWriterImage image;
    image.version = version;
    image.bytes.assign(total, 0);
    std::fill(image.bytes.begin() + headerSize, image.bytes.begin() + afterHeader, 0xEE);
    // Each field's place is recorded as it is written, so ArcWriterGet and ArcWriterSet can reach
    // it by name later.
    auto put = [&](const std::string& field, uint64_t offset, int width, uint64_t value) {
        image.fields[field] = {offset, width};
        PutLeAt(&image.bytes, offset, value, width);
    };

    put("header.magic", 0, 2, kArcMagic);
    put("header.version", 2, 2, version);
    put("header.tableSize", 4, 4, tableSize);
    put("header.dataStart", 8, w, dataStart);
    put("header.nameTableStart", 8 + w, w, nameTableStart);
    put("header.fileTableStart", 8 + 2 * w, w, fileTableStart);
    put("header.dirTableStart", 8 + 3 * w, w, dirTableStart);
    if (version >= 4) put("header.codePage", 8 + 4 * w, w, options.codePage);

    std::copy(names.begin(), names.end(), image.bytes.begin() + nameTableStart);
    // Labels use the full path, so equal names in different folders stay apart.
    for (const FlatEntry& e : entries) {
        std::string label = "name[" + e.path + "].";
        image.fields[label + "length"] = {nameTableStart + e.nameOffset, 2};
        image.fields[label + "checksum"] = {nameTableStart + e.nameOffset + 2, 2};
    }

    for (size_t i = 0; i < entries.size(); i++) {
        const FlatEntry& e = entries[i];
        const ArcWriterNode& n = *e.node;
        bool isDir = e.path.empty() || n.directory;
        uint64_t at = nameTableStart + fileTableStart + i * entrySize;
        std::string label = "entry[" + e.path + "].";
        // A directory's data offset is its record's byte offset in the directory table.
        uint64_t dataOffset = isDir ? e.dirIndex * dirSize : stored[i].offset;
        // All ones marks a member that is not compressed, and a directory; PutLeAt cuts it to the
        // field's width.
        uint64_t storedSize = !isDir && stored[i].compressed ? stored[i].bytes.size() : ~0ull;
        put(label + "nameOffset", at, w, e.nameOffset);
        put(label + "attributes", at + w, w, n.attributes | (isDir ? 0x10 : 0));
        put(label + "creationTime", at + 2 * w, 8, n.creationTime);
        put(label + "lastAccessTime", at + 2 * w + 8, 8, n.lastAccessTime);
        put(label + "lastWriteTime", at + 2 * w + 16, 8, n.lastWriteTime);
        put(label + "dataOffset", at + 2 * w + 24, w, dataOffset);
        put(label + "dataSize", at + 3 * w + 24, w, isDir ? 0 : n.content.size());
        if (version >= 2) put(label + "storedSize", at + 4 * w + 24, w, storedSize);

        if (isDir) continue;
        uint64_t offset = dataStart + stored[i].offset;
        std::copy(stored[i].bytes.begin(), stored[i].bytes.end(), image.bytes.begin() + offset);
        // Up to version 4 one run from phase 0 covers the whole image, so the offset is the phase
        // at the member's first byte. From version 5 each member is a run of its own that starts
        // from its original size.
        uint64_t phase = version <= 4 ? offset : n.content.size();
        image.members[e.path] = {offset, stored[i].bytes.size(), phase};
        if (stored[i].compressed) {
            std::string block = "block[" + e.path + "].";
            // These fields lie in the head that ArcWriterCompress wrote.
            image.fields[block + "size"] = {offset, 4};
            image.fields[block + "packedSize"] = {offset + 4, 4};
            image.fields[block + "escape"] = {offset + 8, 1};
        }
    }

    for (size_t d = 0; d < dirs.size(); d++) {
        const FlatDir& dir = dirs[d];
        uint64_t at = nameTableStart + dirTableStart + d * dirSize;
        std::string label = "dir[" + dir.path + "].";
        put(label + "entryOffset", at, w, dir.entryIndex * entrySize);
        // The root's parent is all ones; other links are byte offsets within their tables.
        put(label + "parentOffset", at + w, w, dir.parent < 0 ? ~0ull : dir.parent * dirSize);
        put(label + "entryCount", at + 2 * w, w, dir.entryCount);
        put(label + "firstEntryOffset", at + 3 * w, w, dir.firstEntry * entrySize);
    }

    if (version <= 4) {
        image.runs.push_back({0, total, 0});
    } else {
        // From version 5 the gap is left unscrambled; only the header, the table block and the
        // members are runs.
        image.runs.push_back({0, (uint64_t)headerSize, 0});
        image.runs.push_back({nameTableStart, tableSize, 0});
        for (const auto& [path, run] : image.members) image.runs.push_back(run);
    }
    return image;
}

uint64_t ArcWriterGet(const ArcWriterImage& image, const std::string& field)
{
    // at() throws std::out_of_range for an unknown field name.
    const ArcWriterField& f = image.fields.at(field);
    uint64_t value = 0;
    for (int i = 0; i < f.width; i++) value |= (uint64_t)image.bytes[f.offset + i] << (8 * i);
    return value;
}

// Only the named bytes change: a length or checksum that depends on them is not recomputed.
void ArcWriterSet(ArcWriterImage* image, const std::string& field, uint64_t value)
{
    const ArcWriterField& f = image->fields.at(field);
    PutLeAt(&image->bytes, f.offset, value, f.width);
}

std::vector<uint8_t> ArcWriterScramble(const ArcWriterImage& image,
                                       const ArcWriterOptions& options)
{
    // The image is left unscrambled, so it can be scrambled again with other options.
    std::vector<uint8_t> bytes = image.bytes;
    uint8_t key[kArcKeyLength];
    switch (options.keyMode) {
    case ARCW_KEY_STRING: ArcDeriveKey(options.keyString.c_str(), key); break;
    case ARCW_KEY_NO_STRING: ArcDeriveKey(nullptr, key); break;
    case ARCW_KEY_FALLBACK: ArcFallbackKey(key); break;
    // Plain returns the bytes unchanged, whatever the runs.
    case ARCW_KEY_PLAIN: return bytes;
    }
    for (const ArcWriterRun& run : image.runs) {
        ArcXorKey(bytes.data() + run.offset, run.length, run.phase, key);
    }
    return bytes;
}

// The same options pick the layout and the key.
std::vector<uint8_t> ArcWriterWrite(const ArcWriterNode& root, const ArcWriterOptions& options)
{
    return ArcWriterScramble(ArcWriterBuild(root, options), options);
}

void ArcWriterUseGameKey(ArcWriterOptions* options)
{
    const char* keyString = ArcKeySetting();
    // With no key setting the key string is left empty, and the key is derived from no string.
    options->keyMode = keyString != nullptr ? ARCW_KEY_STRING : ARCW_KEY_NO_STRING;
    options->keyString = keyString != nullptr ? keyString : "";
}
