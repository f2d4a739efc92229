// Arithmetic of the game's factors, used by every formula of the game (the battle's, the
// title's, the dungeon's, the enemies'), so it sits below every subsystem.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Values the game keeps as floats are float variables. A product or quotient in a chain is formed
// in double from the float operands, and the result is rounded to float only when it is stored
// back into a float variable; a value that becomes an integer is truncated toward zero from the
// unrounded double. So 200 x 0.7f gives 139 (200 x 0.69999998...), where a float product would
// round up to 140. Factors are single-precision constants (0.7f), which keep their float value
// inside the double chain: trunc(24 x (100 x 0.01f)) is 23.

// Truncation toward zero; values beyond the int range saturate, NaN gives 0.
inline int TruncToInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// trunc(a x f), the product formed in double: an integer scaled by a float factor.
inline int MulTrunc(double a, float f)
{
    return TruncToInt(a * static_cast<double>(f));
}

// d x f stored back into a float variable.
inline float MulFloat(float d, float f)
{
    return static_cast<float>(static_cast<double>(d) * static_cast<double>(f));
}

// A 64-bit value brought into the int range by saturation.
inline int ClampToInt(int64_t v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// a + b, saturated at the int range.
inline int AddSaturated(int a, int b)
{
    return ClampToInt(int64_t(a) + b);
}
