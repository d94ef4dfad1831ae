// The steps that the model's runs share: a study year, a repayment year
// and the run of repayment years. Inline here,
// so that a level payment's run compiles to the same loop as a plan's
// without the cost of a call per year.
#ifndef STUDYLOAN_REPAYMENT_RUN_H
#define STUDYLOAN_REPAYMENT_RUN_H

#include "extended_arithmetic.h"
#include "force_inline.h"
#include "repayment_model.h"

#include <cmath>

namespace repayment_run {

// One year's growth factor, 1 + rate x 0.01, at extended precision and
// never rounded to a double. The 0.01 is the double nearest a hundredth,
// widened unchanged: an extended 0.01L, or a division by 100, differs in the
// last bits and, now and then, in the printed cents. Each run forms it once
// from the rate; forming it again for every assignment would give the same
// bits, only more slowly.
inline extended growth_factor(double interest_rate)
{
    return add(widen(1.0), multiply(widen(interest_rate), widen(0.01)));
}

// A remainder below half a cent, which would print as 0.00, is what binary
// fractions leave when the payments clear the debt exactly (four payments of
// 123.45 leave about 1e-13 of 493.80). It is paid with the payment it
// follows, so that no extra year is counted for it.
constexpr double settled_remainder = 0.005;

// The debt after one study year: the loan first, then a year's interest.
STUDYLOAN_INLINE double next_study_year_debt(const extended& growth,
                                             double debt, double loan_amount)
{
    return stored_sum_product(debt, loan_amount, growth);
}

// Where a repayment run stands after a year.
struct repayment_step {
    double debt;
    double total_payments;
    double payment;   // this year's payment, or what was left when less
    double remainder; // below half a cent, paid with the payment: or 0
};

// One repayment year: a year's interest, then one payment, or what is left
// when that is no more than a payment. The table's rows and the schedule
// both take this step, so that they agree to the last bit.
STUDYLOAN_INLINE repayment_step next_repayment_year(const extended& growth,
                                                    double debt,
                                                    double total_payments,
                                                    double payment_amount)
{
    debt = stored_product(growth, debt); // interest first
    if (debt > payment_amount) {
        total_payments = stored_sum(total_payments, payment_amount);
        debt = stored_difference(debt, payment_amount);
        if (payment_amount > 0.0 && debt < settled_remainder) {
            return {0.0, stored_sum(total_payments, debt), payment_amount,
                    debt};
        }
        return {debt, total_payments, payment_amount, 0.0};
    }
    // A debt past the range of a double is no figure to pay off: it stays,
    // and the run keeps on growing. Tested here, on the way out of a run
    // only, so that the years before it cost nothing more.
    if (!std::isfinite(debt)) {
        return {debt, total_payments, 0.0, 0.0};
    }
    // The last payment is what is left, not a full payment.
    return {0.0, stored_sum(total_payments, debt), debt, 0.0};
}

// Whether a run has left the range of a double: its debt, or the total
// paid, overflowed.
inline bool has_overflowed(double debt, double total_payments)
{
    return !std::isfinite(debt) || !std::isfinite(total_payments);
}

// The zero test comes before the year limit, so a debt cleared in the last
// allowed year counts as repaid.
inline bool repayment_goes_on(double debt, int payment_years)
{
    return debt != 0.0 && payment_years < max_payment_years;
}

// An overflowed run is never repaid, whatever its last step took: it keeps
// on growing past what a double holds. Once a run, at its end.
inline repayment_outcome outcome_of(double debt, double total_payments,
                                    double graduation_debt)
{
    if (has_overflowed(debt, total_payments)) {
        return repayment_outcome::growing;
    }
    if (debt == 0.0) {
        return repayment_outcome::repaid;
    }
    if (debt >= graduation_debt) {
        return repayment_outcome::growing;
    }
    return repayment_outcome::aborted;
}

// The run of repayment years, written once for every kind of run:
// `due(i)` is what repayment year i + 1 asks for, and `on_year` sees each
// year's step as it is taken (for a table's row it does nothing, and the
// compiler drops it).
template <typename due_of_year, typename year_callback>
STUDYLOAN_INLINE repayment_result run_repayment(const extended& growth,
                                                double graduation_debt,
                                                due_of_year due,
                                                year_callback on_year)
{
    // A debt at graduation past the range of a double takes no payment.
    if (!std::isfinite(graduation_debt)) {
        return {0, 0.0, graduation_debt, repayment_outcome::growing};
    }
    repayment_step step{graduation_debt, 0.0, 0.0, 0.0};
    int payment_years = 0;
    while (repayment_goes_on(step.debt, payment_years)) {
        step = next_repayment_year(growth, step.debt, step.total_payments,
                                   due(payment_years));
        ++payment_years;
        on_year(step);
    }
    return {payment_years, step.total_payments, step.debt,
            outcome_of(step.debt, step.total_payments, graduation_debt)};
}

} // namespace repayment_run

#endif
