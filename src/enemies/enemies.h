// Enemies and effects: the enemy type table, enemy action scripts, effect behaviour scripts.
#pragma once

// ---------------------------------------------------------------------------------------------
// Enemy types: the fighting values, rewards and drops of every type. Types 0..83 are the ordinary
// monsters, 100..122 the floor guardians and bosses (121 and 122 the two forms of the last
// boss); 84..99 and 123..128 are undefined and read as zeros with no drops.

struct EnemyDrop {
    int id;       // accessory or material id, -1 none
    int chance;   // percent, the same for every type: 10 and 2 (accessories), 50 and 20 (materials)
};

struct EnemyType {
    int level;
    int maxHp;           // before the difficulty factor
    int attack;
    int defence;
    int spareA;          // read by no rule
    int speed;
    int ailmentPower;
    int ailmentResist;
    int spareB;          // read by no rule
    int category;        // 1 ordinary, 2 types 30, 34 and 67, 4 guardian or boss, 0 undefined
    int reward2;         // read by no rule
    int reward;          // base of the money and the experience a defeat gives
    EnemyDrop accessoryDrops[2];
    EnemyDrop materialDrops[2];
};
static_assert(sizeof(EnemyType) == 20 * sizeof(int));

constexpr int kEnemyTypes = 129;   // types 0..128
extern EnemyType gEnemyTypes[kEnemyTypes];
extern int gEnemyTypeCount;        // 128: the types the ending's kill total counts

// States the values of every type and stores them (StoreEnemyTypes). Every call writes the same
// values, so the main loop may call it on every pass.
void InitEnemyTypes();
// Copies the stated values into gEnemyTypes with the fixed drop chances; sets gEnemyTypeCount.
void StoreEnemyTypes();
// The record of a type; a number outside 0..128 reads as an undefined type.
const EnemyType& GetEnemyType(int type);

// Actions of an enemy actor (its Actor.action).
namespace EnemyAction {
enum : int {
    IDLE = 0,
    HIT = 1,
    ENTRANCE = 2,
    DEFEATED = 3,
    FLEE = 5,
    ATTACK = 7,
    SPECIAL = 8,
    SPECIAL_2 = 9,
    SPECIAL_3 = 10,
    SPECIAL_4 = 11,
    DEATH = 36,
};
}

// Behaviour kinds of effect actors (their Actor.kind): 0..52 common effects, 53..136 enemy
// attacks and skills, 137..182 the party members' skills.
namespace EffectKind {
enum : int {
    EFFECT_BURST = 0,             // the burst of an enemy's fall, 15 pieces
    EFFECT_DAMAGE_NUMBER = 1,     // a popping damage number; the value is the actor's param
    EFFECT_HEAL_NUMBER = 2,       // a rising heal number; the value is the actor's param
    EFFECT_MISS = 3,              // the miss mark
    EFFECT_DEBRIS = 4,            // a piece that floats up and away
    EFFECT_IMPACT = 5,            // the spark of a hit on a party member
    EFFECT_STRIKE_SPARK = 6,      // the spark of a hit on an enemy
    EFFECT_HIT_SPARK = 7,         // six spinning sparks
    EFFECT_SLEEP_MARK = 8,
    EFFECT_STAMP_A = 9,
    EFFECT_STAMP_B = 10,
    EFFECT_DEFEAT_BANNER = 11,    // drawn by the battle screen
    EFFECT_BANNER = 12,           // drawn by the battle screen
    EFFECT_LEVEL_UP = 13,
    EFFECT_EXPLOSION = 14,
    EFFECT_EXPLOSION_FLASH = 15,  // hides the enemies as it ends
    EFFECT_FLASH = 16,            // look by the param: 0, 1, 2
    EFFECT_PARTICLE = 17,         // a spinning particle in eight looks (the variant)
    EFFECT_EXPANDING_FLASH = 18,
    EFFECT_CHARGE = 19,
    EFFECT_ERUPTION = 20,
    EFFECT_FLARE_ERUPTION = 21,
    EFFECT_GUST = 22,
    EFFECT_SHATTER = 24,
    EFFECT_COLLAPSE = 25,
    EFFECT_SHOWER = 26,
    EFFECT_HEAL_SPARKLE = 27,     // ends a member's action
    EFFECT_CLEANSE = 28,
    EFFECT_RESCUE = 29,
    EFFECT_CRAFT_SPARKLE = 31,
    EFFECT_RAIN_DROP = 32,
    EFFECT_RAIN_SPLASH = 33,
    EFFECT_SLASH_FLASH = 34,      // ends a member's action
    EFFECT_THROWN_ITEM = 35,
    EFFECT_DRIFT_SPARK = 36,
    EFFECT_CLEAR_ORB = 37,        // marks the floor as cleared
    EFFECT_CLOUDBURST = 38,
    EFFECT_DRIFT_MOTE = 39,
    EFFECT_SPARKLE_A = 40,
    EFFECT_SPARKLE_B = 41,
    EFFECT_SPARKLE_C = 42,
    EFFECT_TARGET_FLARE = 43,
    EFFECT_SPARKLER = 44,
    EFFECT_REVENGE_UP = 45,
    EFFECT_UPLIFT = 46,
    EFFECT_ITEM_BARRIER = 47,     // gives the target a barrier and shows it while it lasts
    EFFECT_REGEN_SPARKLE = 48,
    EFFECT_REVENGE_READY = 49,    // the mark of a full revenge gauge
    EFFECT_VANISH_CLOUD = 50,     // the cloud a fleeing enemy leaves
    EFFECT_BLOCK_MARK = 51,       // the mark of a blocked hit, drawn by the battle screen
    EFFECT_REVIVE_AURA = 52,      // the ring around a member with automatic revivals
    EFFECT_AIMED_BOLT = 53,       // ends the enemy action after its hit
    EFFECT_TRAIL_BOLT = 54,       // ends the enemy action after its hit
    EFFECT_SLOW_BOLT = 55,        // ends both actions W frames after its hit
    EFFECT_STREAK_RAIN = 56,
    EFFECT_BOOMERANG = 57,        // never hits: its enemy's script does
    EFFECT_POISON_BOLT = 58,      // hits and poisons the member of its param
    EFFECT_STRETCH_FLASH = 59,
    EFFECT_LOB = 60,              // an arced throw
    EFFECT_GHOST_BOLT = 61,       // ends both actions W frames after its hit
    EFFECT_STREAK_BURST = 62,
    EFFECT_LOB_NARROW = 64,       // an arced throw
    EFFECT_SWEEP = 65,            // ends both actions W frames after its hit
    EFFECT_SWEEP_TOUCH = 66,      // touches without damage
    EFFECT_MEMBER_STRIKE = 67,    // hits the member of its param at once
    EFFECT_DELAYED_BOLT = 68,     // hits the entry of its variant
    EFFECT_BLOB_TRAIL = 69,
    EFFECT_CHARGE_ORB = 70,
    EFFECT_PLAIN_FRAME = 71,
    EFFECT_CHARGE_ORB_WIDE = 72,  // ends both actions W frames after its hit
    EFFECT_SWELL_BURST = 73,
    EFFECT_VOLLEY_BOLT = 74,      // hits the entry of its param
    EFFECT_WIND_STREAK = 75,
    EFFECT_VOLLEY_BOLT_ALT = 76,  // runs kind 74's script
    EFFECT_PLAIN_FRAME_ALT = 77,  // runs kind 71's script
    EFFECT_BEAM = 78,             // a row of segments that fade once the beam is gone
    EFFECT_FLASH_BURST = 79,
    EFFECT_FLICKER_BURST = 80,
    EFFECT_TRAIL_ORB = 81,
    EFFECT_PUFF = 82,
    EFFECT_DART = 83,
    EFFECT_SPREAD_SHOT = 84,
    EFFECT_FAN_BUBBLE = 85,
    EFFECT_SPIN_FADE = 86,
    EFFECT_SWIPE = 87,
    EFFECT_SWIPE_DROP = 88,
    EFFECT_AIMED_SHARD = 89,      // ends both actions W frames after its hit
    EFFECT_SPARK_POP = 91,
    EFFECT_FOUNTAIN = 92,
    EFFECT_QUARTER_FLASH = 93,
    EFFECT_DASH_MARK = 94,
    EFFECT_POP = 95,
    EFFECT_POP_COLUMN = 96,
    EFFECT_BRIEF_MARK = 97,
    EFFECT_THROWN_ARC = 98,
    EFFECT_SWARM = 99,
    EFFECT_HP_VEIL = 100,         // covers the members' HP displays for the rest of the battle
    EFFECT_PUFF_BOLT = 101,
    EFFECT_BIG_PUFF_BOLT = 102,
    EFFECT_SKIMMER = 103,         // ends both actions W frames after its hit
    EFFECT_RANDOM_BOLT = 104,     // hits the member of its param
    EFFECT_BREATH_BEAM = 105,
    EFFECT_SPARK_FOUNTAIN = 106,
    EFFECT_DRIFT_SPRAY = 107,
    EFFECT_WARD_FLASH = 108,
    EFFECT_STILL_FRAME = 109,
    EFFECT_FLICKER_POP = 110,
    EFFECT_TARGET_BOLT = 111,     // hits with the entry of its variant
    EFFECT_SLEEP_ORB = 112,
    EFFECT_RING_PULSE = 113,
    EFFECT_GATHER_STORM = 114,
    EFFECT_BOSS_PIECE = 115,      // the parts of the guardian of enemy type 107
    EFFECT_GROUND_SPRAY = 116,
    EFFECT_RAKE = 117,
    EFFECT_CORNER_BOLT = 118,     // param 3 ends both actions W frames after its hit
    EFFECT_ORBIT_TRAIL = 119,
    EFFECT_GLOW_BOLT = 120,       // ends both actions W frames after its hit
    EFFECT_CREEPING_BLOB = 121,
    EFFECT_DEBRIS_STREAM = 122,
    EFFECT_BOSS_PART = 123,       // parts and shots of the guardian of enemy type 115; never culled
    EFFECT_BOSS_SHOT = 124,       // variant 1 ends both actions W frames after its hit
    EFFECT_FLARE_COLUMN = 125,
    EFFECT_FAN_CHARGE = 126,
    EFFECT_FALLING_SHARD = 127,
    EFFECT_BLOOM_FIELD = 128,
    EFFECT_TRANSFORM_SPARK = 129, // the sparks of the last boss's change
    EFFECT_SLASH_MARK = 130,
    EFFECT_STAR_SPRAY = 132,
    EFFECT_HOMING_ORB = 133,
    EFFECT_FINAL_BURST = 136,     // no script: drawn by the falling last boss, gone after 40 frames
    EFFECT_SHOT = 137,            // character 0's first skill: hits the entry of its param
    EFFECT_SCATTER_SHOT = 138,
    EFFECT_RANDOM_SHOT = 139,
    EFFECT_BARRIER = 140,         // the mark of a member's barrier while it lasts
    EFFECT_TWIN_ARC = 141,
    EFFECT_ATTACK_UP_RING = 142,
    EFFECT_POISON_SHOT = 143,
    EFFECT_DEFENCE_UP_RING = 144,
    EFFECT_SPECIAL_STREAM = 145,
    EFFECT_STRIKE = 146,          // character 1's first skill: hits the entry of its param
    EFFECT_GUARD_FLASH = 147,
    EFFECT_HEAVY_STRIKE = 148,
    EFFECT_RUSH = 150,            // computes and applies its own hits
    EFFECT_GAMBLE_ORB = 152,
    EFFECT_SPIRAL_MARK = 153,     // removed by the action that spawned it
    EFFECT_SPECIAL_BLAST = 154,
    EFFECT_SPECIAL_BLAST_ALT = 155,   // runs kind 154's script
    EFFECT_SLASH = 156,           // character 2's first skill: hits the entry of its param
    EFFECT_HEAL_RING = 157,
    EFFECT_DOWN_SLASH = 158,
    EFFECT_DRAIN_ORBS = 159,
    EFFECT_BLADE = 162,
    EFFECT_TRIPLE_ORB = 163,
    EFFECT_TILTED_SLASH = 164,    // hits the entry of its param
    EFFECT_GLIDE_SHOT = 165,      // character 3's first skill: hits the entry of its param
    EFFECT_PETAL_HEAL = 166,      // heals one member; ends the action
    EFFECT_STUN_ORB = 167,        // settles on the enemy of its param; the action rolls the stun
    EFFECT_GUARD_SPARKLE = 168,   // the sparkle over a strengthened member
    EFFECT_ALLY_BOOST = 169,      // heals the target member at once
    EFFECT_PARTY_HEAL = 170,      // heals every living member; ends the action
    EFFECT_REVIVE = 171,          // revives and heals the target member; ends the action
    EFFECT_PARTY_CLEANSE = 172,   // heals and clears the stat-downs of every living member
    EFFECT_SPECIAL_PILLARS = 173, // heals every member by the revenge gauge, reviving the fallen
    EFFECT_SPARK_SHOT = 174,      // character 4's first skill: hits the entry of its param
    EFFECT_ATTACK_DOWN = 175,     // rolls an attack-down on its enemy; ends the action
    EFFECT_POISON_CLOUD = 176,    // rolls poison on the target enemy
    EFFECT_MEND_RING = 177,       // heals the target member; ends the action
    EFFECT_DEFENCE_DOWN_BURST = 178,   // rolls a defence-down on the enemy it sits on
    EFFECT_ATTACK_DOWN_ALL = 179, // rolls an attack-down on the enemy of its param
    EFFECT_TOXIC_SLEEP = 180,     // rolls poison and sleep; variant 2: the mark over the poisoned
    EFFECT_SPECIAL_VORTEX = 182,
};
}
constexpr int kEffectKinds = 183;

// One frame of the enemy actor in the slot, by its type's action script.
void RunEnemyActions(int slot, int type);
// One frame of the effect actor in the slot, by its kind's behaviour script, then the culling of
// an effect that left the view.
void RunEffectActions(int kind, int slot);

// Spawns an effect actor at (x, y) in the first free record from slot 10 and answers its slot.
// When every record is taken, record 255 is cleared and taken, unless it must live on
// (MayRecycleForEffect): then nothing is spawned and the answer is -1. Owner -1: none (0).
int SpawnEffectActor(float x, float y, int kind, int variant, int param, int owner);
// The same with the search starting at firstSlot (below 10: at 10).
int SpawnEffectActorFrom(int firstSlot, float x, float y, int kind, int variant, int param,
                         int owner);
// Whether a full table may clear the record to spawn an effect in it: not while it holds the
// actor whose script is spawning, a clear orb, a boss piece or part, or an effect still due to
// end the current action.
bool MayRecycleForEffect(int slot);
