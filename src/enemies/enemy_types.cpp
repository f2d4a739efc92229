// The enemy type table, filled from its data file.
#include "enemies/enemy_types.h"

EnemyType gEnemyTypes[kEnemyTypes];
int gEnemyTypeCount;

namespace {

// The stated values of every type, without the drop chances.
EnemyType gStatedTypes[kEnemyTypes];

// Chosen by type number alone, with the 100-and-above test first: type 167 gives 4, type 67 gives
// 2, and type 68 gives 1.
int CategoryOf(int type)
{
    if (type >= 100) return 4;
    if (type == 30 || type == 34 || type == 67) return 2;
    return 1;
}

}  // namespace

void InitEnemyTypes()
{
    // Every type starts zeroed with no drops (id -1). A type that no row names keeps these values.
    for (EnemyType& t : gStatedTypes) {
        t = EnemyType{};
        t.accessoryDrops[0].id = t.accessoryDrops[1].id = -1;
        t.materialDrops[0].id = t.materialDrops[1].id = -1;
    }
    // Rows fill only the types they name. When two rows name the same type, the later one wins.
    for (const EnemyTypeRow& row : kEnemyTypeRows) {
        EnemyType& t = gStatedTypes[row.type];
        t.level = row.level;
        t.maxHp = row.maxHp;
        t.attack = row.attack;
        t.defence = row.defence;
        t.speed = row.speed;
        t.ailmentPower = row.ailmentPower;
        t.ailmentResist = row.ailmentResist;
        t.category = CategoryOf(row.type);
        t.reward2 = row.reward2;
        t.reward = row.reward;
        for (int k = 0; k < 2; ++k) {
            t.accessoryDrops[k].id = row.accessories[k];
            t.materialDrops[k].id = row.materials[k];
        }
    }
    // The spare values are written after the rows, so they land whether or not a row named that
    // type.
    for (const EnemyTypeSpare& s : kEnemySpareA) gStatedTypes[s.type].spareA = s.value;
    for (const EnemyTypeSpare& s : kEnemySpareB) gStatedTypes[s.type].spareB = s.value;
    // The stated table is complete at this point. The copy that callers read is built from it by
    // StoreEnemyTypes.
    StoreEnemyTypes();
}

void StoreEnemyTypes()
{
    static constexpr int kAccessoryChance[2] = {10, 2};
    static constexpr int kMaterialChance[2] = {50, 20};
    // gEnemyTypes is rebuilt wholly from the stated copy, so any change made to it since is lost.
    // The drop chances are reset for slots 0 and 1: accessories to 10 and 2, materials to 50 and
    // 20.
    for (int type = 0; type < kEnemyTypes; ++type) {
        EnemyType& t = gEnemyTypes[type];
        t = gStatedTypes[type];
        for (int k = 0; k < 2; ++k) {
            t.accessoryDrops[k].chance = kAccessoryChance[k];
            t.materialDrops[k].chance = kMaterialChance[k];
        }
    }
    gEnemyTypeCount = 128;
}

const EnemyType& GetEnemyType(int type)
{
    static const EnemyType kUndefined = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         {{-1, 10}, {-1, 2}}, {{-1, 50}, {-1, 20}}};
    // A type below 0 or from kEnemyTypes up gets a static record of zeros, with no drop ids but
    // the same chances, so every caller gets a usable reference.
    return type >= 0 && type < kEnemyTypes ? gEnemyTypes[type] : kUndefined;
}
