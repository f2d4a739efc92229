// Floor layouts of dungeon 0, one FloorSource a floor, read while the game is compiled. The text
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
// Check: `build/floortool check 0`; look: `build/floortool text 0 F` or `build/floortool png 0 F out.png`.
#include "dungeon/floor_format.h"

namespace {

constexpr FloorEntry kFloor0 = ReadFloor(0, 0, {
    .events = R"(
x   0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2
    0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9
y00 ############################################################
y01 ############################################################
y02 ############################################################
y03 ############################################################
y04 ############################################################
y05 ############################################################
y06 ############################################################
y07 ############################################################
y08 ####################################m1######################
y09 ##########T0. . . ##################. ######################
y10 ################M9##. . . . . . . . . ######. . . E3B0######
y11 ################. ##. ####Ma######. ########. ##############
y12 ################. . . ####Mb######. ########. ##############
y13 ################. ########Mc######. . . . M8. . . . m3######
y14 ################. ########. ################################
y15 ########. . . ##. . . M6. . S2D2. . . . M7. . . . . . ######
y16 ########. ##. ##. ##############. ##################. ######
y17 ########. ##. . . ##############. ##################. ######
y18 ########. ##M5############. . . . . . m4####m5######. ######
y19 ########m0##. ############. ################. ######. ######
y20 ############. ##. . . M4. S1D1. . . . . . . . . . . . ######
y21 ############. . . ####. ############################M3######
y22 ################. ####. ##############. . . . . . ##. ######
y23 ################. . . . ##############. ########M2##. ######
y24 ######################. ##########. . . . ######. . . ######
y25 ######################S0D0. . . M0. ####. ##########. ######
y26 ######################. ##. ######. ####. ##########T1######
y27 ######>>. . . . . . . . ##. ######. ####. ##################
y28 ##########################. ######. . M1. . . . . . m2######
y29 ##########################<<################################
)",
    // Shown only once the floor is completed.
    .tiles = "13..15,22..23=-2  16,22=-3  17,22=-4",
});

constexpr FloorEntry kFloor1 = ReadFloor(0, 1, {});

constexpr FloorEntry kFloor2 = ReadFloor(0, 2, {});

constexpr FloorEntry kFloor3 = ReadFloor(0, 3, {});

}  // namespace

const FloorEntry* const kFloorsD0[4] = {&kFloor0, &kFloor1, &kFloor2, &kFloor3};
