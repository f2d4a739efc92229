// The bestiary: which type and picture each entry shows, the live enemy in actor record 1 idling
// by its own script, the asleep view and its marks, what an entry not yet known hides, the
// list's ends, and a fresh view on every entry from the workshop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/shell.h"
#include "state/state.h"
#include "town/town_host.h"
#include "town/town_screens.h"

namespace {

class Bestiary : public TownHost {
protected:
    // Every type defeated once.
    static void KnowAll()
    {
        for (int t = 0; t < 128; ++t) Slot().enemyKills[t] = 1;
    }
    // The bestiary as the workshop's entry 3 opens it; answers that frame.
    TownFrame Open()
    {
        Show(TownScene::WORKSHOP);
        gMenuCursors[0] = 3;
        Frame();
        return Frame({Button::CONFIRM});
    }
    // The cursor put just above `entry`, then DOWN onto it; answers that frame.
    TownFrame MoveOnto(int entry)
    {
        gMenuCursors[0] = entry - 1;
        gMenuTop = std::max(0, entry - 9);
        Frame();
        return Frame({Button::DOWN});
    }
    static int ActiveActors()
    {
        int n = 0;
        for (const Actor& a : gActors) n += a.active > 0 ? 1 : 0;
        return n;
    }
    static int SleepMarks()
    {
        int n = 0;
        for (const Actor& a : gActors)
            n += a.active > 0 && a.type == ActorType::EFFECT && a.kind == EffectKind::EFFECT_SLEEP_MARK ? 1 : 0;
        return n;
    }
};

TEST_F(Bestiary, EachEntryShowsItsTypeWithItsPictureAndItsPortraitOffset)
{
    struct Case {
        int entry;
        int type;
        std::string picture;   // loaded on moving onto it from the entry above, "" none
        float offset;
    };
    const Case cases[] = {
        {3, 3, "", 0.0f},                   // entries 0..3 share picture 0 with entry 0
        {4, 4, "img/Enemy01.tga", 0.0f},    // the next four
        {5, 5, "", 0.0f},
        {16, 16, "img/Enemy08.tga", 0.0f},
        {18, 18, "", -8.0f},
        {77, 77, "img/Enemy35.tga", -28.0f},
        {80, 80, "img/Enemy36.tga", 0.0f},
        {83, 83, "", 0.0f},
        {84, 100, "img/Boss00.tga", 0.0f},  // types 84..99 are not listed
        {89, 105, "img/Boss05.tga", -4.0f},
        {106, 122, "img/Boss22.tga", 8.0f},
    };
    KnowAll();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const TownFrame f = MoveOnto(c.entry);
        EXPECT_EQ(gBestiaryType, c.type);
        if (c.picture.empty()) {
            EXPECT_TRUE(f.loads.empty()) << f.loads.front();
        } else {
            EXPECT_EQ(f.loads, std::vector<std::string>{c.picture});
        }
        const Actor& a = gActors[1];
        EXPECT_EQ(a.active, 1);
        EXPECT_EQ(a.type, ActorType::ENEMY);
        EXPECT_EQ(a.kind, c.type);
        EXPECT_EQ(a.anchorX, 300.0f);
        EXPECT_EQ(a.anchorY, 60.0f + c.offset);
        EXPECT_EQ(gBestiaryPortraitOffset, c.offset);
    }
}

TEST_F(Bestiary, OpenedFromTheWorkshopEntry0StandsAt300_60AndTakesItsOffsetFromTheFirstMove)
{
    KnowAll();
    gBestiaryPortraitOffset = 12.0f;   // left by an earlier visit
    Open();
    EXPECT_EQ(gActors[1].kind, 0);
    EXPECT_EQ(gActors[1].anchorX, 300.0f);
    EXPECT_EQ(gActors[1].anchorY, 60.0f) << "entry 0's -4 does not apply on opening";
    MoveOnto(1);
    Frame();
    Frame({Button::UP});   // back onto entry 0
    EXPECT_EQ(gActors[1].kind, 0);
    EXPECT_EQ(gActors[1].anchorY, 56.0f);
    EXPECT_EQ(gBestiaryPortraitOffset, -4.0f);
}

TEST_F(Bestiary, AKnownEntryWhoseNeighboursAreUnknownStillLoadsItsOwnPicture)
{
    Slot().enemyKills[6] = 1;   // of picture 1 (entries 4..7), entries 4 and 5 unknown
    Open();
    EXPECT_EQ(MoveOnto(5).loads, std::vector<std::string>{});
    EXPECT_EQ(MoveOnto(6).loads, std::vector<std::string>{"img/Enemy01.tga"});
    EXPECT_EQ(gActors[1].kind, 6);
}

TEST_F(Bestiary, TheEnemyIdlesByItsOwnScriptAsInABattle)
{
    KnowAll();
    Open();
    MoveOnto(1);
    Frames(3);
    EXPECT_EQ(gActors[1].action, EnemyAction::IDLE);
    EXPECT_NE(gActors[1].frame, -1) << "its idle script chose a frame";
    EXPECT_GT(gActors[1].actionTime, 0);
}

TEST_F(Bestiary, AnUnknownEntryHidesEverythingAndIgnoresConfirm)
{
    Slot().enemyKills[1] = 0;
    Slot().enemyKills[2] = 3;
    Slot().materialFound[gEnemyTypes[2].materialDrops[0].id] = 0;
    Open();
    MoveOnto(1);
    const TownFrame unknown = Frame();
    EXPECT_EQ(ActiveActors(), 0);
    const std::vector<std::string> lines = Lines(unknown);
    EXPECT_TRUE(HasLine(lines, "14:95 at 30,80")) << "the hidden icon";
    EXPECT_FALSE(HasLine(lines, "53:400 at 282,")) << "no values";
    EXPECT_FALSE(HasLine(lines, "13:")) << "no drops";
    EXPECT_TRUE(Frame({Button::CONFIRM}).effects.empty());
    EXPECT_EQ(gBestiarySleepView, 0);

    // Type 2 known, its first material drop never found: the hidden name on its row.
    MoveOnto(2);
    const std::vector<std::string> known = Lines(Frame());
    EXPECT_TRUE(HasLine(known, "47:58 at 234,171"));
    EXPECT_TRUE(HasLine(known, "48:2 at 50,98"));
    EXPECT_EQ(ActiveActors(), 1);
}

TEST_F(Bestiary, ConfirmPutsTheEnemyToSleepWithMarksEveryThirtyFramesAndWakesItAgain)
{
    KnowAll();
    Open();
    MoveOnto(10);
    Frames(5);
    const TownFrame sleep = Frame({Button::CONFIRM});
    EXPECT_EQ(sleep.effects, std::vector<int>{27});
    EXPECT_EQ(gBestiarySleepView, 1);
    EXPECT_EQ(gCombatants[1].down[StatDown::DOWN_SLEEP], 1);
    EXPECT_EQ(gActors[1].actionTime, -1) << "its animation starts over at its next update";

    // Marks spawn only on frames whose number is a multiple of 30, over the enemy's head.
    const IconOffset o = GetStatusIconOffset(10);
    int spawned = 0;
    for (int i = 0; i < 60; ++i) {
        const int frame = gFrameCount;   // the number the screen sees in the next frame
        Frame();
        for (const Actor& a : gActors) {
            // Spawned after this frame's actor update, a mark has not aged yet.
            if (a.active <= 0 || a.kind != EffectKind::EFFECT_SLEEP_MARK || a.lifeTime != 0) continue;
            ++spawned;
            EXPECT_EQ(frame % 30, 0);
            EXPECT_EQ(a.anchorX, gActors[1].centerX + static_cast<float>(o.dx));
            EXPECT_EQ(a.anchorY, gActors[1].centerY + static_cast<float>(o.dy));
        }
    }
    EXPECT_EQ(spawned, 2);

    Frame();
    EXPECT_EQ(Frame({Button::CONFIRM}).effects, std::vector<int>{27});
    EXPECT_EQ(gBestiarySleepView, 0);
    for (int d : gCombatants[1].down) EXPECT_EQ(d, 0);
    ClearActor(10);
    for (int s = 2; s < 256; ++s) ClearActor(s);
    Frames(61);
    EXPECT_EQ(SleepMarks(), 0);
}

TEST_F(Bestiary, TheListWrapsAndPagesAtItsEnds)
{
    struct Move {
        int from, top, button, to, newTop;
    };
    const Move moves[] = {
        {0, 0, Button::UP, 106, 98},     // a fresh UP on entry 0
        {106, 98, Button::DOWN, 0, 0},
        {5, 0, Button::LEFT, 0, 0},
        {20, 12, Button::LEFT, 12, 4},
        {0, 0, Button::RIGHT, 8, 8},
        {98, 90, Button::RIGHT, 106, 98},
        {95, 90, Button::RIGHT, 103, 98},
    };
    KnowAll();
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " button " + std::to_string(m.button));
        Open();
        gMenuCursors[0] = m.from;
        gMenuTop = m.top;
        Frame();
        EXPECT_EQ(Frame({m.button}).effects, std::vector<int>{3});
        EXPECT_EQ(gMenuCursors[0], m.to);
        EXPECT_EQ(gMenuTop, m.newTop);
        EXPECT_EQ(gActors[1].kind, m.to < 84 ? m.to : m.to + 16) << "the new entry's enemy";
    }
    Open();
    gMenuCursors[0] = 106;
    gMenuTop = 98;
    Frame();
    EXPECT_TRUE(Frame({Button::RIGHT}).effects.empty());
}

TEST_F(Bestiary, EveryEntryFromTheWorkshopStartsAfreshAndLeavingClearsTheView)
{
    KnowAll();
    Open();
    Frame();
    Frame({Button::CONFIRM});   // asleep
    ASSERT_EQ(gBestiarySleepView, 1);
    Frame();
    const TownFrame out = Frame({Button::CANCEL});
    EXPECT_EQ(out.effects, std::vector<int>{1});
    EXPECT_EQ(gTownScene, TownScene::WORKSHOP);
    EXPECT_EQ(gMenuCursors[0], 3);
    EXPECT_EQ(ActiveActors(), 0);

    // What a lost battle may leave on combatant 1, an actor in record 1, a picture of another
    // screen in the enemy slot: none of it shows on the next entry.
    gCombatants[1].down[StatDown::DOWN_POISON] = 40;
    gBestiarySleepView = 1;
    SpawnActor(1, ActorType::EFFECT, 10, 10, 3, 0, 0, 0);
    const TownFrame in = Open();
    EXPECT_EQ(in.loads, std::vector<std::string>{"img/Enemy00.tga"}) << "loaded again";
    EXPECT_EQ(gBestiarySleepView, 0);
    for (int d : gCombatants[1].down) EXPECT_EQ(d, 0);
    EXPECT_EQ(gActors[1].type, ActorType::ENEMY);
    EXPECT_EQ(gActors[1].kind, 0);
    EXPECT_EQ(ActiveActors(), 1);
    Frames(31);
    EXPECT_EQ(SleepMarks(), 0);
}

TEST_F(Bestiary, EveryEntryRunsItsEnemyAwakeAndAsleepWithinTheActorTable)
{
    // Each enemy's script in the town, where no battle runs: every entry for a while awake and
    // asleep, every frame drawn.
    KnowAll();
    Open();
    for (int e = 0; e < 107; ++e) {
        SCOPED_TRACE(e);
        gMenuCursors[0] = (e + 106) % 107;
        gMenuTop = std::max(0, std::min(gMenuCursors[0], 98));
        Pass();
        Pass({Button::DOWN});
        ASSERT_EQ(gMenuCursors[0], e);
        for (int i = 0; i < 40; ++i) Pass();
        Pass({Button::CONFIRM});
        for (int i = 0; i < 40; ++i) Pass();
        EXPECT_EQ(gActors[1].type, ActorType::ENEMY);
        EXPECT_EQ(gActors[1].kind, gBestiaryType);
        EXPECT_EQ(gTownScene, TownScene::BESTIARY);
    }
}

}  // namespace
