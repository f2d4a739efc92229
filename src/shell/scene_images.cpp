// The picture sets of the scenes: each scene loads what it needs into the image slots and blanks
// the pictures of the scene it leaves, so the same slots serve the title, town, dungeon and battle.
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// LoadImage of each id with its first number (the second is always 0).
struct ImageLoad {
    int id;
    int a;
};

template <size_t N> void LoadAll(const ImageLoad (&loads)[N])
{
    for (const ImageLoad& l : loads) LoadImage(l.id, l.a, 0);
}

template <size_t N> void BlankAll(const int (&ids)[N])
{
    for (int id : ids) BlankImageSlot(id);
}

int LeaderCharacter()
{
    return CurrentSaveSlot().party[0];
}

}  // namespace

void LoadCommonImages()
{
    const ImageLoad loads[] = {{58, 0}, {0, 0},  {1, 0},  {70, 0}, {39, 0}, {57, 0},
                               {14, 0}, {12, 0}, {15, 0}, {50, 0}, {48, 0}, {31, 0},
                               {53, 0}, {5, 0},  {34, 0}, {54, 0}, {9, 0},  {47, 0},
                               {52, 0}, {13, 0}, {35, 0}, {6, 0},  {60, 0}, {22, 0}};
    LoadAll(loads);
}

void LoadDungeonImages()
{
    gFinalBossForm = 0;
    const int blanks[] = {3, 76, 8, 87, 88};   // the town's pictures
    BlankAll(blanks);
    const ImageLoad loads[] = {{2, gDungeonNo},
                               {37, 0},
                               {68, 0},
                               {69, LeaderCharacter()},
                               {21, gDungeonNo},
                               {32, gDungeonNo},
                               {49, 0},
                               {99, gDungeonNo},
                               {29, 8 * gDungeonNo + gFloorNo}};
    LoadAll(loads);
}

void LoadTownImages()
{
    ClearAllActors();
    const int blanks[] = {70, 64, 29, 21, 99, 38, 49};   // title and dungeon pictures
    BlankAll(blanks);
    const ImageLoad loads[] = {{20, 0}, {66, 0}, {67, 0}, {65, 0},
                               {71, 0}, {87, LeaderCharacter()}, {88, 6}, {7, 3}};
    LoadAll(loads);
}

void LoadTitleImages()
{
    ClearAllActors();
    const int blanks[] = {2, 3, 64, 29, 21, 99, 87, 88, 49};
    BlankAll(blanks);
    const ImageLoad loads[] = {{77, 0}, {70, 0}};
    LoadAll(loads);
}

void LoadBattleCutInImages()
{
    ClearAllActors();
    const ImageLoad loads[] = {{78, 0}, {79, 0},  {80, 10 + gDungeonNo},
                               {44, 99}, {45, 0}, {46, 10 + gDungeonNo}};
    LoadAll(loads);
}

void LoadPartyImages()
{
    const SaveSlot& record = CurrentSaveSlot();
    int count = GetPartySize();   // also stores the count in gPartySize
    for (int i = 0; i < count; ++i) LoadImage(24 + i, record.party[i], 0);
}
