// The model of a loan under its terms: a table's rows, a row's schedule,
// the first payment that clears a row within some years and the table and
// schedule at it, and what a plan saves against its first payment every
// year. One set of functions for every loan: the level loan gives the very
// bits of accumulate_graduation_debt and simulate_repayment, which are the
// run's fast path wherever the terms ask for nothing more.
#ifndef STUDYLOAN_LOAN_MODEL_H
#define STUDYLOAN_LOAN_MODEL_H

#include "loan_terms.h"
#include "repayment_model.h"

// What each repayment year asks for. The first year's regular payment is
// the first payment as it is. With a rise, the first payment is counted in
// whole cents (rounded to the nearest, halves away from zero), each later
// year's cents are the year before's times (10000 + rise) / 10000 rounded to
// the nearest whole cent, halves away from zero, in exact integer
// arithmetic, and the payment is the double nearest those cents. A rise
// whose result would reach 2^53 cents is not made: that year and every
// later one pay the year before's. A first payment of 2^53 cents or more
// cannot be counted so and never rises. Zero cents are 0.00, unsigned.
// A year with an extra payment asks for the sum of the two, as the model
// adds amounts.
struct plan_payments {
    double regular[max_payment_years];
    double due[max_payment_years];
};

plan_payments payments_of(const loan_terms& terms);

// The debt at the end of the last of `study_years` study years.
double graduation_debt_of(const loan_terms& terms, int study_years);

// The run of repayment years: each year a year's interest, then that
// year's due, or what is left when that is no more.
repayment_result simulate_loan_repayment(const loan_terms& terms,
                                         double graduation_debt);

// What a plan saves against the same loan with its first payment every
// year and no extra payments: known where both repay the debt.
struct plan_savings {
    bool known;
    int years;       // years of payments fewer
    double interest; // less paid in all, which is less interest
    // The run of the first payment every year; where the savings were not
    // worked out, no payment years, growing.
    repayment_result level;
};

// The savings of a run of the terms from graduation_debt: here alone the
// level run behind them is made.
plan_savings savings_of(const loan_terms& terms, double graduation_debt,
                        const repayment_result& result);

// One row of a table: the debt at graduation after study_years, its
// repayment run, and what the plan saves where plan_columns_of says a
// table shows it and the row is repaid (elsewhere not known, and its
// level run not worked out).
struct table_row {
    int study_years;
    double graduation_debt;
    repayment_result result;
    plan_savings savings;
};

// A whole table: a row for each length of study, first to last.
struct loan_table {
    table_row rows[table_row_count];
};

loan_table compute_table(const loan_terms& terms);

// The table as the console shows it: compute_table's rows, except that a
// row that keeps on growing from its first year leaves its run there,
// with the years and the outcome of the whole run but its total paid and
// last debt, which a table does not show, the first year's.
loan_table compute_shown_table(const loan_terms& terms);

// One year of a schedule, with the amounts as the model stores them.
enum class schedule_phase { study, repayment };
struct schedule_year {
    int year; // counted from 1, the first study year
    schedule_phase phase;
    double borrowed;    // the loan in a study year, 0 in a repayment year
    double paid;        // the payment in a repayment year, 0 in a study year
    double debt;        // at the end of the year
    double extra = 0.0; // an extra payment made in a repayment year
};

// The most years a schedule has: every study year and every repayment
// year. A rule that adds years to a loan adds them here.
constexpr int max_schedule_years = last_study_years + max_payment_years;

// Every year of one table row: the study years, then the repayment years
// up to the year the debt is cleared or the limit. Its graduation debt and
// its result are the very values the row shows. Each repayment year's
// regular payment is in `paid`, its extra in `extra`; in the last year,
// what is left is paid as regular payment first, the rest as extra.
struct repayment_schedule {
    int study_years;
    double graduation_debt;
    double total_borrowed;
    repayment_result result;
    double interest; // paid minus borrowed: the cost of the loan when repaid
    // The sums of the repayment years' `paid` and `extra`, each added up in
    // year order as the model adds amounts: a column's own total.
    double paid_total;
    double extra_total;
    // What the plan saves, worked out wherever plan_columns_of says it
    // shows (elsewhere not known).
    plan_savings savings;
    int year_count;
    schedule_year years[max_schedule_years];
};

// The schedule of the row for study_years (0 to last_study_years; outside,
// the nearest of those).
repayment_schedule compute_schedule(const loan_terms& terms, int study_years);

// Whether payment_to_clear takes this many years.
constexpr bool is_clearing_years(int years)
{
    return years >= 1 && years <= max_payment_years;
}

// The smallest first payment in whole cents that repays a debt within a
// number of years, and the repayment it gives.
struct clearing_payment {
    bool found;     // false where no payment of whole cents does it: a
                    // debt that is not finite, or too large to count in
                    // cents
    double payment; // k / 100 for a whole number k: the double that the
                    // text "k.kk" reads as
    repayment_result result;
    int trials = 0; // repayment runs the search made: at most a few per bit
                    // of the largest count of cents, per stretch below
};

// Found by searching over cents with the model's own run, so that the
// rounding rule and the last, smaller payment are the table's own: under
// the terms' rise and extras (their first payment is not read), over each
// stretch of first payments whose rises stop in the same year (within one,
// more cents never pay less in any year), lowest stretch first. years is
// 1 to max_payment_years; a debt of 0 or less needs 0.00.
clearing_payment payment_to_clear(const loan_terms& terms,
                                  double graduation_debt, int years);

// Each row's payment that clears its debt within `years` years.
struct clearing_row {
    int study_years;
    double graduation_debt;
    clearing_payment clearing;
};
struct clearing_table {
    clearing_row rows[table_row_count];
};

clearing_table compute_clearing_table(const loan_terms& terms, int years);

// The schedule of the row for study_years at the payment that clears it
// within clear_in_years (as payment_to_clear finds it); none where no
// payment of whole cents does.
struct clearing_schedule {
    bool found;
    double payment;
    repayment_schedule schedule; // at `payment`, when found
};

clearing_schedule compute_clearing_schedule(const loan_terms& terms,
                                            int study_years,
                                            int clear_in_years);

// The extra payments a repaid run never made: those in years after its
// last payment.
year_list extras_not_made(const loan_terms& terms,
                          const repayment_result& result);

#endif
