// The battle screen: the scene drawn layer by layer into the upper view, later layers over earlier
// ones. It reads the battle's state and keeps none of its own.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// Sheet ids passed as the id argument of the draw calls; the frame within the sheet is a separate
// argument, so Cover picks its colour as a frame of kColours.
constexpr int kBackground = 2, kMessages = 6, kGaugeUnder = 23, kGauge = 35, kEffectSheet = 31,
              kBattleText = 37, kSkillNames = 39, kItemNames = 50, kNumbers = 53, kInterface = 54,
              kColours = 56, kLetters = 68, kTitleBand = 69;

// Counts the leading party entries that are not negative, stopping at the first negative one or at
// kPartyPositions: a party of {2, 0, -1} gives 2.
int PartyCount()
{
    int n = 0;
    while (n < kPartyPositions && CurrentSaveSlot().party[n] >= 0) ++n;
    return n;
}

// True once any of the victory, defeat or escape sequences has started; while it is, the acting
// marker, command menu and turn order stay hidden.
bool ClosingRuns() { return gVictoryState != 0 || gDefeatState != 0 || gEscapeState != 0; }

bool ChoosingPhase()
{
    return gBattlePhase == BattlePhase::TURN || gBattlePhase == BattlePhase::SKILL_TARGET
           || gBattlePhase == BattlePhase::ITEM_LIST;
}

// Phases in which the member marks and member HP are not drawn.
bool BossScenePhase()
{
    return gBattlePhase == BattlePhase::BOSS_ENTRANCE || gBattlePhase == BattlePhase::BOSS_DEATH
           || gBattlePhase == BattlePhase::TRANSFORM;
}

// The record of the frame an actor shows, or an empty one.
FrameRecord ShownFrame(const Actor& a)
{
    // A sheet of 0 means the actor's type is used as its sheet. An out-of-range sheet or frame
    // gives the empty record rather than indexing past gFrameRecords.
    const int sheet = a.sheet != 0 ? a.sheet : a.type;
    if (sheet < 0 || sheet >= kImageSlots || a.frame < 0 || a.frame >= kFramesPerSlot) return {};
    return gFrameRecords[sheet][a.frame];
}

// Draws the full 400 x 240 view in one colour frame, once per layer; zero or fewer layers draws
// nothing. The fades vary the count: DrawClosingFade raises it, and the guardian fade in
// DrawBattle lowers it.
void Cover(int layers, int colour)
{
    for (int i = 0; i < layers; ++i) DrawFrameStretched(0, 0, 400, 240, kColours, colour);
}

template <class Fn> void ForEffects(int kind, Fn fn)
{
    // Effects are looked for only from slot 10 up. fn gets each active effect of that kind, in
    // slot order.
    for (int s = 10; s < kActorSlots; ++s)
        if (gActors[s].active > 0 && gActors[s].type == ActorType::EFFECT && gActors[s].kind == kind) fn(s);
}

void DrawBlockMarks()
{
    ForEffects(EffectKind::EFFECT_BLOCK_MARK, [](int s) {
        const Actor& e = gActors[s];
        const int a = e.lifeTime;
        // Age 0..9 draws the mark in part, with the part argument growing 0.1 a frame (0.5 at age
        // 5). Ages 10..49 draw it whole. Ages 50..59 draw it shrinking at a point 40 px further
        // right, with scale 1 - 0.1 x (age - 50). From 60 on nothing is drawn.
        if (a < 10)
            DrawFramePart(int(e.centerX + 22), int(e.centerY - 20), 0.0f, 0.0f, 0.1f * a, 1.0f, kEffectSheet, 798);
        else if (a < 50)
            DrawFrame(int(e.centerX + 22), int(e.centerY - 20), kEffectSheet, 798, 0);
        else if (a < 60)
            DrawFrameRotated(int(e.centerX + 62), int(e.centerY - 12), 1.0f - 0.1f * (a - 50), 0, kEffectSheet, 798, 0);
    });
}

void DrawMemberStatusIcons()
{
    for (int p = 0; p < PartyCount(); ++p) {
        if (gCombatants[p].down[StatDown::DOWN_DARKNESS] <= 0) continue;
        const Actor& m = gActors[p];
        // Stepping two table entries a frame, the index wraps every 128 frames. The icon's height
        // therefore repeats with that period, at 4 times the table value.
        const int a = (2 * gFrameCount) % 256;
        DrawFrameRotated(int(m.centerX), int(m.centerY - 8 + 4 * gSinTable[a]), 0.4f, 0, kEffectSheet, 780, 0);
    }
}

void DrawMemberMarks()
{
    // Escape is not in this list, so the marks stay on through an escape.
    if (BossScenePhase() || gVictoryState != 0 || gDefeatState != 0) return;
    // Each row pairs a buff with its debuff on one icon frame, at dx from the member's centre.
    // upAngle is used when the member is buffed and downAngle when lowered. Defence has the two
    // angles the other way round from attack and speed.
    struct Mark {
        int up, down, frame, dx, upAngle, downAngle;
    };
    static constexpr Mark kMarks[] = {{StatUp::UP_ATTACK, StatDown::DOWN_ATTACK, 24, -16, 0, 128},
                                      {StatUp::UP_DEFENCE, StatDown::DOWN_DEFENCE, 25, 0, 128, 0},
                                      {StatUp::UP_SPEED, StatDown::DOWN_SPEED, 28, 16, 0, 128}};
    // b runs 0..4, changing every 6 frames (a 30-frame cycle). A buff icon rises with it (y - 30 -
    // b) and a debuff icon sinks (y - 32 + b).
    const int b = (gFrameCount / 6) % 5;
    for (int p = 0; p < PartyCount(); ++p) {
        if (ClampHp(PartyMember(p)) <= 0) continue;
        const Actor& m = gActors[p];
        for (const Mark& k : kMarks) {
            const int x = int(m.centerX + k.dx);
            // When a member has both the buff and the debuff of a stat, only the buff icon is
            // drawn.
            if (gCombatants[p].up[k.up] > 0)
                DrawFrameRotated(x, int(m.centerY - 30 - b), 1.0f, k.upAngle, kInterface, k.frame, 0);
            else if (gCombatants[p].down[k.down] > 0)
                DrawFrameRotated(x, int(m.centerY - 32 + b), 1.0f, k.downAngle, kInterface, k.frame, 0);
        }
    }
}

// Four corners closing in around the acting combatant; off for 15 frames of every 60.
void DrawActingMarker()
{
    if (ClosingRuns() || !ChoosingPhase() || !IsCombatantIndex(gActingCombatant)) return;
    // The marker is drawn for t 0..44 and hidden for t 45..59.
    const int t = gBattlePhaseTimer % 60;
    if (t >= 45) return;
    const Actor& a = gActors[gActingCombatant];
    if (gActingCombatant < kPartyPositions) {
        // The corners move out from the member's centre by 5 px a frame and stop at 20 px from t =
        // 4. At t = 2 they stand 10 px out.
        const float d = float(std::min(5 * t, 20));
        DrawFrameRotated(int(a.centerX + d - 2), int(a.centerY - d - 4), 1.0f, 0, kEffectSheet, 542, 0);
        DrawFrameRotated(int(a.centerX - d - 2), int(a.centerY - d - 4), 1.0f, 0, kEffectSheet, 542, 1);
        DrawFrameRotated(int(a.centerX + d - 2), int(a.centerY + d - 4), 1.0f, 64, kEffectSheet, 542, 0);
        DrawFrameRotated(int(a.centerX - d - 2), int(a.centerY + d - 4), 1.0f, 64, kEffectSheet, 542, 1);
        return;
    }
    // An enemy's corners stop at half its shown frame's size: a 60 x 40 frame stops dx at 30 (t =
    // 6) and dy at 20 (t = 4). The centre is shifted by half the frame's offsets, truncated to
    // whole pixels.
    const FrameRecord r = ShownFrame(a);
    const float dx = std::min(5.0f * t, r.w / 2);
    const float dy = std::min(5.0f * t, r.h / 2);
    const float cx = a.centerX - int(r.offsetX / 2);
    const float cy = a.centerY + int(r.offsetY / 2);
    DrawFrameRotated(int(cx + dx), int(cy - dy), 1.0f, 0, kEffectSheet, 542, 0);
    DrawFrameRotated(int(cx - dx), int(cy - dy), 1.0f, 0, kEffectSheet, 542, 1);
    DrawFrameRotated(int(cx + dx), int(cy + dy), 1.0f, 64, kEffectSheet, 542, 0);
    DrawFrameRotated(int(cx - dx), int(cy + dy), 1.0f, 64, kEffectSheet, 542, 1);
}

void DrawPopupNumber(int slot, int heal)
{
    const Actor& e = gActors[slot];
    const int v = e.param;
    // Digits are drawn from the ones place leftward, 10 px apart, starting 31 px right of the
    // effect's centre. For 472, the 2 is drawn at +31, the 7 at +21 and the 4 at +11. Damage uses
    // frames 500..509 and healing uses frames 510..519.
    const int digits = CountDigits(v);
    int power = 1;
    for (int i = 0; i < digits; ++i, power *= 10) {
        const int digit = (v / power) % 10;
        DrawFrameRotated(int(e.centerX) - 10 * i + 31, int(e.centerY) - 9, e.scale, 0, kNumbers,
                         (heal ? 510 : 500) + digit, 0);
    }
}

// A window opening over 10 frames, the name for 90, then closing.
void DrawNameBanner(int style, int id, int frame)
{
    if (gNameBannerState <= 0) return;
    // The banner's timer advances only here, so the banner's timing depends on this draw running
    // each frame.
    ++gNameBannerTimer;
    const int s = gNameBannerState;
    const int b = gNameBannerTimer;
    if (s % 2 == 1) {
        // An odd state opens the window and shows the name: the width reaches 160 at b = 10, and
        // the name appears from then on. A negative style uses the state number itself as the
        // window style.
        DrawWindow(200, 20, std::min(16 * b, 160), 32, style < 0 ? s : style, 1);
        if (b >= 10) DrawFrameRotated(200, 20, 1.0f, 0, id, frame, 0);
        if (b == 100) {
            gNameBannerState = s + 1;
            // The timer restarts from the new state's number, not from 0. From state 1, the
            // closing frames read b = 3..10, with widths 112 down to 0, after which both values
            // return to 0.
            gNameBannerTimer = gNameBannerState;
        }
        return;
    }
    const int w = std::max(16 * (10 - b), 0);
    // While closing, the even state s - 1 gives the same window style that was used while opening.
    DrawWindow(200, 20, w, 32, style < 0 ? s - 1 : style, 1);
    if (w == 0) gNameBannerState = gNameBannerTimer = 0;
}

void DrawTargetCursorAt(int c)
{
    const Actor& a = gActors[c];
    // k cycles 0, 1, 2 every 8 frames, nudging the cursor 2 px each step. Enemy cursors sit 20 px
    // left of the shown frame's left half; party cursors sit a fixed 40 px left.
    const int k = (gFrameCount / 8) % 3;
    if (c >= kFirstEnemy)
        DrawFrame(int(a.centerX - ShownFrame(a).w / 2 - 20 + 2 * k), int(a.centerY - 4), kInterface, 18, 1);
    else
        DrawFrame(int(a.centerX - 40 + 2 * k), int(a.centerY - 8), kInterface, 18, 1);
}

void DrawTargetCursor()
{
    if (gBattlePhase != BattlePhase::SKILL_TARGET && gBattlePhase != BattlePhase::ITEM_TARGET) return;
    // This draw writes gBattleTargetKind: in ITEM_TARGET the chosen item's target kind replaces
    // the previous value every frame.
    if (gBattlePhase == BattlePhase::ITEM_TARGET && gBattleItem >= 0 && gBattleItem < kItems)
        gBattleTargetKind = gItems[gBattleItem].target;
    // Cursors over a group blink, on for the first 5 frames of every 10.
    const bool blinkOn = gFrameCount % 10 < 5;
    const auto livingEnemies = [] {
        for (int c = kFirstEnemy; c < kFirstEnemy + kEnemyPlaces; ++c)
            if (gActors[c].active > 0 && gCombatants[c].hp > 0) DrawTargetCursorAt(c);
    };
    // Kind 0 marks the enemy under the cursor, 1 every living enemy, 4 the actor itself, 5 and 6
    // the member under the cursor, 7 and 8 the party, and 13 everyone. Any other kind draws no
    // cursor.
    switch (gBattleTargetKind) {
    case 0:
        if (gTargetCursor >= 0 && gTargetCursor < kEnemyPlaces) DrawTargetCursorAt(kFirstEnemy + gTargetCursor);
        break;
    case 1:
        if (blinkOn) livingEnemies();
        break;
    case 4:
        if (IsCombatantIndex(gActingCombatant)) DrawTargetCursorAt(gActingCombatant);
        break;
    case 5:
    case 6:
        if (gTargetCursor >= 0 && gTargetCursor < kPartyPositions) DrawTargetCursorAt(gTargetCursor);
        break;
    case 7:
    case 8: {
        if (!blinkOn) break;
        bool fallenToo = false;
        // Fallen members are marked too for skill kind 8, or when the item in the cursor's row is
        // 14, 15 or 17.
        if (gBattlePhase == BattlePhase::SKILL_TARGET) {
            fallenToo = gBattleTargetKind == 8;
        } else if (gBattleCursor >= 0 && gBattleCursor < kBattleItemSlots) {
            const int item = gBattleItemRows[gBattleCursor];
            fallenToo = item == 14 || item == 15 || item == 17;
        }
        for (int p = 0; p < PartyCount(); ++p)
            if (fallenToo || ClampHp(PartyMember(p)) > 0) DrawTargetCursorAt(p);
        break;
    }
    case 13:
        if (!blinkOn) break;
        // Kind 13 marks every party member, fallen or not, plus only the living enemies.
        for (int p = 0; p < PartyCount(); ++p) DrawTargetCursorAt(p);
        livingEnemies();
        break;
    default: break;
    }
}

void DrawItemMessage()
{
    if (gItemMessageShown <= 0) return;
    const int t = gStateTimer;
    // The window widens 48 px a frame up to 240 at t = 5. It then follows 17t + 186 (288 at t = 6)
    // and is capped at 340 from t = 10. The outcome text appears from t = 7.
    const int w = t < 6 ? 48 * t : std::min(17 * t + 186, 340);
    DrawWindow(200, 50, w, 30, 2, 1);
    if (t > 6) DrawFrameRotated(200, 50, 1.0f, 0, kMessages, 173 + gItemOutcome, 0);
}

// The O key restarts a banner: a developers' aid, so it works only in debug mode (held in a
// player's game it would stall an escape for ever and restart the intro).
bool BannerRestartKey() { return gDebugMode != 0 && gKeyHold[0x18] == 1; }

void DrawEncounterBanner()
{
    // Holding the debug key keeps the phase timer at 0, replaying the band and letters.
    if (BannerRestartKey()) gBattlePhaseTimer = 0;
    // A SPECIAL battle draws its start cut-in instead, which runs on gTransitionTimer rather than
    // the phase timer.
    if (gBattleKind == BattleKind::SPECIAL) {
        DrawBattleStartCutIn();
        return;
    }
    const int t = gBattlePhaseTimer;
    DrawFramePart(int(25.6 * t), 0, std::min(0.5f * t, 10.0f) * 0.1f, 0.0f, 1.0f, 1.0f, kTitleBand, 0);
    // Six letters stand 24 px apart from x = 240. Letter j shows whole until 20 + 5j, then shrinks
    // by 0.2 a frame and is gone at 25 + 5j. Letter 0 is whole for t < 20 and gone from t = 25.
    for (int j = 0; j < 6; ++j) {
        if (t < 20 + 5 * j)
            DrawFrameRotated(240 + 24 * j, 120, 1.0f, 0, kLetters, j, 0);
        else if (t < 25 + 5 * j)
            DrawFrameRotated(240 + 24 * j, 120, 1.0f - 0.2f * (t - 20 - 5 * j), 0, kLetters, j, 0);
    }
}

void DrawFirstBanner(int kind, int frame)
{
    // Only the first matching effect in slot order gets the text, drawn at that effect's centre.
    for (int s = 10; s < kActorSlots; ++s) {
        const Actor& e = gActors[s];
        if (e.active > 0 && e.type == ActorType::EFFECT && e.kind == kind) {
            DrawFrameRotated(int(e.centerX), int(e.centerY), 1.0f, 0, kBattleText, frame, 0);
            return;
        }
    }
}

void DrawEscapeBanner()
{
    // The debug key removes every banner effect and spawns a fresh one at (450, 120), with the
    // escape timer back at 0.
    if (BannerRestartKey()) {
        gEscapeTimer = 0;
        RemoveEffects(EffectKind::EFFECT_BANNER, -1);
        SpawnEffectActor(450, 120, EffectKind::EFFECT_BANNER, 0, 0, 0);
    }
    DrawFirstBanner(EffectKind::EFFECT_BANNER, 23);
}

void DrawClosingFade()
{
    // Layers of colour 17 grow by one every 4 frames (12 → 3 layers). From 32 on, a single layer
    // of colour 1 is drawn.
    if (gCursorTimer < 32) Cover(std::min(gCursorTimer / 4, 8), 17);
    else Cover(1, 1);
}

}  // namespace

void DrawMemberHp(int ch, int position)
{
    const Actor& m = gActors[position];
    const int hp = ClampHp(ch);
    // The maximum is raised to at least 1 so that the share never divides by zero.
    const int max = std::max(GetMaxHp(ch), 1);
    const float share = float(hp) / float(max);
    // The fill is 50 px at full HP: 30 of 100 HP gives share 0.3 and g = 15.
    const int g = int(share * 50);
    const int option = CurrentSaveSlot().options[20];
    const float x = m.centerX, y = m.centerY;
    DrawNumber(NumberAlign::RIGHT, x + 40, y + 6, hp, 520, 10);
    // An odd option 20 adds the maximum after a separator frame. A value below 2 draws no gauge.
    if (option % 2 == 1) {
        DrawNumber(NumberAlign::LEFT, x + 47, y + 6, max, 520, 10);
        DrawFrame(int(x + 43), int(y + 8), kNumbers, 443, 0);
    }
    if (option < 2) return;
    const int x0 = int(x - 6), y0 = int(y + 24), y1 = int(y + 30);
    if (hp > 0) {
        // Below a third of HP, and below 0.98, an under-layer one pixel longer than the fill is
        // drawn in a different colour frame. From 0.98 up only the fill is drawn. At 0 HP no fill
        // is drawn at all.
        if (share < 0.33f) {
            DrawFrameStretched(x0, y0, x0 + g + 1, y1, kGaugeUnder, 2);
            DrawFrameStretched(x0, y0, x0 + g, y1, kGauge, 11);
        } else if (share < 0.98f) {
            DrawFrameStretched(x0, y0, x0 + g + 1, y1, kGaugeUnder, 4);
            DrawFrameStretched(x0, y0, x0 + g, y1, kGauge, 10);
        } else {
            DrawFrameStretched(x0, y0, x0 + g, y1, kGauge, 10);
        }
    }
    // The frame 6 strip spans x - 7 to x + 45, one pixel past each end of a full fill. Drawn last,
    // it lies over the fill.
    DrawFrameStretched(int(x - 7), y0, int(x + 45), y1, kGauge, 6);
}

void DrawBattle()
{
    // Everything later is drawn over what came before, so this order sets what covers what.
    DrawFrame(gShakeX, gShakeY, kBackground, 0, 0);
    DrawActors(-1);
    DrawBlockMarks();
    DrawMemberStatusIcons();
    DrawMemberMarks();
    DrawActingMarker();
    for (int p = 0; p < PartyCount(); ++p) {
        const Actor& m = gActors[p];
        // HP is drawn only for members whose actor stands left of x = 200, the middle of the 400
        // px view.
        if (!BossScenePhase() && gHpHidden == 0 && m.centerX < 200) DrawMemberHp(PartyMember(p), p);
        if (gDebugMode) DrawNumber(NumberAlign::CENTRE, m.centerX - 40, m.centerY + 9, gTurnTimers[p], 400, 8);
    }
    // Heal numbers are drawn after damage numbers, so they lie on top.
    ForEffects(EffectKind::EFFECT_DAMAGE_NUMBER, [](int s) { DrawPopupNumber(s, 0); });
    ForEffects(EffectKind::EFFECT_HEAL_NUMBER, [](int s) { DrawPopupNumber(s, 1); });
    if (!ClosingRuns() && ChoosingPhase()) {
        if (gBattlePhase == BattlePhase::TURN && gCommandMenuShown == 1 && IsCombatantIndex(gActingCombatant)
            && gActingCombatant < kPartyPositions)
            DrawCommandMenu();
        DrawTurnOrder();
    }
    // The flag is set back to 1 every frame, so clearing it elsewhere hides the command menu for
    // one frame only.
    gCommandMenuShown = 1;
    if (IsCombatantIndex(gActingCombatant) && gActingCombatant < kPartyPositions
        && gCombatants[gActingCombatant].down[StatDown::DOWN_SLEEP] > 0) {
        // The sleep text scales by 0.2 per frame of the phase timer (0 at timer 0, 1.2 at timer 6)
        // and stays at 1 from timer 7.
        const float scale = gBattlePhaseTimer < 7 ? 0.2f * gBattlePhaseTimer : 1.0f;
        DrawFrameRotated(CurrentSaveSlot().options[22] != 0 ? 324 : 76, 52, scale, 0, kBattleText, 24, 0);
    }
    DrawTargetCursor();
    // ITEM_TARGET is not a choosing phase, so the turn order for that phase is drawn here, over
    // the cursors.
    if (gBattlePhase == BattlePhase::SKILL_TARGET || gBattlePhase == BattlePhase::ITEM_TARGET) DrawTurnOrder();
    if (gBattlePhase == BattlePhase::ITEM_LIST) DrawBattleItemList();
    // Both banners share one state and timer, and exactly one of these calls runs each frame, so
    // the timer advances once per frame.
    if (gBattlePhase == BattlePhase::ITEM_RUNNING) DrawNameBanner(0, kItemNames, gBattleItem);
    else DrawNameBanner(-1, kSkillNames, gEnemySkillName);
    DrawItemMessage();
    // The table is indexed by character: characters 0..4 each have a cut-in, and any other value
    // draws none.
    constexpr void (*kRevengeCutIns[5])() = {DrawRevengeCutIn0, DrawRevengeCutIn1, DrawRevengeCutIn2,
                                            DrawRevengeCutIn3, DrawRevengeCutIn4};
    if (gRevengeCutInChar >= 0 && gRevengeCutInChar < 5) kRevengeCutIns[gRevengeCutInChar]();
    // At most one of these closing overlays is drawn, in this order of precedence. State 2 of
    // victory, defeat or escape adds the closing fade.
    if (gBattlePhase == BattlePhase::INTRO || gBattlePhase == BattlePhase::BOSS_ENTRANCE) {
        DrawEncounterBanner();
    } else if (gVictoryState > 0) {
        DrawBattleResults();
        if (gVictoryState == 2) DrawClosingFade();
    } else if (gDefeatState > 0) {
        DrawFirstBanner(EffectKind::EFFECT_DEFEAT_BANNER, 22);
        if (gDefeatState == 2) DrawClosingFade();
    } else if (gEscapeState > 0) {
        DrawEscapeBanner();
        if (gEscapeState == 2) DrawClosingFade();
    }
    // Past timer 130 the cover thins by one layer every 3 frames: 16 layers at 131, 15 at 133,
    // none from 178.
    if (gBattlePhase == BattlePhase::GUARDIAN_DEFEATED && gBattlePhaseTimer > 130)
        Cover(std::max(0, 16 - (gBattlePhaseTimer - 130) / 3), 16);
}
