// Drawing the actors into the upper view: each actor's frame placed by its offsets, animated along
// its sheet's frame chain, scaled, rotated, mirrored and stacked; four bosses drawn as composites
// of extra frames and of the effect actors that belong to them. The boss timelines rely on C's
// integer division and remainder (truncating, the remainder taking the dividend's sign).
#include <algorithm>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"

namespace {

constexpr int kSecondBossSheet = 106;   // the last boss's second sheet
constexpr int kBodyPartsOf107 = 115;    // effect kinds that make up bosses
constexpr int kFallingPartsOf122 = 136;

// Where DrawActor places the actor and what it draws with.
struct ActorDraw {
    Actor* a;
    int slot;
    int sheet;
    float x, y;   // the draw point: the actor's position moved by the frame's offsets
};

void DrawOwnFrame(const ActorDraw& d, float x, float y, int frame)
{
    const Actor& a = *d.a;
    DrawFrameRotatedXY(x, y, a.scaleX * a.scale, a.scaleY * a.scale, a.angle, d.sheet, frame,
                       a.facing);
}

// A part (an effect actor belonging to the boss) drawn with its own scales, angle and facing at
// its own centre.
void DrawPartFrame(const Actor& part, int sheet, int frame)
{
    DrawFrameRotatedXY(part.centerX, part.centerY, part.scaleX * part.scale,
                       part.scaleY * part.scale, part.angle, sheet, frame, part.facing);
}

// The effect actors of a kind among slots 4 .. gActorCount - 1.
template <class Fn> void ForEachPart(int kind, Fn fn)
{
    for (int s = 4; s < gActorCount && s < kActorSlots; ++s) {
        Actor& part = gActors[s];
        if (part.type == ActorType::EFFECT && part.kind == kind) fn(part);
    }
}

bool IsEnemyKind(const Actor& a, int kind)
{
    return a.type == ActorType::ENEMY && a.kind == kind;
}

// Guardian 103 in its special attack: the frame of the blast around it, or -1.
int BlastFrameOf103(const Actor& a)
{
    if (!IsEnemyKind(a, 103) || a.frame < 16 || a.frame > 19 || a.action != EnemyAction::SPECIAL)
        return -1;
    int e = 66 + (a.actionTime - 31) / 4;
    return e >= 0 && e <= 70 ? e : -1;
}

// The last boss's falling parts, drawn from its second sheet at twice the size; param 0 behind
// it, 1 in front.
void DrawFallingPartsOf122(const ActorDraw& d, int param)
{
    const Actor& a = *d.a;
    if (d.slot != 4 || a.alpha == 0 || a.action != EnemyAction::DEFEATED ||
        gBattleEnemyTypes[0] != 122)
        return;
    ForEachPart(kFallingPartsOf122, [&](const Actor& part) {
        if (part.param != param) return;
        int frame = std::min(76, 70 + part.actionTime / 4);
        DrawFrameRotated(static_cast<int>(part.centerX), static_cast<int>(part.centerY), 2.0f, 0,
                         kSecondBossSheet, frame, 0);
    });
}

// The parts of guardian 115 for its current action, from the enemy sheet.
void DrawPartsOf115(const ActorDraw& d)
{
    const Actor& a = *d.a;
    if (d.slot != 4 || gBattleEnemyTypes[0] != 115) return;
    int variant;
    switch (a.action) {
    case EnemyAction::IDLE: variant = 3; break;
    case EnemyAction::SPECIAL: variant = 9; break;
    case EnemyAction::ENTRANCE: variant = 10; break;
    default: return;
    }
    ForEachPart(EffectKind::EFFECT_BOSS_PART, [&](const Actor& part) {
        if (part.variant != variant || !IsSlotFrame(ActorType::ENEMY, part.frame)) return;
        const FrameRecord& r = gFrameRecords[ActorType::ENEMY][part.frame];
        DrawFrameRotatedXY(part.centerX - r.offsetX, part.centerY + r.offsetY, 1.0f, 1.0f, 0,
                           ActorType::ENEMY, part.frame, 0);
    });
}

// The body parts of guardian 107; `front` selects the ones drawn after its body.
void DrawBodyPartsOf107(const ActorDraw& d, bool front)
{
    const Actor& a = *d.a;
    if (!IsEnemyKind(a, 107)) return;
    if (!front && a.frame == 47) return;
    ForEachPart(kBodyPartsOf107, [&](const Actor& part) {
        if (part.alpha == 0) return;
        bool inFront = part.variant < 3 || a.frame == 47;
        if (inFront != front) return;
        int cycle = (part.actionTime / 5) % 10;
        DrawPartFrame(part, d.sheet, front ? std::max(60, 56 + cycle) : std::max(66, 62 + cycle));
    });
}

// The extra frame of guardian 103 by its current frame, with its place; false when none.
bool ExtraFrameOf103(const Actor& a, int* e, int* dx, int* dy)
{
    int f = a.frame;
    *dx = -16;
    *dy = 32;
    if (f == 0 || f == 1) {
        *e = f + 30;
    } else if (f == 2) {
        *e = 32 + a.frameTime / 5;
    } else if (f == 3) {
        *e = 39;
    } else if (f == 4) {
        *e = 40 + a.frameTime / 5;
    } else if (f >= 7 && f <= 10) {
        *e = a.actionTime >= 81 ? 50 + ((a.actionTime - 81) / 5) % 8
                                : 46 + ((a.actionTime - 61) / 5) % 10;
        *dx = 16;
        *dy = -16;
    } else if (f == 11) {
        *e = 58 + (a.lifeTime / 5) % 8;
        *dx = -48;
        *dy = 48;
    } else if (f >= 16 && f <= 19) {
        *e = a.actionTime < 45 ? f + 55 : 75 + ((a.actionTime - 45) / 5) % 8;
        *dx = -80;
        *dy = *e < 75 ? 32 : 64;
    } else {
        return false;
    }
    return true;
}

void DrawCompositesBehind(const ActorDraw& d)
{
    const Actor& a = *d.a;
    int blast = BlastFrameOf103(a);
    if (blast >= 0) DrawOwnFrame(d, d.x - 64, d.y + 64, blast);
    DrawBodyPartsOf107(d, false);
    if (IsEnemyKind(a, 107) && a.frame == 47)
        DrawOwnFrame(d, d.x - 30, d.y + 36 + (a.actionTime / 20) % 2, 49);
    DrawFallingPartsOf122(d, 0);
    DrawPartsOf115(d);
}

void DrawCompositesInFront(const ActorDraw& d)
{
    const Actor& a = *d.a;
    DrawFallingPartsOf122(d, 1);
    DrawBodyPartsOf107(d, true);
    if (IsEnemyKind(a, 107) && a.frame == 47) {
        DrawOwnFrame(d, d.x + 4, d.y + 66, 43 + (a.actionTime / 15) % 4);
        DrawOwnFrame(d, d.x - 20, d.y + 40 + (a.actionTime / 20) % 2, 48);
    }
    int e, dx, dy;
    if (IsEnemyKind(a, 103) && ExtraFrameOf103(a, &e, &dx, &dy)) DrawOwnFrame(d, d.x + dx, d.y + dy, e);
    int blast = BlastFrameOf103(a);
    if (blast >= 0) DrawOwnFrame(d, d.x - 4, d.y + 70, blast);
}

// Advances the animation: a battle participant standing idle animates twice as fast while its
// speed is raised and half as fast while it is lowered.
void AdvanceAnimation(Actor& a, int slot, int sheet, const FrameRecord& r)
{
    int t = a.frameTime;
    if (sheet != ActorType::EFFECT && a.action == 0 && slot >= 0 && slot <= 14) {
        if (gCombatants[slot].up[2] > 0)
            t *= 2;
        else if (gCombatants[slot].down[2] > 0)
            t /= 2;
    }
    if (t >= r.duration && a.frame > -1) {
        a.frame = r.next >= 0 ? r.next : a.frame + 1;
        a.frameTime = 0;
    }
}

}  // namespace

void DrawActors(int typeFilter)
{
    // Slot 5 is drawn after slot 6, so it lies on top.
    const int firstSlots[7] = {0, 1, 2, 3, 4, 6, 5};
    int count = std::max(7, std::min(gActorCount, kActorSlots));
    for (int i = 0; i < count; ++i) {
        int slot = i < 7 ? firstSlots[i] : i;
        const Actor& a = gActors[slot];
        if (a.frame < 0) continue;
        if (typeFilter > 0 && a.type != typeFilter) continue;
        if (a.centerX < -64 || a.centerX > 464 || a.centerY < -64 || a.centerY > 464) continue;
        if (a.active <= 0) continue;
        DrawActor(a.centerX, a.centerY, a.type, a.frame, slot);
    }
}

void DrawActor(float x, float y, int type, int frame, int slot)
{
    if (!IsActorSlot(slot)) return;
    Actor& a = gActors[slot];
    int sheet = a.sheet != 0 ? a.sheet : type;
    if (!IsSlotFrame(sheet, frame)) return;
    const FrameRecord& r = gFrameRecords[sheet][frame];

    ActorDraw d;
    d.a = &a;
    d.slot = slot;
    d.sheet = sheet;
    d.x = a.facing != 0 ? x + r.offsetX : x - r.offsetX;   // the x offset is not scaled
    d.y = y + r.offsetY * a.scale;

    AdvanceAnimation(a, slot, sheet, r);
    DrawCompositesBehind(d);
    if (d.x >= -50 && d.x <= 450 && d.y >= -50 && d.y <= 270) {
        int copies = 0;
        if (a.layered == 1)
            copies = a.alpha <= 0 ? 0 : std::min(a.alpha / 32, 8);
        else if (a.alpha > 0)
            copies = 1;
        for (int i = 0; i < copies; ++i) DrawOwnFrame(d, d.x, d.y, frame);
    }
    DrawCompositesInFront(d);
}
