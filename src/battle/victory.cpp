// The end of a battle: noticing the last enemy gone, the rewards of a victory, the experience
// counted into the members, and the way back to exploring, to the ending or, beaten, to the town.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town.h"

namespace {

// By difficulty 0..3.
constexpr float kDropFactors[4] = {0.5f, 0.7f, 1.0f, 1.5f};
constexpr float kRewardFactors[4] = {0.5f, 0.75f, 1.0f, 2.0f};
constexpr float kScoreFactors[4] = {1.0f, 2.0f, 4.0f, 8.0f};

constexpr int kDropsCredited = 4;   // of each kind; the results panel shows no more either
constexpr int kFirstGuardianType = 100;

bool CarrySwitch(int n)
{
    return CurrentSaveSlot().carrySwitches[n] != 0;
}

// The type a place's victory pays for: an enemy that AddEnemy replaced is counted, not its
// replacement (which the results panel goes on showing in gBattleEnemyTypes).
int RewardType(int place)
{
    return gReplacedEnemyTypes[place] != -1 ? gReplacedEnemyTypes[place] : gBattleEnemyTypes[place];
}

void Append(int list[8], int id)
{
    for (int k = 0; k < 8; ++k) {
        if (list[k] != -1) continue;
        list[k] = id;
        return;
    }
}

// The carry switches that scale money and experience alike.
float ApplyRewardSwitches(float f)
{
    if (CarrySwitch(14)) f = MulFloat(f, 0.0f);
    if (CarrySwitch(15)) f = MulFloat(f, 0.5f);
    if (CarrySwitch(16)) f = MulFloat(f, 2.0f);
    if (CarrySwitch(17)) f = MulFloat(f, 3.0f);
    return f;
}

// One place's kill and drops. A material drop k comes before the accessory drop k.
void CountDefeat(int type)
{
    SaveSlot& slot = CurrentSaveSlot();
    const EnemyType& t = GetEnemyType(type);
    gRewardSum = AddSaturated(gRewardSum, t.reward);
    if (type >= 0 && type < 128) slot.enemyKills[type] = AddSaturated(slot.enemyKills[type], 1);
    const float f = kDropFactors[BattleDifficulty()];
    // Carry switch 19 makes materials, 18 accessories drop more often.
    const int materialBonus = 2 * (CarrySwitch(19) ? 1 : 0);
    const int accessoryBonus = 10 * (CarrySwitch(18) ? 1 : 0);
    for (int k = 0; k < 2; ++k) {
        const EnemyDrop& material = t.materialDrops[k];
        if (material.id != -1 &&
            SysGetRand(100) > 100 - materialBonus - MulTrunc(material.chance, f))
            Append(gDropMaterials, material.id);
        const EnemyDrop& accessory = t.accessoryDrops[k];
        if (accessory.id != -1 &&
            SysGetRand(100) > 100 - accessoryBonus - MulTrunc(accessory.chance, f))
            Append(gDropAccessories, accessory.id);
    }
}

void CreditDrops()
{
    SaveSlot& slot = CurrentSaveSlot();
    for (int k = 0; k < kDropsCredited; ++k) {
        const int m = gDropMaterials[k];
        if (m >= 0 && m < 128) {
            slot.materialStock[m] = AddSaturated(slot.materialStock[m], 1);
            slot.materialFound[m] = AddSaturated(slot.materialFound[m], 1);
        }
        const int a = gDropAccessories[k];
        if (a >= 0 && a < 128) {
            slot.accessoryStock[a] = AddSaturated(slot.accessoryStock[a], 1);
            slot.accessoryFound[a] = AddSaturated(slot.accessoryFound[a], 1);
        }
    }
}

void GrantBossAwards(int lead)
{
    if (gMembersFallen == 0) {
        switch (lead) {
        case 103: GrantAward(Award::BOSS_103); break;
        case 107: GrantAward(Award::BOSS_107); break;
        case 111: GrantAward(Award::BOSS_111); break;
        case 115: GrantAward(Award::BOSS_115); break;
        case 122: GrantAward(Award::BOSS_122); break;
        case 123: GrantAward(Award::BOSS_123); break;
        default: break;
        }
    }
    if (lead == 123 && BattleDifficulty() == 3) GrantAward(Award::BOSS_123_HARD);
}

// Where an actor's current frame draws below its centre.
int FrameDropOffset(const Actor& a)
{
    const int sheet = a.sheet != 0 ? a.sheet : a.type;
    return IsSlotFrame(sheet, a.frame) ? gFrameRecords[sheet][a.frame].offsetY : 0;
}

}  // namespace

void CheckEnemiesDefeated(int fallenSlot)
{
    for (int place = 0; place < gEnemyCount && place < kEnemyPlaces; ++place)
        if (InTurnOrder(kFirstEnemy + place)) return;
    // Nobody wins with no member standing: the last enemy's fall (to its own poison, say) after
    // the last member's leaves the battle lost.
    if (gDefeatState != 0 || BattleLivingMembers() == 0) {
        BeginDefeat();   // once: a defeat already begun goes on as it is
        return;
    }
    // A battle is won once: an enemy that falls or leaves later (a lingering hit, a vanish that
    // ends after the last fall) finds it won already.
    if (gVictoryState != 0 || gBattlePhase == BattlePhase::GUARDIAN_DEFEATED ||
        gBattlePhase == BattlePhase::BOSS_DEATH || gBattlePhase == BattlePhase::TRANSFORM)
        return;
    if (gDungeonEvent == DungeonEvent::BOSS) {
        ResetBattleMenuState();
        gBattlePhaseTimer = 0;
        gBattlePhase = BattlePhase::GUARDIAN_DEFEATED;
        if (IsActorSlot(fallenSlot)) {
            Actor& fallen = gActors[fallenSlot];
            RestartAction(fallenSlot, EnemyAction::DEFEATED);
            fallen.alpha = 255;
            SpawnActor(0, ActorType::EFFECT, fallen.centerX, fallen.centerY + FrameDropOffset(fallen),
                       EffectKind::EFFECT_EXPLOSION, 0, 0, 0);
        }
        StopBgm();
        StopAllSe();
        return;
    }
    for (int p = 0; p < BattlePartySize(); ++p)
        if (ClampHp(PartyMember(p)) > 0) RestartAction(p, PartyAction::VICTORY);
    gVictoryState = 1;
    ComputeRewards();
}

void ComputeRewards()
{
    SaveSlot& slot = CurrentSaveSlot();
    gEffectRunning = 0;
    if (gBgmEnabled == 1) PlayBgm(19, -1.0f);
    for (int s = 0; s < 8; ++s) {
        gActors[s].velX = 0.0f;
        gActors[s].velY = 0.0f;
    }
    for (int k = 0; k < 8; ++k) {
        gDropMaterials[k] = -1;
        gDropAccessories[k] = -1;
    }
    gExpPool = 0;
    gRewardSum = 0;

    const int places = gEnemyCount < kEnemyPlaces ? gEnemyCount : kEnemyPlaces;
    for (int place = 0; place < places; ++place)
        if (gCombatants[kFirstEnemy + place].gone == 0) CountDefeat(RewardType(place));
    if (places == 2) gRewardSum = MulTrunc(gRewardSum, 1.1f);
    if (places == 3) gRewardSum = MulTrunc(gRewardSum, 1.2f);

    const int difficulty = BattleDifficulty();
    float money = ApplyRewardSwitches(kRewardFactors[difficulty]);
    if (BattlePartyHasAccessory(12)) money = MulFloat(money, 1.5f);
    if (gDoubleRewards != 0) money = MulFloat(money, 2.0f);
    const int gained = MulTrunc(gRewardSum, money);
    EarnMoney(gained);
    slot.moneyEarned = AddSaturated(slot.moneyEarned, gained);

    float exp = kRewardFactors[difficulty];
    if (BattlePartyHasAccessory(11)) exp = MulFloat(exp, 1.5f);
    if (gDoubleRewards != 0) exp = MulFloat(exp, 2.0f);
    exp = ApplyRewardSwitches(exp);
    const int living = BattleLivingMembers();
    const int shares = living > 0 ? living : 1;   // a late hit can leave nobody standing
    // The sum is rounded up to what divides evenly among the living.
    const int remainder = MulTrunc(gRewardSum, exp) % shares;
    if (remainder > 0) gRewardSum = AddSaturated(gRewardSum, remainder);
    gExpPool = MulTrunc(gRewardSum, exp) / shares;

    CreditDrops();

    const int lead = RewardType(0);
    float score = kScoreFactors[difficulty];
    if (gFloorNo > 0) score = MulFloat(MulFloat(score, static_cast<float>(gFloorNo)), 1.5f);
    if (lead >= kFirstGuardianType) score = MulFloat(score, 20.0f);
    slot.clearScore = AddSaturated(slot.clearScore, TruncToInt(score));

    GrantBossAwards(lead);
}

void DistributeExp()
{
    if (gExpPool <= 0) return;
    const int step = gExpPool > 1000 ? 1000 : gExpPool > 100 ? 100 : gExpPool > 10 ? 10 : 1;
    gExpPool -= step;
    SaveSlot& slot = CurrentSaveSlot();
    const int cap = slot.carrySwitches[ShopItem::LEVEL_CAP] != 0 ? 200 : 100;
    for (int p = 0; p < BattlePartySize(); ++p) {
        const int ch = PartyMember(p);
        if (ClampHp(ch) <= 0) continue;
        const int level = GetLevel(ch);
        if (level >= cap) continue;
        const int before = slot.exp[ch];
        slot.exp[ch] = AddSaturated(before, step);
        // The mark shows on the step that reaches the next level.
        const int next = gLevelExp[level + 1];
        if (before < next && slot.exp[ch] >= next) {
            const Actor& a = gActors[p];
            SpawnActor(0, ActorType::EFFECT, a.centerX, a.centerY - 30, EffectKind::EFFECT_LEVEL_UP, 0,
                       0, 0);
        }
    }
}

void EndBattle()
{
    SaveSlot& slot = CurrentSaveSlot();
    const int lead = RewardType(0);
    for (int c = 0; c < kCombatants - 1; ++c) gCombatants[c] = Combatant{};
    if (gDungeonEvent == DungeonEvent::BOSS) {
        if (int32_t* cleared = FloorRecordEntry(slot, FloorRecord::CLEARED, gDungeonNo, gFloorNo)) *cleared = 1;
    }

    gHpHidden = 0;
    gDungeonPhase = DungeonPhase::EXPLORE;
    ClearAllActors();
    if (gBgmEnabled == 1) PlayBgm(gDungeonNo + 4, -1.0f);
    SpawnActor(0, ActorType::PARTY, 200, 104, PartyMember(0), 0, 0, -1);
    BlankImageSlot(102);   // the skill descriptions of the last member's turn
    gFinalBossForm = 0;

    if (lead == 122) {
        // The last boss's second form: on to the ending.
        gMode = GameMode::ENDING;
        gEndingStep = EndingStep::STORY;
        BlankImageSlot(kTitlePicture);
        ClearAllActors();
    }

    for (int ch = 0; ch < kPlayableCharacters; ++ch) {
        // The level read caps a level above 100 without the level-cap item.
        const int level = GetLevel(ch);
        if (slot.carryItems[ShopItem::LEVEL_CAP] != 0 && level >= 200)
            GrantAward(Award::LEVEL_200_C0 + ch);
    }
}

void BeginDefeat()
{
    if (gDefeatState != 0) return;
    gDefeatState = 1;
    if (gBgmEnabled == 1) PlayBgm(20, -1.0f);
    SpawnActor(0, ActorType::EFFECT, 200, 50, EffectKind::EFFECT_DEFEAT_BANNER, 0, 0, 0);
}

void LoseBattle()
{
    SaveSlot& slot = CurrentSaveSlot();
    // The defeat and the first-defeat scene are recorded before leaving the dungeon saves the
    // game, so the saved game has them.
    const bool firstDefeat = slot.eventSeen[StoryEvent::FIRST_DEFEAT] == 0;
    slot.eventSeen[StoryEvent::FIRST_DEFEAT] = 1;
    slot.defeatCount = AddSaturated(slot.defeatCount, 1);
    gHpHidden = 0;

    ClearAllActors();
    gDungeonPhase = DungeonPhase::EXPLORE;
    LeaveDungeon();
    if (firstDefeat) {
        LoadImage(65, 1, 0);
        BeginEvent(StoryEvent::FIRST_DEFEAT);
        gTownScene = TownScene::GUILD;
    }
}
