#include "repayment_model.h"

#include "repayment_run.h"

#include <cmath>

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

bool is_steady(const repayment_result& result, double graduation_debt)
{
    return result.outcome == repayment_outcome::growing &&
           result.debt == graduation_debt;
}
