// Floor layouts of dungeon 4, one FloorSource a floor, read while the game is compiled. The text
// format in short (every rule, and what is derived from the event map, at the top of
// dungeon/floor_format.h):
//   .events  30 rows "yNN " + 30 cells of two characters; header and blank lines are skipped:
//              ## wall   ". " floor   ~~ damage floor   Dn door n   Sn switch n   Tn treasure n
//              mc material point c   Mc monster c (c = 0..9, a..j)   Bn boss   << up-stairs or
//              entrance   >> down-stairs or exit   En story cell 1000 + n
//   .hidden  walkable cells drawn as wall, e.g. "19,22..24"
//   .tiles   tile overrides over the derived tiles, e.g. "5,7=14  13..15,22=-2"
//   .decor   decoration overrides over the derived edge strips, e.g. "4,9=51  6,2=-1"
//   .upper   dungeon 2's upper layer, rows "yNN " + 30 characters: "." none, 0..9 and a..f
// Lists take "//" comments. A floor without .events has no layout yet.
// Check: `build/floortool check 4`; look: `build/floortool text 4 F` or `build/floortool png 4 F out.png`.
#include "dungeon/floor_format.h"

namespace {

constexpr FloorEntry kFloor0 = ReadFloor(4, 0, {
    .events = R"(
x   0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2
    0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9
y00 ############################################################
y01 ##T0. . . . . M0. . . . . M1. . . . M2. M3. . ##############
y02 ##########. ######################. ########. . . . . ######
y03 ##########. ##m1######m2##########. ########. ######. ######
y04 ##########. ##. ######. ##########. . . . . . ######M4######
y05 ####m0####. . . . . . . . Mf. ######################. ######
y06 ####. ##########. ##########. ####. . . . ##m5. . . . . ####
y07 ####. ##########. ##########S0####. ####. ######. ####. m6##
y08 ####. . . Me. . . ##########D0####. ####. ######. ##########
y09 ####. ##########. ##mb. . . . . . . ####. ######. . M5. . ##
y10 ####. ##########Md########. ######. ####. ##############. ##
y11 ####. ####m3####. ########. ######. ####. ##############. ##
y12 ##. . ####. . . . . . ####. ##m4. . ####M6######. . . . . ##
y13 ##. ################. ####. ############. ######. ######. ##
y14 ##. . . . . ########Mc####. ############. ######. ######. ##
y15 ##########. ########. ####. ######ma. . . . . . . ######m7##
y16 ##########Mb########. ####. ############. ##################
y17 ##########. ########. ##. M9. ####T1####. ##################
y18 ######B0E3. ########. ##. . . ####. ####. . . M7. . . . ####
y19 ####################S1D1. . . ####. ############. ####. ####
y20 ####################. ##. . . ####. ############. ####. ####
y21 ######>>######. Ma. . ##. . . ####. M8. . . . . . ####m8####
y22 ######. ######. ########. . . ############. ################
y23 ######. ######. ########. . . ############. ################
y24 ######. ######. ##########. ##############m9################
y25 ######. . . . . ##########. ################################
y26 ##########################. ################################
y27 ##########################. ################################
y28 ##########################. ################################
y29 ##########################<<################################
)",
});

constexpr FloorEntry kFloor1 = ReadFloor(4, 1, {});

constexpr FloorEntry kFloor2 = ReadFloor(4, 2, {});

constexpr FloorEntry kFloor3 = ReadFloor(4, 3, {});

constexpr FloorEntry kFloor4 = ReadFloor(4, 4, {});

constexpr FloorEntry kFloor5 = ReadFloor(4, 5, {});

}  // namespace

const FloorEntry* const kFloorsD4[6] = {&kFloor0, &kFloor1, &kFloor2, &kFloor3, &kFloor4, &kFloor5};
