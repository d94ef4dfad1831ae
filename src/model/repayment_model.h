// The arithmetic of one table row: the debt at graduation and the run of
// repayment years that follows. Pure functions; no input or output.
#ifndef STUDYLOAN_REPAYMENT_MODEL_H
#define STUDYLOAN_REPAYMENT_MODEL_H

// The repayment run stops after this many years even if the debt remains.
constexpr int max_payment_years = 50;

// A table has a row for each length of study from the first to the last.
constexpr int first_study_years = 4;
constexpr int last_study_years = 10;

enum class repayment_outcome {
    repaid,  // the debt reached exactly zero
    growing, // the debt ended at or above the graduation debt
    aborted, // the debt shrank but was not cleared in max_payment_years
};

struct repayment_result {
    int payment_years;
    double total_payments;
    double debt;
    repayment_outcome outcome;
};

// Debt at the end of the last study year. Each year first adds the loan,
// then a year's interest. interest_rate is in percent.
double accumulate_graduation_debt(double interest_rate, double loan_amount,
                                  int study_years);

// Repays graduation_debt with payment_amount a year, interest first, for at
// most max_payment_years years.
repayment_result simulate_repayment(double interest_rate,
                                    double graduation_debt,
                                    double payment_amount);

// The smallest yearly payment in whole cents that repays a debt within a
// number of years, and the repayment it gives.
struct clearing_payment {
    bool found;     // false where no payment of whole cents does it: a
                    // debt that is not finite, or too large to count in
                    // cents
    double payment; // k / 100 for a whole number k: the double that the
                    // text "k.kk" reads as
    repayment_result result;
    int trials = 0; // repayment runs the search made: at most a few per bit
                    // of the largest count of cents
};

// Found by searching over cents with simulate_repayment itself, so that
// the rounding rule and the last, smaller payment are the table's own.
// years is 1 to max_payment_years; a debt of 0 or less needs 0.00.
clearing_payment payment_to_clear(double interest_rate, double graduation_debt,
                                  int years);

enum class schedule_phase { study, repayment };

// One row of a table: the debt at graduation after study_years, and its
// repayment run.
struct table_row {
    int study_years;
    double graduation_debt;
    repayment_result result;
};

// accumulate_graduation_debt, then simulate_repayment on its result. Here,
// so that a caller's row costs no more than the two calls.
inline table_row compute_row(double interest_rate, double loan_amount,
                             double payment_amount, int study_years)
{
    const double graduation_debt =
        accumulate_graduation_debt(interest_rate, loan_amount, study_years);
    return {study_years, graduation_debt,
            simulate_repayment(interest_rate, graduation_debt, payment_amount)};
}

// A whole table: a row for each length of study, first to last.
constexpr int table_row_count = last_study_years - first_study_years + 1;
struct loan_table {
    table_row rows[table_row_count];
};

loan_table compute_table(double interest_rate, double loan_amount,
                         double payment_amount);

// Each row's payment that clears its debt within `years` years.
struct clearing_row {
    int study_years;
    double graduation_debt;
    clearing_payment clearing;
};
struct clearing_table {
    clearing_row rows[table_row_count];
};

clearing_table compute_clearing_table(double interest_rate, double loan_amount,
                                      int years);

// Whether payment_to_clear takes this many years.
constexpr bool is_clearing_years(int years)
{
    return years >= 1 && years <= max_payment_years;
}

// One year of a schedule, with the amounts as the model stores them.
struct schedule_year {
    int year; // counted from 1, the first study year
    schedule_phase phase;
    double borrowed;    // the loan in a study year, 0 in a repayment year
    double paid;        // the payment in a repayment year, 0 in a study year
    double debt;        // at the end of the year
    double extra = 0.0; // a plan's extra payment made in a repayment year
};

// Every year of one table row: the study years, then the repayment years
// up to the year the debt is cleared or the limit. Its graduation debt and
// its result are the very values the row shows.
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
    int year_count;
    schedule_year years[last_study_years + max_payment_years];
};

// The schedule of the row for study_years (0 to last_study_years; outside,
// the nearest of those).
repayment_schedule compute_schedule(double interest_rate, double loan_amount,
                                    double payment_amount, int study_years);

// The schedule of the row for study_years at the payment that clears it
// within clear_in_years (as payment_to_clear finds it); none where no
// payment of whole cents does.
struct clearing_schedule {
    bool found;
    double payment;
    repayment_schedule schedule; // at `payment`, when found
};

clearing_schedule compute_clearing_schedule(double interest_rate,
                                            double loan_amount, int study_years,
                                            int clear_in_years);

// Whether a debt that is not repaid stays where it was: the payment meets
// each year's interest exactly, so the debt neither falls nor grows. The
// run's outcome calls it growing, as the console words it.
bool is_steady(const repayment_result& result, double graduation_debt);

#endif
