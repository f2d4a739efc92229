// The battle's phase machine: one frame of battle logic after the actors and the upkeep have run.
// It plays the opening, reads the acting member's commands, targets and items, starts the enemy's
// turn, waits for running actions, ends turns, and runs the closing of victory, escape and defeat.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kSoundCancel = 1;
constexpr int kSoundVictoryConfirm = 2;
constexpr int kSoundCursor = 3;
constexpr int kSoundConfirm = 7;
constexpr int kSoundRefused = 12;
constexpr int kSoundGuardianBeep = 18;
constexpr int kSoundMemberTurn = 25;
constexpr int kSoundPage = 49;
constexpr int kSoundEscapeStep = 50;
constexpr int kSoundSleeper = 60;

constexpr int kKeyEnd = 0xCF;          // the debug key that ends a member's turn
constexpr int kActionLimit = 600;      // frames a running action may take before the battle moves on
constexpr int kIntroFrames = 160;
constexpr int kGuardianDyingFrames = 150;
constexpr int kCommandItems = 1;       // page 1: 0 escape, 1 items, 2 wait
constexpr int kFirstBattleItem = 4;    // items 0..3 are used only in the dungeon

// Enemy turns draw their target among the living members; a generator that keeps missing them
// (never the kit's) is not waited on for ever.
constexpr int kTargetDraws = 1000;

// A confirm of the command menu and the target choices also fires while CONFIRM is held.
bool ConfirmRepeats()
{
    const int hold = gButtonHold[Button::CONFIRM];
    return hold == 1 || hold > 15;
}

bool Alive(int position)
{
    return ClampHp(PartyMember(position)) > 0;
}

void GiveLivingMembers(int action)
{
    for (int p = 0; p < BattlePartySize(); ++p)
        if (Alive(p)) RestartAction(p, action);
}

// Ends a wait that its action never ended.
void ReleaseByGuard(int& running)
{
    running = 0;
    ++gGuardReleases;
}

void RunBossEntrance()
{
    if (gBattlePhaseTimer == 1) RestartAction(kFirstEnemy, EnemyAction::ENTRANCE);
    // The boss's script ends its entrance; one that never does lets the party in all the same.
    if (gBattlePhaseTimer > kActionLimit) {
        gBattlePhase = BattlePhase::INTRO;
        gBattlePhaseTimer = 0;
        ++gGuardReleases;
    }
}

void RunIntro()
{
    if (gBattlePhaseTimer == 1) GiveLivingMembers(PartyAction::INTRO);
    if (gBattlePhaseTimer == kIntroFrames) {
        ResetBattleMenuState();
        StartNextTurn();
        // The first turn's poison can end the battle at once; then the party keeps the victory
        // (or the guardian its dying) that began.
        if (gVictoryState != 0 || gBattlePhase != BattlePhase::TURN) return;
        GiveLivingMembers(PartyAction::IDLE);
        gBattlePhaseTimer = 0;
        gBattlePhase = BattlePhase::TURN;
    }
}

void RunVictory()
{
    if (gDungeonEvent == DungeonEvent::BOSS && gVictoryTimer == 20 &&
        IsFloorCleared(gDungeonNo, gFloorNo) == 0 && IsActorSlot(gLastFallenEnemy))
        SpawnEffectOn(gLastFallenEnemy, EffectKind::EFFECT_CLEAR_ORB);
    if (gVictoryTimer > 120 && gVictoryState == 1 && gExpPool == 0 &&
        gButtonHold[Button::CONFIRM] != 0) {
        PlaySe(kSoundVictoryConfirm, -1.0f);
        gVictoryState = 2;
        gCursorTimer = 0;
    }
    if (gExpPool > 0) DistributeExp();
}

void RunGuardianDefeated()
{
    if (gBattlePhaseTimer < 120 && gBattlePhaseTimer % 16 == 0) PlaySe(kSoundGuardianBeep, -1.0f);
    if (gBattlePhaseTimer != kGuardianDyingFrames) return;
    if (gBattleEnemyTypes[0] == 121) {
        // The last boss's first form: its death leads to the second form, not to a victory.
        gBattlePhaseTimer = 0;
        gBattlePhase = BattlePhase::BOSS_DEATH;
        gActors[kFirstEnemy].active = 1;
        gActors[kFirstEnemy].alpha = 255;
        RestartAction(kFirstEnemy, EnemyAction::DEATH);
        gFinalBossForm = 1;
        return;
    }
    for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place)
        gActors[kFirstEnemy + place].alpha = 0;
    for (int p = 0; p < BattlePartySize(); ++p)
        if (ClampHp(PartyMember(p)) != 0) RestartAction(p, PartyAction::VICTORY);
    RemoveEffects(EffectKind::EFFECT_BOSS_PIECE, -1);
    RemoveEffects(EffectKind::EFFECT_BOSS_PART, -1);
    gVictoryState = 1;
    ComputeRewards();
}

void RunDefeat()
{
    if (gDefeatTimer > 120 && gDefeatState == 1 && Pressed(Button::CONFIRM)) {
        gCursorTimer = 0;
        gDefeatState = 2;
        PlaySe(kSoundConfirm, -1.0f);
    }
}

void RunEscape()
{
    if (gEscapeTimer % 10 == 1 && gEscapeTimer < 40) PlaySe(kSoundEscapeStep, -1.0f);
    if (gEscapeTimer > 80 && gEscapeState == 1) {
        gCursorTimer = 0;
        gEscapeState = 2;
    }
}

// The next enemy place after the cursor (step +1) or before it (-1) that still takes part,
// wrapping around.
void StepEnemyCursor(int step)
{
    const int n = gEnemyCount < kEnemyPlaces ? gEnemyCount : kEnemyPlaces;
    for (int k = 1; k <= n; ++k) {
        const int place = ((gTargetCursor + step * k) % n + n) % n;
        if (!InTurnOrder(kFirstEnemy + place)) continue;
        if (place != gTargetCursor) PlaySe(kSoundCursor, -1.0f);
        gTargetCursor = place;
        return;
    }
}

int FirstEnemyPlaceInBattle()
{
    for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place)
        if (InTurnOrder(kFirstEnemy + place)) return place;
    return -1;
}

// Confirm on page 0: a skill the member can pay for, or the special once the gauge is half full.
// Answers whether the member moved on to choosing the target.
bool ConfirmSkill(int a, int ch)
{
    Combatant& m = gCombatants[a];
    const bool special = gBattleCursor == CommandEntryCount() - 1 && m.revenge >= 50;
    int skill = kSpecialSkill;
    if (!special) {
        skill = gBattleCursor >= 0 && gBattleCursor < 8 ? gSkillLists[ch][gBattleCursor] : -1;
        if (skill < 0 ||
            m.skillPoints - MulTrunc(gSkills[ch][skill].cost, SkillCostFactorShown(ch)) < 0) {
            PlaySe(kSoundRefused, -1.0f);
            return false;
        }
    }
    SaveSlot& slot = CurrentSaveSlot();
    if (slot.options[GameOption::LAST_COMMAND] != 0) slot.lastCommand[ch] = gBattleCursor;
    PlaySe(kSoundConfirm, -1.0f);
    gBattlePhase = BattlePhase::SKILL_TARGET;
    gBattleSkill = skill;
    gBattleTargetKind = gSkills[ch][skill].target;
    if (gBattleTargetKind == 0 || gBattleTargetKind == 1) {
        const int place = FirstEnemyPlaceInBattle();
        if (place >= 0) gTargetCursor = place;
    } else if (gBattleTargetKind == 5 || gBattleTargetKind == 6) {
        gTargetCursor = a;   // a member target starts on the acting member, as an item's does
    } else if (gBattleTargetKind == SkillTarget::SELF) {
        gTargetCursor = a;   // so the skill's target is its user
    } else {
        gTargetCursor = -1;
    }
    return true;
}

// Confirm on page 1: escape, the item list or wait. Answers whether the turn or phase moved on.
bool ConfirmCommand(int ch)
{
    SaveSlot& slot = CurrentSaveSlot();
    const bool remember = slot.options[GameOption::LAST_COMMAND] != 0;
    switch (gBattleCursor) {
    case 0:
        if (CanEscape() == 0) {
            PlaySe(kSoundRefused, -1.0f);
            return false;
        }
        gEscapeState = 1;
        SpawnActor(0, ActorType::EFFECT, 450, 120, EffectKind::EFFECT_BANNER, 0, 0, 0);
        gEscapeTimer = 0;
        GiveLivingMembers(PartyAction::ESCAPE);
        return true;
    case kCommandItems:
        if (BuildBattleItemList() == 0) {
            PlaySe(kSoundRefused, -1.0f);
            return false;
        }
        PlaySe(kSoundConfirm, -1.0f);
        gBattlePhase = BattlePhase::ITEM_LIST;
        gBattleCursor = 0;
        gStateTimer = 0;
        gBattleItem = 0;
        gMenuTop = 0;
        if (remember) slot.lastCommand[ch] = 10;   // the next turn opens on page 1's first entry
        return true;
    case 2:
        if (remember) slot.lastCommand[ch] = 12;
        gWaitChosen = 1;
        PlaySe(kSoundConfirm, -1.0f);
        StartNextTurn();
        return true;
    default:
        return false;
    }
}

void RunCommandInput(int a, int ch)
{
    if (gBattlePhaseTimer == 3) PlaySe(kSoundMemberTurn, -1.0f);
    if (gButtonHold[Button::V] > 0) {
        gCommandMenuShown = 0;   // the window is hidden and the keys wait
        return;
    }
    gCommandEntryCount = CommandEntryCount();
    const int n = gCommandEntryCount;
    if (n > 0) {
        if (RepeatDown(gBattleCursor, n)) {
            gBattleCursor = (gBattleCursor + 1) % n;
            PlaySe(kSoundCursor, -1.0f);
        }
        if (RepeatUp(gBattleCursor)) {
            gBattleCursor = (gBattleCursor + n - 1) % n;
            PlaySe(kSoundCursor, -1.0f);
        }
    }
    if (Pressed(Button::LEFT) || Pressed(Button::RIGHT)) {
        gBattleMenuPage = 1 - gBattleMenuPage;
        gBattleCursor = 0;
        gStateTimer = 0;
        gCursorTimer = 0;
        PlaySe(kSoundPage, -1.0f);
    }
    if (ConfirmRepeats()) {
        const bool moved = gBattleMenuPage == 0 ? ConfirmSkill(a, ch) : ConfirmCommand(ch);
        if (moved) return;
    }
    if (Pressed(Button::C)) {
        PlaySe(kSoundConfirm, -1.0f);   // the shortcut for wait
        gWaitChosen = 1;
        StartNextTurn();
        return;
    }
    if (gDebugMode != 0 && gKeyHold[kKeyEnd] == 1) StartNextTurn();
}

void RunSkillTarget(int a, int ch)
{
    const int kind = gBattleTargetKind;
    const bool memberTarget = kind == 5 || kind == 6;
    if (kind == 0) {
        if (RepeatRight(gTargetCursor, gEnemyCount)) StepEnemyCursor(1);
        if (RepeatLeft(gTargetCursor)) StepEnemyCursor(-1);
    } else if (memberTarget) {
        MoveChoiceCursor();
    }
    if (ConfirmRepeats()) {
        bool refused = false;
        if (memberTarget) {
            // A member target needs a member under the cursor.
            const bool onMember = gTargetCursor >= 0 && gTargetCursor < BattlePartySize();
            const int hp = onMember ? ClampHp(PartyMember(gTargetCursor)) : 0;
            refused = !onMember;
            if (gDebugMode == 0) {
                const bool reviveOnly = ch == 3 && gBattleSkill == 6;
                if ((reviveOnly && hp > 0) || (kind == 5 && hp <= 0)) refused = true;
            }
        }
        if (refused) {
            PlaySe(kSoundRefused, -1.0f);
            return;
        }
        PlaySe(kSoundConfirm, -1.0f);
        gBattlePhase = BattlePhase::SKILL_RUNNING;
        ++gActionSerial;
        if (gBattleSkill == kSpecialSkill)
            StartRevengeCutIn();
        else
            RestartAction(a, PartyAction::SKILL_0 + gBattleSkill);
        gTargetCombatant = kind == 0 ? gTargetCursor + kFirstEnemy : gTargetCursor;
        gEffectRunning = 1;
        const int cost = MulTrunc(gSkills[ch][gBattleSkill].cost, SkillCostFactorPaid(ch));
        gCombatants[a].skillPoints -= cost;
        gBattlePhaseTimer = 0;
        return;
    }
    if (Pressed(Button::CANCEL)) {
        gBattlePhase = BattlePhase::TURN;
        gTargetCursor = 0;
        PlaySe(kSoundCancel, -1.0f);
    }
}

void RunItemList(int a)
{
    const int rows = BuildBattleItemList();
    if (rows > 0) {
        if (RepeatUp(gBattleCursor)) {
            PlaySe(kSoundCursor, -1.0f);
            gBattleCursor = (gBattleCursor + rows - 1) % rows;
            if (rows > 8) {
                if (gBattleCursor < gMenuTop) --gMenuTop;
                if (gBattleCursor == rows - 1) gMenuTop = rows - 8;   // wrapped to the last row
            }
        }
        if (RepeatDown(gBattleCursor, rows)) {
            PlaySe(kSoundCursor, -1.0f);
            gBattleCursor = (gBattleCursor + 1) % rows;
            if (rows > 8) {
                if (gBattleCursor > gMenuTop + 7) ++gMenuTop;
                if (gBattleCursor == 0) gMenuTop = 0;   // wrapped to the first row
            }
        }
    }
    if (Pressed(Button::CONFIRM) && gBattleCursor >= 0 && gBattleCursor < rows) {
        const int item = gBattleItemRows[gBattleCursor];
        if (gBattleItemStock[item] <= 0) {
            PlaySe(kSoundRefused, -1.0f);   // owned, but used up in this visit
        } else {
            PlaySe(kSoundConfirm, -1.0f);
            gBattlePhase = BattlePhase::ITEM_TARGET;
            gStateTimer = 0;
            gTargetCursor = a;
            gBattleItem = item;
        }
        return;
    }
    if (Pressed(Button::CANCEL)) {
        PlaySe(kSoundCancel, -1.0f);
        gBattlePhase = BattlePhase::TURN;
        gStateTimer = 0;
        gBattleCursor = kCommandItems;
    }
}

void RunItemTarget(int a)
{
    const int item = gBattleItem;
    const int target = gItems[item].target;
    if (target == ItemTarget::ONE_LIVING || target == ItemTarget::ONE_ANY) MoveChoiceCursor();
    if (ConfirmRepeats()) {
        if (ItemTargetAccepted(item, gTargetCursor) == 0) {
            PlaySe(kSoundRefused, -1.0f);
            return;
        }
        PlaySe(kSoundConfirm, -1.0f);
        ++gActionSerial;
        RestartAction(a, PartyAction::USE_ITEM);   // the member's script runs the item's effect
        gTargetCombatant = gTargetCursor;
        ++gRunItemUse[item];
        gBattlePhase = BattlePhase::ITEM_RUNNING;
        gEffectRunning = 1;
        gBattlePhaseTimer = 0;
        gItemUsedThisTurn = 1;
        gNameBannerState = 1;
        gNameBannerTimer = 0;
        return;
    }
    if (Pressed(Button::CANCEL)) {
        gBattlePhase = BattlePhase::ITEM_LIST;
        gTargetCursor = 0;
        PlaySe(kSoundCancel, -1.0f);
    }
}

void RunMemberTurn(int a, int ch)
{
    switch (gBattlePhase) {
    case BattlePhase::TURN: RunCommandInput(a, ch); break;
    case BattlePhase::SKILL_TARGET: RunSkillTarget(a, ch); break;
    case BattlePhase::ITEM_LIST: RunItemList(a); break;
    case BattlePhase::ITEM_TARGET: RunItemTarget(a); break;
    default: break;
    }
    if (gEffectRunning > 0) {
        if (gBattlePhaseTimer <= kActionLimit) return;
        ReleaseByGuard(gEffectRunning);
    }
    if (gBattlePhase == BattlePhase::SKILL_RUNNING || gBattlePhase == BattlePhase::ITEM_RUNNING) {
        gBattlePhase = BattlePhase::TURN;
        StartNextTurn();
    }
}

// The party position an enemy's action aims at: a random one still taking part.
int DrawEnemyTarget()
{
    const int n = BattlePartySize();
    int first = -1;
    for (int p = n - 1; p >= 0; --p)
        if (InTurnOrder(p)) first = p;
    if (first < 0) return 0;
    for (int draws = 0; draws < kTargetDraws; ++draws) {
        const int p = SysGetRand(n - 1);
        if (p >= 0 && p < n && InTurnOrder(p)) return p;
    }
    return first;
}

// Every member still taking part gets 16 rolls of the acting enemy's hit, its action's power
// applied.
void FillMemberHits(int a)
{
    const EnemyType& type = PlaceType(a);
    const double power = double(gEnemyActionPower) * double(0.01f);
    const int accuracy = gEnemyAction == EnemyAction::SPECIAL ? 0 : -1;
    for (int p = 0; p < BattlePartySize(); ++p) {
        if (!InTurnOrder(p)) continue;
        const int evasion = GetStat(StatKind::EVASION, PartyMember(p));
        for (int k = 0; k < 16; ++k) {
            const int d = ComputeDamage(type.level - 4, p, type.attack, evasion, a, accuracy);
            gCombatants[p].hits[k] = TruncToInt(double(d) * power);
        }
    }
}

// A turn is handed on only while a member stands; with nobody left the battle is lost instead.
void HandOnTurn()
{
    if (BattleLivingMembers() == 0)
        BeginDefeat();
    else
        StartNextTurn();
}

void RunEnemyTurn(int a)
{
    if (gBattlePhase == BattlePhase::TURN && gBattlePhaseTimer == 30) {
        ChooseEnemyAction();
        gEnemyActionRunning = 1;
        ++gActionSerial;
        RestartAction(a, gEnemyAction);
        gTargetCombatant = DrawEnemyTarget();
        FillMemberHits(a);
        gBattlePhase = BattlePhase::ENEMY_ACTION;
    }
    if (gEnemyActionRunning > 0) {
        if (gBattlePhaseTimer <= kActionLimit || gDefeatState != 0) return;
        ReleaseByGuard(gEnemyActionRunning);
    }
    if (gBattlePhase != BattlePhase::ENEMY_ACTION || gDefeatState != 0) return;
    for (int p = 0; p < BattlePartySize(); ++p)
        if (!Alive(p)) LeaveTurnOrder(p);
    HandOnTurn();
}

void RunActingCombatant()
{
    const int a = gActingCombatant;
    if (!IsCombatantIndex(a)) return;
    const bool member = a < kFirstEnemy;
    const int ch = member ? PartyMember(a) : -1;
    const bool fallen = member ? ClampHp(ch) <= 0 : gCombatants[a].hp <= 0;
    if (fallen) {
        if (gBattlePhaseTimer > 40) HandOnTurn();
        return;
    }
    if (gCombatants[a].down[StatDown::DOWN_SLEEP] > 0) {
        if (gBattlePhaseTimer == 3) PlaySe(kSoundSleeper, -1.0f);
        if (gBattlePhaseTimer > 80) HandOnTurn();
        return;
    }
    if (member)
        RunMemberTurn(a, ch);
    else
        RunEnemyTurn(a);
}

}  // namespace

void UpdateBattle()
{
    if (gEventId >= 0) {
        UpdateEvent();
        return;
    }
    // A won battle runs only its closing, whatever phase it was won in (a battle with no enemy
    // present is won before its opening).
    if (gVictoryState != 0) {
        RunVictory();
        return;
    }
    // So does a lost one: the last member can fall while a guardian is still dying.
    if (gDefeatState != 0) {
        RunDefeat();
        return;
    }
    switch (gBattlePhase) {
    case BattlePhase::BOSS_ENTRANCE: RunBossEntrance(); return;
    case BattlePhase::INTRO: RunIntro(); return;
    case BattlePhase::GUARDIAN_DEFEATED: RunGuardianDefeated(); return;
    case BattlePhase::BOSS_DEATH:
    case BattlePhase::TRANSFORM: return;   // the upkeep runs the last boss's death and change
    default: break;
    }
    if (gEscapeState != 0) {
        RunEscape();
        return;
    }
    RunActingCombatant();
}

int CommandEntryCount()
{
    const int a = gActingCombatant;
    if (a < 0 || a >= kPartyPositions) return 0;
    if (gBattleMenuPage == 1) return 3;
    return gSkillCounts[PartyMember(a)] + (gCombatants[a].revenge >= 50 ? 1 : 0);
}

float SkillCostFactorShown(int ch)
{
    if (HasAccessory(36, ch)) return 0.8f;
    if (HasAccessory(37, ch)) return 0.6f;
    if (HasAccessory(38, ch)) return 0.4f;
    return 1.0f;
}

float SkillCostFactorPaid(int ch)
{
    if (HasAccessory(38, ch)) return 0.4f;
    if (HasAccessory(37, ch)) return 0.6f;
    if (HasAccessory(36, ch)) return 0.8f;
    return 1.0f;
}

int BuildBattleItemList()
{
    const SaveSlot& slot = CurrentSaveSlot();
    for (int& stock : gBattleItemStock) stock = -1;
    int rows = 0;
    for (int item = kFirstBattleItem; item < gItemCount && item < kBattleItemSlots; ++item) {
        if (slot.itemCount[item] <= 0) continue;
        gBattleItemStock[item] = GetAvailableItemCount(item);
        gBattleItemRows[rows++] = item;
    }
    gMenuCount = rows;
    return rows;
}

int ItemTargetAccepted(int item, int position)
{
    const int members = BattlePartySize();
    // A member out of the turn order counts as fallen.
    if (item == 14 || item == 15) {
        for (int p = 0; p < members; ++p)
            if (gTurnTimers[p] < 0) return 1;
        return 0;
    }
    if (position < 0 || position >= members) return 0;
    const bool revivalOnly = item == 12 || item == 13;
    if (gTurnTimers[position] >= 0) return revivalOnly ? 0 : 1;
    return revivalOnly || item == 16 ? 1 : 0;
}

void MoveChoiceCursor()
{
    const int members = BattlePartySize();
    if (members <= 1) return;
    int& c = gTargetCursor;
    auto moveTo = [&c](int position) {
        c = position;
        PlaySe(kSoundCursor, -1.0f);
    };
    if (members == 2) {
        if (Pressed(Button::LEFT) && c == 0) moveTo(1);
        if (Pressed(Button::RIGHT) && c == 1) moveTo(0);
        if (Pressed(Button::UP) && c == 0) moveTo(1);
        if (Pressed(Button::DOWN) && c == 1) moveTo(0);
        return;
    }
    if (Pressed(Button::LEFT) && c == 0) moveTo(1);
    if (Pressed(Button::RIGHT) && (c == 1 || c == 2)) moveTo(0);
    if (Pressed(Button::UP) && c != 1) moveTo(1);
    if (Pressed(Button::DOWN) && c != 2) moveTo(2);
}

int EnemyHpBelow(int percent)
{
    const int a = gActingCombatant;
    if (a < kFirstEnemy || a >= kFirstEnemy + kEnemyPlaces) return 0;
    return int64_t(gCombatants[a].hp) * 100 <= int64_t(PlaceType(a).maxHp) * percent ? 1 : 0;
}
