// The arithmetic of one table row of the level loan: the debt at
// graduation and the run of repayment years that follows, the fast path of
// every run of loan_model. Pure functions; no input or output.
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

// A table has a row for each length of study, first to last.
constexpr int table_row_count = last_study_years - first_study_years + 1;

// Whether a debt that is not repaid stays where it was: the payment meets
// each year's interest exactly, so the debt neither falls nor grows. The
// run's outcome calls it growing, as the console words it.
bool is_steady(const repayment_result& result, double graduation_debt);

#endif
