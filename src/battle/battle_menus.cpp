// The acting member's choices on the battle screen: the command window, the item list and the
// projected turn order along the bottom of the upper view. The window and the list also leave the
// counts the phase machine reads later in the same frame (gCommandEntryCount, the item rows).
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kItemIcons = 12, kFaceIcons = 14, kItemTexts = 15, kWindowColours = 28, kHighlight = 33,
              kBattleText = 37, kSkillNames = 38, kItemNames = 50, kNumbers = 53, kInterface = 54,
              kColours = 56, kCommonText = 57, kSkillTexts = 102;
constexpr int kFirstBattleItem = 4;   // items 0..3 are used only in the dungeon
constexpr int kListRows = 8;          // item rows visible at once

int SideOption() { return CurrentSaveSlot().options[GameOption::MENU_SIDE]; }
int Sway() { return (gFrameCount / 8) % 3; }

void Line(int x1, int y1, int x2, int y2, int colour) { DrawFrameStretched(x1, y1, x2, y2, kColours, colour); }

// A window of thin border lines round a fill, from (x1, y1) to (x2, y2).
void FramedWindow(int x1, int y1, int x2, int y2, int border, int fill)
{
    DrawFrameStretched(x1, y1, x1 + 1, y2, kWindowColours, border);
    DrawFrameStretched(x2 - 1, y1, x2, y2, kWindowColours, border);
    DrawFrameStretched(x1 + 1, y1, x2 - 1, y1 + 1, kWindowColours, border);
    DrawFrameStretched(x1 + 1, y2 - 1, x2 - 1, y2, kWindowColours, border);
    DrawFrameStretched(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kWindowColours, fill);
}

// A framed text box: the border colour cell under a plain one, w wide from x.
void TextBox(int x, int y1, int y2, int w, int border)
{
    Line(x, y1, x + w, y2, border);
    Line(x + 1, y1 + 1, x + w - 1, y2 - 1, 1);
}

bool OwnsABattleItem()
{
    const SaveSlot& slot = CurrentSaveSlot();
    for (int item = kFirstBattleItem; item < gItemCount && item < kItems; ++item)
        if (slot.itemCount[item] > 0) return true;
    return false;
}

// Face icon of a combatant: a member's character, an enemy type's own frame from 8 (guardians and
// bosses, types 100 and above, have theirs at their type).
int FaceIcon(int combatant)
{
    if (combatant < kPartyPositions) return PartyMember(combatant);
    const int type = gBattleEnemyTypes[combatant - kFirstEnemy];
    return type >= 100 ? type : type + 8;
}

// Whether the entry of a combatant is lit by the chosen target kind, and in which colour cell.
int TargetHighlight(int combatant)
{
    const bool enemy = combatant >= kFirstEnemy;
    switch (gBattleTargetKind) {
    case 0: return combatant == gTargetCursor + kFirstEnemy ? 18 : -1;
    case 1:
    case 12: return enemy ? 18 : -1;
    case 4: return combatant == gActingCombatant ? 19 : -1;
    case 5:
    case 6: return !enemy && combatant == gTargetCursor ? 19 : -1;
    case 7:
    case 8:
    case 11: return enemy ? -1 : 19;
    case 13: return 18;
    default: return -1;
    }
}

// Window colours of each character's command window: (border, fill) frames of the colour sheet.
constexpr int kCommandColours[kPlayableCharacters][2] = {{3, 26}, {4, 20}, {1, 17}, {3, 25}, {6, 22}};

}  // namespace

void DrawCommandMenu()
{
    gCommandEntryCount = CommandEntryCount();
    const int a = gActingCombatant;
    if (a < 0 || a >= kPartyPositions) return;
    const int ch = PartyMember(a);
    if (ch < 0 || ch >= kPlayableCharacters) return;
    const Combatant& m = gCombatants[a];
    const int n = gCommandEntryCount;
    const int x0 = SideOption() != 0 ? 248 : 0;
    const int page = gBattleMenuPage;

    const int bottom = 7 + std::min(15 * gStateTimer, 15 * n + 38);
    FramedWindow(x0 + 6, 7, x0 + 146, bottom, kCommandColours[ch][0], kCommandColours[ch][1]);
    if (gStateTimer < n) return;

    DrawFrame(x0 + 10, 12, kCommonText, 0, 0);

    // Skill points now and after paying for the skill under the cursor.
    const int g = m.revenge;
    const bool onSpecial = page == 0 && g >= 50 && gBattleCursor == n - 1;
    const float f = SkillCostFactorShown(ch);
    const int sp = m.skillPoints;
    int cursorSkill = -1;
    if (page == 0 && !onSpecial && gBattleCursor >= 0 && gBattleCursor < 8)
        cursorSkill = gSkillLists[ch][gBattleCursor];
    int r = sp;
    if (cursorSkill >= 0) r = sp - MulTrunc(gSkills[ch][cursorSkill].cost, f);
    DrawNumber(NumberAlign::LEFT, x0 + 50, 13, sp, 400, 8);
    if (page == 0 && r >= 0 && !onSpecial) {
        const int dx = sp == 100 ? 10 : 0;
        DrawFrame(x0 + 66 + dx, 13, kCommonText, 1, 0);
        DrawNumber(NumberAlign::LEFT, x0 + 80 + dx, 13, r, 400, 8);
    }

    if (page == 1)
        DrawGaugeH(x0 + 12, 28, sp / 100.0f, kBattleText, 8);
    else if (r < 0)
        DrawGaugeH(x0 + 12, 28, sp / 100.0f, kBattleText, 10);
    else
        DrawGaugeH(x0 + 12, 28, (gFrameCount % 2 == 0 ? sp : r) / 100.0f, kBattleText, 8);
    DrawFrame(x0 + 12, 28, kBattleText, 9, 0);
    DrawFrame(x0 + 115, 14, kBattleText, 7, 0);

    // The revenge gauge refills in a loop while the special is under the cursor.
    if (onSpecial) {
        if (g == 100)
            DrawGaugeV(x0 + 117, 16, std::min(((4 * gFrameCount) % 200) / 100.0f, 1.0f), kBattleText, 6);
        else
            DrawGaugeV(x0 + 118, 16, std::min(((4 * gFrameCount) % (g + 100)) / 100.0f, g / 100.0f), kBattleText, 5);
    } else if (g >= 100) {
        DrawGaugeV(x0 + 117, 16, 1.0f, kBattleText, 6);
    } else {
        DrawGaugeV(x0 + 118, 16, g / 100.0f, kBattleText, g >= 50 ? 5 : 4);
    }

    if (page == 0) {
        const int count = std::clamp(gSkillCounts[ch], 0, 8);
        for (int i = 0; i < count; ++i) {
            const int skill = gSkillLists[ch][i];
            if (skill < 0) continue;
            DrawFrame(x0 + 26, 38 + 15 * i, kSkillNames, skill, 0);
            if (sp - gSkills[ch][skill].cost * double(f) < 0) Line(x0 + 26, 45 + 15 * i, x0 + 126, 46 + 15 * i, 2);
        }
        if (g >= 50) DrawFrame(x0 + 26, 37 + 15 * count + (gFrameCount / 6) % 3, kSkillNames, 8, 0);
    } else {
        for (int i = 0; i < 3; ++i) DrawFrame(x0 + 26, 38 + 15 * i, kCommonText, 2 + i, 0);
        if (CanEscape() == 0) Line(x0 + 26, 44, x0 + 86, 45, 2);
        if (!OwnsABattleItem()) Line(x0 + 26, 59, x0 + 86, 60, 2);
    }

    // The description of the skill under the cursor, uncovered from the left after each move.
    if (page == 0) {
        const int x1 = SideOption() != 0 ? x0 - 348 : x0;
        const int w = std::min(40 * gStateTimer, 200);
        TextBox(x1 + 150, 7, 26, w, onSpecial ? 3 : 0);
        if (onSpecial || cursorSkill >= 0) DrawFrame(x1 + 154, 10, kSkillTexts, onSpecial ? 8 : cursorSkill, 0);
        Line(x1 + 150 + std::min(20 * gCursorTimer, 198), 8, x1 + 348, 25, 1);
    }

    // Hints swinging beside the window in a game's first battles.
    if (CurrentSaveSlot().battleCount < 5) {
        int x2 = SideOption() != 0 ? x0 - 388 : x0;
        if (SideOption() == 1 && page == 0) x2 += 154;
        const int s = int(std::fabs(6 * gSinTable[(5 * gBattlePhaseTimer) & 255]));
        if (page == 0)
            DrawFrame(x2 + 150 + s, 38, kCommonText, 99, 0);
        else
            DrawFrame(x2 + 150 + s, 38 + 15 * gBattleCursor, kCommonText, 145 + gBattleCursor, 0);
    }

    DrawFrame(x0 + 8 + Sway(), 37 + 15 * gBattleCursor, kInterface, 22, 1);
}

void DrawBattleItemList()
{
    const int m = BuildBattleItemList();
    const int x0 = SideOption() != 0 ? 208 : 0;
    const int shown = std::min(m, kListRows);
    const int h = std::min(16 * shown + 20, 15 * gStateTimer);
    const int k8 = Sway();
    FramedWindow(x0 + 6, 7, x0 + 186, 7 + h, 0, 17);
    if (gStateTimer <= shown) return;

    if (m > kListRows) {
        DrawFrameRotated(x0 + 178, 22 - k8, 1.0f, 0, kNumbers, 414, 0);
        DrawFrameRotated(x0 + 177, 140 + k8, 1.0f, 128, kNumbers, 414, 0);
        Line(x0 + 176, 28 + 4 * gMenuTop, x0 + 179, 166 + 4 * gMenuTop - 4 * m, 16);
    }

    const int r = gBattleCursor - gMenuTop;
    const int e = std::min(2 * gCursorTimer, 7);
    DrawFrameStretched(x0 + 27, 25 + 16 * r - e, x0 + 170, 25 + 16 * r + e, kHighlight, 22);
    DrawFrame(x0 + 8 + k8, 17 + 16 * r, kInterface, 22, 1);

    for (int k = 0; k < kListRows && gMenuTop + k < m; ++k) {
        if (gMenuTop + k < 0) continue;
        const int item = gBattleItemRows[gMenuTop + k];
        const int y = 16 * k;
        DrawFrame(x0 + 28, 19 + y, kItemIcons, item, 0);
        DrawFrame(x0 + 42, 18 + y, kItemNames, item, 0);
        DrawFrame(x0 + 146, 19 + y, kCommonText, 9, 0);
        const int stock = gBattleItemStock[item];
        DrawNumber(NumberAlign::LEFT, x0 + 158, 19 + y, stock, stock == 0 ? 416 : 400, 9);
    }

    const int x1 = SideOption() != 0 ? 14 : -144;
    const int q = 16 * std::min(m + 2, 10);
    TextBox(x1 + 150, q - 3, q + 16, 230, 0);
    if (gBattleCursor >= 0 && gBattleCursor < m) DrawFrame(x1 + 154, q, kItemTexts, gBattleItemRows[gBattleCursor], 0);
}

void ProjectTurnOrder(int icons[8], int combatants[8], int at[8])
{
    int times[3 * 8];
    int who[3 * 8];
    int count = 0;
    const bool itemPhase = gBattlePhase == BattlePhase::ITEM_LIST || gBattlePhase == BattlePhase::ITEM_TARGET;
    for (int j = 0; j < 8; ++j) {
        // An act-next turn can leave the acting combatant's timer below 0: it still shows, first.
        const int t = gTurnTimers[j];
        if (t < 0 && gCombatants[j].actNextTurn == 0) continue;
        const int d = GetTurnDelay(j);
        int a = d;
        if (j == gActingCombatant && j < kPartyPositions && gBattleMenuPage == 1) {
            if (itemPhase) a = MulTrunc(a, gItemDelayFactor);
            if (gBattleCursor == 1) a = MulTrunc(a, gItemDelayFactor);
            else if (gBattleCursor == 2) a = MulTrunc(a, gWaitDelayFactor);
        }
        const int turns[3] = {t, AddSaturated(t, a), AddSaturated(AddSaturated(t, a), d)};
        for (int k = 0; k < 3; ++k) {
            times[count] = turns[k];
            who[count] = j;
            ++count;
        }
    }
    for (int i = 0; i < 8; ++i) icons[i] = combatants[i] = at[i] = -1;
    if (count == 0) return;
    SortPairs(times, who, 0, count - 1);
    const int shown = std::min(count, 8);
    for (int i = 0; i < shown; ++i) {
        combatants[i] = who[i];
        icons[i] = FaceIcon(who[i]);
    }
    // Equal times show the lower icon number first (one pass).
    for (int i = 0; i + 1 < shown; ++i) {
        if (times[i] != times[i + 1] || icons[i] <= icons[i + 1]) continue;
        std::swap(times[i], times[i + 1]);
        std::swap(icons[i], icons[i + 1]);
        std::swap(combatants[i], combatants[i + 1]);
    }
    for (int i = 0; i < shown; ++i) at[i] = times[i];
}

void DrawTurnOrder()
{
    int icons[8], combatants[8], at[8];
    ProjectTurnOrder(icons, combatants, at);
    const int acting = gActingCombatant;
    const int actingIcon = acting >= 0 && acting < kPartyPositions ? PartyMember(acting) : -1;
    const float bob = -6.0f * std::fabs(gSinTable[(4 * gFrameCount) & 255]);
    float lift[8] = {};
    for (int i = 0; i < 8 && icons[i] >= 0; ++i) {
        if (i == 0) {
            DrawFrameRotated(14, 228, 2.0f, 0, kFaceIcons, icons[0], 0);
            continue;
        }
        lift[i] = icons[i] == actingIcon ? bob : 0.0f;
        DrawFrame(14 + 14 * i, int(228 + lift[i]), kFaceIcons, icons[i], 0);
    }
    if (gBattlePhase != BattlePhase::SKILL_TARGET && gBattlePhase != BattlePhase::ITEM_TARGET) return;
    for (int i = 0; i < 8 && icons[i] >= 0; ++i) {
        const int colour = TargetHighlight(combatants[i]);
        if (colour < 0) continue;
        if (i == 0) {
            const int s = std::min(gFrameCount % 36, 24);
            Line(2, 240 - s, 26, 240, colour);
        } else {
            const int s = std::min((gFrameCount / 2) % 18, 12);
            Line(14 * i + 14, int(lift[i] + 240 - s), 14 * i + 26, int(lift[i] + 240), colour);
        }
    }
}
