// The search over whole cents for the smallest payment that repays a debt
// in time, shared by the level loan's search and a plan's.
#ifndef STUDYLOAN_CLEARING_SEARCH_H
#define STUDYLOAN_CLEARING_SEARCH_H

#include "loan_model.h"
#include "whole_cents.h"

#include <cmath>

namespace clearing_search {

struct cents_trial {
    bool clears;
    repayment_result result;
};

// The smallest whole number of cents above `floor` and up to `top` for
// which `try_cents(k)` clears, where more never clears less in that range:
// from a first guess, steps that double in size bracket it, then bisection
// down to neighbours. `floor` is taken not to clear: 0 by default, which the
// caller tries first where it might clear.
template <typename cents_trier>
clearing_payment search_clearing_cents(double guess, cents_trier try_cents,
                                       double floor = 0.0,
                                       double top = max_cents)
{
    int trials = 0;
    const auto attempt = [&](double cents) {
        ++trials;
        return try_cents(cents);
    };
    // `low` cents do not clear the debt in time, `high` cents do.
    double low = floor;
    double high = std::fmin(std::fmax(guess, floor + 1.0), top);
    cents_trial at_high = attempt(high);
    double step = 1.0;
    while (!at_high.clears) {
        low = high;
        if (high >= top) {
            return {false, 0.0, {}, trials};
        }
        high = std::fmin(high + step, top);
        at_high = attempt(high);
        step *= 2.0;
    }
    // The guess cleared: steps down that double in size find one that
    // does not, or reach the floor.
    step = 1.0;
    while (low == floor && high - floor > 1.0) {
        const double below = high - step;
        if (below <= floor) {
            break;
        }
        const cents_trial at_below = attempt(below);
        if (!at_below.clears) {
            low = below;
            break;
        }
        high = below;
        at_high = at_below;
        step *= 2.0;
    }

    // Bisection over whole cents down to neighbours.
    while (high - low > 1.0) {
        const double middle = std::floor(low + (high - low) / 2.0);
        const cents_trial at_middle = attempt(middle);
        if (at_middle.clears) {
            high = middle;
            at_high = at_middle;
        } else {
            low = middle;
        }
    }
    return {true, amount_of_cents(high), at_high.result, trials};
}

// A first guess at the level payment from the annuity formula, only to
// place the search: the answer itself is always the search's.
inline double estimated_cents(double interest_rate, double graduation_debt,
                              int years)
{
    const double rate = interest_rate * 0.01;
    const double payment =
        rate == 0.0
            ? graduation_debt / years
            : graduation_debt * rate / (1.0 - std::pow(1.0 + rate, -years));
    return std::isfinite(payment) ? std::floor(payment * 100.0) : 0.0;
}

} // namespace clearing_search

#endif
