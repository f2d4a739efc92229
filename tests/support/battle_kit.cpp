#include "support/battle_kit.h"

#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "platform/kit_state.h"

namespace {

// The one live TestRand, which the static Answer hook reaches; null when there is none.
TestRand* gActiveRand = nullptr;

}  // namespace

TestRand::TestRand()
{
    // A second instance fails this check, yet it still takes over the hook.
    EXPECT_EQ(gActiveRand, nullptr) << "one TestRand at a time";
    gActiveRand = this;
    gKitRandHook = &TestRand::Answer;
}

TestRand::~TestRand()
{
    // Both are cleared, so a later draw answers 0 instead of reaching a destroyed object.
    gKitRandHook = nullptr;
    gActiveRand = nullptr;
}

void TestRand::Script(const std::vector<RandDraw>& draws)
{
    mode_ = Mode::SCRIPT;
    // The draws are appended, so any scripted draws not yet used still come first.
    script_.insert(script_.end(), draws.begin(), draws.end());
}

void TestRand::Policy(std::function<int(int)> answer)
{
    mode_ = Mode::POLICY;
    policy_ = std::move(answer);
}

void TestRand::Seed(uint32_t seed)
{
    mode_ = Mode::SEEDED;
    generator_.seed(seed);
}

// This is static because the hook is a plain function pointer.
int TestRand::Answer(int max)
{
    return gActiveRand ? gActiveRand->Next(max) : 0;
}

int TestRand::Next(int max)
{
    // Every request is logged in every mode; n counts the draws from 1 in the failure messages.
    asked_.push_back(max);
    const size_t n = asked_.size();
    switch (mode_) {
    case Mode::POLICY:
        return policy_(max);
    case Mode::SEEDED:
        // The distribution includes both ends, so max 3 can give 0, 1, 2 or 3.
        return max <= 0 ? 0 : std::uniform_int_distribution<int>(0, max)(generator_);
    case Mode::SCRIPT:
        break;
    }
    // A draw with no script fails the test, and the game carries on with 0.
    if (script_.empty()) {
        ADD_FAILURE() << "draw " << n << ": rand(0.." << max << ") was not scripted";
        return 0;
    }
    RandDraw d = script_.front();
    script_.pop_front();
    // A wrong bound fails the test, but the scripted value is still used, so later draws keep
    // reporting.
    EXPECT_EQ(max, d.max) << "draw " << n << ": the script expected rand(0.." << d.max
                          << ") and the game asked rand(0.." << max << ")";
    return d.value;
}

// Runs step with exactly these draws and fails if any are left over; afterwards every draw answers
// 0.
void TestRand::Exactly(const std::vector<RandDraw>& draws, const std::function<void()>& step)
{
    Script(draws);
    step();
    EXPECT_EQ(script_.size(), 0u) << "scripted draws the step never made";
    Policy([](int) { return 0; });
}

void BattleFixture::SetUp()
{
    GameFixture::SetUp();
    ASSERT_EQ(Boot(), 0);
    InitStaticTables();
    WriteEffectSounds();   // every effect gets a handle of its own
    gMode = GameMode::DUNGEON;
    gDungeonNo = 0;
    gFloorNo = 0;
    gDungeonEvent = DungeonEvent::MONSTER;
    gBattleKind = BattleKind::RANDOM;
    gEventId = -1;
    MakeBattleSlot();
}

SaveSlot& BattleFixture::MakeBattleSlot(std::initializer_list<int> party)
{
    gCurrentSlot = 0;
    SaveSlot& slot = gSaveSlots[0];
    slot = SaveSlot{};
    slot.inUse = 1;
    // Every party entry becomes -1 except the given characters, which are placed in order from
    // entry 0.
    for (int p = 0; p < 128; ++p) slot.party[p] = -1;
    int p = 0;
    for (int ch : party) slot.party[p++] = ch;
    for (int& a : slot.accessorySlots) a = -1;
    // For each of the 8 characters, the first of its 16 skill flags is set.
    for (int ch = 0; ch < 8; ++ch) slot.skillLearned[16 * ch] = 1;
    slot.options[GameOption::DIFFICULTY] = 2;
    slot.options[GameOption::LAST_COMMAND] = 0;
    FillHp();
    return slot;
}

void BattleFixture::WearAccessories(int ch, std::initializer_list<int> ids)
{
    SaveSlot& slot = CurrentSaveSlot();
    // Each character owns 4 accessory slots, so ch 2 uses slots 8..11; slots not given stay -1.
    for (int k = 0; k < 4; ++k) slot.accessorySlots[4 * ch + k] = -1;
    int k = 0;
    for (int id : ids) slot.accessorySlots[4 * ch + k++] = id;
}

void BattleFixture::FillHp()
{
    for (int ch = 0; ch < 8; ++ch) CurrentSaveSlot().hp[ch] = GetMaxHp(ch);
}

void BattleFixture::MakeFirstThreeStrongest()
{
    SaveSlot& slot = CurrentSaveSlot();
    // Sets the level experience for the first three characters, then refills HP and rebuilds the
    // skill lists to match it.
    for (int ch = 0; ch < 3; ++ch) slot.exp[ch] = gLevelExp[kMaxLevel];
    FillHp();
    BuildSkillLists();
}

void BattleFixture::HoldButton(int button, int frames)
{
    held_[button] = frames;
}

void BattleFixture::RunBattleFrame()
{
    StepHeldButtons(held_);
    DrawBattle();
    ++gTransitionTimer;
    ++gBattlePhaseTimer;
    if (standIns_) {
        // Kinds no script answers to: a character outside 0..4, an enemy type outside the table.
        for (int slot = 0; slot < 8; ++slot) {
            // Only a side that has a script gets the unused kind: 99 for members and 999 for
            // enemies.
            const bool standIn = slot < 4 ? bool(memberScript) : bool(enemyScript);
            if (gActors[slot].active > 0 && standIn) gActors[slot].kind = slot < 4 ? 99 : 999;
        }
    }
    UpdateActors();
    if (standIns_) RunStandInScripts();
    TickBattle();
    if (gEventId >= 0)
        UpdateEvent();   // a running story event takes the frame's keys instead
    else
        UpdateBattle();
    ++gStateTimer;
    ++gScreenTimer;
    ++gMenuTimer;
    ++gCursorTimer;
    ++gFrameCount;
}

int BattleFixture::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    // done is checked before each frame and once after the last one, so the result is 0 when it
    // already holds and -1 after maxFrames frames.
    for (int frames = 0; frames <= maxFrames; ++frames) {
        if (done()) return frames;
        if (frames < maxFrames) RunBattleFrame();
    }
    ADD_FAILURE() << "not reached within " << maxFrames << " battle frames";
    return -1;
}

void BattleFixture::StartQuietBattle()
{
    // StartBattle's draws all answer 0; the empty script afterwards makes any later draw without a
    // script fail.
    rand.Policy([](int) { return 0; });
    StartBattle();
    rand.Script({});
}

void BattleFixture::UseStandInScripts()
{
    standIns_ = true;
}

void BattleFixture::RunStandInScripts()
{
    for (int slot = 0; slot < 8; ++slot) {
        Actor& a = gActors[slot];
        const auto& script = slot < 4 ? memberScript : enemyScript;
        if (a.active <= 0 || !script) continue;
        // The update has already counted this frame into the age.
        script(slot, a.actionTime - 1);
        // A script that has finished its action leaves actionTime at -1; it is set to 0 here.
        if (a.actionTime == -1) a.actionTime = 0;
    }
}

std::function<void(int, int)> BattleFixture::StandInMember(int damage)
{
    // A skill hits the targeted enemy for damage at age 5 and ends at age 20. Using an item runs
    // the item effect every frame and ends at age 120, or 210 for item 20, plus the extra wait.
    return [damage](int slot, int age) {
        Actor& a = gActors[slot];
        const bool skill = a.action >= PartyAction::SKILL_0 && a.action <= PartyAction::SPECIAL;
        if (skill && age == 5 && gTargetCombatant >= kFirstEnemy) {
            gCombatants[gTargetCombatant].hits[0] = damage;
            HitEnemy(gTargetCombatant, 0, 1);
        }
        if (skill && age == 20) {
            a.action = PartyAction::IDLE;
            a.actionTime = -1;
            gEffectRunning = 0;
        }
        if (a.action == PartyAction::USE_ITEM) {
            RunItemEffect(age);
            if (age == (gBattleItem == 20 ? 210 : 120) + gActionExtraWait) {
                a.action = PartyAction::IDLE;
                a.actionTime = -1;
                gEffectRunning = 0;
            }
        }
    };
}

std::function<void(int, int)> BattleFixture::StandInEnemy()
{
    return [](int slot, int age) {
        Actor& a = gActors[slot];
        // An attack hits member 0 at age 20 and ends at age 30 plus the extra wait.
        if (a.action != EnemyAction::ATTACK) return;
        if (age == 20) HitMember(0, -1);
        if (age == gActionExtraWait + 30) {
            a.action = EnemyAction::IDLE;
            a.actionTime = -1;
            gEnemyActionRunning = 0;
        }
    };
}

void BattleFixture::GoToFloorOf(int type)
{
    gDungeonNo = 0;
    gFloorNo = 0;
    gDungeonEvent = DungeonEvent::MONSTER;
    // A type below 84 maps directly to a floor: type 37 gives dungeon 2 and floor 37 % 16 / 4 = 1.
    // Any other type is found by trying the boss formation on each of 6 x 8 floors; if none has
    // it, dungeon 0 floor 0 is used.
    if (type < 84) {
        gDungeonNo = type / 16;
        gFloorNo = type % 16 / 4;
        return;
    }
    gDungeonEvent = DungeonEvent::BOSS;
    for (int d = 0; d < 6; ++d)
        for (int f = 0; f < 8; ++f) {
            gDungeonNo = d;
            gFloorNo = f;
            ChooseFormation();
            if (std::find(gBattleEnemyTypes, gBattleEnemyTypes + gEnemyCount, type) !=
                gBattleEnemyTypes + gEnemyCount) {
                gDungeonEvent = DungeonEvent::MONSTER;
                return;
            }
        }
    gDungeonEvent = DungeonEvent::MONSTER;
    gDungeonNo = gFloorNo = 0;
}

std::vector<const Actor*> BattleFixture::Effects(int kind, int variant)
{
    std::vector<const Actor*> found;
    for (const Actor& a : gActors)
        if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == kind &&
            (variant < 0 || a.variant == variant))
            found.push_back(&a);
    return found;
}

void BattleFixture::StartSounds()
{
    StartRecording();
}

std::vector<int> BattleFixture::TakeSounds()
{
    return EffectsPlayed(StopRecording());
}
