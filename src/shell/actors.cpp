// The actor table: 256 sprite objects, the slot rule of spawning and the per-frame update.
#include <cstring>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

// Slots are used from 0 upward; several loops below stop at gActorCount, not at the end of this
// table.
Actor gActors[kActorSlots];
// One past the highest active slot, as last set by CountActors; 0 when no actor is active.
int gActorCount;
// Stamped into every actor at spawn, so MayEndCurrentAction can tell actors spawned under the
// current serial from older ones.
int gActionSerial;

void ClearActor(int slot)
{
    // Zeroes the whole record, active included, so TakeActorSlot treats the slot as free again.
    std::memset(&gActors[slot], 0, sizeof(Actor));
}

void ClearActorScratch(int slot)
{
    // Only the script scratch values are reset; position, frame, timers and active are kept.
    std::memset(gActors[slot].scriptInts, 0, sizeof gActors[slot].scriptInts);
    std::memset(gActors[slot].scriptFloats, 0, sizeof gActors[slot].scriptFloats);
}

void ClearAllActors()
{
    std::memset(gActors, 0, sizeof gActors);
}

static bool IsPartyType(int type)
{
    return type >= ActorType::PARTY && type <= ActorType::PARTY + 3;
}

// Slot 0 is only for the first three party positions; effects asked from slot 0 start at 10;
// slot 255 is recycled when everything below it is taken, unless it holds an effect that must
// live on (then a new effect gets no slot: -1).
static int TakeActorSlot(int firstSlot, int type)
{
    if (firstSlot < 0) firstSlot = 0;
    if (firstSlot > 255) firstSlot = 255;
    int s = firstSlot;
    for (;;) {
        // Only types 24, 25 and 26 may take slot 0; any other type asking for it starts its search
        // at 1.
        if (s == 0 && type != 24 && type != 25 && type != 26) s = 1;
        // With a first slot above 0, an effect may land below 10.
        if (type == ActorType::EFFECT && firstSlot == 0 && s < 10) {
            s = 10;
        } else if (s == 255) {
            // Slot 255 is cleared and then found free, so the search always ends here. For
            // example, with slots 10 to 254 all taken, an effect from slot 0 evicts 255's occupant
            // when MayRecycleForEffect allows it.
            if (type == ActorType::EFFECT && !MayRecycleForEffect(255)) return -1;
            ClearActor(255);
        }
        if (gActors[s].active == 0) return s;
        ++s;
    }
}

int SpawnActor(int firstSlot, int type, float x, float y, int kind, int variant, int param,
               int owner)
{
    int s = TakeActorSlot(firstSlot, type);
    if (s < 0) return -1;
    // Clears the slot even when it was already free, so no field from an earlier actor survives.
    ClearActor(s);
    Actor& a = gActors[s];
    a.left = a.right = a.centerX = a.anchorX = x;
    a.top = a.bottom = a.centerY = a.anchorY = y;
    // A negative owner leaves the owner at the 0 from the clear.
    if (owner >= 0) a.owner = owner;
    a.kind = kind;
    a.variant = variant;
    a.param = param;
    a.type = type;
    a.scale = a.scaleX = a.scaleY = 1.0f;
    a.alpha = 255;
    a.layered = 0;
    a.active = 1;
    a.actionSerial = gActionSerial;
    if (IsPartyType(type)) {
        a.facing = 1;
        SetActorWidth(16, s);
        SetActorHeight(16, s);
        a.layered = 1;
    } else if (type == ActorType::ENEMY) {
        // Enemies and effects start at frame -1, which DrawActors skips until their script sets a
        // frame.
        a.frame = -1;
        SetActorWidth(gActorSize[0], s);
        SetActorHeight(gActorSize[1], s);
    } else if (type == ActorType::EFFECT) {
        a.frame = -1;
    }
    return s;
}

// True only while gActionSerial still has the value it had when this actor was spawned.
bool MayEndCurrentAction(int slot)
{
    const Actor& a = gActors[slot];
    return a.actionSerial == gActionSerial;
}

int SpawnEffectNear(int radius, int source, int kind, int variant, int param)
{
    const int r = SysGetRand(radius);
    const int angle = SysGetRand(255);
    const Actor& from = gActors[source];
    // Polar offset from the source's centre: gCosTable and gSinTable indexed by the random angle,
    // times the random radius, summed in double and rounded to float.
    const float x = static_cast<float>(static_cast<double>(gCosTable[angle]) * r + from.centerX);
    const float y = static_cast<float>(static_cast<double>(gSinTable[angle]) * r + from.centerY);
    return SpawnActor(0, ActorType::EFFECT, x, y, kind, variant, param, 0);
}

int SpawnEffectAt(int source, int owner, int param, int kind, int variant)
{
    return SpawnActor(0, ActorType::EFFECT, gActors[source].centerX, gActors[source].centerY, kind,
               variant, param, owner);
}

// Box edges and centre move together, so width and height stay constant; the anchor is never
// moved.
void MoveActors()
{
    for (int s = 0; s < gActorCount; ++s) {
        Actor& a = gActors[s];
        if (a.active <= 0) continue;
        if (a.velX != 0.0f) {
            a.left = static_cast<float>(static_cast<double>(a.left) + a.velX);
            a.right = static_cast<float>(static_cast<double>(a.right) + a.velX);
            a.centerX = static_cast<float>(static_cast<double>(a.centerX) + a.velX);
        }
        if (a.velY != 0.0f) {
            a.top = static_cast<float>(static_cast<double>(a.top) + a.velY);
            a.bottom = static_cast<float>(static_cast<double>(a.bottom) + a.velY);
            a.centerY = static_cast<float>(static_cast<double>(a.centerY) + a.velY);
        }
    }
}

void CountActors()
{
    gActorCount = 0;
    // For example, with only slots 3 and 40 active the count becomes 41, and gaps below it are
    // visited anyway.
    for (int s = 0; s < kActorSlots; ++s)
        if (gActors[s].active > 0) gActorCount = s + 1;
}

static void RunBehaviour(int s)
{
    const Actor& a = gActors[s];
    // The effect dispatch takes the kind first and the slot second, unlike the other two.
    if (IsPartyType(a.type))
        RunMemberActions(s, a.kind);
    else if (a.type == ActorType::ENEMY)
        RunEnemyActions(s, a.kind);
    else if (a.type == ActorType::EFFECT)
        RunEffectActions(a.kind, s);
}

void UpdateActors()
{
    // Moving comes before the recount and the scripts, so each script sees this frame's positions.
    MoveActors();
    CountActors();
    for (int s = 0; s < gActorCount; ++s) {
        if (gActors[s].active <= 0) {
            // Slot 0 is left untouched when inactive; any other inactive slot is wiped.
            if (s != 0) ClearActor(s);
            continue;
        }
        RunBehaviour(s);
        Actor& a = gActors[s];
        if (a.gravity != 0.0f) {
            // Each update adds gravity times 0.3 to the fall speed, capped at 20; with gravity 1
            // the speed climbs from 0 to the cap in 67 updates.
            a.velY = static_cast<float>(static_cast<double>(a.velY) +
                                        static_cast<double>(a.gravity) * static_cast<double>(0.3f));
            if (a.velY > 20.0f) a.velY = 20.0f;
        }
        // An actor that deactivated itself in its script is cleared at once, slot 0 included, and
        // its timers do not advance.
        if (a.active > 0) {
            ++a.actionTime;
            ++a.lifeTime;
            ++a.frameTime;
        } else {
            ClearActor(s);
        }
    }
}

void SetActorBox(int slot, float x, float y)
{
    Actor& a = gActors[slot];
    // -0.01 for a coordinate means return to the anchor instead of using the given value.
    a.centerX = x == -0.01f ? a.anchorX : x;
    a.centerY = y == -0.01f ? a.anchorY : y;
    SetActorWidth(16, slot);
    SetActorHeight(16, slot);
}
