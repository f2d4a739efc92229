#include "support/asset_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "shell/image_ids.h"
#include "shell/shell.h"
#include "support/archive_writer.h"
#include "support/picture_fixtures.h"
#include "support/sound_fixtures.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// Picture names

// The numbers a numbered picture is loaded with: a from first to last, b from 0 to bLast. Chosen
// to cover every number the game passes (dungeons 0..5, characters and portraits 0..15, the
// floors of each dungeon, story events, award pictures, manual pages, ...); a few spare numbers
// cost nothing.
struct NumberRange {
    int id;
    int first, last;
    int bLast;
};
constexpr NumberRange kNumberRanges[] = {
    {2, 0, 9, 0},     // field backgrounds: the dungeons, 8 for the last boss's second form
    {3, 0, 5, 0},     // dungeon title cards
    {7, 0, 15, 0},    // town talk lines: screens 0..4, talk topics 10..12
    {11, 0, 1, 0},    // title logo variants
    {16, 0, 15, 0},   // story event texts
    {21, 0, 5, 0},    // block sheets
    {24, 0, 5, 0},    // party members (25..27 load the same files)
    {25, 0, 5, 0},
    {26, 0, 5, 0},
    {27, 0, 5, 0},
    {29, 0, 47, 0},   // enemy pictures: 8 x dungeon + floor
    {32, 0, 5, 0},    // upper-layer sheets
    {38, 0, 5, 0},    // battle texts by character
    {40, 0, 15, 0},   // portraits
    {41, 0, 15, 0},
    {42, 0, 15, 0},
    {44, 0, 15, 0},   // battle cut-in texts (and 99 below)
    {44, 99, 99, 0},
    {45, 0, 15, 0},
    {45, 99, 99, 0},
    {46, 0, 15, 0},
    {46, 99, 99, 0},
    {51, 0, 5, 0},    // class names by character
    {65, 0, 5, 0},    // town backgrounds
    {69, 0, 5, 0},    // battle start backgrounds by leader
    {72, 0, 22, 0},   // boss pictures
    {73, 0, 5, 0},    // revenge cut-ins by character
    {74, 0, 5, 0},
    {75, 0, 5, 0},
    {76, 0, 5, 0},    // dungeon names
    {79, 0, 15, 0},   // battle cut-in portraits
    {80, 0, 15, 0},
    {81, 0, 5, 0},    // map views by dungeon
    {82, 0, 5, 7},    // map floors by dungeon and floor
    {83, 0, 1, 0},    // opening texts
    {84, 0, 1, 0},
    {87, 0, 15, 0},
    {88, 0, 15, 0},
    {90, 0, 5, 0},    // class change pictures
    {92, 0, 0, 0},    // the event picture
    {93, 0, 2, 0},    // ending texts
    {97, 0, 23, 0},   // award pictures
    {99, 0, 5, 0},    // floor numbers by dungeon
    {100, 0, 14, 0},  // manual pages
    {102, 0, 5, 0},   // battle text explanations by character
    {106, 22, 22, 0}, // the last boss's second sheet
};

bool IsNumbered(NameArgs args)
{
    return args == NameArgs::A || args == NameArgs::AB || args == NameArgs::LA ||
           args == NameArgs::LAB || args == NameArgs::L_LOGO;
}

// The file name the game builds for an entry: the language folder is always 0, and the title
// logo's variant stands where a would be.
std::string FormatName(const ImageIdEntry& e, int a, int b)
{
    int n[3] = {0, 0, 0};
    switch (e.args) {
    case NameArgs::NONE: break;
    case NameArgs::A: n[0] = a; break;
    case NameArgs::AB: n[0] = a; n[1] = b; break;
    case NameArgs::L: break;
    case NameArgs::LA: n[1] = a; break;
    case NameArgs::LAB: n[1] = a; n[2] = b; break;
    case NameArgs::L_LOGO: n[1] = a; break;
    }
    char name[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(name, sizeof name, e.format, n[0], n[1], n[2]);
#pragma GCC diagnostic pop
    return name;
}

const ImageIdEntry& EntryOf(int id)
{
    if (const ImageIdEntry* e = FindImageId(id)) return *e;
    throw std::logic_error("image id without a picture");
}

struct FrameRect {
    int frame;
    int x, y, w, h;
};

// The frames the game's layout cuts for the entry with number a, learned by running the layout
// on the entry's slot with no picture there (every cut fails; only the records matter). The
// slot's records, handles and the layout registers are put back afterwards.
std::vector<FrameRect> LayoutFrames(const ImageIdEntry& e, int a)
{
    int slot = e.id;
    ResolveImageSlot(&slot);
    static FrameRecord savedRecords[kFramesPerSlot];
    static int savedHandles[kFramesPerSlot];
    static FrameStaging savedStaging;
    std::memcpy(savedRecords, gFrameRecords[slot], sizeof savedRecords);
    std::memcpy(savedHandles, gFrameHandles[slot], sizeof savedHandles);
    std::memcpy(&savedStaging, &gFrameStaging, sizeof savedStaging);
    const ImageSlot savedSlot = gImageSlots[slot];
    const int savedSheet = gCurrentSheet, savedLast = gLastFrame;

    std::memset(gFrameRecords[slot], 0, sizeof gFrameRecords[slot]);
    gImageSlots[slot].handle = -1;
    e.layout(slot, a);
    std::vector<FrameRect> frames;
    for (int f = 0; f < kFramesPerSlot; ++f) {
        const FrameRecord& r = gFrameRecords[slot][f];
        if (!(r.w > 0)) continue;
        frames.push_back({f, int(r.x), int(r.y), int(r.w), int(r.h)});
    }

    std::memcpy(gFrameRecords[slot], savedRecords, sizeof savedRecords);
    std::memcpy(gFrameHandles[slot], savedHandles, sizeof savedHandles);
    std::memcpy(&gFrameStaging, &savedStaging, sizeof savedStaging);
    gImageSlots[slot] = savedSlot;
    gCurrentSheet = savedSheet;
    gLastFrame = savedLast;
    return frames;
}

// ---------------------------------------------------------------------------------------------
// Colours and digits

uint32_t Hsv(double h, double s, double v)
{
    h = (h - std::floor(h)) * 6.0;
    const int i = int(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r, g, b;
    switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    auto c = [](double x) { return uint32_t(std::lround(x * 255.0)); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

uint32_t Darker(uint32_t argb)
{
    auto d = [&](int shift) { return ((argb >> shift & 255) * 2 / 5) << shift; };
    return (argb & 0xFF000000u) | d(16) | d(8) | d(0);
}

// Black or white, whichever stands out on the colour.
uint32_t Contrast(uint32_t argb)
{
    const int lum = int((argb >> 16 & 255) * 3 + (argb >> 8 & 255) * 6 + (argb & 255)) / 10;
    return lum > 140 ? 0xFF000000u : 0xFFFFFFFFu;
}

// A distinct colour for rectangle k of a picture: hues a golden-ratio step apart from the
// picture's own starting hue, with value and saturation changing too.
uint32_t RectColour(uint32_t seed, int k)
{
    const double hue = (seed % 1000) / 1000.0 + k * 0.6180339887;
    const double sat = (k / 3) % 2 ? 0.45 : 0.7;
    const double val = k % 3 == 0 ? 0.95 : k % 3 == 1 ? 0.8 : 0.65;
    return Hsv(hue, sat, val);
}

uint32_t NameSeed(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// 3 x 5 glyphs of the digits and '-', one row of three bits each, top row first.
constexpr uint16_t kGlyphs[11] = {
    0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF, 0x01C0,
};
constexpr int kGlyphW = 3, kGlyphH = 5;

int TextWidth(const std::string& text, int scale)
{
    return text.empty() ? 0 : int(text.size()) * (kGlyphW + 1) * scale - scale;
}

struct Canvas {
    int w, h;
    std::vector<uint32_t>* px;
    void Fill(int x, int y, int rw, int rh, uint32_t c) const
    {
        for (int j = std::max(y, 0); j < std::min(y + rh, h); ++j)
            for (int i = std::max(x, 0); i < std::min(x + rw, w); ++i) (*px)[size_t(j) * w + i] = c;
    }
    void Text(int x, int y, const std::string& text, uint32_t c, int scale) const
    {
        for (char ch : text) {
            const int g = ch == '-' ? 10 : ch - '0';
            for (int row = 0; row < kGlyphH; ++row)
                for (int col = 0; col < kGlyphW; ++col)
                    if (kGlyphs[g] >> (14 - row * 3 - col) & 1)
                        Fill(x + col * scale, y + row * scale, scale, scale, c);
            x += (kGlyphW + 1) * scale;
        }
    }
};

// A frame's rectangle: fill, 1-pixel outline and, where it fits, its label 2 pixels in from the
// top-left corner (never reaching the pixel 2 in from the bottom-right corner). Frames thinner
// than 3 pixels are all fill.
void PaintRect(const Canvas& canvas, const AssetRect& r, const std::string& label, int scale)
{
    if (r.w < 3 || r.h < 3) {
        canvas.Fill(r.x, r.y, r.w, r.h, r.fill);
        return;
    }
    canvas.Fill(r.x, r.y, r.w, r.h, r.outline);
    canvas.Fill(r.x + 1, r.y + 1, r.w - 2, r.h - 2, r.fill);
    if (TextWidth(label, scale) + 4 <= r.w && kGlyphH * scale + 4 <= r.h)
        canvas.Text(r.x + 2, r.y + 2, label, Contrast(r.fill), scale);
}

// ---------------------------------------------------------------------------------------------
// Sounds

// Music is made at a lower rate: the tracks are long and a plain tone needs no more.
constexpr int kMusicRate = 11025;
constexpr int kEffectRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Adds a note: a sine with a short attack and a falling tail.
void AddNote(std::vector<int16_t>* s, int rate, double start, double length, double frequency, int amp)
{
    const int from = int(start * rate);
    const int n = int(length * rate);
    for (int i = 0; i < n && from + i < int(s->size()); ++i) {
        const double t = double(i) / rate;
        const double env = std::min(1.0, t / 0.005) * std::exp(-3.0 * t / length) *
                           std::min(1.0, double(n - i) / (0.005 * rate));
        const int v = (*s)[size_t(from + i)] + int(amp * env * std::sin(2 * kPi * frequency * t));
        (*s)[size_t(from + i)] = int16_t(std::clamp(v, -32767, 32767));
    }
}

double Semitones(double base, int steps)
{
    return base * std::pow(2.0, steps / 12.0);
}

// Music track n: an introduction of slow broken chords up to the track's loop position, then a
// 2.4-second phrase of quicker notes an octave higher that the loop repeats, so the jump back is
// heard. Each track has its own key (a fourth apart).
std::vector<int16_t> MusicTrack(int n)
{
    const double loop = std::max(0, BgmLoopPosition(n)) / 1000.0;
    const double root = Semitones(196.0, (n * 5) % 12);
    std::vector<int16_t> s(size_t((loop + 2.4) * kMusicRate));
    static const int kChord[4] = {0, 4, 7, 12};
    for (int k = 0; (k + 1) * 0.3 <= loop; ++k) AddNote(&s, kMusicRate, k * 0.3, 0.3, Semitones(root, kChord[k % 4]), 5000);
    static const int kPhrase[8] = {12, 19, 16, 19, 24, 19, 16, 14};
    for (int k = 0; k < 16; ++k) AddNote(&s, kMusicRate, loop + k * 0.15, 0.15, Semitones(root, kPhrase[k % 8]), 4000);
    return s;
}

// Effect n: one of six shapes (blip, double blip, rising and falling sweep, triple blip, long
// tone) at one of 24 pitches.
std::vector<int16_t> SoundEffect(int n)
{
    const double f = Semitones(330.0, n % 24);
    const int shape = (n / 24) % 6;
    std::vector<int16_t> s(size_t(0.3 * kEffectRate));
    switch (shape) {
    case 0: AddNote(&s, kEffectRate, 0, 0.1, f, 8000); break;
    case 1: AddNote(&s, kEffectRate, 0, 0.07, f, 8000); AddNote(&s, kEffectRate, 0.09, 0.07, f, 8000); break;
    case 2:
    case 3:
        for (int k = 0; k < 6; ++k) AddNote(&s, kEffectRate, k * 0.03, 0.04, Semitones(f, shape == 2 ? 2 * k : -2 * k), 7000);
        break;
    case 4: for (int k = 0; k < 3; ++k) AddNote(&s, kEffectRate, k * 0.06, 0.05, Semitones(f, 5 * k), 7000); break;
    default: AddNote(&s, kEffectRate, 0, 0.28, f, 7000); break;
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Files and archives

// The JPEG pictures are written at full quality without colour subsampling, so the 1-pixel
// outlines and small digits come through nearly as drawn.
std::vector<uint8_t> EncodePicture(const AssetPicture& p)
{
    if (!p.jpeg) {
        TgaSpec form;
        form.type = 10;   // run-length: flat colours pack small
        return MakeTga({p.w, p.h, p.argb}, form);
    }
    std::vector<uint8_t> rgb(size_t(p.w) * p.h * 3);
    for (size_t i = 0; i < p.argb.size(); ++i) {
        rgb[i * 3] = uint8_t(p.argb[i] >> 16);
        rgb[i * 3 + 1] = uint8_t(p.argb[i] >> 8);
        rgb[i * 3 + 2] = uint8_t(p.argb[i]);
    }
    return MakeJpeg(p.w, p.h, 3, rgb, 100, true);
}

ArcWriterNode* ChildFolder(ArcWriterNode* node, const std::string& name)
{
    for (ArcWriterNode& c : node->children)
        if (c.directory && c.name == name) return &c;
    node->children.push_back(ArcWriterDir(name, {}));
    return &node->children.back();
}

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f == nullptr || std::fclose(f) != 0 || !ok) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::vector<AssetPictureName> AssetPictureNames()
{
    std::vector<AssetPictureName> names;
    for (int i = 0; i < kImageIdTableCount; ++i) {
        const ImageIdEntry& e = kImageIdTable[i];
        auto add = [&](int a, int b) { names.push_back({e.id, a, b, FormatName(e, a, b)}); };
        if (!IsNumbered(e.args)) {
            add(0, 0);
            continue;
        }
        for (const NumberRange& r : kNumberRanges)
            if (r.id == e.id)
                for (int a = r.first; a <= r.last; ++a)
                    for (int b = 0; b <= r.bLast; ++b) add(a, b);
    }
    return names;
}

AssetPicture PaintAssetPicture(const AssetPictureName& name)
{
    const ImageIdEntry& e = EntryOf(name.id);
    AssetPicture p;
    p.path = name.path;
    p.jpeg = e.file != ImageFile::TGA;
    std::vector<FrameRect> frames;
    if (e.layout != nullptr)
        frames = LayoutFrames(e, name.a);
    else
        frames.push_back({0, 0, 0, e.jpgWidth, e.jpgHeight});

    // The picture holds every frame; a jpg is at least its tabled size. A picture that the
    // game loads but cuts nothing from (an enemy picture without a table) is a small blank.
    p.w = p.jpeg ? e.jpgWidth : frames.empty() ? 32 : 1;
    p.h = p.jpeg ? e.jpgHeight : frames.empty() ? 32 : 1;
    for (const FrameRect& f : frames) {
        p.w = std::max(p.w, f.x + f.w);
        p.h = std::max(p.h, f.y + f.h);
    }

    // One painted rectangle per distinct frame rectangle, coloured in frame order.
    const uint32_t seed = NameSeed(p.path);
    std::map<std::vector<int>, int> index;
    for (const FrameRect& f : frames) {
        auto [it, added] = index.try_emplace({f.x, f.y, f.w, f.h}, int(p.rects.size()));
        if (added) {
            uint32_t fill = RectColour(seed, int(p.rects.size()));
            // The window picture's one-pixel cells shade whole windows: they take the colour cells.
            if (p.path == "img/Window.tga" && f.frame >= 200 && f.frame < 264) fill = AssetColourCell(f.frame - 200);
            p.rects.push_back({f.x, f.y, f.w, f.h, fill, Darker(fill), f.frame});
        }
        p.frames.push_back({f.frame, it->second});
    }
    std::vector<int> order(p.rects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int l, int r) {
        return int64_t(p.rects[l].w) * p.rects[l].h > int64_t(p.rects[r].w) * p.rects[r].h;
    });
    std::vector<AssetRect> sorted;
    std::vector<int> moved(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(p.rects[order[i]]);
        moved[order[i]] = int(i);
    }
    p.rects = std::move(sorted);
    for (AssetFrame& f : p.frames) f.rect = moved[f.rect];

    // A whole picture is labelled with its id and numbers, as large as fits.
    std::string wholeLabel;
    if (e.layout == nullptr) {
        wholeLabel = std::to_string(name.id) + "-" + std::to_string(name.a);
        if (e.args == NameArgs::LAB) wholeLabel += "-" + std::to_string(name.b);
    }
    p.argb.assign(size_t(p.w) * p.h, kAssetKeyColour);
    const Canvas canvas{p.w, p.h, &p.argb};
    for (const AssetRect& r : p.rects) {
        if (wholeLabel.empty()) {
            PaintRect(canvas, r, std::to_string(r.label), 1);
            continue;
        }
        int scale = 4;
        while (scale > 1 && (TextWidth(wholeLabel, scale) + 4 > r.w || kGlyphH * scale + 4 > r.h)) --scale;
        PaintRect(canvas, r, wholeLabel, scale);
    }
    return p;
}

uint32_t AssetColourCell(int i)
{
    // The cells the screens give a meaning to; the others are distinct opaque colours.
    switch (i) {
    case 0: return 0xFF182038;    // talk window fill
    case 1: return 0xFF000000;    // the full cover
    case 2: return 0xFFD02828;    // strike lines, live monsters on the map
    case 16: return 0xFF4A6CB0;   // heading bands, scroll thumbs
    case 17: return 0x20000000;   // drawn layer on layer, it darkens step by step
    case 18: return 0x80000000;   // dims the view under a question
    case 20: return 0x60FFF080;   // the highlight bar of a chosen row
    case 28: return 0x60FF2020;   // the damage-floor flash
    case 42: return 0xA0000000;   // dims the view under a story event or a popup
    default: return RectColour(0, i);
    }
}

std::vector<AssetFile> MakeAssetFiles()
{
    std::vector<AssetFile> files;
    std::map<std::string, bool> written;
    for (const AssetPictureName& name : AssetPictureNames()) {
        if (written[name.path]) continue;
        written[name.path] = true;
        files.push_back({name.path, EncodePicture(PaintAssetPicture(name))});
    }
    AssetPicture colour;
    colour.w = colour.h = 8;
    for (int i = 0; i < 64; ++i) colour.argb.push_back(AssetColourCell(i));
    files.push_back({"img/Color.tga", EncodePicture(colour)});

    char name[64];
    for (int n = 0; n < kAssetMusicTracks; ++n) {
        snprintf(name, sizeof name, "sound/ogg/bgm%02d.ogg", n);
        files.push_back({name, MakeOgg(MusicTrack(n), 1, kMusicRate, 0.1f)});
    }
    for (int n = 0; n < kAssetSoundEffects; ++n) {
        snprintf(name, sizeof name, "sound/se%02d.wav", n);
        WavSpec form;
        form.rate = kEffectRate;
        files.push_back({name, MakeWav(form, SoundEffect(n))});
    }
    return files;
}

AssetFile MakeAssetPictureFile(int id, int a)
{
    for (const AssetPictureName& name : AssetPictureNames())
        if (name.id == id && name.a == a) return {name.path, EncodePicture(PaintAssetPicture(name))};
    return {};
}

bool WriteAssetFiles(const std::vector<AssetFile>& files, const std::string& folder, bool pack,
                     std::string* error)
{
    if (!pack) {
        for (const AssetFile& f : files)
            if (!WriteBytes(fs::path(folder) / f.path, f.bytes, error)) return false;
        return true;
    }
    // One archive per top folder, standing in for it.
    std::map<std::string, ArcWriterNode> roots;
    for (const AssetFile& f : files) {
        const size_t slash = f.path.find('/');
        ArcWriterNode* node = &roots.try_emplace(f.path.substr(0, slash), ArcWriterDir("", {})).first->second;
        size_t from = slash + 1;
        for (size_t next; (next = f.path.find('/', from)) != std::string::npos; from = next + 1)
            node = ChildFolder(node, f.path.substr(from, next - from));
        // Pictures and WAV pack well; JPEG and Ogg are compressed already.
        const std::string leaf = f.path.substr(from);
        const bool compress = leaf.size() > 4 && (leaf.ends_with(".tga") || leaf.ends_with(".wav"));
        node->children.push_back(ArcWriterFile(leaf, f.bytes, compress));
    }
    ArcWriterOptions options;
    ArcWriterUseGameKey(&options);
    for (const auto& [top, root] : roots) {
        std::vector<uint8_t> bytes;
        try {
            bytes = ArcWriterWrite(root, options);
        } catch (const std::exception& ex) {
            *error = top + ".qar: " + ex.what();
            return false;
        }
        if (!WriteBytes(fs::path(folder) / (top + ".qar"), bytes, error)) return false;
    }
    return true;
}
