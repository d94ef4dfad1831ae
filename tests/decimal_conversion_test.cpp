// The C library's conversions, which the program uses where the standard
// library has no charconv for doubles, against std::from_chars and
// std::to_chars: the same doubles read, the same text written.
#include "decimal_conversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace {

// How many values each comparison takes: a short run, or
// STUDYLOAN_FORMAT_VALUES for the long one.
long values_to_check(long quick_count)
{
    const char* wanted = std::getenv("STUDYLOAN_FORMAT_VALUES");
    return wanted != nullptr ? std::atol(wanted) / 10 : quick_count;
}

// Doubles of every kind: any bit pattern, powers of two (where the gap
// below is half the gap above), cents, whole numbers, subnormals.
double any_double(std::mt19937_64& random)
{
    switch (random() % 5U) {
    case 0: {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) ? value : 1.0;
    }
    case 1:
        return std::ldexp(random() % 2U == 0 ? 1.0 : -1.0,
                          static_cast<int>(random() % 2098U) - 1074);
    case 2:
        return static_cast<double>(
                   static_cast<std::int64_t>(random() % 200000000U) -
                   100000000) /
               100.0;
    case 3:
        return static_cast<double>(random() >> (random() % 64U));
    default:
        return std::ldexp(static_cast<double>(random() % 100000U), -1074);
    }
}

std::string shortest_by_to_chars(double value)
{
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string shortest_by_printf(double value)
{
    char text[max_shortest_length];
    return {text, put_shortest_by_printf(text, value)};
}

TEST(DecimalConversion, ShortestFormIsTheSameAsToChars)
{
    for (const double value :
         {0.0, -0.0, 1.0, 0.1, 0.0001, 100000.0, 1e21, 1e22, 1e23, 123456.0,
          5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
          9007199254740993.0, 0.3, 2.5, -1e-7}) {
        EXPECT_EQ(shortest_by_printf(value), shortest_by_to_chars(value))
            << value;
    }
    std::mt19937_64 random(4180);
    long failures = 0;
    const long count = values_to_check(100000);
    for (long i = 0; i < count && failures < 10; ++i) {
        const double value = any_double(random);
        const std::string expected = shortest_by_to_chars(value);
        const std::string actual = shortest_by_printf(value);
        if (actual != expected) {
            ++failures;
            ADD_FAILURE() << expected << " written as " << actual;
        }
    }
}

TEST(DecimalConversion, FixedFormIsTheSameAsToChars)
{
    std::mt19937_64 random(2);
    const long count = values_to_check(100000);
    long failures = 0;
    for (long i = 0; i < count && failures < 10; ++i) {
        const double value = any_double(random);
        const int precision = static_cast<int>(random() % 21U);
        char expected[max_fixed_length];
        char actual[max_fixed_length];
        const std::string want(
            expected, std::to_chars(expected, expected + sizeof expected, value,
                                    std::chars_format::fixed, precision)
                          .ptr);
        const std::string got(actual,
                              put_fixed_by_printf(actual, value, precision));
        if (got != want) {
            ++failures;
            ADD_FAILURE() << want << " written as " << got;
        }
    }
}

// What the reader hands over: plain decimals, long ones among them, and
// words beyond the range of a double either way.
TEST(DecimalConversion, StrtodReadsWhatFromCharsReads)
{
    struct parse_case {
        const char* text;
        decimal_parse result;
    } const cases[] = {
        {"10", decimal_parse::exact},
        {"-2.5", decimal_parse::exact},
        {".5", decimal_parse::exact},
        {"5.", decimal_parse::exact},
        {"1e3", decimal_parse::exact},
        {"-0", decimal_parse::exact},
        {"4.9e-324", decimal_parse::exact},
        {"1e400", decimal_parse::out_of_range},
        {"-1e400", decimal_parse::out_of_range},
        {"1e-400", decimal_parse::out_of_range},
        {"+1", decimal_parse::refused},
        {"inf", decimal_parse::refused},
        {"nan", decimal_parse::refused},
        {"0x10", decimal_parse::refused},
        {" 1", decimal_parse::refused},
        {"1e", decimal_parse::refused},
        {"", decimal_parse::refused},
    };
    for (const parse_case& c : cases) {
        double value = 1;
        const char* const end = c.text + std::strlen(c.text);
        EXPECT_EQ(parse_decimal_by_strtod(c.text, end, value), c.result)
            << c.text;
        double expected = 1;
        if (c.result == decimal_parse::exact) {
            std::from_chars(c.text, end, expected);
            EXPECT_EQ(value, expected) << c.text;
        }
    }

    // Long decimals near the midpoints between doubles, where only a
    // correctly rounded conversion gets every last bit.
    std::mt19937_64 random(1024);
    const long count = values_to_check(100000);
    long failures = 0;
    for (long i = 0; i < count && failures < 10; ++i) {
        const double below = std::fabs(any_double(random));
        const double above = std::nextafter(below, 2 * below + 1);
        char text[1100];
        // The midpoint exactly, or nudged by a digit far down.
        int length =
            std::snprintf(text, sizeof text, "%.800e", below / 2 + above / 2);
        const long nudge = static_cast<long>(random() % 3U);
        if (nudge != 0) {
            char* const last = std::strchr(text, 'e') - 1;
            *last = nudge == 1 ? '1' : '9';
        }
        double expected = 0;
        double actual = 0;
        const auto want = std::from_chars(text, text + length, expected);
        const decimal_parse got =
            parse_decimal_by_strtod(text, text + length, actual);
        const bool same =
            want.ec == std::errc::result_out_of_range
                ? got == decimal_parse::out_of_range
                : got == decimal_parse::exact && actual == expected;
        if (!same) {
            ++failures;
            ADD_FAILURE() << "reading " << std::string(text, 40) << "...";
        }
    }
}

} // namespace
