// Frame tables of the text sheets and the interface pictures, as text_data.cpp and ui_data.cpp
// define them. None of these pictures animates: their rows set rectangles only.
#pragma once

#include "sprites/frame_runs.h"

// One picture's table: its frames 0..last (trailing empty frames belong to it) and its rows.
struct PictureTable {
    int last;
    FrameRunTable runs;
};

template <std::size_t N>
constexpr PictureTable MakePictureTable(int last, const FrameRun (&rows)[N])
{
    return PictureTable{last, MakeRunTable(rows)};
}

// Row shapes of these tables; (x, y) is the top-left corner of the first cell.
// A column of equal lines, top to bottom.
constexpr FrameRun Lines(int from, int to, int x, int y, int w, int h)
{
    return {.from = from, .to = to, .place = Place::Column, .w = w, .h = h, .x = x, .y = y};
}

// A column of lines with a width each (0: an empty frame).
constexpr FrameRun WidthLines(int from, int to, int x, int y, int h, CellWidths widths)
{
    return {.from = from, .to = to, .place = Place::Column, .h = h, .x = x, .y = y, .widths = widths};
}

// Equal cells left to right, perRow a row (0: all on one row).
constexpr FrameRun Cells(int from, int to, int x, int y, int w, int h, int perRow = 0)
{
    return {.from = from, .to = to, .place = Place::Grid, .w = w, .h = h, .x = x, .y = y, .perRow = perRow};
}

// One frame's rectangle.
constexpr FrameRun Rect(int frame, int x, int y, int w, int h)
{
    return {.from = frame, .to = frame, .place = Place::At, .w = w, .h = h, .x = x, .y = y};
}

// Runs a picture's table on a sheet (an image id or a slot): begin, stage, store, cut 0..last.
inline void RunPictureTable(int sheet, const PictureTable& table)
{
    RunStagedLayout(sheet, table.last, &table.runs, 1);
}

// A table that defines no frame: the slot's frames all come out empty.
extern const PictureTable kNoFrames;

// ---------------------------------------------------------------------------------------------
// Text sheets. Frame n of a name sheet is entry n of its game table.
extern const PictureTable kDungeonResultTextTable;
extern const PictureTable kDungeonListTable;
extern const PictureTable kSyegaShopTextTable;
extern const PictureTable kBattleTextExpTable;
extern const PictureTable kFloorNumberTable;
extern const PictureTable kTextPlayingLevelExpTable;
extern const PictureTable kClearMessageTable;
extern const PictureTable kEndingResultTextTable;
extern const PictureTable kEndingTextTable;
extern const PictureTable kRollTable;
extern const PictureTable kClassNameTables[5];   // by character 0..4
extern const PictureTable kBattleTextTable;
extern const PictureTable kItemTextTable;
extern const PictureTable kAccExpTable;
extern const PictureTable kCityTextTalkTable;
extern const PictureTable kOpTextTable;
extern const PictureTable kTextPlayingLevelTable;
extern const PictureTable kBattleCutInTextTable;
extern const PictureTable kBattleUiTable;
extern const PictureTable kItemNameTable;
extern const PictureTable kSozaiNameTable;
extern const PictureTable kEnemyNameTable;
extern const PictureTable kEnemySkillTextTable;
extern const PictureTable kTextCommonTable;      // also the sheet without alpha
extern const PictureTable kTitleTextTable;
extern const PictureTable kExpTextTable;
extern const PictureTable kCityTextTable;
extern const PictureTable kAccNameTable;
extern const PictureTable kDungeonNameTable;
extern const PictureTable kRevengeCutInTextTable;
extern const PictureTable kEventTextTable;
extern const PictureTable kUnderTextTable;
extern const PictureTable kSystemTable;

// ---------------------------------------------------------------------------------------------
// Interface pictures
extern const PictureTable kEndingResultCharaTable;
extern const PictureTable kEventCg0Table;        // picture 0, the only one the game shows
extern const PictureTable kLogoTable;
extern const PictureTable kDungeonUiTable;
extern const PictureTable kTitleCommonTable;
extern const PictureTable kCharaIconTable;
extern const PictureTable kCharaTable;
extern const PictureTable kDataSelectTable;
extern const PictureTable kRevengeCutInTable;
extern const PictureTable kRevengeCutIn2Table;
extern const PictureTable kUi00Table;
extern const PictureTable kCityCommonTable;
extern const PictureTable kItemIconTable;
extern const PictureTable kSozaiIconTable;
extern const PictureTable kDownUiTable;
extern const PictureTable kGradationTable;
extern const PictureTable kGradation2Table;
extern const PictureTable kBattleCutInCommonTable;
extern const PictureTable kBattleCutInCharaTable;
extern const PictureTable kOpGraphTable;
extern const PictureTable kOpGraph2Table;
