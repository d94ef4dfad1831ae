// Loan terms as the tests build them: the payments first, then the
// figures they are tried on.
#ifndef STUDYLOAN_TEST_TERMS_H
#define STUDYLOAN_TEST_TERMS_H

#include "loan_terms.h"

#include <cstdint>

inline loan_terms with_figures(loan_terms terms, double interest_rate,
                               double loan_amount)
{
    terms.interest_rate = interest_rate;
    terms.loan_amount = loan_amount;
    return terms;
}

// The years of the extra payments as bits, year y being bit y - 1.
inline std::uint64_t extra_year_bits(const extra_payments& extras)
{
    const year_list years = extra_years(extras);
    std::uint64_t bits = 0;
    for (int i = 0; i < years.count; ++i) {
        bits |= std::uint64_t{1} << static_cast<unsigned>(years.years[i] - 1);
    }
    return bits;
}

#endif
