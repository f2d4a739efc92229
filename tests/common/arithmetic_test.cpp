// The arithmetic of the game's factors: products formed in double from single-precision factors,
// truncated toward zero, saturated at the int range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/arithmetic.h"

TEST(FactorArithmetic, ProductsOfFloatFactorsTruncateFromDouble)
{
    struct Case {
        double a;
        float f;
        int expected;
    };
    const Case cases[] = {
        {200, 0.7f, 139},    // a float product would round to 140
        {220, 0.7f, 153},
        {40, 0.7f, 27},
        {17, 0.6f, 10},
        {220, 1.5f, 330},
        {70, 0.1f, 7},
        {-7.5, 1.0f, -7},    // toward zero
        {2e10, 1.0f, std::numeric_limits<int>::max()},
        {-2e10, 1.0f, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(MulTrunc(c.a, c.f), c.expected) << c.a << " x " << c.f;
    // A constant keeps its float value inside a double chain.
    EXPECT_EQ(TruncToInt(24 * (100 * static_cast<double>(0.01f))), 23);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
}

TEST(FactorArithmetic, SumsSaturate)
{
    EXPECT_EQ(AddSaturated(std::numeric_limits<int>::max(), 5), std::numeric_limits<int>::max());
    EXPECT_EQ(AddSaturated(-5, std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(ClampToInt(int64_t(3) << 40), std::numeric_limits<int>::max());
}
