// The gathering at a floor's material points and the town's material requests. The random draws
// come in a fixed order (count, then one roll a pick; for a request dungeon, floor, the
// gathering, count and the reward's factor), so a seed replays the same results.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "platform/kit.h"
#include "state/state.h"
#include "state/tables_data.h"

FloorMaterial gFloorMaterials[kFloorMaterialEntries];
int gFloorMaterialCount;
int gFoundMaterials[kFloorMaterialEntries + 1];

namespace {

constexpr int kAnyMaterialDungeon = 5;   // no lists: every material is as likely
constexpr int kListedDungeon4Floors = 4; // dungeon 4's floors 4 and up share its last list
constexpr int kRequests = 4;
constexpr int kRewardLimit = 9999;

const FloorMaterialList* FindFloorList(int dungeon, int floor)
{
    if (dungeon == 4) floor = std::min(floor, kListedDungeon4Floors);
    for (const FloorMaterialList& list : kFloorMaterialLists)
        if (list.dungeon == dungeon && list.floor == floor) return &list;
    return nullptr;
}

// The last entry whose threshold the roll reaches, or -1.
int PickFromList(int roll)
{
    for (int j = gFloorMaterialCount - 1; j >= 0; --j)
        if (gFloorMaterials[j].threshold <= roll) return gFloorMaterials[j].material;
    return -1;
}

}  // namespace

void BuildFloorMaterialTable()
{
    for (FloorMaterial& entry : gFloorMaterials) entry = {-1, -1};
    gFloorMaterialCount = 0;
    if (const FloorMaterialList* list = FindFloorList(gDungeonNo, gFloorNo)) {
        for (int j = 0; j < kFloorMaterialEntries; ++j)
            gFloorMaterials[j] = {list->entries[j].material, list->entries[j].threshold};
        gFloorMaterialCount = list->length;
    }

    int picks = 2 + SysGetRand(2);
    int found = 0;
    if (gDungeonNo == kAnyMaterialDungeon) {
        picks = 1 + SysGetRand(3);
        for (int p = 0; p < picks; ++p) gFoundMaterials[found++] = SysGetRand(gMaterialCount - 1);
    } else {
        for (int p = 0; p < picks; ++p) {
            const int material = PickFromList(SysGetRand(99));
            if (material != -1) gFoundMaterials[found++] = material;
        }
    }
    gFoundMaterials[found] = -1;
}

int GetRequestUnitPrice(int material)
{
    for (const RequestPriceRow& row : kRequestPriceRows)
        if (material >= row.first && material <= row.last) return row.price;
    return kRequestPriceOther;
}

void MakeRequests()
{
    SaveSlot& slot = CurrentSaveSlot();
    for (int i = 0; i < kRequests; ++i) {
        Request& request = slot.requests[i];
        request.done = 0;

        const int dungeon = SysGetRand(4);
        int floor = SysGetRand(dungeon == 4 ? 4 : 3);
        // The first cleared floor from there on, wrapping over the dungeon's 8 places; floor 0
        // when none is cleared.
        int tries = 0;
        while (tries < 8 && *FloorRecordEntry(slot, FloorRecord::CLEARED, dungeon, floor) == 0) {
            floor = (floor + 1) % 8;
            ++tries;
        }
        if (tries == 8) floor = 0;

        gDungeonNo = dungeon;
        gFloorNo = floor;
        BuildFloorMaterialTable();
        request.material = gFoundMaterials[0];

        request.count = 1 + SysGetRand(4 + 2 * i);
        const int factor = 90 + SysGetRand(20);
        const int reward = request.count * GetRequestUnitPrice(request.material) * factor / 100;
        request.reward = std::min(reward, kRewardLimit);
    }
}

void ResetFloorMaterialGlobals()
{
    for (FloorMaterial& entry : gFloorMaterials) entry = {0, 0};
    gFloorMaterialCount = 0;
    for (int& m : gFoundMaterials) m = 0;
}
