// The particles that draw their picture's angle or heading and a facing on their first run make
// their draws in the order their descriptions write them, left to right, each landing in its own
// field: a change of order would change every random look the game shows for a seed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "enemies/effect_fixture.h"
#include "enemies/enemies.h"

using namespace EffectKind;

namespace {

class ParticleDrawOrder : public PlacedEffectFixture {};

// The direction of the actor's velocity, in 1/256 turns (0..256), clockwise on screen.
double VelocityHeading(const Actor& a)
{
    double turns = std::atan2(a.velY, a.velX) / (2.0 * std::numbers::pi);
    if (turns < 0.0) turns += 1.0;
    return turns * 256.0;
}

struct ParticleDrawCase {
    const char* what;
    int kind, variant;
    std::vector<RandDraw> draws;   // in the written order
    // After the first run:
    int facing;
    float scale;
    int angle;     // the picture's
    int heading;   // of its velocity
};

}  // namespace

TEST_F(ParticleDrawOrder, EachFirstRunDrawsInItsWrittenOrder)
{
    const ParticleDrawCase cases[] = {
        // Angle, facing, then the size 0.8 + 0.01 x rand(20).
        {"shower drop", EFFECT_SHOWER, 1, {{255, 100}, {1, 1}, {20, 7}}, 1, 0.87f, 100, 64},
        // Size 0.2 + 0.1 x rand(6), heading rand(32), angle (turning by -1 a frame), facing.
        {"sparkle C", EFFECT_SPARKLE_C, 0, {{6, 3}, {32, 16}, {255, 100}, {1, 1}}, 1, 0.5f, 99, 16},
        // Size 0.5 + 0.1 x rand(5), direction, facing; its picture turns by 8 a frame.
        {"swell chip", EFFECT_SWELL_BURST, 2, {{5, 3}, {255, 64}, {1, 1}}, 1, 0.8f, 8, 64},
        // Facing, heading 160 + rand(64), size 0.3 + 0.1 x rand(4), angle (turning by 16).
        {"rush debris", EFFECT_RUSH, 2, {{1, 1}, {64, 32}, {4, 2}, {255, 100}}, 1, 0.5f, 116, 192},
        // Direction, then facing; size 1 shrinking by 0.05, turning by 8.
        {"blade burst", EFFECT_BLADE, 2, {{255, 64}, {1, 1}}, 1, 0.95f, 8, 64},
    };
    for (const ParticleDrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEffects();
        const int s = Spawn(c.kind, c.variant);
        ASSERT_GE(s, 0);
        rand.Exactly(c.draws, [&] { RunEffectActions(c.kind, s); });
        const Actor& a = gActors[s];
        ASSERT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.facing, c.facing);
        EXPECT_NEAR(a.scale, c.scale, 1e-5);
        EXPECT_EQ(a.angle, c.angle);
        EXPECT_NEAR(VelocityHeading(a), c.heading, 0.5);
    }
}
