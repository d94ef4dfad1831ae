#include "loan_terms.h"

#include <algorithm>
#include <iterator>

void set_extra(extra_payments& extras, int year, double amount)
{
    extras.in_year[year - 1] = amount == 0.0 ? 0.0 : amount;
}

std::optional<double> extra_in(const extra_payments& extras, int year)
{
    return extras.in_year[year - 1];
}

bool has_extras(const extra_payments& extras)
{
    return std::any_of(
        std::begin(extras.in_year), std::end(extras.in_year),
        [](const std::optional<double>& extra) { return extra.has_value(); });
}

year_list extra_years(const extra_payments& extras)
{
    year_list list;
    for (int year = 1; year <= max_payment_years; ++year) {
        if (extras.in_year[year - 1].has_value()) {
            list.years[list.count] = year;
            ++list.count;
        }
    }
    return list;
}

loan_terms level_loan(double interest_rate, double loan_amount,
                      double payment_amount)
{
    loan_terms terms;
    terms.interest_rate = interest_rate;
    terms.loan_amount = loan_amount;
    terms.first_payment = payment_amount;
    return terms;
}

plan_columns plan_columns_of(const loan_terms& terms)
{
    const bool extras = has_extras(terms.extras);
    return {terms.rise_hundredths != 0 || extras, extras};
}
