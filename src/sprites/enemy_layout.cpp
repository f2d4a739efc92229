// The enemy pictures: one layout per floor with ordinary enemies, picked by picture number. The
// floor's picture is image id 29 (the enemy slot); each of its four blocks is its enemy type's
// design placed at the block's first frame and origin.
#include "sprites/enemy_data.h"
#include "sprites/sprites.h"

namespace {

constexpr int kEnemySheet = 29;

void RunEnemyPicture(const EnemyPicture& picture)
{
    FrameRunTable tables[kBlocksPerEnemyPicture] = {};
    for (int i = 0; i < kBlocksPerEnemyPicture; ++i) {
        const EnemyBlock& block = picture.blocks[i];
        const EnemyDesign* design = FindEnemyDesign(block.type);
        if (design != nullptr) tables[i] = PlaceRunTable(design->chains, block.first, block.x, block.y);
    }
    RunStagedLayout(kEnemySheet, picture.frames - 1, tables, kBlocksPerEnemyPicture);
}

// Layouts in the order of kEnemyPictureTable.
void (*const kEnemyLayouts[kEnemyPictureLayouts])() = {
    SetEnemyFrameLayout00, SetEnemyFrameLayout01, SetEnemyFrameLayout02, SetEnemyFrameLayout03,
    SetEnemyFrameLayout08, SetEnemyFrameLayout09, SetEnemyFrameLayout10, SetEnemyFrameLayout11,
    SetEnemyFrameLayout16, SetEnemyFrameLayout17, SetEnemyFrameLayout18, SetEnemyFrameLayout19,
    SetEnemyFrameLayout24, SetEnemyFrameLayout25, SetEnemyFrameLayout26, SetEnemyFrameLayout27,
    SetEnemyFrameLayout32, SetEnemyFrameLayout33, SetEnemyFrameLayout34, SetEnemyFrameLayout35,
    SetEnemyFrameLayout36,
};

}  // namespace

void SetEnemyFrameLayout00() { RunEnemyPicture(kEnemyPictureTable[0]); }
void SetEnemyFrameLayout01() { RunEnemyPicture(kEnemyPictureTable[1]); }
void SetEnemyFrameLayout02() { RunEnemyPicture(kEnemyPictureTable[2]); }
void SetEnemyFrameLayout03() { RunEnemyPicture(kEnemyPictureTable[3]); }
void SetEnemyFrameLayout08() { RunEnemyPicture(kEnemyPictureTable[4]); }
void SetEnemyFrameLayout09() { RunEnemyPicture(kEnemyPictureTable[5]); }
void SetEnemyFrameLayout10() { RunEnemyPicture(kEnemyPictureTable[6]); }
void SetEnemyFrameLayout11() { RunEnemyPicture(kEnemyPictureTable[7]); }
void SetEnemyFrameLayout16() { RunEnemyPicture(kEnemyPictureTable[8]); }
void SetEnemyFrameLayout17() { RunEnemyPicture(kEnemyPictureTable[9]); }
void SetEnemyFrameLayout18() { RunEnemyPicture(kEnemyPictureTable[10]); }
void SetEnemyFrameLayout19() { RunEnemyPicture(kEnemyPictureTable[11]); }
void SetEnemyFrameLayout24() { RunEnemyPicture(kEnemyPictureTable[12]); }
void SetEnemyFrameLayout25() { RunEnemyPicture(kEnemyPictureTable[13]); }
void SetEnemyFrameLayout26() { RunEnemyPicture(kEnemyPictureTable[14]); }
void SetEnemyFrameLayout27() { RunEnemyPicture(kEnemyPictureTable[15]); }
void SetEnemyFrameLayout32() { RunEnemyPicture(kEnemyPictureTable[16]); }
void SetEnemyFrameLayout33() { RunEnemyPicture(kEnemyPictureTable[17]); }
void SetEnemyFrameLayout34() { RunEnemyPicture(kEnemyPictureTable[18]); }
void SetEnemyFrameLayout35() { RunEnemyPicture(kEnemyPictureTable[19]); }
void SetEnemyFrameLayout36() { RunEnemyPicture(kEnemyPictureTable[20]); }

// The loader calls this only for 0..36; any other number, like a picture number of a floor
// without ordinary enemies, builds nothing and leaves the slot as it was.
void SetEnemyFrameLayout(int picture)
{
    if (picture < 0 || picture > kLastEnemyPicture) return;
    const int layout = kEnemyLayoutOfPicture[picture];
    if (layout >= kNoEnemyLayout) return;
    kEnemyLayouts[layout]();
}
