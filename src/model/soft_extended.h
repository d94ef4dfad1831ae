// Binary floating point with a 64-bit significand in plain integer
// arithmetic, for machines whose long double is not the x87 extended type
// (64-bit ARM has 113 bits, Apple Silicon and MSVC plain doubles). It gives
// bit for bit what the x87 type gives: the same precision, the same
// round-to-nearest-even and the same exponent range.
//
// Built like a software floating-point library: each operation computes its
// exact result, or an exact significand with any lower bits folded into a
// sticky bit, and hands it to one shared rounding routine, round_and_pack.
// The integer pieces they share are in soft_float_primitives.h; the
// model's assignments, fused for speed, in soft_extended_fused.h.
#ifndef STUDYLOAN_SOFT_EXTENDED_H
#define STUDYLOAN_SOFT_EXTENDED_H

#include "soft_float_primitives.h"

#include <cstdint>

namespace soft_float {

enum class soft_class : std::uint8_t { zero, finite, infinite, not_a_number };

struct soft_extended {
    soft_class kind;
    bool negative;
    // For finite values: value = significand x 2^(exponent - 63), with bit
    // 63 of the significand set.
    std::int32_t exponent;
    std::uint64_t significand;
};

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

// ---- The one rounding routine ----------------------------------------------

// Rounds to nearest, ties to even, at the format's precision.
STUDYLOAN_INLINE soft_extended round_and_pack(const unrounded& value,
                                              const rounding_format& format)
{
    if (is_zero(value.significand)) {
        return zero_value(value.negative);
    }
    // Normalise: the leading one at bit 127, so that the value lies in
    // [2^exponent, 2^(exponent + 1)).
    const int leading = leading_zeros(value.significand);
    const uint128 significand = shift_left(value.significand, leading);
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
        const std::uint64_t increment = nearest_even_increment(
            kept, rest >> 63U, (rest << 1U) != 0 ? 1U : 0U);
        kept += increment;
        if (kept < increment) {
            // All 64 bits carried out into a new binade.
            kept = std::uint64_t{1} << 63U;
            ++lowest_exponent;
        }
    }
    // Otherwise the value is below half the smallest step: it rounds to 0.

    if (kept == 0) {
        return zero_value(value.negative);
    }
    const int kept_leading = leading_zeros_64(kept);
    const std::int64_t result_exponent = lowest_exponent + 63 - kept_leading;
    if (result_exponent > format.max_exponent) {
        return infinite_value(value.negative);
    }
    return {soft_class::finite, value.negative,
            static_cast<std::int32_t>(result_exponent),
            kept << static_cast<unsigned>(kept_leading)};
}

// ---- The operations --------------------------------------------------------

STUDYLOAN_INLINE soft_extended soft_widen(double value)
{
    const double_fields fields = unpack_double(value);
    if (fields.biased_exponent == double_special_exponent) {
        return fields.fraction != 0 ? not_a_number_value()
                                    : infinite_value(fields.negative);
    }
    if (fields.biased_exponent == 0) {
        if (fields.fraction == 0) {
            return zero_value(fields.negative);
        }
        // Subnormal: fraction x 2^-1074, normalised.
        const int leading = leading_zeros_64(fields.fraction);
        return {soft_class::finite, fields.negative, -1011 - leading,
                fields.fraction << static_cast<unsigned>(leading)};
    }
    return {soft_class::finite, fields.negative,
            fields.biased_exponent - double_bias,
            ((std::uint64_t{1} << double_fraction_bits) | fields.fraction)
                << 11U};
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

STUDYLOAN_INLINE soft_extended soft_add(soft_extended a, soft_extended b)
{
    if (a.kind == soft_class::not_a_number ||
        b.kind == soft_class::not_a_number) {
        return not_a_number_value();
    }
    if (a.kind == soft_class::infinite) {
        if (b.kind == soft_class::infinite && a.negative != b.negative) {
            return not_a_number_value();
        }
        return a;
    }
    if (b.kind == soft_class::infinite) {
        return b;
    }
    if (a.kind == soft_class::zero) {
        // Rounding to nearest, +0 + -0 is +0.
        return b.kind == soft_class::zero ? zero_value(a.negative && b.negative)
                                          : b;
    }
    if (b.kind == soft_class::zero) {
        return a;
    }

    const bool subtract_them = a.negative != b.negative;
    if (subtract_them && a.exponent == b.exponent &&
        a.significand == b.significand) {
        // x - x is +0 when rounding to nearest.
        return zero_value(false);
    }
    return smaller_magnitude(a, b) ? add_aligned(b, a, subtract_them)
                                   : add_aligned(a, b, subtract_them);
}

STUDYLOAN_INLINE soft_extended soft_subtract(soft_extended a, soft_extended b)
{
    b.negative = !b.negative;
    return soft_add(a, b);
}

STUDYLOAN_INLINE soft_extended soft_multiply(soft_extended a, soft_extended b)
{
    const bool negative = a.negative != b.negative;
    if (a.kind == soft_class::not_a_number ||
        b.kind == soft_class::not_a_number) {
        return not_a_number_value();
    }
    if (a.kind == soft_class::infinite || b.kind == soft_class::infinite) {
        if (a.kind == soft_class::zero || b.kind == soft_class::zero) {
            return not_a_number_value();
        }
        return infinite_value(negative);
    }
    if (a.kind == soft_class::zero || b.kind == soft_class::zero) {
        return zero_value(negative);
    }
    // The exact product of the significands; its value is
    // product x 2^(a.exponent - 63 + b.exponent - 63).
    const uint128 product = multiply_64x64(a.significand, b.significand);
    return round_and_pack({negative, a.exponent + b.exponent + 1, product},
                          extended_format);
}

// Rounds once to the nearest double, with gradual underflow to subnormals,
// overflow to infinity and signed zeros.
STUDYLOAN_INLINE double soft_store(soft_extended value)
{
    constexpr std::uint64_t infinity_field =
        std::uint64_t{double_special_exponent} << double_fraction_bits;
    std::uint64_t bits = value.negative ? double_sign_bit : 0U;
    if (value.kind == soft_class::not_a_number) {
        bits = 0x7ff8000000000000U;
    } else if (value.kind == soft_class::infinite) {
        bits |= infinity_field;
    } else if (value.kind == soft_class::finite) {
        const soft_extended rounded = round_and_pack(
            {value.negative, value.exponent, {value.significand, 0}},
            double_format);
        if (rounded.kind == soft_class::infinite) {
            bits |= infinity_field;
        } else if (rounded.kind == soft_class::finite) {
            if (rounded.exponent >= double_format.min_exponent) {
                const auto biased = static_cast<std::uint64_t>(
                    std::int64_t{rounded.exponent} + double_bias);
                bits |= (biased << double_fraction_bits) |
                        ((rounded.significand >> 11U) & double_fraction_mask);
            } else {
                // Subnormal: the significand in units of 2^-1074.
                bits |= rounded.significand >>
                        static_cast<unsigned>(11 + double_format.min_exponent -
                                              rounded.exponent);
            }
        }
    }
    return pack_double(bits);
}

} // namespace soft_float

#endif
