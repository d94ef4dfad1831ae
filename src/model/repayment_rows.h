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
STUDYLOAN_INLINE void level_repayments(const extended& growth,
                                       double payment_amount, loan_table& table)
{
    double debt[table_row_count];
    double total[table_row_count];
    bool going[table_row_count];
    int rows_going = 0;
    for (int i = 0; i < table_row_count; ++i) {
        debt[i] = table.rows[i].graduation_debt;
        total[i] = 0.0;
        // A debt at graduation past the range of a double takes no
        // payment, and a debt of zero needs none.
        going[i] = std::isfinite(debt[i]) && repayment_goes_on(debt[i], 0);
        table.rows[i].result.payment_years = 0;
        rows_going += going[i] ? 1 : 0;
    }
    for (int years = 1; rows_going != 0; ++years) {
        for (int i = 0; i < table_row_count; ++i) {
            if (!going[i]) {
                continue;
            }
            const repayment_step step =
                next_repayment_year(growth, debt[i], total[i], payment_amount);
            debt[i] = step.debt;
            total[i] = step.total_payments;
            if (!repayment_goes_on(step.debt, years)) {
                going[i] = false;
                table.rows[i].result.payment_years = years;
                --rows_going;
            }
        }
    }
    for (int i = 0; i < table_row_count; ++i) {
        repayment_result& result = table.rows[i].result;
        result.total_payments = total[i];
        result.debt = debt[i];
        // A debt that was never finite is growing, as overflowed.
        result.outcome =
            outcome_of(debt[i], total[i], table.rows[i].graduation_debt);
    }
}

// A level loan's rows, row for row what accumulate_graduation_debt and
// simulate_repayment give; what a plan saves is left as it is.
STUDYLOAN_INLINE void level_rows(double interest_rate, double loan_amount,
                                 double payment_amount, loan_table& table)
{
    const extended growth = growth_factor(interest_rate);
    graduation_debts(growth, loan_amount, table);
    level_repayments(growth, payment_amount, table);
}

} // namespace repayment_run

#endif
