// The fast fixed-point facet against the standard stream's own formatting:
// the same text for every double, width, fill and flag.
#include "fixed_point_facet.h"
#include "number_format.h"
#include "test_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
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

// How many values each differential test checks.
long values_to_check(long quick_count)
{
    return test_size("STUDYLOAN_FORMAT_VALUES", quick_count);
}

// Formats `values_to_check` generated cases with the standard stream's own
// formatting and with the facet, and reports the first cases whose texts
// differ. `make` draws a case, `write` formats it on a stream and returns
// the text, `describe` names it in a failure.
template <typename make_case, typename write_case, typename describe_case>
void expect_same_as_the_stream(std::uint64_t seed, make_case make,
                               write_case write, describe_case describe)
{
    const long count = values_to_check(250000);
    std::ostringstream standard;
    std::ostringstream fast;
    use_locales(standard, fast);
    std::mt19937_64 random(seed);
    long failures = 0;
    for (long i = 0; i < count; ++i) {
        const auto c = make(random);
        const std::string expected = write(standard, c);
        const std::string actual = write(fast, c);
        if (actual != expected && ++failures <= 10) {
            ADD_FAILURE() << describe(c) << ": \"" << actual
                          << "\" instead of \"" << expected << "\"";
        }
    }
    EXPECT_EQ(failures, 0);
}

std::string described(const format_case& c)
{
    std::ostringstream text;
    text << std::hexfloat << c.value << " flags " << c.flags << " precision "
         << c.precision << " width " << c.width;
    return text.str();
}

TEST(FixedPointFacet, MatchesTheStandardStreamForEveryDouble)
{
    expect_same_as_the_stream(625, random_format, formatted, described);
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
        return sign * (static_cast<double>(random() % 10000000000U) * 10 + 5) /
               1000;
    case 2: // whole cents
        return sign * static_cast<double>(random() % 10000000000U) / 100;
    case 3: // any significand at any scale up to 2^53, down to subnormals
        return sign * std::ldexp(static_cast<double>(random() >> 11U) * 0x1p-53,
                                 static_cast<int>(random() % 1128U) - 1074);
    default: // near 2^53, where the fast path ends
        return sign * std::nextafter(0x1p53, 0.0) *
               (1 - static_cast<double>(random() % 1000U) * 0x1p-52);
    }
}

TEST(FixedPointFacet, TwoDecimalsMatchTheStandardStream)
{
    static const std::ios_base::fmtflags adjustments[] = {
        std::ios_base::fmtflags{}, std::ios_base::left, std::ios_base::right,
        std::ios_base::internal};
    const auto two_decimal_case = [](std::mt19937_64& random) {
        const double value = two_decimal_value(random);
        const std::ios_base::fmtflags flags = std::ios_base::fixed |
                                              std::ios_base::showpoint |
                                              adjustments[random() % 4U];
        const auto width = static_cast<std::streamsize>(random() % 30U);
        const char fill = random() % 2U == 0 ? ' ' : '*';
        return format_case{value, flags, 2, width, fill};
    };
    expect_same_as_the_stream(2026, two_decimal_case, formatted, described);
}

// Integers, as the table writes its study and payment years, and any other
// int or long, in every base, width, fill and adjustment.
struct integer_case {
    long value;
    std::ios_base::fmtflags flags;
    int width;
    char fill;
};

TEST(FixedPointFacet, IntegersMatchTheStandardStream)
{
    static const std::ios_base::fmtflags flag_choices[] = {
        std::ios_base::fmtflags{},
        std::ios_base::left,
        std::ios_base::right,
        std::ios_base::internal,
        std::ios_base::showpos,
        std::ios_base::hex,
        std::ios_base::oct | std::ios_base::showbase,
        std::ios_base::dec | std::ios_base::internal};
    const auto make = [](std::mt19937_64& random) {
        auto value = static_cast<long>(random() >> (random() % 64U));
        if (random() % 2U == 0) {
            value = -value;
        }
        if (random() % 64U == 0) {
            value = random() % 2U == 0 ? std::numeric_limits<long>::min()
                                       : std::numeric_limits<long>::max();
        }
        const std::ios_base::fmtflags flags = flag_choices[random() % 8U];
        const auto width = static_cast<int>(random() % 30U);
        const char fill = random() % 2U == 0 ? ' ' : '0';
        return integer_case{value, flags, width, fill};
    };
    // A long, an int, and the long again without a width.
    const auto write = [](std::ostringstream& stream, const integer_case& c) {
        stream.str("");
        stream.flags(c.flags);
        stream.fill(c.fill);
        stream << std::setw(c.width) << c.value << '|' << std::setw(c.width)
               << static_cast<int>(c.value % 100) << '|' << c.value;
        return stream.str();
    };
    const auto describe = [](const integer_case& c) {
        std::ostringstream text;
        text << c.value << " flags " << c.flags << " width " << c.width;
        return text.str();
    };
    expect_same_as_the_stream(50, make, write, describe);
}

// The number format carries the fast facet: without it every text would
// still be right, only several times slower to write.
TEST(FixedPointFacet, NumberFormatUsesTheFastFacet)
{
    std::ostringstream output;
    set_number_format(output);
    const std::num_put<char>& facet =
        std::use_facet<std::num_put<char>>(output.getloc());
    EXPECT_NE(dynamic_cast<const fixed_point_num_put*>(&facet), nullptr);
}

// A field put together by hand is what the stream in the number format
// writes with setw: amounts of every kind at every width, then integers.
TEST(FixedPointFacet, FieldsMatchTheStandardStream)
{
    std::ostringstream standard;
    standard.imbue(std::locale::classic());
    standard << std::setprecision(2)
             << std::setiosflags(std::ios::fixed | std::ios::showpoint);
    std::mt19937_64 random(1303);
    const long count = values_to_check(250000);
    long failures = 0;
    for (long i = 0; i < count; ++i) {
        const bool amount = i % 2 == 0;
        const double value =
            i % 3 == 0 ? random_value(random) : two_decimal_value(random);
        const auto whole = static_cast<long>(random() >> (random() % 64U)) *
                           (random() % 2U == 0 ? 1 : -1);
        const auto width = static_cast<int>(random() % 24U);
        standard.str("");
        char text[max_two_decimals_length + 32];
        char* end = nullptr;
        if (amount) {
            standard << std::setw(width) << value;
            end = put_amount_field(text, value, width);
        } else {
            standard << std::setw(width) << whole;
            end = put_whole_number_field(text, whole, width);
        }
        if (std::string(text, end) != standard.str() && ++failures <= 10) {
            ADD_FAILURE() << "width " << width << ": \""
                          << std::string(text, end) << "\" instead of \""
                          << standard.str() << "\"";
        }
    }
    EXPECT_EQ(failures, 0);
}

// Only the number format as set_number_format leaves it lets a line be
// put together by hand: any other format, fill, alignment or facet is the
// stream's to write.
TEST(FixedPointFacet, NumberFormatIsRecognised)
{
    const struct {
        const char* change;
        void (*make)(std::ostream&);
    } changes[] = {
        {"none", [](std::ostream&) {}},
        {"precision", [](std::ostream& s) { s << std::setprecision(3); }},
        {"fill", [](std::ostream& s) { s << std::setfill('*'); }},
        {"left", [](std::ostream& s) { s << std::left; }},
        {"internal", [](std::ostream& s) { s << std::internal; }},
        {"showpos", [](std::ostream& s) { s << std::showpos; }},
        {"uppercase", [](std::ostream& s) { s << std::uppercase; }},
        {"hex", [](std::ostream& s) { s << std::hex; }},
        {"scientific", [](std::ostream& s) { s << std::scientific; }},
        {"classic locale",
         [](std::ostream& s) { s.imbue(std::locale::classic()); }},
    };
    for (const auto& change : changes) {
        std::ostringstream output;
        set_number_format(output);
        output << std::right; // said outright, as the default
        change.make(output);
        EXPECT_EQ(has_number_format(output),
                  std::string(change.change) == "none")
            << change.change;
    }
    std::ostringstream plain;
    EXPECT_FALSE(has_number_format(plain));
}

} // namespace

// Exactly the amounts that "%.2f" writes as "-0.00" lose their sign: the
// standard stream is the judge, on the doubles either side of minus half a
// cent and of zero.
TEST(FixedPointFacet, NoMinusSignOnZeroCents)
{
    const double half_cent = -0.005;
    const double cases[] = {
        -0.0,
        -std::numeric_limits<double>::denorm_min(),
        -0.004,
        std::nextafter(half_cent, 0.0),
        half_cent,
        std::nextafter(half_cent, -1.0),
        -0.01,
        0.0,
        0.004,
        -12.5,
        -std::numeric_limits<double>::infinity(),
    };
    for (const double amount : cases) {
        std::ostringstream printed;
        printed << std::fixed << std::setprecision(2) << amount;
        std::ostringstream unsigned_zero;
        unsigned_zero << std::fixed << std::setprecision(2)
                      << without_negative_zero(amount);
        const std::string expected =
            printed.str() == "-0.00" ? "0.00" : printed.str();
        EXPECT_EQ(unsigned_zero.str(), expected) << amount;
    }
    EXPECT_TRUE(std::isnan(
        without_negative_zero(std::numeric_limits<double>::quiet_NaN())));
}
