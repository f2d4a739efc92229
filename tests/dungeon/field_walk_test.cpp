// Walking a floor: the speed, the probes ahead of each step and what stops them, the floor's
// edges, damage floors, the leader's pose and the footsteps.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "dungeon/dungeon_host.h"
#include "shell/shell.h"

namespace {

class FieldWalk : public DungeonHost {
protected:
    // Walls round a few open cells: (1..4, 1), (1, 2), (3, 2), the door of switch 0 at (4, 2),
    // switch 0 at (5, 2), (1..4, 3).
    void UseRoom()
    {
        UseFloor(0, 0, FloorMap({
                           "############",
                           "##. . . . ##",
                           "##. ##. D0S0",
                           "##. . . . ##",
                       }));
        Enter(0);
    }

    // One frame with the button held from the pixel (x, y): the player ends at (wantX, wantY).
    struct Step {
        const char* what;
        int x, y, button;
        int wantX, wantY;
    };
    template <size_t N>
    void StepEach(const Step (&steps)[N])
    {
        for (const Step& c : steps) {
            PutPlayer(1, 1);
            gPlayerX = c.x;
            gPlayerY = c.y;
            Frame({c.button});
            EXPECT_EQ(gPlayerX, c.wantX) << c.what;
            EXPECT_EQ(gPlayerY, c.wantY) << c.what;
            Frame();
        }
    }

    // Walks from a cell's centre with the buttons held for `frames` frames; answers where the
    // player stands.
    std::pair<int, int> WalkFrom(int x, int y, std::initializer_list<int> held, int frames)
    {
        PutPlayer(x, y);
        Frames(frames, held);
        Frame();   // let go
        return {gPlayerX, gPlayerY};
    }
};

}  // namespace

TEST_F(FieldWalk, SpeedIsThreeOrFourPlusOneForAMoveItem)
{
    UseRoom();
    // (carry switch 12, Move item used, pixels a frame)
    const int cases[][3] = {{0, 0, 3}, {0, 1, 4}, {1, 0, 4}, {1, 1, 5}};
    for (const auto& c : cases) {
        Slot().carrySwitches[12] = c[0];
        gSpeedBoostTimer = c[1] != 0 ? 1200 : 0;
        PutPlayer(1, 3);
        Frame({Button::RIGHT});
        EXPECT_EQ(gWalkSpeed, c[2]);
        EXPECT_EQ(gPlayerX, 72 + c[2]) << c[0] << " " << c[1];
        Frame();
    }
}

TEST_F(FieldWalk, TheCellAheadIsProbedBeforeEachStep)
{
    UseRoom();
    struct Case {
        const char* what;
        int x, y;
        int button;
        int wantX, wantY;
    };
    const Case cases[] = {
        // Up: the probe 6 pixels above stops the player 3 pixels below the wall.
        {"up to a wall", 1, 1, Button::UP, 72, 51},
        // Left: the probe 14 pixels to the left; the step that reaches it is not made.
        {"left to a wall", 1, 1, Button::LEFT, 60, 72},
        // Right: 12 pixels ahead; down: 10 pixels below.
        {"right to a wall", 3, 1, Button::RIGHT, 228, 72},
        {"down two cells to a wall", 1, 1, Button::DOWN, 72, 183},
        // A closed door is a wall.
        {"right to a closed door", 3, 2, Button::RIGHT, 180, 120},
    };
    for (const Case& c : cases) {
        const auto [x, y] = WalkFrom(c.x, c.y, {c.button}, 60);
        EXPECT_EQ(x, c.wantX) << c.what;
        EXPECT_EQ(y, c.wantY) << c.what;
    }

    // Once its switch is on, the door opens the way to the switch.
    Slot().switchOn[0] = 1;
    const auto [x, y] = WalkFrom(3, 2, {Button::RIGHT}, 60);
    EXPECT_EQ(x, 276);
    EXPECT_EQ(y, 120);
}

// One step from a given pixel, at speed 3: the probe of UP is 6 pixels above, of DOWN 10 below,
// of LEFT 14 to the left and of RIGHT 12 to the right, so with a wall next door the step is made
// from the last pixel whose probe stays in the player's cell and refused one pixel further on.
TEST_F(FieldWalk, TheProbeDistanceDecidesThePixelWhereAWallStopsTheStep)
{
    UseRoom();
    const Step cases[] = {
        {"up from 54: (54 - 6) / 48 is row 1", 72, 54, Button::UP, 72, 51},
        {"up from 53: row 0 is wall", 72, 53, Button::UP, 72, 53},
        {"down from 181: (181 + 10) / 48 is row 3", 72, 181, Button::DOWN, 72, 184},
        {"down from 182: row 4 is wall", 72, 182, Button::DOWN, 72, 182},
        {"left from 62: (62 - 14) / 48 is column 1", 62, 72, Button::LEFT, 59, 72},
        {"left from 61: column 0 is wall", 61, 72, Button::LEFT, 61, 72},
        {"right from 227: (227 + 12) / 48 is column 4", 227, 72, Button::RIGHT, 230, 72},
        {"right from 228: column 5 is wall", 228, 72, Button::RIGHT, 228, 72},
    };
    StepEach(cases);

    // The floor's edges: a step is made while the player is above pixel 0 (up, left) and below
    // pixel 1392 (right), whatever the probe finds.
    std::string open(60, ' ');
    for (int x = 0; x < 30; ++x) open[size_t(2 * x)] = '.';
    UseFloor(0, 0, FloorMap({open, open, open}));
    Enter(0);
    const Step edges[] = {
        {"up from 1", 72, 1, Button::UP, 72, -2},
        {"up from 0", 72, 0, Button::UP, 72, 0},
        {"left from 1", 1, 72, Button::LEFT, -2, 72},
        {"left from 0", 0, 72, Button::LEFT, 0, 72},
        {"right from 1391", 1391, 72, Button::RIGHT, 1394, 72},
        {"right from 1392", 1392, 72, Button::RIGHT, 1392, 72},
    };
    StepEach(edges);
}

TEST_F(FieldWalk, TheFloorsEdgesHoldThePlayerInsideWithTruncatingDivision)
{
    // A floor open to its very edges (the game's floors wall them in): a step from a few pixels
    // inside the top row probes (y - 6) / 48 = 0, the same row, so the player may end up to four
    // pixels past the edge, yet its cell stays 0; the right and bottom limits keep it in cell 29.
    std::string open(60, ' ');
    for (int x = 0; x < 30; ++x) open[size_t(2 * x)] = '.';
    UseFloor(0, 0, FloorMap({open, open, open}));
    Enter(0);
    gSpeedBoostTimer = 1;
    Slot().carrySwitches[12] = 1;   // 5 pixels a frame

    PutPlayer(0, 0);
    Frames(20, {Button::UP, Button::LEFT});
    EXPECT_EQ(gPlayerX, -1);
    EXPECT_EQ(gPlayerY, -1);
    EXPECT_EQ(CellX(), 0);
    EXPECT_EQ(CellY(), 0);

    PutPlayer(28, 1);
    Frames(20, {Button::RIGHT});
    EXPECT_EQ(gPlayerX, 1392 + 1);
    EXPECT_EQ(CellX(), 29);
}

TEST_F(FieldWalk, DamageFloorsCostHpPerHeldDirectionOnceTheyShow)
{
    UseFloor(0, 0, FloorMap({
                       "##########",
                       "##~~~~~~##",
                       "##~~~~~~##",
                   }));
    MakeSlot({0, 1});
    const int max0 = GetMaxHp(0);
    const int max1 = GetMaxHp(1);
    Enter(0);
    PutPlayer(2, 1);

    // The cells around the player are seen on the first frame; a damage floor acts from the frame
    // its reveal counter reaches 5, the sixth.
    Frames(5, {Button::UP});
    EXPECT_EQ(Slot().hp[0], max0);
    Frame({Button::UP});
    EXPECT_EQ(Slot().hp[0], max0 - 12) << "4 x speed 3, also when the step is blocked";
    EXPECT_EQ(Slot().hp[1], max1 - 12);
    EXPECT_EQ(gOnDamageFloor, 1);

    // Up and left held: twice in the frame.
    Slot().hp[0] = max0;
    Frame({Button::UP, Button::LEFT});
    EXPECT_EQ(Slot().hp[0], max0 - 24);

    // Never below 1: a member at 5 HP keeps 1, a member already down comes back with 1.
    Slot().hp[0] = 5;
    Slot().hp[1] = 0;
    Frame({Button::UP});
    EXPECT_EQ(Slot().hp[0], 1);
    EXPECT_EQ(Slot().hp[1], 1);

    // Standing still costs nothing; switch 1 of the floor turns the floors off.
    Slot().hp[0] = 50;
    Frame();
    EXPECT_EQ(Slot().hp[0], 50);
    Slot().switchOn[1] = 1;
    Frame({Button::UP});
    EXPECT_EQ(Slot().hp[0], 50);
    EXPECT_EQ(gOnDamageFloor, 0);
}

TEST_F(FieldWalk, DamageFloorStepsSoundAndSparkEveryFewFrames)
{
    UseFloor(0, 0, FloorMap({
                       "##########",
                       "##~~~~~~##",
                   }));
    Enter(0);
    PutPlayer(2, 1);
    Frames(6);
    // Held against the wall above: sound 4 on frames whose count is a multiple of 6, a spark on
    // the leader when the hold count is 2 more than a multiple of 20 (its chips are variant 1).
    std::vector<int> soundsAt, sparksAt;
    for (int hold = 1; hold <= 42; ++hold) {
        const int frameCount = gFrameCount;
        const DungeonFrame f = Frame({Button::UP});
        for (int n : f.effects)
            if (n == 4) soundsAt.push_back(frameCount % 6);
        int sparks = 0;
        for (const Actor& a : gActors)
            if (a.active > 0 && a.type == ActorType::EFFECT && a.kind == 5 && a.variant == 0 && a.lifeTime == 0)
                ++sparks;
        if (sparks > 0) sparksAt.push_back(hold);
    }
    EXPECT_EQ(soundsAt, std::vector<int>(7, 0));
    EXPECT_EQ(sparksAt, (std::vector<int>{2, 22, 42}));
}

TEST_F(FieldWalk, TheLeadersPoseFollowsTheKeysAndRestsFacingTheLastSideWalked)
{
    UseRoom();
    PutPlayer(2, 1);
    const Actor& leader = gActors[0];
    // (held, pose, facing afterwards)
    struct Case {
        std::initializer_list<int> held;
        int pose;
        int playerFacing;
    };
    const Case cases[] = {
        {{Button::RIGHT}, PartyAction::WALK_RIGHT, 1},
        {{Button::UP, Button::RIGHT}, PartyAction::WALK_UP, 1},
        {{Button::DOWN, Button::LEFT}, PartyAction::WALK_DOWN, 1},
        {{Button::LEFT}, PartyAction::WALK_LEFT, 0},
    };
    for (const Case& c : cases) {
        Frame(c.held);
        EXPECT_EQ(leader.action, c.pose);
        EXPECT_EQ(leader.actionTime, -1) << "restarted: the actors moved before the keys were read";
        EXPECT_EQ(gPlayerFacing, c.playerFacing);
    }
    Frame({Button::RIGHT});
    Frame();
    EXPECT_EQ(leader.action, PartyAction::IDLE);
    EXPECT_EQ(leader.facing, 1);

    // A first walk up or down after the entry rests facing left.
    Enter(0);
    PutPlayer(1, 2);
    Frame({Button::DOWN});
    Frame();
    EXPECT_EQ(gActors[0].facing, 0);
}

TEST_F(FieldWalk, FootstepsEveryFifteenFramesBySoundOfTheDungeonOrTheWalker)
{
    // (dungeon, leader, sound)
    const int cases[][3] = {{0, 0, 84}, {1, 0, 85}, {2, 1, 50}, {3, 2, 86}, {4, 4, 84}, {5, 0, 85}, {2, 3, 99}};
    for (const auto& c : cases) {
        MakeSlot({c[1]});
        UseFloor(c[0], 0, FloorMap({"##########", "##. . . . ##"}));
        Enter(c[0]);
        PutPlayer(2, 1);
        gFrameCount = 29;
        std::vector<std::pair<int, int>> steps;   // (frame count, sound)
        for (int i = 0; i < 32; ++i) {
            const int frameCount = gFrameCount;
            for (int n : Frame({Button::UP}).effects)
                if (n != 51) steps.push_back({frameCount, n});   // dungeon 3's rain aside
        }
        const std::vector<std::pair<int, int>> want = {{30, c[2]}, {45, c[2]}, {60, c[2]}};
        EXPECT_EQ(steps, want) << c[0] << " " << c[1];
        Frame();
    }
}
