// Fuzzes the search for the payment that clears a debt on raw doubles: any
// rate of 0 or more and any debt, any number of years. A payment found clears
// the debt within the years and one cent less does not; none is found only
// where no whole-cent payment can be counted (a debt that is not a finite
// number, or years out of range), or where even the most cents counted exactly
// do not clear it; and the search takes a bounded number of trials. Longer
// inputs add a plan, a rise and an extra payment, whose first payment is
// looked for by the same rules.
#include "loan_model.h"
#include "repayment_model.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// Each doubling, halving and bisection step takes one trial; none takes
// more steps than a count of cents below 2^53 has bits. A plan tries no
// payment first; where a rise of the answer is not made, it then tries the
// top of each stretch of first payments whose rises stop in the same year
// (at most one for each year) and searches one of them again.
constexpr int max_trials = 3 * 54;
constexpr int max_plan_trials = 2 * max_trials + 1 + max_payment_years;
constexpr double max_cents = 9007199254740992.0; // 2^53

[[noreturn]] void fail(const char* what, double rate, double debt, int years,
                       const clearing_payment& found)
{
    std::fprintf(stderr,
                 "invariant broken: %s\nrate %a debt %a years %d: found %d "
                 "payment %.2f trials %d\n",
                 what, rate, debt, years, found.found ? 1 : 0, found.payment,
                 found.trials);
    std::abort();
}

double double_from(const std::uint8_t* bytes)
{
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The amount of k cents as its text "k.kk" reads.
double amount_of(double cents)
{
    char text[40];
    const auto whole = static_cast<unsigned long long>(cents);
    std::snprintf(text, sizeof text, "%llu.%02llu", whole / 100, whole % 100);
    return std::strtod(text, nullptr);
}

bool clears(double rate, double debt, loan_terms plan, double payment,
            int years)
{
    plan.interest_rate = rate;
    plan.first_payment = payment;
    const repayment_result result = simulate_loan_repayment(plan, debt);
    return result.outcome == repayment_outcome::repaid &&
           result.payment_years <= years;
}

// The plan of the bytes after the first 17: a rise of 0 to 20 %, and an
// extra payment of any amount of 0 or more in a year from 1 to 50.
loan_terms plan_from(const std::uint8_t* data, std::size_t size)
{
    loan_terms plan;
    if (size >= 19) {
        plan.rise_hundredths =
            (data[17] | (data[18] << 8U)) % (max_rise_hundredths + 1);
    }
    if (size >= 28) {
        const double extra = std::fabs(double_from(data + 20));
        if (std::isfinite(extra)) {
            set_extra(plan.extras, 1 + data[19] % max_payment_years, extra);
        }
    }
    return plan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size)
{
    if (size < 17) {
        return 0;
    }
    // Every caller refuses a negative rate, and none reads an infinite or
    // undefined one: the search's domain is the finite rates from 0 up.
    const double rate = std::fabs(double_from(data));
    if (!std::isfinite(rate)) {
        return 0;
    }
    const double debt = double_from(data + 8);
    const int years = static_cast<int>(data[16] % 60);
    loan_terms plan = plan_from(data, size);
    plan.interest_rate = rate;
    const clearing_payment found = payment_to_clear(plan, debt, years);
    if (found.trials >
        (plan_columns_of(plan).savings ? max_plan_trials : max_trials)) {
        fail("a bounded search", rate, debt, years, found);
    }
    if (!found.found) {
        // Unless it cannot count the payment, the search gave up at the
        // largest count of cents, which does not clear the debt either.
        if (is_clearing_years(years) && std::isfinite(debt) &&
            clears(rate, debt, plan, amount_of(max_cents), years)) {
            fail("no payment only where none clears", rate, debt, years, found);
        }
        return 0;
    }
    if (!is_clearing_years(years) || !(debt == debt)) {
        fail("a payment only for a number of years and a debt", rate, debt,
             years, found);
    }
    // Beyond 2^46 cents neighbouring counts of cents may read as the same
    // double, and the payment times 100 may round to either.
    const double cents = std::round(found.payment * 100);
    if (found.payment != amount_of(cents) &&
        found.payment != amount_of(cents - 1) &&
        found.payment != amount_of(cents + 1)) {
        fail("a payment in whole cents", rate, debt, years, found);
    }
    if (debt <= 0.0) {
        if (found.payment != 0.0) {
            fail("nothing to pay on no debt", rate, debt, years, found);
        }
        return 0;
    }
    if (!clears(rate, debt, plan, found.payment, years)) {
        fail("the payment clears the debt in time", rate, debt, years, found);
    }
    // The largest amount of whole cents below the payment does not clear.
    double less = cents;
    while (less >= 0 && amount_of(less) >= found.payment) {
        --less;
    }
    if (less >= 0 && clears(rate, debt, plan, amount_of(less), years)) {
        fail("one cent less does not", rate, debt, years, found);
    }
    // Nor does any smaller count of cents that a power of two below it
    // reaches: where the rise is not made at 2^53 cents, more cents may
    // clear less, and a search that took them as monotone would stop in
    // the wrong stretch.
    for (double step = 1; step < cents; step *= 2) {
        if (clears(rate, debt, plan, amount_of(cents - step), years) &&
            amount_of(cents - step) < found.payment) {
            fail("no smaller payment clears", rate, debt, years, found);
        }
    }
    loan_terms found_plan = plan;
    found_plan.first_payment = found.payment;
    const repayment_result run = simulate_loan_repayment(found_plan, debt);
    if (run.payment_years != found.result.payment_years ||
        !(run.total_payments == found.result.total_payments)) {
        fail("the repayment given is the payment's own", rate, debt, years,
             found);
    }
    return 0;
}
