// The slot list: the six save slots, three rows at a time, and the start of a game from it: a new
// game, a continued one, or the two steps of a carry-over start (the cleared source game, then
// the slot of the new game). Starting hands the game to the town.
#include <cmath>
#include <cstring>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "state/title_screens.h"
#include "town/town.h"

namespace {

constexpr int kVisibleSlots = 3;
constexpr int kCarryRecord = 7;   // the snapshot of the carry-over source

// Pictures of the slot list (image SLOT_LIST unless named).
constexpr int kPanel = 10;
constexpr int kPanelCarry = 13;
constexpr int kMoneyIcon = 11;
constexpr int kTimeIcon = 12;
constexpr int kClearedBadge = 5;    // of UiImage::PARTS
constexpr int kLevelLabel = 27;     // of UiImage::TEXT_COMMON
constexpr int kEmptySlotText = 88;  // of UiImage::TEXT_COMMON
constexpr int kHeadingNewGame = 35; // of TitleImage::TITLE_TEXT
constexpr int kHeadingContinue = 37;
constexpr int kHeadingCarry = 39;
constexpr int kUnderText = 8;
constexpr int kChosenDigits = 520;  // of UiImage::NUMBER
constexpr int kOtherDigits = 500;

bool ChoosingSource()
{
    return gDataSelectMode == DataSelectMode::CARRY_SOURCE;
}

// One slot's panel with its top at y, shifted right by d unless it is the cursor's.
void DrawSlotRow(int s, int y, int d, bool chosen)
{
    const SaveSlot& slot = gSaveSlots[s];
    DrawFrame(10 + d, y, TitleImage::SLOT_LIST, ChoosingSource() ? kPanelCarry : kPanel, 0);
    if (slot.cleared != 0) {
        // The badge pulses once every 64 frames while a source is chosen.
        const float scale =
            ChoosingSource() ? static_cast<float>(1.0 + 0.2 * gSinTable[4 * gFrameCount & 255]) : 1.0f;
        DrawFrameRotated(34 + d, y + 34, scale, 0, UiImage::PARTS, kClearedBadge, 0);
    }
    DrawNumber(NumberAlign::CENTRE, static_cast<float>(29 + d), static_cast<float>(y + 3), s + 1,
               chosen ? kChosenDigits : kOtherDigits, 9);

    if (slot.inUse != 0) {
        // Up to three members. The level is read as the level rule reads it, cap included.
        for (int k = 0; k < 3 && slot.party[k] != -1; ++k) {
            const int ch = slot.party[k];
            const int x = 38 + d + 60 * k;
            DrawFrame(x, y, TitleImage::SLOT_LIST, ch, 0);
            DrawFrame(x, y + 44, UiImage::TEXT_COMMON, kLevelLabel, 0);
            DrawNumber(NumberAlign::LEFT, static_cast<float>(x + 17), static_cast<float>(y + 44),
                       GetLevel(ch), kSmallDigits, 8);
        }
        DrawFrame(245 + d, y + 2, TitleImage::SLOT_LIST, kMoneyIcon, 0);
        DrawFrame(244 + d, y + 26, TitleImage::SLOT_LIST, kTimeIcon, 0);
        DrawSmallFrame(244 + d, y + 4, 344 + d, y + 30, 3, -1);
        DrawSmallFrame(244 + d, y + 30, 344 + d, y + 56, 3, -1);
        DrawNumber(NumberAlign::LEFT, static_cast<float>(274 + d), static_cast<float>(y + 11),
                   slot.money, kSmallDigits, 8);
        DrawPlayTime(slot.playFrames, 274 + d, y + 37);
    } else {
        DrawFrameRotated(186 + d, y + 31, 1.0f, 0, UiImage::TEXT_COMMON, kEmptySlotText, 0);
    }
    if (chosen) DrawHand(5 + d + Wiggle3(), y + 3);
}

void DrawSlotList()
{
    const int cursor = gTitleMenuCursor[0];
    DrawFrameStretched(0, 0, 400, 240, TitleImage::GRADATION, ChoosingSource() ? 0 : 4);
    // While a row is drawn its slot is the current one, so the level rule reads it. Afterwards the
    // game left for the title is current again: the saves the title screens make (options, syega
    // shop) write it, and only a game started or continued makes another slot current.
    const int playing = gCurrentSlot;
    for (int r = 0; r < kVisibleSlots; ++r) {
        const int s = gMenuTop + r;
        gCurrentSlot = s;
        DrawSlotRow(s, 24 + 64 * r, s == cursor ? 0 : 26, s == cursor);
    }
    gCurrentSlot = playing;

    gMenuCount = kSaveFileSlots;
    const int k = static_cast<int>(26.75 * gMenuTop);
    DrawFrameStretched(392, 36 + k, 395, 120 + k, TitleImage::LINE, 16);
    DrawScrollArrows(394, 30, 206, Wiggle3());

    const int heading = gDataSelectMode == DataSelectMode::NEW_GAME   ? kHeadingNewGame
                        : gDataSelectMode == DataSelectMode::CONTINUE ? kHeadingContinue
                                                                      : kHeadingCarry;
    DrawFrame(2, 0, TitleImage::TITLE_TEXT, heading, 0);

    DrawTitleBand(kUnderText, WipeIn(gSceneFrame));
    DrawTitleOverlays();
    ++gSceneFrame;
}

// Starts the game in slot `slot`: a new game (also a carry-over one) or the saved one. The town
// takes over from the next frame.
void StartGame(int slot)
{
    const int mode = gDataSelectMode;
    SaveSlot& record = gSaveSlots[slot];
    gCurrentSlot = slot;   // the game played from now on, and the one every later save writes
    StopAllSe();
    PlaySe(2, -1.0f);
    gSceneFrame = 0;
    InitSkillsAndStatNames();
    InitCharacters();
    gMode = GameMode::TOWN;

    if (mode == DataSelectMode::CONTINUE) {
        LoadPartyImages();   // the town scene stays as the game left it
    } else {
        // The snapshot comes first: the source may be the very slot being started.
        if (mode == DataSelectMode::CARRY_TARGET) gSaveSlots[kCarryRecord] = gSaveSlots[gCarrySource];
        InitSaveSlot(slot);
        record.party[0] = 0;
        record.inUse = 1;
        if (mode == DataSelectMode::CARRY_TARGET) CarryOverFromSnapshot();
        MakeRequests();
        gSceneFrame = 0;
        gTownScene = TownScene::NEW_GAME_INTRO;
        LoadPartyImages();
        StartEvent(StoryEvent::NEW_GAME);   // a new game has not seen it
    }

    if (gBgmEnabled != 0) PlayBgm(3, -1.0f);
    gCommonData.lastSlot = slot;
    ResetTitleMenuState();
    LoadTownImages();
}

// CONFIRM on the cursor's slot, by the list's mode. A refusal, or a source chosen for a carry-over
// start, leaves the current slot alone: the game left for the title stays the one the title's
// saves write until another game is started or continued.
void ChooseSlot(int cursor)
{
    const SaveSlot& slot = gSaveSlots[cursor];
    const int mode = gDataSelectMode;
    if ((mode == DataSelectMode::CONTINUE || mode == DataSelectMode::CARRY_SOURCE) && slot.inUse == 0) {
        PlaySe(12, -1.0f);
    } else if (mode == DataSelectMode::CARRY_SOURCE && slot.cleared == 0) {
        PlaySe(12, -1.0f);
    } else if (mode == DataSelectMode::CARRY_SOURCE) {
        PlaySe(6, -1.0f);
        gStateTimer = 0;
        gCarrySourceTop = gMenuTop;
        gCarrySource = cursor;
        gMenuTop = 0;
        gTitleState = TitleState::CARRY_IN;
    } else {
        StartGame(cursor);
    }
}

void LeaveSlotList()
{
    PlaySe(1, -1.0f);
    if (gDataSelectMode == DataSelectMode::CARRY_TARGET) {
        gTitleState = TitleState::CARRY_IN;   // set up afresh, its choices cleared
        gMenuTop = 0;
        return;
    }
    gSceneFrame = 0;
    gTitleState = TitleState::DATA_SELECT;
    gTitleMenuCursor[0] = gDataSelectMode;   // the row the player came from
    gMenuTop = 0;
    gCursorTimer = 0;
    BlankImageSlot(TitleImage::SLOT_LIST);
}

}  // namespace

void RunSlotSelect()
{
    DrawSlotList();

    int& cursor = gTitleMenuCursor[0];
    ListCursorDown(&cursor, &gMenuTop, kSaveFileSlots, kVisibleSlots);
    ListCursorUp(&cursor, &gMenuTop, kSaveFileSlots, kVisibleSlots);
    if (gButtonHold[Button::CONFIRM] == 1)
        ChooseSlot(cursor);
    else if (gButtonHold[Button::CANCEL] == 1)
        LeaveSlotList();
}
