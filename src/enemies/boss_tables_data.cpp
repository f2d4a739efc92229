// Data only: the pieces of guardian 107 and the parts of guardian 115.
#include "enemies/boss_tables.h"

namespace {

// Rows are scanned in order and the last whose range holds the boss's frame wins; the ranges do
// not overlap, so at most one matches. The first two rows share offsets, and frame 6 borrows the
// first row with its x shifted.
constexpr PieceOffsets kPieceOffsetRows[] = {
    {0, 5, {64, 84, 70, 46, 32, 50}, {-56, -16, 16, -52, -16, 6}},
    {33, 37, {64, 84, 70, 46, 32, 50}, {-56, -16, 16, -52, -16, 6}},
    {38, 42, {64, 88, 70, 42, 24, 46}, {-72, -16, 32, -68, -16, 22}},
    {47, 47, {-88, -76, -94, -82, -70, -82}, {-20, -20, 4, 4, 4, 28}},
};

// A part's variant indexes this table. The arms' rows 6 and 7 follow the boss and never end, and
// the boss's shots take their start from them. Row 9 goes once the boss's x + 80 falls below -100,
// that is below x -180.
constexpr PartRow kPartRowData[] = {
    {40, PartLook::PLAYS, 0, 0, 0, 0, PartEnd::AGE_OVER, 60},
    {52, PartLook::PLAYS, 0, 0, 0, 0, PartEnd::AGE_OVER, 60},
    {66, PartLook::PLAYS, 0, 0, 0, 0, PartEnd::AGE_OVER, 60},
    {79, PartLook::HIDDEN, 0, 0, 0, 0, PartEnd::AGE_OVER, 60},
    {32, PartLook::BLINKS, 0, 0, 0, 0, PartEnd::NEVER, 0},
    {31, PartLook::BLINKS, 0, 0, 0, 0, PartEnd::NEVER, 0},
    {98, PartLook::PLAYS, 1, 46, -78, 0, PartEnd::NEVER, 0},
    {103, PartLook::PLAYS, 1, -44, -120, 0, PartEnd::NEVER, 0},
    {117, PartLook::PLAYS, 0, 0, 0, 0, PartEnd::FRAME_REACHES, 125},
    {92, PartLook::HIDDEN, 1, 80, -18, 1, PartEnd::BOSS_X_BELOW, -100},
    {108, PartLook::HIDDEN_PARAM, 0, 0, 0, 0, PartEnd::FRAME_REACHES, 116},
};

}  // namespace

// The spans take their size from the arrays, so a new row needs no count changed; the part script
// checks a variant against kPartRows.size() before it reads a row.
const std::span<const PieceOffsets> kPieceOffsets = kPieceOffsetRows;
const std::span<const PartRow> kPartRows = kPartRowData;
