// The static tables as the boot fills them: sums over whole tables and rows pinned at the ends
// and in the middle catch a value typed wrong or a row shifted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/game_fixture.h"

namespace {

// Each test starts from reset globals and a freshly filled set of tables; gEventId is set to 5
// first so BootValuesBesideTheTables can see the boot overwrite it with -1.
class StaticTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameGlobals();
        gEventId = 5;
        InitStaticTables();
    }
    // Resetting again after each test keeps the filled tables from carrying into whatever test
    // runs next.
    void TearDown() override { ResetGameGlobals(); }
};

// The entries of a recipe before its first end mark; every entry after it must be an end mark too.
template <class Entry>
int ListLength(const Entry (&list)[8], int Entry::*mark, int record)
{
    // Counts leading entries whose mark field is not -1, stopping at 8. With marks {3, 4, -1, -1,
    // ...} it returns 2. Every later entry is then checked to be -1, so a value after the first
    // end mark fails with its record and entry index.
    int n = 0;
    while (n < 8 && list[n].*mark != -1) ++n;
    for (int k = n; k < 8; ++k) EXPECT_EQ(list[k].*mark, -1) << "record " << record << " entry " << k;
    return n;
}

}  // namespace

TEST_F(StaticTables, BootValuesBesideTheTables)
{
    // SetUp put 5 here before InitStaticTables, so -1 proves the boot writes this value rather
    // than leaving it alone.
    EXPECT_EQ(gEventId, -1);
    EXPECT_EQ(gMaxLevel, 200);
    EXPECT_EQ(gItemCount, 21);
    EXPECT_EQ(gMaterialCount, 58);
    EXPECT_EQ(gAccessoryRecipeCount, 45);
    EXPECT_EQ(gActorSize[0], 32);
    EXPECT_EQ(gActorSize[1], 48);
    // 0.25 is exactly representable as a float, so an exact comparison is sound for both volumes.
    EXPECT_EQ(gBgmMasterVolume, 0.25f);
    EXPECT_EQ(gSeMasterVolume, 0.25f);
}

TEST_F(StaticTables, LevelTable)
{
    struct Row {
        int level, exp, hp;
    };
    // The rows pin both ends of the table and the band from 94 on, where base HP reaches 9999,
    // holds there, and then climbs again past 120 up to 16000 at 200.
    const Row rows[] = {
        {1, 0, 54},           {2, 136, 74},         {94, 1273912, 9660},  {95, 1318356, 9748},
        {96, 1349910, 9834},  {97, 1387223, 9921},  {98, 1424535, 9999},  {100, 1499160, 9999},
        {101, 1540000, 9999}, {120, 2300000, 9999}, {121, 2400000, 10000}, {130, 3300000, 10180},
        {131, 3400000, 10220}, {140, 4300000, 10580}, {141, 4500000, 10640}, {150, 6300000, 11180},
        {151, 6500000, 11260}, {160, 8300000, 11980}, {161, 8500000, 12080}, {180, 12300000, 13980},
        {181, 12700000, 14080}, {199, 19900000, 15880}, {200, 20000000, 16000},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(gLevelExp[r.level], r.exp) << "level " << r.level;
        EXPECT_EQ(gLevelBaseHp[r.level], r.hp) << "level " << r.level;
    }
    // Row 0 is not a playable level and must stay zero in both columns.
    EXPECT_EQ(gLevelExp[0], 0);
    EXPECT_EQ(gLevelBaseHp[0], 0);

    // The sums are split so a mistyped value shows up in the lower or upper half. Levels 101..200
    // alone must give 811,531,444 - 40,431,444 = 771,100,000 EXP and 1,654,895 - 463,495 =
    // 1,191,400 HP.
    int64_t expSum = 0, hpSum = 0, listedExp = 0, listedHp = 0;
    for (int level = 0; level <= 200; ++level) {
        expSum += gLevelExp[level];
        hpSum += gLevelBaseHp[level];
        if (level <= 100) {
            listedExp += gLevelExp[level];
            listedHp += gLevelBaseHp[level];
        }
        // The check starts at 2 because levels 0 and 1 both hold 0 EXP, and a strict comparison
        // there would fail.
        if (level >= 2) {
            EXPECT_GT(gLevelExp[level], gLevelExp[level - 1]) << "level " << level;
        }
        // This is the capped plateau: levels 98 through 120 all hold 9999, and 121 is the first
        // row with 10000.
        if (level >= 98 && level <= 120) {
            EXPECT_EQ(gLevelBaseHp[level], 9999) << "level " << level;
        }
    }
    EXPECT_EQ(listedExp, 40431444);
    EXPECT_EQ(listedHp, 463495);
    EXPECT_EQ(expSum, 811531444);
    EXPECT_EQ(hpSum, 1654895);
}

TEST_F(StaticTables, LevelTableUsesTwoStagingArraysAsScratch)
{
    // Every element of all eight staging arrays is first set to 7, so any slot the level table
    // writes or clears can be told apart from an untouched one.
    FrameStaging& s = gFrameStaging;
    for (int i = 0; i < 2048; ++i) {
        s.duration[i] = s.offsetX[i] = s.offsetY[i] = s.next[i] = 7;
        s.w[i] = s.h[i] = s.x[i] = s.y[i] = 7.0f;
    }
    InitLevelTable();
    // In the lower 1024 slots, duration carries the EXP column and offsetX the HP column for
    // levels 0..200, and both hold zero above 200. The other two int arrays and all four float
    // arrays are zeroed.
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(s.offsetY[i], 0) << i;
        ASSERT_EQ(s.next[i], 0) << i;
        ASSERT_EQ(s.w[i] + s.h[i] + s.x[i] + s.y[i], 0.0f) << i;
        ASSERT_EQ(s.duration[i], i <= 200 ? gLevelExp[i] : 0) << i;
        ASSERT_EQ(s.offsetX[i], i <= 200 ? gLevelBaseHp[i] : 0) << i;
    }
    EXPECT_EQ(s.duration[1024], 7);   // the upper halves are not the level table's
    // The last float slot still holding 7 shows that the float arrays' upper halves are left alone
    // as well.
    EXPECT_EQ(s.y[2047], 7.0f);
}

TEST_F(StaticTables, Characters)
{
    const char* names[5] = {"アル", "パペルネ", "ルディ", "ストイ", "マリ"};
    // life, power, speed, evasion, accuracy, magic, vitality, magic defence
    const int base[5][8] = {{40, 39, 33, 42, 0, 33, 0, 0},
                            {48, 37, 40, 46, 0, 23, 0, 0},
                            {45, 44, 38, 44, 0, 34, 0, 0},
                            {37, 44, 34, 35, 0, 30, 0, 0},
                            {35, 34, 25, 33, 0, 37, 0, 0}};
    for (int ch = 0; ch < 5; ++ch) {
        EXPECT_EQ(std::string(gCharacters[ch].name), names[ch]);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(gCharacters[ch].base[k], base[ch][k]) << ch << " " << k;
    }
    // Slots 5..7 exist in the array but hold no character: empty name and all-zero stats.
    for (int ch = 5; ch < 8; ++ch) {
        EXPECT_EQ(gCharacters[ch].name[0], 0);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(gCharacters[ch].base[k], 0);
    }
}

TEST_F(StaticTables, StatNamesAndClassBonuses)
{
    const char* names[8] = {"ライフ", "力", "素早さ", "回避", "命中", "魔力", "体力", "魔防"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(std::string(gStatNames[k]), names[k]);
    // Each class row is a pair of bonuses. Row 0 is zero, and the last row gives 30 to both.
    const int bonuses[8][2] = {{0, 0}, {10, 5}, {5, 10}, {20, 10}, {10, 20}, {20, 10}, {10, 20}, {30, 30}};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(gClassBonuses[c][0], bonuses[c][0]) << c;
        EXPECT_EQ(gClassBonuses[c][1], bonuses[c][1]) << c;
    }
}

TEST_F(StaticTables, Skills)
{
    const int costs[5][8] = {{5, 25, 50, 50, 80, 50, 80, 50},
                             {5, 25, 25, 50, 60, 50, 20, 80},
                             {5, 35, 50, 50, 50, 75, 50, 75},
                             {5, 35, 50, 50, 75, 75, 75, 100},
                             {5, 25, 50, 50, 80, 80, 80, 80}};
    for (int ch = 0; ch < 5; ++ch) {
        // Each character has 32 skill slots. Slots 0..7 are real skills with the costs above, slot
        // kSpecialSkill is named but costs nothing, and every other slot is blank.
        for (int k = 0; k < 32; ++k) {
            const Skill& s = gSkills[ch][k];
            if (k < 8) {
                EXPECT_EQ(s.cost, costs[ch][k]) << ch << " " << k;
                EXPECT_NE(s.name[0], 0) << ch << " " << k;
            } else if (k == kSpecialSkill) {
                EXPECT_EQ(s.cost, 0) << ch;
                EXPECT_NE(s.name[0], 0) << ch;
            } else {
                EXPECT_EQ(s.cost, 0) << ch << " " << k;
                EXPECT_EQ(s.name[0], 0) << ch << " " << k;
            }
        }
    }
    EXPECT_EQ(std::string(gSkills[0][0].name), "アイスアロー");
    EXPECT_EQ(std::string(gSkills[2][3].name), "いただくにゃん！");
    EXPECT_EQ(std::string(gSkills[4][7].name), "無気力の薬");
    EXPECT_EQ(std::string(gSkills[1][kSpecialSkill].name), "ミラージュクロウ");
    EXPECT_EQ(std::string(gSkills[3][kSpecialSkill].name), "いでよ！ちびストイ！");
}

TEST_F(StaticTables, Items)
{
    const int prices[21] = {500,   1000,  1000,  5000,   500,    5000,   15000,
                            5000,  10000, 30000, 3000,   8000,   20000,  50000,
                            50000, 100000, 100000, 200000, 10000, 25000, 300000};
    // Short aliases keep the 21-entry target table on one line; the four field-only items come
    // first.
    const int L = ItemTarget::ONE_LIVING, O = ItemTarget::ONE_ANY, AL = ItemTarget::ALL_LIVING,
            A = ItemTarget::ALL, R = ItemTarget::RANDOM, F = ItemTarget::FIELD_ONLY;
    const int targets[21] = {F, F, F, F, L, L, L, AL, AL, AL, L, AL, O, O, A, A, O, A, L, AL, R};
    int64_t priceSum = 0;
    for (int t = 0; t < 21; ++t) {
        EXPECT_EQ(gItems[t].price, prices[t]) << t;
        EXPECT_EQ(gItems[t].target, targets[t]) << t;
        priceSum += gItems[t].price;
    }
    // The price total catches a mistyped price that the per-row loop might still let through if
    // the expected array were edited along with it.
    EXPECT_EQ(priceSum, 939000);
    EXPECT_EQ(std::string(gItems[0].name), "エスケープ");
    EXPECT_EQ(std::string(gItems[10].name), "デバフ");
    EXPECT_EQ(std::string(gItems[20].name), "ランダム");
}

TEST_F(StaticTables, MaterialsAndTheirSynthesis)
{
    int recipes = 0, entries = 0, idSum = 0, countSum = 0;
    // Records from 58 up to kMaterialRecords must be empty: no name and no synthesis entries.
    for (int m = 0; m < kMaterialRecords; ++m) {
        const SynthesisEntry* e = gMaterials[m].synthesis;
        int n = ListLength(gMaterials[m].synthesis, &SynthesisEntry::material, m);
        if (m >= 58) {
            EXPECT_EQ(n, 0) << m;
            EXPECT_EQ(gMaterials[m].name[0], 0) << m;
            continue;
        }
        EXPECT_NE(gMaterials[m].name[0], 0) << m;
        // A material counts as a recipe only if it has at least one entry; 16 of the 58 do.
        recipes += n > 0;
        for (int k = 0; k < n; ++k) {
            // Synthesis only ever builds on materials with lower ids.
            EXPECT_GE(e[k].material, 0) << m;
            EXPECT_LT(e[k].material, m) << m;
            EXPECT_GT(e[k].count, 0) << m;
            ++entries;
            idSum += e[k].material;
            countSum += e[k].count;
        }
    }
    EXPECT_EQ(recipes, 16);
    EXPECT_EQ(entries, 38);
    EXPECT_EQ(idSum, 683);
    EXPECT_EQ(countSum, 108);

    // One each of 0..5, 14..18 and 26..32.
    const int firsts[3][3] = {{6, 0, 6}, {19, 14, 5}, {33, 26, 7}};
    for (const auto& f : firsts)
        for (int k = 0; k < f[2]; ++k) {
            EXPECT_EQ(gMaterials[f[0]].synthesis[k].material, f[1] + k) << f[0];
            EXPECT_EQ(gMaterials[f[0]].synthesis[k].count, 1) << f[0];
        }
    // The coin chain: ten of the previous coin at each step.
    for (int m = 8; m <= 13; ++m) {
        // For example, material 8 takes ten of 7, and so on up to 13, which takes ten of 12. The
        // -1 in the second slot shows each coin has a single ingredient.
        EXPECT_EQ(gMaterials[m].synthesis[0].material, m - 1);
        EXPECT_EQ(gMaterials[m].synthesis[0].count, 10);
        EXPECT_EQ(gMaterials[m].synthesis[1].material, -1);
    }
    // Material 39 breaks the run pattern: its first two ingredients are 38 and then 6.
    EXPECT_EQ(gMaterials[39].synthesis[0].material, 38);
    EXPECT_EQ(gMaterials[39].synthesis[1].material, 6);
    EXPECT_EQ(std::string(gMaterials[0].name), "ムーンフラワー");
    EXPECT_EQ(std::string(gMaterials[29].name), "ライトブルーオーブ");
    EXPECT_EQ(std::string(gMaterials[57].name), "クリスタルピース");
}

TEST_F(StaticTables, AccessoryRecipes)
{
    int entries = 0, accessoryEntries = 0, idSum = 0, countSum = 0;
    for (int a = 0; a < kAccessoryRecipeRecords; ++a) {
        const Ingredient* e = gAccessoryRecipes[a].ingredients;
        int n = ListLength(gAccessoryRecipes[a].ingredients, &Ingredient::kind, a);
        if (a >= 45) {
            EXPECT_EQ(n, 0) << a;
            continue;
        }
        // Every real accessory recipe combines at least two ingredients.
        EXPECT_GT(n, 1) << a;
        EXPECT_NE(gAccessoryRecipes[a].name[0], 0) << a;
        for (int k = 0; k < n; ++k) {
            // This is an ASSERT because the id bound on the next check depends on the kind. An
            // unknown kind would make that bound meaningless.
            ASSERT_TRUE(e[k].kind == IngredientKind::MATERIAL || e[k].kind == IngredientKind::ACCESSORY);
            // Accessories are made from accessories with lower ids only.
            EXPECT_LT(e[k].id, e[k].kind == IngredientKind::MATERIAL ? 58 : a) << a;
            EXPECT_GE(e[k].id, 0) << a;
            EXPECT_GT(e[k].count, 0) << a;
            ++entries;
            accessoryEntries += e[k].kind;
            idSum += e[k].id;
            countSum += e[k].count;
        }
    }
    EXPECT_EQ(entries, 142);
    EXPECT_EQ(accessoryEntries, 29);
    EXPECT_EQ(idSum, 3736);
    EXPECT_EQ(countSum, 632);

    struct Pin {
        int accessory, k, kind, id, count;
    };
    const int M = IngredientKind::MATERIAL, A = IngredientKind::ACCESSORY;
    // A kind of -1 pins the end mark of a recipe: accessory 0 has two ingredients, and accessory
    // 44 has four.
    const Pin pins[] = {
        {0, 0, M, 56, 2},  {0, 1, M, 41, 2},  {0, 2, -1, 0, 0},
        {6, 0, A, 2, 1},   {6, 1, A, 5, 1},   {6, 2, M, 12, 1}, {6, 3, M, 33, 1}, {6, 4, M, 6, 1},
        {20, 0, A, 18, 2}, {20, 1, M, 36, 10}, {20, 2, M, 12, 1},
        {24, 2, M, 46, 30},
        {44, 0, M, 39, 5}, {44, 1, M, 35, 5}, {44, 2, M, 23, 5}, {44, 3, A, 20, 5}, {44, 4, -1, 0, 0},
    };
    for (const Pin& p : pins) {
        const Ingredient& e = gAccessoryRecipes[p.accessory].ingredients[p.k];
        EXPECT_EQ(e.kind, p.kind) << p.accessory << " " << p.k;
        // End-mark entries carry no id or count worth comparing, so only their kind is checked.
        if (p.kind == -1) continue;
        EXPECT_EQ(e.id, p.id) << p.accessory << " " << p.k;
        EXPECT_EQ(e.count, p.count) << p.accessory << " " << p.k;
    }
    EXPECT_EQ(std::string(gAccessoryRecipes[0].name), "ドクキョヒ");
    EXPECT_EQ(std::string(gAccessoryRecipes[22].name), "彩碧色のシェガー");
    EXPECT_EQ(std::string(gAccessoryRecipes[44].name), "狂想者の宴");
}
