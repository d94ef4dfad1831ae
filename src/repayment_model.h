// The arithmetic of one table row: the debt at graduation and the run of
// repayment years that follows. Pure functions; no input or output.
#ifndef STUDYLOAN_REPAYMENT_MODEL_H
#define STUDYLOAN_REPAYMENT_MODEL_H

// The repayment run stops after this many years even if the debt remains.
constexpr int max_payment_years = 50;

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

#endif
