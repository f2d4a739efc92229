// What the floor layers draw over the tiles, by the pixels it gives on the stand-in pictures: the
// edge strips and wall marks, the wall pieces (dungeon 4's own ones lower), the growing reveal,
// and dungeon 2's upper layer with the view's vignette.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/game_fixture.h"

namespace {

constexpr int kSheet = 21;
constexpr uint32_t kFloorBlack = 0;
constexpr double kFloorSinglePi = 3.1415927410125732;

// A piece expected on screen: a frame over (x1, y1)-(x2, y2) relative to the cell's top-left;
// x2 = 0 means the frame's own size from (x1, y1).
struct Piece {
    int frame;
    int x1, y1, x2 = 0, y2 = 0;
    bool part = false;   // only a middle part of the frame: no outline at its corner
};

class FloorDraw : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_EQ(Boot(), 0);
    }

    // Writes and loads the stand-in picture of image id `id` with number a.
    const AssetPicture& Load(int id, int a)
    {
        for (const AssetPictureName& name : AssetPictureNames()) {
            if (name.id != id || name.a != a) continue;
            const AssetFile file = MakeAssetPictureFile(id, a);
            WriteFile(file.path, std::string(file.bytes.begin(), file.bytes.end()));
            LoadImage(id, a, 0);
            pictures_.push_back(PaintAssetPicture(name));
            return pictures_.back();
        }
        ADD_FAILURE() << "no stand-in picture for id " << id;
        static const AssetPicture none;
        return none;
    }

    static const AssetRect& RectOf(const AssetPicture& p, int frame)
    {
        for (const AssetFrame& f : p.frames)
            if (f.frame == frame) return p.rects[size_t(f.rect)];
        ADD_FAILURE() << "no frame " << frame;
        return p.rects.front();
    }

    // The colours of a frame's painted pixels.
    static std::set<uint32_t> Colours(const AssetPicture& p, int frame)
    {
        const AssetRect& r = RectOf(p, frame);
        std::set<uint32_t> colours;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) colours.insert(p.argb[size_t(y) * size_t(p.w) + size_t(x)] & 0xFFFFFF);
        return colours;
    }

    static void Clear()
    {
        GfxClearDrawScreen();
    }

    // Every pixel of the area around the cell (and the three cells below it) at (cx, cy) shows the last piece over it (a colour
    // of its frame, the outline at its top-left corner), or stays black.
    void ExpectPieces(const AssetPicture& sheet, int cx, int cy, const std::vector<Piece>& pieces, const std::string& what)
    {
        GfxFlipScreen();
        std::vector<Piece> placed;
        for (Piece p : pieces) {
            const AssetRect& r = RectOf(sheet, p.frame);
            if (p.x2 == 0) p.x2 = p.x1 + r.w, p.y2 = p.y1 + r.h;
            placed.push_back(p);
        }
        int wrong = 0;
        for (int y = cy - 16; y < cy + 4 * 48 + 16; ++y)
            for (int x = cx - 16; x < cx + 64; ++x) {
                const Piece* top = nullptr;
                for (const Piece& p : placed)
                    if (x >= cx + p.x1 && x < cx + p.x2 && y >= cy + p.y1 && y < cy + p.y2) top = &p;
                const uint32_t got = Pixel(x, y);
                const bool ok = top == nullptr ? got == kFloorBlack : Colours(sheet, top->frame).count(got) == 1;
                if (!ok && ++wrong <= 3)
                    ADD_FAILURE() << what << ": pixel (" << x - cx << ", " << y - cy << ") is " << std::hex << got
                                  << (top ? ", not of frame " + std::to_string(top->frame) : ", not black");
            }
        for (const Piece& p : placed) {
            if (p.part) continue;
            EXPECT_EQ(Pixel(cx + p.x1, cy + p.y1), RectOf(sheet, p.frame).outline & 0xFFFFFF)
                << what << ": frame " << p.frame << " starts at its top-left corner";
        }
        EXPECT_EQ(wrong, 0) << what;
    }

    std::deque<AssetPicture> pictures_;   // references to them stay valid
};

}  // namespace

TEST_F(FloorDraw, EdgeStripsAndWallMarks)
{
    const AssetPicture& sheet = Load(kSheet, 0);
    struct Case {
        int decor;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {10, {{516, 0, 0, 16, 48}}},
        {11, {{516, 16, 0, 48, 16}, {516, 0, 0, 16, 48}}},
        {12, {{516, 0, 0, 16, 32}, {517, 0, 32}}},
        {13, {{516, 0, 0, 48, 16}}},
        {14, {{516, 16, 0, 48, 16}, {518, 0, 0}}},
        {15, {{517, 0, 0}}},
        {16, {{516, 0, 16, 16, 48}, {519, 0, 0}}},
        {20, {{520, 0, 0}}},
        {21, {{521, 0, 0}}},
        {22, {{521, 0, 0}}},
        {-1, {}},
        {0, {}},
        {17, {}},
        {51, {}},
        {203, {}},
    };
    for (const Case& c : cases) {
        Clear();
        DrawCellDecoration(c.decor, 100, 60);
        ExpectPieces(sheet, 100, 60, c.pieces, "decoration " + std::to_string(c.decor));
    }
}

TEST_F(FloorDraw, WallPiecesAndDungeon4sLowerOnes)
{
    struct Case {
        int dungeon, decor;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {0, 0, {{512, 32, 0}}},
        {0, 1, {{513, 0, 0}}},
        {0, 2, {{514, 32, 0}}},
        {0, 3, {{515, 0, 0}}},
        {0, 22, {{512, 32, 0}}},
        {0, 51, {{513, 0, 0}, {512, 32, 0}}},
        {0, 100, {{512, 32, 0}, {513, 0, 0}}},
        {0, 102, {{514, 32, 0}, {513, 0, 0}}},
        {0, 203, {{515, 0, 0}, {514, 32, 0}}},
        {0, 20, {}},
        {0, -1, {}},
        {4, 100, {{522, 32, 24}, {523, 0, 24}}},
        {4, 203, {{525, 0, 0}, {524, 32, 0}}},
        {4, 53, {{525, 0, 0}, {522, 32, 24}}},
        {4, 22, {{512, 32, 0}}},   // the same in every dungeon
    };
    for (int dungeon : {0, 4}) {
        const AssetPicture& sheet = Load(kSheet, dungeon);
        gDungeonNo = dungeon;
        for (const Case& c : cases) {
            if (c.dungeon != dungeon) continue;
            Clear();
            DrawWallPieces(c.decor, 100, 60);
            ExpectPieces(sheet, 100, 60, c.pieces, "dungeon " + std::to_string(dungeon) + " wall " + std::to_string(c.decor));
        }
    }
}

TEST_F(FloorDraw, ARevealedCellGrowsFromItsCentre)
{
    Load(kSheet, 0);
    // Counter n: drawn at (x + d, y + d), the part of the frame from (lo, lo) to (hi, hi).
    struct Case {
        int n, offset, from, size;
    };
    const Case cases[] = {{1, 20, 19, 9}, {2, 15, 14, 19}, {3, 10, 9, 28}, {4, 5, 4, 38}, {5, 0, 0, 48}, {30, 0, 0, 48}};
    for (const Case& c : cases) {
        StartRecording();
        DrawRevealed(100, 60, c.n, kSheet, 8);
        std::vector<KitCall> calls = StopRecording();
        std::vector<double> args;
        for (const KitCall& k : calls)
            if (k.op == "GfxDrawImageRect") args = k.args;
        ASSERT_EQ(args.size(), 8u) << c.n;
        EXPECT_EQ(args, (std::vector<double>{100.0 + c.offset, 60.0 + c.offset, double(c.from), double(c.from), double(c.size),
                                             double(c.size), 1, 0}))
            << "counter " << c.n;
    }
}

TEST_F(FloorDraw, Dungeon2sUpperLayerAndTheVignette)
{
    Load(kSheet, 2);
    const AssetPicture& upper = Load(32, 2);
    const AssetPicture& ui = Load(68, 0);
    gDungeonNo = 2;
    gFloorNo = 1;
    // The player at the centre of (10, 10): view column 5 shows x = 10 at 177, rows show y = 9 at
    // 44, 10 at 92, 11 at 140, 12 at 188 (the vignette covers the view's sides, not this column).
    gPlayerX = gPlayerY = 10 * 48 + 24;
    std::memset(gUpperGrid, 0xff, sizeof gUpperGrid);
    std::memset(gRevealGrid, 0xff, sizeof gRevealGrid);
    auto& automap = CurrentSaveSlot().automap[2][1];
    gUpperGrid[10][9] = 5, automap[10][9] = 1, gRevealGrid[10][9] = 30;
    gUpperGrid[10][10] = 9, automap[10][10] = 1, gRevealGrid[10][10] = 2;
    gUpperGrid[10][11] = 12;                    // not visited
    automap[10][12] = 1, gRevealGrid[10][12] = 30;   // visited, no piece

    Clear();
    StartRecording();
    DrawUpperLayer();
    std::vector<KitCall> calls = StopRecording();
    ExpectPieces(upper, 177, 44, {{5, 0, 0}, {9, 15, 48 + 15, 15 + 19, 48 + 15 + 19, true}}, "visited and growing");

    // The four corners: frame 6 of the interface picture at three times its size, turned.
    std::vector<std::vector<double>> corners;
    for (const KitCall& k : calls)
        if (k.op == "GfxDrawImageRotated") {
            corners.push_back(k.args);
            EXPECT_EQ(std::vector<int>(k.clip, k.clip + 4), (std::vector<int>{0, 0, 400, 240}));
        }
    EXPECT_EQ(corners, (std::vector<std::vector<double>>{{72, 72, 3.0, 0.0, 1, 0},
                                                         {72, 168, 3.0, 1.5 * kFloorSinglePi, 1, 0},
                                                         {328, 72, 3.0, 0.5 * kFloorSinglePi, 1, 0},
                                                         {328, 168, 3.0, kFloorSinglePi, 1, 0}}));
    for (auto [x, y] : {std::pair{2, 2}, {397, 2}, {2, 237}, {397, 237}})
        EXPECT_EQ(Colours(ui, 6).count(Pixel(x, y)), 1u) << x << ", " << y;

    // A cleared floor explored to the end shows every piece whole, visited or not.
    CurrentSaveSlot().floorCleared[8 * 2 + 1] = 1;
    gExplorePercent = 100;
    Clear();
    DrawUpperLayer();
    ExpectPieces(upper, 177, 44, {{5, 0, 0}, {9, 0, 48}, {12, 0, 96}}, "cleared and explored");
    gExplorePercent = 99;
    Clear();
    DrawUpperLayer();
    ExpectPieces(upper, 177, 44, {{5, 0, 0}, {9, 15, 48 + 15, 15 + 19, 48 + 15 + 19, true}}, "cleared, not explored");
}

TEST_F(FloorDraw, TheUpperLayerIsDungeon2sAndHidesUnderTheMap)
{
    Load(32, 2);
    Load(68, 0);
    std::memset(gUpperGrid, 0, sizeof gUpperGrid);
    std::memset(CurrentSaveSlot().automap, 1, sizeof CurrentSaveSlot().automap);
    gPlayerX = gPlayerY = 10 * 48 + 24;
    for (auto [dungeon, mapOpen] : {std::pair{0, 0}, {3, 0}, {4, 0}, {2, 1}}) {
        gDungeonNo = dungeon;
        gMapViewOpen = mapOpen;
        StartRecording();
        DrawUpperLayer();
        EXPECT_TRUE(StopRecording().empty()) << "dungeon " << dungeon << ", map " << mapOpen;
    }
    gDungeonNo = 2;
    gMapViewOpen = 0;
    StartRecording();
    DrawUpperLayer();
    EXPECT_FALSE(StopRecording().empty());
}
