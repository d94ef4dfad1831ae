// Arithmetic at extended precision: a 64-bit significand, rounding to
// nearest even, with one rounding to double when a result is stored.
//
// Every amount the model stores is a double, but each assignment is
// evaluated from the widened doubles at 64-bit precision and rounded to
// double once. Plain double arithmetic, or a wider type than this, prints
// different cents on some ordinary inputs, so the precision is part of the
// behaviour.
#ifndef STUDYLOAN_EXTENDED_ARITHMETIC_H
#define STUDYLOAN_EXTENDED_ARITHMETIC_H

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "studyloan needs a long double with a 64-bit significand "
              "(the x87 extended type of x86 and x86-64)");

using extended = long double;

inline extended widen(double value) { return static_cast<extended>(value); }
inline extended add(extended a, extended b) { return a + b; }
inline extended subtract(extended a, extended b) { return a - b; }
inline extended multiply(extended a, extended b) { return a * b; }
inline double store(extended value) { return static_cast<double>(value); }

#endif
