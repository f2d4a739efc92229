// Frame layouts written as runs. Most frame tables are runs of consecutive frames: a row or grid
// of equal cells, one display time (with a few exceptions), one draw offset, and a rule for how
// the run's chain ends. Each such run is one FrameRun row of data; the expander turns rows into
// staged frames. Rows apply in order and each writes only the fields it names, so a table may
// give rectangles and chains in separate rows, or patch a single frame after a run.
//
// Every layout stages into a range that is zero-filled first and is stored through the same path
// (StageLayout, then the shell's store and cut), so frames a layout leaves out are empty, whatever
// the previous picture in the slot left.
#pragma once

#include <cstddef>

#include "shell/shell.h"
#include "sprites/sprites.h"

// A field that a row leaves as the zero fill or an earlier row left it.
constexpr int kKeep = -32768;

// Where the cells of a run lie. Cells are w x h; neighbouring cells are pitchX / pitchY apart
// (0: the cell size).
enum class Place : int {
    None,     // the row sets no rectangles
    Grid,     // left to right from (x, y), perRow cells a row (0: all on one row); each further
              // row one pitch lower, starting again at rowX (kKeep: at x). A first cell that
              // lies right of rowX sits in column (x - rowX) / pitchX of its row.
    Column,   // top to bottom from (x, y), perRow cells a column (0: all in one column)
    At,       // every frame of the row on the cell at (x, y)
    Empty,    // no rectangle: x, y, w and h are 0
};

// How a run's frames link on. "Others" are the run's frames before the last.
enum class Link : int {
    None,     // the row sets no links
    Next,     // every frame -1: go on with the frame numbered one higher
    To,       // the last frame goes to target; the others -1
    Hold,     // the last frame holds (links to itself); the others -1
    Loop,     // the last frame goes back to the run's first frame; the others -1
    Each,     // every frame holds
    EachTo,   // every frame goes to target
};

// A frame of the run whose display time differs from the run's.
struct DurationException {
    int frame = -1;
    int duration = 0;
};

// Cells of their own widths: cell k of a run is w[k] pixels wide instead of the row's w, and a
// width of 0 makes that frame empty. The list holds one width per frame of the run.
struct CellWidths {
    const int* w = nullptr;
    int count = 0;
};

template <std::size_t N>
constexpr CellWidths WidthList(const int (&w)[N])
{
    return CellWidths{w, static_cast<int>(N)};
}

// One row of a frame table: frames from..to (every step-th), their cells, display time, draw
// offset and links. Written with designated initialisers, naming only what the row sets.
struct FrameRun {
    int from = 0;
    int to = 0;
    int step = 1;
    Place place = Place::None;
    int w = 0;
    int h = 0;
    int x = 0;
    int y = 0;
    int perRow = 0;
    int rowX = kKeep;
    int pitchX = 0;
    int pitchY = 0;
    int dur = kKeep;
    DurationException ex[2] = {};
    int offX = kKeep;
    int offY = kKeep;
    Link link = Link::None;
    int target = 0;
    CellWidths widths = {};
};

// A table of rows, as the data files export them. A table may be placed: its frame numbers
// (frames, link targets, display-time exceptions) move up by base and its cells by (x, y), so one
// table of relative frames and cells can fill blocks at different places of different pictures.
struct FrameRunTable {
    const FrameRun* rows = nullptr;
    int count = 0;
    int base = 0;
    int x = 0;
    int y = 0;
};

template <std::size_t N>
constexpr FrameRunTable MakeRunTable(const FrameRun (&rows)[N])
{
    return FrameRunTable{rows, static_cast<int>(N)};
}

// The same rows placed at frame base and cell origin (x, y), on top of any placement they had.
constexpr FrameRunTable PlaceRunTable(FrameRunTable table, int base, int x, int y)
{
    return FrameRunTable{table.rows, table.count, table.base + base, table.x + x, table.y + y};
}

// Zero-fills staging entries 0..last (every field).
void ClearFrameStaging(FrameStaging& staging, int last);

// Stages the rows of a table in order into entries 0..last, at the table's placement. Frames of a row outside 0..last, and
// rows that cannot be laid out (step or per-row count below 1 where one is needed, a cell of
// negative size, a width list that does not hold one width per frame), are left out; the answer is the number of frames and rows left out, 0 for
// well-formed data.
int ExpandFrameRuns(FrameStaging& staging, int last, FrameRunTable table);

// The member half of a staged layout, on the shell's staging: zero-fills 0..last, stages each
// table in turn and sets gLastFrame to last. Rows and frames it cannot lay out are left out.
void StageLayout(int last, const FrameRunTable* tables, int tableCount);

// A whole staged layout: gCurrentSheet = sheet, begin, StageLayout, store, cut 0..last.
void RunStagedLayout(int sheet, int last, const FrameRunTable* tables, int tableCount);
