// Directions between actors, velocity by angle, box sizing and overlap, effect removal, and the
// turn display's sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "shell/shell.h"

namespace {

class Motion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellGlobals();
        BuildTrigTables();
    }

    // An active effect actor centred on (x, y).
    int Place(int slot, float x, float y)
    {
        Actor& a = gActors[slot];
        a = Actor{};
        a.active = 1;
        a.type = ActorType::EFFECT;
        a.centerX = x;
        a.centerY = y;
        return slot;
    }
};

}  // namespace

TEST_F(Motion, AngleBetweenPointsClockwiseFromRight)
{
    struct Case {
        float dx, dy;
        int angle;
    };
    const Case cases[] = {
        {0, 30, 64},       // a directly below b
        {-30, 0, 128},     // directly to the left
        {0, -30, 192},     // directly above
        {0, 0, 0},         // the same point
        {100, -0.1f, 0},   // slightly above +x: 0, not 255
        {100, 0.1f, 0},    // slightly below +x
        {20, 20, 32},      // down and right
        {-20, -20, 161},   // up and left: -95.99.. truncates toward zero
    };
    for (const Case& c : cases) {
        Place(1, 50 + c.dx, 60 + c.dy);
        Place(2, 50, 60);
        gLastAngle = -1;
        EXPECT_EQ(AngleBetween(1, 2), c.angle) << c.dx << "," << c.dy;
        EXPECT_EQ(gLastAngle, c.angle);
    }
}

TEST_F(Motion, VelocityByAngleReducesTheAngleAndKeepsTheTablesRoundOff)
{
    Place(3, 0, 0);
    SetVelocityByAngle(64, 5.0f, 3);
    EXPECT_EQ(gActors[3].velY, 5.0f);
    EXPECT_LT(gActors[3].velX, 0.0f);   // cos of a quarter turn in single precision is not 0
    EXPECT_GT(gActors[3].velX, -1e-6f);
    EXPECT_EQ(gLastAngle, 64);

    SetVelocityByAngle(-1, 2.0f, 3);
    EXPECT_EQ(gLastAngle, 255);
    EXPECT_EQ(gActors[3].velX, gCosTable[255] * 2.0f);
    SetVelocityByAngle(300, 1.0f, 3);
    EXPECT_EQ(gLastAngle, 44);
    EXPECT_EQ(gActors[3].velY, gSinTable[44]);

    SetVelocityByAngle(0, -4.0f, 3);   // a negative speed points the other way
    EXPECT_EQ(gActors[3].velX, -4.0f);
}

TEST_F(Motion, MoveTowardAimsAtTheTargetAndRemembersTheWayBack)
{
    Place(1, 100, 100);
    Place(2, 100 + 30, 100 - 40);   // up and to the right of actor 1
    MoveToward(1, 2, 6.0f);
    const Actor& a = gActors[1];
    EXPECT_NEAR(std::hypot(a.velX, a.velY), 6.0, 1e-5);
    EXPECT_NEAR(a.velX / 6.0, 30.0 / 50.0, 0.02);
    EXPECT_NEAR(a.velY / 6.0, -40.0 / 50.0, 0.02);
    // The angle measured is from the target to the actor: down and to the left.
    EXPECT_GT(gLastAngle, 64);
    EXPECT_LT(gLastAngle, 128);

    gActors[1].velX = gActors[1].velY = 0;
    AccelerateToward(1, 2, 2.0f);
    EXPECT_GT(gActors[1].velX, 0.0f);
    EXPECT_LT(gActors[1].velY, 0.0f);
    EXPECT_GT(gLastAngle, 192);

    AimAtPoint(1, 3.0f, 100, 200);   // straight down
    EXPECT_EQ(gLastAngle, 64);
    EXPECT_EQ(gActors[1].velY, 3.0f);
}

TEST_F(Motion, WidthAndHeightTruncateTheHalfAndKeepTheCentre)
{
    Place(4, 50, 80);
    gActors[4].left = gActors[4].right = 50;
    gActors[4].top = gActors[4].bottom = 80;
    SetActorWidth(15, 4);
    SetActorHeight(48, 4);
    EXPECT_EQ(gActors[4].left, 43.0f);
    EXPECT_EQ(gActors[4].right, 57.0f);
    EXPECT_EQ(gActors[4].centerX, 50.0f);
    EXPECT_EQ(gActors[4].top, 56.0f);
    EXPECT_EQ(gActors[4].bottom, 104.0f);
    EXPECT_EQ(gActors[4].centerY, 80.0f);
}

TEST_F(Motion, OverlapCountsTouchingBoxesOfActiveActorsOnly)
{
    auto box = [](int s, float l, float t, float r, float b) {
        gActors[s].active = 1;
        gActors[s].left = l;
        gActors[s].top = t;
        gActors[s].right = r;
        gActors[s].bottom = b;
    };
    box(1, 0, 0, 16, 16);
    box(2, 16, 16, 32, 32);   // touches at a corner
    EXPECT_EQ(ActorsOverlap(1, 2), 1);
    EXPECT_EQ(ActorsOverlap(2, 1), 1);
    box(3, 16.5f, 0, 30, 10);
    EXPECT_EQ(ActorsOverlap(1, 3), 0);
    gActors[2].active = 0;
    EXPECT_EQ(ActorsOverlap(1, 2), 0);
}

TEST_F(Motion, RemoveEffectsMatchesKindAndVariant)
{
    for (int s = 10; s < 14; ++s) Place(s, 0, 0);
    gActors[10].kind = 7;
    gActors[10].variant = 2;
    gActors[11].kind = 7;
    gActors[11].variant = 1;
    gActors[12].kind = 8;
    gActors[13].kind = 7;
    gActors[13].type = ActorType::ENEMY;   // not an effect
    gActorCount = 14;

    RemoveEffects(7, 2);
    EXPECT_EQ(gActors[10].active, 0);
    EXPECT_EQ(gActors[11].active, 1);
    RemoveEffects(7, -1);
    EXPECT_EQ(gActors[11].active, 0);
    EXPECT_EQ(gActors[12].active, 1);
    EXPECT_EQ(gActors[13].active, 1);
}

TEST(SortPairs, EqualKeysEndInTheOrderTheTurnDisplayShows)
{
    int keys[] = {5, 3, 5, 1};
    int values[] = {'a', 'b', 'c', 'd'};
    SortPairs(keys, values, 0, 3);
    EXPECT_EQ(std::vector<int>(keys, keys + 4), (std::vector<int>{1, 3, 5, 5}));
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{'d', 'b', 'a', 'c'}));

    int one[] = {4};
    int oneValue[] = {9};
    SortPairs(one, oneValue, 0, 0);
    SortPairs(one, oneValue, 0, -1);   // an empty range sorts nothing
    EXPECT_EQ(one[0], 4);
    EXPECT_EQ(oneValue[0], 9);
}

TEST(SortPairs, RandomRangesComeOutSortedWithTheirValues)
{
    std::mt19937 random(20160714);
    for (int round = 0; round < 500; ++round) {
        int n = 1 + static_cast<int>(random() % 16);
        int lo = static_cast<int>(random() % 3);
        std::vector<int> keys(lo + n + 2), values(lo + n + 2);
        for (size_t i = 0; i < keys.size(); ++i) {
            keys[i] = static_cast<int>(random() % 6);   // many ties
            values[i] = static_cast<int>(i);
        }
        std::vector<std::pair<int, int>> before;
        for (int i = lo; i < lo + n; ++i) before.emplace_back(keys[i], values[i]);
        std::vector<int> outsideKeys = keys;

        SortPairs(keys.data(), values.data(), lo, lo + n - 1);

        std::vector<int> expected(outsideKeys.begin() + lo, outsideKeys.begin() + lo + n);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(std::vector<int>(keys.begin() + lo, keys.begin() + lo + n), expected);
        std::vector<std::pair<int, int>> after;
        for (int i = lo; i < lo + n; ++i) after.emplace_back(keys[i], values[i]);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "values must travel with their keys";
        for (int i = 0; i < lo; ++i) EXPECT_EQ(keys[i], outsideKeys[i]);
        for (size_t i = lo + n; i < keys.size(); ++i) EXPECT_EQ(keys[i], outsideKeys[i]);
    }
}

namespace {

// The turn display's sort written out step by step as its rules read, kept apart from the game's
// code on purpose: it is the yardstick for the order tied keys end in.
void SortStepByStep(std::vector<int>& keys, std::vector<int>& values, int lo, int hi)
{
    if (hi < lo) return;   // an empty range
    for (;;) {
        // Step 1: the ends and the pivot, read once.
        int i = lo;
        int j = hi;
        const int p = keys[(lo + hi) / 2];
        for (;;) {
            // Step 2.
            while (keys[i] < p) i = i + 1;
            while (p < keys[j]) j = j - 1;
            // Step 3.
            if (!(i < j)) break;
            std::swap(keys[i], keys[j]);
            std::swap(values[i], values[j]);
            i = i + 1;
            j = j - 1;
        }
        // Step 4.
        if (lo < i - 1) SortStepByStep(keys, values, lo, i - 1);
        // Step 5.
        if (!(j + 1 < hi)) return;
        lo = j + 1;
    }
}

using Pairs = std::vector<std::pair<int, int>>;

// SortPairs and the yardstick on keys[lo..hi], each on its own copy; the pairs of each, in order,
// over the whole array (so what lies outside the range is compared too).
std::pair<Pairs, Pairs> BothSorts(const std::vector<int>& keys, int lo, int hi)
{
    std::vector<int> gameKeys = keys, refKeys = keys;
    std::vector<int> gameValues(keys.size()), refValues(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) gameValues[i] = refValues[i] = 100 + static_cast<int>(i);
    SortPairs(gameKeys.data(), gameValues.data(), lo, hi);
    SortStepByStep(refKeys, refValues, lo, hi);
    Pairs game, ref;
    for (size_t i = 0; i < keys.size(); ++i) {
        game.emplace_back(gameKeys[i], gameValues[i]);
        ref.emplace_back(refKeys[i], refValues[i]);
    }
    return {game, ref};
}

}  // namespace

TEST(SortPairs, TiedKeysEndWhereTheStepsPutThem)
{
    struct Case {
        std::vector<int> keys;
        int lo, hi;
    };
    const Case cases[] = {
        {{5, 3, 5, 1}, 0, 3},
        {{2, 2, 2, 2, 2}, 0, 4},
        {{1, 1}, 0, 1},
        {{1, 0, 1, 0, 1, 0}, 0, 5},
        {{0, 1, 0, 1, 0, 1, 0}, 0, 6},
        {{3, 3, 0, 0}, 0, 3},
        {{0, 0, 3, 3, 3}, 0, 4},
        {{3, 2, 1, 0, 0, 1, 2, 3}, 0, 7},
        {{0, 1, 2, 3, 3, 2, 1, 0}, 0, 7},
        {{2, 0, 2, 1, 2, 0, 2}, 0, 6},
        {{1, 2, 1, 2, 1, 2, 1, 2, 1}, 0, 8},
        {{3, 3, 3, 1, 3, 3, 3}, 0, 6},
        {{0, 3, 3, 3, 3, 3, 0}, 0, 6},
        {{9, 2, 1, 2, 1, 9}, 1, 4},         // part of an array; the ends stay put
        {{2, 1, 1, 2, 2, 1, 0, 0}, 3, 7},
        {{4, 4, 4}, 1, 1},
        {{4, 4, 4}, 2, 1},                  // an empty range
    };
    // The yardstick itself gives the worked example: the two 5s change places.
    EXPECT_EQ(BothSorts({5, 3, 5, 1}, 0, 3).second, (Pairs{{1, 103}, {3, 101}, {5, 100}, {5, 102}}));
    for (const Case& c : cases) {
        const auto [game, ref] = BothSorts(c.keys, c.lo, c.hi);
        EXPECT_EQ(game, ref) << testing::PrintToString(c.keys) << " from " << c.lo << " to " << c.hi;
    }
}

TEST(SortPairs, ManyRangesWithFourKeyValuesEndAsTheStepsLeaveThem)
{
    std::mt19937 random(2026);
    for (int round = 0; round < 2000; ++round) {
        const int n = 1 + static_cast<int>(random() % 20);
        const int lo = static_cast<int>(random() % 3);
        std::vector<int> keys(lo + n + static_cast<int>(random() % 3));
        for (int& k : keys) k = static_cast<int>(random() % 4);   // values 0..3: ties everywhere
        const auto [game, ref] = BothSorts(keys, lo, lo + n - 1);
        ASSERT_EQ(game, ref) << "round " << round << ": " << testing::PrintToString(keys) << " from " << lo
                             << " to " << lo + n - 1;
    }
}
