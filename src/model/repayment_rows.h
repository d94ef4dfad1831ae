// A level table's seven rows worked out together. The debt after 5 study
// years is the debt after 4 taken one year on, so one study run gives all
// seven graduation debts; and the seven repayment runs, with one growth
// factor and one payment, depend on nothing of each other, so they are
// advanced year by year side by side, where the processor overlaps their
// multiplications instead of waiting for each in turn. Each row takes the
// very steps, on the very values, of its own run: the bits are those of
// accumulate_graduation_debt and simulate_repayment row by row.
#ifndef STUDYLOAN_REPAYMENT_ROWS_H
#define STUDYLOAN_REPAYMENT_ROWS_H

#include "force_inline.h"
#include "loan_model.h"
#include "repayment_run.h"

#include <cmath>

namespace repayment_run {

// The graduation debt of each row, first length of study to last, from
// one run of study years.
STUDYLOAN_INLINE void graduation_debts(const extended& growth,
                                       double loan_amount, loan_table& table)
{
    double debt = 0.0;
    for (int year = 1; year < first_study_years; ++year) {
        debt = next_study_year_debt(growth, debt, loan_amount);
    }
    for (int i = 0; i < table_row_count; ++i) {
        debt = next_study_year_debt(growth, debt, loan_amount);
        table.rows[i].study_years = first_study_years + i;
        table.rows[i].graduation_debt = debt;
    }
}

// The level repayment run of each row's graduation debt, all taken a year
// at a time together; a row leaves the run in the year its own run stops.
// Every year of a run but its last pays the payment in full, so after
// `years` such years every row has paid the same sum: added up once for
// all of them, it leaves each row's year a multiplication and a
// subtraction. The steps are next_repayment_year's, in its order: a row
// whose debt is past the range of a double, and not more than a payment,
// takes the rest of its run alone with that very function.
//
// A table shows a row that keeps on growing by its verdict alone. Where
// the growth factor is positive (a rate of 0 or more: `growth_positive`),
// a year keeps the order of debts, as the product, the difference and each
// rounding do; so a positive debt that its first year leaves no smaller
// never falls again nor reaches zero, and its run ends growing after the
// last year. With `shown_only`, such a row leaves the run after that first
// year: its years and outcome are those of its whole run, its total paid
// and debt, which no table shows of it, the first year's.
STUDYLOAN_INLINE void level_repayments(const extended& growth,
                                       double payment_amount, loan_table& table,
                                       bool shown_only = false,
                                       bool growth_positive = false)
{
    const bool growing_rows_stop = shown_only && growth_positive;
    double debt[table_row_count];
    bool going[table_row_count];
    int rows_going = 0;
    const auto finish = [&](int row, double last_debt, double total_payments,
                            int years) {
        table.rows[row].result = {years, total_payments, last_debt,
                                  outcome_of(last_debt, total_payments,
                                             table.rows[row].graduation_debt)};
        going[row] = false;
        --rows_going;
    };
    for (int i = 0; i < table_row_count; ++i) {
        debt[i] = table.rows[i].graduation_debt;
        // A debt at graduation past the range of a double takes no
        // payment, and a debt of zero needs none.
        going[i] = std::isfinite(debt[i]) && repayment_goes_on(debt[i], 0);
        ++rows_going;
        if (!going[i]) {
            finish(i, debt[i], 0.0, 0);
        }
    }
    double paid = 0.0; // after `years` full payments
    int years = 0;
    while (rows_going != 0) {
        ++years;
        const double paid_before = paid;
        paid = stored_sum(paid, payment_amount);
        for (int i = 0; i < table_row_count; ++i) {
            if (!going[i]) {
                continue;
            }
            const double grown = stored_product(growth, debt[i]);
            if (grown > payment_amount) {
                const double left = stored_difference(grown, payment_amount);
                if (payment_amount > 0.0 && left < settled_remainder) {
                    finish(i, 0.0, stored_sum(paid, left), years);
                } else if (!repayment_goes_on(left, years)) {
                    finish(i, left, paid, years);
                } else {
                    debt[i] = left;
                    const double graduation_debt =
                        table.rows[i].graduation_debt;
                    if (growing_rows_stop && years == 1 &&
                        graduation_debt > 0.0 && left >= graduation_debt) {
                        table.rows[i].result = {max_payment_years, paid, left,
                                                repayment_outcome::growing};
                        going[i] = false;
                        --rows_going;
                    }
                }
            } else if (std::isfinite(grown)) {
                // The last payment is what is left.
                finish(i, 0.0, stored_sum(paid_before, grown), years);
            } else {
                repayment_step step{grown, paid_before, 0.0, 0.0};
                int row_years = years;
                while (repayment_goes_on(step.debt, row_years)) {
                    step = next_repayment_year(
                        growth, step.debt, step.total_payments, payment_amount);
                    ++row_years;
                }
                finish(i, step.debt, step.total_payments, row_years);
            }
        }
    }
}

// A level loan's rows, row for row what accumulate_graduation_debt and
// simulate_repayment give, but for the total and the debt of a growing
// row with `shown_only` (level_repayments); what a plan saves is left as it is.
STUDYLOAN_INLINE void level_rows(double interest_rate, double loan_amount,
                                 double payment_amount, loan_table& table,
                                 bool shown_only = false)
{
    const extended growth = growth_factor(interest_rate);
    graduation_debts(growth, loan_amount, table);
    level_repayments(growth, payment_amount, table, shown_only,
                     interest_rate >= 0.0);
}

} // namespace repayment_run

#endif
