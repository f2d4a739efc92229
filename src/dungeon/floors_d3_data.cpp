// Floor layouts of dungeon 3, one FloorSource a floor, read while the game is compiled. The text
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
// Check: `build/floortool check 3`; look: `build/floortool text 3 F` or `build/floortool png 3 F out.png`.
#include "dungeon/floor_format.h"

namespace {

constexpr FloorEntry kFloor0 = ReadFloor(3, 0, {});

constexpr FloorEntry kFloor1 = ReadFloor(3, 1, {});

constexpr FloorEntry kFloor2 = ReadFloor(3, 2, {});

constexpr FloorEntry kFloor3 = ReadFloor(3, 3, {});

}  // namespace

const FloorEntry* const kFloorsD3[4] = {&kFloor0, &kFloor1, &kFloor2, &kFloor3};
