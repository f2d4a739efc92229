// Game state and progression: the record of one game, the data shared by every slot, the award
// flags, the title flow and the ending.
//
// SaveSlot, CommonData and gPlayingLevel are written to disk as raw memory images, so their byte
// layout is the file format: plain int32_t/uint8_t fields only, every offset asserted below.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "save files are little-endian images");

// ---------------------------------------------------------------------------------------------
// One game

struct Request {
    int32_t material;   // material id
    int32_t count;      // 1..11
    int32_t reward;     // gold, at most 9,999
    int32_t done;       // 1 once delivered
};
static_assert(sizeof(Request) == 16);

struct SaveSlot {
    // Scalars, bytes 0..127.
    int32_t money;            // capped at 9,999,999 every frame
    int32_t inUse;            // 1 once a game was started in this slot
    int32_t playFrames;       // +1 every frame in TOWN and DUNGEON
    int32_t defeatCount;
    int32_t moneyEarned;
    int32_t battleCount;
    int32_t requestBattles;   // battleCount when the requests were last renewed
    int32_t cleared;          // 1 after the ending
    int32_t clearScore;
    int32_t partyChanged;
    int32_t reservedScalars[22];

    // 32 arrays of 128 ints, array a at byte 128 + 512a.
    int32_t party[128];           // 0: character in each party position, -1 empty
    int32_t exp[128];             // 1: by character
    int32_t itemCount[128];       // 2: by item
    int32_t reservedArray3[128];  // 3
    int32_t accessoryStock[128];  // 4: by accessory, capped at 99 every frame
    int32_t accessoryFound[128];  // 5
    int32_t materialStock[128];   // 6: by material, capped at 99 every frame
    int32_t materialFound[128];   // 7
    int32_t hp[128];              // 8: by character, 0 = down
    int32_t accessorySlots[128];  // 9: 4 x character + k, -1 empty
    int32_t classChanges[128];    // 10
    int32_t classId[128];         // 11
    int32_t training[128];        // 12: 8 x character + k
    int32_t enemyKills[128];      // 13: by enemy type
    int32_t treasureTaken[128];   // 14: 16d + 2f + n
    int32_t floorCleared[128];    // 15: 8d + f
    int32_t switchOn[128];        // 16: 20d + 4f + n
    int32_t floorReached[128];    // 17: 8d + f
    int32_t eventSeen[128];       // 18: by story event
    int32_t skillLearned[128];    // 19: 16 x character + k
    int32_t options[128];         // 20: by GameOption
    int32_t carryItems[128];      // 21: by ShopItem, brought into this game
    int32_t classBonus[128];      // 22: 4 x character + j
    int32_t lastCommand[128];     // 23: by character
    int32_t carrySwitches[128];   // 24: by ShopItem, switched on
    int32_t reservedArrays[7][128];   // 25..31

    Request requests[4];              // byte 16,512
    int32_t reservedTail[2096];       // bytes 16,576..24,959
    uint8_t automap[6][6][30][30];    // byte 24,960: [dungeon][floor][x][y], non-zero = visited
};

// The data shared by all slots ("SaveData/CommonData.dat").
struct CommonData {
    int32_t lastSlot;           // slot last started or continued
    int32_t syega;              // capped at 9,999,999 every frame
    int32_t syegaEarned;
    int32_t awardsBought;
    int32_t windowPos;          // x * 10,000 + y
    int32_t windowSize;         // magnification step v: scale 1 + 0.5v (0..2)
    int32_t reserved24[42];
    int32_t resetMarker;        // byte 192: set to 0 when the record is reset, read by nobody
    int32_t reserved196[11];
    int32_t bgmVolume;          // 0..4
    int32_t seVolume;           // 0..4
    int32_t optionDefaults[3];  // copied into options 30..32 of a new game
    int32_t reserved260[95];
    int32_t shopOwned[30];      // by ShopItem
    int32_t reserved760[98];
    int32_t bgmHeard[64];       // by music track
    int32_t reserved1408[6144];
};

// Indices into SaveSlot.options.
namespace GameOption {
enum : int {
    DIFFICULTY = 17,
    LAST_COMMAND = 18,
    MINIMAP = 19,
    HP_DISPLAY = 20,
    AUTO_MOVE = 21,
    MENU_SIDE = 22,
    QUICK_TRAINING = 23,
    NO_AUTO_SAVE = 24,
    BGM_VOLUME = 28,
    SE_VOLUME = 29,
};
}

// Syega-shop items 0..29 index SaveSlot.carryItems, SaveSlot.carrySwitches and
// CommonData.shopOwned. Item 0 lifts the level cap to 200.
namespace ShopItem {
enum : int {
    LEVEL_CAP = 0,
    COUNT = 30,
};
}

// The awards, by their index into gPlayingLevel.
namespace Award {
enum : int {
    CLEAR = 0,
    CLEAR_EXTRA = 1,
    CLEAR_FAST = 2,
    CLEAR_SAME_PARTY = 3,
    CLEAR_LOW_LEVEL = 4,
    BIG_HIT = 5,
    BOSS_103 = 6,
    BOSS_107 = 7,
    BOSS_111 = 8,
    BOSS_115 = 9,
    BOSS_122 = 10,
    BOSS_123 = 11,
    BOSS_123_HARD = 12,
    LEVEL_200_C0 = 13,   // 13..17: character 0..4 at level 200
    LEVEL_200_C1 = 14,
    LEVEL_200_C2 = 15,
    LEVEL_200_C3 = 16,
    LEVEL_200_C4 = 17,
    ALL_MATERIALS = 18,
    ALL_ACCESSORIES = 19,
    ALL_ENEMIES = 20,
    ALL_SHOP_ITEMS = 21,
    AWARD_22 = 22,       // only ever bought
    ALL_AWARDS = 23,
    COUNT = 24,
};
}

static_assert(std::is_trivially_copyable_v<SaveSlot> && std::is_standard_layout_v<SaveSlot>);
static_assert(std::is_trivially_copyable_v<CommonData> && std::is_standard_layout_v<CommonData>);
static_assert(sizeof(SaveSlot) == 57360 && alignof(SaveSlot) == 4);
static_assert(sizeof(CommonData) == 25984 && alignof(CommonData) == 4);

static_assert(offsetof(SaveSlot, money) == 0);
static_assert(offsetof(SaveSlot, inUse) == 4);
static_assert(offsetof(SaveSlot, playFrames) == 8);
static_assert(offsetof(SaveSlot, defeatCount) == 12);
static_assert(offsetof(SaveSlot, moneyEarned) == 16);
static_assert(offsetof(SaveSlot, battleCount) == 20);
static_assert(offsetof(SaveSlot, requestBattles) == 24);
static_assert(offsetof(SaveSlot, cleared) == 28);
static_assert(offsetof(SaveSlot, clearScore) == 32);
static_assert(offsetof(SaveSlot, partyChanged) == 36);
static_assert(offsetof(SaveSlot, reservedScalars) == 40);
static_assert(offsetof(SaveSlot, party) == 128 + 512 * 0);
static_assert(offsetof(SaveSlot, exp) == 128 + 512 * 1);
static_assert(offsetof(SaveSlot, itemCount) == 128 + 512 * 2);
static_assert(offsetof(SaveSlot, reservedArray3) == 128 + 512 * 3);
static_assert(offsetof(SaveSlot, accessoryStock) == 128 + 512 * 4);
static_assert(offsetof(SaveSlot, accessoryFound) == 128 + 512 * 5);
static_assert(offsetof(SaveSlot, materialStock) == 128 + 512 * 6);
static_assert(offsetof(SaveSlot, materialFound) == 128 + 512 * 7);
static_assert(offsetof(SaveSlot, hp) == 128 + 512 * 8);
static_assert(offsetof(SaveSlot, accessorySlots) == 128 + 512 * 9);
static_assert(offsetof(SaveSlot, classChanges) == 128 + 512 * 10);
static_assert(offsetof(SaveSlot, classId) == 128 + 512 * 11);
static_assert(offsetof(SaveSlot, training) == 128 + 512 * 12);
static_assert(offsetof(SaveSlot, enemyKills) == 128 + 512 * 13);
static_assert(offsetof(SaveSlot, treasureTaken) == 128 + 512 * 14);
static_assert(offsetof(SaveSlot, floorCleared) == 128 + 512 * 15);
static_assert(offsetof(SaveSlot, switchOn) == 128 + 512 * 16);
static_assert(offsetof(SaveSlot, floorReached) == 128 + 512 * 17);
static_assert(offsetof(SaveSlot, eventSeen) == 128 + 512 * 18);
static_assert(offsetof(SaveSlot, skillLearned) == 128 + 512 * 19);
static_assert(offsetof(SaveSlot, options) == 128 + 512 * 20);
static_assert(offsetof(SaveSlot, carryItems) == 128 + 512 * 21);
static_assert(offsetof(SaveSlot, classBonus) == 128 + 512 * 22);
static_assert(offsetof(SaveSlot, lastCommand) == 128 + 512 * 23);
static_assert(offsetof(SaveSlot, carrySwitches) == 128 + 512 * 24);
static_assert(offsetof(SaveSlot, reservedArrays) == 128 + 512 * 25);
static_assert(offsetof(SaveSlot, requests) == 16512);
static_assert(offsetof(SaveSlot, reservedTail) == 16576);
static_assert(offsetof(SaveSlot, automap) == 24960);

static_assert(offsetof(CommonData, lastSlot) == 0);
static_assert(offsetof(CommonData, syega) == 4);
static_assert(offsetof(CommonData, syegaEarned) == 8);
static_assert(offsetof(CommonData, awardsBought) == 12);
static_assert(offsetof(CommonData, windowPos) == 16);
static_assert(offsetof(CommonData, windowSize) == 20);
static_assert(offsetof(CommonData, reserved24) == 24);
static_assert(offsetof(CommonData, resetMarker) == 192);
static_assert(offsetof(CommonData, reserved196) == 196);
static_assert(offsetof(CommonData, bgmVolume) == 240);
static_assert(offsetof(CommonData, seVolume) == 244);
static_assert(offsetof(CommonData, optionDefaults) == 248);
static_assert(offsetof(CommonData, reserved260) == 260);
static_assert(offsetof(CommonData, shopOwned) == 640);
static_assert(offsetof(CommonData, reserved760) == 760);
static_assert(offsetof(CommonData, bgmHeard) == 1152);
static_assert(offsetof(CommonData, reserved1408) == 1408);

constexpr int kSaveSlotRecords = 8;   // 0..5 the save files, 7 the carry-over scratch copy

extern SaveSlot gSaveSlots[kSaveSlotRecords];
extern int gCurrentSlot;
extern CommonData gCommonData;
extern int32_t gPlayingLevel[64];   // 0..22 award flags, 23 ALL_AWARDS, 24..63 reserved
static_assert(sizeof(gPlayingLevel) == 256);

// The record being played.
inline SaveSlot& CurrentSaveSlot() { return gSaveSlots[gCurrentSlot]; }

// The record's per-floor arrays, by dungeon (0..5) and floor: cleared and reached floors keep 8
// places a dungeon (8d + f), treasures 2 a floor (16d + 2f + n), switches 4 a floor (20d + 4f + n);
// the auto-map has floors 0..5 of 30 x 30 cells.
enum class FloorRecord { TREASURE, CLEARED, SWITCH, REACHED };
// The entry of the floor (and its n-th treasure or switch) in that array; nullptr for a dungeon or
// floor outside the record's places, or an entry past the array.
int32_t* FloorRecordEntry(SaveSlot& slot, FloorRecord record, int dungeon, int floor, int n = 0);
// The floor's auto-map, [x][y] non-zero = visited; nullptr for a floor the auto-map does not keep.
uint8_t (*FloorAutomap(SaveSlot& slot, int dungeon, int floor))[30];

// ---------------------------------------------------------------------------------------------
// Save files under "SaveData": one per slot 0..5, the common data and the award flags. A save
// replaces each file all or nothing; a file that cannot be read is never overwritten by the
// load, and the first save of it keeps it as "<name>.bad".

constexpr int kSaveFileSlots = 6;
extern char gSaveFileNames[kSaveFileSlots][256];   // "SaveData/SaveData%02d.dat" by slot
extern int gSaveNoticeActive;   // 1 while the saved notice runs
extern int gSaveNoticeFrame;    // its frame, 0..58

void InitSaveSlot(int i);    // record i to the values of a new game
int WriteSaveSlot(int i);    // record i (0..5) to its file: 0, or -1 with the failure logged
int SaveGame();              // common data, award flags, then the slot played; the notice on success
void LoadCommonData();       // at boot: read, or (missing, or Esc held) reset and write
void LoadPlayingLevel();
void LoadAllSaveData();      // the boot load: the common data, the award flags, slots 0..5
void DrawSaveNotice();       // one frame of the saved notice (an overlay of every screen)

// Values read from a file, put into the ranges the game uses them in (indices, bounds,
// multipliers, flags); reserved bytes are left as they are. Answer how many values changed.
int ClampSaveSlot(SaveSlot& slot);
int ClampCommonData(CommonData& common);
int ClampPlayingLevel(int32_t flags[64]);

// ---------------------------------------------------------------------------------------------
// Awards (flags in gPlayingLevel, kept across games; the rest is not saved)
extern int gAwardNew[24];    // earned, banner not yet shown
extern int gAwardShow[24];   // banner queued or showing
extern int gAwardBannerFrame;   // 0..139: frame of the banner showing
extern int gAwardBannerX;       // x of its caption

// Every award but CLEAR needs CLEAR; an award is granted once. Sets the flag and its new flag,
// then CheckAllAwards.
void GrantAward(int award);
void CheckAllAwards();          // ALL_AWARDS once 0..22 are all set
int CheckClearAwards();         // the clear awards 0..4; 1 while any award waits for its banner
void CheckCollectionAwards();   // materials, accessories, enemies of the slot played
void QueueAwardBanners();       // the frame driver's queue: one banner at a time, lowest first
void DrawAwardBanner();         // one frame of the banner (an overlay of every screen)

// ---------------------------------------------------------------------------------------------
// Static tables, filled once at boot by InitStaticTables (the slot select refills the characters
// and skills with the same values). The names only name the entries: every name on screen is a
// frame of a text picture.

// Stats by the order of the stat names; only LIFE, POWER, SPEED, EVASION and MAGIC carry values.
namespace StatKind {
enum : int {
    LIFE = 0,
    POWER = 1,
    SPEED = 2,
    EVASION = 3,
    ACCURACY = 4,
    MAGIC = 5,
    VITALITY = 6,
    MAGIC_DEFENCE = 7,
};
}
constexpr int kStatKinds = 8;

constexpr int kPlayableCharacters = 5;   // character ids 0..4
constexpr int kCharacterRecords = 8;     // 5..7 stay zero, so loops over 0..7 read real records

struct Character {
    char name[256];
    int base[kStatKinds];   // LIFE is the base of the maximum HP, the rest of GetStat
};

// How a skill's target is chosen in battle (Skill.target); the same numbers as ItemTarget where
// both have the kind.
namespace SkillTarget {
enum : int {
    ONE_ENEMY = 0,        // an enemy chosen with the cursor
    ALL_ENEMIES = 1,      // every enemy (the target register keeps the cursor's place)
    SELF = 4,             // the acting member
    ONE_LIVING = 5,       // a member who is not down, chosen with the cursor
    ONE_ANY = 6,          // a member, down members too
    ALL_LIVING = 7,       // every member who is not down
    ALL = 8,              // every member
    RANDOM_ENEMIES = 12,  // enemies the skill picks at random
};
}

struct Skill {
    char name[128];
    int cost;     // skill points
    int target;   // SkillTarget
};

constexpr int kSkillsPerCharacter = 32;   // 0..7 the skills, 16 the special move, others empty
constexpr int kSpecialSkill = 16;

// How an item chooses its target.
namespace ItemTarget {
enum : int {
    ONE_LIVING = 5,    // one member who is not down
    ONE_ANY = 6,       // one member, down members too
    ALL_LIVING = 7,
    ALL = 8,
    RANDOM = 13,
    FIELD_ONLY = 14,   // used from the dungeon menu only
};
}

struct Item {
    char name[640];
    int price;    // gold; the shop charges price x (owned + 1)
    int target;   // ItemTarget
};

constexpr int kItems = 21;

extern Character gCharacters[kCharacterRecords];
extern char gStatNames[kStatKinds][64];
extern int gClassBonuses[8][2];   // (power, evasion) added to the member's class bonus per class
extern Skill gSkills[kPlayableCharacters][kSkillsPerCharacter];
extern Item gItems[kItems];
extern int gItemCount;            // 21
extern int gActorSize[2];         // box of enemy actors: width 32, height 48
extern float gBgmMasterVolume;
extern float gSeMasterVolume;

// The caps the frame driver holds every frame and the load puts a file's values under: gold and
// syega, and each accessory and material stock.
constexpr int kMoneyLimit = 9999999;
constexpr int kStockLimit = 99;

constexpr int kMaxLevel = 200;
extern int gLevelExp[kMaxLevel + 1];      // experience needed for each level (level 1 needs 0)
extern int gLevelBaseHp[kMaxLevel + 1];   // each level's share of the maximum HP
extern int gMaxLevel;                     // 200

// Materials and accessory recipes. Ids index these tables and the slot's stock and found arrays.
struct SynthesisEntry {
    int material;   // -1 ends the recipe
    int count;
};

struct Material {
    char name[256];
    SynthesisEntry synthesis[8];   // all -1 for a material that can only be found
};

namespace IngredientKind {
enum : int {
    NONE = -1,   // ends the list
    MATERIAL = 0,
    ACCESSORY = 1,
};
}

struct Ingredient {
    int kind;   // IngredientKind
    int id;
    int count;
};

struct AccessoryRecipe {
    char name[256];
    Ingredient ingredients[8];
};

constexpr int kMaterialRecords = 256;
constexpr int kAccessoryRecipeRecords = 64;

extern Material gMaterials[kMaterialRecords];
extern int gMaterialCount;   // 58
extern AccessoryRecipe gAccessoryRecipes[kAccessoryRecipeRecords];
extern int gAccessoryRecipeCount;   // 45

// The icons of "img/SozaiIcon.tga" (image 13): one frame for each range of material ids (the
// material lists of every screen use it), and the frame of an accessory.
constexpr int kMaterialIconImage = 13;
constexpr int kAccessoryIconFrame = 8;
int MaterialIconFrame(int material);

void InitStaticTables();
void InitCharacters();
void InitSkillsAndStatNames();   // also the class bonuses and the enemy actor box
void InitLevelTable();           // also gMaxLevel; uses the frame staging arrays as scratch
void InitItems();                // also gItemCount
void InitMaterials();
void InitAccessoryRecipes();

// ---------------------------------------------------------------------------------------------
// Party rules, on the record being played. Character ids come from the save record, so every rule
// that indexes by one answers as for an empty character (level 1, no HP, no stats, no accessory)
// when the id is outside 0..7 instead of reading past the per-character arrays.

extern int gSkillLists[8][8];   // per character id: the learned skills in skill order, -1 none
extern int gSkillCounts[8];
extern int gPartySize;          // party positions in use, as GetPartySize counts them

int GetPartySize();              // positions before the first -1, at most 4; also sets gPartySize
int CountLivingMembers();        // members above 0 HP (clamps each member's HP first)
int GetLevel(int ch);            // 1..200; above 100 without the level-cap item: 100, exp lowered
int GetMaxHp(int ch);            // like GetLevel, may lower the experience
int GetStat(int kind, int ch);   // POWER, SPEED, EVASION or MAGIC; 0 for any other kind
int ClampHp(int ch);             // lowers the HP to the maximum; answers the HP
void AddHp(int ch, int delta, int revive);   // within 0..maximum; a down member only with revive
int HasAccessory(int accessory, int ch);
int PartyHasAccessory(int accessory);
int GetAvailableItemCount(int item);   // owned minus used during this dungeon visit
void BuildSkillLists();

// Combatant operations (combatant 0..3 the party positions, 4..7 the enemy places).
void ClearUpCounters(int combatant);
void ClearDownCounters(int combatant);
void SetCombatantAnimation(int combatant, int animation, int alternative);
void ApplyStatModifier(int combatant, int down, int status, int amount);

// ---------------------------------------------------------------------------------------------
// Item effects in battle

// One frame, at age t of the member's item action, of the effect of gBattleItem on
// gTargetCombatant: its sounds, effect actors, heals, revivals and outcomes at fixed ages.
void RunItemEffect(int t);

// ---------------------------------------------------------------------------------------------
// Floor materials and requests. Each floor's material points yield from a fixed weighted list.

struct FloorMaterial {
    int material;    // material id, -1 none
    int threshold;   // the lowest roll 0..99 that picks it; the list ascends from 0
};

constexpr int kFloorMaterialEntries = 8;
extern FloorMaterial gFloorMaterials[kFloorMaterialEntries];   // the list of the current floor
extern int gFloorMaterialCount;   // its length (entries past it are never picked)
extern int gFoundMaterials[kFloorMaterialEntries + 1];   // the last gathering, ended by -1

// Loads the list of (gDungeonNo, gFloorNo) and draws one gathering of 2..4 picks (dungeon 5: 1..4
// picks of any material). A floor without a list yields nothing.
void BuildFloorMaterialTable();
// Renews the four requests of the record being played, each for a material of a random floor
// (a cleared one when the dungeon has one); leaves gDungeonNo, gFloorNo and the floor tables as
// the last request's draw left them.
void MakeRequests();
int GetRequestUnitPrice(int material);   // gold a piece

// ---------------------------------------------------------------------------------------------
// Title flow and ending

// The title flow's screens. Scoped, because GameMode has a TITLE too.
enum class TitleState : int32_t {
    BOOT = 0,
    OPENING = 1,
    TITLE = 2,
    MAIN_MENU = 3,
    MANUAL = 4,
    OPTIONS = 5,
    DATA_SELECT = 6,
    SLOT_SELECT = 7,
    AWARD_LIST = 8,
    SHOP = 9,
    CARRY_IN = 10,
};

extern TitleState gTitleState;
extern int gTitleMenuCursor[8];   // the cursors of the title screens by menu depth
extern int gTitleSubState[8];     // their sub-states; entry 7 is gDataSelectMode
extern int gSceneFrame;           // frames since the current screen began
extern int gPendingSyegaSpend;    // syega just spent, still shown in the balance while it rolls

// One frame of the title flow: the screen of gTitleState (none for other values), then the
// roll-down of gPendingSyegaSpend.
void UpdateTitleFlow();
void ResetTitleMenuState();   // title cursors, sub-states and gSceneFrame to 0
void DrawMenuBackground();    // the scrolling tiles behind the menu screens
// The material hints page, in the workshop and as a page of the dungeon menu (while
// gDungeonMenuState is MATERIAL_HINTS the dungeon runs it in place of its own frame; leaving it
// sets the state back to TOP). One call is the page's whole frame: its lists, picture, overlays
// and keys. Its cursor is gMenuCursors[0] in the town, gDungeonMenuCursors[0] elsewhere, and
// gMenuTop its first row; the entry that opens it sets both to 0. CANCEL leaves it: in the town
// for the workshop (gTownScene WORKSHOP, its cursor on the hints entry), in a dungeon for the
// menu's top page.
void DrawMaterialHints();
// Rebuilt every frame of the page for the material under its cursor (-1 ends a list).
extern int gHintMaterialUses[8];    // the materials whose synthesis takes it
extern int gHintAccessoryUses[8];   // the accessories whose recipe takes it
extern int gHintFoundIn[5];         // 1 for each dungeon 0..4 with a floor that yields it

// The option list of the game in play (ten rows over SaveSlot.options), shown by the town hub and
// the dungeon menu alike: the host calls both once a frame while the list is open, with the
// address of the row register it lends (the hub gMenuCursors[7], the dungeon menu
// gDungeonMenuCursors[0]) and, when it opens the list, sets that register, gMenuTop and
// gStateTimer to 0. CONFIRM or CANCEL leave it, by gMode: in the town gMenuStates[0] = 0 (the
// hub's own list), in a dungeon the menu's top page with its cursor on the options row.
void UpdateGameOptions(int* cursor);
void DrawGameOptions(int* cursor);

void RunBootScreen();
void RunOpening();
void RunTitleScreen();
void RunMainMenu();
void RunManual();
// The manual's pages, shown from the title, the town and the dungeon: page n of image 100 is
// "Manual%02d" number n.
constexpr int kManualImage = 100;
constexpr int kManualPages = 15;
// One frame of the manual screen on the page register `page`: the page (page 0 loaded first when
// `loaded` is 0), the overlays, the key captions and the page numbers, then the page keys. CANCEL
// plays sound 1, blanks the page's picture, zeroes `loaded` and returns 1: the caller goes back.
int RunManualScreen(int* page, int* loaded);
// LEFT, else RIGHT turns the page (a press wraps around, holding stops at the ends) with sound 3
// and loads the new page; 1 when it turned.
int TurnManualPage(int* page);
void RunOptionsScreen();
void RunDataSelect();
void RunSlotSelect();
void RunAwardList();
void RunShopScreen();
void RunCarryInScreen();

// The options screen: the music and effect volumes edited in a working copy, stored on saving.
extern int gOptionVolumes[2];   // 0 music, 1 sound effects, each 0..4
extern int gOptionKnobX[2];     // the drawn place of each slider's knob
extern int gOptionsOpen;        // 0: the next frame takes the working copy from the common data

// The award list: buying an award not earned costs 1,500 + 500 for every award held (0..22).
extern int gAwardPrice;
extern int gAwardListOpen;      // 0 until the screen set itself up
extern int gAwardListFrame;     // frames since the screen opened

// The ending, played after the last boss in the order STORY, STAFF_ROLL, RESULTS, CLEAR_SCREEN;
// the clear screen returns to the title screen.
namespace EndingStep {
enum : int {
    STAFF_ROLL = 0,
    STORY = 1,
    RESULTS = 3,
    CLEAR_SCREEN = 4,
};
}
extern int gEndingStep;
// The title picture ("img/%02d/TitleLogo%02d.jpg"): released when the ending begins.
constexpr int kTitlePicture = 11;
extern int gEndingTimer[2];       // two frame counters of the step, +1 a frame after it runs
extern int gEndingStoryOpen;      // set-up flags of the steps (0: set up on the next frame)
extern int gStaffRollOpen;
extern int gEndingResultsOpen;
extern int gClearScreenOpen;
extern int gEndingPage;           // the story's page, 0..28
extern int gEndingFade;           // 1 while a step's closing fade runs
extern int gClearScreenState;     // 0..3

void RunEnding();                 // one frame of the ending: the step of gEndingStep
void RunEndingStory();
void RunStaffRoll();
void RunEndingResults();
void RunClearScreen();

// What the slot list is for: the row chosen on data select, or the second step of a carry-over.
namespace DataSelectMode {
enum : int {
    NEW_GAME = 0,
    CONTINUE = 1,
    CARRY_SOURCE = 2,   // choose the cleared game to carry from
    CARRY_TARGET = 4,   // choose the slot of the carry-over game
};
}
extern int& gDataSelectMode;   // entry 7 of gTitleSubState

// The carry-over start: the source slot, the choices of the carry-in list, and its screen.
extern int gCarrySource;
extern int gCarrySourceTop;        // the slot list's first row when the source was chosen
extern int gCarryChoices[ShopItem::COUNT];   // 1 = bring the item into the new game
extern int gCarryInOpen;           // 0 until the carry-in list set itself up
extern int gCarryInHeadingFrame;   // frames the carry-in screen was shown since start-up
// Copies the chosen categories of the source game (record 7) into the record being played.
void CarryOverFromSnapshot();
void DrawCarryInList(int& cursor);
void UpdateCarryInList(int& cursor);

// The syega shop: 29 of the 30 items, each bought once for every slot.
constexpr int kShopItemsOnSale = 29;
constexpr int kShopNotSold = 99999;   // the price of item 11 and of any other index
extern int gShopList[ShopItem::COUNT];   // items in sale order: 0..10, then 12..29
extern int gShopOpen;          // 0 until the shop set itself up
extern int gShopHeadingFrame;  // frames the shop was shown since start-up
int GetShopPrice(int item);
void BuildShopList();          // also gMenuCount = 29
void DrawShop(int& subState, int& cursor, int& choice);
void UpdateShop(int& cursor, int& subState, int& choice);

// Start-of-run values of this subsystem's globals (the program starts with them; tests that boot
// the game again in one process restore them first).
void ResetStateGlobals();
void ResetStaticTableGlobals();   // the static tables' part of it: all empty
void ResetPartyRuleGlobals();     // the party rules' part of it
void ResetSaveFileGlobals();      // the save files' part of it
void ResetAwardGlobals();         // the awards' part of it
void ResetTitleFlowGlobals();     // the title screens' part of it
void ResetFloorMaterialGlobals(); // the floor materials' part of it
