// The party members' action scripts: one frame of a member's action (Actor.action, a PartyAction)
// on its age. The actions every character shares are one table of frames per character; a skill
// is a timeline of its own on the same clock.
#include <array>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "battle/party_skills.h"
#include "enemies/enemies.h"
#include "enemies/script.h"
#include "shell/shell.h"
#include "state/state.h"

namespace {

constexpr int kCharacters = 5;

// The frames of the shared actions on each character's battle sheet.
struct MemberLooks {
    int ailing;         // the standing frame while poisoned or asleep
    int hit, intro, down, victory, escape, walkUp, walkDown;
    int item;           // shown as an item is used
    struct { int age, frame; } itemLater[2];   // frame -1: none
};

constexpr std::array<MemberLooks, kCharacters> kLooks = {{
    {24, 26, 71, 28, 45, 47, 63, 55, 29, {{40, 37}, {120, 41}}},
    {30, 54, 85, 60, 56, 61, 77, 69, 42, {{30, 46}, {0, -1}}},
    {6, 13, 88, 15, 125, 64, 80, 72, 56, {{0, -1}, {0, -1}}},
    {12, 14, 88, 23, 126, 64, 80, 72, 16, {{0, -1}, {0, -1}}},
    {51, 53, 91, 50, 127, 67, 83, 75, 5, {{120, 46}, {0, -1}}},
}};

constexpr int kGuardFrame = 121;         // character 1 standing on guard
constexpr int kItemLookDone = 42;        // character 0 stands again once this frame has shown
constexpr int kLongItem = 20;            // the item whose use takes 90 frames longer

struct Member : Script {
    int ch;
    const MemberLooks& look;
    Member(int s, int character) : Script(s), ch(character), look(kLooks[character]) {}

    void Become(int action) { RestartAction(slot, action); }
    void Still() { ScaleVelocity(slot, 0.0f); }
    void Home() { SetActorBox(slot, -0.01f, -0.01f); }   // -0.01: the anchor

    void Idle();
    void UseItem();
};

void Member::Idle()
{
    if (At(1)) {
        SetCombatantAnimation(slot, 0, look.ailing);
        if (ch == 1 && gCombatants[slot].up[StatUp::UP_GUARD] > 0) Frame(kGuardFrame);
    }
    if (ch == 3) {   // always exactly at home
        Still();
        Home();
    }
}

void Member::UseItem()
{
    RunItemEffect(Age());
    if (At(1)) Frame(look.item);
    for (const auto& later : look.itemLater)
        if (later.frame >= 0 && At(later.age)) Frame(later.frame);
    if (ch == 0 && a.frame == kItemLookDone && a.frameTime > 2) SetCombatantAnimation(slot, 0, look.ailing);
    const int end = (gBattleItem == kLongItem ? 210 : 120) + W();
    if (Age() != end) return;
    a.action = PartyAction::IDLE;
    if (ch != 0) a.actionTime = -1;   // character 0 stood again already
    if (MayEndCurrentAction(slot)) gEffectRunning = 0;
}

void RunMember(int slot, int character)
{
    Member m(slot, character);
    Actor& a = m.a;
    const MemberLooks& look = m.look;
    switch (a.action) {
    case PartyAction::IDLE: m.Idle(); break;
    case PartyAction::HIT:
        if (m.At(1)) m.Frame(look.hit);
        if (m.At(m.W())) m.Become(PartyAction::IDLE);
        break;
    case PartyAction::INTRO:
        if (m.At(1)) m.Frame(look.intro);
        break;
    case PartyAction::DOWN:
        m.Frame(look.down);   // every frame: held still
        if (character == 3) a.velY = 0.1f * SinOf(2 * m.Age());
        break;
    case PartyAction::VICTORY:
    case PartyAction::REVIVED:
        if (m.At(1)) {
            m.Frame(look.victory);
            m.Still();
            a.facing = 1;
        }
        if (a.action == PartyAction::REVIVED && m.Age() >= 60) m.Become(PartyAction::IDLE);
        break;
    case PartyAction::ESCAPE:
    case PartyAction::WALK_LEFT:
        if (m.At(1)) {
            m.Frame(look.escape);
            a.facing = 0;
            if (a.action == PartyAction::ESCAPE) a.velX = -8.0f;
        }
        break;
    case PartyAction::WALK_RIGHT:
        if (m.At(1)) {
            m.Frame(look.escape);
            a.facing = 1;
        }
        break;
    case PartyAction::WALK_UP:
    case PartyAction::WALK_DOWN:
        if (m.At(1)) {
            m.Frame(a.action == PartyAction::WALK_UP ? look.walkUp : look.walkDown);
            a.facing = 0;
        }
        break;
    case PartyAction::USE_ITEM: m.UseItem(); break;
    default:
        if (const SkillTimeline* row = SkillTimelineFor(character, a.action))
            RunSkillTimeline(slot, character, *row);
        break;   // other values: nothing
    }
}

}  // namespace

void RunMemberActions(int slot, int character)
{
    if (character < 0 || character >= kCharacters || !IsActorSlot(slot)) return;
    const int outer = gScriptSlot;
    gScriptSlot = slot;
    RunMember(slot, character);
    gScriptSlot = outer;
}
