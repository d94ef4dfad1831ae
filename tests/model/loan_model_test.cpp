#include "loan_model.h"
#include "test_terms.h"
#include "whole_cents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Amounts to the cent, as the table shows them.
double cents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

loan_terms plan_of(double first_payment, int rise_hundredths)
{
    loan_terms plan = level_loan(0, 0, first_payment);
    plan.rise_hundredths = rise_hundredths;
    return plan;
}

// Debt 1000 at 10 %, worked by hand year by year.
// Level 300: 1100-300=800, 880-300=580, 638-300=338, 371.80-300=71.80,
// then 78.98: 5 years, 1278.98.
// With 200 extra in year 1: 1100-500=600, 660-300=360, 396-300=96, then
// 105.60: 4 years, 1205.60.
// Rising 10 % a year: 300, 330, 363, 399.30: 1100-300=800, 880-330=550,
// 605-363=242, then 266.20: 4 years, 1259.20.
TEST(RepaymentPlan, WorkedByHandYearByYear)
{
    loan_terms extra = level_loan(0, 0, 300);
    set_extra(extra.extras, 1, 200);
    const repayment_result with_extra =
        simulate_loan_repayment(with_figures(extra, 10, 0), 1000);
    EXPECT_EQ(with_extra.outcome, repayment_outcome::repaid);
    EXPECT_EQ(with_extra.payment_years, 4);
    EXPECT_EQ(cents(with_extra.total_payments), 1205.60);

    const repayment_result level = simulate_loan_repayment(
        with_figures(level_loan(0, 0, 300), 10, 0), 1000);
    EXPECT_EQ(level.payment_years, 5);
    EXPECT_EQ(cents(level.total_payments), 1278.98);
    const plan_savings saved =
        savings_of(with_figures(extra, 10, 0), 1000, with_extra);
    EXPECT_EQ(saved.level.total_payments, level.total_payments);
    EXPECT_TRUE(saved.known);
    EXPECT_EQ(saved.years, 1);
    EXPECT_EQ(cents(saved.interest), 73.38);

    const repayment_result rising =
        simulate_loan_repayment(with_figures(plan_of(300, 1000), 10, 0), 1000);
    EXPECT_EQ(rising.payment_years, 4);
    EXPECT_EQ(cents(rising.total_payments), 1259.20);
    const plan_payments payments = payments_of(plan_of(300, 1000));
    EXPECT_EQ(payments.regular[1], 330.0);
    EXPECT_EQ(payments.regular[2], 363.0);
    EXPECT_EQ(payments.regular[3], 399.30);
}

// Each year's cents are the year before's times the factor, to the nearest
// cent with halves away from zero, the first payment counted in whole
// cents first.
TEST(RepaymentPlan, RisingPaymentsRoundToWholeCents)
{
    const struct {
        double first_payment;
        int rise_hundredths;
        double second, third, fourth;
    } cases[] = {
        {0.10, 500, 0.11, 0.12, 0.13},     // 10.5 cents is 11; 11.55, 12.6
        {-0.10, 500, -0.11, -0.12, -0.13}, // the same, away from zero
        {1.01, 250, 1.04, 1.07, 1.10},     // 103.525; 106.6; 109.675
        {0.125, 100, 0.13, 0.13, 0.13},    // 12.5 cents counted as 13
        {0.01, 2000, 0.01, 0.01, 0.01},    // 1.2 cents stays at 1
        {100.00, 1, 100.01, 100.02, 100.03},
        // Below a cent: 0.005 is a little above half a cent as a double,
        // so a cent; 0.015 a little below one and a half, so one; 0.004,
        // 0.0003 and 0.0002 nothing (the last two far below a cent).
        {0.005, 100, 0.01, 0.01, 0.01},
        {0.015, 100, 0.01, 0.01, 0.01},
        {0.004, 100, 0.0, 0.0, 0.0},
        {0.0003, 100, 0.0, 0.0, 0.0},
        {0.0002, 100, 0.0, 0.0, 0.0},
        {1000.00, 2000, 1200.00, 1440.00, 1728.00},
    };
    for (const auto& c : cases) {
        const plan_payments payments =
            payments_of(plan_of(c.first_payment, c.rise_hundredths));
        SCOPED_TRACE(c.first_payment);
        EXPECT_EQ(payments.regular[0], c.first_payment);
        EXPECT_EQ(payments.regular[1], c.second);
        EXPECT_EQ(payments.regular[2], c.third);
        EXPECT_EQ(payments.regular[3], c.fourth);
    }
    // A payment that is not finite does not rise.
    EXPECT_EQ(payments_of(plan_of(HUGE_VAL, 2000)).regular[49], HUGE_VAL);
    EXPECT_TRUE(
        std::isnan(payments_of(plan_of(std::nan(""), 2000)).regular[49]));
    // A payment too large to count in cents does not rise.
    const plan_payments huge = payments_of(plan_of(1e300, 2000));
    EXPECT_EQ(huge.regular[49], 1e300);
    // 2^53 cents is where rising stops.
    const plan_payments top = payments_of(plan_of(9e13, 2000));
    EXPECT_LT(top.regular[49], 9007199254740992.0 / 100.0);
    EXPECT_GE(top.regular[49], top.regular[48]);
}

// An extra payment larger than what is left pays only what is left, the
// regular payment first; extras after the debt is repaid are not made.
TEST(RepaymentPlan, ExtrasBeyondTheDebtAreNotPaid)
{
    loan_terms plan = level_loan(0, 0, 100);
    set_extra(plan.extras, 1, 5000);
    set_extra(plan.extras, 3, 10);
    const repayment_schedule schedule =
        compute_schedule(with_figures(plan, 0, 250), 4);
    ASSERT_EQ(schedule.year_count, 5);
    const schedule_year& year = schedule.years[4];
    EXPECT_EQ(year.paid, 100.0);
    EXPECT_EQ(year.extra, 900.0);
    EXPECT_EQ(year.debt, 0.0);
    EXPECT_EQ(schedule.result.payment_years, 1);
    EXPECT_EQ(schedule.result.total_payments, 1000.0);
    const year_list not_made = extras_not_made(plan, schedule.result);
    ASSERT_EQ(not_made.count, 1);
    EXPECT_EQ(not_made.years[0], 3);

    // What is left below the regular payment is all regular.
    loan_terms small = level_loan(0, 0, 600);
    set_extra(small.extras, 2, 50);
    const repayment_schedule last =
        compute_schedule(with_figures(small, 0, 250), 4);
    ASSERT_EQ(last.year_count, 6);
    EXPECT_EQ(last.years[5].paid, 400.0);
    EXPECT_EQ(last.years[5].extra, 0.0);
    EXPECT_EQ(extras_not_made(small, last.result).count, 0);
}

// The smallest first payment: it clears within the years, one cent less
// does not. Rate 0, debt 1000, rising 10 %: P + 1.1 P >= 1000 gives 476.19
// (its second year 523.81 exactly); with 400 extra in year 1 and no rise,
// 400 + 4 P >= 1000 gives 150.00.
TEST(RepaymentPlan, SmallestFirstPaymentThatClears)
{
    loan_terms extra = level_loan(0, 0, 0);
    set_extra(extra.extras, 1, 400);
    loan_terms generous = level_loan(0, 0, 0);
    set_extra(generous.extras, 2, 2000);
    const struct {
        double rate, debt;
        loan_terms plan;
        int years;
        double expected; // 0 where the extras clear it alone
    } cases[] = {
        {0, 1000, plan_of(0, 1000), 2, 476.19},
        {0, 1000, extra, 4, 150.00},
        {0, 1000, generous, 2, 0.0},
        {7.5, 23456.78, plan_of(0, 350), 10, -1},
        {3, 9999.99, plan_of(0, 2000), 1, 9999.99 * 1.03},
        {12, 50000, extra, 50, -1},
        // 1.6e14 in 2 years rising 20 %: P + 1.2 P >= 1.6e14 gives
        // 72727272727272.73, its second year 87272727272727.28, below 2^53
        // cents. Larger first payments up to 80000000000000.00 do not
        // clear: their rise would reach 2^53 cents, so is not made.
        {0, 1.6e14, plan_of(0, 2000), 2, 72727272727272.73},
        // 1.7e14: no first payment whose rise is made clears it (at most
        // 75059993789508.27 + 90071992547409.92); one that pays the same
        // twice needs 85000000000000.00.
        {0, 1.7e14, plan_of(0, 2000), 2, 85000000000000.00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debt);
        const clearing_payment found =
            payment_to_clear(with_figures(c.plan, c.rate, 0), c.debt, c.years);
        ASSERT_TRUE(found.found);
        if (c.expected >= 0) {
            EXPECT_EQ(cents(found.payment), cents(c.expected));
        }
        loan_terms at = c.plan;
        at.first_payment = found.payment;
        const repayment_result clears =
            simulate_loan_repayment(with_figures(at, c.rate, 0), c.debt);
        EXPECT_EQ(clears.outcome, repayment_outcome::repaid);
        EXPECT_LE(clears.payment_years, c.years);
        EXPECT_EQ(clears.total_payments, found.result.total_payments);
        if (found.payment > 0) {
            at.first_payment = cents(found.payment - 0.01);
            const repayment_result short_of =
                simulate_loan_repayment(with_figures(at, c.rate, 0), c.debt);
            EXPECT_TRUE(short_of.outcome != repayment_outcome::repaid ||
                        short_of.payment_years > c.years);
        }
    }
}

// A plan whose debt or payments leave the range of a double keeps on
// growing; a payment that overflows against a finite debt only pays it.
TEST(RepaymentPlan, OverflowIsNeverRepaid)
{
    loan_terms plan = level_loan(0, 0, 1e308);
    set_extra(plan.extras, 1, 1e308);
    const double debt = accumulate_graduation_debt(0, 1e308, 4);
    EXPECT_EQ(simulate_loan_repayment(with_figures(plan, 0, 0), debt).outcome,
              repayment_outcome::growing);
    EXPECT_EQ(
        compute_table(with_figures(plan, 0, 1e308)).rows[0].result.outcome,
        repayment_outcome::growing);
    const repayment_result paid_off =
        simulate_loan_repayment(with_figures(plan, 0, 0), 100);
    EXPECT_EQ(paid_off.outcome, repayment_outcome::repaid);
    EXPECT_EQ(paid_off.total_payments, 100.0);
    // A rising plan on a debt of minus infinity.
    const double negative = accumulate_graduation_debt(10, -1e308, 4);
    EXPECT_EQ(
        simulate_loan_repayment(with_figures(plan_of(20, 500), 10, 0), negative)
            .outcome,
        repayment_outcome::growing);
    EXPECT_FALSE(
        payment_to_clear(with_figures(plan_of(0, 500), 10, 0), negative, 5)
            .found);
}

// What the schedule shows paid is what was paid: no minus sign on zero
// cents, and no extra payment that the sum it was added to swallowed.
TEST(RepaymentPlan, ScheduleShowsOnlyWhatWasPaid)
{
    // -0.004 is no whole cent: the rising payments after it are 0.00.
    const plan_payments payments = payments_of(plan_of(-0.004, 500));
    EXPECT_EQ(payments.regular[0], -0.004);
    EXPECT_FALSE(std::signbit(payments.regular[1]));
    // 2^46 plus half a cent is 2^46 as a double: the extra of 0.005 in
    // year 1 was not paid.
    loan_terms plan = level_loan(0, 0, 70368744177664.0);
    set_extra(plan.extras, 1, 0.005);
    const repayment_schedule schedule =
        compute_schedule(with_figures(plan, 0, 17592186044416.0), 4);
    ASSERT_EQ(schedule.year_count, 5);
    EXPECT_EQ(schedule.years[4].paid, 70368744177664.0);
    EXPECT_EQ(schedule.years[4].extra, 0.0);
    // An extra payment of -0 is one of 0.
    loan_terms signed_zero = level_loan(0, 0, 10);
    set_extra(signed_zero.extras, 1, -0.0);
    EXPECT_FALSE(std::signbit(*extra_in(signed_zero.extras, 1)));
}

// The level plan is the table's payment every year, to the bit.
TEST(RepaymentPlan, LevelPlanIsTheTable)
{
    const loan_table table =
        compute_table(with_figures(level_loan(0, 0, 1200), 5, 1000));
    const loan_table plain = compute_table(level_loan(5, 1000, 1200));
    for (int i = 0; i < table_row_count; ++i) {
        EXPECT_EQ(table.rows[i].result.total_payments,
                  plain.rows[i].result.total_payments);
        EXPECT_FALSE(table.rows[i].savings.known);
    }
    // Extras of nothing change no figure but are a plan's all the same.
    loan_terms zero = level_loan(0, 0, 1200);
    set_extra(zero.extras, 5, 0);
    EXPECT_TRUE(plan_columns_of(zero).savings);
    EXPECT_TRUE(plan_columns_of(zero).extra);
    EXPECT_EQ(simulate_loan_repayment(with_figures(zero, 5, 0), 4525.63)
                  .total_payments,
              simulate_repayment(5, 4525.63, 1200).total_payments);
}

// Whole cents as a double: the nearest, ties to even. On this machine a
// double division by 100 is rounded once, so it is the reference.
TEST(RepaymentPlan, CentsAreTheNearestDouble)
{
    std::mt19937_64 random(20261217);
    std::vector<double> counts = {1,
                                  2,
                                  5,
                                  50,
                                  99,
                                  100,
                                  101,
                                  12345,
                                  9007199254740991.0,
                                  9007199254740992.0};
    for (int bits = 1; bits <= 53; ++bits) {
        const double power = std::ldexp(1.0, bits);
        counts.insert(counts.end(), {power - 1, power, power + 1});
    }
    for (int i = 0; i < 200000; ++i) {
        const int bits = 1 + static_cast<int>(random() % 53);
        counts.push_back(static_cast<double>(random() >> (64 - bits)));
    }
    for (const double k : counts) {
        if (k < 1 || k > 9007199254740992.0) {
            continue;
        }
        ASSERT_EQ(amount_of_cents(k), k / 100.0) << k;
    }
}

} // namespace

namespace {

// What a table shows beyond the level loan's: what it saves wherever the
// terms ask for more than the first payment every year, a column of
// extra payments wherever there is one, an extra of 0 included.
TEST(LoanTerms, PlanColumnsFollowWhatTheTermsAskFor)
{
    loan_terms rising = level_loan(5, 1000, 1200);
    rising.rise_hundredths = 1;
    loan_terms extra = level_loan(5, 1000, 1200);
    set_extra(extra.extras, 50, 0);
    loan_terms both = rising;
    set_extra(both.extras, 1, 10);
    const struct {
        const char* name;
        loan_terms terms;
        bool savings;
        bool extra;
    } cases[] = {
        {"level", level_loan(5, 1000, 1200), false, false},
        {"rising", rising, true, false},
        {"an extra of 0 in year 50", extra, true, true},
        {"both", both, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const plan_columns columns = plan_columns_of(c.terms);
        EXPECT_EQ(columns.savings, c.savings);
        EXPECT_EQ(columns.extra, c.extra);
        // The schedule works out what the plan saves where it shows.
        EXPECT_EQ(compute_schedule(c.terms, 4).savings.level.payment_years != 0,
                  c.savings);
    }
}

} // namespace
