#include "repayment_plan.h"

#include "repayment_run.h"

#include <cmath>
#include <cstdint>

using namespace repayment_run;

namespace {

// Doubles hold every whole number up to 2^53 exactly, so a count below this converts to double for
// amount_of_cents without loss.
constexpr std::uint64_t max_whole_cents = std::uint64_t{1} << 53U;

// The cents of a payment counted whole: its exact value times 100, rounded
// to the nearest whole number, halves away from zero. The double's
// significand times 100 has at most 60 bits, so the division by its power
// of two is exact in 64-bit integers. False where the count reaches 2^53
// or the amount is not finite.
bool whole_cents_of(double amount, std::uint64_t& cents)
{
    // The sign is dropped here; stream_of keeps it apart. Halves are judged on the double's exact
    // value: 0.125 has shift 55, which gives whole 12 and a rest equal to half, so 13 cents.
    if (!std::isfinite(amount)) {
        return false;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(amount), &exponent);
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // amount = significand / 2^shift
    if (shift <= 0) {
        return false; // 2^52 or more: far beyond 2^53 cents
    }
    const std::uint64_t hundredfold = significand * 100U;
    // Shifting a 64-bit integer by 64 or more is undefined, so tiny amounts must leave before the
    // shifts below. Zero does not come this way: frexp gives it exponent 0, so shift is 53 and the
    // count comes out as 0.
    if (shift >= 64) {
        cents = 0; // below 2^-10 of a cent
        return true;
    }
    const std::uint64_t whole = hundredfold >> static_cast<unsigned>(shift);
    const std::uint64_t rest =
        hundredfold & ((std::uint64_t{1} << static_cast<unsigned>(shift)) - 1U);
    const std::uint64_t half = std::uint64_t{1}
                               << static_cast<unsigned>(shift - 1);
    cents = whole + (rest >= half ? 1U : 0U);
    return cents < max_whole_cents;
}

// cents x (10000 + rise) / 10000 to the nearest whole cent, halves up, in
// integers: split so that no product passes 2^63 (cents below 2^53).
std::uint64_t risen_cents(std::uint64_t cents, int rise_hundredths)
{
    // The rise is in hundredths of a percent. For 12345 cents and a rise of 250, factor is 10250;
    // the rest 2345 gives 24036250, so 2403 and, with 6250 left over, one more: 2404. Adding 1 x
    // 10250 makes 12654. Only the rest needs rounding, because the whole ten-thousands times
    // factor divide exactly.
    constexpr std::uint64_t whole = 10000;
    const std::uint64_t factor =
        whole + static_cast<std::uint64_t>(rise_hundredths);
    const std::uint64_t part = (cents % whole) * factor;
    const std::uint64_t rounded_part =
        part / whole + (2 * (part % whole) >= whole ? 1U : 0U);
    return (cents / whole) * factor + rounded_part;
}

// The first repayment year, from 2 to `years`, whose rise is not made, for
// a first payment of `cents` whole cents: `years` + 1 where every rise up
// to `years` is made. A first payment that cannot be counted in cents never
// rises.
int first_unrisen_year(double cents, int rise_hundredths, int years)
{
    std::uint64_t counted = 0;
    if (!whole_cents_of(amount_of_cents(cents), counted)) {
        return 2;
    }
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
    // The count before the append is the new row's index, and one more is its year number, so
    // study and repayment years are numbered in one sequence.
    const int year = schedule.year_count + 1;
    schedule.years[schedule.year_count] = {year, phase, borrowed,
                                           paid, debt,  extra};
    schedule.year_count = year;
}

// A plan's payments worked out as far as a run has needed them: the rows
// of a table share them, and most runs end long before 50 years.
struct payment_stream {
    // Held by reference: the plan must outlive the stream and stay unchanged while it is used,
    // since the years already worked out are not computed again.
    const repayment_plan& plan;
    plan_payments payments;
    int known;           // years worked out
    std::uint64_t cents; // the last year's regular payment, rising
    bool rising;
    double sign;
};

payment_stream stream_of(const repayment_plan& plan)
{
    payment_stream stream{plan, {}, 0, 0, false, 1.0};
    // The cents are counted only for a rise above zero. If the first payment cannot be counted in
    // whole cents, rising stays false and every year keeps the first payment as given.
    stream.rising = plan.rise_hundredths > 0 &&
                    whole_cents_of(plan.first_payment, stream.cents);
    stream.sign = plan.first_payment < 0.0 ? -1.0 : 1.0;
    return stream;
}

// Works out the next year's payments.
void extend(payment_stream& stream)
{
    const int i = stream.known;
    const repayment_plan& plan = stream.plan;
    double regular = plan.first_payment;
    if (i > 0 && stream.rising) {
        const std::uint64_t next =
            risen_cents(stream.cents, plan.rise_hundredths);
        stream.cents = next < max_whole_cents ? next : stream.cents;
        // Zero cents are 0.00 whatever the sign of the first payment.
        regular = stream.cents == 0
                      ? 0.0
                      : stream.sign *
                            amount_of_cents(static_cast<double>(stream.cents));
    }
    stream.payments.regular[i] = regular;
    stream.payments.due[i] =
        has_extra(plan, i + 1) ? stored_sum(regular, plan.extras[i]) : regular;
    stream.known = i + 1;
}

STUDYLOAN_INLINE double due_in(payment_stream& stream, int i)
{
    // Extends by one year only, so years must be asked for in order from 0; skipping one would
    // return an entry not yet filled in.
    if (i >= stream.known) {
        extend(stream);
    }
    return stream.payments.due[i];
}

// The stream comes by reference so that years worked out in one run are there for the next.
repayment_result run_plan(const extended& growth, double graduation_debt,
                          payment_stream& stream)
{
    return run_repayment(
        growth, graduation_debt, [&stream](int i) { return due_in(stream, i); },
        [](const repayment_step&) {});
}

} // namespace

repayment_plan level_plan(double payment_amount)
{
    repayment_plan plan;
    plan.first_payment = payment_amount;
    return plan;
}

bool is_level(const repayment_plan& plan)
{
    return plan.rise_hundredths == 0 && plan.extra_years == 0;
}

void set_extra(repayment_plan& plan, int year, double amount)
{
    plan.extra_years |= std::uint64_t{1} << static_cast<unsigned>(year - 1);
    plan.extras[year - 1] = amount == 0.0 ? 0.0 : amount; // -0 is 0
}

bool has_extra(const repayment_plan& plan, int year)
{
    return ((plan.extra_years >> static_cast<unsigned>(year - 1)) & 1U) != 0;
}

plan_payments payments_of(const repayment_plan& plan)
{
    payment_stream stream = stream_of(plan);
    while (stream.known < max_payment_years) {
        extend(stream);
    }
    return stream.payments;
}

repayment_result simulate_plan(double interest_rate, double graduation_debt,
                               const repayment_plan& plan)
{
    if (is_level(plan)) {
        return simulate_repayment(interest_rate, graduation_debt,
                                  plan.first_payment);
    }
    payment_stream stream = stream_of(plan);
    return run_plan(growth_factor(interest_rate), graduation_debt, stream);
}

plan_savings savings_of(const repayment_result& plan,
                        const repayment_result& level)
{
    // Without two repaid runs there are no two complete totals to compare. Otherwise the figures
    // are level minus plan: 20 years against 15 gives 5.
    if (plan.outcome != repayment_outcome::repaid ||
        level.outcome != repayment_outcome::repaid) {
        return {false, 0, 0.0};
    }
    return {true, level.payment_years - plan.payment_years,
            stored_difference(level.total_payments, plan.total_payments)};
}

plan_table compute_plan_table(double interest_rate, double loan_amount,
                              const repayment_plan& plan)
{
    // The payments are the same for every row: worked out once.
    const extended growth = growth_factor(interest_rate);
    payment_stream stream = stream_of(plan);
    plan_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        const int study_years = first_study_years + i;
        const double graduation_debt =
            accumulate_graduation_debt(interest_rate, loan_amount, study_years);
        const repayment_result result =
            run_plan(growth, graduation_debt, stream);
        // What it saves is known only where it repays: the level run is
        // not needed elsewhere.
        const repayment_result level =
            result.outcome == repayment_outcome::repaid
                ? simulate_repayment(interest_rate, graduation_debt,
                                     plan.first_payment)
                : repayment_result{0, 0.0, 0.0, repayment_outcome::growing};
        // Where the plan does not repay, level is only a placeholder; its outcome is growing, so
        // savings_of reports no savings for the row.
        table.rows[i] = {study_years, graduation_debt, result, level};
    }
    return table;
}

repayment_schedule compute_plan_schedule(double interest_rate,
                                         double loan_amount,
                                         const repayment_plan& plan,
                                         int study_years)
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
        append_year(schedule, schedule_phase::study, loan_amount, 0.0, debt,
                    0.0);
    }
    schedule.graduation_debt = debt;
    schedule.total_borrowed = total_borrowed;

    // Each year shows what was paid in it, a settled remainder included
    // with the regular payment. A year that pays less than its due pays
    // the regular payment first.
    const plan_payments payments = payments_of(plan);
    int index = 0;
    schedule.result = run_repayment(
        growth, debt, [&payments](int i) { return payments.due[i]; },
        [&](const repayment_step& step) {
            double paid = step.payment;
            double extra = 0.0;
            if (has_extra(plan, index + 1)) {
                const double regular = payments.regular[index];
                if (paid == payments.due[index]) {
                    // An extra payment too small to change the sum it is
                    // added to was not paid.
                    paid = regular;
                    extra = payments.due[index] == regular
                                ? 0.0
                                : plan.extras[index];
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
    return schedule;
}

clearing_payment plan_payment_to_clear(double interest_rate,
                                       double graduation_debt,
                                       const repayment_plan& plan, int years)
{
    if (is_level(plan)) {
        return payment_to_clear(interest_rate, graduation_debt, years);
    }
    if (!is_clearing_years(years)) {
        return {false, 0.0, {}};
    }
    const extended growth = growth_factor(interest_rate);
    repayment_plan trial_plan = plan;
    const auto try_cents = [&](double cents) {
        trial_plan.first_payment = amount_of_cents(cents);
        payment_stream stream = stream_of(trial_plan);
        const repayment_result result =
            run_plan(growth, graduation_debt, stream);
        return cents_trial{result.outcome == repayment_outcome::repaid &&
                               result.payment_years <= years,
                           result};
    };
    // No payment repays a debt past the range of a double (or not a
    // number); one of 0 or less needs none.
    if (!std::isfinite(graduation_debt)) {
        return {false, 0.0, {}};
    }
    if (graduation_debt <= 0.0) {
        return {true, 0.0, try_cents(0.0).result};
    }
    // Extra payments may clear the debt with no regular payment at all.
    const cents_trial at_zero = try_cents(0.0);
    if (at_zero.clears) {
        return {true, 0.0, at_zero.result, 1};
    }
    const double guess = estimated_cents(interest_rate, graduation_debt, years);
    clearing_payment found = search_clearing_cents(guess, try_cents);
    ++found.trials;
    // A rise that would reach 2^53 cents is not made, so a larger first
    // payment may pay less in a later year than a smaller one whose rises
    // were all made. Within a stretch of first payments whose rises stop
    // in the same year, more cents never pay less in any year. So the
    // search's answer is the smallest where every rise of it is made (one
    // cent less does not clear, nor then anything below it): nearly
    // always. Otherwise the first stretch whose largest payment clears
    // holds the smallest that does, since no stretch below it clears at
    // its top, nor so anywhere in it.
    if (plan.rise_hundredths == 0 ||
        (found.found &&
         first_unrisen_year(std::round(found.payment * 100.0) + 1.0,
                            plan.rise_hundredths, years) == years + 1)) {
        return found;
    }
    int trials = found.trials;
    double floor = 0.0;
    while (floor < max_cents) {
        const double top = stretch_top(floor + 1.0, plan.rise_hundredths, years);
        ++trials;
        if (try_cents(top).clears) {
            found = search_clearing_cents(
                std::fmax(std::fmin(guess, top), floor + 1.0), try_cents,
                floor, top);
            found.trials += trials;
            return found;
        }
        floor = top;
    }
    return {false, 0.0, {}, trials};
}

clearing_table compute_plan_clearing_table(double interest_rate,
                                           double loan_amount,
                                           const repayment_plan& plan,
                                           int years)
{
    clearing_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        const int study_years = first_study_years + i;
        const double graduation_debt =
            accumulate_graduation_debt(interest_rate, loan_amount, study_years);
        // Each row has its own debt and so its own search; the payments cannot be shared between
        // rows as in compute_plan_table.
        table.rows[i] = {
            study_years, graduation_debt,
            plan_payment_to_clear(interest_rate, graduation_debt, plan, years)};
    }
    return table;
}

clearing_schedule compute_plan_clearing_schedule(double interest_rate,
                                                 double loan_amount,
                                                 const repayment_plan& plan,
                                                 int study_years,
                                                 int clear_in_years)
{
    const clearing_payment found = plan_payment_to_clear(
        interest_rate,
        accumulate_graduation_debt(interest_rate, loan_amount, study_years),
        plan, clear_in_years);
    clearing_schedule clearing{found.found, found.payment, {}};
    // When nothing is found, the schedule stays zeroed, so callers must check found before reading
    // it.
    if (found.found) {
        repayment_plan found_plan = plan;
        found_plan.first_payment = found.payment;
        clearing.schedule = compute_plan_schedule(interest_rate, loan_amount,
                                                  found_plan, study_years);
    }
    return clearing;
}

std::uint64_t extras_not_made(const repayment_plan& plan,
                              const repayment_result& result)
{
    if (result.outcome != repayment_outcome::repaid) {
        return 0;
    }
    // Sets one bit for each year of the run. Repaid in 3 years, made is binary 111; extras in
    // years 2 and 5 are 10010, which leaves 10000, year 5. The year that clears the debt counts as
    // made.
    const auto made =
        (std::uint64_t{1} << static_cast<unsigned>(result.payment_years)) - 1U;
    return plan.extra_years & ~made;
}
