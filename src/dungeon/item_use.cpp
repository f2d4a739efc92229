// Using a dungeon item from the menu's item list: the questions of the Escape and Jump items, the
// messages of Move, Reset and of the items only a battle can use, and the member pages of the
// heals and revivals. Items are an allowance per visit: a use counts in gRunItemUse and the slot's
// item count never goes down.
#include "dungeon/dungeon.h"
#include "dungeon/item_use.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

using namespace menu_pages;

// What confirming an item in the list opens, and for the heals and revivals what they do.
struct FieldItem {
    int step;          // DungeonMenuState
    float factor;      // of the member's maximum HP (1 heals fully)
    int forFallen;     // 1: revives members who are down and refuses the living
    int revive;        // AddHp's revive argument
    int sound;         // played on a use
};

constexpr int Q = DungeonMenuState::ESCAPE_QUESTION;
constexpr int J = DungeonMenuState::JUMP_QUESTION;
constexpr int M = DungeonMenuState::CHOOSE_MEMBER;
constexpr int P = DungeonMenuState::PARTY_PAGE;
constexpr int X = DungeonMenuState::NOT_USABLE;

constexpr FieldItem kFieldItems[kItems] = {
    {Q, 0.0f, 0, 0, 0},       // 0 escape
    {J, 0.0f, 0, 0, 0},       // 1 jump
    {DungeonMenuState::MOVE_USED, 0.0f, 0, 0, 0},
    {DungeonMenuState::RESET_USED, 0.0f, 0, 0, 0},
    {M, 0.4f, 0, 0, 20},      // 4..6 heal one member
    {M, 0.75f, 0, 0, 20},
    {M, 1.0f, 0, 0, 20},
    {P, 0.3f, 0, 0, 20},      // 7..9 heal the party
    {P, 0.6f, 0, 0, 20},
    {P, 1.0f, 0, 0, 20},
    {X, 0.0f, 0, 0, 0},       // 10, 11 battle only
    {X, 0.0f, 0, 0, 0},
    {M, 0.1f, 1, 1, 14},      // 12, 13 revive one member
    {M, 0.5f, 1, 1, 14},
    {P, 0.1f, 1, 1, 14},      // 14, 15 revive the fallen of the party
    {P, 0.5f, 1, 1, 14},
    {M, 1.0f, 0, 1, 14},      // 16 full recovery of one member
    {P, 1.0f, 0, 1, 14},      // 17 full recovery of the party
    {X, 0.0f, 0, 0, 0},       // 18..20 battle only
    {X, 0.0f, 0, 0, 0},
    {X, 0.0f, 0, 0, 0},
};

constexpr int kSpeedBoost = 1200;   // any non-zero value: the faster walk for the rest of the visit

// Pictures by image id.
constexpr int kTextPlain = 6;
constexpr int kItemNames = 50;
constexpr int kLineCells = 23;        // the colour picture: cell 0 the line between HP and maximum
constexpr int kEffectSheet = 31;
constexpr int kQuestionTexts = 159;   // + 0 escape, + 1 jump
constexpr int kPageHeadings = 164;    // + 0 one member, + 1 the party
constexpr int kNotUsableText = 172;
constexpr int kPointDown = 192;       // the hand turned to point down (1/256 turn)

int Item()
{
    return gDungeonMenuCursors[0];
}

// The x of party position p's column, the party of n members centred on the view.
int MemberX(int p, int n)
{
    return 200 + (80 - 80 * n) / 2 + 80 * p;
}

int Amount(const FieldItem& rule, int max)
{
    return static_cast<int>(static_cast<double>(rule.factor) * max);
}

void SparkleAt(int p, int n)
{
    SpawnEffectActor(static_cast<float>(MemberX(p, n)), 151.0f, EffectKind::EFFECT_SPARKLER, 0, 0, 0);
}

void BackToItems(int sound)
{
    gDungeonMenuState = DungeonMenuState::ITEMS;
    Sound(sound);
    gStateTimer = 0;
}

void UpdateQuestion()
{
    const int state = gDungeonMenuState;
    int& choice = gDungeonMenuCursors[3];
    UpdateYesNoChoice(&choice);
    if (Pressed(Button::CONFIRM)) {
        if (choice == 0) {
            ++gRunItemUse[Item()];
            Sound(2);
            if (state == DungeonMenuState::ESCAPE_QUESTION) {
                LeaveDungeon();
            } else {
                // The scene moves one floor down and resets the menu when it arrives.
                gDungeonPhase = DungeonPhase::GO_DOWN;
                gTransitionTimer = 0;
                Sound(83);
            }
        } else {
            Sound(7);
            gDungeonMenuState = DungeonMenuState::ITEMS;
            gDungeonMenuCursors[0] = state - DungeonMenuState::ESCAPE_QUESTION;
        }
    } else if (Pressed(Button::CANCEL)) {
        gDungeonMenuCursors[0] = state - DungeonMenuState::ESCAPE_QUESTION;
        BackToItems(1);
    }
}

void UpdateMessage()
{
    if (Pressed(Button::CONFIRM))
        BackToItems(7);
    else if (Pressed(Button::CANCEL))
        BackToItems(1);
}

void UpdateMoveUsed()
{
    const bool confirm = Pressed(Button::CONFIRM);
    if (!confirm && !Pressed(Button::CANCEL)) return;
    ++gRunItemUse[2];
    ResetDungeonMenuCursors();
    gDungeonPhase = DungeonPhase::EXPLORE;
    gSpeedBoostTimer = kSpeedBoost;
    if (confirm) {
        Sound(7);
    } else {
        Sound(1);
        gStateTimer = 0;
    }
}

// Every monster, guardian and material point of the visit comes back, on every floor.
void UpdateResetUsed()
{
    if (!Pressed(Button::CONFIRM) && !Pressed(Button::CANCEL)) return;
    ++gRunItemUse[3];
    Sound(14);
    ResetDungeonMenuCursors();
    for (int f = 0; f < kVisitFloors; ++f)
        for (int i = 0; i < kVisitEntries; ++i) {
            gMonsterAlive[f][i] = 1;
            gBossPresent[f][i] = 1;
            gMaterialPointPresent[f][i] = 1;
        }
    gDungeonPhase = DungeonPhase::EXPLORE;
    gStateTimer = 0;
}

// One use on party position p: answers whether the item acts on that member (a heal on a living
// member below the maximum, a revival on a fallen one), and applies it when `apply` is set.
bool UseOn(const FieldItem& rule, int p, bool apply)
{
    const int ch = Slot().party[p];
    const int max = GetMaxHp(ch);
    const int hp = ClampHp(ch);
    const bool acts = rule.forFallen != 0 ? hp <= 0 : hp > 0 && hp < max;
    if (acts && apply) AddHp(ch, Amount(rule, max), rule.revive);
    return acts;
}

void CountUse(const FieldItem& rule)
{
    ++gRunItemUse[Item()];
    Sound(rule.sound);
}

void UpdateChooseMember()
{
    int& member = gDungeonMenuCursors[3];
    const int n = GetPartySize();
    if (n <= 0) return;
    if (RepeatRight(member, n)) {
        member = (member + 1) % n;
        Sound(3);
    } else if (RepeatLeft(member)) {
        member = (member + n - 1) % n;
        Sound(3);
    }
    if (Pressed(Button::CONFIRM)) {
        const FieldItem& rule = kFieldItems[Item()];
        if (GetAvailableItemCount(Item()) <= 0 || !UseOn(rule, member, true)) {
            Sound(12);
            return;
        }
        CountUse(rule);
        SparkleAt(member, n);
    } else if (Pressed(Button::CANCEL)) {
        BackToItems(1);
    }
}

void UpdatePartyPage()
{
    if (Pressed(Button::CONFIRM)) {
        const FieldItem& rule = kFieldItems[Item()];
        const int n = GetPartySize();
        bool acts = false;
        if (GetAvailableItemCount(Item()) > 0)
            for (int p = 0; p < n; ++p) acts = UseOn(rule, p, false) || acts;
        if (!acts) {
            Sound(12);
            return;
        }
        // A revival reaches the fallen only; a heal goes to every member (AddHp leaves the fallen
        // down unless the item revives), and each column sparkles.
        for (int p = 0; p < n; ++p) {
            if (rule.forFallen != 0) {
                if (UseOn(rule, p, true)) SparkleAt(p, n);
            } else {
                const int ch = Slot().party[p];
                AddHp(ch, Amount(rule, GetMaxHp(ch)), rule.revive);
                SparkleAt(p, n);
            }
        }
        CountUse(rule);
    } else if (Pressed(Button::CANCEL)) {
        BackToItems(1);
    }
}

void DrawItemLine()
{
    const int item = Item();
    const float w = IsSlotFrame(kItemNames, item) ? gFrameRecords[kItemNames][item].w : 0.0f;
    const int left = GetAvailableItemCount(item);
    DrawFrame(static_cast<int>(200 - (w + 22) / 2), 44, kItemNames, item, 0);
    DrawFrame(static_cast<int>(200 + (w - 22) / 2), 44, UiImage::TEXT_COMMON, 9, 0);
    DrawNumber(NumberAlign::LEFT, 200 + (w - 22) / 2 + 12, 44, left, left == 0 ? kUsedUpDigits : kSmallDigits, 10);
}

// The sprite frame of a member standing (animated) or fallen, by character.
int MemberFrame(int ch, bool alive)
{
    struct Pose {
        int divisor, frames, fallen;
    };
    static constexpr Pose kPoses[] = {{5, 10, 28}, {5, 12, 60}, {5, 6, 15}, {5, 12, 23}, {8, 4, 50}, {5, 8, 0}};
    if (ch < 0 || ch >= static_cast<int>(sizeof kPoses / sizeof kPoses[0])) return -1;
    const Pose& pose = kPoses[ch];
    return alive ? gFrameCount / pose.divisor % pose.frames : pose.fallen;
}

void DrawMembers(bool choosing)
{
    const SaveSlot& slot = Slot();
    const int n = GetPartySize();
    for (int p = 0; p < n; ++p) {
        const int ch = slot.party[p];
        const int x = MemberX(p, n);
        DrawFrameStretched(x - 16, 190, x + 16, 191, kLineCells, 0);
        const int hp = ClampHp(ch);   // the clamp is stored
        const int frame = MemberFrame(ch, hp > 0);
        const int sheet = ActorType::PARTY + p;
        if (IsSlotFrame(sheet, frame)) {
            const int y = 146 + gFrameRecords[sheet][frame].offsetY;
            for (int i = 0; i < 6; ++i) DrawFrameRotated(x, y, 1.0f, 0, sheet, frame, 1);
        }
        DrawNumber(NumberAlign::CENTRE, x, 175, hp, kSmallDigits, 8);
        DrawNumber(NumberAlign::CENTRE, x, 194, GetMaxHp(ch), kSmallDigits, 8);
        const bool pointed = choosing ? p == gDungeonMenuCursors[3] : gFrameCount / 2 % 3 != 0;
        if (pointed) DrawFrameRotated(x, 100 + Wiggle3(), 1.0f, kPointDown, UiImage::PARTS, kArrowFrame, 0);
    }
    // The flashes the sparklers give off show over the page.
    for (const Actor& a : gActors)
        if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_FLASH && a.frame >= 0)
            DrawFrameRotatedF(a.centerX, a.centerY, a.scale, a.angle, kEffectSheet, a.frame, 0);
}

}  // namespace

void OpenItemUseStep(int item)
{
    int step = kFieldItems[item].step;
    if (step == DungeonMenuState::JUMP_QUESTION) {
        const int32_t* reached = FloorRecordEntry(Slot(), FloorRecord::REACHED, gDungeonNo, gFloorNo + 1);
        if (reached == nullptr || *reached == 0) step = DungeonMenuState::JUMP_REFUSED;
    }
    gDungeonMenuState = step;
    const bool question = item <= 1;   // the questions open on "no"
    gDungeonMenuCursors[3] = question ? 1 : 0;
    const bool message = step == DungeonMenuState::MOVE_USED || step == DungeonMenuState::RESET_USED;
    Sound(message ? 2 : 7);
}

void UpdateItemUseStep()
{
    switch (gDungeonMenuState) {
    case DungeonMenuState::ESCAPE_QUESTION:
    case DungeonMenuState::JUMP_QUESTION: UpdateQuestion(); break;
    case DungeonMenuState::JUMP_REFUSED:
    case DungeonMenuState::NOT_USABLE: UpdateMessage(); break;
    case DungeonMenuState::MOVE_USED: UpdateMoveUsed(); break;
    case DungeonMenuState::RESET_USED: UpdateResetUsed(); break;
    case DungeonMenuState::CHOOSE_MEMBER: UpdateChooseMember(); break;
    case DungeonMenuState::PARTY_PAGE: UpdatePartyPage(); break;
    }
}

void DrawItemUseResult()
{
    const int state = gDungeonMenuState;
    switch (state) {
    case DungeonMenuState::ESCAPE_QUESTION:
    case DungeonMenuState::JUMP_QUESTION:
        DrawGrowingWindow(200, 120, 350, 80, 2, 1, gStateTimer);
        if (gStateTimer > 6) {
            DrawFrameRotated(200, 106, 1.0f, 0, kTextPlain, kQuestionTexts + state - DungeonMenuState::ESCAPE_QUESTION, 0);
            DrawYesNoAnswers(200, 134, gDungeonMenuCursors[3]);
        }
        gMenuCount = 2;
        break;
    case DungeonMenuState::JUMP_REFUSED:
    case DungeonMenuState::MOVE_USED:
    case DungeonMenuState::RESET_USED:
    case DungeonMenuState::NOT_USABLE: {
        DrawGrowingWindow(200, 120, 350, 80, 2, 1, gStateTimer);
        // 161..163 the messages of states 13..15, 172 the battle-only message
        const int text = state == DungeonMenuState::NOT_USABLE ? kNotUsableText : 161 + state - DungeonMenuState::JUMP_REFUSED;
        if (gStateTimer > 6) DrawFrameRotated(200, 120, 1.0f, 0, kTextPlain, text, 0);
        break;
    }
    case DungeonMenuState::CHOOSE_MEMBER:
    case DungeonMenuState::PARTY_PAGE: {
        DrawGrowingWindow(200, 40, 350, 60, 2, 1, gStateTimer);
        DrawGrowingWindow(200, 150, 350, 150, 0, 26, gStateTimer);
        if (gStateTimer <= 6) break;
        const bool choosing = state == DungeonMenuState::CHOOSE_MEMBER;
        DrawFrameRotated(200, 30, 1.0f, 0, kTextPlain, kPageHeadings + (choosing ? 0 : 1), 0);
        DrawItemLine();
        DrawMembers(choosing);
        break;
    }
    }
}
