// How the program writes numbers as text: amounts with two decimals and
// whole numbers. The streams write them the same way through the
// fixed-point facet (fixed_point_facet.h); the page's module uses these
// functions alone.
#ifndef STUDYLOAN_NUMBER_FORMAT_H
#define STUDYLOAN_NUMBER_FORMAT_H

#include <cstddef>

// The longest text of a double with two decimals: a sign, 309 digits, the
// point and two decimals.
constexpr std::size_t max_two_decimals_length = 1 + 309 + 1 + 2;

// Writes `value` with two decimals at `out`, as printf's "%.2f" does
// (correctly rounded, ties to even on the exact binary value); returns the
// end. Room for max_two_decimals_length characters is needed.
char* put_two_decimals(char* out, double value);

// The amount unsigned where two decimals show it as zero: -0.004 and -0.0,
// which "%.2f" writes as "-0.00", are 0. Other amounts are as they are.
// Where a figure is a sum, a saving or a year's payment, "-0.00" would say
// a sign that no cent carries; the table keeps the dialogue's own form.
double without_negative_zero(double amount);

// Writes `value` in decimal at `out` (room for 20 characters); returns the
// end.
char* put_whole_number(char* out, long value);

#endif
