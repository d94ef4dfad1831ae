// The model's four assignments on the integer extended arithmetic, each
// fused into one operation:
//
//   soft_store_sum(a, b)               store(add(widen(a), widen(b)))
//   soft_store_difference(a, b)        store(subtract(widen(a), widen(b)))
//   soft_store_product(g, d)           store(multiply(g, widen(d)))
//   soft_store_sum_product(a, b, g)    store(multiply(add(widen(a), widen(b)),
//   g))
//
// Why they exist: composed, each assignment unpacks its doubles into
// extended values, normalises and rounds every intermediate result through
// the general round_and_pack, and packs and unpacks again; that made the
// integer arithmetic several times slower than the hardware on the model's
// hottest path. Fused, the operands are unpacked once and the exact result
// is rounded to 64 bits and then to a double in one pass.
//
// What they share with the operations (soft_extended.h): the integer
// primitives and the one rounding increment for nearest-even
// (soft_float_primitives.h). Each gives bit for bit what its composition
// gives, which the differential tests check against both the composition
// and the x87 type; special operands (zeros, infinities, NaNs) take the
// composition itself.
#ifndef STUDYLOAN_SOFT_EXTENDED_FUSED_H
#define STUDYLOAN_SOFT_EXTENDED_FUSED_H

#include "soft_extended.h"

#include <cstdint>

namespace soft_float {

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
    const double_fields fields = unpack_double(value);
    out.negative = fields.negative;
    if (fields.biased_exponent == double_special_exponent ||
        (fields.biased_exponent == 0 && fields.fraction == 0)) {
        return false;
    }
    out.exponent = fields.biased_exponent == 0
                       ? 1 - double_bias
                       : fields.biased_exponent - double_bias;
    out.significand =
        fields.biased_exponent == 0
            ? fields.fraction
            : fields.fraction | (std::uint64_t{1} << double_fraction_bits);
    return true;
}

// round_and_pack at 64 bits for a nonzero exact result of operands that
// came from doubles: those never leave the extended exponent range, so the
// range checks, and their cost on the model's path, fall away.
STUDYLOAN_INLINE soft_extended round_to_64_bits(const unrounded& value)
{
    // (The low bit set changes no count of a nonzero value, and keeps the
    // shift in range for any.)
    const int leading =
        leading_zeros({value.significand.high, value.significand.low | 1U});
    const uint128 shifted = shift_left(value.significand, leading);
    std::uint64_t kept = shifted.high;
    const std::uint64_t rest = shifted.low;
    const std::uint64_t increment =
        nearest_even_increment(kept, rest >> 63U, (rest << 1U) != 0 ? 1U : 0U);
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
    std::uint64_t bits = value.negative ? double_sign_bit : 0U;
    // Bits of the 64 dropped: 11, more below the smallest normal binade.
    const bool subnormal = value.exponent < double_format.min_exponent;
    const std::int64_t dropped =
        11 + (subnormal
                  ? std::int64_t{double_format.min_exponent} - value.exponent
                  : 0);
    // Beyond 64 the value is below half the smallest subnormal: zero.
    if (dropped <= 64) {
        const auto below = static_cast<unsigned>(dropped - 1); // 10 to 63
        const std::uint64_t from_round_bit = value.significand >> below;
        std::uint64_t kept = from_round_bit >> 1U;
        const std::uint64_t sticky =
            (value.significand & ((std::uint64_t{1} << below) - 1U)) != 0 ? 1U
                                                                          : 0U;
        kept += nearest_even_increment(kept, from_round_bit & 1U, sticky);
        if (subnormal) {
            // A carry into 2^52 gives the smallest normal, as it should.
            bits |= kept;
        } else if (value.exponent > double_format.max_exponent) {
            bits |= std::uint64_t{double_special_exponent}
                    << double_fraction_bits; // infinity
        } else {
            // kept is 2^52 to 2^53; added to the exponent field less one, a
            // carry into 2^53 moves on to the next binade, and out of the
            // largest one to the bits of infinity.
            const std::uint64_t field =
                static_cast<std::uint64_t>(std::int64_t{value.exponent} +
                                           double_bias - 1)
                << double_fraction_bits;
            bits |= field + kept;
        }
    }
    return pack_double(bits);
}

// a + b exactly, a and b finite and nonzero; a zero significand when the
// sum is zero.
STUDYLOAN_INLINE unrounded exact_sum(const unpacked_double& a,
                                     const unpacked_double& b)
{
    const bool a_larger = a.exponent != b.exponent
                              ? a.exponent > b.exponent
                              : a.significand >= b.significand;
    const unpacked_double& larger = a_larger ? a : b;
    const unpacked_double& smaller = a_larger ? b : a;
    // The significands at bits 116 and below, 64 bits below them for an
    // aligned operand, whatever falls further folded into bit 0.
    const uint128 x{larger.significand, 0};
    const uint128 y =
        shift_right_jamming({smaller.significand, 0},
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

STUDYLOAN_INLINE double soft_store_sum(double a, double b)
{
    unpacked_double x{};
    unpacked_double y{};
    if (unpack_finite(a, x) && unpack_finite(b, y)) {
        const unrounded sum = exact_sum(x, y);
        if (!is_zero(sum.significand)) {
            return round_to_double(round_to_64_bits(sum));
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
    unpacked_double y{};
    if (growth.kind != soft_class::finite || !unpack_finite(d, y)) {
        return soft_store(soft_multiply(growth, soft_widen(d)));
    }
    return round_to_double(product_at_64_bits(growth, widened(y)));
}

STUDYLOAN_INLINE double soft_store_sum_product(double a, double b,
                                               soft_extended growth)
{
    unpacked_double x{};
    unpacked_double y{};
    if (growth.kind == soft_class::finite && unpack_finite(a, x) &&
        unpack_finite(b, y)) {
        const unrounded sum = exact_sum(x, y);
        if (!is_zero(sum.significand)) {
            return round_to_double(
                product_at_64_bits(round_to_64_bits(sum), growth));
        }
    }
    return soft_store(
        soft_multiply(soft_add(soft_widen(a), soft_widen(b)), growth));
}

} // namespace soft_float

#endif
