// The integer extended arithmetic against the x87 extended type, operation
// by operation, on operands aimed at the cases where rounding goes wrong.
#include "soft_extended_fused.h"
#include "test_sizes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

using namespace soft_float;

#if LDBL_MANT_DIG == 64

namespace {

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63U;

long double to_hardware(const soft_extended& x)
{
    long double magnitude = 0.0L;
    switch (x.kind) {
    case soft_class::zero:
        break;
    case soft_class::finite:
        magnitude = std::ldexp(static_cast<long double>(x.significand),
                               x.exponent - 63);
        break;
    case soft_class::infinite:
        magnitude = HUGE_VALL;
        break;
    case soft_class::not_a_number:
        return NAN;
    }
    return x.negative ? -magnitude : magnitude;
}

bool same(const soft_extended& soft, long double hardware)
{
    if (std::isnan(hardware)) {
        return soft.kind == soft_class::not_a_number;
    }
    if (soft.kind == soft_class::not_a_number ||
        soft.negative != static_cast<bool>(std::signbit(hardware))) {
        return false;
    }
    if (hardware == 0.0L) {
        return soft.kind == soft_class::zero;
    }
    if (std::isinf(hardware)) {
        return soft.kind == soft_class::infinite;
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(hardware), &exponent);
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return soft.kind == soft_class::finite && soft.exponent == exponent - 1 &&
           soft.significand == significand;
}

bool same_double(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 ||
           (std::isnan(a) && std::isnan(b));
}

struct operand_pair {
    soft_extended a;
    soft_extended b;
};

using generator = std::mt19937_64;

soft_extended random_extended(generator& random, std::int32_t exponent)
{
    return {soft_class::finite, (random() & 1U) != 0, exponent,
            random() | top_bit};
}

std::int32_t random_exponent(generator& random, int low, int high)
{
    return low + static_cast<std::int32_t>(
                     random() % static_cast<std::uint64_t>(high - low + 1));
}

double random_double(generator& random)
{
    // Mostly amounts of everyday size, now and then any bit pattern.
    if (random() % 8U == 0) {
        std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return std::isnan(value) ? 1.0 : value;
    }
    return std::ldexp(static_cast<double>(random() >> 11U) * 0x1p-53,
                      random_exponent(random, -40, 60)) *
           ((random() & 1U) != 0 ? -1.0 : 1.0);
}

// Each class aims its operands at one kind of hard case.
struct operand_class {
    const char* name;
    operand_pair (*make)(generator&);
    long operations;
};

operand_pair widened_doubles(generator& random)
{
    return {soft_widen(random_double(random)),
            soft_widen(random_double(random))};
}

// Two odd significands, of 33 and 32 bits, whose product has exactly 65
// bits: it ends in one, an exact tie at 64 bits.
uint128 odd_factors_of_65_bits(generator& random)
{
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    do {
        x = (random() >> 31U) | (std::uint64_t{1} << 32U) | 1U;
        y = (random() >> 32U) | (std::uint64_t{1} << 31U) | 1U;
    } while (multiply_64x64(x, y).high == 0);
    return {x, y};
}

// a plus exactly half its last place, or a product of exactly 65 bits
// ending in one: exact ties at 64 bits.
operand_pair ties_at_64_bits(generator& random)
{
    const std::int32_t exponent = random_exponent(random, -200, 200);
    if ((random() & 1U) != 0) {
        soft_extended a = random_extended(random, exponent);
        // Half a last place, or a hair more: the hair lies in bits that
        // alignment shifts out, so only the sticky bit can tell.
        soft_extended half = {soft_class::finite, (random() & 1U) != 0,
                              exponent - 64, top_bit | (random() & 3U)};
        return {a, half};
    }
    const uint128 factors = odd_factors_of_65_bits(random);
    const std::uint64_t x = factors.high;
    const std::uint64_t y = factors.low;
    return {{soft_class::finite, false, exponent, x << 30U},
            {soft_class::finite, (random() & 1U) != 0, -exponent, y << 32U}};
}

// Values on or next to a midpoint between doubles: ties when stored.
operand_pair ties_at_53_bits(generator& random)
{
    const std::int32_t exponent = random_exponent(random, -60, 60);
    const std::uint64_t nudge = random() % 3U; // below, on, above the tie
    soft_extended a = random_extended(random, exponent);
    a.significand = (a.significand & ~std::uint64_t{0x7ff}) | (0x3ffU + nudge);
    soft_extended b = random_extended(random, exponent - 53);
    b.significand &= ~std::uint64_t{0x7ff};
    return {a, b};
}

// A 53-bit midpoint plus a little less than half a 64-bit step: rounding to
// 64 bits lands exactly on the midpoint, and storing then rounds to even.
operand_pair double_rounding(generator& random)
{
    const std::int32_t exponent = random_exponent(random, -300, 300);
    soft_extended a = random_extended(random, exponent);
    a.significand = (a.significand & ~std::uint64_t{0x7ff}) | 0x400U;
    soft_extended b = random_extended(
        random, exponent - 65 - static_cast<std::int32_t>(random() % 4U));
    b.negative = (random() & 1U) != 0 ? a.negative : !a.negative;
    return {a, b};
}

// Nearly equal magnitudes: subtracting them cancels most bits.
operand_pair cancellation(generator& random)
{
    const std::int32_t exponent = random_exponent(random, -100, 100);
    soft_extended a = random_extended(random, exponent);
    soft_extended b = a;
    b.significand ^= random() >> (random() % 64U);
    b.significand |= top_bit;
    b.exponent += static_cast<std::int32_t>(random() % 3U) - 1;
    return {a, b};
}

operand_pair far_apart(generator& random)
{
    const std::int32_t exponent = random_exponent(random, -300, 300);
    return {
        random_extended(random, exponent),
        random_extended(random, exponent - random_exponent(random, 60, 400))};
}

operand_pair signed_zeros(generator& random)
{
    const soft_extended zero{soft_class::zero, (random() & 1U) != 0, 0, 0};
    soft_extended other =
        random_extended(random, random_exponent(random, -50, 50));
    switch (random() % 3U) {
    case 0:
        return {zero, {soft_class::zero, (random() & 1U) != 0, 0, 0}};
    case 1:
        return {other, other}; // x - x
    default:
        return (random() & 1U) != 0 ? operand_pair{zero, other}
                                    : operand_pair{other, zero};
    }
}

// Results beyond the largest double or in its subnormal range.
operand_pair beyond_double_range(generator& random)
{
    const bool large = (random() & 1U) != 0;
    const std::int32_t exponent = large ? random_exponent(random, 1015, 1030)
                                        : random_exponent(random, -1090, -1015);
    soft_extended a = random_extended(random, exponent);
    if ((random() & 1U) != 0) {
        a.significand |= ~std::uint64_t{0} << (random() % 12U); // near carry
    }
    soft_extended b =
        random_extended(random, exponent - random_exponent(random, 0, 70));
    if ((random() & 3U) == 0) {
        b = random_extended(random, random_exponent(random, -3, 3)); // scales a
    }
    return {a, b};
}

// Products that fall among the extended type's own subnormals: operands
// near 2^-8200, whose product keeps fewer than 64 bits. There the bits of
// the product's low half decide ties, and only there does round_and_pack
// fold them into the sticky bit.
operand_pair subnormal_products(generator& random)
{
    const std::int32_t exponent = random_exponent(random, -8215, -8185);
    return {random_extended(random, exponent),
            random_extended(random, -16383 - exponent -
                                        random_exponent(random, 0, 66))};
}

} // namespace

TEST(SoftExtendedDifferential, MatchesTheHardwareExtendedType)
{
    const long total_operations =
        test_size("STUDYLOAN_DIFFERENTIAL_OPERATIONS", 12000000);
    operand_class classes[] = {
        {"widened doubles", widened_doubles, 0},
        {"ties at 64 bits", ties_at_64_bits, 0},
        {"ties at 53 bits", ties_at_53_bits, 0},
        {"double rounding", double_rounding, 0},
        {"cancellation", cancellation, 0},
        {"exponents far apart", far_apart, 0},
        {"signed zeros", signed_zeros, 0},
        {"beyond double range", beyond_double_range, 0},
        {"subnormal products", subnormal_products, 0},
    };
    constexpr long operations_per_pair = 8; // 3 operations, 5 stores
    generator random(20261215);
    long failures = 0;
    long done = 0;
    for (long pair = 0; done < total_operations; ++pair) {
        operand_class& c = classes[pair % (sizeof classes / sizeof classes[0])];
        const operand_pair operands = c.make(random);
        const long double a = to_hardware(operands.a);
        const long double b = to_hardware(operands.b);
        const soft_extended results[] = {soft_add(operands.a, operands.b),
                                         soft_subtract(operands.a, operands.b),
                                         soft_multiply(operands.a, operands.b)};
        const long double expected[] = {a + b, a - b, a * b};
        for (int i = 0; i < 3; ++i) {
            const bool result_ok = same(results[i], expected[i]);
            const bool store_ok = same_double(soft_store(results[i]),
                                              static_cast<double>(expected[i]));
            if ((!result_ok || !store_ok) && ++failures <= 10) {
                ADD_FAILURE() << c.name << " operation " << i << ": "
                              << std::hexfloat << a << " , " << b;
            }
        }
        for (const soft_extended& operand : {operands.a, operands.b}) {
            if (!same_double(soft_store(operand),
                             static_cast<double>(to_hardware(operand))) &&
                ++failures <= 10) {
                ADD_FAILURE() << c.name << " store: " << std::hexfloat
                              << to_hardware(operand);
            }
        }
        c.operations += operations_per_pair;
        done += operations_per_pair;
    }
    EXPECT_EQ(failures, 0);
    for (const operand_class& c : classes) {
        std::cout << "  " << c.name << ": " << c.operations << " operations\n";
    }
    std::cout << "  total: " << done << " operations\n";
}

namespace {

// Operands of one of the model's assignments: two stored doubles and a
// growth factor.
struct assignment_operands {
    double a;
    double b;
    soft_extended growth;
};

soft_extended growth_from_rate(double rate)
{
    return soft_add(soft_widen(1.0),
                    soft_multiply(soft_widen(rate), soft_widen(0.01)));
}

double double_with_bits(std::uint64_t significand, int exponent, bool negative)
{
    const double magnitude =
        std::ldexp(static_cast<double>(significand), exponent);
    return negative ? -magnitude : magnitude;
}

using assignment_maker = assignment_operands (*)(generator&);

// Rates and amounts as the table sees them.
assignment_operands everyday_assignment(generator& random)
{
    const double rate =
        static_cast<double>(random() % 3001U) / (random() % 2U == 0 ? 100 : 10);
    return {random_double(random), random_double(random),
            growth_from_rate(rate)};
}

// A growth factor with any 64 bits.
assignment_operands any_growth(generator& random)
{
    return {random_double(random), random_double(random),
            random_extended(random, random_exponent(random, -3, 3))};
}

// b about half a last place of a, give or take a little: the exact sum
// needs more than 64 bits and often rounds to 64 bits onto a midpoint
// between doubles.
assignment_operands sum_near_midpoints(generator& random)
{
    const double a = random_double(random);
    int exponent = 0;
    std::frexp(a, &exponent);
    const std::uint64_t nudge =
        (std::uint64_t{1} << 14U) + (random() % 16U) - 8U; // 2^14, give or take
    const double b = double_with_bits(
        nudge, exponent - 54 - 14 - static_cast<int>(random() % 4U),
        (random() & 1U) != 0);
    return {a, b, random_extended(random, random_exponent(random, -1, 1))};
}

// Exponents far apart, with cancellation of the larger's last bits.
assignment_operands sum_far_apart(generator& random)
{
    const double a = random_double(random);
    const double b =
        a * std::ldexp(static_cast<double>(random() >> 11U) * 0x1p-53,
                       -static_cast<int>(random() % 140U));
    return {a, (random() & 1U) != 0 ? b : -b,
            random_extended(random, random_exponent(random, -1, 1))};
}

// A 33-bit and a 32-bit odd significand: their product has 65 bits and
// ends in one, an exact tie at 64 bits.
assignment_operands product_ties_at_64_bits(generator& random)
{
    const uint128 factors = odd_factors_of_65_bits(random);
    const std::uint64_t x = factors.high;
    const std::uint64_t y = factors.low;
    const soft_extended growth{soft_class::finite, false,
                               random_exponent(random, -2, 2), x << 31U};
    return {double_with_bits(y, random_exponent(random, -60, 30),
                             (random() & 1U) != 0),
            random_double(random), growth};
}

// A growth factor that makes the product land within a 64-bit step of a
// midpoint between doubles: the 64-bit rounding often lands on it.
assignment_operands product_near_midpoints(generator& random)
{
    const double d = random_double(random);
    const long double midpoint = std::ldexp(
        static_cast<long double>((random() >> 10U) | 1U), -53); // 54 bits, odd
    const long double growth = midpoint / static_cast<long double>(d);
    soft_extended soft_growth{};
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(growth), &exponent);
    soft_growth = {soft_class::finite, growth < 0, exponent - 1,
                   static_cast<std::uint64_t>(std::ldexp(fraction, 64))};
    if (d == 0 || !std::isfinite(growth) || growth == 0) {
        soft_growth = growth_from_rate(5);
    }
    return {d, random_double(random), soft_growth};
}

// Results beyond the largest double, or among the subnormals.
assignment_operands beyond_range(generator& random)
{
    const bool large = (random() & 1U) != 0;
    const int exponent = large ? random_exponent(random, 1000, 1023)
                               : random_exponent(random, -1074, -1000);
    const double a =
        double_with_bits(random() >> 11U, exponent - 52, (random() & 1U) != 0);
    const double b = double_with_bits(
        random() >> 11U, exponent - 52 - random_exponent(random, 0, 60),
        (random() & 1U) != 0);
    if (large && (random() & 3U) == 0) {
        // The largest doubles and a growth just above 1: a carry out of the
        // last binade gives infinity.
        const double largest =
            std::nextafter(HUGE_VAL * ((random() & 1U) != 0 ? 1 : -1), 0.0);
        const double nudge = double_with_bits(
            random() >> 11U, 970 - 52 + random_exponent(random, -2, 1),
            (random() & 1U) != 0);
        const soft_extended just_above_1{soft_class::finite, false, 0,
                                         (std::uint64_t{1} << 63U) |
                                             (random() >> 52U)};
        return {largest, nudge, just_above_1};
    }
    return {a, b,
            random_extended(random, large ? random_exponent(random, -2, 40)
                                          : random_exponent(random, -40, 2))};
}

// Zeros, infinities and NaNs in any place.
assignment_operands special_operands(generator& random)
{
    const double specials[] = {0.0, -0.0, HUGE_VAL, -HUGE_VAL, NAN, 1.0, -2.5};
    const soft_extended special_growths[] = {
        {soft_class::zero, false, 0, 0},
        {soft_class::infinite, (random() & 1U) != 0, 0, 0},
        growth_from_rate(10)};
    const double a = specials[random() % 7U];
    const double b = random() % 2U == 0 ? specials[random() % 7U] : a;
    return {a, random() % 3U == 0 ? -b : b, special_growths[random() % 3U]};
}

} // namespace

TEST(SoftExtendedDifferential, FusedAssignmentsMatchTheHardware)
{
    const long total_sets =
        test_size("STUDYLOAN_DIFFERENTIAL_OPERATIONS", 12000000) / 6;
    const struct {
        const char* name;
        assignment_maker make;
    } classes[] = {
        {"everyday", everyday_assignment},
        {"any growth", any_growth},
        {"sums near midpoints", sum_near_midpoints},
        {"sums far apart", sum_far_apart},
        {"product ties at 64 bits", product_ties_at_64_bits},
        {"products near midpoints", product_near_midpoints},
        {"beyond double range", beyond_range},
        {"special operands", special_operands},
    };
    constexpr long class_count = sizeof classes / sizeof classes[0];
    generator random(20261216);
    long failures = 0;
    for (long set = 0; set < total_sets; ++set) {
        const auto& c = classes[set % class_count];
        const assignment_operands o = c.make(random);
        const long double a = o.a;
        const long double b = o.b;
        const long double growth = to_hardware(o.growth);
        const soft_extended wide_a = soft_widen(o.a);
        const soft_extended wide_b = soft_widen(o.b);
        const struct {
            double fused;
            double composed;
            double hardware;
        } results[] = {
            {soft_store_sum(o.a, o.b), soft_store(soft_add(wide_a, wide_b)),
             static_cast<double>(a + b)},
            {soft_store_difference(o.a, o.b),
             soft_store(soft_subtract(wide_a, wide_b)),
             static_cast<double>(a - b)},
            {soft_store_product(o.growth, o.a),
             soft_store(soft_multiply(o.growth, wide_a)),
             static_cast<double>(growth * a)},
            {soft_store_sum_product(o.a, o.b, o.growth),
             soft_store(soft_multiply(soft_add(wide_a, wide_b), o.growth)),
             static_cast<double>((a + b) * growth)},
        };
        for (int i = 0; i < 4; ++i) {
            const bool ok =
                same_double(results[i].fused, results[i].hardware) &&
                same_double(results[i].composed, results[i].hardware);
            if (!ok && ++failures <= 10) {
                ADD_FAILURE()
                    << c.name << " assignment " << i << ": " << std::hexfloat
                    << o.a << " , " << o.b << " , growth " << growth
                    << ": fused " << results[i].fused << " composed "
                    << results[i].composed << " hardware "
                    << results[i].hardware;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    std::cout << "  " << total_sets
              << " sets of operands, 4 assignments each\n";
}

#endif
