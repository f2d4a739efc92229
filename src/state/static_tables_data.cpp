// The characters, stat names, class bonuses, skills, level table and dungeon items, as the boot
// stores them. Data only: the filling is in static_tables.cpp.
#include "state/tables_data.h"

const CharacterRow kCharacterRows[kPlayableCharacters] = {
    // name, life, power, speed, evasion, magic
    {"アル", 40, 39, 33, 42, 33},
    {"パペルネ", 48, 37, 40, 46, 23},
    {"ルディ", 45, 44, 38, 44, 34},
    {"ストイ", 37, 44, 34, 35, 30},
    {"マリ", 35, 34, 25, 33, 37},
};

const char* const kStatNameRows[kStatKinds] = {
    "ライフ", "力", "素早さ", "回避", "命中", "魔力", "体力", "魔防",
};

// (power, evasion) by class id.
const int kClassBonusRows[8][2] = {
    {0, 0}, {10, 5}, {5, 10}, {20, 10}, {10, 20}, {20, 10}, {10, 20}, {30, 30},
};

// Per character: skills 0..7 in the order of the learned flags, then the special move. The target
// kind follows from what the skill's timeline hits or heals.
const SkillRow kSkillTable[kPlayableCharacters][kSkillRows] = {
    {
        {"アイスアロー", 5, SkillTarget::ONE_ENEMY},            // shots at one enemy
        {"ディバイドアイス", 25, SkillTarget::ALL_ENEMIES},     // hits every living enemy
        {"コールドブロック", 50, SkillTarget::RANDOM_ENEMIES},  // four shots at random enemies
        {"オーラバリア", 50, SkillTarget::SELF},                // a barrier on the caster
        {"ミックスボム", 80, SkillTarget::ONE_ENEMY},           // arcs over one enemy
        {"パワフルアタッカー", 50, SkillTarget::ALL_LIVING},    // attack up on each living member
        {"ダブルダウナー", 80, SkillTarget::ONE_ENEMY},         // a poison shot at one enemy
        {"オールタフネス", 50, SkillTarget::ALL_LIVING},        // defence up on each living member
        {"ハイパーフリーズ", 0, SkillTarget::ALL_ENEMIES},      // hits every living enemy
    },
    {
        {"ジャッカルクロウ", 5, SkillTarget::ONE_ENEMY},        // strikes one enemy
        {"ガード", 25, SkillTarget::SELF},                      // the caster guards
        {"パワークロウ", 25, SkillTarget::ONE_ENEMY},           // a heavy strike on one enemy
        {"リカバー", 50, SkillTarget::ONE_LIVING},              // heals one member, no revival
        {"グラウンドインパクト", 60, SkillTarget::ALL_ENEMIES}, // the rush hits every enemy place
        {"スカイアタック", 50, SkillTarget::ONE_ENEMY},         // leaps onto one enemy
        {"ギガンティア", 20, SkillTarget::ONE_ENEMY},           // the orb hits one enemy
        {"ブルーカウンター", 80, SkillTarget::ALL_ENEMIES},     // hits every living enemy
        {"ミラージュクロウ", 0, SkillTarget::ONE_ENEMY},        // dashes at one enemy
    },
    {
        {"スラッシュ", 5, SkillTarget::ONE_ENEMY},              // slashes one enemy
        {"キュア", 35, SkillTarget::SELF},                      // heals the caster
        {"クルクルアタック", 50, SkillTarget::ALL_ENEMIES},     // hits every living enemy
        {"いただくにゃん！", 50, SkillTarget::ONE_ENEMY},       // drains one enemy
        {"ルディシックス", 50, SkillTarget::RANDOM_ENEMIES},    // six slashes at random enemies
        {"みんなで森林浴", 75, SkillTarget::ALL_LIVING},        // regeneration on each living member
        {"ジ・エンド", 50, SkillTarget::ONE_ENEMY},             // blades at one enemy
        {"グロウマイセルフ", 75, SkillTarget::SELF},            // raises the caster
        {"ミラクルラッシュ", 0, SkillTarget::RANDOM_ENEMIES},   // slashes at random enemies
    },
    {
        {"スライドトルネード", 5, SkillTarget::ONE_ENEMY},      // glides into one enemy
        {"なでなで", 35, SkillTarget::ONE_LIVING},              // heals one member, no revival
        {"食欲の妄想", 50, SkillTarget::ALL_ENEMIES},           // stun orbs on every living enemy
        {"愉快な妄想", 50, SkillTarget::SELF},                  // defence up and regeneration on the caster
        {"超なでなで", 75, SkillTarget::ONE_LIVING},            // heals and raises one member
        {"ヒーリング", 75, SkillTarget::ALL_LIVING},            // heals every living member
        {"レスキュー", 75, SkillTarget::ONE_ANY},               // revives one fallen member
        {"ハイパーヒーリング", 100, SkillTarget::ALL_LIVING},   // heals and cleanses every living member
        {"いでよ！ちびストイ！", 0, SkillTarget::ALL},          // heals every member, reviving the fallen
    },
    {
        {"危ない薬", 5, SkillTarget::ONE_ENEMY},                // a shot at one enemy
        {"濃い青の薬", 25, SkillTarget::ONE_ENEMY},             // attack down on one enemy
        {"ドクドクの薬", 50, SkillTarget::ONE_ENEMY},           // poisons one enemy
        {"癒やしの薬", 50, SkillTarget::ONE_LIVING},            // heals one member, no revival
        {"ペリペリの薬", 80, SkillTarget::ALL_ENEMIES},         // defence down on every living enemy
        {"脱力の薬", 80, SkillTarget::ALL_ENEMIES},             // attack down on every living enemy
        {"夢見の薬", 80, SkillTarget::ALL_ENEMIES},             // poison and sleep on every living enemy
        {"無気力の薬", 80, SkillTarget::ALL_ENEMIES},           // speed down on every living enemy
        {"ダークマター", 0, SkillTarget::ALL_ENEMIES},          // hits every living enemy
    },
};

// Experience needed to reach each level (cumulative) and the level's base HP, levels 1..100.
// The uneven steps at levels 94..96 are as the game has always had them.
const int kLevelRows[kListedLevels][2] = {
    {0, 54}, {136, 74}, {328, 96}, {576, 120}, {892, 146},                         // 1..5
    {1288, 173}, {1768, 201}, {2340, 231}, {3016, 266}, {3796, 305},               // 6..10
    {4692, 349}, {5720, 399}, {6876, 453}, {8168, 510}, {9608, 571},               // 11..15
    {11216, 636}, {12980, 703}, {14916, 772}, {17028, 844}, {19328, 920},          // 16..20
    {21836, 999}, {24532, 1081}, {27444, 1167}, {30584, 1257}, {33952, 1352},      // 21..25
    {37548, 1451}, {41392, 1551}, {45492, 1652}, {49844, 1754}, {54472, 1856},     // 26..30
    {59368, 1959}, {64552, 2063}, {70032, 2169}, {75804, 2276}, {81892, 2384},     // 31..35
    {88288, 2494}, {95008, 2605}, {102060, 2718}, {109460, 2832}, {117204, 2948},  // 36..40
    {125300, 3065}, {133768, 3184}, {142600, 3304}, {151820, 3426}, {161424, 3551},      // 41..45
    {171424, 3679}, {181832, 3809}, {192648, 3940}, {203880, 4073}, {215544, 4207},      // 46..50
    {227640, 4343}, {240188, 4480}, {253180, 4619}, {266640, 4761}, {280564, 4905},      // 51..55
    {294600, 5050}, {309848, 5197}, {325220, 5345}, {341100, 5495}, {357484, 5647},      // 56..60
    {374380, 5800}, {391808, 5955}, {409760, 6111}, {428260, 6269}, {447308, 6429},      // 61..65
    {466904, 6591}, {487068, 6751}, {507800, 6906}, {529120, 7057}, {551028, 7202},      // 66..70
    {573528, 7342}, {596624, 7478}, {620340, 7610}, {644672, 7736}, {669636, 7856},      // 71..75
    {695236, 7973}, {721484, 8086}, {748380, 8196}, {775932, 8304}, {804156, 8409},      // 76..80
    {833056, 8511}, {862644, 8611}, {892920, 8709}, {923892, 8804}, {955576, 8896},      // 81..85
    {987976, 8986}, {1021104, 9074}, {1054960, 9161}, {1089552, 9246}, {1124896, 9329},  // 86..90
    {1160996, 9411}, {1197864, 9491}, {1235500, 9574}, {1273912, 9660}, {1318356, 9748}, // 91..95
    {1349910, 9834}, {1387223, 9921}, {1424535, 9999}, {1461848, 9999}, {1499160, 9999}, // 96..100
};

const ItemRow kItemRows[kItems] = {
    {"エスケープ", 500, ItemTarget::FIELD_ONLY},
    {"ジャンプ", 1000, ItemTarget::FIELD_ONLY},
    {"ムーブ", 1000, ItemTarget::FIELD_ONLY},
    {"リセット", 5000, ItemTarget::FIELD_ONLY},
    {"ヒール", 500, ItemTarget::ONE_LIVING},
    {"ハイヒール", 5000, ItemTarget::ONE_LIVING},
    {"メガヒール", 15000, ItemTarget::ONE_LIVING},
    {"ヒールオール", 5000, ItemTarget::ALL_LIVING},
    {"ハイヒールオール", 10000, ItemTarget::ALL_LIVING},
    {"メガヒールオール", 30000, ItemTarget::ALL_LIVING},
    {"デバフ", 3000, ItemTarget::ONE_LIVING},
    {"デバフオール", 8000, ItemTarget::ALL_LIVING},
    {"レスキュー", 20000, ItemTarget::ONE_ANY},
    {"ハイレスキュー", 50000, ItemTarget::ONE_ANY},
    {"レスキューオール", 50000, ItemTarget::ALL},
    {"ハイレスキューオール", 100000, ItemTarget::ALL},
    {"リカバリー", 100000, ItemTarget::ONE_ANY},
    {"リカバリーオール", 200000, ItemTarget::ALL},
    {"リベンジ", 10000, ItemTarget::ONE_LIVING},
    {"リベンジオール", 25000, ItemTarget::ALL_LIVING},
    {"ランダム", 300000, ItemTarget::RANDOM},
};
