// A repayment plan: a first yearly payment that may rise by a fixed
// percentage each year, and extra payments in chosen repayment years. The
// level plan (no rise, no extras) is the table's one payment every year,
// and gives its very bits.
#ifndef STUDYLOAN_REPAYMENT_PLAN_H
#define STUDYLOAN_REPAYMENT_PLAN_H

#include "repayment_model.h"

#include <cstdint>

// A rise is counted in hundredths of a percent: 0 to 20 %.
constexpr int max_rise_hundredths = 2000;

struct repayment_plan {
    double first_payment = 0.0;
    // Each year's payment is the year before's times 1 + rise / 10000, in
    // whole cents: see plan_payments.
    int rise_hundredths = 0;
    // Bit y - 1 set: an extra payment in repayment year y (1 to 50), the
    // first year after graduation being 1.
    std::uint64_t extra_years = 0;
    double extras[max_payment_years] = {}; // extras[y - 1], 0 or more
};

repayment_plan level_plan(double payment_amount);

// Whether a plan asks for anything beyond one payment every year.
bool is_level(const repayment_plan& plan);

// Sets the extra payment of repayment year `year` (1 to 50).
void set_extra(repayment_plan& plan, int year, double amount);
bool has_extra(const repayment_plan& plan, int year);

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

plan_payments payments_of(const repayment_plan& plan);

// The run of repayment years under a plan: each year a year's interest,
// then that year's due, or what is left when that is no more.
repayment_result simulate_plan(double interest_rate, double graduation_debt,
                               const repayment_plan& plan);

// What a plan saves against the level plan of its first payment: known
// where both repay the debt.
struct plan_savings {
    bool known;
    int years;       // years of payments fewer
    double interest; // less paid in all, which is less interest
};

plan_savings savings_of(const repayment_result& plan,
                        const repayment_result& level);

// A table's row under a plan, and the same row under its level plan where
// the plan repays it (elsewhere nothing is saved, and `level` is not
// worked out: no payment years, growing).
struct plan_row {
    int study_years;
    double graduation_debt;
    repayment_result result;
    repayment_result level;
};
struct plan_table {
    plan_row rows[table_row_count];
};

plan_table compute_plan_table(double interest_rate, double loan_amount,
                              const repayment_plan& plan);

// The schedule of the row for study_years under a plan: each repayment
// year's regular payment in `paid`, its extra in `extra`. In the last year,
// what is left is paid as regular payment first, the rest as extra.
repayment_schedule compute_plan_schedule(double interest_rate,
                                         double loan_amount,
                                         const repayment_plan& plan,
                                         int study_years);

// The smallest first payment in whole cents that repays a debt within
// `years` years under the plan's rise and extras (its first payment is not
// read), found by the same search as payment_to_clear, over each stretch
// of first payments whose rises stop in the same year (within one, more
// cents never pay less in any year), lowest stretch first.
clearing_payment plan_payment_to_clear(double interest_rate,
                                       double graduation_debt,
                                       const repayment_plan& plan, int years);

clearing_table compute_plan_clearing_table(double interest_rate,
                                           double loan_amount,
                                           const repayment_plan& plan,
                                           int years);

clearing_schedule compute_plan_clearing_schedule(double interest_rate,
                                                 double loan_amount,
                                                 const repayment_plan& plan,
                                                 int study_years,
                                                 int clear_in_years);

// The extra payments a repaid run never made: those in years after its
// last payment. Bit y - 1 as in repayment_plan::extra_years.
std::uint64_t extras_not_made(const repayment_plan& plan,
                              const repayment_result& result);

#endif
