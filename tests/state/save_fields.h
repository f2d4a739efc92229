// Every field of the three save files, with the range a load leaves it in and what reads it: the
// checks of values from a file, the save-file fuzz target and the test that plays a game loaded
// with every field at its worst value all follow this one table. Offsets are the files' own byte
// layout. A field marked `kept` is one nothing reads as a number (reserved ints, the defaults only
// copied into a new game, the music heard, the auto-map bytes): a load keeps it as the file has it.
// Ranges that hang on another field (a game in use has a leader; difficulty 3 needs its switch;
// the requests were renewed at no later battle than the last) are checked beside the table.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

namespace save_fields {

enum File { SLOT, COMMON, AWARDS };

constexpr int32_t kMoneyLimit = 9999999;

struct Field {
    File file;
    const char* name;
    size_t at;         // byte of the first entry
    int count;         // entries in a group
    int groups;        // groups (a per-character field: one group per character record)
    size_t groupStep;  // bytes from one group to the next
    int32_t lo, hi;    // the range after a load; a kept field has the whole int range
    bool kept;         // the load keeps the value as it was read
    const char* readBy;
    int entrySize;     // 4, or 1 for the auto-map bytes
};

constexpr Field One(File f, const char* name, size_t at, int32_t lo, int32_t hi, const char* readBy)
{
    return {f, name, at, 1, 1, 0, lo, hi, false, readBy, 4};
}
constexpr Field Ints(File f, const char* name, size_t at, int count, int32_t lo, int32_t hi, const char* readBy)
{
    return {f, name, at, count, 1, 0, lo, hi, false, readBy, 4};
}
// `count` entries of each of the 8 character records, record c starting `perCharacter` ints on.
constexpr Field PerCharacter(const char* name, size_t at, int count, int perCharacter, int32_t lo, int32_t hi,
                             const char* readBy)
{
    return {SLOT, name, at, count, 8, size_t(4 * perCharacter), lo, hi, false, readBy, 4};
}
constexpr Field Kept(File f, const char* name, size_t at, int count, const char* readBy = "nothing")
{
    return {f, name, at, count, 1, 0, INT32_MIN, INT32_MAX, true, readBy, 4};
}
// The entries of each character record past the ones in use, kept.
constexpr Field KeptPerCharacter(const char* name, size_t at, int count, int perCharacter)
{
    return {SLOT, name, at, count, 8, size_t(4 * perCharacter), INT32_MIN, INT32_MAX, true, "nothing", 4};
}

// Array a of the slot starts at byte 128 + 512a.
constexpr size_t Array(int a, int entry = 0) { return 128 + 512 * size_t(a) + 4 * size_t(entry); }
constexpr size_t Option(int o) { return Array(20, o); }

inline constexpr Field kFields[] = {
    // The slot's scalars.
    One(SLOT, "money", 0, 0, kMoneyLimit, "digits of the status panel, shops and slot list; prices compared"),
    One(SLOT, "inUse", 4, 0, 1, "slot list: continue and carry-over source"),
    One(SLOT, "playFrames", 8, 0, INT_MAX, "play-time clock; +1 a frame, saturating"),
    One(SLOT, "defeatCount", 12, 0, INT_MAX, "ending results digits; +1 a defeat, saturating"),
    One(SLOT, "moneyEarned", 16, 0, INT_MAX, "ending results digits; battle gold added, saturating"),
    One(SLOT, "battleCount", 20, 0, INT_MAX, "the guild's request renewal; +1 a battle, saturating"),
    One(SLOT, "requestBattles", 24, 0, INT_MAX, "the guild's request renewal (at most battleCount)"),
    One(SLOT, "cleared", 28, 0, 1, "dungeon select, carry-over source"),
    One(SLOT, "clearScore", 32, 0, INT_MAX, "clear bonus: score / 10 x (1 + switch 10); battle scores added, saturating"),
    One(SLOT, "partyChanged", 36, 0, 1, "the same-party award"),
    Kept(SLOT, "reserved scalars", 40, 22),
    // The slot's arrays.
    Ints(SLOT, "party", Array(0), 4, -1, 4, "indexes every per-character array; -1 ends the party"),
    Kept(SLOT, "party entries 4..127", Array(0, 4), 124),
    PerCharacter("exp", Array(1), 1, 1, 0, INT_MAX, "level walk, status panel's experience needed; rewards added, saturating"),
    KeptPerCharacter("exp entries 8..127", Array(1, 8), 120, 0),
    Ints(SLOT, "itemCount", Array(2), 128, 0, INT_MAX, "item shop limit and price (64-bit), item menus' counts"),
    Kept(SLOT, "reserved array 3", Array(3), 128),
    Ints(SLOT, "accessoryStock", Array(4), 128, 0, 99, "equipment list and its digits; capped at 99 every frame"),
    Ints(SLOT, "accessoryFound", Array(5), 128, 0, INT_MAX, "known when non-zero (workshop, hints, percentages); chests and drops add, saturating"),
    Ints(SLOT, "materialStock", Array(6), 128, 0, 99, "workshop and guild deliveries, digits; capped at 99 every frame"),
    Ints(SLOT, "materialFound", Array(7), 128, 0, INT_MAX, "known when non-zero; material points and drops add, saturating"),
    PerCharacter("hp", Array(8), 1, 1, 0, INT_MAX, "status panel and battle (drawn at most the maximum HP)"),
    KeptPerCharacter("hp entries 8..127", Array(8, 8), 120, 0),
    Ints(SLOT, "accessorySlots", Array(9), 32, -1, 44, "indexes the stock and the name frames"),
    Kept(SLOT, "accessorySlots entries 32..127", Array(9, 32), 96),
    PerCharacter("classChanges", Array(10), 1, 1, 0, 6, "status panel's marks drawn one by one, slot count, class tree"),
    KeptPerCharacter("classChanges entries 8..127", Array(10, 8), 120, 0),
    PerCharacter("classId", Array(11), 1, 1, 0, 7, "class bonuses (8 rows), class name frames, class tree (none offered from 7)"),
    KeptPerCharacter("classId entries 8..127", Array(11, 8), 120, 0),
    PerCharacter("training (power, evasion, magic, speed)", Array(12), 4, 8, 0, INT_MAX, "training price, stats (saturating)"),
    KeptPerCharacter("training entries 4..7", Array(12, 4), 4, 8),
    Kept(SLOT, "training entries 64..127", Array(12, 64), 64),
    Ints(SLOT, "enemyKills", Array(13), 128, 0, INT_MAX, "bestiary, ending's kill total (64-bit sum); +1 a kill, saturating"),
    Ints(SLOT, "treasureTaken", Array(14), 128, 0, 1, "chests: flag"),
    Ints(SLOT, "floorCleared", Array(15), 128, 0, 1, "guardians, stairs, escape, cleared sign: flag"),
    Ints(SLOT, "switchOn", Array(16), 128, 0, 1, "switches and doors: flag"),
    Ints(SLOT, "floorReached", Array(17), 128, 0, 1, "the floor jump: flag"),
    Ints(SLOT, "eventSeen", Array(18), 128, 0, 1, "story events: flag"),
    PerCharacter("skillLearned", Array(19), 8, 16, 0, 1, "skill lists: flag"),
    KeptPerCharacter("skillLearned entries 8..15", Array(19, 8), 8, 16),
    Kept(SLOT, "options 0..16", Option(0), 17),
    One(SLOT, "DIFFICULTY", Option(17), 0, 3, "reward factors, enemy speed, value frames (3 only with switch 7)"),
    One(SLOT, "LAST_COMMAND", Option(18), 0, 1, "value frames, the command menu"),
    One(SLOT, "MINIMAP", Option(19), 0, 2, "value frames, mini-map frame set"),
    One(SLOT, "HP_DISPLAY", Option(20), 0, 3, "value frames, the battle's HP read-out"),
    Ints(SLOT, "AUTO_MOVE, MENU_SIDE, QUICK_TRAINING, NO_AUTO_SAVE", Option(21), 4, 0, 1, "value frames and their rules"),
    Kept(SLOT, "options 25..27", Option(25), 3),
    Ints(SLOT, "BGM_VOLUME, SE_VOLUME", Option(28), 2, 0, 4, "gain, knob and digit frames"),
    Kept(SLOT, "options 30..127", Option(30), 98, "nothing (30..32 copied from the common data at a new game)"),
    Ints(SLOT, "carryItems", Array(21), 30, 0, 1, "level cap and the carry-over start: flag"),
    Kept(SLOT, "carryItems entries 30..127", Array(21, 30), 98),
    PerCharacter("classBonus (power, evasion)", Array(22), 2, 4, 0, INT_MAX, "stats (saturating); a class change adds, saturating"),
    KeptPerCharacter("classBonus entries 2, 3", Array(22, 2), 2, 4),
    Kept(SLOT, "classBonus entries 32..127", Array(22, 32), 96),
    PerCharacter("lastCommand", Array(23), 1, 1, 0, INT_MAX, "the command menu's page and row (a page it lacks opens at the top)"),
    KeptPerCharacter("lastCommand entries 8..127", Array(23, 8), 120, 0),
    Ints(SLOT, "carrySwitches", Array(24), 30, 0, 1, "multipliers and thresholds of the rules: flag"),
    Kept(SLOT, "carrySwitches entries 30..127", Array(24, 30), 98),
    Kept(SLOT, "reserved arrays 25..31", Array(25), 7 * 128),
    {SLOT, "request material", 16512, 1, 4, 16, 0, 57, false, "indexes the stock and the name frames (an unknown one is done)", 4},
    {SLOT, "request count", 16516, 1, 4, 16, 0, 11, false, "compared with the stock, digits", 4},
    {SLOT, "request reward", 16520, 1, 4, 16, 0, 9999, false, "added to the money (saturating), digits", 4},
    {SLOT, "request done", 16524, 1, 4, 16, 0, 1, false, "the request board: flag", 4},
    Kept(SLOT, "reserved tail", 16576, 2096),
    {SLOT, "automap", 24960, 32400, 1, 0, 0, 255, true, "visited when non-zero", 1},
    // The common data.
    One(COMMON, "lastSlot", 0, 0, 5, "indexes the slots (music at the title, the slot list)"),
    One(COMMON, "syega", 4, 0, kMoneyLimit, "digits, prices compared; clear bonus added, saturating"),
    One(COMMON, "syegaEarned", 8, 0, INT_MAX, "ending digits; clear bonus added, saturating"),
    One(COMMON, "awardsBought", 12, 0, INT_MAX, "+1 a purchase, saturating"),
    One(COMMON, "windowPos", 16, 0, INT_MAX, "the window's corner as x x 10,000 + y"),
    One(COMMON, "windowSize", 20, 0, 2, "window scale 1 + 0.5v"),
    Kept(COMMON, "reserved 24..191", 24, 42),
    Kept(COMMON, "reset marker", 192, 1),
    Kept(COMMON, "reserved 196..239", 196, 11),
    Ints(COMMON, "bgmVolume, seVolume", 240, 2, 0, 4, "gain at the title, knobs, a new game's volumes"),
    Kept(COMMON, "optionDefaults", 248, 3, "nothing (copied into a new game)"),
    Kept(COMMON, "reserved 260..639", 260, 95),
    Ints(COMMON, "shopOwned", 640, 30, 0, 1, "the syega shop and the carry-over choices: flag"),
    Kept(COMMON, "reserved 760..1151", 760, 98),
    Kept(COMMON, "bgmHeard", 1152, 64, "nothing (written when a track plays)"),
    Kept(COMMON, "reserved 1408..", 1408, 6144),
    // The award flags.
    Ints(AWARDS, "award flags 0..23", 0, 24, 0, 1, "granted when 1; award list and its price"),
    Kept(AWARDS, "reserved 24..63", 96, 40),
};

}  // namespace save_fields
