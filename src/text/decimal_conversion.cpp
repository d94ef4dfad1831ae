#include "decimal_conversion.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(STUDYLOAN_HAVE_DOUBLE_CHARCONV)
#include <charconv>
#include <system_error>
#endif

namespace {

// The longest text the reader hands over: 800 significant digits, a sign,
// "0." and an exponent (see the number reader).
constexpr std::size_t max_parsed_length = 1024;

// Significant digits that identify every double.
constexpr int max_round_trip_digits = 17;

bool reads_back(const char* text, double value)
{
    return std::strtod(text, nullptr) == value;
}

// %.*e with `digits` significant digits, into `text`.
void print_scientific(char* text, std::size_t size, double value, int digits)
{
    static_cast<void>(std::snprintf(text, size, "%.*e", digits - 1, value));
}

// Adds one unit in the last significant digit of the mantissa of "d.ddde..."
// text, carrying; returns false when the carry runs out of digits.
bool increment_last_digit(char* text)
{
    char* const exponent = std::strchr(text, 'e');
    for (char* digit = exponent - 1; digit >= text; --digit) {
        if (*digit == '.' || *digit == '-') {
            continue;
        }
        if (*digit != '9') {
            ++*digit;
            return true;
        }
        *digit = '0';
    }
    return false;
}

} // namespace

decimal_parse parse_decimal(const char* begin, const char* end, double& value)
{
#if defined(STUDYLOAN_HAVE_DOUBLE_CHARCONV)
    const std::from_chars_result result = std::from_chars(begin, end, value);
    if (result.ptr != end) {
        return decimal_parse::refused;
    }
    if (result.ec == std::errc::result_out_of_range) {
        return decimal_parse::out_of_range;
    }
    return result.ec == std::errc() ? decimal_parse::exact
                                    : decimal_parse::refused;
#else
    return parse_decimal_by_strtod(begin, end, value);
#endif
}

char* put_fixed(char* out, double value, int precision)
{
#if defined(STUDYLOAN_HAVE_DOUBLE_CHARCONV)
    return std::to_chars(out, out + fixed_length(precision), value,
                         std::chars_format::fixed, precision)
        .ptr;
#else
    return put_fixed_by_printf(out, value, precision);
#endif
}

char* put_shortest(char* out, double value)
{
#if defined(STUDYLOAN_HAVE_DOUBLE_CHARCONV)
    return std::to_chars(out, out + max_shortest_length, value).ptr;
#else
    return put_shortest_by_printf(out, value);
#endif
}

std::string shortest_text(double value)
{
    char text[max_shortest_length];
    return {text, put_shortest(text, value)};
}

decimal_parse parse_decimal_by_strtod(const char* begin, const char* end,
                                      double& value)
{
    const auto length = static_cast<std::size_t>(end - begin);
    // strtod takes more than from_chars does (a plus sign, hexadecimal,
    // "inf", "nan", leading blanks): only plain decimals go to it.
    if (length == 0 || length >= max_parsed_length || *begin == '+') {
        return decimal_parse::refused;
    }
    char text[max_parsed_length];
    std::memcpy(text, begin, length);
    text[length] = '\0';
    if (std::strspn(text, "0123456789.eE+-") < length) {
        return decimal_parse::refused;
    }
    char* parsed_end = nullptr;
    errno = 0;
    value = std::strtod(text, &parsed_end);
    if (parsed_end != text + length) {
        return decimal_parse::refused;
    }
    // strtod reports a subnormal result as a range error too, and returns
    // it; only infinity and zero are out of range, as for from_chars.
    if (errno == ERANGE && (value == 0.0 || std::isinf(value))) {
        return decimal_parse::out_of_range;
    }
    return decimal_parse::exact;
}

char* put_fixed_by_printf(char* out, double value, int precision)
{
    char text[max_fixed_length + 1]; // and the C string's end
    const int length =
        std::snprintf(text, sizeof text, "%.*f", precision, value);
    std::memcpy(out, text, static_cast<std::size_t>(length));
    return out + length;
}

char* put_shortest_by_printf(char* out, double value)
{
    if (std::isnan(value) || std::isinf(value) || value == 0.0) {
        // As to_chars writes them.
        const char* text =
            std::isnan(value)   ? (std::signbit(value) ? "-nan" : "nan")
            : std::isinf(value) ? (value < 0 ? "-inf" : "inf")
                                : (std::signbit(value) ? "-0" : "0");
        return std::copy(text, text + std::strlen(text), out);
    }
    // The fewest significant digits that read back, nearest the value first;
    // next to a power of two the nearest may fall outside while the one
    // above does not.
    char text[max_shortest_length + 8];
    int digits = 1;
    for (; digits < max_round_trip_digits; ++digits) {
        print_scientific(text, sizeof text, value, digits);
        if (reads_back(text, value)) {
            break;
        }
        char above[sizeof text];
        std::memcpy(above, text, sizeof text);
        if (increment_last_digit(above) && reads_back(above, value)) {
            std::memcpy(text, above, sizeof text);
            break;
        }
    }
    if (digits == max_round_trip_digits) {
        print_scientific(text, sizeof text, value, digits);
    }

    // text is [-]d[.ddd]e±XX: take it apart into its digits and exponent.
    const bool negative = text[0] == '-';
    std::string significand;
    const char* next = text + (negative ? 1 : 0);
    for (; *next != 'e'; ++next) {
        if (*next != '.') {
            significand += *next;
        }
    }
    while (significand.size() > 1 && significand.back() == '0') {
        significand.pop_back(); // a carry may have left a trailing zero
    }
    const auto exponent = static_cast<int>(std::strtol(next + 1, nullptr, 10));
    const int count = static_cast<int>(significand.size());

    // Scientific: d[.ddd]e±XX, at least two exponent digits.
    std::string scientific = negative ? "-" : "";
    scientific += significand[0];
    if (count > 1) {
        scientific += '.';
        scientific += significand.substr(1);
    }
    char exponent_text[16];
    static_cast<void>(std::snprintf(exponent_text, sizeof exponent_text,
                                    "e%c%02d", exponent < 0 ? '-' : '+',
                                    exponent < 0 ? -exponent : exponent));
    scientific += exponent_text;

    // Fixed: the same digits with the point moved, zeros filled in.
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0.";
        fixed += std::string(static_cast<std::size_t>(-exponent - 1), '0');
        fixed += significand;
    } else if (exponent + 1 >= count) {
        // A whole number: every digit is needed in fixed notation anyway, so
        // they are the exact ones, nearest the value.
        char whole[max_fixed_length];
        fixed.assign(whole, put_fixed_by_printf(whole, value, 0));
    } else {
        const auto point = static_cast<std::size_t>(exponent) + 1;
        fixed += significand.substr(0, point);
        fixed += '.';
        fixed += significand.substr(point);
    }

    const std::string& shortest =
        fixed.size() <= scientific.size() ? fixed : scientific;
    return std::copy(shortest.begin(), shortest.end(), out);
}
