// The decimal conversions against references of their own: exact decimal
// expansions of doubles computed here with integers, and well-known hard
// cases. Both ways are checked wherever the test runs: the C library's
// strtod and snprintf, which the program uses where the standard library has
// no charconv for doubles (as for WebAssembly), and whichever way the build
// chose. Where the standard library has charconv, the C library's way is
// also compared with std::from_chars and std::to_chars on many more values.
#include "decimal_conversion.h"
#include "test_sizes.h"

#include <gtest/gtest.h>

#if defined(STUDYLOAN_HAVE_DOUBLE_CHARCONV)
#include <charconv>
#include <system_error>
#endif
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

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

// ---- An exact reference: decimal expansions in integer arithmetic ----------

// m x 2^e written out in full as decimal digits, with a point where the
// value has a fraction: 2^e is a power of two, and 2^-k = 5^k / 10^k.
std::string exact_decimal(std::uint64_t m, int e)
{
    constexpr std::uint32_t limb_base = 1000000000; // nine digits a limb
    std::vector<std::uint32_t> limbs;               // least significant first
    for (; m != 0; m /= limb_base) {
        limbs.push_back(static_cast<std::uint32_t>(m % limb_base));
    }
    const auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % limb_base);
            carry = product / limb_base;
        }
        for (; carry != 0; carry /= limb_base) {
            limbs.push_back(static_cast<std::uint32_t>(carry % limb_base));
        }
    };
    // Powers of 2 up to 2^29 and of 5 up to 5^13, which keep a limb's
    // product within 64 bits.
    for (int left = e; left > 0; left -= 29) {
        multiply(std::uint32_t{1}
                 << static_cast<unsigned>(left < 29 ? left : 29));
    }
    for (int left = -e; left > 0; left -= 13) {
        std::uint32_t power = 1;
        for (int i = 0; i < (left < 13 ? left : 13); ++i) {
            power *= 5;
        }
        multiply(power);
    }
    std::string digits;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        char text[16];
        std::snprintf(text, sizeof text, digits.empty() ? "%u" : "%09u", *limb);
        digits += text;
    }
    if (digits.empty()) {
        digits = "0";
    }
    if (e >= 0) {
        return digits;
    }
    const auto decimals = static_cast<std::size_t>(-e);
    if (digits.size() <= decimals) {
        digits.insert(0, decimals - digits.size() + 1, '0');
    }
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

// A positive finite double as m x 2^e, with e the exponent of its last
// significand bit, so that the next double up is (m + 1) x 2^e.
void split_double(double value, std::uint64_t& m, int& e)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    e = exponent - 53 < -1074 ? -1074 : exponent - 53;
    m = static_cast<std::uint64_t>(std::ldexp(fraction, exponent - e));
}

// The exact text rounded to `precision` decimals, ties to even: what %.*f
// must write for a double whose exact expansion it is.
std::string rounded_decimal(std::string exact, int precision, bool negative)
{
    std::size_t point = exact.find('.');
    if (point == std::string::npos) {
        point = exact.size();
        exact += '.';
    }
    const std::size_t keep = point + 1 + static_cast<std::size_t>(precision);
    if (exact.size() < keep) {
        exact.append(keep - exact.size(), '0');
    }
    std::string kept = exact.substr(0, keep);
    const std::string dropped = exact.substr(keep);
    const char last = kept.back() == '.' ? kept[kept.size() - 2] : kept.back();
    const bool above_half =
        !dropped.empty() &&
        (dropped[0] > '5' ||
         (dropped[0] == '5' &&
          dropped.find_first_not_of('0', 1) != std::string::npos));
    const bool tie = !dropped.empty() && dropped[0] == '5' && !above_half;
    if (above_half || (tie && (last - '0') % 2 == 1)) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '.') {
                continue;
            }
            if (kept[i] != '9') {
                ++kept[i];
                break;
            }
            kept[i] = '0';
            if (i == 0) {
                kept.insert(0, 1, '1');
            }
        }
    }
    if (kept.back() == '.') {
        kept.pop_back();
    }
    return (negative ? "-" : "") + kept;
}

// The exact expansion in scientific notation, which the reader's words may
// use: short enough for the conversion at any exponent.
std::string scientific_of(const std::string& exact)
{
    std::string digits;
    int point = 0;
    bool seen_point = false;
    for (const char c : exact) {
        if (c == '.') {
            seen_point = true;
        } else {
            digits += c;
            point += seen_point ? 0 : 1;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    const int exponent = point - 1 - static_cast<int>(first);
    std::string significand = digits.substr(first);
    significand.erase(significand.find_last_not_of('0') + 1);
    return significand.substr(0, 1) + "." + significand.substr(1) + "e" +
           std::to_string(exponent);
}

double parsed(const std::string& text,
              decimal_parse (*parse)(const char*, const char*, double&))
{
    double value = -1;
    EXPECT_EQ(parse(text.data(), text.data() + text.size(), value),
              decimal_parse::exact)
        << text.substr(0, 40);
    return value;
}

using parser = decimal_parse (*)(const char*, const char*, double&);
using fixed_writer = char* (*)(char*, double, int);
using shortest_writer = char* (*)(char*, double);

// Both ways: the C library's, and the one this build uses.
const parser parsers[] = {parse_decimal_by_strtod, parse_decimal};
const fixed_writer fixed_writers[] = {put_fixed_by_printf, put_fixed};
const shortest_writer shortest_writers[] = {put_shortest_by_printf,
                                            put_shortest};

// Halfway between a double and the next one up, the reading goes to the one
// whose significand is even; a hair either side, to the nearer one.
TEST(DecimalConversion, ReadsMidpointsExactly)
{
    std::mt19937_64 random(1215);
    long failures = 0;
    for (int i = 0; i < 3000 && failures < 10; ++i) {
        double below = std::fabs(any_double(random));
        if (below == 0.0 || below == std::numeric_limits<double>::max()) {
            below = 1.0;
        }
        const double above = std::nextafter(below, 2 * below + 1);
        std::uint64_t m = 0;
        int e = 0;
        split_double(below, m, e);
        // The midpoint exactly, and a hair below and above it: an odd
        // multiple of a power of two, so either a whole number or one whose
        // last decimal is a 5.
        const std::string exact = exact_decimal(2 * m + 1, e - 1);
        const bool whole = exact.find('.') == std::string::npos;
        std::string below_text = exact;
        if (whole) {
            std::size_t i = below_text.size();
            while (below_text[--i] == '0') {
                below_text[i] = '9';
            }
            --below_text[i];
            below_text += ".99999";
        } else {
            below_text.back() = '4';
            below_text += "99999";
        }
        const std::string midpoint = scientific_of(exact);
        const std::string lower = scientific_of(below_text);
        const std::string higher =
            scientific_of(exact + (whole ? ".00001" : "00001"));
        for (const parser parse : parsers) {
            const double even = m % 2 == 0 ? below : above;
            if (parsed(midpoint, parse) != even ||
                parsed(lower, parse) != below ||
                parsed(higher, parse) != above) {
                ++failures;
                ADD_FAILURE() << "around " << midpoint.substr(0, 30) << "...";
            }
        }
    }
}

// Fixed notation rounds the exact stored value, ties to even.
TEST(DecimalConversion, FixedFormRoundsTheExactValue)
{
    std::mt19937_64 random(17);
    long failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        double value = any_double(random);
        if (i % 4 == 0) {
            // A cent amount and exact ties at two decimals: 0.125, 2.375.
            value = static_cast<double>(random() % 100000U) / 8;
        }
        const int precision = i % 3 == 0 ? 2 : static_cast<int>(random() % 21U);
        std::string exact = "0";
        if (value != 0.0) {
            std::uint64_t m = 0;
            int e = 0;
            split_double(std::fabs(value), m, e);
            exact = exact_decimal(m, e);
        }
        const std::string expected =
            rounded_decimal(exact, precision, std::signbit(value));
        for (const fixed_writer put : fixed_writers) {
            char text[max_fixed_length];
            const std::string actual(text, put(text, value, precision));
            if (actual != expected) {
                ++failures;
                ADD_FAILURE() << expected << " written as " << actual;
            }
        }
    }
}

// The shortest form reads back as the same double, and no text with one
// significant digit fewer does; on cases of every kind whose texts are well
// known, it is exactly that text.
TEST(DecimalConversion, ShortestFormIsShortestAndReadsBack)
{
    const struct {
        double value;
        const char* text;
    } known[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {0.3, "0.3"},
        {1.0 / 3, "0.3333333333333333"},
        {2.0 / 3, "0.6666666666666666"},
        {4.35, "4.35"},
        {123456.0, "123456"},
        // Scientific where it is shorter, fixed on a tie.
        {100000.0, "1e+05"},
        {0.0001, "1e-04"},
        {0.001, "0.001"},
        {-1e-7, "-1e-07"},
        {1e22, "1e+22"},
        {1e23, "1e+23"},
        // A whole number in fixed notation has all its exact digits.
        {9223372036854775808.0, "9223372036854775808"},
        {9007199254740991.0, "9007199254740991"},
        {9007199254740993.0, "9007199254740992"},
        // The extremes: the smallest subnormal, the smallest normal, the
        // largest double.
        {5e-324, "5e-324"},
        {1.5e-323, "1.5e-323"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : known) {
        for (const shortest_writer put : shortest_writers) {
            char text[max_shortest_length];
            EXPECT_EQ(std::string(text, put(text, c.value)), c.text);
        }
    }

    std::mt19937_64 random(99);
    long failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const double value = std::fabs(any_double(random));
        if (value == 0.0) {
            continue;
        }
        for (const shortest_writer put : shortest_writers) {
            char text[max_shortest_length];
            const std::string shortest(text, put(text, value));
            if (parsed(shortest, parse_decimal_by_strtod) != value) {
                ++failures;
                ADD_FAILURE() << shortest << " does not read back";
            }
            // Its significant digits, one fewer, rounded down and up.
            std::uint64_t m = 0;
            int e = 0;
            split_double(value, m, e);
            const std::string exact = scientific_of(exact_decimal(m, e));
            std::string digits;
            for (const char c : shortest.substr(0, shortest.find('e'))) {
                if (c >= '0' && c <= '9') {
                    digits += c;
                }
            }
            digits.erase(0, digits.find_first_not_of('0'));
            digits.erase(digits.find_last_not_of('0') + 1);
            // A whole number in fixed notation is written with all its
            // digits, the known cases show when.
            const bool whole =
                shortest.find_first_of(".e") == std::string::npos;
            if (whole || digits.size() < 2) {
                continue;
            }
            const std::string exponent = exact.substr(exact.find('e'));
            std::string plain = exact.substr(0, 1) + exact.substr(2);
            plain = plain.substr(0, plain.find('e'));
            plain.resize(digits.size() - 1, '0');
            for (const bool up : {false, true}) {
                const std::string candidate =
                    rounded_decimal(plain.substr(0, 1) + "." + plain.substr(1) +
                                        (up ? "9" : "0"),
                                    static_cast<int>(plain.size()) - 1, false);
                const std::string text_fewer = candidate + exponent;
                if (parsed(text_fewer, parse_decimal_by_strtod) == value) {
                    ++failures;
                    ADD_FAILURE() << text_fewer << " is shorter than "
                                  << shortest << " and reads back";
                }
            }
        }
    }
}

// ---- Against the standard library's charconv, where it has it --------------

#if defined(STUDYLOAN_HAVE_DOUBLE_CHARCONV)

// How many values each comparison takes: a short run, or
// STUDYLOAN_FORMAT_VALUES for the long one.
long values_to_check(long quick_count)
{
    const long long_run = test_size("STUDYLOAN_FORMAT_VALUES", 0) / 10;
    return long_run > 0 ? long_run : quick_count;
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

#endif

} // namespace
