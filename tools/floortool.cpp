// floortool: the floor layouts for the people who write them.
//
//   floortool status                  which floors have a layout, and how many problems each has
//   floortool check [D [F]]           every problem of the floors with a layout (all of them, one
//                                     dungeon's, or one), and without F what a dungeon's floors
//                                     use together; exit status 1 when there is any
//   floortool text D F [LAYER]        a layer as text: events (default, in the data files' own
//                                     format), tiles, decor or upper
//   floortool png D F OUT.png [--marks] [--complete] [--data DIR]
//                                     the whole floor drawn as the field draws its visited cells
//                                     (tiles, edge strips, wall pieces, closed doors, dungeon 2's
//                                     upper layer), on the stand-in pictures, or on the pictures
//                                     of the game-data folder DIR; --marks writes the event codes
//                                     of the cells that are not plain floor or wall over them;
//                                     --complete draws it as a completed floor shows (hidden
//                                     tiles, and wall frame 11 where there is no tile)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/floor_format.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "support/asset_set.h"
#include "support/floor_checker.h"
#include "support/headless_kit.h"

namespace fs = std::filesystem;

namespace {

constexpr int kViewW = 400;   // the upper view a floor is drawn through, piece by piece
constexpr int kViewH = 240;
constexpr int kFloorPixels = kFloorSide * kCellPixels;

int Usage()
{
    fprintf(stderr,
            "usage: floortool status\n"
            "       floortool check [D [F]]\n"
            "       floortool text D F [events|tiles|decor|upper]\n"
            "       floortool png D F OUT.png [--marks] [--complete] [--data DIR]\n");
    return 2;
}

bool ParseNumber(const char* s, int* out)
{
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || v < 0 || v > 99) return false;
    *out = int(v);
    return true;
}

int Status()
{
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < FloorLayoutCount(d); ++f) {
            if (!HasFloorLayoutSource(d, f)) {
                printf("d%d f%d  no layout yet\n", d, f);
                continue;
            }
            const size_t problems = CheckAuthoredFloor(d, f).size();
            printf("d%d f%d  %s\n", d, f, problems == 0 ? "holds" : (std::to_string(problems) + " problems").c_str());
        }
    return 0;
}

int Check(int dungeon, int floor)
{
    int problems = 0, floors = 0;
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < FloorLayoutCount(d); ++f) {
            if ((dungeon >= 0 && d != dungeon) || (floor >= 0 && f != floor) || !HasFloorLayoutSource(d, f)) continue;
            ++floors;
            for (const std::string& p : CheckAuthoredFloor(d, f)) {
                printf("%s\n", p.c_str());
                ++problems;
            }
        }
    // What a dungeon's floors use together, once all of them have a layout.
    for (int d = 0; d < 6; ++d) {
        if ((dungeon >= 0 && d != dungeon) || floor >= 0) continue;
        for (const std::string& p : CheckDungeonDecorations(d)) {
            printf("%s\n", p.c_str());
            ++problems;
        }
    }
    printf("%d problems on %d floors with a layout\n", problems, floors);
    return problems == 0 ? 0 : 1;
}

const FloorLayout* LayoutOrSay(int d, int f)
{
    const FloorLayout* l = FindFloorLayout(d, f);
    if (l == nullptr) {
        fprintf(stderr, "floortool: d%d f%d has no layout%s\n", d, f,
                HasFloorLayoutSource(d, f) ? " (it does not read: floortool check)" : "");
    }
    return l;
}

int Text(int d, int f, const char* layerName)
{
    const FloorLayout* l = LayoutOrSay(d, f);
    if (l == nullptr) return 1;
    const std::string name = layerName ? layerName : "events";
    FloorLayer layer;
    if (name == "events")
        layer = FloorLayer::EVENT;
    else if (name == "tiles")
        layer = FloorLayer::TILE;
    else if (name == "decor")
        layer = FloorLayer::DECOR;
    else if (name == "upper")
        layer = FloorLayer::UPPER;
    else
        return Usage();
    fputs(FloorLayerText(*l, layer).c_str(), stdout);
    return 0;
}

// The cells in view of a piece of the floor whose top-left is at floor pixel (ox, oy), drawn as
// the field view draws visited cells: the floor cells, then the wall cells with their pieces,
// then the closed doors, then the upper layer.
void DrawFloorPiece(const FloorLayout& l, int d, int ox, int oy, bool marks, bool complete)
{
    GfxClearDrawScreen();   // black where a cell has no tile
    const int x0 = ox / kCellPixels - 1, y0 = oy / kCellPixels - 1;
    const int x1 = (ox + kViewW) / kCellPixels + 1, y1 = (oy + kViewH) / kCellPixels + 1;
    auto each = [&](auto draw) {
        for (int cx = std::max(x0, 0); cx <= std::min(x1, kFloorSide - 1); ++cx)
            for (int cy = std::max(y0, 0); cy <= std::min(y1, kFloorSide - 1); ++cy)
                draw(cx, cy, kCellPixels * cx - ox, kCellPixels * cy - oy);
    };
    for (int wallPass = 0; wallPass < 2; ++wallPass)
        each([&](int cx, int cy, int x, int y) {
            if ((l.event[cx][cy] >= 0) == (wallPass == 1)) return;
            DrawFrame(x, y, 21, GetTileFrame(l.tile[cx][cy], complete ? 1 : 0), 0);
            DrawCellDecoration(l.decor[cx][cy], x, y);
            if (wallPass == 1) DrawWallPieces(l.decor[cx][cy], x, y);
        });
    each([&](int cx, int cy, int x, int y) {
        if (GetEventCategory(l.event[cx][cy]) == EventCategory::DOOR) DrawFrame(x, y, 21, 120, 0);
        if (d == 2 && l.upper[cx][cy] >= 0) DrawFrame(x, y, 32, l.upper[cx][cy], 0);
    });
    if (!marks) return;
    TxtSetFontSize(16);
    each([&](int cx, int cy, int x, int y) {
        const int v = l.event[cx][cy];
        if (v <= 0 || x < 0 || y < 0 || x + kCellPixels > kViewW || y + kCellPixels > kViewH) return;
        TxtDrawString(x + 14, y + 14, FloorEventCode(v).c_str(), 0xFFFFFF, 0);
    });
}

int Png(int d, int f, const char* out, bool marks, bool complete, const char* data)
{
    const FloorLayout* l = LayoutOrSay(d, f);
    if (l == nullptr) return 1;
    const std::string outPath = fs::absolute(out).string();
    HeadlessKit kit;   // a fresh folder, entered
    if (data != nullptr) {
        for (const fs::directory_entry& e : fs::directory_iterator(fs::absolute(data)))
            fs::create_directory_symlink(e.path(), fs::path(kit.dir().path()) / e.path().filename());
    } else {
        for (int id : {21, 32}) {
            const AssetFile file = MakeAssetPictureFile(id, d);
            kit.dir().Write(file.path, std::string(file.bytes.begin(), file.bytes.end()));
        }
    }
    if (GameStartup() != 0) {
        fprintf(stderr, "floortool: the kit did not start\n");
        return 1;
    }
    gDungeonNo = d;
    LoadImage(21, d, 0);
    LoadImage(32, d, 0);

    std::vector<uint32_t> picture(size_t(kFloorPixels) * kFloorPixels);
    for (int oy = 0; oy < kFloorPixels; oy += kViewH)
        for (int ox = 0; ox < kFloorPixels; ox += kViewW) {
            DrawFloorPiece(*l, d, ox, oy, marks, complete);
            GfxFlipScreen();
            const std::vector<uint32_t>& fb = HeadlessFramebuffer();
            for (int y = 0; y < kViewH && oy + y < kFloorPixels; ++y)
                for (int x = 0; x < kViewW && ox + x < kFloorPixels; ++x)
                    picture[size_t(oy + y) * kFloorPixels + size_t(ox + x)] = fb[size_t(y) * kViewW + size_t(x)];
        }
    GameShutdown();
    if (WritePng(outPath.c_str(), picture.data(), kFloorPixels, kFloorPixels) != 0) {
        fprintf(stderr, "floortool: cannot write %s\n", outPath.c_str());
        return 1;
    }
    printf("floortool: d%d f%d drawn to %s\n", d, f, outPath.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    int d = -1, f = -1;
    if (argc > 2 && !ParseNumber(argv[2], &d)) return Usage();
    if (argc > 3 && !ParseNumber(argv[3], &f)) return Usage();
    if (command == "status" && argc == 2) return Status();
    if (command == "check" && argc <= 4) return Check(d, f);
    if (command == "text" && (argc == 4 || argc == 5)) return Text(d, f, argc == 5 ? argv[4] : nullptr);
    if (command == "png" && argc >= 5) {
        bool marks = false, complete = false;
        const char* data = nullptr;
        for (int i = 5; i < argc; ++i) {
            if (std::strcmp(argv[i], "--marks") == 0)
                marks = true;
            else if (std::strcmp(argv[i], "--complete") == 0)
                complete = true;
            else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
                data = argv[++i];
            else
                return Usage();
        }
        return Png(d, f, argv[4], marks, complete, data);
    }
    return Usage();
}
