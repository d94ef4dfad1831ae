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

#include <cstdint>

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
// where it has one, otherwise from 32-bit halves.
uint128 multiply_64x64(std::uint64_t a, std::uint64_t b);
// The 32-bit-halves product, always; the one above uses it when the
// compiler has no 128-bit type.
uint128 multiply_64x64_portable(std::uint64_t a, std::uint64_t b);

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
soft_extended round_and_pack(const unrounded& value,
                             const rounding_format& format);

soft_extended soft_widen(double value);
soft_extended soft_add(soft_extended a, soft_extended b);
soft_extended soft_subtract(soft_extended a, soft_extended b);
soft_extended soft_multiply(soft_extended a, soft_extended b);
// Rounds once to the nearest double, with gradual underflow to subnormals,
// overflow to infinity and signed zeros.
double soft_store(soft_extended value);

#endif
