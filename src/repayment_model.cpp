#include "repayment_model.h"

#include "extended_arithmetic.h"

namespace {

// One year's growth factor, 1 + rate x 0.01, at extended precision and
// never rounded to a double. The 0.01 is the double nearest a hundredth,
// widened unchanged: an extended 0.01L, or a division by 100, differs in the
// last bits and, now and then, in the printed cents. Each run forms it once
// from the rate; forming it again for every assignment would give the same
// bits, only more slowly.
extended growth_factor(double interest_rate)
{
    return add(widen(1.0), multiply(widen(interest_rate), widen(0.01)));
}

// A remainder below half a cent, which would print as 0.00, is what binary
// fractions leave when the payments clear the debt exactly (four payments of
// 123.45 leave about 1e-13 of 493.80). It is paid with the payment it
// follows, so that no extra year is counted for it.
constexpr double settled_remainder = 0.005;

} // namespace

double accumulate_graduation_debt(double interest_rate, double loan_amount,
                                  int study_years)
{
    const extended growth = growth_factor(interest_rate);
    double graduation_debt = 0.0;
    for (int i = 0; i < study_years; ++i) {
        // The loan first, then a year's interest on it.
        graduation_debt =
            stored_sum_product(graduation_debt, loan_amount, growth);
    }
    return graduation_debt;
}

repayment_result simulate_repayment(double interest_rate,
                                    double graduation_debt,
                                    double payment_amount)
{
    const extended growth = growth_factor(interest_rate);
    double debt = graduation_debt;
    double total_payments = 0.0;
    int payment_years = 0;
    // The zero test comes before the year limit, so a debt cleared in the
    // last allowed year counts as repaid.
    while (debt != 0.0 && payment_years < max_payment_years) {
        debt = stored_product(growth, debt); // interest first
        if (debt > payment_amount) {
            total_payments = stored_sum(total_payments, payment_amount);
            debt = stored_difference(debt, payment_amount);
            if (payment_amount > 0.0 && debt < settled_remainder) {
                total_payments = stored_sum(total_payments, debt);
                debt = 0.0;
            }
        } else {
            // The last payment is what is left, not a full payment.
            total_payments = stored_sum(total_payments, debt);
            debt = 0.0;
        }
        ++payment_years;
    }

    repayment_outcome outcome = repayment_outcome::aborted;
    if (debt == 0.0) {
        outcome = repayment_outcome::repaid;
    } else if (debt >= graduation_debt) {
        outcome = repayment_outcome::growing;
    }
    return {payment_years, total_payments, debt, outcome};
}
