#include "whole_cents.h"

#include <cmath>

// The double nearest `cents` hundredths, as reading "k.kk" gives, whatever
// the machine: a plain division may be done at extended precision and
// rounded twice (x87). Long division in integers instead: the quotient
// k x 2^s / 100 to 53 bits, then rounded to nearest even by its remainder.
double amount_of_cents(double cents)
{
    const auto whole = static_cast<std::uint64_t>(cents);
    if (whole == 0) {
        return 0.0;
    }
    // k = 100 q + r, so k x 2^s = 100 (q x 2^s) + r x 2^s, where r x 2^s
    // stays below k x 2^s, below 2^60.
    constexpr std::uint64_t hundred = 100;
    constexpr std::uint64_t top_bit = std::uint64_t{1} << 52U;
    const std::uint64_t whole_hundreds = whole / hundred;
    const std::uint64_t rest = whole % hundred;
    // The quotient has 53 bits for the smallest s with k x 2^s >= 100 x
    // 2^52: 59 - b or 60 - b for k of b bits.
    int bits = 0;
    std::frexp(cents, &bits);
    auto shift = static_cast<unsigned>(59 - bits);
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    for (;;) {
        const std::uint64_t shifted_rest = rest << shift;
        quotient = (whole_hundreds << shift) + shifted_rest / hundred;
        remainder = shifted_rest % hundred;
        if (quotient >= top_bit) {
            break;
        }
        ++shift;
    }
    // Rounding up may carry the quotient to 2^53, still exact.
    const bool above_half = 2 * remainder > hundred;
    const bool tie = 2 * remainder == hundred;
    if (above_half || (tie && (quotient & 1U) != 0)) {
        ++quotient;
    }
    return std::ldexp(static_cast<double>(quotient), -static_cast<int>(shift));
}

// The cents of a payment counted whole: its exact value times 100, rounded
// to the nearest whole number, halves away from zero. The double's
// significand times 100 has at most 60 bits, so the division by its power
// of two is exact in 64-bit integers.
std::optional<std::uint64_t> whole_cents_of(double amount)
{
    if (!std::isfinite(amount)) {
        return std::nullopt;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(amount), &exponent);
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // amount = significand / 2^shift
    if (shift <= 0) {
        return std::nullopt; // 2^52 or more: far beyond 2^53 cents
    }
    const std::uint64_t hundredfold = significand * 100U;
    if (shift >= 64) {
        return 0; // below 2^-10 of a cent
    }
    const std::uint64_t whole = hundredfold >> static_cast<unsigned>(shift);
    const std::uint64_t rest =
        hundredfold & ((std::uint64_t{1} << static_cast<unsigned>(shift)) - 1U);
    const std::uint64_t half = std::uint64_t{1}
                               << static_cast<unsigned>(shift - 1);
    const std::uint64_t cents = whole + (rest >= half ? 1U : 0U);
    if (cents >= max_whole_cents) {
        return std::nullopt;
    }
    return cents;
}

// cents x (10000 + rise) / 10000 to the nearest whole cent, halves up, in
// integers: split so that no product passes 2^63 (cents below 2^53).
std::uint64_t risen_cents(std::uint64_t cents, int rise_hundredths)
{
    constexpr std::uint64_t whole = 10000;
    const std::uint64_t factor =
        whole + static_cast<std::uint64_t>(rise_hundredths);
    const std::uint64_t part = (cents % whole) * factor;
    const std::uint64_t rounded_part =
        part / whole + (2 * (part % whole) >= whole ? 1U : 0U);
    return (cents / whole) * factor + rounded_part;
}
