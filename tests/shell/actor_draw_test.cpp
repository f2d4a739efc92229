// Drawing and animating actors, read from the kit recorder: slot order, culling, stacked copies,
// the animation speed rules, frame chains and the composite bosses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "enemies/enemies.h"
#include "shell/draw_log.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture over FrameDrawFixture whose draws are logged as text lines; SetUp seeds every frame
// record of the sheets these tests read, so any frame has a known size and hold unless a test
// changes it.
class ActorDraw : public FrameDrawFixture {
protected:
    void SetUp() override
    {
        FrameDrawFixture::SetUp();
        // Every frame holds for 100 frames and is 20 x 30 unless a test says otherwise.
        for (int s : {24, 25, 29, 30, 31})
            for (int f = 0; f < 1024; ++f) {
                // With a hold of 100 and a new actor's frameTime of 0, a single draw never
                // advances a frame; tests lower the duration or raise frameTime to make it step.
                gFrameRecords[s][f].duration = 100;
                // A next of -1 sends the chain to the following frame (20 goes to 21 in
                // FrameChainsAndTheFrameDrawn); any other value is the frame jumped to.
                gFrameRecords[s][f].next = -1;
                // The 20 x 30 size gives the pivot 10, 15 that OffsetsScalesAngleAndFacing
                // expects, half of each side.
                gFrameRecords[s][f].w = 20;
                gFrameRecords[s][f].h = 30;
            }
    }

    // Overwrites a slot with a default Actor made active, opaque and at unit scale, and returns it
    // so a test can change more fields; gActorCount is not touched, so tests that draw through
    // DrawActors call CountActors afterwards.
    static Actor& Put(int slot, int type, float x, float y, int frame)
    {
        Actor& a = gActors[slot];
        a = Actor{};
        a.active = 1;
        a.type = type;
        a.centerX = x;
        a.centerY = y;
        a.frame = frame;
        a.alpha = 255;
        a.scale = a.scaleX = a.scaleY = 1;
        return a;
    }


    // Builds the expected log line for one draw, with one scale on both axes; lines in another
    // layout are written out literally in the tests.
    static std::string At(int sheet, int frame, float x, float y, int mirror = 0, float scale = 1)
    {
        char text[100];
        // %g prints whole values without a fraction (100, not 100.000000) and 0.5 as 0.5, which
        // the log's own text has to match.
        snprintf(text, sizeof text, "%d:%d centred %g,%g scale %gx%g mirror %d", sheet, frame, x, y,
                 scale, scale, mirror);
        return text;
    }
};

}  // namespace

TEST_F(ActorDraw, SlotFiveIsDrawnAfterSlotSix)
{
    // Each slot draws the frame equal to its slot number, so the order of the logged frames shows
    // the order of the slots.
    for (int s = 0; s < 9; ++s) Put(s, ActorType::EFFECT, 100, 100, s);
    CountActors();
    // -1 asks for every type; the effect type draws on sheet 31.
    Lines lines = Draws([] { DrawActors(-1); });
    Lines expected;
    // Slot 6 is drawn before slot 5; every other slot keeps its place.
    for (int f : {0, 1, 2, 3, 4, 6, 5, 7, 8}) expected.push_back(At(31, f, 100, 100));
    EXPECT_EQ(lines, expected);

    // Slots 0..6 are visited whatever the count; 7 on only below it.
    gActorCount = 0;
    // With a count of 0 only the first seven expected lines stay: slots 0 to 4, then 6, then 5.
    expected.resize(7);
    EXPECT_EQ(Draws([] { DrawActors(0); }), expected);

    // A type filter keeps one type.
    Put(2, ActorType::ENEMY, 100, 100, 2);
    CountActors();
    EXPECT_EQ(Draws([] { DrawActors(ActorType::ENEMY); }), (Lines{At(29, 2, 100, 100)}));
}

TEST_F(ActorDraw, CullingDrawingAndAnimating)
{
    struct Case {
        const char* what;
        float x, y;
        int frame, alpha, active, offsetX, facing;
        bool drawn, animated;
    };
    const Case cases[] = {
        {"inside", 100, 100, 5, 255, 1, 0, 0, true, true},
        {"centre beyond 464: skipped", 470, 100, 5, 255, 1, 0, 0, false, false},
        {"offset takes the draw point beyond 450", 460, 100, 5, 255, 1, 20, 1, false, true},
        {"facing left subtracts the offset", 460, 100, 5, 255, 1, 20, 0, true, true},
        {"facing left back inside", 465, 100, 5, 255, 1, 20, 0, false, false},
        {"bounds included", -64, 100, 5, 255, 1, 14, 1, true, true},
        {"y beyond 270 draws nothing but animates", 100, 300, 5, 255, 1, 0, 0, false, true},
        {"y below -64: skipped", 100, -65, 5, 255, 1, 0, 0, false, false},
        {"no frame", 100, 100, -1, 255, 1, 0, 0, false, false},
        {"invisible but animating", 100, 100, 5, 0, 1, 0, 0, false, true},
        {"inactive", 100, 100, 5, 255, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        ClearAllActors();
        // A hold of 0 makes every visit advance frame 5 to 6, so the frame afterwards shows
        // whether the actor was animated.
        gFrameRecords[31][5].duration = 0;   // advances at every draw
        gFrameRecords[31][5].offsetX = c.offsetX;
        Actor& a = Put(7, ActorType::EFFECT, c.x, c.y, c.frame);
        a.alpha = c.alpha;
        a.active = c.active;
        a.facing = c.facing;
        // A count of 8 makes the loop reach slot 7, which is visited only below the count.
        gActorCount = 8;
        Lines lines = Draws([] { DrawActors(-1); });
        EXPECT_EQ(lines.size(), c.drawn ? 1u : 0u) << c.what;
        // The first rule that applies decides each case. A centre x beyond 464 (470, or 465 even
        // with its offset) or a y below -64 skips the actor altogether. Otherwise the draw point
        // is x plus the offset when facing is 1 and x minus it when facing is 0. 460 + 20 = 480 is
        // past 450, so the actor animates without being drawn, while 460 - 20 = 440 is drawn. A y
        // beyond 270 or an alpha of 0 also animates without drawing.
        EXPECT_EQ(a.frame, c.animated ? 6 : c.frame) << c.what;
    }
}

TEST_F(ActorDraw, LayeredActorsStackOneCopyPerThirtyTwoOfAlpha)
{
    const int cases[][3] = {// layered, alpha, copies
                            {1, 31, 0}, {1, 32, 1}, {1, 255, 7}, {1, 256, 8}, {1, 300, 8},
                            {1, 0, 0},  {1, -40, 0}, {0, 1, 1},  {0, 255, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        Actor& a = Put(3, ActorType::EFFECT, 50, 60, 9);
        a.layered = c[0];
        a.alpha = c[1];
        Lines lines = Draws([] { DrawActor(50, 60, ActorType::EFFECT, 9, 3); });
        // Layered actors draw alpha / 32 copies, capped at 8: 255 gives 7, 256 and 300 give 8, and
        // 31, 0 and -40 give none. An unlayered actor draws once for any positive alpha and not at
        // all at 0. The slot argument of DrawActor is what ties the draw to slot 3's fields.
        EXPECT_EQ(lines, Lines(c[2], At(31, 9, 50, 60))) << "layered " << c[0] << " alpha " << c[1];
    }
}

TEST_F(ActorDraw, IdleCombatantsAnimateFasterOrSlowerWithTheirSpeed)
{
    gFrameRecords[25][40].duration = 5;
    gFrameRecords[31][40].duration = 5;
    struct Case {
        const char* what;
        int slot, type, action, up, down, frameTime;
        bool advances;
    };
    // Frame 40 holds for 5. Entry 2 of up doubles frameTime before the check, so 3 gives 6 and
    // advances while 2 gives 4 and does not. Entry 2 of down halves it with integer division, so
    // 10 gives 5 and advances while 9 gives 4 and does not. When both are set, up is the one
    // applied.
    const Case cases[] = {
        {"speed up doubles the count", 1, 25, 0, 3, 0, 3, true},
        {"", 1, 25, 0, 3, 0, 2, false},
        {"speed down halves it", 1, 25, 0, 0, 3, 10, true},
        {"", 1, 25, 0, 0, 3, 9, false},
        {"up wins over down", 1, 25, 0, 3, 3, 3, true},
        {"neither", 1, 25, 0, 0, 0, 5, true},
        {"", 1, 25, 0, 0, 0, 4, false},
        {"only while idle", 1, 25, 4, 3, 0, 3, false},
        {"never on the effect sheet", 1, 31, 0, 3, 0, 3, false},
        {"slot 14 has a combatant", 14, 25, 0, 3, 0, 3, true},
        {"slot 15 has none", 15, 25, 0, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        Actor& a = Put(c.slot, c.type, 100, 100, 40);
        a.action = c.action;
        a.frameTime = c.frameTime;
        // Entry 2 of the up and down arrays is what these cases treat as the speed change of the
        // slot's combatant.
        gCombatants[c.slot].up[2] = c.up;
        gCombatants[c.slot].down[2] = c.down;
        DrawActor(100, 100, c.type, 40, c.slot);
        EXPECT_EQ(a.frame, c.advances ? 41 : 40) << c.what << " time " << c.frameTime;
        // An advance restarts the frame clock at 0, and a frame that holds keeps its clock.
        EXPECT_EQ(a.frameTime, c.advances ? 0 : c.frameTime) << c.what;
        // The combatant is cleared so that the next case starts without any speed change.
        gCombatants[c.slot] = Combatant{};
    }
}

TEST_F(ActorDraw, FrameChainsAndTheFrameDrawn)
{
    // Frame 20 runs on to 21, which holds; 22 loops back to 20.
    const int durations[3] = {2, 2, 1};
    const int nexts[3] = {-1, 21, 20};
    for (int i = 0; i < 3; ++i) {
        gFrameRecords[31][20 + i].duration = durations[i];
        gFrameRecords[31][20 + i].next = nexts[i];
    }
    Actor& a = Put(12, ActorType::EFFECT, 100, 100, 20);
    struct Step {
        int frameTime, drawnFrame, frameAfter;
    };
    // The draw shows the frame it was given; the next frame shows from the next draw on.
    const Step steps[] = {{1, 20, 20}, {2, 20, 21}, {5, 21, 21}};
    for (const Step& s : steps) {
        a.frameTime = s.frameTime;
        // The lambda captures by reference because it reads the actor's current type and frame.
        EXPECT_EQ(Draws([&] { DrawActor(100, 100, a.type, a.frame, 12); }),
                  (Lines{At(31, s.drawnFrame, 100, 100)}));
        EXPECT_EQ(a.frame, s.frameAfter);
    }
    a.frame = 22;
    a.frameTime = 1;
    // Frame 22 holds for 1, so a frameTime of 1 jumps to its next frame, 20, and restarts the
    // clock.
    DrawActor(100, 100, a.type, 22, 12);
    EXPECT_EQ(a.frame, 20);
    EXPECT_EQ(a.frameTime, 0);

    // Frame numbers past the table draw nothing and leave the actor alone.
    a.frame = 1024;
    EXPECT_TRUE(Draws([&] { DrawActor(100, 100, a.type, 1024, 12); }).empty());
    // With the sheet field set to 70, the draw also logs nothing and frame 3 is left unchanged.
    a.sheet = 70;
    a.frame = 3;
    EXPECT_TRUE(Draws([&] { DrawActor(100, 100, a.type, 3, 12); }).empty());
    EXPECT_EQ(a.frame, 3);
}

TEST_F(ActorDraw, OffsetsScalesAngleAndFacing)
{
    gFrameRecords[24][3].offsetX = 6;
    gFrameRecords[24][3].offsetY = -10;
    Actor& a = Put(0, ActorType::PARTY, 100.5f, 80, 3);
    a.scale = 2;
    a.scaleX = 1.5f;
    a.scaleY = 0.5f;
    a.angle = 64;
    a.facing = 1;
    a.layered = 1;
    // Layered with alpha 40 gives 40 / 32 = 1 copy, so exactly one call is recorded.
    a.alpha = 40;
    StartRecording();
    DrawActor(100.5f, 80, ActorType::PARTY, 3, 0);
    std::vector<FrameDrawCall> calls = FrameDraws(StopRecording());
    ASSERT_EQ(calls.size(), 1u);
    // x + offset (not scaled), y + offset x scale; the pivot is the frame's middle; mirrored.
    const double radians = (256 - 64) * (1.0 / 256) * 2 * 3.1415927410125732;
    // 100.5 + 6 is logged as 106. 80 + (-10 x 2) gives 60. The pivot is 10, 15. The x scale is 1.5
    // x 2 = 3 and the y scale is 0.5 x 2 = 1. The last argument is the mirror flag taken from
    // facing.
    EXPECT_EQ(calls[0].args, (std::vector<double>{106, 60, 10, 15, 3, 1, radians, 1, 1}));

    a.facing = 0;
    StartRecording();
    DrawActor(100.5f, 80, ActorType::PARTY, 3, 0);
    calls = FrameDraws(StopRecording());
    ASSERT_EQ(calls.size(), 1u);
    // Facing 0 subtracts the offset: 100.5 - 6 is logged as 94, and the mirror flag is 0.
    EXPECT_EQ(calls[0].args[0], 94);
    EXPECT_EQ(calls[0].args[8], 0);
}

TEST_F(ActorDraw, GuardianOneHundredThreeDrawsItsExtraFrames)
{
    struct Case {
        int frame, action, actionTime, frameTime, lifeTime;
        Lines expected;   // around the body at (100, 80)
    };
    const std::string body = "BODY";
    // Extra frames are placed relative to the body at 100, 80; frame 3, for example, adds 39 at
    // 84, 112, which is 16 left and 32 down. For frames 16 and 17 in SPECIAL, the side pieces use
    // 66 + (actionTime - 31) / 4 with C's truncating division: 40 gives 68, 20 gives 64, 50 gives
    // 70, and 51 would give 71, where only the body and the frame-76 piece remain. Frames 7, 8 and
    // 10 use 46 + (actionTime - 61) / 5 % 10, so 90 gives 51 and 70 gives 47.
    const Case cases[] = {
        {3, 0, 0, 0, 0, {body, At(29, 39, 84, 112)}},
        {16, EnemyAction::SPECIAL, 40, 0, 0,
         {At(29, 68, 36, 144), body, At(29, 71, 20, 112), At(29, 68, 96, 150)}},
        {16, EnemyAction::SPECIAL, 20, 0, 0,   // (20 - 31) / 4 is -2
         {At(29, 64, 36, 144), body, At(29, 71, 20, 112), At(29, 64, 96, 150)}},
        {17, EnemyAction::SPECIAL, 50, 0, 0,
         {At(29, 70, 36, 144), body, At(29, 76, 20, 144), At(29, 70, 96, 150)}},
        {17, EnemyAction::SPECIAL, 51, 0, 0, {body, At(29, 76, 20, 144)}},    // blast over (e 71)
        {19, EnemyAction::SPECIAL, 100, 0, 0, {body, At(29, 78, 20, 144)}},   // 75 + (55 / 5) % 8
        {16, 0, 50, 0, 0, {body, At(29, 76, 20, 144)}},
        {0, 0, 0, 0, 0, {body, At(29, 30, 84, 112)}},
        {1, 0, 0, 0, 0, {body, At(29, 31, 84, 112)}},
        {2, 0, 0, 12, 0, {body, At(29, 34, 84, 112)}},
        {4, 0, 0, 7, 0, {body, At(29, 41, 84, 112)}},
        {7, 0, 90, 0, 0, {body, At(29, 51, 116, 64)}},
        {10, 0, 70, 0, 0, {body, At(29, 47, 116, 64)}},
        {8, 0, 0, 0, 0, {body, At(29, 44, 116, 64)}},   // (0 - 61) / 5 % 10 is -2
        {11, 0, 0, 0, 23, {body, At(29, 62, 52, 128)}},
        {5, 0, 0, 0, 0, {body}},
        {12, 0, 0, 0, 0, {body}},
    };
    for (const Case& c : cases) {
        Actor& a = Put(5, ActorType::ENEMY, 100, 80, c.frame);
        a.kind = 103;
        a.action = c.action;
        a.actionTime = c.actionTime;
        a.frameTime = c.frameTime;
        a.lifeTime = c.lifeTime;
        // "BODY" is swapped for the boss's own line, so each list shows where the body falls among
        // its extra frames.
        Lines expected = c.expected;
        for (std::string& line : expected)
            if (line == body) line = At(29, c.frame, 100, 80);
        EXPECT_EQ(Draws([&] { DrawActor(100, 80, ActorType::ENEMY, c.frame, 5); }), expected)
            << "frame " << c.frame << " action " << c.action << " time " << c.actionTime;
    }
}

TEST_F(ActorDraw, GuardianOneHundredSevenWithItsBodyParts)
{
    // Composite boss kind 107, whose parts are effect actors of kind 115 that it draws itself
    // around its own body.
    Actor& boss = Put(4, ActorType::ENEMY, 200, 100, 10);
    boss.kind = 107;
    boss.actionTime = 45;
    // Six parts; part 4 is hidden.
    for (int v = 0; v < 6; ++v) {
        Actor& part = Put(10 + v, ActorType::EFFECT, 150 + 10 * v, 60, -1);
        part.kind = 115;
        part.variant = v;
        // Each part gets its own actionTime; variants 3 and 5 draw frames 66 and 67 behind the
        // body, and variants 0 to 2 draw frame 60 in front.
        part.actionTime = 5 * v + 3;   // cycle v
        // Odd variants face 1, and their lines carry mirror 1.
        part.facing = v % 2;
        part.scale = 0.5f;
        if (v == 4) part.alpha = 0;
    }
    CountActors();
    // Variant 4 is hidden by its alpha of 0 and has no line.
    const Lines normal = {At(29, 66, 180, 60, 1, 0.5f), At(29, 67, 200, 60, 1, 0.5f),
                          At(29, 10, 200, 100), At(29, 60, 150, 60, 0, 0.5f),
                          At(29, 60, 160, 60, 1, 0.5f), At(29, 60, 170, 60, 0, 0.5f)};
    EXPECT_EQ(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 10, 4); }), normal);

    // At frame 47 every part is in front, with the extra frames around it.
    boss.frame = 47;
    boss.actionTime = 25;
    // At body frame 47 all visible parts follow the body; variant 5 changes to frame 61, and three
    // extra frames are added, one behind and two after the parts.
    const Lines open = {At(29, 49, 170, 137),                 // b = (25 / 20) % 2
                        At(29, 47, 200, 100),
                        At(29, 60, 150, 60, 0, 0.5f), At(29, 60, 160, 60, 1, 0.5f),
                        At(29, 60, 170, 60, 0, 0.5f), At(29, 60, 180, 60, 1, 0.5f),
                        At(29, 61, 200, 60, 1, 0.5f),
                        At(29, 44, 204, 166),                 // 43 + (25 / 15) % 4
                        At(29, 48, 180, 141)};
    Lines lines = Draws([] { DrawActor(200, 100, ActorType::ENEMY, 47, 4); });
    EXPECT_EQ(lines, open);
}

TEST_F(ActorDraw, LastBossPartsFallAroundItWhileDefeated)
{
    // Place 0 of the battle's enemy types must hold 122 for the parts to be drawn.
    gBattleEnemyTypes[0] = 122;
    Actor& boss = Put(4, ActorType::ENEMY, 200, 100, 8);
    boss.kind = 122;
    boss.action = EnemyAction::DEFEATED;
    // With the sheet field set to 30, the boss and its parts log sheet 30 instead of the enemy
    // sheet 29.
    boss.sheet = 30;
    const float spots[][3] = {{120.7f, 50.2f, 0}, {250, 90, 1}, {300, 20, 0}};
    for (int i = 0; i < 3; ++i) {
        Actor& part = Put(20 + i, ActorType::EFFECT, spots[i][0], spots[i][1], -1);
        part.kind = 136;
        // Param 0 puts a part before the body and param 1 after it, as the expected order shows.
        part.param = static_cast<int>(spots[i][2]);
        part.actionTime = 4 * i + 2;   // frames 70, 71, 72
    }
    CountActors();
    // Part positions are logged truncated, so 120.7, 50.2 appears as 120, 50.
    const Lines expected = {"30:70 centred 120,50 scale 2 mirror 0", "30:72 centred 300,20 scale 2 mirror 0",
                            At(30, 8, 200, 100), "30:71 centred 250,90 scale 2 mirror 0"};
    EXPECT_EQ(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 8, 4); }), expected);

    // Later parts stop at frame 76.
    gActors[20].actionTime = 400;
    EXPECT_EQ(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 8, 4); })[0],
              "30:76 centred 120,50 scale 2 mirror 0");

    // Invisible, or in another action, or another boss in place 0: the parts are not shown.
    boss.alpha = 0;
    EXPECT_TRUE(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 8, 4); }).empty());
    boss.alpha = 255;
    // Outside DEFEATED only the boss's own line remains.
    boss.action = EnemyAction::IDLE;
    EXPECT_EQ(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 8, 4); }), (Lines{At(30, 8, 200, 100)}));
}

TEST_F(ActorDraw, GuardianOneHundredFifteenShowsThePartsOfItsAction)
{
    // Which part shows depends on the boss's action: IDLE shows variant 3 (slot 8), SPECIAL
    // variant 9 (slot 9), ENTRANCE variant 10 (slot 10), and HIT none.
    gBattleEnemyTypes[0] = 115;
    gFrameRecords[29][12].offsetX = 5;
    gFrameRecords[29][12].offsetY = 7;
    Actor& boss = Put(4, ActorType::ENEMY, 200, 100, 2);
    boss.kind = 115;
    const int variants[] = {3, 9, 10, 3};
    for (int i = 0; i < 4; ++i) {
        // Part x values 100 to 103 tell the slots apart in the log; the frame offsets of 5 and 7
        // move slot 8's 100, 50 to 95, 57.
        Actor& part = Put(8 + i, ActorType::EFFECT, 100 + i, 50, 12);
        part.kind = EffectKind::EFFECT_BOSS_PART;
        part.variant = variants[i];
        part.sheet = 29;
        part.facing = 1;
        part.scale = 3;
    }
    // Slot 11 shares variant 3 with slot 8, so IDLE yields a single part line only because this
    // slot has no frame.
    gActors[11].frame = -1;   // a part without a frame is skipped
    CountActors();
    struct Case {
        int action;
        Lines parts;
    };
    const Case cases[] = {{EnemyAction::IDLE, {At(29, 12, 95, 57)}},
                          {EnemyAction::SPECIAL, {At(29, 12, 96, 57)}},
                          {EnemyAction::ENTRANCE, {At(29, 12, 97, 57)}},
                          {EnemyAction::HIT, {}}};
    for (const Case& c : cases) {
        boss.action = c.action;
        Lines expected = c.parts;
        // The matching part is drawn before the boss's body.
        expected.push_back(At(29, 2, 200, 100));
        EXPECT_EQ(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 2, 4); }), expected) << c.action;
    }
    // The parts show even while the guardian itself is invisible.
    boss.action = EnemyAction::IDLE;
    boss.alpha = 0;
    EXPECT_EQ(Draws([] { DrawActor(200, 100, ActorType::ENEMY, 2, 4); }), (Lines{At(29, 12, 95, 57)}));
}
