// The everyday mix of bench/generate_inputs: what people type. Shared with
// the benchmarks, so that they time the figures the batch is made of.
#ifndef STUDYLOAN_BENCH_EVERYDAY_SETS_H
#define STUDYLOAN_BENCH_EVERYDAY_SETS_H

#include <cstdio>
#include <cstdlib>
#include <random>

using generator = std::mt19937_64;

inline double uniform(generator& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

inline long whole(generator& random, long low, long high)
{
    return std::uniform_int_distribution<long>(low, high)(random);
}

// An amount of 100 to 30,000, whole or with cents.
inline double everyday_amount(generator& random)
{
    const long cents = whole(random, 10000, 3000000);
    return whole(random, 0, 1) == 0 ? static_cast<double>(cents / 100)
                                    : static_cast<double>(cents) / 100;
}

struct figure_set {
    double rate;
    double loan;
    double payment;
};

// Rates of 0 to 15 with up to two decimals (now and then exactly 0), loans
// and payments of 100 to 30,000, now and then a negative amount.
inline figure_set everyday_set(generator& random)
{
    double rate = static_cast<double>(whole(random, 0, 1500)) / 100;
    if (whole(random, 0, 19) == 0) {
        rate = 0;
    } else if (whole(random, 0, 1) == 0) {
        rate = static_cast<double>(whole(random, 0, 15)); // a whole rate
    }
    double loan = everyday_amount(random);
    double payment = everyday_amount(random);
    if (whole(random, 0, 49) == 0) {
        loan = -loan;
    }
    if (whole(random, 0, 49) == 0) {
        payment = -payment;
    }
    return {rate, loan, payment};
}

// The set as generate_inputs writes it.
inline int print_set(char* text, std::size_t size, const figure_set& set)
{
    return std::snprintf(text, size, "%.15g %.15g %.15g\n", set.rate, set.loan,
                         set.payment);
}

// The set as the program reads it back from that text.
inline figure_set as_read(const figure_set& set)
{
    char text[96];
    print_set(text, sizeof text, set);
    char* next = text;
    const double rate = std::strtod(next, &next);
    const double loan = std::strtod(next, &next);
    return {rate, loan, std::strtod(next, nullptr)};
}

#endif
