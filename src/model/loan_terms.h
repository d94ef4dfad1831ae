// A loan's terms: what is borrowed in each study year, the rate, and how it
// is repaid (a first yearly payment that may rise by a fixed percentage
// each year, and extra payments in chosen repayment years). The level loan,
// one payment every year and nothing else, is one value of it. A new rule
// of a loan is one more field here, with its step in the model's run.
#ifndef STUDYLOAN_LOAN_TERMS_H
#define STUDYLOAN_LOAN_TERMS_H

#include "repayment_model.h"

#include <optional>

// A rise is counted in hundredths of a percent: 0 to 20 %.
constexpr int max_rise_hundredths = 2000;

// The extra payments, from repayment year (1 to max_payment_years, the
// first year after graduation being 1) to amount.
struct extra_payments {
    std::optional<double> in_year[max_payment_years];
};

// Sets the extra payment of repayment year `year` (1 to 50); -0 is 0.
void set_extra(extra_payments& extras, int year, double amount);

// The extra payment of repayment year `year` (1 to 50), if there is one.
std::optional<double> extra_in(const extra_payments& extras, int year);

// Whether any repayment year has an extra payment.
bool has_extras(const extra_payments& extras);

// Some repayment years, in rising order.
struct year_list {
    int count = 0;
    int years[max_payment_years] = {};
};

// The years that have an extra payment.
year_list extra_years(const extra_payments& extras);

struct loan_terms {
    double interest_rate = 0.0; // percent a year, 0 or more
    double loan_amount = 0.0;   // borrowed at the start of each study year
    double first_payment = 0.0;
    // Each year's payment is the year before's times 1 + rise / 10000, in
    // whole cents: see payments_of.
    int rise_hundredths = 0;
    extra_payments extras{};
};

// One payment every year, and nothing else.
loan_terms level_loan(double interest_rate, double loan_amount,
                      double payment_amount);

// The columns a table and a schedule show beyond the level loan's: what a
// plan saves against its first payment every year, wherever it asks for
// more than that; a column of extra payments, wherever it has any.
struct plan_columns {
    bool savings;
    bool extra;
};

plan_columns plan_columns_of(const loan_terms& terms);

#endif
