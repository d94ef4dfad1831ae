// The pieces of binary floating point in integers that every operation of
// the integer extended arithmetic shares, each written once: a 128-bit
// integer and its shifts, the 64x64-bit product, leading zeros, the
// rounding increment for round-to-nearest-even, and the bits of a double
// taken apart and put together.
#ifndef STUDYLOAN_SOFT_FLOAT_PRIMITIVES_H
#define STUDYLOAN_SOFT_FLOAT_PRIMITIVES_H

#include "force_inline.h"

#include <cstdint>
#include <cstring>

namespace soft_float {

// ---- 128-bit integers ------------------------------------------------------

// An unsigned 128-bit integer in two halves.
struct uint128 {
    std::uint64_t high;
    std::uint64_t low;
};

STUDYLOAN_INLINE bool is_zero(uint128 x)
{
    return (x.high | x.low) == 0;
}

STUDYLOAN_INLINE int leading_zeros_64(std::uint64_t x)
{
#if defined(__GNUC__) && !defined(STUDYLOAN_NO_BUILTINS)
    return x == 0 ? 64 : __builtin_clzll(x);
#else
    int count = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 63U;
         (x & bit) == 0 && bit != 0; bit >>= 1U) {
        ++count;
    }
    return count;
#endif
}

STUDYLOAN_INLINE int leading_zeros(uint128 x)
{
    return x.high != 0 ? leading_zeros_64(x.high)
                       : 64 + leading_zeros_64(x.low);
}

STUDYLOAN_INLINE uint128 shift_left(uint128 x, int count)
{
    if (count == 0) {
        return x;
    }
    if (count >= 64) {
        return {x.low << static_cast<unsigned>(count - 64), 0};
    }
    const auto n = static_cast<unsigned>(count);
    return {(x.high << n) | (x.low >> (64U - n)), x.low << n};
}

// Shifts right, folding every bit shifted out into bit 0 (the sticky bit),
// so that rounding still sees whether anything nonzero lay below.
STUDYLOAN_INLINE uint128 shift_right_jamming(uint128 x, std::int64_t count)
{
    if (count == 0) {
        return x;
    }
    if (count >= 128) {
        return {0, is_zero(x) ? 0U : 1U};
    }
    const auto n = static_cast<unsigned>(count);
    uint128 shifted{};
    std::uint64_t lost = 0;
    if (n >= 64) {
        shifted = {0, n == 64 ? x.high : x.high >> (n - 64U)};
        lost = x.low | (n == 64 ? 0 : x.high << (128U - n));
    } else {
        shifted = {x.high >> n, (x.low >> n) | (x.high << (64U - n))};
        lost = x.low << (64U - n);
    }
    shifted.low |= lost != 0 ? 1U : 0U;
    return shifted;
}

STUDYLOAN_INLINE uint128 add(uint128 a, uint128 b)
{
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1U : 0U), low};
}

// a - b for a >= b.
STUDYLOAN_INLINE uint128 subtract(uint128 a, uint128 b)
{
    return {a.high - b.high - (a.low < b.low ? 1U : 0U), a.low - b.low};
}

// The full product of two 64-bit integers from 32-bit halves. The product
// below uses it where the compiler has no 128-bit type.
STUDYLOAN_INLINE uint128 multiply_64x64_portable(std::uint64_t a,
                                                 std::uint64_t b)
{
    const std::uint64_t mask = 0xffffffffU;
    const std::uint64_t a_low = a & mask;
    const std::uint64_t a_high = a >> 32U;
    const std::uint64_t b_low = b & mask;
    const std::uint64_t b_high = b >> 32U;

    const std::uint64_t low_low = a_low * b_low;
    const std::uint64_t low_high = a_low * b_high;
    const std::uint64_t high_low = a_high * b_low;
    const std::uint64_t high_high = a_high * b_high;

    // The middle column, with its carries, never exceeds 64 bits.
    const std::uint64_t middle =
        (low_low >> 32U) + (low_high & mask) + (high_low & mask);
    return {high_high + (low_high >> 32U) + (high_low >> 32U) + (middle >> 32U),
            (middle << 32U) | (low_low & mask)};
}

// The full product of two 64-bit integers: with the compiler's 128-bit type
// where it has one (unless STUDYLOAN_NO_BUILTINS asks for the portable
// code).
STUDYLOAN_INLINE uint128 multiply_64x64(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__) && !defined(STUDYLOAN_NO_BUILTINS)
    __extension__ using wide = unsigned __int128;
    const wide product = static_cast<wide>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64U),
            static_cast<std::uint64_t>(product)};
#else
    return multiply_64x64_portable(a, b);
#endif
}

// ---- Rounding --------------------------------------------------------------

// What rounding to nearest, ties to even, adds to the bits kept: 1 when the
// first bit dropped (round_bit) is set and either any bit below it
// (sticky) or the last bit kept is set. Computed without a branch: the
// bits are close to random.
STUDYLOAN_INLINE std::uint64_t nearest_even_increment(std::uint64_t kept,
                                                      std::uint64_t round_bit,
                                                      std::uint64_t sticky)
{
    return round_bit & (sticky | (kept & 1U));
}

// ---- The bits of a double --------------------------------------------------

constexpr int double_fraction_bits = 52;
constexpr std::int32_t double_bias = 1023;
constexpr std::int32_t double_special_exponent = 0x7ff; // infinities, NaNs
constexpr std::uint64_t double_fraction_mask =
    (std::uint64_t{1} << double_fraction_bits) - 1U;
constexpr std::uint64_t double_sign_bit = std::uint64_t{1} << 63U;

// A double's fields as they are stored.
struct double_fields {
    bool negative;
    std::int32_t biased_exponent; // 0 for zeros and subnormals
    std::uint64_t fraction;       // the 52 bits below the leading one
};

STUDYLOAN_INLINE double_fields unpack_double(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {(bits >> 63U) != 0,
            static_cast<std::int32_t>((bits >> double_fraction_bits) & 0x7ffU),
            bits & double_fraction_mask};
}

// The double whose stored bits these are.
STUDYLOAN_INLINE double pack_double(std::uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace soft_float

#endif
