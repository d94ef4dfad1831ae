#include "repayment_model.h"

#include "extended_arithmetic.h"
#include "force_inline.h"

#include <cmath>
#include <cstdint>

namespace {

// One year's growth factor, 1 + rate x 0.01, at extended precision and
// never rounded to a double. The 0.01 is the double nearest a hundredth,
// widened unchanged: an extended 0.01L, or a division by 100, differs in the
// last bits and, now and then, in the printed cents. Each run forms it once
// from the rate; forming it again for every assignment would give the same
// bits, only more slowly.
extended growth_factor(double interest_rate)
{
    return add(widen(1.0), multiply(widen(interest_rate), widen(0.01)));
}

// A remainder below half a cent, which would print as 0.00, is what binary
// fractions leave when the payments clear the debt exactly (four payments of
// 123.45 leave about 1e-13 of 493.80). It is paid with the payment it
// follows, so that no extra year is counted for it.
constexpr double settled_remainder = 0.005;

// The debt after one study year: the loan first, then a year's interest.
STUDYLOAN_INLINE double next_study_year_debt(const extended& growth,
                                             double debt, double loan_amount)
{
    return stored_sum_product(debt, loan_amount, growth);
}

// Where a repayment run stands after a year.
struct repayment_step {
    double debt;
    double total_payments;
    double payment;   // this year's payment, or what was left when less
    double remainder; // below half a cent, paid with the payment: or 0
};

// One repayment year: a year's interest, then one payment, or what is left
// when that is no more than a payment. The table's rows and the schedule
// both take this step, so that they agree to the last bit.
STUDYLOAN_INLINE repayment_step next_repayment_year(const extended& growth,
                                                    double debt,
                                                    double total_payments,
                                                    double payment_amount)
{
    debt = stored_product(growth, debt); // interest first
    if (debt > payment_amount) {
        total_payments = stored_sum(total_payments, payment_amount);
        debt = stored_difference(debt, payment_amount);
        if (payment_amount > 0.0 && debt < settled_remainder) {
            return {0.0, stored_sum(total_payments, debt), payment_amount,
                    debt};
        }
        return {debt, total_payments, payment_amount, 0.0};
    }
    // The last payment is what is left, not a full payment.
    return {0.0, stored_sum(total_payments, debt), debt, 0.0};
}

// The zero test comes before the year limit, so a debt cleared in the last
// allowed year counts as repaid.
bool repayment_goes_on(double debt, int payment_years)
{
    return debt != 0.0 && payment_years < max_payment_years;
}

repayment_outcome outcome_of(double debt, double graduation_debt)
{
    if (debt == 0.0) {
        return repayment_outcome::repaid;
    }
    if (debt >= graduation_debt) {
        return repayment_outcome::growing;
    }
    return repayment_outcome::aborted;
}

// The run of repayment years, written once for the row and the schedule:
// `on_year` sees each year's step as it is taken (for the row it does
// nothing, and the compiler drops it).
template <typename year_callback>
STUDYLOAN_INLINE repayment_result run_repayment(const extended& growth,
                                                double graduation_debt,
                                                double payment_amount,
                                                year_callback on_year)
{
    repayment_step step{graduation_debt, 0.0, 0.0, 0.0};
    int payment_years = 0;
    while (repayment_goes_on(step.debt, payment_years)) {
        step = next_repayment_year(growth, step.debt, step.total_payments,
                                   payment_amount);
        ++payment_years;
        on_year(step);
    }
    return {payment_years, step.total_payments, step.debt,
            outcome_of(step.debt, graduation_debt)};
}

void append_year(repayment_schedule& schedule, schedule_phase phase,
                 double borrowed, double paid, double debt)
{
    const int year = schedule.year_count + 1;
    schedule.years[schedule.year_count] = {year, phase, borrowed, paid, debt};
    schedule.year_count = year;
}

} // namespace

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
    return run_repayment(growth_factor(interest_rate), graduation_debt,
                         payment_amount, [](const repayment_step&) {});
}

loan_table compute_table(double interest_rate, double loan_amount,
                         double payment_amount)
{
    loan_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        table.rows[i] = compute_row(interest_rate, loan_amount, payment_amount,
                                    first_study_years + i);
    }
    return table;
}

namespace {

// Cents are counted in doubles: every whole number up to 2^53 is exact.
constexpr double max_cents = 9007199254740992.0; // 2^53

// The double nearest `cents` hundredths, as reading "k.kk" gives, whatever
// the machine: a plain division may be done at extended precision and
// rounded twice (x87). Long division in integers instead: the quotient
// k x 2^s / 100 to 53 bits, then rounded to nearest even by its remainder.
double amount_of_cents(double cents)
{
    const auto whole = static_cast<std::uint64_t>(cents);
    if (whole == 0) {
        return 0.0;
    }
    constexpr std::uint64_t hundred = 100;
    constexpr std::uint64_t top_bit = std::uint64_t{1} << 52U;
    std::uint64_t quotient = whole / hundred;
    std::uint64_t remainder = whole % hundred;
    int shift = 0;
    while (quotient < top_bit) {
        remainder *= 2;
        quotient = quotient * 2 + (remainder >= hundred ? 1U : 0U);
        remainder -= remainder >= hundred ? hundred : 0U;
        ++shift;
    }
    // k is below 2^53, so the quotient started below 2^47 and now has
    // exactly 53 bits; rounding up may carry it to 2^53, still exact.
    const bool above_half = 2 * remainder > hundred;
    const bool tie = 2 * remainder == hundred;
    if (above_half || (tie && (quotient & 1U) != 0)) {
        ++quotient;
    }
    return std::ldexp(static_cast<double>(quotient), -shift);
}

struct cents_trial {
    bool clears;
    repayment_result result;
};

cents_trial try_cents(const extended& growth, double graduation_debt,
                      double cents, int years, int& trials)
{
    ++trials;
    const repayment_result result =
        run_repayment(growth, graduation_debt, amount_of_cents(cents),
                      [](const repayment_step&) {});
    return {result.outcome == repayment_outcome::repaid &&
                result.payment_years <= years,
            result};
}

// A first guess at the payment from the annuity formula, only to place the
// search: the answer itself is always the search's.
double estimated_cents(double interest_rate, double graduation_debt, int years)
{
    const double rate = interest_rate * 0.01;
    const double payment =
        rate == 0.0
            ? graduation_debt / years
            : graduation_debt * rate / (1.0 - std::pow(1.0 + rate, -years));
    return std::isfinite(payment) ? std::floor(payment * 100.0) : 0.0;
}

} // namespace

clearing_payment payment_to_clear(double interest_rate, double graduation_debt,
                                  int years)
{
    if (!is_clearing_years(years)) {
        return {false, 0.0, {}};
    }
    const extended growth = growth_factor(interest_rate);
    if (!(graduation_debt > 0.0)) {
        if (graduation_debt <= 0.0) {
            return {true, 0.0,
                    run_repayment(growth, graduation_debt, 0.0,
                                  [](const repayment_step&) {})};
        }
        return {false, 0.0, {}}; // not a number
    }
    if (!std::isfinite(graduation_debt)) {
        return {false, 0.0, {}};
    }

    // Bracket the answer: `low` cents do not clear the debt in time, `high`
    // cents do. Zero never clears a positive debt. From the guess, steps
    // that double in size find both ends.
    int trials = 0;
    double low = 0.0;
    double high = std::fmin(
        std::fmax(estimated_cents(interest_rate, graduation_debt, years), 1.0),
        max_cents);
    cents_trial at_high =
        try_cents(growth, graduation_debt, high, years, trials);
    double step = 1.0;
    while (!at_high.clears) {
        low = high;
        if (high >= max_cents) {
            return {false, 0.0, {}, trials};
        }
        high = std::fmin(high + step, max_cents);
        at_high = try_cents(growth, graduation_debt, high, years, trials);
        step *= 2.0;
    }
    step = 1.0;
    while (low == 0.0 && high > 1.0) {
        const double below = std::fmax(high - step, 0.0);
        const cents_trial at_below =
            try_cents(growth, graduation_debt, below, years, trials);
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
        const cents_trial at_middle =
            try_cents(growth, graduation_debt, middle, years, trials);
        if (at_middle.clears) {
            high = middle;
            at_high = at_middle;
        } else {
            low = middle;
        }
    }
    return {true, amount_of_cents(high), at_high.result, trials};
}

clearing_table compute_clearing_table(double interest_rate, double loan_amount,
                                      int years)
{
    clearing_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        const int study_years = first_study_years + i;
        const double graduation_debt =
            accumulate_graduation_debt(interest_rate, loan_amount, study_years);
        table.rows[i] = {
            study_years, graduation_debt,
            payment_to_clear(interest_rate, graduation_debt, years)};
    }
    return table;
}

repayment_schedule compute_schedule(double interest_rate, double loan_amount,
                                    double payment_amount, int study_years)
{
    study_years = study_years < 0 ? 0 : study_years;
    study_years =
        study_years > last_study_years ? last_study_years : study_years;
    const extended growth = growth_factor(interest_rate);
    repayment_schedule schedule{};
    schedule.study_years = study_years;

    double debt = 0.0;
    double total_borrowed = 0.0;
    for (int i = 0; i < study_years; ++i) {
        debt = next_study_year_debt(growth, debt, loan_amount);
        total_borrowed = stored_sum(total_borrowed, loan_amount);
        append_year(schedule, schedule_phase::study, loan_amount, 0.0, debt);
    }
    schedule.graduation_debt = debt;
    schedule.total_borrowed = total_borrowed;

    // Each year shows what was paid in it, a settled remainder included.
    schedule.result = run_repayment(
        growth, debt, payment_amount, [&schedule](const repayment_step& step) {
            const double paid = step.remainder == 0.0
                                    ? step.payment
                                    : stored_sum(step.payment, step.remainder);
            append_year(schedule, schedule_phase::repayment, 0.0, paid,
                        step.debt);
        });
    schedule.interest =
        stored_difference(schedule.result.total_payments, total_borrowed);
    return schedule;
}

clearing_schedule compute_clearing_schedule(double interest_rate,
                                            double loan_amount, int study_years,
                                            int clear_in_years)
{
    const clearing_payment found = payment_to_clear(
        interest_rate,
        accumulate_graduation_debt(interest_rate, loan_amount, study_years),
        clear_in_years);
    clearing_schedule clearing{found.found, found.payment, {}};
    if (found.found) {
        clearing.schedule = compute_schedule(interest_rate, loan_amount,
                                             found.payment, study_years);
    }
    return clearing;
}

bool is_steady(const repayment_result& result, double graduation_debt)
{
    return result.outcome == repayment_outcome::growing &&
           result.debt == graduation_debt;
}
