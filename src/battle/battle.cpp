// The parts of the battle not built yet, in the least form the rest needs: no battle screen, no
// battle-start cut-in and no party action scripts; every enemy attacks at full power; a special
// starts without its cut-in; the upkeep only rolls the members' HP changes and closes a battle
// that was won, escaped or lost.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

// One frame of a member's damage or healing still rolling in: big amounts in big steps.
void RollPendingHp(int p)
{
    Combatant& m = gCombatants[p];
    const int ch = PartyMember(p);
    if (m.pendingHp > 0) {
        if (ClampHp(ch) <= 0) {
            m.pendingHp = 0;   // the fallen take no more
            return;
        }
        const int left = m.pendingHp;
        const int step = left >= 2000 ? 500 : left >= 1000 ? 100 : left >= 100 ? 50 : left >= 20 ? 10
                         : left >= 10 ? 2 : 1;
        m.pendingHp -= step;
        AddHp(ch, -step, 0);
        if (ClampHp(ch) > 0) return;
        // The fall: the rest of the damage is dropped.
        m.pendingHp = 0;
        RestartAction(p, PartyAction::DOWN);
        const int charges = m.up[StatUp::UP_AUTO_REVIVE];
        ClearUpCounters(p);
        ClearDownCounters(p);
        if (charges == 0) {
            ++gMembersFallen;
            return;
        }
        AddHp(ch, GetMaxHp(ch), 1);
        SpawnEffectOn(p, EffectKind::EFFECT_HEAL_SPARKLE);
        RestartAction(p, PartyAction::REVIVED);
        PlaySe(14, -1.0f);
        m.up[StatUp::UP_AUTO_REVIVE] = charges - 1;
        if (charges == 1) RemoveEffects(EffectKind::EFFECT_REVIVE_AURA, p);
        return;
    }
    if (m.pendingHp < 0) {
        const int left = m.pendingHp;
        const int step = left <= -2000 ? 500 : left <= -1000 ? 100 : left <= -100 ? 50 : left <= -20 ? 10
                         : 1;
        m.pendingHp += step;
        AddHp(ch, step, 0);
        if (ClampHp(ch) == GetMaxHp(ch)) m.pendingHp = 0;   // the rest of a heal past the top is dropped
    }
}

}  // namespace

void DrawBattle()
{
}

void DrawBattleStartCutIn()
{
}

void TickBattle()
{
    if (gVictoryState != 0) {
        ++gVictoryTimer;
        if (gVictoryState == 2 && gCursorTimer > 40) EndBattle();
        return;
    }
    if (gDefeatState != 0) {
        ++gDefeatTimer;
        if (gDefeatState == 2 && gCursorTimer > 40) LoseBattle();
        return;
    }
    if (gEscapeState != 0) {
        ++gEscapeTimer;
        if (gEscapeState == 2 && gCursorTimer > 40) EndBattle();
        return;
    }
    for (int p = 0; p < BattlePartySize(); ++p) RollPendingHp(p);
}

void RunMemberActions(int, int)
{
}

void ChooseEnemyAction()
{
    gEnemyAction = EnemyAction::ATTACK;
    gEnemyActionPower = 100;
    if (IsActorSlot(gActingCombatant)) ++gActors[gActingCombatant].actionCount;
}

void StartRevengeCutIn()
{
    RestartAction(gActingCombatant, PartyAction::SPECIAL);
}
