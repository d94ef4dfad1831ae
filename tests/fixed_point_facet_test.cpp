// The fast fixed-point facet against the standard stream's own formatting:
// the same text for every double, width, fill and flag.
#include "fixed_point_facet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

struct format_case {
    double value;
    std::ios_base::fmtflags flags;
    std::streamsize precision;
    std::streamsize width;
    char fill;
};

std::string formatted(std::ostringstream& stream, const format_case& c)
{
    stream.str("");
    stream.flags(c.flags);
    stream.precision(c.precision);
    stream.fill(c.fill);
    stream << std::setw(static_cast<int>(c.width)) << c.value << '|'
           << c.value; // the width applies to the first value only
    return stream.str();
}

TEST(FixedPointFacet, WritesWhatTheProgramNeeds)
{
    std::ostringstream stream;
    stream.imbue(fast_fixed_point_locale());
    stream << std::setprecision(2)
           << std::setiosflags(std::ios::fixed | std::ios::showpoint);
    // Exact ties go to the even hundredth; the width pads on the left.
    stream << 0.625 << ' ' << 0.875 << ' ' << -0.001 << ' ' << std::setw(8)
           << 51.05 << ' ' << 1e17 << ' '
           << std::numeric_limits<double>::infinity();
    // 2^53 and its neighbours, where the two-decimal path in integers ends.
    stream << ' ' << 9007199254740991.0 << ' ' << 9007199254740992.0 << ' '
           << -9007199254740992.0 << ' ' << 9007199254740994.0;
    EXPECT_EQ(stream.str(),
              "0.62 0.88 -0.00    51.05 100000000000000000.00 inf "
              "9007199254740991.00 9007199254740992.00 -9007199254740992.00 "
              "9007199254740994.00");
}

double random_value(std::mt19937_64& random)
{
    switch (random() % 6U) {
    case 0: { // any bit pattern: subnormals, NaNs, infinities, huge values
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case 1: // whole cents
        return static_cast<double>(
                   static_cast<std::int64_t>(random() % 20000000U) - 10000000) /
               100.0;
    case 2: // exact ties at the last decimal: multiples of 1/8 and 1/32
        return static_cast<double>(
                   static_cast<std::int64_t>(random() % 2000000U) - 1000000) /
               (random() % 2U == 0 ? 8.0 : 32.0);
    case 3: // 1e17 and beyond, where every digit before the point counts
        return std::ldexp(static_cast<double>(random() >> 11U),
                          static_cast<int>(random() % 980U)) *
               (random() % 2U == 0 ? 1.0 : -1.0);
    case 4: { // specials
        const double specials[] = {0.0,
                                   -0.0,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   -std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::denorm_min(),
                                   0.005,
                                   -0.005,
                                   0.015,
                                   1e17,
                                   9.995};
        return specials[random() % (sizeof specials / sizeof specials[0])];
    }
    default: // everyday amounts
        return std::ldexp(static_cast<double>(random() >> 11U) * 0x1p-53,
                          static_cast<int>(random() % 60U) - 20);
    }
}

format_case random_format(std::mt19937_64& random)
{
    static const std::ios_base::fmtflags floatfields[] = {
        std::ios_base::fixed, std::ios_base::fixed, std::ios_base::fixed,
        std::ios_base::scientific, std::ios_base::fmtflags{}};
    static const std::ios_base::fmtflags adjustments[] = {
        std::ios_base::fmtflags{}, std::ios_base::left, std::ios_base::right,
        std::ios_base::internal};
    static const char fills[] = {' ', '*', '0'};
    std::ios_base::fmtflags flags =
        floatfields[random() % 5U] | adjustments[random() % 4U];
    if (random() % 2U == 0) {
        flags |= std::ios_base::showpoint;
    }
    if (random() % 8U == 0) {
        flags |= std::ios_base::showpos;
    }
    if (random() % 8U == 0) {
        flags |= std::ios_base::uppercase;
    }
    std::streamsize precision = static_cast<std::streamsize>(random() % 8U);
    if (random() % 32U == 0) {
        precision = 60 + static_cast<std::streamsize>(random() % 10U);
    }
    return {random_value(random), flags, precision,
            static_cast<std::streamsize>(random() % 45U), fills[random() % 3U]};
}

// The standard stream's own formatting, and the facet's.
void use_locales(std::ostringstream& standard, std::ostringstream& fast)
{
    standard.imbue(std::locale::classic());
    fast.imbue(fast_fixed_point_locale());
}

// How many values each differential test checks: a count that keeps the
// edit-build-test loop quick, or STUDYLOAN_FORMAT_VALUES for the long run
// that continuous integration makes.
long values_to_check(long quick_count)
{
    const char* wanted = std::getenv("STUDYLOAN_FORMAT_VALUES");
    return wanted != nullptr ? std::atol(wanted) : quick_count;
}

TEST(FixedPointFacet, MatchesTheStandardStreamForEveryDouble)
{
    const long count = values_to_check(250000);
    std::ostringstream standard;
    std::ostringstream fast;
    use_locales(standard, fast);

    std::mt19937_64 random(625);
    long failures = 0;
    for (long i = 0; i < count; ++i) {
        const format_case c = random_format(random);
        const std::string expected = formatted(standard, c);
        const std::string actual = formatted(fast, c);
        if (actual != expected && ++failures <= 10) {
            ADD_FAILURE() << std::hexfloat << c.value << " flags " << c.flags
                          << " precision " << c.precision << " width "
                          << c.width << ": \"" << actual << "\" instead of \""
                          << expected << "\"";
        }
    }
    EXPECT_EQ(failures, 0);
}

// The table's own format, two decimals below 2^53, has a path of its own:
// millions of values, most of them near or at a tie of the last decimal.
double two_decimal_value(std::mt19937_64& random)
{
    const double sign = random() % 4U == 0 ? -1.0 : 1.0;
    switch (random() % 5U) {
    case 0: // exact ties: odd multiples of 1/8 or 1/32, and of 2^-k
        return sign * static_cast<double>(random() % 100000000U) /
               std::ldexp(1.0, 3 + static_cast<int>(random() % 8U));
    case 1: // decimal half cents, just above or below the tie in binary
        return sign *
               (static_cast<double>(random() % 10000000000U) * 10 + 5) / 1000;
    case 2: // whole cents
        return sign * static_cast<double>(random() % 10000000000U) / 100;
    case 3: // any significand at any scale up to 2^53, down to subnormals
        return sign * std::ldexp(static_cast<double>(random() >> 11U) * 0x1p-53,
                                 static_cast<int>(random() % 1128U) - 1074);
    default: // near 2^53, where the fast path ends
        return sign *
               std::nextafter(0x1p53, 0.0) * (1 - static_cast<double>(random() % 1000U) * 0x1p-52);
    }
}

TEST(FixedPointFacet, TwoDecimalsMatchTheStandardStream)
{
    const long count = values_to_check(250000);
    std::ostringstream standard;
    std::ostringstream fast;
    use_locales(standard, fast);
    static const std::ios_base::fmtflags adjustments[] = {
        std::ios_base::fmtflags{}, std::ios_base::left, std::ios_base::right,
        std::ios_base::internal};
    std::mt19937_64 random(2026);
    long failures = 0;
    for (long i = 0; i < count; ++i) {
        const format_case c = {
            two_decimal_value(random),
            std::ios_base::fixed | std::ios_base::showpoint |
                adjustments[random() % 4U],
            2, static_cast<std::streamsize>(random() % 30U),
            random() % 2U == 0 ? ' ' : '*'};
        const std::string expected = formatted(standard, c);
        const std::string actual = formatted(fast, c);
        if (actual != expected && ++failures <= 10) {
            ADD_FAILURE() << std::hexfloat << c.value << " flags " << c.flags
                          << " width " << c.width << ": \"" << actual
                          << "\" instead of \"" << expected << "\"";
        }
    }
    EXPECT_EQ(failures, 0);
}

// Integers, as the table writes its study and payment years, and any other
// int or long, in every base, width, fill and adjustment.
TEST(FixedPointFacet, IntegersMatchTheStandardStream)
{
    const long count = values_to_check(250000);
    std::ostringstream standard;
    std::ostringstream fast;
    use_locales(standard, fast);
    static const std::ios_base::fmtflags flag_choices[] = {
        std::ios_base::fmtflags{}, std::ios_base::left, std::ios_base::right,
        std::ios_base::internal, std::ios_base::showpos, std::ios_base::hex,
        std::ios_base::oct | std::ios_base::showbase,
        std::ios_base::dec | std::ios_base::internal};
    std::mt19937_64 random(50);
    long failures = 0;
    for (long i = 0; i < count; ++i) {
        long value = static_cast<long>(random() >> (random() % 64U));
        if (random() % 2U == 0) {
            value = -value;
        }
        if (random() % 64U == 0) {
            value = random() % 2U == 0 ? std::numeric_limits<long>::min()
                                       : std::numeric_limits<long>::max();
        }
        const int small = static_cast<int>(value % 100);
        const std::ios_base::fmtflags flags = flag_choices[random() % 8U];
        const auto width = static_cast<int>(random() % 30U);
        const char fill = random() % 2U == 0 ? ' ' : '0';
        std::string texts[2];
        std::ostringstream* streams[2] = {&standard, &fast};
        for (int k = 0; k < 2; ++k) {
            std::ostringstream& stream = *streams[k];
            stream.str("");
            stream.flags(flags);
            stream.fill(fill);
            stream << std::setw(width) << value << '|' << std::setw(width)
                   << small << '|' << value;
            texts[k] = stream.str();
        }
        if (texts[1] != texts[0] && ++failures <= 10) {
            ADD_FAILURE() << value << " flags " << flags << " width " << width
                          << ": \"" << texts[1] << "\" instead of \""
                          << texts[0] << "\"";
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
