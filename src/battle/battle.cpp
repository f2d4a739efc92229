// The battle's upkeep: the work of every frame that does not depend on whose turn it is.
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "enemies/enemies.h"
#include "dungeon/dungeon.h"
#include "platform/kit.h"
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
            // Fallen from this frame on, not only once the next enemy action ends: revival
            // items work on it, enemies stop aiming at it and its turns stop.
            LeaveTurnOrder(p);
            ++gMembersFallen;
            // The last member down loses the battle. An enemy's blow plays out first: the end of
            // that enemy's action loses it. Anywhere else nothing would, so it is lost now.
            if (BattleLivingMembers() == 0 && gBattlePhase != BattlePhase::ENEMY_ACTION) BeginDefeat();
            return;
        }
        AddHp(ch, GetMaxHp(ch), 1);
        // The sparkle ends an action when it is done: only the revived member's own, which the
        // fall cut off. Another member's skill still playing must run to its own end.
        const int sparkle = SpawnEffectOn(p, EffectKind::EFFECT_HEAL_SPARKLE);
        if (sparkle >= 0 && p != gActingCombatant) gActors[sparkle].actionSerial = kNoActionSerial;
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

namespace {

// The second form's pictures replace the first's, then the battle starts again against it.
void StepTransformation()
{
    const int t = gBattlePhaseTimer;
    const Actor& boss = gActors[kFirstEnemy];
    if (t < 120 && t % 3 == 0) {
        SpawnEffectActor(boss.centerX, boss.centerY, EffectKind::EFFECT_TRANSFORM_SPARK, 0, 0, 0);
        SpawnEffectNear(30, kFirstEnemy, EffectKind::EFFECT_FLASH, 0, 2);
    }
    if (t < 120 && t % 20 == 0) PlaySe(19, -1.0f);
    if (t == 110) SpawnEffectActor(boss.centerX, boss.centerY, EffectKind::EFFECT_TRANSFORM_SPARK, 1, 0, 0);
    if (t == 240) {
        LoadImage(2, 8, 0);
        LoadImage(72, 22, 0);
        LoadImage(106, 22, 0);
        StartBattle();
    }
}

// The first form's fall: its story scene (every time), then the change begins.
void StepLastBossDeath()
{
    if (gBattlePhaseTimer == 120) StartEvent(14);
    if (gBattlePhaseTimer <= 120 || gEventId != -1) return;
    gBattlePhase = BattlePhase::TRANSFORM;
    ResetBattleMenuState();
    int32_t& kills = CurrentSaveSlot().enemyKills[121];
    if (kills < INT32_MAX) ++kills;
    gBattlePhaseTimer = 0;
    gFinalBossForm = 2;
    RestartAction(kFirstEnemy, EnemyAction::FLEE);
    if (gBgmEnabled == 1) PlayBgm(13, -1.0f);
}

// Sparkles over the regenerating and the marks of poison and sleep, at their own beats.
void SpawnStatusMarks()
{
    const int t = gBattlePhaseTimer;
    for (int p = 0; p < BattlePartySize(); ++p) {
        const int ch = PartyMember(p);
        if (t % 8 != 0 || ClampHp(ch) <= 0) continue;
        if (gCombatants[p].up[StatUp::UP_REGEN] > 0 || HasAccessory(8, ch) || HasAccessory(9, ch)) {
            const Actor& a = gActors[p];
            SpawnEffectActor(a.centerX - 20 + SysGetRand(40), a.centerY, EffectKind::EFFECT_REGEN_SPARKLE,
                             0, 0, 0);
        }
    }
    for (int c = 0; c < kCombatants; ++c) {
        const Actor& a = gActors[c];
        if (a.active <= 0) continue;   // no actor, no place to show a mark
        if (gCombatants[c].down[StatDown::DOWN_POISON] > 0 && t % 40 == 0)
            SpawnEffectActor(a.centerX + 10 - SysGetRand(30), a.centerY, EffectKind::EFFECT_TOXIC_SLEEP, 2,
                             0, 0);
        if (gCombatants[c].down[StatDown::DOWN_SLEEP] > 0 && t % 30 == 0) {
            const IconOffset o = GetStatusIconOffset(a.kind);
            SpawnEffectActor(a.centerX + o.dx, a.centerY + o.dy, EffectKind::EFFECT_SLEEP_MARK, 0, 0, 0);
        }
    }
}

void DebugKeys()
{
    if (gKeyHold[0x27] == 1) StartBattle();
    if (gKeyHold[0x91] == 1) StartEvent(0);
    if (gKeyHold[0xD3] == 1) ComputeRewards();
    if (gKeyHold[0xC7] == 1) {
        for (int p = 0; p < BattlePartySize(); ++p) {
            gCombatants[p].revenge = 100;
            gCombatants[p].skillPoints = 100;
        }
    }
}

// The closing counters of a victory, defeat or escape; true while one runs.
bool StepClosing()
{
    if (gVictoryState != 0) {
        ++gVictoryTimer;
        if (gVictoryState == 2 && gCursorTimer > 40) EndBattle();
        return true;
    }
    if (gDefeatState != 0) {
        ++gDefeatTimer;
        if (gDefeatState == 2 && gCursorTimer > 40) LoseBattle();
        return true;
    }
    if (gEscapeState != 0) {
        ++gEscapeTimer;
        if (gEscapeState == 2 && gCursorTimer > 40) EndBattle();
        return true;
    }
    return false;
}

}  // namespace

void TickBattle()
{
    // While the revenge cut-in slides, the battle stands still.
    if (gRevengeCutInState == 0) {
        if (gBattlePhase == BattlePhase::TRANSFORM) {
            StepTransformation();
        } else if (gBattleEnemyTypes[0] == 121 && gFinalBossForm == 1) {
            StepLastBossDeath();
        } else if (!StepClosing()) {
            for (int p = 0; p < BattlePartySize(); ++p) RollPendingHp(p);
            SpawnStatusMarks();
        }
    }
    if (gFinalBossForm == 2 && gFrameCount % 12 == 0)
        SpawnEffectActor(410, float(SysGetRand(240)), EffectKind::EFFECT_DRIFT_MOTE, 0, 0, 0);
    StepRevengeCutIn();
    if (gDebugMode) DebugKeys();
}
