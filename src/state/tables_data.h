// The rows the static tables are filled from at boot (data only, in static_tables_data.cpp and
// recipes_data.cpp). Private to the game state: everyone else reads the filled tables.
#pragma once

#include "state/state.h"

struct CharacterRow {
    const char* name;
    int life, power, speed, evasion, magic;   // the stats that carry values
};

struct SkillRow {
    const char* name;
    int cost;
    int target = 0;   // SkillTarget
};

struct ItemRow {
    const char* name;
    int price;
    int target;
};

// A recipe line ends at its first entry with count 0 (rows list only the entries they use).
struct SynthesisRow {
    int material;
    int count;
};

struct MaterialRow {
    const char* name;
    SynthesisRow synthesis[8];
};

struct IngredientRow {
    int kind;
    int id;
    int count;
};

struct AccessoryRecipeRow {
    const char* name;
    IngredientRow ingredients[8];
};

constexpr int kMaterials = 58;
constexpr int kAccessoryRecipes = 45;
constexpr int kListedLevels = 100;   // levels 1..100 are listed; 101..200 follow rules

// Skill rows 0..7 are the character's skills, row 8 its special move.
constexpr int kSkillRows = 9;

extern const CharacterRow kCharacterRows[kPlayableCharacters];
extern const char* const kStatNameRows[kStatKinds];
extern const int kClassBonusRows[8][2];
extern const SkillRow kSkillTable[kPlayableCharacters][kSkillRows];
extern const int kLevelRows[kListedLevels][2];   // experience, base HP of levels 1..100
extern const ItemRow kItemRows[kItems];
extern const MaterialRow kMaterialRows[kMaterials];
extern const AccessoryRecipeRow kAccessoryRecipeRows[kAccessoryRecipes];

// The material list of one floor. Entries not written stay -1; an entry may lie past the list's
// length (copied with the list, never picked).
struct FloorMaterialRow {
    int material = -1;
    int threshold = -1;
};

struct FloorMaterialList {
    int dungeon;
    int floor;    // dungeon 4's last row serves its floor 4 and every floor above
    int length;
    FloorMaterialRow entries[kFloorMaterialEntries];
};

struct RequestPriceRow {
    int first, last;   // materials first..last
    int price;         // gold a piece
};

constexpr int kFloorListCount = 21;
constexpr int kRequestPriceRowCount = 18;
constexpr int kRequestPriceOther = 30;

extern const FloorMaterialList kFloorMaterialLists[kFloorListCount];
extern const RequestPriceRow kRequestPriceRows[kRequestPriceRowCount];
