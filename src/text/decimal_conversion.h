// Decimal text to double and back, correctly rounded: std::from_chars and
// std::to_chars where the standard library has them for doubles, and the C
// library's strtod and snprintf, in the "C" locale the program never
// leaves, where it does not (libc++ 14, as for WebAssembly). The build
// decides by trying to compile a call (STUDYLOAN_HAVE_DOUBLE_CHARCONV), not
// by the name of the platform. Both give the same text and the same double.
#ifndef STUDYLOAN_DECIMAL_CONVERSION_H
#define STUDYLOAN_DECIMAL_CONVERSION_H

#include <cstddef>
#include <string>

// How reading [begin, end) as a decimal number went.
enum class decimal_parse {
    exact,        // the whole text read; `value` is its nearest double
    out_of_range, // beyond the range of a double, or too small for one
    refused,      // not all of the text is a decimal number
};

// Reads a plain decimal number: an optional minus sign, digits with an
// optional point, an optional exponent.
decimal_parse parse_decimal(const char* begin, const char* end, double& value);

// The longest text of a double in fixed notation with `precision` decimals:
// a sign, 309 digits, the point and the decimals.
constexpr std::size_t fixed_length(int precision)
{
    return 1 + 309 + 1 + static_cast<std::size_t>(precision);
}
constexpr int max_fixed_precision = 64;
constexpr std::size_t max_fixed_length = fixed_length(max_fixed_precision);

// Writes `value` in fixed notation with `precision` decimals (0 to
// max_fixed_precision), as printf's %.*f does, into room for
// fixed_length(precision) characters; returns the end.
char* put_fixed(char* out, double value, int precision);

// Room for the shortest form of any double, as in -2.2250738585072014e-308.
constexpr std::size_t max_shortest_length = 32;

// Writes the shortest decimal that reads back as `value`, in fixed or
// scientific notation, whichever is shorter (fixed on a tie), as
// std::to_chars does with no format; returns the end.
char* put_shortest(char* out, double value);

// The same as a text.
std::string shortest_text(double value);

// The same three with the C library alone: what the functions above use
// where the standard library has no charconv for doubles, and what the
// tests check against charconv where it has.
decimal_parse parse_decimal_by_strtod(const char* begin, const char* end,
                                      double& value);
char* put_fixed_by_printf(char* out, double value, int precision);
char* put_shortest_by_printf(char* out, double value);

#endif
