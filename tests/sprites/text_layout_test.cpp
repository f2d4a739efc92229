// Frame tables of the text sheets: frame numbers are message identities, so counts, gaps and
// the widths of name lines must stay exactly as the screens expect them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <numeric>
#include <vector>

#include "sprites/picture_checks.h"
#include "sprites/sprites.h"
#include "support/frame_checks.h"

namespace {

// Adds nothing to FrameTableTest. It gives the text sheet tests their own fixture name.
class TextLayoutTest : public FrameTableTest {};

const std::vector<PictureCase>& TextCases()
{
    // Fields in order are name, layout, id, last frame, frames with a rectangle, picture size,
    // outside frames and overlaps. The table is built once. The five ClassName rows share id 51
    // and each reruns its layout, so none depends on another. For FloorNumber, frame 32 starts at
    // 32 * 32 = 1024, so frames 32..63 lie past the 1024 rows.
    static const std::vector<PictureCase> cases = {
        {"DungeonResultText", SetDungeonResultTextFrameLayout, 49, 15, 5, 1024, 1024},
        {"DungeonList", SetDungeonListFrameLayout, 67, 10, 7, 512, 512},
        {"TextSyegaShop", SetSyegaShopTextFrameLayout, 103, 89, 80, 1024, 1024},
        {"BattleTextExp", SetBattleTextExpFrameLayout, 102, 15, 16, 1024, 1024},
        // 64 lines of 32 pixels reach 2048 rows down.
        {"FloorNumber", SetFloorNumberFrameLayout, 99, 63, 64, 1024, 1024,
         {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
          48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},
        {"TextPlayingLevelExp", SetTextPlayingLevelExpFrameLayout, 98, 63, 64, 1024, 1024},
        // A 128 x 64 picture whose two frames span 256 x 48.
        {"ClearMessage", SetClearMessageFrameLayout, 96, 1, 2, 128, 64, {0, 1}},
        {"EndingResultText", SetEndingResultTextFrameLayout, 95, 15, 6, 256, 256},
        {"EndingText", SetEndingTextFrameLayout, 93, 65, 66, 1024, 1024},
        {"Roll", SetRollFrameLayout, 91, 101, 3, 1024, 1024},
        {"ClassName0", [] { SetClassNameFrameLayout(0); }, 51, 15, 16, 1024, 1024},
        {"ClassName1", [] { SetClassNameFrameLayout(1); }, 51, 15, 16, 1024, 1024},
        {"ClassName2", [] { SetClassNameFrameLayout(2); }, 51, 15, 16, 1024, 1024},
        {"ClassName3", [] { SetClassNameFrameLayout(3); }, 51, 15, 16, 1024, 1024},
        {"ClassName4", [] { SetClassNameFrameLayout(4); }, 51, 15, 16, 1024, 1024},
        {"BattleText", [] { SetBattleTextFrameLayout(38); }, 38, 8, 9, 1024, 1024},
        {"ItemText", SetItemTextFrameLayout, 15, 29, 30, 1024, 1024},
        {"AccExp", SetAccExpFrameLayout, 89, 63, 64, 1024, 1024},
        {"CityTextTalk", SetCityTextTalkFrameLayout, 7, 16, 17, 1024, 1024},
        {"OpText", [] { SetOpTextFrameLayout(45); }, 45, 31, 32, 1024, 1024},
        {"TextPlayingLevel", SetTextPlayingLevelFrameLayout, 58, 49, 49, 1024, 1024},
        {"BattleCutInText", [] { SetBattleCutInTextFrameLayout(46); }, 46, 0, 1, 1024, 1024},
        {"BattleUI01", SetBattleUiFrameLayout, 37, 33, 23, 1024, 1024},
        {"ItemName", SetItemNameFrameLayout, 50, 31, 21, 1024, 1024},
        {"SozaiName", SetSozaiNameFrameLayout, 47, 58, 59, 1024, 1024},
        {"EnemyName", SetEnemyNameFrameLayout, 48, 127, 128, 1024, 1024},
        {"EnemySkillText", SetEnemySkillTextFrameLayout, 39, 145, 146, 1024, 1024},
        {"TextCommon", SetTextCommonFrameLayout, 57, 215, 216, 1024, 1024},
        {"TextNotAlpha", SetTextNotAlphaFrameLayout, 6, 215, 216, 1024, 1024},
        {"TitleText", SetTitleTextFrameLayout, 77, 112, 112, 1024, 1024},
        {"ExpText", SetExpTextFrameLayout, 9, 31, 32, 1024, 1024},
        {"CityText", SetCityTextFrameLayout, 66, 76, 56, 1024, 1024},
        {"AccName", SetAccNameFrameLayout, 52, 62, 63, 1024, 1024},
        {"DName", SetDungeonNameFrameLayout, 76, 1, 2, 1024, 1024},
        {"RevengeCutInText", SetRevengeCutInTextFrameLayout, 75, 0, 1, 1024, 1024},
        {"EventText", SetEventTextFrameLayout, 16, 33, 34, 1024, 1024},
        {"UnderText", [] { SetUnderTextFrameLayout(8); }, 8, 16, 17, 1024, 1024},
        {"System", SetSystemFrameLayout, 60, 24, 17, 1024, 1024},
    };
    return cases;
}

TEST_F(TextLayoutTest, EverySheetHasItsFramesCutsAndBoundsAndMatchesTheGoldenDump)
{
    // All text sheets are checked against the golden file named text_sheets.
    CheckPictureFamily(TextCases(), "text_sheets");
}

// Adds the widths of frames from..to inclusive. Frames without a rectangle add 0.
int SumOfWidths(const FrameRecord* records, int from, int to)
{
    int sum = 0;
    for (int i = from; i <= to; ++i) sum += static_cast<int>(records[i].w);
    return sum;
}

// The widths are those of the texts: screens set one text after another by them.
TEST_F(TextLayoutTest, WidthListsAddUp)
{
    // lines counts the frames with a nonzero width among 0..last, and sum adds all their widths.
    struct Case {
        const char* name;
        void (*layout)();
        int id;
        int last;
        int lines;   // frames with a width
        int sum;
    };
    // For AccName, 18 * 100 stands for the eighteen frames 45..62. The spot entries check 45 and
    // 62 at width 100. ItemName has 21 lines because frames 21..31 are empty.
    const Case cases[] = {
        {"ItemName", SetItemNameFrameLayout, 50, 31, 21, 1442},
        {"SozaiName", SetSozaiNameFrameLayout, 47, 58, 59, 4496},
        {"AccName", SetAccNameFrameLayout, 52, 62, 63, 3948 + 18 * 100},
        {"ExpText", SetExpTextFrameLayout, 9, 31, 32, 2640},
        {"ClassName0", [] { SetClassNameFrameLayout(0); }, 51, 15, 16, 1798},
        {"ClassName1", [] { SetClassNameFrameLayout(1); }, 51, 15, 16, 1756},
        {"ClassName2", [] { SetClassNameFrameLayout(2); }, 51, 15, 16, 1770},
        {"ClassName3", [] { SetClassNameFrameLayout(3); }, 51, 15, 16, 1894},
        {"ClassName4", [] { SetClassNameFrameLayout(4); }, 51, 15, 16, 1846},
    };
    for (const Case& c : cases) {
        c.layout();
        const FrameRecord* r = RecordsOf(c.id);
        EXPECT_EQ(FramesWithWidth(r, c.last), c.lines) << c.name;
        EXPECT_EQ(SumOfWidths(r, 0, c.last), c.sum) << c.name;
    }
    // Only frames 0..24 are summed. Frame 24 is empty, so 0..23 are the 24 lines, and frames from
    // 25 start a second column at x 180.
    SetTextPlayingLevelFrameLayout();
    const FrameRecord* level = RecordsOf(58);
    EXPECT_EQ(SumOfWidths(level, 0, 24), 3194);
    EXPECT_EQ(FramesWithWidth(level, 24), 24);
}

TEST_F(TextLayoutTest, SpotEntries)
{
    // Each entry runs its layout and compares one frame's x, y, w and h, where all zeros means the
    // frame has no rectangle. For example, EnemySkillText's frames are 14 high: 72 * 14 = 1008, so
    // frame 72 ends at 1022 and frame 73 starts a new column at x 128, y 0.
    CheckSpots({
        {SetItemNameFrameLayout, 50, 0, {0, 0, 64, 15}},
        {SetItemNameFrameLayout, 50, 20, {0, 300, 50, 15}},
        {SetItemNameFrameLayout, 50, 21, {0, 0, 0, 0}},
        {SetSozaiNameFrameLayout, 47, 58, {0, 870, 98, 15}},
        {SetAccNameFrameLayout, 52, 44, {0, 660, 64, 15}},
        {SetAccNameFrameLayout, 52, 45, {0, 675, 100, 15}},
        {SetAccNameFrameLayout, 52, 62, {0, 930, 100, 15}},
        {SetExpTextFrameLayout, 9, 31, {0, 434, 118, 14}},
        {[] { SetClassNameFrameLayout(3); }, 51, 7, {0, 112, 86, 16}},
        {[] { SetClassNameFrameLayout(3); }, 51, 8, {0, 128, 128, 16}},
        {[] { SetClassNameFrameLayout(1); }, 51, 8, {0, 128, 116, 16}},
        {SetTextPlayingLevelFrameLayout, 58, 23, {0, 460, 128, 20}},
        {SetTextPlayingLevelFrameLayout, 58, 24, {0, 0, 0, 0}},
        {SetTextPlayingLevelFrameLayout, 58, 25, {180, 0, 20, 20}},
        {SetTextPlayingLevelFrameLayout, 58, 26, {180, 20, 76, 20}},
        {SetTextPlayingLevelFrameLayout, 58, 49, {180, 480, 76, 20}},
        {SetEnemySkillTextFrameLayout, 39, 72, {0, 1008, 112, 14}},
        {SetEnemySkillTextFrameLayout, 39, 73, {128, 0, 112, 14}},
        {SetEnemyNameFrameLayout, 48, 63, {0, 945, 112, 15}},
        {SetEnemyNameFrameLayout, 48, 64, {128, 0, 112, 15}},
        {SetTextCommonFrameLayout, 57, 71, {0, 994, 64, 14}},
        {SetTextCommonFrameLayout, 57, 72, {64, 0, 128, 14}},
        {SetTextCommonFrameLayout, 57, 215, {192, 994, 320, 14}},
        {SetAccExpFrameLayout, 89, 32, {256, 0, 256, 16}},
        {SetRollFrameLayout, 91, 0, {0, 0, 256, 960}},
        {SetRollFrameLayout, 91, 99, {0, 0, 0, 0}},
        {SetRollFrameLayout, 91, 101, {0, 992, 256, 32}},
        {SetTitleTextFrameLayout, 77, 111, {0, 990, 226, 18}},
        {SetTitleTextFrameLayout, 77, 112, {0, 0, 0, 0}},
        {SetSyegaShopTextFrameLayout, 103, 49, {0, 0, 0, 0}},
        {SetSyegaShopTextFrameLayout, 103, 89, {160, 546, 352, 14}},
        {SetDungeonListFrameLayout, 67, 9, {0, 0, 0, 0}},
        {SetDungeonListFrameLayout, 67, 10, {0, 480, 230, 32}},
        {SetEndingResultTextFrameLayout, 95, 10, {128, 32, 128, 32}},
        {SetEndingResultTextFrameLayout, 95, 13, {128, 128, 128, 32}},
        {SetSystemFrameLayout, 60, 3, {104, 20, 24, 20}},
        {SetSystemFrameLayout, 60, 13, {72, 40, 8, 12}},
        {SetSystemFrameLayout, 60, 16, {0, 64, 128, 28}},
        {SetBattleUiFrameLayout, 37, 6, {68, 0, 18, 16}},
        {SetBattleUiFrameLayout, 37, 10, {0, 120, 90, 4}},
        {SetBattleUiFrameLayout, 37, 17, {72, 16, 12, 12}},
        {SetBattleUiFrameLayout, 37, 19, {0, 0, 0, 0}},
        {SetCityTextFrameLayout, 66, 29, {160, 360, 160, 20}},
        {SetCityTextFrameLayout, 66, 55, {160, 152, 112, 24}},
        {SetCityTextFrameLayout, 66, 65, {160, 480, 160, 20}},
        {SetCityTextFrameLayout, 66, 76, {320, 480, 160, 20}},
        {SetDungeonResultTextFrameLayout, 49, 4, {0, 192, 256, 32}},
        {[] { SetBattleTextFrameLayout(38); }, 38, 8, {0, 112, 128, 16}},
    });
}

TEST_F(TextLayoutTest, RepeatedAndSharedTables)
{
    // Title text: frame 56 + k cuts the line of frame k.
    SetTitleTextFrameLayout();
    const FrameRecord* title = RecordsOf(77);
    // Frames 56..111 repeat the rectangles of 0..55 one for one. Frame 112 is the empty one in the
    // family check.
    for (int k = 0; k < 56; ++k) EXPECT_EQ(RectOf(title[56 + k]), RectOf(title[k])) << k;

    // The sheet without alpha shares the common text sheet's table.
    SetTextCommonFrameLayout();
    // Both layouts run first, so both tables exist before the 216 frames 0..215 are compared.
    SetTextNotAlphaFrameLayout();
    for (int i = 0; i <= 215; ++i) EXPECT_EQ(RectOf(RecordsOf(6)[i]), RectOf(RecordsOf(57)[i])) << i;
}

TEST_F(TextLayoutTest, ClassNamesOfAnUnknownCharacterDefineNoFrame)
{
    // Class names of character 0 fill slot 51 first. Then characters 5 and -1 must leave that slot
    // without frames.
    auto first = [] { SetClassNameFrameLayout(0); };
    CheckDefinesNoFrame(51, first, [] { SetClassNameFrameLayout(5); });
    CheckDefinesNoFrame(51, first, [] { SetClassNameFrameLayout(-1); });
}

// Alias ids that share a slot replace each other's frames: nothing of the longer table stays.
TEST_F(TextLayoutTest, ASheetLoadedIntoASharedSlotLeavesNothingOfThePreviousOne)
{
    SetCityTextFrameLayout();            // 77 frames in slot 44
    SetDungeonNameFrameLayout();         // 2 frames in the same slot
    const FrameRecord* r = RecordsOf(76);
    // Both ids resolve to the same records. The 2-frame layout must clear the city text's 77
    // frames rather than write over its first two.
    EXPECT_EQ(RecordsOf(66), r);
    // Across all 512 frames only two have a width.
    EXPECT_EQ(FramesWithWidth(r, 511), 2);
    EXPECT_EQ(RectOf(r[1]), (FrameRect{0, 16, 256, 32}));
}

// Layouts given a slot fill that slot (the loader passes each sheet's own).
TEST_F(TextLayoutTest, SlotLayoutsFillTheSlotTheyAreGiven)
{
    // Each slot is zeroed first, so the rectangle found can only have come from this call writing
    // into that slot.
    for (int slot : {44, 45, 46}) {
        std::memset(gFrameRecords[slot], 0, sizeof gFrameRecords[slot]);
        SetBattleCutInTextFrameLayout(slot);
        EXPECT_EQ(RectOf(gFrameRecords[slot][0]), (FrameRect{0, 0, 256, 64})) << slot;
    }
}

}  // namespace
