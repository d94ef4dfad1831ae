#include "loan_model.h"

#include "clearing_search.h"
#include "repayment_rows.h"
#include "repayment_run.h"
#include "whole_cents.h"

#include <cmath>
#include <cstdint>
#include <optional>

using namespace clearing_search;
using namespace repayment_run;

namespace {

// The first repayment year, from 2 to `years`, whose rise is not made, for
// a first payment of `cents` whole cents: `years` + 1 where every rise up
// to `years` is made. A first payment that cannot be counted in cents never
// rises.
int first_unrisen_year(double cents, int rise_hundredths, int years)
{
    const std::optional<std::uint64_t> first =
        whole_cents_of(amount_of_cents(cents));
    if (!first) {
        return 2;
    }
    std::uint64_t counted = *first;
    for (int year = 2; year <= years; ++year) {
        counted = risen_cents(counted, rise_hundredths);
        if (counted >= max_whole_cents) {
            return year;
        }
    }
    return years + 1;
}

// The largest first payment in cents, from `start` up to 2^53, whose rises
// stop in the same year as those of `start`. That year falls as the first
// payment grows, so a bisection finds it.
double stretch_top(double start, int rise_hundredths, int years)
{
    const int year = first_unrisen_year(start, rise_hundredths, years);
    double low = start;
    double high = max_cents;
    if (first_unrisen_year(high, rise_hundredths, years) == year) {
        return high;
    }
    while (high - low > 1.0) {
        const double middle = std::floor(low + (high - low) / 2.0);
        if (first_unrisen_year(middle, rise_hundredths, years) == year) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

void append_year(repayment_schedule& schedule, schedule_phase phase,
                 double borrowed, double paid, double debt, double extra)
{
    const int year = schedule.year_count + 1;
    schedule.years[schedule.year_count] = {year, phase, borrowed,
                                           paid, debt,  extra};
    schedule.year_count = year;
}

// Whether the terms ask for one payment every year and nothing else: the
// run then is the level loan's, simulate_repayment's own loop.
bool pays_level(const loan_terms& terms)
{
    return terms.rise_hundredths == 0 && !has_extras(terms.extras);
}

// The terms' payments worked out as far as a run has needed them: the rows
// of a table share them, and most runs end long before 50 years.
struct payment_stream {
    const loan_terms& terms;
    plan_payments payments;
    int known;           // years worked out
    std::uint64_t cents; // the last year's regular payment, rising
    bool rising;
    double sign;
};

payment_stream stream_of(const loan_terms& terms)
{
    payment_stream stream{terms, {}, 0, 0, false, 1.0};
    if (terms.rise_hundredths > 0) {
        const std::optional<std::uint64_t> cents =
            whole_cents_of(terms.first_payment);
        stream.rising = cents.has_value();
        stream.cents = cents.value_or(0);
    }
    stream.sign = terms.first_payment < 0.0 ? -1.0 : 1.0;
    return stream;
}

// Works out the next year's payments.
void extend(payment_stream& stream)
{
    const int i = stream.known;
    const loan_terms& terms = stream.terms;
    double regular = terms.first_payment;
    if (i > 0 && stream.rising) {
        const std::uint64_t next =
            risen_cents(stream.cents, terms.rise_hundredths);
        stream.cents = next < max_whole_cents ? next : stream.cents;
        // Zero cents are 0.00 whatever the sign of the first payment.
        regular = stream.cents == 0
                      ? 0.0
                      : stream.sign *
                            amount_of_cents(static_cast<double>(stream.cents));
    }
    const std::optional<double> extra = extra_in(terms.extras, i + 1);
    stream.payments.regular[i] = regular;
    stream.payments.due[i] = extra ? stored_sum(regular, *extra) : regular;
    stream.known = i + 1;
}

STUDYLOAN_INLINE double due_in(payment_stream& stream, int i)
{
    if (i >= stream.known) {
        extend(stream);
    }
    return stream.payments.due[i];
}

repayment_result run_stream(const extended& growth, double graduation_debt,
                            payment_stream& stream)
{
    return run_repayment(
        growth, graduation_debt, [&stream](int i) { return due_in(stream, i); },
        [](const repayment_step&) {});
}

// Where what a plan saves is not worked out.
constexpr plan_savings no_savings{
    false, 0, 0.0, {0, 0.0, 0.0, repayment_outcome::growing}};

// The run of the same terms with the first payment every year and no
// extra payments.
repayment_result level_run(const loan_terms& terms, double graduation_debt)
{
    return simulate_repayment(terms.interest_rate, graduation_debt,
                              terms.first_payment);
}

// Whether a run clears its debt within `years` years.
cents_trial trial_of(const repayment_result& result, int years)
{
    return {result.outcome == repayment_outcome::repaid &&
                result.payment_years <= years,
            result};
}

// The answers that need no search: none for years outside the limit or a
// debt past the range of a double (or not a number), which no payment
// repays; 0.00 for a debt of 0 or less, which needs none.
template <typename cents_trier>
std::optional<clearing_payment>
answer_without_search(double graduation_debt, int years, cents_trier try_cents)
{
    if (!is_clearing_years(years) || !std::isfinite(graduation_debt)) {
        return clearing_payment{false, 0.0, {}};
    }
    if (graduation_debt <= 0.0) {
        return clearing_payment{true, 0.0, try_cents(0.0).result};
    }
    return std::nullopt;
}

// A rise that would reach 2^53 cents is not made, so a larger first
// payment may pay less in a later year than a smaller one whose rises
// were all made. Within a stretch of first payments whose rises stop in
// the same year, more cents never pay less in any year. So the search's
// answer is the smallest where every rise of it is made (one cent less
// does not clear, nor then anything below it): nearly always. Otherwise
// the first stretch whose largest payment clears holds the smallest that
// does, since no stretch below it clears at its top, nor so anywhere in
// it.
template <typename cents_trier>
clearing_payment search_stretches(const loan_terms& terms, double guess,
                                  int years, cents_trier try_cents,
                                  clearing_payment found)
{
    const int rise = terms.rise_hundredths;
    if (rise == 0 ||
        (found.found &&
         first_unrisen_year(std::round(found.payment * 100.0) + 1.0, rise,
                            years) == years + 1)) {
        return found;
    }
    int trials = found.trials;
    double floor = 0.0;
    while (floor < max_cents) {
        const double top = stretch_top(floor + 1.0, rise, years);
        ++trials;
        if (try_cents(top).clears) {
            found = search_clearing_cents(
                std::fmax(std::fmin(guess, top), floor + 1.0), try_cents, floor,
                top);
            found.trials += trials;
            return found;
        }
        floor = top;
    }
    return {false, 0.0, {}, trials};
}

} // namespace

plan_payments payments_of(const loan_terms& terms)
{
    payment_stream stream = stream_of(terms);
    while (stream.known < max_payment_years) {
        extend(stream);
    }
    return stream.payments;
}

double graduation_debt_of(const loan_terms& terms, int study_years)
{
    return accumulate_graduation_debt(terms.interest_rate, terms.loan_amount,
                                      study_years);
}

repayment_result simulate_loan_repayment(const loan_terms& terms,
                                         double graduation_debt)
{
    if (pays_level(terms)) {
        return simulate_repayment(terms.interest_rate, graduation_debt,
                                  terms.first_payment);
    }
    payment_stream stream = stream_of(terms);
    return run_stream(growth_factor(terms.interest_rate), graduation_debt,
                      stream);
}

plan_savings savings_of(const loan_terms& terms, double graduation_debt,
                        const repayment_result& result)
{
    const repayment_result level = level_run(terms, graduation_debt);
    if (result.outcome != repayment_outcome::repaid ||
        level.outcome != repayment_outcome::repaid) {
        return {false, 0, 0.0, level};
    }
    return {true, level.payment_years - result.payment_years,
            stored_difference(level.total_payments, result.total_payments),
            level};
}

namespace {

// The level loan's table: its seven rows worked out together.
loan_table level_table(const loan_terms& terms, bool shown_only)
{
    loan_table table{};
    level_rows(terms.interest_rate, terms.loan_amount, terms.first_payment,
               table, shown_only);
    for (table_row& row : table.rows) {
        row.savings = no_savings;
    }
    return table;
}

} // namespace

loan_table compute_shown_table(const loan_terms& terms)
{
    return pays_level(terms) ? level_table(terms, true) : compute_table(terms);
}

loan_table compute_table(const loan_terms& terms)
{
    loan_table table{};
    if (pays_level(terms)) {
        return level_table(terms, false);
    }
    // The payments are the same for every row: worked out once.
    const extended growth = growth_factor(terms.interest_rate);
    const bool shows_savings = plan_columns_of(terms).savings;
    payment_stream stream = stream_of(terms);
    for (int i = 0; i < table_row_count; ++i) {
        const int study_years = first_study_years + i;
        const double graduation_debt = graduation_debt_of(terms, study_years);
        const repayment_result result =
            run_stream(growth, graduation_debt, stream);
        // What it saves is known only where it repays: the level run is
        // not needed elsewhere.
        table.rows[i] = {study_years, graduation_debt, result,
                         shows_savings &&
                                 result.outcome == repayment_outcome::repaid
                             ? savings_of(terms, graduation_debt, result)
                             : no_savings};
    }
    return table;
}

repayment_schedule compute_schedule(const loan_terms& terms, int study_years)
{
    study_years = study_years < 0 ? 0 : study_years;
    study_years =
        study_years > last_study_years ? last_study_years : study_years;
    const extended growth = growth_factor(terms.interest_rate);
    repayment_schedule schedule{};
    schedule.study_years = study_years;

    double debt = 0.0;
    double total_borrowed = 0.0;
    const double loan_amount = terms.loan_amount;
    for (int i = 0; i < study_years; ++i) {
        debt = next_study_year_debt(growth, debt, loan_amount);
        total_borrowed = stored_sum(total_borrowed, loan_amount);
        append_year(schedule, schedule_phase::study, loan_amount, 0.0, debt,
                    0.0);
    }
    schedule.graduation_debt = debt;
    schedule.total_borrowed = total_borrowed;

    // Each year shows what was paid in it, a settled remainder included
    // with the regular payment. A year that pays less than its due pays
    // the regular payment first.
    const plan_payments payments = payments_of(terms);
    int index = 0;
    schedule.result = run_repayment(
        growth, debt, [&payments](int i) { return payments.due[i]; },
        [&](const repayment_step& step) {
            double paid = step.payment;
            double extra = 0.0;
            const std::optional<double> planned =
                extra_in(terms.extras, index + 1);
            if (planned) {
                const double regular = payments.regular[index];
                if (paid == payments.due[index]) {
                    // An extra payment too small to change the sum it is
                    // added to was not paid.
                    paid = regular;
                    extra = payments.due[index] == regular ? 0.0 : *planned;
                } else if (paid > regular) {
                    extra = stored_difference(paid, regular);
                    paid = regular;
                }
            }
            if (step.remainder != 0.0) {
                paid = stored_sum(paid, step.remainder);
            }
            schedule.paid_total = stored_sum(schedule.paid_total, paid);
            schedule.extra_total = stored_sum(schedule.extra_total, extra);
            append_year(schedule, schedule_phase::repayment, 0.0, paid,
                        step.debt, extra);
            ++index;
        });
    schedule.interest =
        stored_difference(schedule.result.total_payments, total_borrowed);
    schedule.savings = plan_columns_of(terms).savings
                           ? savings_of(terms, debt, schedule.result)
                           : no_savings;
    return schedule;
}

clearing_payment payment_to_clear(const loan_terms& terms,
                                  double graduation_debt, int years)
{
    const extended growth = growth_factor(terms.interest_rate);
    const auto guess = [&] {
        return estimated_cents(terms.interest_rate, graduation_debt, years);
    };
    if (pays_level(terms)) {
        const auto try_cents = [&](double cents) {
            const double payment = amount_of_cents(cents);
            return trial_of(run_repayment(
                                growth, graduation_debt,
                                [payment](int) { return payment; },
                                [](const repayment_step&) {}),
                            years);
        };
        if (const auto answer =
                answer_without_search(graduation_debt, years, try_cents)) {
            return *answer;
        }
        return search_clearing_cents(guess(), try_cents);
    }
    loan_terms trial_terms = terms;
    const auto try_cents = [&](double cents) {
        trial_terms.first_payment = amount_of_cents(cents);
        payment_stream stream = stream_of(trial_terms);
        return trial_of(run_stream(growth, graduation_debt, stream), years);
    };
    if (const auto answer =
            answer_without_search(graduation_debt, years, try_cents)) {
        return *answer;
    }
    // Extra payments may clear the debt with no regular payment at all.
    const cents_trial at_zero = try_cents(0.0);
    if (at_zero.clears) {
        return {true, 0.0, at_zero.result, 1};
    }
    clearing_payment found = search_clearing_cents(guess(), try_cents);
    ++found.trials;
    return search_stretches(terms, guess(), years, try_cents, found);
}

clearing_table compute_clearing_table(const loan_terms& terms, int years)
{
    clearing_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        const int study_years = first_study_years + i;
        const double graduation_debt = graduation_debt_of(terms, study_years);
        table.rows[i] = {study_years, graduation_debt,
                         payment_to_clear(terms, graduation_debt, years)};
    }
    return table;
}

clearing_schedule compute_clearing_schedule(const loan_terms& terms,
                                            int study_years, int clear_in_years)
{
    const clearing_payment found = payment_to_clear(
        terms, graduation_debt_of(terms, study_years), clear_in_years);
    clearing_schedule clearing{found.found, found.payment, {}};
    if (found.found) {
        loan_terms found_terms = terms;
        found_terms.first_payment = found.payment;
        clearing.schedule = compute_schedule(found_terms, study_years);
    }
    return clearing;
}

year_list extras_not_made(const loan_terms& terms,
                          const repayment_result& result)
{
    year_list not_made;
    if (result.outcome != repayment_outcome::repaid) {
        return not_made;
    }
    const year_list planned = extra_years(terms.extras);
    for (int i = 0; i < planned.count; ++i) {
        if (planned.years[i] > result.payment_years) {
            not_made.years[not_made.count] = planned.years[i];
            ++not_made.count;
        }
    }
    return not_made;
}
