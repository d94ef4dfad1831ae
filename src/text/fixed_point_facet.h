// Fast fixed-point output for the standard streams.
//
// The stream's own formatting of a double goes through printf, which for
// large amounts does multi-precision arithmetic and dominates the cost of a
// batch run. This num_put facet formats fixed notation itself and pads
// exactly as the stream would, writing the padded field in one piece:
// amounts below 2^53 with two decimals (the table's format) in 64-bit
// integer arithmetic, anything else with std::to_chars. Both give the
// correctly rounded digits, ties to even on the exact binary value, as
// printf does. Decimal integers get the same treatment. Anything it does
// not handle (other notations and bases, showpos, uppercase, a precision of
// 0 with showpoint, very long precisions or widths) goes to the standard
// facet unchanged. Meant for a stream in the classic "C" locale: the
// decimal mark is a point and there is no digit grouping.
#ifndef STUDYLOAN_FIXED_POINT_FACET_H
#define STUDYLOAN_FIXED_POINT_FACET_H

#include <cstddef>
#include <ios>
#include <iosfwd>
#include <locale>

// A facet has to be a class: the standard library calls it through virtual
// functions.
class fixed_point_num_put : public std::num_put<char> {
  protected:
    iter_type do_put(iter_type out, std::ios_base& stream, char fill,
                     double value) const override;
    iter_type do_put(iter_type out, std::ios_base& stream, char fill,
                     long value) const override;
};

// The classic "C" locale with fixed-point doubles formatted by the facet.
std::locale fast_fixed_point_locale();

// Sets a stream's fixed two-decimal number format, once before the first
// number (the dialogue, the tables, the schedules, CSV): the classic "C"
// locale with the facet.
void set_number_format(std::ostream& output);

// Whether a stream writes numbers as set_number_format leaves it: the
// facet, two decimals, fields padded on the left with blanks. Then a line
// put together with the functions below and written in one piece is what
// the stream would write number by number, at a fraction of the cost.
bool has_number_format(const std::ostream& output);

// A number as such a stream writes it in a field of `width`: blanks, then
// put_two_decimals or put_whole_number. Room is needed for the width, or
// for the number's longest text where that is longer.
char* put_amount_field(char* out, double value, int width);
char* put_whole_number_field(char* out, long value, int width);

#endif
