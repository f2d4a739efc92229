// The life of every effect piece whose description gives it one: the picture it shows first and
// on which run, its size, opacity and place when it starts, how it grows, fades and moves at a few
// ages, and the run on which it frees itself, with no run before it. Pieces that never free
// themselves are still there after a while, or go on the run their path leaves the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "enemies/effect_fixture.h"

namespace {

using namespace EffectKind;

// What a probe reads after the piece's run at an age.
enum class Reads { SCALE, SCALE_X, SCALE_Y, ALPHA, DX, DY, VX, VY, FACING, FRAME };

struct LifeProbe {
    int age;
    Reads what;
    float value;   // DX, DY: from the point it was spawned at; VY after the run's gravity
};

// How a piece ends.
enum class Ends { FREES, CULLED, STAYS };

// A piece's life. Ages are the piece's runs counted from 0 (the slash's runs go on while its own
// clock restarts).
struct LifeRow {
    const char* what;
    int kind, variant, param;
    int shownAt, frame;   // the run on which its first picture shows, and that picture
    std::vector<LifeProbe> probes;
    Ends ends;
    int endRun;   // the run that frees it (FREES, CULLED); STAYS: none within the runs watched

    // Every draw of the random source answers its maximum instead of 0.
    bool drawMax = false;
    float x = 200.0f, y = 120.0f;
    int owner = 0;
    // >= 0: it belongs to a stand-in controller (an actor of its own kind that does nothing) whose
    // age it reads as this on its first run; 2 for a child its controller spawns at age 1.
    int ownerAge = -1;

    LifeRow Max() const { LifeRow r = *this; r.drawMax = true; return r; }
    LifeRow From(float px, float py) const { LifeRow r = *this; r.x = px; r.y = py; return r; }
    LifeRow OwnedBy(int slot) const { LifeRow r = *this; r.owner = slot; return r; }
    LifeRow Following(int age) const { LifeRow r = *this; r.ownerAge = age; return r; }
    // The same life under another kind, variant and first picture.
    LifeRow As(const char* name, int k, int v, int pic) const
    {
        LifeRow r = *this;
        r.what = name;
        r.kind = k;
        r.variant = v;
        r.frame = pic;
        return r;
    }
};

// The stand-in controller's variant: no script does anything for it.
constexpr int kIdleVariant = 9;
// A piece that stays is watched for this many runs (or up to its last probe).
constexpr int kWatchRuns = 30;

LifeRow Freed(const char* what, int kind, int variant, int param, int shownAt, int frame,
              std::vector<LifeProbe> probes, int run)
{
    return {what, kind, variant, param, shownAt, frame, std::move(probes), Ends::FREES, run};
}
LifeRow Culled(const char* what, int kind, int variant, int param, int frame,
               std::vector<LifeProbe> probes, int run)
{
    return {what, kind, variant, param, 0, frame, std::move(probes), Ends::CULLED, run};
}
LifeRow Stays(const char* what, int kind, int variant, int param, int frame,
              std::vector<LifeProbe> probes)
{
    return {what, kind, variant, param, 0, frame, std::move(probes), Ends::STAYS, -1};
}

constexpr Reads SCALE = Reads::SCALE, SCALE_X = Reads::SCALE_X, SCALE_Y = Reads::SCALE_Y,
                ALPHA = Reads::ALPHA, DX = Reads::DX, DY = Reads::DY, VX = Reads::VX,
                VY = Reads::VY, FACING = Reads::FACING, FRAME = Reads::FRAME;

// Every draw answers 0 unless the row says otherwise: the least size, speed, angle and picture.
// Sizes shrink in single precision: "1 - 0.05 a frame, freed below 0.1" reaches 0.0999999 on its
// 18th step (run 17); 1 - 0.1 likewise on its 9th (run 8); a size grown by 0.1 up to 1 stops at
// 1.0000001, which shrinks by 0.1 to 1.5e-8 on the 10th step.
std::vector<LifeRow> PieceLives()
{
    // Lives more than one kind's pieces lead.
    const LifeRow impact = Freed("5 impact", 5, 0, 0, 0, 334,
                                 {{0, SCALE, 0.5f}, {3, SCALE, 2.0f}, {5, SCALE, 2.0f}}, 10);
    // 0.75 - 0.02 a frame: below 0.2 on the 28th step.
    const LifeRow impactChip = Freed("5 impact spark", 5, 1, 0, 0, 515,
                                     {{0, SCALE, 0.73f}, {0, VX, 8.0f}, {9, SCALE, 0.55f}}, 27);
    const LifeRow flash =
        Freed("16 flash", 16, 0, 0, 0, 259, {{0, SCALE, 0.9f}, {4, SCALE, 0.5f}}, 8);
    // Size 0.5 flies at (1.2 - 0.5) x 12 = 8.4; 0.5 - 0.05 a frame from age 21 is below 0.1 on
    // the 8th step.
    const LifeRow shatterPiece =
        Freed("24 shatter piece", 24, 2, 0, 0, 392,
              {{0, SCALE, 0.5f}, {0, VX, 7.56f}, {20, SCALE, 0.5f}, {21, SCALE, 0.45f}}, 28);
    const LifeRow shatterChip =
        Freed("24 shatter chip", 24, 3, 0, 0, 521, {{0, SCALE, 0.5f}, {21, SCALE, 0.46f}}, 31);
    // The slash's pieces: size 1 + rand(10) x 0.1 at 6 + rand(20) x 0.1, x 0.8 a frame.
    const LifeRow slashSpark = Freed("34 slash flash spark", 34, 1, 0, 0, 516,
                                     {{0, SCALE, 0.95f}, {0, VX, 4.8f}, {9, SCALE, 0.5f}}, 17);
    // 0.14 x 45 = 6.3 by age 44, then 0.6 a frame: below 0.1 on the 11th step.
    const LifeRow upliftCloud =
        Freed("46 uplift cloud", 46, 1, 0, 0, 577,
              {{0, SCALE, 0.14f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 255},
               {44, SCALE, 6.3f}, {45, SCALE, 5.7f}}, 55);
    // 0.5 - 0.05 from age 31: below 0.01 on the 10th step.
    const LifeRow bubble =
        Freed("46 bubble", 46, 2, 0, 0, 603,
              {{0, SCALE, 0.5f}, {0, VY, -1.0f}, {30, SCALE, 0.5f}, {31, SCALE, 0.45f}}, 40);
    // Full size by run 9; at its owner's age 60 (run 20) it flies at member 1 and shrinks.
    const LifeRow ringOrb =
        Freed("142 orb", 142, 1, 1, 0, 515,
              {{0, SCALE, 0.1f}, {19, SCALE, 1.0f}, {19, VX, 0.0f}, {20, SCALE, 0.9f}}, 29)
            .Following(40);
    // 2 - 0.05 a frame: below 0.1 on the 39th step.
    const LifeRow glint = Freed("175 glint", 175, 1, 0, 0, 595, {{0, SCALE, 1.95f}}, 38);
    const LifeRow mark = Freed("175 mark", 175, 2, 0, 0, 602,
                               {{0, VY, 1.0f}, {50, SCALE, 1.0f}, {51, SCALE, 0.95f}}, 68);
    return {
        // Burst: ring pieces (angle = param x 85), chips (slot 10 keeps its alpha) and flecks.
        Freed("0 burst ring", 0, 1, 1, 0, 1,
              {{0, SCALE, 0.58f}, {0, ALPHA, 245}, {4, SCALE, 0.9f}, {4, ALPHA, 205}}, 5),
        // 0.7 - 0.02 a frame is below 0.05 on the 33rd step.
        Freed("0 burst chip", 0, 2, 0, 0, 504,
              {{0, SCALE, 0.68f}, {0, ALPHA, 192}, {0, VX, 9.0f}, {9, SCALE, 0.5f}}, 32),
        Freed("0 burst fleck", 0, 3, 9, 0, 0,
              {{0, SCALE, 0.14f}, {0, ALPHA, 182}, {9, SCALE, 0.5f}, {9, ALPHA, 92}}, 25),
        // Set 18 px left and 22 px down of where it was spawned; after age 20 it sinks at 0.5 and
        // shrinks by 0.1.
        Freed("3 miss mark", 3, 0, 0, 0, 322,
              {{0, DX, -18.0f}, {0, DY, 22.0f}, {20, SCALE, 1.0f}, {21, SCALE, 0.9f},
               {21, VY, 0.5f}, {23, DY, 23.0f}}, 29),
        // Left at 1 (angle 128), rising ever faster: gravity -0.2 is -0.06 a frame.
        Stays("4 debris", 4, 0, 0, 528, {{0, VX, -1.0f}, {0, VY, -0.06f}, {9, VY, -0.6f}}),
        impact,
        impact.As("6 strike spark", 6, 0, 323),
        impactChip,
        impactChip.As("6 strike spark's chip", 6, 1, 595),
        // Left at 4 (angle 128) x 0.8; gravity 1 - 0.75 adds 0.075 a frame. Below 0.1 on the 33rd
        // step.
        Freed("6 strike spark's ember", 6, 2, 0, 0, 519,
              {{0, SCALE, 0.73f}, {0, VX, -3.2f}, {0, VY, 0.075f}, {1, VY, 0.135f}}, 32),
        // Its chain 324..329, six frames each: 329 shows from run 30, more than 1 frame at 32.
        Freed("7 hit spark", 7, 1, 0, 0, 324, {{0, SCALE, 0.5f}, {0, VX, 0.0f}}, 32),
        // No picture before age 1; up and left at 0.4 along angle 168.
        Freed("8 sleep mark", 8, 0, 0, 1, 604,
              {{0, SCALE, 0.98f}, {1, VX, -0.2222f}, {1, VY, -0.3326f}}, 45),
        // Gravity 0.4 adds 0.12 to its hop of -2 at once.
        Stays("13 level-up mark", 13, 0, 0, 750,
              {{0, SCALE, 0.1f}, {0, VY, -1.88f}, {9, SCALE, 1.0f}}),
        // 0.5 + 0.02 a frame reaches 3 on the 126th step (2.9999 on the 125th).
        Freed("14 explosion", 14, 0, 0, 0, 15,
              {{0, SCALE, 0.52f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 0}}, 125),
        Freed("14 explosion piece", 14, 1, 0, 0, 15, {{0, SCALE, 0.29f}, {0, VX, 7.6f}}, 20),
        Freed("14 explosion spark", 14, 2, 0, 0, 514, {{0, SCALE, 0.99f}, {0, VX, 3.8f}}, 90),
        flash,
        // 1 - 0.02 a frame: below 0.1 on the 46th step.
        Freed("17 particle", 17, 2, 0, 0, 521,
              {{0, SCALE, 0.98f}, {0, VX, 5.4f}, {19, SCALE, 0.6f}}, 45),
        Freed("17 particle left in place", 17, 5, 1, 0, 506,
              {{0, SCALE, 0.98f}, {0, VX, 0.0f}}, 45),
        Freed("18 expanding flash", 18, 1, 0, 0, 3,
              {{0, SCALE, 0.15f}, {0, ALPHA, 239}, {9, SCALE, 1.5f}}, 15),
        Freed("19 charge piece", 19, 1, 0, 0, 546, {{0, SCALE, 0.95f}, {0, VX, -3.0f}}, 17),
        Freed("19 charge flash", 19, 2, 0, 0, 15, {{0, SCALE, 0.3f}, {0, ALPHA, 223}}, 7),
        Freed("20 eruption spark", 20, 1, 0, 0, 506,
              {{0, SCALE, 0.98f}, {0, VX, 1.8f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 255},
               {3, ALPHA, 0}}, 45),
        // Up at 4 x 0.9: -3.6 and -3.24 in its first two moves.
        Freed("20 rising puff", 20, 2, 0, 0, 586,
              {{0, VY, -3.6f}, {2, DY, -6.84f}, {14, SCALE, 1.0f}, {15, SCALE, 0.9f}}, 23),
        // The flare: blinks from its first run, grows to full size by run 9, goes at age 40.
        Freed("21 the flare", 21, 1, 0, 0, 34,
              {{0, SCALE, 0.1f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 0}, {9, SCALE, 1.0f},
               {20, SCALE, 1.0f}}, 40),
        Freed("22 gust streak", 22, 1, 0, 0, 607,
              {{0, VX, -6.0f}, {5, SCALE, 1.0f}, {6, SCALE, 0.9f}}, 14),
        Freed("22 gust spark", 22, 2, 0, 0, 562, {{0, SCALE, 0.9f}}, 8),
        shatterPiece,
        // Size 1 at 2.4 along angle 255; frame 392 + 3.
        Freed("24 shatter piece, largest", 24, 2, 0, 0, 395,
              {{0, SCALE, 1.0f}, {0, VX, 2.1594f}}, 38).Max(),
        shatterChip,
        // 2 - 0.03 a frame: below 0.1 on the 64th step.
        Freed("25 collapse frame", 25, 1, 0, 0, 19, {{0, SCALE, 1.97f}}, 63),
        Freed("25 sinking piece", 25, 2, 0, 0, 607,
              {{0, VY, 0.9f}, {20, SCALE, 1.0f}, {21, SCALE, 0.9f}}, 29),
        Freed("26 shower drop", 26, 1, 0, 0, 574,
              {{0, SCALE, 0.8f}, {0, VY, 1.2f}, {40, SCALE, 0.8f}, {41, SCALE, 0.75f}}, 54),
        // Off at age 30 along angle 160 (param 0) at 6; gone when its owner reads 40.
        Freed("27 heal sparkle orb", 27, 1, 0, 0, 526,
              {{0, SCALE, 0.1f}, {9, SCALE, 1.0f}, {29, VX, 0.0f}, {30, VX, -4.2426f},
               {30, VY, -4.2426f}}, 38)
            .Following(2),
        flash.As("27 sparkle", 27, 2, 259),
        // 1.5 - 0.05 a frame: below 0.1 on the 29th step. rand(1) = 0 gives the other look.
        Freed("28 cleanse piece", 28, 1, 0, 0, 555, {{0, SCALE, 1.45f}}, 28),
        // Alpha 192 - 6 a frame: below 10 on the 31st step.
        Freed("28 cleanse glow", 28, 2, 0, 0, 23, {{0, SCALE, 0.1f}, {0, ALPHA, 186}}, 30),
        Freed("29 rescue frame", 29, 1, 0, 0, 288, {{0, SCALE, 3.7f}}, 13),
        Freed("31 craft star", 31, 1, 0, 0, 376,
              {{0, SCALE, 0.1f}, {19, SCALE, 2.0f}, {40, SCALE, 2.0f}}, 100),
        // From age 90 it swells by 0.3 and its alpha is (145 - age) x 3.
        Freed("31 craft glow", 31, 2, 0, 0, 14,
              {{0, SCALE, 0.02f}, {89, SCALE, 1.8f}, {90, SCALE, 2.1f}, {90, ALPHA, 165}}, 142),
        Freed("33 rain splash", 33, 0, 0, 0, 207, {{0, SCALE, 0.2f}, {4, SCALE, 1.0f}}, 6),
        slashSpark,
        // Thrown from (200, 120) at member 1 at (60, 110): 1/30 of the way a frame, lifted by 4.5;
        // gravity 1 adds 0.3.
        Freed("35 thrown item", 35, 0, 3, 0, 392,
              {{0, SCALE, 0.75f}, {0, VX, -4.6667f}, {0, VY, -4.5333f}}, 30).OwnedBy(1),
        Freed("36 drifting spark", 36, 0, 0, 0, 514, {{0, VX, -3.0f}, {0, SCALE, 0.95f}}, 17),
        Freed("36 drifting spark, other way", 36, 0, 1, 0, 505, {{0, VX, 3.0f}}, 17),
        // Lifted 30 px, flattened to half its height; shrinks after age 60 from 1.0000001.
        Freed("38 cloudburst", 38, 0, 0, 0, 19,
              {{0, DY, -30.0f}, {0, SCALE, 0.1f}, {0, SCALE_X, 1.0f}, {0, SCALE_Y, 0.5f},
               {9, SCALE, 1.0f}, {60, SCALE, 1.0f}, {61, SCALE, 0.9f}}, 70),
        Freed("38 falling piece", 38, 1, 0, 0, 555,
              {{0, VY, 0.15f}, {1, VY, 0.3f}, {15, SCALE, 1.0f}, {16, SCALE, 0.9f}}, 24),
        // Size 0.1 drifts at -5 x 0.9; size 0.6 at -5 x 0.4.
        Stays("39 drifting mote", 39, 0, 0, 522,
              {{0, SCALE, 0.1f}, {0, VX, -4.5f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 0}}),
        Stays("39 drifting mote, largest", 39, 0, 0, 522, {{0, SCALE, 0.6f}, {0, VX, -2.0f}}).Max(),
        Stays("40 rising sparkle", 40, 0, 0, 514, {{0, SCALE, 0.2f}, {0, VY, -0.9f}}),
        // At 2 + 0.8 x 2 = 3.6 x 0.95; from age 21 0.2 - 0.02 is below 0.1 on the 6th step.
        Freed("41 flying sparkle", 41, 0, 0, 0, 525,
              {{0, SCALE, 0.2f}, {0, VX, 3.42f}, {20, SCALE, 0.2f}, {21, SCALE, 0.18f}}, 26),
        Stays("42 drifting sparkle", 42, 0, 0, 548, {{0, SCALE, 0.2f}, {0, VX, 2.323f}}),
        Freed("43 target flare", 43, 0, 0, 0, 244,
              {{0, SCALE, 1.95f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 0}}, 38),
        // On its owner's centre plus (cos a, sin a) x (20 - age) x 2: 40 px right at first, on
        // the centre at age 20.
        Freed("45 spiral spark", 45, 1, 0, 0, 209,
              {{0, DX, 40.0f}, {0, DY, 0.0f}, {20, DX, 0.0f}, {20, DY, 0.0f}}, 21).Following(2),
        upliftCloud,
        bubble,
        // Size 0.2 rises at 4 x (1.2 - 0.2); from age 9 it shrinks by 0.05.
        Freed("48 regeneration sparkle", 48, 0, 0, 0, 562,
              {{0, SCALE, 0.2f}, {0, VY, -4.0f}, {8, SCALE, 0.2f}, {9, SCALE, 0.15f}}, 11),
        Freed("48 regeneration sparkle, largest", 48, 0, 0, 0, 562,
              {{0, SCALE, 0.8f}, {0, VY, -1.6f}}, 22).Max(),
        Freed("49 revenge-ready mark", 49, 0, 0, 0, 797,
              {{0, SCALE_Y, 0.2f}, {0, VY, -2.0f}, {4, SCALE_Y, 1.0f}, {8, VY, -2.0f},
               {9, VY, 0.0f}, {30, SCALE_Y, 1.0f}, {31, SCALE_Y, 0.8f}, {31, VY, -2.0f}}, 35),
        Freed("51 block mark", 51, 0, 0, 0, 761, {{0, SCALE, 0.0f}, {0, ALPHA, 0}}, 91),

        // Character 0..4's pieces.
        Freed("137 shot trail", 137, 1, 0, 0, 522, {{0, SCALE, 0.95f}}, 17),
        // Piece 2 fans out at 9 along angle 236, slowing by 0.95; no burst without the signal.
        Stays("138 scatter piece", 138, 1, 2, 382,
              {{0, VX, 7.5404f}, {0, VY, -4.0304f}}).Following(2),
        Stays("138 scatter ray", 138, 3, 1, 535, {{0, VX, 3.5355f}, {0, VY, 3.5355f}}),
        // At 7 along angle 220, bent by 0.12 and 0.3 a frame until age 39, then by 0.52 and -0.9;
        // gone when its owner reads 60.
        Freed("141 arc", 141, 1, 0, 0, 64,
              {{0, SCALE, 0.1f}, {0, VX, 4.3208f}, {0, VY, -5.1111f}, {39, VX, -0.3592f},
               {40, VX, -0.8792f}, {39, VY, 6.5889f}, {40, VY, 5.6889f}}, 58)
            .Following(2),
        Freed("141 mirror arc", 141, 2, 0, 0, 68,
              {{0, VX, -4.3208f}, {0, VY, -5.1111f}, {40, VX, 0.8792f}}, 58).Following(2),
        Freed("141 glow", 141, 4, 0, 0, 3, {{0, SCALE, 0.2f}, {0, ALPHA, 239}}, 15),
        ringOrb,
        ringOrb.As("144 orb", 144, 1, 595),
        // From x -20 at 20 a frame: past 500 on run 27.
        Culled("145 streak", 145, 1, 0, 206, {{0, VX, 20.0f}, {0, SCALE, 1.0f}, {0, FACING, 1}}, 27)
            .From(-20, 150),
        Freed("145 spark", 145, 2, 0, 0, 550, {{0, SCALE, 0.95f}, {0, VX, 1.8f}}, 17),
        // Unseen on its first run and every second one after.
        Freed("147 guard flash", 147, 0, 0, 0, 34,
              {{0, SCALE, 0.2f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 0}, {4, SCALE, 1.0f},
               {8, SCALE, 1.0f}}, 21),
        // Chain 80..83, four frames each: 83 from run 12.
        Freed("148 charge flash", 148, 1, 0, 0, 80, {}, 12),
        // From y 230 up at 12: above -100 on run 28.
        Culled("150 rush streak", 150, 1, 0, 397, {{0, VY, -12.0f}}, 28).From(204, 230),
        // Up-left at 4 along angle 160 under gravity 1: back below its spawn line on run 18.
        Freed("150 rush debris", 150, 2, 0, 0, 536,
              {{0, SCALE, 0.3f}, {0, VX, -2.8284f}, {0, VY, -2.5284f}, {0, FACING, 0}}, 18)
            .From(204, 234),
        Freed("150 rush debris, largest", 150, 2, 0, 0, 536,
              {{0, SCALE, 0.7f}, {0, VX, 2.8284f}, {0, FACING, 1}}, 18)
            .From(204, 234)
            .Max(),
        // 83 more than 2 frames on run 15.
        Freed("152 orb flash", 152, 1, 0, 0, 80, {}, 15),
        Freed("152 orb trail", 152, 2, 0, 0, 416, {{0, SCALE, 2.0f}, {8, SCALE, 2.0f}}, 9),
        Freed("152 orb ring", 152, 3, 0, 0, 7, {{0, SCALE, 0.05f}, {19, SCALE, 1.0f}}, 61),
        Stays("153 spiral mark", 153, 0, 0, 272,
              {{0, SCALE, 0.1f}, {9, SCALE, 1.0f}, {29, SCALE, 1.0f}}),
        Stays("153 centre mark", 153, 1, 0, 15, {{0, SCALE, 0.1f}, {29, SCALE, 3.0f}}),
        Freed("153 burst", 153, 2, 0, 0, 3, {{0, SCALE, 0.2f}, {8, SCALE, 1.8f}}, 9),
        // Character 2's slash pieces.
        slashSpark.As("156 slash piece", 156, 1, 516),
        Freed("156 slash piece, largest", 156, 1, 0, 0, 516,
              {{0, SCALE, 1.95f}, {0, VX, 6.3981f}, {0, VY, -0.1571f}}, 38).Max(),
        // Orb 1 leaves at age 30 along angle 224; gone when its owner reads 40.
        Freed("157 heal orb", 157, 1, 1, 0, 526,
              {{0, SCALE, 0.1f}, {9, SCALE, 1.0f}, {29, VX, 0.0f}, {30, VX, 4.2426f},
               {30, VY, -4.2426f}}, 38)
            .Following(2),
        flash.As("157 sparkle", 157, 2, 259),
        Freed("158 stroke", 158, 1, 0, 0, 29,
              {{0, SCALE_X, 0.9f}, {0, VY, 3.6f}, {4, SCALE_X, 0.5f}}, 5),
        Freed("162 blade burst", 162, 2, 0, 0, 568, {{0, SCALE, 0.95f}, {0, VX, 5.4f}}, 17),
        // Orb k starts 50 px from its owner at angle 85k; it grows to 2 and goes when its owner
        // reads 90.
        Freed("163 orb 1", 163, 1, 1, 0, 595,
              {{0, DX, -24.645f}, {0, DY, 43.504f}, {0, SCALE, 0.1f}, {19, SCALE, 2.0f}}, 88)
            .Following(2),
        Freed("163 orb 2", 163, 1, 2, 0, 547,
              {{0, DX, -25.705f}, {0, DY, -42.886f}}, 88).Following(2),
        Freed("163 glow", 163, 2, 0, 0, 3, {{0, SCALE, 0.2f}, {0, ALPHA, 235}}, 12),
        // One and a half times the size; stretched while shown, hidden at 6, gone 41 runs on.
        Freed("164 tilted slash", 164, 0, 4, 0, 60,
              {{0, SCALE, 1.5f}, {0, SCALE_X, 1.4f}, {6, SCALE_X, 3.8f}, {6, ALPHA, 0},
               {20, SCALE, 1.5f}, {20, SCALE_X, 3.8f}}, 47),
        // Rises at 1, swaying by 0.2 x cos(8 x age).
        Freed("166 petal", 166, 1, 0, 0, 594,
              {{0, SCALE, 0.1f}, {0, VX, 0.2f}, {0, VY, -1.0f}, {1, VX, 0.3962f}, {30, SCALE, 1.0f},
               {31, SCALE, 0.9f}}, 40),
        Freed("167 ray", 167, 1, 2, 0, 554, {{0, VX, 0.0f}, {0, VY, 6.0f}}, 10),
        // Size 0.5 rises at (2 - 0.5) x 1.7; unseen on every third age.
        Freed("168 spark", 168, 1, 0, 0, 547,
              {{0, SCALE, 0.5f}, {0, VY, -2.55f}, {0, ALPHA, 0}, {1, ALPHA, 255},
               {2, ALPHA, 255}, {20, SCALE, 0.5f}, {21, SCALE, 0.4f}}, 25),
        Freed("168 spark, largest", 168, 1, 0, 0, 547,
              {{0, SCALE, 1.0f}, {0, VY, -1.7f}}, 29).Max(),
        // Above 1.6 on its 17th step.
        Freed("168 ring", 168, 2, 0, 0, 19, {{0, SCALE, 0.1f}, {14, SCALE, 1.5f}}, 15),
        Freed("169 streak", 169, 2, 0, 0, 287, {{0, SCALE, 0.9f}, {0, VX, 2.0f}}, 8),
        Freed("169 fleck", 169, 3, 0, 0, 521, {{0, SCALE, 0.9f}}, 8),
        // Grown by 0.2 to 2.0000002 by run 9; from age 31 0.1 a frame, below 0.1 on the 19th step.
        Freed("170 spark", 170, 1, 0, 0, 594,
              {{0, SCALE, 0.2f}, {0, VX, -7.2f}, {9, SCALE, 2.0f}, {30, SCALE, 2.0f},
               {31, SCALE, 1.9f}}, 49),
        Freed("171 mote", 171, 1, 0, 0, 514, {{0, SCALE, 0.95f}}, 17),
        Freed("171 drop", 171, 2, 0, 0, 528, {{34, VX, 0.0f}}, 45),
        Freed("171 burst", 171, 3, 0, 0, 546, {{0, SCALE, 0.95f}, {0, VX, 3.6f}}, 17),
        Freed("171 ring", 171, 4, 0, 0, 7, {{0, SCALE, 0.2f}, {0, ALPHA, 239}}, 15),
        Freed("172 orb", 172, 1, 0, 0, 526,
              {{0, SCALE, 0.2f}, {0, VY, -7.2f}, {9, SCALE, 2.0f}, {31, SCALE, 1.9f}}, 49),
        // Up at 8, slowed only once above y 240 (pillars 0 and 3) or 180 (1 and 2).
        Freed("173 pillar 0", 173, 1, 0, 0, 226,
              {{0, VY, -8.0f}, {1, VY, -8.0f}, {2, VY, -7.2f}, {0, FACING, 1}}, 211).From(110, 250),
        Freed("173 pillar 3", 173, 1, 3, 0, 226,
              {{1, VY, -8.0f}, {2, VY, -7.2f}, {0, FACING, 0}}, 211)
            .From(290, 250),
        // Pillar 2 slows from y 178 (run 9) and later shoots out of the view: watched as it rises.
        Stays("173 pillar 2", 173, 1, 2, 226, {{8, VY, -8.0f}, {9, VY, -7.2f}, {0, FACING, 0}})
            .From(230, 250),
        Freed("173 orb", 173, 2, 0, 0, 526,
              {{0, SCALE, 0.1f}, {19, SCALE, 2.0f}, {40, SCALE, 2.0f}}, 60),
        Culled("173 spark", 173, 3, 0, 546, {{0, VX, 10.0f}}, 31),
        // Alpha 255 - 15 a frame: below 10 on the 17th step.
        Freed("173 ring", 173, 4, 0, 0, 7, {{0, SCALE, 0.4f}, {0, ALPHA, 240}}, 16),
        // Chain 318..321, four frames each: 321 three frames on at run 15.
        Freed("174 trail", 174, 1, 0, 0, 318, {}, 15),
        glint,
        mark,
        upliftCloud.As("176 cloud", 176, 1, 577),
        bubble.As("176 bubble", 176, 2, 603),
        Freed("178 burst", 178, 1, 0, 0, 5, {{0, SCALE, 1.95f}}, 38),
        shatterPiece.As("178 splinter", 178, 2, 392),
        shatterChip.As("178 chip", 178, 3, 521),
        glint.As("179 glint", 179, 1, 595),
        mark.As("179 mark", 179, 2, 602),
        // 0.07 x 90 = 6.3 by age 89, then 0.3 a frame: below 0.1 on the 21st step.
        Freed("180 cloud", 180, 1, 0, 0, 577,
              {{0, SCALE, 0.07f}, {0, ALPHA, 0}, {1, ALPHA, 255}, {2, ALPHA, 255},
               {89, SCALE, 6.3f}, {90, SCALE, 6.0f}}, 110),
        bubble.As("180 bubble", 180, 2, 603),
        // No picture on its first run; from age 1 it grows from 0 by 0.2 to 1, from age 31 it
        // shrinks by 0.1: below 0.1 on the 9th step.
        Freed("180 flower", 180, 3, 0, 1, 31,
              {{1, SCALE, 0.2f}, {5, SCALE, 1.0f}, {30, SCALE, 1.0f}, {31, SCALE, 0.9f}}, 39),
        Freed("180 ray", 180, 4, 2, 0, 554, {{0, VX, 0.0f}, {0, VY, 6.0f}}, 10),
        // Left at 15 (param 0: angle 128) x 0.9; 2 - 0.04 a frame is below 0.05 on the 49th step.
        Freed("182 large particle", 182, 1, 0, 0, 546, {{0, SCALE, 1.96f}, {0, VX, -13.5f}}, 48),
        Freed("182 small particle", 182, 2, 0, 0, 546, {{0, SCALE, 0.96f}, {0, VX, -6.3f}}, 23),

        // The breath beam's head and segments follow their beam's age A: flat on their own first
        // two runs, opened by 0.2 a frame while A < 30, flickering between two pictures on A / 3,
        // and closed by 0.2 a frame from A = 81, gone on the fifth step. The head comes at the
        // beam's age 1, the last segment at 12.
        Freed("105 beam head", 105, 1, 0, 0, 257,
              {{0, SCALE_Y, 0.0f}, {1, SCALE_Y, 0.0f}, {1, FRAME, 258}, {2, SCALE_Y, 0.2f},
               {4, FRAME, 257}, {6, SCALE_Y, 1.0f}, {78, SCALE_Y, 1.0f}, {79, SCALE_Y, 0.8f}}, 83)
            .Following(2),
        Freed("105 beam segment", 105, 2, 0, 0, 285,
              {{1, SCALE_Y, 0.0f}, {2, SCALE_Y, 0.2f}, {2, FRAME, 286}, {67, SCALE_Y, 1.0f},
               {68, SCALE_Y, 0.8f}}, 72)
            .Following(13),
    };
}

float ReadLife(const Actor& a, const LifeRow& r, Reads what)
{
    switch (what) {
    case Reads::SCALE: return a.scale;
    case Reads::SCALE_X: return a.scaleX;
    case Reads::SCALE_Y: return a.scaleY;
    case Reads::ALPHA: return static_cast<float>(a.alpha);
    case Reads::DX: return a.centerX - r.x;
    case Reads::DY: return a.centerY - r.y;
    case Reads::VX: return a.velX;
    case Reads::VY: return a.velY;
    case Reads::FACING: return static_cast<float>(a.facing);
    case Reads::FRAME: return static_cast<float>(a.frame);
    }
    return 0.0f;
}

const char* const kReadNames[] = {"scale", "scaleX", "scaleY", "alpha", "dx", "dy",
                                  "vx",    "vy",     "facing", "frame"};

// Members 0..2 at their battle places; the slashes strike an empty enemy place.
class ParticleLife : public PlacedEffectFixture {
protected:
    void SetUp() override
    {
        PlacedEffectFixture::SetUp();
        gTargetCombatant = 4;
        gActingCombatant = 0;
    }

    void Follow(const LifeRow& r)
    {
        ClearEffects();
        trace.clear();
        if (r.drawMax)
            rand.Policy([](int max) { return max; });
        else
            rand.Policy([](int) { return 0; });
        int owner = r.owner;
        if (r.ownerAge >= 0) {
            owner = Spawn(r.kind, kIdleVariant, 0, r.x, r.y);
            // It runs before the piece in every pass and ages first.
            gActors[owner].actionTime = r.ownerAge - 1;
        }
        const int s = Spawn(r.kind, r.variant, r.param, r.x, r.y, owner);
        ASSERT_GT(s, owner);

        int lastProbe = 0;
        for (const LifeProbe& p : r.probes) lastProbe = std::max(lastProbe, p.age);
        const int runs = r.ends == Ends::STAYS ? std::max(kWatchRuns, lastProbe + 1) : r.endRun + 1;
        for (int run = 0; run < runs; ++run) {
            RunFrame();
            const Actor& a = gActors[s];
            const bool alive = a.active > 0 && a.kind == r.kind && a.variant == r.variant;
            if (run == r.endRun) {
                EXPECT_FALSE(alive) << "still there after run " << run;
                break;
            }
            ASSERT_TRUE(alive) << "gone on run " << run;
            if (run <= r.shownAt) {
                EXPECT_EQ(a.frame, run < r.shownAt ? -1 : r.frame) << "picture after run " << run;
            }
            for (const LifeProbe& p : r.probes) {
                if (p.age != run) continue;
                EXPECT_NEAR(ReadLife(a, r, p.what), p.value, 1e-3f)
                    << kReadNames[static_cast<int>(p.what)] << " after run " << run;
            }
        }

        // Freed by its own script on its last run, or by the culling (no free of its own).
        int freedOn = -1;
        for (const ScriptEvent& ev : trace) {
            if (r.ownerAge >= 0 && ev.slot == owner) ADD_FAILURE() << "the stand-in acted";
            const bool own = ev.slot == s && ev.kind == r.kind && ev.variant == r.variant;
            if (own && ev.op == ScriptOp::FREE) freedOn = ev.timer;
        }
        EXPECT_EQ(freedOn, r.ends == Ends::FREES ? r.endRun : -1) << "run its script freed it on";
    }
};

}  // namespace

TEST_F(ParticleLife, EachPieceStartsGrowsMovesAndGoesAsDescribed)
{
    for (const LifeRow& r : PieceLives()) {
        SCOPED_TRACE(r.what);
        Follow(r);
    }
}
