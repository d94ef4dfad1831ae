// How the program writes numbers: amounts with two decimals and whole
// numbers as text, and the stream format that writes them the same way
// (the dialogue, the tables, the schedules, CSV). The page's module uses
// the text functions alone.
#ifndef STUDYLOAN_NUMBER_FORMAT_H
#define STUDYLOAN_NUMBER_FORMAT_H

#include <cstddef>
#include <iosfwd>

// Sets a stream's fixed two-decimal number format, once before the first
// number: the classic "C" locale with the fast fixed-point facet.
void set_number_format(std::ostream& output);

// The longest text of a double with two decimals: a sign, 309 digits, the
// point and two decimals.
constexpr std::size_t max_two_decimals_length = 1 + 309 + 1 + 2;

// Writes `value` with two decimals at `out`, as printf's "%.2f" does
// (correctly rounded, ties to even on the exact binary value); returns the
// end. Room for max_two_decimals_length characters is needed.
char* put_two_decimals(char* out, double value);

// Writes `value` in decimal at `out` (room for 20 characters); returns the
// end.
char* put_whole_number(char* out, long value);

#endif
