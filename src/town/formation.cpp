// The party's formation: three positions, the leader's first. A position is chosen with LEFT and
// RIGHT, then a character who is not in the party takes it, or its member is taken out (while
// the party has more than one member). The leader may be changed only with the carry switch that
// allows it. A member who leaves the party gives every accessory he wore back to the stock, and
// the party closes ranks so that it never has a gap.
#include <algorithm>
#include <iterator>

#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

int gFormationInParty[5];
int gFormationCandidates[6];
int gFormationRefusal;

namespace {

constexpr int kPositions = 3;          // the formation's positions (a fourth never changes here)
constexpr int kPartyPositions = 4;
constexpr int kBlankedWithParty = 64;  // blanked on leaving, with the receptionist loaded back
constexpr int kReceptionistNumber = 6;
constexpr int kLeaderSwitch = 8;       // carry switch: the leader may be changed
constexpr int kStockLimit = 99;
constexpr int kMoveSound = 49;

// Frames of the common texts.
constexpr int kEmptyText = 82;
constexpr int kTakeOutText = 83;
constexpr int kNameFrames = 12;        // + character
constexpr int kLevelLabel = 27;
constexpr int kTitleFrames = 92;       // + character
constexpr int kRefusalText = 32;       // of the city texts
constexpr int kReturnNotice = 6;       // of image 71, the bottom window's texts
constexpr int kTurnArrow = 26;         // of the city's common pictures
constexpr int kPanelColumn = 19;       // colour of the frame round the position's panel column

namespace FormationState {
enum : int {
    POSITION = 0,
    CANDIDATE = 1,
};
}

int PartySize(const SaveSlot& slot)
{
    int n = 0;
    while (n < kPartyPositions && slot.party[n] != -1) ++n;
    return n;
}

int CandidateCount()
{
    int n = 0;
    while (gFormationCandidates[n] != -1) ++n;
    return n;
}

// The take-out entry follows the candidates while the chosen position's member could leave.
bool HasTakeOutEntry(const SaveSlot& slot, int position)
{
    return slot.party[position] != -1 && PartySize(slot) > 1;
}

void BuildFormationLists()
{
    const SaveSlot& slot = CurrentSaveSlot();
    std::fill(std::begin(gFormationInParty), std::end(gFormationInParty), 0);
    for (int p = 0; p < kPartyPositions; ++p) {
        const int ch = slot.party[p];
        if (ch >= 0 && ch < kPlayableCharacters) gFormationInParty[ch] = 1;
    }
    int n = 0;
    for (int ch = 0; ch < kPlayableCharacters; ++ch)
        if (gFormationInParty[ch] == 0) gFormationCandidates[n++] = ch;
    gFormationCandidates[n] = -1;
    gMenuCount2 = n + (HasTakeOutEntry(slot, gMenuCursors[0]) ? 1 : 0);
}

bool WearsAccessory(const SaveSlot& slot, int ch)
{
    for (int k = 0; k < 4; ++k)
        if (slot.accessorySlots[4 * ch + k] != -1) return true;
    return false;
}

// Whether every accessory the character wears fits back into the stock: a stock at its limit
// would lose the one returned.
bool AccessoriesFitStock(const SaveSlot& slot, int ch)
{
    const int* worn = &slot.accessorySlots[4 * ch];
    for (int k = 0; k < 4; ++k) {
        if (worn[k] == -1) continue;
        const int returned = static_cast<int>(std::count(worn, worn + 4, worn[k]));
        if (slot.accessoryStock[worn[k]] > kStockLimit - returned) return false;
    }
    return true;
}

void ReturnAccessories(SaveSlot& slot, int ch)
{
    for (int k = 0; k < 4; ++k) {
        int& worn = slot.accessorySlots[4 * ch + k];
        if (worn == -1) continue;
        slot.accessoryStock[worn] += 1;
        worn = -1;
    }
}

// Positions 0..2 without a gap: the next member steps up into an empty place.
void CloseGaps(SaveSlot& slot)
{
    for (int p = 0; p < kPositions - 1; ++p) {
        if (slot.party[p] != -1) continue;
        slot.party[p] = slot.party[p + 1];
        slot.party[p + 1] = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

// A character's level, name and title, the level's label at x + 54 and its number at x + 72.
void DrawMemberFacts(int ch, int x)
{
    DrawNumber(NumberAlign::LEFT, static_cast<float>(x + 72), 160, GetLevel(ch), kSmallDigits, 8);
    DrawFrame(x, 160, UiImage::TEXT_COMMON, kNameFrames + ch, 0);
    DrawFrame(x + 54, 160, UiImage::TEXT_COMMON, kLevelLabel, 0);
    DrawFrame(x, 184, UiImage::TEXT_COMMON, kTitleFrames + ch, 0);
}

// A window with a text in it, opening 15 pixels a frame to 128.
void DrawTextPanel(int cx, int t, int text, bool textNow)
{
    DrawWindow(cx, 122, std::clamp(15 * t, 0, 128), 60, 1, 1);
    if (textNow) DrawFrameRotated(cx, 122, 1.0f, 0, UiImage::TEXT_COMMON, text, 0);
}

// The chosen position's member slides in from the left.
void DrawPositionPanel(int member)
{
    const int t = gMenuTimer;
    if (member == -1) {
        DrawTextPanel(93, t, kEmptyText, t > 8);
        return;
    }
    DrawSlidingMember(TownImage::LEADER);
    DrawSmallFrame(20, 150, std::min(15 * t + 20, 170), 208, 2, -1);
    if (t > 8) DrawMemberFacts(member, 30);
}

// The candidate under the cursor slides in from the right, or the take-out entry.
void DrawCandidatePanel(int entry)
{
    const int t = gCursorTimer;
    if (entry >= CandidateCount()) {
        DrawTextPanel(313, t, kTakeOutText, true);
    } else {
        const int x = t <= 8 ? 410 - 20 * t : 230 - std::min(7 * t - 63, 40);
        DrawFrame(x, 0, TownImage::SECOND_CHARACTER, 0, 0);
        DrawSmallFrame(std::max(380 - 15 * t, 230), 150, 380, 208, 2, -1);
        if (t > 8) DrawMemberFacts(gFormationCandidates[entry], 240);
    }
    // A short flick of the arrow between the panels once a second.
    const int f = gFrameCount % 60;
    DrawFrameRotated(200, 122, 1.0f, f <= 11 ? 12 * f : 0, TownImage::CITY_COMMON, kTurnArrow, 0);
}

void DrawFormation()
{
    const SaveSlot& slot = CurrentSaveSlot();
    const int position = gMenuCursors[0];
    const int member = slot.party[position];
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
    DrawPositionPanel(member);
    if (gMenuStates[0] == FormationState::CANDIDATE) DrawCandidatePanel(gMenuCursors[1]);
    if (gFormationRefusal > 0) {
        const float shown = std::min(0.1f * static_cast<float>(gFormationRefusal), 1.0f);
        DrawFramePart(130, 52, 0.0f, 0.0f, shown, 1.0f, TownImage::CITY_TEXT, kRefusalText);
        CountFrame(gFormationRefusal);
    }
    if (member != -1 && WearsAccessory(slot, member)) {
        DrawWindow(200, 240, 410, 44, 2, 1);
        DrawFrame(6, 225, TownImage::UNDER_TEXT, kReturnNotice, 0);
    }
    DrawEvent();
    DrawAwardBanner();
    DrawSaveNotice();
    DrawCaptionLower(0, 1, 2, -1, -1);
    DrawStatusPanel();
    // A frame round the chosen position's column of the party panel.
    const int x1 = 8 + 102 * position, x2 = 109 + 102 * position, y1 = 29, y2 = 154;
    DrawColourBoxLower(x1, y1, x2, y1 + 4, kPanelColumn);
    DrawColourBoxLower(x1, y2 - 4, x2, y2, kPanelColumn);
    DrawColourBoxLower(x1, y1 + 4, x1 + 4, y2 - 4, kPanelColumn);
    DrawColourBoxLower(x2 - 4, y1 + 4, x2, y2 - 4, kPanelColumn);
    DrawSyegaGain();
}

// ---------------------------------------------------------------------------------------------
// Keys

void ReadPositionKeys()
{
    SaveSlot& slot = CurrentSaveSlot();
    int& position = gMenuCursors[0];
    int moved = ListCursorDown(&position, nullptr, kPositions, kPositions, kMoveSound, ListAxis::HORIZONTAL);
    if (moved == 0) moved = ListCursorUp(&position, nullptr, kPositions, kPositions, kMoveSound, ListAxis::HORIZONTAL);
    if (moved != 0) {
        if (slot.party[position] != -1) LoadImage(TownImage::LEADER, slot.party[position], 0);
        gMenuTimer = 0;
        gFormationRefusal = 0;
    }
    if (Pressed(Button::CONFIRM)) {
        if (position == 0 && slot.carrySwitches[kLeaderSwitch] == 0 && gDebugMode == 0) {
            PlaySe(12, -1.0f);
            gFormationRefusal = 1;
            return;
        }
        PlaySe(7, -1.0f);
        gMenuStates[0] = FormationState::CANDIDATE;
        gMenuCursors[1] = 0;
        gCursorTimer = 0;
        if (gFormationCandidates[0] != -1) LoadImage(TownImage::SECOND_CHARACTER, gFormationCandidates[0], 0);
    } else if (Pressed(Button::CANCEL)) {
        // The party's sheets follow the new party into the dungeon.
        gFormationRefusal = 0;
        PlaySe(1, -1.0f);
        LoadPartyImages();
        gTownScene = TownScene::GUILD;
        ResetMenuCursors();
        gMenuTimer = 0;
        BlankImageSlot(kBlankedWithParty);
        LoadImage(TownImage::SECOND_CHARACTER, kReceptionistNumber, 0);
    }
}

void ReadCandidateKeys()
{
    SaveSlot& slot = CurrentSaveSlot();
    const int position = gMenuCursors[0];
    int& entry = gMenuCursors[1];
    const int count = gMenuCount2;
    int moved = ListCursorDown(&entry, nullptr, count, count, kMoveSound, ListAxis::HORIZONTAL);
    if (moved == 0) moved = ListCursorUp(&entry, nullptr, count, count, kMoveSound, ListAxis::HORIZONTAL);
    if (moved != 0 && entry < CandidateCount()) LoadImage(TownImage::SECOND_CHARACTER, gFormationCandidates[entry], 0);

    if (Pressed(Button::CONFIRM)) {
        const int member = slot.party[position];
        const bool takeOut = HasTakeOutEntry(slot, position) && entry == count - 1;
        if (!takeOut && (entry < 0 || entry >= CandidateCount())) return;
        if (member != -1) {
            if (!AccessoriesFitStock(slot, member)) {
                PlaySe(12, -1.0f);
                return;
            }
            ReturnAccessories(slot, member);
        }
        PlaySe(2, -1.0f);
        slot.party[position] = takeOut ? -1 : gFormationCandidates[entry];
        gMenuStates[0] = FormationState::POSITION;
        CloseGaps(slot);
        if (slot.party[position] != -1)
            LoadImage(TownImage::LEADER, slot.party[position], 0);
        else
            BlankImageSlot(TownImage::LEADER);
        // A new leader alone does not count as a changed party.
        if (position > 0) slot.partyChanged = 1;
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        gMenuStates[0] = FormationState::POSITION;
    }
}

}  // namespace

void RunPartyFormation()
{
    BuildFormationLists();
    gMenuCount = kPositions;
    DrawFormation();
    CountFrame(gSceneFrame);
    if (gMenuStates[0] == FormationState::POSITION)
        ReadPositionKeys();
    else
        ReadCandidateKeys();
}
