// The option list of a game in play: ten rows, each changing one option of the record being
// played. The town hub and the dungeon menu show it the same way; each lends it a cursor register
// and takes the player back to its own list when the list is left. A change holds at once (the
// music volume too) and reaches the slot's file with the next save.
#include <algorithm>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kRows = 10;
constexpr int kShownRows = 5;
constexpr int kVolumeRow = 8;      // rows 8 and 9 show their values as digits
constexpr int kTextPlain = 6;      // "img/%02d/TextNotAlpha.tga"
constexpr int kLabelFrames = 20;   // row r's label: frame 20 + r
constexpr int kDescriptionFrames = 179;
constexpr int kColourCells = 56;
constexpr int kThumbCell = 16;
constexpr int kDifficultyChoiceSwitch = 7;   // the carried switch that opens a fourth difficulty

struct OptionRow {
    int option;       // GameOption
    int values;       // how many values; row 0's is read afresh (see ValueCount)
    int firstFrame;   // the frame of value 0 (of the text sheet; digits for the volumes)
};

constexpr OptionRow kOptionRows[kRows] = {
    {GameOption::DIFFICULTY, 3, 6},
    {GameOption::NO_AUTO_SAVE, 2, 17},
    {GameOption::LAST_COMMAND, 2, 10},
    {GameOption::MINIMAP, 3, 12},
    {GameOption::HP_DISPLAY, 4, 0},
    {GameOption::MENU_SIDE, 2, 30},
    {GameOption::AUTO_MOVE, 2, 17},
    {GameOption::QUICK_TRAINING, 2, 17},
    {GameOption::BGM_VOLUME, 5, kSmallDigits},
    {GameOption::SE_VOLUME, 5, kSmallDigits},
};

int ValueCount(int row)
{
    if (row == 0) return 3 + CurrentSaveSlot().carrySwitches[kDifficultyChoiceSwitch];
    return kOptionRows[row].values;
}

// Back to the list of the screen that showed the options: the hub's list, or the dungeon menu's
// top page with its cursor on the options row.
void LeaveGameOptions(int* cursor)
{
    if (gMode == GameMode::TOWN) {
        *cursor = 0;
        gMenuStates[0] = 0;
        gStateTimer = 0;
    } else if (gMode == GameMode::DUNGEON) {
        gDungeonPhase = DungeonPhase::MENU;
        ResetDungeonMenuCursors();
        gDungeonMenuCursors[2] = DungeonMenuRow::OPTIONS;
        gStateTimer = 0;
    }
}

}  // namespace

void UpdateGameOptions(int* cursor)
{
    int& row = *cursor;
    if (ListCursorDown(&row, &gMenuTop, kRows, kShownRows) == 0) ListCursorUp(&row, &gMenuTop, kRows, kShownRows);

    const OptionRow& r = kOptionRows[row];
    int& value = CurrentSaveSlot().options[r.option];
    const int values = ValueCount(row);
    int changed = 0;
    if (Pressed(Button::LEFT) && value > 0) {
        --value;
        changed = 1;
    } else if (Pressed(Button::RIGHT) && value < values - 1) {
        ++value;
        changed = 1;
    }
    if (changed != 0) {
        if (row == kVolumeRow) SetBgmVolume(CurrentSaveSlot().options[GameOption::BGM_VOLUME] * gBgmMasterVolume);
        // The sound-effect row needs nothing more: this very sound plays at the new volume.
        PlaySe(3, -1.0f);
    }

    if (Pressed(Button::CONFIRM)) {
        PlaySe(2, -1.0f);
        LeaveGameOptions(cursor);
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        LeaveGameOptions(cursor);
    }
}

void DrawGameOptions(int* cursor)
{
    const int row = *cursor;
    const int top = gMenuTop;
    const SaveSlot& slot = CurrentSaveSlot();
    DrawGrowingWindow(200, 104, 390, 198, 2, 1, gStateTimer);
    if (gStateTimer > 6) {
        for (int k = 0; k < kShownRows; ++k) {
            const int r = top + k;
            if (r < 0 || r >= kRows) continue;
            DrawFrame(38, 26 + 36 * k, kTextPlain, kLabelFrames + r, 0);
            DrawFrame(104, 26 + 36 * k, UiImage::NUMBER, kSmallColon, 0);

            const OptionRow& o = kOptionRows[r];
            const int y = 33 + 36 * k;
            const bool digits = r >= kVolumeRow;
            const int id = digits ? UiImage::NUMBER : kTextPlain;
            for (int i = 0; i < ValueCount(r); ++i) {
                const int x = digits ? 150 + 48 * i : 149 + 64 * i;
                DrawFrameRotated(x, y, 1.0f, 0, id, o.firstFrame + i, 0);
            }
            const int value = slot.options[o.option];
            if (digits)
                DrawSideArrows(149 + 48 * value, y, 26);
            else
                DrawSideArrows(149 + 64 * value, y - 1, 60);
        }
        DrawHand(15 + Wiggle3(), 24 + 36 * (row - top));
    }
    gMenuCount = kRows;

    // The description of the row along the bottom edge, wiped in after each move.
    DrawWindow(200, 240, 410, 44, 2, 1);
    DrawFramePart(6, 225, 0.0f, 0.0f, WipeIn(gCursorTimer), 1.0f, kTextPlain, kDescriptionFrames + row);

    if (gStateTimer > 8) {
        DrawScrollArrows(382, 24, 184, Wiggle4());
        const int t = top * 148 / kRows;
        DrawFrameStretched(380, 30 + t, 383, 104 + t, kColourCells, kThumbCell);
    }
}
