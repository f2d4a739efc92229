// Helpers the enemy and effect scripts share: the enemy box, the timeline of a fleeing enemy, the
// lingering end of an effect, and where status icons sit above each kind of actor.
#include <cstring>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// Status icon offsets by character id or enemy type; kinds not listed use (-10, -10).
struct IconOffsetEntry {
    int kind;
    IconOffset offset;
};
constexpr IconOffsetEntry kIconOffsets[] = {
    {0, {-16, -6}},    {42, {-16, -6}},   {1, {-20, -10}},   {31, {-20, -10}},
    {54, {-20, -10}},  {64, {-20, -10}},  {71, {-20, -10}},  {106, {-20, -10}},
    {8, {-16, -10}},   {33, {-16, -10}},  {13, {-16, -16}},  {80, {-16, -16}},
    {101, {-16, -16}}, {30, {-20, -30}},  {105, {-20, -30}}, {117, {-20, -30}},
    {32, {-16, 4}},    {45, {-16, 4}},    {34, {-18, -10}},  {114, {-18, -10}},
    {37, {-14, -6}},   {69, {-14, -6}},   {38, {-10, -20}},  {46, {-10, -20}},
    {39, {-16, -8}},   {49, {-16, -8}},   {58, {-20, -20}},  {60, {-20, -20}},
    {83, {-20, -20}},  {104, {-20, -20}}, {112, {-20, -20}}, {70, {-30, -10}},
    {102, {-30, -10}}, {120, {-30, -10}}, {103, {-50, -8}},  {107, {-54, -12}},
    {111, {-34, -12}}, {115, {-20, -42}}, {122, {-36, -10}},
};

}  // namespace

void SetEnemyBox(int slot, float x, float y)
{
    if (!IsActorSlot(slot)) return;
    Actor& a = gActors[slot];
    a.centerX = x == -0.01f ? a.anchorX : x;
    a.centerY = y == -0.01f ? a.anchorY : y;
    SetActorWidth(gActorSize[0], slot);
    SetActorHeight(gActorSize[1], slot);
}

void RunEnemyVanish(int slot, int rise)
{
    if (slot < 0 || slot >= kCombatants) return;
    Actor& a = gActors[slot];
    if (a.actionTime == 1) {
        PlaySe(37, -1.0f);
        SpawnActor(0, ActorType::EFFECT, a.centerX, a.centerY - rise,
                   EffectKind::EFFECT_VANISH_CLOUD, 0, 0, 0);
    }
    if (a.actionTime == 10) {
        // The enemy has left: no reward, no further turns, no longer drawn.
        Combatant& c = gCombatants[slot];
        c.hp = 0;
        c.gone = 1;
        std::memset(c.up, 0, sizeof c.up);
        std::memset(c.down, 0, sizeof c.down);
        a.alpha = 0;
        LeaveTurnOrder(slot);
        ClearActorScratch(slot);
        gLastFallenEnemy = slot;
    }
    if (a.actionTime < gActionExtraWait + 20) gBattlePhaseTimer = 1;
    if (a.actionTime == gActionExtraWait + 20) {
        gEnemyActionRunning = 0;
        CheckEnemiesDefeated(slot);
    }
}

void TickActorVanish(int slot)
{
    if (!IsActorSlot(slot)) return;
    Actor& a = gActors[slot];
    if (a.linger == 0) return;
    ++a.linger;
    a.alpha = 0;
    a.tightCull = 0;
    ScaleVelocity(slot, 0.0f);
    if (a.linger >= gActionExtraWait) {
        bool current = MayEndCurrentAction(slot);
        ClearActor(slot);
        if (current) {
            gEnemyActionRunning = 0;
            gEffectRunning = 0;
        }
    }
}

IconOffset GetStatusIconOffset(int kind)
{
    for (const IconOffsetEntry& e : kIconOffsets)
        if (e.kind == kind) return e.offset;
    return {-10, -10};
}
