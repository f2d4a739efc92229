/*
 * Checks an authored dungeon floor against the facts recorded for it and reports each mismatch as
 * a readable message. CheckFloor builds a Check, which first indexes the facts' passages and fixed
 * cells into grids and then runs its checks in a fixed order; each check adds lines to one problem
 * list tagged with the dungeon and floor, and no check stops the others. CheckAuthoredFloor wraps
 * this for stored floors and turns read errors into a caret-marked message.
 * CheckDecorationsTogether looks across a dungeon's floors for listed decorations that no floor
 * uses, and the remaining functions render cells, bit sets and layers as text or checksums.
 */
#include "support/floor_checker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "dungeon/floor_format.h"

namespace {

constexpr int kSide = kFloorSide;
constexpr int kStoryCell = 1003;
// With 13 cells, CellsText names the first 10 and ends with "and 3 more".
constexpr int kListedCells = 10;   // cells named in one message before "and N more"

bool Inside(int x, int y)
{
    return x >= 0 && y >= 0 && x < kSide && y < kSide;
}

bool Beside(FloorCell a, FloorCell b)
{
    // Uses Manhattan distance 1, so diagonal neighbours are not beside each other.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

std::string Text(FloorCell c)
{
    return c.None() ? "none" : CellText(c.x, c.y);
}

std::string CellsText(const std::vector<FloorCell>& cells)
{
    if (cells.empty()) return "none";
    std::string s;
    for (size_t i = 0; i < cells.size() && i < size_t(kListedCells); ++i) s += (i ? " " : "") + Text(cells[i]);
    if (cells.size() > size_t(kListedCells)) s += " and " + std::to_string(cells.size() - kListedCells) + " more";
    return s;
}

std::string BitsText(uint32_t bits)
{
    std::string s;
    for (int i = 0; i < 32; ++i)
        if (bits >> i & 1) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s.empty() ? "none" : s;
}

const char* LayerName(FloorLayer layer)
{
    switch (layer) {
    case FloorLayer::EVENT: return "event";
    case FloorLayer::TILE: return "tile";
    case FloorLayer::DECOR: return "decoration";
    case FloorLayer::UPPER: return "upper piece";
    }
    return "?";
}

// Returns the chosen layer as a pointer to its rows, indexed [x][y]; an unknown layer falls back
// to the event layer.
const int (*LayerOf(const FloorLayout& l, FloorLayer layer))[kGridSide]
{
    switch (layer) {
    case FloorLayer::EVENT: return l.event;
    case FloorLayer::TILE: return l.tile;
    case FloorLayer::DECOR: return l.decor;
    case FloorLayer::UPPER: return l.upper;
    }
    return l.event;
}

bool Contains(const std::vector<int>& values, int v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Every value the event layer may hold: walls, floors, damage floors, doors, switches, materials,
// monsters, treasures, the boss, the stairs and the single story value.
bool IsEventWord(int v)
{
    return v == -1 || v == 0 || v == 1 || (v >= 10 && v <= 13) || (v >= 20 && v <= 23) ||
           (v >= 30 && v <= 69) || v == 70 || v == 71 || v == 80 || v == 90 || v == 95 ||
           v == kStoryCell;
}

}  // namespace

std::string FloorEventCode(int v)
{
    const char index[] = "0123456789abcdefghij";
    switch (v) {
    case -1: return "##";
    case 0: return ". ";
    case 1: return "~~";
    case 90: return "<<";
    case 95: return ">>";
    }
    if (v >= 10 && v <= 29) return std::string(1, v < 20 ? 'D' : 'S') + char('0' + v % 10);
    if (v >= 30 && v <= 69) return std::string(1, v < 50 ? 'm' : 'M') + index[(v - 30) % 20];
    if (v >= 70 && v <= 89) return std::string(1, v < 80 ? 'T' : 'B') + char('0' + v % 10);
    if (v >= 1000 && v <= 1009) return std::string("E") + char('0' + v % 10);
    return "??";
}

namespace {

// One floor under check: the layout, its facts and the problems found.
class Check {
public:
    // Out-of-range passage and fixed cells are ignored here, so the grids never index past kSide.
    Check(const FloorLayout& l, const FloorFacts& f) : l_(l), f_(f), dungeon_(GetDungeonFacts(f.dungeon))
    {
        for (const FloorCell& c : f.passages)
            if (Inside(c.x, c.y)) passage_[c.x][c.y] = true;
        for (const FixedCell& c : f.fixed)
            if (Inside(c.x, c.y)) fixedAt_[int(c.layer)][c.x][c.y] = true;
    }

    // The checks are independent and all of them run, so one call reports every problem found.
    std::vector<std::string> Run()
    {
        Padding();
        Events();
        KeyCells();
        Numbers();
        Counts();
        Arrival();
        Reach();
        Tiles();
        Decorations();
        Upper();
        Fixed();
        return problems_;
    }

private:
    void Add(const char* what, const std::string& detail)
    {
        problems_.push_back("d" + std::to_string(f_.dungeon) + " f" + std::to_string(f_.floor) + " " + what + ": " +
                            detail);
    }
    // Cells outside the floor read as -1, a wall, so neighbour lookups on the edge need no bounds
    // checks.
    int Event(int x, int y) const { return Inside(x, y) ? l_.event[x][y] : -1; }
    bool Walkable(int x, int y) const { return Event(x, y) >= 0; }
    // Hidden passages are walkable but not open, so tiles and decorations treat them as walls.
    bool Open(int x, int y) const { return Walkable(x, y) && !passage_[x][y]; }
    bool NearWalkable(int x, int y) const
    {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (Walkable(x + i, y + j)) return true;
        return false;
    }
    std::vector<FloorCell> CellsWith(bool (*match)(int), const int layer[kGridSide][kGridSide]) const
    {
        std::vector<FloorCell> cells;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (match(layer[x][y])) cells.push_back({x, y});
        return cells;
    }

    // The layers are kGridSide square; every cell beyond the first kSide rows or columns must be
    // -1. Each layer gets one summary message with its count.
    void Padding()
    {
        for (FloorLayer layer : {FloorLayer::EVENT, FloorLayer::TILE, FloorLayer::DECOR, FloorLayer::UPPER}) {
            const auto* g = LayerOf(l_, layer);
            int wrong = 0;
            for (int x = 0; x < kGridSide; ++x)
                for (int y = 0; y < kGridSide; ++y)
                    if ((x >= kSide || y >= kSide) && g[x][y] != -1) ++wrong;
            if (wrong) Add("layout", std::to_string(wrong) + " cells of the " + LayerName(layer) + " layer past x or y 29 are not -1");
        }
    }

    void Events()
    {
        std::vector<FloorCell> border, unknown;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int v = l_.event[x][y];
                if (!IsEventWord(v)) unknown.push_back({x, y});
                const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
                // Only floor 0 may have a walkable edge cell, and only at its up-stairs.
                const bool entrance = f_.floor == 0 && f_.up == FloorCell{x, y};
                if (edge && v >= 0 && !entrance) border.push_back({x, y});
            }
        if (!border.empty()) Add("border", "walkable cells on the floor's edge (only floor 0's entrance may be): " + CellsText(border));
        for (const FloorCell& c : unknown)
            Add("event", "value " + std::to_string(l_.event[c.x][c.y]) + " at " + Text(c) +
                             " is none of -1, 0, 1, 10..13, 20..23, 30..69, 70, 71, 80, 90, 95, 1003");
    }

    // One cell expected to hold `value` (or none at all when `want` is none).
    void OneCell(const char* what, bool (*match)(int), FloorCell want)
    {
        // Passes only when the matching cells are exactly the wanted one, or none when nothing is
        // wanted; two bosses or a boss in the wrong place both fail.
        const std::vector<FloorCell> cells = CellsWith(match, l_.event);
        const std::vector<FloorCell> wanted = want.None() ? std::vector<FloorCell>{} : std::vector<FloorCell>{want};
        if (cells != wanted) Add(what, "found at " + CellsText(cells) + ", expected " + CellsText(wanted));
    }

    void KeyCells()
    {
        OneCell("boss", [](int v) { return v >= 80 && v <= 89; }, f_.boss);
        OneCell("stairs", [](int v) { return v == 90; }, f_.up);
        OneCell("stairs", [](int v) { return v == 95; }, f_.down);
        OneCell("story", [](int v) { return v >= 1000; }, f_.story);
        // The story cell must be orthogonally next to the boss, and only when both exist.
        if (!f_.story.None() && !f_.boss.None() && !Beside(f_.story, f_.boss))
            Add("story", "the story cell " + Text(f_.story) + " is not beside the boss " + Text(f_.boss));
        // A boss value from 81 to 89 still passes the single-boss check above, so it is reported
        // separately here.
        for (const FloorCell& c : CellsWith([](int v) { return v >= 81 && v <= 89; }, l_.event))
            Add("boss", "the boss at " + Text(c) + " is " + std::to_string(l_.event[c.x][c.y]) + ", not 80");
    }

    // The numbers (or indexes) of the cells first..last hold, each expected once.
    void NumberSet(const char* what, int first, int last, uint32_t want, bool unique)
    {
        // Groups cells by offset from first, so each key is a number from 0 up.
        std::map<int, std::vector<FloorCell>> at;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int v = l_.event[x][y];
                if (v >= first && v <= last) at[v - first].push_back({x, y});
            }
        uint32_t got = 0;
        for (const auto& [n, cells] : at) {
            // Sets one bit per number present; for example, treasures 70 and 72 give got = 0b101,
            // shown as "0 2". Numbers of 32 or more set no bit.
            got |= n < 32 ? 1u << n : 0;
            if (unique && cells.size() > 1) Add(what, std::to_string(n) + " is on " + std::to_string(cells.size()) + " cells: " + CellsText(cells));
        }
        if (got != want) Add(what, "numbers " + BitsText(got) + ", expected " + BitsText(want));
    }

    void Numbers()
    {
        NumberSet("treasure", 70, 79, f_.treasures, true);
        NumberSet("switch", 20, 29, f_.switches, true);
        // Doors are not unique, because several cells may share one door number.
        NumberSet("door", 10, 19, f_.doors, false);
        NumberSet("material", 30, 49, f_.materials, true);
        NumberSet("monster", 50, 69, f_.monsters, true);
        // Each door's switch lies orthogonally next to it.
        for (int n = 0; n < 10; ++n) {
            bool door = false, paired = false;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    if (l_.event[x][y] != 10 + n) continue;
                    door = true;
                    for (FloorCell s : {FloorCell{x - 1, y}, FloorCell{x + 1, y}, FloorCell{x, y - 1}, FloorCell{x, y + 1}})
                        paired = paired || Event(s.x, s.y) == 20 + n;
                }
            if (door && !paired) Add("door", "door " + std::to_string(n) + " has no switch " + std::to_string(n) + " beside it");
        }
    }

    void Counts()
    {
        int walkable = 0, tiled = 0, damage = 0, upper = 0;
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                // Walkable counts passages and damage floors too, because it only tests for event
                // >= 0.
                walkable += l_.event[x][y] >= 0;
                tiled += l_.tile[x][y] >= 0;
                damage += l_.event[x][y] == 1;
                upper += l_.upper[x][y] != -1;
            }
        // Reports the gap as well; for example, 5 walkable cells against 8 expected reads "5
        // walkable cells, expected 8 (3 short)".
        auto compare = [&](const char* what, const char* name, int got, int want) {
            if (got != want)
                Add(what, std::to_string(got) + " " + name + " cells, expected " + std::to_string(want) + " (" +
                              (got < want ? std::to_string(want - got) + " short" : std::to_string(got - want) + " over") + ")");
        };
        compare("count", "walkable", walkable, f_.walkable);
        compare("count", "tiled", tiled, f_.tiled);
        compare("damage", "damage-floor", damage, f_.damage);
        compare("upper", "upper-layer", upper, f_.upper);
        // Each extra fact counts one exact value on one layer over the whole floor.
        for (const ValueCount& c : f_.counts) {
            const auto* g = LayerOf(l_, c.layer);
            int got = 0;
            for (int x = 0; x < kSide; ++x)
                for (int y = 0; y < kSide; ++y) got += g[x][y] == c.value;
            if (got != c.count)
                Add("count", std::string(LayerName(c.layer)) + " " + std::to_string(c.value) + " on " + std::to_string(got) +
                                 " cells, expected " + std::to_string(c.count));
        }
    }

    void Arrival()
    {
        const FloorCell end0 = f_.arrival[0], end1 = f_.arrival[1];
        if (Event(end0.x, end0.y) != 0) Add("arrival", "end 0 " + Text(end0) + " is not a plain floor cell");
        if (!f_.up.None() && !Beside(end0, f_.up)) Add("arrival", "end 0 " + Text(end0) + " is not beside the up-stairs " + Text(f_.up));
        // When end 1 is meant to be inside a wall, the floor and stairs checks for it are skipped.
        if (f_.end1InWall) {
            if (Event(end1.x, end1.y) != -1) Add("arrival", "end 1 " + Text(end1) + " should be a wall");
            return;
        }
        if (Event(end1.x, end1.y) != 0) Add("arrival", "end 1 " + Text(end1) + " is not a plain floor cell");
        // End 1 only has to be beside the down-stairs when the facts do not exempt it and the
        // floor has down-stairs.
        if (!f_.end1AwayFromStairs && !f_.down.None() && !Beside(end1, f_.down))
            Add("arrival", "end 1 " + Text(end1) + " is not beside the down-stairs " + Text(f_.down));
    }

    // Cells reachable from end 0 over walkable cells, a door passable once a switch of its number
    // was reached; with `passages` false the hidden passages count as walls. A stairs cell is
    // reached but leads nowhere: the game sends the player back from it (or off the floor).
    void Flood(bool passages, bool reached[kSide][kSide]) const
    {
        std::memset(reached, 0, sizeof(bool) * kSide * kSide);
        const FloorCell start = f_.arrival[0];
        // A start that is not walkable leaves everything unreached, so Reach then reports every
        // walkable cell as lost.
        if (!Walkable(start.x, start.y)) return;
        uint32_t on = 0;
        // Repeats the flood with the switches found so far until a pass finds none new. For
        // example, pass 1 (on = 0) is stopped by door 10 but reaches switch 20, so found = 1; pass
        // 2 opens door 10, and if it finds no further switch, found == on and the loop ends.
        for (;;) {
            std::memset(reached, 0, sizeof(bool) * kSide * kSide);
            std::vector<FloorCell> todo{start};
            reached[start.x][start.y] = true;
            // found starts from on, so the switch set only grows and the loop always ends.
            uint32_t found = on;
            while (!todo.empty()) {
                const FloorCell c = todo.back();
                todo.pop_back();
                const int v = l_.event[c.x][c.y];
                if (v >= 20 && v <= 29) found |= 1u << (v - 20);
                // A stairs cell is marked reached but is not expanded.
                if (v == 90 || v == 95) continue;
                for (FloorCell n : {FloorCell{c.x - 1, c.y}, FloorCell{c.x + 1, c.y}, FloorCell{c.x, c.y - 1}, FloorCell{c.x, c.y + 1}}) {
                    if (!Walkable(n.x, n.y) || reached[n.x][n.y]) continue;
                    if (!passages && passage_[n.x][n.y]) continue;
                    const int nv = l_.event[n.x][n.y];
                    // A door cell n + 10 is entered only when bit n of the switches from the
                    // previous pass is set.
                    if (nv >= 10 && nv <= 19 && !(on >> (nv - 10) & 1)) continue;
                    reached[n.x][n.y] = true;
                    todo.push_back(n);
                }
            }
            if (found == on) return;
            on = found;
        }
    }

    void Reach()
    {
        bool reached[kSide][kSide];
        Flood(true, reached);
        std::vector<FloorCell> lost, unseen;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (Walkable(x, y) && !reached[x][y]) lost.push_back({x, y});
                if (l_.tile[x][y] < 0) continue;
                bool seen = false;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j) seen = seen || (Inside(x + i, y + j) && reached[x + i][y + j]);
                if (!seen) unseen.push_back({x, y});
            }
        if (!lost.empty()) Add("reach", "walkable cells not reachable from end 0 " + Text(f_.arrival[0]) + ": " + CellsText(lost));
        if (!unseen.empty()) Add("reach", "tiled cells beside no reachable cell (never visited): " + CellsText(unseen));

        for (const FloorCell& c : f_.passages)
            if (!Walkable(c.x, c.y)) Add("passage", "the hidden passage " + Text(c) + " is not walkable");
        // The second flood, with passages as walls, runs only when some cells are declared to lie
        // behind them; each of those must then stay unreached.
        if (f_.behindPassages.empty()) return;
        Flood(false, reached);
        for (const FloorCell& c : f_.behindPassages)
            if (Inside(c.x, c.y) && reached[c.x][c.y]) Add("passage", Text(c) + " can be reached without the hidden passage");
    }

    void Tiles()
    {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int t = l_.tile[x][y];
                const std::string at = " at " + CellText(x, y);
                // Open cells must carry the tile that FloorRoleTile gives for their event value,
                // whatever their neighbours are.
                if (Open(x, y)) {
                    const int role = FloorRoleTile(f_.dungeon, f_.floor, l_.event[x][y]);
                    if (t != role) Add("tile", std::to_string(t) + at + " (event " + std::to_string(l_.event[x][y]) + "), expected " + std::to_string(role));
                    continue;
                }
                // A tile of -2 or below is only allowed where the facts fix this cell's tile.
                if (t <= -2) {
                    if (!fixedAt_[int(FloorLayer::TILE)][x][y]) Add("tile", "hidden tile " + std::to_string(t) + at + " is not one of the floor's");
                    continue;
                }
                const bool near = NearWalkable(x, y);
                if (t == -1) {
                    if (near) Add("tile", "no tile" + at + ", a wall beside a walkable cell");
                    continue;
                }
                if (!near) {
                    Add("tile", std::to_string(t) + at + ", a wall beside no walkable cell");
                    continue;
                }
                // The shape comes from which of the up, down, left and right neighbours are open.
                // The tile must be that shape or shape + 4, and it must also be in the dungeon's
                // wall-tile list.
                const int shape = FloorShapeTile(Open(x, y - 1), Open(x, y + 1), Open(x - 1, y), Open(x + 1, y));
                if (t != shape && t != shape + 4)
                    Add("tile", std::to_string(t) + at + ", its neighbours give " + std::to_string(shape) + " (or the variant " + std::to_string(shape + 4) + ")");
                else if (!Contains(dungeon_.wallTiles, t))
                    Add("tile", std::to_string(t) + at + " is not among dungeon " + std::to_string(f_.dungeon) + "'s wall tiles");
            }
    }

    void Decorations()
    {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int v = l_.decor[x][y];
                // Fixed decorations are checked only against their fixed value in Fixed().
                if (v == -1 || fixedAt_[int(FloorLayer::DECOR)][x][y]) continue;
                const std::string at = " at " + CellText(x, y);
                if (l_.tile[x][y] == -1) {
                    Add("decor", std::to_string(v) + at + " lies on a cell without a tile, which is never drawn");
                    continue;
                }
                if (!Open(x, y)) {
                    if (!Contains(dungeon_.wallDecor, v))
                        Add("decor", std::to_string(v) + at + " is not among dungeon " + std::to_string(f_.dungeon) + "'s wall decorations");
                    continue;
                }
                if (!Contains(dungeon_.floorDecor, v)) {
                    Add("decor", std::to_string(v) + at + " is not among dungeon " + std::to_string(f_.dungeon) + "'s floor-edge strips");
                    continue;
                }
                // The expected strip depends on whether the left, upper and upper-left neighbours
                // are not open. A 12 is also accepted where the walls give 10.
                const int edge = FloorEdgeDecor(!Open(x - 1, y), !Open(x, y - 1), !Open(x - 1, y - 1));
                if (v != edge && !(v == 12 && edge == 10))
                    Add("decor", std::to_string(v) + at + ", its walls give " + std::to_string(edge));
            }
    }

    void Upper()
    {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int v = l_.upper[x][y];
                if (v == -1) continue;
                if (f_.dungeon != 2) {
                    Add("upper", "an upper layer outside dungeon 2, at " + CellText(x, y));
                    // Returns after the first upper piece outside dungeon 2, so the floor gets one
                    // such message, not one per cell.
                    return;
                }
                if (v < 0 || v > 15) Add("upper", "piece " + std::to_string(v) + " at " + CellText(x, y) + " is not 0..15");
            }
    }

    void Fixed()
    {
        for (const FixedCell& c : f_.fixed) {
            // Fixed cells are read without an Inside check, unlike in the constructor.
            const int got = LayerOf(l_, c.layer)[c.x][c.y];
            if (got != c.value)
                Add("fixed", std::string(LayerName(c.layer)) + " at " + CellText(c.x, c.y) + " is " + std::to_string(got) +
                                 ", expected " + std::to_string(c.value));
        }
    }

    // References into the caller's layout and facts, so a Check must not outlive them; CheckFloor
    // uses one only as a temporary.
    const FloorLayout& l_;
    const FloorFacts& f_;
    const DungeonFacts& dungeon_;
    bool passage_[kSide][kSide] = {};
    // Indexed by int(FloorLayer) first, then x and y.
    bool fixedAt_[4][kSide][kSide] = {};
    std::vector<std::string> problems_;
};

}  // namespace

std::string CellText(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::vector<std::string> CheckFloor(const FloorLayout& layout, const FloorFacts& facts)
{
    return Check(layout, facts).Run();
}

bool HasFloorLayoutSource(int dungeon, int floor)
{
    const FloorEntry* e = FindFloorEntry(dungeon, floor);
    return e != nullptr && e->present;
}

std::vector<std::string> CheckDungeonDecorations(int dungeon)
{
    std::vector<const FloorLayout*> floors;
    for (int f = 0; f < FloorLayoutCount(dungeon); ++f) {
        const FloorLayout* l = FindFloorLayout(dungeon, f);
        // If any floor of the dungeon has no layout, the whole check is skipped and reports
        // nothing.
        if (l == nullptr) return {};
        floors.push_back(l);
    }
    return CheckDecorationsTogether(dungeon, floors);
}

std::vector<std::string> CheckDecorationsTogether(int dungeon, const std::vector<const FloorLayout*>& floors)
{
    const DungeonFacts& lists = GetDungeonFacts(dungeon);
    std::vector<int> floorUsed, wallUsed;
    for (int f = 0; f < int(floors.size()); ++f) {
        const FloorLayout* l = floors[size_t(f)];
        const FloorFacts* facts = FindFloorFacts(dungeon, f);
        // A missing layout or missing facts for any floor makes the result empty rather than
        // partial.
        if (l == nullptr || facts == nullptr) return {};
        auto passage = [&](int x, int y) {
            return std::find(facts->passages.begin(), facts->passages.end(), FloorCell{x, y}) != facts->passages.end();
        };
        auto fixed = [&](int x, int y) {
            for (const FixedCell& c : facts->fixed)
                if (c.layer == FloorLayer::DECOR && c.x == x && c.y == y) return true;
            return false;
        };
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                const int v = l->decor[x][y];
                if (v == -1 || fixed(x, y)) continue;
                // A decoration counts as a floor-edge use on walkable cells that are not passages,
                // and as a wall use anywhere else, the same split that Decorations makes with
                // Open.
                std::vector<int>& used = l->event[x][y] >= 0 && !passage(x, y) ? floorUsed : wallUsed;
                if (!Contains(used, v)) used.push_back(v);
            }
    }
    std::vector<std::string> problems;
    // Reports, in one message per list, the values that the dungeon lists but that no floor uses.
    auto missing = [&](const std::vector<int>& listed, const std::vector<int>& used, const char* what) {
        std::string values;
        for (int v : listed)
            if (!Contains(used, v)) values += (values.empty() ? "" : " ") + std::to_string(v);
        if (!values.empty())
            problems.push_back("d" + std::to_string(dungeon) + " decor: no floor of the dungeon uses the " + what + " " + values);
    };
    missing(lists.floorDecor, floorUsed, "floor-edge strips");
    missing(lists.wallDecor, wallUsed, "wall decorations");
    return problems;
}

std::string FloorReadErrorText(int dungeon, int floor, const FloorReadError& error)
{
    std::istringstream lines(error.text);
    std::string line;
    // Advances to the error's line, counted from 1, leaving its text in line.
    for (int i = 0; i < error.line && std::getline(lines, line); ++i) {
    }
    return "d" + std::to_string(dungeon) + " f" + std::to_string(floor) + " read: " + error.part + " line " +
           std::to_string(error.line) + " column " + std::to_string(error.column) + ": " + error.message + "\n    " + line +
           "\n    " + std::string(size_t(std::max(error.column - 1, 0)), ' ') + "^";
}

std::vector<std::string> CheckAuthoredFloor(int dungeon, int floor)
{
    const std::string where = "d" + std::to_string(dungeon) + " f" + std::to_string(floor) + " ";
    const FloorEntry* e = FindFloorEntry(dungeon, floor);
    const FloorFacts* facts = FindFloorFacts(dungeon, floor);
    // An unknown dungeon or floor gives a single read message instead of failing the caller.
    if (e == nullptr || facts == nullptr) return {where + "read: no such floor"};
    // A floor with no authored source is not an error and yields no problems.
    if (!e->present) return {};
    if (e->error.message != nullptr) return {FloorReadErrorText(dungeon, floor, e->error)};
    return CheckFloor(e->layout, *facts);
}

uint32_t FloorLayerChecksum(const int layer[kGridSide][kGridSide])
{
    uint32_t h = 2166136261u;
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) {
            const uint32_t v = uint32_t(layer[x][y]);
            // Folds each value's four bytes into h, low byte first, by xor and then multiply, in
            // x-major order; -1 therefore contributes four bytes of 255.
            for (int b = 0; b < 4; ++b) h = (h ^ ((v >> (8 * b)) & 255)) * 16777619u;
        }
    return h;
}

int64_t FloorLayerSum(const int layer[kGridSide][kGridSide])
{
    // The 64-bit sum keeps a layer of large values from overflowing.
    int64_t sum = 0;
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) sum += layer[x][y];
    return sum;
}

std::string FloorLayerText(const FloorLayout& layout, FloorLayer layer)
{
    // Event cells take two characters (FloorEventCode), upper pieces one, and the other layers
    // four.
    const int width = layer == FloorLayer::EVENT ? 2 : layer == FloorLayer::UPPER ? 1 : 4;
    std::string s = "x   ", units = "    ";
    for (int x = 0; x < kFloorSide; ++x) {
        const std::string pad(size_t(width - 1), ' ');
        // The two header rows hold the column's tens and units digits; for width 4, column 12
        // gives "   1" above "   2".
        s += (width == 2 ? "" : pad) + char('0' + x / 10) + (width == 2 ? " " : "");
        units += (width == 2 ? "" : pad) + char('0' + x % 10) + (width == 2 ? " " : "");
    }
    while (s.back() == ' ') s.pop_back();
    while (units.back() == ' ') units.pop_back();
    s += "\n" + units + "\n";
    const auto* g = LayerOf(layout, layer);
    for (int y = 0; y < kFloorSide; ++y) {
        char row[8];
        snprintf(row, sizeof row, "y%02d ", y);
        s += row;
        for (int x = 0; x < kFloorSide; ++x) {
            const int v = g[x][y];
            if (layer == FloorLayer::UPPER) {
                // Upper pieces print as one character: '.' for negative values, 0-9, then a-f for
                // 10..15, and '?' for anything else.
                s += v < 0 ? '.' : v < 10 ? char('0' + v) : v < 16 ? char('a' + v - 10) : '?';
            } else if (layer != FloorLayer::EVENT) {
                char cell[16];
                snprintf(cell, sizeof cell, "%4d", v);
                // Right-aligned to four characters with -1 shown as '.'; a wider number keeps only
                // its last four characters.
                s += v == -1 ? "   ." : std::string(cell).substr(std::string(cell).size() - 4);
            } else {
                s += FloorEventCode(v);
            }
        }
        s += "\n";
    }
    return s;
}
