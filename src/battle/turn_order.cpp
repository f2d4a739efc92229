// Turn order: every combatant has a timer, the smallest acts next, and acting adds its delay.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// Enemy speed by difficulty 0..3.
constexpr float kEnemySpeedFactors[4] = {0.6f, 0.8f, 1.0f, 2.0f};

constexpr int kNoTurnYet = 9999999;

// Where a battle's command menu left off for a character: page v / 10, cursor v mod 10. The value
// comes from the save file, so a page or cursor the menus do not have starts at the top.
void RestoreLastCommand(int ch)
{
    const int v = CurrentSaveSlot().lastCommand[ch];
    int page = v / 10;
    int cursor = v % 10;
    if (v < 0 || page > 1) page = cursor = 0;
    if (page == 0 && (cursor > 7 || gSkillLists[ch][cursor] == -1)) cursor = 0;
    if (page == 1 && cursor > 2) cursor = 0;
    gBattleMenuPage = page;
    gBattleCursor = cursor;
}

// The heals and the poison of the acting combatant's turn start.
void StartOfTurnEffects(int c)
{
    Combatant& x = gCombatants[c];
    if (c < kFirstEnemy) {
        const int ch = PartyMember(c);
        const int twentieth = GetMaxHp(ch) / 20;
        if (HasAccessory(8, ch) || HasAccessory(9, ch) || x.up[StatUp::UP_REGEN] > 0) {
            x.pendingHp = -twentieth;
            SpawnEffectOn(c, EffectKind::EFFECT_HEAL_NUMBER, twentieth);
        }
        if (x.down[StatDown::DOWN_POISON] > 0) {
            // Only the poison rolls in; a heal shown just before is replaced.
            x.pendingHp = twentieth;
            SpawnEffectOn(c, EffectKind::EFFECT_DAMAGE_NUMBER, twentieth);
        }
        return;
    }
    const EnemyType& type = PlaceType(c);
    const int twentieth = type.maxHp / 20 + 1;
    if (x.up[StatUp::UP_REGEN] > 0 && x.hp != 0) {
        const int cap = MulTrunc(type.maxHp, kEnemyHpFactors[BattleDifficulty()]);
        int hp = AddSaturated(x.hp, twentieth);
        x.hp = hp < 0 ? 0 : hp > cap ? cap : hp;
        SpawnEffectOn(c, EffectKind::EFFECT_HEAL_NUMBER, twentieth);
    }
    if (x.down[StatDown::DOWN_POISON] > 0) {
        x.hits[0] = twentieth;
        HitEnemy(c, 0, 0);
    }
}

// Every counter but index 7 runs down by the ticks that passed; an ailment that ends sets its
// actor back to idle so its normal look returns.
void AgeCounters(int elapsed)
{
    for (int c = 0; c < kCombatants; ++c) {
        Combatant& x = gCombatants[c];
        for (int k = 0; k < 16; ++k) {
            if (k == StatUp::UP_AUTO_REVIVE) continue;
            if (x.up[k] > 0) x.up[k] -= x.up[k] < elapsed ? x.up[k] : elapsed;
            if (x.down[k] > 0) {
                x.down[k] -= x.down[k] < elapsed ? x.down[k] : elapsed;
                if (x.down[k] == 0 && (k == StatDown::DOWN_POISON || k == StatDown::DOWN_SLEEP))
                    RestartAction(c, 0);
            }
        }
    }
}

}  // namespace

int InTurnOrder(int c)
{
    return IsCombatantIndex(c) && (gTurnTimers[c] != -1 || gCombatants[c].actNextTurn != 0) ? 1 : 0;
}

void LeaveTurnOrder(int c)
{
    if (!IsCombatantIndex(c)) return;
    gTurnTimers[c] = -1;
    gCombatants[c].actNextTurn = 0;
}

int GetTurnDelay(int c)
{
    const Combatant& x = gCombatants[c];
    int d;
    if (c < kFirstEnemy) {
        d = gBaseTurnDelay - GetStat(StatKind::SPEED, PartyMember(c)) / 2 + 20;
    } else {
        const float f = kEnemySpeedFactors[BattleDifficulty()];
        d = gBaseTurnDelay - MulTrunc(PlaceType(c).speed / 2, f) + 20;
    }
    if (x.up[StatUp::UP_SPEED] > 0)
        d = MulTrunc(d, gSpeedUpDelayFactor);
    else if (x.down[StatDown::DOWN_SPEED] > 0)
        d = MulTrunc(d, gSpeedDownDelayFactor);
    if (c < kFirstEnemy) {
        const int ch = PartyMember(c);
        if (HasAccessory(7, ch) || HasAccessory(9, ch)) d = MulTrunc(d, 0.5f);
    } else if (gBattleEnemyTypes[c - kFirstEnemy] == 27) {
        d /= 2;
    }
    return d < 10 ? 10 : d;
}

void StartNextTurn()
{
    gTurnElapsed = kNoTurnYet;
    gBattlePhase = BattlePhase::TURN;

    const int last = gActingCombatant;
    if (IsCombatantIndex(last) && gCombatants[last].gone == 0 && InTurnOrder(last)) {
        int delay = GetTurnDelay(last);
        if (gWaitChosen) delay = MulTrunc(delay, gWaitDelayFactor);
        if (gItemUsedThisTurn) delay = MulTrunc(delay, gItemDelayFactor);
        gTurnTimers[last] = AddSaturated(gTurnTimers[last], delay);
    }
    if (IsCombatantIndex(last)) gCombatants[last].actNextTurn = 0;

    // A combatant asked to act next takes the turn at once: no time passes. A request for one
    // that takes no part is dropped.
    int next = -1;
    for (int c = 0; c < kCombatants && next < 0; ++c) {
        if (gCombatants[c].actNext == 0) continue;
        gCombatants[c].actNext = 0;
        if (gTurnTimers[c] != -1) next = c;
    }
    if (next >= 0) {
        gActingCombatant = next;
        gTurnTimers[next] = AddSaturated(gTurnTimers[next], -GetTurnDelay(next));
        gCombatants[next].actNextTurn = 1;
    } else {
        int smallest = -1;
        for (int c = 0; c < kCombatants; ++c)
            if (gTurnTimers[c] != -1 && (smallest < 0 || gTurnTimers[c] < gTurnTimers[smallest]))
                smallest = c;
        if (smallest >= 0) {
            gTurnElapsed = gTurnTimers[smallest];
            gActingCombatant = smallest;
        }
        const int points = MulTrunc(gTurnElapsed, 0.1f);
        for (int c = 0; c < kCombatants; ++c) {
            if (gTurnTimers[c] == -1) continue;
            gTurnTimers[c] -= gTurnElapsed;
            const int sp = AddSaturated(gCombatants[c].skillPoints, points);
            gCombatants[c].skillPoints = sp > 100 ? 100 : sp;
        }
        const int a = gActingCombatant;
        if (IsCombatantIndex(a)) {
            if (gCombatants[a].up[StatUp::UP_GUARD] > 0) {
                gCombatants[a].up[StatUp::UP_GUARD] = 0;
                RestartAction(a, 0);
            }
            StartOfTurnEffects(a);
        }
        AgeCounters(gTurnElapsed);
    }

    for (Combatant& x : gCombatants)
        for (int& h : x.hits) h = -1;
    gBattlePhaseTimer = 0;
    gItemMessageShown = 0;
    gBattleCursor = 0;
    gTargetCursor = 0;
    gBattleMenuPage = 0;

    const int a = gActingCombatant;
    const bool member = a >= 0 && a < kFirstEnemy;
    const int ch = member ? PartyMember(a) : -1;
    if (member && CurrentSaveSlot().options[GameOption::LAST_COMMAND] != 0) RestoreLastCommand(ch);

    gStateTimer = 0;
    gItemUsedThisTurn = 0;
    gWaitChosen = 0;
    gBattleTargetKind = 0;
    gBattleSkill = 0;
    if (member) {
        LoadImage(102, ch, 0);
        LoadImage(38, ch, 0);
    }

    gActionEffectSerial = 0;
    gActionsPerTurn = 1;
    if (member) {
        if (HasAccessory(33, ch))
            gActionsPerTurn = 2;
        else if (HasAccessory(34, ch))
            gActionsPerTurn = 3;
        else if (HasAccessory(35, ch))
            gActionsPerTurn = 4;
    }
}

int CanEscape()
{
    return gBattleKind == BattleKind::RANDOM &&
                   IsFloorCleared(gDungeonNo, gFloorNo) != 0 &&
                   gExplorePercent >= 100
               ? 1
               : 0;
}
