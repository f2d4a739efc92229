// The dungeon's overlays and the auto-map as they come out on screen, on the stand-in set: each
// picture where its geometry puts it, in the colours of its frames and colour cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/asset_set.h"
#include "support/game_fixture.h"
#include "support/stand_in_set.h"

namespace {

uint32_t Cell(int n)
{
    return AssetColourCell(n) & 0xFFFFFF;
}

// Colours of a JPEG picture come back within a few steps of what was painted.
bool NearColour(uint32_t a, uint32_t b)
{
    for (int shift : {16, 8, 0})
        if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 6) return false;
    return true;
}

class OverlayPixels : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        LinkStandInSet(Folder());
        ASSERT_EQ(BootToTitle(), 0);
        gCurrentSlot = 0;
        InitSaveSlot(0);
        CurrentSaveSlot().inUse = 1;
        LoadPartyImages();
        gMode = GameMode::DUNGEON;
        gDungeonPhase = DungeonPhase::EXPLORE;
        EnterDungeon(0);
        LoadDungeonImages();
        gEventId = -1;
        RunPasses(2);
    }

    // One frame of the game, drawn with the state as the test left it.
    void Show() { ASSERT_EQ(RunPasses(1), 1); }

    static const AssetPicture& Picture(const std::string& path)
    {
        static std::map<std::string, AssetPicture> painted;
        if (!painted.count(path))
            for (const AssetPictureName& name : AssetPictureNames())
                if (name.path == path) {
                    painted[path] = PaintAssetPicture(name);
                    break;
                }
        return painted.at(path);
    }

    static AssetRect RectOf(const std::string& path, int frame)
    {
        const AssetPicture& p = Picture(path);
        for (const AssetFrame& f : p.frames)
            if (f.frame == frame) return p.rects[size_t(f.rect)];
        ADD_FAILURE() << path << " has no frame " << frame;
        return {};
    }

    // A frame drawn at (x, y) at its own size shows its fill near its lower right corner (clear of
    // its outline and of the number written at its top left).
    void ExpectFrameAt(const std::string& path, int frame, int x, int y, const char* what) const
    {
        const AssetRect r = RectOf(path, frame);
        EXPECT_EQ(Pixel(x + r.w - 3, y + r.h - 3), r.fill & 0xFFFFFF) << what;
    }
    void ExpectFrameCentredAt(const std::string& path, int frame, int cx, int cy, const char* what) const
    {
        const AssetRect r = RectOf(path, frame);
        ExpectFrameAt(path, frame, cx - r.w / 2, cy - r.h / 2, what);
    }
};

const std::string kCaptions = "img/00/DungeonResultText.tga";

}  // namespace

TEST_F(OverlayPixels, ACellBannersBandOpensAndItsCaptionSettlesInTheMiddle)
{
    gDungeonPhase = DungeonPhase::EVENT;
    gDungeonEvent = DungeonEvent::TREASURE;
    gDungeonEventRunning = 1;
    gDungeonEventTimer = 3;   // the band 12 rows either side of y 30, the caption still off the view
    Show();
    for (int x : {0, 150, 300}) {
        EXPECT_NE(Pixel(x, 17), Cell(34)) << x;
        EXPECT_EQ(Pixel(x, 18), Cell(34)) << x;
        EXPECT_EQ(Pixel(x, 41), Cell(34)) << x;
        EXPECT_NE(Pixel(x, 42), Cell(34)) << x;
    }
    gDungeonEventTimer = 30;
    Show();
    EXPECT_EQ(Pixel(0, 6), Cell(34));
    EXPECT_EQ(Pixel(0, 53), Cell(34));
    ExpectFrameCentredAt(kCaptions, 1, 200, 30, "the treasure caption");

    // The closing band at its third frame: rows 18..41 again, the caption 120 pixels left of the
    // middle.
    gDungeonPhase = DungeonPhase::TREASURE_CLOSE;
    gDungeonEventTimer = 3;
    Show();
    EXPECT_NE(Pixel(399, 17), Cell(34));
    EXPECT_EQ(Pixel(399, 18), Cell(34));
    EXPECT_EQ(Pixel(399, 41), Cell(34));
    EXPECT_NE(Pixel(399, 42), Cell(34));
    ExpectFrameCentredAt(kCaptions, 1, 80, 30, "the leaving caption");
}

TEST_F(OverlayPixels, TheMaterialListShowsEachIconAndName)
{
    gDungeonPhase = DungeonPhase::MATERIAL_LIST;
    const int found[] = {3, 15, 40, -1};
    std::copy(std::begin(found), std::end(found), gFoundMaterials);
    gDungeonEventRunning = 1;
    gStateTimer = 60;
    Show();
    ExpectFrameCentredAt(kCaptions, 0, 200, 30, "the material caption");
    const int icons[] = {0, 2, 6};
    for (int k = 0; k < 3; ++k) {
        ExpectFrameCentredAt("img/SozaiIcon.tga", icons[k], 146, 174 + 16 * k, "icon");
        ExpectFrameAt("img/00/SozaiName.tga", found[k], 165, 168 + 16 * k, "name");
    }
}

TEST_F(OverlayPixels, TheTreasurePageCentresTheAccessorysNameAndTheWordAfterIt)
{
    gDungeonPhase = DungeonPhase::TREASURE_RESULT;
    gDungeonEventRunning = 1;
    gTreasureId = 30;
    gStateTimer = 40;
    Show();
    ExpectFrameCentredAt(kCaptions, 1, 200, 30, "the treasure caption");
    const int w = RectOf("img/00/AccName.tga", 30).w;
    const int half = (w + 76) / 2;
    ExpectFrameAt("img/00/AccName.tga", 30, 124 - w + half, 194, "the accessory's name");
    ExpectFrameAt("img/00/TextCommon.tga", 81, half + 124, 194, "the word after it");
}

TEST_F(OverlayPixels, TheMiniMapOnItsTwoBackdropsOrNone)
{
    // The player on the arrival cell (13, 28): the cells round it visited, the entrance below.
    gFrameCount = 0;
    Show();
    EXPECT_EQ(Pixel(1, 1), Cell(0));
    EXPECT_EQ(Pixel(74, 74), Cell(0));
    EXPECT_EQ(Pixel(2, 2), Cell(1));
    EXPECT_EQ(Pixel(40, 32), Cell(14)) << "(13, 27) above the player";
    EXPECT_EQ(Pixel(40, 46), Cell(8)) << "the entrance below";
    EXPECT_EQ(Pixel(40, 40), Cell(0)) << "the player's symbol";
    EXPECT_EQ(Pixel(46, 40), Cell(1)) << "a wall beside the player stays backdrop";
    EXPECT_EQ(Pixel(40, 52), Cell(1)) << "below the floor's last row";
    const uint32_t inner0 = Pixel(2, 2);

    gFrameCount = 0;
    CurrentSaveSlot().options[GameOption::MINIMAP] = 2;
    Show();
    const uint32_t field = Pixel(2, 2);
    EXPECT_NE(Pixel(1, 1), Cell(0));
    EXPECT_NE(Pixel(40, 32), Cell(14));
    EXPECT_NE(field, inner0);

    // Style 1: colour 16 with colour 17 over its inside (on the stand-in set an opaque blue,
    // then a light shade).
    gFrameCount = 0;
    CurrentSaveSlot().options[GameOption::MINIMAP] = 1;
    Show();
    EXPECT_EQ(Pixel(1, 1), Cell(16));
    const uint32_t shaded = Pixel(2, 2);
    for (int shift : {16, 8, 0}) {
        EXPECT_LT(shaded >> shift & 255, Cell(16) >> shift & 255);
        EXPECT_GT(shaded >> shift & 255, (Cell(16) >> shift & 255) * 3 / 4);
    }
    EXPECT_EQ(Pixel(40, 32), Cell(14));
}

TEST_F(OverlayPixels, TheFullMapReplacesTheFieldView)
{
    PressKey(ButtonKey(Button::C));
    ASSERT_EQ(gMapViewOpen, 1);
    gFrameCount = 0;
    Show();
    // The border, the ground, the visited cells round (13, 28) and the entrance.
    EXPECT_EQ(Pixel(24, 43), Cell(0));
    EXPECT_EQ(Pixel(205, 224), Cell(0));
    const AssetRect ground = RectOf("img/Block00.tga", 531);
    EXPECT_EQ(Pixel(30, 200), ground.fill & 0xFFFFFF);
    EXPECT_EQ(Pixel(25 + 6 * 13 + 3, 44 + 6 * 27 + 3), Cell(14));
    EXPECT_EQ(Pixel(25 + 6 * 13 + 3, 44 + 6 * 29 + 3), Cell(8));
    EXPECT_EQ(Pixel(25 + 6 * 13 + 3, 44 + 6 * 28 + 3), Cell(0)) << "the player's symbol";
    EXPECT_EQ(Pixel(25 + 6 * 12 + 3, 44 + 6 * 28 + 3), ground.fill & 0xFFFFFF) << "a visited wall";
    // The dungeon's map picture behind, the floor's plate at the top right (both JPEG).
    const uint32_t map = RectOf("img/00/MapView00.jpg", 0).fill & 0xFFFFFF;
    const uint32_t plate = RectOf("img/00/MapViewFloor00_00.jpg", 0).fill & 0xFFFFFF;
    EXPECT_TRUE(NearColour(Pixel(300, 230), map));
    EXPECT_TRUE(NearColour(Pixel(396, 28), plate));
    EXPECT_FALSE(NearColour(Pixel(366, 28), plate));
    // Closed again: the field view and the mini-map are back.
    PressKey(ButtonKey(Button::CANCEL));
    EXPECT_EQ(gMapViewOpen, 0);
    Show();
    EXPECT_EQ(Pixel(1, 1), Cell(0));
    EXPECT_EQ(Pixel(24, 43), Cell(1));
    EXPECT_FALSE(NearColour(Pixel(300, 230), map));
}
