// Amounts counted in whole cents: the exact conversions between a double
// and a count of cents that a rising payment and the search for a
// clearing payment are made of, the same bits on every machine.
#ifndef STUDYLOAN_WHOLE_CENTS_H
#define STUDYLOAN_WHOLE_CENTS_H

#include <cstdint>
#include <optional>

// Cents are counted in doubles: every whole number up to 2^53 is exact.
constexpr double max_cents = 9007199254740992.0; // 2^53
constexpr std::uint64_t max_whole_cents = std::uint64_t{1} << 53U;

// The double nearest `cents` hundredths (a whole number from 0 to 2^53),
// as reading "k.kk" gives it, whatever the machine.
double amount_of_cents(double cents);

// The cents of an amount counted whole: its exact value times 100, rounded
// to the nearest whole number, halves away from zero. None where the
// count reaches 2^53 or the amount is not finite.
std::optional<std::uint64_t> whole_cents_of(double amount);

// cents x (10000 + rise) / 10000 to the nearest whole cent, halves up, in
// exact integer arithmetic (cents below 2^53).
std::uint64_t risen_cents(std::uint64_t cents, int rise_hundredths);

#endif
