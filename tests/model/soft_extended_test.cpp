/*
 * Pins the software extended format to values worked out by hand, then to a second way of
 * computing. One group feeds 128-bit significands to the rounding routine, one stores extended
 * values as doubles, and one sends doubles out and back. The last checks the portable 64 by 64
 * multiply against the library's other multiply and, where the compiler has a 128-bit integer,
 * against that. Comparisons are exact, since each expected result is the one correctly rounded
 * value.
 */
#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

using namespace soft_float;

namespace {

// The value is significand x 2^(exponent - 63), so finite(true, 3, top_bit) is -8. Nothing is
// normalised here: callers pass a significand with its top bit set.
soft_extended finite(bool negative, std::int32_t exponent,
                     std::uint64_t significand)
{
    return {soft_class::finite, negative, exponent, significand};
}

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63U;

// ---- The rounding routine, on hand-made cases ------------------------------

TEST(SoftExtended, RoundsToNearestEvenAtSixtyFourBits)
{
    struct rounding_case {
        const char* what;
        uint128 significand; // value = significand x 2^(0 - 127)
        std::int32_t exponent;
        std::uint64_t significand_after;
    } const cases[] = {
        {"exact", {top_bit | 5U, 0}, 0, top_bit | 5U},
        {"below half", {top_bit | 4U, top_bit - 1U}, 0, top_bit | 4U},
        {"tie, even stays", {top_bit | 4U, top_bit}, 0, top_bit | 4U},
        {"tie, odd goes up", {top_bit | 5U, top_bit}, 0, top_bit | 6U},
        {"above half", {top_bit | 4U, top_bit | 1U}, 0, top_bit | 5U},
        // All ones plus a tie carries into the next binade.
        {"carry", {~std::uint64_t{0}, top_bit}, 1, top_bit},
    };
    for (const rounding_case& c : cases) {
        // The high word is the 64 bits kept and the low word what is rounded off, so a low word of
        // top_bit is exactly half.
        const soft_extended r =
            round_and_pack({false, 0, c.significand}, extended_format);
        EXPECT_EQ(r.significand, c.significand_after) << c.what;
        EXPECT_EQ(r.exponent, c.exponent) << c.what;
    }
    // An unnormalised input is normalised first: 3 x 2^-127 is 1.5 x 2^-126.
    const soft_extended three =
        round_and_pack({true, 0, {0, 3}}, extended_format);
    // The highest set bit of 3 is bit 1, so it moves up 126 places to bit 127 and the exponent
    // falls from 0 to -126.
    EXPECT_EQ(three.exponent, -126);
    EXPECT_EQ(three.significand, top_bit | (top_bit >> 1U));
    EXPECT_TRUE(three.negative);
}

TEST(SoftExtended, StoresWithOneCorrectRounding)
{
    const double infinity = std::numeric_limits<double>::infinity();
    struct store_case {
        const char* what;
        soft_extended value;
        double stored;
    } const cases[] = {
        {"1 + 2^-53 is a tie: even", finite(false, 0, top_bit | 0x400U), 1.0},
        {"1 + 3 x 2^-53 is a tie: up", finite(false, 0, top_bit | 0xc00U),
         1.0 + 0x1p-51},
        {"just above a tie", finite(false, 0, top_bit | 0x401U), 1.0 + 0x1p-52},
        {"negative", finite(true, 3, top_bit), -8.0},
        {"largest double", soft_widen(DBL_MAX), DBL_MAX},
        {"just below the overflow tie",
         finite(false, 1023, ~std::uint64_t{0} - 0x400U), DBL_MAX},
        {"the overflow tie", finite(false, 1023, ~std::uint64_t{0} - 0x3ffU),
         infinity},
        {"far beyond", finite(true, 5000, top_bit), -infinity},
        {"smallest normal", finite(false, -1022, top_bit), 0x1p-1022},
        {"a subnormal keeps fewer bits", finite(false, -1024, top_bit | 0x3ffU),
         0x1p-1024},
        {"subnormal tie, odd goes up",
         finite(false, -1070, top_bit | (top_bit >> 4U) | (top_bit >> 5U)),
         0x1p-1070 + 0x1p-1073},
        {"smallest subnormal", finite(false, -1074, top_bit), 0x1p-1074},
        {"half the smallest: tie to 0", finite(false, -1075, top_bit), 0.0},
        {"above half the smallest", finite(false, -1075, top_bit | 1U),
         0x1p-1074},
        {"far below", finite(true, -3000, top_bit), -0.0},
    };
    for (const store_case& c : cases) {
        // A normal double drops the low 11 of the 64 bits, so 0x400 is half a unit. Below 2^-1022
        // more are dropped: at 2^-1075 with the last bit set, rounding to 53 bits first would
        // leave a tie and give 0 instead of 2^-1074.
        const double stored = soft_store(c.value);
        EXPECT_EQ(stored, c.stored) << c.what;
        // -0.0 equals 0.0, so only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(stored), std::signbit(c.stored)) << c.what;
    }
    // A NaN equals nothing, itself included, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(
        soft_store(soft_add(soft_widen(infinity), soft_widen(-infinity)))));
}

TEST(SoftExtended, WidensEveryKindOfDouble)
{
    const double values[] = {
        0.0,         -0.0,
        1.0,         -2.5,
        0.01,        DBL_MAX,
        -DBL_MIN,    0x1p-1074,
        0x1.8p-1060, std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        const double back = soft_store(soft_widen(value));
        EXPECT_EQ(back, value);
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    // Subnormal in a double, this value is widened to a full significand with its top bit set.
    const soft_extended tiny = soft_widen(0x1p-1074);
    EXPECT_EQ(tiny.exponent, -1074);
    EXPECT_EQ(tiny.significand, top_bit);
}

// 2^64 - 1 squared is 2^128 - 2^65 + 1: every column carries.
TEST(SoftExtended, PortableMultiplyGivesTheFullProduct)
{
    const std::uint64_t all_ones = ~std::uint64_t{0};
    const uint128 square = multiply_64x64_portable(all_ones, all_ones);
    EXPECT_EQ(square.high, all_ones - 1U);
    EXPECT_EQ(square.low, 1U);
    const uint128 mixed = multiply_64x64_portable(0x100000000U, 0x100000000U);
    EXPECT_EQ(mixed.high, 1U);
    EXPECT_EQ(mixed.low, 0U);

    std::mt19937_64 random(64);
    for (int i = 0; i < 1000000; ++i) {
        // Shifts of 0 to 63 vary the operands' lengths; unshifted draws would almost never have an
        // empty upper half.
        const std::uint64_t a = random() >> (random() % 64U);
        const std::uint64_t b = random() >> (random() % 64U);
        const uint128 portable = multiply_64x64_portable(a, b);
        const uint128 product = multiply_64x64(a, b);
        ASSERT_EQ(portable.high, product.high) << a << " * " << b;
        ASSERT_EQ(portable.low, product.low) << a << " * " << b;
#if defined(__SIZEOF_INT128__)
        __extension__ using wide = unsigned __int128;
        // Widening one operand first keeps the product from wrapping at 64 bits.
        const wide exact = static_cast<wide>(a) * b;
        ASSERT_EQ(portable.high, static_cast<std::uint64_t>(exact >> 64U));
        ASSERT_EQ(portable.low, static_cast<std::uint64_t>(exact));
#endif
    }
}

} // namespace
