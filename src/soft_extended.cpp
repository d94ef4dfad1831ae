#include "soft_extended.h"

#include <cstring>

namespace {

// ---- 128-bit integer helpers ---------------------------------------------

bool is_zero(uint128 x) { return (x.high | x.low) == 0; }

int leading_zeros_64(std::uint64_t x)
{
#if defined(__GNUC__)
    if (x != 0) {
        return __builtin_clzll(x);
    }
#endif
    int count = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 63U; bit != 0 && (x & bit) == 0;
         bit >>= 1U) {
        ++count;
    }
    return count;
}

int leading_zeros(uint128 x)
{
    return x.high != 0 ? leading_zeros_64(x.high)
                       : 64 + leading_zeros_64(x.low);
}

uint128 shift_left(uint128 x, int count)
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
uint128 shift_right_jamming(uint128 x, std::int64_t count)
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

uint128 add(uint128 a, uint128 b)
{
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1U : 0U), low};
}

// a - b for a >= b.
uint128 subtract(uint128 a, uint128 b)
{
    return {a.high - b.high - (a.low < b.low ? 1U : 0U), a.low - b.low};
}

bool bit_set(uint128 x, int index)
{
    return index >= 64 ? ((x.high >> static_cast<unsigned>(index - 64)) & 1U) != 0
                       : ((x.low >> static_cast<unsigned>(index)) & 1U) != 0;
}

// Whether any of the bits below `index` is set.
bool any_below(uint128 x, int index)
{
    if (index <= 0) {
        return false;
    }
    if (index >= 64) {
        const int high_bits = index - 64;
        const std::uint64_t high_mask =
            high_bits == 0 ? 0 : (~std::uint64_t{0}) >> static_cast<unsigned>(64 - high_bits);
        return x.low != 0 || (x.high & high_mask) != 0;
    }
    return (x.low & ((std::uint64_t{1} << static_cast<unsigned>(index)) - 1U)) != 0;
}

// ---- Values ---------------------------------------------------------------

soft_extended zero_value(bool negative)
{
    return {soft_class::zero, negative, 0, 0};
}

soft_extended infinite_value(bool negative)
{
    return {soft_class::infinite, negative, 0, 0};
}

soft_extended not_a_number_value()
{
    return {soft_class::not_a_number, false, 0, 0};
}

soft_extended negated(soft_extended x)
{
    x.negative = !x.negative;
    return x;
}

// |a| < |b| for finite values.
bool smaller_magnitude(const soft_extended& a, const soft_extended& b)
{
    return a.exponent != b.exponent ? a.exponent < b.exponent
                                    : a.significand < b.significand;
}

// Significands are placed at bits 125 to 62 of a 128-bit integer: two bits
// of headroom for a carry, and 62 bits below in which an aligned operand
// keeps every bit it has unless the exponents differ by more than 62.
constexpr int aligned_shift = 62;
constexpr std::int32_t aligned_exponent_offset = 2;

uint128 aligned(std::uint64_t significand)
{
    return shift_left({0, significand}, aligned_shift);
}

// a + b or a - b of finite values, `a` the larger in magnitude and giving
// the result's sign.
soft_extended add_aligned(const soft_extended& larger,
                          const soft_extended& smaller, bool subtract_them)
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

} // namespace

uint128 multiply_64x64_portable(std::uint64_t a, std::uint64_t b)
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

uint128 multiply_64x64(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__) && !defined(STUDYLOAN_PORTABLE_MULTIPLY)
    __extension__ using wide = unsigned __int128;
    const wide product = static_cast<wide>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64U),
            static_cast<std::uint64_t>(product)};
#else
    return multiply_64x64_portable(a, b);
#endif
}

soft_extended round_and_pack(const unrounded& value,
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
        // Bit 127 - kept_bits is the first bit dropped: the rounding bit.
        const int dropped = static_cast<int>(128 - kept_bits);
        kept = kept_bits == 0 ? 0
                              : significand.high >> static_cast<unsigned>(dropped - 64);
        const bool round_bit = bit_set(significand, dropped - 1);
        const bool sticky = any_below(significand, dropped - 1);
        if (round_bit && (sticky || (kept & 1U) != 0)) {
            // The carry may reach a new binade; the value stays exact.
            ++kept;
            if (kept == 0) { // all 64 bits carried out
                kept = std::uint64_t{1} << 63U;
                ++lowest_exponent;
            }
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

soft_extended soft_widen(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63U) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52U) & 0x7ffU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52U) - 1U);

    if (biased == 0x7ff) {
        return fraction != 0 ? not_a_number_value() : infinite_value(negative);
    }
    if (biased == 0) {
        if (fraction == 0) {
            return zero_value(negative);
        }
        // Subnormal: fraction x 2^-1074, normalised.
        const int leading = leading_zeros_64(fraction);
        return {soft_class::finite, negative, -1011 - leading,
                fraction << static_cast<unsigned>(leading)};
    }
    return {soft_class::finite, negative, biased - 1023,
            ((std::uint64_t{1} << 52U) | fraction) << 11U};
}

soft_extended soft_add(soft_extended a, soft_extended b)
{
    if (a.kind == soft_class::not_a_number || b.kind == soft_class::not_a_number) {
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
        return zero_value(false); // x - x is +0 when rounding to nearest
    }
    return smaller_magnitude(a, b) ? add_aligned(b, a, subtract_them)
                                   : add_aligned(a, b, subtract_them);
}

soft_extended soft_subtract(soft_extended a, soft_extended b)
{
    return soft_add(a, negated(b));
}

soft_extended soft_multiply(soft_extended a, soft_extended b)
{
    const bool negative = a.negative != b.negative;
    if (a.kind == soft_class::not_a_number || b.kind == soft_class::not_a_number) {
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

double soft_store(soft_extended value)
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
                const auto biased = static_cast<std::uint64_t>(rounded.exponent + 1023);
                bits |= (biased << 52U) |
                        ((rounded.significand >> 11U) & ((std::uint64_t{1} << 52U) - 1U));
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
