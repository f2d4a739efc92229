// The floor text format and its reader. Internal to the dungeon, its tests and its tools: the
// rest of the game sees only FloorLayout and FindFloorLayout.
//
// Each floor is written as a FloorSource in its dungeon's data file (floors_d0_data.cpp ..
// floors_d5_data.cpp) and read into a FloorLayout while the game is compiled, so the game only
// ever copies constant tables. A floor that does not read cleanly still compiles: its entry
// carries the error (text, line, column, what is wrong) and no layout, and `floortool check`
// and the tests print it.
//
// FloorSource has five texts:
//
//   events  The event layer as a character map: 30 rows "yNN " + 30 cells of two characters,
//           rows y00 (top) to y29 (bottom), cells x = 0 (left) to 29. Header lines (one starting
//           with "x ", or holding only blanks and digits) and blank lines are skipped, so a map
//           can carry the two lines of column numbers. A row may lose its trailing blanks: a
//           last cell "." reads as ". ".
//             ##  -1 wall                      ". "  0 floor            ~~  1 damage floor
//             Dn  10 + n door of switch n      Sn  20 + n switch n      Tn  70 + n treasure n
//             mc  30 + c material point c      Mc  50 + c monster c     Bn  80 + n boss
//             <<  90 up-stairs or entrance     >>  95 down-stairs       En  1000 + n story cell
//           with n a digit and c an index 0..9 or a..j (a = 10 .. j = 19).
//   hidden  Hidden passages: walkable cells that carry wall tiles and so look like wall. A list
//           of cells (syntax below). Their tiles follow the wall rule as if they were walls.
//   tiles   Tile overrides, a list of cells with values: wall-tile variants (+4), the hidden
//           tiles -2..-4, anything the rules below do not give.
//   decor   Decoration overrides, a list of cells with values: the wall pieces (0..3, 51..53,
//           100..103, 201, 203), the wall marks 20..22, decoration 12, and -1 to take a derived
//           edge strip away.
//   upper   Dungeon 2's upper layer as a map of one character per cell in rows "yNN " like the
//           events: "." none, 0..9 and a..f the pieces 0..15. Empty for no upper layer.
//
// Lists: entries separated by blanks or line ends; "//" starts a comment to the end of the line.
// An entry is X,Y or X,Y=V, where X and Y are a number 0..29 or a range A..B (both ends
// included) and V an integer, maybe negative: "19,22..24" is three cells, "13..15,22=-2" sets
// three tiles. No blanks inside an entry. Later entries overwrite earlier ones.
//
// What the reader derives before applying the overrides (a cell "looks open" when its event is
// >= 0 and it is no hidden passage; cells outside the floor are closed):
//   - Tiles of walkable cells by their role: 8 floor, 9 the entrance (event 90 on floor 0), 18 the
//     down-stairs (but 8 on the exit of floor 3 in dungeons 0..3), 110 a switch, 80 a damage
//     floor. Doors keep 8 (the field draws the door over it).
//   - Wall cells (and hidden passages) get a tile exactly when a walkable cell lies in their
//     3 x 3 neighbourhood, by the four direct neighbours that look open: row 0 only the one
//     above, 1 neither above nor below, 2 only the one below, 3 both; in rows 0..2 column 0 only
//     the left one, 1 neither side, 2 only the right, 3 both: tile 10 x row + column; in row 3
//     31 left only, 32 neither, 33 right only, 30 both (FloorShapeTile).
//   - Floor-edge strips on cells that look open, by the walls to the left, above and upper left,
//     in every dungeon but 4 (FloorEdgeDecor): 11 left and above, 10 left and upper left, 16 left
//     only, 13 above and upper left, 14 above only, 15 upper left only.
// Everything else is -1.
#pragma once

#include "dungeon/dungeon.h"

struct FloorSource {
    const char* events = nullptr;   // nullptr: the floor has no layout yet
    const char* hidden = "";
    const char* tiles = "";
    const char* decor = "";
    const char* upper = "";
};

// Where and why a floor's text did not read.
struct FloorReadError {
    const char* message = nullptr;   // nullptr: read cleanly
    const char* part = nullptr;      // "events", "hidden", "tiles", "decor" or "upper"
    const char* text = nullptr;      // that text
    int line = 0;                    // 1-based within it
    int column = 0;                  // 1-based
};

struct FloorEntry {
    bool present = false;            // the source has an event map
    FloorReadError error;
    FloorLayout layout{};            // valid when present and read cleanly
};

// The floor tables of each dungeon's data file.
extern const FloorEntry* const kFloorsD0[4];
extern const FloorEntry* const kFloorsD1[4];
extern const FloorEntry* const kFloorsD2[4];
extern const FloorEntry* const kFloorsD3[4];
extern const FloorEntry* const kFloorsD4[6];
extern const FloorEntry* const kFloorsD5[3];

// The entry of (dungeon, floor), or nullptr outside the tables.
const FloorEntry* FindFloorEntry(int dungeon, int floor);

// ---------------------------------------------------------------------------------------------
// The derivation rules, shared with the floor checker.

// Wall tile by which of the four direct neighbours look open.
constexpr int FloorShapeTile(bool up, bool down, bool left, bool right)
{
    const int row = up ? (down ? 3 : 0) : (down ? 2 : 1);
    if (row == 3) return left ? (right ? 30 : 31) : (right ? 33 : 32);
    const int column = left ? (right ? 3 : 0) : (right ? 2 : 1);
    return 10 * row + column;
}

// Floor-edge strip of an open cell by its walls to the left, above and upper left; -1 none.
constexpr int FloorEdgeDecor(bool left, bool above, bool upperLeft)
{
    if (left) return above ? 11 : (upperLeft ? 10 : 16);
    if (above) return upperLeft ? 13 : 14;
    return upperLeft ? 15 : -1;
}

// Whether floor f is the last floor of dungeon d whose down-stairs is the exit.
constexpr bool FloorHasExit(int dungeon, int floor)
{
    return dungeon >= 0 && dungeon <= 3 && floor == 3;
}

// Tile of a walkable cell by its event value.
constexpr int FloorRoleTile(int dungeon, int floor, int event)
{
    if (event == 1) return 80;
    if (event >= 20 && event <= 29) return 110;
    if (event == 90 && floor == 0) return 9;
    if (event == 95 && !FloorHasExit(dungeon, floor)) return 18;
    return 8;
}

// ---------------------------------------------------------------------------------------------
// The reader

namespace floor_text {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One line of a text: [begin, end) without the line break.
struct Line {
    int begin = 0;
    int end = 0;
    int number = 0;   // 1-based
};

// Walks the lines of a text.
struct Lines {
    const char* text;
    int next = 0;
    int number = 0;
    constexpr bool Get(Line* line)
    {
        if (text[next] == '\0') return false;
        int end = next;
        while (text[end] != '\0' && text[end] != '\n') ++end;
        *line = {next, end, ++number};
        next = text[end] == '\n' ? end + 1 : end;
        return true;
    }
};

// The reading of one floor: its entry and the error of the text being read.
struct Reader {
    FloorEntry entry;
    bool hidden[kGridSide][kGridSide] = {};
    const char* part = nullptr;
    const char* text = nullptr;

    constexpr bool Fail(const char* message, int line, int column)
    {
        entry.error = {message, part, text, line, column};
        return false;
    }
    constexpr void Begin(const char* partName, const char* partText)
    {
        part = partName;
        text = partText;
    }
};

constexpr int TrimmedEnd(const char* text, const Line& line)
{
    int end = line.end;
    while (end > line.begin && IsBlank(text[end - 1])) --end;
    return end;
}

// A header line of a map (column numbers) or a blank line.
constexpr bool IsSkippedLine(const char* text, const Line& line)
{
    const int end = TrimmedEnd(text, line);
    if (end == line.begin) return true;
    if (text[line.begin] == 'x' && line.begin + 1 < end && IsBlank(text[line.begin + 1])) return true;
    for (int i = line.begin; i < end; ++i)
        if (!IsBlank(text[i]) && !IsDigit(text[i])) return false;
    return true;
}

// Index 0..19 of a material point or monster: 0..9 then a..j; -1 otherwise.
constexpr int IndexOf(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'j') return 10 + (c - 'a');
    return -1;
}

// The event value of a two-character cell, or -2 for an unknown code.
constexpr int EventOf(char a, char b)
{
    if (a == '#' && b == '#') return -1;
    if (a == '.' && b == ' ') return 0;
    if (a == '~' && b == '~') return 1;
    if (a == '<' && b == '<') return 90;
    if (a == '>' && b == '>') return 95;
    const int digit = IsDigit(b) ? b - '0' : -1;
    const int index = IndexOf(b);
    switch (a) {
    case 'D': return digit >= 0 ? 10 + digit : -2;
    case 'S': return digit >= 0 ? 20 + digit : -2;
    case 'T': return digit >= 0 ? 70 + digit : -2;
    case 'B': return digit >= 0 ? 80 + digit : -2;
    case 'E': return digit >= 0 ? 1000 + digit : -2;
    case 'm': return index >= 0 ? 30 + index : -2;
    case 'M': return index >= 0 ? 50 + index : -2;
    default: return -2;
    }
}

// The upper piece of one character: -1 for '.', 0..15 for 0..9 and a..f, -2 otherwise.
constexpr int UpperOf(char c)
{
    if (c == '.') return -1;
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return 10 + (c - 'a');
    return -2;
}

// Reads a map of 30 rows "yNN " + 30 cells of `width` characters; cell(x, y, chars) stores a cell
// and answers false for a character pair it does not know.
template <typename CellFn>
constexpr bool ReadMap(Reader* r, int width, CellFn cell)
{
    Lines lines{r->text};
    Line line;
    int row = 0;
    const char* t = r->text;
    while (lines.Get(&line)) {
        if (IsSkippedLine(t, line)) continue;
        if (row == kFloorSide) return r->Fail("more than 30 rows", line.number, 1);
        const int end = TrimmedEnd(t, line);
        const int b = line.begin;
        if (end - b < 4 || t[b] != 'y' || t[b + 1] - '0' != row / 10 || t[b + 2] - '0' != row % 10 ||
            t[b + 3] != ' ')
            return r->Fail(row < 10 ? "expected the next row, y0N and a blank"
                                    : "expected the next row, yNN and a blank",
                           line.number, 1);
        const int cells = b + 4;
        if (end - cells > width * kFloorSide)
            return r->Fail("row longer than 30 cells", line.number, cells + width * kFloorSide - b + 1);
        for (int x = 0; x < kFloorSide; ++x) {
            // A trimmed row may end inside its last two-character cell: the rest is a blank.
            const int at = cells + width * x;
            if (at >= end) return r->Fail("row shorter than 30 cells", line.number, at - b + 1);
            const char chars[2] = {t[at], width == 2 && at + 1 < end ? t[at + 1] : ' '};
            if (!cell(x, row, chars)) return r->Fail("unknown cell code", line.number, at - b + 1);
        }
        ++row;
    }
    if (row < kFloorSide) return r->Fail("fewer than 30 rows", lines.number + 1, 1);
    return true;
}

// A number 0..29 or a range A..B at text[*at]; advances *at.
constexpr bool ReadCoordinate(const char* t, int* at, int* from, int* to)
{
    auto number = [&](int* out) {
        if (!IsDigit(t[*at])) return false;
        int v = 0;
        while (IsDigit(t[*at]) && v < 1000) v = v * 10 + (t[(*at)++] - '0');
        *out = v;
        return v < kFloorSide;
    };
    if (!number(from)) return false;
    *to = *from;
    if (t[*at] == '.' && t[*at + 1] == '.') {
        *at += 2;
        if (!number(to) || *to < *from) return false;
    }
    return true;
}

// Reads a list of cells X,Y or X,Y=V; set(x, y, v) stores one cell and answers nullptr, or what is
// wrong with the cell. withValue: V is required (else it is not allowed).
template <typename SetFn>
constexpr bool ReadList(Reader* r, bool withValue, SetFn set)
{
    const char* t = r->text;
    int at = 0;
    int line = 1;
    int lineStart = 0;
    while (t[at] != '\0') {
        const char c = t[at];
        if (c == '\n') {
            ++at;
            ++line;
            lineStart = at;
            continue;
        }
        if (IsBlank(c)) {
            ++at;
            continue;
        }
        if (c == '/' && t[at + 1] == '/') {
            while (t[at] != '\0' && t[at] != '\n') ++at;
            continue;
        }
        const int column = at - lineStart + 1;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (!ReadCoordinate(t, &at, &x0, &x1)) return r->Fail("expected x: 0..29 or a range A..B", line, column);
        if (t[at] != ',') return r->Fail("expected a comma after x", line, at - lineStart + 1);
        const int yColumn = ++at - lineStart + 1;
        if (!ReadCoordinate(t, &at, &y0, &y1)) return r->Fail("expected y: 0..29 or a range A..B", line, yColumn);
        int value = 0;
        if (t[at] == '=') {
            if (!withValue) return r->Fail("hidden passages take no value", line, at - lineStart + 1);
            ++at;
            const bool negative = t[at] == '-';
            if (negative) ++at;
            if (!IsDigit(t[at])) return r->Fail("expected a number after '='", line, at - lineStart + 1);
            while (IsDigit(t[at]) && value < 100000) value = value * 10 + (t[at++] - '0');
            if (negative) value = -value;
        } else if (withValue) {
            return r->Fail("expected '=' and a value", line, at - lineStart + 1);
        }
        if (t[at] != '\0' && !IsBlank(t[at]) && t[at] != '\n')
            return r->Fail("unexpected character after the entry", line, at - lineStart + 1);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (const char* wrong = set(x, y, value)) return r->Fail(wrong, line, column);
    }
    return true;
}

constexpr void Fill(int layer[kGridSide][kGridSide], int value)
{
    for (int x = 0; x < kGridSide; ++x)
        for (int y = 0; y < kGridSide; ++y) layer[x][y] = value;
}

// Derives the tiles and the floor-edge strips from the event layer and the hidden passages.
constexpr void Derive(Reader* r, int dungeon, int floor)
{
    FloorLayout& l = r->entry.layout;
    auto walkable = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kFloorSide && y < kFloorSide && l.event[x][y] >= 0;
    };
    auto open = [&](int x, int y) { return walkable(x, y) && !r->hidden[x][y]; };
    for (int x = 0; x < kFloorSide; ++x)
        for (int y = 0; y < kFloorSide; ++y) {
            if (open(x, y)) {
                l.tile[x][y] = FloorRoleTile(dungeon, floor, l.event[x][y]);
                if (dungeon != 4)
                    l.decor[x][y] = FloorEdgeDecor(!open(x - 1, y), !open(x, y - 1), !open(x - 1, y - 1));
                continue;
            }
            bool near = false;
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) near = near || walkable(x + i, y + j);
            if (near) l.tile[x][y] = FloorShapeTile(open(x, y - 1), open(x, y + 1), open(x - 1, y), open(x + 1, y));
        }
}

}  // namespace floor_text

// Reads floor `floor` of dungeon `dungeon` from its source.
constexpr FloorEntry ReadFloor(int dungeon, int floor, const FloorSource& source)
{
    using namespace floor_text;
    Reader r;
    if (source.events == nullptr) return r.entry;
    r.entry.present = true;
    FloorLayout& l = r.entry.layout;
    Fill(l.event, -1);
    Fill(l.tile, -1);
    Fill(l.decor, -1);
    Fill(l.upper, -1);

    r.Begin("events", source.events);
    if (!ReadMap(&r, 2, [&](int x, int y, const char* c) {
            const int v = EventOf(c[0], c[1]);
            l.event[x][y] = v;
            return v != -2;
        }))
        return r.entry;
    r.Begin("hidden", source.hidden);
    if (!ReadList(&r, false, [&](int x, int y, int) -> const char* {
            if (l.event[x][y] < 0) return "a hidden passage must be a walkable cell";
            r.hidden[x][y] = true;
            return nullptr;
        }))
        return r.entry;
    Derive(&r, dungeon, floor);
    r.Begin("tiles", source.tiles);
    if (!ReadList(&r, true, [&](int x, int y, int v) -> const char* {
            l.tile[x][y] = v;
            return nullptr;
        }))
        return r.entry;
    r.Begin("decor", source.decor);
    if (!ReadList(&r, true, [&](int x, int y, int v) -> const char* {
            l.decor[x][y] = v;
            return nullptr;
        }))
        return r.entry;
    r.Begin("upper", source.upper);
    bool anyUpper = false;
    for (const char* c = source.upper; *c != '\0'; ++c) anyUpper = anyUpper || (!IsBlank(*c) && *c != '\n');
    if (anyUpper && !ReadMap(&r, 1, [&](int x, int y, const char* c) {
            const int v = UpperOf(c[0]);
            l.upper[x][y] = v;
            return v != -2;
        }))
        return r.entry;
    return r.entry;
}
