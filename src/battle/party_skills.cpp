// What every member's skill shares: the runner of a skill row, and the hits, targets, spawns and
// ends the timelines are written in.
#include "battle/party_skills.h"

#include "battle/battle_rules.h"
#include "platform/kit.h"
#include "state/state.h"

namespace {

bool IsEnemyCombatant(int c)
{
    return c >= kFirstEnemy && c < kFirstEnemy + kEnemyPlaces;
}

float CentreX(int slot)
{
    return IsActorSlot(slot) ? gActors[slot].centerX : 0.0f;
}

float CentreY(int slot)
{
    return IsActorSlot(slot) ? gActors[slot].centerY : 0.0f;
}

}  // namespace

int64_t PartySkill::L() const
{
    return GetLevel(ch);
}

int64_t PartySkill::P() const
{
    return GetStat(StatKind::POWER, ch);
}

int64_t PartySkill::M() const
{
    return GetStat(StatKind::MAGIC, ch);
}

float PartySkill::TX()
{
    return CentreX(gTargetCombatant);
}

float PartySkill::TY()
{
    return CentreY(gTargetCombatant);
}

// Returns 0 for any combatant outside the enemy places, so a roll on a member writes a zero hit.
// The power is P() times `powerTimes` and the level is L() plus `levelPlus`, each saturated into
// int before ComputeDamage. The defence comes from the target place's type. The accuracy is passed
// through unchanged, -1 unless a caller gives one.
int PartySkill::D(int target, int levelPlus, int powerTimes, int accuracy) const
{
    if (!IsEnemyCombatant(target)) return 0;
    const int power = ClampToInt(P() * powerTimes);
    return ComputeDamage(ClampToInt(L() + levelPlus), target, power, PlaceType(target).defence, slot, accuracy);
}

// A missing combatant or an entry outside 0..31 is dropped without a trace. The trace records the
// stored value, after TruncToInt has saturated it, not the double that was passed.
void PartySkill::SetHit(int combatant, int entry, double value) const
{
    Combatant* c = CombatantAt(combatant);
    if (!c || entry < 0 || entry >= 32) return;
    c->hits[entry] = TruncToInt(value);
    TraceScript(slot, ScriptOp::SET_HIT, combatant, entry, c->hits[entry]);
}

// Gives 0 both for a bad combatant or entry and for a stored zero, so callers cannot tell the two
// apart.
int PartySkill::HitOf(int combatant, int entry) const
{
    const Combatant* c = CombatantAt(combatant);
    return c && entry >= 0 && entry < 32 ? c->hits[entry] : 0;
}

// Each entry calls D separately, so the eight entries are independent rolls rather than one roll
// copied.
void PartySkill::RollEight(int target) const
{
    if (!IsEnemyCombatant(target)) return;
    for (int j = 0; j < 8; ++j) SetHit(target, j, D(target));
}

// The strike happens first. Only then does `n` become gTargetCombatant, and it stays the target
// after the call returns.
void PartySkill::StrikeAndSpark(int n) const
{
    Strike(n, 0, 1);
    gTargetCombatant = n;
    SparkEnemy(EffectKind::EFFECT_IMPACT);
}

// When no enemy can be picked, gTargetCombatant keeps its old value and the clock is moved to
// `skipTo`. Callers must check for -1 before using the answer.
int PartySkill::PickEnemy(int skipTo)
{
    const int n = PickRandomEnemy();
    if (n < 0) {
        JumpTo(skipTo);
        return -1;
    }
    gTargetCombatant = n;
    return n;
}

// A place counts only when it is below gEnemyCount and its HP is above zero, not merely inside the
// enemy range.
bool PartySkill::EnemyLives(int n)
{
    return IsEnemyCombatant(n) && n - kFirstEnemy < gEnemyCount && gCombatants[n].hp > 0;
}

bool PartySkill::MemberLives(int position)
{
    if (position < 0 || position >= BattlePartySize()) return false;
    const int ch = PartyMember(position);
    return ch >= 0 && ClampHp(ch) > 0;
}

// The serial advances on every call, even when no record was free, so each call of a turn gets its
// own serial.
int PartySkill::SpawnSerial(int kind, float x, float y, int firstSlot) const
{
    const int child = SpawnEffectActorFrom(firstSlot, x, y, kind, 0, gActionEffectSerial, slot);
    ++gActionEffectSerial;   // also when no record was free
    return child;
}

void PartySkill::StatUp(int combatant, int status, int64_t amount) const
{
    const int ticks = ClampToInt(amount);
    TraceScript(slot, ScriptOp::STAT_UP, combatant, status, ticks);
    ApplyStatModifier(combatant, 0, status, ticks);
}

void PartySkill::Heal() const
{
    TraceScript(slot, ScriptOp::HEAL_MEMBER, gTargetCombatant, 0);
    HealMember(0);
}

// The revenge gauge is cleared before the action is set to IDLE, because the SPECIAL test needs
// the action as it was. IDLE_E keeps actionTime; every other way sets it to -1. gEffectRunning is
// cleared only for END_E or IDLE_E, and only when MayEndCurrentAction agrees.
void PartySkill::End(int how)
{
    TraceScript(slot, ScriptOp::ACTION_END, how);
    if (a.action == PartyAction::SPECIAL) gCombatants[slot].revenge = 0;
    a.action = PartyAction::IDLE;
    if (how != SkillEnd::IDLE_E) a.actionTime = -1;
    if ((how == SkillEnd::END_E || how == SkillEnd::IDLE_E) && MayEndCurrentAction(slot)) gEffectRunning = 0;
}

// The action is read before the steps run. If a step called End or the actor went inactive, the
// row's own end is skipped, so the action never ends twice. Example: a row {END_E, 130, 1} ends
// once Age() >= 130 + W. OWN falls to the default case and never ends here.
void RunSkillTimeline(int slot, int ch, const SkillTimeline& row)
{
    PartySkill s(slot, ch);
    const int action = s.a.action;
    row.steps(s);
    if (s.a.action != action || s.a.active <= 0) return;   // the steps ended it
    const SkillEndRule& end = row.end;
    switch (end.how) {
    case SkillEnd::END:
    case SkillEnd::END_E:
    case SkillEnd::IDLE_E:
        if (s.Age() >= end.age + (end.plusW ? Script::W() : 0)) s.End(end.how);
        break;
    case SkillEnd::AT_FRAME:
        if (s.a.frame == end.frame && s.a.frameTime > 2) s.End(SkillEnd::AT_FRAME);
        break;
    default: break;
    }
}

const SkillTimeline* SkillTimelineFor(int ch, int action)
{
    // `k` counts from SKILL_0 and indexes the character's row, so SKILL_0 picks row 0.
    if (action < PartyAction::SKILL_0 || action > PartyAction::SPECIAL) return nullptr;
    const int k = action - PartyAction::SKILL_0;
    switch (ch) {
    case 0: return &kSkillTimelines0[k];
    case 1: return &kSkillTimelines1[k];
    case 2: return &kSkillTimelines2[k];
    case 3: return &kSkillTimelines3[k];
    case 4: return &kSkillTimelines4[k];
    default: return nullptr;
    }
}
