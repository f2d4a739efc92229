// The image ids: every picture LoadImage knows (ids 0..106), and the slots of the alias ids
// 64..122.
#include "shell/image_ids.h"
#include "shell/shell.h"
#include "sprites/sprites.h"

namespace {

// Adapters from the layouts' own signatures to the table's (slot, a).
template <void (*F)()> void Plain(int, int) { F(); }
// WithSlot hands the layout the resolved slot, so one layout serves several ids, as with ids 40,
// 41 and 42, whatever slot each one lands in.
template <void (*F)(int)> void WithSlot(int slot, int) { F(slot); }
// WithA hands the layout the number the caller passed as a; for these rows that number also fills
// a field of the file name.
template <void (*F)(int)> void WithA(int, int a) { F(a); }

void PlayerLayout(int slot, int a)
{
    gCurrentSheet = slot;
    if (a >= 0 && a <= 5) SetPlayerFrameLayout(a);
}

// The sheet is fixed at 29 whatever slot the id resolved to; an a outside 0..36 cuts no frames.
void EnemyLayout(int, int a)
{
    gCurrentSheet = 29;
    if (a >= 0 && a <= 36) SetEnemyFrameLayout(a);
}

// Passes 32, the id of this row, and ignores both the slot and a.
void BlockUpLayout(int, int)
{
    RunLayoutMember(32, SetBlockUpFrameLayout);
}

// Short names keep each table row on one line.
constexpr ImageFile TGA = ImageFile::TGA;
constexpr ImageFile WHOLE = ImageFile::JPG_WHOLE;
constexpr ImageFile CUT = ImageFile::JPG_CUT;
constexpr NameArgs NONE = NameArgs::NONE;
constexpr NameArgs A = NameArgs::A;
constexpr NameArgs AB = NameArgs::AB;
constexpr NameArgs L = NameArgs::L;
constexpr NameArgs LA = NameArgs::LA;
constexpr NameArgs LAB = NameArgs::LAB;
constexpr NameArgs LOGO = NameArgs::L_LOGO;

}  // namespace

// FindImageId scans this table from the start, so the rows may be in any order, but a repeated id
// would only ever find its first row. An id with no row, such as 4 or 8, makes LoadImage free its
// slot and load nothing. Each format needs exactly the %02d fields its NameArgs fills: id 24 with
// a 2 and b 1 names "img/Player02_01.tga". The two sizes matter only for jpg rows, because
// LoadJpgImage records them in the slot; TGA rows leave them 0.
const ImageIdEntry kImageIdTable[] = {
    {0, TGA, "img/Gradation.tga", NONE, 0, 0, Plain<SetGradationFrameLayout>},
    {1, TGA, "img/Gradation2.tga", NONE, 0, 0, Plain<SetGradation2FrameLayout>},
    {2, WHOLE, "img/bg%02d.jpg", A, 512, 256, nullptr},
    {3, WHOLE, "img/dbg%02d.jpg", A, 512, 256, nullptr},
    {5, TGA, "img/Window.tga", NONE, 0, 0, Plain<SetWindowFrameLayout>},
    {6, TGA, "img/%02d/TextNotAlpha.tga", L, 0, 0, Plain<SetTextNotAlphaFrameLayout>},
    {7, TGA, "img/%02d/CityTextTalk%02d.tga", LA, 0, 0, Plain<SetCityTextTalkFrameLayout>},
    {9, TGA, "img/%02d/ExpText.tga", L, 0, 0, Plain<SetExpTextFrameLayout>},
    {10, TGA, "img/TevLogo.tga", NONE, 0, 0, Plain<SetLogoFrameLayout>},
    {11, WHOLE, "img/%02d/TitleLogo%02d.jpg", LOGO, 512, 256, nullptr},
    {12, CUT, "img/ItemIcon.jpg", NONE, 128, 64, Plain<SetItemIconFrameLayout>},
    {13, TGA, "img/SozaiIcon.tga", NONE, 0, 0, Plain<SetSozaiIconFrameLayout>},
    {14, CUT, "img/CharaIcon.jpg", NONE, 128, 256, Plain<SetCharaIconFrameLayout>},
    {15, TGA, "img/%02d/ItemText.tga", L, 0, 0, Plain<SetItemTextFrameLayout>},
    {16, TGA, "img/%02d/EventText%02d.tga", LA, 0, 0, Plain<SetEventTextFrameLayout>},
    {19, TGA, "img/TitleCommon.tga", NONE, 0, 0, Plain<SetTitleCommonFrameLayout>},
    {20, TGA, "img/CityCommon.tga", NONE, 0, 0, Plain<SetCityCommonFrameLayout>},
    {21, TGA, "img/Block%02d.tga", A, 0, 0, CutBlockSheet},
    {22, TGA, "img/BlockIcon.tga", NONE, 0, 0, Plain<SetBlockIconFrameLayout>},
    {24, TGA, "img/Player%02d_%02d.tga", AB, 0, 0, PlayerLayout},
    {25, TGA, "img/Player%02d_%02d.tga", AB, 0, 0, PlayerLayout},
    {26, TGA, "img/Player%02d_%02d.tga", AB, 0, 0, PlayerLayout},
    {27, TGA, "img/Player%02d_%02d.tga", AB, 0, 0, PlayerLayout},
    {29, TGA, "img/Enemy%02d.tga", A, 0, 0, EnemyLayout},
    {31, TGA, "img/Effect.tga", NONE, 0, 0, Plain<SetEffectFrameLayout>},
    {32, TGA, "img/Block%02dup.tga", A, 0, 0, BlockUpLayout},
    {34, TGA, "img/Window2.tga", NONE, 0, 0, WithSlot<SetWindow2FrameLayout>},
    {35, TGA, "img/DownUI.tga", NONE, 0, 0, Plain<SetDownUiFrameLayout>},
    {37, TGA, "img/%02d/BattleUI01.tga", L, 0, 0, Plain<SetBattleUiFrameLayout>},
    {38, TGA, "img/%02d/BattleText%02d.tga", LA, 0, 0, WithSlot<SetBattleTextFrameLayout>},
    {39, TGA, "img/%02d/EnemySkillText.tga", L, 0, 0, Plain<SetEnemySkillTextFrameLayout>},
    {40, TGA, "img/Chara%02d.tga", A, 0, 0, WithSlot<SetCharaFrameLayout>},
    {41, TGA, "img/Chara%02d.tga", A, 0, 0, WithSlot<SetCharaFrameLayout>},
    {42, TGA, "img/Chara%02d.tga", A, 0, 0, WithSlot<SetCharaFrameLayout>},
    {44, TGA, "img/%02d/BattleCutInText%02d.tga", LA, 0, 0, WithSlot<SetBattleCutInTextFrameLayout>},
    {45, TGA, "img/%02d/BattleCutInText%02d.tga", LA, 0, 0, WithSlot<SetBattleCutInTextFrameLayout>},
    {46, TGA, "img/%02d/BattleCutInText%02d.tga", LA, 0, 0, WithSlot<SetBattleCutInTextFrameLayout>},
    {47, TGA, "img/%02d/SozaiName.tga", L, 0, 0, Plain<SetSozaiNameFrameLayout>},
    {48, TGA, "img/%02d/EnemyName.tga", L, 0, 0, Plain<SetEnemyNameFrameLayout>},
    {49, TGA, "img/%02d/DungeonResultText.tga", L, 0, 0, Plain<SetDungeonResultTextFrameLayout>},
    {50, TGA, "img/%02d/ItemName.tga", L, 0, 0, Plain<SetItemNameFrameLayout>},
    {51, TGA, "img/%02d/ClassName%02d.tga", LA, 0, 0, WithA<SetClassNameFrameLayout>},
    {52, TGA, "img/%02d/AccName.tga", L, 0, 0, Plain<SetAccNameFrameLayout>},
    {53, TGA, "img/Number.tga", NONE, 0, 0, Plain<SetNumberFrameLayout>},
    {54, TGA, "img/UI00.tga", NONE, 0, 0, Plain<SetUi00FrameLayout>},
    {57, TGA, "img/%02d/TextCommon.tga", L, 0, 0, Plain<SetTextCommonFrameLayout>},
    {58, TGA, "img/%02d/TextPlayingLevel.tga", L, 0, 0, Plain<SetTextPlayingLevelFrameLayout>},
    {60, TGA, "img/%02d/System.tga", L, 0, 0, Plain<SetSystemFrameLayout>},
    {64, TGA, "img/DataSelect.tga", NONE, 0, 0, Plain<SetDataSelectFrameLayout>},
    {65, WHOLE, "img/cbg%02d.jpg", A, 512, 256, nullptr},
    {66, TGA, "img/%02d/CityText.tga", L, 0, 0, Plain<SetCityTextFrameLayout>},
    {67, CUT, "img/%02d/DungeonList.jpg", L, 512, 512, Plain<SetDungeonListFrameLayout>},
    {68, TGA, "img/DungeonUI.tga", NONE, 0, 0, Plain<SetDungeonUiFrameLayout>},
    {69, WHOLE, "img/BattleStartBG%02d.jpg", A, 512, 256, nullptr},
    {70, TGA, "img/%02d/TitleUnderText.tga", L, 0, 0, WithSlot<SetUnderTextFrameLayout>},
    {71, TGA, "img/%02d/CityUnderText.tga", L, 0, 0, WithSlot<SetUnderTextFrameLayout>},
    {72, TGA, "img/Boss%02d.tga", A, 0, 0, WithA<SetBossFrameLayout>},
    {73, TGA, "img/RevengeCutIn%02d_00.tga", A, 0, 0, Plain<SetRevengeCutInFrameLayout>},
    {74, TGA, "img/RevengeCutIn%02d_01.tga", A, 0, 0, Plain<SetRevengeCutIn2FrameLayout>},
    {75, TGA, "img/%02d/RevengeCutInText%02d.tga", LA, 0, 0, Plain<SetRevengeCutInTextFrameLayout>},
    {76, TGA, "img/%02d/DName%02d.tga", LA, 0, 0, Plain<SetDungeonNameFrameLayout>},
    {77, TGA, "img/%02d/TitleText.tga", L, 0, 0, Plain<SetTitleTextFrameLayout>},
    {78, TGA, "img/BattleCutInCommon.tga", NONE, 0, 0, Plain<SetBattleCutInCommonFrameLayout>},
    {79, TGA, "img/BattleCutInChara%02d.tga", A, 0, 0, WithSlot<SetBattleCutInCharaFrameLayout>},
    {80, TGA, "img/BattleCutInChara%02d.tga", A, 0, 0, WithSlot<SetBattleCutInCharaFrameLayout>},
    {81, WHOLE, "img/%02d/MapView%02d.jpg", LA, 512, 256, nullptr},
    {82, WHOLE, "img/%02d/MapViewFloor%02d_%02d.jpg", LAB, 32, 32, nullptr},
    {83, TGA, "img/%02d/OpText%02d.tga", LA, 0, 0, WithSlot<SetOpTextFrameLayout>},
    {84, TGA, "img/%02d/OpText%02d.tga", LA, 0, 0, WithSlot<SetOpTextFrameLayout>},
    {85, TGA, "img/OpGraph.tga", NONE, 0, 0, Plain<SetOpGraphFrameLayout>},
    {86, TGA, "img/OpGraph2.tga", NONE, 0, 0, Plain<SetOpGraph2FrameLayout>},
    {87, TGA, "img/Chara%02d.tga", A, 0, 0, WithSlot<SetCharaFrameLayout>},
    {88, TGA, "img/Chara%02d.tga", A, 0, 0, WithSlot<SetCharaFrameLayout>},
    {89, TGA, "img/%02d/AccExp.tga", L, 0, 0, Plain<SetAccExpFrameLayout>},
    {90, WHOLE, "img/ClassChange%02d.jpg", A, 512, 128, nullptr},
    {91, TGA, "img/%02d/Roll.tga", L, 0, 0, Plain<SetRollFrameLayout>},
    {92, CUT, "img/EventCG%02d.jpg", A, 512, 1024, WithA<SetEventCgFrameLayout>},
    {93, TGA, "img/%02d/EndingText%02d.tga", LA, 0, 0, Plain<SetEndingTextFrameLayout>},
    {94, CUT, "img/EndingResultChara.jpg", NONE, 512, 256, Plain<SetEndingResultCharaFrameLayout>},
    {95, CUT, "img/%02d/EndingResultText.jpg", L, 256, 256, Plain<SetEndingResultTextFrameLayout>},
    {96, CUT, "img/%02d/ClearMessage.jpg", L, 128, 64, Plain<SetClearMessageFrameLayout>},
    {97, WHOLE, "img/%02d/Omake%02d.jpg", LA, 512, 256, nullptr},
    {98, TGA, "img/%02d/TextPlayingLevelExp.tga", L, 0, 0, Plain<SetTextPlayingLevelExpFrameLayout>},
    {99, TGA, "img/%02d/FloorNumber%02d.tga", LA, 0, 0, Plain<SetFloorNumberFrameLayout>},
    {100, WHOLE, "img/%02d/Manual%02d.jpg", LA, 512, 256, nullptr},
    {101, WHOLE, "img/%02d/SaveError.jpg", L, 512, 256, nullptr},
    {102, TGA, "img/%02d/BattleTextExp%02d.tga", LA, 0, 0, Plain<SetBattleTextExpFrameLayout>},
    {103, TGA, "img/%02d/TextSyegaShop.tga", L, 0, 0, Plain<SetSyegaShopTextFrameLayout>},
    {106, TGA, "img/Boss%02d_2.tga", A, 0, 0, WithA<SetBossSheet2FrameLayout>},
};
// The count follows the array, so adding a row needs no other change.
const int kImageIdTableCount = sizeof kImageIdTable / sizeof kImageIdTable[0];

namespace {

// Zeros pad the ids array; 0 can mark an unused place because every alias id lies in 64..122.
struct AliasRow {
    int slot;
    int ids[8];
};

// Pictures that are never needed at the same time share a slot under different ids.
constexpr AliasRow kAliasRows[] = {
    {2, {65, 81, 85, 94, 96, 101, 105, 107}},
    {3, {64, 67, 82, 86, 98, 108}},
    {4, {69, 78, 90, 92, 97, 103, 109}},
    {8, {70, 71, 89, 110}},
    {10, {104, 111}},
    {11, {112}},
    {16, {91, 93, 102, 113}},
    {17, {87, 95, 114}},
    {18, {88, 115}},
    {21, {116}},
    {29, {72}},
    {30, {106}},
    {36, {117}},
    {37, {118}},
    {40, {73, 79, 119}},
    {41, {74, 80, 120}},
    {42, {121}},
    {44, {66, 75, 76, 77, 83}},
    {45, {84}},
    {49, {122}},
    {51, {99}},
    {55, {68, 100}},
};

constexpr std::array<int8_t, 59> BuildAliasSlots()
{
    std::array<int8_t, 59> slots{};
    // Index i stands for alias id 64 + i; id 72, for example, is index 8, which the row for slot
    // 29 then sets to 29.
    for (int i = 0; i < 59; ++i) slots[i] = static_cast<int8_t>(64 + i);   // unlisted: itself
    for (const AliasRow& row : kAliasRows)
        for (int id : row.ids)
            if (id != 0) slots[id - 64] = static_cast<int8_t>(row.slot);
    return slots;
}

}  // namespace

// Built from kAliasRows, so moving an alias only needs a change to its row.
const std::array<int8_t, 59> kImageAliasSlots = BuildAliasSlots();
