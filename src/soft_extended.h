// Binary floating point with a 64-bit significand in plain integer
// arithmetic, for machines whose long double is not the x87 extended type
// (64-bit ARM has 113 bits, Apple Silicon and MSVC plain doubles). It gives
// bit for bit what the x87 type gives: the same precision, the same
// round-to-nearest-even and the same exponent range.
//
// Built like a software floating-point library: each operation computes its
// exact result, or an exact significand with any lower bits folded into a
// sticky bit, and hands it to one shared rounding routine, round_and_pack.
#ifndef STUDYLOAN_SOFT_EXTENDED_H
#define STUDYLOAN_SOFT_EXTENDED_H

#include "force_inline.h"

#include <cstdint>
#include <cstring>

enum class soft_class : std::uint8_t { zero, finite, infinite, not_a_number };

struct soft_extended {
    soft_class kind;
    bool negative;
    // For finite values: value = significand x 2^(exponent - 63), with bit
    // 63 of the significand set.
    std::int32_t exponent;
    std::uint64_t significand;
};

// An unsigned 128-bit integer in two halves.
struct uint128 {
    std::uint64_t high;
    std::uint64_t low;
};

// The full product of two 64-bit integers: with the compiler's 128-bit type
// where it has one (unless STUDYLOAN_NO_BUILTINS asks for the portable
// code), otherwise from 32-bit halves.
STUDYLOAN_INLINE uint128 multiply_64x64(std::uint64_t a, std::uint64_t b);
// The 32-bit-halves product, always; the one above uses it when the
// compiler has no 128-bit type.
STUDYLOAN_INLINE uint128 multiply_64x64_portable(std::uint64_t a,
                                                 std::uint64_t b);

// A result before rounding: value = significand x 2^(exponent - 127), with
// any nonzero bits below bit 0 already folded into bit 0.
struct unrounded {
    bool negative;
    std::int32_t exponent;
    uint128 significand;
};

// Where a format rounds: its significand bits and the exponents of its
// smallest and largest normal binades. Below the smallest, precision shrinks
// gradually; above the largest, values become infinite.
struct rounding_format {
    int precision;
    std::int32_t min_exponent;
    std::int32_t max_exponent;
};

constexpr rounding_format extended_format{64, -16382, 16383};
constexpr rounding_format double_format{53, -1022, 1023};

// Rounds to nearest, ties to even, at the format's precision.
STUDYLOAN_INLINE soft_extended round_and_pack(const unrounded& value,
                                              const rounding_format& format);

STUDYLOAN_INLINE soft_extended soft_widen(double value);
STUDYLOAN_INLINE soft_extended soft_add(soft_extended a, soft_extended b);
STUDYLOAN_INLINE soft_extended soft_subtract(soft_extended a, soft_extended b);
STUDYLOAN_INLINE soft_extended soft_multiply(soft_extended a, soft_extended b);
// Rounds once to the nearest double, with gradual underflow to subnormals,
// overflow to infinity and signed zeros.
STUDYLOAN_INLINE double soft_store(soft_extended value);

// The model's assignments, each fused into one operation: the operands are
// unpacked once and the exact result is rounded to 64 bits and then to a
// double in one pass. Each gives bit for bit what its composition of the
// operations above gives; special operands (zeros, infinities, NaNs) take
// that composition.
//   soft_store_sum(a, b)                 store(add(widen(a), widen(b)))
//   soft_store_difference(a, b)          store(subtract(widen(a), widen(b)))
//   soft_store_product(g, d)             store(multiply(g, widen(d)))
//   soft_store_sum_product(a, b, g)      store(multiply(add(widen(a), widen(b)), g))
STUDYLOAN_INLINE double soft_store_sum(double a, double b);
STUDYLOAN_INLINE double soft_store_difference(double a, double b);
STUDYLOAN_INLINE double soft_store_product(soft_extended growth, double d);
STUDYLOAN_INLINE double soft_store_sum_product(double a, double b,
                                               soft_extended growth);

// ---- Definitions ----------------------------------------------------------

namespace soft_detail {

// ---- 128-bit integer helpers ---------------------------------------------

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

// Shifts right, folding every bit shifted out into bit 0, so that rounding
// still sees whether anything nonzero lay below.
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

// ---- Values ---------------------------------------------------------------

STUDYLOAN_INLINE soft_extended zero_value(bool negative)
{
    return {soft_class::zero, negative, 0, 0};
}

STUDYLOAN_INLINE soft_extended infinite_value(bool negative)
{
    return {soft_class::infinite, negative, 0, 0};
}

STUDYLOAN_INLINE soft_extended not_a_number_value()
{
    return {soft_class::not_a_number, false, 0, 0};
}

STUDYLOAN_INLINE soft_extended negated(soft_extended x)
{
    x.negative = !x.negative;
    return x;
}

// |a| < |b| for finite values.
STUDYLOAN_INLINE bool smaller_magnitude(const soft_extended& a,
                                        const soft_extended& b)
{
    return a.exponent != b.exponent ? a.exponent < b.exponent
                                    : a.significand < b.significand;
}

// Significands are placed at bits 125 to 62 of a 128-bit integer: two bits
// of headroom for a carry, and 62 bits below in which an aligned operand
// keeps every bit it has unless the exponents differ by more than 62.
constexpr int aligned_shift = 62;
constexpr std::int32_t aligned_exponent_offset = 2;

STUDYLOAN_INLINE uint128 aligned(std::uint64_t significand)
{
    return shift_left({0, significand}, aligned_shift);
}

// a + b or a - b of finite values, `a` the larger in magnitude and giving
// the result's sign.
STUDYLOAN_INLINE soft_extended add_aligned(const soft_extended& larger,
                                           const soft_extended& smaller,
                                           bool subtract_them)
{
    const uint128 a = aligned(larger.significand);
    const uint128 b =
        shift_right_jamming(aligned(smaller.significand),
                            std::int64_t{larger.exponent} - smaller.exponent);
    const uint128 sum = subtract_them ? subtract(a, b) : add(a, b);
    return round_and_pack(
        {larger.negative, larger.exponent + aligned_exponent_offset, sum},
        extended_format);
}

} // namespace soft_detail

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

STUDYLOAN_INLINE soft_extended round_and_pack(const unrounded& value,
                                              const rounding_format& format)
{
    if (soft_detail::is_zero(value.significand)) {
        return soft_detail::zero_value(value.negative);
    }
    // Normalise: the leading one at bit 127, so that the value lies in
    // [2^exponent, 2^(exponent + 1)).
    const int leading = soft_detail::leading_zeros(value.significand);
    const uint128 significand =
        soft_detail::shift_left(value.significand, leading);
    const std::int64_t exponent = std::int64_t{value.exponent} - leading;

    // The weight of the last bit kept. Below the smallest normal binade it
    // stays fixed, so fewer bits are kept: gradual underflow.
    std::int64_t lowest_exponent =
        (exponent > format.min_exponent ? exponent : format.min_exponent) -
        format.precision + 1;
    const std::int64_t kept_bits = exponent - lowest_exponent + 1;

    std::uint64_t kept = 0;
    if (kept_bits >= 0) {
        // Split the significand into the bits kept and the rest, the rest
        // left-aligned in 64 bits with anything below folded into bit 0:
        // its top bit is the rounding bit, the others decide a tie.
        const auto spare = static_cast<unsigned>(64 - kept_bits); // 0 to 64
        kept = spare == 64 ? 0 : significand.high >> spare;
        const std::uint64_t rest = spare == 0
                                       ? significand.low
                                       : (significand.high << (64U - spare)) |
                                             (significand.low != 0 ? 1U : 0U);
        // Round up when above half, or at exactly half with an odd last
        // bit. Computed without a branch: the bits are close to random.
        const std::uint64_t round_bit = rest >> 63U;
        const std::uint64_t sticky = (rest << 1U) != 0 ? 1U : 0U;
        const std::uint64_t increment = round_bit & (sticky | (kept & 1U));
        kept += increment;
        if (kept < increment) {
            // All 64 bits carried out into a new binade.
            kept = std::uint64_t{1} << 63U;
            ++lowest_exponent;
        }
    }
    // Otherwise the value is below half the smallest step: it rounds to 0.

    if (kept == 0) {
        return soft_detail::zero_value(value.negative);
    }
    const int kept_leading = soft_detail::leading_zeros_64(kept);
    const std::int64_t result_exponent = lowest_exponent + 63 - kept_leading;
    if (result_exponent > format.max_exponent) {
        return soft_detail::infinite_value(value.negative);
    }
    return {soft_class::finite, value.negative,
            static_cast<std::int32_t>(result_exponent),
            kept << static_cast<unsigned>(kept_leading)};
}

STUDYLOAN_INLINE soft_extended soft_widen(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63U) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52U) & 0x7ffU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52U) - 1U);

    if (biased == 0x7ff) {
        return fraction != 0 ? soft_detail::not_a_number_value()
                             : soft_detail::infinite_value(negative);
    }
    if (biased == 0) {
        if (fraction == 0) {
            return soft_detail::zero_value(negative);
        }
        // Subnormal: fraction x 2^-1074, normalised.
        const int leading = soft_detail::leading_zeros_64(fraction);
        return {soft_class::finite, negative, -1011 - leading,
                fraction << static_cast<unsigned>(leading)};
    }
    return {soft_class::finite, negative, biased - 1023,
            ((std::uint64_t{1} << 52U) | fraction) << 11U};
}

STUDYLOAN_INLINE soft_extended soft_add(soft_extended a, soft_extended b)
{
    if (a.kind == soft_class::not_a_number ||
        b.kind == soft_class::not_a_number) {
        return soft_detail::not_a_number_value();
    }
    if (a.kind == soft_class::infinite) {
        if (b.kind == soft_class::infinite && a.negative != b.negative) {
            return soft_detail::not_a_number_value();
        }
        return a;
    }
    if (b.kind == soft_class::infinite) {
        return b;
    }
    if (a.kind == soft_class::zero) {
        // Rounding to nearest, +0 + -0 is +0.
        return b.kind == soft_class::zero
                   ? soft_detail::zero_value(a.negative && b.negative)
                   : b;
    }
    if (b.kind == soft_class::zero) {
        return a;
    }

    const bool subtract_them = a.negative != b.negative;
    if (subtract_them && a.exponent == b.exponent &&
        a.significand == b.significand) {
        // x - x is +0 when rounding to nearest.
        return soft_detail::zero_value(false);
    }
    return soft_detail::smaller_magnitude(a, b)
               ? soft_detail::add_aligned(b, a, subtract_them)
               : soft_detail::add_aligned(a, b, subtract_them);
}

STUDYLOAN_INLINE soft_extended soft_subtract(soft_extended a, soft_extended b)
{
    return soft_add(a, soft_detail::negated(b));
}

STUDYLOAN_INLINE soft_extended soft_multiply(soft_extended a, soft_extended b)
{
    const bool negative = a.negative != b.negative;
    if (a.kind == soft_class::not_a_number ||
        b.kind == soft_class::not_a_number) {
        return soft_detail::not_a_number_value();
    }
    if (a.kind == soft_class::infinite || b.kind == soft_class::infinite) {
        if (a.kind == soft_class::zero || b.kind == soft_class::zero) {
            return soft_detail::not_a_number_value();
        }
        return soft_detail::infinite_value(negative);
    }
    if (a.kind == soft_class::zero || b.kind == soft_class::zero) {
        return soft_detail::zero_value(negative);
    }
    // The exact product of the significands; its value is
    // product x 2^(a.exponent - 63 + b.exponent - 63).
    const uint128 product = multiply_64x64(a.significand, b.significand);
    return round_and_pack({negative, a.exponent + b.exponent + 1, product},
                          extended_format);
}

STUDYLOAN_INLINE double soft_store(soft_extended value)
{
    std::uint64_t bits = value.negative ? std::uint64_t{1} << 63U : 0U;
    if (value.kind == soft_class::not_a_number) {
        bits = 0x7ff8000000000000U;
    } else if (value.kind == soft_class::infinite) {
        bits |= std::uint64_t{0x7ff} << 52U;
    } else if (value.kind == soft_class::finite) {
        const soft_extended rounded = round_and_pack(
            {value.negative, value.exponent, {value.significand, 0}},
            double_format);
        if (rounded.kind == soft_class::infinite) {
            bits |= std::uint64_t{0x7ff} << 52U;
        } else if (rounded.kind == soft_class::finite) {
            if (rounded.exponent >= double_format.min_exponent) {
                const auto biased = static_cast<std::uint64_t>(
                    std::int64_t{rounded.exponent} + 1023);
                bits |= (biased << 52U) | ((rounded.significand >> 11U) &
                                           ((std::uint64_t{1} << 52U) - 1U));
            } else {
                // Subnormal: the significand in units of 2^-1074.
                bits |= rounded.significand >>
                        static_cast<unsigned>(11 + double_format.min_exponent -
                                              rounded.exponent);
            }
        }
    }
    double result = 0.0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// ---- Fused assignments ---------------------------------------------------------

namespace soft_detail {

// A finite nonzero double as significand x 2^(exponent - 52), the
// significand below 2^53 (its leading one at bit 52 unless subnormal).
struct unpacked_double {
    bool negative;
    std::int32_t exponent;
    std::uint64_t significand;
};

// False for zeros, infinities and NaNs, which the fused operations leave to
// the composed ones.
STUDYLOAN_INLINE bool unpack_finite(double value, unpacked_double& out)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<std::int32_t>((bits >> 52U) & 0x7ffU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52U) - 1U);
    out.negative = (bits >> 63U) != 0;
    if (biased == 0x7ff || (biased == 0 && fraction == 0)) {
        return false;
    }
    out.exponent = biased == 0 ? -1022 : biased - 1023;
    out.significand =
        biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52U);
    return true;
}

// round_and_pack at 64 bits for a nonzero exact result of operands that
// came from doubles: those never leave the extended exponent range, so the
// range checks, and their cost on the model's path, fall away.
STUDYLOAN_INLINE soft_extended round_to_64_bits(const unrounded& value)
{
    // (The low bit set changes no count of a nonzero value, and keeps the
    // shift in range for any.)
    const int leading = leading_zeros(
        {value.significand.high, value.significand.low | 1U});
    const uint128 shifted = shift_left(value.significand, leading);
    std::uint64_t kept = shifted.high;
    const std::uint64_t rest = shifted.low;
    const std::uint64_t round_bit = rest >> 63U;
    const std::uint64_t sticky = (rest << 1U) != 0 ? 1U : 0U;
    const std::uint64_t increment = round_bit & (sticky | (kept & 1U));
    kept += increment;
    std::int32_t exponent = value.exponent - leading;
    if (kept < increment) {
        kept = std::uint64_t{1} << 63U;
        ++exponent;
    }
    return {soft_class::finite, value.negative, exponent, kept};
}

// soft_store for a finite value with its leading one at bit 63, as the
// fused operations give it: the 64-bit significand rounded directly rather
// than through round_and_pack, as these stores are the model's hottest
// path.
STUDYLOAN_INLINE double round_to_double(const soft_extended& value)
{
    std::uint64_t bits = value.negative ? std::uint64_t{1} << 63U : 0U;
    // Bits of the 64 dropped: 11, more below the smallest normal binade.
    const bool subnormal = value.exponent < double_format.min_exponent;
    const std::int64_t dropped =
        11 + (subnormal ? std::int64_t{double_format.min_exponent} -
                              value.exponent
                        : 0);
    // Beyond 64 the value is below half the smallest subnormal: zero.
    if (dropped <= 64) {
        const auto below = static_cast<unsigned>(dropped - 1); // 10 to 63
        const std::uint64_t from_round_bit = value.significand >> below;
        std::uint64_t kept = from_round_bit >> 1U;
        const std::uint64_t round_bit = from_round_bit & 1U;
        const std::uint64_t sticky =
            (value.significand & ((std::uint64_t{1} << below) - 1U)) != 0 ? 1U
                                                                          : 0U;
        kept += round_bit & (sticky | (kept & 1U));
        if (subnormal) {
            // A carry into 2^52 gives the smallest normal, as it should.
            bits |= kept;
        } else if (value.exponent > double_format.max_exponent) {
            bits |= std::uint64_t{0x7ff} << 52U; // infinity
        } else {
            // kept is 2^52 to 2^53; added to the exponent field less one, a
            // carry into 2^53 moves on to the next binade, and out of the
            // largest one to the bits of infinity.
            const std::uint64_t field =
                static_cast<std::uint64_t>(std::int64_t{value.exponent} + 1022)
                << 52U;
            bits |= field + kept;
        }
    }
    double result = 0.0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// a + b exactly, a and b finite and nonzero; a zero significand when the
// sum is zero.
STUDYLOAN_INLINE unrounded exact_sum(const unpacked_double& a,
                                     const unpacked_double& b)
{
    const bool a_larger =
        a.exponent != b.exponent ? a.exponent > b.exponent
                                 : a.significand >= b.significand;
    const unpacked_double& larger = a_larger ? a : b;
    const unpacked_double& smaller = a_larger ? b : a;
    // The significands at bits 116 and below, 64 bits below them for an
    // aligned operand, whatever falls further folded into bit 0.
    const uint128 x{larger.significand, 0};
    const uint128 y = shift_right_jamming(
        {smaller.significand, 0},
        std::int64_t{larger.exponent} - smaller.exponent);
    return {larger.negative, larger.exponent + 11,
            larger.negative != smaller.negative ? subtract(x, y) : add(x, y)};
}

// The exact product of two finite nonzero values, rounded to 64 bits.
STUDYLOAN_INLINE soft_extended product_at_64_bits(const soft_extended& a,
                                                  const soft_extended& b)
{
    return round_to_64_bits({a.negative != b.negative,
                             a.exponent + b.exponent + 1,
                             multiply_64x64(a.significand, b.significand)});
}

// A finite nonzero double with its significand at 64 bits, as soft_widen
// gives it.
STUDYLOAN_INLINE soft_extended widened(const unpacked_double& d)
{
    const int leading = leading_zeros_64(d.significand | 1U);
    return {soft_class::finite, d.negative, d.exponent + 11 - leading,
            d.significand << static_cast<unsigned>(leading)};
}

} // namespace soft_detail

STUDYLOAN_INLINE double soft_store_sum(double a, double b)
{
    soft_detail::unpacked_double x{};
    soft_detail::unpacked_double y{};
    if (soft_detail::unpack_finite(a, x) && soft_detail::unpack_finite(b, y)) {
        const unrounded sum = soft_detail::exact_sum(x, y);
        if (!soft_detail::is_zero(sum.significand)) {
            return soft_detail::round_to_double(
                soft_detail::round_to_64_bits(sum));
        }
    }
    return soft_store(soft_add(soft_widen(a), soft_widen(b)));
}

STUDYLOAN_INLINE double soft_store_difference(double a, double b)
{
    return soft_store_sum(a, -b);
}

STUDYLOAN_INLINE double soft_store_product(soft_extended growth, double d)
{
    soft_detail::unpacked_double y{};
    if (growth.kind != soft_class::finite ||
        !soft_detail::unpack_finite(d, y)) {
        return soft_store(soft_multiply(growth, soft_widen(d)));
    }
    return soft_detail::round_to_double(
        soft_detail::product_at_64_bits(growth, soft_detail::widened(y)));
}

STUDYLOAN_INLINE double soft_store_sum_product(double a, double b,
                                               soft_extended growth)
{
    soft_detail::unpacked_double x{};
    soft_detail::unpacked_double y{};
    if (growth.kind == soft_class::finite && soft_detail::unpack_finite(a, x) &&
        soft_detail::unpack_finite(b, y)) {
        const unrounded sum = soft_detail::exact_sum(x, y);
        if (!soft_detail::is_zero(sum.significand)) {
            return soft_detail::round_to_double(soft_detail::product_at_64_bits(
                soft_detail::round_to_64_bits(sum), growth));
        }
    }
    return soft_store(
        soft_multiply(soft_add(soft_widen(a), soft_widen(b)), growth));
}
#endif
