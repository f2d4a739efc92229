/*
 * Drives one enemy actor in slot 4 through the battle's actor updates and reads its script trace
 * back as a sorted timeline. SetUp starts a quiet battle with every random roll fixed at 0 and
 * points the global script trace at the fixture's vector. Begin resets the foe and lets it stand
 * before handing it an action. Play then records its centre after each frame and drops the enemy's
 * trace events once the action changes. Timeline and ExpectSpots read what the last Play left
 * behind.
 */
#include "enemies/enemy_fixture.h"

#include <algorithm>
#include <cstring>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"

void EnemyFixture::SetUp()
{
    BattleFixture::SetUp();
    StartQuietBattle();
    // Every roll answers 0, so a script takes the same branch on every run.
    rand.Policy([](int) { return 0; });
    gActionExtraWait = W;
    gTargetCombatant = 1;
    gScriptTrace = &trace;
}

void EnemyFixture::TearDown()
{
    // Unhooked before the base teardown, so no later update writes into the fixture's trace.
    gScriptTrace = nullptr;
    BattleFixture::TearDown();
}

Actor& EnemyFixture::Foe(int type)
{
    Actor& a = gActors[kSlot];
    a.kind = type;
    a.variant = a.param = 0;
    a.frame = -1;
    a.angle = 0;
    a.velX = a.velY = a.gravity = 0.0f;
    a.sheet = 0;
    ClearActorScratch(kSlot);
    // The box is built from the anchor, which Foe leaves as it stands.
    SetEnemyBox(kSlot, a.anchorX, a.anchorY);
    Combatant& c = gCombatants[kSlot];
    c.hp = 100;
    c.actNext = 0;
    std::memset(c.up, 0, sizeof c.up);
    std::memset(c.down, 0, sizeof c.down);
    gBattleEnemyTypes[0] = type;
    Give(EnemyAction::IDLE);
    return a;
}

void EnemyFixture::Give(int action)
{
    gActors[kSlot].action = action;
    gActors[kSlot].actionTime = -1;
}

void EnemyFixture::Run(int frames)
{
    for (int f = 0; f < frames; ++f) UpdateActors();
}

void EnemyFixture::Begin(int type, int action)
{
    for (int s = 10; s < kActorSlots; ++s) ClearActor(s);   // the last case's effects
    Foe(type);
    Run(3);   // standing
    trace.clear();
    gEnemyActionRunning = 1;
    // Reset after the standing frames and the cleared trace, so the action starts aimed at member
    // 1.
    gTargetCombatant = 1;   // a special may have moved it
    Give(action);
}

std::vector<Happening> EnemyFixture::Play(int type, int action, int frames)
{
    Begin(type, action);
    path.clear();
    size_t ended = 0;
    bool over = false;
    for (int f = 0; f < frames; ++f) {
        const Actor& a = gActors[kSlot];
        // The age is read before the update, so each Spot pairs the age a run started at with
        // where the centre stood after it.
        const int age = a.actionTime;
        Run(1);
        if (!over) path.push_back({age, a.centerX, a.centerY});
        // The frame whose update leaves the action is still kept in path; `ended` is the trace
        // size right after it. If the action switches during the 30th frame, path holds 30 spots.
        if (!over && a.action != action) {
            over = true;
            ended = trace.size();
        }
    }
    if (over)
        std::erase_if(trace, [&, i = size_t{0}](const ScriptEvent& ev) mutable {
            return i++ >= ended && ev.slot == kSlot;
        });
    return Timeline();
}

void EnemyFixture::ExpectSpots(const std::vector<Spot>& spots, const std::string& what) const
{
    for (const Spot& s : spots) {
        const auto at = std::find_if(path.begin(), path.end(),
                                     [&](const Spot& p) { return p.age == s.age; });
        // An age missing from path means the action ended before reaching it.
        if (at == path.end()) {
            ADD_FAILURE() << what << ": no run at age " << s.age << " before the action's end";
            continue;
        }
        EXPECT_NEAR(at->x, s.x, 0.01f) << what << ", x at age " << s.age;
        EXPECT_NEAR(at->y, s.y, 0.01f) << what << ", y at age " << s.age;
    }
}

std::vector<Happening> EnemyFixture::Timeline() const
{
    std::vector<Happening> list;
    for (const ScriptEvent& ev : trace) {
        if (ev.slot != kSlot) continue;
        const std::string a = std::to_string(ev.a);
        std::string what;
        switch (ev.op) {
        case ScriptOp::FRAME: what = "FRAME " + a; break;
        case ScriptOp::SOUND: what = "SOUND " + a; break;
        case ScriptOp::SPAWN:
            what = "SPAWN " + a + "/" + std::to_string(ev.b) + " p" + std::to_string(ev.c);
            break;
        case ScriptOp::HIT_MEMBER: what = "HIT " + a + "/" + std::to_string(ev.b); break;
        case ScriptOp::SPARK_MEMBER: what = "SPARK " + a; break;
        case ScriptOp::END_ENEMY: what = "END_ENEMY"; break;
        case ScriptOp::FREE: what = "FREE"; break;
        // Other ops are shown by number, so they still appear in the timeline.
        default: what = "OP " + std::to_string(ev.op); break;
        }
        list.push_back({ev.age, what});
    }
    return Sorted(list);
}

std::vector<Happening> EnemyFixture::Sorted(std::vector<Happening> list)
{
    std::stable_sort(list.begin(), list.end(), [](const Happening& x, const Happening& y) {
        // Age first, then text, so events in one age come out in a fixed order whatever order the
        // script emitted them in.
        return x.age != y.age ? x.age < y.age : x.what < y.what;
    });
    return list;
}

void EnemyFixture::ExpectScriptedActions(int type)
{
    // An empty timeline for either action fails, naming the type and action.
    for (int action : {EnemyAction::ATTACK, EnemyAction::SPECIAL})
        EXPECT_FALSE(Play(type, action, 120).empty()) << type << " " << action;
}
