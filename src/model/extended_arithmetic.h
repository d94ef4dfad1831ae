// Arithmetic at extended precision: a 64-bit significand, rounding to
// nearest even, with one rounding to double when a result is stored.
//
// Every amount the model stores is a double, but each assignment is
// evaluated from the widened doubles at 64-bit precision and rounded to
// double once. Plain double arithmetic, or a wider type than this, prints
// different cents on some ordinary inputs, so the precision is part of the
// behaviour.
//
// Where long double is the x87 extended type (x86 and x86-64 with GCC or
// Clang) the hardware does the work. Elsewhere (113 bits on 64-bit ARM
// Linux, a plain double on Apple Silicon and with MSVC), or when
// STUDYLOAN_PORTABLE_EXTENDED is defined, integer code gives the same bits.
#ifndef STUDYLOAN_EXTENDED_ARITHMETIC_H
#define STUDYLOAN_EXTENDED_ARITHMETIC_H

#include <cfloat>

#if LDBL_MANT_DIG == 64 && !defined(STUDYLOAN_PORTABLE_EXTENDED)

using extended = long double;

inline extended widen(double value)
{
    return static_cast<extended>(value);
}
inline extended add(extended a, extended b)
{
    return a + b;
}
inline extended subtract(extended a, extended b)
{
    return a - b;
}
inline extended multiply(extended a, extended b)
{
    return a * b;
}
inline double store(extended value)
{
    return static_cast<double>(value);
}

// The model's assignments, each evaluated from the stored doubles and
// rounded once on store.
inline double stored_sum(double a, double b)
{
    return store(add(widen(a), widen(b)));
}
inline double stored_difference(double a, double b)
{
    return store(subtract(widen(a), widen(b)));
}
inline double stored_product(extended growth, double d)
{
    return store(multiply(growth, widen(d)));
}
inline double stored_sum_product(double a, double b, extended growth)
{
    return store(multiply(add(widen(a), widen(b)), growth));
}

#else

#include "soft_extended_fused.h"

using extended = soft_float::soft_extended;

STUDYLOAN_INLINE extended widen(double value)
{
    return soft_float::soft_widen(value);
}
STUDYLOAN_INLINE extended add(extended a, extended b)
{
    return soft_float::soft_add(a, b);
}
STUDYLOAN_INLINE extended subtract(extended a, extended b)
{
    return soft_float::soft_subtract(a, b);
}
STUDYLOAN_INLINE extended multiply(extended a, extended b)
{
    return soft_float::soft_multiply(a, b);
}
STUDYLOAN_INLINE double store(extended value)
{
    return soft_float::soft_store(value);
}

// The same assignments, each fused into one integer operation that gives
// the same bits as its composition.
STUDYLOAN_INLINE double stored_sum(double a, double b)
{
    return soft_float::soft_store_sum(a, b);
}
STUDYLOAN_INLINE double stored_difference(double a, double b)
{
    return soft_float::soft_store_difference(a, b);
}
STUDYLOAN_INLINE double stored_product(extended growth, double d)
{
    return soft_float::soft_store_product(growth, d);
}
STUDYLOAN_INLINE double stored_sum_product(double a, double b, extended growth)
{
    return soft_float::soft_store_sum_product(a, b, growth);
}

#endif

#endif
