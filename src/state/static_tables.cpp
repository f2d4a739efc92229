// Filling the static tables at boot, in the one order the rest of the boot relies on.
#include <cstring>

#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/tables_data.h"

Character gCharacters[kCharacterRecords];
char gStatNames[kStatKinds][64];
int gClassBonuses[8][2];
Skill gSkills[kPlayableCharacters][kSkillsPerCharacter];
Item gItems[kItems];
int gItemCount;
int gActorSize[2];
float gBgmMasterVolume;
float gSeMasterVolume;
int gLevelExp[kMaxLevel + 1];
int gLevelBaseHp[kMaxLevel + 1];
int gMaxLevel;
Material gMaterials[kMaterialRecords];
int gMaterialCount;
AccessoryRecipe gAccessoryRecipes[kAccessoryRecipeRecords];
int gAccessoryRecipeCount;

namespace {

// Zero-fills the whole buffer, then copies at most N - 1 characters, so every name ends in a zero
// byte and a longer source is cut to N - 1 characters.
template <size_t N>
void CopyName(char (&to)[N], const char* from)
{
    std::memset(to, 0, N);
    std::strncpy(to, from, N - 1);
}

}  // namespace

void InitCharacters()
{
    // Only characters 0..4 can be played; 5..7 exist so that loops over every character id read
    // a record, and they stay empty.
    std::memset(gCharacters, 0, sizeof gCharacters);
    for (int ch = 0; ch < kPlayableCharacters; ++ch) {
        const CharacterRow& row = kCharacterRows[ch];
        Character& c = gCharacters[ch];
        CopyName(c.name, row.name);
        c.base[StatKind::LIFE] = row.life;
        c.base[StatKind::POWER] = row.power;
        c.base[StatKind::SPEED] = row.speed;
        c.base[StatKind::EVASION] = row.evasion;
        c.base[StatKind::MAGIC] = row.magic;
    }
}

void InitSkillsAndStatNames()
{
    std::memset(gSkills, 0, sizeof gSkills);
    for (int ch = 0; ch < kPlayableCharacters; ++ch) {
        for (int row = 0; row < kSkillRows; ++row) {
            const SkillRow& from = kSkillTable[ch][row];
            // Table rows 0..7 fill skills 0..7, and each row from 8 on is written to slot 16, the
            // special move, so the last such row is the one kept; slots 8..15 and 17..31 stay
            // empty from the memset.
            Skill& to = gSkills[ch][row < 8 ? row : kSpecialSkill];
            CopyName(to.name, from.name);
            to.cost = from.cost;
            to.target = from.target;
        }
    }
    for (int k = 0; k < kStatKinds; ++k) CopyName(gStatNames[k], kStatNameRows[k]);
    // Copies the 8 x 2 table byte for byte, so kClassBonusRows must have the same int layout and
    // at least that many bytes.
    std::memcpy(gClassBonuses, kClassBonusRows, sizeof gClassBonuses);
    gActorSize[0] = 32;
    gActorSize[1] = 48;
}

void InitLevelTable()
{
    // The level pairs are staged in two of the frame staging arrays (cleared first, like every
    // layout expects them) and then copied out.
    FrameStaging& s = gFrameStaging;
    // Clears entries 0..1023 of all eight staging arrays; entry 0 is never written below, so
    // gLevelExp[0] and gLevelBaseHp[0] come out 0.
    for (int i = 0; i < 1024; ++i) {
        s.duration[i] = s.offsetX[i] = s.offsetY[i] = s.next[i] = 0;
        s.w[i] = s.h[i] = s.x[i] = s.y[i] = 0.0f;
    }
    int* exp = s.duration;
    int* hp = s.offsetX;
    for (int level = 1; level <= kListedLevels; ++level) {
        exp[level] = kLevelRows[level - 1][0];
        hp[level] = kLevelRows[level - 1][1];
    }
    // Level 120 needs 1,540,000 + 40,000 x 19 = 2,300,000 experience and level 121 needs
    // 2,400,000; level 199 needs 12,700,000 + 400,000 x 18 = 19,900,000, and level 200 needs
    // 20,000,000.
    for (int L = kListedLevels + 1; L <= kMaxLevel; ++L) {
        if (L <= 120)
            exp[L] = 1540000 + 40000 * (L - 101);
        else if (L <= 140)
            exp[L] = 2400000 + 100000 * (L - 121);
        else if (L <= 180)
            exp[L] = 4500000 + 200000 * (L - 141);
        else if (L <= 199)
            exp[L] = 12700000 + 400000 * (L - 181);
        else
            exp[L] = 20000000;

        // Level 130 gets 10,000 + 20 x 9 = 10,180, level 131 gets 10,220, and level 161 gets
        // 12,080; level 199 gets 12,080 + 100 x 38 = 15,880, and level 200 gets 16,000.
        if (L <= 120)
            hp[L] = 9999;
        else if (L <= 130)
            hp[L] = 10000 + 20 * (L - 121);
        else if (L <= 140)
            hp[L] = 10220 + 40 * (L - 131);
        else if (L <= 150)
            hp[L] = 10640 + 60 * (L - 141);
        else if (L <= 160)
            hp[L] = 11260 + 80 * (L - 151);
        else if (L <= 199)
            hp[L] = 12080 + 100 * (L - 161);
        else
            hp[L] = 16000;
    }
    // Copies levels 0..200 out of the staging arrays; duration and offsetX are left holding the
    // level data, not zero.
    for (int level = 0; level <= kMaxLevel; ++level) {
        gLevelExp[level] = exp[level];
        gLevelBaseHp[level] = hp[level];
    }
    gMaxLevel = kMaxLevel;
}

void InitItems()
{
    std::memset(gItems, 0, sizeof gItems);
    for (int t = 0; t < kItems; ++t) {
        CopyName(gItems[t].name, kItemRows[t].name);
        gItems[t].price = kItemRows[t].price;
        gItems[t].target = kItemRows[t].target;
    }
    gItemCount = kItems;
}

void InitMaterials()
{
    std::memset(gMaterials, 0, sizeof gMaterials);
    // Every synthesis entry starts at -1, so a material whose row lists nothing reads as found
    // only, and a shorter recipe ends at its first -1.
    for (Material& m : gMaterials)
        for (SynthesisEntry& e : m.synthesis) e.material = -1;
    for (int id = 0; id < kMaterials; ++id) {
        const MaterialRow& row = kMaterialRows[id];
        CopyName(gMaterials[id].name, row.name);
        // Copying stops at the first entry whose count is 0; any row entries after it are not
        // copied, and those places stay -1.
        for (int k = 0; k < 8 && row.synthesis[k].count != 0; ++k)
            gMaterials[id].synthesis[k] = {row.synthesis[k].material, row.synthesis[k].count};
    }
    gMaterialCount = kMaterials;
}

void InitAccessoryRecipes()
{
    std::memset(gAccessoryRecipes, 0, sizeof gAccessoryRecipes);
    for (AccessoryRecipe& r : gAccessoryRecipes)
        for (Ingredient& e : r.ingredients) e.kind = IngredientKind::NONE;
    for (int id = 0; id < kAccessoryRecipes; ++id) {
        const AccessoryRecipeRow& row = kAccessoryRecipeRows[id];
        CopyName(gAccessoryRecipes[id].name, row.name);
        // Stops at the first ingredient with count 0, so the entries after it stay NONE.
        for (int k = 0; k < 8 && row.ingredients[k].count != 0; ++k) {
            const IngredientRow& e = row.ingredients[k];
            gAccessoryRecipes[id].ingredients[k] = {e.kind, e.id, e.count};
        }
    }
    gAccessoryRecipeCount = kAccessoryRecipes;
}

int MaterialIconFrame(int material)
{
    // The first id of each icon's range; ids from 46 on share the last icon.
    static constexpr int kFirstIds[] = {7, 14, 20, 26, 36, 40, 46};
    // Counts the range starts the id has reached: material 13 reaches only 7 and gets frame 1, 46
    // and above reach all seven and get frame 7, and any id below 7 gets frame 0.
    int frame = 0;
    for (int first : kFirstIds)
        if (material >= first) ++frame;
    return frame;
}

void InitStaticTables()
{
    ResetEvent();
    SetDefaultKeyConfig();
    InitColours();
    InitLevelTable();
    InitEnemyTypes();
    InitMaterials();
    InitAccessoryRecipes();
    InitSkillsAndStatNames();
    InitCharacters();
    InitItems();
    // Both master volumes are set to 0.25 after every table is filled.
    gBgmMasterVolume = 0.25f;
    gSeMasterVolume = 0.25f;
}

void ResetStaticTableGlobals()
{
    // Returns every table to zero bytes, so synthesis entries read as material 0 and ingredients
    // as kind MATERIAL rather than as ended lists until InitMaterials and InitAccessoryRecipes run
    // again.
    std::memset(gCharacters, 0, sizeof gCharacters);
    std::memset(gStatNames, 0, sizeof gStatNames);
    std::memset(gClassBonuses, 0, sizeof gClassBonuses);
    std::memset(gSkills, 0, sizeof gSkills);
    std::memset(gItems, 0, sizeof gItems);
    gItemCount = 0;
    gActorSize[0] = gActorSize[1] = 0;
    gBgmMasterVolume = gSeMasterVolume = 0.0f;
    std::memset(gLevelExp, 0, sizeof gLevelExp);
    std::memset(gLevelBaseHp, 0, sizeof gLevelBaseHp);
    gMaxLevel = 0;
    std::memset(gMaterials, 0, sizeof gMaterials);
    gMaterialCount = 0;
    std::memset(gAccessoryRecipes, 0, sizeof gAccessoryRecipes);
    gAccessoryRecipeCount = 0;
}
