// Fuzzes the search for the payment that clears a debt on raw doubles: any
// rate of 0 or more and any debt, any number of years. A payment found clears
// the debt within the years and one cent less does not; none is found only
// where no whole-cent payment can be counted (a debt that is not a finite
// number, or years out of range), or where even the most cents counted exactly
// do not clear it; and the search takes a bounded number of trials.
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
// more steps than a count of cents below 2^53 has bits.
constexpr int max_trials = 3 * 54;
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

bool clears(double rate, double debt, double payment, int years)
{
    const repayment_result result = simulate_repayment(rate, debt, payment);
    return result.outcome == repayment_outcome::repaid &&
           result.payment_years <= years;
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
    const clearing_payment found = payment_to_clear(rate, debt, years);
    if (found.trials > max_trials) {
        fail("a bounded search", rate, debt, years, found);
    }
    if (!found.found) {
        // Unless it cannot count the payment, the search gave up at the
        // largest count of cents, which does not clear the debt either.
        if (is_clearing_years(years) && std::isfinite(debt) &&
            clears(rate, debt, amount_of(max_cents), years)) {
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
    if (!clears(rate, debt, found.payment, years)) {
        fail("the payment clears the debt in time", rate, debt, years, found);
    }
    // The largest amount of whole cents below the payment does not clear.
    double less = cents;
    while (less >= 0 && amount_of(less) >= found.payment) {
        --less;
    }
    if (less >= 0 && clears(rate, debt, amount_of(less), years)) {
        fail("one cent less does not", rate, debt, years, found);
    }
    const repayment_result run = simulate_repayment(rate, debt, found.payment);
    if (run.payment_years != found.result.payment_years ||
        !(run.total_payments == found.result.total_payments)) {
        fail("the repayment given is the payment's own", rate, debt, years,
             found);
    }
    return 0;
}
