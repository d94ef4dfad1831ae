#include "loan_model.h"
#include "repayment_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

struct row_case {
    double interest_rate;
    double loan_amount;
    double payment_amount;
    int study_years;
    double graduation_debt;
    int payment_years;
    double total_payments;
    repayment_outcome outcome;
};

// Exact doubles from an independent rational computation
// (tests/exact_reference.py): every operation rounded to a 64-bit
// significand, every store to a double. Their cents agree with the worked
// examples of the loan table.
const row_case row_cases[] = {
    // Rate 10, loan 10, payment 20: 51.05, 4 years, 61.92; 104.36, 8 years,
    // 154.98; 175.31, 22 years, 439.03.
    {10, 10, 20, 4, 0x1.986872b020c4ap+5, 4, 0x1.ef63e10dcc717p+5,
     repayment_outcome::repaid},
    {10, 10, 20, 7, 0x1.a16f7e80389f9p+6, 8, 0x1.35f83373502c8p+7,
     repayment_outcome::repaid},
    {10, 10, 20, 10, 0x1.5e9f934a52bd2p+7, 22, 0x1.b707bbe86b037p+8,
     repayment_outcome::repaid},
    // No interest: the debt is the sum of the loans and is paid down evenly.
    {0, 10, 10, 4, 40, 4, 40, repayment_outcome::repaid},
    {0, 10, 10, 10, 100, 10, 100, repayment_outcome::repaid},
    // Rate 5, loan 100, payment 50: repaid in 13, 18, 26, 40 years, then the
    // interest outgrows the payment.
    {5, 100, 50, 4, 0x1.c49028f5c28f6p+8, 13, 0x1.34dcf1b3e23afp+9,
     repayment_outcome::repaid},
    {5, 100, 50, 5, 0x1.22187be76c8b4p+9, 18, 0x1.bcd712db84b62p+9,
     repayment_outcome::repaid},
    {5, 100, 50, 6, 0x1.6519b54c985f0p+9, 26, 0x1.40f2ac0e3b6b2p+10,
     repayment_outcome::repaid},
    {5, 100, 50, 7, 0x1.ab7497f6d3309p+9, 40, 0x1.eea4c11b50ea9p+10,
     repayment_outcome::repaid},
    {5, 100, 50, 8, 0x1.f55405f65dbfdp+9, 50, 2500, repayment_outcome::growing},
    // Shrinking by 1 a year from 400: 50 payments of 1, not cleared.
    {0, 100, 1, 4, 400, 50, 50, repayment_outcome::aborted},
    // A debt that stays equal to the graduation debt counts as growing.
    {0, 100, 0, 6, 600, 50, 0, repayment_outcome::growing},
    // A debt equal to the payment is cleared by it; 1.125 takes 1 + 0.125.
    {0, 0.125, 1, 8, 1, 1, 1, repayment_outcome::repaid},
    {0, 0.125, 1, 9, 1.125, 2, 1.125, repayment_outcome::repaid},
    // A negative debt is settled in one year by paying the debt itself:
    // -43.09, 1 year, -44.38.
    {3, -10, 5, 4, -0x1.58bb19f49dcc3p+5, 1, -0x1.6312a26a08ee8p+5,
     repayment_outcome::repaid},
    // Cleared in exactly the fiftieth year is repaid; 62.50 is not.
    {0, 12.5, 1, 4, 50, 50, 50, repayment_outcome::repaid},
    {0, 12.5, 1, 5, 62.5, 50, 50, repayment_outcome::aborted},
    // No loan: nothing to repay, the run does not start.
    {7, 0, 100, 10, 0, 0, 0, repayment_outcome::repaid},
    // A negative payment adds to the debt every year.
    {4, 100, -5, 4, 0x1.b9a1db877ab32p+8, 50, -250, repayment_outcome::growing},
    // Exact decimal ties of the true debt (765.765, 2297.295, 2807.805,
    // 13781.715, 41345.145): the cents depend on every rounding. Plain
    // doubles or a double growth factor print 765.77, 2807.81 and 13781.71;
    // an extended 0.01L or a division by 100 print 2297.29, 2807.81 and
    // 41345.15.
    {10, 150, 150, 4, 0x1.7ee1eb851eb85p+9, 8, 0x1.19868850fc3c9p+10,
     repayment_outcome::repaid},
    {10, 450, 450, 4, 0x1.1f2970a3d70a4p+11, 8, 0x1.a649cc797a5afp+11,
     repayment_outcome::repaid},
    {10, 550, 550, 4, 0x1.5ef9c28f5c28fp+11, 8, 0x1.0210a79f91e22p+12,
     repayment_outcome::repaid},
    {15, 2400, 2400, 4, 0x1.aeadb851eb852p+13, 15, 0x1.093b5b42ca9f5p+15,
     repayment_outcome::repaid},
    {15, 7200, 7200, 4, 0x1.43024a3d70a3dp+15, 15, 0x1.8dd908e42feecp+16,
     repayment_outcome::repaid},
    // The settling of a remainder below half a cent. A remainder of exactly
    // the double 0.005 is not settled: 0.01 takes two payments of 0.005.
    {0, 0.0025, 0.005, 4, 0.01, 2, 0.01, repayment_outcome::repaid},
    // The settled remainder (about 0.004) is part of the total: 4.007 in all,
    // shown 4.01, not the 4.003 of the payment alone.
    {0, 1.00175, 4.003, 4, 0x1.0072b020c49bap+2, 1, 0x1.0072b020c49bap+2,
     repayment_outcome::repaid},
    // A zero payment settles nothing, however small the debt.
    {0, 0.001, 0, 4, 0x1.0624dd2f1a9fcp-8, 50, 0, repayment_outcome::growing},
    // 2^52 - (0.25 + 2^-14) is 2^52 - 0.25 at 64 bits, a tie that the store
    // rounds back up to 2^52: the debt never shrinks. Rounded straight to a
    // double the difference would be 2^52 - 0.5, and the row aborted.
    {0, 1125899906842624, 0.25006103515625, 4, 0x1p52, 50, 12.5030517578125,
     repayment_outcome::growing},
};

// Names a case's inputs in a failure message.
template <typename row> testing::Message inputs(const row& c)
{
    return testing::Message()
           << "rate " << c.interest_rate << " loan " << c.loan_amount
           << " payment " << c.payment_amount << " years " << c.study_years;
}

TEST(RepaymentModel, RowsMatchExactComputation)
{
    for (const row_case& c : row_cases) {
        SCOPED_TRACE(inputs(c));
        const double graduation_debt = accumulate_graduation_debt(
            c.interest_rate, c.loan_amount, c.study_years);
        EXPECT_EQ(graduation_debt, c.graduation_debt);
        const repayment_result result = simulate_repayment(
            c.interest_rate, graduation_debt, c.payment_amount);
        EXPECT_EQ(result.payment_years, c.payment_years);
        EXPECT_EQ(result.total_payments, c.total_payments);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == repayment_outcome::repaid) {
            EXPECT_EQ(result.debt, 0.0);
        } else {
            EXPECT_NE(result.debt, 0.0);
        }
    }
}

// A row is its graduation debt and the repayment of that very debt, for
// the row's own number of study years.
TEST(RepaymentModel, TableRowIsTheDebtAndItsRepayment)
{
    for (const row_case& c : row_cases) {
        SCOPED_TRACE(inputs(c));
        const table_row row =
            compute_table(
                level_loan(c.interest_rate, c.loan_amount, c.payment_amount))
                .rows[c.study_years - first_study_years];
        EXPECT_EQ(row.graduation_debt, c.graduation_debt);
        EXPECT_EQ(row.result.payment_years, c.payment_years);
        EXPECT_EQ(row.result.total_payments, c.total_payments);
        EXPECT_EQ(row.result.outcome, c.outcome);
    }
}

struct settled_case {
    double interest_rate;
    double loan_amount;
    double payment_amount;
    int study_years;
    long long graduation_cents;
    int payment_years;
    long long total_cents;
    repayment_outcome outcome;
};

// Payments that clear the debt exactly in decimal leave a binary remainder
// of about 1e-13 after the last one; it is paid with that payment, not in a
// year of its own. Derived by hand: n equal loans repaid by equal payments
// take n x loan / payment years, and at rate 4 the debt after one year's
// interest, 22679 x 1.04 x (1.04^4 - 1) / 0.04 x 1.04, is the payment.
const settled_case settled_cases[] = {
    {0, 123.45, 123.45, 4, 49380, 4, 49380, repayment_outcome::repaid},
    {0, 123.45, 123.45, 10, 123450, 10, 123450, repayment_outcome::repaid},
    {0, 1000.10, 1000.10, 4, 400040, 4, 400040, repayment_outcome::repaid},
    {0, 1000.10, 1000.10, 10, 1000100, 10, 1000100, repayment_outcome::repaid},
    {0, 13539.78, 6769.89, 4, 5415912, 8, 5415912, repayment_outcome::repaid},
    {4, 22679, 104164.0905117696, 4, 10015778, 1, 10416409,
     repayment_outcome::repaid},
    // Cleared in the fiftieth year: 50 payments of 0.988 are 49.40.
    {0, 12.35, 0.988, 4, 4940, 50, 4940, repayment_outcome::repaid},
    {0, 12.35, 0.988, 5, 6175, 50, 4940, repayment_outcome::aborted},
    // A remainder of a whole cent or more is a year of its own: 1.00 then
    // 0.01.
    {0, 0.2525, 1, 4, 101, 2, 101, repayment_outcome::repaid},
    // A negative payment settles nothing: -0.50 less -0.501 leaves 0.001,
    // and the debt then grows by 0.501 a year.
    {0, -0.125, -0.501, 4, -50, 50, -2505, repayment_outcome::growing},
};

long long whole_cents(double amount)
{
    return std::llround(amount * 100);
}

TEST(RepaymentModel, RemainderBelowHalfACentIsPaidWithTheLastPayment)
{
    for (const settled_case& c : settled_cases) {
        SCOPED_TRACE(inputs(c));
        const double graduation_debt = accumulate_graduation_debt(
            c.interest_rate, c.loan_amount, c.study_years);
        EXPECT_EQ(whole_cents(graduation_debt), c.graduation_cents);
        const repayment_result result = simulate_repayment(
            c.interest_rate, graduation_debt, c.payment_amount);
        EXPECT_EQ(result.payment_years, c.payment_years);
        EXPECT_EQ(whole_cents(result.total_payments), c.total_cents);
        EXPECT_EQ(result.outcome, c.outcome);
    }
}

// Without interest every year of the schedule is whole cents: k loans
// after k study years, then a payment a year off the debt, the last one
// what is left.
void expect_interest_free_schedule(long long loan_cents,
                                   long long payment_cents, int study_years)
{
    const repayment_schedule schedule =
        compute_schedule(level_loan(0, static_cast<double>(loan_cents) / 100,
                                    static_cast<double>(payment_cents) / 100),
                         study_years);
    long long debt_cents = 0;
    long long paid_cents = 0;
    int year = 0;
    for (; year < study_years; ++year) {
        const schedule_year& y = schedule.years[year];
        debt_cents += loan_cents;
        ASSERT_EQ(y.phase, schedule_phase::study);
        ASSERT_EQ(whole_cents(y.borrowed), loan_cents);
        ASSERT_EQ(whole_cents(y.debt), debt_cents);
    }
    while (debt_cents > 0 && year < study_years + max_payment_years) {
        const schedule_year& y = schedule.years[year++];
        const long long paid = std::min(debt_cents, payment_cents);
        debt_cents -= paid;
        paid_cents += paid;
        ASSERT_EQ(y.year, year);
        ASSERT_EQ(y.phase, schedule_phase::repayment);
        ASSERT_EQ(whole_cents(y.paid), paid);
        ASSERT_EQ(whole_cents(y.debt), debt_cents);
    }
    ASSERT_EQ(schedule.year_count, year);
    ASSERT_EQ(whole_cents(schedule.result.total_payments), paid_cents);
    ASSERT_EQ(whole_cents(schedule.total_borrowed), loan_cents * study_years);
}

// Without interest, a debt of D cents repaid by P cents a year takes
// ceil(D / P) years, whatever binary fractions the cents become. Counted in
// integers, independently of the model's arithmetic.
// The amount of a whole number of cents as its text "k.kk" reads: a
// division by 100 may be rounded twice where doubles are evaluated at
// extended precision (x87).
double amount_of(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return std::strtod(text, nullptr);
}

TEST(RepaymentModel, InterestFreeYearsAreWholeCentDivisions)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<long long> loan_in_cents(1, 100000000);
    std::uniform_int_distribution<int> divisor(1, 60);
    std::uniform_int_distribution<int> kind(0, 2);
    for (int i = 0; i < 100000; ++i) {
        const long long loan_cents = loan_in_cents(random);
        const int study_years = 4 + i % 7;
        const long long debt_cents = loan_cents * study_years;
        // The payment is the loan, a simple fraction of the whole debt, or
        // any amount in cents.
        long long payment_cents = loan_cents;
        const int payment_kind = kind(random);
        if (payment_kind == 1) {
            payment_cents = std::max(1LL, debt_cents / divisor(random));
        } else if (payment_kind == 2) {
            payment_cents = loan_in_cents(random);
        }
        const double loan_amount = amount_of(loan_cents);
        const double payment_amount = amount_of(payment_cents);
        const long long years =
            (debt_cents + payment_cents - 1) / payment_cents;

        const double graduation_debt =
            accumulate_graduation_debt(0, loan_amount, study_years);
        const repayment_result result =
            simulate_repayment(0, graduation_debt, payment_amount);
        ASSERT_EQ(whole_cents(graduation_debt), debt_cents);
        if (i % 10 == 0) {
            SCOPED_TRACE(testing::Message()
                         << loan_amount << " " << payment_amount << " "
                         << study_years);
            expect_interest_free_schedule(loan_cents, payment_cents,
                                          study_years);
        }
        if (years <= max_payment_years) {
            ASSERT_EQ(result.outcome, repayment_outcome::repaid)
                << loan_amount << " " << payment_amount << " " << study_years;
            ASSERT_EQ(result.payment_years, years)
                << loan_amount << " " << payment_amount << " " << study_years;
            ASSERT_EQ(whole_cents(result.total_payments), debt_cents);
        } else {
            ASSERT_EQ(result.outcome, repayment_outcome::aborted);
            ASSERT_EQ(result.payment_years, max_payment_years);
        }
    }
}

// Rate 10, loan 10, payment 20, 4 study years, by hand: 10 x 1.1 = 11,
// (11 + 10) x 1.1 = 23.1, 36.41, 51.051; then x 1.1 - 20 each year:
// 36.1561, 19.77171, 1.748881, and 1.748881 x 1.1 = 1.9237691 paid last,
// 61.92 in all.
TEST(RepaymentModel, ScheduleOfTheWorkedExample)
{
    const repayment_schedule schedule =
        compute_schedule(level_loan(10, 10, 20), 4);
    const struct {
        schedule_phase phase;
        long long borrowed_cents, paid_cents, debt_cents;
    } expected[] = {
        {schedule_phase::study, 1000, 0, 1100},
        {schedule_phase::study, 1000, 0, 2310},
        {schedule_phase::study, 1000, 0, 3641},
        {schedule_phase::study, 1000, 0, 5105},
        {schedule_phase::repayment, 0, 2000, 3616},
        {schedule_phase::repayment, 0, 2000, 1977},
        {schedule_phase::repayment, 0, 2000, 175},
        {schedule_phase::repayment, 0, 192, 0},
    };
    ASSERT_EQ(schedule.year_count, 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(schedule.years[i].year, i + 1);
        EXPECT_EQ(schedule.years[i].phase, expected[i].phase);
        EXPECT_EQ(whole_cents(schedule.years[i].borrowed),
                  expected[i].borrowed_cents);
        EXPECT_EQ(whole_cents(schedule.years[i].paid), expected[i].paid_cents);
        EXPECT_EQ(whole_cents(schedule.years[i].debt), expected[i].debt_cents);
    }
    EXPECT_EQ(schedule.years[7].debt, 0.0);
    EXPECT_EQ(whole_cents(schedule.total_borrowed), 4000);
    EXPECT_EQ(whole_cents(schedule.result.total_payments), 6192);
    EXPECT_EQ(schedule.result.outcome, repayment_outcome::repaid);
}

// The schedule is the row written out: on every kind of figures its
// graduation debt and its result are the row's to the last bit, its last
// year ends at the row's debt, and its year count is the row's.
TEST(RepaymentModel, ScheduleAgreesWithItsRow)
{
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> rate(0, 15);
    std::uniform_real_distribution<double> amount(-1000, 30000);
    for (int i = 0; i < 3000; ++i) {
        const double interest_rate =
            i % 5 == 0 ? 0.0 : std::round(rate(random) * 100) / 100;
        const double loan_amount = std::round(amount(random) * 100) / 100;
        const double payment_amount =
            i % 7 == 0 ? loan_amount : std::round(amount(random) * 100) / 100;
        for (int study_years = 4; study_years <= 10; ++study_years) {
            SCOPED_TRACE(testing::Message()
                         << interest_rate << " " << loan_amount << " "
                         << payment_amount << " " << study_years);
            const double graduation_debt = accumulate_graduation_debt(
                interest_rate, loan_amount, study_years);
            const repayment_result row = simulate_repayment(
                interest_rate, graduation_debt, payment_amount);
            const repayment_schedule schedule = compute_schedule(
                level_loan(interest_rate, loan_amount, payment_amount),
                study_years);
            ASSERT_EQ(schedule.graduation_debt, graduation_debt);
            ASSERT_EQ(schedule.years[study_years - 1].debt, graduation_debt);
            ASSERT_EQ(schedule.result.payment_years, row.payment_years);
            ASSERT_EQ(schedule.result.total_payments, row.total_payments);
            ASSERT_EQ(schedule.result.debt, row.debt);
            ASSERT_EQ(schedule.result.outcome, row.outcome);
            ASSERT_EQ(schedule.year_count, study_years + row.payment_years);
            ASSERT_EQ(schedule.years[schedule.year_count - 1].debt, row.debt);
        }
    }
}

TEST(RepaymentModel, NoStudyYearsMeansNoDebt)
{
    EXPECT_EQ(accumulate_graduation_debt(10, 100, 0), 0.0);
    EXPECT_EQ(accumulate_graduation_debt(10, 100, -3), 0.0);
}

// Amounts beyond the range of a double become infinite, never NaN, and the
// run still ends within the year limit.
// A run that leaves the range of a double is never repaid: it keeps on
// growing, and no total of it is infinite or not a number.
TEST(RepaymentModel, OverflowKeepsOnGrowing)
{
    const double infinity = std::numeric_limits<double>::infinity();
    struct overflow_case {
        double interest_rate, loan_amount, payment_amount;
        double graduation_debt;
    } const cases[] = {
        {1e300, 1e307, 1, infinity},
        {0, 1e308, 1e308, infinity},
        // A debt of minus infinity once paid itself off in its first year.
        {1e300, -1e307, -5, -infinity},
        {1e300, -1e307, 5, -infinity},
        {10, -1e308, 20, -infinity},
    };
    for (const overflow_case& c : cases) {
        const double graduation_debt =
            accumulate_graduation_debt(c.interest_rate, c.loan_amount, 10);
        EXPECT_EQ(graduation_debt, c.graduation_debt);
        const repayment_result result = simulate_repayment(
            c.interest_rate, graduation_debt, c.payment_amount);
        EXPECT_EQ(result.outcome, repayment_outcome::growing)
            << c.interest_rate << ' ' << c.loan_amount;
        EXPECT_TRUE(std::isfinite(result.total_payments));
        EXPECT_FALSE(std::isnan(result.debt));
        EXPECT_LE(result.payment_years, max_payment_years);
    }
    // 8e307 at 100 %: 1.6e308, less 1.2e308 leaves 4e307; the second
    // year's 8e307 would settle the debt, but the total paid, 2e308, is
    // past the largest double.
    const repayment_result total_past = simulate_repayment(100, 8e307, 1.2e308);
    EXPECT_EQ(total_past.outcome, repayment_outcome::growing);
    EXPECT_EQ(total_past.payment_years, 2);
    // A debt that grows past the largest double (1e308 doubled) is no debt
    // to settle, even by a payment past it too.
    const repayment_result debt_past = simulate_repayment(100, 1e308, infinity);
    EXPECT_EQ(debt_past.outcome, repayment_outcome::growing);
    EXPECT_EQ(debt_past.total_payments, 0.0);
    // No payment repays a debt that is not finite.
    EXPECT_FALSE(payment_to_clear(level_loan(10, 0, 0), -infinity, 5).found);
    EXPECT_FALSE(payment_to_clear(level_loan(10, 0, 0), infinity, 5).found);
}

// On ordinary inputs the rounding is far below a cent, so the model must
// agree with the closed forms: the debt at graduation is the future value
// of an annuity due, L (1 + r) ((1 + r)^n - 1) / r; a debt D repaid by P a
// year, interest first, reaches zero after n = log(P / (P - r D)) /
// log(1 + r) years, and after k whole years D (1 + r)^k - P ((1 + r)^k - 1)
// / r is left. The last payment falls in year floor(n) when what is left
// then is below half a cent, else in the year after. These catch a wrong
// order of operations that a few worked examples could miss.
TEST(RepaymentModel, AgreesWithClosedForms)
{
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> rate_in_hundredths(1, 2500);
    std::uniform_int_distribution<int> loan_in_cents(100, 2000000);
    std::uniform_real_distribution<double> payment_margin(1.02, 4.0);
    int checked_years = 0;
    for (int i = 0; i < 20000; ++i) {
        const double interest_rate = rate_in_hundredths(random) / 100.0;
        const double loan_amount = loan_in_cents(random) / 100.0;
        const int study_years = 4 + i % 7;
        const double r = interest_rate / 100.0;
        const double growth = std::pow(1 + r, study_years);
        const double annuity_due = loan_amount * (1 + r) * (growth - 1) / r;

        const double graduation_debt =
            accumulate_graduation_debt(interest_rate, loan_amount, study_years);
        ASSERT_NEAR(graduation_debt, annuity_due, annuity_due * 1e-12)
            << interest_rate << " " << loan_amount << " " << study_years;

        // A payment above the first year's interest, so the debt shrinks.
        const double payment_amount =
            std::round(r * graduation_debt * payment_margin(random) * 100) /
            100;
        const double periods =
            std::log(payment_amount / (payment_amount - r * graduation_debt)) /
            std::log1p(r);
        const double whole_years = std::floor(periods);
        const double growth_then = std::pow(1 + r, whole_years);
        const double left = graduation_debt * growth_then -
                            payment_amount * (growth_then - 1) / r;
        if (std::fabs(left - 0.005) < 1e-3) {
            continue; // too close to half a cent to judge in doubles
        }
        const int years =
            static_cast<int>(left < 0.005 ? whole_years : whole_years + 1);
        const repayment_result result =
            simulate_repayment(interest_rate, graduation_debt, payment_amount);
        if (years > max_payment_years) {
            EXPECT_EQ(result.outcome, repayment_outcome::aborted);
            EXPECT_EQ(result.payment_years, max_payment_years);
        } else {
            ASSERT_EQ(result.outcome, repayment_outcome::repaid);
            ASSERT_EQ(result.payment_years, years)
                << interest_rate << " " << loan_amount << " " << payment_amount;
            ++checked_years;
        }
    }
    EXPECT_GT(checked_years, 10000);
}

// Whether `cents` hundredths a year repay the debt within `years` years.
bool clears_within(double interest_rate, double debt, double cents, int years)
{
    const repayment_result result = simulate_repayment(
        interest_rate, debt, amount_of(static_cast<long long>(cents)));
    return result.outcome == repayment_outcome::repaid &&
           result.payment_years <= years;
}

// The payments, in cents, from the same search in exact arithmetic
// (tests/exact_reference.py, payment_to_clear).
TEST(RepaymentModel, PaymentToClearIsTheExactSearchsAnswer)
{
    // The worked example's debt after 4 years, 51.051: in one year all of
    // 56.1561, in two 61.77171 / 2.1 = 29.4151 rounded up, and so on.
    const double debt = accumulate_graduation_debt(10, 10, 4);
    const double worked_cents[] = {
        5616, 2942, 2053, 1611, 1347, 1173, 1049, 957, 887, 831, 786, 750, 719,
        693,  672,  653,  637,  623,  611,  600,  591, 583, 575, 569, 563};
    for (int years = 1; years <= 25; ++years) {
        SCOPED_TRACE(years);
        const clearing_payment found =
            payment_to_clear(level_loan(10, 0, 0), debt, years);
        ASSERT_TRUE(found.found);
        EXPECT_EQ(found.payment, worked_cents[years - 1] / 100);
        EXPECT_EQ(found.result.outcome, repayment_outcome::repaid);
        EXPECT_LE(found.result.payment_years, years);
    }

    // Without interest: the debt over the years, rounded up to a cent,
    // unless the settling of a remainder below half a cent lets a cent
    // less do: 10.004 in two years of 5.00 leaves 0.004.
    const struct {
        double debt;
        int years;
        double cents;
        int payment_years;
    } interest_free[] = {
        {100, 3, 3334, 3}, {100, 7, 1429, 7}, {10.004, 2, 500, 2},
        {50, 50, 100, 50}, {0.01, 50, 1, 1},  {0, 5, 0, 0},
        {-10, 3, 0, 1},
    };
    for (const auto& c : interest_free) {
        SCOPED_TRACE(testing::Message() << c.debt << " in " << c.years);
        const clearing_payment found =
            payment_to_clear(level_loan(0, 0, 0), c.debt, c.years);
        ASSERT_TRUE(found.found);
        EXPECT_EQ(found.payment, c.cents / 100);
        EXPECT_EQ(found.result.payment_years, c.payment_years);
        EXPECT_EQ(found.result.outcome, repayment_outcome::repaid);
    }

    EXPECT_FALSE(payment_to_clear(level_loan(10, 0, 0),
                                  std::numeric_limits<double>::infinity(), 10)
                     .found);
    EXPECT_FALSE(payment_to_clear(level_loan(10, 0, 0), 100, 0).found);
    EXPECT_FALSE(payment_to_clear(level_loan(10, 0, 0), 100, 51).found);
}

// Each doubling step, each halving step and each bisection step takes one
// repayment run; none takes more steps than a count of cents has bits.
constexpr int max_trials = 3 * 54;

// Where the annuity estimate is far from the answer (tiny positive rates,
// whose estimate loses the rate in rounding) the search widens, walks down
// and bisects: the answer is still the smallest payment that clears in
// time; and debts that need more cents than can be counted exactly give up.
TEST(RepaymentModel, PaymentToClearSearchesWhereTheEstimateMisses)
{
    const struct {
        double interest_rate;
        double loan_amount;
        int years;
    } searched[] = {
        {3e-14, 2.5, 50}, {1e-15, 2.5, 50},  {1e-300, 7, 13},
        {5e-324, 1e6, 1}, {1e-12, 0.01, 50}, {1e-9, 123456.78, 37},
    };
    for (const auto& c : searched) {
        for (int study_years = first_study_years;
             study_years <= last_study_years; ++study_years) {
            SCOPED_TRACE(testing::Message()
                         << c.interest_rate << " " << c.loan_amount << " "
                         << c.years << " " << study_years);
            const double debt = accumulate_graduation_debt(
                c.interest_rate, c.loan_amount, study_years);
            const clearing_payment found = payment_to_clear(
                level_loan(c.interest_rate, 0, 0), debt, c.years);
            ASSERT_TRUE(found.found);
            const double cents = std::round(found.payment * 100);
            EXPECT_EQ(found.payment, amount_of(static_cast<long long>(cents)));
            EXPECT_TRUE(clears_within(c.interest_rate, debt, cents, c.years));
            EXPECT_FALSE(
                clears_within(c.interest_rate, debt, cents - 1, c.years));
            EXPECT_LE(found.trials, max_trials);
            // The repayment given is the payment's own.
            const repayment_result run =
                simulate_repayment(c.interest_rate, debt, found.payment);
            EXPECT_EQ(found.result.payment_years, run.payment_years);
            EXPECT_EQ(found.result.total_payments, run.total_payments);
        }
    }
    // 2.5 a year for 4 years at 3e-14 %: 10.00 and interest far below a
    // cent. 0.20 for 50 years leaves that interest, which the last payment
    // settles as a remainder below half a cent; 0.19 leaves 0.50. The
    // annuity estimate, its rate lost in 1 + rate, says 0.13.
    const clearing_payment tiny = payment_to_clear(
        level_loan(3e-14, 0, 0), accumulate_graduation_debt(3e-14, 2.5, 4), 50);
    EXPECT_EQ(tiny.payment, 0.2);
    EXPECT_EQ(tiny.result.payment_years, 50);

    // Each trial is one repayment run. The worked example's debt in ten
    // years: the annuity estimate, 8.3083..., gives 830 cents, which fall
    // short; one step up, 831 clear it: two trials.
    EXPECT_EQ(payment_to_clear(level_loan(10, 0, 0),
                               accumulate_graduation_debt(10, 10, 4), 10)
                  .trials,
              2);

    // Where nothing is to be searched, no trial is made.
    EXPECT_EQ(payment_to_clear(level_loan(10, 0, 0), 100, 0).trials, 0);
    EXPECT_EQ(payment_to_clear(level_loan(10, 0, 0),
                               std::numeric_limits<double>::infinity(), 5)
                  .trials,
              0);
    EXPECT_EQ(payment_to_clear(level_loan(10, 0, 0), 0, 5).trials, 0);

    // 4e14 in one year is 4e16 cents, beyond 2^53: no payment is found,
    // after a bounded search.
    for (const double debt : {4e14, 1e16, 1e300}) {
        const clearing_payment none =
            payment_to_clear(level_loan(0, 0, 0), debt, 1);
        EXPECT_FALSE(none.found) << debt;
        EXPECT_LE(none.trials, max_trials) << debt;
    }
}

// On generated debts, rates and years the payment found clears the debt in
// time and one cent less does not; over a window of cents around it,
// clearing is exactly the payments from it up, which also shows that
// repaying in time is monotone in the payment there.
TEST(RepaymentModel, PaymentToClearIsTheSmallest)
{
    std::mt19937_64 random(2121);
    long failures = 0;
    long windows = 0;
    for (int i = 0; i < 100000 && failures < 10; ++i) {
        const double interest_rate =
            i % 10 == 0 ? 0.0 : static_cast<double>(random() % 1501U) / 100;
        const double debt =
            i % 3 == 0 ? static_cast<double>(random() % 100000000U) / 100
                       : accumulate_graduation_debt(
                             interest_rate,
                             static_cast<double>(random() % 3000000U) / 100,
                             4 + static_cast<int>(random() % 7U));
        const int years = 1 + static_cast<int>(random() % 50U);
        const clearing_payment found =
            payment_to_clear(level_loan(interest_rate, 0, 0), debt, years);
        const double cents = std::round(found.payment * 100);
        // The payment is the double that its text in cents reads as.
        char text[32];
        const auto whole = static_cast<unsigned long long>(cents);
        std::snprintf(text, sizeof text, "%llu.%02llu", whole / 100,
                      whole % 100);
        bool smallest = found.found &&
                        std::strtod(text, nullptr) == found.payment &&
                        clears_within(interest_rate, debt, cents, years) &&
                        (cents == 0 ||
                         !clears_within(interest_rate, debt, cents - 1, years));
        if (smallest && i % 10 == 0) {
            ++windows;
            for (double k = std::fmax(cents - 50, 0); k <= cents + 50; ++k) {
                smallest = smallest && clears_within(interest_rate, debt, k,
                                                     years) == (k >= cents);
            }
        }
        if (!smallest && ++failures <= 10) {
            ADD_FAILURE() << std::hexfloat << "rate " << interest_rate
                          << " debt " << debt << " years " << years
                          << std::defaultfloat << ": " << found.payment;
        }
    }
    EXPECT_EQ(windows, 10000);
}

// The schedule at the clearing payment, by hand at rate 0: 4 years of 10
// borrowed owe 40. Within 4 years, 10.00 a year; within 3, 13.33 x 3 =
// 39.99 falls short, so 13.34, 13.34 and a last 13.32. A debt too large to
// count in cents has no such payment.
TEST(RepaymentModel, ScheduleAtTheClearingPayment)
{
    struct clearing_case {
        int clear_in_years;
        double payment;
        std::vector<double> paid;
    } const cases[] = {
        {4, 10.0, {10.0, 10.0, 10.0, 10.0}},
        {3, 13.34, {13.34, 13.34, 13.32}},
    };
    for (const clearing_case& c : cases) {
        const clearing_schedule found = compute_clearing_schedule(
            level_loan(0, 10, 0), 4, c.clear_in_years);
        SCOPED_TRACE(c.clear_in_years);
        ASSERT_TRUE(found.found);
        EXPECT_EQ(found.payment, c.payment);
        const repayment_schedule& schedule = found.schedule;
        EXPECT_EQ(schedule.result.outcome, repayment_outcome::repaid);
        EXPECT_EQ(schedule.result.total_payments, 40.0);
        ASSERT_EQ(schedule.year_count, 4 + static_cast<int>(c.paid.size()));
        for (std::size_t i = 0; i < c.paid.size(); ++i) {
            EXPECT_EQ(schedule.years[4 + i].paid, c.paid[i]);
        }
    }
    EXPECT_FALSE(
        compute_clearing_schedule(level_loan(0, 1e300, 0), 4, 10).found);
}

// A payment that meets each year's interest leaves the debt where it was:
// steady, not growing. At rate 0 a payment of 0 leaves 40 owed for ever;
// at rate 10, loan 100 and payment 5 the debt grows from 510.51.
TEST(RepaymentModel, ASteadyDebtIsNotAGrowingOne)
{
    const table_row steady = compute_table(level_loan(0, 10, 0)).rows[0];
    EXPECT_TRUE(is_steady(steady.result, steady.graduation_debt));
    const table_row growing = compute_table(level_loan(10, 100, 5)).rows[0];
    EXPECT_EQ(growing.result.outcome, repayment_outcome::growing);
    EXPECT_FALSE(is_steady(growing.result, growing.graduation_debt));
    const table_row repaid = compute_table(level_loan(10, 10, 20)).rows[0];
    EXPECT_FALSE(is_steady(repaid.result, repaid.graduation_debt));
}

} // namespace
