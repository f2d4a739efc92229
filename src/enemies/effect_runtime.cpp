// Effect actors: the behaviour script of each kind, the culling of effects that left the view,
// and the one spawn every effect goes through.
#include <array>

#include "enemies/effect_scripts.h"
#include "enemies/script.h"

int gScriptSlot = -1;

namespace {

namespace Trait {
enum : int {
    ENDS_ACTION = 2,   // writes 0 to an action flag at its end: never recycled meanwhile
    KEPT = 4,          // never recycled: the floor-cleared orb and the bosses' pieces and parts
};
}

struct EffectEntry {
    // null: a kind with no script (23, 30, 63, 90, 131, 134, 135, 149, 151, 160, 161, and 181,
    // which nothing spawns): nothing runs, the actor keeps what its spawner gave it
    void (*run)(int slot);
    int traits;
};

// Kind 136 is drawn by the actor drawing of a falling boss; it has no script and lives 41 frames.
void ExpireBossDebris(int slot)
{
    Script e(slot);
    if (e.After(40)) e.Free();
}

constexpr std::array<EffectEntry, kEffectKinds> MakeEffectTable()
{
    std::array<EffectEntry, kEffectKinds> t{};
    constexpr void (*common[53])(int) = {
        RunEffect000, RunEffect001, RunEffect002, RunEffect003, RunEffect004, RunEffect005,
        RunEffect006, RunEffect007, RunEffect008, RunEffect009, RunEffect010, RunEffect011,
        RunEffect012, RunEffect013, RunEffect014, RunEffect015, RunEffect016, RunEffect017,
        RunEffect018, RunEffect019, RunEffect020, RunEffect021, RunEffect022, nullptr,
        RunEffect024, RunEffect025, RunEffect026, RunEffect027, RunEffect028, RunEffect029,
        nullptr,      RunEffect031, RunEffect032, RunEffect033, RunEffect034, RunEffect035,
        RunEffect036, RunEffect037, RunEffect038, RunEffect039, RunEffect040, RunEffect041,
        RunEffect042, RunEffect043, RunEffect044, RunEffect045, RunEffect046, RunEffect047,
        RunEffect048, RunEffect049, RunEffect050, RunEffect051, RunEffect052,
    };
    for (int k = 0; k < 53; ++k) t[k].run = common[k];
    constexpr void (*enemySkills[60])(int) = {
        RunEffect053, RunEffect054, RunEffect055, RunEffect056, RunEffect057, RunEffect058,
        RunEffect059, RunEffect060, RunEffect061, RunEffect062, nullptr,      RunEffect064,
        RunEffect065, RunEffect066, RunEffect067, RunEffect068, RunEffect069, RunEffect070,
        RunEffect071, RunEffect072, RunEffect073, RunEffect074, RunEffect075, nullptr,
        nullptr,      RunEffect078, RunEffect079, RunEffect080, RunEffect081, RunEffect082,
        RunEffect083, RunEffect084, RunEffect085, RunEffect086, RunEffect087, RunEffect088,
        RunEffect089, nullptr,      RunEffect091, RunEffect092, RunEffect093, RunEffect094,
        RunEffect095, RunEffect096, RunEffect097, RunEffect098, RunEffect099, RunEffect100,
        RunEffect101, RunEffect102, RunEffect103, RunEffect104, RunEffect105, RunEffect106,
        RunEffect107, RunEffect108, RunEffect109, RunEffect110, RunEffect111, RunEffect112,
    };
    for (int k = 53; k < 113; ++k) t[k].run = enemySkills[k - 53];
    constexpr void (*bossSkills[21])(int) = {
        RunEffect113, RunEffect114, RunEffect115, RunEffect116, RunEffect117, RunEffect118,
        RunEffect119, RunEffect120, RunEffect121, RunEffect122, RunEffect123, RunEffect124,
        RunEffect125, RunEffect126, RunEffect127, RunEffect128, RunEffect129, RunEffect130,
        nullptr,      RunEffect132, RunEffect133,
    };
    for (int k = 113; k < 134; ++k) t[k].run = bossSkills[k - 113];
    t[136].run = ExpireBossDebris;
    // Party skills: characters 0, 1 and 2 (137..164), then 3 (165..173) and 4 (174..182).
    constexpr void (*partySkills[46])(int) = {
        RunEffect137, RunEffect138, RunEffect139, RunEffect140, RunEffect141, RunEffect142,
        RunEffect143, RunEffect144, RunEffect145,
        RunEffect146, RunEffect147, RunEffect148, nullptr,      RunEffect150, nullptr,
        RunEffect152, RunEffect153, RunEffect154, RunEffect154,
        RunEffect156, RunEffect157, RunEffect158, RunEffect159, nullptr,      nullptr,
        RunEffect162, RunEffect163, RunEffect164,
        RunEffect165, RunEffect166, RunEffect167, RunEffect168, RunEffect169, RunEffect170,
        RunEffect171, RunEffect172, RunEffect173,
        RunEffect174, RunEffect175, RunEffect176, RunEffect177, RunEffect178, RunEffect179,
        RunEffect180, nullptr,      RunEffect182,
    };
    for (int k = 137; k < kEffectKinds; ++k) t[k].run = partySkills[k - 137];

    // Two scripts serve two kinds each (and kind 154's serves 155).
    t[77].run = t[71].run;
    t[76].run = t[74].run;

    for (int k : {27,  34,  53,  54,  55,  61,  65,  72,  89,  103, 118, 120, 124, 137, 138, 141,
                  143, 146, 148, 150, 152, 156, 157, 165, 166, 170, 171, 172, 174, 175, 177})
        t[k].traits |= Trait::ENDS_ACTION;
    for (int k : {EffectKind::EFFECT_CLEAR_ORB, EffectKind::EFFECT_BOSS_PIECE,
                  EffectKind::EFFECT_BOSS_PART})
        t[k].traits |= Trait::KEPT;
    return t;
}

constexpr std::array<EffectEntry, kEffectKinds> kEffects = MakeEffectTable();

bool IsEffectKind(int kind)
{
    return kind >= 0 && kind < kEffectKinds;
}

// The projectiles whose action ends only after they touch their target: a lingering or hiding
// hit, or a party shot's follow-up. One that leaves the view untouched (its target moved, or its
// path missed) would leave that action waiting.
bool EndsActionOnContact(const Actor& a)
{
    using namespace EffectKind;
    switch (a.kind) {
    case EFFECT_AIMED_BOLT:
    case EFFECT_TRAIL_BOLT:
    case EFFECT_SLOW_BOLT:
    case EFFECT_GHOST_BOLT:
    case EFFECT_SWEEP:
    case EFFECT_CHARGE_ORB_WIDE:
    case EFFECT_AIMED_SHARD:
    case EFFECT_SKIMMER:
    case EFFECT_GLOW_BOLT:
    case EFFECT_SHOT:
    case EFFECT_POISON_SHOT:
    case EFFECT_GAMBLE_ORB:
    case EFFECT_GLIDE_SHOT:
    case EFFECT_SPARK_SHOT: return a.variant == 0;
    case EFFECT_CORNER_BOLT: return a.param == 3;   // the last of the four
    case EFFECT_BOSS_SHOT: return a.variant == 1;
    default: return false;
    }
}

// A projectile culled before its contact ends its action then, with no hit.
void EndActionOfMissedShot(int slot)
{
    const Script e(slot);
    e.EndEnemyAction();
    e.EndEffectAction();
}

bool OutOfView(const Actor& a)
{
    if (a.tightCull != 0)
        return a.centerX < -10 || a.centerX > 410 || a.centerY < -20 || a.centerY > 240;
    return a.centerX < -100 || a.centerX > 500 || a.centerY < -100 || a.centerY > 320;
}

}  // namespace

void RunEffectActions(int kind, int slot)
{
    if (!IsActorSlot(slot)) return;
    if (IsEffectKind(kind)) {
        const EffectEntry& entry = kEffects[kind];
        const int outer = gScriptSlot;
        gScriptSlot = slot;
        if (entry.run) entry.run(slot);
        gScriptSlot = outer;
    }
    const Actor& a = gActors[slot];
    if (a.active == 0 || a.kind == EffectKind::EFFECT_BOSS_PART) return;
    if (!OutOfView(a)) return;
    if (EndsActionOnContact(a)) EndActionOfMissedShot(slot);
    ClearActor(slot);
}

bool MayRecycleForEffect(int slot)
{
    const Actor& a = gActors[slot];
    if (a.active == 0) return true;
    if (slot == gScriptSlot) return false;
    if (a.type != ActorType::EFFECT || !IsEffectKind(a.kind)) return true;
    const int traits = kEffects[a.kind].traits;
    if (traits & Trait::KEPT) return false;
    bool endsAction = (traits & Trait::ENDS_ACTION) != 0 || a.linger > 0;
    return !(endsAction && MayEndCurrentAction(slot));
}

int SpawnEffectActorFrom(int firstSlot, float x, float y, int kind, int variant, int param,
                         int owner)
{
    int first = firstSlot < 10 ? 10 : firstSlot;
    int slot = SpawnActor(first, ActorType::EFFECT, x, y, kind, variant, param, owner);
    TraceSpawn(kind, variant, param, slot);
    return slot;
}

int SpawnEffectActor(float x, float y, int kind, int variant, int param, int owner)
{
    return SpawnEffectActorFrom(0, x, y, kind, variant, param, owner);
}
