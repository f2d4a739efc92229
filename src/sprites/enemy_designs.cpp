// The design an enemy type is drawn with: the one whose list of types names it.
#include "sprites/enemy_data.h"

const EnemyDesign* FindEnemyDesign(int type)
{
    for (const EnemyDesign& design : kEnemyDesignTable) {
        for (int t : design.types) {
            if (t >= 0 && t == type) return &design;
        }
    }
    return nullptr;
}
