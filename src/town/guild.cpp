// The guild: its menu of three entries (the party's formation, the request board and the
// receptionist's talk), the board where material requests are delivered for money, and the talk
// topics read page by page. The three draw on the guild's background with the receptionist; the
// menu and the board also host a running story event (a lost battle brings the party here).
#include <algorithm>
#include <climits>
#include <iterator>

#include "common/arithmetic.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_screens.h"

int gTalkPage;
int gTalkFade;

namespace {

constexpr int kPlateFrame = 21;

namespace GuildEntry {
enum : int {
    FORMATION = 0,
    REQUESTS = 1,
    TALK = 2,
    COUNT = 3,
};
}

// gMenuStates[1] of the request board: what the receptionist says, and whether the delivery
// question is open.
namespace BoardState {
enum : int {
    LIST = 0,
    TOO_FEW = 1,
    QUESTION = 2,
    DELIVERED = 3,
    ALREADY_DONE = 4,
};
}

namespace TalkState {
enum : int {
    LIST = 0,
    READING = 1,
};
}

// The talk lines of each screen: the number image 7 is loaded with.
constexpr int kLinesMenu = 0;
constexpr int kLinesTalk = 1;
constexpr int kLinesBoard = 2;
constexpr int kLinesTopic = 10;   // + the topic
constexpr int kLinesHub = 3;

constexpr int kGuildLabels = 10;   // frames 10..12 of the city texts
constexpr int kTalkLabels = 60;    // frames 60..62
constexpr int kPartyChangeMark = 150;
constexpr int kTopicPages[GuildEntry::COUNT] = {4, 3, 5};
constexpr int kTalkFadeFrames = 20;

constexpr int kRequestsShown = 3;   // the fourth request is kept but never shown
constexpr int kBoardPitch = 48;
constexpr int kDoneMark = 72;       // of the city texts
constexpr int kRewardLabel = 78;    // of the common texts
constexpr int kStockLabel = 29;
constexpr int kRenewalBattles = 9;  // requests renew once more battles than this were started
constexpr int kShortDigits = 416;   // digit frames of a stock that falls short of the count

// The delivery question: a window opening from its centre, style 3 as the town's other questions.
constexpr GrowingWidth kQuestionWidth = {35, 12, 138, 250};

constexpr TownLowerView kGuildLower = {{0, 1, 2, -1, -1}, TownPanel::BEFORE_CAPTION};

void DrawGuildPicture()
{
    DrawFrame(0, 0, TownImage::BACKGROUND, 0, 0);
}

void DrawReceptionist()
{
    DrawFrame(196, 0, TownImage::SECOND_CHARACTER, 0, 1);
}

// The hand pointing at a row, centred on (24, y).
void DrawRowPointer(int y)
{
    DrawFrameRotated(24 + Wiggle3(), y, 1.0f, 0, UiImage::PARTS, kArrowFrame, 1);
}

int RowCentreY(int row)
{
    return 40 + 32 * row;
}

// 0 to 3 dots a quarter turn round, the row of them filling up every 10 frames.
void DrawDots(int x, int y)
{
    const int dots = std::min(gFrameCount / 10 % 7, 3);
    for (int j = 0; j < dots; ++j)
        DrawFrameRotated(x + 10 * j, y, 1.0f, 64, UiImage::NUMBER, kScrollArrowFrame, 0);
}

// The overlays of the menu and the board, their frame count, the actors and the story event they
// host. Answers whether the screen reads its keys in this frame.
bool FinishHostFrame()
{
    DrawActors(-1);
    DrawTownOverlays(kGuildLower);
    CountFrame(gSceneFrame);
    UpdateActors();
    if (gEventId >= 0) {
        UpdateEvent();
        return false;
    }
    return true;
}

// A screen of the guild back to the guild's menu with the cursor on its entry.
void BackToGuild(int entry)
{
    PlaySe(1, -1.0f);
    gTownScene = TownScene::GUILD;
    ResetMenuCursors();
    gMenuCursors[0] = entry;
}

// ---------------------------------------------------------------------------------------------
// The menu

void EnterGuildScreen(int entry)
{
    SaveSlot& slot = CurrentSaveSlot();
    ResetMenuCursors();
    switch (entry) {
    case GuildEntry::FORMATION:
        gTownScene = TownScene::FORMATION;
        gMenuTimer = 0;
        LoadImage(TownImage::LEADER, slot.party[0], 0);
        break;
    case GuildEntry::REQUESTS:
        gTownScene = TownScene::REQUESTS;
        gMenuTimer = gCursorTimer = gScreenTimer = gStateTimer = 0;
        gMenuTop = 0;
        LoadImage(TownImage::TALK_LINES, kLinesBoard, 0);
        // Ten battles or more since the last renewal: four new requests, done or not.
        if (static_cast<long long>(slot.battleCount) > static_cast<long long>(slot.requestBattles) + kRenewalBattles) {
            MakeRequests();
            slot.requestBattles = slot.battleCount;
        }
        break;
    case GuildEntry::TALK:
        gTownScene = TownScene::TALK;
        gMenuTimer = gCursorTimer = 0;
        gMenuTop = 0;
        LoadImage(TownImage::TALK_LINES, kLinesTalk, 0);
        break;
    }
}

// A request the board can deliver: one for a material that exists (a request drawn on a floor
// that has no materials, which only a save file can make, names none) and not yet done.
bool Open(const Request& r)
{
    return r.done == 0 && r.material >= 0 && r.material < gMaterialCount;
}

}  // namespace

void RunGuildMenu()
{
    gMenuCount = GuildEntry::COUNT;
    int& cursor = gMenuCursors[0];
    DrawGuildPicture();
    // A story event of its own hides the menu and the receptionist.
    if (gEventId < 1) {
        DrawReceptionist();
        for (int j = 0; j < GuildEntry::COUNT; ++j)
            DrawMenuRowPlate(j, TownImage::CITY_TEXT, kGuildLabels + j);
        DrawRowPointer(RowCentreY(cursor));
    }
    // A bouncing mark beside the formation until the party was first changed, story event or not.
    if (CurrentSaveSlot().partyChanged == 0) {
        const double bounce = 6.0 * std::abs(static_cast<double>(gSinTable[(6 * gFrameCount) & 255]));
        DrawFrame(198 + static_cast<int>(bounce), 33, UiImage::TEXT_COMMON, kPartyChangeMark, 0);
    }
    DrawTalkFooter(1, 0);
    if (!FinishHostFrame()) return;

    if (ListCursorDown(&cursor, nullptr, GuildEntry::COUNT, GuildEntry::COUNT) == 0)
        ListCursorUp(&cursor, nullptr, GuildEntry::COUNT, GuildEntry::COUNT);
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        EnterGuildScreen(cursor);
    } else if (Pressed(Button::CANCEL)) {
        ReturnToHub(HubEntry::GUILD);
        gFooterIconFrames = 0;
        gStateTimer = 0;
        LoadImage(TownImage::BACKGROUND, 0, 0);
        LoadImage(TownImage::TALK_LINES, kLinesHub, 0);
        LoadImage(TownImage::LEADER, CurrentSaveSlot().party[0], 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The request board

namespace {

void DrawRequestRow(int l)
{
    const int t = gMenuTimer - 2 * l;
    if (t < 0) return;
    const int y0 = kBoardPitch * l;
    const SaveSlot& slot = CurrentSaveSlot();
    const Request& r = slot.requests[l];
    DrawFramePart(26, y0 + 28, 0.0f, 0.0f, RowReveal(t, 0.03f), 1.0f, TownImage::CITY_COMMON, 21);
    if (!Open(r)) {
        if (t >= 8) DrawFrameRotated(130, y0 + 48, 1.0f, 0, TownImage::CITY_TEXT, kDoneMark, 0);
        return;
    }
    if (t < 8) {
        DrawFramePart(38, y0 + 34, 0.0f, 0.0f, RowReveal(t, 0.03f), 1.0f, TownImage::MATERIAL_NAMES, r.material);
        return;
    }
    DrawFrame(38, y0 + 34, TownImage::MATERIAL_NAMES, r.material, 0);
    DrawNumber(NumberAlign::LEFT, static_cast<float>(40 + FrameWidth(TownImage::MATERIAL_NAMES, r.material)),
               static_cast<float>(y0 + 34), r.count, kSmallDigits, 9);
    DrawDots(92, y0 + 59);
    DrawFrame(120, y0 + 52, UiImage::TEXT_COMMON, kRewardLabel, 0);
    DrawNumber(NumberAlign::LEFT, 172, static_cast<float>(y0 + 52), r.reward, kSmallDigits, 8);
    const int stock = slot.materialStock[r.material];
    DrawFrame(168, y0 + 34, UiImage::TEXT_COMMON, kStockLabel, 0);
    DrawNumber(NumberAlign::LEFT, 208, static_cast<float>(y0 + 34), stock,
               stock < r.count ? kShortDigits : kSmallDigits, 8);
}

// The stock and the money as they are and as the delivery would leave them.
void DrawDeliveryQuestion(const Request& r)
{
    const int t = gStateTimer;
    DrawWindow(130, 94, GrownWidth(kQuestionWidth, t), 120, 3, 1);
    if (t <= 7) return;
    const SaveSlot& slot = CurrentSaveSlot();
    const int stock = slot.materialStock[r.material];
    DrawFrame(25, 56, TownImage::MATERIAL_NAMES, r.material, 0);
    DrawDots(180, 62);
    DrawNumber(NumberAlign::CENTRE, 160, 56, stock, kSmallDigits, 8);
    DrawNumber(NumberAlign::CENTRE, 220, 56, stock - r.count, kSmallDigits, 8);
    DrawFrame(25, 88, UiImage::TEXT_COMMON, kRewardLabel, 0);
    DrawDots(160, 94);
    DrawNumber(NumberAlign::CENTRE, 120, 88, slot.money, kSmallDigits, 8);
    DrawNumber(NumberAlign::CENTRE, 220, 88, AddSaturated(slot.money, r.reward), kSmallDigits, 8);
    DrawYesNoAnswers(130, 126, gMenuCursors[1]);
}

void ReadDeliveryKeys(Request& r)
{
    int& state = gMenuStates[1];
    int& answer = gMenuCursors[1];
    UpdateYesNoChoice(&answer);
    if (Pressed(Button::CONFIRM)) {
        gTownScreenFrame = 0;
        if (answer != 0) {
            PlaySe(7, -1.0f);
            state = BoardState::LIST;
            return;
        }
        // Paid in full even past the money's cap: the frame driver caps it afterwards.
        SaveSlot& slot = CurrentSaveSlot();
        PlaySe(2, -1.0f);
        EarnMoney(r.reward);
        slot.materialStock[r.material] -= r.count;
        state = BoardState::DELIVERED;
        r.done = 1;
    } else if (Pressed(Button::CANCEL)) {
        PlaySe(1, -1.0f);
        state = BoardState::LIST;
        gTownScreenFrame = 0;
    }
}

void ReadBoardKeys()
{
    int& cursor = gMenuCursors[0];
    int& state = gMenuStates[1];
    Request& r = CurrentSaveSlot().requests[cursor];
    if (state == BoardState::QUESTION) {
        ReadDeliveryKeys(r);
        return;
    }
    int moved = ListCursorDown(&cursor, nullptr, kRequestsShown, kRequestsShown);
    if (moved == 0) moved = ListCursorUp(&cursor, nullptr, kRequestsShown, kRequestsShown);
    if (moved != 0 && state != BoardState::LIST) {
        state = BoardState::LIST;
        gTownScreenFrame = 0;
    }
    const Request& chosen = CurrentSaveSlot().requests[cursor];
    if (Pressed(Button::CONFIRM)) {
        gTownScreenFrame = 0;
        if (!Open(chosen)) {
            PlaySe(12, -1.0f);
            state = BoardState::ALREADY_DONE;
        } else if (CurrentSaveSlot().materialStock[chosen.material] < chosen.count) {
            PlaySe(12, -1.0f);
            state = BoardState::TOO_FEW;
        } else {
            PlaySe(7, -1.0f);
            state = BoardState::QUESTION;
            gMenuCursors[1] = 1;   // "no" first
            gStateTimer = 0;
        }
    } else if (Pressed(Button::CANCEL)) {
        BackToGuild(GuildEntry::REQUESTS);
        gScreenTimer = gStateTimer = gCursorTimer = gMenuTimer = 0;
        LoadImage(TownImage::TALK_LINES, kLinesMenu, 0);
    }
}

}  // namespace

void RunRequestBoard()
{
    gMenuCount = kRequestsShown;
    const int cursor = gMenuCursors[0];
    DrawGuildPicture();
    DrawReceptionist();
    for (int l = 0; l < kRequestsShown; ++l) DrawRequestRow(l);
    DrawRowPointer(kBoardPitch * cursor + 48);
    if (gMenuStates[1] == BoardState::QUESTION) DrawDeliveryQuestion(CurrentSaveSlot().requests[cursor]);
    // Each state has its own words.
    DrawTalkFooter(1, gMenuStates[1]);
    if (!FinishHostFrame()) return;
    ReadBoardKeys();
}

// ---------------------------------------------------------------------------------------------
// Talk

void RunTalkTopics()
{
    gMenuCount = GuildEntry::COUNT;
    int& topic = gMenuCursors[0];
    int& state = gMenuStates[0];
    const bool reading = state == TalkState::READING;

    DrawGuildPicture();
    DrawReceptionist();
    for (int j = 0; j < GuildEntry::COUNT; ++j) {
        if (!reading || j == topic) {
            DrawMenuRowPlate(j, TownImage::CITY_TEXT, kTalkLabels + j);
        } else if (gTalkFade != 0) {
            // The other topics' plates shrink away while the chosen one opens.
            const float shown = std::max(1.0f - 0.1f * static_cast<float>(gTalkFade), 0.0f);
            DrawFramePart(22, 28 + 32 * j, 0.0f, 0.0f, shown, 1.0f, TownImage::DOWN_UI, kPlateFrame);
        }
    }
    if (!reading) DrawRowPointer(RowCentreY(topic));
    if (gTalkFade == 0) DrawTalkFooter(1, gTalkPage);
    TownLowerView lower = kGuildLower;
    if (reading) {
        const int captions[5] = {1, 15, -1, -1, -1};
        std::copy_n(captions, 5, lower.caption);
    }
    DrawTownOverlays(lower);
    UpdateActors();
    if (gTalkFade != 0) {
        ++gTalkFade;
        gFooterIconFrames = 0;
        if (gTalkFade > kTalkFadeFrames) {
            gTalkFade = 0;
            gTownScreenFrame = 0;
        }
    }

    if (reading) {
        if (gTalkFade != 0) return;
        // CANCEL held turns a page every third frame.
        if (Pressed(Button::CONFIRM) || gButtonHold[Button::CANCEL] % 3 == 1) {
            PlaySe(7, -1.0f);
            ++gTalkPage;
            gTownScreenFrame = 0;
            if (gTalkPage >= kTopicPages[topic]) {
                gTalkPage = 0;
                state = TalkState::LIST;
                LoadImage(TownImage::TALK_LINES, kLinesTalk, 0);
            }
        }
        return;
    }
    if (ListCursorDown(&topic, nullptr, GuildEntry::COUNT, GuildEntry::COUNT) == 0)
        ListCursorUp(&topic, nullptr, GuildEntry::COUNT, GuildEntry::COUNT);
    if (Pressed(Button::CONFIRM)) {
        PlaySe(7, -1.0f);
        gTownScreenFrame = 0;
        state = TalkState::READING;
        gTalkFade = 1;
        LoadImage(TownImage::TALK_LINES, kLinesTopic + topic, 0);
    } else if (Pressed(Button::CANCEL)) {
        BackToGuild(GuildEntry::TALK);
        gCursorTimer = gMenuTimer = 0;
        LoadImage(TownImage::TALK_LINES, kLinesMenu, 0);
    }
}

void ResetGuildGlobals()
{
    std::fill(std::begin(gFormationInParty), std::end(gFormationInParty), 0);
    std::fill(std::begin(gFormationCandidates), std::end(gFormationCandidates), -1);
    gFormationRefusal = 0;
    gTalkPage = 0;
    gTalkFade = 0;
}
