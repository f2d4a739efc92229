// Moving and sizing actors, directions between them, and the turn display's sort.
//
// Stored results are rounded to 32-bit floats; sums and products are formed in double precision.
#include <cmath>

#include "battle/battle.h"
#include "platform/kit.h"
#include "shell/shell.h"

// Set by SetVelocityByAngle for a given angle and by every direction computed through AngleOf; a
// random angle leaves it unchanged.
int gLastAngle;

static float Add(float a, double b)
{
    return static_cast<float>(static_cast<double>(a) + b);
}

void RemoveEffects(int kind, int variant)
{
    for (int s = 0; s < gActorCount; ++s) {
        const Actor& a = gActors[s];
        // A negative variant removes every effect of the kind, whatever its variant.
        if (a.type == ActorType::EFFECT && a.kind == kind && (variant < 0 || a.variant == variant))
            ClearActor(s);
    }
}

void MoveActor(int slot, float dx, float dy)
{
    // Both edges and the centre move by the same amount, so the box keeps its size and the centre
    // stays midway between the edges.
    Actor& a = gActors[slot];
    a.left = Add(a.left, dx);
    a.centerX = Add(a.centerX, dx);
    a.right = Add(a.right, dx);
    a.top = Add(a.top, dy);
    a.centerY = Add(a.centerY, dy);
    a.bottom = Add(a.bottom, dy);
}

// Resizes one axis of the box around its centre: half the size, truncated, on each side.
static void SetExtent(float& low, float& centre, float& high, int size)
{
    // A width of 7 at centre 10 gives half 3, edges 7 and 13 and centre 10; an odd size therefore
    // loses one pixel.
    int half = size / 2;
    low = Add(centre, -half);
    high = Add(centre, half);
    centre = static_cast<float>((static_cast<double>(low) + high) * 0.5);
}

void SetActorWidth(int width, int slot)
{
    Actor& a = gActors[slot];
    SetExtent(a.left, a.centerX, a.right, width);
}

void SetActorHeight(int height, int slot)
{
    Actor& a = gActors[slot];
    SetExtent(a.top, a.centerY, a.bottom, height);
}

int ActorsOverlap(int a, int b)
{
    const Actor& p = gActors[a];
    const Actor& q = gActors[b];
    // Actors whose active value is 0 or less never overlap; edges that only touch count as
    // overlapping.
    if (p.active <= 0 || q.active <= 0) return 0;
    return q.right >= p.left && q.left <= p.right && q.bottom >= p.top && q.top <= p.bottom;
}

float DyToTarget(int slot)
{
    // Positive when the actor's centre has a larger y than the target combatant's centre.
    return Add(gActors[slot].centerY, -static_cast<double>(gActors[gTargetCombatant].centerY));
}

float MaxFloat(float a, float b)
{
    return b >= a ? b : a;
}

float MinFloat(float a, float b)
{
    return b <= a ? b : a;
}

void ScaleVelocity(int slot, float factor)
{
    Actor& a = gActors[slot];
    a.velX = static_cast<float>(static_cast<double>(a.velX) * factor);
    a.velY = static_cast<float>(static_cast<double>(a.velY) * factor);
}

static int WrapAngle(int angle)
{
    return ((angle % 256) + 256) % 256;
}

void SetVelocityByAngle(int angle, float speed, int slot)
{
    int a;
    // -9999 asks for a random direction, which does not update gLastAngle.
    if (angle == -9999) {
        a = SysGetRand(255);
    } else {
        // Wraps into 0..255: -1 becomes 255 and 300 becomes 44.
        a = WrapAngle(angle);
        gLastAngle = a;
    }
    gActors[slot].velX = static_cast<float>(static_cast<double>(gCosTable[a]) * speed);
    gActors[slot].velY = static_cast<float>(static_cast<double>(gSinTable[a]) * speed);
}

// The direction of (dx, dy) in 1/256 turn; directions within 1/256 turn of +x on either side
// give 0.
static int AngleOf(float dy, float dx)
{
    float t = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    // Truncation happens before wrapping; dy 1 and dx 0 give an atan2 of about 1.5708 and so 64, a
    // quarter turn.
    int n = static_cast<int>(static_cast<double>(t) / static_cast<double>(6.2831855f) * 256.0);
    n = WrapAngle(n);
    gLastAngle = n;
    return n;
}

int AngleBetween(int a, int b)
{
    float dy = Add(gActors[a].centerY, -static_cast<double>(gActors[b].centerY));
    float dx = Add(gActors[a].centerX, -static_cast<double>(gActors[b].centerX));
    return AngleOf(dy, dx);
}

void MoveToward(int slot, int target, float speed)
{
    int n = AngleBetween(slot, target);
    // AngleBetween(slot, target) points from the target to the actor, so the negative speed sends
    // the actor toward the target.
    SetVelocityByAngle(n, -speed, slot);
}

void AccelerateToward(int slot, int target, float factor)
{
    // With the arguments swapped, the angle points from the actor to the target, and the table
    // entries times factor are added to the current velocity.
    int n = AngleBetween(target, slot);
    Actor& a = gActors[slot];
    a.velX = static_cast<float>(static_cast<double>(a.velX) +
                                static_cast<double>(gCosTable[n]) * factor);
    a.velY = static_cast<float>(static_cast<double>(a.velY) +
                                static_cast<double>(gSinTable[n]) * factor);
}

void AimAtPoint(int slot, float speed, int px, int py)
{
    const Actor& a = gActors[slot];
    float dy = Add(static_cast<float>(py), -static_cast<double>(a.centerY));
    float dx = Add(static_cast<float>(px), -static_cast<double>(a.centerX));
    // The angle points from the actor to the point, so a positive speed heads the actor there.
    SetVelocityByAngle(AngleOf(dy, dx), speed, slot);
}

// Quicksort with Hoare partitioning; the order it leaves equal keys in is what the turn display
// shows, so the steps stay exactly these.
void SortPairs(int keys[], int values[], int lo, int hi)
{
    // Sorts keys[lo..hi] in ascending order, both ends included, and moves each value with its
    // key; the left part is sorted by recursion and the right part by looping again.
    while (lo < hi) {
        int i = lo;
        int j = hi;
        int p = keys[(lo + hi) / 2];
        for (;;) {
            while (keys[i] < p) ++i;
            while (p < keys[j]) --j;
            if (i >= j) break;
            int k = keys[i];
            keys[i] = keys[j];
            keys[j] = k;
            int v = values[i];
            values[i] = values[j];
            values[j] = v;
            ++i;
            --j;
        }
        if (lo < i - 1) SortPairs(keys, values, lo, i - 1);
        if (!(j + 1 < hi)) return;
        lo = j + 1;
    }
}
