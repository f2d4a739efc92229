// Frame tables of the interface pictures.
#include <gtest/gtest.h>

#include <vector>

#include "sprites/picture_checks.h"
#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

class UiLayoutTest : public FrameTableTest {};

// Fields in order are name, layout, id, last frame, frames with a rectangle, picture size, outside
// frames and overlaps. CharaIcon's 124 frames have 120 cuts because frames 96..99 are empty. In
// DownUI, dot 11 at 2,212 size 2 x 2 lies inside strip 9 at 0,210 size 98 x 6, hence the listed
// pair {9, 11}.
const std::vector<PictureCase>& UiCases()
{
    static const std::vector<PictureCase> cases = {
        {"EndingResultChara", SetEndingResultCharaFrameLayout, 94, 5, 6, 512, 256},
        {"EventCG00", [] { SetEventCgFrameLayout(0); }, 92, 5, 6, 512, 1024},
        {"TevLogo", SetLogoFrameLayout, 10, 0, 1, 1024, 1024},
        {"DungeonUI", SetDungeonUiFrameLayout, 68, 33, 7, 1024, 1024},
        {"TitleCommon", SetTitleCommonFrameLayout, 19, 7, 4, 1024, 1024},
        {"CharaIcon", SetCharaIconFrameLayout, 14, 123, 120, 128, 256},
        {"Chara", [] { SetCharaFrameLayout(17); }, 17, 0, 1, 1024, 1024},
        {"DataSelect", SetDataSelectFrameLayout, 64, 18, 10, 1024, 1024},
        {"RevengeCutIn00", SetRevengeCutInFrameLayout, 73, 0, 1, 1024, 1024},
        {"RevengeCutIn01", SetRevengeCutIn2FrameLayout, 74, 0, 1, 1024, 1024},
        {"UI00", SetUi00FrameLayout, 54, 45, 42, 1024, 1024},
        // Frame 21 covers the bottom rows of frame 9, as the data places them.
        {"CityCommon", SetCityCommonFrameLayout, 20, 33, 24, 1024, 1024, {}, {{9, 21}}},
        {"ItemIcon", SetItemIconFrameLayout, 12, 29, 30, 128, 64},
        {"SozaiIcon", SetSozaiIconFrameLayout, 13, 19, 20, 1024, 1024},
        // The two 2 x 2 dots lie inside gauge strips 7 and 9, as the data places them.
        {"DownUI", SetDownUiFrameLayout, 35, 33, 15, 1024, 1024, {}, {{7, 10}, {9, 11}}},
        {"Gradation", SetGradationFrameLayout, 0, 7, 8, 1024, 1024},
        {"Gradation2", SetGradation2FrameLayout, 1, 0, 1, 1024, 1024},
        {"BattleCutInCommon", SetBattleCutInCommonFrameLayout, 78, 5, 6, 1024, 1024},
        {"BattleCutInChara", [] { SetBattleCutInCharaFrameLayout(41); }, 41, 0, 1, 1024, 1024},
        {"OpGraph", SetOpGraphFrameLayout, 85, 21, 10, 1024, 1024},
        {"OpGraph2", SetOpGraph2FrameLayout, 86, 5, 6, 1024, 1024},
    };
    return cases;
}

TEST_F(UiLayoutTest, EveryPictureHasItsFramesCutsAndBoundsAndMatchesTheGoldenDump)
{
    // All interface pictures are checked against the golden file named ui_pictures.
    CheckPictureFamily(UiCases(), "ui_pictures");
}

TEST_F(UiLayoutTest, SpotEntries)
{
    // CharaIcon's 12-pixel icons run eight to a row, so x 84 = 7 * 12 is a row's last. Frames
    // 100..123 fill three rows at y 144, 156 and 168, which puts frame 123 at 84,168.
    CheckSpots({
        // Icon rows are not packed across the gap: frame 100 starts the row at y 144.
        {SetCharaIconFrameLayout, 14, 95, {84, 132, 12, 12}},
        {SetCharaIconFrameLayout, 14, 96, {0, 0, 0, 0}},
        {SetCharaIconFrameLayout, 14, 99, {0, 0, 0, 0}},
        {SetCharaIconFrameLayout, 14, 100, {0, 144, 12, 12}},
        {SetCharaIconFrameLayout, 14, 123, {84, 168, 12, 12}},
        // The footer strip and its icon.
        {SetUi00FrameLayout, 54, 32, {0, 80, 32, 48}},
        {SetUi00FrameLayout, 54, 33, {32, 80, 64, 48}},
        {SetUi00FrameLayout, 54, 34, {96, 80, 32, 48}},
        {SetUi00FrameLayout, 54, 35, {128, 80, 48, 48}},
        {SetUi00FrameLayout, 54, 22, {96, 64, 16, 16}},
        {SetUi00FrameLayout, 54, 41, {200, 112, 24, 16}},
        {SetDownUiFrameLayout, 35, 5, {96, 128, 96, 64}},
        {SetDownUiFrameLayout, 35, 9, {0, 210, 98, 6}},
        {SetDownUiFrameLayout, 35, 11, {2, 212, 2, 2}},
        {SetDownUiFrameLayout, 35, 22, {194, 0, 2, 128}},
        {SetItemIconFrameLayout, 12, 21, {12, 24, 12, 12}},
        {SetOpGraph2FrameLayout, 86, 5, {128, 64, 64, 64}},
        {SetOpGraphFrameLayout, 85, 4, {160, 96, 96, 112}},
        {SetOpGraphFrameLayout, 85, 9, {512, 256, 480, 240}},
        {SetCityCommonFrameLayout, 20, 19, {64, 384, 32, 32}},
        {SetCityCommonFrameLayout, 20, 27, {256, 48, 2, 240}},
        {SetDataSelectFrameLayout, 64, 12, {384, 0, 32, 32}},
        {SetTitleCommonFrameLayout, 19, 3, {156, 0, 28, 28}},
        {SetGradationFrameLayout, 0, 7, {7, 0, 1, 240}},
        {[] { SetEventCgFrameLayout(0); }, 92, 3, {188, 240, 212, 240}},
    });
}

TEST_F(UiLayoutTest, EventPicturesOtherThanTheFirstDefineNoFrame)
{
    // Event picture 0 fills slot 4 first. Then pictures 1 and -1 must leave that slot without
    // frames.
    auto first = [] { SetEventCgFrameLayout(0); };
    CheckDefinesNoFrame(4, first, [] { SetEventCgFrameLayout(1); });
    CheckDefinesNoFrame(4, first, [] { SetEventCgFrameLayout(-1); });
}

// The opening's large pictures need a picture of at least 1024 x 496.
TEST_F(UiLayoutTest, OpeningPicturesReachTheirStatedExtent)
{
    SetOpGraphFrameLayout();
    // The far right and bottom edges, x + w and y + h, taken over frames 0..21 that have a
    // rectangle.
    int right = 0;
    int bottom = 0;
    const FrameRecord* r = RecordsOf(85);
    for (int i = 0; i <= 21; ++i) {
        // Frames without a rectangle are skipped.
        if (r[i].w == 0) continue;
        right = std::max(right, static_cast<int>(r[i].x + r[i].w));
        bottom = std::max(bottom, static_cast<int>(r[i].y + r[i].h));
    }
    EXPECT_EQ(right, 1024);
    // Frame 9 alone reaches 256 + 240 = 496 rows. Its right edge is 512 + 480 = 992, so the 1024
    // comes from another frame.
    EXPECT_EQ(bottom, 496);
}

}  // namespace
