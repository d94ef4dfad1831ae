#include "repayment_model.h"

#include "repayment_plan.h"
#include "repayment_run.h"

#include <cmath>
#include <cstdint>

using namespace repayment_run;

double accumulate_graduation_debt(double interest_rate, double loan_amount,
                                  int study_years)
{
    const extended growth = growth_factor(interest_rate);
    double graduation_debt = 0.0;
    for (int i = 0; i < study_years; ++i) {
        graduation_debt =
            next_study_year_debt(growth, graduation_debt, loan_amount);
    }
    return graduation_debt;
}

repayment_result simulate_repayment(double interest_rate,
                                    double graduation_debt,
                                    double payment_amount)
{
    return run_repayment(
        growth_factor(interest_rate), graduation_debt,
        [payment_amount](int) { return payment_amount; },
        [](const repayment_step&) {});
}

loan_table compute_table(double interest_rate, double loan_amount,
                         double payment_amount)
{
    loan_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        table.rows[i] = compute_row(interest_rate, loan_amount, payment_amount,
                                    first_study_years + i);
    }
    return table;
}

// The double nearest `cents` hundredths, as reading "k.kk" gives, whatever
// the machine: a plain division may be done at extended precision and
// rounded twice (x87). Long division in integers instead: the quotient
// k x 2^s / 100 to 53 bits, then rounded to nearest even by its remainder.
double repayment_run::amount_of_cents(double cents)
{
    const auto whole = static_cast<std::uint64_t>(cents);
    if (whole == 0) {
        return 0.0;
    }
    // k = 100 q + r, so k x 2^s = 100 (q x 2^s) + r x 2^s, where r x 2^s
    // stays below k x 2^s, below 2^60.
    constexpr std::uint64_t hundred = 100;
    constexpr std::uint64_t top_bit = std::uint64_t{1} << 52U;
    const std::uint64_t whole_hundreds = whole / hundred;
    const std::uint64_t rest = whole % hundred;
    // The quotient has 53 bits for the smallest s with k x 2^s >= 100 x
    // 2^52: 59 - b or 60 - b for k of b bits.
    int bits = 0;
    std::frexp(cents, &bits);
    auto shift = static_cast<unsigned>(59 - bits);
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    for (;;) {
        const std::uint64_t shifted_rest = rest << shift;
        quotient = (whole_hundreds << shift) + shifted_rest / hundred;
        remainder = shifted_rest % hundred;
        if (quotient >= top_bit) {
            break;
        }
        ++shift;
    }
    // Rounding up may carry the quotient to 2^53, still exact.
    const bool above_half = 2 * remainder > hundred;
    const bool tie = 2 * remainder == hundred;
    if (above_half || (tie && (quotient & 1U) != 0)) {
        ++quotient;
    }
    return std::ldexp(static_cast<double>(quotient), -static_cast<int>(shift));
}

clearing_payment payment_to_clear(double interest_rate, double graduation_debt,
                                  int years)
{
    if (!is_clearing_years(years)) {
        return {false, 0.0, {}};
    }
    const extended growth = growth_factor(interest_rate);
    // No payment repays a debt past the range of a double (or not a
    // number); one of 0 or less needs none.
    if (!std::isfinite(graduation_debt)) {
        return {false, 0.0, {}};
    }
    if (graduation_debt <= 0.0) {
        return {true, 0.0,
                run_repayment(
                    growth, graduation_debt, [](int) { return 0.0; },
                    [](const repayment_step&) {})};
    }

    return search_clearing_cents(
        estimated_cents(interest_rate, graduation_debt, years),
        [&](double cents) {
            const double payment = amount_of_cents(cents);
            const repayment_result result = run_repayment(
                growth, graduation_debt, [payment](int) { return payment; },
                [](const repayment_step&) {});
            return cents_trial{result.outcome == repayment_outcome::repaid &&
                                   result.payment_years <= years,
                               result};
        });
}

clearing_table compute_clearing_table(double interest_rate, double loan_amount,
                                      int years)
{
    return compute_plan_clearing_table(interest_rate, loan_amount,
                                       level_plan(0.0), years);
}

repayment_schedule compute_schedule(double interest_rate, double loan_amount,
                                    double payment_amount, int study_years)
{
    return compute_plan_schedule(interest_rate, loan_amount,
                                 level_plan(payment_amount), study_years);
}

clearing_schedule compute_clearing_schedule(double interest_rate,
                                            double loan_amount, int study_years,
                                            int clear_in_years)
{
    return compute_plan_clearing_schedule(interest_rate, loan_amount,
                                          level_plan(0.0), study_years,
                                          clear_in_years);
}

bool is_steady(const repayment_result& result, double graduation_debt)
{
    return result.outcome == repayment_outcome::growing &&
           result.debt == graduation_debt;
}
